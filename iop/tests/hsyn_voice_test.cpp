// Synthesizer voices: ADPCM decoding against an outside encoder, pitch,
// loops, the envelope, allocation and the mix.
#include "iop/tests/hsyn_test_util.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace hsyn_test;
using tvk_test::fixture;
using tvk_test::read_bytes;

namespace {

TEST(HsynAdpcm, DecodesEncodedWavesAndEveryShiftAndFilterCode)
{
    std::vector<uint8_t> f = read_bytes(fixture("hsyn_adpcm.bin"));
    ASSERT_GE(f.size(), 4u);
    uint32_t n = f[0] | f[1] << 8 | f[2] << 16 | f[3] << 24;
    ASSERT_EQ(f.size(), 4 + n * (16 + 56 + 56));
    const uint8_t *blocks = f.data() + 4;
    auto i16 = [&](size_t off) { return (int16_t)(f[off] | f[off + 1] << 8); };
    size_t dec0 = 4 + 16 * n, src0 = dec0 + 56 * n;
    int32_t hist[2] = {0, 0};
    int worst = 0;
    for (uint32_t b = 0; b < n; b++) {
        if (b % 16 == 0 && b <= 32)
            hist[0] = hist[1] = 0; // each wave and the random set is its own chain
        int16_t out[28];
        ps2_hsyn_adpcm(blocks + 16 * b, out, hist);
        for (int i = 0; i < 28; i++) {
            ASSERT_EQ(out[i], i16(dec0 + (b * 28 + i) * 2)) << "block " << b << " sample " << i;
            if (b < 32)
                worst = std::max(worst, std::abs(out[i] - i16(src0 + (b * 28 + i) * 2)));
        }
    }
    EXPECT_LT(worst, 400); // the encoded sines come back close to the source
}

TEST(HsynAdpcm, HighShiftsActAsNineAndHighFiltersPredictNothing)
{
    uint8_t b[16] = {};
    b[2] = 0x01; // first nibble 1, second 0
    for (int shift : {9, 13, 14, 15}) {
        b[0] = (uint8_t)shift;
        int16_t out[28];
        int32_t h[2] = {0, 0};
        ps2_hsyn_adpcm(b, out, h);
        EXPECT_EQ(out[0], 4096 >> 9) << shift;
    }
    for (int filter : {5, 6, 7}) {
        b[0] = (uint8_t)(filter << 4);
        int16_t out[28];
        int32_t h[2] = {1000, 2000};
        ps2_hsyn_adpcm(b, out, h);
        EXPECT_EQ(out[0], 4096);
        EXPECT_EQ(out[1], 0);
    }
    b[0] = 0x10; // filter 1 takes 60/64 of the last sample
    int16_t out[28];
    int32_t h[2] = {1000, 0};
    ps2_hsyn_adpcm(b, out, h);
    EXPECT_EQ(out[0], 4096 + ((1000 * 60 + 32) >> 6));
}

// A ramp of nibbles 0..7 repeated, shift 4: sample i = (i % 8) * 256.
void ramp(Synth &y, uint32_t addr, uint8_t flags)
{
    int n[28];
    for (int i = 0; i < 28; i++)
        n[i] = i % 8;
    y.block(addr, n, 4, flags);
}

TEST(HsynRender, PitchSetsHowFastSamplesAreTaken)
{
    struct Case {
        uint16_t pitch;
        std::vector<int> want; // raw samples per frame before level and volume
    } cases[] = {
        {4096, {0, 0, 256, 512, 768, 1024, 1280, 1536, 1792, 0, 256}},
        {2048, {0, 0, 0, 128, 256, 384, 512, 640, 768, 896, 1024}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        Synth y;
        ramp(y, 0x1000, 3);
        y.voice(0, 0x1000, c.pitch);
        ps2_hsyn_render_to(y.s.get(), 0);
        std::vector<int> got = y.left(11, 11);
        for (size_t i = 0; i < c.want.size(); i++)
            EXPECT_EQ(got[i], full(c.want[i])) << "pitch " << c.pitch << " frame " << i;
        EXPECT_EQ(y.s->voices[0].active, 1);
    }
}

TEST(HsynRender, SampleEndStopsTheVoiceAndLoopsJumpToTheLastLoopStart)
{
    {
        Synth y;
        y.flat(0x100, 1, 4, 1); // loop end without repeat
        y.voice(0, 0x100);
        ps2_hsyn_render_to(y.s.get(), 0);
        std::vector<int> got = y.left(40, 40);
        EXPECT_EQ(got[27], full(256));
        EXPECT_EQ(got[28], 0);
        EXPECT_EQ(y.s->voices[0].active, 0);
        EXPECT_EQ(y.s->st.ends, 1u);
    }
    for (bool marked : {true, false}) {
        Synth y;
        y.flat(0x200, 1, 4, 0);
        y.flat(0x210, 2, 4, marked ? 4 : 0);
        y.flat(0x220, 3, 4, 3);
        y.voice(0, 0x200);
        ps2_hsyn_render_to(y.s.get(), 0);
        std::vector<int> got = y.left(120, 120);
        int after_c = marked ? 512 : 256; // frame 85: the block played after the loop end
        EXPECT_EQ(got[1], full(256));
        EXPECT_EQ(got[29], full(512));
        EXPECT_EQ(got[57], full(768));
        EXPECT_EQ(got[85], full(after_c));
        EXPECT_EQ(got[113], full(marked ? 768 : 512));
        Ps2HsynVoiceInfo vi;
        ps2_hsyn_voice_info(y.s.get(), 0, &vi);
        EXPECT_EQ(vi.active, 1);
        EXPECT_EQ(vi.loop_addr, marked ? 0x210u : 0x200u);
        EXPECT_EQ(y.s->st.ends, 0u);
    }
}

TEST(HsynRender, StartAddressWrapsAndRoundsToABlock)
{
    Synth y;
    y.flat(0x30, 1, 4, 3);
    Ps2HsynVoice &v = y.voice(0, kMem + 0x3F);
    EXPECT_EQ(v.block_addr, 0x30u);
    EXPECT_EQ(v.cur, 256);
    EXPECT_EQ(v.prev, 0);
    EXPECT_EQ(v.sample_index, 1);
}

// Level after rendering n frames from a given envelope state.
int32_t level_after(uint16_t adsr1, uint16_t adsr2, uint8_t phase, int32_t level, uint64_t frames,
                    uint8_t *phase_out = nullptr, uint8_t *active_out = nullptr)
{
    Synth y;
    y.flat(0x100, 1, 4, 3); // loops on itself
    Ps2HsynVoice &v = y.voice(0, 0x100);
    v.adsr1 = adsr1;
    v.adsr2 = adsr2;
    v.env_phase = phase;
    v.env_level = level;
    ps2_hsyn_render_to(y.s.get(), 0);
    ps2_hsyn_render_to(y.s.get(), frames);
    if (phase_out)
        *phase_out = v.env_phase;
    if (active_out)
        *active_out = v.active;
    return v.env_level;
}

TEST(HsynEnvelope, RatesAndPhases)
{
    // Shift 31 with step bits 3 never moves; shifts 27-30 move once per 32,768 frames.
    EXPECT_EQ(level_after(0x7F00, 0, PS2_HSYN_ATTACK, 0, 40000), 0);
    for (int h = 27; h <= 30; h++) {
        uint16_t a1 = (uint16_t)(h << 10);
        EXPECT_EQ(level_after(a1, 0, PS2_HSYN_ATTACK, 0, 32767), 0) << h;
        EXPECT_EQ(level_after(a1, 0, PS2_HSYN_ATTACK, 0, 32768), 7) << h;
    }
    // Shift 12 fires every second frame with step 7.
    EXPECT_EQ(level_after(12 << 10, 0, PS2_HSYN_ATTACK, 100, 80), 100 + 40 * 7);
    // Exponential attack above 0x6000 rises four times more slowly.
    EXPECT_EQ(level_after(0x8000 | 12 << 10, 0, PS2_HSYN_ATTACK, 0x6001, 80), 0x6001 + 10 * 7);
    EXPECT_EQ(level_after(0x8000, 0, PS2_HSYN_ATTACK, 0x6001, 1), 0x6001 + (7 << 11) / 4);
    EXPECT_EQ(level_after(0x8000 | 10 << 10, 0, PS2_HSYN_ATTACK, 0x6001, 4), 0x6001 + 2 * ((7 << 1) / 2)); // every second frame

    // Attack at shift 0 reaches the top in three frames, one decay step at
    // shift 0 halves it to the sustain level of 8 x 2,048, and sustain holds.
    uint8_t phase = 0;
    EXPECT_EQ(level_after(0x0007, kAdsr2Hold, PS2_HSYN_ATTACK, 0, 3, &phase), 32767);
    EXPECT_EQ(phase, PS2_HSYN_DECAY);
    EXPECT_EQ(level_after(0x0007, kAdsr2Hold, PS2_HSYN_ATTACK, 0, 4, &phase), 16383);
    EXPECT_EQ(phase, PS2_HSYN_SUSTAIN);
    EXPECT_EQ(level_after(0x0007, kAdsr2Hold, PS2_HSYN_ATTACK, 0, 100, &phase), 16383);

    // Sustain down, linear, shift 0, step bits 0: -8 << 11 per frame.
    EXPECT_EQ(level_after(0, 0x4000, PS2_HSYN_SUSTAIN, 20000, 1), 20000 - 16384);
    // Release: linear reaches 0 and ends the voice; exponential halves.
    uint8_t active = 1;
    EXPECT_EQ(level_after(0, 0x0000, PS2_HSYN_RELEASE, 32767, 2, nullptr, &active), 0);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(level_after(0, 0x0020, PS2_HSYN_RELEASE, 32767, 1, nullptr, &active), 16383);
    EXPECT_EQ(active, 1);
}

TEST(HsynRender, VolumeSignAndRoutingPickTheRingColumns)
{
    Synth y;
    y.flat(0x100, 2, 4, 3); // 512
    Ps2HsynVoice &a = y.voice(0, 0x100);
    a.routing = PS2_HSYN_DRY_L;
    a.vol_l = 0x2000;
    Ps2HsynVoice &b = y.voice(30, 0x100);
    b.routing = PS2_HSYN_DRY_R | PS2_HSYN_WET_L;
    b.vol_r = (uint16_t)(-0x1000 & 0x7FFF); // inverted
    ps2_hsyn_render_to(y.s.get(), 0);
    ps2_hsyn_render_to(y.s.get(), 10);
    const int32_t *d = y.s->dry[5];
    int x = (512 * 32767) >> 15;
    EXPECT_EQ(d[0], (0x4000 * x) >> 15);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(d[3], (-0x2000 * x) >> 15);
    EXPECT_EQ(y.s->wet[5][2], (0x7FFE * x) >> 15); // b's left volume stays full
    EXPECT_EQ(y.s->wet[5][0], 0);
}

TEST(HsynMix, LateFramesGainsAndClipping)
{
    Synth y;
    y.flat(0x100, 7, 0, 3); // 28,672
    for (int i = 0; i < 48; i++)
        y.voice(i, 0x100);
    ps2_hsyn_render_to(y.s.get(), 0);
    std::vector<int16_t> buf(2 * 513, 0);
    int32_t g[4] = {0x8000, 0x8000, 0x4000, 0};
    ps2_hsyn_mix(y.s.get(), 512, buf.data(), 513, g);
    EXPECT_EQ(y.s->st.late, 513u);
    EXPECT_EQ(y.s->st.mixed, 0u);
    EXPECT_EQ(buf[0], 0);
    ps2_hsyn_mix(y.s.get(), 512, buf.data(), 512, g);
    EXPECT_EQ(y.s->st.mixed, 512u);
    EXPECT_EQ(y.s->st.late, 513u);
    EXPECT_EQ(y.s->st.peak, 48u);
    EXPECT_EQ(buf[2 * 10], 32767);
    EXPECT_EQ(buf[2 * 10 + 1], 32767);
    // Negative saturation, and gain 0 keeps a column out.
    std::fill(buf.begin(), buf.end(), (int16_t)-30000);
    int32_t neg[4] = {-0x8000, 0, 0, 0};
    ps2_hsyn_mix(y.s.get(), 512, buf.data(), 4, neg);
    EXPECT_EQ(buf[0], -32768);
    EXPECT_EQ(buf[1], -30000);
    // A frame not yet rendered, or older than the ring, is late.
    Synth z;
    z.voice(0, 0);
    ps2_hsyn_render_to(z.s.get(), 0);
    ps2_hsyn_render_to(z.s.get(), 40000);
    std::vector<int16_t> big(2 * 16400, 0);
    ps2_hsyn_mix(z.s.get(), 40000, big.data(), 16400, g);
    EXPECT_EQ(z.s->st.late, 16u);
    EXPECT_EQ(z.s->st.mixed, 16384u);
}

TEST(HsynAlloc, GroupsPrioritiesAndStealOrder)
{
    Synth y;
    for (int i = 0; i < 24; i++) {
        Ps2HsynVoice &v = y.voice(i, 0);
        v.priority = 5;
        v.age = 100 + i;
    }
    y.s->voices[7].age = 3;   // oldest of group 0
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x10, 5), 7);
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x00, 5), 24);
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x20, 5), 24);
    y.s->voices[12].released = 1; // released voices go first
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x10, 5), 12);
    y.s->voices[12].released = 0;
    y.s->voices[20].priority = 2; // then the lower priority
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x10, 5), 20);
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x10, 1), -1); // nothing at or below priority 1
    EXPECT_EQ(y.s->st.steals, 3u);
    // Full ties go to the first voice in order.
    for (int i = 0; i < 24; i++)
        y.s->voices[i].age = 9, y.s->voices[i].priority = 5;
    EXPECT_EQ(ps2_hsyn_alloc(y.s.get(), 0x10, 5), 0);
    // With the free voices balanced group 0 wins.
    Synth z;
    EXPECT_EQ(ps2_hsyn_alloc(z.s.get(), 0, 0), 0);
    z.voice(0, 0);
    EXPECT_EQ(ps2_hsyn_alloc(z.s.get(), 0, 0), 24);
}

} // namespace
