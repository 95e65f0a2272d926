#!/usr/bin/env python3
"""The synthesizer's voices and reverb against a second implementation of
their rules (ADPCM decoding, pitch stepping and interpolation, envelopes,
volumes and pan of SE and MIDI notes, the MIDI pitch rule, bends and
controllers, loops and end flags, voice allocation, the render rings, the
mix with saturation, both reverb units with their filters and work areas),
written from the rules and not from the synthesizer's code.

For each seed random banks in IOP memory (SE timbres, and MIDI programs,
splits and tones in slot 15), random sample data in sound memory (with and
without end flags, loops, odd shifts and filters, data that runs off the end
of sound memory) and a random sequence of SE messages, raw MIDI bytes,
ticks, releases, volume and reverb changes and mixes. The script
goes to hsyn_replay, which prints the synthesizer's answers; the model
prints its own, and every answer must agree exactly (the rules are integer
arithmetic, so there is no tolerance).

  hsyn_model.py REPLAY --seeds FIRST:COUNT
  hsyn_model.py --script SEED          the script of one seed, to standard output

TVK_SYNTH_MODEL_SEEDS=FIRST:COUNT replaces --seeds. A mismatch prints the
seed, the command, the first differing sample index and both values.
"""
import argparse
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

RING = 16384
IOP_SIZE = 2 << 20
NONE = 0xFFFFFFFF


def s16(x):
    x &= 0xFFFF
    return x - 0x10000 if x & 0x8000 else x


def s32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def sat16(x):
    return -32768 if x < -32768 else 32767 if x > 32767 else x


POS = [0, 60, 115, 98, 122]
NEG = [0, 0, -52, -55, -60]


def adpcm(b, hist):
    shift = b[0] & 15
    if shift >= 13:
        shift = 9
    flt = (b[0] >> 4) & 7
    p, n = (POS[flt], NEG[flt]) if flt <= 4 else (0, 0)
    h1, h2 = hist
    out = []
    for i in range(28):
        nib = (b[2 + i // 2] >> (4 * (i & 1))) & 15
        v = sat16((s16(nib << 12) >> shift) + ((h1 * p + h2 * n + 32) >> 6))
        out.append(v)
        h2, h1 = h1, v
    return out, [h1, h2]


# ---- note-to-pitch tables, exactly: floor(32,768 x 2^(k/12)) and floor(32,768 x 2^(k/1,536)) ----
def _n2p(k, div):
    from decimal import Decimal, getcontext, ROUND_FLOOR
    getcontext().prec = 60
    return int((Decimal(32768) * Decimal(2) ** (Decimal(k) / Decimal(div))).to_integral_value(rounding=ROUND_FLOOR))


N2P_SEMI = [_n2p(k, 12) for k in range(12)]
N2P_FINE = [_n2p(k, 1536) for k in range(128)]


def s8(x):
    x &= 0xFF
    return x - 0x100 if x & 0x80 else x


def note2pitch(z, f, n):
    """The pitch factor: center key z, fine f (1/128 semitone), note n."""
    t = f
    if t < 0:
        n += t // 128
        t %= 128
    sm = n - z + t // 128
    u = t % 128
    o = int(sm / 12)
    r = sm - 12 * o
    if r < 0:
        r += 12
        o -= 3
    else:
        o -= 2
    factor = (N2P_SEMI[r] * N2P_FINE[u]) >> 16
    if o < 0:
        factor = (factor + (1 << (-o - 1))) >> -o
    return factor


# ---- reverb tables ----
SIZES = [2, 1240, 1000, 2312, 3580, 5564, 7896, 12296, 12296, 1920]
PRESETS_T = """
0000 007D 0033 00B1 00E3 01A5 033D 0003 0003 0017
0000 005B 0025 007F 00A9 0139 0231 0003 0003 0013
0000 6D80 70F0 70F0 6F60 6000 7E00 7FFF 7FFF 70F0
0000 54B8 4FA8 4FA8 4FA8 5000 5000 7FFF 7FFF 4FA8
0000 BED0 BCE0 BCE0 BCE0 4C00 B400 0000 0000 BCE0
0000 0000 4410 4510 4510 B800 B000 0000 0000 4510
0000 0000 C0F0 BEF0 BEF0 BC00 4C00 0000 0000 BEF0
0000 BA80 9C00 B4C0 A680 C000 B000 8100 0000 8500
0000 5800 5280 5280 5680 6000 6000 0000 0000 5F80
0000 5300 4EC0 4EC0 52C0 5C00 5400 0000 0000 54C0
0001 04D6 03E4 0904 0DFB 15BA 1ED6 1FFD 1FFD 0371
0001 0333 031B 076B 0B58 11BB 1A31 0FFD 0FFD 02AF
0000 03F0 03A4 0824 0D09 14C2 1D14 1009 1009 02E5
0000 0227 02AF 065F 0A3C 10BD 183B 0009 0009 01DF
0000 0374 0372 07A2 0BD9 11BC 1BC2 0000 0000 02B0
0000 01EF 0266 0616 0973 0DC1 16B2 0000 0000 01D7
0000 0336 031C 076C 0B59 11C0 1A32 1009 1009 0358
0000 01B7 025D 05ED 08DA 0DC3 15EF 0009 0009 026A
0001 0335 025C 05EC 08D9 0DC0 15EE 1FFF 1FFF 01D6
0001 01B6 018E 042E 05E9 09C1 1055 1FFF 1FFF 011E
0000 0334 022F 050F 07EC 0BC4 1334 1FFE 1FFE 012D
0000 01B5 0135 0305 04B0 07C1 0F2D 1FFE 1FFE 00B1
0000 0334 01D2 0462 06EF 0A00 11F6 1FFE 1FFE 011F
0000 01B5 00B7 02B7 03D2 06CD 0C5D 1FFE 1FFE 0059
0000 0334 018F 042F 05EA 09C2 1056 1FFE 1FFE 01A0
0000 01B5 00B5 0265 031D 05C1 0AE1 1FFE 1FFE 00E3
0000 01B4 00B4 0264 031C 05C0 0AE0 1008 1008 0058
0000 0136 0080 01B2 0238 041A 07A2 1004 1004 0040
0000 00B8 004C 0100 0154 0274 0464 0008 0008 0028
0000 005C 0026 0080 00AA 013A 0232 0004 0004 0014
0000 8000 8000 8000 8000 8000 8000 8000 8000 8000
0000 8000 8000 8000 8000 8000 8000 8000 8000 8000
"""
_rows = [[int(w, 16) for w in l.split()] for l in PRESETS_T.strip().split("\n")]
PRESETS = [[_rows[r][p] for r in range(32)] for p in range(10)]
(dAPF1, dAPF2, vIIR, vCOMB1, vCOMB2, vCOMB3, vCOMB4, vWALL, vAPF1, vAPF2, mLSAME, mRSAME, mLCOMB1, mRCOMB1,
 mLCOMB2, mRCOMB2, dLSAME, dRSAME, mLDIFF, mRDIFF, mLCOMB3, mRCOMB3, mLCOMB4, mRCOMB4, dLDIFF, dRDIFF,
 mLAPF1, mRAPF1, mLAPF2, mRAPF2, vLIN, vRIN) = range(32)
_odd = {1: 10246, 3: -2960, 5: 1332, 7: -616, 9: 266, 11: -103, 13: 35, 15: -10, 17: 2, 19: -1}
TAPS = [16384 if k == 19 else _odd.get(abs(k - 19), 0) for k in range(39)]
assert sum(TAPS) == 32766
NZ_TAPS = [(k, t) for k, t in enumerate(TAPS) if t]


class Unit:
    def __init__(self):
        self.preset = 0
        self.regs = [0] * 32
        self.dl = self.dr = 0
        self.len = 8
        self.pos = 0
        self.buf = [0] * 49184
        self.inr = [[0] * 39, [0] * 39]
        self.outr = [[0] * 39, [0] * 39]
        self.fpos = 0


class Voice:
    def __init__(self):
        self.active = 0
        self.released = 0
        self.port = 0
        self.channel = 0
        self.key = [0, 0]
        self.routing = 0
        self.priority = 0
        self.mid = 0
        self.age = 0
        self.block = 0
        self.loop = 0
        self.flags = 0
        self.index = 0
        self.dec = [0] * 28
        self.hist = [0, 0]
        self.prev = 0
        self.cur = 0
        self.phase = 0
        self.pitch = 0
        self.voll = self.volr = 0
        self.volume = 0
        self.gl = self.gr = 128
        self.normal = 1
        self.adsr1 = self.adsr2 = 0
        self.env = 0
        self.level = 0
        self.counter = 0
        self.midi = self.started = self.held = 0
        self.pan_pos = self.vel_volume = 0
        self.note = self.fine = self.bend_offset = self.center = 0
        self.range_neg = self.range_pos = 0
        self.base_pitch = 0


class Channel:
    def __init__(self):
        self.program = None
        self.volume = self.expression = 128
        self.sustain = self.bank = self.pan = self.bend = 0


class Synth:
    def __init__(self, snd_size):
        self.iop = bytearray(IOP_SIZE)
        self.snd = bytearray(snd_size)
        self.snd_size = snd_size
        self.banks = [(0, 0, 0)] * 16
        self.port_vol = [256] * 16
        self.ports = [[] for _ in range(15)]
        self.port_bytes = [0] * 15
        self.voices = [Voice() for _ in range(48)]
        self.age = 0
        self.dry = [[0, 0, 0, 0] for _ in range(RING)]
        self.wet = [[0, 0, 0, 0] for _ in range(RING)]
        self.rendered = 0
        self.started = 0
        self.mono = 0
        self.units = [Unit(), Unit()]
        self.channels = [Channel() for _ in range(16)]
        self.midi_in = bytearray()
        self.k = {n: 0 for n in (
            "midi_bytes midi_overruns midi_msgs midi_note_on midi_voices midi_freed midi_note_off midi_progs "
            "midi_prog_fail midi_no_prog midi_no_split midi_bends midi_unsupported midi_other").split()}
        self.k.update({n: 0 for n in (
            "recs overruns note_on note_off cuts all_off sound_off steals drops fail_bank fail_lookup "
            "fail_sample unsupported ends peak mixed late other_bx other_cx other_st rev_sets rev_bad "
            "rev_steps rev_clips").split()})

    # ---- bank data ----
    def fits(self, a, n):
        a %= 0x20000000
        return a + n <= IOP_SIZE

    def u8(self, a):
        return self.iop[a % 0x20000000]

    def u16(self, a):
        return self.u8(a) | self.u8(a + 1) << 8

    def u32(self, a):
        return self.u16(a) | self.u16(a + 2) << 16

    def entry(self, chunk, i, size):
        """The chunk entry lookup; None when it fails."""
        if not self.fits(chunk, 16) or i > self.u32(chunk + 0x0c):
            return None
        at = chunk + 0x10 + 4 * i
        if not self.fits(at, 4):
            return None
        off = self.u32(at)
        if off == NONE or not self.fits(chunk + off, size):
            return None
        return chunk + off

    # ---- voices ----
    def load_block(self, v):
        b = self.snd[v.block:v.block + 16]
        v.flags = b[1]
        if b[1] & 4:
            v.loop = v.block
        v.dec, v.hist = adpcm(b, v.hist)
        v.cur = v.dec[0]
        v.index = 1

    def start(self, v, addr):
        addr = (addr % self.snd_size) & ~15
        v.block = v.loop = addr
        self.load_block(v)
        v.prev = 0

    def alloc(self, sel, pri):
        free = [0, 0]
        for i, v in enumerate(self.voices):
            if not v.active:
                free[i // 24] += 1
        g = 0 if sel == 0x10 else 1 if sel == 0x20 else (0 if free[0] >= free[1] else 1)
        for i in range(24 * g, 24 * g + 24):
            if not self.voices[i].active:
                return i
        cands = []
        for i, v in enumerate(self.voices):
            if (sel == 0x10 and i >= 24) or (sel == 0x20 and i < 24):
                continue
            if v.priority <= pri:
                cands.append(((0 if v.released else 1), v.priority, v.age, i))
        if not cands:
            return -1
        self.k["steals"] += 1
        return min(cands)[3]

    def envelope(self, v):
        bits = 0
        if v.env == 0:
            h, bits = (v.adsr1 >> 10) & 31, (v.adsr1 >> 8) & 3
            e, expo, up = 7 - bits, v.adsr1 >> 15, True
        elif v.env == 1:
            h, e, expo, up = (v.adsr1 >> 4) & 15, -8, 1, False
        elif v.env == 2:
            h, bits = (v.adsr2 >> 8) & 31, (v.adsr2 >> 6) & 3
            expo = v.adsr2 >> 15
            if v.adsr2 & 0x4000:
                e, up = bits - 8, False
            else:
                e, up = 7 - bits, True
        else:
            h, e, expo, up = v.adsr2 & 31, -8, (v.adsr2 >> 5) & 1, False
        if h <= 10:
            e <<= 11 - h
            inc = 0x8000
        else:
            inc = 0x8000 >> (h - 11)
            if inc == 0:
                inc = 0 if h * 4 + bits == 127 else 1
        if expo and up and v.level > 0x6000:
            if h <= 9:
                e, inc = int(e / 4), 0x8000
            elif h == 10:
                e, inc = int(e / 2), 0x4000
            else:
                inc //= 4
        if expo and not up:
            e = (v.level * e) >> 15
        v.counter += inc
        if v.counter & 0x8000:
            v.counter = 0
            n = v.level + e
            v.level = max(0, min(32767, n))
            if v.env == 0 and n > 32766:
                v.env = 1
            elif v.env == 1 and v.level <= ((v.adsr1 & 15) + 1) * 2048:
                v.env = 2
            elif v.env == 3 and v.level == 0:
                v.active = 0

    def pitch_step(self, v):
        v.phase += v.pitch
        while v.phase > 0xFFF and v.active:
            v.phase -= 0x1000
            v.prev = v.cur
            if v.index < 28:
                v.cur = v.dec[v.index]
                v.index += 1
                continue
            if v.flags & 1:
                if v.flags & 2:
                    v.block = v.loop
                else:
                    v.active, v.cur, v.level = 0, 0, 0
                    self.k["ends"] += 1
                    return
            else:
                v.block = (v.block + 16) % self.snd_size
            self.load_block(v)

    def render(self, t):
        if not self.started:
            self.rendered, self.started = t, 1
            return
        L = self.rendered
        if L >= t:
            return
        lo = max(0, t - RING)
        s = max(L, lo)
        for f in range(s, t):
            self.dry[f % RING] = [0, 0, 0, 0]
            self.wet[f % RING] = [0, 0, 0, 0]
        n = sum(1 for v in self.voices if v.active)
        self.k["peak"] = max(self.k["peak"], n)
        for i, v in enumerate(self.voices):
            if not v.active:
                continue
            col = 2 * (i // 24)
            gl, gr = s16(v.voll << 1), s16(v.volr << 1)
            for f in range(L, t):
                if not v.active:
                    break
                if f >= lo:
                    x = v.prev + (((v.cur - v.prev) * (v.phase & 0xFFF)) >> 12)
                    x = (x * v.level) >> 15
                    dry, wet = self.dry[f % RING], self.wet[f % RING]
                    l, r = (gl * x) >> 15, (gr * x) >> 15
                    if v.routing & 1:
                        dry[col] = s32(dry[col] + l)
                    if v.routing & 2:
                        dry[col + 1] = s32(dry[col + 1] + r)
                    if v.routing & 4:
                        wet[col] = s32(wet[col] + l)
                    if v.routing & 8:
                        wet[col + 1] = s32(wet[col + 1] + r)
                self.envelope(v)
                self.pitch_step(v)
        self.reverb(s, t)
        self.rendered = t

    def mix(self, t, n, g, fill):
        out = [fill] * (2 * n)
        self.render(t)
        if n == 0:
            return out
        if t < n:
            self.k["late"] += n
            return out
        for j in range(n):
            f = t - n + j
            if f < t - RING or f >= self.rendered:
                self.k["late"] += 1
                continue
            c = self.dry[f % RING]
            out[2 * j] = sat16(out[2 * j] + ((c[2] * g[2] + c[0] * g[0]) >> 15))
            out[2 * j + 1] = sat16(out[2 * j + 1] + ((c[3] * g[3] + c[1] * g[1]) >> 15))
            self.k["mixed"] += 1
        return out

    # ---- reverb ----
    def clip(self, x):
        if x > 32767 or x < -32768:
            self.k["rev_clips"] += 1
            return 32767 if x > 0 else -32768
        return x

    def set_reverb(self, u, mode, dl, dr, frame):
        p = mode & ~0x100
        if u > 1 or p > 9:
            self.k["rev_bad"] += 1
            return -100
        self.render(frame)
        r = self.units[u]
        if mode & 0x100:
            r.buf = [0] * 49184
            r.inr = [[0] * 39, [0] * 39]
            r.outr = [[0] * 39, [0] * 39]
        if SIZES[p] * 4 != r.len:
            r.pos = 0
        r.preset, r.len, r.regs = p, SIZES[p] * 4, PRESETS[p]
        r.dl, r.dr = s16(dl), s16(dr)
        self.k["rev_sets"] += 1
        return 0

    def core(self, r, xl, xr):
        R, B, P, n = r.regs, r.buf, r.pos, r.len

        def vol(k):
            return s16(R[k])

        def at(k):
            return (4 * R[k] + P) % n

        def before(k):
            return (4 * R[k] + P - 1) % n

        def apf(m, d):
            return (4 * R[m] - 4 * R[d] + P) % n

        lin = (vol(vLIN) * xl) >> 15
        rin = (vol(vRIN) * xr) >> 15
        for m, d, inp in ((mLSAME, dLSAME, lin), (mRSAME, dRSAME, rin), (mLDIFF, dRDIFF, lin), (mRDIFF, dLDIFF, rin)):
            prev = B[before(m)]
            v = s32(prev + ((s32((((B[at(d)] * vol(vWALL)) >> 15) + inp - prev) * vol(vIIR))) >> 15))
            B[at(m)] = self.clip(v)
        outs = []
        for c1, c2, c3, c4, a1, a2 in ((mLCOMB1, mLCOMB2, mLCOMB3, mLCOMB4, mLAPF1, mLAPF2),
                                       (mRCOMB1, mRCOMB2, mRCOMB3, mRCOMB4, mRAPF1, mRAPF2)):
            c = (((vol(vCOMB1) * B[at(c1)]) >> 15) + ((vol(vCOMB2) * B[at(c2)]) >> 15)
                 + ((vol(vCOMB3) * B[at(c3)]) >> 15) + ((vol(vCOMB4) * B[at(c4)]) >> 15))
            a = B[apf(a1, dAPF1)]
            c = s32(c - ((vol(vAPF1) * a) >> 15))
            B[at(a1)] = self.clip(c)
            c = s32(a + (s32(c * vol(vAPF1)) >> 15))
            a = B[apf(a2, dAPF2)]
            c = s32(c - ((vol(vAPF2) * a) >> 15))
            B[at(a2)] = self.clip(c)
            outs.append(s32(a + (s32(c * vol(vAPF2)) >> 15)))
        r.pos = (P + 1) % n
        return outs

    def reverb(self, s, t):
        for u in (0, 1):
            r = self.units[u]
            if r.preset == 0:
                continue
            depth = (r.dl, r.dr)
            for j in range(s, t):
                wet, dry = self.wet[j % RING], self.dry[j % RING]
                q = r.fpos
                q1 = (q + 1) % 39
                r.inr[0][q], r.inr[1][q] = wet[2 * u], wet[2 * u + 1]
                if j % 2 == 0:
                    x = [self.clip(s32(sum(tp * ring[(q1 + k) % 39] for k, tp in NZ_TAPS) >> 15))
                         for ring in r.inr]
                    out = self.core(r, x[0], x[1])
                    self.k["rev_steps"] += 1
                else:
                    out = [0, 0]
                r.outr[0][q], r.outr[1][q] = out
                r.fpos = q1
                for c in (0, 1):
                    y = s32(sum(tp * r.outr[c][(q1 + k) % 39] for k, tp in NZ_TAPS) >> 15)
                    dry[2 * u + c] = s32(dry[2 * u + c] + (s32(s32(depth[c] * y) * 2) >> 15))

    # ---- messages ----
    def put(self, port, mid, data):
        n = len(data)
        if n < 1 or n > 23 or port > 14:
            return -1
        if self.port_bytes[port] + n + 14 > 1032 or len(self.ports[port]) >= 128:
            self.k["overruns"] += 1
            return -1
        self.ports[port].append((mid, data))
        self.port_bytes[port] += n + 6
        self.k["recs"] += 1
        return 0

    def release(self, v):
        v.released, v.env, v.counter = 1, 3, 0

    def tick(self, t):
        self.render(t)
        for q in range(15):
            for mid, d in self.ports[q]:
                self.record(q, mid, d)
            self.ports[q] = []
            self.port_bytes[q] = 0
        self.parse_midi()
        self.midi_in = bytearray()
        for v in self.voices:
            v.started = 0
        return 1 if any(v.active for v in self.voices) else 0

    def record(self, q, mid, d):
        n, st = len(d), d[0]
        d = d + bytes(23 - n)
        ch = st & 15
        live = [v for v in self.voices if v.active and not v.released and v.port == q]
        if 0xB0 <= st <= 0xBF:
            if n >= 4 and d[3] <= 34:
                pass  # the 35 bx counters are not compared
            else:
                self.k["other_bx"] += 1
        elif 0xA0 <= st <= 0xAF and n >= 7 and d[3] == 0:
            for v in live:
                if v.channel == ch and v.key == [d[1], d[2]] and (mid == 0xFF or v.mid == mid):
                    self.release(v)
            self.k["note_off"] += 1
        elif 0x90 <= st <= 0xAF and n >= 7:
            self.note_on(q, mid, d)
        elif 0xC0 <= st <= 0xCF and n >= 2 and d[1] == 0x1F:
            for v in live:
                if v.mid == mid:
                    self.release(v)
            self.k["cuts"] += 1
        elif 0xC0 <= st <= 0xCF and n >= 10 and d[1] == 0x1E:
            want = int.from_bytes(d[2:6], "little")
            mask = int.from_bytes(d[6:10], "little")
            for v in live:
                if (v.mid ^ want) & mask == 0:
                    self.release(v)
            self.k["cuts"] += 1
        elif 0xC0 <= st <= 0xCF:
            self.k["other_cx"] += 1
        else:
            self.k["other_st"] += 1

    def note_on(self, q, mid, d):
        ch, d1, d2, vel = d[0] & 15, d[1], d[2], d[3] or 1
        present, hdr, base = self.banks[q]
        if (not present or not self.fits(hdr, 56) or self.u8(hdr + 0x0e) < 2 or self.u32(hdr + 0x34) == NONE
                or self.u32(hdr + 0x30) == NONE):
            self.k["fail_bank"] += 1
            return
        N = None
        C = hdr + self.u32(hdr + 0x34)
        E0 = self.entry(C, ch, 4) if self.fits(C, 16) else None
        if E0 is not None and d1 <= self.u8(E0) and self.fits(E0 + 4 + 4 * d1, 4):
            off = self.u32(E0 + 4 + 4 * d1)
            T = C + off
            if off != NONE and self.fits(T, 8):
                lo, hi, size = self.u8(T + 5), self.u8(T + 6), self.u8(T + 4)
                if lo <= d2 <= hi and size >= 18:
                    a = T + self.u32(T) + (d2 - lo) * size
                    if self.fits(a, 18):
                        N = a
        if N is None:
            self.k["fail_lookup"] += 1
            return
        smp = self.entry(hdr + self.u32(hdr + 0x30), self.u16(N), 8)
        if smp is None:
            self.k["fail_sample"] += 1
            return
        if self.u8(N + 2) or self.u8(N + 7):
            self.k["unsupported"] += 1
        flags, pri = self.u8(N + 0x0d), self.u8(N + 9)
        vn = self.alloc(flags & 0x30, pri)
        if vn < 0:
            self.k["drops"] += 1
            return
        v = Voice()
        self.voices[vn] = v
        self.age += 1
        v.active, v.port, v.channel, v.key, v.mid, v.priority, v.age = 1, q, ch, [d1, d2], mid, pri, self.age
        v.routing, v.adsr1, v.adsr2 = flags & 15, self.u16(N + 0x0e), self.u16(N + 0x10)
        p = (d[6] << 7) | d[5]
        v.pitch = min(p, 0x3FFF) if p else self.u16(smp + 4) * 65536 // 768000
        v.volume = self.u8(N + 3) * vel
        m = 0 if d[4] == 0x80 else max(s16(d[4] << 8) // 256 - 64, -63)
        a = self.u8(N + 4)
        a = a - 256 if a & 0x80 else a
        v.normal = 1
        if a < 0:
            a, v.normal = -a, 0
        v.gl = v.gr = 128
        if self.mono:
            v.normal = 1
        else:
            total = m + a
            if total < 0:
                v.normal ^= 1
                self.place(v, -total)
            elif total > 127:
                v.normal ^= 1
                self.place(v, 256 - total)
            else:
                self.place(v, total)
        self.level(v)
        self.start(v, base + self.u32(smp))
        self.k["note_on"] += 1

    def place(self, v, x):
        r = x - 64
        if r > 0:
            v.gl = (63 - r) * 128 // 63 if r <= 62 else 0
        elif r < 0:
            v.gr = (x - 1) * 128 // 63 if r >= -62 else 0

    def level(self, v):
        w = (self.port_vol[v.port] * v.volume) >> 8
        l, r = min(0x3FFF, (v.gl * w) >> 7), min(0x3FFF, (v.gr * w) >> 7)
        if not v.normal:
            l, r = -l & 0x7FFF, -r & 0x7FFF
        v.voll, v.volr = l, r

    def note_off_all(self, port, t):
        self.render(t)
        for v in self.voices:
            if v.active and not v.released and v.port == port:
                self.release(v)
        self.k["all_off"] += 1

    def sound_off(self, port, t):
        self.render(t)
        for v in self.voices:
            if v.active and v.port == port:
                v.active, v.level = 0, 0
        self.k["sound_off"] += 1

    def set_volume(self, port, value):
        if port > 15:
            return
        self.port_vol[port] = value
        for v in self.voices:
            if v.active and v.port == port:
                self.level(v)

    def set_mode(self, m):
        self.k["output_mode_sets"] = self.k.get("output_mode_sets", 0) + 1
        if m > 1:
            return -1
        self.mono = 1 if m == 0 else 0
        return 0

    # ---- raw MIDI ----
    def midi_put(self, data):
        if 1032 - len(self.midi_in) < len(data):
            self.k["midi_overruns"] += 1
            return -1
        self.midi_in += data
        self.k["midi_bytes"] += len(data)
        return 0

    def parse_midi(self):
        m, n, k = self.midi_in, len(self.midi_in), 0
        while k < n:
            st = m[k]
            if st < 0x80:
                k += 1
            elif st == 0xF0:
                e = m.find(b"\xf7", k + 1)
                if e < 0:
                    return
                k = e + 1
            elif st in (0xF9, 0xFD):
                size = 5 if st == 0xF9 else 7
                if n - k < size:
                    return
                k += size
                self.k["midi_other"] += 1
            elif st > 0xF0:
                k += 1
            else:
                hi, c = st & 0xF0, st & 15
                nd = 1 if hi in (0x80, 0xC0, 0xD0) else 2
                if n - k < 1 + nd:
                    return
                a = m[k + 1]
                b = m[k + 2] if nd == 2 else 0
                k += 1 + nd
                self.k["midi_msgs"] += 1
                if hi == 0x80 or (hi == 0x90 and b == 0):
                    self.midi_off(c, a)
                elif hi == 0x90:
                    self.midi_on(c, a, b)
                elif hi == 0xB0:
                    self.controller(c, a, b)
                elif hi == 0xC0:
                    self.program(c, a)
                elif hi == 0xE0:
                    self.k["midi_bends"] += 1
                    self.bend(c, (b << 7) + a - 8192)

    def chan_voices(self, c):
        return [v for v in self.voices if v.active and v.midi and v.channel == c]

    def free_midi(self, v):
        v.active, v.level = 0, 0
        self.k["midi_freed"] += 1

    def midi_off(self, c, key):
        self.k["midi_note_off"] += 1
        for v in self.chan_voices(c):
            if v.key[1] != key or v.released or v.held:
                continue
            if self.channels[c].sustain:
                v.held = 1
            elif v.started:
                self.free_midi(v)
            else:
                self.release(v)

    def header_chunk(self, hdr, field):
        if not self.fits(hdr, 56):
            return None
        off = self.u32(hdr + field)
        if off == NONE or not self.fits(hdr + off, 16):
            return None
        return hdr + off

    def program(self, c, p):
        self.k["midi_progs"] += 1
        ch = self.channels[c]
        present, hdr, _ = self.banks[15]
        P = None
        if ch.bank == 0 and present:
            chunk = self.header_chunk(hdr, 0x24)
            P = self.entry(chunk, p, 36) if chunk is not None else None
            if P is not None and self.u8(P + 4) == 0:
                P = None
        if P is None:
            self.k["midi_prog_fail"] += 1
        ch.program = P

    def midi_pitch(self, v):
        f = note2pitch(v.center, v.fine + v.bend_offset, v.note)
        v.pitch = min(0x3FFF, ((f * v.base_pitch) & 0xFFFFFFFF) >> 16)

    def bend_offset(self, v, bend):
        rng = v.range_neg if bend < 0 else v.range_pos
        v.bend_offset = s16(int(bend * rng / 8192))

    def midi_level(self, v):
        ch = self.channels[v.channel]
        v.volume = min(0xFFFF, (ch.volume * ch.expression * v.vel_volume) >> 14)  # saturated, not wrapped
        self.level(v)

    def midi_pan(self, v):
        v.gl = v.gr = 128
        v.normal = 1
        if not self.mono:
            self.place(v, max(-63, min(63, self.channels[v.channel].pan)) + v.pan_pos)
        self.midi_level(v)

    def midi_on(self, c, key, vel):
        self.k["midi_note_on"] += 1
        ch = self.channels[c]
        present, hdr, base = self.banks[15]
        if ch.program is None or not present:
            self.k["midi_no_prog"] += 1
            return
        P = ch.program
        splits_c, tones_c, smp_c = (self.header_chunk(hdr, f) for f in (0x28, 0x2c, 0x30))
        if (self.u8(P + 0x0c) & 1) or self.u8(P + 0x0e) or self.u8(P + 0x0f):
            self.k["midi_unsupported"] += 1
        count = self.u8(P + 4)
        if count == 0:
            self.k["midi_no_split"] += 1
            return
        reached = False
        lst = P + self.u32(P)
        for i in range(count):
            L = lst + 20 * i
            if not self.fits(L, 20):
                self.k["fail_lookup"] += 1
                return
            if not (self.u8(L + 2) & 0x7F) <= key <= (self.u8(L + 4) & 0x7F):
                continue
            S = self.entry(splits_c, self.u16(L), 4) if splits_c is not None else None
            if S is None or not self.u8(S + 1) <= vel <= self.u8(S + 2):
                continue
            ntones = self.u8(S + 3)
            if not self.fits(S + 4, 2 * ntones):
                self.k["fail_lookup"] += 1
                continue
            for j in range(ntones):
                T = self.entry(tones_c, self.u16(S + 4 + 2 * j), 42) if tones_c is not None else None
                if T is None or not (self.u8(T + 2) & 0x7F) <= vel <= (self.u8(T + 4) & 0x7F):
                    continue
                smp = self.entry(smp_c, self.u16(T), 8) if smp_c is not None else None
                if smp is None:
                    self.k["fail_sample"] += 1
                    continue
                reached = True
                if (self.u8(S) or any(self.u8(T + o) for o in (0x05, 0x08, 0x0e, 0x28))
                        or any(self.u8(a) & 0x80 for a in (T + 2, T + 4, L + 2, L + 4))):
                    self.k["midi_unsupported"] += 1
                if any(self.u8(T + o) for o in (0x16, 0x18, 0x1a, 0x1c, 0x1e)):
                    self.k["midi_unsupported"] += 1
                flags, pri = self.u8(T + 0x29), self.u8(T + 0x0f)
                vn = self.alloc(flags & 0x30, pri)
                if vn < 0:
                    self.k["drops"] += 1
                    continue
                v = Voice()
                self.voices[vn] = v
                self.age += 1
                v.active, v.midi, v.started, v.port, v.channel = 1, 1, 1, 15, c
                v.key, v.mid, v.priority, v.age = [0, key], 0xFF, pri, self.age
                v.routing, v.adsr1, v.adsr2 = flags & 15, self.u16(T + 0x12), self.u16(T + 0x14)
                v.base_pitch = self.u16(smp + 4) * 65536 // 48000
                v.center = self.u8(T + 0x0b)
                v.note = s16(s8(self.u8(P + 8)) + key + s8(self.u8(L + 0x12)))
                v.fine = s16(s8(self.u8(P + 9)) + s8(self.u8(L + 0x13)) + s8(self.u8(T + 0x0c)))
                v.range_neg, v.range_pos = self.u16(L + 6), self.u16(L + 8)
                self.bend_offset(v, ch.bend)
                self.midi_pitch(v)
                v.vel_volume = min(0xFFFF, (self.u8(P + 6) * vel * self.u8(L + 0x10) * self.u8(T + 0x10)) >> 14)
                pan = (abs(s8(self.u8(P + 7))) + abs(s8(self.u8(L + 0x11))) - 128
                       + int(((key - self.u8(L + 0x0f)) * s8(self.u8(L + 0x0e))
                              + (key - self.u8(P + 0x0b)) * s8(self.u8(P + 0x0a))) / 12)
                       + abs(s8(self.u8(T + 0x0d))))
                v.pan_pos = max(0, min(127, pan))
                self.midi_pan(v)
                self.start(v, base + self.u32(smp))
                self.k["midi_voices"] += 1
        if not reached:
            self.k["midi_no_split"] += 1

    def bend(self, c, b):
        ch = self.channels[c]
        if b == ch.bend:
            return
        ch.bend = b
        for v in self.chan_voices(c):
            self.bend_offset(v, b)
            self.midi_pitch(v)

    def controller(self, c, n, val):
        ch = self.channels[c]
        if n == 0:
            ch.bank = val
        elif n in (7, 11):
            x = (val * 128 // 127) & 0xFF
            if x != (ch.volume if n == 7 else ch.expression):
                if n == 7:
                    ch.volume = x
                else:
                    ch.expression = x
                for v in self.chan_voices(c):
                    self.midi_level(v)
        elif n == 10:
            pan = s8(max(val - 64, -63))
            if pan != ch.pan:
                ch.pan = pan
                for v in self.chan_voices(c):
                    self.midi_pan(v)
        elif n == 64:
            if val:
                ch.sustain = val
            elif ch.sustain:
                ch.sustain = 0
                for v in self.chan_voices(c):
                    if not v.held:
                        continue
                    if v.started:
                        self.free_midi(v)
                    else:
                        v.held = 0
                        if not v.released:
                            self.release(v)
        elif n == 120:
            for v in self.chan_voices(c):
                if v.started:
                    self.free_midi(v)
                    continue
                v.held = 0
                v.adsr2 = 0xC021
                if not v.released:
                    self.release(v)
        elif n == 121:
            self.controller(c, 64, 0)
            if ch.bend != 0:
                self.bend(c, 0)
            self.controller(c, 7, 127)
            self.controller(c, 10, 64)
            if ch.expression != 128:
                ch.expression = 128
                for v in self.chan_voices(c):
                    self.midi_level(v)
        elif n == 123:
            for v in self.chan_voices(c):
                if v.released:
                    continue
                if v.started:
                    self.free_midi(v)
                else:
                    v.held = 0
                    self.release(v)
        else:
            self.k["midi_unsupported"] += 1

    def stats(self):
        k = self.k
        names = ("recs overruns note_on note_off cuts all_off sound_off steals drops fail_bank fail_lookup "
                 "fail_sample unsupported ends peak mixed late other_bx other_cx other_st").split()
        s = "stats " + " ".join("%s=%d" % (n, k[n]) for n in names)
        s += " mono=%d" % self.mono
        s += " " + " ".join("%s=%d" % (n, k[n]) for n in ("rev_sets", "rev_bad", "rev_steps", "rev_clips"))
        s += " " + " ".join("%s=%d" % (n, k[n]) for n in (
            "midi_bytes midi_overruns midi_msgs midi_note_on midi_voices midi_freed midi_note_off midi_progs "
            "midi_prog_fail midi_no_prog midi_no_split midi_bends midi_unsupported midi_other").split())
        for u, r in enumerate(self.units):
            s += " mode%d=%d evol%d=%d,%d size%d=%d" % (u, r.preset, u, r.dl, r.dr, u, r.len)
        return s

    def voice_lines(self):
        out = []
        for i, v in enumerate(self.voices):
            if v.active:
                out.append("voice %d port=%d key=%d id=%d age=%d released=%d level=%d block=%d loop=%d pitch=%d"
                           " phase=%d env=%d counter=%d vol=%d,%d" % (
                               i, v.port, v.key[1], v.mid, v.age, v.released, v.level, v.block, v.loop, v.pitch,
                               v.phase, v.env, v.counter, v.voll, v.volr))
        return out


# ---- random scenarios ----

def random_block(rng, flags):
    b = bytearray(rng.randrange(256) for _ in range(16))
    shift = rng.choice([rng.randrange(13), rng.randrange(16)])
    flt = rng.choice([0, 1, 2, 3, 4, rng.randrange(8)])
    b[0] = shift | flt << 4
    b[1] = flags
    return b


def midi_bank(rng, poke, samples, snd_size, lines, m):
    """Bank slot 15: programs with their split lists, splits, tones and samples."""
    hdr = 0x60000
    base = rng.choice([0, rng.randrange(snd_size)])
    hd = bytearray(0x40)
    hd[0x0e] = 2
    struct_u32 = lambda b, at, v: b.__setitem__(slice(at, at + 4), (v & NONE).to_bytes(4, "little"))
    for off, val in ((0x24, 0x100), (0x28, 0x800), (0x2c, 0x1000), (0x30, 0x2000), (0x34, NONE)):
        struct_u32(hd, off, val)
    if rng.random() < 0.05:
        struct_u32(hd, rng.choice([0x24, 0x28, 0x2c, 0x30]), NONE)
    poke("iop", hdr, hd)

    def chunk(at, count, stride, first):
        c = bytearray(0x10 + 4 * count)
        struct_u32(c, 0x0c, count - 1)
        for i in range(count):
            struct_u32(c, 0x10 + 4 * i, NONE if rng.random() < 0.08 else first + stride * i)
        poke("iop", hdr + at, c)

    def sb(v):
        return v & 0xFF

    chunk(0x100, 6, 0x60, 0x40)
    for i in range(6):
        P = bytearray(0x60)
        struct_u32(P, 0, 0x24)
        P[4] = rng.choice([1, 1, 2, 3, 0])
        P[6] = rng.choice([127, 100, 255, rng.randrange(256)])
        P[7] = sb(rng.choice([0, 0, 20, -20, 64, -64, rng.randrange(-128, 128)]))
        P[8] = sb(rng.choice([0, 0, 12, -12, -24, 36, rng.randrange(-128, 128)]))
        P[9] = sb(rng.choice([0, 0, 64, -64, -128, 127, rng.randrange(-128, 128)]))
        P[0x0a] = sb(rng.choice([0, 0, 4, -4, rng.randrange(-128, 128)]))
        P[0x0b] = rng.choice([60, 64, rng.randrange(256)])
        if rng.random() < 0.05:
            P[rng.choice([0x0c, 0x0e, 0x0f])] = 1
        for j in range(3):
            L = 0x24 + 20 * j
            P[L:L + 2] = rng.choice([rng.randrange(6), rng.randrange(6), 9]).to_bytes(2, "little")
            lo = rng.choice([0, 0, 0, 0, 30, 50, rng.randrange(128)])
            P[L + 2] = lo | (0x80 if rng.random() < 0.03 else 0)
            P[L + 4] = rng.choice([127, 127, 127, lo + 20, rng.randrange(128)]) & 0x7F
            P[L + 6:L + 8] = rng.choice([256, 512, 0, 1536, rng.randrange(65536)]).to_bytes(2, "little")
            P[L + 8:L + 10] = rng.choice([256, 512, 0, 1536, rng.randrange(65536)]).to_bytes(2, "little")
            P[L + 0x0e] = sb(rng.choice([0, 0, 6, -6, rng.randrange(-128, 128)]))
            P[L + 0x0f] = rng.choice([60, rng.randrange(128)])
            P[L + 0x10] = rng.choice([127, 255, 80, rng.randrange(256)])
            P[L + 0x11] = sb(rng.choice([0, 64, -64, rng.randrange(-128, 128)]))
            P[L + 0x12] = sb(rng.choice([0, 0, 12, -12, rng.randrange(-40, 40)]))
            P[L + 0x13] = sb(rng.choice([0, 0, 10, -10, rng.randrange(-128, 128)]))
        poke("iop", hdr + 0x100 + 0x40 + 0x60 * i, P)
    chunk(0x800, 6, 0x10, 0x40)
    for i in range(6):
        S = bytearray(0x10)
        S[0] = 1 if rng.random() < 0.03 else 0
        S[1] = rng.choice([0, 0, 0, 0, 40, rng.randrange(128)])
        S[2] = rng.choice([127, 127, 127, 127, 90, rng.randrange(256)])
        S[3] = rng.choice([1, 1, 2, 3, 0])
        for j in range(3):
            S[4 + 2 * j:6 + 2 * j] = rng.choice([rng.randrange(8), rng.randrange(8), 20]).to_bytes(2, "little")
        poke("iop", hdr + 0x800 + 0x40 + 0x10 * i, S)
    chunk(0x1000, 8, 0x30, 0x40)
    for i in range(8):
        T = bytearray(0x30)
        T[0:2] = rng.choice([rng.randrange(len(samples)), rng.randrange(len(samples)), 99]).to_bytes(2, "little")
        T[2] = rng.choice([0, 0, 0, 0, 20, rng.randrange(256)])
        T[4] = rng.choice([127, 127, 127, 127, 100, rng.randrange(256)])
        T[0x0b] = rng.choice([60, 60, 48, 72, rng.randrange(128)])
        T[0x0c] = sb(rng.choice([0, 0, 30, -30, rng.randrange(-128, 128)]))
        T[0x0d] = sb(rng.choice([0, 0, 64, -40, rng.randrange(-128, 128)]))
        T[0x0f] = rng.randrange(8)
        T[0x10] = rng.choice([127, 255, 100, rng.randrange(256)])
        T[0x12:0x14] = rng.choice([0x00FF, 0x000F, 0x8A0F, 0x7F0F, rng.randrange(65536)]).to_bytes(2, "little")
        T[0x14:0x16] = rng.choice([0x5FC8, 0x1FC0, 0xDFC0, 0x9FE0, rng.randrange(65536)]).to_bytes(2, "little")
        T[0x29] = rng.choice([0x0F, 0x0F, 0x0C, 0x13, 0x2F, rng.randrange(256)])
        if rng.random() < 0.05:
            T[rng.choice([0x05, 0x08, 0x0e, 0x16, 0x18, 0x1a, 0x1c, 0x1e, 0x28])] = 1
        poke("iop", hdr + 0x1000 + 0x40 + 0x30 * i, T)
    sc = bytearray(0x10 + 4 * len(samples))
    struct_u32(sc, 0x0c, len(samples) - 1)
    ents = bytearray()
    for i, a in enumerate(samples):
        struct_u32(sc, 0x10 + 4 * i, 0x100 + 8 * i)
        rate = rng.choice([48000, 44100, 32000, 22050, 96000 & 0xFFFF, 0, 65535, rng.randrange(65536)])
        ents += ((a - base) & NONE).to_bytes(4, "little") + rate.to_bytes(2, "little") + bytes(2)
    poke("iop", hdr + 0x2000, sc)
    poke("iop", hdr + 0x2100, ents)
    lines.append("load 15 %d %d" % (base, hdr))
    m.banks[15] = (1, hdr, base)


def midi_bytes(rng, first=False):
    out = bytearray()
    if first:
        for c in range(4):
            out += bytes([0xC0 | c, rng.randrange(6)])
    for _ in range(rng.randint(1, 12)):
        c = rng.choice([0, 0, 1, 2, 3, rng.randrange(16)])
        k = rng.random()
        key = rng.choice([60, 62, 64, 48, 72, rng.randrange(128)])
        if k < 0.12:
            out += bytes([0xC0 | c, rng.choice([0, 1, 2, 3, 4, 5, 6, rng.randrange(128)])])
        elif k < 0.40:
            out += bytes([0x90 | c, key, rng.choice([100, 127, 64, 1, rng.randrange(128)])])
        elif k < 0.55:
            out += bytes([rng.choice([0x80, 0x90]) | c, key, 0])
        elif k < 0.65:
            v = rng.choice([0, 8191, 16383, 8192, rng.randrange(16384)])
            out += bytes([0xE0 | c, v & 0x7F, v >> 7])
        elif k < 0.85:
            n = rng.choice([0, 0, 7, 10, 11, 64, 64, 120, 121, 123, 1, rng.randrange(128)])
            v = rng.choice([0, 127, 64, 100, rng.randrange(128), rng.randrange(256)])
            if n == 0:
                v = rng.choice([0, 0, 0, 0, 1])
            out += bytes([0xB0 | c, n, v])
        elif k < 0.89:
            out += bytes([0xA0 | c, key, 1]) if rng.random() < 0.5 else bytes([0xD0 | c, 5])
        elif k < 0.93:
            body = bytes(rng.randrange(128) for _ in range(rng.randrange(6)))
            out += b"\xf0" + body + (b"\xf7" if rng.random() < 0.8 else b"")
        elif k < 0.96:
            st = rng.choice([0xF9, 0xFD, 0xF8, 0xFE, 0xF1])
            out += bytes([st]) + bytes(rng.randrange(128) for _ in range(rng.randrange(8)))
        else:
            out += bytes(rng.randrange(256) for _ in range(rng.randrange(1, 4)))
    return bytes(out)


def draw(seed):
    """Returns (script lines, the model's answer lines)."""
    rng = random.Random(seed)
    snd_size = rng.choice([1 << 16, 1 << 16, 1 << 21, 1 << 12])
    m = Synth(snd_size)
    lines = ["init %d" % snd_size]
    want = []

    def poke(kind, at, data):
        mem = m.iop if kind == "iop" else m.snd
        mem[at:at + len(data)] = data
        lines.append("%s %d %s" % (kind, at, bytes(data).hex()))

    # Sample data: runs of blocks, each ending (or not) in a loop-end block.
    samples = []
    for _ in range(rng.randint(3, 10)):
        nblocks = rng.randint(1, 10)
        at = rng.randrange(snd_size // 16) * 16
        if rng.random() < 0.15:
            at = snd_size - 16 * rng.randint(1, 3)  # runs off the end of sound memory
        end = rng.random()
        data = bytearray()
        for b in range(nblocks):
            f = 0
            if rng.random() < 0.2:
                f |= 4
            if b == nblocks - 1 and end < 0.85:
                f |= 1 | (2 if end < 0.45 else 0)
            elif rng.random() < 0.05:
                f |= rng.choice([1, 3])
            data += random_block(rng, f | (rng.randrange(256) & 0xF8 if rng.random() < 0.1 else 0))
        for i in range(0, len(data), 16):
            poke("snd", (at + i) % snd_size, data[i:i + 16])
        samples.append(at + rng.choice([0, 0, 0, rng.randrange(16)]))

    # Banks: one per used port, each with an SE timbre chunk and a sample chunk.
    ports = rng.sample(range(15), rng.randint(1, 4))
    notes_of = {}
    for q in ports:
        hdr = 0x10000 + 0x4000 * q
        base = rng.choice([0, rng.randrange(snd_size), snd_size - 16])
        hd = bytearray(0x40)
        hd[0x0e] = 2 if rng.random() < 0.95 else 1
        for off in (0x24, 0x28, 0x2c):
            hd[off:off + 4] = NONE.to_bytes(4, "little")
        hd[0x30:0x34] = (0x1000).to_bytes(4, "little")
        hd[0x34:0x38] = (0x100).to_bytes(4, "little")
        poke("iop", hdr, hd)
        # sample chunk: highest index, entry offsets, entries {offset, rate}
        sc = bytearray(0x10 + 4 * len(samples))
        sc[0x0c:0x10] = (len(samples) - 1).to_bytes(4, "little")
        ents = bytearray()
        for i, a in enumerate(samples):
            sc[0x10 + 4 * i:0x14 + 4 * i] = (0x100 + 8 * i).to_bytes(4, "little")
            rate = rng.choice([48000, 44100, 24000, 22050, 11025, 0, 65535, rng.randrange(65536)])
            ents += ((a - base) % (1 << 32)).to_bytes(4, "little") + rate.to_bytes(2, "little") + bytes(2)
        poke("iop", hdr + 0x1000, sc)
        poke("iop", hdr + 0x1100, ents)
        # SE timbre chunk: channels 0-1, timbres 0-2
        C = hdr + 0x100
        nch = 2
        tc = bytearray(0x10 + 4 * nch)
        tc[0x0c:0x10] = (nch - 1).to_bytes(4, "little")
        poke("iop", C, tc)
        notes = []
        for ch in range(nch):
            E0 = 0x40 + 0x200 * ch
            poke("iop", C + 0x10 + 4 * ch, E0.to_bytes(4, "little"))
            ntim = 3
            e = bytearray(4 + 4 * ntim)
            e[0] = ntim - 1
            for d in range(ntim):
                e[4 + 4 * d:8 + 4 * d] = (E0 + 0x20 + 0x60 * d).to_bytes(4, "little")
            poke("iop", C + E0, e)
            for d in range(ntim):
                T = C + E0 + 0x20 + 0x60 * d
                size = rng.choice([18, 18, 20, 24])
                lo, cnt = rng.randrange(40, 60), 3
                poke("iop", T, bytes((8).to_bytes(4, "little") + bytes([size, lo, lo + cnt - 1, 0])))
                for k in range(cnt):
                    ne = bytearray(size)
                    ne[0:2] = rng.choice([rng.randrange(len(samples)), rng.randrange(len(samples)),
                                          len(samples) + 1]).to_bytes(2, "little")
                    ne[3] = rng.choice([127, 100, 255, 60, rng.randrange(256)])
                    ne[4] = rng.choice([0, 0, 20, 0xEC, 64, 0x80, 0x7F, rng.randrange(256)])
                    ne[9] = rng.randrange(8)
                    ne[0x0d] = rng.choice([0x0F, 0x0F, 0x0C, 0x03, 0x1F, 0x2F, 0x3F, rng.randrange(256)])
                    ne[0x0e:0x10] = rng.choice([0x00FF, 0x000F, 0x8A0F, 0x7F0F, 0x0F8F, 0xFFFF,
                                                rng.randrange(65536)]).to_bytes(2, "little")
                    ne[0x10:0x12] = rng.choice([0x5FC8, 0x1FC0, 0xDFC0, 0x9FE0, 0x4000 | rng.randrange(64),
                                                rng.randrange(65536)]).to_bytes(2, "little")
                    if rng.random() < 0.05:
                        ne[2] = 1
                    poke("iop", T + 8 + k * size, ne)
                    notes.append((ch, d, lo + k))
        notes_of[q] = notes
        lines.append("load %d %d %d" % (q, base, hdr))
        m.banks[q] = (1, hdr, base)
    if rng.random() < 0.2:
        lines.append("load 16 0 4096")
    midi = rng.random() < 0.6
    midi_sent = False
    if midi:
        midi_bank(rng, poke, samples, snd_size, lines, m)

    t = rng.randrange(0, 5000)
    long_run = rng.random() < 0.25
    steps = rng.randint(20, 60)
    if rng.random() < 0.5:
        lines.append("render %d" % t)
        m.render(t)
    mids = [0xFF, 1, 2, 0x12345678]
    for _ in range(steps):
        t += rng.choice([0, 1, 7, 64, 150, 300, 512, 700]) if not long_run else rng.choice([512, 1024, 2000])
        if rng.random() < 0.02:
            t += rng.choice([RING - 5, RING + 600])
        k = rng.random()
        if k < 0.35:
            burst = rng.random() < 0.1
            for _ in range(rng.randint(60, 200) if burst else rng.randint(1, 6)):
                q = rng.choice(ports + [rng.randrange(16)])
                mid = rng.choice(mids)
                ch, d1, d2 = rng.choice(notes_of.get(q) or [(0, 0, 40)])
                if rng.random() < 0.1:
                    ch, d1, d2 = rng.randrange(4), rng.randrange(5), rng.randrange(35, 70)
                kind = rng.random() * (0.5 if burst else 1)
                if kind < 0.55:
                    pitch = rng.choice([(0, 0), (0, 0), (0, 0x20), (0x7F, 0x7F), (0xFF, 0xFF), (1, 0),
                                        (rng.randrange(128), rng.randrange(64))])
                    d = bytes([0x90 | ch, d1, d2, rng.choice([0, 127, 100, 1, rng.randrange(128)]),
                               rng.choice([0x80, 0x40, 0, 0xFF, 0x7F, rng.randrange(256)]), pitch[0], pitch[1]])
                    d += bytes(rng.randrange(256) for _ in range(rng.choice([0, 0, 0, 3, 16, 17])))
                    if rng.random() < 0.05:
                        d = d[:rng.randint(1, 6)]
                elif kind < 0.8:
                    d = bytes([0xA0 | ch, d1, d2, 0, 0, 0, 0])
                elif kind < 0.88:
                    d = bytes([0xC0, 0x1F])
                elif kind < 0.94:
                    d = bytes([0xC0, 0x1E]) + rng.choice(mids).to_bytes(4, "little") + \
                        rng.choice([0, 0xFF, NONE]).to_bytes(4, "little")
                else:
                    d = bytes(rng.randrange(256) for _ in range(rng.randint(0, 24)))
                lines.append("put %d %d %s" % (q, mid, d.hex()))
                want.append("put %d" % m.put(q, mid, d))
            if midi and rng.random() < 0.7:
                for _ in range(rng.choice([1, 1, 2, 3])):
                    d = midi_bytes(rng, not midi_sent)
                    midi_sent = True
                    lines.append("midi %s" % d.hex())
                    want.append("midi %d" % m.midi_put(d))
            lines.append("tick %d" % t)
            want.append("tick %d" % m.tick(t))
        elif k < 0.40:
            q = rng.choice(ports)
            lines.append("alloff %d %d" % (q, t))
            m.note_off_all(q, t)
        elif k < 0.43:
            q = rng.choice(ports + [15, 16])
            lines.append("soundoff %d %d" % (q, t))
            m.sound_off(q, t)
        elif k < 0.47:
            q, val = rng.choice(ports + [15, 16, 99]), rng.choice([256, 128, 0, 512, 0xFFFF, rng.randrange(65536)])
            lines.append("vol %d %d" % (q, val))
            m.set_volume(q, val)
        elif k < 0.49:
            mode = rng.choice([0, 1, 1, 2])
            lines.append("mode %d" % mode)
            want.append("mode %d" % m.set_mode(mode))
        elif k < 0.60:
            u = rng.choice([0, 1, 0, 1, 2])
            p = rng.choice([0, 1, 2, 3, 9, 9, 2, 1, rng.randrange(10), 10, 11])
            if long_run:
                p = rng.choice([1, 2, 9])
            mode = p | rng.choice([0x100, 0x100, 0])
            dl = rng.choice([0x3FFF, 0x7FFF, 0x8000, 0, 0xC000, rng.randrange(65536)]) | rng.choice([0, 0x10000])
            dr = rng.choice([dl & 0xFFFF, 0x3FFF, rng.randrange(65536)])
            lines.append("rev %d %d %d %d %d" % (u, mode, dl, dr, t))
            want.append("rev %d" % m.set_reverb(u, mode, dl, dr, t))
        else:
            n = rng.choice([512, 512, 256, 0, 1, t + 1 if t < 600 else 513] + [512] * 28 + [RING + 9])
            g = [rng.choice([0x8000, 0x8000, 0x4000, 0, 0x7FFF, 0x10000, -0x8000]) for _ in range(4)]
            fill = rng.choice([0, 0, 0, 30000, -30000, rng.randrange(-32768, 32768)])
            lines.append("mix %d %d %d %d %d %d %d" % (t, n, g[0], g[1], g[2], g[3], fill))
            want.append("mix" + "".join(" %d" % x for x in m.mix(t, n, g, fill)))
            if rng.random() < 0.3 and m.started and t > 0:
                a = max(t - 64, m.rendered - 64, 0)
                if a >= t - RING:
                    lines.append("dry %d %d" % (a, t))
                    want.append("dry" + "".join(" %d" % x for f in range(a, t) for x in m.dry[f % RING]))
        if rng.random() < 0.1:
            lines.append("voices")
            want.extend(m.voice_lines())
    lines.append("voices")
    want.extend(m.voice_lines())
    lines.append("stats")
    want.append(m.stats())
    return lines, want


def first_difference(want, got):
    a, b = want.split(), got.split()
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else "(none)"
        y = b[i] if i < len(b) else "(none)"
        if x != y:
            return i - 1, x, y
    return -1, "", ""


def main():
    p = argparse.ArgumentParser()
    p.add_argument("replay", nargs="?")
    p.add_argument("--seeds", default="1:16")
    p.add_argument("--script", type=int)
    a = p.parse_args()
    if a.script is not None:
        print("\n".join(draw(a.script)[0]))
        return 0
    first, count = seed_range("TVK_SYNTH_MODEL_SEEDS", a.seeds, "hsyn_model")
    if not a.replay:
        print("hsyn_model: the replay tool is needed to compare seeds", file=sys.stderr)
        return 2
    failures = 0
    for seed in range(first, first + count):
        lines, want = draw(seed)
        run = subprocess.run([a.replay], input="\n".join(lines) + "\n", stdout=subprocess.PIPE, text=True)
        got = run.stdout.split("\n")[:-1]
        if run.returncode != 0:
            print("MISMATCH seed %d: hsyn_replay exited with %d" % (seed, run.returncode))
            failures += 1
            continue
        for i in range(max(len(want), len(got))):
            w = want[i] if i < len(want) else "(nothing)"
            g = got[i] if i < len(got) else "(nothing)"
            if w != g:
                idx, x, y = first_difference(w, g)
                kind = w.split()[0] if w.split() else "?"
                print("MISMATCH seed %d, answer %d (%s): first difference at sample %d: model %s, synthesizer %s"
                      % (seed, i, kind, idx, x, y))
                failures += 1
                break
    print("synth model: %d of %d seeds agree (%d:%d)" % (count - failures, count, first, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
