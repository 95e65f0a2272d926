// GS local memory addressing: the documented block and column layouts of
// every pixel format, known addresses, aliasing between formats, round trips
// and the row reader.
#include "runtime/gs_internal.h"
#include "runtime/gs_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

// ---- Reference layouts (the GS's documented tables) ----

constexpr uint8_t ref_block32[4][8] = {
    {0, 1, 4, 5, 16, 17, 20, 21},
    {2, 3, 6, 7, 18, 19, 22, 23},
    {8, 9, 12, 13, 24, 25, 28, 29},
    {10, 11, 14, 15, 26, 27, 30, 31},
};
// Indexed [by][bx] in blocks of 16 x 8 pixels. PSMCT16 pixel (32, 0) has bx 2, by 0 and so block
// 8, which starts at word 8 * 64 = 512. PSMT4 pages are also 4 blocks wide and 8 high, so
// ref_block uses this table for them too.
constexpr uint8_t ref_block16[8][4] = {
    {0, 2, 8, 10}, {1, 3, 9, 11}, {4, 6, 12, 14}, {5, 7, 13, 15},
    {16, 18, 24, 26}, {17, 19, 25, 27}, {20, 22, 28, 30}, {21, 23, 29, 31},
};
// The S variant has the same page shape but another block order: pixel (32, 0) falls in block 16
// (word 1024) instead of 8, and pixel (0, 16) in block 8 (word 512) instead of 4. KnownAddresses
// pins both.
constexpr uint8_t ref_block16s[8][4] = {
    {0, 2, 16, 18}, {1, 3, 17, 19}, {8, 10, 24, 26}, {9, 11, 25, 27},
    {4, 6, 20, 22}, {5, 7, 21, 23}, {12, 14, 28, 30}, {13, 15, 29, 31},
};
// Word index inside a 16-word column, by [y & 1][x]. Row 1 starts at 2, not 8, because the column
// interleaves 2 x 2 pixel groups.
constexpr uint8_t ref_column32[2][8] = {{0, 1, 4, 5, 8, 9, 12, 13}, {2, 3, 6, 7, 10, 11, 14, 15}};
// Halfword index inside a 32-halfword column. An odd index means the upper half of the word: pixel
// (8, 0) is halfword 1, that is bits 16-31 of word 0.
constexpr uint8_t ref_column16[2][16] = {
    {0, 2, 8, 10, 16, 18, 24, 26, 1, 3, 9, 11, 17, 19, 25, 27},
    {4, 6, 12, 14, 20, 22, 28, 30, 5, 7, 13, 15, 21, 23, 29, 31},
};
// Byte index inside a 64-byte column. A column has only 4 rows, but the table has 8 because the
// odd columns use another arrangement than the even ones. Pixel (0, 4) reads row 4, value 32, and
// with its column's base of 64 becomes byte 96, the lowest byte of word 24.
constexpr uint8_t ref_column8[8][16] = {
    {0, 4, 16, 20, 32, 36, 48, 52, 2, 6, 18, 22, 34, 38, 50, 54},
    {8, 12, 24, 28, 40, 44, 56, 60, 10, 14, 26, 30, 42, 46, 58, 62},
    {33, 37, 49, 53, 1, 5, 17, 21, 35, 39, 51, 55, 3, 7, 19, 23},
    {41, 45, 57, 61, 9, 13, 25, 29, 43, 47, 59, 63, 11, 15, 27, 31},
    {32, 36, 48, 52, 0, 4, 16, 20, 34, 38, 50, 54, 2, 6, 18, 22},
    {40, 44, 56, 60, 8, 12, 24, 28, 42, 46, 58, 62, 10, 14, 26, 30},
    {1, 5, 17, 21, 33, 37, 49, 53, 3, 7, 19, 23, 35, 39, 51, 55},
    {9, 13, 25, 29, 41, 45, 57, 61, 11, 15, 27, 31, 43, 47, 59, 63},
};
// Nibble index inside a 128-nibble column, again with 8 rows to cover an even and an odd column.
// Pixel (0, 2) is nibble 65, so word 8 and bits 4-7.
constexpr uint8_t ref_column4[8][32] = {
    {0, 8, 32, 40, 64, 72, 96, 104, 2, 10, 34, 42, 66, 74, 98, 106, 4, 12, 36, 44, 68, 76, 100, 108, 6, 14, 38, 46, 70, 78, 102, 110},
    {16, 24, 48, 56, 80, 88, 112, 120, 18, 26, 50, 58, 82, 90, 114, 122, 20, 28, 52, 60, 84, 92, 116, 124, 22, 30, 54, 62, 86, 94, 118, 126},
    {65, 73, 97, 105, 1, 9, 33, 41, 67, 75, 99, 107, 3, 11, 35, 43, 69, 77, 101, 109, 5, 13, 37, 45, 71, 79, 103, 111, 7, 15, 39, 47},
    {81, 89, 113, 121, 17, 25, 49, 57, 83, 91, 115, 123, 19, 27, 51, 59, 85, 93, 117, 125, 21, 29, 53, 61, 87, 95, 119, 127, 23, 31, 55, 63},
    {64, 72, 96, 104, 0, 8, 32, 40, 66, 74, 98, 106, 2, 10, 34, 42, 68, 76, 100, 108, 4, 12, 36, 44, 70, 78, 102, 110, 6, 14, 38, 46},
    {80, 88, 112, 120, 16, 24, 48, 56, 82, 90, 114, 122, 18, 26, 50, 58, 84, 92, 116, 124, 20, 28, 52, 60, 86, 94, 118, 126, 22, 30, 54, 62},
    {1, 9, 33, 41, 65, 73, 97, 105, 3, 11, 35, 43, 67, 75, 99, 107, 5, 13, 37, 45, 69, 77, 101, 109, 7, 15, 39, 47, 71, 79, 103, 111},
    {17, 25, 49, 57, 81, 89, 113, 121, 19, 27, 51, 59, 83, 91, 115, 123, 21, 29, 53, 61, 85, 93, 117, 125, 23, 31, 55, 63, 87, 95, 119, 127},
};

// One row of expectations that drives the loops below. Values read back are compared after
// value_mask, since a write keeps only the low bits of the value it is given.
struct Format {
    uint32_t psm;
    const char* name;
    uint32_t bits;
    uint32_t page_w, page_h, block_w, block_h;
    uint32_t lane_shift; // first bit the pixel owns, for the 32-bit layout
    uint32_t value_mask;
};

// Page and block sizes and owned bits of each handled format.
const Format formats[] = {
    {0, "PSMCT32", 32, 64, 32, 8, 8, 0, 0xFFFFFFFF},
    {1, "PSMCT24", 24, 64, 32, 8, 8, 0, 0xFFFFFF},
    {2, "PSMCT16", 16, 64, 64, 16, 8, 0, 0xFFFF},
    {10, "PSMCT16S", 16, 64, 64, 16, 8, 0, 0xFFFF},
    {19, "PSMT8", 8, 128, 64, 16, 16, 0, 0xFF},
    {20, "PSMT4", 4, 128, 128, 32, 16, 0, 0xF},
    {27, "PSMT8H", 8, 64, 32, 8, 8, 24, 0xFF},
    {36, "PSMT4HL", 4, 64, 32, 8, 8, 24, 0xF},
    {44, "PSMT4HH", 4, 64, 32, 8, 8, 28, 0xF},
    {48, "PSMZ32", 32, 64, 32, 8, 8, 0, 0xFFFFFFFF},
    {49, "PSMZ24", 24, 64, 32, 8, 8, 0, 0xFFFFFF},
    {50, "PSMZ16", 16, 64, 64, 16, 8, 0, 0xFFFF},
    {58, "PSMZ16S", 16, 64, 64, 16, 8, 0, 0xFFFF},
};

// Width (64-pixel units) of a buffer one page wide.
uint32_t one_page(const Format& f) {
    // PSMT8 and PSMT4 pages are 128 pixels wide and give 2, the others give 1. Passing 1 for those
    // two would leave them with no pages per row.
    return f.page_w / 64;
}

// Gives the block number inside one page; bx and by are block coordinates within that page. The Z
// formats flip the two top bits of the 5-bit number, so PSMZ32 pixel (0, 0) is in block 0 ^ 24 =
// 24, at word 1536.
uint32_t ref_block(const Format& f, uint32_t bx, uint32_t by) {
    uint32_t z = f.psm >= 48 ? 24 : 0;
    if (f.block_w == 16 && f.block_h == 8) // 16-bit family
        return (f.psm == 10 || f.psm == 58 ? ref_block16s[by][bx] : ref_block16[by][bx]) ^ z;
    // This must come before the fallthrough: by reaches 7 for PSMT4, and ref_block32 has only 4
    // rows. PSMT8, with 16 x 16 blocks, does use ref_block32.
    if (f.psm == 20)
        return ref_block16[by][bx];
    return ref_block32[by][bx] ^ z;
}

// A complete zeroed local memory, so tests can index it with any wrapped address and can tell
// untouched words from written ones.
struct Mem {
    std::vector<uint32_t> w = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    uint32_t* p() { return w.data(); }
};

TEST(GsMemory, PsmTableAndValidity) {
    uint64_t valid = 0;
    // Collects the answers into one mask over the 6-bit format numbers, so a format wrongly
    // accepted fails as surely as one wrongly refused. The expected value has 13 bits set, one for
    // each row of formats.
    for (uint32_t psm = 0; psm < 64; ++psm)
        if (ps2_gs_psm_valid(psm))
            valid |= uint64_t(1) << psm;
    EXPECT_EQ(valid, 0x407101008180407ull);
    for (const Format& f : formats)
        EXPECT_EQ(ps2_gs_psm_bits(f.psm), f.bits) << f.name;
    // 64 and 0x100 have zero low 6 bits. They must be refused as they are; masking them to 6 bits
    // would turn them into PSMCT32.
    for (uint32_t psm : {3u, 11u, 59u, 63u, 64u, 0x100u}) {
        EXPECT_EQ(ps2_gs_psm_bits(psm), 0u) << psm;
        EXPECT_EQ(ps2_gs_psm_valid(psm), 0) << psm;
    }
}

// Every pixel of a page lies in the block the documented table names.
TEST(GsMemory, BlockLayoutOfEveryFormat) {
    for (const Format& f : formats) {
        int bad = 0;
        for (uint32_t y = 0; y < f.page_h; ++y)
            for (uint32_t x = 0; x < f.page_w; ++x) {
                // A block is 64 words, and with base 0 on the first page the quotient is directly
                // the block number that ref_block returns.
                uint32_t block = ps2_gs_word(f.psm, 0, one_page(f), x, y) / 64;
                // The counter only advances on a mismatch, and stops the reports after three per
                // format so that a broken layout does not print thousands of lines.
                if (block != ref_block(f, x / f.block_w, y / f.block_h) && bad++ < 3)
                    ADD_FAILURE() << f.name << " (" << x << ", " << y << ") in block " << block;
            }
    }
}

// Inside a block: columns of 2 pixel rows (32/16-bit) or 4 rows (8/4-bit),
// each arranged by its column table.
TEST(GsMemory, ColumnLayoutInsideTheFirstBlock) {
    Mem m;
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x) {
            // A two-row column of a 32-bit format is 16 words. Pixel (5, 3) is in column 1, row 1:
            // 16 + 11 = word 27.
            uint32_t word = (y / 2) * 16 + ref_column32[y & 1][x];
            EXPECT_EQ(ps2_gs_word(PS2_PSMCT32, 0, 1, x, y), word) << x << "," << y;
        }
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 16; ++x) {
            uint32_t half = (y / 2) * 32 + ref_column16[y & 1][x];
            EXPECT_EQ(ps2_gs_word(PS2_PSMCT16, 0, 1, x, y), half / 2) << x << "," << y;
            // Clears the whole first block before each write, so the comparison below sees the
            // bits of this one pixel and nothing left by its neighbours in the word.
            std::fill(m.w.begin(), m.w.begin() + 64, 0);
            ps2_gs_write_pixel(m.p(), PS2_PSMCT16, 0, 1, x, y, 0xFFFF);
            EXPECT_EQ(m.w[half / 2], half & 1 ? 0xFFFF0000u : 0xFFFFu);
        }
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) {
            // y / 4 picks the column while y & 7 picks the table row, which carries the even or
            // odd arrangement with it. Pixel (4, 2) gives byte 1: word 0, bits 8-15.
            uint32_t byte = (y / 4) * 64 + ref_column8[y & 7][x];
            std::fill(m.w.begin(), m.w.begin() + 64, 0);
            ps2_gs_write_pixel(m.p(), PS2_PSMT8, 0, 2, x, y, 0xFF);
            EXPECT_EQ(m.w[byte / 4], 0xFFu << (byte % 4 * 8)) << x << "," << y;
        }
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            // The same scheme in nibbles: 128 to a column, 8 to a word.
            uint32_t nib = (y / 4) * 128 + ref_column4[y & 7][x];
            std::fill(m.w.begin(), m.w.begin() + 64, 0);
            ps2_gs_write_pixel(m.p(), PS2_PSMT4, 0, 2, x, y, 0xF);
            EXPECT_EQ(m.w[nib / 8], 0xFu << (nib % 8 * 4)) << x << "," << y;
        }
}

// Worked addresses: pixel -> word and the bits it owns there.
TEST(GsMemory, KnownAddresses) {
    struct Case {
        uint32_t psm, bp, bw, x, y, word, owned;
    };
    // The far corner shows the whole sum: (639, 447) with bw 10 is page column 9, page row 13, so
    // page 13 * 10 + 9 = 139. Its last word is 139 * 2048 + 2047 = 0x45FFF.
    const Case cases[] = {
        {PS2_PSMCT32, 0, 1, 0, 0, 0, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 1, 0, 1, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 2, 0, 4, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 0, 1, 2, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 7, 7, 63, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 8, 0, 64, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 0, 8, 128, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 32, 0, 1024, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 63, 31, 2047, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 1, 0, 32, 2048, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 2, 64, 0, 2048, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 2, 0, 32, 4096, 0xFFFFFFFF},
        {PS2_PSMCT32, 5, 1, 0, 0, 320, 0xFFFFFFFF},
        {PS2_PSMCT32, 0, 10, 640 - 1, 448 - 1, 0x45FFF, 0xFFFFFFFF},
        {PS2_PSMCT24, 0, 1, 1, 0, 1, 0x00FFFFFF},
        {PS2_PSMZ32, 0, 1, 0, 0, 1536, 0xFFFFFFFF},
        {PS2_PSMZ32, 0, 1, 56, 24, 448, 0xFFFFFFFF},
        {PS2_PSMT8H, 0, 1, 2, 0, 4, 0xFF000000},
        {PS2_PSMT4HL, 0, 1, 2, 0, 4, 0x0F000000},
        {PS2_PSMT4HH, 0, 1, 2, 0, 4, 0xF0000000},
        {PS2_PSMCT16, 0, 1, 1, 0, 1, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 8, 0, 0, 0xFFFF0000},
        {PS2_PSMCT16, 0, 1, 0, 1, 2, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 0, 2, 16, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 0, 8, 64, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 32, 0, 512, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 0, 16, 256, 0x0000FFFF},
        {PS2_PSMCT16, 0, 1, 63, 63, 2047, 0xFFFF0000},
        {PS2_PSMCT16S, 0, 1, 32, 0, 1024, 0x0000FFFF},
        {PS2_PSMCT16S, 0, 1, 0, 16, 512, 0x0000FFFF},
        {PS2_PSMZ16, 0, 1, 0, 0, 1536, 0x0000FFFF},
        {PS2_PSMZ16S, 0, 1, 32, 0, 512, 0x0000FFFF},
        {PS2_PSMT8, 0, 2, 1, 0, 1, 0x000000FF},
        {PS2_PSMT8, 0, 2, 8, 0, 0, 0x00FF0000},
        {PS2_PSMT8, 0, 2, 0, 1, 2, 0x000000FF},
        {PS2_PSMT8, 0, 2, 0, 2, 8, 0x0000FF00},
        {PS2_PSMT8, 0, 2, 4, 2, 0, 0x0000FF00},
        {PS2_PSMT8, 0, 2, 0, 4, 24, 0x000000FF},
        {PS2_PSMT8, 0, 2, 16, 0, 64, 0x000000FF},
        {PS2_PSMT8, 0, 2, 0, 16, 128, 0x000000FF},
        {PS2_PSMT8, 0, 2, 127, 63, 2047, 0xFF000000},
        {PS2_PSMT8, 0, 2, 0, 64, 2048, 0x000000FF},
        {PS2_PSMT8, 0, 4, 128, 0, 2048, 0x000000FF},
        {PS2_PSMT8, 0, 4, 0, 64, 4096, 0x000000FF},
        {PS2_PSMT4, 0, 2, 1, 0, 1, 0x0000000F},
        {PS2_PSMT4, 0, 2, 8, 0, 0, 0x00000F00},
        {PS2_PSMT4, 0, 2, 16, 0, 0, 0x000F0000},
        {PS2_PSMT4, 0, 2, 0, 2, 8, 0x000000F0},
        {PS2_PSMT4, 0, 2, 32, 0, 128, 0x0000000F},
        {PS2_PSMT4, 0, 2, 0, 16, 64, 0x0000000F},
        {PS2_PSMT4, 0, 2, 127, 127, 2047, 0xF0000000},
        {PS2_PSMT4, 0, 2, 0, 128, 2048, 0x0000000F},
    };
    Mem m;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "psm " << c.psm << " bw " << c.bw << " (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(ps2_gs_word(c.psm, c.bp, c.bw, c.x, c.y), c.word);
        m.w[c.word] = 0;
        // Writing all ones shows both sides of the rule: the owned bits become set, and the
        // surplus high bits of the value must not spill into the neighbouring lanes.
        ps2_gs_write_pixel(m.p(), c.psm, c.bp, c.bw, c.x, c.y, 0xFFFFFFFF);
        EXPECT_EQ(m.w[c.word], c.owned);
        m.w[c.word] = 0;
    }
}

// Each format fills one page exactly: every owned bit of the page's 2,048
// words belongs to exactly one pixel, and nothing outside the page is hit.
TEST(GsMemory, EveryFormatTilesItsPage) {
    for (const Format& f : formats) {
        Mem m;
        uint32_t clashes = 0;
        for (uint32_t y = 0; y < f.page_h; ++y)
            for (uint32_t x = 0; x < f.page_w; ++x) {
                // Reading before writing finds overlaps: memory starts at zero and earlier pixels
                // were written as all ones, so a non-zero value means an earlier pixel owns some
                // of these bits. Base block 32 is page 1, words 2048-4095, which leaves room to
                // catch stray writes on both sides.
                if (ps2_gs_read_pixel(m.p(), f.psm, 32, one_page(f), x, y) != 0)
                    ++clashes;
                ps2_gs_write_pixel(m.p(), f.psm, 32, one_page(f), x, y, 0xFFFFFFFF);
            }
        EXPECT_EQ(clashes, 0u) << f.name;
        uint32_t owned_word = f.value_mask << f.lane_shift;
        // These formats pack several pixels into a word and together cover all 32 bits. The others
        // own one lane per word: PSMT4HL gives 0xF << 24 = 0x0F000000, and PSMCT24 leaves the top
        // byte zero.
        if (f.bits == 16 || (f.bits <= 8 && f.lane_shift == 0))
            owned_word = 0xFFFFFFFF;
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < PS2_GS_MEM_WORDS; ++i) {
            bool in_page = i >= 2048 && i < 4096;
            if (m.w[i] != (in_page ? owned_word : 0))
                ++wrong;
        }
        EXPECT_EQ(wrong, 0u) << f.name;
    }
}

// The 32-bit formats share the PSMCT32 word of a pixel; the Z layouts are the
// colour layouts with block numbers XORed with 24.
TEST(GsMemory, FormatsThatShareWordsAndZLayouts) {
    // Both bases are multiples of 32 blocks. The base is added after the block number is XORed, so
    // the XOR can be applied to the final word address only when the base leaves the low five
    // block bits alone.
    for (uint32_t bp : {0u, 64u}) {
        for (uint32_t y = 0; y < 64; ++y)
            for (uint32_t x = 0; x < 128; ++x) {
                uint32_t ct32 = ps2_gs_word(PS2_PSMCT32, bp, 2, x, y);
                for (uint32_t psm : {PS2_PSMCT24, PS2_PSMT8H, PS2_PSMT4HL, PS2_PSMT4HH})
                    ASSERT_EQ(ps2_gs_word(psm, bp, 2, x, y), ct32) << psm;
                ASSERT_EQ(ps2_gs_word(PS2_PSMZ32, bp, 2, x, y), ct32 ^ (24 * 64));
                ASSERT_EQ(ps2_gs_word(PS2_PSMZ24, bp, 2, x, y), ct32 ^ (24 * 64));
                ASSERT_EQ(ps2_gs_word(PS2_PSMZ16, bp, 2, x, y), ps2_gs_word(PS2_PSMCT16, bp, 2, x, y) ^ (24 * 64));
                ASSERT_EQ(ps2_gs_word(PS2_PSMZ16S, bp, 2, x, y),
                          ps2_gs_word(PS2_PSMCT16S, bp, 2, x, y) ^ (24 * 64));
            }
    }
}

TEST(GsMemory, HighFormatsLiveInsideTheColourWord) {
    Mem m;
    ps2_gs_write_pixel(m.p(), PS2_PSMCT32, 0, 1, 5, 3, 0x11223344);
    // Only 0xAB of 0x1AB fits, and it replaces the top byte 0x11. The next two writes then replace
    // one nibble each: 0x75 stores 5 in bits 24-27 (0xA5), and 0x3C stores C in bits 28-31 (0xC5).
    ps2_gs_write_pixel(m.p(), PS2_PSMT8H, 0, 1, 5, 3, 0x1AB);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMCT32, 0, 1, 5, 3), 0xAB223344u);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMCT24, 0, 1, 5, 3), 0x223344u);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMT8H, 0, 1, 5, 3), 0xABu);
    ps2_gs_write_pixel(m.p(), PS2_PSMT4HL, 0, 1, 5, 3, 0x75);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMCT32, 0, 1, 5, 3), 0xA5223344u);
    ps2_gs_write_pixel(m.p(), PS2_PSMT4HH, 0, 1, 5, 3, 0x3C);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMCT32, 0, 1, 5, 3), 0xC5223344u);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMT4HL, 0, 1, 5, 3), 0x5u);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMT4HH, 0, 1, 5, 3), 0xCu);
    // The top byte 0xFF of the value is dropped, so the 0xC5 built up by the upper formats
    // survives a 24-bit colour write.
    ps2_gs_write_pixel(m.p(), PS2_PSMCT24, 0, 1, 5, 3, 0xFF010203);
    EXPECT_EQ(ps2_gs_read_pixel(m.p(), PS2_PSMCT32, 0, 1, 5, 3), 0xC5010203u);
    // The Z formats are the same words under another arrangement.
    ps2_gs_write_pixel(m.p(), PS2_PSMZ24, 0, 1, 5, 3, 0xEE445566);
    // The Z word of this pixel is 27 ^ 1536 = 1563, which nothing has written before. Its top byte
    // is therefore still zero, and 0xEE must not appear there.
    uint32_t w = ps2_gs_word(PS2_PSMZ24, 0, 1, 5, 3);
    EXPECT_EQ(m.w[w], 0x00445566u);
}

// Random pixels written in every format read back as written, also across the
// 2048 wrap of coordinates and buffers of several widths.
TEST(GsMemory, RoundTripsInEveryFormat) {
    std::mt19937 rng(115);
    Mem m;
    for (const Format& f : formats)
        for (uint32_t bw : {1u, 2u, 3u, 10u, 63u}) {
            // Keyed by wrapped coordinates, so when a pixel is drawn twice the last write is the
            // one expected.
            std::map<std::pair<uint32_t, uint32_t>, uint32_t> model;
            const uint32_t bp = rng() % 0x4000;
            // x0 is 1977 to 2040, so many windows cross column 2048. The window is 40 columns
            // wide, less than the narrowest page, so different columns cannot alias even with bw
            // 1, where column 64 of one page row is column 0 of the next.
            const uint32_t x0 = 2040 - rng() % 64, y0 = rng() % 2048;
            for (int i = 0; i < 300; ++i) {
                uint32_t x = x0 + rng() % 40, y = y0 + rng() % 40, v = rng();
                ps2_gs_write_pixel(m.p(), f.psm, bp, bw, x, y, v);
                model[{x & 2047, y & 2047}] = v & f.value_mask;
            }
            for (auto& [xy, v] : model)
                ASSERT_EQ(ps2_gs_read_pixel(m.p(), f.psm, bp, bw, xy.first, xy.second), v)
                    << f.name << " bw " << bw << " (" << xy.first << ", " << xy.second << ")";
        }
}

TEST(GsMemory, CoordinatesAndBlocksWrap) {
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ps2_gs_word(f.psm, 7, 4, 2048, 5), ps2_gs_word(f.psm, 7, 4, 0, 5));
        EXPECT_EQ(ps2_gs_word(f.psm, 7, 4, 3, 2048 + 9), ps2_gs_word(f.psm, 7, 4, 3, 9));
        // Block 0x3FFF plus one block is block 0.
        uint32_t w = ps2_gs_word(f.psm, 0x3FFF, 2, f.block_w * 1, 0);
        // The reference block number already includes the Z swizzle, and the base is added to it
        // before wrapping. For PSMCT32 b is 1 and the result is block 0; for PSMZ32 b is 1 ^ 24 =
        // 25 and the result is block 24.
        uint32_t b = ref_block(f, 1, 0);
        EXPECT_EQ(w / 64, (0x3FFF + b) & 0x3FFF);
    }
    // bw 0: every page row of the buffer lands on the same pages.
    EXPECT_EQ(ps2_gs_word(PS2_PSMCT32, 0, 0, 3, 32 + 1), ps2_gs_word(PS2_PSMCT32, 0, 0, 3, 1));
    // A zero width removes only the step from one page row to the next. Moving right past column
    // 63 still advances one page of 2048 words.
    EXPECT_EQ(ps2_gs_word(PS2_PSMCT32, 0, 0, 64 + 3, 1), 2048 + ps2_gs_word(PS2_PSMCT32, 0, 0, 3, 1));
    // PSMT8 and PSMT4 with bw 1 have no pages per row.
    EXPECT_EQ(ps2_gs_word(PS2_PSMT8, 0, 1, 5, 64 + 2), ps2_gs_word(PS2_PSMT8, 0, 1, 5, 2));
    EXPECT_EQ(ps2_gs_word(PS2_PSMT4, 0, 1, 5, 128 + 2), ps2_gs_word(PS2_PSMT4, 0, 1, 5, 2));
    // bw counts 64 pixels but these pages are 128 wide, so the pages per row are bw / 2 rounded
    // down: 0 for bw 1, and 1 for bw 3.
    EXPECT_EQ(ps2_gs_word(PS2_PSMT8, 0, 3, 5, 64 + 2), 2048 + ps2_gs_word(PS2_PSMT8, 0, 1, 5, 2));
}

TEST(GsMemory, UnhandledFormatsTouchNothing) {
    Mem m;
    m.w[0] = 0x12345678;
    for (uint32_t psm : {3u, 11u, 59u, 63u}) {
        EXPECT_EQ(ps2_gs_word(psm, 0, 1, 0, 0), 0u);
        EXPECT_EQ(ps2_gs_read_pixel(m.p(), psm, 0, 1, 0, 0), 0u);
        ps2_gs_write_pixel(m.p(), psm, 0, 1, 0, 0, 0);
        EXPECT_EQ(m.w[0], 0x12345678u);
        // Filled with ones so that the zeros checked below must have been stored: for an unhandled
        // format the reader clears the output instead of leaving it as it was.
        uint32_t row[5] = {1, 1, 1, 1, 1};
        ps2_gs_read_row(m.p(), psm, 0, 1, 0, 0, 5, row);
        for (uint32_t v : row)
            EXPECT_EQ(v, 0u);
    }
}

TEST(GsMemory, Addr32KeepsFullCoordinates) {
    std::mt19937 rng(32);
    for (int i = 0; i < 1000; ++i) {
        // x stays below 1024 and y below 256, so the 2048 wrap cannot come into play and the two
        // functions have to agree. They part only in the cases after the loop.
        uint32_t bp = rng() % 0x3000, bw = rng() % 16 + 1, x = rng() % 1024, y = rng() % 256;
        ASSERT_EQ(ps2_gs_addr32(bp, bw, x, y), ps2_gs_word(PS2_PSMCT32, bp, bw, x, y));
    }
    // Column 2048 is 32 pages further on, at 32 blocks of 64 words each, where ps2_gs_word would
    // wrap it to column 0.
    EXPECT_EQ(ps2_gs_addr32(0, 1, 2048, 0), 32u * 32 * 64);
    EXPECT_EQ(ps2_gs_addr32(0, 1, 0, 2048), 64u * 32 * 64);
    EXPECT_EQ(ps2_gs_word(PS2_PSMCT32, 0, 1, 2048, 0), 0u);
    // Only the final index wraps.
    EXPECT_EQ(ps2_gs_addr32(0x3FFF, 1, 8, 0), 0u);
    // Row 512 is page row 16, and with 64 pages a row that is page 1024. Memory has 512 pages, so
    // the index wraps to exactly 0.
    EXPECT_EQ(ps2_gs_addr32(0, 64, 0, 32 * 16), 0u);
}

// The row tables hold each pixel's nibble inside its page; the row reader
// agrees with the pixel reader in every format, across page and 2048 wraps.
TEST(GsMemory, RowTablesAndRowReads) {
    struct Header {
        uint32_t psm, xs, ys, ws, mask;
    };
    for (Header h : {Header{PS2_PSMCT32, 6, 5, 0, 0xFFFFFFFF}, Header{PS2_PSMT8, 7, 6, 1, 0xFF},
                     Header{PS2_PSMT4, 7, 7, 1, 0xF}}) {
        // Only the three layouts listed here have a table. PSMCT24 and the upper formats get null
        // although they share the PSMCT32 word layout, so a caller needs a path without a table.
        const GsTrxTable* t = trx_table(h.psm);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x_shift, h.xs);
        EXPECT_EQ(t->y_shift, h.ys);
        EXPECT_EQ(t->width_shift, h.ws);
        EXPECT_EQ(t->mask, h.mask);
        Mem m;
        for (uint32_t y = 0; y < (1u << h.ys); ++y)
            for (uint32_t x = 0; x < (1u << h.xs); ++x) {
                // The unit is the nibble whatever the pixel size: PSMT8 pixel (8, 0) is byte 2, so
                // nibble 4, which is word 0 shifted right by 16.
                uint32_t nib = t->entry[y << h.xs | x];
                std::fill(m.w.begin(), m.w.begin() + 2048, 0);
                ps2_gs_write_pixel(m.p(), h.psm, 0, 2, x, y, 0xFFFFFFFF);
                ASSERT_EQ(m.w[nib / 8] >> (nib % 8 * 4) & h.mask, h.mask) << h.psm << " " << x << "," << y;
            }
    }
    for (uint32_t psm : {1u, 2u, 27u, 48u, 3u})
        EXPECT_EQ(trx_table(psm), nullptr);

    std::mt19937 rng(4);
    Mem m;
    for (auto& w : m.w)
        w = rng();
    std::vector<uint32_t> row(700), want(700);
    for (const Format& f : formats)
        for (int i = 0; i < 20; ++i) {
            // bw can be 0, y runs past 2047, and x plus up to 699 pixels crosses column 2048, so
            // the reader has to split its runs just where the pixel reader wraps.
            uint32_t bp = rng() % 0x4000, bw = rng() % 12, x = rng() % 2048, y = rng() % 4096;
            if (i == 0)
                bp = 0x4000 + 3; // past the last block: the general rule wraps it
            uint32_t n = rng() % 700;
            ps2_gs_read_row(m.p(), f.psm, bp, bw, x, y, n, row.data());
            for (uint32_t k = 0; k < n; ++k)
                want[k] = ps2_gs_read_pixel(m.p(), f.psm, bp, bw, x + k, y);
            ASSERT_TRUE(std::equal(want.begin(), want.begin() + n, row.begin()))
                << f.name << " bp " << bp << " bw " << bw << " x " << x << " y " << y;
        }
}

} // namespace
