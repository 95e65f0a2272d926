// The demo disc all the way: trennel's C, built into a game library the way
// the launcher builds it, run by halvard.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace tvk_test;

namespace {

std::string entry_of(const std::string& report) {
    // The launcher's rule: the value after the first quoted "entry" key.
    size_t key = report.find("\"entry\"");
    size_t open = report.find('"', key + 7);
    return report.substr(open + 1, 8);
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome halvard(const std::string& env, const std::string& args) {
    fs::path dir = fs::temp_directory_path() / ("tvk_e2e_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string out = (dir / "out").string(), err = (dir / "err").string();
    std::string cmd = env + " " + HALVARD_PATH + " " + args + " >" + out + " 2>" + err;
    int rc = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    auto o = read_bytes(out), e = read_bytes(err);
    r.out.assign(o.begin(), o.end());
    r.err.assign(e.begin(), e.end());
    fs::remove_all(dir);
    return r;
}

TEST(EndToEnd, DemoDiscRunsToItsVerdict) {
    const std::string game = fixture("demo_game");
    auto report_bytes = read_bytes(game + "/recomp.json");
    std::string entry = entry_of(std::string(report_bytes.begin(), report_bytes.end()));
    ASSERT_EQ(entry, "00100000");

    // PS2_RUNNER_HOLD=0: with a window the last picture would stay until it is closed;
    // PS2_RUNNER_PACE=0: no waiting for the window's frame time at each vblank.
    // A card folder of its own: another run on the default one would hold its lock.
    const fs::path cards = fs::temp_directory_path() / ("tvk_e2e_cards_" + std::to_string(::getpid()));
    const std::string env = "PS2_RUNNER_HOLD=0 PS2_RUNNER_PACE=0 PS2_RUNNER_PROFILE=off PS2_RUNNER_MC_DIR=" +
                            cards.string() + " PS2_RUNNER_ISO=" + fixture("demo.iso") + " PS2_RUNNER_GAMELIB=" + game +
                            "/game.so VK_ICD_FILENAMES=" + cards.string() + "/no_vulkan_driver.json";
    Outcome check = halvard(env, "--check-lib");
    EXPECT_EQ(check.status, 0) << check.err;

    Outcome r = halvard(env, game + "/image.bin " + entry);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Tavrin Vesk demo: hello from the EE\n"), std::string::npos) << r.out;
    for (const char* line : {"demo: worker 0 ran\n", "demo: worker 1 ran\n", "demo: worker 2 ran\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: all checks passed\n"), std::string::npos) << r.out;
    fs::remove_all(cards);
}

} // namespace
