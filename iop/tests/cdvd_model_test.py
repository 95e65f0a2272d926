#!/usr/bin/env python3
"""The CD/DVD file server through halvard against Python reading the same disc.

For each seed: a random tree (deep paths, names of every length the image
allows, file sizes around sector boundaries) goes onto a disc made by xorriso;
Python reads the disc's directory itself and draws a script of guest requests
(searches by names in odd case, with and without ";1", missing, too long,
unterminated; sector reads, some sent with a drive query and polled for; drive
queries; a file layer's opens, seeks and streaming reads of zero, odd, past the
end and huge sizes; sometimes a last read past the disc or of a refused size).
The cdvd_walk game library runs the script in halvard; every answer row and
every byte read is compared with the model from the RAM dump, and a run that
ends with an IOP fault must print its line.

usage: cdvd_model_test.py HALVARD GAMELIB WORKDIR
TVK_CDVD_SEEDS=first:count (or first-last) runs other seeds; prints the seed
of each mismatch."""
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

SCRIPT, ROWS = 0x00900000, 0x00A00000
STEP_BYTES = 320
DEST_START, DEST_END = 0x01000000, 0x01F00000
SEARCH, READ, QUERY, OPEN, SEEK, FREAD = 1, 2, 3, 4, 5, 6
D_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"


def seeds(variable="TVK_CDVD_SEEDS", first=1, count=30):
    """The seeds the variable names (FIRST:COUNT or FIRST-LAST), else first and on."""
    text = os.environ.get(variable, "")
    if ":" in text:
        a, b = text.split(":", 1)
        first, count = int(a), int(b)
    elif "-" in text:
        a, b = text.split("-", 1)
        first, count = int(a), int(b) - int(a) + 1
    return range(first, first + count)


def run_halvard(halvard, boot, work, settings):
    """halvard's finished process for the boot image, headless and unpaced, with
    the given settings over a clean environment; None when it ran past 120 s."""
    display = os.path.join(work, "display.ini")
    with open(display, "w") as f:
        f.write("vsync = 0\n")
    env = {k: v for k, v in os.environ.items() if not k.startswith(("PS2_", "TVK_"))}
    env.update({"SDL_VIDEO_DRIVER": "dummy", "SDL_AUDIO_DRIVER": "dummy", "PS2_RUNNER_AUDIO": "0",
                "PS2_RUNNER_HOLD": "0", "PS2_RUNNER_PACE": "0", "PS2_RUNNER_PROFILE": "off",
                "PS2_RUNNER_DISPLAY": display, "XDG_DATA_HOME": os.path.join(work, "data"),
                "VK_ICD_FILENAMES": os.path.join(work, "no_vulkan_driver.json")})
    env.update(settings)
    try:
        return subprocess.run([halvard, boot, "100000"], env=env, capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return None


# ---- the disc ----

def make_tree(rng, root):
    """Random folders and files; returns {relative path: bytes}."""
    files = {}
    dirs = [""]
    for _ in range(rng.randint(1, 6)):
        parent = rng.choice(dirs)
        if parent.count("/") >= 5:
            continue
        name = "".join(rng.choice(D_CHARS) for _ in range(rng.randint(1, 31)))
        d = (parent + "/" + name).lstrip("/")
        if d.upper() in (x.upper() for x in dirs):
            continue
        dirs.append(d)
        os.makedirs(os.path.join(root, d), exist_ok=True)
    used = set(x.upper() for x in dirs)
    for _ in range(rng.randint(3, 14)):
        parent = rng.choice(dirs)
        total = rng.randint(1, 30)  # the whole name, dot and extension included
        if total >= 3 and rng.random() < 0.7:
            ext = rng.randint(1, min(3, total - 2))
            base = total - ext - 1
            name = "".join(rng.choice(D_CHARS) for _ in range(base)) + "." + \
                "".join(rng.choice(D_CHARS) for _ in range(ext))
        else:
            name = "".join(rng.choice(D_CHARS) for _ in range(total))
        rel = (parent + "/" + name).lstrip("/")
        if rel.upper() in used:
            continue
        used.add(rel.upper())
        k = rng.randint(0, 40)
        size = rng.choice([0, 1, 2047, 2048, 2049, k * 2048 - 1 if k else 5, k * 2048, k * 2048 + 1,
                           rng.randint(1, 90000)])
        data = rng.randbytes(size)
        with open(os.path.join(root, rel), "wb") as f:
            f.write(data)
        files[rel] = data
    return files


def read_disc(image):
    """The disc's own directory: {upper-case path: (lba, size, is_dir)}, read from the bytes."""
    assert image[16 * 2048:16 * 2048 + 6] == b"\x01CD001"
    sectors = struct.unpack_from("<I", image, 16 * 2048 + 80)[0]
    root = image[16 * 2048 + 156:16 * 2048 + 156 + 34]
    entries = {}
    todo = [("", struct.unpack_from("<I", root, 2)[0], struct.unpack_from("<I", root, 10)[0])]
    while todo:
        path, lba, size = todo.pop()
        at, end = lba * 2048, lba * 2048 + size
        while at < end:
            n = image[at]
            if n == 0:  # the rest of this sector is padding
                at = (at // 2048 + 1) * 2048
                continue
            rec = image[at:at + n]
            at += n
            name = rec[33:33 + rec[32]]
            if name in (b"\x00", b"\x01"):
                continue
            e_lba, e_size = struct.unpack_from("<I", rec, 2)[0], struct.unpack_from("<I", rec, 10)[0]
            is_dir = bool(rec[25] & 2)
            name = name.decode("ascii")
            if not is_dir:
                name = name.split(";")[0]
                if name.endswith("."):
                    name = name[:-1]
            full = path + "/" + name
            entries[full.upper()] = (e_lba, e_size, is_dir, full)
            if is_dir:
                todo.append((full, e_lba, e_size))
    return sectors, entries


# ---- the server's rules ----

def ascii_upper(s):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in s)


def lookup(raw, entries):
    """The disc file lookup: (lba, size) of a file, or None."""
    z = raw.find(b"\x00")
    if z < 0:
        return None
    p = raw[:z].decode("latin-1")
    if p.startswith("cdrom0:"):
        s = p[7:]
    elif p.startswith("cdrom:"):
        s = p[6:]
    elif p[:1] in ("/", "\\"):
        s = p
    else:
        return None
    out = "" if s[:1] in ("/", "\\") else "/"
    for ch in s:
        if ch == ";":
            break
        if ord(ch) < 0x20:
            return None
        out += "/" if ch == "\\" else ch
    if len(out) >= 256:
        return None
    if "/../" in out or "/./" in out or (len(out) > 2 and out.endswith("/..")) or out.endswith("/"):
        return None
    e = entries.get(ascii_upper(out))
    if not e or e[2]:
        return None
    return e[0], e[1]


def record_name(raw):
    z = raw.find(b"\x00")
    p = raw[:z] if z >= 0 else raw[:255]
    cut = max(p.rfind(b"/"), p.rfind(b"\\"))
    return p[cut + 1:][:15]


def mixed_case(rng, s):
    return "".join(c.lower() if rng.random() < 0.5 else c for c in s)


def path_variant(rng, entries):
    """A path as a game might ask for it: 256 bytes of the request."""
    files = [e[3] for e in entries.values() if not e[2]]
    dirs = [e[3] for e in entries.values() if e[2]]
    p = rng.choice(files) if files else "/NONE"
    kind = rng.random()
    if kind < 0.08 and dirs:
        p = rng.choice(dirs)
    elif kind < 0.16:
        p = p + "X" if rng.random() < 0.5 else p[:-1] + ("Q" if p[-1] != "Q" else "R")
    elif kind < 0.22:
        p = p + "/"
    elif kind < 0.28:
        cut = p.rfind("/")
        p = p[:cut] + rng.choice(["/.", "/..", "/./.", "/SUB/.."]) + p[cut:]
    elif kind < 0.34:
        # just below and past the length limit
        pad = rng.choice([250, 251, 252, 253, 254, 255, 300]) - len(p)
        if pad > 1:
            p = "/" + "A" * (pad - 1) + p
    elif kind < 0.38:
        p = p[:3] + "\x07" + p[3:]
    if rng.random() < 0.5:
        p = mixed_case(rng, p)
    if rng.random() < 0.4:
        p = "".join("\\" if c == "/" and rng.random() < 0.7 else c for c in p)
    r = rng.random()
    if r < 0.35:
        p += ";1"
    elif r < 0.4:
        p += ";"
    r = rng.random()
    if r < 0.3:
        p = "cdrom0:" + p
    elif r < 0.4:
        p = "cdrom:" + p
    elif r < 0.45:
        p = "cdrom0:" + p.lstrip("/\\")
    elif r < 0.48:
        p = p.lstrip("/\\")
    raw = p.encode("latin-1")[:256]
    if rng.random() < 0.03:
        raw = b"\\" * 256  # no terminating zero
    return raw + bytes(256 - len(raw))


# ---- the script and its expected answers ----

class Case:
    def __init__(self, seed, image, sectors, entries):
        self.rng = random.Random(seed * 7919 + 1)
        self.image, self.sectors, self.entries = image, sectors, entries
        self.steps = []      # bytes of each step
        self.rows = []       # per step: list of (offset, expected bytes) in its row
        self.spans = []      # (EE address, expected bytes)
        self.files = {}      # fd -> [open, lba, size, pos]
        self.dest = DEST_START
        self.fault = None    # the expected last line for a run that ends with a fault
        self.clock_rows = []

    def take(self, n, align=1):
        self.dest = (self.dest + align - 1) // align * align
        at = self.dest
        if at + n > DEST_END:
            return None
        self.dest += n
        return at

    def step(self, words, path=b"", row=()):
        b = struct.pack("<8I", *(list(words) + [0] * (8 - len(words)))) + path
        self.steps.append(b + bytes(STEP_BYTES - len(b)))
        self.rows.append(list(row))

    def search(self, opening_fd=None):
        raw = path_variant(self.rng, self.entries)
        longform = self.rng.random() < 0.3 and opening_fd is None
        hit = lookup(raw, self.entries)
        row = [(0, struct.pack("<I", 1 if hit else 0))]
        if hit:
            name = record_name(raw)
            rec = struct.pack("<II", *hit) + name + bytes(16 - len(name)) + bytes(8)
            row.append((16, rec + (bytes(4) if longform else b"")))
            if not longform:
                row.append((48, bytes(4)))
        else:
            row.append((16, bytes(36)))
        if opening_fd is None:
            self.step([SEARCH, 1 if longform else 0], raw, row)
        else:
            self.files[opening_fd] = [bool(hit), hit[0] if hit else 0, hit[1] if hit else 0, 0]
            self.step([OPEN, opening_fd], raw, row)

    def read(self):
        lba = self.rng.randrange(self.sectors)
        count = self.rng.randint(1, min(48, self.sectors - lba))
        at = self.take(count * 2048, self.rng.choice([1, 4, 16, 64]))
        if at is None:
            return
        asynchronous = self.rng.random() < 0.4
        self.spans.append((at, self.image[lba * 2048:(lba + count) * 2048]))
        row = [(48, bytes(16))]
        if asynchronous:
            # the read's end packet first, then the drive query's, which answers 10
            row += [(0, struct.pack("<IIIII", 2, 0x51, 0x52, 10, 1))]
        else:
            row += [(0, struct.pack("<I", 1))]
        self.step([READ, lba, count, at, 1 if asynchronous else 0], row=row)

    def query(self):
        cases = [(0, 0, 16, struct.pack("<4I", 1, 0, 0, 0)), (1, 4, 4, struct.pack("<I", 0)),
                 (1, 12, 4, struct.pack("<I", 10)), (1, 34, 4, struct.pack("<I", 1)),
                 (2, 14, 4, struct.pack("<I", 2)), (4, 0, 4, struct.pack("<I", 2)),
                 (1, 1, 16, None)]
        server, function, reply, want = self.rng.choice(cases)
        if want is None:
            # The clock: 2003-01-01, 12 o'clock (the run lasts less than an hour of guest time).
            self.clock_rows.append(len(self.steps))
            row = [(0, struct.pack("<I", 1)), (4, b"\x00"), (7, b"\x12\x00\x01\x01\x03"), (12, bytes(4))]
        else:
            row = [(0, want + b"\xee" * (16 - len(want)))]
        self.step([QUERY, server, function, reply], row=row)

    def seek(self, fd):
        f = self.files[fd]
        pos = self.rng.choice([0, f[2], f[2] + 1, self.rng.randint(0, f[2] + 1),
                               self.rng.randint(0, 4096), 0xFFFFFFF0])
        f[3] = pos
        self.step([SEEK, fd, pos], row=[(0, struct.pack("<I", pos))])

    def fread(self, fd):
        f = self.files[fd]
        n = self.rng.choice([0, 1, 2047, 2048, 2049, self.rng.randint(0, 70000), 0x7FFFFFFF, 0xFFFFFFFF])
        if not f[0]:
            self.step([FREAD, fd, n, DEST_START], row=[(0, struct.pack("<II", 0xFFFFFFFF, f[3]))])
            return
        left = max(f[2] - f[3], 0)
        left = min(left, n)
        at = self.take(left, self.rng.choice([1, 2, 64]))
        if at is None:
            return
        data = self.image[f[1] * 2048 + f[3]:f[1] * 2048 + f[3] + left]
        assert len(data) == left
        self.spans.append((at, data))
        f[3] += left
        self.step([FREAD, fd, n, at], row=[(0, struct.pack("<II", left, f[3] & 0xFFFFFFFF))])

    def last_fault(self):
        kind = self.rng.randrange(4)
        if kind == 0:
            lba = self.sectors - self.rng.randint(0, 2)
            count = self.rng.randint(3, 8)
            line = "sceCdRead: sectors outside the image"
        elif kind == 1:
            lba, count, line = 20, 0, "sceCdRead: sector count"
        elif kind == 2:
            lba, count, line = 20, 16385, "sceCdRead: sector count"
        else:
            lba, count, line = 0xFFFFFFFF, 1, "sceCdRead: sectors outside the image"
        self.fault = "runner: iop fault: %s (server/command 80000595, function 1)\n" % line
        self.step([READ, lba, count, DEST_START, self.rng.randrange(2)])

    def draw(self):
        for _ in range(self.rng.randint(20, 70)):
            r = self.rng.random()
            if r < 0.3:
                self.search()
            elif r < 0.5:
                self.read()
            elif r < 0.6:
                self.query()
            elif r < 0.7 or not self.files:
                self.search(opening_fd=self.rng.randrange(4))
            elif r < 0.8:
                self.seek(self.rng.choice(list(self.files)))
            else:
                self.fread(self.rng.choice(list(self.files)))
        if self.rng.random() < 0.25:
            self.last_fault()

    def image_bin(self):
        script = struct.pack("<I", len(self.steps)) + bytes(12) + b"".join(self.steps)
        segs = [(0x00100000, 0x1000, b"\x00" * 16), (SCRIPT, len(script), script)]
        out = b"PS2IMG01" + struct.pack("<I", len(segs))
        for vaddr, memsz, data in segs:
            out += struct.pack("<III", vaddr, memsz, len(data)) + data
        return out


def run_seed(seed, halvard, gamelib, work):
    rng = random.Random(seed)
    root = os.path.join(work, "root")
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    make_tree(rng, root)
    disc = os.path.join(work, "disc.iso")
    if os.path.exists(disc):
        os.remove(disc)
    subprocess.run(["xorriso", "-as", "mkisofs", "-quiet", "-iso-level", "2", "--norock", "-V", "CDVD_%d" % seed,
                    "-o", disc, root], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    image = open(disc, "rb").read()
    sectors, entries = read_disc(image)
    case = Case(seed, image, min(sectors, len(image) // 2048), entries)
    case.draw()
    boot = os.path.join(work, "image.bin")
    with open(boot, "wb") as f:
        f.write(case.image_bin())
    dump = os.path.join(work, "ram.bin")
    if os.path.exists(dump):
        os.remove(dump)
    r = run_halvard(halvard, boot, work, {"PS2_RUNNER_GAMELIB": gamelib, "PS2_RUNNER_ISO": disc,
                                          "PS2_RUNNER_RAM_DUMP": dump})
    if r is None:
        return ["halvard did not end within 120 s"]
    out, err = r.stdout.decode("latin-1"), r.stderr.decode("latin-1")
    problems = []
    steps_done = len(case.steps)
    if case.fault:
        steps_done -= 1
        if case.fault not in err:
            problems.append("no line %r (exit %d): %s" % (case.fault.strip(), r.returncode, err[-600:]))
        if "cdvd walk done" in out:
            problems.append("the walk went on past the refused read")
    else:
        if out != "cdvd walk done\n" or r.returncode != 0:
            problems.append("exit %d, stdout %r, stderr: %s" % (r.returncode, out, err[-600:]))
    if not os.path.exists(dump):
        return problems + ["no RAM dump"]
    ram = open(dump, "rb").read()
    for i in range(steps_done):
        base = ROWS + 64 * i
        for off, want in case.rows[i]:
            got = ram[base + off:base + off + len(want)]
            if got != want:
                problems.append("step %d (kind %d) row +%d: %s, model %s" % (
                    i, case.steps[i][0], off, got.hex(), want.hex()))
                break
        if len(problems) > 5:
            return problems
    for at, want in case.spans:
        got = ram[at:at + len(want)]
        if got != want:
            first = next(i for i in range(len(want)) if got[i] != want[i])
            problems.append("%d bytes at %08x: first difference at +%d" % (len(want), at, first))
            if len(problems) > 5:
                return problems
    return problems


def main():
    halvard, gamelib, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    work = tempfile.mkdtemp(dir=work)
    failed, total = 0, 0
    try:
        for seed in seeds():
            total += 1
            problems = run_seed(seed, halvard, gamelib, work)
            if problems:
                failed += 1
                print("seed %d: mismatch" % seed)
                for p in problems:
                    print("  " + p)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
