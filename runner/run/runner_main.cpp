// halvard: builds the console around the game library, then hands the main
// thread to the EE kernel, which never returns; the run ends through a fault
// that jumps back here. A failed start-up step returns its exit code at once
// (the process ends, so nothing is freed on that way).
#include "runner/run/runner.h"
#include "runner/run/exit_status.h"

#include "fileformats/ps2_disc.h"
#include "game_adaptation/ps2_mods.h"
#include "game_adaptation/tvk_graft.h"
#include "iop/ps2_iop.h"
#include "runner/window/display_startup.h"
#include "runner/window/frame_pacer.h"
#include "runner/input/host_input.h"
#include "runner/hw/hw_startup.h"
#include "runner/input/pad_chain.h"
#include "runner/run/renderer_choice.h"
#include "runner/run/report_lines.h"
#include "runner/run/run_end_steps.h"
#include "runner/window/pacer_report.h"
#include "runner/audio/runner_audio.h"
#include "runner/sampler/sampler.h"
#include "texture_replacement/ps2_texpack.h"
#include "iop/card/iop_mcserv.h"
#include "iop/pad/iop_padman.h"
#include "iop/sound/ps2_iop_am.h"
#include "iop/adx/ps2_iop_cri.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"
#include "runtime/ps2_sw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The runtime state objects: one each, alive for the whole process.
Ps2Ctx ctx;
Ps2Kernel kernel;
Ps2Iop iop;
Ps2Gs gs;
Ps2Hw hw;
Ps2Vu vu1;
Ps2Vif1 vif1;
alignas(16) uint8_t scratchpad[PS2_SPR_SIZE];
uint32_t* gs_mem; // 4 MiB GS local memory

Ps2Disc* disc;
// Where the IOP's CD/DVD server will find the disc: the disc itself, or the
// mods' overlay in front of it.
struct DiscSlots {
    void* user;
    Ps2DiscFindFn find;
    Ps2DiscReadFn read;
} disc_slots;

Ps2HostInput* host_input;
Ps2RunnerInput rin;
bool confirm_on;

Ps2ModDisc* mod_disc;

// The renderer to start and whether PS2_RUNNER_RENDERER named it.
const char* runner_renderer = "auto";
bool runner_renderer_explicit;

bool non_empty(const char* s) { return s && *s; }

bool begins_with_1(const char* s) { return s && s[0] == '1'; }

// A whole decimal number and nothing else; false for anything else, such as
// "abc", "2x" or a number past 64 bits.
bool whole_number(const char* s, uint64_t* out) {
    if (!s || !*s)
        return false;
    uint64_t v = 0;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9')
            return false;
        const uint64_t d = static_cast<uint64_t>(*s - '0');
        if (v > (UINT64_MAX - d) / 10)
            return false;
        v = v * 10 + d;
    }
    *out = v;
    return true;
}

// The entry address: one to eight hexadecimal digits, "0x" in front allowed.
bool entry_address(const char* s, uint32_t* out) {
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s += 2;
    size_t n = std::strlen(s);
    if (n == 0 || n > 8 || std::strspn(s, "0123456789abcdefABCDEF") != n)
        return false;
    *out = static_cast<uint32_t>(std::strtoul(s, nullptr, 16));
    return true;
}

// A vblank count from the environment; a value that is no whole number is
// reported and the default stays.
uint64_t vblank_setting(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!non_empty(text))
        return fallback;
    uint64_t v;
    if (whole_number(text, &v))
        return v;
    std::fprintf(stderr, "runner: %s=%s ignored (a whole number of vblanks)\n", name, text);
    return fallback;
}

// PS2_RUNNER_SCALE: -1 (console resolution), 0 (automatic) or a multiple,
// which the renderer takes up to 4; false when it is unset or ignored.
bool scale_setting(int32_t* out) {
    const char* text = std::getenv("PS2_RUNNER_SCALE");
    if (!non_empty(text))
        return false;
    uint64_t v;
    if (std::strcmp(text, "-1") == 0) {
        *out = -1;
        return true;
    }
    if (!whole_number(text, &v)) {
        std::fprintf(stderr, "runner: PS2_RUNNER_SCALE=%s ignored (a whole number from 1 to 4)\n", text);
        return false;
    }
    if (v > 4) {
        // Taken as the largest multiple rather than cut to 32 bits.
        std::fprintf(stderr, "runner: PS2_RUNNER_SCALE=%s is more than 4: 4 used\n", text);
        v = 4;
    }
    *out = static_cast<int32_t>(v);
    return true;
}

// The renderers that started: held until the run end. The GPU one stays null
// until a hardware renderer can start.
Ps2Gpu* gpu;
Ps2Sw* sw;
const char* runner_api;
Ps2HwProfile hw_profile;

// Tries the GPU renderers, wanted one first; then the CPU renderer or none.
// Returns 0 to go on, else the exit code of the start-up.
int start_renderer() {
    int order[3] = {0, 1, 2};
    bool matched = false;
    for (int i = 0; i < 3; ++i) {
        if (std::strcmp(runner_renderer, ps2_gpu_api_name(order[i])) == 0) {
            int api = order[i];
            for (int j = i; j > 0; --j)
                order[j] = order[j - 1];
            order[0] = api;
            matched = true;
            break;
        }
    }
    const char* name = runner_renderer;
    if (matched || std::strcmp(name, "auto") == 0) {
        Ps2GpuOptions options{};
        options.software = !begins_with_1(std::getenv("PS2_VK_HARDWARE"));
        options.validate = begins_with_1(std::getenv("PS2_RUNNER_VALIDATE"));
        options.no_interlock = begins_with_1(std::getenv("PS2_VK_NO_INTERLOCK"));
        int tries = runner_renderer_explicit && matched ? 1 : 3;
        char error[256] = "";
        for (int i = 0; i < tries && !gpu; ++i) {
            const char* api_name = ps2_gpu_api_name(order[i]);
            if (!ps2_gpu_api_built(order[i])) {
                std::snprintf(error, sizeof error, "%s: not built in this version", api_name);
                continue;
            }
            options.api = order[i];
            char text[200] = "";
            gpu = ps2_gpu_create(&options, text, sizeof text);
            if (!gpu) {
                std::snprintf(error, sizeof error, "%s: %s", api_name, text);
                std::fprintf(stderr, "runner: renderer %s unavailable (%s)\n", api_name, text);
            }
        }
        if (!gpu) {
            // Only a named renderer ends the run; "auto" asked for no API.
            if (runner_renderer_explicit && matched) {
                std::fprintf(stderr, "runner: %s\n", error);
                return kExitNoRenderer;
            }
            std::fprintf(stderr, "runner: GPU renderer unavailable (%s): CPU renderer\n", error);
            name = "cpu";
        } else if (std::strcmp(name, "auto") == 0 && runner_gpu_figures(gpu).kind == 1 &&
                   !renderer_gpu_only_wish(std::getenv("PS2_RUNNER_DISPLAY"), stderr)) {
            // A GPU run by the CPU draws several times slower than the CPU
            // renderer on the same processor.
            const char* api = ps2_gpu_api_name(ps2_gpu_api(gpu));
            std::fprintf(stderr, "runner: %s device %s runs on the CPU: the CPU renderer is faster here "
                                 "(PS2_RUNNER_RENDERER=%s keeps it)\n", api, runner_gpu_figures(gpu).name, api);
            ps2_gpu_destroy(gpu);
            gpu = nullptr;
            name = "cpu";
        } else {
            ps2_gpu_attach(gpu, &gs);
            runner_api = ps2_gpu_api_name(ps2_gpu_api(gpu));
            const RunnerGpuFigures figures = runner_gpu_figures(gpu);
            std::fprintf(stderr, "runner: renderer %s %s%s\n", runner_api, figures.name,
                         figures.interlock ? "" : " (no pixel interlock)");
            runner_hw_scan(gpu, stderr);
            runner_texture_start(gpu, disc);
        }
    }
    if (std::strcmp(name, "cpu") == 0) {
        sw = ps2_sw_create();
        if (!sw) {
            std::fprintf(stderr, "runner: out of memory\n");
            return kExitStartup;
        }
        ps2_sw_attach(sw, &gs);
        std::fprintf(stderr, "runner: renderer CPU\n");
    } else if (!gpu && std::strcmp(name, "none") != 0) {
        std::fprintf(stderr, "runner: unknown PS2_RUNNER_RENDERER '%s' (auto, vulkan, opengl, direct3d11, cpu, none)\n",
                     name);
        return kExitStartup;
    }
    runner_hw_scan(nullptr, stderr);
    hw_profile = runner_hw_profile(gpu, sw != nullptr, std::getenv("PS2_RUNNER_PROFILE"), stderr);
    if (sw)
        ps2_sw_set_threads(sw, renderer_cpu_threads(std::getenv("PS2_RUNNER_CPU_THREADS"), hw_profile.threads_ok,
                                                    runner_hw_threads(), stderr));
    return 0;
}


int usage() {
    std::fprintf(stderr, "usage: runner <image.bin> <entry-hex> [display.ppm]\n");
    return kExitStartup;
}

const TvkGraftHost host = {&ctx, graft_get, graft_set, graft_quit};

bool fits_ram(uint32_t address, uint32_t size) { return size <= PS2_RAM_SIZE && address <= PS2_RAM_SIZE - size; }

// Mods from PS2_RUNNER_MODS_DIR: listed, checked against the game id, and
// their file replacements laid over the disc, lowest priority first.
void start_mods(const char* folder) {
    char* state = ps2_mods_load_state(std::getenv("PS2_RUNNER_MODS_STATE"), stderr);
    runner_nmods = ps2_mods_scan(folder, runner_mods, 64, state, stderr);
    std::free(state);

    const char* game_id = std::getenv("PS2_RUNNER_GAME_ID");
    for (uint32_t i = 0; i < runner_nmods; ++i) {
        Ps2Mod& m = runner_mods[i];
        if (m.enabled && m.game[0] && non_empty(game_id) && std::strcmp(m.game, game_id) != 0) {
            std::fprintf(stderr, "runner: mod %s is made for %s, not %s: not used\n", m.id, m.game, game_id);
            m.enabled = 0;
        }
        std::fprintf(stderr, "runner: mod %s \"%s\" %s%s (patches=%u files=%u textures=%s)\n", m.id, m.name,
                     m.enabled ? "on" : "off", m.scope == 1 ? ", game" : "", m.patch_count, m.file_count,
                     m.is_zip ? "zip" : (m.textures[0] ? m.textures : "-"));
        // The patch stays in the table (its mod is fine otherwise) but is
        // skipped at every vblank: say so once rather than never.
        uint32_t first = 0;
        if (unsigned outside = ps2_mod_patches_outside(&m, PS2_RAM_SIZE, &first)) {
            const Ps2ModPatch& p = m.patches[first];
            std::fprintf(stderr,
                         "runner: mod %s: %u patch%s past the 32 MiB of RAM, never written (the first: patch %u at "
                         "%08x%s)\n",
                         m.id, outside, outside == 1 ? "" : "es", first + 1,
                         fits_ram(p.address, p.size) ? p.if_address : p.address,
                         fits_ram(p.address, p.size) ? ", its condition" : "");
        }
    }

    mod_disc =
        ps2_mods_lay_files(runner_mods, runner_nmods, disc, disc_find, disc_read, ps2_disc_sectors(disc), stderr);
    if (mod_disc)
        disc_slots = {mod_disc, ps2_mod_disc_find, ps2_mod_disc_read};
}

// Writes size bytes to a new file; a file that cannot be opened is skipped.
void dump_file(const char* path, const void* bytes, size_t size) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return;
    std::fwrite(bytes, 1, size, f);
    std::fclose(f);
}

// The window and pacer; without them the run goes on with no presentation,
// no live statistics and no settings menu.
void start_window() {
    ps2_window_set_driver(runner_api);
    const char* title = std::getenv("PS2_RUNNER_TITLE");
    const char* pace = std::getenv("PS2_RUNNER_PACE");
    char text[256] = "";
    runner_live = ps2_live_create(non_empty(title) ? title : "Norvane", !(pace && pace[0] == '0'), text, sizeof text);
    if (!runner_live) {
        std::fprintf(stderr, "runner: window: %s\n", text);
        return;
    }
    frames.live = runner_live;
    // A picture is captured for the window at every vblank; without a GS
    // there is nothing to show yet. A window nobody sees needs none from the
    // CPU renderer: frame sums and snapshots ask for their own, the final
    // picture reads the GS. A GPU renderer learns from the read-out which
    // buffer is shown, and draws that one at its internal scale.
    const bool unseen = ps2_window_unseen(runner_live->window);
    ps2_live_set_headless(runner_live, unseen);
    if (frames.gs && (!unseen || gpu))
        frames.capture_on = 1;
    ps2_live_set_pal60(runner_live, kernel.pal60);
    std::fprintf(stderr, "runner: presentation %s\n", ps2_live_driver(runner_live));
    stats_every = vblank_setting("PS2_RUNNER_STATS_EVERY", 600);
}

// True when the settings were applied to the window.
bool start_display_settings() {
    const char* path = std::getenv("PS2_RUNNER_DISPLAY");
    if (!runner_live || !non_empty(path))
        return false;
    Ps2DisplaySettings s;
    read_display_settings(path, &s, stderr);
    ps2_live_display(runner_live, &s);
    runner_display_scale = s.internal_scale;
    print_display_line(&s, ps2_live_hdr_active(runner_live), stderr);
    return true;
}

// The settings menu; its scale callbacks come with a hardware renderer.
void start_settings_menu(int32_t scale) {
    if (!runner_live)
        return;
    Ps2LiveMenu menu{};
    menu.internal_scale = scale;
    menu.settings_path = std::getenv("PS2_RUNNER_DISPLAY");
    if (gpu && (scale != 1 || grafts)) {
        menu.user = gpu;
        menu.set_scale = runner_set_scale;
        menu.set_native = runner_set_native;
    }
    ps2_live_menu(runner_live, &menu);
    ps2_live_set_max_scale(runner_live, hw_profile.max_scale);
}

// The pacer's report lines, the held last picture, then the window goes.
void finish_window() {
    Ps2LiveStats st;
    ps2_live_stats(&st, runner_live);
    std::fprintf(stderr,
                 "runner: live frames=%llu black=%llu resyncs=%llu waited_ms=%llu late=%llu late_max_ms=%.1f at=%llu "
                 "stalls=%llu scale_downs=%llu closed=%d scale=%d scale_changes=%llu\n",
                 static_cast<unsigned long long>(st.frame_count), static_cast<unsigned long long>(st.black_count),
                 static_cast<unsigned long long>(st.resyncs), static_cast<unsigned long long>(st.waited_ns / 1000000),
                 static_cast<unsigned long long>(st.late), st.late_max_ns / 1e6,
                 static_cast<unsigned long long>(st.late_max_at), static_cast<unsigned long long>(st.stalls),
                 static_cast<unsigned long long>(st.scale_downs), frames.closed, st.scale,
                 static_cast<unsigned long long>(st.scale_changes));
    const char* bench = std::getenv("PS2_RUNNER_BENCH");
    std::FILE* bench_file = bench && std::strcmp(bench, "1") != 0 ? std::fopen(bench, "w") : nullptr;
    char text[512];
    if (ps2_live_bench(runner_live, bench_file, text, sizeof text))
        std::fprintf(stderr, "runner: bench %s\n", text);
    if (bench_file)
        std::fclose(bench_file);
    report_process(stderr);
    // A window nobody sees (SDL's dummy or offscreen driver) cannot be closed
    // either: holding it would never end the run.
    if (!runner_stop_signal() && !ps2_window_unseen(runner_live->window) &&
        run_end_holds(frames.closed, menu_quit, std::getenv("PS2_RUNNER_HOLD")) &&
        ps2_live_frame(runner_live, frames.gs, kernel.pal)) {
        // Everything is saved by now: a signal simply ends the held picture.
        runner_stop_signals_default();
        ps2_live_hold(runner_live);
    }
    ps2_live_destroy(runner_live);
    runner_live = nullptr;
    frames.live = nullptr;
}

// Everything after the long jump: the exit status, then the shutdown.
int finish(const char* picture_path) {
    int status = fault_status(&ctx, &kernel, &iop);
    gamelib_report_change(stderr);

    if (hw.pipe) {
        Ps2PipeStats ps;
        ps2_pipe_stats(&ps, hw.pipe);
        report_pipe(&ps, stderr);
        ps2_hw_pipe_stop(&hw);
    }
    if (frames.sums) {
        std::fclose(frames.sums);
        frames.sums = nullptr;
    }
    std::fflush(stdout);
    Ps2KernelStats ks;
    ps2_kernel_stats(&kernel, &ks);
    report_kernel(&ks, ctx.cycles, ctx.idle_skipped, stderr);
    Ps2IopStats is;
    ps2_iop_stats(&iop, &is);
    const Ps2IopModule* modules[64];
    int nmodules = 0;
    while (nmodules < 64 && (modules[nmodules] = ps2_iop_module(&iop, nmodules)))
        ++nmodules;
    report_iop(&is, modules, nmodules, stderr);
    if (iop.cri) {
        Ps2IopCriStats cs{};
        ps2_iop_cri_stats(&iop, &cs);
        report_cri(&cs, stderr);
    }
    Ps2IopSdrStats sdr;
    if (ps2_iop_sdr_stats(&iop, &sdr))
        report_sdr(&sdr, stderr);
    Ps2IopMcStats mcs{};
    if (ps2_iop_mc_stats(&iop, &mcs))
        report_mc(&mcs, stderr);
    if (iop.pad) {
        Ps2IopPadStats pads{};
        ps2_iop_pad_stats(&iop, &pads);
        report_pad(&pads, stderr);
    }
    report_pad_chain(npresses, presses_applied, confirm_on, confirm_swapped, tvk_graft_fight_vblanks(), stderr);
    runner_audio_finish(&raud, iop.audio_out != nullptr);
    iop.audio_out = nullptr;
    iop.audio_out_user = nullptr;
    report_input(rin.samples, host_input ? ps2_host_input_rumbles(host_input) : 0,
                 host_input ? ps2_host_input_gamepad(host_input) : nullptr, stderr);
    ps2_host_input_destroy(host_input);
    host_input = nullptr;
    rin.input = nullptr;
    iop.pad_input = nullptr;
    iop.pad_input_user = nullptr;
    if (iop.am) {
        // Large: kept off the stack.
        static Ps2IopAmStats as;
        ps2_iop_am_stats(&iop, &as);
        report_am(&as, stderr);
        report_hsyn(&as, &iop.am->hsyn, std::getenv("PS2_RUNNER_HSYN_VOICES") != nullptr, stderr);
        report_am_midi(&as, stderr);
    }
    ps2_kernel_free(&kernel);
    ps2_iop_free(&iop);
    ps2_disc_close(disc);
    disc = nullptr;
    runner_card_finish(&rcard);
    runner_stop_signals_release();
    // The game believed it saved: a run whose last save failed says so.
    if (rcard.last_save_failed && status < 100) {
        std::fprintf(stderr, "runner: the last save of memory card 0 failed (exit 9)\n");
        status = kExitSaveFailed;
    }
    Ps2GsStats gss;
    Ps2HwStats hws;
    ps2_gs_stats(&gs, &gss);
    ps2_hw_stats(&hw, &hws);
    report_gs_hw(&gs, &gss, &hws, stderr);
    Ps2Vu1Stats vs;
    Ps2Vif1Stats fs;
    ps2_vu1_stats(&vu1, &vs);
    ps2_vif1_stats(&vif1, &fs);
    report_vu1(&vs, &fs, stderr);

    if (const char* path = std::getenv("PS2_VU1_DUMP"))
        dump_file(path, vu1.data_mem, sizeof vu1.data_mem);
    if (const char* path = std::getenv("PS2_RUNNER_RAM_DUMP"))
        dump_file(path, ctx.ram, PS2_RAM_SIZE);

    if (runner_live) {
        kernel.vblank_hook = nullptr;
        finish_window();
    }

    // The picture comes from the renderer when one is attached; it is still alive here.
    if (picture_path && !write_final_picture(frames.gs, picture_path)) {
        std::fprintf(stderr, "runner: no displayable picture\n");
        if (status == 0)
            status = kExitNoPicture;
    }

    if (gpu) {
        ps2_gpu_flush(gpu);
        Ps2GpuHdStats hs;
        ps2_gpu_hd_stats(&hs, gpu);
        report_hd(&hs, stderr);
        Ps2GpuPackStats ps;
        ps2_gpu_pack_stats(&ps, gpu);
        report_textures(&ps, runner_texpack != nullptr, stderr);
        Ps2RenderStats rs;
        ps2_gpu_stats(&rs, gpu);
        report_render(runner_api, &rs, stderr);
        report_handover(ps2_gpu_handed_over(gpu), stderr);
    } else if (sw) {
        Ps2RenderStats rs = ps2_sw_stats(sw);
        report_render("cpu", &rs, stderr);
    }
    if (usage_gpu && ps2_gpu_texpack_usage_save(usage_gpu))
        std::fprintf(stderr, "runner: texture usage list written\n");
    usage_gpu = nullptr;
    report_gpu = nullptr;
    ps2_gpu_destroy(gpu);
    gpu = nullptr;
    ps2_texpack_close(runner_texpack);
    runner_texpack = nullptr;
    if (runner_nmods || mod_disc)
        report_mods(runner_nmods, mods_written, mod_disc ? ps2_mod_disc_replaced(mod_disc) : 0,
                    mod_disc ? ps2_mod_disc_hits(mod_disc) : 0, stderr);
    for (uint32_t i = 0; i < runner_nmods; ++i)
        ps2_mod_free(&runner_mods[i]);
    ps2_mod_disc_free(mod_disc);
    mod_disc = nullptr;

    ps2_sw_destroy(sw);
    sw = nullptr;
    std::free(gs_mem);
    gs_mem = nullptr;
    std::free(ctx.ram);
    ctx.ram = nullptr;
    ps2_sampler_stop();
    export_log();
    return status;
}

// The start-up steps of main, in their order; each int one returns 0 to go
// on, else the exit code.

// Sampling profiler; its file is written at the end, into a folder that has
// to take it.
void start_sampler() {
    const char* sample_path = std::getenv("PS2_RUNNER_SAMPLE");
    if (!non_empty(sample_path))
        return;
    std::string folder = sample_path;
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    struct stat st;
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        std::fprintf(stderr, "runner: sampler cannot write %s: %s\n", sample_path, std::strerror(errno));
    else if (stat(sample_path, &st) == 0 && !S_ISREG(st.st_mode))
        // The dump would take its place by rename: a device or a pipe, or as root /dev/null itself.
        std::fprintf(stderr, "runner: sampler cannot write %s: not a regular file\n", sample_path);
    else
        std::fprintf(stderr, "runner: sampler %s\n", ps2_sampler_start(sample_path) ? sample_path : "unavailable");
}

// EE RAM from image.bin, and the scratchpad.
int start_memory(const char* image_path) {
    ctx.ram = static_cast<uint8_t*>(std::calloc(1, PS2_RAM_SIZE));
    if (!load_image(image_path, ctx.ram)) {
        std::fprintf(stderr, "runner: bad image\n");
        return kExitStartup;
    }
    ctx.spr = scratchpad;
    return 0;
}

// The game library's functions, the grafts over them, then the fault hook,
// the TTY writer and the kernel.
int start_game_code() {
    if (!load_gamelib())
        return kExitStartup;
    ctx.funcs = gl_funcs;
    ctx.func_count = gl_func_count;
    if (!std::getenv("PS2_RUNNER_NO_GRAFTS"))
        grafts = tvk_graft_install(&ctx, &host);
    ctx.fault_hook = on_fault;
    ctx.budget = 1ull << 40;
    kernel.tty = tty;
    kernel.tty_user = nullptr;
    ps2_kernel_install(&ctx, &kernel);
    return 0;
}

// Code variants: the 60 Hz code unless PAL 50 Hz is asked for.
void start_code_variants() {
    if ((gl_code_variants & 1) && !begins_with_1(std::getenv("PS2_RUNNER_PAL50"))) {
        ctx.variant |= 1;
        kernel.pal60 = 1;
        runner_pal60 = 1;
        tvk_graft_set_pal60(1);
    }
    if (gl_code_variants)
        std::fprintf(stderr, "runner: code variants 0x%x compiled, 0x%x active (PAL %s Hz)\n", gl_code_variants,
                     ctx.variant, kernel.pal60 == 1 ? "60" : "50");
}

// GS local memory, the GS emulation and the EE hardware.
int start_gs() {
    gs_mem = static_cast<uint32_t*>(std::calloc(1, 4u << 20));
    if (!gs_mem) {
        std::fprintf(stderr, "runner: GS memory: out of memory\n");
        return kExitStartup;
    }
    ps2_gs_init(&gs, gs_mem);
    ps2_hw_install(&ctx, &hw, &gs);
    return 0;
}

// The disc image from PS2_RUNNER_ISO.
int start_disc() {
    const char* iso = std::getenv("PS2_RUNNER_ISO");
    if (!iso) {
        std::fprintf(stderr, "runner: disc: %s\n", "PS2_RUNNER_ISO not set");
        return kExitStartup;
    }
    char disc_text[256] = "";
    disc = ps2_disc_open(iso, disc_text, sizeof disc_text);
    if (!disc) {
        std::fprintf(stderr, "runner: disc: %s\n", disc_text);
        return kExitStartup;
    }
    disc_slots = {disc, disc_find, disc_read};
    return 0;
}

// Memory card folder lock and card0.ps2 (exit 7 when busy, 8 when the
// folder cannot be used), then the IOP services with the disc (or the mods'
// overlay in front of it).
int start_iop() {
    if (int code = runner_card_start(&iop))
        return code;
    iop.disc = disc_slots.user;
    iop.disc_find = disc_slots.find;
    iop.disc_read = disc_slots.read;
    if (!ps2_iop_install(&ctx, &kernel, &hw, &iop)) {
        std::fprintf(stderr, "runner: IOP install failed\n");
        return kExitStartup;
    }
    return 0;
}

// WAV recording and the audio device.
void start_audio() {
    if (runner_audio_start(&raud)) {
        iop.audio_out = runner_audio_out;
        iop.audio_out_user = &raud;
    }
}

// Host input; presses and the confirm swap work on top of the pad callback
// even when the host input could not be made.
void start_input() {
    const char* input_on = std::getenv("PS2_RUNNER_INPUT");
    if (!(input_on && input_on[0] == '0')) {
        char input_text[256] = "";
        host_input = ps2_host_input_create(input_text, sizeof input_text);
        if (!host_input)
            std::fprintf(stderr, "runner: input: %s\n", input_text);
        else if (ps2_host_input_db_mappings(host_input) > 0)
            std::fprintf(stderr, "runner: input: %d controller mappings loaded\n",
                         ps2_host_input_db_mappings(host_input));
    }
    runner_input_install(&iop, &rin, host_input, input_on);
}

// VU1 with the library's images, VIF1 in front of it.
void start_vu1() {
    ps2_vu1_init(&vu1, &gs, static_cast<const Ps2VuImage*>(gl_vu1), gl_vu1_count);
    ps2_vif1_init(&vif1, &vu1, &gs);
    ps2_hw_attach_vif1(&ctx, &hw, &vif1);
}

// The internal scale the settings menu starts from: PS2_RUNNER_SCALE, else
// the display settings' own (auto, off or a multiple).
int32_t start_internal_scale(bool display_read) {
    int32_t scale = 0;
    const bool scale_set = scale_setting(&scale);
    if (!scale_set)
        scale = display_read ? runner_display_scale : 0;
    if (scale_set && scale > 1 && gpu) {
        // The settings menu starts from the multiple in force, not from a
        // value the renderer lowered (which it would take for auto).
        scale = ps2_gpu_set_scale(gpu, scale);
        std::fprintf(stderr, "runner: internal scale %d\n", scale);
    }
    return scale;
}

// Scheduled scale changes (they take effect with worker threads).
void start_scheduled_scales() {
    if (!gpu)
        return;
    frames.scale_gpu = gpu;
    const char* list = std::getenv("PS2_RUNNER_SCALE_AT");
    bool whole = true;
    frames.scale_count = frame_parse_scales(list, frames.scale_at, frames.scale_to, &whole);
    if (!whole)
        std::fprintf(stderr, "runner: PS2_RUNNER_SCALE_AT=%s: entries from %d on ignored (V:S,..., at most 8)\n", list,
                     frames.scale_count + 1);
}

// Frame sums, then snapshots: both want a picture at every vblank.
int start_frame_records() {
    if (const char* sums = std::getenv("PS2_RUNNER_FRAME_SUMS")) {
        frames.sums = std::fopen(sums, "w");
        if (!frames.sums) {
            std::fprintf(stderr, "runner: cannot write %s\n", sums);
            return kExitStartup;
        }
        frames.capture_on = 1;
    }
    const char* snap_dir = std::getenv("PS2_RUNNER_SNAP_DIR");
    if (non_empty(snap_dir)) {
        frames.snap_dir = snap_dir;
        // "-1" read by strtoull would be a period past any run: no snapshot at all.
        frames.snap_every = vblank_setting("PS2_RUNNER_SNAP_EVERY", 60);
        if (!frames.snap_every)
            frames.snap_every = 60;
        frames.snap_from = vblank_setting("PS2_RUNNER_SNAP_FROM", 0);
        frames.capture_on = 1;
    }
    return 0;
}

// Graphics pipe worker threads, when asked and the hardware allows them.
int start_worker_threads() {
    const char* threads = std::getenv("PS2_RUNNER_THREADS");
    if (non_empty(threads) && threads[0] != '0' && threads[0] != '1')
        std::fprintf(stderr, "runner: PS2_RUNNER_THREADS=%s ignored (1 for worker threads, 0 without)\n", threads);
    if (!begins_with_1(threads))
        return 0;
    if (!hw_profile.threads_ok) {
        std::fprintf(stderr, "runner: one CPU thread only: VIF / GS stay on the game's thread (DEC-122)\n");
        return 0;
    }
    if (!ps2_hw_pipe_start(&hw)) {
        std::fprintf(stderr, "runner: worker threads not started\n");
        return kExitStartup;
    }
    ps2_pipe_on_mark(hw.pipe, frame_mark, &frames);
    return 0;
}

// The runner's VBLANK hook, the pad wrappers (scripted presses, then the
// confirm swap around them) and the vblank limit around the hook.
int start_hooks() {
    kernel.vblank_hook = runner_vblank;
    kernel.vblank_user = &frames;
    if (const char* press = std::getenv("PS2_RUNNER_PRESS")) {
        if (!runner_press_install(press, &iop, &kernel)) {
            std::fprintf(stderr, "runner: PS2_RUNNER_PRESS: bad list (button@vblank[+n],...)\n");
            return kExitStartup;
        }
    }
    const char* cross = std::getenv("TVK_CONFIRM_CROSS");
    char* cross_end = nullptr;
    const long cross_on = non_empty(cross) ? std::strtol(cross, &cross_end, 10) : 0;
    if (non_empty(cross) && (cross_end == cross || *cross_end))
        std::fprintf(stderr, "runner: TVK_CONFIRM_CROSS=%s ignored (a number, nonzero for cross to confirm)\n", cross);
    else if (cross_on != 0 && grafts && tvk_graft_region() == 0 && iop.pad_input) {
        runner_confirm_install(&iop);
        confirm_on = true;
        std::fprintf(stderr, "runner: cross confirms, circle cancels in the menus (DEC-110)\n");
    }
    vblank_limit = vblank_setting("PS2_RUNNER_VBLANKS", 0);
    if (vblank_limit)
        wrap_vblank_limit(&kernel);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    runner_stop_signals_install();
    // Under a file-size limit (ulimit -f) a write past it would kill the
    // process in the middle of a card save; failing with EFBIG lets the save
    // say so and keep the old card.
    std::signal(SIGXFSZ, SIG_IGN);
    // The guest's TTY lines reach a log file as they come, not at the end.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Command line.
    if (argc == 2 && std::strcmp(argv[1], "--check-lib") == 0)
        return load_gamelib() ? kExitGameEnd : kExitLibraryRefused;
    if (argc != 3 && argc != 4)
        return usage();
    const char* picture_path = argc == 4 ? argv[3] : nullptr;
    uint32_t entry = 0;
    if (!entry_address(argv[2], &entry))
        return usage();

    start_sampler();
    if (int code = start_memory(argv[1]))
        return code;
    if (int code = start_game_code())
        return code;
    start_code_variants();
    if (int code = start_gs())
        return code;
    if (int code = start_disc())
        return code;
    const char* mods_dir = std::getenv("PS2_RUNNER_MODS_DIR");
    if (non_empty(mods_dir))
        start_mods(mods_dir);
    if (int code = start_iop())
        return code;
    start_audio();
    start_input();
    start_vu1();
    // Renderer name: PS2_RUNNER_RENDERER, else the display settings file.
    runner_test_machine_load(std::getenv("PS2_RUNNER_TEST_MACHINE"), stderr);
    runner_renderer = display_renderer_choice(std::getenv("PS2_RUNNER_RENDERER"), std::getenv("PS2_RUNNER_DISPLAY"),
                                              &runner_renderer_explicit);
    if (int code = start_renderer())
        return code;
    report_gpu = gpu;
    // Frame hand-off, then the window and frame pacer that take its pictures.
    frames.gs = &gs;
    frames.hw = &hw;
    frames.kernel = &kernel;
    start_window();
    const bool display_read = start_display_settings();
    const int32_t scale = start_internal_scale(display_read);
    start_scheduled_scales();
    start_settings_menu(scale);
    if (int code = start_frame_records())
        return code;
    if (int code = start_worker_threads())
        return code;
    if (int code = start_hooks())
        return code;

    // Run the game from the entry checked with the command line; only a
    // fault comes back.
    if (setjmp(jb) == 0)
        ps2_kernel_run(&ctx, &kernel, entry);
    return finish(picture_path);
}
