#!/usr/bin/env python3
"""The EE kernel against a second implementation of its rules.

A seeded generator draws syscall programs for several guest threads and for
interrupt and alarm handlers; the guest interpreter (guest/kmodel.c, built
once, recompiled once through cmake/build_game.sh) runs each program in
halvard, with the program as an extra segment of image.bin, and leaves a log
of every step's answer in guest memory, read back from the RAM dump. The
model below, written from the kernel's rules and not from its code, runs the
same program and must give the same log and the same exit status.

Guest time: the model keeps the clock still while threads run and moves it
only when nobody is ready, as if the threads' own work took no time; every
event time it works out carries the bound of the guest work that may have
run before it, and a program whose events could come in another order (or
during a thread's work) is drawn again.

  kernel_model.py TOOLS --seeds FIRST:COUNT [--jobs N] [--work DIR]

TVK_KERNEL_MODEL_SEEDS=FIRST:COUNT replaces --seeds. Uses only the standard
library.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import threading
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from seed_range import seed_range  # noqa: E402

SCRIPT_BASE = 0x01000000
LOG_BASE = 0x01800000
VBLANK_LIMIT = 40  # halvard's PS2_RUNNER_VBLANKS; one seed in ten runs without it, to a deadlock
LOG_MAX = 100000  # entries: 1.6 MB of guest memory from LOG_BASE
DEADLOCK = 0x41EB00000  # cycles with nobody ready: fault 13
# Guest cycles one interpreter step may cost at most (its syscall, log and
# the handlers' steps each count as one); a step measures 85 to 240.
STEP_CYCLES = 1000
START_CYCLES = 20000  # the start-up before the first step

FIELD5, FIELD5_PAL = 24600576, 29491200
VBLANK_LEN, VBLANK_LEN_PAL = 412352, 471859
LINE_CYCLES, LINE_COUNT = 49201152, 2625
LINE_CYCLES_PAL, LINE_COUNT_PAL = 58982400, 3125
SCRATCH = 0x01700000  # guest words for OsdConfig and the VSync flag
OVERRIDE_VAR = 22  # the guest puts syscall_override's address there
NONE = (1 << 64) - 1

RUNNING, READY, WAITING, SUSPENDED, WAIT_SUSPENDED, DORMANT = 1, 2, 4, 8, 12, 16
W_NONE, W_SLEEP, W_SEMA = 0, 1, 2

OP_END, OP_SYS, OP_CREATE_THREAD, OP_CREATE_SEMA, OP_REFER, OP_DI, OP_EI = 0, 1, 2, 3, 4, 5, 6
OP_SET_ALARM, OP_ADD_INTC, OP_RETURN, OP_CREATE_MANY, OP_SEMA_MANY, OP_ALARM_MANY = 7, 8, 9, 10, 11, 12
OP_INTC_MANY, OP_LOAD, OP_STORE = 13, 14, 15
TAG_STEP, TAG_STATUS, TAG_START, TAG_HANDLER, TAG_ALARM, TAG_END = 1, 2, 3, 4, 5, 6

INTC_STAT, INTC_MASK = 0x1000F000, 0x1000F010
TIMER_BASES = [0x10000000, 0x10000800, 0x10001000, 0x10001800]

U32 = 0xFFFFFFFF


def s32(v):
    v &= U32
    return v - (1 << 32) if v & 0x80000000 else v


class Ambiguous(Exception):
    """The program's events could come in another order in the real run."""


class End(Exception):
    """The run ends: the exit status halvard gives."""

    def __init__(self, status):
        Exception.__init__(self, status)
        self.status = status


class Killed(BaseException):
    pass


# ---- fibers: one Python thread each, exactly one of them running ----

class Fiber:
    def __init__(self, body=None):
        self.go = threading.Semaphore(0)
        self.body = body
        self.thread = None
        self.killed = False

    def wait(self):
        self.go.acquire()
        if self.killed:
            raise Killed()


class Fibers:
    def __init__(self):
        self.main = Fiber()
        self.all = []
        self.error = None  # an exception from a guest fiber, carried to the main one

    def create(self, body):
        f = Fiber(body)
        self.all.append(f)
        return f

    def _start(self, f):
        def entry():
            try:
                f.wait()
                f.body()
                raise AssertionError("a fiber body returned")
            except Killed:
                return
            except BaseException as e:  # carried to the main fiber
                self.error = e
                self.main.go.release()
        f.thread = threading.Thread(target=entry, daemon=True)
        f.thread.start()

    def switch(self, frm, to):
        if to is not self.main and to.thread is None:
            self._start(to)
        to.go.release()
        frm.wait()

    def kill(self, f):
        if f.thread is not None:
            f.killed = True
            f.go.release()
            f.thread.join()

    def close(self):
        for f in self.all:
            self.kill(f)


# ---- the model ----

class Thread:
    def __init__(self):
        self.clear()
        self.fiber = None

    def clear(self):
        self.in_use = 0
        self.status = 0
        self.wait_type = 0
        self.wait_id = 0
        self.entry = self.stack = self.stack_size = self.gp = 0
        self.init_priority = self.priority = 0
        self.attr = self.option = 0
        self.start_arg = 0
        self.wakeups = 0
        self.wait_result = 0
        self.stamp = 0
        self.intr = 0  # the saved intr_disabled
        self.v0 = 0


class Model:
    def __init__(self, script, entry_addr, thread_entry_addr, override_addr=0, vblank_limit=VBLANK_LIMIT):
        self.progs = script
        self.vblank_limit = vblank_limit
        self.entry_addr = entry_addr
        self.thread_entry_addr = thread_entry_addr
        self.fibers = Fibers()
        self.threads = [Thread() for _ in range(256)]
        self.semas = [None] * 256
        self.handlers = [None] * 128  # [kind, cause, prog, key]
        self.handler_seq = 0
        self.alarms = [None] * 64  # dict(state, due, u, time, prog)
        self.current = None
        self.ready_seq = 0
        self.resched_pending = 0
        self.in_delivery = 0
        self.intr = 0  # the context's intr_disabled
        self.v0 = 0  # the context's v0
        self.intc_stat = 0
        self.intc_mask = 0
        self.d_stat = 0
        self.vblank_next5 = FIELD5
        self.vblank_end = NONE
        self.vblank_count = 0
        self.vblank_end_u = 0
        self.csr_sys = 0
        self.gs_seen = 0
        self.clock = 0
        self.base_u = START_CYCLES  # uncertainty of the clock at the last jump
        self.busy = 0  # steps since the last jump
        self.vars = [0] * 64
        self.vars[OVERRIDE_VAR] = s32(override_addr)
        self.ram = {}  # the scratch words
        self.pal = 0
        self.vblank_u = 0  # SetGsCrt restarts the field from a clock known only this well
        self.imr = 0
        self.stack_top = self.heap_end = 0
        self.osd = 0
        self.vsync_flag = 0
        self.syscall_table = [0] * 256
        self.params = [0] * 12
        self.log = []
        self.timers = [dict(mode=0, comp=0, count=0) for _ in range(4)]

    # -- helpers --
    def tid(self, t):
        return self.threads.index(t)

    def valid(self, i):
        i &= U32
        if 1 <= i <= 255 and self.threads[i].in_use:
            return self.threads[i]
        return None

    def or_self(self, i):
        return self.current if (i & U32) == 0 else self.valid(i)

    def sema(self, i):
        i &= U32
        if 1 <= i <= 255 and self.semas[i] is not None:
            return self.semas[i]
        return None

    def select_ready(self):
        best = None
        for t in self.threads[1:]:
            if t.in_use and t.status == READY:
                if best is None or t.priority < best.priority or (
                        t.priority == best.priority and t.stamp < best.stamp):
                    best = t
        return best

    def new_stamp(self, t):
        self.ready_seq += 1
        t.stamp = self.ready_seq

    def make_ready(self, t):
        t.status = READY
        self.new_stamp(t)
        self.resched_pending = 1

    def end_wait(self, t):
        t.wait_type = W_NONE
        t.wait_id = 0
        if t.status == WAIT_SUSPENDED:
            t.status = SUSPENDED
        elif t.status & WAITING:
            self.make_ready(t)

    # -- switching --
    def switch_to(self, nxt):
        cur = self.current
        cur.intr, cur.v0 = self.intr, self.v0
        frm = cur.fiber
        if nxt is not None:
            nxt.status = RUNNING
            self.current = nxt
            self.intr, self.v0 = nxt.intr, nxt.v0
            self.fibers.switch(frm, nxt.fiber)
        else:
            self.current = None
            self.fibers.switch(frm, self.fibers.main)

    def resched(self):
        if self.in_delivery or self.current is None:
            self.resched_pending = 1
            return
        self.resched_pending = 0
        best = self.select_ready()
        cur = self.current
        if cur.in_use and cur.status == RUNNING:
            if best is None or best.priority >= cur.priority:
                return
            cur.status = READY
        self.switch_to(best)

    # -- time --
    def events(self):
        """(time, uncertainty, what) of every pending event."""
        ev = [(self.vblank_next5 // 5, self.vblank_u, "vblank")]
        if self.vblank_end != NONE:
            ev.append((self.vblank_end, self.vblank_end_u, "vblank end"))
        for i, a in enumerate(self.alarms):
            if a is not None and a["state"] == 1:
                ev.append((a["due"], a["u"], "alarm %d" % i))
        return ev

    def drift(self):
        return self.base_u + self.busy * STEP_CYCLES

    def step_cost(self):
        self.busy += 1
        if self.busy % 16 == 0:
            self.check_stretch()  # threads that keep each other busy until an event

    def check_stretch(self):
        """No event may have come due while the threads worked."""
        end = self.clock + self.drift()
        for t, u, what in self.events():
            if t != self.clock and t <= end:
                raise Ambiguous("%s at %d may come during the work up to %d" % (what, t, end))

    def jump(self):
        self.check_stretch()
        ev = self.events()
        t, u, what = min(ev)
        for t2, u2, what2 in ev:
            if what2 != what and t2 <= t + u:
                raise Ambiguous("%s and %s may come in either order" % (what, what2))
        if t > self.clock:
            self.clock = t
        self.base_u = u
        self.busy = 0

    def event_advance(self):
        while True:
            ev = [e for e in self.events() if e[0] <= self.clock]
            if not ev:
                break
            e = min(e[0] for e in ev)
            if e == self.vblank_next5 // 5:
                self.intc_stat |= 4
                self.vblank_count += 1
                self.vblank_next5 += FIELD5_PAL if self.pal else FIELD5
                self.vblank_end = e + (VBLANK_LEN_PAL if self.pal else VBLANK_LEN)
                self.vblank_end_u = self.vblank_u
                self.csr_sys |= 8  # VSINT
                if self.vsync_flag:
                    self.ram[self.vsync_flag] = 1
                if self.vblank_limit and self.vblank_count >= self.vblank_limit:
                    raise End(6)
            elif e == self.vblank_end:
                self.intc_stat |= 8
                self.vblank_end = NONE
            else:
                for a in self.alarms:
                    if a is not None and a["state"] == 1 and a["due"] == e:
                        a["state"] = 2
        # The GS interrupt: a CSR event bit that was not there before, with
        # the IMR (0 here: nothing masked) letting it through.
        if self.csr_sys & ~self.gs_seen & ~(self.imr >> 8) & 0x1F:
            self.intc_stat |= 1
        self.gs_seen = self.csr_sys

    def call_handler(self, fn, *args):
        saved = self.intr, self.v0  # the handler runs on saved registers
        self.intr = 1
        self.step_cost()
        r = fn(*args)
        self.intr, self.v0 = saved
        return r

    def chain(self, kind, cause):
        last = None
        while True:
            nxt = None
            for i, h in enumerate(self.handlers):
                if h is not None and h[0] == kind and h[1] == cause and (last is None or h[3] > last) and (
                        nxt is None or h[3] < self.handlers[nxt][3]):
                    nxt = i
            if nxt is None:
                return
            h = self.handlers[nxt]
            last = h[3]
            if s32(self.call_handler(self.intc_handler, cause, h[2])) < 0:
                return

    def deliver(self):
        self.in_delivery = 1
        for _ in range(64):
            anything = False
            pending = self.intc_stat & self.intc_mask
            for cause in range(15):
                if pending & (1 << cause):
                    anything = True
                    self.intc_stat &= ~(1 << cause)
                    self.chain(0, cause)
            channels = (self.d_stat >> 16) & self.d_stat & 0x3FF
            if channels:
                raise AssertionError("no DMA channel completes in these programs")
            for i in range(64):
                a = self.alarms[i]
                if a is None or a["state"] != 2:
                    continue
                anything = True
                self.alarms[i] = None
                self.call_handler(self.alarm_handler, i, a["time"], a["prog"])
            self.event_advance()
            if not anything:
                break
        self.in_delivery = 0

    def tick(self):
        self.event_advance()
        if not self.in_delivery and not self.intr:
            self.deliver()
        if self.resched_pending and self.current is not None and not self.in_delivery:
            self.resched()

    # -- the guest's interpreter --
    def logged(self, tag, prog, step, v, x=0, y=0):
        if len(self.log) > LOG_MAX:
            raise Ambiguous("the log would grow past %d entries" % LOG_MAX)  # drawn again
        self.log.append(((tag | prog << 8 | step << 16) & U32, v & U32, x & U32, y & U32))

    def intc_handler(self, cause, prog):
        self.logged(TAG_HANDLER, prog, 0, cause)
        return self.run(prog)

    def alarm_handler(self, i, time, prog):
        self.logged(TAG_ALARM, prog, 0, i, time)
        self.run(prog)
        return 0

    def value(self, flags, i, raw):
        return self.vars[raw & 63] if flags & (1 << (16 + i)) else s32(raw)

    def note(self, flags, tag, prog, step, r, x=0):
        if flags & 0xFF00:
            self.vars[(flags >> 8) & 63] = s32(r)
        self.logged(tag, prog, step, r, x)

    def sys(self, n, a0=0, a1=0, a2=0, a3=0):
        """One syscall and the tick after it; its v0 (None: unchanged)."""
        self.step_cost()
        self.a = [a0 & U32, a1 & U32, a2 & U32, a3 & U32]
        self.v0 = None
        n = s32(n)
        if 1 <= n <= 255 and s32(self.syscall_table[n]) > 0:
            self.v0 = 0x5A5A  # what syscall_override answers
        else:
            self.serve(n)
        v = self.v0
        self.tick()
        return 0 if v is None else v  # the guest clears v0 before a syscall

    def run(self, prog):
        ops = self.progs[prog]
        step = 0
        while True:
            op = ops[step]
            flags, n = op[0], op[1]
            code = flags & 0xFF
            a = [self.value(flags, i, op[2 + i]) & U32 for i in range(4)]
            tag = TAG_STEP
            r, x = 0, 0
            if code == OP_END:
                return 0
            if code == OP_RETURN:
                self.logged(TAG_END, prog, step, a[0])
                return s32(a[0])
            if code == OP_SYS:
                r = self.sys(n, *a)
            elif code == OP_CREATE_THREAD:
                p = self.params
                p[1], p[2], p[3], p[4], p[5], p[7], p[8] = (self.thread_entry_addr, a[1], a[2], 0, a[0], a[3], n)
                r = self.sys(32, 0x100)
            elif code == OP_CREATE_SEMA:
                p = self.params
                p[1], p[2], p[4], p[5] = a[1], a[0], a[2], n
                r = self.sys(64, 0x100)
            elif code == OP_REFER:
                self.status_out = [0xDEADBEEF] * 12
                r = self.sys(48, a[0], 1 if a[1] else 0)
                x = 1 if a[1] else 0
            elif code == OP_DI:
                self.step_cost()
                self.intr = 1
            elif code == OP_EI:
                self.step_cost()
                self.intr = 0
                self.tick()
            elif code == OP_SET_ALARM:
                r = self.sys(252, a[0], 1, a[1])
            elif code == OP_ADD_INTC:
                r = self.sys(16, a[0], 1, a[2], a[1])
            elif code == OP_CREATE_MANY:
                p = self.params
                p[1], p[4], p[7], p[8], p[5] = self.thread_entry_addr, 0, 0, 0, a[1]
                for i in range(a[0]):
                    p[2], p[3] = 0x01400000 + 0x1000 * i, 0x1000
                    r = self.sys(32, 0x100)
                    x += s32(r) < 0
            elif code == OP_SEMA_MANY:
                p = self.params
                p[1], p[2], p[4], p[5] = 1, 0, 0, 0
                for i in range(a[0]):
                    r = self.sys(64, 0x100)
                    x += s32(r) < 0
            elif code == OP_ALARM_MANY:
                for i in range(a[0]):
                    r = self.sys(252, a[1], 1, a[2])
                    x += s32(r) < 0
            elif code == OP_INTC_MANY:
                for i in range(a[0]):
                    r = self.sys(16, a[1], 1, 1, a[2])
                    x += s32(r) < 0
            elif code == OP_LOAD:
                self.step_cost()
                r = self.io_load(a[0] & U32)
            elif code == OP_STORE:
                self.step_cost()
                if SCRATCH <= a[0] < SCRATCH + 0x20:
                    self.ram[a[0]] = a[1]
                else:
                    self.io_store(a[0], a[1])
                    self.tick()  # every I/O store ticks at the next block
            else:
                raise AssertionError("op %d" % code)
            self.note(flags, tag, prog, step, r, x)
            if code == OP_REFER and x:
                w = self.status_out
                for i in range(0, 12, 4):
                    self.log.append(tuple(v & U32 for v in w[i:i + 4]))
            step += 1

    # -- I/O: INTC registers and the EE timers while they stand still --
    def io_load(self, addr):
        if SCRATCH <= addr < SCRATCH + 0x20:
            return self.ram.get(addr, 0)
        if addr in (INTC_STAT, INTC_MASK):
            self.event_advance()
            return self.intc_stat if addr == INTC_STAT else self.intc_mask
        for i, b in enumerate(TIMER_BASES):
            t = self.timers[i]
            if addr == b:
                return t["count"]
            if addr == b + 0x10:
                return t["mode"]
            if addr == b + 0x20:
                return t["comp"]
        raise AssertionError("load %08x" % addr)

    def io_store(self, addr, v):
        if addr == INTC_STAT:
            self.intc_stat &= ~(v & 0x7FFF)
            return
        if addr == INTC_MASK:
            self.intc_mask ^= v & 0x7FFF
            return
        for i, b in enumerate(TIMER_BASES):
            t = self.timers[i]
            if addr == b:
                t["count"] = v & 0xFFFF
                return
            if addr == b + 0x10:
                assert not (v & 0x384), "only stopped timers here"
                t["mode"] = v & 0x3FF
                return
            if addr == b + 0x20:
                t["comp"] = v & 0xFFFF
                return
        raise AssertionError("store %08x" % addr)

    # -- syscalls (Parts 4.106 and 4.131) --
    def set_v0(self, v):
        self.v0 = v & U32

    def fault(self, kind):
        raise End(100 + kind)

    def need_thread(self):
        if self.current is None or self.in_delivery:
            self.fault(6)

    def block(self, wtype, wid):
        t = self.current
        t.wait_id = wid
        t.wait_type = wtype
        t.status = WAITING
        self.new_stamp(t)
        self.resched()
        self.set_v0(t.wait_result)

    def serve(self, n):
        a0, a1, a2, a3 = self.a
        if n == 4:
            raise End(a0 & 0xFF)
        if n == 32:
            return self.create_thread()
        if n == 33:
            t = self.valid(a0)
            if t is None or t is self.current or t.status != DORMANT:
                return self.set_v0(-1)
            t.in_use = 0
            return self.set_v0(self.tid(t))
        if n == 34:
            return self.start_thread()
        if n in (35, 36):
            self.need_thread()
            self.current.status = DORMANT
            if n == 36:
                self.current.in_use = 0
            self.resched()
            raise AssertionError("an exited thread ran again")
        if n in (37, -38):
            t = self.valid(a0)
            if t is None or t is self.current or t.status == DORMANT:
                return self.set_v0(-1)
            t.status = DORMANT
            t.wait_type = W_NONE
            return self.set_v0(self.tid(t))
        if n in (41, -42):
            return self.change_priority()
        if n in (43, -44):
            return self.rotate()
        if n in (45, -46):
            t = self.or_self(a0)
            if t is None or not (t.status & WAITING):
                return self.set_v0(-1)
            t.wait_result = U32
            self.end_wait(t)
            self.set_v0(self.tid(t))
            return self.resched()
        if n in (47, -47):
            return self.set_v0(self.tid(self.current) if self.current is not None else -1)
        if n in (48, -49):
            t = self.or_self(a0)
            if t is None:
                return self.set_v0(-1)
            if a1:
                self.status_out = [t.status, t.entry, t.stack, t.stack_size, t.gp, t.init_priority, t.priority,
                                   t.attr, t.option, t.wait_type, t.wait_id, t.wakeups]
            return self.set_v0(t.status)
        if n == 50:
            self.need_thread()
            t = self.current
            if t.wakeups > 0:
                t.wakeups -= 1
                return self.set_v0(self.tid(t))
            return self.block(W_SLEEP, 0)
        if n in (51, -52):
            t = self.valid(a0)
            if t is None or t is self.current or t.status == DORMANT:
                return self.set_v0(-1)
            if (t.status & WAITING) and t.wait_type == W_SLEEP:
                t.wait_result = self.tid(t)
                self.end_wait(t)
            else:
                t.wakeups += 1
            self.set_v0(self.tid(t))
            return self.resched()
        if n in (53, -54):
            t = self.or_self(a0)
            if t is None:
                return self.set_v0(-1)
            self.set_v0(t.wakeups)
            t.wakeups = 0
            return
        if n in (55, -56):
            t = self.valid(a0)
            if t is None or t is self.current or t.status not in (READY, WAITING):
                return self.set_v0(-1)
            t.status = SUSPENDED if t.status == READY else WAIT_SUSPENDED
            return self.set_v0(self.tid(t))
        if n in (57, -58):
            t = self.valid(a0)
            if t is None or t is self.current or t.status not in (SUSPENDED, WAIT_SUSPENDED):
                return self.set_v0(-1)
            if t.status == SUSPENDED:
                self.make_ready(t)
            else:
                t.status = WAITING
            self.set_v0(self.tid(t))
            return self.resched()
        if n == 64:
            for i in range(1, 256):
                if self.semas[i] is None:
                    p = self.params
                    self.semas[i] = dict(count=s32(p[2]), max=s32(p[1]), init=s32(p[2]), attr=p[4], option=p[5])
                    return self.set_v0(i)
            return self.set_v0(-1)
        if n == 65:
            s = self.sema(a0)
            if s is None:
                return self.set_v0(-1)
            for t in self.threads:
                if self.waits_on(t, a0):
                    t.wait_result = U32
                    self.end_wait(t)
            self.semas[a0] = None
            self.set_v0(a0)
            return self.resched()
        if n in (66, -67):
            s = self.sema(a0)
            if s is None:
                self.set_v0(-1)
            else:
                first = None
                for t in self.threads:
                    if self.waits_on(t, a0) and (first is None or t.stamp < first.stamp):
                        first = t
                if first is not None:
                    first.wait_result = a0
                    self.end_wait(first)
                    self.set_v0(a0)
                elif s["count"] < s["max"]:
                    s["count"] += 1
                    self.set_v0(a0)
                else:
                    self.set_v0(-1)
            return self.resched()
        if n == 68:
            s = self.sema(a0)
            if s is None:
                return self.set_v0(-1)
            if s["count"] > 0:
                s["count"] -= 1
                return self.set_v0(a0)
            self.need_thread()
            return self.block(W_SEMA, a0)
        if n in (69, -70):
            s = self.sema(a0)
            if s is None or s["count"] < 1:
                return self.set_v0(-1)
            s["count"] -= 1
            return self.set_v0(a0)
        # interrupt handlers, alarms, memory and system calls
        if n in (16, 18):
            return self.add_handler(0 if n == 16 else 1)
        if n in (17, 19):
            kind = 0 if n == 17 else 1
            if not 1 <= a1 <= 128:
                return self.set_v0(-1)
            h = self.handlers[a1 - 1]
            if h is None or h[0] != kind or h[1] != a0:
                return self.set_v0(-1)
            self.handlers[a1 - 1] = None
            return self.set_v0(0)
        if n in (20, -26, 21, -27):
            bit = 1 << a0 if a0 < 15 else 0
            old = self.intc_mask
            if n in (20, -26):
                self.intc_mask |= bit
                return self.set_v0(1 if self.intc_mask != old else 0)
            self.intc_mask &= ~bit
            return self.set_v0(1 if old & bit else 0)
        if n in (22, -28, 23, -29):
            bit = 1 << (16 + a0) if a0 < 10 else 0
            old = self.d_stat
            if n in (22, -28):
                self.d_stat |= bit
            else:
                self.d_stat &= ~bit
            return self.set_v0(1 if self.d_stat != old else 0)
        if n == 252:
            for i in range(64):
                if self.alarms[i] is None:
                    time = a0 & 0xFFFF
                    lc, ln = (LINE_CYCLES_PAL, LINE_COUNT_PAL) if self.pal else (LINE_CYCLES, LINE_COUNT)
                    self.alarms[i] = dict(state=1, due=self.clock + time * lc // ln,
                                          u=self.drift(), time=time, prog=a2)
                    return self.set_v0(i)
            return self.set_v0(-1)
        if n == 124:
            return self.set_v0(-1)
        if n == 2:
            mode = a1
            if mode not in (2, 3):
                mode = 2
            if mode == 3 and not self.pal:
                self.pal = 1
                self.vblank_next5 = 5 * self.clock + FIELD5_PAL
                self.vblank_u = self.drift()
            elif mode == 2 and self.pal:
                self.pal = 0
                self.vblank_next5 = 5 * self.clock + FIELD5
                self.vblank_u = self.drift()
            return
        if n == 60:
            top = 0x2000000 if a1 == U32 else (a1 + a2) & U32
            self.stack_top = top
            if self.current is not None:
                t = self.current
                t.stack_size, t.stack, t.gp = a2, (top - a2) & U32, a0
            return self.set_v0(0x1FFFFF0 if a1 == U32 else top - 16)
        if n == 61:
            if a1 == U32:
                end = (self.stack_top - 0x10000) & U32 if self.stack_top else 0x2000000
            else:
                end = (a0 + a1) & U32
            self.heap_end = end
            return self.set_v0(end)
        if n == 62:
            return self.set_v0(self.heap_end)
        if n == 74:
            self.osd = self.ram.get(a0, 0)
            return
        if n == 75:
            self.ram[a0] = self.osd
            return
        if n == 86:
            return self.set_v0(-1 if a0 > 47 else a0)
        if n == 91:
            return self.set_v0(0x80000000 + (a0 & 0xFF))
        if n == 112:
            return self.set_v0(self.imr)
        if n == 113:
            old, self.imr = self.imr, a0
            return self.set_v0(old)
        if n == 115:
            self.vsync_flag = a0
            return
        if n == 116:
            if 1 <= s32(a0) <= 255:
                self.syscall_table[a0] = a1
            return
        if n in (100, -104):
            return
        self.fault(6)  # nobody serves it

    def waits_on(self, t, sema):
        return t.in_use and (t.status & WAITING) and t.wait_type == W_SEMA and t.wait_id == sema

    def add_handler(self, kind):
        a0, a1, a2, a3 = self.a
        free = next((i for i in range(128) if self.handlers[i] is None), None)
        if free is None:
            return self.set_v0(-1)
        keys = [h[3] for h in self.handlers if h is not None and h[0] == kind and h[1] == a0]
        k = self.handler_seq
        self.handler_seq += 2
        key = min(keys) - 1 if a2 == 0 and keys else k + 2 + (1 << 40)
        self.handlers[free] = [kind, a0, a3, key]
        self.set_v0(free + 1)

    def create_thread(self):
        p = self.params
        if p[5] > 127:
            return self.set_v0(-1)
        for i in range(1, 256):
            t = self.threads[i]
            if t.in_use:
                continue
            fiber = t.fiber
            t.clear()
            t.fiber = fiber
            t.in_use = 1
            t.status = DORMANT
            t.entry, t.stack, t.stack_size, t.gp, t.attr, t.option = p[1], p[2], p[3], p[4], p[7], p[8]
            t.init_priority = t.priority = p[5]
            return self.set_v0(i)
        return self.set_v0(-1)

    def start_thread(self):
        a0, a1 = self.a[0], self.a[1]
        t = self.valid(a0)
        if t is None or t is self.current or t.status != DORMANT:
            return self.set_v0(-1)
        t.intr = 0
        t.start_arg = a1
        t.priority = t.init_priority
        t.wakeups = 0
        t.wait_type = W_NONE
        if t.fiber is not None:
            self.fibers.kill(t.fiber)
        if t.entry == self.entry_addr:  # thread 1's record: the program starts again from _start
            t.fiber = self.fibers.create(lambda: self.main_body())
        else:
            t.fiber = self.fibers.create(lambda t=t, prog=a1: self.thread_body(t, prog))
        self.make_ready(t)
        self.set_v0(self.tid(t))
        self.resched()

    def thread_body(self, t, prog):
        self.tick()  # the first block after the switch
        self.logged(TAG_START, prog, 0, 0)
        self.run(prog)
        t.status = DORMANT
        self.resched()
        raise AssertionError("a dormant thread ran again")

    def change_priority(self):
        a0, a1 = self.a[0], self.a[1]
        t = self.or_self(a0)
        if t is None or a1 > 127 or t.status == DORMANT:
            return self.set_v0(-1)
        self.set_v0(t.priority)
        t.priority = a1
        if t.status == READY:
            self.new_stamp(t)
        self.resched_pending = 1
        if t is self.current and not self.in_delivery:
            best = self.select_ready()
            if best is not None and best.priority < a1:
                t.status = READY
                self.resched_pending = 0
                return self.switch_to(best)
        self.resched()

    def rotate(self):
        prio = self.a[0]
        if prio > 127:
            return self.set_v0(-1)
        self.set_v0(prio)
        cur = self.current
        if cur is not None and cur.priority == prio and not self.in_delivery:
            cur.status = READY
            self.new_stamp(cur)
            best = self.select_ready()
            if best is cur:
                cur.status = RUNNING
                return
            return self.switch_to(best)
        first = None
        for t in self.threads:
            if t.in_use and t.status == READY and t.priority == prio and (first is None or t.stamp < first.stamp):
                first = t
        if first is not None:
            self.new_stamp(first)

    # -- the run loop --
    def run_all(self):
        """(exit status, log)."""
        t = self.threads[1]
        t.clear()
        t.in_use = 1
        t.entry = self.entry_addr
        t.fiber = self.fibers.create(lambda: self.main_body())
        self.make_ready(t)
        status = None
        try:
            while True:
                nxt = self.select_ready()
                if nxt is None:
                    self.intr = 0
                    start, start_u = self.clock, self.drift()
                    while nxt is None:
                        self.jump()
                        self.event_advance()
                        if not self.in_delivery and not self.intr:
                            self.deliver()
                        nxt = self.select_ready()
                        elapsed = self.clock - start
                        if abs(elapsed - DEADLOCK) <= start_u + self.base_u + self.drift():
                            raise Ambiguous("the deadlock limit falls within the clock's uncertainty")
                        if elapsed > DEADLOCK:
                            raise End(113)
                nxt.status = RUNNING
                self.current = nxt
                self.intr, self.v0 = nxt.intr, nxt.v0
                self.fibers.switch(self.fibers.main, nxt.fiber)
                if self.fibers.error is not None:
                    raise self.fibers.error
        except End as e:
            status = e.status
            self.check_stretch()
        finally:
            self.fibers.close()
        return status, self.log

    def main_body(self):
        self.tick()
        self.run(0)
        raise End(0)  # main returned: Exit(0)


# ---- the generator ----

def gen_program(seed):
    """(programs, description) for one seed: program 0 runs in thread 1, the
    thread programs and the handler programs after it."""
    rng = random.Random(seed)
    n_threads = rng.randint(1, 5)
    n_handlers = rng.randint(1, 4)
    thread_progs = list(range(1, 1 + n_threads))
    handler_progs = list(range(1 + n_threads, 1 + n_threads + n_handlers))
    tvars = list(range(1, 9))      # thread ids
    svars = list(range(9, 13))     # semaphore ids
    hvars = list(range(13, 17))    # handler ids
    avars = list(range(17, 21))    # alarm ids
    SELF = 21
    stack_slot = [0]

    def opw(code, n=0, a0=0, a1=0, a2=0, a3=0, dest=0, refs=()):
        flags = code | (dest << 8)
        for i in refs:
            flags |= 1 << (16 + i)
        return [flags, n & U32, a0 & U32, a1 & U32, a2 & U32, a3 & U32]

    made = [1]  # how many of tvars the set-up creates: most references name those

    def thread_ref():
        """(value, is_var) naming a thread, valid or not."""
        r = rng.random()
        if r < 0.55:
            return rng.choice(tvars[:made[0]]), True
        if r < 0.7:
            return rng.choice(tvars), True
        if r < 0.8:
            return SELF, True
        return rng.choice([0, 1, -1, 256, 255, 300, rng.randint(1, 12)]), False

    def sema_ref():
        r = rng.random()
        if r < 0.85:
            return rng.choice(svars), True
        return rng.choice([0, -1, 256, rng.randint(1, 8)]), False

    def prio():
        r = rng.random()
        if r < 0.9:
            return rng.choice([0, 1, 5, 10, 10, 20, 64, 127, rng.randint(0, 127)])
        return rng.choice([128, -1, 200])

    def sys_op(n, ref, dest=0, extra=0):
        v, is_var = ref
        return opw(OP_SYS, n, v, extra, dest=dest, refs=(0,) if is_var else ())

    def alarm_time():
        return 0 if rng.random() < 0.45 else rng.choice([rng.randint(40, 400), rng.randint(400, 4000),
                                                          rng.randint(0x10000, 0x1FFFF)])

    def common_op(in_handler):
        r = rng.random()
        i = "i" if in_handler else ""
        if r < 0.07:
            return sys_op(-67 if in_handler or rng.random() < 0.3 else 66, sema_ref())
        if r < 0.12:
            return sys_op(-52 if in_handler else 51, thread_ref())
        if r < 0.16:
            return sys_op(-70 if in_handler else 69, sema_ref())
        if r < 0.20:
            return sys_op(-56 if in_handler else 55, thread_ref())
        if r < 0.25:
            return sys_op(-58 if in_handler else 57, thread_ref())
        if r < 0.29:
            v, is_var = thread_ref()
            return opw(OP_SYS, -42 if in_handler else 41, v, prio(), refs=(0,) if is_var else ())
        if r < 0.32:
            return opw(OP_SYS, -44 if in_handler else 43, prio())
        if r < 0.35:
            return sys_op(-46 if in_handler else 45, thread_ref())
        if r < 0.38:
            return sys_op(-54 if in_handler else 53, thread_ref())
        if r < 0.41:
            return sys_op(-38 if in_handler else 37, thread_ref())
        if r < 0.44:
            return sys_op(-49, thread_ref())
        if r < 0.47:
            return opw(OP_SYS, -47 if in_handler else 47, dest=SELF)
        if r < 0.52:
            return opw(OP_SET_ALARM, 0, alarm_time(), rng.choice(handler_progs), dest=rng.choice(avars))
        if r < 0.55:
            return opw(OP_SYS, rng.choice([20, -26, 21, -27]), rng.choice([2, 3, 2, 3, 0, 5, 14, 15, 99]))
        if r < 0.57:
            return opw(OP_SYS, rng.choice([22, -28, 23, -29]), rng.choice([0, 3, 9, 10, 40]))
        if r < 0.60:
            return opw(OP_ADD_INTC, 0, rng.choice([2, 3, 2, 3, 7]), rng.choice(handler_progs),
                       rng.choice([0, 1]), dest=rng.choice(hvars))
        if r < 0.62:
            return opw(OP_SYS, 17, rng.choice([2, 3]), rng.choice(hvars), refs=(1,))
        if r < 0.63:
            return opw(OP_SYS, 17, rng.choice([2, 3, 7]), rng.choice([0, 1, 128, 129, -1]))
        if r < 0.64:
            return opw(OP_SYS, rng.choice([18, 19]), rng.choice([0, 5]), 1, 0, rng.choice(handler_progs),
                       dest=rng.choice(hvars))
        if r < 0.66:
            return refer_op()
        if r < 0.68:
            return opw(OP_LOAD, 0, rng.choice([INTC_STAT, INTC_MASK]))
        if r < 0.69:
            return opw(OP_STORE, 0, rng.choice([INTC_STAT, INTC_MASK]), rng.choice([4, 8, 12, 0x7FFF]))
        if r < 0.72:
            return timer_op()
        if r < 0.74:
            return opw(OP_SYS, 124)
        if r < 0.78:
            return system_op()
        return None

    def system_op():
        r = rng.random()
        if r < 0.12:
            # The caller's record takes this stack when it starts again: a
            # region of its own (the whole-memory form is a fixed program's).
            stack_slot[0] += 1
            return opw(OP_SYS, 60, rng.randint(0, 0xFFFF), 0x01C00000 + 0x8000 * stack_slot[0],
                       rng.choice([0x8000, 0x4000]))
        if r < 0.22:
            return opw(OP_SYS, 61, rng.choice([0x00200000, 0]), rng.choice([-1, 0x100000, 0]))
        if r < 0.27:
            return opw(OP_SYS, 62)
        if r < 0.37:
            return opw(OP_SYS, rng.choice([74, 75]), SCRATCH + 4 * rng.randrange(2))
        if r < 0.45:
            return opw(rng.choice([OP_LOAD, OP_LOAD, OP_STORE]), 0, SCRATCH + 4 * rng.randrange(4),
                       rng.randint(0, 0xFFFFFFFF))
        if r < 0.50:
            return opw(OP_SYS, 86, rng.choice([0, 47, 48, -1]), 0, 0x00100000, (0x00100000 >> 6) | 2)
        if r < 0.55:
            return opw(OP_SYS, 91, rng.randint(0, 0xFFFF))
        if r < 0.62:
            return opw(OP_SYS, 112)
        if r < 0.67:
            return opw(OP_SYS, 113, rng.choice([0, 0x7F00, 0xFF00, 0x0800, 0xF700]))
        if r < 0.74:
            return opw(OP_SYS, 115, rng.choice([SCRATCH + 8, SCRATCH + 8, 0]), 0)
        if r < 0.84:
            return opw(OP_SYS, 116, rng.choice([200, 47, 124, 0, 256]), OVERRIDE_VAR, refs=(1,))
        if r < 0.92:
            return opw(OP_SYS, rng.choice([200, 47, 124]))
        return opw(OP_SYS, 2, rng.choice([0, 1]), rng.choice([2, 3, 3, 0x50]), rng.choice([0, 1]))

    def refer_op():
        v, is_var = thread_ref()
        return opw(OP_REFER, 0, v, rng.choice([0, 1, 1]), refs=(0,) if is_var else ())

    def timer_op():
        t = rng.randrange(4)
        b = TIMER_BASES[t]
        r = rng.random()
        if r < 0.5:
            return opw(OP_LOAD, 0, b + rng.choice([0, 0x10, 0x20]))
        if r < 0.7:
            return opw(OP_STORE, 0, b + 0x10, rng.choice([0, 1, 2, 3]) | rng.choice([0, 0x40]) |
                       rng.choice([0, 0x400, 0x800]))
        return opw(OP_STORE, 0, b + rng.choice([0, 0x20]), rng.randint(0, 0x1FFFF))

    def thread_op():
        r = rng.random()
        if r < 0.06:
            stack_slot[0] += 1
            return opw(OP_CREATE_THREAD, rng.randint(0, 9), prio(), 0x01200000 + 0x4000 * stack_slot[0], 0x4000,
                       rng.randint(0, 3), dest=rng.choice(tvars))
        if r < 0.12:
            v, is_var = thread_ref()
            return opw(OP_SYS, 34, v, rng.choice(thread_progs), refs=(0,) if is_var else ())
        if r < 0.15:
            return sys_op(33, thread_ref())
        if r < 0.19:
            return opw(OP_SYS, 50)
        if r < 0.25:
            return sys_op(68, sema_ref() if rng.random() < 0.5 else (svars[0], True))
        if r < 0.28:
            return opw(OP_CREATE_SEMA, rng.randint(0, 9), rng.choice([0, 0, 1, 2, 5, -1, 3]),
                       rng.choice([1, 1, 2, 3, 0, -1, 10]), rng.randint(0, 3), dest=rng.choice(svars))
        if r < 0.30:
            return sys_op(65, sema_ref())
        if r < 0.33:
            return opw(OP_DI)
        if r < 0.37:
            return opw(OP_EI)
        if r < 0.375:
            return opw(OP_CREATE_MANY, 0, rng.choice([3, 10, 260]), rng.choice([30, 127]))
        if r < 0.38:
            return opw(OP_SEMA_MANY, 0, rng.choice([3, 260]))
        if r < 0.385:
            return opw(OP_ALARM_MANY, 0, rng.choice([3, 65]), rng.choice([0, rng.randint(50, 300)]),
                       rng.choice(handler_progs))
        if r < 0.39:
            return opw(OP_INTC_MANY, 0, rng.choice([3, 130]), rng.choice([2, 3, 7]), rng.choice(handler_progs))
        return common_op(False)

    def handler_op():
        while True:
            o = common_op(True)
            if o is not None:
                return o

    def any_thread_op():
        while True:
            o = thread_op()
            if o is not None:
                return o

    progs = [None] * (1 + n_threads + n_handlers)
    # Thread 1: semaphores, threads and handlers first, then steps of its own.
    main = []
    # The VBLANK side: semaphore v9 and a handler that signals it and wakes
    # a thread, so that threads wait for VBLANKs.
    vblank_prog = handler_progs[0]
    v_ops = [opw(OP_SYS, -67, svars[0], refs=(0,))]
    if rng.random() < 0.6:
        v_ops.append(opw(OP_SYS, -52, rng.choice(tvars), refs=(0,)))
    if rng.random() < 0.5:
        v_ops.append(opw(OP_SYS, -67, svars[1], refs=(0,)))
    if rng.random() < 0.4:
        v_ops.append(opw(OP_SYS, rng.choice([-56, -58]), rng.choice(tvars[:2]), refs=(0,)))
    for k in range(rng.randint(1, 3)):
        main.append(opw(OP_CREATE_SEMA, 0, rng.choice([0, 0, 1, 2]), rng.choice([1, 2, 3, 5]), dest=svars[k]))
    made[0] = rng.randint(1, 5)
    for k in range(made[0]):
        stack_slot[0] += 1
        main.append(opw(OP_CREATE_THREAD, 0, rng.choice([1, 5, 10, 10, 20, 0]), 0x01200000 + 0x4000 * stack_slot[0],
                        0x4000, 0, dest=tvars[k]))
    if rng.random() < 0.8:
        main.append(opw(OP_ADD_INTC, 0, rng.choice([2, 2, 3]), vblank_prog, rng.choice([0, 1]), dest=hvars[3]))
    for k in range(rng.randint(0, 2)):
        main.append(opw(OP_ADD_INTC, 0, rng.choice([2, 3]), rng.choice(handler_progs), rng.choice([0, 1]),
                        dest=hvars[k]))
    if rng.random() < 0.7:
        main.append(opw(OP_SYS, 20, 2))
    if rng.random() < 0.4:
        main.append(opw(OP_SYS, 20, 3))
    for k in range(made[0]):
        if rng.random() < 0.8:
            main.append(opw(OP_SYS, 34, tvars[k], rng.choice(thread_progs), refs=(0,)))
    for _ in range(rng.randint(3, 25)):
        main.append(any_thread_op())
    if rng.random() < 0.6:
        main.append(opw(OP_SYS, 41, 0, rng.choice([20, 60, 127])))
        for _ in range(rng.randint(0, 10)):
            main.append(any_thread_op())
    if rng.random() < 0.05:
        main.append(opw(OP_SYS, rng.choice([254, 71, 36])))
    main.append(opw(OP_END))
    progs[0] = main
    for p in thread_progs:
        ops = [any_thread_op() for _ in range(rng.randint(2, 18))]
        if rng.random() < 0.3:
            ops.append(opw(OP_SYS, rng.choice([35, 36])))
        ops.append(opw(OP_END))
        progs[p] = ops
    for p in handler_progs:
        ops = [handler_op() for _ in range(rng.randint(0, 5))]
        if p == vblank_prog:
            ops = v_ops + ops[:2]
        if rng.random() < 0.02:
            ops.append(opw(OP_SYS, rng.choice([50, 35, 36])))
        ops.append(opw(OP_RETURN, 0, rng.choice([0, 0, 0, 1, -1])))
        progs[p] = ops
    return progs


def op(code, n=0, a0=0, a1=0, a2=0, a3=0, dest=0, refs=()):
    flags = code | (dest << 8)
    for i in refs:
        flags |= 1 << (16 + i)
    return [flags, n & U32, a0 & U32, a1 & U32, a2 & U32, a3 & U32]


def fixed_programs():
    """Hand-made programs for the cases a random draw may miss: (name, programs)."""
    stack = 0x01300000
    end = op(OP_END)
    out = []
    # A thread that deletes itself; its id is reused by the next CreateThread,
    # and the old id then names the new thread.
    out.append(("self-deleted id reused", [
        [op(OP_CREATE_THREAD, 0, 10, stack, 0x4000, dest=1), op(OP_SYS, 34, 1, 1, refs=(0,)),
         op(OP_SYS, 41, 0, 20), op(OP_REFER, 0, 1, 1, refs=(0,)), op(OP_SYS, 33, 1, refs=(0,)),
         op(OP_CREATE_THREAD, 0, 30, stack + 0x4000, 0x4000, dest=2), op(OP_REFER, 0, 1, 1, refs=(0,)),
         op(OP_SYS, 34, 1, 2, refs=(0,)), op(OP_SYS, 41, 0, 40), op(OP_SYS, 33, 2, refs=(0,)), end],
        [op(OP_SYS, 47, dest=3), op(OP_SYS, 33, 3, refs=(0,)), op(OP_SYS, 37, 3, refs=(0,)), op(OP_SYS, 36)],
        [op(OP_SYS, 47), end]]))
    # Semaphore counts past the maximum: an initial count above it, signals at
    # it, a negative maximum; a wait on a deleted semaphore and waiters woken
    # by its deletion.
    out.append(("semaphore counts and deletion", [
        [op(OP_CREATE_SEMA, 0, 5, 2, dest=9), op(OP_SYS, 66, 9, refs=(0,)), op(OP_SYS, 69, 9, refs=(0,)),
         op(OP_SYS, 69, 9, refs=(0,)), op(OP_SYS, 69, 9, refs=(0,)), op(OP_SYS, 66, 9, refs=(0,)),
         op(OP_SYS, 66, 9, refs=(0,)), op(OP_CREATE_SEMA, 0, 0, -1, dest=10), op(OP_SYS, 66, 10, refs=(0,)),
         op(OP_CREATE_THREAD, 0, 5, stack, 0x4000, dest=1), op(OP_CREATE_THREAD, 0, 5, stack + 0x4000, 0x4000, dest=2),
         op(OP_SYS, 34, 1, 1, refs=(0,)), op(OP_SYS, 34, 2, 1, refs=(0,)), op(OP_SYS, 65, 10, refs=(0,)),
         op(OP_SYS, 68, 10, refs=(0,)), op(OP_SYS, 66, 10, refs=(0,)), op(OP_SYS, 65, 10, refs=(0,)),
         op(OP_REFER, 0, 1, 1, refs=(0,)), end],
        [op(OP_SYS, 68, 10, refs=(0,)), op(OP_SYS, 68, 10, refs=(0,)), end]]))
    # An alarm handler that sets its alarm again (at 0: every pass of the
    # delivery) and one that sets the next one, from the record just freed.
    out.append(("alarms that set themselves again", [
        [op(OP_CREATE_SEMA, 0, 0, 1, dest=9), op(OP_SET_ALARM, 0, 100, 1, dest=17),
         op(OP_SYS, 68, 9, refs=(0,)), op(OP_SET_ALARM, 0, 0, 2, dest=18), op(OP_SYS, 47),
         op(OP_DI), op(OP_SET_ALARM, 0, 0, 3), op(OP_SYS, 47), op(OP_EI), op(OP_SYS, 47), end],
        [op(OP_SET_ALARM, 0, 0, 3, dest=19), op(OP_SYS, -67, 9, refs=(0,)), op(OP_RETURN)],
        [op(OP_SET_ALARM, 0, 0, 2), op(OP_RETURN)],
        [op(OP_SYS, -47), op(OP_RETURN)]]))
    # An interrupt handler that removes itself while its chain runs and stops
    # the chain, a wakeup kept for a thread that waits on a semaphore, and
    # waits that VBLANKs end.
    out.append(("handlers and VBLANK waits", [
        [op(OP_CREATE_SEMA, 0, 0, 3, dest=9), op(OP_ADD_INTC, 0, 2, 1, 1, dest=13),
         op(OP_ADD_INTC, 0, 2, 2, 0, dest=14), op(OP_ADD_INTC, 0, 2, 3, 1, dest=15), op(OP_SYS, 20, 2),
         op(OP_SYS, 68, 9, refs=(0,)), op(OP_SYS, 68, 9, refs=(0,)), op(OP_SYS, 68, 9, refs=(0,)),
         op(OP_SYS, 17, 2, 13, refs=(1,)), op(OP_SYS, 17, 2, 13, refs=(1,)), op(OP_SYS, 50), end],
        [op(OP_SYS, -67, 9, refs=(0,)), op(OP_RETURN, 0, 0)],
        [op(OP_SYS, 17, 2, 14, refs=(1,)), op(OP_SYS, -52, 1), op(OP_RETURN, 0, -1)],
        [op(OP_SYS, -67, 9, refs=(0,)), op(OP_RETURN, 0, 0)]]))
    # Waiters suspended while they wait: their waits end by a signal, a
    # wakeup, ReleaseWaitThread and DeleteSema, before and after a resume.
    refer = lambda v: op(OP_REFER, 0, v, 1, refs=(0,))
    out.append(("suspended waiters", [
        [op(OP_CREATE_SEMA, 0, 0, 5, dest=9)]
        + [op(OP_CREATE_THREAD, 0, 20, stack + 0x4000 * k, 0x4000, dest=1 + k) for k in range(4)]
        + [op(OP_SYS, 34, 1, 1, refs=(0,)), op(OP_SYS, 34, 2, 2, refs=(0,)), op(OP_SYS, 34, 3, 1, refs=(0,)),
           op(OP_SYS, 34, 4, 1, refs=(0,)), op(OP_SYS, 41, 0, 30)]
        + [op(OP_SYS, 55, v, refs=(0,)) for v in (1, 2, 3, 4)] + [refer(1), refer(2)]
        + [op(OP_SYS, 66, 9, refs=(0,)), refer(1), op(OP_SYS, 51, 2, refs=(0,)), refer(2),
           op(OP_SYS, 45, 3, refs=(0,)), refer(3), op(OP_SYS, 57, 4, refs=(0,)), refer(4),
           op(OP_SYS, 55, 4, refs=(0,)), op(OP_SYS, 65, 9, refs=(0,)), refer(4)]
        + [op(OP_SYS, 57, v, refs=(0,)) for v in (1, 2, 3, 4)] + [op(OP_SYS, 41, 0, 40), end],
        [op(OP_SYS, 68, 9, refs=(0,)), op(OP_SYS, 47), end],
        [op(OP_SYS, 50), op(OP_SYS, 47), end]]))
    # The start-up's own stack and heap: the whole of memory.
    out.append(("start-up stack and heap", [
        [op(OP_SYS, 62), op(OP_SYS, 61, 0x00200000, -1), op(OP_SYS, 60, 0, -1, 0x10000), op(OP_SYS, 61, 0, -1),
         op(OP_SYS, 62), op(OP_REFER, 0, 0, 1), op(OP_SYS, 61, 0x00300000, 0x1000), op(OP_SYS, 62), end]]))
    # Nobody ready and nothing due but VBLANKs: fault 13 after 60 s of guest
    # time, also when a VBLANK handler runs meanwhile and readies nobody.
    out.append(("deadlock", [[op(OP_SYS, 50), end]]))
    out.append(("deadlock with a VBLANK handler", [
        [op(OP_CREATE_SEMA, 0, 0, 1, dest=9), op(OP_ADD_INTC, 0, 3, 1, 0), op(OP_SYS, 20, 3),
         op(OP_SYS, 68, 9, refs=(0,)), op(OP_SYS, 68, 9, refs=(0,)), end],
        [op(OP_SYS, -70, 9, refs=(0,)), op(OP_SYS, -67, 9, refs=(0,)), op(OP_SYS, -27, 3), op(OP_RETURN)]]))
    return [(name, progs, 0 if name.startswith("deadlock") else VBLANK_LIMIT) for name, progs in out]


def script_bytes(progs):
    words = [0x4C444D4B, len(progs)]
    offset = 2 + len(progs)
    body = []
    for p in progs:
        words.append(offset + len(body))
        for op in p:
            body.extend(op)
    return struct.pack("<%dI" % (len(words) + len(body)), *(words + body))


def seed_limit(seed):
    return 0 if seed % 10 == 0 else VBLANK_LIMIT


def model_run(seed, entry_addr, thread_entry_addr, override_addr=0):
    """(programs, status, log, attempt) of the first unambiguous draw for the seed."""
    for attempt in range(50):
        progs = gen_program(seed * 64 + attempt)
        m = Model(progs, entry_addr, thread_entry_addr, override_addr, seed_limit(seed))
        try:
            status, log = m.run_all()
        except Ambiguous:
            continue
        return progs, status, log, attempt
    raise RuntimeError("seed %d: no unambiguous program in 50 draws" % seed)


# ---- running the guest ----

def run(cmd, timeout=None, env=None):
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return None, "", "timeout"
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def checked(cmd, what, **kw):
    status, out, err = run(cmd, **kw)
    if status != 0:
        raise RuntimeError("%s failed (%s): %s\n%s" % (what, status, " ".join(cmd), (out + err)[-3000:]))
    return out


class Guest:
    def __init__(self, a):
        self.a = a
        work = a.work
        os.makedirs(work, exist_ok=True)
        disc = os.path.join(work, "kmodel.iso")
        checked([os.path.join(a.top, "cmake", "make_disc.sh"), disc, a.elf, "KMODEL", "cdrom0:\\SLPS_999.01;1"],
                "disc")
        self.disc = disc
        self.game = os.path.join(work, "game")
        env = dict(os.environ, TVK_JOBS="2")
        checked([os.path.join(a.top, "cmake", "build_game.sh"), a.trennel, a.quorrel, disc, self.game, a.top],
                "game build", env=env)
        report = open(os.path.join(self.game, "recomp.json")).read()
        self.entry = re.search(r'"entry": "([0-9a-f]{8})"', report).group(1)
        self.image = open(os.path.join(self.game, "image.bin"), "rb").read()
        syms = checked([a.nm, a.elf], "nm")
        self.thread_entry = int(re.search(r"^([0-9a-f]+) T thread_entry$", syms, re.M).group(1), 16)
        self.start = int(re.search(r"^([0-9a-f]+) T _start$", syms, re.M).group(1), 16)
        self.override = int(re.search(r"^([0-9a-f]+) T syscall_override$", syms, re.M).group(1), 16)

    def image_with(self, script):
        count = struct.unpack_from("<I", self.image, 8)[0]
        head = self.image[:8] + struct.pack("<I", count + 1)
        return head + self.image[12:] + struct.pack("<III", SCRIPT_BASE, len(script), len(script)) + script

    def run(self, progs, work, vblank_limit=VBLANK_LIMIT, workers=False):
        os.makedirs(work, exist_ok=True)
        image = os.path.join(work, "image.bin")
        with open(image, "wb") as f:
            f.write(self.image_with(script_bytes(progs)))
        ram = os.path.join(work, "ram.bin")
        if os.path.exists(ram):
            os.remove(ram)
        with open(os.path.join(work, "display.ini"), "w") as f:
            f.write("vsync = 0\n")
        env = dict(os.environ, SDL_VIDEO_DRIVER="dummy", SDL_AUDIO_DRIVER="dummy", PS2_RUNNER_HOLD="0",
                   PS2_RUNNER_PACE="0", PS2_RUNNER_PROFILE="off", PS2_RUNNER_RENDERER="none",
                   PS2_RUNNER_INPUT="0", PS2_RUNNER_DISPLAY=os.path.join(work, "display.ini"),
                   PS2_RUNNER_MC_DIR=os.path.join(work, "cards"), PS2_RUNNER_ISO=self.disc,
                   PS2_RUNNER_GAMELIB=os.path.join(self.game, "game.so"), PS2_RUNNER_RAM_DUMP=ram,
                   PS2_RUNNER_VBLANKS=str(vblank_limit), PS2_RUNNER_THREADS="1" if workers else "0")
        status, out, err = run([self.a.halvard, image, self.entry], timeout=60, env=env)
        log = []
        if os.path.exists(ram):
            with open(ram, "rb") as f:
                f.seek(LOG_BASE)
                head = f.read(16)
                n = struct.unpack_from("<I", head)[0]
                n = min(n, 200000)
                data = f.read(16 * n)
            log = [struct.unpack_from("<4I", data, 16 * i) for i in range(len(data) // 16)]
        return status, log, err


def describe(entry):
    tag = entry[0] & 0xFF
    prog, step = (entry[0] >> 8) & 0xFF, entry[0] >> 16
    names = {TAG_STEP: "step", TAG_START: "start", TAG_HANDLER: "intc handler", TAG_ALARM: "alarm handler",
             TAG_END: "return"}
    if tag in names:
        return "%s prog %d step %d: %d (x %d, y %d)" % (names[tag], prog, step, s32(entry[1]), s32(entry[2]),
                                                        s32(entry[3]))
    return "words %s" % " ".join("%08x" % w for w in entry)


def op_text(op):
    return "code %d n %d args %s flags %05x" % (op[0] & 0xFF, s32(op[1]), [s32(v) for v in op[2:]], op[0] >> 8)


def compare_seed(guest, seed, work, keep):
    if isinstance(seed, tuple):  # a fixed program
        name, progs, limit = seed
        attempt = name
        want_status, want = Model(progs, guest.start, guest.thread_entry, guest.override, limit).run_all()
        d = os.path.join(work, "fixed_%s" % re.sub(r"\W+", "_", name))
    else:
        limit = seed_limit(seed)
        progs, want_status, want, attempt = model_run(seed, guest.start, guest.thread_entry, guest.override)
        d = os.path.join(work, "seed_%d" % seed)
    # One seed in four with the graphics pipe's worker threads, whose GS
    # interrupt and VBLANK work take another path.
    workers = not isinstance(seed, tuple) and seed % 4 == 1
    status, got, err = guest.run(progs, d, limit, workers)
    problem = None
    for i in range(max(len(want), len(got))):
        w = want[i] if i < len(want) else None
        g = got[i] if i < len(got) else None
        if w != g:
            problem = "entry %d: model %s, halvard %s" % (i, describe(w) if w else "(log ends)",
                                                           describe(g) if g else "(log ends)")
            break
    if problem is not None:
        problem += "; exit status: model %s, halvard %s" % (want_status, status)
    if problem is None and status != want_status:
        problem = "exit status: model %s, halvard %s (%s)" % (want_status, status, err.strip().split("\n")[-1:])
    if problem is None:
        if not keep:
            shutil.rmtree(d, ignore_errors=True)
        return None
    what = "program '%s'" % seed[0] if isinstance(seed, tuple) else "seed %d (draw %d)" % (seed, attempt)
    text = ["MISMATCH %s: %s" % (what, problem)]
    for p, ops in enumerate(progs):
        text.append("  prog %d: %s" % (p, "; ".join("%d: %s" % (i, op_text(o)) for i, o in enumerate(ops))))
    text.append("  halvard: " + " | ".join(err.strip().split("\n")[-4:]))
    return "\n".join(text)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--trennel", required=True)
    p.add_argument("--quorrel", required=True)
    p.add_argument("--halvard", required=True)
    p.add_argument("--top", required=True)
    p.add_argument("--elf", required=True)
    p.add_argument("--nm", default="mipsel-linux-gnu-nm")
    p.add_argument("--work", required=True)
    p.add_argument("--seeds", default="1:40")
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--keep", action="store_true")
    a = p.parse_args()
    first, count = seed_range("TVK_KERNEL_MODEL_SEEDS", a.seeds, "kernel_model")
    guest = Guest(a)
    failures = 0
    # One process per job: the model's fibers are threads, and threads of
    # several models in one process would wait for each other's turns.
    with concurrent.futures.ProcessPoolExecutor(a.jobs) as pool:
        seeds = fixed_programs() + list(range(first, first + count))
        results = pool.map(compare_seed, [guest] * len(seeds), seeds, [a.work] * len(seeds), [a.keep] * len(seeds))
        for seed, problem in zip(seeds, results):
            if problem:
                failures += 1
                print(problem, flush=True)
    total = len(seeds)
    print("kernel model: %d of %d programs agree (%d fixed, seeds %d:%d)" % (
        total - failures, total, total - count, first, count))
    print("%d passed, %d failed" % (total - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
