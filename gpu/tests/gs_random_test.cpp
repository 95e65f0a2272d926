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

constexpr uint32_t kStreams = 50, kPrims = 300;

// Where a stream may draw: inside the frame, past its width and the end of
// GS memory, or with Z on the frame's pages.
enum class Reach { frame, past, z_on_frame };
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kReachStreams = 8; // many primitives go to the CPU renderer, slow in this tree
#else
constexpr uint32_t kReachStreams = 20;
#endif

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 21);
    }
    uint32_t below(uint32_t n) { return next() % n; }
    bool chance(uint32_t percent) { return below(100) < percent; }
    uint64_t wide() { return uint64_t(next()) | uint64_t(next()) << 32; }
};

struct Write {
    uint32_t reg;
    uint64_t value;
};

// One step of a stream: the register writes that draw one primitive (or one
// strip or fan), with a line that tells what they are.
struct Step {
    std::vector<Write> writes;
    std::string what;
};

constexpr uint32_t FBW = 10, ZBP = 150, TBP = 320 * 32; // pages; the texture base in blocks
constexpr uint32_t kFrameW = FBW * 64, kFrameH = 448;

uint32_t bits_of(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

std::string hex(uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "0x%" PRIx64, v);
    return b;
}

// The stream of one seed. Each stream keeps its frame and Z buffer formats;
// the offset, scissor and drawing state change from step to step.
std::vector<Step> stream(uint32_t seed, Reach reach) {
    Rng r(seed + (reach == Reach::frame ? 0 : reach == Reach::past ? 5000 : 9000));
    // Z on the frame: at its base (ZBUF's reset value with the frame at 0),
    // a few page rows down, or on the last rows the frame uses.
    const uint32_t zbps[] = {0, 0, 20, 75, 139};
    const uint32_t zbp = reach == Reach::z_on_frame ? zbps[r.below(5)] : ZBP;
    // Past the buffer the scissor and the vertices reach over all of the
    // drawing space.
    const uint32_t reach_w = reach == Reach::past ? 2048 : kFrameW, reach_h = reach == Reach::past ? 2048 : kFrameH;
    std::vector<Step> steps;
    const uint32_t fpsm = r.chance(25) ? PS2_PSMCT24 : PS2_PSMCT32;
    const uint32_t zpsm = r.chance(30) ? 1 : 0;
    {
        Step s;
        s.writes.push_back({PS2_GS_PRMODECONT, 1});
        s.writes.push_back({PS2_GS_FRAME_1, uint64_t(FBW) << 16 | uint64_t(fpsm) << 24});
        s.writes.push_back({PS2_GS_TEXA, 0x80ull << 32 | 0x40});
        s.writes.push_back({PS2_GS_FOGCOL, r.next() & 0xFFFFFF});
        s.what = "set-up: frame psm " + std::to_string(fpsm) + ", Z psm " + std::to_string(zpsm) + " at page " +
                 std::to_string(zbp);
        steps.push_back(s);
    }
    uint32_t ofx = 0, ofy = 0;
    for (uint32_t n = 0; n < kPrims; ++n) {
        Step s;
        std::vector<Write>& w = s.writes;
        std::string& what = s.what;
        // The offset: 0, the usual 2048, or an odd value near 0x7fd0.
        if (n == 0 || r.chance(8)) {
            const uint32_t kind = r.below(3);
            ofx = kind == 0 ? 0 : kind == 1 ? 0x8000 : 0x7f00 + r.below(0x100);
            ofy = kind == 0 ? 0 : kind == 1 ? 0x8000 : 0x7f00 + r.below(0x100);
            w.push_back({PS2_GS_XYOFFSET_1, uint64_t(ofx) | uint64_t(ofy) << 32});
        }
        if (n == 0 || r.chance(5)) {
            uint32_t x0 = r.below(reach_w), x1 = r.below(reach_w), y0 = r.below(reach_h), y1 = r.below(reach_h);
            if (x0 > x1)
                std::swap(x0, x1);
            if (y0 > y1)
                std::swap(y0, y1);
            if (r.chance(50))
                x0 = y0 = 0, x1 = reach_w - 1, y1 = reach_h - 1;
            w.push_back({PS2_GS_SCISSOR_1, uint64_t(x0) | uint64_t(x1) << 16 | uint64_t(y0) << 32 | uint64_t(y1) << 48});
        }
        // Drawing state.
        uint64_t test = 0;
        if (r.chance(20))
            test |= 1 | uint64_t(r.below(8)) << 1 | uint64_t(r.next() & 0xFF) << 4 | uint64_t(r.below(4)) << 12;
        if (r.chance(10))
            test |= 1ull << 14 | uint64_t(r.below(2)) << 15;
        if (r.chance(50))
            test |= 1ull << 16 | uint64_t(1 + r.below(3)) << 17;
        w.push_back({PS2_GS_TEST_1, test});
        w.push_back({PS2_GS_ZBUF_1, uint64_t(zbp) | uint64_t(zpsm) << 24 | uint64_t(r.chance(15)) << 32});
        w.push_back({PS2_GS_FRAME_1, uint64_t(FBW) << 16 | uint64_t(fpsm) << 24 |
                                         uint64_t(r.chance(10) ? r.next() : 0) << 32});
        w.push_back({PS2_GS_ALPHA_1, uint64_t(r.next() & 0xFF) | uint64_t(r.next() & 0xFF) << 32});
        w.push_back({PS2_GS_COLCLAMP, r.below(2)});
        w.push_back({PS2_GS_PABE, r.chance(20)});
        w.push_back({PS2_GS_FBA_1, r.chance(20)});

        const uint32_t kinds[] = {0, 1, 1, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 6};
        const uint32_t kind = kinds[r.below(sizeof kinds / sizeof kinds[0])];
        const bool iip = r.chance(50), tme = r.chance(40), fge = r.chance(20), abe = r.chance(40);
        const bool fst = r.chance(50);
        uint64_t prim = kind | uint64_t(iip) << 3 | uint64_t(tme) << 4 | uint64_t(fge) << 5 | uint64_t(abe) << 6 |
                        uint64_t(fst) << 8;
        if (tme) {
            // A texture out of the seeded memory: 32-bit, 16-bit or 8-bit
            // indexed through a CLUT loaded from it too.
            const uint32_t psms[] = {PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16, PS2_PSMT8};
            const uint32_t psm = psms[r.below(4)];
            const uint32_t tw = 3 + r.below(5), th = 3 + r.below(5);
            uint64_t t0 = uint64_t(TBP + 32 * r.below(64)) | 4ull << 14 | uint64_t(psm) << 20 | uint64_t(tw) << 26 |
                          uint64_t(th) << 30 | uint64_t(r.below(2)) << 34 | uint64_t(r.below(4)) << 35;
            if (psm == PS2_PSMT8)
                t0 |= uint64_t(TBP + 32 * 100) << 37 | uint64_t(r.chance(50) ? 0 : 2) << 51 | 1ull << 61;
            w.push_back({PS2_GS_TEX0_1, t0});
            w.push_back({PS2_GS_TEX1_1, uint64_t(r.below(2)) << 5 | uint64_t(r.below(2)) << 6});
            w.push_back({PS2_GS_CLAMP_1, uint64_t(r.below(2)) | uint64_t(r.below(2)) << 2});
        }
        w.push_back({PS2_GS_PRIM, prim});
        what = "PRIM " + hex(prim) + " XYOFFSET (" + hex(ofx) + ", " + hex(ofy) + ") TEST " + hex(test);
        const uint32_t count = kind == 0 ? 1 : kind == 1 ? 2 : kind == 3 ? 3 : kind == 6 ? 2 : 3 + r.below(5);
        // Vertices around a centre somewhere over the frame, up to a size;
        // now and then at the ends of the coordinate range.
        const int32_t size = int32_t(16 * (r.chance(80) ? 4 + r.below(60) : 64 + r.below(400)));
        const bool far = reach == Reach::past && r.chance(50);
        const int32_t cx = int32_t(ofx) + int32_t(16 * r.below((far ? 2048 : kFrameW) + 64)) - 16 * 32;
        const int32_t cy = int32_t(ofy) + int32_t(16 * r.below((far ? 2048 : kFrameH) + 64)) - 16 * 32;
        for (uint32_t v = 0; v < count; ++v) {
            int32_t x = cx + int32_t(r.below(uint32_t(2 * size))) - size;
            int32_t y = cy + int32_t(r.below(uint32_t(2 * size))) - size;
            if (r.chance(3))
                x = r.chance(50) ? int32_t(r.below(24)) : 0xFFFF - int32_t(r.below(24));
            if (r.chance(3))
                y = r.chance(50) ? int32_t(r.below(24)) : 0xFFFF - int32_t(r.below(24));
            x = std::min(std::max(x, 0), 0xFFFF);
            y = std::min(std::max(y, 0), 0xFFFF);
            const uint32_t rgba = r.next() | (r.next() & 0xFF) << 24;
            const float q = r.chance(50) ? 1.0f : 0.25f + float(r.below(1000)) / 250.0f;
            w.push_back({PS2_GS_RGBAQ, uint64_t(rgba) | uint64_t(bits_of(q)) << 32});
            if (tme) {
                if (fst) {
                    w.push_back({PS2_GS_UV, uint64_t(r.below(16 * 300)) | uint64_t(r.below(16 * 300)) << 16});
                } else {
                    const float s = float(r.below(4000)) / 1000.0f - 1.0f, t = float(r.below(4000)) / 1000.0f - 1.0f;
                    w.push_back({PS2_GS_ST, uint64_t(bits_of(s * q)) | uint64_t(bits_of(t * q)) << 32});
                }
            }
            const uint64_t z = r.chance(30) ? 0x1000 : r.chance(50) ? r.next() & 0xFFFFFF : r.next();
            const uint64_t xyz = uint64_t(x) | uint64_t(y) << 16 | z << 32;
            if (fge)
                w.push_back({PS2_GS_XYZF2, (xyz & 0xFFFFFFFFFFull) | uint64_t(r.next() & 0xFF) << 56});
            else
                w.push_back({PS2_GS_XYZ2, xyz});
            what += " (" + hex(uint32_t(x)) + ", " + hex(uint32_t(y)) + ")";
        }
        steps.push_back(s);
    }
    return steps;
}

// The seeded memory that every run of a stream starts from.
std::vector<uint32_t> memory(uint32_t seed) {
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS);
    Rng r(seed + 1000);
    for (uint32_t& word : mem)
        word = r.next() ^ r.next() << 11;
    return mem;
}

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
