// The hardware renderer's front end: it takes the GS emulation's primitives
// into batches of triangles with one packed record per primitive, orders
// overlapping primitives into draw groups, keeps GPU render targets coherent
// with GS local memory and hands each batch to the device in one submission.
// Only the ps2_gpu_* functions leave this file.
#include "gpu/ps2_gpu.h"

#include "gpu/gpu_device.h"
#include "gpu/gs_prim.h"
#include "gpu/texture_rep.h"
#include "runtime/ps2_gs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numeric>
#include <vector>

namespace {

using u8 = uint8_t;
using u16 = uint16_t;
using u32 = uint32_t;
using i32 = int32_t;
using u64 = uint64_t;
using i64 = int64_t;

constexpr u32 kSpace = 2048;          // drawing space and target image side, GS pixels
constexpr u32 kCellsRow = 128;        // 16 x 16 cells (and tiles) a row of the drawing space
constexpr u32 kCells = kCellsRow * kCellsRow;
constexpr u32 kPages = 512;           // 8 KiB pages of GS memory
constexpr u32 kPageBytes = 8192;
constexpr u32 kClutBytes = 1024;
constexpr u64 kStageWords = 0x400000; // frame and Z staging areas
constexpr size_t kMaxTargets = 6;

// Buffer and staging numbers of the device interface.
constexpr ps2gpu::Buf kBufVertices = static_cast<ps2gpu::Buf>(0);
constexpr ps2gpu::Buf kBufPrims = static_cast<ps2gpu::Buf>(1);
constexpr ps2gpu::Buf kBufVram = static_cast<ps2gpu::Buf>(2);
constexpr ps2gpu::Buf kBufClut = static_cast<ps2gpu::Buf>(3);
constexpr ps2gpu::Buf kBufRep = static_cast<ps2gpu::Buf>(4);
constexpr ps2gpu::Buf kBufTiles = static_cast<ps2gpu::Buf>(5);
constexpr ps2gpu::Buf kBufTileTris = static_cast<ps2gpu::Buf>(6);
constexpr ps2gpu::Stage kStageFrame = static_cast<ps2gpu::Stage>(0);
constexpr ps2gpu::Stage kStageZ = static_cast<ps2gpu::Stage>(1);
constexpr ps2gpu::Stage kStageBlocks = static_cast<ps2gpu::Stage>(2);

using ps2gpu::Prim;
using namespace ps2gpu::prim_flags;

// Refusal reasons of the render statistics.
enum : u32 {
    R_TEXTURE = 0,
    R_POINT = 1,
    R_AA = 4,
    R_DITHER = 5,
    R_FRAME = 6,
    R_ZBUF = 7,
    R_MIPMAP = 8,
};


// Inclusive GS pixel rectangle; empty when x1 < x0 or y1 < y0.
struct Rect {
    i32 x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
};

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool contains(const Rect& outer, const Rect& inner) {
    return !outer.empty() && inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 &&
           inner.y1 <= outer.y1;
}

// The exact outline of a triangle (kind 3) or sprite (kind 4) in 12.4 fixed
// point; every edge function gives at least 1 inside.
struct Shape {
    u32 kind = 0;
    i32 x[4] = {}, y[4] = {};
    i64 a[4] = {}, b[4] = {}, c[4] = {};
    u32 corners() const { return kind == 4 ? 4 : 3; }
};

struct CellEntry {
    u32 layer;
    i32 shape; // index in shapes, or -1
};

struct Cell {
    std::vector<u64> boxes;
    std::vector<CellEntry> entries;
};

struct Target {
    u32 base = 0, width = 0;
    bool is_z = false;
    ps2gpu::Image* image = nullptr;
    Rect valid, dirty;
    u64 last_use = 0;
};

struct Scale {
    u32 num_x = 1, den_x = 1, num_y = 1, den_y = 1;
    bool one() const { return num_x == den_x && num_y == den_y; }
    bool operator==(const Scale&) const = default;
};

// A shown frame buffer (or the Z buffer drawn with it) at the internal
// resolution, kept in step with GS memory one 8 KiB page at a time.
constexpr u32 kHdRows = 16; // page rows of a 512-line buffer
constexpr size_t kMaxHd = 8;
constexpr u32 kRefreshSlots = 512; // page blocks in staging area 2

struct HdTarget {
    u32 base = 0, width = 0;
    bool is_z = false, shown = false;
    u32 rows = 0;
    Scale scale;
    u32 width_px = 0, height_px = 512;
    ps2gpu::Image* image = nullptr;
    std::vector<u8> page_copies; // kPageBytes a page, width x kHdRows pages
    std::vector<u8> page_valid;
    u64 last_use = 0;
};

// Four u16 {num_x, den_x, num_y, den_y} in one word, so that another thread
// can ask for a scale with one store.
u64 pack_scale(u32 nx, u32 dx, u32 ny, u32 dy) {
    return u64(nx & 0xFFFF) | u64(dx & 0xFFFF) << 16 | u64(ny & 0xFFFF) << 32 | u64(dy & 0xFFFF) << 48;
}

u32 ceil_scaled(u64 v, u32 num, u32 den) {
    return u32((v * num + den - 1) / den);
}

u32 pow2_at_least(u32 v) {
    u32 p = 1;
    while (p < v && p < 0x80000000u)
        p <<= 1;
    return p;
}

// num/den reduced, or 1/1 unless 1 <= den <= num (no scale below 1).
void reduce_axis(u32* num, u32* den) {
    if (*den < 1 || *den > *num) {
        *num = *den = 1;
        return;
    }
    const u32 d = std::gcd(*num, *den);
    *num /= d;
    *den /= d;
}

inline u32 field(u64 v, int first, int count) {
    return u32(v >> first) & ((1u << count) - 1);
}

// Four signed 16-bit lanes: a, b, -c, -d, each clamped to +-32767.
u64 pack_box(i32 a, i32 b, i32 c, i32 d) {
    auto lane = [](i64 v) { return u64(u16(int16_t(std::clamp<i64>(v, -32767, 32767)))); };
    return lane(a) | lane(b) << 16 | lane(-i64(c)) << 32 | lane(-i64(d)) << 48;
}

// A query box overlaps a stored one when none of its lanes is below the stored lane.
bool box_hit(u64 query, u64 stored) {
    for (int i = 0; i < 4; ++i)
        if (int16_t(query >> (16 * i)) < int16_t(stored >> (16 * i)))
            return false;
    return true;
}

// Block ranges [first, end) modulo the 16,384 blocks of GS memory.
bool ranges_overlap(u32 af, u32 ae, u32 bf, u32 be) {
    const u32 an = ae - af, bn = be - bf;
    if (an == 0 || bn == 0 || ae < af || be < bf)
        return false;
    if (an >= PS2_GS_BLOCKS || bn >= PS2_GS_BLOCKS)
        return true;
    const u32 a = af % PS2_GS_BLOCKS, b = bf % PS2_GS_BLOCKS;
    return (b - a + PS2_GS_BLOCKS) % PS2_GS_BLOCKS < an || (a - b + PS2_GS_BLOCKS) % PS2_GS_BLOCKS < bn;
}

// The whole page rows of a buffer that a rectangle's rows lie in.
void rect_rows(u32 base, u32 width, const Rect& r, u32* first, u32* end) {
    *first = base * 32 + u32(r.y0 / 32) * width * 32;
    *end = base * 32 + u32(r.y1 / 32 + 1) * width * 32;
}

// Word index inside one 64 x 32 page of every pixel, for PSMCT32 and PSMZ32.
struct PageTables {
    u16 t32[32][64];
    u16 tz32[32][64];
    PageTables() {
        for (u32 y = 0; y < 32; ++y)
            for (u32 x = 0; x < 64; ++x) {
                t32[y][x] = u16(ps2_gs_word(PS2_PSMCT32, 0, 1, x, y));
                tz32[y][x] = u16(ps2_gs_word(PS2_PSMZ32, 0, 1, x, y));
            }
    }
};

const PageTables& page_tables() {
    static const PageTables tables;
    return tables;
}

inline u32 word_at(const PageTables& pt, bool z, u32 base, u32 width, u32 x, u32 y) {
    const u32 page = base + (x / 64) % 32 + width * ((y / 32) % 64);
    const u16(*table)[64] = z ? pt.tz32 : pt.t32;
    return (page * 2048 + table[y % 32][x % 64]) & (PS2_GS_MEM_WORDS - 1);
}

// Copies a rectangle of a PSMCT32 or PSMZ32 buffer out of GS memory into rows
// of (x1 - x0 + 1) words.
void move_rect(const u32* mem, bool z, u32 base_block, u32 width, const Rect& r, u32* dst) {
    const PageTables& pt = page_tables();
    const u32 w = u32(r.x1 - r.x0 + 1);
    for (i32 y = r.y0; y <= r.y1; ++y)
        for (i32 x = r.x0; x <= r.x1; ++x)
            dst[u64(y - r.y0) * w + u32(x - r.x0)] = mem[word_at(pt, z, base_block / 32, width, u32(x), u32(y))];
}

void store_rect(u32* mem, bool z, u32 base_block, u32 width, const Rect& r, const u32* src) {
    const PageTables& pt = page_tables();
    const u32 w = u32(r.x1 - r.x0 + 1);
    for (i32 y = r.y0; y <= r.y1; ++y)
        for (i32 x = r.x0; x <= r.x1; ++x)
            mem[word_at(pt, z, base_block / 32, width, u32(x), u32(y))] = src[u64(y - r.y0) * w + u32(x - r.x0)];
}

} // namespace

// Texture replacement's state is the base (gpu/texture_rep.h).
struct Ps2Gpu : ps2gpu::TexRep {
    ps2gpu::Dev* dev = nullptr;
    i32 api = 0;
    bool interlock = false;
    u64 batch_limit = 0;
    bool tiles = false;
    bool tile_batch = false;
    std::vector<std::vector<u32>> tile_lists;
    std::vector<u32> used_tiles;
    std::vector<u32> tile_entries; // four words a used tile
    std::vector<u32> tile_tris;
    bool hd_textures = false;
    ps2gpu::Image* scratch_image = nullptr;
    std::vector<Target*> targets;
    u64 target_clock = 0;
    Ps2Gs* gs = nullptr;

    // The pending batch.
    std::vector<ps2gpu::Vertex> vertices;
    std::vector<Prim> prims;
    std::vector<ps2gpu::Group> groups;
    std::vector<Shape> shapes;
    std::vector<i32> shape_seen;
    std::vector<u32> prim_layer;
    u32 layer_count = 0;
    std::vector<Cell> cells = std::vector<Cell>(kCells);
    std::vector<u32> used_cells;
    std::vector<ps2gpu::Vertex> sorted_vertices;
    std::vector<u32> layer_starts;
    Rect batch_rect;
    bool batch_z = false, batch_tex = false;
    u32 batch_fbp = 0, batch_fbw = 0, batch_fpsm = 0;
    u32 batch_zbp = 0, batch_zpsm = 0;
    std::vector<u8> clut_versions;
    u64 clut_stamp = 0;
    u8 tex_page_used[kPages] = {};
    std::vector<u32> tex_pages;

    // Counters of the render statistics.
    u64 drawn = 0, lines = 0, groups_drawn = 0, flushes = 0, resolves = 0, readback_kib = 0;
    u64 direct_pictures = 0;
    u64 unsupported[9] = {};

    // Internal resolution. The two words are written by other threads too.
    std::atomic<u64> scale_request{pack_scale(1, 1, 1, 1)};
    std::atomic<u64> native_size{0};
    Scale scale_now;
    i32 scale_int = 1;
    std::vector<HdTarget*> hd_targets;
    u64 hd_clock = 0;
    ps2gpu::Image* hdtex = nullptr;
    u32 hdtex_w = 0, hdtex_h = 0;
    u32 max_dim = 4096, max_viewport = 4096;
    u64 hd_flushes = 0, hd_skipped = 0, pages_refreshed = 0, hd_pictures = 0, lo_flushes = 0, lo_prims = 0;
    u64 hd_tex_shown = 0, pages_at_picture = 0, hd_tex_flushes = 0;
};

namespace {

// Acquires the device for the scope, released on every way out.
struct Use {
    ps2gpu::Dev* dev;
    explicit Use(Ps2Gpu* g) : dev(g->dev) { dev->acquire(); }
    ~Use() { dev->release(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
};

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
    for (u32 c : g->used_cells) {
        g->cells[c].boxes.clear();
        g->cells[c].entries.clear();
    }
    g->used_cells.clear();
    g->prim_layer.clear();
    for (u32 t : g->used_tiles)
        g->tile_lists[t].clear();
    g->used_tiles.clear();
    g->tile_batch = false;
    g->shapes.clear();
    g->shape_seen.clear();
    g->layer_count = 0;
    g->batch_z = g->batch_tex = false;
    g->batch_rect = Rect{};
}

// ---- Internal resolution ----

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

// Calls f(page index in h, GS page) for the pages of r inside h's page grid.
template <typename F>
void hd_pages(const HdTarget& h, const Rect& r, F f) {
    if (r.empty() || r.x1 < 0 || r.y1 < 0)
        return;
    for (u32 row = u32(std::max(r.y0, 0)) / 32; row <= u32(r.y1) / 32 && row < h.height_px / 32; ++row)
        for (u32 col = u32(std::max(r.x0, 0)) / 64; col <= u32(r.x1) / 64 && col < h.width; ++col)
            if (!f(size_t(row) * h.width + col, (h.base + h.width * row + col) % kPages, col, row))
                return;
}

// Brings the pages of r that changed behind h's back from GS memory into
// its image, stretched; slots counts the blocks of staging area 2 in use.
void record_refresh(Ps2Gpu* g, HdTarget& h, const Rect& r, u32& slots, u64* counted = nullptr) {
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

// ---- Render targets ----

void resolve(Ps2Gpu* g, Target& t) {
    if (t.dirty.empty())
        return;
    const Rect r = t.dirty;
    t.dirty = Rect{};
    const u32 w = u32(r.x1 - r.x0 + 1), h = u32(r.y1 - r.y0 + 1);
    u32* words = g->dev->stage(t.is_z ? kStageZ : kStageFrame, kStageWords);
    bool ok = false;
    if (words) {
        g->dev->begin();
        g->dev->image_to_stage(t.image, r.x0, r.y0, w, h, t.is_z ? kStageZ : kStageFrame, 0, w);
        ok = submit_timed(g, true);
        if (ok) {
            g->resolves++;
            g->readback_kib += (u64(w) * h * 4) >> 10;
            store_rect(g->gs->mem, t.is_z, t.base * 32, t.width, r, words);
        }
    }
    // The larger image already holds what was drawn: its pages stay valid
    // with GS memory's new contents. A lost read-back leaves GS memory
    // older than the image, and the pages are refreshed from it again.
    if (HdTarget* hd = hd_find(g, t.base, t.width, t.is_z))
        hd_pages(*hd, r, [&](size_t idx, u32 page, u32, u32) {
            if (!ok)
                hd->page_valid[idx] = 0;
            else if (hd->page_valid[idx])
                std::memcpy(hd->page_copies.data() + idx * kPageBytes, g->gs->mem + size_t(page) * 2048, kPageBytes);
            return true;
        });
    if (!ok)
        t.valid = Rect{};
}

Target* get_target(Ps2Gpu* g, u32 base, u32 width, bool is_z, const Target* keep) {
    for (Target* t : g->targets)
        if (t->base == base && t->width == width && t->is_z == is_z) {
            t->last_use = ++g->target_clock;
            return t;
        }
    if (g->targets.size() >= kMaxTargets) {
        size_t pick = g->targets.size();
        for (size_t i = 0; i < g->targets.size(); ++i)
            if (g->targets[i] != keep && (pick == g->targets.size() || g->targets[i]->last_use < g->targets[pick]->last_use))
                pick = i;
        if (pick < g->targets.size()) {
            Target* old = g->targets[pick];
            resolve(g, *old);
            g->dev->free_image(old->image);
            delete old;
            g->targets.erase(g->targets.begin() + i64(pick));
        }
    }
    ps2gpu::Image* image = g->dev->make_image(kSpace, kSpace);
    if (!image)
        return nullptr;
    Target* t = new (std::nothrow) Target;
    if (!t) {
        g->dev->free_image(image);
        return nullptr;
    }
    t->base = base;
    t->width = width;
    t->is_z = is_z;
    t->image = image;
    t->last_use = ++g->target_clock;
    g->targets.push_back(t);
    return t;
}

bool rows_overlap(const Target& t, const Rect& r, u32 first, u32 end) {
    if (r.empty())
        return false;
    u32 f, e;
    rect_rows(t.base, t.width, r, &f, &e);
    return ranges_overlap(f, e, first, end);
}

void targets_forget(Ps2Gpu* g, u32 first, u32 end) {
    for (Target* t : g->targets)
        if (rows_overlap(*t, t->valid, first, end)) {
            resolve(g, *t);
            t->valid = Rect{};
        }
}

// Pages of GS memory that the pending batch's rows of its frame (or Z) buffer cover.
void batch_rows(const Ps2Gpu* g, bool z, u32* first, u32* end) {
    *first = (z ? g->batch_zbp : g->batch_fbp) * 32 + u32(g->batch_rect.y0 / 32) * g->batch_fbw * 32;
    *end = (z ? g->batch_zbp : g->batch_fbp) * 32 + u32(g->batch_rect.y1 / 32 + 1) * g->batch_fbw * 32;
}

// ---- Draw groups ----

void make_edges(Shape& s) {
    const u32 n = s.corners();
    i64 twice = 0;
    for (u32 k = 0; k < n; ++k) {
        const u32 j = (k + 1) % n;
        twice += i64(s.x[k]) * s.y[j] - i64(s.x[j]) * s.y[k];
    }
    if (twice == 0) {
        s.kind = 0;
        return;
    }
    const i64 sign = twice > 0 ? 1 : -1;
    for (u32 k = 0; k < n; ++k) {
        const u32 j = (k + 1) % n;
        // Left of the edge k -> j is positive for a counter-clockwise outline.
        s.a[k] = sign * (i64(s.y[k]) - s.y[j]);
        s.b[k] = sign * (i64(s.x[j]) - s.x[k]);
        s.c[k] = sign * (i64(s.x[k]) * s.y[j] - i64(s.x[j]) * s.y[k]);
    }
}

// True when some edge of e has every corner of o on its outside (value below 1).
bool separated_by(const Shape& e, const Shape& o) {
    for (u32 k = 0; k < e.corners(); ++k) {
        bool all_out = true;
        for (u32 v = 0; v < o.corners() && all_out; ++v)
            all_out = e.a[k] * o.x[v] + e.b[k] * o.y[v] + e.c[k] < 1;
        if (all_out)
            return true;
    }
    return false;
}

u32 layer_for(Ps2Gpu* g, const Rect& r, const Shape& s) {
    i32 qs = -1;
    if (s.kind) {
        qs = i32(g->shapes.size());
        g->shapes.push_back(s);
        g->shape_seen.push_back(-1);
    }
    const i32 c0 = std::clamp(r.x0 >> 4, 0, i32(kCellsRow) - 1), c1 = std::clamp(r.x1 >> 4, 0, i32(kCellsRow) - 1);
    const i32 r0 = std::clamp(r.y0 >> 4, 0, i32(kCellsRow) - 1), r1 = std::clamp(r.y1 >> 4, 0, i32(kCellsRow) - 1);
    const u64 query = pack_box(r.x1, r.y1, r.x0, r.y0);
    u32 result = 0;
    for (i32 row = r0; row <= r1; ++row)
        for (i32 col = c0; col <= c1; ++col) {
            Cell& cell = g->cells[u32(row) * kCellsRow + u32(col)];
            if (cell.entries.empty() || cell.entries.back().layer < result)
                continue;
            size_t low = 0;
            if (result > 0)
                low = size_t(std::lower_bound(cell.entries.begin(), cell.entries.end(), result,
                                              [](const CellEntry& e, u32 l) { return e.layer < l; }) -
                             cell.entries.begin());
            for (size_t i = cell.entries.size(); i-- > low;) {
                if (!box_hit(query, cell.boxes[i]))
                    continue;
                const CellEntry& e = cell.entries[i];
                if (qs >= 0 && e.shape >= 0) {
                    if (g->shape_seen[size_t(e.shape)] == qs)
                        continue;
                    const Shape& stored = g->shapes[size_t(e.shape)];
                    if (separated_by(stored, g->shapes[size_t(qs)]) || separated_by(g->shapes[size_t(qs)], stored)) {
                        g->shape_seen[size_t(e.shape)] = qs;
                        continue;
                    }
                }
                result = e.layer + 1;
                break;
            }
        }
    const u64 stored = pack_box(r.x0, r.y0, r.x1, r.y1);
    for (i32 row = r0; row <= r1; ++row)
        for (i32 col = c0; col <= c1; ++col) {
            const u32 n = u32(row) * kCellsRow + u32(col);
            Cell& cell = g->cells[n];
            if (cell.entries.empty())
                g->used_cells.push_back(n);
            const size_t at = size_t(std::upper_bound(cell.entries.begin(), cell.entries.end(), result,
                                                      [](u32 l, const CellEntry& e) { return l < e.layer; }) -
                                     cell.entries.begin());
            cell.entries.insert(cell.entries.begin() + i64(at), CellEntry{result, qs});
            cell.boxes.insert(cell.boxes.begin() + i64(at), stored);
        }
    return result;
}

// ---- Batch submission ----

void draw_pending(Ps2Gpu* g) {
    if (g->prims.empty() || !g->gs) {
        reset_pending(g);
        return;
    }
    ps2gpu::Dev* dev = g->dev;

    // 1. Layers become groups, vertices sorted by layer.
    if (!g->interlock && !g->tile_batch) {
        g->layer_starts.assign(g->layer_count + 1, 0);
        for (const ps2gpu::Vertex& v : g->vertices)
            g->layer_starts[g->prim_layer[v.pid] + 1]++;
        for (u32 l = 0; l < g->layer_count; ++l)
            g->layer_starts[l + 1] += g->layer_starts[l];
        g->groups.clear();
        for (u32 l = 0; l < g->layer_count; ++l)
            if (g->layer_starts[l + 1] > g->layer_starts[l])
                g->groups.push_back({g->layer_starts[l], g->layer_starts[l + 1] - g->layer_starts[l]});
        g->sorted_vertices.resize(g->vertices.size());
        for (const ps2gpu::Vertex& v : g->vertices)
            g->sorted_vertices[g->layer_starts[g->prim_layer[v.pid]]++] = v;
        g->vertices.swap(g->sorted_vertices);
    }
    if (g->tile_batch && !g->scale_now.one())
        drop_hd_targets(g);

    // 2. Staging.
    g->flushes++;
    u32* frame_stage = dev->stage(kStageFrame, kStageWords);
    u32* z_stage = dev->stage(kStageZ, kStageWords);
    if (!frame_stage || !z_stage) {
        reset_pending(g);
        return;
    }

    // 3. Targets.
    Target* t = get_target(g, g->batch_fbp, g->batch_fbw, false, nullptr);
    Target* tz = nullptr;
    if (t && g->batch_z)
        tz = get_target(g, g->batch_zbp, g->batch_fbw, true, t);
    if (!t || (g->batch_z && !tz)) {
        reset_pending(g);
        return;
    }

    // 4. Coherence: other targets over the batch's rows, texture sources,
    // then the frame and Z uploads.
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
    Rect up_frame, up_z;
    auto upload_target = [&](Target* target, u32* stage_words, Rect* up) {
        if (contains(target->valid, g->batch_rect))
            return;
        resolve(g, *target);
        *up = target->valid.empty() ? g->batch_rect : unite(target->valid, g->batch_rect);
        move_rect(g->gs->mem, target->is_z, target->base * 32, target->width, *up, stage_words);
        target->valid = *up;
    };
    upload_target(t, frame_stage, &up_frame);
    if (tz)
        upload_target(tz, z_stage, &up_z);

    // 5, 6. Buffer sizes.
    const u64 vertex_bytes = g->vertices.size() * sizeof(ps2gpu::Vertex);
    const u64 prim_bytes = g->prims.size() * sizeof(Prim);
    bool grown = false;
    if (!dev->ensure(kBufVertices, vertex_bytes, &grown) || !dev->ensure(kBufPrims, prim_bytes, &grown) ||
        !dev->ensure(kBufClut, std::max<u64>(g->clut_versions.size(), kClutBytes), &grown)) {
        reset_pending(g);
        return;
    }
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
            !dev->ensure(kBufTileTris, std::max<u64>(g->tile_tris.size() * 4, 4), &grown)) {
            reset_pending(g);
            return;
        }
    }

    // 7. Replacement texels not yet on the device.
    if (g->rep_uploaded < g->rep_texels.size()) {
        bool rep_grown = false;
        if (!dev->ensure(kBufRep, g->rep_limit * 4, &rep_grown)) {
            reset_pending(g);
            return;
        }
        const u64 from = rep_grown ? 0 : g->rep_uploaded;
        dev->upload(kBufRep, from * 4, g->rep_texels.data() + from, (g->rep_texels.size() - from) * 4);
        g->rep_uploaded = g->rep_texels.size();
    }

    // 8, 9. The larger images this batch is drawn into as well.
    apply_scale(g);
    HdTarget* h = nullptr;
    HdTarget* hz = nullptr;
    HdTarget* tex_src = nullptr;
    Rect tex_area;
    if (!g->scale_now.one()) {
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
            tex_src = hd_texture_source(g, *h, &tex_area);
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
            if (up_frame.empty() && !t->dirty.empty() && missing(h))
                resolve(g, *t);
            if (hz && up_z.empty() && !tz->dirty.empty() && missing(hz))
                resolve(g, *tz);
        } else {
            // Drawn at GS resolution only: larger images of these buffers
            // take the pages from GS memory again.
            hd_forget(fh, g->batch_rect);
            if (g->batch_z)
                hd_forget(hd_find(g, g->batch_zbp, g->batch_fbw, true), g->batch_rect);
        }
    }

    // 10. Uploads.
    dev->upload(kBufVertices, 0, g->vertices.data(), vertex_bytes);
    if (g->tile_batch) {
        dev->upload(kBufTiles, 0, g->tile_entries.data(), g->tile_entries.size() * 4);
        dev->upload(kBufTileTris, 0, g->tile_tris.data(), g->tile_tris.size() * 4);
    }
    dev->upload(kBufPrims, 0, g->prims.data(), prim_bytes);
    if (g->batch_tex) {
        for (u32 p : g->tex_pages)
            dev->upload(kBufVram, u64(p) * kPageBytes, g->gs->mem + u64(p) * (kPageBytes / 4), kPageBytes);
        dev->upload(kBufClut, 0, g->clut_versions.data(), g->clut_versions.size());
    }

    // 11-13. Record, draw at GS resolution, then into the larger images.
    dev->begin();
    if (h) {
        u32 slots = 0;
        if (tex_src) {
            record_refresh(g, *tex_src, tex_area, slots);
            const Scale& sc = tex_src->scale;
            const u32 x = ceil_scaled(u32(tex_area.x0), sc.num_x, sc.den_x);
            const u32 y = ceil_scaled(u32(tex_area.y0), sc.num_y, sc.den_y);
            dev->copy_image(tex_src->image, g->hdtex, i32(x), i32(y),
                            ceil_scaled(u32(tex_area.x1) + 1, sc.num_x, sc.den_x) - x,
                            ceil_scaled(u32(tex_area.y1) + 1, sc.num_y, sc.den_y) - y);
        }
        record_refresh(g, *h, g->batch_rect, slots);
        if (hz)
            record_refresh(g, *hz, g->batch_rect, slots);
    }
    if (!up_frame.empty())
        dev->stage_to_image(kStageFrame, 0, u32(up_frame.x1 - up_frame.x0 + 1), t->image, up_frame.x0, up_frame.y0,
                            u32(up_frame.x1 - up_frame.x0 + 1), u32(up_frame.y1 - up_frame.y0 + 1));
    if (tz && !up_z.empty())
        dev->stage_to_image(kStageZ, 0, u32(up_z.x1 - up_z.x0 + 1), tz->image, up_z.x0, up_z.y0,
                            u32(up_z.x1 - up_z.x0 + 1), u32(up_z.y1 - up_z.y0 + 1));
    ps2gpu::Pass pass{};
    pass.frame = t->image;
    pass.z = tz ? tz->image : g->scratch_image;
    pass.hd = nullptr;
    pass.constants.ndc[0] = pass.constants.ndc[1] = 1.0f / 1024.0f;
    pass.constants.scale[0] = pass.constants.scale[1] = 1;
    pass.constants.den[0] = pass.constants.den[1] = 1;
    pass.width = pass.height = kSpace;
    // Every pixel a primitive may cover lies in the batch rectangle; outside
    // it the shader would only reject fragments (huge triangles cost a lot).
    pass.scissor = {g->batch_rect.x0, g->batch_rect.y0, u32(g->batch_rect.x1 - g->batch_rect.x0 + 1),
                    u32(g->batch_rect.y1 - g->batch_rect.y0 + 1)};
    if (g->tile_batch) {
        if (dev->tiles())
            dev->draw_tiles(pass, u32(g->tile_entries.size() / 4));
        g->groups_drawn += 1;
    } else {
        dev->draw(pass, g->groups.data(), g->groups.size());
        g->groups_drawn += g->groups.size();
    }
    if (h && !g->tile_batch) {
        const Scale& sc = h->scale;
        const u32 iw = ceil_scaled(h->width_px, sc.num_x, sc.den_x), ih = ceil_scaled(h->height_px, sc.num_y, sc.den_y);
        ps2gpu::Pass big = pass;
        big.frame = h->image;
        big.z = hz ? hz->image : pass.z;
        if (tex_src) {
            big.hd = g->hdtex;
            big.constants.src[0] = tex_src->width_px;
            big.constants.src[1] = tex_src->rows * 32;
        }
        big.width = pow2_at_least(iw);
        big.height = pow2_at_least(ih);
        big.constants.ndc[0] = float(2.0 * sc.num_x / sc.den_x / big.width);
        big.constants.ndc[1] = float(2.0 * sc.num_y / sc.den_y / big.height);
        big.constants.scale[0] = sc.num_x;
        big.constants.scale[1] = sc.num_y;
        big.constants.den[0] = sc.den_x;
        big.constants.den[1] = sc.den_y;
        const Rect& b = g->batch_rect;
        const u32 sx = ceil_scaled(u32(b.x0), sc.num_x, sc.den_x), sy = ceil_scaled(u32(b.y0), sc.num_y, sc.den_y);
        big.scissor = {i32(sx), i32(sy), ceil_scaled(u32(b.x1) + 1, sc.num_x, sc.den_x) - sx,
                       ceil_scaled(u32(b.y1) + 1, sc.num_y, sc.den_y) - sy};
        dev->draw(big, g->groups.data(), g->groups.size());
    }

    // 14. Texture page stamps for replacement.
    if (!g->page_stamp.empty()) {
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

    // 15. Submission; what was drawn becomes dirty.
    if (submit_timed(g, false)) {
        t->dirty = unite(t->dirty, g->batch_rect);
        if (tz)
            tz->dirty = unite(tz->dirty, g->batch_rect);
    } else {
        t->dirty = t->valid = Rect{};
        if (tz)
            tz->dirty = tz->valid = Rect{};
        for (HdTarget* hd : {h, hz})
            if (hd)
                std::fill(hd->page_valid.begin(), hd->page_valid.end(), 0);
    }
    reset_pending(g);
}

// ---- Primitive intake ----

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

void on_prim(void* user, const Ps2GsPrim* prim);

void take_prim(Ps2Gpu* g, const Ps2GsPrim& p) {
    const bool sprite = p.kind == 6;
    const u32 attr = p.attr;
    const bool iip = attr >> 3 & 1, tme = attr >> 4 & 1, fge = attr >> 5 & 1, abe = attr >> 6 & 1;
    const bool aa1 = attr >> 7 & 1, fst = tme && (attr >> 8 & 1);

    // 2. What the renderer cannot draw, or draws simplified.
    if (tme) {
        if (!ps2_gs_psm_valid(field(p.tex0, 20, 6)) || field(p.tex0, 26, 4) > 10 || field(p.tex0, 30, 4) > 10) {
            g->unsupported[R_TEXTURE]++;
            return;
        }
        if (field(p.tex1, 2, 3) != 0 && (field(p.tex1, 6, 3) & 6) != 0)
            g->unsupported[R_MIPMAP]++;
    }
    if (aa1)
        g->unsupported[R_AA]++;
    if (p.dthe & 1)
        g->unsupported[R_DITHER]++;
    const u32 fbp = field(p.frame, 0, 9), fbw = field(p.frame, 16, 6), fpsm = field(p.frame, 24, 6);
    if ((fpsm & 0x3E) != 0 || fbw == 0) {
        g->unsupported[R_FRAME]++;
        return;
    }
    const bool zte = p.test >> 16 & 1;
    const u32 zbp = field(p.zbuf, 0, 9), zpsm = field(p.zbuf, 24, 4);
    if (zte && (zpsm & 0xE) != 0) {
        g->unsupported[R_ZBUF]++;
        return;
    }

    // 3. A new frame or Z buffer, or a full batch, ends the pending batch.
    if (!g->prims.empty()) {
        if (g->batch_fbp != fbp || g->batch_fbw != fbw || g->batch_fpsm != fpsm ||
            (zte && g->batch_z && (g->batch_zbp != zbp || g->batch_zpsm != zpsm))) {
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

    // 4. A texture read over what the batch draws waits for the batch.
    u32 tex_span = 0;
    const u32 tbp0 = field(p.tex0, 0, 14);
    if (tme) {
        tex_span = texture_blocks(p);
        if (!g->prims.empty()) {
            u32 f, e;
            batch_rows(g, false, &f, &e);
            bool hit = ranges_overlap(tbp0, tbp0 + tex_span, f, e);
            if (!hit && g->batch_z) {
                batch_rows(g, true, &f, &e);
                hit = ranges_overlap(tbp0, tbp0 + tex_span, f, e);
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

    // 5. Z of the batch.
    if (zte) {
        g->batch_z = true;
        g->batch_zbp = zbp;
        g->batch_zpsm = zpsm;
    }

    // 6. Pixel rectangle.
    const i32 ofx = i32(field(p.xyoffset, 0, 16)), ofy = i32(field(p.xyoffset, 32, 16));
    const u32 n = sprite ? 2 : 3;
    float gx[3], gy[3];
    i32 fx[3], fy[3];
    // Signed, as the CPU renderer reads them: a line's triangles lie half a
    // pixel either side of it and so may reach below 0 or past 0xFFFF.
    for (u32 i = 0; i < n; ++i) {
        fx[i] = i32(p.v[i].x) - ofx;
        fy[i] = i32(p.v[i].y) - ofy;
        gx[i] = float(fx[i]) / 16.0f;
        gy[i] = float(fy[i]) / 16.0f;
    }
    float minx = gx[0], maxx = gx[0], miny = gy[0], maxy = gy[0];
    for (u32 i = 1; i < n; ++i) {
        minx = std::min(minx, gx[i]);
        maxx = std::max(maxx, gx[i]);
        miny = std::min(miny, gy[i]);
        maxy = std::max(maxy, gy[i]);
    }
    const i32 scax0 = i32(field(p.scissor, 0, 11)), scax1 = i32(field(p.scissor, 16, 11));
    const i32 scay0 = i32(field(p.scissor, 32, 11)), scay1 = i32(field(p.scissor, 48, 11));
    Rect r{std::max(scax0, i32(std::ceil(minx))), std::max(scay0, i32(std::ceil(miny))),
           std::min(scax1, i32(std::ceil(maxx)) - 1), std::min(scay1, i32(std::ceil(maxy)) - 1)};
    const bool one = g->scale_now.one();
    if (r.empty()) {
        if (one)
            return;
        const float m = 0.5f - 0.25f / std::max(float(g->scale_now.num_x) / float(g->scale_now.den_x),
                                                float(g->scale_now.num_y) / float(g->scale_now.den_y));
        r = Rect{std::max(scax0, i32(std::ceil(minx - m))), std::max(scay0, i32(std::ceil(miny - m))),
                 std::min({scax1, i32(fbw * 64) - 1, i32(std::ceil(maxx + m)) - 1}),
                 std::min(scay1, i32(std::ceil(maxy + m)) - 1)};
        if (r.empty())
            return;
    }

    // 7. Flags and the untextured words.
    const Ps2GsVertex& last = p.v[n - 1];
    Prim rec{};
    if (!sprite && iip)
        rec.flags |= F_GOURAUD;
    if (!sprite && !(p.v[0].z == p.v[1].z && p.v[1].z == p.v[2].z))
        rec.flags |= F_ZINTERP;
    if (abe)
        rec.flags |= F_ABE;
    if (p.pabe & 1)
        rec.flags |= F_PABE;
    if (p.fba & 1)
        rec.flags |= F_FBA;
    if (p.colclamp & 1)
        rec.flags |= F_COLCLAMP;
    if (fpsm == PS2_PSMCT24)
        rec.flags |= F_FB24;
    if (zpsm == 1)
        rec.flags |= F_Z24;
    if (p.zbuf >> 32 & 1)
        rec.flags |= F_ZMSK;
    if (fge)
        rec.flags |= sprite ? F_FOG : F_FOG | F_FOG_INTERP;
    if (sprite)
        rec.flags |= F_SPRITE;
    rec.rgba = last.rgba;
    rec.z = last.z;
    rec.fbmsk = u32(p.frame >> 32);
    rec.test = u32(p.test);
    rec.alpha = u32(p.alpha);
    rec.fix = field(p.alpha, 32, 8);
    rec.sx = u32(scax0) | u32(scax1) << 16;
    rec.sy = u32(scay0) | u32(scay1) << 16;
    if (fge)
        rec.fog = field(p.fogcol, 0, 24) | (last.f & 0xFF) << 24;

    // 8. Texture words.
    if (tme) {
        u32 first_page = tbp0 / 32, last_page = (tbp0 + tex_span - 1) / 32;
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
            rec.spx0 = fx[0];
            rec.spx1 = fx[1];
            rec.spu0 = p.v[0].uv & 0x3FFF;
            rec.spu1 = p.v[1].uv & 0x3FFF;
            rec.spy0 = fy[0];
            rec.spy1 = fy[1];
            rec.spv0 = p.v[0].uv >> 16 & 0x3FFF;
            rec.spv1 = p.v[1].uv >> 16 & 0x3FFF;
        }
    }

    // 10, 11. The record, then its group or tiles.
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
                const i32 xs[4] = {fx[0], fx[1], fx[1], fx[0]}, ys[4] = {fy[0], fy[0], fy[1], fy[1]};
                std::copy(xs, xs + 4, shape.x);
                std::copy(ys, ys + 4, shape.y);
            } else {
                std::copy(fx, fx + 3, shape.x);
                std::copy(fy, fy + 3, shape.y);
            }
            make_edges(shape);
        }
        Rect lr = r;
        if (!one) {
            lr.x0 = std::max(scax0, i32(std::floor(minx)));
            lr.y0 = std::max(scay0, i32(std::floor(miny)));
        }
        const u32 layer = layer_for(g, lr, shape);
        g->prim_layer.push_back(layer);
        g->layer_count = std::max(g->layer_count, layer + 1);
    }

    // 12, 13.
    g->batch_rect = unite(g->batch_rect, r);
    const size_t before = g->vertices.size();
    if (sprite) {
        const Ps2GsVertex& v0 = p.v[0];
        const Ps2GsVertex& v1 = p.v[1];
        float s0, s1, t0, t1, q;
        if (fst) {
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
            if (fst)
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
    g->drawn++;
}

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

// ---- GS memory hooks ----

void flush_all(Ps2Gpu* g, bool forget) {
    if (!g->gs) {
        reset_pending(g);
        return;
    }
    Use use(g);
    draw_pending(g);
    for (Target* t : g->targets) {
        resolve(g, *t);
        if (forget)
            t->valid = Rect{};
    }
}

void on_flush(void* user) {
    flush_all(static_cast<Ps2Gpu*>(user), false);
}

int on_writes(void* user, u32 first, u32 end) {
    const Ps2Gpu* g = static_cast<const Ps2Gpu*>(user);
    for (const Target* t : g->targets)
        if (rows_overlap(*t, t->dirty, first, end))
            return 1;
    if (!g->prims.empty()) {
        u32 f, e;
        batch_rows(g, false, &f, &e);
        if (ranges_overlap(f, e, first, end))
            return 1;
        if (g->batch_z) {
            batch_rows(g, true, &f, &e);
            if (ranges_overlap(f, e, first, end))
                return 1;
        }
    }
    return 0;
}

int on_touches(void* user, u32 first, u32 end) {
    if (on_writes(user, first, end))
        return 1;
    const Ps2Gpu* g = static_cast<const Ps2Gpu*>(user);
    if (g->prims.empty())
        return 0;
    if (end - first >= PS2_GS_BLOCKS)
        return g->tex_pages.empty() ? 0 : 1;
    if (end <= first)
        return 0;
    for (u32 pg = first / 32; pg <= (end - 1) / 32; ++pg)
        if (g->tex_page_used[pg % kPages])
            return 1;
    return 0;
}

void on_flush_blocks(void* user, u32 first, u32 end) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->gs) {
        reset_pending(g);
        return;
    }
    Use use(g);
    draw_pending(g);
    for (Target* t : g->targets)
        if (rows_overlap(*t, t->dirty, first, end))
            resolve(g, *t);
}

void on_changed(void* user, u32 first, u32 end) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->page_stamp.empty()) {
        const u64 stamp = ++g->page_gen;
        if (end - first >= PS2_GS_BLOCKS) {
            std::fill(g->page_stamp.begin(), g->page_stamp.end(), stamp);
        } else if (end > first) {
            for (u32 pg = first / 32; pg <= (end - 1) / 32; ++pg) {
                g->page_stamp[pg % kPages] = stamp;
                g->page_rendered[pg % kPages] = 0;
            }
        }
    }
    Use use(g);
    targets_forget(g, first, end);
}

void on_copy_dest(void* user, u32 first, u32 end) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->page_stamp.empty())
        std::fill(g->page_stamp.begin(), g->page_stamp.end(), ++g->page_gen);
    Use use(g);
    targets_forget(g, first, end);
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

// Staged words as RGBA8 rows, alpha 255; output row k from source row rows[k].
template <typename Row>
void put_rows(u8* data, const u32* src, u32 src_w, u32 w, u32 h, Row source_row) {
    for (u32 k = 0; k < h; ++k) {
        const u32* in = src + u64(source_row(k)) * src_w;
        u8* out = data + u64(k) * w * 4;
        for (u32 i = 0; i < w; ++i, out += 4) {
            const u32 v = in[std::min(i, src_w - 1)];
            out[0] = u8(v);
            out[1] = u8(v >> 8);
            out[2] = u8(v >> 16);
            out[3] = 255;
        }
    }
}

// The shown picture straight from the GPU images: the target at GS
// resolution, or the frame buffer's larger image at an internal scale. 0
// sends the GS to read GS memory itself.
int on_picture(void* user, const Ps2GsPicture* pic, u8* data, u64 len, u32* w, u32* h) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->gs)
        return 0;
    Use use(g);
    if (data)
        g->picture++;
    choose_native_scale(g, *pic);
    apply_scale(g);
    if (pic->psm >= 2 || pic->width == 0 || pic->height == 0)
        return 0;
    const u32 H = pic->height, v = pic->frame_interlace ? (H + 1) / 2 : H;
    const u32 field = pic->phase & 1;
    // In 64 bits: a display origin near the top of the u32 range must not wrap
    // round into the buffer.
    const u64 right = u64(pic->dbx) + pic->width, bottom = u64(pic->dby) + v;
    const bool inside = u64(pic->fbw) * 64 >= right && bottom <= kSpace;
    ps2gpu::Dev* dev = g->dev;

    if (g->scale_now.one()) {
        draw_pending(g);
        if (g->compact_wanted)
            ps2gpu::compact_reps(g);
        Target* t = nullptr;
        for (Target* c : g->targets)
            if (!c->is_z && c->base == pic->fbp && c->width == pic->fbw)
                t = c;
        if (!t || !inside)
            return 0;
        const Rect shown{i32(pic->dbx), i32(pic->dby), i32(right) - 1, i32(bottom) - 1};
        if (!contains(t->valid, shown))
            return 0;
        *w = pic->width;
        *h = H;
        if (!data)
            return 1;
        if (len < u64(pic->width) * H)
            return 0;
        u32* words = dev->stage(ps2gpu::Stage::readback, u64(v) * pic->width);
        if (!words)
            return 0;
        dev->begin();
        dev->image_to_stage(t->image, i32(pic->dbx), i32(pic->dby), pic->width, v, ps2gpu::Stage::readback, 0,
                            pic->width);
        if (!submit_timed(g, true))
            return 0;
        g->direct_pictures++;
        put_rows(data, words, pic->width, pic->width, H, [&](u32 j) {
            return pic->frame_interlace ? (j < field ? 0 : (j - field) / 2) : j;
        });
        return 1;
    }

    if (inside) {
        const u32 base = pic->fbp * 32, row_blocks = pic->fbw * 32;
        on_flush_blocks(g, base + (pic->dby / 32) * row_blocks, base + ((pic->dby + v - 1) / 32 + 1) * row_blocks);
    } else {
        draw_pending(g);
        for (Target* t : g->targets)
            resolve(g, *t);
    }
    if (g->compact_wanted)
        ps2gpu::compact_reps(g);
    const Scale& s = g->scale_now;
    Scale ps = s;
    if (pic->frame_interlace) {
        ps.num_y = 2 * s.num_y;
        reduce_axis(&ps.num_y, &ps.den_y);
    }
    HdTarget* hd = nullptr;
    if (inside && bottom <= 512)
        hd = hd_get(g, pic->fbp, pic->fbw, false, ps);
    if (!hd)
        return 0;
    hd->shown = true;
    hd->rows = std::min(kHdRows, (v + pic->dby + 31) / 32);
    *w = ceil_scaled(pic->width, s.num_x, s.den_x);
    *h = ceil_scaled(H, s.num_y, s.den_y);
    if (!data)
        return 1;
    if (len < u64(*w) * *h)
        return 0;
    const u32 x = ceil_scaled(pic->dbx, s.num_x, s.den_x), y = ceil_scaled(pic->dby, ps.num_y, ps.den_y);
    const u32 sw = ceil_scaled(pic->dbx + pic->width, s.num_x, s.den_x) - x;
    const u32 sh = ceil_scaled(pic->dby + v, ps.num_y, ps.den_y) - y;
    u32* words = dev->stage(ps2gpu::Stage::readback, u64(sw) * sh);
    if (!words)
        return 0;
    dev->begin();
    u32 slots = 0;
    record_refresh(g, *hd, Rect{i32(pic->dbx), i32(pic->dby), i32(pic->dbx + pic->width) - 1, i32(pic->dby + v) - 1},
                   slots, &g->pages_at_picture);
    dev->image_to_stage(hd->image, i32(x), i32(y), sw, sh, ps2gpu::Stage::readback, 0, sw);
    if (!submit_timed(g, true)) {
        std::fill(hd->page_valid.begin(), hd->page_valid.end(), 0);
        return 0;
    }
    g->hd_pictures++;
    const i64 o = pic->frame_interlace ? i64(ceil_scaled(field, s.num_y, s.den_y)) : 0;
    put_rows(data, words, sw, *w, *h, [&](u32 k) { return u32(std::clamp<i64>(i64(k) - o, 0, i64(sh) - 1)); });
    return 1;
}

// Device factories by API number; no Direct3D 11 device in this build.
using Factory = ps2gpu::Dev* (*)(const ps2gpu::DevOptions&, char*, size_t);
Factory factory(int api) {
    switch (api) {
    case 0: return &ps2gpu::make_vulkan;
    case 1: return &ps2gpu::make_opengl;
    default: return nullptr;
    }
}

} // namespace

ps2gpu::TexRep* ps2gpu::rep_of(Ps2Gpu* gpu) {
    return gpu;
}

extern "C" {

const char* ps2_gpu_api_name(int api) {
    switch (api) {
    case 0: return "vulkan";
    case 1: return "opengl";
    case 2: return "direct3d11";
    default: return "?";
    }
}

int ps2_gpu_api_built(int api) {
    return unsigned(api) <= 2 && factory(api) ? 1 : 0;
}

Ps2Gpu* ps2_gpu_create(const Ps2GpuOptions* options, char* text, size_t capacity) {
    Ps2GpuOptions o{};
    if (options)
        o = *options;
    Factory make = unsigned(o.api) <= 2 ? factory(o.api) : nullptr;
    if (!make) {
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer not built in this version");
        return nullptr;
    }
    ps2gpu::DevOptions dev_options{};
    dev_options.software = o.software;
    dev_options.validate = o.validate;
    dev_options.no_interlock = o.no_interlock;
    ps2gpu::Dev* dev = make(dev_options, text, capacity);
    if (!dev)
        return nullptr;
    Ps2Gpu* g = new (std::nothrow) Ps2Gpu;
    if (!g) {
        delete dev;
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer resource creation failed");
        return nullptr;
    }
    g->dev = dev;
    g->rep_dev = dev;
    g->api = o.api;
    g->hd_textures = o.hd_textures != 0;
    bool ok;
    {
        Use use(g);
        g->interlock = dev->interlock();
        if (const char* limit = std::getenv("PS2_GPU_BATCH"))
            g->batch_limit = std::strtoul(limit, nullptr, 10);
        const char* tiles = std::getenv("PS2_GPU_TILES");
        if (tiles && std::strcmp(tiles, "1") == 0 && !g->interlock && dev->tiles()) {
            g->tiles = true;
            g->tile_lists.resize(kCells);
        }
        g->max_dim = dev->max_dim();
        g->max_viewport = dev->max_viewport();
        const u64 storage = dev->max_storage();
        g->rep_limit = storage < (u64(256) << 20) ? storage / 4 : 0x4000000;
        g->scratch_image = dev->make_image(kSpace, kSpace);
        ok = g->scratch_image && dev->ensure(kBufVertices, 64 << 10, nullptr) &&
             dev->ensure(kBufPrims, 64 << 10, nullptr) && dev->ensure(kBufVram, PS2_GS_MEM_BYTES, nullptr) &&
             dev->ensure(kBufClut, kClutBytes, nullptr) && dev->ensure(kBufRep, 16, nullptr) &&
             dev->stage(kStageFrame, kStageWords) && dev->stage(kStageZ, kStageWords) &&
             dev->stage(kStageBlocks, 0x100000);
    }
    if (!ok) {
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer resource creation failed");
        ps2_gpu_destroy(g);
        return nullptr;
    }
    return g;
}

void ps2_gpu_destroy(Ps2Gpu* gpu) {
    if (!gpu)
        return;
    if (gpu->dev) {
        {
            Use use(gpu);
            drop_hd_targets(gpu);
            gpu->dev->free_image(gpu->hdtex);
            for (Target* t : gpu->targets)
                gpu->dev->free_image(t->image);
            gpu->dev->free_image(gpu->scratch_image);
        }
        delete gpu->dev;
    }
    for (Target* t : gpu->targets)
        delete t;
    delete gpu;
}

void ps2_gpu_attach(Ps2Gpu* gpu, struct Ps2Gs* gs) {
    gpu->gs = gs;
    gpu->rep_gs = gs;
    Ps2GsHooks& h = gs->hooks;
    h.user = gpu;
    h.on_prim = on_prim;
    h.on_flush = on_flush;
    h.on_flush_blocks = on_flush_blocks;
    h.on_writes = on_writes;
    h.on_touches = on_touches;
    h.on_changed = on_changed;
    h.on_copy_dest = on_copy_dest;
    h.on_picture = on_picture;
}

void ps2_gpu_flush(Ps2Gpu* gpu) {
    flush_all(gpu, false);
}

void ps2_gpu_forget(Ps2Gpu* gpu) {
    flush_all(gpu, true);
}

int ps2_gpu_api(const Ps2Gpu* gpu) {
    return gpu->api;
}

int ps2_gpu_interlock(const Ps2Gpu* gpu) {
    return gpu->interlock ? 1 : 0;
}

int ps2_gpu_tiles(const Ps2Gpu* gpu) {
    return gpu->tiles ? 1 : 0;
}

const char* ps2_gpu_device_name(const Ps2Gpu* gpu) {
    return gpu->dev->name();
}

int ps2_gpu_kind(const Ps2Gpu* gpu) {
    return gpu->dev->kind();
}

uint64_t ps2_gpu_vram_mib(const Ps2Gpu* gpu) {
    return gpu->dev->vram_mib();
}

void ps2_gpu_info(Ps2Gpu* gpu, Ps2GpuInfo* out) {
    gpu->dev->info(out);
}

// The largest multiple up to 4 whose pictures the device holds; it takes
// effect at the next picture or batch.
int ps2_gpu_set_scale(Ps2Gpu* gpu, int multiple) {
    gpu->native_size.store(0, std::memory_order_relaxed);
    int applied = 1;
    for (int m = std::min(multiple, 4); m >= 2 && applied == 1; --m) {
        const u32 um = u32(m);
        if (gpu->max_dim >= 640 * um && gpu->max_dim >= 1024 * um && gpu->max_viewport >= pow2_at_least(1024 * um) &&
            gpu->max_viewport >= pow2_at_least(640 * um))
            applied = m;
    }
    gpu->scale_request.store(pack_scale(u32(applied), 1, u32(applied), 1), std::memory_order_relaxed);
    return applied;
}

// A picture of that size; the scale is chosen at the next picture. Zero or
// negative sizes turn it off.
void ps2_gpu_set_native(Ps2Gpu* gpu, int width, int height) {
    gpu->native_size.store(width > 0 && height > 0 ? u64(u32(width)) | u64(u32(height)) << 32 : 0,
                           std::memory_order_relaxed);
}

uint64_t ps2_gpu_submit_ns(const Ps2Gpu* gpu) {
    return gpu->dev->submit_ns.load();
}

void ps2_gpu_stats(Ps2RenderStats* out, const Ps2Gpu* gpu) {
    out->drawn = gpu->drawn;
    out->lines = gpu->lines;
    out->groups = gpu->groups_drawn;
    out->flushes = gpu->flushes;
    out->resolves = gpu->resolves;
    out->readback_kib = gpu->readback_kib;
    out->direct_pictures = gpu->direct_pictures;
    out->api_errors = gpu->dev->errors;
    out->validation_messages = gpu->dev->messages;
    std::memcpy(out->refused, gpu->unsupported, sizeof out->refused);
}

void ps2_gpu_hd_stats(Ps2GpuHdStats* out, const Ps2Gpu* gpu) {
    out->scale = gpu->scale_int;
    out->hd_targets = u32(gpu->hd_targets.size());
    out->hd_flushes = gpu->hd_flushes;
    out->hd_skipped = gpu->hd_skipped;
    out->pages_refreshed = gpu->pages_refreshed;
    out->pictures = gpu->hd_pictures;
    out->lo_flushes = gpu->lo_flushes;
    out->lo_prims = gpu->lo_prims;
    out->hd_tex_shown = gpu->hd_tex_shown;
    out->pages_at_picture = gpu->pages_at_picture;
    out->hd_tex_flushes = gpu->hd_tex_flushes;
}

} // extern "C"
