"""Microprograms that quorrel found, and one it could not see, run by halvard.

Each seed writes an R5900 program whose data segment holds a VIF1 packet:
the input floats and a GIF packet template UNPACKed into VU1 data memory,
the microprogram as one to three MPG uploads that continue each other (gaps
of VIF NOPs up to 16 bytes, so discovery joins them) at a random micro
address, and one or two MSCALs. The microprogram adds and multiplies the
floats, converts the product and writes it and a constant into two LABEL
writes of the GIF packet, which it XGKICKs; the EE sends the packet by DMA
and copies GS SIGLBLID to RAM, which halvard prints at its vblank limit
(run without and with the graphics pipe's worker threads).
The program is built as the launcher builds a game (trennel, quorrel,
cmake/build_game.sh) and run by halvard:
- as it stands, quorrel's report holds the image and halvard must run it
  (runs = kicks = MSCALs, vu_unsupported=0) and show the LABEL the model
  computes;
- with the EE patching one instruction of the upload before the DMA,
  micro memory holds a program that no image matches: halvard skips it
  (runs=0, vu_unsupported = MSCALs) and LABEL stays 0.

Usage: vu1_halvard_check.py --trennel T --quorrel Q --halvard H --top SRC
                            --as AS --ld LD --work DIR [--seeds FIRST:COUNT]
TVK_VU1_HALVARD_SEEDS=FIRST:COUNT replaces --seeds.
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

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vu_words import lower as L, upper as U, E  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

XYZW, X = 15, 8
OUT = 100  # data qword of the GIF packet
GS_LABEL = 0x62


def fbits(v):
    return struct.unpack("<I", struct.pack("<f", v))[0]


def microprogram(k):
    """(lower, upper) pairs; k is the constant of the second LABEL."""
    return [
        (L("lq", XYZW, 1, 0, low11=0), U("nop")),
        (L("lq", XYZW, 2, 0, low11=1), U("nop")),
        (L("iaddiu", 0, 1, 0, low11=OUT), U("add", XYZW, 2, 1, 3)),
        (L("iaddiu", k >> 11, 2, 0, low11=k & 0x7FF), U("mul", XYZW, 2, 3, 4)),
        (L("waitq"), U("nop")),
        (L("waitq"), U("ftoi0", XYZW, 5, 4)),
        (L("sq", X, 0, 5, low11=OUT + 1), U("nop")),
        (L("isw", X, 2, 0, low11=OUT + 2), U("nop")),
        (L("xgkick", fs=1), U("nop")),
        (L("waitq"), U("nop") | E),
        (L("waitq"), U("nop")),
    ]


def program(seed):
    r = random.Random(seed)
    k = r.randrange(1, 0x8000)  # iaddiu's 15 bits
    a = [float(r.randrange(1, 400)) for _ in range(4)]
    e = [float(r.randrange(100, 2000)) for _ in range(4)]
    micro_dw = r.randrange(0, 2048 - 16)
    insns = microprogram(k)
    # One to three uploads, 4 or 12 bytes between a payload and the next code.
    cuts = sorted(r.sample(range(1, len(insns)), r.randrange(0, 3)))
    pieces = [insns[i:j] for i, j in zip([0] + cuts, cuts + [len(insns)])]
    runs = r.choice([1, 1, 2])
    words = [0x01000101]  # STCYCL 1, 1
    words += [0x6C020000] + [fbits(v) for v in a] + [fbits(v) for v in e]
    tag_lo = 2 | 1 << 15  # NLOOP 2, EOP
    tag = [tag_lo, 1 << 28, 0xE, 0]  # NREG 1, PACKED, REGS A+D
    words += [0x6C030000 | OUT] + tag + [0, 0xFFFF0000, GS_LABEL, 0] + [0, 0x0000FFFF, GS_LABEL, 0]
    mpg_at = []
    dw = micro_dw
    for n, piece in enumerate(pieces):
        if n:
            words += [0] * r.choice([0, 2])
        if len(words) % 2 == 0:  # the payload 64-bit aligned, as the VIF wants it
            words.append(0)
        mpg_at.append(len(words))
        words.append(0x4A000000 | len(piece) << 16 | dw)
        for lw, uw in piece:
            words += [lw, uw]
        dw += len(piece)
    for _ in range(runs):
        words.append(0x14000000 | micro_dw)  # MSCAL
    while len(words) % 4:
        words.append(0)
    prod = [(x + y) * y for x, y in zip(a, e)]
    label = (int(prod[0]) & 0xFFFF0000) | k
    # the word the unseen variant patches: iaddiu vi2 with another constant
    patch_index = 3
    piece_of, at = 0, patch_index
    while at >= len(pieces[piece_of]):
        at -= len(pieces[piece_of])
        piece_of += 1
    patch_word = mpg_at[piece_of] + 1 + 2 * at
    patched = L("iaddiu", 0, 2, 0, low11=(k + 1) & 0x7FF)
    return {"words": words, "label": label, "runs": runs, "patch_word": patch_word, "patched": patched,
            "micro": micro_dw * 8, "uploads": len(pieces)}


ASM = """        .set noreorder
        .set noat
        .section .text.entry, "ax"
        .globl _start
_start:
        lui     $29, 0x0200
        lui     $8, %%hi(packet)
        addiu   $8, $8, %%lo(packet)
%(patch)s        sync
        lui     $9, 0x1000
        ori     $9, $9, 0x9000
        sw      $8, 0x10($9)
        li      $10, %(qwc)d
        sw      $10, 0x20($9)
        li      $10, 0x101
        sw      $10, 0($9)
1:      lw      $10, 0($9)
        andi    $10, $10, 0x100
        bnez    $10, 1b
        nop
        lui     $9, 0x1200
        lw      $10, 0x1084($9)
        lui     $11, %%hi(result)
        sw      $10, %%lo(result)($11)
        li      $10, 1
        sw      $10, %%lo(result)+4($11)
2:      li      $3, 50
        syscall
        b       2b
        nop

        .data
        .align  4
packet:
%(packet)s
        .align  4
        .globl  result
result: .word 0, 0, 0, 0
"""

LD = """ENTRY(_start)
PHDRS { text PT_LOAD FILEHDR PHDRS ; data PT_LOAD ; }
SECTIONS
{
  . = 0x00100000;
  .text : { *(.text.entry) *(.text) } :text
  . = 0x00200000;
  .data : { *(.data) } :data
  /DISCARD/ : { *(.MIPS.abiflags) *(.reginfo) *(.note*) *(.pdr) *(.comment) *(.gnu.attributes) *(.mdebug*) }
}
"""


def checked(cmd, **kw):
    p = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if p.returncode != 0:
        raise RuntimeError("%s failed (%d):\n%s%s" % (" ".join(cmd), p.returncode, p.stdout[-2000:], p.stderr[-2000:]))
    return p


def build(a, d, prog, unseen):
    os.makedirs(d)
    patch = ""
    if unseen:
        patch = ("        li      $10, 0x%08x\n        sw      $10, %d($8)\n" % (prog["patched"], 4 * prog["patch_word"]))
    packet = "\n".join("        .word " + ", ".join("0x%08x" % w for w in prog["words"][i:i + 4])
                       for i in range(0, len(prog["words"]), 4))
    with open(os.path.join(d, "prog.s"), "w") as f:
        f.write(ASM % {"patch": patch, "qwc": len(prog["words"]) // 4, "packet": packet})
    with open(os.path.join(d, "prog.ld"), "w") as f:
        f.write(LD)
    checked([a.assembler, "-march=r5900", "-EL", "-o", d + "/prog.o", d + "/prog.s"])
    checked([a.ld, "-EL", "-T", d + "/prog.ld", "--build-id=none", "-z", "max-page-size=0x1000", "-o",
             d + "/prog.elf", d + "/prog.o"])
    checked([a.nm, d + "/prog.elf"])
    disc = d + "/prog.iso"
    checked([os.path.join(a.top, "cmake", "make_disc.sh"), disc, d + "/prog.elf", "VU1RUN", "cdrom0:\\SLPS_999.01;1"])
    checked([os.path.join(a.top, "cmake", "build_game.sh"), a.trennel, a.quorrel, disc, d + "/game", a.top],
            env=dict(os.environ, TVK_JOBS="2"))
    return disc


def run_seed(a, seed, unseen):
    prog = program(seed)
    d = os.path.join(a.work, "s%d%s" % (seed, "u" if unseen else ""))
    shutil.rmtree(d, ignore_errors=True)
    disc = build(a, d, prog, unseen)
    game = d + "/game"
    vu1 = json.load(open(game + "/vu1.json"))
    entry = re.search(r'"entry": "([0-9a-f]{8})"', open(game + "/recomp.json").read()).group(1)
    syms = checked([a.nm, d + "/prog.elf"]).stdout
    result = int(re.search(r"^([0-9a-f]+) D result$", syms, re.M).group(1), 16)
    with open(d + "/display.ini", "w") as f:
        f.write("vsync = 0\n")
    problems = []
    if vu1["images"] != 1 or vu1["instructions"] != 11 or vu1["rejected_instructions"] != 0:
        problems.append("quorrel: images=%s instructions=%s rejected=%s (wanted 1, 11, 0)" % (
            vu1["images"], vu1["instructions"], vu1["rejected_instructions"]))
    for threads in ("0", "1"):  # VIF1, VU1 and the GS on the game's thread, then on the pipe's workers
        problems += ["PS2_RUNNER_THREADS=%s: %s" % (threads, line)
                     for line in run_halvard(a, d, disc, game, entry, result, prog, unseen, threads)]
    if not problems:
        shutil.rmtree(d)
    return problems, prog


def run_halvard(a, d, disc, game, entry, result, prog, unseen, threads):
    env = dict(os.environ, SDL_VIDEO_DRIVER="dummy", SDL_AUDIO_DRIVER="dummy", PS2_RUNNER_HOLD="0",
               PS2_RUNNER_PACE="0", PS2_RUNNER_PROFILE="off", PS2_RUNNER_RENDERER="none", PS2_RUNNER_INPUT="0",
               PS2_RUNNER_DISPLAY=d + "/display.ini", PS2_RUNNER_MC_DIR=d + "/cards", PS2_RUNNER_ISO=disc,
               PS2_RUNNER_GAMELIB=game + "/game.so", PS2_RUNNER_VBLANKS="4", PS2_RUNNER_THREADS=threads,
               PS2_RUNNER_PEEK="%x,%x" % (result, result + 4))
    p = subprocess.run([a.halvard, game + "/image.bin", entry], capture_output=True, text=True, timeout=60, env=env)
    problems = []
    if p.returncode != 6:
        problems.append("halvard ended with %d, not at its vblank limit" % p.returncode)
    peeks = dict(re.findall(r"^runner: peek ([0-9a-f]{8}) = ([0-9a-f]{8})$", p.stdout + p.stderr, re.M))
    got_label = peeks.get("%08x" % result)
    done = peeks.get("%08x" % (result + 4))
    want_label = 0 if unseen else prog["label"]
    if done != "00000001":
        problems.append("the program did not get past its DMA (peek %s)" % done)
    elif got_label is None or int(got_label, 16) != want_label:
        problems.append("GS LABEL: halvard %s, model %08x" % (got_label, want_label))
    m = re.search(r"^runner: vu1 images=(\d+) runs=(\d+) kicks=(\d+) .* mpg=(\d+) .*vu_unsupported=(\d+) ",
                  p.stderr, re.M)
    if not m:
        problems.append("no vu1 line")
    else:
        images, runs, kicks, mpg, unsupported = map(int, m.groups())
        want = (1, 0, 0, 11, prog["runs"]) if unseen else (1, prog["runs"], prog["runs"], 11, 0)
        if (images, runs, kicks, mpg, unsupported) != want:
            problems.append("vu1 line images=%d runs=%d kicks=%d mpg=%d vu_unsupported=%d, wanted %s" % (
                images, runs, kicks, mpg, unsupported, "images=%d runs=%d kicks=%d mpg=%d vu_unsupported=%d" % want))
    if problems:
        problems.append("halvard: " + " | ".join(l for l in p.stderr.split("\n") if "vu1" in l or "peek" in l))
    return problems


def main():
    ap = argparse.ArgumentParser()
    for name in ("trennel", "quorrel", "halvard", "top", "ld", "nm", "work"):
        ap.add_argument("--" + name, required=True)
    ap.add_argument("--as", dest="assembler", required=True)
    ap.add_argument("--seeds", default="1:2")
    a = ap.parse_args()
    first, count = seed_range("TVK_VU1_HALVARD_SEEDS", a.seeds, "vu1_halvard_check")
    os.makedirs(a.work, exist_ok=True)
    bad = total = 0
    for seed in range(first, first + count):
        for unseen in (False, True):
            total += 1
            problems, prog = run_seed(a, seed, unseen)
            what = "seed %d %s (micro 0x%x, %d uploads, %d MSCAL)" % (
                seed, "patched before the upload" if unseen else "as found", prog["micro"], prog["uploads"],
                prog["runs"])
            if problems:
                bad += 1
                print(what + " differs (rerun: TVK_VU1_HALVARD_SEEDS=%d:1):" % seed)
                for line in problems:
                    print("    " + line)
            else:
                print(what + ": agrees")
    print("%d passed, %d failed" % (total - bad, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
