// The hardware renderer's C API: creating it over a device, attaching it to
// the GS, the scale and the statistics. The front end's concepts live in
// their own files (gpu/ps2_gpu_state.h lists them).
#include "gpu/ps2_gpu_state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

using namespace ps2gpu::front;

namespace {

// Device factories by API number; no Direct3D 11 device in this build.
using Factory = ps2gpu::Dev* (*)(const ps2gpu::DevOptions&, char*, size_t);
Factory factory(int api) {
    switch (api) {
    case 0: return &ps2gpu::make_vulkan;
    case 1: return &ps2gpu::make_opengl;
    default: return nullptr;
    }
}

} // namespace

// The conversion works because Ps2Gpu derives from TexRep. The result is the same object and lives
// only as long as gpu.
ps2gpu::TexRep* ps2gpu::rep_of(Ps2Gpu* gpu) {
    return gpu;
}

extern "C" {

// Names an API whether or not it is built; ps2_gpu_api_built tells the two apart. The strings are
// literals, so the caller must not free them.
const char* ps2_gpu_api_name(int api) {
    switch (api) {
    case 0: return "vulkan";
    case 1: return "opengl";
    case 2: return "direct3d11";
    default: return "?";
    }
}

int ps2_gpu_api_built(int api) {
    // The cast to unsigned turns negative numbers into huge ones, so a single comparison rejects
    // both ends of the range.
    return unsigned(api) <= 2 && factory(api) ? 1 : 0;
}

// Null options mean all zeros, which selects API 0, Vulkan. A failure returns null; text may be
// null or have no capacity, in which case no message is written here.
Ps2Gpu* ps2_gpu_create(const Ps2GpuOptions* options, char* text, size_t capacity) {
    Ps2GpuOptions o{};
    if (options)
        o = *options;
    Factory make = unsigned(o.api) <= 2 ? factory(o.api) : nullptr;
    if (!make) {
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer not built in this version");
        return nullptr;
    }
    ps2gpu::DevOptions dev_options{};
    dev_options.software = o.software;
    dev_options.validate = o.validate;
    dev_options.no_interlock = o.no_interlock;
    ps2gpu::Dev* dev = make(dev_options, text, capacity);
    // The factory was given text and capacity itself, so no message is written over its own.
    if (!dev)
        return nullptr;
    Ps2Gpu* g = new (std::nothrow) Ps2Gpu;
    if (!g) {
        // Until g->dev is set below, nothing else owns the device, so it has to be deleted here.
        delete dev;
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer resource creation failed");
        return nullptr;
    }
    // From here g owns the device and ps2_gpu_destroy deletes it. rep_dev is a second pointer to
    // the same device, not a second owner.
    g->dev = dev;
    g->rep_dev = dev;
    g->api = o.api;
    g->hd_textures = o.hd_textures != 0;
    bool ok;
    {
        // This scope must close before the failure path below: ps2_gpu_destroy opens a Use of its
        // own and then deletes the device.
        Use use(g);
        g->interlock = dev->interlock();
        if (const char* limit = std::getenv("PS2_GPU_BATCH")) {
            // strtoul would take "-1" as no limit and "abc" as 0 without a word.
            char* end = nullptr;
            // strtoull reports overflow through errno and leaves it alone on success, so an old
            // value has to be cleared first. "64" is taken; "64k" stops at the k and is ignored
            // with a message; an empty value is ignored silently.
            errno = 0;
            const unsigned long long n = std::strtoull(limit, &end, 10);
            if (*limit >= '0' && *limit <= '9' && !*end && errno == 0)
                g->batch_limit = n;
            else if (*limit)
                std::fprintf(stderr, "ps2_gpu (%s): PS2_GPU_BATCH=%s ignored (a whole number, 0 for no limit)\n",
                             o.api == 1 ? "OpenGL" : "Vulkan", limit);
        }
        const char* tiles = std::getenv("PS2_GPU_TILES");
        // Tiles stand in only where the device has no interlock, and must be asked for with
        // exactly "1". The cell lists are sized just for this mode.
        if (tiles && std::strcmp(tiles, "1") == 0 && !g->interlock && dev->tiles()) {
            g->tiles = true;
            g->tile_lists.resize(kCells);
        }
        g->max_dim = dev->max_dim();
        g->max_viewport = dev->max_viewport();
        const u64 storage = dev->max_storage();
        // Below 256 << 20 the limit is a quarter of the storage, so 128 << 20 gives 32 << 20. From
        // there on it stays at 0x4000000, which is a quarter of 256 << 20, so there is no jump at
        // the boundary.
        g->rep_limit = storage < (u64(256) << 20) ? storage / 4 : 0x4000000;
        g->scratch_image = dev->make_image(kSpace, kSpace);
        // The chain stops at the first failure, which leaves g partly built. Buffers and staging
        // areas are requested here so that a lack of memory shows at creation and not in the
        // middle of a frame.
        ok = g->scratch_image && dev->ensure(kBufVertices, 64 << 10, nullptr) &&
             dev->ensure(kBufPrims, 64 << 10, nullptr) && dev->ensure(kBufVram, PS2_GS_MEM_BYTES, nullptr) &&
             dev->ensure(kBufClut, kClutBytes, nullptr) && dev->ensure(kBufRep, 16, nullptr) &&
             dev->stage(kStageFrame, kStageWords) && dev->stage(kStageZ, kStageWords) &&
             dev->stage(kStageBlocks, 0x100000);
    }
    if (!ok) {
        if (text && capacity)
            std::snprintf(text, capacity, "%s", "renderer resource creation failed");
        ps2_gpu_destroy(g);
        return nullptr;
    }
    return g;
}

// Also cleans up after a failed ps2_gpu_create, so it must cope with a state in which only some
// resources exist.
void ps2_gpu_destroy(Ps2Gpu* gpu) {
    if (!gpu)
        return;
    if (gpu->dev) {
        {
            // Images are freed through the device, so this has to happen while it still exists and
            // is in use. The Use ends with the inner braces, before the device is deleted.
            Use use(gpu);
            drop_hd_targets(gpu);
            gpu->dev->free_image(gpu->hdtex);
            for (Target* t : gpu->targets)
                gpu->dev->free_image(t->image);
            gpu->dev->free_image(gpu->scratch_image);
        }
        delete gpu->dev;
    }
    // Only the records are left by now; their images went with the block above.
    for (Target* t : gpu->targets)
        delete t;
    ps2_sw_destroy(gpu->handover);
    delete gpu;
}

// The GS keeps a plain pointer to gpu in its hooks, and destroying the renderer does not clear
// them. The renderer must therefore outlive any GS work that can call a hook. Hooks set earlier
// are replaced.
void ps2_gpu_attach(Ps2Gpu* gpu, struct Ps2Gs* gs) {
    gpu->gs = gs;
    gpu->rep_gs = gs;
    Ps2GsHooks& h = gs->hooks;
    h.user = gpu;
    h.on_prim = on_prim;
    h.on_flush = on_flush;
    h.on_flush_blocks = on_flush_blocks;
    h.on_writes = on_writes;
    h.on_touches = on_touches;
    h.on_changed = on_changed;
    h.on_copy_dest = on_copy_dest;
    h.on_picture = on_picture;
}

void ps2_gpu_flush(Ps2Gpu* gpu) {
    flush_all(gpu, false);
}

void ps2_gpu_forget(Ps2Gpu* gpu) {
    flush_all(gpu, true);
}

int ps2_gpu_api(const Ps2Gpu* gpu) {
    return gpu->api;
}

int ps2_gpu_interlock(const Ps2Gpu* gpu) {
    return gpu->interlock ? 1 : 0;
}

int ps2_gpu_tiles(const Ps2Gpu* gpu) {
    return gpu->tiles ? 1 : 0;
}

const char* ps2_gpu_device_name(const Ps2Gpu* gpu) {
    return gpu->dev->name();
}

int ps2_gpu_kind(const Ps2Gpu* gpu) {
    return gpu->dev->kind();
}

uint64_t ps2_gpu_vram_mib(const Ps2Gpu* gpu) {
    return gpu->dev->vram_mib();
}

void ps2_gpu_info(Ps2Gpu* gpu, Ps2GpuInfo* out) {
    gpu->dev->info(out);
}

// The largest multiple up to 4 whose pictures the device holds; it takes
// effect at the next picture or batch.
int ps2_gpu_set_scale(Ps2Gpu* gpu, int multiple) {
    // The native size is cleared because choose_native_scale would otherwise overwrite this
    // request at the next picture. The return value can be lower than the multiple asked for.
    gpu->native_size.store(0, std::memory_order_relaxed);
    const int applied = ps2_gpu_scale_for(gpu, multiple);
    gpu->scale_request.store(pack_scale(u32(applied), 1, u32(applied), 1), std::memory_order_relaxed);
    return applied;
}

int ps2_gpu_scale_for(const Ps2Gpu* gpu, int multiple) {
    // Tries multiples downwards, with 1 as the answer for zero, negative or unsupported ones. A
    // multiple of 3 needs max_dim of at least 3072 and, rounded up to a power of two, max_viewport
    // of at least 4096.
    for (int m = std::min(multiple, 4); m >= 2; --m) {
        const u32 um = u32(m);
        if (gpu->max_dim >= 640 * um && gpu->max_dim >= 1024 * um && gpu->max_viewport >= pow2_at_least(1024 * um) &&
            gpu->max_viewport >= pow2_at_least(640 * um))
            return m;
    }
    return 1;
}

// A picture of that size; the scale is chosen at the next picture. Zero or
// negative sizes turn it off.
void ps2_gpu_set_native(Ps2Gpu* gpu, int width, int height) {
    // Width goes in the low 32 bits and height in the high 32, in one atomic value, so a reader
    // can't see the width of one call with the height of another. Storing 0 stops further choices
    // but leaves the last requested scale in place.
    gpu->native_size.store(width > 0 && height > 0 ? u64(u32(width)) | u64(u32(height)) << 32 : 0,
                           std::memory_order_relaxed);
}

uint64_t ps2_gpu_handed_over(const Ps2Gpu* gpu) {
    return gpu->handed_over;
}

uint64_t ps2_gpu_submit_ns(const Ps2Gpu* gpu) {
    return gpu->dev->submit_ns.load();
}

void ps2_gpu_stats(Ps2RenderStats* out, const Ps2Gpu* gpu) {
    out->drawn = gpu->drawn;
    out->lines = gpu->lines;
    out->groups = gpu->groups_drawn;
    out->flushes = gpu->flushes;
    out->resolves = gpu->resolves;
    out->readback_kib = gpu->readback_kib;
    out->direct_pictures = gpu->direct_pictures;
    out->api_errors = gpu->dev->errors;
    out->validation_messages = gpu->dev->messages;
    // The size comes from the destination, so unsupported must hold at least as many bytes as
    // refused.
    std::memcpy(out->refused, gpu->unsupported, sizeof out->refused);
}

void ps2_gpu_hd_stats(Ps2GpuHdStats* out, const Ps2Gpu* gpu) {
    // The scale in use, not the one requested, as a whole number: the larger axis rounded, so 3/2
    // is reported as 2.
    out->scale = gpu->scale_int;
    out->hd_targets = u32(gpu->hd_targets.size());
    out->hd_flushes = gpu->hd_flushes;
    out->hd_skipped = gpu->hd_skipped;
    out->pages_refreshed = gpu->pages_refreshed;
    out->pictures = gpu->hd_pictures;
    out->lo_flushes = gpu->lo_flushes;
    out->lo_prims = gpu->lo_prims;
    out->hd_tex_shown = gpu->hd_tex_shown;
    out->pages_at_picture = gpu->pages_at_picture;
    out->hd_tex_flushes = gpu->hd_tex_flushes;
}

} // extern "C"
