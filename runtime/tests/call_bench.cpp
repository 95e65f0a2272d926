// Cost of a call through the function table against a direct call.
#include "runtime/ps2_runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void leaf(Ps2Ctx* c) { c->gpr[2][0] += 1; }

struct Table {
    std::vector<Ps2FuncEntry> rows;
    Table() {
        rows.resize(32768);
        for (uint32_t i = 0; i < rows.size(); ++i)
            rows[i] = Ps2FuncEntry{0x00100000u + 8 * i, leaf};
    }
};

// A context that calls through the one shared table.
Ps2Ctx table_context() {
    static Table t;
    Ps2Ctx c{};
    c.funcs = t.rows.data();
    c.func_count = t.rows.size();
    return c;
}

void BM_ps2_call_32768_rows(benchmark::State& state) {
    Ps2Ctx c = table_context();
    uint32_t i = 0;
    for (auto _ : state) {
        ps2_call(&c, 0x00100000u + 8 * (i & 32767), 0);
        i += 7919;
    }
    benchmark::DoNotOptimize(c.gpr[2][0]);
}
BENCHMARK(BM_ps2_call_32768_rows);

// The same table with one hot target, as a loop calling one helper sees it.
void BM_ps2_call_32768_rows_same_target(benchmark::State& state) {
    Ps2Ctx c = table_context();
    for (auto _ : state)
        ps2_call(&c, 0x00100000u + 8 * 12345, 0);
    benchmark::DoNotOptimize(c.gpr[2][0]);
}
BENCHMARK(BM_ps2_call_32768_rows_same_target);

// A few dozen targets taken in turn, as the virtual methods of a frame loop.
void BM_ps2_call_32768_rows_64_targets(benchmark::State& state) {
    Ps2Ctx c = table_context();
    uint32_t i = 0;
    for (auto _ : state) {
        ps2_call(&c, 0x00100000u + 8 * ((i & 63) * 509), 0);
        ++i;
    }
    benchmark::DoNotOptimize(c.gpr[2][0]);
}
BENCHMARK(BM_ps2_call_32768_rows_64_targets);

void BM_direct_call(benchmark::State& state) {
    Ps2Ctx c{};
    Ps2GuestFn volatile fn = leaf;
    for (auto _ : state) {
        ps2_enter(&c, 0);
        fn(&c);
        ps2_leave(&c);
    }
    benchmark::DoNotOptimize(c.gpr[2][0]);
}
BENCHMARK(BM_direct_call);

} // namespace
