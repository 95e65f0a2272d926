// Pictures per second of a heavy scene (640 x 448, four layers of textured,
// blended sprites and triangles): the GIF packet goes through the GS into the
// Vulkan renderer (lavapipe here), the OpenGL renderer (llvmpipe here, its
// context from SDL's offscreen video driver unless another is named) or the
// CPU renderer, and each picture is read out as the runner reads it. The GPU
// renderers run at internal scales 1 to 4 (the picture that many times as
// wide and high), the CPU renderer on 1 and 4 threads.
#include "gpu/ps2_gpu.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_sw.h"
#include "tests/support/test_support.h"

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Rig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    std::vector<uint8_t> packet = tvk_test::read_bytes(tvk_test::fixture("gpu_scenes/heavy.gif"));
    std::vector<uint8_t> rgba = std::vector<uint8_t>(640 * 448 * 4 * 16);
    uint32_t scale = 1;

    Rig() {
        ps2_gs_init(&gs, mem.data());
        ps2_gs_priv_write(&gs, 0x0000, 1);                                           // PMODE: circuit 1
        ps2_gs_priv_write(&gs, 0x0070, uint64_t(10) << 9);                           // DISPFB1: FBW 10
        ps2_gs_priv_write(&gs, 0x0080, uint64_t(447) << 44 | uint64_t(639) << 32); // DISPLAY1
    }
    bool picture() {
        const uint64_t qwords = packet.size() / 16;
        uint64_t done = 0;
        while (done < qwords)
            done += ps2_gs_gif(&gs, packet.data() + 16 * done, qwords - done);
        uint32_t w = 0, h = 0;
        return ps2_gs_display(&gs, rgba.data(), rgba.size() / 4, &w, &h) && w == 640 * scale && h == 448 * scale;
    }
};

enum class Renderer { vulkan, opengl, cpu };

uint64_t hd_flushes(const Ps2Gpu* gpu) {
    if (!gpu)
        return 0;
    Ps2GpuHdStats hd;
    ps2_gpu_hd_stats(&hd, gpu);
    return hd.hd_flushes;
}

void pictures(benchmark::State& state, Renderer which) {
    Rig rig;
    Ps2Gpu* gpu = nullptr;
    Ps2Sw* sw = nullptr;
    if (which != Renderer::cpu) {
        // The environment's SDL_VIDEO_DRIVER, when set, wins over this hint.
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
        Ps2GpuOptions options{};
        options.software = 1;
        options.api = which == Renderer::opengl ? 1 : 0;
        char text[200] = "";
        gpu = ps2_gpu_create(&options, text, sizeof text);
        if (!gpu) {
            state.SkipWithError(text);
            return;
        }
        ps2_gpu_attach(gpu, &rig.gs);
        rig.scale = uint32_t(ps2_gpu_set_scale(gpu, int(state.range(0))));
        state.SetLabel(std::string(ps2_gpu_device_name(gpu)) + (ps2_gpu_tiles(gpu) ? ", tile pass" : ", draw groups") +
                       ", scale " + std::to_string(rig.scale));
    } else {
        sw = ps2_sw_create();
        ps2_sw_attach(sw, &rig.gs);
        const uint32_t threads = ps2_sw_set_threads(sw, uint32_t(state.range(0)));
        state.SetLabel("CPU renderer, " + std::to_string(threads) + (threads == 1 ? " thread" : " threads"));
    }
    // One picture first: it makes the shown buffer's larger image, so that
    // the timed pictures draw into it as a game's do.
    if (!rig.picture()) {
        state.SkipWithError("no picture");
        ps2_gpu_destroy(gpu);
        ps2_sw_destroy(sw);
        return;
    }
    const uint64_t hd_before = hd_flushes(gpu);
    Ps2RenderStats before{};
    if (gpu)
        ps2_gpu_stats(&before, gpu);
    for (auto _ : state)
        if (!rig.picture()) {
            state.SkipWithError("no picture");
            break;
        }
    if (gpu) {
        Ps2RenderStats s;
        ps2_gpu_stats(&s, gpu);
        state.counters["groups_per_picture"] =
            double(s.groups - before.groups) / double(std::max<uint64_t>(1, state.iterations()));
        state.counters["larger_batches_per_picture"] =
            double(hd_flushes(gpu) - hd_before) / double(std::max<uint64_t>(1, state.iterations()));
    }
    state.counters["pictures_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    ps2_gpu_destroy(gpu);
    ps2_sw_destroy(sw);
}

BENCHMARK_CAPTURE(pictures, vulkan, Renderer::vulkan)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(pictures, opengl, Renderer::opengl)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
// The CPU renderer on one thread and on four (bands of rows each).
BENCHMARK_CAPTURE(pictures, cpu, Renderer::cpu)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
