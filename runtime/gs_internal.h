// Pieces shared by the GS emulation's own sources: the row tables of the GS
// memory layer and the transfer and CLUT actions that register writes and the
// GIF path start.
#pragma once

#include "runtime/ps2_gs.h"

#include <cstdint>

// Position of every pixel inside its page, in nibbles from the page's first
// one, for a buffer at block 0 one page wide. Index: (y in page) << x_shift |
// (x in page). width_shift turns a buffer width into pages per row; mask keeps
// a pixel's bits once the word is shifted down to its nibble.
struct GsTrxTable {
    uint32_t x_shift;
    uint32_t y_shift;
    uint32_t width_shift;
    uint32_t mask;
    uint16_t entry[1 << 14];
};

// The table for PSMCT32, PSMT8 or PSMT4; null for any other PSM. Built once,
// on first use, safely from any thread.
const GsTrxTable* trx_table(uint32_t psm);

// Host-to-local data: returns the bytes consumed, stopping before the first
// byte that arrives after the transfer's last pixel.
uint64_t trx_host_data(Ps2Gs* gs, const uint8_t* bytes, uint64_t count);

// Block range [first, end) of the destination rectangle of the transfer
// registers; (0, 0x4000) when it cannot be bounded.
void trx_dest_blocks(const Ps2Gs* gs, uint32_t* first, uint32_t* end);
void trx_source_blocks(const Ps2Gs* gs, uint32_t* first, uint32_t* end);

// Runs the actions of a TRXDIR write (value already stored in regs).
void trx_start(Ps2Gs* gs, uint64_t trxdir);

// The CLUT load that a TEX0 value asks for, if any.
void clut_load(Ps2Gs* gs, uint64_t tex0);

// A vertex register's vertex; drawing is false for XYZ3 and XYZF3, which move
// the queue without drawing.
void gs_vertex(Ps2Gs* gs, uint32_t x, uint32_t y, uint32_t z, bool drawing);
