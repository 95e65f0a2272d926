// halvard as a child process: the WAV recording, the audio device and host
// input as start-up opens them and the run end closes them.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

using tvk_test::fixture;
using tvk_test::get_u32;
using tvk_test::read_bytes;

namespace fs = std::filesystem;

namespace {

using Env = std::map<std::string, std::string>;

// Filled by run() with the child's exit code and all it wrote to standard error, the text the
// tests search for report lines.
struct Result {
    int code = -1;
    std::string err;
};

class HalvardDevices : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // One segment of 0x100 bytes at 0x00100000 holding the word 0x2a.
        image_ = save("boot.bin", tvk_test::image_bin({{0x00100000u, 0x100u, {0x2a, 0, 0, 0}}}));
    }

    // Entry 100100 of the boot library exits with 0x34 at once.
    Result run(const Env& extra) {
        tvk_test::Env env = {{"PS2_RUNNER_GAMELIB", fixture("rn_boot.so")},
                             {"PS2_RUNNER_ISO", fixture("demo.iso")},
                             {"SDL_AUDIO_DRIVER", "dummy"},
                             {"PS2_RUNNER_HOLD", "0"},
                             {"PS2_RUNNER_PACE", "0"},
                             {"PS2_RUNNER_PROFILE", "off"},
                             {"XDG_RUNTIME_DIR", dir_.string()},
                             // the CPU renderer: no Vulkan driver
                             {"VK_ICD_FILENAMES", (dir_ / "no_vulkan_driver.json").string()},
                             // the default card folder, inside the test's own folder
                             {"XDG_DATA_HOME", (dir_ / "data").string()}};
        // Assignment replaces a default of the same name, so a test can put no-such-driver in
        // place of the dummy audio driver; insert would keep the default.
        for (const auto& [name, value] : extra)
            env[name] = value;
        tvk_test::ChildRun how;
        how.err_path = path("stderr");
        how.drop = {"PS2_", "TVK_", "SDL_AUDIO"};
        Result r;
        // The exit code is known only once the child has ended, so the error file read next is
        // complete.
        r.code = tvk_test::run_child(HALVARD_PATH, {image_, "100100"}, env, how);
        std::vector<uint8_t> b = read_bytes(how.err_path);
        r.err.assign(b.begin(), b.end());
        return r;
    }

    // Finds the text anywhere in the output. A newline at the end of line pins the end of the
    // report line; without one the rest of that line stays open.
    static bool has(const std::string& err, const std::string& line) {
        return err.find(line) != std::string::npos;
    }

    std::string image_;
};

// The child exits before any sound is made, so the recording is a bare 44-byte header: the RIFF
// size at offset 4 is 44 - 8 = 36 and the data size at offset 40 is 0.
TEST_F(HalvardDevices, WavRecordingIsAValidFileAtTheEnd) {
    std::string wav = path("run.wav");
    Result r = run({{"PS2_RUNNER_WAV", wav}, {"PS2_RUNNER_AUDIO", "0"}});
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_TRUE(has(r.err, "runner: audio frames=0 wav=1\n")) << r.err;
    std::vector<uint8_t> b = read_bytes(wav);
    // Fatal on purpose: the reads below go up to offset 43 and would run past the end of a shorter
    // file.
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(get_u32(b, 4), 36u);
    EXPECT_EQ(get_u32(b, 40), 0u);
}

TEST_F(HalvardDevices, UnwritableWavAndNoDeviceRunWithoutSound) {
    // The test does not create the folder "missing", so the file cannot be opened. The run still
    // has to reach the program's own exit code.
    std::string wav = path("missing/run.wav");
    Result r = run({{"PS2_RUNNER_WAV", wav}, {"PS2_RUNNER_AUDIO", "0"}});
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_TRUE(has(r.err, "runner: audio: cannot write " + wav + "\n")) << r.err;
    EXPECT_FALSE(has(r.err, "runner: audio frames=")) << r.err;

    // Sound stays switched on here, so it is the opening of the device that fails.
    r = run({{"SDL_AUDIO_DRIVER", "no-such-driver"}});
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_TRUE(has(r.err, "runner: audio: ")) << r.err;
    EXPECT_FALSE(has(r.err, "runner: audio frames=")) << r.err;
}

TEST_F(HalvardDevices, AudioDeviceIsDescribedAndCounted) {
    Result r = run({});
    EXPECT_EQ(r.code, 0x34) << r.err;
    // The text stops at the opening quote because the device name is not fixed by the test.
    EXPECT_TRUE(has(r.err, "runner: audio output driver=dummy device=\"")) << r.err;
    // With a device the count line goes on after wav= with the playback figures; the recording
    // test above expects it to end there.
    EXPECT_TRUE(has(r.err, "runner: audio frames=0 wav=0 played=0 dropped=0 underruns=0 gaps=0\n")) << r.err;
}

TEST_F(HalvardDevices, ControllerMappingsAreCountedUnlessInputIsOff) {
    std::string db = path("gamecontrollerdb.txt");
    std::string text = "03000000aaaa0000bbbb000000000000,One,a:b0,platform:Linux,\n"
                       "03000000cccc0000dddd000000000000,Two,a:b0,platform:Linux,\n";
    tvk_test::write_bytes(db, std::vector<uint8_t>(text.begin(), text.end()));
    Result r = run({{"PS2_RUNNER_PAD_DB_USER", db}, {"PS2_RUNNER_AUDIO", "0"}});
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_TRUE(has(r.err, "runner: input: 2 controller mappings loaded\n")) << r.err;

    // Same mapping file again, so the missing input line can only come from the switch.
    r = run({{"PS2_RUNNER_PAD_DB_USER", db}, {"PS2_RUNNER_AUDIO", "0"}, {"PS2_RUNNER_INPUT", "0"}});
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_FALSE(has(r.err, "runner: input:")) << r.err;
}

} // namespace
