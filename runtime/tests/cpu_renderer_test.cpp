// The CPU renderer driven through GS register writes: coverage rules, the
// scissor, refusals and the texture snapshot.
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Sw {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    Ps2Sw* sw;
    Sw(uint32_t fbw = 1) {
        ps2_gs_init(&gs, mem.data());
        sw = ps2_sw_create();
        ps2_sw_attach(sw, &gs);
        w(PS2_GS_FRAME_1, uint64_t(fbw) << 16);
        w(PS2_GS_SCISSOR_1, 2047ull << 16 | 2047ull << 48);
    }
    ~Sw() { ps2_sw_destroy(sw); }
    void w(uint32_t reg, uint64_t v) { ps2_gs_write(&gs, reg, v); }
    // Coordinates in 12.4.
    void xy(int32_t x, int32_t y, uint32_t z = 0) {
        w(PS2_GS_XYZ2, uint64_t(uint16_t(x)) | uint64_t(uint16_t(y)) << 16 | uint64_t(z) << 32);
    }
    uint32_t px(uint32_t x, uint32_t y, uint32_t bw = 1) {
        return ps2_gs_read_pixel(mem.data(), PS2_PSMCT32, 0, bw, x, y);
    }
    // Additive blend: each drawn pixel grows by the colour, so a pixel's
    // value counts how often it was drawn.
    void additive() {
        w(PS2_GS_ALPHA_1, 0 | 2 << 2 | 2 << 4 | 1 << 6 | 128ull << 32);
    }
    Ps2RenderStats stats() { return ps2_sw_stats(sw); }
};

TEST(CpuRenderer, SpriteCoversPixelsWhoseCentresItHolds) {
    struct Case {
        int32_t x0, y0, x1, y1;
        uint32_t first_x, last_x, first_y, last_y;
    };
    const Case cases[] = {
        {0, 0, 16, 16, 0, 0, 0, 0},
        {16, 16, 0, 0, 0, 0, 0, 0},   // corners in either order
        {1, 1, 17, 17, 1, 1, 1, 1},   // the sample point (16, 16) is inside
        {0, 0, 15, 15, 0, 0, 0, 0},   // (0, 0) is inside
        {1, 1, 15, 15, 1, 0, 1, 0},   // holds no sample point
        {8, 8, 72, 40, 1, 4, 1, 2},
    };
    for (const Case& c : cases) {
        Sw s;
        s.w(PS2_GS_PRIM, 6);
        s.w(PS2_GS_RGBAQ, 0x80FFFFFF);
        s.xy(c.x0, c.y0);
        s.xy(c.x1, c.y1);
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x) {
                const bool in = x >= c.first_x && x <= c.last_x && y >= c.first_y && y <= c.last_y;
                EXPECT_EQ(s.px(x, y), in ? 0x80FFFFFFu : 0u) << c.x0 << "," << c.y0 << " pixel " << x << "," << y;
            }
    }
}

TEST(CpuRenderer, SharedEdgesAreDrawnOnce) {
    // A 20 x 13 pixel quad cut along its diagonal, and a fan of four
    // triangles round a centre off the pixel grid.
    Sw s;
    s.additive();
    s.w(PS2_GS_PRIM, 3);
    s.w(PS2_GS_RGBAQ, 1);
    s.xy(0, 0), s.xy(320, 0), s.xy(320, 208);
    s.xy(0, 0), s.xy(320, 208), s.xy(0, 208);
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 24; ++x)
            EXPECT_EQ(s.px(x, y), x < 20 && y < 13 ? 1u : 0u) << x << "," << y;

    Sw f;
    f.additive();
    f.w(PS2_GS_PRIM, 5);
    f.w(PS2_GS_RGBAQ, 1);
    f.xy(165, 91); // fan centre
    f.xy(0, 0), f.xy(480, 0), f.xy(480, 480), f.xy(0, 480), f.xy(0, 0);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            EXPECT_EQ(f.px(x, y), x < 30 && y < 30 ? 1u : 0u) << x << "," << y;
    EXPECT_EQ(f.stats().drawn, 4u);
}

TEST(CpuRenderer, PointsLinesAndFlatTriangles) {
    Sw s;
    s.w(PS2_GS_RGBAQ, 0xFF);
    s.w(PS2_GS_PRIM, 0);
    s.xy(32, 32);
    s.w(PS2_GS_PRIM, 3);
    s.xy(0, 0), s.xy(160, 160), s.xy(320, 320); // area 0
    s.w(PS2_GS_PRIM, 1);
    s.xy(48, 48), s.xy(48, 48); // zero length
    Ps2RenderStats st = s.stats();
    EXPECT_EQ(st.refused[PS2_SW_UNS_POINT], 1u);
    EXPECT_EQ(st.drawn, 1u);
    EXPECT_EQ(st.lines, 0u);
    for (uint32_t v : s.mem)
        ASSERT_EQ(v, 0u);

    // A horizontal line on pixel centres fills one row between its ends.
    s.xy(2 * 16, 5 * 16), s.xy(10 * 16, 5 * 16);
    st = s.stats();
    EXPECT_EQ(st.lines, 1u);
    EXPECT_EQ(st.drawn, 3u);
    for (uint32_t x = 0; x < 12; ++x)
        for (uint32_t y = 4; y < 7; ++y)
            EXPECT_EQ(s.px(x, y), y == 5 && x >= 2 && x < 10 ? 0xFFu : 0u) << x << "," << y;
}

TEST(CpuRenderer, ScissorAndOffset) {
    Sw s(12);
    s.w(PS2_GS_SCISSOR_1, 639ull << 16 | 447ull << 48);
    s.w(PS2_GS_RGBAQ, 0x7F);
    s.w(PS2_GS_PRIM, 3);
    s.xy(600 * 16, 0), s.xy(700 * 16, 0), s.xy(700 * 16, 100 * 16);
    uint32_t inside = 0;
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 600; x < 768; ++x) {
            const uint32_t v = s.px(x, y, 12);
            EXPECT_TRUE(x < 640 || v == 0) << x << "," << y;
            inside += v != 0;
        }
    EXPECT_GT(inside, 0u);

    // XYOFFSET moves the primitive: (2048, 2048) is pixel (0, 0).
    Sw o;
    o.w(PS2_GS_XYOFFSET_1, 0x8000ull | 0x8000ull << 32);
    o.w(PS2_GS_RGBAQ, 0x11);
    o.w(PS2_GS_PRIM, 6);
    o.xy(0x8000 + 48, 0x8000 + 16), o.xy(0x8000 + 64, 0x8000 + 32);
    EXPECT_EQ(o.px(3, 1), 0x11u);
    EXPECT_EQ(o.px(0, 0), 0u);
}

TEST(CpuRenderer, RefusalsByReason) {
    struct Case {
        const char* what;
        uint32_t reg;
        uint64_t value;
        uint32_t prim_attr;
        int reason;
        bool drawn;
    };
    const Case cases[] = {
        {"PSMCT16 frame", PS2_GS_FRAME_1, 1ull << 16 | 2ull << 24, 0, 6, false},
        {"FBW 0", PS2_GS_FRAME_1, 0, 0, 6, false},
        {"Z test on PSMZ16", PS2_GS_ZBUF_1, 2ull << 24, 0, 7, false},
        {"texture PSM 5", PS2_GS_TEX0_1, 5ull << 20 | 1ull << 14, 1 << 4, 0, false},
        {"texture TW 11", PS2_GS_TEX0_1, 11ull << 26 | 1ull << 14, 1 << 4, 0, false},
        {"mipmaps", PS2_GS_TEX1_1, 1ull << 2 | 2ull << 6, 1 << 4, 8, true},
        {"antialiasing", PS2_GS_TEST_1, 0, 1 << 7, 4, true},
        {"dithering", PS2_GS_DTHE, 1, 0, 5, true},
    };
    for (const Case& c : cases) {
        Sw s;
        s.w(PS2_GS_TEST_1, 1u << 16 | 1u << 17); // Z test, always passes
        s.w(c.reg, c.value);
        s.w(PS2_GS_RGBAQ, 0x55);
        s.w(PS2_GS_PRIM, 6 | c.prim_attr);
        s.xy(0, 0), s.xy(32, 32);
        const Ps2RenderStats st = s.stats();
        EXPECT_EQ(st.refused[c.reason], 1u) << c.what;
        EXPECT_EQ(st.drawn, c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn) {
            EXPECT_EQ(s.px(0, 0), 0u) << c.what;
        }
    }
}

TEST(CpuRenderer, SpriteReadsItsOwnFrameAsItWasBefore) {
    // A texture away from the rows drawn, here and across the end of memory,
    // is read in place.
    for (uint64_t tbp0 : {64ull, 0x3FC0ull}) {
        Sw far;
        far.w(PS2_GS_FRAME_1, 1ull << 16 | 8ull); // page 8: blocks 256-287 for rows 0-31
        far.w(PS2_GS_TEX0_1, tbp0 | 1ull << 14 | 6ull << 26 | 5ull << 30);
        far.w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
        far.xy(0, 0), far.xy(16, 16);
        EXPECT_EQ(far.sw->snapshot, nullptr) << tbp0;
        EXPECT_EQ(far.stats().drawn, 1u);
    }
    {
        // Past the end of memory the texture wraps onto the frame at block 0.
        Sw wraps;
        wraps.w(PS2_GS_TEX0_1, 0x3FF0ull | 1ull << 14 | 6ull << 26 | 5ull << 30);
        wraps.w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
        wraps.xy(0, 0), wraps.xy(16, 16);
        EXPECT_NE(wraps.sw->snapshot, nullptr);
    }
    // Row 0 holds 0, 1, 2, ...; a DECAL sprite copies texels 0-15 to pixels
    // 1-16 of the same row of the same buffer.
    Sw s;
    for (uint32_t x = 0; x < 64; ++x)
        ps2_gs_write_pixel(s.mem.data(), PS2_PSMCT32, 0, 1, x, 0, x + 1);
    s.w(PS2_GS_TEX0_1, 1ull << 14 | 6ull << 26 | 5ull << 30 | 1ull << 35); // TBW 1, 64 x 32, DECAL
    s.w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);                                  // TME, FST
    s.w(PS2_GS_UV, 8 | 8 << 16);
    s.xy(16, 0);
    s.w(PS2_GS_UV, (16 * 16 + 8) | 8 << 16);
    s.xy(17 * 16, 16);
    for (uint32_t x = 1; x <= 16; ++x)
        EXPECT_EQ(s.px(x, 0), x) << x;
    EXPECT_EQ(s.px(17, 0), 18u);
    EXPECT_NE(s.sw->snapshot, nullptr);
}

} // namespace

namespace {

// One frame's road without a GPU: a GIF packet sets up the frame and draws
// a Gouraud-free sprite and a triangle; the display read-out shows them.
TEST(CpuRenderer, GifPacketToPicture) {
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    Ps2Sw* sw = ps2_sw_create();
    ASSERT_NE(sw, nullptr);
    ps2_sw_attach(sw, &gs);

    auto ad = [](uint32_t reg, uint64_t v) { return std::pair<uint64_t, uint64_t>(v, reg); };
    std::vector<std::pair<uint64_t, uint64_t>> q = {
        {9ull | 1ull << 15 | 1ull << 60, 0xE}, // A+D, 9 loops, EOP
        ad(PS2_GS_FRAME_1, 100 | 1ull << 16),  // 64 wide at page 100
        ad(PS2_GS_SCISSOR_1, 63ull << 16 | 31ull << 48),
        ad(PS2_GS_PRIM, 6),
        ad(PS2_GS_RGBAQ, 0x000000FF),
        ad(PS2_GS_XYZ2, 2 * 16 | 3 * 16 << 16),
        ad(PS2_GS_XYZ2, 10 * 16 | 7 * 16 << 16), // red box (2..9, 3..6)
        ad(PS2_GS_PRIM, 3),
        ad(PS2_GS_RGBAQ, 0x0000FF00),
        ad(PS2_GS_XYZ2, 0),
    };
    std::vector<std::pair<uint64_t, uint64_t>> q2 = {
        {2ull | 1ull << 15 | 1ull << 60, 0xE},
        ad(PS2_GS_XYZ2, 16 * 16),
        ad(PS2_GS_XYZ2, 16 * 16 << 16), // green triangle (0,0) (16,0) (0,16)
    };
    for (auto* packet : {&q, &q2})
        EXPECT_EQ(ps2_gs_gif(&gs, packet->data(), packet->size()), packet->size());

    ps2_gs_priv_write(&gs, 0x00, 1);
    ps2_gs_priv_write(&gs, 0x70, 100 | 1ull << 9);
    ps2_gs_priv_write(&gs, 0x80, 3ull << 23 | (64ull * 4 - 1) << 32 | 31ull << 44);
    uint32_t w, h;
    std::vector<uint8_t> px(64 * 32 * 4);
    ASSERT_EQ(ps2_gs_display(&gs, px.data(), 64 * 32, &w, &h), 1);
    ASSERT_EQ(w, 64u);
    ASSERT_EQ(h, 32u);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            uint8_t want[4] = {0, 0, 0, 255};
            if (x + y < 16) // drawn after the box, so on top of it
                want[1] = 255;
            else if (x >= 2 && x <= 9 && y >= 3 && y <= 6)
                want[0] = 255;
            EXPECT_EQ(std::memcmp(&px[(y * 64 + x) * 4], want, 4), 0) << x << "," << y;
        }
    const Ps2RenderStats st = ps2_sw_stats(sw);
    EXPECT_EQ(st.drawn, 2u);
    EXPECT_EQ(gs.packets, 2u);
    ps2_sw_destroy(sw);
}

} // namespace
