// The whole road of a disc read, driven by a guest script in the recompiler's
// C form: the kernel passes the SIF calls on, the IOP polls from the kernel's
// event advance, and the guest's own DMAC handler sees each reply arrive.
#include "iop/tests/kernel_guest.h"

using namespace tvk_iop_test;
using tvk_kernel_test::KernelRun;
using tvk_kernel_test::kLogArg;
using tvk_kernel_test::LoadLog;
using tvk_kernel_test::Script;
using tvk_kernel_test::StoreWord;
using tvk_kernel_test::WaitWord;

namespace {

constexpr uint32_t kDest = 0x00600000;

} // namespace

TEST(IopGuest, DiscReadThroughRpc) {
    KernelRun r;
    auto* iop = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
    TestDisc disc;
    char err[256] = "";
    disc.disc = ps2_disc_open(tvk_test::fixture("iop_test.iso").c_str(), err, sizeof err);
    ASSERT_NE(disc.disc, nullptr) << err;
    uint32_t lba = 0, size = 0;
    ASSERT_EQ(ps2_disc_find(disc.disc, "/DATA/FILE.BIN", &lba, &size), 1);
    iop->disc = &disc;
    iop->disc_find = TestDisc::find;
    iop->disc_read = TestDisc::read;
    d_stat_word() = 0;
    ps2_kernel_detail::hw_access = &kernel_hw;
    ps2_iop_detail::iop_hw_access = &iop_hw;

    // What the guest sends: the receive address, a bind, then a read request and its call.
    const uint32_t recs = kRecords, pk = kPackets;
    lay(r, pk, IopEnv::packet(0x80000000u, {kRecv}));
    lay(r, pk + 0x100, IopEnv::packet(0x80000009u, {1, 2, 3, 4, 0x80000595u}));
    lay(r, pk + 0x200, words({lba + 1, 2, kDest, 0, kDest + 0x2000, 0}));
    lay(r, pk + 0x300, IopEnv::packet(0x8000000Au, {5, 6, 7, 8, 1, 24, 0, 0, 1, 0x12000}));
    lay_records(r, recs, {{pk, 0x10000, 20, 4}});
    lay_records(r, recs + 0x100, {{pk + 0x100, 0x10000, 36, 4}});
    lay_records(r, recs + 0x200, {{pk + 0x200, 0x12080, 24, 0}, {pk + 0x300, 0x10000, 56, 4}});

    Script main;
    main.args(0, 0x77).sys(18, 5, kLogArg).sys(22, 5);
    main.quiet(119, recs, 1).quiet(120).quiet(119, recs + 0x100, 1);
    main.op(WaitWord, kRecv).load(kRecv + 32).load(kRecv + 36).load(kRecv + 40);
    main.op(StoreWord, kRecv, 0).quiet(120).quiet(119, recs + 0x200, 2);
    main.op(WaitWord, kDest).load(kDest).load(kRecv + 32).load(kRecv + 16);
    main.quiet(4, 0);
    uint32_t at = r.place(main);
    ps2_kernel_install(&r.g.c, r.k);
    ASSERT_EQ(ps2_iop_install(&r.g.c, r.k, &test_hw(), iop), 1);
    r.g.c.gpr[4][0] = at;
    Fault f = tvk_test::catch_fault([&] { ps2_kernel_run(&r.g.c, r.k, tvk_kernel_test::kInterp); });

    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    uint32_t first = uint32_t(disc_byte(2048)) | uint32_t(disc_byte(2049)) << 8 | uint32_t(disc_byte(2050)) << 16 |
                     uint32_t(disc_byte(2051)) << 24;
    EXPECT_EQ(r.log(), (tvk_kernel_test::Words{1, 1, 0x77, int32_t(0x80000009u), 0x12000, 0x12080, 0x77,
                                               int32_t(first), int32_t(0x8000000Au), 5}));
    for (uint32_t i = 0; i < 4096; ++i)
        ASSERT_EQ(r.g.ram[kDest + i], disc_byte(2048 + i)) << i;
    EXPECT_EQ(iop->replies, 2u);
    EXPECT_EQ(iop->commands, 3u);
    EXPECT_EQ(iop->sectors, 2u);
    EXPECT_EQ(d_stat_word() & (1u << 5), 0u); // the kernel took the completion bit

    ps2_iop_free(iop);
    std::free(iop);
    ps2_disc_close(disc.disc);
    ps2_kernel_detail::hw_access = &ps2_kernel_detail::hw_real;
    ps2_iop_detail::iop_hw_access = &ps2_iop_detail::iop_hw_real;
}
