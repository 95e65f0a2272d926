// The display read-out: which buffer, what size, which lines, what colours,
// and what the renderer is asked on the way.
#include "runtime/tests/gs_test_util.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Packs a DISPFB value. Nothing is masked, so arguments must fit their fields: an fbp of 512 would
// spill into fbw at bit 9. fbp counts pages of 32 blocks and fbw counts 64 pixels.
uint64_t dispfb(uint32_t fbp, uint32_t fbw, uint32_t psm, uint32_t dbx, uint32_t dby) {
    return uint64_t(fbp) | uint64_t(fbw) << 9 | uint64_t(psm) << 15 | uint64_t(dbx) << 32 | uint64_t(dby) << 43;
}

// Packs a DISPLAY value. The screen position in the low bits is an arbitrary non-zero one, and the
// sizes expected below do not depend on it. dw and dh are one less than the size, and magh and
// magv one less than the magnification: magh 3 with dw 2559 gives 2560 / 4 = 640 pixels.
uint64_t display(uint32_t magh, uint32_t magv, uint32_t dw, uint32_t dh) {
    return uint64_t(0x123) | uint64_t(0x45) << 12 | uint64_t(magh) << 23 | uint64_t(magv) << 27 |
           uint64_t(dw) << 32 | uint64_t(dh) << 44;
}

// What the hooks saw. answer is set by the test and decides whether on_picture accepts or
// declines.
struct Calls {
    int flush = 0, blocks = 0, picture = 0;
    uint32_t first = 0, end = 0;
    int answer = 0;
    Ps2GsPicture seen{};
};

// Installs counting hooks on the rig. The lambdas capture nothing, so they reach c through the
// user pointer, and c must live as long as the rig may call them. The two optional hooks stay
// unset unless asked for, which lets a test see the plain flush.
void watch(GsRig& r, Calls& c, bool with_blocks, bool with_picture) {
    r.gs.hooks.user = &c;
    r.gs.hooks.on_flush = [](void* u) { static_cast<Calls*>(u)->flush++; };
    if (with_blocks)
        r.gs.hooks.on_flush_blocks = [](void* u, uint32_t f, uint32_t e) {
            auto* c = static_cast<Calls*>(u);
            c->blocks++;
            c->first = f;
            c->end = e;
        };
    if (with_picture)
        r.gs.hooks.on_picture = [](void* u, const Ps2GsPicture* p, uint8_t* rgba, uint64_t cap, uint32_t* w,
                                   uint32_t* h) {
            auto* c = static_cast<Calls*>(u);
            c->picture++;
            c->seen = *p;
            // Declining leaves the size and the buffer alone; the display then reads memory
            // itself.
            if (!c->answer)
                return 0;
            *w = 7;
            *h = 5;
            // A size query comes with a null buffer and no capacity, so the pixel is written only
            // when there is room.
            if (rgba && cap)
                rgba[0] = 42;
            return 1;
        };
}

// Asks for the size with a null buffer, then calls again with a buffer of exactly that size. The
// capacity is in pixels, not bytes. Anything counted per display call therefore goes up by two for
// each use of this helper.
std::vector<uint8_t> show(GsRig& r, uint32_t* w, uint32_t* h, int* result = nullptr) {
    ps2_gs_display(&r.gs, nullptr, 0, w, h);
    std::vector<uint8_t> px(size_t(*w) * *h * 4);
    int got = ps2_gs_display(&r.gs, px.data(), uint64_t(*w) * *h, w, h);
    if (result)
        *result = got;
    return px;
}

// Fills local memory with random words and compares the picture with pixels fetched one by one
// through ps2_gs_read_pixel, so buffer layout, offsets and colour conversion are checked together.
TEST(GsDisplay, FormatsMagnificationAndPlacement) {
    struct Case {
        uint32_t psm, fbp, fbw, dbx, dby, magh, magv, dw, dh, smode2;
    };
    const Case cases[] = {
        {PS2_PSMCT32, 0, 10, 0, 0, 3, 0, 2559, 447, 0},    // 640 x 448, no doubling
        {PS2_PSMCT24, 70, 4, 13, 40, 1, 1, 199, 99, 1},    // 100 x 50 from an offset
        {PS2_PSMCT16, 100, 2, 5, 3, 0, 0, 63, 20, 2},      // field mode is no frame interlace
        {PS2_PSMCT16S, 300, 3, 60, 2040, 4, 0, 99, 15, 0}, // lines wrap at 2048
        {PS2_PSMCT32, 20, 1, 0, 0, 0, 1, 63, 9, 3},        // interlaced frame mode
    };
    std::mt19937 rng(119);
    for (const Case& c : cases) {
        GsRig r;
        for (uint32_t& v : r.mem)
            v = uint32_t(rng());
        // Offsets 0x00, 0x20, 0x70 and 0x80 are PMODE, SMODE2, DISPFB1 and DISPLAY1; PMODE 1 turns
        // on the first circuit alone.
        ps2_gs_priv_write(&r.gs, 0x00, 1);
        ps2_gs_priv_write(&r.gs, 0x20, c.smode2);
        ps2_gs_priv_write(&r.gs, 0x70, dispfb(c.fbp, c.fbw, c.psm, c.dbx, c.dby));
        ps2_gs_priv_write(&r.gs, 0x80, display(c.magh, c.magv, c.dw, c.dh));
        uint32_t w = 0, h = 0;
        int result = 0;
        std::vector<uint8_t> px = show(r, &w, &h, &result);
        // For the second case this is 200 / 2 = 100 by 100 / 2 = 50.
        const uint32_t ew = (c.dw + 1) / (c.magh + 1), eh = (c.dh + 1) / (c.magv + 1);
        ASSERT_EQ(result, 1);
        ASSERT_EQ(w, ew);
        ASSERT_EQ(h, eh);
        // Only both SMODE2 bits together, interlace and frame mode, show each buffer line twice.
        const bool doubled = c.smode2 == 3;
        size_t bad = 0;
        for (uint32_t y = 0; y < eh; ++y)
            for (uint32_t x = 0; x < ew; ++x) {
                const uint32_t line = (c.dby + (doubled ? y / 2 : y)) % 2048;
                // The pixel reader takes its base in blocks, 32 to a page: page 70 is block 2240.
                const uint32_t v = ps2_gs_read_pixel(r.mem.data(), c.psm, c.fbp * 32, c.fbw, c.dbx + x, line);
                uint8_t want[4];
                if (c.psm == PS2_PSMCT32 || c.psm == PS2_PSMCT24) {
                    want[0] = uint8_t(v);
                    want[1] = uint8_t(v >> 8);
                    want[2] = uint8_t(v >> 16);
                } else {
                    // Five-bit channels are scaled by 8 without filling the low bits, so 31
                    // becomes 248 and not 255.
                    want[0] = uint8_t((v & 31) * 8);
                    want[1] = uint8_t((v >> 5 & 31) * 8);
                    want[2] = uint8_t((v >> 10 & 31) * 8);
                }
                // Output alpha is opaque whatever the buffer holds.
                want[3] = 255;
                // Mismatches are counted and checked once, since the first case alone has 286720
                // pixels and would flood the log.
                bad += std::memcmp(&px[(size_t(y) * ew + x) * 4], want, 4) != 0;
            }
        EXPECT_EQ(bad, 0u) << "psm " << c.psm;
        // Both fields show the same picture.
        std::vector<uint8_t> other(px.size());
        ASSERT_EQ(ps2_gs_display_field(&r.gs, other.data(), uint64_t(w) * h, &w, &h, 1), 1);
        EXPECT_EQ(other, px);
    }
}

// Each circuit gets its own buffer, format and size, so the result tells which one was shown: 1 x
// 1 white from circuit 1 at page 0, or 2 x 2 from circuit 2 at page 1, which is block 32. With
// both on, circuit 1 is shown and the case is counted as unsupported.
TEST(GsDisplay, SixteenBitWhiteAndCircuitChoice) {
    GsRig r;
    ps2_gs_write_pixel(r.mem.data(), PS2_PSMCT16, 0, 1, 0, 0, 0x7FFF);
    ps2_gs_write_pixel(r.mem.data(), PS2_PSMCT32, 32, 1, 0, 0, 0xFF010203);
    ps2_gs_priv_write(&r.gs, 0x70, dispfb(0, 1, PS2_PSMCT16, 0, 0));
    ps2_gs_priv_write(&r.gs, 0x80, display(0, 0, 0, 0));
    ps2_gs_priv_write(&r.gs, 0x90, dispfb(1, 1, PS2_PSMCT32, 0, 0));
    ps2_gs_priv_write(&r.gs, 0xA0, display(0, 0, 1, 1));
    struct Case {
        uint32_t pmode, w, h;
        uint8_t rgba[4];
        uint64_t both;
    };
    for (Case c : {Case{1, 1, 1, {248, 248, 248, 255}, 0}, Case{2, 2, 2, {3, 2, 1, 255}, 0},
                   Case{3, 1, 1, {248, 248, 248, 255}, 2}}) {
        ps2_gs_priv_write(&r.gs, 0x00, c.pmode);
        uint32_t w, h;
        std::vector<uint8_t> px = show(r, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(std::memcmp(px.data(), c.rgba, 4), 0) << "PMODE " << c.pmode;
        // show makes two display calls, hence 2 for PMODE 3.
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_CIRCUITS], c.both); // once a call
    }
}

TEST(GsDisplay, NoCircuitBadFormatAndShortBuffer) {
    GsRig r;
    Calls c;
    watch(r, c, false, false);
    // Starts non-zero so that the zeros below prove that the call wrote them.
    uint32_t w = 9, h = 9;
    EXPECT_EQ(ps2_gs_display(&r.gs, nullptr, 0, &w, &h), 0);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(h, 0u);
    // The flush happens even though no circuit is on.
    EXPECT_EQ(c.flush, 1);

    ps2_gs_priv_write(&r.gs, 0x00, 1);
    ps2_gs_priv_write(&r.gs, 0x80, display(0, 0, 9, 9));
    // 0x12 is not a format the read-out takes: the call fails with size 0 and is counted.
    ps2_gs_priv_write(&r.gs, 0x70, dispfb(0, 1, 0x12, 0, 0));
    EXPECT_EQ(ps2_gs_display(&r.gs, nullptr, 0, &w, &h), 0);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_PSM], 1u);

    ps2_gs_priv_write(&r.gs, 0x70, dispfb(0, 1, 0, 0, 0));
    std::vector<uint8_t> px(100 * 4, 7);
    // One pixel short of 10 x 10. The call fails but still reports the size, so a caller can
    // allocate and try again.
    EXPECT_EQ(ps2_gs_display(&r.gs, px.data(), 99, &w, &h), 0);
    EXPECT_EQ(w, 10u);
    EXPECT_EQ(h, 10u);
    EXPECT_EQ(px[0], 7); // nothing written
    EXPECT_EQ(ps2_gs_display(&r.gs, px.data(), 100, &w, &h), 1);
    EXPECT_EQ(px[3], 255);
}

// The renderer gets the first chance to supply the picture; only when it declines is local memory
// flushed, and then over as few blocks as the shown lines need.
TEST(GsDisplay, RendererIsAskedFirstAndFlushedOverTheShownLines) {
    GsRig r;
    Calls c;
    watch(r, c, true, true);
    ps2_gs_priv_write(&r.gs, 0x00, 2);
    ps2_gs_priv_write(&r.gs, 0x20, 3);
    ps2_gs_priv_write(&r.gs, 0x90, dispfb(10, 10, PS2_PSMCT24, 0, 0));
    ps2_gs_priv_write(&r.gs, 0xA0, display(3, 0, 2559, 447));

    // The renderer answers: its size, no read-out, no flush.
    c.answer = 1;
    uint32_t w, h;
    EXPECT_EQ(ps2_gs_display(&r.gs, nullptr, 0, &w, &h), 1);
    EXPECT_EQ(w, 7u);
    EXPECT_EQ(h, 5u);
    EXPECT_EQ(c.picture, 1);
    EXPECT_EQ(c.blocks + c.flush, 0);
    // The size is the one on screen, 2560 / 4 = 640 by 448, not the 224 buffer lines behind it.
    // The structs are compared as bytes.
    const Ps2GsPicture want = {PS2_PSMCT24, 10, 10, 0, 0, 640, 448, 1, 0};
    EXPECT_EQ(std::memcmp(&c.seen, &want, sizeof want), 0);

    // It declines: memory is made current over the 224 buffer lines shown.
    c.answer = 0;
    EXPECT_EQ(ps2_gs_display(&r.gs, nullptr, 0, &w, &h), 1);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 448u);
    EXPECT_EQ(c.blocks, 1);
    // Page 10 starts at block 10 x 32 = 320.
    EXPECT_EQ(c.first, 320u);
    EXPECT_EQ(c.end, 320u + 7 * 10 * 32); // lines 0-223 are page rows 0-6
    EXPECT_EQ(c.flush, 0);

    // With DBY the range starts at its page row; a buffer narrower than the
    // picture, or a 16-bit one, gets a whole flush and no picture question.
    ps2_gs_priv_write(&r.gs, 0x90, dispfb(10, 10, PS2_PSMCT32, 0, 40));
    ps2_gs_display(&r.gs, nullptr, 0, &w, &h);
    EXPECT_EQ(c.first, 320u + 10 * 32);
    EXPECT_EQ(c.end, 320u + 9 * 10 * 32);
    // A width of 9 is 576 pixels, less than the 640 shown.
    ps2_gs_priv_write(&r.gs, 0x90, dispfb(10, 9, PS2_PSMCT32, 0, 0));
    ps2_gs_display(&r.gs, nullptr, 0, &w, &h);
    EXPECT_EQ(c.flush, 1);
    // Remembers the count so that the check below sees just what the 16-bit display adds.
    const int asked = c.picture;
    ps2_gs_priv_write(&r.gs, 0x90, dispfb(10, 10, PS2_PSMCT16, 0, 0));
    ps2_gs_display(&r.gs, nullptr, 0, &w, &h);
    EXPECT_EQ(c.picture, asked);
    EXPECT_EQ(c.flush, 2);
}

} // namespace
