// One pixel through the CPU renderer's pipeline: colour, texture functions,
// texel formats and wrapping, the three tests, blending and the write masks.
#include "runtime/cpu_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Pix {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    SwState st{};
    SwValues in{};
    Pix() {
        ps2_gs_init(&gs, mem.data());
        st.tex = mem.data();
        st.fbw = 1;
        st.z_base = 32; // Z buffer one page on
        st.alpha_c = 0;
    }
    uint32_t& frame(uint32_t x = 0, uint32_t y = 0) { return mem[ps2_gs_word(PS2_PSMCT32, 0, 1, x, y)]; }
    uint32_t& zword(uint32_t x = 0, uint32_t y = 0) { return mem[ps2_gs_word(PS2_PSMZ32, 32, 1, x, y)]; }
    uint32_t draw(int32_t x = 0, int32_t y = 0) {
        draw_pixel(&gs, st, in, x, y);
        return frame(uint32_t(x), uint32_t(y));
    }
};

TEST(CpuPixel, GouraudRoundsAndClamps) {
    Pix p;
    p.st.flags = SW_GOURAUD;
    p.in = {254.5, -0.4, 127.49, 300, 0, 0, 0, 0, 0};
    EXPECT_EQ(p.draw(), 0xFF7F00FFu);
    p.st.flags = 0;
    p.st.flat_rgba = 0x01020304;
    EXPECT_EQ(p.draw(1, 0), 0x01020304u);
}

// A 4 x 4 PSMCT32 texture at block 64 (TBW 1) with its texels set.
void texture(Pix& p, std::initializer_list<std::pair<uint32_t, uint32_t>> at_value) {
    p.st.flags |= SW_TME | SW_FST;
    p.st.psm = PS2_PSMCT32;
    p.st.tbp0 = 64;
    p.st.tbw = 1;
    p.st.tw = p.st.th = 2;
    for (auto [at, v] : at_value)
        ps2_gs_write_pixel(p.mem.data(), PS2_PSMCT32, 64, 1, at & 3, at >> 2, v);
}

TEST(CpuPixel, TextureFunctions) {
    struct Case {
        uint32_t tfx, tcc, frag, tex, want;
    };
    const Case cases[] = {
        {0, 1, 0x80808080, 0x40C0FF10, 0x40C0FF10}, // MODULATE by 128: the texel
        {0, 1, 0xFFFFFFFF, 0xFF00FFFF, 0xFF00FFFF}, // 255 x 255 saturates at 255
        {0, 0, 0x33404040, 0x80202020, 0x33101010}, // without TCC the fragment's alpha
        {1, 1, 0x11223344, 0x55667788, 0x55667788}, // DECAL
        {1, 0, 0x11223344, 0x55667788, 0x11667788},
        {2, 1, 0x20808080, 0x60102030, 0x80304050}, // HIGHLIGHT: + Af, alpha Af + At
        {3, 1, 0x20808080, 0x60102030, 0x60304050}, // HIGHLIGHT2: alpha At
        {2, 1, 0xF0FFFFFF, 0x60FFFFFF, 0xFFFFFFFF}, // sums saturate
    };
    for (const Case& c : cases) {
        Pix p;
        texture(p, {{0, c.tex}});
        p.st.tfx = c.tfx;
        p.st.tcc = c.tcc;
        p.st.flat_rgba = c.frag;
        p.in.s = p.in.t = 0.5;
        EXPECT_EQ(p.draw(), c.want) << "TFX " << c.tfx << " frag " << std::hex << c.frag;
    }
}

TEST(CpuPixel, TexelFormats) {
    Pix p;
    p.st.texa = 0x40 | 1u << 15 | 0x90u << 16; // TA0, AEM, TA1
    struct Case {
        uint32_t psm, stored, want;
    };
    const Case cases[] = {
        {PS2_PSMCT32, 0x12345678, 0x12345678},
        {PS2_PSMCT24, 0xFF345678, 0x40345678},
        {PS2_PSMCT24, 0xFF000000, 0x00000000}, // AEM and black: transparent
        {PS2_PSMCT16, 0x7FFF, 0x40F8F8F8},
        {PS2_PSMCT16, 0x0000, 0x00000000},
        {PS2_PSMCT16, 0x8000, 0x90000000},
        {PS2_PSMCT16S, 0x801F, 0x900000F8},
        {PS2_PSMZ16, 0x03E0, 0x4000F800},
    };
    for (const Case& c : cases) {
        p.st.psm = c.psm;
        ps2_gs_write_pixel(p.mem.data(), c.psm, 0, 1, 3, 2, c.stored);
        EXPECT_EQ(texel(&p.gs, p.st, 3, 2), c.want) << c.psm << " " << std::hex << c.stored;
        p.st.texa &= ~(1u << 15);
        if (c.psm == PS2_PSMCT24 && c.stored == 0xFF000000) {
            EXPECT_EQ(texel(&p.gs, p.st, 3, 2), 0x40000000u);
        }
        p.st.texa |= 1u << 15;
    }
    // Indexed texels through 32-bit and 16-bit CLUTs, with CSA.
    p.gs.clut[0x25] = 0x2211;
    p.gs.clut[256 + 0x25] = 0x4433;
    p.gs.clut[0x135] = 0x801F;
    ps2_gs_write_pixel(p.mem.data(), PS2_PSMT8, 0, 2, 1, 1, 0x15);
    p.st.psm = PS2_PSMT8;
    p.st.tbw = 2;
    p.st.csa = 1;
    p.st.cpsm = PS2_PSMCT32;
    EXPECT_EQ(texel(&p.gs, p.st, 1, 1), 0x44332211u);
    p.st.cpsm = PS2_PSMCT16;
    p.st.csa = 18;
    EXPECT_EQ(texel(&p.gs, p.st, 1, 1), 0x900000F8u);
}

TEST(CpuPixel, WrapModes) {
    struct Case {
        int32_t i;
        uint32_t mode, mn, mx;
        int32_t want;
    };
    const Case cases[] = {
        {35, 0, 0, 0, 3},  {-1, 0, 0, 0, 31},  {-3, 1, 0, 0, 0},   {40, 1, 0, 0, 31},
        {2, 2, 5, 9, 5},   {12, 2, 5, 9, 9},   {7, 2, 5, 9, 7},    {35, 3, 0x0F, 0x20, 0x23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sw_wrap(c.i, 31, c.mode, c.mn, c.mx), c.want) << c.i << " mode " << c.mode;
}

TEST(CpuPixel, BilinearWeights) {
    Pix p;
    texture(p, {{0, 0x000000FF}, {1, 0x0000FF00}, {4, 0x00FF0000}, {5, 0xFF000000}});
    p.st.tfx = 1;
    p.st.tcc = 1;
    p.st.mmag = 1;
    p.st.wms = p.st.wmt = 1;
    p.in.s = p.in.t = 0.5; // texel 0's centre: that texel alone
    EXPECT_EQ(p.draw(), 0x000000FFu);
    p.in.s = p.in.t = 1.0; // the corner of four: a quarter each
    EXPECT_EQ(p.draw(1, 0), 0x3F3F3F3Fu);
    p.in.s = 1.5; // texel 1's column, between rows 0 and 1
    p.in.t = 1.0;
    EXPECT_EQ(p.draw(2, 0), 0x7F007F00u);
    p.in.s = p.in.t = 0.0; // clamped below zero: texel 0
    EXPECT_EQ(p.draw(3, 0), 0x000000FFu);
}

TEST(CpuPixel, StqCoordinates) {
    Pix p;
    texture(p, {{6, 0x00ABCDEF}});
    p.st.flags &= ~SW_FST;
    p.st.tfx = 1;
    p.in.q = 2.0;
    p.in.s = 2.0 * 2.5 / 4; // u = s / q x 4 texels = 2.5
    p.in.t = 2.0 * 1.5 / 4;
    EXPECT_EQ(p.draw() & 0xFFFFFF, 0xABCDEFu);
}

TEST(CpuPixel, AlphaTests) {
    struct Case {
        uint32_t atst, a;
        bool pass;
    };
    const Case cases[] = {{0, 0x40, false}, {1, 0x40, true},  {2, 0x3F, true},  {2, 0x40, false},
                          {3, 0x40, true},  {4, 0x40, true},  {4, 0x41, false}, {5, 0x40, true},
                          {5, 0x3F, false}, {6, 0x40, false}, {6, 0x41, true},  {7, 0x40, false}};
    for (const Case& c : cases) {
        Pix p;
        p.st.test = 1 | c.atst << 1 | 0x40 << 4;
        p.st.flat_rgba = c.a << 24 | 0x102030;
        EXPECT_EQ(p.draw(), c.pass ? (c.a << 24 | 0x102030) : 0u) << c.atst << " " << c.a;
    }
}

TEST(CpuPixel, AlphaFailModesAndDepth) {
    struct Case {
        uint32_t afail;
        uint32_t frame, z;
    };
    // A failing alpha test (NEVER) against stored colour 0xAA000000 and Z 5.
    const Case cases[] = {
        {0, 0xAA000000, 5},
        {1, 0x80112233, 5},
        {2, 0xAA000000, 9},
        {3, 0xAA112233, 5},
    };
    for (const Case& c : cases) {
        Pix p;
        p.frame() = 0xAA000000;
        p.zword() = 5;
        p.st.test = 1 | 0 << 1 | c.afail << 12 | 1 << 16 | 1 << 17; // ZTE, ALWAYS
        p.st.flat_rgba = 0x80112233;
        p.st.flat_z = 9;
        EXPECT_EQ(p.draw(), c.frame) << "AFAIL " << c.afail;
        EXPECT_EQ(p.zword(), c.z) << "AFAIL " << c.afail;
    }
    // Depth tests; a passing pixel writes Z unless ZMSK.
    struct Z {
        uint32_t ztst, zf;
        bool pass;
    };
    for (Z c : {Z{0, 9, false}, Z{1, 1, true}, Z{2, 5, true}, Z{2, 4, false}, Z{3, 5, false}, Z{3, 6, true}}) {
        for (bool zmsk : {false, true}) {
            Pix p;
            p.zword() = 5;
            p.st.test = 1u << 16 | c.ztst << 17;
            p.st.flags = zmsk ? uint32_t(SW_ZMSK) : 0u;
            p.st.flat_rgba = 0x01;
            p.st.flat_z = c.zf;
            EXPECT_EQ(p.draw(), c.pass ? 1u : 0u) << c.ztst << " " << c.zf;
            EXPECT_EQ(p.zword(), c.pass && !zmsk ? c.zf : 5u) << c.ztst << " " << c.zf;
        }
    }
    // PSMZ24 compares 24 bits and keeps the stored top byte.
    Pix p;
    p.zword() = 0xEE000010;
    p.st.test = 1u << 16 | 3u << 17;
    p.st.flags = SW_Z24 | SW_INTERP_Z;
    p.in.z = double(0x77000011);
    p.draw();
    EXPECT_EQ(p.zword(), 0xEE000011u);
    p.in.z = 5e9; // above the top: 0xFFFFFF00
    p.st.flags = SW_INTERP_Z;
    p.draw();
    EXPECT_EQ(p.zword(), 0xFFFFFF00u);
}

TEST(CpuPixel, DestinationAlphaTest) {
    for (uint32_t datm : {0u, 1u}) {
        Pix p;
        p.frame(0, 0) = 0x80000000;
        p.frame(1, 0) = 0x7F000000;
        p.st.test = 1u << 14 | datm << 15;
        p.st.flat_rgba = 0x00000042;
        EXPECT_EQ(p.draw(0, 0), datm ? 0x42u : 0x80000000u);
        EXPECT_EQ(p.draw(1, 0), datm ? 0x7F000000u : 0x42u);
    }
}

TEST(CpuPixel, Blending) {
    struct Case {
        uint32_t as, src, dst, want;
        bool clamp;
    };
    // (Cs - Cd) x As >> 7 + Cd.
    const Case cases[] = {
        {128, 0x00C08040, 0x00204060, 0x00C08040, true},
        {0, 0x00C08040, 0x00204060, 0x00204060, true},
        {64, 0x00000001, 0x00000002, 0x00000001, true}, // -1 x 64 / 128 rounds to -1
        {255, 0x000000FF, 0x00000000, 0x000000FF, true}, // 254: 255 x 255 >> 7 = 508 -> 255
        {255, 0x000000FF, 0x00000000, 0x000000FC, false}, // 508 & 0xFF
    };
    for (const Case& c : cases) {
        Pix p;
        p.frame() = c.dst;
        p.st.flags = SW_ABE | (c.clamp ? uint32_t(SW_COLCLAMP) : 0u);
        p.st.alpha_a = 0;
        p.st.alpha_b = 1;
        p.st.alpha_c = 0;
        p.st.alpha_d = 1;
        p.st.flat_rgba = c.as << 24 | c.src;
        EXPECT_EQ(p.draw() & 0xFFFFFF, c.want) << c.as << " " << std::hex << c.src;
        EXPECT_EQ(p.frame() >> 24, c.as); // alpha is written unblended
    }
    // PABE: only fragments with alpha >= 128 blend; C = frame alpha, 128 for
    // a 24-bit frame; FIX.
    Pix p;
    p.frame() = 0x40000010;
    p.st.flags = SW_ABE | SW_PABE;
    p.st.alpha_a = 0, p.st.alpha_b = 2, p.st.alpha_c = 1, p.st.alpha_d = 2; // Cs x Ad
    p.st.flat_rgba = 0x7F000080;
    EXPECT_EQ(p.draw(), 0x7F000080u);
    p.st.flat_rgba = 0x80000080;
    p.frame() = 0x40000010;
    EXPECT_EQ(p.draw(), 0x80000040u);
    p.st.flags |= SW_FRAME24;
    p.frame() = 0x40000010;
    EXPECT_EQ(p.draw(), 0x40000080u);
    p.st.alpha_c = 2;
    p.st.fix = 32;
    EXPECT_EQ(p.draw(), 0x40000020u);
}

TEST(CpuPixel, WriteMasksFbaAndFog) {
    Pix p;
    p.frame() = 0x12345678;
    p.st.flags = SW_FRAME24;
    p.st.flat_rgba = 0xFFAABBCC;
    EXPECT_EQ(p.draw(), 0x12AABBCCu); // a 24-bit frame keeps bits 24-31
    p.st.flags = SW_FBA;
    p.st.fbmsk = 0x0000FF00;
    p.st.flat_rgba = 0x01AABBCC;
    EXPECT_EQ(p.draw(), 0x81AABBCCu); // FBMSK keeps the old G

    Pix f;
    f.st.flags = SW_FOG;
    f.st.fog = 0x00FF0000 | 0x40u << 24; // FOGCOL blue, F = 0x40
    f.st.flat_rgba = 0x80FFFFFF;
    EXPECT_EQ(f.draw(), 0x80FE3F3Fu); // (64 x 255 + 191 x fog) >> 8
    f.st.flags = SW_FOG | SW_INTERP_FOG;
    f.in.fog = 254.6;
    EXPECT_EQ(f.draw(), 0x80FEFEFEu); // F rounds to 255: 255 x 255 >> 8
}

} // namespace

namespace {

// A guest q of 0, or NaN values, still make some pixel and nothing worse.
TEST(CpuPixel, DegenerateValues) {
    Pix p;
    texture(p, {{0, 0x00123456}});
    p.st.flags = SW_TME | SW_GOURAUD | SW_INTERP_Z;
    p.st.tfx = 1;
    p.st.test = 1u << 16 | 1u << 17;
    p.zword() = 7;
    p.in = {NAN, NAN, NAN, NAN, NAN, 1.0, 1.0, 0.0, 0};
    EXPECT_EQ(p.draw(), 0x00123456u); // s / q is infinite: the coordinate wraps to texel 0
    EXPECT_EQ(p.zword(), 0u);
    p.in.q = NAN;
    p.in.s = INFINITY;
    EXPECT_EQ(p.draw(1, 0), 0x00123456u);
    p.st.flags |= SW_FOG | SW_INTERP_FOG;
    p.in.fog = NAN; // F 0: all fog colour
    EXPECT_EQ(p.draw(2, 0), 0u);
}

} // namespace
