// PS2 float arithmetic on raw bit patterns, and the EE FPU instructions built
// on it. The console has no infinities, NaNs or denormals: exponent 255 is an
// ordinary binade, exponent 0 is zero, results are truncated toward zero and
// saturate at 0x7FFFFFFF with the sign. Host float arithmetic never touches
// guest values directly: sums of close operands and all products are exact in
// double precision, so truncating the double gives the console's result.
#include "runtime/ps2_runtime.h"

#include <bit>
#include <cstdint>

namespace {

constexpr uint32_t kSign = 0x80000000u;
constexpr uint32_t kMaxMag = 0x7FFFFFFFu;
constexpr uint32_t kOverUnder = PS2F_OVERFLOW | PS2F_UNDERFLOW;
constexpr uint32_t kInvDiv = PS2F_INVALID | PS2F_DIVZERO;
constexpr uint32_t kCond = 1u << 23;

inline uint32_t exponent(uint32_t x) { return (x >> 23) & 0xFFu; }
inline uint32_t mantissa(uint32_t x) { return (x & 0x7FFFFFu) | 0x800000u; }

// The exact double of a pattern whose exponent is not 0.
inline double widen(uint32_t x) {
    uint64_t bits = (uint64_t)(x & kSign) << 32 | (uint64_t)(exponent(x) + 1023u - 127u) << 52 |
                    (uint64_t)(x & 0x7FFFFFu) << 29;
    return std::bit_cast<double>(bits);
}

// An exact double result (of nonzero operands) truncated to 24 significant bits.
inline uint32_t narrow(double d, uint32_t* flags) {
    uint64_t bits = std::bit_cast<uint64_t>(d);
    if ((bits << 1) == 0)
        return 0; // operands that cancel give +0
    uint32_t sign = (uint32_t)(bits >> 32) & kSign;
    int e = (int)((bits >> 52) & 0x7FFu) - 1023 + 127;
    if (e > 255) {
        *flags |= PS2F_OVERFLOW;
        return sign | kMaxMag;
    }
    if (e < 1) {
        *flags |= PS2F_UNDERFLOW;
        return sign;
    }
    return sign | (uint32_t)e << 23 | ((uint32_t)(bits >> 29) & 0x7FFFFFu);
}

// Integer square root of a value below 2^48, rounded down, bit by bit.
uint32_t isqrt(uint64_t n) {
    uint64_t root = 0;
    uint64_t bit = UINT64_C(1) << 46;
    while (bit > n)
        bit >>= 2;
    while (bit) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return (uint32_t)root;
}

inline uint32_t& fpr(Ps2Ctx* c, unsigned r) { return c->fpr[r & 31]; }

// Clears the given flag pair, then raises what the operation reported with its
// sticky copy (each sticky bit sits 11 places below its flag).
inline void set_flags(Ps2Ctx* c, uint32_t pair, uint32_t raised) {
    raised &= pair;
    c->fcr31 = (c->fcr31 & ~pair) | raised | (raised >> 11);
}

// acc + s * t (or acc - s * t) as the FPU's multiply-accumulate forms do it: a
// zero factor leaves the accumulator, or a zero signed by both.
uint32_t multiply_accumulate(uint32_t acc, uint32_t s, uint32_t t, bool subtract, uint32_t* flags) {
    if (exponent(s) == 0 || exponent(t) == 0)
        return exponent(acc) ? acc : ((s ^ t) & acc & kSign);
    uint32_t p = ps2f_mul(s, t, flags);
    return subtract ? ps2f_sub(acc, p, flags) : ps2f_add(acc, p, flags);
}

} // namespace

extern "C" {

PS2_RUNTIME_API uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t* flags) {
    uint32_t ea = exponent(a), eb = exponent(b);
    if (ea == 0)
        return eb ? b : (a & b & kSign);
    if (eb == 0)
        return a;
    int gap = (int)ea - (int)eb;
    if (gap <= 24 && gap >= -24)
        return narrow(widen(a) + widen(b), flags);
    // Far apart: the smaller value is below half an ulp of the larger, so the
    // truncated sum is the larger one, or the next smaller magnitude when the
    // signs differ.
    uint32_t big = gap > 0 ? a : b;
    return ((a ^ b) & kSign) ? big - 1 : big;
}

PS2_RUNTIME_API uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t* flags) { return ps2f_add(a, b ^ kSign, flags); }

PS2_RUNTIME_API uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t* flags) {
    if (exponent(a) == 0 || exponent(b) == 0)
        return (a ^ b) & kSign;
    return narrow(widen(a) * widen(b), flags);
}

PS2_RUNTIME_API uint32_t ps2f_div(uint32_t a, uint32_t b, uint32_t* flags) {
    uint32_t sign = (a ^ b) & kSign;
    uint32_t ea = exponent(a), eb = exponent(b);
    if (eb == 0) {
        *flags |= ea ? PS2F_DIVZERO : PS2F_INVALID;
        return sign | kMaxMag;
    }
    if (ea == 0)
        return sign;
    uint64_t ma = mantissa(a), mb = mantissa(b);
    int e = (int)ea - (int)eb;
    uint64_t quot;
    if (ma < mb) {
        quot = (ma << 24) / mb;
        e += 126;
    } else {
        quot = (ma << 23) / mb;
        e += 127;
    }
    if (e > 255) {
        *flags |= PS2F_OVERFLOW;
        return sign | kMaxMag;
    }
    if (e < 1) {
        *flags |= PS2F_UNDERFLOW;
        return sign;
    }
    return sign | (uint32_t)e << 23 | ((uint32_t)quot & 0x7FFFFFu);
}

PS2_RUNTIME_API uint32_t ps2f_sqrt(uint32_t a, uint32_t* flags) {
    uint32_t ea = exponent(a);
    if (ea == 0)
        return 0;
    if (a & kSign)
        *flags |= PS2F_INVALID;
    // value = m * 2^(E - 23) with E = ea - 127; an odd E moves one factor of 2
    // into the mantissa so that the exponent halves evenly.
    int e = (int)ea - 127;
    uint64_t m = mantissa(a);
    int odd = e & 1;
    uint32_t root = isqrt(m << (23 + odd));
    int re = (e - odd) / 2 + 127;
    return (uint32_t)re << 23 | (root & 0x7FFFFFu);
}

PS2_RUNTIME_API int64_t ps2f_key(uint32_t a) {
    if (exponent(a) == 0)
        return 0;
    int64_t mag = a & kMaxMag;
    return (a & kSign) ? -mag : mag;
}

PS2_RUNTIME_API void ps2fi_op4_slow(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op,
                                    uint32_t* flags) {
    uint32_t r[4];
    for (int i = 0; i < 4; ++i) {
        switch (op) {
        case 0: r[i] = ps2f_add(a[i], b[i], flags); break;
        case 1: r[i] = ps2f_sub(a[i], b[i], flags); break;
        default: r[i] = ps2f_mul(a[i], b[i], flags); break;
        }
    }
    for (int i = 0; i < 4; ++i)
        out[i] = r[i];
}

// ---- EE FPU instructions: (context, fd, fs, ft) ----

PS2_RUNTIME_API void ps2_add_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = ps2f_add(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_sub_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = ps2f_sub(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_mul_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = ps2f_mul(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

// Overflow and underflow of a quotient saturate or flush without a flag here.
PS2_RUNTIME_API void ps2_div_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = ps2f_div(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kInvDiv, fl);
}

PS2_RUNTIME_API void ps2_sqrt_s(Ps2Ctx* c, unsigned fd, unsigned, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = ps2f_sqrt(fpr(c, ft), &fl);
    set_flags(c, kInvDiv, fl);
}

PS2_RUNTIME_API void ps2_rsqrt_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    uint32_t root = ps2f_sqrt(fpr(c, ft), &fl);
    fpr(c, fd) = ps2f_div(fpr(c, fs), root, &fl);
    set_flags(c, kInvDiv, fl);
}

PS2_RUNTIME_API void ps2_abs_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned) {
    fpr(c, fd) = fpr(c, fs) & kMaxMag;
    set_flags(c, kOverUnder, 0);
}

PS2_RUNTIME_API void ps2_neg_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned) {
    fpr(c, fd) = fpr(c, fs) ^ kSign;
    set_flags(c, kOverUnder, 0);
}

PS2_RUNTIME_API void ps2_mov_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned) { fpr(c, fd) = fpr(c, fs); }

PS2_RUNTIME_API void ps2_adda_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpu_acc = ps2f_add(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_suba_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpu_acc = ps2f_sub(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_mula_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpu_acc = ps2f_mul(fpr(c, fs), fpr(c, ft), &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_madd_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = multiply_accumulate(c->fpu_acc, fpr(c, fs), fpr(c, ft), false, &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_msub_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    fpr(c, fd) = multiply_accumulate(c->fpu_acc, fpr(c, fs), fpr(c, ft), true, &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_madda_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpu_acc = multiply_accumulate(c->fpu_acc, fpr(c, fs), fpr(c, ft), false, &fl);
    set_flags(c, kOverUnder, fl);
}

PS2_RUNTIME_API void ps2_msuba_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpu_acc = multiply_accumulate(c->fpu_acc, fpr(c, fs), fpr(c, ft), true, &fl);
    set_flags(c, kOverUnder, fl);
}

// Float to integer, truncating; out-of-range values saturate by sign.
PS2_RUNTIME_API void ps2_cvt_w_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned) {
    uint32_t x = fpr(c, fs), e = exponent(x);
    uint32_t r;
    if (e <= 126) {
        r = 0;
    } else if (e >= 158) {
        r = (x & kSign) ? 0x80000000u : 0x7FFFFFFFu;
    } else {
        uint32_t m = mantissa(x);
        m = e >= 150 ? m << (e - 150) : m >> (150 - e);
        r = (x & kSign) ? 0u - m : m;
    }
    fpr(c, fd) = r;
}

// Integer to float, dropping the bits below 24 significant ones.
PS2_RUNTIME_API void ps2_cvt_s_w(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned) {
    uint32_t v = fpr(c, fs);
    if (v == 0) {
        fpr(c, fd) = 0;
        return;
    }
    uint32_t sign = v & kSign;
    uint32_t m = sign ? 0u - v : v;
    int e = 150;
    int width = 32 - std::countl_zero(m);
    if (width > 24) {
        m >>= width - 24;
        e += width - 24;
    } else {
        m <<= 24 - width;
        e -= 24 - width;
    }
    fpr(c, fd) = sign | (uint32_t)e << 23 | (m & 0x7FFFFFu);
}

PS2_RUNTIME_API void ps2_max_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t s = fpr(c, fs), t = fpr(c, ft);
    fpr(c, fd) = ps2f_key(t) <= ps2f_key(s) ? s : t;
    set_flags(c, kOverUnder, 0);
}

PS2_RUNTIME_API void ps2_min_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t s = fpr(c, fs), t = fpr(c, ft);
    fpr(c, fd) = ps2f_key(t) >= ps2f_key(s) ? s : t;
    set_flags(c, kOverUnder, 0);
}

PS2_RUNTIME_API void ps2_c_f_s(Ps2Ctx* c, unsigned, unsigned, unsigned) { c->fcr31 &= ~kCond; }

static inline void set_cond(Ps2Ctx* c, bool on) { c->fcr31 = on ? (c->fcr31 | kCond) : (c->fcr31 & ~kCond); }

PS2_RUNTIME_API void ps2_c_eq_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    set_cond(c, ps2f_key(fpr(c, fs)) == ps2f_key(fpr(c, ft)));
}

PS2_RUNTIME_API void ps2_c_lt_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    set_cond(c, ps2f_key(fpr(c, fs)) < ps2f_key(fpr(c, ft)));
}

PS2_RUNTIME_API void ps2_c_le_s(Ps2Ctx* c, unsigned, unsigned fs, unsigned ft) {
    set_cond(c, ps2f_key(fpr(c, fs)) <= ps2f_key(fpr(c, ft)));
}

// FCR0 is the implementation and revision word.
PS2_RUNTIME_API uint32_t ps2_cfc1(Ps2Ctx* c, unsigned reg) {
    if (reg == 0)
        return 0x2E00u;
    return reg == 31 ? c->fcr31 : 0u;
}

PS2_RUNTIME_API void ps2_ctc1(Ps2Ctx* c, unsigned reg, uint32_t value) {
    if (reg == 31)
        c->fcr31 = value & 0x83C078u;
}

} // extern "C"
