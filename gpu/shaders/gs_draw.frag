#version 450
// The GS pixel pipeline (gs_pipeline.glsl) as the fragment stage. With
// PS2_INTERLOCK the fragments of a pixel run in order inside an interlock;
// with GS_EXACT the values are interpolated in 64-bit floats. The build joins
// the included parts into one text, which the OpenGL device is given too.

#ifdef PS2_INTERLOCK
#extension GL_ARB_fragment_shader_interlock : require
#endif

#include "gs_inputs.glsl"
#include "gs_memory.glsl"
#include "gs_arith.glsl"
#include "gs_sampling.glsl"
#include "gs_pipeline.glsl"
#include "gs_coverage.glsl"
#ifdef GS_EXACT
#include "gs_exact.glsl"
#endif

// ---- Fragment stage ----

layout(location = 0) noperspective in vec4 v_color;
layout(location = 1) noperspective in float v_z;
layout(location = 2) flat in uint v_pid;
layout(location = 3) noperspective in vec3 v_stq;
layout(location = 4) noperspective in float v_f;
layout(location = 5) flat in uint v_tri;
layout(location = 6) flat in uvec4 v_tv[9];

// Vertex i (0 to 2) of the triangle from the words the vertex stage passed.
Vert passed_vertex(uint i) {
    uvec4 a = v_tv[3u * i], b = v_tv[3u * i + 1u], c = v_tv[3u * i + 2u];
    return Vert(uintBitsToFloat(a.x), uintBitsToFloat(a.y), uintBitsToFloat(a.z), uintBitsToFloat(a.w),
                uintBitsToFloat(b.x), uintBitsToFloat(b.y), b.z, b.w, uintBitsToFloat(c.x), uintBitsToFloat(c.y),
                uintBitsToFloat(c.z), uintBitsToFloat(c.w));
}

#ifdef PS2_INTERLOCK
layout(pixel_interlock_ordered) in;
#endif

void main() {
    // Derivatives need uniform control flow: take them before any branch.
    vec2 st = v_stq.xy / v_stq.z;
    vec2 ddx = dFdx(st), ddy = dFdy(st);
#ifdef PS2_INTERLOCK
    beginInvocationInterlockARB();
#endif
    ivec2 P = ivec2(gl_FragCoord.xy);
    // The vertex stage has made the triangle a little larger than it is, so
    // that the rasteriser leaves out no pixel a hair inside an edge; the exact
    // integer rule of the CPU renderer decides which of them the triangle
    // covers (for a sprite's two halves too: with ties to left and top edges
    // they part the sprite's rectangle between them). A scaled pass applies
    // the rule at its sample, GS position P den / scale, so that both devices
    // draw the same pixels and a pixel on a GS position gets what the 1x pass
    // gives it. Fractions with a part above 8,192 (native sizes beyond 8,192
    // pixels, or 4,096 lines of an interlaced frame) would overflow the edge
    // values and take the rasteriser's coverage and values.
#ifdef GS_EXACT
    dvec4 col = dvec4(v_color);
    double z = double(v_z), f = double(v_f);
    dvec3 stq = dvec3(v_stq);
#endif
    bool covered = true;
    if (exact_rule()) {
        Vert v0 = passed_vertex(0u), v1 = passed_vertex(1u), v2 = passed_vertex(2u);
        ivec2 n = ivec2(pc.scale), S = P * 16 * ivec2(pc.den);
        ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
        uvec2 area = area2(c0, c1, c2), e0 = edge_value_scaled(c0, c1, S, n), e1 = edge_value_scaled(c1, c2, S, n),
              e2 = edge_value_scaled(c2, c0, S, n);
        int as = sign64(area);
        covered = as != 0 && edge_inside(c0, c1, e0, as) && edge_inside(c1, c2, e1, as) && edge_inside(c2, c0, e2, as);
#ifdef GS_EXACT
        // The values come exactly from the triangle's vertices.
        if (covered) {
            if ((prims[v_pid].flags & F_SPRITE) != 0u)
                stq = sprite_values(prims[v_pid], v0, v1, v2,
                                    dvec2(div_r(double(S.x), double(n.x)), div_r(double(S.y), double(n.y))));
            else
                triangle_values(v0, v1, v2, area, e0, e1, e2, double(n.x * n.y), col, z, stq, f);
        }
#endif
    }
#ifdef GS_EXACT
    if (covered)
        pipeline(P, col, z, v_pid, stq, f, ddx, ddy);
#else
    if (covered)
        pipeline(P, v_color, v_z, v_pid, v_stq, v_f, ddx, ddy);
#endif
#ifdef PS2_INTERLOCK
    endInvocationInterlockARB();
#endif
}
