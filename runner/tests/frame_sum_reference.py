#!/usr/bin/env python3
"""Reference frame sums and snapshot bytes for the frame hand-off tests.

Pictures are RGBA bytes with byte i = (i * 37 + 11) & 0xff. The sum is FNV-1a
64 over little-endian 8-byte words, leftover bytes one at a time."""
import struct
import sys

MASK = (1 << 64) - 1


def picture(w, h):
    return bytes((i * 37 + 11) & 0xFF for i in range(w * h * 4))


def word_fnv(data):
    h = 0xCBF29CE484222325
    whole = len(data) // 8 * 8
    for (w,) in struct.iter_unpack("<Q", data[:whole]):
        h = ((h ^ w) * 0x100000001B3) & MASK
    for b in data[whole:]:
        h = ((h ^ b) * 0x100000001B3) & MASK
    return h


def ppm(w, h, rgba):
    rgb = bytearray()
    for i in range(w * h):
        rgb += rgba[i * 4:i * 4 + 3]
    return b"P6\n%d %d\n255\n" % (w, h) + bytes(rgb)


def main():
    out = []
    for w, h in ((640, 448), (5, 3)):
        out.append("constexpr uint64_t kSum%dx%d = 0x%016xull;" % (w, h, word_fnv(picture(w, h))))
    out.append("constexpr uint64_t kSum13 = 0x%016xull;" % word_fnv(picture(13, 1)[:13]))
    snap = ppm(5, 3, picture(5, 3))
    out.append("constexpr unsigned char kSnap5x3[] = {%s};" % ",".join(str(b) for b in snap))
    with open(sys.argv[1], "w") as f:
        f.write("// Made by frame_sum_reference.py.\n#pragma once\n#include <cstdint>\n" + "\n".join(out) + "\n")


main()
