// Pixel addressing in GS local memory: pages of blocks, blocks of columns,
// columns of pixels, each level arranged by a small constant table.
#include "runtime/gs_memory.h"
#include "runtime/gs_internal.h"

namespace {

// Block number inside a page, by block row and column.
constexpr uint8_t block32[32] = {
    0, 1, 4, 5, 16, 17, 20, 21,
    2, 3, 6, 7, 18, 19, 22, 23,
    8, 9, 12, 13, 24, 25, 28, 29,
    10, 11, 14, 15, 26, 27, 30, 31,
};
// Read as eight rows of four blocks, though printed sixteen to a line: x 16, y 8 is entry 5, block
// 3.
constexpr uint8_t block16[32] = {
    0, 2, 8, 10, 1, 3, 9, 11, 4, 6, 12, 14, 5, 7, 13, 15,
    16, 18, 24, 26, 17, 19, 25, 27, 20, 22, 28, 30, 21, 23, 29, 31,
};
constexpr uint8_t block16s[32] = {
    0, 2, 16, 18, 1, 3, 17, 19, 8, 10, 24, 26, 9, 11, 25, 27,
    4, 6, 20, 22, 5, 7, 21, 23, 12, 14, 28, 30, 13, 15, 29, 31,
};

// Z buffers use the colour arrangements with the page's halves and quarters
// swapped.
struct ZBlocks {
    uint8_t z32[32], z16[32], z16s[32];
    constexpr ZBlocks() : z32(), z16(), z16s() {
        for (int i = 0; i < 32; ++i) {
            // Flipping bits 3 and 4 of the block number does the swap: block 0 becomes 24, 8
            // becomes 16 and 31 becomes 7.
            z32[i] = uint8_t(block32[i] ^ 24);
            z16[i] = uint8_t(block16[i] ^ 24);
            z16s[i] = uint8_t(block16s[i] ^ 24);
        }
    }
};
constexpr ZBlocks zblocks;

// Position inside one column: word (32-bit), halfword (16-bit), byte, nibble.
constexpr uint8_t column32[16] = {0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15};
constexpr uint8_t column16[32] = {
    0, 2, 8, 10, 16, 18, 24, 26, 1, 3, 9, 11, 17, 19, 25, 27,
    4, 6, 12, 14, 20, 22, 28, 30, 5, 7, 13, 15, 21, 23, 29, 31,
};
// Eight rows of sixteen pixels, covering an even column and the odd one after it, whose
// arrangements differ. Each half holds 0 to 63, a byte position within its own column, so lookups
// use y & 7 while the column is chosen by y >> 2.
constexpr uint8_t column8[128] = {
    0, 4, 16, 20, 32, 36, 48, 52, 2, 6, 18, 22, 34, 38, 50, 54,
    8, 12, 24, 28, 40, 44, 56, 60, 10, 14, 26, 30, 42, 46, 58, 62,
    33, 37, 49, 53, 1, 5, 17, 21, 35, 39, 51, 55, 3, 7, 19, 23,
    41, 45, 57, 61, 9, 13, 25, 29, 43, 47, 59, 63, 11, 15, 27, 31,
    32, 36, 48, 52, 0, 4, 16, 20, 34, 38, 50, 54, 2, 6, 18, 22,
    40, 44, 56, 60, 8, 12, 24, 28, 42, 46, 58, 62, 10, 14, 26, 30,
    1, 5, 17, 21, 33, 37, 49, 53, 3, 7, 19, 23, 35, 39, 51, 55,
    9, 13, 25, 29, 41, 45, 57, 61, 11, 15, 27, 31, 43, 47, 59, 63,
};
// Eight rows of 32 pixels, split like column8 into an even and an odd column; the values are
// nibble positions, 0 to 127.
constexpr uint8_t column4[256] = {
    0, 8, 32, 40, 64, 72, 96, 104, 2, 10, 34, 42, 66, 74, 98, 106,
    4, 12, 36, 44, 68, 76, 100, 108, 6, 14, 38, 46, 70, 78, 102, 110,
    16, 24, 48, 56, 80, 88, 112, 120, 18, 26, 50, 58, 82, 90, 114, 122,
    20, 28, 52, 60, 84, 92, 116, 124, 22, 30, 54, 62, 86, 94, 118, 126,
    65, 73, 97, 105, 1, 9, 33, 41, 67, 75, 99, 107, 3, 11, 35, 43,
    69, 77, 101, 109, 5, 13, 37, 45, 71, 79, 103, 111, 7, 15, 39, 47,
    81, 89, 113, 121, 17, 25, 49, 57, 83, 91, 115, 123, 19, 27, 51, 59,
    85, 93, 117, 125, 21, 29, 53, 61, 87, 95, 119, 127, 23, 31, 55, 63,
    64, 72, 96, 104, 0, 8, 32, 40, 66, 74, 98, 106, 2, 10, 34, 42,
    68, 76, 100, 108, 4, 12, 36, 44, 70, 78, 102, 110, 6, 14, 38, 46,
    80, 88, 112, 120, 16, 24, 48, 56, 82, 90, 114, 122, 18, 26, 50, 58,
    84, 92, 116, 124, 20, 28, 52, 60, 86, 94, 118, 126, 22, 30, 54, 62,
    1, 9, 33, 41, 65, 73, 97, 105, 3, 11, 35, 43, 67, 75, 99, 107,
    5, 13, 37, 45, 69, 77, 101, 109, 7, 15, 39, 47, 71, 79, 103, 111,
    17, 25, 49, 57, 81, 89, 113, 121, 19, 27, 51, 59, 83, 91, 115, 123,
    21, 29, 53, 61, 85, 93, 117, 125, 23, 31, 55, 63, 87, 95, 119, 127,
};

enum Layout : uint8_t { L_NONE, L_32, L_16, L_8, L_4 };

// The default entry, with L_NONE, marks a PSM as unhandled. blocks is used by the 32-bit and
// 16-bit layouts; locate names the block tables itself for the 8-bit and 4-bit ones.
struct PsmInfo {
    uint8_t bits = 0;
    Layout layout = L_NONE;
    uint8_t shift = 0; // where the pixel's bits start in its word (32-bit layout)
    uint32_t mask = 0; // the pixel's bits once shifted down
    const uint8_t* blocks = nullptr;
};

struct PsmTable {
    PsmInfo psm[64];
    constexpr PsmTable() : psm() {
        psm[PS2_PSMCT32] = {32, L_32, 0, 0xFFFFFFFFu, block32};
        psm[PS2_PSMCT24] = {24, L_32, 0, 0x00FFFFFFu, block32};
        psm[PS2_PSMCT16] = {16, L_16, 0, 0xFFFFu, block16};
        psm[PS2_PSMCT16S] = {16, L_16, 0, 0xFFFFu, block16s};
        psm[PS2_PSMT8] = {8, L_8, 0, 0xFFu, block32};
        psm[PS2_PSMT4] = {4, L_4, 0, 0xFu, block16};
        // These three keep their pixels in the top byte of 32-bit words, the byte PSMCT24 leaves
        // alone, so they can share memory with a 24-bit buffer.
        psm[PS2_PSMT8H] = {8, L_32, 24, 0xFFu, block32};
        psm[PS2_PSMT4HL] = {4, L_32, 24, 0xFu, block32};
        psm[PS2_PSMT4HH] = {4, L_32, 28, 0xFu, block32};
        psm[PS2_PSMZ32] = {32, L_32, 0, 0xFFFFFFFFu, zblocks.z32};
        psm[PS2_PSMZ24] = {24, L_32, 0, 0x00FFFFFFu, zblocks.z32};
        psm[PS2_PSMZ16] = {16, L_16, 0, 0xFFFFu, zblocks.z16};
        psm[PS2_PSMZ16S] = {16, L_16, 0, 0xFFFFu, zblocks.z16s};
    }
};
constexpr PsmTable psms;

// Index of a 32-bit word in local memory and the bit at which the pixel starts in it.
struct Loc {
    uint32_t word;
    uint32_t shift;
};

// The address rule on coordinates already reduced (or deliberately not).
inline Loc locate(const PsmInfo& p, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y) {
    // Each case goes from page to block to column to pixel. bp counts blocks of 64 words and bw
    // units of 64 pixels. Masking the block to 14 bits wraps addresses at the end of memory and
    // keeps the word index at or below 0xFFFFF.
    switch (p.layout) {
    case L_32: {
        // Pages are 64 by 32 pixels. With bp 0 and bw 10, pixel (70, 40) is in page 11, block 352
        // + 2 = 354, and column entry 6 gives 12: word 354 * 64 + 12 = 22668.
        uint32_t page = (y >> 5) * bw + (x >> 6);
        uint32_t block = (bp + page * 32 + p.blocks[((y >> 3) & 3) * 8 + ((x >> 3) & 7)]) & 0x3FFF;
        return {block * 64 + ((y >> 1) & 3) * 16 + column32[(y & 1) * 8 + (x & 7)], p.shift};
    }
    case L_16: {
        uint32_t page = (y >> 6) * bw + (x >> 6);
        uint32_t block = (bp + page * 32 + p.blocks[((y >> 3) & 7) * 4 + ((x >> 4) & 3)]) & 0x3FFF;
        uint32_t half = (block * 4 + ((y >> 1) & 3)) * 32 + column16[(y & 1) * 16 + (x & 15)];
        // The position counts halfwords, and its low bit picks the half: 5 is word 2, shift 16.
        return {half >> 1, (half & 1) * 16};
    }
    case L_8: {
        // Pages here are 128 pixels wide, two units of bw, hence the halving; an odd bw rounds
        // down.
        uint32_t page = (y >> 6) * (bw >> 1) + (x >> 7);
        uint32_t block = (bp + page * 32 + block32[((y >> 4) & 3) * 8 + ((x >> 4) & 7)]) & 0x3FFF;
        uint32_t byte = (block * 4 + ((y >> 2) & 3)) * 64 + column8[(y & 7) * 16 + (x & 15)];
        return {byte >> 2, (byte & 3) * 8};
    }
    case L_4: {
        // Pages are 128 by 128 and blocks 32 by 16, so the block grid is eight rows of four, as in
        // block16.
        uint32_t page = (y >> 7) * (bw >> 1) + (x >> 7);
        uint32_t block = (bp + page * 32 + block16[((y >> 4) & 7) * 4 + ((x >> 5) & 3)]) & 0x3FFF;
        uint32_t nib = (block * 4 + ((y >> 2) & 3)) * 128 + column4[(y & 7) * 32 + (x & 31)];
        return {nib >> 3, (nib & 7) * 4};
    }
    case L_NONE:
        break;
    }
    return {0, 0};
}

inline const PsmInfo& info(uint32_t psm) {
    return psms.psm[psm & 63];
}

// The range test has to come first, because the table has 64 entries and psm may be any value.
inline bool handled(uint32_t psm) {
    return psm < 64 && psms.psm[psm].layout != L_NONE;
}

// Runs locate over a single page at block 0. xs and ys are the base-2 logarithms of the page size
// and may add up to 14 at most, the size of entry.
GsTrxTable make_trx_table(uint32_t psm, uint32_t xs, uint32_t ys, uint32_t ws, uint32_t mask) {
    GsTrxTable t{};
    t.x_shift = xs;
    t.y_shift = ys;
    t.width_shift = ws;
    t.mask = mask;
    const PsmInfo& p = info(psm);
    for (uint32_t y = 0; y < (1u << ys); ++y)
        for (uint32_t x = 0; x < (1u << xs); ++x) {
            Loc l = locate(p, 0, 1u << ws, x, y);
            // Eight nibbles to a word: word 1 with shift 8 becomes 10. A page has 2048 words, so
            // the largest value, 16383, fits in 16 bits.
            t.entry[y << xs | x] = uint16_t(l.word * 8 + l.shift / 4);
        }
    return t;
}

struct TrxTables {
    GsTrxTable ct32 = make_trx_table(PS2_PSMCT32, 6, 5, 0, 0xFFFFFFFFu);
    GsTrxTable t8 = make_trx_table(PS2_PSMT8, 7, 6, 1, 0xFFu);
    GsTrxTable t4 = make_trx_table(PS2_PSMT4, 7, 7, 1, 0xFu);
};

const TrxTables& trx_tables() {
    static const TrxTables tables; // built once, thread-safe
    return tables;
}

} // namespace

// The first call for a supported PSM builds all three tables; the pointers lead into one static
// object, so callers do not free them.
const GsTrxTable* trx_table(uint32_t psm) {
    switch (psm) {
    case PS2_PSMCT32:
        return &trx_tables().ct32;
    case PS2_PSMT8:
        return &trx_tables().t8;
    case PS2_PSMT4:
        return &trx_tables().t4;
    default:
        return nullptr;
    }
}

extern "C" {

uint32_t ps2_gs_psm_bits(uint32_t psm) {
    return handled(psm) ? psms.psm[psm].bits : 0;
}

int ps2_gs_psm_valid(uint32_t psm) {
    return handled(psm) ? 1 : 0;
}

// An unhandled PSM gives 0, which is also a valid word, so ps2_gs_psm_valid is needed to tell them
// apart. The bit position is dropped: neighbouring small pixels can return the same word.
uint32_t ps2_gs_word(uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y) {
    if (!handled(psm))
        return 0;
    return locate(psms.psm[psm], bp, bw, x & 2047, y & 2047).word;
}

// PSMCT32 addressing without reducing x and y to 2047: x 2048 goes on to page 32 of the row, where
// ps2_gs_word returns to column 0. Wrapping happens at the final word mask instead.
uint32_t ps2_gs_addr32(uint32_t bp, uint32_t bw, uint32_t x, uint32_t y) {
    uint32_t page = (y >> 5) * bw + (x >> 6);
    uint32_t block = bp + page * 32 + block32[((y >> 3) & 3) * 8 + ((x >> 3) & 7)];
    return (block * 64 + ((y >> 1) & 3) * 16 + column32[(y & 1) * 8 + (x & 7)]) & 0xFFFFF;
}

uint32_t ps2_gs_read_pixel(const uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x,
                           uint32_t y) {
    if (!handled(psm))
        return 0;
    const PsmInfo& p = psms.psm[psm];
    Loc l = locate(p, bp, bw, x & 2047, y & 2047);
    return (mem[l.word] >> l.shift) & p.mask;
}

void ps2_gs_write_pixel(uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y,
                        uint32_t value) {
    if (!handled(psm))
        return;
    const PsmInfo& p = psms.psm[psm];
    Loc l = locate(p, bp, bw, x & 2047, y & 2047);
    // Bits outside the pixel survive the write, and excess bits of value are dropped. For PSMT4HL
    // owned is 0x0F000000, and for PSMCT24 the top byte stays.
    uint32_t owned = p.mask << l.shift;
    mem[l.word] = (mem[l.word] & ~owned) | ((value << l.shift) & owned);
}

// Gives the same values as ps2_gs_read_pixel called along the row; out must have room for count
// words. An unhandled PSM fills it with zeros.
void ps2_gs_read_row(const uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y,
                     uint32_t count, uint32_t* out) {
    if (!handled(psm)) {
        for (uint32_t i = 0; i < count; ++i)
            out[i] = 0;
        return;
    }
    const GsTrxTable* t = trx_table(psm);
    y &= 2047;
    // Formats without a page table are located pixel by pixel, as is a base beyond the 14-bit
    // block range.
    if (!t || bp > 0x3FFF) {
        const PsmInfo& p = psms.psm[psm];
        for (uint32_t i = 0; i < count; ++i) {
            Loc l = locate(p, bp, bw, (x + i) & 2047, y);
            out[i] = (mem[l.word] >> l.shift) & p.mask;
        }
        return;
    }
    const uint32_t xs = t->x_shift, ys = t->y_shift;
    // Pages before this page row: PSMT8 with bw 10 has five per row, so y 64 starts at page 5.
    const uint32_t row_pages = (bw >> t->width_shift) * (y >> ys);
    const uint16_t* row = t->entry + ((y & ((1u << ys) - 1)) << xs);
    const uint32_t xmask = (1u << xs) - 1;
    for (uint32_t i = 0; i < count; ++i) {
        // Wrapped for each pixel, so a row that passes column 2047 continues at column 0 of the
        // same line.
        uint32_t xi = (x + i) & 2047;
        // A block is 512 nibbles. For PSMT8 with bp 0, bw 10 and pixel (130, 64), page 6 gives 6 *
        // 32 * 512 = 98304 and the table adds 32, so the pixel is in word 12292.
        uint32_t nib = (((xi >> xs) + row_pages) * 32 + bp) * 512 + row[xi & xmask];
        // Masking the word index here has the same effect as the block mask in locate, since whole
        // blocks are added to a fixed position inside the page.
        out[i] = (mem[(nib >> 3) & 0xFFFFF] >> ((nib & 7) * 4)) & t->mask;
    }
}

} // extern "C"
