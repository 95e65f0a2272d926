"""Seeded random VU1 microprograms with the end state the model predicts.

Usage: vu_fuzz.py OUT_DIR FIRST_SEED COUNT [EXTRA_SEED...] [--build QUORREL CC]
Writes OUT_DIR/pN.bin (the code of seed N), OUT_DIR/raw.txt (one quorrel --raw
specification a line) and OUT_DIR/cases.txt, read by vu1_fuzz_test: the counts quorrel's report
should give (instructions, rejected ones, stall cycles) and per seed
the program's address, entry and whether it starts a second time where the
first run ended, the state before and the state after.
With --build it also runs quorrel on the programs and compiles OUT_DIR/vu1.so
with the launcher's flags.

vu_fuzz.py --show SEED prints the program and the model's state at every step.
"""
import os
import random
import struct
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import vu_model as vm

SPECIAL = [0x00000000, 0x80000000, 0x3F800000, 0xBF800000, 0x7FFFFFFF, 0xFFFFFFFF, 0x7F800000, 0xFF800000,
           0x7F7FFFFF, 0x00800000, 0x80800000, 0x00000001, 0x807FFFFF, 0x00400000, 0x40000000, 0x3F000000,
           0x4B000000, 0x4F000000, 0xCF000000, 0x33800000, 0x3F800001, 0x00800001, 0x01000000]


def rand_float(r):
    p = r.random()
    if p < 0.15:
        return r.choice(SPECIAL)
    if p < 0.35:  # small integers and halves: exact sums and products
        v = r.randint(-64, 64) / r.choice([1, 1, 2, 4])
        return struct.unpack("<I", struct.pack("<f", v))[0]
    if p < 0.75:  # ordinary magnitudes, close exponents
        return (r.getrandbits(1) << 31) | (r.randint(110, 145) << 23) | r.getrandbits(23)
    if p < 0.9:  # extremes of the exponent range
        e = r.choice([0, 1, 2, 3, 60, 64, 190, 250, 253, 254, 255])
        return (r.getrandbits(1) << 31) | (e << 23) | r.getrandbits(23)
    return r.getrandbits(32)


def rand_int_lane(r):
    p = r.random()
    if p < 0.5:
        return r.randint(-40000, 40000) & 0xFFFFFFFF
    return r.getrandbits(32)


def rand_vi(r):
    p = r.random()
    if p < 0.6:
        return r.randint(0, 40)
    if p < 0.8:
        return r.choice([0x7FFF, 0x8000, 0xFFFF, 0xFFFE, 0x3FF, 0x400, 0x401])
    return r.getrandbits(16)


def pick_vf(r):
    return r.choice([0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, r.randint(0, 31)])


def pick_vi(r):
    if r.random() < 0.04:
        return r.randint(16, 31)  # the field is five bits wide
    return r.choice([0, 1, 2, 3, 4, 5, r.randint(0, 15)])


def _fill(r, mask, match, fields):
    """match | random free bits, then the register fields set where they are free."""
    w = match | (r.getrandbits(32) & ~mask)
    for shift, value in fields:
        if (mask >> shift) & 0x1F == 0:
            w = (w & ~(0x1F << shift)) | (value << shift)
    return w & 0xFFFFFFFF


UPPER_COMMON = [name for name, _, _ in vm.UPPER if name not in ("opmula", "opmsub")]
LOWER_PLAIN = ["div", "sqrt", "rsqrt", "waitq", "fcand", "fceq", "fcget", "fcor", "fcset", "iadd", "iaddi",
               "iaddiu", "iand", "ilw", "ilwr", "ior", "isub", "isubiu", "isw", "iswr", "lq", "lqd", "lqi", "mfir",
               "move", "mr32", "mtir", "sq", "sqd", "sqi", "xgkick", "xitop", "xtop"]
LOWER_REJECTED = sorted(vm.REJECT_EFU | vm.REJECT_FLAGS | vm.REJECT_R)


def gen_upper(r, vi_ops=False):
    p = r.random()
    if p < 0.15:
        name = "nop"
    elif p < 0.22:
        name = "clipw"
    else:
        name = r.choice(UPPER_COMMON)
    mask, match = vm.UPPER_ENTRY[name]
    w = _fill(r, mask, match, [(16, pick_vf(r)), (11, pick_vf(r)), (6, pick_vf(r))])
    w &= 0x07FFFFFF
    if name not in ("nop", "clipw") and r.random() < 0.1:
        w &= ~(0xF << 21)  # dest 0
    return w


# What the ft (bits 20-16) and fs (bits 15-11) fields name, for the lower
# operations that use vector registers; every other one takes integer registers.
VECTOR_FIELDS = {
    "lq": ("vf", "vi"), "lqi": ("vf", "vi"), "lqd": ("vf", "vi"), "mfir": ("vf", "vi"),
    "sq": ("vi", "vf"), "sqi": ("vi", "vf"), "sqd": ("vi", "vf"), "mtir": ("vi", "vf"),
    "move": ("vf", "vf"), "mr32": ("vf", "vf"), "div": ("vf", "vf"), "rsqrt": ("vf", "vf"), "sqrt": ("vf", "vf"),
}


def gen_lower(r, name):
    mask, match = vm.LOWER_ENTRY[name]
    pick = {"vf": pick_vf, "vi": pick_vi}
    if name in VECTOR_FIELDS:
        ft, fs = VECTOR_FIELDS[name]
        fields = [(16, pick[ft](r)), (11, pick[fs](r))]
    else:
        fields = [(16, pick_vi(r)), (11, pick_vi(r)), (6, pick_vi(r))]
    w = _fill(r, mask, match, fields)
    if name in ("lq", "sq", "ilw", "isw") and r.random() < 0.7:
        w = (w & ~0x7FF) | (r.randint(-8, 8) & 0x7FF)
    if name in ("fcand", "fceq", "fcor") and r.random() < 0.5:
        w = (w & ~0xFFFFFF) | r.choice([0, 0xFFFFFF, 0x3F, 0xFC0, 0xFFF000, r.getrandbits(6) << (6 * r.randint(0, 3))])
    return w


def gen_program(r):
    """A list of (lower, upper) words ending with an E bit and its delay slot."""
    n = r.randint(3, 22) if r.random() < 0.75 else r.randint(23, 60)
    # One program in four dwells on the delayed results: Q and the clip flag.
    timing = r.random() < 0.25
    insns = []
    rejected_rate = 0.02 if r.random() < 0.3 else 0.0
    for i in range(n):
        uw = gen_upper(r)
        p = r.random()
        if p < 0.07:
            uw |= vm.I_BIT
            lw = rand_float(r)
        elif p < 0.07 + rejected_rate:
            lw = gen_lower(r, r.choice(LOWER_REJECTED))
        elif p < 0.17 and i + 3 < n:
            name = r.choice(["b", "bal", "ibeq", "ibne", "ibgez", "ibltz", "ibgtz", "iblez", "jr", "jalr"])
            mask, match = vm.LOWER_ENTRY[name]
            lw = _fill(r, mask, match, [(16, pick_vi(r)), (11, pick_vi(r))])
            if name not in vm.REG_JUMPS:
                # mostly forward inside the program, sometimes backward or outside
                q = r.random()
                off = r.randint(0, n - i - 2) if q < 0.8 else r.randint(-i - 3, -1) if q < 0.95 else r.randint(-1024, 1023)
                lw = (lw & ~0x7FF) | (off & 0x7FF)
        elif timing and r.random() < 0.5:
            lw = gen_lower(r, r.choice(["div", "sqrt", "rsqrt", "waitq", "fcand", "fceq", "fcget", "fcor", "fcset"]))
        else:
            lw = gen_lower(r, r.choice(LOWER_PLAIN))
        if timing and not uw & vm.I_BIT and r.random() < 0.5:
            name = r.choice(["clipw", "addq", "mulq", "maddq", "msubaq", "subq", "addaq"])
            mask, match = vm.UPPER_ENTRY[name]
            uw = _fill(r, mask, match, [(16, pick_vf(r)), (11, pick_vf(r)), (6, pick_vf(r))]) & 0x07FFFFFF
        if r.random() < 0.01:
            uw = r.getrandbits(32) & ~(vm.E_BIT | vm.I_BIT)  # whatever the decoder makes of it
        if r.random() < 0.02 and not uw & vm.I_BIT:
            lw = r.getrandbits(32)
        if r.random() < 0.03:
            uw |= r.choice([vm.D_BIT, vm.T_BIT, vm.M_BIT])
        if r.random() < 0.04 and (uw & vm.I_BIT or vm.decode_lower(lw) not in vm.BRANCHES or r.random() < 0.1):
            uw |= vm.E_BIT  # an early end
        insns.append([lw, uw])
    # No branch or E bit in a delay slot unless asked for.
    for i in range(1, n):
        if vm.ending_flag(insns, i - 1) and vm.ending_flag(insns, i) and r.random() < 0.9:
            insns[i][1] &= ~(vm.E_BIT | vm.I_BIT)
            insns[i][0] = gen_lower(r, "move")
    nop = vm.UPPER_ENTRY["nop"][1]
    if r.random() < 0.2:
        insns.append([rand_float(r), gen_upper(r) | vm.I_BIT | vm.E_BIT])  # LOI with the E bit
    else:
        insns.append([gen_lower(r, "move") if r.random() < 0.5 else gen_lower(r, "iaddi"), nop | vm.E_BIT])
    insns.append([gen_lower(r, r.choice(LOWER_PLAIN)), gen_upper(r)])
    return [tuple(x) for x in insns]


def gen_state(r):
    v = vm.Vu()
    for reg in range(1, 32):
        v.vf[reg] = [rand_int_lane(r) if r.random() < 0.15 else rand_float(r) for _ in range(4)]
    v.acc = [rand_float(r) for _ in range(4)]
    v.vi = [0] + [rand_vi(r) for _ in range(15)]
    v.q = rand_float(r)
    v.i = rand_float(r)
    v.clip = r.getrandbits(24)
    v.top = r.getrandbits(10)
    v.itop = r.getrandbits(10)
    v.fbrst = r.choice([0, 0, 0, 0x400, 0x800, 0xC00])
    v.cyc = r.randint(0, 5000)
    if r.random() < 0.3:
        v.q_pending, v.q_next, v.q_ready = 1, rand_float(r), v.cyc + r.randint(0, 12)
    for _ in range(r.choice([0, 0, 1, 2, 8])):
        v.clips.append([r.getrandbits(6), v.cyc + r.randint(0, 6)])
    v.clips.sort(key=lambda c: c[1])
    v.budget = r.choice([1, 2, 3, 7, 40])
    for q in r.sample(range(0, 48), 20) + [r.randint(0, 0x3FF) for _ in range(6)]:
        v.mem[q] = [rand_float(r) for _ in range(4)]
    return v


def case(seed):
    r = random.Random(seed)
    insns = gen_program(r)
    micro = 8 * r.randint(0, 0x7FF - len(insns)) if r.random() < 0.5 else 0
    entry = micro
    if r.random() < 0.1:
        entry = micro + 8 * r.randint(0, len(insns) - 1) + r.choice([0, 0, 0, 4])
    v = gen_state(r)
    v.again = r.random() < 0.3  # a second start where the first ended, as MSCNT does
    if not any(lw & 0x400 or vm.decode_lower(lw) in vm.REG_JUMPS for lw, uw in insns[:-2]
               if not uw & vm.I_BIT and vm.decode_lower(lw) in vm.BRANCHES) and r.random() < 0.5:
        v.budget = 0  # the default budget, where no branch can loop
    return insns, micro, entry, v


def dump(v, out):
    out.append("vf " + " ".join("%08x" % x for reg in v.vf for x in reg))
    out.append("acc " + " ".join("%08x" % x for x in v.acc))
    out.append("vi " + " ".join("%04x" % x for x in v.vi))
    out.append("reg %08x %08x %06x %04x %03x %03x %03x %d" % (v.q, v.i, v.clip, v.tpc, v.top, v.itop, v.fbrst, v.cyc))
    out.append("qp %d %08x %d" % (v.q_pending, v.q_next, v.q_ready))
    out.append("clips %d" % len(v.clips) + "".join(" %02x %d" % (c[0], c[1]) for c in v.clips))
    out.append("run %d %d %d %04x " % (v.budget, v.left, v.kicks, v.stop_pc) + " ".join(str(s) for s in v.stops))
    for q in sorted(v.mem):
        if any(v.mem[q]):
            out.append("mem %03x " % q + " ".join("%08x" % x for x in v.mem[q]))


def write(out_dir, seeds):
    vm.self_check()
    os.makedirs(out_dir, exist_ok=True)
    raw, lines = [], []
    stalls = count = rejected = 0
    for seed in seeds:
        insns, micro, entry, v = case(seed)
        stalls += sum(c - 1 for c in vm.costs(micro, insns))
        count += len(insns)
        rejected += sum(1 for i in range(len(insns)) if vm.rejection(insns, i))
        with open(os.path.join(out_dir, "p%d.bin" % seed), "wb") as f:
            for lw, uw in insns:
                f.write(struct.pack("<II", lw, uw))
        raw.append("vu_fuzz_%d:0x%x:%s" % (seed, micro, os.path.join(out_dir, "p%d.bin" % seed)))
        lines.append("case %d %x %x %d %d" % (seed, micro, entry, len(insns), v.again))
        lines.append("in")
        dump(v, lines)
        vm.run(v, micro, insns, entry)
        if v.again:
            vm.run(v, micro, insns, v.tpc)
        lines.append("out")
        dump(v, lines)
        lines.append("end")
    with open(os.path.join(out_dir, "raw.txt"), "w") as f:
        f.write("\n".join(raw) + "\n")
    # What quorrel's report should count over all the programs.
    lines.append("report %d %d %d" % (count, rejected, stalls))
    with open(os.path.join(out_dir, "cases.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def show(seed):
    insns, micro, entry, v = case(seed)
    print("seed %d: %d instructions at 0x%x, entry 0x%x" % (seed, len(insns), micro, entry))
    cost = vm.costs(micro, insns)
    for i, (lw, uw) in enumerate(insns):
        lo = "loi %08x" % lw if uw & vm.I_BIT else "%s %08x" % (vm.decode_lower(lw), lw)
        print("  %2d %05x %-8s %08x | %-16s cost %d %s" % (i, micro + 8 * i, vm.decode_upper(uw), uw, lo, cost[i],
                                                          vm.rejection(insns, i) or ""))

    def trace(vu, i, a):
        print("  -> %2d cyc %d q %08x qp %d/%08x/%d clip %06x %s vi %s" % (
            i, vu.cyc, vu.q, vu.q_pending, vu.q_next, vu.q_ready, vu.clip, vu.clips, [hex(x) for x in vu.vi]))

    vm.run(v, micro, insns, entry, trace)
    if v.again:
        print("  again at 0x%x" % v.tpc)
        vm.run(v, micro, insns, v.tpc, trace)
    out = []
    dump(v, out)
    print("\n".join(out))


def build(out_dir, quorrel, cc):
    import subprocess
    src = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(out_dir, "raw.txt")) as f:
        raw = f.read().split()
    for name in ("vu1.c", "vu1.json", "vu1.o", "vu1.so"):
        if os.path.exists(os.path.join(out_dir, name)):
            os.remove(os.path.join(out_dir, name))
    cmd = [quorrel]
    for spec in raw:
        cmd += ["--raw", spec]
    c = os.path.join(out_dir, "vu1.c")
    subprocess.run(cmd + ["--out", c, "--report", os.path.join(out_dir, "vu1.json")], check=True,
                   stdout=subprocess.DEVNULL)
    o = os.path.join(out_dir, "vu1.o")
    subprocess.run([cc, "-std=c11", "-O2", "-w", "-ffp-contract=off", "-fPIC", "-fvisibility=hidden", "-I" + src,
                    "-c", c, "-o", o], check=True)
    subprocess.run([cc, "-shared", "-o", os.path.join(out_dir, "vu1.so"), o], check=True)


def main(argv):
    if len(argv) == 3 and argv[1] == "--show":
        show(int(argv[2]))
        return 0
    tools = None
    if "--build" in argv:
        k = argv.index("--build")
        tools, argv = argv[k + 1:k + 3], argv[:k]
    if len(argv) < 4 or (tools is not None and len(tools) != 2):
        print(__doc__)
        return 2
    first, count = int(argv[2]), int(argv[3])
    write(argv[1], list(range(first, first + count)) + [int(s) for s in argv[4:]])
    if tools:
        build(argv[1], *tools)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
