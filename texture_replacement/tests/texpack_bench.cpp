// Indexing a folder pack whose "textures.txt" names one file a line: figures in
// list lines a second.
#include "texture_replacement/ps2_texpack.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Writes a list of n name-to-file lines into a directory named after the process, then times
// making a pack, adding that folder and closing the pack. Creating and removing the directory stay
// outside the timed loop. The listed PNG files are never created; only their names are passed.
void index_list(benchmark::State& state) {
    const uint32_t n = uint32_t(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tvk_texpack_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> names;
    std::ofstream list(dir / "textures.txt", std::ios::binary);
    for (uint32_t i = 0; i < n; ++i) {
        char name[16], line[48];
        std::snprintf(name, sizeof name, "t/%05x.png", i);
        std::snprintf(line, sizeof line, "%016llx = %s\n", 0x1000000000ull + i, name);
        names.push_back(name);
        list << line;
    }
    list.close();
    names.push_back("textures.txt");
    // Pointers are taken once names is complete, since a growing vector can move its strings and
    // leave earlier c_str() results dangling.
    std::vector<const char*> ptrs;
    for (const std::string& s : names)
        ptrs.push_back(s.c_str());
    for (auto _ : state) {
        Ps2TexPack* pack = ps2_texpack_new();
        char err[256];
        benchmark::DoNotOptimize(ps2_texpack_add_dir(pack, dir.c_str(), ptrs.data(), uint32_t(ptrs.size()), err,
                                                     sizeof err));
        ps2_texpack_close(pack);
    }
    std::filesystem::remove_all(dir);
    // n is counted once per iteration, then divided by the elapsed time.
    state.counters["lines/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(index_list)->Arg(20000)->Unit(benchmark::kMillisecond);
