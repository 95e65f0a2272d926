// The float cores and the EE FPU forms, which take the host's float unit
// where they can, held bit for bit (results and FCR31) to an integer-only
// model of the console's rules: over every pair of a table of edge patterns
// and a long deterministic random sweep, for the exported forms (built as
// C++ in the runtime) and the inline ones (built as C, as compiled code gets
// them).
#include "runtime/tests/float_forms.h"
#include "runtime/tests/float_rng.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kSign = 0x80000000u, kMag = 0x7FFFFFFFu;
constexpr uint32_t kO = 0x8000, kU = 0x4000, kC = 0x800000;

using u128 = unsigned __int128;
using i128 = __int128;

struct Res {
    uint32_t bits, flags;
};

uint32_t expo(uint32_t x) { return x >> 23 & 0xFFu; }
bool is_zero(uint32_t x) { return expo(x) == 0; }
uint64_t mant(uint32_t x) { return (x & 0x7FFFFFu) | 0x800000u; }

// mag * 2^exp2 (mag > 0) with its sign, truncated toward zero to 24
// significant bits, saturated or flushed beyond the exponents 1..255.
Res pack(bool neg, u128 mag, int exp2) {
    int top = 127;
    while (!(mag >> top))
        --top;
    int e = top + exp2 + 127;
    uint32_t sign = neg ? kSign : 0;
    if (e > 255)
        return {sign | kMag, kO};
    if (e < 1)
        return {sign, kU};
    auto m = (uint32_t)(top >= 23 ? mag >> (top - 23) : mag << (23 - top));
    return {sign | (uint32_t)e << 23 | (m & 0x7FFFFFu), 0};
}

Res ref_add(uint32_t a, uint32_t b) {
    if (is_zero(a))
        return {is_zero(b) ? (a & b & kSign) : b, 0};
    if (is_zero(b))
        return {a, 0};
    if (expo(a) < expo(b))
        std::swap(a, b);
    int shift = (int)expo(a) - (int)expo(b);
    // Far below the larger operand the smaller one only decides the direction
    // of the truncation: any amount below the lowest kept bit gives it.
    i128 x = (i128)mant(a) << 100, y = shift <= 100 ? (i128)mant(b) << (100 - shift) : 1;
    i128 s = ((a & kSign) ? -x : x) + ((b & kSign) ? -y : y);
    if (s == 0)
        return {0, 0};
    return pack(s < 0, (u128)(s < 0 ? -s : s), (int)expo(a) - 150 - 100);
}

Res ref_mul(uint32_t a, uint32_t b) {
    if (is_zero(a) || is_zero(b))
        return {(a ^ b) & kSign, 0};
    return pack(((a ^ b) & kSign) != 0, (u128)(mant(a) * mant(b)), (int)expo(a) + (int)expo(b) - 300);
}

// acc +/- s * t: the product truncated first; a zero factor leaves the
// accumulator, or a zero signed by both.
Res ref_mac(uint32_t acc, uint32_t s, uint32_t t, bool subtract) {
    if (is_zero(s) || is_zero(t))
        return {is_zero(acc) ? ((s ^ t) & acc & kSign) : acc, 0};
    Res p = ref_mul(s, t);
    Res r = ref_add(acc, subtract ? p.bits ^ kSign : p.bits);
    return {r.bits, p.flags | r.flags};
}

uint32_t ref_cvt_w(uint32_t x) {
    int e = (int)expo(x);
    if (e >= 158)
        return (x & kSign) ? 0x80000000u : 0x7FFFFFFFu;
    uint64_t m = e == 0 ? 0 : mant(x), v = e >= 150 ? m << (e - 150) : (150 - e >= 64 ? 0 : m >> (150 - e));
    return (x & kSign) ? (uint32_t)(0 - v) : (uint32_t)v;
}

uint32_t ref_cvt_s(uint32_t v) {
    if (v == 0)
        return 0;
    int64_t i = (int32_t)v;
    return pack(i < 0, (u128)(i < 0 ? -i : i), 0).bits;
}

// Signed value order; every zero-exponent pattern is 0.
int64_t order(uint32_t x) {
    if (is_zero(x))
        return 0;
    int64_t m = x & kMag;
    return (x & kSign) ? -m : m;
}

enum Kind { kAdd, kSub, kMul, kMadd, kMsub, kCvtW, kCvtS, kMax, kMin, kEq, kLt, kLe };

struct Form {
    const char* name;
    Kind kind;
    FloatForm exported;
    bool to_acc = false; // the result goes to the accumulator, fd is left alone
};

const Form kForms[] = {
    {"add.s", kAdd, ps2_add_s},     {"sub.s", kSub, ps2_sub_s},     {"mul.s", kMul, ps2_mul_s},
    {"madd.s", kMadd, ps2_madd_s},  {"msub.s", kMsub, ps2_msub_s},  {"cvt.w.s", kCvtW, ps2_cvt_w_s},
    {"cvt.s.w", kCvtS, ps2_cvt_s_w}, {"max.s", kMax, ps2_max_s},     {"min.s", kMin, ps2_min_s},
    {"c.eq.s", kEq, ps2_c_eq_s},    {"c.lt.s", kLt, ps2_c_lt_s},    {"c.le.s", kLe, ps2_c_le_s},
    {"adda.s", kAdd, ps2_adda_s, true},   {"suba.s", kSub, ps2_suba_s, true},
    {"mula.s", kMul, ps2_mula_s, true},   {"madda.s", kMadd, ps2_madda_s, true},
    {"msuba.s", kMsub, ps2_msuba_s, true},
};

struct Outcome {
    uint32_t fd, fcr31;
    bool operator==(const Outcome&) const = default;
};

// fd = 3, fs = 1, ft = 2, on a context kept between calls.
Outcome run(Ps2Ctx& c, const Form& form, FloatForm f, uint32_t fs, uint32_t ft, uint32_t acc, uint32_t fcr31) {
    c.fpr[1] = fs;
    c.fpr[2] = ft;
    c.fpr[3] = 0xDEADBEEF;
    c.fpu_acc = acc;
    c.fcr31 = fcr31;
    f(&c, 3, 1, 2);
    if (form.to_acc)
        return c.fpr[3] == 0xDEADBEEF ? Outcome{c.fpu_acc, c.fcr31} : Outcome{~0u, ~0u};
    return {c.fpr[3], c.fcr31};
}

#ifdef PS2_GUEST_FLOAT_MODE
// The exported forms are also reached from compiled code, in its float mode.
template <FloatForm F>
void in_guest_mode(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    unsigned mode = _mm_getcsr();
    _mm_setcsr(PS2_GUEST_MXCSR);
    F(c, fd, fs, ft);
    _mm_setcsr(mode);
}
#endif

Outcome expect(Kind k, uint32_t fs, uint32_t ft, uint32_t acc, uint32_t fcr31) {
    auto arith = [fcr31](Res r) {
        uint32_t f = r.flags & (kO | kU);
        return Outcome{r.bits, (fcr31 & ~(kO | kU)) | f | f >> 11};
    };
    auto cond = [fcr31](bool on) { return Outcome{0xDEADBEEF, (fcr31 & ~kC) | (on ? kC : 0u)}; };
    switch (k) {
    case kAdd: return arith(ref_add(fs, ft));
    case kSub: return arith(ref_add(fs, ft ^ kSign));
    case kMul: return arith(ref_mul(fs, ft));
    case kMadd: return arith(ref_mac(acc, fs, ft, false));
    case kMsub: return arith(ref_mac(acc, fs, ft, true));
    case kCvtW: return {ref_cvt_w(fs), fcr31};
    case kCvtS: return {ref_cvt_s(fs), fcr31};
    case kMax: return arith({order(ft) <= order(fs) ? fs : ft, 0});
    case kMin: return arith({order(ft) >= order(fs) ? fs : ft, 0});
    case kEq: return cond(order(fs) == order(ft));
    case kLt: return cond(order(fs) < order(ft));
    default: return cond(order(fs) <= order(ft));
    }
}

using Rng = FloatRng;

uint32_t with_exponent(uint32_t x, int e) {
    e = e < 0 ? 0 : e > 255 ? 255 : e;
    return (x & 0x807FFFFFu) | (uint32_t)e << 23;
}

// A random pattern: mostly near the exponent `centre`, sometimes at the ends
// of the range or with a plain mantissa.
uint32_t pattern(Rng& r, int centre) {
    uint32_t x = r.next() << 9 ^ r.next();
    static const uint32_t kFracs[] = {0, 1, 0x7FFFFF, 0x400000, 0x7FFFFE};
    if (r.next() % 8 == 0)
        x = (x & kSign) | kFracs[r.next() % 5];
    switch (r.next() % 16) {
    case 0: return with_exponent(x, 0);
    case 1: return with_exponent(x, 255);
    case 2: return with_exponent(x, r.range(1, 3));
    case 3: return with_exponent(x, r.range(252, 254));
    case 4:
    case 5: return with_exponent(x, r.range(0, 255));
    default: return with_exponent(x, centre + r.range(-30, 30));
    }
}

// The second operand of a random pair: close to the first for sums (gaps,
// cancellation), at the overflow and underflow borders for products.
uint32_t partner(Rng& r, Kind k, uint32_t a) {
    int ea = (int)expo(a);
    uint32_t b = pattern(r, ea);
    switch (r.next() % 4) {
    case 0:
        if (k == kAdd || k == kSub || k == kMadd || k == kMsub) {
            uint32_t close = (a ^ (k == kSub ? 0 : kSign)) + (uint32_t)r.range(-3, 3);
            return (close & 0x7F800000u) == (a & 0x7F800000u) ? close : a;
        }
        return with_exponent(b, (r.next() & 1 ? 382 : 127) - ea + r.range(-2, 2));
    case 1: return with_exponent(b, ea + r.range(22, 31) * (r.next() & 1 ? 1 : -1));
    default: return b;
    }
}

// Patterns at every edge: zero exponents (zeros and denormal patterns), the
// first and last binades, exponent 255, around 1 and 2^-23..2^-32 below it,
// the conversion limits; each with both signs.
std::vector<uint32_t> edge_patterns() {
    const uint32_t base[] = {
        0x00000000, 0x00000001, 0x00400000, 0x007FFFFF, 0x00800000, 0x00800001, 0x00FFFFFF, 0x01000000,
        0x3F800000, 0x3F800001, 0x3F7FFFFF, 0x3FC00000, 0x3FFFFFFF, 0x40000000, 0x34000000, 0x33FFFFFF,
        0x33800000, 0x337FFFFF, 0x33000000, 0x32800001, 0x32000000, 0x31800000, 0x31000000, 0x30800000,
        0x30000000, 0x2F800000, 0x1F800000, 0x0C000000, 0x3E800000, 0x4B000000, 0x4B7FFFFF, 0x4EFFFFFF,
        0x4F000000, 0x4F800000, 0x5F800000, 0x7E800000, 0x7F000000, 0x7F000001, 0x7F7FFFFF, 0x7F800000,
        0x7F800001, 0x7FC00000, 0x7FFFFFFF, 0x20000000, 0x5F000000, 0x00000002};
    std::vector<uint32_t> v;
    for (uint32_t x : base) {
        v.push_back(x);
        v.push_back(x | kSign);
    }
    return v;
}

struct Checker {
    Ps2Ctx c{};
    std::string failures;
    int count = 0;

    void check(const Form& f, FloatForm fn, const char* build, uint32_t fs, uint32_t ft, uint32_t acc,
               uint32_t fcr31) {
        Outcome want = expect(f.kind, fs, ft, acc, fcr31), got = run(c, f, fn, fs, ft, acc, fcr31);
        if (got == want || ++count > 8)
            return;
        char line[200];
        std::snprintf(line, sizeof line, "%s (%s) fs %08X ft %08X acc %08X fcr31 %06X: fd %08X fcr31 %06X, want %08X %06X\n",
                      f.name, build, fs, ft, acc, fcr31, got.fd, got.fcr31, want.fd, want.fcr31);
        failures += line;
    }

    void both(const Form& f, uint32_t fs, uint32_t ft, uint32_t acc, uint32_t fcr31) {
        check(f, f.exported, "exported", fs, ft, acc, fcr31);
        check(f, float_c_form(f.name), "C", fs, ft, acc, fcr31);
#ifdef PS2_GUEST_FLOAT_MODE
        check(f, guest_exported(f), "exported, compiled code's float mode", fs, ft, acc, fcr31);
#endif
    }

#ifdef PS2_GUEST_FLOAT_MODE
    static FloatForm guest_exported(const Form& f) {
        static const std::pair<FloatForm, FloatForm> kWrapped[] = {
#define W(name) {name, in_guest_mode<name>}
            W(ps2_add_s),  W(ps2_sub_s),   W(ps2_mul_s),   W(ps2_madd_s),  W(ps2_msub_s),  W(ps2_cvt_w_s),
            W(ps2_cvt_s_w), W(ps2_max_s),  W(ps2_min_s),   W(ps2_c_eq_s),  W(ps2_c_lt_s),  W(ps2_c_le_s),
            W(ps2_adda_s), W(ps2_suba_s),  W(ps2_mula_s),  W(ps2_madda_s), W(ps2_msuba_s),
#undef W
        };
        for (const auto& w : kWrapped)
            if (w.first == f.exported)
                return w.second;
        return nullptr;
    }
#endif
};

} // namespace

TEST(FloatHostPath, CFormsExist) {
    for (const Form& f : kForms)
        EXPECT_NE(float_c_form(f.name), nullptr) << f.name;
}

TEST(FloatHostPath, EdgePatternPairsMatchTheModel) {
    const std::vector<uint32_t> edges = edge_patterns();
    Checker ck;
    for (const Form& f : kForms)
        for (uint32_t a : edges)
            for (uint32_t b : edges) {
                // The accumulator forms take the table's patterns as accumulator too.
                ck.both(f, a, b, b ^ 0x00400000u, (a ^ b) & 1 ? kO | kU | 0x18u | kC : 0u);
                if (f.kind == kMadd || f.kind == kMsub)
                    ck.both(f, 0x3F800000u, b, a, 0);
            }
    EXPECT_EQ(ck.count, 0) << ck.failures;
}

TEST(FloatHostPath, RandomSweepMatchesTheModel) {
    const uint32_t fcrs[] = {0, kO | kU | 0x18u | kC, 0x83C078u, kC | 0x10000u};
    Checker ck;
    Rng r{0x5900AB12CD34EF56ull};
    for (const Form& f : kForms)
        for (int i = 0; i < 40000; ++i) {
            uint32_t a = pattern(r, r.range(0, 255)), b = partner(r, f.kind, a);
            uint32_t acc = f.kind == kMadd || f.kind == kMsub ? partner(r, kAdd, a) : 0;
            if (f.kind == kCvtS && i % 2)
                a = r.next() >> r.range(0, 31) ^ (r.next() & 1 ? 0xFFFFFFFFu : 0); // integers of every width
            ck.both(f, a, b, acc, fcrs[i % 4]);
        }
    EXPECT_EQ(ck.count, 0) << ck.failures;
}

TEST(FloatHostPath, CoresMatchTheModel) {
    // The exported cores (VU0 and compiled VU1 code call them): result and
    // the flags ORed into the word.
    const std::vector<uint32_t> edges = edge_patterns();
    Rng r{77};
    int bad = 0;
    auto one = [&bad](const char* what, uint32_t a, uint32_t b, uint32_t got, uint32_t flags, Res want) {
        if ((got != want.bits || flags != (want.flags | 0x10000u)) && bad++ < 8)
            ADD_FAILURE() << what << std::hex << " 0x" << a << ", 0x" << b << " gave 0x" << got << " flags 0x"
                          << flags << ", want 0x" << want.bits << " flags 0x" << (want.flags | 0x10000u);
    };
    // In the host's float mode, and in compiled code's (where VU0 and the
    // slow paths reach them too).
    bool guest = false;
    auto core = [&guest](uint32_t (*f)(uint32_t, uint32_t, uint32_t*), uint32_t a, uint32_t b, uint32_t* fl) {
#ifdef PS2_GUEST_FLOAT_MODE
        unsigned mode = _mm_getcsr();
        if (guest)
            _mm_setcsr(PS2_GUEST_MXCSR);
        uint32_t got = f(a, b, fl);
        _mm_setcsr(mode);
        return got;
#else
        return f(a, b, fl);
#endif
    };
    auto pair = [&one, &core](uint32_t a, uint32_t b) {
        uint32_t fl = 0x10000u, got = core(ps2f_add, a, b, &fl);
        one("add", a, b, got, fl, ref_add(a, b));
        fl = 0x10000u, got = core(ps2f_sub, a, b, &fl);
        one("sub", a, b, got, fl, ref_add(a, b ^ kSign));
        fl = 0x10000u, got = core(ps2f_mul, a, b, &fl);
        one("mul", a, b, got, fl, ref_mul(a, b));
    };
    for (int pass = 0; pass < 2; ++pass) {
        guest = pass == 1;
        for (uint32_t a : edges)
            for (uint32_t b : edges)
                pair(a, b);
        for (int i = 0; i < 100000; ++i) {
            uint32_t a = pattern(r, r.range(0, 255));
            pair(a, partner(r, i % 2 ? kMul : kAdd, a));
        }
    }
    EXPECT_EQ(bad, 0);
}
