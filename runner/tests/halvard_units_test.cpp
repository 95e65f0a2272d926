// halvard's own units linked from its library: the memory card in port 0
// (saves, the file check, the run end), the grafts' settings host, the log
// copy, the per-vblank hook's card check and the fault hook.
#include "runner/run/runner.h"

#include "game_adaptation/tvk_graft.h"
#include "iop/ps2_iop.h"
#include "iop/card/ps2_mcard.h"
#include "runner/window/frame_pacer.h"
#include "runtime/ps2_kernel.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace {

// The card folder with card0.ps2 made by the start-up, rcard serving iop.
class Card : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        rcard = Ps2RunnerCard{};
        ::setenv("PS2_RUNNER_MC_DIR", dir_.c_str(), 1);
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(runner_card_start(&iop), 0);
        ASSERT_EQ(::testing::internal::GetCapturedStderr(), "runner: memory card 0: created formatted (card0.ps2)\n");
        card = path("card0.ps2");
        ASSERT_EQ(iop.cards[0], &rcard.slots[0]);
    }
    void TearDown() override {
        ::testing::internal::CaptureStderr();
        runner_card_finish(&rcard);
        ::testing::internal::GetCapturedStderr();
        ::unsetenv("PS2_RUNNER_MC_DIR");
        TempDirTest::TearDown();
    }
    // What the game does to its card: one byte changed, the card dirty.
    void game_writes(uint8_t value) {
        Ps2Mcard* c = iop.cards[0];
        c->image[1000] = value;
        c->dirty = 1;
    }
    // Another program puts a card of its own in place.
    void other_tool_writes(uint8_t value, size_t size = PS2_MCARD_IMAGE_BYTES) {
        std::vector<uint8_t> b = read_bytes(card + ".ref");
        b.resize(size);
        b[1000] = value;
        write_bytes(card + ".new", b);
        fs::rename(card + ".new", card);
    }
    std::string checked() {
        ::testing::internal::CaptureStderr();
        runner_card_check(&rcard);
        return ::testing::internal::GetCapturedStderr();
    }
    uint8_t on_disk(const std::string& p) { return read_bytes(p).at(1000); }

    Ps2Iop iop{};
    std::string card;
};

TEST_F(Card, FailedSaveKeepsTheOldCardAndSaysSo) {
    const std::vector<uint8_t> before = read_bytes(card);
    game_writes(0x5A);
    // A folder in the way of the temporary file: the write cannot happen.
    fs::create_directories(card + ".tmp/in_the_way");
    ::testing::internal::CaptureStderr();
    runner_mcard_changed(&rcard, 0);
    // The line names the file and the system's reason.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "runner: memory card 0 not saved to " + card + ": " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(rcard.last_save_failed, 1);
    EXPECT_EQ(read_bytes(card), before);
    EXPECT_EQ(rcard.saves, 0u);
    EXPECT_EQ(iop.cards[0]->dirty, 1);

    // The next change tries again, and the old card becomes the backup.
    fs::remove_all(card + ".tmp");
    ::testing::internal::CaptureStderr();
    runner_mcard_changed(&rcard, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "runner: memory card 0 saved (1)\n");
    EXPECT_EQ(rcard.last_save_failed, 0);
    EXPECT_EQ(on_disk(card), 0x5A);
    EXPECT_EQ(read_bytes(card + ".bak"), before);
    EXPECT_EQ(iop.cards[0]->dirty, 0);
}

TEST_F(Card, SaveAfterAnOutsideChangeGoesToADatedCopy) {
    fs::copy_file(card, card + ".ref");
    other_tool_writes(0x11);
    game_writes(0x22);
    ::testing::internal::CaptureStderr();
    runner_mcard_changed(&rcard, 0);
    std::string err = ::testing::internal::GetCapturedStderr();
    const std::string lead = "runner: memory card 0: card0.ps2 changed outside the game; the game's card kept as " +
                             dir_.string() + "/card0-";
    ASSERT_EQ(err.rfind(lead, 0), 0u) << err;
    std::string dated = err.substr(lead.size() - dir_.string().size() - 7);
    dated.pop_back();
    EXPECT_EQ(on_disk(card), 0x11);
    EXPECT_EQ(on_disk(dated), 0x22);
    EXPECT_EQ(rcard.kept, 1u);
    EXPECT_EQ(iop.cards[0]->dirty, 0);
}

TEST_F(Card, ChangedFileIsInsertedOnceItHasSettled) {
    fs::copy_file(card, card + ".ref");
    EXPECT_EQ(checked(), "");
    // Copied in over two checks: the wrong size first is ignored.
    other_tool_writes(0x33, 1000);
    EXPECT_EQ(checked(), "");
    other_tool_writes(0x33);
    EXPECT_EQ(checked(), "") << "the first sight only notes the change";
    EXPECT_EQ(iop.cards[0], &rcard.slots[0]);
    game_writes(0x44); // the game's unsaved card is kept before it goes
    std::string err = checked();
    EXPECT_NE(err.find("the game's card kept as "), std::string::npos) << err;
    EXPECT_NE(err.find("runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card\n"),
              std::string::npos)
        << err;
    ASSERT_EQ(iop.cards[0], &rcard.slots[1]);
    EXPECT_EQ(iop.cards[0]->image[1000], 0x33);
    EXPECT_EQ(rcard.changed_outside, 1u);
    EXPECT_EQ(checked(), "");

    // Deleted: no card; copied back: inserted two checks later.
    fs::remove(card);
    EXPECT_EQ(checked(), "runner: memory card 0: card0.ps2 removed, no card in port 0\n");
    EXPECT_EQ(iop.cards[0], nullptr);
    EXPECT_EQ(checked(), "");
    other_tool_writes(0x55);
    EXPECT_EQ(checked(), "");
    EXPECT_EQ(checked(), "runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card\n");
    ASSERT_NE(iop.cards[0], nullptr);
    EXPECT_EQ(iop.cards[0]->image[1000], 0x55);
    EXPECT_EQ(rcard.removed, 1u);

    ::testing::internal::CaptureStderr();
    runner_card_finish(&rcard);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "runner: memory card 0: changed outside the game 2, removed 1, kept copies 1\n");
}

// While the game's unsaved card cannot be kept under a dated name (here no
// file may grow past 1 MiB), nothing takes it out of the port: not a card
// another program put in place, not a deleted card0.ps2, not the run's end.
// Once it can be written, each goes on as before.
TEST_F(Card, GameCardThatCannotBeKeptStaysInThePort) {
    struct Limit {
        rlimit before{};
        explicit Limit(rlim_t bytes) {
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit small{bytes, before.rlim_max};
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
    };
    fs::copy_file(card, card + ".ref");
    other_tool_writes(0x33);
    EXPECT_EQ(checked(), "");
    game_writes(0x44);
    {
        Limit limit(1u << 20);
        const std::string err = checked();
        EXPECT_NE(err.find("the game's card could not be kept as "), std::string::npos) << err;
        EXPECT_EQ(err.find("inserted as a new card"), std::string::npos) << err;
        ::testing::internal::CaptureStderr();
        runner_mcard_changed(&rcard, 0);
        ::testing::internal::GetCapturedStderr();
    }
    ASSERT_EQ(iop.cards[0], &rcard.slots[0]);
    EXPECT_EQ(iop.cards[0]->image[1000], 0x44);
    EXPECT_EQ(iop.cards[0]->dirty, 1);
    std::string err = checked();
    EXPECT_NE(err.find("the game's card kept as "), std::string::npos) << err;
    EXPECT_NE(err.find("inserted as a new card"), std::string::npos) << err;
    ASSERT_EQ(iop.cards[0], &rcard.slots[1]);
    EXPECT_EQ(iop.cards[0]->image[1000], 0x33);

    game_writes(0x55);
    fs::remove(card);
    {
        Limit limit(1u << 20);
        err = checked();
        EXPECT_EQ(err.find("removed"), std::string::npos) << err;
        EXPECT_EQ(rcard.present, 1);
        ::testing::internal::CaptureStderr();
        runner_card_finish(&rcard);
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(rcard.last_save_failed, 1) << "the run ends with 9";
}

// A run moves card0.ps2 to the backup once, at its first save, so the backup
// is the card as the run took it; a card the game leaves failing the check
// goes beside card0.ps2, which keeps the last good card.
TEST_F(Card, OneRotationARunAndNeverOverTheGoodCard) {
    const std::vector<uint8_t> taken = read_bytes(card);
    auto save = [&] {
        ::testing::internal::CaptureStderr();
        runner_mcard_changed(&rcard, 0);
        return ::testing::internal::GetCapturedStderr();
    };
    game_writes(1);
    EXPECT_EQ(save(), "runner: memory card 0 saved (1)\n");
    game_writes(2);
    EXPECT_EQ(save(), "runner: memory card 0 saved (2)\n");
    EXPECT_EQ(on_disk(card), 2);
    EXPECT_EQ(read_bytes(card + ".bak"), taken);

    iop.cards[0]->image[0] = 'X'; // the superblock's magic gone
    game_writes(3);
    const std::string err = save();
    const std::string lead = "runner: memory card 0: the game's card fails the check (not a formatted card); it is kept as card0-";
    const std::string tail = "-damaged.ps2, card0.ps2 keeps the last good card\n";
    ASSERT_EQ(err.rfind(lead, 0), 0u) << err;
    ASSERT_GT(err.size(), lead.size() + tail.size());
    EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
    const std::string beside = path(err.substr(lead.size() - 6, err.size() - tail.size() - lead.size() + 6 + 12));
    EXPECT_EQ(on_disk(beside), 3);
    EXPECT_EQ(iop.cards[0]->dirty, 0);
    game_writes(4);
    EXPECT_EQ(save(), "") << "the same copy, said once";
    EXPECT_EQ(on_disk(beside), 4);
    EXPECT_EQ(on_disk(card), 2);
    EXPECT_EQ(read_bytes(card + ".bak"), taken);

    iop.cards[0]->image[0] = 'S';
    game_writes(5);
    EXPECT_EQ(save(), "runner: memory card 0 saved (3)\n");
    EXPECT_EQ(on_disk(card), 5);
    EXPECT_EQ(read_bytes(card + ".bak"), taken);
    EXPECT_EQ(rcard.last_save_failed, 0);
}

// A damaged card another program puts in place goes into the port as it is,
// said so, and its saves never move it to the backup.
TEST_F(Card, DamagedCardPutInPlaceIsNeverRotated) {
    std::vector<uint8_t> b = read_bytes(card);
    b[0] = 'X';
    write_bytes(card + ".new", b);
    fs::rename(card + ".new", card);
    EXPECT_EQ(checked(), "");
    EXPECT_EQ(checked(), "runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card; it is "
                         "damaged (not a formatted card)\n");
    game_writes(7);
    ::testing::internal::CaptureStderr();
    runner_mcard_changed(&rcard, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "runner: memory card 0 saved (1)\n");
    EXPECT_EQ(on_disk(card), 7);
    EXPECT_EQ(read_bytes(card)[0], 'X');
    EXPECT_FALSE(fs::exists(card + ".bak"));
}

TEST_F(Card, RunEndSavesADirtyCardAndFreesTheFolder) {
    game_writes(0x66);
    ::testing::internal::CaptureStderr();
    runner_card_finish(&rcard);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "runner: memory card 0 saved (1)\n");
    EXPECT_EQ(on_disk(card), 0x66);
    EXPECT_EQ(iop.cards[0], nullptr);
    EXPECT_EQ(rcard.slots[0].image, nullptr);
    // The lock went with it: another runner may take the folder now.
    Ps2McardLock* lock = ps2_mcard_lock(dir_.c_str());
    EXPECT_NE(lock, nullptr);
    ps2_mcard_unlock(lock);
}

TEST_F(Card, VblankHookChecksTheFileEverySixtyVblanks) {
    Ps2Kernel k{};
    Ps2FrameHandoff f;
    f.kernel = &k;
    Ps2Ctx c{};
    fs::remove(card);
    for (uint64_t v : {59u, 61u, 119u}) {
        k.vblank_count = v;
        runner_vblank(&c, &f);
        EXPECT_NE(iop.cards[0], nullptr) << v;
    }
    k.vblank_count = 120;
    ::testing::internal::CaptureStderr();
    runner_vblank(&c, &f);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "runner: memory card 0: card0.ps2 removed, no card in port 0\n");
    EXPECT_EQ(iop.cards[0], nullptr);
}

// The settings page of the grafts reads and writes the window's settings.
TEST(GraftHost, SettingsPageFromAndIntoTheWindow) {
    ASSERT_EQ(runner_live, nullptr);
    TvkGraftSettings g{};
    g.size = 99;
    graft_get(nullptr, &g);
    EXPECT_EQ(g.vsync, 1);
    EXPECT_EQ(g.scale_off, 0);
    EXPECT_EQ(g.desktop_width, 0);
    g.aspect = 2;
    graft_set(nullptr, &g); // no window: nothing to apply

    char err[256] = "";
    runner_live = ps2_live_create("t", 0, err, sizeof err);
    ASSERT_NE(runner_live, nullptr) << err;
    struct Size {
        int32_t w, h, index;
    } sizes[] = {{1280, 720, 5}, {1300, 700, 5}, {640, 480, 0}};
    for (const Size& s : sizes) {
        Ps2DisplaySettings d = ps2_live_options(runner_live);
        d.width = s.w;
        d.height = s.h;
        ps2_live_display(runner_live, &d);
        graft_get(nullptr, &g);
        EXPECT_EQ(g.size, s.index) << s.w << "x" << s.h;
    }

    struct Fps {
        int32_t before, cap, after;
    } fps[] = {{60, 1, 30}, {60, 0, 60}, {30, 0, 0}, {25, 0, 0}, {0, 1, 30}};
    for (const Fps& f : fps) {
        Ps2DisplaySettings d = ps2_live_options(runner_live);
        d.fps = f.before;
        ps2_live_display(runner_live, &d);
        graft_get(nullptr, &g);
        g.fps_cap = f.cap;
        graft_set(nullptr, &g);
        EXPECT_EQ(ps2_live_options(runner_live).fps, f.after) << f.before << " cap " << f.cap;
    }

    graft_get(nullptr, &g);
    g.scale_off = 1;
    g.vsync = 0;
    g.filter = 2;
    g.size = 5;
    graft_set(nullptr, &g);
    Ps2DisplaySettings d = ps2_live_options(runner_live);
    EXPECT_EQ(d.internal_scale, -1);
    EXPECT_EQ(d.vsync, 0);
    EXPECT_EQ(d.filter, 2);
    EXPECT_EQ(d.width, tvk_window_sizes[5][0]);
    EXPECT_EQ(d.height, tvk_window_sizes[5][1]);
    g.scale_off = 0;
    g.vsync = 1;
    g.size = 24; // outside the table: the size stays
    graft_set(nullptr, &g);
    d = ps2_live_options(runner_live);
    EXPECT_EQ(d.internal_scale, 0);
    EXPECT_EQ(d.vsync, 1);
    EXPECT_EQ(d.width, tvk_window_sizes[5][0]);
    ps2_live_destroy(runner_live);
    runner_live = nullptr;
}

class LogCopy : public tvk_test::TempDirTest {};

TEST_F(LogCopy, CopiedWhenBothPathsAreSet) {
    std::vector<uint8_t> log(40000);
    for (size_t i = 0; i < log.size(); ++i)
        log[i] = uint8_t(i * 7);
    std::string from = save("game.log", log), to = path("export.log");
    ::setenv("PS2_ANDROID_LOG", from.c_str(), 1);
    ::setenv("PS2_ANDROID_LOG_EXPORT", "", 1);
    export_log();
    EXPECT_FALSE(fs::exists(to));
    ::setenv("PS2_ANDROID_LOG_EXPORT", to.c_str(), 1);
    export_log();
    EXPECT_EQ(read_bytes(to), log);
    ::unsetenv("PS2_ANDROID_LOG");
    ::unsetenv("PS2_ANDROID_LOG_EXPORT");
}

TEST(RunEnd, FaultHookJumpsBackWithTheFault) {
    Ps2Ctx c{};
    Ps2Kernel k{};
    if (setjmp(jb) == 0)
        on_fault(&c, PS2_FAULT_EXIT, 0x100, 0x1234);
    EXPECT_EQ(fault_kind, uint32_t(PS2_FAULT_EXIT));
    EXPECT_EQ(fault_status(&c, &k, nullptr), 0x34);
    c.fault_hook = on_fault;
    if (setjmp(jb) == 0)
        graft_quit(&c);
    EXPECT_EQ(fault_kind, uint32_t(PS2_FAULT_STOP));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fault_status(&c, &k, nullptr), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "runner: EXIT chosen on the game's title menu at VBLANK 0 (DEC-097)\n");
    menu_quit = 0;
}

} // namespace
