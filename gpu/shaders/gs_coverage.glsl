// ---- The triangles' own vertices and the coverage rule ----

// The fragment stage rebuilds the vertices from the words the vertex stage
// passed, the tile pass reads them from a buffer; both then decide coverage
// with the integer edge values below.
struct Vert {
    float x, y, r, g, b, a;
    uint z;
    uint pid;
    float s, t, q, f;
};

// 64-bit signed values as (low, high) halves.
uvec2 mul64(int a, int b) {
    int hi, lo;
    imulExtended(a, b, hi, lo);
    return uvec2(uint(lo), uint(hi));
}

uvec2 sub64(uvec2 a, uvec2 b) {
    uint borrow;
    uint lo = usubBorrow(a.x, b.x, borrow);
    return uvec2(lo, a.y - b.y - borrow);
}

int sign64(uvec2 a) {
    return int(a.y) < 0 ? -1 : (a.x | a.y) == 0u ? 0 : 1;
}

float float64(uvec2 a) {
    return float(int(a.y)) * 4294967296.0 + float(a.x);
}

ivec2 corner(Vert v) {
    return ivec2(int(floor((v.x - 0.5) * 16.0 + 0.5)), int(floor((v.y - 0.5) * 16.0 + 0.5)));
}

// Edge value of the sample S against the edge from a to b (not yet signed by the area).
uvec2 edge_value(ivec2 a, ivec2 b, ivec2 S) {
    ivec2 E = b - a;
    return sub64(mul64(E.x, S.y - a.y), mul64(E.y, S.x - a.x));
}

// The same at a sample between GS positions, S / n in 1/16 pixel per axis
// (a scaled pass): the value n.x n.y times as large, so that it stays an
// integer. With parts of at most 8,192 each factor fits in 32 bits.
uvec2 edge_value_scaled(ivec2 a, ivec2 b, ivec2 S, ivec2 n) {
    ivec2 E = b - a;
    return sub64(mul64(E.x * n.x, S.y - n.y * a.y), mul64(E.y * n.y, S.x - n.x * a.x));
}

uvec2 area2(ivec2 c0, ivec2 c1, ivec2 c2) {
    return sub64(mul64(c1.x - c0.x, c2.y - c0.y), mul64(c1.y - c0.y, c2.x - c0.x));
}

// Whether a sample with edge value ev is inside the edge from a to b, given
// the sign of the area (ties go to left and top edges).
bool edge_inside(ivec2 a, ivec2 b, uvec2 ev, int as) {
    ivec2 E = b - a;
    int es = sign64(ev) * as;
    ivec2 En = as < 0 ? -E : E;
    return es > 0 || (es == 0 && (En.y < 0 || (En.y == 0 && En.x > 0)));
}
