#!/usr/bin/env python3
"""The EE timers against a model of their rules.

Seeded random accesses (MODE, COUNT, COMP and HOLD of the four timers at
clock values that move by small and large steps, all clock sources, ZRET,
the refused bits and widths) go to runtime/tests/ee_timer_replay, which
serves them with the runtime's timer functions; the model below answers the
same accesses and every answer must agree. A mismatch prints the seed and
the first differing access.

The model departs from the rules in one place, as the runtime does: a
catch-up that finds no whole tick on a running timer keeps its start, so
that the part of a tick in progress is not lost (starting again from the
present on every MODE read would hold a polled timer still).

  timer_model.py REPLAY [--seeds FIRST:COUNT]

TVK_KERNEL_MODEL_SEEDS=FIRST:COUNT replaces --seeds.
"""
import argparse
import os
import random
import subprocess
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from seed_range import seed_range  # noqa: E402

DIVIDER = [2, 32, 512]
GATE, ZRET, CUE, CMPE, OVFE, EQUF, OVFF = 1 << 2, 1 << 6, 1 << 7, 1 << 8, 1 << 9, 1 << 10, 1 << 11
RATIOS = [(49201152, 2625), (58982400, 3125), (49201152, 3125), (0, 2625), (49201152, 0)]


class Timer:
    def __init__(self):
        self.mode = self.comp = self.count = self.start = 0
        self.equal = self.overflow = 0


class Timers:
    def __init__(self):
        self.t = [Timer() for _ in range(4)]
        self.line_cycles = self.line_count = 0
        self.loads = self.stores = 0
        self.unsupported = [0] * 5

    def ticks(self, t, now):
        if not (t.mode & CUE) or t.start >= now:
            return 0
        src = t.mode & 3
        if src < 3:
            return (now - t.start) // DIVIDER[src]
        if not self.line_cycles or not self.line_count:
            return 0
        return (now - t.start) * self.line_count // self.line_cycles

    def value(self, t, n):
        if n == 0:
            return t.count % 65536
        d = (t.comp - t.count) % 65536
        if t.mode & ZRET and d < n:
            return (n - d - 1) % (t.comp + 1)
        return (t.count + n) % 65536

    def catch_up(self, t, now):
        n = self.ticks(t, now)
        if n == 0:
            if not (t.mode & CUE):
                t.start = max(t.start, now)
            return
        base = t.count
        d = (t.comp - base) % 65536
        zret = t.mode & ZRET
        if (d != 0 and n >= d) or (d == 0 and ((not zret and n > 65535) or (zret and n >= t.comp + 1))):
            t.equal = 1
        if (not zret and base + n > 65535) or (zret and t.comp < base and n >= 65536 - base):
            t.overflow = 1
        t.count = self.value(t, n)
        src = t.mode & 3
        t.start += n * DIVIDER[src] if src < 3 else n * self.line_cycles // self.line_count

    def decode(self, addr):
        if not 0x10000000 <= addr < 0x10002000:
            return None
        return (addr - 0x10000000) >> 11, addr & 0x7FF

    def load(self, now, addr, width):
        d = self.decode(addr)
        if d is None:
            return None
        t, reg = self.t[d[0]], d[1]
        if width == 4 and reg == 0x30:
            self.unsupported[3] += 1
            return None
        if width != 4 or reg not in (0, 0x10, 0x20):
            self.unsupported[0] += 1
            return None
        self.loads += 1
        if reg == 0:
            return self.value(t, self.ticks(t, now))
        if reg == 0x10:
            self.catch_up(t, now)
            if t.equal or t.overflow:
                self.unsupported[4] += 1
            return t.mode
        return t.comp

    def store(self, now, addr, width, v):
        d = self.decode(addr)
        if d is None:
            return 0
        t, reg = self.t[d[0]], d[1]
        v &= 0xFFFFFFFF
        if width == 4 and reg == 0x30:
            self.unsupported[3] += 1
            return 0
        if width != 4 or reg not in (0, 0x10, 0x20):
            self.unsupported[0] += 1
            return 0
        if reg == 0x10 and v & GATE:
            self.unsupported[1] += 1
            return 0
        if reg == 0x10 and v & (CMPE | OVFE):
            self.unsupported[2] += 1
            return 0
        self.stores += 1
        self.catch_up(t, now)
        if reg == 0x10:
            old = t.mode
            t.mode = v & 0x3FF
            if v & EQUF:
                t.equal = 0
            if v & OVFF:
                t.overflow = 0
            if (old ^ t.mode) & (CUE | 3):
                t.start = now
        elif reg == 0:
            t.count = v & 0xFFFF
            t.start = now
        else:
            t.comp = v & 0xFFFF
        return 1

    def final(self):
        parts = [str(self.loads), str(self.stores)] + [str(u) for u in self.unsupported]
        parts += ["%d:%d:%d:%d:%d:%d" % (t.mode, t.comp, t.count, t.start, t.equal, t.overflow) for t in self.t]
        return " ".join(parts)


def draw(seed):
    """(input lines, expected answers) for one seed."""
    rng = random.Random(seed)
    m = Timers()
    lines, want = [], []
    now = rng.choice([0, rng.randint(0, 1 << 20)])
    ratio = rng.choice(RATIOS[:3]) if rng.random() < 0.9 else rng.choice(RATIOS)
    lines.append("R %d %d" % ratio)
    m.line_cycles, m.line_count = ratio
    focus = rng.randrange(4)
    for _ in range(rng.randint(20, 200)):
        r = rng.random()
        now += rng.choice([0, rng.randint(0, 3), rng.randint(0, 600), rng.randint(0, 70000),
                           rng.randint(0, 1 << 26), rng.randint(0, 1 << 35)] if r < 0.97 else [0])
        timer = focus if rng.random() < 0.8 else rng.randrange(4)
        base = 0x10000000 + 0x800 * timer
        k = rng.random()
        if k < 0.04:
            ratio = rng.choice(RATIOS)
            lines.append("R %d %d" % ratio)
            m.line_cycles, m.line_count = ratio
            continue
        if k < 0.30:
            mode = rng.randrange(4) | rng.choice([0, ZRET]) | rng.choice([CUE, CUE, 0])
            if rng.random() < 0.3:
                mode |= rng.choice([EQUF, OVFF, EQUF | OVFF])
            if rng.random() < 0.08:
                mode |= rng.choice([GATE, CMPE, OVFE, 1 << 12, 0xFFFFF000])
            width = 4 if rng.random() < 0.95 else rng.choice([1, 2, 8])
            lines.append("S %d %x %d %x" % (now, base + 0x10, width, mode))
            want.append(str(m.store(now, base + 0x10, width, mode)))
        elif k < 0.45:
            reg = rng.choice([0, 0x20])
            v = rng.choice([0, 1, 99, 0xFFFF, 0x10000, rng.randint(0, 0xFFFF), rng.randint(0, 0xFFFFFFFF)])
            width = 4 if rng.random() < 0.95 else rng.choice([2, 8])
            lines.append("S %d %x %d %x" % (now, base + reg, width, v))
            want.append(str(m.store(now, base + reg, width, v)))
        elif k < 0.50:
            reg = rng.choice([0x30, 0x40, 0x14, 0x7F0])
            lines.append("S %d %x %d %x" % (now, base + reg, 4, 1))
            want.append(str(m.store(now, base + reg, 4, 1)))
        elif k < 0.93:
            reg = rng.choice([0, 0, 0x10, 0x10, 0x20, 0x30])
            width = 4 if rng.random() < 0.95 else rng.choice([1, 2, 8])
            lines.append("L %d %x %d" % (now, base + reg, width))
            v = m.load(now, base + reg, width)
            want.append("0" if v is None else "1 %d" % v)
        else:
            lines.append("C %d %d" % (now, timer))
            t = m.t[timer]
            want.append(str(m.value(t, m.ticks(t, now))))
    lines.append("F")
    want.append(m.final())
    return lines, want


def main():
    p = argparse.ArgumentParser()
    p.add_argument("replay")
    p.add_argument("--seeds", default="1:2000")
    a = p.parse_args()
    first, count = seed_range("TVK_KERNEL_MODEL_SEEDS", a.seeds, "timer_model")
    failures = 0
    draws = [draw(seed) for seed in range(first, first + count)]
    # One replay run for all seeds, a fresh timer block before each.
    text = "".join("N\n" + "\n".join(lines) + "\n" for lines, _ in draws)
    out = subprocess.run([a.replay], input=text, stdout=subprocess.PIPE, text=True, check=True).stdout.split("\n")
    at = 0
    for seed, (lines, want) in zip(range(first, first + count), draws):
        answers = out[at:at + len(want)]
        at += len(want)
        for i, w in enumerate(want):
            g = answers[i] if i < len(answers) else "(no answer)"
            if g != w:
                failures += 1
                ins = [l for l in lines if not l.startswith("R")]
                print("MISMATCH seed %d, access %d (%s): model %s, runtime %s" % (
                    seed, i, ins[i] if i < len(ins) else "?", w, g))
                break
    print("timer model: %d of %d seeds agree (%d:%d)" % (count - failures, count, first, count))
    print("%d passed, %d failed" % (count - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
