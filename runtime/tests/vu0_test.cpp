// VU0 macro operations on the context's vector registers, and the SIMD fast
// path held bit for bit to the exact four-lane routine.
#include "runtime/tests/guest_env.h"
#include "runtime/vu0_internal.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;

namespace {

using Vec = std::array<uint32_t, 4>;
constexpr uint32_t kOne = 0x3F800000, kTwo = 0x40000000;
// Bit 3 selects x, bit 2 y, bit 1 z and bit 0 w, so the later mask 0x5 writes y and w.
constexpr unsigned kXYZW = 0xF;

// Copies raw bits straight into the context, so it can plant values in vf0 and patterns with
// exponent 255 that float code might alter.
void set_vf(Ps2Ctx& c, unsigned r, Vec v) { std::memcpy(c.vf[r], v.data(), 16); }
// Returns the stored bits. For vf0 that is the storage, not the (0, 0, 0, 1) that the operations
// read from it, which lets tests tell a dropped write from the constant.
Vec vf(const Ps2Ctx& c, unsigned r) {
    Vec v;
    std::memcpy(v.data(), c.vf[r], 16);
    return v;
}
Vec acc(const Ps2Ctx& c) {
    Vec v;
    std::memcpy(v.data(), c.vacc, 16);
    return v;
}

// A pattern mostly in the range where the fast path applies, sometimes at
// its edges: zero and top exponents, denormals, far-apart exponents.
uint32_t random_pattern(std::mt19937& rng, int centre) {
    uint32_t sign = (rng() & 1) << 31, frac = rng() & 0x7FFFFF;
    int e;
    switch (rng() % 16) {
    // The random fraction is kept, so this is nearly always a denormal rather than a plain zero.
    case 0: e = 0; break;
    case 1: e = 255; break;
    case 2: e = 1 + (int)(rng() % 3); break;
    case 3: e = (int)(rng() % 256); break;
    // Up to 20 binades either side of the centre, so two lanes drawn with the same centre can lie
    // as far as 40 apart.
    default: e = centre + (int)(rng() % 41) - 20; break;
    }
    // A centre of 1 can give -19 and one of 254 can give 274. Without the clamp such an exponent
    // would spill into the sign bit when shifted into place.
    e = e < 0 ? 0 : e > 255 ? 255 : e;
    return sign | (uint32_t)e << 23 | frac;
}

} // namespace

// The exact routine sets the reference for each random vector. The fast path is compared where it
// accepts the input, and the dispatching op4 is compared on every vector, so the fallback is
// covered too.
TEST(Vu0FastPath, SameBitsAsExactRoutine) {
    // One generator with a fixed seed runs on through the three operations, so each run of the
    // test meets the same inputs.
    std::mt19937 rng(5900);
    const char* names[] = {"add", "sub", "mul"};
    for (unsigned op = 0; op < 3; ++op) {
        int fast = 0, failures = 0;
        const int rounds = 100000;
        for (int i = 0; i < rounds; ++i) {
            // Centres near 127 for sums, spread out for products to reach both range ends.
            int centre = op == 2 ? 64 + (int)(rng() % 128) : 1 + (int)(rng() % 254);
            uint32_t a[4], b[4], want[4], got[4], flags = 0;
            for (int l = 0; l < 4; ++l) {
                a[l] = random_pattern(rng, centre);
                b[l] = random_pattern(rng, centre);
            }
            // Most vectors are clean; lanes of others are at the edges.
            if (rng() % 4 != 0)
                for (int l = 0; l < 4; ++l) {
                    // Sign and fraction stay, and the exponent becomes 115 to 134. Two lanes then
                    // differ by at most 19 binades, and a product's exponent lies between 115 +
                    // 115 - 127 = 103 and 134 + 134 - 127 + 1 = 142, far from both ends. About
                    // three vectors in four get this, which the count of fast results below relies
                    // on.
                    a[l] = (a[l] & 0x807FFFFF) | (uint32_t)(115 + rng() % 20) << 23;
                    b[l] = (b[l] & 0x807FFFFF) | (uint32_t)(115 + rng() % 20) << 23;
                }
            ps2fi_op4_slow(want, a, b, op, &flags);
            // A false return means the vector was refused, and got is then not looked at.
            if (ps2vu0::op4_fast(got, a, b, op)) {
                ++fast;
                // The comparison is on bytes because a float compare would take -0 for +0. The
                // increment sits behind the mismatch test, so each mismatch is counted but just
                // the first five of an operation are printed.
                if (std::memcmp(got, want, 16) != 0 && failures++ < 5)
                    ADD_FAILURE() << names[op] << std::hex << " lanes 0x" << a[0] << " 0x" << a[1] << " 0x" << a[2]
                                  << " 0x" << a[3] << " / 0x" << b[0] << " 0x" << b[1] << " 0x" << b[2] << " 0x"
                                  << b[3] << ": fast 0x" << got[0] << " 0x" << got[1] << " 0x" << got[2] << " 0x"
                                  << got[3] << ", exact 0x" << want[0] << " 0x" << want[1] << " 0x" << want[2]
                                  << " 0x" << want[3];
            }
            // got is reused, so op4 has to write all four lanes itself when the fast path has
            // refused.
            ps2vu0::op4(got, a, b, op);
            if (std::memcmp(got, want, 16) != 0 && failures++ < 5)
                ADD_FAILURE() << names[op] << ": dispatch differs from the exact routine";
        }
        EXPECT_EQ(failures, 0) << names[op];
        // The fast path must actually carry the clean vectors.
        EXPECT_GT(fast, rounds / 2) << names[op];
    }
}

// Each refused vector has one bad lane among three ordinary ones, which shows that a single lane
// is enough to turn the whole vector away.
TEST(Vu0FastPath, RefusesEdgeLanes) {
    uint32_t out[4];
    const Vec ones{kOne, kOne, kOne, kOne};
    Vec a = ones;
    a[2] = 0x7F800000; // exponent 255
    EXPECT_FALSE(ps2vu0::op4_fast(out, a.data(), ones.data(), ps2vu0::kAdd));
    a = ones;
    a[1] = 0x30000000; // 2^-31: 31 binades below 1.0
    EXPECT_FALSE(ps2vu0::op4_fast(out, a.data(), ones.data(), ps2vu0::kSub));
    // The same operands pass as a product, since multiplying needs no alignment: 2^-31 * 1.0 has
    // exponent field 96, well inside the range.
    EXPECT_TRUE(ps2vu0::op4_fast(out, a.data(), ones.data(), ps2vu0::kMul));
    a = ones;
    a[3] = 0x00800000; // 2^-126 * 0.5 underflows
    Vec half{0x3F000000, 0x3F000000, 0x3F000000, 0x3F000000};
    EXPECT_FALSE(ps2vu0::op4_fast(out, a.data(), half.data(), ps2vu0::kMul));
    // Unlike 2^-126 above, this operand counts as zero before the multiply, so the result is an
    // exact zero and not an underflow.
    a[3] = 0x00000001; // a denormal is a zero, which is fine
    EXPECT_TRUE(ps2vu0::op4_fast(out, a.data(), half.data(), ps2vu0::kMul));
    EXPECT_EQ(out[3], 0u);
}

TEST(Vu0Macro, ArithmeticEdgeCases) {
    struct Case {
        const char* what;
        // The arguments after the context are the lane mask, the destination, fs, ft and the
        // operand mode, in the order the loop below passes them.
        void (*op)(Ps2Ctx*, unsigned, unsigned, unsigned, unsigned, unsigned);
        Vec s, t, result;
    };
    const uint32_t p100 = 0x71800000; // 2^100
    // Each row is fs, ft and the expected bits. In the truncation row, 0x3F800001 + 2^-24 lies
    // exactly halfway between two floats: rounding to even would give 0x3F800002, truncation keeps
    // 0x3F800001. In the exponent 255 row, 2^128 - 2^127 gives 2^127, where IEEE arithmetic would
    // give infinity. In the max and mini rows a denormal ties with a zero of either sign, yet the
    // chosen pattern comes out unflushed.
    const Case cases[] = {
        {"clamp through the exact routine", ps2_vmul, {p100, kOne, 0x80000000, kTwo}, {p100, kTwo, kOne, 0xF1800000},
         {0x7FFFFFFF, kTwo, 0x80000000, 0xF2000000}},
        {"truncated, not to nearest even", ps2_vadd, {0x3F800001, kOne, kOne, kOne},
         {0x33800000, 0x33800000, 0xB3800000, 0x34000000}, {0x3F800001, kOne, 0x3F7FFFFF, 0x3F800001}},
        {"denormal is zero in arithmetic", ps2_vadd, {0x00000001, 0x80000001, 0x807FFFFF, 0x00000001},
         {kOne, 0x80000000, 0x00000000, 0x80000000}, {kOne, 0x80000000, 0x00000000, 0x00000000}},
        {"subtract signs of zero", ps2_vsub, {0x80000000, 0x00000000, 0x80000000, kOne},
         {0x00000000, 0x80000000, 0x80000000, kOne}, {0x80000000, 0x00000000, 0x00000000, 0x00000000}},
        {"exponent 255 as a number", ps2_vsub, {0x7FFFFFFF, 0x7F800000, 0xFF800000, 0x7F7FFFFF},
         {0x7F7FFFFF, 0x7F000000, 0x7F800000, 0xFF7FFFFF}, {0x7F7FFFFF, 0x7F000000, 0xFFFFFFFF, 0x7FFFFFFF}},
        {"product underflow", ps2_vmul, {0x00800000, 0x80800000, 0x1F800000, kOne},
         {0x00800000, 0x00800000, 0x1F800000, 0x00800000}, {0, 0x80000000, 0, 0x00800000}},
        {"max keeps fs on ties", ps2_vmax, {0x80000000, 0x00000001, 0x00000001, kOne},
         {0x00000000, 0x80000000, kOne, 0x7FFFFFFF}, {0x80000000, 0x00000001, kOne, 0x7FFFFFFF}},
        {"mini keeps fs on ties", ps2_vmini, {0x00000001, 0x80000000, 0xBF800000, 0xFFFFFFFF},
         {0x80000000, 0x00400000, 0x00000001, 0xFF7FFFFF}, {0x00000001, 0x80000000, 0xBF800000, 0xFFFFFFFF}},
    };
    for (const Case& k : cases) {
        // A new environment for each row keeps one row's registers from reaching the next.
        GuestEnv g;
        set_vf(g.c, 1, k.s);
        set_vf(g.c, 2, k.t);
        k.op(&g.c, kXYZW, 3, 1, 2, 4);
        EXPECT_EQ(vf(g.c, 3), k.result) << k.what;
    }
}

TEST(Vu0Macro, RegisterZeroAndMasks) {
    GuestEnv g;
    set_vf(g.c, 0, {1, 2, 3, 4}); // whatever vf0 holds, it reads as (0, 0, 0, 1)
    set_vf(g.c, 2, {kOne, kTwo, 0x40400000, 0x40800000});
    ps2_vadd(&g.c, kXYZW, 3, 0, 2, 4);
    // The w lane is 4.0 + 1.0 = 5.0. Had the stored 4 been used, a denormal taken as zero, it
    // would have stayed 4.0.
    EXPECT_EQ(vf(g.c, 3), (Vec{kOne, kTwo, 0x40400000, 0x40A00000}));
    ps2_vadd(&g.c, kXYZW, 0, 2, 2, 4);
    EXPECT_EQ(vf(g.c, 0), (Vec{1, 2, 3, 4})) << "a result for vf0 is dropped";
    // x only, then y and w; unselected lanes keep their values.
    set_vf(g.c, 4, {9, 9, 9, 9});
    // The 9s are bit patterns, not floats, so a lane that was written by mistake can't match them
    // by chance.
    ps2_vmul(&g.c, 0x8, 4, 2, 2, 4);
    EXPECT_EQ(vf(g.c, 4), (Vec{kOne, 9, 9, 9}));
    // Subtracting vf0 takes 0 from y and 1.0 from w, giving 2.0 and 4.0 - 1.0 = 3.0, while x keeps
    // the product from the step before.
    ps2_vsub(&g.c, 0x5, 4, 2, 0, 4);
    EXPECT_EQ(vf(g.c, 4), (Vec{kOne, kTwo, 9, 0x40400000}));
}

TEST(Vu0Macro, OperandModes) {
    GuestEnv g;
    set_vf(g.c, 1, {kOne, kOne, kOne, kOne});
    set_vf(g.c, 2, {kOne, kTwo, 0x40400000, 0x40800000});
    g.c.q = 0x40A00000; // 5.0
    // The index is the mode number. Modes 0 to 3 spread one lane of ft over the vector, 4 pairs
    // lane with lane and 5 takes Q. As fs is all ones, each result is the chosen operand plus one,
    // such as 1 + 5 = 6 for Q.
    const Vec want[6] = {
        {kTwo, kTwo, kTwo, kTwo},                                 // x broadcast
        {0x40400000, 0x40400000, 0x40400000, 0x40400000},         // y
        {0x40800000, 0x40800000, 0x40800000, 0x40800000},         // z
        {0x40A00000, 0x40A00000, 0x40A00000, 0x40A00000},         // w
        {kTwo, 0x40400000, 0x40800000, 0x40A00000},               // vector
        {0x40C00000, 0x40C00000, 0x40C00000, 0x40C00000},         // Q
    };
    for (unsigned mode = 0; mode < 6; ++mode) {
        ps2_vadd(&g.c, kXYZW, 3, 1, 2, mode);
        EXPECT_EQ(vf(g.c, 3), want[mode]) << "mode " << mode;
    }
    // vf0 broadcast: w gives 1.0, the others 0.
    ps2_vmul(&g.c, kXYZW, 3, 2, 0, 3);
    EXPECT_EQ(vf(g.c, 3), (Vec{kOne, kTwo, 0x40400000, 0x40800000}));
    ps2_vmul(&g.c, kXYZW, 3, 2, 0, 1);
    EXPECT_EQ(vf(g.c, 3), (Vec{0, 0, 0, 0}));
}

// The forms ending in a write the accumulator, while vmadd and vmsub read it and write a vector
// register. The steps build on one another's accumulator, so moving one changes the values
// expected after it.
TEST(Vu0Macro, AccumulatorForms) {
    GuestEnv g;
    const Vec three{0x40400000, 0x40400000, 0x40400000, 0x40400000};
    set_vf(g.c, 1, {kOne, kTwo, 0x40400000, 0x40800000});
    set_vf(g.c, 2, three);
    ps2_vmula(&g.c, kXYZW, 1, 2, 4);
    EXPECT_EQ(acc(g.c), (Vec{0x40400000, 0x40C00000, 0x41100000, 0x41400000})); // 3 6 9 12
    // Mask 0xC touches x and y, and mode 0 multiplies by ft.x = 3: 3 + 1*3 = 6 and 6 + 2*3 = 12.
    ps2_vmadda(&g.c, 0xC, 1, 2, 0);
    EXPECT_EQ(acc(g.c), (Vec{0x40C00000, 0x41400000, 0x41100000, 0x41400000})); // 6 12 9 12
    ps2_vmadd(&g.c, kXYZW, 3, 1, 0, 3); // acc + fs * 1.0
    EXPECT_EQ(vf(g.c, 3), (Vec{0x40E00000, 0x41600000, 0x41400000, 0x41800000})); // 7 14 12 16
    // This starts again from 6 12 9 12, so it also shows that the vmadd before it left the
    // accumulator alone.
    ps2_vmsub(&g.c, kXYZW, 3, 1, 2, 4); // acc - fs * 3
    EXPECT_EQ(vf(g.c, 3), (Vec{0x40400000, 0x40C00000, 0x00000000, 0x00000000})); // 3 6 0 0
    ps2_vmsuba(&g.c, 0x1, 1, 2, 4);
    EXPECT_EQ(acc(g.c), (Vec{0x40C00000, 0x41400000, 0x41100000, 0x00000000}));
    // vadda and vsuba replace the lane instead of accumulating: z becomes 3 + 3 = 6 although it
    // held 9, and x becomes 1 - 3 = -2 although it held 6.
    ps2_vadda(&g.c, 0x2, 1, 2, 4);
    ps2_vsuba(&g.c, 0x8, 1, 2, 4);
    EXPECT_EQ(acc(g.c), (Vec{0xC0000000, 0x41400000, 0x40C00000, 0x00000000}));
    // The product saturates, then the sum runs with the largest magnitude.
    set_vf(g.c, 4, {0x7F000000, 0x00800000, 0, kOne});
    set_vf(g.c, 5, {0xFF7FFFFF, kOne, kOne, 0x80000000});
    // The minus zeros make the sign rules visible: -0 plus a +0 product must give +0, while -0
    // minus a +0 product must stay -0. The temporary lives until the end of the statement, so its
    // pointer holds for the copy.
    std::memcpy(g.c.vacc, Vec{0x7F7FFFFF, 0x80000000, 0x80000000, 0x80000000}.data(), 16);
    ps2_vmadd(&g.c, kXYZW, 6, 4, 4, 4); // products: overflow, underflow, zero, 1.0
    EXPECT_EQ(vf(g.c, 6), (Vec{0x7FFFFFFF, 0x00000000, 0x00000000, kOne}));
    ps2_vmsub(&g.c, kXYZW, 6, 4, 5, 4); // products: -max, 2^-126, 0, -0
    EXPECT_EQ(vf(g.c, 6), (Vec{0x7FFFFFFF, 0x80800000, 0x80000000, 0x00000000}));
}

// vopmula stores (fs.y*ft.z, fs.z*ft.x, fs.x*ft.y) in the accumulator, and vopmsub subtracts the
// same products of its own operands from it. Run with the operands swapped the second time, the
// pair gives the cross product of vf1 and vf2. Neither takes a mask, so the w lanes hold markers
// that must survive.
TEST(Vu0Macro, OuterProduct) {
    GuestEnv g;
    set_vf(g.c, 1, {kOne, kTwo, 0x40400000, 0x40800000});         // 1 2 3 4
    set_vf(g.c, 2, {0x40A00000, 0x40C00000, 0x40E00000, kOne});   // 5 6 7 1
    std::memcpy(g.c.vacc, Vec{0, 0, 0, 0x12345678}.data(), 16);
    ps2_vopmula(&g.c, 1, 2);
    // (2*7, 3*5, 1*6), w unchanged
    EXPECT_EQ(acc(g.c), (Vec{0x41600000, 0x41700000, 0x40C00000, 0x12345678}));
    set_vf(g.c, 3, {9, 9, 9, 9});
    ps2_vopmsub(&g.c, 3, 2, 1);
    // acc - (6*3, 7*1, 5*2) = (14-18, 15-7, 6-10), w unchanged
    EXPECT_EQ(vf(g.c, 3), (Vec{0xC0800000, 0x41000000, 0xC0800000, 9}));
    // fs = vf0: zeros signed by ft.z, ft.x, ft.y.
    set_vf(g.c, 4, {0x80000000 | kOne, kOne, 0x80000000 | kTwo, kOne});
    ps2_vopmula(&g.c, 0, 4);
    EXPECT_EQ(acc(g.c), (Vec{0x80000000, 0x80000000, 0x00000000, 0x12345678}));
    // A zero product leaves a nonzero acc lane, else a zero signed acc AND NOT product.
    std::memcpy(g.c.vacc, Vec{kOne, 0x80000000, 0x80000000, 0}.data(), 16);
    set_vf(g.c, 5, {0x00000000, 0x80000000, 0x00000000, 0});
    set_vf(g.c, 6, {kOne, kOne, kOne, kOne});
    ps2_vopmsub(&g.c, 3, 5, 6); // products (fs.y, fs.z, fs.x) * 1: -0, +0, +0
    EXPECT_EQ(vf(g.c, 3), (Vec{kOne, 0x80000000, 0x80000000, 9}));
    // A stored result would show here, because x would be 1 - 2*7 = -13.
    ps2_vopmsub(&g.c, 0, 1, 2);
    EXPECT_EQ(vf(g.c, 0)[0], 0u) << "vf0 is never written";
}

TEST(Vu0Macro, MovesAndQ) {
    GuestEnv g;
    set_vf(g.c, 1, {1, 2, 3, 4});
    set_vf(g.c, 2, {9, 9, 9, 9});
    // Mask 0xA picks x and z. The small integers are denormals as floats, so their survival shows
    // that moves copy bits and flush nothing.
    ps2_vmove(&g.c, 0xA, 2, 1);
    EXPECT_EQ(vf(g.c, 2), (Vec{1, 9, 3, 9}));
    // Each lane takes the next one and w takes x, so vf0 comes out below with its 1.0 moved from w
    // to z.
    ps2_vmr32(&g.c, kXYZW, 2, 1);
    EXPECT_EQ(vf(g.c, 2), (Vec{2, 3, 4, 1}));
    ps2_vmr32(&g.c, kXYZW, 2, 0);
    EXPECT_EQ(vf(g.c, 2), (Vec{0, 0, kOne, 0}));
    ps2_vmove(&g.c, kXYZW, 0, 1);
    // The storage is all zeros even in w: the 1.0 belongs to reading vf0 and is not kept in the
    // context.
    EXPECT_EQ(vf(g.c, 0), (Vec{0, 0, 0, 0}));

    set_vf(g.c, 3, {kOne, 0x40800000, 0, 0xC0800000});
    // The arguments are fs, its lane, ft and its lane, with lanes numbered 0 for x to 3 for w.
    ps2_vrsqrt(&g.c, 3, 0, 3, 1);
    EXPECT_EQ(g.c.q, 0x3F000000u); // 1 / sqrt(4)
    ps2_vdiv(&g.c, 3, 1, 3, 2);
    EXPECT_EQ(g.c.q, 0x7FFFFFFFu); // 4 / 0
    ps2_vdiv(&g.c, 0, 3, 3, 1);
    EXPECT_EQ(g.c.q, 0x3E800000u); // vf0.w / 4
    ps2_vsqrt(&g.c, 3, 3);
    EXPECT_EQ(g.c.q, kTwo); // sqrt(-4) takes the magnitude
    // Q held 2.0 from the step before, so a zero here proves that a root of zero is written.
    ps2_vsqrt(&g.c, 0, 0);
    EXPECT_EQ(g.c.q, 0u);
    // The root is truncated before the division: 1 / sqrt(2).
    set_vf(g.c, 4, {kOne, kTwo, 0, 0});
    ps2_vrsqrt(&g.c, 4, 0, 4, 1);
    EXPECT_EQ(g.c.q, 0x3F3504F3u);
    // The division by zero and the root of a negative number above are the cases that could have
    // raised flags.
    EXPECT_EQ(g.c.fcr31, 0u) << "VU0 flags stay out of FCR31";
}

TEST(Vu0Macro, QuadwordMoves) {
    GuestEnv g;
    uint64_t gpr[2] = {UINT64_C(0x2222222211111111), UINT64_C(0x4444444433333333)};
    ps2_qmtc2(&g.c, 7, gpr);
    // The low doubleword fills x and y, low half first, and the high doubleword fills z and w.
    EXPECT_EQ(vf(g.c, 7), (Vec{0x11111111, 0x22222222, 0x33333333, 0x44444444}));
    ps2_qmtc2(&g.c, 0, gpr);
    EXPECT_EQ(vf(g.c, 0), (Vec{0, 0, 0, 0}));
    // Both halves start nonzero, so the zero expected in the first must have been written.
    uint64_t out[2] = {1, 1};
    ps2_qmfc2(&g.c, out, 0);
    EXPECT_EQ(out[0], 0u);
    // w is the top 32 bits of the upper half, where the 1.0 of vf0 lands.
    EXPECT_EQ(out[1], UINT64_C(0x3F80000000000000));
    ps2_qmfc2(&g.c, out, 7);
    EXPECT_EQ(out[0], gpr[0]);
    EXPECT_EQ(out[1], gpr[1]);
}

namespace {
int io_calls = 0;
int count_load(Ps2Ctx*, uint32_t, uint32_t, uint64_t* v, uint32_t) {
    ++io_calls;
    *v = 0;
    return 1;
}
int count_store(Ps2Ctx*, uint32_t, uint32_t, uint64_t, uint32_t) {
    ++io_calls;
    return 1;
}
// Handles register 28 alone: a write lands in Q and a read gives 0. Returning 0 for the rest
// declines them, which ControlRegisters expects to end in an unsupported fault.
int vu0_regs(Ps2Ctx* c, uint32_t reg, uint32_t write, uint32_t* value) {
    if (reg == 28) {
        if (write)
            c->q = *value; // visible trace for the test
        else
            *value = 0;
        return 1;
    }
    return 0;
}
} // namespace

TEST(Vu0Macro, LoadAndStoreQuadwords) {
    GuestEnv g;
    g.c.load_hook = count_load;
    g.c.store_hook = count_store;
    // The counter is shared by the whole process, so it is cleared before use.
    io_calls = 0;
    const Vec data{0xA0A0A0A0, 0xB1B1B1B1, 0xC2C2C2C2, 0xD3D3D3D3};
    // 0x3FF0 is the last quadword of the 16 KB scratchpad. The next address, 0x70004000, is among
    // the faults below.
    std::memcpy(g.spr.get() + 0x3FF0, data.data(), 16);
    ps2_lqc2(&g.c, 0x70003FF0, 1, 0x1000);
    EXPECT_EQ(vf(g.c, 1), data);
    // Through the uncached view into RAM and back through the cached one.
    ps2_sqc2(&g.c, 0x30100000, 1, 0x1004);
    EXPECT_EQ(g.get32(0x100000), 0xA0A0A0A0u);
    EXPECT_EQ(g.get32(0x10000C), 0xD3D3D3D3u);
    ps2_lqc2(&g.c, 0x00100000, 2, 0x1008);
    EXPECT_EQ(vf(g.c, 2), data);
    ps2_sqc2(&g.c, 0x00100010, 0, 0x100C);
    // 0x100010 + 12 is the w lane, so storing vf0 writes its constant 1.0 and not the zero it has
    // in storage.
    EXPECT_EQ(g.get32(0x10001C), kOne);
    ps2_lqc2(&g.c, 0x00100000, 0, 0x1010);
    EXPECT_EQ(vf(g.c, 0), (Vec{0, 0, 0, 0}));

    struct FaultCase {
        uint32_t address;
        uint32_t kind;
    };
    // The addresses are the first past the scratchpad, one only 8-byte aligned, a hardware
    // register, the first past 32 MB of RAM, and a misaligned one in the last scratchpad quadword.
    // That last one would run past the end as well, and must be reported as misaligned.
    const FaultCase faults[] = {
        {0x70004000, PS2_FAULT_ADDRESS}, {0x00100008, PS2_FAULT_ALIGNMENT}, {0x10003000, PS2_FAULT_ADDRESS},
        {0x02000000, PS2_FAULT_ADDRESS}, {0x70003FF4, PS2_FAULT_ALIGNMENT},
    };
    for (const FaultCase& k : faults) {
        for (int store = 0; store < 2; ++store) {
            Fault f = catch_fault([&] {
                if (store)
                    ps2_sqc2(&g.c, k.address, 1, 0x2000);
                else
                    ps2_lqc2(&g.c, k.address, 1, 0x2000);
            });
            EXPECT_TRUE(f.raised) << std::hex << k.address;
            EXPECT_EQ(f.kind, k.kind) << std::hex << k.address;
            EXPECT_EQ(f.pc, 0x2000u);
            EXPECT_EQ(f.addr, k.address);
        }
    }
    EXPECT_EQ(io_calls, 0) << "quadword moves never reach the I/O hooks";
}

TEST(Vu0Macro, ControlRegisters) {
    GuestEnv g;
    // For these faults addr carries the instruction word, not a memory address. Its bits 11 to 15
    // name the register: 0x4842E000 gives 28, and 0x48C20800 further down gives 1.
    Fault f = catch_fault([&] { ps2_cfc2(&g.c, 28, 0x3000, 0x4842E000); });
    EXPECT_EQ(f.kind, (uint32_t)PS2_FAULT_UNSUPPORTED) << "no hook";
    EXPECT_EQ(f.addr, 0x4842E000u);
    g.c.cop2_hook = vu0_regs;
    EXPECT_EQ(ps2_cfc2(&g.c, 28, 0x3000, 0x4842E000), 0u);
    ps2_ctc2(&g.c, 28, 0x202, 0x3004, 0x48C2E000);
    EXPECT_EQ(g.c.q, 0x202u);
    // A hook is installed by now, but it declines register 1, and that must fault just as having
    // no hook does.
    f = catch_fault([&] { ps2_ctc2(&g.c, 1, 5, 0x3008, 0x48C20800); });
    EXPECT_TRUE(f.raised);
    EXPECT_EQ(f.kind, (uint32_t)PS2_FAULT_UNSUPPORTED);
    EXPECT_EQ(f.pc, 0x3008u);
    EXPECT_EQ(f.addr, 0x48C20800u);
}
