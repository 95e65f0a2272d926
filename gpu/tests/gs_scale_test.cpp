// The hardware renderer at internal scales 2, 3 and 4 on the seeded random
// GS streams of gs_streams.h, Vulkan against OpenGL, each in one batch and
// one primitive a batch. Pictures come through the GS display read-out,
// under seeded display registers (offsets, magnification, either circuit or
// both, interlaced frames, odd widths, buffers other than the drawn one),
// at points through the stream. The rules make these equal:
// - the pictures of the two devices at one scale, byte for byte: both run
//   the same integer pixel pipeline over the same rasteriser rules, so no
//   tolerance is allowed;
// - GS memory after read-back and the CPU renderer's: the 1x targets draw
//   every batch whatever the scale, so the scale never reaches GS memory;
// - a picture at N reduced to its pixels (N x, N y) and the CPU renderer's
//   1x picture: image pixel (N x, N y) samples GS position (x, y), where the
//   exact coverage rule and the exact values give what the 1x pass gives
//   (in an interlaced frame only the even rows: the odd ones sample between
//   two buffer lines), and a picture the renderer declines is read from GS
//   memory;
// - after a scale request between two batches, the pictures of a run that
//   started at the new scale and showed nothing before that point.
// A mismatch names the seed, the scale, the picture and its first differing
// pixel, and the first stream step after which the pictures differ.
// TVK_GS_SCALE_SEEDS=FIRST:COUNT draws other streams than CI's.
#include "gpu/ps2_gpu.h"
#include "gpu/tests/gs_streams.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace gs_streams;

// Each seed is drawn at one of the scales 2, 3 and 4 in turn.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kSeeds = 8;
#else
constexpr uint32_t kSeeds = 9;
#endif

enum class Api { vulkan, vulkan_tiles, opengl };

const char* api_name(Api a) {
    return a == Api::vulkan ? "Vulkan" : a == Api::vulkan_tiles ? "Vulkan tile pass" : "OpenGL";
}

struct Renderer {
    Ps2Gpu* gpu = nullptr;
    std::string error;
    Renderer(Api a, bool one_a_batch) {
        if (a == Api::vulkan_tiles)
            setenv("PS2_GPU_TILES", "1", 1);
        if (one_a_batch)
            setenv("PS2_GPU_BATCH", "1", 1);
        const Ps2GpuOptions options{1, 1, 0, a == Api::opengl ? 1 : 0, 0};
        char text[256] = {0};
        gpu = ps2_gpu_create(&options, text, sizeof text);
        unsetenv("PS2_GPU_TILES");
        unsetenv("PS2_GPU_BATCH");
        error = text;
    }
    ~Renderer() { ps2_gpu_destroy(gpu); }
};

// What the display registers show.
struct Display {
    uint64_t pmode = 1, smode2 = 0, dispfb = 0, display = 0;
    bool second = false; // the picture comes from circuit 2's registers
    std::string what;
};

uint64_t dispfb(uint32_t fbp, uint32_t fbw, uint32_t psm, uint32_t dbx, uint32_t dby) {
    return uint64_t(fbp) | uint64_t(fbw) << 9 | uint64_t(psm) << 15 | uint64_t(dbx) << 32 | uint64_t(dby) << 43;
}

uint64_t display_reg(uint32_t magh, uint32_t magv, uint32_t dw, uint32_t dh) {
    return uint64_t(magh) << 23 | uint64_t(magv) << 27 | uint64_t(dw) << 32 | uint64_t(dh) << 44;
}

// The whole 640 x 448 frame, as a game sets it up.
Display plain_display() {
    Display d;
    d.dispfb = dispfb(0, FBW, PS2_PSMCT32, 0, 0);
    d.display = display_reg(3, 0, 2559, 447);
    d.what = "the whole frame on circuit 1";
    return d;
}

Display seeded_display(uint32_t seed) {
    Rng r(seed + 20000);
    if (r.chance(25))
        return plain_display();
    Display d;
    const uint32_t circuits = r.below(3); // circuit 1, circuit 2, both (circuit 1 is shown)
    d.pmode = circuits == 0 ? 1 : circuits == 1 ? 2 : 3;
    d.second = circuits == 1;
    const bool interlace = r.chance(40);
    d.smode2 = interlace ? 3 : r.below(3);
    const uint32_t magh = r.below(4), magv = r.below(2);
    const uint32_t dbx = r.chance(50) ? 0 : r.below(100), dby = r.chance(50) ? 0 : r.below(64);
    // Mostly inside the drawn frame; now and then past its width or rows.
    const bool past = r.chance(15);
    const uint32_t w = 1 + r.below((past ? 700 : kFrameW) - dbx);
    const uint32_t rows_room = (past ? 600 : kFrameH) - dby;
    const uint32_t h = 1 + r.below(interlace ? 2 * rows_room - 1 : rows_room);
    // A buffer the stream never draws into is shown now and then, and the
    // 24-bit and 16-bit formats.
    const uint32_t fbw = r.chance(10) ? FBW - 1 : FBW;
    const uint32_t psms[] = {PS2_PSMCT32, PS2_PSMCT32, PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16};
    const uint32_t psm = psms[r.below(5)];
    d.dispfb = dispfb(0, fbw, psm, dbx, dby);
    d.display = display_reg(magh, magv, w * (magh + 1) - 1 + r.below(magh + 1), h * (magv + 1) - 1 + r.below(magv + 1));
    char line[200];
    std::snprintf(line, sizeof line, "PMODE %u SMODE2 %u DBX %u DBY %u %u x %u (MAGH %u MAGV %u) FBW %u PSM %u",
                  unsigned(d.pmode), unsigned(d.smode2), dbx, dby, w, h, magh, magv, fbw, psm);
    d.what = line;
    return d;
}

void set_display(Ps2Gs* gs, const Display& d) {
    ps2_gs_priv_write(gs, 0x0000, d.pmode);
    ps2_gs_priv_write(gs, 0x0020, d.smode2);
    // The circuit not named holds a picture of its own, which must not show.
    const uint64_t other_fb = dispfb(200, 4, PS2_PSMCT32, 8, 8), other = display_reg(0, 0, 99, 49);
    ps2_gs_priv_write(gs, 0x0070, d.second ? other_fb : d.dispfb);
    ps2_gs_priv_write(gs, 0x0080, d.second ? other : d.display);
    ps2_gs_priv_write(gs, 0x0090, d.second ? d.dispfb : other_fb);
    ps2_gs_priv_write(gs, 0x00a0, d.second ? d.display : other);
}

struct Picture {
    size_t step; // steps played before it
    uint32_t w = 0, h = 0;
    int got = 0;
    std::vector<uint8_t> rgba;
};

struct Outcome {
    std::vector<Picture> pictures;
    std::vector<uint32_t> mem;
};

// How a run goes: the scale asked at its start, after which steps a picture
// is taken, and a scale request before one of them.
struct Plan {
    uint32_t scale = 1;
    std::vector<size_t> pictures;
    size_t change_at = SIZE_MAX;
    uint32_t change_to = 1;
    uint32_t native_w = 0, native_h = 0; // a native picture size asked instead of the scale
};

// The stream's first `steps` steps drawn by the CPU renderer (gpu null) or
// the hardware renderer, with the plan's pictures; GS memory is read back
// at the end.
Outcome play(const std::vector<uint32_t>& start, const std::vector<Step>& s, size_t steps, Ps2Gpu* gpu,
             const Plan& plan, const Display& d) {
    Outcome out;
    out.mem = start;
    Ps2Gs gs;
    ps2_gs_init(&gs, out.mem.data());
    Ps2Sw* sw = nullptr;
    if (gpu) {
        ps2_gpu_attach(gpu, &gs);
        ps2_gpu_set_scale(gpu, int(plan.scale));
        if (plan.native_w)
            ps2_gpu_set_native(gpu, int(plan.native_w), int(plan.native_h));
    } else {
        sw = ps2_sw_create();
        ps2_sw_attach(sw, &gs);
    }
    set_display(&gs, d);
    size_t played = 0;
    auto picture = [&] {
        Picture p;
        p.step = played;
        ps2_gs_display(&gs, nullptr, 0, &p.w, &p.h);
        p.rgba.assign(size_t(p.w) * p.h * 4, 0);
        p.got = ps2_gs_display(&gs, p.rgba.data(), uint64_t(p.w) * p.h, &p.w, &p.h);
        gs.field ^= 1; // both fields give the same picture
        out.pictures.push_back(std::move(p));
    };
    for (size_t at : plan.pictures) {
        if (at > steps)
            break;
        for (; played < at; ++played)
            for (const Write& w : s[played].writes)
                ps2_gs_write(&gs, w.reg, w.value);
        if (gpu && at == plan.change_at)
            ps2_gpu_set_scale(gpu, int(plan.change_to));
        picture();
    }
    for (; played < steps; ++played)
        for (const Write& w : s[played].writes)
            ps2_gs_write(&gs, w.reg, w.value);
    if (gpu) {
        ps2_gpu_flush(gpu);
        // The next run of this renderer starts with nothing kept: back to
        // 1x, which drops the larger images, and no valid target.
        ps2_gpu_set_scale(gpu, 1);
        uint32_t w = 0, h = 0;
        ps2_gs_display(&gs, nullptr, 0, &w, &h);
        ps2_gpu_forget(gpu);
    }
    ps2_sw_destroy(sw);
    return out;
}

std::string first_word_difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t count = 0, first = a.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            first = std::min(first, i);
            ++count;
        }
    if (!count)
        return "";
    char line[160];
    std::snprintf(line, sizeof line, "%zu words differ, the first word %zu (block %zu): %08x against %08x", count,
                  first, first / 64, a[first], b[first]);
    return line;
}

// The first differing pixel of two pictures, or their sizes or results.
std::string picture_difference(const Picture& a, const Picture& b) {
    char line[200];
    if (a.got != b.got || a.w != b.w || a.h != b.h) {
        std::snprintf(line, sizeof line, "result %d, %u x %u against result %d, %u x %u", a.got, a.w, a.h, b.got, b.w,
                      b.h);
        return line;
    }
    size_t count = 0, first = 0;
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) {
            if (count++ == 0)
                first = i / 4;
            for (int k = 0; k < 3; ++k)
                most = std::max(most, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
        }
    if (!count)
        return "";
    const uint8_t* p = &a.rgba[first * 4];
    const uint8_t* q = &b.rgba[first * 4];
    std::snprintf(line, sizeof line, "%zu pixels differ (by at most %d), the first (%zu, %zu): %02x%02x%02x against %02x%02x%02x", count, most,
                  first % a.w, first / a.w, p[0], p[1], p[2], q[0], q[1], q[2]);
    return line;
}

// The picture at scale n reduced to its pixels (n x, n y), when it is n
// times the 1x picture; else the picture as it is. In an interlaced frame
// the odd rows stay the 1x picture's (there a 1x row repeats the line above).
Picture reduced(const Picture& big, const Picture& one, uint32_t n, bool interlaced) {
    if (!big.got || !one.got || big.w != one.w * n || big.h != one.h * n)
        return big;
    Picture r = one;
    for (uint32_t y = 0; y < one.h; y += interlaced ? 2 : 1)
        for (uint32_t x = 0; x < one.w; ++x)
            std::memcpy(&r.rgba[(size_t(y) * one.w + x) * 4], &big.rgba[(size_t(n * y) * big.w + n * x) * 4], 4);
    return r;
}

std::vector<uint32_t> seeds_to_run(uint32_t first, uint32_t count) {
    if (const char* range = std::getenv("TVK_GS_SCALE_SEEDS")) {
        unsigned a = 0, b = 0;
        if (std::sscanf(range, "%u:%u", &a, &b) == 2) {
            first = a;
            count = b;
        } else {
            ADD_FAILURE() << "TVK_GS_SCALE_SEEDS is FIRST:COUNT, not " << range;
        }
    }
    std::vector<uint32_t> seeds;
    for (uint32_t i = 0; i < count; ++i)
        seeds.push_back(first + i);
    return seeds;
}

const std::vector<size_t> kPictureSteps = {1, 60, 150, 240, kPrims + 1};

// The pictures of kPictureSteps up to a step, and one there.
std::vector<size_t> pictures_upto(size_t steps) {
    std::vector<size_t> at;
    for (size_t k : kPictureSteps)
        if (k < steps)
            at.push_back(k);
    at.push_back(steps);
    return at;
}

// The shortest prefix of the stream after which the two renderers' last
// pictures differ ends with the first differing step.
size_t first_differing_step(const std::vector<uint32_t>& start, const std::vector<Step>& s, Ps2Gpu* a, Ps2Gpu* b,
                            const Plan& plan, const Display& d, size_t upto) {
    size_t lo = 0, hi = upto;
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        Plan p = plan;
        p.pictures.clear();
        for (size_t at : plan.pictures)
            if (at < mid)
                p.pictures.push_back(at);
        p.pictures.push_back(mid);
        const Outcome x = play(start, s, mid, a, p, d), y = play(start, s, mid, b, p, d);
        if (picture_difference(x.pictures.back(), y.pictures.back()).empty())
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

// Vulkan and OpenGL at scales 2, 3 and 4 against each other, GS memory
// against the CPU renderer's, and reduced pictures against the CPU
// renderer's 1x pictures where the rules make them equal.
struct Run {
    bool one_a_batch = false;
    std::vector<uint32_t> seeds;
    size_t steps = kPrims + 1;
    uint32_t scale = 0; // 0: 2, 3 or 4 by the seed
    Reach reach = Reach::frame;
    uint32_t native_w = 0, native_h = 0; // fractional scales: the devices against each other only
};

void check_scales(const Run& run) {
    const bool one_a_batch = run.one_a_batch;
    const size_t steps = run.steps;
    Renderer vk(Api::vulkan, one_a_batch), gl(Api::opengl, one_a_batch);
    ASSERT_NE(vk.gpu, nullptr) << vk.error;
    ASSERT_NE(gl.gpu, nullptr) << gl.error;
    Ps2RenderStats vk_before, gl_before, vk_after, gl_after;
    ps2_gpu_stats(&vk_before, vk.gpu);
    ps2_gpu_stats(&gl_before, gl.gpu);
    Ps2GpuHdStats hd{};
    uint64_t larger_pictures = 0;
    int failed = 0;
    const char* mode = one_a_batch ? ", one primitive a batch" : "";
    for (uint32_t seed : run.seeds) {
        if (failed)
            break;
        const std::vector<Step> s = stream(seed, run.reach);
        const std::vector<uint32_t> start = memory(seed);
        const Display d = seeded_display(seed);
        Plan plan;
        plan.pictures = pictures_upto(steps);
        const Outcome cpu = play(start, s, steps, nullptr, plan, d);
        {
            const uint32_t n = run.scale ? run.scale : 2 + seed % 3;
            plan.scale = n;
            plan.native_w = run.native_w;
            plan.native_h = run.native_h;
            const Outcome a = play(start, s, steps, vk.gpu, plan, d);
            const Outcome b = play(start, s, steps, gl.gpu, plan, d);
            const std::string where = "seed " + std::to_string(seed) +
                                      (run.reach == Reach::past         ? " (past the buffer)"
                                       : run.reach == Reach::z_on_frame ? " (Z on the frame)"
                                                                        : "") +
                                      (run.native_w ? " at native size " + std::to_string(run.native_w) + " x " +
                                                          std::to_string(run.native_h)
                                                    : " at scale " + std::to_string(n)) +
                                      mode + ", display " + d.what;
            for (const auto& [who, o] : {std::pair{"Vulkan", &a}, std::pair{"OpenGL", &b}}) {
                const std::string diff = first_word_difference(cpu.mem, o->mem);
                if (!diff.empty()) {
                    ++failed;
                    ADD_FAILURE() << who << ", " << where << ": GS memory against the CPU renderer's: " << diff;
                }
            }
            // The first picture of each kind of difference is reported.
            bool devices_differ = false, reduced_differs = false;
            for (size_t i = 0; i < a.pictures.size(); ++i) {
                const Picture &pa = a.pictures[i], &pb = b.pictures[i], &one = cpu.pictures[i];
                larger_pictures += pa.got && pa.w != one.w;
                const std::string diff = picture_difference(pa, pb);
                if (!diff.empty() && !devices_differ) {
                    devices_differ = true;
                    ++failed;
                    const size_t step = first_differing_step(start, s, vk.gpu, gl.gpu, plan, d, pa.step);
                    ADD_FAILURE() << where << ": picture " << i << " after step " << pa.step
                                  << ", Vulkan against OpenGL: " << diff << "\n  first differing step " << step - 1
                                  << ": " << s[step - 1].what;
                }
                for (const auto& [who, o] : {std::pair{"Vulkan", &a}, std::pair{"OpenGL", &b}}) {
                    if (run.native_w)
                        break;
                    const std::string rdiff =
                        picture_difference(reduced(o->pictures[i], one, n, (d.smode2 & 3) == 3), one);
                    if (!rdiff.empty() && !reduced_differs) {
                        reduced_differs = true;
                        ++failed;
                        ADD_FAILURE() << who << ", " << where << ": picture " << i << " after step " << pa.step
                                      << " reduced, against the CPU renderer's 1x picture: " << rdiff;
                    }
                }
            }
        }
    }
    ps2_gpu_hd_stats(&hd, vk.gpu);
    ps2_gpu_stats(&vk_after, vk.gpu);
    ps2_gpu_stats(&gl_after, gl.gpu);
    EXPECT_EQ(vk_after.api_errors, vk_before.api_errors);
    EXPECT_EQ(vk_after.validation_messages, vk_before.validation_messages);
    EXPECT_EQ(gl_after.api_errors, gl_before.api_errors);
    EXPECT_EQ(gl_after.validation_messages, gl_before.validation_messages);
    // The streams were drawn into the larger images and shown from them.
    EXPECT_GT(hd.hd_flushes, 0u);
    EXPECT_GT(larger_pictures, 0u);
}

TEST(GsScale, VulkanAndOpenGlAgreeAtScales2To4) {
    check_scales({.seeds = seeds_to_run(1, kSeeds)});
}

TEST(GsScale, PastTheBufferAndZOnTheFrame) {
    check_scales({.seeds = seeds_to_run(1, 2), .reach = Reach::past});
    check_scales({.seeds = seeds_to_run(1, 2), .reach = Reach::z_on_frame});
}

TEST(GsScale, OnePrimitiveABatch) {
    check_scales({.one_a_batch = true, .seeds = seeds_to_run(101, kSeeds / 3), .steps = 150});
}

// Native picture sizes: fractional scales such as 1920/533 x 2160/253 (an
// interlaced frame doubles the lines), whose parts lie above 1,024. Under a
// bound of 1,024 for the exact rule these two seeds were drawn with the
// rasteriser's coverage and values, and the devices differed in up to 19
// pixels.
TEST(GsScale, NativeSizes) {
    check_scales({.seeds = seeds_to_run(3009, 1), .steps = 150, .native_w = 1920, .native_h = 1080});
    check_scales({.seeds = seeds_to_run(3002, 1), .steps = 150, .native_w = 1000, .native_h = 700});
}

// A Gouraud, textured line strip over random memory at scale 3 (seed 1's
// first 14 primitives): with the rasteriser's own coverage and float
// values the two devices' pictures differed in 4 pixels, by up to 4 in a
// component, and Vulkan's differed from the 1x picture at a GS position.
TEST(GsScale, InterpolatedPrimitivesAtScale3) {
    check_scales({.seeds = {1}, .steps = 15, .scale = 3});
}

// A scale request between two batches: from the picture after it on, the
// run shows what a run that started at the new scale shows when it took
// its first picture at that point.
TEST(GsScale, ScaleChangesBetweenBatches) {
    struct Change {
        Api api;
        bool one_a_batch;
        uint32_t from, to;
    };
    const Change changes[] = {
        {Api::vulkan, false, 2, 3}, {Api::opengl, false, 4, 2},      {Api::vulkan, true, 1, 3},
        {Api::opengl, true, 1, 2},  {Api::vulkan, false, 3, 1},      {Api::vulkan_tiles, false, 1, 2},
        {Api::vulkan_tiles, false, 2, 1},
    };
    constexpr size_t kSteps = 200, kAt = 100;
    int failed = 0;
    uint32_t seed_at = 401;
    for (const Change& c : changes) {
        Renderer r(c.api, c.one_a_batch);
        ASSERT_NE(r.gpu, nullptr) << r.error;
        for (uint32_t seed : seeds_to_run(seed_at++, 1)) {
            if (failed >= 3)
                return;
            const std::vector<Step> s = stream(seed, Reach::frame);
            const std::vector<uint32_t> start = memory(seed);
            const Display d = seeded_display(seed);
            Plan changed;
            changed.scale = c.from;
            changed.pictures = {1, 60, kAt, 150, kSteps};
            changed.change_at = kAt;
            changed.change_to = c.to;
            Plan fresh;
            fresh.scale = c.to;
            fresh.pictures = {kAt, 150, kSteps};
            const Outcome a = play(start, s, kSteps, r.gpu, changed, d);
            const Outcome b = play(start, s, kSteps, r.gpu, fresh, d);
            const std::string where = std::string(api_name(c.api)) + (c.one_a_batch ? ", one primitive a batch" : "") +
                                      ", seed " + std::to_string(seed) + ", scale " + std::to_string(c.from) + " to " +
                                      std::to_string(c.to) + ", display " + d.what;
            EXPECT_EQ(first_word_difference(a.mem, b.mem), "") << where;
            for (size_t i = 0; i < b.pictures.size(); ++i) {
                const std::string diff = picture_difference(a.pictures[i + 2], b.pictures[i]);
                if (!diff.empty()) {
                    ++failed;
                    ADD_FAILURE() << where << ": picture after step " << b.pictures[i].step << ": " << diff;
                    break;
                }
            }
        }
    }
}

} // namespace
