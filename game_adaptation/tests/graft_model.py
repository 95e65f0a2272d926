#!/usr/bin/env python3
"""Seeded random guest RAM states, pad sequences and mods, run through the
graft layer and the mods' memory patches (graft_probe), compared with this
script's own model of the rules: which words the installation checks, what
the screen-settings page calls, writes and hands to the host for every pad
input, what the title menu's EXIT entry does, and how memory patches land.

  graft_model.py PROBE SEEDS     SEEDS is FIRST:COUNT
  graft_model.py halvard HALVARD FIXTURES SEEDS   mods folders applied by halvard
  TVK_GRAFT_MODEL_SEEDS=FIRST:COUNT, when set, is taken instead.

A mismatch prints its seed and the first differing line
(GRAFT_MODEL_SCRIPT=1 prints the seed's script too)."""

import os
import random
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from disc_fuzz import fnv64  # noqa: E402  (the same RAM and file sums)

RAM = 32 << 20
M32 = 0xFFFFFFFF


def f32(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def as_f32(bits):
    return struct.unpack("<f", struct.pack("<I", bits & M32))[0]


# ---- The three builds (addresses as the layer's own description gives them) ----

NAMES = ("options_setup options_menu options_leave options_sub0 options_sub1 sprite_set sprite_off "
         "sprite_move menu_note menu_signal menu_cue_prep menu_cue options_state menu_level pad_new_a "
         "pad_new_b pad_dir_a pad_dir_b pad_dir_c pad_dir_d confirm_mask cancel_mask camera_a camera_b "
         "fighter_1 fighter_2 fight_frame").split()
VALUES = [
    [0x201e90, 0x201fd0, 0x202420, 0x2024b0, 0x202fd0, 0x2077f0, 0x1f8ba0, 0x1f8ed0, 0x269ca0, 0x208300,
     0x1526b0, 0x1524e0, 0x5e3820, 0x5e7f64, 0x4ea56e, 0x4ea626, 0x4ea572, 0x4ea5d2, 0x4ea62a, 0x4ea68a,
     0x2000, 0x4000, 0x4d9ac0, 0x5730a0, 0x578210, 0x57e810, 0x19c3e0],
    [0x201e70, 0x201fb0, 0x202400, 0x202490, 0x202fb0, 0x2077d0, 0x1f8b80, 0x1f8eb0, 0x268200, 0x2082e0,
     0x1525c0, 0x1523f0, 0x5e1c20, 0x5e6364, 0x4e896e, 0x4e8a26, 0x4e8972, 0x4e89d2, 0x4e8a2a, 0x4e8a8a,
     0x4000, 0x1000, 0x4d7ec0, 0x5714a0, 0x576610, 0x57cc10, 0x19c300],
    [0x202dc0, 0x202f00, 0x203350, 0x2033e0, 0x203f00, 0x209810, 0x1f9910, 0x1f9c40, 0x26bcd0, 0x20a320,
     0x152860, 0x152690, 0x5e58a0, 0x5ea004, 0x4ec5ee, 0x4ec6a6, 0x4ec5f2, 0x4ec652, 0x4ec6aa, 0x4ec70a,
     0x4000, 0x1000, 0x4dbb40, 0x575120, 0x57a290, 0x580890, 0x19c630],
]
RANGES = [
    [(0x201e90, 0x202420), (0x20b7e0, 0x20bbe0), (0x2077f0, 0x207850), (0x1f8ba0, 0x1f8be0), (0x1f8dd0, 0x1f8e10),
     (0x1f8ed0, 0x1f8ef8), (0x269ca0, 0x269d0c), (0x208300, 0x208340), (0x1526b0, 0x1526f0), (0x1524e0, 0x152520),
     (0x21fd50, 0x21fdc8), (0x21fe90, 0x220480), (0x220480, 0x220900), (0x220ab0, 0x220c40), (0x221470, 0x221650),
     (0x1535d0, 0x153720), (0x19c3e0, 0x19c820)],
    [(0x201e70, 0x202400), (0x20b7c0, 0x20bbc0), (0x2077d0, 0x207830), (0x1f8b80, 0x1f8bc0), (0x1f8db0, 0x1f8df0),
     (0x1f8eb0, 0x1f8ed8), (0x268200, 0x26826c), (0x2082e0, 0x208320), (0x1525c0, 0x152600), (0x1523f0, 0x152430),
     (0x19c300, 0x19c740)],
    [(0x202dc0, 0x203350), (0x20d800, 0x20dc00), (0x209810, 0x209870), (0x1f9910, 0x1f9950), (0x1f9b40, 0x1f9b80),
     (0x1f9c40, 0x1f9c68), (0x26bcd0, 0x26bd3c), (0x20a320, 0x20a360), (0x152860, 0x1528a0), (0x152690, 0x1526d0),
     (0x19c630, 0x19ca70)],
]
TITLE_SETUP, TITLE_MENU, TITLE_MOVED = 0x21fe90, 0x220480, 0x221470

# Arguments each guest function takes (the rest of the registers are noise),
# and whether f12 / f13 carry an argument.
ARGC = {}
FREGS = {}
for vals in VALUES:
    for name, n in (("sprite_set", 7), ("sprite_off", 1), ("sprite_move", 1), ("menu_note", 2),
                    ("menu_signal", 1), ("menu_cue_prep", 2), ("menu_cue", 4)):
        ARGC[vals[NAMES.index(name)]] = n
    FREGS[vals[NAMES.index("sprite_move")]] = 2
    FREGS[vals[NAMES.index("menu_cue_prep")]] = 1
ARGC.update({0x1535d0: 6, 0x155200: 3})

DONOR_TEX = [15, 12, 13, 21, 14, 23, 28, 7, 1, 2, 0, 24, 29, 25, 30, 27, 39, 32, 40, 33, 52, 3, 5, 26, 31]
VALUE_N = [3, 2, 2, 24, 2, 2, 3, 2, 2, 5]
VALUE_K = [0, 1, 6, 2, 3, 6, 5, 6, 6, 4]
LABEL_DONOR = [1, 2, 3, 4, 5, 10, 7, 8, 9, 6]
ROW_FIELD = [0, 1, 2, 3, 4, 9, 6, 7, 8, 5]  # settings field of each page-1 row
PAGE0_NOTE = [18, 19, -1, 9]
PAGE0_TEX = [17, 18, 15, 11]
ANIM = [[(76, 3, 77), None], [(81, 3, 79), (82, 3, 80)], [(83, 3, 77), (84, -1, 0)],
        [(85, -1, 0), (86, -1, 0)], [(78, -1, 0), None], [(83, 4, 78), (84, -1, 0)]]
SIZES = [(640, 480), (800, 600), (960, 720), (1176, 664), (1024, 768), (1280, 720), (1280, 768), (1152, 864),
         (1280, 800), (1360, 768), (1366, 768), (1280, 960), (1440, 900), (1280, 1024), (1600, 900),
         (1440, 1080), (1600, 1024), (1680, 1050), (1600, 1200), (1920, 1080), (1920, 1200), (1920, 1440),
         (2560, 1440), (3840, 2160)]

ARCHIVE = 0x800000
TEX_W, TEX_H = 240, 40
MENU = 0xA00000
TITLE_MENU_OBJ = 0xA10000
# The title texture archives of the EXIT entry.
TITLE_A, TITLE_B = 0xB00000, 0xB10000


def tex_pixels(i):
    return ARCHIVE + 0x2000 + i * 0x1400


def tex_clut(i):
    return ARCHIVE + 0x100000 + 64 * i


class Model:
    """Guest RAM as the model knows it (bytes; unknown bytes are 0) and the
    lines the probe must print."""

    def __init__(self):
        self.mem = {}
        self.before = {}
        self.out = []
        self.script = []

    # ---- RAM ----
    def byte(self, a):
        return self.mem.get(a, 0)

    def word(self, a):
        a &= 0x1FFFFFC
        if a > RAM - 4:
            return 0
        return self.byte(a) | self.byte(a + 1) << 8 | self.byte(a + 2) << 16 | self.byte(a + 3) << 24

    def half(self, a):
        a &= 0x1FFFFFE
        return self.byte(a) | self.byte(a + 1) << 8

    def store(self, a, v, n=4):
        for i in range(n):
            self.put_byte(a + i, (v >> (8 * i)) & 0xFF)

    def put_byte(self, a, b):
        if a not in self.before:
            self.before[a] = self.mem.get(a, 0)
        self.mem[a] = b

    def w(self, a, v, n=4):
        """A script write before the layer looks."""
        self.store(a, v, n)
        self.script.append("w%d %x %x" % (8 * n, a, v & ((1 << (8 * n)) - 1)))

    def begin(self):
        self.before = {}  # the bytes this step wrote, as they were before

    def end(self):
        """The changed words of this step, in address order."""
        words = set()
        for a, old in self.before.items():
            if self.mem.get(a, 0) != old and not self.is_opaque(a):
                words.add(a & ~3)
        for a in sorted(words):
            self.out.append("d %x %x" % (a, self.word(a)))

    def is_opaque(self, a):
        return any(s <= a < s + n for s, n in self.opaque)


def call_line(fn, args, fregs=()):
    args = [a & M32 for a in args]
    fr = list(fregs) + [0] * (2 - len(fregs))
    return "call %x %s f %x %x" % (fn, " ".join("%x" % a for a in args + [0] * (8 - len(args))), fr[0], fr[1])


def normalise(line):
    """Only the arguments a guest function takes are compared."""
    p = line.split()
    if not p or p[0] != "call":
        return line
    fn = int(p[1], 16)
    n = ARGC.get(fn, 0)
    fi = len(p) - 3  # the args may hold "f" too
    f = p[fi + 1:fi + 3]
    nf = FREGS.get(fn, 0)
    return " ".join(["call", p[1]] + p[2:2 + n] + ["f"] + f[:nf])


class Grafts:
    def __init__(self, m, region, env_aid):
        self.m = m
        self.region = region
        self.v = dict(zip(NAMES, VALUES[region]))
        self.installed = False
        self.set = [0] * 12
        self.have_host = False
        self.quit = False
        self.aspect = 0
        self.camera_set = 0
        self.vblanks = 0
        self.fight_calls = 0
        self.fight_vblank = -1
        self.aid = env_aid
        self.aid_read = False
        self.host_now = [0] * 12
        # screen page
        self.page = 0
        self.gcur = 0
        self.fade = 0
        self.pics_ok = False
        self.value_buf = [0] * 7
        self.borrowed = False
        self.saved_clut = {}
        # title
        self.title_exit = 0
        self.exit_drawn = [False, False]
        self.title_ama = 0
        self.x_image_ok = False
        self.area = "zero"  # the free area of the animation archive
        self.item4 = None
        self.rets = []

    # ---- guest calls ----
    def gcall(self, name_or_fn, args, fregs=()):
        fn = self.v[name_or_fn] if isinstance(name_or_fn, str) else name_or_fn
        self.m.out.append(call_line(fn, args, fregs))

    def handle(self):
        return self.m.word(self.v["options_state"] + 48)

    def note(self, n):
        self.gcall("menu_note", [self.handle(), n])

    def cue(self, n):
        self.gcall("menu_cue_prep", [0, 0], [self.m.word(self.v["menu_level"])])
        self.gcall("menu_cue", [0, 0, n, 0])

    def move(self, slot, x, y):
        self.gcall("sprite_move", [slot], [f32(x), f32(y)])

    # ---- installation ----
    def install(self, host, quit, ok):
        m = self.m
        if ok:
            self.installed = True
            self.quit = quit and self.region == 0
            self.have_host = host
            if host:
                self.set = list(self.host_now)
                self.aspect = self.set[0]
            else:
                self.set = [0] * 12
                self.set[3] = 1
        m.out.append("install %d own_table %d region %x" % (1 if ok else 0, 1 if ok else 0,
                                                           self.region if self.installed else M32))

    # ---- screen page ----
    def value_of(self, row):
        s = self.set
        f = ROW_FIELD[row]
        v = s[f]
        if row == 0:
            return v if 0 <= v <= 2 else 0
        if row == 3:
            return v if 0 <= v <= 23 else 2
        if row == 4:
            return v if 0 <= v <= 1 else 0
        if row == 6:
            return v if 0 <= v <= 2 else 0
        if row == 9:
            return 0 if (v > 4 or v == 3 or v < 0) else v
        return 1 if v else 0

    def label_kind(self, row):
        return row + 113 if row <= 2 else 115

    def value_texture(self, row):
        k = VALUE_K[row]
        if k == 6:
            return DONOR_TEX[23 + self.value_of(row)]
        return DONOR_TEX[11 + 2 * k + self.value_buf[k]]

    def row_anim(self, row, state):
        if self.page == 0:
            y, tex, moved, x = 32 * row + 152, PAGE0_TEX[row], row == 3, 207.0
        else:
            y = 22 * row + 106
            tex = 11 if row == 10 else DONOR_TEX[LABEL_DONOR[row]]
            moved, x = True, (207.0 if row == 10 else 120.0)
        for e in range(2):
            slot = 2 * row + 5 + e
            an = ANIM[state][e]
            if an is None:
                self.gcall("sprite_off", [slot])
            else:
                self.gcall("sprite_set", [slot, 77, self.label_kind(row), an[0], tex, an[1], an[2]])
            if moved:
                self.move(slot, x, float(y))
        if self.page == 1 and row != 10:
            an = ANIM[state][0]
            if state == 3:
                an = (78, -1, 0)
            self.gcall("sprite_set", [row + 27, 77, self.label_kind(row), an[0], self.value_texture(row), an[1],
                                      an[2]])
            self.move(row + 27, 330.0, float(y))

    def borrow(self):
        """The fixture archive always checks out on the Japanese build; the
        others have no Latin labels here."""
        m = self.m
        a = m.word(self.v["options_state"] + 20)
        if a != ARCHIVE or m.word(a) != 0x544D4123 or m.word(a + 16) != 70 or self.region != 0:
            return False
        if not self.donor_ok:
            return False
        if self.borrowed:
            return True
        green = [m.byte(tex_clut(24) + b) for b in range(64)]
        c12 = [m.byte(tex_clut(12) + b) for b in range(64)]
        for i, t in enumerate(DONOR_TEX):
            self.saved_clut[t] = [m.byte(tex_clut(t) + b) for b in range(64)]
            if 6 <= i <= 10:
                new = c12
            elif i >= 11:
                new = green
            else:
                continue
            for b in range(64):
                m.put_byte(tex_clut(t) + b, new[b])
        self.borrowed = True
        return True

    def give_back(self):
        if not self.borrowed:
            return
        for t, clut in self.saved_clut.items():
            for b in range(64):
                self.m.put_byte(tex_clut(t) + b, clut[b])
        self.borrowed = False

    def setup(self, menu):
        m = self.m
        if not self.installed:
            self.gcall(self.v["options_setup"], [])
            return
        row_at = self.v["options_state"] + 64
        r = m.word(row_at)
        if r > 1:
            m.store(row_at, 2)
        self.gcall("options_setup", [])
        if r > 1:
            m.store(row_at, r)
        if m.word(menu + 28) != self.v["options_menu"]:
            return
        self.page = 0
        self.fade = 0
        self.pics_ok = self.borrow()
        if not self.pics_ok:
            self.give_back()
            self.stderr.append("tvk graft: label archive not as analysed, menu left as the game's")
            return
        self.row_anim(2, 1 if r == 2 else 0)
        self.row_anim(3, 1 if r == 3 else 0)
        if r >= 2:
            self.note(9 if r == 3 else -1)

    def step_value(self, row, step):
        n = VALUE_N[row]
        v = (self.value_of(row) + step + n) % n
        if row == 9:
            i = 0
            while i < 4 and (v == 3 or v > 4):
                v = (v + step + n) % n
                i += 1
        elif row == 3:
            dw, dh = self.set[10], self.set[11]

            def big(s):
                return (dw > 0 and SIZES[s][0] > dw) or (dh > 0 and SIZES[s][1] > dh)
            i = 0
            while i < 23 and big(v):
                v = (v + step + n) % n
                i += 1
        return v

    def frame(self, menu):
        m = self.m
        if not self.installed or not self.pics_ok:
            self.gcall(self.v["options_menu"], [])
            return
        if self.fade > 0:
            self.fade -= 1
            if self.fade == 0:
                self.page ^= 1
                if self.page == 1:
                    for r in range(11):
                        self.row_anim(r, 1 if r == self.gcur else 0)
                else:
                    for r in range(4):
                        self.row_anim(r, 1 if r == 2 else 0)
                    self.note(-1)
            return
        v = self.v
        n = m.half(v["pad_new_a"]) | m.half(v["pad_new_b"])
        d = (m.half(v["pad_dir_a"]) | m.half(v["pad_dir_b"]) | m.half(v["pad_dir_c"]) | m.half(v["pad_dir_d"])) & 0xFF
        cancel, confirm = n & v["cancel_mask"], n & v["confirm_mask"]
        if self.page == 0:
            row_at = v["options_state"] + 64
            k = m.word(row_at)
            if k > 3:
                k = 0
            if cancel or (confirm and k == 3):
                self.gcall("menu_signal", [4])
                for r in range(4):
                    self.row_anim(r, 5 if r == k else 4)
                self.cue(5)
                self.note(-1)
                self.give_back()
                m.store(menu + 28, v["options_leave"])
            elif confirm and k == 2:
                if self.have_host:
                    self.set = list(self.host_now)
                for r in range(10):
                    self.draw_value(r, self.value_of(r))
                self.gcur = 0
                for r in range(4):
                    self.row_anim(r, 3 if r == 2 else 4)
                self.cue(3)
                self.note(-1)
                self.fade = 20
            elif confirm:
                self.gcall("menu_signal", [4])
                for r in range(4):
                    self.row_anim(r, 3 if r == k else 4)
                self.cue(3)
                self.note(-2)
                m.store(v["options_state"] + 48, 0)
                m.store(menu + 28, v["options_sub0" if k == 0 else "options_sub1"])
            elif d & 0x50:
                nxt = (k + 1) % 4 if d & 0x40 else (k + 3) % 4
                self.row_anim(k, 2)
                m.store(row_at, nxt)
                self.row_anim(nxt, 1)
                self.cue(2)
                self.note(PAGE0_NOTE[nxt])
        else:
            if cancel or (confirm and self.gcur == 10):
                for r in range(11):
                    self.row_anim(r, 3 if r == self.gcur else 4)
                self.cue(5)
                self.fade = 20
            elif d & 0x50:
                self.row_anim(self.gcur, 2)
                self.gcur = (self.gcur + 1) % 11 if d & 0x40 else (self.gcur + 10) % 11
                self.row_anim(self.gcur, 1)
                self.cue(2)
            elif (d & 0xA0) and self.gcur != 10:
                row = self.gcur
                val = self.step_value(row, 1 if d & 0x20 else -1)
                self.set[ROW_FIELD[row]] = val
                self.draw_value(row, val)
                self.gcall("sprite_set", [row + 27, 77, self.label_kind(row), 81, self.value_texture(row), 3, 79])
                self.move(row + 27, 330.0, float(22 * row + 106))
                self.cue(2)
                if self.have_host:
                    self.m.out.append("set " + " ".join(str(x) for x in self.set))
                else:
                    self.aspect = self.set[0]

    def draw_value(self, row, value):
        k = VALUE_K[row]
        if k == 6:
            self.value_buf[6] = value
            return
        self.value_buf[k] = 1 - self.value_buf[k]

    # ---- per vblank ----
    def vblank(self):
        m = self.m
        if not self.installed:
            return
        self.vblanks += 1
        if not self.aid_read:
            self.aid_read = True
            if self.aid:
                self.stderr.append("tvk graft: TVK_TEST_FIGHT_AID: tests only, fights are not played fairly")
        if self.aid:
            f1, f2 = self.v["fighter_1"], self.v["fighter_2"]

            def usable(at):
                val, mx, third = as_f32(m.word(at)), as_f32(m.word(at + 4)), as_f32(m.word(at + 12))
                return 100 <= mx <= 100000 and 0 <= val <= mx and 100 <= third <= 10000
            if usable(f1) and usable(f2):
                v1, mx1 = as_f32(m.word(f1)), as_f32(m.word(f1 + 4))
                if 0 < v1 < mx1:
                    m.store(f1, m.word(f1 + 4))
                if as_f32(m.word(f2)) > 0:
                    m.store(f2, 0)
        self.title_vblank()
        if self.have_host:
            self.aspect = self.host_now[0]
        target = 0x3F555555 if self.aspect == 2 else 0x3F400000
        changed = False
        for at in (self.v["camera_a"], self.v["camera_b"]):
            if m.word(at + 8) != 0x45000000 or m.word(at + 12) != 0x45000000:
                continue
            f = m.word(at)
            if self.aspect != 0 and f == 0x3F800000:
                m.store(at, target)
                changed = True
            elif self.camera_set and f in (0x3F400000, 0x3F555555):
                if self.aspect == 0:
                    m.store(at, 0x3F800000)
                elif f != target:
                    m.store(at, target)
        self.camera_set = 0 if self.aspect == 0 else (1 if (self.camera_set or changed) else 0)

    def fight(self, menu):
        if self.installed:
            if self.fight_vblank != self.vblanks:
                self.fight_calls += 1
            self.fight_vblank = self.vblanks
        self.gcall(self.v["fight_frame"], [])

    def in_fight(self):
        f = 1 if (self.installed and self.fight_vblank >= 0 and self.vblanks - self.fight_vblank <= 2) else 0
        self.m.out.append("infight %d %d" % (f, self.fight_calls))

    # ---- title menu (two-entry menu) ----
    def title_tex_ok(self, entry):
        m = self.m
        word, count, wdt = ((0x5ea464, 11, 144), (0x5ea46c, 5, 272))[entry]
        a = m.word(word)
        if a > 0x1FFFEFF or m.word(a) != 0x544D4123 or m.word(a + 16) != count:
            return False
        hdr = (a + m.word(a + 32 + 8)) & M32
        if hdr > 0x1FFFFBF or m.word(hdr + 8) != 20 or m.word(hdr + 40) != 64:
            return False
        w_, h_ = m.half(hdr + 16), m.half(hdr + 18)
        nbytes = w_ * h_ // 2
        if w_ != wdt or h_ != 24 or m.word(hdr + 24) != nbytes:
            return False
        px = (a + 32 + m.word(hdr + 20)) & M32
        return px < 0x2000000 - nbytes

    def tsetup(self, menu):
        m = self.m
        if not (self.installed and self.region == 0):
            self.gcall(TITLE_SETUP, [])
            return
        if m.word(menu + 56) != 0:
            self.gcall(TITLE_SETUP, [])
            return
        self.title_exit = 0
        count = m.word(menu + 64)
        both = self.title_tex_ok(0) and self.title_tex_ok(1)
        if count == 2 and self.quit and both:
            self.exit_drawn = [True, True]
            self.title_exit = 1
            m.store(menu + 64, 3)
        elif count == 3:
            if both:
                self.exit_drawn = [False, False]
            if self.quit and self.item4_data():
                self.gcall(TITLE_SETUP, [])
                if m.word(menu + 64) == 3 and m.word(0x5ea48c) != 0:
                    self.create_objects(menu)
                return
        self.gcall(TITLE_SETUP, [])

    def item4_data(self):
        m = self.m
        w = m.word
        a = w(0x5ea454)
        if not (0x100000 <= a <= 0x1F80800) or a & 15:
            return False
        self.title_ama = a
        if w(a) != 0x414D4121 or w(a + 8) != 24 or w(0x5ea464) != a + 0x2840:
            return False
        if w(a + 0x2840) != 0x544D4123 or w(a + 0x2850) != 11 or w(a + 0x288c) not in (0, 0x7cde0):
            return False
        b = (a + w(a + 0x2888)) & M32
        if (w(b + 0x2864) + w(b + 0x2868)) & M32 != 0x7c800:
            return False
        if not (self.area == "zero" or (self.x_image_ok and self.area == "image")):
            return False
        c = (a + w(a + 0x2868)) & M32
        if w(c + 0x2840) != 2 or w(c + 0x2850) != 0x180090 or w(a + 0xc0) != 1 or w(a + 0xc8) != 1:
            return False
        d = w(a + 0xcc)
        e2 = w(a + 0xc4)
        if w(d + 4) != 2 or w(e2 + 20) != 0x43848000:
            return False
        f = (a + w(c + 0x2854)) & M32
        if w(f + 0x284c) != 0x5000006d or m.half(f + 0x2850) != 0x806c:
            return False

        def copy(to, frm, n):
            for i in range(n):
                m.store(to + 4 * i, w(frm + 4 * i))
        copy(a + 0x7f060, f + 0x2840, 8)
        m.store(a + 0x7f06c, 0x5000005b)
        m.store(a + 0x7f070, (w(f + 0x2850) & 0xFFFF8000) | 0x5a)
        copy(a + 0x7f620, c + 0x2840, 12)
        m.store(a + 0x7f620, 11)
        m.store(a + 0x7f630, 0x140090)
        m.store(a + 0x7f634, 0x7c820)
        m.store(a + 0x7f638, 1440)
        copy(a + 0x7f690, e2, 8)
        m.store(a + 0x7f6a4, f32(303.0))
        copy(a + 0x7f6b0, d, 12)
        m.store(a + 0x7f6b4, 11)
        m.store(a + 0x7f6dc, f32(19.0))
        copy(a + 0x7f650, a + 0x90, 16)
        m.store(a + 0x7f654, f32(-10.0))
        m.store(a + 0x7f664, f32(9.0))
        m.store(a + 0x7f684, a + 0x7f690)
        m.store(a + 0x7f68c, a + 0x7f6b0)
        if self.area == "zero":
            self.area = "partial"
        if w(a + 12) != (a + 16) & M32:
            return False
        p_ = w(a + 0x404)
        if not (1 <= p_ <= 0x1FFFFDF) or w(p_ + 20) != 0x43820000:
            return False
        self.x_image_ok = True
        copy(a + 0x7f760, p_, 8)
        m.store(a + 0x7f774, f32(298.0))
        m.store(a + 0x7f744, a + 0x7f760)
        self.area = "image"
        m.store(a + 0x288c, 0x7cde0)
        return True

    def create_objects(self, menu):
        m = self.m
        w = m.word
        a = self.title_ama

        def make(args):
            self.gcall(0x1535d0, args)
            return self.rets.pop(0) if self.rets else 0

        def fl(x):
            return f32(float(x - (1 << 32) if x & 0x80000000 else x))
        e = make([0x222040, 0, 0x8609, 2, 0x20000, 0x35d700])
        if not (1 <= e <= 0x1FFFEFF):
            return
        for off, val in ((48, w(0x5ea464)), (52, 0x20000), (96, 0), (100, 0), (104, 0), (108, f32(1.0)),
                         (56, a + 0x7f650), (60, a + 0x7f690), (64, 0), (68, fl(w(a + 0x7f670))),
                         (72, a + 0x7f6b0), (76, 0), (80, fl(w(a + 0x7f674)))):
            m.store((e + off) & 0x1FFFFFC, val)
        g = make([0x221e20, 0, 0x8509, 2, 0x20000, 0x35d710])
        if not (1 <= g <= 0x1FFFEFF):
            m.store((e + 28) & 0x1FFFFFC, M32)
            return
        for off, val in ((48, 0), (52, 0), (56, 0), (60, 0), (64, 0), (68, a + 0x7f650), (72, fl(w(a + 0x7f670))),
                         (76, 0), (80, f32(1.0)), (84, fl(w(a + 0x7f674))), (88, 0), (92, f32(1.0)), (96, e)):
            m.store((g + off) & 0x1FFFFFC, val)
        watched = w(0x5ea48c)
        self.item4 = [e, g, watched, w(watched + 28) if watched else 0, a + 0x7f650, True]
        m.store(menu + 64, 4)
        self.title_exit = 2

    def item4_ours(self):
        i = self.item4
        w = self.m.word
        return bool(i and i[5] and w(i[1] + 28) == 0x221e20 and w(i[1] + 96) == i[0] and w(i[1] + 68) == i[4]
                    and w(i[0] + 28) == 0x222040 and w(i[0] + 56) == i[4])

    def title_vblank(self):
        i = self.item4
        if not i or not i[5]:
            return
        if not self.item4_ours():
            i[5] = False
            return
        w = self.m.word
        if w(0x5ea48c) != i[2] or i[2] == 0 or w(i[2] + 28) != i[3]:
            self.m.store((i[0] + 28) & 0x1FFFFFC, M32)
            self.m.store((i[1] + 28) & 0x1FFFFFC, M32)
            i[5] = False

    def tmoved(self, menu):
        m = self.m
        w = m.word
        self.gcall(TITLE_MOVED, [])
        if not (self.installed and self.region == 0):
            return
        if self.title_exit != 2 or w(menu + 28) != 0x220480 or not self.item4_ours():
            return
        if w(menu + 60) != 3:
            return
        l_, mm, o = w(0x5ea490), w(0x5ea4b8), w(w(0x5ea454) + 12)
        if l_ and o:
            self.gcall(0x155200, [w(l_ + 96) + 96, self.title_ama + 0x7f6a0, w(o + 52) + 16])
        if mm and self.title_tex_ok(1):
            m.store(mm + 56, 2)
        r = w(0x5ea4a8)
        if r and w(r + 60) == 3:
            m.store(r + 60, 8143)

    def tmenu(self, menu):
        m = self.m
        if self.installed and self.region == 0:
            sel, count = m.word(menu + 60), m.word(menu + 64)
            on_exit = (self.title_exit == 1 and count == 3 and sel == 2) or \
                (self.title_exit == 2 and count == 4 and sel == 3)
            if on_exit and self.quit:
                pressed = m.half(self.v["pad_new_a"]) | m.half(self.v["pad_new_b"])
                if pressed & 0x2000 and not pressed & 0x4000:
                    self.stderr.append("tvk graft: EXIT chosen on the title menu (DEC-097)")
                    m.out.append("quit")
                    return
        self.gcall(TITLE_MENU, [])


def title_archive(m, word, at, count, width, good):
    """A title texture archive with texture 2 of width x 24; good=False spoils
    one word of it."""
    hdr = 0x200
    px = at + 0x1000
    words = {word: at, at: 0x544D4123, at + 16: count, at + 32 + 8: hdr, at + hdr + 8: 20, at + hdr + 40: 64,
             at + hdr + 24: width * 24 // 2, at + hdr + 20: px - at - 32}
    if not good:
        k = random.choice(sorted(words))
        words[k] ^= 1 << random.randrange(32)
    for a, v in words.items():
        m.w(a, v)
    m.w(at + hdr + 16, width, 2)
    m.w(at + hdr + 18, 24, 2)
    # where the pixels are, also when the spoilt word moved them
    return (at + 32 + words[at + hdr + 20]) & 0x1FFFFFF


AMA = 0x1000000
OBJ_E, OBJ_G, WATCHED, PLACE, MARK, STATE = 0xC00000, 0xC01000, 0xC20000, 0xC21000, 0xC22000, 0xC23000


def animation_archive(m, rnd, gr):
    """The title animation archive with what the fourth entry is built from;
    now and then one word of it is off, or its free area is not free."""
    a = AMA
    f = a + 0xfe0  # the first title texture's pixel offset, from the archive
    d, e2, p = a + 0x4000, a + 0x4100, a + 0x4200
    for at in list(range(a + 0x90, a + 0xd0, 4)) + list(range(f + 0x2840, f + 0x2860, 4)) + \
            list(range(d, d + 48, 4)) + list(range(e2, e2 + 32, 4)) + list(range(p, p + 32, 4)) + \
            list(range(a + 0x2a40, a + 0x2a70, 4)):
        if at not in (a + 0x2a48, a + 0x2a50, a + 0x2a54, a + 0x2a58, a + 0x2a68):
            m.w(at, rnd.choice([rnd.getrandbits(32), rnd.randrange(-300, 300) & M32]))
    checked = {0x5ea454: a, a: 0x414D4121, a + 8: 24, a + 0x2888: 0x100, a + 0x2964: 0x7c000, a + 0x2968: 0x800,
               a + 0x2a40: 2, a + 0xc0: 1, a + 0xc8: 1, a + 0xcc: d, a + 0xc4: e2, d + 4: 2, e2 + 20: 0x43848000,
               f + 0x284c: 0x5000006d, a + 12: a + 16, a + 0x404: p, p + 20: 0x43820000,
               a + 0x288c: rnd.choice([0, 0, 0x7cde0])}
    if rnd.random() < 0.25:
        k = rnd.choice(sorted(checked))
        checked[k] ^= 1 << rnd.randrange(32)
    for k, val in checked.items():
        m.w(k, val)
    m.w(f + 0x2850, 0x806c | (rnd.getrandbits(16) << 16) if rnd.random() < 0.95 else 0x806d)
    if rnd.random() < 0.05:
        m.w(a + 0x7f060 + 4 * rnd.randrange(488), 1)
        gr.area = "dirty"
    m.w(0x5ea48c, WATCHED)
    m.w(WATCHED + 28, 0x220480)
    m.w(0x5ea490, rnd.choice([PLACE, PLACE, 0]))
    m.w(PLACE + 96, rnd.getrandbits(24))
    m.w(0x5ea4b8, rnd.choice([MARK, MARK, 0]))
    m.w(0x5ea4a8, rnd.choice([STATE, STATE, 0]))
    m.w(a + 16 + 52, rnd.getrandbits(24))


def random_settings(rnd):
    s = [rnd.choice([0, 1, 2, 2, 1, 7, -1]), rnd.randrange(2), rnd.randrange(2),
         rnd.choice([rnd.randrange(24), 30, -3]), rnd.choice([0, 1, 1, 2]), rnd.choice([0, 1, 2, 3, 4, 4, 9]),
         rnd.choice([0, 1, 2, 5]), rnd.randrange(2), rnd.randrange(2), rnd.choice([0, 1, 2]),
         rnd.choice([0, 1920, 1280, 3840, 800]), rnd.choice([0, 1080, 720, 2160, 600])]
    return s


# ---- memory patches ----

TYPES = {"u8": 1, "u16": 2, "u32": 4, "f32": 4}


def random_patch(rnd):
    t = rnd.choice(["u8", "u16", "u32", "f32", None])
    size = TYPES.get(t, 4)
    base = rnd.choice([0x100000, 0x100000, RAM - 8, RAM - size, RAM, RAM + 4, 0x1FFFFFFC & ~(size - 1)])
    address = (base + rnd.randrange(0, 8) * size) & ~(size - 1)
    if rnd.random() < 0.3:
        address |= 0x80000000
    p = {"address": "0x%x" % address}
    if t:
        p["type"] = t
    if t == "f32":
        p["value"] = rnd.choice([1.0, -2.5, 0.1, 3e38])
    else:
        p["value"] = rnd.randrange(1 << (8 * size))
    if rnd.random() < 0.3:
        p["when"] = "once"
    if rnd.random() < 0.5:
        it = rnd.choice(["u8", "u16", "u32"])
        isz = TYPES[it]
        ia = (rnd.choice([0x100000, 0x100010, RAM - 4]) + rnd.randrange(0, 4) * isz) & ~(isz - 1)
        p["if"] = {"type": it, "address": ia, "equals": rnd.choice([0, 1, 0x55, 0xFF])}
    return p


def patch_fields(p):
    size = TYPES.get(p.get("type", "u32"), 4)
    address = int(p["address"], 16) & 0x1FFFFFFF
    if p.get("type") == "f32":
        value = f32(p["value"])
    else:
        value = p["value"]
    cond = None
    if "if" in p:
        c = p["if"]
        cond = (c["address"] & 0x1FFFFFFF, TYPES[c["type"]], c["equals"])
    return {"size": size, "address": address, "value": value, "once": p.get("when") == "once", "cond": cond,
            "done": False}


def mods_run(m, rnd):
    import json
    mods = []
    for i in range(rnd.randrange(1, 4)):
        kind = rnd.random()
        patches = [random_patch(rnd) for _ in range(rnd.randrange(0, 6))]
        refuse = None
        if kind < 0.08:
            patches = [random_patch(rnd) for _ in range(257)]
            refuse = "mod.json: more than 256 patches"
        elif kind < 0.16 and patches:
            j = rnd.randrange(len(patches))
            p = patches[j]
            size = TYPES.get(p.get("type", "u32"), 4)
            if size < 4:
                p["value"] = 1 << (8 * size)
                refuse = "mod.json: patch %d: value missing or out of range" % (j + 1)
            else:
                p["address"] = "0x%x" % (int(p["address"], 16) + 2)
                refuse = "mod.json: patch %d: address not aligned to the type" % (j + 1)
        elif kind < 0.22:
            patches = [random_patch(rnd) for _ in range(256)]
        doc = {"format": 1, "id": "m%d" % i, "name": "M", "patches": patches}
        m.script.append("mod " + json.dumps(doc))
        if refuse:
            m.out.append("refused " + refuse)
            continue
        m.out.append("mod %d patches %d" % (len(mods), len(patches)))
        mods.append({"on": True, "patches": [patch_fields(p) for p in patches]})
    for i, mod in enumerate(mods):
        if rnd.random() < 0.15:
            mod["on"] = False
            m.script.append("off %x" % i)
    for _ in range(rnd.randrange(1, 5)):
        # the game's own writes between vblanks, to the condition words
        for _ in range(rnd.randrange(0, 4)):
            a = rnd.choice([0x100000, 0x100010, RAM - 4]) + rnd.randrange(0, 8)
            m.w(min(a, RAM - 1), rnd.choice([0, 1, 0x55, 0xFF]), 1)
        if mods and rnd.random() < 0.2:
            i = rnd.randrange(len(mods))
            m.script.append("rearm %x" % i)
            for p in mods[i]["patches"]:
                p["done"] = False
        m.script.append("patch")
        m.begin()
        m.out.append("patched %d" % apply_patches(mods, m.byte, m.put_byte))
        m.end()


def scenario(seed):
    rnd = random.Random(seed)
    random.seed(seed)
    m = Model()
    m.opaque = []
    region = rnd.choice([0, 0, 0, 1, 2])
    aid = rnd.choice([None, "1", "10", "0", ""])
    env_aid = aid is not None and aid.startswith("1")
    gr = Grafts(m, region, env_aid)
    gr.stderr = []
    m.script.append("build %x" % region)
    v = gr.v
    # Code bytes in the hashed ranges.
    for s, e in RANGES[region]:
        for a in range(s, min(e, s + 64), 4):
            m.w(a, rnd.getrandbits(32))
    m.script.append("archive %x %x" % (ARCHIVE, 70))
    for i in range(70):
        for b in range(64):
            m.mem[tex_clut(i) + b] = (i + b) & 0xFF
        # headers as the probe lays them out
        h = 0x400 + 48 * i
        m.store(ARCHIVE + 32 + 4 * i, h)
        m.store(ARCHIVE + h + 8, 20)
        m.store(ARCHIVE + h + 16, TEX_W, 2)
        m.store(ARCHIVE + h + 18, TEX_H, 2)
        m.store(ARCHIVE + h + 20, tex_pixels(i) - ARCHIVE - 32)
        m.store(ARCHIVE + h + 24, TEX_W * TEX_H // 2)
        m.store(ARCHIVE + h + 36, 0x100000 + 64 * i - 32)
        m.store(ARCHIVE + h + 40, 64)
    m.store(ARCHIVE, 0x544D4123)
    m.store(ARCHIVE + 16, 70)
    # Now and then a donor of another size: some still lend themselves,
    # some are too narrow or no texture at all.
    gr.donor_ok = True
    if rnd.random() < 0.15:
        i = rnd.randrange(25)
        wd, ht = rnd.choice([(160, 40), (215, 40), (216, 40), (200, 24), (240, 20), (240, 12), (64, 16)])
        h = 0x400 + 48 * DONOR_TEX[i]
        m.w(ARCHIVE + h + 16, wd, 2)
        m.w(ARCHIVE + h + 18, ht, 2)
        m.w(ARCHIVE + h + 24, wd * ht // 2)
        gr.donor_ok = ht >= 16 and wd >= (216 if i <= 10 and i != 6 else 160)
    m.script.append("opaque %x %x" % (ARCHIVE + 0x2000, 70 * 0x1400))
    m.opaque.append((ARCHIVE + 0x2000, 70 * 0x1400))
    m.w(v["options_state"] + 20, ARCHIVE)
    m.w(v["options_state"] + 48, rnd.choice([0x123, 0x7FFF0000, 0]))
    m.w(v["menu_level"], rnd.getrandbits(32))
    m.w(MENU + 28, v["options_menu"])
    m.script.append("hash")
    ok = True
    spoil = rnd.random()
    if spoil < 0.12:
        s, e = rnd.choice(RANGES[region])
        a = rnd.randrange(s, e) & ~3
        m.w(a, m.word(a) ^ (1 << rnd.randrange(32)))
        ok = False
    elif spoil < 0.2:
        targets = [v["options_setup"], v["options_menu"], v["fight_frame"]]
        if region == 0:
            targets += [TITLE_SETUP, TITLE_MENU, TITLE_MOVED]
        m.script.append("drop %x" % rnd.choice(targets))
        ok = False
    elif spoil < 0.25:
        # a word just past a hashed range (and in none) changes: still the same build
        ends = [e for _, e in RANGES[region] if not any(s <= e < t for s, t in RANGES[region])]
        e = rnd.choice(ends)
        m.w(e, m.word(e) ^ 0x100)
    gr.host_now = random_settings(rnd)
    m.script.append("now " + " ".join(str(x) for x in gr.host_now))
    host = rnd.random() < 0.8
    quit = rnd.random() < 0.8
    # The title textures of the two-entry menu; the first one lies inside
    # the title animation archive that the three-entry menu's fourth entry
    # is appended to.
    tgood = rnd.random() < 0.8
    title_a = AMA + 0x2840
    px_a = title_archive(m, 0x5ea464, title_a, 11, 144, tgood or rnd.random() < 0.5)
    px_b = title_archive(m, 0x5ea46c, TITLE_B, 5, 272, tgood)
    for at, n in ((px_a, 144 * 24 // 2), (px_b, 272 * 24 // 2), (AMA + 0x7f080, 1440)):
        m.script.append("opaque %x %x" % (at, n))
        m.opaque.append((at, n))
    animation_archive(m, rnd, gr)
    # Camera and fighter records.
    for at in (v["camera_a"], v["camera_b"]):
        m.w(at, rnd.choice([0x3F800000, 0x3F400000, 0x3F555555, 0x3F000000]))
        m.w(at + 8, rnd.choice([0x45000000, 0x45000000, 0x45000001]))
        m.w(at + 12, rnd.choice([0x45000000, 0x45000000, 0x44FFFFFF]))
    for at in (v["fighter_1"], v["fighter_2"]):
        mx = rnd.choice([100.0, 500.0, 100000.0, 99.0, 200000.0, float("nan")])
        m.w(at + 4, f32(mx))
        m.w(at, f32(rnd.choice([0.0, 1.0, 50.0, mx, -1.0, 1e9])))
        m.w(at + 12, f32(rnd.choice([100.0, 10000.0, 5000.0, 50.0, 20000.0])))
    m.script.append("install %x %x" % (1 if host else 0, 1 if quit else 0))
    m.begin()
    gr.install(host, quit, ok)
    if ok:
        serial = ["SLPS-99901", "SLUS-99902", "SLES-99903"][region]
        gr.stderr.append("tvk graft: %s: screen settings menu with グラフィクス (DEC-076, DEC-129)%s" %
                         (serial, ", EXIT on the title menu (DEC-097)" if gr.quit else ""))
    m.end()

    def step(op, fn, arg=None):
        m.script.append(op + ("" if arg is None else " %x" % arg))
        m.begin()
        fn(arg) if arg is not None else fn()
        m.end()

    # Half the option runs are a player who opens the settings page and
    # walks it: few confirms and cancels, many directions.
    walker = rnd.random() < 0.5
    presses = ((0x2000, 0.03), (0x4000, 0.01), (0x1000, 0.01), (0x0800, 0.05)) if walker else \
        ((0x2000, 0.12), (0x4000, 0.04), (0x1000, 0.02), (0x0800, 0.05))

    def pads(confirm=False):
        new = 0x2000 if confirm else 0
        for bit, p in presses:
            if rnd.random() < p:
                new |= bit
        dirs = [0, 0, 0, 0]
        if rnd.random() < 0.6:
            dirs[rnd.randrange(4)] = rnd.choice([0x10, 0x20, 0x40, 0x80, 0x50, 0xA0, 0x30]) | \
                rnd.choice([0, 0x100, 0x8000])
        m.w(v["pad_new_a"], new & 0x3000, 2)
        m.w(v["pad_new_b"], new & 0x4800, 2)
        for k, name in enumerate(("pad_dir_a", "pad_dir_b", "pad_dir_c", "pad_dir_d")):
            m.w(v[name], dirs[k], 2)

    title = rnd.random() < 0.3  # a run spent mostly on the title menu
    if walker and not title:
        m.w(v["options_state"] + 64, 2)
        step("setup", gr.setup, MENU)
        pads(confirm=True)
        step("frame", gr.frame, MENU)
    for _ in range(rnd.randrange(100, 300)):
        r = rnd.random()
        if title and r < 0.75:
            r = 0.89 + rnd.random() * 0.085
        # The game calls the options menu only while the menu object's
        # handler says so; once the page is left it enters the screen anew.
        if r < 0.04 or m.word(MENU + 28) != v["options_menu"]:
            m.w(v["options_state"] + 64, rnd.choice([0, 1, 2, 3, 5, 0xFFFFFFFF]))
            m.w(MENU + 28, rnd.choice([v["options_menu"]] * 4 + [v["options_leave"]]))
            step("setup", gr.setup, MENU)
        elif r < 0.75:
            pads()
            step("frame", gr.frame, MENU)
        elif r < 0.83:
            step("vblank", gr.vblank)
        elif r < 0.86:
            # the settings file changed under the open page
            gr.host_now = random_settings(rnd)
            m.script.append("now " + " ".join(str(x) for x in gr.host_now))
        elif r < 0.89:
            step("fight", gr.fight, 0)
            m.script.append("infight")
            gr.in_fight()
        elif r < 0.92:
            m.w(TITLE_MENU_OBJ + 56, rnd.choice([0, 0, 0, 1]))
            m.w(TITLE_MENU_OBJ + 64, rnd.choice([2, 3, 3, 4]))
            for _ in range(2):
                ret = rnd.choice([OBJ_E, OBJ_G, OBJ_E, OBJ_G, 0, 0x2000000])
                m.script.append("ret %x" % ret)
                gr.rets.append(ret)
            live = gr.item4 and gr.item4[5]
            step("tsetup", gr.tsetup, TITLE_MENU_OBJ)
            if gr.item4 and gr.item4[5] and not live and rnd.random() < 0.9:
                # the game's object function gives each its handler
                m.w(gr.item4[0] + 28, 0x222040)
                m.w(gr.item4[1] + 28, 0x221e20)
        elif r < 0.95:
            m.w(TITLE_MENU_OBJ + 60, rnd.choice([0, 1, 2, 2, 3, 3]))
            pads()
            step("tmenu", gr.tmenu, TITLE_MENU_OBJ)
        elif r < 0.97:
            m.w(TITLE_MENU_OBJ + 60, rnd.choice([0, 1, 2, 3, 3]))
            m.w(TITLE_MENU_OBJ + 28, rnd.choice([0x220480, 0x220480, 0x220484]))
            m.w(STATE + 60, rnd.choice([3, 3, 4]))
            step("tmoved", gr.tmoved, TITLE_MENU_OBJ)
        elif r < 0.975:
            # the title screen changes under the fourth entry
            if rnd.random() < 0.5:
                m.w(0x5ea48c, rnd.choice([WATCHED, 0, WATCHED + 0x100]))
            else:
                m.w(WATCHED + 28, rnd.choice([0x220480, 0x220484]))
        else:
            m.script.append("infight")
            gr.in_fight()
    # The title textures: drawn while the EXIT entry shows, the game's own
    # otherwise.
    mods_run(m, rnd)
    for i in range(70):
        m.script.append("sum %x %x" % (tex_pixels(i), TEX_W * TEX_H // 2))
    # the bytes between the textures are never written
    for i in range(70):
        m.script.append("sum %x %x" % (tex_pixels(i) + TEX_W * TEX_H // 2, 0x1400 - TEX_W * TEX_H // 2))
    return m, gr, aid


def tex_sum(i):
    data = bytes(((b * 13 + i) & 0x77) for b in range(TEX_W * TEX_H // 2))
    return fnv64(data)


def check(probe, seed, sums):
    m, gr, aid = scenario(seed)
    env = dict(os.environ)
    env.pop("TVK_TEST_FIGHT_AID", None)
    if aid is not None:
        env["TVK_TEST_FIGHT_AID"] = aid
    text = "\n".join(m.script) + "\n"
    r = subprocess.run([probe], input=text.encode(), capture_output=True, env=env, timeout=60)
    got = r.stdout.decode(errors="replace").splitlines()
    err = r.stderr.decode(errors="replace").splitlines()
    if r.returncode != 0:
        return "probe exit %d: %s" % (r.returncode, "\n".join(err[-5:]))
    sum_lines = [g for g in got if g.startswith("sum ")]
    got = [normalise(g) for g in got if not g.startswith("sum ")]
    want = [normalise(x) for x in m.out]
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            ctx = "\n".join("  " + x for x in got[max(0, i - 4):i])
            return "line %d: got\n  %s\nwant\n  %s\nafter\n%s" % (i + 1, g, w, ctx)
    if len(got) != len(want):
        return "got %d lines, want %d (first extra: %s)" % (
            len(got), len(want), (got[len(want)] if len(got) > len(want) else want[len(got)]))
    # Label textures: the donors are drawn while lent, and every texture is
    # the game's own once they are given back.
    gap = fnv64(bytes(0x1400 - TEX_W * TEX_H // 2))
    for i, line in enumerate(sum_lines[70:]):
        if int(line.split()[3], 16) != gap:
            return "bytes after texture %d written" % i
    for i, line in enumerate(sum_lines[:70]):
        h = int(line.split()[3], 16)
        if i not in sums:
            sums[i] = tex_sum(i)
        lent = gr.borrowed and i in DONOR_TEX
        if (h == sums[i]) == lent:
            return "texture %d: %s while %s" % (i, "unchanged" if lent else "changed", "lent" if lent else "not lent")
    want_err = gr.stderr
    got_err = [e for e in err if e.startswith("tvk graft:")]
    if got_err != want_err:
        return "stderr: got %r want %r" % (got_err, want_err)
    return None


def apply_patches(mods, ram_byte, put_byte):
    """One vblank's patches, lowest priority first; the writes done."""
    n = 0
    for mod in reversed(mods):
        if not mod["on"]:
            continue
        for p in mod["patches"]:
            if p["done"] or RAM - p["size"] < p["address"]:
                continue
            if p["cond"]:
                ca, cs, ce = p["cond"]
                if RAM - cs < ca or sum(ram_byte(ca + k) << (8 * k) for k in range(cs)) != ce:
                    continue
            for k in range(p["size"]):
                put_byte(p["address"] + k, (p["value"] >> (8 * k)) & 0xFF)
            if p["once"]:
                p["done"] = True
            n += 1
    return n


def check_halvard(halvard, fixtures, seed, work):
    """Mods in a mods folder with a state file, applied by halvard to the RAM
    of a small image for a few vblanks; the RAM dump against the model."""
    import json
    import shutil
    rnd = random.Random(seed)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "mods"))
    low, high = 0x100000, RAM - 0x100
    ram = {}
    for base in (low, high):
        for k in range(0x100):
            ram[base + k] = rnd.choice([0, 1, 0x55, 0xFF])
    want_err = []
    mods = {}
    for i in range(rnd.randrange(1, 4)):
        mid = "m%d" % i
        patches = [random_patch(rnd) for _ in range(rnd.randrange(0, 8))]
        os.makedirs(os.path.join(work, "mods", mid))
        doc = {"format": 1, "id": mid, "name": mid.upper(), "enabled_by_default": rnd.random() < 0.7,
               "patches": patches}
        with open(os.path.join(work, "mods", mid, "mod.json"), "w") as f:
            json.dump(doc, f)
        fields = [patch_fields(p) for p in patches]
        mods[mid] = {"on": doc["enabled_by_default"], "patches": fields, "err": None}
        outside = [j for j, p in enumerate(fields) if RAM - p["size"] < p["address"] or
                   (p["cond"] and RAM - p["cond"][1] < p["cond"][0])]
        if outside:
            p = fields[outside[0]]
            past = RAM - p["size"] < p["address"]
            mods[mid]["err"] = ("runner: mod %s: %d patch%s past the 32 MiB of RAM, never written (the first: patch %d "
                            "at %08x%s)" % (mid, len(outside), "" if len(outside) == 1 else "es", outside[0] + 1,
                                            p["address"] if past else p["cond"][0], "" if past else ", its condition"))
    order = sorted(mods)
    rnd.shuffle(order)
    listed = order[:rnd.randrange(0, len(order) + 1)]
    state = []
    for mid in listed:
        on = rnd.random() < 0.7
        mods[mid]["on"] = on
        state.append("%s=%d" % (mid, on))
    table = [mods[mid] for mid in listed] + [mods[mid] for mid in sorted(set(mods) - set(listed))]
    want_err = [mod["err"] for mod in table if mod["err"]]
    with open(os.path.join(work, "mods.ini"), "w") as f:
        f.write("\n".join(state) + "\n")
    image = b"PS2IMG01" + struct.pack("<I", 2)
    for base in (low, high):
        image += struct.pack("<III", base, 0x100, 0x100) + bytes(ram[base + k] for k in range(0x100))
    with open(os.path.join(work, "image.bin"), "wb") as f:
        f.write(image)
    vblanks = rnd.randrange(1, 6)
    written = 0
    for _ in range(vblanks):
        written += apply_patches(table, lambda a: ram.get(a, 0), ram.__setitem__)
    env = {"PATH": os.environ.get("PATH", ""), "SDL_VIDEO_DRIVER": "dummy", "SDL_AUDIO_DRIVER": "dummy",
           "PS2_RUNNER_GAMELIB": os.path.join(fixtures, "rn_boot.so"),
           "PS2_RUNNER_ISO": os.path.join(fixtures, "demo.iso"), "PS2_RUNNER_AUDIO": "0", "PS2_RUNNER_HOLD": "0",
           "PS2_RUNNER_PACE": "0", "PS2_RUNNER_PROFILE": "off", "PS2_RUNNER_RENDERER": "none",
           "PS2_RUNNER_VBLANKS": str(vblanks), "PS2_RUNNER_MODS_DIR": os.path.join(work, "mods"),
           "PS2_RUNNER_MODS_STATE": os.path.join(work, "mods.ini"),
           "PS2_RUNNER_RAM_DUMP": os.path.join(work, "ram.bin"), "XDG_DATA_HOME": os.path.join(work, "data")}
    # The one thread sleeps at once: only the vblanks run.
    r = subprocess.run([halvard, os.path.join(work, "image.bin"), "100600"], capture_output=True, env=env,
                       timeout=60)
    err = r.stderr.decode(errors="replace")
    if r.returncode != 6:
        return "halvard exit %d:\n%s" % (r.returncode, err)
    with open(os.path.join(work, "ram.bin"), "rb") as f:
        dump = f.read()
    for base in (low, high):
        for k in range(0x100):
            if dump[base + k] != ram[base + k]:
                return "RAM %08x: halvard %02x, model %02x" % (base + k, dump[base + k], ram[base + k])
    line = "values_written=%d " % written
    if line not in err:
        return "want %s in\n%s" % (line, err)
    got_err = [x for x in err.splitlines() if "past the 32 MiB" in x]
    if got_err != want_err:
        return "got %r want %r" % (got_err, want_err)
    shutil.rmtree(work, ignore_errors=True)
    return None


def main():
    if sys.argv[1] == "halvard":
        halvard, fixtures = sys.argv[2], sys.argv[3]
        seeds = os.environ.get("TVK_GRAFT_MODEL_SEEDS") or sys.argv[4]
        first, count = (int(x) for x in seeds.split(":"))
        work = os.path.join(os.environ.get("TMPDIR", "/tmp"), "tvk_graft_model_%d" % os.getpid())
        bad = 0
        for seed in range(first, first + count):
            why = check_halvard(halvard, fixtures, seed, work)
            if why:
                bad += 1
                print("graft model (halvard): seed %d: %s" % (seed, why))
                if bad >= 3:
                    break
        print("graft model (halvard): %d seeds, %d mismatches" % (count, bad))
        sys.exit(1 if bad else 0)
    probe = sys.argv[1]
    seeds = os.environ.get("TVK_GRAFT_MODEL_SEEDS") or sys.argv[2]
    first, count = (int(x) for x in seeds.split(":"))
    sums = {}
    bad = 0
    for seed in range(first, first + count):
        why = check(probe, seed, sums)
        if why:
            bad += 1
            print("graft model: seed %d: %s" % (seed, why))
            if os.environ.get("GRAFT_MODEL_SCRIPT"):
                print("\n".join(scenario(seed)[0].script))
            if bad >= 3:
                break
    if bad >= 3:
        print("graft model: stopped after 3 mismatches")
    else:
        print("graft model: %d of %d seeds agree" % (count - bad, count))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
