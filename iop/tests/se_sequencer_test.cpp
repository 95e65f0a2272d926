// SE sequencer: load checks, slot selection, timing against the module tick,
// messages and their routing, budgets, stop, cut and restart.
#include "iop/tests/am_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace am_test;

namespace {

// Plays small hand-written event lists through the sequencer and checks the messages that reach
// each port. A test writes its sequences, loads the group, selects a slot for a sequence, switches
// the slot to play and then ticks. Loading resets group settings such as the volume, so tests
// change those after it. Reading a port's output also empties it, which is why some reads discard
// their result before the next check.
constexpr uint32_t kFail = 0xFFFFFFFFu;

struct Se : Rig {
    // Refers to group 0 inside the module state that the base class holds, so a test's change to
    // it is seen by the next sequencer call.
    Ps2SesqGroup &g = am->groups[0];
    Se()
    {
        g.data_addr = kBlock;
        g.default_port = 2;
    }
    uint32_t load() { return ps2_sesq_load(&io, am.get(), 0); }
    uint32_t select(uint32_t q, uint32_t set = 0) { return ps2_sesq_select(&io, am.get(), 5, 0, set, q); }
    // Mode 1 plays, 0 stops and keeps the position, 2 cuts. Adding 0x100 to play frees the slot
    // when the sequence ends.
    uint32_t play(uint32_t slot, uint32_t mode = 1) { return ps2_sesq_play_switch(&io, am.get(), 5, 0, slot, mode); }
    uint32_t tick() { return ps2_sesq_tick(&io, am.get()); }
    // Slot 0 on port 2 gives 0xF1000002. The port is the one the message was routed to, not always
    // the default.
    uint32_t id(uint32_t slot, uint32_t port = 2) { return 0xF1u << 24 | slot << 16 | port; }
};

TEST(SesqLoad, ChecksTagsAndResetsTheGroup)
{
    Se s;
    s.g.group_volume = 3;
    EXPECT_EQ(s.load(), 0u);
    EXPECT_EQ(s.g.group_volume, 127);
    EXPECT_EQ(s.g.se_chunk, kSe);
    EXPECT_EQ(s.g.data_scale, 1000);
    s.w32(kSe + 4, 0); // a bad SE tag
    EXPECT_EQ(s.load(), kFail);
    // A failed load leaves no chunk address from the earlier good one.
    EXPECT_EQ(s.g.se_chunk, 0u);
    // The good tag goes back first, so that the next failure can only come from the word at 0x38.
    s.w32(kSe + 4, 0x53657371);
    s.w32(kBlock + 0x38, 0xFFFFFFFF);
    EXPECT_EQ(s.load(), kFail);
    s.g.data_addr = 0;
    EXPECT_EQ(s.load(), kFail);
}

TEST(SesqTiming, FirstEventOnFirstTickAndEventsStepsApart)
{
    Se s;
    // delta 0, note 60; delta 250, note 61; delta 0, end
    s.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x81, 0x7A, 0x90, 0, 61, 100, 0x00, 0xFF});
    ASSERT_EQ(s.load(), 0u);
    uint32_t slot = s.select(0);
    EXPECT_EQ(slot, 0u);
    EXPECT_EQ(s.g.slots[0].step_size, 128000u);
    EXPECT_EQ(s.play(slot), 0u);
    EXPECT_EQ(s.tick(), 1u);
    auto out = s.se_out(2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message_id, s.id(0));
    ASSERT_EQ(out[0].length, 7);
    // Velocity 100 passes unchanged at full volume, and the fifth byte is the pan, 64 being the
    // centre.
    const uint8_t want[7] = {0x90, 0, 60, 100, 64, 0, 0};
    EXPECT_EQ(std::memcmp(out[0].data, want, 7), 0);
    // 250 steps at 128,000 units a step and 533,376 a tick: tick 60.
    for (int t = 2; t < 60; t++) {
        s.tick();
        ASSERT_TRUE(s.se_out(2).empty()) << t;
    }
    // 59 ticks make 31,469,184 units, short of the 32,000,000 needed; 60 make 32,002,560. The
    // first tick therefore counts as elapsed time too. The result drops from 1 to 0 because the
    // slot no longer plays.
    EXPECT_EQ(s.tick(), 0u); // tick 60 sends note 61 and reaches the end
    out = s.se_out(2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].data[2], 61);
    EXPECT_EQ(ps2_sesq_status(&s.io, s.am.get(), 5, 0, slot), (uint32_t)(PS2_SESQ_SELECTED | PS2_SESQ_ENDED));
    EXPECT_EQ(s.am->se_ends, 1u);
    // Play on an ended slot restarts from the first delta time.
    EXPECT_EQ(s.play(slot), 0u);
    s.tick();
    EXPECT_EQ(s.se_out(2).size(), 1u);
}

TEST(SesqTiming, TimeScalesAndTheirFault)
{
    Se s;
    s.se_sequence(0, {0x00, 0xFF}, 2000);
    s.se_sequence(1, {0x00, 0xFF}, 31);
    ASSERT_EQ(s.load(), 0u);
    uint32_t slot = s.select(0);
    EXPECT_EQ(s.g.slots[slot].step_size, 32000u);
    try {
        // A scale of 31 comes out as 0, so selecting already faults, before any play or tick.
        s.select(1);
        FAIL() << "no fault";
    } catch (const IopFault &f) {
        EXPECT_STREQ(f.what(), "MODSESQ: time scale 0 (division trap in the module)");
        EXPECT_EQ(f.code, 17u);
        EXPECT_EQ(f.detail, 5u);
    }
}

TEST(SesqSlots, SelectionCursorLimitsAndSlotChecks)
{
    Se s;
    s.se_sequence(0, {0x00, 0xFF});
    ASSERT_EQ(s.load(), 0u);
    EXPECT_EQ(s.select(5), kFail); // no such sequence: the cursor still moves
    EXPECT_EQ(s.am->slot_cursor, 0u);
    // The failed selection used up position 0, so the first slot handed out is 1 and slot 0 comes
    // last.
    for (uint32_t k = 1; k < 32; k++)
        ASSERT_EQ(s.select(0), k);
    EXPECT_EQ(s.select(0), 0u); // wraps from 31 to 0
    EXPECT_EQ(s.select(0), kFail);
    // 31 selections in the loop and the wrapped one; the two failures are not counted.
    EXPECT_EQ(s.am->se_selects, 32u);
    EXPECT_EQ(ps2_sesq_unselect(&s.io, s.am.get(), 5, 0, 3), 0u);
    EXPECT_EQ(ps2_sesq_unselect(&s.io, s.am.get(), 5, 0, 3), kFail);
    EXPECT_EQ(ps2_sesq_in_play(&s.io, s.am.get(), 5, 0, 3), kFail);
    EXPECT_EQ(ps2_sesq_in_play(&s.io, s.am.get(), 5, 0, 4), 0u);
    EXPECT_EQ(ps2_sesq_status(&s.io, s.am.get(), 5, 0, 35), kFail); // bit 3 is free
    // 36 wraps to bit 4, which is selected, so the check passes and the slot number itself faults.
    // 35 wraps to the free bit 3 and just fails.
    EXPECT_THROW(ps2_sesq_status(&s.io, s.am.get(), 5, 0, 36), IopFault);
    s.play(4);
    EXPECT_EQ(ps2_sesq_unselect(&s.io, s.am.get(), 5, 0, 4), kFail); // playing
}

TEST(SesqMessages, VolumesPanAndRouting)
{
    Se s;
    s.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x00, 0x90, 0, 61, 100, 0x00, 0xFF}, 1000, 100, 64 + 20);
    ASSERT_EQ(s.load(), 0u);
    s.g.group_pan = 64 - 50;
    s.g.ports[0] = 4; // set 0 goes to port 4
    s.g.set_numbers[0] = 0;
    s.play(s.select(0));
    s.tick();
    auto out = s.se_out(4);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].message_id, s.id(0, 4));
    // The volumes give 16129 * 100 / 16129 = 100, then 100 * 100 * 127 / 16129 = 78 after integer
    // division.
    EXPECT_EQ(out[0].data[3], ((127 * 127 * 100) / 16129 * 100 * 127) / 16129);
    // Offsets from the centre add up: +20 from the sequence and -50 from the group give -30, so
    // 34.
    EXPECT_EQ(out[0].data[4], 64 - 30);
    // A first port entry of 0xFF sends everything to the default port.
    Se t;
    t.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x00, 0xFF});
    ASSERT_EQ(t.load(), 0u);
    t.g.ports[0] = 0xFF;
    t.g.set_numbers[1] = 0;
    t.g.ports[1] = 4;
    t.play(t.select(0));
    t.tick();
    EXPECT_EQ(t.se_out(2).size(), 1u);
    EXPECT_EQ(t.se_out(4).size(), 0u);
    // Pans clamp to -127.
    Se u;
    u.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x00, 0xFF}, 1000, 127, 0x80);
    ASSERT_EQ(u.load(), 0u);
    // Both pans count as signed: -128 and -128 less 64 give -320, which is held at -127, the byte
    // 0x81.
    u.g.group_pan = -128;
    u.play(u.select(0));
    u.tick();
    EXPECT_EQ(u.se_out(2)[0].data[4], 0x81);
}

TEST(SesqMessages, ControlEventLengths)
{
    Se s;
    s.se_sequence(0, {0x00, 0xB0, 1, 2, 0, 0x81, 0x00, 9,     // selector 0: V of 2 bytes, x, trailing 0
                      0x00, 0xB0, 1, 2, 2,                    // selector 2
                      0x00, 0xB0, 1, 2, 7, 5, 100,            // selector 7: scaled velocity
                      0x00, 0xC0, 16, 1, 2, 3, 4, 5, 6,       // 8 bytes
                      0x00, 0xC0, 127,                        // nothing
                      0x00, 0xC0, 0x00 /*selector 0*/, 1, 2, 3,
                      0x00, 0xC0, 0x01 /* other: the delta starts here */, 0xF5,
                      0x00, 0xFF});
    ASSERT_EQ(s.load(), 0u);
    s.play(s.select(0));
    s.tick();
    auto out = s.se_out(2);
    // Seven control events give five messages: C0 127 sends nothing, and neither does the last C0,
    // whose 0x01 is read as a delta of one step. A tick covers about four steps of 128,000 units,
    // so the end is still reached in this tick.
    ASSERT_EQ(out.size(), 5u);
    // Four bytes up to the selector, two of V, x and the added 0 make 8.
    EXPECT_EQ(out[0].length, 8);
    EXPECT_EQ(out[0].data[7], 0);
    EXPECT_EQ(out[1].length, 4);
    EXPECT_EQ(out[2].length, 7);
    EXPECT_EQ(out[2].data[5], 100);
    EXPECT_EQ(out[3].length, 8);
    EXPECT_EQ(out[4].length, 6);
    EXPECT_EQ(s.am->se_unknown, 0u);
    EXPECT_EQ(s.am->se_ends, 1u);
}

TEST(SesqMessages, LongMessageFaults)
{
    Se s;
    // V goes on while the high bit is set, here for 12 bytes, so the message would need 4 + 12 + 1
    // + 1 = 18.
    s.se_sequence(0, {0x00, 0xB0, 1, 2, 0, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x0C, 9});
    ASSERT_EQ(s.load(), 0u);
    s.play(s.select(0));
    try {
        s.tick();
        FAIL() << "no fault";
    } catch (const IopFault &f) {
        EXPECT_STREQ(f.what(), "MODSESQ: message longer than the module's buffer (undefined in the module)");
        EXPECT_EQ(f.detail, 0u);
    }
}

TEST(SesqMessages, PortBudgetDrops79thMessage)
{
    Se s;
    std::vector<uint8_t> ev = {0x00};
    // Each group ends with the delta of the event after it, so the closing 0xFF needs none of its
    // own. All deltas are 0, which puts the 100 notes into one tick.
    for (int i = 0; i < 100; i++)
        ev.insert(ev.end(), {0x90, 0, 60, 100, 0x00});
    ev.push_back(0xFF);
    s.se_sequence(0, ev);
    ASSERT_EQ(s.load(), 0u);
    s.play(s.select(0));
    s.tick();
    EXPECT_EQ(s.se_out(2).size(), 78u);
    EXPECT_EQ(s.am->se_ports[2].messages, 78u);
    // Dropped messages are still counted: 78 + 22 = 100.
    EXPECT_EQ(s.am->se_ports[2].drops, 22u);
    EXPECT_EQ(s.am->se_ports[2].bytes_used, 0u); // back to 0 after the tick
}

TEST(SesqSwitch, StopCutResumeUnknownAndRelease)
{
    Se s;
    s.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x83, 0x00, 0x90, 0, 61, 100, 0x00, 0xFF});
    s.se_sequence(1, {0x00, 0x90, 0, 60, 100, 0x00, 0x85});
    s.se_sequence(2, {0x00, 0x90, 0, 60, 100, 0x00, 0x12});
    s.se_sequence(3, {0x00, 0xFF});
    ASSERT_EQ(s.load(), 0u);
    uint32_t a = s.select(0);
    EXPECT_EQ(s.play(a, 0), 0u); // stop while not playing: nothing sent
    EXPECT_TRUE(s.se_out(2).empty());
    EXPECT_EQ(s.play(a, 2), 0u); // cut sends the stop message anyway
    auto out = s.se_out(2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].length, 2);
    EXPECT_EQ(out[0].data[0], 0xC0);
    EXPECT_EQ(out[0].data[1], 0x1F);
    EXPECT_EQ(s.am->se_cuts, 1u);
    s.play(a);
    s.tick();
    s.se_out(2);
    s.play(a, 0); // stop keeps the position
    EXPECT_EQ(s.se_out(2).size(), 1u);
    uint32_t steps = s.g.slots[a].steps;
    EXPECT_EQ(s.play(a), 0u);
    EXPECT_EQ(s.play(a), kFail); // already playing
    EXPECT_EQ(s.g.slots[a].steps, steps);
    // The delta 0x83 0x00 is 384 steps, about 93 ticks in all. The limit of 200 ends the loop if
    // the note never comes, and the condition itself takes the message out.
    for (int t = 0; t < 200 && s.se_out(2).empty(); t++)
        s.tick();
    EXPECT_GE(s.g.slots[a].steps, 384u);

    // An unknown status counts and sends the stop message; a byte below
    // 0x80 does the same without the count.
    uint32_t b = s.select(1), c = s.select(2);
    s.play(b), s.play(c);
    s.tick();
    out = s.se_out(2);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].data[1], 0x1F);
    EXPECT_EQ(s.am->se_unknown, 1u);
    // The cut, the stop while playing and the two bad events make 4; the stop on an idle slot
    // added nothing.
    EXPECT_EQ(s.am->se_cuts, 4u);
    // 0 rather than a failure: the slot has stopped but is still selected.
    EXPECT_EQ(ps2_sesq_in_play(&s.io, s.am.get(), 5, 0, c), 0u);

    // The release option frees the slot when it ends.
    uint32_t d = s.select(3);
    // 0x101 is play plus the release option.
    s.play(d, 0x101);
    s.tick();
    EXPECT_EQ(ps2_sesq_status(&s.io, s.am.get(), 5, 0, d), kFail);
}

TEST(SesqSwitch, StopBySetAndSequenceReleasesMatchingSlots)
{
    Se s;
    s.se_sequence(0, {0x00, 0x90, 0, 60, 100, 0x7F, 0xFF});
    s.se_sequence(1, {0x00, 0xC3, 0x1F, 0, 0, 0x00, 0xFF});
    ASSERT_EQ(s.load(), 0u);
    uint32_t a = s.select(0), b = s.select(0);
    s.play(a), s.play(b);
    s.tick();
    s.se_out(2);
    s.play(s.select(1));
    s.tick();
    auto out = s.se_out(2);
    ASSERT_EQ(out.size(), 2u);
    // The messages carry the ids of the matching slots, not of the slot whose event sent them.
    EXPECT_EQ(out[0].message_id, s.id(a));
    EXPECT_EQ(out[1].message_id, s.id(b));
    EXPECT_EQ(out[0].data[0], 0xC3);
    // Sending the stop message does not end the slot's own play; its end event is still 127 steps
    // away.
    EXPECT_EQ(ps2_sesq_in_play(&s.io, s.am.get(), 5, 0, a), 1u);
    // Nine matching slots overflow the working buffer.
    for (int i = 0; i < 7; i++)
        s.select(0);
    // The seven new slots are never played, so being selected is enough to match: with a and b
    // they make nine.
    s.play(s.select(1));
    EXPECT_THROW(s.tick(), IopFault);
}

} // namespace
