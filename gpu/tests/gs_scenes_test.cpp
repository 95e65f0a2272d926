// The scene corpus drawn by halvard with the Vulkan renderer (lavapipe, the
// validation layer on), the OpenGL renderer (llvmpipe, debug output on) and
// with the CPU renderer: the final pictures and the
// GS memory that the guest reads back (frame, Z, a drawn area read while
// drawing goes on, a 24-bit frame, a frame of lines and triangles at the
// coordinate edges and a hair off pixels, pixels that share memory words past
// the buffer width, past the end of GS memory and with Z on the frame's
// pages) must be the same bytes. The device choice
// without a usable Vulkan driver or OpenGL context is judged through halvard too.
//
// Every cell is the same bytes, the interpolating ones too (large Z and
// values on rounding boundaries among them): on these devices the shaders
// interpolate in 64-bit floats from the exact edge values, in the CPU
// renderer's order. Both renderers refuse points, 16-bit frames, 16-bit Z
// buffers and textures past 1,024 texels, and count them by the same reasons.
#include "gpu/tests/gs_streams.h"
#include "runtime/gs_memory.h"
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tvk_test::Env;

struct Result {
    int code = -1;
    std::string err;
};

// What one renderer left: the final picture, the guest's RAM and its messages.
struct Drawn {
    std::vector<uint8_t> picture, ram;
    std::string err;
};

std::string text_of(const std::string& path) {
    std::vector<uint8_t> b = tvk_test::read_bytes(path);
    return std::string(b.begin(), b.end());
}

// Guest addresses of the read-backs (the generator's READ_*), with their widths.
struct Area {
    const char* what;
    uint32_t address, width, height;
};
constexpr Area kAreas[] = {
    {"frame", 0x00400000u, 512, 448},
    {"Z buffer", 0x00500000u, 512, 448},
    {"area read while drawing", 0x00600000u, 128, 64},
    {"24-bit frame", 0x00680000u, 64, 64},
    {"coordinate edges", 0x00700000u, 512, 160},
    {"sprites past the buffer width", 0x00760000u, 640, 64},
    {"Z on the frame's pages", 0x00790000u, 256, 128},
    {"GS memory after a line past its end", 0x00800000u, 1024, 1024},
};

// Words (or pixels of `size` bytes) that differ, per 64 x 64 cell.
std::map<int, int> differing_cells(const uint8_t* a, const uint8_t* b, uint32_t width, uint32_t height, int size) {
    std::map<int, int> cells;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = (size_t(y) * width + x) * size_t(size);
            if (std::memcmp(a + at, b + at, size_t(size)) != 0)
                cells[int(y / 64) * 8 + int(x / 64)]++;
        }
    return cells;
}

void expect_same(const uint8_t* cpu, const uint8_t* gpu, uint32_t width, uint32_t height, int size) {
    for (const auto& [cell, count] : differing_cells(cpu, gpu, width, height, size))
        ADD_FAILURE() << count << " differing in cell " << cell;
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tvk_gpu_scenes_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        tvk_test::write_bytes(path("display.ini"), {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    Env game(const std::string& renderer) const {
        return {{"PS2_RUNNER_GAMELIB", tvk_test::fixture("gpu_scenes.so")},
                {"PS2_RUNNER_ISO", tvk_test::fixture("demo.iso")},
                {"PS2_RUNNER_RENDERER", renderer},
                {"PS2_RUNNER_VALIDATE", "1"},
                {"PS2_RUNNER_MC_DIR", path("cards_" + renderer)},
                {"SDL_VIDEO_DRIVER", "dummy"},
                {"PS2_RUNNER_AUDIO", "0"},
                {"PS2_RUNNER_HOLD", "0"},
                {"PS2_RUNNER_PACE", "0"},
                {"PS2_RUNNER_PROFILE", "off"},
                // The pictures stay at the console's resolution: with a
                // window the pacer would otherwise ask for its size.
                {"PS2_RUNNER_SCALE", "1"},
                {"PS2_RUNNER_DISPLAY", path("display.ini")}};
    }

    Result run(const std::vector<std::string>& args, const Env& env) {
        tvk_test::ChildRun how;
        how.err_path = path("stderr");
        Env all = env;
        all.emplace("XDG_DATA_HOME", (dir_ / "data").string());
        Result r;
        r.code = tvk_test::run_child(HALVARD_PATH, args, all, how);
        r.err = text_of(how.err_path);
        return r;
    }

    // One run of the corpus; the OpenGL device gets its context from SDL's
    // offscreen video driver.
    Drawn draw(const std::string& renderer, const Env& extra = {},
               const std::string& image = tvk_test::fixture("gpu_scenes/image.bin")) {
        SCOPED_TRACE(renderer);
        Env env = game(renderer);
        for (const auto& [name, value] : extra)
            env[name] = value;
        if (renderer == "opengl")
            env["SDL_VIDEO_DRIVER"] = "offscreen";
        const std::string ram = path("ram_" + renderer + std::to_string(++runs_) + ".bin");
        const std::string ppm = path("final_" + renderer + std::to_string(runs_) + ".ppm");
        env["PS2_RUNNER_RAM_DUMP"] = ram;
        Result r = run({image, "100000", ppm}, env);
        Drawn d;
        d.err = r.err;
        EXPECT_EQ(r.code, 0) << r.err;
        if (r.code == 0) {
            d.picture = tvk_test::read_bytes(ppm);
            d.ram = tvk_test::read_bytes(ram);
        }
        return d;
    }

    fs::path dir_;
    int runs_ = 0;
};

std::string line_with(const std::string& text, const std::string& start) {
    size_t at = text.find(start);
    if (at == std::string::npos)
        return "";
    return text.substr(at, text.find('\n', at) - at);
}

const std::string kHeader = "P6\n512 448\n255\n";

// The final pictures and the read-back areas of two renderers, cell by cell.
void expect_same_drawing(const Drawn& a, const Drawn& b) {
    ASSERT_EQ(a.picture.size(), kHeader.size() + 512 * 448 * 3);
    ASSERT_EQ(b.picture.size(), a.picture.size());
    {
        SCOPED_TRACE("final picture");
        expect_same(a.picture.data() + kHeader.size(), b.picture.data() + kHeader.size(), 512, 448, 3);
    }
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.what);
        const size_t end = size_t(area.address) + size_t(area.width) * area.height * 4;
        ASSERT_GE(a.ram.size(), end);
        ASSERT_GE(b.ram.size(), end);
        expect_same(a.ram.data() + area.address, b.ram.data() + area.address, area.width, area.height, 4);
    }
}

// The Vulkan renderer draws by draw groups and, with PS2_GPU_TILES=1, by the
// compute tile pass; both are judged against the CPU renderer.
// A counter of the render report line.
long counter(const std::string& err, const std::string& name) {
    const std::string line = line_with(err, "runner: render vulkan ");
    const size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stol(line.substr(at + name.size() + 2));
}

TEST_F(Scenes, VulkanAndCpuDrawTheSameBytes) {
    const std::string image = tvk_test::fixture("gpu_scenes/image.bin");
    std::map<std::string, std::vector<uint8_t>> picture, ram;
    std::map<std::string, std::string> err;
    const char* runs[] = {"cpu", "vulkan", "tiles"};
    for (const char* run_name : runs) {
        SCOPED_TRACE(run_name);
        const bool tiles = std::strcmp(run_name, "tiles") == 0;
        Env env = game(tiles ? "vulkan" : run_name);
        env["PS2_RUNNER_MC_DIR"] = path(std::string("cards_") + run_name);
        if (tiles)
            env["PS2_GPU_TILES"] = "1";
        env["PS2_RUNNER_RAM_DUMP"] = path(std::string("ram_") + run_name + ".bin");
        const std::string ppm = path(std::string("final_") + run_name + ".ppm");
        Result r = run({image, "100000", ppm}, env);
        ASSERT_EQ(r.code, 0) << r.err;
        picture[run_name] = tvk_test::read_bytes(ppm);
        ram[run_name] = tvk_test::read_bytes(path(std::string("ram_") + run_name + ".bin"));
        err[run_name] = r.err;
    }
    const std::string header = "P6\n512 448\n255\n";
    ASSERT_EQ(picture["cpu"].size(), header.size() + 512 * 448 * 3);
    EXPECT_EQ(std::string(picture["cpu"].begin(), picture["cpu"].begin() + long(header.size())), header);
    size_t lit = 0;
    for (size_t i = header.size(); i < picture["cpu"].size(); ++i)
        lit += picture["cpu"][i] != 0;
    EXPECT_GT(lit, size_t(100000)) << "the scenes draw something";
    EXPECT_NE(line_with(err["cpu"], "runner: render unsupported by reason:"), "");

    for (const char* gpu : {"vulkan", "tiles"}) {
        SCOPED_TRACE(gpu);
        EXPECT_NE(err[gpu].find("runner: renderer vulkan "), std::string::npos) << err[gpu];
        const std::string render = line_with(err[gpu], "runner: render vulkan ");
        EXPECT_NE(render.find(" api_errors=0 validation=0"), std::string::npos) << err[gpu];
        // Both renderers refuse the same primitives for the same reasons.
        EXPECT_EQ(line_with(err[gpu], "runner: render unsupported by reason:"),
                  line_with(err["cpu"], "runner: render unsupported by reason:"));
        // The sprite past the buffer width, the triangle with Z on the frame
        // and the line's two triangles past the end of memory.
        EXPECT_EQ(line_with(err[gpu], "runner: render cpu_handovers="), "runner: render cpu_handovers=4");
        ASSERT_EQ(picture[gpu].size(), picture["cpu"].size());
        {
            SCOPED_TRACE("final picture");
            expect_same(picture["cpu"].data() + header.size(), picture[gpu].data() + header.size(), 512, 448, 3);
        }
        for (const Area& a : kAreas) {
            SCOPED_TRACE(a.what);
            const size_t end = size_t(a.address) + size_t(a.width) * a.height * 4;
            ASSERT_GE(ram["cpu"].size(), end);
            ASSERT_GE(ram[gpu].size(), end);
            expect_same(ram["cpu"].data() + a.address, ram[gpu].data() + a.address, a.width, a.height, 4);
        }
    }
    // The tile pass draws every batch as one group; draw groups need more.
    EXPECT_EQ(counter(err["tiles"], "groups"), counter(err["tiles"], "flushes")) << err["tiles"];
    EXPECT_GT(counter(err["vulkan"], "groups"), counter(err["vulkan"], "flushes")) << err["vulkan"];
    EXPECT_GT(counter(err["vulkan"], "flushes"), 0);
}

// A GPU renderer's run: started with its line, no API error or message, and
// the same refusals as the CPU renderer.
void expect_clean_gpu_run(const std::string& api, const Drawn& gpu, const Drawn& cpu) {
    EXPECT_NE(gpu.err.find("runner: renderer " + api + " "), std::string::npos) << gpu.err;
    const std::string render = line_with(gpu.err, "runner: render " + api + " ");
    EXPECT_NE(render.find(" api_errors=0 validation=0"), std::string::npos) << gpu.err;
    EXPECT_EQ(line_with(gpu.err, "runner: render unsupported by reason:"),
              line_with(cpu.err, "runner: render unsupported by reason:"));
}

// The OpenGL device on the software rasteriser, its context through SDL's
// offscreen video driver: the same bytes as the CPU renderer and as the
// Vulkan renderer.
TEST_F(Scenes, OpenGlDrawsTheSameBytesAsCpuAndVulkan) {
    Drawn cpu = draw("cpu"), vulkan = draw("vulkan"), opengl = draw("opengl");
    if (HasFatalFailure())
        return;
    expect_clean_gpu_run("opengl", opengl, cpu);
    EXPECT_NE(opengl.err.find("runner: renderer opengl llvmpipe"), std::string::npos) << opengl.err;
    EXPECT_EQ(line_with(opengl.err, "runner: render cpu_handovers="), "runner: render cpu_handovers=4");
    expect_same_drawing(cpu, opengl);
    expect_same_drawing(vulkan, opengl);
}

// With the graphics pipe's workers the device is made on the main thread and
// drawn with on the GS worker, whose acquire makes the context current there:
// the same bytes as the run on one thread.
TEST_F(Scenes, OpenGlOnTheGsWorker) {
    Drawn one = draw("opengl"), workers = draw("opengl", {{"PS2_RUNNER_THREADS", "1"}});
    if (HasFatalFailure())
        return;
    expect_clean_gpu_run("opengl", workers, one);
    EXPECT_TRUE(one.picture == workers.picture);
    EXPECT_TRUE(one.ram == workers.ram);
    EXPECT_FALSE(one.picture.empty());
}

// The try list without a Vulkan driver: with an OpenGL context "auto" starts
// OpenGL; without one (SDL's dummy video driver has none) it ends on the CPU
// renderer; a named renderer that cannot start ends the run with 77. Both
// devices here run on the CPU, so "auto" leaves them for the CPU renderer
// unless the run asks for what only they do.
TEST_F(Scenes, NoVulkanDriver) {
    const std::string image = tvk_test::fixture("gpu_scenes/image.bin");
    struct Case {
        const char* renderer;
        const char* video;
        bool vulkan; // the Vulkan driver is there
        Env extra;
        int code;
        std::vector<std::string> lines;
        const char* drawn_by; // the exit report's renderer
    };
    const std::string to_cpu = " runs on the CPU: the CPU renderer is faster here (PS2_RUNNER_RENDERER=";
    const Case cases[] = {
        {"auto", "offscreen", false, {}, 0,
         {"runner: renderer vulkan unavailable (", "runner: opengl device llvmpipe",
          to_cpu + "opengl keeps it)\nrunner: renderer CPU\n"}, "cpu"},
        {"auto", "dummy", true, {}, 0, {"runner: vulkan device llvmpipe", to_cpu + "vulkan keeps it)\nrunner: renderer CPU\n"},
         "cpu"},
        // What only a GPU renderer does keeps the device.
        {"auto", "offscreen", false, {{"PS2_RUNNER_SCALE", "2"}}, 0, {"runner: renderer opengl llvmpipe"}, "opengl"},
        {"auto", "offscreen", false, {{"PS2_RUNNER_TEXTURE_EXPORT", "export"}}, 0, {"runner: renderer opengl llvmpipe"},
         "opengl"},
        {"auto", "dummy", true, {{"PS2_RUNNER_SCALE", std::nullopt}, {"PS2_RUNNER_DISPLAY", "display2.ini"}}, 0,
         {"runner: renderer vulkan llvmpipe"}, "vulkan"},
        {"auto", "dummy", true, {{"PS2_RUNNER_SCALE_AT", "5:1,9:3"}}, 0, {"runner: renderer vulkan llvmpipe"}, "vulkan"},
        {"auto", "dummy", true, {{"PS2_RUNNER_TEXTURE_PACK", tvk_test::fixture("texture_scene/pack.zip")}}, 0,
         {"runner: renderer vulkan llvmpipe"}, "vulkan"},
        // ... but only what takes effect: a pack that does not open, an export
        // folder that is none, a refused upscale leave it to the CPU renderer.
        {"auto", "dummy", true, {{"PS2_RUNNER_TEXTURE_PACK", "/nonexistent.zip"}}, 0,
         {"runner: texture pack ignored: /nonexistent.zip: not a readable .zip",
          to_cpu + "vulkan keeps it)\nrunner: renderer CPU\n"}, "cpu"},
        {"auto", "dummy", true, {{"PS2_RUNNER_TEXTURE_EXPORT", "no-such-folder"}}, 0,
         {"/no-such-folder is not a folder, nothing is exported\n", to_cpu + "vulkan keeps it)\nrunner: renderer CPU\n"},
         "cpu"},
        {"auto", "dummy", true, {{"PS2_RUNNER_TEXTURE_UPSCALE", "9"}}, 0,
         {"runner: PS2_RUNNER_TEXTURE_UPSCALE=9 ignored (N 2..8[,standard|digital])\n",
          to_cpu + "vulkan keeps it)\nrunner: renderer CPU\n"}, "cpu"},
        {"auto", "dummy", false, {}, 0,
         {"runner: renderer vulkan unavailable (", "runner: renderer opengl unavailable (window: ",
          "runner: GPU renderer unavailable (direct3d11: not built in this version): CPU renderer\n"
          "runner: renderer CPU\n"}, "cpu"},
        {"vulkan", "offscreen", false, {}, 77, {"runner: vulkan: "}, nullptr},
        {"opengl", "dummy", false, {}, 77, {"runner: opengl: window: "}, nullptr},
        // Named, OpenGL gets its one try even when Vulkan would work, and
        // keeps its device.
        {"opengl", "offscreen", true, {}, 0, {"runner: renderer opengl llvmpipe"}, "opengl"},
        {"vulkan", "dummy", true, {}, 0, {"runner: renderer vulkan llvmpipe"}, "vulkan"},
    };
    tvk_test::write_bytes(path("display2.ini"), std::vector<uint8_t>{'i', 'n', 't', 'e', 'r', 'n', 'a', 'l', '_', 's', 'c', 'a',
                                                                     'l', 'e', ' ', '=', ' ', '2', '\n'});
    fs::create_directories(path("export"));  // export goes to a folder that exists
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + " with the " + c.video + " video driver, case " +
                     std::to_string(&c - cases));
        Env env = game(c.renderer);
        env["SDL_VIDEO_DRIVER"] = c.video;
        if (!c.vulkan)
            env["VK_ICD_FILENAMES"] = path("no_driver.json");
        // Files and folders named in the table lie in the test's folder.
        for (const auto& [name, value] : c.extra)
            env[name] = value && (name == "PS2_RUNNER_DISPLAY" || name == "PS2_RUNNER_TEXTURE_EXPORT")
                            ? std::optional<std::string>(path(*value))
                            : value;
        Result r = run({image, "100000"}, env);
        EXPECT_EQ(r.code, c.code) << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
        if (c.code == 77) {
            EXPECT_EQ(r.err.find("runner: renderer CPU"), std::string::npos) << r.err;
        }
        if (std::strcmp(c.renderer, "opengl") == 0) {
            EXPECT_EQ(r.err.find("renderer vulkan"), std::string::npos) << r.err;
        }
        if (c.drawn_by) {
            EXPECT_NE(r.err.find(std::string("runner: render ") + c.drawn_by + " drawn="), std::string::npos) << r.err;
        }
    }
}

// ---- Internal resolution ----

// A binary PPM's size and pixels; empty when it is not one.
struct Ppm {
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> rgb;
};

Ppm parse_ppm(const std::vector<uint8_t>& b) {
    Ppm p;
    const std::string head(b.begin(), b.begin() + long(std::min<size_t>(b.size(), 32)));
    unsigned w = 0, h = 0;
    int n = 0;
    if (std::sscanf(head.c_str(), "P6\n%u %u\n255\n%n", &w, &h, &n) == 2 && n > 0 &&
        b.size() == size_t(n) + size_t(w) * h * 3) {
        p.w = w;
        p.h = h;
        p.rgb.assign(b.begin() + n, b.end());
    }
    return p;
}

// A counter of the first line that starts with `start`, -1 when absent.
long field_of(const std::string& err, const std::string& start, const std::string& name) {
    const std::string line = line_with(err, start);
    const size_t at = line.find(" " + name + "=");
    return line.empty() || at == std::string::npos ? -1 : std::stol(line.substr(at + name.size() + 2));
}

// The scale scene (gs_scenes fixture scale.bin): 256 x 128, its flat,
// axis-aligned rectangles in x < 128, y < 64; frame and Z read back at the end.
constexpr uint32_t kScaleW = 256, kScaleH = 128;
constexpr Area kScaleAreas[] = {
    {"frame", 0x00400000u, kScaleW, kScaleH},
    {"Z buffer", 0x00500000u, kScaleW, kScaleH},
};

// A picture drawn at multiple n against the CPU renderer's 1x picture. Image
// pixel (n x, n y) samples GS position (x, y) as the 1x pixel does, so it is
// that pixel for flat and UV-addressed primitives; over the flat rectangles
// every n x n block is that pixel, so reducing the picture gives the 1x one.
void expect_scaled(const Ppm& one, const Ppm& big, uint32_t n) {
    ASSERT_EQ(big.w, one.w * n);
    ASSERT_EQ(big.h, one.h * n);
    int corners = 0, blocks = 0;
    for (uint32_t y = 0; y < one.h; ++y)
        for (uint32_t x = 0; x < one.w; ++x) {
            const uint8_t* want = &one.rgb[(size_t(y) * one.w + x) * 3];
            corners += std::memcmp(&big.rgb[(size_t(n * y) * big.w + n * x) * 3], want, 3) != 0;
            if (x < 128 && y < 64)
                for (uint32_t j = 0; j < n; ++j)
                    for (uint32_t i = 0; i < n; ++i)
                        blocks += std::memcmp(&big.rgb[(size_t(n * y + j) * big.w + n * x + i) * 3], want, 3) != 0;
        }
    EXPECT_EQ(corners, 0) << "pixels at the corner of their block";
    EXPECT_EQ(blocks, 0) << "pixels of the flat rectangles' blocks";
}

// The guest's read-backs of a drawn frame and Z buffer hold the 1x pixels at
// every scale: the same bytes as the CPU renderer's.
void expect_same_read_backs(const Drawn& cpu, const Drawn& gpu) {
    for (const Area& a : kScaleAreas) {
        SCOPED_TRACE(a.what);
        const size_t end = size_t(a.address) + size_t(a.width) * a.height * 4;
        ASSERT_GE(cpu.ram.size(), end);
        ASSERT_GE(gpu.ram.size(), end);
        EXPECT_TRUE(std::equal(cpu.ram.begin() + a.address, cpu.ram.begin() + long(end), gpu.ram.begin() + a.address));
    }
}

struct ScaleCase {
    const char* value; // PS2_RUNNER_SCALE
    uint32_t n;        // the multiple applied
};

class ScaledScenes : public Scenes {
protected:
    // The scene at each scale on one API, against the CPU renderer at 1x.
    void check(const std::string& api, std::initializer_list<ScaleCase> cases) {
        const std::string image = tvk_test::fixture("gpu_scenes/scale.bin");
        Drawn cpu = draw("cpu", {}, image);
        const Ppm one = parse_ppm(cpu.picture);
        ASSERT_EQ(one.w, kScaleW) << cpu.err;
        ASSERT_EQ(one.h, kScaleH);
        for (const ScaleCase& c : cases) {
            SCOPED_TRACE(api + " at PS2_RUNNER_SCALE=" + c.value);
            Drawn d = draw(api, {{"PS2_RUNNER_SCALE", c.value}}, image);
            if (HasFatalFailure())
                return;
            expect_clean_gpu_run(api, d, cpu);
            expect_same_read_backs(cpu, d);
            const std::string render = "runner: render " + api + " ";
            if (c.n == 1) {
                EXPECT_TRUE(d.picture == cpu.picture) << "read straight from the target, as GS memory gives it";
                EXPECT_GT(field_of(d.err, render, "direct_pictures"), 0) << d.err;
                EXPECT_EQ(line_with(d.err, "runner: hd "), "");
                continue;
            }
            EXPECT_NE(d.err.find("runner: internal scale " + std::to_string(c.n) + "\n"), std::string::npos) << d.err;
            expect_scaled(one, parse_ppm(d.picture), c.n);
            EXPECT_EQ(field_of(d.err, "runner: hd ", "scale"), long(c.n)) << d.err;
            EXPECT_GT(field_of(d.err, "runner: hd ", "hd_flushes"), 0) << "batches drawn at the multiple";
            EXPECT_GT(field_of(d.err, "runner: hd ", "pictures"), 0);
            EXPECT_EQ(field_of(d.err, render, "direct_pictures"), 0);
        }
    }
};

TEST_F(ScaledScenes, VulkanDrawsAtTheMultiple) {
    // 9 is more than the renderer takes: it draws at 4.
    check("vulkan", {{"1", 1}, {"2", 2}, {"3", 3}, {"9", 4}});
}

TEST_F(ScaledScenes, OpenGlDrawsAtTheMultiple) {
    check("opengl", {{"1", 1}, {"2", 2}, {"4", 4}});
}

// Frame sums by vblank: "WxH sum".
std::map<long, std::string> frame_sums(const std::string& sums) {
    std::map<long, std::string> out;
    size_t at = 0;
    while (at < sums.size()) {
        const size_t end = sums.find('\n', at);
        const std::string line = sums.substr(at, end - at);
        const size_t space = line.find(' ');
        if (space != std::string::npos)
            out[std::stol(line)] = line.substr(space + 1);
        at = end == std::string::npos ? sums.size() : end + 1;
    }
    return out;
}

// Frame sums give the size of every captured picture: "vblank WxH sum".
std::map<long, std::string> picture_sizes(const std::string& sums) {
    std::map<long, std::string> sizes;
    for (const auto& [vblank, sum] : frame_sums(sums))
        sizes[vblank] = sum.substr(0, sum.find(' '));
    return sizes;
}

struct SizeCase {
    const char* what;
    Env env;
    const char* display;               // display.ini
    std::map<long, std::string> sizes; // of the pictures at these vblanks
    std::string final_size;
    long live_scale;
    bool drawn_larger; // the hd line counts batches drawn at a larger scale
};

class ScaleRuns : public ScaledScenes {
protected:
    void check_sizes(const SizeCase& c) {
        SCOPED_TRACE(c.what);
        const std::string sums = path("sums.txt");
        tvk_test::write_bytes(path("display.ini"), std::vector<uint8_t>(c.display, c.display + std::strlen(c.display)));
        Env env = c.env;
        env["PS2_RUNNER_FRAME_SUMS"] = sums;
        Drawn d = draw("vulkan", env, tvk_test::fixture("gpu_scenes/scale.bin"));
        if (HasFatalFailure())
            return;
        const std::map<long, std::string> got = picture_sizes(text_of(sums));
        for (const auto& [vblank, size] : c.sizes) {
            ASSERT_TRUE(got.count(vblank)) << vblank << "\n" << text_of(sums);
            EXPECT_EQ(got.at(vblank), size) << "vblank " << vblank;
        }
        const Ppm final_picture = parse_ppm(d.picture);
        EXPECT_EQ(std::to_string(final_picture.w) + "x" + std::to_string(final_picture.h), c.final_size);
        EXPECT_EQ(field_of(d.err, "runner: live ", "scale"), c.live_scale) << d.err;
        if (c.drawn_larger)
            EXPECT_GT(field_of(d.err, "runner: hd ", "hd_flushes"), 0) << d.err;
        else
            EXPECT_EQ(line_with(d.err, "runner: hd "), "") << d.err;
        EXPECT_NE(line_with(d.err, "runner: render vulkan ").find(" api_errors=0 validation=0"), std::string::npos)
            << d.err;
    }
};

// Scheduled scales switch at their vblanks with the graphics pipe's workers,
// and only then; a scale of 0 is 1. The hd line tells what was drawn larger.
TEST_F(ScaleRuns, ScheduledScalesWithTheWorkers) {
    const SizeCase cases[] = {
        {"workers",
         {{"PS2_RUNNER_THREADS", "1"}, {"PS2_RUNNER_SCALE_AT", "1:2,2:3,3:1,3:0"}},
         "vsync = 0\n",
         {{1, "512x256"}, {2, "768x384"}, {3, "256x128"}},
         "256x128",
         1,
         true},
        {"one thread", {{"PS2_RUNNER_SCALE_AT", "1:2,2:3"}}, "vsync = 0\n", {{1, "256x128"}, {2, "256x128"}},
         "256x128", 1, false},
    };
    for (const SizeCase& c : cases)
        check_sizes(c);
}

// Without PS2_RUNNER_SCALE the display settings' scale is taken; on auto the
// pacer asks for the window's picture size (960 x 720 for 448 lines) and
// reports the nearest multiple.
TEST_F(ScaleRuns, DisplaySettingsAndWindowScales) {
    const SizeCase cases[] = {
        {"display settings", {{"PS2_RUNNER_SCALE", std::nullopt}}, "vsync = 0\ninternal_scale = 2\n",
         {{1, "512x256"}, {3, "512x256"}}, "512x256", 2, true},
        {"window", {{"PS2_RUNNER_SCALE", std::nullopt}}, "vsync = 0\n", {{3, "960x720"}}, "960x720", 2, true},
    };
    for (const SizeCase& c : cases)
        check_sizes(c);
}


// The scale of every periodic live line, in order.
std::vector<long> period_scales(const std::string& err) {
    std::vector<long> scales;
    const std::string start = "runner: live period ";
    for (size_t at = err.find(start); at != std::string::npos; at = err.find(start, at + 1)) {
        const std::string line = err.substr(at, err.find('\n', at) - at);
        scales.push_back(std::stol(line.substr(line.find(" scale=") + 7)));
    }
    return scales;
}

struct LateCase {
    const char* display;
    long scale_downs, final_scale, scale_changes;
    std::vector<long> periods; // the live period lines' scales, at vblanks 200 and 300
};

// Every field of late.bin takes 21 ms of host time (the field is 16.7 ms), so
// pictures fall behind by at least 4 ms each until the pacer re-bases: most
// pictures of every window are late by 2 to 50 ms on any machine, however
// slow. Two bad windows (240 pictures) lower the window's 960 x 720 by one
// eighth to 840 x 630, nearest multiple 1; the 320 fields end before a third
// window closes, so there is exactly one step.
TEST_F(ScaleRuns, LatePicturesLowerTheDynamicScale) {
    const LateCase cases[] = {
        {"vsync = 0\ndynamic_scale = 1\n", 1, 1, 1, {2, 1}},
        {"vsync = 0\ndynamic_scale = 0\n", 0, 2, 0, {2, 2}},
    };
    for (const LateCase& c : cases) {
        SCOPED_TRACE(c.display);
        tvk_test::write_bytes(path("display.ini"), std::vector<uint8_t>(c.display, c.display + std::strlen(c.display)));
        Env env = game("vulkan");
        env.erase("PS2_RUNNER_SCALE");
        env["PS2_RUNNER_PACE"] = "1";
        env["PS2_RUNNER_STATS_EVERY"] = "100";
        Result r = run({tvk_test::fixture("gpu_scenes/late.bin"), "100000"}, env);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string live = "runner: live frames=";
        EXPECT_GT(field_of(r.err, live, "late"), 0) << r.err;
        EXPECT_EQ(field_of(r.err, live, "scale_downs"), c.scale_downs) << r.err;
        EXPECT_EQ(field_of(r.err, live, "scale"), c.final_scale) << r.err;
        EXPECT_EQ(field_of(r.err, live, "scale_changes"), c.scale_changes) << r.err;
        EXPECT_EQ(period_scales(r.err), c.periods) << r.err;
        EXPECT_NE(line_with(r.err, "runner: render vulkan ").find(" api_errors=0 validation=0"), std::string::npos)
            << r.err;
    }
}

// ---- Seeded random GS streams through halvard at a scheduled scale ----

// A scene image for the scenes game library (the generator's layout: a
// command list at 0x00101000, data from 0x00110000) that shows the stream
// of a seed as frames: the seeded memory's texture pages uploaded once, then
// per frame the whole frame and Z buffer cleared, 30 steps of the stream and
// a field of guest time.
std::vector<uint8_t> stream_image(uint32_t seed, uint32_t* frames) {
    using namespace gs_streams;
    const std::vector<Step> steps = stream(seed, Reach::frame);
    const std::vector<uint32_t> mem = memory(seed);
    std::vector<uint64_t> data; // qwords as pairs of u64
    std::vector<uint32_t> cmds; // four words a command
    auto packet = [&](const std::vector<Write>& writes) {
        const size_t at = data.size();
        data.push_back(uint64_t(writes.size()) | 1ull << 15 | 1ull << 60);
        data.push_back(0xE);
        for (const Write& w : writes) {
            data.push_back(w.value);
            data.push_back(w.reg);
        }
        cmds.insert(cmds.end(), {1, uint32_t(0x00110000 + at * 8), uint32_t((data.size() - at) / 2), 0});
    };
    // Texture and CLUT pages 320 to 447 as one 128 x 2048 PSMCT32 buffer.
    packet({{PS2_GS_BITBLTBUF, uint64_t(TBP) << 32 | 2ull << 48},
            {PS2_GS_TRXPOS, 0},
            {PS2_GS_TRXREG, 128ull | 2048ull << 32},
            {PS2_GS_TRXDIR, 0}});
    for (uint32_t part = 0; part < 4; ++part) { // NLOOP holds 15 bits
        const size_t at = data.size();
        const uint32_t qwords = 128 * 512 / 4;
        data.push_back(uint64_t(qwords) | (part == 3 ? 1ull << 15 : 0) | 2ull << 58);
        data.push_back(0);
        for (uint32_t y = part * 512; y < part * 512 + 512; ++y)
            for (uint32_t x = 0; x < 128; x += 4) {
                uint32_t w[4];
                for (uint32_t i = 0; i < 4; ++i)
                    w[i] = mem[ps2_gs_word(PS2_PSMCT32, TBP, 2, x + i, y)];
                data.push_back(uint64_t(w[0]) | uint64_t(w[1]) << 32);
                data.push_back(uint64_t(w[2]) | uint64_t(w[3]) << 32);
            }
        cmds.insert(cmds.end(), {1, uint32_t(0x00110000 + at * 8), uint32_t((data.size() - at) / 2), 0});
    }
    auto store = [&](uint32_t address, uint64_t value) {
        cmds.insert(cmds.end(), {4, address, uint32_t(value), uint32_t(value >> 32)});
    };
    store(0x12000000, 1);                                        // PMODE: circuit 1
    store(0x12000020, 0);                                        // SMODE2
    store(0x12000070, uint64_t(FBW) << 9);                       // DISPFB1: page 0, PSMCT32
    store(0x12000080, 2559ull << 32 | 447ull << 44 | 3ull << 23); // DISPLAY1: 640 x 448
    uint64_t offset = 0, scissor = 0;
    *frames = 0;
    for (size_t at = 1; at < steps.size(); at += 30) {
        std::vector<Write> w = steps[0].writes; // the set-up: formats, TEXA, FOGCOL
        w.insert(w.end(), {{PS2_GS_XYOFFSET_1, 0},
                           {PS2_GS_SCISSOR_1, uint64_t(kFrameW - 1) << 16 | uint64_t(kFrameH - 1) << 48},
                           {PS2_GS_TEST_1, 1ull << 16 | 1ull << 17},
                           {PS2_GS_ZBUF_1, ZBP},
                           {PS2_GS_PRIM, 6},
                           {PS2_GS_RGBAQ, 0x40302010},
                           {PS2_GS_XYZ2, 0},
                           {PS2_GS_XYZ2, uint64_t(kFrameW * 16) | uint64_t(kFrameH * 16) << 16},
                           {PS2_GS_XYOFFSET_1, offset},
                           {PS2_GS_SCISSOR_1, scissor}});
        for (size_t i = at; i < std::min(steps.size(), at + 30); ++i)
            for (const Write& s : steps[i].writes) {
                w.push_back(s);
                if (s.reg == PS2_GS_XYOFFSET_1)
                    offset = s.value;
                if (s.reg == PS2_GS_SCISSOR_1)
                    scissor = s.value;
            }
        packet(w);
        cmds.insert(cmds.end(), {5, 4921, 0, 0});
        ++*frames;
    }
    cmds.insert(cmds.end(), {0, 0, 0, 0});
    std::vector<uint8_t> out = {'P', 'S', '2', 'I', 'M', 'G', '0', '1'};
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    u32(3);
    const uint32_t code = 0;
    for (const auto& [vaddr, bytes, size] :
         {std::tuple{0x00100000u, reinterpret_cast<const uint8_t*>(&code), size_t(4)},
          std::tuple{0x00101000u, reinterpret_cast<const uint8_t*>(cmds.data()), cmds.size() * 4},
          std::tuple{0x00110000u, reinterpret_cast<const uint8_t*>(data.data()), data.size() * 8}}) {
        u32(vaddr);
        u32(uint32_t(std::max<size_t>(size, vaddr == 0x00100000u ? 0x100 : 0)));
        u32(uint32_t(size));
        out.insert(out.end(), bytes, bytes + size);
    }
    return out;
}

// A scale scheduled with the graphics pipe's workers, on seeded random
// streams redrawn whole every frame: the picture of the switch's vblank
// stretches GS memory to the new scale (its frame was drawn before), and
// from the next vblank on every picture is the one a run at the new scale
// from the start shows. TVK_GS_SCALE_SEEDS=FIRST:COUNT runs other seeds.
TEST_F(ScaleRuns, ScheduledScaleOnRandomStreams) {
    uint32_t first = 601, count = 1;
    if (const char* range = std::getenv("TVK_GS_SCALE_SEEDS")) {
        ASSERT_EQ(std::sscanf(range, "%u:%u", &first, &count), 2) << range;
    }
    struct Switch {
        const char* api;
        uint32_t from, to;
    };
    const Switch switches[] = {{"vulkan", 2, 3}, {"opengl", 1, 2}, {"vulkan", 3, 1}};
    constexpr long kAt = 4;
    for (uint32_t seed = first; seed < first + count; ++seed)
        for (const Switch& sw : switches) {
            const std::string what = std::string(sw.api) + ", seed " + std::to_string(seed) + ", scale " +
                                     std::to_string(sw.from) + " to " + std::to_string(sw.to);
            SCOPED_TRACE(what);
            uint32_t frames = 0;
            const std::string image = path("stream.bin");
            tvk_test::write_bytes(image, stream_image(seed, &frames));
            std::map<long, std::string> got[2];
            for (int run = 0; run < 2; ++run) {
                const std::string sums = path("sums" + std::to_string(run) + ".txt");
                Env env = {{"PS2_RUNNER_THREADS", "1"}, {"PS2_RUNNER_FRAME_SUMS", sums}};
                if (run == 0) {
                    env["PS2_RUNNER_SCALE"] = std::to_string(sw.from);
                    env["PS2_RUNNER_SCALE_AT"] = std::to_string(kAt) + ":" + std::to_string(sw.to);
                } else {
                    env["PS2_RUNNER_SCALE"] = std::to_string(sw.to);
                }
                Drawn d = draw(sw.api, env, image);
                if (HasFatalFailure())
                    return;
                EXPECT_NE(line_with(d.err, "runner: render " + std::string(sw.api) + " ").find(" api_errors=0 validation=0"),
                          std::string::npos)
                    << d.err;
                got[run] = frame_sums(text_of(sums));
            }
            const std::string size_from = std::to_string(640 * sw.from) + "x" + std::to_string(448 * sw.from);
            const std::string size_to = std::to_string(640 * sw.to) + "x" + std::to_string(448 * sw.to);
            ASSERT_TRUE(got[0].count(1)) << what;
            EXPECT_EQ(got[0][1].substr(0, size_from.size() + 1), size_from + " ");
            int compared = 0;
            std::set<std::string> distinct;
            for (const auto& [vblank, sum] : got[1]) {
                if (vblank <= kAt || vblank > long(frames))
                    continue;
                ++compared;
                ASSERT_TRUE(got[0].count(vblank)) << vblank;
                EXPECT_EQ(sum.substr(0, size_to.size() + 1), size_to + " ") << vblank;
                EXPECT_EQ(got[0][vblank], sum) << "the picture of vblank " << vblank;
                distinct.insert(sum);
            }
            EXPECT_GT(compared, 3);
            EXPECT_GT(distinct.size(), 3u) << "the frames show the stream going on";
        }
}

} // namespace
