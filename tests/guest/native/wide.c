/* 64-bit values: built for o32 they live in register pairs, built with -mabi=n32
 * in whole 64-bit registers (daddu, dsll32, ld, sd, ...). */
#include "native.h"

NATIVE_D(nt_add64) {
    uint64_t r = a + b;
    r ^= (a - b) << 1;
    r += ~a + (b >> 1);
    r ^= (uint64_t)-(int64_t)(b & 0x7fffffffffffffffull);
    r += a + 0xfffffffful + (b | 1u);
    return r;
}

NATIVE_D(nt_logic64) {
    uint64_t r = (a & b) | (~a & 0x00ff00ff00ff00ffull);
    r ^= (a | b) >> 7;
    r += ~(a ^ b) & 0xf0f0f0f00f0f0f0full;
    r ^= (a & 0xffffffff00000000ull) | (b & 0xffffffffull);
    return r;
}

NATIVE_D(nt_shift64) {
    unsigned s = (unsigned)(b & 63), t = (unsigned)((b >> 8) & 63);
    int64_t x = (int64_t)a;
    uint64_t r = a << s;
    r ^= a >> t;
    r += (uint64_t)(x >> s);
    r ^= (a << 32) | (a >> 32) | (uint64_t)(x >> 32);
    r += (a << 1) ^ (a >> 63) ^ (uint64_t)(x >> 63) ^ (a << 40) ^ (a >> 24);
    return r;
}

NATIVE_D(nt_compare64) {
    int64_t x = (int64_t)a, y = (int64_t)b;
    uint64_t r = 0;
    r |= (uint64_t)(x < y) << 0;
    r |= (uint64_t)(a < b) << 1;
    r |= (uint64_t)(a == b) << 2;
    r |= (uint64_t)(x <= 0) << 3;
    r |= (uint64_t)(x > -1) << 4;
    r |= (uint64_t)(a >= 0x100000000ull) << 5;
    r |= (uint64_t)(x >= y) << 6;
    r |= (uint64_t)((uint32_t)a == (uint32_t)b) << 7;
    r |= (x < y ? a : b) << 8;
    return r;
}

/* The R5900 has no 64-bit multiply: the product is built from 32-bit halves,
 * which is what the compiler would do for o32 anyway. */
static NATIVE_NOINLINE uint64_t mul64_halves(uint64_t a, uint64_t b) {
    uint32_t al = (uint32_t)a, ah = (uint32_t)(a >> 32), bl = (uint32_t)b, bh = (uint32_t)(b >> 32);
    uint64_t low = (uint64_t)al * bl;
    uint32_t cross = al * bh + ah * bl;
    return low + ((uint64_t)cross << 32);
}

NATIVE_D(nt_mul64) {
    uint64_t p = mul64_halves(a, b);
    uint64_t q = mul64_halves(p ^ 0x9e3779b97f4a7c15ull, a | 1u);
    return p ^ (q >> 5);
}

NATIVE_D(nt_rotate64) {
    unsigned s = (unsigned)(b & 63);
    uint64_t r = s ? (a << s) | (a >> (64 - s)) : a;
    uint64_t h = 0xcbf29ce484222325ull;
    for (int i = 0; i < 8; ++i) {
        h ^= (r >> (8 * i)) & 0xff;
        h = mul64_halves(h, 0x100000001b3ull);
    }
    return h;
}

NATIVE_W(nt_extend64) {
    /* 32-bit values meeting 64-bit ones */
    int64_t sx = (int32_t)a;
    uint64_t zx = b;
    uint64_t r = (uint64_t)sx + zx;
    r ^= (uint64_t)(int64_t)(int16_t)c << 20;
    r += (uint64_t)d << 31;
    int32_t back = (int32_t)(uint32_t)(r >> 17);
    return (uint32_t)back ^ (uint32_t)(r >> 32) ^ (uint32_t)(sx >> 40);
}

NATIVE_P(nt_sum64) {
    /* doubleword loads and stores, aligned */
    uint64_t* v = (uint64_t*)buf;
    uint32_t n = size / 8;
    uint64_t run = (uint64_t)a << 32 | b;
    for (uint32_t i = 0; i < n; ++i) {
        run += v[i] ^ (run >> 3);
        v[i] = run;
    }
    return (uint32_t)run ^ (uint32_t)(run >> 32);
}
