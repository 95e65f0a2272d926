// Callbacks that the runner installs into the guest machine's state objects.
#include "runner/run/runner.h"

#include "fileformats/ps2_disc.h"
#include "game_adaptation/tvk_graft.h"
#include "gpu/ps2_gpu.h"
#include "runner/window/display_settings.h"
#include "runner/window/frame_handoff.h"
#include "runner/window/frame_pacer.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_hw.h"

#include <cstdio>
#include <cstdlib>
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

// ---- Settings menu and grafts ----

namespace {
// With workers a change of scale asked for on the game thread reaches the
// renderer through the pipe, at the point of the game's stream where it was
// asked (after the mark of the vblank that asked), as without workers: a
// picture never depends on how far the GS worker has got.
Ps2Pipe* scale_pipe() { return frames.hw ? frames.hw->pipe : nullptr; }

void scale_on_worker(void* gpu, uint64_t multiple) { ps2_gpu_set_scale(static_cast<Ps2Gpu*>(gpu), int(multiple)); }

void native_on_worker(void* gpu, uint64_t size) {
    ps2_gpu_set_native(static_cast<Ps2Gpu*>(gpu), int32_t(uint32_t(size)), int32_t(uint32_t(size >> 32)));
}
} // namespace

int runner_set_scale(void* gpu, int multiple) {
    auto* g = static_cast<Ps2Gpu*>(gpu);
    if (Ps2Pipe* pipe = scale_pipe()) {
        ps2_pipe_call(pipe, scale_on_worker, g, uint64_t(uint32_t(multiple)));
        return ps2_gpu_scale_for(g, multiple);
    }
    return ps2_gpu_set_scale(g, multiple);
}

void runner_set_native(void* gpu, int width, int height) {
    auto* g = static_cast<Ps2Gpu*>(gpu);
    if (Ps2Pipe* pipe = scale_pipe())
        ps2_pipe_call(pipe, native_on_worker, g, uint64_t(uint32_t(width)) | uint64_t(uint32_t(height)) << 32);
    else
        ps2_gpu_set_native(g, width, height);
}

namespace {
// The frame-rate cap of the settings page: 30, or 25 on the European build
// while the 60 Hz code is off.
int32_t fps_cap() { return tvk_graft_region() == 2 && !runner_pal60 ? 25 : 30; }
} // namespace

void graft_get(void*, TvkGraftSettings* out) {
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    if (runner_live)
        s = ps2_live_options(runner_live);
    TvkGraftSettings g{};
    g.aspect = s.aspect >= 0 && s.aspect <= 2 ? s.aspect : 0;
    g.renderer = s.renderer >= 0 && s.renderer <= 4 ? s.renderer : 0;
    g.fps_cap = s.fps == 30 || (s.fps == 25 && fps_cap() == 25);
    g.fullscreen = s.fullscreen;
    g.scale_off = s.internal_scale == -1;
    g.filter = s.filter >= 0 && s.filter <= 2 ? s.filter : 0;
    g.vsync = s.vsync != 0;
    g.hdr = s.hdr != 0;
    g.dynamic = s.dynamic_scale != 0;
    if (runner_live)
        ps2_live_desktop_size(runner_live, &g.desktop_width, &g.desktop_height);
    // The table entry closest in area; the first of equally close ones.
    const int64_t area = int64_t{s.width} * s.height;
    int64_t best = -1;
    for (int i = 0; i < 24; ++i) {
        int64_t a = int64_t{tvk_window_sizes[i][0]} * tvk_window_sizes[i][1];
        int64_t d = a > area ? a - area : area - a;
        if (best < 0 || d < best) {
            best = d;
            g.size = i;
        }
    }
    *out = g;
}

void graft_set(void*, const TvkGraftSettings* in) {
    if (!runner_live)
        return;
    Ps2DisplaySettings s = ps2_live_options(runner_live);
    s.aspect = in->aspect;
    s.renderer = in->renderer;
    if (in->fps_cap)
        s.fps = fps_cap();
    else if (s.fps == 30 || s.fps == 25)
        s.fps = 0;
    s.fullscreen = in->fullscreen;
    if (in->scale_off)
        s.internal_scale = -1;
    else if (s.internal_scale == -1)
        s.internal_scale = 0;
    s.dynamic_scale = in->dynamic;
    s.filter = in->filter;
    if (!in->vsync)
        s.vsync = 0;
    else if (s.vsync == 0)
        s.vsync = 1;
    s.hdr = in->hdr;
    if (in->size >= 0 && in->size < 24) {
        s.width = tvk_window_sizes[in->size][0];
        s.height = tvk_window_sizes[in->size][1];
    }
    ps2_live_display(runner_live, &s);
}

void graft_quit(void* user) {
    menu_quit = 1;
    ps2_fault(static_cast<Ps2Ctx*>(user), PS2_FAULT_STOP, 0, 0);
}

// ---- Log copy ----

void export_log() {
    const char* log = std::getenv("PS2_ANDROID_LOG");
    const char* to = std::getenv("PS2_ANDROID_LOG_EXPORT");
    if (!log || !*log || !to || !*to)
        return;
    std::fflush(stderr);
    std::FILE* in = std::fopen(log, "rb");
    if (!in)
        return;
    std::FILE* out = std::fopen(to, "wb");
    if (out) {
        static char block[16384];
        for (;;) {
            size_t n = std::fread(block, 1, sizeof block, in);
            if (n == 0 || std::fwrite(block, 1, n, out) != n || n < sizeof block)
                break;
        }
        std::fclose(out);
    }
    std::fclose(in);
}
