/* Integer arithmetic of every width. Signed results go through unsigned
 * arithmetic, so no overflow is undefined; division guards its two traps. */
#include "native.h"

/* Integer promotion turns 8-bit operands into int, so each sum, difference and product is cast
   back to 8 bits to get the wrap: with a = 200 and b = 100, ux + uy is 300 and becomes 44. */
NATIVE_W(nt_ops8) {
    int8_t x = (int8_t)a, y = (int8_t)b;
    uint8_t ux = (uint8_t)a, uy = (uint8_t)b;
    uint32_t r = (uint32_t)(int32_t)(int8_t)(uint8_t)(ux + uy);
    r ^= (uint32_t)(uint8_t)(ux * uy) << 8;
    r += (uint32_t)(x < y) << 16 | (uint32_t)(ux < uy) << 17;
    r ^= (uint32_t)(int32_t)(int8_t)(uint8_t)(ux - uy) << 18;
    /* Besides the zero divisor, -128 / -1 is left out because its quotient, 128, does not fit in 8
       bits. */
    if (y != 0 && !(x == -128 && y == -1))
        r += (uint32_t)(int32_t)(x / y) * 7u + (uint32_t)(int32_t)(x % y);
    r += (uint32_t)(int32_t)(x >> (c & 7)) ^ (uint32_t)(uint8_t)(ux << (d & 7));
    return r;
}

NATIVE_W(nt_ops16) {
    int16_t x = (int16_t)a, y = (int16_t)b;
    uint16_t ux = (uint16_t)a, uy = (uint16_t)b;
    uint32_t r = (uint32_t)(int32_t)(int16_t)(uint16_t)(ux + uy);
    /* One factor is widened to uint32_t first. Two uint16_t values would promote to signed int,
       and 0xffff * 0xffff does not fit there. */
    r ^= (uint32_t)(uint16_t)((uint32_t)ux * uy) << 3;
    r += (uint32_t)(x > y) << 20 | (uint32_t)(ux >= uy) << 21;
    /* Unsigned division needs only the zero check. The signed one below also skips -32768 / -1,
       whose quotient is 32768. */
    if (uy != 0)
        r ^= (uint32_t)(ux / uy) << 8 | (uint32_t)(ux % uy);
    if (y != 0 && !(x == -32768 && y == -1))
        r += (uint32_t)(int32_t)(x / y) - (uint32_t)(int32_t)(x % y);
    r ^= (uint32_t)(int32_t)(int16_t)(uint16_t)(ux - (uint32_t)uy * (uint16_t)c);
    r += (uint32_t)(int32_t)(x >> (d & 15));
    return r;
}

NATIVE_W(nt_ops32) {
    int32_t x = (int32_t)a, y = (int32_t)b;
    uint32_t r = a + b;
    r ^= (a - b) * 3u;
    r += ~c & (d | a);
    r ^= (uint32_t)(x < y) | (uint32_t)(a < b) << 1 | (uint32_t)(x <= (int32_t)c) << 2;
    /* Clearing bit 31 first keeps the negation defined: a = 0x80000000 becomes 0 instead of
       INT32_MIN, which has no positive counterpart. */
    r += (uint32_t)-(int32_t)(a & 0x7fffffffu);
    r ^= (a | 0x1234u) ^ (b & 0xffff0000u) ^ (c ^ 0x8000u);
    r += (uint32_t)(x >> 7) + (a >> 9) + (b << 13);
    /* The negation comes before the shift, so this is an arithmetic shift of a value from -65535
       to 0 and rounds down: d = 1 gives -1 >> 3 = -1, which adds 1 to r. */
    r -= (uint32_t)(-(int32_t)(d & 0xffffu) >> 3);
    return r;
}

NATIVE_W(nt_divide32) {
    int32_t x = (int32_t)a, y = (int32_t)b;
    uint32_t r = 0;
    if (b != 0) {
        r += a / b;
        r ^= (a % b) << 5;
    }
    /* b and y are the same bits, but the signed case has one more pair to avoid: INT32_MIN / -1
       overflows. */
    if (y != 0 && !(x == INT32_MIN && y == -1)) {
        r += (uint32_t)(x / y) * 31u;
        r ^= (uint32_t)(x % y);
    }
    /* constant divisors become multiply-high sequences */
    r += a / 10u + (uint32_t)(x / 7) + (uint32_t)(x % 1000) + c / 3u + (uint32_t)((int32_t)d / -9);
    return r;
}

NATIVE_W(nt_shifts32) {
    int32_t x = (int32_t)a;
    /* Masking keeps the counts in 0 to 31, since a shift by 32 is undefined in C. */
    uint32_t s = b & 31, t = c & 31;
    uint32_t r = a << s;
    r ^= a >> t;
    r += (uint32_t)(x >> s);
    r ^= (a << 31) | (a >> 31) | (uint32_t)(x >> 31);
    /* s | 1 is odd and at least 1, so the count 32 - (s | 1) stays within 1 to 31 even when b is
       0. */
    r += (a >> (32 - (s | 1))) ^ (d << ((d >> 8) & 31));
    r ^= (a << s) >> t;
    return r;
}

NATIVE_W(nt_product32) {
    /* The operands are widened before multiplying, signed here and unsigned below. The low words
       agree but the high ones can differ: a = 0xffffffff and b = 2 give 0xffffffff signed and 1
       unsigned. */
    int64_t sp = (int64_t)(int32_t)a * (int32_t)b;
    uint64_t up = (uint64_t)a * b;
    uint32_t r = (uint32_t)sp ^ (uint32_t)((uint64_t)sp >> 32);
    r += (uint32_t)(up >> 32) * 5u;
    r ^= a * b * c;
    r += (uint32_t)((uint64_t)c * d >> 32) ^ (uint32_t)((int64_t)(int32_t)c * (int32_t)d >> 32);
    return r;
}

/* Each comparison owns one bit from 0 to 15, so a wrong result shows which one failed. With four
   zero arguments the result is 0xdc69. */
NATIVE_W(nt_compare32) {
    int32_t x = (int32_t)a, y = (int32_t)b, z = (int32_t)c;
    uint32_t r = 0;
    r |= (uint32_t)(x == y) << 0;
    r |= (uint32_t)(x != z) << 1;
    r |= (uint32_t)(x < 0) << 2;
    r |= (uint32_t)(x <= 0) << 3;
    r |= (uint32_t)(x > 0) << 4;
    r |= (uint32_t)(x >= 0) << 5;
    r |= (uint32_t)(a < 100u) << 6;
    r |= (uint32_t)(x < -100) << 7;
    r |= (uint32_t)(a > b) << 8;
    r |= (uint32_t)(x > y) << 9;
    r |= (uint32_t)(c <= d) << 10;
    r |= (uint32_t)(z >= (int32_t)d) << 11;
    r |= (uint32_t)(a == 0) << 12;
    r |= (uint32_t)(b == 0x80000000u) << 13;
    r |= (uint32_t)(x < 32767) << 14;
    /* This constant is -32768 sign-extended to 32 bits but compared as unsigned. */
    r |= (uint32_t)(a < 0xffff8000u) << 15;
    return r;
}

NATIVE_W(nt_select32) {
    /* conditional moves and min/max */
    int32_t x = (int32_t)a, y = (int32_t)b;
    /* The minimum is signed and the maximum unsigned, so for a = 0xffffffff and b = 1 both pick a. */
    uint32_t lo = x < y ? a : b;
    uint32_t hi = a > b ? a : b;
    uint32_t z = c ? d : a;
    uint32_t n = d == 0 ? b : c;
    /* Subtracting from 0u negates without signed overflow; a = 0x80000000 stays 0x80000000. */
    uint32_t ab = x < 0 ? 0u - a : a;
    return lo * 3u + hi + (z ^ n) + ab;
}

NATIVE_W(nt_bit_count) {
    uint32_t pop = 0, lead = 0, rev = 0, v = a;
    /* v & (v - 1) clears the lowest set bit, so the loop runs once per set bit: 12, then 8, then
       0. */
    while (v) {
        v &= v - 1;
        ++pop;
    }
    /* The bound on lead ends the loop for b = 0, where no top bit ever appears, and gives 32. */
    for (v = b; lead < 32 && !(v & 0x80000000u); v <<= 1)
        ++lead;
    for (int i = 0; i < 32; ++i)
        rev |= ((c >> i) & 1u) << (31 - i);
    return pop | lead << 8 | (rev ^ d) << 16;
}

NATIVE_W(nt_widen) {
    /* sign and zero extension between every pair of widths */
    int8_t s8 = (int8_t)a;
    int16_t s16 = (int16_t)b;
    uint8_t u8 = (uint8_t)c;
    uint16_t u16 = (uint16_t)d;
    int32_t w = s8 + s16;
    uint32_t r = (uint32_t)w;
    /* s8 * 300 can leave the 16-bit range, so the cast wraps it: -128 * 300 = -38400 becomes
       27136. */
    r ^= (uint32_t)(int32_t)(int16_t)(uint16_t)(s8 * 300);
    r += (uint32_t)u8 * u16;
    r ^= (uint32_t)(int32_t)(int8_t)(uint8_t)(u16 >> 4);
    /* Sign extension to 16 bits is followed by zero extension to 32, so -1 adds 0xffff. */
    r += (uint32_t)(uint16_t)(int16_t)s8;
    uint64_t wide = (uint64_t)(int64_t)w * 3u + u16;
    r ^= (uint32_t)(wide >> 3) ^ (uint32_t)(wide >> 33);
    return r;
}

NATIVE_W(nt_mul_add) {
    /* accumulating products: the multiply-add forms */
    uint64_t acc = (uint64_t)c << 32 | d;
    uint32_t x = a;
    for (int i = 0; i < 8; ++i) {
        acc += (uint64_t)x * b;
        x = x * 0x9e3779b1u + (uint32_t)i;
    }
    uint64_t sacc = (uint64_t)(int64_t)(int32_t)c;
    /* The sum a + i wraps as unsigned before it is read as signed: a = 0x7fffffff with i = 1
       multiplies INT32_MIN. */
    for (int i = 0; i < 4; ++i)
        sacc += (uint64_t)((int64_t)(int32_t)(a + (uint32_t)i) * (int32_t)b);
    return (uint32_t)acc ^ (uint32_t)(acc >> 32) ^ (uint32_t)sacc ^ (uint32_t)(sacc >> 32);
}
