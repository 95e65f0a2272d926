// The sampler's state and the steps of its thread, apart from the process's
// one running instance, so that tests can drive them on their own state.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

constexpr uint32_t kSamplerRingSlots = 65536;
constexpr uint32_t kSamplerTableBits = 18;
constexpr uint32_t kSamplerTableSize = 1u << kSamplerTableBits;
constexpr int kSamplerProbe = 64;
constexpr int kSamplerMaxThreads = 256;

// Written by the signal handler, read by the sampler thread.
struct Ps2SamplerSlot {
    std::atomic<uint64_t> address;
    std::atomic<uint32_t> thread;
};

struct Ps2SamplerEntry {
    uint64_t address;
    uint32_t thread;
    uint32_t count; // 0: free
};

struct Ps2SamplerThread {
    int32_t id;
    timer_t timer;
    char name[20];
};

struct Ps2SamplerState {
    Ps2SamplerSlot ring[kSamplerRingSlots];
    std::atomic<uint32_t> ring_head;
    uint32_t ring_tail;
    Ps2SamplerEntry* tab; // kSamplerTableSize entries
    uint64_t taken;
    uint64_t lost;
    Ps2SamplerThread threads[kSamplerMaxThreads];
    int nthreads;
};

// Counts the unread ring slots into the table.
void ps2_sampler_drain(Ps2SamplerState* s);

// Gives every thread listed in task_dir (a /proc/<pid>/task folder) that is
// not self and not known yet a 1 ms CPU-time timer that sends it SIGPROF, and
// records it with the first word of its comm file. Returns how many joined.
int ps2_sampler_watch_threads(Ps2SamplerState* s, const char* task_dir, int32_t self);

// Deletes every recorded timer.
void ps2_sampler_delete_timers(Ps2SamplerState* s);

// The dump under path + ".tmp", then renamed over path; maps_path is the
// memory map to copy the executable lines from. False when nothing was written.
bool ps2_sampler_write_dump(const Ps2SamplerState* s, const char* path, const char* maps_path);
