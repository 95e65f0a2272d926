// The PCM players and the sound output: doubling against the reference
// stream, the tap mixer's volumes, master volume factors, the timing of
// blocks against the cycle clock, and a sine played end to end into the sink.
#include "iop/sound/ps2_iop_am.h"
#include "iop/tests/hsyn_test_util.h"
#include "iop/tests/cri_env.h"

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kHalf = 0x300000;
constexpr uint32_t kEe = 0x00600000;
constexpr uint32_t kWork = 0x150000;

struct TwofoldCase {
    std::vector<int16_t> in;
    int32_t space;
    std::vector<int16_t> out;
    int32_t consumed, owed, held;
};

TEST(CriOutput, DoublingFromRest) {
    const TwofoldCase cases[] = {
        {{100, 200, 300, 400}, 7, {0, 50, 100, 150, 200, 250, 300}, 3, 0, 300},
        {{100, 200, 300}, 7, {0, 50, 100, 150, 200}, 2, 0, 200},
        {{100, 200, 300}, 6, {0, 50, 100, 150, 200, 250}, 3, 1, 300},
    };
    for (const TwofoldCase& c : cases) {
        SCOPED_TRACE(c.space);
        Ps2CriConverter cv{2, 1, 0, 0, 0};
        int16_t out[16] = {};
        int32_t n = int32_t(c.in.size()), space = c.space;
        ASSERT_EQ(ps2_iop_cri_rcv_twofold(&cv, c.in.data(), &n, out, &space), 1);
        EXPECT_EQ(std::vector<int16_t>(out, out + space), c.out);
        EXPECT_EQ(n, c.consumed);
        EXPECT_EQ(cv.owed, c.owed);
        EXPECT_EQ(cv.held, c.held);
        EXPECT_EQ(cv.outputs, uint32_t(c.out.size()));
        EXPECT_EQ(cv.inputs, uint32_t(c.consumed));
    }
    // The case with room 6 owes 300: the next call starts with it.
    Ps2CriConverter cv{2, 1, 300, 6, 3};
    int16_t in[] = {500, 700}, out[4];
    int32_t n = 2, space = 4;
    ASSERT_EQ(ps2_iop_cri_rcv_twofold(&cv, in, &n, out, &space), 1);
    EXPECT_EQ(std::vector<int16_t>(out, out + space), (std::vector<int16_t>{300, 400, 500, 600}));
    // No input at all: no progress.
    n = 0;
    space = 8;
    EXPECT_EQ(ps2_iop_cri_rcv_twofold(&cv, in, &n, out, &space), 0);
}

struct Reference {
    std::vector<int16_t> in, out;
};
Reference reference() {
    Bytes b = tvk_test::read_bytes(tvk_test::fixture("cri_pcm.bin"));
    uint32_t ni = word(b, 0), no = word(b, 4);
    Reference r{std::vector<int16_t>(ni), std::vector<int16_t>(no)};
    std::memcpy(r.in.data(), b.data() + 8, 2 * ni);
    std::memcpy(r.out.data(), b.data() + 8 + 2 * ni, 2 * no);
    return r;
}

TEST(CriOutput, DoublingInPiecesMatchesTheReferenceStream) {
    Reference r = reference();
    Ps2CriConverter cv{2, 1, 0, 0, 0};
    std::vector<int16_t> got;
    size_t at = 0;
    const int32_t rooms[] = {7, 6, 1, 2, 33, 100, 255, 512, 3};
    for (int i = 0; at + 1 < r.in.size(); ++i) {
        int32_t n = int32_t(std::min<size_t>(r.in.size() - at, size_t(5 + i % 300)));
        int32_t space = rooms[i % 9];
        int16_t out[512];
        if (!ps2_iop_cri_rcv_twofold(&cv, r.in.data() + at, &n, out, &space))
            break;
        got.insert(got.end(), out, out + space);
        at += size_t(n);
    }
    ASSERT_GT(got.size(), r.out.size() - 8);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], r.out[i]) << i;
}

TEST(CriOutput, BlocksFollowTheCycleClock) {
    CriEnv x;
    x.clock(kHalf - 1);
    EXPECT_EQ(x.sink.blocks, 0u);
    x.clock(kHalf);
    EXPECT_EQ(x.sink.blocks, 1u);
    // Any clock: as many blocks as whole halves, one frame per 6,144 cycles.
    const uint64_t t = 7 * uint64_t(kHalf) + 6143;
    x.clock(t);
    EXPECT_EQ(x.sink.blocks * 512u, t / 6144);
    EXPECT_EQ(x.m->next_half, 8u * kHalf);
    EXPECT_EQ(x.m->halves, 7u);
    // Silence without taps, but every block arrives.
    for (int16_t s : x.sink.frames)
        ASSERT_EQ(s, 0);
    // An RPC call and a tick catch up too.
    x.e.g.c.cycles = 9 * uint64_t(kHalf);
    x.call(5, {});
    EXPECT_EQ(x.sink.blocks, 9u);
    x.e.g.c.cycles = 10 * uint64_t(kHalf);
    ps2_iop_cri_tick(x.e.iop);
    EXPECT_EQ(x.sink.blocks, 10u);
}

TEST(CriOutput, PollTicksOncePerVblank) {
    CriEnv x;
    x.e.k->vblank_count = 3;
    x.e.poll();
    EXPECT_EQ(x.m->ticks, 3u);
    EXPECT_EQ(x.m->last_vblank, 3u);
    x.e.poll();
    EXPECT_EQ(x.m->ticks, 3u);
}

// A stand-in sound driver: master volumes and a record of the mix calls.
struct FakeDriver {
    static inline int set = 0;
    static inline uint16_t vol[4];
    static inline int syncs = 0, mixes = 0;
    static inline uint64_t time = 0;
    static inline int32_t f[4];
    static void install() {
        set = syncs = mixes = 0;
        ps2_iop_cri_sound = {[](Ps2Iop*) { ++syncs; },
                             [](Ps2Iop*, uint64_t t, int16_t* frames, int count, int32_t a, int32_t b, int32_t c,
                                int32_t d) {
                                 ++mixes;
                                 time = t;
                                 f[0] = a, f[1] = b, f[2] = c, f[3] = d;
                                 EXPECT_EQ(count, 512);
                                 frames[1023] = 77; // the synthesizer's share reaches the sink
                             },
                             [](const Ps2Iop*, uint16_t v[4]) {
                                 std::memcpy(v, vol, sizeof vol);
                                 return set;
                             }};
    }
};

TEST(CriOutput, MasterVolumeFactors) {
    struct Case {
        int set;
        uint16_t volume;
        int16_t left, right; // 1000 and -1000 scaled
    } cases[] = {{0, 0x0000, 1000, -1000}, {1, 0x3FFF, 999, -1000}, {1, 0x2000, 500, -500}, {1, 0x0000, 0, 0},
                 {1, 0x4000, -1000, 1000},  {1, 0x7FFF, -1, 0},      {1, 0x8000, 1000, -1000},
                 {1, 0xFFFF, 1000, -1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        static const char core1[] = "spucore=1";
        CriEnv x(core1, sizeof core1);
        FakeDriver::install();
        FakeDriver::set = c.set;
        // Core 1's pair applies; core 0's is kept apart to show it is not used.
        FakeDriver::vol[0] = FakeDriver::vol[1] = 0x1000;
        FakeDriver::vol[2] = FakeDriver::vol[3] = c.volume;
        for (int i = 0; i < 256; ++i) {
            x.m->buffers[0][i] = 1000;
            x.m->buffers[1][i] = -1000;
        }
        x.clock(2 * uint64_t(kHalf));
        ASSERT_EQ(x.sink.blocks, 2u);
        EXPECT_EQ(x.sink.frames[0], c.left);
        EXPECT_EQ(x.sink.frames[1], c.right);
        EXPECT_EQ(x.sink.frames[1023], 77);
        EXPECT_EQ(FakeDriver::syncs, 1);
        EXPECT_EQ(FakeDriver::mixes, 2);
        EXPECT_EQ(FakeDriver::time, 2u * kHalf);
        EXPECT_EQ(FakeDriver::f[0], c.set ? 0x2000 : 0x8000);
        // The peak is the module's own output, before the synthesizer's share.
        EXPECT_EQ(x.m->peak, std::max<int32_t>(std::abs(c.left), std::abs(c.right)));
    }
}

TEST(CriOutput, SoundDriverMasterVolumeAndMix) {
    CriEnv x;
    auto* am = static_cast<Ps2IopAm*>(std::calloc(1, sizeof(Ps2IopAm)));
    std::vector<uint8_t> spu(2 << 20);
    ps2_am_setup(am, x.e.iop->ram, PS2_IOP_RAM_SIZE, spu.data());
    x.e.iop->am = am;
    for (int i = 0; i < 256; ++i)
        x.m->buffers[0][i] = x.m->buffers[1][i] = 1000;
    x.clock(kHalf);
    EXPECT_EQ(x.sink.frames[0], 1000); // never set: unity
    ps2_am_master_volume(am, 0x2000);
    x.clock(3 * uint64_t(kHalf));
    ASSERT_EQ(x.sink.blocks, 3u);
    // The fourth block is half 1: buffer 4 left, buffer 5 (silent) right.
    for (int i = 0; i < 256; ++i)
        x.m->buffers[4][i] = 1000;
    x.clock(4 * uint64_t(kHalf));
    EXPECT_EQ(x.sink.frames[3 * 1024], 500);
    EXPECT_EQ(x.sink.frames[3 * 1024 + 1], 0);
    x.e.iop->am = nullptr;
    std::free(am);
}

// The synthesizer's frames land in the blocks at their own time: block k,
// handed over when the clock reaches (k + 1) halves, carries synthesizer
// frames 512 k to 512 k + 511. A voice started at frame 1000 of a looped
// constant block is heard from sink frame 1001 on (its first frame plays
// the interpolation's 0), on both sides, whole blocks later.
TEST(CriOutput, SynthesizerFramesLandAtTheirTimeInTheBlocks) {
    CriEnv x;
    auto* am = static_cast<Ps2IopAm*>(std::calloc(1, sizeof(Ps2IopAm)));
    std::vector<uint8_t> spu(2 << 20);
    ps2_am_setup(am, x.e.iop->ram, PS2_IOP_RAM_SIZE, spu.data());
    x.e.iop->am = am;
    spu[0x1000] = 0x00; // filter 0, shift 0
    spu[0x1001] = 3;    // loops on itself
    std::memset(&spu[0x1002], 0x11, 14); // every nibble 1: 4,096
    const uint64_t start = 1000;
    x.clock(start * 6144);
    ps2_hsyn_render_to(&am->hsyn, start);
    Ps2HsynVoice& v = am->hsyn.voices[0];
    v = Ps2HsynVoice{};
    v.active = 1;
    v.routing = PS2_HSYN_DRY_L | PS2_HSYN_DRY_R;
    v.pitch = 4096;
    v.vol_l = v.vol_r = 0x3FFF;
    v.adsr1 = hsyn_test::kAdsr1Hold;
    v.adsr2 = hsyn_test::kAdsr2Hold;
    v.env_phase = PS2_HSYN_SUSTAIN;
    v.env_level = 32767;
    ps2_hsyn_voice_start(&am->hsyn, &v, 0x1000);
    x.clock(6 * uint64_t(kHalf));
    ASSERT_EQ(x.sink.blocks, 6u);
    const int16_t level = int16_t(hsyn_test::full(4096));
    for (size_t f = 0; f < 6 * 512; ++f) {
        const int16_t want = f <= start ? 0 : level;
        ASSERT_EQ(x.sink.frames[2 * f], want) << "frame " << f;
        ASSERT_EQ(x.sink.frames[2 * f + 1], want) << "frame " << f;
    }
    x.e.iop->am = nullptr;
    std::free(am);
}

TEST(CriOutput, TapVolumes) {
    struct Case {
        std::vector<std::pair<int16_t, int32_t>> taps; // sample, left volume (right = 255)
        int16_t left;
    } cases[] = {
        {{{10000, 255}}, 10000},   {{{10000, 128}}, 5000},   {{{-10000, 128}}, -5000},
        {{{10000, 64}}, 2500},     {{{10000, 200}}, 7812},   {{{10000, 0}}, 0},
        {{{30000, 255}, {30000, 255}}, 32767}, {{{-30000, 255}, {-30000, 255}}, -32767},
        {{{1000, 255}, {3, 1}}, 1000},
    };
    for (const Case& c : cases) {
        CriEnv x;
        int slot = 0;
        for (auto [sample, v] : c.taps) {
            uint32_t buf = kData + 1024u * uint32_t(slot);
            uint32_t h = x.call0(1056, {buf, 1024, 0});
            for (int i = 0; i < 256; ++i)
                x.put16(buf + 2u * uint32_t(i), sample);
            x.call(1062, {h, 0, 512});
            x.call(1064, {h, 1, buf, 512});
            x.m->taps[slot] = h;
            x.m->tap_volume[slot][0] = v;
            x.m->tap_volume[slot][1] = 255;
            ++slot;
        }
        // Mixed in the first half, heard in the third.
        x.clock(3 * uint64_t(kHalf));
        ASSERT_EQ(x.sink.blocks, 3u);
        EXPECT_EQ(x.m->mixed_blocks, 12u); // two rounds a half; later ones mix silence
        EXPECT_EQ(x.sink.frames[2 * 1024], c.left) << c.taps.size() << " " << c.taps[0].second;
        EXPECT_EQ(x.sink.frames[2 * 1024 + 2 * 255], c.left);
        EXPECT_EQ(x.sink.frames[2 * 1024 + 2 * 256], 0); // the second block was mixed from nothing
        // The spent chunk went back as free space.
        EXPECT_EQ(x.joint(x.m->taps[0])->free_count, 1024u);
    }
}

// Player commands go through DTX channel 1.
struct Commands {
    CriEnv& x;
    uint32_t seq = 0;
    explicit Commands(CriEnv& env) : x(env) { EXPECT_NE(x.call0(2, {1, kEe, kWork, 256}), 0u); }
    void send(const std::vector<std::vector<uint32_t>>& records) {
        x.e.put_iop32(kWork, uint32_t(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                x.e.put_iop32(kWork + 16 + 16 * uint32_t(i) + 4 * uint32_t(k), records[i][k]);
        seq += 2;
        x.e.put_iop32(kWork + 252, seq - 1);
        ps2_iop_cri_tick(x.e.iop);
        EXPECT_EQ(x.m->dtx[1].sequence, seq);
    }
};

TEST(CriOutput, PlayerCommands) {
    CriEnv x;
    Commands cmd(x);
    uint32_t l = x.call0(1057, {kData, 64}), r = x.call0(1057, {kData + 64, 64});
    uint32_t p = x.call0(1032, {2, 0, l, r});
    Ps2CriPlayer& pl = x.m->players[0];
    cmd.send({{4, p, 24000, 0}, {0, p, 0, 0}});
    EXPECT_EQ(pl.started, 1);
    EXPECT_EQ(pl.conv[0].mode, 2);
    EXPECT_EQ(pl.conv[1].owed, 1);
    EXPECT_EQ(pl.active[1], 1);
    cmd.send({{3, p, 1, 0}}); // ignored while started
    EXPECT_EQ(pl.playing, 2);
    cmd.send({{5, p, 0, 300}});
    EXPECT_EQ(x.m->tap_volume[pl.taps[0]][0], 255);
    EXPECT_EQ(x.m->tap_volume[pl.taps[0]][1], 0);
    EXPECT_EQ(x.m->tap_volume[pl.taps[1]][1], 255);
    EXPECT_EQ(pl.volume[1], 300);
    cmd.send({{2, p, 0, 0}, {3, p, 1, 0}, {8, p, 0x101, 0}});
    EXPECT_EQ(pl.started, 0);
    EXPECT_EQ(pl.active[0], 0);
    EXPECT_EQ(pl.playing, 1);
    EXPECT_EQ(x.m->tap_volume[pl.taps[1]][0], 255); // follows volume 1, clamped
    EXPECT_EQ(pl.discard, 1);
    cmd.send({{5, p, 0, 40}});
    EXPECT_EQ(x.m->tap_volume[pl.taps[0]][1], 40);
    EXPECT_EQ(x.m->records_in, 8u);

    Ps2IopCriStats s;
    ps2_iop_cri_stats(x.e.iop, &s);
    EXPECT_EQ(s.rna, 1u);
    EXPECT_EQ(s.dtx, 1u);
    EXPECT_EQ(s.sj, 4u);
    EXPECT_EQ(s.players[0].nch, 2);
    EXPECT_EQ(s.players[0].vol[1], 40);

    cmd.send({{4, p, 44100, 0}});
    expect_cri_fault(
        x, [&] { cmd.send({{2, p, 1, 0}}); },
        "PSM_Start: sampling rate 44100 Hz (RCV x3, x4, up/down sampling or decimation not implemented yet)", 1026);
    expect_cri_fault(x, [&] { cmd.send({{0, p + 20, 0, 0}}); }, "IOPRNA handle unknown", 0);
}

TEST(CriOutput, DiscardDrainsTheInputs) {
    CriEnv x;
    Commands cmd(x);
    uint32_t in = x.call0(1056, {kData, 1024, 0});
    x.call(1062, {in, 0, 1024});
    x.call(1064, {in, 1, kData, 1024});
    uint32_t p = x.call0(1032, {1, 0, in, 0});
    cmd.send({{8, p, 1, 0}});
    EXPECT_EQ(x.joint(in)->data_count, 1024u); // the drain comes before the commands
    ps2_iop_cri_tick(x.e.iop);
    EXPECT_EQ(x.joint(in)->data_count, 0u);
    EXPECT_EQ(x.joint(in)->free_count, 1024u);
}

TEST(CriOutput, SinePlaysIntoTheSinkExactly) {
    Reference r = reference();
    Bytes want = tvk_test::read_bytes(tvk_test::fixture("cri_sink.bin"));
    CriEnv x;
    Commands cmd(x);
    uint32_t pcm = kData;
    std::memcpy(x.e.iop->ram + pcm, r.in.data(), 2 * r.in.size());
    uint32_t in = x.call0(1057, {pcm, uint32_t(2 * r.in.size())});
    uint32_t p = x.call0(1032, {1, 0, in, 0});
    cmd.send({{4, p, 24000, 0}, {0, p, 0, 0}});
    const size_t halves = want.size() / 2048;
    x.clock(halves * kHalf);
    ASSERT_EQ(x.sink.blocks, halves);
    ASSERT_EQ(x.sink.frames.size() * 2, want.size());
    for (size_t i = 0; i < x.sink.frames.size(); ++i) {
        int16_t w;
        std::memcpy(&w, want.data() + 2 * i, 2);
        ASSERT_EQ(x.sink.frames[i], w) << "frame " << i / 2;
    }
    // Both sides hear the doubled stream once, in order, 1,024 frames late:
    // no block is played twice or left out.
    for (size_t f = 0; f < x.sink.frames.size() / 2; ++f) {
        const int16_t w = f < 1024 ? 0 : std::clamp<int16_t>(r.out[f - 1024], -32767, 32767);
        ASSERT_EQ(x.sink.frames[2 * f], w) << "frame " << f;
        ASSERT_EQ(x.sink.frames[2 * f + 1], w) << "frame " << f;
    }
    Ps2IopCriStats s;
    ps2_iop_cri_stats(x.e.iop, &s);
    EXPECT_EQ(s.players[0].in_bytes, 2u * x.m->players[0].conv[0].inputs);
    EXPECT_GT(s.nonzero_frames, 0u);
    EXPECT_EQ(s.peak, 32767);
}

} // namespace
