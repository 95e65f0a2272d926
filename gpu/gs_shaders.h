// The GS pixel pipeline shaders, compiled at build time and embedded: seven
// SPIR-V modules for the Vulkan device and the two GLSL texts that the
// OpenGL device compiles itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ps2gpu {

struct SpirvModule {
    const uint32_t* words;
    size_t bytes;
};

// Vertex stage; fragment stage; fragment stage inside an ordered pixel
// interlock; the compute tile pass.
extern const SpirvModule gs_draw_vert, gs_draw_frag, gs_draw_frag_il, gs_draw_tile;
// The three after the vertex stage again, interpolating in 64-bit floats
// exactly as the CPU renderer does (GS_EXACT), for devices that have them.
extern const SpirvModule gs_draw_frag64, gs_draw_frag_il64, gs_draw_tile64;

extern const char* const gs_draw_vert_glsl;
extern const char* const gs_draw_frag_glsl;

} // namespace ps2gpu
