/* Texture packs, the replacement-texture cache, the usage file and the
 * upscaler, driven through the renderer's handle. Plain C interface. */
#ifndef PS2_TEXPACK_H
#define PS2_TEXPACK_H

#include "gpu/ps2_gpu.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2TexPack Ps2TexPack;

typedef struct Ps2GpuPackStats {
    uint64_t lookups, named, loaded, replaced_prims, exported, render_targets, upscale_asked, upscaled,
        upscale_dropped, compactions, compacted_out;
    uint64_t cache_preloaded, cache_on_demand, cache_not_ready, cache_evicted, cache_bytes, cache_preload_left;
    uint32_t cache_budget_full;
    uint64_t picture_bytes_max, rep_deferred, moved_hits, zone_hits, streamed_skips, listed, extra_started,
        extra_decoded, demand_peak;
} Ps2GpuPackStats;

void ps2_gpu_set_texture_budgets(Ps2Gpu* gpu, uint64_t ram_bytes, uint64_t gpu_bytes);
Ps2TexPack* ps2_texpack_open(const char* path, char* text, size_t capacity);
Ps2TexPack* ps2_texpack_new(void);
uint32_t ps2_texpack_count(const Ps2TexPack* pack);
uint32_t ps2_texpack_places(const Ps2TexPack* pack);
void ps2_texpack_close(Ps2TexPack* pack);
void ps2_gpu_set_texpack_cache(Ps2Gpu* gpu, uint64_t bytes, int workers);
int ps2_gpu_set_naming_log(Ps2Gpu* gpu, const char* path);
void ps2_gpu_set_texpack_usage(Ps2Gpu* gpu, const char* path);
void ps2_gpu_set_texpack(Ps2Gpu* gpu, Ps2TexPack* pack, const char* export_folder);
void ps2_gpu_texpack_wait(Ps2Gpu* gpu);
void ps2_gpu_pack_stats(Ps2GpuPackStats* out, const Ps2Gpu* gpu);
/* "standard" 0, "digital" 1, anything else -1. */
int ps2_upscale_style(const char* name);
void ps2_gpu_set_upscale(Ps2Gpu* gpu, int factor, int style);
int ps2_gpu_texpack_usage_save(Ps2Gpu* gpu);

#ifdef __cplusplus
}
#endif

#endif
