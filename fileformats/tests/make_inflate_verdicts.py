#!/usr/bin/env python3
"""Writes small hand-made deflate streams with Python's zlib's verdict on each,
one per line: name, verdict (ok, incomplete or invalid), stream in hex, output
in hex ("-" for none)."""
import sys
import zlib


class Bits:
    def __init__(self):
        self.value = 0
        self.count = 0

    def put(self, v, n):  # n bits, least significant first
        self.value |= v << self.count
        self.count += n

    def code(self, c, n):  # a Huffman code, most significant bit first
        for i in range(n - 1, -1, -1):
            self.put((c >> i) & 1, 1)

    def done(self):
        return self.value.to_bytes((self.count + 7) // 8, "little")


def fixed_literal(b, c):
    if c < 144:
        b.code(0x30 + c, 8)
    else:
        b.code(0x190 + c - 144, 9)


def overlap(literals, length_code, distance):
    # Fixed block: literals, one match that overlaps what it copies, end.
    b = Bits()
    b.put(1, 1)
    b.put(1, 2)
    for c in literals:
        fixed_literal(b, c)
    sym, extra, n = length_code
    b.code(sym - 256, 7)
    b.put(extra, n)
    b.code(distance - 1, 5)  # distances 1 to 4 have no extra bits
    b.code(0, 7)
    return b.done()


def dynamic(lit_lengths, dist_lengths, body):
    # Final dynamic block. The code-length code has 0, 1, 2 and 18 at two
    # bits each (00, 01, 10, 11); body is a list of (code, bits) pairs.
    b = Bits()
    b.put(1, 1)
    b.put(2, 2)
    nlen = max(257, max(lit_lengths) + 1)
    b.put(nlen - 257, 5)
    b.put(len(dist_lengths) - 1, 5)
    b.put(18 - 4, 4)
    cl = {18: 2, 0: 2, 2: 2, 1: 2}
    for sym in (16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1):
        b.put(cl.get(sym, 0), 3)
    lengths = [lit_lengths.get(i, 0) for i in range(nlen)] + dist_lengths
    i = 0
    while i < len(lengths):
        run = 0
        while i + run < len(lengths) and lengths[i + run] == 0 and run < 138:
            run += 1
        if run >= 11:
            b.code(3, 2)
            b.put(run - 11, 7)
            i += run
        else:
            b.code(lengths[i], 2)
            i += 1
    for c, n in body:
        b.code(c, n)
    return b.done()


def one_distance_code(length):
    # 'A' (0), end of block (10), length 3 (11); one distance code alone.
    return dynamic({65: 1, 256: 2, 257: 2}, [length], [(0, 1), (3, 2), (0, length), (2, 2)])


def verdict(stream):
    d = zlib.decompressobj(-15)
    try:
        out = d.decompress(stream)
    except zlib.error:
        return "invalid", b""
    return ("ok" if d.eof else "incomplete"), out


def main():
    cases = [
        # A final dynamic block whose code-length code has no codes at all.
        # Its 258 lengths need 287 bits in all.
        ("empty-length-code-short", b"\x05" + bytes(19)),
        ("empty-length-code-just-short", b"\x05" + bytes(34)),
        ("empty-length-code-enough", b"\x05" + bytes(35)),
        ("empty-length-code-long", b"\x05" + bytes(40)),
        # Matches shorter than the data left that start inside the output.
        ("overlap-period-2", overlap(b"ab", (261, 0, 0), 2)),
        ("overlap-period-3", overlap(b"xyz", (266, 1, 1), 3)),
        ("overlap-period-4", overlap(b"1234", (269, 3, 2), 4)),
        # A code with a single symbol may leave the code incomplete only as a
        # one-bit code.
        ("one-distance-code-of-1-bit", one_distance_code(1)),
        ("one-distance-code-of-2-bits", one_distance_code(2)),
        ("only-end-of-block-of-1-bit", dynamic({256: 1}, [0], [(0, 1)])),
        ("only-end-of-block-of-2-bits", dynamic({256: 2}, [0], [(0, 2)])),
    ]
    lines = []
    for name, stream in cases:
        v, out = verdict(stream)
        lines.append("%s %s %s %s\n" % (name, v, stream.hex(), out.hex() or "-"))
    with open(sys.argv[1], "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
