// The CPU renderer's bands and common span against its plain form: seeded
// random GS streams (every primitive kind and pixel feature, frames and Z
// buffers that overlap, textures drawn just before they are read, CLUT loads
// from drawn memory, uploads and copies between primitives, read-outs of the
// display) drawn through the general pipeline on one thread, the common span
// on one thread, and bands on three and four threads (also drawing as late
// as the renderer allows). GS memory, every
// picture read out and the counters must agree byte for byte; a mismatch
// names its seed (TVK_BANDS_SEED=N runs that one alone).
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

#ifdef TVK_TSAN
constexpr uint64_t kSeeds = 3; // ten times slower under the race checker
#else
constexpr uint64_t kSeeds = 12;
#endif

struct Op {
    bool display; // a read-out of the display instead of a register write
    uint32_t reg;
    uint64_t value;
};

class Stream {
public:
    explicit Stream(uint64_t seed) : rng_(seed) {}

    std::vector<Op> make(int steps) {
        w(PS2_GS_PRMODECONT, 1);
        // Both contexts start drawable; the stream changes them from there.
        w(PS2_GS_FRAME_1, 10ull << 16);
        w(PS2_GS_FRAME_2, 140 | 5ull << 16);
        w(PS2_GS_ZBUF_1, 70);
        w(PS2_GS_ZBUF_2, 300);
        w(PS2_GS_SCISSOR_1, 639ull << 16 | 447ull << 48);
        w(PS2_GS_SCISSOR_2, 319ull << 16 | 223ull << 48);
        for (int i = 0; i < steps; ++i) {
            const uint32_t pick = below(100);
            if (pick < 25)
                state();
            else if (pick < 85)
                primitive();
            else if (pick < 91)
                upload();
            else if (pick < 95)
                copy();
            else
                display();
        }
        display();
        return std::move(ops_);
    }

private:
    uint32_t below(uint32_t n) { return uint32_t(rng_() % n); }
    uint64_t bits(int n) { return rng_() & ((uint64_t(1) << n) - 1); }
    template <size_t N> uint32_t one_of(const uint32_t (&v)[N]) { return v[below(N)]; }
    void w(uint32_t reg, uint64_t v) { ops_.push_back({false, reg, v}); }

    // Pages where frames, Z buffers, textures and CLUTs meet.
    static constexpr uint32_t pages[] = {0, 4, 16, 20, 64, 70, 128, 140, 300, 508};

    void state() {
        const uint32_t c = below(3) ? ctxt_ : ctxt_ ^ 1;
        switch (below(10)) {
        case 0: { // FRAME: base, width, PSMCT32/24, sometimes a mask
            const uint32_t widths[] = {1, 2, 4, 5, 10, 10, 10, 16};
            const uint64_t mask = below(4) == 0 ? uint64_t(uint32_t(rng_())) : 0;
            w(PS2_GS_FRAME_1 + c, one_of(pages) | uint64_t(one_of(widths)) << 16 | uint64_t(below(2)) << 24 | mask << 32);
            break;
        }
        case 1: // ZBUF: PSMZ32/24, ZMSK
            w(PS2_GS_ZBUF_1 + c, one_of(pages) | uint64_t(below(2)) << 24 | uint64_t(below(4) == 0) << 32);
            break;
        case 2: // TEST: alpha test, destination alpha test, depth test
            w(PS2_GS_TEST_1 + c, bits(19));
            break;
        case 3:
            w(PS2_GS_ALPHA_1 + c, bits(8) | bits(8) << 32);
            w(PS2_GS_PABE, below(4) == 0);
            w(PS2_GS_FBA_1 + c, below(4) == 0);
            w(PS2_GS_COLCLAMP, below(2));
            break;
        case 4: { // TEX0 with a CLUT load now and then
            const uint32_t psms[] = {PS2_PSMCT32, PS2_PSMCT32, PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16,
                                     PS2_PSMT8,   PS2_PSMT4,   PS2_PSMT8H,  PS2_PSMZ32};
            const uint64_t psm = one_of(psms), tw = 2 + below(6), th = 2 + below(6);
            const uint64_t tbp = one_of(pages) * 32 + (below(3) == 0 ? below(32) : 0);
            const uint64_t cld = below(3) == 0 ? 1 : 0;
            w(PS2_GS_TEX0_1 + c, tbp | uint64_t(1 + below(4)) << 14 | psm << 20 | tw << 26 | th << 30 |
                                     uint64_t(below(2)) << 34 | uint64_t(below(4)) << 35 |
                                     uint64_t(one_of(pages) * 32) << 37 | uint64_t(below(2) ? 0 : 2) << 51 |
                                     uint64_t(below(2)) << 56 | cld << 61);
            break;
        }
        case 5:
            w(PS2_GS_TEX1_1 + c, bits(1) | bits(1) << 5 | uint64_t(below(6)) << 6 | bits(2) << 19 | bits(12) << 32);
            w(PS2_GS_CLAMP_1 + c, bits(44));
            break;
        case 6: { // SCISSOR: small, the buffer's size, or wider than any buffer
            const uint32_t x0 = below(64), y0 = below(64);
            const uint32_t xs[] = {63, 319, 639, 1023, 2047}, ys[] = {31, 223, 447, 511};
            w(PS2_GS_SCISSOR_1 + c, x0 | uint64_t(one_of(xs)) << 16 | uint64_t(y0) << 32 | uint64_t(one_of(ys)) << 48);
            break;
        }
        case 7:
            w(PS2_GS_XYOFFSET_1 + c, uint64_t(below(64)) | uint64_t(below(64)) << 32);
            break;
        case 8:
            w(PS2_GS_FOGCOL, bits(24));
            w(PS2_GS_TEXA, bits(8) | bits(1) << 15 | bits(8) << 32);
            w(PS2_GS_DTHE, below(8) == 0);
            break;
        default: // the display: circuit 1 over one of the buffers
            w(0x100, 0);
            break;
        }
    }

    void vertex(bool first) {
        w(PS2_GS_RGBAQ, uint32_t(rng_()) | uint64_t(float_bits(0.25f + below(64) / 16.0f)) << 32);
        w(PS2_GS_ST, uint64_t(float_bits(below(256) / 64.0f)) | uint64_t(float_bits(below(256) / 64.0f)) << 32);
        w(PS2_GS_UV, bits(12) | bits(12) << 16);
        w(PS2_GS_FOG, bits(8) << 56);
        // Mostly near the last vertex, so primitives stay a few dozen pixels.
        if (first && below(3) == 0) {
            x_ = int32_t(below(720)) * 16 + int32_t(below(16));
            y_ = int32_t(below(520)) * 16 + int32_t(below(16));
        } else {
            x_ += (int32_t(below(129)) - 64) * 16 + int32_t(below(16));
            y_ += (int32_t(below(129)) - 64) * 16 + int32_t(below(16));
        }
        const uint64_t z = below(3) == 0 ? 0x123456 : uint32_t(rng_());
        const uint32_t reg = below(8) == 0 ? PS2_GS_XYZF2 : PS2_GS_XYZ2;
        const uint64_t xy = uint64_t(uint16_t(x_)) | uint64_t(uint16_t(y_)) << 16;
        w(reg, xy | (reg == PS2_GS_XYZF2 ? (z & 0xFFFFFF) << 32 | bits(8) << 56 : z << 32));
    }

    void primitive() {
        const uint32_t kind = below(7);
        // IIP, TME, FGE, ABE, AA1 now and then, FST, CTXT.
        const uint64_t attr = bits(1) << 3 | bits(1) << 4 | uint64_t(below(4) == 0) << 5 | bits(1) << 6 |
                              uint64_t(below(16) == 0) << 7 | bits(1) << 8 | uint64_t(ctxt_) << 9;
        // The context stays a while, so bands fill with work between waits.
        if (below(20) == 0)
            ctxt_ ^= 1;
        w(PS2_GS_PRIM, kind | attr);
        const uint32_t n = 1 + below(kind >= 2 && kind <= 5 ? 8 : 3);
        for (uint32_t i = 0; i < n; ++i)
            vertex(i == 0);
    }

    // A small host-to-local upload between primitives.
    void upload() {
        const uint32_t psms[] = {PS2_PSMCT32, PS2_PSMCT32, PS2_PSMT8, PS2_PSMT4};
        const uint32_t psm = one_of(psms), wdt = 8 * (1 + below(4)), hgt = 1 + below(16);
        const uint64_t bw = psm == PS2_PSMCT32 ? 1 + below(4) : 2;
        w(PS2_GS_BITBLTBUF, uint64_t(one_of(pages) * 32 + below(32)) << 32 | bw << 48 | uint64_t(psm) << 56);
        w(PS2_GS_TRXPOS, uint64_t(below(64)) << 32 | uint64_t(below(64)) << 48);
        w(PS2_GS_TRXREG, wdt | uint64_t(hgt) << 32);
        w(PS2_GS_TRXDIR, 0);
        const uint32_t bits_per = psm == PS2_PSMCT32 ? 32 : psm == PS2_PSMT8 ? 8 : 4;
        const uint64_t words64 = (uint64_t(wdt) * hgt * bits_per + 63) / 64;
        for (uint64_t i = 0; i < words64; ++i) {
            w(PS2_GS_HWREG, rng_());
            // A primitive in the middle of a transfer now and then, over
            // the whole scissor.
            if (i == words64 / 2 && below(3) == 0) {
                w(PS2_GS_PRIM, 6 | uint64_t(ctxt_) << 9);
                w(PS2_GS_XYZ2, 0);
                w(PS2_GS_XYZ2, 0x8000 | 0x8000ull << 16);
            }
        }
    }

    // A local-to-local copy, which may read what was just drawn.
    void copy() {
        w(PS2_GS_BITBLTBUF, uint64_t(one_of(pages) * 32) | uint64_t(1 + below(10)) << 16 |
                                uint64_t(one_of(pages) * 32) << 32 | uint64_t(1 + below(10)) << 48);
        w(PS2_GS_TRXPOS, uint64_t(below(64)) | uint64_t(below(64)) << 16 | uint64_t(below(64)) << 32 |
                             uint64_t(below(64)) << 48);
        w(PS2_GS_TRXREG, (8 + below(120)) | uint64_t(1 + below(100)) << 32);
        w(PS2_GS_TRXDIR, 2);
    }

    void display() {
        const uint32_t widths[] = {2, 5, 10};
        ops_.push_back({false, 0x200, uint64_t(one_of(pages)) | uint64_t(one_of(widths)) << 9 | uint64_t(below(2)) << 15});
        ops_.push_back({true, 0, 0});
    }

    static uint32_t float_bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return u;
    }

    std::mt19937_64 rng_;
    std::vector<Op> ops_;
    int32_t x_ = 0, y_ = 0;
    uint32_t ctxt_ = 0;
};

// One renderer over its own GS memory.
struct Rig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    Ps2Sw* sw;
    std::vector<std::vector<uint8_t>> pictures;
    Rig(uint32_t threads, bool general, bool lazy = false) {
        ps2_gs_init(&gs, mem.data());
        // The same start in every rig: a pattern the drawing mixes with.
        for (uint32_t i = 0; i < PS2_GS_MEM_WORDS; ++i)
            mem[i] = i * 2654435761u;
        sw = ps2_sw_create();
        sw->general_only = general;
        sw->lazy_bands = lazy;
        ps2_sw_attach(sw, &gs);
        EXPECT_EQ(ps2_sw_set_threads(sw, threads), threads);
        ps2_gs_priv_write(&gs, 0x0000, 1);                                         // PMODE: circuit 1
        ps2_gs_priv_write(&gs, 0x0080, uint64_t(255) << 44 | uint64_t(319) << 32); // DISPLAY1: 320 x 256
    }
    ~Rig() { ps2_sw_destroy(sw); }
    void run(const std::vector<Op>& ops) {
        for (const Op& op : ops) {
            if (op.display) {
                std::vector<uint8_t> rgba(320 * 256 * 4);
                uint32_t w = 0, h = 0;
                if (!ps2_gs_display(&gs, rgba.data(), 320 * 256, &w, &h))
                    rgba.clear();
                pictures.push_back(std::move(rgba));
            } else if (op.reg == 0x100) {
                ps2_gs_priv_write(&gs, 0x0000, 1);
            } else if (op.reg == 0x200) {
                ps2_gs_priv_write(&gs, 0x0070, op.value); // DISPFB1
            } else {
                ps2_gs_write(&gs, op.reg, op.value);
            }
        }
        ps2_sw_flush(sw);
    }
};

std::string first_difference(const Rig& a, const Rig& b) {
    for (size_t i = 0; i < a.pictures.size() && i < b.pictures.size(); ++i)
        if (a.pictures[i] != b.pictures[i])
            return "picture " + std::to_string(i);
    for (uint32_t i = 0; i < PS2_GS_MEM_WORDS; ++i)
        if (a.mem[i] != b.mem[i]) {
            char text[80];
            std::snprintf(text, sizeof text, "GS word 0x%05x: %08x against %08x", i, a.mem[i], b.mem[i]);
            return text;
        }
    const Ps2RenderStats sa = ps2_sw_stats(a.sw), sb = ps2_sw_stats(b.sw);
    if (std::memcmp(&sa, &sb, sizeof sa) != 0)
        return "counters";
    return "";
}

TEST(CpuBands, BandsAndCommonSpanDrawAsThePlainPipeline) {
    std::vector<uint64_t> seeds;
    if (const char* one = std::getenv("TVK_BANDS_SEED"))
        seeds.push_back(std::strtoull(one, nullptr, 10));
    else
        for (uint64_t s = 1; s <= kSeeds; ++s)
            seeds.push_back(s * 7919);
    for (uint64_t seed : seeds) {
        const std::vector<Op> ops = Stream(seed).make(300);
        Rig plain(1, true);
        plain.run(ops);
        EXPECT_GT(ps2_sw_stats(plain.sw).drawn, 50u) << "seed " << seed;
        // Lazy bands draw as late as allowed: a missed wait for drawing shows.
        for (auto [threads, lazy] : {std::pair{1u, false}, {3u, false}, {4u, false}, {4u, true}}) {
            Rig rig(threads, false, lazy);
            rig.run(ops);
            const std::string diff = first_difference(plain, rig);
            EXPECT_EQ(diff, "") << "seed " << seed << " (TVK_BANDS_SEED=" << seed << "), " << threads << " threads"
                                << (lazy ? ", lazy" : "");
        }
    }
}

// Each wait the bands need, in a stream of its own that goes wrong without
// it: the lazy bands draw band after band, so a missing wait shows.
TEST(CpuBands, EachReaderOfMemorySeesEarlierDrawing) {
    using Ops = std::vector<Op>;
    auto w = [](uint32_t reg, uint64_t v) { return Op{false, reg, v}; };
    const Op show = {true, 0, 0};
    // Context 1 draws to page 0, 640 wide; rows 224-255 hold pages 70-79.
    const Ops setup = {w(PS2_GS_PRMODECONT, 1), w(PS2_GS_FRAME_1, 10ull << 16),
                       w(PS2_GS_SCISSOR_1, 639ull << 16 | 447ull << 48)};
    auto sprite = [&](uint32_t rgba, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
        return Ops{w(PS2_GS_PRIM, 6), w(PS2_GS_RGBAQ, rgba), w(PS2_GS_XYZ2, x0 * 16 | uint64_t(y0 * 16) << 16),
                   w(PS2_GS_XYZ2, x1 * 16 | uint64_t(y1 * 16) << 16)};
    };
    const Ops rows_224 = sprite(0xFF0000FF, 0, 224, 640, 256);
    // A sprite over rows 0-223 reading a 64 x 64 texture with FST.
    auto textured = [&](uint64_t tex0, uint32_t x1) {
        return Ops{w(PS2_GS_TEX0_1, tex0), w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8), w(PS2_GS_RGBAQ, 0x80808080),
                   w(PS2_GS_UV, 0), w(PS2_GS_XYZ2, 0), w(PS2_GS_UV, 64 * 16 | 64 * 16 << 16),
                   w(PS2_GS_XYZ2, x1 * 16 | uint64_t(224 * 16) << 16)};
    };
    const uint64_t ct32_at_70 = 70 * 32 | 1ull << 14 | 6ull << 26 | 6ull << 30 | 1ull << 35; // DECAL
    // PSMT8 at page 300 with its 32-bit CLUT at page 75 (CLD 1: load now).
    const uint64_t t8_clut_75 = 300 * 32 | 2ull << 14 | uint64_t(PS2_PSMT8) << 20 | 6ull << 26 | 6ull << 30 |
                                1ull << 35 | 75ull * 32 << 37 | 1ull << 61;
    const uint64_t t8_clut_400 = (t8_clut_75 & ~(0x3FFFull << 37)) | 400ull * 32 << 37;
    auto cat = [](std::initializer_list<Ops> parts) {
        Ops all;
        for (const Ops& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    Ops upload = {w(PS2_GS_BITBLTBUF, 0ull << 32 | 10ull << 48), w(PS2_GS_TRXPOS, 0), w(PS2_GS_TRXREG, 640 | 8ull << 32),
                  w(PS2_GS_TRXDIR, 0)};
    for (int i = 0; i < 640 * 8 / 2; ++i) {
        upload.push_back(w(PS2_GS_HWREG, 0x1111111122222222ull * uint64_t(i + 1)));
        if (i == 640 * 2) { // a sprite over the upload, between its words
            const Ops mid = sprite(0xFF00FF00, 0, 0, 640, 448);
            upload.insert(upload.end(), mid.begin(), mid.end());
        }
    }
    struct Case {
        const char* what;
        Ops ops;
    };
    const Case cases[] = {
        {"a texture drawn just before", cat({setup, rows_224, textured(ct32_at_70, 640), {show}})},
        {"a texture drawn over just after", cat({setup, textured(ct32_at_70, 640), rows_224, {show}})},
        {"a CLUT loaded while indexed drawing is pending",
         cat({setup, textured(t8_clut_75, 640), textured(t8_clut_400, 320), {show}})},
        {"a CLUT loaded from memory just drawn", cat({setup, rows_224, textured(t8_clut_75, 640), {show}})},
        {"a primitive in the middle of an upload", cat({setup, upload, {show}})},
    };
    for (const Case& c : cases) {
        Rig plain(1, true);
        plain.run(c.ops);
        for (auto [threads, lazy] : {std::pair{4u, true}, {3u, true}, {4u, false}}) {
            Rig rig(threads, false, lazy);
            rig.run(c.ops);
            EXPECT_EQ(first_difference(plain, rig), "") << c.what << ", " << threads << " threads" << (lazy ? ", lazy" : "");
        }
    }
}

// Taking the threads away and back leaves nothing pending or lost.
TEST(CpuBands, ThreadCountChangesBetweenPrimitives) {
    const std::vector<Op> ops = Stream(5).make(300);
    Rig plain(1, true);
    plain.run(ops);
    Rig rig(4, false);
    const size_t half = ops.size() / 2;
    rig.run(std::vector<Op>(ops.begin(), ops.begin() + long(half)));
    EXPECT_EQ(ps2_sw_set_threads(rig.sw, 1), 1u);
    EXPECT_EQ(ps2_sw_set_threads(rig.sw, 2), 2u);
    rig.run(std::vector<Op>(ops.begin() + long(half), ops.end()));
    EXPECT_EQ(first_difference(plain, rig), "");
    EXPECT_EQ(ps2_sw_set_threads(rig.sw, 0), 1u);                       // 0 means one
    EXPECT_EQ(ps2_sw_set_threads(rig.sw, 1000), PS2_SW_MAX_THREADS); // capped
}

} // namespace
