// The record the pixel shaders read for each triangle or sprite, and its flag
// bits: the front end fills it, the shader tests pack their own.
#pragma once

#include <cstdint>

namespace ps2gpu {

// std430, no padding: the shaders' `Prim` word for word.
struct Prim {
    uint32_t flags, rgba, z, fbmsk, test, alpha, fix, sx, sy;
    uint32_t t0, t1;
    int32_t k;
    uint32_t c0, c1, texa;
    int32_t spx0, spx1;
    uint32_t spu0, spu1;
    int32_t spy0, spy1;
    uint32_t spv0, spv1;
    uint32_t clut, hd, rep_off, rep_wh, rep_zo, rep_zs, fog;
};
static_assert(sizeof(Prim) == 120, "Prim is 30 words");

namespace prim_flags {
inline constexpr uint32_t F_GOURAUD = 1;
inline constexpr uint32_t F_ZINTERP = 2;
inline constexpr uint32_t F_ABE = 4;
inline constexpr uint32_t F_PABE = 8;
inline constexpr uint32_t F_FBA = 16;
inline constexpr uint32_t F_COLCLAMP = 32;
inline constexpr uint32_t F_FB24 = 64;
inline constexpr uint32_t F_Z24 = 128;
inline constexpr uint32_t F_ZMSK = 256;
inline constexpr uint32_t F_TEX = 512;
inline constexpr uint32_t F_FST = 1024;
inline constexpr uint32_t F_SPRITE_UV = 2048;
inline constexpr uint32_t F_FOG = 4096;
inline constexpr uint32_t F_FOG_INTERP = 8192;
inline constexpr uint32_t F_SPRITE = 16384; // the exact interpolation takes S and T across a sprite as the CPU renderer does
} // namespace prim_flags

} // namespace ps2gpu
