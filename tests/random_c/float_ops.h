/* The float operations of the generated float-expression programs
 * (gen_float.py). On the guest each is the one console instruction, written
 * as inline assembly so that gcc can neither fold, reorder nor fuse it with
 * IEEE rules; on the host each is the runtime's exact routine on the bit
 * pattern, never the host's own float arithmetic (the console has no
 * infinities, NaNs or denormals and truncates every result). */
#ifndef FLOAT_OPS_H
#define FLOAT_OPS_H

#include <stdint.h>

int printf(const char* format, ...);

#ifdef __mips__

typedef float fv;

static inline fv fv_of(uint32_t bits) {
    union { uint32_t u; float f; } v = {bits};
    return v.f;
}

static inline uint32_t bits_of(fv x) {
    union { float f; uint32_t u; } v = {x};
    return v.u;
}

#define RC_BINARY(name, insn)                                           \
    static inline fv name(fv a, fv b) {                                 \
        fv r;                                                           \
        __asm__ volatile(insn " %0, %1, %2" : "=f"(r) : "f"(a), "f"(b)); \
        return r;                                                       \
    }
RC_BINARY(f_add, "add.s")
RC_BINARY(f_sub, "sub.s")
RC_BINARY(f_mul, "mul.s")
RC_BINARY(f_div, "div.s")

static inline fv f_abs(fv a) {
    fv r;
    __asm__ volatile("abs.s %0, %1" : "=f"(r) : "f"(a));
    return r;
}

static inline fv f_neg(fv a) {
    fv r;
    __asm__ volatile("neg.s %0, %1" : "=f"(r) : "f"(a));
    return r;
}

/* The console's sqrt.s reads its operand from the ft field (bits 20-16); the
 * assembler would put it in fs, so the word is written by hand: sqrt.s $f0, $f2. */
static inline fv f_sqrt(fv a) {
    register fv in __asm__("$f2") = a;
    register fv out __asm__("$f0");
    __asm__ volatile(".word 0x46020004" : "=f"(out) : "f"(in));
    return out;
}

/* acc + s * t and acc - s * t through the accumulator; mula.s by 1.0 loads it. */
static inline fv f_madd(fv acc, fv s, fv t) {
    fv r, one = fv_of(0x3F800000u);
    __asm__ volatile("mula.s %1, %2\n\tmadd.s %0, %3, %4" : "=f"(r) : "f"(acc), "f"(one), "f"(s), "f"(t));
    return r;
}

static inline fv f_msub(fv acc, fv s, fv t) {
    fv r, one = fv_of(0x3F800000u);
    __asm__ volatile("mula.s %1, %2\n\tmsub.s %0, %3, %4" : "=f"(r) : "f"(acc), "f"(one), "f"(s), "f"(t));
    return r;
}

/* The compare's condition bit (FCR31 bit 23). */
#define RC_COMPARE(name, insn)                                                         \
    static inline int name(fv a, fv b) {                                               \
        uint32_t fcr;                                                                  \
        __asm__ volatile(insn " %1, %2\n\tcfc1 %0, $31" : "=r"(fcr) : "f"(a), "f"(b)); \
        return (int)(fcr >> 23 & 1);                                                   \
    }
RC_COMPARE(f_lt, "c.lt.s")
RC_COMPARE(f_le, "c.le.s")
RC_COMPARE(f_eq, "c.eq.s")

/* Float to integer (the console's cvt.w.s, which the assembler calls
 * trunc.w.s) and back (cvt.s.w). */
static inline int32_t f_to_int(fv a) {
    fv t;
    int32_t r;
    __asm__ volatile("trunc.w.s %1, %2\n\tmfc1 %0, %1" : "=r"(r), "=f"(t) : "f"(a));
    return r;
}

static inline fv f_of_int(int32_t i) {
    fv r;
    __asm__ volatile("mtc1 %1, %0\n\tcvt.s.w %0, %0" : "=f"(r) : "r"(i));
    return r;
}

#else /* the host reference */

#include "runtime/ps2_runtime.h"

typedef uint32_t fv;

static inline fv fv_of(uint32_t bits) { return bits; }
static inline uint32_t bits_of(fv x) { return x; }

/* Add and multiply take the runtime's exact way (exact double, truncated),
 * not its short way on the host's float unit; a zero-exponent operand is a
 * zero of its sign, and a zero plus x is x. */
static inline fv f_add(fv a, fv b) {
    uint32_t flags = 0;
    if (ps2f_exponent(a) == 0)
        return ps2f_exponent(b) ? b : (a & b & PS2F_SIGN);
    if (ps2f_exponent(b) == 0)
        return a;
    return ps2f_add_exact(a, b, &flags);
}

static inline fv f_sub(fv a, fv b) { return f_add(a, b ^ PS2F_SIGN); }

static inline fv f_mul(fv a, fv b) {
    uint32_t flags = 0;
    if (ps2f_exponent(a) == 0 || ps2f_exponent(b) == 0)
        return (a ^ b) & PS2F_SIGN;
    return ps2f_narrow(ps2f_widen(a) * ps2f_widen(b), &flags);
}

static inline fv f_div(fv a, fv b) {
    uint32_t flags = 0;
    return ps2f_div(a, b, &flags);
}

static inline fv f_sqrt(fv a) {
    uint32_t flags = 0;
    return ps2f_sqrt(a, &flags);
}

static inline fv f_abs(fv a) { return a & PS2F_MAX_MAG; }
static inline fv f_neg(fv a) { return a ^ PS2F_SIGN; }

/* A zero factor leaves the accumulator, or a zero signed by both. */
static inline fv f_mac(fv acc, fv s, fv t, int subtract) {
    if (ps2f_exponent(s) == 0 || ps2f_exponent(t) == 0)
        return ps2f_exponent(acc) ? acc : ((s ^ t) & acc & PS2F_SIGN);
    fv p = f_mul(s, t);
    return subtract ? f_sub(acc, p) : f_add(acc, p);
}

static inline fv f_madd(fv acc, fv s, fv t) { return f_mac(f_mul(acc, 0x3F800000u), s, t, 0); }
static inline fv f_msub(fv acc, fv s, fv t) { return f_mac(f_mul(acc, 0x3F800000u), s, t, 1); }

static inline int f_lt(fv a, fv b) { return ps2f_key(a) < ps2f_key(b); }
static inline int f_le(fv a, fv b) { return ps2f_key(a) <= ps2f_key(b); }
static inline int f_eq(fv a, fv b) { return ps2f_key(a) == ps2f_key(b); }

/* Truncation toward zero; from 2^31 on the result saturates by sign. */
static inline int32_t f_to_int(fv a) {
    int e = (int)ps2f_exponent(a) - 127;
    if (e < 0)
        return 0;
    if (e >= 31)
        return (a & PS2F_SIGN) ? INT32_MIN : INT32_MAX;
    uint32_t m = (a & 0x7FFFFFu) | 0x800000u;
    uint32_t mag = e >= 23 ? m << (e - 23) : m >> (23 - e);
    return (a & PS2F_SIGN) ? -(int32_t)mag : (int32_t)mag;
}

/* The integer's 24 leading bits, the rest dropped. */
static inline fv f_of_int(int32_t i) {
    if (i == 0)
        return 0;
    uint32_t sign = i < 0 ? PS2F_SIGN : 0, mag = i < 0 ? 0u - (uint32_t)i : (uint32_t)i;
    int top = 31;
    while (!(mag >> top))
        --top;
    uint32_t m = top > 23 ? mag >> (top - 23) : mag << (23 - top);
    return sign | (uint32_t)(top + 127) << 23 | (m & 0x7FFFFFu);
}

#endif

#endif
