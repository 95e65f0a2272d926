// Sound driver module clock: no ticks before init, idle skipping, bank
// transfers piece by piece, auto-stop and the end of a MIDI song.
#include "iop/tests/am_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace am_test;

namespace {

// The two halves of the transfer buffer, 0x8000 bytes apart, which is also the size of one piece.
constexpr uint32_t kBd0 = 0x100000, kBd1 = 0x108000;
constexpr uint64_t kSecond = 294912000;

// The constructor sets the module up but doesn't initialise it, so a test can look at the state
// before init.
struct Driver : Rig {
    Driver() { ps2_am_setup(am.get(), ram.data(), kRam, snd.data()); }
    void init(uint64_t now = 0) { ps2_am_init(&io, am.get(), now, kBd0, kBd1); }
    // Runs the ticks due up to and including tick n after init at 0.
    void to_tick(uint64_t n) { ps2_am_catch_up(&io, am.get(), n * PS2_IOP_AM_TICK); }
};

TEST(AmDriver, NothingTicksBeforeInitAndIdleTimeCostsOneStep)
{
    Driver d;
    ps2_am_catch_up(&d.io, d.am.get(), kSecond);
    EXPECT_EQ(d.am->ticks, 0u);
    d.init();
    EXPECT_EQ(d.am->spu_map[1], 0x22010u);
    EXPECT_EQ(d.am->spu_map[15], 0x1B7FA0u);
    ps2_am_catch_up(&d.io, d.am.get(), kSecond);
    // Skipped idle ticks are still counted, although they cost no work.
    EXPECT_EQ(d.am->ticks, kSecond / PS2_IOP_AM_TICK); // 239 ticks in one second
    // The next tick lies after the current time by at most one tick: one due exactly now has
    // already run.
    EXPECT_GT(d.am->next_tick, kSecond);
    EXPECT_LE(d.am->next_tick, kSecond + PS2_IOP_AM_TICK);
    // The synthesizer stands at the time of the first tick, which shows that the remaining idle
    // ticks were jumped over.
    EXPECT_EQ(d.am->hsyn.rendered_to, PS2_IOP_AM_TICK / 6144u); // the synthesizer ran once
}

TEST(AmDriver, PlayingSequencesTickEveryStep)
{
    Driver d;
    d.init();
    d.am->groups[0].data_addr = kBlock;
    // Init leaves the default port at 255, which sends nothing, so the test names a port itself.
    d.am->groups[0].default_port = 0;
    // The delta 0xA0 0x00 is (0x20 << 7) + 0 = 4096. The slot makes about 995 steps in a second,
    // so it is still playing after one second and finished after five.
    d.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0xA0, 0x00, 0xFF}); // end after 4,096 steps
    ASSERT_EQ(ps2_sesq_load(&d.io, d.am.get(), 0), 0u);
    uint32_t slot = ps2_sesq_select(&d.io, d.am.get(), 7, 0, 0, 0);
    // Mode 1 without 0x100: the slot doesn't free itself at the end, so the in_use check below
    // proves that the auto-stop list did it.
    ps2_sesq_play_switch(&d.io, d.am.get(), 7, 0, slot, 1);
    d.am->groups[0].auto_stop[0] = (int8_t)slot;
    d.am->groups[0].auto_stop_count = 1;
    ps2_am_catch_up(&d.io, d.am.get(), kSecond);
    EXPECT_EQ(d.am->ticks, 239u);
    // 127,476,864 units over 128,000 give 995 whole steps. The equality also shows that the
    // remainder is carried from tick to tick.
    EXPECT_EQ(d.am->groups[0].slots[slot].steps, 239u * 533376u / 128000u);
    // The end releases the auto-stop slot in the tick that sees it.
    ps2_am_catch_up(&d.io, d.am.get(), 5 * kSecond);
    EXPECT_EQ(d.am->groups[0].auto_stop_count, 0u);
    EXPECT_EQ(d.am->groups[0].auto_stop[0], -1);
    EXPECT_EQ(d.am->groups[0].in_use, 0u);
}

TEST(AmDriver, BankTransferInPiecesThenLoad)
{
    Driver d;
    d.init();
    d.am->bank_headers[2] = 0x30000;
    // The two halves hold different patterns, so a byte in sound memory tells which half it came
    // from.
    for (uint32_t i = 0; i < 0x8000; i++)
        d.ram[kBd0 + i] = (uint8_t)i, d.ram[kBd1 + i] = (uint8_t)(i ^ 0x5A);
    // 0x10000 bytes make two pieces. The first is copied by the start call itself, as the checks
    // before any tick show.
    EXPECT_EQ(ps2_am_bd_start(&d.io, d.am.get(), 2, 0x10000, 0x30000), 1u);
    EXPECT_EQ(ps2_am_bd_start(&d.io, d.am.get(), 3, 0x100, 0), 0u); // one at a time
    uint32_t base = d.am->spu_map[2];
    EXPECT_EQ(d.snd[base + 0x7FFF], 0xFF);
    EXPECT_EQ(d.am->spu_bytes, 0x8000u);
    d.to_tick(1); // nothing marked yet
    EXPECT_EQ(d.am->transfers, 1u);
    // Marks the second half as filled; the copy itself waits for the next tick.
    ps2_am_bd_mark(&d.io, d.am.get(), 1, 1);
    d.to_tick(2);
    EXPECT_EQ(d.am->bd_current, 1u);
    // Byte 0x8001 of the bank is byte 1 of the second piece, so it has to be 1 ^ 0x5A.
    EXPECT_EQ(d.snd[base + 0x8001], 1 ^ 0x5A);
    EXPECT_EQ(d.am->spu_bytes, 0x10000u);
    // The last piece has arrived, but the bank is loaded one tick later.
    EXPECT_EQ(d.am->loads, 0u);
    d.to_tick(3);
    EXPECT_EQ(d.am->loads, 1u);
    EXPECT_EQ(d.am->bd_bank, -1);
    EXPECT_EQ(d.am->banks[2].spu_addr, base);
    EXPECT_EQ(d.am->hsyn.banks[2].header, 0x30000u);
    EXPECT_EQ(d.am->hsyn.banks[2].present, 1);
    // A bank of one piece is complete at the first tick.
    EXPECT_EQ(ps2_am_bd_start(&d.io, d.am.get(), 3, 0x8000, 0), 1u);
    d.to_tick(4);
    EXPECT_EQ(d.am->loads, 2u);
    // There are two halves, numbered 0 and 1, so 2 faults, as does bank 16 below.
    EXPECT_THROW(ps2_am_bd_mark(&d.io, d.am.get(), 2, 1), IopFault);
    EXPECT_THROW(ps2_am_bd_start(&d.io, d.am.get(), 16, 1, 0), IopFault);
}

TEST(AmDriver, SongEndClearsTheModulePlayingFlag)
{
    Driver d;
    d.init();
    d.am->midi.data_addr = kBlock;
    d.song(0, {0x00, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00});
    ASSERT_EQ(ps2_midi_load(&d.io, d.am.get(), 0), 0u);
    ASSERT_EQ(ps2_midi_select(&d.io, d.am.get(), 19, 0, 0), 0u);
    ASSERT_EQ(ps2_midi_play_switch(&d.io, d.am.get(), 19, 0, 1), 0u);
    // Set by hand because the song was started through the sequencer functions directly; the tick
    // has to clear it when the song ends.
    d.am->midi_playing = 1;
    d.to_tick(1);
    EXPECT_EQ(d.am->midi_playing, 0);
    EXPECT_EQ(d.am->hsyn.st.midi_msgs, 3u); // the note and the two stop messages
}

TEST(AmDriver, SilencePortVolumesDirectInputAndBankLoad)
{
    Driver d;
    d.init();
    // Port -1 stands for all sixteen and port 16 is ignored. Together with the single call for
    // port 3 this makes the 17 all-off calls and the count of 2 for port 3 checked below.
    ps2_am_silence(d.am.get(), -1, 0);
    ps2_am_silence(d.am.get(), 16, 0);
    ps2_am_silence(d.am.get(), 3, 0);
    EXPECT_EQ(d.am->silence_calls, 3u);
    EXPECT_EQ(d.am->silence_ignored, 1u);
    EXPECT_EQ(d.am->silence_port15, 1u);
    EXPECT_EQ(d.am->silence_se[3], 2u);
    EXPECT_EQ(d.am->silence_se[14], 1u);
    EXPECT_EQ(d.am->hsyn.st.all_off, 17u);

    ps2_am_port_volume(d.am.get(), 16, 9);
    EXPECT_EQ(d.am->port_volume_ignored, 1u);
    EXPECT_EQ(d.am->port_volume_set, 0u);
    // With -1 all sixteen ports are set, one bit each in port_volume_set.
    ps2_am_port_volume(d.am.get(), -1, 128);
    EXPECT_EQ(d.am->port_volume_set, 0xFFFFu);
    EXPECT_EQ(d.am->hsyn.port_volume[15], 128);

    // Input 2 arrives at synthesizer port 11. Values are cut to seven bits, 0x83 becoming 3, and
    // the last word is split into two 7-bit halves: 0x81 is 129 = 1 * 128 + 1, hence 1 and 1.
    const uint32_t a[7] = {2, 0x77, 0x83, 61, 90, 0x40, 0x81};
    ps2_am_se_input(d.am.get(), a);
    const Ps2HsynPort &q = d.am->hsyn.se_ports[11];
    ASSERT_EQ(q.count, 1u);
    EXPECT_EQ(q.records[0].message_id, 0x77u);
    const uint8_t want[7] = {0xA0, 0x03, 61, 90, 0x40, 0x01, 0x01};
    EXPECT_EQ(std::memcmp(q.records[0].data, want, 7), 0);
    const uint32_t off[7] = {2, 0x77, 1, 61, 0, 0x40, 0x81}; // velocity 0: no pan or pitch
    ps2_am_se_input(d.am.get(), off);
    EXPECT_EQ(q.records[1].data[4], 0);
    // Input 6 doesn't exist: it is counted as ignored and the count for input 2 stays at 2.
    const uint32_t bad[7] = {6, 0, 0, 0, 0, 0, 0};
    ps2_am_se_input(d.am.get(), bad);
    EXPECT_EQ(d.am->sein_ignored, 1u);
    EXPECT_EQ(d.am->sein_msgs[2], 2u);

    // Loading the bank in transfer takes the header given with the transfer.
    ASSERT_EQ(ps2_am_bd_start(&d.io, d.am.get(), 4, 0x10000, 0x34000), 1u);
    // Bank 5 is not in transfer, so its header comes from this table, while bank 4 takes the one
    // given to the start call.
    d.am->bank_headers[5] = 0x35000;
    ps2_am_bank_load(&d.io, d.am.get(), 4, 0, 0);
    ps2_am_bank_load(&d.io, d.am.get(), 5, 1, 0);
    EXPECT_EQ(d.am->hsyn.banks[0].header, 0x34000u);
    EXPECT_EQ(d.am->hsyn.banks[0].sound_base, d.am->spu_map[4]);
    EXPECT_EQ(d.am->hsyn.banks[1].header, 0x35000u);
    EXPECT_EQ(d.am->sound_offs, 2u);
    EXPECT_THROW(ps2_am_bank_load(&d.io, d.am.get(), 1, 16, 0), IopFault);
}

} // namespace
