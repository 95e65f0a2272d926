// Shader-level comparison of the GS pixel pipeline on the GPU against the CPU
// renderer: hand-made primitives drawn by both from the same GS memory, the
// frame and Z buffers compared word for word.
#pragma once

#include "gpu/gpu_device.h"
#include "gpu/gs_prim.h"
#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gsdiff {

using ps2gpu::Prim;

// Frame and Z of the scenes: 64 x 64 pixels, one buffer width.
constexpr uint32_t W = 64, H = 64;
constexpr uint32_t FBP = 0, ZBP = 2, TBP = 256; // pages; texture base in blocks

// A primitive with the registers of a plain scene: PSMCT32 frame at FBP,
// PSMZ32 Z at ZBP, the scissor over the whole 64 x 64, no offset.
Ps2GsPrim base_prim(uint32_t kind);
// 12.4 coordinates of vertex i.
void set_xy(Ps2GsPrim& p, int i, int32_t x16, int32_t y16, uint32_t z = 0);

// Packs primitives into Prim records and vertices (triangles as three, sprites
// as six vertices), lines as their two triangles. Points are left out.
void pack(const std::vector<Ps2GsPrim>& prims, std::vector<Prim>* out, std::vector<ps2gpu::Vertex>* verts,
          std::vector<uint32_t>* first_vertex);

struct Result {
    std::vector<uint32_t> frame, z; // W x H words, row by row
    bool ok = false;
    std::string error;
};

// GS memory filled with a seeded pattern, the CLUT too.
struct Memory {
    std::vector<uint32_t> mem;
    uint16_t clut[512];
    explicit Memory(uint32_t seed);
};

Result draw_cpu(const Memory& m, const std::vector<Ps2GsPrim>& prims);

enum class Path { fragment, tile };
// Null device: the reason why none could be made is in error.
ps2gpu::Dev* device(std::string* error);
// A larger texture for the pass (bound as hd): w x h words; the buffer it
// stands for is src_w x src_h GS pixels; hd_word goes into every textured Prim.
struct HdTexture {
    std::vector<uint32_t> words;
    uint32_t w = 0, h = 0, src_w = 0, src_h = 0, hd_word = 0;
};

// A texture pack replacement: texels for Buf 4 and the four rep words that
// every textured Prim gets.
struct Replacement {
    std::vector<uint32_t> texels;
    uint32_t off = 0, wh = 0, zo = 0, zs = 0;
};

// At scale n the pass draws into an image n times the GS size per axis, the
// buffers' starting contents enlarged n x n; the result comes back at that size.
Result draw_gpu(ps2gpu::Dev* dev, const Memory& m, const std::vector<Ps2GsPrim>& prims, Path path,
                uint32_t scale = 1, const HdTexture* hd = nullptr, const Replacement* rep = nullptr);
// A W x H result with every word made an n x n block.
Result enlarge(const Result& r, uint32_t n);

// The same primitives through the whole renderer (its own Prim packing,
// targets and batches), GS memory read after it wrote everything back; with
// tiles set the renderer draws by the compute tile pass.
Result draw_renderer(const Memory& m, const std::vector<Ps2GsPrim>& prims, bool tiles);

// Lists the first differences; empty when both match. w is the row length.
std::string compare(const Result& cpu, const Result& gpu, uint32_t w = W);

} // namespace gsdiff
