// Whole-factor image enlargement: a separable Lanczos-3 filter on
// premultiplied colour, so transparent texels lend no colour to their
// neighbours, clamped to the 2 x 2 nearest source texels so that no ringing
// shows. The "digital" style also steepens soft edges between two flat
// colours, which suits drawn art. All arithmetic is single precision and in a
// fixed order, so results are the same on every machine.
#include "texture_replacement/ps2_texpack.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct Phase {
    int base;      // first tap relative to the source index
    float w[6];    // normalised weights
};

struct Px {
    float c[4];
};

float lanczos3(float d) {
    if (d < 1e-6f)
        return 1.0f;
    if (d >= 3.0f)
        return 0.0f;
    const float a = 3.1415927f * d;
    return (3.0f * std::sin(a)) * std::sin(a / 3.0f) / (a * a);
}

void make_phases(uint32_t n, Phase* out) {
    const float fn = float(n);
    for (uint32_t i = 0; i < n; ++i) {
        const float x = (float(i) + 0.5f) / fn - 0.5f;
        const float t = x < 0.0f ? x + 1.0f : x;
        out[i].base = x < 0.0f ? -3 : -2;
        const float d[6] = {std::fabs(t + 2.0f), std::fabs(t + 1.0f), std::fabs(t),
                            std::fabs(t - 1.0f), std::fabs(t - 2.0f), std::fabs(t - 3.0f)};
        float sum = 0.0f;
        for (int j = 0; j < 6; ++j) {
            out[i].w[j] = lanczos3(d[j]);
            sum += out[i].w[j];
        }
        for (int j = 0; j < 6; ++j)
            out[i].w[j] /= sum;
    }
}

inline int clamp_index(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

inline float luma(const float* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f * p[3]; }

// What the clamp and the edge step need of one 2 x 2 source neighbourhood;
// neighbouring output texels share it, so it is worked out once per row.
struct Block {
    float lo[4], hi[4]; // per channel, for the clamp
    const Px* dark;     // texel of the lowest luma
    const Px* light;    // texel of the highest luma
    float luma_lo, diff, strength;
    bool step;          // the edge step applies
};

void make_block(Block* b, const Px* const nb[4], bool digital) {
    for (int c = 0; c < 4; ++c) {
        float lo = nb[0]->c[c], hi = lo;
        for (int i = 1; i < 4; ++i) {
            lo = std::min(lo, nb[i]->c[c]);
            hi = std::max(hi, nb[i]->c[c]);
        }
        b->lo[c] = lo;
        b->hi[c] = hi;
    }
    b->step = false;
    if (!digital)
        return;
    // The step applies when the neighbourhood holds two colours far enough
    // apart in luma, and nothing in between.
    float l[4];
    int lo = 0, hi = 0;
    for (int i = 0; i < 4; ++i) {
        l[i] = luma(nb[i]->c);
        if (l[i] < l[lo])
            lo = i;
        if (l[i] > l[hi])
            hi = i;
    }
    const float diff = l[hi] - l[lo];
    float e = 0.2f * diff;
    if (e < 12.0f)
        e = 12.0f;
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(l[i] - l[lo]) < e || std::fabs(l[i] - l[hi]) < e))
            return;
    float s = (diff - 20.0f) / 40.0f;
    if (!(s > 0.0f))
        return;
    b->step = true;
    b->strength = s > 1.0f ? 1.0f : s;
    b->dark = nb[lo];
    b->light = nb[hi];
    b->luma_lo = l[lo];
    b->diff = diff;
}

// Pulls v towards the nearer of the block's two colours.
inline void edge_step(float* v, const Block& b, float half_width) {
    const float u = ((luma(v) - b.luma_lo) / b.diff - (0.5f - half_width)) /
                    ((half_width + 0.5f) - (0.5f - half_width));
    const float j = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : (3.0f - 2.0f * u) * u * u);
    for (int c = 0; c < 4; ++c) {
        const float target = (b.light->c[c] - b.dark->c[c]) * j + b.dark->c[c];
        v[c] = v[c] + (target - v[c]) * b.strength;
    }
}

inline uint8_t round_byte(float v) {
    if (v < 0.0f)
        return 0;
    if (v > 255.0f)
        return 255;
    return uint8_t(int(v + 0.5f));
}

} // namespace

extern "C" uint32_t ps2_upscale_factor(uint32_t width, uint32_t height, uint32_t factor) {
    if (!width || !height || int32_t(factor) < 2)
        return 0;
    const uint64_t f = std::min<uint32_t>(factor, 8);
    const uint64_t m = std::max(width, height);
    for (uint64_t n = f; n >= 2; --n)
        if (n * m <= 2048)
            return uint32_t(n);
    return 0;
}

extern "C" int ps2_upscale_style(const char* name) {
    if (!name)
        return -1;
    if (!std::strcmp(name, "standard"))
        return 0;
    if (!std::strcmp(name, "digital"))
        return 1;
    return -1;
}

extern "C" uint8_t* ps2_upscale(const uint8_t* rgba, uint32_t width, uint32_t height, uint32_t n, int style) {
    if (!rgba || !width || !height || n < 2 || n > 8 || 65535 / n < std::max(width, height))
        return nullptr;
    const size_t ow = size_t(width) * n, oh = size_t(height) * n;
    Px* src = static_cast<Px*>(std::malloc(sizeof(Px) * width * height));
    Px* mid = static_cast<Px*>(std::malloc(sizeof(Px) * ow * height));
    uint8_t* out = static_cast<uint8_t*>(std::malloc(ow * oh * 4));
    // Scratch: one output row of sums, each column's block, the blocks of a row.
    float* acc = static_cast<float*>(std::malloc(sizeof(float) * ow * 4));
    int* xs = static_cast<int*>(std::malloc(sizeof(int) * ow));
    Block* blocks = static_cast<Block*>(std::malloc(sizeof(Block) * (size_t(width) + 1)));
    if (!src || !mid || !out || !acc || !xs || !blocks) {
        std::free(src);
        std::free(mid);
        std::free(out);
        std::free(acc);
        std::free(xs);
        std::free(blocks);
        return nullptr;
    }
    Phase phases[8];
    make_phases(n, phases);

    for (size_t i = 0; i < size_t(width) * height; ++i) {
        const uint8_t* p = rgba + i * 4;
        const float a = float(p[3]);
        src[i] = {{float(p[0]) * a / 255.0f, float(p[1]) * a / 255.0f, float(p[2]) * a / 255.0f, a}};
    }

    const int wmax = int(width) - 1, hmax = int(height) - 1;
    for (uint32_t y = 0; y < height; ++y) {
        const Px* row = src + size_t(y) * width;
        Px* dst = mid + size_t(y) * ow;
        for (size_t k = 0; k < ow; ++k) {
            const Phase& ph = phases[k % n];
            const int q = int(k / n) + ph.base;
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < 6; ++j) {
                const Px& s = row[clamp_index(q + j, wmax)];
                for (int c = 0; c < 4; ++c)
                    acc[c] += ph.w[j] * s.c[c];
            }
            dst[k] = {{acc[0], acc[1], acc[2], acc[3]}};
        }
    }

    // Vertical pass fused with the clamp, the edge step and the conversion.
    const float fn = float(n);
    const float half_width = 0.75f / fn;
    for (size_t l = 0; l < ow; ++l) {
        const float sx = (float(l) + 0.5f) / fn - 0.5f;
        xs[l] = int(std::floor(sx)) + 1; // block index: x0 may be -1
    }
    int block_row = INT32_MIN;
    for (size_t k = 0; k < oh; ++k) {
        const Phase& ph = phases[k % n];
        const int q = int(k / n) + ph.base;
        const float* r[6];
        for (int j = 0; j < 6; ++j)
            r[j] = mid[0].c + size_t(clamp_index(q + j, hmax)) * ow * 4;
        const float w0 = ph.w[0], w1 = ph.w[1], w2 = ph.w[2], w3 = ph.w[3], w4 = ph.w[4], w5 = ph.w[5];
        for (size_t i = 0; i < ow * 4; ++i) {
            float v = 0.0f;
            v += w0 * r[0][i];
            v += w1 * r[1][i];
            v += w2 * r[2][i];
            v += w3 * r[3][i];
            v += w4 * r[4][i];
            v += w5 * r[5][i];
            acc[i] = v;
        }
        const float sy = (float(k) + 0.5f) / fn - 0.5f;
        const int y0 = int(std::floor(sy));
        if (y0 != block_row) {
            block_row = y0;
            const Px* top = src + size_t(clamp_index(y0, hmax)) * width;
            const Px* bottom = src + size_t(clamp_index(y0 + 1, hmax)) * width;
            for (int b = 0; b <= int(width); ++b) {
                const int xa = clamp_index(b - 1, wmax), xb = clamp_index(b, wmax);
                const Px* nb[4] = {&top[xa], &top[xb], &bottom[xa], &bottom[xb]};
                make_block(&blocks[b], nb, style == 1);
            }
        }
        uint8_t* o = out + k * ow * 4;
        for (size_t l = 0; l < ow; ++l) {
            const Block& b = blocks[xs[l]];
            float* v = acc + l * 4;
            for (int c = 0; c < 4; ++c)
                v[c] = v[c] < b.lo[c] ? b.lo[c] : (v[c] > b.hi[c] ? b.hi[c] : v[c]);
            if (b.step)
                edge_step(v, b, half_width);
            uint8_t* p = o + l * 4;
            const float a = v[3];
            if (a > 0.5f) {
                for (int c = 0; c < 3; ++c)
                    p[c] = round_byte(v[c] * 255.0f / a);
                p[3] = a > 255.0f ? 255 : uint8_t(int(a + 0.5f));
            } else {
                p[0] = p[1] = p[2] = 0;
                p[3] = a < 0.0f ? 0 : uint8_t(int(a + 0.5f));
            }
        }
    }
    std::free(src);
    std::free(mid);
    std::free(acc);
    std::free(xs);
    std::free(blocks);
    return out;
}
