#!/usr/bin/env python3
"""image.bin and the report of trennel, and halvard's reading of image.bin, against a model.

For each seed a random guest program is built with mipsel-linux-gnu-gcc: a
few functions, and loadable segments of odd sizes at odd addresses with gaps
between them, some with zero-filled tails or nothing but them, some in the
cached or uncached mirrors, one ending exactly at the end of the 32 MiB of
RAM (or, now and then, a little past it). trennel recompiles it; then

- image.bin must be the model's image of the ELF file byte for byte, and the
  guest memory it describes must hold every array of the program where nm
  (an outside reader) places it, with the zero-filled ones zero;
- the report must parse with json, be laid out as the json module lays it
  out, and agree with the ELF file and trennel's IR text (entry, counts,
  emitted functions);
- halvard must take image.bin as the model of its reader says: a refused
  image ends with the one line "runner: bad image" and status 2, and an
  accepted one runs (a fixed game whose entry exits at once) with guest RAM,
  dumped at the end, exactly as the model placed the segments. Then
  image.bin is damaged in random ways (cut, lengthened, counts and sizes and
  addresses changed, bytes changed) and each damaged copy goes through
  halvard the same way: never a run on RAM other than what the file says.

TVK_IR_MODEL_SEEDS=FIRST:COUNT replaces --seeds. A mismatch prints its seed.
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ir_model  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

RAM = 32 << 20
GCC_FLAGS = ["-march=r5900", "-mabi=32", "-msingle-float", "-mhard-float", "-ffreestanding", "-nostdlib",
             "-static", "-G0", "-O2", "-fno-pic", "-mno-abicalls", "-fno-builtin", "-Wl,--build-id=none",
             "-Wl,-z,max-page-size=0x1000"]
DISCARD = "/DISCARD/ : { *(.MIPS.abiflags) *(.reginfo) *(.note*) *(.pdr) *(.comment) *(.gnu.attributes) *(.mdebug*) }"
# mtc0 $zero, $9; psllh $zero, $zero, 0; mtc0 $v0, $12.
UNSUPPORTED_WORDS = [0x40804800, 0x70000034, 0x40826000]
REPORT_KEYS = ["format", "executable", "entry", "selection", "max_insns", "functions_discovered",
               "functions_considered", "functions_emitted", "rejected_not_leaf", "rejected_too_large",
               "rejected_unsupported", "ir_instructions_emitted", "code_variants",
               "unsupported_mnemonics_in_considered", "emitted"]


class Mismatch(Exception):
    pass


def run(cmd, timeout=60, env=None):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout, env=env)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def checked(cmd, what, **kw):
    status, out, err = run(cmd, **kw)
    if status != 0:
        raise RuntimeError("%s failed (%s): %s\n%s" % (what, status, " ".join(os.fsdecode(c) for c in cmd),
                                                         (out + err)[-2000:]))
    return out


# ---- random programs ----

def gen_program(rng):
    """C text, linker script, what each array holds ({symbol: bytes}), and the zero-filled ranges
    laid over earlier data through a mirror ([(physical address, size)])."""
    arrays = {}
    c = ["typedef unsigned int u32;"]
    # A few functions for trennel, called from the entry so discovery finds them;
    # some hold words that the translator turns into Unsupported instructions.
    names = []
    for i in range(rng.randrange(1, 5)):
        k = rng.randrange(1, 9)
        form = rng.randrange(4)
        head = "__attribute__((noinline)) u32 f%d(u32 x)" % i
        if form == 0:
            c.append("%s { return x * %d + (x >> %d); }" % (head, k, k))
        elif form == 1:
            c.append("%s { u32 s = 0; for (u32 j = 0; j < x; ++j) s += j ^ %d; return s; }" % (head, k))
        elif form == 2:
            cases = " ".join("case %d: return x + %d;" % (j, rng.randrange(1000)) for j in range(6))
            c.append("%s { switch (x & 7) { %s default: return %d; } }" % (head, cases, k))
        else:
            words = ",".join("0x%08x" % rng.choice(UNSUPPORTED_WORDS) for _ in range(rng.randrange(1, 4)))
            c.append('%s { __asm__ volatile(".word %s"); return x + %d; }' % (head, words, k))
        names.append("f%d" % i)
    calls = " + ".join("%s(v + %d)" % (n, rng.randrange(50)) for n in names)
    c.append("volatile u32 v;")
    c.append("__attribute__((section(\".text.entry\"))) void _start(void) { volatile u32 r = %s; (void)r; "
             "for (;;) {} }" % calls)

    script = ["ENTRY(_start)"]
    phdrs = ["text PT_LOAD FILEHDR PHDRS ;"]
    sections = [". = 0x00100000;",
                ".text : { *(.text.entry) *(.text .text.*) *(.rodata .rodata.*) *(.data .data.*) "
                "*(.sdata .sdata.*) *(.sbss .sbss.*) *(.bss) *(COMMON) } :text"]

    def data_bytes(n):
        return bytes(rng.randrange(1, 256) for _ in range(n))

    def asm_section(name, sym, data):
        """Bytes of an exact size: no alignment the compiler might add."""
        arrays[sym] = data
        body = "\\n".join(".byte " + ",".join(str(b) for b in data[i:i + 32]) for i in range(0, len(data), 32))
        c.append('__asm__(".section %s,\\"aw\\",@progbits\\n.globl %s\\n%s:\\n%s\\n.previous");'
                 % (name, sym, sym, body))

    overlaps = []
    nseg = rng.randrange(1, 6)
    addr = 0x00200000 + rng.randrange(0, 0x100000)
    for s in range(nseg):
        kind = rng.choice(["data", "data", "data+zero", "zero", "mirror"])
        seg = "s%d" % s
        phdrs.append("%s PT_LOAD ;" % seg)
        base = addr + rng.randrange(1, 0x40000)
        vaddr = base
        if kind == "mirror":
            vaddr |= rng.choice([0x20000000, 0x80000000, 0xA0000000])
        out = []
        if kind != "zero":
            for j in range(rng.randrange(1, 4)):
                sym = "d%d_%d" % (s, j)
                data = data_bytes(rng.choice([1, 3, 7, 33, 255, rng.randrange(1, 700)]))
                if rng.random() < 0.5:
                    asm_section(".d%d" % s, sym, data)
                else:
                    arrays[sym] = data
                    c.append("__attribute__((section(\".d%d\"))) unsigned char %s[%d] = {%s};"
                             % (s, sym, len(data), ",".join(str(b) for b in data)))
            out.append(".d%d 0x%08x : { *(.d%d) } :%s" % (s, vaddr, s, seg))
        if kind in ("data+zero", "zero"):
            for j in range(rng.randrange(1, 3)):
                sym = "z%d_%d" % (s, j)
                n = rng.choice([1, 5, 4097, rng.randrange(1, 3000)])
                arrays[sym] = bytes(n)
                c.append("__attribute__((section(\".bss.z%d\"))) unsigned char %s[%d];" % (s, sym, n))
            at = "" if out else " 0x%08x" % vaddr
            out.append(".z%d%s (NOLOAD) : { *(.bss.z%d) } :%s" % (s, at, s, seg))
        sections += out
        if kind != "zero" and rng.random() < 0.15:
            # Zeros over this segment's data, through a mirror: the later segment's zeros win.
            s2 = "o%d" % s
            phdrs.append("%s PT_LOAD ;" % s2)
            sym = "zo%d" % s
            n = rng.randrange(1, 64)
            c.append("__attribute__((section(\".bss.%s\"))) unsigned char %s[%d];" % (s2, sym, n))
            over = (base + rng.randrange(0, 8)) | rng.choice(
                [m for m in (0x20000000, 0x80000000, 0xA0000000) if m != vaddr & 0xE0000000])
            sections.append(".%s 0x%08x (NOLOAD) : { *(.bss.%s) } :%s" % (s2, over, s2, s2))
            overlaps.append((over & 0x1FFFFFFF, n))
        addr = base + 0x48000
    # The last segment ends at the end of RAM, or now and then a little past it.
    n = rng.choice([1, 3, 16, 77, rng.randrange(1, 2000)])
    past = rng.choice([0] * 6 + [1, 3])
    asm_section(".dend", "d_end", data_bytes(n))
    phdrs.append("send PT_LOAD ;")
    mirror = rng.choice([0, 0, 0x20000000, 0x80000000])
    sections.append(".dend 0x%08x : { *(.dend) } :send" % ((RAM - n + past) | mirror))
    sections.append(DISCARD)
    if rng.random() < 0.2:  # a segment that no section fills: an empty record
        phdrs.insert(rng.randrange(1, len(phdrs) + 1), "empty PT_LOAD ;")
    script.append("PHDRS { %s }" % " ".join(phdrs))
    script.append("SECTIONS {\n  %s\n}" % "\n  ".join(sections))
    return "\n".join(c) + "\n", "\n".join(script) + "\n", arrays, overlaps


# ---- the models ----

def elf_loads(elf):
    """PT_LOAD program headers: (offset, vaddr, filesz, memsz), in table order; and the entry."""
    if elf[:4] != b"\x7fELF" or elf[4] != 1 or elf[5] != 1:
        raise RuntimeError("not an ELF32 little-endian file")
    entry, phoff = struct.unpack_from("<II", elf, 24)
    phentsize, phnum = struct.unpack_from("<HH", elf, 42)
    loads = []
    for i in range(phnum):
        p_type, off, vaddr, _, filesz, memsz = struct.unpack_from("<6I", elf, phoff + i * phentsize)
        if p_type == 1:
            loads.append((off, vaddr, filesz, memsz))
    return loads, entry


def model_image(elf):
    loads, _ = elf_loads(elf)
    out = b"PS2IMG01" + struct.pack("<I", len(loads))
    for off, vaddr, filesz, memsz in loads:
        out += struct.pack("<III", vaddr, memsz, filesz) + elf[off:off + filesz]
    return out


def reader(image):
    """halvard's reading of image.bin: None when refused, else what each segment puts in RAM, in order:
    (physical address, its file bytes and then zeros up to its memory size)."""
    if len(image) < 12 or image[:8] != b"PS2IMG01":
        return None
    count = struct.unpack_from("<I", image, 8)[0]
    if count == 0:
        return None
    pos, placed = 12, []
    for _ in range(count):
        if len(image) - pos < 12:
            return None
        vaddr, memsz, filesz = struct.unpack_from("<III", image, pos)
        pos += 12
        if vaddr & 0x1E000000:
            return None
        phys = vaddr & 0x1FFFFFFF
        if memsz < filesz or RAM - phys < memsz:
            return None
        if len(image) - pos < filesz:
            return None
        placed.append((phys, image[pos:pos + filesz] + bytes(memsz - filesz)))
        pos += filesz
    return placed


def ram_of(placed):
    ram = bytearray(RAM)
    for phys, data in placed:
        ram[phys:phys + len(data)] = data
    return ram


def memory_view(image):
    """Guest memory as image.bin describes it, by virtual address: {vaddr: byte} over the segments."""
    count = struct.unpack_from("<I", image, 8)[0]
    pos, segs = 12, []
    for _ in range(count):
        vaddr, memsz, filesz = struct.unpack_from("<III", image, pos)
        pos += 12
        segs.append((vaddr, memsz, image[pos:pos + filesz]))
        pos += filesz
    return segs


def read_guest(segs, vaddr, n):
    for base, memsz, data in segs:
        if base <= vaddr and vaddr + n <= base + memsz:
            part = data[vaddr - base:vaddr - base + n]
            return part + bytes(n - len(part))
    return None


# ---- one seed ----

class Checker:
    def __init__(self, a, work):
        self.a, self.work = a, work
        self.halvard_runs = 0
        self.game = None

    def build_game(self):
        """A fixed game whose entry exits at once: halvard then dumps RAM as the image left it."""
        d = os.path.join(self.work, "fixed")
        os.makedirs(d)
        src = os.path.join(d, "exit.s")
        with open(src, "w") as f:
            f.write(".set noreorder\n.section .text.entry,\"ax\"\n.globl _start\n_start:\n"
                    "  move $4, $0\n  li $3, 4\n  syscall\n1: j 1b\n  nop\n")
        elf = os.path.join(d, "exit.elf")
        checked([self.a.gcc] + GCC_FLAGS + ["-Wl,-T," + os.path.join(self.a.top, "cmake", "guest.ld"), "-o", elf,
                                            src], "fixed guest")
        disc = os.path.join(d, "exit.iso")
        checked([os.path.join(self.a.top, "cmake", "make_disc.sh"), disc, elf, "IMGMODEL",
                 "cdrom0:\\SLPS_999.01;1"], "disc")
        game = os.path.join(d, "game")
        checked([os.path.join(self.a.top, "cmake", "build_game.sh"), self.a.trennel, self.a.quorrel, disc, game,
                 self.a.top], "game build", env=dict(os.environ, TVK_JOBS="2"))
        entry = re.search(r'"entry": "([0-9a-f]{8})"', open(os.path.join(game, "recomp.json")).read()).group(1)
        self.game = (disc, os.path.join(game, "game.so"), entry)

    def halvard(self, image, d, name):
        """(status, stderr, RAM dump or None) of halvard on these image bytes."""
        self.halvard_runs += 1
        path = os.path.join(d, name + ".bin")
        with open(path, "wb") as f:
            f.write(image)
        ram = os.path.join(d, name + ".ram")
        disc, lib, entry = self.game
        env = dict(os.environ, SDL_VIDEO_DRIVER="dummy", SDL_AUDIO_DRIVER="dummy", PS2_RUNNER_HOLD="0",
                   PS2_RUNNER_PACE="0", PS2_RUNNER_PROFILE="off", PS2_RUNNER_RENDERER="none", PS2_RUNNER_AUDIO="0",
                   PS2_RUNNER_INPUT="0", PS2_RUNNER_THREADS="0", PS2_RUNNER_NO_GRAFTS="1",
                   PS2_RUNNER_MC_DIR=os.path.join(d, "cards"), PS2_RUNNER_ISO=disc, PS2_RUNNER_GAMELIB=lib,
                   PS2_RUNNER_RAM_DUMP=ram, PS2_RUNNER_VBLANKS="600",
                   PS2_RUNNER_DISPLAY=os.path.join(d, "display.ini"))
        status, _, err = run([self.a.halvard, path, entry], env=env)
        dump = None
        if os.path.exists(ram):
            dump = open(ram, "rb").read()
            os.remove(ram)
        os.remove(path)
        return status, err, dump

    def through_halvard(self, image, d, name):
        placed = reader(image)
        status, err, dump = self.halvard(image, d, name)
        if placed is None:
            if status != 2 or err != "runner: bad image\n" or dump is not None:
                raise Mismatch("%s: the model refuses it; halvard exit %s, stderr %r%s"
                               % (name, status, err[-300:], ", RAM dumped" if dump else ""))
            return "refused"
        if status != 0 or dump is None:
            raise Mismatch("%s: the model accepts it; halvard exit %s, stderr %r" % (name, status, err[-300:]))
        want = ram_of(placed)
        if dump != want:
            i = next(i for i in range(RAM) if dump[i] != want[i])
            raise Mismatch("%s: RAM differs first at %08x: model %02x, halvard %02x" % (name, i, want[i], dump[i]))
        return "accepted"

    def tally(self, words):
        """Mnemonics of these words as objdump names them, counted."""
        if not words:
            return {}
        path = os.path.join(self.work, "words.bin")
        with open(path, "wb") as f:
            f.write(struct.pack("<%dI" % len(words), *words))
        listing = checked([self.a.objdump, "-D", "-b", "binary", "-m", "mips:5900", "-EL", path], "objdump")
        names = re.findall(r"^\s*[0-9a-f]+:\s+[0-9a-f]{8}\s+(\S+)", listing, re.M)
        counts = {}
        for n in names:
            counts[n] = counts.get(n, 0) + 1
        return dict(sorted(counts.items(), key=lambda kv: kv[0].encode()))

    def launcher_reads(self, texts, d):
        """The entries the launcher's own reading finds in these reports (None: not asked)."""
        if not self.a.report_entry:
            return None
        paths = []
        for k, text in enumerate(texts):
            paths.append(os.path.join(d, "report%d.json" % k))
            with open(paths[-1], "wb") as f:
                f.write(text.encode("utf-8"))
        lines = checked([self.a.report_entry] + paths, "report_entry_tool").split("\n")[:-1]
        return [None if line == "-" else line for line in lines]

    def wrong_entry(self, image, entry, d, name):
        """An entry that names no function of the game: a call fault, never a run."""
        disc, lib, good = self.game
        self.game = (disc, lib, entry)
        try:
            status, err, _ = self.halvard(image, d, name)
        finally:
            self.game = (disc, lib, good)
        fault = "runner: call fault at pc=%08x" % int(entry, 16)
        if status != 108 or fault not in err:
            raise Mismatch("%s: entry %s: halvard exit %s, stderr %r" % (name, entry, status, err[-300:]))
        return "wrong entry refused"

    def check_seed(self, seed):
        rng = random.Random(seed)
        d = os.path.join(self.work, "seed_%d" % seed)
        os.makedirs(d)
        c_text, ld_text, arrays, overlaps = gen_program(rng)
        for name, text in (("prog.c", c_text), ("link.ld", ld_text)):
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        # The report names the executable by its file name, whatever bytes that holds.
        name = rng.choice([b"prog.elf", b"prog.elf", b'a"b\\c.elf', b"tab\tnl\ncr\r\x01\x7f.elf",
                           "\u00e9t\u00e9 \u6771.elf".encode(), b"bad\xff\xc3(utf8.elf", b"entry.elf"])
        elf_path = os.path.join(d.encode(), name)
        checked([self.a.gcc] + GCC_FLAGS + ["-Wl,-T," + os.path.join(d, "link.ld"), "-o", elf_path,
                                            os.path.join(d, "prog.c")], "guest build")
        elf = open(elf_path, "rb").read()
        syms = {m.group(2): int(m.group(1), 16) & 0xFFFFFFFF for m in re.finditer(
            r"^([0-9a-f]+) \w (\S+)$", checked([self.a.nm.encode(), elf_path], "nm"), re.M)}
        funcs = sorted(syms[n] for n in syms if n == "_start" or re.fullmatch(r"f\d+", n))
        # One of the three selections, with the options that go with it.
        mode = rng.choice(["all", "all", "leaf", "explicit"])
        opts, picked = [], []
        if mode == "leaf":
            max_insns = rng.choice([0, 3, 10, 200, rng.randrange(100)])
            opts = ["--max-insns", str(max_insns)]
        else:
            max_insns = 200
        if mode == "explicit":
            picked = sorted(set(rng.sample(funcs, rng.randrange(1, len(funcs) + 1))))
            for f in picked + [rng.choice(picked)]:  # a second time changes nothing
                opts += ["--func", rng.choice(["%08x", "0x%x", "%x"]) % f]
        # Now and then from a disc image, as the launcher gives it: the same bytes must come out.
        source, want_name = elf_path, None
        if rng.random() < 0.25:
            source = os.path.join(d, "disc.iso")
            boot = rng.choice(["SLPS_999.01", "slps_999.01"])
            checked([os.path.join(self.a.top, "cmake", "make_disc.sh"), source, elf_path, "IMGMODEL",
                     "cdrom0:\\%s;1" % boot], "disc")
            want_name = "/SLPS_999.01"
        out = {k: os.path.join(d, k) for k in ("image.bin", "recomp.json", "ir.txt", "module.c")}
        checked([self.a.trennel.encode(), source, "--select", "leaf" if mode == "leaf" else "all"] + opts +
                ["--out", out["module.c"], "--image-out", out["image.bin"], "--report", out["recomp.json"],
                 "--ir", out["ir.txt"]], "trennel")
        image = open(out["image.bin"], "rb").read()

        # image.bin: the ELF's PT_LOAD segments, as readelf lists them too.
        if image != model_image(elf):
            raise Mismatch("image.bin differs from the model's image of the ELF file")
        loads, entry = elf_loads(elf)
        listed = [tuple(int(v, 16) for v in m) for m in re.findall(
            r"^\s*LOAD\s+0x([0-9a-f]+) 0x([0-9a-f]+) 0x[0-9a-f]+ 0x([0-9a-f]+) 0x([0-9a-f]+)",
            checked([self.a.readelf.encode(), b"-lW", elf_path], "readelf"), re.M)]
        if listed != loads:
            raise Mismatch("readelf lists the segments %s, the model read %s" % (listed, loads))
        segs = memory_view(image)
        for sym, data in arrays.items():
            got = read_guest(segs, syms[sym], len(data))
            if got != data:
                raise Mismatch("%s at %08x: image.bin holds %s, the program %s"
                               % (sym, syms[sym], got[:16].hex() if got else "nothing", data[:16].hex()))

        # The report.
        report_bytes = open(out["recomp.json"], "rb").read()
        report = json.loads(report_bytes)
        if list(report) != REPORT_KEYS:
            raise Mismatch("report members %s" % list(report))
        # Names that are not UTF-8 are written byte by byte as \u00XX.
        if want_name is None:
            try:
                want_name = name.decode("utf-8")
            except UnicodeDecodeError:
                want_name = name.decode("latin-1")
        if report["executable"] != want_name:
            raise Mismatch("report executable %r, the file is named %r" % (report["executable"], name))
        # The layout, but for the name, whose escapes json.dumps writes otherwise.
        lines = report_bytes.decode("utf-8").split("\n")
        lines[2] = '  "executable": "",'
        report_text = "\n".join(lines)
        if json.dumps(dict(report, executable=""), indent=2) + "\n" != report_text:
            raise Mismatch("the report is not laid out two spaces a level, one member a line")
        ir_text = open(out["ir.txt"]).read()
        # trennel's IR text reads back into the same text, each function valid (ir_model.py's reading).
        try:
            again = "".join(ir_model.function_text(f) + "\n" for f in ir_model.parse_functions(ir_text))
        except ir_model.TextError as e:
            raise Mismatch("the IR text does not read: %s" % e)
        if again != ir_text:
            raise Mismatch("the IR text prints back differently")
        for f in ir_model.parse_functions(ir_text):
            if ir_model.validate(f):
                raise Mismatch("trennel emitted %08x, which the model refuses: %s" % (f.entry, ir_model.validate(f)))
        ir_funcs = re.findall(r"^function ([0-9a-f]{8}) temps=\d+$", ir_text, re.M)
        ir_insns = len([line for line in ir_text.split("\n") if line and not line.startswith("function ")])
        words = [int(w, 16) for w in re.findall(r"^    Unsupported word=0x([0-9a-f]+) @", ir_text, re.M)]
        want = {"format": "trennel-report/1", "entry": "%08x" % entry, "selection": mode, "max_insns": max_insns,
                "functions_emitted": len(ir_funcs), "ir_instructions_emitted": ir_insns, "code_variants": [],
                "emitted": ir_funcs}
        if mode != "leaf":
            want.update(rejected_not_leaf=0, rejected_too_large=0, rejected_unsupported=0,
                        functions_considered=len(picked) if picked else report["functions_discovered"],
                        functions_emitted=len(picked) if picked else report["functions_discovered"],
                        unsupported_mnemonics_in_considered=self.tally(words))
        else:
            want.update(functions_considered=report["functions_discovered"])
            rejected = report["rejected_not_leaf"] + report["rejected_too_large"] + report["rejected_unsupported"]
            if report["functions_considered"] != report["functions_emitted"] + rejected or words:
                raise Mismatch("leaf selection: %d considered, %d emitted and %d rejected, %d Unsupported words"
                               % (report["functions_considered"], report["functions_emitted"], rejected, len(words)))
        if picked:
            want.update(emitted=["%08x" % f for f in picked])
        for k, v in want.items():
            if report[k] != v:
                raise Mismatch("report %s: %r, the model says %r" % (k, report[k], v))
        tally = report["unsupported_mnemonics_in_considered"]
        if list(tally) != sorted(tally, key=lambda k: k.encode()):
            raise Mismatch("unsupported mnemonics out of order: %s" % list(tally))
        if report["emitted"] != sorted(set(report["emitted"])):
            raise Mismatch("report emitted %s" % report["emitted"])
        if mode == "all" and not set("%08x" % f for f in funcs) <= set(report["emitted"]):
            raise Mismatch("functions %s are not all among the emitted ones" % ["%08x" % f for f in funcs])

        placed = reader(image)
        for phys, n in overlaps if placed else []:
            if ram_of(placed)[phys:phys + n] != bytes(n):
                raise Mismatch("the model leaves data under the zeros at %08x" % phys)

        # halvard on the image and on damaged copies.
        seen = [self.through_halvard(image, d, "image")]
        for k in range(self.a.damages):
            bad = damage(image, rng)
            seen.append(self.through_halvard(bad, d, "damage%d" % k))
        report_text = report_bytes.decode("utf-8")
        good_entry = launcher_entry(report_text)
        if good_entry != "%08x" % entry:
            raise Mismatch("the launcher would read the entry %r from the report" % good_entry)
        texts = [damage_report(report_text, rng) for _ in range(self.a.damages)]
        read = self.launcher_reads(texts, d)
        for k, text in enumerate(texts):
            got = launcher_entry(text)
            if read is not None and read[k] != got:
                raise Mismatch("damaged report %r: the launcher reads the entry %r, the model %r"
                               % (text[:120], read[k], got))
            if got is None:
                seen.append("report refused")
            elif got != good_entry and reader(image) is not None:
                seen.append(self.wrong_entry(image, got, d, "report%d" % k))
        shutil.rmtree(d)
        return seen


def launcher_entry(text):
    """The entry as the launcher reads it: after the first "entry" in quotes, the next quote opens
    exactly eight hexadecimal digits and a closing quote. None when the text has no such entry."""
    text = text.split("\0")[0]  # the launcher reads the report as a C string
    k = text.find('"entry"')
    if k < 0:
        return None
    q = text.find('"', k + 7)
    if q < 0:
        return None
    digits = text[q + 1:q + 9]
    if len(digits) != 8 or any(ch not in "0123456789abcdefABCDEF" for ch in digits) or text[q + 9:q + 10] != '"':
        return None
    return digits


def damage_report(text, rng):
    """One change anywhere, most often near the entry."""
    near = text.find('"entry"')
    at = rng.randrange(max(near - 4, 0), near + 22) if rng.random() < 0.7 else rng.randrange(len(text))
    at = min(at, len(text) - 1)
    how = rng.randrange(5)
    if how == 0:
        return text[:at]
    if how == 1:
        return text[:at] + rng.choice('"0123456789abcdefAF:x \n\0') + text[at + 1:]
    if how == 2:
        return text[:at] + text[at + rng.randrange(1, 4):]
    if how == 3:
        return text[:at] + rng.choice(['"', "0", "f", '"entry": "00000000"', "  "]) + text[at:]
    return text[:at] + text[at:at + 10].upper() + text[at + 10:]


def damage(image, rng):
    b = bytearray(image)
    count = struct.unpack_from("<I", b, 8)[0]
    heads, pos = [], 12
    for _ in range(count):
        heads.append(pos)
        pos += 12 + struct.unpack_from("<I", b, pos + 8)[0]
    how = rng.randrange(9)
    if how == 0:  # cut anywhere
        del b[rng.randrange(len(b)):]
    elif how == 1:  # bytes after the end
        b += bytes(rng.randrange(256) for _ in range(rng.randrange(1, 40)))
    elif how == 2:  # another count
        struct.pack_into("<I", b, 8, rng.choice([0, count + 1, count + 7, 0xFFFFFFFF, max(count - 1, 0)]))
    elif how == 3:  # the magic
        b[rng.randrange(8)] ^= 1 << rng.randrange(8)
    elif how in (4, 5, 6):  # one field of one segment head
        at = rng.choice(heads) + 4 * (how - 4)
        old = struct.unpack_from("<I", b, at)[0]
        new = rng.choice([0, 1, old + 1, old - 1 & 0xFFFFFFFF, old ^ (1 << rng.randrange(32)), 0x01FFFFFF,
                          0x02000000, 0xFFFFFFFF, rng.getrandbits(32)])
        struct.pack_into("<I", b, at, new & 0xFFFFFFFF)
    elif how == 7:  # a byte of the payload
        at = rng.choice(heads)
        filesz = struct.unpack_from("<I", b, at + 8)[0]
        if filesz:
            b[at + 12 + rng.randrange(filesz)] ^= 0xFF
    else:  # a segment head cut in the middle
        del b[rng.choice(heads) + rng.randrange(1, 12):]
    return bytes(b)


def main():
    p = argparse.ArgumentParser()
    for tool in ("trennel", "quorrel", "halvard"):
        p.add_argument("--" + tool, required=True)
    p.add_argument("--top", required=True)
    p.add_argument("--gcc", default="mipsel-linux-gnu-gcc")
    p.add_argument("--nm", default="mipsel-linux-gnu-nm")
    p.add_argument("--readelf", default="mipsel-linux-gnu-readelf")
    p.add_argument("--objdump", default="mipsel-linux-gnu-objdump")
    p.add_argument("--report-entry", help="report_entry_tool: the launcher's reading of damaged reports")
    p.add_argument("--seeds", default="1:6")
    p.add_argument("--damages", type=int, default=6)
    p.add_argument("--work")
    a = p.parse_args()
    first, count = seed_range("TVK_IR_MODEL_SEEDS", a.seeds, "image_model")
    work = a.work or tempfile.mkdtemp(prefix="image_model.")
    if os.path.exists(work):
        shutil.rmtree(work)
    os.makedirs(work)
    c = Checker(a, work)
    c.build_game()
    bad, tally = 0, {}
    for seed in range(first, first + count):
        try:
            for v in c.check_seed(seed):
                tally[v] = tally.get(v, 0) + 1
        except (Mismatch, RuntimeError) as e:
            bad += 1
            print("MISMATCH seed %d: %s" % (seed, e))
    print("image_model: seeds %d:%d: %d halvard runs (%s), %d mismatches"
          % (first, count, c.halvard_runs, ", ".join("%d %s" % (n, k) for k, n in sorted(tally.items())), bad))
    if not bad:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
