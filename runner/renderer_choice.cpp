/*
 * Reads environment variables and the saved display settings to tell whether the player wants
 * something only a GPU renderer offers, and how many threads the CPU renderer draws with. The
 * wishes are tested in a fixed order and the first match is the text returned. An empty variable
 * counts as unset.
 */
#include "runner/renderer_choice.h"

#include "runner/display_settings.h"
#include "runtime/ps2_sw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool non_empty(const char* s) { return s && *s; }

// Any entry of a PS2_RUNNER_SCALE_AT list ("vblank:scale,...") above 1.
bool schedule_scales_up(const char* text) {
    if (!text)
        return false;
    // Each colon starts a scale and strtol stops at the comma, so "0:1,600:3" tests 1, then 3, and
    // returns true.
    for (const char* s = std::strchr(text, ':'); s; s = std::strchr(s + 1, ':'))
        if (std::strtol(s + 1, nullptr, 10) > 1)
            return true;
    return false;
}

} // namespace

const char* renderer_gpu_only_wish(const char* display_path) {
    if (non_empty(std::getenv("PS2_RUNNER_TEXTURE_PACK")))
        return "a texture pack";
    if (non_empty(std::getenv("PS2_RUNNER_TEXTURE_EXPORT")))
        return "texture export";
    if (non_empty(std::getenv("PS2_RUNNER_TEXTURE_UPSCALE")))
        return "texture upscaling";
    const char* scale = std::getenv("PS2_RUNNER_SCALE");
    // A set PS2_RUNNER_SCALE overrides the saved settings even when it is 1; the schedule below is
    // still consulted.
    if (non_empty(scale)) {
        if (std::strtol(scale, nullptr, 10) > 1)
            return "an internal scale above 1";
    } else if (non_empty(display_path)) {
        Ps2DisplaySettings s;
        ps2_display_defaults(&s);
        if (ps2_display_load(display_path, &s, nullptr, 0) >= 0 && s.internal_scale > 1)
            return "an internal scale above 1";
    }
    if (schedule_scales_up(std::getenv("PS2_RUNNER_SCALE_AT")))
        return "an internal scale above 1";
    return nullptr;
}

uint32_t renderer_cpu_threads(const char* env, int threads_ok, int cpu_threads, std::FILE* log) {
    if (non_empty(env)) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        // Trailing text refuses the value: "8x" is logged and the automatic choice follows.
        if (*end == '\0' && n >= 1 && n <= PS2_SW_MAX_THREADS)
            return uint32_t(n);
        std::fprintf(log, "runner: PS2_RUNNER_CPU_THREADS=%s ignored (1..%d)\n", env, PS2_SW_MAX_THREADS);
    }
    if (!threads_ok)
        return 1;
    return uint32_t(std::clamp(cpu_threads, 1, 4));
}
