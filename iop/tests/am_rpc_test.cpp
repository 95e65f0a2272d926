// The sound driver module through SIF RPC on server 17: replies and faults,
// the IOP heap use of init, bank transfers driven by the guest, the catch-up
// from the kernel's IOP poll at exact tick times, and mixing into a block.
#include "iop/sound/ps2_iop_am.h"
#include "iop/tests/am_test_util.h"
#include "iop/tests/iop_env.h"

#include <cstring>

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kServer = 17;
constexpr uint64_t kSecond = 294912000;
constexpr uint32_t kBd0 = 0x100000, kBd1 = 0x108000;

struct Am {
    IopEnv e{false};
    uint32_t d = 0, buf = 0;

    Am() {
        e.open_channel();
        EXPECT_EQ(ps2_iop_detail::start_module(e.iop, "AMSOUND", nullptr, 0), 1);
        d = e.bind(kServer, &buf);
    }
    Ps2IopAm* am() const { return e.iop->am; }
    uint64_t& clock() { return e.g.c.cycles; }

    // A call with words a0.. (padded to 64 bytes); the reply data.
    Bytes call(uint32_t function, std::vector<uint32_t> a = {}, uint32_t reply = 0) {
        a.resize(16);
        e.call(d, buf, function, words(a), reply);
        return e.get(kReplies, reply);
    }
    int32_t reply(uint32_t function, std::vector<uint32_t> a, uint32_t reply = 4) {
        return int32_t(word(call(function, std::move(a), reply), 0));
    }
    Ps2IopAmStats stats() const {
        Ps2IopAmStats s;
        ps2_iop_am_stats(e.iop, &s);
        return s;
    }
};

TEST(AmRpc, StartsThroughTheHookAndFreesOnReset) {
    Am a;
    ASSERT_NE(a.am(), nullptr);
    EXPECT_EQ(a.am()->bd_bank, -1);
    EXPECT_NE(a.am()->spu_mem, nullptr);
    // The three reply areas come from the static area, in order.
    EXPECT_EQ(a.am()->reply_b, a.am()->reply_a + 512);
    EXPECT_EQ(a.am()->reply_c, a.am()->reply_b + 64);
    ps2_iop_detail::release_modules(a.e.iop);
    EXPECT_EQ(a.e.iop->am, nullptr);
    ps2_iop_am_free(nullptr);
    ps2_iop_am_sync(a.e.iop); // nothing without the module
    int16_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ps2_iop_am_mix(a.e.iop, kSecond, block, 4, 0x8000, 0x8000, 0x8000, 0x8000);
    EXPECT_EQ(block[7], 8);
}

TEST(AmRpc, FaultsOfTheFunctionTable) {
    Am a;
    struct Case {
        uint32_t function;
        std::vector<uint32_t> args;
        uint32_t reply;
        const char* message;
        uint32_t detail;
    };
    const Case cases[] = {
        {35, {}, 0, "AMSOUND: function number past the module's table (undefined in the module)", 35},
        {2, {}, 0, "AMSOUND: function not implemented yet", 2},
        {30, {}, 0, "AMSOUND: function not implemented yet", 30},
        {0, {}, 4, "AMSOUND: reply expected from a NULL buffer (to confirm)", 0},
        {4, {7, 64}, 4, "AMSOUND: sequence group past the module's tables (undefined in the module)", 4},
        {10, {0xFFFFFFFEu}, 4, "AMSOUND: sequence group past the module's tables (undefined in the module)", 10},
        {17, {1, 64}, 4, "AMSOUND: MIDI sequence id other than 0 (reads outside the module's 1-byte table)", 17},
        {18, {1}, 0, "AMSOUND: MIDI sequence id other than 0 (written past the module's tables)", 18},
        {19, {2}, 4, "AMSOUND: MIDI sequence id other than 0 (reads outside the module's tables)", 19},
        {22, {5}, 0, "AMSOUND: MIDI sequence id other than 0 or -1 (reads outside the module's 1-byte table)", 22},
        {23, {16, 64}, 12, "AMSOUND: bank number past the module's tables (undefined in the module)", 23},
        {27, {0, 16}, 0, "AMSOUND: bank number past the module's tables (undefined in the module)", 27},
        {26, {2, 1}, 4, "AMSOUND: buffer number other than 0 or 1 (writes outside the module's table)", 26},
    };
    for (const Case& c : cases)
        expect_iop_fault(
            a.e, [&] { a.call(c.function, c.args, c.reply); }, c.message, kServer, c.detail);
    // A number past the table is not counted; the others are.
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.calls, std::size(cases) - 1);
    EXPECT_EQ(s.illegal, 1u);
    EXPECT_EQ(s.functions[2], 1u);
}

TEST(AmRpc, InitTakesTheBdBuffersFromTheHeapOnce) {
    Am a;
    a.call(1);
    EXPECT_EQ(a.am()->bd_buffers[0], kBd0);
    EXPECT_EQ(a.am()->bd_buffers[1], kBd1);
    EXPECT_EQ(a.e.iop->heap_count, 2u);
    a.call(1);
    EXPECT_EQ(a.e.iop->heap_count, 2u);
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.init, 1);
    EXPECT_EQ(s.spu_map[1], 0x22010u);
    EXPECT_EQ(s.spu_map[16], 0x1CFF80u);
    // Function 3 moves the map by the module's base.
    a.call(3, {0, 0x100});
    EXPECT_EQ(a.stats().spu_map[1], 0x5110u);
    // Function 23 answers its header buffer and both BD buffers, freeing the old header.
    Bytes r = a.call(23, {2, 0x40}, 12);
    EXPECT_EQ(word(r, 0), kBd1 + 0x8000);
    EXPECT_EQ(word(r, 4), kBd0);
    EXPECT_EQ(word(r, 8), kBd1);
    EXPECT_EQ(word(a.call(23, {2, 0x80}, 12), 0), kBd1 + 0x8000);
    EXPECT_EQ(a.e.iop->heap_count, 3u);
}

// A voice started at a bank's base reads the bank's first block; the banks
// keep their room and the even ones their places.
TEST(AmRpc, DefaultMapStartsEveryBankOnABlock) {
    Am a;
    a.call(1);
    const Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.spu_map[0], 0x5010u);
    EXPECT_EQ(s.spu_map[2], 0x3F000u);
    for (uint32_t k = 0; k < 16; ++k) {
        Ps2HsynVoice v{};
        ps2_hsyn_voice_start(&a.am()->hsyn, &v, s.spu_map[k]);
        EXPECT_EQ(v.block_addr, s.spu_map[k]) << "bank " << k;
        const uint32_t next = k < 15 ? s.spu_map[k + 1] : 0x5010 + s.spu_map[16];
        EXPECT_GE(next - s.spu_map[k], 0x1CFF0u) << "bank " << k;
    }
}

TEST(AmRpc, InitWithoutHeapRoomFaults) {
    Am a;
    while (ps2_iop_heap_alloc(a.e.iop, 0x10000))
        ;
    expect_iop_fault(
        a.e, [&] { a.call(1); }, "AMSOUND: no IOP memory for the BD buffers", kServer, 1);
    EXPECT_EQ(a.am()->initialised, 0);
}

TEST(AmRpc, PollTicksAtExactCycleCounts) {
    Am a;
    a.clock() += kSecond;
    a.e.poll();
    a.call(31, {3, 0, 100});
    EXPECT_EQ(a.am()->ticks, 0u); // nothing ticks before init
    uint64_t t0 = a.clock();
    a.call(1);
    a.clock() = t0 + PS2_IOP_AM_TICK - 1;
    a.e.poll();
    EXPECT_EQ(a.am()->ticks, 0u);
    a.clock() = t0 + PS2_IOP_AM_TICK;
    a.e.poll();
    EXPECT_EQ(a.am()->ticks, 1u);
    EXPECT_EQ(a.am()->next_tick, t0 + 2 * PS2_IOP_AM_TICK);
    // A second of idle time is one step of about 240 ticks.
    a.clock() = t0 + PS2_IOP_AM_TICK + kSecond;
    a.e.poll();
    EXPECT_EQ(a.am()->ticks, 1 + kSecond / PS2_IOP_AM_TICK);
    EXPECT_EQ(a.am()->hsyn.rendered_to, (t0 + 2 * PS2_IOP_AM_TICK) / 6144);
}

TEST(AmRpc, BankTransferDrivenByTheGuest) {
    Am a;
    a.call(1);
    uint64_t t0 = a.clock();
    Bytes r = a.call(23, {1, 0x40}, 12);
    uint32_t header = word(r, 0);
    uint8_t* ram = a.e.iop->ram;
    std::memset(ram + kBd0, 0x11, 0x8000);
    EXPECT_EQ(a.reply(24, {1, 0, 0x10000, 0, 0, header}), 1);
    uint32_t spu = a.am()->spu_map[1];
    EXPECT_EQ(a.am()->spu_mem[spu + 0x7FFF], 0x11);
    EXPECT_EQ(a.am()->spu_mem[spu + 0x8000], 0);
    EXPECT_EQ(a.reply(25, {}), 0);
    // While it runs, the functions that would disturb it refuse.
    EXPECT_EQ(a.reply(24, {2, 0, 0x100}), 0);
    EXPECT_EQ(a.reply(23, {16, 0x40}, 12), -1); // and check nothing
    EXPECT_EQ(a.reply(4, {9, 0x40}), -1);
    EXPECT_EQ(a.reply(17, {3, 0x40}), -1);
    EXPECT_EQ(a.stats().midi_ready_refused, 1u);

    std::memset(ram + kBd1, 0x22, 0x8000);
    EXPECT_EQ(a.reply(26, {1, 1}), 0);
    a.clock() = t0 + PS2_IOP_AM_TICK;
    a.e.poll();
    EXPECT_EQ(a.reply(25, {}), 1);
    EXPECT_EQ(a.am()->spu_mem[spu + 0xFFFF], 0x22);
    EXPECT_EQ(a.am()->loads, 0u);
    a.clock() = t0 + 2 * PS2_IOP_AM_TICK;
    a.e.poll();
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.bd_loads, 1u);
    EXPECT_EQ(s.bd_voice_trans, -1);
    EXPECT_EQ(s.bd_transfers, 2u);
    EXPECT_EQ(s.bd_spu_bytes, 0x10000u);
    EXPECT_EQ(s.banks[1].loaded, 1);
    EXPECT_EQ(s.banks[1].header, header);
    EXPECT_EQ(a.reply(25, {}), -1);
}

TEST(AmRpc, BankTransferOutsideSpuMemoryFaults) {
    Am a;
    a.call(1);
    a.call(3, {0x1FF000});
    expect_iop_fault(
        a.e, [&] { a.call(24, {0, 0, 0x8000}, 4); }, "AMSOUND: BD transfer outside SPU2 memory", kServer, 24);
}

// An SE block with sequence 0 of set 0 playing a note for a while, placed at
// the group's heap buffer.
struct SeAm : Am {
    am_test::Rig rig;
    uint32_t block = 0;
    SeAm() {
        call(1);
        rig.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0xA0, 0x00, 0xFF});
        block = uint32_t(reply(4, {0, 0x8000}));
        std::memcpy(e.iop->ram + block, rig.ram.data() + am_test::kBlock, 0x8000);
        call(5, {0, 0, 0, block});
    }
};

TEST(AmRpc, SePlayStopAndAutoStop) {
    SeAm a;
    EXPECT_EQ(a.block, int32_t(kBd1 + 0x8000));
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.sesq_readies, 1u);
    EXPECT_EQ(s.sesq_loads, 1u);
    EXPECT_EQ(s.sesq_loaded[0], 1);
    EXPECT_EQ(s.sesq_volumes[0], 127);
    int32_t slot = a.reply(7, {0, 0, 0});
    ASSERT_GE(slot, 0);
    EXPECT_EQ(a.am()->groups[0].auto_stop_count, 1u);
    EXPECT_EQ(a.am()->groups[0].auto_stop[0], slot);
    a.call(9, {0, 0, 90});
    EXPECT_EQ(a.reply(10, {0}), 90);
    // Stopping the slot leaves it for the tick to release.
    a.call(8, {0, uint32_t(slot), 0});
    EXPECT_EQ(a.stats().sesq_seq_stops, 1u);
    a.clock() += PS2_IOP_AM_TICK;
    a.e.poll();
    EXPECT_EQ(a.am()->groups[0].auto_stop_count, 0u);
    // Group -1 silences ports 0-8, each counted.
    a.call(8, {0xFFFFFFFFu, 0xFFFFFFFFu, 0});
    s = a.stats();
    EXPECT_EQ(s.sesq_stop_alls, 1u + 7u); // function 4 counts one as well
    for (int p = 0; p < 15; ++p)
        EXPECT_EQ(s.sound_off_se[p], p < 9 ? 1u : 0u) << p;
    EXPECT_EQ(s.sound_off_calls, 9u);
}

TEST(AmRpc, SePlayRefusals) {
    SeAm a;
    // The group's port is the bank in transfer.
    a.call(24, {0, 0, 0x10000}, 4);
    EXPECT_EQ(a.reply(7, {0, 0, 0}), -1);
    EXPECT_EQ(a.stats().sesq_play_refused, 1u);
    a.am()->bd_bank = -1;
    // A full auto-stop list.
    for (int i = 0; i < 16; ++i)
        ASSERT_GE(a.reply(7, {0, 0, 0}), 0) << i;
    EXPECT_EQ(a.reply(7, {0, 0, 0}), -1);
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.sesq_play_calls, 18u);
    EXPECT_EQ(s.sesq_play_refused, 2u);
}

// After init a group has no output port until function 4 gives it one: a
// block loaded straight away plays, but its messages go nowhere; function 7
// is not refused on a bank 0 transfer either.
TEST(AmRpc, GroupWithoutFunction4HasNoPort) {
    Am a;
    a.call(1);
    am_test::Rig rig;
    rig.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x00, 0xFF});
    std::memcpy(a.e.iop->ram + 0x40000, rig.ram.data() + am_test::kBlock, 0x8000);
    a.call(5, {2, 0, 0, 0x40000});
    EXPECT_EQ(a.am()->groups[2].default_port, 255u);
    a.call(24, {0, 0, 0x10000}, 4);
    ASSERT_GE(a.reply(7, {2, 0, 0}), 0);
    a.clock() += 2 * PS2_IOP_AM_TICK;
    a.call(25, {}, 4);
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.sesq.ends, 1u);
    for (int p = 0; p < PS2_SESQ_PORTS; ++p)
        EXPECT_EQ(s.sesq.messages[p], 0u) << p;
}

TEST(AmRpc, PortsMasterVolumeEffectAndDirectInput) {
    Am a;
    a.call(31, {16, 0, 100});
    a.call(31, {4, 0, 0x3FFF});
    a.call(29, {0x1234});
    a.call(33, {20});
    a.call(15, {2, 77, 0x81, 5, 1, 0x10, 0x81});
    a.call(15, {6});
    // Effect on core 1 only: a1 = mode, depths at +8 and +10, a3 delay, a4 feedback.
    a.call(34, {2, 4, 0x00200010u, 30, 40});
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.port_volume_calls, 2u);
    EXPECT_EQ(s.port_volume_ignored, 1u);
    EXPECT_EQ(s.port_volume_set, 1u << 4);
    EXPECT_EQ(s.port_volumes[4], 0x3FFF);
    EXPECT_EQ(s.master_calls, 1u);
    EXPECT_EQ(s.master_volume[3], 0x1234);
    EXPECT_EQ(s.sound_off_ignored, 1u);
    EXPECT_EQ(s.sein_calls, 2u);
    EXPECT_EQ(s.sein_ignored, 1u);
    EXPECT_EQ(s.sein_ids[2], 77u);
    const uint8_t msg[7] = {0xA0, 0x01, 0x05, 0x01, 0x10, 0x01, 0x01};
    EXPECT_EQ(std::memcmp(s.sein_last[2], msg, 7), 0);
    EXPECT_EQ(s.effect[0].present, 0);
    EXPECT_EQ(s.effect[1].present, 1);
    EXPECT_EQ(s.effect[1].mode, 0x104u);
    EXPECT_EQ(s.effect[1].mode_given, 4u);
    EXPECT_EQ(s.effect[1].depth_left, 0x10);
    EXPECT_EQ(s.effect[1].depth_right, 0x20);
    EXPECT_EQ(s.effect[1].delay, 30u);
    EXPECT_EQ(s.effect[1].feedback, 40u);
    EXPECT_EQ(s.effect_const[0], 0xFF0u);
    EXPECT_EQ(s.effect_const[1], 0xFCCu);
    // The synthesizer's unit 1 took the preset, cleared.
    EXPECT_EQ(a.am()->hsyn.reverb[0].preset, 0u);
    EXPECT_EQ(a.am()->hsyn.reverb[1].preset, 4u);
    EXPECT_EQ(s.hsyn.rev_sets, 1u);
}

TEST(AmRpc, MidiBufferLoadAndPlayWithoutASong) {
    Am a;
    a.call(1);
    uint32_t block = uint32_t(a.reply(17, {0, 0x100}));
    EXPECT_EQ(block, kBd1 + 0x8000);
    a.call(18, {0, 0, 0, block}); // an empty block: nothing to play
    EXPECT_EQ(a.reply(19, {0}), 0);
    a.call(20, {0xFFFFFFFFu, 0});
    Ps2IopAmStats s = a.stats();
    EXPECT_EQ(s.midi_ready_calls, 1u);
    EXPECT_EQ(s.midi_seq_set, 1u);
    EXPECT_EQ(s.midi_seq_refused, 1u);
    EXPECT_EQ(s.midi_stops, 1u);
    EXPECT_EQ(s.sound_off_port15, 1u);
    EXPECT_EQ(s.midi_playing, 0);
}

TEST(AmRpc, MixFillsABlockWithTheFourFactors) {
    Am a;
    a.call(1);
    Ps2IopAm* am = a.am();
    constexpr int n = 512;
    uint64_t t = 100 * uint64_t(n) * 6144;
    std::vector<int16_t> block(2 * n, 5);
    ps2_iop_am_mix(a.e.iop, t, block.data(), n, 0x8000, 0x8000, 0x8000, 0x8000);
    EXPECT_EQ(block[0], 5); // silence adds nothing
    EXPECT_EQ(am->hsyn.st.mixed, uint64_t(n));
    // Output already rendered for those frames is mixed with the factors:
    // core 0 left, core 0 right, core 1 left, core 1 right.
    uint64_t frame = t / 6144;
    for (uint64_t f = frame - n; f < frame; ++f) {
        int32_t* c = am->hsyn.dry[f % PS2_HSYN_RING];
        c[0] = 1000, c[1] = 2000, c[2] = 3000, c[3] = 4000;
    }
    ps2_iop_am_mix(a.e.iop, t, block.data(), n, 0x8000, 0x4000, 0x2000, 0);
    for (int j : {0, n - 1}) {
        EXPECT_EQ(block[2 * j], 5 + 1000 + 750) << j;
        EXPECT_EQ(block[2 * j + 1], 5 + 1000) << j;
    }
}

} // namespace
