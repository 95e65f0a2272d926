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

void main() {
    vec2 p = in_pos - 0.5 + 0.5 * vec2(pc.den) / vec2(pc.scale);
    gl_Position = vec4(p * pc.ndc - 1.0, 0.0, 1.0);
    v_color = in_color;
    v_z = float(in_z);
    v_pid = in_pid;
    v_stq = in_stqf.xyz;
    v_f = in_stqf.w;
#ifdef VULKAN
    v_tri = uint(gl_VertexIndex) / 3u;
#else
    v_tri = uint(gl_VertexID) / 3u;
#endif
    for (uint i = 0u; i < 9u; ++i)
        v_tv[i] = vw[9u * v_tri + i];
}
