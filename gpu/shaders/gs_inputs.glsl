// ---- What a pass reads and writes ----

// The constants of the pass (also declared by the vertex stage), the
// primitive record the front end packs, the frame and Z images, the copy of
// GS memory, the CLUT, the larger textures and the texture pack pictures.
#ifdef VULKAN
#define BIND(n) set = 0, binding = n
layout(push_constant) uniform PC {
    vec2 ndc;
    uvec2 scale;
    uvec2 src;
    uvec2 den;
} pc;
#else
#define BIND(n) binding = n
layout(std140, binding = 0) uniform PC {
    vec2 ndc;
    uvec2 scale;
    uvec2 src;
    uvec2 den;
} pc;
#endif

// Whether the pass draws by the exact coverage rule: at GS resolution and
// at every scale whose parts (num, den) are at most 8,192, where the factors
// of the scaled edge values keep within 31 bits (corners within 2^16 of the
// offset, samples 16 P den below 2^15 num).
bool exact_rule() {
    return pc.scale == pc.den || all(lessThanEqual(max(pc.scale, pc.den), uvec2(8192u)));
}

struct Prim {
    uint flags, rgba, z, fbmsk, test, alpha, fix, sx, sy;
    uint t0, t1;
    int k;
    uint c0, c1, texa;
    int spx0, spx1;
    uint spu0, spu1;
    int spy0, spy1;
    uint spv0, spv1;
    uint clut, hd, rep_off, rep_wh, rep_zo, rep_zs, fog;
};

layout(BIND(0), r32ui) uniform coherent uimage2D fb;
layout(BIND(1), r32ui) uniform coherent uimage2D zb;
layout(std430, BIND(2)) readonly buffer Prims { Prim prims[]; };
layout(std430, BIND(3)) readonly buffer Vram { uint vram[]; };
layout(std430, BIND(4)) readonly buffer Clut { uint clut[]; };
layout(BIND(5), r32ui) uniform readonly uimage2D hdtex;
layout(std430, BIND(6)) readonly buffer Rep { uint rep[]; };

const uint F_GOURAUD = 1u, F_ZINTERP = 2u, F_ABE = 4u, F_PABE = 8u, F_FBA = 16u, F_COLCLAMP = 32u,
           F_FB24 = 64u, F_Z24 = 128u, F_ZMSK = 256u, F_TEX = 512u, F_FST = 1024u,
           F_SPRITE_UV = 2048u, F_FOG = 4096u, F_FOG_INTERP = 8192u, F_SPRITE = 16384u;
