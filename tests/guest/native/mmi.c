/* 128-bit loads and stores and the multimedia instructions, through inline
 * assembly in the guest build. The host build runs a C model of the same
 * instructions: lq and sq ignore the low four address bits, and a register's
 * 128 bits are its lower and upper doublewords, lower first in memory. */
#include "native.h"

#ifdef __mips__

/* insn must be a string literal, since it is pasted into the assembly text. Both loads finish
   before the store, so out may be one of the sources. The fixed registers are listed as clobbered
   to keep the compiler's operands out of them, and the memory clobber makes it reload buffer
   contents it had cached. */
#define QUAD_BINARY(insn, x, y, out)                                                         \
    __asm__ volatile("lq $12, 0(%0)\n\tlq $13, 0(%1)\n\t" insn " $14, $12, $13\n\tsq $14, 0(%2)" \
                     :                                                                       \
                     : "r"(x), "r"(y), "r"(out)                                              \
                     : "$12", "$13", "$14", "memory")

/* pcpyh has one source, rt */
#define QUAD_HALVES(y, out)                                                                   \
    __asm__ volatile("lq $13, 0(%0)\n\tpcpyh $14, $13\n\tsq $14, 0(%1)" : : "r"(y), "r"(out)      \
                     : "$13", "$14", "memory")

/* Copies the aligned 16-byte block that contains from onto the block that contains to; neither
   offset within a block shifts the data. */
static void quad_copy(const uint8_t* from, uint8_t* to) {
    __asm__ volatile("lq $12, 0(%0)\n\tsq $12, 0(%1)" : : "r"(from), "r"(to) : "$12", "memory");
}

static void quad_funnel(const uint8_t* x, const uint8_t* y, uint8_t* out, uint32_t shift) {
    /* The shift amount register must be set before qfsrv reads it. The immediate 0 leaves the low
       four bits of shift as the byte count, and $12 is the upper half of the 32 bytes being
       shifted. */
    __asm__ volatile("mtsab %3, 0\n\tlq $12, 0(%0)\n\tlq $13, 0(%1)\n\tqfsrv $14, $12, $13\n\tsq $14, 0(%2)"
                     :
                     : "r"(x), "r"(y), "r"(out), "r"(shift)
                     : "$12", "$13", "$14", "memory");
}

/* mtsah: the shift counted in halfwords, from a register and an immediate */
static void quad_funnel_halves(const uint8_t* x, const uint8_t* y, uint8_t* out, uint32_t halves) {
    /* The immediate is XORed with the register value, so halves = 5 gives no shift and halves = 0
       gives five halfwords, or 10 bytes. */
    __asm__ volatile("mtsah %3, 5\n\tlq $12, 0(%0)\n\tlq $13, 0(%1)\n\tqfsrv $14, $12, $13\n\tsq $14, 0(%2)"
                     :
                     : "r"(x), "r"(y), "r"(out), "r"(halves)
                     : "$12", "$13", "$14", "memory");
}

/* por with r0 and pand with r0: the 128-bit zero register as a source */
static void quad_zero_forms(const uint8_t* x, uint8_t* out) {
    /* Two quadwords are written: the OR with zero copies x to out, and the AND stores zeros at out
       + 16. */
    __asm__ volatile("lq $12, 0(%0)\n\tpor $13, $12, $0\n\tsq $13, 0(%1)\n\tpand $14, $0, $12\n\tsq $14, 16(%1)"
                     :
                     : "r"(x), "r"(out)
                     : "$12", "$13", "$14", "memory");
}

#else

#include <string.h>

/* d[0] is the lower doubleword. Values are copied in as raw bytes, so the lane numbering matches
   the guest's on a little-endian host. */
typedef struct Quad {
    uint64_t d[2];
} Quad;

/* Rounds down to a multiple of 16 by moving the pointer back by up to 15 bytes. The buffer itself
   must therefore start on a 16-byte boundary, or the first access could begin before it. */
static const uint8_t* quad_base(const uint8_t* p) { return p - ((uintptr_t)p & 15u); }

static Quad quad_load(const uint8_t* p) {
    Quad q;
    memcpy(q.d, quad_base(p), 16);
    return q;
}

static void quad_store(uint8_t* p, Quad q) { memcpy((uint8_t*)quad_base(p), q.d, 16); }

/* Each byte is subtracted alone so that no borrow reaches its neighbour: 0x0100 - 0x0001 gives
   0x01ff, not 0x00ff. */
static uint64_t lanes_sub8(uint64_t x, uint64_t y) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= (uint64_t)(uint8_t)((uint8_t)(x >> (8 * i)) - (uint8_t)(y >> (8 * i))) << (8 * i);
    return v;
}

static uint64_t lanes_addsat8(uint64_t x, uint64_t y) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        /* The sum is held in a wider type, up to 510, so the excess can be seen before clamping:
           200 + 100 = 300 is stored as 255. */
        unsigned s = (unsigned)(uint8_t)(x >> (8 * i)) + (uint8_t)(y >> (8 * i));
        v |= (uint64_t)(s > 255u ? 255u : s) << (8 * i);
    }
    return v;
}

/* The two words are subtracted separately, so a borrow in the low word does not change the high
   one. */
static uint64_t lanes_sub32(uint64_t x, uint64_t y) {
    uint32_t l = (uint32_t)x - (uint32_t)y, h = (uint32_t)(x >> 32) - (uint32_t)(y >> 32);
    return (uint64_t)h << 32 | l;
}

/* s is the instruction's first source and t its second. A name that no branch knows gives zero
   instead of an error, so a new instruction needs a branch here to be modelled. */
static Quad quad_op(const char* insn, Quad s, Quad t) {
    Quad r;
    /* These operations treat both doublewords alike. For pcpyh the multiplication spreads the
       lowest halfword of each doubleword over its four lanes: 0xabcd becomes 0xabcdabcdabcdabcd. */
    for (int i = 0; i < 2; ++i) {
        uint64_t x = s.d[i], y = t.d[i];
        if (!strcmp(insn, "pand"))
            r.d[i] = x & y;
        else if (!strcmp(insn, "por"))
            r.d[i] = x | y;
        else if (!strcmp(insn, "pxor"))
            r.d[i] = x ^ y;
        else if (!strcmp(insn, "pnor"))
            r.d[i] = ~(x | y);
        else if (!strcmp(insn, "psubb"))
            r.d[i] = lanes_sub8(x, y);
        else if (!strcmp(insn, "paddub"))
            r.d[i] = lanes_addsat8(x, y);
        else if (!strcmp(insn, "psubw"))
            r.d[i] = lanes_sub32(x, y);
        else if (!strcmp(insn, "pcpyh"))
            r.d[i] = (y & 0xffffu) * 0x0001000100010001ull;
        else
            r.d[i] = 0;
    }
    /* These two mix the halves of s and t, so they replace the zeros left by the loop. The operand
       order differs: pcpyld puts t's doubleword in the lower half, while pcpyud puts s's there. */
    if (!strcmp(insn, "pcpyld")) {
        r.d[0] = t.d[0];
        r.d[1] = s.d[0];
    } else if (!strcmp(insn, "pcpyud")) {
        r.d[0] = s.d[1];
        r.d[1] = t.d[1];
    }
    return r;
}

/* Both operands are loaded by value before quad_store runs, so out may overlap a source, as in the
   guest macro. */
#define QUAD_BINARY(insn, x, y, out) quad_store((out), quad_op(insn, quad_load(x), quad_load(y)))

/* y is passed twice to fill both parameters; the pcpyh branch reads only the second. */
#define QUAD_HALVES(y, out) quad_store((out), quad_op("pcpyh", quad_load(y), quad_load(y)))

static void quad_copy(const uint8_t* from, uint8_t* to) { quad_store(to, quad_load(from)); }

/* Lays t below s in 32 bytes and takes 16 of them from the shift offset. A shift of 4 gives bytes
   4 to 15 of t, then 0 to 3 of s; 16 wraps to 0 and gives t unchanged. The largest offset, 15,
   still ends inside the array. */
static void quad_funnel(const uint8_t* x, const uint8_t* y, uint8_t* out, uint32_t shift) {
    uint8_t bytes[32];
    Quad s = quad_load(x), t = quad_load(y), r;
    memcpy(bytes, t.d, 16);
    memcpy(bytes + 16, s.d, 16);
    memcpy(r.d, bytes + (shift & 15u), 16);
    quad_store(out, r);
}

static void quad_funnel_halves(const uint8_t* x, const uint8_t* y, uint8_t* out, uint32_t halves) {
    /* The 5 must match the immediate of mtsah in the guest version. Doubling turns halfwords into
       bytes, so halves = 0 shifts by 10. */
    quad_funnel(x, y, out, ((halves ^ 5u) & 7u) * 2u);
}

static void quad_zero_forms(const uint8_t* x, uint8_t* out) {
    Quad zero = {{0, 0}};
    quad_store(out, quad_op("por", quad_load(x), zero));
    quad_store(out + 16, quad_op("pand", zero, quad_load(x)));
}

#endif

/* Words are assembled from bytes, lowest first, so alignment and host byte order do not matter.
   The rotation makes the result depend on word order. n must be a multiple of 4, or the last step
   reads past it. */
static uint32_t fold_words(const uint8_t* p, uint32_t n) {
    uint32_t h = 0;
    for (uint32_t i = 0; i < n; i += 4)
        h = (h << 5 | h >> 27) ^ (uint32_t)(p[i] | p[i + 1] << 8 | p[i + 2] << 16 | (uint32_t)p[i + 3] << 24);
    return h;
}

/* The first two quadwords carry the arguments, so every call sees new values. */
static void seed(uint8_t* buf, uint32_t a, uint32_t b) {
    /* Overlapping bytes of each argument go into the low half of its quadword: a = 0x12345678
       gives 0x78, 0x67, 0x56 and so on. The existing contents are modified, not replaced, so the
       result also depends on what the buffer held. */
    for (uint32_t i = 0; i < 8; ++i) {
        buf[i] ^= (uint8_t)(a >> (4 * i));
        buf[16 + i] ^= (uint8_t)(b >> (4 * i));
        buf[8 + i] += (uint8_t)(a * i);
        buf[24 + i] -= (uint8_t)(b * i);
    }
}

NATIVE_P(nt_quad_copy) {
    uint32_t half = size / 2;
    /* The b & 15 part makes the address unaligned on purpose: lq drops those bits, so the result
       is right only if they have no effect. */
    uint8_t* from = buf + (a * 16u) % half + (b & 15u);
    /* Holding back 64 bytes leaves room for four quadwords before the end. half must be greater
       than 64, or the modulus would be zero or wrap around. */
    uint8_t* to = buf + half + (b * 16u) % (half - 64) + (a & 15u);
    /* The source can run past the midpoint into the destination, so a later load may see an
       earlier store. The quadwords must be copied one by one in ascending order. */
    for (int i = 0; i < 4; ++i)
        quad_copy(from + 16 * i, to + 16 * i);
    return fold_words(buf + half, half);
}

NATIVE_P(nt_quad_logic) {
    (void)size;
    seed(buf, a, b);
    QUAD_BINARY("pand", buf, buf + 16, buf + 32);
    QUAD_BINARY("por", buf, buf + 16, buf + 48);
    QUAD_BINARY("pxor", buf, buf + 16, buf + 64);
    QUAD_BINARY("pnor", buf, buf + 16, buf + 80);
    /* Fills the last two quadwords, 96 to 127, so the hash below covers the inputs and each
       result. */
    quad_zero_forms(buf + 16, buf + 96);
    return fold_words(buf, 128);
}

/* The last operation overwrites the second input, so it has to follow the three that read it. The
   hash then covers the changed quadword too. */
NATIVE_P(nt_quad_pack) {
    (void)size;
    seed(buf, a, b);
    QUAD_BINARY("pcpyld", buf, buf + 16, buf + 32);
    QUAD_BINARY("pcpyud", buf, buf + 16, buf + 48);
    QUAD_HALVES(buf + 16, buf + 64);
    /* the destination is one of the sources */
    QUAD_BINARY("pcpyld", buf + 16, buf, buf + 16);
    return fold_words(buf, 96);
}

NATIVE_P(nt_quad_bytes) {
    (void)size;
    seed(buf, a, b);
    QUAD_BINARY("psubb", buf, buf + 16, buf + 32);
    QUAD_BINARY("paddub", buf, buf + 16, buf + 48);
    QUAD_BINARY("psubw", buf, buf + 16, buf + 64);
    /* Doubles each byte of the previous saturated sum: 100 becomes 200, and 128 or more becomes
       255. */
    QUAD_BINARY("paddub", buf + 48, buf + 48, buf + 80);
    return fold_words(buf, 96);
}

NATIVE_P(nt_quad_funnel) {
    (void)size;
    seed(buf, a, b);
    quad_funnel(buf, buf + 16, buf + 32, a);
    quad_funnel(buf + 16, buf, buf + 48, b);
    /* Takes the two results above as its inputs, so a wrong shift in either also shows here. The
       sum a + b may wrap, as just its low four bits count. */
    quad_funnel(buf + 32, buf + 48, buf + 64, a + b);
    quad_funnel_halves(buf + 48, buf + 16, buf + 80, a ^ b);
    return fold_words(buf, 96);
}

/* The second multiply pipeline (LO1, HI1) and the multiply-adds, which the
 * compiler leaves alone; HI:LO start from the arguments. */
NATIVE_W(nt_hilo_pipes) {
    uint32_t dv = (b | 1u) & 0x7fffffffu; /* a divisor that neither traps nor overflows */
    uint32_t r[9];
#ifdef __mips__
    /* Each result must leave LO1 and HI1 before the next instruction overwrites them, so the order
       is fixed. The first pair starts as d:c and the second as c:d. The outputs are early-clobber
       because they are written while a, b, c, d and dv are still needed. */
    __asm__ volatile("mtlo %9\n\tmthi %10\n\t"
                     "madd %0, %11, %12\n\tmfhi %1\n\t"
                     "mult1 %2, %11, %12\n\tmfhi1 %3\n\t"
                     "mtlo1 %10\n\tmthi1 %9\n\t"
                     "maddu1 %4, %11, %12\n\tmfhi1 %5\n\t"
                     "div1 $0, %11, %13\n\tmflo1 %6\n\tmfhi1 %7\n\t"
                     "divu1 $0, %11, %13\n\tmflo1 %8\n\t"
                     : "=&r"(r[0]), "=&r"(r[1]), "=&r"(r[2]), "=&r"(r[3]), "=&r"(r[4]), "=&r"(r[5]), "=&r"(r[6]),
                       "=&r"(r[7]), "=&r"(r[8])
                     : "r"(c), "r"(d), "r"(a), "r"(b), "r"(dv)
                     : "hi", "lo");
#else
    /* The signed product is converted to unsigned before the addition, so the accumulator wraps
       modulo 2^64 without signed overflow. */
    uint64_t acc = ((uint64_t)d << 32 | c) + (uint64_t)((int64_t)(int32_t)a * (int32_t)b);
    r[0] = (uint32_t)acc;
    r[1] = (uint32_t)(acc >> 32);
    uint64_t p1 = (uint64_t)((int64_t)(int32_t)a * (int32_t)b);
    r[2] = (uint32_t)p1;
    r[3] = (uint32_t)(p1 >> 32);
    /* The start value has c and d swapped, as in the assembly, and the product is unsigned here. */
    uint64_t acc1 = ((uint64_t)c << 32 | d) + (uint64_t)a * b;
    r[4] = (uint32_t)acc1;
    r[5] = (uint32_t)(acc1 >> 32);
    /* Signed division truncates toward zero and the remainder takes the sign of a: -7 by 3 gives
       -2 and -1. The last slot divides the same bits as unsigned. */
    r[6] = (uint32_t)((int32_t)a / (int32_t)dv);
    r[7] = (uint32_t)((int32_t)a % (int32_t)dv);
    r[8] = a / dv;
#endif
    uint32_t h = 0;
    for (int i = 0; i < 9; ++i)
        h = (h << 7 | h >> 25) ^ r[i];
    return h;
}
