// Texture replacement for a hardware renderer at start-up: the budgets from
// the hardware scan, the pack with the mods' textures and the place names,
// export, cache, naming log, usage file, the preload wait and upscaling.
#include "runner/run/runner.h"

#include "game_adaptation/ps2_mods.h"
#include "gpu/ps2_gpu.h"
#include "runner/hw/hw_startup.h"
#include "runner/run/renderer_choice.h"
#include "texture_replacement/ps2_texpack.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace {
// A variable that is absent (null) and one set to an empty string both count as not set.
bool set(const char* s) { return s && *s; }

// Textures by name and those still waiting for their place on the disc.
unsigned textures_in(const Ps2TexPack* pack) { return ps2_texpack_count(pack) + ps2_texpack_places(pack); }

// 1048576 MiB; shifted left by 20 to bytes it is 2^40, well inside 64 bits.
constexpr uint64_t kMaxCacheMib = uint64_t(1) << 20;

// A whole number of MiB from 1 to 1 TiB; 0 for anything else.
uint64_t cache_mib(const char* text) {
    // The limit is tested after each digit, so v is at most 1048576 before the next multiplication
    // and a long run of digits cannot wrap it. "4096" gives 4096 and "1048577" gives 0; "0" and an
    // empty text also end as 0, which the caller treats as a refusal.
    uint64_t v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return 0;
        v = v * 10 + uint64_t(*p - '0');
        if (v > kMaxCacheMib)
            return 0;
    }
    return v;
}
} // namespace

// The mod list and the hardware budgets must be filled in before this runs. The pack is completed
// first, with mod textures and place names, and only then handed to the renderer.
void runner_texture_start(Ps2Gpu* gpu, Ps2Disc* disc) {
    ps2_gpu_set_texture_budgets(gpu, runner_budget.ram_budget_mib << 20, runner_budget.gpu_budget_mib << 20);
    Ps2TexPack* pack = nullptr;
    const char* pack_path = std::getenv("PS2_RUNNER_TEXTURE_PACK");
    if (set(pack_path)) {
        char text[512] = "";
        pack = ps2_texpack_open(pack_path, text, sizeof text);
        if (pack)
            std::fprintf(stderr, "runner: texture pack %s (%u texture%s)\n", pack_path, textures_in(pack),
                         textures_in(pack) == 1 ? "" : "s");
        else
            std::fprintf(stderr, "runner: texture pack ignored: %s\n", text);
    }
    // Mods work without a pack of the user's own, or when that one failed to open: they then go
    // into a new, empty pack. Otherwise they are added to the opened one.
    if (runner_nmods > 0) {
        const bool made = !pack;
        if (made)
            pack = ps2_texpack_new();
        if (pack) {
            unsigned added = ps2_mods_add_textures(runner_mods, runner_nmods, pack, stderr);
            // Textures named by their place count too: they are named from
            // the disc just below.
            if (made && textures_in(pack) == 0) {
                // Only a pack made here is dropped for being empty; one opened from the path is
                // kept even with no textures. The null pointer then skips the pack steps further
                // down.
                ps2_texpack_close(pack);
                pack = nullptr;
            }
            if (added)
                std::fprintf(stderr, "runner: mods textures %u (pack total %u)\n", added, textures_in(pack));
        }
    }
    // Comes after the mods, since they may have added textures that are known only by their place.
    if (pack && ps2_texpack_places(pack) > 0)
        tvk_texplaces_name(disc, pack, stderr);
    const char* export_dir = std::getenv("PS2_RUNNER_TEXTURE_EXPORT");
    if (set(export_dir)) {
        struct stat st;
        // The folder has to exist already, as it is not created here. stat follows links, so a
        // link to a folder is accepted.
        if (stat(export_dir, &st) == 0 && S_ISDIR(st.st_mode)) {
            std::fprintf(stderr, "runner: textures exported to %s\n", export_dir);
        } else {
            std::fprintf(stderr, "runner: PS2_RUNNER_TEXTURE_EXPORT=%s is not a folder, nothing is exported\n",
                         export_dir);
            // Cleared so that the test below sees no export and the renderer is given a null
            // folder.
            export_dir = nullptr;
        }
    }
    const char* cache = std::getenv("PS2_RUNNER_TEXTURE_CACHE_MB");
    if (set(cache)) {
        const uint64_t mib = cache_mib(cache);
        if (mib) {
            // MiB to bytes: 2048 becomes 2147483648.
            ps2_gpu_set_texpack_cache(gpu, mib << 20, 0);
            std::fprintf(stderr,
                         "runner: texture cache %llu MiB (PS2_RUNNER_TEXTURE_CACHE_MB, in place of the hardware budget)\n",
                         static_cast<unsigned long long>(mib));
        } else {
            std::fprintf(stderr,
                         "runner: PS2_RUNNER_TEXTURE_CACHE_MB=%s ignored (MiB from 1 to %llu), the cache sizes "
                         "itself\n",
                         cache, static_cast<unsigned long long>(kMaxCacheMib));
        }
    }
    const char* naming = std::getenv("PS2_RUNNER_TEXTURE_NAMING_LOG");
    if (set(naming) && !ps2_gpu_set_naming_log(gpu, naming))
        std::fprintf(stderr, "runner: cannot write %s\n", naming);
    // An export folder alone is enough to get here, and the renderer then receives a null pack.
    // The usage file and the wait need a real one.
    if (pack || set(export_dir)) {
        const char* usage = std::getenv("PS2_RUNNER_TEXTURE_USAGE");
        if (pack && set(usage)) {
            ps2_gpu_set_texpack_usage(gpu, usage);
            // A non-null usage_gpu is what makes runner_vblank add the periodic usage save to its
            // work.
            usage_gpu = gpu;
        }
        ps2_gpu_set_texpack(gpu, pack, export_dir);
        const char* wait = std::getenv("PS2_RUNNER_TEXTURE_WAIT");
        // Only the first character counts: "1" and "10" both wait, "0" and "yes" do not.
        if (pack && wait && wait[0] == '1') {
            ps2_gpu_texpack_wait(gpu);
            // Read after the wait, so the line reports what the preload achieved.
            Ps2GpuPackStats ps{};
            ps2_gpu_pack_stats(&ps, gpu);
            std::fprintf(stderr, "runner: texture pack decoded before start: %llu texture%s, %llu MiB%s\n",
                         static_cast<unsigned long long>(ps.cache_preloaded), ps.cache_preloaded == 1 ? "" : "s",
                         static_cast<unsigned long long>(ps.cache_bytes >> 20),
                         ps.cache_budget_full ? " (memory budget reached)" : "");
        }
    }
    // Stored even when null, which tells readers that there is no pack.
    runner_texpack = pack;
    const char* upscale = std::getenv("PS2_RUNNER_TEXTURE_UPSCALE");
    if (set(upscale)) {
        long n = 0;
        int style = 0;
        // Upscaling is set with or without a pack; n and style are used only when the text parses.
        if (texture_upscale_parse(upscale, &n, &style)) {
            ps2_gpu_set_upscale(gpu, static_cast<int>(n), style);
            std::fprintf(stderr, "runner: HD textures x%ld (%s)\n", n, style == 1 ? "digital art" : "standard");
        } else {
            std::fprintf(stderr, "runner: PS2_RUNNER_TEXTURE_UPSCALE=%s ignored (N 2..8[,standard|digital])\n",
                         upscale);
        }
    }
}
