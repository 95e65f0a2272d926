// Texel fetch, texture functions, fog, the alpha, destination alpha and depth
// tests, blending and the masked frame and Z writes of one pixel, and the
// rows routines that run it across a primitive: one for each drawing state
// they know, so that a pixel tests only the states its routine leaves open.
#include "runtime/cpu_pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

SwPageTables build_tables() {
    SwPageTables t;
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            t.page32[y][x] = uint16_t(ps2_gs_word(PS2_PSMCT32, 0, 1, x, y));
            t.pagez32[y][x] = uint16_t(ps2_gs_word(PS2_PSMZ32, 0, 1, x, y));
        }
    return t;
}

inline uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

inline uint32_t ch(uint32_t c, int i) {
    return c >> (8 * i) & 0xFF;
}

uint32_t expand16(uint32_t c, uint32_t texa) {
    const uint32_t ta0 = texa & 0xFF, aem = texa >> 15 & 1, ta1 = texa >> 16 & 0xFF;
    const uint32_t a = c & 0x8000 ? ta1 : (aem && (c & 0x7FFF) == 0) ? 0 : ta0;
    return rgba((c & 0x1F) << 3, (c >> 5 & 0x1F) << 3, (c >> 10 & 0x1F) << 3, a);
}

// min(floor(v + 0.5), 255), 0 for v <= 0 and NaN. Truncation is the floor
// of a positive value, and costs less than std::floor on the baseline x86-64.
inline int32_t clamp255(double v) {
    if (!(v > 0)) // NaN too
        return 0;
    const double h = v + 0.5;
    return h >= 255.0 ? 255 : int32_t(h);
}

// floor(v) as an integer, clamped to +-2^30; a guest q of 0 gives
// infinities, NaN becomes 0.
inline int64_t floor_i64(double v) {
    if (!(v == v))
        return 0;
    if (v >= 1073741824.0)
        return 1073741824;
    if (v <= -1073741824.0)
        return -1073741824;
    const int64_t t = int64_t(v);
    return double(t) > v ? t - 1 : t;
}

// Colour products of the texture functions saturate at 255.
inline uint32_t mul7(uint32_t a, uint32_t b) {
    const uint32_t p = a * b;
    return p > 0x7FFF ? 255 : p >> 7;
}

} // namespace

namespace {

inline int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// A PSMCT32 texel straight from the page table.
struct FetchCt32 {
    const uint16_t (&page)[32][64];
    uint32_t operator()(const Ps2Gs*, const SwState& st, uint32_t u, uint32_t v) const {
        const uint32_t x = u & 2047, y = v & 2047;
        return st.tex[((st.tbp0 + ((y >> 5) * st.tbw + (x >> 6)) * 32) * 64 + page[y & 31][x & 63]) & 0xFFFFF];
    }
};

struct FetchAny {
    uint32_t operator()(const Ps2Gs* gs, const SwState& st, uint32_t u, uint32_t v) const { return texel(gs, st, u, v); }
};

// kFilter: 0 nearest, 1 bilinear, -1 as the level of detail decides.
template <int kFilter, class Fetch>
[[gnu::always_inline]] inline uint32_t sample(const Ps2Gs* gs, const SwState& st, const Fetch& texel, int64_t u,
                                              int64_t v, double lod) {
    const uint32_t mu = (1u << st.tw) - 1, mv = (1u << st.th) - 1;
    const bool bilinear = kFilter >= 0 ? kFilter == 1
                          : lod <= 0   ? st.mmag == 1
                                       : (st.mmin == 1 || st.mmin == 4 || st.mmin == 5);
    if (!bilinear)
        return texel(gs, st, uint32_t(sw_wrap(int32_t(u >> 4), mu, st.wms, st.minu, st.maxu)),
                     uint32_t(sw_wrap(int32_t(v >> 4), mv, st.wmt, st.minv, st.maxv)));
    const int64_t u1 = u - 8, v1 = v - 8;
    int32_t i0 = sw_wrap(int32_t(u1 >> 4), mu, st.wms, st.minu, st.maxu);
    int32_t i1 = sw_wrap(int32_t(u1 >> 4) + 1, mu, st.wms, st.minu, st.maxu);
    int32_t j0 = sw_wrap(int32_t(v1 >> 4), mv, st.wmt, st.minv, st.maxv);
    int32_t j1 = sw_wrap(int32_t(v1 >> 4) + 1, mv, st.wmt, st.minv, st.maxv);
    if (st.wms == 1 && u1 < 0)
        i0 = i1 = 0;
    if (st.wmt == 1 && v1 < 0)
        j0 = j1 = 0;
    const uint32_t fu = uint32_t(u1 & 15), fv = uint32_t(v1 & 15);
    const uint32_t t00 = texel(gs, st, uint32_t(i0), uint32_t(j0)), t10 = texel(gs, st, uint32_t(i1), uint32_t(j0));
    const uint32_t t01 = texel(gs, st, uint32_t(i0), uint32_t(j1)), t11 = texel(gs, st, uint32_t(i1), uint32_t(j1));
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const uint32_t v = (ch(t00, c) * (16 - fu) * (16 - fv) + ch(t10, c) * fu * (16 - fv) +
                            ch(t01, c) * (16 - fu) * fv + ch(t11, c) * fu * fv) >> 8;
        out |= v << (8 * c);
    }
    return out;
}

inline bool alpha_passes(uint32_t test, uint32_t a) {
    if (!(test & 1))
        return true;
    const uint32_t aref = test >> 4 & 0xFF;
    switch (test >> 1 & 7) {
    case 0: return false;
    case 1: return true;
    case 2: return a < aref;
    case 3: return a <= aref;
    case 4: return a == aref;
    case 5: return a >= aref;
    case 6: return a > aref;
    default: return a != aref;
    }
}

inline uint32_t word_index(uint32_t base, uint32_t fbw, const uint16_t (&page)[32][64], int32_t px, int32_t py) {
    const uint32_t row = uint32_t(py >> 5) & 63, col = uint32_t(px >> 6) & 31;
    return ((base + row * fbw * 32) * 64 + col * 2048 + page[py & 31][px & 63]) & 0xFFFFF;
}

} // namespace

const SwPageTables& sw_page_tables() {
    static const SwPageTables tables = build_tables();
    return tables;
}

namespace {
// Read once per pixel: a plain pointer, set by the first sw_page_tables().
const SwPageTables* const page_tables = &sw_page_tables();
} // namespace

uint32_t texel(const Ps2Gs* gs, const SwState& st, uint32_t u, uint32_t v) {
    const uint32_t c = ps2_gs_read_pixel(st.tex, st.psm, st.tbp0, st.tbw, u, v);
    switch (st.psm) {
    case PS2_PSMCT32:
    case PS2_PSMZ32:
        return c;
    case PS2_PSMCT24:
    case PS2_PSMZ24: {
        const uint32_t aem = st.texa >> 15 & 1;
        return (c & 0xFFFFFF) | ((aem && (c & 0xFFFFFF) == 0) ? 0 : (st.texa & 0xFF)) << 24;
    }
    case PS2_PSMCT16:
    case PS2_PSMCT16S:
    case PS2_PSMZ16:
    case PS2_PSMZ16S:
        return expand16(c, st.texa);
    default: { // indexed
        const uint32_t i = st.csa * 16 + c;
        if (st.cpsm == PS2_PSMCT32) {
            const uint16_t lo = gs->clut[i & 0xFF], hi = gs->clut[256 + (i & 0xFF)];
            return lo | uint32_t(hi) << 16;
        }
        return expand16(gs->clut[i & 0x1FF], st.texa);
    }
    }
}

namespace {

// The steps of one pixel run once per pixel drawn: each is forced inline so
// the pipeline compiles as one function, as it was written before.
#define SW_STEP [[gnu::always_inline]] inline

// What a span routine knows of the drawing state: with K_KNOWN set, the other
// bits hold for all its pixels and are never tested again; without it every
// state is tested at each pixel.
enum : uint32_t {
    K_KNOWN = 1u << 0,
    K_GOURAUD = 1u << 1,
    K_TEX = 1u << 2,
    K_BILINEAR = 1u << 3,
    K_BLEND = 1u << 4, // ABE
    K_ZTEST = 1u << 5, // ZTE
    K_TESTS = 1u << 6, // the alpha or destination alpha test
    K_MIX = 1u << 7,   // with K_BLEND: the blend (Cs - Cd) x C + Cd
};
constexpr uint32_t kKeys = 128; // the keys with K_KNOWN, by their bits above it

// A key without the bits that change nothing in it, so that such keys share
// one routine.
constexpr uint32_t key_form(uint32_t k) {
    if (!(k & K_TEX))
        k &= ~uint32_t(K_BILINEAR);
    if (!(k & K_BLEND))
        k &= ~uint32_t(K_MIX);
    return k;
}

// A state: as the key says when it knows, else as the registers say.
template <uint32_t K>
SW_STEP bool has(uint32_t bit, bool now) {
    return (K & K_KNOWN) ? (K & bit) != 0 : now;
}

// A pixel's colour on its way through the pipeline.
struct Colour {
    int32_t r, g, b, a;
};

// 1. The fragment colour: the Gouraud values rounded, or the flat colour.
template <uint32_t K>
SW_STEP Colour fragment_colour(const SwState& st, const SwValues& in) {
    if (has<K>(K_GOURAUD, st.flags & SW_GOURAUD))
        return {clamp255(in.r), clamp255(in.g), clamp255(in.b), clamp255(in.a)};
    return {int32_t(ch(st.flat_rgba, 0)), int32_t(ch(st.flat_rgba, 1)), int32_t(ch(st.flat_rgba, 2)),
            int32_t(ch(st.flat_rgba, 3))};
}

// 2a. The texel position in 1/16 texels, and the level of detail: a sprite's
// with FST from its corners, FST from S and T, else from S / Q and T / Q.
template <bool kCommon>
SW_STEP void texture_position(const SwState& st, const SwValues& in, int32_t px, int32_t py, int64_t& u, int64_t& v,
                              double& lod) {
    lod = st.k / 16.0;
    if (kCommon && (st.flags & SW_SPRITE_FST)) {
        u = in.u;
        v = in.v;
    } else if (st.flags & SW_SPRITE_FST) {
        const int64_t dx = 16 * int64_t(px) - st.sx0, dy = 16 * int64_t(py) - st.sy0;
        u = st.sx1 == st.sx0 ? st.su0 : st.su0 + floor_div(dx * (st.su1 - st.su0), st.sx1 - st.sx0);
        v = st.sy1 == st.sy0 ? st.sv0 : st.sv0 + floor_div(dy * (st.sv1 - st.sv0), st.sy1 - st.sy0);
    } else if (st.flags & SW_FST) {
        u = floor_i64(16 * in.s);
        v = floor_i64(16 * in.t);
    } else {
        u = floor_i64(in.s / in.q * double(1u << st.tw) * 16);
        v = floor_i64(in.t / in.q * double(1u << st.th) * 16);
        if (!st.lcm && (!kCommon || sw_lod_matters(st)))
            lod += double(1u << st.l) * std::log2(1.0 / std::fabs(in.q));
    }
}

// 2b. The texture function: the texel t combined with the fragment colour.
SW_STEP void texture_function(const SwState& st, uint32_t t, Colour& c) {
    const uint32_t tr = ch(t, 0), tg = ch(t, 1), tb = ch(t, 2), ta = ch(t, 3);
    const uint32_t fr = uint32_t(c.r), fg = uint32_t(c.g), fb = uint32_t(c.b), fa = uint32_t(c.a);
    switch (st.tfx) {
    case 0:
        c.r = int32_t(mul7(tr, fr));
        c.g = int32_t(mul7(tg, fg));
        c.b = int32_t(mul7(tb, fb));
        c.a = int32_t(st.tcc ? mul7(ta, fa) : fa);
        break;
    case 1:
        c.r = int32_t(tr);
        c.g = int32_t(tg);
        c.b = int32_t(tb);
        c.a = int32_t(st.tcc ? ta : fa);
        break;
    default:
        c.r = int32_t(std::min(255u, mul7(tr, fr) + fa));
        c.g = int32_t(std::min(255u, mul7(tg, fg) + fa));
        c.b = int32_t(std::min(255u, mul7(tb, fb) + fa));
        if (st.tcc)
            c.a = int32_t(st.tfx == 2 ? std::min(255u, fa + ta) : ta);
        break;
    }
}

// 2. Texture: the position, the sampled texel, the texture function.
template <bool kCommon, uint32_t K>
SW_STEP void apply_texture(const Ps2Gs* gs, const SwState& st, const SwValues& in, const SwPageTables& tables,
                           int32_t px, int32_t py, Colour& c) {
    int64_t u, v;
    double lod;
    texture_position<kCommon>(st, in, px, py, u, v, lod);
    uint32_t t;
    constexpr int kFilter = (K & K_KNOWN) ? ((K & K_BILINEAR) ? 1 : 0) : -1;
    if constexpr (kCommon)
        t = sample<kFilter>(gs, st, FetchCt32{tables.page32}, u, v, lod);
    else
        t = sample<kFilter>(gs, st, FetchAny{}, u, v, lod);
    texture_function(st, t, c);
}

// 3. Fog: the colour blended toward FOGCOL by the interpolated or flat F.
SW_STEP void apply_fog(const SwState& st, const SwValues& in, Colour& c) {
    const int32_t f = st.flags & SW_INTERP_FOG ? clamp255(in.fog) : int32_t(st.fog >> 24);
    c.r = (f * c.r + (255 - f) * int32_t(ch(st.fog, 0))) >> 8;
    c.g = (f * c.g + (255 - f) * int32_t(ch(st.fog, 1))) >> 8;
    c.b = (f * c.b + (255 - f) * int32_t(ch(st.fog, 2))) >> 8;
}

// 4. The depth value: interpolated (saturating below 0xFFFFFFFF) or flat,
// 24 bits for PSMZ24.
SW_STEP uint32_t depth_value(const SwState& st, const SwValues& in) {
    uint32_t zf;
    if (st.flags & SW_INTERP_Z)
        zf = !(in.z > 0) ? 0 : in.z > 4294967040.0 ? 0xFFFFFF00u : uint32_t(in.z);
    else
        zf = st.flat_z;
    if (st.flags & SW_Z24)
        zf &= 0xFFFFFF;
    return zf;
}

// The Z word written for depth zf over the stored zd: PSMZ24 keeps the top byte.
SW_STEP uint32_t z_word(const SwState& st, uint32_t zf, uint32_t zd) {
    return st.flags & SW_Z24 ? (zf & 0xFFFFFF) | (zd & 0xFF000000) : zf;
}

// The depth word a pixel writes after its colour, when `on`.
struct DepthWrite {
    bool on;
    uint32_t index, stored;
};

// 8. The depth test and the depth write it decides; false ends the pixel
// (a failed test, or an alpha-failed pixel that writes Z only, done here).
SW_STEP bool depth_test(const SwState& st, bool zte, const SwPageTables& tables, uint32_t* mem, int32_t px,
                        int32_t py, uint32_t zf, bool alpha_ok, uint32_t afail, DepthWrite& z) {
    z = {false, 0, 0};
    if (!zte)
        return alpha_ok || afail != 2;
    z.index = word_index(st.z_base, st.fbw, tables.pagez32, px, py);
    z.stored = mem[z.index];
    const uint32_t zmask = st.flags & SW_Z24 ? 0xFFFFFF : 0xFFFFFFFF;
    const uint32_t zs = z.stored & zmask, zc = zf & zmask;
    bool pass;
    switch (st.test >> 17 & 3) {
    case 0: pass = false; break;
    case 1: pass = true; break;
    case 2: pass = zc >= zs; break;
    default: pass = zc > zs; break;
    }
    if (!pass)
        return false;
    const bool zmsk = st.flags & SW_ZMSK;
    if (alpha_ok) {
        z.on = !zmsk;
    } else if (afail == 2) {
        if (!zmsk)
            mem[z.index] = z_word(st, zf, z.stored);
        return false;
    }
    return true;
}

// 9. Blending with the frame word d: (A - B) * C >> 7 + D per channel, then
// COLCLAMP's clamp or the low 8 bits. The alpha is never blended.
SW_STEP int32_t blend_pick(uint32_t sel, int32_t s, int32_t d) {
    return sel == 0 ? s : sel == 1 ? d : 0;
}

template <bool kMix>
SW_STEP int32_t blend_channel(const SwState& st, int32_t s, int32_t d, int32_t k) {
    const int32_t v = kMix ? d + ((s - d) * k >> 7)
                           : blend_pick(st.alpha_d, s, d) +
                                 ((blend_pick(st.alpha_a, s, d) - blend_pick(st.alpha_b, s, d)) * k >> 7);
    return st.flags & SW_COLCLAMP ? std::clamp(v, 0, 255) : (v & 0xFF);
}

template <bool kMix>
SW_STEP void blend(const SwState& st, uint32_t d, Colour& c) {
    const int32_t k = st.alpha_c == 0 ? c.a
                      : st.alpha_c == 1 ? (st.flags & SW_FRAME24 ? 128 : int32_t(d >> 24))
                                        : int32_t(st.fix);
    c.r = blend_channel<kMix>(st, c.r, int32_t(ch(d, 0)), k);
    c.g = blend_channel<kMix>(st, c.g, int32_t(ch(d, 1)), k);
    c.b = blend_channel<kMix>(st, c.b, int32_t(ch(d, 2)), k);
}

// 10. The colour word through FBMSK; a PSMCT24 frame, or an alpha-failed
// pixel with RGB_ONLY, keeps the stored alpha byte.
SW_STEP void write_colour(const SwState& st, uint32_t* word, uint32_t d, const Colour& c, bool keep_alpha) {
    const uint32_t value =
        rgba(uint32_t(c.r), uint32_t(c.g), uint32_t(c.b), (uint32_t(c.a) | (st.flags & SW_FBA ? 0x80 : 0)) & 0xFF);
    uint32_t mask = st.fbmsk;
    if ((st.flags & SW_FRAME24) || keep_alpha)
        mask |= 0xFF000000;
    *word = (d & mask) | (value & ~mask);
}

// The whole pipeline; kCommon is the common span's form: a PSMCT32 texture
// or none, and no fog. K: what the routine knows of the state.
template <bool kCommon, uint32_t K>
SW_STEP void pixel(Ps2Gs* gs, const SwState& st, const SwValues& in, int32_t px, int32_t py) {
    const SwPageTables& tables = *page_tables;
    Colour c = fragment_colour<K>(st, in);
    if (has<K>(K_TEX, st.flags & SW_TME))
        apply_texture<kCommon, K>(gs, st, in, tables, px, py, c);
    if (!kCommon && (st.flags & SW_FOG))
        apply_fog(st, in, c);
    const bool zte = has<K>(K_ZTEST, st.test >> 16 & 1);
    const uint32_t zf = zte ? depth_value(st, in) : 0;

    // 5. Alpha test: a failure with KEEP ends the pixel.
    const bool tests = has<K>(K_TESTS, (st.test & 1) || (st.test >> 14 & 1));
    const uint32_t afail = st.test >> 12 & 3;
    const bool alpha_ok = !tests || alpha_passes(st.test, uint32_t(c.a));
    if (!alpha_ok && afail == 0)
        return;

    // 6, 7. Frame word and destination alpha test.
    uint32_t* mem = gs->mem;
    const uint32_t fi = word_index(st.frame_base, st.fbw, tables.page32, px, py);
    const uint32_t d = mem[fi];
    if (tests && (st.test >> 14 & 1) && (d >> 31) != (st.test >> 15 & 1))
        return;

    DepthWrite z;
    if (!depth_test(st, zte, tables, mem, px, py, zf, alpha_ok, afail, z))
        return;
    if (has<K>(K_BLEND, st.flags & SW_ABE) && (!(st.flags & SW_PABE) || c.a >= 128))
        blend<(K & K_KNOWN) && (K & K_MIX)>(st, d, c);
    write_colour(st, &mem[fi], d, c, !alpha_ok && afail == 3);
    // 11. Depth write.
    if (z.on)
        mem[z.index] = z_word(st, zf, z.stored);
}

} // namespace

void draw_pixel(Ps2Gs* gs, const SwState& st, const SwValues& in, int32_t px, int32_t py) {
    pixel<false, 0>(gs, st, in, px, py);
}

void draw_pixel_common(Ps2Gs* gs, const SwState& st, const SwValues& in, int32_t px, int32_t py) {
    pixel<true, 0>(gs, st, in, px, py);
}

namespace {

inline double mix(double l0, double l1, double l2, double a0, double a1, double a2) {
    return l0 * a0 + l1 * a1 + l2 * a2;
}

// 11. One sprite row: flat colour, Z and fog; texture coordinates across it.
template <bool kCommon, uint32_t K>
SW_STEP void sprite_row(Ps2Gs* gs, const SwPrim& prim, SwValues& in, int64_t py) {
    const SwState& st = prim.st;
    const SwVtx* v = prim.v;
    const bool stq = (st.flags & SW_TME) && !(st.flags & SW_SPRITE_FST);
    if (stq)
        in.t = v[1].y == v[0].y ? v[0].t
                                : v[0].t + double(16 * py - v[0].y) * (v[1].t - v[0].t) / double(v[1].y - v[0].y);
    // With FST the texel position steps exactly: u = U0 + floor(n / d) with
    // n growing by 16 (U1 - U0) a pixel, kept as quotient and remainder.
    const bool uv = kCommon && (st.flags & SW_SPRITE_FST);
    int64_t uq = 0, ur = 0, sq = 0, sr = 0, d = 1;
    if (uv) {
        in.v = st.sy1 == st.sy0 ? st.sv0 : st.sv0 + floor_div((16 * py - st.sy0) * (st.sv1 - st.sv0), st.sy1 - st.sy0);
        if (st.sx1 == st.sx0) {
            in.u = st.su0;
        } else {
            int64_t n = (16 * int64_t(prim.px0) - st.sx0) * (st.su1 - st.su0), step = 16 * (st.su1 - st.su0);
            d = st.sx1 - st.sx0;
            if (d < 0) {
                d = -d;
                n = -n;
                step = -step;
            }
            uq = floor_div(n, d);
            ur = n - uq * d;
            sq = floor_div(step, d);
            sr = step - sq * d;
        }
    }
    for (int64_t px = prim.px0; px <= prim.px1; ++px) {
        if (uv && st.sx1 != st.sx0) {
            in.u = st.su0 + uq;
            uq += sq;
            ur += sr;
            if (ur >= d) {
                ur -= d;
                ++uq;
            }
        }
        if (stq)
            in.s = v[1].x == v[0].x ? v[0].s
                                    : v[0].s + double(16 * px - v[0].x) * (v[1].s - v[0].s) / double(v[1].x - v[0].x);
        pixel<kCommon, K>(gs, st, in, int32_t(px), int32_t(py));
    }
}

// 12. One triangle row: the edges step across it, and only the values the
// pixels use are interpolated.
template <bool kCommon, uint32_t K>
SW_STEP void triangle_row(Ps2Gs* gs, const SwPrim& prim, SwValues& in, int64_t py) {
    const SwState& st = prim.st;
    const SwVtx* v = prim.v;
    const int64_t x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
    const int64_t sign = prim.sign;
    const int64_t Y = 16 * py, X = 16 * int64_t(prim.px0);
    int64_t e0 = sign * ((x1 - x0) * (Y - y0) - (y1 - y0) * (X - x0));
    int64_t e1 = sign * ((x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1));
    int64_t e2 = sign * ((x0 - x2) * (Y - y2) - (y0 - y2) * (X - x2));
    const int64_t d0 = -sign * (y1 - y0) * 16, d1 = -sign * (y2 - y1) * 16, d2 = -sign * (y0 - y2) * 16;
    const uint32_t f = st.flags;
    const bool colour = has<K>(K_GOURAUD, f & SW_GOURAUD), z = f & SW_INTERP_Z, tex = has<K>(K_TEX, f & SW_TME);
    const bool q = tex && !(f & SW_FST);
    const bool fog = (f & SW_FOG) && (f & SW_INTERP_FOG);
    const double inv = prim.inv;
    bool inside_before = false;
    for (int64_t px = prim.px0; px <= prim.px1; ++px, e0 += d0, e1 += d1, e2 += d2) {
        if (e0 < 0 || (e0 == 0 && !prim.tie0) || e1 < 0 || (e1 == 0 && !prim.tie1) || e2 < 0 ||
            (e2 == 0 && !prim.tie2)) {
            if (inside_before)
                break; // a triangle's row is one run
            continue;
        }
        inside_before = true;
        const double l0 = double(e1) * inv, l1 = double(e2) * inv, l2 = double(e0) * inv;
        if (colour) {
            in.r = mix(l0, l1, l2, v[0].r, v[1].r, v[2].r);
            in.g = mix(l0, l1, l2, v[0].g, v[1].g, v[2].g);
            in.b = mix(l0, l1, l2, v[0].b, v[1].b, v[2].b);
            in.a = mix(l0, l1, l2, v[0].a, v[1].a, v[2].a);
        }
        if (z)
            in.z = mix(l0, l1, l2, v[0].z, v[1].z, v[2].z);
        if (fog)
            in.fog = mix(l0, l1, l2, v[0].f, v[1].f, v[2].f);
        if (tex) {
            in.s = mix(l0, l1, l2, v[0].s, v[1].s, v[2].s);
            in.t = mix(l0, l1, l2, v[0].t, v[1].t, v[2].t);
        }
        if (q)
            in.q = mix(l0, l1, l2, v[0].q, v[1].q, v[2].q);
        pixel<kCommon, K>(gs, st, in, int32_t(px), int32_t(py));
    }
}

template <bool kCommon, uint32_t K>
void draw_rows(Ps2Gs* gs, const SwPrim& shared, uint32_t band, uint32_t bands) {
    // A copy of its own: the compiler then knows that the frame and Z writes
    // leave the state alone, and keeps it at hand instead of reading it again
    // after every pixel.
    const SwPrim prim = shared;
    SwValues in{};
    if (prim.sprite) {
        in.q = (prim.st.flags & SW_FST) ? 1.0 : prim.v[1].q;
        in.fog = prim.st.fog >> 24;
        in.z = prim.st.flat_z;
    }
    // Band b draws the row pairs g with g mod bands = b: the two rows of a
    // pair share their cache lines (a column of 8 x 2 pixels), and pairs
    // dealt round keep the bands' shares even.
    const int64_t n = bands, first = prim.py0 >> 1, start = first + (int64_t(band) + n - first % n) % n;
    for (int64_t g = start; 2 * g <= prim.py1; g += n) {
        const int64_t y1 = std::min<int64_t>(2 * g + 1, prim.py1);
        for (int64_t py = std::max<int64_t>(2 * g, prim.py0); py <= y1; ++py) {
            if (prim.sprite)
                sprite_row<kCommon, K>(gs, prim, in, py);
            else
                triangle_row<kCommon, K>(gs, prim, in, py);
        }
    }
}

template <uint32_t... I>
constexpr std::array<SwRows, sizeof...(I)> known_rows(std::integer_sequence<uint32_t, I...>) {
    return {&draw_rows<true, key_form(K_KNOWN | I << 1)>...};
}
constexpr std::array<SwRows, kKeys> kKnownRows = known_rows(std::make_integer_sequence<uint32_t, kKeys>{});

} // namespace

SwRows sw_rows_for(const SwPrim& prim, bool general) {
    const SwState& st = prim.st;
    if (general || !sw_common(st))
        return &draw_rows<false, 0>;
    const bool tex = st.flags & SW_TME;
    if (tex && sw_lod_matters(st))
        return &draw_rows<true, 0>;
    uint32_t key = 0;
    if (st.flags & SW_GOURAUD)
        key |= K_GOURAUD;
    if (tex)
        key |= K_TEX | (st.mmag == 1 ? uint32_t(K_BILINEAR) : 0u);
    if (st.flags & SW_ABE)
        key |= K_BLEND | (st.alpha_a == 0 && st.alpha_b == 1 && st.alpha_d == 1 ? uint32_t(K_MIX) : 0u);
    if (st.test >> 16 & 1)
        key |= K_ZTEST;
    if ((st.test & 1) || (st.test >> 14 & 1))
        key |= K_TESTS;
    return kKnownRows[key >> 1];
}

#undef SW_STEP
