// Discovery speed: a segment of plain data words, and one packed with uploads
// that each decode in full.
#include "vu1_recompiler/vu1_discovery.h"
#include "vu1_recompiler/vu_codegen.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The fixed seed gives the same bytes on each run, so timings can be compared. One 32-bit draw
// supplies one byte, its low eight bits.
std::vector<uint8_t> random_segment(size_t bytes) {
    std::mt19937 rng(104);
    std::vector<uint8_t> out(bytes);
    for (auto& b : out)
        b = uint8_t(rng());
    return out;
}

// 256-instruction uploads of "iaddiu | nop" back to back at micro address 0.
std::vector<uint8_t> upload_segment(size_t uploads) {
    std::vector<uint8_t> out;
    auto word = [&](uint32_t w) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(w >> (8 * i)));
    };
    for (size_t u = 0; u < uploads; ++u) {
        // The count field is 0, which stands for 256 instructions. Each upload starts again at
        // micro address 0, so none continues the one before it and they are not joined.
        word(0x4A000000);
        for (uint32_t k = 0; k < 256; ++k) {
            // Adding u makes the code differ between uploads; identical code at the same address
            // would be dropped as a repeat. The largest sum here, 255 + 511 = 766, stays below the
            // 11-bit mask.
            word(0x10010000u | ((k + u) & 0x7FF));
            word(0x000002FF);
        }
    }
    return out;
}

void BM_ScanDataWords(benchmark::State& state) {
    const std::vector<uint8_t> seg = random_segment(8u << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(find_vu1_images(seg.data(), seg.size(), 0x00100000));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(seg.size()));
}
BENCHMARK(BM_ScanDataWords)->Unit(benchmark::kMillisecond);

void BM_ScanUploads(benchmark::State& state) {
    // 512 uploads of 4 + 2048 bytes make 1050624 bytes.
    const std::vector<uint8_t> seg = upload_segment(512);
    for (auto _ : state)
        benchmark::DoNotOptimize(find_vu1_images(seg.data(), seg.size(), 0x00100000));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(seg.size()));
}
BENCHMARK(BM_ScanUploads)->Unit(benchmark::kMillisecond);

void BM_CompileImages(benchmark::State& state) {
    const std::vector<uint8_t> seg = upload_segment(64);
    const std::vector<MicroImage> images = find_vu1_images(seg.data(), seg.size(), 0x00100000);
    for (auto _ : state) {
        // Fresh statistics per iteration keep counts from piling up across iterations.
        VuStats stats;
        benchmark::DoNotOptimize(emit_module_parts(images, 6, stats));
    }
    state.counters["images"] = double(images.size());
}
BENCHMARK(BM_CompileImages)->Unit(benchmark::kMillisecond);

} // namespace
