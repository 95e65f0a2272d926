// trennel end to end, figures:
// - trennel's wall time, peak memory and rate (MiB of guest executable a second)
//   on a generated guest program with about 4 MiB of code;
// - recompiled guest kernels (checksum, sort, sieve, matrix products in integers
//   and floats, a mixed whole program, particles in floats, a switch
//   interpreter, and a loop of 90 M calls) against the same C built for the
//   host, as a ratio;
// - seven kernel kinds (tests/guest/bench: particles with square roots and
//   quotients, a hash table, a string search, a 64-bit mix, a switch
//   interpreter, 4x4 float matrix products, recursive Fibonacci) against
//   their gcc -O2 host builds: thread CPU time of n and 2n units of work, the
//   difference kept, the median ratio of alternating rounds;
// - the discovery corpus in eight parts: C bytes per part, and wall time and peak
//   memory of compiling the parts with the launcher's flags, up to 15 at once;
// - the game-library build of the generated program as ./tvk play makes it: wall
//   time, compiles at once and the memory of the whole build at its peak
//   (minutes; TVK_BENCH_BIG_PARTS=0 skips it).
#include "tests/native/native_host.h"
#include "tests/guest/bench/kernels.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using namespace tvk_native;
using Clock = std::chrono::steady_clock;

namespace {

struct Child {
    pid_t pid = -1;
};

Child spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Child c;
    if (posix_spawnp(&c.pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        c.pid = -1;
    return c;
}

// Waits for the child; returns its peak resident size in KiB, or -1 when it failed.
long finish(Child c) {
    if (c.pid < 0)
        return -1;
    int status = 0;
    rusage use{};
    if (wait4(c.pid, &status, 0, &use) != c.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return use.ru_maxrss;
}

struct Batch {
    double seconds = 0;
    long peak_kib = 0; // the largest of the children
    bool ok = true;
};

// Runs the commands with at most `parallel` at a time.
Batch run_all(const std::vector<std::vector<std::string>>& commands, size_t parallel) {
    Batch b;
    auto start = Clock::now();
    std::vector<Child> running;
    size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && running.size() < parallel)
            running.push_back(spawn(commands[next++]));
        long kib = finish(running.front());
        running.erase(running.begin());
        if (kib < 0)
            b.ok = false;
        b.peak_kib = std::max(b.peak_kib, kib);
    }
    b.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return b;
}

fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("tvk_native_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::vector<std::string> trennel_command(const std::string& elf, const fs::path& out) {
    return {TVK_TRENNEL,   elf,       "--select", "all", "--out", (out / "module.c").string(), "--split", "8",
            "--image-out", (out / "image.bin").string(), "--report", (out / "recomp.json").string()};
}

std::vector<std::vector<std::string>> part_compiles(const fs::path& dir, const fs::path& objs) {
    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < 8; ++i) {
        std::string part = (dir / ("module." + std::to_string(i) + ".c")).string();
        commands.push_back({TVK_CC, "-std=c11", "-O2", "-w", "-march=x86-64", "-ffp-contract=off", "-fPIC",
                            "-fvisibility=hidden", "-I" TVK_SOURCE_DIR, "-c", part, "-o",
                            (objs / ("module." + std::to_string(i) + ".o")).string()});
    }
    return commands;
}

void trennel_big_program(benchmark::State& state) {
    const std::string elf = tvk_test::fixture("native_big.elf");
    fs::path out = scratch("big");
    double wall = 0;
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        fs::create_directories(out);
        state.ResumeTiming();
        Batch b = run_all({trennel_command(elf, out)}, 1);
        if (!b.ok) {
            state.SkipWithError("trennel failed on the generated program");
            break;
        }
        wall += b.seconds;
        peak = std::max(peak, b.peak_kib);
    }
    uintmax_t code = 0;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".c")
            code += e.file_size();
    state.counters["wall_s"] = benchmark::Counter(wall / double(state.iterations()));
    state.counters["peak_MiB"] = benchmark::Counter(double(peak) / 1024.0);
    state.counters["guest_elf_KiB"] = benchmark::Counter(double(fs::file_size(elf)) / 1024.0);
    state.counters["MiB_per_s"] =
        benchmark::Counter(wall > 0 ? double(fs::file_size(elf)) / 1048576.0 / (wall / double(state.iterations())) : 0);
    state.counters["c_MiB"] = benchmark::Counter(double(code) / 1048576.0);
    fs::remove_all(out);
}
BENCHMARK(trennel_big_program)->Iterations(3)->Unit(benchmark::kMillisecond);

// One guest kernel against its host build, on the same buffer and arguments.
struct Kernel {
    const char* name;
    uint32_t size, a, b;
};

const Kernel kKernels[] = {
    {"nt_checksum", 1 << 16, 1 << 16, 7},
    {"nt_sort", 1 << 14, 4096, 1},
    {"nt_sieve", 1 << 20, 1 << 20, 0},
    {"nt_matmul", 1 << 14, 31, 5},
    {"nt_float_matmul", 1 << 14, 15, 5},
    {"nt_compute", 1 << 16, 40, 7},
    {"nt_particles", 1 << 14, 200, 7},
    {"nt_interp", 1 << 14, 1000000, 0x1234567},
};

void guest_kernel(benchmark::State& state) {
    const Kernel& k = kKernels[state.range(0)];
    state.SetLabel(k.name);
    static GuestGame game("native_o32_o2", false);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const Case* c = find_case(k.name);
    uint32_t at = game.address(k.name);
    if (!c || !at) {
        state.SkipWithError("no such kernel");
        return;
    }
    HostBuffer host(k.size);
    double native_s = 0, guest_s = 0;
    for (auto _ : state) {
        fill_pattern(host.data(), k.size, 42);
        auto t0 = Clock::now();
        uint32_t want = c->p(host.data(), k.size, k.a, k.b);
        auto t1 = Clock::now();
        game.fill_buffer(42, k.size);
        auto t2 = Clock::now();
        CallResult r = game.call_buffer(at, k.size, k.a, k.b);
        auto t3 = Clock::now();
        if (r.fault || uint32_t(r.v0) != want || std::memcmp(game.buffer(), host.data(), k.size) != 0) {
            state.SkipWithError("guest and host results differ");
            break;
        }
        native_s += std::chrono::duration<double>(t1 - t0).count();
        guest_s += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["native_us"] = benchmark::Counter(native_s / n * 1e6);
    state.counters["guest_us"] = benchmark::Counter(guest_s / n * 1e6);
    state.counters["guest_per_native"] = benchmark::Counter(native_s > 0 ? guest_s / native_s : 0);
}
BENCHMARK(guest_kernel)->DenseRange(0, 7)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct KernelKind {
    const char* name;
    BufferFn host;
    bool exact; // the guest result equals the host's
    uint32_t units;
};

const KernelKind kKinds[] = {
#define BENCH_KERNEL(name, exact, units) {#name, name, (exact) != 0, units},
#include "tests/guest/bench/kernels.def"
#undef BENCH_KERNEL
};

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each round times n and 2n units on the host and in the guest, alternating,
// and keeps t(2n) - t(n): the set-up both share drops out. With
// TVK_BENCH_AGAINST naming another build of the kernels' game library (a
// change's before or after), each round also times that build between the
// same host runs, first or second in turn, so that both see the same
// machine; against_per_this is its time over this build's.
void kernel_kind(benchmark::State& state) {
    const KernelKind& k = kKinds[state.range(0)];
    state.SetLabel(k.name);
    static GuestGame game("bench_kernels", false);
    static const char* against_path = std::getenv("TVK_BENCH_AGAINST");
    static std::unique_ptr<GuestGame> against =
        against_path && *against_path ? std::make_unique<GuestGame>("bench_kernels", false, against_path) : nullptr;
    for (GuestGame* g : {&game, against.get()}) {
        if (!g)
            continue;
        g->cycle_limit = uint64_t(1) << 40; // runs of seconds
        if (!g->error.empty()) {
            state.SkipWithError((g->library_path() + ": " + g->error).c_str());
            return;
        }
    }
    const uint32_t at = game.address(k.name);
    if (!at) {
        state.SkipWithError("no such kernel");
        return;
    }
    constexpr uint32_t kSize = 1 << 16, kSeed = 0x2545;
    HostBuffer host(kSize);
    auto native = [&](uint32_t n, uint32_t* result) {
        fill_pattern(host.data(), kSize, 42);
        double t0 = thread_seconds();
        *result = k.host(host.data(), kSize, n, kSeed);
        return thread_seconds() - t0;
    };
    std::string failure;
    uint64_t insns = 0; // guest instructions of this build's last run
    auto guest = [&](GuestGame& g, uint32_t n, uint32_t want) {
        g.fill_buffer(42, kSize);
        double t0 = thread_seconds();
        CallResult r = g.call_buffer(at, kSize, n, kSeed);
        double t = thread_seconds() - t0;
        if (&g == &game)
            insns = g.context().cycles / PS2_CYCLES_PER_INSN;
        if (r.fault)
            failure = g.library_path() + ": " + r.fault_text;
        else if (k.exact && (uint32_t(r.v0) != want || std::memcmp(g.buffer(), host.data(), kSize) != 0))
            failure = g.library_path() + ": guest and host results differ";
        return t;
    };
    // Both guest builds at n units, or at 2n, in the round's order.
    auto guests = [&](int round, uint32_t n, uint32_t want, double* mine, double* theirs) {
        if (against && round % 2)
            *theirs = guest(*against, n, want);
        *mine = guest(game, n, want);
        if (against && round % 2 == 0)
            *theirs = guest(*against, n, want);
    };
    const uint32_t n = k.units;
    std::vector<double> ratios, native_ms, guest_ms, against_ratios, against_ms;
    uint64_t guest_insns = 0; // of n units: the same in every round
    for (auto _ : state) {
        for (int round = 0; round < 9 && failure.empty(); ++round) {
            uint32_t r1 = 0, r2 = 0;
            double a1 = 0, a2 = 0, g1 = 0, g2 = 0;
            double n1 = native(n, &r1);
            guests(round, n, r1, &g1, &a1);
            uint64_t i1 = insns;
            double n2 = native(2 * n, &r2);
            guests(round, 2 * n, r2, &g2, &a2);
            guest_insns = insns - i1;
            double dn = n2 - n1, dg = g2 - g1, da = a2 - a1;
            if (dn <= 0 || dg <= 0 || (against && da <= 0))
                continue; // a round the machine disturbed
            ratios.push_back(dg / dn);
            native_ms.push_back(dn * 1e3);
            guest_ms.push_back(dg * 1e3);
            if (against) {
                against_ratios.push_back(da / dg);
                against_ms.push_back(da * 1e3);
            }
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(median(guest_ms) * 1e-3);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["n"] = benchmark::Counter(n);
    state.counters["native_ms"] = benchmark::Counter(median(native_ms));
    state.counters["guest_ms"] = benchmark::Counter(median(guest_ms));
    state.counters["guest_per_native"] = benchmark::Counter(median(ratios));
    // What the guest's own compiler made of the kernel: its instructions for
    // the work timed, and the host time each takes.
    state.counters["guest_minsn"] = benchmark::Counter(double(guest_insns) * 1e-6);
    state.counters["guest_ns_per_insn"] =
        benchmark::Counter(guest_insns ? median(guest_ms) * 1e6 / double(guest_insns) : 0);
    state.counters["lowest"] = benchmark::Counter(ratios.empty() ? 0 : ratios.front());
    state.counters["highest"] = benchmark::Counter(ratios.empty() ? 0 : ratios.back());
    if (against) {
        std::sort(against_ratios.begin(), against_ratios.end());
        state.counters["against_ms"] = benchmark::Counter(median(against_ms));
        state.counters["against_per_this"] = benchmark::Counter(median(against_ratios));
        state.counters["against_lowest"] = benchmark::Counter(against_ratios.empty() ? 0 : against_ratios.front());
        state.counters["against_highest"] = benchmark::Counter(against_ratios.empty() ? 0 : against_ratios.back());
    }
}
BENCHMARK(kernel_kind)->DenseRange(0, int(std::size(kKinds)) - 1)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// The call loop: 1,373 runs of 65,535 calls of a small leaf, about 90 M guest
// calls an iteration, against the host build.
void guest_call_loop(benchmark::State& state) {
    static GuestGame game("native_o32_o2", false);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const Case* c = find_case("nt_call_loop");
    uint32_t at = game.address("nt_call_loop");
    if (!c || !at) {
        state.SkipWithError("no such kernel");
        return;
    }
    constexpr int kRuns = 1373;
    double native_s = 0, guest_s = 0;
    for (auto _ : state) {
        uint32_t want = 0, got = 0;
        auto t0 = Clock::now();
        for (int i = 0; i < kRuns; ++i)
            want += c->w(0xffff, uint32_t(i), 3, 0);
        auto t1 = Clock::now();
        bool fault = false;
        for (int i = 0; i < kRuns && !fault; ++i) {
            const uint32_t args[4] = {0xffff, uint32_t(i), 3, 0};
            CallResult r = game.call_words(at, args, 4);
            fault = r.fault;
            got += uint32_t(r.v0);
        }
        auto t2 = Clock::now();
        if (fault || got != want) {
            state.SkipWithError("guest and host results differ");
            break;
        }
        native_s += std::chrono::duration<double>(t1 - t0).count();
        guest_s += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["native_ms"] = benchmark::Counter(native_s / n * 1e3);
    state.counters["guest_ms"] = benchmark::Counter(guest_s / n * 1e3);
    state.counters["guest_ns_per_call"] = benchmark::Counter(guest_s / n / (65535.0 * kRuns) * 1e9);
    state.counters["guest_per_native"] = benchmark::Counter(native_s > 0 ? guest_s / native_s : 0);
}
BENCHMARK(guest_call_loop)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void report_parts(benchmark::State& state, const fs::path& dir, const Batch& b) {
    for (int i = 0; i < 8; ++i)
        state.counters["bytes_" + std::to_string(i)] =
            benchmark::Counter(double(fs::file_size(dir / ("module." + std::to_string(i) + ".c"))));
    state.counters["compile_s"] = benchmark::Counter(b.seconds);
    state.counters["peak_MiB"] = benchmark::Counter(double(b.peak_kib) / 1024.0);
}

const char* const kCorpus[] = {"corpus_control_O0",       "corpus_control_O2",  "corpus_control_Os",
                               "corpus_control_O2_likely", "corpus_pointers_O0", "corpus_pointers_O2",
                               "corpus_pointers_Os",       "corpus_pointers_O2_likely"};

void corpus_parts(benchmark::State& state) {
    const char* name = kCorpus[state.range(0)];
    state.SetLabel(name);
    fs::path dir = tvk_test::fixture(std::string(name) + "_game");
    fs::path objs = scratch(name);
    Batch last;
    for (auto _ : state) {
        last = run_all(part_compiles(dir, objs), 15);
        if (!last.ok) {
            state.SkipWithError("a part did not compile");
            break;
        }
    }
    report_parts(state, dir, last);
    fs::remove_all(objs);
}
BENCHMARK(corpus_parts)->DenseRange(0, 7)->Iterations(3)->Unit(benchmark::kMillisecond);

// The processes of process group `group` now: their resident memory added up
// (bytes) and how many of them are the C compiler proper.
struct GroupSample {
    uint64_t rss = 0;
    int compilers = 0;
};

GroupSample sample_group(pid_t group) {
    GroupSample g;
    const long page = sysconf(_SC_PAGESIZE);
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::FILE* f = std::fopen((e.path() / "stat").c_str(), "r");
        if (!f)
            continue;
        char text[1024];
        size_t n = std::fread(text, 1, sizeof text - 1, f);
        std::fclose(f);
        text[n] = 0;
        const char* open = std::strchr(text, '(');
        const char* close = std::strrchr(text, ')');
        if (!open || !close)
            continue;
        // After the name: state, ppid, pgrp, then 20 more fields up to rss.
        char state = 0;
        long ppid = 0, pgrp = 0, rss = 0;
        const char* rest = close + 2;
        if (std::sscanf(rest, "%c %ld %ld", &state, &ppid, &pgrp) != 3 || pgrp != group || state == 'Z')
            continue;
        const char* field = rest;
        for (int i = 0; i < 21 && field; ++i) {
            field = std::strchr(field, ' ');
            if (field)
                ++field;
        }
        if (field && std::sscanf(field, "%ld", &rss) == 1)
            g.rss += uint64_t(rss) * uint64_t(page);
        if (std::string(open + 1, close) == "cc1")
            ++g.compilers;
    }
    return g;
}

// The game-library build of the generated program as `./tvk play` does it
// (cmake/build_game.sh: no disassembly comments, as many compiles at once as
// the processors and the memory available allow), with its whole process group
// sampled every 100 ms for the memory in use at once.
void big_program_parts(benchmark::State& state) {
    const char* on = std::getenv("TVK_BENCH_BIG_PARTS");
    if (on && std::string(on) == "0") {
        state.SkipWithError("TVK_BENCH_BIG_PARTS=0: the generated program's build is skipped");
        return;
    }
    fs::path out = scratch("big_parts");
    const std::string script = std::string(TVK_SOURCE_DIR) + "/cmake/build_game.sh";
    const std::string game = (out / "game").string();
    const std::string elf = tvk_test::fixture("native_big.elf");
    const char* argv[] = {script.c_str(), TVK_TRENNEL, TVK_QUORREL, elf.c_str(), game.c_str(), TVK_SOURCE_DIR, nullptr};
    double seconds = 0;
    GroupSample peak;
    for (auto _ : state) {
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setpgroup(&attr, 0);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        pid_t pid = -1;
        auto start = Clock::now();
        int err = posix_spawn(&pid, argv[0], nullptr, &attr, const_cast<char* const*>(argv), environ);
        posix_spawnattr_destroy(&attr);
        if (err != 0) {
            state.SkipWithError("cmake/build_game.sh did not start");
            break;
        }
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            GroupSample g = sample_group(pid);
            peak.rss = std::max(peak.rss, g.rss);
            peak.compilers = std::max(peak.compilers, g.compilers);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the generated program's game build failed");
            break;
        }
    }
    state.counters["build_s"] = benchmark::Counter(seconds);
    state.counters["compiles_at_once"] = benchmark::Counter(peak.compilers);
    state.counters["peak_MiB"] = benchmark::Counter(double(peak.rss) / 1048576.0);
    fs::remove_all(out);
}
BENCHMARK(big_program_parts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
