// The CPU renderer's per-pixel work: one texel through the CLUT or TEXA, and
// the whole pixel pipeline from fragment colour to the frame and Z writes.
#pragma once

#include "runtime/ps2_gs.h"

#include <cstdint>

// Draw state flags.
enum : uint32_t {
    SW_GOURAUD = 1u << 0,
    SW_INTERP_Z = 1u << 1,
    SW_ABE = 1u << 2,
    SW_PABE = 1u << 3,
    SW_FBA = 1u << 4,
    SW_COLCLAMP = 1u << 5,
    SW_FRAME24 = 1u << 6,
    SW_Z24 = 1u << 7,
    SW_ZMSK = 1u << 8,
    SW_TME = 1u << 9,
    SW_FST = 1u << 10,
    SW_SPRITE_FST = 1u << 11,
    SW_FOG = 1u << 12,
    SW_INTERP_FOG = 1u << 13,
};

// One primitive's registers, decoded for the pixels.
struct SwState {
    const uint32_t* tex; // texture memory: GS memory or the renderer's snapshot
    uint32_t flags;
    uint32_t flat_rgba, flat_z;
    uint32_t fbmsk;
    uint32_t test;
    uint32_t alpha_a, alpha_b, alpha_c, alpha_d, fix;
    int32_t scax0, scax1, scay0, scay1;
    uint32_t frame_base, fbw, z_base;
    uint32_t psm, tbp0, tbw, tw, th, tcc, tfx, cpsm, csa;
    uint32_t mmag, mmin, lcm, l;
    int32_t k; // 1/16 units
    uint32_t wms, wmt, minu, maxu, minv, maxv;
    uint32_t texa; // TA0 | AEM << 15 | TA1 << 16
    // Sprite texture mapping with FST: 12.4 positions and 10.4 texel values.
    int64_t sx0, sx1, su0, su1, sy0, sy1, sv0, sv1;
    uint32_t fog; // FOGCOL | flat F << 24
};

struct SwValues {
    double r, g, b, a, z, s, t, q, fog;
    int64_t u = 0, v = 0; // a sprite's texel position with FST, for draw_pixel_common
};

// Word offsets of a pixel inside its 2,048-word page, PSMCT32 and PSMZ32.
struct SwPageTables {
    uint16_t page32[32][64];
    uint16_t pagez32[32][64];
};
const SwPageTables& sw_page_tables();

// A texel index under a wrap mode (0 repeat, 1 clamp, 2 region clamp, 3
// region repeat) with the size mask and the clamp register's MIN and MAX.
inline int32_t sw_wrap(int32_t i, uint32_t mask, uint32_t mode, uint32_t mn, uint32_t mx) {
    switch (mode) {
    case 0:
        return i & int32_t(mask);
    case 1:
        return i < 0 ? 0 : (i < int32_t(mask) ? i : int32_t(mask));
    case 2:
        return i < int32_t(mn) ? int32_t(mn) : (i < int32_t(mx) ? i : int32_t(mx));
    default:
        return (i & int32_t(mn)) | int32_t(mx);
    }
}
// Whether the filter is bilinear does not depend on the level of detail.
inline bool sw_lod_matters(const SwState& st) {
    return (st.mmag == 1) != (st.mmin == 1 || st.mmin == 4 || st.mmin == 5);
}
// Texel (u, v) as R | G << 8 | B << 16 | A << 24.
uint32_t texel(const Ps2Gs* gs, const SwState& st, uint32_t u, uint32_t v);
void draw_pixel(Ps2Gs* gs, const SwState& st, const SwValues& in, int32_t px, int32_t py);
// The same for the common span (no fog; a PSMCT32 texture or none), with
// the texel read straight from the page table; a sprite with FST takes its
// texel position from in.u and in.v.
void draw_pixel_common(Ps2Gs* gs, const SwState& st, const SwValues& in, int32_t px, int32_t py);
// True when draw_pixel_common gives the same pixel as draw_pixel.
inline bool sw_common(const SwState& st) {
    return !(st.flags & SW_FOG) && (!(st.flags & SW_TME) || st.psm == PS2_PSMCT32);
}

struct SwVtx {
    int64_t x, y; // 12.4, relative to XYOFFSET
    double r, g, b, a, z, f, s, t, q;
};

// One primitive set up for its rows: its draw state, vertices, pixel range
// and, for a triangle, the edge set-up. Every band draws from this one copy.
struct SwPrim {
    SwState st;
    SwVtx v[3];
    int32_t px0, px1, py0, py1;
    bool sprite;
    bool tie0, tie1, tie2;
    int64_t sign;
    double inv;
};

// Draws the primitive's rows that fall in band `band` of `bands` (pairs of
// rows, dealt round in turn); every row with one band.
using SwRows = void (*)(Ps2Gs* gs, const SwPrim& prim, uint32_t band, uint32_t bands);
// The routine for a primitive's drawing state, chosen once for all its
// pixels: the states it tests at every pixel are only those the routine
// leaves open. `general`: the plain pipeline for every pixel.
SwRows sw_rows_for(const SwPrim& prim, bool general);
