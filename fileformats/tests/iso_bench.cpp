// Disc figures: open time and peak heap of the 10,000-file image, and the
// sequential sector read rate next to dd's over the same file.
#include "fileformats/ps2_disc.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace {

// Bytes requested by the program and not yet freed, without the 16-byte headers. Both counters are
// constant-initialised, so allocations made by other static objects, such as kImage, are counted
// correctly.
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

// Each block carries its size in front, so delete can count it back.
void* counted_alloc(size_t n) {
    // The header needs only a size_t, but 16 bytes keep the returned pointer on the 16-byte
    // alignment malloc gives on 64-bit platforms.
    void* p = std::malloc(n + 16);
    if (!p)
        throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    // fetch_add returns the value before the addition, so n is added again to get the new total.
    size_t now = g_live.fetch_add(n) + n;
    size_t peak = g_peak.load();
    // A failed exchange reloads peak with the current value, so the loop ends once this thread
    // stores its total or another has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(p) + 16;
}

void counted_free(void* p) {
    if (!p)
        return;
    // Steps back to the pointer malloc returned, which holds the size and is the only one free
    // accepts.
    void* base = static_cast<char*>(p) - 16;
    g_live.fetch_sub(*static_cast<size_t*>(base));
    std::free(base);
}

const std::string kImage = std::string(TVK_FIXTURES) + "/iso_many.iso";

void BM_OpenManyFiles(benchmark::State& state) {
    for (auto _ : state) {
        Ps2Disc* disc = ps2_disc_open(kImage.c_str(), nullptr, 0);
        if (!disc) {
            state.SkipWithError("open failed");
            return;
        }
        benchmark::DoNotOptimize(disc);
        ps2_disc_close(disc);
    }
    // Drops the peak to the current level, so that the one untimed open below is measured alone
    // and not the highest point of the loop above.
    g_peak = g_live.load();
    size_t start = g_live.load();
    Ps2Disc* disc = ps2_disc_open(kImage.c_str(), nullptr, 0);
    state.counters["peak_heap_MiB"] = double(g_peak.load() - start) / (1024.0 * 1024.0);
    // Read while the disc is still open: this is what an open image keeps, whereas the peak
    // includes temporary memory.
    state.counters["kept_heap_MiB"] = double(g_live.load() - start) / (1024.0 * 1024.0);
    ps2_disc_close(disc);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux reports ru_maxrss in KiB. It is the highest mark of the whole process so far, not of
    // this open alone.
    state.counters["max_rss_MiB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_OpenManyFiles)->Unit(benchmark::kMillisecond);

void BM_SequentialRead(benchmark::State& state) {
    const uint32_t chunk = static_cast<uint32_t>(state.range(0));
    // Opened before the timed loop, so the rate covers sector reads only.
    Ps2Disc* disc = ps2_disc_open(kImage.c_str(), nullptr, 0);
    if (!disc) {
        state.SkipWithError("open failed");
        return;
    }
    std::vector<uint8_t> buf(size_t{chunk} * 2048);
    uint32_t sectors = ps2_disc_sectors(disc);
    for (auto _ : state) {
        for (uint32_t lba = 0; lba < sectors; lba += chunk) {
            // The last read is shortened to the sectors left: with 100 sectors and chunks of 64,
            // the reads are 64 and 36.
            uint32_t n = std::min(chunk, sectors - lba);
            if (!ps2_disc_read(disc, lba, n, buf.data())) {
                state.SkipWithError("read failed");
                break;
            }
            benchmark::DoNotOptimize(buf.data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * sectors * 2048);
    ps2_disc_close(disc);
}
BENCHMARK(BM_SequentialRead)->Arg(1)->Arg(16)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DdSameImage(benchmark::State& state) {
    // The block size equals the chunk of BM_SequentialRead for the same argument: 16 gives
    // bs=32768.
    const std::string cmd = "dd if='" + kImage + "' of=/dev/null bs=" + std::to_string(state.range(0) * 2048) +
                            " status=none";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("dd failed");
            break;
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(kImage)));
}
// dd runs in a child process: only wall-clock time is fair.
BENCHMARK(BM_DdSameImage)->Arg(1)->Arg(16)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// Replaces the global operators for the whole program, so allocations inside the disc code are
// counted too. New and delete must be replaced together, because counted_free expects the header.
void* operator new(size_t n) { return counted_alloc(n); }
void* operator new[](size_t n) { return counted_alloc(n); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, size_t) noexcept { counted_free(p); }
void operator delete[](void* p, size_t) noexcept { counted_free(p); }
