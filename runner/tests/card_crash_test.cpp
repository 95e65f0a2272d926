// halvard's card files when the process dies or the disk refuses a write:
// a preloaded library of the tests (file_fault_shim) kills the process or
// fails the call at the Nth change to a file of the card folder, every N in
// turn, and the next start must find the old card or the new one, whole.
#include "iop/card/ps2_mcard.h"
#include "iop/card/ps2_mcard_host.h"
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using tvk_test::Env;
using tvk_test::fixture;
using tvk_test::image_bin;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

std::string text_of(const std::string& path) {
    std::vector<uint8_t> b = read_bytes(path);
    return std::string(b.begin(), b.end());
}

// What the rn_card game writes into /GAME.
const std::vector<uint8_t> kGameData = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                        0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};

// The 16 bytes of /GAME on a card image, empty when there is no such file.
std::vector<uint8_t> game_file(Ps2Mcard* card) {
    std::vector<uint8_t> out;
    Ps2McardInfo info;
    Ps2McardFile files[3] = {};
    Ps2McardTime t{0, 0, 0, 0, 1, 1, 2026};
    if (ps2_mcard_probe(card, &info) == 0 && ps2_mcard_open(card, &info, files, 0, "/GAME", 1, &t) == 0) {
        out.resize(16);
        if (ps2_mcard_read(card, &info, &files[0], out.data(), 16) != 16)
            out.clear();
    }
    return out;
}

// "old", "new" or why the card file is neither, whole.
std::string card_state(const std::string& path, const std::vector<uint8_t>& old) {
    Ps2Mcard card{};
    if (ps2_mcard_load_file(&card, path.c_str()) != 0)
        return "cannot be loaded";
    char why[192];
    std::string state;
    if (ps2_mcard_check(&card, why, sizeof why) != 0)
        state = std::string("fails the check: ") + why;
    else if (std::vector<uint8_t>(card.image, card.image + PS2_MCARD_IMAGE_BYTES) == old)
        state = "old";
    else if (game_file(&card) == kGameData)
        state = "new";
    else
        state = "neither old nor new";
    ps2_mcard_free(&card);
    return state;
}

std::string card_line(const std::string& err) {
    const std::string line = "runner: memory card 0";
    size_t at = err.find(line);
    return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at);
}

std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// The seed of the parts that a killed write leaves; TVK_CARD_CRASH_SEED draws others.
uint64_t base_seed() {
    const char* s = std::getenv("TVK_CARD_CRASH_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 20261227;
}

class CardCrash : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tvk_cardcrash_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        boot_image_ = path("boot.bin");
        write_bytes(boot_image_, image_bin({{0x00100000u, 0x100u, {0x2a, 0, 0, 0}}}));
        display_ = path("display.ini");
        write_bytes(display_, {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
        // A card as an earlier run left it: formatted, no /GAME.
        const std::string first = path("first");
        Result r = run({boot_image_, "100100"}, game("rn_boot", first));
        ASSERT_EQ(r.code, 0x34) << r.err;
        old_ = read_bytes(first + "/card0.ps2");
        ASSERT_EQ(old_.size(), size_t(PS2_MCARD_IMAGE_BYTES));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    Result run(const std::vector<std::string>& args, const Env& env, const std::function<void(pid_t)>& during = nullptr,
               const std::function<void()>& in_child = nullptr) {
        tvk_test::ChildRun how;
        how.out_path = path("stdout");
        how.err_path = path("stderr");
        how.during = during;
        how.in_child = in_child;
        // What waits for the game's output must not see an earlier run's.
        fs::remove(how.out_path);
        Result r;
        r.code = tvk_test::run_child(HALVARD_PATH, args, env, how);
        r.out = text_of(how.out_path);
        r.err = text_of(how.err_path);
        return r;
    }

    Env game(const std::string& lib, const std::string& folder) const {
        return {{"PS2_RUNNER_GAMELIB", fixture(lib + ".so")},
                {"PS2_RUNNER_ISO", fixture(lib == "rn_card" ? "iop_test.iso" : "demo.iso")},
                {"PS2_RUNNER_MC_DIR", folder},
                {"XDG_DATA_HOME", path("data")},
                {"SDL_VIDEO_DRIVER", "dummy"},
                {"PS2_RUNNER_AUDIO", "0"},
                {"PS2_RUNNER_HOLD", "0"},
                {"PS2_RUNNER_PACE", "0"},
                {"PS2_RUNNER_PROFILE", "off"},
                {"PS2_RUNNER_DISPLAY", display_},
                {"VK_ICD_FILENAMES", path("no_vulkan_driver.json")}};
    }

    // The same run with the shim watching the card folder.
    Env faulty(Env env, const std::string& folder, const Env& fault) const {
        env["LD_PRELOAD"] = FAULT_SHIM_PATH;
        // The sanitizer tree's runtime would want to come first.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
        env["TVK_FAULT_DIR"] = folder;
        env["TVK_FAULT_LOG"] = path("calls.log");
        for (const auto& [k, v] : fault)
            env[k] = v;
        fs::remove(path("calls.log"));
        return env;
    }

    // The next start on the folder, without the shim: old or new, whole, and
    // never a formatted card where a complete one was on the disk.
    void expect_whole_at_next_start(const std::string& folder, bool had_card, const std::string& what) {
        SCOPED_TRACE(what);
        const bool missing = !fs::exists(fs::symlink_status(folder + "/card0.ps2"));
        Result r = run({boot_image_, "100100"}, game("rn_boot", folder));
        EXPECT_EQ(r.code, 0x34) << r.err;
        const std::string line = card_line(r.err);
        EXPECT_EQ(line.find("none"), std::string::npos) << line;
        if (had_card) {
            EXPECT_EQ(line.find("created formatted"), std::string::npos) << line;
            // A card brought back from a companion file is said to be.
            if (missing) {
                EXPECT_EQ(line.rfind("runner: memory card 0: recovered from card0.ps2.", 0), 0u) << line;
            }
        }
        const std::string state = card_state(folder + "/card0.ps2", old_);
        const bool whole = had_card ? state == "old" || state == "new" : state == "old" || state == "neither old nor new";
        EXPECT_TRUE(whole) << state << "; " << line;
    }

    fs::path dir_;
    std::string boot_image_, display_;
    std::vector<uint8_t> old_;
};

// A run and the card folder it starts from.
struct Scene {
    const char* name;
    const char* lib;
    const char* entry;
    int code; // the exit status of the run that nothing breaks
    std::function<void(const std::string& folder, const std::vector<uint8_t>& old)> prepare;
    bool had_card; // a complete card was on the disk before the run
    const char* ends; // the card as the run that nothing breaks leaves it
};

std::vector<Scene> scenes() {
    auto card = [](const std::string& f, const std::vector<uint8_t>& old) { write_bytes(f + "/card0.ps2", old); };
    return {
        {"the game's save while it runs", "rn_card", "100200", 6, card, true, "new"},
        {"the save at the run's end", "rn_card", "100000", 0, card, true, "new"},
        {"a card made at the first start", "rn_boot", "100100", 0x34, [](const std::string&, const std::vector<uint8_t>&) {},
         false, "neither old nor new"},
        {"a missing card brought back from its backup", "rn_boot", "100100", 0x34,
         [](const std::string& f, const std::vector<uint8_t>& old) { write_bytes(f + "/card0.ps2.bak", old); }, true,
         "old"},
        {"a short card replaced by its backup", "rn_boot", "100100", 0x34,
         [](const std::string& f, const std::vector<uint8_t>& old) {
             write_bytes(f + "/card0.ps2", std::vector<uint8_t>(100, 1));
             write_bytes(f + "/card0.ps2.bak", old);
         },
         true, "old"},
        {"a damaged card giving way to its backup", "rn_boot", "100100", 0x34,
         [](const std::string& f, const std::vector<uint8_t>& old) {
             std::vector<uint8_t> bad = old;
             std::fill(bad.begin(), bad.begin() + 64, uint8_t(0xee));
             write_bytes(f + "/card0.ps2", bad);
             write_bytes(f + "/card0.ps2.bak", old);
         },
         true, "old"},
    };
}

// The calls to break, counted from 1: all of them, except that of a run of
// the same call (a copy in pieces) only the first, the last and one drawn
// from the seed between them.
std::vector<size_t> points(const std::vector<std::string>& calls, uint64_t seed) {
    auto kind = [&](size_t i) { return calls[i].substr(calls[i].find(' ')); };
    std::vector<size_t> out;
    for (size_t i = 0; i < calls.size();) {
        size_t end = i + 1;
        while (end < calls.size() && kind(end) == kind(i))
            ++end;
        out.push_back(i + 1);
        if (end - i > 2)
            out.push_back(i + 2 + size_t((seed * 2654435761u) % (end - i - 2)));
        if (end - i > 1)
            out.push_back(end);
        i = end;
    }
    return out;
}

Env with_limit(Env env, const Scene& s) {
    if (s.code == 6)
        env["PS2_RUNNER_VBLANKS"] = std::string("10");
    return env;
}

} // namespace

// SIGKILL at every change halvard makes in the card folder: at start-up
// (creating, restoring or replacing card0.ps2), at the game's save and at
// the run's end. A killed write first puts a part of its bytes in the file.
TEST_F(CardCrash, KilledAtEveryChangeTheNextStartFindsAWholeCard) {
    const uint64_t seed = base_seed();
    int scene_no = 0;
    for (const Scene& s : scenes()) {
        SCOPED_TRACE(s.name);
        const std::string folder = path("cards_" + std::to_string(scene_no++));
        auto fresh = [&] {
            fs::remove_all(folder);
            fs::create_directories(folder);
            s.prepare(folder, old_);
        };
        fresh();
        Result r = run({boot_image_, s.entry}, faulty(with_limit(game(s.lib, folder), s), folder, {}));
        ASSERT_EQ(r.code, s.code) << r.err;
        const std::string ends = card_state(folder + "/card0.ps2", old_);
        // A card formatted within the same second as the old one is the old one.
        ASSERT_TRUE(ends == s.ends || (!s.had_card && ends == "old")) << ends << "\n" << r.err;
        const std::vector<std::string> calls = lines_of(path("calls.log"));
        ASSERT_GE(calls.size(), 4u);
        // Each rename over the card is followed by a sync of the folder, so
        // the new card outlives a power cut too.
        const std::string synced = " fsync " + fs::path(folder).filename().string();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].find(".tmp -> card0.ps2") == std::string::npos ||
                calls[i].compare(calls[i].size() - 13, 13, " -> card0.ps2") != 0)
                continue;
            EXPECT_TRUE(i + 1 < calls.size() && calls[i + 1].find(synced) != std::string::npos)
                << calls[i] << " is followed by " << (i + 1 < calls.size() ? calls[i + 1] : "nothing");
        }
        for (size_t n : points(calls, seed)) {
            const std::string what = "killed before call " + calls[n - 1] + ", seed " + std::to_string(seed + n);
            fresh();
            r = run({boot_image_, s.entry},
                    faulty(with_limit(game(s.lib, folder), s), folder,
                           {{"TVK_FAULT_AT", std::to_string(n)}, {"TVK_FAULT_SEED", std::to_string(seed + n)}}));
            EXPECT_EQ(r.code, 1000 + SIGKILL) << what << "\n" << r.err;
            expect_whole_at_next_start(folder, s.had_card, what);
        }
    }
}

// A call that fails at the Nth change (once, or from there on as a disk that
// stays full or a folder that turns read-only): the run either saves the new
// card in the end or keeps the old one whole, says why and ends with 9;
// never a success over the old card.
TEST_F(CardCrash, FailedCallsKeepTheOldCardAndEndWithNine) {
    struct Mode {
        const char* name;
        bool onward;
        int err; // 0: by the call, as a disk gives them
    } modes[] = {{"one call fails", false, 0}, {"the disk stays full", true, ENOSPC},
                 {"the folder turns read-only", true, EROFS}};
    auto err_of = [](const std::string& call) {
        return call.find(" write ") != std::string::npos || call.find(" open ") != std::string::npos ? ENOSPC : EIO;
    };
    const std::vector<Scene> all = scenes();
    for (int i : {0, 1}) {
        const Scene& s = all[i];
        SCOPED_TRACE(s.name);
        const std::string folder = path("cards_" + std::to_string(i));
        auto fresh = [&] {
            fs::remove_all(folder);
            fs::create_directories(folder);
            s.prepare(folder, old_);
        };
        fresh();
        Result r = run({boot_image_, s.entry}, faulty(with_limit(game(s.lib, folder), s), folder, {}));
        ASSERT_EQ(r.code, s.code) << r.err;
        const std::vector<std::string> calls = lines_of(path("calls.log"));
        for (const Mode& m : modes)
            for (size_t n : points(calls, base_seed())) {
                const int err = m.err ? m.err : err_of(calls[n - 1]);
                const std::string what = std::string(m.name) + " at call " + calls[n - 1] + ": " + std::strerror(err);
                SCOPED_TRACE(what);
                fresh();
                r = run({boot_image_, s.entry}, faulty(with_limit(game(s.lib, folder), s), folder,
                                                        {{"TVK_FAULT_AT", std::to_string(n)},
                                                         {"TVK_FAULT_DO", "fail"},
                                                         {"TVK_FAULT_ERRNO", std::to_string(err)},
                                                         {"TVK_FAULT_ONWARD", m.onward ? "1" : "0"}}));
                const std::string card = folder + "/card0.ps2";
                const std::string state = fs::exists(card) ? card_state(card, old_) : "missing";
                if (r.code == 8) {
                    // The lock could not be taken: nothing was touched.
                    EXPECT_NE(r.err.find("runner: memory card folder " + folder + " cannot be used: " +
                                         std::strerror(err) + ": not started\n"),
                              std::string::npos)
                        << r.err;
                    EXPECT_EQ(state, "old");
                } else if (r.code == 9) {
                    EXPECT_NE(r.err.find("runner: memory card 0 not saved to " + card + ": " + std::strerror(err) + "\n"),
                              std::string::npos)
                        << r.err;
                    EXPECT_NE(r.err.find("runner: the last save of memory card 0 failed (exit 9)\n"), std::string::npos)
                        << r.err;
                    EXPECT_EQ(r.err.find("runner: memory card 0 saved"), std::string::npos) << r.err;
                    // The card file as it was; or, with even the way back
                    // refused, the complete new card beside it as ".tmp".
                    EXPECT_TRUE(state == "old" || (state == "missing" && card_state(card + ".tmp", old_) == "new"))
                        << state;
                } else {
                    EXPECT_EQ(r.code, s.code) << r.err;
                    EXPECT_NE(r.err.find("runner: memory card 0 saved (1)\n"), std::string::npos) << r.err;
                    EXPECT_EQ(state, "new") << r.err;
                }
                expect_whole_at_next_start(folder, s.had_card, what);
            }
    }
}

namespace {

// Waits until the game has written its card (and left the file open), then
// does what the test asks while halvard runs.
std::function<void(pid_t)> after_written(const std::string& out, const std::function<void(pid_t)>& then) {
    return [out, then](pid_t pid) {
        for (int i = 0; i < 6000 && (!fs::exists(out) || text_of(out).find("written\n") == std::string::npos); ++i)
            usleep(10000);
        then(pid);
    };
}

// The one dated copy in the folder, or "" when there is none.
std::string dated_copy(const std::string& folder) {
    std::string found;
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("card0-", 0) == 0 && name.size() == 25 && name.substr(21) == ".ps2")
                found = e.path().string();
        }
    return found;
}

} // namespace

// card0.ps2 that is a folder or a link to a missing file at the start: no
// card, one line that says why, and nothing written in its place.
TEST_F(CardCrash, CardFileInTheWayAtTheStartIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string why;
    } cases[] = {
        {"a folder", [](const std::string& card) { fs::create_directories(card + "/inside"); }, "it is a folder"},
        {"a link to a card on a drive not mounted",
         [&](const std::string& card) { fs::create_symlink(path("unmounted/card0.ps2"), card); },
         "it links to " + path("unmounted/card0.ps2") + ", which cannot be found (the link is left as it is)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = path("cards_" + std::to_string(n++));
        fs::create_directories(folder);
        const std::string card = folder + "/card0.ps2";
        c.make(card);
        write_bytes(card + ".bak", old_);
        Result r = run({boot_image_, "100100"}, game("rn_boot", folder));
        EXPECT_EQ(r.code, 0x34) << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0: none (error)\nrunner: memory card 0: card0.ps2 cannot be used: " +
                             c.why + "; no card in port 0\n"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::is_symlink(card) || fs::is_directory(card));
        EXPECT_EQ(read_bytes(card + ".bak"), old_);
        EXPECT_FALSE(fs::exists(card + ".tmp"));
    }
}

// A second halvard on the folder ends with 7 while the first runs; once the
// first was killed its cards.lock is left behind, and the next start takes
// the folder all the same, with the card as it was.
TEST_F(CardCrash, SecondRunnerEndsWithSevenAndAKilledOneFreesTheFolder) {
    const std::string folder = path("cards");
    fs::create_directories(folder);
    write_bytes(folder + "/card0.ps2", old_);
    Result second;
    Result first = run({boot_image_, "100100"}, game("rn_card", folder),
                       after_written(path("stdout"), [&](pid_t pid) {
                           tvk_test::ChildRun how;
                           how.err_path = path("stderr2");
                           second.code = tvk_test::run_child(HALVARD_PATH, {boot_image_, "100100"},
                                                             game("rn_boot", folder), how);
                           second.err = text_of(path("stderr2"));
                           kill(pid, SIGKILL);
                       }));
    EXPECT_EQ(first.code, 1000 + SIGKILL);
    EXPECT_EQ(second.code, 7) << second.err;
    EXPECT_NE(second.err.find("runner: memory card folder " + folder +
                              " is used by a game already running: not started\n"),
              std::string::npos)
        << second.err;
    ASSERT_TRUE(fs::exists(folder + "/cards.lock"));
    Result next = run({boot_image_, "100100"}, game("rn_boot", folder));
    EXPECT_EQ(next.code, 0x34) << next.err;
    EXPECT_EQ(card_line(next.err), "runner: memory card 0: loaded (card0.ps2)");
    EXPECT_EQ(read_bytes(folder + "/card0.ps2"), old_);
}

// The game's card when card0.ps2 or its whole folder goes while the game
// runs: saved at the run's end under a dated name (the folder made again),
// and whatever is in card0.ps2's place left as it is.
TEST_F(CardCrash, CardGoneWhileRunningIsKeptUnderADatedName) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> change;
        std::function<bool(const std::string& card)> left;
    } cases[] = {
        {"the folder removed", [](const std::string& f) { fs::remove_all(f); },
         [](const std::string& card) { return !fs::exists(fs::symlink_status(card)); }},
        {"card0.ps2 replaced by a folder",
         [](const std::string& f) {
             fs::remove(f + "/card0.ps2");
             fs::create_directories(f + "/card0.ps2");
         },
         [](const std::string& card) { return fs::is_directory(card); }},
        {"card0.ps2 replaced by a link to nothing",
         [](const std::string& f) {
             fs::remove(f + "/card0.ps2");
             fs::create_symlink(f + "/nowhere.ps2", f + "/card0.ps2");
         },
         [](const std::string& card) { return fs::is_symlink(card) && !fs::exists(card); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = path("cards_" + std::to_string(n++));
        fs::create_directories(folder);
        write_bytes(folder + "/card0.ps2", old_);
        Result r = run({boot_image_, "100100"}, game("rn_card", folder), after_written(path("stdout"), [&](pid_t pid) {
                           c.change(folder);
                           kill(pid, SIGINT);
                       }));
        EXPECT_EQ(r.code, 5) << r.err;
        const std::string copy = dated_copy(folder);
        ASSERT_NE(copy, "") << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0: card0.ps2 changed outside the game; the game's card kept as " +
                             copy + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(card_state(copy, old_), "new");
        EXPECT_TRUE(c.left(folder + "/card0.ps2"));
        EXPECT_TRUE(fs::exists(folder + "/cards.lock"));
    }
}

// Under a file-size limit (ulimit -f, SIGXFSZ left at its default, which ends
// the process) the card cannot be written: the start says the folder cannot
// be used, a save says it failed and ends with 9, the old card stays whole.
TEST_F(CardCrash, FileSizeLimitFailsTheSaveAndTheProcessLives) {
    auto limit = [] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit one_mib{1u << 20, 1u << 20};
        setrlimit(RLIMIT_FSIZE, &one_mib);
    };
    const std::string big = std::strerror(EFBIG);
    const std::string first = path("cards_first");
    Result r = run({boot_image_, "100100"}, game("rn_boot", first), nullptr, limit);
    EXPECT_EQ(r.code, 8) << r.err;
    EXPECT_NE(r.err.find("runner: memory card folder " + first + " cannot be used: " + big + ": not started\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(first + "/card0.ps2"));
    EXPECT_FALSE(fs::exists(first + "/card0.ps2.tmp"));
    const std::vector<Scene> all = scenes();
    for (int i : {0, 1}) {
        const Scene& s = all[i];
        SCOPED_TRACE(s.name);
        const std::string folder = path("cards_" + std::to_string(i));
        fs::create_directories(folder);
        s.prepare(folder, old_);
        r = run({boot_image_, s.entry}, with_limit(game(s.lib, folder), s), nullptr, limit);
        EXPECT_EQ(r.code, 9) << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0 not saved to " + folder + "/card0.ps2: " + big + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(read_bytes(folder + "/card0.ps2"), old_);
        EXPECT_FALSE(fs::exists(folder + "/card0.ps2.tmp"));
    }
}
