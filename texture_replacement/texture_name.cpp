// Texture names: 64-bit FNV-1a over the size and the texels as the GS
// samples them, so a texture gets the same name wherever it sits in memory.
#include "texture_replacement/ps2_texpack.h"

namespace {

constexpr uint64_t fnv_basis = 0xcbf29ce484222325ull;
constexpr uint64_t fnv_prime = 0x100000001b3ull;

inline uint64_t mix(uint64_t h, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * fnv_prime;
    return h;
}

} // namespace

extern "C" uint64_t ps2_texpack_hash_rect(const uint8_t* rgba, uint32_t stride, uint32_t width, uint32_t height) {
    const uint8_t head[4] = {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8)};
    uint64_t h = mix(fnv_basis, head, 4);
    if (!rgba)
        return h;
    for (uint32_t y = 0; y < height; ++y)
        h = mix(h, rgba + size_t(y) * stride * 4, size_t(width) * 4);
    return h;
}

extern "C" uint64_t ps2_texpack_hash(const uint8_t* rgba, uint32_t width, uint32_t height) {
    return ps2_texpack_hash_rect(rgba, width, width, height);
}
