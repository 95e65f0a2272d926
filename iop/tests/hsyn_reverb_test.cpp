// Synthesizer reverb: configuration and its refusals, buffer positions across
// presets, half-rate core steps, input clamping and the depth volumes.
#include "iop/tests/hsyn_test_util.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace hsyn_test;

namespace {

int64_t buffer_energy(const Ps2HsynReverb &r)
{
    int64_t e = 0;
    for (uint32_t i = 0; i < r.len; i++)
        e += r.buf[i] < 0 ? -r.buf[i] : r.buf[i];
    return e;
}

TEST(HsynReverb, TablesAndConfiguration)
{
    EXPECT_EQ(ps2_hsyn_rev_size(7), 12296u);
    EXPECT_EQ(ps2_hsyn_rev_size(10), 0u);
    EXPECT_EQ(ps2_hsyn_rev_preset(10), nullptr);
    ASSERT_NE(ps2_hsyn_rev_preset(7), nullptr);
    for (int k = 0; k < 32; k++)
        EXPECT_TRUE(k == 7 || ps2_hsyn_rev_preset(7)[k] == ps2_hsyn_rev_preset(8)[k]) << k;

    Synth y;
    Ps2Hsyn *s = y.s.get();
    EXPECT_EQ(s->reverb[1].len, 8u);
    s->reverb[1].buf[3] = 99;
    EXPECT_EQ(ps2_hsyn_set_reverb(s, 1, 0x109, 0x1234, 0xC000, 480), 0);
    EXPECT_EQ(s->reverb[1].preset, 9u);
    EXPECT_EQ(s->reverb[1].len, 7680u);
    EXPECT_EQ(s->reverb[1].buf[3], 0);
    EXPECT_EQ(s->reverb[1].depth_right, -16384);
    EXPECT_EQ(s->rendered_to, 480u); // the first configuration starts the clock
    EXPECT_EQ(ps2_hsyn_set_reverb(s, 1, 0x10A, 0, 0, 480), -100);
    EXPECT_EQ(ps2_hsyn_set_reverb(s, 2, 0x101, 0, 0, 480), -100);
    EXPECT_EQ(s->reverb[1].preset, 9u);
    EXPECT_EQ(ps2_hsyn_set_reverb(s, 0, 0, 0, 0, 480), 0);
    EXPECT_EQ(s->reverb[0].len, 8u);
    Ps2HsynStats st;
    ps2_hsyn_stats(s, &st);
    EXPECT_EQ(st.rev_sets, 2u);
    EXPECT_EQ(st.rev_bad, 2u);
    EXPECT_EQ(st.rev_mode[1], 9u);
    EXPECT_EQ(st.rev_size[1], 7680u);
    EXPECT_EQ(st.rev_evol[1][0], 0x1234);
}

TEST(HsynReverb, BufferPositionKeptOnlyForTheSameLength)
{
    Synth y;
    Ps2Hsyn *s = y.s.get();
    ps2_hsyn_set_reverb(s, 0, 0x107, 0, 0, 0);
    ps2_hsyn_reverb_run(s, 0, 10);
    EXPECT_EQ(s->reverb[0].pos, 5u);
    ps2_hsyn_set_reverb(s, 0, 0x108, 0, 0, 0);
    EXPECT_EQ(s->reverb[0].pos, 5u);
    ps2_hsyn_set_reverb(s, 0, 0x101, 0, 0, 0);
    ps2_hsyn_reverb_run(s, 0, 4);
    EXPECT_EQ(s->reverb[0].pos, 2u);
    ps2_hsyn_set_reverb(s, 0, 0x102, 0, 0, 0);
    EXPECT_EQ(s->reverb[0].pos, 0u);
}

TEST(HsynReverb, CoreStepsOnEvenFramesOnly)
{
    Synth y;
    Ps2Hsyn *s = y.s.get();
    ps2_hsyn_set_reverb(s, 1, 0x103, 0x7FFF, 0x7FFF, 0);
    ps2_hsyn_reverb_run(s, 10, 20);
    Ps2HsynStats st;
    ps2_hsyn_stats(s, &st);
    EXPECT_EQ(st.rev_steps, 5u);
    EXPECT_EQ(s->reverb[1].fpos, 10u);
}

// Two loud frames on the left of group 0: the filtered input of frame 20
// (19 and 20 frames after them) passes 32,767 once; with both depths 0 the
// core still fills its buffer and the dry ring stays silent.
TEST(HsynReverb, InputClampAndZeroDepth)
{
    Synth y;
    Ps2Hsyn *s = y.s.get();
    ps2_hsyn_set_reverb(s, 0, 0x109, 0, 0, 0);
    s->wet[0][0] = s->wet[1][0] = 70000;
    ps2_hsyn_reverb_run(s, 0, 200);
    Ps2HsynStats st;
    ps2_hsyn_stats(s, &st);
    EXPECT_EQ(st.rev_clips, 1u);
    EXPECT_EQ(st.rev_steps, 100u);
    EXPECT_GT(buffer_energy(s->reverb[0]), 0);
    for (int f = 0; f < 200; f++)
        for (int c = 0; c < 4; c++)
            ASSERT_EQ(s->dry[f][c], 0) << f << " " << c;
}

// With depth the wet signal comes back into its own group's dry columns only;
// unit 1 off leaves group 1 untouched even with wet input.
TEST(HsynReverb, DepthAddsIntoTheGroupsDryColumns)
{
    Synth y;
    Ps2Hsyn *s = y.s.get();
    ps2_hsyn_set_reverb(s, 0, 0x102, 0x7FFF, 0x8000, 0);
    for (int f = 0; f < 64; f++)
        s->wet[f][0] = s->wet[f][1] = s->wet[f][2] = s->wet[f][3] = (f % 8 < 4 ? 8000 : -8000);
    ps2_hsyn_reverb_run(s, 0, 4000);
    int64_t left = 0, right = 0;
    for (int f = 0; f < 4000; f++) {
        left += s->dry[f][0] < 0 ? -s->dry[f][0] : s->dry[f][0];
        right += s->dry[f][1] < 0 ? -s->dry[f][1] : s->dry[f][1];
        ASSERT_EQ(s->dry[f][2], 0) << f;
        ASSERT_EQ(s->dry[f][3], 0) << f;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

// A run of preset 3 over loud noise against the reference model's numbers:
// every dry value, the step and clip counts and the buffer position.
TEST(HsynReverb, MatchesTheReferenceModel)
{
    std::vector<uint8_t> f = tvk_test::read_bytes(tvk_test::fixture("hsyn_reverb.bin"));
    ASSERT_GE(f.size(), 28u);
    auto i32 = [&](size_t at) { return (int32_t)(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | (uint32_t)f[at + 3] << 24); };
    uint32_t frames = (uint32_t)i32(0);
    ASSERT_EQ(f.size(), 16 + 16 * (size_t)frames + 12);
    ASSERT_LE(frames, (uint32_t)PS2_HSYN_RING);
    Synth y;
    Ps2Hsyn *s = y.s.get();
    ASSERT_EQ(ps2_hsyn_set_reverb(s, 0, 0x100 | (uint32_t)i32(4), (uint32_t)i32(8), (uint32_t)i32(12), 0), 0);
    for (uint32_t j = 0; j < frames; j++) {
        s->wet[j][0] = i32(16 + 16 * j);
        s->wet[j][1] = i32(20 + 16 * j);
    }
    ps2_hsyn_reverb_run(s, 0, frames);
    for (uint32_t j = 0; j < frames; j++) {
        ASSERT_EQ(s->dry[j][0], i32(24 + 16 * j)) << "frame " << j;
        ASSERT_EQ(s->dry[j][1], i32(28 + 16 * j)) << "frame " << j;
    }
    size_t end = 16 + 16 * (size_t)frames;
    Ps2HsynStats st;
    ps2_hsyn_stats(s, &st);
    EXPECT_EQ(st.rev_steps, (uint64_t)i32(end));
    EXPECT_EQ(st.rev_clips, (uint64_t)i32(end + 4));
    EXPECT_EQ(s->reverb[0].pos, (uint32_t)i32(end + 8));
}

} // namespace
