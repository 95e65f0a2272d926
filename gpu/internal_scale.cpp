// Internal resolution: the scale asked for and the one in use, the larger
// images of shown frame buffers kept in step with GS memory page by page,
// and the textures drawn from them.
#include "gpu/ps2_gpu_state.h"

#include <cmath>
#include <cstring>
#include <new>

namespace ps2gpu::front {

namespace {

Scale requested_scale(const Ps2Gpu* g) {
    const u64 r = g->scale_request.load(std::memory_order_relaxed);
    Scale s{u32(r & 0xFFFF), u32(r >> 16 & 0xFFFF), u32(r >> 32 & 0xFFFF), u32(r >> 48 & 0xFFFF)};
    reduce_axis(&s.num_x, &s.den_x);
    reduce_axis(&s.num_y, &s.den_y);
    return s;
}

void free_hd(Ps2Gpu* g, HdTarget* h) {
    g->dev->free_image(h->image);
    delete h;
}

} // namespace

void drop_hd_targets(Ps2Gpu* g) {
    for (HdTarget* h : g->hd_targets)
        free_hd(g, h);
    g->hd_targets.clear();
}

// Makes the requested scale current; another scale drops every HD target.
void apply_scale(Ps2Gpu* g) {
    const Scale s = requested_scale(g);
    if (s == g->scale_now)
        return;
    drop_hd_targets(g);
    g->scale_now = s;
    g->scale_int = i32(std::lroundf(std::max(float(s.num_y) / float(s.den_y), float(s.num_x) / float(s.den_x))));
}

namespace {

bool size_fits(const Ps2Gpu* g, u32 w, u32 h) {
    return g->max_dim >= w && g->max_dim >= h && g->max_viewport >= pow2_at_least(w) &&
           (h <= 1 || g->max_viewport >= pow2_at_least(h));
}

// Whether a 640 x 512 picture, interlaced lines doubled, fits the device at s.
bool scale_fits(const Ps2Gpu* g, const Scale& s) {
    u32 yn = 2 * s.num_y, yd = s.den_y;
    reduce_axis(&yn, &yd);
    return size_fits(g, ceil_scaled(640, s.num_x, s.den_x), std::max(2u, ceil_scaled(512, yn, yd)));
}

} // namespace

HdTarget* hd_find(Ps2Gpu* g, u32 base, u32 width, bool is_z) {
    for (HdTarget* h : g->hd_targets)
        if (h->base == base && h->width == width && h->is_z == is_z) {
            h->last_use = ++g->hd_clock;
            return h;
        }
    return nullptr;
}

HdTarget* hd_get(Ps2Gpu* g, u32 base, u32 width, bool is_z, const Scale& s) {
    HdTarget* h = hd_find(g, base, width, is_z);
    if (h && h->scale == s)
        return h;
    if (width == 0 || width * 64 > kSpace)
        return nullptr;
    const u32 need_w = ceil_scaled(u64(width) * 64, s.num_x, s.den_x), need_h = ceil_scaled(512, s.num_y, s.den_y);
    if (!size_fits(g, need_w, need_h))
        return nullptr;
    if (h) {
        g->dev->free_image(h->image);
        h->image = nullptr;
    } else {
        if (g->hd_targets.size() >= kMaxHd) {
            size_t pick = 0;
            for (size_t i = 1; i < g->hd_targets.size(); ++i)
                if (g->hd_targets[i]->last_use < g->hd_targets[pick]->last_use)
                    pick = i;
            free_hd(g, g->hd_targets[pick]);
            g->hd_targets.erase(g->hd_targets.begin() + i64(pick));
        }
        h = new (std::nothrow) HdTarget;
        if (!h)
            return nullptr;
        g->hd_targets.push_back(h);
    }
    h->base = base;
    h->width = width;
    h->is_z = is_z;
    h->width_px = width * 64;
    h->height_px = 512;
    h->scale = s;
    h->page_copies.assign(size_t(width) * kHdRows * kPageBytes, 0);
    h->page_valid.assign(size_t(width) * kHdRows, 0);
    h->last_use = ++g->hd_clock;
    h->image = g->dev->make_image(need_w, need_h);
    if (!h->image) {
        g->hd_targets.erase(std::find(g->hd_targets.begin(), g->hd_targets.end(), h));
        delete h;
        return nullptr;
    }
    return h;
}

// Brings the pages of r that changed behind h's back from GS memory into
// its image, stretched; slots counts the blocks of staging area 2 in use.
void record_refresh(Ps2Gpu* g, HdTarget& h, const Rect& r, u32& slots, u64* counted) {
    u32* blocks = g->dev->stage(kStageBlocks, u64(kRefreshSlots) * 2048);
    if (!blocks)
        return;
    const Scale& s = h.scale;
    hd_pages(h, r, [&](size_t idx, u32 page, u32 col, u32 row) {
        const u32* words = g->gs->mem + size_t(page) * 2048;
        u8* copy = h.page_copies.data() + idx * kPageBytes;
        if (h.page_valid[idx] && std::memcmp(copy, words, kPageBytes) == 0)
            return true;
        if (slots >= kRefreshSlots)
            return false;
        const Rect pr{i32(col * 64), i32(row * 32), i32(col * 64 + 63), i32(row * 32 + 31)};
        move_rect(g->gs->mem, h.is_z, h.base * 32, h.width, pr, blocks + size_t(slots) * 2048);
        std::memcpy(copy, words, kPageBytes);
        h.page_valid[idx] = 1;
        const u32 x = ceil_scaled(col * 64, s.num_x, s.den_x), y = ceil_scaled(row * 32, s.num_y, s.den_y);
        g->dev->stage_to_image_scaled(kStageBlocks, u64(slots) * 2048, h.image, i32(x), i32(y),
                                      ceil_scaled(col * 64 + 64, s.num_x, s.den_x) - x,
                                      ceil_scaled(row * 32 + 32, s.num_y, s.den_y) - y);
        g->pages_refreshed++;
        if (counted)
            ++*counted;
        slots++;
        return true;
    });
}

// The pages of r in h no longer hold what GS memory holds there.
void hd_forget(HdTarget* h, const Rect& r) {
    if (h)
        hd_pages(*h, r, [&](size_t idx, u32, u32, u32) {
            h->page_valid[idx] = 0;
            return true;
        });
}

// Whether a texture of the pending batch lies in what a picture showed.
bool hd_texture_shown(const Ps2Gpu* g) {
    for (const HdTarget* x : g->hd_targets) {
        if (x->is_z || !x->shown)
            continue;
        for (u32 p : g->tex_pages)
            if ((p + kPages - x->base % kPages) % kPages < x->rows * x->width)
                return true;
    }
    return false;
}

// With hd_textures: textured primitives whose texture lies in the shown
// pages of a frame buffer's larger image at h's scale read it from hdtex.
// Returns that image's target, with the area of it that the textures cover.
HdTarget* hd_texture_source(Ps2Gpu* g, const HdTarget& h, Rect* area) {
    HdTarget* src = nullptr;
    *area = Rect{};
    for (Prim& p : g->prims) {
        const u32 psm = p.t0 >> 20 & 63, tbp0 = p.t0 & 0x3FFF, tbw = p.t0 >> 14 & 63;
        if (!(p.flags & F_TEX) || psm > 1 || (p.c0 & 3) == 3 || (p.c0 >> 2 & 3) == 3 || tbp0 % 32)
            continue;
        auto page_in = [&](const HdTarget* x) { return (tbp0 / 32 + kPages - x->base % kPages) % kPages; };
        if (!src)
            for (HdTarget* x : g->hd_targets)
                if (!x->is_z && x->shown && x->width == tbw && x->scale == h.scale && page_in(x) < x->width * x->rows) {
                    src = x;
                    break;
                }
        if (!src || src->width != tbw || page_in(src) >= src->width * src->rows)
            continue;
        const u32 pg = page_in(src), ox = pg % src->width * 64, oy = pg / src->width * 32;
        const u32 tw = 1u << (p.t0 >> 26 & 15), th = 1u << (p.t1 & 15);
        *area = unite(*area, Rect{i32(ox), i32(oy), i32(std::min(src->width_px - 1, ox + tw - 1)),
                                  i32(std::min(src->rows * 32 - 1, oy + th - 1))});
        p.hd = ox | oy << 12 | 0x80000000u;
    }
    if (!src)
        return nullptr;
    const Scale& sc = src->scale;
    const u32 need_w = ceil_scaled(src->width_px, sc.num_x, sc.den_x), need_h = ceil_scaled(src->height_px, sc.num_y, sc.den_y);
    if (!g->hdtex || g->hdtex_w < need_w || g->hdtex_h < need_h) {
        g->dev->free_image(g->hdtex);
        g->hdtex = g->dev->make_image(need_w, need_h);
        g->hdtex_w = g->hdtex ? need_w : 0;
        g->hdtex_h = g->hdtex ? need_h : 0;
    }
    if (!g->hdtex) {
        for (Prim& p : g->prims)
            p.hd = 0;
        return nullptr;
    }
    g->hd_tex_flushes++;
    return src;
}

// The scale that makes a picture the native size asked for, lowered by
// eighths until the device holds it.
void choose_native_scale(Ps2Gpu* g, const Ps2GsPicture& pic) {
    const u64 native = g->native_size.load(std::memory_order_relaxed);
    if (!native || !pic.width || !pic.height)
        return;
    u32 num[2] = {std::max(pic.width, u32(native)), std::max(pic.height, u32(native >> 32))};
    u32 den[2] = {pic.width, pic.height};
    for (int a = 0; a < 2; ++a) {
        while (num[a] > 0xFFFF || den[a] > 0xFFFF) {
            num[a] = (num[a] + 1) / 2;
            den[a] = (den[a] + 1) / 2;
        }
        reduce_axis(&num[a], &den[a]);
    }
    auto as_scale = [&] { return Scale{num[0], den[0], num[1], den[1]}; };
    for (int tries = 0; tries < 32 && !scale_fits(g, as_scale()); ++tries)
        for (int a = 0; a < 2; ++a) {
            num[a] = u32(u64(num[a]) * 7 / 8);
            if (num[a] < den[a])
                num[a] = den[a] = 1;
            else
                reduce_axis(&num[a], &den[a]);
        }
    const Scale s = scale_fits(g, as_scale()) ? as_scale() : Scale{};
    g->scale_request.store(pack_scale(s.num_x, s.den_x, s.num_y, s.den_y), std::memory_order_relaxed);
}

} // namespace ps2gpu::front
