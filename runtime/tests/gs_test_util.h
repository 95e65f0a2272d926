// A GS over its own zeroed local memory, with a hook that keeps every
// primitive it is handed.
#pragma once

#include "runtime/ps2_gs.h"

#include <cstdint>
#include <cstring>
#include <vector>

struct GsRig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    std::vector<Ps2GsPrim> prims;

    GsRig() {
        ps2_gs_init(&gs, mem.data());
        gs.hooks.user = this;
        gs.hooks.on_prim = [](void* u, const Ps2GsPrim* p) { static_cast<GsRig*>(u)->prims.push_back(*p); };
    }
    void w(uint32_t reg, uint64_t v) { ps2_gs_write(&gs, reg, v); }
    // x and y in whole pixels.
    void xyz2(uint32_t x, uint32_t y, uint32_t z = 0) { w(PS2_GS_XYZ2, uint64_t(x * 16) | uint64_t(y * 16) << 16 | uint64_t(z) << 32); }
    void xyz3(uint32_t x, uint32_t y, uint32_t z = 0) { w(PS2_GS_XYZ3, uint64_t(x * 16) | uint64_t(y * 16) << 16 | uint64_t(z) << 32); }
};

// One GIF qword from its two halves.
struct Qw {
    uint64_t lo, hi;
};

inline Qw gif_tag(uint32_t nloop, bool eop, uint32_t flg, uint32_t nreg, uint64_t regs, bool pre = false,
                  uint32_t prim = 0) {
    return {uint64_t(nloop) | uint64_t(eop) << 15 | uint64_t(pre) << 46 | uint64_t(prim) << 47 |
                uint64_t(flg) << 58 | uint64_t(nreg) << 60,
            regs};
}

inline std::vector<uint8_t> qword_bytes(const std::vector<Qw>& q) {
    std::vector<uint8_t> b(q.size() * 16);
    for (size_t i = 0; i < q.size(); ++i) {
        std::memcpy(&b[16 * i], &q[i].lo, 8);
        std::memcpy(&b[16 * i + 8], &q[i].hi, 8);
    }
    return b;
}
