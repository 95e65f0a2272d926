// Upscaler speed on texture sizes the game uses; figures in output texels a second.
#include "texture_replacement/ps2_texpack.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> picture(uint32_t w, uint32_t h) {
    // The fixed seed gives the same picture on every run, so timings can be compared. Each texel
    // draws twice, blue first and then alpha, which is 0 for about one texel in eight.
    std::mt19937 rng(9106);
    std::vector<uint8_t> img(size_t(w) * h * 4);
    for (size_t i = 0; i < img.size(); i += 4) {
        const size_t x = (i / 4) % w, y = (i / 4) / w;
        // Squares of 8 texels give hard edges in red, over a green ramp that wraps at 256. Texel
        // (8, 0) is dark: red 40, green 24.
        const bool dark = ((x / 8) + (y / 8)) % 2;
        img[i] = uint8_t(dark ? 40 : 210);
        img[i + 1] = uint8_t((x * 3 + y) & 255);
        img[i + 2] = uint8_t(rng() & 255);
        img[i + 3] = uint8_t(rng() % 8 ? 128 : 0);
    }
    return img;
}

void run(benchmark::State& state) {
    const uint32_t side = uint32_t(state.range(0)), n = uint32_t(state.range(1));
    const int style = int(state.range(2));
    // Made outside the loop so that its cost is not timed.
    const auto img = picture(side, side);
    for (auto _ : state) {
        uint8_t* out = ps2_upscale(img.data(), side, side, n, style);
        benchmark::DoNotOptimize(out);
        std::free(out);
    }
    // The value is the output of one iteration, which the library multiplies by the iteration
    // count and divides by time. Side 64 with n 4 gives 256 x 256 = 65536 texels.
    state.counters["out_texels/s"] =
        benchmark::Counter(double(side) * n * side * n, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(run)
    ->ArgNames({"side", "n", "digital"})
    ->Args({64, 4, 0})
    ->Args({64, 4, 1})
    ->Args({256, 4, 0})
    ->Args({256, 4, 1})
    ->Args({512, 2, 0})
    ->Args({1024, 2, 1})
    ->Unit(benchmark::kMillisecond);
