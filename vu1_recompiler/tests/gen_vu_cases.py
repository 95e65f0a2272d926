"""Writes random VU instruction pairs with their expected listing texts.

Each line: pc lower upper upper-mnemonic lower-mnemonic | expected text.
Usage: gen_vu_cases.py OUT COUNT_PER_OP SEED
"""
import random
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import vu_words as vw


def flags(rng):
    bits = rng.choice([0, 0, 0, vw.E, vw.M, vw.D | vw.T, vw.E | vw.M | vw.D | vw.T])
    marks = "".join(ch for ch, b in zip("emdt", (vw.E, vw.M, vw.D, vw.T)) if bits & b)
    return bits, (" [%s]" % marks if marks else "")


def main():
    out, per_op, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    lines = []

    def emit(pc, lw, uw, un, ln, text):
        lines.append("%x %08x %08x %s %s | %s" % (pc, lw, uw, un, ln, text))

    for _ in range(per_op):
        for un in vw.UPPER_NAMES:
            pc = rng.randrange(0x800) * 8
            uw, ut = vw.upper_case(rng, un)
            ln = rng.choice(vw.LOWER_NAMES)
            lw, lt = vw.lower_case(rng, ln, pc)
            fb, marks = flags(rng)
            emit(pc, lw, uw | fb, un, ln, ut + marks + " | " + lt)
        for ln in vw.LOWER_NAMES:
            pc = rng.randrange(0x800) * 8
            lw, lt = vw.lower_case(rng, ln, pc)
            un = rng.choice(vw.UPPER_NAMES)
            uw, ut = vw.upper_case(rng, un)
            emit(pc, lw, uw, un, ln, ut + " | " + lt)
        # LOI: any lower word is the immediate.
        pc = rng.randrange(0x800) * 8
        un = rng.choice(vw.UPPER_NAMES)
        uw, ut = vw.upper_case(rng, un)
        imm = rng.randrange(1 << 32)
        emit(pc, imm, uw | vw.I, un, "-", ut + " | loi 0x%x" % imm)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


main()
