// ---- Exact interpolation (with GS_EXACT) ----

// Every value of these fits in 53 bits, so the conversion is exact.
double double64(uvec2 a) {
    precise double h = double(int(a.y)) * 4294967296.0;
    precise double v = h + double(a.x);
    return v;
}

// Colour, Z, F and S, T, Q at a covered sample of a triangle: weights = the
// edge values (signed by the area) times the inverse of the area, each value
// the sum of weight times vertex value over vertices 0, 1 and 2 in turn.
// Edge values taken k times as large (a scaled pass) are divided by k first,
// which is exact wherever the sample is a GS position.
void triangle_values(Vert v0, Vert v1, Vert v2, uvec2 area, uvec2 e0, uvec2 e1, uvec2 e2, double k, out dvec4 col,
                     out double z, out dvec3 stq, out double f) {
    precise double a = double64(area);
    precise double sg = a < 0.0 ? -1.0 : 1.0;
    precise double inv = div_r(1.0, a * sg);
    precise double d0 = double64(e0), d1 = double64(e1), d2 = double64(e2);
    if (k != 1.0) {
        d0 = div_r(d0, k);
        d1 = div_r(d1, k);
        d2 = div_r(d2, k);
    }
    precise double l0 = d1 * sg * inv, l1 = d2 * sg * inv, l2 = d0 * sg * inv;
    precise dvec4 c = l0 * dvec4(v0.r, v0.g, v0.b, v0.a) + l1 * dvec4(v1.r, v1.g, v1.b, v1.a) +
                      l2 * dvec4(v2.r, v2.g, v2.b, v2.a);
    precise double zz = l0 * double(v0.z) + l1 * double(v1.z) + l2 * double(v2.z);
    precise double ff = l0 * double(v0.f) + l1 * double(v1.f) + l2 * double(v2.f);
    precise dvec3 t = l0 * dvec3(v0.s, v0.t, v0.q) + l1 * dvec3(v1.s, v1.t, v1.q) + l2 * dvec3(v2.s, v2.t, v2.q);
    col = c;
    z = zz;
    stq = t;
    f = ff;
}

// S, T, Q of a sprite at sample S (1/16 pixel): linear from vertex 0 to
// vertex 1 on each axis, Q of vertex 1. Each corner of the sprite's two
// triangles carries S of the vertex that gives its x and T of the one that
// gives its y, which finds S and T of both vertices.
dvec3 sprite_values(Prim p, Vert v0, Vert v1, Vert v2, dvec2 S) {
    ivec2 c0 = corner(v0), c1 = corner(v1), c2 = corner(v2);
    double s0 = double(c0.x == p.spx0 ? v0.s : c1.x == p.spx0 ? v1.s : v2.s);
    double s1 = double(c0.x == p.spx1 ? v0.s : c1.x == p.spx1 ? v1.s : v2.s);
    double t0 = double(c0.y == p.spy0 ? v0.t : c1.y == p.spy0 ? v1.t : v2.t);
    double t1 = double(c0.y == p.spy1 ? v0.t : c1.y == p.spy1 ? v1.t : v2.t);
    precise double s = s0, t = t0;
    if (p.spx1 != p.spx0)
        s = s0 + div_r((S.x - double(p.spx0)) * (s1 - s0), double(p.spx1 - p.spx0));
    if (p.spy1 != p.spy0)
        t = t0 + div_r((S.y - double(p.spy0)) * (t1 - t0), double(p.spy1 - p.spy0));
    return dvec3(s, t, double(v0.q));
}
