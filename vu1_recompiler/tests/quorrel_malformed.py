"""quorrel on broken input: it must end, in seconds, either with status 0 and
C that compiles or with status 1 and one line "quorrel: ..." (status 2 and
the usage text for a refused command line), never with a signal.

Cases: ELF files cut short and with damaged headers, program headers that
point outside the file or wrap, discs cut short or without a boot file, MPG
uploads that run past their segment or past micro memory, DMA chains that
point outside the file or at themselves (quorrel follows none), the largest
counts, odd --split values; then seeded random damage to a good ELF and to a
good disc (TVK_VU1_MALFORMED_SEEDS=FIRST:COUNT, a mismatch prints its seed).

Usage: quorrel_malformed.py --quorrel Q --make-disc SH --cc CC --top SRC [--seeds FIRST:COUNT]
"""
import argparse
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import vu_words as vw  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

TIMEOUT = 20  # seconds; a run that needs more is a fault


def elf(segments, entry=None, phoff=52, phnum=None, phentsize=32, extra=b""):
    """An ELF32 little-endian MIPS executable: segments are (vaddr, bytes) or
    (vaddr, bytes, offset, filesz, memsz) to lie about where they are. The
    program headers stand at 52 whatever phoff says."""
    phnum = len(segments) if phnum is None else phnum
    body_at = 52 + 32 * len(segments)
    body = b""
    headers = b""
    for seg in segments:
        vaddr, data = seg[0], seg[1]
        off = body_at + len(body)
        filesz = memsz = len(data)
        if len(seg) > 2:
            off, filesz, memsz = seg[2], seg[3], seg[4]
        headers += struct.pack("<8I", 1, off, vaddr, vaddr, filesz, memsz, 5, 0x1000)
        body += data
    if entry is None:
        entry = segments[0][0] if segments else 0
    ident = b"\x7fELF\x01\x01\x01" + b"\0" * 9
    head = ident + struct.pack("<HHIIIIIHHHHHH", 2, 8, 1, entry, phoff, 0, 0x20921101, 52, phentsize, phnum,
                               40, 0, 0)
    return head + headers + body + extra


def words(*ws):
    return struct.pack("<%dI" % len(ws), *ws)


def upload(imm, n, num=None, rng=None):
    """An MPG code and n nop|iaddiu instructions."""
    rng = rng or random.Random(n)
    body = b""
    for k in range(n):
        body += words(vw.lower("iaddiu", 0, 1 + k % 4, 0, low11=rng.randrange(64)), vw.upper("nop"))
    return words(0x4A000000 | ((n if num is None else num) & 0xFF) << 16 | (imm & 0xFFFF)) + body


ENTRY_CODE = words(0x03E00008, 0)  # jr ra; nop


def cases(tmp, make_disc):
    """(name, argv tail after quorrel, expected status set)."""
    good = elf([(0x100000, ENTRY_CODE + upload(0, 4) + upload(4, 3))])
    files = {}

    def put(name, data):
        path = os.path.join(tmp, name)
        with open(path, "wb") as f:
            f.write(data)
        files[name] = path
        return path

    put("good.elf", good)
    for cut in [0, 3, 4, 16, 51, 52, 60, 83, 84, 90, len(good) - 1]:
        put("cut%d.elf" % cut, good[:cut])
    put("phoff_past.elf", elf([(0x100000, ENTRY_CODE)], phoff=0x7FFFFFF0))
    put("phnum_huge.elf", elf([(0x100000, ENTRY_CODE)], phnum=0xFFFF))
    put("phentsize_0.elf", elf([(0x100000, ENTRY_CODE)], phentsize=0))
    put("seg_off_past.elf", elf([(0x100000, ENTRY_CODE, 0x10000000, 8, 8)]))
    put("seg_size_huge.elf", elf([(0x100000, ENTRY_CODE, 84, 0xFFFFFFF0, 0xFFFFFFF0)]))
    put("seg_wraps_file.elf", elf([(0x100000, ENTRY_CODE, 0xFFFFFFF8, 0x10, 0x10)]))
    put("seg_memsz_small.elf", elf([(0x100000, ENTRY_CODE, 84, 8, 4)]))
    put("seg_wraps_addr.elf", elf([(0xFFFFFFF8, ENTRY_CODE + upload(0, 2), 84, 28, 28)], entry=0xFFFFFFF8))
    put("seg_top_addr.elf", elf([(0xFFFFFF00, ENTRY_CODE + upload(0, 2))], entry=0xFFFFFF00))
    # Two segments at one address, each with an upload at the same offset: the
    # images would share a name, and so a C function. The second is skipped.
    put("overlap.elf", elf([(0x100000, ENTRY_CODE + upload(0, 3)), (0x100000, ENTRY_CODE + upload(8, 2))]))
    put("entry_outside.elf", elf([(0x100000, ENTRY_CODE)], entry=0x500000))
    put("no_segments.elf", elf([], entry=0x100000))
    # Uploads: past the segment's end, past micro memory, NUM 0 with and
    # without its 2,048 bytes, IMMEDIATE 0xFFFF, the last word an MPG code.
    put("mpg_past_segment.elf", elf([(0x100000, ENTRY_CODE + upload(0, 8)[:40])]))
    put("mpg_last_word.elf", elf([(0x100000, ENTRY_CODE + words(0x4A010000))]))
    put("mpg_past_micro.elf", elf([(0x100000, ENTRY_CODE + upload(2046, 3) + upload(0xFFFF, 2) + upload(2048, 1))]))
    put("mpg_num0.elf", elf([(0x100000, ENTRY_CODE + upload(0, 256, num=0) + upload(1792, 256, num=0))]))
    put("mpg_num0_short.elf", elf([(0x100000, ENTRY_CODE + upload(0, 256, num=0)[:2048])]))
    # DMA chains (ref and next tags) that point outside the file or at
    # themselves, around an upload: quorrel reads no DMA tags.
    chain = words(0x30000002, 0x7FFFFFF0, 0, 0, 0x20000001, 0x100010, 0, 0) + upload(0, 2)
    put("dma_chains.elf", elf([(0x100000, ENTRY_CODE + words(0, 0) + chain)]))
    # The largest: a 16 MiB segment of back-to-back NUM 0 uploads that each fail
    # at their last instruction, and one that fills micro memory exactly.
    rng = random.Random(7)
    block = upload(0, 256, num=0, rng=rng)
    block = block[:-8] + words(0xFFFFFFFF, 0x07FFFFFF)
    put("largest.elf", elf([(0x100000, ENTRY_CODE + block * (16 * 1024 * 1024 // len(block)))]))
    big = put("too_large.elf", good)
    with open(big, "r+b") as f:  # sparse: one byte past the loader's 32 MiB
        f.truncate(0x2000001)
    full = b"".join(upload(256 * k, 256, num=0, rng=rng) for k in range(8))
    put("full_micro.elf", elf([(0x100000, ENTRY_CODE + full)]))
    # Discs.
    root = os.path.join(tmp, "disc")
    disc = os.path.join(tmp, "good.iso")
    subprocess.run([make_disc, disc, files["good.elf"], "VU1TEST", "cdrom0:\\SLPS_999.01;1"], check=True)
    with open(disc, "rb") as f:
        iso = f.read()
    files["good.iso"] = disc
    for cut in [0, 100, 0x8000, 0x8800, 0x9000, len(iso) // 2, len(iso) - 1]:
        put("cut%d.iso" % cut, iso[:cut])
    put("nocnf.iso", iso.replace(b"SYSTEM.CNF;1", b"SYSTEM.CNX;1"))
    put("noboot.iso", iso.replace(b"\\SLPS_999.01;1", b"\\SLPS_999.09;1"))  # SYSTEM.CNF's text only
    pvd = bytearray(iso)
    struct.pack_into("<I", pvd, 0x8000 + 158, 0x7FFFFFF0)  # the root directory's extent
    put("root_extent.iso", bytes(pvd))
    pvd = bytearray(iso)
    root_lba = struct.unpack_from("<I", iso, 0x8000 + 158)[0]
    struct.pack_into("<I", pvd, 0x8000 + 166, 0x7FFFFFFF)  # the root directory's size
    put("root_size.iso", bytes(pvd))
    del root, root_lba
    out = []
    status01 = {0, 1}
    for name in sorted(files):
        if name in ("good.elf", "good.iso", "mpg_num0.elf", "full_micro.elf", "dma_chains.elf", "mpg_past_micro.elf",
                    "mpg_past_segment.elf", "mpg_last_word.elf", "mpg_num0_short.elf", "largest.elf",
                    "seg_top_addr.elf", "overlap.elf"):
            out.append((name, [files[name]], {0}))
        else:
            out.append((name, [files[name]], status01))
    fifo = os.path.join(tmp, "fifo")
    os.mkfifo(fifo)  # opened for reading it would wait for a writer for ever
    out += [("fifo input", [fifo], {1}), ("fifo raw code", ["--raw", "a:0:" + fifo], {1}),
            ("folder input", [tmp], {1}), ("missing input", [os.path.join(tmp, "none.elf")], {1})]
    for value in ["-1", "0", "x", "0x10", "64", "65", "18446744073709551616", "99999999999999999999", " 3", "3x",
                  "+2", "-0", ""]:
        out.append(("split %r" % value, [files["good.elf"], "--split", value], {0, 2}))
    return out


# What quorrel may say on standard error while it succeeds.
SKIP_LINE = re.compile(r"quorrel: image vu1_[0-9a-f]{8} skipped: an earlier loadable segment holds its address\n")


def check_run(name, argv_tail, want, quorrel, tmp, k, cc=None, top=None):
    outdir = os.path.join(tmp, "out%d" % k)
    os.makedirs(outdir)
    argv = [quorrel] + argv_tail + ["--out", os.path.join(outdir, "vu1.c"), "--report", os.path.join(outdir, "r.json")]
    try:
        p = subprocess.run(argv, capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return "%s: no end after %d s" % (name, TIMEOUT)
    problems = []
    if p.returncode < 0 or p.returncode not in want:
        problems.append("status %d (wanted one of %s)" % (p.returncode, sorted(want)))
    if p.returncode == 1:
        lines = p.stderr.split("\n")
        if len(lines) != 2 or lines[1] != "" or not re.fullmatch(r"quorrel: \S.*", lines[0]):
            problems.append("stderr is not one 'quorrel: ' line: %r" % p.stderr[:300])
    elif p.returncode == 2:
        if not p.stderr.startswith("usage: quorrel"):
            problems.append("stderr is not the usage: %r" % p.stderr[:300])
        if os.listdir(outdir):
            problems.append("files written on a refused command line: %s" % os.listdir(outdir))
    elif p.returncode == 0:
        if SKIP_LINE.sub("", p.stderr):
            problems.append("stderr on success: %r" % p.stderr[:300])
        if not os.path.exists(os.path.join(outdir, "r.json")):
            problems.append("no report")
        if cc:
            for c_file in sorted(f for f in os.listdir(outdir) if f.endswith(".c")):
                c = subprocess.run([cc, "-std=c11", "-fsyntax-only", "-w", "-I" + top, os.path.join(outdir, c_file)],
                                   capture_output=True, text=True)
                if c.returncode != 0:
                    problems.append("%s does not compile: %s" % (c_file, c.stderr.strip().split("\n")[0][:200]))
    shutil.rmtree(outdir)
    if problems:
        return "%s: %s" % (name, "; ".join(problems))
    return None


def damaged(rng, data):
    b = bytearray(data)
    how = rng.randrange(4)
    if how == 0:  # cut
        return bytes(b[:rng.randrange(len(b))])
    for _ in range(rng.randrange(1, 12)):
        if how == 1 or rng.random() < 0.5:  # bytes of the headers
            at = rng.randrange(min(len(b), 160 if data[:4] == b"\x7fELF" else len(b)))
        else:
            at = rng.randrange(len(b))
        b[at] = rng.choice([0, 0xFF, 0x4A, 0x80, rng.randrange(256)])
    if how == 3 and data[:4] == b"\x7fELF":  # a header word set to an extreme
        at = rng.choice([24, 28, 44, 52 + 4, 52 + 8, 52 + 16, 52 + 20])
        struct.pack_into("<I", b, at, rng.choice([0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, len(b), len(b) - 4]))
    return bytes(b)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quorrel", required=True)
    ap.add_argument("--make-disc", dest="make_disc", required=True)
    ap.add_argument("--cc", required=True)
    ap.add_argument("--top", required=True)
    ap.add_argument("--seeds", default="1:80")
    args = ap.parse_args()
    first, count = seed_range("TVK_VU1_MALFORMED_SEEDS", args.seeds, "quorrel_malformed")
    tmp = tempfile.mkdtemp(prefix="quorrel_bad.")
    try:
        fixed = cases(tmp, args.make_disc)
        failed = passed = 0
        for k, (name, tail, want) in enumerate(fixed):
            msg = check_run(name, tail, want, args.quorrel, tmp, k, args.cc, args.top)
            if msg:
                failed += 1
                print("FAIL " + msg)
            else:
                passed += 1
        with open(os.path.join(tmp, "good.elf"), "rb") as f:
            good_elf = f.read()
        with open(os.path.join(tmp, "good.iso"), "rb") as f:
            good_iso = f.read()
        for seed in range(first, first + count):
            rng = random.Random(seed)
            data = damaged(rng, good_elf if seed % 3 else good_iso)
            path = os.path.join(tmp, "seed.bin")
            with open(path, "wb") as f:
                f.write(data)
            msg = check_run("seed %d" % seed, [path], {0, 1}, args.quorrel, tmp, len(fixed) + seed)
            if msg:
                failed += 1
                print("FAIL " + msg + " (rerun: TVK_VU1_MALFORMED_SEEDS=%d:1)" % seed)
            else:
                passed += 1
        print("%d passed, %d failed" % (passed, failed))
        return 1 if failed else 0
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
