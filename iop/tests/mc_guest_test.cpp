// The memory card server under a running kernel: a guest script asks for the
// card's information, creates a file, writes it and closes it by SIF RPC; the
// close is where the host hears that the card changed.
#include "iop/card/iop_mcserv.h"
#include "iop/card/ps2_mcard.h"
#include "iop/tests/kernel_guest.h"

using namespace tvk_iop_test;
using tvk_kernel_test::KernelRun;
using tvk_kernel_test::kLogArg;
using tvk_kernel_test::Script;
using tvk_kernel_test::StoreWord;
using tvk_kernel_test::WaitWord;

namespace {

// Runs a guest script that talks to the memory card server through SIF packets, then checks the
// outcome from three sides: the guest's log, the host callback, and the card image read directly.
// The test lays requests, packets and transfer records into guest memory before the run; the
// script sends them one call at a time and waits for each reply before the next. The hardware
// hooks it replaces are globals, so they are put back at the end.
constexpr uint32_t kEnd = 0x00540000, kData = 0x00550000;

struct Host {
    int calls = 0;
    // The Host comes back through the user pointer, which the test stores in card_changed_user.
    static void changed(void* user, int) {
        auto* h = static_cast<Host*>(user);
        ++h->calls;
    }
};

} // namespace

TEST(McGuest, SaveThroughRpcReachesTheCard) {
    KernelRun r;
    auto* iop = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
    d_stat_word() = 0;
    ps2_kernel_detail::hw_access = &kernel_hw;
    ps2_iop_detail::iop_hw_access = &iop_hw;
    Ps2Mcard card{};
    ASSERT_EQ(ps2_mcard_init_blank(&card), 1);
    Ps2McardTime t{0, 0, 0, 0, 1, 1, 2026};
    ps2_mcard_format(&card, &t);
    card.dirty = 0;
    Host host;
    iop->cards[0] = &card;
    iop->card_changed = Host::changed;
    iop->card_changed_user = &host;

    ps2_kernel_install(&r.g.c, r.k);
    ASSERT_EQ(ps2_iop_install(&r.g.c, r.k, &test_hw(), iop), 1);
    ASSERT_EQ(ps2_iop_mc_start(iop), 1);
    const uint32_t descriptor = iop->static_next;
    // The buffer lies at least 68 bytes past the descriptor, rounded up to a multiple of 64: a
    // descriptor at 0x1000 puts it at 0x1080.
    const uint32_t buffer = (descriptor + 68 + 63) & ~63u;

    // Requests: information, open /GAME with create, write 16 bytes, close.
    Bytes info = words({0, 0, 0, 1, 1, 1, 0, kEnd});
    Bytes open(1064, 0);
    ps2_iop_detail::wr32(open.data() + 8, 0x200);
    std::memcpy(open.data() + 20, "/GAME", 5);
    Bytes write = words({0, 0, 0, 16, 0, 0, kData, kEnd});
    write.resize(96, 0);
    // The requests are built before the run, so this 0 is the slot that open is expected to answer
    // with.
    Bytes close = words({0});
    close.resize(32, 0);
    lay(r, kData, words({0x11111111, 0x22222222, 0x33333333, 0x44444444}));
    const std::vector<std::pair<uint32_t, Bytes>> calls = {{1, info}, {2, open}, {6, write}, {3, close}};

    const uint32_t pk = kPackets, recs = kRecords;
    lay(r, pk, IopEnv::packet(0x80000000u, {kRecv}));
    lay(r, pk + 0x100, IopEnv::packet(0x80000009u, {1, 2, 3, 4, 0x80000400u}));
    lay_records(r, recs, {{pk, 0x10000, 20, 4}});
    lay_records(r, recs + 0x100, {{pk + 0x100, 0x10000, 36, 4}});
    Script main;
    main.args(0, 0x77).sys(18, 5, kLogArg).sys(22, 5);
    main.quiet(119, recs, 1).quiet(120).quiet(119, recs + 0x100, 1);
    // The word is cleared after each wait; otherwise the next wait would pass at once on the old
    // value.
    main.op(WaitWord, kRecv).op(StoreWord, kRecv, 0).quiet(120);
    for (size_t i = 0; i < calls.size(); ++i) {
        uint32_t req = pk + 0x1000 * uint32_t(i + 1), packet = req + 0x800, rec = recs + 0x200 + 0x40 * uint32_t(i);
        const Bytes& body = calls[i].second;
        lay(r, req, body);
        lay(r, packet, IopEnv::packet(0x8000000Au, {5, 6, 7, 8, calls[i].first, uint32_t(body.size()), kReplies + 64 * uint32_t(i),
                                                    64, 1, descriptor}));
        // The body is sent ahead of the packet that announces it. The packet is 56 bytes: a
        // 16-byte header and ten words.
        lay_records(r, rec, {{req, buffer, uint32_t(body.size()), 0}, {packet, 0x10000, 56, 4}});
        main.quiet(119, rec, 2).op(WaitWord, kRecv).op(StoreWord, kRecv, 0).quiet(120);
        main.load(kReplies + 64 * uint32_t(i));
    }
    main.quiet(4, 0);
    r.g.c.gpr[4][0] = r.place(main);
    Fault f = tvk_test::catch_fault([&] { ps2_kernel_run(&r.g.c, r.k, tvk_kernel_test::kInterp); });

    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    std::vector<int32_t> log = r.log();
    std::vector<int32_t> results;
    // 0x77 is the argument registered with kLogArg above, so log entries of that value are not
    // call results.
    for (int32_t v : log)
        if (v != 0x77)
            results.push_back(v);
    // The two kernel calls, then one result a call: new formatted card, slot 0, 16 bytes, closed.
    EXPECT_EQ(results, (std::vector<int32_t>{1, 1, -1, 0, 16, 0}));
    EXPECT_EQ(host.calls, 1); // only the close let the save through
    EXPECT_EQ(r.g.get32(kEnd + 4), 8000u); // free clusters from the information call
    // A separate info and file table are used here, so the bytes read back come from the card
    // image and not from the server's own state.
    Ps2McardInfo ci;
    ASSERT_EQ(ps2_mcard_probe(&card, &ci), 0);
    Ps2McardFile files[3] = {};
    ASSERT_EQ(ps2_mcard_open(&card, &ci, files, 0, "/GAME", 1, &t), 0);
    uint8_t back[16];
    EXPECT_EQ(ps2_mcard_read(&card, &ci, &files[0], back, 16), 16);
    EXPECT_EQ(Bytes(back, back + 16), Bytes(r.g.ram.get() + kData, r.g.ram.get() + kData + 16));

    ps2_mcard_free(&card);
    ps2_iop_free(iop);
    std::free(iop);
    ps2_kernel_detail::hw_access = &ps2_kernel_detail::hw_real;
    ps2_iop_detail::iop_hw_access = &ps2_iop_detail::iop_hw_real;
}
