// Textures exported by halvard against the texture decoder: seeded random GS
// memory reaches halvard's GS through GIF uploads from the textures game
// library, which then draws random textures (every pixel format, CLUT loads
// at random places and offsets, random TEXA) in every picture on lavapipe
// with the export folder set. Each exported PNG, read back by ffmpeg, must
// hold the texels the decoder gives for the same packets replayed here, and
// carry their name; a second run with those files as its pack replaces every
// texture and writes a usage file that lists each of them with its size. A
// mismatch prints the seed, the texture and the first differing texel.
// TVK_TEXEXPORT_SEEDS=FIRST:COUNT runs other seeds than CI's.
#include "texture_replacement/tests/random_textures.h"

#include "tests/support/child_run.h"
#include "tests/support/test_support.h"
#include "texture_replacement/gs_texture_decode.h"
#include "texture_replacement/ps2_texpack.h"
#include "texture_replacement/texture_cache.h"
#include "texture_replacement/texture_usage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tvk_rand_tex;

// GIF qwords: A+D register writes and IMAGE data.
struct Gif {
    std::vector<uint64_t> q; // lo, hi of each qword
    std::vector<uint64_t> ad;
    void w(uint32_t reg, uint64_t v) {
        ad.push_back(v);
        ad.push_back(reg);
    }
    void close(bool eop) {
        if (ad.empty())
            return;
        q.push_back(uint64_t(ad.size() / 2) | uint64_t(eop) << 15 | uint64_t(1) << 60);
        q.push_back(0xE);
        q.insert(q.end(), ad.begin(), ad.end());
        ad.clear();
    }
    void image(const std::vector<uint32_t>& words) {
        close(false);
        q.push_back(uint64_t(words.size() / 4) | uint64_t(2) << 58);
        q.push_back(0);
        for (size_t i = 0; i < words.size(); i += 2)
            q.push_back(uint64_t(words[i]) | uint64_t(words[i + 1]) << 32);
    }
    // The packet, ended by an EOP tag.
    std::vector<uint8_t> bytes() {
        w(PS2_GS_TEXFLUSH, 0);
        close(true);
        std::vector<uint8_t> b(q.size() * 8);
        std::memcpy(b.data(), q.data(), b.size());
        return b;
    }
};

void feed(Ps2Gs* gs, const std::vector<uint8_t>& packet) {
    for (uint64_t at = 0, n = packet.size() / 16; at < n;)
        at += ps2_gs_gif(gs, packet.data() + 16 * at, n - at);
}

// The blocks the renderer takes a texture to read (its page range), as the
// GS's registers bound them.
uint32_t texture_span(const Texture& t) {
    const uint32_t umax = (1u << t.tw) - 1, vmax = (1u << t.th) - 1;
    uint32_t pw = 64, ph = 32, wide = t.tbw;
    if (t.psm == PS2_PSMT8 || t.psm == PS2_PSMT4) {
        pw = 128;
        ph = t.psm == PS2_PSMT8 ? 64 : 128;
        wide = t.tbw / 2;
    } else if (ps2_gs_psm_bits(t.psm) == 16) {
        ph = 64;
    }
    return (vmax / ph + 1) * std::max(wide, umax / pw + 1) * 32;
}

struct Case {
    std::vector<Texture> textures;
    std::vector<std::vector<uint8_t>> phases; // packets, each sent once but the last
    std::vector<std::vector<uint8_t>> texels; // the decoder's texels of each texture
    std::vector<uint64_t> names;
};

// K textures that stay off page 0 (the shown frame, which the renderer
// draws and so never names), over random memory uploaded page by page.
Case make_case(uint64_t seed, int count) {
    Rng r(seed);
    Case c;
    std::vector<std::vector<uint32_t>> pages(512);
    for (uint32_t first = 1; first < 512; first += 100) {
        Gif g;
        for (uint32_t p = first; p < std::min(first + 100, 512u); ++p) {
            std::vector<uint32_t>& words = pages[p];
            words.resize(2048);
            fill_memory(r, words.data(), 2048);
            g.w(PS2_GS_BITBLTBUF, uint64_t(p * 32) << 32 | uint64_t(1) << 48);
            g.w(PS2_GS_TRXPOS, 0);
            g.w(PS2_GS_TRXREG, 64 | uint64_t(32) << 32);
            g.w(PS2_GS_TRXDIR, 0);
            g.image(words);
        }
        c.phases.push_back(g.bytes());
    }
    Gif draw;
    draw.w(PS2_GS_FRAME_1, uint64_t(1) << 16);
    draw.w(PS2_GS_ZBUF_1, uint64_t(1) << 32);
    draw.w(PS2_GS_SCISSOR_1, uint64_t(63) << 16 | uint64_t(31) << 48);
    draw.w(PS2_GS_XYOFFSET_1, 0);
    draw.w(PS2_GS_TEST_1, 0);
    draw.w(PS2_GS_PRMODECONT, 1);
    while (int(c.textures.size()) < count) {
        // The 14-bit UV register says at most 1023.9375: up to 512 texels a side.
        const Texture t = random_texture(r, 9, true);
        const uint32_t last = (t.tbp + texture_span(t) - 1) / 32;
        if (t.tbp < 32 || last > 511)
            continue;
        c.textures.push_back(t);
        if (r.below(2)) {
            // The texture's first page uploaded again with the same bytes in
            // every picture: stale each time, it keeps its name.
            const uint32_t p = t.tbp / 32;
            draw.w(PS2_GS_BITBLTBUF, uint64_t(p * 32) << 32 | uint64_t(1) << 48);
            draw.w(PS2_GS_TRXPOS, 0);
            draw.w(PS2_GS_TRXREG, 64 | uint64_t(32) << 32);
            draw.w(PS2_GS_TRXDIR, 0);
            draw.image(pages[p]);
        }
        for (uint64_t l : t.loads)
            draw.w(PS2_GS_TEX0_1, l);
        draw.w(PS2_GS_TEX0_1, t.draw_tex0());
        draw.w(PS2_GS_TEXA, t.texa);
        draw.w(PS2_GS_CLAMP_1, t.clamp);
        draw.w(PS2_GS_TEX1_1, t.tex1);
        // An 8 x 8 sprite showing the whole texture.
        const uint32_t i = uint32_t(c.textures.size() - 1), x = 8 * (i % 8), y = 8 * (i / 8 % 4);
        draw.w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
        draw.w(PS2_GS_RGBAQ, 0x80808080);
        draw.w(PS2_GS_UV, 0);
        draw.w(PS2_GS_XYZ2, uint64_t(16 * x) | uint64_t(16 * y) << 16);
        draw.w(PS2_GS_UV, uint64_t(16u << t.tw) | uint64_t(16u << t.th) << 16);
        draw.w(PS2_GS_XYZ2, uint64_t(16 * (x + 8)) | uint64_t(16 * (y + 8)) << 16);
    }
    c.phases.push_back(draw.bytes());

    // The same packets here, each texture decoded as it is drawn.
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS);
    auto gs = std::make_unique<Ps2Gs>();
    ps2_gs_init(gs.get(), mem.data());
    for (size_t p = 0; p + 1 < c.phases.size(); ++p)
        feed(gs.get(), c.phases[p]);
    Gif setup;
    setup.w(PS2_GS_PRMODECONT, 1);
    feed(gs.get(), setup.bytes());
    for (const Texture& t : c.textures) {
        Gif regs;
        for (uint64_t l : t.loads)
            regs.w(PS2_GS_TEX0_1, l);
        regs.w(PS2_GS_TEX0_1, t.draw_tex0());
        feed(gs.get(), regs.bytes());
        std::vector<uint8_t> out(size_t(4) << (t.tw + t.th));
        EXPECT_EQ(ps2_texpack_decode(gs.get(), t.tex0(), t.texa, nullptr, out.data()), 1);
        c.names.push_back(ps2_texpack_hash(out.data(), 1u << t.tw, 1u << t.th));
        c.texels.push_back(std::move(out));
    }
    return c;
}

std::vector<uint8_t> image_of(const Case& c) {
    std::vector<uint8_t> table, packets;
    const uint32_t at = 0x00101000;
    for (size_t i = 0; i < c.phases.size(); ++i) {
        const uint32_t row[4] = {at + uint32_t(packets.size()), uint32_t(c.phases[i].size() / 16),
                                 i + 1 < c.phases.size() ? 1u : 0u, 0};
        table.insert(table.end(), reinterpret_cast<const uint8_t*>(row), reinterpret_cast<const uint8_t*>(row + 4));
        packets.insert(packets.end(), c.phases[i].begin(), c.phases[i].end());
    }
    return tvk_test::image_bin({{0x00100000, 0x100, {0, 0, 0, 0}},
                                {0x00100f00, uint32_t(table.size()), table},
                                {at, uint32_t(packets.size()), packets}});
}

std::vector<uint8_t> png_texels(const std::string& path) {
    const std::string out = tvk_test::run(tvk_test::tool("TVK_FFMPEG", "ffmpeg") +
                                          " -hide_banner -loglevel error -i '" + path + "' -f rawvideo -pix_fmt rgba -");
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::string hex(uint64_t name) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(name));
    return b;
}

long counter(const std::string& err, const std::string& key) {
    const size_t line = err.find("runner: textures lookups=");
    if (line == std::string::npos)
        return -1;
    const size_t at = err.find(" " + key + "=", line);
    return at == std::string::npos ? -1 : std::strtol(err.c_str() + at + key.size() + 2, nullptr, 10);
}

class TextureExportRandom : public tvk_test::TempDirTest {
protected:
    int run(const std::string& image, const tvk_test::Env& extra, std::string* err) {
        tvk_test::Env env = {{"PS2_RUNNER_GAMELIB", tvk_test::fixture("texture_scene.so")},
                             {"PS2_RUNNER_ISO", tvk_test::fixture("texture_scene/disc.iso")},
                             {"PS2_RUNNER_RENDERER", "vulkan"},
                             {"PS2_RUNNER_MC_DIR", path("cards")},
                             {"SDL_VIDEO_DRIVER", "dummy"},
                             {"PS2_RUNNER_AUDIO", "0"},
                             {"PS2_RUNNER_HOLD", "0"},
                             {"PS2_RUNNER_PACE", "0"},
                             {"PS2_RUNNER_PROFILE", "off"},
                             {"PS2_RUNNER_VBLANKS", "8"},
                             {"PS2_RUNNER_SCALE", "1"},
                             {"XDG_DATA_HOME", path("data")}};
        for (const auto& [name, value] : extra)
            env[name] = value;
        tvk_test::ChildRun how;
        how.err_path = path("stderr");
        const int code = tvk_test::run_child(HALVARD_PATH, {image, "100000"}, env, how);
        const std::vector<uint8_t> b = tvk_test::read_bytes(path("stderr"));
        err->assign(b.begin(), b.end());
        return code;
    }
};

TEST_F(TextureExportRandom, ExportedPngsHoldTheDecodedTexelsAndComeBackAsAPack) {
    const Seeds s = seeds_from("TVK_TEXEXPORT_SEEDS", 1, 3);
    constexpr int kTextures = 12;
    for (uint64_t seed = s.first; seed < s.first + s.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Case c = make_case(seed, kTextures);
        const std::string image = save("image.bin", image_of(c));
        const std::string out = path("export" + std::to_string(seed));
        fs::create_directories(out);
        std::string err;
        ASSERT_EQ(run(image, {{"PS2_RUNNER_TEXTURE_EXPORT", out}}, &err), 6) << err;

        std::set<std::string> want, got;
        for (uint64_t n : c.names)
            want.insert(hex(n) + ".png");
        for (const auto& e : fs::directory_iterator(out))
            got.insert(e.path().filename().string());
        ASSERT_EQ(got, want) << err;
        EXPECT_EQ(counter(err, "exported"), long(want.size())) << err;
        for (size_t i = 0; i < c.textures.size(); ++i) {
            const Texture& t = c.textures[i];
            const std::vector<uint8_t> png = png_texels(out + "/" + hex(c.names[i]) + ".png");
            const std::vector<uint8_t>& dec = c.texels[i];
            ASSERT_EQ(png.size(), dec.size()) << t.describe();
            for (size_t k = 0; k < dec.size(); ++k) {
                const uint8_t expect = k % 4 == 3 ? uint8_t(dec[k] >= 128 ? 255 : 2 * dec[k]) : dec[k];
                if (png[k] != expect) {
                    ADD_FAILURE() << "seed " << seed << " " << t.describe() << ": texel " << (k / 4) % (1u << t.tw)
                                  << "," << ((k / 4) >> t.tw) << " channel " << k % 4 << " exported "
                                  << int(png[k]) << ", decoded " << int(expect);
                    break;
                }
            }
        }

        // The exported files as a pack: every texture stands in for itself,
        // and the usage file lists each with its decoded size.
        const std::string zip = path("pack" + std::to_string(seed) + ".zip");
        tvk_test::run("cd '" + out + "' && zip -q -0 '" + zip + "' *.png");
        const std::string usage = path("usage" + std::to_string(seed) + ".txt");
        ASSERT_EQ(run(image, {{"PS2_RUNNER_TEXTURE_PACK", zip}, {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                              {"PS2_RUNNER_TEXTURE_USAGE", usage}},
                      &err),
                  6)
            << err;
        EXPECT_EQ(counter(err, "loaded"), long(want.size())) << err;
        std::vector<ps2gpu::TexUsage> rows;
        ASSERT_TRUE(ps2gpu::texusage_read(usage.c_str(), want.size(), &rows)) << tvk_test::run("cat '" + usage + "'");
        std::map<uint64_t, uint64_t> listed, sizes;
        for (const ps2gpu::TexUsage& u : rows)
            listed[u.name] = u.bytes;
        for (size_t i = 0; i < c.textures.size(); ++i) {
            const uint32_t w = 1u << c.textures[i].tw, h = 1u << c.textures[i].th;
            uint32_t levels = 0;
            for (uint32_t a = w, b = h; a > 1 || b > 1; ++levels) {
                a = std::max(1u, a >> 1);
                b = std::max(1u, b >> 1);
            }
            sizes[c.names[i]] = 4 * ps2gpu::mip_texels(w, h, levels);
        }
        EXPECT_EQ(listed, sizes);
    }
}

} // namespace
