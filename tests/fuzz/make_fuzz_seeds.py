#!/usr/bin/env python3
"""Seed inputs for the fuzz targets, one folder a target, taken from the
fixtures the build makes and from a few small files written here with
Python's own zlib, zipfile and struct.

usage: make_fuzz_seeds.py FIXTURES OUTDIR
"""
import fnmatch
import glob
import io
import os
import shutil
import struct
import sys
import zipfile
import zlib

SMALL = 128 * 1024  # larger fixtures only slow the mutations down


def main():
    fixtures, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)

    def put(target, name, data):
        d = os.path.join(out, target)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name), "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())

    def copy(target, pattern, limit=SMALL):
        # "**" walks the folders below without following links (some fixtures loop).
        top, _, name = pattern.rpartition("/")
        paths = []
        if top.endswith("**"):
            for root, _, files in os.walk(os.path.join(fixtures, top[:-2])):
                paths += [os.path.join(root, f) for f in files if fnmatch.fnmatch(f, name)]
        else:
            paths = glob.glob(os.path.join(fixtures, pattern))
        for i, path in enumerate(sorted(paths)):
            if os.path.isfile(path) and not os.path.islink(path) and os.path.getsize(path) <= limit:
                with open(path, "rb") as f:
                    put(target, "%03d_%s" % (i, os.path.basename(path)[:40]), f.read())

    # Disc images (xorriso-made) and the executables on them.
    copy("iso", "demo.iso", 1 << 20)
    for n in ("iso_plain", "iso_jr", "iso_deep"):
        copy("iso", n + ".iso", 1 << 20)
    copy("elf", "*.elf")
    put("system_cnf", "demo", "BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\nVMODE = NTSC\r\n")
    put("system_cnf", "plain", "BOOT2=cdrom0:\\DIR\\GAME.ELF;1\n")

    # image.bin from the demo program's loadable segments.
    elf_path = os.path.join(fixtures, "demo.elf")
    if os.path.exists(elf_path):
        with open(elf_path, "rb") as f:
            elf = f.read()
        phoff, = struct.unpack_from("<I", elf, 28)
        phentsize, phnum = struct.unpack_from("<HH", elf, 42)
        segs = []
        for i in range(phnum):
            p_type, off, vaddr, _, filesz, memsz = struct.unpack_from("<6I", elf, phoff + i * phentsize)
            if p_type == 1:
                segs.append((vaddr, memsz, elf[off:off + filesz]))
        img = b"PS2IMG01" + struct.pack("<I", len(segs))
        for vaddr, memsz, data in segs:
            img += struct.pack("<III", vaddr, memsz, len(data)) + data
        put("image_bin", "demo", img)
    put("image_bin", "two", b"PS2IMG01" + struct.pack("<I", 2) + struct.pack("<III", 0x100000, 8, 4) + b"abcd"
        + struct.pack("<III", 0x80200000, 0, 0))

    # Deflate and zlib streams: Python's zlib's, from the inflate fixtures.
    path = os.path.join(fixtures, "deflate_streams.bin")
    if os.path.exists(path):
        with open(path, "rb") as f:
            b = f.read()
        at = 8
        n, = struct.unpack_from("<I", b, at)
        at += 4
        for _ in range(n):
            ln, = struct.unpack_from("<I", b, at)
            at += 4 + ln
        cases, = struct.unpack_from("<I", b, at)
        at += 4
        kept = {0: 0, 1: 0}
        for _ in range(cases):
            framing, _, name_len = struct.unpack_from("<BBH", b, at)
            at += 4
            name = b[at:at + name_len].decode()
            at += name_len
            ln, = struct.unpack_from("<I", b, at)
            at += 4
            stream = b[at:at + ln]
            at += ln
            if ln <= 16384 and kept[framing] < 60:
                kept[framing] += 1
                put("zlib" if framing else "inflate", name.replace("/", "_"), stream)
    for level in (0, 1, 9):
        data = (b"Tavrin Vesk " * 40) + bytes(range(256))
        put("zlib", "level%d" % level, zlib.compress(data, level))
        c = zlib.compressobj(level, zlib.DEFLATED, -15)
        put("inflate", "level%d" % level, c.compress(data) + c.flush())

    # Zip archives: the zip fixtures, the packs and mods of the other tests.
    copy("zip", "zip/*.zip")
    copy("zip", "mods/**/*.zip")
    copy("texpack_zip", "texpack/*.zip")
    copy("texpack_zip", "mods/**/*.zip")

    # JSON documents: json.dumps output from the JSON fixtures, and mod.json files.
    path = os.path.join(fixtures, "json_random.docs")
    if os.path.exists(path):
        with open(path, "rb") as f:
            b = f.read()
        at, i = 0, 0
        while at < len(b) and i < 40:
            nl = b.index(b"\n", at)
            ln = int(b[at:nl])
            put("json", "doc%02d" % i, b[nl + 1:nl + 1 + ln])
            at = nl + 2 + ln
            i += 1
    # Objects past the size where the duplicate check hashes its keys.
    put("json", "many_keys", "{" + ",".join('"k%d": %d' % (i, i) for i in range(40)) + "}")
    put("json", "many_keys_twice", "{" + ",".join('"k%d": %d' % (i % 37, i) for i in range(40)) + "}")
    copy("json", "mods/**/mod.json")
    copy("mod_json", "mods/**/mod.json")
    # Patches and files with the keys the reader knows, each form once.
    put("mod_json", "patches", '{"format": 1, "id": "p.q-r_1", "name": "P", "scope": "game",'
        ' "version": "1.0", "author": "A", "game": "SLPS-99901", "enabled_by_default": true,'
        ' "patches": [{"type": "u32", "address": "0x00100000", "value": "0x01020304"},'
        ' {"type": "u16", "address": "0x00100010", "value": 7, "when": "once",'
        ' "if": {"type": "u8", "address": "0x00100000", "equals": 4}},'
        ' {"type": "f32", "address": "0x00100020", "value": 1.5,'
        ' "if": {"type": "f32", "address": "0x00100024", "equals": -0.25}},'
        ' {"type": "u8", "address": 1048625, "value": 255, "when": "always"},'
        ' {"address": "0x80100040", "value": 4294967295}],'
        ' "files": [{"archive": "/DATA/ONE.AFS", "entry": 1, "file": "new/one.bin"},'
        ' {"archive": "/DATA/TWO.AFS", "entry": "0x2", "file": "two.bin"}]}\n')
    # One refusal each, so that every check is reached from a seed.
    for name, patch in [("not_aligned", '{"type": "u16", "address": 3, "value": 1}'),
                        ("too_big", '{"type": "u8", "address": 0, "value": 256}'),
                        ("f32_text", '{"type": "f32", "address": 4, "value": "1.5"}'),
                        ("bad_type", '{"type": "u64", "address": 4, "value": 1}'),
                        ("bad_when", '{"type": "u32", "address": 8, "value": 1, "when": "sometimes"}'),
                        ("if_not_aligned", '{"address": 8, "value": 1, "if": {"type": "u16", "address": 1, "equals": 0}}'),
                        ("if_no_equals", '{"address": 8, "value": 1, "if": {"address": 4}}')]:
        put("mod_json", "patch_" + name, '{"format": 1, "id": "e", "name": "E", "textures": "tex/hd",'
            ' "patches": [' + patch + ']}\n')

    # PNG pictures: the PNG test files (ImageMagick, ffmpeg and hand-made ones).
    copy("png", "png/*.png", 64 * 1024)

    # Text files.
    put("mods_ini", "two", "# mods\nalpha=1\nbeta=0\n")
    put("mods_ini", "messy", "beta=1\r\n\n#x=1\nalpha=0 \ngamma=2\nalpha=1\n")
    # Display settings in the reader's own form: every key, then the other
    # spellings of the values it takes.
    put("display", "defaults", "window = 960x720\nfullscreen = 0\nfilter = linear\n"
        "integer_scale = 0\ninternal_scale = auto\naspect = 4:3\nfps = auto\nrenderer = auto\nvsync = on\n"
        "hdr = 0\ndynamic_scale = 0\n")
    put("display", "odd", "# own\r\nwindow=1920X1080\r\nfps = 144\nrenderer = CPU\naspect = 16:10\n"
        "vsync = adaptive # tear-free\nfullscreen = yes\nfilter = sharp\ninteger_scale = true\n"
        "internal_scale = 4\nhdr = off\ndynamic_scale = no\n\n   \n")
    put("display", "limits", "window = 64x48\nfps = max\ninternal_scale = off\nrenderer = vulkan\n"
        "aspect = 16:9\nvsync = false\nfilter = nearest\nwindow = 4096x2160\nfps = unlimited\n"
        "renderer = opengl\nrenderer = direct3d11\nfps = 10\nfps = 300\n")
    put("launcher_ini", "all", "iso=/home/p/game.iso\nfolder=/home/p/tvk\npad=0300\npad_name=Pad\n"
        "pack=hd\nexport_textures=1\n")
    put("launcher_ini", "spaced", "fps = 30\n  iso =  /x.iso\r\n")
    copy("textures_txt", "texpack/**/textures.txt")
    copy("textures_txt", "mods/**/textures.txt")
    put("textures_txt", "names", "fafafafafafafafa = a.png\n0123456789abcdef=sub/b.png # comment\n"
        "\t1111111111111111 = e3_0x1a2b_t1_x.png\n")
    put("usage", "rows", "ps2-texture-usage 1\n0123456789abcdef 4096\nfedcba9876543210 0\n")
    put("usage", "empty", "ps2-texture-usage 1\n")

    # AFS archives for the mod overlay, behind two replacements (entry, size / 4).
    for path in sorted(glob.glob(os.path.join(fixtures, "mods", "disc", "DATA", "*.AFS"))):
        with open(path, "rb") as f:
            put("afs", os.path.basename(path), struct.pack("<HHHH", 0, 100, 1, 600) + f.read())

    # Texture archives.
    copy("amt", "texplaces/amt0.bin")
    copy("amt", "texplaces/disc/**/*.AFS")
    copy("amt", "mods/disc/**/*.AFS")

    # Card scripts: make a folder, create a file in it, write, close, list, delete.
    def path(s):
        return bytes([len(s)]) + s.encode()
    script = (b"\x00" + path("/SAVE") + b"\x05"
              + b"\x00" + path("/SAVE/DATA") + b"\x03"
              + b"\x02\x00" + struct.pack("<H", 1500) + b"\x41"
              + b"\x03\x00"
              + b"\x05" + path("/SAVE/*") + b"\x01\x04"
              + b"\x06" + path("/SAVE")
              + b"\x00" + path("DATA") + b"\x00" + b"\x01\x00" + struct.pack("<H", 600)
              + b"\x08" + path("/SAVE")
              + b"\x04" + path("/SAVE/DATA"))
    put("mcard_ops", "save", script)
    put("mcard_image", "untouched", b"\x00" + script)
    put("mcard_image", "patched", b"\x02" + struct.pack("<HH", 3, 0) + b"\x03\x00\x00\x00"
        + struct.pack("<HH", 9, 40) + b"\x01\xff" + script)

    # Guest-driven streams (GIF packets, VIF1 codes, DMA chains): the targets read
    # the bytes as little-endian words; a few hand-made packets start them off.
    gif = struct.pack("<QQ", (1 << 15) | (1 << 46) | (1 << 60) | 1, 0x0E)  # PACKED, NLOOP 1, EOP, one A+D
    gif += struct.pack("<QQ", 0x0000000000000006, 0x00)  # PRIM
    put("gif", "packed", gif)
    put("gif", "image", struct.pack("<QQ", (2 << 58) | (1 << 15) | 2, 0) + bytes(range(32)))
    # An upload whose BITBLTBUF turns to a format without pixels before its
    # data (the target's first byte picks how the qwords are cut).
    ad = [(0x50, 0), (0x51, 0), (0x52, 8 | 8 << 32), (0x53, 0), (0x50, 0x3F << 56), (0x54, ~0 & (2**64 - 1))]
    bad = struct.pack("<QQ", (1 << 15) | (1 << 60) | len(ad), 0x0E)
    bad += b"".join(struct.pack("<QQ", v, r) for r, v in ad)
    bad += struct.pack("<QQ", (2 << 58) | (1 << 15) | 2, 0) + bytes(32)  # and IMAGE data after it
    put("gif", "format_change", b"\x00" + bad)
    put("vif1", "codes", struct.pack("<IIII", 0x01000404, 0x20000000, 0x00000000, 0x6C020000)
        + struct.pack("<8I", *range(8)) + struct.pack("<I", 0x14000000))
    put("dma", "chain", struct.pack("<IIII", 0x70000002, 0, 0, 0) + bytes(32))

    # SIF and RPC scripts (iop/tests/rpc_traffic.h): step 12 loads a module
    # (its first byte picks which), step 0 binds a server that exists, steps
    # 1 and 2 call a bound one, step 6 lets vblanks pass.
    for i, module in enumerate((0, 1, 2, 3, 4)):
        load = bytes([12, module, 0, 0]) + bytes(70)
        calls = b"".join(bytes([1, 0, 0, 0, 5, 0, 0, 0, 24, 0, 0, 0, 8, 0, 0]) + bytes(40) for _ in range(4))
        put("sif_rpc", "module%d" % i, load + bytes([0, 0, 0]) + calls + bytes([6, 3, 0, 1]) + calls)

    # The sound driver: twelve calls (function, time step, ten request words)
    # over a sequence data block made by the sound model's generator.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "iop", "tests",
                                    "fixtures"))
    import random
    import sound_model
    for n in range(3):
        blk, sets = sound_model.make_block(random.Random(n), 0x30000)
        s, q = sets[0] if sets else (0, 0)
        calls = [(4, 0, [0, 4096]), (5, 0, [0, 0, 0, 0]), (7, 0, [0, s, q]), (17, 0, [0, 64]),
                 (18, 0, [0, 0, 0, 0]), (19, 0, [0]), (36, 0x90, []), (7, 0x85, [0, s, q]), (8, 0x8A, [0, 0xFFFFFFFF, 1]),
                 (36, 0xC0, []), (20, 0x82, [0, 1]), (36, 0xFF, [])]
        ctl = b""
        for fn, step, w in calls:
            w = (w + [0] * 10)[:10]
            ctl += bytes([fn, step]) + struct.pack("<10I", *w)
        put("am", "block%d" % n, b"\x01" + ctl + bytes(blk.b))


if __name__ == "__main__":
    main()
