"""Writes the demo's VU1 microprogram as an assembly file: one DMA-ready VIF
packet (VIF NOPs, then an MPG upload to micro address 0) that the EE sends to
VIF1 at start-up, as a game's executable carries its microprograms.

The program transforms the object's vertices by the matrix at data qwords
0-3, lights them with the light direction at 4, the colour at 5 and the
ambient colour at 6, and kicks the GIF packet that it builds at qword 200.
Qword 7.x holds the vertex count, qword 8 the GIF tag; the vertices start at
qword 9, three qwords each: position (x, y, z, 1), normal, texel (integers).

Usage: make_demo_vu1.py VU_WORDS_DIR OUT.s
"""
import sys

sys.dont_write_bytecode = True  # keep the source folders clean
sys.path.insert(0, sys.argv[1])

import vu_words as vw  # noqa: E402
from vu_words import lower as L, upper as U  # noqa: E402

X, Y, Z, W = 8, 4, 2, 1
XYZ, XYZW = 14, 15
NOP = U("nop")
LNOP = L("move")
OUT = 200

PROGRAM = [
    (NOP, L("lq", XYZW, 1, 0, low11=0)),
    (NOP, L("lq", XYZW, 2, 0, low11=1)),
    (NOP, L("lq", XYZW, 3, 0, low11=2)),
    (NOP, L("lq", XYZW, 4, 0, low11=3)),
    (NOP, L("lq", XYZW, 5, 0, low11=4)),
    (NOP, L("lq", XYZW, 6, 0, low11=5)),
    (NOP, L("lq", XYZW, 14, 0, low11=6)),
    (NOP, L("ilw", X, 3, 0, low11=7)),
    (NOP, L("lq", XYZW, 15, 0, low11=8)),
    (NOP, L("iaddiu", 0, 1, 0, low11=9)),
    (NOP, L("iaddiu", 0, 2, 0, low11=OUT)),
    (NOP, L("sq", XYZW, 2, 15, low11=0)),
    (NOP, L("iaddiu", 0, 4, 0, low11=OUT)),
    (NOP, L("iaddi", 0, 2, 2, 1)),
    (U("sub", XYZW, 0, 0, 11), L("move", XYZW, 13, 14)),
    # loop: one vertex
    (NOP, L("lq", XYZW, 7, 1, low11=0)),
    (NOP, L("lq", XYZW, 8, 1, low11=1)),
    (NOP, L("lq", XYZW, 9, 1, low11=2)),
    (U("mulabc", XYZW, 7, 1, bc=0), LNOP),
    (U("maddabc", XYZW, 7, 2, bc=1), LNOP),
    (U("maddabc", XYZW, 7, 3, bc=2), LNOP),
    (U("maddbc", XYZW, 7, 4, 10, bc=3), LNOP),
    (U("mul", XYZ, 5, 8, 12), LNOP),
    (NOP, L("div", 3 << 2 | 3, 10, 0)),
    (U("addbc", X, 12, 12, 12, bc=1), LNOP),
    (U("addbc", X, 12, 12, 12, bc=2), LNOP),
    (U("maxbc", X, 0, 12, 12, bc=0), LNOP),
    (U("mulabc", XYZ, 12, 6, bc=0), LNOP),
    (U("maddbc", XYZ, 0, 14, 13, bc=3), LNOP),
    (NOP, L("waitq")),
    (U("mulq", XYZ, 0, 10, 10), LNOP),
    (U("ftoi0", XYZW, 16, 13), LNOP),
    (U("ftoi4", XYZ, 11, 10), LNOP),
    (NOP, L("sq", XYZW, 2, 9, low11=0)),
    (NOP, L("sq", XYZW, 2, 16, low11=1)),
    (NOP, L("sq", XYZW, 2, 11, low11=2)),
    (NOP, L("iaddi", 0, 1, 1, 3)),
    (NOP, L("iaddi", 0, 2, 2, 3)),
    (NOP, L("iaddi", 0, 3, 3, 0x1F)),
    (NOP, L("ibne", 0, 0, 3, low11=15 - 40)),
    (NOP, LNOP),
    (NOP, L("xgkick", fs=4)),
    (NOP | vw.E, LNOP),
    (NOP, LNOP),
]


def main():
    out = sys.argv[2]
    words = [0, 0, 0, 0x4A000000 | len(PROGRAM) << 16]
    for up, lo in PROGRAM:
        words += [lo & 0xFFFFFFFF, up & 0xFFFFFFFF]
    while len(words) % 4:
        words.append(0)
    lines = ["# Made by make_demo_vu1.py: the demo's VU1 microprogram as a VIF1 packet.",
             "        .section .rodata", "        .balign 16", "        .globl demo_vu1_packet",
             "demo_vu1_packet:"]
    lines += ["        .word 0x%08x" % w for w in words]
    lines += ["        .globl demo_vu1_packet_qwords", "        .balign 4", "demo_vu1_packet_qwords:",
              "        .word %d" % (len(words) // 4)]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


main()
