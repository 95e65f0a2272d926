// Extraction of every member of one file archive (24 deflate members of 1 MiB)
// against `unzip -p` on the same archive, then MB/s of both and the ratio.
// unzip's figure includes starting the process and writing to /dev/null.
#include "fileformats/zip.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string archive = std::string(TVK_FIXTURES) + "/zip_bench.zip";

// Sums the unpacked sizes recorded in the directory, without extracting anything; 0 if the archive
// does not open. BM_UnzipPipe needs it because the piped output is discarded uncounted.
uint64_t total_size() {
    Ps2Zip z{};
    if (!ps2_zip_open_file(&z, archive.c_str()))
        return 0;
    uint64_t n = 0;
    for (uint32_t i = 0; i < z.count; ++i)
        n += z.entries[i].size;
    ps2_zip_close(&z);
    return n;
}

// The directory is read once, before the timed loop. The handle is file-backed, so each extraction
// still opens the archive again, and that cost is part of the measured time.
void BM_OwnExtract(benchmark::State& state) {
    Ps2Zip z{};
    if (!ps2_zip_open_file(&z, archive.c_str())) {
        state.SkipWithError("cannot open zip_bench.zip");
        return;
    }
    uint64_t bytes = 0;
    for (auto _ : state)
        for (uint32_t i = 0; i < z.count; ++i) {
            uint8_t* p = ps2_zip_extract(&z, i, SIZE_MAX);
            if (!p) {
                state.SkipWithError("extraction failed");
                break;
            }
            benchmark::DoNotOptimize(p);
            std::free(p);
            bytes += z.entries[i].size;
        }
    // This yields the bytes_per_second counter that RatioReporter picks up.
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    ps2_zip_close(&z);
}

void BM_UnzipPipe(benchmark::State& state) {
    const std::string cmd = "unzip -p '" + archive + "' > /dev/null";
    const uint64_t size = total_size();
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("unzip -p failed");
            break;
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Wall time is needed for a fair ratio: unzip works in a child process, whose CPU time is not
// charged to this one.
BENCHMARK(BM_OwnExtract)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipPipe)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Later runs overwrite earlier ones. Of the aggregates only the median counts, so a mean
        // or stddev cannot replace a rate.
        for (const Run& r : runs)
            if (!r.error_occurred && r.counters.count("bytes_per_second") &&
                (r.run_type != Run::RT_Aggregate || r.aggregate_name == "median"))
                (r.benchmark_name().find("Own") != std::string::npos ? own : unzip) =
                    r.counters.at("bytes_per_second");
    }
    // Bytes per second; 0 means no usable run was reported.
    double own = 0, unzip = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter can leave one side out, and then no ratio is printed. 480 against 240 MB/s gives
    // 2.00, so above 1 the own reader is faster.
    if (reporter.own > 0 && reporter.unzip > 0)
        std::printf("\nzip extraction: own %.1f MB/s, unzip -p %.1f MB/s, ratio %.2f\n", reporter.own / 1e6,
                    reporter.unzip / 1e6, reporter.own / reporter.unzip);
    benchmark::Shutdown();
    return 0;
}
