// VU0 in macro mode: the COP2 instructions of EE code, each computed at once on
// the context's vector registers (no pipeline, no MAC, status or clip flags).
// Lane arithmetic follows the PS2 float rules; the common case runs two lanes
// per SSE2 operation in double precision, where products and close sums are
// exact, and everything near the edges of the range goes to the exact routine.
#include "runtime/ps2_runtime.h"
#include "runtime/vu0_internal.h"

#include <emmintrin.h>

#include <cstring>

namespace {

// The double-precision path on four lanes held in one register; false when a
// lane needs the exact routine.
template <unsigned Op> inline bool fast_lanes(__m128i va, __m128i vb, __m128i& out) {
    const __m128i exp_mask = _mm_set1_epi32(0x7F800000);
    const __m128i sign_mask = _mm_set1_epi32((int)0x80000000u);
    __m128i ea = _mm_and_si128(va, exp_mask), eb = _mm_and_si128(vb, exp_mask);
    __m128i za = _mm_cmpeq_epi32(ea, _mm_setzero_si128());
    __m128i zb = _mm_cmpeq_epi32(eb, _mm_setzero_si128());
    // Exponent 255 has no host float; leave it to the exact routine.
    __m128i refuse = _mm_or_si128(_mm_cmpeq_epi32(ea, exp_mask), _mm_cmpeq_epi32(eb, exp_mask));
    if constexpr (Op != ps2vu0::kMul) {
        // Sums of nonzero operands more than 24 binades apart may not be exact.
        __m128i gap = _mm_sub_epi32(_mm_srli_epi32(ea, 23), _mm_srli_epi32(eb, 23));
        __m128i far = _mm_or_si128(_mm_cmpgt_epi32(gap, _mm_set1_epi32(24)),
                                   _mm_cmplt_epi32(gap, _mm_set1_epi32(-24)));
        refuse = _mm_or_si128(refuse, _mm_andnot_si128(_mm_or_si128(za, zb), far));
    }
    if (_mm_movemask_epi8(refuse))
        return false;

    // Zero-exponent lanes are zeros of their sign.
    va = _mm_andnot_si128(_mm_andnot_si128(sign_mask, za), va);
    vb = _mm_andnot_si128(_mm_andnot_si128(sign_mask, zb), vb);
    __m128 fa = _mm_castsi128_ps(va), fb = _mm_castsi128_ps(vb);
    __m128d alo = _mm_cvtps_pd(fa), ahi = _mm_cvtps_pd(_mm_movehl_ps(fa, fa));
    __m128d blo = _mm_cvtps_pd(fb), bhi = _mm_cvtps_pd(_mm_movehl_ps(fb, fb));
    __m128d rlo, rhi;
    if constexpr (Op == ps2vu0::kAdd) {
        rlo = _mm_add_pd(alo, blo);
        rhi = _mm_add_pd(ahi, bhi);
    } else if constexpr (Op == ps2vu0::kSub) {
        rlo = _mm_sub_pd(alo, blo);
        rhi = _mm_sub_pd(ahi, bhi);
    } else {
        rlo = _mm_mul_pd(alo, blo);
        rhi = _mm_mul_pd(ahi, bhi);
    }
    // Truncate toward zero to 24 significant bits: clear the low 29 fraction bits.
    const __m128d keep = _mm_castsi128_pd(_mm_set1_epi64x((long long)~UINT64_C(0x1FFFFFFF)));
    rlo = _mm_and_pd(rlo, keep);
    rhi = _mm_and_pd(rhi, keep);

    // Every lane must be zero or a normal single below exponent 255.
    const __m128d mag_mask = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
    const __m128d lowest = _mm_set1_pd(0x1p-126), limit = _mm_set1_pd(0x1p128), zero = _mm_setzero_pd();
    __m128d mlo = _mm_and_pd(rlo, mag_mask), mhi = _mm_and_pd(rhi, mag_mask);
    __m128d oklo = _mm_or_pd(_mm_cmpeq_pd(mlo, zero), _mm_and_pd(_mm_cmpge_pd(mlo, lowest), _mm_cmplt_pd(mlo, limit)));
    __m128d okhi = _mm_or_pd(_mm_cmpeq_pd(mhi, zero), _mm_and_pd(_mm_cmpge_pd(mhi, lowest), _mm_cmplt_pd(mhi, limit)));
    if (_mm_movemask_pd(_mm_and_pd(oklo, okhi)) != 3)
        return false;
    // The truncated values are exact singles, so the conversion cannot round.
    out = _mm_castps_si128(_mm_movelh_ps(_mm_cvtpd_ps(rlo), _mm_cvtpd_ps(rhi)));
    return true;
}

template <unsigned Op> inline __m128i lanes(__m128i a, __m128i b) {
    __m128i r;
    if (fast_lanes<Op>(a, b, r))
        return r;
    alignas(16) uint32_t x[4], y[4], z[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(x), a);
    _mm_store_si128(reinterpret_cast<__m128i*>(y), b);
    uint32_t flags = 0;
    ps2fi_op4_slow(z, x, y, Op, &flags);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(z));
}

inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

} // namespace

namespace ps2vu0 {

bool op4_fast(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op) {
    __m128i r;
    bool ok = op == kAdd   ? fast_lanes<kAdd>(load4(a), load4(b), r)
              : op == kSub ? fast_lanes<kSub>(load4(a), load4(b), r)
                           : fast_lanes<kMul>(load4(a), load4(b), r);
    if (ok)
        store4(out, r);
    return ok;
}

void op4(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op) {
    __m128i r = op == kAdd   ? lanes<kAdd>(load4(a), load4(b))
                : op == kSub ? lanes<kSub>(load4(a), load4(b))
                             : lanes<kMul>(load4(a), load4(b));
    store4(out, r);
}

} // namespace ps2vu0

namespace {

constexpr uint32_t kOne = 0x3F800000u;

// vf0 always reads as (0, 0, 0, 1.0), whatever was stored there.
inline __m128i read_vf(const Ps2Ctx* c, unsigned r) {
    r &= 31;
    return r ? load4(c->vf[r]) : _mm_set_epi32((int)kOne, 0, 0, 0);
}

inline uint32_t read_lane(const Ps2Ctx* c, unsigned r, unsigned lane) {
    r &= 31;
    lane &= 3;
    if (r == 0)
        return lane == 3 ? kOne : 0u;
    return c->vf[r][lane];
}

// The second operand: a broadcast lane of ft (mode 0-3), ft itself (4) or Q (5).
inline __m128i operand_t(const Ps2Ctx* c, unsigned ft, unsigned mode) {
    if (mode <= 3)
        return _mm_set1_epi32((int)read_lane(c, ft, mode));
    if (mode == 5)
        return _mm_set1_epi32((int)c->q);
    return read_vf(c, ft);
}

// Lane selections of a dest mask (x is bit 3, w bit 0) as all-ones lanes.
alignas(16) constexpr uint32_t kLaneMasks[16][4] = {
    {0, 0, 0, 0}, {0, 0, 0, ~0u}, {0, 0, ~0u, 0}, {0, 0, ~0u, ~0u},
    {0, ~0u, 0, 0}, {0, ~0u, 0, ~0u}, {0, ~0u, ~0u, 0}, {0, ~0u, ~0u, ~0u},
    {~0u, 0, 0, 0}, {~0u, 0, 0, ~0u}, {~0u, 0, ~0u, 0}, {~0u, 0, ~0u, ~0u},
    {~0u, ~0u, 0, 0}, {~0u, ~0u, 0, ~0u}, {~0u, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, ~0u},
};

// Unselected lanes keep their values; a null destination (vf0) drops the result.
inline void put_masked(uint32_t* dst, __m128i r, unsigned mask) {
    if (!dst)
        return;
    __m128i sel = _mm_load_si128(reinterpret_cast<const __m128i*>(kLaneMasks[mask & 15]));
    store4(dst, _mm_or_si128(_mm_and_si128(sel, r), _mm_andnot_si128(sel, load4(dst))));
}

inline uint32_t* dest_vf(Ps2Ctx* c, unsigned r) {
    r &= 31;
    return r ? c->vf[r] : nullptr;
}

enum Kind { kAdd, kSub, kMul, kMadd, kMsub, kMax, kMin };

__m128i lanes_maxmin(__m128i vs, __m128i vt, bool max) {
    alignas(16) uint32_t s[4], t[4], out[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(s), vs);
    _mm_store_si128(reinterpret_cast<__m128i*>(t), vt);
    for (int i = 0; i < 4; ++i) {
        int64_t ks = ps2f_key(s[i]), kt = ps2f_key(t[i]);
        out[i] = (max ? kt > ks : kt < ks) ? t[i] : s[i];
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(out));
}

template <Kind K> inline void arith(Ps2Ctx* c, uint32_t* dst, unsigned mask, unsigned fs, unsigned ft, unsigned mode) {
    __m128i s = read_vf(c, fs), t = operand_t(c, ft, mode), r;
    if constexpr (K == kAdd)
        r = lanes<ps2vu0::kAdd>(s, t);
    else if constexpr (K == kSub)
        r = lanes<ps2vu0::kSub>(s, t);
    else if constexpr (K == kMul)
        r = lanes<ps2vu0::kMul>(s, t);
    else if constexpr (K == kMadd)
        r = lanes<ps2vu0::kAdd>(load4(c->vacc), lanes<ps2vu0::kMul>(s, t));
    else if constexpr (K == kMsub)
        r = lanes<ps2vu0::kSub>(load4(c->vacc), lanes<ps2vu0::kMul>(s, t));
    else
        r = lanes_maxmin(s, t, K == kMax);
    put_masked(dst, r, mask);
}

// The three products of the outer product: (fs.y ft.z, fs.z ft.x, fs.x ft.y).
inline __m128i outer_products(const Ps2Ctx* c, unsigned fs, unsigned ft) {
    __m128i s = read_vf(c, fs), t = read_vf(c, ft);
    __m128i a = _mm_shuffle_epi32(s, _MM_SHUFFLE(3, 0, 2, 1));
    __m128i b = _mm_shuffle_epi32(t, _MM_SHUFFLE(3, 1, 0, 2));
    return lanes<ps2vu0::kMul>(a, b);
}

// LQC2/SQC2 reach scratchpad or RAM only, never the I/O hooks.
uint8_t* quad_at(Ps2Ctx* c, uint32_t address, uint32_t pc) {
    if (address & 15u)
        ps2_fault(c, PS2_FAULT_ALIGNMENT, pc, address);
    if ((address >> 28) == 7) {
        if (address & 0x0FFFC000u)
            ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
        return c->spr + (address & 0x0FFFFFFFu);
    }
    uint32_t phys = (address >> 29) == 1 ? address & 0x0FFFFFFFu : address & 0x1FFFFFFFu;
    if (phys >= PS2_RAM_SIZE)
        ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
    return c->ram + phys;
}

} // namespace

extern "C" {

#define PS2_VU_ARITH(name, kind)                                                                           \
    PS2_RUNTIME_API void name(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs, unsigned ft, unsigned form) { \
        arith<kind>(c, dest_vf(c, fd), mask, fs, ft, form);                                                \
    }
#define PS2_VU_ACC(name, kind)                                                                \
    PS2_RUNTIME_API void name(Ps2Ctx* c, unsigned mask, unsigned fs, unsigned ft, unsigned form) { \
        arith<kind>(c, c->vacc, mask, fs, ft, form);                                          \
    }

PS2_VU_ARITH(ps2_vadd, kAdd)
PS2_VU_ARITH(ps2_vsub, kSub)
PS2_VU_ARITH(ps2_vmul, kMul)
PS2_VU_ARITH(ps2_vmadd, kMadd)
PS2_VU_ARITH(ps2_vmsub, kMsub)
PS2_VU_ARITH(ps2_vmax, kMax)
PS2_VU_ARITH(ps2_vmini, kMin)
PS2_VU_ACC(ps2_vadda, kAdd)
PS2_VU_ACC(ps2_vsuba, kSub)
PS2_VU_ACC(ps2_vmula, kMul)
PS2_VU_ACC(ps2_vmadda, kMadd)
PS2_VU_ACC(ps2_vmsuba, kMsub)

#undef PS2_VU_ARITH
#undef PS2_VU_ACC

PS2_RUNTIME_API void ps2_vopmula(Ps2Ctx* c, unsigned fs, unsigned ft) {
    put_masked(c->vacc, outer_products(c, fs, ft), 0xEu);
}

PS2_RUNTIME_API void ps2_vopmsub(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {
    __m128i r = lanes<ps2vu0::kSub>(load4(c->vacc), outer_products(c, fs, ft));
    put_masked(dest_vf(c, fd), r, 0xEu);
}

PS2_RUNTIME_API void ps2_vmove(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs) {
    put_masked(dest_vf(c, fd), read_vf(c, fs), mask);
}

PS2_RUNTIME_API void ps2_vmr32(Ps2Ctx* c, unsigned mask, unsigned fd, unsigned fs) {
    put_masked(dest_vf(c, fd), _mm_shuffle_epi32(read_vf(c, fs), _MM_SHUFFLE(0, 3, 2, 1)), mask);
}

PS2_RUNTIME_API void ps2_vdiv(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) {
    uint32_t flags = 0;
    c->q = ps2f_div(read_lane(c, fs, fsf), read_lane(c, ft, ftf), &flags);
}

PS2_RUNTIME_API void ps2_vsqrt(Ps2Ctx* c, unsigned ft, unsigned ftf) {
    uint32_t flags = 0;
    c->q = ps2f_sqrt(read_lane(c, ft, ftf), &flags);
}

// The root is truncated to a single first, then divided.
PS2_RUNTIME_API void ps2_vrsqrt(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) {
    uint32_t flags = 0;
    uint32_t root = ps2f_sqrt(read_lane(c, ft, ftf), &flags);
    c->q = ps2f_div(read_lane(c, fs, fsf), root, &flags);
}

PS2_RUNTIME_API void ps2_qmtc2(Ps2Ctx* c, unsigned vf, const uint64_t* gpr) {
    uint32_t* dst = dest_vf(c, vf);
    if (dst)
        std::memcpy(dst, gpr, 16);
}

PS2_RUNTIME_API void ps2_qmfc2(Ps2Ctx* c, uint64_t* gpr, unsigned vf) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(gpr), read_vf(c, vf));
}

PS2_RUNTIME_API void ps2_lqc2(Ps2Ctx* c, uint32_t address, unsigned vf, uint32_t pc) {
    const uint8_t* p = quad_at(c, address, pc);
    uint32_t* dst = dest_vf(c, vf);
    if (dst)
        std::memcpy(dst, p, 16);
}

PS2_RUNTIME_API void ps2_sqc2(Ps2Ctx* c, uint32_t address, unsigned vf, uint32_t pc) {
    __m128i v = read_vf(c, vf);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(quad_at(c, address, pc)), v);
}

// Control registers belong to whoever installed the hook (the EE hardware);
// one it does not serve ends the run with the instruction word.
// The control hook is host code (a write may start VU1): it runs in the
// host's float mode.
PS2_RUNTIME_API uint32_t ps2_cfc2(Ps2Ctx* c, unsigned reg, uint32_t pc, uint32_t word) {
    uint32_t value = 0;
    unsigned mode = ps2_host_float_enter();
    bool handled = c->cop2_hook && c->cop2_hook(c, reg, 0, &value);
    ps2_host_float_leave(mode);
    if (!handled)
        ps2_fault(c, PS2_FAULT_UNSUPPORTED, pc, word);
    return value;
}

PS2_RUNTIME_API void ps2_ctc2(Ps2Ctx* c, unsigned reg, uint32_t value, uint32_t pc, uint32_t word) {
    unsigned mode = ps2_host_float_enter();
    bool handled = c->cop2_hook && c->cop2_hook(c, reg, 1, &value);
    ps2_host_float_leave(mode);
    if (!handled)
        ps2_fault(c, PS2_FAULT_UNSUPPORTED, pc, word);
}

} // extern "C"
