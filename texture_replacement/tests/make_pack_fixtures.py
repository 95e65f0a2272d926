#!/usr/bin/env python3
"""Texture packs for the pack tests.

  make_pack_fixtures.py OUTDIR CONVERT

Writes OUTDIR/texpack/: zip archives made with zipfile, folders of files, and
PNG pictures written here with zlib and struct (plus one by ImageMagick).
Every picture is one flat colour whose red byte tells which file it came
from, so a test can see which of several candidates was loaded.
"""
import os
import shutil
import struct
import subprocess
import sys
import zipfile
import zlib


def png(w, h, pixels):
    """RGBA8 PNG of w x h pixels (a list of (r, g, b, a))."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes(pixels[y * w + x])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def flat(tag, w=2, h=2):
    """A flat picture whose red byte is the tag."""
    return png(w, h, [(tag, 0x40, 0x80, 255)] * (w * h))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def make_zip(path, members):
    """members: (name, bytes) in central-directory order; a name ending in '/' is a folder."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in members:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name.endswith("/") else zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def main():
    out = os.path.join(sys.argv[1], "texpack")
    convert = sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)

    # Names of one texture spelt several ways, in a folder (listed by the test).
    for i, name in enumerate(["0123456789ABCDEF.png", "0123456789abcdef_v2.PNG", "0123456789abcdef-.png",
                              "0123456789abcdefg.png", "0123456789abcde.png"]):
        write(os.path.join(out, "spellings", name), flat(10 + i))

    # Precedence inside one zip and between zips.
    lines = [
        "# comment line",
        "",
        "2222222222222222 = sub/Tex.png # the line wins over the file   ",   # 3
        "3333333333333333 = b.png",                                         # 4
        "3333333333333333\t=\ta.png\r",                                     # 5: a.png has the lower number
        "4444444444444444 = sub/Tex.jpg",                                   # 6: ignored
        "4444444444444444 = ../outside.png",                                # 7: ignored, no such file
        "44444444444444445 = a.png",                                        # 8: ignored, 17 digits
        "444444444444444 = a.png",                                          # 9: ignored, 15 digits
        "4444444444444444 a.png",                                           # 10: ignored, no '='
        "4444444444444444 = missing.png",                                   # 11: ignored
        "4444444444444444 = A.png",                                         # 12: ignored, case differs
        "4444444444444444 = .png",                                          # 13: ignored: no such file
        "   \t  # only a comment",
        "4444444444444444 = x.png",                                         # 15: ignored, not printed
        "5a5a5a5a5a5a5a5A=a.png",                                           # 16: upper case digits are fine
        "4545454545454545 =" + " " * 580 + "a.png",                         # 17: cut at 599 characters
        "4646464646464646 = a.png" + " " * 700 + "x",                       # 18: the cut drops the "x"
    ]
    make_zip(os.path.join(out, "first.zip"), [
        ("sub/", b""),
        ("a.png", flat(20)),
        ("b.png", flat(21)),
        ("sub/Tex.png", flat(22)),
        ("2222222222222222.png", flat(23)),
        ("1111111111111111.png", flat(24)),
        ("textures.txt", ("\n".join(lines) + "\n").encode()),
        ("../evil/5555555555555555.png", flat(25)),
        ("/abs/6666666666666666.png", flat(26)),
        ("dir\\7777777777777777.png", flat(27)),
        ("8888888888888888.png", b"\x89PNG\r\n\x1a\nnot really"),
        ("9999999999999999.png", png(5, 1, [(1, 2, 3, 255), (4, 5, 6, 128), (7, 8, 9, 127),
                                            (10, 11, 12, 0), (13, 14, 15, 1)])),
    ])
    make_zip(os.path.join(out, "second.zip"), [
        ("1111111111111111.png", flat(30)),
        ("deep/er/2222222222222222_second.png", flat(31)),
        ("cafe0000cafe0000.png", flat(32)),
    ])

    # A zip whose pack sits in a folder of the archive.
    make_zip(os.path.join(out, "inner.zip"), [
        ("mods/pack/aaaaaaaaaaaaaaaa.png", flat(40)),
        ("mods/pack/textures.txt", b"bbbbbbbbbbbbbbbb = x/y.png\n"),
        ("mods/pack/x/y.png", flat(41)),
        ("mods/packed/cccccccccccccccc.png", flat(42)),
        ("other/dddddddddddddddd.png", flat(43)),
        ("textures.txt", b"eeeeeeeeeeeeeeee = mods/pack/x/y.png\n"),
        ("mods/pack/e12_0x1a2b_t3_x.png", flat(44)),
    ])

    # Place-named files.
    make_zip(os.path.join(out, "places.zip"), [
        ("BG01/e0012_0x1a2b_t003.png", flat(50)),
        ("BG01/e0012_0x1a2b_t003b.png", flat(51)),
        ("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345/e1_0x1_t1.png", flat(52)),
        ("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234/e1_0x1_t1.png", flat(53)),
        ("BG02/e1234567890_0x1_t1.png", flat(54)),
        ("BG02/e1_0x123456789_t2.png", flat(55)),
        ("e5_0x5_t5.png", flat(56)),
        ("BG02/E1_0x1_t1.png", flat(57)),
        ("BG02/e7_0X1_t1.png", flat(58)),
        ("BG02/e7_0x1_t1.txt", flat(59)),
    ])
    write(os.path.join(out, "places_dir", "BG01", "e12_0x1a2b_t3_x.png"), flat(60))

    # A folder pack with a list, links that lead out of it, and a file outside.
    d = os.path.join(out, "folder")
    write(os.path.join(d, "a.png"), flat(70))
    write(os.path.join(d, "sub", "b.png"), flat(71))
    write(os.path.join(d, "textures.txt"), b"abababababababab = sub/b.png\n")
    write(os.path.join(out, "outside", "ffffffffffffffff.png"), flat(72))
    write(os.path.join(out, "outside", "real.png"), flat(73))
    os.symlink("../outside/real.png", os.path.join(d, "fafafafafafafafa.png"))
    os.symlink("../outside", os.path.join(d, "linked"))
    # ImageMagick's palette file, to show that an outside encoder's PNG loads.
    subprocess.run([convert, "-size", "3x2", "xc:#4a2060", "PNG8:" + os.path.join(d, "bcbcbcbcbcbcbcbc.png")],
                   check=True)

    # A zip that holds no texture.
    make_zip(os.path.join(out, "empty.zip"), [("readme.txt", b"nothing here\n")])
    write(os.path.join(out, "not_a_zip.zip"), b"PK\x03\x04 but nothing more, and then some padding bytes")

    with open(os.path.join(out, ".made"), "w") as f:
        f.write("ok\n")


main()
