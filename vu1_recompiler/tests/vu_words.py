"""A small VU assembler for test fixtures.

Builds instruction words from the hardware's own opcode layout (an opcode
field plus the operand fields each operation uses), independently of the
decoder's mask and match table, and prints the text the listing should show.
"""
import random

# Upper SPECIAL1 ops: opcode in bits 5..0; "bc" ops take the component in bits 1..0.
UPPER1 = {
    "addbc": 0x00, "subbc": 0x04, "maddbc": 0x08, "msubbc": 0x0C, "maxbc": 0x10, "minibc": 0x14,
    "mulbc": 0x18, "mulq": 0x1C, "maxi": 0x1D, "muli": 0x1E, "minii": 0x1F, "addq": 0x20,
    "maddq": 0x21, "addi": 0x22, "maddi": 0x23, "subq": 0x24, "msubq": 0x25, "subi": 0x26,
    "msubi": 0x27, "add": 0x28, "madd": 0x29, "mul": 0x2A, "max": 0x2B, "sub": 0x2C, "msub": 0x2D,
    "opmsub": 0x2E, "mini": 0x2F,
}
# Upper SPECIAL2 ops: bits 5..2 all set, opcode = bits 10..6 << 2 | bits 1..0.
UPPER2 = {
    "addabc": 0x00, "subabc": 0x04, "maddabc": 0x08, "msubabc": 0x0C, "itof0": 0x10, "itof4": 0x11,
    "itof12": 0x12, "itof15": 0x13, "ftoi0": 0x14, "ftoi4": 0x15, "ftoi12": 0x16, "ftoi15": 0x17,
    "mulabc": 0x18, "mulaq": 0x1C, "abs": 0x1D, "mulai": 0x1E, "clipw": 0x1F, "addaq": 0x20,
    "maddaq": 0x21, "addai": 0x22, "maddai": 0x23, "subaq": 0x24, "msubaq": 0x25, "subai": 0x26,
    "msubai": 0x27, "adda": 0x28, "madda": 0x29, "mula": 0x2A, "suba": 0x2C, "msuba": 0x2D,
    "opmula": 0x2E, "nop": 0x2F,
}
# Lower ops with bit 31 clear: opcode in bits 31..25.
LOWER_TOP = {
    "lq": 0x00, "sq": 0x01, "ilw": 0x04, "isw": 0x05, "iaddiu": 0x08, "isubiu": 0x09, "fceq": 0x10,
    "fcset": 0x11, "fcand": 0x12, "fcor": 0x13, "fseq": 0x14, "fsset": 0x15, "fsand": 0x16,
    "fsor": 0x17, "fmeq": 0x18, "fmand": 0x1A, "fmor": 0x1B, "fcget": 0x1C, "b": 0x20, "bal": 0x21,
    "jr": 0x24, "jalr": 0x25, "ibeq": 0x28, "ibne": 0x29, "ibltz": 0x2C, "ibgtz": 0x2D,
    "iblez": 0x2E, "ibgez": 0x2F,
}
# Lower LOWER1 ops (bits 31..25 = 0x40): opcode in bits 5..0.
LOWER1 = {"iadd": 0x30, "isub": 0x31, "iaddi": 0x32, "iand": 0x34, "ior": 0x35}
# Lower LOWER2 ops: bits 5..2 all set, opcode = bits 10..6 << 2 | bits 1..0.
LOWER2 = {
    "move": 0x30, "mr32": 0x31, "lqi": 0x34, "sqi": 0x35, "lqd": 0x36, "sqd": 0x37, "div": 0x38,
    "sqrt": 0x39, "rsqrt": 0x3A, "waitq": 0x3B, "mtir": 0x3C, "mfir": 0x3D, "ilwr": 0x3E,
    "iswr": 0x3F, "rnext": 0x40, "rget": 0x41, "rinit": 0x42, "rxor": 0x43, "mfp": 0x64,
    "xtop": 0x68, "xitop": 0x69, "xgkick": 0x6C, "esadd": 0x70, "ersadd": 0x71, "eleng": 0x72,
    "erleng": 0x73, "eatanxy": 0x74, "eatanxz": 0x75, "esum": 0x76, "esqrt": 0x78, "ersqrt": 0x79,
    "ercpr": 0x7A, "waitp": 0x7B, "esin": 0x7C, "eatan": 0x7D, "eexp": 0x7E,
}

E, M, D, T, I = 1 << 30, 1 << 29, 1 << 28, 1 << 27, 1 << 31


def dest_text(d):
    if d == 0:
        return ".none"
    return "." + "".join(c for c, bit in zip("xyzw", (8, 4, 2, 1)) if d & bit)


def fields(dest=0, ft=0, fs=0, fd=0):
    return dest << 21 | ft << 16 | fs << 11 | fd << 6


def upper(name, dest=0, ft=0, fs=0, fd=0, bc=0):
    """Upper word of `name`; the caller keeps unused fields at 0."""
    if name in UPPER1:
        return fields(dest, ft, fs, fd) | UPPER1[name] | bc
    op = UPPER2[name] | bc
    return fields(dest, ft, fs) | (op >> 2) << 6 | 0x3C | (op & 3)


def lower(name, dest=0, ft=0, fs=0, fd=0, low11=0):
    """Lower word of `name`: dest/ft/fs/fd in the usual places, low11 in bits 10..0."""
    f = fields(dest, ft, fs)
    if name in LOWER_TOP:
        return LOWER_TOP[name] << 25 | f | (low11 & 0x7FF)
    if name in LOWER1:
        return 0x80000000 | f | fd << 6 | LOWER1[name]
    op = LOWER2[name]
    return 0x80000000 | f | (op >> 2) << 6 | 0x3C | (op & 3)


def bcname(name):
    return name.endswith("bc")


def upper_case(rng, name):
    """Random operands for an upper op: (word, expected text)."""
    d, ft, fs, fd, bc = rng.randrange(16), rng.randrange(32), rng.randrange(32), rng.randrange(32), rng.randrange(4)
    base = name[:-2] if bcname(name) else name
    mnem = name
    vfd, vfs, vft = "vf%d" % fd, "vf%d" % fs, "vf%d" % ft
    if name == "nop":
        return upper("nop"), "nop"
    if name == "clipw":
        return upper(name, 0xE, ft, fs), "clipw.xyz %s, %s.w" % (vfs, vft)
    if name in ("abs",) or name.startswith("ftoi") or name.startswith("itof"):
        return upper(name, d, ft, fs), "%s%s %s, %s" % (mnem, dest_text(d), vft, vfs)
    if name == "opmula":
        return upper(name, d, ft, fs), "opmula%s ACC, %s, %s" % (dest_text(d), vfs, vft)
    if name == "opmsub":
        return upper(name, d, ft, fs, fd), "opmsub%s %s, %s, %s" % (dest_text(d), vfd, vfs, vft)
    acc = name in UPPER2
    if bcname(name):
        third = "%s.%s" % (vft, "xyzw"[bc])
    elif base.endswith("q") and base not in ("madd",):
        third, ft = "Q", 0
    elif base.endswith("i") and base not in ("mini",):
        third, ft = "I", 0
    else:
        third, bc = vft, 0
    if not bcname(name):
        bc = 0
    if acc:
        return upper(name, d, ft, fs, 0, bc), "%s%s ACC, %s, %s" % (mnem, dest_text(d), vfs, third)
    return upper(name, d, ft, fs, fd, bc), "%s%s %s, %s, %s" % (mnem, dest_text(d), vfd, vfs, third)


def target(pc, imm11):
    return (pc + 8 + imm11 * 8) % 0x4000


def lower_case(rng, name, pc):
    """Random operands for a lower op at byte address pc: (word, expected text)."""
    d, ft, fs, fd = rng.randrange(16), rng.randrange(32), rng.randrange(32), rng.randrange(32)
    imm = rng.randrange(-1024, 1024)
    fsf, ftf = rng.randrange(4), rng.randrange(4)
    c = "xyzw"
    vft, vfs, it, is_, id_ = "vf%d" % ft, "vf%d" % fs, "vi%d" % ft, "vi%d" % fs, "vi%d" % fd
    dt = dest_text(d)
    if name == "b":
        return lower(name, low11=imm), "b 0x%x" % target(pc, imm)
    if name == "bal":
        return lower(name, ft=ft, low11=imm), "bal %s, 0x%x" % (it, target(pc, imm))
    if name in ("ibeq", "ibne"):
        return lower(name, ft=ft, fs=fs, low11=imm), "%s %s, %s, 0x%x" % (name, it, is_, target(pc, imm))
    if name in ("ibgez", "ibgtz", "iblez", "ibltz"):
        return lower(name, fs=fs, low11=imm), "%s %s, 0x%x" % (name, is_, target(pc, imm))
    if name in ("div", "rsqrt"):
        return lower(name, ftf << 2 | fsf, ft, fs), "%s Q, %s.%s, %s.%s" % (name, vfs, c[fsf], vft, c[ftf])
    if name in ("eatan", "eexp", "ercpr", "ersqrt", "esin", "esqrt"):
        return lower(name, fsf, 0, fs), "%s P, %s.%s" % (name, vfs, c[fsf])
    fixed_dest = {"eatanxy": 0xC, "eatanxz": 0xA, "eleng": 0xE, "erleng": 0xE, "ersadd": 0xE,
                  "esadd": 0xE, "esum": 0xF}
    if name in fixed_dest:
        return lower(name, fixed_dest[name], 0, fs), "%s P, %s" % (name, vfs)
    if name in ("fcand", "fceq", "fcor", "fcset"):
        v = rng.randrange(1 << 24)
        w = LOWER_TOP[name] << 25 | v
        return w, ("%s vi1, 0x%x" % (name, v)) if name != "fcset" else "fcset 0x%x" % v
    if name in ("fcget", "xitop", "xtop"):
        return lower(name, ft=ft), "%s %s" % (name, it)
    if name in ("fmand", "fmeq", "fmor", "jalr"):
        return lower(name, ft=ft, fs=fs), "%s %s, %s" % (name, it, is_)
    if name in ("fsand", "fseq", "fsor"):
        hi = rng.randrange(2)
        return lower(name, hi, ft, 0, low11=imm), "%s %s, 0x%x" % (name, it, hi << 11 | (imm & 0x7FF))
    if name == "fsset":
        hi, mid = rng.randrange(2), rng.randrange(32)
        return lower(name, hi, 0, 0, low11=mid << 6), "fsset 0x%x" % (hi << 11 | mid << 6)
    if name in ("iadd", "iand", "ior", "isub"):
        return lower(name, 0, ft, fs, fd), "%s %s, %s, %s" % (name, id_, is_, it)
    if name == "iaddi":
        imm5 = rng.randrange(-16, 16)
        return lower(name, 0, ft, fs, imm5 & 0x1F), "iaddi %s, %s, %d" % (it, is_, imm5)
    if name in ("iaddiu", "isubiu"):
        v = rng.randrange(1 << 15)
        return lower(name, v >> 11, ft, fs, low11=v), "%s %s, %s, 0x%x" % (name, it, is_, v)
    if name in ("ilw", "isw"):
        return lower(name, d, ft, fs, low11=imm), "%s%s %s, %d(%s)" % (name, dt, it, imm, is_)
    if name in ("ilwr", "iswr"):
        return lower(name, d, ft, fs), "%s%s %s, (%s)" % (name, dt, it, is_)
    if name == "jr":
        return lower(name, fs=fs), "jr %s" % is_
    if name == "lq":
        return lower(name, d, ft, fs, low11=imm), "lq%s %s, %d(%s)" % (dt, vft, imm, is_)
    if name == "lqd":
        return lower(name, d, ft, fs), "lqd%s %s, (--%s)" % (dt, vft, is_)
    if name == "lqi":
        return lower(name, d, ft, fs), "lqi%s %s, (%s++)" % (dt, vft, is_)
    if name == "mfir":
        return lower(name, d, ft, fs), "mfir%s %s, %s" % (dt, vft, is_)
    if name == "mfp":
        return lower(name, d, ft), "mfp%s %s, P" % (dt, vft)
    if name in ("move", "mr32"):
        return lower(name, d, ft, fs), "%s%s %s, %s" % (name, dt, vft, vfs)
    if name == "mtir":
        return lower(name, fsf, ft, fs), "mtir %s, %s.%s" % (it, vfs, c[fsf])
    if name in ("rget", "rnext"):
        return lower(name, d, ft), "%s%s %s, R" % (name, dt, vft)
    if name in ("rinit", "rxor"):
        return lower(name, fsf, 0, fs), "%s R, %s.%s" % (name, vfs, c[fsf])
    if name == "sq":
        return lower(name, d, ft, fs, low11=imm), "sq%s %s, %d(%s)" % (dt, vfs, imm, it)
    if name == "sqd":
        return lower(name, d, ft, fs), "sqd%s %s, (--%s)" % (dt, vfs, it)
    if name == "sqi":
        return lower(name, d, ft, fs), "sqi%s %s, (%s++)" % (dt, vfs, it)
    if name == "sqrt":
        return lower(name, ftf << 2, ft, 0), "sqrt Q, %s.%s" % (vft, c[ftf])
    if name in ("waitp", "waitq"):
        return lower(name), name
    if name == "xgkick":
        return lower(name, fs=fs), "xgkick %s" % is_
    raise KeyError(name)


UPPER_NAMES = sorted(list(UPPER1) + list(UPPER2))
LOWER_NAMES = sorted(list(LOWER_TOP) + list(LOWER1) + list(LOWER2))
