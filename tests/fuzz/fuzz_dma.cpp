// DMA as the guest starts it: the input is guest RAM holding tags and data,
// and the register writes that start a normal or chain transfer on one of the
// VIF1, GIF and scratchpad channels. A fault the hardware model raises for a
// bad transfer is caught; anything else must stay inside the model.
#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"
#include "runtime/tests/guest_env.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kPc = 0x00100000;
constexpr uint32_t kChannels[] = {0x10009000, 0x1000A000, 0x1000D000, 0x1000D400};

struct Rig {
    tvk_test::GuestEnv g;
    std::vector<uint32_t> gs_mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    Ps2Gs gs;
    Ps2Vu vu;
    Ps2Vif1 vif;
    Ps2Hw hw;
    void reset() {
        // Only the RAM the input fills is cleared: the rest stays zero unless a
        // transfer wrote there, which is harmless for the next input.
        std::memset(g.c.ram, 0, 0x11000);
        std::memset(g.c.spr, 0, PS2_SPR_SIZE);
        std::memset(gs_mem.data(), 0, gs_mem.size() * 4);
        std::memset(&hw, 0, sizeof hw);
        ps2_gs_init(&gs, gs_mem.data());
        ps2_hw_install(&g.c, &hw, &gs);
        std::memset(&vu, 0, sizeof vu);
        ps2_vu1_init(&vu, &gs, nullptr, 0);
        ps2_vif1_init(&vif, &vu, &gs);
        ps2_hw_attach_vif1(&g.c, &hw, &vif);
    }
};

uint32_t u32_at(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Control block: per step a channel byte, CHCR, MADR, QWC and TADR words.
    constexpr size_t kStep = 17, kSteps = 4, kControl = kStep * kSteps;
    if (size < kControl)
        return 0;
    static auto rig = std::make_unique<Rig>();
    rig->reset();
    // Guest RAM from 0x1000 and the scratchpad both get the rest of the input.
    size_t body = std::min<size_t>(size - kControl, 0x10000);
    std::memcpy(rig->g.c.ram + 0x1000, data + kControl, body);
    std::memcpy(rig->g.c.spr, data + kControl, std::min<size_t>(body, PS2_SPR_SIZE));
    for (size_t s = 0; s < kSteps; ++s) {
        const uint8_t* c = data + s * kStep;
        uint32_t base = kChannels[c[0] % 4];
        uint32_t chcr = u32_at(c + 1) | 0x100;  // STR: start it
        // QWC up to 2,047: large transfers of the same data only slow the search.
        uint32_t madr = u32_at(c + 5), qwc = u32_at(c + 9) & 0x7FF, tadr = u32_at(c + 13);
        tvk_test::catch_fault([&] {
            ps2_st(&rig->g.c, 0x1000E000, 4, 1, kPc);  // D_CTRL: DMA on
            ps2_st(&rig->g.c, base + 0x10, 4, madr, kPc);
            ps2_st(&rig->g.c, base + 0x20, 4, qwc, kPc);
            ps2_st(&rig->g.c, base + 0x30, 4, tadr, kPc);
            if (base == 0x1000D000 || base == 0x1000D400)
                ps2_st(&rig->g.c, base + 0x80, 4, madr >> 4, kPc);  // SADR
            ps2_st(&rig->g.c, base, 4, chcr, kPc);
            ps2_ld(&rig->g.c, base, 4, 0, kPc);
            ps2_ld(&rig->g.c, 0x1000E010, 4, 0, kPc);  // D_STAT
        });
    }
    return 0;
}
