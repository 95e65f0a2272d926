/* Texture packs, texture names, the upscaler, and the renderer calls that
 * attach them. Plain C interface.
 *
 * A pack gathers up to 128 sources (zip archives, or folders with a list of
 * their files) and indexes every replacement PNG they hold under its 64-bit
 * texture name. Build a pack on one thread; once built, lookups and loads may
 * run on several threads at once. */
#ifndef PS2_TEXPACK_H
#define PS2_TEXPACK_H

#include "gpu/ps2_gpu.h"

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2TexPack Ps2TexPack;

#define PS2_TEXPACK_MAX_SOURCES 128

/* What a place-named file says about the disc texture it replaces. */
typedef struct Ps2TexPackPlace {
    char archive[32]; /* folder that holds the file, 1 to 31 characters */
    uint32_t entry;
    uint32_t offset;
    uint32_t texture;
} Ps2TexPackPlace;

/* The top-left width x height area of a 2^tw x 2^th texture that a pack
 * texture was named from. */
typedef struct Ps2TexPackRect {
    uint32_t tw, th;
    uint32_t width, height;
} Ps2TexPackRect;

/* ---- Packs (texture_pack.cpp) ---- */

/* An empty pack; null without memory. */
Ps2TexPack* ps2_texpack_new(void);
/* A pack whose one source is the whole zip file at path; null with the reason
 * in text. */
Ps2TexPack* ps2_texpack_open(const char* path, char* text, size_t capacity);
/* Adds a zip source (inner_folder null or empty: the whole archive). Returns
 * the index entries plus place records it added; 0 with the reason in text. */
uint32_t ps2_texpack_add_zip(Ps2TexPack* pack, const char* path, const char* inner_folder, char* text,
                             size_t capacity);
/* Adds a folder source with count file paths relative to folder. Same result
 * as ps2_texpack_add_zip. */
uint32_t ps2_texpack_add_dir(Ps2TexPack* pack, const char* folder, const char* const* names, uint32_t count,
                             char* text, size_t capacity);
/* Frees the pack and closes its sources; null is accepted. */
void ps2_texpack_close(Ps2TexPack* pack);

/* Named textures (index entries); 0 for null. */
uint32_t ps2_texpack_count(const Ps2TexPack* pack);
bool ps2_texpack_has(const Ps2TexPack* pack, uint64_t name);
/* Name of entry i, names ascending; 0 for null or i out of range. */
uint64_t ps2_texpack_name(const Ps2TexPack* pack, uint32_t i);

/* Place-named files not yet named; 0 for null. */
uint32_t ps2_texpack_places(const Ps2TexPack* pack);
bool ps2_texpack_place(const Ps2TexPack* pack, uint32_t i, Ps2TexPackPlace* out);
/* names and rects hold one element per place record, in place order; a name
 * of 0 leaves that place out. Adds the named places to the index and then
 * drops every place record. Returns the number of places named. */
uint32_t ps2_texpack_name_places(Ps2TexPack* pack, const uint64_t* names, const Ps2TexPackRect* rects);
/* The pack's rectangle list, sorted by (tw, th, width, height); owned by the
 * pack. */
const Ps2TexPackRect* ps2_texpack_rects(const Ps2TexPack* pack, uint32_t* out_count);

/* What a pack file's PNG header tells before the file is unpacked. */
typedef struct Ps2TexPackInfo {
    uint32_t width, height;
    uint64_t file_bytes;   /* the PNG file, unpacked */
    uint64_t packed_bytes; /* read from the archive to unpack it (0 for a folder) */
    const char* file;      /* its path inside its source, owned by the pack */
} Ps2TexPackInfo;

/* Reads only the start of the texture's file: true with its PNG size when the
 * header is one the reader takes and the file is no larger than such a
 * picture needs; false (with its line, as ps2_texpack_load gives) otherwise.
 * Safe to call from several threads at once. */
bool ps2_texpack_peek(const Ps2TexPack* pack, uint64_t name, Ps2TexPackInfo* out);

/* malloc'd RGBA8 texels with PS2 alpha (0 to 128), or null. The header is
 * judged as by ps2_texpack_peek before the file is unpacked. Safe to call from
 * several threads at once. */
uint8_t* ps2_texpack_load(const Ps2TexPack* pack, uint64_t name, uint32_t* out_width, uint32_t* out_height);

/* Writes folder/<name>.png with alpha back in the 0 to 255 range; false when
 * the file exists already or cannot be written. */
bool ps2_texpack_export(const char* folder, uint64_t name, const uint8_t* rgba, uint32_t width,
                        uint32_t height);

/* ---- Texture names (texture_name.cpp) ---- */

/* The name of a whole texture whose rows lie width x 4 bytes apart. */
uint64_t ps2_texpack_hash(const uint8_t* rgba, uint32_t width, uint32_t height);
/* The name of the top-left width x height area of a texture whose rows lie
 * stride texels apart. */
uint64_t ps2_texpack_hash_rect(const uint8_t* rgba, uint32_t stride, uint32_t width, uint32_t height);

/* ---- Upscaler (upscale.cpp) ---- */

/* The factor to use for a texture of this size, 0 for none. */
uint32_t ps2_upscale_factor(uint32_t width, uint32_t height, uint32_t factor);
/* "standard" 0, "digital" 1, anything else -1. */
int ps2_upscale_style(const char* name);
/* A malloc'd (width x n) x (height x n) RGBA8 image, or null. Style 1 is the
 * digital style, anything else the standard one. */
uint8_t* ps2_upscale(const uint8_t* rgba, uint32_t width, uint32_t height, uint32_t n, int style);

/* ---- Renderer side ---- */

typedef struct Ps2GpuPackStats {
    uint64_t lookups, named, loaded, replaced_prims, exported, render_targets, upscale_asked, upscaled,
        upscale_dropped, compactions, compacted_out;
    uint64_t cache_preloaded, cache_on_demand, cache_not_ready, cache_evicted, cache_bytes, cache_preload_left;
    uint32_t cache_budget_full;
    uint64_t picture_bytes_max, rep_deferred, moved_hits, zone_hits, streamed_skips, listed, extra_started,
        extra_decoded, demand_peak;
} Ps2GpuPackStats;

void ps2_gpu_set_texture_budgets(Ps2Gpu* gpu, uint64_t ram_bytes, uint64_t gpu_bytes);
void ps2_gpu_set_texpack_cache(Ps2Gpu* gpu, uint64_t bytes, int workers);
int ps2_gpu_set_naming_log(Ps2Gpu* gpu, const char* path);
void ps2_gpu_set_texpack_usage(Ps2Gpu* gpu, const char* path);
void ps2_gpu_set_texpack(Ps2Gpu* gpu, Ps2TexPack* pack, const char* export_folder);
void ps2_gpu_texpack_wait(Ps2Gpu* gpu);
/* Most bytes of new replacements placed in one picture; 0 means 32 MiB. */
void ps2_gpu_set_texpack_limit(Ps2Gpu* gpu, uint64_t bytes);
void ps2_gpu_pack_stats(Ps2GpuPackStats* out, const Ps2Gpu* gpu);
void ps2_gpu_set_upscale(Ps2Gpu* gpu, int factor, int style);
int ps2_gpu_texpack_usage_save(Ps2Gpu* gpu);

#ifdef __cplusplus
}
#endif

#endif
