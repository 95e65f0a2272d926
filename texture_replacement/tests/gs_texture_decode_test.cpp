// GS textures written with the runtime's own pixel writer, decoded, and
// compared with pictures built here from the stored values.
#include "texture_replacement/gs_texture_decode.h"

#include "runtime/gs_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each test builds a Gs, which owns zeroed local memory and a GS state initialised over it, writes
// pixels and CLUT entries, and decodes them with registers packed by tex0_of and texa_of. The
// decode helper sizes the picture from TW and TH and checks that the call succeeded. Expected
// colours are worked out separately, by from16 or by splitting bytes, so a mistake in the decoder
// is not repeated in the expectation. The last test calls the decoder directly, because there it
// must refuse.
struct Gs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    std::unique_ptr<Ps2Gs> gs = std::make_unique<Ps2Gs>();
    Gs() { ps2_gs_init(gs.get(), mem.data()); }
};

uint64_t tex0_of(uint32_t tbp, uint32_t tbw, uint32_t psm, uint32_t tw, uint32_t th, uint32_t cpsm = 0,
                 uint32_t csa = 0) {
    // Each field is widened before its shift, since TH straddles bit 32 and the later ones lie
    // above it. Nothing is masked, so an argument too large for its field would spill into the
    // next.
    return uint64_t(tbp) | uint64_t(tbw) << 14 | uint64_t(psm) << 20 | uint64_t(tw) << 26 |
           uint64_t(th) << 30 | uint64_t(cpsm) << 51 | uint64_t(csa) << 56;
}

uint64_t texa_of(uint32_t ta0, bool aem, uint32_t ta1) {
    return uint64_t(ta0) | uint64_t(aem) << 15 | uint64_t(ta1) << 32;
}

// A repeatable mix of position and seed: the same arguments give the same value on every run, so a
// failing texel can be reproduced. The multiplications rely on unsigned wraparound.
uint32_t value_at(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t v = (x * 0x9E3779B1u) ^ (y * 0x85EBCA77u) ^ seed;
    v ^= v >> 15;
    v *= 0x2C1B3C6Du;
    return v ^ (v >> 12);
}

// Four bytes in R, G, B, A order, matching the decoder's output, which lets decode pass a vector
// of these as the byte buffer.
struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// 5:5:5:1 colour as the GS samples it.
Rgba from16(uint32_t c, uint32_t ta0, bool aem, uint32_t ta1) {
    // Multiplying by 8 leaves the low three bits clear, so a full channel of 31 becomes 248, not
    // 255.
    Rgba t{uint8_t((c & 31) * 8), uint8_t(((c >> 5) & 31) * 8), uint8_t(((c >> 10) & 31) * 8), 0};
    if (c & 0x8000)
        t.a = uint8_t(ta1);
    else if (aem && (c & 0x7fff) == 0)
        t.a = 0;
    else
        t.a = uint8_t(ta0);
    return t;
}

std::vector<Rgba> decode(const Gs& g, uint64_t tex0, uint64_t texa, const uint16_t* clut = nullptr) {
    const uint32_t w = 1u << ((tex0 >> 26) & 15), h = 1u << ((tex0 >> 30) & 15);
    // The filler makes a texel the decoder skipped show up as 1, 2, 3, 4 instead of a plausible
    // black.
    std::vector<Rgba> out(size_t(w) * h, Rgba{1, 2, 3, 4});
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_EQ(ps2_texpack_decode(g.gs.get(), tex0, texa, clut, reinterpret_cast<uint8_t*>(out.data())), 1);
    return out;
}

// Every handled mode: stored values at random, the picture from each value.
TEST(GsTextureDecode, EveryModeFromStoredValues) {
    struct Case {
        uint32_t psm, bits;
        bool clut32;
    };
    // clut32 matters only to the 8-bit and 4-bit rows; the direct modes never look at the CLUT.
    const Case cases[] = {
        {PS2_PSMCT32, 32, false}, {PS2_PSMZ32, 32, false},  {PS2_PSMCT24, 24, false}, {PS2_PSMZ24, 24, false},
        {PS2_PSMCT16, 16, false}, {PS2_PSMCT16S, 16, false}, {PS2_PSMZ16, 16, false},  {PS2_PSMZ16S, 16, false},
        {PS2_PSMT8, 8, true},     {PS2_PSMT8, 8, false},     {PS2_PSMT4, 4, true},     {PS2_PSMT4, 4, false},
        {PS2_PSMT8H, 8, true},    {PS2_PSMT4HL, 4, false},   {PS2_PSMT4HH, 4, true},
    };
    // The two alphas differ, so taking one for the other fails the comparison.
    const uint32_t ta0 = 0x50, ta1 = 0xA0;
    for (const Case& c : cases) {
        for (bool aem : {false, true}) {
            SCOPED_TRACE(testing::Message() << "psm " << c.psm << " clut32 " << c.clut32 << " aem " << aem);
            Gs g;
            for (uint32_t n = 0; n < 512; n++)
                g.gs->clut[n] = uint16_t(value_at(n, 999, 7));
            g.gs->clut[3] = 0; // a black entry with alpha bit clear, for AEM
            // w and h must stay 1 << tw and 1 << th, because decode sizes its picture from the
            // register while the loops here use w and h.
            const uint32_t tw = 5, th = 4, w = 32, h = 16, tbp = 0x140, tbw = 2;
            // A 32-bit shift of a 32-bit value is undefined, so the full mask is written out.
            const uint32_t mask = c.bits == 32 ? 0xffffffffu : (1u << c.bits) - 1;
            std::vector<uint32_t> stored(w * h);
            for (uint32_t y = 0; y < h; y++)
                for (uint32_t x = 0; x < w; x++) {
                    uint32_t v = value_at(x, y, c.psm) & mask;
                    if ((x + y) % 7 == 0)
                        v = (x & 1) ? 0 : (c.bits == 16 ? 0x8000 : 3); // zero texels for AEM
                    stored[y * w + x] = v;
                    ps2_gs_write_pixel(g.mem.data(), c.psm, tbp, tbw, x, y, v);
                }
            // With 16-bit entries, CSA 2 moves every lookup up by 32, matched by clut[v + 32]
            // below. The highest index is 255 + 32 = 287, so nothing wraps in this test.
            const uint32_t csa = c.clut32 ? 0 : 2;
            const auto got =
                decode(g, tex0_of(tbp, tbw, c.psm, tw, th, c.clut32 ? 0 : 2, csa), texa_of(ta0, aem, ta1));
            for (uint32_t i = 0; i < w * h; i++) {
                const uint32_t v = stored[i];
                Rgba want;
                if (c.bits == 32)
                    want = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
                else if (c.bits == 24)
                    want = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(aem && v == 0 ? 0 : ta0)};
                else if (c.bits == 16)
                    want = from16(v, ta0, aem, ta1);
                else if (c.clut32) {
                    // A 32-bit entry is split across the buffer, with its upper halfword 256
                    // places after the lower.
                    const uint16_t lo = g.gs->clut[v], hi = g.gs->clut[256 + v];
                    want = {uint8_t(lo), uint8_t(lo >> 8), uint8_t(hi), uint8_t(hi >> 8)};
                } else
                    want = from16(g.gs->clut[v + 32], ta0, aem, ta1);
                ASSERT_EQ(got[i], want) << "texel " << i % w << "," << i / w << " value " << v;
            }
        }
    }
}

TEST(GsTextureDecode, ClutOffsetsWrapAndACallerClutIsUsed) {
    Gs g;
    uint16_t clut[512] = {};
    // Value 5 with CSA 17 is entry 277, which wraps to 21 among 256 entries; its upper half is
    // then at 21 + 256 = 277.
    clut[21] = 0x2211;
    clut[277] = 0x9933; // alpha above 128 kept as stored
    // Reached by value 15 with CSA 31. Red is 31 and the alpha bit is set, so the texel is 248, 0,
    // 0 with ta1.
    clut[511] = 0x801f;
    ps2_gs_write_pixel(g.mem.data(), PS2_PSMT8, 0, 1, 0, 0, 5);
    ps2_gs_write_pixel(g.mem.data(), PS2_PSMT4, 0x200, 1, 0, 0, 15);
    ps2_gs_write_pixel(g.mem.data(), PS2_PSMT4, 0x200, 1, 1, 0, 1);
    // Entry 497, reached by value 1 with CSA 31: blue 31 with the alpha bit clear, so it takes
    // ta0.
    clut[(496 + 1) & 0x1ff] = 0x7c00;

    auto t8 = decode(g, tex0_of(0, 1, PS2_PSMT8, 0, 0, 0, 17), texa_of(0x80, false, 0x40), clut);
    EXPECT_EQ(t8[0], (Rgba{0x11, 0x22, 0x33, 0x99}));
    auto t4 = decode(g, tex0_of(0x200, 1, PS2_PSMT4, 1, 0, 2, 31), texa_of(0x80, false, 0x40), clut);
    EXPECT_EQ(t4[0], (Rgba{248, 0, 0, 0x40}));
    EXPECT_EQ(t4[1], (Rgba{0, 0, 248, 0x80}));

    // Without a CLUT of its own the GS's buffer is read.
    g.gs->clut[21] = 0x0605;
    g.gs->clut[277] = 0x8007;
    // TEXA can be 0 here because 32-bit CLUT entries bring their own alpha, 0x80 from the top byte
    // of 0x8007.
    t8 = decode(g, tex0_of(0, 1, PS2_PSMT8, 0, 0, 0, 17), 0);
    EXPECT_EQ(t8[0], (Rgba{5, 6, 7, 0x80}));
}

TEST(GsTextureDecode, SixteenAndTwentyFourBitAlpha) {
    struct Case {
        uint32_t psm, value;
        bool aem;
        Rgba want;
    };
    // Alpha 0x30 is TA0 and 0x70 is TA1, as passed to texa_of below. The 24-bit value 1 shows that
    // a single set bit is enough to escape AEM.
    const Case cases[] = {
        {PS2_PSMCT16, 0x8000, false, {0, 0, 0, 0x70}},   {PS2_PSMCT16, 0x0000, true, {0, 0, 0, 0}},
        {PS2_PSMCT16, 0x0000, false, {0, 0, 0, 0x30}},   {PS2_PSMCT16, 0x7fff, true, {248, 248, 248, 0x30}},
        {PS2_PSMCT24, 0x000000, true, {0, 0, 0, 0}},     {PS2_PSMCT24, 0x000001, true, {1, 0, 0, 0x30}},
        {PS2_PSMCT24, 0x000000, false, {0, 0, 0, 0x30}}, {PS2_PSMCT32, 0xff102030, true, {0x30, 0x20, 0x10, 0xff}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "psm " << c.psm << " value " << c.value << " aem " << c.aem);
        Gs g;
        ps2_gs_write_pixel(g.mem.data(), c.psm, 0, 1, 0, 0, c.value);
        EXPECT_EQ(decode(g, tex0_of(0, 1, c.psm, 0, 0), texa_of(0x30, c.aem, 0x70))[0], c.want);
    }
}

TEST(GsTextureDecode, SizesAndRefusedModes) {
    Gs g;
    // Only the last column is written, at rows 0, 97 and so on up to 970, so the check depends on
    // reading a full 1024-texel row.
    for (uint32_t y = 0; y < 1024; y += 97)
        ps2_gs_write_pixel(g.mem.data(), PS2_PSMCT32, 0, 16, 1023, y, 0x01020304u + y);
    const auto big = decode(g, tex0_of(0, 16, PS2_PSMCT32, 10, 10), 0);
    ASSERT_EQ(big.size(), 1024u * 1024u);
    // 970 is 3 * 256 + 202, so adding it to 0x01020304 raises the lowest byte by 202 and the next
    // by 3, with no carry.
    EXPECT_EQ(big[970u * 1024 + 1023], (Rgba{4 + 202, 3 + 3, 2, 1}));

    // Sixteen bytes suffice only because every call below must be refused before writing; a 2048 x
    // 1 picture would need 8192.
    std::vector<uint8_t> out(16, 0xee);
    const std::vector<uint8_t> untouched = out;
    EXPECT_EQ(ps2_texpack_decode(g.gs.get(), tex0_of(0, 16, PS2_PSMCT32, 11, 0), 0, nullptr, out.data()), 0);
    EXPECT_EQ(ps2_texpack_decode(g.gs.get(), tex0_of(0, 16, PS2_PSMCT32, 0, 11), 0, nullptr, out.data()), 0);
    // The size here is a valid 1 x 1, so the mode alone has to cause the refusal.
    EXPECT_EQ(ps2_texpack_decode(g.gs.get(), tex0_of(0, 16, 0x35, 0, 0), 0, nullptr, out.data()), 0);
    EXPECT_EQ(out, untouched);
}

} // namespace
