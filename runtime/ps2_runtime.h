/* The one contract between compiled game code and the runtime that hosts it.
 *
 * Plain C11, also includable from C++. Every compiled module part includes this
 * header and nothing else; the runtime is built against the same declarations,
 * so both sides agree on the layout of Ps2Ctx and Ps2FuncEntry. Functions marked
 * PS2_RUNTIME_API are exported by the host program; the static inline functions
 * exist only here. */
#ifndef PS2_RUNTIME_H
#define PS2_RUNTIME_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#endif

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "guest memory is accessed with host loads: a little-endian host is required"
#endif

#ifdef __cplusplus
#define PS2_NORETURN [[noreturn]]
#define PS2_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define PS2_NORETURN _Noreturn
#define PS2_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#if defined(_WIN32)
#define PS2_RUNTIME_API
#elif defined(__GNUC__) || defined(__clang__)
#define PS2_RUNTIME_API __attribute__((visibility("default")))
#else
#define PS2_RUNTIME_API
#endif

/* x86-64 with GNU C: guest memory accesses and the block check's tick are asm
 * statements (see "Guest memory" and "Block and loop marks" below). */
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && !defined(__APX_F__)
/* The host exports ps2_host_call_saved (see "Block and loop marks"). */
#define PS2_HOST_CALL_TRAMPOLINE 1
/* Compiled code is C; C++ callers of the header (the runtime and its tests)
 * may unwind exceptions out of a fault hook, which no asm statement allows. */
#ifndef __cplusplus
#define PS2_ASM_MEMORY 1
#endif
#endif

#ifdef PS2_ASM_MEMORY
/* The trampoline keeps the SSE registers' low 128 bits. Code built for
 * wider vector registers keeps the first sixteen whole in its stubs
 * (PS2_STUB_VEC_SAVE), so the compiler keeps float values in them across
 * checks and accesses. With AVX-512 the other sixteen and the mask registers
 * are declared lost instead: saving them too would triple the cost of every
 * slow access, and compiled code seldom needs them. */
#ifdef __AVX512F__
#define PS2_HOST_CLOBBERS                                                                                  \
    "cc", "xmm16", "xmm17", "xmm18", "xmm19", "xmm20", "xmm21", "xmm22", "xmm23", "xmm24", "xmm25",         \
        "xmm26", "xmm27", "xmm28", "xmm29", "xmm30", "xmm31", "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"
#else
#define PS2_HOST_CLOBBERS "cc"
#endif
#endif

/* Fault kinds: the only way a guest-level failure ends the run. */
enum {
    PS2_FAULT_ADDRESS = 1,
    PS2_FAULT_ALIGNMENT = 2,
    PS2_FAULT_OVERFLOW = 3,
    PS2_FAULT_TRAP = 4,
    PS2_FAULT_BREAK = 5,
    PS2_FAULT_SYSCALL = 6,
    PS2_FAULT_UNSUPPORTED = 7,
    PS2_FAULT_CALL = 8,
    PS2_FAULT_JUMP = 9,
    PS2_FAULT_BUDGET = 10,
    PS2_FAULT_EXIT = 11,
    PS2_FAULT_CALL_DEPTH = 12,
    PS2_FAULT_DEADLOCK = 13,
    PS2_FAULT_IOP = 14,
    PS2_FAULT_STOP = 15
};

/* Call nesting allowed when max_call_depth is 0. */
#define PS2_DEFAULT_CALL_DEPTH 1024u
/* EE RAM size; the scratchpad is 16 KiB. */
#define PS2_RAM_SIZE 0x2000000u
#define PS2_SPR_SIZE 0x4000u
/* Cycles charged per guest instruction of a block. */
#ifndef PS2_CYCLES_PER_INSN
#define PS2_CYCLES_PER_INSN 1u
#endif

typedef struct Ps2Ctx Ps2Ctx;
struct Ps2Kernel;
struct Ps2Hw;

typedef void (*Ps2GuestFn)(Ps2Ctx* c);
typedef void (*Ps2FaultHook)(Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t address);
typedef void (*Ps2SyscallHook)(Ps2Ctx* c, uint32_t pc, uint32_t code);
/* I/O hooks return nonzero when they handled the access. */
typedef int (*Ps2StoreHook)(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t value, uint32_t pc);
typedef int (*Ps2LoadHook)(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t* value, uint32_t pc);
/* VU0 control registers: write 0 reads into *value, write 1 stores *value. */
typedef int (*Ps2Cop2Hook)(Ps2Ctx* c, uint32_t reg, uint32_t write, uint32_t* value);
typedef void (*Ps2TickHook)(Ps2Ctx* c);

/* One row of a game library's function table, sorted by guest address. */
typedef struct Ps2FuncEntry {
    uint32_t address;
    Ps2GuestFn fn;
} Ps2FuncEntry;

struct Ps2Ctx {
    /* Guest register file: the kernel saves and restores gpr..q as one block. */
    uint64_t gpr[32][2]; /* [n][0] low half, [n][1] high half */
    uint64_t lo[2];      /* LO, LO1 */
    uint64_t hi[2];      /* HI, HI1 */
    uint32_t sa;         /* shift amount, in bytes */
    uint32_t fpr[32];
    uint32_t fcr31;
    uint32_t fpu_acc;
    uint32_t vf[32][4];
    uint32_t vacc[4];
    uint32_t q;

    /* Host state. */
    uint8_t* ram; /* 32 MiB */
    uint8_t* spr; /* 16 KiB */
    uint64_t budget;
    const Ps2FuncEntry* funcs;
    uint64_t func_count;
    Ps2FaultHook fault_hook;
    Ps2SyscallHook syscall_hook;
    Ps2StoreHook store_hook;
    Ps2LoadHook load_hook;
    struct Ps2Kernel* kernel;
    struct Ps2Hw* hw;
    Ps2Cop2Hook cop2_hook;
    /* intr_disabled, deadline and idle_loop are volatile: compiled code never
     * keeps them in registers, so a tick reads and writes them in place and
     * their stores stay in order with the checks (see "Block and loop marks"). */
    volatile uint32_t intr_disabled; /* with call_depth: saved as one 8-byte pair */
    uint32_t call_depth;
    uint32_t max_call_depth; /* 0 = PS2_DEFAULT_CALL_DEPTH */
    uint64_t cycles;         /* 294,912,000 per guest second */
    volatile uint64_t deadline; /* all ones: never tick; 0: tick at the next block */
    Ps2TickHook tick_hook;
    uint64_t progress; /* ticks and counted I/O reads */
    uint64_t idle_progress;
    uint64_t idle_clock;
    uint64_t idle_skipped;
    volatile uint32_t idle_loop;
    uint32_t io_neutral;
    uint32_t variant;
};

#define PS2_REGFILE_BYTES 1216u

PS2_STATIC_ASSERT(sizeof(Ps2FuncEntry) == 16, "Ps2FuncEntry is {u32, fn}");
PS2_STATIC_ASSERT(offsetof(Ps2FuncEntry, fn) == 8, "Ps2FuncEntry.fn");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, lo) == 512, "Ps2Ctx.lo");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, hi) == 528, "Ps2Ctx.hi");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, sa) == 544, "Ps2Ctx.sa");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, fpr) == 548, "Ps2Ctx.fpr");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, fcr31) == 676, "Ps2Ctx.fcr31");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, fpu_acc) == 680, "Ps2Ctx.fpu_acc");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, vf) == 684, "Ps2Ctx.vf");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, vacc) == 1196, "Ps2Ctx.vacc");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, q) == 1212, "Ps2Ctx.q");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, ram) == PS2_REGFILE_BYTES, "register file ends where ram begins");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, funcs) == 1240, "Ps2Ctx.funcs");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, fault_hook) == 1256, "Ps2Ctx.fault_hook");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, cop2_hook) == 1304, "Ps2Ctx.cop2_hook");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, intr_disabled) == 1312, "Ps2Ctx.intr_disabled");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, call_depth) == 1316, "intr_disabled and call_depth form one pair");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, cycles) == 1328, "Ps2Ctx.cycles");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, deadline) == 1336, "Ps2Ctx.deadline");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, progress) == 1352, "Ps2Ctx.progress");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, idle_loop) == 1384, "Ps2Ctx.idle_loop");
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, variant) == 1392, "Ps2Ctx.variant");
PS2_STATIC_ASSERT(sizeof(Ps2Ctx) == 1400, "Ps2Ctx size");

/* ---- Exported by the host ---- */

PS2_RUNTIME_API void ps2_call(Ps2Ctx* c, uint32_t target, uint32_t pc);
PS2_RUNTIME_API uint32_t ps2_guest_call(Ps2Ctx* c, uint32_t target, uint32_t pc, uint32_t argc,
                                        const int32_t* args);
/* A heap copy of table (free() it) with the overrides swapped in; null when out of memory. */
PS2_RUNTIME_API Ps2FuncEntry* ps2_override_table(const Ps2FuncEntry* table, uint64_t count,
                                                 const Ps2FuncEntry* overrides, uint64_t n,
                                                 Ps2GuestFn* replaced);
PS2_RUNTIME_API void ps2_syscall(Ps2Ctx* c, uint32_t pc, uint32_t code);
PS2_NORETURN PS2_RUNTIME_API void ps2_fault(Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t address);
PS2_RUNTIME_API const char* ps2_fault_name(uint32_t kind);
PS2_RUNTIME_API void ps2_tick(Ps2Ctx* c);
#ifdef PS2_HOST_CALL_TRAMPOLINE
/* Not for C callers: compiled code's asm statements call the first (see
 * PS2_STUB_ENTER); game libraries built with an earlier header also call
 * the other two from their guest access stubs. */
PS2_RUNTIME_API void ps2_host_call_saved(void);
PS2_RUNTIME_API void ps2_host_load_saved(void);
PS2_RUNTIME_API void ps2_host_store_saved(void);
#endif
PS2_RUNTIME_API void ps2_idle(Ps2Ctx* c, uint32_t loop);

/* EE FPU operations: (context, fd, fs, ft). */
#define PS2_FPU_OP(name) PS2_RUNTIME_API void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft);
PS2_FPU_OP(ps2_add_s)
PS2_FPU_OP(ps2_sub_s)
PS2_FPU_OP(ps2_mul_s)
PS2_FPU_OP(ps2_div_s)
PS2_FPU_OP(ps2_sqrt_s)
PS2_FPU_OP(ps2_rsqrt_s)
PS2_FPU_OP(ps2_abs_s)
PS2_FPU_OP(ps2_neg_s)
PS2_FPU_OP(ps2_mov_s)
PS2_FPU_OP(ps2_adda_s)
PS2_FPU_OP(ps2_suba_s)
PS2_FPU_OP(ps2_mula_s)
PS2_FPU_OP(ps2_madd_s)
PS2_FPU_OP(ps2_msub_s)
PS2_FPU_OP(ps2_madda_s)
PS2_FPU_OP(ps2_msuba_s)
PS2_FPU_OP(ps2_cvt_w_s)
PS2_FPU_OP(ps2_cvt_s_w)
PS2_FPU_OP(ps2_max_s)
PS2_FPU_OP(ps2_min_s)
PS2_FPU_OP(ps2_c_f_s)
PS2_FPU_OP(ps2_c_eq_s)
PS2_FPU_OP(ps2_c_lt_s)
PS2_FPU_OP(ps2_c_le_s)
#undef PS2_FPU_OP
PS2_RUNTIME_API uint32_t ps2_cfc1(Ps2Ctx* c, unsigned reg);
PS2_RUNTIME_API void ps2_ctc1(Ps2Ctx* c, unsigned reg, uint32_t value);

/* PS2 float cores on raw single bit patterns: no infinities, NaNs or denormals,
 * results truncated toward zero and saturated to the largest magnitude. Each
 * ORs the flags it raises into *flags (the FCR31 bit positions). Shared by the
 * FPU, VU0 and compiled VU1 code. */
#define PS2F_INVALID 0x20000u
#define PS2F_DIVZERO 0x10000u
#define PS2F_OVERFLOW 0x8000u
#define PS2F_UNDERFLOW 0x4000u
PS2_RUNTIME_API uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_div(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_sqrt(uint32_t a, uint32_t* flags);
/* The cores with the flags they raise in the upper half (add, subtract,
 * multiply, multiply-accumulate, divide, root, and a root then a quotient
 * s / sqrt(t)): const, for the cold paths of compiled code, so a call there
 * does not make the compiler keep the register file in memory around it. */
#if defined(__GNUC__) || defined(__clang__)
#define PS2F_CONST __attribute__((const))
#else
#define PS2F_CONST
#endif
PS2_RUNTIME_API uint64_t ps2f_add_flags(uint32_t a, uint32_t b) PS2F_CONST;
PS2_RUNTIME_API uint64_t ps2f_sub_flags(uint32_t a, uint32_t b) PS2F_CONST;
PS2_RUNTIME_API uint64_t ps2f_mul_flags(uint32_t a, uint32_t b) PS2F_CONST;
/* acc + s * t, or acc - s * t when subtract is set, as madd.s and msub.s. */
PS2_RUNTIME_API uint64_t ps2f_mac_flags(uint32_t acc, uint32_t s, uint32_t t, uint32_t subtract) PS2F_CONST;
PS2_RUNTIME_API uint64_t ps2f_div_flags(uint32_t a, uint32_t b) PS2F_CONST;
PS2_RUNTIME_API uint64_t ps2f_sqrt_flags(uint32_t a) PS2F_CONST;
PS2_RUNTIME_API uint64_t ps2f_rsqrt_flags(uint32_t s, uint32_t t) PS2F_CONST;
/* Ordering of compares, max and min: every zero-exponent pattern is 0. */
PS2_RUNTIME_API int64_t ps2f_key(uint32_t a);
/* Four lanes of add (op 0), subtract (1) or multiply (2), one lane at a time. */
PS2_RUNTIME_API void ps2fi_op4_slow(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op,
                                    uint32_t* flags);

/* The float cores inline, shared by compiled code and the exported functions
 * above: a call into the host for each float instruction costs more than the
 * work itself. Sums of close operands and all products are exact in double
 * precision, so truncating the double gives the console's result. */
#define PS2F_SIGN 0x80000000u
#define PS2F_MAX_MAG 0x7FFFFFFFu

#if defined(__GNUC__) || defined(__clang__)
#define PS2F_LIKELY(x) __builtin_expect(!!(x), 1)
#else
#define PS2F_LIKELY(x) (x)
#endif

static inline uint32_t ps2f_exponent(uint32_t x) { return (x >> 23) & 0xFFu; }

/* The exact double of a pattern whose exponent is not 0. */
static inline double ps2f_widen(uint32_t x) {
    uint64_t bits = (uint64_t)(x & PS2F_SIGN) << 32 | (uint64_t)(ps2f_exponent(x) + 1023u - 127u) << 52 |
                    (uint64_t)(x & 0x7FFFFFu) << 29;
    double d;
    memcpy(&d, &bits, 8);
    return d;
}

/* An exact double result (of nonzero operands) truncated to 24 significant bits. */
static inline uint32_t ps2f_narrow(double d, uint32_t* flags) {
    uint64_t bits;
    uint32_t sign;
    int e;
    memcpy(&bits, &d, 8);
    if ((bits << 1) == 0)
        return 0; /* operands that cancel give +0 */
    sign = (uint32_t)(bits >> 32) & PS2F_SIGN;
    e = (int)((bits >> 52) & 0x7FFu) - 1023 + 127;
    if (e > 255) {
        *flags |= PS2F_OVERFLOW;
        return sign | PS2F_MAX_MAG;
    }
    if (e < 1) {
        *flags |= PS2F_UNDERFLOW;
        return sign;
    }
    return sign | (uint32_t)e << 23 | ((uint32_t)(bits >> 29) & 0x7FFFFFu);
}

static inline uint32_t ps2f_add_exact(uint32_t a, uint32_t b, uint32_t* flags) {
    uint32_t ea = ps2f_exponent(a), eb = ps2f_exponent(b), big;
    int gap = (int)ea - (int)eb;
    if (gap <= 24 && gap >= -24)
        return ps2f_narrow(ps2f_widen(a) + ps2f_widen(b), flags);
    /* Far apart: the smaller value is below half an ulp of the larger, so the
     * truncated sum is the larger one, or the next smaller magnitude when the
     * signs differ. */
    big = gap > 0 ? a : b;
    return ((a ^ b) & PS2F_SIGN) ? big - 1 : big;
}

/* The short way, on the host's float unit: a pattern read as a host single
 * converts exactly to double (exponent 255 reads as an infinity or NaN, which
 * stays one); the exact double result cut to its 24 leading bits is the
 * truncated result, and converts exactly to single whenever it is a normal
 * host single. ps2f_host_result tells the results that are right whatever the
 * host's rounding mode: strictly between the smallest and the largest normal
 * magnitudes. The rest, and exponent 255 operands, take the exact way. */
static inline float ps2f_host(uint32_t x) {
    float f;
    memcpy(&f, &x, 4);
    return f;
}

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
/* The cut on the vector unit, where the double already is. */
static inline uint32_t ps2f_cut_sd(__m128d d) {
    d = _mm_and_pd(d, _mm_castsi128_pd(_mm_set1_epi64x(~(long long)0x1FFFFFFF)));
    return (uint32_t)_mm_cvtsi128_si32(_mm_castps_si128(_mm_cvtsd_ss(_mm_setzero_ps(), d)));
}

static inline __m128d ps2f_host_sd(uint32_t x) {
    return _mm_cvtss_sd(_mm_setzero_pd(), _mm_castsi128_ps(_mm_cvtsi32_si128((int)x)));
}

#define ps2f_cut_sum(a, b) ps2f_cut_sd(_mm_add_sd(ps2f_host_sd(a), ps2f_host_sd(b)))
#define ps2f_cut_product(a, b) ps2f_cut_sd(_mm_mul_sd(ps2f_host_sd(a), ps2f_host_sd(b)))
#define ps2f_cut_int(v) ps2f_cut_sd(_mm_cvtsi32_sd(_mm_setzero_pd(), (int)(v)))
#else
static inline uint32_t ps2f_cut(double d) {
    uint64_t bits;
    float f;
    uint32_t x;
    memcpy(&bits, &d, 8);
    bits &= ~(uint64_t)0x1FFFFFFFu;
    memcpy(&d, &bits, 8);
    f = (float)d;
    memcpy(&x, &f, 4);
    return x;
}

#define ps2f_cut_sum(a, b) ps2f_cut((double)ps2f_host(a) + (double)ps2f_host(b))
#define ps2f_cut_product(a, b) ps2f_cut((double)ps2f_host(a) * (double)ps2f_host(b))
#define ps2f_cut_int(v) ps2f_cut((double)(int32_t)(v))
#endif

static inline int ps2f_host_result(uint32_t r) {
    /* The magnitude doubled (the sign shifted out) within 2 * (0x00800001..0x7F7FFFFE). */
    return (uint32_t)(r << 1) - 0x01000002u <= 0xFDFFFFFAu;
}

/* A zero operand reads as zero and operands that cancel give +0: sums that
 * raise nothing, common enough that the short forms' cold paths take them
 * here without a call. */
static inline int ps2f_add_zero(uint32_t a, uint32_t b, uint32_t* r) {
    if ((a & 0x7F800000u) == 0) {
        *r = (b & 0x7F800000u) ? b : (a & b & PS2F_SIGN);
        return 1;
    }
    if ((b & 0x7F800000u) == 0) {
        *r = a;
        return 1;
    }
    *r = 0;
    return a == (b ^ PS2F_SIGN);
}

static inline uint32_t ps2f_add_inline(uint32_t a, uint32_t b, uint32_t* flags) {
    uint32_t r;
    if (ps2f_add_zero(a, b, &r))
        return r;
    /* Exact in double unless the smaller operand is far below the larger,
     * and then the double is the larger operand: such sums take the exact way
     * too. */
    r = ps2f_cut_sum(a, b);
    if (PS2F_LIKELY(ps2f_host_result(r) && r != a && r != b))
        return r;
    return ps2f_add_exact(a, b, flags);
}

static inline uint32_t ps2f_sub_inline(uint32_t a, uint32_t b, uint32_t* flags) {
    return ps2f_add_inline(a, b ^ PS2F_SIGN, flags);
}

static inline uint32_t ps2f_mul_inline(uint32_t a, uint32_t b, uint32_t* flags) {
    uint32_t r;
    if ((a & 0x7F800000u) == 0 || (b & 0x7F800000u) == 0)
        return (a ^ b) & PS2F_SIGN;
    r = ps2f_cut_product(a, b);
    if (PS2F_LIKELY(ps2f_host_result(r)))
        return r;
    return ps2f_narrow(ps2f_widen(a) * ps2f_widen(b), flags);
}

/* Ordering of compares, max and min: sign and magnitude, every zero-exponent
 * pattern 0. */
static inline int32_t ps2f_key32(uint32_t a) {
    int32_t mag = (a & 0x7F800000u) ? (int32_t)(a & PS2F_MAX_MAG) : 0, neg = -(int32_t)(a >> 31);
    return (mag ^ neg) - neg;
}

static inline int64_t ps2f_key_inline(uint32_t a) { return ps2f_key32(a); }

/* ---- EE FPU instructions inline ---- */

#define PS2_FPU_OVER_UNDER (PS2F_OVERFLOW | PS2F_UNDERFLOW)
#define PS2_FPU_COND (1u << 23)

/* Clears the given flag pair, then raises what the operation reported with its
 * sticky copy (each sticky bit sits 11 places below its flag). */
static inline void ps2_fpu_flags(Ps2Ctx* c, uint32_t pair, uint32_t raised) {
    raised &= pair;
    c->fcr31 &= ~pair;
    /* A branch the compiler drops where the operation's short way raised nothing. */
    if (raised)
        c->fcr31 |= raised | (raised >> 11);
}

/* acc + s * t (or acc - s * t) as the multiply-accumulate forms do it: a zero
 * factor leaves the accumulator, or a zero signed by both. */
static inline uint32_t ps2f_mac_inline(uint32_t acc, uint32_t s, uint32_t t, int subtract, uint32_t* flags) {
    uint32_t p;
    if (ps2f_exponent(s) == 0 || ps2f_exponent(t) == 0)
        return ps2f_exponent(acc) ? acc : ((s ^ t) & acc & PS2F_SIGN);
    p = ps2f_mul_inline(s, t, flags);
    return subtract ? ps2f_sub_inline(acc, p, flags) : ps2f_add_inline(acc, p, flags);
}

#define PS2_FPU_ARITH(name, dest, expr)                                        \
    static inline void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        uint32_t fl = 0;                                                       \
        uint32_t s = c->fpr[fs & 31], t = c->fpr[ft & 31];                     \
        (void)fd, (void)t;                                                     \
        dest = expr;                                                           \
        ps2_fpu_flags(c, PS2_FPU_OVER_UNDER, fl);                              \
    }
PS2_FPU_ARITH(ps2_add_s_inline, c->fpr[fd & 31], ps2f_add_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_sub_s_inline, c->fpr[fd & 31], ps2f_sub_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_mul_s_inline, c->fpr[fd & 31], ps2f_mul_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_adda_s_inline, c->fpu_acc, ps2f_add_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_suba_s_inline, c->fpu_acc, ps2f_sub_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_mula_s_inline, c->fpu_acc, ps2f_mul_inline(s, t, &fl))
PS2_FPU_ARITH(ps2_madd_s_inline, c->fpr[fd & 31], ps2f_mac_inline(c->fpu_acc, s, t, 0, &fl))
PS2_FPU_ARITH(ps2_msub_s_inline, c->fpr[fd & 31], ps2f_mac_inline(c->fpu_acc, s, t, 1, &fl))
PS2_FPU_ARITH(ps2_madda_s_inline, c->fpu_acc, ps2f_mac_inline(c->fpu_acc, s, t, 0, &fl))
PS2_FPU_ARITH(ps2_msuba_s_inline, c->fpu_acc, ps2f_mac_inline(c->fpu_acc, s, t, 1, &fl))
PS2_FPU_ARITH(ps2_abs_s_inline, c->fpr[fd & 31], s & PS2F_MAX_MAG)
PS2_FPU_ARITH(ps2_neg_s_inline, c->fpr[fd & 31], s ^ PS2F_SIGN)
PS2_FPU_ARITH(ps2_max_s_inline, c->fpr[fd & 31], ps2f_key32(t) <= ps2f_key32(s) ? s : t)
PS2_FPU_ARITH(ps2_min_s_inline, c->fpr[fd & 31], ps2f_key32(t) >= ps2f_key32(s) ? s : t)
#undef PS2_FPU_ARITH

static inline void ps2_mov_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)ft;
    c->fpr[fd & 31] = c->fpr[fs & 31];
}

/* Float to integer, truncating; out-of-range values saturate by sign. Below
 * 2^31 the host's truncating conversion is exact (zero-exponent patterns read
 * as host denormals, which also give 0). */
static inline void ps2_cvt_w_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    uint32_t x = c->fpr[fs & 31];
    (void)ft;
    if (PS2F_LIKELY(ps2f_exponent(x) < 158))
        c->fpr[fd & 31] = (uint32_t)(int32_t)ps2f_host(x);
    else
        c->fpr[fd & 31] = (x & PS2F_SIGN) ? 0x80000000u : 0x7FFFFFFFu;
}

/* Integer to float, dropping the bits below 24 significant ones: the double
 * of the integer is exact, and so is its cut. */
static inline void ps2_cvt_s_w_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)ft;
    c->fpr[fd & 31] = ps2f_cut_int(c->fpr[fs & 31]);
}

static inline void ps2_fpu_cond(Ps2Ctx* c, int on) {
    c->fcr31 = on ? (c->fcr31 | PS2_FPU_COND) : (c->fcr31 & ~PS2_FPU_COND);
}

static inline void ps2_c_f_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)fd, (void)fs, (void)ft;
    ps2_fpu_cond(c, 0);
}

static inline void ps2_c_eq_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)fd;
    ps2_fpu_cond(c, ps2f_key32(c->fpr[fs & 31]) == ps2f_key32(c->fpr[ft & 31]));
}

static inline void ps2_c_lt_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)fd;
    ps2_fpu_cond(c, ps2f_key32(c->fpr[fs & 31]) < ps2f_key32(c->fpr[ft & 31]));
}

static inline void ps2_c_le_s_inline(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    (void)fd;
    ps2_fpu_cond(c, ps2f_key32(c->fpr[fs & 31]) <= ps2f_key32(c->fpr[ft & 31]));
}

/* ---- Compiled code's float mode ----
 *
 * Compiled code runs with the host's float unit in PS2_GUEST_MXCSR: every
 * exception masked, rounding toward zero, denormal inputs read as zero and
 * tiny results flushed to zero. ps2_call sets it on the way in from host
 * code and puts the host's mode back on the way out; every way from compiled
 * code into the host (the tick and access stubs, syscalls, faults, COP2
 * control hooks) runs the host in PS2_HOST_MXCSR, the host's default, and
 * gives the guest's mode back. The cores above are exact in either mode.
 *
 * In that mode one host add, subtract or multiply of two patterns read as
 * host singles is the console's result whenever that result is a normal
 * host single below 0x7F7FFFFF: the host then truncates the exact result to
 * 24 bits as the console does; a zero-exponent operand reads as a zero of
 * its sign, and a zero plus x gives x, as on the console. Every other case
 * shows in the result alone: an exponent-255 operand gives an infinity or a
 * NaN, an overflow 0x7F7FFFFF, an underflow or a cancellation a zero, a
 * zero factor a zero. Those take the exact way, as do results at the two
 * ends of the normal range. */
#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define PS2_GUEST_FLOAT_MODE 1
#define PS2_GUEST_MXCSR 0xFFC0u
#define PS2_HOST_MXCSR 0x1F80u
/* The exception flags, which operations set as they go. */
#define PS2_MXCSR_FLAGS 0x3Fu

/* Host code called from compiled code: runs in the host's mode. */
static inline unsigned ps2_host_float_enter(void) {
    unsigned mode = _mm_getcsr();
    _mm_setcsr(PS2_HOST_MXCSR);
    return mode;
}
static inline void ps2_host_float_leave(unsigned mode) { _mm_setcsr(mode); }

/* Volatile, so the compiler neither folds them in its own rounding nor moves
 * them past a change of mode. They take and give host singles: a value then
 * goes from one operation to the next in a vector register, and its bits
 * reach an integer register only for the result test, beside the chain. With
 * AVX the three-operand forms leave the operands in place. */
static inline __attribute__((always_inline)) uint32_t ps2f_bits(float x) {
    uint32_t r;
    memcpy(&r, &x, 4);
    return r;
}
#ifdef __AVX__
#define PS2F_HOST_OP(name, insn)                                                             \
    static inline __attribute__((always_inline)) float name(float x, float y) {             \
        float r;                                                                             \
        __asm__ volatile("v" insn " %2, %1, %0" : "=x"(r) : "x"(x), "x"(y));                \
        return r;                                                                            \
    }
#else
#define PS2F_HOST_OP(name, insn)                                                             \
    static inline __attribute__((always_inline)) float name(float x, float y) {             \
        __asm__ volatile(insn " %1, %0" : "+x"(x) : "x"(y));                                 \
        return x;                                                                            \
    }
#endif
PS2F_HOST_OP(ps2f_add_x, "addss")
PS2F_HOST_OP(ps2f_sub_x, "subss")
PS2F_HOST_OP(ps2f_mul_x, "mulss")
PS2F_HOST_OP(ps2f_div_x, "divss")
#undef PS2F_HOST_OP
static inline __attribute__((always_inline)) float ps2f_sqrt_x(float x) {
#ifdef __AVX__
    __asm__ volatile("vsqrtss %0, %0, %0" : "+x"(x));
#else
    __asm__ volatile("sqrtss %0, %0" : "+x"(x));
#endif
    return x;
}
static inline __attribute__((always_inline)) float ps2f_rsqrt_x(float s, float t) {
    return ps2f_div_x(s, ps2f_sqrt_x(t));
}

/* The exact cores from the short forms' cold paths. Compiled code calls
 * them through ps2f_exact_stub (see "Block and loop marks"), which keeps
 * every register but the result's: a plain call there would make the
 * compiler give up every vector register across each float operation, and
 * keep a loop's float values and constants in memory instead. */
#ifdef PS2_ASM_MEMORY
#define PS2F_EXACT_CALL(core)                                                                                  \
    static inline __attribute__((always_inline)) uint64_t ps2f_exact_##core(uint64_t a, uint64_t b, uint64_t x, \
                                                                           uint64_t y) {                       \
        uint64_t r;                                                                                            \
        __asm__ volatile("lea -128(%%rsp), %%rsp\n\tpush %[y]\n\tpush %[x]\n\tpush %[b]\n\tpush %[a]\n\t"      \
                         "pushq ps2f_" #core "_flags@GOTPCREL(%%rip)\n\tcall ps2f_exact_stub\n\tpop %[r]\n\t"   \
                         "lea 160(%%rsp), %%rsp"                                                               \
                         : [r] "=r"(r)                                                                         \
                         : [a] "re"(a), [b] "re"(b), [x] "re"(x), [y] "re"(y)                                  \
                         : PS2_HOST_CLOBBERS);                                                                 \
        return r;                                                                                              \
    }
#else
#define PS2F_EXACT_CALL(core)                                                                                  \
    static inline uint64_t ps2f_exact_##core(uint64_t a, uint64_t b, uint64_t x, uint64_t y) {                \
        return PS2F_EXACT_DIRECT_##core;                                                                       \
    }
#define PS2F_EXACT_DIRECT_add ((void)x, (void)y, ps2f_add_flags((uint32_t)a, (uint32_t)b))
#define PS2F_EXACT_DIRECT_sub ((void)x, (void)y, ps2f_sub_flags((uint32_t)a, (uint32_t)b))
#define PS2F_EXACT_DIRECT_mul ((void)x, (void)y, ps2f_mul_flags((uint32_t)a, (uint32_t)b))
#define PS2F_EXACT_DIRECT_mac ps2f_mac_flags((uint32_t)a, (uint32_t)b, (uint32_t)x, (uint32_t)y)
#define PS2F_EXACT_DIRECT_div ((void)x, (void)y, ps2f_div_flags((uint32_t)a, (uint32_t)b))
#define PS2F_EXACT_DIRECT_sqrt ((void)b, (void)x, (void)y, ps2f_sqrt_flags((uint32_t)a))
#define PS2F_EXACT_DIRECT_rsqrt ((void)x, (void)y, ps2f_rsqrt_flags((uint32_t)a, (uint32_t)b))
#endif
PS2F_EXACT_CALL(add)
PS2F_EXACT_CALL(sub)
PS2F_EXACT_CALL(mul)
PS2F_EXACT_CALL(mac)
PS2F_EXACT_CALL(div)
PS2F_EXACT_CALL(sqrt)
PS2F_EXACT_CALL(rsqrt)
#undef PS2F_EXACT_CALL

/* A result's bits for the register file, born in the vector register that
 * holds the result: a float register carried around a loop then stays
 * where the next operation reads it, instead of going out to an integer
 * register and back on every pass. */
static inline __attribute__((always_inline)) uint32_t ps2f_bits_x(float x) {
    uint32_t r;
#ifdef __clang__
    /* clang's back end refuses a tie between a float and an integer operand
     * (a fatal error in every module with a float sum): the plain copy. */
    memcpy(&r, &x, 4);
#else
    __asm__("" : "=x"(r) : "0"(x));
#endif
    return r;
}

/* The short way, or the exact one when the result is not one the short way
 * gives. Every form below reads its operands and FCR31 once and writes its
 * destination and FCR31 once, on every path: the compiler then keeps them
 * in host registers through a loop and stores them where it leaves it (a
 * store on some paths only, or through a pointer or with another type,
 * would keep them in memory). The exact way takes values and gives the
 * result with the flags raised in its upper half, so the compiler need not
 * store the register file around it either. */
static inline __attribute__((always_inline)) uint32_t ps2_fpu_raise(uint32_t fcr31, uint32_t pair,
                                                                     uint32_t raised) {
    raised &= pair;
    return fcr31 | raised | (raised >> 11);
}
#define PS2_FPU_RZ(name, dest, op, exact, flip)                                                                \
    static inline __attribute__((always_inline)) void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        uint32_t s = c->fpr[fs & 31], t = c->fpr[ft & 31], z;                                                  \
        float x = op(ps2f_host(s), ps2f_host(t));                                                              \
        uint32_t fcr = c->fcr31 & ~PS2_FPU_OVER_UNDER;                                                         \
        (void)fd;                                                                                              \
        if (!PS2F_LIKELY(ps2f_host_result(ps2f_bits(x)))) {                                                    \
            if (ps2f_add_zero(s, t ^ (flip), &z)) {                                                            \
                x = ps2f_host(z);                                                                              \
            } else {                                                                                           \
                uint64_t e = exact(s, t, 0, 0);                                                                \
                x = ps2f_host((uint32_t)e);                                                                    \
                fcr = ps2_fpu_raise(fcr, PS2_FPU_OVER_UNDER, (uint32_t)(e >> 32));                             \
            }                                                                                                  \
        }                                                                                                      \
        dest = ps2f_bits_x(x);                                                                                   \
        c->fcr31 = fcr;                                                                                        \
    }
PS2_FPU_RZ(ps2_add_s_rz, c->fpr[fd & 31], ps2f_add_x, ps2f_exact_add, 0u)
PS2_FPU_RZ(ps2_sub_s_rz, c->fpr[fd & 31], ps2f_sub_x, ps2f_exact_sub, PS2F_SIGN)
PS2_FPU_RZ(ps2_adda_s_rz, c->fpu_acc, ps2f_add_x, ps2f_exact_add, 0u)
PS2_FPU_RZ(ps2_suba_s_rz, c->fpu_acc, ps2f_sub_x, ps2f_exact_sub, PS2F_SIGN)
#undef PS2_FPU_RZ

/* Either factor with exponent 0: a product the short way gives as a zero,
 * which an underflow also gives; told apart here, inline, since zero factors
 * are common. */
static inline int ps2f_zero_factor(uint32_t s, uint32_t t) {
    return (s & 0x7F800000u) == 0 || (t & 0x7F800000u) == 0;
}

#define PS2_FPU_MUL_RZ(name, dest)                                                                             \
    static inline __attribute__((always_inline)) void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        uint32_t s = c->fpr[fs & 31], t = c->fpr[ft & 31];                                                     \
        float x = ps2f_mul_x(ps2f_host(s), ps2f_host(t));                                                      \
        uint32_t fcr = c->fcr31 & ~PS2_FPU_OVER_UNDER;                                                         \
        (void)fd;                                                                                              \
        if (!PS2F_LIKELY(ps2f_host_result(ps2f_bits(x)))) {                                                    \
            if (ps2f_zero_factor(s, t)) {                                                                      \
                x = ps2f_host((s ^ t) & PS2F_SIGN);                                                            \
            } else {                                                                                           \
                uint64_t e = ps2f_exact_mul(s, t, 0, 0);                                                             \
                x = ps2f_host((uint32_t)e);                                                                    \
                fcr = ps2_fpu_raise(fcr, PS2_FPU_OVER_UNDER, (uint32_t)(e >> 32));                             \
            }                                                                                                  \
        }                                                                                                      \
        dest = ps2f_bits_x(x);                                                                                   \
        c->fcr31 = fcr;                                                                                        \
    }
PS2_FPU_MUL_RZ(ps2_mul_s_rz, c->fpr[fd & 31])
PS2_FPU_MUL_RZ(ps2_mula_s_rz, c->fpu_acc)
#undef PS2_FPU_MUL_RZ

/* acc +- s * t: both steps short, or the whole exact. A zero factor leaves
 * the accumulator, or a zero signed by all three. */
#define PS2_FPU_MAC_RZ(name, dest, op, subtract)                                                               \
    static inline __attribute__((always_inline)) void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        uint32_t s = c->fpr[fs & 31], t = c->fpr[ft & 31], acc = c->fpu_acc;                                   \
        float p = ps2f_mul_x(ps2f_host(s), ps2f_host(t)), x = op(ps2f_host(acc), p);                           \
        uint32_t fcr = c->fcr31 & ~PS2_FPU_OVER_UNDER;                                                         \
        (void)fd;                                                                                              \
        if (!PS2F_LIKELY(ps2f_host_result(ps2f_bits(p)) & ps2f_host_result(ps2f_bits(x)))) {                   \
            if (ps2f_zero_factor(s, t)) {                                                                      \
                x = ps2f_host(ps2f_exponent(acc) ? acc : ((s ^ t) & acc & PS2F_SIGN));                         \
            } else {                                                                                           \
                uint64_t e = ps2f_exact_mac(acc, s, t, subtract);                                              \
                x = ps2f_host((uint32_t)e);                                                                    \
                fcr = ps2_fpu_raise(fcr, PS2_FPU_OVER_UNDER, (uint32_t)(e >> 32));                             \
            }                                                                                                  \
        }                                                                                                      \
        dest = ps2f_bits_x(x);                                                                                   \
        c->fcr31 = fcr;                                                                                        \
    }
PS2_FPU_MAC_RZ(ps2_madd_s_rz, c->fpr[fd & 31], ps2f_add_x, 0u)
PS2_FPU_MAC_RZ(ps2_msub_s_rz, c->fpr[fd & 31], ps2f_sub_x, 1u)
PS2_FPU_MAC_RZ(ps2_madda_s_rz, c->fpu_acc, ps2f_add_x, 0u)
PS2_FPU_MAC_RZ(ps2_msuba_s_rz, c->fpu_acc, ps2f_sub_x, 1u)
#undef PS2_FPU_MAC_RZ

/* Quotients and roots the same way: one host divide or square root of two
 * patterns read as host singles is the console's truncated result whenever
 * it is a normal host single strictly inside the range (ps2f_host_result).
 * No other operands give such a result: an exponent-0 operand reads as a
 * zero (a zero, an infinity or a NaN out), an exponent-255 one as an
 * infinity or a NaN (the same), a negative root a NaN. A reciprocal root
 * truncates the root to a single first, as the console does. The rest take
 * the exact routines. Each of the three leaves the I and D flags as the
 * operation raised them, and the short way raises neither. */
#define PS2_FPU_INV_DIV (PS2F_INVALID | PS2F_DIVZERO)
#define PS2_FPU_QUOT_RZ(name, fast, slow, ...)                                                                 \
    static inline __attribute__((always_inline)) void name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        uint32_t s = c->fpr[fs & 31], t = c->fpr[ft & 31];                                                     \
        float hs = ps2f_host(s), ht = ps2f_host(t), x = fast;                                                  \
        uint32_t fcr = c->fcr31 & ~PS2_FPU_INV_DIV;                                                            \
        (void)hs;                                                                                              \
        if (!PS2F_LIKELY(ps2f_host_result(ps2f_bits(x)))) {                                                    \
            uint64_t e = slow(__VA_ARGS__, 0, 0);                                                                    \
            x = ps2f_host((uint32_t)e);                                                                        \
            fcr = ps2_fpu_raise(fcr, PS2_FPU_INV_DIV, (uint32_t)(e >> 32));                                    \
        }                                                                                                      \
        c->fpr[fd & 31] = ps2f_bits_x(x);                                                                        \
        c->fcr31 = fcr;                                                                                        \
    }
PS2_FPU_QUOT_RZ(ps2_div_s_rz, ps2f_div_x(hs, ht), ps2f_exact_div, s, t)
PS2_FPU_QUOT_RZ(ps2_sqrt_s_rz, ps2f_sqrt_x(ht), ps2f_exact_sqrt, t, 0)
PS2_FPU_QUOT_RZ(ps2_rsqrt_s_rz, ps2f_rsqrt_x(hs, ht), ps2f_exact_rsqrt, s, t)
#undef PS2_FPU_QUOT_RZ

/* The VU0 macro forms write Q and keep no flags. vf0 reads as (0, 0, 0, 1). */
static inline uint32_t ps2_vu0_lane(const Ps2Ctx* c, unsigned r, unsigned lane) {
    r &= 31;
    lane &= 3;
    if (r == 0)
        return lane == 3 ? 0x3F800000u : 0u;
    return c->vf[r][lane];
}
static inline __attribute__((always_inline)) void ps2_vdiv_rz(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft,
                                                              unsigned ftf) {
    uint32_t s = ps2_vu0_lane(c, fs, fsf), t = ps2_vu0_lane(c, ft, ftf), r = ps2f_bits(ps2f_div_x(ps2f_host(s), ps2f_host(t)));
    c->q = PS2F_LIKELY(ps2f_host_result(r)) ? r : (uint32_t)ps2f_exact_div(s, t, 0, 0);
}
static inline __attribute__((always_inline)) void ps2_vsqrt_rz(Ps2Ctx* c, unsigned ft, unsigned ftf) {
    uint32_t t = ps2_vu0_lane(c, ft, ftf), r = ps2f_bits(ps2f_sqrt_x(ps2f_host(t)));
    c->q = PS2F_LIKELY(ps2f_host_result(r)) ? r : (uint32_t)ps2f_exact_sqrt(t, 0, 0, 0);
}
static inline __attribute__((always_inline)) void ps2_vrsqrt_rz(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft,
                                                                unsigned ftf) {
    uint32_t s = ps2_vu0_lane(c, fs, fsf), t = ps2_vu0_lane(c, ft, ftf), r = ps2f_bits(ps2f_rsqrt_x(ps2f_host(s), ps2f_host(t)));
    c->q = PS2F_LIKELY(ps2f_host_result(r)) ? r : (uint32_t)ps2f_exact_rsqrt(s, t, 0, 0);
}

/* Toward zero, the host's conversion drops the bits below 24 significant ones. */
static inline __attribute__((always_inline)) void ps2_cvt_s_w_rz(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    float f = 0.0f;
    int32_t v = (int32_t)c->fpr[fs & 31];
    uint32_t r;
    (void)ft;
    /* Read and written as words: an access of another type to the register
     * would keep the compiler from holding it in a host register. */
    __asm__ volatile("cvtsi2ssl %1, %0" : "+x"(f) : "r"(v));
    memcpy(&r, &f, 4);
    c->fpr[fd & 31] = r;
}
#define PS2_FPU_FORM(name) name##_rz
#else
static inline unsigned ps2_host_float_enter(void) { return 0; }
static inline void ps2_host_float_leave(unsigned mode) { (void)mode; }
#define PS2_FPU_FORM(name) name##_inline
#endif

/* Compiled code reaches the inline forms under the exported names; the file
 * that defines the exported functions asks for the plain names. */
#ifndef PS2_RUNTIME_FPU_EXPORTS
#define ps2_add_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_add_s)(c, fd, fs, ft)
#define ps2_sub_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_sub_s)(c, fd, fs, ft)
#define ps2_mul_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_mul_s)(c, fd, fs, ft)
#define ps2_abs_s(c, fd, fs, ft) ps2_abs_s_inline(c, fd, fs, ft)
#define ps2_neg_s(c, fd, fs, ft) ps2_neg_s_inline(c, fd, fs, ft)
#define ps2_mov_s(c, fd, fs, ft) ps2_mov_s_inline(c, fd, fs, ft)
#define ps2_adda_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_adda_s)(c, fd, fs, ft)
#define ps2_suba_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_suba_s)(c, fd, fs, ft)
#define ps2_mula_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_mula_s)(c, fd, fs, ft)
#define ps2_madd_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_madd_s)(c, fd, fs, ft)
#define ps2_msub_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_msub_s)(c, fd, fs, ft)
#define ps2_madda_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_madda_s)(c, fd, fs, ft)
#define ps2_msuba_s(c, fd, fs, ft) PS2_FPU_FORM(ps2_msuba_s)(c, fd, fs, ft)
#define ps2_cvt_w_s(c, fd, fs, ft) ps2_cvt_w_s_inline(c, fd, fs, ft)
#define ps2_cvt_s_w(c, fd, fs, ft) PS2_FPU_FORM(ps2_cvt_s_w)(c, fd, fs, ft)
#define ps2_max_s(c, fd, fs, ft) ps2_max_s_inline(c, fd, fs, ft)
#define ps2_min_s(c, fd, fs, ft) ps2_min_s_inline(c, fd, fs, ft)
#define ps2_c_f_s(c, fd, fs, ft) ps2_c_f_s_inline(c, fd, fs, ft)
#define ps2_c_eq_s(c, fd, fs, ft) ps2_c_eq_s_inline(c, fd, fs, ft)
#define ps2_c_lt_s(c, fd, fs, ft) ps2_c_lt_s_inline(c, fd, fs, ft)
#define ps2_c_le_s(c, fd, fs, ft) ps2_c_le_s_inline(c, fd, fs, ft)
#endif
/* Quotients and roots: the short way in compiled code (C), which always runs
 * in its float mode; the runtime (C++) calls the exported exact forms. */
#if defined(PS2_GUEST_FLOAT_MODE) && !defined(PS2_RUNTIME_FPU_EXPORTS) && !defined(__cplusplus)
#define ps2_div_s(c, fd, fs, ft) ps2_div_s_rz(c, fd, fs, ft)
#define ps2_sqrt_s(c, fd, fs, ft) ps2_sqrt_s_rz(c, fd, fs, ft)
#define ps2_rsqrt_s(c, fd, fs, ft) ps2_rsqrt_s_rz(c, fd, fs, ft)
#endif

/* VU0 macro operations and COP2 moves. */
#define PS2_VU_OP6(name) \
    PS2_RUNTIME_API void name(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs, unsigned ft, unsigned form);
#define PS2_VU_OP5(name) PS2_RUNTIME_API void name(Ps2Ctx* c, unsigned mask, unsigned fs, unsigned ft, unsigned form);
PS2_VU_OP6(ps2_vadd)
PS2_VU_OP6(ps2_vsub)
PS2_VU_OP6(ps2_vmul)
PS2_VU_OP6(ps2_vmadd)
PS2_VU_OP6(ps2_vmsub)
PS2_VU_OP6(ps2_vmax)
PS2_VU_OP6(ps2_vmini)
PS2_VU_OP5(ps2_vadda)
PS2_VU_OP5(ps2_vsuba)
PS2_VU_OP5(ps2_vmula)
PS2_VU_OP5(ps2_vmadda)
PS2_VU_OP5(ps2_vmsuba)
#undef PS2_VU_OP6
#undef PS2_VU_OP5
PS2_RUNTIME_API void ps2_vopmula(Ps2Ctx* c, unsigned fs, unsigned ft);
PS2_RUNTIME_API void ps2_vopmsub(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft);
PS2_RUNTIME_API void ps2_vmove(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs);
PS2_RUNTIME_API void ps2_vmr32(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs);
PS2_RUNTIME_API void ps2_vdiv(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf);
PS2_RUNTIME_API void ps2_vsqrt(Ps2Ctx* c, unsigned ft, unsigned ftf);
PS2_RUNTIME_API void ps2_vrsqrt(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf);
#if defined(PS2_GUEST_FLOAT_MODE) && !defined(__cplusplus)
#define ps2_vdiv(c, fs, fsf, ft, ftf) ps2_vdiv_rz(c, fs, fsf, ft, ftf)
#define ps2_vsqrt(c, ft, ftf) ps2_vsqrt_rz(c, ft, ftf)
#define ps2_vrsqrt(c, fs, fsf, ft, ftf) ps2_vrsqrt_rz(c, fs, fsf, ft, ftf)
#endif
PS2_RUNTIME_API void ps2_qmtc2(Ps2Ctx* c, unsigned vf, const uint64_t* gpr);
PS2_RUNTIME_API void ps2_qmfc2(Ps2Ctx* c, uint64_t* gpr, unsigned vf);
PS2_RUNTIME_API void ps2_lqc2(Ps2Ctx* c, uint32_t address, unsigned vf, uint32_t pc);
PS2_RUNTIME_API void ps2_sqc2(Ps2Ctx* c, uint32_t address, unsigned vf, uint32_t pc);
PS2_RUNTIME_API uint32_t ps2_cfc2(Ps2Ctx* c, unsigned reg, uint32_t pc, uint32_t word);
PS2_RUNTIME_API void ps2_ctc2(Ps2Ctx* c, unsigned reg, uint32_t value, uint32_t pc, uint32_t word);

/* ---- Block and loop marks ---- */

#ifdef PS2_ASM_MEMORY
/* A call into the host from an asm statement, made through
 * ps2_host_call_saved: it calls the function in rax with the arguments in
 * rdi, rsi, rdx and rcx, leaves its result in rax, and keeps every other
 * integer and SSE register. Compiled code reaches it through small stubs
 * (PS2_STUB_ENTER) that keep those five too, so its asm statements clobber
 * no integer register, and the compiler keeps what it holds in registers
 * where it is, even across loops: guest registers, pointers and the loop's
 * own values alike.
 *
 * The host functions reached this way, the tick and the slow paths of guest
 * memory accesses with their I/O hooks, need no current copy of the register
 * file of the running code and leave it as they found it: interrupt handlers
 * save and restore it around themselves, a thread switch saves it and loads
 * the same values back, and I/O hooks never touch it. What they read of the
 * context is the clock, which goes with the call, pushed, and which the stub
 * writes out and the call may move (interrupt handlers and other threads run
 * guest code), so it comes back as an output; the deadline, intr_disabled,
 * idle_loop and call_depth are always current in memory. So the compiler
 * may keep the clock in a register through a loop and store it only where
 * it leaves the loop or calls out, and holds nothing else of the check in
 * registers. Guest memory, which they may change too, is only ever read by
 * asm statements (below), which stay in order with these.
 *
 * Each block check and each guest access is one asm statement: the test,
 * for an access the access itself, and the call in the cold section, which
 * jumps back (PS2_ACCESS_COLD). The fast path is the test and an untaken
 * branch, as a C branch would give, but GCC sees straight-line code with no
 * cold block and no merge of values per guest block or access, which it
 * would otherwise carry through every pass over long generated functions
 * (about a quarter of their compile time). The cold text has no unwind
 * information: nothing unwinds through compiled code (faults end a run with
 * a long jump, threads switch whole stacks); only a debugger's backtrace from
 * inside a tick or an I/O hook stops there. The call steps over the red
 * zone; the trampoline or the stub realigns the stack. GCC weighs an asm
 * statement by the length of its text, so the functions holding them are
 * always inlined. */
#ifdef __GCC_HAVE_DWARF2_CFI_ASM
#define PS2_CFI(text) text
#else
#define PS2_CFI(text)
#endif
#ifdef __AVX512F__
#define PS2_STUB_VEC_SIZE "1024"
#define PS2_STUB_VEC_SAVE \
    "vmovdqu64 %zmm0, 0(%rsp)\n\tvmovdqu64 %zmm1, 64(%rsp)\n\tvmovdqu64 %zmm2, 128(%rsp)\n\t" \
    "vmovdqu64 %zmm3, 192(%rsp)\n\tvmovdqu64 %zmm4, 256(%rsp)\n\tvmovdqu64 %zmm5, 320(%rsp)\n\t" \
    "vmovdqu64 %zmm6, 384(%rsp)\n\tvmovdqu64 %zmm7, 448(%rsp)\n\tvmovdqu64 %zmm8, 512(%rsp)\n\t" \
    "vmovdqu64 %zmm9, 576(%rsp)\n\tvmovdqu64 %zmm10, 640(%rsp)\n\tvmovdqu64 %zmm11, 704(%rsp)\n\t" \
    "vmovdqu64 %zmm12, 768(%rsp)\n\tvmovdqu64 %zmm13, 832(%rsp)\n\tvmovdqu64 %zmm14, 896(%rsp)\n\t" \
    "vmovdqu64 %zmm15, 960(%rsp)\n\t"
#define PS2_STUB_VEC_LOAD \
    "vmovdqu64 0(%rsp), %zmm0\n\tvmovdqu64 64(%rsp), %zmm1\n\tvmovdqu64 128(%rsp), %zmm2\n\t" \
    "vmovdqu64 192(%rsp), %zmm3\n\tvmovdqu64 256(%rsp), %zmm4\n\tvmovdqu64 320(%rsp), %zmm5\n\t" \
    "vmovdqu64 384(%rsp), %zmm6\n\tvmovdqu64 448(%rsp), %zmm7\n\tvmovdqu64 512(%rsp), %zmm8\n\t" \
    "vmovdqu64 576(%rsp), %zmm9\n\tvmovdqu64 640(%rsp), %zmm10\n\tvmovdqu64 704(%rsp), %zmm11\n\t" \
    "vmovdqu64 768(%rsp), %zmm12\n\tvmovdqu64 832(%rsp), %zmm13\n\tvmovdqu64 896(%rsp), %zmm14\n\t" \
    "vmovdqu64 960(%rsp), %zmm15\n\t"
#elif defined(__AVX__)
#define PS2_STUB_VEC_SIZE "512"
#define PS2_STUB_VEC_SAVE \
    "vmovdqu %ymm0, 0(%rsp)\n\tvmovdqu %ymm1, 32(%rsp)\n\tvmovdqu %ymm2, 64(%rsp)\n\t" \
    "vmovdqu %ymm3, 96(%rsp)\n\tvmovdqu %ymm4, 128(%rsp)\n\tvmovdqu %ymm5, 160(%rsp)\n\t" \
    "vmovdqu %ymm6, 192(%rsp)\n\tvmovdqu %ymm7, 224(%rsp)\n\tvmovdqu %ymm8, 256(%rsp)\n\t" \
    "vmovdqu %ymm9, 288(%rsp)\n\tvmovdqu %ymm10, 320(%rsp)\n\tvmovdqu %ymm11, 352(%rsp)\n\t" \
    "vmovdqu %ymm12, 384(%rsp)\n\tvmovdqu %ymm13, 416(%rsp)\n\tvmovdqu %ymm14, 448(%rsp)\n\t" \
    "vmovdqu %ymm15, 480(%rsp)\n\t"
#define PS2_STUB_VEC_LOAD \
    "vmovdqu 0(%rsp), %ymm0\n\tvmovdqu 32(%rsp), %ymm1\n\tvmovdqu 64(%rsp), %ymm2\n\t" \
    "vmovdqu 96(%rsp), %ymm3\n\tvmovdqu 128(%rsp), %ymm4\n\tvmovdqu 160(%rsp), %ymm5\n\t" \
    "vmovdqu 192(%rsp), %ymm6\n\tvmovdqu 224(%rsp), %ymm7\n\tvmovdqu 256(%rsp), %ymm8\n\t" \
    "vmovdqu 288(%rsp), %ymm9\n\tvmovdqu 320(%rsp), %ymm10\n\tvmovdqu 352(%rsp), %ymm11\n\t" \
    "vmovdqu 384(%rsp), %ymm12\n\tvmovdqu 416(%rsp), %ymm13\n\tvmovdqu 448(%rsp), %ymm14\n\t" \
    "vmovdqu 480(%rsp), %ymm15\n\t"
#else
#define PS2_STUB_VEC_SIZE "256"
#define PS2_STUB_VEC_SAVE \
    "movups %xmm0, 0(%rsp)\n\tmovups %xmm1, 16(%rsp)\n\tmovups %xmm2, 32(%rsp)\n\tmovups %xmm3, 48(%rsp)\n\t" \
    "movups %xmm4, 64(%rsp)\n\tmovups %xmm5, 80(%rsp)\n\tmovups %xmm6, 96(%rsp)\n\tmovups %xmm7, 112(%rsp)\n\t" \
    "movups %xmm8, 128(%rsp)\n\tmovups %xmm9, 144(%rsp)\n\tmovups %xmm10, 160(%rsp)\n\tmovups %xmm11, 176(%rsp)\n\t" \
    "movups %xmm12, 192(%rsp)\n\tmovups %xmm13, 208(%rsp)\n\tmovups %xmm14, 224(%rsp)\n\tmovups %xmm15, 240(%rsp)\n\t"
#define PS2_STUB_VEC_LOAD \
    "movups 0(%rsp), %xmm0\n\tmovups 16(%rsp), %xmm1\n\tmovups 32(%rsp), %xmm2\n\tmovups 48(%rsp), %xmm3\n\t" \
    "movups 64(%rsp), %xmm4\n\tmovups 80(%rsp), %xmm5\n\tmovups 96(%rsp), %xmm6\n\tmovups 112(%rsp), %xmm7\n\t" \
    "movups 128(%rsp), %xmm8\n\tmovups 144(%rsp), %xmm9\n\tmovups 160(%rsp), %xmm10\n\tmovups 176(%rsp), %xmm11\n\t" \
    "movups 192(%rsp), %xmm12\n\tmovups 208(%rsp), %xmm13\n\tmovups 224(%rsp), %xmm14\n\tmovups 240(%rsp), %xmm15\n\t"
#endif
/* The save area goes below the stub's stack pointer: ENTER makes room and
 * saves, LEAVE loads and gives the room back. */
#define PS2_STUB_VEC_ENTER "subq $" PS2_STUB_VEC_SIZE ", %rsp\n\t" PS2_STUB_VEC_SAVE
#define PS2_STUB_VEC_LEAVE PS2_STUB_VEC_LOAD "addq $" PS2_STUB_VEC_SIZE ", %rsp\n\t"

#define PS2_STUB_ENTER(name)                                                                              \
    ".pushsection .text\n\t.p2align 4\n\t.type " name ", @function\n" name ":\n\t" PS2_CFI(".cfi_startproc\n\t") \
    "pushq %rax\n\tpushq %rdi\n\tpushq %rsi\n\tpushq %rdx\n\tpushq %rcx\n\t"                              \
    PS2_CFI(".cfi_adjust_cfa_offset 40\n\t")
#define PS2_STUB_LEAVE(name)                                                                              \
    "popq %rcx\n\tpopq %rdx\n\tpopq %rsi\n\tpopq %rdi\n\tpopq %rax\n\t" PS2_CFI(".cfi_adjust_cfa_offset -40\n\t") \
    "ret\n\t" PS2_CFI(".cfi_endproc\n\t") ".size " name ", .-" name "\n\t.popsection\n"
#define PS2_ACCESS_COLD(pushes, stub, pops)                                                               \
    "\n1:\n\t.pushsection .text.unlikely\n2:\n\tlea -128(%%rsp), %%rsp\n\t" pushes "call " stub "\n\t" pops \
    "lea 128(%%rsp), %%rsp\n\tjmp 1b\n\t.popsection"
/* Pushed: the context and the clock, which goes back in its place. The
 * deadline, intr_disabled and idle_loop are volatile and so always current
 * in memory: the check compares with the deadline there and the tick reads
 * and writes all three in place. */
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, cycles) == 1328 && offsetof(Ps2Ctx, deadline) == 1336,
                  "the tick stub and the check reach these fields at these offsets");
__asm__(PS2_STUB_ENTER("ps2_tick_stub")
        "movq 48(%rsp), %rdi\n\tmovq 56(%rsp), %rax\n\tmovq %rax, 1328(%rdi)\n\t"
        PS2_STUB_VEC_ENTER PS2_CFI(".cfi_adjust_cfa_offset " PS2_STUB_VEC_SIZE "\n\t")
        "movq ps2_tick@GOTPCREL(%rip), %rax\n\tcall *ps2_host_call_saved@GOTPCREL(%rip)\n\t"
        PS2_STUB_VEC_LEAVE PS2_CFI(".cfi_adjust_cfa_offset -" PS2_STUB_VEC_SIZE "\n\t")
        "movq 1328(%rdi), %rax\n\tmovq %rax, 56(%rsp)\n\t"
        PS2_STUB_LEAVE("ps2_tick_stub"));

/* The exact float cores' way in (ps2f_exact_##core): pushed, the core's
 * address and its four arguments; the result goes back in the address's
 * place. */
__asm__(PS2_STUB_ENTER("ps2f_exact_stub")
        "movq 56(%rsp), %rdi\n\tmovq 64(%rsp), %rsi\n\tmovq 72(%rsp), %rdx\n\tmovq 80(%rsp), %rcx\n\t"
        "movq 48(%rsp), %rax\n\t" PS2_STUB_VEC_ENTER PS2_CFI(".cfi_adjust_cfa_offset " PS2_STUB_VEC_SIZE "\n\t")
        "call *ps2_host_call_saved@GOTPCREL(%rip)\n\t"
        PS2_STUB_VEC_LEAVE PS2_CFI(".cfi_adjust_cfa_offset -" PS2_STUB_VEC_SIZE "\n\t")
        "movq %rax, 48(%rsp)\n\t" PS2_STUB_LEAVE("ps2f_exact_stub"));

/* The stub wrote the clock behind the compiler's back: storing the same
 * value again in C tells it what memory holds, so it drops no later store
 * as one of a value already there.
 *
 * call_depth is not read here: calls keep it current in memory themselves
 * (ps2_enter, ps2_leave), so a check after a call does not read 8 bytes
 * over the call's 4-byte store of the depth, which the host cannot serve
 * from that store and waits for. The volatile fields' stores (DI, EI, the
 * start of an idle loop) are emitted in order with the check. */
static inline __attribute__((always_inline)) void ps2_block_check(Ps2Ctx* c, uint64_t count) {
    uint64_t cycles = c->cycles + count;
    __asm__ volatile("cmp 1336(%[c]), %[cycles]\n\tjae 2f" PS2_ACCESS_COLD(
                         "push %[cycles]\n\tpush %[c]\n\t", "ps2_tick_stub", "add $8, %%rsp\n\tpop %[cycles]\n\t")
                     : [cycles] "+r"(cycles)
                     : [c] "r"(c)
                     : PS2_HOST_CLOBBERS);
    c->cycles = cycles;
}
#define PS2_BLOCK(c, address, count) ps2_block_check((c), (uint64_t)(count) * PS2_CYCLES_PER_INSN)
#endif

#if defined(__GNUC__) || defined(__clang__)
#define PS2_UNLIKELY(x) __builtin_expect(!!(x), 0)
#else
#define PS2_UNLIKELY(x) (x)
#endif

#ifndef PS2_ASM_MEMORY
#define PS2_BLOCK(c, address, count)                                          \
    do {                                                                      \
        (c)->cycles += (uint64_t)(count) * PS2_CYCLES_PER_INSN;               \
        if (PS2_UNLIKELY((c)->cycles >= (c)->deadline))                       \
            ps2_tick(c);                                                      \
    } while (0)
#endif

#define PS2_IDLE(c, loop) ps2_idle((c), (loop))

/* Entering an idle loop from outside: forget the previous pass, so the first
 * back branch only measures the loop. */
#define PS2_IDLE_ENTER(c) ((void)((c)->idle_loop = 0))

/* ---- Calls ---- */

/* The depth is read and written as a volatile word: the compiler keeps such
 * accesses in order with the asm statements of block checks and guest
 * accesses, whose host calls (ticks, I/O hooks, thread switches) read it
 * from memory. */
static inline void ps2_enter(Ps2Ctx* c, uint32_t pc) {
    uint32_t limit = c->max_call_depth ? c->max_call_depth : PS2_DEFAULT_CALL_DEPTH;
    volatile uint32_t* at = &c->call_depth;
    uint32_t depth = *at + 1;
    *at = depth;
    if (depth > limit)
        ps2_fault(c, PS2_FAULT_CALL_DEPTH, pc, depth);
}

static inline void ps2_leave(Ps2Ctx* c) {
    volatile uint32_t* at = &c->call_depth;
    *at = *at - 1;
}

/* ---- Integer arithmetic ---- */

static inline uint64_t ps2_sext32(uint64_t x) { return (uint64_t)(int64_t)(int32_t)(uint32_t)x; }

static inline uint64_t ps2_add32ov(Ps2Ctx* c, uint64_t a, uint64_t b, uint32_t pc) {
    uint32_t x = (uint32_t)a, y = (uint32_t)b, r = x + y;
    if (((x ^ r) & (y ^ r)) >> 31)
        ps2_fault(c, PS2_FAULT_OVERFLOW, pc, 0);
    return ps2_sext32(r);
}

static inline uint64_t ps2_sub32ov(Ps2Ctx* c, uint64_t a, uint64_t b, uint32_t pc) {
    uint32_t x = (uint32_t)a, y = (uint32_t)b, r = x - y;
    if (((x ^ y) & (x ^ r)) >> 31)
        ps2_fault(c, PS2_FAULT_OVERFLOW, pc, 0);
    return ps2_sext32(r);
}

static inline uint64_t ps2_add64ov(Ps2Ctx* c, uint64_t a, uint64_t b, uint32_t pc) {
    uint64_t r = a + b;
    if (((a ^ r) & (b ^ r)) >> 63)
        ps2_fault(c, PS2_FAULT_OVERFLOW, pc, 0);
    return r;
}

static inline uint64_t ps2_sub64ov(Ps2Ctx* c, uint64_t a, uint64_t b, uint32_t pc) {
    uint64_t r = a - b;
    if (((a ^ b) & (a ^ r)) >> 63)
        ps2_fault(c, PS2_FAULT_OVERFLOW, pc, 0);
    return r;
}

/* The counts arrive unmasked from compiled code; a C shift by the width or more
 * is undefined, so only the bits the instruction uses are taken. */
static inline uint64_t ps2_sar32(uint64_t a, uint64_t s) {
    return (uint64_t)(int64_t)((int32_t)(uint32_t)a >> (unsigned)(s & 31));
}

static inline uint64_t ps2_sar64(uint64_t a, uint64_t s) { return (uint64_t)((int64_t)a >> (unsigned)(s & 63)); }

static inline uint64_t ps2_slts(uint64_t a, uint64_t b) { return (uint64_t)((int64_t)a < (int64_t)b); }

static inline void ps2_hilo_set(Ps2Ctx* c, unsigned p, uint64_t v) {
    c->lo[p & 1] = ps2_sext32(v);
    c->hi[p & 1] = ps2_sext32(v >> 32);
}

static inline uint64_t ps2_hilo_get(const Ps2Ctx* c, unsigned p) {
    return ((c->hi[p & 1] & 0xFFFFFFFFu) << 32) | (c->lo[p & 1] & 0xFFFFFFFFu);
}

static inline void ps2_mult(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    ps2_hilo_set(c, p, (uint64_t)((int64_t)(int32_t)(uint32_t)a * (int64_t)(int32_t)(uint32_t)b));
}

static inline void ps2_multu(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    ps2_hilo_set(c, p, (uint64_t)(uint32_t)a * (uint64_t)(uint32_t)b);
}

static inline void ps2_madd(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    uint64_t prod = (uint64_t)((int64_t)(int32_t)(uint32_t)a * (int64_t)(int32_t)(uint32_t)b);
    ps2_hilo_set(c, p, ps2_hilo_get(c, p) + prod);
}

static inline void ps2_maddu(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    ps2_hilo_set(c, p, ps2_hilo_get(c, p) + (uint64_t)(uint32_t)a * (uint64_t)(uint32_t)b);
}

/* Division never traps the host: a zero divisor and 0x80000000 / -1 give the
 * values the R5900 leaves. */
static inline void ps2_div(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    int32_t x = (int32_t)(uint32_t)a, y = (int32_t)(uint32_t)b;
    uint32_t q, r;
    if (y == 0) {
        q = x < 0 ? 1u : 0xFFFFFFFFu;
        r = (uint32_t)x;
    } else if (x == INT32_MIN && y == -1) {
        q = 0x80000000u;
        r = 0;
    } else {
        q = (uint32_t)(x / y);
        r = (uint32_t)(x % y);
    }
    c->lo[p & 1] = ps2_sext32(q);
    c->hi[p & 1] = ps2_sext32(r);
}

static inline void ps2_divu(Ps2Ctx* c, unsigned p, uint64_t a, uint64_t b) {
    uint32_t x = (uint32_t)a, y = (uint32_t)b;
    uint32_t q = y ? x / y : 0xFFFFFFFFu, r = y ? x % y : x;
    c->lo[p & 1] = ps2_sext32(q);
    c->hi[p & 1] = ps2_sext32(r);
}

/* ---- Guest memory ---- */

/* Host pointer of an aligned guest access to scratchpad or RAM; null for an
 * I/O address that the matching hook must see. Faults outside the map. */
static inline uint8_t* ps2_mem_at(Ps2Ctx* c, uint32_t address, uint32_t width, uint32_t pc, int io_hook,
                                  uint32_t* phys_out) {
    uint32_t phys;
    if (address & (width - 1))
        ps2_fault(c, PS2_FAULT_ALIGNMENT, pc, address);
    if ((address >> 28) == 7) {
        if (address & 0x0FFFC000u)
            ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
        return c->spr + (address & 0x0FFFFFFFu);
    }
    if ((address >> 29) == 1) {
        phys = address & 0x0FFFFFFFu;
    } else {
        phys = address & 0x1FFFFFFFu;
        if ((phys & 0x10000000u) && io_hook) {
            *phys_out = phys;
            return NULL;
        }
    }
    if (phys >= PS2_RAM_SIZE)
        ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
    return c->ram + phys;
}

static inline uint64_t ps2_extend(uint64_t v, unsigned width, int is_signed) {
    switch (width) {
    case 1: return is_signed ? (uint64_t)(int64_t)(int8_t)(uint8_t)v : (uint64_t)(uint8_t)v;
    case 2: return is_signed ? (uint64_t)(int64_t)(int16_t)(uint16_t)v : (uint64_t)(uint16_t)v;
    case 4: return is_signed ? (uint64_t)(int64_t)(int32_t)(uint32_t)v : (uint64_t)(uint32_t)v;
    default: return v;
    }
}

/* The rare paths of guest loads and stores stay out of line, so each access
 * in compiled code is only its fast path. */
#if defined(__GNUC__) || defined(__clang__)
#define PS2_SLOW_PATH static __attribute__((noinline, cold, unused))
#else
#define PS2_SLOW_PATH static inline
#endif
/* Slow paths that only asm text names. */
#if defined(__has_attribute)
#if __has_attribute(noipa)
#define PS2_STUB_TARGET static __attribute__((used, noipa, cold))
#endif
#endif
#ifndef PS2_STUB_TARGET
#define PS2_STUB_TARGET static __attribute__((used, noinline, cold))
#endif

#if defined(__GNUC__) || defined(__clang__)
#define PS2_LIKELY(x) __builtin_expect(!!(x), 1)
#else
#define PS2_LIKELY(x) (x)
#endif

/* One load of the access's own width: copying a narrow value into part of a
 * wider local makes the compiler go through the stack, and the wide reload
 * after the narrow store stalls the host for many cycles. */
static inline uint64_t ps2_ram_load(const uint8_t* base, uint64_t offset, unsigned width, int is_signed) {
    const uint8_t* p = base + offset;
    switch (width) {
    case 1: return ps2_extend(*p, 1, is_signed);
    case 2: {
        uint16_t h;
        memcpy(&h, p, 2);
        return ps2_extend(h, 2, is_signed);
    }
    case 4: {
        uint32_t w;
        memcpy(&w, p, 4);
        return ps2_extend(w, 4, is_signed);
    }
    default: {
        uint64_t d;
        memcpy(&d, p, 8);
        return d;
    }
    }
}

static inline void ps2_ram_store(uint8_t* base, uint64_t offset, unsigned width, uint64_t value) {
    memcpy(base + offset, &value, width);
}

/* Aligned RAM through any segment but the scratchpad and the I/O range: the
 * physical address is the low 29 bits, below 32 MiB exactly when bits 25 to
 * 28 are clear, so one test covers both the range and the alignment. Every
 * other address (scratchpad, I/O, the upper half of the second segment,
 * misaligned) takes the full map in ps2_mem_at. */
static inline int ps2_ram_direct(uint32_t address, unsigned width) {
    return !(address & (0x1E000000u | (width - 1)));
}

static inline uint64_t ps2_ld_map(Ps2Ctx* c, uint32_t address, unsigned width, uint32_t pc) {
    uint32_t phys = 0;
    uint64_t v = 0;
    uint8_t* p = ps2_mem_at(c, address, width, pc, c->load_hook != NULL, &phys);
    if (p)
        return ps2_ram_load(p, 0, width, 0);
    c->io_neutral = 0;
    /* An I/O address that no hook serves lies outside RAM. */
    if (!c->load_hook(c, phys, width, &v, pc))
        ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
    if (!c->io_neutral)
        ++c->progress;
    return v;
}

static inline void ps2_st_map(Ps2Ctx* c, uint32_t address, unsigned width, uint64_t value, uint32_t pc) {
    uint32_t phys = 0;
    uint8_t* p = ps2_mem_at(c, address, width, pc, c->store_hook != NULL, &phys);
    if (p)
        ps2_ram_store(p, 0, width, value);
    else if (!c->store_hook(c, phys, width, value, pc))
        ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
}

#ifdef PS2_ASM_MEMORY
/* What an access pushes for its stub (the first pushed lands deepest); the
 * slow path writes a loaded value in the address's place and the clock back
 * in its own. */
typedef struct {
    Ps2Ctx* c;
    uint64_t address, width, pc, cycles;
} Ps2LoadPushed;
typedef struct {
    Ps2Ctx* c;
    uint64_t address, value, width, pc, cycles;
} Ps2StorePushed;

/* The I/O hooks are host code: they run in the host's float mode. */
PS2_STUB_TARGET void ps2_ld_slow(Ps2LoadPushed* p) {
    Ps2Ctx* c = p->c;
    unsigned mode = ps2_host_float_enter();
    c->cycles = p->cycles;
    p->address = ps2_ld_map(c, (uint32_t)p->address, (unsigned)p->width, (uint32_t)p->pc);
    p->cycles = c->cycles;
    ps2_host_float_leave(mode);
}

PS2_STUB_TARGET void ps2_st_slow(Ps2StorePushed* p) {
    Ps2Ctx* c = p->c;
    unsigned mode = ps2_host_float_enter();
    c->cycles = p->cycles;
    ps2_st_map(c, (uint32_t)p->address, (unsigned)p->width, p->value, (uint32_t)p->pc);
    p->cycles = c->cycles;
    ps2_host_float_leave(mode);
}

/* Stubs between the accesses below and their slow paths. An aligned
 * scratchpad access, and an aligned RAM access through a segment other than
 * the first, is served on the spot with two scratch registers; any other
 * address, a misaligned one included, saves every register
 * the slow path may change, vector registers included, so an access
 * clobbers no register. */
PS2_STATIC_ASSERT(offsetof(Ps2Ctx, ram) == 1216 && offsetof(Ps2Ctx, spr) == 1224 && PS2_SPR_SIZE == 0x4000,
                  "the stubs reach RAM and the scratchpad at these offsets and size");
/* Entered with rax and rcx pushed, the pushed block at 24(%rsp): the host
 * address of an aligned scratchpad access, or of an aligned RAM access
 * through any segment (the test of ps2_ram_direct), in rcx, the width in
 * eax; every other address jumps on to label 9 for the slow path. */
#define PS2_STUB_QUICK_TEST(width_at)                                                                     \
    "movl 32(%rsp), %ecx\n\tmovl " width_at "(%rsp), %eax\n\tleal -1(%rax), %eax\n\ttestl %eax, %ecx\n\tjnz 9f\n\t" \
    "subl $0x70000000, %ecx\n\tcmpl $0x4000, %ecx\n\tjae 5f\n\t"                                          \
    "movq 24(%rsp), %rax\n\taddq 1224(%rax), %rcx\n\tjmp 6f\n"                                           \
    "5:\n\tmovl 32(%rsp), %ecx\n\ttestl $0x1E000000, %ecx\n\tjnz 9f\n\t"                                  \
    "andl $0x1FFFFFFF, %ecx\n\tmovq 24(%rsp), %rax\n\taddq 1216(%rax), %rcx\n"                          \
    "6:\n\t"
#define PS2_STUB_SLOW(name, target)                                                                       \
    "9:\n\t" PS2_CFI(".cfi_adjust_cfa_offset 16\n\t")                                                    \
    "pushq %rdx\n\tpushq %rsi\n\tpushq %rdi\n\tpushq %r8\n\tpushq %r9\n\tpushq %r10\n\tpushq %r11\n\t"  \
    "pushq %rbp\n\t" PS2_CFI(".cfi_adjust_cfa_offset 64\n\t") "leaq 88(%rsp), %rdi\n\tmovq %rsp, %rbp\n\t" \
    PS2_CFI(".cfi_def_cfa_register %rbp\n\t") "andq $-16, %rsp\n\t" PS2_STUB_VEC_ENTER "call " target "\n\t" \
    PS2_STUB_VEC_LEAVE "movq %rbp, %rsp\n\t" PS2_CFI(".cfi_def_cfa_register %rsp\n\t")                      \
    "popq %rbp\n\tpopq %r11\n\tpopq %r10\n\tpopq %r9\n\tpopq %r8\n\tpopq %rdi\n\tpopq %rsi\n\tpopq %rdx\n\t" \
    "popq %rcx\n\tpopq %rax\n\t" PS2_CFI(".cfi_adjust_cfa_offset -80\n\t") "ret\n\t"                     \
    PS2_CFI(".cfi_endproc\n\t") ".size " name ", .-" name "\n\t.popsection\n"
#define PS2_STUB_START(name)                                                                              \
    ".pushsection .text\n\t.p2align 4\n\t.type " name ", @function\n" name ":\n\t" PS2_CFI(".cfi_startproc\n\t") \
    "pushq %rax\n\tpushq %rcx\n\t" PS2_CFI(".cfi_adjust_cfa_offset 16\n\t")
#define PS2_STUB_QUICK_END "popq %rcx\n\tpopq %rax\n\t" PS2_CFI(".cfi_adjust_cfa_offset -16\n\t") "ret\n"
__asm__(PS2_STUB_START("ps2_ld_stub") PS2_STUB_QUICK_TEST("40")
        "cmpb $4, 40(%rsp)\n\tje 4f\n\tcmpb $8, 40(%rsp)\n\tje 8f\n\tcmpb $2, 40(%rsp)\n\tje 2f\n\t"
        "movzbl (%rcx), %eax\n\tjmp 7f\n"
        "2:\n\tmovzwl (%rcx), %eax\n\tjmp 7f\n"
        "4:\n\tmovl (%rcx), %eax\n\tjmp 7f\n"
        "8:\n\tmovq (%rcx), %rax\n"
        "7:\n\tmovq %rax, 32(%rsp)\n\t" PS2_STUB_QUICK_END PS2_STUB_SLOW("ps2_ld_stub", "ps2_ld_slow"));
__asm__(PS2_STUB_START("ps2_st_stub") PS2_STUB_QUICK_TEST("48")
        "movq 40(%rsp), %rax\n\t"
        "cmpb $4, 48(%rsp)\n\tje 4f\n\tcmpb $8, 48(%rsp)\n\tje 8f\n\tcmpb $2, 48(%rsp)\n\tje 2f\n\t"
        "movb %al, (%rcx)\n\tjmp 7f\n"
        "2:\n\tmovw %ax, (%rcx)\n\tjmp 7f\n"
        "4:\n\tmovl %eax, (%rcx)\n\tjmp 7f\n"
        "8:\n\tmovq %rax, (%rcx)\n"
        "7:\n\t" PS2_STUB_QUICK_END PS2_STUB_SLOW("ps2_st_stub", "ps2_st_slow"));

/* Guest RAM and scratchpad never overlap the context, but a plain C access
 * through a byte pointer may alias anything, so after every guest store the
 * compiler would reload every guest register it holds. On x86-64 each access
 * of compiled code is instead one volatile asm statement whose operands are
 * registers only: the compiler keeps the guest registers across it, and since
 * every access of compiled code to guest memory (and the block check's tick,
 * which may change that memory) is such a statement, they all stay in program
 * order whatever their widths. The plain loads and stores above serve only
 * the slow paths, which are functions of their own. */
/* Each guest access is one asm statement (see "Block and loop marks"): one
 * compare, the access, and every other address through the stub. The
 * address rotated right by log2 of the width is below the RAM size over the
 * width exactly when the access is aligned and within the first 32 MiB of
 * the first segment, where the physical address is the address itself; the
 * access then indexes RAM with the rotated address scaled by the width. The
 * other segments' RAM takes the stub's quick way (ps2_ram_direct there). The
 * cold path rotates the address back before pushing it. The width and the
 * pc may be pushed as immediates: the pc goes sign-extended, since a pushed
 * immediate has 32 bits, and only its low half is read. The RAM pointer is
 * an operand read on every path, so the compiler can keep it out of loops. */
#define PS2_ROT(n) "ror $" #n ", %k[a]\n\t"
#define PS2_UNROT(n) "rol $" #n ", %k[a]\n\t"
/* With the address an input left as it is: bytes test and index with the
 * address itself, zero-extended; with BMI2 the other widths rotate its low
 * half into another register (rorx), the loaded value's for a load, so the
 * address needs no extension. The cold path pushes the register unchanged:
 * the stubs read the address's low half only. */
#ifdef __BMI2__
#define PS2_ACCESS_KEEPS_ADDRESS 1
#else
#define PS2_ACCESS_KEEPS_ADDRESS 0
#endif
#define PS2_LD_ASM_KEPT(rot, index, access, extend, atype, ctx, address, width, pc, value)                 \
    do {                                                                                                  \
        uint64_t ps2_cycles_v = (ctx)->cycles;                                                            \
        atype ps2_a_v = (uint32_t)(address);                                                              \
        __asm__ volatile(rot "cmp %[lim], %k[" index "]\n\tjae 2f\n\t" access PS2_ACCESS_COLD(            \
                             "push %[cycles]\n\tpush %[at]\n\tpush %[wd]\n\tpush %q[a]\n\tpush %[c]\n\t",  \
                             "ps2_ld_stub",                                                               \
                             "add $8, %%rsp\n\tpop %[v]\n\t" extend "add $16, %%rsp\n\tpop %[cycles]\n\t") \
                         : [v] "=&r"(value), [cycles] "+r"(ps2_cycles_v)                                  \
                         : [a] "r"(ps2_a_v), [c] "r"(ctx), [ram] "r"((ctx)->ram),                         \
                           [lim] "i"(PS2_RAM_SIZE / (width)), [wd] "ri"((uint64_t)(width)),               \
                           [at] "ri"((uint64_t)(int64_t)(int32_t)(pc))                                     \
                         : PS2_HOST_CLOBBERS);                                                             \
        (ctx)->cycles = ps2_cycles_v;                                                                       \
    } while (0)
#define PS2_RORX(n) "rorx $" #n ", %k[a], %k[v]\n\t"
#define PS2_LD_ASM(rot, unrot, access, extend, ctx, address, width, pc, value)                                          \
    do {                                                                                                  \
        uint64_t ps2_cycles_v = (ctx)->cycles, ps2_a_v = (uint32_t)(address);                            \
        __asm__ volatile(rot "cmp %[lim], %k[a]\n\tjae 2f\n\t" access PS2_ACCESS_COLD(         \
                             unrot "push %[cycles]\n\tpush %[at]\n\tpush %[wd]\n\t" \
                             "push %[a]\n\tpush %[c]\n\t",                                             \
                             "ps2_ld_stub",                                                               \
                             "add $8, %%rsp\n\tpop %[v]\n\t" extend "add $16, %%rsp\n\tpop %[cycles]\n\t") \
                         : [v] "=r"(value), [cycles] "+r"(ps2_cycles_v), \
                           [a] "+r"(ps2_a_v)                                                               \
                         : [c] "r"(ctx), [ram] "r"((ctx)->ram),                                           \
                           [lim] "i"(PS2_RAM_SIZE / (width)), [wd] "ri"((uint64_t)(width)),               \
                           [at] "ri"((uint64_t)(int64_t)(int32_t)(pc))                                     \
                         : PS2_HOST_CLOBBERS);                                                             \
        (ctx)->cycles = ps2_cycles_v;                                                                       \
    } while (0)

/* Loads wider than a byte: rotated into the value's register with BMI2, in
 * place otherwise. */
#if PS2_ACCESS_KEEPS_ADDRESS
#define PS2_LD_WIDE(n, scale, insn, dst, extend, ctx, address, width, pc, value)                            \
    PS2_LD_ASM_KEPT(PS2_RORX(n), "v", insn " (%[ram],%q[v]," scale "), " dst, extend, uint32_t, ctx, address, \
                    width, pc, value)
#else
#define PS2_LD_WIDE(n, scale, insn, dst, extend, ctx, address, width, pc, value)                            \
    PS2_LD_ASM(PS2_ROT(n), PS2_UNROT(n), insn " (%[ram],%[a]," scale "), " dst, extend, ctx, address, width, pc, value)
#endif

static inline __attribute__((always_inline)) uint64_t ps2_ld(Ps2Ctx* c, uint32_t address, unsigned width,
                                                             int is_signed, uint32_t pc) {
    uint64_t v;
    switch (width) {
    case 1:
        if (is_signed)
            PS2_LD_ASM_KEPT("", "a", "movsbq (%[ram],%[a],1), %q[v]", "movsbq %b[v], %q[v]\n\t", uint64_t, c, address, 1u, pc, v);
        else
            PS2_LD_ASM_KEPT("", "a", "movzbl (%[ram],%[a],1), %k[v]", "movzbl %b[v], %k[v]\n\t", uint64_t, c, address, 1u, pc, v);
        break;
    case 2:
        if (is_signed)
            PS2_LD_WIDE(1, "2", "movswq", "%q[v]", "movswq %w[v], %q[v]\n\t", c, address, 2u, pc, v);
        else
            PS2_LD_WIDE(1, "2", "movzwl", "%k[v]", "movzwl %w[v], %k[v]\n\t", c, address, 2u, pc, v);
        break;
    case 4:
        if (is_signed)
            PS2_LD_WIDE(2, "4", "movslq", "%q[v]", "movslq %k[v], %q[v]\n\t", c, address, 4u, pc, v);
        else
            PS2_LD_WIDE(2, "4", "movl", "%k[v]", "movl %k[v], %k[v]\n\t", c, address, 4u, pc, v);
        break;
    default: PS2_LD_WIDE(3, "8", "movq", "%q[v]", "", c, address, 8u, pc, v); break;
    }
    return v;
}

/* Stores the same way; with BMI2 the rotated address goes to a scratch
 * register. */
#define PS2_ST_ASM_KEPT(rot, index, access, ctx, address, width, value, pc)                                \
    do {                                                                                                  \
        uint64_t ps2_cycles_v = (ctx)->cycles, ps2_t_v;                                                   \
        uint32_t ps2_a_v = (uint32_t)(address);                                                           \
        __asm__ volatile(rot "cmp %[lim], %k[" index "]\n\tjae 2f\n\t" access PS2_ACCESS_COLD(            \
                             "push %[cycles]\n\tpush %[at]\n\tpush %[wd]\n\tpush %[val]\n\tpush %q[a]\n\t" \
                             "push %[c]\n\t",                                                             \
                             "ps2_st_stub", "add $40, %%rsp\n\tpop %[cycles]\n\t")                        \
                         : [cycles] "+r"(ps2_cycles_v), [t] "=&r"(ps2_t_v)                                 \
                         : [a] "r"(ps2_a_v), [c] "r"(ctx), [ram] "r"((ctx)->ram),                         \
                           [val] "r"((uint64_t)(value)), [lim] "i"(PS2_RAM_SIZE / (width)),                \
                           [wd] "ri"((uint64_t)(width)), [at] "ri"((uint64_t)(int64_t)(int32_t)(pc))       \
                         : PS2_HOST_CLOBBERS);                                                             \
        (void)ps2_t_v;                                                                                      \
        (ctx)->cycles = ps2_cycles_v;                                                                       \
    } while (0)
#define PS2_ST_ASM_BYTE(access, ctx, address, value, pc)                                                  \
    do {                                                                                                  \
        uint64_t ps2_cycles_v = (ctx)->cycles, ps2_a_v = (uint32_t)(address);                             \
        __asm__ volatile("cmp %[lim], %k[a]\n\tjae 2f\n\t" access PS2_ACCESS_COLD(                        \
                             "push %[cycles]\n\tpush %[at]\n\tpush %[wd]\n\tpush %[val]\n\tpush %[a]\n\t"  \
                             "push %[c]\n\t",                                                             \
                             "ps2_st_stub", "add $40, %%rsp\n\tpop %[cycles]\n\t")                        \
                         : [cycles] "+r"(ps2_cycles_v)                                                     \
                         : [a] "r"(ps2_a_v), [c] "r"(ctx), [ram] "r"((ctx)->ram),                         \
                           [val] "r"((uint64_t)(value)), [lim] "i"(PS2_RAM_SIZE), [wd] "i"((uint64_t)1),   \
                           [at] "ri"((uint64_t)(int64_t)(int32_t)(pc))                                     \
                         : PS2_HOST_CLOBBERS);                                                             \
        (ctx)->cycles = ps2_cycles_v;                                                                       \
    } while (0)
#define PS2_RORX_T(n) "rorx $" #n ", %k[a], %k[t]\n\t"

#define PS2_ST_ASM(rot, unrot, access, ctx, address, width, value, pc)                                                  \
    do {                                                                                                  \
        uint64_t ps2_cycles_v = (ctx)->cycles, ps2_a_v = (uint32_t)(address);                            \
        __asm__ volatile(rot "cmp %[lim], %k[a]\n\tjae 2f\n\t" access PS2_ACCESS_COLD(         \
                             unrot "push %[cycles]\n\tpush %[at]\n\tpush %[wd]\n\t" \
                             "push %[val]\n\tpush %[a]\n\tpush %[c]\n\t",                                \
                             "ps2_st_stub", "add $40, %%rsp\n\tpop %[cycles]\n\t")     \
                         : [cycles] "+r"(ps2_cycles_v), [a] "+r"(ps2_a_v) \
                         : [c] "r"(ctx), [ram] "r"((ctx)->ram), [val] "r"((uint64_t)(value)),               \
                           [lim] "i"(PS2_RAM_SIZE / (width)), [wd] "ri"((uint64_t)(width)),               \
                           [at] "ri"((uint64_t)(int64_t)(int32_t)(pc))                                     \
                         : PS2_HOST_CLOBBERS);                                                             \
        (ctx)->cycles = ps2_cycles_v;                                                                       \
    } while (0)

static inline __attribute__((always_inline)) void ps2_st(Ps2Ctx* c, uint32_t address, unsigned width,
                                                         uint64_t value, uint32_t pc) {
    switch (width) {
    case 1: PS2_ST_ASM_BYTE("movb %b[val], (%[ram],%[a],1)", c, address, value, pc); break;
#if PS2_ACCESS_KEEPS_ADDRESS
    case 2: PS2_ST_ASM_KEPT(PS2_RORX_T(1), "t", "movw %w[val], (%[ram],%q[t],2)", c, address, 2u, value, pc); break;
    case 4: PS2_ST_ASM_KEPT(PS2_RORX_T(2), "t", "movl %k[val], (%[ram],%q[t],4)", c, address, 4u, value, pc); break;
    default: PS2_ST_ASM_KEPT(PS2_RORX_T(3), "t", "movq %q[val], (%[ram],%q[t],8)", c, address, 8u, value, pc); break;
#else
    case 2: PS2_ST_ASM("ror $1, %k[a]\n\t", "rol $1, %k[a]\n\t", "movw %w[val], (%[ram],%[a],2)", c, address, 2u, value, pc); break;
    case 4: PS2_ST_ASM("ror $2, %k[a]\n\t", "rol $2, %k[a]\n\t", "movl %k[val], (%[ram],%[a],4)", c, address, 4u, value, pc); break;
    default: PS2_ST_ASM("ror $3, %k[a]\n\t", "rol $3, %k[a]\n\t", "movq %q[val], (%[ram],%[a],8)", c, address, 8u, value, pc); break;
#endif
    }
}
#else
PS2_SLOW_PATH uint64_t ps2_ld_far(Ps2Ctx* c, uint32_t address, unsigned width, uint32_t pc) {
    return ps2_ld_map(c, address, width, pc);
}

PS2_SLOW_PATH void ps2_st_far(Ps2Ctx* c, uint32_t address, unsigned width, uint64_t value, uint32_t pc) {
    ps2_st_map(c, address, width, value, pc);
}

/* The RAM pointer is read before the test so that it is read on every path
 * and the compiler can keep it out of loops. */
static inline uint64_t ps2_ld(Ps2Ctx* c, uint32_t address, unsigned width, int is_signed, uint32_t pc) {
    const uint8_t* ram = c->ram;
    if (PS2_LIKELY(ps2_ram_direct(address, width)))
        return ps2_ram_load(ram, address & 0x1FFFFFFFu, width, is_signed);
    return ps2_extend(ps2_ld_far(c, address, width, pc), width, is_signed);
}

static inline void ps2_st(Ps2Ctx* c, uint32_t address, unsigned width, uint64_t value, uint32_t pc) {
    uint8_t* ram = c->ram;
    if (PS2_LIKELY(ps2_ram_direct(address, width)))
        ps2_ram_store(ram, address & 0x1FFFFFFFu, width, value);
    else
        ps2_st_far(c, address, width, value, pc);
}
#endif

/* 128-bit accesses ignore the low four address bits, as the R5900 does, and go
 * through the map as two doublewords, low half first (the FIFOs rely on it). */
static inline void ps2_lq(Ps2Ctx* c, uint32_t address, uint64_t* pair, uint32_t pc) {
    uint32_t a = address & ~15u;
    uint64_t lo = ps2_ld(c, a, 8, 0, pc);
    uint64_t hi = ps2_ld(c, a + 8, 8, 0, pc);
    if (pair) {
        pair[0] = lo;
        pair[1] = hi;
    }
}

static inline void ps2_sq(Ps2Ctx* c, uint32_t address, const uint64_t* pair, uint32_t pc) {
    uint32_t a = address & ~15u;
    uint64_t lo = pair[0], hi = pair[1];
    ps2_st(c, a, 8, lo, pc);
    ps2_st(c, a + 8, 8, hi, pc);
}

/* Unaligned loads and stores (little-endian): they work on the aligned word or
 * doubleword that holds the address and never raise an alignment fault. */
static inline uint64_t ps2_lwl(Ps2Ctx* c, uint32_t address, uint64_t old, uint32_t pc) {
    unsigned shift = 8u * (3u - (address & 3u));
    uint32_t word = (uint32_t)ps2_ld(c, address & ~3u, 4, 0, pc);
    uint32_t keep = shift ? (uint32_t)old & (0xFFFFFFFFu >> (32u - shift)) : 0u;
    return ps2_sext32((word << shift) | keep);
}

static inline uint64_t ps2_lwr(Ps2Ctx* c, uint32_t address, uint64_t old, uint32_t pc) {
    unsigned shift = 8u * (address & 3u);
    uint32_t word = (uint32_t)ps2_ld(c, address & ~3u, 4, 0, pc);
    uint32_t keep = shift ? (uint32_t)old & ~(0xFFFFFFFFu >> shift) : 0u;
    uint32_t merged = (word >> shift) | keep;
    /* A whole word is sign-extended; a partial one keeps the upper half. */
    return shift ? (old & 0xFFFFFFFF00000000u) | merged : ps2_sext32(merged);
}

static inline uint64_t ps2_ldl(Ps2Ctx* c, uint32_t address, uint64_t old, uint32_t pc) {
    unsigned shift = 8u * (7u - (address & 7u));
    uint64_t d = ps2_ld(c, address & ~7u, 8, 0, pc);
    uint64_t keep = shift ? old & (~UINT64_C(0) >> (64u - shift)) : 0u;
    return (d << shift) | keep;
}

static inline uint64_t ps2_ldr(Ps2Ctx* c, uint32_t address, uint64_t old, uint32_t pc) {
    unsigned shift = 8u * (address & 7u);
    uint64_t d = ps2_ld(c, address & ~7u, 8, 0, pc);
    uint64_t keep = shift ? old & ~(~UINT64_C(0) >> shift) : 0u;
    return (d >> shift) | keep;
}

static inline void ps2_swl(Ps2Ctx* c, uint32_t address, uint64_t value, uint32_t pc) {
    unsigned shift = 8u * (3u - (address & 3u));
    uint32_t a = address & ~3u;
    uint32_t word = (uint32_t)ps2_ld(c, a, 4, 0, pc);
    uint32_t keep = shift ? word & ~(0xFFFFFFFFu >> shift) : 0u;
    ps2_st(c, a, 4, keep | ((uint32_t)value >> shift), pc);
}

static inline void ps2_swr(Ps2Ctx* c, uint32_t address, uint64_t value, uint32_t pc) {
    unsigned shift = 8u * (address & 3u);
    uint32_t a = address & ~3u;
    uint32_t word = (uint32_t)ps2_ld(c, a, 4, 0, pc);
    uint32_t keep = shift ? word & (0xFFFFFFFFu >> (32u - shift)) : 0u;
    ps2_st(c, a, 4, keep | ((uint32_t)value << shift), pc);
}

static inline void ps2_sdl(Ps2Ctx* c, uint32_t address, uint64_t value, uint32_t pc) {
    unsigned shift = 8u * (7u - (address & 7u));
    uint32_t a = address & ~7u;
    uint64_t d = ps2_ld(c, a, 8, 0, pc);
    uint64_t keep = shift ? d & ~(~UINT64_C(0) >> shift) : 0u;
    ps2_st(c, a, 8, keep | (value >> shift), pc);
}

static inline void ps2_sdr(Ps2Ctx* c, uint32_t address, uint64_t value, uint32_t pc) {
    unsigned shift = 8u * (address & 7u);
    uint32_t a = address & ~7u;
    uint64_t d = ps2_ld(c, a, 8, 0, pc);
    uint64_t keep = shift ? d & (~UINT64_C(0) >> (64u - shift)) : 0u;
    ps2_st(c, a, 8, keep | (value << shift), pc);
}

/* ---- 128-bit multimedia: the result is formed before the destination is
 * written, since it may be one of the sources. ---- */

static inline void ps2_pand(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = rs[0] & rt[0], h = rs[1] & rt[1];
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_por(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = rs[0] | rt[0], h = rs[1] | rt[1];
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_pxor(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = rs[0] ^ rt[0], h = rs[1] ^ rt[1];
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_pnor(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = ~(rs[0] | rt[0]), h = ~(rs[1] | rt[1]);
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_pcpyld(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = rt[0], h = rs[0];
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_pcpyud(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = rs[1], h = rt[1];
    rd[0] = l;
    rd[1] = h;
}

static inline void ps2_psubb(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t out[2];
    int half, i;
    for (half = 0; half < 2; ++half) {
        uint64_t v = 0;
        for (i = 0; i < 8; ++i) {
            uint8_t a = (uint8_t)(rs[half] >> (8 * i)), b = (uint8_t)(rt[half] >> (8 * i));
            v |= (uint64_t)(uint8_t)(a - b) << (8 * i);
        }
        out[half] = v;
    }
    rd[0] = out[0];
    rd[1] = out[1];
}

static inline void ps2_paddub(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t out[2];
    int half, i;
    for (half = 0; half < 2; ++half) {
        uint64_t v = 0;
        for (i = 0; i < 8; ++i) {
            unsigned s = (unsigned)(uint8_t)(rs[half] >> (8 * i)) + (unsigned)(uint8_t)(rt[half] >> (8 * i));
            v |= (uint64_t)(s > 0xFFu ? 0xFFu : s) << (8 * i);
        }
        out[half] = v;
    }
    rd[0] = out[0];
    rd[1] = out[1];
}

static inline void ps2_psubw(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t out[2];
    int half;
    for (half = 0; half < 2; ++half) {
        uint32_t l = (uint32_t)rs[half] - (uint32_t)rt[half];
        uint32_t h = (uint32_t)(rs[half] >> 32) - (uint32_t)(rt[half] >> 32);
        out[half] = ((uint64_t)h << 32) | l;
    }
    rd[0] = out[0];
    rd[1] = out[1];
}

static inline void ps2_pcpyh(uint64_t* rd, const uint64_t* rs, const uint64_t* rt) {
    uint64_t l = (rt[0] & 0xFFFFu) * UINT64_C(0x0001000100010001);
    uint64_t h = (rt[1] & 0xFFFFu) * UINT64_C(0x0001000100010001);
    (void)rs;
    rd[0] = l;
    rd[1] = h;
}

/* QFSRV: rs:rt (rs the upper half) shifted right by sa bytes; only the low four
 * bits of sa count. */
static inline void ps2_qfsrv(uint64_t* rd, const uint64_t* rs, const uint64_t* rt, uint32_t sa) {
    uint8_t bytes[32];
    unsigned n = (sa & 15u);
    memcpy(bytes, rt, 16);
    memcpy(bytes + 16, rs, 16);
    memcpy(rd, bytes + n, 16);
}

/* ---- COP0 ---- */

/* Status (12) shows the interrupt enable bit (EIE) as DI and EI left it; other
 * registers read as 0. */
static inline uint64_t ps2_cop0_read(Ps2Ctx* c, unsigned reg) {
    if (reg == 12)
        return ps2_sext32(0x70000C01u | (c->intr_disabled ? 0u : 0x10000u));
    return 0;
}

#ifdef __cplusplus
}
#endif

#endif /* PS2_RUNTIME_H */
