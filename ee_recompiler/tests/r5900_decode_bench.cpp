// Decode and disassemble speed over 16 M words: random fields, most with the
// major opcode forced into the groups that have sub-tables.
#include "ee_recompiler/r5900_disasm.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr size_t kWords = 16u << 20;

const std::vector<uint32_t>& words() {
    // Built on the first call, which both benchmarks make before their timed loop. The fixed seed
    // gives them the same words on each run.
    static const std::vector<uint32_t> w = [] {
        std::vector<uint32_t> out(kWords);
        uint64_t s = 0x5900;
        const uint32_t groups[] = {0, 1, 16, 17, 18, 28};
        for (uint32_t& x : out) {
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            uint32_t r = static_cast<uint32_t>(s >> 32);
            // Picks 0 to 11 of 16 force a group, so three quarters of the words do, two picks per
            // group. Pick 7 takes groups[1], opcode 1, and keeps the low 26 random bits.
            uint32_t pick = static_cast<uint32_t>(s >> 8) & 15;
            x = pick < 12 ? (groups[pick % 6] << 26) | (r & 0x03ffffff) : r;
        }
        return out;
    }();
    return w;
}

void per_word(benchmark::State& state) {
    // The rate scales by the iteration count and the inversion turns words per second into seconds
    // per word.
    state.counters["per_word"] = benchmark::Counter(static_cast<double>(kWords),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_DecodeOp(benchmark::State& state) {
    const std::vector<uint32_t>& w = words();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint32_t x : w)
            sum += decode_op(x);
        // Without a use of the sum, the compiler could remove the decoding.
        benchmark::DoNotOptimize(sum);
    }
    per_word(state);
}
BENCHMARK(BM_DecodeOp)->Unit(benchmark::kMillisecond);

void BM_Disassemble(benchmark::State& state) {
    const std::vector<uint32_t>& w = words();
    for (auto _ : state) {
        size_t length = 0;
        uint32_t address = 0x00100000;
        for (uint32_t x : w) {
            // The time includes decoding and building the string.
            length += disassemble(EeInsn{address, x, decode_op(x)}).size();
            address += 4;
        }
        benchmark::DoNotOptimize(length);
    }
    per_word(state);
}
BENCHMARK(BM_Disassemble)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
