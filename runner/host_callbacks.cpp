// Callbacks that the runner installs into the guest machine's state objects.
#include "runner/runner.h"

#include "fileformats/ps2_disc.h"

#include <cstdio>
#include <ctime>

std::atomic<uint64_t> disc_ns, disc_sectors, disc_max_ns;

namespace {
uint64_t wall_ns() {
    std::timespec ts;
    std::timespec_get(&ts, TIME_UTC);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}
} // namespace

int disc_find(void* disc, const char* path, uint32_t* lba, uint32_t* size) {
    return ps2_disc_find(static_cast<const Ps2Disc*>(disc), path, lba, size);
}

int disc_read(void* disc, uint32_t lba, uint32_t count, void* dst) {
    uint64_t t0 = wall_ns();
    int ok = ps2_disc_read(static_cast<const Ps2Disc*>(disc), lba, count, dst);
    uint64_t spent = wall_ns() - t0;
    disc_ns.fetch_add(spent, std::memory_order_relaxed);
    disc_sectors.fetch_add(count, std::memory_order_relaxed);
    // Only the game thread stores it; the statistics line swaps it to 0.
    if (spent > disc_max_ns.load(std::memory_order_relaxed))
        disc_max_ns.store(spent, std::memory_order_relaxed);
    return ok;
}

void tty(void*, const char* bytes, size_t count) { std::fwrite(bytes, 1, count, stdout); }
