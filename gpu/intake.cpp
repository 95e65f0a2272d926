// Primitive intake: each GS primitive the renderer can draw becomes a packed
// record, its vertices and its place in a draw group or tiles of the pending
// batch; what it cannot draw is counted.
#include "gpu/ps2_gpu_state.h"

#include <cmath>
#include <cstring>

namespace ps2gpu::front {

namespace {

void push_vertex(Ps2Gpu* g, float x, float y, const Ps2GsVertex& v, u32 pid, float s, float t, float q) {
    ps2gpu::Vertex out{};
    out.x = x + 0.5f;
    out.y = y + 0.5f;
    out.r = float(v.rgba & 0xFF);
    out.g = float(v.rgba >> 8 & 0xFF);
    out.b = float(v.rgba >> 16 & 0xFF);
    out.a = float(v.rgba >> 24);
    out.z = v.z;
    out.pid = pid;
    out.s = s;
    out.t = t;
    out.q = q;
    out.f = float(v.f & 0xFF);
    g->vertices.push_back(out);
}

// The texel rectangle a sprite shows: u start | v start << 16 | u width << 32
// | v height << 48, or 0 for the whole texture or when it cannot be told.
u64 sprite_area(const Ps2GsPrim& p, bool fst) {
    const u32 tw = 1u << field(p.tex0, 26, 4), th = 1u << field(p.tex0, 30, 4);
    double u[2], v[2];
    for (int i = 0; i < 2; ++i) {
        const Ps2GsVertex& s = p.v[i];
        if (fst) {
            u[i] = (s.uv & 0x3FFF) / 16.0;
            v[i] = (s.uv >> 16 & 0x3FFF) / 16.0;
        } else {
            if (s.q == 0.0f)
                return 0;
            u[i] = double(s.s) / s.q * tw;
            v[i] = double(s.t) / s.q * th;
            if (!std::isfinite(u[i]) || !std::isfinite(v[i]))
                return 0;
        }
    }
    struct Axis {
        u32 start, end;
    };
    auto axis = [](double a, double b, u32 wm, u32 lo, u32 hi, u32 size, Axis* out) {
        const double low = std::min(a, b), high = std::max(a, b);
        if (high - low > 4096)
            return false;
        const i64 a0 = i64(std::floor(low)), a1 = i64(std::ceil(high));
        i64 ls, le;
        if (wm == 2) {
            ls = lo;
            le = std::min<i64>(size, i64(hi) + 1);
        } else if (wm == 1 || (wm == 0 && a0 >= 0 && std::max(a1, a0 + 1) <= i64(size))) {
            ls = 0;
            le = size;
        } else {
            return false;
        }
        const i64 start = std::min(le - 1, std::max(ls, a0));
        const i64 end = std::min(le, std::max(start + 1, a0 < a1 ? a1 : a0 + 1));
        if (start < 0 || end <= start)
            return false;
        out->start = u32(start);
        out->end = u32(end);
        return true;
    };
    Axis ua, va;
    if (!axis(u[0], u[1], field(p.clamp, 0, 2), field(p.clamp, 4, 10), field(p.clamp, 14, 10), tw, &ua) ||
        !axis(v[0], v[1], field(p.clamp, 2, 2), field(p.clamp, 24, 10), field(p.clamp, 34, 10), th, &va))
        return 0;
    if (ua.start == 0 && ua.end == tw && va.start == 0 && va.end == th)
        return 0;
    return u64(ua.start) | u64(va.start) << 16 | u64(ua.end - ua.start) << 32 | u64(va.end - va.start) << 48;
}

// Block range that a texture may read, from TBP0.
u32 texture_blocks(const Ps2GsPrim& p) {
    const u32 psm = field(p.tex0, 20, 6), tbw = field(p.tex0, 14, 6);
    u32 umax = (1u << field(p.tex0, 26, 4)) - 1, vmax = (1u << field(p.tex0, 30, 4)) - 1;
    const u32 wms = field(p.clamp, 0, 2), wmt = field(p.clamp, 2, 2);
    const u32 minu = field(p.clamp, 4, 10), maxu = field(p.clamp, 14, 10);
    const u32 minv = field(p.clamp, 24, 10), maxv = field(p.clamp, 34, 10);
    if (wms == 2)
        umax = std::max({umax, minu, maxu});
    else if (wms == 3)
        umax = std::max(umax, minu | maxu);
    if (wmt == 2)
        vmax = std::max({vmax, minv, maxv});
    else if (wmt == 3)
        vmax = std::max(vmax, minv | maxv);
    u32 pw = 64, ph = 32, wide = tbw;
    if (psm == PS2_PSMT8 || psm == PS2_PSMT4) {
        pw = 128;
        ph = psm == PS2_PSMT8 ? 64 : 128;
        wide = tbw / 2;
    } else if (ps2_gs_psm_bits(psm) == 16) {
        ph = 64;
    }
    return (vmax / ph + 1) * std::max(wide, umax / pw + 1) * 32;
}

// What intake reads from one primitive, filled in step by step.
struct Intake {
    bool sprite = false, iip = false, tme = false, fge = false, abe = false, aa1 = false, fst = false;
    u32 fbp = 0, fbw = 0, fpsm = 0;
    bool zte = false;
    u32 zbp = 0, zpsm = 0;
    u32 tbp0 = 0, tex_span = 0;
    u32 n = 0; // corners given: 2 for a sprite, 3 for a triangle
    float gx[3] = {}, gy[3] = {};
    i32 fx[3] = {}, fy[3] = {};
    float minx = 0, maxx = 0, miny = 0, maxy = 0;
    i32 scax0 = 0, scax1 = 0, scay0 = 0, scay1 = 0;
    Rect r;
    bool one = true; // drawn at GS resolution only
};

// What the renderer cannot draw (true: counted and dropped), or draws
// simplified (counted).
bool refuse(Ps2Gpu* g, const Ps2GsPrim& p, Intake& in) {
    in.sprite = p.kind == 6;
    const u32 attr = p.attr;
    in.iip = attr >> 3 & 1;
    in.tme = attr >> 4 & 1;
    in.fge = attr >> 5 & 1;
    in.abe = attr >> 6 & 1;
    in.aa1 = attr >> 7 & 1;
    in.fst = in.tme && (attr >> 8 & 1);
    if (in.tme) {
        if (!ps2_gs_psm_valid(field(p.tex0, 20, 6)) || field(p.tex0, 26, 4) > 10 || field(p.tex0, 30, 4) > 10) {
            g->unsupported[R_TEXTURE]++;
            return true;
        }
        if (field(p.tex1, 2, 3) != 0 && (field(p.tex1, 6, 3) & 6) != 0)
            g->unsupported[R_MIPMAP]++;
    }
    if (in.aa1)
        g->unsupported[R_AA]++;
    if (p.dthe & 1)
        g->unsupported[R_DITHER]++;
    in.fbp = field(p.frame, 0, 9);
    in.fbw = field(p.frame, 16, 6);
    in.fpsm = field(p.frame, 24, 6);
    if ((in.fpsm & 0x3E) != 0 || in.fbw == 0) {
        g->unsupported[R_FRAME]++;
        return true;
    }
    in.zte = p.test >> 16 & 1;
    in.zbp = field(p.zbuf, 0, 9);
    in.zpsm = field(p.zbuf, 24, 4);
    if (in.zte && (in.zpsm & 0xE) != 0) {
        g->unsupported[R_ZBUF]++;
        return true;
    }
    // A test that always passes with writes masked neither reads nor writes
    // Z: the batch needs no Z target for it (which may lie on the frame, as
    // ZBUF's reset value puts it).
    if (in.zte && field(p.test, 17, 2) == 1 && (p.zbuf >> 32 & 1))
        in.zte = false;
    return false;
}

// A new frame or Z buffer, a full batch, or a texture read over what the
// batch draws ends the pending batch; then the batch takes the buffers.
void break_batch(Ps2Gpu* g, const Ps2GsPrim& p, Intake& in) {
    const u32 fbp = in.fbp, fbw = in.fbw, fpsm = in.fpsm;
    if (!g->prims.empty()) {
        if (g->batch_fbp != fbp || g->batch_fbw != fbw || g->batch_fpsm != fpsm ||
            (in.zte && g->batch_z && (g->batch_zbp != in.zbp || g->batch_zpsm != in.zpsm))) {
            Use use(g);
            draw_pending(g);
        } else if (g->batch_limit && g->prims.size() >= g->batch_limit) {
            Use use(g);
            draw_pending(g);
        }
    }
    g->batch_fbp = fbp;
    g->batch_fbw = fbw;
    g->batch_fpsm = fpsm;

    in.tbp0 = field(p.tex0, 0, 14);
    if (in.tme) {
        const u32 tbp0 = in.tbp0;
        in.tex_span = texture_blocks(p);
        if (!g->prims.empty()) {
            u32 f, e;
            batch_rows(g, false, &f, &e);
            bool hit = ranges_overlap(tbp0, tbp0 + in.tex_span, f, e);
            if (!hit && g->batch_z) {
                batch_rows(g, true, &f, &e);
                hit = ranges_overlap(tbp0, tbp0 + in.tex_span, f, e);
            }
            if (hit) {
                Use use(g);
                draw_pending(g);
                g->batch_fbp = fbp;
                g->batch_fbw = fbw;
                g->batch_fpsm = fpsm;
            }
        }
    }

    if (in.zte) {
        g->batch_z = true;
        g->batch_zbp = in.zbp;
        g->batch_zpsm = in.zpsm;
    }
}

// The pixels the primitive may cover inside the scissor; false when none.
bool pixel_rect(const Ps2Gpu* g, const Ps2GsPrim& p, Intake& in) {
    const i32 ofx = i32(field(p.xyoffset, 0, 16)), ofy = i32(field(p.xyoffset, 32, 16));
    const u32 n = in.n = in.sprite ? 2 : 3;
    float* gx = in.gx;
    float* gy = in.gy;
    // Signed, as the CPU renderer reads them: a line's triangles lie half a
    // pixel either side of it and so may reach below 0 or past 0xFFFF.
    for (u32 i = 0; i < n; ++i) {
        in.fx[i] = i32(p.v[i].x) - ofx;
        in.fy[i] = i32(p.v[i].y) - ofy;
        gx[i] = float(in.fx[i]) / 16.0f;
        gy[i] = float(in.fy[i]) / 16.0f;
    }
    float minx = gx[0], maxx = gx[0], miny = gy[0], maxy = gy[0];
    for (u32 i = 1; i < n; ++i) {
        minx = std::min(minx, gx[i]);
        maxx = std::max(maxx, gx[i]);
        miny = std::min(miny, gy[i]);
        maxy = std::max(maxy, gy[i]);
    }
    in.minx = minx;
    in.maxx = maxx;
    in.miny = miny;
    in.maxy = maxy;
    const i32 scax0 = in.scax0 = i32(field(p.scissor, 0, 11)), scax1 = in.scax1 = i32(field(p.scissor, 16, 11));
    const i32 scay0 = in.scay0 = i32(field(p.scissor, 32, 11)), scay1 = in.scay1 = i32(field(p.scissor, 48, 11));
    Rect& r = in.r;
    r = Rect{std::max(scax0, i32(std::ceil(minx))), std::max(scay0, i32(std::ceil(miny))),
             std::min(scax1, i32(std::ceil(maxx)) - 1), std::min(scay1, i32(std::ceil(maxy)) - 1)};
    in.one = g->scale_now.one();
    if (r.empty()) {
        if (in.one)
            return false;
        const float m = 0.5f - 0.25f / std::max(float(g->scale_now.num_x) / float(g->scale_now.den_x),
                                                float(g->scale_now.num_y) / float(g->scale_now.den_y));
        r = Rect{std::max(scax0, i32(std::ceil(minx - m))), std::max(scay0, i32(std::ceil(miny - m))),
                 std::min({scax1, i32(in.fbw * 64) - 1, i32(std::ceil(maxx + m)) - 1}),
                 std::min(scay1, i32(std::ceil(maxy + m)) - 1)};
        if (r.empty())
            return false;
    }
    return true;
}

// The packed record's flags and untextured words.
Prim pack_record(const Ps2GsPrim& p, const Intake& in) {
    const bool sprite = in.sprite;
    const Ps2GsVertex& last = p.v[in.n - 1];
    Prim rec{};
    if (!sprite && in.iip)
        rec.flags |= F_GOURAUD;
    if (!sprite && !(p.v[0].z == p.v[1].z && p.v[1].z == p.v[2].z))
        rec.flags |= F_ZINTERP;
    if (in.abe)
        rec.flags |= F_ABE;
    if (p.pabe & 1)
        rec.flags |= F_PABE;
    if (p.fba & 1)
        rec.flags |= F_FBA;
    if (p.colclamp & 1)
        rec.flags |= F_COLCLAMP;
    if (in.fpsm == PS2_PSMCT24)
        rec.flags |= F_FB24;
    if (in.zpsm == 1)
        rec.flags |= F_Z24;
    if (p.zbuf >> 32 & 1)
        rec.flags |= F_ZMSK;
    if (in.fge)
        rec.flags |= sprite ? F_FOG : F_FOG | F_FOG_INTERP;
    if (sprite)
        rec.flags |= F_SPRITE;
    rec.rgba = last.rgba;
    rec.z = last.z;
    rec.fbmsk = u32(p.frame >> 32);
    rec.test = u32(p.test);
    rec.alpha = u32(p.alpha);
    rec.fix = field(p.alpha, 32, 8);
    rec.sx = u32(in.scax0) | u32(in.scax1) << 16;
    rec.sy = u32(in.scay0) | u32(in.scay1) << 16;
    if (in.fge)
        rec.fog = field(p.fogcol, 0, 24) | (last.f & 0xFF) << 24;
    return rec;
}

// The record's texture words: the pages the texture reads, its replacement,
// its palette version and the texture registers.
void texture_words(Ps2Gpu* g, const Ps2GsPrim& p, const Intake& in, Prim& rec) {
    const bool sprite = in.sprite, fst = in.fst;
    u32 first_page = in.tbp0 / 32, last_page = (in.tbp0 + in.tex_span - 1) / 32;
    if (last_page - first_page > 511) {
        first_page = 0;
        last_page = 511;
    }
    for (u32 pg = first_page; pg <= last_page; ++pg) {
        const u32 page = pg % kPages;
        if (!g->tex_page_used[page]) {
            g->tex_page_used[page] = 1;
            g->tex_pages.push_back(page);
        }
    }
    if (!g->page_stamp.empty() && field(p.clamp, 0, 2) != 3 && field(p.clamp, 2, 2) != 3) {
        const u64 area = sprite ? sprite_area(p, fst) : 0;
        u64 zone = 0;
        const i32 ri = ps2gpu::texture_rep(g, &p, first_page % kPages, last_page % kPages, area, &zone);
        if (ri >= 0) {
            const ps2gpu::Rep& rp = g->reps[size_t(ri)];
            rec.rep_off = rp.off | rp.levels << 27;
            rec.rep_wh = rp.width | rp.height << 16;
            const u64 zz = zone ? zone : area;
            rec.rep_zo = zz ? u32(zz) : 0;
            rec.rep_zs = zz ? u32(zz >> 32) : (1u << field(p.tex0, 26, 4)) | (1u << field(p.tex0, 30, 4)) << 16;
        }
    }
    if (g->clut_versions.empty() || g->clut_stamp != g->gs->clut_loads) {
        const size_t at = g->clut_versions.size();
        g->clut_versions.resize(at + kClutBytes);
        std::memcpy(g->clut_versions.data() + at, g->gs->clut, kClutBytes);
        g->clut_stamp = g->gs->clut_loads;
    }
    rec.clut = u32(g->clut_versions.size() / kClutBytes - 1);
    g->batch_tex = true;
    rec.flags |= F_TEX;
    if (fst)
        rec.flags |= F_FST;
    if (fst && sprite)
        rec.flags |= F_SPRITE_UV;
    rec.t0 = u32(p.tex0 & 0x3FFFFFF) | field(p.tex0, 26, 4) << 26;
    rec.t1 = field(p.tex0, 30, 4) | field(p.tex0, 34, 1) << 4 | field(p.tex0, 35, 2) << 5 |
             field(p.tex0, 51, 4) << 7 | field(p.tex0, 56, 5) << 11 | field(p.tex1, 5, 1) << 16 |
             field(p.tex1, 6, 3) << 17 | field(p.tex1, 0, 1) << 20 | field(p.tex1, 19, 2) << 21;
    rec.k = i32(field(p.tex1, 32, 12) << 20) >> 20;
    rec.c0 = field(p.clamp, 0, 24);
    rec.c1 = u32(p.clamp >> 24) & 0xFFFFF;
    rec.texa = field(p.texa, 0, 8) | field(p.texa, 15, 1) << 15 | field(p.texa, 32, 8) << 16;
    if (sprite) {
        rec.spx0 = in.fx[0];
        rec.spx1 = in.fx[1];
        rec.spu0 = p.v[0].uv & 0x3FFF;
        rec.spu1 = p.v[1].uv & 0x3FFF;
        rec.spy0 = in.fy[0];
        rec.spy1 = in.fy[1];
        rec.spv0 = p.v[0].uv >> 16 & 0x3FFF;
        rec.spv1 = p.v[1].uv >> 16 & 0x3FFF;
    }
}

// The record joins the batch, and the primitive its tiles or its draw
// group's layer; returns the record's number.
u32 group(Ps2Gpu* g, const Intake& in, const Prim& rec) {
    const bool sprite = in.sprite, one = in.one;
    const Rect& r = in.r;
    const u32 pid = u32(g->prims.size());
    if (g->prims.empty())
        g->tile_batch = g->tiles && !g->interlock && one;
    g->prims.push_back(rec);
    if (g->tile_batch) {
        const u32 tri = u32(g->vertices.size() / 3);
        const i32 tx0 = std::clamp(r.x0, 0, i32(kSpace) - 1) / 16, tx1 = std::clamp(r.x1, 0, i32(kSpace) - 1) / 16;
        const i32 ty0 = std::clamp(r.y0, 0, i32(kSpace) - 1) / 16, ty1 = std::clamp(r.y1, 0, i32(kSpace) - 1) / 16;
        for (i32 ty = ty0; ty <= ty1; ++ty)
            for (i32 tx = tx0; tx <= tx1; ++tx) {
                const u32 tile = u32(ty) * kCellsRow + u32(tx);
                std::vector<u32>& list = g->tile_lists[tile];
                if (list.empty())
                    g->used_tiles.push_back(tile);
                list.push_back(tri);
                if (sprite)
                    list.push_back(tri + 1);
            }
    } else if (!g->interlock) {
        Shape shape;
        if (one) {
            shape.kind = sprite ? 4 : 3;
            if (sprite) {
                const i32 xs[4] = {in.fx[0], in.fx[1], in.fx[1], in.fx[0]};
                const i32 ys[4] = {in.fy[0], in.fy[0], in.fy[1], in.fy[1]};
                std::copy(xs, xs + 4, shape.x);
                std::copy(ys, ys + 4, shape.y);
            } else {
                std::copy(in.fx, in.fx + 3, shape.x);
                std::copy(in.fy, in.fy + 3, shape.y);
            }
            make_edges(shape);
        }
        Rect lr = r;
        if (!one) {
            lr.x0 = std::max(in.scax0, i32(std::floor(in.minx)));
            lr.y0 = std::max(in.scay0, i32(std::floor(in.miny)));
        }
        add_prim(g->layers, lr, shape);
    }
    return pid;
}

// The primitive's vertices: a sprite as two triangles; with interlock, one
// group holds them all.
void push_vertices(Ps2Gpu* g, const Ps2GsPrim& p, const Intake& in, u32 pid) {
    const float* gx = in.gx;
    const float* gy = in.gy;
    const size_t before = g->vertices.size();
    if (in.sprite) {
        const Ps2GsVertex& v0 = p.v[0];
        const Ps2GsVertex& v1 = p.v[1];
        float s0, s1, t0, t1, q;
        if (in.fst) {
            s0 = float(v0.uv & 0x3FFF) / 16.0f;
            s1 = float(v1.uv & 0x3FFF) / 16.0f;
            t0 = float(v0.uv >> 16 & 0x3FFF) / 16.0f;
            t1 = float(v1.uv >> 16 & 0x3FFF) / 16.0f;
            q = 1.0f;
        } else {
            s0 = v0.s;
            s1 = v1.s;
            t0 = v0.t;
            t1 = v1.t;
            q = v1.q;
        }
        push_vertex(g, gx[0], gy[0], v1, pid, s0, t0, q);
        push_vertex(g, gx[1], gy[0], v1, pid, s1, t0, q);
        push_vertex(g, gx[0], gy[1], v1, pid, s0, t1, q);
        push_vertex(g, gx[1], gy[0], v1, pid, s1, t0, q);
        push_vertex(g, gx[1], gy[1], v1, pid, s1, t1, q);
        push_vertex(g, gx[0], gy[1], v1, pid, s0, t1, q);
    } else {
        for (u32 i = 0; i < 3; ++i) {
            const Ps2GsVertex& v = p.v[i];
            if (in.fst)
                push_vertex(g, gx[i], gy[i], v, pid, float(v.uv & 0x3FFF) / 16.0f, float(v.uv >> 16 & 0x3FFF) / 16.0f, 1.0f);
            else
                push_vertex(g, gx[i], gy[i], v, pid, v.s, v.t, v.q);
        }
    }
    if (g->interlock) {
        if (g->groups.empty())
            g->groups.push_back({0, 0});
        g->groups[0].count += u32(g->vertices.size() - before);
    }
}

// Page rows [first, end) of a buffer that the pixels of r lie in, blocks.
void pixel_blocks(u32 base, u32 width, const Rect& r, u32* first, u32* end) {
    *first = base * 32 + u32(r.y0 / 32) * width * 32;
    *end = base * 32 + (u32(r.y1 / 32) * width + u32(r.x1 / 64) + 1) * 32;
}

// Whether pixels of the primitive share GS memory words with other pixels
// of its batch: past the buffer width (the addressing wraps to the next page
// row), past the end of GS memory (rows wrap to its start), or with Z on the
// frame's pages. The target images hold each such word twice, and their
// write-back would keep only one of the copies.
bool aliases(const Ps2Gpu* g, const Intake& in, bool batch_z) {
    const Rect& r = in.r;
    if (rect_shares_words(r, in.fbw))
        return true;
    if (!in.zte && !batch_z)
        return false;
    const Rect u = g->prims.empty() ? r : unite(g->batch_rect, r);
    u32 ff, fe, zf, ze;
    rect_rows(in.fbp, in.fbw, u, &ff, &fe);
    rect_rows(in.zte ? in.zbp : g->batch_zbp, in.fbw, u, &zf, &ze);
    return ranges_overlap(ff, fe, zf, ze);
}

// Such a primitive goes to the CPU renderer, pixel after pixel as the GS
// draws it, over GS memory made current; the targets then take what it
// wrote from GS memory again.
void hand_over(Ps2Gpu* g, const Ps2GsPrim& p, const Intake& in) {
    Use use(g);
    draw_pending(g);
    for (Target* t : g->targets)
        resolve(g, *t);
    if (!g->handover && !(g->handover = ps2_sw_create()))
        return;
    g->handover->gs = g->gs;
    ps2_sw_draw(g->handover, &p);
    g->handed_over++;
    g->drawn++;
    auto written = [&](u32 base) {
        u32 first, end;
        pixel_blocks(base, in.fbw, in.r, &first, &end);
        targets_forget(g, first, end);
        if (g->page_stamp.empty())
            return;
        const u64 stamp = ++g->page_gen;
        for (u32 i = 0; i < std::min((end - first) / 32, kPages); ++i) {
            g->page_stamp[(first / 32 + i) % kPages] = stamp;
            g->page_rendered[(first / 32 + i) % kPages] = 1;
        }
    };
    written(in.fbp);
    if (in.zte)
        written(in.zbp);
}

void take_prim(Ps2Gpu* g, const Ps2GsPrim& p) {
    Intake in;
    if (refuse(g, p, in))
        return;
    const bool had_z = g->batch_z;
    break_batch(g, p, in);
    // The pending batch's own Z buffer, not the one this primitive would add.
    const bool batch_z = had_z && !g->prims.empty();
    if (!pixel_rect(g, p, in)) {
        // Not drawn: a Z buffer the batch would draw into for nothing may
        // lie on its frame.
        g->batch_z = batch_z;
        return;
    }
    if (aliases(g, in, batch_z)) {
        g->batch_z = batch_z;
        hand_over(g, p, in);
        return;
    }
    // Rectangles apart may span one that shares words (a row near the end
    // of memory and a column far right): the batch's rectangle must not.
    if (!g->prims.empty() && rect_shares_words(unite(g->batch_rect, in.r), in.fbw)) {
        Use use(g);
        draw_pending(g);
        g->batch_z = in.zte;
    }
    Prim rec = pack_record(p, in);
    if (in.tme)
        texture_words(g, p, in, rec);
    const u32 pid = group(g, in, rec);
    g->batch_rect = unite(g->batch_rect, in.r);
    push_vertices(g, p, in, pid);
    g->drawn++;
}

} // namespace

void on_prim(void* user, const Ps2GsPrim* prim) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    switch (prim->kind) {
    case 0:
        g->unsupported[R_POINT]++;
        return;
    case 1: {
        Ps2GsPrim tri[2];
        if (!ps2_gs_line_triangles(prim, tri))
            return;
        g->lines++;
        take_prim(g, tri[0]);
        take_prim(g, tri[1]);
        return;
    }
    case 3:
    case 6:
        take_prim(g, *prim);
        return;
    default:
        return;
    }
}

} // namespace ps2gpu::front
