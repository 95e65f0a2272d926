/* What a freestanding random program needs beside its own code: the string
 * functions gcc calls for block copies, 64-bit divide and modulo (Debian's
 * mipsel libgcc is mips32r2 code the R5900 cannot run) and a printf that
 * writes to the console's TTY. */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

void* memcpy(void* dst, const void* src, size_t n) {
    unsigned char* d = dst;
    const unsigned char* s = src;
    while (n--)
        *d++ = *s++;
    return dst;
}

void* memmove(void* dst, const void* src, size_t n) {
    unsigned char* d = dst;
    const unsigned char* s = src;
    /* Overlapping ranges survive because the copy moves away from the overlap: upwards when dst
       lies below src, otherwise from the last byte down. No source byte is overwritten before it
       is read. */
    if (d < s)
        while (n--)
            *d++ = *s++;
    else
        while (n--)
            d[n] = s[n];
    return dst;
}

void* memset(void* dst, int c, size_t n) {
    unsigned char* d = dst;
    while (n--)
        *d++ = (unsigned char)c;
    return dst;
}

int memcmp(const void* a, const void* b, size_t n) {
    const unsigned char *x = a, *y = b;
    for (; n; n--, x++, y++)
        if (*x != *y)
            return *x - *y;
    return 0;
}

int strcmp(const char* a, const char* b) {
    /* Only a needs the end test: if b ends first, its zero differs from *a and stops the loop. */
    while (*a && *a == *b)
        a++, b++;
    return (unsigned char)*a - (unsigned char)*b;
}

/* Shift-and-subtract division; the quotient's bits come one at a time. */
static uint64_t udivmod(uint64_t n, uint64_t d, uint64_t* rem) {
    uint64_t q = 0, r = 0;
    /* A zero divisor never reaches the loop: the quotient is all ones and the remainder is the
       dividend, so nothing traps. */
    if (d == 0) {
        *rem = n;
        return ~(uint64_t)0;
    }
    for (int i = 63; i >= 0; i--) {
        /* One more dividend bit enters the remainder, highest first. For 13 / 4 the last four
           rounds give r = 1, 3, 6 - 4 = 2 and 5 - 4 = 1, so q is 3 and the remainder 1. */
        r = r << 1 | (n >> i & 1);
        if (r >= d) {
            r -= d;
            q |= (uint64_t)1 << i;
        }
    }
    *rem = r;
    return q;
}

uint64_t __udivdi3(uint64_t n, uint64_t d) {
    uint64_t r;
    return udivmod(n, d, &r);
}

uint64_t __umoddi3(uint64_t n, uint64_t d) {
    uint64_t r;
    udivmod(n, d, &r);
    return r;
}

int64_t __divdi3(int64_t n, int64_t d) {
    /* Magnitudes are taken in unsigned arithmetic, so the most negative int64_t has one too;
       negating it as a signed value would overflow. */
    uint64_t r, un = n < 0 ? 0 - (uint64_t)n : (uint64_t)n, ud = d < 0 ? 0 - (uint64_t)d : (uint64_t)d;
    uint64_t q = udivmod(un, ud, &r);
    return (int64_t)((n < 0) != (d < 0) ? 0 - q : q);
}

int64_t __moddi3(int64_t n, int64_t d) {
    uint64_t r, un = n < 0 ? 0 - (uint64_t)n : (uint64_t)n, ud = d < 0 ? 0 - (uint64_t)d : (uint64_t)d;
    udivmod(un, ud, &r);
    /* The remainder takes the sign of the dividend alone: -7 by 2 divides 7 by 2 and returns -1,
       which fits the quotient -3. */
    return (int64_t)(n < 0 ? 0 - r : r);
}

/* The 64-bit shifts gcc calls at -Os, from 32-bit halves. */
typedef union {
    uint64_t v;
    struct {
        /* lo comes first, so it overlays the low half of v only on a little-endian target. */
        uint32_t lo, hi;
    } w;
} dword;

uint64_t __ashldi3(uint64_t a, int b) {
    dword x = {a}, r;
    /* Zero must leave here: the short path would shift lo by 32 - 0 = 32, which C leaves undefined
       for a 32-bit value. */
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.lo = 0;
        r.w.hi = x.w.lo << (b - 32);
    } else {
        r.w.lo = x.w.lo << b;
        r.w.hi = x.w.hi << b | x.w.lo >> (32 - b);
    }
    return r.v;
}

uint64_t __lshrdi3(uint64_t a, int b) {
    dword x = {a}, r;
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.hi = 0;
        r.w.lo = x.w.hi >> (b - 32);
    } else {
        r.w.hi = x.w.hi >> b;
        r.w.lo = x.w.lo >> b | x.w.hi << (32 - b);
    }
    return r.v;
}

int64_t __ashrdi3(int64_t a, int b) {
    dword x = {(uint64_t)a}, r;
    uint32_t sign = (int32_t)x.w.hi < 0 ? 0xFFFFFFFFu : 0;
    if (b == 0)
        return a;
    if (b >= 32) {
        r.w.hi = sign;
        /* At b == 32 the fill would be shifted by 64 - 32 = 32, so that case takes hi as it
           stands. */
        r.w.lo = b == 32 ? x.w.hi : (x.w.hi >> (b - 32)) | sign << (64 - b);
    } else {
        r.w.hi = x.w.hi >> b | sign << (32 - b);
        r.w.lo = x.w.lo >> b | x.w.hi << (32 - b);
    }
    return (int64_t)r.v;
}

#define TTY (*(volatile char*)0x1000F180)

static int put_text(const char* s) {
    int n = 0;
    for (; *s; s++, n++)
        TTY = *s;
    return n;
}

static int put_number(uint32_t v, unsigned base, int upper, int negative) {
    /* Twelve places are enough: a 32-bit value has at most ten decimal or eight hexadecimal
       digits, and the sign goes straight to TTY. */
    char digits[12];
    int n = 0, count = 0;
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    /* The test comes last so that 0 still yields one digit. Digits arrive lowest first and are
       written backwards below. */
    do {
        digits[n++] = set[v % base];
        v /= base;
    } while (v);
    if (negative) {
        TTY = '-';
        count++;
    }
    while (n)
        TTY = digits[--n], count++;
    return count;
}

/* %d %i %u %x %X %c %s %%, with an ignored l: what the programs print. */
int printf(const char* format, ...) {
    va_list ap;
    int count = 0;
    va_start(ap, format);
    for (const char* p = format; *p; p++) {
        if (*p != '%') {
            TTY = *p;
            count++;
            continue;
        }
        p++;
        while (*p == 'l')
            p++;
        int v;
        switch (*p) {
        case 'd':
        case 'i':
            v = va_arg(ap, int);
            /* The magnitude is formed unsigned, so INT_MIN prints as -2147483648. */
            count += put_number(v < 0 ? 0u - (uint32_t)v : (uint32_t)v, 10, 0, v < 0);
            break;
        case 'u':
            count += put_number(va_arg(ap, unsigned), 10, 0, 0);
            break;
        case 'x':
            count += put_number(va_arg(ap, unsigned), 16, 0, 0);
            break;
        case 'X':
            count += put_number(va_arg(ap, unsigned), 16, 1, 0);
            break;
        case 'c':
            TTY = (char)va_arg(ap, int);
            count++;
            break;
        case 's':
            count += put_text(va_arg(ap, const char*));
            break;
        case '%':
            TTY = '%';
            count++;
            break;
        /* An unknown letter ends the output. So does a format that stops after its '%', where the
           loop's p++ would otherwise step past the terminator. */
        default:
            va_end(ap);
            return count;
        }
    }
    va_end(ap);
    return count;
}
