// Image transfers in and out of GS local memory (BITBLTBUF, TRXPOS, TRXREG,
// TRXDIR, HWREG) and CLUT loads from TEX0 and TEX2.
#include "runtime/gs_internal.h"

#include <algorithm>
#include <cstring>

namespace {

// One side of a transfer: base block, width in units of 64 pixels, format, and the start corner in
// pixels.
struct Rect {
    uint32_t bp, bw, psm, sax, say;
};

struct Transfer {
    Rect src, dst;
    uint32_t rrw, rrh, dir;
};

// Unpacks the three setup registers afresh on each call and keeps no copy. The upload and read
// functions call it again for every chunk, so a register rewritten in the middle of a transfer
// takes effect from the next chunk, while the position in trx_x and trx_y carries on.
Transfer decode(const Ps2Gs* gs) {
    const uint64_t buf = gs->regs[PS2_GS_BITBLTBUF];
    const uint64_t pos = gs->regs[PS2_GS_TRXPOS];
    const uint64_t reg = gs->regs[PS2_GS_TRXREG];
    Transfer t;
    t.src = {uint32_t(buf & 0x3FFF), uint32_t(buf >> 16) & 0x3F, uint32_t(buf >> 24) & 0x3F,
             uint32_t(pos & 0x7FF), uint32_t(pos >> 16) & 0x7FF};
    t.dst = {uint32_t(buf >> 32) & 0x3FFF, uint32_t(buf >> 48) & 0x3F, uint32_t(buf >> 56) & 0x3F,
             uint32_t(pos >> 32) & 0x7FF, uint32_t(pos >> 48) & 0x7FF};
    t.rrw = uint32_t(reg & 0xFFF);
    t.rrh = uint32_t(reg >> 32) & 0xFFF;
    t.dir = uint32_t(pos >> 59) & 3;
    return t;
}

// Whole page rows that a rectangle touches; all of memory when the rectangle
// is empty or not contained in its buffer's width and height.
void rect_blocks(const Rect& r, uint32_t rrw, uint32_t rrh, bool source, uint32_t* first,
                 uint32_t* end) {
    // Page size in pixels and buffer width in pages. The default 64 x 32 fits formats that use one
    // word per pixel; 8-bit and 4-bit pages are 128 wide, so a width of 10 units is 5 pages there,
    // and a width of 1 becomes 0.
    uint32_t pw = 64, ph = 32, w = r.bw;
    if (r.psm == PS2_PSMT8 || r.psm == PS2_PSMT4) {
        pw = 128;
        ph = r.psm == PS2_PSMT8 ? 64 : 128;
        w = r.bw >> 1;
    } else if (ps2_gs_psm_bits(r.psm) == 16) {
        ph = 64;
    }
    // A row that runs past the buffer width continues in the next page row, and one past 2048
    // wraps, so neither fits a simple range. Otherwise, for PSMCT32 with bp 0, width 10, say 40
    // and height 50, the rows 40-89 touch page rows 1 and 2, giving blocks 320 to 960. A zero
    // width counts as empty only for a source.
    if (w == 0 || pw * w < r.sax + rrw || r.say + rrh > 2048 || rrh == 0 || (source && rrw == 0)) {
        *first = 0;
        *end = PS2_GS_BLOCKS;
        return;
    }
    *first = r.bp + (r.say / ph) * w * 32;
    *end = r.bp + ((r.say + rrh - 1) / ph + 1) * w * 32;
}

// Only feeds a counter: the transfer still runs, with its coordinates wrapping at 2048.
bool beyond(const Rect& r, uint32_t rrw, uint32_t rrh) {
    return r.sax + rrw > 2048 || r.say + rrh > 2048;
}

// Copies pixel by pixel from the top left, each read directly followed by its write. When the
// areas overlap, later reads therefore see pixels already written, so the loop order is part of
// the result. trx_start admits only direction 0 here.
void local_copy(Ps2Gs* gs, const Transfer& t) {
    for (uint32_t row = 0; row < t.rrh; ++row)
        for (uint32_t col = 0; col < t.rrw; ++col) {
            uint32_t v = ps2_gs_read_pixel(gs->mem, t.src.psm, t.src.bp, t.src.bw, t.src.sax + col,
                                           t.src.say + row);
            ps2_gs_write_pixel(gs->mem, t.dst.psm, t.dst.bp, t.dst.bw, t.dst.sax + col, t.dst.say + row, v);
        }
}

// Moves the upload position. The caller must not pass more pixels than the row has left, since
// trx_x restarts at 0 and any excess is lost. With rrw 100, trx_x 64 and 36 more pixels, the next
// position is column 0 of the following row; after the last row the transfer ends.
inline void advance(Ps2Gs* gs, uint32_t by, const Transfer& t) {
    gs->trx_x += by;
    if (gs->trx_x >= t.rrw) {
        gs->trx_x = 0;
        if (++gs->trx_y >= t.rrh)
            gs->trx_active = 0;
    }
}

// Stores a run of whole pixels straight from the input, up to the end of the
// rectangle row or of the page the row is in. Only with an empty accumulator;
// returns the bytes consumed, 0 when not even one pixel is there.
uint64_t host_run(Ps2Gs* gs, const Transfer& t, const GsTrxTable* tab, const uint8_t* in, uint64_t left) {
    // TRXREG narrowed under a running transfer: the pixel-by-pixel rule ends
    // the row after one pixel; a run would go on past the rectangle.
    if (gs->trx_x >= t.rrw)
        return 0;
    const uint32_t xs = tab->x_shift, ys = tab->y_shift;
    const uint32_t pw = 1u << xs;
    const uint32_t x = (t.dst.sax + gs->trx_x) & 2047;
    const uint32_t y = (t.dst.say + gs->trx_y) & 2047;
    // Pixels available in the input. Every format other than PSMCT32 and PSMT8 is taken as 4 bits
    // a pixel, here and in the last branch below, so giving another format a table needs new cases
    // in both places.
    uint64_t avail = t.dst.psm == PS2_PSMCT32 ? left / 4 : t.dst.psm == PS2_PSMT8 ? left : left * 2;
    // The table covers one page, so a run must not cross a page edge. With pages 64 wide, x at 50
    // and 100 pixels left in the row, the run is 14.
    uint32_t run = std::min(t.rrw - gs->trx_x, pw - (x & (pw - 1)));
    if (avail < run)
        run = uint32_t(avail);
    if (run == 0)
        return 0;
    // Addresses here count nibbles: 512 to a block, 32 blocks to a page. The table adds the
    // pixel's nibble offset within its page, and shifting right by 3 then gives the word, masked
    // to stay within memory.
    const uint32_t base = (((x >> xs) + (t.dst.bw >> tab->width_shift) * (y >> ys)) * 32 + t.dst.bp) * 512;
    const uint16_t* row = tab->entry + ((y & ((1u << ys) - 1)) << xs) + (x & (pw - 1));
    uint32_t* mem = gs->mem;
    uint64_t used;
    if (t.dst.psm == PS2_PSMCT32) {
        for (uint32_t i = 0; i < run; ++i) {
            uint32_t v;
            std::memcpy(&v, in + 4 * i, 4);
            mem[((base + row[i]) >> 3) & 0xFFFFF] = v;
        }
        used = uint64_t(run) * 4;
    } else if (t.dst.psm == PS2_PSMT8) {
        for (uint32_t i = 0; i < run; ++i) {
            // The low three bits of the nibble address select the position in the word: nibble
            // 0x102 is word 32, shift 8. The other bits of the word belong to neighbouring pixels
            // and are kept.
            uint32_t nib = base + row[i];
            uint32_t& w = mem[(nib >> 3) & 0xFFFFF];
            uint32_t sh = (nib & 7) * 4;
            w = (w & ~(0xFFu << sh)) | (uint32_t(in[i]) << sh);
        }
        used = run;
    } else {
        for (uint32_t i = 0; i < run; ++i) {
            uint32_t nib = base + row[i];
            uint32_t& w = mem[(nib >> 3) & 0xFFFFF];
            uint32_t sh = (nib & 7) * 4;
            // The low nibble of each input byte is the left pixel, the high nibble the right one.
            w = (w & ~(0xFu << sh)) | (((uint32_t(in[i >> 1]) >> ((i & 1) * 4)) & 0xF) << sh);
        }
        // An odd run uses half of its last byte but consumes it whole: 5 pixels take 3 bytes. The
        // unused half goes into the accumulator, from where the caller's drain stores it as the
        // next pixel.
        used = (uint64_t(run) + 1) / 2;
        if (run & 1) { // the byte's high nibble is the next pixel
            gs->trx_bits = in[run >> 1] >> 4;
            gs->trx_nbits = 4;
        }
    }
    // Must follow the loops, which use the position from before the run.
    advance(gs, run, t);
    return used;
}

// The other byte-sized formats: whole pixels up to the end of the rectangle
// row, without the accumulator. Returns 0 for 4-bit formats or when not even
// one pixel is there.
uint64_t host_whole_pixels(Ps2Gs* gs, const Transfer& t, uint32_t bpp, const uint8_t* in, uint64_t left) {
    // The same guard as in host_run against a row narrowed below the current position, which would
    // make the subtraction below wrap around.
    if (bpp % 8 != 0 || gs->trx_x >= t.rrw)
        return 0;
    const uint32_t size = bpp / 8;
    uint32_t run = t.rrw - gs->trx_x;
    // Only complete pixels are taken. With 10 bytes left at 3 bytes a pixel, the run is 3 and 9
    // bytes are consumed; the caller puts the tenth into the accumulator.
    if (left / size < run)
        run = uint32_t(left / size);
    const uint32_t y = t.dst.say + gs->trx_y;
    for (uint32_t i = 0; i < run; ++i, in += size) {
        // Bytes are joined with the lowest first, whatever the alignment of the input.
        uint32_t v = in[0];
        for (uint32_t k = 1; k < size; ++k)
            v |= uint32_t(in[k]) << (8 * k);
        ps2_gs_write_pixel(gs->mem, t.dst.psm, t.dst.bp, t.dst.bw, t.dst.sax + gs->trx_x + i, y, v);
    }
    if (run)
        advance(gs, run, t);
    return uint64_t(run) * size;
}

} // namespace

// Blocks that the transfer now set up in the registers would write, without starting it.
void trx_dest_blocks(const Ps2Gs* gs, uint32_t* first, uint32_t* end) {
    Transfer t = decode(gs);
    rect_blocks(t.dst, t.rrw, t.rrh, false, first, end);
}

void trx_source_blocks(const Ps2Gs* gs, uint32_t* first, uint32_t* end) {
    Transfer t = decode(gs);
    rect_blocks(t.src, t.rrw, t.rrh, true, first, end);
}

void trx_start(Ps2Gs* gs, uint64_t trxdir) {
    // Any write to TRXDIR drops a running upload or read, including a half-received pixel. Both
    // directions share the position and the accumulator, so neither may inherit the other's state.
    gs->trx_active = 0;
    gs->trx_x = gs->trx_y = 0;
    gs->trx_bits = 0;
    gs->trx_nbits = 0;
    gs->trx_read_active = 0;
    const uint32_t xdir = uint32_t(trxdir & 3);
    // Direction 3 does no more than cancel.
    if (xdir == 3)
        return;

    const Ps2GsHooks& h = gs->hooks;
    const Transfer t = decode(gs);
    uint32_t d_first = 0, d_end = PS2_GS_BLOCKS;
    // Direction 1 only reads local memory, so it has no destination range.
    if (xdir != 1)
        rect_blocks(t.dst, t.rrw, t.rrh, false, &d_first, &d_end);

    // Make memory current before the transfer reads or overwrites it.
    if (h.on_flush) {
        uint32_t first = d_first, end = d_end;
        bool flush = true;
        // An upload asks on_touches whether a flush is needed for the blocks it will overwrite,
        // and flushes anyway without that hook. Reads and copies always flush, over the range they
        // read from. on_flush must be set even when on_flush_blocks does the work, since it guards
        // this whole step.
        if (xdir == 0) {
            if (h.on_touches)
                flush = h.on_touches(h.user, first, end) != 0;
        } else {
            rect_blocks(t.src, t.rrw, t.rrh, true, &first, &end);
        }
        if (flush) {
            if (h.on_flush_blocks)
                h.on_flush_blocks(h.user, first, end);
            else
                h.on_flush(h.user);
        }
    }
    // The range is reported once, at the start, before any upload data has arrived. Both reports
    // come ahead of the checks below, so a transfer that is then refused has still flushed and
    // reported.
    if (xdir == 0 && h.on_changed)
        h.on_changed(h.user, d_first, d_end);
    if (xdir == 2) {
        // Without on_copy_dest, a copy reports all of memory as changed.
        if (h.on_copy_dest)
            h.on_copy_dest(h.user, d_first, d_end);
        else if (h.on_changed)
            h.on_changed(h.user, 0, PS2_GS_BLOCKS);
    }

    switch (xdir) {
    case 0:
        if (!ps2_gs_psm_valid(t.dst.psm)) {
            gs->unsupported[PS2_GS_UNS_PSM]++;
            return;
        }
        if (beyond(t.dst, t.rrw, t.rrh))
            gs->unsupported[PS2_GS_UNS_RECT]++;
        // An empty rectangle never becomes active; the end test in advance comes only after a
        // pixel has been stored.
        if (t.rrw && t.rrh)
            gs->trx_active = 1;
        break;
    case 1:
        if (!ps2_gs_psm_valid(t.src.psm)) {
            gs->unsupported[PS2_GS_UNS_PSM]++;
            return;
        }
        if (beyond(t.src, t.rrw, t.rrh))
            gs->unsupported[PS2_GS_UNS_RECT]++;
        if (t.rrw && t.rrh)
            gs->trx_read_active = 1;
        break;
    case 2:
        // Copies need the same format on both sides; no conversion is done.
        if (!ps2_gs_psm_valid(t.dst.psm) || t.src.psm != t.dst.psm) {
            gs->unsupported[PS2_GS_UNS_PSM]++;
            return;
        }
        if (beyond(t.dst, t.rrw, t.rrh) || beyond(t.src, t.rrw, t.rrh))
            gs->unsupported[PS2_GS_UNS_RECT]++;
        if (!t.rrw || !t.rrh)
            return;
        if (t.dir != 0) {
            gs->unsupported[PS2_GS_UNS_COPY_DIR]++;
            return;
        }
        local_copy(gs, t);
        break;
    }
}

// Takes upload bytes in chunks of any size and returns how many were used, fewer than count when
// the rectangle fills up first. Sending 6 and then 10 bytes of PSMCT32 stores one pixel and keeps
// 2 bytes in the accumulator; the second call completes that pixel from 2 bytes and stores the
// other 8 as a run.
uint64_t trx_host_data(Ps2Gs* gs, const uint8_t* bytes, uint64_t count) {
    if (!gs->trx_active)
        return 0;
    const Transfer t = decode(gs);
    const uint32_t bpp = ps2_gs_psm_bits(t.dst.psm);
    // BITBLTBUF may have been rewritten since TRXDIR checked it: a format
    // without pixels ends the transfer (0 bits a pixel would never advance).
    if (bpp == 0) {
        gs->trx_active = 0;
        gs->unsupported[PS2_GS_UNS_PSM]++;
        return 0;
    }
    // The shift is done in 64 bits, since 32 bits a pixel would overflow a 32-bit shift.
    const uint64_t pmask = (uint64_t(1) << bpp) - 1;
    const GsTrxTable* tab = trx_table(t.dst.psm);
    // Every whole pixel in the accumulator is stored at once, also the high
    // nibble that a 4-bit run leaves: it may be the transfer's last pixel.
    auto drain = [&] {
        // Stops when the rectangle is full, leaving surplus bits that the next TRXDIR write
        // clears.
        while (gs->trx_nbits >= bpp && gs->trx_active) {
            ps2_gs_write_pixel(gs->mem, t.dst.psm, t.dst.bp, t.dst.bw, t.dst.sax + gs->trx_x,
                               t.dst.say + gs->trx_y, uint32_t(gs->trx_bits & pmask));
            advance(gs, 1, t);
            gs->trx_bits >>= bpp;
            gs->trx_nbits -= bpp;
        }
    };
    uint64_t pos = 0;
    while (pos < count && gs->trx_active) {
        // Runs read pixels straight from the input, which is right only when no earlier bits are
        // waiting.
        if (gs->trx_nbits == 0) {
            uint64_t used = tab ? host_run(gs, t, tab, bytes + pos, count - pos)
                                : host_whole_pixels(gs, t, bpp, bytes + pos, count - pos);
            if (used) {
                pos += used;
                drain();
                continue;
            }
        }
        // One byte at a time until a pixel is complete, for pixels split between calls, 4-bit
        // formats without a table and rows narrowed on the way.
        gs->trx_bits |= uint64_t(bytes[pos++]) << gs->trx_nbits;
        gs->trx_nbits += 8;
        drain();
    }
    return pos;
}

// Writes whole quadwords and returns their number. A 3 x 1 rectangle in PSMCT24 gives 9 bytes of
// pixels and 7 zero bytes, and the result is 1. Between calls the position and leftover bits stay
// in gs, so a read can be split at any quadword.
extern "C" uint64_t ps2_gs_trx_read(Ps2Gs* gs, uint8_t* out, uint64_t qwords) {
    if (!gs->trx_read_active)
        return 0;
    const Transfer t = decode(gs);
    const uint32_t bpp = ps2_gs_psm_bits(t.src.psm);
    if (bpp == 0) { // as for uploads: the format was changed to one without pixels
        gs->trx_read_active = 0;
        gs->unsupported[PS2_GS_UNS_PSM]++;
        return 0;
    }
    uint64_t written = 0;
    while (written < qwords && gs->trx_read_active) {
        uint8_t* q = out + written * 16;
        for (int b = 0; b < 16; ++b) {
            if (!gs->trx_read_active) {
                q[b] = 0;
                continue;
            }
            // Fetches just enough pixels for one byte: two at 4 bits, or one of 32 bits, which
            // then serves four bytes.
            while (gs->trx_nbits < 8 && gs->trx_y < t.rrh) {
                uint32_t v = ps2_gs_read_pixel(gs->mem, t.src.psm, t.src.bp, t.src.bw, t.src.sax + gs->trx_x,
                                               t.src.say + gs->trx_y);
                gs->trx_bits |= uint64_t(v) << gs->trx_nbits;
                gs->trx_nbits += bpp;
                gs->pixels_read++;
                if (++gs->trx_x >= t.rrw) {
                    gs->trx_x = 0;
                    gs->trx_y++;
                }
            }
            q[b] = uint8_t(gs->trx_bits & 0xFF);
            gs->trx_bits >>= 8;
            const bool done = gs->trx_y >= t.rrh;
            if (gs->trx_nbits < 8) {
                gs->trx_nbits = 0; // a last partial byte is padded with zero bits
                if (done)
                    gs->trx_read_active = 0;
            } else {
                gs->trx_nbits -= 8;
                // The last pixel may still have bytes waiting after the position has passed the
                // final row, so the read ends only when the accumulator is empty as well.
                if (done && gs->trx_nbits == 0)
                    gs->trx_read_active = 0;
            }
        }
        ++written;
    }
    return written;
}

void clut_load(Ps2Gs* gs, uint64_t tex0) {
    const uint32_t psm = uint32_t(tex0 >> 20) & 0x3F;
    const uint32_t cbp = uint32_t(tex0 >> 37) & 0x3FFF;
    const uint32_t cpsm = uint32_t(tex0 >> 51) & 0xF;
    const uint32_t csm = uint32_t(tex0 >> 55) & 1;
    const uint32_t csa = uint32_t(tex0 >> 56) & 0x1F;
    const uint32_t cld = uint32_t(tex0 >> 61) & 7;
    const bool eight = psm == PS2_PSMT8 || psm == PS2_PSMT8H;
    // Textures without an index have no palette, so their TEX0 writes leave the CLUT alone.
    if (!eight && psm != PS2_PSMT4 && psm != PS2_PSMT4HL && psm != PS2_PSMT4HH)
        return;
    switch (cld) {
    case 0:
        return;
    case 1:
        break;
    case 2:
        gs->cbp0 = cbp;
        break;
    case 3:
        gs->cbp1 = cbp;
        break;
    case 4:
        // Modes 4 and 5 skip the load when the base equals the remembered one. A palette rewritten
        // in place at the same address is therefore not picked up by them.
        if (cbp == gs->cbp0)
            return;
        gs->cbp0 = cbp;
        break;
    case 5:
        if (cbp == gs->cbp1)
            return;
        gs->cbp1 = cbp;
        break;
    default:
        gs->unsupported[PS2_GS_UNS_CLD]++;
        return;
    }
    if (csm) {
        gs->unsupported[PS2_GS_UNS_CSM2]++;
        return;
    }
    if (cpsm != PS2_PSMCT32 && cpsm != PS2_PSMCT16 && cpsm != PS2_PSMCT16S) {
        gs->unsupported[PS2_GS_UNS_PSM]++;
        return;
    }

    // Entry positions: 8 x 2 for 16 entries; 16 x 16 for 256, with bits 3
    // and 4 of the index swapped.
    const uint32_t n = eight ? 256 : 16;
    uint32_t words[256];
    uint32_t lo = PS2_GS_BLOCKS, hi = 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t x, y;
        if (eight) {
            // Index 8 becomes 16, which is x 0, y 1; index 16 becomes 8, which is x 8, y 0.
            uint32_t m = (i & 0xE7) | ((i & 0x08) << 1) | ((i & 0x10) >> 1);
            x = m & 15;
            y = m >> 4;
        } else {
            x = i & 7;
            y = i >> 3;
        }
        words[i] = (x << 16) | y;
        // Dividing the word index by 64 gives the block. The lowest and highest block over all
        // entries form the range that on_writes is asked about.
        uint32_t block = ps2_gs_word(cpsm, cbp, 1, x, y) >> 6;
        lo = std::min(lo, block);
        hi = std::max(hi, block);
    }
    const Ps2GsHooks& h = gs->hooks;
    // Pending output may cover the palette, so it has to reach memory before the entries are read.
    // Without on_writes the flush always happens.
    if (h.on_flush && (!h.on_writes || h.on_writes(h.user, lo, hi + 1)))
        h.on_flush(h.user);
    gs->clut_loads++;

    const uint32_t base = csa * 16;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t v = ps2_gs_read_pixel(gs->mem, cpsm, cbp, 1, words[i] >> 16, words[i] & 0xFFFF);
        // A 32-bit colour is split, with its low half in the first 256 slots and its high half 256
        // further on. With csa 2, entry 5 goes to slots 37 and 293. Such entries wrap at 256,
        // while 16-bit ones may use all 512 slots.
        if (cpsm == PS2_PSMCT32) {
            gs->clut[(base + i) & 0xFF] = uint16_t(v);
            gs->clut[256 + ((base + i) & 0xFF)] = uint16_t(v >> 16);
        } else {
            gs->clut[(base + i) & 0x1FF] = uint16_t(v);
        }
    }
}

// Reads an entry back with the same slot rules as clut_load. The format comes from the given tex0,
// not from the load that filled the slots, and 16-bit colours are returned raw.
extern "C" uint32_t ps2_gs_clut_entry(const Ps2Gs* gs, uint64_t tex0, uint32_t index) {
    const uint32_t cpsm = uint32_t(tex0 >> 51) & 0xF;
    const uint32_t i = (uint32_t(tex0 >> 56) & 0x1F) * 16 + index;
    if (cpsm != 0)
        return gs->clut[i & 0x1FF];
    return gs->clut[i & 0xFF] | uint32_t(gs->clut[256 + (i & 0xFF)]) << 16;
}
