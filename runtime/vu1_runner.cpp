// VU1 runs compiled images, not instructions: a start looks for the image
// whose code is what the game put into micro memory and calls it; the image
// runs the whole program and reaches back only through the few exported
// functions here.
#include "runtime/vu1_runner.h"

#include "runtime/gif_out.h"
#include "runtime/ps2_gs.h"

#include <cstring>

namespace {

constexpr uint32_t kMicroBytes = PS2_VU_MEM_BYTES;
constexpr uint32_t kDataQwords = PS2_VU_MEM_BYTES / 16;
// XGKICK gives up after one data memory's worth of qwords without a packet end.
constexpr uint32_t kKickLimit = kDataQwords;
// Cycles charged for the end of a program (the E bit's delay and the hand-back).
constexpr uint64_t kEndCycles = 64;

bool image_matches(const Ps2Vu* v, const Ps2VuImage& img) {
    // A row without a function or without code cannot run anything.
    if (!img.fn || img.size == 0 || !img.code)
        return false;
    if (img.micro_addr > kMicroBytes || img.size > kMicroBytes - img.micro_addr)
        return false;
    return std::memcmp(v->micro_mem + img.micro_addr, img.code, img.size) == 0;
}

} // namespace

extern "C" {

void ps2_vu1_init(Ps2Vu* v, Ps2Gs* gs, const Ps2VuImage* images, size_t count) {
    std::memset(v, 0, sizeof *v);
    v->gs = gs;
    v->images = images;
    v->image_count = images ? count : 0;
}

void ps2_vu1_mpg(Ps2Vu* v, uint32_t instr_addr, const uint64_t* code, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        std::memcpy(v->micro_mem + (((instr_addr + i) * 8u) & 0x3FF8u), &code[i], 8);
    v->mpg_count += 1;
}

const Ps2VuImage* ps2_vu1_find(Ps2Vu* v) {
    if (v->cache_valid && v->cache_mpg == v->mpg_count)
        return v->cache;
    const Ps2VuImage* best = nullptr;
    for (size_t k = 0; k < v->image_count; ++k) {
        const Ps2VuImage& img = v->images[k];
        if ((!best || img.size > best->size) && image_matches(v, img))
            best = &img;
    }
    v->cache = best;
    v->cache_mpg = v->mpg_count;
    v->cache_valid = 1;
    return best;
}

int ps2_vu1_start(Ps2Vu* v, uint32_t micro_addr) {
    const Ps2VuImage* img = ps2_vu1_find(v);
    if (!img) {
        v->stops[PS2_VUU_NO_IMAGE] += 1;
        return 0;
    }
    v->runs += 1;
    v->left = v->budget ? v->budget : PS2_VU1_DEFAULT_BUDGET;
    img->fn(v, micro_addr & 0x3FF8u);

    // What the program left in flight becomes visible before the next one.
    ps2_vu_waitq(v);
    v->cyc += kEndCycles;
    ps2_vu_clip_retire(v);
    return 1;
}

PS2_RUNTIME_API void ps2_vu_stop(Ps2Vu* v, int reason, uint32_t pc) {
    if (reason >= 0 && reason < 8)
        v->stops[reason] += 1;
    v->stop_pc = pc;
    v->tpc = pc;
}

PS2_RUNTIME_API void ps2_vu_xgkick(Ps2Vu* v, uint32_t qword_addr) {
    v->kicks += 1;
    if (!v->gs || (!v->gif_out_fn && !ps2gif::gs_linked()))
        return;
    uint32_t start = qword_addr & (kDataQwords - 1);
    uint32_t sent = 0;
    while (sent < kKickLimit) {
        // Never offer qwords past the end of data memory: the rest follows from qword 0.
        uint64_t n = kKickLimit - sent;
        if (n > kDataQwords - start)
            n = kDataQwords - start;
        const uint8_t* at = v->data_mem + 16u * start;
        uint64_t taken;
        bool complete;
        if (v->gif_out_fn) {
            int done = 0;
            taken = v->gif_out_fn(v->gif_out_user, reinterpret_cast<const uint64_t*>(at), n, &done);
            if (taken > n)
                taken = n;
            complete = done != 0;
        } else {
            taken = ps2gif::to_gs(v->gs, at, n);
            complete = v->gs->gif_in_tag == 0 && v->gs->gif_eop;
        }
        v->kick_qwords += taken;
        if (complete)
            return;
        // A receiver that takes nothing would never let the kick end.
        if (taken == 0)
            break;
        sent += static_cast<uint32_t>(taken);
        start = (start + static_cast<uint32_t>(taken)) & (kDataQwords - 1);
    }
    v->stops[PS2_VUU_KICK_OVERRUN] += 1;
}

PS2_RUNTIME_API uint32_t ps2f_ftoi(uint32_t bits, int frac) {
    const int e = (bits >> 23) & 0xFF;
    if (e == 0)
        return 0;
    const int t = e + frac;
    const bool negative = (bits & 0x80000000u) != 0;
    if (t < 127)
        return 0;
    if (t > 157)
        return negative ? 0x80000000u : 0x7FFFFFFFu;
    uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
    // Truncates toward zero: bits shifted out are dropped.
    m = t > 149 ? m << (t - 150) : m >> (150 - t);
    return negative ? 0u - m : m;
}

PS2_RUNTIME_API uint32_t ps2f_itof(uint32_t value, int frac) {
    if (value == 0)
        return 0;
    const uint32_t sign = value & 0x80000000u;
    uint32_t mag = sign ? 0u - value : value;
    int exp = 150;
    while (mag > 0xFFFFFFu) {
        mag >>= 1;
        ++exp;
    }
    while (mag < 0x800000u) {
        mag <<= 1;
        --exp;
    }
    const int e = exp - frac;
    if (e <= 0)
        return sign;
    return sign | static_cast<uint32_t>(e) << 23 | (mag & 0x7FFFFFu);
}

void ps2_vu1_stats(const Ps2Vu* v, Ps2Vu1Stats* out) {
    out->images = v->image_count;
    out->runs = v->runs;
    out->kicks = v->kicks;
    out->kick_qwords = v->kick_qwords;
    out->q_early = v->q_early;
    out->clip_early = v->clip_early;
    for (int k = 0; k < 8; ++k)
        out->stops[k] = v->stops[k];
}

} // extern "C"
