// Picture read-back: the shown picture straight from the GPU images, at GS
// resolution or at the internal scale.
#include "gpu/ps2_gpu_state.h"



namespace ps2gpu::front {

namespace {

// Staged words as RGBA8 rows, alpha 255; output row k from source row rows[k].
template <typename Row>
void put_rows(u8* data, const u32* src, u32 src_w, u32 w, u32 h, Row source_row) {
    // Works for both paths of on_picture: source_row does the line doubling and field offset, so
    // it must return rows that lie inside the staged picture.
    for (u32 k = 0; k < h; ++k) {
        const u32* in = src + u64(source_row(k)) * src_w;
        u8* out = data + u64(k) * w * 4;
        for (u32 i = 0; i < w; ++i, out += 4) {
            // Rounding can leave the staged picture a column short of the output, so the last
            // column repeats. At scale 3/2, dbx 1 and width 1 give an output width of 2, but the
            // staged columns run from 2 to 3, which is one.
            const u32 v = in[std::min(i, src_w - 1)];
            out[0] = u8(v);
            out[1] = u8(v >> 8);
            out[2] = u8(v >> 16);
            out[3] = 255;
        }
    }
}

} // namespace

// The shown picture straight from the GPU images: the target at GS
// resolution, or the frame buffer's larger image at an internal scale. 0
// sends the GS to read GS memory itself.
int on_picture(void* user, const Ps2GsPicture* pic, u8* data, u64 len, u32* w, u32* h) {
    Ps2Gpu* g = static_cast<Ps2Gpu*>(user);
    if (!g->gs)
        return 0;
    Use use(g);
    // A call without data only asks for the size, so it is not counted as a picture.
    if (data)
        g->picture++;
    // The order matters: this may store a new scale request, and apply_scale then reads it, so the
    // new scale already holds for this picture.
    choose_native_scale(g, *pic);
    apply_scale(g);
    if (pic->psm >= 2 || pic->width == 0 || pic->height == 0)
        return 0;
    // Here v is the number of buffer rows behind the picture. With frame_interlace each row serves
    // two output lines, so H = 448 reads 224 rows and an odd 449 reads 225.
    const u32 H = pic->height, v = pic->frame_interlace ? (H + 1) / 2 : H;
    const u32 field = pic->phase & 1;
    // In 64 bits: a display origin near the top of the u32 range must not wrap
    // round into the buffer.
    const u64 right = u64(pic->dbx) + pic->width, bottom = u64(pic->dby) + v;
    const bool inside = u64(pic->fbw) * 64 >= right && bottom <= kSpace;
    ps2gpu::Dev* dev = g->dev;

    if (g->scale_now.one()) {
        // Pending primitives are drawn first, because the lookup and the valid test below must see
        // the targets as those draws leave them.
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
        // Pixels outside valid can't be taken from the image, so a picture only partly covered
        // goes back to GS memory as a whole.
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
        // With field 1, output rows 0 to 2 read source row 0, and rows 3 and 4 read row 1. The j <
        // field test keeps the unsigned subtraction from wrapping at row 0.
        put_rows(data, words, pic->width, pic->width, H, [&](u32 j) {
            return pic->frame_interlace ? (j < field ? 0 : (j - field) / 2) : j;
        });
        return 1;
    }

    if (inside) {
        // Counted in blocks, 32 to a page. The flush covers whole page rows: with dby 0, v 224 and
        // fbw 10 it runs from base to base + 7 * 320. It has to come before record_refresh, which
        // compares and copies GS memory.
        const u32 base = pic->fbp * 32, row_blocks = pic->fbw * 32;
        on_flush_blocks(g, base + (pic->dby / 32) * row_blocks, base + ((pic->dby + v - 1) / 32 + 1) * row_blocks);
    } else {
        // A picture that runs past the buffer has no simple block range, so every target is
        // resolved. No HD target is taken below, and the GS reads its memory itself.
        draw_pending(g);
        for (Target* t : g->targets)
            resolve(g, *t);
    }
    if (g->compact_wanted)
        ps2gpu::compact_reps(g);
    const Scale& s = g->scale_now;
    Scale ps = s;
    // The doubling of lines goes into the vertical scale of the image: at scale 2, 224 rows are
    // kept at 4/1 and give the 896 lines that H = 448 asks for.
    if (pic->frame_interlace) {
        ps.num_y = 2 * s.num_y;
        reduce_axis(&ps.num_y, &ps.den_y);
    }
    HdTarget* hd = nullptr;
    // hd_get makes images 512 GS rows high, so a picture reaching below that has no larger image.
    if (inside && bottom <= 512)
        hd = hd_get(g, pic->fbp, pic->fbw, false, ps);
    if (!hd)
        return 0;
    // Set on size queries too. hd_texture_source and hd_texture_shown use shown and rows to tell
    // which pages may serve as textures.
    hd->shown = true;
    hd->rows = std::min(kHdRows, (v + pic->dby + 31) / 32);
    *w = ceil_scaled(pic->width, s.num_x, s.den_x);
    *h = ceil_scaled(H, s.num_y, s.den_y);
    if (!data)
        return 1;
    if (len < u64(*w) * *h)
        return 0;
    // Both edges are scaled and then subtracted, so the area meets the page edges that
    // record_refresh rounds the same way.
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
        // record_refresh has already marked its pages valid and updated their copies, though the
        // uploads may not have run. Clearing every flag makes the next use upload them again.
        std::fill(hd->page_valid.begin(), hd->page_valid.end(), 0);
        return 0;
    }
    g->hd_pictures++;
    const i64 o = pic->frame_interlace ? i64(ceil_scaled(field, s.num_y, s.den_y)) : 0;
    put_rows(data, words, sw, *w, *h, [&](u32 k) { return u32(std::clamp<i64>(i64(k) - o, 0, i64(sh) - 1)); });
    return 1;
}

} // namespace ps2gpu::front
