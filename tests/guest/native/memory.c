/* Memory: packed structures at odd offsets (the unaligned load and store
 * pairs), bytes and halfwords with both extensions, and the compute kernels
 * that the benchmarks time. */
#include "native.h"

/* Packing removes the padding: the fields sit at offsets 0, 1, 5, 7 and 15, and a record takes 19
   bytes. As 19 is odd, neighbouring records in an array have different alignments. */
struct __attribute__((packed)) Rec {
    uint8_t tag;
    uint32_t word;
    int16_t half;
    uint64_t wide;
    int32_t sword;
};

/* The first record starts at offset 1 to 8 and the second one to four records later. The last byte
   read is at most offset 90, so the buffer must hold 91 bytes. */
NATIVE_P(nt_packed_read) {
    (void)size;
    const struct Rec* r = (const struct Rec*)(buf + 1 + (a & 7));
    uint64_t w = r->wide;
    uint32_t v = r->tag + r->word * 3u + (uint32_t)(int32_t)r->half;
    v ^= (uint32_t)w ^ (uint32_t)(w >> 32) ^ (uint32_t)r->sword;
    const struct Rec* s = r + 1 + (b & 3);
    return v + s->word + (uint32_t)(int32_t)s->half;
}

/* Four records of 19 bytes from offset 3 to 10 reach at most offset 85, so the buffer needs 86
   bytes. */
NATIVE_P(nt_packed_write) {
    (void)size;
    struct Rec* r = (struct Rec*)(buf + 3 + (a & 7));
    for (uint32_t i = 0; i < 4; ++i) {
        r[i].tag = (uint8_t)(b + i);
        /* For b below 256 the product repeats the byte: b = 0x12 gives 0x12121212, plus i. */
        r[i].word = b * 0x01010101u + i;
        r[i].half = (int16_t)(a >> 3);
        r[i].wide = (uint64_t)b << 32 | (a ^ i);
        r[i].sword = (int32_t)(a - b);
    }
    return r[2].word + r[3].tag;
}

NATIVE_P(nt_packed_copy) {
    /* field by field between packed records at unrelated alignments */
    struct Rec* src = (struct Rec*)(buf + 5);
    /* Up to eight records, 152 bytes, are copied. The source ends by offset 157 and the
       destination can need 15 + 152 = 167 bytes after the midpoint, so half the buffer must be at
       least that large. */
    struct Rec* dst = (struct Rec*)(buf + (size / 2) + (a & 15));
    uint32_t n = (b & 7) + 1, sum = 0;
    for (uint32_t i = 0; i < n; ++i) {
        dst[i].tag = src[i].tag;
        dst[i].word = src[i].word + 1;
        dst[i].half = (int16_t)(src[i].half - 1);
        dst[i].wide = src[i].wide ^ 0xffffffff00000000ull;
        dst[i].sword = src[i].sword;
        sum += dst[i].word;
    }
    return sum;
}

/* The pointer type chooses the extension: a byte 0xff counts as -1 through sb and as 255 through
   buf. The views overlap, and the highest fixed access, through uh, ends at byte 224. */
NATIVE_P(nt_narrow_access) {
    int8_t* sb = (int8_t*)buf;
    int16_t* sh = (int16_t*)buf;
    uint16_t* uh = (uint16_t*)(buf + 64);
    uint32_t r = 0, n = size / 4;
    for (uint32_t i = 0; i < 32; ++i) {
        r += (uint32_t)(int32_t)sb[i] * (i + 1);
        r ^= (uint32_t)(int32_t)sh[i] << (i & 15);
        r += buf[i + 100];
        r ^= uh[i];
    }
    /* These stores come after the last read that feeds r, so they change the buffer but not the
       returned value. */
    for (uint32_t i = 0; i < 16; ++i) {
        buf[n + i] = (uint8_t)(r >> i);
        uh[i + 64] = (uint16_t)(a + i * b);
        sb[n + 20 + i] = (int8_t)(-(int32_t)i);
    }
    return r;
}

NATIVE_P(nt_checksum) {
    /* Adler-style sums and a bitwise CRC-32 over the first a bytes */
    uint32_t n = a < size ? a : size;
    /* The CRC starts from ~b and is inverted again at the end, so b acts as the checksum so far.
       For n = 0 the result is b ^ 1. */
    uint32_t s1 = 1, s2 = 0, crc = ~b;
    for (uint32_t i = 0; i < n; ++i) {
        /* Reducing at each step keeps both sums below 65521, so they fit in 16 bits each when
           packed below. */
        s1 = (s1 + buf[i]) % 65521u;
        s2 = (s2 + s1) % 65521u;
        crc ^= buf[i];
        /* -(crc & 1u) is all ones or zero, which applies the polynomial without a branch. */
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (0xedb88320u & -(crc & 1u));
    }
    return (s2 << 16 | s1) ^ ~crc;
}

NATIVE_P(nt_sort) {
    /* insertion sort of the first a words, signed when b is odd */
    uint32_t* v = (uint32_t*)buf;
    uint32_t n = a < size / 4 ? a : size / 4;
    for (uint32_t i = 1; i < n; ++i) {
        uint32_t x = v[i], j = i;
        /* The signedness decides where large values go: 0xffffffff sorts first when signed and
           last when unsigned. */
        if (b & 1) {
            while (j > 0 && (int32_t)v[j - 1] > (int32_t)x) {
                v[j] = v[j - 1];
                --j;
            }
        } else {
            while (j > 0 && v[j - 1] > x) {
                v[j] = v[j - 1];
                --j;
            }
        }
        v[j] = x;
    }
    /* An empty range must not read v[n - 1], so it returns 0. A single word also gives 0, as it is
       XORed with itself. */
    return n ? v[0] ^ v[n - 1] : 0;
}

NATIVE_P(nt_sieve) {
    /* primes below min(a, size) marked in the buffer; returns their count */
    uint32_t n = a < size ? a : size, count = 0;
    (void)b;
    for (uint32_t i = 0; i < n; ++i)
        buf[i] = i >= 2;
    /* Marking starts at i * i because smaller multiples have a smaller prime factor and are
       already cleared. For n = 30, i = 2, 3 and 5 do the clearing and 10 primes remain. */
    for (uint32_t i = 2; i * i < n; ++i)
        if (buf[i])
            for (uint32_t j = i * i; j < n; j += i)
                buf[j] = 0;
    for (uint32_t i = 0; i < n; ++i)
        count += buf[i];
    return count;
}

NATIVE_P(nt_matmul) {
    /* C = A * B for k x k matrices of 32-bit words, k = a & 31 bounded by the
     * buffer (three matrices) */
    uint32_t k = a & 31;
    /* Shrinks k until three matrices fit: 4096 bytes allow k = 18 (3888 bytes) but not 19 (4332).
       With k = 0 nothing is touched and b is returned. */
    while (k && 3u * k * k * 4u > size)
        --k;
    uint32_t* A = (uint32_t*)buf;
    uint32_t* B = A + k * k;
    uint32_t* C = B + k * k;
    uint32_t trace = b;
    for (uint32_t i = 0; i < k; ++i)
        for (uint32_t j = 0; j < k; ++j) {
            uint32_t s = 0;
            for (uint32_t m = 0; m < k; ++m)
                s += A[i * k + m] * B[m * k + j];
            C[i * k + j] = s;
        }
    for (uint32_t i = 0; i < k; ++i)
        trace += C[i * k + i];
    return trace;
}

/* Both bounds are inclusive. Recursing into the smaller side keeps the stack depth logarithmic
   even when the partitions are lopsided. */
static NATIVE_NOINLINE void quicksort(int32_t* v, int32_t lo, int32_t hi) {
    while (lo < hi) {
        int32_t p = v[lo + (hi - lo) / 2], i = lo, j = hi;
        while (i <= j) {
            while (v[i] < p)
                ++i;
            while (v[j] > p)
                --j;
            /* Equal indices are swapped too, because both must move on or the outer loop would
               never end. Afterwards lo to j holds values up to p, and i to hi values from p
               upwards. */
            if (i <= j) {
                int32_t t = v[i];
                v[i++] = v[j];
                v[j--] = t;
            }
        }
        /* recurse into the smaller side, loop on the larger */
        if (j - lo < hi - i) {
            quicksort(v, lo, j);
            lo = i;
        } else {
            quicksort(v, i, hi);
            hi = j;
        }
    }
}

NATIVE_P(nt_quicksort) {
    uint32_t n = a < size / 4 ? a : size / 4;
    int32_t* v = (int32_t*)buf;
    (void)b;
    if (n > 1)
        quicksort(v, 0, (int32_t)n - 1);
    /* The multiplier makes the hash depend on the position of each word, so a wrong order in the
       middle shows as well. */
    uint32_t h = 0;
    for (uint32_t i = 0; i < n; ++i)
        h = h * 33u + (uint32_t)v[i];
    return h;
}

/* Read-only tables that image.bin brings in, and scratch space in .bss that
 * each call fills before it reads. */
static const uint8_t sbox[256] = {
#define ROW(k) (uint8_t)((k) * 167u + 13u), (uint8_t)((k) * 167u + 180u), (uint8_t)((k) * 167u + 91u), \
               (uint8_t)((k) * 167u + 2u)
    ROW(0),  ROW(1),  ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),  ROW(8),  ROW(9),  ROW(10),
    ROW(11), ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18), ROW(19), ROW(20), ROW(21),
    ROW(22), ROW(23), ROW(24), ROW(25), ROW(26), ROW(27), ROW(28), ROW(29), ROW(30), ROW(31), ROW(32),
    ROW(33), ROW(34), ROW(35), ROW(36), ROW(37), ROW(38), ROW(39), ROW(40), ROW(41), ROW(42), ROW(43),
    ROW(44), ROW(45), ROW(46), ROW(47), ROW(48), ROW(49), ROW(50), ROW(51), ROW(52), ROW(53), ROW(54),
    ROW(55), ROW(56), ROW(57), ROW(58), ROW(59), ROW(60), ROW(61), ROW(62), ROW(63),
#undef ROW
};
static const uint16_t weights[8] = {3, 0x8001, 77, 0xffff, 1, 0x1234, 0x7fff, 9};
/* Shared by successive calls of nt_table_lookup, so two calls must not run at the same time. */
static uint32_t scratch[64];

NATIVE_P(nt_table_lookup) {
    (void)size;
    for (uint32_t i = 0; i < 64; ++i)
        scratch[i] = sbox[(a + i) & 255] * (uint32_t)weights[i & 7] + buf[i];
    uint32_t h = b;
    /* 7 has no common factor with 64, so the index visits each scratch entry exactly once,
       starting at b & 63. The stores go to bytes 128 to 191, so the buffer must hold 192. */
    for (uint32_t i = 0; i < 64; ++i) {
        h = (h ^ scratch[(i * 7u + b) & 63]) * 0x01000193u;
        buf[128 + i] = sbox[(h >> 8) & 255];
    }
    return h;
}
