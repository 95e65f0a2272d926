// The runner's per-vblank work on the game thread, and the vblank limit that
// wraps it.
#include "runner/run/runner.h"

#include "game_adaptation/ps2_mods.h"
#include "game_adaptation/tvk_graft.h"
#include "runner/window/frame_handoff.h"
#include "runner/window/frame_pacer.h"
#include "runner/window/pacer_report.h"
#include "runner/audio/runner_audio.h"
#include "runner/run/vblank_work.h"
#include "gpu/ps2_gpu.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"
#include "texture_replacement/ps2_texpack.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

uint64_t vblank_limit;
uint64_t ee_wait_ns;
uint64_t mods_written;

namespace {
Ps2VblankFn inner_vblank;
void* inner_vblank_user;

Ps2PokeList pokes;
bool pokes_read;

Ps2LivePeriod previous_period;

struct HookState {
    Ps2Ctx* ctx;
    Ps2FrameHandoff* frames;
};

void write_pokes(void* u) { ps2_pokes_write(&pokes, static_cast<HookState*>(u)->ctx->ram); }

void patch_mods(void* u) {
    mods_written += ps2_mods_patch(runner_mods, runner_nmods, static_cast<HookState*>(u)->ctx->ram, PS2_RAM_SIZE);
}

void graft_vblank(void* u) { tvk_graft_vblank(static_cast<HookState*>(u)->ctx); }

void live_statistics(void*, uint64_t v) {
    Ps2LivePeriod now{};
    if (raud.audio) {
        Ps2AudioStats a;
        ps2_audio_stats(&a, raud.audio);
        now.underruns = a.underruns;
    }
    ps2_live_stats(&now.live, runner_live);
    now.ns = ps2_live_now_ns();
    now.vblank = v;
    now.ee_wait_ns = ee_wait_ns;
    Ps2Pipe* pipe = frames.hw ? frames.hw->pipe : nullptr;
    if (pipe)
        ps2_pipe_idle_ns(pipe, &now.vif_idle_ns, &now.gs_idle_ns);
    if (report_gpu)
        now.gpu_ns = ps2_gpu_submit_ns(report_gpu);
    now.disc_ns = disc_ns.load(std::memory_order_relaxed);
    now.disc_sectors = disc_sectors.load(std::memory_order_relaxed);
    uint64_t worst = disc_max_ns.exchange(0, std::memory_order_relaxed);
    char line[600];
    if (ps2_live_period_line(line, sizeof line, &previous_period, &now, pipe != nullptr, worst)) {
        std::fputs(line, stderr);
        std::fflush(stderr);
    }
    export_log();
    previous_period = now;
}

void mark_pipe(void* pipe, uint64_t v) { ps2_pipe_mark(static_cast<Ps2Pipe*>(pipe), v); }

void save_usage(void*) { ps2_gpu_texpack_usage_save(usage_gpu); }

void check_card(void*) { runner_card_check(&rcard); }

int present(void* u, uint64_t v) {
    auto* h = static_cast<HookState*>(u);
    Ps2FrameHandoff* frames = h->frames;
    const int pal = frames->kernel->pal;
    // With workers the mark goes in whether or not a picture is wanted: it
    // keeps the game thread at most one vblank ahead of the GS worker, which
    // would otherwise fall behind by as much as the rings hold, all of it to
    // be drawn before the run can end.
    if (Ps2Pipe* pipe = frames->hw ? frames->hw->pipe : nullptr)
        return frame_present_piped(frames, v, pal, mark_pipe, pipe, &ee_wait_ns);
    // No picture is needed: the pacer still keeps time and counts.
    if (!frames->capture_on)
        return frames->live ? ps2_live_present(frames->live, nullptr, 0, 0, pal) : 1;
    if (!ps2_live_capture(frames->gs, &frames->capture, &frames->capture_capacity, &frames->capture_width,
                          &frames->capture_height, frames->gs ? frames->gs->field : 0)) {
        frames->capture_width = 0;
        frames->capture_height = 0;
    }
    frame_sum(frames, v);
    if (!frames->live)
        return 1;
    // The captured buffer changes places with the pacer's: no copy.
    return ps2_live_present_swap(frames->live, &frames->capture, &frames->capture_capacity, frames->capture_width,
                                 frames->capture_height, pal);
}

} // namespace

void runner_vblank(Ps2Ctx* c, void* user) {
    auto* frames = static_cast<Ps2FrameHandoff*>(user);
    const uint64_t v = frames->kernel->vblank_count;
    if (int sig = runner_stop_signal()) {
        std::fprintf(stderr, "runner: %s received at VBLANK %llu\n", sig == SIGINT ? "SIGINT" : "SIGTERM",
                     static_cast<unsigned long long>(v));
        // As a closed window: the run ends with 5 and nothing is held on screen.
        frames->closed = 1;
        ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    }
    if (!pokes_read) {
        const char* list = std::getenv("PS2_RUNNER_POKE");
        if (!ps2_pokes_parse(list, &pokes))
            std::fprintf(stderr, "runner: PS2_RUNNER_POKE=%s: entries from %u on ignored (addr=value in hex, at most 16)\n",
                         list, pokes.count + 1);
        pokes_read = true;
    }
    HookState state{c, frames};
    Ps2VblankWork w{};
    w.user = &state;
    if (pokes.count)
        w.pokes = write_pokes;
    if (usage_gpu)
        w.usage_save = save_usage;
    if (runner_nmods)
        w.mods = patch_mods;
    if (grafts == 1)
        w.grafts = graft_vblank;
    if (rcard.card_path[0])
        w.card_check = check_card;
    if (runner_live)
        w.stats = live_statistics;
    w.stats_every = stats_every;
    w.present = present;
    if (!ps2_vblank_work(&w, v)) {
        frames->closed = 1;
        ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    }
}

void limit_vblank(Ps2Ctx* c, void* user) {
    if (inner_vblank)
        inner_vblank(c, inner_vblank_user);
    const Ps2Kernel* k = static_cast<const Ps2Kernel*>(user);
    if (k->vblank_count >= vblank_limit) {
        vblank_limit_hit = 1;
        ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    }
}

void wrap_vblank_limit(Ps2Kernel* k) {
    inner_vblank = k->vblank_hook;
    inner_vblank_user = k->vblank_user;
    k->vblank_hook = limit_vblank;
    k->vblank_user = k;
}
