// SIF transport: transfers into IOP RAM, command packets and both queues,
// delivery into EE RAM, the SIF system calls and registers.
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

TEST(IopSif, InstallNeedsTheKernelFirst) {
    tvk_test::GuestEnv g;
    auto* k = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
    auto* iop = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
    EXPECT_EQ(ps2_iop_install(&g.c, k, nullptr, iop), 0); // kernel not installed
    EXPECT_EQ(ps2_iop_install(nullptr, k, nullptr, iop), 0);
    ps2_kernel_install(&g.c, k);
    EXPECT_EQ(ps2_iop_install(&g.c, nullptr, &test_hw(), iop), 0);
    EXPECT_EQ(ps2_iop_install(&g.c, k, nullptr, iop), 0); // no EE hardware
    ASSERT_EQ(ps2_iop_install(&g.c, k, &test_hw(), iop), 1);
    EXPECT_EQ(iop->boot_delay, 29491200u);
    EXPECT_EQ(iop->smcom, 0x10000u);
    EXPECT_EQ(iop->smflg, 0x70000u);
    EXPECT_EQ(iop->ready, 1);
    EXPECT_EQ(ps2_iop_next_event(iop), ~UINT64_C(0)); // ready, nothing queued
    ps2_iop_free(iop);
    EXPECT_EQ(iop->ram, nullptr);
    ps2_kernel_free(k);
    std::free(iop);
    std::free(k);
}

TEST(IopSif, TransfersCopyDataAndQueueOnlyMarkedPackets) {
    IopEnv e(false);
    Bytes data(40);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i + 1);
    // 40 bytes travel as 48; no attribute bit 2, no packet.
    EXPECT_EQ(e.dma({{data, 0x20000, 0}}), 1);
    EXPECT_EQ(Bytes(e.iop->ram + 0x20000, e.iop->ram + 0x20028), data);
    EXPECT_EQ(e.iop->to_iop_count, 0u);
    EXPECT_EQ(e.iop->bytes, 48u);
    // Bit 2 with a size byte of 0: a 16-byte packet.
    Bytes p = IopEnv::packet(0x80000001u, {3, 0xABCD}, 0, 0);
    EXPECT_EQ(e.dma({{p, 0x10000, 4}}), 2);
    ASSERT_EQ(e.iop->to_iop_count, 1u);
    EXPECT_EQ(e.iop->to_iop[0].size, 16u);
    EXPECT_EQ(ps2_iop_next_event(e.iop), e.g.c.cycles);
    e.poll();
    EXPECT_EQ(e.iop->commands, 1u);
    EXPECT_EQ(e.iop->iop_sreg[3], 0u); // the payload lay past the 16 bytes kept
    // The same with its real size sets the software register.
    e.send(IopEnv::packet(0x80000001u, {35, 0xABCD}));
    e.poll();
    EXPECT_EQ(e.iop->iop_sreg[3], 0xABCDu);
    EXPECT_EQ(e.iop->transfers, 3u);
    // No records, and a negative count: nothing moves.
    EXPECT_EQ(e.sys(119, kRecords, 0), 0);
    EXPECT_EQ(e.sys(-119, kRecords, uint32_t(-1)), 0);
    EXPECT_EQ(e.iop->transfers, 3u);
    // The interrupt-context form does the same work.
    EXPECT_EQ(e.sys(-119, kRecords, 1), 4);
}

TEST(IopSif, TransferIdsSkipZero) {
    IopEnv e(false);
    e.iop->dma_id = 65534;
    EXPECT_EQ(e.dma({{Bytes(16), 0x20000, 0}}), 65535);
    EXPECT_EQ(e.dma({{Bytes(16), 0x20000, 0}}), 1);
}

TEST(IopSif, PacketsWhileRebootingAreDroppedButDataLands) {
    IopEnv e(false);
    e.send(IopEnv::packet(0x80000003u, {0, 0}));
    e.poll();
    EXPECT_EQ(e.iop->ready, 0);
    EXPECT_EQ(ps2_iop_next_event(e.iop), e.g.c.cycles + 29491200u);
    Bytes p = IopEnv::packet(0x80000001u, {1, 7});
    e.dma({{p, 0x10000, 4}});
    EXPECT_EQ(e.iop->to_iop_count, 0u);
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_NOT_READY], 1u);
    EXPECT_EQ(e.iop32(0x10000 + 20), 7u);
    // Ready again once the boot delay has passed.
    e.iop->smflg = 0;
    e.g.c.cycles += 29491200u;
    e.poll();
    EXPECT_EQ(e.iop->ready, 1);
    EXPECT_EQ(e.iop->smflg, 0x70000u);
}

TEST(IopSif, RefusedPacketsAndAddresses) {
    IopEnv e(false);
    expect_iop_fault(
        e, [&] { e.send(IopEnv::packet(0x80000077u, {}, 0, 144)); }, "SIF packet larger than 128 bytes", 0x80000077u,
        144);
    expect_iop_fault(
        e,
        [&] {
            e.send(IopEnv::packet(0x80000077u, {}));
            e.poll();
        },
        "SIF command without native implementation", 0x80000077u, 0);
    IopEnv f(false);
    for (int i = 0; i < 64; ++i)
        f.send(IopEnv::packet(0x80000001u, {0, 0}));
    expect_iop_fault(f, [&] { f.send(IopEnv::packet(0x80000001u, {0, 0})); }, "EE -> IOP queue full", 0, 0);
    // IOP destinations: bits 21 to 28 refused, the top three ignored, the end checked.
    IopEnv g(false);
    expect_iop_fault(g, [&] { g.dma({{Bytes(16), 0x00200000, 0}}); }, "IOP address outside IOP RAM", 0x00200000, 16);
    expect_iop_fault(g, [&] { g.dma({{Bytes(32), 0x001FFFF0, 0}}); }, "IOP address outside IOP RAM", 0x001FFFF0, 32);
    EXPECT_EQ(trap([&] { g.dma({{Bytes(16), 0xE01FFFF0u, 0}}); }).raised, false);
    // Sizes whose rounding to 16 would wrap to 0 are too long, not empty.
    for (uint32_t size : {0xFFFFFFF1u, 0xFFFFFFFFu, 0x00200001u}) {
        SCOPED_TRACE(size);
        g.g.put32(kRecords, 0x100000);
        g.g.put32(kRecords + 4, 0x20000);
        g.g.put32(kRecords + 8, size);
        g.g.put32(kRecords + 12, 0);
        const uint64_t before = g.iop->transfers;
        expect_iop_fault(g, [&] { g.sys(119, kRecords, 1); }, "IOP address outside IOP RAM", 0x20000,
                         size > 0xFFFFFFF0u ? 0xFFFFFFFFu : (size + 15) & ~15u);
        EXPECT_EQ(g.iop->transfers, before);
    }
    // EE sources: the scratchpad and addresses past 32 MiB fault with "address".
    struct Case {
        uint32_t src;
        bool ok;
    };
    for (Case c : {Case{0x70000000u, false}, Case{0x02000000u, false}, Case{0x21FFFFF0u, true},
                   Case{0x01FFFFF0u, true}, Case{0x01FFFFF8u, false}, Case{0xA0100000u, true}}) {
        g.g.put32(kRecords, c.src);
        g.g.put32(kRecords + 4, 0x20000);
        g.g.put32(kRecords + 8, 16);
        g.g.put32(kRecords + 12, 0);
        Fault fl = trap([&] { g.sys(119, kRecords, 1); });
        EXPECT_EQ(fl.raised, !c.ok) << std::hex << c.src;
        if (!c.ok) {
            EXPECT_EQ(fl.kind, unsigned(PS2_FAULT_ADDRESS));
            EXPECT_EQ(fl.addr, c.src);
            EXPECT_EQ(fl.pc, kSifPc);
        }
    }
}

TEST(IopSif, RepliesWaitForReceptionAndComeOneAtATime) {
    IopEnv e(false);
    e.send(IopEnv::packet(0x80000000u, {kRecv}));
    // Command-layer start with an option answers with a 24-byte packet.
    for (int i = 0; i < 3; ++i)
        e.send(IopEnv::packet(0x80000002u, {0}, 1));
    e.poll();
    EXPECT_EQ(e.iop->to_ee_count, 3u); // SIF0 not armed
    EXPECT_EQ(e.iop->replies, 0u);
    std::memset(e.g.ram.get() + kRecv, 0xEE, 64);
    e.g.c.deadline = 12345;
    EXPECT_EQ(e.sys(120), 0);
    EXPECT_EQ(e.iop->replies, 1u);
    EXPECT_EQ(e.iop->to_ee_count, 2u);
    EXPECT_EQ(e.g.c.deadline, 0u);
    EXPECT_EQ(d_stat_word(), 1u << 5);
    EXPECT_EQ(e.iop->chcr[0] & 0x100, 0u);
    // 24 bytes occupy 32; the rest of the buffer is untouched.
    Bytes want = words({24, 0, 0x80000001u, 0, 0, 1, 0, 0});
    EXPECT_EQ(e.get(kRecv, 32), want);
    EXPECT_EQ(e.g.get32(kRecv + 32), 0xEEEEEEEEu);
    // The status bit still set: re-arming delivers nothing more.
    e.sys(120);
    EXPECT_EQ(e.iop->replies, 1u);
    d_stat_word() = 0;
    e.poll();
    EXPECT_EQ(e.iop->replies, 2u);
    // Stopping SIF DMA disarms reception.
    d_stat_word() = 0;
    EXPECT_EQ(e.sys(107), 0);
    e.poll();
    EXPECT_EQ(e.iop->replies, 2u);
}

TEST(IopSif, ToEeQueueHolds64) {
    IopEnv e(false);
    for (int i = 0; i < 64; ++i)
        e.send(IopEnv::packet(0x80000002u, {0}, 1));
    e.poll();
    EXPECT_EQ(e.iop->to_ee_count, 64u);
    e.send(IopEnv::packet(0x80000002u, {0}, 1));
    expect_iop_fault(e, [&] { e.poll(); }, "IOP -> EE queue full", 0x80000001u, 0);
}

TEST(IopSif, SystemCallsAndRegisters) {
    IopEnv e(false);
    EXPECT_EQ(e.sys(118), -1);
    EXPECT_EQ(e.sys(-118), -1);
    struct Case {
        int32_t n;
        uint32_t a0, a1;
        int32_t v0;
    };
    const Case cases[] = {
        {121, 1, 0x1234, 0},         {122, 1, 0, 0x1234},           // mscom stores
        {121, 2, 0x5555, 0x10000},   {122, 2, 0, 0x10000},          // smcom is the IOP's
        {121, 3, 0x0F, 0},           {121, 3, 0xF0, 0x0F},          // msflg ORs
        {122, 3, 0, 0xFF},           {121, 4, 0x10000, 0x70000},    // smflg clears
        {122, 4, 0, 0x60000},        {121, 0x80000005u, 9, 0},      // sysreg
        {122, 0x80000005u, 0, 9},    {122, 0x80000020u, 0, 0},      // outside the 32
        {121, 5, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.sys(c.n, c.a0, c.a1), c.v0) << c.n << " " << c.a0;
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_BAD_REGISTER], 3u);
    for (int32_t n : {-121, -122, 108, 117, 123, 106})
        EXPECT_EQ(ps2_iop_ext_syscall(&e.g.c, e.iop, n, 0x77), 0) << n;
    EXPECT_EQ(e.iop->sif_pc, 0x77u);

    // The same registers through guest loads and stores.
    ps2_st(&e.g.c, 0x1000F200u, 4, 0xCAFE, 0);
    EXPECT_EQ(e.iop->mscom, 0xCAFEu);
    ps2_st(&e.g.c, 0xB000F230u, 4, 0x20000, 0);
    EXPECT_EQ(ps2_ld(&e.g.c, 0x1000F230u, 4, 0, 0), 0x40000u);
    ps2_st(&e.g.c, 0x1000F210u, 4, 1, 0);
    EXPECT_EQ(ps2_ld(&e.g.c, 0x1000F210u, 4, 0, 0), 0x10000u);
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_BAD_REGISTER], 4u);
    // A store that sets STR counts once and arms SIF0; no transfer starts.
    ps2_st(&e.g.c, 0x1000C000u, 4, 0x100, 0);
    ps2_st(&e.g.c, 0x1000C000u, 4, 0x100, 0);
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_DMA_STARTED], 1u);
    EXPECT_EQ(e.iop->chcr[0], 0x100u);
    ps2_st(&e.g.c, 0x1000C830u, 4, 0x99, 0);
    EXPECT_EQ(ps2_ld(&e.g.c, 0x1000C830u, 4, 0, 0), 0x99u);
    EXPECT_EQ(e.iop->transfers, 0u);
    // Other widths and offsets are not the IOP's: nobody serves them here.
    EXPECT_EQ(trap([&] { ps2_st(&e.g.c, 0x1000F200u, 8, 1, 0); }).kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(trap([&] { ps2_ld(&e.g.c, 0x1000C040u, 4, 0, 0); }).kind, unsigned(PS2_FAULT_ADDRESS));

    Ps2IopStats s;
    ps2_iop_stats(e.iop, &s);
    EXPECT_EQ(s.iop_unsupported, 5u);
    EXPECT_EQ(s.fault_message, nullptr);
}
