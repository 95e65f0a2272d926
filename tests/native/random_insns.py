#!/usr/bin/env python3
"""Random R5900 instruction sequences, recompiled against a model.

Each seed gives one case: a leaf function of random instructions (MMI, the
second multiply pipeline, multiplies with a destination, 64-bit shifts,
LQ/SQ, SA, the unaligned loads and stores, the trapping forms, the COP1
forms with the accumulator, compares and BC1 branches, VU0 macro operations)
and a random register file. All cases of a run go into one guest program,
assembled by GNU as, recompiled by trennel and compiled like the launcher
does; state_runner calls every function from its register file and writes
the register file it leaves. A model of each instruction written here from
the instruction set's rules gives the expected one. On a difference the
seed is printed, and the case is cut into prefixes to name the first
instruction whose result differs.

  random_insns.py TOOLS... --seeds 1-400,9001
  TVK_RANDOM_INSNS_SEEDS=1-20000 ctest -R random_insns   other seeds

Uses only the standard library.
"""
import argparse
import concurrent.futures
import glob
import os
import random
import shutil
import struct
import subprocess
import sys
from fractions import Fraction

M32 = (1 << 32) - 1
M64 = (1 << 64) - 1
M128 = (1 << 128) - 1
BUFFER = 0x00800000

FC, FI, FD, FO, FU = 1 << 23, 1 << 17, 1 << 16, 1 << 15, 1 << 14
SI, SD, SO, SU = 1 << 6, 1 << 5, 1 << 4, 1 << 3
OVERFLOW_FAULT = 3
TRAP_FAULT = 4
UNSUPPORTED_FAULT = 7
CALL_FAULT = 8


def sext(v, bits):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def sx32(v):
    return sext(v, 32) & M64


# Registers holding BUFFER through three views of RAM (direct, uncached
# accelerated, kseg1); never written.
BASES = {26: BUFFER, 27: 0x30000000 | BUFFER, 25: sx32(0xA0000000 | BUFFER)}
DESTS = [r for r in range(32) if r not in BASES and r not in (29, 31)]


def pick_base(rng):
    return 26 if rng.random() < 0.6 else rng.choice(sorted(BASES))


class Unknown(Exception):
    pass


class GuestFault(Exception):
    """A fault the instruction raises at its own address; addr None: any address."""

    def __init__(self, kind, addr):
        super().__init__(kind)
        self.kind, self.addr = kind, addr


# ---------------------------------------------------------------- floats

def fsign(x):
    return x >> 31


def fexp(x):
    return (x >> 23) & 0xFF


def fzero(x):
    return fexp(x) == 0


def fvalue(x):
    v = Fraction((x & 0x7FFFFF) | 0x800000) * Fraction(2) ** (fexp(x) - 150)
    return -v if fsign(x) else v


def fpack(v):
    """Bits of an exact nonzero value truncated to 24 bits, and 'O', 'U' or None."""
    sign = 1 if v < 0 else 0
    v = abs(v)
    k = v.numerator.bit_length() - v.denominator.bit_length()
    while Fraction(2) ** k > v:
        k -= 1
    while Fraction(2) ** (k + 1) <= v:
        k += 1
    e = k + 127
    if e > 255:
        return sign << 31 | 0x7FFFFFFF, "O"
    if e < 1:
        return sign << 31, "U"
    mant = int(v * Fraction(2) ** (23 - k))
    return sign << 31 | e << 23 | (mant & 0x7FFFFF), None


def f_add(a, b):
    if fzero(a):
        return (b, None) if not fzero(b) else ((fsign(a) & fsign(b)) << 31, None)
    if fzero(b):
        return a, None
    v = fvalue(a) + fvalue(b)
    return (0, None) if v == 0 else fpack(v)


def f_sub(a, b):
    if fzero(a):
        return (b ^ 0x80000000, None) if not fzero(b) else ((fsign(a) & (1 - fsign(b))) << 31, None)
    if fzero(b):
        return a, None
    v = fvalue(a) - fvalue(b)
    return (0, None) if v == 0 else fpack(v)


def f_mul(a, b):
    if fzero(a) or fzero(b):
        return (fsign(a) ^ fsign(b)) << 31, None
    return fpack(fvalue(a) * fvalue(b))


def f_divide(a, b):
    """The divide rule: bits and 'I', 'D', 'O', 'U' or None."""
    sign = (fsign(a) ^ fsign(b)) << 31
    if fzero(a) and fzero(b):
        return sign | 0x7FFFFFFF, "I"
    if fzero(b):
        return sign | 0x7FFFFFFF, "D"
    if fzero(a):
        return sign, None
    ma, mb = (a & 0x7FFFFF) | 0x800000, (b & 0x7FFFFF) | 0x800000
    e = fexp(a) - fexp(b)
    if ma < mb:
        q, ex, lo, hi = (ma << 24) // mb, e + 126, -125, 129
    else:
        q, ex, lo, hi = (ma << 23) // mb, e + 127, -126, 128
    if e > hi:
        return sign | 0x7FFFFFFF, "O"
    if e < lo:
        return sign, "U"
    return sign | ex << 23 | (q & 0x7FFFFF), None


def isqrt(n):
    x = 1 << ((n.bit_length() + 1) // 2)
    while True:
        y = (x + n // x) // 2
        if y >= x:
            return x
        x = y


def f_sqrt(a):
    """Root bits and whether the operand was negative (invalid)."""
    if fzero(a):
        return 0, False
    m, t = (a & 0x7FFFFF) | 0x800000, fexp(a) - 150
    if t & 1:
        m, t = m << 1, t - 1
    r = isqrt(m << 48)
    bits, _ = fpack(Fraction(r) * Fraction(2) ** (t // 2 - 24))
    return bits, bool(fsign(a))


def f_key(x):
    if fzero(x):
        return 0
    return -(x & 0x7FFFFFFF) if fsign(x) else x & 0x7FFFFFFF


def cvt_s_w(x):
    v = sext(x, 32)
    return 0 if v == 0 else fpack(Fraction(v))[0]


def cvt_w_s(x):
    e = fexp(x)
    if e <= 126:
        return 0
    if e >= 158:
        return 0x80000000 if fsign(x) else 0x7FFFFFFF
    return int(fvalue(x)) & M32


def model_check():
    """The model against the documented results of the float rules."""
    one = 0x3F800000
    cases = [
        (f_add(0x7F7FFFFF, 0x7F7FFFFF), (0x7FFFFFFF, None)),
        (f_add(0x7FFFFFFF, 0x7FFFFFFF), (0x7FFFFFFF, "O")),
        (f_add(0x00400000, one), (one, None)),
        (f_add(0x80000000, 0), (0, None)),
        (f_sub(0x80000000, 0), (0x80000000, None)),
        (f_add(one, 0x30800000), (one, None)),
        (f_sub(one, 0x30800000), (0x3F7FFFFF, None)),
        (f_mul(0x00800000, 0x00800000), (0, "U")),
        (f_divide(one, 0), (0x7FFFFFFF, "D")),
        (f_divide(0xBF800000, 0), (0xFFFFFFFF, "D")),
        (f_divide(0, 0), (0x7FFFFFFF, "I")),
        (f_divide(0x40400000, 0x40000000), (0x3FC00000, None)),
        (f_sqrt(0xC0800000), (0x40000000, True)),
        (f_sqrt(0x40000000), (0x3FB504F3, False)),
        (cvt_w_s(0x4F000000), 0x7FFFFFFF),
        (cvt_w_s(0xC0200000), (-2) & M32),
        (cvt_s_w(0x01000001), 0x4B800000),
        (f_key(0) == f_key(0x80000000) == f_key(0x00400000), True),
        (f_add(0x3F800001, 0x33800000), (0x3F800001, None)),
        (f_mul(0x71800000, 0x71800000), (0x7FFFFFFF, "O")),
        (f_divide(one, f_sqrt(0x40800000)[0]), (0x3F000000, None)),
    ]
    for i, (got, want) in enumerate(cases):
        if got != want:
            raise AssertionError("model case %d: %r, not %r" % (i, got, want))


# ---------------------------------------------------------------- state

class State:
    def __init__(self):
        self.gpr = [0] * 32
        self.lo = [0, 0]
        self.hi = [0, 0]
        self.sa = 0
        self.fpr = [0] * 32
        self.fcr31 = 0
        self.acc = 0
        self.mem = bytearray(256)
        self.vf = [[0] * 4 for _ in range(32)]
        self.vacc = [0] * 4
        self.q = 0
        self.unknown = set()  # fields whose value is the implementation's choice

    def copy(self):
        s = State()
        s.gpr, s.lo, s.hi, s.fpr = list(self.gpr), list(self.lo), list(self.hi), list(self.fpr)
        s.sa, s.fcr31, s.acc, s.mem, s.unknown = self.sa, self.fcr31, self.acc, bytearray(self.mem), set(self.unknown)
        s.vf, s.vacc, s.q = [list(v) for v in self.vf], list(self.vacc), self.q
        return s

    # register access in the recompiler's terms: the low half, r0 reads 0
    def r(self, n):
        return self.gpr[n] & M64

    def quad(self, n):
        return self.r(n) | (self.gpr[n] >> 64) << 64

    def r32(self, n):
        return self.gpr[n] & M32

    def set_low(self, n, v):
        if n:
            self.gpr[n] = (self.gpr[n] & ~M64 & M128) | (v & M64)

    def set_q(self, n, v):
        if n:
            self.gpr[n] = v & M128

    def fields(self):
        """(name, value) in state_runner's order."""
        out = []
        for n in range(32):
            out += [("r%d.lo" % n, self.gpr[n] & M64), ("r%d.hi" % n, self.gpr[n] >> 64)]
        out += [("lo", self.lo[0]), ("lo1", self.lo[1]), ("hi", self.hi[0]), ("hi1", self.hi[1]), ("sa", self.sa)]
        out += [("f%d" % n, self.fpr[n]) for n in range(32)]
        out += [("fcr31", self.fcr31), ("acc", self.acc)]
        out += [("mem+%02x" % (8 * i), struct.unpack_from("<Q", self.mem, 8 * i)[0]) for i in range(32)]
        out += [("vf%d.%s" % (n, "xyzw"[i]), self.vf[n][i]) for n in range(32) for i in range(4)]
        out += [("vacc.%s" % "xyzw"[i], self.vacc[i]) for i in range(4)] + [("q", self.q)]
        return out

    def load_fields(self, values):
        it = iter(values)
        for n in range(32):
            lo = next(it)
            self.gpr[n] = next(it) << 64 | lo
        self.lo = [next(it), next(it)]
        self.hi = [next(it), next(it)]
        self.sa = next(it)
        self.fpr = [next(it) for _ in range(32)]
        self.fcr31, self.acc = next(it), next(it)
        for i in range(32):
            struct.pack_into("<Q", self.mem, 8 * i, next(it))
        self.vf = [[next(it) for _ in range(4)] for _ in range(32)]
        self.vacc = [next(it) for _ in range(4)]
        self.q = next(it)

    def ld(self, off, n):
        return int.from_bytes(self.mem[off:off + n], "little")

    def st(self, off, n, v):
        self.mem[off:off + n] = (v & ((1 << (8 * n)) - 1)).to_bytes(n, "little")

    def fflags(self, clear, flags):
        self.fcr31 &= ~clear & M32
        for f in flags:
            self.fcr31 |= {"O": FO | SO, "U": FU | SU, "I": FI | SI, "D": FD | SD}[f]


# ---------------------------------------------------------------- instructions

def lanes(x, bits, count):
    m = (1 << bits) - 1
    return [(x >> (bits * i)) & m for i in range(count)]


def join(ls, bits):
    v = 0
    for i, x in enumerate(ls):
        v |= (x & ((1 << bits) - 1)) << (bits * i)
    return v


# A deliberately wrong model of one instruction (--model-fault), to show that
# the harness reports a difference with its seed and instruction.
MODEL_FAULTS = {"paddub": "wrapping byte sums", "qfsrv": "SA read as a bit count"}
model_fault = None


def mmi_result(op, s, t, sa):
    if op == model_fault == "paddub":
        return join([a + b for a, b in zip(lanes(s, 8, 16), lanes(t, 8, 16))], 8)
    if op == model_fault == "qfsrv":
        return ((s << 128 | t) >> sa) & M128
    if op == "pand":
        return s & t
    if op == "por":
        return s | t
    if op == "pxor":
        return s ^ t
    if op == "pnor":
        return ~(s | t) & M128
    if op == "pcpyld":
        return (s & M64) << 64 | (t & M64)
    if op == "pcpyud":
        return (t >> 64) << 64 | (s >> 64)
    if op == "psubb":
        return join([a - b for a, b in zip(lanes(s, 8, 16), lanes(t, 8, 16))], 8)
    if op == "paddub":
        return join([min(a + b, 255) for a, b in zip(lanes(s, 8, 16), lanes(t, 8, 16))], 8)
    if op == "psubw":
        return join([a - b for a, b in zip(lanes(s, 32, 4), lanes(t, 32, 4))], 32)
    if op == "pcpyh":
        h0, h1 = t & 0xFFFF, (t >> 64) & 0xFFFF
        return join([h0] * 4 + [h1] * 4, 16)
    if op == "qfsrv":
        return ((s << 128 | t) >> (8 * sa)) & M128
    raise ValueError(op)


class Insn:
    """One instruction: its assembly text and its effect on a State."""

    def __init__(self, text, run, fault=False):
        self.text, self.run, self.fault = text, run, fault


def reg(n):
    return "$%d" % n


def freg(n):
    return "$f%d" % n


# A case may draw its registers from a few only, so that results feed one
# another closely (chains of float operations held in host registers).
narrow = None  # (GPRs, FPU and VU0 registers) or None for all


def pick_dest(rng):
    if narrow and rng.random() > 0.04:
        return rng.choice(narrow[0])
    return 0 if rng.random() < 0.04 else rng.choice(DESTS)


def pick_src(rng):
    if narrow and rng.random() > 0.06:
        return rng.choice(narrow[0])
    return 0 if rng.random() < 0.06 else rng.randrange(32)


def freg_pick(rng):
    return rng.choice(narrow[1]) if narrow else rng.randrange(32)


def gen_mmi(rng):
    op = rng.choice(["pand", "por", "pxor", "pnor", "pcpyld", "pcpyud", "psubb", "paddub", "psubw", "pcpyh",
                     "qfsrv", "qfsrv", "paddub"])
    d, s, t = pick_dest(rng), pick_src(rng), pick_src(rng)
    if rng.random() < 0.2:  # the result formed before the destination is written
        s, t = (d, t) if rng.random() < 0.5 else (s, d)
    text = "%s %s,%s" % (op, reg(d), reg(t)) if op == "pcpyh" else "%s %s,%s,%s" % (op, reg(d), reg(s), reg(t))
    return Insn(text, lambda st: st.set_q(d, mmi_result(op, st.quad(s), st.quad(t), st.sa)))


def gen_alu(rng):
    d, s, t = pick_dest(rng), pick_src(rng), pick_src(rng)
    ops = {
        "addu": lambda a, b: sx32(a + b), "subu": lambda a, b: sx32(a - b),
        "daddu": lambda a, b: (a + b) & M64, "dsubu": lambda a, b: (a - b) & M64,
        "and": lambda a, b: a & b, "or": lambda a, b: a | b, "xor": lambda a, b: a ^ b,
        "nor": lambda a, b: ~(a | b) & M64,
        "slt": lambda a, b: int(sext(a, 64) < sext(b, 64)), "sltu": lambda a, b: int(a < b),
    }
    op = rng.choice(sorted(ops) + ["movz", "movn"])
    if op in ("movz", "movn"):
        def run(st):
            if (st.r(t) == 0) == (op == "movz"):
                st.set_low(d, st.r(s))
        return Insn("%s %s,%s,%s" % (op, reg(d), reg(s), reg(t)), run)
    f = ops[op]
    return Insn("%s %s,%s,%s" % (op, reg(d), reg(s), reg(t)), lambda st: st.set_low(d, f(st.r(s), st.r(t))))


def gen_imm(rng):
    d, s = pick_dest(rng), pick_src(rng)
    imm = rng.choice([0, 1, 0x7FFF, 0x8000, 0xFFFF, rng.randrange(0x10000)])
    i16 = sext(imm, 16) & M64
    ops = {
        "addiu": lambda a: sx32(a + i16), "daddiu": lambda a: (a + i16) & M64,
        "slti": lambda a: int(sext(a, 64) < sext(i16, 64)), "sltiu": lambda a: int(a < i16),
        "andi": lambda a: a & imm, "ori": lambda a: a | imm, "xori": lambda a: a ^ imm,
    }
    op = rng.choice(sorted(ops) + ["lui"])
    if op == "lui":
        return Insn("lui %s,0x%x" % (reg(d), imm), lambda st: st.set_low(d, sx32(imm << 16)))
    # gas takes the signed immediates as signed numbers
    shown = sext(imm, 16) if op in ("addiu", "daddiu", "slti", "sltiu") else imm
    f = ops[op]
    return Insn("%s %s,%s,%d" % (op, reg(d), reg(s), shown), lambda st: st.set_low(d, f(st.r(s))))


def gen_shift(rng):
    d, s, t = pick_dest(rng), pick_src(rng), pick_src(rng)
    sa = rng.choice([0, 1, 15, 16, 31, rng.randrange(32)])

    def sh(kind, width, a, n):
        n &= width - 1
        if width == 32:
            x = a & M32
            r = x << n if kind == "l" else x >> n if kind == "r" else (sext(x, 32) >> n)
            return sx32(r)
        r = a << n if kind == "l" else a >> n if kind == "r" else (sext(a, 64) >> n)
        return r & M64

    fixed = {"sll": ("l", 32, 0), "srl": ("r", 32, 0), "sra": ("a", 32, 0), "dsll": ("l", 64, 0),
             "dsrl": ("r", 64, 0), "dsra": ("a", 64, 0), "dsll32": ("l", 64, 32), "dsrl32": ("r", 64, 32),
             "dsra32": ("a", 64, 32)}
    var = {"sllv": ("l", 32), "srlv": ("r", 32), "srav": ("a", 32), "dsllv": ("l", 64), "dsrlv": ("r", 64),
           "dsrav": ("a", 64)}
    op = rng.choice(sorted(fixed) + sorted(var))
    if op in fixed:
        k, w, add = fixed[op]
        if op == "sll" and d == 0 and t == 0 and sa == 0:
            sa = 1
        return Insn("%s %s,%s,%d" % (op, reg(d), reg(t), sa), lambda st: st.set_low(d, sh(k, w, st.r(t), sa + add)))
    k, w = var[op]
    return Insn("%s %s,%s,%s" % (op, reg(d), reg(t), reg(s)), lambda st: st.set_low(d, sh(k, w, st.r(t), st.r(s))))


def gen_muldiv(rng):
    d, s, t = pick_dest(rng), pick_src(rng), pick_src(rng)
    base = rng.choice(["mult", "multu", "madd", "maddu", "div", "divu"])
    p = rng.randrange(2)
    op = base + ("1" if p else "")
    if base.startswith("div") and rng.random() < 0.9:
        t = rng.randrange(1, 32)  # what a zero divisor leaves is the implementation's choice: keep it rare

    def run(st):
        a, b = st.r(s) & M32, st.r(t) & M32
        if base in ("div", "divu"):
            if base == "div":
                a, b = sext(a, 32), sext(b, 32)
            if b == 0 or (base == "div" and a == -(1 << 31) and b == -1):
                st.unknown |= {"lo" + ("1" if p else ""), "hi" + ("1" if p else "")}
                return
            q = abs(a) // abs(b) * (1 if (a < 0) == (b < 0) else -1)
            st.lo[p], st.hi[p] = sx32(q), sx32(a - q * b)
            st.unknown -= {"lo" + ("1" if p else ""), "hi" + ("1" if p else "")}
            return
        prod = sext(a, 32) * sext(b, 32) if base in ("mult", "madd") else a * b
        if base.startswith("madd"):
            if {"lo" + ("1" if p else ""), "hi" + ("1" if p else "")} & st.unknown:
                raise Unknown()
            prod += (st.hi[p] & M32) << 32 | (st.lo[p] & M32)
        prod &= M64
        st.lo[p], st.hi[p] = sx32(prod), sx32(prod >> 32)
        st.unknown -= {"lo" + ("1" if p else ""), "hi" + ("1" if p else "")}
        st.set_low(d, st.lo[p])

    text = "%s $0,%s,%s" % (op, reg(s), reg(t)) if base.startswith("div") else "%s %s,%s,%s" % (op, reg(d), reg(s), reg(t))
    return Insn(text, run)


def gen_hilo(rng):
    d, s = pick_dest(rng), pick_src(rng)
    p = rng.randrange(2)
    suffix = "1" if p else ""
    op = rng.choice(["mfhi", "mflo", "mthi", "mtlo", "mfsa", "mtsa", "mtsab", "mtsah"])
    if op in ("mfhi", "mflo"):
        name = op[2:] + suffix

        def run(st):
            if name in st.unknown:
                raise Unknown()
            st.set_low(d, (st.hi if op == "mfhi" else st.lo)[p])
        return Insn("%s%s %s" % (op, suffix, reg(d)), run)
    if op in ("mthi", "mtlo"):
        def run(st):
            (st.hi if op == "mthi" else st.lo)[p] = st.r(s)
            st.unknown.discard(op[2:] + suffix)
        return Insn("%s%s %s" % (op, suffix, reg(s)), run)
    if op == "mfsa":
        return Insn("mfsa %s" % reg(d), lambda st: st.set_low(d, st.sa))
    if op == "mtsa":
        return Insn("mtsa %s" % reg(s), lambda st: setattr(st, "sa", st.r(s) & 15))
    imm = rng.randrange(0x10000) if rng.random() < 0.3 else rng.randrange(16)
    if op == "mtsab":
        return Insn("mtsab %s,%d" % (reg(s), imm), lambda st: setattr(st, "sa", (st.r(s) ^ imm) & 15))
    return Insn("mtsah %s,%d" % (reg(s), imm), lambda st: setattr(st, "sa", ((st.r(s) ^ imm) & 7) << 1))


def gen_mem(rng):
    op = rng.choice(["lb", "lbu", "lh", "lhu", "lw", "lwu", "ld", "lq", "sb", "sh", "sw", "sd", "sq", "lq", "sq",
                     "lwc1", "swc1"])
    size = {"b": 1, "h": 2, "w": 4, "d": 8, "q": 16}[op[1]] if not op.endswith("c1") else 4
    off = rng.randrange(256 // size) * size
    t = pick_dest(rng) if op[0] == "l" else pick_src(rng)
    if op == "lwc1":
        t = freg_pick(rng)
        return Insn("lwc1 %s,%d(%s)" % (freg(t), off, reg(pick_base(rng))), lambda st: st.fpr.__setitem__(t, st.ld(off, 4)))
    if op == "swc1":
        t = freg_pick(rng)
        return Insn("swc1 %s,%d(%s)" % (freg(t), off, reg(pick_base(rng))), lambda st: st.st(off, 4, st.fpr[t]))
    text = "%s %s,%d(%s)" % (op, reg(t), off, reg(pick_base(rng)))
    if op == "lq":
        return Insn(text, lambda st: st.set_q(t, st.ld(off, 16)))
    if op == "sq":
        return Insn(text, lambda st: st.st(off, 16, st.quad(t)))
    if op[0] == "s":
        return Insn(text, lambda st: st.st(off, size, st.r(t)))
    signed = not op.endswith("u") and op != "ld"
    return Insn(text, lambda st: st.set_low(t, (sext(st.ld(off, size), 8 * size) & M64) if signed else st.ld(off, size)))


def gen_part(rng):
    """The unaligned loads and stores, little-endian."""
    op = rng.choice(["lwl", "lwr", "ldl", "ldr", "swl", "swr", "sdl", "sdr"])
    size = 8 if op[1] == "d" else 4
    off = rng.randrange(256 - size + 1)
    t = pick_dest(rng) if op[0] == "l" else pick_src(rng)
    b, at = off % size, off - off % size
    m = (1 << (8 * size)) - 1
    left = op[2] == "l"
    shift = 8 * (size - 1 - b) if left else 8 * b

    def merge(old, word):
        if left:
            return (word << shift | (old & ((1 << shift) - 1))) & m
        return (old & ~(m >> shift) & m) | (word >> shift)

    def run(st):
        if op[0] == "s":
            old = st.ld(at, size)
            v = st.r(t) & m
            new = (old & ~(m >> shift) & m) | (v >> shift) if left else (old & ((1 << shift) - 1)) | ((v << shift) & m)
            st.st(at, size, new)
            return
        word = st.ld(at, size)
        if size == 8:
            st.set_low(t, merge(st.r(t), word))
        elif left or b == 0:  # bit 31 loaded: sign-extended
            st.set_low(t, sx32(merge(st.r32(t), word)))
        else:  # a part without bit 31 keeps bits 32-63 (MIPS III)
            st.set_low(t, (st.r(t) & ~M32) | merge(st.r32(t), word))
    return Insn("%s %s,%d(%s)" % (op, reg(t), off, reg(pick_base(rng))), run)


def set_f(st, n, result, clear=FO | FU):
    bits, flag = result
    st.fpr[n] = bits
    st.fflags(clear, [flag] if flag else [])


def gen_fpu(rng):
    d, s, t = freg_pick(rng), freg_pick(rng), freg_pick(rng)
    op = rng.choice(["add", "sub", "mul", "div", "sqrt", "rsqrt", "abs", "neg", "mov", "adda", "suba", "mula",
                     "madd", "msub", "madda", "msuba", "cvt.w", "cvt.s", "max", "min", "madd", "msub", "madda",
                     "msuba", "mfc1", "mtc1", "cfc1", "ctc1", "add", "sub", "mul"])
    three = "%s.s %s,%s,%s" % (op, freg(d), freg(s), freg(t))
    two = "%s.s %s,%s" % (op, freg(s), freg(t))
    if op in ("add", "sub", "mul"):
        f = {"add": f_add, "sub": f_sub, "mul": f_mul}[op]
        return Insn(three, lambda st: set_f(st, d, f(st.fpr[s], st.fpr[t])))
    if op == "div":
        def run(st):
            bits, flag = f_divide(st.fpr[s], st.fpr[t])
            st.fpr[d] = bits
            st.fflags(FI | FD, [flag] if flag in ("I", "D") else [])
        return Insn(three, run)
    if op == "sqrt":
        # the console reads the operand from the ft field; gas would put it in fs
        def run(st):
            bits, invalid = f_sqrt(st.fpr[t])
            st.fpr[d] = bits
            st.fflags(FI | FD, ["I"] if invalid else [])
        return Insn(".word 0x%08x # sqrt.s %s,%s" % (0x46000004 | t << 16 | d << 6, freg(d), freg(t)), run)
    if op == "rsqrt":
        def run(st):
            root, invalid = f_sqrt(st.fpr[t])
            a = st.fpr[s]
            flags = ["I"] if invalid else []
            if fzero(root):
                bits = (a & 0x80000000) | 0x7FFFFFFF
                flags.append("I" if fzero(a) else "D")
            else:
                bits, _ = f_divide(a, root)
            st.fpr[d] = bits
            st.fflags(FI | FD, flags)
        return Insn(three, run)
    if op in ("abs", "neg", "mov"):
        def run(st):
            v = st.fpr[s]
            st.fpr[d] = v & 0x7FFFFFFF if op == "abs" else v ^ 0x80000000 if op == "neg" else v
            if op != "mov":
                st.fflags(FO | FU, [])
        return Insn("%s.s %s,%s" % (op, freg(d), freg(s)), run)
    if op in ("adda", "suba", "mula"):
        f = {"adda": f_add, "suba": f_sub, "mula": f_mul}[op]

        def run(st):
            st.acc, flag = f(st.fpr[s], st.fpr[t])
            st.fflags(FO | FU, [flag] if flag else [])
        return Insn(two, run)
    if op in ("madd", "msub", "madda", "msuba"):
        def run(st):
            a, b, acc = st.fpr[s], st.fpr[t], st.acc
            flags = []
            if fzero(a) or fzero(b):
                r = acc if not fzero(acc) else ((fsign(a) ^ fsign(b)) & fsign(acc)) << 31
            else:
                p, fp = f_mul(a, b)
                r, fr = (f_add if op.startswith("madd") else f_sub)(acc, p)
                flags = [f for f in (fp, fr) if f]
            if op.endswith("a"):
                st.acc = r
            else:
                st.fpr[d] = r
            st.fflags(FO | FU, flags)
        return Insn(two if op.endswith("a") else three, run)
    if op == "cvt.w":
        return Insn("trunc.w.s %s,%s" % (freg(d), freg(s)), lambda st: st.fpr.__setitem__(d, cvt_w_s(st.fpr[s])))
    if op == "cvt.s":
        return Insn("cvt.s.w %s,%s" % (freg(d), freg(s)), lambda st: st.fpr.__setitem__(d, cvt_s_w(st.fpr[s])))
    if op in ("max", "min"):
        def run(st):
            a, b = st.fpr[s], st.fpr[t]
            keep = f_key(b) <= f_key(a) if op == "max" else f_key(b) >= f_key(a)
            st.fpr[d] = a if keep else b
            st.fflags(FO | FU, [])
        return Insn(three, run)
    g = pick_dest(rng)
    if op == "mfc1":
        return Insn("mfc1 %s,%s" % (reg(g), freg(s)), lambda st: st.set_low(g, sx32(st.fpr[s])))
    if op == "mtc1":
        src = pick_src(rng)
        return Insn("mtc1 %s,%s" % (reg(src), freg(s)), lambda st: st.fpr.__setitem__(s, st.r(src) & M32))
    if op == "cfc1":
        n = rng.choice([0, 31, 31, rng.randrange(32)])
        return Insn("cfc1 %s,$%d" % (reg(g), n),
                    lambda st: st.set_low(g, sx32(0x2E00 if n == 0 else st.fcr31 if n == 31 else 0)))
    src = pick_src(rng)
    return Insn("ctc1 %s,$31" % reg(src), lambda st: setattr(st, "fcr31", st.r(src) & 0x83C078))


def gen_compare(rng):
    s, t = freg_pick(rng), freg_pick(rng)
    op = rng.choice(["f", "eq", "lt", "le", "eq", "lt", "le"])

    def run(st):
        a, b = f_key(st.fpr[s]), f_key(st.fpr[t])
        c = {"f": False, "eq": a == b, "lt": a < b, "le": a <= b}[op]
        st.fcr31 = (st.fcr31 | FC) if c else (st.fcr31 & ~FC)
    return Insn("c.%s.s %s,%s" % (op, freg(s), freg(t)), run)


VF0 = [0, 0, 0, 0x3F800000]


def vread(st, n):
    return list(VF0) if n == 0 else list(st.vf[n])


def vwrite(st, n, lanes_, mask):
    if n:
        for i in range(4):
            if mask >> (3 - i) & 1:
                st.vf[n][i] = lanes_[i]


def vacc_write(st, lanes_, mask):
    for i in range(4):
        if mask >> (3 - i) & 1:
            st.vacc[i] = lanes_[i]


def dest_text(mask):
    return "".join(c for i, c in enumerate("xyzw") if mask >> (3 - i) & 1)


def vreg(n):
    return "$vf%d" % n


def gen_vu(rng):
    """VU0 macro instructions."""
    d, s, t = freg_pick(rng), freg_pick(rng), freg_pick(rng)
    if rng.random() < 0.1:
        d = 0
    mask = rng.choice([15, 15, 14, 8, 4, 2, 1, rng.randrange(1, 16)])
    dt = dest_text(mask)
    k = rng.randrange(12)
    if k < 6:
        base = rng.choice(["add", "sub", "mul", "madd", "msub", "max", "mini", "add", "mul", "madd"])
        acc_form = base not in ("max", "mini") and rng.random() < 0.35
        forms = ["vector", "bc"] + (["q"] if base not in ("max", "mini") else [])
        form = rng.choice(forms)
        bc = rng.randrange(4)
        name = "v" + base + ("a" if acc_form else "") + {"vector": "", "bc": "xyzw"[bc], "q": "q"}[form]
        dst = "$ACC" if acc_form else vreg(d)
        second = {"vector": vreg(t), "bc": vreg(t) + "xyzw"[bc], "q": "$Q"}[form]
        text = "%s.%s %s,%s,%s" % (name, dt, dst, vreg(s), second)

        def run(st):
            a = vread(st, s)
            if form == "q":
                b = [st.q] * 4
            elif form == "bc":
                b = [vread(st, t)[bc]] * 4
            else:
                b = vread(st, t)
            out = []
            for i in range(4):
                if base in ("add", "sub", "mul"):
                    r = {"add": f_add, "sub": f_sub, "mul": f_mul}[base](a[i], b[i])[0]
                elif base in ("madd", "msub"):
                    prod = f_mul(a[i], b[i])[0]
                    r = (f_add if base == "madd" else f_sub)(st.vacc[i], prod)[0]
                elif base == "max":
                    r = b[i] if f_key(b[i]) > f_key(a[i]) else a[i]
                else:
                    r = b[i] if f_key(b[i]) < f_key(a[i]) else a[i]
                out.append(r)
            if acc_form:
                vacc_write(st, out, mask)
            else:
                vwrite(st, d, out, mask)
        return Insn(text, run)
    if k == 6:
        if rng.random() < 0.5:
            def run(st):
                a, b = vread(st, s), vread(st, t)
                for i, (x, y) in enumerate([(1, 2), (2, 0), (0, 1)]):
                    st.vacc[i] = f_mul(a[x], b[y])[0]
            return Insn("vopmula.xyz $ACC,%s,%s" % (vreg(s), vreg(t)), run)

        def run(st):
            a, b = vread(st, s), vread(st, t)
            out = [f_sub(st.vacc[i], f_mul(a[x], b[y])[0])[0] for i, (x, y) in enumerate([(1, 2), (2, 0), (0, 1)])]
            vwrite(st, d, out + [0], 14)
        return Insn("vopmsub.xyz %s,%s,%s" % (vreg(d), vreg(s), vreg(t)), run)
    if k == 7:
        rot = rng.random() < 0.5

        def run(st):
            a = vread(st, s)
            vwrite(st, d, a[1:] + a[:1] if rot else a, mask)
        return Insn("%s.%s %s,%s" % ("vmr32" if rot else "vmove", dt, vreg(d), vreg(s)), run)
    if k == 8:
        fsf, ftf = rng.randrange(4), rng.randrange(4)
        op = rng.choice(["vdiv", "vsqrt", "vrsqrt"])

        def run(st):
            a, b = vread(st, s)[fsf], vread(st, t)[ftf]
            if op == "vdiv":
                st.q = f_divide(a, b)[0]
            elif op == "vsqrt":
                st.q = f_sqrt(b)[0]
            else:
                st.q = f_divide(a, f_sqrt(b)[0])[0]
        if op == "vsqrt":
            return Insn("vsqrt $Q,%s%s" % (vreg(t), "xyzw"[ftf]), run)
        return Insn("%s $Q,%s%s,%s%s" % (op, vreg(s), "xyzw"[fsf], vreg(t), "xyzw"[ftf]), run)
    if k == 9:
        g = pick_src(rng)

        def run(st):
            v = st.quad(g)
            if d:
                st.vf[d] = lanes(v, 32, 4)
        return Insn("qmtc2 %s,%s" % (reg(g), vreg(d)), run)
    if k == 10:
        g = pick_dest(rng)
        return Insn("qmfc2 %s,%s" % (reg(g), vreg(s)), lambda st: st.set_q(g, join(vread(st, s), 32)))
    off = rng.randrange(16) * 16
    if rng.random() < 0.5:
        def run(st):
            v = st.ld(off, 16)
            if d:
                st.vf[d] = lanes(v, 32, 4)
        return Insn("lqc2 %s,%d(%s)" % (vreg(d), off, reg(pick_base(rng))), run)
    return Insn("sqc2 %s,%d(%s)" % (vreg(s), off, reg(pick_base(rng))), lambda st: st.st(off, 16, join(vread(st, s), 32)))


PLAIN = [(gen_mmi, 6), (gen_alu, 3), (gen_imm, 2), (gen_shift, 3), (gen_muldiv, 4), (gen_hilo, 3), (gen_mem, 3),
         (gen_part, 2), (gen_fpu, 7), (gen_compare, 1), (gen_vu, 6)]


def gen_plain(rng):
    total = sum(w for _, w in PLAIN)
    x = rng.randrange(total)
    for g, w in PLAIN:
        if x < w:
            return g(rng)
        x -= w


# MMI instructions without a translation: the call must fault at them with
# the instruction word, leaving the state the instructions before gave. A
# reserved encoding keeps the whole function out of the library.
UNSUPPORTED3 = ("paddw psubh pcgtw pmaxw paddh pcgth pmaxh paddb pcgtb paddsw psubsw pextlw ppacw paddsh psubsh "
                "pextlh ppach paddsb psubsb pextlb ppacb pceqw pminw pceqh pminh pceqb padduw psubuw pextuw "
                "padduh psubuh pextuh psubub pextub pmaddw psllvw psrlvw pmsubw pinth pmultw pmaddh phmadh "
                "pmsubh phmsbh pmulth pmadduw psravw pinteh pmultuw padsbh").split()
UNSUPPORTED2 = "pext5 ppac5 pabsw pabsh pexeh prevh pexew prot3w pexch pexcw".split()


def reserved_word(rng):
    """An encoding the R5900 does not define, in the families above."""
    t, s, d, sa = rng.randrange(32), rng.randrange(32), rng.randrange(32), rng.randrange(32)
    k = rng.randrange(5)
    if k == 0:  # COP1 S: c.un.s, c.olt.s and the others, the MIPS round/floor/ceil forms, ...
        funct = rng.choice([8, 9, 10, 11, 12, 13, 14, 15, 33, 37, 49, 51, 53, 55, 56, 60, 62])
        return 0x46000000 | t << 16 | s << 11 | d << 6 | funct
    if k == 1:  # COP1 W other than cvt.s.w
        return 0x46800000 | t << 16 | s << 11 | d << 6 | rng.choice([0, 1, 33, 36])
    if k == 2:  # pmfhl with sa 5 and up, pmthl with sa not 0
        return rng.choice([0x70000030 | d << 11 | rng.randrange(5, 32) << 6,
                           0x70000031 | s << 21 | rng.randrange(1, 32) << 6])
    if k == 3:  # MMI funct values without an instruction
        return 0x70000000 | s << 21 | t << 16 | d << 11 | sa << 6 | rng.choice([2, 3, 5, 6, 7, 10, 11, 12, 20, 34, 44])
    # MMI0 sa values without an instruction
    return 0x70000008 | s << 21 | t << 16 | d << 11 | rng.choice([11, 12, 13, 14, 15, 28, 29]) << 6


def gen_unsupported(rng):
    d, s, t = rng.choice(DESTS), rng.randrange(32), rng.randrange(32)
    if rng.random() < 0.25:
        return Insn(".word 0x%08x" % reserved_word(rng), None, fault="reserved")
    if rng.random() < 0.2:  # VU0 macro forms without a translation
        v = "$vf%d" % rng.randrange(32), "$vf%d" % rng.randrange(32), "$vf%d" % rng.randrange(32)
        return Insn(rng.choice([
            "vaddi.xyzw %s,%s,$I" % v[:2], "vmuli.xy %s,%s,$I" % v[:2], "vmaxi.x %s,%s,$I" % v[:2],
            "vmulai.xyzw $ACC,%s,$I" % v[1], "vabs.xyzw %s,%s" % v[:2], "vftoi0.xyzw %s,%s" % v[:2],
            "vitof4.xyzw %s,%s" % v[:2], "vclipw.xyz %sxyz,%sw" % v[1:], "viadd $vi1,$vi2,$vi3",
            # the outer products with the w lane (gas takes only xyz)
            ".word 0x%08x" % (0x4BE002FE | rng.randrange(32) << 16 | rng.randrange(32) << 11),
            ".word 0x%08x" % (0x4BE0002E | rng.randrange(32) << 16 | rng.randrange(32) << 11 | rng.randrange(32) << 6),
            "vmtir $vi1,%sx" % v[1]]),
            None, fault=True)
    k = rng.randrange(8)
    if k < 3:
        text = "%s %s,%s,%s" % (rng.choice(UNSUPPORTED3), reg(d), reg(s), reg(t))
    elif k == 3:
        text = "%s %s,%s" % (rng.choice(UNSUPPORTED2), reg(d), reg(t))
    elif k == 4:
        text = rng.choice(["plzcw %s,%s" % (reg(d), reg(s)), "pdivw %s,%s" % (reg(s), reg(t)),
                           "pdivuw %s,%s" % (reg(s), reg(t)), "pdivbw %s,%s" % (reg(s), reg(t))])
    elif k == 5:
        text = rng.choice(["pmfhi", "pmflo", "pmfhl.lw", "pmfhl.uw", "pmfhl.slw", "pmfhl.lh", "pmfhl.sh"]) + " " + reg(d)
    elif k == 6:
        text = rng.choice(["pmthi", "pmtlo", "pmthl.lw"]) + " " + reg(s)
    else:
        text = "%s %s,%s,%d" % (rng.choice(["psllh", "psrlh", "psrah", "psllw", "psrlw", "psraw"]), reg(d), reg(t),
                                rng.randrange(32))
    return Insn(text, None, fault=True)


def gen_trapping(rng):
    """The overflow-trapping adds and subtracts and the conditional traps."""
    d, s, t = pick_dest(rng), pick_src(rng), pick_src(rng)
    imm = rng.choice([0, 1, 0x7FFF, 0x8000, 0xFFFF, rng.randrange(0x10000)])
    i16 = sext(imm, 16) & M64
    k = rng.randrange(3)
    if k == 0:
        op = rng.choice(["add", "sub", "dadd", "dsub", "addi", "daddi"])
        width = 64 if op[0] == "d" else 32
        sub = "sub" in op

        def run(st):
            a = sext(st.r(s), width)
            b = sext(i16 if op.endswith("i") else st.r(t), width)
            v = a - b if sub else a + b
            if not -(1 << (width - 1)) <= v < (1 << (width - 1)):
                raise GuestFault(OVERFLOW_FAULT, None)
            st.set_low(d, v & M64)
        if op.endswith("i"):
            return Insn("%s %s,%s,%d" % (op, reg(d), reg(s), sext(imm, 16)), run)
        return Insn("%s %s,%s,%s" % (op, reg(d), reg(s), reg(t)), run)
    conds = {"teq": lambda a, b: a == b, "tne": lambda a, b: a != b,
             "tlt": lambda a, b: sext(a, 64) < sext(b, 64), "tge": lambda a, b: sext(a, 64) >= sext(b, 64),
             "tltu": lambda a, b: a < b, "tgeu": lambda a, b: a >= b}
    op = rng.choice(sorted(conds))
    f = conds[op]
    if rng.random() < 0.3:
        t = s  # equal operands
    if k == 1:
        def run(st):
            if f(st.r(s), st.r(t)):
                raise GuestFault(TRAP_FAULT, 0)
        return Insn("%s %s,%s" % (op, reg(s), reg(t)), run)

    def run_i(st):
        if f(st.r(s), i16):
            raise GuestFault(TRAP_FAULT, 0)
    return Insn("%s %s,%d" % (op[:3] + "i" + op[3:], reg(s), sext(imm, 16)), run_i)


class Branch:
    """A BC1 branch over a few instructions, with its delay slot."""

    def __init__(self, rng):
        self.op = rng.choice(["bc1f", "bc1t", "bc1fl", "bc1tl"])
        k = rng.random()
        # a delay slot that changes the condition must not change the branch
        self.delay = gen_compare(rng) if k < 0.25 else gen_plain(rng) if k < 0.85 else Insn("nop", lambda st: None)
        self.skipped = [gen_plain(rng) for _ in range(rng.randrange(1, 4))]
        self.text = "%s over %d" % (self.op, len(self.skipped))

    def lines(self, label="1f"):
        return ["%s %s" % (self.op, label), self.delay.text] + [i.text for i in self.skipped] + [label + ":"]

    def words(self):
        return 2 + len(self.skipped)

    def run(self, st):
        taken = bool(st.fcr31 & FC) == self.op.startswith("bc1t")
        if taken or not self.op.endswith("l"):
            self.delay.run(st)
        if not taken:
            for i in self.skipped:
                i.run(st)


# ---------------------------------------------------------------- cases

FLOATS = [0, 0x80000000, 0x3F800000, 0xBF800000, 0x40000000, 0x3F000000, 0x7F7FFFFF, 0x7FFFFFFF, 0xFFFFFFFF,
          0x00800000, 0x80800000, 0x00400000, 0x807FFFFF, 0x4F000000, 0xCF000000, 0x4B800000, 0x3F7FFFFF, 0x7F800000,
          0xFF800000, 0x7FC00000, 0x30800000, 0x1F800000, 0x5F800000]


def rand_float(rng, others):
    k = rng.randrange(10)
    if k < 3:
        return rng.choice(FLOATS)
    if k < 5:
        return rng.getrandbits(32)
    if k < 7:  # ordinary magnitudes
        return rng.getrandbits(1) << 31 | rng.randrange(100, 160) << 23 | rng.getrandbits(23)
    if k == 7:  # a neighbour of another value: cancellation, equal compares
        return (rng.choice(others) + rng.choice([-1, 0, 1, 2])) & M32 if others else 0
    if k == 8:
        if rng.random() < 0.5:
            return cvt_s_w(rng.randrange(-1000, 1000) & M32)
        # near the ends of the range, where products and sums leave it
        e = rng.choice([1, 2, 3, 63, 64, 65, 125, 126, 127, 128, 129, 190, 191, 192, 253, 254, 255])
        m = rng.choice([0, 0x7FFFFF, 1, 0x400000, rng.getrandbits(23)])
        return rng.getrandbits(1) << 31 | e << 23 | m
    return rng.getrandbits(1) << 31 | rng.getrandbits(23)  # exponent 0


def rand_half(rng):
    k = rng.randrange(9)
    if k < 3:
        return rng.getrandbits(64)
    if k < 5:
        return sx32(rng.getrandbits(32))
    if k == 5:
        return rng.choice([0, 1, M64, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF80000000, 0x8000000000000000,
                           0x7FFFFFFFFFFFFFFF, 0xFFFFFFFF, 0x100000000])
    if k == 6:
        return rng.randrange(-40, 40) & M64
    if k == 7:
        return join([rng.choice([0, 1, 0x7F, 0x80, 0xFE, 0xFF, rng.randrange(256)]) for _ in range(8)], 8)
    return rng.getrandbits(16) * 0x0001000100010001 & M64


def make_case(seed, length):
    rng = random.Random(seed)
    st = State()
    for n in range(1, 32):
        st.gpr[n] = rand_half(rng) << 64 | rand_half(rng)
    for b, v in BASES.items():
        st.gpr[b] = (st.gpr[b] >> 64) << 64 | v
    st.lo = [rand_half(rng), rand_half(rng)]
    st.hi = [rand_half(rng), rand_half(rng)]
    st.sa = rng.randrange(16)
    for n in range(32):
        st.fpr[n] = rand_float(rng, st.fpr[:n])
    st.fcr31 = rng.getrandbits(32) & 0x83C078
    st.acc = rand_float(rng, st.fpr)
    st.mem = bytearray(rng.getrandbits(8) for _ in range(256))
    for n in range(32):  # register 0 too: it must read as (0, 0, 0, 1.0) whatever it holds
        st.vf[n] = [rand_float(rng, st.fpr) for _ in range(4)]
    st.vacc = [rand_float(rng, st.fpr) for _ in range(4)]
    st.q = rand_float(rng, st.fpr)
    global narrow
    narrow = None
    if rng.random() < 0.3:
        narrow = (rng.sample(DESTS, 4), rng.sample(range(32), 3))
    ops = []
    for _ in range(length):
        if rng.random() < 0.08:
            ops.append(Branch(rng))
        elif rng.random() < 0.012:
            ops.append(gen_trapping(rng))
        else:
            ops.append(gen_plain(rng))
    if rng.random() < 0.12:
        ops.insert(rng.randrange(len(ops) + 1), gen_unsupported(rng))
    tail = gen_plain(rng) if rng.random() < 0.5 else Insn("nop", lambda s: None)
    return st, ops, tail


def expected(st, ops, tail, offsets, address):
    """The final state and the fault (kind, pc, addr) the model predicts; None when unpredictable."""
    st = st.copy()
    if any(isinstance(op, Insn) and op.fault == "reserved" for op in ops):
        # discovery keeps no function whose walk reaches a reserved encoding
        return st, (CALL_FAULT, 0, address)
    try:
        for op, off in zip(ops, offsets):
            if isinstance(op, Insn) and op.fault:
                return st, (UNSUPPORTED_FAULT, address + off, "word")
            try:
                op.run(st)
            except GuestFault as f:
                return st, (f.kind, address + off, f.addr)
        tail.run(st)
    except Unknown:
        return None, None
    return st, (0, 0, 0)


def op_offsets(ops):
    out, at = [], 0
    for op in ops:
        out.append(at)
        at += 4 * (op.words() if isinstance(op, Branch) else 1)
    return out


def op_lines(op, label="1f"):
    return op.lines(label) if isinstance(op, Branch) else [op.text]


def program(cases):
    """Assembly of a program that reaches every case: (name, ops, tail) each."""
    # nomacro: one line is one word, or gas refuses it
    out = [".set noreorder", ".set noat", ".set nomacro", ".set gp=64", '.section .text.entry, "ax"', ".globl _start", "_start:"]
    for name, _, _ in cases:
        out += ["    jal %s" % name, "    nop"]
    out += ["1:  j 1b", "    nop"]
    labels = 0
    for name, ops, tail in cases:
        out += [".globl %s" % name, ".type %s, @function" % name, "%s:" % name]
        for op in ops:
            labels += 1
            out += ["    " + line if not line.endswith(":") else line for line in op_lines(op, "L%d" % labels)]
        out += ["    jr $31", "    " + tail.text]
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- ELF

def elf_symbols_and_words(path):
    """({name: address}, read_word(address)) of a little-endian ELF32 program."""
    data = open(path, "rb").read()
    shoff, = struct.unpack_from("<I", data, 0x20)
    shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
    phoff, = struct.unpack_from("<I", data, 0x1C)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x2A)
    secs = [struct.unpack_from("<IIIIIIIIII", data, shoff + i * shentsize) for i in range(shnum)]
    syms = {}
    for sec in secs:
        if sec[1] != 2:  # SHT_SYMTAB
            continue
        strtab = secs[sec[6]]
        for i in range(sec[5] // 16):
            name, value = struct.unpack_from("<II", data, sec[4] + 16 * i)
            end = data.index(b"\0", strtab[4] + name)
            syms[data[strtab[4] + name:end].decode()] = value
    segs = [struct.unpack_from("<IIIIIIII", data, phoff + i * phentsize) for i in range(phnum)]

    def word(addr):
        for p in segs:
            if p[0] == 1 and p[2] <= addr < p[2] + p[4]:
                return struct.unpack_from("<I", data, p[1] + addr - p[2])[0]
        raise KeyError(hex(addr))
    return syms, word


# ---------------------------------------------------------------- driver

def checked(cmd, what):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode != 0:
        raise RuntimeError("%s failed (%d): %s\n%s" % (what, p.returncode, " ".join(cmd),
                                                       p.stdout.decode("latin-1")[-3000:]))


def state_line(address, st):
    return " ".join("%x" % v for v in [address] + [v for _, v in st.fields()])


def recompile_and_run(a, work, text, parts, cc_flags, starts):
    """(syms, word, game folder, [(final state, fault words)]) of the assembly text
    recompiled and run from each (symbol name, state) that starts(syms) gives."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    game = os.path.join(work, "game")
    os.makedirs(work)
    src, obj, elf = (os.path.join(work, n) for n in ("prog.s", "prog.o", "prog.elf"))
    with open(src, "w") as f:
        f.write(text)
    checked([a.mips_as, "-march=r5900", "-EL", "-o", obj, src], "as")
    checked([a.mips_ld, "-EL", "-T", a.ldscript, "--build-id=none", "-z", "max-page-size=0x1000", "-o", elf, obj],
            "ld")
    syms, word = elf_symbols_and_words(elf)
    os.makedirs(game)
    checked([a.trennel, elf, "--select", "all", "--out", os.path.join(game, "module.c"), "--split", str(parts),
             "--image-out", os.path.join(game, "image.bin"), "--report", os.path.join(game, "recomp.json")], "trennel")
    flags = ["-std=c11"] + cc_flags + ["-w", "-fPIC", "-fvisibility=hidden", "-I" + a.top]
    sources = sorted(glob.glob(os.path.join(game, "module*.c")))
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as ex:
        list(ex.map(lambda s: checked([a.cc] + flags + ["-c", s, "-o", s + ".o"], "cc"), sources))
    checked([a.cc, "-shared", "-o", os.path.join(game, "game.so")] + [s + ".o" for s in sources], "link")
    inp, outp = os.path.join(work, "in.txt"), os.path.join(work, "out.txt")
    runs = starts(syms)
    with open(inp, "w") as f:
        for name, st in runs:
            f.write(state_line(syms[name], st) + "\n")
    checked([a.runner, game, inp, outp] + (["tick"] if a.tick else []), "state_runner")
    results = []
    for line in open(outp):
        v = [int(x, 16) for x in line.split()]
        got = State()
        got.load_fields(v[:-3])
        results.append((got, tuple(v[-3:])))
    if len(results) != len(runs):
        raise RuntimeError("state_runner gave %d results for %d cases" % (len(results), len(runs)))
    return syms, word, game, results


def build_and_run(a, work, cases, parts):
    """Final states and faults of the cases [(name, state, ops, tail)] run recompiled."""
    text = program([(n, ops, tail) for n, _, ops, tail in cases])
    syms, word, _, results = recompile_and_run(a, work, text, parts, ["-O2", "-march=" + a.march, "-ffp-contract=off"],
                                               lambda syms: [(name, st) for name, st, _, _ in cases])
    return syms, word, results


def differences(want, got):
    out = []
    for (name, w), (_, g) in zip(want.fields(), got.fields()):
        if name.split(".")[0] in want.unknown or name in want.unknown:
            continue
        if w != g:
            out.append("%s expected %x got %x" % (name, w, g))
    return out


def judge(st, ops, tail, address, word, got, fault):
    """The list of differences between the model and the run; None when the
    model cannot tell (a register read after a division by zero)."""
    want, wfault = expected(st, ops, tail, op_offsets(ops), address)
    if want is None:
        return None
    if wfault[2] == "word":
        wfault = (wfault[0], wfault[1], word(wfault[1]))
    elif wfault[2] is None:  # the overflow fault's address is the runtime's choice
        wfault = (wfault[0], wfault[1], fault[2])
    diffs = differences(want, got)
    if wfault != fault:
        diffs.insert(0, "fault expected %x pc %08x addr %08x, got %x pc %08x addr %08x" % (wfault + fault))
    return diffs


def locate(a, seed, st, ops, tail):
    """The first op of a failing case whose prefix differs, as text."""
    cases = []
    for k in range(1, len(ops) + 1):
        cases.append(("p%d_%d" % (seed, k), st, ops[:k], Insn("nop", lambda s: None)))
    syms, word, results = build_and_run(a, os.path.join(a.work, "locate_%d" % seed), cases, 1)
    for k, ((name, _, pops, ptail), (got, fault)) in enumerate(zip(cases, results)):
        d = judge(st, pops, ptail, syms[name], word, got, fault)
        if d:
            return "op %d: %s; %s" % (k + 1, " / ".join(op_lines(ops[k])), "; ".join(d[:4]))
    return "no prefix differs: the difference comes from the delay slot of jr: %s" % tail.text


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            seeds += range(int(lo), int(hi) + 1)
        elif part:
            seeds.append(int(part))
    return seeds


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--trennel", required=True)
    p.add_argument("--runner", required=True)
    p.add_argument("--as", dest="mips_as", required=True)
    p.add_argument("--ld", dest="mips_ld", required=True)
    p.add_argument("--ldscript", required=True)
    p.add_argument("--cc", required=True)
    p.add_argument("--top", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--seeds", required=True, help="seeds and ranges: 1-400,9001")
    p.add_argument("--length", type=int, default=24, help="instructions per case")
    p.add_argument("--batch", type=int, default=2000, help="cases per guest program")
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--march", default="native", help="the launcher's -march: native, or its fallback x86-64")
    p.add_argument("--tick", action="store_true", help="a clock tick at every block start")
    p.add_argument("--model-fault", choices=sorted(MODEL_FAULTS), help="model one instruction wrongly")
    a = p.parse_args()
    global model_fault
    model_fault = a.model_fault
    model_check()
    # other seeds than the fixed list, for a longer hunt through ctest
    seeds = parse_seeds(os.environ.get("TVK_RANDOM_INSNS_SEEDS") or a.seeds)
    failed = []
    unpredictable = 0
    for b in range(0, len(seeds), a.batch):
        chunk = seeds[b:b + a.batch]
        made = {s: make_case(s, a.length) for s in chunk}
        cases = [("f_case_%d" % s, made[s][0], made[s][1], made[s][2]) for s in chunk]
        syms, word, results = build_and_run(a, os.path.join(a.work, "batch"), cases, a.jobs)
        for (name, st, ops, tail), (got, fault), s in zip(cases, results, chunk):
            d = judge(st, ops, tail, syms[name], word, got, fault)
            if d is None:
                unpredictable += 1
            elif d:
                failed.append(s)
                print("MISMATCH seed %d: %s" % (s, "; ".join(d[:6])), flush=True)
                if len(failed) <= 8:
                    print("  seed %d: first difference at %s" % (s, locate(a, s, st, ops, tail)), flush=True)
    print("%d cases (%d not judged: a result of a division by zero read), %d mismatches%s" % (
        len(seeds), unpredictable, len(failed),
                                         (": seeds " + ",".join(map(str, failed))) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
