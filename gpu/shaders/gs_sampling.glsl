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
        // The pixel's centre, so that a replacement n times larger shows
        // texel for pixel at scale n (its corner would fall between texels).
        vec2 x16 = (vec2(XY) + 0.5) * 16.0 * vec2(pc.den) / vec2(pc.scale);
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
    // Other primitives carry their values at the pixel's top-left corner: half
    // a pixel along each axis reaches its centre.
    if ((p.flags & F_SPRITE_UV) == 0u)
        t += 0.5 * (dx + dy);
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
