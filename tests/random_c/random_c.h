/* What the random programs of tests/random_c/programs include: operations that
 * never reach undefined behaviour, the checksum of the globals and its print.
 * The same text builds the guest program (freestanding, printf from
 * guest/support.c) and the host reference (gcc -m32, libc's printf), so both
 * sides compute the same thing by construction; only the compilers differ. */
#ifndef RANDOM_C_H
#define RANDOM_C_H

#include <stdint.h>

int printf(const char* format, ...);
int strcmp(const char* a, const char* b);

/* Each operation returns its left operand where the C result would be
 * undefined (overflow, division by zero, a shift out of range). Signed
 * overflow is judged on the operand type, not the promoted one, so an int8_t
 * sum that leaves int8_t counts as overflow too. */
#define RC_SIGNED_OPS(T, BITS)                                                              \
    static inline T safe_unary_minus_func_##T##_s(T a) {                                    \
        T r;                                                                                \
        return __builtin_sub_overflow((T)0, a, &r) ? a : r;                                 \
    }                                                                                       \
    static inline T safe_add_func_##T##_s_s(T a, T b) {                                     \
        T r;                                                                                \
        return __builtin_add_overflow(a, b, &r) ? a : r;                                    \
    }                                                                                       \
    static inline T safe_sub_func_##T##_s_s(T a, T b) {                                     \
        T r;                                                                                \
        return __builtin_sub_overflow(a, b, &r) ? a : r;                                    \
    }                                                                                       \
    static inline T safe_mul_func_##T##_s_s(T a, T b) {                                     \
        T r;                                                                                \
        return __builtin_mul_overflow(a, b, &r) ? a : r;                                    \
    }                                                                                       \
    static inline T safe_div_func_##T##_s_s(T a, T b) {                                     \
        if (b == 0 || (b == -1 && a == (T)((uint##BITS##_t)1 << (BITS - 1))))               \
            return a;                                                                       \
        return (T)(a / b);                                                                  \
    }                                                                                       \
    static inline T safe_mod_func_##T##_s_s(T a, T b) {                                     \
        if (b == 0 || (b == -1 && a == (T)((uint##BITS##_t)1 << (BITS - 1))))               \
            return a;                                                                       \
        return (T)(a % b);                                                                  \
    }                                                                                       \
    static inline T safe_lshift_func_##T##_s_s(T a, int b) {                                \
        if (a < 0 || b < 0 || b >= BITS || a > (T)(((uint##BITS##_t)-1 >> 1) >> b))        \
            return a;                                                                       \
        return (T)((uint##BITS##_t)a << b);                                                 \
    }                                                                                       \
    static inline T safe_lshift_func_##T##_s_u(T a, unsigned b) {                           \
        if (a < 0 || b >= BITS || a > (T)(((uint##BITS##_t)-1 >> 1) >> b))                  \
            return a;                                                                       \
        return (T)((uint##BITS##_t)a << b);                                                 \
    }                                                                                       \
    static inline T safe_rshift_func_##T##_s_s(T a, int b) {                                \
        return a < 0 || b < 0 || b >= BITS ? a : (T)(a >> b);                               \
    }                                                                                       \
    static inline T safe_rshift_func_##T##_s_u(T a, unsigned b) {                           \
        return a < 0 || b >= BITS ? a : (T)(a >> b);                                        \
    }

/* Unsigned arithmetic wraps; it is done in at least 32 bits (an unsigned
 * type) so that uint16_t products are not promoted to an int that overflows. */
#define RC_UNSIGNED_OPS(T, W, BITS)                                                         \
    static inline T safe_unary_minus_func_##T##_u(T a) { return (T)(0u - (W)a); }           \
    static inline T safe_add_func_##T##_u_u(T a, T b) { return (T)((W)a + (W)b); }          \
    static inline T safe_sub_func_##T##_u_u(T a, T b) { return (T)((W)a - (W)b); }          \
    static inline T safe_mul_func_##T##_u_u(T a, T b) { return (T)((W)a * (W)b); }          \
    static inline T safe_div_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a / b); }   \
    static inline T safe_mod_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a % b); }   \
    static inline T safe_lshift_func_##T##_u_s(T a, int b) {                                \
        return b < 0 || b >= BITS ? a : (T)((W)a << b);                                     \
    }                                                                                       \
    static inline T safe_lshift_func_##T##_u_u(T a, unsigned b) {                           \
        return b >= BITS ? a : (T)((W)a << b);                                              \
    }                                                                                       \
    static inline T safe_rshift_func_##T##_u_s(T a, int b) {                                \
        return b < 0 || b >= BITS ? a : (T)(a >> b);                                        \
    }                                                                                       \
    static inline T safe_rshift_func_##T##_u_u(T a, unsigned b) {                           \
        return b >= BITS ? a : (T)(a >> b);                                                 \
    }

RC_SIGNED_OPS(int8_t, 8)
RC_SIGNED_OPS(int16_t, 16)
RC_SIGNED_OPS(int32_t, 32)
RC_SIGNED_OPS(int64_t, 64)
RC_UNSIGNED_OPS(uint8_t, uint32_t, 8)
RC_UNSIGNED_OPS(uint16_t, uint32_t, 16)
RC_UNSIGNED_OPS(uint32_t, uint32_t, 32)
RC_UNSIGNED_OPS(uint64_t, uint64_t, 64)

/* CRC-32 (reflected, polynomial 0xEDB88320) over the eight little-endian
 * bytes of each value, as the programs' main feeds them in. */
static uint32_t crc32_tab[256];
static uint32_t crc32_context = 0xFFFFFFFFu;

static void crc32_gentab(void) {
    for (uint32_t i = 0; i < 256; i++) {
        uint32_t c = i;
        for (int k = 0; k < 8; k++)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        crc32_tab[i] = c;
    }
}

static void transparent_crc_bytes(const void* p, int n, const char* name, int print) {
    const uint8_t* b = (const uint8_t*)p;
    for (int i = 0; i < n; i++)
        crc32_context = (crc32_context >> 8) ^ crc32_tab[(crc32_context ^ b[i]) & 0xFF];
    if (print)
        printf("...checksum after hashing %s : %X\n", name, crc32_context ^ 0xFFFFFFFFu);
}

static void transparent_crc(uint64_t value, const char* name, int print) {
    uint8_t b[8];
    for (int i = 0; i < 8; i++)
        b[i] = (uint8_t)(value >> (8 * i));
    transparent_crc_bytes(b, 8, name, print);
}

static void platform_main_begin(void) {}

static void platform_main_end(uint32_t crc, int print) {
    (void)print;
    printf("checksum = %X\n", crc);
}

/* RC_TRACE: compare.py adds a call of rc_trace at the start of every
 * function and defines rc_globals_crc (the checksum main takes at the end),
 * so the first call at whose entry the two builds' globals differ can be
 * named. Only the first RC_TRACE_MAX calls print. */
#ifdef RC_TRACE
#ifndef RC_TRACE_MAX
#define RC_TRACE_MAX 4000
#endif
static uint32_t rc_globals_crc(void);
static int rc_trace_count;
static void rc_trace(int fn) {
    if (rc_trace_count >= RC_TRACE_MAX)
        return;
    uint32_t saved = crc32_context;
    printf("trace %d func_%d %X\n", rc_trace_count++, fn, rc_globals_crc());
    crc32_context = saved;
}
#endif

#endif
