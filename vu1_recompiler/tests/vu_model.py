"""A second, independent model of VU1 microprograms as the system runs them:
PS2 float rules on bit patterns (exact integer arithmetic, then truncation),
the upper and lower operations, Q and clip timing against the cycle count,
the per-instruction cycle costs, delay slots, stops and the end of a program.

It shares no code with quorrel or the runtime; the fuzz test compares the two.
"""

# ---------------------------------------------------------------- float rules
SIGN = 0x80000000
MAXMAG = 0x7FFFFFFF


def _exp(x):
    return (x >> 23) & 0xFF


def _is_zero(x):
    return _exp(x) == 0


def _mant(x):
    return (x & 0x7FFFFF) | 0x800000


def _pack(neg, n, e2):
    """Truncates the exact value (-1)^neg * n * 2^e2 (n > 0) to a PS2 float."""
    s = SIGN if neg else 0
    length = n.bit_length()
    if length > 24:
        m = n >> (length - 24)
    else:
        m = n << (24 - length)
    f = e2 + (length - 24) + 150
    if f > 255:
        return s | MAXMAG
    if f < 1:
        return s
    return s | (f << 23) | (m & 0x7FFFFF)


def _signed(x):
    """Exact value of a nonzero PS2 float as (integer, power of two)."""
    n = _mant(x)
    return (-n if x & SIGN else n), _exp(x) - 150


def f_add(a, b):
    if _is_zero(a):
        if not _is_zero(b):
            return b
        return (a & b) & SIGN
    if _is_zero(b):
        return a
    na, ea = _signed(a)
    nb, eb = _signed(b)
    e = min(ea, eb)
    total = (na << (ea - e)) + (nb << (eb - e))
    if total == 0:
        return 0
    return _pack(total < 0, abs(total), e)


def f_neg(x):
    return x ^ SIGN


def f_sub(a, b):
    if _is_zero(a):
        if not _is_zero(b):
            return f_neg(b)
        return (a & ~b) & SIGN
    if _is_zero(b):
        return a
    return f_add(a, f_neg(b))


def f_mul(a, b):
    s = (a ^ b) & SIGN
    if _is_zero(a) or _is_zero(b):
        return s
    return _pack(bool(s), _mant(a) * _mant(b), _exp(a) + _exp(b) - 300)


def f_div(a, b):
    s = (a ^ b) & SIGN
    if _is_zero(b):
        return s | MAXMAG
    if _is_zero(a):
        return s
    # 60 extra quotient bits: the floor is then truncated to 24 bits.
    n = (_mant(a) << 60) // _mant(b)
    return _pack(bool(s), n, _exp(a) - _exp(b) - 60)


def _isqrt(n):
    x = 1 << ((n.bit_length() + 1) // 2)
    while True:
        y = (x + n // x) // 2
        if y >= x:
            return x
        x = y


def f_sqrt(a):
    if _is_zero(a):
        return 0
    n, e = _mant(a), _exp(a) - 150
    if e & 1:
        n <<= 1
        e -= 1
    n <<= 60
    e -= 60
    return _pack(False, _isqrt(n), e // 2)


def key(x):
    if _is_zero(x):
        return 0
    m = x & MAXMAG
    return -m if x & SIGN else m


def f_max(s, t):
    return t if key(t) > key(s) else s


def f_min(s, t):
    return t if key(t) < key(s) else s


def ftoi(x, frac):
    e = _exp(x)
    if e == 0:
        return 0
    t = e + frac
    if t < 127:
        return 0
    if t > 157:
        return 0x80000000 if x & SIGN else 0x7FFFFFFF
    m = _mant(x)
    m = m << (t - 150) if t > 149 else m >> (150 - t)
    return (-m) & 0xFFFFFFFF if x & SIGN else m


def itof(x, frac):
    if x == 0:
        return 0
    neg = bool(x & SIGN)
    mag = (-x) & 0xFFFFFFFF if neg else x
    if neg and mag == 0:
        mag = 1 << 31
    e = 150
    while mag > 0xFFFFFF:
        mag >>= 1
        e += 1
    while mag < 0x800000:
        mag <<= 1
        e -= 1
    e -= frac
    s = SIGN if neg else 0
    if e <= 0:
        return s
    return s | (e << 23) | (mag & 0x7FFFFF)


# ------------------------------------------------------------ opcode tables
# (mnemonic, mask, match) in table order; indices are 1-based positions.
UPPER = [
    ("abs", 0x060007FF, 0x000001FD), ("add", 0x0600003F, 0x00000028), ("addi", 0x061F003F, 0x00000022),
    ("addq", 0x061F003F, 0x00000020), ("addbc", 0x0600003C, 0x00000000), ("adda", 0x060007FF, 0x000002BC),
    ("addai", 0x061F07FF, 0x0000023E), ("addaq", 0x061F07FF, 0x0000023C), ("addabc", 0x060007FC, 0x0000003C),
    ("clipw", 0x07E007FF, 0x01C001FF), ("ftoi0", 0x060007FF, 0x0000017C), ("ftoi4", 0x060007FF, 0x0000017D),
    ("ftoi12", 0x060007FF, 0x0000017E), ("ftoi15", 0x060007FF, 0x0000017F), ("itof0", 0x060007FF, 0x0000013C),
    ("itof4", 0x060007FF, 0x0000013D), ("itof12", 0x060007FF, 0x0000013E), ("itof15", 0x060007FF, 0x0000013F),
    ("madd", 0x0600003F, 0x00000029), ("maddi", 0x061F003F, 0x00000023), ("maddq", 0x061F003F, 0x00000021),
    ("maddbc", 0x0600003C, 0x00000008), ("madda", 0x060007FF, 0x000002BD), ("maddai", 0x061F07FF, 0x0000023F),
    ("maddaq", 0x061F07FF, 0x0000023D), ("maddabc", 0x060007FC, 0x000000BC), ("max", 0x0600003F, 0x0000002B),
    ("maxi", 0x061F003F, 0x0000001D), ("maxbc", 0x0600003C, 0x00000010), ("mini", 0x0600003F, 0x0000002F),
    ("minii", 0x061F003F, 0x0000001F), ("minibc", 0x0600003C, 0x00000014), ("msub", 0x0600003F, 0x0000002D),
    ("msubi", 0x061F003F, 0x00000027), ("msubq", 0x061F003F, 0x00000025), ("msubbc", 0x0600003C, 0x0000000C),
    ("msuba", 0x060007FF, 0x000002FD), ("msubai", 0x061F07FF, 0x0000027F), ("msubaq", 0x061F07FF, 0x0000027D),
    ("msubabc", 0x060007FC, 0x000000FC), ("mul", 0x0600003F, 0x0000002A), ("muli", 0x061F003F, 0x0000001E),
    ("mulq", 0x061F003F, 0x0000001C), ("mulbc", 0x0600003C, 0x00000018), ("mula", 0x060007FF, 0x000002BE),
    ("mulai", 0x061F07FF, 0x000001FE), ("mulaq", 0x061F07FF, 0x000001FC), ("mulabc", 0x060007FC, 0x000001BC),
    ("nop", 0x07FFFFFF, 0x000002FF), ("opmula", 0x060007FF, 0x000002FE), ("opmsub", 0x0600003F, 0x0000002E),
    ("sub", 0x0600003F, 0x0000002C), ("subi", 0x061F003F, 0x00000026), ("subq", 0x061F003F, 0x00000024),
    ("subbc", 0x0600003C, 0x00000004), ("suba", 0x060007FF, 0x000002FC), ("subai", 0x061F07FF, 0x0000027E),
    ("subaq", 0x061F07FF, 0x0000027C), ("subabc", 0x060007FC, 0x0000007C),
]
LOWER = [
    ("b", 0xFFFFF800, 0x40000000), ("bal", 0xFFE0F800, 0x42000000), ("div", 0xFE0007FF, 0x800003BC),
    ("eatan", 0xFF9F07FF, 0x800007FD), ("eatanxy", 0xFFFF07FF, 0x8180077C), ("eatanxz", 0xFFFF07FF, 0x8140077D),
    ("eexp", 0xFF9F07FF, 0x800007FE), ("eleng", 0xFFFF07FF, 0x81C0073E), ("ercpr", 0xFF9F07FF, 0x800007BE),
    ("erleng", 0xFFFF07FF, 0x81C0073F), ("ersadd", 0xFFFF07FF, 0x81C0073D), ("ersqrt", 0xFF9F07FF, 0x800007BD),
    ("esadd", 0xFFFF07FF, 0x81C0073C), ("esin", 0xFF9F07FF, 0x800007FC), ("esqrt", 0xFF9F07FF, 0x800007BC),
    ("esum", 0xFFFF07FF, 0x81E0077E), ("fcand", 0xFF000000, 0x24000000), ("fceq", 0xFF000000, 0x20000000),
    ("fcget", 0xFFE0FFFF, 0x38000000), ("fcor", 0xFF000000, 0x26000000), ("fcset", 0xFF000000, 0x22000000),
    ("fmand", 0xFFE007FF, 0x34000000), ("fmeq", 0xFFE007FF, 0x30000000), ("fmor", 0xFFE007FF, 0x36000000),
    ("fsand", 0xFFC0F800, 0x2C000000), ("fseq", 0xFFC0F800, 0x28000000), ("fsor", 0xFFC0F800, 0x2E000000),
    ("fsset", 0xFFDFF83F, 0x2A000000), ("iadd", 0xFFE0003F, 0x80000030), ("iaddi", 0xFFE0003F, 0x80000032),
    ("iaddiu", 0xFE000000, 0x10000000), ("iand", 0xFFE0003F, 0x80000034), ("ibeq", 0xFFE00000, 0x50000000),
    ("ibgez", 0xFFFF0000, 0x5E000000), ("ibgtz", 0xFFFF0000, 0x5A000000), ("iblez", 0xFFFF0000, 0x5C000000),
    ("ibltz", 0xFFFF0000, 0x58000000), ("ibne", 0xFFE00000, 0x52000000), ("ilw", 0xFE000000, 0x08000000),
    ("ilwr", 0xFE0007FF, 0x800003FE), ("ior", 0xFFE0003F, 0x80000035), ("isub", 0xFFE0003F, 0x80000031),
    ("isubiu", 0xFE000000, 0x12000000), ("isw", 0xFE000000, 0x0A000000), ("iswr", 0xFE0007FF, 0x800003FF),
    ("jalr", 0xFFE007FF, 0x4A000000), ("jr", 0xFFFF07FF, 0x48000000), ("lq", 0xFE000000, 0x00000000),
    ("lqd", 0xFE0007FF, 0x8000037E), ("lqi", 0xFE0007FF, 0x8000037C), ("mfir", 0xFE0007FF, 0x800003FD),
    ("mfp", 0xFE00FFFF, 0x8000067C), ("move", 0xFE0007FF, 0x8000033C), ("mr32", 0xFE0007FF, 0x8000033D),
    ("mtir", 0xFF8007FF, 0x800003FC), ("rget", 0xFE00FFFF, 0x8000043D), ("rinit", 0xFF9F07FF, 0x8000043E),
    ("rnext", 0xFE00FFFF, 0x8000043C), ("rsqrt", 0xFE0007FF, 0x800003BE), ("rxor", 0xFF9F07FF, 0x8000043F),
    ("sq", 0xFE000000, 0x02000000), ("sqd", 0xFE0007FF, 0x8000037F), ("sqi", 0xFE0007FF, 0x8000037D),
    ("sqrt", 0xFE60FFFF, 0x800003BD), ("waitp", 0xFFFFFFFF, 0x800007BF), ("waitq", 0xFFFFFFFF, 0x800003BF),
    ("xgkick", 0xFFFF07FF, 0x800006FC), ("xitop", 0xFFE0FFFF, 0x800006BD), ("xtop", 0xFFE0FFFF, 0x800006BC),
]
UPPER_ENTRY = {name: (mask, match) for name, mask, match in UPPER}
LOWER_ENTRY = {name: (mask, match) for name, mask, match in LOWER}

BRANCHES = {"b", "bal", "ibeq", "ibgez", "ibgtz", "iblez", "ibltz", "ibne", "jalr", "jr"}
REG_JUMPS = {"jalr", "jr"}
REJECT_EFU = {"eatan", "eatanxy", "eatanxz", "eexp", "eleng", "ercpr", "erleng", "ersadd", "ersqrt", "esadd",
              "esin", "esqrt", "esum", "mfp", "waitp"}
REJECT_FLAGS = {"fmand", "fmeq", "fmor", "fsand", "fseq", "fsor", "fsset"}
REJECT_R = {"rget", "rinit", "rnext", "rxor"}


def decode_upper(w):
    w &= 0x07FFFFFF
    for name, mask, match in UPPER:
        if w & mask == match:
            return name
    return None


def decode_lower(w):
    for name, mask, match in LOWER:
        if w & mask == match:
            return name
    return None


KINDS = [("madd", 4), ("msub", 5), ("mini", 7), ("max", 6), ("mul", 3), ("add", 1), ("sub", 2)]
SUFFIXES = {"": (0, 0), "bc": (1, 0), "q": (2, 0), "i": (3, 0), "a": (0, 1), "abc": (1, 1), "aq": (2, 1), "ai": (3, 1)}


def classify(name):
    if name is None:
        return 0, 0, 0
    for prefix, kind in KINDS:
        if name.startswith(prefix) and name[len(prefix):] in SUFFIXES:
            form, acc = SUFFIXES[name[len(prefix):]]
            return kind, form, acc
    return 0, 0, 0


# ------------------------------------------------------------------- fields
def f_dest(w):
    return (w >> 21) & 0xF


def f_ft(w):
    return (w >> 16) & 0x1F


def f_fs(w):
    return (w >> 11) & 0x1F


def f_fd(w):
    return (w >> 6) & 0x1F


def f_bc(w):
    return w & 3


def f_fsf(w):
    return (w >> 21) & 3


def f_ftf(w):
    return (w >> 23) & 3


def sext(x, bits):
    return x - (1 << bits) if x & (1 << (bits - 1)) else x


def imm5(w):
    return sext((w >> 6) & 0x1F, 5)


def imm11(w):
    return sext(w & 0x7FF, 11)


def imm15(w):
    return (((w >> 21) & 0xF) << 11) | (w & 0x7FF)


def imm24(w):
    return w & 0xFFFFFF


I_BIT, E_BIT, M_BIT, D_BIT, T_BIT = 1 << 31, 1 << 30, 1 << 29, 1 << 28, 1 << 27

# ------------------------------------------------------------ cycle costs
def _reads_writes(lw, uw):
    reads, writes = [], []
    up = decode_upper(uw)
    kind, form, acc = classify(up)
    dest, ft, fs, fd = f_dest(uw), f_ft(uw), f_fs(uw), f_fd(uw)
    if kind:
        if fs and dest:
            reads.append((fs, dest))
        if form == 0 and ft and dest:
            reads.append((ft, dest))
        if form == 1 and ft:
            reads.append((ft, 8 >> f_bc(uw)))
        if not acc and fd and dest:
            writes.append((fd, dest))
    elif up == "abs" or (up or "").startswith(("ftoi", "itof")):
        if fs and dest:
            reads.append((fs, dest))
        if ft and dest:
            writes.append((ft, dest))
    elif up == "clipw":
        if fs:
            reads.append((fs, 14))
        if ft:
            reads.append((ft, 1))
    if not uw & I_BIT:
        lo = decode_lower(lw)
        ld, lft, lfs = f_dest(lw), f_ft(lw), f_fs(lw)
        if lo in ("div", "rsqrt"):
            if lfs:
                reads.append((lfs, 8 >> f_fsf(lw)))
            if lft and len(reads) < 3:
                reads.append((lft, 8 >> f_ftf(lw)))
        elif lo == "sqrt":
            if lft:
                reads.append((lft, 8 >> f_ftf(lw)))
        elif lo in ("move", "mr32"):
            if lfs:
                reads.append((lfs, 15))
            if lft and ld:
                writes.append((lft, ld))
        elif lo in ("lq", "lqd", "lqi", "mfir"):
            if lft and ld:
                writes.append((lft, ld))
        elif lo == "mtir":
            if lfs:
                reads.append((lfs, 8 >> f_fsf(lw)))
        elif lo in ("sq", "sqd", "sqi"):
            if lfs and ld:
                reads.append((lfs, ld))
    return reads[:3], writes[:2]


def branch_target(addr, lw):
    return (addr + 8 + imm11(lw) * 8) & 0x3FFF


def target_in_image(addr, lw, micro, n):
    t = branch_target(addr, lw)
    raw = addr + imm11(lw) * 8
    return micro <= t < micro + 8 * n and raw % 8 == 0, t


def costs(micro, insns):
    n = len(insns)
    leaders = {0}
    for i, (lw, uw) in enumerate(insns):
        if uw & I_BIT:
            if uw & E_BIT:
                leaders.add(i + 2)
            continue
        lo = decode_lower(lw)
        if lo in BRANCHES:
            leaders.add(i + 2)
            if lo not in REG_JUMPS:
                ok, t = target_in_image(micro + 8 * i, lw, micro, n)
                if ok:
                    leaders.add((t - micro) // 8)
        if uw & E_BIT:
            leaders.add(i + 2)
    board = {}
    prev = 0
    out = []
    for i, (lw, uw) in enumerate(insns):
        if i in leaders:
            board = {}
        reads, writes = _reads_writes(lw, uw)
        issue = prev + 1
        for reg, mask in reads:
            for k in range(4):
                if mask & (8 >> k):
                    issue = max(issue, board.get((reg, k), 0))
        for reg, mask in writes:
            for k in range(4):
                if mask & (8 >> k):
                    board[(reg, k)] = issue + 4
        out.append(issue - prev)
        prev = issue
    return out


# ------------------------------------------------------------------ the VU
CLIP_LATENCY = 4  # the runtime's choice; how long is left to the implementer
REASON = {"insn": 1, "debug": 2, "runaway": 3, "pc": 5}


class Vu:
    def __init__(self):
        self.vf = [[0, 0, 0, 0] for _ in range(32)]
        self.acc = [0, 0, 0, 0]
        self.vi = [0] * 16
        self.q = 0
        self.i = 0
        self.clip = 0
        self.tpc = 0
        self.top = 0
        self.itop = 0
        self.fbrst = 0
        self.cyc = 0
        self.q_pending = 0
        self.q_next = 0
        self.q_ready = 0
        self.clips = []  # [value, ready]
        self.mem = {}  # qword -> [4 words]
        self.budget = 0
        self.left = 0
        self.kicks = 0
        self.stops = [0] * 8
        self.stop_pc = 0
        self.again = False

    # registers
    def rd(self, reg, lane):
        if reg == 0:
            return 0x3F800000 if lane == 3 else 0
        return self.vf[reg][lane]

    def put(self, reg, dest, m):
        if reg == 0:
            return
        for k in range(4):
            if dest & (8 >> k):
                self.vf[reg][k] = m[k]

    def vir(self, reg):
        return self.vi[reg & 15]

    def viw(self, reg, value):
        if reg & 15:
            self.vi[reg & 15] = value & 0xFFFF

    def qword(self, addr):
        return self.mem.setdefault(addr & 0x3FF, [0, 0, 0, 0])

    # delayed results
    def q_update(self):
        if self.q_pending and self.cyc >= self.q_ready:
            self.q = self.q_next
            self.q_pending = 0

    def q_start(self, value, latency):
        if self.q_pending:
            self.cyc = max(self.cyc, self.q_ready)
            self.q = self.q_next
        self.q_next = value
        self.q_pending = 1
        self.q_ready = self.cyc + latency

    def waitq(self):
        if self.q_pending:
            self.q = self.q_next
            self.q_pending = 0
            self.cyc = max(self.cyc, self.q_ready)

    def clip_retire(self):
        while self.clips and self.clips[0][1] <= self.cyc:
            self.clip = ((self.clip << 6) | self.clips.pop(0)[0]) & 0xFFFFFF

    def clip_now(self):
        self.clip_retire()
        return self.clip

    def clip_push(self, bits):
        self.clip_retire()
        if len(self.clips) == 8:
            self.clips[0][1] = self.cyc
            self.clip_retire()
        self.clips.append([bits & 0x3F, self.cyc + CLIP_LATENCY])

    # operations
    def upper(self, uw):
        """Returns the write-back to do after the lower operation."""
        name = decode_upper(uw)
        dest, ft, fs, fd = f_dest(uw), f_ft(uw), f_fs(uw), f_fd(uw)
        kind, form, acc = classify(name)
        if kind:
            if not dest:
                return None
            if form == 2:
                self.q_update()
            u = []
            for k in range(4):
                s = self.rd(fs, k)
                t = [self.rd(ft, k), self.rd(ft, f_bc(uw)), self.q, self.i][form]
                if kind == 1:
                    r = f_add(s, t)
                elif kind == 2:
                    r = f_sub(s, t)
                elif kind == 3:
                    r = f_mul(s, t)
                elif kind == 4:
                    r = f_add(self.acc[k], f_mul(s, t))
                elif kind == 5:
                    r = f_sub(self.acc[k], f_mul(s, t))
                elif kind == 6:
                    r = f_max(s, t)
                else:
                    r = f_min(s, t)
                u.append(r)
            return ("acc", dest, u) if acc else ("vf", fd, dest, u)
        if name == "abs" and dest:
            return ("vf", ft, dest, [self.rd(fs, k) & MAXMAG for k in range(4)])
        if name and name[:4] in ("ftoi", "itof") and dest:
            frac = int(name[4:])
            fn = ftoi if name.startswith("ftoi") else itof
            return ("vf", ft, dest, [fn(self.rd(fs, k), frac) for k in range(4)])
        if name == "clipw":
            w = key(self.rd(ft, 3) & MAXMAG)
            bits = 0
            for k in range(3):
                c = key(self.rd(fs, k))
                if c > w:
                    bits |= 1 << (2 * k)
                if c < -w:
                    bits |= 2 << (2 * k)
            return ("clip", bits)
        return None

    def writeback(self, wb):
        if wb is None:
            return
        if wb[0] == "acc":
            for k in range(4):
                if wb[1] & (8 >> k):
                    self.acc[k] = wb[2][k]
        elif wb[0] == "vf":
            self.put(wb[1], wb[2], wb[3])
        else:
            self.clip_push(wb[1])

    def lower(self, lw, uw, micro, pos):
        """Runs the lower operation; returns (ctl, jt)."""
        if uw & I_BIT:
            self.i = lw
            return 0, 0
        name = decode_lower(lw)
        dest, ft, fs, fd = f_dest(lw), f_ft(lw), f_fs(lw), f_fd(lw)
        link = (micro + 8 * pos + 16) // 8
        r = self.vir
        if name == "b":
            return 1, 0
        if name == "bal":
            self.viw(ft, link)
            return 1, 0
        if name == "jr":
            return 1, r(fs) * 8
        if name == "jalr":
            jt = r(fs) * 8
            self.viw(ft, link)
            return 1, jt
        if name == "ibeq":
            return int(r(ft) == r(fs)), 0
        if name == "ibne":
            return int(r(ft) != r(fs)), 0
        if name == "ibgez":
            return int(r(fs) < 0x8000), 0
        if name == "ibltz":
            return int(r(fs) >= 0x8000), 0
        if name == "ibgtz":
            return int(r(fs) != 0 and r(fs) < 0x8000), 0
        if name == "iblez":
            return int(r(fs) == 0 or r(fs) >= 0x8000), 0
        if name == "div":
            self.q_start(f_div(self.rd(fs, f_fsf(lw)), self.rd(ft, f_ftf(lw))), 7)
        elif name == "sqrt":
            self.q_start(f_sqrt(self.rd(ft, f_ftf(lw))), 7)
        elif name == "rsqrt":
            self.q_start(f_div(self.rd(fs, f_fsf(lw)), f_sqrt(self.rd(ft, f_ftf(lw)))), 13)
        elif name == "waitq":
            self.waitq()
        elif name == "fcand":
            self.viw(1, int(self.clip_now() & imm24(lw) != 0))
        elif name == "fceq":
            self.viw(1, int(self.clip_now() == imm24(lw)))
        elif name == "fcor":
            self.viw(1, int((self.clip_now() | imm24(lw)) & 0xFFFFFF == 0xFFFFFF))
        elif name == "fcget":
            self.viw(ft, self.clip_now() & 0xFFF)
        elif name == "fcset":
            self.clip_retire()
            self.clip = imm24(lw)
        elif name == "iadd":
            self.viw(fd, r(fs) + r(ft))
        elif name == "isub":
            self.viw(fd, r(fs) - r(ft))
        elif name == "iand":
            self.viw(fd, r(fs) & r(ft))
        elif name == "ior":
            self.viw(fd, r(fs) | r(ft))
        elif name == "iaddi":
            self.viw(ft, r(fs) + imm5(lw))
        elif name == "iaddiu":
            self.viw(ft, r(fs) + imm15(lw))
        elif name == "isubiu":
            self.viw(ft, r(fs) - imm15(lw))
        elif name in ("ilw", "ilwr"):
            addr = r(fs) + (imm11(lw) if name == "ilw" else 0)
            q = self.qword(addr)
            val = 0
            for k in range(4):
                if dest & (8 >> k):
                    val = q[k] & 0xFFFF
                    break
            self.viw(ft, val)
        elif name in ("isw", "iswr"):
            addr = r(fs) + (imm11(lw) if name == "isw" else 0)
            q = self.qword(addr)
            for k in range(4):
                if dest & (8 >> k):
                    q[k] = r(ft)
        elif name == "lq":
            self.put(ft, dest, list(self.qword(r(fs) + imm11(lw))))
        elif name == "lqi":
            a = r(fs)
            self.put(ft, dest, list(self.qword(a)))
            self.viw(fs, a + 1)
        elif name == "lqd":
            a = (r(fs) - 1) & 0xFFFF
            self.viw(fs, a)
            self.put(ft, dest, list(self.qword(a)))
        elif name in ("sq", "sqi", "sqd"):
            if name == "sq":
                a = r(ft) + imm11(lw)
            elif name == "sqi":
                a = r(ft)
            else:
                a = (r(ft) - 1) & 0xFFFF
                self.viw(ft, a)
            q = self.qword(a)
            for k in range(4):
                if dest & (8 >> k):
                    q[k] = self.rd(fs, k)
            if name == "sqi":
                self.viw(ft, a + 1)
        elif name == "mfir":
            x = sext(r(fs), 16) & 0xFFFFFFFF
            self.put(ft, dest, [x] * 4)
        elif name == "mtir":
            self.viw(ft, self.rd(fs, f_fsf(lw)) & 0xFFFF)
        elif name in ("move", "mr32"):
            lanes = [0, 1, 2, 3] if name == "move" else [1, 2, 3, 0]
            self.put(ft, dest, [self.rd(fs, k) for k in lanes])
        elif name == "xgkick":
            self.kicks += 1
        elif name == "xitop":
            self.viw(ft, self.itop)
        elif name == "xtop":
            self.viw(ft, self.top)
        return 0, 0

    def stop(self, reason, pc):
        self.stops[REASON[reason]] += 1
        self.stop_pc = pc
        self.tpc = pc


def rejection(insns, i):
    """The reason the translator refuses instruction i, or None."""
    lw, uw = insns[i]
    up = decode_upper(uw)
    ibit = uw & I_BIT
    lo = None if ibit else decode_lower(lw)
    if up is None:
        return "invalid upper"
    if up in ("opmula", "opmsub"):
        return "upper " + up
    if not ibit and lo is None:
        return "invalid lower"
    if lo in REJECT_EFU or lo in REJECT_FLAGS or lo in REJECT_R:
        return "unsupported " + lo
    if uw & E_BIT and lo in BRANCHES:
        return "E bit on a branch"
    slot, ending = delay_flag(insns, i), ending_flag(insns, i)
    if slot and ending:
        return "branch or E bit in a delay slot"
    if not slot and ending and i == len(insns) - 1:
        return "delay slot outside the image"
    return None


def ending_flag(insns, i):
    lw, uw = insns[i]
    if uw & I_BIT:
        return bool(uw & E_BIT)
    return decode_lower(lw) in BRANCHES or bool(uw & E_BIT)


def delay_flag(insns, i):
    return i > 0 and ending_flag(insns, i - 1)


def run(vu, micro, insns, pc, trace=None):
    """ps2_vu1_start for an image of `insns` at `micro`, entered at pc."""
    n = len(insns)
    vu.left = vu.budget or 0x4000000
    cost = costs(micro, insns)
    pc &= 0x3FF8
    if not (micro <= pc < micro + 8 * n and (pc - micro) % 8 == 0):
        vu.stop("pc", pc)
    else:
        _run(vu, micro, insns, (pc - micro) // 8, cost, trace)
    vu.waitq()
    vu.cyc += 64
    vu.clip_retire()


def _run(vu, micro, insns, i, cost, trace):
    n = len(insns)
    ctl, jt = 0, 0
    came_by_d = False
    while True:
        if i >= n:
            vu.stop("pc", micro + 8 * n)
            return
        lw, uw = insns[i]
        a = micro + 8 * i
        slot = delay_flag(insns, i)
        if slot and not came_by_d:
            ctl = 0
        came_by_d = False
        vu.cyc += cost[i]
        if trace is not None:
            trace(vu, i, a)
        if rejection(insns, i):
            vu.stop("insn", a)
            return
        if uw & (D_BIT | T_BIT):
            mask = (0x400 if uw & D_BIT else 0) | (0x800 if uw & T_BIT else 0)
            if vu.fbrst & mask:
                vu.stop("debug", a)
                return
        wb = vu.upper(uw)
        c, j = vu.lower(lw, uw, micro, i)
        vu.writeback(wb)
        if not (uw & I_BIT) and decode_lower(lw) in BRANCHES:
            ctl, jt = c, j
        if uw & E_BIT:
            ctl = 1
        if ending_flag(insns, i):
            i += 1
            came_by_d = True
            continue
        if slot:
            plw, puw = insns[i - 1]
            if puw & E_BIT:
                if ctl:
                    vu.tpc = a + 8
                    return
            elif decode_lower(plw) in REG_JUMPS:
                if ctl:
                    vu.left -= 1
                    if vu.left == 0:
                        vu.stop("runaway", jt)
                        return
                    t = jt & 0x3FFF
                    if not (micro <= t < micro + 8 * n and (t - micro) % 8 == 0):
                        vu.stop("pc", t)
                        return
                    i = (t - micro) // 8
                    continue
            else:
                ok, t = target_in_image(a - 8, plw, micro, n)
                if ctl:
                    if not ok:
                        vu.stop("pc", t)
                        return
                    vu.left -= 1
                    if vu.left == 0:
                        vu.stop("runaway", t)
                        return
                    i = (t - micro) // 8
                    continue
        i += 1


# Known answers of the float rules; vu_fuzz.py checks them before it writes
# any expectation, so a slip in the model cannot pass for a fault elsewhere.
KNOWN = [
    (f_add, (0x7F7FFFFF, 0x7F7FFFFF), 0x7FFFFFFF), (f_add, (0x7FFFFFFF, 0x7FFFFFFF), 0x7FFFFFFF),
    (f_add, (0x00400000, 0x3F800000), 0x3F800000), (f_add, (0x80000000, 0x00000000), 0x00000000),
    (f_sub, (0x80000000, 0x00000000), 0x80000000), (f_add, (0x3F800000, 0x30800000), 0x3F800000),
    (f_sub, (0x3F800000, 0x30800000), 0x3F7FFFFF), (f_mul, (0x00800000, 0x00800000), 0x00000000),
    (f_add, (0x3F800001, 0x33800000), 0x3F800001), (f_mul, (0x71800000, 0x71800000), 0x7FFFFFFF),
    (f_div, (0x3F800000, 0x00000000), 0x7FFFFFFF), (f_div, (0xBF800000, 0x00000000), 0xFFFFFFFF),
    (f_div, (0x00000000, 0x00000000), 0x7FFFFFFF), (f_div, (0x3F800000, 0x40400000), 0x3EAAAAAA),
    (f_sqrt, (0xC0800000,), 0x40000000), (f_sqrt, (0x80000000,), 0x00000000),
    (ftoi, (0x3FC00000, 4), 24), (ftoi, (0xBFC00000, 4), (-24) & 0xFFFFFFFF), (ftoi, (0x4F32D05E, 0), 0x7FFFFFFF),
    (itof, ((-24) & 0xFFFFFFFF, 4), 0xBFC00000), (itof, (0x7FFFFFFF, 0), 0x4EFFFFFF),
    (f_max, (0x80000000, 0x00000000), 0x80000000), (f_min, (0x00000001, 0x80000000), 0x00000001),
]


def self_check():
    for fn, args, want in KNOWN:
        got = fn(*args)
        if got != want:
            raise AssertionError("vu_model: %s%s gives 0x%08x, not 0x%08x" % (fn.__name__, args, got, want))
