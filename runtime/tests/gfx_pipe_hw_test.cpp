// The EE hardware with the graphics pipe running: DMA and FIFO data become
// ring A records, CSR reads and GS interrupt checks are answered from the
// stream log, other reads wait for the workers.
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/tests/gs_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct HwRig {
    std::vector<uint8_t> ram = std::vector<uint8_t>(32u << 20, 0);
    alignas(16) uint8_t spr[16384] = {};
    Ps2Ctx c{};
    Ps2Hw hw{};
    GsRig rig;
    Ps2Vu vu{};
    Ps2Vif1 vif{};

    HwRig() {
        c.ram = ram.data();
        c.spr = spr;
        ps2_hw_install(&c, &hw, &rig.gs);
        ps2_vu1_init(&vu, &rig.gs, nullptr, 0);
        ps2_vif1_init(&vif, &vu, &rig.gs);
        ps2_hw_attach_vif1(&c, &hw, &vif);
        EXPECT_EQ(ps2_hw_pipe_start(&hw), 1);
    }
    ~HwRig() { ps2_hw_pipe_stop(&hw); }
    void st(uint32_t a, uint32_t w, uint64_t v) { EXPECT_EQ(hw_store(&c, a, w, v, 0), 1) << std::hex << a; }
    uint64_t ld(uint32_t a, uint32_t w) {
        uint64_t v = 0;
        EXPECT_EQ(hw_load(&c, a, w, &v, 0), 1) << std::hex << a;
        return v;
    }
    void gif_dma(uint32_t at, const std::vector<uint8_t>& packet) {
        std::memcpy(&ram[at], packet.data(), packet.size());
        st(0x1000A010, 4, at);
        st(0x1000A020, 4, packet.size() / 16);
        st(0x1000A000, 4, 0x101); // from memory, normal mode, start
    }
    void gif_fifo(const std::vector<uint8_t>& packet) {
        for (size_t i = 0; i < packet.size(); i += 16) {
            uint64_t lo, hi;
            std::memcpy(&lo, &packet[i], 8);
            std::memcpy(&hi, &packet[i + 8], 8);
            st(0x10006000, 8, lo);
            st(0x10006008, 8, hi);
        }
    }
};

std::vector<uint8_t> ad_packet(std::vector<Qw> writes) {
    std::vector<Qw> q{gif_tag(uint32_t(writes.size()), true, 0, 1, 0xE)};
    q.insert(q.end(), writes.begin(), writes.end());
    return qword_bytes(q);
}

TEST(PipeHw, DmaAndRegisterWritesTravelThroughThePipe) {
    HwRig t;
    ASSERT_NE(t.hw.pipe, nullptr);
    t.gif_dma(0x1000, ad_packet({Qw{0x99, PS2_GS_FRAME_1}, Qw{0, PS2_GS_SIGNAL}}));
    EXPECT_EQ(t.hw.d_stat & PS2_DSTAT_GIF, uint32_t(PS2_DSTAT_GIF));
    uint64_t csr = t.ld(0x12001000, 8);
    EXPECT_EQ(csr & 1, 1u) << "SIGNAL as scanned";
    EXPECT_EQ(csr & 0x4000, 0x4000u);
    t.st(0x12000070, 8, 0x1234); // DISPFB1
    EXPECT_EQ(t.ld(0x12000070, 8), 0x1234u) << "read after both workers drained";
    EXPECT_EQ(t.rig.gs.regs[PS2_GS_FRAME_1], 0x99u);
    // VIF1: a MARK command through the FIFO, a MARK register store, reads after the VIF worker.
    t.st(0x10005000, 8, 0);
    t.st(0x10005008, 8, uint64_t(0x07000000u | 0x4321u) << 32);
    EXPECT_EQ(t.ld(0x10003C30, 4), 0x4321u);
    t.st(0x10003C30, 4, 0x55);
    EXPECT_EQ(t.ld(0x10003C30, 4), 0x55u);
    uint32_t fbrst = 0xFFFF;
    EXPECT_EQ(cop2_ctrl(&t.c, 28, 1, &fbrst), 1);
    ps2_hw_pipe_sync(&t.hw);
    EXPECT_EQ(t.vu.fbrst, 0xF0Fu);
    Ps2PipeStats s;
    ps2_pipe_stats(&s, t.hw.pipe);
    EXPECT_EQ(s.records, 5u);
    ps2_hw_pipe_stop(&t.hw);
    EXPECT_EQ(t.hw.pipe, nullptr);
}

TEST(PipeHw, GsInterruptChecksUseTheStreamLog) {
    HwRig t;
    uint32_t seen = 0;
    t.st(0x12001010, 8, 0x300); // SIGNAL and FINISH masked
    t.gif_fifo(ad_packet({Qw{0, PS2_GS_SIGNAL}}));
    EXPECT_EQ(ps2_hw_gs_irq(&t.hw, &seen), 0);
    EXPECT_EQ(t.hw.csr_kept, 1u);
    t.st(0x12001010, 8, 0); // unmasked: the SIGNAL seen while masked is not new
    EXPECT_EQ(ps2_hw_gs_irq(&t.hw, &seen), 0);
    EXPECT_EQ(seen & 1, 1u);
    t.st(0x12001000, 8, 1); // clear SIGNAL
    EXPECT_EQ(ps2_hw_gs_irq(&t.hw, &seen), 0);
    EXPECT_EQ(seen & 1, 0u);
    t.gif_fifo(ad_packet({Qw{0, PS2_GS_SIGNAL}}));
    EXPECT_EQ(ps2_hw_gs_irq(&t.hw, &seen), 1);
    // Stopping keeps the stream bits of a masked check in the seen word.
    t.st(0x12001010, 8, 0x300);
    t.st(0x12001000, 8, 1);
    seen = 1;
    EXPECT_EQ(ps2_hw_gs_irq(&t.hw, &seen), 0);
    ps2_hw_pipe_stop(&t.hw);
    EXPECT_EQ(seen & 3, 0u);
}

} // namespace
