// halvard playing a known PCM stream (rn_sound: the ADX stream module's
// player on a memory joint, mono, no sound driver, so the master volume is
// unity): after every kind of run end the WAV recording is a whole file that
// Python's wave module and ffmpeg read with the header's format and length,
// and its samples are the stream as the player and the tap mixer make it
// (copied at 48,000 Hz, doubled with midpoints at 24,000 Hz, scaled by the
// tap volume), heard once and in order from the start of a 512-frame block,
// on both sides, then silence.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

using tvk_test::fixture;
using tvk_test::get_u32;
using tvk_test::read_bytes;

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kStream = 32768;          // samples the guest plays
constexpr uint64_t kVblankCycles = 4920115;  // what the guest spends a step
constexpr uint64_t kHalfCycles = 3145728;    // one 512-frame block

int16_t stream_sample(uint32_t i) { return int16_t(uint16_t(i * 2531u + 1u)); }

// What the player puts into its ring, sample by sample: the input as it is at
// 48,000 Hz; at 24,000 Hz from rest the held 0, then for every input sample
// x after p (0 before the first) the midpoint (p + x) >> 1 and x.
std::vector<int16_t> player_output(uint32_t rate) {
    std::vector<int16_t> out;
    if (rate == 48000) {
        for (uint32_t i = 0; i < kStream; ++i)
            out.push_back(stream_sample(i));
        return out;
    }
    out.push_back(0);
    int32_t p = 0;
    for (uint32_t i = 0; i < kStream; ++i) {
        const int32_t x = stream_sample(i);
        out.push_back(int16_t((p + x) >> 1));
        out.push_back(int16_t(x));
        p = x;
    }
    return out;
}

// One tap's share at a mixer volume, clamped as the mixer stores it.
int16_t at_volume(int32_t s, int32_t v) {
    const int32_t x = v == 255 ? s : v == 128 ? s >> 1 : v == 64 ? s >> 2 : (s * v) >> 8;
    return int16_t(std::clamp(x, -32767, 32767));
}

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
    // rate and volume: the player's sampling rate and tap volume.
    Result run(const std::string& entry, uint32_t steps, uint32_t busy_ms, const tvk_test::Env& extra,
               const std::function<void(pid_t)>& during = nullptr, uint32_t rate = 48000, uint32_t volume = 255) {
        rate_ = rate;
        volume_ = volume;
        std::vector<uint8_t> words;
        for (uint32_t w : {steps, busy_ms, rate, volume})
            for (int i = 0; i < 4; ++i)
                words.push_back(uint8_t(w >> (8 * i)));
        const std::string image = save("sound.bin", tvk_test::image_bin({{0x00100f00u, 16u, words}}));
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
        check_samples(b, frames, r);
    }

    // The recording's samples (after the 44-byte header) against the model.
    void check_samples(const std::vector<uint8_t>& b, uint64_t frames, const Result& r) {
        // The stream: from the start of a block, once, in order, then silence.
        // At 24,000 Hz the converter keeps one input sample back, so the
        // stream's last block of 256 may stay in the ring: it is not judged.
        const std::vector<int16_t> stream = player_output(rate_);
        const uint64_t sure = rate_ == 48000 ? stream.size() : (stream.size() - 1) / 256 * 256;
        auto at = [&](uint64_t f, int side) { return int16_t(get_u16(b, 44 + 4 * f + 2 * size_t(side))); };
        // Where the stream begins: its first sample that is not heard as 0
        // (the doubled one begins with the held 0) against the recording's.
        uint64_t lead = 0, first = 0;
        while (at_volume(stream[lead], int32_t(volume_)) == 0)
            ++lead;
        while (first < frames && at(first, 0) == 0)
            ++first;
        ASSERT_LT(first, frames) << "silent recording\n" << r.err;
        ASSERT_GE(first, lead);
        first -= lead;
        EXPECT_EQ(first % 512, 0u);
        for (uint64_t f = 0; f < frames; ++f) {
            const uint64_t k = f - first;
            if (f >= first && k >= sure && k < (stream.size() + 255) / 256 * 256)
                continue;
            const int16_t want = f < first || k >= stream.size() ? 0 : at_volume(stream[k], int32_t(volume_));
            ASSERT_EQ(at(f, 0), want) << "left, frame " << f << " (stream from " << first << ")";
            ASSERT_EQ(at(f, 1), want) << "right, frame " << f << " (stream from " << first << ")";
        }
    }

    uint32_t rate_ = 48000, volume_ = 255;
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

// A 24,000 Hz stream is doubled with midpoints; tap volumes scale it.
TEST_F(HalvardSound, PlayerRateAndTapVolumeShapeTheRecording) {
    struct Case {
        uint32_t rate, volume;
    } cases[] = {{24000, 255}, {48000, 200}, {24000, 128}, {48000, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, volume " + std::to_string(c.volume));
        fs::remove(path("run.wav"));
        // 120 vblanks: the doubled stream lasts 1.37 s.
        Result r = run("100000", 120, 0, {}, nullptr, c.rate, c.volume);
        EXPECT_EQ(r.code, 0x21) << r.err;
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

// A recording into a pipe: the reader gets the first header (its size 0
// reads as "to the end") and every block, and nothing after the last one.
// Before, the header meant for a file was appended at the end, 11 frames of
// noise for the reader.
TEST_F(HalvardSound, RecordingIntoAPipeEndsWithTheLastBlock) {
    const std::string fifo = path("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<uint8_t> got;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        uint8_t buf[65536];
        ssize_t n;
        while (fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0)
            got.insert(got.end(), buf, buf + n);
        if (fd >= 0)
            close(fd);
        done = true;
    });
    Result r = run("100000", 90, 0, {{"PS2_RUNNER_WAV", fifo}});
    if (!done) {
        // halvard never opened it: a writer that comes and goes ends the read.
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            close(fd);
    }
    reader.join();
    EXPECT_EQ(r.code, 0x21) << r.err;
    const long long frames = value_after(r.err, "runner: audio frames=");
    ASSERT_GT(frames, 0) << r.err;
    ASSERT_EQ(got.size(), 44u + 4u * uint64_t(frames));
    EXPECT_EQ(std::string(got.begin(), got.begin() + 4), "RIFF");
    EXPECT_EQ(get_u32(got, 40), 0u);
    // ffmpeg reads it as a stream, to its end.
    const std::string ffmpeg = tvk_test::tool("TVK_FFMPEG", "ffmpeg");
    const std::string pcm = tvk_test::run("cat " + save("piped.wav", got) + " | " + ffmpeg +
                                          " -hide_banner -loglevel error -f wav -i - -f s16le -");
    ASSERT_EQ(pcm.size(), 4u * uint64_t(frames));
    EXPECT_EQ(std::memcmp(pcm.data(), got.data() + 44, pcm.size()), 0);
    check_samples(got, uint64_t(frames), r);
}

// A closed window under a real X server and window manager (Xvfb and
// openbox, when they are installed): the player's close (openbox's Alt+F4)
// ends the run with 5, and the recording is finished like any other.
TEST_F(HalvardSound, RecordingIsWholeAfterTheWindowIsClosed) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << "no Xvfb, openbox, xdotool and xprop here";
    const std::string d = dir_.string();
    // Only the processes started here are ended, by their ids.
    const std::string start =
        "cd " + d + " && (Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display 2>/dev/null & echo $! > xvfb.pid;"
        " for i in $(seq 100); do [ -s display ] && break; sleep 0.05; done;"
        " DISPLAY=:$(cat display) openbox >/dev/null 2>&1 & echo $! > wm.pid;"
        " for i in $(seq 200); do DISPLAY=:$(cat display) xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |"
        " grep -q 'window id' && break; sleep 0.05; done) >/dev/null 2>&1";
    ASSERT_EQ(std::system(start.c_str()), 0);
    const std::vector<uint8_t> number = read_bytes(path("display"));
    const std::string display = ":" + std::to_string(std::atoi(std::string(number.begin(), number.end()).c_str()));
    // A close can miss on a loaded machine (the window not mapped yet, the
    // key sent before it has the focus): it is sent again while halvard
    // runs, and halvard is killed in the end rather than left to the
    // test's timeout. xdotool's --sync waits for the focus without end, so
    // each of its calls is bounded too.
    auto running = [](pid_t pid) { return tvk_test::process_running(pid); };
    auto close_once_playing = [&](pid_t pid) {
        for (int i = 0; i < 6000; ++i) {
            if (fs::exists(path("stdout")) && fs::file_size(path("stdout")) >= 8)
                break;
            usleep(10000);
        }
        usleep(300000);
        const std::string close = "DISPLAY=" + display +
                                  " sh -c 'for i in $(seq 100); do id=$(timeout 10 xdotool search --onlyvisible --name "
                                  "\"^Sound run$\" | head -1); [ -n \"$id\" ] && break; sleep 0.05; done;"
                                  " [ -n \"$id\" ] && timeout 10 xdotool windowactivate --sync $id;"
                                  " timeout 10 xdotool key --clearmodifiers alt+F4' >/dev/null 2>&1";
        for (int attempt = 0; attempt < 20 && running(pid); ++attempt) {
            std::system(close.c_str());
            for (int i = 0; i < 100 && running(pid); ++i)
                usleep(20000);
        }
        if (running(pid)) {
            ADD_FAILURE() << "the window's close never reached halvard";
            kill(pid, SIGKILL);
        }
    };
    Result r = run("100200", 0, 2,
                   {{"SDL_VIDEO_DRIVER", "x11"}, {"SDL_RENDER_DRIVER", "software"}, {"DISPLAY", display},
                    {"PS2_RUNNER_TITLE", "Sound run"},
                    // X11's libraries keep allocations for the process's life.
                    {"ASAN_OPTIONS", "detect_leaks=0"}},
                   close_once_playing);
    std::system(("kill $(cat " + d + "/wm.pid) $(cat " + d + "/xvfb.pid) 2>/dev/null").c_str());
    EXPECT_EQ(r.code, 5) << r.err;
    EXPECT_NE(r.err.find("runner: stopped by the user at VBLANK "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(" received at VBLANK "), std::string::npos) << r.err;
    check_wav(r);
}

} // namespace
