// Synthesizer message dispatch: SE input ports and records, the SE and
// MIDI bank lookups, pan and volume rules, MIDI controllers and pitch.
#include "iop/tests/hsyn_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace hsyn_test;

namespace {

// IOP addresses of the two bank headers. Every chunk offset written into a header counts from its
// own header, so the banks don't overlap as long as each stays under 0x10000 bytes.
constexpr uint32_t kSeHdr = 0x10000, kMidiHdr = 0x20000;
constexpr uint32_t kSampleOff = 0x1000;

// Fixture that writes a minimal SE bank and a minimal MIDI bank into IOP memory byte by byte,
// loads both and feeds messages in. The synthesizer reads bank entries when a note plays, not at
// load, so a test can edit a byte after construction and the next tick sees it. Messages put in by
// put() and midi() wait until tick() runs them.
struct Banks : Synth {
    void w8(uint32_t a, uint8_t v) { iop[a] = v; }
    // Bank fields are little-endian: the low byte goes first, and w32 builds on the same order.
    void w16(uint32_t a, uint16_t v) { w8(a, (uint8_t)v), w8(a + 1, (uint8_t)(v >> 8)); }
    void w32(uint32_t a, uint32_t v) { w16(a, (uint16_t)v), w16(a + 2, (uint16_t)(v >> 16)); }
    // A chunk at c with one entry at c + 0x20.
    void chunk1(uint32_t c) { w32(c + 0x0c, 0), w32(c + 0x10, 0x20); }

    // Address of a key's note entry: the chunk at 0x200, its timbre at 0x40, the entries at 0x10,
    // then 18 bytes a key from 60. Key 61 gives 0x10000 + 0x250 + 0x12 = 0x10262. Keys outside 60
    // to 62 have no entry there.
    uint32_t note(uint8_t key) { return kSeHdr + 0x200 + 0x40 + 0x10 + (key - 60) * 18; }

    Banks()
    {
        flat(kSampleOff, 2, 4, 3); // a looping block: 512
        // SE bank in slot 0: one channel, timbre 0 with notes 60-62.
        uint32_t h = kSeHdr;
        // Version 2. SE notes are refused at version 1, which the bank failure test uses.
        w8(h + 0x0e, 2);
        // 0xFFFFFFFF marks a chunk as absent; these header places are the ones the MIDI bank below
        // fills.
        for (uint32_t off : {0x24u, 0x28u, 0x2cu})
            w32(h + off, 0xFFFFFFFF);
        w32(h + 0x30, 0x100);
        w32(h + 0x34, 0x200);
        sample_chunk(h + 0x100);
        uint32_t c = h + 0x200;
        chunk1(c);
        w8(c + 0x20, 0);          // highest timbre
        w32(c + 0x24, 0x40);      // timbre 0
        w32(c + 0x40, 0x10);      // note entries
        // Entry size and key range. The size must agree with the factor 18 in note(), and key 63
        // falls just outside the range.
        w8(c + 0x44, 18);
        w8(c + 0x45, 60);
        w8(c + 0x46, 62);
        for (uint8_t k = 60; k <= 62; k++) {
            uint32_t n = note(k);
            // Sample 0, volume 100, pan 0, priority 3 and routing 3. The SE tests rely on these:
            // velocity 100 gives a volume of 100 x 100 = 10,000.
            w16(n, 0);
            w8(n + 3, 100);
            w8(n + 4, 0);
            w8(n + 9, 3);
            w8(n + 0x0d, 0x03);
            w16(n + 0x0e, kAdsr1Hold);
            w16(n + 0x10, kAdsr2Hold);
        }
        // The slot is also the port number, so SE notes put on port 0 look in this bank.
        ps2_hsyn_load(s.get(), 0, 0, kSeHdr);

        // MIDI bank in slot 15: program 0 -> one split over all keys -> tone 0.
        h = kMidiHdr;
        w8(h + 0x0e, 2);
        w32(h + 0x24, 0x100);
        w32(h + 0x28, 0x200);
        w32(h + 0x2c, 0x300);
        w32(h + 0x30, 0x400);
        w32(h + 0x34, 0xFFFFFFFF);
        uint32_t P = h + 0x100 + 0x20;
        chunk1(h + 0x100);
        w32(P, 0x24); // split list right after the program
        w8(P + 4, 1);
        w8(P + 6, 127);
        w8(P + 7, 64);
        w8(P + 0x0b, 60);
        uint32_t L = P + 0x24;
        // The split covers keys 0 to 127 and carries its own volume (0x10), which multiplies with
        // those of the program and the tone.
        w16(L, 0);
        w8(L + 2, 0);
        w8(L + 4, 127);
        w16(L + 6, 256);
        w16(L + 8, 256);
        w8(L + 0x0f, 60);
        w8(L + 0x10, 127);
        w8(L + 0x11, 64);
        uint32_t S = h + 0x200 + 0x20;
        chunk1(h + 0x200);
        // Velocity range 0 to 127; lowering the upper byte makes louder notes find no split.
        w8(S + 1, 0);
        w8(S + 2, 127);
        w8(S + 3, 1);
        w16(S + 4, 0);
        uint32_t T = h + 0x300 + 0x20;
        chunk1(h + 0x300);
        w16(T, 0);
        w8(T + 2, 0);
        w8(T + 4, 127);
        w8(T + 0x0b, 60);
        w8(T + 0x0d, 64);
        w8(T + 0x0f, 1);
        w8(T + 0x10, 127);
        w16(T + 0x12, kAdsr1Hold);
        w16(T + 0x14, kAdsr2Hold);
        w8(T + 0x29, 0x03);
        sample_chunk(h + 0x400);
        // MIDI voices play on port 15 and use this slot. SE messages put on port 15 are refused.
        ps2_hsyn_load(s.get(), 15, 0, kMidiHdr);
        ps2_hsyn_render_to(s.get(), 0);
    }
    // Writes a sample chunk whose entry 0 plays the block at kSampleOff at 48,000 Hz, the rate
    // that gives pitch 4096.
    void sample_chunk(uint32_t c)
    {
        chunk1(c);
        w32(c + 0x20, kSampleOff);
        w16(c + 0x24, 48000);
    }

    // The vector is gone when this returns, so the synthesizer has to take the bytes during the
    // call. Many callers ignore the result and check counters after a tick.
    int put(uint32_t id, std::initializer_list<uint8_t> b, uint32_t port = 0)
    {
        std::vector<uint8_t> v(b);
        return ps2_hsyn_put(s.get(), port, id, v.data(), (uint32_t)v.size());
    }
    // Returns void because ASSERT_EQ needs it. A failed put leaves this helper but does not stop
    // the calling test.
    void midi(std::initializer_list<uint8_t> b)
    {
        std::vector<uint8_t> v(b);
        ASSERT_EQ(ps2_hsyn_midi_put(s.get(), v.data(), (uint32_t)v.size()), 0);
    }
    uint64_t frame = 0;
    // Moves time on by 200 frames before the tick. Tests that call with a frame of their own add
    // to the same counter, so time never runs backwards.
    int tick() { return ps2_hsyn_tick(s.get(), frame += 200); }
    // First active voice with this key, or null. The pointer goes into the voice array, so it
    // stays usable over later ticks while the voice lives.
    Ps2HsynVoice *find(uint8_t key)
    {
        for (auto &v : s->voices)
            if (v.active && v.key[1] == key)
                return &v;
        return nullptr;
    }
};

TEST(HsynPut, LengthPortAndBudgetRules)
{
    Banks b;
    uint8_t d[24] = {0x90};
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 0, 1, d, 0), -1);
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 0, 1, d, 24), -1);
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 15, 1, d, 7), -1);
    // A bad length or port is refused without counting as an overrun.
    EXPECT_EQ(b.s->st.overruns, 0u);
    // A port takes 78 seven-byte messages or 128 one-byte ones in a tick, and the next is refused.
    // Port 2 still accepts after port 1 is full, so the budget is per port.
    for (int i = 0; i < 78; i++)
        ASSERT_EQ(ps2_hsyn_put(b.s.get(), 1, 1, d, 7), 0) << i;
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 1, 1, d, 7), -1);
    for (int i = 0; i < 128; i++)
        ASSERT_EQ(ps2_hsyn_put(b.s.get(), 2, 1, d, 1), 0) << i;
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 2, 1, d, 1), -1);
    EXPECT_EQ(b.s->st.overruns, 2u);
    // 78 + 128 = 206: refused messages are not counted as records.
    EXPECT_EQ(b.s->st.recs, 206u);
    b.tick(); // the tick empties the ports
    EXPECT_EQ(ps2_hsyn_put(b.s.get(), 1, 1, d, 7), 0);

    std::vector<uint8_t> m(1032, 0x00);
    EXPECT_EQ(ps2_hsyn_midi_put(b.s.get(), m.data(), 1032), 0);
    EXPECT_EQ(ps2_hsyn_midi_put(b.s.get(), m.data(), 1), -1);
    EXPECT_EQ(b.s->st.midi_overruns, 1u);
    EXPECT_EQ(b.s->st.midi_bytes, 1032u);
}

TEST(HsynSe, NoteOnLengthPitchAndCounters)
{
    Banks b;
    b.put(7, {0x90, 0, 60, 100, 0x80, 0});            // 6 bytes: not played
    b.put(7, {0x90, 0, 60, 100, 0x80, 0, 0});         // played, rate pitch
    // The last two bytes hold seven bits of pitch each, low part first: 0x10 + (0x01 << 7) = 0x90.
    // Zero in both means the pitch from the sample rate.
    b.put(8, {0x90, 0, 61, 0, 0x80, 0x10, 0x01});     // velocity 0 acts as 1, pitch 0x90
    b.put(9, {0x90, 0, 62, 100, 0x80, 0x7F, 0x7F});   // pitch clamped
    b.put(9, {0xB0, 0, 0, 5}); b.put(9, {0xB0, 0, 0, 40}); b.put(9, {0xC0, 5}); b.put(9, {0xE0});
    EXPECT_EQ(b.tick(), 1);
    // The six-byte note-on and the 0xE0 message.
    EXPECT_EQ(b.s->st.other_st, 2u);
    EXPECT_EQ(b.s->st.note_on, 3u);
    EXPECT_EQ(b.s->st.bx[5], 1u);
    EXPECT_EQ(b.s->st.other_bx, 1u);
    EXPECT_EQ(b.s->st.other_cx, 1u);
    ASSERT_TRUE(b.find(60) && b.find(61) && b.find(62));
    EXPECT_EQ(b.find(60)->pitch, 4096);
    EXPECT_EQ(b.find(60)->message_id, 7u);
    EXPECT_EQ(b.find(60)->volume, 100 * 100);
    EXPECT_EQ(b.find(61)->pitch, 0x90);
    EXPECT_EQ(b.find(61)->volume, 100);
    EXPECT_EQ(b.find(62)->pitch, 0x3FFF);
    EXPECT_EQ(b.find(60)->block_addr, kSampleOff);
    EXPECT_EQ(b.find(60)->routing, 3);
    EXPECT_EQ(b.find(60)->priority, 3);
    EXPECT_EQ(ps2_hsyn_pitch(24000, 0), 2048);
}

TEST(HsynSe, BankFailuresAreCountedAndPlayNothing)
{
    Banks b;
    b.put(1, {0x90, 0, 60, 100, 0x80, 0, 0}, 3); // slot 3 empty
    b.put(1, {0x90, 0, 63, 100, 0x80, 0, 0});    // note out of the timbre's range
    b.put(1, {0x90, 1, 60, 100, 0x80, 0, 0});    // timbre 1 missing
    b.put(1, {0x91, 0, 60, 100, 0x80, 0, 0});    // channel 1 missing
    // All messages here run in one tick, after every edit of the bank, so each edit has to use a
    // key of its own.
    b.w16(b.note(61), 5);                        // sample 5 missing
    b.put(1, {0x90, 0, 61, 100, 0x80, 0, 0});
    b.w8(b.note(62) + 2, 1);                     // a byte the synthesizer does not model
    b.put(1, {0x90, 0, 62, 100, 0x80, 0, 0});
    b.tick();
    EXPECT_EQ(b.s->st.fail_bank, 1u);
    // Key 63, timbre 1 and channel 1; the low four bits of the status byte choose the channel.
    EXPECT_EQ(b.s->st.fail_lookup, 3u);
    EXPECT_EQ(b.s->st.fail_sample, 1u);
    EXPECT_EQ(b.s->st.unsupported, 1u);
    // Key 62 still plays: the unmodelled byte is counted but does not stop the note.
    EXPECT_EQ(b.s->st.note_on, 1u);
    EXPECT_EQ(ps2_hsyn_voices(b.s.get()), 1u);
    b.w8(kSeHdr + 0x0e, 1); // version 1 refuses SE notes
    b.put(1, {0x90, 0, 60, 100, 0x80, 0, 0});
    b.tick();
    EXPECT_EQ(b.s->st.fail_bank, 2u);
}

TEST(HsynSe, PanAndVolumeRule)
{
    // The total pan is entry pan + message pan - 64, as in 127 + 97 - 64 = 160; message pan 0x80
    // leaves the entry pan alone. Message pan 0 acts as 1, so entry pan 10 gives 10 + 1 - 64 =
    // -53.
    struct Case {
        int8_t entry_pan;
        uint8_t msg_pan;
        bool mono;
        uint8_t gl, gr, normal;
    } cases[] = {
        {64, 0x80, false, 128, 128, 1},   // entry pan 64 is the centre
        {-64, 0x80, false, 128, 128, 0},  // centred, both inverted
        {127, 97, false, 62, 128, 0},     // total 160: inverted, placed at 96
        {64, 96, false, 62, 128, 1},      // right of centre: (63 - 32) x 128 / 63
        {64, 31, false, 128, 60, 1},      // left of centre: (31 - 1) x 128 / 63
        {10, 0, false, 128, 0, 1},        // total -53: inverted, placed at 53
        {-100, 0x80, true, 128, 128, 1},  // mono: equal, phase normal
    };
    for (const Case &c : cases) {
        // A fresh state for each case, so no voice or output mode carries over.
        Banks b;
        b.w8(b.note(60) + 4, (uint8_t)c.entry_pan);
        ps2_hsyn_set_output_mode(b.s.get(), c.mono ? 0 : 1);
        b.put(1, {0x90, 0, 60, 100, c.msg_pan, 0, 0});
        b.tick();
        Ps2HsynVoice *v = b.find(60);
        ASSERT_TRUE(v);
        // The right gain is worked out here: (53 - 1) x 128 / 63 = 105.
        if (c.entry_pan == 10) {
            EXPECT_EQ(v->phase_normal, 0);
            EXPECT_EQ(v->gain_r, (uint8_t)((52 * 128) / 63));
            continue;
        }
        EXPECT_EQ(v->gain_l, c.gl) << (int)c.entry_pan << " " << (int)c.msg_pan;
        EXPECT_EQ(v->gain_r, c.gr) << (int)c.entry_pan << " " << (int)c.msg_pan;
        EXPECT_EQ(v->phase_normal, c.normal);
        uint32_t w = 10000; // volume 100 x velocity 100 at port volume 256
        uint32_t l = std::min<uint32_t>(0x3FFF, (c.gl * w) >> 7), r = std::min<uint32_t>(0x3FFF, (c.gr * w) >> 7);
        // An inverted side is the negative volume in 15 bits: 10,000 becomes 32,768 - 10,000 =
        // 22,768.
        EXPECT_EQ(v->vol_l, c.normal ? l : (-l & 0x7FFF));
        EXPECT_EQ(v->vol_r, c.normal ? r : (-r & 0x7FFF));
    }
    Banks b;
    EXPECT_EQ(ps2_hsyn_set_output_mode(b.s.get(), 2), -1);
    EXPECT_EQ(b.s->st.output_mode_sets, 1u);
    b.put(1, {0x90, 0, 60, 100, 0x80, 0, 0});
    b.tick();
    // Acts on the sounding voice at once, without a tick: 10,000 x 128 / 256 = 5,000.
    ps2_hsyn_set_volume(b.s.get(), 0, 128);
    EXPECT_EQ(b.find(60)->vol_l, 5000);
    ps2_hsyn_set_volume(b.s.get(), 16, 1); // no such port
    EXPECT_EQ(b.s->port_volume[15], 256);
}

TEST(HsynSe, ReleasesCutsAndSilence)
{
    Banks b;
    b.put(1, {0x90, 0, 60, 100, 0x80, 0, 0});
    b.put(2, {0x90, 0, 61, 100, 0x80, 0, 0});
    b.put(3, {0x90, 0, 62, 100, 0x80, 0, 0});
    b.tick();
    b.put(9, {0xA0, 0, 60, 0, 0, 0, 0}); // wrong id: nothing
    b.put(0xFF, {0xA0, 0, 61, 0, 0, 0, 0}); // any id
    // A cut by id: it releases the voice started with id 3 and leaves id 1 alone.
    b.put(3, {0xC0, 0x1F});
    b.tick();
    EXPECT_FALSE(b.find(60)->released);
    EXPECT_TRUE(b.find(61)->released);
    EXPECT_EQ(b.find(61)->env_phase, PS2_HSYN_RELEASE);
    EXPECT_TRUE(b.find(62)->released);
    EXPECT_EQ(b.s->st.note_off, 2u);
    EXPECT_EQ(b.s->st.cuts, 1u);
    b.put(0, {0xC0, 0x1E, 0, 0, 0, 0, 0, 0, 0, 0}); // mask 0: every voice of the port
    b.tick();
    EXPECT_TRUE(b.find(60)->released);
    EXPECT_EQ(b.s->st.cuts, 2u);
    // 0xA0 with a velocity plays a note.
    b.put(4, {0xA0, 0, 60, 50, 0x80, 0, 0});
    b.tick();
    EXPECT_EQ(b.s->st.note_on, 4u);
    ps2_hsyn_note_off_all(b.s.get(), 0, b.frame += 10);
    EXPECT_EQ(b.s->st.all_off, 1u);
    ps2_hsyn_sound_off(b.s.get(), 0, b.frame += 10);
    EXPECT_EQ(ps2_hsyn_voices(b.s.get()), 0u);
    EXPECT_EQ(b.s->st.sound_off, 1u);
}

TEST(HsynSe, FullVoiceSetDrops)
{
    Banks b;
    // Below the 9 of every voice set up next, so the new note can steal none of the 48 and is
    // dropped.
    b.w8(b.note(60) + 9, 0); // priority 0
    for (int i = 0; i < 48; i++) {
        Ps2HsynVoice &v = b.voice(i, 0);
        v.priority = 9;
    }
    b.put(1, {0x90, 0, 60, 100, 0x80, 0, 0});
    b.tick();
    EXPECT_EQ(b.s->st.drops, 1u);
}

TEST(HsynPitch, TablesAndNoteRule)
{
    // Both tables are fixed point with 32,768 as 1.0. Fine steps divide a semitone by 128, hence
    // 12 x 128 = 1,536 to the octave.
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(ps2_hsyn_n2p_semi[k], (uint16_t)std::floor(32768.0L * std::pow(2.0L, k / 12.0L)));
    for (int k = 0; k < 128; k++)
        EXPECT_EQ(ps2_hsyn_n2p_fine[k], (uint16_t)std::floor(32768.0L * std::pow(2.0L, k / 1536.0L)));
    EXPECT_EQ(ps2_hsyn_note2pitch(60, 0, 60, 0), 4096u);
    EXPECT_EQ(ps2_hsyn_note2pitch(60, 0, 72, 0), 8192u);
    EXPECT_EQ(ps2_hsyn_note2pitch(60, 0, 84, 0), 16384u);
    EXPECT_EQ(ps2_hsyn_note2pitch(60, 0, 48, 0), 2048u);
    // One semitone down is the octave below plus 11 semitones, whose factor is 61,857. The
    // rounding gives (30,928 + 4) >> 3 = 3,866.
    EXPECT_EQ(ps2_hsyn_note2pitch(60, 0, 59, 0), (((61857u * 32768u) >> 16) + 4) >> 3);
    // A fine of -1 is one step below the next lower semitone's top fine.
    EXPECT_EQ(ps2_hsyn_note2pitch(60, -1, 60, 0), ps2_hsyn_note2pitch(60, 127, 59, 0));
    // Offsets of 24 semitones and more reuse the factor within 24-35.
    EXPECT_EQ(ps2_hsyn_note2pitch(0, 0, 36, 0), ps2_hsyn_note2pitch(0, 0, 24, 0));
}

TEST(HsynMidi, NoteOnPitchPanAndVolume)
{
    Banks b;
    // The program change has to come before the notes; bytes are handled in order within the tick.
    b.midi({0xC0, 0, 0x90, 60, 127, 0x90, 72, 127, 0x90, 84, 127});
    b.tick();
    EXPECT_EQ(b.s->st.midi_progs, 1u);
    EXPECT_EQ(b.s->st.midi_voices, 3u);
    ASSERT_TRUE(b.find(60) && b.find(72) && b.find(84));
    EXPECT_EQ(b.find(60)->pitch, 4096);
    EXPECT_EQ(b.find(72)->pitch, 8192);
    // Two octaves up would be 16,384, one over the highest pitch.
    EXPECT_EQ(b.find(84)->pitch, 16383);
    Ps2HsynVoice *v = b.find(60);
    EXPECT_EQ(v->port, 15);
    EXPECT_EQ(v->message_id, 0xFFu);
    EXPECT_EQ(v->pan_pos, 64);
    EXPECT_EQ(v->gain_l, 128);
    EXPECT_EQ(v->gain_r, 128);
    // Velocity times the program, split and tone volumes, all 127: 260,144,641 >> 14 = 15,877.
    uint32_t vv = (127u * 127 * 127 * 127) >> 14;
    EXPECT_EQ(v->vel_volume, vv);
    EXPECT_EQ(v->volume, vv); // channel volume and expression 128
    EXPECT_EQ(v->vol_l, std::min<uint32_t>(0x3FFF, (128 * vv) >> 7));
    // Channel pan right by 20: left gain (63 - 20) x 128 / 63.
    b.midi({0xB0, 10, 84});
    b.tick();
    EXPECT_EQ(v->gain_l, (43 * 128) / 63);
    EXPECT_EQ(v->gain_r, 128);
    // Volume 64 re-levels.
    b.midi({0xB0, 7, 64});
    b.tick();
    // Controller value 64 scales to 64 x 128 / 127 = 64, so the volume is about half: 7,938.
    EXPECT_EQ(v->volume, (uint16_t)((((64 * 128) / 127) * 128u * vv) >> 14));
    EXPECT_EQ(b.s->st.midi_ctl[7], 1u);
}

TEST(HsynMidi, NoteOffFreesInTheSameTickAndSustainHolds)
{
    Banks b;
    // A note-off here has one data byte, the key, with no velocity after it. Coming in the same
    // tick as its note-on, it frees the voice outright instead of releasing it.
    b.midi({0xC0, 0, 0x90, 60, 100, 0x80, 60});
    b.tick();
    EXPECT_EQ(ps2_hsyn_voices(b.s.get()), 0u);
    EXPECT_EQ(b.s->st.midi_freed, 1u);
    b.midi({0x90, 61, 100});
    b.tick();
    b.midi({0x90, 61, 0}); // velocity 0 is a note-off
    b.tick();
    EXPECT_TRUE(b.find(61)->released);
    // With the pedal down a note-off only marks the voice as held; the release waits for the pedal
    // to come up.
    b.midi({0xB0, 64, 127, 0x90, 62, 100});
    b.tick();
    b.midi({0x80, 62});
    b.tick();
    EXPECT_TRUE(b.find(62)->held);
    EXPECT_FALSE(b.find(62)->released);
    b.midi({0xB0, 64, 0});
    b.tick();
    EXPECT_FALSE(b.find(62)->held);
    EXPECT_TRUE(b.find(62)->released);
    EXPECT_EQ(b.s->st.midi_note_off, 3u);
    b.midi({0x90, 63, 100});
    b.tick();
    b.midi({0xB0, 120, 0});
    b.tick();
    // Controller 120 replaces the voice's second envelope word as well as releasing it.
    EXPECT_EQ(b.find(63)->adsr2, 0xC021);
    EXPECT_TRUE(b.find(63)->released);
}

TEST(HsynMidi, ProgramBankAndSplitFailures)
{
    Banks b;
    b.midi({0xB0, 0, 1, 0xC0, 0, 0x90, 60, 100});
    b.tick();
    EXPECT_EQ(b.s->st.midi_prog_fail, 1u);
    EXPECT_EQ(b.s->st.midi_no_prog, 1u);
    b.midi({0xB0, 0, 0, 0xC0, 5}); // no program 5
    b.tick();
    EXPECT_EQ(b.s->st.midi_prog_fail, 2u);
    // Selects a working program again, so that the next note gets as far as the velocity check:
    // 100 is above the new limit of 50.
    b.midi({0xC0, 0});
    b.tick();
    b.w8(kMidiHdr + 0x200 + 0x20 + 2, 50); // split only up to velocity 50
    b.midi({0x90, 60, 100});
    b.tick();
    EXPECT_EQ(b.s->st.midi_no_split, 1u);
    b.midi({0xB0, 3, 0}); // a controller the synthesizer does not model
    b.tick();
    EXPECT_EQ(b.s->st.midi_unsupported, 1u);
}

TEST(HsynMidi, BendRepitchesOnlyWhenChanged)
{
    Banks b;
    b.midi({0xC0, 0, 0x90, 60, 100});
    b.tick();
    Ps2HsynVoice *v = b.find(60);
    // The two bytes make 16,383, less the centre 8,192. Then 8,191 x 256 / 8,192 rounds down to
    // 255.
    b.midi({0xE0, 0x7F, 0x7F}); // +8,191 with range 256: 255/128 semitones
    b.tick();
    EXPECT_EQ(v->bend_offset, 255);
    EXPECT_EQ(v->pitch, (uint16_t)((ps2_hsyn_note2pitch(60, 255, 60, 0) * 65536u) >> 16));
    // A planted value: if the equal bend that follows recalculated the pitch, the 1 would be
    // overwritten. The message still counts as a bend.
    v->pitch = 1;
    b.midi({0xE0, 0x7F, 0x7F});
    b.tick();
    EXPECT_EQ(v->pitch, 1);
    EXPECT_EQ(b.s->st.midi_bends, 2u);
    b.midi({0xB0, 121, 0}); // reset controllers brings the bend back
    b.tick();
    EXPECT_EQ(v->pitch, 4096);
}

TEST(HsynMidi, RawParseDropsCutMessagesAndSkipsSystemBytes)
{
    Banks b;
    // The last note-on lacks its velocity byte, so key 61 never plays.
    b.midi({0xC0, 0, 0x12, 0xF8, 0xF9, 1, 2, 3, 4, 0x90, 60, 100, 0x90, 61});
    b.tick();
    EXPECT_EQ(b.s->st.midi_other, 1u);
    EXPECT_TRUE(b.find(60));
    EXPECT_FALSE(b.find(61));
    // 0xF0 skips up to 0xF7. The second 0xF0 has no end, so the note-on for key 63 is swallowed
    // with it.
    b.midi({0xF0, 1, 2, 0xF7, 0x90, 62, 100, 0xF0, 0x90, 63, 100});
    b.tick();
    EXPECT_TRUE(b.find(62));
    EXPECT_FALSE(b.find(63));
    // The program change and the notes on keys 60 and 62; skipped and cut messages do not count.
    EXPECT_EQ(b.s->st.midi_msgs, 3u);
}

} // namespace

TEST(HsynMidi, LoudToneVolumesSaturateInsteadOfWrapping)
{
    // Program, split and tone volumes of 255, 255 and 133 at velocity 127
    // come to 67,037 before the shift's 16-bit field: a louder velocity must
    // never play quieter than a softer one.
    Banks b;
    const uint32_t P = kMidiHdr + 0x100 + 0x20, L = P + 0x24, T = kMidiHdr + 0x300 + 0x20;
    b.w8(P + 6, 255);
    b.w8(L + 0x10, 255);
    b.w8(T + 0x10, 133);
    b.midi({0xC0, 0, 0x90, 60, 120, 0x90, 61, 127});
    b.tick();
    ASSERT_TRUE(b.find(60) && b.find(61));
    // 63,342, which still fits in 16 bits. Key 61 would wrap to 67,037 - 65,536 = 1,501 without
    // the limit.
    EXPECT_EQ(b.find(60)->vel_volume, (255u * 120 * 255 * 133) >> 14);
    EXPECT_EQ(b.find(61)->vel_volume, 0xFFFFu);
    EXPECT_EQ(b.find(60)->vol_l, 0x3FFFu);
    EXPECT_EQ(b.find(61)->vol_l, 0x3FFFu);
}
