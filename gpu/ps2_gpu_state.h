// The hardware renderer front end's own state: the renderer record, the
// rectangles, render targets and larger targets it keeps, and the functions
// its files share. Private to gpu/; callers use gpu/ps2_gpu.h.
#pragma once

#include "gpu/ps2_gpu.h"

#include "gpu/gpu_device.h"
#include "gpu/gs_prim.h"
#include "gpu/texture_rep.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_sw.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <vector>

namespace ps2gpu::front {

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

inline Rect unite(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

inline bool contains(const Rect& outer, const Rect& inner) {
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

// The draw groups of a pending batch: each primitive's layer, the outlines
// and a grid of kCells cells holding each layer's boxes.
struct Layers {
    std::vector<Shape> shapes;
    std::vector<i32> shape_seen;
    std::vector<u32> prim_layer;
    u32 layer_count = 0;
    std::vector<Cell> cells = std::vector<Cell>(kCells);
    std::vector<u32> used_cells;
    std::vector<ps2gpu::Vertex> sorted_vertices;
    std::vector<u32> layer_starts;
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
inline u64 pack_scale(u32 nx, u32 dx, u32 ny, u32 dy) {
    return u64(nx & 0xFFFF) | u64(dx & 0xFFFF) << 16 | u64(ny & 0xFFFF) << 32 | u64(dy & 0xFFFF) << 48;
}

inline u32 ceil_scaled(u64 v, u32 num, u32 den) {
    return u32((v * num + den - 1) / den);
}

inline u32 pow2_at_least(u32 v) {
    u32 p = 1;
    while (p < v && p < 0x80000000u)
        p <<= 1;
    return p;
}

// num/den reduced, or 1/1 unless 1 <= den <= num (no scale below 1).
inline void reduce_axis(u32* num, u32* den) {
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

// Block ranges [first, end) modulo the 16,384 blocks of GS memory.
inline bool ranges_overlap(u32 af, u32 ae, u32 bf, u32 be) {
    const u32 an = ae - af, bn = be - bf;
    if (an == 0 || bn == 0 || ae < af || be < bf)
        return false;
    if (an >= PS2_GS_BLOCKS || bn >= PS2_GS_BLOCKS)
        return true;
    const u32 a = af % PS2_GS_BLOCKS, b = bf % PS2_GS_BLOCKS;
    return (b - a + PS2_GS_BLOCKS) % PS2_GS_BLOCKS < an || (a - b + PS2_GS_BLOCKS) % PS2_GS_BLOCKS < bn;
}

// Whether two pixels of a rectangle of a buffer `width` pages wide share a
// GS memory word: past the width the addressing wraps to the next page row,
// past 512 pages to the start of memory.
inline bool rect_shares_words(const Rect& r, u32 width) {
    return !r.empty() && (r.x1 >= i32(width * 64) || u32(r.y1 / 32) * width + u32(r.x1 / 64) >= kPages);
}

// The whole page rows of a buffer that a rectangle's rows lie in.
inline void rect_rows(u32 base, u32 width, const Rect& r, u32* first, u32* end) {
    *first = base * 32 + u32(r.y0 / 32) * width * 32;
    *end = base * 32 + u32(r.y1 / 32 + 1) * width * 32;
}

} // namespace ps2gpu::front

// Texture replacement's state is the base (gpu/texture_rep.h).
struct Ps2Gpu : ps2gpu::TexRep {
    ps2gpu::Dev* dev = nullptr;
    int32_t api = 0;
    bool interlock = false;
    uint64_t batch_limit = 0;
    bool tiles = false;
    bool tile_batch = false;
    std::vector<std::vector<uint32_t>> tile_lists;
    std::vector<uint32_t> used_tiles;
    std::vector<uint32_t> tile_entries; // four words a used tile
    std::vector<uint32_t> tile_tris;
    bool hd_textures = false;
    ps2gpu::Image* scratch_image = nullptr;
    std::vector<ps2gpu::front::Target*> targets;
    uint64_t target_clock = 0;
    Ps2Gs* gs = nullptr;

    // The pending batch.
    std::vector<ps2gpu::Vertex> vertices;
    std::vector<ps2gpu::Prim> prims;
    std::vector<ps2gpu::Group> groups;
    ps2gpu::front::Layers layers;
    ps2gpu::front::Rect batch_rect;
    bool batch_z = false, batch_tex = false;
    uint32_t batch_fbp = 0, batch_fbw = 0, batch_fpsm = 0;
    uint32_t batch_zbp = 0, batch_zpsm = 0;
    std::vector<uint8_t> clut_versions;
    uint64_t clut_stamp = 0;
    uint8_t tex_page_used[ps2gpu::front::kPages] = {};
    std::vector<uint32_t> tex_pages;

    // Counters of the render statistics.
    uint64_t drawn = 0, lines = 0, groups_drawn = 0, flushes = 0, resolves = 0, readback_kib = 0;
    uint64_t direct_pictures = 0;
    uint64_t unsupported[9] = {};
    // Primitives whose pixels share GS memory words with other pixels of the
    // batch are drawn by the CPU renderer, in the GS's order.
    Ps2Sw* handover = nullptr;
    uint64_t handed_over = 0;

    // Internal resolution. The two words are written by other threads too.
    std::atomic<uint64_t> scale_request{ps2gpu::front::pack_scale(1, 1, 1, 1)};
    std::atomic<uint64_t> native_size{0};
    ps2gpu::front::Scale scale_now;
    int32_t scale_int = 1;
    std::vector<ps2gpu::front::HdTarget*> hd_targets;
    uint64_t hd_clock = 0;
    ps2gpu::Image* hdtex = nullptr;
    uint32_t hdtex_w = 0, hdtex_h = 0;
    uint32_t max_dim = 4096, max_viewport = 4096;
    uint64_t hd_flushes = 0, hd_skipped = 0, pages_refreshed = 0, hd_pictures = 0, lo_flushes = 0, lo_prims = 0;
    uint64_t hd_tex_shown = 0, pages_at_picture = 0, hd_tex_flushes = 0;
};

namespace ps2gpu::front {

// Acquires the device for the scope, released on every way out.
struct Use {
    ps2gpu::Dev* dev;
    explicit Use(Ps2Gpu* g) : dev(g->dev) { dev->acquire(); }
    ~Use() { dev->release(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
};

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

// intake.cpp
void on_prim(void* user, const Ps2GsPrim* prim);

// draw_groups.cpp
void make_edges(Shape& s);
void add_prim(Layers& l, const Rect& r, const Shape& s);
void sort_by_layer(Layers& l, std::vector<ps2gpu::Vertex>& vertices, std::vector<ps2gpu::Group>& groups);
void clear_layers(Layers& l);

// targets.cpp
void move_rect(const u32* mem, bool z, u32 base_block, u32 width, const Rect& r, u32* dst);
void resolve(Ps2Gpu* g, Target& t);
Target* get_target(Ps2Gpu* g, u32 base, u32 width, bool is_z, const Target* keep);
bool rows_overlap(const Target& t, const Rect& r, u32 first, u32 end);
void targets_forget(Ps2Gpu* g, u32 first, u32 end);
void batch_rows(const Ps2Gpu* g, bool z, u32* first, u32* end);
void flush_all(Ps2Gpu* g, bool forget);
void on_flush(void* user);
int on_writes(void* user, u32 first, u32 end);
int on_touches(void* user, u32 first, u32 end);
void on_flush_blocks(void* user, u32 first, u32 end);
void on_changed(void* user, u32 first, u32 end);
void on_copy_dest(void* user, u32 first, u32 end);

// submit.cpp
bool submit_timed(Ps2Gpu* g, bool wait);
void reset_pending(Ps2Gpu* g);
void draw_pending(Ps2Gpu* g);

// internal_scale.cpp
void drop_hd_targets(Ps2Gpu* g);
void apply_scale(Ps2Gpu* g);
HdTarget* hd_find(Ps2Gpu* g, u32 base, u32 width, bool is_z);
HdTarget* hd_get(Ps2Gpu* g, u32 base, u32 width, bool is_z, const Scale& s);
void record_refresh(Ps2Gpu* g, HdTarget& h, const Rect& r, u32& slots, u64* counted = nullptr);
void hd_forget(HdTarget* h, const Rect& r);
bool hd_texture_shown(const Ps2Gpu* g);
HdTarget* hd_texture_source(Ps2Gpu* g, const HdTarget& h, Rect* area);
void choose_native_scale(Ps2Gpu* g, const Ps2GsPicture& pic);

// pictures.cpp
int on_picture(void* user, const Ps2GsPicture* pic, u8* data, u64 len, u32* w, u32* h);

} // namespace ps2gpu::front
