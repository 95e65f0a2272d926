/* See kernels.h. Nothing here depends on undefined behaviour; the integer
 * kernels and the matrix product (small integers, exact in floats) give the
 * same results in both builds. */
#include "kernels.h"

#define NOINLINE __attribute__((noinline))

/* The console's sqrt.s reads its operand from the ft field; the assembler's
 * sqrt.s puts it in fs, so the guest build writes the word itself. */
static inline float root(float x) {
#ifdef __mips__
    register float in __asm__("$f2") = x;
    register float out __asm__("$f0");
    __asm__(".word 0x46020004" : "=f"(out) : "f"(in)); /* sqrt.s $f0, $f2 */
    return out;
#else
    return __builtin_sqrtf(x);
#endif
}

static uint32_t next(uint32_t* s) {
    *s = *s * 1103515245u + 12345u;
    return *s >> 8;
}

/* Particles pulled toward a moving centre: a distance (square root), a
 * normalisation (quotient) and a step each, n rounds over 256 particles. */
uint32_t bk_particles(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    struct p {
        float x, y, vx, vy;
    }* ps = (struct p*)buf;
    uint32_t count = size / sizeof(struct p) < 256 ? size / sizeof(struct p) : 256, s = seed | 1u;
    for (uint32_t i = 0; i < count; ++i) {
        ps[i].x = (float)(next(&s) & 1023u);
        ps[i].y = (float)(next(&s) & 1023u);
        ps[i].vx = 0.0f;
        ps[i].vy = 0.0f;
    }
    float energy = 0.0f;
    for (uint32_t r = 0; r < n; ++r) {
        float cx = (float)(r & 511u) + 256.0f, cy = 512.0f - (float)(r & 255u);
        for (uint32_t i = 0; i < count; ++i) {
            float dx = cx - ps[i].x, dy = cy - ps[i].y;
            float d = root(dx * dx + dy * dy + 1.0f);
            float pull = 0.5f / d;
            ps[i].vx = ps[i].vx * 0.95f + dx * pull;
            ps[i].vy = ps[i].vy * 0.95f + dy * pull;
            ps[i].x += ps[i].vx;
            ps[i].y += ps[i].vy;
            energy += ps[i].vx * ps[i].vx + ps[i].vy * ps[i].vy;
        }
    }
    return (uint32_t)(int32_t)energy;
}

/* An open-addressing table of 4096 words: inserts and lookups of keys
 * drawn from a generator, cleared every 2048 inserts. */
uint32_t bk_hash(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    uint32_t* table = (uint32_t*)buf;
    const uint32_t slots = 4096u, mask = slots - 1u;
    uint32_t s = seed | 1u, hits = 0, filled = 0;
    (void)size;
    for (uint32_t i = 0; i < slots; ++i)
        table[i] = 0;
    for (uint32_t r = 0; r < n; ++r) {
        uint32_t key = (next(&s) & 0x3FFFu) + 1u;
        uint32_t h = (key * 2654435761u) >> 20 & mask;
        while (table[h] && table[h] != key)
            h = (h + 1u) & mask;
        if (table[h] == key) {
            ++hits;
        } else {
            table[h] = key;
            if (++filled == slots / 2) {
                for (uint32_t i = 0; i < slots; ++i)
                    table[i] = 0;
                filled = 0;
            }
        }
    }
    return hits ^ filled << 16;
}

/* Naive search of 8-byte patterns in a 4 KiB text over a 4-letter alphabet,
 * n patterns. */
uint32_t bk_search(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    uint8_t* text = buf;
    const uint32_t len = 4096u, plen = 8u;
    uint8_t pat[8];
    uint32_t s = seed | 1u, found = 0;
    (void)size;
    for (uint32_t i = 0; i < len; ++i)
        text[i] = (uint8_t)('a' + (next(&s) & 3u));
    for (uint32_t r = 0; r < n; ++r) {
        uint32_t from = next(&s) % (len - plen);
        for (uint32_t k = 0; k < plen; ++k)
            pat[k] = text[from + k];
        pat[next(&s) & 7u] = (uint8_t)('a' + (next(&s) & 3u));
        for (uint32_t i = 0; i + plen <= len; ++i) {
            uint32_t k = 0;
            while (k < plen && text[i + k] == pat[k])
                ++k;
            if (k == plen) {
                found += i;
                break;
            }
        }
    }
    return found;
}

/* A 64-bit mixer (multiply, xor-shift, rotate) folded over the buffer's
 * words, n rounds. */
uint32_t bk_mix64(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    const uint32_t* w = (const uint32_t*)buf;
    uint32_t words = size / 4u < 1024u ? size / 4u : 1024u;
    uint64_t h = 0x9E3779B97F4A7C15ull ^ seed;
    for (uint32_t r = 0; r < n; ++r) {
        uint64_t x = h + w[r & (words - 1u)] + r;
        x ^= x >> 31;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x = x << 17 | x >> 47;
        h = (h ^ x) + (h << 5);
    }
    return (uint32_t)h ^ (uint32_t)(h >> 32);
}

/* A switch interpreter of one-byte operations on eight registers, with a
 * loop counter and a data area, n steps. */
uint32_t bk_interp(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    const uint32_t plen = 1024u;
    uint8_t* code = buf;
    uint32_t* data = (uint32_t*)(buf + plen);
    uint32_t r[8], s = seed | 1u, pc = 0;
    (void)size;
    for (uint32_t i = 0; i < plen; ++i)
        code[i] = (uint8_t)next(&s);
    for (uint32_t i = 0; i < 256; ++i)
        data[i] = next(&s);
    for (uint32_t i = 0; i < 8; ++i)
        r[i] = next(&s);
    for (uint32_t step = 0; step < n; ++step) {
        uint32_t op = code[pc], d = op >> 4 & 7u, x = r[(d + 1u) & 7u];
        pc = (pc + 1u) & (plen - 1u);
        switch (op & 15u) {
        case 0: r[d] += x; break;
        case 1: r[d] -= x; break;
        case 2: r[d] ^= x << 3; break;
        case 3: r[d] = r[d] * 33u + x; break;
        case 4: r[d] = data[x & 255u]; break;
        case 5: data[r[d] & 255u] = x; break;
        case 6: r[d] = r[d] >> 5 | r[d] << 27; break;
        case 7: if (r[d] & 1u) pc = (pc + (x & 63u)) & (plen - 1u); break;
        case 8: r[d] = r[d] < x; break;
        case 9: r[d] |= op; break;
        case 10: r[d] &= x | 0xFFu; break;
        case 11: r[d] += op << 8; break;
        case 12: r[d] = x >> (op & 7u); break;
        case 13: r[d] = ~r[d]; break;
        case 14: r[d] = r[d] + (r[d] >> 16); break;
        default: r[d] = (r[d] & 0xFFFFu) * (x & 0xFFFFu); break;
        }
    }
    uint32_t out = 0;
    for (uint32_t i = 0; i < 8; ++i)
        out = out * 31u + r[i];
    return out;
}

/* 4x4 float matrix products of 64 matrices with small integer entries
 * (exact in floats), n products, each folded into the result. */
uint32_t bk_matrix4(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    float* m = (float*)buf;
    float c[16];
    uint32_t s = seed | 1u, out = 0;
    (void)size;
    for (uint32_t i = 0; i < 64u * 16u; ++i)
        m[i] = (float)(int32_t)(next(&s) & 15u) - 7.0f;
    for (uint32_t r = 0; r < n; ++r) {
        const float* a = m + (r & 63u) * 16u;
        const float* b = m + ((r * 7u + 3u) & 63u) * 16u;
        for (uint32_t i = 0; i < 4; ++i)
            for (uint32_t j = 0; j < 4; ++j) {
                float sum = 0.0f;
                for (uint32_t k = 0; k < 4; ++k)
                    sum += a[i * 4 + k] * b[k * 4 + j];
                c[i * 4 + j] = sum;
            }
        out = out * 31u + (uint32_t)(int32_t)(c[r & 15u] + c[(r + 5u) & 15u]);
    }
    return out;
}

static NOINLINE uint32_t fib(uint32_t k) { return k < 2u ? k : fib(k - 1u) + fib(k - 2u); }

/* Recursive Fibonacci of 15 + (seed & 3), n times. */
uint32_t bk_fib(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed) {
    uint32_t out = 0;
    (void)buf;
    (void)size;
    for (uint32_t r = 0; r < n; ++r)
        out += fib(15u + ((seed + r) & 3u));
    return out;
}
