// The inline side of the VU1 runtime header, with host-float stand-ins for the
// exported float rules.
#include "runtime/ps2_vu1.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// The copy moves the bit pattern unchanged, with no numeric conversion and no aliasing trouble.
float f_of(uint32_t b) {
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}
uint32_t b_of(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}
} // namespace

extern "C" {
uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t*) { return b_of(f_of(a) + f_of(b)); }
uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t*) { return b_of(f_of(a) - f_of(b)); }
uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t*) { return b_of(f_of(a) * f_of(b)); }
// The scale is 2 to the power frac, and the cast drops the fraction toward zero: 1.5 with frac 4
// gives 24.
uint32_t ps2f_ftoi(uint32_t bits, int frac) { return uint32_t(int32_t(f_of(bits) * float(1 << frac))); }
uint32_t ps2f_itof(uint32_t value, int frac) { return b_of(float(int32_t(value)) / float(1 << frac)); }
}

namespace {

TEST(Vu1Header, RegistersAndMemory) {
    static Ps2Vu v;
    std::memset(&v, 0, sizeof v);
    // The struct is all zero, yet vf0.w reads as 1.0: the accessor supplies the constant, so reads
    // of vf0 must not go to the array directly.
    EXPECT_EQ(ps2_vu_vf(&v, 0, 3), 0x3F800000u);
    EXPECT_EQ(ps2_vu_vf(&v, 0, 0), 0u);
    const uint32_t m[4] = {1, 2, 3, 4};
    ps2_vu_put(&v, 0, 15, m);
    EXPECT_EQ(ps2_vu_vf(&v, 0, 3), 0x3F800000u);
    EXPECT_EQ(v.vf[0][0], 0u);
    // The mask runs x = 8, y = 4, z = 2, w = 1, so 0x9 leaves y and z alone.
    ps2_vu_put(&v, 7, 0x9, m);  // x and w
    EXPECT_EQ(v.vf[7][0], 1u);
    EXPECT_EQ(v.vf[7][1], 0u);
    EXPECT_EQ(v.vf[7][3], 4u);

    ps2_vu_vi_put(&v, 3, 0x12345);
    EXPECT_EQ(v.vi[3], 0x2345);
    ps2_vu_vi_put(&v, 0, 7);
    EXPECT_EQ(v.vi[0], 0);

    // Quadword 0 now holds 1, 0, 0, 4. Address 0x400 is 1024 quadwords, or 16 KiB, one full turn
    // of data memory.
    ps2_vu_sq(&v, 0xF, 7, 0);
    ps2_vu_lq(&v, 0xF, 8, 0x400);  // wraps to quadword 0
    EXPECT_EQ(v.vf[8][3], 4u);
    // Only the low 16 bits are stored, widened with zeros to a 32-bit lane. Mask 0x6 picks y and
    // z, so x still reads 0 below.
    ps2_vu_isw(&v, 0x6, 2, 0x1ABCD);
    EXPECT_EQ(ps2_vu_ilw(&v, 0x2, 2), 0xABCDu);
    EXPECT_EQ(ps2_vu_ilw(&v, 0x8, 2), 0u);
    uint32_t lane;
    std::memcpy(&lane, v.data_mem + 32 + 4, 4);
    EXPECT_EQ(lane, 0xABCDu);
}

TEST(Vu1Header, QIsDelayedUntilWaitq) {
    static Ps2Vu v;
    std::memset(&v, 0, sizeof v);
    v.q = b_of(1);
    v.cyc = 100;
    // Started at cycle 100 with latency 7, the result is due at 107. At cycle 101 the multiply
    // still sees Q = 1; the wait moves the clock on and publishes 8, giving 2 * 8 = 16.
    ps2_vu_q_start(&v, b_of(8), 7);
    v.vf[1][0] = v.vf[1][1] = v.vf[1][2] = v.vf[1][3] = b_of(2);
    uint32_t u[4];
    v.cyc += 1;
    ps2_vu_arith(&v, u, 2, 1, 0, 5);  // mul by Q: the old one
    EXPECT_EQ(u[0], b_of(2));
    ps2_vu_waitq(&v);
    EXPECT_GE(v.cyc, 107u);
    EXPECT_EQ(v.q, b_of(8));
    ps2_vu_arith(&v, u, 2, 1, 0, 5);
    EXPECT_EQ(u[3], b_of(16));
}

TEST(Vu1Header, ArithOperandsAndClip) {
    static Ps2Vu v;
    std::memset(&v, 0, sizeof v);
    for (int k = 0; k < 4; ++k) {
        v.vf[1][k] = b_of(float(k + 1));   // 1 2 3 4
        v.vf[2][k] = b_of(float(10 * (k + 1)));
        v.acc[k] = b_of(100);
    }
    v.i = b_of(0.5f);
    uint32_t u[4];
    // The last argument selects the second operand: 0 to 3 broadcast a lane, 4 takes the whole
    // vector, 5 is Q and 6 is I. Here x is 1 + 40.
    ps2_vu_arith(&v, u, 0, 1, 2, 3);  // add w broadcast
    EXPECT_EQ(u[0], b_of(41));
    // The accumulator is the addend: 100 + 2 * 20 = 140 in y.
    ps2_vu_arith(&v, u, 3, 1, 2, 4);  // madd vector
    EXPECT_EQ(u[1], b_of(140));
    ps2_vu_arith(&v, u, 4, 1, 0, 6);  // msub by I
    EXPECT_EQ(u[3], b_of(98));
    ps2_vu_arith(&v, u, 0, 0, 0, 4);  // vf0 + vf0
    EXPECT_EQ(u[3], b_of(2));
    ps2_vu_arith(&v, u, 6, 2, 1, 4);  // mini
    EXPECT_EQ(u[2], b_of(3));
    ps2_vu_arith(&v, u, 5, 2, 1, 0);  // max against x broadcast
    EXPECT_EQ(u[0], b_of(10));

    // x = 5 > w = 4, y = -5 < -4, z inside
    v.vf[3][0] = b_of(5);
    v.vf[3][1] = b_of(-5);
    v.vf[3][2] = b_of(1);
    v.vf[4][3] = b_of(-4);
    // The bounds use the magnitude of w, so -4 acts as 4. Bit 0 reports x above the bound and bit
    // 3 reports y below its negative, giving 0x9.
    EXPECT_EQ(ps2_vu_clipw(&v, 3, 4), 0x9u);
    v.cyc = 10;
    ps2_vu_clip_push(&v, 0x9);
    EXPECT_EQ(ps2_vu_clip(&v), 0u);  // not ready yet
    v.cyc += PS2_VU_CLIP_LATENCY;
    EXPECT_EQ(ps2_vu_clip(&v), 0x9u);
    // A new result shifts the older ones up by six bits: 0x9 << 6 | 0x3 = 0x243.
    ps2_vu_clip_push(&v, 0x3);
    v.cyc += 100;
    EXPECT_EQ(ps2_vu_clip(&v), 0x243u);
    // All nine pushes fall in one cycle, so none has come due. The queue holds eight; the ninth
    // forces the oldest out early, which clip_early counts.
    for (int k = 0; k < 9; ++k)
        ps2_vu_clip_push(&v, 1);
    EXPECT_EQ(v.clip_count, 8u);
    EXPECT_EQ(v.clip_early, 1u);
    ps2_vu_clip_set(&v, 0x1FFFFFF);
    EXPECT_EQ(v.clip, 0xFFFFFFu);
}

} // namespace
