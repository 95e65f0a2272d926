#!/usr/bin/env python3
"""Texture archives ("#AMT") inside AFS archives for the place naming tests.

Writes into the output folder:
  amt0.bin       one archive with a 4-bit, an 8-bit, two RGBA textures and an empty slot
  disc/USR/TEX.AFS, disc/MENU.AFS   the AFS archives for the disc image
  pack/...       empty place-named files for a folder texture pack
  expected.txt   per place: archive/file, then the content name in hex (0 when
                 not found), tw, th, width, height
"""
import os
import struct
import sys

FNV_BASIS = 0xCBF29CE484222325
FNV_PRIME = 0x100000001B3


def fnv1a(data, h=FNV_BASIS):
    for b in data:
        h = ((h ^ b) * FNV_PRIME) & 0xFFFFFFFFFFFFFFFF
    return h


def csm1(i):
    return (i & 0xE7) | ((i << 1) & 0x10) | ((i >> 1) & 8)


class Tex:
    def __init__(self, fmt, tw, th, w, h, pixels, clut=b""):
        self.fmt, self.tw, self.th, self.w, self.h = fmt, tw, th, w, h
        self.pixels, self.clut = pixels, clut

    def rgba(self):
        """Decoded texels with the stored alpha."""
        out = bytearray()
        for i in range(self.w * self.h):
            if self.fmt == 0:
                out += self.pixels[4 * i:4 * i + 4]
            elif self.fmt == 19:
                k = csm1(self.pixels[i])
                out += self.clut[4 * k:4 * k + 4]
            else:
                b = self.pixels[i // 2]
                k = (b >> 4) if i & 1 else (b & 15)
                out += self.clut[4 * k:4 * k + 4]
        return bytes(out)

    def name(self):
        head = struct.pack("<HH", self.w, self.h)
        return fnv1a(self.rgba(), fnv1a(head))


def amt(textures, count=None):
    """An archive; None in the list leaves a slot empty."""
    n = len(textures) if count is None else count
    table_end = 32 + 4 * n
    headers_at = (table_end + 15) // 16 * 16
    body = bytearray()
    offsets = []
    headers = bytearray()
    for t in textures:
        if t is None:
            offsets.append(0)
            continue
        offsets.append(headers_at + len(headers))
        headers += bytes(48)
    data_start = headers_at + len(headers)
    k = 0
    for i, t in enumerate(textures):
        if t is None:
            continue
        data_off = data_start + len(body)
        body += t.pixels
        while len(body) % 16:
            body.append(0)
        clut_off = data_start + len(body) if t.clut else 0
        body += t.clut
        while len(body) % 16:
            body.append(0)
        hdr = struct.pack("<8xIHHHHII8xII", t.fmt, t.tw, t.th, t.w, t.h, data_off - 32, len(t.pixels),
                          (clut_off - 32) if t.clut else 0, len(t.clut))
        headers[48 * k:48 * k + 48] = hdr + bytes(48 - len(hdr))
        k += 1
    out = bytearray(b"#AMT" + bytes(12) + struct.pack("<I", n) + bytes(12))
    out += b"".join(struct.pack("<I", o) for o in offsets)
    out += bytes(n - len(offsets)) * 4 if n > len(offsets) else b""
    out += bytes(headers_at - len(out))
    out += headers + body
    return bytes(out)


def lcg(seed):
    x = seed
    while True:
        x = (x * 1103515245 + 12345) & 0xFFFFFFFF
        yield (x >> 16) & 0xFF


def random_bytes(n, seed):
    g = lcg(seed)
    return bytes(next(g) for _ in range(n))


def clut(n, seed):
    g = lcg(seed)
    out = bytearray()
    for _ in range(n):
        out += bytes([next(g), next(g), next(g), next(g) % 129])
    return bytes(out)


def afs(entries, gap=0):
    """AFS archive; entry data start at sector boundaries plus gap bytes."""
    n = len(entries)
    table_end = 8 + 8 * n
    pos = (table_end + 2047) // 2048 * 2048
    table = bytearray(b"AFS\0" + struct.pack("<I", n))
    data = bytearray()
    for e in entries:
        start = pos + len(data) + gap
        data += bytes(gap) + e
        table += struct.pack("<II", start, len(e))
        while (pos + len(data)) % 2048:
            data.append(0)
    return bytes(table) + bytes(pos - len(table)) + bytes(data)


def main():
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "disc", "USR"), exist_ok=True)

    four = Tex(20, 4, 3, 16, 8, random_bytes(64, 1), clut(16, 2))
    eight = Tex(19, 4, 4, 16, 16, random_bytes(256, 3), clut(256, 4))
    rgba = Tex(0, 3, 2, 8, 4, bytes((b % 129) if i % 4 == 3 else b for i, b in enumerate(random_bytes(128, 5))))
    rect = Tex(0, 7, 5, 64, 32, random_bytes(64 * 32 * 4, 6))  # tw 7: wider than the picture
    textures = [four, eight, None, rgba, rect]
    a0 = amt(textures)
    with open(os.path.join(out, "amt0.bin"), "wb") as f:
        f.write(a0)
    with open(os.path.join(out, "amt0.txt"), "w") as f:
        for i, t in enumerate(textures):
            f.write("%d %016x\n" % (i, 0 if t is None else t.name()))

    small = Tex(0, 1, 1, 2, 2, bytes(range(16)))
    entry0 = bytes(0x40) + a0
    entry1 = amt([small], count=4097)[:64] + bytes(64)  # count out of range
    entry2 = bytes(0x30) + amt([small])
    tex_afs = afs([entry0, entry1, entry2], gap=0)
    menu_afs = afs([amt([eight])], gap=0x123)  # entry not on a sector boundary
    with open(os.path.join(out, "disc", "USR", "TEX.AFS"), "wb") as f:
        f.write(tex_afs)
    with open(os.path.join(out, "disc", "MENU.AFS"), "wb") as f:
        f.write(menu_afs)

    places = [
        ("TEX", 0, 0x40, 0, four),
        ("TEX", 0, 0x40, 1, eight),
        ("TEX", 0, 0x40, 2, None),   # empty slot
        ("TEX", 0, 0x40, 3, rgba),
        ("TEX", 0, 0x40, 4, rect),
        ("TEX", 0, 0x40, 5, None),   # past the count
        ("TEX", 0, 0x44, 0, None),   # no archive at that offset
        ("TEX", 1, 0x0, 0, None),    # bad count
        ("TEX", 2, 0x30, 0, small),
        ("TEX", 3, 0x0, 0, None),    # no such entry
        ("MENU", 0, 0x0, 0, eight),  # found at the disc's root
    ]
    places += [("MISSING", 0, 0x0, t, None) for t in range(10)]
    with open(os.path.join(out, "expected.txt"), "w") as f:
        for arch, entry, off, tex, t in places:
            rel = "%s/e%04d_0x%x_t%03d.png" % (arch, entry, off, tex)
            os.makedirs(os.path.join(out, "pack", arch), exist_ok=True)
            open(os.path.join(out, "pack", rel), "wb").close()
            if t is None:
                f.write("%s 0 0 0 0 0\n" % rel)
            else:
                f.write("%s %016x %d %d %d %d\n" % (rel, t.name(), t.tw, t.th, t.w, t.h))


if __name__ == "__main__":
    main()
