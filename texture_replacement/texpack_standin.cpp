// Stand-in for texture replacement until it is built: packs cannot be opened
// and the renderer-side calls do nothing.
#include "texture_replacement/ps2_texpack.h"

#include <cstdio>
#include <cstring>

extern "C" {

void ps2_gpu_set_texture_budgets(Ps2Gpu*, uint64_t, uint64_t) {}

// Refuses each path alike; the caller gets null and, in text, the reason.
Ps2TexPack* ps2_texpack_open(const char* path, char* text, size_t capacity) {
    // Needs a buffer with room for at least the terminator; snprintf cuts a longer message to
    // capacity and still ends it.
    if (text && capacity)
        std::snprintf(text, capacity, "%s: texture packs are not available in this build", path ? path : "");
    return nullptr;
}

Ps2TexPack* ps2_texpack_new(void) { return nullptr; }
uint32_t ps2_texpack_count(const Ps2TexPack*) { return 0; }
uint32_t ps2_texpack_places(const Ps2TexPack*) { return 0; }
void ps2_texpack_close(Ps2TexPack*) {}
void ps2_gpu_set_texpack_cache(Ps2Gpu*, uint64_t, int) {}
int ps2_gpu_set_naming_log(Ps2Gpu*, const char*) { return 0; }
void ps2_gpu_set_texpack_usage(Ps2Gpu*, const char*) {}
void ps2_gpu_set_texpack(Ps2Gpu*, Ps2TexPack*, const char*) {}
void ps2_gpu_texpack_wait(Ps2Gpu*) {}
// Zeroed so that a caller that reads the stats sees no activity instead of leftover bytes.
void ps2_gpu_pack_stats(Ps2GpuPackStats* out, const Ps2Gpu*) {
    if (out)
        std::memset(out, 0, sizeof *out);
}

// Style names are still told apart, with 0, 1 and -1 as the upscale tests want them, though
// setting an upscale does nothing here.
int ps2_upscale_style(const char* name) {
    if (!name)
        return -1;
    if (!std::strcmp(name, "standard"))
        return 0;
    if (!std::strcmp(name, "digital"))
        return 1;
    return -1;
}

void ps2_gpu_set_upscale(Ps2Gpu*, int, int) {}
int ps2_gpu_texpack_usage_save(Ps2Gpu*) { return 0; }

} // extern "C"
