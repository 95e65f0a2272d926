// Batch submission: the pending batch's layers become draw groups, its
// targets are made coherent, its buffers filled, and it is drawn at GS
// resolution and into the larger images in one submission.
#include "gpu/ps2_gpu_state.h"

#include <chrono>
#include <cstring>

namespace ps2gpu::front {

bool submit_timed(Ps2Gpu* g, bool wait) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = wait ? g->dev->submit() : g->dev->submit_async();
    const auto spent = std::chrono::steady_clock::now() - start;
    g->dev->submit_ns.fetch_add(u64(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()));
    return ok;
}

void reset_pending(Ps2Gpu* g) {
    for (u32 p : g->tex_pages)
        g->tex_page_used[p] = 0;
    g->tex_pages.clear();
    g->clut_versions.clear();
    g->vertices.clear();
    g->prims.clear();
    g->groups.clear();
    for (u32 t : g->used_tiles)
        g->tile_lists[t].clear();
    g->used_tiles.clear();
    g->tile_batch = false;
    clear_layers(g->layers);
    g->batch_z = g->batch_tex = false;
    g->batch_rect = Rect{};
}

namespace {

// What one submission works with, from its targets to its passes.
struct Batch {
    u32* frame_stage = nullptr;
    u32* z_stage = nullptr;
    Target* t = nullptr;
    Target* tz = nullptr;
    Rect up_frame, up_z; // what is uploaded from GS memory into the targets
    u64 vertex_bytes = 0, prim_bytes = 0;
    HdTarget* h = nullptr;
    HdTarget* hz = nullptr;
    HdTarget* tex_src = nullptr;
    Rect tex_area;
};

// The staging areas and the frame (and Z) target the batch draws into.
bool find_targets(Ps2Gpu* g, Batch& b) {
    b.frame_stage = g->dev->stage(kStageFrame, kStageWords);
    b.z_stage = g->dev->stage(kStageZ, kStageWords);
    if (!b.frame_stage || !b.z_stage)
        return false;
    b.t = get_target(g, g->batch_fbp, g->batch_fbw, false, nullptr);
    if (b.t && g->batch_z)
        b.tz = get_target(g, g->batch_zbp, g->batch_fbw, true, b.t);
    return b.t && (!g->batch_z || b.tz);
}

// Coherence: other targets over the batch's rows, texture sources, then the
// frame and Z uploads staged.
void make_coherent(Ps2Gpu* g, Batch& b) {
    Target* t = b.t;
    Target* tz = b.tz;
    u32 ff, fe, zf = 0, ze = 0;
    batch_rows(g, false, &ff, &fe);
    if (tz)
        batch_rows(g, true, &zf, &ze);
    for (Target* o : g->targets) {
        if (o == t || o == tz || o->valid.empty())
            continue;
        if (rows_overlap(*o, o->valid, ff, fe) || (tz && rows_overlap(*o, o->valid, zf, ze))) {
            resolve(g, *o);
            o->valid = Rect{};
        }
    }
    // The batch's own two targets, too: what one holds beyond the batch's
    // rows may lie on the other's rows (a Z buffer wraps past the end of
    // memory onto the frame's first pages).
    if (tz) {
        if (rows_overlap(*t, t->valid, zf, ze)) {
            resolve(g, *t);
            t->valid = Rect{};
        }
        if (rows_overlap(*tz, tz->valid, ff, fe)) {
            resolve(g, *tz);
            tz->valid = Rect{};
        }
    }
    if (g->batch_tex)
        for (Target* o : g->targets) {
            if (o->dirty.empty())
                continue;
            for (u32 p : g->tex_pages)
                if (rows_overlap(*o, o->dirty, p * 32, p * 32 + 32)) {
                    resolve(g, *o);
                    break;
                }
        }
    auto upload_target = [&](Target* target, u32* stage_words, Rect* up) {
        if (contains(target->valid, g->batch_rect))
            return;
        resolve(g, *target);
        // What the target held grows by the batch's rectangle only while it
        // keeps one copy of each word, and none of a word that another
        // target holds: a later write-back of the grown rectangle would put
        // its copies back over what was drawn meanwhile.
        *up = g->batch_rect;
        if (!target->valid.empty()) {
            const Rect joined = unite(target->valid, g->batch_rect);
            u32 f, e;
            rect_rows(target->base, target->width, joined, &f, &e);
            bool apart = !rect_shares_words(joined, target->width);
            for (const Target* o : g->targets)
                if (apart && o != target && rows_overlap(*o, o->valid, f, e))
                    apart = false;
            if (apart)
                *up = joined;
        }
        move_rect(g->gs->mem, target->is_z, target->base * 32, target->width, *up, stage_words);
        target->valid = *up;
    };
    upload_target(t, b.frame_stage, &b.up_frame);
    if (tz)
        upload_target(tz, b.z_stage, &b.up_z);
}

// Device buffers large enough for the batch, the tile lists gathered, and
// replacement texels not yet on the device uploaded.
bool ensure_buffers(Ps2Gpu* g, Batch& b) {
    ps2gpu::Dev* dev = g->dev;
    b.vertex_bytes = g->vertices.size() * sizeof(ps2gpu::Vertex);
    b.prim_bytes = g->prims.size() * sizeof(Prim);
    bool grown = false;
    if (!dev->ensure(kBufVertices, b.vertex_bytes, &grown) || !dev->ensure(kBufPrims, b.prim_bytes, &grown) ||
        !dev->ensure(kBufClut, std::max<u64>(g->clut_versions.size(), kClutBytes), &grown))
        return false;
    if (g->tile_batch) {
        g->tile_entries.clear();
        g->tile_tris.clear();
        for (u32 tile : g->used_tiles) {
            const std::vector<u32>& list = g->tile_lists[tile];
            g->tile_entries.insert(g->tile_entries.end(),
                                   {(tile % kCellsRow) * 16, (tile / kCellsRow) * 16, u32(g->tile_tris.size()), u32(list.size())});
            g->tile_tris.insert(g->tile_tris.end(), list.begin(), list.end());
        }
        if (!dev->ensure(kBufTiles, std::max<u64>(g->tile_entries.size() * 4, 16), &grown) ||
            !dev->ensure(kBufTileTris, std::max<u64>(g->tile_tris.size() * 4, 4), &grown))
            return false;
    }
    if (g->rep_uploaded < g->rep_texels.size()) {
        bool rep_grown = false;
        if (!dev->ensure(kBufRep, g->rep_limit * 4, &rep_grown))
            return false;
        const u64 from = rep_grown ? 0 : g->rep_uploaded;
        dev->upload(kBufRep, from * 4, g->rep_texels.data() + from, (g->rep_texels.size() - from) * 4);
        g->rep_uploaded = g->rep_texels.size();
    }
    return true;
}

// The larger images this batch is drawn into as well, if any: the shown
// frame buffer's at the internal scale, with its Z buffer's and the image
// its textures come from.
void choose_resolution(Ps2Gpu* g, Batch& b) {
    apply_scale(g);
    if (g->scale_now.one())
        return;
    HdTarget*& h = b.h;
    HdTarget*& hz = b.hz;
    HdTarget* fh = hd_find(g, g->batch_fbp, g->batch_fbw, false);
    if (fh && fh->shown) {
        if (g->batch_rect.x1 < i32(fh->width_px) && g->batch_rect.y1 < i32(fh->height_px)) {
            h = fh;
            if (g->batch_z && !(hz = hd_get(g, g->batch_zbp, g->batch_fbw, true, fh->scale)))
                h = nullptr;
        }
        if (!h)
            g->hd_skipped++;
    } else {
        g->lo_flushes++;
        g->lo_prims += g->prims.size();
    }
    if (h && g->batch_tex && hd_texture_shown(g))
        g->hd_tex_shown++;
    if (h && g->batch_tex && g->hd_textures)
        b.tex_src = hd_texture_source(g, *h, &b.tex_area);
    if (h) {
        g->hd_flushes++;
        // The refresh before drawing reads GS memory: it must hold what
        // the target drew so far.
        auto missing = [&](const HdTarget* hd) {
            bool any = false;
            hd_pages(*hd, g->batch_rect, [&](size_t idx, u32, u32, u32) {
                any = !hd->page_valid[idx];
                return !any;
            });
            return any;
        };
        if (b.up_frame.empty() && !b.t->dirty.empty() && missing(h))
            resolve(g, *b.t);
        if (hz && b.up_z.empty() && !b.tz->dirty.empty() && missing(hz))
            resolve(g, *b.tz);
    } else {
        // Drawn at GS resolution only: larger images of these buffers
        // take the pages from GS memory again.
        hd_forget(fh, g->batch_rect);
        if (g->batch_z)
            hd_forget(hd_find(g, g->batch_zbp, g->batch_fbw, true), g->batch_rect);
    }
}

// Vertices, tile lists, records, texture pages and palettes to the device.
void upload_batch(Ps2Gpu* g, const Batch& b) {
    ps2gpu::Dev* dev = g->dev;
    dev->upload(kBufVertices, 0, g->vertices.data(), b.vertex_bytes);
    if (g->tile_batch) {
        dev->upload(kBufTiles, 0, g->tile_entries.data(), g->tile_entries.size() * 4);
        dev->upload(kBufTileTris, 0, g->tile_tris.data(), g->tile_tris.size() * 4);
    }
    dev->upload(kBufPrims, 0, g->prims.data(), b.prim_bytes);
    if (g->batch_tex) {
        for (u32 p : g->tex_pages)
            dev->upload(kBufVram, u64(p) * kPageBytes, g->gs->mem + u64(p) * (kPageBytes / 4), kPageBytes);
        dev->upload(kBufClut, 0, g->clut_versions.data(), g->clut_versions.size());
    }
}

// Pages of the larger images refreshed from GS memory, and the staged
// frame and Z uploads copied into the targets.
void record_copies(Ps2Gpu* g, const Batch& b) {
    ps2gpu::Dev* dev = g->dev;
    if (b.h) {
        u32 slots = 0;
        if (b.tex_src) {
            const Rect& tex_area = b.tex_area;
            record_refresh(g, *b.tex_src, tex_area, slots);
            const Scale& sc = b.tex_src->scale;
            const u32 x = ceil_scaled(u32(tex_area.x0), sc.num_x, sc.den_x);
            const u32 y = ceil_scaled(u32(tex_area.y0), sc.num_y, sc.den_y);
            dev->copy_image(b.tex_src->image, g->hdtex, i32(x), i32(y),
                            ceil_scaled(u32(tex_area.x1) + 1, sc.num_x, sc.den_x) - x,
                            ceil_scaled(u32(tex_area.y1) + 1, sc.num_y, sc.den_y) - y);
        }
        record_refresh(g, *b.h, g->batch_rect, slots);
        if (b.hz)
            record_refresh(g, *b.hz, g->batch_rect, slots);
    }
    const Rect& up_frame = b.up_frame;
    const Rect& up_z = b.up_z;
    if (!up_frame.empty())
        dev->stage_to_image(kStageFrame, 0, u32(up_frame.x1 - up_frame.x0 + 1), b.t->image, up_frame.x0, up_frame.y0,
                            u32(up_frame.x1 - up_frame.x0 + 1), u32(up_frame.y1 - up_frame.y0 + 1));
    if (b.tz && !up_z.empty())
        dev->stage_to_image(kStageZ, 0, u32(up_z.x1 - up_z.x0 + 1), b.tz->image, up_z.x0, up_z.y0,
                            u32(up_z.x1 - up_z.x0 + 1), u32(up_z.y1 - up_z.y0 + 1));
}

// The pass at GS resolution over the whole drawing space.
ps2gpu::Pass gs_pass(const Ps2Gpu* g, const Batch& b) {
    ps2gpu::Pass pass{};
    pass.frame = b.t->image;
    pass.z = b.tz ? b.tz->image : g->scratch_image;
    pass.hd = nullptr;
    pass.constants.ndc[0] = pass.constants.ndc[1] = 1.0f / 1024.0f;
    pass.constants.scale[0] = pass.constants.scale[1] = 1;
    pass.constants.den[0] = pass.constants.den[1] = 1;
    pass.width = pass.height = kSpace;
    // Every pixel a primitive may cover lies in the batch rectangle; outside
    // it the shader would only reject fragments (huge triangles cost a lot).
    pass.scissor = {g->batch_rect.x0, g->batch_rect.y0, u32(g->batch_rect.x1 - g->batch_rect.x0 + 1),
                    u32(g->batch_rect.y1 - g->batch_rect.y0 + 1)};
    return pass;
}

// The same pass into the larger images, stretched by their scale.
ps2gpu::Pass hd_pass(const Ps2Gpu* g, const Batch& b, const ps2gpu::Pass& pass) {
    const HdTarget* h = b.h;
    const Scale& sc = h->scale;
    const u32 iw = ceil_scaled(h->width_px, sc.num_x, sc.den_x), ih = ceil_scaled(h->height_px, sc.num_y, sc.den_y);
    ps2gpu::Pass big = pass;
    big.frame = h->image;
    big.z = b.hz ? b.hz->image : pass.z;
    if (b.tex_src) {
        big.hd = g->hdtex;
        big.constants.src[0] = b.tex_src->width_px;
        big.constants.src[1] = b.tex_src->rows * 32;
    }
    big.width = pow2_at_least(iw);
    big.height = pow2_at_least(ih);
    big.constants.ndc[0] = float(2.0 * sc.num_x / sc.den_x / big.width);
    big.constants.ndc[1] = float(2.0 * sc.num_y / sc.den_y / big.height);
    big.constants.scale[0] = sc.num_x;
    big.constants.scale[1] = sc.num_y;
    big.constants.den[0] = sc.den_x;
    big.constants.den[1] = sc.den_y;
    const Rect& r = g->batch_rect;
    const u32 sx = ceil_scaled(u32(r.x0), sc.num_x, sc.den_x), sy = ceil_scaled(u32(r.y0), sc.num_y, sc.den_y);
    big.scissor = {i32(sx), i32(sy), ceil_scaled(u32(r.x1) + 1, sc.num_x, sc.den_x) - sx,
                   ceil_scaled(u32(r.y1) + 1, sc.num_y, sc.den_y) - sy};
    return big;
}

// Draws at GS resolution, then into the larger images.
void record_passes(Ps2Gpu* g, const Batch& b) {
    ps2gpu::Dev* dev = g->dev;
    const ps2gpu::Pass pass = gs_pass(g, b);
    if (g->tile_batch) {
        if (dev->tiles())
            dev->draw_tiles(pass, u32(g->tile_entries.size() / 4));
        g->groups_drawn += 1;
    } else {
        dev->draw(pass, g->groups.data(), g->groups.size());
        g->groups_drawn += g->groups.size();
    }
    if (b.h && !g->tile_batch)
        dev->draw(hd_pass(g, b, pass), g->groups.data(), g->groups.size());
}

// Texture page stamps for replacement: the pages drawn change.
void stamp_drawn_pages(Ps2Gpu* g) {
    if (g->page_stamp.empty())
        return;
    auto stamp_rows = [&](u32 base) {
        const u64 stamp = ++g->page_gen;
        const u32 first = base + u32(g->batch_rect.y0 / 32) * g->batch_fbw;
        const u32 count = u32(g->batch_rect.y1 / 32 - g->batch_rect.y0 / 32 + 1) * g->batch_fbw;
        for (u32 i = 0; i < std::min(count, kPages); ++i) {
            g->page_stamp[(first + i) % kPages] = stamp;
            g->page_rendered[(first + i) % kPages] = 1;
        }
    };
    stamp_rows(g->batch_fbp);
    if (g->batch_z)
        stamp_rows(g->batch_zbp);
}

// Submission; what was drawn becomes dirty, or on failure nothing is valid.
void submit_batch(Ps2Gpu* g, const Batch& b) {
    Target* t = b.t;
    Target* tz = b.tz;
    if (submit_timed(g, false)) {
        t->dirty = unite(t->dirty, g->batch_rect);
        if (tz)
            tz->dirty = unite(tz->dirty, g->batch_rect);
    } else {
        t->dirty = t->valid = Rect{};
        if (tz)
            tz->dirty = tz->valid = Rect{};
        for (HdTarget* hd : {b.h, b.hz})
            if (hd)
                std::fill(hd->page_valid.begin(), hd->page_valid.end(), 0);
    }
}

} // namespace

void draw_pending(Ps2Gpu* g) {
    if (g->prims.empty() || !g->gs) {
        reset_pending(g);
        return;
    }
    if (!g->interlock && !g->tile_batch)
        sort_by_layer(g->layers, g->vertices, g->groups);
    if (g->tile_batch && !g->scale_now.one())
        drop_hd_targets(g);
    g->flushes++;
    Batch b;
    if (!find_targets(g, b)) {
        reset_pending(g);
        return;
    }
    make_coherent(g, b);
    if (!ensure_buffers(g, b)) {
        reset_pending(g);
        return;
    }
    choose_resolution(g, b);
    upload_batch(g, b);
    g->dev->begin();
    record_copies(g, b);
    record_passes(g, b);
    stamp_drawn_pages(g);
    submit_batch(g, b);
    reset_pending(g);
}

} // namespace ps2gpu::front
