// Cost of the float operations that compiled code calls most: FPU add and
// multiply, VU0 vadd and vmadd on the fast path, and vadd on the exact routine.
#include "runtime/ps2_runtime.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

struct Ctx {
    Ps2Ctx c{};
    Ctx() {
        std::memset(&c, 0, sizeof c);
        std::mt19937 rng(1);
        for (int r = 1; r < 32; ++r) {
            c.fpr[r] = (rng() & 0x807FFFFFu) | (uint32_t)(120 + rng() % 16) << 23;
            for (int l = 0; l < 4; ++l)
                c.vf[r][l] = (rng() & 0x807FFFFFu) | (uint32_t)(120 + rng() % 16) << 23;
        }
    }
};

void BM_add_s(benchmark::State& st) {
    Ctx x;
    unsigned i = 0;
    for (auto _ : st) {
        ps2_add_s(&x.c, 31, 1 + (i & 15), 2 + (i & 7));
        ++i;
        benchmark::DoNotOptimize(x.c.fpr[31]);
    }
}
BENCHMARK(BM_add_s);

void BM_mul_s(benchmark::State& st) {
    Ctx x;
    unsigned i = 0;
    for (auto _ : st) {
        ps2_mul_s(&x.c, 31, 1 + (i & 15), 2 + (i & 7));
        ++i;
        benchmark::DoNotOptimize(x.c.fpr[31]);
    }
}
BENCHMARK(BM_mul_s);

void BM_vadd(benchmark::State& st) {
    Ctx x;
    unsigned i = 0;
    for (auto _ : st) {
        ps2_vadd(&x.c, 0xF, 31, 1 + (i & 15), 2 + (i & 7), 4);
        ++i;
        benchmark::DoNotOptimize(x.c.vf[31][0]);
    }
}
BENCHMARK(BM_vadd);

void BM_vmadd(benchmark::State& st) {
    Ctx x;
    unsigned i = 0;
    for (auto _ : st) {
        ps2_vmadd(&x.c, 0xF, 31, 1 + (i & 15), 2 + (i & 7), 4);
        ++i;
        benchmark::DoNotOptimize(x.c.vf[31][0]);
    }
}
BENCHMARK(BM_vmadd);

// One lane with exponent 255 sends all four lanes through the exact routine.
void BM_vadd_exact(benchmark::State& st) {
    Ctx x;
    x.c.vf[1][2] = 0x7F812345;
    for (auto _ : st) {
        ps2_vadd(&x.c, 0xF, 31, 1, 2, 4);
        benchmark::DoNotOptimize(x.c.vf[31][0]);
    }
}
BENCHMARK(BM_vadd_exact);

} // namespace
