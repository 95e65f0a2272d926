#version 450
// The GS pixel pipeline (gs_pipeline.glsl) as the compute tile pass, in which
// each invocation owns one GS pixel of a 16 x 16 tile and walks its
// triangles. With GS_EXACT the values are interpolated in 64-bit floats. The
// build joins the included parts into one text.

#include "gs_inputs.glsl"
#include "gs_memory.glsl"
#include "gs_arith.glsl"
#include "gs_sampling.glsl"
#include "gs_pipeline.glsl"
#include "gs_coverage.glsl"
// The vertices of the tile's triangles, three a triangle.
layout(std430, BIND(7)) readonly buffer Verts { Vert verts[]; };
#ifdef GS_EXACT
#include "gs_exact.glsl"
#endif

// ---- Tile pass: one invocation per GS pixel, triangles in list order ----

layout(local_size_x = 16, local_size_y = 16) in;
layout(std430, BIND(8)) readonly buffer Tiles { uvec4 tiles[]; };
layout(std430, BIND(9)) readonly buffer TriList { uint tri_list[]; };

vec3 mix3(vec3 l, vec3 a, vec3 b, vec3 c) {
    return l.x * a + l.y * b + l.z * c;
}

// Whether triangle k covers the sample S (the tests of the loop below).
bool covers(uint k, ivec2 S) {
    ivec2 c0 = corner(verts[3u * k]), c1 = corner(verts[3u * k + 1u]), c2 = corner(verts[3u * k + 2u]);
    int as = sign64(area2(c0, c1, c2));
    return as != 0 && edge_inside(c0, c1, edge_value(c0, c1, S), as) && edge_inside(c1, c2, edge_value(c1, c2, S), as) &&
           edge_inside(c2, c0, edge_value(c2, c0, S), as);
}

void main() {
    uvec4 tile = tiles[gl_WorkGroupID.x];
    ivec2 P = ivec2(tile.xy + gl_LocalInvocationID.xy);
    ivec2 S = P * 16;
    for (uint i = 0u; i < tile.w; ++i) {
        // Each invocation first skips to the next triangle that covers its
        // pixel: a software device runs the pipeline below for a whole block
        // of invocations at every turn, so the turns had better be those
        // triangles only, not every triangle of the tile.
        while (i < tile.w && !covers(tri_list[tile.z + i], S))
            ++i;
        if (i >= tile.w)
            break;
        uint k = tri_list[tile.z + i];
        Vert v0 = verts[3u * k], v1 = verts[3u * k + 1u], v2 = verts[3u * k + 2u];
        ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
        uvec2 area = area2(c0, c1, c2);
        int as = sign64(area);
        if (as == 0)
            continue;
        uvec2 e0 = edge_value(c0, c1, S);
        if (!edge_inside(c0, c1, e0, as))
            continue;
        uvec2 e1 = edge_value(c1, c2, S);
        if (!edge_inside(c1, c2, e1, as))
            continue;
        uvec2 e2 = edge_value(c2, c0, S);
        if (!edge_inside(c2, c0, e2, as))
            continue;
        float fa = float64(area);
        vec3 l = vec3(float64(e1), float64(e2), float64(e0)) / fa;
        vec3 s0 = vec3(v0.s, v0.t, v0.q), s1 = vec3(v1.s, v1.t, v1.q), s2 = vec3(v2.s, v2.t, v2.q);
        vec3 stq_f = mix3(l, s0, s1, s2);
        // Change of the weights per GS pixel, edge by edge: (S, T, Q) one
        // pixel to the right and one down.
        vec3 ldx = vec3(-16.0 * float(c2.y - c1.y), -16.0 * float(c0.y - c2.y), -16.0 * float(c1.y - c0.y)) / fa;
        vec3 ldy = vec3(16.0 * float(c2.x - c1.x), 16.0 * float(c0.x - c2.x), 16.0 * float(c1.x - c0.x)) / fa;
        vec3 stq_x = mix3(l + ldx, s0, s1, s2), stq_y = mix3(l + ldy, s0, s1, s2);
        vec2 st = stq_f.xy / stq_f.z;
        vec2 ddx = stq_x.xy / stq_x.z - st, ddy = stq_y.xy / stq_y.z - st;
#ifdef GS_EXACT
        dvec4 col;
        double z, f;
        dvec3 stq;
        if ((prims[v0.pid].flags & F_SPRITE) != 0u) {
            col = dvec4(0.0);
            z = f = 0.0;
            stq = sprite_values(prims[v0.pid], v0, v1, v2, dvec2(S));
        } else {
            triangle_values(v0, v1, v2, area, e0, e1, e2, 1.0, col, z, stq, f);
        }
        pipeline(P, col, z, v0.pid, stq, f, ddx, ddy);
#else
        vec4 col = l.x * vec4(v0.r, v0.g, v0.b, v0.a) + l.y * vec4(v1.r, v1.g, v1.b, v1.a) +
                   l.z * vec4(v2.r, v2.g, v2.b, v2.a);
        float z = l.x * float(v0.z) + l.y * float(v1.z) + l.z * float(v2.z);
        float f = l.x * v0.f + l.y * v1.f + l.z * v2.f;
        pipeline(P, col, z, v0.pid, stq_f, f, ddx, ddy);
#endif
    }
}
