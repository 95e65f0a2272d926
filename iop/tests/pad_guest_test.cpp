// The pad server under a running kernel: a guest script initialises the pad
// library's server and opens port 0 by SIF RPC, then waits in idle until the
// vblanks, polled by the kernel's event advance, have published valid frames
// into both halves of its pad buffer.
#include "iop/pad/iop_padman.h"
#include "iop/pad/ds2_model.h"
#include "iop/tests/kernel_guest.h"

using namespace tvk_iop_test;
using tvk_kernel_test::KernelRun;
using tvk_kernel_test::kLogArg;
using tvk_kernel_test::Script;
using tvk_kernel_test::StoreWord;
using tvk_kernel_test::WaitWord;

namespace {

// Lays out SIF packets and DMA records in guest memory, then runs a guest script that sends them
// in turn: receive address, bind, init and open. The call packet names a descriptor worked out
// before the run, not one taken from the bind reply. After the open is answered the script logs
// words from both halves of the pad buffer, and the host side checks the end of that log and the
// server's counters.
constexpr uint32_t kPadBuf = 0x00570000;

void hold_cross(void*, int port, Ps2Ds2* pad) {
    if (port == 0)
        pad->buttons = PS2_DS2_CROSS;
}

} // namespace

TEST(PadGuest, FramesReachThePadBufferWhileTheGameWaits) {
    KernelRun r;
    auto* iop = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
    d_stat_word() = 0;
    ps2_kernel_detail::hw_access = &kernel_hw;
    ps2_iop_detail::iop_hw_access = &iop_hw;
    iop->pad_input = hold_cross;

    Script main;
    main.args(0, 0x77).sys(18, 5, kLogArg).sys(22, 5);
    ps2_kernel_install(&r.g.c, r.k);
    ASSERT_EQ(ps2_iop_install(&r.g.c, r.k, &test_hw(), iop), 1);
    ASSERT_EQ(ps2_iop_pad_start(iop, nullptr), 1);
    // The bind is expected to take the next static IOP memory, with its buffer at the first
    // 64-byte boundary past 68 bytes: 0x1000 gives 0x1080. Static memory taken in between would
    // misdirect the call.
    const uint32_t descriptor = iop->static_next;
    const uint32_t buffer = (descriptor + 68 + 63) & ~63u;

    // Receive address, bind, init (command 16) and open (command 1) of port 0 slot 0.
    const uint32_t pk = kPackets, recs = kRecords;
    lay(r, pk, IopEnv::packet(0x80000000u, {kRecv}));
    lay(r, pk + 0x100, IopEnv::packet(0x80000009u, {1, 2, 3, 4, 0x80000100u}));
    Bytes init = words({16, 0, 0, 0, 0});
    init.resize(128, 0);
    Bytes open = words({1, 0, 0, 0, kPadBuf});
    open.resize(128, 0);
    lay(r, pk + 0x200, init);
    lay(r, pk + 0x300, open);
    Bytes call = IopEnv::packet(0x8000000Au, {5, 6, 7, 8, 0, 128, kReplies, 128, 1, descriptor});
    lay(r, pk + 0x400, call);
    lay_records(r, recs, {{pk, 0x10000, 20, 4}});
    lay_records(r, recs + 0x100, {{pk + 0x100, 0x10000, 36, 4}});
    // The request goes first, so it is in the server's buffer when the call packet arrives.
    lay_records(r, recs + 0x200, {{pk + 0x200, buffer, 128, 0}, {pk + 0x400, 0x10000, 56, 4}});
    lay_records(r, recs + 0x300, {{pk + 0x300, buffer, 128, 0}, {pk + 0x400, 0x10000, 56, 4}});

    main.quiet(119, recs, 1).quiet(120).quiet(119, recs + 0x100, 1);
    // The receive word is cleared after each answer, or the next wait would pass on the old one.
    main.op(WaitWord, kRecv).op(StoreWord, kRecv, 0).quiet(120);
    main.quiet(119, recs + 0x200, 2).op(WaitWord, kRecv).op(StoreWord, kRecv, 0).quiet(120);
    main.quiet(119, recs + 0x300, 2).op(WaitWord, kRecv);
    main.load(kReplies + 12);
    // Frames alternate between the halves, so both lengths must turn nonzero before the heads are
    // loaded.
    main.op(WaitWord, kPadBuf + 96).op(WaitWord, kPadBuf + 128 + 96);
    main.load(kPadBuf).load(kPadBuf + 128).load(kPadBuf + 28).quiet(4, 0);
    r.g.c.gpr[4][0] = r.place(main);
    Fault f = tvk_test::catch_fault([&] { ps2_kernel_run(&r.g.c, r.k, tvk_kernel_test::kInterp); });

    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    std::vector<int32_t> log = r.log();
    ASSERT_GE(log.size(), 4u);
    // Buttons are active low: a mask of 0x4000 would give 0xBFFF4100.
    const uint32_t frame_head = 0x41u << 8 | uint32_t(uint8_t(~PS2_DS2_CROSS)) << 16 |
                                uint32_t(uint8_t(~PS2_DS2_CROSS >> 8)) << 24;
    EXPECT_EQ(uint32_t(log[log.size() - 4]), 1u); // open answered 1
    EXPECT_EQ(uint32_t(log[log.size() - 3]), frame_head);
    EXPECT_EQ(uint32_t(log[log.size() - 2]), frame_head);
    EXPECT_EQ(uint32_t(log[log.size() - 1]) >> 24, 0x5Au);
    Ps2IopPadStats s;
    ps2_iop_pad_stats(iop, &s);
    EXPECT_EQ(s.commands[16], 1u);
    EXPECT_EQ(s.commands[1], 1u);
    EXPECT_GE(s.vblanks, 10u);
    EXPECT_EQ(s.frames, s.vblanks);

    ps2_iop_free(iop);
    std::free(iop);
    // These hooks are global and outlive the test.
    ps2_kernel_detail::hw_access = &ps2_kernel_detail::hw_real;
    ps2_iop_detail::iop_hw_access = &ps2_iop_detail::iop_hw_real;
}
