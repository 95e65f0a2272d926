// Audio output: the queue policy on SDL's dummy driver, the bytes that reach
// the disk driver's output file, a device that cannot open, and the WAV
// recording against Python's wave module.
#include "runner/audio/audio_out.h"
#include "runner/audio/runner_audio.h"

#include "tests/support/test_support.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tvk_test::fixture;
using tvk_test::get_u32;
using tvk_test::read_bytes;

// SDL keeps its own copy of the environment from its first use on; the
// runner's variables are read with getenv. Set both.
void set_env(const char* name, const char* value) {
    setenv(name, value, 1);
    SDL_SetEnvironmentVariable(SDL_GetEnvironment(), name, value, true);
}

void unset_env(const char* name) {
    unsetenv(name);
    SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), name);
}

int16_t pattern(uint32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// Frames first .. first + count of the pattern that make_wav.py writes too.
std::vector<int16_t> frames(uint32_t first, uint32_t count) {
    std::vector<int16_t> v;
    for (uint32_t i = first; i < first + count; ++i) {
        v.push_back(pattern(i * 37 + 1));
        v.push_back(pattern(i * 11 + 5));
    }
    return v;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/audio-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        tmp = dir;
        set_env("XDG_RUNTIME_DIR", dir);
        set_env("SDL_AUDIO_DRIVER", "dummy");
        for (const char* v : {"PS2_RUNNER_WAV", "PS2_RUNNER_AUDIO", "SDL_AUDIO_DISK_OUTPUT_FILE"})
            unset_env(v);
    }
    void TearDown() override {
        ps2_audio_close(audio);
        std::filesystem::remove_all(tmp);
    }

    void open() {
        const char* error = "unset";
        audio = ps2_audio_open(&error);
        ASSERT_NE(audio, nullptr) << error;
        EXPECT_EQ(error, nullptr);
    }

    // Stops the device from draining and puts exactly `n` frames in the queue.
    void freeze_with(uint32_t n) {
        SDL_PauseAudioStreamDevice(audio->stream);
        SDL_ClearAudioStream(audio->stream);
        std::vector<int16_t> f = frames(0, n);
        if (n)
            SDL_PutAudioStreamData(audio->stream, f.data(), static_cast<int>(n * 4));
        ASSERT_EQ(ps2_audio_queued(audio), n);
    }

    std::string tmp;
    Ps2Audio* audio = nullptr;
};

TEST_F(Audio, PlaybackStartsOnce80MsAreQueued) {
    open();
    std::vector<int16_t> block = frames(0, 512);
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(ps2_audio_queued(audio), 512u);
    EXPECT_EQ(audio->playing, 0);
    EXPECT_TRUE(SDL_AudioStreamDevicePaused(audio->stream));
    for (int i = 2; i <= 7; ++i)
        ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(audio->playing, 0); // 3,584 frames
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(audio->playing, 1); // 4,096 frames
    EXPECT_FALSE(SDL_AudioStreamDevicePaused(audio->stream));
    Ps2AudioStats s;
    ps2_audio_stats(&s, audio);
    EXPECT_EQ(s.pushed, 8u * 512);
    EXPECT_EQ(s.dropped, 0u);
    EXPECT_EQ(s.underruns, 0u);
}

TEST_F(Audio, TheQueueStopsAt200Ms) {
    open();
    std::vector<int16_t> block = frames(0, 512);
    freeze_with(9400);
    ps2_audio_push(audio, block.data(), 512);
    // A full queue plays, so the device may already drain it: the queue
    // length is only bounded here, the drop count is exact.
    EXPECT_LE(ps2_audio_queued(audio), 9600u);
    EXPECT_EQ(audio->dropped, 312u);
    EXPECT_EQ(audio->playing, 1);
    audio->playing = 0;
    freeze_with(9600);
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(ps2_audio_queued(audio), 9600u);
    EXPECT_EQ(audio->pushed, 1024u);
    EXPECT_EQ(audio->dropped, 312u + 512u);
    EXPECT_EQ(audio->playing, 0);
}

TEST_F(Audio, UnderrunsAndGaps) {
    open();
    std::vector<int16_t> block = frames(0, 512);
    audio->playing = 1;
    freeze_with(0);
    audio->last_push_ns = SDL_GetTicksNS() - 20000000; // 20 ms ago
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(audio->underruns, 1u);
    EXPECT_EQ(audio->gaps, 1u);
    EXPECT_EQ(audio->playing, 0);
    EXPECT_EQ(ps2_audio_queued(audio), 512u);

    // Already paused: an empty queue is no underrun.
    freeze_with(0);
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(audio->underruns, 1u);

    audio->playing = 1;
    freeze_with(0);
    audio->last_push_ns = SDL_GetTicksNS() - 1000000000; // a second's pause
    ps2_audio_push(audio, block.data(), 512);
    EXPECT_EQ(audio->underruns, 2u);
    EXPECT_EQ(audio->gaps, 1u);
}

TEST_F(Audio, QueuedBlocksReachTheDiskDriverByteExact) {
    std::string out = tmp + "/out.raw";
    set_env("SDL_AUDIO_DRIVER", "disk");
    set_env("SDL_AUDIO_DISK_OUTPUT_FILE", out.c_str());
    open();
    char text[256];
    ps2_audio_describe(audio, text, sizeof text);
    EXPECT_EQ(std::string(text).rfind("driver=disk device=\"", 0), 0u) << text;
    EXPECT_NE(std::string(text).find(" device_rate=48000 channels=2 buffer_frames="), std::string::npos) << text;

    for (uint32_t b = 0; b < 8; ++b) {
        std::vector<int16_t> block = frames(b * 512, 512);
        ps2_audio_push(audio, block.data(), 512);
    }
    ASSERT_EQ(audio->playing, 1);
    for (int i = 0; i < 300 && ps2_audio_queued(audio) > 0; ++i)
        SDL_Delay(10);
    ASSERT_EQ(ps2_audio_queued(audio), 0u);
    SDL_Delay(150); // the last buffer on its way to the file
    ps2_audio_close(audio);
    audio = nullptr;

    std::vector<uint8_t> raw = read_bytes(out);
    std::vector<int16_t> want = frames(0, 4096);
    size_t start = 0;
    while (start + 4 <= raw.size() && !raw[start] && !raw[start + 1] && !raw[start + 2] && !raw[start + 3])
        start += 4;
    ASSERT_GE(raw.size(), start + want.size() * 2) << "played " << raw.size() << " bytes";
    EXPECT_EQ(0, std::memcmp(raw.data() + start, want.data(), want.size() * 2));
    for (size_t i = start + want.size() * 2; i < raw.size(); ++i)
        ASSERT_EQ(raw[i], 0) << "after the blocks, at " << i;
}

TEST_F(Audio, ADeviceThatCannotOpenLeavesTheRunWithoutSound) {
    set_env("SDL_AUDIO_DRIVER", "no-such-driver");
    const char* error = nullptr;
    EXPECT_EQ(ps2_audio_open(&error), nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_STRNE(error, "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // Start-up says so and carries on; without a WAV file nothing is installed.
    Ps2RunnerAudio ra{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_audio_start(&ra), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, std::string("runner: audio: ") + error + "\n");
    EXPECT_EQ(ra.audio, nullptr);

    // PS2_RUNNER_AUDIO=0 does not try at all.
    set_env("PS2_RUNNER_AUDIO", "0");
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_audio_start(&ra), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Audio, WavRecordingMatchesPythonsWaveModule) {
    std::string path = tmp + "/rec.wav";
    set_env("PS2_RUNNER_WAV", path.c_str());
    set_env("PS2_RUNNER_AUDIO", "0");
    Ps2RunnerAudio ra{};
    ASSERT_EQ(runner_audio_start(&ra), 1);
    std::fflush(ra.wav);
    std::vector<uint8_t> empty = read_bytes(path);
    ASSERT_EQ(empty.size(), 44u);
    EXPECT_EQ(get_u32(empty, 4), 36u);
    EXPECT_EQ(get_u32(empty, 40), 0u);

    // 93 blocks of 512 and one of 384: 48,000 frames.
    for (uint32_t first = 0; first < 48000; first += 512) {
        uint32_t n = std::min<uint32_t>(512, 48000 - first);
        std::vector<int16_t> block = frames(first, n);
        runner_audio_out(&ra, block.data(), n);
    }
    EXPECT_EQ(ra.frames, 48000u);
    testing::internal::CaptureStderr();
    runner_audio_finish(&ra, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "runner: audio frames=48000 wav=1\n");
    EXPECT_EQ(ra.wav, nullptr);

    std::vector<uint8_t> got = read_bytes(path);
    std::vector<uint8_t> want = read_bytes(fixture("hostio_48000.wav"));
    ASSERT_EQ(got.size(), 44u + 192000u);
    EXPECT_EQ(get_u32(got, 4), 192036u);
    EXPECT_EQ(get_u32(got, 40), 192000u);
    EXPECT_TRUE(got == want) << "differs from the wave module's file";
}

// A recording that reaches the format's largest size stops growing, says so
// once, and keeps a header that tells its length; the report still counts
// every frame received. Before, the 32-bit sizes wrapped after 6 hours and
// the header told a file of a few milliseconds.
TEST_F(Audio, WavRecordingStopsAtTheFormatsLargestSize) {
    std::string path = tmp + "/rec.wav";
    set_env("PS2_RUNNER_WAV", path.c_str());
    set_env("PS2_RUNNER_AUDIO", "0");
    Ps2RunnerAudio ra{};
    ASSERT_EQ(runner_audio_start(&ra), 1);
    ra.frames = PS2_WAV_MAX_FRAMES - 100; // as if that much had been recorded already
    std::vector<int16_t> block = frames(0, 512);
    testing::internal::CaptureStderr();
    runner_audio_out(&ra, block.data(), 512);
    runner_audio_out(&ra, block.data(), 512);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "runner: audio: the WAV recording is full (1073741814 frames); it stops here\n");
    testing::internal::CaptureStderr();
    runner_audio_finish(&ra, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "runner: audio frames=1073742738 wav=1\n");

    std::vector<uint8_t> got = read_bytes(path);
    ASSERT_EQ(got.size(), 44u + 4 * 100u); // only the frames that fitted were appended
    EXPECT_EQ(get_u32(got, 40), 4u * PS2_WAV_MAX_FRAMES);
    EXPECT_EQ(get_u32(got, 4), 36u + 4u * PS2_WAV_MAX_FRAMES);
    EXPECT_EQ(std::vector<uint8_t>(got.begin() + 44, got.end()),
              std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(block.data()),
                                   reinterpret_cast<const uint8_t*>(block.data()) + 400));
}

TEST_F(Audio, UnwritableWavIsReportedAndTheDeviceStillCounts) {
    std::string path = tmp + "/no/such/folder/rec.wav";
    set_env("PS2_RUNNER_WAV", path.c_str());
    Ps2RunnerAudio ra{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_audio_start(&ra), 1); // the dummy device opened
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("runner: audio: cannot write " + path + "\n"), std::string::npos) << err;
    EXPECT_NE(err.find("runner: audio output driver=dummy "), std::string::npos) << err;
    EXPECT_EQ(ra.wav, nullptr);

    std::vector<int16_t> block = frames(0, 512);
    runner_audio_out(&ra, block.data(), 512);
    ra.audio->dropped = 12; // as if the queue had been full
    testing::internal::CaptureStderr();
    runner_audio_finish(&ra, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "runner: audio frames=512 wav=0 played=500 dropped=12 underruns=0 gaps=0\n");
    EXPECT_EQ(ra.audio, nullptr);
}

} // namespace
