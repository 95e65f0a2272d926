// The display read-out: the frame buffer that the display registers name,
// without the TV's magnification, as RGBA8 rows. A renderer with on_picture
// may produce it itself; otherwise it comes from local memory once the
// renderer has made that memory current.
#include "runtime/gs_internal.h"

#include <cstring>
#include <vector>

extern "C" {

// Returns 1 with the picture size in *width and *height. Both stay zero when no circuit is on or
// the format cannot be read out, while a buffer that is too small gives 0 with the size already
// filled in. A null rgba asks for the size alone.
int ps2_gs_display_field(Ps2Gs* gs, uint8_t* rgba, uint64_t capacity, uint32_t* width, uint32_t* height,
                         uint32_t /*field: both fields give the same picture*/) {
    *width = *height = 0;
    const Ps2GsHooks& h = gs->hooks;
    const uint64_t pmode = gs->priv[PS2_GS_PRIV_PMODE];
    // With both circuits off the renderer is still flushed before the empty result goes back.
    if (!(pmode & 3)) {
        if (h.on_flush)
            h.on_flush(h.user);
        return 0;
    }
    if ((pmode & 3) == 3)
        gs->unsupported[PS2_GS_UNS_CIRCUITS]++; // circuit 1 is shown
    const bool one = pmode & 1;
    const uint64_t dispfb = gs->priv[one ? PS2_GS_PRIV_DISPFB1 : PS2_GS_PRIV_DISPFB2];
    const uint64_t display = gs->priv[one ? PS2_GS_PRIV_DISPLAY1 : PS2_GS_PRIV_DISPLAY2];

    Ps2GsPicture pic;
    pic.fbp = uint32_t(dispfb) & 0x1FF;
    pic.fbw = uint32_t(dispfb >> 9) & 0x3F;
    pic.psm = uint32_t(dispfb >> 15) & 0x1F;
    pic.dbx = uint32_t(dispfb >> 32) & 0x7FF;
    pic.dby = uint32_t(dispfb >> 43) & 0x7FF;
    // The registers hold each magnification and size less one: DW 2559 with MAGH 3 gives 2560 / 4
    // = 640 pixels, and DH 447 with MAGV 0 gives 448 rows.
    const uint32_t magh = uint32_t(display >> 23) & 0xF, magv = uint32_t(display >> 27) & 3;
    const uint32_t dw = uint32_t(display >> 32) & 0xFFF, dh = uint32_t(display >> 44) & 0x7FF;
    pic.width = (dw + 1) / (magh + 1);
    pic.height = (dh + 1) / (magv + 1);
    pic.frame_interlace = (gs->priv[PS2_GS_PRIV_SMODE2] & 3) == 3;
    pic.phase = 0;
    const bool rgb32 = pic.psm == PS2_PSMCT32 || pic.psm == PS2_PSMCT24;

    // A callback that declines may have touched the sizes, so they are cleared again before the
    // read from local memory.
    if (h.on_picture && rgb32) {
        if (h.on_picture(h.user, &pic, rgba, capacity, width, height))
            return 1;
        *width = *height = 0;
    }

    const uint32_t rows = pic.frame_interlace ? (pic.height + 1) / 2 : pic.height;
    if (h.on_flush_blocks && rgb32 && pic.fbw != 0 && rows != 0 && pic.fbw * 64 >= pic.dbx + pic.width &&
        pic.dby + rows <= 2048) {
        const uint32_t base = pic.fbp * 32, row_blocks = pic.fbw * 32;
        h.on_flush_blocks(h.user, base + (pic.dby >> 5) * row_blocks,
                          base + (((pic.dby + rows - 1) >> 5) + 1) * row_blocks);
    } else if (h.on_flush) {
        h.on_flush(h.user);
    }

    const bool rgb16 = pic.psm == PS2_PSMCT16 || pic.psm == PS2_PSMCT16S;
    if (!rgb32 && !rgb16) {
        gs->unsupported[PS2_GS_UNS_PSM]++;
        return 0;
    }
    *width = pic.width;
    *height = pic.height;
    if (!rgba)
        return 1;
    if (capacity < uint64_t(pic.width) * pic.height)
        return 0;

    std::vector<uint32_t> line(pic.width);
    const size_t row_bytes = size_t(pic.width) * 4;
    for (uint32_t r = 0; r < pic.height; ++r) {
        uint8_t* out = rgba + r * row_bytes;
        // Row 0 is even and gets decoded, so an odd row has a finished row above it to copy.
        if (pic.frame_interlace && (r & 1)) { // same buffer line as the row above
            std::memcpy(out, out - row_bytes, row_bytes);
            continue;
        }
        const uint32_t y = (pic.dby + (pic.frame_interlace ? r >> 1 : r)) & 2047;
        ps2_gs_read_row(gs->mem, pic.psm, pic.fbp * 32, pic.fbw, pic.dbx, y, pic.width, line.data());
        for (uint32_t c = 0; c < pic.width; ++c, out += 4) {
            const uint32_t v = line[c];
            if (rgb32) {
                out[0] = uint8_t(v);
                out[1] = uint8_t(v >> 8);
                out[2] = uint8_t(v >> 16);
            } else {
                // Five-bit channels move to the top of the byte with zeros below, so 31 becomes
                // 248.
                out[0] = uint8_t((v & 0x1F) << 3);
                out[1] = uint8_t(((v >> 5) & 0x1F) << 3);
                out[2] = uint8_t(((v >> 10) & 0x1F) << 3);
            }
            out[3] = 255;
        }
    }
    return 1;
}

int ps2_gs_display(Ps2Gs* gs, uint8_t* rgba, uint64_t capacity, uint32_t* width, uint32_t* height) {
    return ps2_gs_display_field(gs, rgba, capacity, width, height, gs->field & 1);
}

} // extern "C"
