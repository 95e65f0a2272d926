// MIDI sequencer: tempo and step timing, running status, the same-time
// rule, compression, NRPN loops, seeking, muting, volumes and tempo controls.
#include "iop/tests/am_test_util.h"

#include <gtest/gtest.h>

using namespace am_test;

namespace {

constexpr uint32_t kFail = 0xFFFFFFFFu;
using Bytes = std::vector<uint8_t>;

struct Midi : Rig {
    Midi() { am->midi.data_addr = kBlock; }
    uint32_t start(const Bytes &track, uint16_t division = 480, const Bytes &table = {})
    {
        song(0, track, division, table);
        if (ps2_midi_load(&io, am.get(), 0) != 0)
            return kFail;
        if (ps2_midi_select(&io, am.get(), 9, 0, 0) != 0)
            return kFail;
        return ps2_midi_play_switch(&io, am.get(), 9, 0, 1);
    }
    uint32_t tick() { return ps2_midi_tick(&io, am.get()); }
    // Ticks until something is sent; the tick number (1-based), or 0.
    int ticks_until_output(int limit)
    {
        for (int t = 1; t <= limit; t++) {
            tick();
            if (am->hsyn.midi_fill)
                return t;
        }
        return 0;
    }
    int count(const Bytes &out, uint8_t status)
    {
        int n = 0;
        for (uint8_t b : out)
            n += b == status;
        return n;
    }
};

const Bytes kEnd = {0xFF, 0x2F, 0x00};

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const Bytes &p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

TEST(MidiLoad, ChecksTheBlockAndTheSong)
{
    Midi m;
    EXPECT_EQ(ps2_midi_load(&m.io, m.am.get(), 1), kFail);
    m.w32(kMidi + 4, 0);
    EXPECT_EQ(ps2_midi_load(&m.io, m.am.get(), 0), kFail);
    EXPECT_EQ(m.am->midi.flags, 0u);
    m.w32(kMidi + 4, 0x4d696469);
    m.song(0, cat({{0x00}, kEnd}));
    EXPECT_EQ(ps2_midi_load(&m.io, m.am.get(), 0), 0u);
    EXPECT_EQ(ps2_midi_select(&m.io, m.am.get(), 9, 0, 4), kFail); // highest song is 3
    EXPECT_EQ(m.am->midi.song, -1);
    EXPECT_EQ(ps2_midi_play_switch(&m.io, m.am.get(), 9, 0, 1), kFail);
    EXPECT_EQ(ps2_midi_select(&m.io, m.am.get(), 9, 0, 0), 0u);
    EXPECT_EQ(m.am->midi.step_size, 133333u);
    m.song(1, cat({{0x00}, kEnd}), 0);
    EXPECT_THROW(ps2_midi_select(&m.io, m.am.get(), 9, 0, 1), IopFault);
}

TEST(MidiTiming, FirstNoteOnFirstTickAndTwoQuarterNotesASecond)
{
    Midi m;
    // delta 0 note-on 60; delta 960 (0x87 0x40) note-off 60 in running status; end
    ASSERT_EQ(m.start(cat({{0x00, 0x90, 60, 100, 0x87, 0x40, 60, 0, 0x00}, kEnd})), 0u);
    EXPECT_EQ(m.tick(), 1u);
    EXPECT_EQ(m.midi_out(), (Bytes{0x90, 60, 100}));
    // 960 steps of 133,333 units at 533,376 a tick: tick 240.
    EXPECT_EQ(m.ticks_until_output(400), 239);
    Bytes out = m.midi_out();
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3), (Bytes{0x90, 60, 0}));
    // The end sends sustain off and all notes off on the used channel.
    EXPECT_EQ(Bytes(out.begin() + 3, out.end()), (Bytes{0xB0, 64, 0, 0xB0, 123, 0}));
    EXPECT_EQ(m.am->midi.flags & (PS2_MIDI_PLAYING | PS2_MIDI_ENDED), (uint32_t)PS2_MIDI_ENDED);
    EXPECT_EQ(m.am->midi_ends, 1u);
    EXPECT_EQ(m.tick(), 0u);
    EXPECT_EQ(ps2_midi_play_switch(&m.io, m.am.get(), 9, 0, 1), kFail); // ended: select again
}

TEST(MidiTiming, SameTimeRuleAndCompression)
{
    Midi m;
    // The high bit in the note-on's velocity means no delta follows.
    ASSERT_EQ(m.start(cat({{0x00, 0x90, 60, 0xE4, 0x91, 61, 100, 0x10, 0xA0, 0x00, 0x10}, kEnd}), 480,
                      Bytes{0x92, 70, 0x93, 71}),
              0u);
    m.tick();
    EXPECT_EQ(m.midi_out(), (Bytes{0x90, 60, 100, 0x91, 61, 100}));
    m.ticks_until_output(10);
    // Compressed 0xA0 with d = 0x00 picks entry 0: 0x92 70, velocity 7.
    EXPECT_EQ(m.midi_out(), (Bytes{0x92, 70, 7}));
}

TEST(MidiTiming, TempoMetaChangesTheStepAndABadLengthEnds)
{
    Midi m;
    ASSERT_EQ(m.start(cat({{0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00}, kEnd})), 0u); // 250,000 us
    m.tick();
    EXPECT_EQ(m.am->midi.tempo, 250000u);
    EXPECT_EQ(m.am->midi.step_size, (250000u * 128 / 480 * 256) / 256);
    Midi n;
    ASSERT_EQ(n.start(cat({{0x00, 0xFF, 0x51, 0x02, 0x03, 0xD0, 0x00, 0x90, 60, 100}, kEnd})), 0u);
    EXPECT_EQ(n.tick(), 0u);
    EXPECT_TRUE(n.midi_out().empty());
}

// Track: loop start (NRPN 0, id 5), a note, loop end (NRPN 1, data 5, count), end.
Bytes loop_track(uint8_t count)
{
    return cat({{0x00, 0xB0, 99, 0, 0x00, 0xB0, 6, 5, 0x00, 0x90, 60, 100, 0x0A, 0xB0, 99, 1, 0x00, 0xB0, 6, 5,
                 0x00, 0xB0, 38, count, 0x0A},
                kEnd});
}

TEST(MidiLoops, CountedLoopPlaysItsPartCountPlusOneTimes)
{
    Midi m;
    ASSERT_EQ(m.start(loop_track(2)), 0u);
    Bytes all;
    for (int t = 0; t < 100 && m.am->midi.flags & PS2_MIDI_PLAYING; t++) {
        m.tick();
        Bytes o = m.midi_out();
        all.insert(all.end(), o.begin(), o.end());
    }
    EXPECT_EQ(m.count(all, 0x90), 3);
    EXPECT_EQ(m.am->midi_loops, 2u);
    EXPECT_EQ(m.am->midi_ends, 1u);

    Midi f;
    ASSERT_EQ(f.start(loop_track(0)), 0u);
    for (int t = 0; t < 200; t++)
        f.tick();
    EXPECT_EQ(f.am->midi.flags & PS2_MIDI_PLAYING, (uint32_t)PS2_MIDI_PLAYING);
    EXPECT_GT(f.am->midi_loops, 10u);
}

TEST(MidiLoops, NinthLoopIdFaultsAndARepeatedIdOverwrites)
{
    Midi m;
    Bytes t = {0x00, 0xB0, 99, 0};
    for (uint8_t id = 0; id < 8; id++)
        t.insert(t.end(), {0x00, 0xB0, 6, id});
    t.insert(t.end(), {0x00, 0xB0, 6, 3, 0x00, 0xB0, 6, 8, 0x00});
    t.insert(t.end(), kEnd.begin(), kEnd.end());
    ASSERT_EQ(m.start(t), 0u);
    try {
        m.tick();
        FAIL() << "no fault";
    } catch (const IopFault &f) {
        EXPECT_STREQ(f.what(), "MODMIDI: ninth loop start (written past the module's loop table)");
    }
    EXPECT_EQ(m.am->midi.loops[3].id, 3);
    EXPECT_EQ(m.am->midi.loops[3].pos, m.am->midi.loops[7].pos + 4); // the later start
}

// A song at one step a tick unit (tempo 4 us, division 512) whose endless
// loop jumps from step 1 back to step 0: every step is a new parse, so the
// per-parse cap never trips, yet one tick would parse some 18 million events.
// The tick's own cap stops the song (counted) instead of stalling the game.
TEST(MidiLoops, EventsOfOneTickAreCapped)
{
    Midi m;
    Bytes t = {0x00, 0xFF, 0x51, 3, 0, 0, 4, 0x00, 0xB0, 99, 0, 0x00, 0xB0, 6, 0};
    for (int i = 0; i < 30; i++)
        t.insert(t.end(), {0x00, 0xD0, 0x10});
    t.insert(t.end(), {0x01, 0xB0, 99, 1, 0x00, 0xB0, 6, 0, 0x00, 0xB0, 38, 0, 0x00});
    t.insert(t.end(), kEnd.begin(), kEnd.end());
    ASSERT_EQ(m.start(t, 512), 0u);
    EXPECT_EQ(m.tick(), 0u);
    EXPECT_EQ(m.am->midi.flags & PS2_MIDI_PLAYING, 0u);
    Ps2MidiStats s;
    ps2_midi_stats(m.am.get(), &s);
    EXPECT_EQ(s.runaways, 1u);
    EXPECT_EQ(s.ends, 0u);
    EXPECT_GT(s.loops, 400000u);
    EXPECT_EQ(m.tick(), 0u); // and it stays stopped
    EXPECT_EQ(m.am->midi_runaways, 1u);
}

TEST(MidiSeek, NoJumpsWhileSeekingAndBackwardsRewinds)
{
    Midi m;
    m.song(0, loop_track(0));
    ASSERT_EQ(ps2_midi_load(&m.io, m.am.get(), 0), 0u);
    ASSERT_EQ(ps2_midi_select(&m.io, m.am.get(), 9, 0, 0), 0u);
    EXPECT_EQ(ps2_midi_set_location(&m.io, m.am.get(), 9, 0, 5), 0u);
    EXPECT_EQ(m.am->midi.now, 5u);
    EXPECT_EQ(ps2_midi_set_location(&m.io, m.am.get(), 9, 0, 15), 0u); // past the loop end
    EXPECT_EQ(m.am->midi_loops, 0u);
    EXPECT_TRUE(m.midi_out().empty());
    EXPECT_EQ(m.am->midi.channels_used, 1u);
    EXPECT_EQ(ps2_midi_set_location(&m.io, m.am.get(), 9, 0, 3), 0u);
    EXPECT_EQ(m.am->midi.now, 3u);
    EXPECT_EQ(m.am->midi.next_step, 10u);
    EXPECT_EQ(ps2_midi_set_location(&m.io, m.am.get(), 9, 0, 30), kFail); // the song ends at 20
    EXPECT_EQ(m.am->midi.now, 20u);
}

TEST(MidiOutput, Controller32MutesAndVolumesScale)
{
    Midi m;
    ASSERT_EQ(m.start(cat({{0x00, 0xB0, 32, 1, 0x00, 0x90, 60, 100, 0x00, 0xB0, 32, 0, 0x00, 0x90, 61, 100,
                            0x00, 0xB0, 7, 100, 0x00},
                           kEnd})),
              0u);
    m.tick();
    Bytes out = m.midi_out();
    // Muted: the controller 32 value 1, the note 60. Unmuted from the next 32.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 9), (Bytes{0xB0, 32, 0, 0x90, 61, 100, 0xB0, 7, 100}));

    Midi v;
    v.song(0, cat({{0x00, 0x90, 60, 100, 0x7F}, kEnd}));
    ASSERT_EQ(ps2_midi_load(&v.io, v.am.get(), 0), 0u);
    ASSERT_EQ(ps2_midi_select(&v.io, v.am.get(), 9, 0, 0), 0u);
    EXPECT_EQ(ps2_midi_volume_change(&v.io, v.am.get(), 0, 0x10, 5), kFail);
    EXPECT_EQ(ps2_midi_volume_change(&v.io, v.am.get(), 0, 0xFF, 0x90), 0u); // counts as 127, not playing
    EXPECT_TRUE(v.midi_out().empty());
    EXPECT_EQ(v.am->midi.channel_volume[5], 127);
    ASSERT_EQ(ps2_midi_play_switch(&v.io, v.am.get(), 9, 0, 1), 0u);
    v.midi_out(); // the channel records replayed at play
    EXPECT_EQ(ps2_midi_volume2(&v.io, v.am.get(), 0, 0xFF, 64), 0u);
    Bytes o = v.midi_out();
    ASSERT_EQ(o.size(), 48u);
    EXPECT_EQ(Bytes(o.begin(), o.begin() + 3), (Bytes{0xB0, 7, (127 * 128 * 64) >> 14}));
    EXPECT_EQ(ps2_midi_volume2(&v.io, v.am.get(), 0, 3, 255), 0u);
    EXPECT_EQ(v.midi_out(), (Bytes{0xB3, 7, std::min(127, (127 * 255 * 64) >> 14)}));
}

TEST(MidiTempo, Controls)
{
    Midi m;
    EXPECT_EQ(ps2_midi_get_abs_tempo(m.am.get(), 0), 0u);
    EXPECT_EQ(ps2_midi_get_tempo(m.am.get(), 0), 0u);
    ASSERT_EQ(m.start(cat({{0x00}, kEnd})), 0u);
    ps2_midi_set_tempo(&m.io, m.am.get(), 9, 0, 60000000);
    EXPECT_EQ(ps2_midi_get_abs_tempo(m.am.get(), 0), 20u);
    ps2_midi_set_tempo(&m.io, m.am.get(), 9, 0, 200000);
    EXPECT_EQ(ps2_midi_get_abs_tempo(m.am.get(), 0), 255u);
    ps2_midi_set_abs_tempo(&m.io, m.am.get(), 9, 0, 120);
    EXPECT_EQ(ps2_midi_get_tempo(m.am.get(), 0), 500000u);
    ps2_midi_set_rel_tempo(&m.io, m.am.get(), 9, 0, 512);
    EXPECT_EQ(m.am->midi.step_size, 133333u / 2);
    EXPECT_EQ(ps2_midi_get_rel_tempo(m.am.get(), 0), 512u);
    EXPECT_THROW(ps2_midi_set_abs_tempo(&m.io, m.am.get(), 9, 0, 0x100), IopFault);
    EXPECT_THROW(ps2_midi_set_rel_tempo(&m.io, m.am.get(), 9, 0, 0), IopFault);
}

TEST(MidiOutput, SysexCountsButNeverReachesTheSynthesizer)
{
    Midi m;
    ASSERT_EQ(m.start(cat({{0x00, 0xF0, 0x00, 0x03, 1, 2, 3, 0x00, 0x90, 60, 100, 0x00}, kEnd})), 0u);
    m.tick();
    EXPECT_EQ(m.midi_out(), (Bytes{0x90, 60, 100, 0xB0, 64, 0, 0xB0, 123, 0}));
    EXPECT_EQ(m.am->midi_sysex, 1u);
    EXPECT_EQ(m.am->midi_bytes, 4u + 9u);
}

// A system exclusive length of 2^32 - 9 (it also steps the read position
// back 9 bytes, into a text event, where a delta time and a data byte with no
// running status end the song) is far over the tick's budget: an overrun, not
// an event whose length wraps the budget and the byte count.
TEST(MidiOutput, HugeSysexLengthIsAnOverrun)
{
    Midi m;
    ASSERT_EQ(m.start({0x00, 0xFF, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x8F, 0xFF, 0xFF, 0xFF, 0x77}),
              0u);
    m.tick();
    EXPECT_EQ(m.am->midi_ends, 1u);
    EXPECT_EQ(m.am->midi_sysex, 0u);
    EXPECT_EQ(m.am->midi_overruns, 1u);
    EXPECT_EQ(m.am->midi_bytes, 0u);
}

} // namespace
