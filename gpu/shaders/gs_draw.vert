#version 450
// Places the batched vertices: a vertex at GS x lands at x * N + 0.5 image
// pixels, so image pixel i samples GS position i / N at its top-left corner.

#ifdef VULKAN
layout(push_constant) uniform PC {
    vec2 ndc;
    uvec2 scale;
    uvec2 src;
    uvec2 den;
} pc;
#else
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

// The vertex buffer as words: vertex i is vw[3i] to vw[3i + 2].
#ifdef VULKAN
layout(std430, set = 0, binding = 7) readonly buffer VertWords { uvec4 vw[]; };
#else
layout(std430, binding = 7) readonly buffer VertWords { uvec4 vw[]; };
#endif

layout(location = 0) in vec2 in_pos;
layout(location = 1) in vec4 in_color;
layout(location = 2) in uint in_z;
layout(location = 3) in uint in_pid;
layout(location = 4) in vec4 in_stqf;

layout(location = 0) noperspective out vec4 v_color;
layout(location = 1) noperspective out float v_z;
layout(location = 2) flat out uint v_pid;
layout(location = 3) noperspective out vec3 v_stq;
layout(location = 4) noperspective out float v_f;
// The triangle's number: its three vertices are 3k to 3k + 2 of the buffer.
layout(location = 5) flat out uint v_tri;
// The triangle's three vertex records, word for word: the fragment stage's
// exact interpolation reads them here, once a triangle, instead of from the
// buffer at every pixel (a software device reads buffers pixel by pixel).
layout(location = 6) flat out uvec4 v_tv[9];

// The position of vertex k of the triangle.
vec2 tri_pos(uint k) {
    return uintBitsToFloat(v_tv[3u * k].xy);
}

// Twice the signed area of the triangle from its 12.4 corners, exact in 64
// bits and then rounded once, so that a sliver keeps an accurate value.
float area2(vec2 p0, vec2 p1, vec2 p2) {
    ivec2 c0 = ivec2(round(p0 * 16.0)), c1 = ivec2(round(p1 * 16.0)), c2 = ivec2(round(p2 * 16.0));
    ivec2 d1 = c1 - c0, d2 = c2 - c0;
    int h1, l1, h2, l2;
    imulExtended(d1.x, d2.y, h1, l1);
    imulExtended(d1.y, d2.x, h2, l2);
    uint borrow;
    uint lo = usubBorrow(uint(l1), uint(l2), borrow);
    int hi = h1 - h2 - int(borrow);
    return (float(hi) * 4294967296.0 + float(lo)) / 256.0;
}

// Unit normal of the edge from a to b that points out of a triangle whose
// twice signed area has the sign sa.
vec2 outward(vec2 a, vec2 b, float sa) {
    vec2 e = b - a;
    return sa * normalize(vec2(e.y, -e.x));
}

void main() {
    vec2 pos = in_pos;
    vec4 color = in_color;
    float z = float(in_z);
    vec4 stqf = in_stqf;
#ifdef VULKAN
    uint index = uint(gl_VertexIndex);
#else
    uint index = uint(gl_VertexID);
#endif
    v_tri = index / 3u;
    for (uint i = 0u; i < 9u; ++i)
        v_tv[i] = vw[9u * v_tri + i];
    // The fragment stage decides coverage by the exact integer rule (at GS
    // resolution and at the scales it holds), and a rasteriser may miss a
    // pixel that lies a hair inside an edge: every edge moves out by kGrow
    // GS pixels, each vertex to where its two moved edges meet (found from
    // the edges' normals and the exact area, which stays accurate for
    // slivers; at most kReach pixels away). The vertex's values follow the
    // plane of the triangle's own, so that interpolation still gives the
    // triangle's values.
    const float kGrow = 1.0 / 32.0, kReach = 4096.0;
    if (exact_rule()) {
        vec2 p0 = tri_pos(0u), p1 = tri_pos(1u), p2 = tri_pos(2u);
        float a = area2(p0, p1, p2);
        if (a != 0.0) {
            uint k = index % 3u;
            vec2 prev = k == 0u ? p2 : k == 1u ? p0 : p1;
            vec2 next = k == 0u ? p1 : k == 1u ? p2 : p0;
            float sa = sign(a);
            vec2 na = outward(prev, pos, sa), nb = outward(pos, next, sa);
            // n_a . move = n_b . move = kGrow; the determinant of the two
            // normals is the sine of the corner's angle.
            float det = a / (length(pos - prev) * length(next - pos));
            vec2 move = kGrow / det * vec2(nb.y - na.y, na.x - nb.x);
            float reach = length(move);
            if (reach > kReach)
                move *= kReach / reach;
            vec2 moved = pos + move;
            // Weights of the moved position in the triangle.
            vec2 d1 = p1 - p0, d2 = p2 - p0, m = moved - p0;
            float l1 = (m.x * d2.y - m.y * d2.x) / a, l2 = (d1.x * m.y - d1.y * m.x) / a, l0 = 1.0 - l1 - l2;
            uvec4 w0a = v_tv[0], w0b = v_tv[1], w0c = v_tv[2], w1a = v_tv[3], w1b = v_tv[4], w1c = v_tv[5],
                  w2a = v_tv[6], w2b = v_tv[7], w2c = v_tv[8];
            color = l0 * vec4(uintBitsToFloat(w0a.zw), uintBitsToFloat(w0b.xy)) +
                    l1 * vec4(uintBitsToFloat(w1a.zw), uintBitsToFloat(w1b.xy)) +
                    l2 * vec4(uintBitsToFloat(w2a.zw), uintBitsToFloat(w2b.xy));
            z = l0 * float(w0b.z) + l1 * float(w1b.z) + l2 * float(w2b.z);
            stqf = l0 * uintBitsToFloat(w0c) + l1 * uintBitsToFloat(w1c) + l2 * uintBitsToFloat(w2c);
            pos = moved;
        }
    }
    vec2 p = pos - 0.5 + 0.5 * vec2(pc.den) / vec2(pc.scale);
    gl_Position = vec4(p * pc.ndc - 1.0, 0.0, 1.0);
    v_color = color;
    v_z = z;
    v_pid = in_pid;
    v_stq = stqf.xyz;
    v_f = stqf.w;
}
