#!/usr/bin/env python3
"""A second reading of trennel's IR text and IR validator, checked against the real ones.

The model prints IR functions and validates them from the rules alone (the IR
model, its text and the validator), draws seeded random functions, valid ones
and ones with one rule broken for every message the validator has, and hands
them to ir_record_tool as field records: its IR text must equal the model's
byte for byte and its messages (text and place) the model's list. A mismatch
prints the seed.

With --trennel it also reads the IR text that trennel writes (--ir) for the
given executables back with the model's parser: every function prints again
to the same bytes, and the model finds no fault in it (trennel validates
what it emits).

TVK_IR_MODEL_SEEDS=FIRST:COUNT replaces --seeds. Standard library only.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

# ---- the IR model ----

OP_NAMES = [
    "Mov", "Add32", "Sub32", "Add32Ov", "Sub32Ov", "Add64", "Sub64", "Add64Ov", "Sub64Ov", "And", "Or", "Xor",
    "Nor", "Shl32", "Shr32", "Sar32", "Shl64", "Shr64", "Sar64", "SltS", "SltU", "Eq", "Ne", "LtzS", "LezS",
    "GtzS", "GezS", "Select", "MulS32", "MulU32", "MaddS32", "MaddU32", "DivS32", "DivU32", "Load", "Store",
    "LoadQ", "StoreQ", "LoadPart", "StorePart", "Mmi", "Fpu", "Vu", "Label", "Jump", "Branch", "Call",
    "CallIndirect", "TailCall", "Return", "Switch", "IndirectJump", "Trap", "Syscall", "Break", "Nop",
    "Cop0Read", "IntrEnable", "Unsupported",
]
OP = {name: i for i, name in enumerate(OP_NAMES)}
FPU_NAMES = [
    "add.s", "sub.s", "mul.s", "div.s", "sqrt.s", "rsqrt.s", "abs.s", "neg.s", "mov.s", "adda.s", "suba.s",
    "mula.s", "madd.s", "msub.s", "madda.s", "msuba.s", "cvt.w.s", "cvt.s.w", "max.s", "min.s", "c.f.s",
    "c.eq.s", "c.lt.s", "c.le.s", "mfc1", "mtc1", "cfc1", "ctc1", "getc",
]
VU_NAMES = [
    "vadd", "vsub", "vmul", "vmadd", "vmsub", "vmax", "vmini", "vadda", "vsuba", "vmula", "vmadda", "vmsuba",
    "vopmula", "vopmsub", "vmove", "vmr32", "vdiv", "vsqrt", "vrsqrt", "qmtc2", "qmfc2", "cfc2", "ctc2",
]
MMI_NAMES = ["pand", "por", "pxor", "pnor", "pcpyld", "pcpyud", "psubb", "paddub", "psubw", "pcpyh", "qfsrv"]
TERMINATORS = {OP[n] for n in ("Jump", "Branch", "TailCall", "Return", "Switch", "IndirectJump", "Break")}
MUL_FAMILY = set(range(28, 34))

NONE, GPR, TEMP, IMM, LO, HI, FPR, SA, VF = range(9)
GUEST, SYNTH = 0, 1


class Operand:
    __slots__ = ("kind", "num", "imm", "variant", "alt")

    def __init__(self, kind=NONE, num=0, imm=0, variant=0, alt=0):
        self.kind, self.num, self.imm, self.variant, self.alt = kind, num, imm, variant, alt

    def copy(self):
        return Operand(self.kind, self.num, self.imm, self.variant, self.alt)


INSN_FIELDS = ("guest_addr", "guest_word", "offset", "size", "is_signed", "part_op", "mmi_op", "fpu_op", "pipe",
               "vu_op", "vu_mask", "vu_bc", "vu_fsf", "vu_ftf", "imm")


class Insn:
    def __init__(self, op, **kw):
        self.op = op
        self.dst, self.a, self.b = Operand(), Operand(), Operand()
        for f in INSN_FIELDS:
            setattr(self, f, 0)
        self.label = (GUEST, 0)
        self.label2 = (GUEST, 0)
        self.cases = []
        for k, v in kw.items():
            setattr(self, k, v)

    def copy(self):
        c = Insn(self.op)
        c.dst, c.a, c.b = self.dst.copy(), self.a.copy(), self.b.copy()
        for f in INSN_FIELDS:
            setattr(c, f, getattr(self, f))
        c.label, c.label2, c.cases = self.label, self.label2, list(self.cases)
        return c


class Function:
    def __init__(self, entry, insns, temps, synth=0):
        self.entry, self.insns, self.temps, self.synth = entry, insns, temps, synth

    def copy(self):
        return Function(self.entry, [i.copy() for i in self.insns], self.temps, self.synth)


# ---- the IR text ----

def hex8(v):
    return "%08x" % v


def hex_u64(v):
    return "0x%x" % v


def label_text(label):
    return "L_" + hex8(label[1]) if label[0] == GUEST else "S%d" % label[1]


def operand_text(o):
    k = o.kind
    if k == NONE:
        return "_"
    if k == GPR:
        return "r%d" % o.num
    if k == TEMP:
        return "t%d" % o.num
    if k == IMM:
        return hex_u64(o.imm) + ("|variant:" + hex_u64(o.alt) if o.variant else "")
    if k in (LO, HI):
        return ("LO" if k == LO else "HI") + ("" if o.num == 0 else "1")
    if k == FPR:
        return "f%d" % o.num
    if k == SA:
        return "SA"
    if k == VF:
        return "vf%d" % o.num
    return "?"


def op_name(op):
    return OP_NAMES[op] if op < len(OP_NAMES) else "?"


def insn_text(x):
    n = op_name(x.op)
    D, A, B = operand_text(x.dst), operand_text(x.a), operand_text(x.b)
    dpre = D + " = " if x.dst.kind != NONE else ""
    srcs = (" " + A if x.a.kind != NONE else "") + (", " + B if x.b.kind != NONE else "")
    off = " + %d" % x.offset if x.offset else ""
    if x.op in MUL_FAMILY:
        return dpre + n + ("[1] " if x.pipe else " ") + A + ", " + B
    if x.op in (OP["Load"], OP["LoadQ"], OP["LoadPart"]):
        return D + " = " + n + "%d" % x.size + ("s" if x.is_signed else "u") + " [" + A + off + "]"
    if x.op in (OP["Store"], OP["StoreQ"], OP["StorePart"]):
        return n + "%d" % x.size + " [" + A + off + "] = " + B
    if x.op == OP["Mmi"]:
        return D + ".q = " + MMI_NAMES[x.mmi_op] + " " + A + ".q, " + B + ".q"
    if x.op == OP["Fpu"]:
        return dpre + FPU_NAMES[x.fpu_op] + srcs
    if x.op == OP["Vu"]:
        mask = "".join(c for bit, c in ((8, "x"), (4, "y"), (2, "z"), (1, "w")) if x.vu_mask & bit)
        tail = "." + "xyzw"[x.vu_bc] + "(bc)" if x.vu_bc <= 3 else ", Q" if x.vu_bc == 5 else ""
        return dpre + VU_NAMES[x.vu_op] + "." + mask + srcs + tail
    if x.op == OP["Label"]:
        return label_text(x.label) + ":"
    if x.op == OP["Jump"]:
        return "Jump " + label_text(x.label)
    if x.op == OP["Branch"]:
        return "Branch " + A + " ? " + label_text(x.label) + " : " + label_text(x.label2)
    if x.op in (OP["Call"], OP["TailCall"]):
        return n + " " + hex8(x.imm)
    if x.op == OP["Switch"]:
        return "Switch " + A + " [" + "".join(hex8(v) + "->" + label_text(l) + " " for v, l in x.cases) + "]"
    if x.op == OP["Cop0Read"]:
        return D + " = " + n + " $%d" % x.imm
    if x.op == OP["IntrEnable"]:
        return n + " %d" % x.imm
    if x.op == OP["Unsupported"]:
        return n + " word=" + hex_u64(x.guest_word) + " @" + hex8(x.guest_addr)
    return dpre + n + srcs


def function_text(f):
    out = ["function %s temps=%d\n" % (hex8(f.entry), f.temps)]
    for x in f.insns:
        out.append(("" if x.op == OP["Label"] else "    ") + insn_text(x) + "\n")
    return "".join(out)


# ---- the validator ----

def validate(f):
    msgs = []
    defined = set()
    for x in f.insns:
        if x.op == OP["Label"]:
            if x.label in defined:
                msgs.append("duplicate label " + label_text(x.label))
            defined.add(x.label)
    assigned = set()
    limits = {GPR: ("bad gpr in ", 31), FPR: ("bad fpr in ", 31), VF: ("bad vf in ", 31),
              LO: ("bad LO/HI pipeline in ", 1), HI: ("bad LO/HI pipeline in ", 1)}
    for i, x in enumerate(f.insns):
        at = " #%d" % i
        for o, slot in ((x.dst, "dst"), (x.a, "a"), (x.b, "b")):
            if o.kind in limits and o.num > limits[o.kind][1]:
                msgs.append(limits[o.kind][0] + slot + at)
            elif o.kind == TEMP and o.num >= f.temps:
                msgs.append("bad temp in " + slot + at)
        d = x.dst.kind
        if d == GPR and x.dst.num == 0:
            msgs.append("write to r0" + at)
        if d == IMM:
            msgs.append("immediate destination" + at)
        for o in (x.a, x.b):
            if o.kind == TEMP and o.num not in assigned:
                msgs.append("temp read before assignment" + at)
        if d == TEMP:
            assigned.add(x.dst.num)
        if x.op <= 27 and d == NONE:
            msgs.append("data op without destination" + at)
        if x.op in (OP["Load"], OP["Store"]) and x.size not in (1, 2, 4, 8):
            msgs.append("bad access size" + at)
        if (x.op == OP["LoadQ"] and d not in (NONE, GPR, VF)) or (x.op == OP["StoreQ"] and x.b.kind not in (GPR, VF)):
            msgs.append("128-bit access needs a gpr" + at)
        if d == FPR and x.op not in (OP["Fpu"], OP["Load"]):
            msgs.append("fpr destination outside FPU/load" + at)
        if x.op == OP["Load"] and d == FPR and x.size != 4:
            msgs.append("lwc1 must be 4 bytes" + at)
        if x.op == OP["Mmi"] and not (d == GPR and x.a.kind == GPR and x.b.kind == GPR):
            msgs.append("MMI operands must be gprs" + at)
        if d == VF and x.op not in (OP["Vu"], OP["LoadQ"]):
            msgs.append("vf destination outside VU/lqc2" + at)
        if x.op == OP["Vu"] and (x.vu_mask > 15 or x.vu_bc > 5 or x.vu_fsf > 3 or x.vu_ftf > 3):
            msgs.append("bad VU field" + at)
        if x.pipe > 1:
            msgs.append("bad pipeline" + at)
        if x.op == OP["Cop0Read"] and x.imm not in (12, 28):
            msgs.append("COP0 register without native meaning" + at)
        targets = []
        if x.op == OP["Jump"]:
            targets = [x.label]
        elif x.op == OP["Branch"]:
            targets = [x.label, x.label2]
        elif x.op == OP["Switch"]:
            targets = [l for _, l in x.cases]
        for l in targets:
            if l not in defined:
                msgs.append("undefined label " + label_text(l) + at)
        if i > 0 and x.op == OP["Label"]:
            prev = f.insns[i - 1].op
            if prev not in TERMINATORS and prev != OP["Label"]:
                msgs.append("implicit fallthrough into " + label_text(x.label))
    if not f.insns or f.insns[0].op != OP["Label"]:
        msgs.append("function must start with a label")
    elif f.insns[0].label != (GUEST, f.entry):
        msgs.append("function must start with its entry label")
    if f.insns and f.insns[-1].op not in TERMINATORS:
        msgs.append("function must end with a terminator")
    return msgs


# ---- reading the IR text back (trennel's --ir output) ----

class TextError(Exception):
    pass


def parse_operand(t):
    m = re.fullmatch(r"(0x[0-9a-f]+)\|variant:(0x[0-9a-f]+)", t)
    if m:
        return Operand(IMM, 0, int(m.group(1), 16), 1, int(m.group(2), 16))
    fixed = {"_": Operand(), "LO": Operand(LO, 0), "LO1": Operand(LO, 1), "HI": Operand(HI, 0),
             "HI1": Operand(HI, 1), "SA": Operand(SA)}
    if t in fixed:
        return fixed[t]
    m = re.fullmatch(r"(r|t|f|vf)(0|[1-9][0-9]*)", t)
    if m:
        return Operand({"r": GPR, "t": TEMP, "f": FPR, "vf": VF}[m.group(1)], int(m.group(2)))
    if re.fullmatch(r"0x(0|[1-9a-f][0-9a-f]*)", t):
        return Operand(IMM, 0, int(t, 16))
    raise TextError("bad operand '%s'" % t)


def parse_label(t):
    m = re.fullmatch(r"L_([0-9a-f]{8})", t)
    if m:
        return (GUEST, int(m.group(1), 16))
    m = re.fullmatch(r"S(0|[1-9][0-9]*)", t)
    if m:
        return (SYNTH, int(m.group(1)))
    raise TextError("bad label '%s'" % t)


OPD = r"[^ ,\[\].]+"  # one operand's text


def parse_sources(x, rest):
    """' A', ', B' or both, as the generic forms print them."""
    m = re.fullmatch(r"(?: (%s))?(?:, (%s))?" % (OPD, OPD), rest)
    if not m:
        raise TextError("bad sources '%s'" % rest)
    if m.group(1):
        x.a = parse_operand(m.group(1))
    if m.group(2):
        x.b = parse_operand(m.group(2))


def parse_insn(line):
    m = re.fullmatch(r"(L_[0-9a-f]{8}|S[0-9]+):", line)
    if m:
        return Insn(OP["Label"], label=parse_label(m.group(1)))
    dst = None
    body = line
    m = re.match(r"(%s)(\.q)? = (.*)" % OPD, line)
    if m and not line.startswith(("Store", "Branch", "Switch")):
        dst, body = parse_operand(m.group(1)), m.group(3)
        if m.group(2):
            mm = re.fullmatch(r"(\w+) (%s)\.q, (%s)\.q" % (OPD, OPD), body)
            if not mm or mm.group(1) not in MMI_NAMES:
                raise TextError("bad MMI '%s'" % line)
            return Insn(OP["Mmi"], dst=dst, a=parse_operand(mm.group(2)), b=parse_operand(mm.group(3)),
                        mmi_op=MMI_NAMES.index(mm.group(1)))
    x = None
    m = re.fullmatch(r"(LoadPart|LoadQ|Load)(\d+)([su]) \[(%s)(?: \+ (-?\d+))?\]" % OPD, body)
    if m and dst is not None:
        x = Insn(OP[m.group(1)], dst=dst, size=int(m.group(2)), is_signed=int(m.group(3) == "s"),
                 a=parse_operand(m.group(4)), offset=int(m.group(5) or 0))
        return x
    m = re.fullmatch(r"(StorePart|StoreQ|Store)(\d+) \[(%s)(?: \+ (-?\d+))?\] = (%s)" % (OPD, OPD), body)
    if m and dst is None:
        return Insn(OP[m.group(1)], size=int(m.group(2)), a=parse_operand(m.group(3)),
                    offset=int(m.group(4) or 0), b=parse_operand(m.group(5)))
    m = re.fullmatch(r"(MulS32|MulU32|MaddS32|MaddU32|DivS32|DivU32)(\[1\] | )(%s), (%s)" % (OPD, OPD), body)
    if m:
        return Insn(OP[m.group(1)], dst=dst or Operand(), pipe=int(m.group(2) == "[1] "),
                    a=parse_operand(m.group(3)), b=parse_operand(m.group(4)))
    m = re.fullmatch(r"Cop0Read \$(\d+)", body)
    if m and dst is not None:
        return Insn(OP["Cop0Read"], dst=dst, imm=int(m.group(1)))
    m = re.fullmatch(r"(v[a-z0-9]+|qmtc2|qmfc2|cfc2|ctc2)\.(x?y?z?w?)(.*)", body)
    if m and m.group(1) in VU_NAMES:
        x = Insn(OP["Vu"], dst=dst or Operand(), vu_op=VU_NAMES.index(m.group(1)), vu_bc=4)
        x.vu_mask = sum(bit for bit, c in ((8, "x"), (4, "y"), (2, "z"), (1, "w")) if c in m.group(2))
        rest = m.group(3)
        t = re.search(r"\.([xyzw])\(bc\)$", rest)
        if t:
            x.vu_bc = "xyzw".index(t.group(1))
            rest = rest[:t.start()]
        elif rest.endswith(", Q"):
            x.vu_bc = 5
            rest = rest[:-3]
        parse_sources(x, rest)
        return x
    m = re.fullmatch(r"([a-z0-9.]+)(.*)", body)
    if m and m.group(1) in FPU_NAMES:
        x = Insn(OP["Fpu"], dst=dst or Operand(), fpu_op=FPU_NAMES.index(m.group(1)))
        parse_sources(x, m.group(2))
        return x
    if dst is None:
        m = re.fullmatch(r"Jump (\S+)", body)
        if m:
            return Insn(OP["Jump"], label=parse_label(m.group(1)))
        m = re.fullmatch(r"Branch (%s) \? (\S+) : (\S+)" % OPD, body)
        if m:
            return Insn(OP["Branch"], a=parse_operand(m.group(1)), label=parse_label(m.group(2)),
                        label2=parse_label(m.group(3)))
        m = re.fullmatch(r"(Call|TailCall) ([0-9a-f]{8})", body)
        if m:
            return Insn(OP[m.group(1)], imm=int(m.group(2), 16))
        m = re.fullmatch(r"Switch (%s) \[((?:[0-9a-f]{8}->\S+ )*)\]" % OPD, body)
        if m:
            cases = [(int(v, 16), parse_label(l)) for v, l in re.findall(r"([0-9a-f]{8})->(\S+) ", m.group(2))]
            return Insn(OP["Switch"], a=parse_operand(m.group(1)), cases=cases)
        m = re.fullmatch(r"IntrEnable (\d+)", body)
        if m:
            return Insn(OP["IntrEnable"], imm=int(m.group(1)))
        m = re.fullmatch(r"Unsupported word=0x([0-9a-f]+) @([0-9a-f]{8})", body)
        if m:
            return Insn(OP["Unsupported"], guest_word=int(m.group(1), 16), guest_addr=int(m.group(2), 16))
    m = re.fullmatch(r"([A-Za-z0-9]+)(.*)", body)
    if m and m.group(1) in OP and OP[m.group(1)] <= 27 or m and m.group(1) in (
            "CallIndirect", "Return", "IndirectJump", "Trap", "Syscall", "Break", "Nop"):
        x = Insn(OP[m.group(1)], dst=dst or Operand())
        parse_sources(x, m.group(2))
        return x
    raise TextError("unknown instruction '%s'" % line)


def parse_functions(text):
    """The functions of a --ir file: each its text, followed by one empty line."""
    funcs = []
    lines = text.split("\n")
    i = 0
    while i < len(lines) - 1:
        m = re.fullmatch(r"function ([0-9a-f]{8}) temps=(\d+)", lines[i])
        if not m:
            raise TextError("line %d: expected a function header: '%s'" % (i + 1, lines[i]))
        f = Function(int(m.group(1), 16), [], int(m.group(2)))
        i += 1
        while lines[i] != "":
            line = lines[i]
            if line.startswith("    "):
                x = parse_insn(line[4:])
                if x.op == OP["Label"]:
                    raise TextError("line %d: indented label" % (i + 1))
            else:
                x = parse_insn(line)
                if x.op != OP["Label"]:
                    raise TextError("line %d: instruction without indentation" % (i + 1))
            f.insns.append(x)
            i += 1
        funcs.append(f)
        i += 1
    if i != len(lines) - 1 or lines[-1] != "":
        raise TextError("text does not end with an empty line after the last function")
    return funcs


# ---- random functions ----

U32, U64 = (1 << 32) - 1, (1 << 64) - 1


def rand_u(rng, bits):
    """Small, edge and wide values alike."""
    r = rng.random()
    if r < 0.3:
        return rng.randrange(0, 17)
    if r < 0.45:
        return (1 << bits) - 1 - rng.randrange(0, 3)
    if r < 0.55:
        return 1 << rng.randrange(bits)
    return rng.getrandbits(bits)


class Gen:
    """Builds one valid function instruction by instruction, tracking the temporaries."""

    def __init__(self, rng):
        self.rng = rng
        self.temps = rng.choice([0, 1, 3, 8, 40])
        self.assigned = set()

    def src(self, any_kind=True):
        r = self.rng
        kinds = [NONE, GPR, GPR, IMM, IMM, LO, HI, FPR, SA, VF]
        if self.assigned:
            kinds += [TEMP, TEMP]
        if any_kind and r.random() < 0.01:
            return Operand(r.randrange(9, 256), rand_u(r, 32))
        k = r.choice(kinds)
        if k == TEMP:
            return Operand(TEMP, r.choice(sorted(self.assigned)))
        if k == IMM:
            if r.random() < 0.2:
                return Operand(IMM, 0, rand_u(r, 64), rand_u(r, 32) or 1, rand_u(r, 64))
            return Operand(IMM, 0, rand_u(r, 64))
        if k in (LO, HI):
            return Operand(k, r.randrange(2))
        if k in (GPR, FPR, VF):
            return Operand(k, r.randrange(32))
        return Operand(k)

    def dst(self, kinds):
        r = self.rng
        k = r.choice(kinds)
        if k == TEMP and not self.temps:
            k = GPR
        if k == TEMP:
            n = r.randrange(self.temps)
            self.assigned.add(n)
            return Operand(TEMP, n)
        if k == GPR:
            return Operand(GPR, r.randrange(1, 32))
        if k in (LO, HI):
            return Operand(k, r.randrange(2))
        if k in (FPR, VF):
            return Operand(k, r.randrange(32))
        return Operand(k)

    def body_insn(self):
        """One valid instruction that is neither a label nor a terminator."""
        r = self.rng
        plain = [NONE, GPR, GPR, TEMP, TEMP, LO, HI, SA]  # destinations any op takes
        op = r.choice(list(range(0, 43)) + [46, 47, 52, 53, 55, 56, 57, 58] + [r.randrange(59, 256)])
        x = Insn(op, guest_addr=rand_u(r, 32), guest_word=rand_u(r, 32))
        # Sources first: an instruction may not read the temporary it first assigns.
        x.a, x.b = self.src(), self.src()
        if r.random() < 0.1:
            x.a = Operand()
        if op in (OP["Load"], OP["Store"]):
            x.size = r.choice([1, 2, 4, 8])
        elif op in (OP["LoadQ"], OP["StoreQ"]):
            x.size = 16 if r.random() < 0.8 else rand_u(r, 8)
        elif op in (OP["LoadPart"], OP["StorePart"]):
            x.size, x.part_op = r.choice([4, 8, rand_u(r, 8)]), rand_u(r, 8)
        x.offset = r.choice([0, 0, 4, -4, -32768, 32767, -(1 << 31), (1 << 31) - 1, r.randrange(-99, 99)])
        x.is_signed = r.choice([0, 1, rand_u(r, 8)])
        x.pipe = r.randrange(2)
        if op <= 27:
            x.dst = self.dst([k for k in plain if k != NONE])
        elif op <= 33:
            x.dst = self.dst(plain)
        elif op == OP["Load"]:
            x.dst = self.dst(plain + [FPR])
            if x.dst.kind == FPR:
                x.size = 4
        elif op == OP["LoadQ"]:
            x.dst = self.dst([NONE, GPR, VF])
        elif op == OP["LoadPart"]:
            x.dst = self.dst(plain)
        elif op == OP["StoreQ"]:
            x.b = Operand(r.choice([GPR, VF]), r.randrange(32))
        elif op == OP["Mmi"]:
            x.dst, x.a, x.b = self.dst([GPR]), Operand(GPR, r.randrange(32)), Operand(GPR, r.randrange(32))
            x.mmi_op = r.randrange(len(MMI_NAMES))
        elif op == OP["Fpu"]:
            x.dst = self.dst(plain + [FPR, FPR])
            x.fpu_op = r.randrange(len(FPU_NAMES))
        elif op == OP["Vu"]:
            x.dst = self.dst(plain + [VF, VF])
            x.vu_op, x.vu_mask, x.vu_bc = r.randrange(len(VU_NAMES)), r.randrange(16), r.randrange(6)
            x.vu_fsf, x.vu_ftf, x.imm = r.randrange(4), r.randrange(4), rand_u(r, 32)
        elif op == OP["Cop0Read"]:
            x.dst, x.imm = self.dst(plain), r.choice([12, 28])
        elif op in (OP["Store"], OP["StorePart"]) or op >= 46:
            x.dst = self.dst(plain) if r.random() < 0.2 else Operand()
            if op in (OP["Call"], OP["Syscall"], OP["IntrEnable"]) or op > 58:
                x.imm = rand_u(r, 32)
        return x

    def terminator(self):
        r = self.rng
        op = r.choice([OP[n] for n in ("Jump", "Branch", "TailCall", "Return", "Switch", "IndirectJump", "Break")])
        x = Insn(op, guest_addr=rand_u(r, 32), guest_word=rand_u(r, 32))
        if op in (OP["Branch"], OP["Switch"], OP["IndirectJump"]):
            x.a = self.src()
        if op in (OP["TailCall"], OP["Break"]):
            x.imm = rand_u(r, 32)
        return x


def random_valid(rng):
    g = Gen(rng)
    entry = rng.choice([0x00100000, 0x00100008, rand_u(rng, 32) & ~3])
    labels = [(GUEST, entry)]
    insns = [Insn(OP["Label"], label=(GUEST, entry))]
    synth = 0
    for _ in range(rng.randrange(1, 8)):
        for _ in range(rng.randrange(0, 12)):
            insns.append(g.body_insn())
        insns.append(g.terminator())
        for _ in range(rng.choice([1, 1, 1, 2])):
            pick = rng.random()
            if pick < 0.5:
                label = (GUEST, rand_u(rng, 32))
            elif pick < 0.97:
                label, synth = (SYNTH, synth), synth + 1
            else:
                label = (rng.randrange(2, 256), rand_u(rng, 32))  # another kind prints as S too
            if label not in labels:
                labels.append(label)
                insns.append(Insn(OP["Label"], label=label))
    if insns[-1].op == OP["Label"]:
        insns.append(g.terminator())
    f = Function(entry, insns, g.temps, synth)
    # Jump targets among the labels defined anywhere in the function.
    for x in insns:
        if x.op == OP["Jump"]:
            x.label = rng.choice(labels)
        elif x.op == OP["Branch"]:
            x.label, x.label2 = rng.choice(labels), rng.choice(labels)
        elif x.op == OP["Switch"]:
            x.cases = [(rand_u(rng, 32), rng.choice(labels)) for _ in range(rng.choice([0, 1, 2, 5]))]
    return f


def insert_points(f):
    """Places where one more body instruction breaks nothing: not before a label."""
    return [p for p in range(1, len(f.insns)) if f.insns[p].op != OP["Label"]]


def _gpr_like(f, rng, kind, big):
    slots = [(x, s) for x in f.insns for s in ("dst", "a", "b") if getattr(x, s).kind == kind]
    if not slots:
        return None
    x, s = rng.choice(slots)
    getattr(x, s).num = big
    return f


def _new(f, rng, x):
    pts = insert_points(f)
    f.insns.insert(rng.choice(pts), x)
    return f


def break_rule(f, rng, rule):
    """A copy of the valid f with one rule broken, or None when f gives no place for it."""
    f = f.copy()

    def big(lo):
        return rng.choice([lo, lo + 1, 255, 1 << 16, U32])

    r1 = Operand(GPR, 1)
    if rule == "duplicate label":
        labels = [x.label for x in f.insns if x.op == OP["Label"]]
        pts = [p for p in range(1, len(f.insns) + 1) if f.insns[p - 1].op in TERMINATORS | {OP["Label"]}]
        for _ in range(rng.choice([1, 1, 2])):
            f.insns.insert(rng.choice(pts), Insn(OP["Label"], label=rng.choice(labels)))
            pts = [p for p in range(1, len(f.insns) + 1)
                   if f.insns[p - 1].op in TERMINATORS | {OP["Label"]}]
        if f.insns[-1].op == OP["Label"]:
            f.insns.append(Insn(OP["Return"]))
        return f
    if rule in ("bad gpr", "bad fpr", "bad vf"):
        return _gpr_like(f, rng, {"bad gpr": GPR, "bad fpr": FPR, "bad vf": VF}[rule], big(32))
    if rule == "bad LO/HI pipeline":
        return _gpr_like(f, rng, rng.choice([LO, HI]), big(2))
    if rule == "bad temp":
        if rng.random() < 0.5:
            return _new(f, rng, Insn(OP["Mov"], dst=Operand(TEMP, f.temps + rng.randrange(3)), a=r1))
        src = Operand(TEMP, f.temps + rng.randrange(3))
        return _new(f, rng, Insn(OP["Add64"], dst=Operand(GPR, 2), a=r1 if rng.random() < 0.5 else src, b=src))
    if rule == "write to r0":
        return _new(f, rng, Insn(rng.choice([0, 5, 28, 34, 56, 47]), dst=Operand(GPR, 0), a=r1, b=r1, size=4,
                                  imm=12))
    if rule == "immediate destination":
        return _new(f, rng, Insn(rng.choice([0, 9, 41, 55]), dst=Operand(IMM, 0, rand_u(rng, 64)), a=r1))
    if rule == "temp read before assignment":
        f.temps += 1
        t = Operand(TEMP, f.temps - 1)
        x = Insn(rng.choice([0, 1, 35, 52]), dst=Operand(GPR, 3), a=t if rng.random() < 0.5 else r1,
                 b=t, size=4)
        if rng.random() < 0.3:  # reads and first writes the same temporary
            x.dst = t.copy()
        return _new(f, rng, x)
    if rule == "data op without destination":
        return _new(f, rng, Insn(rng.randrange(0, 28), a=r1, b=r1))
    if rule == "bad access size":
        return _new(f, rng, Insn(rng.choice([OP["Load"], OP["Store"]]), dst=Operand(GPR, 2), a=r1, b=r1,
                                  size=rng.choice([0, 3, 5, 16, 255]), offset=-4))
    if rule == "128-bit access needs a gpr":
        if rng.random() < 0.5:
            return _new(f, rng, Insn(OP["LoadQ"], dst=Operand(rng.choice([LO, HI, SA])), a=r1, size=16))
        return _new(f, rng, Insn(OP["StoreQ"], a=r1, b=rng.choice([Operand(), Operand(IMM, 0, 5), Operand(FPR, 1),
                                                                     Operand(SA)]), size=16))
    if rule == "fpr destination outside FPU/load":
        return _new(f, rng, Insn(rng.choice([0, 27, 28, 36, 38, 46, 56, 57, 58, 200]), dst=Operand(FPR, 3),
                                  a=r1, b=r1, size=16, imm=12))
    if rule == "lwc1 must be 4 bytes":
        return _new(f, rng, Insn(OP["Load"], dst=Operand(FPR, 3), a=r1, size=rng.choice([1, 2, 8, 3])))
    if rule == "MMI operands must be gprs":
        x = Insn(OP["Mmi"], dst=Operand(GPR, 2), a=Operand(GPR, 3), b=Operand(GPR, 4), mmi_op=rng.randrange(11))
        setattr(x, rng.choice(["dst", "a", "b"]), rng.choice([Operand(), Operand(IMM, 0, 1), Operand(SA),
                                                              Operand(LO, 0)]))
        return _new(f, rng, x)
    if rule == "vf destination outside VU/lqc2":
        return _new(f, rng, Insn(rng.choice([0, 34, 40, 41, 56, 250]), dst=Operand(VF, 4), a=r1, b=r1, size=4,
                                  imm=28))
    if rule == "bad VU field":
        x = Insn(OP["Vu"], dst=Operand(VF, 1), a=Operand(VF, 2), b=Operand(VF, 3), vu_op=rng.randrange(23),
                 vu_mask=15, vu_bc=4)
        field = rng.choice(["vu_mask", "vu_bc", "vu_fsf", "vu_ftf", "all"])
        low = {"vu_mask": 16, "vu_bc": 6, "vu_fsf": 4, "vu_ftf": 4}
        for name in (low if field == "all" else [field]):
            setattr(x, name, rng.choice([low[name], low[name] + 1, 255]))
        return _new(f, rng, x)
    if rule == "bad pipeline":
        x = rng.choice([x for x in f.insns])
        x.pipe = rng.choice([2, 3, 255])
        return f
    if rule == "COP0 register without native meaning":
        return _new(f, rng, Insn(OP["Cop0Read"], dst=Operand(GPR, 2),
                                  imm=rng.choice([0, 9, 13, 27, 29, 44, 60, 255, U32])))
    if rule == "undefined label":
        defined = {x.label for x in f.insns if x.op == OP["Label"]}
        missing = next(l for l in [(SYNTH, f.synth + rng.randrange(4)), (GUEST, rand_u(rng, 32)),
                                   (rng.randrange(2, 9), 0)] if l not in defined)
        users = [x for x in f.insns if x.op in (OP["Jump"], OP["Branch"], OP["Switch"])]
        if not users:
            return None
        x = rng.choice(users)
        if x.op == OP["Jump"]:
            x.label = missing
        elif x.op == OP["Branch"]:
            setattr(x, rng.choice(["label", "label2"]), missing)
        else:
            x.cases.insert(rng.randrange(len(x.cases) + 1), (rand_u(rng, 32), missing))
        return f
    if rule == "implicit fallthrough into":
        pts = [p for p in range(1, len(f.insns)) if f.insns[p].op == OP["Label"]
               and f.insns[p - 1].op != OP["Label"]]
        if not pts:
            return None
        p = rng.choice(pts)
        f.insns.insert(p, Insn(rng.choice([OP["Nop"], OP["Call"], OP["Trap"], OP["Syscall"], 58]), a=r1))
        return f
    if rule == "function must start with a label":
        if rng.random() < 0.3:
            f.insns = []
        else:
            f.insns.insert(0, Insn(OP["Nop"]))
        return f
    if rule == "function must start with its entry label":
        if rng.random() < 0.5:
            f.entry = (f.entry + 4 * rng.randrange(1, 9)) & U32
        else:
            f.insns[0].label = rng.choice([(SYNTH, 0), (GUEST, f.entry ^ 4), (2, f.entry)])
        return f
    if rule == "function must end with a terminator":
        f.insns.append(Insn(rng.choice([OP["Nop"], OP["Call"], OP["CallIndirect"], OP["Trap"], OP["Syscall"],
                                        OP["Label"], 58, 77])))
        if f.insns[-1].op == OP["Label"]:
            f.insns[-1].label = (SYNTH, f.synth + 7)
        return f
    raise ValueError(rule)


RULES = ["duplicate label", "bad gpr", "bad fpr", "bad vf", "bad LO/HI pipeline", "bad temp", "write to r0",
         "immediate destination", "temp read before assignment", "data op without destination", "bad access size",
         "128-bit access needs a gpr", "fpr destination outside FPU/load", "lwc1 must be 4 bytes",
         "MMI operands must be gprs", "vf destination outside VU/lqc2", "bad VU field", "bad pipeline",
         "COP0 register without native meaning", "undefined label", "implicit fallthrough into",
         "function must start with a label", "function must start with its entry label",
         "function must end with a terminator"]


def seed_functions(seed):
    """One valid function, then one for each rule broken in a copy of it."""
    rng = random.Random(seed)
    valid = random_valid(rng)
    out = [("valid", valid)]
    for rule in RULES:
        for _ in range(8):
            broken = break_rule(valid, rng, rule)
            if broken is not None:
                break
            valid2 = random_valid(rng)
            broken = break_rule(valid2, rng, rule)
            if broken is not None:
                break
        if broken is not None:
            out.append((rule, broken))
    return out


# ---- records for ir_record_tool ----

def record(f):
    def opd(o):
        return "%d %d %d %d %d" % (o.kind, o.num, o.imm, o.variant, o.alt)

    lines = ["F %d %d %d" % (f.entry, f.temps, f.synth)]
    for x in f.insns:
        fields = " ".join(str(getattr(x, n)) for n in INSN_FIELDS)
        cases = " ".join("%d %d %d" % (v, l[0], l[1]) for v, l in x.cases)
        lines.append("I %d %s %s %s %s %d %d %d %d %d %s" % (x.op, opd(x.dst), opd(x.a), opd(x.b), fields,
                                                             x.label[0], x.label[1], x.label2[0], x.label2[1],
                                                             len(x.cases), cases))
    lines.append("E")
    return "\n".join(lines) + "\n"


def tool_results(tool, funcs, work):
    path = os.path.join(work, "records.txt")
    with open(path, "w") as out:
        for f in funcs:
            out.write(record(f))
    p = subprocess.run([tool, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    if p.returncode != 0:
        raise RuntimeError("ir_record_tool failed (%d): %s" % (p.returncode, p.stderr.decode(errors="replace")))
    results, text, msgs, mode = [], [], [], "text"
    for line in p.stdout.decode("latin-1").split("\n")[:-1]:
        if line.startswith("#messages "):
            mode = "msgs"
        elif line == "#end":
            results.append(("".join(text), msgs))
            text, msgs, mode = [], [], "text"
        elif mode == "text":
            text.append(line + "\n")
        else:
            msgs.append(line)
    return results


def check_seeds(tool, first, count, work, verbose):
    """In batches of seeds, so that a long range needs little memory."""
    n = bad = 0
    covered = set()
    for start in range(first, first + count, 500):
        bn, bbad = check_batch(tool, start, min(500, first + count - start), work, covered)
        n, bad = n + bn, bad + bbad
    if verbose:
        print("messages met: %d kinds" % len(covered))
    return n, bad


def check_batch(tool, first, count, work, covered):
    funcs, where = [], []
    for seed in range(first, first + count):
        for what, f in seed_functions(seed):
            want = validate(f)
            # The broken copy must break the rule it was made for.
            if what != "valid" and not any(m.startswith(what) for m in want):
                raise RuntimeError("seed %d: the model's '%s' case gives %s" % (seed, what, want))
            if what == "valid" and want:
                raise RuntimeError("seed %d: the model's valid function gives %s" % (seed, want))
            # The text reads back into the same text.
            text = function_text(f)
            if what == "valid" and "?" not in text and function_text(parse_functions(text + "\n")[0]) != text:
                raise RuntimeError("seed %d: the model reads its own text back differently" % seed)
            funcs.append(f)
            where.append((seed, what))
    got = tool_results(tool, funcs, work)
    if len(got) != len(funcs):
        raise RuntimeError("ir_record_tool answered %d functions of %d" % (len(got), len(funcs)))
    bad = 0
    for f, (seed, what), (text, msgs) in zip(funcs, where, got):
        want_text, want_msgs = function_text(f), validate(f)
        covered.update(re.sub(r" (#\d+|[LS]\S*)$", "", m) for m in want_msgs)
        if text == want_text and msgs == want_msgs:
            continue
        bad += 1
        if bad <= 10:
            print("MISMATCH seed %d (%s):" % (seed, what))
            if text != want_text:
                wl, gl = want_text.split("\n"), text.split("\n")
                for i in range(max(len(wl), len(gl))):
                    w = wl[i] if i < len(wl) else "(none)"
                    g = gl[i] if i < len(gl) else "(none)"
                    if w != g:
                        print("  text line %d: model '%s', trennel '%s'" % (i + 1, w, g))
                        break
            if msgs != want_msgs:
                print("  messages: model %s\n            trennel %s" % (want_msgs, msgs))
    return len(funcs), bad


def check_trennel(trennel, elfs, work):
    """trennel's --ir output reads back into the same text, and every function in it is valid."""
    bad = 0
    total = 0
    for n, elf in enumerate(elfs):
        d = os.path.join(work, "t%d" % n)
        os.makedirs(d)
        ir = os.path.join(d, "ir.txt")
        p = subprocess.run([trennel, elf, "--select", "all", "--out", os.path.join(d, "m.c"), "--ir", ir,
                            "--report", os.path.join(d, "r.json")], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if p.returncode != 0:
            print("MISMATCH %s: trennel exit %d: %s" % (elf, p.returncode, p.stderr.decode(errors="replace")))
            bad += 1
            continue
        text = open(ir, encoding="latin-1").read()
        try:
            funcs = parse_functions(text)
        except TextError as e:
            print("MISMATCH %s: the IR text does not read: %s" % (elf, e))
            bad += 1
            continue
        again = "".join(function_text(f) + "\n" for f in funcs)
        if again != text:
            a, t = again.split("\n"), text.split("\n")
            i = next(i for i in range(min(len(a), len(t))) if a[i] != t[i]) if a != t else 0
            print("MISMATCH %s: line %d: model '%s', trennel '%s'" % (elf, i + 1, a[i], t[i]))
            bad += 1
        for f in funcs:
            total += 1
            m = validate(f)
            if m:
                print("MISMATCH %s: trennel emitted %08x, which the model refuses: %s" % (elf, f.entry, m[:3]))
                bad += 1
    return total, bad


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--tool", required=True, help="ir_record_tool")
    p.add_argument("--seeds", default="1:300")
    p.add_argument("--trennel", help="also read back trennel's --ir output for these executables")
    p.add_argument("elfs", nargs="*")
    p.add_argument("--verbose", action="store_true")
    a = p.parse_args()
    first, count = seed_range("TVK_IR_MODEL_SEEDS", a.seeds, "ir_model")
    with tempfile.TemporaryDirectory() as work:
        n, bad = check_seeds(a.tool, first, count, work, a.verbose)
        print("ir_model: seeds %d:%d: %d functions, %d mismatches" % (first, count, n, bad))
        if a.trennel:
            tn, tbad = check_trennel(a.trennel, a.elfs, work)
            print("ir_model: trennel's IR text of %d executables: %d functions, %d mismatches"
                  % (len(a.elfs), tn, tbad))
            bad += tbad
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
