#version 450
// The GS pixel pipeline for one pixel: texture fetch from the copy of GS
// memory, texture function, fog, the alpha, destination alpha and Z tests,
// blending and the masked frame and Z writes. All of it is integer work on
// the frame and Z words, so the results match the GS rules bit for bit.
// With GS_TILE the same pipeline runs as a compute pass in which each
// invocation owns one GS pixel of a 16 x 16 tile and walks its triangles.

#ifdef PS2_INTERLOCK
#extension GL_ARB_fragment_shader_interlock : require
#endif

#ifdef VULKAN
#define BIND(n) set = 0, binding = n
layout(push_constant) uniform PC {
    vec2 ndc;
    uvec2 scale;
    uvec2 src;
    uvec2 den;
} pc;
#else
#define BIND(n) binding = n
layout(std140, binding = 0) uniform PC {
    vec2 ndc;
    uvec2 scale;
    uvec2 src;
    uvec2 den;
} pc;
#endif

struct Prim {
    uint flags, rgba, z, fbmsk, test, alpha, fix, sx, sy;
    uint t0, t1;
    int k;
    uint c0, c1, texa;
    int spx0, spx1;
    uint spu0, spu1;
    int spy0, spy1;
    uint spv0, spv1;
    uint clut, hd, rep_off, rep_wh, rep_zo, rep_zs, fog;
};

layout(BIND(0), r32ui) uniform coherent uimage2D fb;
layout(BIND(1), r32ui) uniform coherent uimage2D zb;
layout(std430, BIND(2)) readonly buffer Prims { Prim prims[]; };
layout(std430, BIND(3)) readonly buffer Vram { uint vram[]; };
layout(std430, BIND(4)) readonly buffer Clut { uint clut[]; };
layout(BIND(5), r32ui) uniform readonly uimage2D hdtex;
layout(std430, BIND(6)) readonly buffer Rep { uint rep[]; };

const uint F_GOURAUD = 1u, F_ZINTERP = 2u, F_ABE = 4u, F_PABE = 8u, F_FBA = 16u, F_COLCLAMP = 32u,
           F_FB24 = 64u, F_Z24 = 128u, F_ZMSK = 256u, F_TEX = 512u, F_FST = 1024u,
           F_SPRITE_UV = 2048u, F_FOG = 4096u, F_FOG_INTERP = 8192u, F_SPRITE = 16384u;

// Interpolated values. With GS_EXACT (a device with 64-bit floats) they are
// doubles computed from the triangle's own vertex values in the order the
// CPU renderer uses, nothing fused or reordered, so both round alike; the
// divisions and the logarithm below are then the correctly rounded ones.
#ifdef GS_EXACT
#define REAL double
#define REAL3 dvec3
#define REAL4 dvec4
#define EXACT precise
#else
#define REAL float
#define REAL3 vec3
#define REAL4 vec4
#define EXACT
#endif

// ---- GS memory layout ----

// The block and column orders of the GS pixel formats. Each order is a
// shuffle of the bits of its index (with two xors in the 8- and 4-bit
// column orders), so it is computed rather than read from a table: a
// dynamically indexed constant array costs a local copy of the whole
// array per use on software rasterisers.
uint bit(uint v, uint k) {
    return (v >> k) & 1u;
}

uint block32(uint i) {
    return bit(i, 0u) | bit(i, 3u) << 1 | bit(i, 1u) << 2 | bit(i, 4u) << 3 | bit(i, 2u) << 4;
}

uint blockz32(uint i) {
    return block32(i) ^ 24u;
}

uint block16(uint i) {
    return bit(i, 2u) | bit(i, 0u) << 1 | bit(i, 3u) << 2 | bit(i, 1u) << 3 | bit(i, 4u) << 4;
}

uint block16s(uint i) {
    return bit(i, 2u) | bit(i, 0u) << 1 | bit(i, 4u) << 2 | bit(i, 3u) << 3 | bit(i, 1u) << 4;
}

uint blockz16(uint i) {
    return block16(i) ^ 24u;
}

uint blockz16s(uint i) {
    return block16s(i) ^ 24u;
}

uint column32(uint i) {
    return bit(i, 0u) | bit(i, 3u) << 1 | bit(i, 1u) << 2 | bit(i, 2u) << 3;
}

uint column16(uint i) {
    return bit(i, 3u) | bit(i, 0u) << 1 | bit(i, 4u) << 2 | bit(i, 1u) << 3 | bit(i, 2u) << 4;
}

uint column8(uint i) {
    return bit(i, 5u) | bit(i, 3u) << 1 | bit(i, 0u) << 2 | bit(i, 4u) << 3 | bit(i, 1u) << 4 |
           (bit(i, 2u) ^ bit(i, 5u) ^ bit(i, 6u)) << 5;
}

uint column4(uint i) {
    return bit(i, 6u) | bit(i, 3u) << 1 | bit(i, 4u) << 2 | bit(i, 0u) << 3 | bit(i, 5u) << 4 | bit(i, 1u) << 5 |
           (bit(i, 2u) ^ bit(i, 6u) ^ bit(i, 7u)) << 6;
}

uint gs_block(uint bp, uint page, uint b) {
    return (bp + 32u * page + b) & 0x3fffu;
}

uint vram_word(uint i) {
    return vram[i & 0xfffffu];
}

// The word of pixel (x, y), both below 2048, of a 32-bit buffer (colour or Z).
uint word32_at(uint bp, uint bw, uint psm, uint x, uint y) {
    uint i = ((y >> 3) & 3u) * 8u + ((x >> 3) & 7u);
    return gs_block(bp, (y >> 5) * bw + (x >> 6), psm >= 0x30u ? blockz32(i) : block32(i)) * 64u +
           ((y >> 1) & 3u) * 16u + column32((y & 1u) * 8u + (x & 7u));
}

// The stored field of pixel (x, y) of the buffer at block bp, bw 64 pixels wide.
// Every format ends in one word read (each read is a gather per pixel).
uint read_field(uint bp, uint bw, uint psm, uint x, uint y) {
    x &= 2047u;
    y &= 2047u;
    uint at, shift, mask;
    if (psm == 0x02u || psm == 0x0au || psm == 0x32u || psm == 0x3au) {
        uint i = ((y >> 3) & 7u) * 4u + ((x >> 4) & 3u);
        uint b = psm == 0x02u ? block16(i) : psm == 0x0au ? block16s(i) : psm == 0x32u ? blockz16(i) : blockz16s(i);
        uint h = gs_block(bp, (y >> 6) * bw + (x >> 6), b) * 128u + ((y >> 1) & 3u) * 32u +
                 column16((y & 1u) * 16u + (x & 15u));
        at = h >> 1;
        shift = 16u * (h & 1u);
        mask = 0xffffu;
    } else if (psm == 0x13u) {
        uint n = gs_block(bp, (y >> 6) * (bw >> 1) + (x >> 7), block32(((y >> 4) & 3u) * 8u + ((x >> 4) & 7u))) * 256u +
                 ((y >> 2) & 3u) * 64u + column8((y & 7u) * 16u + (x & 15u));
        at = n >> 2;
        shift = 8u * (n & 3u);
        mask = 0xffu;
    } else if (psm == 0x14u) {
        uint n = gs_block(bp, (y >> 7) * (bw >> 1) + (x >> 7), block16(((y >> 4) & 7u) * 4u + ((x >> 5) & 3u))) * 512u +
                 ((y >> 2) & 3u) * 128u + column4((y & 7u) * 32u + (x & 31u));
        at = n >> 3;
        shift = 4u * (n & 7u);
        mask = 0xfu;
    } else {
        at = word32_at(bp, bw, psm, x, y);
        shift = psm == 0x1bu || psm == 0x24u ? 24u : psm == 0x2cu ? 28u : 0u;
        mask = psm == 0x1bu ? 0xffu : psm == 0x24u || psm == 0x2cu ? 15u
             : psm == 0x01u || psm == 0x31u ? 0xffffffu : 0xffffffffu;
    }
    return (vram_word(at) >> shift) & mask;
}

uint clut_half(uint v, uint i) {
    uint h = v * 512u + i;
    return (clut[h >> 1] >> (16u * (h & 1u))) & 0xffffu;
}

uint pack4(uint r, uint g, uint b, uint a) {
    return r | g << 8 | b << 16 | a << 24;
}

uint ch(uint c, uint i) {
    return (c >> (8u * i)) & 0xffu;
}

uint expand16(uint c, uint texa) {
    uint a = (c & 0x8000u) != 0u ? (texa >> 16) & 0xffu : ((texa & 0x8000u) != 0u && (c & 0x7fffu) == 0u) ? 0u : texa & 0xffu;
    return pack4((c & 31u) << 3, ((c >> 5) & 31u) << 3, ((c >> 10) & 31u) << 3, a);
}

uint expand24(uint c, uint texa) {
    c &= 0xffffffu;
    return c | (((texa & 0x8000u) != 0u && c == 0u) ? 0u : texa & 0xffu) << 24;
}

// Texel (u, v) of the primitive's texture as R | G << 8 | B << 16 | A << 24.
uint texel(Prim p, uint u, uint v) {
    uint psm = (p.t0 >> 20) & 63u;
    uint c = read_field(p.t0 & 0x3fffu, (p.t0 >> 14) & 63u, psm, u, v);
    if (psm == 0x00u || psm == 0x30u)
        return c;
    if (psm == 0x01u || psm == 0x31u)
        return expand24(c, p.texa);
    if (psm == 0x13u || psm == 0x14u || psm == 0x1bu || psm == 0x24u || psm == 0x2cu) {
        uint e = ((p.t1 >> 11) & 31u) * 16u + c;
        if (((p.t1 >> 7) & 15u) == 0u)
            return clut_half(p.clut, e & 255u) | clut_half(p.clut, 256u + (e & 255u)) << 16;
        return expand16(clut_half(p.clut, e & 511u), p.texa);
    }
    return expand16(c, p.texa);
}

// Texel (u, v) of a texture in one of the 32-bit formats, as texel() gives it.
uint texel32(Prim p, uint u, uint v) {
    uint psm = (p.t0 >> 20) & 63u;
    uint w = vram_word(word32_at(p.t0 & 0x3fffu, (p.t0 >> 14) & 63u, psm, u & 2047u, v & 2047u));
    return psm == 0x00u || psm == 0x30u ? w : expand24(w, p.texa);
}

// ---- Integer helpers ----

#ifdef GS_EXACT
// x * y as hi + lo exactly (Dekker's product with Veltkamp's split): only
// rounded multiplies and adds, no fused operation needed.
void two_product(double x, double y, out double hi, out double lo) {
    precise double cx = 134217729.0lf * x, cy = 134217729.0lf * y;
    precise double xh = cx - (cx - x), yh = cy - (cy - y);
    precise double xl = x - xh, yl = y - yh;
    precise double p = x * y;
    precise double e = ((xh * yh - p) + xh * yl + xl * yh) + xl * yl;
    hi = p;
    lo = e;
}

// The double next to q away from zero (up) or towards it.
double step_magnitude(double q, bool up) {
    uvec2 w = unpackDouble2x32(q);
    uint carry;
    if (up) {
        w.x = uaddCarry(w.x, 1u, carry);
        w.y += carry;
    } else {
        w.x = usubBorrow(w.x, 1u, carry);
        w.y -= carry;
    }
    return packDouble2x32(w);
}

// a / b rounded to nearest, ties to even, as the host's division gives it: a
// driver may divide through an approximate reciprocal, so the quotient is
// moved by single steps until the exact remainder a - q b is at most half a
// step of q times b.
double div_r(double a, double b) {
    precise double q = a / b;
    if (b == 0.0 || q == 0.0 || isinf(q) || isnan(q) || isinf(b))
        return q;
    for (int i = 0; i < 4; ++i) {
        double ph, pl;
        two_product(q, b, ph, pl);
        precise double r = (a - ph) - pl;
        // Towards the true quotient: larger when r and b agree in sign.
        bool up = ((r > 0.0) == (b > 0.0)) == (q > 0.0);
        int e;
        double m = frexp(q, e);
        // Half the step to the neighbour on that side (half as far below a power of two).
        precise double hs = abs(b) * ldexp(1.0lf, (abs(m) == 0.5 && !up) ? e - 55 : e - 54);
        precise double ar = abs(r);
        if (ar < hs || (ar == hs && (unpackDouble2x32(q).x & 1u) == 0u))
            break;
        q = step_magnitude(q, up);
    }
    return q;
}

// log2 to within an ulp: the exponent plus 2 atanh((m - 1) / (m + 1)) / ln 2
// for the mantissa m in [sqrt(1/2), sqrt(2)); powers of two are exact.
double log2_r(double x) {
    if (!(x > 0.0))
        return x == 0.0 ? packDouble2x32(uvec2(0u, 0xfff00000u)) : x;
    if (isinf(x))
        return x;
    int e;
    precise double m = frexp(x, e);
    if (m < 0.70710678118654752440lf) {
        m = m * 2.0;
        e -= 1;
    }
    precise double u = div_r(m - 1.0, m + 1.0);
    precise double u2 = u * u;
    precise double t = 1.0lf / 23.0lf;
    t = t * u2 + 1.0lf / 21.0lf;
    t = t * u2 + 1.0lf / 19.0lf;
    t = t * u2 + 1.0lf / 17.0lf;
    t = t * u2 + 1.0lf / 15.0lf;
    t = t * u2 + 1.0lf / 13.0lf;
    t = t * u2 + 1.0lf / 11.0lf;
    t = t * u2 + 1.0lf / 9.0lf;
    t = t * u2 + 1.0lf / 7.0lf;
    t = t * u2 + 1.0lf / 5.0lf;
    t = t * u2 + 1.0lf / 3.0lf;
    t = t * u2 + 1.0;
    // 2 / ln 2 in two parts, so the product keeps its low bits.
    precise double hi = 2.8853900817779268lf, lo = 4.0710547481862066e-17lf;
    precise double ut = u * t;
    precise double l = double(e) + (ut * hi + ut * lo);
    return l;
}
#else
float div_r(float a, float b) {
    return a / b;
}

float log2_r(float x) {
    return log2(x);
}
#endif

// floor(v) as an integer; infinities are held to +-2^30 and NaN gives 0.
int floor_int(REAL v) {
    if (!(v == v))
        return 0;
    return int(clamp(floor(v), -1073741824.0, 1073741824.0));
}

int floor_div32(int a, int b) {
    int q = a / b;
    if (q * b != a && ((a < 0) != (b < 0)))
        q -= 1;
    return q;
}

// floor(a * b / c) for c != 0, exact when the product does not fit in 32 bits
// (sprites far from the origin): a 64 by 32 bit long division. The result
// keeps the low 32 bits of the quotient.
int mul_floor_div(int a, int b, int c) {
    int hi, lo;
    imulExtended(a, b, hi, lo);
    if (hi == (lo >> 31))
        return floor_div32(lo, c);
    bool neg = (hi < 0) != (c < 0);
    uint nhi = uint(hi), nlo = uint(lo);
    if (hi < 0) {
        uint borrow;
        nlo = usubBorrow(0u, nlo, borrow);
        nhi = 0u - nhi - borrow;
    }
    uint d = uint(abs(c));
    uint r = 0u, q = 0u;
    for (int i = 63; i >= 0; --i) {
        uint bit = i >= 32 ? (nhi >> uint(i - 32)) & 1u : (nlo >> uint(i)) & 1u;
        // r < d < 2^31, so 2r + 1 fits.
        r = (r << 1) | bit;
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1u;
        }
    }
    int iq = int(q);
    if (neg)
        iq = r != 0u ? -iq - 1 : -iq;
    return iq;
}

int clamp255(REAL v) {
    if (!(v > 0.0))
        return 0;
    EXACT REAL r = floor(v + 0.5);
    return int(min(r, 255.0));
}

uint mul7(uint a, uint b) {
    uint p = a * b;
    return p > 0x7fffu ? 255u : p >> 7;
}

// ---- Texture sampling ----

int wrap(int c, uint mask, uint mode, uint mn, uint mx) {
    if (mode == 0u)
        return c & int(mask);
    if (mode == 1u)
        return c < 0 ? 0 : min(c, int(mask));
    if (mode == 2u)
        return c < int(mn) ? int(mn) : min(c, int(mx));
    return (c & int(mn)) | int(mx);
}

// Bilinear sampling as a sum over up to four texels ("taps"): tap k is the
// texel one to the right when bit 0 of k is set and one down when bit 1 is.
// The reads run in a loop whose count comes from the weights: software
// rasterisers run every branch of a shader for a whole block of pixels, but
// leave a loop once no pixel of the block needs another turn, so a nearest
// sample costs one texel read and not four.
uint tap_count(uint fu, uint fv) {
    return fv != 0u ? 4u : fu != 0u ? 2u : 1u;
}

uint tap_weight(uint k, uint fu, uint fv) {
    return ((k & 1u) != 0u ? fu : 16u - fu) * ((k & 2u) != 0u ? fv : 16u - fv);
}

uvec4 weigh(uint t, uint w) {
    return uvec4(ch(t, 0u), ch(t, 1u), ch(t, 2u), ch(t, 3u)) * w;
}

uint mixed(uvec4 sum) {
    sum >>= 8u;
    return pack4(sum.x, sum.y, sum.z, sum.w);
}

uint sample_gs(Prim p, int tu, int tv, bool bilinear) {
    uint tw = (p.t0 >> 26) & 15u, th = p.t1 & 15u;
    uint mu = (1u << tw) - 1u, mv = (1u << th) - 1u;
    uint wms = p.c0 & 3u, wmt = (p.c0 >> 2) & 3u;
    uint minu = (p.c0 >> 4) & 0x3ffu, maxu = (p.c0 >> 14) & 0x3ffu;
    uint minv = p.c1 & 0x3ffu, maxv = (p.c1 >> 10) & 0x3ffu;
    // Nearest sampling is the bilinear form with zero weights, so one set of
    // texel reads serves both; a read whose weight is zero is skipped.
    int ub = bilinear ? tu - 8 : tu, vb = bilinear ? tv - 8 : tv;
    int i0 = wrap(ub >> 4, mu, wms, minu, maxu), i1 = wrap((ub >> 4) + 1, mu, wms, minu, maxu);
    int j0 = wrap(vb >> 4, mv, wmt, minv, maxv), j1 = wrap((vb >> 4) + 1, mv, wmt, minv, maxv);
    if (wms == 1u && ub < 0)
        i0 = i1 = 0;
    if (wmt == 1u && vb < 0)
        j0 = j1 = 0;
    uint fu = bilinear ? uint(ub & 15) : 0u, fv = bilinear ? uint(vb & 15) : 0u;
    uvec4 sum = uvec4(0u);
    for (uint k = 0u; k < tap_count(fu, fv); ++k) {
        uint w = tap_weight(k, fu, fv);
        if (w != 0u)
            sum += weigh(texel(p, uint((k & 1u) != 0u ? i1 : i0), uint((k & 2u) != 0u ? j1 : j0)), w);
    }
    return mixed(sum);
}

// c mod size in 0 .. size - 1; GLSL leaves % of negative values undefined.
int pos_mod(int c, int size) {
    int m = c - (c / size) * size;
    return m < 0 ? m + size : m;
}

// Larger texture: a frame buffer whose image at the pass's scale sits in hdtex.
uint up(uint x, uint n, uint d) {
    return (x * n + d - 1u) / d;
}

// The wrapped coordinates c and c + 1 (integer divisions are dear on a
// software device, so each axis takes as few as it can).
ivec2 hd_wrap2(int c, uint size, uint mode, uint mn, uint mx, uint n, uint d) {
    if (mode == 0u) {
        int m = pos_mod(c, int(size));
        return ivec2(m, m + 1 == int(size) ? 0 : m + 1);
    }
    if (mode == 1u)
        return clamp(ivec2(c, c + 1), 0, int(size) - 1);
    int lo = int(up(mn, n, d)), hi = int(up(mx + 1u, n, d)) - 1;
    return ivec2(c < lo ? lo : min(c, hi), c + 1 < lo ? lo : min(c + 1, hi));
}

// box: the texture origin in hdtex (x, y) and the source's size there (z, w).
uint hd_texel(Prim p, uvec4 box, int a, int b) {
    uvec2 o = box.xy + uvec2(uint(a), uint(b));
    if (o.x >= box.z || o.y >= box.w)
        return texel32(p, uint(a) * pc.den.x / pc.scale.x, uint(b) * pc.den.y / pc.scale.y);
    uint w = imageLoad(hdtex, ivec2(o)).x;
    return ((p.t0 >> 20) & 63u) == 0u ? w : expand24(w, p.texa);
}

uint sample_hd(Prim p, uvec2 XY, vec3 stq, bool bilinear) {
    uint tw = (p.t0 >> 26) & 15u, th = p.t1 & 15u;
    uvec2 n = pc.scale, d = pc.den;
    int hu, hv;
    if (d.x == 1u && d.y == 1u) {
        if ((p.flags & F_SPRITE_UV) != 0u) {
            hu = p.spx1 == p.spx0 ? int(p.spu0 * n.x)
                                  : int(p.spu0 * n.x) + mul_floor_div(int(XY.x * 16u) - p.spx0 * int(n.x),
                                                                      int(p.spu1) - int(p.spu0), p.spx1 - p.spx0);
            hv = p.spy1 == p.spy0 ? int(p.spv0 * n.y)
                                  : int(p.spv0 * n.y) + mul_floor_div(int(XY.y * 16u) - p.spy0 * int(n.y),
                                                                      int(p.spv1) - int(p.spv0), p.spy1 - p.spy0);
        } else if ((p.flags & F_FST) != 0u) {
            hu = floor_int(stq.x * 16.0 * float(n.x));
            hv = floor_int(stq.y * 16.0 * float(n.y));
        } else {
            hu = floor_int(stq.x / stq.z * float(1u << tw) * 16.0 * float(n.x));
            hv = floor_int(stq.y / stq.z * float(1u << th) * 16.0 * float(n.y));
        }
    } else {
        vec2 s = vec2(n) / vec2(d);
        vec2 t16;
        if ((p.flags & F_SPRITE_UV) != 0u) {
            vec2 x16 = vec2(XY) * 16.0 / s;
            t16.x = p.spx1 == p.spx0 ? float(p.spu0)
                                     : float(p.spu0) + (x16.x - float(p.spx0)) * (float(p.spu1) - float(p.spu0)) /
                                                           float(p.spx1 - p.spx0);
            t16.y = p.spy1 == p.spy0 ? float(p.spv0)
                                     : float(p.spv0) + (x16.y - float(p.spy0)) * (float(p.spv1) - float(p.spv0)) /
                                                           float(p.spy1 - p.spy0);
        } else if ((p.flags & F_FST) != 0u) {
            t16 = stq.xy * 16.0;
        } else {
            t16 = stq.xy / stq.z * vec2(float(1u << tw), float(1u << th)) * 16.0;
        }
        hu = floor_int(t16.x * s.x);
        hv = floor_int(t16.y * s.y);
    }
    uint su = up(1u << tw, n.x, d.x), sv = up(1u << th, n.y, d.y);
    uint wms = p.c0 & 3u, wmt = (p.c0 >> 2) & 3u;
    uint minu = (p.c0 >> 4) & 0x3ffu, maxu = (p.c0 >> 14) & 0x3ffu;
    uint minv = p.c1 & 0x3ffu, maxv = (p.c1 >> 10) & 0x3ffu;
    // As in sample_gs: nearest is bilinear with zero weights.
    int ub = bilinear ? hu - 8 : hu, vb = bilinear ? hv - 8 : hv;
    ivec2 iu = hd_wrap2(ub >> 4, su, wms, minu, maxu, n.x, d.x), jv = hd_wrap2(vb >> 4, sv, wmt, minv, maxv, n.y, d.y);
    int i0 = iu.x, i1 = iu.y, j0 = jv.x, j1 = jv.y;
    uvec4 box = uvec4(up(p.hd & 0xfffu, n.x, d.x), up((p.hd >> 12) & 0xfffu, n.y, d.y), up(pc.src.x, n.x, d.x),
                      up(pc.src.y, n.y, d.y));
    uint fu = bilinear ? uint(ub & 15) : 0u, fv = bilinear ? uint(vb & 15) : 0u;
    uvec4 sum = uvec4(0u);
    for (uint k = 0u; k < tap_count(fu, fv); ++k) {
        uint w = tap_weight(k, fu, fv);
        if (w != 0u)
            sum += weigh(hd_texel(p, box, (k & 1u) != 0u ? i1 : i0, (k & 2u) != 0u ? j1 : j0), w);
    }
    return mixed(sum);
}

// Texture pack replacement: a picture of rep_wh texels (with smaller levels
// after it) standing for the area rep_zo / rep_zs of the game texture.
int rep_wrap(int c, int size, uint mode, uint mn, uint mx, float s) {
    if (mode == 0u)
        return pos_mod(c, size);
    if (mode == 1u)
        return clamp(c, 0, size - 1);
    int lo = int(floor(float(mn) * s)), hi = min(int(ceil(float(mx + 1u) * s)) - 1, size - 1);
    return c < lo ? lo : min(c, hi);
}

vec4 rep_texel(uint off, int w, int x, int y) {
    return vec4(unpackUnorm4x8(rep[(off + uint(y * w + x)) & 0x7ffffffu]) * 255.0);
}

// Nearest sampling is the same mix with zero fractions at floor(r). As in
// sample_gs, the texel reads run in a loop that reads only the texels whose
// fraction is not zero (a texel mixed in with 0 leaves the result as it is).
uint rep_bilinear(uint off, int w, int h, vec2 r, uint wms, uint wmt, uvec4 mm, vec2 s, bool nearest) {
    vec2 b = nearest ? r : r - 0.5;
    vec2 i = floor(b), f = nearest ? vec2(0.0) : b - i;
    int x0 = rep_wrap(int(i.x), w, wms, mm.x, mm.y, s.x), x1 = rep_wrap(int(i.x) + 1, w, wms, mm.x, mm.y, s.x);
    int y0 = rep_wrap(int(i.y), h, wmt, mm.z, mm.w, s.y), y1 = rep_wrap(int(i.y) + 1, h, wmt, mm.z, mm.w, s.y);
    vec4 c00 = vec4(0.0), c10 = vec4(0.0), c01 = vec4(0.0), c11 = vec4(0.0);
    uint taps = f.y != 0.0 ? 4u : f.x != 0.0 ? 2u : 1u;
    for (uint k = 0u; k < taps; ++k) {
        if ((k & 1u) != 0u && f.x == 0.0)
            continue;
        vec4 t = rep_texel(off, w, (k & 1u) != 0u ? x1 : x0, (k & 2u) != 0u ? y1 : y0);
        if (k == 0u)
            c00 = t;
        else if (k == 1u)
            c10 = t;
        else if (k == 2u)
            c01 = t;
        else
            c11 = t;
    }
    vec4 c = mix(mix(c00, c10, f.x), mix(c01, c11, f.x), f.y);
    uvec4 q = uvec4(clamp(floor(c + 0.5), 0.0, 255.0));
    return pack4(q.x, q.y, q.z, q.w);
}

uint sample_rep(Prim p, uvec2 XY, vec3 stq, vec2 ddx, vec2 ddy, bool bilinear) {
    uint tw = (p.t0 >> 26) & 15u, th = p.t1 & 15u;
    int rw = int(p.rep_wh & 0xffffu), rh = int(p.rep_wh >> 16);
    float zw = float(max(p.rep_zs & 0xffffu, 1u)), zh = float(max(p.rep_zs >> 16, 1u));
    vec2 s = vec2(float(rw) / zw, float(rh) / zh);
    uint wms = p.c0 & 3u, wmt = (p.c0 >> 2) & 3u;
    if ((p.rep_zs & 0xffffu) != (1u << tw) || (p.rep_zs >> 16) != (1u << th) || p.rep_zo != 0u) {
        wms = 1u;
        wmt = 1u;
    }
    uvec4 mm = uvec4((p.c0 >> 4) & 0x3ffu, (p.c0 >> 14) & 0x3ffu, p.c1 & 0x3ffu, (p.c1 >> 10) & 0x3ffu);
    vec2 t, dx, dy;
    if ((p.flags & F_SPRITE_UV) != 0u) {
        vec2 x16 = vec2(XY) * 16.0 * vec2(pc.den) / vec2(pc.scale);
        t.x = p.spx1 == p.spx0 ? float(p.spu0) / 16.0
                               : (float(p.spu0) + (x16.x - float(p.spx0)) * (float(p.spu1) - float(p.spu0)) /
                                                      float(p.spx1 - p.spx0)) / 16.0;
        t.y = p.spy1 == p.spy0 ? float(p.spv0) / 16.0
                               : (float(p.spv0) + (x16.y - float(p.spy0)) * (float(p.spv1) - float(p.spv0)) /
                                                      float(p.spy1 - p.spy0)) / 16.0;
        dx = vec2(p.spx1 == p.spx0 ? 0.0
                                   : (float(p.spu1) - float(p.spu0)) * float(pc.den.x) /
                                         (float(p.spx1 - p.spx0) * float(pc.scale.x)), 0.0);
        dy = vec2(0.0, p.spy1 == p.spy0 ? 0.0
                                        : (float(p.spv1) - float(p.spv0)) * float(pc.den.y) /
                                              (float(p.spy1 - p.spy0) * float(pc.scale.y)));
    } else if ((p.flags & F_FST) != 0u) {
        t = stq.xy;
        dx = ddx;
        dy = ddy;
    } else {
        vec2 size = vec2(float(1u << tw), float(1u << th));
        t = stq.xy / stq.z * size;
        dx = ddx * size;
        dy = ddy * size;
    }
    vec2 t0 = t - vec2(float(p.rep_zo & 0xffffu), float(p.rep_zo >> 16));
    uint levels = p.rep_off >> 27, off = p.rep_off & 0x7ffffffu;
    float lod = 0.0;
    if (levels != 0u) {
        float rho = max(length(dx * s), length(dy * s));
        if (rho > 1.0 && rho < 65536.0)
            lod = min(log2(rho), float(levels));
    }
    // Level 0 unless a level was chosen; one read path serves every case.
    bool nearest = lod <= 0.0 && !bilinear && s.x <= 1.0 && s.y <= 1.0;
    uint l = lod <= 0.0 ? 0u : uint(floor(lod + 0.5));
    int w = rw, h = rh;
    for (uint i = 0u; i < l; ++i) {
        off += uint(w * h);
        w = max(w >> 1, 1);
        h = max(h >> 1, 1);
    }
    vec2 sl = vec2(float(w) / zw, float(h) / zh);
    return rep_bilinear(off, w, h, t0 * sl, wms, wmt, mm, sl, nearest);
}

uint sample_texture(Prim p, uvec2 XY, REAL3 stq, vec2 ddx, vec2 ddy) {
    uint tw = (p.t0 >> 26) & 15u, th = p.t1 & 15u;
    EXACT REAL lod = REAL(p.k) / 16.0;
    int tu, tv;
    if ((p.flags & F_SPRITE_UV) != 0u) {
        int x16 = int((XY.x * 16u * pc.den.x) / pc.scale.x), y16 = int((XY.y * 16u * pc.den.y) / pc.scale.y);
        tu = p.spx1 == p.spx0 ? int(p.spu0)
                              : int(p.spu0) + mul_floor_div(x16 - p.spx0, int(p.spu1) - int(p.spu0), p.spx1 - p.spx0);
        tv = p.spy1 == p.spy0 ? int(p.spv0)
                              : int(p.spv0) + mul_floor_div(y16 - p.spy0, int(p.spv1) - int(p.spv0), p.spy1 - p.spy0);
    } else if ((p.flags & F_FST) != 0u) {
        tu = floor_int(stq.x * 16.0);
        tv = floor_int(stq.y * 16.0);
    } else {
        EXACT REAL u = div_r(stq.x, stq.z) * REAL(1u << tw) * 16.0;
        EXACT REAL v = div_r(stq.y, stq.z) * REAL(1u << th) * 16.0;
        tu = floor_int(u);
        tv = floor_int(v);
        if (((p.t1 >> 20) & 1u) == 0u)
            lod += REAL(1u << ((p.t1 >> 21) & 3u)) * log2_r(div_r(1.0, abs(stq.z)));
    }
    uint mmin = (p.t1 >> 17) & 7u;
    bool bilinear = lod <= 0.0 ? ((p.t1 >> 16) & 1u) == 1u : (mmin == 1u || mmin == 4u || mmin == 5u);
    if (p.rep_wh != 0u)
        return sample_rep(p, XY, vec3(stq), ddx, ddy, bilinear);
    if ((p.hd & 0x80000000u) != 0u && pc.scale != pc.den)
        return sample_hd(p, XY, vec3(stq), bilinear);
    return sample_gs(p, tu, tv, bilinear);
}

// ---- The pipeline ----

bool alpha_passes(uint test, uint a) {
    if ((test & 1u) == 0u)
        return true;
    uint aref = (test >> 4) & 0xffu;
    switch ((test >> 1) & 7u) {
    case 0u: return false;
    case 1u: return true;
    case 2u: return a < aref;
    case 3u: return a <= aref;
    case 4u: return a == aref;
    case 5u: return a >= aref;
    case 6u: return a > aref;
    default: return a != aref;
    }
}

int blend_pick(uint sel, int cs, int cd) {
    return sel == 0u ? cs : sel == 1u ? cd : 0;
}

void pipeline(ivec2 P, REAL4 col, REAL zin, uint pid, REAL3 stq, REAL fin, vec2 ddx, vec2 ddy) {
    Prim p = prims[pid];
    uvec2 XY = uvec2(P);
    uvec2 g = XY * pc.den / pc.scale;
    if (g.x < (p.sx & 0xffffu) || g.x > (p.sx >> 16) || g.y < (p.sy & 0xffffu) || g.y > (p.sy >> 16))
        return;

    // Fragment colour.
    int r, gr, b, a;
    if ((p.flags & F_GOURAUD) != 0u) {
        r = clamp255(col.r);
        gr = clamp255(col.g);
        b = clamp255(col.b);
        a = clamp255(col.a);
    } else {
        r = int(ch(p.rgba, 0u));
        gr = int(ch(p.rgba, 1u));
        b = int(ch(p.rgba, 2u));
        a = int(ch(p.rgba, 3u));
    }

    // Texture function.
    if ((p.flags & F_TEX) != 0u) {
        uint t = sample_texture(p, XY, stq, ddx, ddy);
        uint tr = ch(t, 0u), tg = ch(t, 1u), tb = ch(t, 2u), ta = ch(t, 3u);
        uint fr = uint(r), fg = uint(gr), fbl = uint(b), fa = uint(a);
        uint tfx = (p.t1 >> 5) & 3u;
        bool tcc = ((p.t1 >> 4) & 1u) != 0u;
        if (tfx == 0u) {
            r = int(mul7(tr, fr));
            gr = int(mul7(tg, fg));
            b = int(mul7(tb, fbl));
            a = int(tcc ? mul7(ta, fa) : fa);
        } else if (tfx == 1u) {
            r = int(tr);
            gr = int(tg);
            b = int(tb);
            a = int(tcc ? ta : fa);
        } else {
            r = int(min(255u, mul7(tr, fr) + fa));
            gr = int(min(255u, mul7(tg, fg) + fa));
            b = int(min(255u, mul7(tb, fbl) + fa));
            if (tcc)
                a = int(tfx == 2u ? min(255u, fa + ta) : ta);
        }
    }

    // Fog: a shift by 8, as the GS does.
    if ((p.flags & F_FOG) != 0u) {
        int f = (p.flags & F_FOG_INTERP) != 0u ? clamp255(fin) : int(p.fog >> 24);
        r = (f * r + (255 - f) * int(ch(p.fog, 0u))) >> 8;
        gr = (f * gr + (255 - f) * int(ch(p.fog, 1u))) >> 8;
        b = (f * b + (255 - f) * int(ch(p.fog, 2u))) >> 8;
    }

    // Z value.
    uint zf;
    if ((p.flags & F_ZINTERP) != 0u)
        zf = !(zin > 0.0) ? 0u : zin > 4294967040.0 ? 0xffffff00u : uint(zin);
    else
        zf = p.z;
    bool z24 = (p.flags & F_Z24) != 0u;
    if (z24)
        zf &= 0xffffffu;

    // Alpha test.
    uint afail = (p.test >> 12) & 3u;
    bool alpha_ok = alpha_passes(p.test, uint(a));
    if (!alpha_ok && afail == 0u)
        return;

    // Destination alpha test.
    uint d = imageLoad(fb, P).x;
    if (((p.test >> 14) & 1u) != 0u && (d >> 31) != ((p.test >> 15) & 1u))
        return;

    // Z test and what is written.
    bool zwrite = false;
    uint zd = 0u;
    if (((p.test >> 16) & 1u) != 0u) {
        zd = imageLoad(zb, P).x;
        uint zmask = z24 ? 0xffffffu : 0xffffffffu;
        uint zs = zd & zmask, zc = zf & zmask;
        uint ztst = (p.test >> 17) & 3u;
        bool pass = ztst == 1u || (ztst == 2u && zc >= zs) || (ztst == 3u && zc > zs);
        if (!pass)
            return;
        bool zmsk = (p.flags & F_ZMSK) != 0u;
        if (alpha_ok) {
            zwrite = !zmsk;
        } else if (afail == 2u) {
            if (!zmsk)
                imageStore(zb, P, uvec4(z24 ? zf | (zd & 0xff000000u) : zf));
            return;
        }
    } else if (!alpha_ok && afail == 2u) {
        return;
    }

    // Blending.
    bool fb24 = (p.flags & F_FB24) != 0u;
    if ((p.flags & F_ABE) != 0u && ((p.flags & F_PABE) == 0u || a >= 128)) {
        uint sa = p.alpha & 3u, sb = (p.alpha >> 2) & 3u, sc = (p.alpha >> 4) & 3u, sd = (p.alpha >> 6) & 3u;
        int c = sc == 0u ? a : sc == 1u ? (fb24 ? 128 : int(d >> 24)) : int(p.fix & 0xffu);
        ivec3 cs = ivec3(r, gr, b);
        ivec3 cd = ivec3(int(ch(d, 0u)), int(ch(d, 1u)), int(ch(d, 2u)));
        ivec3 o;
        for (int i = 0; i < 3; ++i) {
            int v = blend_pick(sd, cs[i], cd[i]) + (((blend_pick(sa, cs[i], cd[i]) - blend_pick(sb, cs[i], cd[i])) * c) >> 7);
            o[i] = (p.flags & F_COLCLAMP) != 0u ? clamp(v, 0, 255) : (v & 255);
        }
        r = o.x;
        gr = o.y;
        b = o.z;
    }

    // Frame write with the masks.
    uint value = pack4(uint(r), uint(gr), uint(b), (uint(a) | ((p.flags & F_FBA) != 0u ? 0x80u : 0u)) & 0xffu);
    uint mask = p.fbmsk;
    if (fb24 || (!alpha_ok && afail == 3u))
        mask |= 0xff000000u;
    imageStore(fb, P, uvec4((d & mask) | (value & ~mask)));

    if (zwrite)
        imageStore(zb, P, uvec4(z24 ? zf | (zd & 0xff000000u) : zf));
}

// ---- The triangles' own vertices ----

struct Vert {
    float x, y, r, g, b, a;
    uint z;
    uint pid;
    float s, t, q, f;
};
#ifdef GS_TILE
layout(std430, BIND(7)) readonly buffer Verts { Vert verts[]; };
#endif

// 64-bit signed values as (low, high) halves.
uvec2 mul64(int a, int b) {
    int hi, lo;
    imulExtended(a, b, hi, lo);
    return uvec2(uint(lo), uint(hi));
}

uvec2 sub64(uvec2 a, uvec2 b) {
    uint borrow;
    uint lo = usubBorrow(a.x, b.x, borrow);
    return uvec2(lo, a.y - b.y - borrow);
}

int sign64(uvec2 a) {
    return int(a.y) < 0 ? -1 : (a.x | a.y) == 0u ? 0 : 1;
}

float float64(uvec2 a) {
    return float(int(a.y)) * 4294967296.0 + float(a.x);
}

ivec2 corner(Vert v) {
    return ivec2(int(floor((v.x - 0.5) * 16.0 + 0.5)), int(floor((v.y - 0.5) * 16.0 + 0.5)));
}

// Edge value of the sample S against the edge from a to b (not yet signed by the area).
uvec2 edge_value(ivec2 a, ivec2 b, ivec2 S) {
    ivec2 E = b - a;
    return sub64(mul64(E.x, S.y - a.y), mul64(E.y, S.x - a.x));
}

uvec2 area2(ivec2 c0, ivec2 c1, ivec2 c2) {
    return sub64(mul64(c1.x - c0.x, c2.y - c0.y), mul64(c1.y - c0.y, c2.x - c0.x));
}

// Whether a sample with edge value ev is inside the edge from a to b, given
// the sign of the area (ties go to left and top edges).
bool edge_inside(ivec2 a, ivec2 b, uvec2 ev, int as) {
    ivec2 E = b - a;
    int es = sign64(ev) * as;
    ivec2 En = as < 0 ? -E : E;
    return es > 0 || (es == 0 && (En.y < 0 || (En.y == 0 && En.x > 0)));
}


#ifdef GS_EXACT

// Every value of these fits in 53 bits, so the conversion is exact.
double double64(uvec2 a) {
    precise double h = double(int(a.y)) * 4294967296.0;
    precise double v = h + double(a.x);
    return v;
}

// Colour, Z, F and S, T, Q at a covered sample of a triangle: weights = the
// edge values (signed by the area) times the inverse of the area, each value
// the sum of weight times vertex value over vertices 0, 1 and 2 in turn.
void triangle_values(Vert v0, Vert v1, Vert v2, uvec2 area, uvec2 e0, uvec2 e1, uvec2 e2, out dvec4 col,
                     out double z, out dvec3 stq, out double f) {
    precise double a = double64(area);
    precise double sg = a < 0.0 ? -1.0 : 1.0;
    precise double inv = div_r(1.0, a * sg);
    precise double l0 = double64(e1) * sg * inv, l1 = double64(e2) * sg * inv, l2 = double64(e0) * sg * inv;
    precise dvec4 c = l0 * dvec4(v0.r, v0.g, v0.b, v0.a) + l1 * dvec4(v1.r, v1.g, v1.b, v1.a) +
                      l2 * dvec4(v2.r, v2.g, v2.b, v2.a);
    precise double zz = l0 * double(v0.z) + l1 * double(v1.z) + l2 * double(v2.z);
    precise double ff = l0 * double(v0.f) + l1 * double(v1.f) + l2 * double(v2.f);
    precise dvec3 t = l0 * dvec3(v0.s, v0.t, v0.q) + l1 * dvec3(v1.s, v1.t, v1.q) + l2 * dvec3(v2.s, v2.t, v2.q);
    col = c;
    z = zz;
    stq = t;
    f = ff;
}

// S, T, Q of a sprite at sample S (1/16 pixel): linear from vertex 0 to
// vertex 1 on each axis, Q of vertex 1. Each corner of the sprite's two
// triangles carries S of the vertex that gives its x and T of the one that
// gives its y, which finds S and T of both vertices.
dvec3 sprite_values(Prim p, Vert v0, Vert v1, Vert v2, ivec2 S) {
    ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
    double s0 = double(c0.x == p.spx0 ? v0.s : c1.x == p.spx0 ? v1.s : v2.s);
    double s1 = double(c0.x == p.spx1 ? v0.s : c1.x == p.spx1 ? v1.s : v2.s);
    double t0 = double(c0.y == p.spy0 ? v0.t : c1.y == p.spy0 ? v1.t : v2.t);
    double t1 = double(c0.y == p.spy1 ? v0.t : c1.y == p.spy1 ? v1.t : v2.t);
    precise double s = s0, t = t0;
    if (p.spx1 != p.spx0)
        s = s0 + div_r(double(S.x - p.spx0) * (s1 - s0), double(p.spx1 - p.spx0));
    if (p.spy1 != p.spy0)
        t = t0 + div_r(double(S.y - p.spy0) * (t1 - t0), double(p.spy1 - p.spy0));
    return dvec3(s, t, double(v0.q));
}

#endif

#ifdef GS_TILE

// ---- Tile pass: one invocation per GS pixel, triangles in list order ----

layout(local_size_x = 16, local_size_y = 16) in;
layout(std430, BIND(8)) readonly buffer Tiles { uvec4 tiles[]; };
layout(std430, BIND(9)) readonly buffer TriList { uint tri_list[]; };

vec3 mix3(vec3 l, vec3 a, vec3 b, vec3 c) {
    return l.x * a + l.y * b + l.z * c;
}

// Whether triangle k covers the sample S (the tests of the loop below).
bool covers(uint k, ivec2 S) {
    ivec2 c0 = corner(verts[3u * k]), c1 = corner(verts[3u * k + 1u]), c2 = corner(verts[3u * k + 2u]);
    int as = sign64(area2(c0, c1, c2));
    return as != 0 && edge_inside(c0, c1, edge_value(c0, c1, S), as) && edge_inside(c1, c2, edge_value(c1, c2, S), as) &&
           edge_inside(c2, c0, edge_value(c2, c0, S), as);
}

void main() {
    uvec4 tile = tiles[gl_WorkGroupID.x];
    ivec2 P = ivec2(tile.xy + gl_LocalInvocationID.xy);
    ivec2 S = P * 16;
    for (uint i = 0u; i < tile.w; ++i) {
        // Each invocation first skips to the next triangle that covers its
        // pixel: a software device runs the pipeline below for a whole block
        // of invocations at every turn, so the turns had better be those
        // triangles only, not every triangle of the tile.
        while (i < tile.w && !covers(tri_list[tile.z + i], S))
            ++i;
        if (i >= tile.w)
            break;
        uint k = tri_list[tile.z + i];
        Vert v0 = verts[3u * k], v1 = verts[3u * k + 1u], v2 = verts[3u * k + 2u];
        ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
        uvec2 area = area2(c0, c1, c2);
        int as = sign64(area);
        if (as == 0)
            continue;
        uvec2 e0 = edge_value(c0, c1, S);
        if (!edge_inside(c0, c1, e0, as))
            continue;
        uvec2 e1 = edge_value(c1, c2, S);
        if (!edge_inside(c1, c2, e1, as))
            continue;
        uvec2 e2 = edge_value(c2, c0, S);
        if (!edge_inside(c2, c0, e2, as))
            continue;
        float fa = float64(area);
        vec3 l = vec3(float64(e1), float64(e2), float64(e0)) / fa;
        vec3 s0 = vec3(v0.s, v0.t, v0.q), s1 = vec3(v1.s, v1.t, v1.q), s2 = vec3(v2.s, v2.t, v2.q);
        vec3 stq_f = mix3(l, s0, s1, s2);
        // Change of the weights per GS pixel, edge by edge: (S, T, Q) one
        // pixel to the right and one down.
        vec3 ldx = vec3(-16.0 * float(c2.y - c1.y), -16.0 * float(c0.y - c2.y), -16.0 * float(c1.y - c0.y)) / fa;
        vec3 ldy = vec3(16.0 * float(c2.x - c1.x), 16.0 * float(c0.x - c2.x), 16.0 * float(c1.x - c0.x)) / fa;
        vec3 stq_x = mix3(l + ldx, s0, s1, s2), stq_y = mix3(l + ldy, s0, s1, s2);
        vec2 st = stq_f.xy / stq_f.z;
        vec2 ddx = stq_x.xy / stq_x.z - st, ddy = stq_y.xy / stq_y.z - st;
#ifdef GS_EXACT
        dvec4 col;
        double z, f;
        dvec3 stq;
        if ((prims[v0.pid].flags & F_SPRITE) != 0u) {
            col = dvec4(0.0);
            z = f = 0.0;
            stq = sprite_values(prims[v0.pid], v0, v1, v2, S);
        } else {
            triangle_values(v0, v1, v2, area, e0, e1, e2, col, z, stq, f);
        }
        pipeline(P, col, z, v0.pid, stq, f, ddx, ddy);
#else
        vec4 col = l.x * vec4(v0.r, v0.g, v0.b, v0.a) + l.y * vec4(v1.r, v1.g, v1.b, v1.a) +
                   l.z * vec4(v2.r, v2.g, v2.b, v2.a);
        float z = l.x * float(v0.z) + l.y * float(v1.z) + l.z * float(v2.z);
        float f = l.x * v0.f + l.y * v1.f + l.z * v2.f;
        pipeline(P, col, z, v0.pid, stq_f, f, ddx, ddy);
#endif
    }
}

#else

// ---- Fragment stage ----

layout(location = 0) noperspective in vec4 v_color;
layout(location = 1) noperspective in float v_z;
layout(location = 2) flat in uint v_pid;
layout(location = 3) noperspective in vec3 v_stq;
layout(location = 4) noperspective in float v_f;
layout(location = 5) flat in uint v_tri;
layout(location = 6) flat in uvec4 v_tv[9];

// Vertex i (0 to 2) of the triangle from the words the vertex stage passed.
Vert passed_vertex(uint i) {
    uvec4 a = v_tv[3u * i], b = v_tv[3u * i + 1u], c = v_tv[3u * i + 2u];
    return Vert(uintBitsToFloat(a.x), uintBitsToFloat(a.y), uintBitsToFloat(a.z), uintBitsToFloat(a.w),
                uintBitsToFloat(b.x), uintBitsToFloat(b.y), b.z, b.w, uintBitsToFloat(c.x), uintBitsToFloat(c.y),
                uintBitsToFloat(c.z), uintBitsToFloat(c.w));
}

#ifdef PS2_INTERLOCK
layout(pixel_interlock_ordered) in;
#endif

void main() {
    // Derivatives need uniform control flow: take them before any branch.
    vec2 st = v_stq.xy / v_stq.z;
    vec2 ddx = dFdx(st), ddy = dFdy(st);
#ifdef PS2_INTERLOCK
    beginInvocationInterlockARB();
#endif
    ivec2 P = ivec2(gl_FragCoord.xy);
    // At GS resolution the vertex stage has made the triangle a little larger
    // than it is, so that the rasteriser leaves out no pixel a hair inside an
    // edge; the exact integer rule of the CPU renderer decides which of them
    // the triangle covers (for a sprite's two halves too: with ties to left
    // and top edges they part the sprite's rectangle between them). A scaled
    // pass samples between GS positions and takes the rasteriser's coverage
    // and values.
#ifdef GS_EXACT
    dvec4 col = dvec4(v_color);
    double z = double(v_z), f = double(v_f);
    dvec3 stq = dvec3(v_stq);
#endif
    bool covered = true;
    if (pc.scale == pc.den) {
        Vert v0 = passed_vertex(0u), v1 = passed_vertex(1u), v2 = passed_vertex(2u);
        ivec2 S = P * 16;
        ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
        uvec2 area = area2(c0, c1, c2), e0 = edge_value(c0, c1, S), e1 = edge_value(c1, c2, S),
              e2 = edge_value(c2, c0, S);
        int as = sign64(area);
        covered = as != 0 && edge_inside(c0, c1, e0, as) && edge_inside(c1, c2, e1, as) && edge_inside(c2, c0, e2, as);
#ifdef GS_EXACT
        // The values come exactly from the triangle's vertices.
        if (covered) {
            if ((prims[v_pid].flags & F_SPRITE) != 0u)
                stq = sprite_values(prims[v_pid], v0, v1, v2, S);
            else
                triangle_values(v0, v1, v2, area, e0, e1, e2, col, z, stq, f);
        }
#endif
    }
#ifdef GS_EXACT
    if (covered)
        pipeline(P, col, z, v_pid, stq, f, ddx, ddy);
#else
    if (covered)
        pipeline(P, v_color, v_z, v_pid, v_stq, v_f, ddx, ddy);
#endif
#ifdef PS2_INTERLOCK
    endInvocationInterlockARB();
#endif
}

#endif
