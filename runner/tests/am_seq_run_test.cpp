// halvard playing the game's sound driver module (rn_am_seq: AMSOUND by SIF
// RPC, one SE sequence and one MIDI song from a sequence data block): with a
// block the Python model (iop/tests/fixtures/sound_model.py) has played, the
// exit report's sequencer lines are the model's; with a damaged block whose
// walk leaves IOP RAM the run ends with the IOP fault's line and status 114;
// a song whose loop would parse millions of events every tick is stopped
// with its report line, and the game goes on to its own end; a system
// exclusive length near 2^32 counts as the overrun the model says; and a
// group loaded without function 4 plays on no port.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using tvk_test::fixture;
using tvk_test::read_bytes;

namespace {

constexpr uint32_t kVblanks = 600; // ten seconds of guest time

struct Case {
    std::vector<uint8_t> block;
    uint32_t set = 0, seq = 0, without4 = 0;
    std::vector<std::string> lines;
};

Case model_case(const char* kind) {
    std::istringstream in(tvk_test::run("python3 " TVK_SOURCE_DIR "/iop/tests/fixtures/sound_model.py --halvard " +
                                        std::string(kind) + " " + std::to_string(kVblanks)));
    Case c;
    std::string hex, line;
    std::getline(in, hex);
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        c.block.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    in >> c.set >> c.seq >> c.without4;
    std::getline(in, line);
    while (std::getline(in, line))
        c.lines.push_back(line);
    return c;
}

class HalvardAmSeq : public tvk_test::TempDirTest {
protected:
    int run(const Case& c, std::string& err) {
        std::vector<uint8_t> words;
        for (uint32_t w : {uint32_t(c.block.size()), c.set, c.seq, kVblanks, c.without4})
            for (int i = 0; i < 4; ++i)
                words.push_back(uint8_t(w >> (8 * i)));
        const std::string image = save(
            "am.bin", tvk_test::image_bin({{0x00100f00u, 20u, words}, {0x00180000u, (uint32_t(c.block.size()) + 15u) & ~15u, c.block}}));
        tvk_test::Env env = {{"PS2_RUNNER_GAMELIB", fixture("rn_am_seq.so")},
                             {"PS2_RUNNER_ISO", fixture("demo.iso")},
                             {"PS2_RUNNER_AUDIO", "0"},
                             {"SDL_VIDEO_DRIVER", "dummy"},
                             {"PS2_RUNNER_HOLD", "0"},
                             {"PS2_RUNNER_PACE", "0"},
                             {"PS2_RUNNER_PROFILE", "off"},
                             {"PS2_RUNNER_RENDERER", "none"},
                             {"XDG_RUNTIME_DIR", dir_.string()},
                             {"XDG_DATA_HOME", (dir_ / "data").string()}};
        tvk_test::ChildRun how;
        how.out_path = path("stdout");
        how.err_path = path("stderr");
        how.drop = {"PS2_", "TVK_", "SDL_AUDIO"};
        int code = tvk_test::run_child(HALVARD_PATH, {image, "100000"}, env, how);
        std::vector<uint8_t> b = read_bytes(how.err_path);
        err.assign(b.begin(), b.end());
        return code;
    }
};

TEST_F(HalvardAmSeq, ReportIsTheModelsForPlayedBlocksAndARunawaySong) {
    for (const char* kind : {"valid", "noport", "stall", "sysex"}) {
        Case c = model_case(kind);
        ASSERT_FALSE(c.lines.empty());
        std::string err;
        EXPECT_EQ(run(c, err), 0x21) << kind << "\n" << err;
        for (const std::string& line : c.lines)
            EXPECT_NE(err.find(line + "\n"), std::string::npos) << "model: " << line << "\n" << err;
    }
}

TEST_F(HalvardAmSeq, DamagedBlockEndsWithTheIopFault) {
    Case c = model_case("damaged");
    ASSERT_EQ(c.lines.size(), 1u);
    std::string err;
    EXPECT_EQ(run(c, err), 100 + 14) << err;
    EXPECT_NE(err.find(c.lines[0]), std::string::npos) << err;
}

} // namespace
