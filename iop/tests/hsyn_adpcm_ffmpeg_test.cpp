// The synthesizer's ADPCM decoding against ffmpeg's decoder for the same
// 16-byte blocks, read from a VAG file. The two compute alike only in part:
// ffmpeg truncates the prediction towards zero where the synthesizer rounds
// ((sum + 32) >> 6), keeps the unclamped sum as history, silences a block
// whose flag byte has its low three bits set, shifts by 13-15 as given and
// refuses filters 5-7. So the seeded blocks come in pairs: a block without
// prediction (filter 0, every shift 0-12, all 28 samples compared) whose last
// two samples are multiples of 64, then a predicted block (filters 1-4, every
// shift 0-12) whose first sample is then computed alike by both and compared.
// TVK_ADPCM_SEED=N draws another set.
#include "iop/tests/hsyn_test_util.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace hsyn_test;

namespace {

constexpr int kPairs = 4 * 13 * 4; // each filter 1-4 with each shift, four times

struct Set {
    std::vector<uint8_t> blocks; // 16 bytes each, the pairs in order
};

Set draw(uint64_t seed) {
    std::mt19937_64 rng(seed);
    auto byte = [&] { return uint8_t(rng() & 0xFF); };
    // Any flag byte ffmpeg decodes: the synthesizer's decoding never looks at it.
    auto flags = [&] {
        uint8_t f;
        do
            f = byte();
        while ((f & 7) == 7);
        return f;
    };
    Set s;
    for (int k = 0; k < kPairs; ++k) {
        uint8_t a[16], b[16];
        for (uint8_t& x : a)
            x = byte();
        const int shift = int(rng() % 13);
        a[0] = uint8_t(shift);
        a[1] = flags();
        // The last two nibbles are multiples of 2^(shift - 6), so the samples
        // are multiples of 64 and the next block's first prediction is exact.
        const int step = shift > 6 ? 1 << (shift - 6) : 1;
        auto nib = [&] { return uint8_t((int(rng() % 16) - 8) / step * step & 15); };
        a[15] = uint8_t(nib() | nib() << 4);
        for (uint8_t& x : b)
            x = byte();
        b[0] = uint8_t((1 + k % 4) << 4 | (k / 4) % 13);
        b[1] = flags();
        s.blocks.insert(s.blocks.end(), a, a + 16);
        s.blocks.insert(s.blocks.end(), b, b + 16);
    }
    return s;
}

void put_be32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 3; i >= 0; --i)
        v.push_back(uint8_t(x >> (8 * i)));
}

// A mono VAG file: the 48-byte header, then the blocks.
std::vector<uint8_t> vag(const std::vector<uint8_t>& blocks) {
    std::vector<uint8_t> v = {'V', 'A', 'G', 'p'};
    put_be32(v, 0x20);
    put_be32(v, 0);
    put_be32(v, uint32_t(blocks.size()));
    put_be32(v, 48000);
    v.resize(32, 0);
    const char name[16] = "hsyn";
    v.insert(v.end(), name, name + 16);
    v.insert(v.end(), blocks.begin(), blocks.end());
    return v;
}

class HsynAdpcmFfmpeg : public tvk_test::TempDirTest {
protected:
    std::vector<int16_t> ffmpeg_decode(const std::vector<uint8_t>& blocks) {
        const std::string file = save("blocks.vag", vag(blocks));
        const std::string pcm = tvk_test::run(tvk_test::tool("TVK_FFMPEG", "ffmpeg") +
                                              " -hide_banner -loglevel error -f vag -i " + file + " -f s16le -");
        std::vector<int16_t> s(pcm.size() / 2);
        std::memcpy(s.data(), pcm.data(), 2 * s.size());
        return s;
    }
};

uint64_t seed_of() {
    const char* e = std::getenv("TVK_ADPCM_SEED");
    return e && *e ? std::strtoull(e, nullptr, 0) : 0x5EEDADC0ull;
}

// The block decoder itself, blocks chained as a voice plays them.
TEST_F(HsynAdpcmFfmpeg, BlockDecoderMatchesFfmpeg) {
    const uint64_t seed = seed_of();
    const Set s = draw(seed);
    const std::vector<int16_t> ref = ffmpeg_decode(s.blocks);
    const size_t n = s.blocks.size() / 16;
    ASSERT_EQ(ref.size(), 28 * n) << "seed " << seed;
    int32_t hist[2] = {0, 0};
    for (size_t b = 0; b < n; ++b) {
        int16_t out[28];
        ps2_hsyn_adpcm(&s.blocks[16 * b], out, hist);
        const int filter = s.blocks[16 * b] >> 4, shift = s.blocks[16 * b] & 15;
        for (int i = 0; i < (b % 2 ? 1 : 28); ++i)
            ASSERT_EQ(out[i], ref[28 * b + i])
                << "seed " << seed << " block " << b << " filter " << filter << " shift " << shift << " sample " << i;
    }
}

// A voice at unit pitch plays the same blocks from sound memory: frame f
// carries sample f - 1 at full level (32,767) and the volume 0x4000
// (doubled: -32,768, an exact negation).
TEST_F(HsynAdpcmFfmpeg, VoiceAtUnitPitchPlaysTheDecodedSamples) {
    const uint64_t seed = seed_of() + 1;
    Set s = draw(seed);
    const size_t n = s.blocks.size() / 16;
    // Flags that keep the voice going block after block (loop starts
    // included, they only move the loop address); the last block ends it.
    for (size_t b = 0; b < n; ++b)
        s.blocks[16 * b + 1] &= 4;
    s.blocks[16 * (n - 1) + 1] = 1;
    const std::vector<int16_t> ref = ffmpeg_decode(s.blocks);
    ASSERT_EQ(ref.size(), 28 * n) << "seed " << seed;

    Synth y;
    const uint32_t at = 0x2000;
    std::memcpy(&y.snd[at], s.blocks.data(), s.blocks.size());
    y.voice(0, at, 4096, 0x4000);
    ps2_hsyn_render_to(y.s.get(), 0);
    const uint32_t frames = uint32_t(28 * n + 2);
    std::vector<int> got = y.left(frames, frames);
    EXPECT_EQ(got[0], 0);
    for (size_t b = 0; b < n; ++b)
        for (int i = 0; i < (b % 2 ? 1 : 28); ++i) {
            const int x = ref[28 * b + i];
            ASSERT_EQ(got[28 * b + i + 1], -((x * 32767) >> 15))
                << "seed " << seed << " block " << b << " sample " << i;
        }
    EXPECT_EQ(got[frames - 1], 0) << "the last block ends the voice";
    EXPECT_EQ(y.s->voices[0].active, 0);
    EXPECT_EQ(y.s->st.ends, 1u);
}

} // namespace
