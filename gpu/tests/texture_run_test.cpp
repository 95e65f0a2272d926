// Texture replacement through halvard on lavapipe: a game library draws three
// 8 x 8 textures texel for pixel, and the final picture, the exit report, the
// export folder, the naming log and the usage file are checked. Expected
// pictures are composed here from the CPU renderer's picture and the pack's
// PNG files as ffmpeg decodes them.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tvk_test::Env;

struct Picture {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool operator==(const Picture& o) const { return width == o.width && height == o.height && rgb == o.rgb; }
};

Picture read_ppm(const std::string& path) {
    const std::vector<uint8_t> b = tvk_test::read_bytes(path);
    Picture p;
    std::string head(b.begin(), b.begin() + std::min<size_t>(b.size(), 32));
    std::istringstream in(head);
    std::string magic;
    unsigned max = 0;
    in >> magic >> p.width >> p.height >> max;
    const size_t at = size_t(in.tellg()) + 1;
    p.rgb.assign(b.begin() + long(at), b.end());
    return p;
}

std::string text_of(const std::string& path) {
    const std::vector<uint8_t> b = tvk_test::read_bytes(path);
    return std::string(b.begin(), b.end());
}

std::string line_with(const std::string& text, const std::string& start) {
    const size_t at = text.find(start);
    if (at == std::string::npos)
        return "";
    return text.substr(at, text.find('\n', at) - at);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// RGBA texels of a PNG as ffmpeg decodes it.
std::vector<uint8_t> png_texels(const std::string& path) {
    const std::string out = tvk_test::run(tvk_test::tool("TVK_FFMPEG", "ffmpeg") +
                                          " -hide_banner -loglevel error -i '" + path + "' -f rawvideo -pix_fmt rgba -");
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::string fixture(const std::string& name) { return tvk_test::fixture("texture_scene/" + name); }

// Where each texture's sprite lies in the 64 x 32 picture.
constexpr uint32_t kSpriteX[3] = {0, 16, 32}, kSpriteY = 8;

// The picture with the 8 x 8 sprite of texture i showing these RGBA texels.
Picture with_sprite(Picture p, int i, const std::vector<uint8_t>& texels) {
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                p.rgb[(size_t(kSpriteY + y) * p.width + kSpriteX[i] + x) * 3 + c] = texels[(y * 8 + x) * 4 + c];
    return p;
}

bool sprite_differs(const Picture& a, const Picture& b, int i) {
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t at = (size_t(kSpriteY + y) * a.width + kSpriteX[i] + x) * 3 + c;
                if (a.rgb[at] != b.rgb[at])
                    return true;
            }
    return false;
}

long counter(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + key.size() + 2, nullptr, 10);
}

struct Drawn {
    int code = -1;
    std::string err;
    Picture picture;
    std::vector<std::string> sums;
};

class TextureRun : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        tvk_test::write_bytes(path("display.ini"), {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
        std::istringstream in(text_of(fixture("names.txt")));
        for (std::string n; in >> n;)
            names.push_back(n);
    }

    Drawn draw(const std::string& renderer, const Env& extra = {}, const std::string& image = "image.bin") {
        Env env = {{"PS2_RUNNER_GAMELIB", tvk_test::fixture("texture_scene.so")},
                   {"PS2_RUNNER_ISO", fixture("disc.iso")},
                   {"PS2_RUNNER_RENDERER", renderer},
                   {"PS2_RUNNER_VALIDATE", "1"},
                   {"PS2_RUNNER_MC_DIR", path("cards")},
                   {"SDL_VIDEO_DRIVER", "dummy"},
                   {"PS2_RUNNER_AUDIO", "0"},
                   {"PS2_RUNNER_HOLD", "0"},
                   {"PS2_RUNNER_PACE", "0"},
                   {"PS2_RUNNER_PROFILE", "off"},
                   {"PS2_RUNNER_VBLANKS", "16"},
                   // At the console's resolution: with a window the pacer
                   // would otherwise ask for its size.
                   {"PS2_RUNNER_SCALE", "1"},
                   {"PS2_RUNNER_DISPLAY", path("display.ini")}};
        for (const auto& [name, value] : extra)
            env[name] = value;
        // Numbered files, so that runs may go side by side.
        const std::string run = std::to_string(++runs);
        env["PS2_RUNNER_MC_DIR"] = path("cards" + run);
        const std::string ppm = path("final" + run + ".ppm");
        const std::string sums = path("sums" + run + ".txt");
        env["PS2_RUNNER_FRAME_SUMS"] = sums;
        const std::string err_path = path("stderr" + run);
        env["XDG_DATA_HOME"] = path("data");
        tvk_test::ChildRun how;
        how.err_path = err_path;
        const int code = tvk_test::run_child(HALVARD_PATH, {fixture(image), "100000", ppm}, env, how);
        Drawn r;
        r.code = code;
        r.err = text_of(err_path);
        EXPECT_EQ(r.code, 6) << "stopped at the vblank limit\n" << r.err;
        if (fs::exists(ppm))
            r.picture = read_ppm(ppm);
        if (fs::exists(sums))
            r.sums = lines_of(text_of(sums));
        EXPECT_EQ(r.picture.width, 64u * std::stoul(env["PS2_RUNNER_SCALE"].value_or("1"))) << r.err;
        if (renderer != "cpu") {
            EXPECT_NE(r.err.find("api_errors=0 validation=0"), std::string::npos) << r.err;
        }
        return r;
    }

    std::string a_png() const { return fixture("mods/m/tex/" + names[0] + ".png"); }
    std::string b_png() const { return fixture("mods/m/tex/TEX/e0000_0x0_t000.png"); }

    std::vector<std::string> names;
    std::atomic<int> runs{0};
};

// The process's peak memory from halvard's exit report (getrusage's maximum
// resident set, as VmHWM counts it), in MiB; -1 without the line.
long peak_mib(const std::string& err) {
    return counter(line_with(err, "runner: process "), "max_rss_mib");
}

// A flat 8 x 8 sprite of one colour.
std::vector<uint8_t> flat_sprite(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> t;
    for (int i = 0; i < 64; ++i)
        t.insert(t.end(), {r, g, b, 255});
    return t;
}

TEST_F(TextureRun, PackReplacesOneByNameAndOneByPlaceFromZipAndFromFolder) {
    // The CPU renderer has no texture replacement: the pack is not even opened.
    const Drawn cpu = draw("cpu", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")}});
    EXPECT_EQ(cpu.err.find("runner: texture pack"), std::string::npos) << cpu.err;
    const Drawn plain = draw("vulkan");
    EXPECT_TRUE(plain.picture == cpu.picture) << "without a pack the textures are drawn as before";
    EXPECT_EQ(line_with(plain.err, "runner: textures lookups="), "") << "no look-ups without a pack";

    Picture want = with_sprite(cpu.picture, 0, png_texels(a_png()));
    want = with_sprite(want, 1, png_texels(b_png()));
    // The runs wait for the pack's decoding: the renderer itself never waits.
    const Drawn zip = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")}, {"PS2_RUNNER_TEXTURE_WAIT", "1"}});
    // One texture by its name and one by its place: both count.
    EXPECT_NE(zip.err.find("runner: texture pack " + fixture("pack.zip") + " (2 textures)"), std::string::npos)
        << zip.err;
    EXPECT_NE(zip.err.find("runner: texture pack: 1 texture named by their place on the disc (0 not found)"),
              std::string::npos)
        << zip.err;
    EXPECT_TRUE(zip.picture == want) << zip.err;
    const std::string stats = line_with(zip.err, "runner: textures lookups=");
    EXPECT_EQ(counter(stats, "loaded"), 2) << stats;
    EXPECT_GT(counter(stats, "replaced_prims"), 0) << stats;

    const Drawn folder = draw("vulkan", {{"PS2_RUNNER_MODS_DIR", fixture("mods")}, {"PS2_RUNNER_TEXTURE_WAIT", "1"}});
    EXPECT_NE(folder.err.find("runner: mods textures 2 (pack total 2)"), std::string::npos) << folder.err;
    EXPECT_TRUE(folder.picture == want) << folder.err;

    // The OpenGL device, its context from SDL's offscreen video driver.
    const Drawn gl = draw("opengl", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")},
                                     {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                                     {"SDL_VIDEO_DRIVER", "offscreen"}});
    EXPECT_NE(gl.err.find("runner: renderer opengl"), std::string::npos) << gl.err;
    EXPECT_TRUE(gl.picture == want) << gl.err;
}

TEST_F(TextureRun, BadFilesGetOneLineEachAndTheRestIsUsed) {
    const Drawn cpu = draw("cpu");
    const Drawn bad = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("bad.zip")},
                                      {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                                    {"PS2_RUNNER_TEXTURE_UPSCALE", "4,sharp"}});
    EXPECT_NE(bad.err.find("runner: PS2_RUNNER_TEXTURE_UPSCALE=4,sharp ignored (N 2..8[,standard|digital])"),
              std::string::npos)
        << bad.err;
    // The broken file and the one too large keep their textures; the first
    // of two files with one name wins; an entry named as if outside the pack
    // is not used, nor the file its name points at.
    for (const std::string& file : {names[2] + ".png", names[1] + "_huge.png"})
        EXPECT_NE(bad.err.find("texture pack " + fixture("bad.zip") + ": " + file + " unreadable ("), std::string::npos)
            << bad.err;
    EXPECT_TRUE(bad.picture == with_sprite(cpu.picture, 0, png_texels(a_png()))) << bad.err;
}

TEST_F(TextureRun, ExportNamingLogAndUsageFileOverTwoRuns) {
    const std::string exp = path("export"), log = path("naming.log"), usage = path("usage.txt");
    fs::create_directories(exp);
    const Env env = {{"PS2_RUNNER_TEXTURE_EXPORT", exp},
                     {"PS2_RUNNER_TEXTURE_NAMING_LOG", log},
                     {"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")},
                     {"PS2_RUNNER_TEXTURE_USAGE", usage}};
    const Drawn first = draw("vulkan", env);
    EXPECT_NE(first.err.find("runner: textures exported to " + exp), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("runner: texture usage list written"), std::string::npos) << first.err;
    // Every drawn texture once, under its own name, as the GS holds it.
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(exp))
        files.insert(e.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{names[0] + ".png", names[1] + ".png", names[2] + ".png"}));
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> want = tvk_test::read_bytes(fixture(std::string("tex_") + keys[i] + ".rgba"));
        for (size_t k = 3; k < want.size(); k += 4)
            want[k] = want[k] >= 128 ? 255 : uint8_t(2 * want[k]);
        EXPECT_EQ(png_texels(exp + "/" + names[i] + ".png"), want) << keys[i];
    }
    EXPECT_EQ(counter(line_with(first.err, "runner: textures lookups="), "exported"), 3);
    // One naming line per texture; a and b are in the pack.
    const std::vector<std::string> named = lines_of(text_of(log));
    ASSERT_EQ(named.size(), 3u) << text_of(log);
    const unsigned tbp[3] = {64, 96, 128};
    for (int i = 0; i < 3; ++i) {
        const std::string& l = named[i];
        EXPECT_EQ(l.rfind("pic=", 0), 0u) << l;
        const std::string middle = " tbp=" + std::to_string(tbp[i]) + " tbw=1 psm=0 tw=3 th=3 zone=0x0@0,0 clut_loads=";
        EXPECT_NE(l.find(middle), std::string::npos) << l;
        const std::string tail = " clut=0000000000000000 texa=800000 own=" + names[i] + " name=" + names[i] +
                                 " match=" + (i < 2 ? "1" : "0") + " area=0x0";
        EXPECT_EQ(l.substr(l.size() - std::min(l.size(), tail.size())), tail) << l;
    }
    // Both pack textures, in their first use order, 8 x 8 with mips.
    EXPECT_EQ(text_of(usage), "ps2-texture-usage 1\n" + names[0] + " 340\n" + names[1] + " 340\n");

    // The second run writes no texture again and preloads what the list names.
    const auto before = fs::last_write_time(exp + "/" + names[0] + ".png");
    Env again = env;
    again["PS2_RUNNER_TEXTURE_WAIT"] = "1";
    const Drawn second = draw("vulkan", again);
    EXPECT_NE(second.err.find("runner: texture pack decoded before start: 2 textures, 0 MiB\n"), std::string::npos)
        << second.err;
    const std::string cache = line_with(second.err, "runner: texture cache preloaded=");
    EXPECT_EQ(counter(cache, "listed"), 2) << cache;
    EXPECT_EQ(counter(" " + cache.substr(cache.find("preloaded=")), "preloaded"), 2) << cache;
    EXPECT_EQ(counter(line_with(second.err, "runner: textures lookups="), "exported"), 0);
    EXPECT_EQ(second.err.find("runner: texture usage list written"), std::string::npos) << "nothing new to list";
    EXPECT_EQ(fs::last_write_time(exp + "/" + names[0] + ".png"), before);
    size_t count = 0;
    for (const auto& e : fs::directory_iterator(exp))
        count += e.is_regular_file();
    EXPECT_EQ(count, 3u);
}

TEST_F(TextureRun, CacheSmallerThanThePackEvictsAndEachSpriteKeepsItsTexels) {
    const Drawn cpu = draw("cpu");
    // The textures are decoded on demand while the game runs: enough vblanks
    // for both.
    const Drawn small = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("flat.zip")},
                                      {"PS2_RUNNER_TEXTURE_CACHE_MB", "1"},
                                      {"PS2_RUNNER_VBLANKS", "120"}});
    EXPECT_NE(small.err.find("runner: texture cache 1 MiB (PS2_RUNNER_TEXTURE_CACHE_MB, in place of the hardware budget)"),
              std::string::npos)
        << small.err;
    const std::string cache = line_with(small.err, "runner: texture cache preloaded=");
    EXPECT_GE(counter(cache, "evicted"), 1) << cache;
    EXPECT_EQ(counter(line_with(small.err, "runner: textures lookups="), "loaded"), 2);
    // 512 x 512 flat pictures drawn on 8 x 8 sprites: each sprite shows only its own colour.
    const std::vector<uint8_t> red(64 * 4, 0), green(64 * 4, 0);
    std::vector<uint8_t> r = red, g = green;
    for (size_t i = 0; i < r.size(); i += 4) {
        r[i] = 250, r[i + 1] = 10, r[i + 2] = 10;
        g[i] = 10, g[i + 1] = 250, g[i + 2] = 10;
    }
    EXPECT_TRUE(small.picture == with_sprite(with_sprite(cpu.picture, 0, r), 1, g)) << small.err;
}

TEST_F(TextureRun, ReplacementsBeyondTheGpuBudgetAreCompactedAndNeverMixed) {
    // budget.bin draws a and b for about 5 vblanks, b alone until about vblank
    // 140, then b and c. a and c are replaced by 4096 x 4096 flat pictures of
    // 85 MiB each with their mips, which do not fit in the replacement texels
    // together: c is refused once, the compaction at the end of that picture
    // drops a (unused for more than 120 pictures) and moves b to the front, and
    // c is placed in the next picture. Every picture is kept to be checked.
    const std::string snaps = path("snaps");
    fs::create_directories(snaps);
    const Drawn run = draw("vulkan",
                           {{"PS2_RUNNER_TEXTURE_PACK", fixture("big.zip")},
                            {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                            {"PS2_RUNNER_VBLANKS", "160"},
                            {"PS2_RUNNER_SNAP_DIR", snaps},
                            {"PS2_RUNNER_SNAP_EVERY", "1"}},
                           "budget.bin");
    // On lavapipe the limit is the device's largest storage buffer, below the
    // scan's GPU budget. The scene needs one big replacement with b to fit,
    // two not to, and one within three quarters of the limit.
    const std::string full = "\ntexture pack: ";
    const size_t at = run.err.find(full);
    ASSERT_NE(at, std::string::npos) << run.err;
    const long limit_mib = std::strtol(run.err.c_str() + at + full.size(), nullptr, 10);
    EXPECT_EQ(run.err.substr(at + 1, run.err.find('\n', at + 1) - at - 1),
              "texture pack: " + std::to_string(limit_mib) +
                  " MiB of replacements reached (GPU budget), the unused ones are dropped");
    ASSERT_TRUE(limit_mib >= 114 && limit_mib <= 170) << limit_mib << " MiB does not suit the scene";
    const std::string stats = line_with(run.err, "runner: textures lookups=");
    EXPECT_EQ(counter(stats, "compactions"), 1) << stats;
    EXPECT_EQ(counter(stats, "compacted_out"), 1) << stats;
    EXPECT_EQ(counter(stats, "loaded"), 3) << "b keeps its place through the compaction\n" << stats;

    // Each sprite shows nothing ('-': the background), its game texture ('O')
    // or its replacement ('R'), whole, in every picture.
    const uint8_t bg[3] = {0x10, 0x20, 0x40};
    auto flat = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> t;
        for (int i = 0; i < 64; ++i)
            t.insert(t.end(), {r, g, b, 255});
        return t;
    };
    const char* keys[] = {"a", "b", "c"};
    const std::vector<uint8_t> rep[3] = {flat(240, 40, 20), png_texels(b_png()), flat(20, 60, 230)};
    Picture empty;
    empty.width = 64, empty.height = 32;
    for (int i = 0; i < 64 * 32; ++i)
        empty.rgb.insert(empty.rgb.end(), bg, bg + 3);
    std::string shown[3];
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(snaps))
        files.insert(e.path().string());
    ASSERT_EQ(files.size(), 160u);
    for (const std::string& file : files) {
        const Picture p = read_ppm(file);
        ASSERT_EQ(p.width, 64u) << file;
        Picture rest = p;
        for (int i = 0; i < 3; ++i) {
            const std::vector<uint8_t> game = tvk_test::read_bytes(fixture(std::string("tex_") + keys[i] + ".rgba"));
            char state = '?';
            if (!sprite_differs(p, empty, i))
                state = '-';
            else if (!sprite_differs(p, with_sprite(empty, i, game), i))
                state = 'O';
            else if (!sprite_differs(p, with_sprite(empty, i, rep[i]), i))
                state = 'R';
            shown[i] += state;
            rest = with_sprite(rest, i, flat(bg[0], bg[1], bg[2]));
        }
        EXPECT_TRUE(rest == empty) << file << ": outside the sprites only the background";
    }
    // a is placed in the first picture, b (deferred by the per-picture limit)
    // in the second, and c in the picture after its refusal.
    EXPECT_TRUE(std::regex_match(shown[0], std::regex("R+-+"))) << shown[0];
    EXPECT_TRUE(std::regex_match(shown[1], std::regex("O?R+"))) << shown[1];
    EXPECT_TRUE(std::regex_match(shown[2], std::regex("-+OR+"))) << shown[2];
    EXPECT_TRUE(run.picture == with_sprite(with_sprite(empty, 1, rep[1]), 2, rep[2])) << run.err;
}

TEST_F(TextureRun, UpscaledTexturesTakeOverAfterTheFirstPictures) {
    // Enough vblanks for the worker's three jobs.
    const Env longer = {{"PS2_RUNNER_VBLANKS", "60"}};
    const Drawn plain = draw("vulkan", longer);
    struct Case {
        const char* value;
        const char* line;
    } cases[] = {{"2", "runner: HD textures x2 (standard)"}, {"3,digital", "runner: HD textures x3 (digital art)"},
                   {"8,standard", "runner: HD textures x8 (standard)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Env env = longer;
        env["PS2_RUNNER_TEXTURE_UPSCALE"] = c.value;
        const Drawn up = draw("vulkan", env);
        EXPECT_NE(up.err.find(c.line), std::string::npos) << up.err;
        const std::string stats = line_with(up.err, "runner: textures lookups=");
        EXPECT_EQ(counter(stats, "upscale_asked"), 3) << stats;
        EXPECT_EQ(counter(stats, "upscaled"), 3) << stats;
        ASSERT_GE(up.sums.size(), 4u);
        ASSERT_EQ(up.sums.size(), plain.sums.size());
        // The job is asked for in the third picture that uses a texture: the
        // two before show the original.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(up.sums[i], plain.sums[i]) << i;
        EXPECT_NE(up.sums.back(), plain.sums.back());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(sprite_differs(up.picture, plain.picture, i)) << i;
        // Outside the sprites nothing changes.
        Picture masked = up.picture;
        for (int i = 0; i < 3; ++i)
            masked = with_sprite(masked, i, std::vector<uint8_t>(256, 0));
        Picture plain_masked = plain.picture;
        for (int i = 0; i < 3; ++i)
            plain_masked = with_sprite(plain_masked, i, std::vector<uint8_t>(256, 0));
        EXPECT_TRUE(masked == plain_masked);
    }
}

TEST_F(TextureRun, ReplacementsShowTexelForPixelAtTheirScale) {
    // sharp.zip replaces a by a 16 x 16 picture and b by a 32 x 32 one, each
    // texel unlike its neighbours: at internal scale n the replacement n times
    // larger shows its texels one for one (a sample off the pixel's centre
    // mixes neighbours), and c, the game's own texture, shows each texel as an
    // n x n block of the CPU renderer's 1x pixel.
    const Drawn cpu = draw("cpu");
    const std::vector<uint8_t> sharp[2] = {png_texels(fixture("sharp_a.png")), png_texels(fixture("sharp_b.png"))};
    for (const char* renderer : {"vulkan", "opengl"})
        for (const uint32_t n : {2u, 4u}) {
            SCOPED_TRACE(std::string(renderer) + " at scale " + std::to_string(n));
            const Drawn run = draw(renderer, {{"PS2_RUNNER_TEXTURE_PACK", fixture("sharp.zip")},
                                              {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                                              {"PS2_RUNNER_SCALE", std::to_string(n)},
                                              {"SDL_VIDEO_DRIVER", std::string(renderer) == "opengl" ? "offscreen" : "dummy"}});
            ASSERT_EQ(run.picture.width, 64 * n) << run.err;
            const int i = n == 2 ? 0 : 1;
            const uint32_t side = 8 * n;
            int off_texel = 0, off_block = 0;
            for (uint32_t y = 0; y < side; ++y)
                for (uint32_t x = 0; x < side; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t at = (size_t(kSpriteY * n + y) * run.picture.width + kSpriteX[i] * n + x) * 3 + c;
                        off_texel += run.picture.rgb[at] != sharp[i][(y * side + x) * 4 + c];
                        const size_t gc = (size_t(kSpriteY * n + y) * run.picture.width + kSpriteX[2] * n + x) * 3 + c;
                        const size_t one = (size_t(kSpriteY + y / n) * 64 + kSpriteX[2] + x / n) * 3 + c;
                        off_block += run.picture.rgb[gc] != cpu.picture.rgb[one];
                    }
            EXPECT_EQ(off_texel, 0) << "channels off the replacement's texels\n" << run.err;
            EXPECT_EQ(off_block, 0) << "channels off the game texture's blocks";
        }
}

TEST_F(TextureRun, PlaceNamedOnlyModFolderReplacesItsTexture) {
    // The mod's one texture is named by its place: the pack has no name until
    // the disc names it, and is kept for that.
    const Drawn cpu = draw("cpu");
    const Picture want = with_sprite(cpu.picture, 1, png_texels(b_png()));
    for (const char* renderer : {"vulkan", "opengl"}) {
        SCOPED_TRACE(renderer);
        const Drawn run = draw(renderer, {{"PS2_RUNNER_MODS_DIR", fixture("modsp")},
                                          {"PS2_RUNNER_TEXTURE_WAIT", "1"},
                                          {"SDL_VIDEO_DRIVER", std::string(renderer) == "opengl" ? "offscreen" : "dummy"}});
        EXPECT_NE(run.err.find("runner: mods textures 1 (pack total 1)"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("runner: texture pack: 1 texture named by their place on the disc (0 not found)"),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(run.picture == want) << run.err;
        EXPECT_EQ(counter(line_with(run.err, "runner: textures lookups="), "loaded"), 1) << run.err;
    }
}

TEST_F(TextureRun, PackTextureWinsOverTheUpscaleWhateverItsDecodeTime) {
    // a's 2048 x 2048 pack texture is decoded while the game runs: the
    // upscaler (asked for in a texture's third picture) is often done
    // first. The pack's texture stands in for a in every run; b and c, which
    // the pack lacks, are upscaled.
    // Long enough for the decode threads (at a lower priority) to get their
    // turn on a busy machine; the sanitizer build decodes several times
    // slower, so it has a smaller picture and more time.
#if defined(__SANITIZE_ADDRESS__)
    const std::string slow = fixture("slow1k.zip"), vblanks = "400";
#else
    const std::string slow = fixture("slow.zip"), vblanks = "200";
#endif
    const Env longer = {{"PS2_RUNNER_VBLANKS", vblanks}};
    const Drawn plain = draw("vulkan", longer);
    const std::vector<uint8_t> orange = flat_sprite(200, 100, 30);
    constexpr int kRuns = 20, kSide = 4;
    std::vector<Drawn> runs(kRuns);
    std::vector<std::thread> side;
    for (int k = 0; k < kSide; ++k)
        side.emplace_back([&, k] {
            for (int i = k; i < kRuns; i += kSide) {
                // A machine busy enough to keep the decode from finishing at all
                // proves nothing either way: such a run goes again, three times as long.
                for (const std::string& length : {vblanks, std::to_string(3 * std::stoi(vblanks))}) {
                    runs[size_t(i)] = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", slow},
                                                      {"PS2_RUNNER_TEXTURE_UPSCALE", "2"},
                                                      {"PS2_RUNNER_VBLANKS", length}});
                    if (counter(line_with(runs[size_t(i)].err, "runner: textures lookups="), "loaded") != 0)
                        break;
                }
            }
        });
    for (std::thread& t : side)
        t.join();
    int pack_wins = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Drawn& r = runs[size_t(i)];
        const bool wins = r.picture.width == 64 && !sprite_differs(r.picture, with_sprite(r.picture, 0, orange), 0);
        pack_wins += wins;
        EXPECT_TRUE(wins) << "run " << i << "\n" << r.err;
        const std::string stats = line_with(r.err, "runner: textures lookups=");
        EXPECT_EQ(counter(stats, "loaded"), 1) << stats;
        EXPECT_EQ(counter(stats, "upscale_asked"), 2) << "never a texture the pack has\n" << stats;
        if (r.picture.width == 64) {
            for (int s = 1; s < 3; ++s)
                EXPECT_TRUE(sprite_differs(r.picture, plain.picture, s)) << "run " << i << " sprite " << s;
        }
    }
    EXPECT_EQ(pack_wins, kRuns);
}

// Peak memory of a run with a small pack, and how far past it the hostile
// packs may go: one decode of the largest file they let through (c, a
// 2048 x 2048 picture's rows and texels) and the allocator's slack. The
// sanitizers keep freed blocks for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakMarginMib = 160;
#else
constexpr long kPeakMarginMib = 64;
#endif

// The names of the textures refused for their size, in the order of their lines.
std::vector<std::string> too_large(const std::string& err) {
    std::vector<std::string> out;
    for (const std::string& l : lines_of(err))
        if (l.rfind("texture pack: ", 0) == 0 &&
            l.find(" is 8192x8192, 342 MiB with its mip levels, more than the ") != std::string::npos &&
            l.find(" MiB the GPU holds for replacements (kept the original)") != std::string::npos)
            out.push_back(l.substr(14, l.find(' ', 14) - 14));
    return out;
}

TEST_F(TextureRun, TextureLargerThanTheGpuHoldsIsRefusedFromItsHeaderOnce) {
    // a's 8192 x 8192 replacement (342 MiB with its mips) can never be
    // placed, so it is never decoded: over 300 pictures it is refused once and
    // nothing is compacted, also with a cache of 1 MiB.
    const Drawn cpu = draw("cpu");
    const Drawn small = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")},
                                        {"PS2_RUNNER_VBLANKS", "300"}});
    for (const char* cache : {"", "1"}) {
        SCOPED_TRACE(cache);
        Env env = {{"PS2_RUNNER_TEXTURE_PACK", fixture("huge1.zip")}, {"PS2_RUNNER_VBLANKS", "300"}};
        if (*cache)
            env["PS2_RUNNER_TEXTURE_CACHE_MB"] = cache;
        const Drawn run = draw("vulkan", env);
        EXPECT_EQ(run.sums.size(), 300u);
        EXPECT_EQ(too_large(run.err), std::vector<std::string>{names[0] + ".png"}) << run.err;
        const std::string stats = line_with(run.err, "runner: textures lookups=");
        EXPECT_EQ(counter(stats, "compactions"), 0) << stats;
        EXPECT_EQ(counter(stats, "loaded"), 0) << stats;
        EXPECT_EQ(run.err.find("of replacements reached (GPU budget)"), std::string::npos) << run.err;
        EXPECT_TRUE(run.picture == cpu.picture) << "every texture its own";
        EXPECT_GT(peak_mib(run.err), 0) << run.err;
        EXPECT_LE(peak_mib(run.err), peak_mib(small.err) + kPeakMarginMib) << run.err;
    }
}

TEST_F(TextureRun, TwelveTexturesTooLargeForTheGpuWithinAStatedPeak) {
    // Twelve such textures: none decoded, the first eight refused by name (in
    // the order the decode threads reach them), then the count.
    const Drawn small = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")}});
    const Drawn run = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("huge.zip")}});
    const std::vector<std::string> refused = too_large(run.err);
    EXPECT_EQ(refused.size(), 8u) << run.err;
    EXPECT_EQ(std::set<std::string>(refused.begin(), refused.end()).size(), refused.size()) << run.err;
    EXPECT_NE(run.err.find("\ntexture pack: 12 textures in all too large for the GPU (kept the originals)\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(counter(line_with(run.err, "runner: textures lookups="), "compactions"), 0) << run.err;
    const long peak = peak_mib(run.err), base = peak_mib(small.err);
    EXPECT_GT(base, 0) << small.err;
    EXPECT_LE(peak, base + kPeakMarginMib) << run.err;
    std::printf("peak memory: small pack %ld MiB, twelve 8192 x 8192 pack %ld MiB\n", base, peak);
}

TEST_F(TextureRun, BombPackIsJudgedFromItsHeadersWithinAStatedPeak) {
    // Nine members of 200 to 256 MiB unpacked in a 1.2 MB zip: each refused
    // texture says why, with the original kept, and the run's peak memory
    // stays within kPeakMarginMib of a run with a small pack.
    const Drawn cpu = draw("cpu");
    const Drawn small = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")}});
    const Drawn run = draw("vulkan", {{"PS2_RUNNER_TEXTURE_PACK", fixture("bomb.zip")}});
    const std::string kept = "kept the original)";
    // An unreadable file's line names the pack it lies in.
    const std::string in_pack = "texture pack " + fixture("bomb.zip") + ": ";
    std::vector<std::string> want = {in_pack + names[0] + ".png unreadable", in_pack + names[2] + ".png unreadable",
                                     "texture pack: " + names[1] + ".png holds 209715287 bytes, more than a 8x8 PNG needs"};
    for (int i = 0; i < 3; ++i) {
        want.push_back(in_pack + "500000000000000" + std::to_string(i) + ".png unreadable");
        want.push_back("texture pack: 600000000000000" + std::to_string(i) +
                       ".png is 8192x8192, 342 MiB with its mip levels, more than the ");
    }
    for (const std::string& w : want) {
        const size_t at = run.err.find("\n" + w);
        ASSERT_NE(at, std::string::npos) << w << "\n" << run.err;
        EXPECT_EQ(run.err.find("\n" + w, at + 1), std::string::npos) << "once: " << w;
        const std::string line = line_with(run.err.substr(at + 1), "texture pack");
        EXPECT_EQ(line.substr(line.size() - kept.size()), kept) << line;
    }
    EXPECT_TRUE(run.picture == cpu.picture) << run.err;
    const long peak = peak_mib(run.err), base = peak_mib(small.err);
    EXPECT_GT(base, 0) << small.err;
    EXPECT_LE(peak, base + kPeakMarginMib) << run.err;
    std::printf("peak memory: small pack %ld MiB, bomb pack %ld MiB\n", base, peak);
}

TEST_F(TextureRun, MessagesForPackMakers) {
    const std::string unsafe = fixture("unsafe.zip");
    struct Row {
        Env env;
        std::vector<std::string> lines; // each once in the run's output
        std::vector<std::string> absent;
    };
    std::vector<Row> rows = {
        // A pack of places only counts them.
        {{{"PS2_RUNNER_TEXTURE_PACK", fixture("places.zip")}},
         {"runner: texture pack " + fixture("places.zip") + " (1 texture)"},
         {}},
        // Names that leave the pack: the first eight by name, then the count.
        {{{"PS2_RUNNER_TEXTURE_PACK", unsafe}},
         {"texture pack " + unsafe + ": ../up0/" + names[0] + ".png skipped (its name leads outside the pack)",
          "texture pack " + unsafe + ": /abs3/" + names[0] + ".png skipped (its name leads outside the pack)",
          "texture pack " + unsafe + ": 10 files skipped in all (their names lead outside the pack)",
          "runner: texture pack " + unsafe + " (1 texture)"},
         {"/abs4/"}},
        {{{"PS2_RUNNER_TEXTURE_EXPORT", path("no-such-folder")}},
         {"runner: PS2_RUNNER_TEXTURE_EXPORT=" + path("no-such-folder") + " is not a folder, nothing is exported"},
         {"runner: textures exported to"}},
        {{{"PS2_RUNNER_TEXTURE_PACK", fixture("pack.zip")}, {"PS2_RUNNER_TEXTURE_CACHE_MB", "abc"}},
         {"runner: PS2_RUNNER_TEXTURE_CACHE_MB=abc ignored (MiB from 1 to 1048576), the cache sizes itself"},
         {"abc MiB"}},
        {{{"PS2_RUNNER_TEXTURE_CACHE_MB", "18446744073709551617"}},
         {"runner: PS2_RUNNER_TEXTURE_CACHE_MB=18446744073709551617 ignored (MiB from 1 to 1048576), the cache sizes "
          "itself"},
         {}},
        {{{"PS2_RUNNER_TEXTURE_CACHE_MB", "0"}},
         {"runner: PS2_RUNNER_TEXTURE_CACHE_MB=0 ignored (MiB from 1 to 1048576), the cache sizes itself"},
         {}},
        {{{"PS2_RUNNER_TEXTURE_CACHE_MB", "64"}},
         {"runner: texture cache 64 MiB (PS2_RUNNER_TEXTURE_CACHE_MB, in place of the hardware budget)"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.env.rbegin()->first + "=" + row.env.rbegin()->second.value_or(""));
        const Drawn run = draw("vulkan", row.env);
        for (const std::string& l : row.lines) {
            const size_t at = run.err.find(l + "\n");
            EXPECT_NE(at, std::string::npos) << l << "\n" << run.err;
            EXPECT_EQ(run.err.find(l + "\n", at + 1), std::string::npos) << "once: " << l;
        }
        for (const std::string& l : row.absent)
            EXPECT_EQ(run.err.find(l), std::string::npos) << l << "\n" << run.err;
    }
}

} // namespace
