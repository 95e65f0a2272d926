/* Switches (jump tables and a compare tree), recursion and calls through
 * function pointers held in data. The switch values are not all cases, so the
 * compiler bounds each table with sltiu, which is how discovery knows where a
 * table ends. */
#include "native.h"

NATIVE_W(nt_switch_dense) {
    uint32_t r = b;
    switch (a & 15u) { /* 12 to 15 take the default */
    case 0: r = b + 1; break;
    case 1: r = b ^ 0x55u; break;
    case 2: r = b * 3u; break;
    case 3: r = b >> 2; break;
    case 4: r = ~b; break;
    case 5: r = b - c; break;
    case 6: r = c | d; break;
    case 7: r = b << 5; break;
    case 8: r = (uint32_t)((int32_t)b >> 3); break;
    case 9: r = b & c; /* falls through */
    case 10: r += 77u; break;
    case 11: r = d * 11u; break;
    default: r = 0xdeadu; break;
    }
    return r ^ a;
}

NATIVE_W(nt_switch_sparse) {
    switch ((int32_t)a) {
    case -5: return b + 1;
    case 3: return b * 7u;
    case 100: return b ^ c;
    case 1000: return c - b;
    case 4096: return d;
    case 0x7fff: return b << 1;
    case 0x12345: return 0x12345u;
    case (int32_t)0x80000000: return 1;
    default: return a + b + c + d;
    }
}

NATIVE_W(nt_state_machine) {
    /* a switch inside a loop: a small interpreter over the bits of a; states 4 to 7
     * only occur first and take the default */
    uint32_t acc = b, state = c & 7, steps = (d & 31) + 8;
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t bit = (a >> (i & 31)) & 1u;
        switch (state * 2 + bit) {
        case 0: acc += 3; state = 1; break;
        case 1: acc ^= acc << 3; state = 2; break;
        case 2: acc = acc * 5u + 1; state = 3; break;
        case 3: acc >>= 1; state = 0; break;
        case 4: acc -= i; break;
        case 5: acc = ~acc; state = 0; break;
        case 6: acc += acc >> 7; state = 2; break;
        default: acc ^= 0xa5a5u; state = 1; break;
        }
    }
    return acc ^ state << 28;
}

static NATIVE_NOINLINE uint32_t fib(uint32_t n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

NATIVE_W(nt_fib) {
    (void)c;
    (void)d;
    return fib(a & 15) * 1000u + fib(b % 20);
}

static NATIVE_NOINLINE uint32_t ack(uint32_t m, uint32_t n) {
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}

NATIVE_W(nt_ackermann) {
    (void)c;
    (void)d;
    return ack(a & 3, b & 3) << 8 | ack(2, a & 7);
}

static NATIVE_NOINLINE uint32_t gcd(uint32_t x, uint32_t y) { return y ? gcd(y, x % y) : x; }

NATIVE_W(nt_gcd) {
    (void)d;
    return gcd(a, b) ^ gcd(b ^ c, a | 1u) << 16;
}

static uint32_t is_odd(uint32_t n);
static NATIVE_NOINLINE uint32_t is_even(uint32_t n) { return n == 0 ? 1 : is_odd(n - 1); }
static NATIVE_NOINLINE uint32_t is_odd(uint32_t n) { return n == 0 ? 0 : is_even(n - 1); }

NATIVE_W(nt_parity) {
    (void)c;
    (void)d;
    return is_even(a & 255) | is_odd(b & 127) << 1;
}

static NATIVE_NOINLINE uint32_t hanoi(uint32_t n, uint32_t from, uint32_t to, uint32_t via, uint32_t h) {
    if (n == 0)
        return h;
    h = hanoi(n - 1, from, via, to, h);
    h = h * 31u + from * 4u + to;
    return hanoi(n - 1, via, to, from, h);
}

NATIVE_W(nt_hanoi) {
    (void)d;
    return hanoi(a & 7, 0, 2, 1, b ^ c);
}

typedef uint32_t (*binop)(uint32_t, uint32_t);
static NATIVE_NOINLINE uint32_t op_add(uint32_t x, uint32_t y) { return x + y; }
static NATIVE_NOINLINE uint32_t op_sub(uint32_t x, uint32_t y) { return x - y; }
static NATIVE_NOINLINE uint32_t op_mix(uint32_t x, uint32_t y) { return (x ^ y) * 0x01000193u; }
static NATIVE_NOINLINE uint32_t op_min(uint32_t x, uint32_t y) { return (int32_t)x < (int32_t)y ? x : y; }
static NATIVE_NOINLINE uint32_t op_rot(uint32_t x, uint32_t y) {
    uint32_t s = y & 31;
    return s ? x << s | x >> (32 - s) : x;
}

/* Writable, so the compiler cannot see through the table. */
static binop ops[5] = {op_add, op_sub, op_mix, op_min, op_rot};

/* The result is used, so the call stays a jalr: a jump through a table of
 * function pointers (a tail call) reads to discovery like a switch's table. */
NATIVE_W(nt_apply) { return ops[a % 5u](b, c) ^ d; }

static NATIVE_NOINLINE uint32_t fold(binop f, uint32_t seed, uint32_t n, uint32_t step) {
    for (uint32_t i = 0; i < n; ++i)
        seed = f(seed, step + i);
    return seed;
}

NATIVE_W(nt_fold) { return fold(ops[a % 5u], b, (c & 15) + 1, d); }

static NATIVE_NOINLINE binop choose(uint32_t k) { return ops[(k * 3u + 1u) % 5u]; }

NATIVE_W(nt_pick) {
    binop f = choose(a), g = choose(b);
    return f(g(c, d), f(d, c));
}

/* More arguments than argument registers: o32 passes the fifth on in the
 * caller's stack frame, n32 keeps eight in registers. */
static NATIVE_NOINLINE uint32_t eight(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f,
                                      uint32_t g, uint32_t h) {
    return a + b * 3u + (c ^ d) + (e << 1) - f + (g | h) * 5u + (h >> 3);
}

static NATIVE_NOINLINE uint64_t mixed(uint32_t a, uint64_t b, uint32_t c, uint64_t d, uint32_t e) {
    return (b ^ d) + ((uint64_t)a << 40) + c + ((uint64_t)e << 20);
}

NATIVE_W(nt_many_args) {
    uint64_t m = mixed(a, (uint64_t)b << 32 | c, d, (uint64_t)a * 7u, b ^ d);
    return eight(a, b, c, d, a ^ b, c + d, a - c, b | d) ^ (uint32_t)m ^ (uint32_t)(m >> 32);
}

/* Structures by value: small ones in registers or on the stack, and a return
 * through the hidden result pointer. */
struct Pair {
    uint32_t x, y;
};
struct Big {
    uint32_t w[6];
    uint16_t h;
    uint8_t b;
};

static NATIVE_NOINLINE struct Big build(struct Pair p, uint32_t k) {
    struct Big r;
    for (int i = 0; i < 6; ++i)
        r.w[i] = p.x * (uint32_t)(i + 1) + (p.y ^ k);
    r.h = (uint16_t)(p.x >> 3);
    r.b = (uint8_t)k;
    return r;
}

static NATIVE_NOINLINE uint32_t digest(struct Big v, struct Pair q) {
    uint32_t s = v.h + v.b + q.x - q.y;
    for (int i = 0; i < 6; ++i)
        s = s * 31u + v.w[i];
    return s;
}

NATIVE_W(nt_struct_value) {
    struct Pair p = {a, b}, q = {c, d};
    struct Big v = build(p, c);
    v.w[5] ^= d;
    return digest(v, q) ^ digest(build(q, a), p);
}

static NATIVE_NOINLINE uint32_t call_leaf(uint32_t acc, uint32_t i) { return (acc ^ i) * 3u + 1u; }

NATIVE_W(nt_call_loop) {
    /* a loop of a & 0xffff calls of a small leaf: the cost of a call and its
     * return, nothing else */
    uint32_t n = a & 0xffffu, acc = b;
    (void)d;
    for (uint32_t i = 0; i < n; ++i)
        acc = call_leaf(acc, i + c);
    return acc;
}

NATIVE_P(nt_interp) {
    /* a switch interpreter: the first half of the buffer is a program of
     * one-byte operations (low three bits the operation, the rest an operand),
     * run for a & 0xfffff steps on four registers; the second half is its
     * data, read and written by two of the operations */
    uint32_t half = size / 2, steps = a & 0xfffffu, pc = 0;
    uint32_t r[4] = {b, b >> 8, b >> 16, b >> 24};
    const uint8_t* code = buf;
    uint8_t* data = buf + half;
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t op = code[pc], x = op >> 3, d = x & 3;
        pc = pc + 1 == half ? 0 : pc + 1;
        switch (op & 7u) {
        case 0: r[d] += x; break;
        case 1: r[d] ^= r[(d + 1) & 3] << (x & 7); break;
        case 2: r[d] = r[d] * 5u + r[(d + 3) & 3]; break;
        case 3: r[d] = data[(r[(d + 2) & 3] + x) % half]; break;
        case 4: data[(r[d] + x) % half] = (uint8_t)r[(d + 1) & 3]; break;
        case 5: if (r[d] & 1u) pc = (pc + x) % half; break;
        case 6: r[d] -= r[(d + 1) & 3] >> 3; break;
        default: r[d] = r[d] >> 1 | r[d] << 31; break;
        }
    }
    return r[0] ^ r[1] * 3u ^ r[2] * 5u ^ r[3] * 7u;
}
