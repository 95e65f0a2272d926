// XGKICK and DIRECT without an output callback: their qwords go through the
// GS's own GIF path. Runs only in hosts that carry the GS side.
#include "runtime/gif_out.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// PACKED, NLOOP 1, EOP, one A+D descriptor: FOGCOL = value.
void fogcol_packet(uint8_t* at, uint64_t value) {
    const uint64_t q[4] = {0x8001ull | 1ull << 60, 0xE, value, PS2_GS_FOGCOL};
    std::memcpy(at, q, sizeof q);
}

struct Gs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(1u << 20);
    Ps2Gs gs{};
    std::unique_ptr<Ps2Vu> vu = std::make_unique<Ps2Vu>();
    Ps2Vif1 vif{};
    Gs() {
        ps2_gs_init(&gs, mem.data());
        ps2_vu1_init(vu.get(), &gs, nullptr, 0);
        ps2_vif1_init(&vif, vu.get(), &gs);
    }
};

TEST(GifPath, KickAndDirectReachTheGs) {
    if (!ps2gif::gs_linked())
        GTEST_SKIP() << "no GS GIF path in this host";
    Gs g;
    // The packet crosses the end of data memory.
    uint8_t packet[32];
    fogcol_packet(packet, 0x123456);
    std::memcpy(g.vu->data_mem + 16 * 0x3FF, packet, 16);
    std::memcpy(g.vu->data_mem, packet + 16, 16);
    ps2_vu_xgkick(g.vu.get(), 0x3FF);
    EXPECT_EQ(g.vu->kick_qwords, 2u);
    EXPECT_EQ(g.vu->stops[PS2_VUU_KICK_OVERRUN], 0u);
    EXPECT_EQ(g.gs.packets, 1u);
    EXPECT_EQ(g.gs.regs[PS2_GS_FOGCOL], 0x123456u);

    // DIRECT 4: two packets; the bulk path calls the GS again after the first.
    std::vector<uint32_t> w = {0, 0, 0, 0x50u << 24 | 4};
    w.resize(4 + 16);
    fogcol_packet(reinterpret_cast<uint8_t*>(w.data() + 4), 0x111);
    fogcol_packet(reinterpret_cast<uint8_t*>(w.data() + 12), 0x222);
    ps2_vif1_qwords(&g.vif, w.data(), w.size() / 4);
    EXPECT_EQ(g.vif.direct, 4u);
    EXPECT_EQ(g.gs.packets, 3u);
    EXPECT_EQ(g.gs.regs[PS2_GS_FOGCOL], 0x222u);
}

} // namespace
