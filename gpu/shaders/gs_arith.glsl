// ---- Arithmetic ----

// Interpolated values. With GS_EXACT (a device with 64-bit floats) they are
// doubles computed from the triangle's own vertex values in the order the
// CPU renderer uses, nothing fused or reordered, so both round alike; the
// divisions and the logarithm below are then the correctly rounded ones.
#ifdef GS_EXACT
#define REAL double
#define REAL3 dvec3
#define REAL4 dvec4
#define EXACT precise
#else
#define REAL float
#define REAL3 vec3
#define REAL4 vec4
#define EXACT
#endif

// Division and the logarithm: correctly rounded with GS_EXACT, the plain
// operations otherwise.
#ifdef GS_EXACT
// x * y as hi + lo exactly (Dekker's product with Veltkamp's split): only
// rounded multiplies and adds, no fused operation needed.
void two_product(double x, double y, out double hi, out double lo) {
    precise double cx = 134217729.0lf * x, cy = 134217729.0lf * y;
    precise double xh = cx - (cx - x), yh = cy - (cy - y);
    precise double xl = x - xh, yl = y - yh;
    precise double p = x * y;
    precise double e = ((xh * yh - p) + xh * yl + xl * yh) + xl * yl;
    hi = p;
    lo = e;
}

// The double next to q away from zero (up) or towards it.
double step_magnitude(double q, bool up) {
    uvec2 w = unpackDouble2x32(q);
    uint carry;
    if (up) {
        w.x = uaddCarry(w.x, 1u, carry);
        w.y += carry;
    } else {
        w.x = usubBorrow(w.x, 1u, carry);
        w.y -= carry;
    }
    return packDouble2x32(w);
}

// a / b rounded to nearest, ties to even, as the host's division gives it: a
// driver may divide through an approximate reciprocal, so the quotient is
// moved by single steps until the exact remainder a - q b is at most half a
// step of q times b.
double div_r(double a, double b) {
    precise double q = a / b;
    if (b == 0.0 || q == 0.0 || isinf(q) || isnan(q) || isinf(b))
        return q;
    for (int i = 0; i < 4; ++i) {
        double ph, pl;
        two_product(q, b, ph, pl);
        precise double r = (a - ph) - pl;
        // Towards the true quotient: larger when r and b agree in sign.
        bool up = ((r > 0.0) == (b > 0.0)) == (q > 0.0);
        int e;
        double m = frexp(q, e);
        // Half the step to the neighbour on that side (half as far below a power of two).
        precise double hs = abs(b) * ldexp(1.0lf, (abs(m) == 0.5 && !up) ? e - 55 : e - 54);
        precise double ar = abs(r);
        if (ar < hs || (ar == hs && (unpackDouble2x32(q).x & 1u) == 0u))
            break;
        q = step_magnitude(q, up);
    }
    return q;
}

// log2 to within an ulp: the exponent plus 2 atanh((m - 1) / (m + 1)) / ln 2
// for the mantissa m in [sqrt(1/2), sqrt(2)); powers of two are exact.
double log2_r(double x) {
    if (!(x > 0.0))
        return x == 0.0 ? packDouble2x32(uvec2(0u, 0xfff00000u)) : x;
    if (isinf(x))
        return x;
    int e;
    precise double m = frexp(x, e);
    if (m < 0.70710678118654752440lf) {
        m = m * 2.0;
        e -= 1;
    }
    precise double u = div_r(m - 1.0, m + 1.0);
    precise double u2 = u * u;
    precise double t = 1.0lf / 23.0lf;
    t = t * u2 + 1.0lf / 21.0lf;
    t = t * u2 + 1.0lf / 19.0lf;
    t = t * u2 + 1.0lf / 17.0lf;
    t = t * u2 + 1.0lf / 15.0lf;
    t = t * u2 + 1.0lf / 13.0lf;
    t = t * u2 + 1.0lf / 11.0lf;
    t = t * u2 + 1.0lf / 9.0lf;
    t = t * u2 + 1.0lf / 7.0lf;
    t = t * u2 + 1.0lf / 5.0lf;
    t = t * u2 + 1.0lf / 3.0lf;
    t = t * u2 + 1.0;
    // 2 / ln 2 in two parts, so the product keeps its low bits.
    precise double hi = 2.8853900817779268lf, lo = 4.0710547481862066e-17lf;
    precise double ut = u * t;
    precise double l = double(e) + (ut * hi + ut * lo);
    return l;
}
#else
float div_r(float a, float b) {
    return a / b;
}

float log2_r(float x) {
    return log2(x);
}
#endif

// floor(v) as an integer; infinities are held to +-2^30 and NaN gives 0.
int floor_int(REAL v) {
    if (!(v == v))
        return 0;
    return int(clamp(floor(v), -1073741824.0, 1073741824.0));
}

int floor_div32(int a, int b) {
    int q = a / b;
    if (q * b != a && ((a < 0) != (b < 0)))
        q -= 1;
    return q;
}

// floor(a * b / c) for c != 0, exact when the product does not fit in 32 bits
// (sprites far from the origin): a 64 by 32 bit long division. The result
// keeps the low 32 bits of the quotient.
int mul_floor_div(int a, int b, int c) {
    int hi, lo;
    imulExtended(a, b, hi, lo);
    if (hi == (lo >> 31))
        return floor_div32(lo, c);
    bool neg = (hi < 0) != (c < 0);
    uint nhi = uint(hi), nlo = uint(lo);
    if (hi < 0) {
        uint borrow;
        nlo = usubBorrow(0u, nlo, borrow);
        nhi = 0u - nhi - borrow;
    }
    uint d = uint(abs(c));
    uint r = 0u, q = 0u;
    for (int i = 63; i >= 0; --i) {
        uint bit = i >= 32 ? (nhi >> uint(i - 32)) & 1u : (nlo >> uint(i)) & 1u;
        // r < d < 2^31, so 2r + 1 fits.
        r = (r << 1) | bit;
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1u;
        }
    }
    int iq = int(q);
    if (neg)
        iq = r != 0u ? -iq - 1 : -iq;
    return iq;
}

int clamp255(REAL v) {
    if (!(v > 0.0))
        return 0;
    EXACT REAL r = floor(v + 0.5);
    return int(min(r, 255.0));
}

uint mul7(uint a, uint b) {
    uint p = a * b;
    return p > 0x7fffu ? 255u : p >> 7;
}
