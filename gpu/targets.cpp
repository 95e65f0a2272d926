// Render targets and their coherence with GS memory: a GPU image per frame or
// Z buffer drawn, read back into GS memory when the GS needs what it holds,
// and the GS memory hooks that ask for that.
#include "gpu/ps2_gpu_state.h"

#include <cstring>
#include <new>

namespace ps2gpu::front {

namespace {

// Word index inside one 64 x 32 page of every pixel, for PSMCT32 and PSMZ32.
struct PageTables {
    // A page holds 2048 words, so an index within it fits in 16 bits.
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

// Built on the first call and constant afterwards; the language makes that first initialisation
// happen once even with several threads.
const PageTables& page_tables() {
    static const PageTables tables;
    return tables;
}

// base and width count pages. Columns and rows wrap after 2048 pixels, and the mask wraps the
// address past the end of GS memory. With base 0 and width 10, pixel (70, 40) is in page 0 + 1 +
// 10 * 1 = 11, at table entry [8][6].
inline u32 word_at(const PageTables& pt, bool z, u32 base, u32 width, u32 x, u32 y) {
    const u32 page = base + (x / 64) % 32 + width * ((y / 32) % 64);
    const u16(*table)[64] = z ? pt.tz32 : pt.t32;
    return (page * 2048 + table[y % 32][x % 64]) & (PS2_GS_MEM_WORDS - 1);
}

// Copies a rectangle of a PSMCT32 or PSMZ32 buffer out of GS memory into rows
// of (x1 - x0 + 1) words.
} // namespace

// base_block counts blocks, 32 to a page, and is rounded down to a page. Both corners of r are
// inclusive, so dst needs room for width times height words, packed without gaps.
void move_rect(const u32* mem, bool z, u32 base_block, u32 width, const Rect& r, u32* dst) {
    const PageTables& pt = page_tables();
    const u32 w = u32(r.x1 - r.x0 + 1);
    for (i32 y = r.y0; y <= r.y1; ++y)
        for (i32 x = r.x0; x <= r.x1; ++x)
            dst[u64(y - r.y0) * w + u32(x - r.x0)] = mem[word_at(pt, z, base_block / 32, width, u32(x), u32(y))];
}

namespace {

// The inverse of move_rect. Where two pixels of r wrap onto the same word, the one stored last
// wins, which is why make_coherent does not grow a rectangle that shares words.
void store_rect(u32* mem, bool z, u32 base_block, u32 width, const Rect& r, const u32* src) {
    const PageTables& pt = page_tables();
    const u32 w = u32(r.x1 - r.x0 + 1);
    for (i32 y = r.y0; y <= r.y1; ++y)
        for (i32 x = r.x0; x <= r.x1; ++x)
            mem[word_at(pt, z, base_block / 32, width, u32(x), u32(y))] = src[u64(y - r.y0) * w + u32(x - r.x0)];
}

} // namespace

// Uses the same staging areas as a batch's uploads, so it must not run on a target whose upload is
// already staged: make_coherent resolves before filling the stage, and choose_resolution resolves
// only when nothing was staged for that target.
void resolve(Ps2Gpu* g, Target& t) {
    if (t.dirty.empty())
        return;
    const Rect r = t.dirty;
    // Cleared whether or not the read-back succeeds, so a failed one is not tried again.
    t.dirty = Rect{};
    const u32 w = u32(r.x1 - r.x0 + 1), h = u32(r.y1 - r.y0 + 1);
    u32* words = g->dev->stage(t.is_z ? kStageZ : kStageFrame, kStageWords);
    bool ok = false;
    if (words) {
        g->dev->begin();
        g->dev->image_to_stage(t.image, r.x0, r.y0, w, h, t.is_z ? kStageZ : kStageFrame, 0, w);
        // Waits for the device, because store_rect reads the staged words straight afterwards.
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
            // Pages already invalid stay so; for a valid one the saved copy is brought level with
            // GS memory, which has just changed under it.
            if (!ok)
                hd->page_valid[idx] = 0;
            else if (hd->page_valid[idx])
                std::memcpy(hd->page_copies.data() + idx * kPageBytes, g->gs->mem + size_t(page) * 2048, kPageBytes);
            return true;
        });
    // With the image no longer counted as holding anything, the next batch uploads from GS memory.
    if (!ok)
        t.valid = Rect{};
}

// The list owns the target returned, and a later call may evict and delete it. A caller still
// using one passes it as keep, as find_targets does with the frame while getting the Z buffer.
// Null means the image or the record could not be allocated.
Target* get_target(Ps2Gpu* g, u32 base, u32 width, bool is_z, const Target* keep) {
    for (Target* t : g->targets)
        if (t->base == base && t->width == width && t->is_z == is_z) {
            t->last_use = ++g->target_clock;
            return t;
        }
    if (g->targets.size() >= kMaxTargets) {
        // The list's size stands for no choice yet; it remains so if keep is the sole entry, and
        // then nothing is evicted.
        size_t pick = g->targets.size();
        for (size_t i = 0; i < g->targets.size(); ++i)
            if (g->targets[i] != keep && (pick == g->targets.size() || g->targets[i]->last_use < g->targets[pick]->last_use))
                pick = i;
        if (pick < g->targets.size()) {
            Target* old = g->targets[pick];
            // Dirty pixels exist only in the image, so they are written back before it is freed.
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

// first and end are GS blocks, with end excluded. An empty rectangle overlaps nothing.
bool rows_overlap(const Target& t, const Rect& r, u32 first, u32 end) {
    if (r.empty())
        return false;
    u32 f, e;
    rect_rows(t.base, t.width, r, &f, &e);
    return ranges_overlap(f, e, first, end);
}

// Overlap is tested on what is valid, and the whole target is dropped, so dirty rows outside the
// range are written back first or they would be lost.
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

void flush_all(Ps2Gpu* g, bool forget) {
    if (!g->gs) {
        reset_pending(g);
        return;
    }
    Use use(g);
    // Drawing comes first because it makes targets dirty, and the loop then writes those pixels
    // back too. Unless forget is set, the targets stay valid and later batches inside them need no
    // upload.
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

// Answers whether GS memory in this range is behind what was drawn or is waiting to be drawn; it
// changes nothing itself.
int on_writes(void* user, u32 first, u32 end) {
    const Ps2Gpu* g = static_cast<const Ps2Gpu*>(user);
    for (const Target* t : g->targets)
        if (rows_overlap(*t, t->dirty, first, end))
            return 1;
    // A pending batch is not yet in any dirty rectangle, as submit_batch adds it there, so its
    // rows are tested separately. A frame at page 0, 10 pages wide, with rows 0 to 40 pending
    // covers two page rows, blocks 0 to 640.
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

// Adds to on_writes the pages the pending batch reads as textures: changing them before it is
// drawn would change its result.
int on_touches(void* user, u32 first, u32 end) {
    if (on_writes(user, first, end))
        return 1;
    const Ps2Gpu* g = static_cast<const Ps2Gpu*>(user);
    if (g->prims.empty())
        return 0;
    // A range as long as GS memory touches every page, so one texture page is enough.
    if (end - first >= PS2_GS_BLOCKS)
        return g->tex_pages.empty() ? 0 : 1;
    if (end <= first)
        return 0;
    // The last page comes from end - 1: blocks 40 to 96 give pages 1 and 2, while an end of 97
    // adds page 3. Pages past the end of memory wrap.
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
    // The whole batch is drawn whatever the range, and before the test below, since it may make
    // further targets dirty there.
    draw_pending(g);
    for (Target* t : g->targets)
        if (rows_overlap(*t, t->dirty, first, end))
            resolve(g, *t);
}

void on_changed(void* user, u32 first, u32 end) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->page_stamp.empty()) {
        // One new generation serves all pages of this change, so their stamps differ from earlier
        // ones.
        const u64 stamp = ++g->page_gen;
        if (end - first >= PS2_GS_BLOCKS) {
            std::fill(g->page_stamp.begin(), g->page_stamp.end(), stamp);
        } else if (end > first) {
            for (u32 pg = first / 32; pg <= (end - 1) / 32; ++pg) {
                g->page_stamp[pg % kPages] = stamp;
                // What the page holds no longer comes from drawing; stamp_drawn_pages sets the
                // mark again.
                g->page_rendered[pg % kPages] = 0;
            }
        }
    }
    Use use(g);
    targets_forget(g, first, end);
}

// Stamps all pages whatever the range, unlike on_changed, and leaves page_rendered as it was;
// targets are still dropped by range.
void on_copy_dest(void* user, u32 first, u32 end) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->page_stamp.empty())
        std::fill(g->page_stamp.begin(), g->page_stamp.end(), ++g->page_gen);
    Use use(g);
    targets_forget(g, first, end);
}

} // namespace ps2gpu::front
