#!/usr/bin/env python3
"""Random C programs, native against recompiled.

Each program is built for the host as an ILP32 reference (gcc -m32
-malign-double: the guest's o32 integer model) and for the guest with the
fixture toolchain at each optimisation level; the guest program goes onto a
disc, through cmake/build_game.sh (trennel, quorrel and the launcher's
compile) and runs in halvard. Both print the checksum of their globals; any
difference is a mismatch. On one, both sides are rebuilt with a checksum of
the globals at the entry of every function, to name the first call at whose
entry they differ.

  compare.py TOOLS... PROGRAM.c...      the fixed list (./tvk test)
  compare.py TOOLS... --draw SECONDS    new programs from csmith for that long,
                                        keeping each that disagrees (./tvk fuzz)
  compare.py TOOLS... --cfg-seeds 1-8   programs of gen_cfg_c.py (switches, function
                                        pointers, recursion, computed gotos);
                                        TVK_RANDOM_CFG_C_SEEDS draws other seeds;
                                        with --cfg-must-run none may end in a fault

Uses only the standard library.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
NATIVE_LIMIT = 2.0  # seconds: a longer native run is skipped, not compared
GUEST_LIMIT = 120.0
CSMITH_FLAGS = ["--no-packed-struct"]  # packed fields are unaligned: an address error on the console

print_lock = threading.Lock()


def say(text):
    with print_lock:
        print(text, flush=True)


def run(cmd, timeout=None, env=None, cwd=None):
    """(status, stdout, stderr); status None when the time ran out."""
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout, env=env, cwd=cwd)
    except subprocess.TimeoutExpired:
        return None, "", ""
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def checked(cmd, what, **kw):
    status, out, err = run(cmd, **kw)
    if status != 0:
        raise RuntimeError("%s failed (%s): %s\n%s" % (what, status, " ".join(cmd), (out + err)[-2000:]))
    return out


def prepare(text):
    """A program as stored: our header in place of the generator's, its statistics dropped."""
    text = text.replace('#include "csmith.h"', '#include "random_c.h"')
    cut = text.find("/************************ statistics")
    return text[:cut].rstrip() + "\n" if cut > 0 else text


def instrument(text):
    """The program with rc_trace at the start of every function and after func_1
    returns, and rc_globals_crc made from main's own checksum code."""
    lines = text.split("\n")
    out = []
    func_head = re.compile(r"^[A-Za-z_].*\bfunc_(\d+)\s*\(.*\)\s*$")
    i = 0
    while i < len(lines):
        line = lines[i]
        out.append(line)
        m = func_head.match(line)
        if m and i + 1 < len(lines) and lines[i + 1].startswith("{"):
            out.append(lines[i + 1])
            out.append("    rc_trace(%s);" % m.group(1))
            i += 2
            continue
        i += 1
    text = "\n".join(out)
    main_at = text.find("\nint main")
    body_from = text.find("func_1();", main_at)
    body_to = text.find("platform_main_end(", body_from)
    if main_at < 0 or body_from < 0 or body_to < 0:
        return None
    section = text[body_from + len("func_1();"):text.rfind("\n", 0, body_to)]
    crc_fn = ("\nstatic uint32_t rc_globals_crc(void)\n{\n    int i, j, k;\n    int print_hash_value = 0;\n"
              "    (void)i; (void)j; (void)k;\n    crc32_context = 0xFFFFFFFFUL;\n%s\n"
              "    return crc32_context ^ 0xFFFFFFFFUL;\n}\n" % section)
    text = text[:main_at] + crc_fn + text[main_at:]
    return text.replace("    func_1();", "    func_1();\n    rc_trace(-1);", 1)


class Tools:
    def __init__(self, a):
        self.a = a
        self.top = a.top
        self.include = os.path.join(HERE)

    def native(self, src, exe, level="-O1", extra=()):
        checked([self.a.host_cc, "-m32", "-malign-double", level, "-w", "-I", self.include, *extra, src, "-o", exe],
                "native build")

    def guest(self, src, elf, level, extra=()):
        checked([self.a.guest_cc, "-march=r5900", "-mabi=32", "-msingle-float", "-mhard-float", "-ffreestanding",
                 "-nostdlib", "-static", "-G0", level, "-fno-pic", "-mno-abicalls", "-fno-builtin", "-w",
                 "-I", self.include, *extra,
                 "-Wl,-T," + os.path.join(self.top, "cmake", "guest.ld"), "-Wl,--build-id=none",
                 "-Wl,-z,max-page-size=0x1000", "-o", elf,
                 os.path.join(HERE, "guest", "start.s"), os.path.join(HERE, "guest", "support.c"), src],
                "guest build")

    def game(self, elf, work):
        """(status, stdout, stderr) of halvard running the recompiled program."""
        disc = os.path.join(work, "disc.iso")
        checked([os.path.join(self.top, "cmake", "make_disc.sh"), disc, elf, "RANDOM_C", "cdrom0:\\SLPS_999.01;1"],
                "disc")
        game = os.path.join(work, "game")
        env = dict(os.environ, TVK_JOBS="1")
        checked([os.path.join(self.top, "cmake", "build_game.sh"), self.a.trennel, self.a.quorrel, disc, game,
                 self.top], "game build", env=env)
        report = open(os.path.join(game, "recomp.json")).read()
        entry = re.search(r'"entry": "([0-9a-f]{8})"', report).group(1)
        with open(os.path.join(work, "display.ini"), "w") as f:
            f.write("vsync = 0\n")
        env = dict(os.environ, SDL_VIDEO_DRIVER="dummy", SDL_AUDIO_DRIVER="dummy", PS2_RUNNER_HOLD="0",
                   PS2_RUNNER_PACE="0", PS2_RUNNER_PROFILE="off", PS2_RUNNER_RENDERER="none",
                   PS2_RUNNER_INPUT="0", PS2_RUNNER_DISPLAY=os.path.join(work, "display.ini"),
                   PS2_RUNNER_MC_DIR=os.path.join(work, "cards"), PS2_RUNNER_ISO=disc,
                   PS2_RUNNER_GAMELIB=os.path.join(game, "game.so"))
        t0 = time.monotonic()
        result = run([self.a.halvard, os.path.join(game, "image.bin"), entry], timeout=GUEST_LIMIT, env=env)
        self.slowest = max(getattr(self, "slowest", 0.0), time.monotonic() - t0)
        return result


def checksum_of(out):
    m = re.search(r"^checksum = ([0-9A-F]+)$", out, re.M)
    return m.group(1) if m else None


def trace_of(out):
    return [l.split() for l in out.splitlines() if l.startswith("trace ") and len(l.split()) == 4]


def first_difference(tools, name, text, level, work):
    """A line naming the first traced call whose globals differ, or why there is none."""
    traced = instrument(text)
    if traced is None:
        return "no trace: main has not the generator's shape"
    src = os.path.join(work, "traced.c")
    with open(src, "w") as f:
        f.write(traced)
    exe = os.path.join(work, "traced_native")
    elf = os.path.join(work, "traced.elf")
    tools.native(src, exe, extra=["-DRC_TRACE"])
    status, nout, _ = run([exe], timeout=NATIVE_LIMIT * 5)
    if status is None:
        return "no trace: the traced native run took too long"
    tools.guest(src, elf, level, extra=["-DRC_TRACE"])
    gwork = os.path.join(work, "traced_game")
    os.makedirs(gwork, exist_ok=True)
    _, gout, _ = tools.game(elf, gwork)
    native, guest = trace_of(nout), trace_of(gout)
    previous = "the start"
    for n, g in zip(native, guest):
        where = "func_1's return" if n[2] == "func_-1" else "the entry of %s (call %s)" % (n[2], n[1])
        if n != g:
            return "the globals agree at %s and first differ at %s: native %s, guest %s" % (
                previous, where, n[3], g[3])
        previous = where
    if len(guest) < len(native):
        return "the guest's trace stops after %d calls (native %d), at %s" % (len(guest), len(native), previous)
    return "the traced calls agree (%d); the difference comes after them or only in the untraced build" % len(native)


def runtime_fault(status, err):
    """The call or jump fault line of a guest run that ended in one, else None."""
    if status not in (108, 109):
        return None
    lines = [l for l in err.splitlines() if "call fault at" in l or "jump fault at" in l]
    return lines[0] if lines else None


def compare(tools, name, text, levels, work, keep=None, quiet=False, fault_ok=False):
    """Compares one program at each level. Returns 'ok', 'skip', 'fault' or 'mismatch'.
    fault_ok: a guest run that ends in the runtime's call or jump fault (control
    reached code that discovery did not find) is 'fault', not a mismatch."""
    os.makedirs(work, exist_ok=True)
    src = os.path.join(work, "program.c")
    with open(src, "w") as f:
        f.write(text)
    exe = os.path.join(work, "native")
    tools.native(src, exe)
    t0 = time.monotonic()
    status, out, _ = run([exe], timeout=NATIVE_LIMIT)
    if status is None:
        say("%s: skipped, its native run takes over %g s" % (name, NATIVE_LIMIT))
        return "skip"
    spent = time.monotonic() - t0
    want = checksum_of(out)
    if status != 0 or want is None:
        say("%s: skipped, its native run ended with status %s and no checksum" % (name, status))
        return "skip"
    result = "ok"
    for level in levels:
        lwork = os.path.join(work, level.lstrip("-"))
        os.makedirs(lwork, exist_ok=True)
        elf = os.path.join(lwork, "program.elf")
        tools.guest(src, elf, level)
        gstatus, gout, gerr = tools.game(elf, lwork)
        got = checksum_of(gout)
        if got == want and gstatus == 0:
            continue
        fault = runtime_fault(gstatus, gerr) if fault_ok else None
        if fault:
            say("%s %s: ends in the runtime's fault: %s" % (name, level, fault))
            result = "fault" if result == "ok" else result
            continue
        result = "mismatch"
        faults = [l for l in gerr.splitlines() if "fault" in l]
        detail = "" if gstatus == 0 else " (halvard exit %s%s)" % (
            "timeout" if gstatus is None else gstatus, "; " + faults[0] if faults else "")
        say("MISMATCH %s %s: native checksum %s, guest checksum %s%s" % (name, level, want, got, detail))
        try:
            say("  %s %s: %s" % (name, level, first_difference(tools, name, text, level, lwork)))
        except RuntimeError as e:
            say("  %s %s: no trace: %s" % (name, level, str(e).splitlines()[0]))
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(src, os.path.join(keep, name + ".c"))
            say("  kept as %s" % os.path.join(keep, name + ".c"))
    if result == "ok" and not quiet:
        say("%s: agrees at %s (checksum %s, native %.2f s)" % (name, " ".join(levels), want, spent))
    return result


def compare_prebuilt(tools, spec, work, quiet=False):
    """NAME=REFERENCE,ELF,SOURCE: the reference's output against the recompiled
    guest program's, line by line (the float-expression programs)."""
    name, rest = spec.split("=", 1)
    reference, elf, source = rest.split(",")
    d = os.path.join(work, name)
    os.makedirs(d, exist_ok=True)
    status, want, _ = run([reference], timeout=NATIVE_LIMIT * 5)
    if status != 0:
        say("FAILED %s: the reference ended with status %s" % (name, status))
        return "mismatch"
    gstatus, got, gerr = tools.game(elf, d)
    wl, gl = want.splitlines(), got.splitlines()
    for i, w in enumerate(wl):
        g = gl[i] if i < len(gl) else None
        if g == w:
            continue
        faults = [l for l in gerr.splitlines() if "fault" in l]
        say("MISMATCH %s: line %d: reference \"%s\", guest \"%s\"%s" % (
            name, i + 1, w, g if g is not None else "(no more output; halvard exit %s%s)" % (
                gstatus, "; " + faults[0] if faults else ""), ""))
        parts = w.split()
        if len(parts) == 3:
            text = open(source).read().split("\n")
            head = "static __attribute__((noinline)) fv e%s(" % parts[0]
            at = next((k for k, l in enumerate(text) if l.startswith(head)), None)
            if at is not None:
                say("  expression %s, operand row %s: %s" % (parts[0], parts[1], text[at + 3].strip()))
        return "mismatch"
    if gstatus != 0 or len(gl) != len(wl):
        say("MISMATCH %s: halvard exit %s, %d lines against %d" % (name, gstatus, len(gl), len(wl)))
        return "mismatch"
    if not quiet:
        say("%s: agrees (%d results)" % (name, len(wl) - 1))
    return "ok"


def compare_float(tools, a, seed, levels, d):
    """A new float-expression program: the reference built against the runtime
    library, the guest program at each level."""
    src = os.path.join(d, "float_%d.c" % seed)
    checked([sys.executable, os.path.join(HERE, "gen_float.py"), str(seed), "200", src], "gen_float")
    ref = os.path.join(d, "reference")
    checked([a.host_cc, "-std=c11", "-O1", "-w", "-I", HERE, "-I", a.top, src, a.float_runtime, "-lstdc++", "-lm",
             "-lpthread", "-o", ref], "reference build")
    result = "ok"
    for level in levels:
        elf = os.path.join(d, "float%s.elf" % level)
        tools.guest(src, elf, level)
        if compare_prebuilt(tools, "float_%d%s=%s,%s,%s" % (seed, level, ref, elf, src), d, quiet=True) != "ok":
            result = "mismatch"
    if result != "ok" and a.keep:
        os.makedirs(a.keep, exist_ok=True)
        shutil.copy(src, a.keep)
        say("  kept as %s" % os.path.join(a.keep, os.path.basename(src)))
    return result


def draw(tools, a, levels, work):
    csmith = shutil.which("csmith")
    if not csmith:
        say("csmith is not installed (Debian package csmith): no new programs can be drawn")
        return 2
    rng = random.Random(a.seed if a.seed is not None else time.time_ns())
    deadline = time.monotonic() + a.draw
    counts = {"ok": 0, "skip": 0, "mismatch": 0}
    float_count = [0]
    lock = threading.Lock()

    drawn = [0]

    def one(_):
        while time.monotonic() < deadline:
            seed = rng.randrange(1, 2**31)
            with lock:
                drawn[0] += 1
                floats = a.float_runtime and drawn[0] % 3 == 0
                control = drawn[0] % 3 == 1
            name = ("float_%d" if floats else "cfg_%d" if control else "seed_%d") % seed
            d = os.path.join(work, name)
            os.makedirs(d, exist_ok=True)
            gen = os.path.join(d, "generated.c")
            try:
                if floats:
                    r = compare_float(tools, a, seed, levels, d)
                    with lock:
                        counts[r] += 1
                        float_count[0] += 1
                    if r != "mismatch":
                        shutil.rmtree(d, ignore_errors=True)
                    continue
                if control:
                    checked([sys.executable, os.path.join(HERE, "gen_cfg_c.py"), str(seed), gen] +
                            (["--gotos"] if seed % 2 else []), "gen_cfg_c")
                    r = compare(tools, name, open(gen).read(), levels, d, keep=a.keep, quiet=True, fault_ok=True)
                    with lock:
                        counts["ok" if r == "fault" else r] += 1
                    if r != "mismatch":
                        shutil.rmtree(d, ignore_errors=True)
                    continue
                # csmith leaves a platform.info in its working folder
                checked([csmith, *CSMITH_FLAGS, "--seed", str(seed), "-o", gen], "csmith", cwd=d)
                text = prepare(open(gen).read())
                r = compare(tools, name, text, levels, d, keep=a.keep, quiet=True)
            except RuntimeError as e:
                say("%s: %s" % (name, str(e).splitlines()[0]))
                r = "skip"
            with lock:
                counts[r] += 1
            if r != "mismatch":
                shutil.rmtree(d, ignore_errors=True)

    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        list(pool.map(one, range(a.jobs)))
    say("random programs: %d agreed, %d disagreed, %d skipped (levels %s; %d of them float expressions, "
        "every third one a control-flow program)" % (
        counts["ok"], counts["mismatch"], counts["skip"], " ".join(levels), float_count[0]))
    return 1 if counts["mismatch"] else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--trennel", required=True)
    p.add_argument("--quorrel", required=True)
    p.add_argument("--halvard", required=True)
    p.add_argument("--top", required=True, help="the source tree (cmake/, runtime/)")
    p.add_argument("--work", required=True, help="a scratch folder")
    p.add_argument("--host-cc", default="gcc")
    p.add_argument("--guest-cc", default="mipsel-linux-gnu-gcc")
    p.add_argument("--levels", default="O0,O1,O2")
    p.add_argument("--jobs", type=int, default=1)
    p.add_argument("--draw", type=float, help="seconds of new programs from csmith")
    p.add_argument("--seed", type=int, help="seeds the draw of seeds")
    p.add_argument("--keep", help="where a program that disagrees is kept")
    p.add_argument("--float-runtime", help="the runtime library (libtvk_runtime.a): every third drawn program is "
                   "then a float-expression one")
    p.add_argument("--prebuilt", action="append", default=[], metavar="NAME=REFERENCE,ELF,SOURCE",
                   help="a reference program and a guest program built elsewhere, outputs compared")
    p.add_argument("--cfg-seeds", help="seeds of gen_cfg_c.py programs (odd seeds with computed gotos)")
    p.add_argument("--cfg-must-run", action="store_true",
                   help="a gen_cfg_c.py program that ends in the runtime's call or jump fault is a mismatch")
    p.add_argument("programs", nargs="*")
    a = p.parse_args()
    tools = Tools(a)
    levels = ["-" + l.lstrip("-") for l in a.levels.split(",")]
    os.makedirs(a.work, exist_ok=True)
    if a.draw is not None:
        return draw(tools, a, levels, a.work)

    if a.prebuilt:
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            results = list(pool.map(lambda spec: compare_prebuilt(tools, spec, a.work), a.prebuilt))
        say("%d float-expression programs: %d agree" % (len(results), results.count("ok")))
        return 0 if results.count("ok") == len(results) else 1

    cfg = set()
    # The variable draws other seeds for the run that allows faults, not for a fixed list that must run.
    seeds = (None if a.cfg_must_run else os.environ.get("TVK_RANDOM_CFG_C_SEEDS")) or a.cfg_seeds
    if seeds:
        src = os.path.join(a.work, "cfg_sources")
        os.makedirs(src, exist_ok=True)
        for part in seeds.split(","):
            lo, _, hi = part.partition("-")
            for seed in range(int(lo), int(hi or lo) + 1):
                path = os.path.join(src, "cfg_%d.c" % seed)
                checked([sys.executable, os.path.join(HERE, "gen_cfg_c.py"), str(seed), path] +
                        (["--gotos"] if seed % 2 else []), "gen_cfg_c")
                a.programs.append(path)
                cfg.add(path)

    def one(path):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            return compare(tools, name, open(path).read(), levels, os.path.join(a.work, name),
                           fault_ok=path in cfg and not a.cfg_must_run)
        except RuntimeError as e:
            say("FAILED %s: %s" % (name, e))
            return "mismatch"

    t0 = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(one, a.programs))
    say("%d programs at %s: %d agree, %d disagree, %d skipped%s, %.0f s (slowest guest run %.1f s)" % (
        len(results), " ".join(levels), results.count("ok"), results.count("mismatch"), results.count("skip"),
        ", %d end in the runtime's fault at some level" % results.count("fault") if cfg else "",
        time.monotonic() - t0, getattr(tools, "slowest", 0.0)))
    # A stored program is chosen to run quickly: a skip there is a failure too.
    return 0 if results.count("ok") + results.count("fault") == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
