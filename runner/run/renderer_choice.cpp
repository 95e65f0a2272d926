#include "runner/run/renderer_choice.h"

#include "runner/window/display_settings.h"
#include "runtime/ps2_sw.h"
#include "texture_replacement/ps2_texpack.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool non_empty(const char* s) { return s && *s; }

// Any entry of a PS2_RUNNER_SCALE_AT list ("vblank:scale,...") above 1.
bool schedule_scales_up(const char* text) {
    if (!text)
        return false;
    for (const char* s = std::strchr(text, ':'); s; s = std::strchr(s + 1, ':'))
        if (std::strtol(s + 1, nullptr, 10) > 1)
            return true;
    return false;
}

// PS2_RUNNER_SCALE as the start-up takes it: "-1" or a whole number (above 4
// as 4); false for a value it refuses, which leaves the display settings' scale.
bool scale_taken(const char* text, long* out) {
    if (!non_empty(text))
        return false;
    if (std::strcmp(text, "-1") == 0) {
        *out = -1;
        return true;
    }
    uint64_t v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        const uint64_t d = uint64_t(*p - '0');
        if (v > (UINT64_MAX - d) / 10)
            return false;
        v = v * 10 + d;
    }
    *out = v > 4 ? 4 : long(v);
    return true;
}

} // namespace

bool texture_upscale_parse(const char* text, long* factor, int* style) {
    char* end;
    long n = std::strtol(text, &end, 10);
    int st = 0;
    bool ok = end != text && n >= 2 && n <= 8;
    if (ok && *end == ',')
        ok = (st = ps2_upscale_style(end + 1)) >= 0;
    else if (ok && *end)
        ok = false;
    if (ok) {
        *factor = n;
        *style = st;
    }
    return ok;
}

const char* renderer_gpu_only_wish(const char* display_path, std::FILE* log) {
    long scale = 0;
    if (scale_taken(std::getenv("PS2_RUNNER_SCALE"), &scale)) {
        if (scale > 1)
            return "an internal scale above 1";
    } else if (non_empty(display_path)) {
        Ps2DisplaySettings s;
        ps2_display_defaults(&s);
        if (ps2_display_load(display_path, &s, nullptr, 0) >= 0 && s.internal_scale > 1)
            return "an internal scale above 1";
    }
    if (schedule_scales_up(std::getenv("PS2_RUNNER_SCALE_AT")))
        return "an internal scale above 1";
    // The texture wishes count only when they take effect: a pack that does
    // not open, an export folder that is none or a refused upscale leave
    // nothing that needs the GPU. Their refusals are told here, as the
    // texture start-up that would tell them does not run.
    const char* export_dir = std::getenv("PS2_RUNNER_TEXTURE_EXPORT");
    struct stat st;
    const bool export_ok = non_empty(export_dir) && stat(export_dir, &st) == 0 && S_ISDIR(st.st_mode);
    if (export_ok)
        return "texture export";
    const char* upscale = std::getenv("PS2_RUNNER_TEXTURE_UPSCALE");
    long factor = 0;
    int style = 0;
    const bool upscale_ok = non_empty(upscale) && texture_upscale_parse(upscale, &factor, &style);
    if (upscale_ok)
        return "texture upscaling";
    const char* pack_path = std::getenv("PS2_RUNNER_TEXTURE_PACK");
    char text[512] = "";
    if (non_empty(pack_path)) {
        if (Ps2TexPack* pack = ps2_texpack_open(pack_path, text, sizeof text)) {
            ps2_texpack_close(pack);
            return "a texture pack";
        }
    }
    if (log && non_empty(pack_path))
        std::fprintf(log, "runner: texture pack ignored: %s\n", text);
    if (log && non_empty(export_dir))
        std::fprintf(log, "runner: PS2_RUNNER_TEXTURE_EXPORT=%s is not a folder, nothing is exported\n", export_dir);
    if (log && non_empty(upscale))
        std::fprintf(log, "runner: PS2_RUNNER_TEXTURE_UPSCALE=%s ignored (N 2..8[,standard|digital])\n", upscale);
    return nullptr;
}

uint32_t renderer_cpu_threads(const char* env, int threads_ok, int cpu_threads, std::FILE* log) {
    if (non_empty(env)) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        if (*end == '\0' && n >= 1 && n <= PS2_SW_MAX_THREADS)
            return uint32_t(n);
        std::fprintf(log, "runner: PS2_RUNNER_CPU_THREADS=%s ignored (1..%d)\n", env, PS2_SW_MAX_THREADS);
    }
    if (!threads_ok)
        return 1;
    return uint32_t(std::clamp(cpu_threads, 1, 4));
}
