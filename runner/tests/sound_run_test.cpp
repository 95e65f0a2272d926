// halvard playing a known PCM stream (rn_sound: the ADX stream module's
// player on a memory joint, mono at 48,000 Hz, unity volumes): after every
// kind of run end the WAV recording is a whole file that Python's wave
// module and ffmpeg read with the header's format and length, and its
// samples are the stream, heard once and in order from the start of a
// 512-frame block, on both sides, then silence.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

using tvk_test::fixture;
using tvk_test::get_u32;
using tvk_test::read_bytes;

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kStream = 32768;          // samples the guest plays
constexpr uint64_t kVblankCycles = 4920115;  // what the guest spends a step
constexpr uint64_t kHalfCycles = 3145728;    // one 512-frame block

int16_t stream_sample(uint32_t i) { return int16_t(uint16_t(i * 2531u + 1u)); }

uint16_t get_u16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The number after `key` in the report, or -1.
long long value_after(const std::string& err, const std::string& key) {
    size_t at = err.find(key);
    return at == std::string::npos ? -1 : std::stoll(err.substr(at + key.size()));
}

struct Result {
    int code = -1;
    std::string out, err;
};

class HalvardSound : public tvk_test::TempDirTest {
protected:
    // steps: vblanks the guest spends before its end; busy_ms: host time per step.
    Result run(const std::string& entry, uint32_t steps, uint32_t busy_ms, const tvk_test::Env& extra,
               const std::function<void(pid_t)>& during = nullptr) {
        std::vector<uint8_t> words(8);
        for (int i = 0; i < 4; ++i) {
            words[i] = uint8_t(steps >> (8 * i));
            words[4 + i] = uint8_t(busy_ms >> (8 * i));
        }
        const std::string image = save("sound.bin", tvk_test::image_bin({{0x00100f00u, 8u, words}}));
        tvk_test::Env env = {{"PS2_RUNNER_GAMELIB", fixture("rn_sound.so")},
                             {"PS2_RUNNER_ISO", fixture("demo.iso")},
                             {"PS2_RUNNER_WAV", path("run.wav")},
                             {"PS2_RUNNER_AUDIO", "0"},
                             {"SDL_VIDEO_DRIVER", "dummy"},
                             {"PS2_RUNNER_HOLD", "0"},
                             {"PS2_RUNNER_PACE", "0"},
                             {"PS2_RUNNER_PROFILE", "off"},
                             {"PS2_RUNNER_RENDERER", "cpu"},
                             {"XDG_RUNTIME_DIR", dir_.string()},
                             {"XDG_DATA_HOME", (dir_ / "data").string()}};
        for (const auto& [name, value] : extra)
            env[name] = value;
        tvk_test::ChildRun how;
        how.out_path = path("stdout");
        how.err_path = path("stderr");
        how.drop = {"PS2_", "TVK_", "SDL_AUDIO"};
        how.during = during;
        Result r;
        r.code = tvk_test::run_child(HALVARD_PATH, {image, entry}, env, how);
        auto text = [](const std::string& p) {
            std::vector<uint8_t> b = read_bytes(p);
            return std::string(b.begin(), b.end());
        };
        r.out = text(how.out_path);
        r.err = text(how.err_path);
        return r;
    }

    // Everything about the recording that a run's end must leave right.
    void check_wav(const Result& r) {
        const std::string wav = path("run.wav");
        const std::vector<uint8_t> b = read_bytes(wav);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(get_u32(b, 16), 16u);
        EXPECT_EQ(get_u16(b, 20), 1u);      // PCM
        EXPECT_EQ(get_u16(b, 22), 2u);      // stereo
        EXPECT_EQ(get_u32(b, 24), 48000u);  // frames a second
        EXPECT_EQ(get_u32(b, 28), 192000u); // bytes a second
        EXPECT_EQ(get_u16(b, 32), 4u);
        EXPECT_EQ(get_u16(b, 34), 16u);
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        const uint32_t data = get_u32(b, 40);
        ASSERT_EQ(b.size(), 44u + data) << "the header's length is the file's";
        EXPECT_EQ(get_u32(b, 4), 36u + data);
        ASSERT_EQ(data % 4, 0u);
        const uint64_t frames = data / 4;

        // Every block handed to the audio callback is in the file.
        EXPECT_EQ(value_after(r.err, "runner: audio frames="), (long long)frames) << r.err;
        EXPECT_NE(r.err.find("runner: audio frames=" + std::to_string(frames) + " wav=1\n"), std::string::npos);
        EXPECT_EQ(frames % 512, 0u);
        // Output is rendered lazily, at the module's calls and vblank ticks:
        // the blocks due by the clock of the last vblank are all there.
        const long long clock = value_after(r.err, "runner: kernel clock=");
        ASSERT_GT(clock, 0) << r.err;
        EXPECT_LE(frames * kHalfCycles / 512, uint64_t(clock));
        EXPECT_GT((frames + 512) * kHalfCycles / 512 + kVblankCycles, uint64_t(clock));

        // Python's wave module and ffmpeg read the same format and length.
        EXPECT_EQ(tvk_test::run("python3 -c 'import sys, wave\n"
                                "w = wave.open(sys.argv[1])\n"
                                "n = w.getnframes()\n"
                                "assert len(w.readframes(n)) == 4 * n\n"
                                "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), n)' " +
                                wav),
                  "2 2 48000 " + std::to_string(frames) + "\n");
        const std::string ffmpeg = tvk_test::tool("TVK_FFMPEG", "ffmpeg");
        EXPECT_EQ(tvk_test::run(ffmpeg.substr(0, ffmpeg.rfind("ffmpeg")) + "ffprobe -v error -show_entries "
                                "stream=codec_name,sample_rate,channels -of default=nw=1 " + wav),
                  "codec_name=pcm_s16le\nsample_rate=48000\nchannels=2\n");
        const std::string pcm = tvk_test::run(ffmpeg + " -hide_banner -loglevel error -i " + wav + " -f s16le -");
        ASSERT_EQ(pcm.size(), size_t(data));
        ASSERT_EQ(std::memcmp(pcm.data(), b.data() + 44, pcm.size()), 0) << "ffmpeg reads other samples";

        // The stream: from the start of a block, once, in order, then silence.
        auto at = [&](uint64_t f, int side) { return int16_t(get_u16(b, 44 + 4 * f + 2 * size_t(side))); };
        uint64_t first = 0;
        while (first < frames && at(first, 0) == 0)
            ++first;
        ASSERT_LT(first, frames) << "silent recording\n" << r.err;
        EXPECT_EQ(first % 512, 0u);
        for (uint64_t f = 0; f < frames; ++f) {
            const int16_t want = f < first || f - first >= kStream
                                     ? 0
                                     : std::max<int16_t>(stream_sample(uint32_t(f - first)), -32767);
            ASSERT_EQ(at(f, 0), want) << "left, frame " << f << " (stream from " << first << ")";
            ASSERT_EQ(at(f, 1), want) << "right, frame " << f << " (stream from " << first << ")";
        }
    }
};

TEST_F(HalvardSound, RecordingIsWholeAfterTheGameExitsFaultsOrReachesTheVblankLimit) {
    struct Case {
        const char* name;
        const char* entry;
        tvk_test::Env env;
        int code;
        const char* line;
    } cases[] = {
        {"the game exits", "100000", {}, 0x21, nullptr},
        {"an address fault", "100100", {}, 101, "runner: address fault at pc="},
        {"the vblank limit", "100200", {{"PS2_RUNNER_VBLANKS", "90"}}, 6, "runner: stopped at VBLANK 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path("run.wav"));
        // 90 vblanks: the whole stream (0.68 s) and silence after it.
        Result r = run(c.entry, 90, 0, c.env);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "playing\n");
        if (c.line) {
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        }
        check_wav(r);
    }
}

// SIGINT and SIGTERM end the run as a closed window does; the recording is
// finished all the same.
TEST_F(HalvardSound, RecordingIsWholeAfterAStopSignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        const std::string name = sig == SIGINT ? "SIGINT" : "SIGTERM";
        SCOPED_TRACE(name);
        fs::remove(path("run.wav"));
        fs::remove(path("stdout"));
        auto stop_once_playing = [&](pid_t pid) {
            for (int i = 0; i < 6000; ++i) {
                if (fs::exists(path("stdout")) && fs::file_size(path("stdout")) >= 8)
                    break;
                usleep(10000);
            }
            usleep(300000);
            kill(pid, sig);
        };
        Result r = run("100200", 0, 2, {}, stop_once_playing);
        EXPECT_EQ(r.code, 5) << r.err;
        EXPECT_NE(r.err.find("runner: " + name + " received at VBLANK "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: stopped by the user at VBLANK "), std::string::npos) << r.err;
        check_wav(r);
    }
}

} // namespace
