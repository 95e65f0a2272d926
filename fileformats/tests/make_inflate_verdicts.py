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
    ]
    lines = []
    for name, stream in cases:
        v, out = verdict(stream)
        lines.append("%s %s %s %s\n" % (name, v, stream.hex(), out.hex() or "-"))
    with open(sys.argv[1], "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
