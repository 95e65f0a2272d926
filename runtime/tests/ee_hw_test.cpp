// The EE hardware through the guest's own loads and stores: register tables,
// GS privileged halves, the FIFOs, normal and chain DMA into VIF1 and the GS,
// the scratchpad channels, the read-back from the GS and VU1's FBRST.
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/tests/guest_env.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using tvk_test::catch_fault;
using tvk_test::Fault;

constexpr uint32_t kPc = 0x00123450;

struct PrevCall {
    bool store;
    uint32_t address, width;
    uint64_t value;
};
std::vector<PrevCall> prev_calls;

int prev_store(Ps2Ctx*, uint32_t a, uint32_t w, uint64_t v, uint32_t) {
    prev_calls.push_back({true, a, w, v});
    return 1;
}
int prev_load(Ps2Ctx*, uint32_t a, uint32_t w, uint64_t* out, uint32_t) {
    prev_calls.push_back({false, a, w, 0});
    *out = 0xDEAD;
    return 1;
}

struct Prims {
    std::vector<uint32_t> kinds;
};
void on_prim(void* user, const Ps2GsPrim* p) { static_cast<Prims*>(user)->kinds.push_back(p->kind); }

struct Rig {
    tvk_test::GuestEnv g;
    std::vector<uint32_t> gs_mem = std::vector<uint32_t>(1u << 20);
    Ps2Gs gs;
    Ps2Vu vu;
    Ps2Vif1 vif;
    Ps2Hw hw;
    Prims prims;

    explicit Rig(bool with_vif1 = true) {
        prev_calls.clear();
        ps2_gs_init(&gs, gs_mem.data());
        gs.hooks.on_prim = on_prim;
        gs.hooks.user = &prims;
        g.c.store_hook = prev_store;
        g.c.load_hook = prev_load;
        ps2_hw_install(&g.c, &hw, &gs);
        ps2_vu1_init(&vu, &gs, nullptr, 0);
        ps2_vif1_init(&vif, &vu, &gs);
        if (with_vif1)
            ps2_hw_attach_vif1(&g.c, &hw, &vif);
    }
    void st(uint32_t a, uint64_t v, unsigned w = 4) { ps2_st(&g.c, a, w, v, kPc); }
    uint64_t ld(uint32_t a, unsigned w = 4) { return ps2_ld(&g.c, a, w, 0, kPc); }
    void qword(uint32_t a, uint64_t lo, uint64_t hi) {
        uint8_t* p = (a & 0x80000000u) ? g.c.spr + (a & 0x3FF0) : g.c.ram + a;
        std::memcpy(p, &lo, 8);
        std::memcpy(p + 8, &hi, 8);
    }
    void tag(uint32_t a, uint32_t qwc, uint32_t id, uint32_t addr, bool irq = false, uint64_t upper = 0) {
        qword(a, qwc | uint64_t(id) << 28 | uint64_t(irq) << 31 | uint64_t(addr) << 32, upper);
    }
    // Data quadword number n, recognisable once it lands in VU1 memory.
    void data(uint32_t a, uint32_t n) { qword(a, 0xDA7A0000u + n, 0); }
    // VIF1 takes the next quadwords into VU1 data memory from address 0.
    void unpack_all() {
        const uint32_t words[4] = {0, 0, 0, 0x6C000000u | (200u << 16)};
        ps2_vif1_words(&vif, words, 4);
    }
    std::vector<uint32_t> unpacked() {
        std::vector<uint32_t> out;
        for (uint64_t i = 0; i < vif.unpacked; ++i) {
            uint32_t w;
            std::memcpy(&w, vu.data_mem + 16 * i, 4);
            out.push_back(w - 0xDA7A0000u);
        }
        return out;
    }
};

std::unique_ptr<Rig> rig(bool with_vif1 = true) { return std::make_unique<Rig>(with_vif1); }

// A GIF packet drawing one sprite: PRIM, RGBAQ and two XYZ2 through A+D.
void sprite_packet(Rig& r, uint32_t a) {
    r.qword(a, 1 | 1ull << 15 | 4ull << 60, 0xEEEE);
    r.qword(a + 16, 6, 0x00);
    r.qword(a + 32, 0x80FFFFFF, 0x01);
    r.qword(a + 48, 0, 0x05);
    r.qword(a + 64, 0x0100 | 0x0100ull << 16, 0x05);
}
constexpr uint32_t kSpriteQwc = 5;

TEST(EeHw, RegisterStoresAndLoads) {
    auto r = rig();
    struct Case {
        uint32_t address, stored, read;
    };
    const Case cases[] = {
        {0x10009010, 0x12345678, 0x12345670}, // D1_MADR
        {0x10009020, 0xABCDEF12, 0x0000EF12}, // D1_QWC
        {0x10009030, 0x0000103F, 0x00001030}, // D1_TADR
        {0x10009040, 0x2222222F, 0x22222220}, // D1_ASR0
        {0x10009050, 0x3333333F, 0x33333330}, // D1_ASR1
        {0x1000A010, 0x0040001F, 0x00400010}, // D2_MADR
        {0x1000A020, 0x00012345, 0x00002345}, // D2_QWC
        {0x1000D010, 0x0000567F, 0x00005670}, // D8_MADR
        {0x1000D080, 0xFFFFFFFF, 0x00003FF0}, // D8_SADR
        {0x1000D420, 0xFFFF0003, 0x00000003}, // D9_QWC
        {0x1000D480, 0x00012347, 0x00002340}, // D9_SADR
        {0x1000E000, 0x00000000, 0x00000000}, // D_CTRL
        {0x1000E020, 0x87654321, 0x87654321}, // D_PCR
        {0x1000E030, 0x00FF00FF, 0x00FF00FF}, // D_SQWC
        {0x10003010, 0x00000005, 0x00000005}, // GIF_MODE
        {0x1000E000, 0x00000001, 0x00000001}, // D_CTRL again on
    };
    EXPECT_EQ(r->ld(0x1000E000), 1u); // DMAE after install
    for (const Case& c : cases) {
        r->st(c.address, c.stored);
        EXPECT_EQ(r->ld(c.address), c.read) << std::hex << c.address;
    }
    EXPECT_EQ(r->ld(0x10003020), 0u); // GIF_STAT
    EXPECT_TRUE(prev_calls.empty());

    // D_STAT: ones clear status bits and toggle mask bits.
    r->hw.d_stat = 0x00000026;
    r->st(0x1000E010, 0x00040002);
    EXPECT_EQ(r->hw.d_stat, 0x00040024u);
    r->st(0x1000E010, 0x00040004);
    EXPECT_EQ(r->ld(0x1000E010), 0x00000020u);

    // The SADR of the VIF1 and GIF channels is kept and counted, never read.
    r->st(0x10009080, 0x1234567F);
    r->st(0x1000A080, 7);
    r->st(0x1000A080, 8);
    Ps2HwStats s;
    ps2_hw_stats(&r->hw, &s);
    EXPECT_EQ(s.d1_sadr_writes, 1u);
    EXPECT_EQ(s.d1_sadr, 0x1234567Fu);
    EXPECT_EQ(s.d2_sadr_writes, 2u);
    EXPECT_EQ(s.d2_sadr, 8u);
    EXPECT_EQ(r->ld(0x10009080), 0xDEADu);
    // Loads of GIF_CTRL, stores to GIF_STAT, other widths and unlisted
    // addresses belong to the hooks behind.
    EXPECT_EQ(r->ld(0x10003000), 0xDEADu);
    r->st(0x10003020, 1);
    r->st(0x1000E000, 0, 8);
    r->st(0x1000E100, 1);
    ASSERT_EQ(prev_calls.size(), 5u);
    EXPECT_EQ(prev_calls[1].address, 0x10003000u);
    EXPECT_TRUE(prev_calls[2].store && prev_calls[2].address == 0x10003020);
    EXPECT_EQ(prev_calls[3].width, 8u);
    EXPECT_EQ(prev_calls[4].address, 0x1000E100u);
    // Every store asks for a tick at the next block.
    r->g.c.deadline = 99;
    r->st(0x1000E100, 1);
    EXPECT_EQ(r->g.c.deadline, 0u);
}

TEST(EeHw, GsPrivilegedRegistersInHalves) {
    auto r = rig();
    const uint32_t dispfb1 = 0x12000070;
    r->st(dispfb1, 0x11111111);
    EXPECT_EQ(r->gs.priv[PS2_GS_PRIV_DISPFB1], 0u); // waits for its high half
    r->st(dispfb1 + 4, 0x22222222);
    EXPECT_EQ(r->gs.priv[PS2_GS_PRIV_DISPFB1], 0x2222222211111111u);
    EXPECT_EQ(r->ld(dispfb1 + 4), 0x22222222u);
    EXPECT_EQ(r->ld(dispfb1), 0x11111111u);
    r->st(0x120000A0, 0x0000000300000004ull, 8);
    EXPECT_EQ(r->ld(0x120000A0, 8), 0x0000000300000004ull);

    // A 32-bit CSR store acts at once: SIGNAL and VSINT written as one clear.
    r->gs.csr_gif = 3;
    r->gs.csr_sys = 8;
    r->st(0x12001000, 0x9);
    EXPECT_EQ(r->gs.csr_gif, 2u);
    EXPECT_EQ(r->gs.csr_sys, 0u);
    r->gs.field = 1;
    EXPECT_EQ(r->ld(0x12001000), 0x2u | 1u << 13 | 0x4000u);

    // No register at 0x12000100: the store is refused (a fault for the
    // guest), uncounted and never passed on; the load goes to the hook behind.
    Fault f = catch_fault([&] { r->st(0x12000100, 1); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.pc, kPc);
    EXPECT_EQ(r->ld(0x12000100), 0xDEADu);
    ASSERT_EQ(prev_calls.size(), 1u);
    EXPECT_FALSE(prev_calls[0].store);
    EXPECT_EQ(r->hw.unsupported[PS2_HW_UNS_PRIV_WIDTH], 0u);

    // Other widths or bytes inside a register: reason 0.
    f = catch_fault([&] { r->st(0x12000072, 1, 2); });
    EXPECT_TRUE(f.raised);
    EXPECT_EQ(r->ld(0x12000078), 0xDEADu);
    EXPECT_EQ(r->hw.unsupported[PS2_HW_UNS_PRIV_WIDTH], 2u);
}

TEST(EeHw, GifFifoPairsHalvesIntoQuadwords) {
    auto r = rig();
    // A lone high half is not ours.
    r->st(0x10006008, 0x55, 8);
    ASSERT_EQ(prev_calls.size(), 1u);
    EXPECT_EQ(prev_calls[0].address, 0x10006008u);
    sprite_packet(*r, 0x4000);
    for (uint32_t i = 0; i < kSpriteQwc; ++i) {
        uint64_t pair[2];
        std::memcpy(pair, r->g.c.ram + 0x4000 + 16 * i, 16);
        ps2_sq(&r->g.c, 0x10006000, pair, kPc);
    }
    EXPECT_EQ(r->prims.kinds, (std::vector<uint32_t>{6}));
    EXPECT_EQ(prev_calls.size(), 1u);
    // GIF_CTRL reset drops the pending half and leaves the packet.
    r->st(0x10006000, 1 | 1ull << 15 | 4ull << 60, 8);
    r->st(0x10003000, 1);
    EXPECT_EQ(r->hw.gif_fifo_pending, 0u);
    r->st(0x10006008, 0, 8);
    EXPECT_EQ(prev_calls.size(), 2u);
}

TEST(EeHw, GifNormalTransferDrawsThroughTheGs) {
    auto r = rig();
    sprite_packet(*r, 0x8000);
    r->st(0x1000A010, 0x8000);
    r->st(0x1000A020, kSpriteQwc);
    r->st(0x1000A000, 0x101);
    EXPECT_EQ(r->prims.kinds, (std::vector<uint32_t>{6}));
    EXPECT_EQ(r->ld(0x1000A000), 0x001u); // STR cleared
    EXPECT_EQ(r->ld(0x1000A020), 0u);
    EXPECT_EQ(r->ld(0x1000A010), 0x8000u + 16 * kSpriteQwc);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_GIF));
    Ps2HwStats s;
    ps2_hw_stats(&r->hw, &s);
    EXPECT_EQ(s.dma, 1u);
    EXPECT_EQ(s.dma_qwords, kSpriteQwc);

    // The same packet from the scratchpad through a chain.
    r->prims.kinds.clear();
    sprite_packet(*r, 0x80000100);
    r->tag(0x80000000, kSpriteQwc, 0, 0x80000100); // refe
    r->st(0x1000A030, 0x80000000);
    r->st(0x1000A000, 0x105);
    EXPECT_EQ(r->prims.kinds, (std::vector<uint32_t>{6}));
    EXPECT_EQ(r->ld(0x1000A010), 0x80000100u + 16 * kSpriteQwc);

    // Without DMAE nothing starts.
    r->st(0x1000E000, 0);
    r->st(0x1000A020, kSpriteQwc);
    r->st(0x1000A000, 0x101);
    EXPECT_EQ(r->ld(0x1000A000), 0x101u);
    EXPECT_EQ(r->prims.kinds.size(), 1u);
}

TEST(EeHw, Vif1TransferReachesTheGsThroughDirect) {
    auto r = rig();
    r->qword(0x8000, 0, uint64_t(0x50000000u | kSpriteQwc) << 32); // NOP, NOP, NOP, DIRECT
    sprite_packet(*r, 0x8010);
    r->st(0x10009010, 0x8000);
    r->st(0x10009020, kSpriteQwc + 1);
    r->st(0x10009000, 0x101);
    EXPECT_EQ(r->prims.kinds, (std::vector<uint32_t>{6}));
    EXPECT_EQ(r->vif.direct, kSpriteQwc); // quadwords
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_VIF1));
}

TEST(EeHw, ChainOfEveryTagKind) {
    auto r = rig();
    r->unpack_all();
    r->data(0x600, 100); // left in the channel before the chain
    r->tag(0x1000, 1, 1, 0);                 // cnt: 0
    r->data(0x1010, 0);
    r->tag(0x1020, 1, 3, 0x5000);            // ref: 1
    r->data(0x5000, 1);
    r->tag(0x1030, 1, 4, 0x5010);            // refs: 2
    r->data(0x5010, 2);
    r->tag(0x1040, 1, 5, 0x2000);            // call: 3, returns to 0x1060
    r->data(0x1050, 3);
    r->tag(0x2000, 1, 2, 0x2100);            // next: 4
    r->data(0x2010, 4);
    r->tag(0x2100, 1, 6, 0);                 // ret: 5
    r->data(0x2110, 5);
    r->tag(0x1060, 0, 5, 0x3000);            // call, returns to 0x1070
    r->tag(0x3000, 0, 5, 0x3100);            // call at depth 1, returns to 0x3010
    r->tag(0x3100, 1, 6, 0);                 // ret: 6
    r->data(0x3110, 6);
    r->tag(0x3010, 0, 6, 0);                 // ret
    r->tag(0x1070, 1, 0, 0x5020, false, 0);  // refe: 7, the end
    r->data(0x5020, 7);
    r->st(0x10009010, 0x600);
    r->st(0x10009020, 1);
    r->st(0x10009030, 0x1000);
    r->st(0x10009000, 0x105);
    EXPECT_EQ(r->unpacked(), (std::vector<uint32_t>{100, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(r->hw.dma_tags, 11u);
    EXPECT_EQ(r->ld(0x10009030), 0x1070u); // still at the tag that ended it
    EXPECT_EQ(r->ld(0x10009010), 0x5030u);
    EXPECT_EQ(r->ld(0x10009020), 0u);
    EXPECT_EQ(r->ld(0x10009000), 0x105u & ~0x100u); // ASP back at 0, TAG of the refe
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_VIF1));
    for (uint64_t u : r->hw.unsupported)
        EXPECT_EQ(u, 0u);
}

TEST(EeHw, ChainEndings) {
    struct Case {
        const char* name;
        std::vector<std::array<uint32_t, 4>> tags; // at 0x1000 + 16 n: qwc 0, id, addr, irq
        uint32_t chcr;
        uint64_t tags_read;
        uint32_t tadr;
        int reason; // -1: none
    };
    const Case cases[] = {
        {"end", {{0, 1, 0, 0}, {0, 7, 0, 0}, {0, 1, 0, 0}}, 0x105, 2, 0x1010, -1},
        {"ret at depth 0", {{0, 6, 0, 0}}, 0x105, 1, 0x1000, -1},
        {"ret at a depth of 3 written into CHCR", {{0, 6, 0, 0}}, 0x135, 1, 0x1000, 4},
        {"third call", {{0, 5, 0x1010, 0}, {0, 5, 0x1020, 0}, {0, 5, 0x1030, 0}, {0, 7, 0, 0}}, 0x105, 3, 0x1020, 4},
        {"irq with TIE", {{0, 1, 0, 1}, {0, 7, 0, 0}}, 0x185, 1, 0x1010, -1},
        {"irq without TIE", {{0, 1, 0, 1}, {0, 7, 0, 0}}, 0x105, 2, 0x1010, -1},
        {"endless", {{0, 2, 0x1000, 0}}, 0x105, 1000, 0x1000, 5},
    };
    for (const Case& c : cases) {
        auto r = rig();
        r->hw.dma_budget = 1000;
        for (size_t n = 0; n < c.tags.size(); ++n)
            r->tag(0x1000 + 16 * uint32_t(n), 0, c.tags[n][1], c.tags[n][2], c.tags[n][3] != 0);
        r->st(0x1000A030, 0x1000);
        r->st(0x1000A000, c.chcr);
        EXPECT_EQ(r->hw.dma_tags, c.tags_read) << c.name;
        EXPECT_EQ(r->ld(0x1000A030), c.tadr) << c.name;
        EXPECT_EQ(r->ld(0x1000A000) & 0x100, 0u) << c.name;
        EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_GIF)) << c.name;
        for (int i = 0; i < PS2_HW_UNS_COUNT; ++i)
            EXPECT_EQ(r->hw.unsupported[i], i == c.reason ? 1u : 0u) << c.name << " reason " << i;
    }
}

TEST(EeHw, EndlessChainStopsAtTheDefaultBudget) {
    auto r = rig();
    r->tag(0x1000, 0, 2, 0x1000);
    r->st(0x1000A030, 0x1000);
    r->st(0x1000A000, 0x105);
    EXPECT_EQ(r->hw.dma_tags, 0x1000000u);
    EXPECT_EQ(r->hw.unsupported[PS2_HW_UNS_BUDGET], 1u);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_GIF));
}

TEST(EeHw, BudgetLeavesMadrAtTheFailedTransfer) {
    auto r = rig();
    r->hw.dma_budget = 3;
    r->unpack_all();
    for (uint32_t i = 0; i < 5; ++i)
        r->data(0x700 + 16 * i, i);
    r->st(0x10009010, 0x700);
    r->st(0x10009020, 5);
    r->st(0x10009000, 0x101);
    EXPECT_EQ(r->unpacked(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(r->ld(0x10009010), 0x700u);
    EXPECT_EQ(r->ld(0x10009020), 0u);
    EXPECT_EQ(r->hw.unsupported[PS2_HW_UNS_BUDGET], 1u);
}

TEST(EeHw, Vif1ChainWithTteHandsTagWordsFirst) {
    auto r = rig();
    // Each tag's upper half carries the VIF codes for its own data.
    r->tag(0x1000, 2, 1, 0, false, uint64_t(0x6C020000u) << 32 | 0x07001234u); // MARK, UNPACK 2 at 0
    r->data(0x1010, 0);
    r->data(0x1020, 1);
    r->tag(0x1030, 1, 7, 0, false, uint64_t(0x6C010002u) << 32); // NOP, UNPACK 1 at 2
    r->data(0x1040, 2);
    r->st(0x10009030, 0x1000);
    r->st(0x10009000, 0x145);
    EXPECT_EQ(r->unpacked(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(r->vif.mark, 0x1234u);
    EXPECT_EQ(r->vif.words % 4, 0u);
    EXPECT_EQ(r->vif.words, 20u);
}

TEST(EeHw, RefusedStartsStillComplete) {
    struct Case {
        const char* name;
        uint32_t chcr_address, chcr;
        bool attach;
        int reason;
        uint32_t dstat;
        uint32_t prims;
    };
    const Case cases[] = {
        {"GIF from the device", 0x1000A000, 0x100, true, 1, PS2_DSTAT_GIF, 0},
        {"GIF interleave mode", 0x1000A000, 0x109, true, 1, PS2_DSTAT_GIF, 0},
        {"VIF1 mode 3", 0x10009000, 0x10D, true, 1, PS2_DSTAT_VIF1, 0},
        {"VIF1 read-back without FDR", 0x10009000, 0x100, true, 1, PS2_DSTAT_VIF1, 0},
        {"VIF1 not attached", 0x10009000, 0x101, false, 3, PS2_DSTAT_VIF1, 0},
        {"GIF with TTE runs", 0x1000A000, 0x141, true, 2, PS2_DSTAT_GIF, 1},
    };
    for (const Case& c : cases) {
        auto r = rig(c.attach);
        sprite_packet(*r, 0x8000);
        r->st(c.chcr_address + 0x10, 0x8000);
        r->st(c.chcr_address + 0x20, kSpriteQwc);
        r->st(c.chcr_address, c.chcr);
        EXPECT_EQ(r->ld(c.chcr_address) & 0x100, 0u) << c.name;
        EXPECT_EQ(r->ld(c.chcr_address + 0x20), 0u) << c.name;
        EXPECT_EQ(r->hw.d_stat, c.dstat) << c.name;
        EXPECT_EQ(r->prims.kinds.size(), c.prims) << c.name;
        for (int i = 0; i < PS2_HW_UNS_COUNT; ++i)
            EXPECT_EQ(r->hw.unsupported[i], i == c.reason ? 1u : 0u) << c.name << " reason " << i;
    }
}

TEST(EeHw, AddressesBeyondRamFault) {
    struct Case {
        uint32_t reg, value, chcr, fault_address;
    };
    const Case cases[] = {
        {0x1000A010, 0x01FFFFF0, 0x101, 0x02000000}, // the second quadword of a normal transfer
        {0x1000A030, 0x02000000, 0x105, 0x02000000}, // the tag
        {0x1000D410, 0x02000000, 0x100, 0x02000000}, // to-scratchpad source
    };
    for (const Case& c : cases) {
        auto r = rig();
        r->qword(0x1FFFFF0, 0, 0);
        r->st((c.reg & ~0xFFu) | 0x20, 2);
        r->st(c.reg, c.value);
        Fault f = catch_fault([&] { r->st(c.reg & ~0xFFu, c.chcr); });
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS)) << std::hex << c.reg;
        EXPECT_EQ(f.pc, kPc);
        EXPECT_EQ(f.addr, c.fault_address);
    }
}

TEST(EeHw, ScratchpadChannels) {
    auto r = rig();
    r->qword(0x9000, 0x1111, 0x2222);
    r->qword(0x9010, 0x3333, 0x4444);
    // To the scratchpad, wrapping at its end.
    r->st(0x1000D410, 0x9000);
    r->st(0x1000D480, 0x3FF0);
    r->st(0x1000D420, 2);
    r->st(0x1000D400, 0x100);
    uint64_t w;
    std::memcpy(&w, r->g.c.spr + 0x3FF0, 8);
    EXPECT_EQ(w, 0x1111u);
    std::memcpy(&w, r->g.c.spr + 0x0008, 8);
    EXPECT_EQ(w, 0x4444u);
    EXPECT_EQ(r->ld(0x1000D480), 0x0010u);
    EXPECT_EQ(r->ld(0x1000D410), 0x9020u);
    EXPECT_EQ(r->ld(0x1000D420), 0u);
    EXPECT_EQ(r->ld(0x1000D400), 0u);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_TO_SPR));
    // And back from it.
    r->st(0x1000D010, 0xA000);
    r->st(0x1000D080, 0x3FF0);
    r->st(0x1000D020, 2);
    r->st(0x1000D000, 0x100);
    EXPECT_EQ(std::memcmp(r->g.c.ram + 0xA000, r->g.c.ram + 0x9000, 32), 0);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_TO_SPR | PS2_DSTAT_FROM_SPR));
    // MADR inside the scratchpad, or a chain: refused, still complete.
    r->hw.d_stat = 0;
    r->st(0x1000D010, 0x80000000);
    r->st(0x1000D020, 1);
    r->st(0x1000D000, 0x100);
    r->st(0x1000D410, 0x9000);
    r->st(0x1000D420, 1);
    r->st(0x1000D400, 0x104);
    EXPECT_EQ(r->hw.unsupported[PS2_HW_UNS_SPR], 2u);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_TO_SPR | PS2_DSTAT_FROM_SPR));
    EXPECT_EQ(r->ld(0x1000D020), 0u);
    Ps2HwStats s;
    ps2_hw_stats(&r->hw, &s);
    EXPECT_EQ(s.to_spr_starts, 2u);
    EXPECT_EQ(s.to_spr_qwords, 2u);
    EXPECT_EQ(s.from_spr_starts, 2u);
    EXPECT_EQ(s.from_spr_qwords, 2u);
    EXPECT_EQ(s.hw_unsupported, 2u);
}

TEST(EeHw, Vif1ReadBackFromTheGs) {
    auto r = rig();
    for (uint32_t x = 0; x < 8; ++x)
        ps2_gs_write_pixel(r->gs_mem.data(), PS2_PSMCT32, 0, 1, x, 0, 0xC0DE0000u + x);
    // VIF1_STAT's FDR is ours; the rest of the value is VIF1's.
    r->st(0x10003C00, 1u << 23);
    r->st(0x10003C00, 1u << 23);
    EXPECT_EQ(r->ld(0x10003C00) >> 23 & 1, 1u);
    ps2_gs_write(&r->gs, PS2_GS_BITBLTBUF, 1ull << 16);   // SBP 0, SBW 1, PSMCT32
    ps2_gs_write(&r->gs, PS2_GS_TRXPOS, 0);
    ps2_gs_write(&r->gs, PS2_GS_TRXREG, 8 | 1ull << 32); // 8 x 1
    ps2_gs_write(&r->gs, PS2_GS_TRXDIR, 1);
    r->st(0x10009010, 0xB000);
    r->st(0x10009020, 3); // one quadword more than the rectangle holds
    r->st(0x10009000, 0x100);
    for (uint32_t x = 0; x < 8; ++x)
        EXPECT_EQ(r->g.get32(0xB000 + 4 * x), 0xC0DE0000u + x) << x;
    Ps2HwStats s;
    ps2_hw_stats(&r->hw, &s);
    EXPECT_EQ(s.gs_reads, 1u);
    EXPECT_EQ(s.gs_read_qwords, 2u);
    EXPECT_EQ(s.unsupported[PS2_HW_UNS_READ_BACK], 1u);
    EXPECT_EQ(s.stat_writes, 2u);
    EXPECT_EQ(s.fdr_sets, 1u);
    EXPECT_EQ(s.fdr, 1u);
    EXPECT_EQ(r->ld(0x10009010), 0xB020u);
    EXPECT_EQ(r->hw.d_stat, uint32_t(PS2_DSTAT_VIF1));
    // A read-back into the scratchpad is an address fault.
    r->st(0x10009010, 0x80000000);
    r->st(0x10009020, 1);
    Fault f = catch_fault([&] { r->st(0x10009000, 0x100); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.addr, 0x80000000u);
}

TEST(EeHw, Vif1FifoAndRegisters) {
    auto r = rig(false);
    // Before VIF1 is attached its FIFO and registers belong to the hooks behind.
    r->st(0x10005000, 1, 8);
    r->st(0x10003C30, 5);
    EXPECT_EQ(prev_calls.size(), 2u);
    ps2_hw_attach_vif1(&r->g.c, &r->hw, &r->vif);
    const uint64_t mark[2] = {0x07000042u, 0};
    ps2_sq(&r->g.c, 0x10005000, mark, kPc);
    EXPECT_EQ(r->vif.mark, 0x42u);
    EXPECT_EQ(r->ld(0x10003C30), 0x42u);
    r->st(0x10003C30, 0x77); // MARK
    EXPECT_EQ(r->vif.mark, 0x77u);
    // FBRST's reset drops a waiting low half.
    r->st(0x10005000, 0x07000011u, 8);
    r->st(0x10003C10, 1);
    EXPECT_EQ(r->hw.vif1_fifo_pending, 0u);
    r->st(0x10003C40, 0x0101); // CYCLE: not stored by a CPU write
    EXPECT_EQ(prev_calls.size(), 3u);
}

TEST(EeHw, Vu0ControlRegistersReachVu1) {
    auto r = rig(false);
    // Without VIF1 the control registers are not served: fault 7.
    Fault f = catch_fault([&] { ps2_cfc2(&r->g.c, 28, kPc, 0); });
    EXPECT_TRUE(f.raised);
    ps2_hw_attach_vif1(&r->g.c, &r->hw, &r->vif);
    ps2_ctc2(&r->g.c, 28, 0xFFFF, kPc, 0);
    EXPECT_EQ(r->vu.fbrst, 0xF0Fu);
    ps2_ctc2(&r->g.c, 29, 0xFFFF, kPc, 0);
    EXPECT_EQ(ps2_cfc2(&r->g.c, 28, kPc, 0), 0u);
    EXPECT_EQ(ps2_cfc2(&r->g.c, 29, kPc, 0), 0u);
}

TEST(EeHw, GsInterruptSeesNewUnmaskedEvents) {
    auto r = rig();
    uint32_t seen = 0;
    EXPECT_EQ(ps2_hw_gs_irq(&r->hw, &seen), 0);
    r->gs.csr_sys = 8; // VSINT
    EXPECT_EQ(ps2_hw_gs_irq(&r->hw, &seen), 1);
    EXPECT_EQ(seen, 8u);
    EXPECT_EQ(ps2_hw_gs_irq(&r->hw, &seen), 0); // already seen
    r->gs.priv[PS2_GS_PRIV_IMR] = 0x0100;       // SIGNAL masked
    r->gs.csr_gif = 1;
    EXPECT_EQ(ps2_hw_gs_irq(&r->hw, &seen), 0);
    EXPECT_EQ(seen, 9u);
    r->gs.csr_gif = 2; // FINISH
    EXPECT_EQ(ps2_hw_gs_irq(&r->hw, &seen), 1);
    EXPECT_EQ(r->hw.csr_seen, &seen);
}

} // namespace
