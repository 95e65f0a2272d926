#!/usr/bin/env python3
"""Mod fixtures: folder and zip mods, a mods folder to scan, and a disc root
with AFS archives (turned into an ISO image by xorriso afterwards).

usage: make_mod_fixtures.py OUT_DIR
"""
import json
import os
import shutil
import struct
import sys
import zipfile

out = sys.argv[1]
if os.path.exists(out):
    shutil.rmtree(out)
os.makedirs(out)


def put(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def mod_json(**fields):
    doc = {"format": 1}
    doc.update(fields)
    return json.dumps(doc, indent=2)


def make_zip(path, members, compress=zipfile.ZIP_DEFLATED):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w", compress) as z:
        for name, data in members:
            if name.endswith("/"):
                z.writestr(zipfile.ZipInfo(name), b"")
            else:
                z.writestr(name, data)


# ---- single mods, read one by one ----
lib = os.path.join(out, "lib")
payload = bytes((i * 7 + 3) & 0xFF for i in range(5000))
put(os.path.join(lib, "folder_ok", "mod.json"),
    mod_json(id="folder.ok", name="Folder OK", version="1.2", textures="tex",
             files=[{"archive": "/DATA/ONE.AFS", "entry": 1, "file": "files/data.bin"}]))
put(os.path.join(lib, "folder_ok", "files", "data.bin"), payload)
put(os.path.join(lib, "folder_ok", "empty.bin"), b"")
put(os.path.join(lib, "outside.txt"), "not part of any mod\n")
os.symlink("../outside.txt", os.path.join(lib, "folder_ok", "link.txt"))
os.symlink("..", os.path.join(lib, "folder_ok", "up"))
os.mkfifo(os.path.join(lib, "folder_ok", "pipe"))
os.makedirs(os.path.join(lib, "no_json"))
put(os.path.join(lib, "no_json", "readme.txt"), "no mod here\n")
put(os.path.join(lib, "bad_json", "mod.json"), '{"format": 1, "id": "Bad", "name": "x"}')

make_zip(os.path.join(lib, "zip_ok.zip"), [
    ("files/", b""),
    ("mod.json", mod_json(id="zip.ok", name="Zip OK", scope="game", enabled_by_default=True)),
    ("files/data.bin", payload),
    ("Files/Data.bin", b"other case"),
])
make_zip(os.path.join(lib, "stored.zip"), [
    ("mod.json", mod_json(id="stored", name="Stored")),
    ("a/b/c.txt", b"deep"),
], zipfile.ZIP_STORED)
make_zip(os.path.join(lib, "ab.zip"), [("0123456789abcdef.png", b"\x89PNG not really")])
make_zip(os.path.join(lib, "Mix Pack!.zip"), [("t.png", b"x")])
put(os.path.join(lib, "junk.zip"), b"this is no zip archive at all, only text")

# ---- a mods folder to scan ----
scan = os.path.join(out, "scan")
put(os.path.join(scan, "x", "mod.json"), mod_json(id="same", name="First", enabled_by_default=True))
put(os.path.join(scan, "y", "mod.json"), mod_json(id="same", name="Second"))
put(os.path.join(scan, "a", "mod.json"), mod_json(id="a", name="A", enabled_by_default=True))
put(os.path.join(scan, "b", "mod.json"), mod_json(id="b", name="B"))
put(os.path.join(scan, "c", "mod.json"), mod_json(id="c", name="C"))
put(os.path.join(scan, "bad", "mod.json"), mod_json(id="bad", name=""))
os.makedirs(os.path.join(scan, "empty"))
make_zip(os.path.join(scan, "MOD.ZIP"), [("mod.json", mod_json(id="upper.zip", name="Upper"))])
make_zip(os.path.join(scan, "x.zip"), [("t.png", b"x")])
make_zip(os.path.join(scan, ".hidden.zip"), [("mod.json", mod_json(id="hidden", name="Hidden"))])
make_zip(os.path.join(scan, "zip"), [("mod.json", mod_json(id="named.zip", name="No suffix"))])
put(os.path.join(scan, "notes.txt"), "not a mod\n")

# ---- mods that replace disc files, for the whole road from mod.json to a read ----
play = os.path.join(out, "play")
for name, mark in (("hi", 0x11), ("lo", 0x22)):
    put(os.path.join(play, name, "mod.json"),
        mod_json(id=name, name=name, enabled_by_default=True,
                 files=[{"archive": "/DATA/ONE.AFS", "entry": 1, "file": "new/one1.bin"}]))
    put(os.path.join(play, name, "new", "one1.bin"), bytes([mark]) * 3000)
make_zip(os.path.join(play, "two.zip"), [
    ("mod.json", mod_json(id="two", name="two", enabled_by_default=True,
                          files=[{"archive": "/data/two.afs", "entry": 0, "file": "e0.bin"},
                                 {"archive": "/DATA/TWO.AFS", "entry": 1, "file": "missing.bin"}])),
    ("e0.bin", b"zip bytes!"),
])

# ---- a zip bomb: one deflated 512 MiB member that mod.json lists 63 times ----
def bomb_zip(path, json_text, small):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("mod.json", json_text)
        z.writestr("small.bin", small)
        chunk = bytes(1 << 20)
        with z.open("big.bin", "w") as f:
            for _ in range(512):
                f.write(chunk)


targets = ["/DATA/ONE.AFS", "/DATA/NOTAFS.BIN", "/DATA/MISSING.AFS", "/DATA/TWO.AFS"]
bomb_files = [{"archive": targets[i % 4], "entry": 1 if i % 4 != 3 else 5, "file": "big.bin"} for i in range(63)]
bomb_files.append({"archive": "/DATA/ONE.AFS", "entry": 1, "file": "small.bin"})
bomb_zip(os.path.join(out, "bomb", "bomb.zip"),
         mod_json(id="bomb", name="Bomb", enabled_by_default=True, files=bomb_files), bytes([0x5A]) * 100)

# ---- texture folders for the pack ----
tex = os.path.join(out, "tex")
put(os.path.join(tex, "m", "mod.json"), mod_json(id="m", name="M", textures="tex"))
for rel in ["a.png", "B.PNG", "sub/c.Png", "textures.txt", "sub/textures.txt", "notes.txt", ".png"]:
    put(os.path.join(tex, "m", "tex", rel), b"x")
os.symlink("../../..", os.path.join(tex, "m", "tex", "loop"))
put(os.path.join(tex, "m", "elsewhere", "z.png"), b"x")
os.symlink("../elsewhere/z.png", os.path.join(tex, "m", "tex", "linked.png"))
put(os.path.join(tex, "n", "mod.json"), mod_json(id="n", name="N"))
put(os.path.join(tex, "gone", "mod.json"), mod_json(id="gone", name="Gone", textures="missing"))
make_zip(os.path.join(tex, "z.zip"), [("mod.json", mod_json(id="z", name="Z", textures="pics")), ("pics/a.png", b"x")])
make_zip(os.path.join(tex, "pack.zip"), [("a.png", b"x")])


# ---- a disc with AFS archives ----
def afs(entries, room=None, tail=2048):
    """An AFS archive: header sector(s), then each entry at a sector boundary;
    room[i] sectors are reserved for entry i (default: its own size)."""
    count = len(entries)
    table = 16 + 8 * count
    at = (table + 2047) // 2048 * 2048
    offsets = []
    body = bytearray()
    for i, data in enumerate(entries):
        offsets.append(at + len(body))
        sectors = room[i] if room else (len(data) + 2047) // 2048
        body += data + bytes(sectors * 2048 - len(data))
    head = bytearray(b"AFS\0" + struct.pack("<I", count))
    for o, data in zip(offsets, entries):
        head += struct.pack("<II", o, len(data))
    head += bytes(at - len(head))
    return bytes(head + body + bytes(tail))


def fill(n, seed):
    return bytes((i * 31 + seed) & 0xFF for i in range(n))


disc = os.path.join(out, "disc")
# Entry 1 has a room of two sectors (4,096 bytes) though it holds 100 bytes.
put(os.path.join(disc, "DATA", "ONE.AFS"),
    afs([fill(3000, 1), fill(100, 2), fill(2048, 3)], room=[2, 2, 1], tail=0))
put(os.path.join(disc, "DATA", "TWO.AFS"), afs([fill(10, 4), fill(5000, 5)], tail=0))
put(os.path.join(disc, "DATA", "NOTAFS.BIN"), b"NOPE" + bytes(4092))
put(os.path.join(disc, "SYSTEM.CNF"), "BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\n")
