// Own inflate against the system zlib on the same zlib streams (text-like and
// machine-code data, 1 KB, 100 KB, 10 MB), then a table of MB/s and the ratio.
#include "fileformats/inflate.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the same text for a given size on each run, so results can be compared between runs. The
// first step gives x = 3554416254: (x >> 16) % 32 is 28, which picks "host"; (x >> 8) % 11 is 7,
// so a space follows; (x >> 4) % 17 is 13, so no number is added.
Bytes text_data(size_t size) {
    static const char* words[] = {"the",     "of",    "and",     "to",      "in",    "disc",   "image", "texture",
                                  "sound",   "memory", "card",   "thread",  "vblank", "kernel", "pad",  "stream",
                                  "archive", "frame", "pixel",   "quick",   "brown", "fox",    "lazy",  "dog",
                                  "Tavrin",  "Vesk",  "recompiler", "guest", "host",  "a",      "is",    "was"};
    Bytes out;
    // One pass adds at most 17 bytes (a ten-letter word, a separator, five digits and a space), so
    // the spare 64 keep the overshoot from reallocating.
    out.reserve(size + 64);
    uint32_t x = 12345;
    while (out.size() < size) {
        x = x * 1103515245u + 12345u;
        // The low bits of a generator modulo 2^32 repeat after short cycles, so the word is chosen
        // from bit 16 upwards.
        const char* w = words[(x >> 16) % (sizeof words / sizeof *words)];
        out.insert(out.end(), w, w + std::char_traits<char>::length(w));
        out.push_back((x >> 8) % 11 == 0 ? '\n' : ' ');
        if ((x >> 4) % 17 == 0) {
            std::string n = std::to_string(x % 100000);
            out.insert(out.end(), n.begin(), n.end());
            out.push_back(' ');
        }
    }
    out.resize(size);
    return out;
}

// Machine code comes from the running benchmark binary itself, through Linux's /proc. A size below
// the file's length takes just its beginning; a larger one repeats the whole file.
Bytes binary_data(size_t size) {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    Bytes exe((std::istreambuf_iterator<char>(in)), {});
    // An unreadable file also ends up here as an empty vector, and the loop below would never
    // finish with nothing to append.
    if (exe.empty())
        throw std::runtime_error("cannot read /proc/self/exe");
    Bytes out;
    while (out.size() < size)
        out.insert(out.end(), exe.begin(), exe.end());
    out.resize(size);
    return out;
}

struct Case {
    Bytes plain;
    Bytes stream; // zlib framing, level 6
};

Case make_case(Bytes plain) {
    Case c;
    // In and out value: the capacity goes in as the worst case for this input, and compress2
    // replaces it with the real length, to which the stream is then cut.
    uLongf len = compressBound(plain.size());
    c.stream.resize(len);
    if (compress2(c.stream.data(), &len, plain.data(), plain.size(), 6) != Z_OK)
        throw std::runtime_error("compress2 failed");
    c.stream.resize(len);
    // Moved only after compress2 has read the data through the same parameter.
    c.plain = std::move(plain);
    return c;
}

// The library may call a benchmark function several times while it settles the iteration count,
// and again for repetitions, so each input is built and compressed once and kept. Both decoders
// get the same stream for the same key.
const Case& get_case(bool text, size_t size) {
    static std::map<std::pair<bool, size_t>, Case> cases;
    auto key = std::make_pair(text, size);
    auto it = cases.find(key);
    if (it == cases.end())
        it = cases.emplace(key, make_case(text ? text_data(size) : binary_data(size))).first;
    // The reference stays valid while later cases are added, because inserting into a std::map
    // does not move its elements.
    return it->second;
}

void own(benchmark::State& state, bool text) {
    const Case& c = get_case(text, static_cast<size_t>(state.range(0)));
    // Allocated once outside the timed loop and exactly as large as the plain data, so the loop
    // times decoding and not allocation.
    Bytes out(c.plain.size());
    for (auto _ : state) {
        size_t n = 0;
        if (ps2_zlib_inflate(c.stream.data(), c.stream.size(), out.data(), out.size(), &n) != 0 || n != out.size())
            state.SkipWithError("own inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    // Counts decompressed bytes, not compressed input. This call also creates the bytes_per_second
    // counter that RatioReporter collects.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.plain.size()));
}

void system_zlib(benchmark::State& state, bool text) {
    const Case& c = get_case(text, static_cast<size_t>(state.range(0)));
    Bytes out(c.plain.size());
    for (auto _ : state) {
        // Set again on every pass, since uncompress takes the capacity in n and overwrites it with
        // the length it produced.
        uLongf n = out.size();
        if (uncompress(out.data(), &n, c.stream.data(), c.stream.size()) != Z_OK || n != out.size())
            state.SkipWithError("zlib failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.plain.size()));
}

void BM_OwnText(benchmark::State& s) { own(s, true); }
void BM_ZlibText(benchmark::State& s) { system_zlib(s, true); }
void BM_OwnBinary(benchmark::State& s) { own(s, false); }
void BM_ZlibBinary(benchmark::State& s) { system_zlib(s, false); }

// The arguments become part of the benchmark names, as in "BM_OwnText/1024". The table in main
// looks up 1024, 102400 and 10485760 as strings, so both places must change together.
#define SIZES ->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)
BENCHMARK(BM_OwnText) SIZES;
BENCHMARK(BM_ZlibText) SIZES;
BENCHMARK(BM_OwnBinary) SIZES;
BENCHMARK(BM_ZlibBinary) SIZES;

// Prints the usual console output and also keeps one rate per benchmark name for the table that
// main prints after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; a machine
        // shared with other work makes single runs noisy.
        for (const Run& r : runs) {
            // Failed runs carry no usable rate; leaving them out makes main drop their table row.
            if (r.error_occurred || !r.counters.count("bytes_per_second"))
                continue;
            std::string name = r.benchmark_name();
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name != "median")
                    continue;
                // Turns "BM_OwnText/1024_median" back into "BM_OwnText/1024", so the key is the
                // same with and without repetitions.
                name = name.substr(0, name.size() - std::string("_median").size());
            } else if (r.repetitions > 1) {
                // A single run out of several must not land under the key meant for the median.
                continue;
            }
            rates[name] = r.counters.at("bytes_per_second");
        }
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    bool repetitions_given = false;
    for (int i = 1; i < argc; ++i)
        repetitions_given |= std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    // Initialize takes char**, so the added options need writable arrays rather than string
    // literals.
    static char reps[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    // The defaults go in as a pair, and only if the command line does not set the repetitions
    // itself.
    if (!repetitions_given) {
        args.push_back(reps);
        args.push_back(aggregates);
    }
    args.push_back(nullptr);
    // The closing null pointer mirrors argv[argc] and is not counted as an argument.
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-8s %10s %12s %12s %7s\n", "data", "size", "own MB/s", "zlib MB/s", "ratio");
    for (const char* kind : {"Text", "Binary"})
        for (const char* size : {"1024", "102400", "10485760"}) {
            // A filter on the command line can leave out either side, and a ratio needs both, so
            // such rows are skipped.
            auto own = reporter.rates.find(std::string("BM_Own") + kind + "/" + size);
            auto ref = reporter.rates.find(std::string("BM_Zlib") + kind + "/" + size);
            if (own == reporter.rates.end() || ref == reporter.rates.end())
                continue;
            // MB here means 10^6 bytes. A ratio above 1 means the own decoder was faster.
            std::printf("%-8s %10s %12.1f %12.1f %7.2f\n", kind, size, own->second / 1e6, ref->second / 1e6,
                        own->second / ref->second);
        }
    benchmark::Shutdown();
    return 0;
}
