// Sampling: a CPU-time timer per thread sends that thread SIGPROF each
// millisecond it runs; the handler only drops the interrupted address into a
// ring, and one sampler thread counts the ring into a table and writes the
// dump. The handler takes no lock and allocates nothing, so it is safe
// wherever the thread was stopped.
#include "runner/sampler/sampler.h"

#include "runner/sampler/sampler_internal.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The process's one profiler.
Ps2SamplerState state;
char out_path[1024];
std::atomic<bool> running;
bool ran;
pthread_t sampler;

// Lets a stop cut the sampler's sleep short. Plain statics without
// destructors: an early exit of the process may leave the sampler waiting.
pthread_mutex_t sleep_mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t sleep_cv = PTHREAD_COND_INITIALIZER;

constexpr int kDumpEveryRounds = 20;
constexpr long kRoundNs = 100000000;

void sleep_one_round() {
    timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_nsec += kRoundNs;
    if (until.tv_nsec >= 1000000000) {
        until.tv_nsec -= 1000000000;
        ++until.tv_sec;
    }
    pthread_mutex_lock(&sleep_mutex);
    while (running.load() && pthread_cond_clockwait(&sleep_cv, &sleep_mutex, CLOCK_MONOTONIC, &until) == 0) {
    }
    pthread_mutex_unlock(&sleep_mutex);
}

int32_t thread_id() { return static_cast<int32_t>(syscall(SYS_gettid)); }

// The kernel's clock id for one thread's CPU time (per-thread, scheduler clock).
clockid_t thread_cpu_clock(int32_t tid) {
    return static_cast<clockid_t>((~static_cast<uint32_t>(tid) << 3) | 6u);
}

void on_sigprof(int, siginfo_t*, void* context) {
    int saved = errno;
    const ucontext_t* uc = static_cast<const ucontext_t*>(context);
    uint32_t pos = state.ring_head.fetch_add(1, std::memory_order_relaxed);
    Ps2SamplerSlot& slot = state.ring[pos % kSamplerRingSlots];
    slot.address.store(static_cast<uint64_t>(uc->uc_mcontext.gregs[REG_RIP]), std::memory_order_relaxed);
    slot.thread.store(static_cast<uint32_t>(syscall(SYS_gettid)), std::memory_order_relaxed);
    errno = saved;
}

bool is_known(const Ps2SamplerState* s, int32_t id) {
    for (int i = 0; i < s->nthreads; ++i)
        if (s->threads[i].id == id)
            return true;
    return false;
}

// All digits and positive, else 0.
int32_t task_id(const char* name) {
    if (!*name)
        return 0;
    long v = 0;
    for (const char* p = name; *p; ++p) {
        if (*p < '0' || *p > '9' || v > 0x7fffffffL / 10)
            return 0;
        v = v * 10 + (*p - '0');
    }
    return v > 0x7fffffff ? 0 : static_cast<int32_t>(v);
}

void* sampler_main(void*) {
    const int32_t self = thread_id();
    for (unsigned round = 1; running.load(); ++round) {
        ps2_sampler_watch_threads(&state, "/proc/self/task", self);
        sleep_one_round();
        ps2_sampler_drain(&state);
        if (round % kDumpEveryRounds == 0)
            ps2_sampler_write_dump(&state, out_path, "/proc/self/maps");
    }
    return nullptr;
}

} // namespace

void ps2_sampler_drain(Ps2SamplerState* s) {
    const uint32_t head = s->ring_head.load(std::memory_order_acquire);
    uint32_t pos = s->ring_tail;
    // Slots lapped by the handler before they were read.
    if (head - pos > kSamplerRingSlots) {
        s->lost += head - pos - kSamplerRingSlots;
        pos = head - kSamplerRingSlots;
    }
    for (; pos != head; ++pos) {
        const Ps2SamplerSlot& slot = s->ring[pos % kSamplerRingSlots];
        const uint64_t address = slot.address.load(std::memory_order_relaxed);
        const uint32_t thread = slot.thread.load(std::memory_order_relaxed);
        const uint64_t h = (address ^ (static_cast<uint64_t>(thread) << 40)) * 0x9E3779B97F4A7C15ull;
        uint32_t at = static_cast<uint32_t>(h >> (64 - kSamplerTableBits));
        bool counted = false;
        for (int probe = 0; probe < kSamplerProbe; ++probe, at = (at + 1) & (kSamplerTableSize - 1)) {
            Ps2SamplerEntry& e = s->tab[at];
            if (e.count == 0) {
                e = {address, thread, 1};
                counted = true;
                break;
            }
            if (e.address == address && e.thread == thread) {
                ++e.count;
                counted = true;
                break;
            }
        }
        if (counted)
            ++s->taken;
        else
            ++s->lost;
    }
    s->ring_tail = head;
}

int ps2_sampler_watch_threads(Ps2SamplerState* s, const char* task_dir, int32_t self) {
    DIR* dir = opendir(task_dir);
    if (!dir)
        return 0;
    int joined = 0;
    while (dirent* d = readdir(dir)) {
        if (s->nthreads >= kSamplerMaxThreads)
            break;
        const int32_t id = task_id(d->d_name);
        if (id <= 0 || id == self || is_known(s, id))
            continue;

        sigevent ev;
        std::memset(&ev, 0, sizeof ev);
        ev.sigev_notify = SIGEV_THREAD_ID;
        ev.sigev_signo = SIGPROF;
        ev._sigev_un._tid = id;
        timer_t timer;
        if (timer_create(thread_cpu_clock(id), &ev, &timer) != 0)
            continue;
        itimerspec every{};
        every.it_value.tv_nsec = 1000000;
        every.it_interval.tv_nsec = 1000000;
        if (timer_settime(timer, 0, &every, nullptr) != 0) {
            timer_delete(timer);
            continue;
        }

        Ps2SamplerThread& t = s->threads[s->nthreads++];
        t.id = id;
        t.timer = timer;
        t.name[0] = 0;
        std::string comm = std::string(task_dir) + "/" + d->d_name + "/comm";
        if (std::FILE* f = std::fopen(comm.c_str(), "r")) {
            char line[64] = "";
            if (std::fgets(line, sizeof line, f)) {
                // The first word of the thread's name, cut to the record's field.
                line[std::strcspn(line, "\n ")] = 0;
                line[sizeof t.name - 1] = 0;
                std::memcpy(t.name, line, sizeof t.name);
            }
            std::fclose(f);
        }
        ++joined;
    }
    closedir(dir);
    return joined;
}

void ps2_sampler_delete_timers(Ps2SamplerState* s) {
    for (int i = 0; i < s->nthreads; ++i)
        timer_delete(s->threads[i].timer);
}

bool ps2_sampler_write_dump(const Ps2SamplerState* s, const char* path, const char* maps_path) {
    // The new dump takes the old one's place by rename, which would as well
    // replace a device or a pipe of that name (run as root, /dev/null itself).
    struct stat st;
    if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EEXIST;
        return false;
    }
    const std::string tmp = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "ps2-sampler 1 linux\n");
    std::fprintf(f, "taken %llu lost %llu\n", static_cast<unsigned long long>(s->taken),
                 static_cast<unsigned long long>(s->lost));

    if (std::FILE* maps = std::fopen(maps_path, "r")) {
        char line[1200];
        while (std::fgets(line, sizeof line, maps)) {
            size_t len = std::strlen(line);
            const bool whole = len && line[len - 1] == '\n';
            if (!whole) {
                int c;
                while ((c = std::fgetc(maps)) != EOF && c != '\n') {
                }
            }
            // Address range, a space, then the permission field.
            const char* perms = std::strchr(line, ' ');
            if (!perms)
                continue;
            ++perms;
            const size_t perms_len = std::strcspn(perms, " \n");
            if (!std::memchr(perms, 'x', perms_len))
                continue;
            std::fputs("map ", f);
            std::fputs(line, f);
            if (!whole)
                std::fputc('\n', f);
        }
        std::fclose(maps);
    }

    for (int i = 0; i < s->nthreads; ++i)
        std::fprintf(f, "thread %d %s\n", s->threads[i].id, s->threads[i].name[0] ? s->threads[i].name : "?");

    for (uint32_t i = 0; i < kSamplerTableSize; ++i) {
        const Ps2SamplerEntry& e = s->tab[i];
        if (e.count)
            std::fprintf(f, "s %u %llx %u\n", e.thread, static_cast<unsigned long long>(e.address), e.count);
    }

    // A short write keeps the previous dump in place.
    const bool written = !std::ferror(f);
    if (std::fclose(f) != 0 || !written) {
        std::remove(tmp.c_str());
        return false;
    }
    // rename replaces the old dump in one step: a reader sees the old or the new.
    if (std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

extern "C" {

int ps2_sampler_start(const char* path) {
    if (ran || !path || !*path || std::strlen(path) >= sizeof out_path)
        return 0;
    state.tab = static_cast<Ps2SamplerEntry*>(std::calloc(kSamplerTableSize, sizeof(Ps2SamplerEntry)));
    if (!state.tab)
        return 0;
    std::snprintf(out_path, sizeof out_path, "%s", path);

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = on_sigprof;
    sa.sa_flags = SA_RESTART | SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGPROF, &sa, nullptr) != 0) {
        std::free(state.tab);
        state.tab = nullptr;
        return 0;
    }
    // The threads there now, the caller among them, get their timers before
    // start returns: the sampler thread's first round may come late on a busy
    // machine, after a short run has already ended.
    ps2_sampler_watch_threads(&state, "/proc/self/task", 0);
    running.exchange(true);
    if (pthread_create(&sampler, nullptr, sampler_main, nullptr) != 0) {
        running.exchange(false);
        ps2_sampler_delete_timers(&state);
        state.nthreads = 0;
        std::free(state.tab);
        state.tab = nullptr;
        return 0;
    }
    ran = true;
    return 1;
}

void ps2_sampler_stop(void) {
    if (!running.exchange(false))
        return;
    pthread_mutex_lock(&sleep_mutex);
    pthread_cond_broadcast(&sleep_cv);
    pthread_mutex_unlock(&sleep_mutex);
    pthread_join(sampler, nullptr);
    ps2_sampler_delete_timers(&state);
    ps2_sampler_drain(&state);
    ps2_sampler_write_dump(&state, out_path, "/proc/self/maps");
    // The handler stays installed: a signal already on its way still lands in
    // the ring, never in the default action that would end the process.
    std::free(state.tab);
    state.tab = nullptr;
}

} // extern "C"
