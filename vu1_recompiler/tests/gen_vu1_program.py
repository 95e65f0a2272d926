"""Writes a guest program whose data holds VU1 microprograms as VIF MPG uploads
inside DMA packets, as a game's executable carries them, plus the listing that
quorrel should print for it and the raw code of each program.

Usage: gen_vu1_program.py OUT.s OUT_LISTING.txt RAW_DIR
The listing names each image "== @label"; the test puts in the label's address.
"""
import os
import struct
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import vu_words as vw
from vu_words import upper as U, lower as L

NOP = U("nop")
LNOP = L("move")  # move with dest 0: the lower no-op
E = vw.E
I = vw.I

# Microprograms: (upper word, lower word, listing text) per instruction.
STRAIGHT = [
    (U("add", 0xF, 3, 2, 1), L("iaddiu", 0, 1, 0, low11=5), "add.xyzw vf1, vf2, vf3 | iaddiu vi1, vi0, 0x5"),
    (U("add", 0xF, 1, 1, 4), L("sq", 0xF, 1, 4, low11=0), "add.xyzw vf4, vf1, vf1 | sq.xyzw vf4, 0(vi1)"),
    (U("mulbc", 0x8, 5, 4, 6, bc=3), L("iaddi", 0, 2, 1, 0x1F), "mulbc.x vf6, vf4, vf5.w | iaddi vi2, vi1, -1"),
    (NOP | E, LNOP, "nop [e] | move.none vf0, vf0"),
    (NOP, L("xtop", ft=3), "nop | xtop vi3"),
]
# Counts vi1 up to 10; the delay slot stores each count.
LOOP = [
    (NOP, L("iaddiu", 0, 1, 0, low11=0), "nop | iaddiu vi1, vi0, 0x0"),
    (NOP, L("iaddiu", 0, 2, 0, low11=10), "nop | iaddiu vi2, vi0, 0xa"),
    (NOP, L("iaddi", 0, 1, 1, 1), "nop | iaddi vi1, vi1, 1"),
    (NOP, L("ibne", 0, 2, 1, low11=-2), "nop | ibne vi2, vi1, 0x%x"),
    (NOP, L("isw", 0x8, 1, 0, low11=0), "nop | isw.x vi1, 0(vi0)"),
    (NOP | E, LNOP, "nop [e] | move.none vf0, vf0"),
    (NOP, LNOP, "nop | move.none vf0, vf0"),
]
# At micro address 0: jr to vi1 * 8 = 0x4000 comes back to 0; the second pass
# takes the ibeq to the end.
JUMP = [
    (NOP, L("iaddi", 0, 2, 2, 1), "nop | iaddi vi2, vi2, 1"),
    (NOP, L("ibeq", 0, 5, 2, low11=3), "nop | ibeq vi5, vi2, 0x28"),
    (NOP, L("iaddiu", 1, 1, 0, low11=0), "nop | iaddiu vi1, vi0, 0x800"),
    (NOP, L("jr", fs=1), "nop | jr vi1"),
    (NOP, LNOP, "nop | move.none vf0, vf0"),
    (NOP | E, LNOP, "nop [e] | move.none vf0, vf0"),
    (NOP, LNOP, "nop | move.none vf0, vf0"),
]
# Both halves write vf1: the upper result stays.
BOTH = [
    (U("add", 0xE, 2, 1, 1), L("lq", 0xE, 1, 0, low11=0), "add.xyz vf1, vf1, vf2 | lq.xyz vf1, 0(vi0)"),
    (NOP | E, LNOP, "nop [e] | move.none vf0, vf0"),
    (NOP, LNOP, "nop | move.none vf0, vf0"),
]
# Instructions without a translation, and a LOI.
REJECTS = [
    (NOP, L("esin", 0, 0, 3), "nop | esin P, vf3.x"),
    (U("opmula", 0xE, 2, 1), LNOP, "opmula.xyz ACC, vf1, vf2 | move.none vf0, vf0"),
    (NOP | I, 0x3F800000, "nop | loi 0x3f800000"),
    (NOP | I, 0x80000001, "nop | loi 0x80000001"),
    (NOP, L("fmand", ft=1, fs=2), "nop | fmand vi1, vi2"),
    (NOP | E, L("waitq"), "nop [e] | waitq"),
    (NOP, L("rnext", 0xF, 4), "nop | rnext.xyzw vf4, R"),
]


def words_of(program):
    out = []
    for up, lo, _ in program:
        out += [lo & 0xFFFFFFFF, up & 0xFFFFFFFF]
    return out


def texts(program, micro):
    lines = []
    for k, (_, _, text) in enumerate(program):
        pc = micro + 8 * k
        if "%x" in text:
            text = text % vw.target(pc, -2)
        lines.append("%05x: %s" % (pc, text))
    return lines


class Asm:
    def __init__(self):
        self.lines = []

    def label(self, name):
        self.lines.append("%s:" % name)

    def words(self, ws):
        for w in ws:
            self.lines.append("        .word 0x%08x" % w)

    def mpg(self, program, micro_dword, label=None):
        if label:
            self.label(label)
        self.words([0x4A000000 | (len(program) & 0xFF) << 16 | micro_dword])
        self.words(words_of(program))

    def dma_tag(self, qwc):
        # cnt tag with two VIF NOPs in its upper half
        self.words([0x10000000 | qwc, 0, 0, 0])


def main():
    out_s, out_listing, raw_dir = sys.argv[1:4]
    a = Asm()
    a.lines += ["        .set noreorder", "        .section .text.entry, \"ax\"", "        .globl _start",
                "_start:", "1:      b 1b", "        nop", "        .section .rodata", "        .align 4"]
    listing = []

    # One image from two uploads that continue each other, 16 bytes apart.
    a.dma_tag(2)
    a.mpg(STRAIGHT[:3], 0x10, "straight")
    a.words([0, 0, 0, 0])
    a.mpg(STRAIGHT[3:], 0x13)
    listing += ["== @straight"] + texts(STRAIGHT, 0x80)

    # 20 bytes apart: two images.
    a.dma_tag(3)
    a.mpg(LOOP[:4], 0x40, "loop_a")
    a.words([0x01000404, 0, 0, 0, 0])  # STCYCL and VIF NOPs
    a.mpg(LOOP[4:], 0x44, "loop_b")
    listing += ["== @loop_a"] + texts(LOOP[:4], 0x200)
    listing += ["== @loop_b"] + texts(LOOP[4:], 0x220)

    # The whole loop as one upload, then the rejects.
    a.mpg(LOOP, 0x100, "loop")
    listing += ["== @loop"] + texts(LOOP, 0x800)
    a.mpg(REJECTS, 0x180, "rejects")
    listing += ["== @rejects"] + texts(REJECTS, 0xC00)

    # A repeat is dropped; the same code elsewhere is a new image.
    a.mpg(STRAIGHT, 0x10)
    a.mpg(STRAIGHT, 0x300, "straight_moved")
    listing += ["== @straight_moved"] + texts(STRAIGHT, 0x1800)
    a.dma_tag(4)
    a.mpg(JUMP, 0, "jump")
    listing += ["== @jump"] + texts(JUMP, 0)
    a.mpg(BOTH, 0x200, "both")
    listing += ["== @both"] + texts(BOTH, 0x1000)
    # Past the end of micro memory: no image.
    a.mpg(LOOP, 0x7FE)
    a.words([0x17000000])  # MSCNT

    # The second segment repeats an upload: repeats are judged per segment.
    a.lines += ["        .data", "        .align 4"]
    a.words([0x11111111, 0x22222222])
    a.mpg(STRAIGHT, 0x10, "straight_data")
    listing += ["== @straight_data"] + texts(STRAIGHT, 0x80)
    a.lines += ["        .bss", "        .space 256"]

    with open(out_s, "w") as f:
        f.write("\n".join(a.lines) + "\n")
    with open(out_listing, "w") as f:
        f.write("\n".join(listing) + "\n")
    os.makedirs(raw_dir, exist_ok=True)
    for name, program in (("straight", STRAIGHT), ("loop", LOOP), ("rejects", REJECTS)):
        with open(os.path.join(raw_dir, name + ".bin"), "wb") as f:
            f.write(struct.pack("<%dI" % (2 * len(program)), *words_of(program)))


main()
