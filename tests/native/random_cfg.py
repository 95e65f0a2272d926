#!/usr/bin/env python3
"""Random R5900 control flow, recompiled against an interpreter of the same words.

Each seed gives one case: a few functions of random blocks joined by every
branch kind (taken and not, the likely forms whose delay slot is cancelled,
branches into another transfer's delay slot, back edges with counters so
loops end), calls (jal, jalr through a register loaded from a table or
computed, the linking branches), tail jumps into other functions, jump
tables (the guest compiler's shapes and random bounds), functions that fall
through into the next and functions whose first instruction is the delay
slot of the return before them. The functions are reached by jal, by
pointer only (a lui/addiu pair or a table of pointers) or by falling in.

All cases of a run go into one guest program, assembled by GNU as,
recompiled by trennel and compiled like the launcher does; state_runner calls
each case's first function from a random register file. The model
interprets the assembled words as the processor would, and knows from the
generated C only what discovery decided: which functions exist, which
blocks each covers and the cases of each jump table. Where control goes to
code that no compiled function holds, the model expects the runtime's call
or jump fault, never a result. The discovery checks: every function the
rules say must be found is in the library, and no data word of the program
(tables, literals) lies in a block of a function that the program calls.

  random_cfg.py TOOLS... --seeds 1-200
  TVK_RANDOM_CFG_SEEDS=1-5000 ctest -R random_cfg   other seeds

Uses only the standard library.
"""
import argparse
import glob
import os
import random
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from random_insns import (BUFFER, CALL_FAULT, M32, M64, State, checked, elf_symbols_and_words, parse_seeds,  # noqa
                          rand_half, recompile_and_run, sext, state_line, sx32)

JUMP_FAULT = 9
model_fault = None  # "likely-slot": the model runs the delay slot of a likely branch not taken
STACK = 0x00900000
STEP_LIMIT = 200000

# r26 holds BUFFER, r29 the stack, r31 the link; r16+i is the loop counter of
# function i, r23 the recursion budget, r28 the call and jump target, r1 and
# r24 the switch temporaries.
DATA = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25, 30]
MAX_FUNCS = 7


class GenError(Exception):
    """The generated program is not one the comparison can judge (a generator fault)."""


# ---------------------------------------------------------------- generator

class Fn:
    def __init__(self, case, i):
        self.name = "c%d_f%d" % (case, i)
        self.i = i
        self.reach = "jal"  # jal, ptr, tail, fall
        self.reacher = None
        self.ds_entry = False  # the first word is the delay slot of the previous function's return
        self.end = "ret"  # ret, tail, fall, itail
        self.tail_to = None
        self.calls = []  # (kind, callee index)
        self.lines = []


class Gen:
    def __init__(self, seed):
        self.seed = seed
        self.rng = random.Random(seed * 7919 + 17)
        self.labels = 0
        self.rodata = []  # lines of the case's tables
        self.data_labels = []  # (label, words) of every table and literal

    def label(self, what="L"):
        self.labels += 1
        return "%s_%d_%d" % (what, self.seed, self.labels)

    def dreg(self):
        return self.rng.choice(DATA)

    def op(self):
        """One random non-transfer instruction."""
        r = self.rng
        d, s, t = self.dreg(), self.dreg(), r.choice(DATA + [0])
        k = r.random()
        if k < 0.25:
            return "addiu $%d,$%d,%d" % (d, s, r.randrange(-40, 40))
        if k < 0.4:
            return "%s $%d,$%d,$%d" % (r.choice(["addu", "subu", "and", "or", "xor", "nor", "slt", "sltu", "daddu"]),
                                       d, s, t)
        if k < 0.5:
            return "%s $%d,$%d,%d" % (r.choice(["sll", "srl", "sra"]), d, s, r.randrange(32))
        if k < 0.58:
            return "%s $%d,$%d,%d" % (r.choice(["andi", "ori", "xori", "slti", "sltiu"]), d, s, r.randrange(0, 0x8000))
        if k < 0.63:
            return "lui $%d,%d" % (d, r.randrange(0x10000))
        if k < 0.8:
            size = r.choice([1, 2, 4])
            return "%s $%d,%d($26)" % ({1: "lbu", 2: "lh", 4: "lw"}[size], d, size * r.randrange(256 // size))
        size = r.choice([1, 2, 4])
        return "%s $%d,%d($26)" % ({1: "sb", 2: "sh", 4: "sw"}[size], t, size * r.randrange(256 // size))

    def ops(self, lo=1, hi=3):
        return [self.op() for _ in range(self.rng.randrange(lo, hi + 1))]

    def delay(self, branch_regs=()):
        """A delay slot: an op, a load, a store, nop, or a move of the branch's register."""
        r = self.rng.random()
        if r < 0.15:
            return "nop"
        if r < 0.35 and branch_regs:
            b = self.rng.choice([x for x in branch_regs if x]) if any(branch_regs) else None
            if b is not None and b in DATA:
                return self.rng.choice(["addiu $%d,$%d,1" % (b, b), "move $%d,$%d" % (b, self.dreg()),
                                        "lw $%d,%d($26)" % (b, 4 * self.rng.randrange(64))])
        return self.op()

    def cond_branch(self, target):
        """A conditional branch to target with its delay slot: a list of lines."""
        r = self.rng
        s, t = r.choice(DATA + [0]), r.choice(DATA + [0])
        k = r.random()
        if k < 0.08:
            t = s  # always (beq) or never (bne) taken
        if k < 0.45:
            op = r.choice(["beq", "bne", "beql", "bnel"])
            text = "%s $%d,$%d,%s" % (op, s, t, target)
            regs = (s, t)
        else:
            op = r.choice(["blez", "bgtz", "bltz", "bgez", "blezl", "bgtzl", "bltzl", "bgezl"])
            text = "%s $%d,%s" % (op, s, target)
            regs = (s,)
        return [text, self.delay(regs)]

    def body(self, fn, funcs, framed):
        """The segments of a function body, as lines (labels end with a colon)."""
        r = self.rng
        out = []
        pending = []  # [label, segments left, on a delay slot]
        nseg = r.randrange(2, 9)
        counter = 16 + fn.i
        callees = [j for j in range(fn.i + 1, len(funcs))]
        callable_ = callees if framed else []
        todo = [c for c in fn.calls]
        for seg in range(nseg):
            for p in list(pending):
                p[1] -= 1
                if p[1] <= 0 and not p[2]:
                    out.append(p[0] + ":")
                    pending.remove(p)
            k = r.random()
            if todo and k < 0.3:
                out += self.call(*todo.pop(0), funcs=funcs)
                continue
            if k < 0.3:
                out += self.ops()
            elif k < 0.55:
                # a forward branch, sometimes to another transfer's delay slot
                lab = self.label()
                pending.append([lab, r.randrange(1, 4), r.random() < 0.25])
                out += self.ops(0, 2) + self.cond_branch(lab)
            elif k < 0.65:
                out += self.loop(counter, callable_, funcs)
            elif k < 0.8:
                # an unframed function's cases may leave for another function's entry
                out += self.switch(fn, [funcs[j].name for j in callees] if not framed else [])
            elif k < 0.87 and callable_:
                out += self.call(r.choice(["jal", "jal", "ptr", "tab", "link"]), r.choice(callable_), funcs)
            elif k < 0.9 and framed:
                # recursion, bounded by the budget that r23 holds on entry
                lab = self.label()
                out += ["blez $23,%s" % lab, "nop", "addiu $23,$23,-1", "jal %s" % fn.name, self.delay(),
                        "addiu $23,$23,1", lab + ":"]
            elif k < 0.93 and not framed and callees:
                # a conditional tail jump straight to another function's entry
                out += self.ops(0, 1) + self.cond_branch(funcs[r.choice(callees)].name)
            else:
                # an unconditional jump over a few ops; its delay slot may be a branch target
                lab = self.label()
                pending.append([lab, 1, False])
                out += self.transfer_with_slot(pending, ["j %s" % lab] if r.random() < 0.6 else ["b %s" % lab])
                out += self.ops(0, 2)
            # a due delay-slot label goes on the next transfer's slot
            if out and any(p[2] and p[1] <= 0 for p in pending):
                out += self.transfer_with_slot(pending, self.cond_branch(self.label_after(pending))[:1])
        for p in pending:
            if p[2]:
                # no transfer took it: an ordinary label
                p[2] = False
        # the calls left come after every label, so that nothing jumps over them
        out += [p[0] + ":" for p in pending]
        for c in todo:
            out += self.call(*c, funcs=funcs)
        return out

    def label_after(self, pending):
        lab = self.label()
        pending.append([lab, 1, False])
        return lab

    def transfer_with_slot(self, pending, transfer):
        """transfer (one line) and its delay slot, labelled with a due delay-slot label."""
        due = [p for p in pending if p[2] and p[1] <= 0]
        slot = self.delay()
        out = list(transfer)
        for p in due:
            out.append(p[0] + ":")
            pending.remove(p)
        out.append(slot)
        return out

    def loop(self, counter, callees, funcs):
        r = self.rng
        head, skip = self.label("H"), self.label()
        out = ["addiu $%d,$0,%d" % (counter, r.randrange(1, 4)), head + ":"] + self.ops()
        if r.random() < 0.5:
            out += self.cond_branch(skip) + self.ops() + [skip + ":"]
        if callees and r.random() < 0.3:
            out += self.call("jal", r.choice(callees), funcs)
        out += ["addiu $%d,$%d,-1" % (counter, counter)]
        if r.random() < 0.25:
            # the back edge as a jump, the exit as a branch over it
            done = self.label()
            return out + ["beq $%d,$0,%s" % (counter, done), self.delay(), "j %s" % head, self.delay(), done + ":"]
        back = r.choice(["bne $%d,$0,%s", "bgtz $%d,%s", "bnel $%d,$0,%s", "bgtzl $%d,%s"]) % (counter, head)
        return out + [back, self.delay()]

    def table(self, words, kind="T", inline=None):
        """A table of words in .rodata, or appended to inline (in the code)."""
        lab = self.label(kind)
        lines = [lab + ":"] + [".word %s" % w for w in words]
        if inline is None:
            self.rodata += [".align 2"] + lines
        else:
            inline += lines
        self.data_labels.append((lab, len(words)))
        return lab

    def switch(self, fn, exits=()):
        r = self.rng
        mask = r.choice([1, 3, 7])
        n = r.randrange(1, mask + 2)
        idx, src = r.choice([24, 1]), self.dreg()
        at = 1 if idx == 24 else 24
        cases = [self.label("C") for _ in range(n)]
        default, join = self.label("D"), self.label("J")
        # entries: the cases, a repeat now and then, another function's entry now and then
        entries = [r.choice(cases) if r.random() < 0.15 else c for c in cases]
        entries = [r.choice(exits) if exits and r.random() < 0.15 else e for e in entries]
        shape = r.choice(["gcc", "gcc", "addiu", "swapped", "unbounded", "loose", "far"])
        if shape == "unbounded":
            # no bound: the index is masked to the table's size, and the table
            # ends at a word that is no code address
            n = 1 << r.randrange(0, 4)
            cases = [self.label("C") for _ in range(n)]
            entries = [r.choice(cases) if r.random() < 0.15 else c for c in cases]
            entries = [r.choice(exits) if exits and r.random() < 0.15 else e for e in entries]
            tab = self.table(entries + [r.choice(["0", "1", "0x12345678"])])
            out = ["andi $%d,$%d,%d" % (idx, src, n - 1), "sll $%d,$%d,2" % (idx, idx),
                   "lui $%d,%%hi(%s)" % (at, tab), "addu $%d,$%d,$%d" % (at, at, idx),
                   "lw $28,%%lo(%s)($%d)" % (tab, at), "jr $28", "nop"]
        else:
            bound = n if shape != "loose" else r.randrange(1, n + 1)
            # some compilers put the table in the code, after the jump
            inline = [] if r.random() < 0.2 else None
            tab = self.table(entries[:bound] + (["0"] if r.random() < 0.5 else []), inline=inline)
            out = ["andi $%d,$%d,%d" % (idx, src, mask), "sltiu $%d,$%d,%d" % (at, idx, bound),
                   "beq $%d,$0,%s" % (at, default), "sll $%d,$%d,2" % (idx, idx)]
            if shape == "addiu":
                out += ["lui $%d,%%hi(%s)" % (at, tab), "addiu $%d,$%d,%%lo(%s)" % (at, at, tab),
                        "addu $%d,$%d,$%d" % (at, at, idx), "lw $28,0($%d)" % at]
            elif shape == "swapped":
                out += ["lui $%d,%%hi(%s)" % (at, tab), "addu $%d,$%d,$%d" % (at, idx, at),
                        "lw $28,%%lo(%s)($%d)" % (tab, at)]
            elif shape == "far":
                # the base made well before the jump: only the propagated constants find it
                pre = ["lui $%d,%%hi(%s)" % (at, tab), "addiu $%d,$%d,%%lo(%s)" % (at, at, tab)]
                out = pre + ["andi $%d,$%d,%d" % (idx, src, mask)] + self.ops(4, 12) + [
                    "sltiu $28,$%d,%d" % (idx, bound), "beq $28,$0,%s" % default, "sll $%d,$%d,2" % (idx, idx),
                    "addu $%d,$%d,$%d" % (at, at, idx), "lw $28,0($%d)" % at]
            else:
                out += ["lui $%d,%%hi(%s)" % (at, tab), "%s $%d,$%d,$%d" % (r.choice(["addu", "daddu"]), at, at, idx),
                        "lw $28,%%lo(%s)($%d)" % (tab, at)]
            out += ["jr $28", "nop"] + (inline or [])
        for c in cases:
            out += [c + ":"] + self.ops(1, 2)
            if r.random() < 0.8:
                out += ["b %s" % join if r.random() < 0.5 else "j %s" % join, self.delay()]
        out += [default + ":"] + self.ops(0, 2) + [join + ":"]
        return out

    def call(self, kind, j, funcs):
        r = self.rng
        callee = funcs[j].name
        if kind == "jal":
            return ["jal %s" % callee, r.choice(["nop", self.op(), "move $4,$%d" % self.dreg()])]
        if kind == "link":
            s = r.choice(DATA + [0])
            return ["%s $%d,%s" % (r.choice(["bltzal", "bgezal", "bltzall", "bgezall"]), s, callee), self.delay()]
        if kind == "ptr":
            # a computed target; the delay slot may overwrite the register
            slot = r.choice(["nop", self.op(), "addiu $28,$28,4", "move $28,$0"])
            return ["lui $28,%%hi(%s)" % callee, "addiu $28,$28,%%lo(%s)" % callee, "jalr $28", slot]
        # through a table of pointers, at a fixed or a computed index
        others = [funcs[x].name for x in range(len(funcs)) if x > funcs[j].i - 1 and x != 0]
        if r.random() < 0.5:
            tab = self.table([callee], "P")
            return ["lui $28,%%hi(%s)" % tab, "lw $28,%%lo(%s)($28)" % tab, "jalr $28", self.delay()]
        tab = self.table([callee] + [r.choice(others) for _ in range(3)], "P")
        return ["andi $24,$%d,3" % self.dreg(), "sll $24,$24,2", "lui $1,%%hi(%s)" % tab, "addu $1,$1,$24",
                "lw $28,%%lo(%s)($1)" % tab, "jalr $28", self.delay()]

    def case(self):
        """(lines, functions, data labels, names that must be found)."""
        r = self.rng
        n = r.randrange(2, MAX_FUNCS + 1)
        funcs = [Fn(self.seed, i) for i in range(n)]
        for i in range(1, n):
            f = funcs[i]
            f.reacher = r.randrange(0, i)
            f.reach = r.choice(["jal", "jal", "ptr", "ptr", "tab", "tail", "fall", "link"])
            if f.reach == "fall":
                f.reacher = i - 1
                if funcs[i - 1].end != "ret":
                    f.reach = "jal"
            if f.reach == "tail":
                g = funcs[f.reacher]
                if g.end != "ret" or (i == f.reacher + 1 and r.random() < 0.5):
                    f.reach = "jal"
                else:
                    g.end, g.tail_to = "tail", i
            if f.reach == "fall":
                funcs[i - 1].end = "fall"
            if f.reach in ("jal", "ptr", "tab", "link"):
                funcs[f.reacher].calls.append((f.reach, i))
        for i in range(1, n):
            prev = funcs[i - 1]
            if prev.end == "ret" and r.random() < 0.15:
                funcs[i].ds_entry = True
        for f in funcs:
            if f.end == "ret" and r.random() < 0.1 and f.i + 1 < n:
                f.end, f.tail_to = "itail", r.randrange(f.i + 1, n)
        lines = []
        for f in funcs:
            framed = bool(f.calls) or r.random() < 0.3
            body = []
            if f.ds_entry:
                body.append(self.op())
            if framed:
                body += ["addiu $29,$29,-16", "sw $31,0($29)"]
            body += self.body(f, funcs, framed)
            if framed:
                body += ["lw $31,0($29)"]
            tail_slot = "addiu $29,$29,16" if framed else self.delay()
            ds_next = f.i + 1 < n and funcs[f.i + 1].ds_entry
            if ds_next and framed:
                body.append(tail_slot)
            if f.end == "ret":
                body += ["jr $31", tail_slot]
            elif f.end == "tail":
                body += ["j %s" % funcs[f.tail_to].name, tail_slot]
            elif f.end == "itail":
                tab = self.table([funcs[f.tail_to].name], "P")
                body += ["lui $28,%%hi(%s)" % tab, "lw $28,%%lo(%s)($28)" % tab, "jr $28", tail_slot]
            else:
                if framed:
                    body.append("addiu $29,$29,16")
            if ds_next:
                # the next function's first word is this return's delay slot
                body.pop()
            f.lines = body
        # literals between functions now and then: data in the middle of the code
        for f in funcs:
            lines += [".globl %s" % f.name, ".type %s, @function" % f.name]
            if f.ds_entry:
                lines += ["%s:" % f.name]
            else:
                lines += ["%s:" % f.name]
            lines += ["    " + l if not l.endswith(":") else l for l in f.lines]
            nxt = funcs[f.i + 1] if f.i + 1 < n else None
            if f.end != "fall" and (nxt is None or not nxt.ds_entry) and r.random() < 0.1:
                lab = self.label("W")
                words = ["0x%08x" % r.getrandbits(32) for _ in range(r.randrange(1, 4))]
                lines += [lab + ":"] + [".word " + w for w in words]
                self.data_labels.append((lab, len(words)))
                if nxt is not None:
                    nxt.after_data = True
        # what a pointer alone finds: a function that follows another's return or jump
        must = {funcs[0].name: "entry"}
        for f in funcs[1:]:
            if not f.ds_entry and not getattr(f, "after_data", False) and funcs[f.i - 1].end in ("ret", "tail"):
                must[f.name] = "pointer"
        return lines, funcs, must


def program(cases):
    """The program: _start calls every case's first function; code, then the tables."""
    out = [".set noreorder", ".set noat", ".set nomacro", ".set gp=64", '.section .text.entry, "ax"',
           ".globl _start", "_start:"]
    for g, lines, funcs, must in cases:
        out += ["    jal %s" % funcs[0].name, "    nop"]
    out += ["1:  j 1b", "    nop"]
    for g, lines, funcs, must in cases:
        out += lines
    out += ['.section .rodata']
    for g, lines, funcs, must in cases:
        out += g.rodata
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- what discovery decided

def is_transfer(w):
    op = w >> 26
    return op in (1, 2, 3, 4, 5, 6, 7, 0x14, 0x15, 0x16, 0x17) or (op == 0 and (w & 63) in (8, 9))


class Library:
    """Functions, the words their blocks cover and their jump tables, read from
    the generated C: a block runs from its PS2_BLOCK address to the last
    instruction named in its comments (a nop leaves none)."""

    def __init__(self, game, word):
        self.blocks = {}  # entry -> set of covered addresses
        self.starts = {}  # entry -> set of block starts (where a jump may land)
        self.switches = {}  # entry -> {jr site: set of case targets}
        head = re.compile(r"^void f_([0-9a-f]{8})\(Ps2Ctx\* c\) \{$")
        block = re.compile(r"PS2_BLOCK\(c, 0x([0-9a-f]{8})u")
        comment = re.compile(r"^    /\* ([0-9a-f]{8})  ")
        case = re.compile(r"case 0x([0-9a-f]{8})u: goto")
        default = re.compile(r"default: ps2_fault\(c, PS2_FAULT_JUMP, 0x([0-9a-f]{8})u")
        for path in sorted(glob.glob(os.path.join(game, "module.*.c"))):
            cur, cases, start, last = None, [], None, None

            def close():
                if start is not None:
                    # a transfer's delay slot runs with it, never on its own
                    end = max(start, last if last is not None else start)
                    self.blocks[cur].update(range(start, end + 4, 4))

            for line in open(path):
                m = head.match(line.rstrip())
                if m:
                    cur, start, last = int(m.group(1), 16), None, None
                    self.blocks[cur], self.switches[cur], self.starts[cur] = set(), {}, set()
                    continue
                if cur is None:
                    continue
                m = block.search(line)
                if m:
                    close()
                    start, last = int(m.group(1), 16), None
                    self.starts[cur].add(start)
                    continue
                m = comment.match(line)
                if m:
                    a = int(m.group(1), 16)
                    last = a if last is None else max(last, a)
                m = case.search(line)
                if m:
                    cases.append(int(m.group(1), 16))
                m = default.search(line)
                if m:
                    self.switches[cur][int(m.group(1), 16)] = set(cases)
                    cases = []
                if line.startswith("}"):
                    close()
                    cur, start = None, None


# ---------------------------------------------------------------- model

class Fault(Exception):
    def __init__(self, kind, pc, addr):
        super().__init__(kind)
        self.kind, self.pc, self.addr = kind, pc, addr


def interpret(st, entry, word, lib, called):
    """Runs the case from st (changed in place); returns the fault (kind, pc or None, addr).
    called gets (target, how) for every call and jump to another function."""
    mem = {}  # stack words

    def load(addr, size, signed):
        addr &= M32
        if BUFFER <= addr < BUFFER + 256:
            v = st.ld(addr - BUFFER, size)
        elif STACK - 4096 <= addr < STACK:
            v = mem.get(addr, 0)
        else:
            v = word(addr & ~3) >> (8 * (addr & 3)) & ((1 << (8 * size)) - 1)
        return sext(v, 8 * size) & M64 if signed else v

    def store(addr, size, v):
        addr &= M32
        if BUFFER <= addr < BUFFER + 256:
            st.st(addr - BUFFER, size, v)
        elif STACK - 4096 <= addr < STACK and size == 4:
            mem[addr] = v & M32
        else:
            raise GenError("store outside the buffer and the stack at %08x" % addr)

    R = st.r

    def W(n, v):
        st.set_low(n, v & M64)

    def s64(v):
        return sext(v, 64)

    def run_one(pc, w):
        """Executes a non-transfer word."""
        op, rs, rt, rd, sa, fn = w >> 26, (w >> 21) & 31, (w >> 16) & 31, (w >> 11) & 31, (w >> 6) & 31, w & 63
        imm = w & 0xFFFF
        si = sext(imm, 16)
        if op == 0:
            a, b = R(rs), R(rt)
            if fn == 0:
                W(rd, sx32((b & M32) << sa))
            elif fn == 2:
                W(rd, sx32((b & M32) >> sa))
            elif fn == 3:
                W(rd, sx32(sext(b, 32) >> sa))
            elif fn == 0x21:
                W(rd, sx32(a + b))
            elif fn == 0x23:
                W(rd, sx32(a - b))
            elif fn == 0x24:
                W(rd, a & b)
            elif fn == 0x25:
                W(rd, a | b)
            elif fn == 0x26:
                W(rd, a ^ b)
            elif fn == 0x27:
                W(rd, ~(a | b))
            elif fn == 0x2A:
                W(rd, int(s64(a) < s64(b)))
            elif fn == 0x2B:
                W(rd, int(a < b))
            elif fn == 0x2D:
                W(rd, a + b)
            else:
                raise GenError("no model of %08x at %08x" % (w, pc))
            return
        a = R(rs)
        if op == 9:
            W(rt, sx32(a + si))
        elif op == 0xA:
            W(rt, int(s64(a) < si))
        elif op == 0xB:
            W(rt, int(a < (si & M64)))
        elif op == 0xC:
            W(rt, a & imm)
        elif op == 0xD:
            W(rt, a | imm)
        elif op == 0xE:
            W(rt, a ^ imm)
        elif op == 0xF:
            W(rt, sx32(imm << 16))
        elif op in (0x20, 0x21, 0x23, 0x24, 0x25):
            size = {0x20: 1, 0x21: 2, 0x23: 4, 0x24: 1, 0x25: 2}[op]
            W(rt, load(a + si, size, op in (0x20, 0x21, 0x23)))
        elif op in (0x28, 0x29, 0x2B):
            store(a + si, {0x28: 1, 0x29: 2, 0x2B: 4}[op], R(rt))
        else:
            raise GenError("no model of %08x at %08x" % (w, pc))

    def cond(w):
        op, rs, rt = w >> 26, (w >> 21) & 31, (w >> 16) & 31
        a, b = s64(R(rs)), s64(R(rt))
        if op in (4, 0x14):
            return a == b
        if op in (5, 0x15):
            return a != b
        if op in (6, 0x16):
            return a <= 0
        if op in (7, 0x17):
            return a > 0
        if op == 1:
            return a < 0 if rt in (0, 2, 0x10, 0x12) else a >= 0
        raise GenError("no condition for %08x" % w)

    frames = [[entry, R(31) & M32]]  # compiled function running, return address it expects

    def enter(target, site, how="jump"):
        """ps2_call of target: the call fault unless a compiled function starts there."""
        called.append((target, how))
        if target not in lib.blocks:
            raise Fault(CALL_FAULT, site, target)

    def goto(target):
        """A jump to target: to a block of the running function, or out of it as a tail call
        (a word the function holds only as a delay slot is no block)."""
        if target not in lib.starts[frames[-1][0]]:
            enter(target, None)
            frames[-1][0] = target
        return target

    if entry not in lib.blocks:
        raise Fault(CALL_FAULT, 0, entry)
    pc = entry
    for _ in range(STEP_LIMIT):
        if pc not in lib.blocks[frames[-1][0]]:
            goto(pc)
        w = word(pc)
        op, rs, rt, rd = w >> 26, (w >> 21) & 31, (w >> 16) & 31, (w >> 11) & 31
        if not is_transfer(w):
            run_one(pc, w)
            pc += 4
            continue
        slot = word(pc + 4)
        F = (pc + 8) & M32
        if op in (2, 3):
            target = ((pc + 4) & 0xF0000000) | (w & 0x3FFFFFF) << 2
            if op == 3:
                W(31, F)
            run_one(pc + 4, slot)
            if op == 3:
                enter(target, pc, "direct")
                frames.append([target, F])
                pc = target
            else:
                pc = goto(target)
            continue
        if op == 0:
            target = R(rs) & M32
            if w & 63 == 9:
                W(rd, F)
                run_one(pc + 4, slot)
                if rd != 31:
                    raise GenError("jalr with a link register other than $31")
                enter(target, pc, "pointer")
                frames.append([target, F])
                pc = target
                continue
            run_one(pc + 4, slot)
            cur = frames[-1][0]
            if rs == 31:
                if target != frames[-1][1]:
                    raise GenError("return to %08x where %08x was expected" % (target, frames[-1][1]))
                frames.pop()
                if not frames:
                    return (0, 0, 0)
                pc = target
                continue
            cases = lib.switches[cur].get(pc)
            if cases is not None:
                if target not in cases:
                    raise Fault(JUMP_FAULT, pc, target)
                pc = target
                continue
            enter(target, pc)
            frames[-1][0] = target
            pc = target
            continue
        # conditional branches and the linking ones
        taken = cond(w)
        likely = op in (0x14, 0x15, 0x16, 0x17) or (op == 1 and rt in (2, 3, 0x12, 0x13))
        link = op == 1 and rt >= 0x10
        B = (pc + 4 + 4 * sext(w & 0xFFFF, 16)) & M32
        if link:
            W(31, F)
        if taken or not likely or model_fault == "likely-slot":
            run_one(pc + 4, slot)
        if link:
            if taken:
                enter(B, pc, "direct")
                frames.append([B, F])
                pc = B
            else:
                pc = F
            continue
        pc = goto(B if taken else F)
    raise GenError("no end after %d steps" % STEP_LIMIT)


# ---------------------------------------------------------------- driver

def make_state(rng):
    st = State()
    for n in range(1, 32):
        st.gpr[n] = rand_half(rng) << 64 | rand_half(rng)
    st.set_low(26, BUFFER)
    st.set_low(29, STACK)
    st.set_low(23, rng.randrange(0, 4))  # the recursion budget
    st.set_low(31, 0x00000004)  # the host's return address: never a guest address the code jumps to
    st.mem = bytearray(rng.getrandbits(8) for _ in range(256))
    return st


def build_and_run(a, work, made, parts):
    starts = lambda syms: [(m[2][0].name, st) for m, st in zip(made, a.states)]
    syms, word, game, results = recompile_and_run(a, work, program(made), parts, ["-O1"], starts)
    return syms, word, Library(game, word), results


def judge(g, funcs, must, st, syms, word, lib, got, fault):
    """The differences of one case (a list of texts), or None when the generator erred."""
    diffs = []
    data = set()
    for lab, count in g.data_labels:
        data.update(syms[lab] + 4 * k for k in range(count))
    for f in funcs:
        at = syms[f.name]
        if at in lib.blocks and lib.blocks[at] & data:
            diffs.append("data word %08x inside the blocks of %s" % (min(lib.blocks[at] & data), f.name))
    want = st.copy()
    called = [(syms[funcs[0].name], "direct")]
    try:
        wfault = interpret(want, syms[funcs[0].name], word, lib, called)
    except Fault as f:
        wfault = (f.kind, f.pc, f.addr)
    except GenError as e:
        return None, str(e)
    # every function the program calls directly, or through a pointer where the
    # rules find one, must be found
    by_address = {syms[f.name]: f.name for f in funcs}
    missed = set()
    for target, how in called:
        name = by_address.get(target)
        # (the rules seed no pointer into code that another function walked)
        inside = any(target in b for b in lib.blocks.values())
        if target not in lib.blocks and name and (how == "direct" or (how == "pointer" and name in must
                                                                       and not inside)):
            missed.add(name)
    diffs += ["function %s at %08x not found" % (n, syms[n]) for n in sorted(missed)]
    if wfault[1] is None:  # a tail call out of a block: the fault's pc is the runtime's choice
        wfault = (wfault[0], fault[1], wfault[2])
    if wfault != fault:
        diffs.append("fault expected %x pc %08x addr %08x, got %x pc %08x addr %08x" % (wfault + fault))
    for (name, w), (_, v) in zip(want.fields(), got.fields()):
        if w != v:
            diffs.append("%s expected %x got %x" % (name, w, v))
    return diffs, None


# Programs run the player's way (disc, the launcher's build, halvard): each
# with the end it must have. Exit status = main's $2; a fault ends with its line.
HALVARD_PROGRAMS = [
    # A branch into the delay slot of an unconditional branch whose next word
    # the walk never reached: running on from the delay slot must end in the
    # call fault there, not return from f with $2 = 5.
    ("delay_slot_run_on", """
f:      b 1f
        nop
2:      b 3f
ds:     addiu $2,$2,5
after:  addiu $2,$2,100
3:      jr $31
        nop
1:      beq $4,$0,2b
        nop
        bne $5,$0,ds
        nop
        jr $31
        nop
""", 108, r"runner: call fault at pc=[0-9a-f]{8} addr=(?P<after>[0-9a-f]{8})\n"),
]


def halvard_checks(a):
    """Runs HALVARD_PROGRAMS through halvard; returns the number that failed."""
    failed = 0
    for name, body, code, line in HALVARD_PROGRAMS:
        work = os.path.join(a.work, name)
        if os.path.isdir(work):
            shutil.rmtree(work)
        os.makedirs(work)
        src, obj, elf = (os.path.join(work, n) for n in ("prog.s", "prog.o", "prog.elf"))
        with open(src, "w") as f:
            f.write(".set noreorder\n.set noat\n.set nomacro\n.section .text.entry, \"ax\"\n.globl _start\n"
                    "_start: lui $29,0x0200\n addiu $4,$0,1\n addiu $5,$0,1\n jal f\n move $2,$0\n"
                    " move $4,$2\n addiu $3,$0,4\n syscall\n1: j 1b\n nop\n" + body)
        checked([a.mips_as, "-march=r5900", "-EL", "-o", obj, src], "as")
        checked([a.mips_ld, "-EL", "-T", a.ldscript, "--build-id=none", "-z", "max-page-size=0x1000", "-o", elf,
                 obj], "ld")
        syms, _ = elf_symbols_and_words(elf)
        disc, game = os.path.join(work, "disc.iso"), os.path.join(work, "game")
        checked([os.path.join(a.top, "cmake", "make_disc.sh"), disc, elf, "RANDOM_CFG", "cdrom0:\\SLPS_999.01;1"],
                "disc")
        env = dict(os.environ, TVK_JOBS="1")
        p = subprocess.run([os.path.join(a.top, "cmake", "build_game.sh"), a.trennel, a.quorrel, disc, game, a.top],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        if p.returncode:
            raise RuntimeError("game build failed: " + p.stdout.decode("latin-1")[-2000:])
        with open(os.path.join(work, "display.ini"), "w") as f:
            f.write("vsync = 0\n")
        env = dict(os.environ, SDL_VIDEO_DRIVER="dummy", SDL_AUDIO_DRIVER="dummy", PS2_RUNNER_HOLD="0",
                   PS2_RUNNER_PACE="0", PS2_RUNNER_PROFILE="off", PS2_RUNNER_RENDERER="none",
                   PS2_RUNNER_INPUT="0", PS2_RUNNER_DISPLAY=os.path.join(work, "display.ini"),
                   PS2_RUNNER_MC_DIR=os.path.join(work, "cards"), PS2_RUNNER_ISO=disc,
                   PS2_RUNNER_GAMELIB=os.path.join(game, "game.so"))
        try:
            p = subprocess.run([a.halvard, os.path.join(game, "image.bin"), "%08x" % syms["_start"]],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=60)
            status, err = p.returncode, p.stderr.decode("latin-1")
        except subprocess.TimeoutExpired:
            status, err = None, ""
        m = re.search(line, err)
        ok = status == code and m is not None and all(int(m.group(k), 16) == syms[k] for k in m.groupdict())
        if not ok:
            failed += 1
            print("MISMATCH %s: halvard exit %s, expected %d and a line like %r; its lines:\n%s" % (
                name, status, code, line, "\n".join(l for l in err.splitlines() if "fault" in l or "exit" in l)),
                flush=True)
        else:
            print("%s: %s" % (name, m.group(0).strip()), flush=True)
    return failed


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--trennel", required=True)
    p.add_argument("--runner", required=True)
    p.add_argument("--as", dest="mips_as", required=True)
    p.add_argument("--ld", dest="mips_ld", required=True)
    p.add_argument("--ldscript", required=True)
    p.add_argument("--cc", required=True)
    p.add_argument("--top", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--seeds", default="", help="seeds and ranges: 1-400,9001")
    p.add_argument("--batch", type=int, default=400, help="cases per guest program")
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--keep", action="store_true", help="print the assembly of a mismatching case")
    p.add_argument("--tick", action="store_true", help="a clock tick at every block start")
    p.add_argument("--halvard", help="run the fixed programs through halvard instead (needs --quorrel)")
    p.add_argument("--quorrel")
    p.add_argument("--model-fault", choices=["likely-slot"], help="model one rule wrongly (the harness's own test)")
    a = p.parse_args()
    global model_fault
    model_fault = a.model_fault
    if a.halvard:
        bad = halvard_checks(a)
        print("%d programs through halvard, %d failed" % (len(HALVARD_PROGRAMS), bad))
        return 1 if bad else 0
    seeds = parse_seeds(os.environ.get("TVK_RANDOM_CFG_SEEDS") or a.seeds)
    failed, skipped, faults = [], 0, 0
    for b in range(0, len(seeds), a.batch):
        chunk = seeds[b:b + a.batch]
        made, a.states = [], []
        for s in chunk:
            g = Gen(s)
            lines, funcs, must = g.case()
            made.append((g, lines, funcs, must))
            a.states.append(make_state(random.Random(s)))
        syms, word, lib, results = build_and_run(a, os.path.join(a.work, "batch"), made, a.jobs)
        for (g, lines, funcs, must), st, (got, fault), s in zip(made, a.states, results, chunk):
            d, gen_error = judge(g, funcs, must, st, syms, word, lib, got, fault)
            if d is None:
                skipped += 1
                print("seed %d not judged: %s" % (s, gen_error), flush=True)
                continue
            faults += fault[0] != 0
            if d:
                failed.append(s)
                print("MISMATCH seed %d: %s" % (s, "; ".join(d[:6])), flush=True)
                if a.keep:
                    print("\n".join(lines))
    print("%d cases (%d not judged, %d ended in a fault), %d mismatches%s" % (
        len(seeds), skipped, faults, len(failed), (": seeds " + ",".join(map(str, failed))) if failed else ""))
    return 1 if failed or skipped else 0


if __name__ == "__main__":
    sys.exit(main())
