/* Guest-only: the few helpers that the compiler calls by itself: 64-bit
 * shifts and products in some builds, and memcpy and memset for structure
 * copies (the freestanding guest links no compiler or C library). Written so
 * they never call themselves. */
#include <stddef.h>
#include <stdint.h>

typedef union {
    uint64_t all;
    struct {
        uint32_t lo, hi;
    } w;
} Dword;

uint64_t __ashldi3(uint64_t a, int b);
uint64_t __lshrdi3(uint64_t a, int b);
int64_t __ashrdi3(int64_t a, int b);
uint64_t __muldi3(uint64_t a, uint64_t b);

uint64_t __ashldi3(uint64_t a, int b) {
    Dword x, r;
    x.all = a;
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.hi = x.w.lo << (b - 32);
        r.w.lo = 0;
    } else {
        r.w.hi = x.w.hi << b | x.w.lo >> (32 - b);
        r.w.lo = x.w.lo << b;
    }
    return r.all;
}

uint64_t __lshrdi3(uint64_t a, int b) {
    Dword x, r;
    x.all = a;
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.lo = x.w.hi >> (b - 32);
        r.w.hi = 0;
    } else {
        r.w.lo = x.w.lo >> b | x.w.hi << (32 - b);
        r.w.hi = x.w.hi >> b;
    }
    return r.all;
}

int64_t __ashrdi3(int64_t a, int b) {
    Dword x, r;
    x.all = (uint64_t)a;
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.lo = (uint32_t)((int32_t)x.w.hi >> (b - 32));
        r.w.hi = (uint32_t)((int32_t)x.w.hi >> 31);
    } else {
        r.w.lo = x.w.lo >> b | x.w.hi << (32 - b);
        r.w.hi = (uint32_t)((int32_t)x.w.hi >> b);
    }
    return (int64_t)r.all;
}

/* 32 x 32 -> 64 from 16-bit pieces */
static Dword wide_product(uint32_t x, uint32_t y) {
    uint32_t x0 = x & 0xffffu, x1 = x >> 16, y0 = y & 0xffffu, y1 = y >> 16;
    uint32_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
    uint32_t mid = (p00 >> 16) + (p01 & 0xffffu) + (p10 & 0xffffu);
    Dword r;
    r.w.lo = (p00 & 0xffffu) | mid << 16;
    r.w.hi = p11 + (p01 >> 16) + (p10 >> 16) + (mid >> 16);
    return r;
}

uint64_t __muldi3(uint64_t a, uint64_t b) {
    Dword x, y, r;
    x.all = a;
    y.all = b;
    r = wide_product(x.w.lo, y.w.lo);
    r.w.hi += x.w.lo * y.w.hi + x.w.hi * y.w.lo;
    return r.all;
}

/* The byte loops must stay loops, not become calls of themselves. */
#define NO_LOOP_CALLS __attribute__((optimize("no-tree-loop-distribute-patterns")))

void* memcpy(void* dst, const void* src, size_t n);
void* memset(void* dst, int value, size_t n);

NO_LOOP_CALLS void* memcpy(void* dst, const void* src, size_t n) {
    uint8_t* d = (uint8_t*)dst;
    const uint8_t* s = (const uint8_t*)src;
    while (n--)
        *d++ = *s++;
    return dst;
}

NO_LOOP_CALLS void* memset(void* dst, int value, size_t n) {
    uint8_t* d = (uint8_t*)dst;
    while (n--)
        *d++ = (uint8_t)value;
    return dst;
}
