// Pictures from the GS to the pacer: captured once per vblank (on the GS
// worker when the graphics pipe runs, else on the game thread), and the
// snapshot files and frame sums that tests compare.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>

struct Ps2Gs;
struct Ps2Hw;
struct Ps2Kernel;
struct Ps2Gpu;
struct Ps2Live;

struct Ps2FrameHandoff {
    Ps2Gs* gs = nullptr;
    Ps2Hw* hw = nullptr;
    Ps2Kernel* kernel = nullptr;
    std::FILE* sums = nullptr;
    int32_t capture_on = 0;
    // The three buffers change roles by exchange; none is ever copied.
    uint32_t* capture = nullptr;
    uint64_t capture_capacity = 0;
    uint32_t capture_width = 0, capture_height = 0;
    std::mutex mutex;
    std::condition_variable cond;
    uint32_t* latest = nullptr;
    uint64_t latest_capacity = 0;
    uint32_t latest_width = 0, latest_height = 0;
    uint64_t marked = 0;
    uint64_t presented = 0;
    uint32_t* present = nullptr;
    uint64_t present_capacity = 0;
    const char* snap_dir = nullptr;
    uint64_t snap_every = 0, snap_from = 0;
    Ps2Gpu* scale_gpu = nullptr;
    uint64_t scale_at[8] = {};
    int32_t scale_to[8] = {};
    int32_t scale_count = 0;
    Ps2Live* live = nullptr;
    int32_t closed = 0;
};

// FNV-1a 64 over 8-byte little-endian words, the leftover bytes one by one.
uint64_t frame_checksum(const uint8_t* bytes, uint64_t size);
// Binary PPM of an RGBA picture; false on any failed write.
bool frame_write_ppm(std::FILE* f, const uint32_t* rgba, uint32_t width, uint32_t height);

void frame_snap(Ps2FrameHandoff* frames, uint64_t vblank);
void frame_sum(Ps2FrameHandoff* frames, uint64_t vblank);
// The graphics pipe's mark callback, on the GS worker; user is the hand-off.
// It captures (and sums) a picture only while capture_on is 1; else it has
// a renderer without a picture hook (the CPU one) draw what it holds.
void frame_mark(void* user, Ps2Gs* gs, uint64_t mark);

// Game thread, with workers: waits until the GS worker has marked vblank
// v - 1 and returns the time spent waiting in ns.
uint64_t frame_wait_marked(Ps2FrameHandoff* frames, uint64_t v);
// Game thread: the newest marked picture into the presentation buffer; false
// when nothing newer than the last presented one came.
bool frame_take_latest(Ps2FrameHandoff* frames, uint32_t* width, uint32_t* height);

// The game thread's side with workers: mark(mark_user, v) puts the mark into
// the pipe, then the wait for the GS worker (its ns added to *wait_ns), and
// with a window the pacing wait and the newest picture, or the previous one
// again when none came (no picture at all while capture_on is 0). 0 when
// the window refused it.
int frame_present_piped(Ps2FrameHandoff* frames, uint64_t v, int pal, void (*mark)(void* user, uint64_t v),
                        void* mark_user, uint64_t* wait_ns);

// Scheduled scale changes, "vblank:scale" entries separated by one character;
// at most 8, the rest ignored. Returns the count kept; *whole (when given)
// tells whether that was the whole text.
int32_t frame_parse_scales(const char* text, uint64_t* at, int32_t* to, bool* whole = nullptr);
