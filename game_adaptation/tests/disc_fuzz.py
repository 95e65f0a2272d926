#!/usr/bin/env python3
"""Seeded random discs made by xorriso, read through the programs' disc code
(disc_probe) and compared with what this script expects of them.

  disc_fuzz.py iso  PROBE XORRISO SEEDS   random trees: the ISO reader must
      list and read exactly the tree the image was made from
  disc_fuzz.py mods PROBE XORRISO SEEDS   random AFS archives and mods: every
      sector read through the mod disc overlay must equal the model's bytes

SEEDS is N, A-B or a comma list of both (TVK_DISC_FUZZ_SEEDS, when set, is
taken instead). A mismatch prints its seed; set
DISC_FUZZ_KEEP=1 to keep the work folder of each seed."""

import io
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

SECTOR = 2048
NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"
# Names xorriso keeps as they are with relaxed names: printable ASCII but for
# "/" and ";" (the version separator); dots inside.
RELAXED_CHARS = NAME_CHARS + "abcdefghijklmnopqrstuvwxyz-!#$%&'()+,=@[]^`{}~ ."


def fnv64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def seeds_of(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def put(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def make_iso(xorriso, tree, image, level, relaxed=False):
    args = [xorriso, "-as", "mkisofs", "-iso-level", str(level), "--norock", "-quiet", "-V", "FUZZ"]
    if level >= 3:
        args.append("-untranslated-filenames")
    if relaxed:
        args += ["-allow-lowercase", "-relaxed-filenames"]
    r = subprocess.run(args + ["-o", image, tree], capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("xorriso failed: " + r.stderr[-2000:])


def probe(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    return r.returncode, r.stdout, r.stderr


# ---- Random ISO trees ----

def rand_name(rng, length, dot, chars=NAME_CHARS):
    """A file name of length bytes; xorriso stores a name without a dot with
    one added, so such names stop at 36 bytes."""
    if length == 37:
        dot = True
    plain = chars.replace(".", "")
    if dot and length >= 3:
        ext = rng.randint(1, min(3, length - 2))
        base = length - 1 - ext
        return "".join(rng.choice(chars) for _ in range(base - 1)) + rng.choice(plain) + "." + \
            "".join(rng.choice(plain) for _ in range(ext))
    return "".join(rng.choice(plain) for _ in range(length))


def rand_size(rng):
    pick = rng.random()
    if pick < 0.2:
        return 0
    if pick < 0.45:
        return rng.choice([1, 2047, 2048, 2049, 4095, 4096, 4097, 6144])
    if pick < 0.9:
        return rng.randint(1, 9000)
    return rng.randint(9000, 200000)


def iso_tree(rng, root):
    """Fills root; returns {path: bytes or None for a directory} and the
    error the reader must give, or None."""
    model = {}
    dirs = [""]

    def add_file(d, name, size):
        data = bytes(rng.getrandbits(8) for _ in range(min(size, 64))) * (size // 64 + 1)
        data = data[:size]
        put(root, (d + "/" + name).lstrip("/"), data)
        model[d + "/" + name] = data

    def add_dir(d, name):
        p = d + "/" + name
        os.makedirs(os.path.join(root, p.lstrip("/")), exist_ok=True)
        model[p] = None
        dirs.append(p)
        return p

    def unique(d, length, dot, taken):
        while True:
            n = rand_name(rng, length, dot, chars)
            if (d, n.upper()) not in taken and n.strip(".") and n not in (".", ".."):
                taken.add((d, n.upper()))
                return n

    taken = set()
    relaxed = rng.random() < 0.5
    chars = RELAXED_CHARS if relaxed else NAME_CHARS
    # A file of every allowed length in the root, with and without a dot.
    for length in range(1, 38):
        add_file("", unique("", length, rng.random() < 0.5, taken), rand_size(rng))
        add_file("", unique("", length, length == 37, taken), rand_size(rng))
    # Folders of every allowed name length, some nested.
    for length in rng.sample(range(1, 32), rng.randint(3, 10)):
        parent = rng.choice(dirs[: 1 + len(dirs) // 2]) if len(dirs) < 8 else ""
        add_dir(parent, unique(parent, length, False, taken))
    # One folder holding many files, so its records take several sectors.
    if rng.random() < 0.5:
        many = add_dir("", unique("", 4, False, taken))
        for _ in range(rng.randint(60, 260)):
            add_file(many, unique(many, rng.randint(1, 37), rng.random() < 0.7, taken), rng.choice([0, 1, 100]))
    for _ in range(rng.randint(5, 40)):
        d = rng.choice(dirs)
        add_file(d, unique(d, rng.randint(1, 37), rng.random() < 0.7, taken), rand_size(rng))
    # A deep chain: the reader reads 32 levels below the root, and refuses
    # to read a folder one level deeper.
    depth = rng.choice([1, 5, 9, 31, 32, 32, 33])
    d = ""
    for i in range(depth):
        d = add_dir(d, "L%d" % (i % 10))
    add_file(d, "DEEP.BIN", rand_size(rng))
    error = None
    if depth > 32:
        error = "directory depth limit exceeded: " + "/".join([""] + ["L%d" % (i % 10) for i in range(33)])
    return model, error, relaxed


def run_iso(seed, probe_path, xorriso, work):
    rng = random.Random(seed)
    tree = os.path.join(work, "tree")
    model, error, relaxed = iso_tree(rng, tree)
    image = os.path.join(work, "disc.iso")
    make_iso(xorriso, tree, image, 3, relaxed)
    code, out, err = probe([probe_path, "iso", image, str(seed)])
    if error is not None:
        want = "open failed: " + error + "\n"
        return None if out == want else "want %r, got %r" % (want, out[:300])
    want = []
    for path in sorted(model, key=lambda p: p.encode()):
        data = model[path]
        if data is None:
            want.append("D " + path)
        else:
            want.append("F %u %016x %s" % (len(data), fnv64(data), path))
    got = out.splitlines()
    if code != 0 or got != want:
        for i in range(max(len(got), len(want))):
            g = got[i] if i < len(got) else "<none>"
            w = want[i] if i < len(want) else "<none>"
            if g != w:
                return "line %d: want %r, got %r (exit %d) %s" % (i + 1, w, g, code, err[-300:])
        return "exit %d %s" % (code, err[-300:])
    return None


# ---- Random AFS archives and mods ----

def afs(rng, count, kind):
    """An AFS archive: (bytes, offsets). kind "ok", "unaligned" (one offset
    off the sector grid) or "shared" (two entries at one offset)."""
    table_end = 16 + 8 * count
    at = (table_end + SECTOR - 1) // SECTOR * SECTOR
    offsets, sizes = [], []
    for _ in range(count):
        room = rng.randint(1, 5) * SECTOR
        offsets.append(at)
        sizes.append(rng.randint(0, room))
        at += room
    if kind == "unaligned" and count > 1:
        i = rng.randrange(1, count)
        offsets[i] += rng.randint(1, SECTOR - 1)
    if kind == "shared" and count > 1:
        i = rng.randrange(0, count - 1)
        offsets[i + 1] = offsets[i]
    tail = rng.choice([0, 0, 1, 100, 2047])
    size = max(at - (SECTOR if rng.random() < 0.3 else 0) + tail, table_end)
    data = bytearray(rng.getrandbits(8) for _ in range(size))
    data[0:8] = struct.pack("<4sI", b"AFS\0", count)
    for i in range(count):
        data[8 + 8 * i: 16 + 8 * i] = struct.pack("<II", offsets[i], sizes[i])
    data[8 + 8 * count: 16 + 8 * count] = b"\0" * 8
    return bytes(data), list(zip(offsets, sizes))


def iso_files(image):
    """Path (upper case) -> (first sector, size) of every file, by walking the
    image's directories (names without the version)."""
    def u32(o):
        return struct.unpack_from("<I", image, o)[0]

    out = {}
    pvd = 16 * SECTOR
    todo = [("", u32(pvd + 156 + 2), u32(pvd + 156 + 10))]
    while todo:
        path, extent, size = todo.pop()
        buf = image[extent * SECTOR: extent * SECTOR + size]
        o = 0
        while o < len(buf):
            n = buf[o]
            if n == 0:
                o = (o // SECTOR + 1) * SECTOR
                continue
            name = buf[o + 33: o + 33 + buf[o + 32]]
            ext, length, flags = u32(extent * SECTOR + o + 2), u32(extent * SECTOR + o + 10), buf[o + 25]
            if name not in (b"\0", b"\1"):
                name = name.decode().split(";")[0]
                if flags & 2:
                    todo.append((path + "/" + name, ext, length))
                else:
                    out[(path + "/" + name.rstrip(".")).upper()] = (ext, length)
            o += n
    return out


def rand_case(rng, s):
    return "".join(c.lower() if rng.random() < 0.5 else c for c in s)


class Overlay:
    """The overlay as the model sees it: archives in open order and ranges in
    slot order."""

    def __init__(self, image, files):
        self.image, self.files = image, files
        self.archives = []  # [key, first, size, count, table range index]
        self.ranges = []  # [first sector, sectors, bytearray, archive, entry, live]

    def open_arch(self, path):
        for i, a in enumerate(self.archives):
            if a[0] == path.upper():
                return i, None
        if len(self.archives) == 16:
            return -1, "too many archives"
        f = self.files.get(path.upper())
        if f is None:
            return -1, "%s: not on the disc" % path
        first, size = f
        head = self.image[first * SECTOR: first * SECTOR + 8]
        if size < 16 or head[:4] != b"AFS\0":
            return -1, "%s: not an AFS archive" % path
        count = struct.unpack_from("<I", head, 4)[0]
        if count < 1 or count > 1000000 or size < 16 + 8 * count:
            return -1, "%s: bad entry count" % path
        sectors = (16 + 8 * count + SECTOR - 1) // SECTOR
        table = bytearray(self.image[first * SECTOR: (first + sectors) * SECTOR])
        self.ranges.append([first, sectors, table, len(self.archives), -1, True])
        self.archives.append([path.upper(), first, size, count, len(self.ranges) - 1])
        return len(self.archives) - 1, None

    def place(self, path, entry, size):
        ai, why = self.open_arch(path)
        if why:
            return None, why
        _, first, asize, count, tr = self.archives[ai]
        if entry >= count:
            return None, "%s: entry %u past the %u entries" % (path, entry, count)
        table = self.ranges[tr][2]
        offsets = [struct.unpack_from("<I", table, 8 + 8 * i)[0] for i in range(count)]
        offset = offsets[entry]
        # The archive takes whole sectors on the disc: the last entry's room
        # runs to the end of the archive's last sector.
        end = (asize + SECTOR - 1) // SECTOR * SECTOR
        for o in offsets:
            if offset < o < end:
                end = o
        room = end - offset if offset < end else 0
        sectors = (size + SECTOR - 1) // SECTOR if size else 1
        if offset % SECTOR or offset >= asize or sectors * SECTOR > room:
            return None, ("%s entry %u: %u bytes, the original's room is %u bytes (a larger file is not supported)"
                          % (path, entry, size, room // SECTOR * SECTOR))
        return (ai, first + offset // SECTOR, sectors), None

    def replace(self, path, entry, data):
        where, why = self.place(path, entry, len(data))
        if why:
            return why
        ai, first, sectors = where
        for r in self.ranges:
            if r[5] and r[3] == ai and r[4] == entry:
                r[5] = False
        self.ranges.append([first, sectors, bytearray(data) + bytearray(sectors * SECTOR - len(data)), ai, entry, True])
        tr = self.archives[ai][4]
        struct.pack_into("<I", self.ranges[tr][2], 8 + 8 * entry + 4, len(data))
        return None

    def disc(self):
        out = bytearray(self.image)
        for first, sectors, data, _, _, live in self.ranges:
            if live:
                out[first * SECTOR: (first + sectors) * SECTOR] = data
        return out

    def hits(self, pieces):
        n, at = 0, 0
        for count in pieces:
            if any(r[5] and r[0] < at + count and at < r[0] + r[1] for r in self.ranges):
                n += 1
            at += count
        return n

    def replaced(self):
        return sum(1 for r in self.ranges if r[5] and r[4] >= 0)


PATCH_RAM = 4096
SIZES = {"u8": 1, "u16": 2, "u32": 4, "f32": 4}


def rand_value(rng, kind):
    if kind == "f32":
        return rng.choice([0.0, 1.0, -2.5, 0.1, 3.4e38, 1e-45, 123456.789])
    return rng.choice([0, 1, 0xFF, rng.randrange(1 << (8 * SIZES[kind]))])


def rand_patch(rng):
    """A patch near the start or the end of the probe's RAM (or past it),
    often guarded by a word that another patch writes."""
    kind = rng.choice(["u8", "u16", "u32", "f32"])
    size = SIZES[kind]
    address = rng.choice([rng.randrange(0, 64, size), PATCH_RAM - size, PATCH_RAM, 0x2000000 - size,
                          0xE0000000 + rng.randrange(0, 64, size)])
    p = {"type": kind, "address": address if rng.random() < 0.7 else hex(address), "value": rand_value(rng, kind)}
    if rng.random() < 0.4:
        p["when"] = rng.choice(["once", "always"])
    if rng.random() < 0.5:
        ck = rng.choice(["u8", "u16", "u32", "f32"])
        p["if"] = {"type": ck, "address": rng.choice([rng.randrange(0, 64, SIZES[ck]), PATCH_RAM]),
                   "equals": rand_value(rng, ck) if rng.random() < 0.5 else 0}
    return p


def encode(kind, value):
    if kind == "f32":
        return struct.pack("<f", value)
    return struct.pack("<I", value)[: SIZES[kind]]


def run_patches(patch_lists):
    """The probe's three vblanks: patch lists highest priority first."""
    ram = bytearray(PATCH_RAM)
    done = set()
    lines = []
    for v in range(3):
        writes = 0
        for mi in reversed(range(len(patch_lists))):
            for pi, p in enumerate(patch_lists[mi]):
                if (mi, pi) in done:
                    continue
                size = SIZES[p["type"]]
                address = p["address"] if isinstance(p["address"], int) else int(p["address"], 16)
                address &= 0x1FFFFFFF
                if PATCH_RAM - size < address:
                    continue
                c = p.get("if")
                if c:
                    cs = SIZES[c["type"]]
                    if PATCH_RAM - cs < c["address"]:
                        continue
                    have = bytes(ram[c["address"]: c["address"] + cs])
                    if have != encode(c["type"], c["equals"]):
                        continue
                ram[address: address + size] = encode(p["type"], p["value"])
                if p.get("when") == "once":
                    done.add((mi, pi))
                writes += 1
        lines.append("vblank %d writes %u ram %016x" % (v, writes, fnv64(ram)))
    return lines


def run_mods(seed, probe_path, xorriso, work):
    rng = random.Random(seed)
    tree = os.path.join(work, "disc")
    put(tree, "SYSTEM.CNF", b"BOOT2 = cdrom0:\\SLPS_999.01;1\r\n")
    archives = {}  # disc path -> entry offsets
    n_arch = rng.choice([1, 2, 3, 4, 5, 17]) if seed % 7 else 18
    for i in range(n_arch):
        path = "/%s/A%d.AFS" % (rng.choice(["DATA", "USR"]), i)
        count = rng.randint(1, 12) if rng.random() < 0.9 else rng.randint(250, 300)
        kind = rng.choice(["ok", "ok", "unaligned", "shared"])
        data, entries = afs(rng, count, kind)
        put(tree, path[1:], data)
        archives[path] = entries
    put(tree, "DATA/PLAIN.BIN", bytes(rng.getrandbits(8) for _ in range(5000)))
    put(tree, "DATA/TINY.AFS", b"AFS\0\1\0\0\0")
    put(tree, "DATA/BADCOUNT.AFS", b"AFS\0" + struct.pack("<I", 5000) + bytes(4000))
    others = ["/DATA/PLAIN.BIN", "/DATA/TINY.AFS", "/DATA/BADCOUNT.AFS", "/DATA/NONE.AFS"]
    image = os.path.join(work, "disc.iso")
    make_iso(xorriso, tree, image, 1)
    with open(image, "rb") as f:
        image_bytes = f.read()
    files = iso_files(image_bytes)

    mods_dir = os.path.join(work, "mods")
    os.makedirs(mods_dir)
    ids = rng.sample(["alpha", "beta", "c.d", "e_f", "g-h", "zz", "m0", "x9"], rng.randint(1, 5))
    mods = {}
    for mod_id in ids:
        files_list, contents = [], {}
        for k in range(rng.randint(0, 8)):
            if rng.random() < 0.85:
                path = rng.choice(sorted(archives))
                entries = archives[path]
                entry = rng.randrange(len(entries)) if rng.random() < 0.92 else len(entries) + rng.randint(0, 3)
                # Often a file of the original's size, as most mods have.
                same = entries[entry][1] if entry < len(entries) else 1
            else:
                path = rng.choice(others)
                entry = rng.randint(0, 2)
                same = 1
            size = rng.choice([0, 1, 2047, 2048, 2049, 4096, 4097, 6144, 10240, 10241, rng.randint(0, 12000),
                               same, same])
            name = "f/%s_%d.bin" % (mod_id, k)
            files_list.append({"archive": rand_case(rng, path),
                               "entry": entry if rng.random() < 0.7 else hex(entry), "file": name})
            if rng.random() < 0.93:
                contents[name] = bytes(rng.getrandbits(8) for _ in range(size))
        if len(archives) > 16 and mod_id == ids[0]:
            # Every archive once: past the sixteenth the overlay has no slot.
            for k, path in enumerate(sorted(archives)):
                name = "f/%s_all%d.bin" % (mod_id, k)
                files_list.append({"archive": path, "entry": 0, "file": name})
                contents[name] = bytes([k]) * rng.randint(0, 2048)
        patches = [rand_patch(rng) for _ in range(rng.randint(0, 6))]
        doc = {"format": 1, "id": mod_id, "name": "Mod " + mod_id, "enabled_by_default": rng.random() < 0.7,
               "files": files_list, "patches": patches}
        text = json.dumps(doc).encode()
        if rng.random() < 0.4:
            buf = io.BytesIO()
            how = rng.choice([zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED])
            with zipfile.ZipFile(buf, "w", how) as z:
                z.writestr("mod.json", text)
                for name, data in contents.items():
                    z.writestr(name, data)
            put(mods_dir, mod_id + ".zip", buf.getvalue())
        else:
            put(mods_dir, "m_" + mod_id + "/mod.json", text)
            for name, data in contents.items():
                put(mods_dir, "m_" + mod_id + "/" + name, data)
        mods[mod_id] = (doc, contents)

    # The state file: some ids in a random order with random switches.
    state_path = os.path.join(work, "mods.ini")
    # Besides the plain lines: trailing blanks and carriage returns (read), a
    # leading space, a 2 or a comment (not read), unknown ids and repeats.
    lines = ["# state"]
    for i in rng.sample(ids, rng.randint(0, len(ids))) + rng.sample(ids, rng.randint(0, min(2, len(ids)))):
        line = "%s=%d" % (i, rng.random() < 0.7)
        lines.append(rng.choice([line, line, line, line + " \r", line + "  ", " " + line, i + "=2",
                                 "#" + line, "other=1"]))
    rng.shuffle(lines) if rng.random() < 0.2 else None
    if rng.random() < 0.8:
        with open(state_path, "w") as f:
            f.write("\n".join(lines) + "\n")
    else:
        lines = []

    def trimmed(line):
        return line.rstrip("\r ")

    def switch_of(i, fallback):
        for line in lines:
            t = trimmed(line)
            if not line.startswith("#") and len(t) == len(i) + 2 and t.startswith(i + "=") and t[-1] in "01":
                fallback = t[-1] == "1"
        return fallback

    def rank_of(i):
        n = 0
        for line in lines:
            t = trimmed(line)
            if len(t) >= 3 and not line.startswith("#") and t[-2] == "=" and t[-1] in "01":
                if t[:-2] == i:
                    return n
                n += 1
        return 1 << 32

    order = sorted(ids, key=lambda i: (rank_of(i), i.encode()))
    enabled = {i: switch_of(i, mods[i][0]["enabled_by_default"]) for i in ids}

    want = ["mod %s %s" % (i, "on" if enabled[i] else "off") for i in order]
    want += run_patches([mods[i][0]["patches"] for i in order if enabled[i]])
    ov = Overlay(image_bytes, files)
    any_files = False
    for mod_id in reversed(order):
        if not enabled[mod_id]:
            continue
        doc, contents = mods[mod_id]
        for f in doc["files"]:
            any_files = True
            entry = f["entry"] if isinstance(f["entry"], int) else int(f["entry"], 16)
            data = contents.get(f["file"])
            if data is None:
                want.append("runner: mod %s: %s unreadable (file not replaced)" % (mod_id, f["file"]))
                continue
            why = ov.replace(f["archive"], entry, data)
            if why:
                want.append("runner: mod %s: %s" % (mod_id, why))
            else:
                want.append("runner: mod %s: %s entry %u replaced (%u bytes)" % (mod_id, f["archive"], entry, len(data)))

    out_path = os.path.join(work, "read.bin")
    code, out, err = probe([probe_path, "mods", image, mods_dir, state_path, str(seed), out_path])
    got = out.splitlines()
    pieces_line = [l for l in got if l.startswith("pieces")]
    body = [l for l in got if not l.startswith("pieces") and not l.startswith("replaced ")]
    if code != 0 or body != want or not pieces_line:
        for i in range(max(len(body), len(want))):
            g = body[i] if i < len(body) else "<none>"
            w = want[i] if i < len(want) else "<none>"
            if g != w:
                return "line %d: want %r, got %r (exit %d)" % (i + 1, w, g, code)
        return "exit %d: %s %s" % (code, out[-300:], err[-300:])
    pieces = [int(x) for x in pieces_line[0].split()[1:]]
    counters = "replaced %u hits %u" % ((ov.replaced(), ov.hits(pieces)) if any_files else (0, 0))
    if counters not in got:
        return "want %r, got %r" % (counters, [l for l in got if l.startswith("replaced ")])
    with open(out_path, "rb") as f:
        served = f.read()
    expect = ov.disc()
    if served != expect:
        if len(served) != len(expect):
            return "read %u bytes, want %u" % (len(served), len(expect))
        at = next(i for i in range(len(expect)) if served[i] != expect[i])
        return "byte %u (sector %u): want %02x, got %02x" % (at, at // SECTOR, expect[at], served[at])
    return None


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("iso", "mods"):
        print(__doc__)
        return 2
    mode, probe_path, xorriso = sys.argv[1:4]
    run = run_iso if mode == "iso" else run_mods
    failed = []
    seeds = seeds_of(os.environ.get("TVK_DISC_FUZZ_SEEDS") or sys.argv[4])
    for seed in seeds:
        work = tempfile.mkdtemp(prefix="disc_fuzz_%s_%d_" % (mode, seed))
        try:
            why = run(seed, probe_path, xorriso, work)
        except Exception as e:  # a broken fixture is a failure of its seed
            why = "%s: %s" % (type(e).__name__, e)
        if why:
            print("%s seed %d: %s" % (mode, seed, why))
            failed.append(seed)
        if not os.environ.get("DISC_FUZZ_KEEP"):
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("kept", work)
    print("%s: %d seeds, %d mismatches%s" % (mode, len(seeds), len(failed),
                                              (" (seeds %s)" % ",".join(map(str, failed))) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
