// The texture decoder against the CPU renderer's texel fetch, two readings of
// one GS texture, on seeded random local memory, CLUT loads and registers:
// each texture is drawn texel for pixel with nearest sampling, tile by tile
// into a page the tile does not read, and every pixel must show the
// decoder's texel (wrapped by CLAMP, through the texture function), every
// pixel around the tile its old value. A mismatch prints the seed, the
// texture and the first differing texel. TVK_TEXDECODE_SEEDS=FIRST:COUNT
// draws other seeds than CI's.
#include "texture_replacement/tests/random_textures.h"

#include "runtime/ps2_sw.h"
#include "texture_replacement/gs_texture_decode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace tvk_rand_tex;

struct Rig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    std::unique_ptr<Ps2Gs> gs = std::make_unique<Ps2Gs>();
    Ps2Sw* sw = nullptr;
    Rig() {
        ps2_gs_init(gs.get(), mem.data());
        sw = ps2_sw_create();
        ps2_sw_attach(sw, gs.get());
    }
    ~Rig() { ps2_sw_destroy(sw); }
    void w(uint32_t reg, uint64_t v) { ps2_gs_write(gs.get(), reg, v); }
};

// Texel ranges of one axis, each drawn by one sprite: at most `step` texels,
// and a range that would end at texel 1024 leaves its last texel to a range
// of its own (the 14-bit UV register cannot say 1024.0).
std::vector<std::pair<uint32_t, uint32_t>> ranges(uint32_t size, uint32_t step) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (uint32_t at = 0; at < size; at += step) {
        const uint32_t n = std::min(step, size - at);
        if (at + n == 1024 && n > 1) {
            out.push_back({at, n - 1});
            out.push_back({1023, 1});
        } else {
            out.push_back({at, n});
        }
    }
    return out;
}

// What a frame pixel shows of texel c with the fragment colour the test draws
// with (see `fragment_alpha`): the texture function gives the texel's colour
// back, and its alpha with TCC.
uint32_t shown(const uint8_t* c, const Texture& t) {
    const uint32_t af = t.tfx <= 1 ? 0x80 : 0;
    const uint32_t a = t.tcc ? c[3] : af;
    return uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | a << 24;
}

// One seed; false after the first mismatch, which it reports.
bool check_seed(Rig& g, uint64_t seed) {
    Rng r(seed);
    fill_memory(r, g.mem.data(), PS2_GS_MEM_WORDS);
    const Texture t = random_texture(r);
    const std::string what = "seed " + std::to_string(seed) + " " + t.describe();
    for (uint64_t l : t.loads)
        g.w(PS2_GS_TEX0_1, l);
    g.w(PS2_GS_TEX0_1, t.draw_tex0());
    g.w(PS2_GS_TEXA, t.texa);
    g.w(PS2_GS_CLAMP_1, t.clamp);
    g.w(PS2_GS_TEX1_1, t.tex1);
    g.w(PS2_GS_PRMODECONT, 1);
    g.w(PS2_GS_XYOFFSET_1, 0);
    g.w(PS2_GS_SCISSOR_1, uint64_t(63) << 16 | uint64_t(31) << 48);
    g.w(PS2_GS_TEST_1, 0);
    g.w(PS2_GS_ZBUF_1, uint64_t(1) << 32);
    g.w(PS2_GS_FBA_1, 0);
    g.w(PS2_GS_DTHE, 0);

    // The decoder over the whole 1024 x 1024 the registers can reach, and at
    // the texture's own size, which must be that picture's top-left corner.
    const uint32_t W = 1u << t.tw, H = 1u << t.th;
    const uint64_t reach = (t.tex0() & ~(uint64_t(0xff) << 26)) | uint64_t(10) << 26 | uint64_t(10) << 30;
    std::vector<uint8_t> all(1024 * 1024 * 4), own(size_t(W) * H * 4);
    if (ps2_texpack_decode(g.gs.get(), reach, t.texa, nullptr, all.data()) != 1 ||
        ps2_texpack_decode(g.gs.get(), t.tex0(), t.texa, nullptr, own.data()) != 1) {
        ADD_FAILURE() << what << ": refused";
        return false;
    }
    for (uint32_t y = 0; y < H; ++y)
        if (std::memcmp(&own[size_t(y) * W * 4], &all[size_t(y) * 1024 * 4], size_t(W) * 4) != 0) {
            ADD_FAILURE() << what << ": row " << y << " differs from the larger decode";
            return false;
        }

    const uint32_t wms = t.clamp & 3, wmt = t.clamp >> 2 & 3;
    const uint32_t minu = t.clamp >> 4 & 1023, maxu = t.clamp >> 14 & 1023;
    const uint32_t minv = t.clamp >> 24 & 1023, maxv = t.clamp >> 34 & 1023;
    const uint32_t rgba = 0x808080 | (t.tfx <= 1 ? 0x80u : 0u) << 24;
    std::vector<uint32_t> before(64 * 32);
    for (auto [ty, m] : ranges(H, 32))
        for (auto [tx, n] : ranges(W, 64)) {
            // The texels this tile shows, and a frame page none of them lies in.
            std::vector<uint32_t> want(size_t(n) * m);
            std::set<uint32_t> read;
            for (uint32_t y = 0; y < m; ++y)
                for (uint32_t x = 0; x < n; ++x) {
                    const uint32_t u = wrap(int32_t(tx + x), W - 1, wms, minu, maxu);
                    const uint32_t v = wrap(int32_t(ty + y), H - 1, wmt, minv, maxv);
                    want[size_t(y) * n + x] = shown(&all[(size_t(v) * 1024 + u) * 4], t);
                    read.insert(ps2_gs_word(t.psm, t.tbp, t.tbw, u, v) / 2048);
                }
            uint32_t page = r.below(512);
            while (read.count(page))
                page = (page + 1) % 512;
            for (uint32_t y = 0; y < 32; ++y)
                for (uint32_t x = 0; x < 64; ++x)
                    before[y * 64 + x] = g.mem[ps2_gs_addr32(page * 32, 1, x, y)];
            g.w(PS2_GS_FRAME_1, page | uint64_t(1) << 16);
            g.w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
            g.w(PS2_GS_RGBAQ, rgba);
            g.w(PS2_GS_UV, uint64_t(16 * tx) | uint64_t(16 * ty) << 16);
            g.w(PS2_GS_XYZ2, 0);
            const uint32_t u1 = n == 1 ? 16 * tx : 16 * (tx + n), v1 = m == 1 ? 16 * ty : 16 * (ty + m);
            g.w(PS2_GS_UV, uint64_t(u1) | uint64_t(v1) << 16);
            g.w(PS2_GS_XYZ2, uint64_t(16 * n) | uint64_t(16 * m) << 16);
            ps2_sw_flush(g.sw);
            for (uint32_t y = 0; y < 32; ++y)
                for (uint32_t x = 0; x < 64; ++x) {
                    uint32_t& word = g.mem[ps2_gs_addr32(page * 32, 1, x, y)];
                    const bool inside = x < n && y < m;
                    const uint32_t expect = inside ? want[size_t(y) * n + x] : before[y * 64 + x];
                    if (word != expect) {
                        ADD_FAILURE() << what << ": texel " << tx + x << "," << ty + y << " (pixel " << x << ","
                                      << y << (inside ? "" : ", outside the sprite") << ") drawn 0x" << std::hex
                                      << word << ", decoded 0x" << expect;
                        return false;
                    }
                    word = before[y * 64 + x];
                }
        }
    return true;
}

TEST(TextureDecodeRandom, CpuRendererShowsTheDecodedTexels) {
#if defined(__SANITIZE_ADDRESS__)
    const Seeds s = seeds_from("TVK_TEXDECODE_SEEDS", 1, 40); // an unoptimised build
#else
    const Seeds s = seeds_from("TVK_TEXDECODE_SEEDS", 1, 300);
#endif
    Rig g;
    uint64_t agreed = 0, failed = 0;
    for (uint64_t seed = s.first; seed < s.first + s.count && failed < 5; ++seed) {
        if (check_seed(g, seed))
            ++agreed;
        else
            ++failed;
    }
    std::printf("%llu of %llu seeds agree (from %llu)\n", (unsigned long long)agreed, (unsigned long long)s.count,
                (unsigned long long)s.first);
}

} // namespace
