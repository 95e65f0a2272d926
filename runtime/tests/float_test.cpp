// The console's float rules on bit patterns: the cores against an exact
// rational model, and the EE FPU instructions with their FCR31 effects.
#include "runtime/tests/guest_env.h"

#include <gtest/gtest.h>

#include <cstdio>

using tvk_test::GuestEnv;

namespace {

// Flag bits of FCR31, in the positions the cores also use for their flags word. The sticky bit of
// each flag is that flag shifted right by 11, so kO 0x8000 pairs with kSO 0x10 and kD 0x10000 with
// kSD 0x20. kC is the compare result and has no sticky partner.
constexpr uint32_t kO = 0x8000, kU = 0x4000, kI = 0x20000, kD = 0x10000;
constexpr uint32_t kSO = 0x10, kSU = 0x8, kSI = 0x40, kSD = 0x20, kC = 0x800000;

// One expected result of a core. The op counts in the order add, sub, mul, div, sqrt, and sqrt
// reads a alone. The flags are what the core must report when it starts from a zero word.
struct ModelRow {
    unsigned op;
    uint32_t a, b, result, flags;
};

// The rows are pulled in as initialisers, so each row of the included table must follow the field
// order of ModelRow.
const ModelRow kModel[] = {
#include "float_cases.inc"
};

using FpuOp = void (*)(Ps2Ctx*, unsigned, unsigned, unsigned);

// fd = 3, fs = 1, ft = 2; returns fd.
uint32_t run(Ps2Ctx& c, FpuOp op, uint32_t fs, uint32_t ft) {
    // Only the operands and fd are loaded here. FCR31 and the accumulator stay as the caller left
    // them, so a test sets both before the call.
    c.fpr[1] = fs;
    c.fpr[2] = ft;
    // A marker no case expects as a result: if it is still there after the call, the instruction
    // did not write fd. The accumulator cases rely on this.
    c.fpr[3] = 0xDEADBEEF;
    op(&c, 3, 1, 2);
    return c.fpr[3];
}

// One instruction with its full FCR31 before and after. Because the whole word is compared, a case
// also shows which bits the instruction must leave alone, not just those it sets.
struct FpuCase {
    const char* what;
    FpuOp op;
    uint32_t fs, ft, fcr_before, result, fcr_after;
};

} // namespace

// Runs each row through the core its op selects and compares bits and flags together, so a right
// value with a wrong flag still fails.
TEST(FloatCores, AgreeWithExactModel) {
    const char* names[] = {"add", "sub", "mul", "div", "sqrt"};
    int failures = 0;
    for (const ModelRow& r : kModel) {
        // Cores OR into the word, so it has to start at zero for each row or the flags of one row
        // would show up in the next.
        uint32_t flags = 0, got = 0;
        switch (r.op) {
        case 0: got = ps2f_add(r.a, r.b, &flags); break;
        case 1: got = ps2f_sub(r.a, r.b, &flags); break;
        case 2: got = ps2f_mul(r.a, r.b, &flags); break;
        case 3: got = ps2f_div(r.a, r.b, &flags); break;
        default: got = ps2f_sqrt(r.a, &flags); break;
        }
        // The counter moves only on a mismatch, since && skips it otherwise. It therefore ends as
        // the full number of bad rows while just the first ten are printed. The op also indexes
        // names here, so a row's op must lie in 0 to 4.
        if ((got != r.result || flags != r.flags) && failures++ < 10)
            ADD_FAILURE() << names[r.op] << std::hex << " 0x" << r.a << ", 0x" << r.b << " gave 0x" << got
                          << " flags 0x" << flags << ", want 0x" << r.result << " flags 0x" << r.flags;
    }
    EXPECT_EQ(failures, 0);
    // Guards against a table that was cut short or generated empty, which would otherwise pass
    // with nothing compared.
    EXPECT_GT(sizeof kModel / sizeof kModel[0], 10000u);
}

// Starts with kD already set, which the multiply has no cause to raise, and expects it to survive
// beside the new kO. The product is 2^127 * 2^127, far beyond exponent 255, so it saturates to
// 0x7FFFFFFF.
TEST(FloatCores, FlagsAreOredIntoTheWord) {
    uint32_t flags = kD;
    EXPECT_EQ(ps2f_mul(0x7F000000, 0x7F000000, &flags), 0x7FFFFFFFu);
    EXPECT_EQ(flags, kD | kO);
    // Divide reports its own overflow and underflow.
    flags = 0;
    // The quotient 2^127 / 2^-126 is 2^253 and saturates. The core flags this, while the div.s
    // instruction with the same operands must leave FCR31 at zero, as the edge cases below check,
    // so the instruction has to drop these two flags.
    EXPECT_EQ(ps2f_div(0x7F000000, 0x00800000, &flags), 0x7FFFFFFFu);
    EXPECT_EQ(flags, kO);
    flags = 0;
    EXPECT_EQ(ps2f_div(0x80800000, 0x7F000000, &flags), 0x80000000u);
    EXPECT_EQ(flags, kU);
}

// The key turns a pattern into a signed integer whose plain comparison gives the float order: the
// magnitude bits, negated when the sign is set. Any pattern with a zero exponent becomes 0, so
// 0x807FFFFF ties with both zeros, and exponent 255 sorts as the largest magnitudes.
TEST(FloatCores, OrderingKey) {
    EXPECT_EQ(ps2f_key(0x00000000), 0);
    EXPECT_EQ(ps2f_key(0x80000000), 0);
    EXPECT_EQ(ps2f_key(0x807FFFFF), 0);
    EXPECT_EQ(ps2f_key(0x3F800000), 0x3F800000);
    EXPECT_EQ(ps2f_key(0xBF800000), -0x3F800000);
    EXPECT_EQ(ps2f_key(0xFFFFFFFF), -0x7FFFFFFF);
    EXPECT_LT(ps2f_key(0xFFFFFFFF), ps2f_key(0x80800000));
}

// The fourth argument picks the operation, 0 for add, 1 for subtract and 2 for multiply. One flags
// word gathers the flags of all four lanes, so it cannot tell which lane raised them. Each lane
// holds a different edge: truncation, overflow, the smallest exponent and signed zeros.
TEST(FloatCores, FourLanesOneAtATime) {
    const uint32_t a[4] = {0x3F800000, 0x7FFFFFFF, 0x00800000, 0x80000000};
    const uint32_t b[4] = {0x30800000, 0x7FFFFFFF, 0x00800000, 0x00000000};
    uint32_t out[4], flags = 0;
    ps2fi_op4_slow(out, a, b, 0, &flags);
    EXPECT_EQ(out[0], 0x3F800000u);
    EXPECT_EQ(out[1], 0x7FFFFFFFu);
    EXPECT_EQ(out[2], 0x01000000u);
    EXPECT_EQ(out[3], 0x00000000u);
    EXPECT_EQ(flags, kO);
    // Lane 0 is 1 - 2^-30, which truncates down to 0x3F7FFFFF, and lane 3 is -0 - +0, which keeps
    // the minus sign although the sum above gave +0.
    ps2fi_op4_slow(out, a, b, 1, &flags);
    EXPECT_EQ(out[0], 0x3F7FFFFFu);
    EXPECT_EQ(out[3], 0x80000000u);
    // Cleared so that kO must come from the product in lane 1 and not be left over from the
    // addition. Lane 2 multiplies 2^-126 by itself and adds kU.
    flags = 0;
    ps2fi_op4_slow(out, a, b, 2, &flags);
    EXPECT_EQ(out[2], 0x00000000u);
    EXPECT_EQ(flags, kO | kU);
}

TEST(FpuInstructions, EdgeCases) {
    const uint32_t one = 0x3F800000, two = 0x40000000, minus_one = 0xBF800000;
    const uint32_t tiny = 0x30800000; // 2^-30
    // Instructions with one operand differ in where they read it: the square root takes ft, so the
    // 0xDEAD in fs must have no effect, while the moves and conversions take fs. The truncation
    // cases are chosen to separate it from rounding: 1.5 - 2^-24 lies halfway between two
    // patterns, where round to nearest even would give 0x3FC00000 instead of 0x3FBFFFFF.
    const FpuCase cases[] = {
        // Exponent 255 is an ordinary binade; only beyond it saturates.
        {"max finite sum", ps2_add_s, 0x7F7FFFFF, 0x7F7FFFFF, 0, 0x7FFFFFFF, 0},
        {"overflow", ps2_add_s, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0x7FFFFFFF, kO | kSO},
        {"negative overflow", ps2_mul_s, 0xFF000000, 0x40800000, 0, 0xFFFFFFFF, kO | kSO},
        {"into exponent 255", ps2_mul_s, 0xFF000000, two, 0, 0xFF800000, 0},
        {"exponent 255 operand", ps2_sub_s, 0x7F800000, 0x7F000000, 0, 0x7F000000, 0},
        // Zero-exponent patterns are zeros; signs of zero sums.
        {"denormal plus one", ps2_add_s, 0x00400000, one, 0, one, 0},
        {"-0 + +0", ps2_add_s, 0x80000000, 0x00000000, 0, 0x00000000, 0},
        {"-0 + -0", ps2_add_s, 0x80000000, 0x80000000, 0, 0x80000000, 0},
        {"-0 - +0", ps2_sub_s, 0x80000000, 0x00000000, 0, 0x80000000, 0},
        {"+0 - -0", ps2_sub_s, 0x00000000, 0x80000000, 0, 0x00000000, 0},
        {"0 - x", ps2_sub_s, 0x00000001, one, 0, minus_one, 0},
        {"cancel", ps2_add_s, minus_one, one, 0, 0x00000000, 0},
        {"negative cancel", ps2_sub_s, minus_one, minus_one, 0, 0x00000000, 0},
        // Truncation toward zero, not rounding.
        {"1 + 2^-30", ps2_add_s, one, tiny, 0, one, 0},
        {"1 - 2^-30", ps2_sub_s, one, tiny, 0, 0x3F7FFFFF, 0},
        {"-1 + 2^-30", ps2_add_s, minus_one, tiny, 0, 0xBF7FFFFF, 0},
        {"1 + 2^-24", ps2_add_s, 0x3F800001, 0x33800000, 0, 0x3F800001, 0},
        {"1.5 - 2^-24", ps2_sub_s, 0x3FC00000, 0x33800000, 0, 0x3FBFFFFF, 0},
        {"product truncated", ps2_mul_s, 0x3F9132D8, 0x3FC8DBAC, 0, 0x3FE3D8A1, 0},
        // Underflow gives a signed zero.
        {"product underflow", ps2_mul_s, 0x00800000, 0x00800000, 0, 0x00000000, kU | kSU},
        {"negative product underflow", ps2_mul_s, 0x80800000, 0x00800000, 0, 0x80000000, kU | kSU},
        {"difference underflow", ps2_sub_s, 0x00C00000, 0x00800000, 0, 0x00000000, kU | kSU},
        {"zero factor", ps2_mul_s, 0x80000000, 0x7FFFFFFF, 0, 0x80000000, 0},
        // O and U are cleared by each add-type operation, the sticky bits stay.
        {"clears O and U", ps2_add_s, one, one, kO | kU | kSO | kSU | kD, two, kSO | kSU | kD},
        {"abs clears O and U", ps2_abs_s, 0xBF800000, 0, kO | kU | kI, one, kI},
        {"neg", ps2_neg_s, 0x00000000, 0, kU, 0x80000000, 0},
        {"mov leaves flags", ps2_mov_s, 0x12345678, 0, kO | kU, 0x12345678, kO | kU},
        // Division: zero divisors and flags; O and U untouched.
        {"1 / +0", ps2_div_s, one, 0x00000000, kO | kU, 0x7FFFFFFF, kO | kU | kD | kSD},
        {"-1 / +0", ps2_div_s, minus_one, 0x00000000, 0, 0xFFFFFFFF, kD | kSD},
        {"1 / -0", ps2_div_s, one, 0x80000000, 0, 0xFFFFFFFF, kD | kSD},
        {"0 / 0", ps2_div_s, 0x00000000, 0x00000000, kO | kU, 0x7FFFFFFF, kO | kU | kI | kSI},
        {"0 / x", ps2_div_s, 0x80000000, one, kI | kD, 0x80000000, 0},
        {"quotient overflow unflagged", ps2_div_s, 0x7F000000, 0x00800000, 0, 0x7FFFFFFF, 0},
        {"quotient underflow unflagged", ps2_div_s, 0x00800000, 0x7F000000, 0, 0x00000000, 0},
        {"1 / 3 truncated", ps2_div_s, one, 0x40400000, 0, 0x3EAAAAAA, 0},
        {"2 / 3 truncated", ps2_div_s, two, 0x40400000, 0, 0x3F2AAAAA, 0},
        // Square roots: negative inputs flag invalid and use the magnitude.
        {"sqrt -4", ps2_sqrt_s, 0xDEAD, 0xC0800000, 0, two, kI | kSI},
        {"sqrt 2 truncated", ps2_sqrt_s, 0, two, kI | kD, 0x3FB504F3, 0},
        {"sqrt truncated", ps2_sqrt_s, 0, 0x406CADD7, 0, 0x3FF62668, 0},
        {"sqrt -0", ps2_sqrt_s, 0, 0x80000000, 0, 0x00000000, 0},
        {"sqrt max", ps2_sqrt_s, 0, 0x7FFFFFFF, 0, 0x5FB504F2, 0},
        // rsqrt: fs / sqrt(ft) with the divide rule.
        {"rsqrt 1/4", ps2_rsqrt_s, one, 0x40800000, 0, 0x3F000000, 0},
        {"rsqrt 1/-4", ps2_rsqrt_s, one, 0xC0800000, 0, 0x3F000000, kI | kSI},
        {"rsqrt x/0", ps2_rsqrt_s, minus_one, 0x00000000, kO, 0xFFFFFFFF, kO | kD | kSD},
        {"rsqrt 0/0", ps2_rsqrt_s, 0x00000000, 0x00000000, 0, 0x7FFFFFFF, kI | kSI},
        {"rsqrt 0/x", ps2_rsqrt_s, 0x80000000, 0x40800000, kD, 0x80000000, 0},
        {"rsqrt overflow unflagged", ps2_rsqrt_s, 0x7F000000, 0x00800000, 0, 0x7FFFFFFF, 0},
        // Conversions truncate and saturate.
        {"cvt.w.s 2^31", ps2_cvt_w_s, 0x4F000000, 0, 0, 0x7FFFFFFF, 0},
        {"cvt.w.s -2^31", ps2_cvt_w_s, 0xCF000000, 0, 0, 0x80000000, 0},
        {"cvt.w.s -2.5", ps2_cvt_w_s, 0xC0200000, 0, 0, 0xFFFFFFFE, 0},
        {"cvt.w.s 0.999", ps2_cvt_w_s, 0x3F7FFFFF, 0, 0, 0, 0},
        {"cvt.w.s largest", ps2_cvt_w_s, 0x4EFFFFFF, 0, 0, 0x7FFFFF80, 0},
        {"cvt.w.s exponent 255", ps2_cvt_w_s, 0xFFFFFFFF, 0, 0, 0x80000000, 0},
        {"cvt.w.s denormal", ps2_cvt_w_s, 0x807FFFFF, 0, 0, 0, 0},
        {"cvt.s.w 2^24 + 1", ps2_cvt_s_w, 0x01000001, 0, 0, 0x4B800000, 0},
        {"cvt.s.w -(2^24 + 3)", ps2_cvt_s_w, 0xFEFFFFFD, 0, 0, 0xCB800001, 0},
        {"cvt.s.w int max", ps2_cvt_s_w, 0x7FFFFFFF, 0, 0, 0x4EFFFFFF, 0},
        {"cvt.s.w int min", ps2_cvt_s_w, 0x80000000, 0, 0, 0xCF000000, 0},
        {"cvt.s.w 1", ps2_cvt_s_w, 1, 0, 0, one, 0},
        // Max and min by key: zeros of either sign and denormals tie, keeping fs.
        {"max +0 -0", ps2_max_s, 0x00000000, 0x80000000, 0, 0x00000000, 0},
        {"max -0 +0", ps2_max_s, 0x80000000, 0x00000000, 0, 0x80000000, 0},
        {"min denormal -0", ps2_min_s, 0x00000001, 0x80000000, kO, 0x00000001, 0},
        {"max picks larger", ps2_max_s, minus_one, 0x00000000, 0, 0x00000000, 0},
        {"min picks smaller", ps2_min_s, 0x7FFFFFFF, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0},
        {"max exponent 255", ps2_max_s, 0x7F7FFFFF, 0x7F800000, 0, 0x7F800000, 0},
    };
    for (const FpuCase& k : cases) {
        // A new environment for each case keeps registers and flags of one instruction from
        // reaching the next.
        GuestEnv g;
        g.c.fcr31 = k.fcr_before;
        uint32_t got = run(g.c, k.op, k.fs, k.ft);
        EXPECT_EQ(got, k.result) << k.what << std::hex << " got 0x" << got;
        EXPECT_EQ(g.c.fcr31, k.fcr_after) << k.what << std::hex << " fcr31 0x" << g.c.fcr31;
    }
}

// The forms that read or write the accumulator. Besides the result, each case checks that the
// register which is not the destination keeps its value.
TEST(FpuInstructions, AccumulatorForms) {
    // The acc field is the accumulator before the call, and to_acc says whether result is expected
    // there or in fd.
    struct Case {
        const char* what;
        FpuOp op;
        bool to_acc;
        uint32_t acc, fs, ft, fcr_before, result, fcr_after;
    };
    const uint32_t one = 0x3F800000, two = 0x40000000, three = 0x40400000;
    // Flags of the product and of the sum are combined. In the first product overflow case 2^127 *
    // 2^127 saturates to 0x7FFFFFFF, and adding 0xFF7FFFFF brings the sum back to 0x7F7FFFFF, in
    // range, yet kO stays set. A product that underflows still goes through the sum, so msub flips
    // its sign, whereas a zero factor skips the sum and msub gives the same zero as madd.
    const Case cases[] = {
        {"adda", ps2_adda_s, true, 0, one, two, kO, three, 0},
        {"suba", ps2_suba_s, true, 0, one, two, 0, 0xBF800000, 0},
        {"mula", ps2_mula_s, true, 0, 0x7F000000, 0x7F000000, 0, 0x7FFFFFFF, kO | kSO},
        {"madd", ps2_madd_s, false, one, two, three, 0, 0x40E00000, 0},
        {"msub", ps2_msub_s, false, one, two, three, 0, 0xC0A00000, 0},
        {"madda", ps2_madda_s, true, one, two, three, 0, 0x40E00000, 0},
        {"msuba", ps2_msuba_s, true, one, two, three, kU, 0xC0A00000, 0},
        // The product is truncated before the sum, which is truncated again.
        {"madd truncates twice", ps2_madd_s, false, 0xBFC5A94D, 0x3F9E759F, 0x3FCBDBA8, 0, 0x3EDAD4A8, 0},
        // A saturated product is added as the largest magnitude.
        {"product overflow", ps2_madd_s, false, 0xFF7FFFFF, 0x7F000000, 0x7F000000, 0, 0x7F7FFFFF,
         kO | kSO},
        {"sum overflow", ps2_madd_s, false, 0x7FFFFFFF, 0x7F000000, 0x40000000, 0, 0x7FFFFFFF, kO | kSO},
        {"product underflow", ps2_madd_s, false, one, 0x00800000, 0x00800000, 0, one, kU | kSU},
        {"product underflow, zero acc", ps2_msub_s, false, 0x80000000, 0x80800000, 0x00800000, 0,
         0x00000000, kU | kSU},
        {"sum underflow", ps2_msub_s, false, 0x00C00000, 0x00800000, one, 0, 0x00000000, kU | kSU},
        // A zero factor: the accumulator, or a zero signed by both.
        {"zero factor keeps acc", ps2_madd_s, false, 0xC0000000, 0x00000000, 0x7FFFFFFF, kO, 0xC0000000, 0},
        {"zero factor, -0 acc", ps2_madd_s, false, 0x80000000, 0x80000000, one, 0, 0x80000000, 0},
        {"zero factor, +0 acc", ps2_madd_s, false, 0x00000000, 0x80000000, one, 0, 0x00000000, 0},
        {"zero factor, denormal acc", ps2_madda_s, true, 0x80000001, 0x80000000, one, 0, 0x80000000, 0},
        {"msub zero factor", ps2_msub_s, false, 0x80000000, 0x80000000, one, 0, 0x80000000, 0},
        {"msuba zero factor", ps2_msuba_s, true, 0x80000000, 0x00000000, one, 0, 0x00000000, 0},
    };
    for (const Case& k : cases) {
        GuestEnv g;
        g.c.fcr31 = k.fcr_before;
        g.c.fpu_acc = k.acc;
        uint32_t fd = run(g.c, k.op, k.fs, k.ft);
        if (k.to_acc) {
            EXPECT_EQ(g.c.fpu_acc, k.result) << k.what << std::hex << " acc 0x" << g.c.fpu_acc;
            EXPECT_EQ(fd, 0xDEADBEEFu) << k.what << ": fd is unused";
        } else {
            EXPECT_EQ(fd, k.result) << k.what << std::hex << " got 0x" << fd;
            EXPECT_EQ(g.c.fpu_acc, k.acc) << k.what << ": acc is read only";
        }
        EXPECT_EQ(g.c.fcr31, k.fcr_after) << k.what << std::hex << " fcr31 0x" << g.c.fcr31;
    }
}

TEST(FpuInstructions, Compares) {
    struct Case {
        FpuOp op;
        uint32_t fs, ft;
        bool c;
    };
    // Comparison follows the ordering key, so zeros of either sign and denormal patterns are
    // equal, and 0xFFFFFFFF is less than 0xFF7FFFFF instead of being unordered.
    const Case cases[] = {
        {ps2_c_eq_s, 0x00000000, 0x00000001, true}, {ps2_c_eq_s, 0x80000000, 0x00000000, true},
        {ps2_c_eq_s, 0x3F800000, 0x3F800001, false}, {ps2_c_lt_s, 0xBF800000, 0x00000000, true},
        {ps2_c_lt_s, 0x80000000, 0x00000000, false}, {ps2_c_lt_s, 0x7F7FFFFF, 0x7FFFFFFF, true},
        {ps2_c_lt_s, 0xFFFFFFFF, 0xFF7FFFFF, true},  {ps2_c_le_s, 0x80400000, 0x00000000, true},
        {ps2_c_le_s, 0x3F800001, 0x3F800000, false}, {ps2_c_le_s, 0x40000000, 0x40000000, true},
    };
    for (const Case& k : cases) {
        // Starting once with C clear and once with it set proves that a compare both sets and
        // clears the bit. The extra kO and kSI must come through unchanged, unlike in the add-type
        // operations.
        for (uint32_t before : {0u, kC | kO | kSI}) {
            GuestEnv g;
            g.c.fcr31 = before;
            run(g.c, k.op, k.fs, k.ft);
            EXPECT_EQ(g.c.fcr31, (before & ~kC) | (k.c ? kC : 0u)) << std::hex << k.fs << " " << k.ft;
        }
    }
    GuestEnv g;
    g.c.fcr31 = kC | kD;
    // This compare is false whatever the operands hold, so it just clears C and leaves kD in
    // place.
    ps2_c_f_s(&g.c, 0, 1, 2);
    EXPECT_EQ(g.c.fcr31, kD);
}

TEST(FpuInstructions, ControlRegisters) {
    GuestEnv g;
    EXPECT_EQ(ps2_cfc1(&g.c, 0), 0x2E00u);
    // Writing all ones shows which bits can be stored: 0x83C078 is exactly the union of the flag,
    // sticky and compare bits named at the top.
    ps2_ctc1(&g.c, 31, 0xFFFFFFFF);
    EXPECT_EQ(g.c.fcr31, 0x83C078u);
    EXPECT_EQ(ps2_cfc1(&g.c, 31), 0x83C078u);
    EXPECT_EQ(ps2_cfc1(&g.c, 1), 0u);
    // A write to a control register other than 31 must be dropped. Zero is written because it
    // would visibly wipe FCR31 if it got through.
    ps2_ctc1(&g.c, 30, 0);
    EXPECT_EQ(g.c.fcr31, 0x83C078u);
    // A write replaces the word and does not merge with it: the earlier flags vanish, and bit 0 is
    // masked off.
    ps2_ctc1(&g.c, 31, kC | 1u);
    EXPECT_EQ(g.c.fcr31, kC);
}

// One register serves as fd, fs and ft, so an instruction must read both operands before it writes
// the result. Here 2 * 2 gives 4, then 4 - 4 gives +0.
TEST(FpuInstructions, DestinationMayBeASource) {
    GuestEnv g;
    g.c.fpr[5] = 0x40000000;
    ps2_mul_s(&g.c, 5, 5, 5);
    EXPECT_EQ(g.c.fpr[5], 0x40800000u);
    ps2_sub_s(&g.c, 5, 5, 5);
    EXPECT_EQ(g.c.fpr[5], 0u);
}
