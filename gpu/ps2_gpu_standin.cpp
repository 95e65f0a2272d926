// Stand-in for the hardware renderer until it is built: no API is built in and
// creation always fails, so the runner falls back to the CPU renderer.
#include "gpu/ps2_gpu.h"

#include <cstdio>
#include <cstring>

extern "C" {

const char* ps2_gpu_api_name(int api) {
    switch (api) {
    case 0: return "vulkan";
    case 1: return "opengl";
    case 2: return "direct3d11";
    default: return "?";
    }
}

int ps2_gpu_api_built(int) { return 0; }

Ps2Gpu* ps2_gpu_create(const Ps2GpuOptions* options, char* text, size_t capacity) {
    if (text && capacity)
        std::snprintf(text, capacity, "%s renderer not available in this build",
                      ps2_gpu_api_name(options ? options->api : -1));
    return nullptr;
}

void ps2_gpu_attach(Ps2Gpu*, struct Ps2Gs*) {}
int ps2_gpu_api(const Ps2Gpu*) { return -1; }
int ps2_gpu_interlock(const Ps2Gpu*) { return 0; }
const char* ps2_gpu_device_name(const Ps2Gpu*) { return ""; }
int ps2_gpu_kind(const Ps2Gpu*) { return 0; }
uint64_t ps2_gpu_vram_mib(const Ps2Gpu*) { return 0; }
void ps2_gpu_info(Ps2Gpu*, Ps2GpuInfo*) {}
int ps2_gpu_set_scale(Ps2Gpu*, int) { return 1; }
void ps2_gpu_set_native(Ps2Gpu*, int, int) {}
void ps2_gpu_flush(Ps2Gpu*) {}
void ps2_gpu_stats(Ps2RenderStats* out, const Ps2Gpu*) {
    if (out)
        std::memset(out, 0, sizeof *out);
}
void ps2_gpu_hd_stats(Ps2GpuHdStats* out, const Ps2Gpu*) {
    if (out)
        std::memset(out, 0, sizeof *out);
}
uint64_t ps2_gpu_submit_ns(const Ps2Gpu*) { return 0; }
void ps2_gpu_destroy(Ps2Gpu*) {}

} // extern "C"
