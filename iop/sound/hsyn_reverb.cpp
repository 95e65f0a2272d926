// The synthesizer's two reverb units: a half-rate core in the sound chip's
// register form between a 39-tap decimating filter on its input and the same
// filter as interpolator on its output. Everything is 32-bit wrapping
// arithmetic with arithmetic shifts, as the chip computes it.
#include "iop/sound/ps2_hsyn.h"

#include <cstring>

namespace {

// Buffer length per preset in units of four samples, so preset 1 gets 1240 * 4 = 4960. Each entry
// exceeds the address registers in its kPreset row, and none is zero, which keeps the modulo by
// len valid.
const uint32_t kSize[10] = {2, 1240, 1000, 2312, 3580, 5564, 7896, 12296, 12296, 1920};

// Columns follow enum Reg. ps2_hsyn_set_reverb copies a whole row into regs, so the two orders
// must change together.
const uint16_t kPreset[10][32] = {
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0001, 0x0001, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0001, 0x0001, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    {0x007D, 0x005B, 0x6D80, 0x54B8, 0xBED0, 0x0000, 0x0000, 0xBA80, 0x5800, 0x5300, 0x04D6, 0x0333, 0x03F0, 0x0227, 0x0374, 0x01EF, 0x0336, 0x01B7, 0x0335, 0x01B6, 0x0334, 0x01B5, 0x0334, 0x01B5, 0x0334, 0x01B5, 0x01B4, 0x0136, 0x00B8, 0x005C, 0x8000, 0x8000},
    {0x0033, 0x0025, 0x70F0, 0x4FA8, 0xBCE0, 0x4410, 0xC0F0, 0x9C00, 0x5280, 0x4EC0, 0x03E4, 0x031B, 0x03A4, 0x02AF, 0x0372, 0x0266, 0x031C, 0x025D, 0x025C, 0x018E, 0x022F, 0x0135, 0x01D2, 0x00B7, 0x018F, 0x00B5, 0x00B4, 0x0080, 0x004C, 0x0026, 0x8000, 0x8000},
    {0x00B1, 0x007F, 0x70F0, 0x4FA8, 0xBCE0, 0x4510, 0xBEF0, 0xB4C0, 0x5280, 0x4EC0, 0x0904, 0x076B, 0x0824, 0x065F, 0x07A2, 0x0616, 0x076C, 0x05ED, 0x05EC, 0x042E, 0x050F, 0x0305, 0x0462, 0x02B7, 0x042F, 0x0265, 0x0264, 0x01B2, 0x0100, 0x0080, 0x8000, 0x8000},
    {0x00E3, 0x00A9, 0x6F60, 0x4FA8, 0xBCE0, 0x4510, 0xBEF0, 0xA680, 0x5680, 0x52C0, 0x0DFB, 0x0B58, 0x0D09, 0x0A3C, 0x0BD9, 0x0973, 0x0B59, 0x08DA, 0x08D9, 0x05E9, 0x07EC, 0x04B0, 0x06EF, 0x03D2, 0x05EA, 0x031D, 0x031C, 0x0238, 0x0154, 0x00AA, 0x8000, 0x8000},
    {0x01A5, 0x0139, 0x6000, 0x5000, 0x4C00, 0xB800, 0xBC00, 0xC000, 0x6000, 0x5C00, 0x15BA, 0x11BB, 0x14C2, 0x10BD, 0x11BC, 0x0DC1, 0x11C0, 0x0DC3, 0x0DC0, 0x09C1, 0x0BC4, 0x07C1, 0x0A00, 0x06CD, 0x09C2, 0x05C1, 0x05C0, 0x041A, 0x0274, 0x013A, 0x8000, 0x8000},
    {0x033D, 0x0231, 0x7E00, 0x5000, 0xB400, 0xB000, 0x4C00, 0xB000, 0x6000, 0x5400, 0x1ED6, 0x1A31, 0x1D14, 0x183B, 0x1BC2, 0x16B2, 0x1A32, 0x15EF, 0x15EE, 0x1055, 0x1334, 0x0F2D, 0x11F6, 0x0C5D, 0x1056, 0x0AE1, 0x0AE0, 0x07A2, 0x0464, 0x0232, 0x8000, 0x8000},
    {0x0003, 0x0003, 0x7FFF, 0x7FFF, 0x0000, 0x0000, 0x0000, 0x8100, 0x0000, 0x0000, 0x1FFD, 0x0FFD, 0x1009, 0x0009, 0x0000, 0x0000, 0x1009, 0x0009, 0x1FFF, 0x1FFF, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1008, 0x1004, 0x0008, 0x0004, 0x8000, 0x8000},
    {0x0003, 0x0003, 0x7FFF, 0x7FFF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x1FFD, 0x0FFD, 0x1009, 0x0009, 0x0000, 0x0000, 0x1009, 0x0009, 0x1FFF, 0x1FFF, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1FFE, 0x1008, 0x1004, 0x0008, 0x0004, 0x8000, 0x8000},
    {0x0017, 0x0013, 0x70F0, 0x4FA8, 0xBCE0, 0x4510, 0xBEF0, 0x8500, 0x5F80, 0x54C0, 0x0371, 0x02AF, 0x02E5, 0x01DF, 0x02B0, 0x01D7, 0x0358, 0x026A, 0x01D6, 0x011E, 0x012D, 0x00B1, 0x011F, 0x0059, 0x01A0, 0x00E3, 0x0058, 0x0040, 0x0028, 0x0014, 0x8000, 0x8000},
};

enum Reg {
    dAPF1, dAPF2, vIIR, vCOMB1, vCOMB2, vCOMB3, vCOMB4, vWALL, vAPF1, vAPF2,
    mLSAME, mRSAME, mLCOMB1, mRCOMB1, mLCOMB2, mRCOMB2, dLSAME, dRSAME, mLDIFF, mRDIFF,
    mLCOMB3, mRCOMB3, mLCOMB4, mRCOMB4, dLDIFF, dRDIFF, mLAPF1, mRAPF1, mLAPF2, mRAPF2, vLIN, vRIN,
};

// Tap k of the filter; tap 19 meets the sample 19 frames old.
constexpr int32_t tap(int k)
{
    // Weights at odd distances 1, 3 ... 19 from the centre; other even distances weigh nothing.
    // The whole filter sums to 16384 + 2 * 8191 = 32766, just under unity after the shift by 15.
    constexpr int32_t odd[10] = {10246, -2960, 1332, -616, 266, -103, 35, -10, 2, -1};
    int d = k > 19 ? k - 19 : 19 - k;
    if (d == 0)
        return 16384;
    return d % 2 ? odd[d / 2] : 0;
}

// Signed overflow is undefined in C++, so these three wrap in unsigned and convert back.
int32_t mul(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }
int32_t add(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
int32_t sub(int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }

// A short-lived view that ps2_hsyn_reverb_run builds for each active unit; the state that must
// survive between runs stays in r.
struct Unit {
    Ps2HsynReverb &r;
    uint64_t &clips;

    // Gains are signed with 32768 as one, so a vLIN of 0x8000 reads as -32768 and inverts the
    // input.
    int32_t v(Reg k) const { return (int16_t)r.regs[k]; }
    // Address registers count four samples each and are relative to pos, so advancing pos ages the
    // stored samples without moving them.
    uint32_t at(Reg k) const { return (4u * r.regs[k] + r.pos) % r.len; }
    // The cell that at(k) named one step ago. Adding len first keeps the unsigned sum from going
    // below zero.
    uint32_t before(Reg k) const { return (4u * r.regs[k] + r.pos + r.len - 1) % r.len; }
    // Reads 4 * d samples behind m: with dAPF1 = 125, the value stored at m comes back 500 steps
    // later. The remainder keeps the dividend's sign, hence the fold for a negative x.
    uint32_t apf(Reg m, Reg d) const
    {
        int64_t x = ((int64_t)4 * r.regs[m] - (int64_t)4 * r.regs[d] + r.pos) % r.len;
        return (uint32_t)(x < 0 ? x + r.len : x);
    }
    int16_t clamp(int32_t x) const
    {
        if (x > 32767 || x < -32768) {
            clips++;
            return x > 0 ? 32767 : -32768;
        }
        return (int16_t)x;
    }
    // One-pole low-pass: moves last step's output at m towards the input plus the wall-scaled
    // sample at d, by the fraction vIIR. Only the stored result is clamped; the sums before it
    // wrap.
    void reflect(Reg m, Reg d, int32_t in)
    {
        int32_t prev = r.buf[before(m)];
        int32_t w = mul(r.buf[at(d)], v(vWALL)) >> 15;
        int32_t x = add(prev, mul(sub(add(w, in), prev), v(vIIR)) >> 15);
        r.buf[at(m)] = clamp(x);
    }
    int32_t side(Reg c1, Reg c2, Reg c3, Reg c4, Reg apf1, Reg apf2)
    {
        // Each comb product is shifted before the addition, so the low bits are dropped four
        // times; summing first would give different results.
        int32_t c = add(add(mul(v(vCOMB1), r.buf[at(c1)]) >> 15, mul(v(vCOMB2), r.buf[at(c2)]) >> 15),
                        add(mul(v(vCOMB3), r.buf[at(c3)]) >> 15, mul(v(vCOMB4), r.buf[at(c4)]) >> 15));
        int32_t a = r.buf[apf(apf1, dAPF1)];
        c = sub(c, mul(v(vAPF1), a) >> 15);
        // The buffer gets the clamped value while the unclamped c carries on into the output path.
        // The second all-pass does the same.
        r.buf[at(apf1)] = clamp(c);
        c = add(a, mul(c, v(vAPF1)) >> 15);
        a = r.buf[apf(apf2, dAPF2)];
        c = sub(c, mul(v(vAPF2), a) >> 15);
        r.buf[at(apf2)] = clamp(c);
        return add(a, mul(c, v(vAPF2)) >> 15);
    }
    // One half-rate step. The reflections store their results before the combs read the buffer,
    // and pos moves last so that both sides work from the same position.
    void step(int32_t xl, int32_t xr, int32_t &lo, int32_t &ro)
    {
        int32_t lin = mul(v(vLIN), xl) >> 15, rin = mul(v(vRIN), xr) >> 15;
        reflect(mLSAME, dLSAME, lin);
        reflect(mRSAME, dRSAME, rin);
        // The cross reflections read the opposite side's delay, which is how left and right bleed
        // into each other.
        reflect(mLDIFF, dRDIFF, lin);
        reflect(mRDIFF, dLDIFF, rin);
        lo = side(mLCOMB1, mLCOMB2, mLCOMB3, mLCOMB4, mLAPF1, mLAPF2);
        ro = side(mRCOMB1, mRCOMB2, mRCOMB3, mRCOMB4, mRAPF1, mRAPF2);
        r.pos = (r.pos + 1) % r.len;
    }
};

// The filter over a ring whose oldest sample sits at q.
int64_t filter(const int32_t *ring, uint32_t q)
{
    // The caller passes the slot after the newest sample, so k runs from oldest to newest. The
    // 64-bit sum keeps the products from wrapping before the caller's shift.
    int64_t sum = 0;
    for (int k = 0; k < PS2_HSYN_REV_TAPS; k++)
        sum += (int64_t)tap(k) * ring[(q + k) % PS2_HSYN_REV_TAPS];
    return sum;
}

} // namespace

extern "C" {

uint32_t ps2_hsyn_rev_size(uint32_t preset) { return preset <= 9 ? kSize[preset] : 0; }

const uint16_t *ps2_hsyn_rev_preset(uint32_t preset) { return preset <= 9 ? kPreset[preset] : nullptr; }

int32_t ps2_hsyn_set_reverb(Ps2Hsyn *s, uint32_t unit, uint32_t mode, uint32_t dl, uint32_t dr, uint64_t frame)
{
    // Bit 0x100 asks for a clear and is not part of the preset number: 0x101 clears and selects
    // preset 1. Other high bits leave p above 9 and are rejected.
    uint32_t p = mode & ~0x100u;
    if (unit > 1 || p > 9) {
        s->st.rev_bad++;
        return -100;
    }
    // Frames before the change must be rendered with the old settings, so this has to come before
    // any write to r.
    ps2_hsyn_render_to(s, frame);
    Ps2HsynReverb &r = s->reverb[unit];
    if (mode & 0x100) {
        std::memset(r.buf, 0, sizeof r.buf);
        std::memset(r.in_ring, 0, sizeof r.in_ring);
        std::memset(r.out_ring, 0, sizeof r.out_ring);
    }
    uint32_t len = kSize[p] * 4;
    // Presets of equal length, such as 7 and 8, keep their position, so without the clear bit the
    // old tail continues under the new registers.
    if (len != r.len)
        r.pos = 0;
    r.preset = p;
    r.len = len;
    std::memcpy(r.regs, kPreset[p], sizeof r.regs);
    r.depth_left = (int16_t)dl;
    r.depth_right = (int16_t)dr;
    s->st.rev_sets++;
    return 0;
}

// Adds the reverb of frames from..to-1 onto dry. The voices must already have finished these
// frames in wet, since each is read just once.
void ps2_hsyn_reverb_run(Ps2Hsyn *s, uint64_t from, uint64_t to)
{
    for (uint32_t u = 0; u < 2; u++) {
        Ps2HsynReverb &r = s->reverb[u];
        // Preset 0 means off: nothing is added, and the rings and fpos stand still.
        if (r.preset == 0)
            continue;
        Unit unit{r, s->st.rev_clips};
        const int32_t depth[2] = {r.depth_left, r.depth_right};
        for (uint64_t j = from; j < to; j++) {
            const int32_t *wet = s->wet[j % PS2_HSYN_RING];
            int32_t *dry = s->dry[j % PS2_HSYN_RING];
            // q takes the newest sample, which leaves q1 as the oldest and the start for filter.
            uint32_t q = r.fpos, q1 = (q + 1) % PS2_HSYN_REV_TAPS;
            r.in_ring[0][q] = wet[2 * u];
            r.in_ring[1][q] = wet[2 * u + 1];
            int32_t out[2] = {0, 0};
            // The core runs on even absolute frames, so the result does not depend on how
            // rendering is split into calls. Odd frames put zeros into out_ring for the
            // interpolator to fill.
            if (j % 2 == 0) {
                int32_t x[2];
                for (int c = 0; c < 2; c++)
                    x[c] = unit.clamp((int32_t)(filter(r.in_ring[c], q1) >> 15));
                unit.step(x[0], x[1], out[0], out[1]);
                s->st.rev_steps++;
            }
            r.out_ring[0][q] = out[0];
            r.out_ring[1][q] = out[1];
            r.fpos = q1;
            for (int c = 0; c < 2; c++) {
                int32_t y = (int32_t)(filter(r.out_ring[c], q1) >> 15);
                // Every second interpolator input is zero, which halves its level; the factor of 2
                // restores it before the depth's shift by 15.
                int32_t add_v = (int32_t)((uint32_t)mul(depth[c], y) * 2u) >> 15;
                dry[2 * u + c] = add(dry[2 * u + c], add_v);
            }
        }
    }
}

} // extern "C"
