// A fiber switch round trip against a raw swapcontext round trip.
#include "runtime/ps2_fiber.h"

#include <benchmark/benchmark.h>

namespace {

// Times a switch onto a second stack and back, once with the runtime's fibers and once with plain
// swapcontext, both on 64 KiB stacks. The far side loops forever and yields at once, so each timed
// iteration costs two switches.
Ps2Fiber* bench_fiber;

void bounce(void*) {
    for (;;)
        ps2_fiber_switch(bench_fiber, ps2_fiber_self_main());
}

void BM_fiber_round_trip(benchmark::State& state) {
    bench_fiber = ps2_fiber_create(64 * 1024, bounce, nullptr);
    for (auto _ : state)
        ps2_fiber_switch(ps2_fiber_self_main(), bench_fiber);
    ps2_fiber_destroy(bench_fiber);
}
BENCHMARK(BM_fiber_round_trip);

ucontext_t raw_main, raw_other;
char raw_stack[64 * 1024];

void raw_bounce() {
    for (;;)
        swapcontext(&raw_other, &raw_main);
}

void BM_raw_swapcontext_round_trip(benchmark::State& state) {
    // makecontext only modifies a context that getcontext has already filled in, so this comes
    // first.
    getcontext(&raw_other);
    raw_other.uc_stack.ss_sp = raw_stack;
    raw_other.uc_stack.ss_size = sizeof raw_stack;
    raw_other.uc_link = nullptr;
    makecontext(&raw_other, raw_bounce, 0);
    for (auto _ : state)
        swapcontext(&raw_main, &raw_other);
}
BENCHMARK(BM_raw_swapcontext_round_trip);

} // namespace
