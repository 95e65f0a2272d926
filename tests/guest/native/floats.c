/* Float work whose every value is a small multiple of a quarter, so the
 * console's truncating float rules and the host's rounding give the same bits:
 * the comparison then also checks that the float path of compiled code is
 * right, not only how fast it is. */
#include "native.h"

NATIVE_P(nt_float_matmul) {
    /* C = A * B for k x k float matrices, k = a & 15 bounded by the buffer; the
     * entries come from the buffer's bytes, the results are written back */
    uint32_t k = a & 15;
    while (k && 2u * k * k + 16u + 3u * k * k * 4u > size)
        --k;
    uint32_t kk = k * k;
    float* A = (float*)(buf + ((2u * kk + 15u) & ~15u));
    float* B = A + kk;
    float* C = B + kk;
    for (uint32_t i = 0; i < kk; ++i) {
        A[i] = (float)(buf[i] & 15u);
        B[i] = (float)(int32_t)(buf[kk + i] & 15u) - 7.0f;
    }
    float start = (float)(b & 255u) * 0.25f;
    for (uint32_t i = 0; i < k; ++i)
        for (uint32_t j = 0; j < k; ++j) {
            float s = start;
            for (uint32_t m = 0; m < k; ++m)
                s += A[i * k + m] * B[m * k + j];
            C[i * k + j] = s;
        }
    uint32_t r = 0;
    for (uint32_t i = 0; i < kk; ++i)
        r = r * 31u + (uint32_t)(int32_t)(C[i] * 4.0f);
    return r;
}

struct particle {
    float x, y, vx, vy;
};

static NATIVE_NOINLINE void step(struct particle* p, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        p[i].x += p[i].vx;
        p[i].y += p[i].vy;
        if (p[i].x < 0.0f || p[i].x > 255.0f)
            p[i].vx = -p[i].vx;
        if (p[i].y < 0.0f || p[i].y > 255.0f)
            p[i].vy = -p[i].vy;
    }
}

static NATIVE_NOINLINE uint32_t crc_words(const uint32_t* w, uint32_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint32_t i = 0; i < n; ++i) {
        crc ^= w[i];
        for (int k = 0; k < 32; ++k)
            crc = crc >> 1 ^ (0xedb88320u & -(crc & 1u));
    }
    return ~crc;
}

NATIVE_P(nt_compute) {
    /* a small whole program: particles moved in float steps for a & 63 rounds,
     * binned into an integer histogram, the bins sorted and checksummed */
    uint32_t n = size / 4 / sizeof(struct particle);
    if (n > 1024)
        n = 1024;
    struct particle* p = (struct particle*)buf;
    uint32_t* bins = (uint32_t*)(buf + size / 2);
    uint32_t nbins = 64;
    uint32_t seed = b | 1u;
    for (uint32_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        p[i].x = (float)((seed >> 8) & 255u);
        p[i].y = (float)((seed >> 16) & 255u);
        p[i].vx = (float)(int32_t)((seed >> 4) & 15u) * 0.25f - 2.0f;
        p[i].vy = (float)(int32_t)((seed >> 24) & 15u) * 0.25f - 2.0f;
    }
    for (uint32_t i = 0; i < nbins; ++i)
        bins[i] = 0;
    uint32_t rounds = a & 63;
    for (uint32_t r = 0; r < rounds; ++r) {
        step(p, n);
        for (uint32_t i = 0; i < n; ++i) {
            int32_t cx = (int32_t)p[i].x, cy = (int32_t)p[i].y;
            uint32_t bin = ((uint32_t)(cx < 0 ? 0 : cx) >> 5 & 7u) * 8u + ((uint32_t)(cy < 0 ? 0 : cy) >> 5 & 7u);
            bins[bin] += r + 1;
        }
    }
    for (uint32_t i = 1; i < nbins; ++i) {
        uint32_t x = bins[i], j = i;
        while (j > 0 && bins[j - 1] > x) {
            bins[j] = bins[j - 1];
            --j;
        }
        bins[j] = x;
    }
    return crc_words(bins, nbins);
}

NATIVE_P(nt_particles) {
    /* particles under gravity in a box for a & 1023 rounds, every value a
     * multiple of a quarter below 2^12: positions and speeds step by adds,
     * walls and floor reflect, and each round's energy (products of quarters)
     * is folded into the result through a conversion */
    uint32_t n = size / sizeof(struct particle);
    struct particle* p = (struct particle*)buf;
    uint32_t seed = b | 1u, r = 0;
    for (uint32_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        p[i].x = (float)((seed >> 8) & 255u);
        p[i].y = (float)((seed >> 16) & 255u);
        p[i].vx = (float)(int32_t)((seed >> 4) & 15u) * 0.25f - 2.0f;
        p[i].vy = (float)(int32_t)((seed >> 24) & 15u) * 0.25f - 2.0f;
    }
    uint32_t rounds = a & 1023u;
    for (uint32_t k = 0; k < rounds; ++k) {
        float energy = 0.0f;
        for (uint32_t i = 0; i < n; ++i) {
            float x = p[i].x + p[i].vx, y = p[i].y + p[i].vy, vx = p[i].vx, vy = p[i].vy - 0.25f;
            if (x < 0.0f || x > 255.0f)
                vx = -vx;
            if (y < 0.0f) {
                y = -y;
                vy = -vy;
            }
            if (vy < -8.0f)
                vy = -8.0f;
            p[i].x = x;
            p[i].y = y;
            p[i].vx = vx;
            p[i].vy = vy;
            energy = energy + vx * vx + vy * vy * 0.5f;
        }
        r = r * 31u + (uint32_t)(int32_t)(energy * 4.0f);
    }
    return r;
}
