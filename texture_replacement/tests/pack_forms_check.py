#!/usr/bin/env python3
"""The same random texture pack as a zip archive and as a folder, loaded
through the pack code, must show the same textures, pixels, places and
messages; both must also match a model of which files a pack takes.

usage: pack_forms_check.py TEXPACK_DUMP WORKDIR SEEDS...   (each N or FIRST-LAST)
Prints the seed of every mismatch and exits 1 when there was one."""
import os
import random
import shutil
import struct
import subprocess
import sys
import warnings
import zipfile
import zlib

HEX = "0123456789abcdef"


# ---- PNG files of every form the reader takes, and some it refuses ----

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_rows(rows, bpp, rng):
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        f = rng.randrange(5)
        out.append(f)
        for i, x in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            pred = (0, a, b, (a + b) // 2, paeth(a, b, c))[f]
            out.append((x - pred) & 0xff)
        prev = row
    return bytes(out)


def make_png(rng):
    """A random valid picture: (file bytes, RGBA8 texels as the reader gives them)."""
    w, h = rng.randint(1, 9), rng.randint(1, 9)
    form = rng.choice(["gray", "rgb", "pal", "graya", "rgba"])
    depth = 8
    if form in ("gray", "pal"):
        depth = rng.choice([1, 2, 4, 8])
    ctype = {"gray": 0, "rgb": 2, "pal": 3, "graya": 4, "rgba": 6}[form]
    chans = {"gray": 1, "rgb": 3, "pal": 1, "graya": 2, "rgba": 4}[form]
    extra = b""
    rgba = bytearray()
    raw_rows = []
    palette = []
    trns = None
    if form == "pal":
        palette = [tuple(rng.randrange(256) for _ in range(3)) for _ in range(rng.randint(1, 1 << depth))]
        extra += chunk(b"PLTE", b"".join(bytes(p) for p in palette))
        if rng.random() < 0.5:
            trns = [rng.choice([0, 255, rng.randrange(256)]) for _ in range(rng.randint(1, len(palette)))]
            extra += chunk(b"tRNS", bytes(trns))
    key = None
    if form in ("gray", "rgb") and rng.random() < 0.4:
        key = tuple(rng.randrange(1 << depth) for _ in range(1 if form == "gray" else 3))
        extra += chunk(b"tRNS", b"".join(struct.pack(">H", k) for k in key))
    for _ in range(h):
        vals = []
        for _ in range(w):
            if form == "gray":
                v = key[0] if key and rng.random() < 0.3 else rng.randrange(1 << depth)
                g = v * 255 // ((1 << depth) - 1)
                rgba += bytes([g, g, g, 0 if key and (v,) == key else 255])
                vals.append(v)
            elif form == "pal":
                v = rng.randrange(len(palette))
                a = trns[v] if trns and v < len(trns) else 255
                rgba += bytes(palette[v]) + bytes([a])
                vals.append(v)
            else:
                px = [rng.choice([0, 1, 127, 128, 254, 255, rng.randrange(256)]) for _ in range(chans)]
                if key and rng.random() < 0.3:
                    px = list(key)
                vals.extend(px)
                if form == "rgb":
                    rgba += bytes(px + [0 if key and tuple(px) == key else 255])
                elif form == "graya":
                    rgba += bytes([px[0]] * 3 + [px[1]])
                else:
                    rgba += bytes(px)
        if depth < 8:
            bits = 0
            nbits = 0
            row = bytearray()
            for v in vals:
                bits = bits << depth | v
                nbits += depth
                if nbits == 8:
                    row.append(bits)
                    bits = nbits = 0
            if nbits:
                row.append(bits << (8 - nbits))
            raw_rows.append(bytes(row))
        else:
            raw_rows.append(bytes(vals))
    bpp = max(1, chans * depth // 8)
    idat = zlib.compress(filter_rows(raw_rows, bpp, rng), rng.choice([0, 1, 9]))
    ihdr = struct.pack(">IIBBBBB", w, h, depth, ctype, 0, 0, 0)
    parts = [chunk(b"IHDR", ihdr), extra]
    if rng.random() < 0.3:
        parts.append(chunk(b"tEXt", b"Comment\0made for a test"))
    # The picture data sometimes split over several chunks.
    cut = rng.randint(0, len(idat))
    if rng.random() < 0.5 and 0 < cut < len(idat):
        parts += [chunk(b"IDAT", idat[:cut]), chunk(b"IDAT", idat[cut:])]
    else:
        parts.append(chunk(b"IDAT", idat))
    parts.append(chunk(b"IEND", b""))
    data = b"\x89PNG\r\n\x1a\n" + b"".join(parts)
    ps2 = bytearray(rgba)
    for i in range(3, len(ps2), 4):
        ps2[i] = (ps2[i] + 1) >> 1
    return data, (w, h, bytes(ps2))


def make_damaged(rng):
    """Bytes that are no picture the reader takes."""
    good, _ = make_png(rng)
    kind = rng.randrange(6)
    if kind == 0:
        return good[:rng.randint(0, len(good) - 13)]  # cut before its end
    if kind == 1:
        return bytes(rng.randrange(256) for _ in range(rng.randint(0, 40)))
    if kind == 2:
        bad = bytearray(good)
        bad[rng.randrange(8, 33)] ^= 0x40  # header damaged (its CRC no longer holds)
        return bytes(bad)
    if kind == 3:  # 16 bits a sample
        ihdr = struct.pack(">IIBBBBB", 1, 1, 16, 6, 0, 0, 0)
        idat = zlib.compress(b"\0" + bytes(8))
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")
    if kind == 4:  # interlaced
        ihdr = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 1)
        idat = zlib.compress(b"\0" + bytes(4))
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")
    # Picture data that does not inflate.
    ihdr = struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", b"\xff\xff\xff\xff") + chunk(b"IEND", b"")


# ---- Random packs ----

ODD = " -_.+()~,;=!'&@[]{}"


def odd_word(rng, lo=1, hi=8):
    chars = "abcXYZ019" + ODD + "\u00e9\u00df"
    while True:
        w = "".join(rng.choice(chars) for _ in range(rng.randint(lo, hi)))
        if w not in (".", "..") and not w.endswith(" ") and "/" not in w:
            return w


def case_variant(rng, digits):
    return "".join(c.upper() if rng.random() < 0.5 else c for c in digits)


def texture_base(rng, digits):
    """A base name and whether it is taken as texture-named."""
    d = case_variant(rng, digits)
    ext = rng.choice([".png", ".PNG", ".Png", ".pNg"])
    kind = rng.randrange(10)
    if kind < 4:
        return d + ext, True
    if kind == 4:
        return d + rng.choice("-_. ") + odd_word(rng, 0, 6).replace("/", "") + ext, True
    if kind == 5:
        return d + "-" + ext, True
    if kind == 6:
        return d[:15] + ext, False  # fifteen digits
    if kind == 7:
        return d + "g" + ext, False  # a seventeenth character that is no separator
    if kind == 8:
        return d[:15] + "z" + "_x" + ext, False  # a character that is no digit
    return d + rng.choice([".jpg", ".pn", ".png.bak", "png"]), False


def place_base(rng):
    """A base name and the (entry, offset, texture) it gives, or None."""
    entry = rng.randrange(10 ** rng.randint(1, 9))
    ew = rng.randint(len(str(entry)), 9)
    offset = rng.randrange(16 ** rng.randint(1, 9))
    ow = rng.randint(len("%x" % offset), 9)
    tex = rng.randrange(10 ** rng.randint(1, 9))
    tw = rng.randint(len(str(tex)), 9)
    es, os_, ts = str(entry).zfill(ew), case_variant(rng, ("%x" % offset).zfill(ow)), str(tex).zfill(tw)
    sep = rng.choice(" -._")
    tail = rng.choice(["", "x", "v2", odd_word(rng, 1, 4)])
    ext = rng.choice([".png", ".PNG"])
    kind = rng.randrange(8)
    if kind == 0:
        return "e%s0_0x%s_t%s%s%s%s" % (es, os_, ts, sep, tail, ext) if ew == 9 else \
            "e%s_0x%s_t%s%s%s%s" % (es, os_, ts + "b", sep, tail, ext), None
    if kind == 1:
        return "e%s_0x%s_t%s%s" % (es, os_, ts, ext.replace(".", "x")), None
    if kind == 2:
        return rng.choice(["e%s_%s_t%s%s%s", "E%s_0x%s_t%s%s%s", "e%s_0X%s_t%s%s%s", "e%s_0x%s_T%s%s%s"]) % (
            es, os_, ts, sep, ext), None
    base = "e%s_0x%s_t%s%s%s%s" % (es, os_, ts, sep, tail, ext)
    if sep == "." and tail == "":
        base = "e%s_0x%s_t%s%s" % (es, os_, ts, ext)
    return base, (entry, offset & 0xffffffff, tex)


class Pack:
    def __init__(self, seed, shared=None):
        self.rng = random.Random(seed)
        rng = self.rng
        alen = rng.choice([1, 5, 12, 31, 31, 32])
        self.archive = "".join(rng.choice("ABCxyz09_-. ") for _ in range(alen)).strip(" .") or "A"
        self.files = []  # (path inside the pack, bytes, picture or None)
        pool = ["".join(rng.choice(HEX) for _ in range(16)) for _ in range(rng.randint(1, 6))]
        if shared:
            pool = shared + pool[:1]
        subdirs = [""] + [odd_word(rng) + "/" for _ in range(rng.randint(0, 3))]
        subdirs += [subdirs[-1] + odd_word(rng) + "/"]
        if rng.random() < 0.3:
            subdirs.append("".join(rng.choice("abc") for _ in range(rng.choice([31, 32]))) + "/")
        if rng.random() < 0.2:  # 31 or 32 bytes, in two-byte characters
            subdirs.append("\u00e9" * 15 + rng.choice(["a", "\u00e9"]) + "/")
        for _ in range(rng.randint(0, 14)):
            folder = rng.choice(subdirs)
            r = rng.random()
            if r < 0.5:
                base, _ = texture_base(rng, rng.choice(pool))
            elif r < 0.8:
                base, _ = place_base(rng)
            else:
                base = rng.choice(["readme.png", "notes.txt", "textures.txt", "Textures.txt", "x.png",
                                   odd_word(rng) + ".png"])
            self.add(folder + base)
        # Names that would lead outside the pack: never used.
        if rng.random() < 0.3:
            d = rng.choice(pool)
            self.add(rng.choice(["../", "a/../", "./", "b//", "/", "c\\", "x:"]) + d + ".png")
        # A file again under the same path (a zip may hold both).
        if self.files and rng.random() < 0.3:
            self.add(rng.choice(self.files)[0])
        if rng.random() < 0.85:
            self.files.insert(rng.randint(0, len(self.files)), ("textures.txt", self.list_text(pool), None))

    def add(self, path):
        rng = self.rng
        if rng.random() < 0.2:
            data, pic = make_damaged(rng), None
        else:
            data, pic = make_png(rng)
        self.files.append((path, data, pic))

    def list_text(self, pool):
        rng = self.rng
        lines = []
        for _ in range(rng.randint(0, 14)):
            k = rng.randrange(9)
            name = case_variant(rng, rng.choice(pool) if rng.random() < 0.7 else
                                "".join(rng.choice(HEX) for _ in range(16)))
            target = rng.choice(self.files)[0] if self.files and rng.random() < 0.8 else "nowhere/x.png"
            if k == 0 and self.files:
                target = case_variant(rng, target)  # paths compare case for case
            sp = lambda: "".join(rng.choice(" \t") for _ in range(rng.randint(0, 2)))
            if k == 1:
                lines.append(sp() + "# a comment " + name)
            elif k == 2:
                lines.append(sp())
            elif k == 3:
                lines.append(name + "=" + target + "\r")
            elif k == 4:
                lines.append(name[:15] + " = " + target)
            elif k == 5:
                lines.append(name + "x = " + target)
            elif k == 6:
                lines.append(sp() + name + sp() + "=" + sp() + target + sp() + "# note " + sp())
            elif k == 7:
                lines.append(name + " " + target if rng.random() < 0.5 else
                             name + " = " + target + " " * rng.randint(0, 3) + "#" * rng.randint(560, 620))
            elif k == 8 and rng.random() < 0.3:
                pad = " " * rng.randint(570, 600)
                lines.append(pad + name + "=" + target)
            else:
                lines.append(sp() + name + sp() + "=" + sp() + target + sp())
        text = "\n".join(lines).encode("utf-8")
        if rng.random() < 0.02:
            # A list at the 4 MiB bound, or one byte over it (then unreadable).
            pad = (4 << 20) - len(text) - 1 + rng.randint(0, 1)
            text += b"\n" + b"#" * pad
        return text


# ---- What the pack must show ----

def is_hex16(s):
    return len(s) >= 16 and all(c in "0123456789abcdefABCDEF" for c in s[:16])


def ends_png(s):
    return len(s) >= 4 and s[-4] == "." and s[-3:].lower() == "png"


def place_of(base):
    if not ends_png(base) or not base.startswith("e"):
        return None
    i = 1

    def digits(radix):
        nonlocal i
        j = i
        while j < len(base) and base[j].lower() in HEX[:radix]:
            j += 1
        if j == i or j - i > 9:
            return None
        v = int(base[i:j], radix)
        i = j
        return v

    entry = digits(10)
    if entry is None or base[i:i + 3] != "_0x":
        return None
    i += 3
    offset = digits(16)
    if offset is None or base[i:i + 2] != "_t":
        return None
    i += 2
    tex = digits(10)
    if tex is None or i >= len(base) or base[i] not in " -._":
        return None
    return entry, offset & 0xffffffff, tex


def safe(path):
    if not path or path.startswith("/") or any(c in path for c in "\\:") or any(ord(c) < 32 or ord(c) == 127 for c in path):
        return False
    return all(part not in ("", ".", "..") for part in path.split("/"))


def model(files, root_archive, raw_only=False):
    """files: (path, bytes, picture) in file order. Returns (names, places, messages)."""
    entries = []  # (name, kind, file)
    places = []
    place_files = []
    messages = []
    files = [f if safe(f[0]) else ("\0unsafe", b"", None) for f in files]
    lists = [i for i, f in enumerate(files) if f[0] == "textures.txt"]
    if lists:
        text = files[lists[-1]][1]
        if text is not None and len(text) > 4 << 20:
            text = None
        ignored = 0
        if text is None:
            messages.append("texture pack LABEL: textures.txt unreadable")
        for no, raw in enumerate(text.split(b"\n") if text is not None else [], 1):
            line = raw[:599].decode("utf-8", "surrogateescape")
            line = line.split("#", 1)[0].lstrip(" \t").rstrip(" \t\r")
            if not line:
                continue
            ok = False
            if len(line) > 16 and is_hex16(line) and line[16] in " \t=":
                rest = line[16:].lstrip(" \t")
                if rest.startswith("="):
                    path = rest[1:].lstrip(" \t")
                    if ends_png(path):
                        hit = [i for i, f in enumerate(files) if f[0] == path]
                        if hit:
                            ok = True
                            entries.append((int(line[:16], 16), 0, hit[0]))
            if not ok:
                if ignored < 8:
                    messages.append("texture pack LABEL: textures.txt line %u ignored" % no)
                ignored += 1
    for i, (path, _, _) in enumerate(files):
        base = path.rsplit("/", 1)[-1]
        if len(base) >= 20 and ends_png(base) and base[16] in " -._" and is_hex16(base):
            entries.append((int(base[:16], 16), 1, i))
            continue
        archive = path.rsplit("/", 2)[-2] if "/" in path else root_archive
        if archive is None or not 1 <= len(archive.encode()) <= 31:
            continue
        p = place_of(base)
        if p:
            places.append((archive,) + p)
            place_files.append(i)
    total = len(entries) + len(places)
    if raw_only:
        return entries, places, place_files, messages, total

    def first_of_each(entries):
        names = {}
        for name, _, f in sorted(entries):
            names.setdefault(name, f)
        return names

    # The places named as texpack_dump names them.
    before = sorted(first_of_each(entries))
    rects = set()
    named = 0
    for (archive, entry, offset, tex), f in zip(places, place_files):
        k = (entry ^ offset ^ tex) % 5
        if k == 0:
            continue
        i = (entry + tex) % max(len(before), 1)
        name = (before[i] if i < len(before) else 0) ^ (k == 1)
        if name:
            entries.append((name, 2, f))
            rects.add((k, tex % 3, 1 << k, 1 + entry % 4))
            named += 1
    return first_of_each(entries), places, messages, total, (named, sorted(rects))


def model_multi(sources):
    """sources: (files, root) in the order they are added. Returns the name
    table {name: (source, file)}, the places, each source's result and the
    naming (count named, rects)."""
    entries, places, place_at, results = [], [], [], []
    for si, (files, root) in enumerate(sources):
        e, p, pf, _, total = model(files, root, raw_only=True)
        entries += [(name, si, kind, f) for name, kind, f in e]
        places += p
        place_at += [(si, f) for f in pf]
        results.append(total)

    def first_of_each(entries):
        names = {}
        for name, si, _, f in sorted(entries):
            names.setdefault(name, (si, f))
        return names

    before = sorted(first_of_each(entries))
    rects = set()
    named = 0
    for (archive, entry, offset, tex), (si, f) in zip(places, place_at):
        k = (entry ^ offset ^ tex) % 5
        if k == 0:
            continue
        i = (entry + tex) % max(len(before), 1)
        name = (before[i] if i < len(before) else 0) ^ (k == 1)
        if name:
            entries.append((name, si, 2, f))
            rects.add((k, tex % 3, 1 << k, 1 + entry % 4))
            named += 1
    return first_of_each(entries), places, results, (named, sorted(rects))


def check_multi(dump, work, seed):
    """Two to four packs sharing names, added in order, each as a zip or a
    folder; the other choice of forms must show the same, and so must the
    model (the source added first wins)."""
    rng = random.Random(seed * 13 + 5)
    pool = ["".join(rng.choice(HEX) for _ in range(16)) for _ in range(rng.randint(1, 5))]
    top = os.path.join(work, "m%d" % seed)
    shutil.rmtree(top, ignore_errors=True)
    sources = []  # (files, root, zip args, dir args)
    for si in range(rng.randint(2, 4)):
        pack = Pack(seed * 101 + si, pool)
        folder = os.path.join(top, "d%d" % si, pack.archive)
        os.makedirs(folder)
        on_disk = {}
        for path, data, pic in pack.files:
            if safe(path) and (path == "textures.txt" or path not in on_disk):
                on_disk[path] = (data, pic)
        for path, (data, _) in on_disk.items():
            full = os.path.join(folder, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        files = [(p, on_disk[p][0], on_disk[p][1]) if p in on_disk else (p, b"", None) for p, _, _ in pack.files]
        listing = os.path.join(top, "names%d.txt" % si)
        with open(listing, "wb") as f:
            f.write(b"".join(p.encode("utf-8") + b"\n" for p, _, _ in pack.files))
        zpath = os.path.join(top, "p%d.zip" % si)
        with zipfile.ZipFile(zpath, "w") as z:
            for path, data, _ in files:
                z.writestr(zipfile.ZipInfo(pack.archive + "/" + path, (2020, 1, 2, 3, 4, 6)), data,
                           rng.choice([zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED]))
        sources.append((files, pack.archive, ["zip", zpath, pack.archive], ["dir", folder, listing]))
    forms = [rng.random() < 0.5 for _ in sources]
    outs = []
    for flip in (False, True):
        args = ["multi"]
        for (_, _, zargs, dargs), z in zip(sources, forms):
            args += zargs if z != flip else dargs
        out, err = run(dump, args)
        if out is None:
            return ["multi: " + err]
        outs.append(out)
    problems = []
    if outs[0] != outs[1]:
        problems.append("multi: the two choices of forms differ")
    names, places, results, (named, rects) = model_multi([(f, r) for f, r, _, _ in sources])
    res = parse(outs[0])
    got_results = [int(l.split()[1]) for l in outs[0].splitlines() if l.startswith("source ")]
    if got_results != results:
        problems.append("multi: source results %s, expected %s" % (got_results, results))
    if res["places"] != places:
        problems.append("multi: places %s, expected %s" % (res["places"], places))
    if places and (res["named"] != named or res["rects"] != rects):
        problems.append("multi: named %s, expected %d" % (res["named"], named))
    want = {}
    for name, (si, f) in names.items():
        pic = sources[si][0][f][2]
        want[name] = "none" if pic is None else "%dx%d %s" % (pic[0], pic[1], pic[2].hex())
    for name in sorted(set(want) | set(res["tex"])):
        if res["tex"].get(name) != want.get(name):
            problems.append("multi: %016x is %s, expected %s" % (name, str(res["tex"].get(name))[:60],
                                                                   str(want.get(name))[:60]))
    if not problems:
        shutil.rmtree(top, ignore_errors=True)
    return problems


def run(dump, args):
    env = dict(os.environ, TEXPACK_DUMP_NAME_PLACES="1")
    r = subprocess.run([dump] + args, capture_output=True, timeout=60, env=env)
    if r.returncode != 0:
        return None, "exit %d: %s" % (r.returncode, r.stderr.decode(errors="replace")[-400:])
    return r.stdout.decode("utf-8", "surrogateescape"), r.stderr.decode("utf-8", "surrogateescape")


def parse(out):
    res = {"add": None, "err": "", "count": None, "places": [], "tex": {}, "named": None, "rects": []}
    for line in out.splitlines():
        k, _, v = line.partition(" ")
        if k == "add":
            res["add"] = int(v)
        elif k == "err":
            res["err"] = v
        elif k == "count":
            res["count"] = int(v)
        elif k == "place":
            a, e, o, t = v.rsplit(" ", 3)
            res["places"].append((a, int(e), int(o, 16), int(t)))
        elif k == "tex":
            name, _, px = v.partition(" ")
            res["tex"][int(name, 16)] = px
        elif k == "named":
            res["named"] = int(v)
        elif k == "places" and res["named"] is not None and int(v):
            res.setdefault("lost", []).append("%s places left after naming" % v)
        elif k == "rect":
            res["rects"].append(tuple(int(x) for x in v.split()))
        elif k == "lost":
            res.setdefault("lost", []).append(v)
    return res


def expected_tex(names, files):
    out = {}
    for name, f in names.items():
        pic = files[f][2]
        out[name] = "none" if pic is None else "%dx%d %s" % (pic[0], pic[1], pic[2].hex())
    return out


stats = {"names": 0, "pixels": 0, "places": 0}


def check(dump, work, seed):
    pack = Pack(seed)
    rng = random.Random(seed * 7 + 1)
    top = os.path.join(work, "s%d" % seed)
    shutil.rmtree(top, ignore_errors=True)
    folder = os.path.join(top, "dir", pack.archive)
    os.makedirs(folder)
    # The folder holds the first file of a path, but the last textures.txt
    # (the one a pack reads).
    written = set()
    for path, data, _ in pack.files:
        full = os.path.join(folder, path)
        if path in written and path != "textures.txt" or not safe(path):
            continue
        written.add(path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    # Only what the folder really holds can be compared: two files under one
    # path stay two in a zip but are one on disk.
    on_disk = {}
    for path, data, pic in pack.files:
        if path == "textures.txt" or path not in on_disk:
            on_disk[path] = (data, pic)
    dfiles = [(p, on_disk[p][0], on_disk[p][1]) for p, _, _ in pack.files]
    listing = os.path.join(top, "names.txt")
    with open(listing, "wb") as f:
        f.write(b"".join(p.encode("utf-8") + b"\n" for p, _, _ in pack.files))

    # The same files as zips: under the pack's folder next to unrelated
    # entries, and as a whole archive.
    def write_zip(name, prefix, others):
        zpath = os.path.join(top, name)
        with zipfile.ZipFile(zpath, "w") as z:
            dirs = set()
            for path, data, _ in pack.files:
                full = prefix + path
                if "/" in full and rng.random() < 0.5:
                    d = full.rsplit("/", 1)[0] + "/"
                    if d not in dirs:
                        dirs.add(d)
                        z.writestr(zipfile.ZipInfo(d), b"")
                info = zipfile.ZipInfo(full, (2020, 1, 2, 3, 4, 6))
                info.compress_type = rng.choice([zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED])
                with z.open(info, "w", force_zip64=False) as out:
                    out.write(data)
                if others and rng.random() < 0.2:
                    z.writestr(pack.archive + "x/" + path, data)
        return zpath

    inner_zip = write_zip("inner.zip", pack.archive + "/", True)
    whole_zip = write_zip("whole.zip", "", False)
    # Damage the stored bytes of a few members of the whole archive: those
    # must not load (their CRC or their deflate stream no longer holds).
    wfiles = list(pack.files)
    with zipfile.ZipFile(whole_zip) as z:
        members = [(i, z.getinfo(p)) for i, (p, d, _) in enumerate(pack.files)]
    spots = []
    for i, info in members:
        if info.file_size > 0 and info.compress_size > 0 and rng.random() < 0.15 and \
                sum(1 for p, _, _ in pack.files if p == pack.files[i][0]) == 1:
            spots.append((i, info))
    if spots:
        with open(whole_zip, "r+b") as f:
            for i, info in spots:
                f.seek(info.header_offset + 26)
                n, m = struct.unpack("<HH", f.read(4))
                f.seek(info.header_offset + 30 + n + m + rng.randrange(info.compress_size))
                b = f.read(1)
                f.seek(-1, 1)
                f.write(bytes([b[0] ^ (1 << rng.randrange(8))]))
        # zlib says which damage took (a flipped padding bit at the end of a
        # deflate stream changes nothing). The stream must end exactly with the
        # member's bytes: a reader that stops at the stated size would miss
        # a stream that goes on.
        with open(whole_zip, "rb") as f:
            raw = f.read()
        for i, info in spots:
            n, m = struct.unpack("<HH", raw[info.header_offset + 26:info.header_offset + 30])
            at = info.header_offset + 30 + n + m
            data = raw[at:at + info.compress_size]
            try:
                if info.compress_type == zipfile.ZIP_DEFLATED:
                    d = zlib.decompressobj(-15)
                    out = d.decompress(data)
                    intact = d.eof and not d.unused_data
                else:
                    out, intact = data, True
            except zlib.error:
                out, intact = b"", False
            if not intact or len(out) != info.file_size or zlib.crc32(out) != info.CRC:
                wfiles[i] = (pack.files[i][0], None, None)
    inner_arg = pack.archive + rng.choice(["", "/", "//"])

    # The pack as a mod: its folder as halvard lists it (the files a pack
    # takes, by path in byte order), and a zip mod holding the same files in
    # that order.
    def wanted(path):
        return path == "textures.txt" or (len(path) >= 5 and path[-4:].lower() == ".png")
    mod_paths = sorted({p for p in on_disk if safe(p) and wanted(p)}, key=lambda p: p.encode())
    mfiles = [(p, on_disk[p][0], on_disk[p][1]) for p in mod_paths]
    mod_zip = os.path.join(top, "mod.zip")
    with zipfile.ZipFile(mod_zip, "w") as z:
        for path, data, _ in mfiles:
            z.writestr(zipfile.ZipInfo(pack.archive + "/" + path, (2020, 1, 2, 3, 4, 6)), data,
                       rng.choice([zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED]))

    problems = []
    got = {}
    for form, args in (("dir", ["dir", folder + rng.choice(["", "/"]), listing]),
                       ("inner", ["zip", inner_zip, inner_arg]), ("whole", ["zip", whole_zip]),
                       ("moddir", ["mod", os.path.join(top, "dir"), pack.archive]),
                       ("modzip", ["mod", mod_zip, pack.archive])):
        out, err = run(dump, args)
        if out is None:
            problems.append("%s: %s" % (form, err))
            continue
        label = {"dir": args[1], "inner": inner_zip, "whole": whole_zip, "moddir": folder, "modzip": mod_zip}[form]
        msgs = [l.replace(label, "LABEL") for l in err.splitlines()]
        got[form] = (parse(out), msgs)
    if problems:
        return problems

    for form, root in (("dir", pack.archive), ("inner", pack.archive), ("whole", None), ("moddir", pack.archive),
                       ("modzip", pack.archive)):
        files = {"dir": dfiles, "inner": pack.files, "whole": wfiles, "moddir": mfiles, "modzip": mfiles}[form]
        names, places, msgs, total, (named, rects) = model(files, root)
        res, got_msgs = got[form]
        want_tex = expected_tex(names, files)
        nothing = not names and not places
        if res.get("lost"):
            problems.append("%s: has() misses %s" % (form, res["lost"]))
        want_add = total if form != "whole" else int(total > 0)
        if form.startswith("mod") and not total:
            want_add = 0
        if res["add"] != want_add:
            problems.append("%s: add %s, expected %d (%s)" % (form, res["add"], want_add, res["err"]))
            continue
        if nothing:
            continue
        if res["count"] != len(names):
            problems.append("%s: count %s, expected %d" % (form, res["count"], len(names)))
        if res["places"] != places:
            problems.append("%s: places %s, expected %s" % (form, res["places"], places))
        if places and (res["named"] != named or res["rects"] != rects):
            problems.append("%s: named %s with rects %s, expected %d with %s" % (form, res["named"], res["rects"],
                                                                                named, rects))
        for name in sorted(set(want_tex) | set(res["tex"])):
            if res["tex"].get(name) != want_tex.get(name):
                problems.append("%s: %016x is %s, expected %s" % (form, name, str(res["tex"].get(name))[:80],
                                                                   str(want_tex.get(name))[:80]))
        listed = [m for m in got_msgs if "textures.txt " in m]
        if listed != msgs:
            problems.append("%s: list messages %s, expected %s" % (form, listed, msgs))
    # The two forms of one pack say the same.
    (d, dm), (z, zm) = got["dir"], got["inner"]
    if d["count"] != z["count"] or d["places"] != z["places"] or d["tex"] != z["tex"]:
        problems.append("folder and zip differ")
    if dm != zm:
        problems.append("messages differ: folder %s, zip %s" % (dm, zm))
    (d, dm), (z, zm) = got["moddir"], got["modzip"]
    if d != z or dm != zm:
        problems.append("mod folder and mod zip differ")
    stats["names"] += len(got["dir"][0]["tex"])
    stats["pixels"] += sum(v != "none" for v in got["dir"][0]["tex"].values())
    stats["places"] += len(got["dir"][0]["places"])
    if not problems:
        shutil.rmtree(top, ignore_errors=True)
    return problems


def main():
    warnings.simplefilter("ignore")  # the duplicate entries are meant
    dump, work = sys.argv[1], sys.argv[2]
    seeds = []
    for arg in sys.argv[3:]:
        first, _, last = arg.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    os.makedirs(work, exist_ok=True)
    bad = 0
    for seed in seeds:
        problems = check(dump, work, seed) + check_multi(dump, work, seed)
        if problems:
            bad += 1
            print("seed %d: mismatch (files in %s)" % (seed, os.path.join(work, "s%d" % seed)))
            for p in problems[:12]:
                print("  " + p)
    print("%d of %d seeds mismatched (%d names, %d loaded, %d places in the folder form)" %
          (bad, len(seeds), stats["names"], stats["pixels"], stats["places"]))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
