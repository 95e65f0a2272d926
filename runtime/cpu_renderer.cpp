// The CPU renderer's rasteriser: sprites and triangles (lines as two
// triangles) clipped to the scissor, each covered pixel sent through the
// pixel pipeline. Draws at once inside on_prim, so nothing is ever pending.
#include "runtime/cpu_pixel.h"
#include "runtime/ps2_sw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

inline uint32_t field(uint64_t v, int first, int count) {
    return uint32_t(v >> first) & ((1u << count) - 1);
}

void count(Ps2Sw* sw, uint32_t reason) {
    sw->stats[PS2_SW_REFUSED + reason]++;
}

struct Vtx {
    int64_t x, y; // 12.4, relative to XYOFFSET
    double r, g, b, a, z, f, s, t, q;
};

// Blocks of the rows y0 ... y1 of a buffer at base blocks, fbw wide.
void row_blocks(uint32_t base, uint32_t fbw, int32_t y0, int32_t y1, uint32_t* first, uint32_t* end) {
    *first = base + uint32_t(y0 >> 5) * fbw * 32;
    *end = base + (uint32_t(y1 >> 5) + 1) * fbw * 32;
}

bool overlaps(uint32_t t, uint32_t span, uint32_t first, uint32_t end) {
    const uint32_t f = first % PS2_GS_BLOCKS, n = end - first, e = t + span;
    if (span >= PS2_GS_BLOCKS || n >= PS2_GS_BLOCKS)
        return true;
    return (t < f + n && f < e) || t + PS2_GS_BLOCKS < f + n || f + PS2_GS_BLOCKS < e;
}

// When the primitive draws over its own texture, it reads a copy taken before.
void snapshot_texture(Ps2Sw* sw, SwState& st, int32_t y0, int32_t y1, bool zte) {
    uint32_t umax = (1u << st.tw) - 1, vmax = (1u << st.th) - 1;
    if (st.wms == 2)
        umax = std::max({umax, st.minu, st.maxu});
    else if (st.wms == 3)
        umax = std::max(umax, (st.minu | st.maxu) & 0x3FF);
    if (st.wmt == 2)
        vmax = std::max({vmax, st.minv, st.maxv});
    else if (st.wmt == 3)
        vmax = std::max(vmax, (st.minv | st.maxv) & 0x3FF);
    uint32_t pw = 64, ph = 32, pages_wide = st.tbw;
    if (st.psm == PS2_PSMT8 || st.psm == PS2_PSMT4) {
        pw = 128;
        ph = st.psm == PS2_PSMT8 ? 64 : 128;
        pages_wide = st.tbw >> 1;
    } else if (ps2_gs_psm_bits(st.psm) == 16) {
        ph = 64;
    }
    const uint32_t span = std::max(pages_wide, umax / pw + 1) * (vmax / ph + 1) * 32;
    uint32_t first, end;
    row_blocks(st.frame_base, st.fbw, y0, y1, &first, &end);
    bool needed = overlaps(st.tbp0, span, first, end);
    if (!needed && zte) {
        row_blocks(st.z_base, st.fbw, y0, y1, &first, &end);
        needed = overlaps(st.tbp0, span, first, end);
    }
    if (!needed)
        return;
    if (!sw->snapshot) {
        sw->snapshot = static_cast<uint32_t*>(std::malloc(PS2_GS_MEM_BYTES));
        if (!sw->snapshot)
            return; // draw from live memory
    }
    const uint32_t page_words = PS2_GS_PAGE_BLOCKS * PS2_GS_BLOCK_WORDS;
    const uint32_t p0 = st.tbp0 >> 5, p1 = (st.tbp0 + span - 1) >> 5;
    if (p1 - p0 + 1 >= 512) {
        std::memcpy(sw->snapshot, sw->gs->mem, PS2_GS_MEM_BYTES);
    } else {
        for (uint32_t p = p0; p <= p1; ++p) {
            const uint32_t at = (p % 512) * page_words;
            std::memcpy(sw->snapshot + at, sw->gs->mem + at, page_words * 4);
        }
    }
    st.tex = sw->snapshot;
}

void draw(Ps2Sw* sw, const Ps2GsPrim& p) {
    const bool sprite = p.kind == 6;
    const uint32_t attr = p.attr;
    const bool tme = attr >> 4 & 1;

    // 3-5. What this renderer cannot do.
    SwState st{};
    st.tex = sw->gs->mem;
    if (tme) {
        st.psm = field(p.tex0, 20, 6);
        st.tw = field(p.tex0, 26, 4);
        st.th = field(p.tex0, 30, 4);
        if (!ps2_gs_psm_valid(st.psm) || st.tw > 10 || st.th > 10) {
            count(sw, PS2_SW_UNS_TEXTURE);
            return;
        }
        if (field(p.tex1, 2, 3) != 0 && field(p.tex1, 6, 3) >= 2)
            count(sw, PS2_SW_UNS_MIPMAP);
    }
    if (attr >> 7 & 1)
        count(sw, PS2_SW_UNS_AA);
    if (p.dthe & 1)
        count(sw, PS2_SW_UNS_DITHER);
    const uint32_t fpsm = field(p.frame, 24, 6), fbw = field(p.frame, 16, 6);
    if (fpsm > 1 || fbw == 0) {
        count(sw, PS2_SW_UNS_FRAME);
        return;
    }
    const bool zte = p.test >> 16 & 1;
    const uint32_t zpsm = field(p.zbuf, 24, 4);
    if (zte && zpsm > 1) {
        count(sw, PS2_SW_UNS_ZBUF);
        return;
    }

    // 6, 7. Positions relative to the offset, and the pixels whose sample
    // points (16 px, 16 py) fall inside the bounding box and the scissor.
    const int64_t ofx = field(p.xyoffset, 0, 16), ofy = field(p.xyoffset, 32, 16);
    const uint32_t n = sprite ? 2 : 3;
    const bool fst = attr >> 8 & 1;
    Vtx v[3];
    for (uint32_t i = 0; i < n; ++i) {
        const Ps2GsVertex& s = p.v[i];
        v[i].x = int64_t(int32_t(s.x)) - ofx;
        v[i].y = int64_t(int32_t(s.y)) - ofy;
        v[i].r = s.rgba & 0xFF;
        v[i].g = s.rgba >> 8 & 0xFF;
        v[i].b = s.rgba >> 16 & 0xFF;
        v[i].a = s.rgba >> 24;
        v[i].z = s.z;
        v[i].f = s.f;
        if (fst) {
            v[i].s = (s.uv & 0x3FFF) / 16.0;
            v[i].t = (s.uv >> 16 & 0x3FFF) / 16.0;
            v[i].q = 1;
        } else {
            v[i].s = s.s;
            v[i].t = s.t;
            v[i].q = s.q;
        }
    }
    int64_t xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
    for (uint32_t i = 1; i < n; ++i) {
        xmin = std::min(xmin, v[i].x);
        xmax = std::max(xmax, v[i].x);
        ymin = std::min(ymin, v[i].y);
        ymax = std::max(ymax, v[i].y);
    }
    const int64_t scax0 = field(p.scissor, 0, 11), scax1 = field(p.scissor, 16, 11);
    const int64_t scay0 = field(p.scissor, 32, 11), scay1 = field(p.scissor, 48, 11);
    const int64_t px0 = std::max((xmin + 15) >> 4, scax0), px1 = std::min(((xmax + 15) >> 4) - 1, scax1);
    const int64_t py0 = std::max((ymin + 15) >> 4, scay0), py1 = std::min(((ymax + 15) >> 4) - 1, scay1);
    if (px0 > px1 || py0 > py1 || ymax < 0)
        return;

    // 8. Draw state.
    const Ps2GsVertex& last = p.v[n - 1];
    if (!sprite && (attr >> 3 & 1))
        st.flags |= SW_GOURAUD;
    if (!sprite && !(p.v[0].z == p.v[1].z && p.v[1].z == p.v[2].z))
        st.flags |= SW_INTERP_Z;
    if (attr >> 6 & 1)
        st.flags |= SW_ABE;
    if (p.pabe & 1)
        st.flags |= SW_PABE;
    if (p.fba & 1)
        st.flags |= SW_FBA;
    if (p.colclamp & 1)
        st.flags |= SW_COLCLAMP;
    if (fpsm == 1)
        st.flags |= SW_FRAME24;
    if (zpsm == 1)
        st.flags |= SW_Z24;
    if (p.zbuf >> 32 & 1)
        st.flags |= SW_ZMSK;
    if (tme)
        st.flags |= SW_TME;
    if (fst)
        st.flags |= SW_FST;
    if (sprite && fst)
        st.flags |= SW_SPRITE_FST;
    if (attr >> 5 & 1)
        st.flags |= sprite ? SW_FOG : SW_FOG | SW_INTERP_FOG;
    st.flat_rgba = last.rgba;
    st.flat_z = last.z;
    st.fbmsk = uint32_t(p.frame >> 32);
    st.test = uint32_t(p.test);
    st.alpha_a = field(p.alpha, 0, 2);
    st.alpha_b = field(p.alpha, 2, 2);
    st.alpha_c = field(p.alpha, 4, 2);
    st.alpha_d = field(p.alpha, 6, 2);
    st.fix = field(p.alpha, 32, 8);
    st.scax0 = int32_t(scax0);
    st.scax1 = int32_t(scax1);
    st.scay0 = int32_t(scay0);
    st.scay1 = int32_t(scay1);
    st.frame_base = field(p.frame, 0, 9) * 32;
    st.fbw = fbw;
    st.z_base = field(p.zbuf, 0, 9) * 32;
    st.tbp0 = field(p.tex0, 0, 14);
    st.tbw = field(p.tex0, 14, 6);
    st.tcc = field(p.tex0, 34, 1);
    st.tfx = field(p.tex0, 35, 2);
    st.cpsm = field(p.tex0, 51, 4);
    st.csa = field(p.tex0, 56, 5);
    st.lcm = field(p.tex1, 0, 1);
    st.mmag = field(p.tex1, 5, 1);
    st.mmin = field(p.tex1, 6, 3);
    st.l = field(p.tex1, 19, 2);
    st.k = int32_t(field(p.tex1, 32, 12) << 20) >> 20;
    st.wms = field(p.clamp, 0, 2);
    st.wmt = field(p.clamp, 2, 2);
    st.minu = field(p.clamp, 4, 10);
    st.maxu = field(p.clamp, 14, 10);
    st.minv = field(p.clamp, 24, 10);
    st.maxv = field(p.clamp, 34, 10);
    st.texa = field(p.texa, 0, 8) | field(p.texa, 15, 1) << 15 | field(p.texa, 32, 8) << 16;
    st.fog = field(p.fogcol, 0, 24) | (last.f & 0xFF) << 24;
    if (sprite && fst) {
        st.sx0 = v[0].x;
        st.sx1 = v[1].x;
        st.su0 = p.v[0].uv & 0x3FFF;
        st.su1 = p.v[1].uv & 0x3FFF;
        st.sy0 = v[0].y;
        st.sy1 = v[1].y;
        st.sv0 = p.v[0].uv >> 16 & 0x3FFF;
        st.sv1 = p.v[1].uv >> 16 & 0x3FFF;
    }

    // 9, 10.
    if (tme)
        snapshot_texture(sw, st, int32_t(py0), int32_t(py1), zte);
    sw->stats[PS2_SW_DRAWN]++;
    Ps2Gs* gs = sw->gs;

    SwValues in{};
    if (sprite) {
        // 11. Flat colour, Z and fog; texture coordinates across the sprite.
        const double q = fst ? 1.0 : v[1].q;
        in.q = q;
        in.fog = last.f;
        in.z = last.z;
        for (int64_t py = py0; py <= py1; ++py) {
            in.t = v[1].y == v[0].y ? v[0].t : v[0].t + double(16 * py - v[0].y) * (v[1].t - v[0].t) / double(v[1].y - v[0].y);
            for (int64_t px = px0; px <= px1; ++px) {
                in.s = v[1].x == v[0].x ? v[0].s
                                        : v[0].s + double(16 * px - v[0].x) * (v[1].s - v[0].s) / double(v[1].x - v[0].x);
                draw_pixel(gs, st, in, int32_t(px), int32_t(py));
            }
        }
        return;
    }

    // 12. Triangle: edge functions with a top-left tie rule.
    const int64_t x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
    const int64_t area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    if (area == 0)
        return;
    const int64_t sign = area > 0 ? 1 : -1;
    bool tie0, tie1, tie2;
    if (area > 0) {
        tie0 = y1 < y0 || (y1 == y0 && x0 < x1);
        tie1 = y2 < y1 || (y2 == y1 && x1 < x2);
        tie2 = y0 < y2 || (y0 == y2 && x2 < x0);
    } else {
        tie0 = y0 < y1 || (y0 == y1 && x1 < x0);
        tie1 = y1 < y2 || (y1 == y2 && x2 < x1);
        tie2 = y2 < y0 || (y2 == y0 && x0 < x2);
    }
    const double inv = 1.0 / double(area * sign);
    auto mix = [](double l0, double l1, double l2, double a0, double a1, double a2) {
        return l0 * a0 + l1 * a1 + l2 * a2;
    };
    for (int64_t py = py0; py <= py1; ++py) {
        const int64_t Y = 16 * py;
        for (int64_t px = px0; px <= px1; ++px) {
            const int64_t X = 16 * px;
            const int64_t e0 = sign * ((x1 - x0) * (Y - y0) - (y1 - y0) * (X - x0));
            const int64_t e1 = sign * ((x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1));
            const int64_t e2 = sign * ((x0 - x2) * (Y - y2) - (y0 - y2) * (X - x2));
            if (e0 < 0 || (e0 == 0 && !tie0) || e1 < 0 || (e1 == 0 && !tie1) || e2 < 0 || (e2 == 0 && !tie2))
                continue;
            const double l0 = double(e1) * inv, l1 = double(e2) * inv, l2 = double(e0) * inv;
            in.r = mix(l0, l1, l2, v[0].r, v[1].r, v[2].r);
            in.g = mix(l0, l1, l2, v[0].g, v[1].g, v[2].g);
            in.b = mix(l0, l1, l2, v[0].b, v[1].b, v[2].b);
            in.a = mix(l0, l1, l2, v[0].a, v[1].a, v[2].a);
            in.z = mix(l0, l1, l2, v[0].z, v[1].z, v[2].z);
            in.fog = mix(l0, l1, l2, v[0].f, v[1].f, v[2].f);
            in.s = mix(l0, l1, l2, v[0].s, v[1].s, v[2].s);
            in.t = mix(l0, l1, l2, v[0].t, v[1].t, v[2].t);
            in.q = mix(l0, l1, l2, v[0].q, v[1].q, v[2].q);
            draw_pixel(gs, st, in, int32_t(px), int32_t(py));
        }
    }
}

void on_prim(void* user, const Ps2GsPrim* p) {
    Ps2Sw* sw = static_cast<Ps2Sw*>(user);
    switch (p->kind) {
    case 0:
        count(sw, PS2_SW_UNS_POINT);
        return;
    case 1: {
        Ps2GsPrim tri[2];
        if (!ps2_gs_line_triangles(p, tri))
            return;
        sw->stats[PS2_SW_LINES]++;
        draw(sw, tri[0]);
        draw(sw, tri[1]);
        return;
    }
    default:
        draw(sw, *p);
        return;
    }
}

void on_flush(void*) {}
int on_writes(void*, uint32_t, uint32_t) {
    return 0;
}

} // namespace

extern "C" {

Ps2Sw* ps2_sw_create(void) {
    sw_page_tables();
    Ps2Sw* sw = static_cast<Ps2Sw*>(std::calloc(1, sizeof(Ps2Sw)));
    return sw;
}

void ps2_sw_attach(Ps2Sw* sw, Ps2Gs* gs) {
    sw->gs = gs;
    gs->hooks.on_prim = on_prim;
    gs->hooks.on_flush = on_flush;
    gs->hooks.on_writes = on_writes;
    gs->hooks.user = sw;
}

void ps2_sw_flush(Ps2Sw*) {}

Ps2RenderStats ps2_sw_stats(const Ps2Sw* sw) {
    Ps2RenderStats s;
    static_assert(sizeof s == PS2_SW_STAT_COUNT * sizeof(uint64_t), "18 counters");
    std::memcpy(&s, sw->stats, sizeof s);
    return s;
}

void ps2_sw_destroy(Ps2Sw* sw) {
    if (!sw)
        return;
    std::free(sw->snapshot);
    std::free(sw);
}

} // extern "C"
