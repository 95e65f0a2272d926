// GS transfers (host to local, local to host, local to local), their block
// ranges and renderer notices, and CLUT loads.
#include "runtime/gs_internal.h"
#include "runtime/ps2_gs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct Gs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    // ps2_gs_init keeps the pointer to mem's storage, so mem must not be resized, and copying a Gs
    // would leave the copy working on the memory of the first.
    Ps2Gs gs;
    Gs() { ps2_gs_init(&gs, mem.data()); }

    // Both ends live in one register, so a call replaces source and destination together; the end
    // a transfer does not use is passed as zeros.
    void buf(uint32_t sbp, uint32_t sbw, uint32_t spsm, uint32_t dbp, uint32_t dbw, uint32_t dpsm) {
        ps2_gs_write(&gs, PS2_GS_BITBLTBUF,
                     uint64_t(sbp) | uint64_t(sbw) << 16 | uint64_t(spsm) << 24 | uint64_t(dbp) << 32 |
                         uint64_t(dbw) << 48 | uint64_t(dpsm) << 56);
    }
    // dir is the pixel order of a local copy, not the transfer direction. RefusedLocalCopies shows
    // that a value of 1 gets the copy refused and counted.
    void pos(uint32_t sx, uint32_t sy, uint32_t dx, uint32_t dy, uint32_t dir = 0) {
        ps2_gs_write(&gs, PS2_GS_TRXPOS,
                     uint64_t(sx) | uint64_t(sy) << 16 | uint64_t(dx) << 32 | uint64_t(dy) << 48 |
                         uint64_t(dir) << 59);
    }
    // Takes effect at once, also for an upload that is already running.
    void size(uint32_t w, uint32_t h) { ps2_gs_write(&gs, PS2_GS_TRXREG, uint64_t(w) | uint64_t(h) << 32); }
    // This write starts the transfer from the registers as they stand: 0 is host to local, 1 local
    // to host, 2 local to local. 3 ends what is running.
    void dir(uint32_t xdir) { ps2_gs_write(&gs, PS2_GS_TRXDIR, xdir); }

    // Starts a host-to-local transfer of a w x h rectangle.
    void upload(uint32_t bp, uint32_t bw, uint32_t psm, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
        // TRXDIR has to come last, because the transfer begins with that write and would otherwise
        // use the previous rectangle.
        buf(0, 0, 0, bp, bw, psm);
        pos(0, 0, x, y);
        size(w, h);
        dir(0);
    }
    // Returns the bytes taken, which is less than the size given when the rectangle fills up
    // first.
    uint64_t feed(const std::vector<uint8_t>& bytes) { return trx_host_data(&gs, bytes.data(), bytes.size()); }
    uint32_t px(uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y) {
        return ps2_gs_read_pixel(mem.data(), psm, bp, bw, x, y);
    }
};

// Pixel values packed as the host sends them: a little-endian bit stream,
// bpp bits a pixel, the first pixel in the lowest bits.
std::vector<uint8_t> pack(const std::vector<uint32_t>& pixels, uint32_t bpp) {
    // Rounds up to whole bytes: three 4-bit pixels are 12 bits, so 2 bytes with the last high
    // nibble zero.
    std::vector<uint8_t> out((pixels.size() * bpp + 7) / 8, 0);
    uint64_t bit = 0;
    for (uint32_t v : pixels)
        for (uint32_t b = 0; b < bpp; ++b, ++bit)
            if (v >> b & 1)
                out[bit / 8] |= uint8_t(1u << (bit % 8));
    return out;
}

const uint32_t all_psms[] = {0, 1, 2, 10, 19, 20, 27, 36, 44, 48, 49, 50, 58};

// 32-bit values skip the mask because shifting 1u by 32 is undefined. The others are cut to bpp
// bits so that they can be compared directly with what is read back.
std::vector<uint32_t> random_pixels(std::mt19937& rng, size_t n, uint32_t bpp) {
    std::vector<uint32_t> v(n);
    for (auto& p : v)
        p = bpp == 32 ? uint32_t(rng()) : uint32_t(rng()) & ((1u << bpp) - 1);
    return v;
}

// Uploads of odd sizes and places land pixel by pixel where the addressing
// puts them; the byte count is exact, whether the data comes in one piece,
// in small random pieces or as HWREG words.
TEST(GsTransfer, UploadsInEveryFormat) {
    struct Rect {
        uint32_t bp, bw, x, y, w, h;
    };
    // The places are chosen for their edges: 0x3FE0 is the last page of memory, so the formats
    // with 64-pixel pages run on into block 0; columns 120-136 and rows 61-69 cross page edges in
    // both directions; the last rectangle crosses 2048 in x and y.
    const Rect rects[] = {
        {0, 1, 0, 0, 1, 1}, {0x120, 2, 3, 5, 13, 7}, {0x3FE0, 4, 50, 30, 65, 3},
        {64, 10, 120, 61, 17, 9}, {0, 2, 2040, 2045, 11, 5},
    };
    std::mt19937 rng(116);
    for (uint32_t psm : all_psms)
        for (const Rect& r : rects) {
            SCOPED_TRACE(testing::Message() << "psm " << psm << " rect " << r.w << "x" << r.h << " at " << r.x
                                            << "," << r.y);
            const uint32_t bpp = ps2_gs_psm_bits(psm);
            auto pixels = random_pixels(rng, size_t(r.w) * r.h, bpp);
            auto bytes = pack(pixels, bpp);
            bytes.push_back(0xEE); // one byte past the end is not taken

            Gs whole;
            whole.upload(r.bp, r.bw, psm, r.x, r.y, r.w, r.h);
            EXPECT_EQ(whole.feed(bytes), bytes.size() - 1);
            EXPECT_EQ(whole.gs.trx_active, 0u);
            for (uint32_t j = 0; j < r.h; ++j)
                for (uint32_t i = 0; i < r.w; ++i)
                    ASSERT_EQ(whole.px(psm, r.bp, r.bw, r.x + i, r.y + j), pixels[j * r.w + i]) << i << "," << j;

            Gs pieces;
            pieces.upload(r.bp, r.bw, psm, r.x, r.y, r.w, r.h);
            uint64_t taken = 0;
            for (size_t at = 0; at < bytes.size();) {
                // Pieces of 1 to 9 bytes cut pixels apart, so the bits of a partly received pixel
                // must carry over from one call to the next.
                size_t n = std::min<size_t>(1 + rng() % 9, bytes.size() - at);
                taken += trx_host_data(&pieces.gs, bytes.data() + at, n);
                at += n;
            }
            EXPECT_EQ(taken, bytes.size() - 1);
            // Comparing the complete memories also catches stray writes outside the rectangle,
            // which reading back pixels would miss.
            EXPECT_TRUE(pieces.mem == whole.mem);

            // HWREG words after the last pixel are counted and dropped.
            Gs hwreg;
            hwreg.upload(r.bp, r.bw, psm, r.x, r.y, r.w, r.h);
            const size_t data = bytes.size() - 1;
            // Pads to whole 8-byte words, since a register write cannot carry less. The extra 0xEE
            // and the padding must not reach memory.
            bytes.resize((bytes.size() + 7) / 8 * 8, 0);
            for (size_t at = 0; at < bytes.size(); at += 8) {
                uint64_t v = 0;
                for (int k = 0; k < 8; ++k)
                    v |= uint64_t(bytes[at + k]) << (8 * k);
                ps2_gs_write(&hwreg.gs, PS2_GS_HWREG, v);
            }
            EXPECT_TRUE(hwreg.mem == whole.mem);
            // Words sent less words needed. For 13 x 7 at 8 bits the 92 bytes are padded to 96, so
            // 12 words, and (91 + 7) / 8 = 12 are needed: none is counted. A data size that is a
            // multiple of 8 would leave one over.
            EXPECT_EQ(hwreg.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], bytes.size() / 8 - (data + 7) / 8);
        }
}

TEST(GsTransfer, UploadByteCountsAndNibbleOrder) {
    Gs g;
    g.upload(0, 1, PS2_PSMCT24, 0, 0, 2, 1);
    const uint8_t ct24[] = {1, 2, 3, 4, 5, 6, 7};
    // Two 24-bit pixels are 6 bytes, with the first byte lowest, so 1, 2, 3 becomes 0x030201. The
    // transfer is then over, and the same call further down takes nothing.
    EXPECT_EQ(trx_host_data(&g.gs, ct24, 7), 6u);
    EXPECT_EQ(g.px(PS2_PSMCT24, 0, 1, 0, 0), 0x030201u);
    EXPECT_EQ(g.px(PS2_PSMCT24, 0, 1, 1, 0), 0x060504u);
    EXPECT_EQ(trx_host_data(&g.gs, ct24, 7), 0u);

    g.upload(0, 2, PS2_PSMT4, 0, 0, 3, 1);
    const uint8_t t4[] = {0x21, 0x43, 0x65};
    // The third pixel needs only half of the second byte, but the byte is consumed whole. Its high
    // nibble, 4, is dropped, as the zero in pixel 3 shows.
    EXPECT_EQ(trx_host_data(&g.gs, t4, 3), 2u);
    EXPECT_EQ(g.px(PS2_PSMT4, 0, 2, 0, 0), 1u);
    EXPECT_EQ(g.px(PS2_PSMT4, 0, 2, 1, 0), 2u);
    EXPECT_EQ(g.px(PS2_PSMT4, 0, 2, 2, 0), 3u);
    EXPECT_EQ(g.px(PS2_PSMT4, 0, 2, 3, 0), 0u);

    // The upper formats keep the rest of the word.
    g.mem[0] = 0x11223344;
    g.upload(0, 1, PS2_PSMT8H, 0, 0, 1, 1);
    const uint8_t t8h[] = {0xAB};
    EXPECT_EQ(trx_host_data(&g.gs, t8h, 1), 1u);
    EXPECT_EQ(g.mem[0], 0xAB223344u);
}

// A 4-bit run that stops on an odd pixel at a page edge leaves the byte's high
// nibble over: it is the next pixel and is stored at once, also when it is the
// last one the data brings (here the transfer's last pixel, x = 128, the first
// column of the next page).
TEST(GsTransfer, FourBitNibbleLeftAtAPageEdgeIsStored) {
    for (uint32_t psm : {uint32_t(PS2_PSMT4), uint32_t(PS2_PSMT4HL)}) {
        Gs g;
        // Starting at column 1 makes the run up to the page edge at 128 an odd 127 pixels, or 63
        // and a half bytes. The high nibble of the last byte is then pixel 127, at column 128.
        g.upload(0, 4, psm, 1, 0, 128, 1);
        std::vector<uint32_t> pixels(128);
        for (uint32_t i = 0; i < 128; ++i)
            pixels[i] = (i * 7 + 3) & 15;
        EXPECT_EQ(g.feed(pack(pixels, 4)), 64u);
        EXPECT_EQ(g.gs.trx_active, 0u);
        for (uint32_t i = 0; i < 128; ++i)
            ASSERT_EQ(g.px(psm, 0, 4, 1 + i, 0), pixels[i]) << "psm " << psm << " pixel " << i;
    }
    // Mid-rectangle the nibble is stored before the input ends too: the
    // transfer stands after it.
    Gs g;
    g.upload(0, 4, PS2_PSMT4, 1, 0, 130, 1);
    std::vector<uint32_t> pixels(128, 9);
    EXPECT_EQ(g.feed(pack(pixels, 4)), 64u);
    EXPECT_EQ(g.px(PS2_PSMT4, 0, 4, 128, 0), 9u);
    // trx_x counts columns from the left edge of the rectangle, so it is 128 although the next
    // pixel goes to column 129. Zero trx_nbits shows that no nibble is still waiting.
    EXPECT_EQ(g.gs.trx_x, 128u);
    EXPECT_EQ(g.gs.trx_nbits, 0u);
}

// TRXREG narrowed under a running upload (the guest's mistake): the column
// past the new width takes one pixel and the row ends there, as the
// pixel-by-pixel rule has it; no run goes on along the row.
TEST(GsTransfer, NarrowedRectangleEndsTheRowAfterOnePixel) {
    for (uint32_t psm : {uint32_t(PS2_PSMCT32), uint32_t(PS2_PSMT8), uint32_t(PS2_PSMT8H), uint32_t(PS2_PSMCT16)}) {
        const uint32_t size = ps2_gs_psm_bits(psm) / 8;
        Gs g;
        g.upload(0, 2, psm, 0, 0, 12, 1);
        std::vector<uint8_t> bytes(8 * size);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i + 1);
        EXPECT_EQ(g.feed(bytes), 8u * size);
        // The upload stands at column 8 of row 0, already past the new width of 2. One pixel is
        // stored there and ends the row; row 1 then takes two more. That makes 3 pixels taken out
        // of the 8 offered.
        g.size(2, 2);
        std::vector<uint32_t> more = {0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58};
        EXPECT_EQ(g.feed(pack(more, 8 * size)), 3u * size) << psm;
        EXPECT_EQ(g.gs.trx_active, 0u) << psm;
        EXPECT_EQ(g.px(psm, 0, 2, 8, 0), 0x51u) << psm;
        EXPECT_EQ(g.px(psm, 0, 2, 9, 0), 0u) << psm;
        EXPECT_EQ(g.px(psm, 0, 2, 0, 1), 0x52u) << psm;
        EXPECT_EQ(g.px(psm, 0, 2, 1, 1), 0x53u) << psm;
    }
}

TEST(GsTransfer, UploadWrapsAtColumn2048AndCountsIt) {
    Gs g;
    g.upload(0, 32, PS2_PSMCT32, 2044, 0, 10, 2);
    // The overrun is counted when the transfer starts, once and not per row or per pixel; the last
    // check of this test finds the count unchanged after the data.
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_RECT], 1u);
    std::vector<uint32_t> pixels(20);
    for (uint32_t i = 0; i < 20; ++i)
        pixels[i] = 0x1000 + i;
    EXPECT_EQ(g.feed(pack(pixels, 32)), 80u);
    for (uint32_t j = 0; j < 2; ++j) {
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(g.px(0, 0, 32, 2044 + i, j), 0x1000 + j * 10 + i);
        // The wrapped part stays on the same row: pixel 4 of row 1 is pixel 14 of the stream, and
        // 0x100E lands at (0, 1).
        for (uint32_t i = 0; i < 6; ++i)
            EXPECT_EQ(g.px(0, 0, 32, i, j), 0x1000 + j * 10 + 4 + i);
    }
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_RECT], 1u);
}

TEST(GsTransfer, RefusedAndEmptyUploads) {
    Gs g;
    g.upload(0, 1, 3, 0, 0, 4, 4);
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_PSM], 1u);
    EXPECT_EQ(g.gs.trx_active, 0u);
    // A rectangle without columns is not an error. It simply never becomes active, so the data
    // after it is not taken.
    g.upload(0, 1, PS2_PSMCT32, 0, 0, 0, 4);
    EXPECT_EQ(g.gs.trx_active, 0u);
    EXPECT_EQ(g.feed({1, 2, 3, 4}), 0u);
    ps2_gs_write(&g.gs, PS2_GS_HWREG, 0x1234);
    // The count is 1 after both attempts: feed reports the refusal through its return value, and
    // only the HWREG write is counted.
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], 1u);
    EXPECT_EQ(g.mem[0], 0u);
    // A new TRXDIR drops what an unfinished one had.
    g.upload(0, 1, PS2_PSMCT32, 0, 0, 2, 1);
    EXPECT_EQ(g.feed({1, 2}), 2u);
    g.upload(0, 1, PS2_PSMCT32, 0, 0, 2, 1);
    // If the bytes 1 and 2 were still held, the first pixel would come out as 0x06050201.
    EXPECT_EQ(g.feed({5, 6, 7, 8}), 4u);
    EXPECT_EQ(g.mem[0], 0x08070605u);
    g.dir(3);
    EXPECT_EQ(g.gs.trx_active, 0u);
}

// Whatever went up comes back down in the same byte stream, zero-padded to
// whole qwords.
TEST(GsTransfer, DownloadsReturnWhatWasUploaded) {
    std::mt19937 rng(117);
    for (uint32_t psm : all_psms)
        for (auto [w, h] : {std::pair{1u, 1u}, {3u, 1u}, {7u, 5u}, {33u, 9u}, {130u, 2u}}) {
            SCOPED_TRACE(testing::Message() << "psm " << psm << " " << w << "x" << h);
            const uint32_t bpp = ps2_gs_psm_bits(psm);
            auto pixels = random_pixels(rng, size_t(w) * h, bpp);
            auto bytes = pack(pixels, bpp);
            Gs g;
            // Column 2000 plus up to 130 pixels crosses 2048, so the download must wrap its
            // columns in the same way as the upload.
            g.upload(0x200, 4, psm, 2000, 100, w, h);
            ASSERT_EQ(g.feed(bytes), bytes.size());

            // The rectangle now goes in the source fields. TRXREG still holds the size that upload
            // wrote, so it is not set again.
            g.buf(0x200, 4, psm, 0, 0, 0);
            g.pos(2000, 100, 0, 0);
            g.dir(1);
            const uint64_t qwords = (bytes.size() + 15) / 16;
            // Two qwords more than needed, filled with 0xCC, to show that the reader stops at the
            // end of the data even when offered more room.
            std::vector<uint8_t> out((qwords + 2) * 16, 0xCC);
            EXPECT_EQ(ps2_gs_trx_read(&g.gs, out.data(), qwords + 2), qwords);
            EXPECT_EQ(g.gs.trx_read_active, 0u);
            EXPECT_EQ(g.gs.pixels_read, uint64_t(w) * h);
            // The expected stream is padded with zeros as the reader does it: a 3 x 1 PSMT4
            // download is 2 data bytes and 14 zeros in one qword.
            bytes.resize(qwords * 16, 0);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), out.begin()));
            EXPECT_EQ(out[qwords * 16], 0xCC);
            EXPECT_EQ(ps2_gs_trx_read(&g.gs, out.data(), 1), 0u);
        }
}

TEST(GsTransfer, DownloadOfThreeNibbles) {
    Gs g;
    // After this upload the stream read back must be 0x21, 0x03: the unused high nibble of the
    // second byte comes out as zero.
    g.upload(0, 2, PS2_PSMT4, 0, 0, 3, 1);
    g.feed({0x21, 0x03});
    g.buf(0, 2, PS2_PSMT4, 0, 0, 0);
    g.pos(0, 0, 0, 0);
    g.dir(1);
    uint8_t out[32];
    std::fill(out, out + 32, 0xCC);
    EXPECT_EQ(ps2_gs_trx_read(&g.gs, out, 2), 1u);
    EXPECT_EQ(out[0], 0x21);
    EXPECT_EQ(out[1], 0x03);
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(out[i], 0) << i;
    EXPECT_EQ(out[16], 0xCC);
    EXPECT_EQ(ps2_gs_trx_read(&g.gs, out, 2), 0u);
    // Downloads can be taken a qword at a time.
    g.upload(0, 1, PS2_PSMCT32, 0, 0, 9, 1);
    std::vector<uint32_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    g.feed(pack(pixels, 32));
    g.buf(0, 1, PS2_PSMCT32, 0, 0, 0);
    g.dir(1);
    uint32_t words[12] = {};
    // 9 words are 36 bytes, so 3 qwords. The position has to be kept between the calls, and the
    // last qword carries one pixel and three zero words.
    for (int q = 0; q < 3; ++q)
        EXPECT_EQ(ps2_gs_trx_read(&g.gs, reinterpret_cast<uint8_t*>(words + 4 * q), 1), 1u);
    EXPECT_EQ(ps2_gs_trx_read(&g.gs, out, 1), 0u);
    for (uint32_t i = 0; i < 12; ++i)
        EXPECT_EQ(words[i], i < 9 ? i + 1 : 0) << i;
}

TEST(GsTransfer, LocalCopies) {
    std::mt19937 rng(118);
    Gs g;
    for (auto& w : g.mem)
        w = rng();
    // The checks take both source and destination from this snapshot, so they do not depend on
    // what the copy has already changed.
    const auto before = g.mem;
    // PSMCT24 copy between buffers of different base and width.
    g.buf(0x100, 3, PS2_PSMCT24, 0x2000, 5, PS2_PSMCT24);
    g.pos(10, 20, 300, 7);
    g.size(37, 11);
    g.dir(2);
    for (uint32_t j = 0; j < 11; ++j)
        for (uint32_t i = 0; i < 37; ++i) {
            // PSMCT24 shares its word addresses with PSMCT32, so format 0 serves to find the
            // words. The destination's top byte has to survive.
            uint32_t s = ps2_gs_word(0, 0x100, 3, 10 + i, 20 + j);
            uint32_t d = ps2_gs_word(0, 0x2000, 5, 300 + i, 7 + j);
            ASSERT_EQ(g.mem[d], (before[d] & 0xFF000000) | (before[s] & 0xFFFFFF)) << i << "," << j;
        }
    // PSMT8H keeps the low 24 bits of the destination.
    g.mem = before;
    // Base 0x40 is page 2, and 64 x 32 is one complete page. With the same layout at both ends,
    // word i of one page goes to word i of the other.
    g.buf(0, 1, PS2_PSMT8H, 0x40, 1, PS2_PSMT8H);
    g.pos(0, 0, 0, 0);
    g.size(64, 32);
    g.dir(2);
    for (uint32_t i = 0; i < 2048; ++i)
        ASSERT_EQ(g.mem[0x40 * 64 + i], (before[0x40 * 64 + i] & 0xFFFFFF) | (before[i] & 0xFF000000));
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_RECT], 0u);

    // Overlap follows the forward, row-major order: a copy one pixel to the
    // right smears the first pixel along the row.
    for (uint32_t i = 0; i < 8; ++i)
        ps2_gs_write_pixel(g.mem.data(), PS2_PSMT4, 0, 2, i, 0, i + 1);
    g.buf(0, 2, PS2_PSMT4, 0, 2, PS2_PSMT4);
    g.pos(0, 0, 1, 0);
    g.size(7, 1);
    // Pixel 1 is overwritten with 1 before it is read as the source of pixel 2, and so on. A copy
    // that first buffered the row would give 1, 1, 2, 3 instead.
    g.dir(2);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(g.px(PS2_PSMT4, 0, 2, i, 0), 1u) << i;
}

TEST(GsTransfer, RefusedLocalCopies) {
    Gs g;
    g.mem[0] = 7; // pixel (0, 0)
    g.mem[1] = 9; // pixel (1, 0)
    g.buf(0, 1, PS2_PSMCT32, 0x10, 1, PS2_PSMCT32);
    g.pos(0, 0, 0, 0, 1);
    g.size(8, 8);
    g.dir(2);
    // The copy is refused as a whole: it is counted and the destination stays zero.
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_COPY_DIR], 1u);
    EXPECT_EQ(g.mem[0x10 * 64], 0u);
    // The two formats share word addresses, but a local copy still needs the same format at both
    // ends.
    g.buf(0, 1, PS2_PSMCT32, 0x10, 1, PS2_PSMCT24);
    g.pos(0, 0, 0, 0);
    g.dir(2);
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_PSM], 1u);
    EXPECT_EQ(g.mem[0x10 * 64], 0u);
    // Beyond 2048: counted, and the copy still runs with wrapped columns.
    g.buf(0, 1, PS2_PSMCT32, 0, 32, PS2_PSMCT32);
    // Source pixel 0 goes to column 2047, and pixel 1 to column 2048, which wraps to column 0 of
    // the same row. That overwrites source pixel 0, but only after it was read.
    g.pos(0, 0, 2047, 0);
    g.size(2, 1);
    g.dir(2);
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_RECT], 1u);
    EXPECT_EQ(g.px(0, 0, 32, 2047, 0), 7u);
    EXPECT_EQ(g.px(0, 0, 32, 0, 0), 9u);
}

TEST(GsTransfer, BlockRangesOfRectangles) {
    struct Case {
        uint32_t bp, bw, psm, x, y, w, h, first, end;
    };
    // Ranges are half open and cover complete page rows. Rows 40-59 of PSMCT32 lie in page row 1,
    // and with bw 10 a page row is 10 * 32 = 320 blocks, giving base + 320 to base + 640. PSMCT16
    // pages are 64 rows high, so the same rows stay in page row 0. Rectangles that could wrap or
    // leave their page rows answer with the whole memory.
    const Case cases[] = {
        {0x100, 10, PS2_PSMCT32, 0, 40, 640, 20, 0x100 + 320, 0x100 + 640},
        {0x100, 10, PS2_PSMCT16, 0, 40, 640, 20, 0x100, 0x100 + 320},
        {0x3F00, 4, PS2_PSMT8, 0, 100, 256, 64, 0x3F00 + 64, 0x3F00 + 192},
        {0, 4, PS2_PSMT4, 100, 0, 28, 129, 0, 128},
        {0, 1, PS2_PSMT8, 0, 0, 16, 16, 0, 0x4000},    // no pages per row
        {0, 1, PS2_PSMCT32, 60, 0, 5, 1, 0, 0x4000},   // wider than the buffer
        {0, 1, PS2_PSMCT32, 0, 2040, 8, 9, 0, 0x4000}, // below row 2047
        {0, 1, PS2_PSMCT32, 0, 0, 8, 0, 0, 0x4000},    // no rows
        {0, 1, PS2_PSMCT32, 0, 0, 0, 1, 0, 32},        // no columns: a destination still has a range
        {5, 1, 3, 0, 0, 64, 32, 5, 37},                // unknown formats count as 32-bit
    };
    for (const Case& c : cases) {
        Gs g;
        // The same rectangle is set as source and destination, so both range functions can be
        // checked against one expected pair.
        g.buf(c.bp, c.bw, c.psm, c.bp, c.bw, c.psm);
        g.pos(c.x, c.y, c.x, c.y);
        g.size(c.w, c.h);
        uint32_t first = 1, end = 1;
        trx_dest_blocks(&g.gs, &first, &end);
        EXPECT_EQ(first, c.first) << c.psm << " at " << c.x << "," << c.y;
        EXPECT_EQ(end, c.end) << c.psm << " at " << c.x << "," << c.y;
        trx_source_blocks(&g.gs, &first, &end);
        // Here the two differ: without columns the source range falls back to the whole memory,
        // while the destination keeps its page row.
        if (c.w == 0) {
            EXPECT_EQ(first, 0u);
            EXPECT_EQ(end, 0x4000u);
        } else {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(end, c.end);
        }
    }
}

// A renderer that writes down each call.
struct Recorder {
    std::string log;
    // The answers that on_touches and on_writes give. Non-zero means the renderer has work on
    // those blocks, which makes the caller flush.
    int touches = 1, writes = 1;
    static Recorder* of(void* u) { return static_cast<Recorder*>(u); }
    static void add(void* u, const char* what, uint32_t a, uint32_t b) {
        of(u)->log += std::string(what) + "(" + std::to_string(a) + "," + std::to_string(b) + ") ";
    }
    // Sets every hook this test uses, to null where one is left out, because it is called twice on
    // the same Gs. The lambdas capture nothing and find their recorder through user, so the
    // Recorder must stay alive and in place as long as gs can call them.
    void attach(Ps2Gs& gs, bool blocks = true, bool copy_dest = true) {
        gs.hooks.user = this;
        gs.hooks.on_flush = [](void* u) { of(u)->log += "flush "; };
        gs.hooks.on_flush_blocks = nullptr;
        if (blocks)
            gs.hooks.on_flush_blocks = [](void* u, uint32_t a, uint32_t b) { add(u, "flush", a, b); };
        gs.hooks.on_writes = [](void* u, uint32_t a, uint32_t b) {
            add(u, "writes", a, b);
            return of(u)->writes;
        };
        gs.hooks.on_touches = [](void* u, uint32_t a, uint32_t b) {
            add(u, "touches", a, b);
            return of(u)->touches;
        };
        gs.hooks.on_changed = [](void* u, uint32_t a, uint32_t b) { add(u, "changed", a, b); };
        gs.hooks.on_copy_dest = nullptr;
        if (copy_dest)
            gs.hooks.on_copy_dest = [](void* u, uint32_t a, uint32_t b) { add(u, "copy", a, b); };
    }
};

TEST(GsTransfer, RendererNoticesAroundTransfers) {
    Gs g;
    Recorder r;
    r.attach(g.gs);
    g.buf(0x40, 1, PS2_PSMCT32, 0x80, 2, PS2_PSMCT32);
    g.pos(0, 0, 0, 32);
    g.size(8, 8);
    g.dir(0);
    // The destination is 0x80 with bw 2 from row 32, so page row 1: 128 + 64 = 192 to 256. The
    // order matters: pending drawing is flushed before the blocks are reported as changed.
    EXPECT_EQ(r.log, "touches(192,256) flush(192,256) changed(192,256) ");
    r.log.clear();
    r.touches = 0;
    g.dir(0);
    // An answer of 0 saves the flush, but the change notice must still come, since the upload
    // replaces the contents either way.
    EXPECT_EQ(r.log, "touches(192,256) changed(192,256) ");
    r.log.clear();
    g.dir(1);
    // A download flushes its source range without asking on_touches, and reports no change because
    // it writes nothing to local memory.
    EXPECT_EQ(r.log, "flush(64,96) ");
    r.log.clear();
    g.dir(2);
    // on_copy_dest stands in for the change notice of a local copy, so no changed entry follows
    // it.
    EXPECT_EQ(r.log, "flush(64,96) copy(192,256) ");
    r.log.clear();
    g.dir(3);
    EXPECT_EQ(r.log, "");

    r.attach(g.gs, false, false);
    g.dir(2);
    // Without the two optional hooks the copy falls back to the broad forms: a full flush, and a
    // change notice for all 0x4000 blocks.
    EXPECT_EQ(r.log, "flush changed(0,16384) ");
    r.log.clear();
    g.gs.hooks.on_touches = nullptr;
    g.dir(0);
    // With no on_touches to ask, the blocks have to be taken as in use, so the flush is made.
    EXPECT_EQ(r.log, "flush changed(192,256) ");
    r.log.clear();
    // Without on_flush the change notices still come.
    g.gs.hooks.on_flush = nullptr;
    g.dir(0);
    g.dir(1);
    EXPECT_EQ(r.log, "changed(192,256) ");
}

// ---- CLUT ----

uint64_t tex0(uint32_t psm, uint32_t cbp, uint32_t cpsm, uint32_t csa, uint32_t cld, uint32_t csm = 0) {
    // The constant only fills low bits outside the CLUT fields. cld decides whether the write
    // loads: 1 loads unconditionally, 0 not at all, and LoadModes goes through the others.
    return uint64_t(0x1234) | uint64_t(psm) << 20 | uint64_t(cbp) << 37 | uint64_t(cpsm) << 51 |
           uint64_t(csm) << 55 | uint64_t(csa) << 56 | uint64_t(cld) << 61;
}

// 256-entry CLUTs are 16 x 16: entries 0-7 on row 0, 8-15 on row 1, 16-23
// on row 0 again from column 8, and so on in 2-row bands; 16-entry CLUTs are
// 8 x 2.
TEST(GsClut, EntryPlacesInMemory) {
    struct Place {
        uint32_t entry, x, y;
    };
    // Entry 200 as an example: 200 = 6 * 32 + 8, so it lies in the band of rows 12 and 13, and
    // offset 8 in a band is column 0 of its second row: (0, 13).
    const Place eight[] = {{0, 0, 0}, {7, 7, 0}, {8, 0, 1}, {15, 7, 1}, {16, 8, 0}, {24, 8, 1},
                           {31, 15, 1}, {32, 0, 2}, {200, 0, 13}, {255, 15, 15}};
    for (uint32_t cpsm : {PS2_PSMCT32, PS2_PSMCT16, PS2_PSMCT16S}) {
        Gs g;
        for (const Place& p : eight)
            ps2_gs_write_pixel(g.mem.data(), cpsm, 0x300, 1, p.x, p.y, 0xA0000 + p.entry * 3 + 1);
        ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x300, cpsm, 0, 1));
        EXPECT_EQ(g.gs.clut_loads, 1u);
        // The stored values have bits above 16 set, so the 16-bit CLUT formats must return them
        // cut to a halfword and PSMCT32 in full.
        const uint32_t mask = cpsm == 0 ? 0xFFFFFFFF : 0xFFFF;
        for (const Place& p : eight)
            EXPECT_EQ(ps2_gs_clut_entry(&g.gs, g.gs.regs[PS2_GS_TEX0_1], p.entry), (0xA0000 + p.entry * 3 + 1) & mask)
                << cpsm << " entry " << p.entry;
    }
    Gs g;
    for (uint32_t n = 0; n < 16; ++n)
        ps2_gs_write_pixel(g.mem.data(), PS2_PSMCT16, 0x300, 1, n % 8, n / 8, 0x100 + n);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_2, tex0(PS2_PSMT4, 0x300, PS2_PSMCT16, 0, 1));
    for (uint32_t n = 0; n < 16; ++n)
        EXPECT_EQ(g.gs.clut[n], 0x100 + n);
    // A 4-bit texture loads 16 entries, so the halfword after them stays untouched.
    EXPECT_EQ(g.gs.clut[16], 0u);
}

TEST(GsClut, OffsetsAndHalves) {
    Gs g;
    for (uint32_t n = 0; n < 16; ++n)
        ps2_gs_write_pixel(g.mem.data(), PS2_PSMCT32, 0x10, 1, n % 8, n / 8, 0xBEEF0000u + n);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4HH, 0x10, PS2_PSMCT32, 1, 1));
    for (uint32_t n = 0; n < 16; ++n) {
        // csa 1 moves the load by 16 entries. A 32-bit entry is split: the low half goes to 16 + n
        // and the high half 256 further on, at 272 + n. The four checks after the loop guard the
        // halfwords on either side of both runs.
        EXPECT_EQ(g.gs.clut[16 + n], n);
        EXPECT_EQ(g.gs.clut[272 + n], 0xBEEF);
        EXPECT_EQ(ps2_gs_clut_entry(&g.gs, g.gs.regs[PS2_GS_TEX0_1], n), 0xBEEF0000u + n);
    }
    EXPECT_EQ(g.gs.clut[15], 0u);
    EXPECT_EQ(g.gs.clut[32], 0u);
    EXPECT_EQ(g.gs.clut[271], 0u);
    EXPECT_EQ(g.gs.clut[288], 0u);
    // A 16-bit CLUT with an offset wraps inside the 512 halfwords.
    Gs h;
    for (uint32_t n = 0; n < 256; ++n) {
        // Swaps bits 3 and 4 of the entry number to get its place in the 16 x 16 square: entry 16
        // becomes 8, at (8, 0), and entry 8 becomes 16, at (0, 1).
        uint32_t m = (n & 0xE7) | ((n & 0x08) << 1) | ((n & 0x10) >> 1);
        ps2_gs_write_pixel(h.mem.data(), PS2_PSMCT16, 0, 1, m & 15, m >> 4, n + 1);
    }
    ps2_gs_write(&h.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8H, 0, PS2_PSMCT16, 31, 1));
    // csa 31 starts at 31 * 16 = 496. Entry 15 fills the last halfword, 511, entry 16 continues at
    // 0, and entry 255 ends at 751 - 512 = 239. The lookup must wrap in the same way: entry 20 is
    // read from halfword 4.
    EXPECT_EQ(h.gs.clut[496], 1u);
    EXPECT_EQ(h.gs.clut[511], 16u);
    EXPECT_EQ(h.gs.clut[0], 17u);
    EXPECT_EQ(h.gs.clut[239], 256u);
    EXPECT_EQ(ps2_gs_clut_entry(&h.gs, h.gs.regs[PS2_GS_TEX0_1], 20), 21u);
}

TEST(GsClut, LoadModes) {
    Gs g;
    auto loads = [&] { return g.gs.clut_loads; };
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0, 0, 0, 4));
    EXPECT_EQ(loads(), 0u); // cbp0 starts at 0
    // Mode 4 loads only if cbp differs from cbp0, and then stores it there. The first of these two
    // writes loads, and the second finds 0x20 already recorded.
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x20, 0, 0, 4));
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x20, 0, 0, 4));
    EXPECT_EQ(loads(), 1u);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x20, 0, 0, 1));
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x20, 0, 0, 1));
    EXPECT_EQ(loads(), 3u);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x40, 0, 0, 3)); // cbp1 = 0x40, loads
    // Mode 5 compares with cbp1, which the mode 3 write has just set to 0x40, so nothing is
    // loaded.
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x40, 0, 0, 5));
    EXPECT_EQ(loads(), 4u);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x60, 0, 0, 2)); // cbp0 = 0x60, loads
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x60, 0, 0, 4));
    EXPECT_EQ(loads(), 5u);
    EXPECT_EQ(g.gs.cbp0, 0x60u);
    EXPECT_EQ(g.gs.cbp1, 0x40u);

    // Formats without a CLUT never load; CLD 0 never loads.
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMCT32, 0x20, 0, 0, 1));
    // CLD 6 is not even counted here: the texture format is looked at first, and one without a
    // CLUT ends the matter.
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMCT16, 0x20, 0, 0, 6));
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x20, 0, 0, 0));
    EXPECT_EQ(loads(), 5u);
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_CLD], 0u);

    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x20, 0, 0, 6));
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x20, 0, 0, 7));
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_CLD], 2u);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x80, 0, 0, 2, 1)); // CSM2
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_CSM2], 1u);
    // The CSM2 load is refused, yet mode 2 has still recorded its cbp in cbp0.
    EXPECT_EQ(g.gs.cbp0, 0x80u);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x80, PS2_PSMCT24, 0, 1));
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_PSM], 1u);
    EXPECT_EQ(loads(), 5u);
}

TEST(GsClut, Tex2MergesIntoTex0AndLoads) {
    Gs g;
    for (uint32_t n = 0; n < 16; ++n)
        ps2_gs_write_pixel(g.mem.data(), PS2_PSMCT16, 0x100, 1, n % 8, n / 8, 0x700 + n);
    // Leaves only bits 0-19 and 26-36 set, the ones a TEX2 write must preserve. CLD is 0 in it, so
    // this write loads nothing, and the single load counted below belongs to TEX2.
    const uint64_t old = 0x3FFFFFFFFFFFFFFFull & ~(0x3Full << 20) & ~(0x7FFFFFFull << 37);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_2, old);
    const uint64_t tex2 = tex0(PS2_PSMT4, 0x100, PS2_PSMCT16, 0, 1) | 0xFFFFF | (0x7FFull << 26);
    ps2_gs_write(&g.gs, PS2_GS_TEX2_2, tex2);
    EXPECT_EQ(g.gs.regs[PS2_GS_TEX2_2], tex2);
    const uint64_t kept = 0xFFFFFull | (0x7FFull << 26);
    EXPECT_EQ(g.gs.regs[PS2_GS_TEX0_2], (old & kept) | (tex2 & ~kept));
    EXPECT_EQ(g.gs.regs[PS2_GS_TEX0_1], 0u);
    EXPECT_EQ(g.gs.clut_loads, 1u);
    EXPECT_EQ(g.gs.clut[5], 0x705u);
}

TEST(GsClut, RendererIsAskedAboutTheClutBlocks) {
    Gs g;
    Recorder r;
    r.attach(g.gs);
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT8, 0x200, PS2_PSMCT32, 0, 1));
    // 256 entries of 32 bits are 16 x 16 pixels, or four 8 x 8 blocks: 512 to 516. Drawing into
    // them must be finished before the CLUT is read. The 16-entry load further down fits in one
    // block.
    EXPECT_EQ(r.log, "writes(512,516) flush ");
    r.log.clear();
    r.writes = 0;
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x200, PS2_PSMCT16, 0, 1));
    EXPECT_EQ(r.log, "writes(512,513) ");
    r.log.clear();
    g.gs.hooks.on_writes = nullptr;
    ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0(PS2_PSMT4, 0x200, PS2_PSMCT16, 0, 1));
    // Without on_writes nobody can say that the blocks are idle, so the flush is made. All three
    // writes load, whatever the renderer answered.
    EXPECT_EQ(r.log, "flush ");
    EXPECT_EQ(g.gs.clut_loads, 3u);
}

TEST(GsRegisters, InitAcceptedSetAndStats) {
    Gs g;
    EXPECT_EQ(g.gs.regs[PS2_GS_PRMODECONT], 1u);
    EXPECT_EQ(g.gs.mem, g.mem.data());
    ps2_gs_write(&g.gs, 0x0B, 5);
    ps2_gs_write(&g.gs, 0x55, 5);
    // 200 lies outside the 7-bit register numbers and must be refused before it is used as an
    // index.
    ps2_gs_write(&g.gs, 200, 5);
    EXPECT_EQ(g.gs.regs[0x0B], 0u);
    EXPECT_EQ(g.gs.unsupported[PS2_GS_UNS_REGISTER], 3u);
    ps2_gs_write(&g.gs, PS2_GS_UV, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(g.gs.cur_uv, 0x3FFF3FFFu);
    ps2_gs_write(&g.gs, PS2_GS_SIGNAL, 0x000000FF00000012ull);
    EXPECT_EQ(g.gs.csr_gif, 1u);
    // The upper half of SIGNAL is a mask for the lower: only the bits under 0xFF are replaced,
    // giving 0x12. LABEL does the same to the upper half of this word, where the mask 0xFFFF0000
    // lets 0xABCD through and keeps 0x5678 out.
    EXPECT_EQ(g.gs.priv[264], 0x12u);
    ps2_gs_write(&g.gs, PS2_GS_LABEL, 0xFFFF0000ABCD5678ull);
    EXPECT_EQ(g.gs.priv[264], 0xABCD000000000012ull);
    Ps2GsStats s;
    ps2_gs_stats(&g.gs, &s);
    // The three accepted writes are UV, SIGNAL and LABEL; the three refused ones appear only in
    // the unsupported count.
    EXPECT_EQ(s.reg_writes, 3u);
    EXPECT_EQ(s.unsupported[PS2_GS_UNS_REGISTER], 3u);
}

} // namespace
