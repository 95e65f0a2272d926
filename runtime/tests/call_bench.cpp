// Cost of a call through the function table against a direct call, and of
// guest loads and stores from compiled code by where they land.
#include "runtime/ps2_runtime.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>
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

// Compiled code's guest accesses, from the test game library (built with the
// launcher's flags): a loop of one word load a pass, and one of one word
// store a pass, at an address in RAM, in the scratchpad or in I/O space
// (hooks that only return). Time per pass.
struct AccessLoops {
    void* handle = dlopen(TVK_FIXTURES "/rt_game_x86_64.so", RTLD_NOW | RTLD_LOCAL);
    const Ps2FuncEntry* funcs =
        handle ? static_cast<const Ps2FuncEntry*>(dlsym(handle, "ps2_module_functions")) : nullptr;
    const uint64_t* count = handle ? static_cast<const uint64_t*>(dlsym(handle, "ps2_module_function_count")) : nullptr;
};

void BM_guest_access(benchmark::State& state) {
    static AccessLoops loops;
    const bool store = state.range(0) != 0;
    const uint32_t address = uint32_t(state.range(1));
    if (!loops.funcs || !loops.count) {
        state.SkipWithError("the test game library is not built");
        return;
    }
    Ps2Ctx c{};
    c.funcs = loops.funcs;
    c.func_count = *loops.count;
    std::vector<uint8_t> ram(PS2_RAM_SIZE), spr(PS2_SPR_SIZE);
    c.ram = ram.data();
    c.spr = spr.data();
    c.budget = UINT64_C(1) << 62;
    c.deadline = ~UINT64_C(0);
    c.load_hook = [](Ps2Ctx*, uint32_t, uint32_t, uint64_t* v, uint32_t) {
        *v = 1;
        return 1;
    };
    c.store_hook = [](Ps2Ctx*, uint32_t, uint32_t, uint64_t, uint32_t) { return 1; };
    const uint64_t passes = 1000;
    for (auto _ : state) {
        c.gpr[4][0] = passes;
        c.gpr[5][0] = address; // the load loop's source; the store loop's value
        c.gpr[6][0] = address; // the store loop's target
        ps2_call(&c, store ? 0x00100440u : 0x00100480u, 0);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * passes));
    state.counters["ns_per_pass"] =
        benchmark::Counter(double(state.iterations() * passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_guest_access)
    ->ArgNames({"store", "address"})
    ->Args({0, 0x00200000})
    ->Args({0, 0x70000100})
    ->Args({0, 0x10000000})
    ->Args({1, 0x00200000})
    ->Args({1, 0x70000100})
    ->Args({1, 0x10000000});
