/* The contract between compiled VU1 microprograms and the host that runs them.
 *
 * Plain C11, also includable from C++. Every VU1 C file of the game library
 * includes this header and nothing else; the host's VU1 runner uses the same
 * Ps2Vu record field for field. Functions marked PS2_RUNTIME_API are exported
 * by the host; the static inline ones exist only here and must agree with what
 * the runner does with the same fields.
 *
 * Vector registers hold PS2 float bit patterns. A dest mask selects lanes:
 * x is bit 3 (8), y bit 2 (4), z bit 1 (2), w bit 0 (1). */
#ifndef PS2_VU1_H
#define PS2_VU1_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
#define PS2_VU_ALIGN16 alignas(16)
extern "C" {
#else
#define PS2_VU_ALIGN16 _Alignas(16)
#endif

#ifndef PS2_RUNTIME_API
#if defined(_WIN32)
#define PS2_RUNTIME_API
#elif defined(__GNUC__) || defined(__clang__)
#define PS2_RUNTIME_API __attribute__((visibility("default")))
#else
#define PS2_RUNTIME_API
#endif
#endif

/* Why a compiled program stopped early; each indexes Ps2Vu.stops. Index 0
 * counts starts without a matching image, 4 XGKICKs that never ended a packet. */
enum {
    PS2_VUU_INSN = 1,    /* an instruction without a translation */
    PS2_VUU_DEBUG = 2,   /* a D or T bit whose stop is enabled in fbrst */
    PS2_VUU_RUNAWAY = 3, /* the taken-branch budget ran out */
    PS2_VUU_PC = 5       /* start or jump outside the image, misaligned, or past its end */
};

#define PS2_VU_MEM_BYTES 16384u
#define PS2_VU_CLIP_QUEUE 8
/* Cycles before a clip judgement shows in the clip flag. */
#define PS2_VU_CLIP_LATENCY 4u

struct Ps2Gs;
typedef struct Ps2Vu Ps2Vu;

/* Takes GIF quadwords (two u64 each, low half first) and returns how many it
 * consumed; *done is set when a packet with the end-of-packet bit completed. */
typedef uint64_t (*Ps2GifOutFn)(void* user, const uint64_t* qwords, uint64_t count, int* done);

/* One compiled microprogram: it runs when micro memory holds `code` at `micro_addr`. */
typedef struct Ps2VuImage {
    uint32_t micro_addr; /* bytes */
    uint32_t size;       /* bytes */
    const uint8_t* code;
    void (*fn)(Ps2Vu* v, uint32_t pc); /* pc: micro byte address to enter at */
    const char* name;
} Ps2VuImage;

struct Ps2Vu {
    /* Registers. */
    uint32_t vf[32][4];
    uint32_t acc[4];
    uint16_t vi[16];
    uint32_t q;
    uint32_t i;
    uint32_t clip; /* 24-bit clip flag, newest judgement in bits 0-5 */
    uint32_t tpc;  /* where the last program ended or stopped */
    uint32_t top, itop;
    uint32_t fbrst; /* bit 10 enables the D-bit stop, bit 11 the T-bit stop */
    uint64_t cyc;

    /* Delayed results: one pending Q, up to eight clip judgements oldest first. */
    uint32_t q_pending;
    uint32_t q_next;
    uint64_t q_ready;
    uint32_t clip_count;
    uint32_t clip_vals[PS2_VU_CLIP_QUEUE];
    uint64_t clip_ready[PS2_VU_CLIP_QUEUE];

    PS2_VU_ALIGN16 uint8_t data_mem[PS2_VU_MEM_BYTES];
    PS2_VU_ALIGN16 uint8_t micro_mem[PS2_VU_MEM_BYTES];
    uint32_t mpg_count;

    const Ps2VuImage* images;
    size_t image_count;
    const Ps2VuImage* cache;
    uint32_t cache_mpg;
    uint32_t cache_valid;

    struct Ps2Gs* gs;
    uint64_t budget; /* taken branches per program; 0 means 0x4000000 */
    uint64_t left;   /* what is left of it while a program runs */

    uint64_t runs, kicks, kick_qwords, q_early, clip_early;
    uint64_t stops[8];
    uint32_t stop_pc;

    Ps2GifOutFn gif_out_fn;
    void* gif_out_user;
};

/* Exported by the host. */
PS2_RUNTIME_API void ps2_vu_stop(Ps2Vu* v, int reason, uint32_t pc);
PS2_RUNTIME_API void ps2_vu_xgkick(Ps2Vu* v, uint32_t qword_addr);
/* PS2 float rules on bit patterns; flag bits are ORed into *flags. */
PS2_RUNTIME_API uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_div(uint32_t a, uint32_t b, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_sqrt(uint32_t a, uint32_t* flags);
PS2_RUNTIME_API uint32_t ps2f_ftoi(uint32_t bits, int frac);
PS2_RUNTIME_API uint32_t ps2f_itof(uint32_t value, int frac);

/* Ordering key of max, mini and clip: zero-exponent patterns are all 0. */
static inline int64_t ps2_vu_key(uint32_t x) {
    if (((x >> 23) & 0xFF) == 0)
        return 0;
    int64_t m = (int64_t)(x & 0x7FFFFFFFu);
    return (x & 0x80000000u) ? -m : m;
}

/* vf0 always reads as (0, 0, 0, 1.0). */
static inline uint32_t ps2_vu_vf(const Ps2Vu* v, unsigned reg, unsigned lane) {
    if (reg == 0)
        return lane == 3 ? 0x3F800000u : 0;
    return v->vf[reg & 31][lane & 3];
}

static inline void ps2_vu_put(Ps2Vu* v, unsigned reg, unsigned dest, const uint32_t m[4]) {
    if (reg == 0 || reg > 31)
        return;
    for (unsigned k = 0; k < 4; ++k)
        if (dest & (8u >> k))
            v->vf[reg][k] = m[k];
}

static inline void ps2_vu_acc_put(Ps2Vu* v, unsigned dest, const uint32_t m[4]) {
    for (unsigned k = 0; k < 4; ++k)
        if (dest & (8u >> k))
            v->acc[k] = m[k];
}

static inline void ps2_vu_vi_put(Ps2Vu* v, unsigned reg, uint32_t value) {
    if ((reg & 15) != 0)
        v->vi[reg & 15] = (uint16_t)value;
}

/* Makes a pending Q current once its cycle has come. */
static inline void ps2_vu_q_update(Ps2Vu* v) {
    if (v->q_pending && v->cyc >= v->q_ready) {
        v->q = v->q_next;
        v->q_pending = 0;
    }
}

/* A new divider result. One still pending is finished first, as the divider
 * works on one operation at a time. */
static inline void ps2_vu_q_start(Ps2Vu* v, uint32_t value, unsigned latency) {
    if (v->q_pending) {
        if (v->cyc < v->q_ready) {
            v->q_early += 1;
            v->cyc = v->q_ready;
        }
        v->q = v->q_next;
    }
    v->q_next = value;
    v->q_pending = 1;
    v->q_ready = v->cyc + latency;
}

static inline void ps2_vu_waitq(Ps2Vu* v) {
    if (v->q_pending) {
        v->q = v->q_next;
        v->q_pending = 0;
        if (v->cyc < v->q_ready)
            v->cyc = v->q_ready;
    }
}

/* u = the upper unit's result on all four lanes. kind: 0 add, 1 sub, 2 mul,
 * 3 madd, 4 msub, 5 max, 6 mini. form: 0-3 a lane of ft broadcast, 4 ft,
 * 5 Q broadcast, 6 I broadcast. */
static inline void ps2_vu_arith(Ps2Vu* v, uint32_t u[4], unsigned kind, unsigned fs, unsigned ft, unsigned form) {
    uint32_t flags = 0;
    if (form == 5)
        ps2_vu_q_update(v);
    for (unsigned k = 0; k < 4; ++k) {
        uint32_t s = ps2_vu_vf(v, fs, k);
        uint32_t t = form < 4 ? ps2_vu_vf(v, ft, form) : form == 4 ? ps2_vu_vf(v, ft, k) : form == 5 ? v->q : v->i;
        switch (kind) {
        case 0: u[k] = ps2f_add(s, t, &flags); break;
        case 1: u[k] = ps2f_sub(s, t, &flags); break;
        case 2: u[k] = ps2f_mul(s, t, &flags); break;
        case 3: u[k] = ps2f_add(v->acc[k], ps2f_mul(s, t, &flags), &flags); break;
        case 4: u[k] = ps2f_sub(v->acc[k], ps2f_mul(s, t, &flags), &flags); break;
        case 5: u[k] = ps2_vu_key(t) > ps2_vu_key(s) ? t : s; break;
        default: u[k] = ps2_vu_key(t) < ps2_vu_key(s) ? t : s; break;
        }
    }
}

static inline void ps2_vu_abs(Ps2Vu* v, uint32_t u[4], unsigned fs) {
    for (unsigned k = 0; k < 4; ++k)
        u[k] = ps2_vu_vf(v, fs, k) & 0x7FFFFFFFu;
}

static inline void ps2_vu_ftoi(Ps2Vu* v, uint32_t u[4], unsigned fs, unsigned frac) {
    for (unsigned k = 0; k < 4; ++k)
        u[k] = ps2f_ftoi(ps2_vu_vf(v, fs, k), (int)frac);
}

static inline void ps2_vu_itof(Ps2Vu* v, uint32_t u[4], unsigned fs, unsigned frac) {
    for (unsigned k = 0; k < 4; ++k)
        u[k] = ps2f_itof(ps2_vu_vf(v, fs, k), (int)frac);
}

/* Six judgement bits, x > +w, x < -w, y > +w, y < -w, z > +w, z < -w, against |ft.w|. */
static inline uint32_t ps2_vu_clipw(Ps2Vu* v, unsigned fs, unsigned ft) {
    int64_t w = ps2_vu_key(ps2_vu_vf(v, ft, 3) & 0x7FFFFFFFu);
    uint32_t bits = 0;
    for (unsigned k = 0; k < 3; ++k) {
        int64_t c = ps2_vu_key(ps2_vu_vf(v, fs, k));
        if (c > w)
            bits |= 1u << (2 * k);
        if (c < -w)
            bits |= 2u << (2 * k);
    }
    return bits;
}

/* Moves the judgements whose cycle has come into the clip flag, oldest first. */
static inline void ps2_vu_clip_retire(Ps2Vu* v) {
    uint32_t n = 0;
    while (n < v->clip_count && v->clip_ready[n] <= v->cyc) {
        v->clip = ((v->clip << 6) | (v->clip_vals[n] & 0x3Fu)) & 0xFFFFFFu;
        ++n;
    }
    if (n == 0)
        return;
    for (uint32_t k = n; k < v->clip_count; ++k) {
        v->clip_vals[k - n] = v->clip_vals[k];
        v->clip_ready[k - n] = v->clip_ready[k];
    }
    v->clip_count -= n;
}

static inline void ps2_vu_clip_push(Ps2Vu* v, uint32_t bits) {
    ps2_vu_clip_retire(v);
    if (v->clip_count == PS2_VU_CLIP_QUEUE) {
        /* Full: the oldest one shows early to make room. */
        v->clip_early += 1;
        v->clip_ready[0] = v->cyc;
        ps2_vu_clip_retire(v);
    }
    v->clip_vals[v->clip_count] = bits & 0x3Fu;
    v->clip_ready[v->clip_count] = v->cyc + PS2_VU_CLIP_LATENCY;
    v->clip_count += 1;
}

static inline uint32_t ps2_vu_clip(Ps2Vu* v) {
    ps2_vu_clip_retire(v);
    return v->clip;
}

static inline void ps2_vu_clip_set(Ps2Vu* v, uint32_t value) {
    ps2_vu_clip_retire(v);
    v->clip = value & 0xFFFFFFu;
}

static inline uint8_t* ps2_vu_qword(Ps2Vu* v, uint32_t addr) { return v->data_mem + 16u * (addr & 0x3FFu); }

static inline void ps2_vu_lq(Ps2Vu* v, unsigned dest, unsigned reg, uint32_t addr) {
    uint32_t m[4];
    memcpy(m, ps2_vu_qword(v, addr), sizeof m);
    ps2_vu_put(v, reg, dest, m);
}

static inline void ps2_vu_sq(Ps2Vu* v, unsigned dest, unsigned reg, uint32_t addr) {
    uint8_t* q = ps2_vu_qword(v, addr);
    for (unsigned k = 0; k < 4; ++k)
        if (dest & (8u >> k)) {
            uint32_t x = ps2_vu_vf(v, reg, k);
            memcpy(q + 4 * k, &x, 4);
        }
}

/* Low 16 bits of the first lane that dest selects. */
static inline uint32_t ps2_vu_ilw(Ps2Vu* v, unsigned dest, uint32_t addr) {
    const uint8_t* q = ps2_vu_qword(v, addr);
    for (unsigned k = 0; k < 4; ++k)
        if (dest & (8u >> k)) {
            uint32_t x;
            memcpy(&x, q + 4 * k, 4);
            return x & 0xFFFFu;
        }
    return 0;
}

static inline void ps2_vu_isw(Ps2Vu* v, unsigned dest, uint32_t addr, uint32_t value) {
    uint8_t* q = ps2_vu_qword(v, addr);
    uint32_t x = value & 0xFFFFu;
    for (unsigned k = 0; k < 4; ++k)
        if (dest & (8u >> k))
            memcpy(q + 4 * k, &x, 4);
}

#ifdef __cplusplus
}
#endif

#endif
