#!/usr/bin/env python3
"""Writes deflate and zlib streams made by Python's zlib, with their inputs, into
one file for the inflate tests.

Layout (little-endian): b"TVKDEFL1", u32 input count, then per input u32 length
and bytes; u32 case count, then per case u8 framing (0 raw, 1 zlib), u8 input
index, u16 name length, name, u32 stream length, stream.
"""
import os
import random
import struct
import sys
import zlib

STRATEGIES = [
    ("default", zlib.Z_DEFAULT_STRATEGY),
    ("filtered", zlib.Z_FILTERED),
    ("huffman", zlib.Z_HUFFMAN_ONLY),
    ("rle", zlib.Z_RLE),
    ("fixed", zlib.Z_FIXED),
]


def text_data(size, rng):
    words = ("the of and to in is was that for on with as by at from his her they "
             "disc image texture sound memory card thread vblank kernel pad stream "
             "recompiler guest host frame pixel archive Tavrin Vesk 0x00100000 "
             "quick brown fox jumps over lazy dog lorem ipsum dolor sit amet").split()
    out = []
    n = 0
    while n < size:
        line = " ".join(rng.choice(words) for _ in range(rng.randint(3, 14)))
        line += rng.choice([".", ",", ";", "!", "?"]) + " %d\n" % rng.randint(0, 99999)
        out.append(line)
        n += len(line)
    return "".join(out).encode()[:size]


def executable_data(size):
    for cand in (os.path.realpath(sys.executable), "/bin/bash", "/usr/bin/cmake", "/bin/ls"):
        try:
            with open(cand, "rb") as f:
                blob = f.read()
        except OSError:
            continue
        if len(blob) >= 2 * size:
            start = len(blob) // 4
            return blob[start:start + size]
    raise SystemExit("no executable of %d bytes found for test data" % (2 * size))


def compress(data, level, strategy, wbits, flushes=None, mem_level=8):
    c = zlib.compressobj(level, zlib.DEFLATED, wbits, mem_level, strategy)
    if not flushes:
        return c.compress(data) + c.flush(zlib.Z_FINISH)
    out = []
    pos = 0
    for cut, mode in flushes:
        out.append(c.compress(data[pos:cut]))
        out.append(c.flush(mode))
        pos = cut
    out.append(c.compress(data[pos:]))
    out.append(c.flush(zlib.Z_FINISH))
    return b"".join(out)


def main():
    out_path = sys.argv[1]
    rng = random.Random(1105)
    big = [
        ("text", text_data(64 * 1024, rng)),
        ("random", bytes(rng.getrandbits(8) for _ in range(24 * 1024))),
        ("zeros", bytes(64 * 1024)),
        ("exe", executable_data(64 * 1024)),
    ]
    small = [(name + "-small", data[:n]) for (name, data), n in zip(big, (3000, 700, 2000, 2500))]
    inputs = big + small

    cases = []

    def add(name, framing, index, stream):
        cases.append((framing, index, name, stream))

    for index, (dname, data) in enumerate(inputs):
        levels = range(10) if index < len(big) else (0, 1, 6, 9)
        for framing, wbits in ((0, -15), (1, 15)):
            fname = ("raw", "zlib")[framing]
            for level in levels:
                for sname, strategy in STRATEGIES:
                    add("%s/%s/level%d/%s" % (dname, fname, level, sname), framing, index,
                        compress(data, level, strategy, wbits))
            # Sync and full flushes, including ones that have no new data (empty
            # stored blocks) at the start, back to back, and just before the end.
            n = len(data)
            cuts = sorted({0, n // 7, n // 7, n // 3, n // 2, (2 * n) // 3, n - 1, n})
            flushes = []
            for i, cut in enumerate(cuts):
                flushes.append((cut, zlib.Z_SYNC_FLUSH if i % 2 == 0 else zlib.Z_FULL_FLUSH))
            flushes.append((n, zlib.Z_SYNC_FLUSH))
            for level in (1, 6, 9):
                add("%s/%s/level%d/flushes" % (dname, fname, level), framing, index,
                    compress(data, level, zlib.Z_DEFAULT_STRATEGY, wbits, flushes))
        # Smaller windows and memory levels change the zlib header and the codes.
        if index < len(big):
            for wbits, mem_level in ((9, 1), (12, 4), (15, 9)):
                add("%s/zlib/window%d/mem%d" % (dname, wbits, mem_level), 1, index,
                    compress(data, 6, zlib.Z_DEFAULT_STRATEGY, wbits, mem_level=mem_level))

    # Check the streams against the reference before handing them on.
    for framing, index, name, stream in cases:
        d = zlib.decompressobj(-15 if framing == 0 else 15)
        if d.decompress(stream) != inputs[index][1] or not d.eof or d.unused_data:
            raise SystemExit("reference decoder disagrees on " + name)

    blob = [b"TVKDEFL1", struct.pack("<I", len(inputs))]
    for _, data in inputs:
        blob += [struct.pack("<I", len(data)), data]
    blob.append(struct.pack("<I", len(cases)))
    for framing, index, name, stream in cases:
        nb = name.encode()
        blob += [struct.pack("<BBH", framing, index, len(nb)), nb, struct.pack("<I", len(stream)), stream]
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(b"".join(blob))
    os.replace(tmp, out_path)


if __name__ == "__main__":
    main()
