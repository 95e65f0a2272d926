// Discovery over a generated program of about 2 MiB of code: time per run,
// rounds, functions found and the process's peak memory.
#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery.h"
#include "ee_recompiler/program_loader.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

namespace {

void DiscoverLargeProgram(benchmark::State& state) {
    // Loading and building the image happen before the loop, so the reported time covers discovery
    // alone.
    const LoadedProgram program = load_program(std::string(TVK_FIXTURES) + "/disc_big_program.elf");
    const CodeImage image = CodeImage::of_entry_segment(program);
    // Keeps the final iteration's result alive for the counters, which are filled in after timing
    // has ended.
    DiscoveryResult last;
    for (auto _ : state) {
        DiscoveryResult d = discover_functions(image, program.elf.entry, DiscoveryOptions{});
        benchmark::DoNotOptimize(d.functions.size());
        last = std::move(d);
    }
    rusage usage{};
    // The peak covers the whole process up to here, loading included. Linux gives ru_maxrss in
    // KiB, hence the division by 1024 for MiB.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["code_MiB"] = static_cast<double>(image.size) / (1 << 20);
    state.counters["rounds"] = last.rounds;
    state.counters["functions"] = static_cast<double>(last.functions.size());
    state.counters["rejected"] = static_cast<double>(last.rejected.size());
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// A fixed count of three runs replaces the library's own choice of iterations.
BENCHMARK(DiscoverLargeProgram)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
