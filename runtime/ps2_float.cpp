// PS2 float arithmetic on raw bit patterns, and the EE FPU instructions built
// on it. The console has no infinities, NaNs or denormals: exponent 255 is an
// ordinary binade, exponent 0 is zero, results are truncated toward zero and
// saturate at 0x7FFFFFFF with the sign. Host float arithmetic never touches
// guest values directly: sums of close operands and all products are exact in
// double precision, so truncating the double gives the console's result.
//
// The cores of add, subtract, multiply and the FPU instructions built on them
// live in the runtime header, inline for compiled code; the exported functions
// here use the same code. The exported names are defined here as themselves.
#define PS2_RUNTIME_FPU_EXPORTS
#include "runtime/ps2_runtime.h"

#include <cstdint>

namespace {

constexpr uint32_t kSign = 0x80000000u;
constexpr uint32_t kMaxMag = 0x7FFFFFFFu;
constexpr uint32_t kInvDiv = PS2F_INVALID | PS2F_DIVZERO;

inline uint32_t exponent(uint32_t x) { return (x >> 23) & 0xFFu; }
inline uint32_t mantissa(uint32_t x) { return (x & 0x7FFFFFu) | 0x800000u; }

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

} // namespace

extern "C" {

PS2_RUNTIME_API uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t* flags) { return ps2f_add_inline(a, b, flags); }

PS2_RUNTIME_API uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t* flags) { return ps2f_sub_inline(a, b, flags); }

PS2_RUNTIME_API uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t* flags) { return ps2f_mul_inline(a, b, flags); }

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

PS2_RUNTIME_API uint64_t ps2f_add_flags(uint32_t a, uint32_t b) {
    uint32_t fl = 0, r = ps2f_add_inline(a, b, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_sub_flags(uint32_t a, uint32_t b) {
    uint32_t fl = 0, r = ps2f_sub_inline(a, b, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_mul_flags(uint32_t a, uint32_t b) {
    uint32_t fl = 0, r = ps2f_mul_inline(a, b, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_mac_flags(uint32_t acc, uint32_t s, uint32_t t, uint32_t subtract) {
    uint32_t fl = 0, r = ps2f_mac_inline(acc, s, t, subtract != 0, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_div_flags(uint32_t a, uint32_t b) {
    uint32_t fl = 0, r = ps2f_div(a, b, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_sqrt_flags(uint32_t a) {
    uint32_t fl = 0, r = ps2f_sqrt(a, &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API uint64_t ps2f_rsqrt_flags(uint32_t s, uint32_t t) {
    uint32_t fl = 0, r = ps2f_div(s, ps2f_sqrt(t, &fl), &fl);
    return (uint64_t)fl << 32 | r;
}

PS2_RUNTIME_API int64_t ps2f_key(uint32_t a) { return ps2f_key_inline(a); }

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

// The forms compiled code uses inline, exported for every other caller.
#define PS2_FPU_EXPORT(name) \
    PS2_RUNTIME_API void ps2_##name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { ps2_##name##_inline(c, fd, fs, ft); }
PS2_FPU_EXPORT(add_s)
PS2_FPU_EXPORT(sub_s)
PS2_FPU_EXPORT(mul_s)
PS2_FPU_EXPORT(abs_s)
PS2_FPU_EXPORT(neg_s)
PS2_FPU_EXPORT(mov_s)
PS2_FPU_EXPORT(adda_s)
PS2_FPU_EXPORT(suba_s)
PS2_FPU_EXPORT(mula_s)
PS2_FPU_EXPORT(madd_s)
PS2_FPU_EXPORT(msub_s)
PS2_FPU_EXPORT(madda_s)
PS2_FPU_EXPORT(msuba_s)
PS2_FPU_EXPORT(cvt_w_s)
PS2_FPU_EXPORT(cvt_s_w)
PS2_FPU_EXPORT(max_s)
PS2_FPU_EXPORT(min_s)
PS2_FPU_EXPORT(c_f_s)
PS2_FPU_EXPORT(c_eq_s)
PS2_FPU_EXPORT(c_lt_s)
PS2_FPU_EXPORT(c_le_s)
#undef PS2_FPU_EXPORT

// Overflow and underflow of a quotient saturate or flush without a flag here.
PS2_RUNTIME_API void ps2_div_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    c->fpr[fd & 31] = ps2f_div(c->fpr[fs & 31], c->fpr[ft & 31], &fl);
    ps2_fpu_flags(c, kInvDiv, fl);
}

PS2_RUNTIME_API void ps2_sqrt_s(Ps2Ctx* c, unsigned fd, unsigned, unsigned ft) {
    uint32_t fl = 0;
    c->fpr[fd & 31] = ps2f_sqrt(c->fpr[ft & 31], &fl);
    ps2_fpu_flags(c, kInvDiv, fl);
}

PS2_RUNTIME_API void ps2_rsqrt_s(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t fl = 0;
    uint32_t root = ps2f_sqrt(c->fpr[ft & 31], &fl);
    c->fpr[fd & 31] = ps2f_div(c->fpr[fs & 31], root, &fl);
    ps2_fpu_flags(c, kInvDiv, fl);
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
