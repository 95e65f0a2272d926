// Malformed input to the synthesizer: sample data that never ends, pitches
// at both ends, reverb units, presets and voice numbers out of range, and
// long jumps of the frame clock. Nothing may crash or run away; refusals are
// counted where the synthesizer counts them.
#include "iop/tests/hsyn_test_util.h"

#include <gtest/gtest.h>

using hsyn_test::Synth;

namespace {

Ps2HsynStats stats(const Ps2Hsyn *s)
{
    Ps2HsynStats st;
    ps2_hsyn_stats(s, &st);
    return st;
}

} // namespace

TEST(HsynMalformed, SampleWithoutAnEndFlagPlaysOnAroundSoundMemory)
{
    // 4 KiB of sound memory, no block with an end flag; the voice starts on
    // the last block and must come round to the first and stay on blocks.
    std::vector<uint8_t> iop(hsyn_test::kMem), snd(4096);
    for (uint32_t a = 0; a < snd.size(); a += 16) {
        snd[a] = 0x02;
        for (int i = 2; i < 16; i++)
            snd[a + i] = uint8_t(0x11 * ((a / 16 + i) & 7));
    }
    auto s = std::make_unique<Ps2Hsyn>();
    ps2_hsyn_init(s.get(), iop.data(), hsyn_test::kMem, snd.data(), uint32_t(snd.size()));
    ps2_hsyn_render_to(s.get(), 0);
    Ps2HsynVoice &v = s->voices[5];
    v.active = 1;
    v.routing = PS2_HSYN_DRY_L;
    v.pitch = 0x3FFF;
    v.vol_l = 0x3FFF;
    v.adsr1 = hsyn_test::kAdsr1Hold;
    v.adsr2 = hsyn_test::kAdsr2Hold;
    v.env_phase = PS2_HSYN_SUSTAIN;
    v.env_level = 32767;
    ps2_hsyn_voice_start(s.get(), &v, 4095);
    EXPECT_EQ(v.block_addr, 4080u);
    bool wrapped = false;
    for (uint64_t t = 7; t < 200000; t += 7) {
        ps2_hsyn_render_to(s.get(), t);
        ASSERT_EQ(v.block_addr % 16, 0u);
        ASSERT_LT(v.block_addr, 4096u);
        wrapped |= v.block_addr < 4080;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(v.active);
    EXPECT_EQ(stats(s.get()).ends, 0u);
}

TEST(HsynMalformed, PitchZeroStaysAndTheHighestStaysBounded)
{
    Synth x;
    for (uint32_t a = 0; a < 0x10000; a += 16)
        x.flat(a, 3, 4, 0);
    ps2_hsyn_render_to(x.s.get(), 0);
    Ps2HsynVoice &still = x.voice(0, 0, 0);
    Ps2HsynVoice &fast = x.voice(1, 0, 0xFFFF); // beyond what a message can set
    ps2_hsyn_render_to(x.s.get(), 28);
    EXPECT_EQ(still.block_addr, 0u);
    EXPECT_EQ(still.sample_index, 1u);
    EXPECT_EQ(still.phase, 0u);
    // 28 frames of 65,535 / 4,096 samples: 447 samples taken, 15 blocks on.
    EXPECT_EQ(fast.block_addr, 16u * ((28u * 0xFFFF / 4096) / 28));
    EXPECT_TRUE(still.active && fast.active);
}

TEST(HsynMalformed, OutOfRangeUnitsPresetsPortsAndVoicesAreRefused)
{
    Synth x;
    ps2_hsyn_render_to(x.s.get(), 100);
    const struct {
        uint32_t unit, mode;
    } refused[] = {{2, 1}, {0xFFFFFFFFu, 0x101}, {0, 0x10A}, {1, 10}, {0, 0xFFFFFFFFu}, {1, 0x20001}};
    for (const auto &r : refused)
        EXPECT_EQ(ps2_hsyn_set_reverb(x.s.get(), r.unit, r.mode, 0x7FFF, 0x7FFF, 50000), -100)
            << r.unit << " " << r.mode;
    Ps2HsynStats st = stats(x.s.get());
    EXPECT_EQ(st.rev_bad, 6u);
    EXPECT_EQ(st.rev_sets, 0u);
    EXPECT_EQ(x.s->rendered_to, 100u) << "a refused configuration renders nothing";
    EXPECT_EQ(x.s->reverb[0].preset, 0u);

    Ps2HsynVoiceInfo info;
    x.voice(47, 0);
    for (uint32_t n : {48u, 0xFFFFFFFFu}) {
        std::memset(&info, 0xAB, sizeof info);
        ps2_hsyn_voice_info(x.s.get(), n, &info);
        EXPECT_EQ(info.active, 0u);
        EXPECT_EQ(info.pitch, 0u);
    }
    EXPECT_EQ(ps2_hsyn_set_output_mode(x.s.get(), 2), -1);
    EXPECT_EQ(ps2_hsyn_set_output_mode(x.s.get(), 0xFFFFFFFFu), -1);
    EXPECT_EQ(x.s->mono, 0u);
    ps2_hsyn_set_volume(x.s.get(), 16, 0);
    ps2_hsyn_set_volume(x.s.get(), 0xFFFFFFFFu, 0);
    for (uint16_t v : x.s->port_volume)
        EXPECT_EQ(v, 256u);
    const uint8_t note[7] = {0x90, 0, 60, 127, 0x80, 0, 0};
    EXPECT_EQ(ps2_hsyn_put(x.s.get(), 15, 1, note, 7), -1);
    EXPECT_EQ(ps2_hsyn_put(x.s.get(), 0xFFFFFFFFu, 1, note, 7), -1);
    EXPECT_EQ(ps2_hsyn_put(x.s.get(), 0, 1, note, 0), -1);
    EXPECT_EQ(ps2_hsyn_put(x.s.get(), 0, 1, note, 24), -1);
    ps2_hsyn_load(x.s.get(), 16, 0, 0x1000);
    ps2_hsyn_load(x.s.get(), 0xFFFFFFFFu, 0, 0x1000);
    for (const Ps2HsynBank &b : x.s->banks)
        EXPECT_EQ(b.present, 0u);
}

TEST(HsynMalformed, AJumpOfTheClockRunsTheReverbOverOneRingOnly)
{
    // The largest work area and a clock that jumps a million frames: the
    // units step only over the frames the ring keeps; the switched-off unit
    // (preset 0, the smallest area) never steps.
    Synth x;
    ps2_hsyn_render_to(x.s.get(), 1);
    ASSERT_EQ(ps2_hsyn_set_reverb(x.s.get(), 0, 0x107, 0x7FFF, 0x7FFF, 1), 0);
    ASSERT_EQ(ps2_hsyn_set_reverb(x.s.get(), 1, 0x100, 0x7FFF, 0x7FFF, 1), 0);
    EXPECT_EQ(x.s->reverb[1].len, 8u);
    ps2_hsyn_render_to(x.s.get(), 1000001);
    EXPECT_EQ(stats(x.s.get()).rev_steps, PS2_HSYN_RING / 2u);
    EXPECT_LT(x.s->reverb[0].pos, x.s->reverb[0].len);
    EXPECT_EQ(x.s->reverb[1].pos, 0u);
}
