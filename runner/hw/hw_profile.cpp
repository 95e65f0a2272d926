// The profile's benchmark is a random walk over a 256 KiB table: it stays in
// the caches and depends on every step, so it measures one core's latency
// rather than its vector width.
#include "runner/hw/hw_profile.h"

#include "runner/hw/hw_scan.h"

#include <SDL3/SDL.h>

#include <pthread.h>
#include <sched.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

extern "C" {
uint32_t cpu_sink;
}

namespace {

// The xorshift steps in ps2_hw_mix_pass turn 0 into 0 for good, so the walk has to start from a
// nonzero word.
constexpr uint32_t kStartX = 0x9E3779B9u;

// A monotonic clock keeps a change of the system time out of the measured spans.
uint64_t now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000ull + static_cast<uint64_t>(t.tv_nsec);
}

// passes passes from a fresh state; the final s comes back.
uint32_t mix_run(uint32_t* words, int passes) {
    // x and s restart on each call, but the table keeps what earlier runs wrote into it, so two
    // runs over one table do not end in the same s.
    uint32_t x = kStartX, s = 0;
    for (int i = 0; i < passes; ++i)
        ps2_hw_mix_pass(words, &x, &s);
    return s;
}

// One record per thread: the thread writes ns and sink, and the starter reads them after the join,
// so no lock is needed.
struct AllCoreRun {
    pthread_t thread;
    uint64_t ns;
    uint32_t sink;
};

// Each thread walks a table of its own, and the clock starts after the fill, so allocation and
// filling stay out of ns.
void* all_core_body(void* arg) {
    AllCoreRun* run = static_cast<AllCoreRun*>(arg);
    uint32_t* words = static_cast<uint32_t*>(std::malloc(PS2_HW_MIX_WORDS * sizeof(uint32_t)));
    // ns stays 0 here, which ps2_hw_cpu_score_all leaves out of its sum.
    if (!words)
        return nullptr;
    ps2_hw_mix_fill(words);
    uint64_t t0 = now_ns();
    run->sink = mix_run(words, 256);
    run->ns = now_ns() - t0;
    std::free(words);
    return nullptr;
}

} // namespace

extern "C" {

int ps2_hw_cpu_threads(void) {
    cpu_set_t set;
    CPU_ZERO(&set);
    int n = 0;
    // The call fails when the kernel's mask is larger than cpu_set_t; n is then still 0 and SDL's
    // count is taken.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        n = CPU_COUNT(&set);
    if (n <= 0)
        n = SDL_GetNumLogicalCPUCores();
    return n < 1 ? 1 : n;
}

uint64_t ps2_hw_ram_mib(void) {
    int ram = SDL_GetSystemRAM();
    return ram > 0 ? static_cast<uint64_t>(ram) : 0;
}

// The product wraps at 32 bits: word 2 is 4493645038 - 4294967296 = 198677742.
void ps2_hw_mix_fill(uint32_t* words) {
    for (uint32_t i = 0; i < PS2_HW_MIX_WORDS; ++i)
        words[i] = i * 2246822519u;
}

void ps2_hw_mix_pass(uint32_t* words, uint32_t* xp, uint32_t* sp) {
    uint32_t x = *xp, s = *sp;
    for (uint32_t i = 0; i < PS2_HW_MIX_WORDS; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The mask gives a valid index because PS2_HW_MIX_WORDS is a power of two. s comes from
        // the word loaded before, so the next address is not known until that load is done.
        uint32_t& w = words[(x ^ s) & (PS2_HW_MIX_WORDS - 1)];
        s = (w & 1) ? s + (w >> 3) : s ^ (w * 0x9E3779B1u);
        w = s + i;
    }
    *xp = x;
    *sp = s;
}

int ps2_hw_cpu_score(uint64_t shortest_ns) {
    if (shortest_ns == 0)
        return 0;
    // Past 1.96 s the division would give 0, which stands for "unmeasured", so a very slow core
    // gets 1. A run of 9.8 ms scores 1960000000 / 9800000 = 200.
    if (shortest_ns > 1960000000ull)
        return 1;
    uint64_t score = 1960000000ull / shortest_ns;
    return score > 10000 ? 10000 : static_cast<int>(score);
}

// 256 passes are four times the 64 of the single-core run, hence four times its constant. Adding
// half the divisor rounds to nearest: 3 s gives 9340000000 / 3000000000 = 3, where plain division
// would give 2.
int ps2_hw_cpu_score_all(const uint64_t* times_ns, int count) {
    uint64_t sum = 0;
    for (int i = 0; i < count; ++i)
        if (times_ns[i])
            sum += (7840000000ull + times_ns[i] / 2) / times_ns[i];
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

int ps2_hw_cpu_speed(void) {
    uint32_t* words = static_cast<uint32_t*>(std::malloc(PS2_HW_MIX_WORDS * sizeof(uint32_t)));
    if (!words)
        return 0;
    ps2_hw_mix_fill(words);
    // Untimed passes bring the table into the caches before the first measurement.
    mix_run(words, 128);
    uint64_t shortest = UINT64_MAX;
    uint32_t sink = 0;
    for (int run = 0; run < 5; ++run) {
        uint64_t t0 = now_ns();
        sink = mix_run(words, 64);
        uint64_t ns = now_ns() - t0;
        // Interruptions can only lengthen a run, so the shortest one is closest to the core's own
        // speed.
        if (ns < shortest)
            shortest = ns;
    }
    cpu_sink = sink;
    std::free(words);
    return ps2_hw_cpu_score(shortest);
}

int ps2_hw_cpu_speed_all(int count) {
    if (count < 1)
        count = 1;
    if (count > 256)
        count = 256;
    // The threads hold pointers to these elements, so the vector must not grow once the first one
    // has started. ns begins at 0, meaning not measured.
    std::vector<AllCoreRun> runs(static_cast<size_t>(count), AllCoreRun{});
    int started = 0;
    // The first failed creation ends the loop; the threads already running still count, and
    // exactly those are joined below.
    while (started < count && pthread_create(&runs[started].thread, nullptr, all_core_body, &runs[started]) == 0)
        ++started;
    if (started == 0)
        return 0;
    std::vector<uint64_t> times;
    for (int i = 0; i < started; ++i) {
        pthread_join(runs[i].thread, nullptr);
        times.push_back(runs[i].ns);
        cpu_sink = runs[i].sink;
    }
    return ps2_hw_cpu_score_all(times.data(), started);
}

// The rules are tried in order and the first match wins. An unknown speed (0) is not treated as
// slow: it passes both speed tests. With a discrete GPU, an interlock and 4 threads, speed 80
// gives high without a cap, while speed 60 gives medium with at most twice the lines.
void ps2_hw_pick(const Ps2HwProfileInput* in, Ps2HwProfile* out) {
    static const char* const kIntegrated =
        "integrated GPU, few threads or modest CPU: at most twice the console's lines";
    const char* sentence;
    if (in->gpu_kind == 1) {
        *out = {0, 1, 0, ""};
        sentence = "GPU run by the CPU: console resolution";
    } else if (!in->interlock) {
        *out = {0, 1, 0, ""};
        sentence = "no pixel interlock (cost grows with the pixels): console resolution";
    } else if (in->speed >= 1 && in->speed <= 49) {
        *out = {0, 1, 0, ""};
        sentence = "slow CPU core: console resolution";
    } else if (in->gpu_kind == 2) {
        *out = {1, 2, 0, ""};
        sentence = kIntegrated;
    } else if ((in->speed == 0 || in->speed >= 75) && in->cpu_threads > 2) {
        *out = {2, 0, 0, ""};
        sentence = "fast enough for the native resolution";
    } else {
        *out = {1, 2, 0, ""};
        sentence = kIntegrated;
    }
    // Each branch above assigns the whole record, clearing threads_ok and reason, so these two are
    // filled in last.
    out->threads_ok = in->cpu_threads > 1;
    std::snprintf(out->reason, sizeof out->reason, "%s (cpu %d threads speed %d, gpu %s %llu MiB, interlock %d)",
                  sentence, in->cpu_threads, in->speed, ps2_gpu_kind_name(in->gpu_kind),
                  static_cast<unsigned long long>(in->vram_mib), in->interlock);
}

} // extern "C"
