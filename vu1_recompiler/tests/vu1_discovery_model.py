"""A second reading of quorrel's microprogram discovery and stall estimate,
checked through quorrel itself on seeded random guest programs.

Each seed assembles an R5900 program (GNU as) whose text and data segments
mix EE code (COP2 macro ops among it, whose words look like VIF MPG codes),
random words, and VIF MPG uploads: continued ones with gaps, repeats at the
same and at other micro addresses, NUM 0, uploads past the end of micro
memory, payloads with an undecodable instruction and uploads cut by the end
of their segment. The model reads the ELF's program headers itself, finds the
images and works out the report's figures; quorrel runs on the ELF (or on a
disc image holding it, or with --split) and its C table, code arrays and
report must say the same. A mismatch prints the seed.

Usage: vu1_discovery_model.py --quorrel Q --as AS --ld LD --make-disc SH
                              [--seeds FIRST:COUNT] [--keep DIR]
TVK_VU1_DISCOVERY_SEEDS=FIRST:COUNT replaces --seeds.
"""
import argparse
import json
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

import vu_model as vm  # noqa: E402  (opcode tables and the stall board)
import vu_words as vw  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

MICRO_BYTES = 0x4000
I_BIT, E_BIT = 1 << 31, 1 << 30


# ----------------------------------------------------------------- the model
def u32(b, off):
    return struct.unpack_from("<I", b, off)[0]


def insn_decodes(lw, uw):
    if vm.decode_upper(uw) is None:
        return False
    return bool(uw & I_BIT) or vm.decode_lower(lw) is not None


def discover(seg, ee_base):
    """Images of one segment: [(name, micro, code bytes, ee address)]."""
    size = len(seg)
    blocks = []  # (code_offset, data_end, micro_dword, count)
    off = 0
    while off + 4 <= size:
        w = u32(seg, off)
        if (w >> 24) & 0x7F == 0x4A:
            n = (w >> 16) & 0xFF or 256
            if size - 4 - off >= 8 * n and all(
                    insn_decodes(u32(seg, off + 4 + 8 * k), u32(seg, off + 8 + 8 * k)) for k in range(n)):
                blocks.append((off, off + 4 + 8 * n, w & 0xFFFF, n))
                off += 4 + 8 * n
                continue
        off += 4
    images, kept = [], set()
    i = 0
    while i < len(blocks):
        first = blocks[i]
        end = first[2] + first[3]
        code = seg[first[0] + 4:first[1]]
        j = i + 1
        while j < len(blocks) and blocks[j][0] <= blocks[j - 1][1] + 16 and blocks[j][2] == end:
            code += seg[blocks[j][0] + 4:blocks[j][1]]
            end += blocks[j][3]
            j += 1
        i = j
        micro = first[2] * 8
        if micro + len(code) > MICRO_BYTES or (micro, code) in kept:
            continue
        kept.add((micro, code))
        ee = (ee_base + first[0]) & 0xFFFFFFFF
        images.append(("vu1_%08x" % ee, micro, code, ee))
    return images


def elf_load_segments(data):
    """(vaddr, file bytes) of every PT_LOAD with a file size, in header order."""
    phoff, = struct.unpack_from("<I", data, 28)
    phentsize, phnum = struct.unpack_from("<HH", data, 42)
    segs = []
    for k in range(phnum):
        p_type, p_offset, p_vaddr, _, p_filesz = struct.unpack_from("<5I", data, phoff + k * phentsize)
        if p_type == 1 and p_filesz:
            segs.append((p_vaddr, data[p_offset:p_offset + p_filesz]))
    return segs


def stall_cycles(micro, code):
    """The estimate's stall cycles: what each instruction waits past one cycle."""
    insns = [(u32(code, 8 * k), u32(code, 8 * k + 4)) for k in range(len(code) // 8)]
    return sum(c - 1 for c in vm.costs(micro, insns))


EFU = {"eatan", "eatanxy", "eatanxz", "eexp", "eleng", "ercpr", "erleng", "ersadd", "ersqrt", "esadd", "esin",
       "esqrt", "esum", "mfp", "waitp"}
FLAGS = {"fmand", "fmeq", "fmor", "fsand", "fseq", "fsor", "fsset"}
R_REG = {"rget", "rinit", "rnext", "rxor"}


def ends(lw, uw):
    if uw & I_BIT:
        return bool(uw & E_BIT)
    return vm.decode_lower(lw) in vm.BRANCHES or bool(uw & E_BIT)


def reason(insns, i):
    """Why the C generation refuses instruction i, or None."""
    lw, uw = insns[i]
    up = vm.decode_upper(uw)
    ibit = bool(uw & I_BIT)
    lo = None if ibit else vm.decode_lower(lw)
    slot = i > 0 and ends(*insns[i - 1])
    ending = ends(lw, uw)
    if up is None:
        return "invalid upper"
    if up in ("opmula", "opmsub"):
        return "upper " + up
    if lo is None and not ibit:
        return "invalid lower"
    for names, text in ((EFU, "EFU: "), (FLAGS, "MAC/status flags: "), (R_REG, "R register: ")):
        if lo in names:
            return text + lo
    if uw & E_BIT and lo in vm.BRANCHES:
        return "E bit on a branch"
    if slot and ending:
        return "branch or E bit in a delay slot"
    if not slot and ending and i == len(insns) - 1:
        return "delay slot outside the image"
    return None


def counts(images):
    """The report's rejected and mnemonics maps."""
    rejected, mnemonics = {}, {}

    def bump(m, key):
        m[key] = m.get(key, 0) + 1

    for _, _, code, _ in images:
        insns = [(u32(code, 8 * k), u32(code, 8 * k + 4)) for k in range(len(code) // 8)]
        for i, (lw, uw) in enumerate(insns):
            bump(mnemonics, vm.decode_upper(uw) or "invalid")
            bump(mnemonics, "loi" if uw & I_BIT else vm.decode_lower(lw) or "invalid")
            why = reason(insns, i)
            if why:
                bump(rejected, why)
            elif uw & (1 << 28):
                bump(mnemonics, "[d bit]")
            elif uw & (1 << 27):
                bump(mnemonics, "[t bit]")
    return rejected, mnemonics


def expected(elf_bytes):
    images, names = [], set()
    for vaddr, seg in elf_load_segments(elf_bytes):
        for image in discover(seg, vaddr):
            if image[0] not in names:  # segments that share addresses: the later one is skipped
                names.add(image[0])
                images.append(image)
    pairs = [[(u32(c, 8 * k), u32(c, 8 * k + 4)) for k in range(len(c) // 8)] for _, _, c, _ in images]
    report = {
        "images": len(images),
        "instructions": sum(len(p) for p in pairs),
        "rejected_instructions": sum(vm.rejection(p, i) is not None for p in pairs for i in range(len(p))),
        "estimated_stall_cycles": sum(stall_cycles(m, c) for _, m, c, _ in images),
    }
    report["rejected"], report["mnemonics"] = counts(images)
    return images, report


# --------------------------------------------------------- random programs
SMALL = [1, 2, 3, 4, 5]
UPPER_ARITH = ["add", "sub", "mul", "madd", "max", "mini", "addbc", "mulbc", "addi", "mulq", "adda", "mulabc",
               "maddabc", "abs", "ftoi0", "itof4", "clipw", "nop", "nop", "opmula"]
LOWER_OPS = ["lq", "sq", "move", "mr32", "div", "rsqrt", "sqrt", "mtir", "mfir", "iaddiu", "lqi", "sqd",
             "b", "ibne", "jr", "waitq", "xgkick", "ilw"]


def rand_insn(r):
    """One decodable instruction (lower word, upper word)."""
    if r.random() < 0.15:  # any operation, operands anywhere
        uw, _ = vw.upper_case(r, r.choice(vw.UPPER_NAMES))
        lw, _ = vw.lower_case(r, r.choice(vw.LOWER_NAMES), 8 * r.randrange(2048))
    else:
        name = r.choice(UPPER_ARITH)
        d = r.choice([15, 15, 8, 4, 1, 14, r.randrange(16)])
        regs = [r.choice(SMALL + [0]) for _ in range(3)]
        if name == "clipw":
            uw = vw.upper(name, 0xE, regs[0], regs[1])
        elif name in ("abs", "ftoi0", "itof4", "opmula") or name.endswith("a") or name.endswith("abc"):
            uw = vw.upper(name, d, regs[0], regs[1], 0, r.randrange(4) if name.endswith("bc") else 0)
        elif name == "nop":
            uw = vw.upper("nop")
        elif name in ("addi", "mulq"):
            uw = vw.upper(name, d, 0, regs[1], regs[2])
        else:
            uw = vw.upper(name, d, regs[0], regs[1], regs[2], r.randrange(4) if name.endswith("bc") else 0)
        lname = r.choice(LOWER_OPS)
        ld, lft, lfs = r.choice([15, 8, 2, r.randrange(16)]), r.choice(SMALL), r.choice(SMALL + [0])
        if lname in ("div", "rsqrt"):
            lw = vw.lower(lname, r.randrange(16), lft, lfs)
        elif lname == "sqrt":
            lw = vw.lower(lname, r.randrange(4) << 2, lft, 0)
        elif lname == "mtir":
            lw = vw.lower(lname, r.randrange(4), lft, lfs)
        elif lname in ("b", "ibne"):
            lw = vw.lower(lname, 0, lft if lname == "ibne" else 0, lfs if lname == "ibne" else 0,
                          low11=r.randrange(-12, 12) & 0x7FF)
        elif lname == "jr":
            lw = vw.lower(lname, fs=lfs)
        elif lname in ("waitq",):
            lw = vw.lower(lname)
        elif lname == "xgkick":
            lw = vw.lower(lname, fs=lfs)
        elif lname in ("iaddiu", "ilw"):
            lw = vw.lower(lname, 0, lft, lfs, low11=r.randrange(64))
        else:
            lw = vw.lower(lname, ld, lft, lfs, low11=r.randrange(16) if lname in ("lq", "sq") else 0)
    p = r.random()
    if p < 0.05:  # I bit: the lower word is a float, decodable or not
        uw |= I_BIT
        lw = r.getrandbits(32)
    elif p < 0.09:
        uw |= E_BIT
    elif p < 0.13:  # the D and T bits
        uw |= r.choice([1 << 28, 1 << 27, 3 << 27])
    return lw, uw


def bad_insn(r):
    while True:
        uw, lw = r.getrandbits(32), r.getrandbits(32)
        if not insn_decodes(lw, uw):
            return lw, uw


def payload(r, n):
    return [rand_insn(r) for _ in range(n)]


EE_CODE = [
    "addiu $2, $3, 5", "lui $4, 0x4a12", "sw $4, 8($29)", "lq $2, 16($3)", "nop", "vadd.yzw $vf1, $vf2, $vf3",
    "vsub.xyzw $vf4, $vf5, $vf6", "vcallms 0x10", "vmul.yz $vf7, $vf8, $vf9", "qmtc2 $2, $vf1",
    "vsqi.yw $vf3, ($vi4++)", "vnop", "ctc2 $2, $vi1", "paddw $2, $3, $4", "jr $31",
]


def mpg_word(r, num, imm):
    return (0x80000000 if r.random() < 0.2 else 0) | 0x4A << 24 | (num & 0xFF) << 16 | (imm & 0xFFFF)


def build_segment(r, nitems, repeat_pool, text):
    """Assembly lines for one segment's contents."""
    lines = []

    def words(ws):
        for k in range(0, len(ws), 8):
            lines.append("    .word " + ", ".join("0x%08x" % (w & 0xFFFFFFFF) for w in ws[k:k + 8]))

    def upload(imm, insns, num=None):
        flat = []
        for lw, uw in insns:
            flat += [lw, uw]
        words([mpg_word(r, len(insns) if num is None else num, imm)] + flat)

    def gap():
        words([0] * r.choice([0, 0, 1, 2, 3, 4, 4, 5]))  # VIF NOPs; 4 words is the widest joined gap

    for _ in range(nitems):
        p = r.random()
        if p < 0.15 and text:
            lines += ["    " + r.choice(EE_CODE) for _ in range(r.randrange(1, 6))]
        elif p < 0.25:
            ws = [r.getrandbits(32) for _ in range(r.randrange(1, 6))]
            if r.random() < 0.5:  # a code with a plausible command byte and whatever follows
                ws[0] = mpg_word(r, r.randrange(256), r.getrandbits(16))
            words(ws)
        elif p < 0.5:  # a chain of uploads that continue each other
            imm = r.choice([0, 8, r.randrange(0, 2000), r.randrange(1900, 2048)])
            for _ in range(r.randrange(1, 4)):
                n = r.choice([1, 2, 3, 5, 8, r.randrange(1, 40)])
                insns = payload(r, n)
                upload(imm, insns)
                repeat_pool.append((imm, insns))
                imm += n + (r.choice([0, 0, 0, 1, -1]) if r.random() < 0.2 else 0)
                gap()
        elif p < 0.62 and repeat_pool:  # again, same or other micro address
            imm, insns = r.choice(repeat_pool)
            if r.random() < 0.4:
                imm = r.randrange(0, 1900)
            upload(imm, insns)
        elif p < 0.7:  # one instruction in the middle undecodable
            n = r.randrange(2, 12)
            insns = payload(r, n)
            insns[r.randrange(n)] = bad_insn(r)
            upload(r.randrange(0, 1500), insns)
        elif p < 0.74:  # NUM 0: 256 instructions
            upload(r.choice([0, 512, 1792, 1800]), payload(r, 256), num=0)
        elif p < 0.8:  # past the end of micro memory, or beyond 16 bits of IMMEDIATE
            n = r.randrange(1, 20)
            upload(r.choice([2048 - n + 1, 2048, 0x7FF, 0xFFFF, 2048 - n]), payload(r, n))
        else:
            upload(r.randrange(0, 2000), payload(r, r.randrange(1, 24)))
            gap()
    if r.random() < 0.3:  # an upload that the end of the segment cuts short
        n = r.randrange(2, 30)
        insns = payload(r, n)[: r.randrange(0, n)]
        flat = [mpg_word(r, n, r.randrange(1000))]
        for lw, uw in insns:
            flat += [lw, uw]
        flat += [r.getrandbits(32)] * r.randrange(2)
        words(flat)
    return lines


LINKER_SCRIPT = """ENTRY(_start)
PHDRS { text PT_LOAD FILEHDR PHDRS ; data PT_LOAD ; more PT_LOAD ; bss PT_LOAD ; }
SECTIONS
{
  . = 0x00100000;
  .text : { *(.text) } :text
  . = 0x00200000;
  .data : { *(.data) } :data
  . = 0x00280004;
  .more : { *(.more) } :more
  . = 0x00300000;
  .bss : { *(.bss) } :bss
  /DISCARD/ : { *(.MIPS.abiflags) *(.reginfo) *(.note*) *(.pdr) *(.comment) *(.gnu.attributes) *(.mdebug*) }
}
"""


def program_source(seed):
    r = random.Random(seed)
    pool = []
    out = [".set noreorder", ".set noat", ".text", ".globl _start", "_start:", "    nop"]
    out += build_segment(r, r.randrange(2, 10), pool, True)
    out += ["    jr $31", "    nop", ".data"]
    out += build_segment(r, r.randrange(1, 10), pool, False)
    # A third segment at an address that is not a multiple of 8, holding a
    # repeat of an upload of the other segments: repeats are per segment.
    out += ['.section .more, "aw"', "    .align 2"]
    if pool and r.random() < 0.7:
        imm, insns = r.choice(pool)
        ws = [mpg_word(r, len(insns), imm)] + [w for pair in insns for w in pair]
        out += ["    .word " + ", ".join("0x%08x" % w for w in ws)]
    out += build_segment(r, r.randrange(0, 3), pool, False)
    out += ["    .word 0", ".bss", "    .space 64"]
    return "\n".join(out) + "\n", r


# ------------------------------------------------------------ quorrel's side
ROW = re.compile(r'^    \{0x([0-9a-f]+)u, (\d+)u, (\w+)_code, (\w+), "(\w+)"\},$', re.M)
ARRAY = re.compile(r"static const uint8_t (\w+)_code\[(\d+)\] = \{([^}]*)\};")
HEAD = re.compile(r"/\* image (\w+): (\d+) instructions at micro address 0x([0-9a-f]+) \(found at 0x([0-9a-f]{8})\) \*/")


def quorrel_images(texts):
    text = "".join(texts)
    arrays = {}
    for name, size, body in ARRAY.findall(text):
        vals = [int(v) for v in body.replace("\n", " ").replace(",", " ").split()]
        assert len(vals) == int(size), name
        arrays[name] = bytes(vals)
    found = {name: int(ee, 16) for name, _, _, ee in HEAD.findall(text)}
    images = []
    for micro, size, code_name, fn, name in ROW.findall(text):
        assert code_name == fn == name, (code_name, fn, name)
        code = arrays[name]
        assert len(code) == int(size)
        images.append((name, int(micro, 16), code, found.get(name)))
    return images


def run_seed(seed, tools, work):
    src, r = program_source(seed)
    d = os.path.join(work, "s%d" % seed)
    os.makedirs(d)
    with open(os.path.join(d, "prog.s"), "w") as f:
        f.write(src)
    with open(os.path.join(d, "prog.ld"), "w") as f:
        f.write(LINKER_SCRIPT)
    elf = os.path.join(d, "prog.elf")
    subprocess.run([tools.assembler, "-march=r5900", "-EL", "-o", os.path.join(d, "prog.o"),
                    os.path.join(d, "prog.s")], check=True, capture_output=True)
    subprocess.run([tools.ld, "-EL", "-T", os.path.join(d, "prog.ld"), "--build-id=none", "-z",
                    "max-page-size=0x1000", "-o", elf, os.path.join(d, "prog.o")], check=True, capture_output=True)
    with open(elf, "rb") as f:
        elf_bytes = f.read()
    want_images, want = expected(elf_bytes)

    how = r.choice(["elf", "elf", "split", "disc"])
    source = elf
    if how == "disc":
        source = os.path.join(d, "prog.iso")
        subprocess.run([tools.make_disc, source, elf, "VU1TEST", "cdrom0:\\SLPS_999.01;1"], check=True)
    split = r.choice([1, 2, 3, 6, 9]) if how == "split" else 0
    cmd = [tools.quorrel, source, "--out", os.path.join(d, "vu1.c"), "--report", os.path.join(d, "vu1.json"),
           "--list", os.path.join(d, "vu1.txt")]
    if split:
        cmd += ["--split", str(split)]
    p = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
    problems = []
    if p.returncode != 0:
        return ["quorrel exited %d: %s" % (p.returncode, p.stderr.strip())]
    if split:
        texts = []
        for j in range(split):
            with open(os.path.join(d, "vu1.%d.c" % j)) as f:
                texts.append(f.read())
    else:
        with open(os.path.join(d, "vu1.c")) as f:
            texts = [f.read()]
    got_images = quorrel_images(texts)
    with open(os.path.join(d, "vu1.json")) as f:
        report = json.load(f)
    if got_images != want_images:
        for k in range(max(len(got_images), len(want_images))):
            g = got_images[k] if k < len(got_images) else None
            w = want_images[k] if k < len(want_images) else None
            if g != w:
                def show(x):
                    return "none" if x is None else "%s micro 0x%x, %d bytes, ee 0x%08x" % (x[0], x[1], len(x[2]), x[3] or 0)
                problems.append("image %d: quorrel %s; model %s%s" % (
                    k, show(g), show(w), " (same place, other bytes)" if g and w and g[:2] == w[:2] else ""))
                break
        problems.append("quorrel found %d images, the model %d" % (len(got_images), len(want_images)))
    with open(os.path.join(d, "vu1.txt")) as f:
        listing = f.read()
    heads = [(m.group(1), len(re.findall(r"^[0-9a-f]{5}: ", m.group(2), re.M)))
             for m in re.finditer(r"^== (\w+)\n((?:[0-9a-f]{5}: .*\n)*)", listing, re.M)]
    if heads != [(name, len(code) // 8) for name, _, code, _ in want_images]:
        problems.append("listing: images and line counts %s, model %s" % (
            heads[:4], [(name, len(code) // 8) for name, _, code, _ in want_images][:4]))
    for key, value in want.items():
        got = report.get(key)
        if isinstance(value, dict) and isinstance(got, dict) and got != value:
            diff = sorted(k for k in set(got) | set(value) if got.get(k) != value.get(k))[:6]
            problems.append("report %s: %s" % (key, ", ".join(
                "%s quorrel %s model %s" % (k, got.get(k), value.get(k)) for k in diff)))
        elif got != value:
            problems.append("report %s: quorrel %s, model %s" % (key, got, value))
    source_name = "/SLPS_999.01" if how == "disc" else "prog.elf"  # the path inside the disc
    if report.get("source") != source_name:
        problems.append("report source %r, not %r" % (report.get("source"), source_name))
    return problems, how, len(want_images)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quorrel", required=True)
    ap.add_argument("--as", dest="assembler", required=True)
    ap.add_argument("--ld", required=True)
    ap.add_argument("--make-disc", dest="make_disc", required=True)
    ap.add_argument("--seeds", default="1:60")
    ap.add_argument("--keep")
    args = ap.parse_args()
    first, count = seed_range("TVK_VU1_DISCOVERY_SEEDS", args.seeds, "vu1_discovery_model")
    work = args.keep or tempfile.mkdtemp(prefix="vu1disc.")
    if args.keep:
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
    bad = 0
    images = 0
    kinds = {}
    for seed in range(first, first + count):
        res = run_seed(seed, args, work)
        if isinstance(res, list):
            problems, how, n = res, "?", 0
        else:
            problems, how, n = res
        images += n
        kinds[how] = kinds.get(how, 0) + 1
        if problems:
            bad += 1
            print("seed %d (%s) differs (rerun: TVK_VU1_DISCOVERY_SEEDS=%d:1 --keep DIR):" % (seed, how, seed))
            for line in problems:
                print("    " + line)
        elif not args.keep:
            shutil.rmtree(os.path.join(work, "s%d" % seed))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print("vu1 discovery: seeds %d to %d, %d images, runs %s" % (
        first, first + count - 1, images, ", ".join("%s %d" % kv for kv in sorted(kinds.items()))))
    print("%d passed, %d failed" % (count - bad, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
