/* The hardware renderer as the runner drives it: creation, the GS hooks,
 * internal resolution, read-back and counters. Plain C interface. */
#ifndef PS2_GPU_H
#define PS2_GPU_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2Gpu Ps2Gpu;
struct Ps2Gs;

typedef struct Ps2GpuOptions {
    int32_t software;     /* a software device may be chosen */
    int32_t validate;     /* API validation */
    int32_t no_interlock; /* no pixel interlock */
    int32_t api;          /* 0 Vulkan, 1 OpenGL, 2 Direct3D 11 */
    int32_t hd_textures;  /* larger textures from shown frame buffers; the runner passes 0 */
} Ps2GpuOptions;

typedef struct Ps2GpuInfo {
    uint32_t vendor_id;
    uint32_t device_id;
    char name[64];
    uint64_t vram_mib;
    uint32_t vram_known;
} Ps2GpuInfo;

typedef struct Ps2RenderStats {
    uint64_t drawn, lines, groups, flushes, resolves, readback_kib, direct_pictures;
    uint64_t api_errors, validation_messages;
    uint64_t refused[9];
} Ps2RenderStats;

typedef struct Ps2GpuHdStats {
    int32_t scale;
    uint32_t hd_targets;
    uint64_t hd_flushes, hd_skipped, pages_refreshed, pictures, lo_flushes, lo_prims, hd_tex_shown,
        pages_at_picture, hd_tex_flushes;
} Ps2GpuHdStats;

const char* ps2_gpu_api_name(int api);
int ps2_gpu_api_built(int api);
Ps2Gpu* ps2_gpu_create(const Ps2GpuOptions* options, char* text, size_t capacity);
void ps2_gpu_attach(Ps2Gpu* gpu, struct Ps2Gs* gs);
int ps2_gpu_api(const Ps2Gpu* gpu);
int ps2_gpu_interlock(const Ps2Gpu* gpu);
const char* ps2_gpu_device_name(const Ps2Gpu* gpu);
/* 0 unknown or other, 1 software, 2 integrated, 3 discrete. */
int ps2_gpu_kind(const Ps2Gpu* gpu);
uint64_t ps2_gpu_vram_mib(const Ps2Gpu* gpu);
void ps2_gpu_info(Ps2Gpu* gpu, Ps2GpuInfo* out);
int ps2_gpu_set_scale(Ps2Gpu* gpu, int multiple);
/* The multiple ps2_gpu_set_scale(gpu, multiple) would apply, asking for
 * nothing: the device's limits never change, so any thread may ask. */
int ps2_gpu_scale_for(const Ps2Gpu* gpu, int multiple);
void ps2_gpu_set_native(Ps2Gpu* gpu, int width, int height);
void ps2_gpu_flush(Ps2Gpu* gpu);
/* Draws what is pending, writes every target back and forgets them all. */
void ps2_gpu_forget(Ps2Gpu* gpu);
/* 1 when batches are drawn by the compute tile pass (PS2_GPU_TILES=1). */
int ps2_gpu_tiles(const Ps2Gpu* gpu);
void ps2_gpu_stats(Ps2RenderStats* out, const Ps2Gpu* gpu);
void ps2_gpu_hd_stats(Ps2GpuHdStats* out, const Ps2Gpu* gpu);
/* Primitives drawn by the CPU renderer because their pixels share GS memory
 * words (past the buffer width, past the end of memory, Z on the frame). */
uint64_t ps2_gpu_handed_over(const Ps2Gpu* gpu);
uint64_t ps2_gpu_submit_ns(const Ps2Gpu* gpu);
void ps2_gpu_destroy(Ps2Gpu* gpu);

#ifdef __cplusplus
}
#endif

#endif
