// Seeded random GS register streams drawn by the CPU renderer and by the
// hardware renderer (Vulkan draw groups, the Vulkan tile pass, OpenGL), each
// over the same seeded GS memory; afterwards all 4 MiB of GS memory must be
// the same bytes. The streams hold every primitive kind (points, lines, line
// strips, triangles, strips, fans, sprites) with flat and interpolated
// colour, Z and fog, textured and not, at XYOFFSET 0, at the usual 2048 and
// at odd values near 0x7fd0, vertices on random 12.4 positions that reach
// past both ends of the coordinate range. Two more kinds of stream draw
// where pixels share GS memory words: with a scissor that reaches past the
// buffer width and past the end of GS memory (rows 1,638 and up at FBW 10),
// and with the Z buffer on the frame's pages. A mismatch names the seed and
// the first primitive of the stream after which the two memories differ;
// TVK_GS_RANDOM_SEEDS=FIRST-LAST runs other seeds.
#include "gpu/ps2_gpu.h"
#include "gpu/tests/gs_streams.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace gs_streams;

constexpr uint32_t kStreams = 50;

#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kReachStreams = 8; // many primitives go to the CPU renderer, slow in this tree
#else
constexpr uint32_t kReachStreams = 20;
#endif

enum class Path { cpu, vulkan_groups, vulkan_tiles, opengl };

const char* path_name(Path p) {
    switch (p) {
    case Path::cpu:
        return "CPU renderer";
    case Path::vulkan_groups:
        return "Vulkan draw groups";
    case Path::vulkan_tiles:
        return "Vulkan tile pass";
    case Path::opengl:
        return "OpenGL";
    }
    return "";
}

const char* reach_name(Reach r) {
    return r == Reach::frame ? "" : r == Reach::past ? " (past the buffer)" : " (Z on the frame)";
}

// One renderer for all streams of a path (set-up is the slow part on a
// software device), attached to each run's GS in turn.
struct Renderer {
    Ps2Gpu* gpu = nullptr;
    std::string error;
    explicit Renderer(Path p, const char* batch = nullptr) {
        if (p == Path::vulkan_tiles)
            setenv("PS2_GPU_TILES", "1", 1);
        if (batch)
            setenv("PS2_GPU_BATCH", batch, 1);
        const Ps2GpuOptions options{1, 1, 0, p == Path::opengl ? 1 : 0, 0};
        char text[256] = {0};
        gpu = ps2_gpu_create(&options, text, sizeof text);
        unsetenv("PS2_GPU_TILES");
        unsetenv("PS2_GPU_BATCH");
        error = text;
        if (gpu && bool(ps2_gpu_tiles(gpu)) != (p == Path::vulkan_tiles))
            error = "tile pass not chosen as asked";
    }
    ~Renderer() { ps2_gpu_destroy(gpu); }
};

// GS memory after the first `steps` steps of the stream, drawn by the CPU
// renderer (gpu null) or the hardware renderer.
std::vector<uint32_t> draw(const std::vector<uint32_t>& start, const std::vector<Step>& s, size_t steps, Ps2Gpu* gpu) {
    std::vector<uint32_t> mem = start;
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    Ps2Sw* sw = nullptr;
    if (gpu) {
        ps2_gpu_attach(gpu, &gs);
    } else {
        sw = ps2_sw_create();
        ps2_sw_attach(sw, &gs);
    }
    for (size_t i = 0; i < steps; ++i)
        for (const Write& w : s[i].writes)
            ps2_gs_write(&gs, w.reg, w.value);
    if (gpu)
        ps2_gpu_forget(gpu);
    ps2_sw_destroy(sw);
    return mem;
}

// The first differing word as text: its word address, and its place in the
// frame or the Z buffer when it lies there.
std::string first_difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, size_t* count) {
    *count = 0;
    size_t first = a.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            if (first == a.size())
                first = i;
            ++*count;
        }
    if (first == a.size())
        return "";
    char line[200];
    std::snprintf(line, sizeof line, "word %zu (block %zu): cpu %08x gpu %08x", first, first / 64, a[first], b[first]);
    std::string out = line;
    for (uint32_t y = 0; y < kFrameH; ++y)
        for (uint32_t x = 0; x < kFrameW; ++x) {
            if (ps2_gs_word(PS2_PSMCT32, 0, FBW, x, y) == first)
                out += ", frame pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (ps2_gs_word(PS2_PSMZ32, ZBP * 32, FBW, x, y) == first)
                out += ", Z pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return out;
}

void check(Path p, Reach reach = Reach::frame) {
    Renderer renderer(p);
    ASSERT_NE(renderer.gpu, nullptr) << renderer.error;
    ASSERT_TRUE(renderer.error.empty()) << renderer.error;
    Ps2RenderStats before, after;
    ps2_gpu_stats(&before, renderer.gpu);
    int failed = 0;
    // TVK_GS_RANDOM_SEEDS=FIRST-LAST draws other streams than CI's, to search.
    uint32_t first = 1, last = reach == Reach::frame ? kStreams : kReachStreams;
    std::vector<uint32_t> extra;
    if (const char* range = std::getenv("TVK_GS_RANDOM_SEEDS")) {
        unsigned a = 0, b = 0;
        ASSERT_EQ(std::sscanf(range, "%u-%u", &a, &b), 2) << "TVK_GS_RANDOM_SEEDS is FIRST-LAST, not " << range;
        first = a;
        last = b;
    } else if (reach == Reach::past) {
        // Streams in which the frame target or the Z target of a batch held
        // pages that the other one drew: a Z buffer past the end of memory
        // lies on the frame's first pages.
        extra = {
            1014, // a textured, blended line strip with the alpha and destination alpha tests on such pages
            1148, // a Gouraud, fogged triangle fan with Z on such pages
            1162, // a textured sprite with Z rows past the end of memory, then a textured line with Z on those pages
            1176, // Z far down and far up: the Z target's rectangle, grown over both, took in the frame target's rows
        };
    } else if (reach == Reach::z_on_frame) {
        extra = {
            1226, // Z at page 139, on the frame's last rows, which the frame target held from an earlier batch
            1257, // the same Z buffer under other primitives
        };
    }
    std::vector<uint32_t> seeds;
    for (uint64_t seed = first; seed <= last; ++seed)
        seeds.push_back(uint32_t(seed));
    seeds.insert(seeds.end(), extra.begin(), extra.end());
    for (size_t at = 0; at < seeds.size() && failed < 3; ++at) {
        const uint32_t seed = seeds[at];
        const std::vector<Step> s = stream(seed, reach);
        const std::vector<uint32_t> start = memory(seed);
        size_t count = 0;
        const std::string diff = first_difference(draw(start, s, s.size(), nullptr),
                                                  draw(start, s, s.size(), renderer.gpu), &count);
        if (diff.empty())
            continue;
        ++failed;
        // The shortest prefix of the stream that already differs ends with
        // the first differing primitive.
        size_t lo = 0, hi = s.size();
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            size_t n = 0;
            if (first_difference(draw(start, s, mid, nullptr), draw(start, s, mid, renderer.gpu), &n).empty())
                lo = mid;
            else
                hi = mid;
        }
        ADD_FAILURE() << path_name(p) << reach_name(reach) << ", seed " << seed << ": " << count << " words differ, the first " << diff
                      << "\n  first differing primitive, step " << hi - 1 << ": " << s[hi - 1].what;
    }
    ps2_gpu_stats(&after, renderer.gpu);
    EXPECT_EQ(after.api_errors, before.api_errors);
    EXPECT_EQ(after.validation_messages, before.validation_messages);
    EXPECT_GT(after.drawn, before.drawn);
    EXPECT_GT(after.lines, before.lines);
    // Streams that share words between pixels hand primitives to the CPU
    // renderer; those inside the frame never do.
    EXPECT_EQ(ps2_gpu_handed_over(renderer.gpu) > 0, reach != Reach::frame);
}

TEST(GsRandom, VulkanDrawGroupsMatchTheCpuRenderer) {
    check(Path::vulkan_groups);
}

TEST(GsRandom, VulkanTilePassMatchesTheCpuRenderer) {
    check(Path::vulkan_tiles);
}

TEST(GsRandom, OpenGlMatchesTheCpuRenderer) {
    check(Path::opengl);
}

TEST(GsRandom, PastTheBufferAndTheEndOfMemory) {
    for (Path p : {Path::vulkan_groups, Path::vulkan_tiles, Path::opengl})
        check(p, Reach::past);
}

// Two sprites whose rectangles share no word, but whose bounding rectangle
// does: a wide one at the top (pixel (10, 5) on page 0) and a narrow one on
// rows 1,632 to 1,640 (pages 510 and 511), which together span (138, 1637)
// on page 512, the same word as (10, 5). Then the wide one again. In one
// batch, and with one primitive a batch, where a target's valid rectangle
// grows over both.
TEST(GsRandom, RectanglesThatJoinPastTheEndOfMemory) {
    Step s;
    auto sprite = [&](uint32_t rgba, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
        s.writes.push_back({PS2_GS_RGBAQ, rgba});
        s.writes.push_back({PS2_GS_XYZ2, uint64_t(x0 * 16) | uint64_t(y0 * 16) << 16});
        s.writes.push_back({PS2_GS_XYZ2, uint64_t(x1 * 16) | uint64_t(y1 * 16) << 16});
    };
    s.writes = {{PS2_GS_PRMODECONT, 1},
                {PS2_GS_FRAME_1, uint64_t(FBW) << 16},
                {PS2_GS_XYOFFSET_1, 0},
                {PS2_GS_SCISSOR_1, 2047ull << 16 | 2047ull << 48},
                {PS2_GS_TEST_1, 0},
                {PS2_GS_PRIM, 6}};
    sprite(0x11223344, 0, 0, 201, 11);
    sprite(0x55667788, 0, 1632, 101, 1641);
    sprite(0x99aabbcc, 0, 0, 201, 11);
    const std::vector<Step> steps{s};
    const std::vector<uint32_t> start = memory(7);
    const std::vector<uint32_t> cpu = draw(start, steps, 1, nullptr);
    for (Path p : {Path::vulkan_groups, Path::vulkan_tiles, Path::opengl})
        for (const char* batch : {static_cast<const char*>(nullptr), "1"}) {
            Renderer renderer(p, batch);
            ASSERT_NE(renderer.gpu, nullptr) << renderer.error;
            size_t count = 0;
            EXPECT_EQ(first_difference(cpu, draw(start, steps, 1, renderer.gpu), &count), "")
                << path_name(p) << (batch ? ", one primitive a batch" : "") << ": " << count << " words differ";
            EXPECT_EQ(ps2_gpu_handed_over(renderer.gpu), 0u);
        }
}

TEST(GsRandom, ZOnTheFramesPages) {
    for (Path p : {Path::vulkan_groups, Path::vulkan_tiles, Path::opengl})
        check(p, Reach::z_on_frame);
}

} // namespace
