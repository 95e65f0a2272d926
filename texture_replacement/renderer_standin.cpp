// Stand-in for the renderer's side of texture replacement until it is built:
// the attach and statistics calls accept their arguments and do nothing.
#include "texture_replacement/ps2_texpack.h"

#include <cstring>

extern "C" {

void ps2_gpu_set_texture_budgets(Ps2Gpu*, uint64_t, uint64_t) {}
void ps2_gpu_set_texpack_cache(Ps2Gpu*, uint64_t, int) {}
int ps2_gpu_set_naming_log(Ps2Gpu*, const char*) { return 0; }
void ps2_gpu_set_texpack_usage(Ps2Gpu*, const char*) {}
void ps2_gpu_set_texpack(Ps2Gpu*, Ps2TexPack*, const char*) {}
void ps2_gpu_texpack_wait(Ps2Gpu*) {}
void ps2_gpu_pack_stats(Ps2GpuPackStats* out, const Ps2Gpu*) {
    if (out)
        std::memset(out, 0, sizeof *out);
}
void ps2_gpu_set_upscale(Ps2Gpu*, int, int) {}
int ps2_gpu_texpack_usage_save(Ps2Gpu*) { return 0; }

} // extern "C"
