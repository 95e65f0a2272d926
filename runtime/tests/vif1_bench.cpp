// VIF1 throughput on the bulk paths (V4-32 UNPACK, DIRECT, MPG) against the
// word-by-word decoder, and the cost of a program start with a cached lookup.
#include "runtime/ps2_vif1.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

uint32_t vif(uint32_t cmd, uint32_t num = 0, uint32_t imm = 0) { return cmd << 24 | (num & 0xFF) << 16 | (imm & 0xFFFF); }

// One record: UNPACK V4-32 of 255 vectors, then DIRECT of 255 qwords, then MPG of 255 instructions.
std::vector<uint32_t> record() {
    std::vector<uint32_t> w = {vif(0), vif(0), vif(0), vif(0x6C, 255, 0)};
    for (uint32_t k = 0; k < 255 * 4; ++k)
        w.push_back(k);
    w.insert(w.end(), {vif(0), vif(0), vif(0), vif(0x50, 0, 255)});
    for (uint32_t k = 0; k < 255 * 4; ++k)
        w.push_back(k);
    w.insert(w.end(), {vif(0), vif(0), vif(0), vif(0x4A, 255, 0)});
    for (uint32_t k = 0; k < 255 * 2; ++k)
        w.push_back(k);
    while (w.size() % 4)
        w.push_back(0);
    return w;
}

uint64_t sink(void*, const uint64_t*, uint64_t count, int* done) {
    *done = 0;
    return count;
}

struct Setup {
    std::unique_ptr<Ps2Vu> vu = std::make_unique<Ps2Vu>();
    Ps2Vif1 f{};
    std::vector<uint32_t> w = record();
    Setup() {
        ps2_vu1_init(vu.get(), nullptr, nullptr, 0);
        ps2_vif1_init(&f, vu.get(), nullptr);
        f.gif_out_fn = sink;
    }
};

void BM_Vif1Qwords(benchmark::State& state) {
    Setup s;
    for (auto _ : state)
        ps2_vif1_qwords(&s.f, s.w.data(), s.w.size() / 4);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.w.size() * 4));
}
BENCHMARK(BM_Vif1Qwords);

void BM_Vif1WordsByQword(benchmark::State& state) {
    Setup s;
    for (auto _ : state)
        for (size_t k = 0; k < s.w.size(); k += 4)
            ps2_vif1_words(&s.f, s.w.data() + k, 4);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.w.size() * 4));
}
BENCHMARK(BM_Vif1WordsByQword);

void noop_image(Ps2Vu* v, uint32_t) { v->tpc = 0; }

// A start without an upload in between compares two counters, not the program.
void BM_Vu1StartCached(benchmark::State& state) {
    static uint8_t code[0x4000];
    for (size_t k = 0; k < sizeof code; ++k)
        code[k] = uint8_t(k * 7);
    const Ps2VuImage img = {0, sizeof code, code, noop_image, "big"};
    auto vu = std::make_unique<Ps2Vu>();
    ps2_vu1_init(vu.get(), nullptr, &img, 1);
    ps2_vu1_mpg(vu.get(), 0, reinterpret_cast<const uint64_t*>(code), sizeof code / 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(ps2_vu1_start(vu.get(), 0));
}
BENCHMARK(BM_Vu1StartCached);

} // namespace
