// Quotients and roots (div.s, sqrt.s, rsqrt.s and the VU0 vdiv, vsqrt,
// vrsqrt) as compiled code gets them, which take one host divide or root
// where it gives the console's result, held bit for bit (result and FCR31,
// or Q) to the exported forms, which always take the exact routines: every
// pair of exponents with both signs and mantissas at both ends and between,
// the edges of the result range, and a seeded random set.
#include "runtime/tests/float_forms.h"
#include "runtime/tests/float_rng.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSign = 0x80000000u;

struct QForm {
    const char* name;
    FloatForm exported;
    const char* vu; // the VU0 form sharing the routines
};

const QForm kQForms[] = {
    {"div.s", ps2_div_s, "vdiv"},
    {"sqrt.s", ps2_sqrt_s, "vsqrt"},
    {"rsqrt.s", ps2_rsqrt_s, "vrsqrt"},
};

void vu_exported(const char* vu, Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) {
    std::string n = vu;
    if (n == "vdiv")
        ps2_vdiv(c, fs, fsf, ft, ftf);
    else if (n == "vsqrt")
        ps2_vsqrt(c, ft, ftf);
    else
        ps2_vrsqrt(c, fs, fsf, ft, ftf);
}

using Rng = FloatRng;

// FCR31 words to start from: clear, every flag and sticky bit and the
// condition, the I and D flags alone.
const uint32_t kFcr[] = {0u, 0x83C078u, 0x30000u};

struct Sweep {
    Ps2Ctx c{};
    std::string failures;
    uint64_t seed = 0;
    long bad = 0, count = 0;

    void fail(const char* what, const char* form, uint32_t s, uint32_t t, uint32_t fcr, uint32_t got,
              uint32_t got_fcr, uint32_t want, uint32_t want_fcr) {
        if (++bad > 8)
            return;
        char from[40] = "";
        if (seed)
            std::snprintf(from, sizeof from, " (random set, seed %llx)", (unsigned long long)seed);
        char line[240];
        std::snprintf(line, sizeof line, "%s%s%s fs %08X ft %08X fcr31 %06X: %08X fcr31 %06X, exact %08X fcr31 %06X\n",
                      form, what, from, s, t, fcr, got, got_fcr, want, want_fcr);
        failures += line;
    }

    // fd = 3, fs = 1, ft = 2; the VU forms read vf1.x and vf2.y.
    void one(const QForm& f, uint32_t s, uint32_t t, uint32_t fcr) {
        ++count;
        FloatForm compiled = float_c_form(f.name);
        uint32_t r[2], fl[2];
        for (int k = 0; k < 2; ++k) {
            c.fpr[1] = s;
            c.fpr[2] = t;
            c.fpr[3] = 0xDEADBEEFu;
            c.fcr31 = fcr;
            (k ? compiled : f.exported)(&c, 3, 1, 2);
            r[k] = c.fpr[3];
            fl[k] = c.fcr31;
        }
        if (r[0] != r[1] || fl[0] != fl[1])
            fail("", f.name, s, t, fcr, r[1], fl[1], r[0], fl[0]);
        VuQForm vu = float_c_vu_form(f.vu);
        uint32_t q[2];
        for (int k = 0; k < 2; ++k) {
            c.vf[1][0] = s;
            c.vf[2][1] = t;
            c.q = 0xDEADBEEFu;
            if (k)
                vu(&c, 1, 0, 2, 1);
            else
                vu_exported(f.vu, &c, 1, 0, 2, 1);
            q[k] = c.q;
        }
        if (q[0] != q[1])
            fail(" (Q)", f.vu, s, t, 0, q[1], 0, q[0], 0);
    }
};

uint32_t make(uint32_t sign, uint32_t e, uint32_t m) { return sign | e << 23 | (m & 0x7FFFFFu); }

} // namespace

TEST(FloatQuotients, CFormsExist) {
    for (const QForm& f : kQForms) {
        EXPECT_NE(float_c_form(f.name), nullptr) << f.name;
        EXPECT_NE(float_c_vu_form(f.vu), nullptr) << f.vu;
    }
}

// Every exponent pair with both signs each, the mantissas at both ends and
// one between (the quotient's two shapes, ma below or above mb): zeros and
// denormal patterns, exponent 255 and every over- and underflowing quotient
// among them.
TEST(FloatQuotients, EveryExponentPairMatchesTheExactForms) {
    const uint32_t mants[] = {0u, 0x7FFFFFu, 0x2AAAABu};
    Sweep sw;
    for (const QForm& f : kQForms)
        for (uint32_t ea = 0; ea < 256; ++ea)
            for (uint32_t eb = 0; eb < 256; ++eb)
                for (uint32_t signs = 0; signs < 4; ++signs)
                    for (uint32_t ma : mants)
                        for (uint32_t mb : mants) {
                            uint32_t s = make(signs & 1 ? kSign : 0, ea, ma), t = make(signs & 2 ? kSign : 0, eb, mb);
                            sw.one(f, s, t, kFcr[(ea + eb + signs) % 3]);
                        }
    EXPECT_EQ(sw.bad, 0) << sw.failures;
    EXPECT_GT(sw.count, 3L * 256 * 256 * 4 * 9 - 1);
}

// Quotients and roots right at the ends of the normal range and of the
// short way's range: divisors and dividends a few units from each other at
// the exponent gaps that put the result at 0x00800000..0x00800001 and
// 0x7F7FFFFE..0x7FFFFFFF, and roots and reciprocal roots of the smallest and
// largest patterns.
TEST(FloatQuotients, EdgesOfTheResultRangeMatchTheExactForms) {
    Sweep sw;
    const uint32_t ms[] = {0u, 1u, 2u, 0x3FFFFFu, 0x400000u, 0x7FFFFDu, 0x7FFFFEu, 0x7FFFFFu};
    for (const QForm& f : kQForms)
        for (uint32_t eb = 1; eb < 255; eb += 7)
            for (int gap : {-127, -126, -125, 126, 127, 128, 129})
                for (uint32_t ma : ms)
                    for (uint32_t mb : ms)
                        for (uint32_t signs = 0; signs < 4; ++signs) {
                            int ea = (int)eb + gap;
                            if (ea < 0 || ea > 255)
                                continue;
                            sw.one(f, make(signs & 1 ? kSign : 0, (uint32_t)ea, ma),
                                   make(signs & 2 ? kSign : 0, eb, mb), kFcr[signs % 3]);
                        }
    const uint32_t ends[] = {0x00000000u, 0x00000001u, 0x007FFFFFu, 0x00800000u, 0x00800001u, 0x3F800000u,
                             0x7F7FFFFFu, 0x7F800000u, 0x7F800001u, 0x7FFFFFFFu, 0x7FFFFFFEu, 0x7F000000u};
    for (const QForm& f : kQForms)
        for (uint32_t a : ends)
            for (uint32_t b : ends)
                for (uint32_t signs = 0; signs < 4; ++signs)
                    sw.one(f, a | (signs & 1 ? kSign : 0), b | (signs & 2 ? kSign : 0), kFcr[signs % 3]);
    EXPECT_EQ(sw.bad, 0) << sw.failures;
}

// Random patterns of every exponent, and pairs whose quotient lands near the
// ends of the range.
TEST(FloatQuotients, SeededRandomSetMatchesTheExactForms) {
    Sweep sw;
    sw.seed = 0x46024E5A17C0FFEEull;
    Rng r{sw.seed};
    for (const QForm& f : kQForms)
        for (int i = 0; i < 300000; ++i) {
            uint32_t s = r.next() << 16 ^ r.next(), t = r.next() << 16 ^ r.next();
            if (i % 4 == 1) {
                // a quotient exponent of 0..2 or 253..256
                uint32_t eb = 1 + r.next() % 254, pick = r.next() % 7;
                int ea = (int)eb + (pick < 3 ? -127 + (int)pick : 126 + (int)(pick - 3));
                if (ea >= 0 && ea <= 255)
                    s = (s & 0x807FFFFFu) | (uint32_t)ea << 23;
                t = (t & 0x807FFFFFu) | eb << 23;
            }
            sw.one(f, s, t, kFcr[i % 3]);
        }
    EXPECT_EQ(sw.bad, 0) << sw.failures;
}
