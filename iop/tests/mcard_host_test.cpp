// Card files on the host: folders, save with ".tmp" and ".bak", loading with
// recovery, stamps, the folder lock and the card clock.
#include "iop/card/ps2_mcard_host.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace {

// The values differ from one another, so a swapped field shows up when a test compares them with
// the time stored on a card. The root entries hold them as 30, 20, 10, 9, 8 and then 2024 as 0xE8
// 0x07, low byte first.
const Ps2McardClock kClock = {30, 20, 10, 9, 8, 0, 2024};

// Gives each test a fresh temporary root with an empty card folder inside it. Files that must not
// lie in the card folder, such as a plain file used as a folder name, go directly under root. The
// tests pass mc through several loads and saves, and TearDown frees it.
struct HostCards : ::testing::Test {
    std::string root;
    std::string dir;  // the card folder
    std::string card; // dir/card0.ps2
    Ps2Mcard mc{};

    void SetUp() override {
        const char* t = std::getenv("TMPDIR");
        // mkdtemp replaces the X characters in place, so the template has to be a writable string,
        // and tmpl holds the real folder name afterwards. An empty TMPDIR counts as unset.
        std::string tmpl = std::string(t && *t ? t : "/tmp") + "/mcard_host.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        // root is set after the check above. If mkdtemp fails, root stays empty and TearDown finds
        // nothing to delete.
        root = tmpl;
        dir = root + "/cards";
        card = dir + "/card0.ps2";
        fs::create_directories(dir);
    }
    void TearDown() override {
        ps2_mcard_free(&mc);
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // This follows links, so a link whose target is missing counts as not existing. A test that
    // means the link itself has to use fs::is_symlink.
    bool exists(const std::string& p) { return fs::exists(p); }

    // A card image that differs from others by its fill byte.
    static std::vector<uint8_t> image(uint8_t fill) { return std::vector<uint8_t>(PS2_MCARD_IMAGE_BYTES, fill); }
    void put(const std::string& p, const std::vector<uint8_t>& bytes) { write_bytes(p, bytes); }
    // Puts a full-size image into mc, saves it as card0.ps2 and returns the save's own result: 0
    // for success, -2 when a file operation fails. The image has no card format at all, so these
    // saves depend on the size and not on the content.
    int save_image(uint8_t fill) {
        auto bytes = image(fill);
        EXPECT_EQ(ps2_mcard_init_image(&mc, bytes.data(), bytes.size()), 1);
        // ps2_mcard_init_image leaves dirty at 0. It is set by hand so that a test can see a good
        // save clear it and a failed save keep it.
        mc.dirty = 1;
        return ps2_mcard_save(&mc, card.c_str());
    }
};

// Runs fn in a child process and returns its exit status.
template <class Fn> int in_child(Fn fn) {
    // The child has its own copy of memory but works on the same files. It leaves through _exit,
    // so neither TearDown nor exit handlers run there. What comes back is the exit status, 0 to
    // 255: an EXPECT that fails in the child does not fail the test in the parent.
    pid_t pid = fork();
    if (pid == 0)
        _exit(fn());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as 255, a value the callers'
    // functions do not return on purpose.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

} // namespace

TEST(McardHostNames, DefaultFolderAndCardPath) {
    // The environment belongs to the whole process, so both variables are put back after the
    // table. They are copied into strings because setenv can invalidate the pointers getenv
    // returned.
    std::string xdg_saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string home_saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    char buf[64];
    // An empty XDG_DATA_HOME counts as unset and HOME is used. With HOME empty or unset as well
    // there is no default folder and the answer is 0.
    struct { const char* xdg; const char* home; size_t cap; int ok; const char* want; } cases[] = {
        {"/x", "/h", 64, 1, "/x/norvane/memcards"},
        {"", "/h", 64, 1, "/h/.local/share/norvane/memcards"},
        {nullptr, "/h", 64, 1, "/h/.local/share/norvane/memcards"},
        {nullptr, "", 64, 0, nullptr},
        {nullptr, nullptr, 64, 0, nullptr},
        {"/x", "/h", 20, 1, "/x/norvane/memcards"}, // 19 characters and the zero
        {"/x", "/h", 19, 0, nullptr},               // does not fit: HOME is not tried
    };
    for (auto c : cases) {
        // setenv needs a real string, so a null pointer in the table stands for removing the
        // variable. That keeps the "unset" and "empty" rows apart.
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(ps2_mcard_default_dir(buf, c.cap), c.ok) << (c.xdg ? c.xdg : "-") << " " << c.cap;
        if (c.ok) {
            EXPECT_STREQ(buf, c.want);
        }
    }
    setenv("HOME", home_saved.c_str(), 1);
    if (xdg_saved.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", xdg_saved.c_str(), 1);

    ASSERT_EQ(ps2_mcard_path("/f", 0, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "/f/card0.ps2");
    ASSERT_EQ(ps2_mcard_path("/f", 1, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "/f/card1.ps2");
    // "/f/card0.ps2" has 12 characters. A buffer of 12 has no room for the closing zero and is
    // refused; 13 is the smallest that works.
    EXPECT_EQ(ps2_mcard_path("/f", 0, buf, 12), 0);
    EXPECT_EQ(ps2_mcard_path("/f", 0, buf, 13), 1);
}

TEST_F(HostCards, FirstRunCreatesFoldersAndAFormattedCard) {
    std::string home_saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string xdg_saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // HOME points to a folder that has not been made, so each level below root is missing. The
    // path is copied into folder, which lets the environment go back to normal before the card
    // calls start.
    setenv("HOME", (root + "/home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    char folder[1024];
    ASSERT_EQ(ps2_mcard_default_dir(folder, sizeof folder), 1);
    setenv("HOME", home_saved.c_str(), 1);
    if (!xdg_saved.empty())
        setenv("XDG_DATA_HOME", xdg_saved.c_str(), 1);
    EXPECT_EQ(std::string(folder), root + "/home/.local/share/norvane/memcards");

    // The runner takes the lock first, on a folder that does not exist yet.
    Ps2McardLock* lock = ps2_mcard_lock(folder);
    // Nothing before this call has made the folder, so getting a lock means ps2_mcard_lock created
    // the missing levels itself.
    ASSERT_NE(lock, nullptr);
    // Result 1 means a new card was made and written. The second call further down finds that file
    // and answers 0.
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, folder, 0, &kClock), 1);
    std::string path = std::string(folder) + "/card0.ps2";
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::file_size(path), size_t(PS2_MCARD_IMAGE_BYTES));
    // There was no earlier card to keep, so no ".bak" appears, and the ".tmp" of the first save
    // must not be left behind.
    EXPECT_FALSE(exists(path + ".bak"));
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(mc.dirty, 0);
    EXPECT_EQ(read_bytes(path), std::vector<uint8_t>(mc.image, mc.image + PS2_MCARD_IMAGE_BYTES));
    Ps2McardInfo info;
    ASSERT_EQ(ps2_mcard_probe(&mc, &info), 0);
    // The root entries carry the clock: second 30 ... year 2024.
    const uint8_t stamp[8] = {0, 30, 20, 10, 9, 8, 0xE8, 0x07};
    // Page 98 is the first page of the root directory: it starts at cluster 49 and a cluster has
    // two pages. The creation time begins at byte 8 of the entry, with a zero byte before the
    // seconds.
    EXPECT_EQ(0, std::memcmp(ps2_mcard_page(&mc, 98) + 8, stamp, 8));
    struct stat st;
    ASSERT_EQ(stat(folder, &st), 0);

    // The next start loads it.
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, folder, 0, &kClock), 0);
    ps2_mcard_unlock(lock);
}

// The second save moves the 0x11 file to ".bak" before the 0x22 image takes the card's name. The
// first save finds no card and so makes no backup.
TEST_F(HostCards, SaveKeepsThePreviousCardAsBak) {
    ASSERT_EQ(save_image(0x11), 0);
    EXPECT_EQ(mc.dirty, 0);
    EXPECT_FALSE(exists(card + ".bak"));
    ASSERT_EQ(save_image(0x22), 0);
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x11));
    EXPECT_EQ(read_bytes(card), image(0x22));
    EXPECT_FALSE(exists(card + ".tmp"));
    // A card file of another size is replaced without being kept.
    put(card, std::vector<uint8_t>(100, 1));
    ASSERT_EQ(save_image(0x33), 0);
    // The 100 byte file did not go to ".bak". If it had, it would have pushed out 0x11, the last
    // full image still on disk.
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x11));
    EXPECT_EQ(read_bytes(card), image(0x33));
}

// Starts with 0x22 as the card and 0x11 as the backup, then makes saves fail at different steps.
// After all of them the card file must still hold 0x22.
TEST_F(HostCards, FailedSavesNeverLoseThePreviousCard) {
    ASSERT_EQ(save_image(0x11), 0);
    ASSERT_EQ(save_image(0x22), 0);

    // The ".tmp" cannot be created.
    fs::create_directory(card + ".tmp");
    // A folder has taken the ".tmp" name, so the file cannot be opened for writing. dirty stays 1,
    // which tells the caller that the image in memory still has to be saved.
    EXPECT_EQ(save_image(0x33), -2);
    EXPECT_EQ(mc.dirty, 1);
    fs::remove(card + ".tmp");

    // The write itself fails part way (file size limit in a child process).
    int child = in_child([&] {
        // By default SIGXFSZ ends a process that writes past its file size limit. With the signal
        // ignored, the write fails with an error and the save code gets to handle it.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is 1048576 bytes and an image has 8650752, so writing stops part way. The hard
        // limit goes down too, and an ordinary process cannot raise it again, which is why this
        // happens in a child.
        struct rlimit lim = {1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &lim);
        // An exit status cannot be negative, so the expected -2 is returned as 2.
        return -save_image(0x44);
    });
    EXPECT_EQ(child, 2);

    // The old card cannot be moved to ".bak".
    fs::remove(card + ".bak");
    // A folder with something in it cannot be replaced by renaming a file onto it, so the save
    // fails after its ".tmp" has been written.
    fs::create_directories(card + ".bak/full");
    EXPECT_EQ(save_image(0x55), -2);
    fs::remove_all(card + ".bak");

    // Names too long for the companions.
    std::string longpath = root + "/" + std::string(1095, 'x');
    // The answer is -1 for a name that does not fit, as opposed to -2 for a file operation that
    // fails.
    EXPECT_EQ(ps2_mcard_save(&mc, longpath.c_str()), -1);

    EXPECT_EQ(read_bytes(card), image(0x22));
    EXPECT_FALSE(exists(card + ".tmp"));
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), 0);
    // The last save_image left 0x55 in mc, so reading 0x22 here proves that the image came from
    // the file.
    EXPECT_EQ(mc.image[12345], 0x22);
}

TEST_F(HostCards, WrongSizeCardIsSetAsideAndTheBackupRestored) {
    ASSERT_EQ(save_image(0x11), 0);
    ASSERT_EQ(save_image(0x22), 0); // .bak holds 0x11
    std::vector<uint8_t> damaged(100, 0xAB);
    put(card, damaged);
    // Result 2 means that a card of the wrong size was replaced from ".bak".
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), 2);
    EXPECT_EQ(read_bytes(card + ".bad"), damaged);
    EXPECT_EQ(read_bytes(card), image(0x11));
    EXPECT_EQ(mc.image[0], 0x11);
    EXPECT_EQ(mc.dirty, 0);
    // The restore copies the backup instead of moving it, so there are two good files afterwards.
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x11));
}

// A complete ".tmp" is the newest save: it wins over the ".bak" and is not
// overwritten by a save of the older image.
TEST_F(HostCards, WrongSizeCardPrefersACompleteTmp) {
    // Both rounds must end the same way: whether a ".bak" exists makes no difference once a
    // full-size ".tmp" is found.
    for (bool with_bak : {true, false}) {
        SCOPED_TRACE(with_bak);
        // Clears what the previous round left, so that the checks on ".bak" and ".bad" see this
        // round's files.
        fs::remove(card + ".bak");
        fs::remove(card + ".bad");
        std::vector<uint8_t> damaged(100, 0xAB);
        put(card, damaged);
        put(card + ".tmp", image(0x77));
        if (with_bak)
            put(card + ".bak", image(0x66));
        // Result 3 stands for a wrong-size card replaced from ".tmp", as 2 does for ".bak".
        ASSERT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), 3);
        ASSERT_NE(mc.image, nullptr);
        EXPECT_EQ(mc.image[0], 0x77);
        EXPECT_EQ(mc.dirty, 0);
        EXPECT_EQ(read_bytes(card), image(0x77));
        EXPECT_EQ(read_bytes(card + ".bad"), damaged);
        // Unlike a backup, the ".tmp" is used up: its content is now the card.
        EXPECT_FALSE(exists(card + ".tmp"));
        EXPECT_EQ(exists(card + ".bak"), with_bak);
        if (with_bak) {
            EXPECT_EQ(read_bytes(card + ".bak"), image(0x66));
        }
    }
}

TEST_F(HostCards, WrongSizeWithoutBackupIsRefusedAndKept) {
    // One byte too many is refused like a short file, because the size has to match exactly.
    auto longer = image(0x11);
    longer.push_back(0);
    put(card, longer);
    EXPECT_EQ(ps2_mcard_load_file(&mc, card.c_str()), -3);
    EXPECT_EQ(mc.image, nullptr);
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), -3);
    EXPECT_EQ(mc.image, nullptr);
    // The card is set aside as ".bad" when a replacement exists. Here there is none, so the file
    // keeps its name and its length.
    EXPECT_EQ(fs::file_size(card), size_t(PS2_MCARD_IMAGE_BYTES + 1));
    EXPECT_FALSE(exists(card + ".bad"));
    // A backup of the wrong size does not help either.
    put(card + ".bak", std::vector<uint8_t>(10, 0));
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), -3);
    EXPECT_FALSE(exists(card + ".bad"));
}

TEST_F(HostCards, MissingCardComesBackFromTmpThenBak) {
    put(card + ".tmp", image(0x77));
    put(card + ".bak", image(0x66));
    // A missing card that comes back from a companion gives 0, the same result as a normal load.
    // Codes 2 and 3 are for a card file that was there with the wrong size.
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), 0);
    EXPECT_EQ(mc.image[0], 0x77);
    EXPECT_FALSE(exists(card + ".tmp"));
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x66)); // not consulted

    fs::remove(card);
    // 5000 bytes is not a full image, so this ".tmp" is passed over and the ".bak" is used.
    put(card + ".tmp", std::vector<uint8_t>(5000, 1)); // an unfinished save
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), 0);
    EXPECT_EQ(mc.image[0], 0x66);
    EXPECT_EQ(read_bytes(card), image(0x66));
    EXPECT_TRUE(exists(card + ".bak"));
    // The restored copy is itself written through ".tmp", which replaces the unfinished file and
    // then takes the card's name.
    EXPECT_FALSE(exists(card + ".tmp"));
}

// The error must come back instead of result 1. A blank card made here would load normally at the
// next start, and the good backup would no longer be looked at.
TEST_F(HostCards, FailedRecoveryDoesNotCreateABlankCard) {
    put(card + ".bak", image(0x66));
    fs::create_directory(card + ".tmp"); // the copy cannot be written
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), -2);
    EXPECT_FALSE(exists(card));
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x66));
}

// A card0.ps2 that links to a missing file (a card on a drive not mounted)
// is neither replaced by a restored card nor by a new one.
TEST_F(HostCards, LinkToAMissingCardIsLeftAsItIs) {
    // The folder of the target does not exist either, so writing through the link could not create
    // the card.
    const std::string target = root + "/elsewhere/card0.ps2";
    fs::create_symlink(target, card);
    for (bool with_companions : {false, true}) {
        SCOPED_TRACE(with_companions ? "beside a .tmp and a .bak" : "alone");
        if (with_companions) {
            put(card + ".tmp", image(0x77));
            put(card + ".bak", image(0x66));
        }
        Ps2McardTaken t;
        EXPECT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), -2);
        EXPECT_EQ(t.no_room, 0);
        EXPECT_EQ(ps2_mcard_load_or_create(&mc, dir.c_str(), 0, &kClock), -2);
        EXPECT_EQ(mc.image, nullptr);
        // is_symlink looks at the link itself. The exists helper would follow it and answer false
        // even while the link is still there.
        EXPECT_TRUE(fs::is_symlink(card));
        EXPECT_EQ(fs::read_symlink(card), target);
        // In the second round the full-size ".tmp" would be enough to restore a missing card, yet
        // it must stay where it is.
        EXPECT_EQ(exists(card + ".tmp"), with_companions);
    }
}

// Taking a missing card back from a companion file names that file.
TEST_F(HostCards, TakeNamesTheFileAMissingCardCameBackFrom) {
    Ps2McardTaken t;
    ASSERT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), 1);
    EXPECT_STREQ(t.restored, "");
    // Kept to compare with the card after it has travelled through ".tmp" and ".bak".
    const std::vector<uint8_t> formatted = read_bytes(card);
    fs::rename(card, card + ".tmp");
    ASSERT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), 0);
    // The name comes without its folder.
    EXPECT_STREQ(t.restored, "card0.ps2.tmp");
    fs::rename(card, card + ".bak");
    ASSERT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), 0);
    EXPECT_STREQ(t.restored, "card0.ps2.bak");
    EXPECT_EQ(read_bytes(card), formatted);
    ASSERT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), 0);
    // t still holds "card0.ps2.bak" from the call before, so this also checks that each take
    // clears the field when nothing was restored.
    EXPECT_STREQ(t.restored, "");
}

TEST_F(HostCards, PathProblems) {
    // A plain file stands where a folder is needed, first as the card folder itself and then as
    // its parent.
    put(root + "/plain", {1});
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, (root + "/plain").c_str(), 0, &kClock), -1);
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, (root + "/plain/sub").c_str(), 0, &kClock), -1);
    std::string longdir = root + "/" + std::string(1020, 'd');
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, longdir.c_str(), 0, &kClock), -1);
    EXPECT_EQ(ps2_mcard_load_or_create(&mc, nullptr, 0, &kClock), -1);
    EXPECT_EQ(mc.image, nullptr);

    // Cleared first, so the ENOENT below must come from the load. Callers can use errno to tell a
    // missing file from other causes of -2.
    errno = 0;
    EXPECT_EQ(ps2_mcard_load_file(&mc, (dir + "/none.ps2").c_str()), -2);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(ps2_mcard_load_file(&mc, dir.c_str()), -2); // a folder
    put(card, image(0x42));
    ASSERT_EQ(ps2_mcard_load_file(&mc, card.c_str()), 0);
    // The last byte shows that the file was read to its end.
    EXPECT_EQ(mc.image[PS2_MCARD_IMAGE_BYTES - 1], 0x42);
    EXPECT_EQ(mc.dirty, 0);

    // Folders are made level by level, and backslashes count as separators.
    std::string nested = root + "/a/b\\c/d";
    ASSERT_EQ(ps2_mcard_load_or_create(&mc, nested.c_str(), 0, &kClock), 1);
    // On this host a backslash is an ordinary character in a name. The part before it, a/b, is
    // made as a folder of its own, and the card still ends up under the literal name b\c/d.
    EXPECT_TRUE(fs::is_directory(root + "/a/b"));
    EXPECT_TRUE(exists(nested + "/card0.ps2"));
}

TEST_F(HostCards, Stamps) {
    Ps2McardStamp a, b, none;
    // For a missing file the fields are set to zero, so a stamp of "no file" can be compared like
    // any other.
    EXPECT_EQ(ps2_mcard_stamp(card.c_str(), &none), 0);
    EXPECT_EQ(none.exists, 0u);
    EXPECT_EQ(none.size, 0);
    EXPECT_EQ(none.mtime_ns, 0);
    ASSERT_EQ(save_image(1), 0);
    ASSERT_EQ(ps2_mcard_stamp(card.c_str(), &a), 1);
    EXPECT_EQ(a.size, PS2_MCARD_IMAGE_BYTES);
    ps2_mcard_stamp(card.c_str(), &b);
    EXPECT_EQ(ps2_mcard_stamp_equal(&a, &b), 1);
    ASSERT_EQ(save_image(2), 0); // a new file (new inode) under the same name
    ps2_mcard_stamp(card.c_str(), &b);
    // Size is the same and the times could fall together, so the inode has to tell the files
    // apart. The first file lives on as ".bak", which keeps its inode from being used again.
    EXPECT_EQ(ps2_mcard_stamp_equal(&a, &b), 0);
    EXPECT_EQ(ps2_mcard_stamp_equal(&a, &none), 0);
}

TEST_F(HostCards, FolderLockRefusesASecondProcess) {
    Ps2McardLock* lock = ps2_mcard_lock(dir.c_str());
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(exists(dir + "/cards.lock"));
    struct stat st;
    ASSERT_EQ(stat((dir + "/cards.lock").c_str(), &st), 0);
    // The owner must be able to read and write the lock file, or a later run could not open it.
    EXPECT_EQ(st.st_mode & 0600, 0600u);
    // Returns 0 when the lock could be taken and 1 when it was refused, for use as an exit status.
    auto try_lock = [&] {
        Ps2McardLock* l = ps2_mcard_lock(dir.c_str());
        if (!l)
            return 1;
        ps2_mcard_unlock(l);
        return 0;
    };
    // The child inherits the parent's open files through fork, and the lock must refuse it all the
    // same.
    EXPECT_EQ(in_child(try_lock), 1);
    ps2_mcard_unlock(lock);
    EXPECT_EQ(in_child(try_lock), 0);
    ps2_mcard_unlock(nullptr);

    // A lock held by a child that has gone is free again.
    EXPECT_EQ(in_child([&] { return ps2_mcard_lock(dir.c_str()) ? 0 : 1; }), 0);
    // The child left without calling ps2_mcard_unlock. A cards.lock file lying in the folder
    // therefore does not count as a held lock; the process holding it has to be alive.
    lock = ps2_mcard_lock(dir.c_str());
    EXPECT_NE(lock, nullptr);
    ps2_mcard_unlock(lock);

    std::string longdir = root + "/" + std::string(1090, 'l');
    EXPECT_EQ(ps2_mcard_lock(longdir.c_str()), nullptr);
    put(root + "/plain", {1});
    EXPECT_EQ(ps2_mcard_lock((root + "/plain").c_str()), nullptr);
}

namespace {

// A formatted card told apart from others by a byte the card server never reads.
std::vector<uint8_t> good_card(uint8_t tag) {
    Ps2Mcard c{};
    EXPECT_EQ(ps2_mcard_init_blank(&c), 1);
    const Ps2McardTime t = {0, 1, 2, 3, 4, 5, 2024};
    ps2_mcard_format(&c, &t);
    // Byte 1000 lies in page 1, at data offset 1000 - 528 = 472. The page's ECC no longer matches
    // after this, but the check of a card does not look at it.
    c.image[1000] = tag;
    std::vector<uint8_t> b(c.image, c.image + PS2_MCARD_IMAGE_BYTES);
    ps2_mcard_free(&c);
    return b;
}

// The same card with its magic gone: it fails the check.
std::vector<uint8_t> damaged_card(uint8_t tag) {
    std::vector<uint8_t> b = good_card(tag);
    b[0] = 'X';
    return b;
}

} // namespace

// Taking a card checks it: a damaged card with a good backup is kept aside and
// the backup used; with no good backup the card is used as it is; nothing is
// deleted and the backup is never replaced.
TEST_F(HostCards, TakeChecksTheCardAndFallsBackToAGoodBackup) {
    struct Case {
        const char* name;
        std::vector<uint8_t> card, bak;
        bool with_bak;
        bool damaged_before; // a card0.ps2.damaged from an earlier run
        // Results of ps2_mcard_take: 0 card loaded, 1 new card made, 2 wrong size replaced from
        // ".bak", 4 damaged and replaced from ".bak", 5 damaged but used as it is, -3 wrong size
        // with no usable backup.
        int result;
        const char* card_reason;
        const char* backup_reason;
        uint8_t in_port; // the tag of the card in memory (0: none)
        const char* kept;
    };
    // The size named in the reasons is 16384 pages of 528 bytes, 8650752. A damaged card of full
    // size can still be used when no backup is good (5), while a truncated one cannot (-3).
    const Case cases[] = {
        {"good card", good_card(2), good_card(1), true, false, 0, "", "", 2, ""},
        {"damaged card, good backup", damaged_card(2), good_card(1), true, false, 4, "not a formatted card", "", 1,
         "card0.ps2.damaged"},
        {"a second damaged card", damaged_card(2), good_card(1), true, true, 4, "not a formatted card", "", 1,
         "card0.ps2.damaged.2"},
        {"both damaged", damaged_card(2), damaged_card(1), true, false, 5, "not a formatted card",
         "not a formatted card", 2, ""},
        {"damaged card, no backup", damaged_card(2), {}, false, false, 5, "not a formatted card", "", 2, ""},
        {"damaged card, backup of the wrong size", damaged_card(2), std::vector<uint8_t>(10, 0), true, false, 5,
         "not a formatted card", "10 bytes instead of 8650752", 2, ""},
        {"truncated card, damaged backup", std::vector<uint8_t>(100, 7), damaged_card(1), true, false, -3,
         "100 bytes instead of 8650752", "not a formatted card", 0, ""},
        {"truncated card, good backup", std::vector<uint8_t>(100, 7), good_card(1), true, false, 2, "", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        put(card, c.card);
        if (c.with_bak)
            put(card + ".bak", c.bak);
        if (c.damaged_before)
            put(card + ".damaged", {9});
        Ps2McardTaken t;
        ASSERT_EQ(ps2_mcard_take(&mc, dir.c_str(), 0, &kClock, &t), c.result);
        EXPECT_STREQ(t.card_reason, c.card_reason);
        EXPECT_STREQ(t.backup_reason, c.backup_reason);
        EXPECT_STREQ(t.kept, c.kept);
        // The flag says that the card now in use is damaged. With result 4 it stays 0, because the
        // good backup has taken its place.
        EXPECT_EQ(t.damaged, c.result == 5 ? 1 : 0);
        EXPECT_EQ(t.no_room, 0);
        if (c.in_port) {
            ASSERT_NE(mc.image, nullptr);
            // The tag tells which file was loaded: 2 for the card, 1 for the backup.
            EXPECT_EQ(mc.image[1000], c.in_port);
            EXPECT_EQ(mc.dirty, 0);
            EXPECT_EQ(read_bytes(card), std::vector<uint8_t>(mc.image, mc.image + PS2_MCARD_IMAGE_BYTES));
        } else {
            EXPECT_EQ(mc.image, nullptr);
            // A refused card stays under its name, byte for byte.
            EXPECT_EQ(read_bytes(card), c.card);
        }
        if (c.kept[0]) {
            EXPECT_EQ(read_bytes(dir + "/" + c.kept), c.card);
        }
        if (c.damaged_before) {
            // The file kept by the earlier run is not overwritten; the new one gets the next free
            // name, ".damaged.2".
            EXPECT_EQ(read_bytes(card + ".damaged"), std::vector<uint8_t>{9});
        }
        if (c.with_bak) {
            EXPECT_EQ(read_bytes(card + ".bak"), c.bak);
        } else {
            EXPECT_FALSE(exists(card + ".bak"));
        }
        ps2_mcard_free(&mc);
    }
}

// A save that does not rotate replaces the card and leaves the backup alone.
TEST_F(HostCards, SaveWithoutRotationKeepsTheBackup) {
    ASSERT_EQ(save_image(0x11), 0);
    ASSERT_EQ(save_image(0x22), 0); // .bak holds 0x11
    auto bytes = image(0x33);
    ASSERT_EQ(ps2_mcard_init_image(&mc, bytes.data(), bytes.size()), 1);
    mc.dirty = 1;
    // The last argument, 0, turns the rotation off. With it on, 0x22 would move to ".bak" and 0x11
    // would be lost; here 0x22 is the one that goes.
    ASSERT_EQ(ps2_mcard_save_to(&mc, card.c_str(), 0), 0);
    EXPECT_EQ(mc.dirty, 0);
    EXPECT_EQ(read_bytes(card), image(0x33));
    EXPECT_EQ(read_bytes(card + ".bak"), image(0x11));
    EXPECT_FALSE(exists(card + ".tmp"));
}

TEST(McardClock, NineHoursAheadOfUtc) {
    struct tm tm = {};
    // struct tm counts years from 1900 and months from 0, so this is 31 December 2026, 15:00 UTC.
    // Nine hours later it is midnight, and the carry runs through day, month and year.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    tm.tm_hour = 15;
    Ps2McardClock c;
    ps2_mcard_clock_at(int64_t(timegm(&tm)), &c);
    EXPECT_EQ(c.year, 2027);
    EXPECT_EQ(c.month, 1);
    EXPECT_EQ(c.day, 1);
    EXPECT_EQ(c.hour, 0);
    EXPECT_EQ(c.minute, 0);
    EXPECT_EQ(c.second, 0);
    // One second earlier, 14:59:59 UTC, is 23:59:59 on the same day, so nothing carries.
    tm.tm_hour = 14;
    tm.tm_min = 59;
    tm.tm_sec = 59;
    ps2_mcard_clock_at(int64_t(timegm(&tm)), &c);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.day, 31);
    EXPECT_EQ(c.hour, 23);
    Ps2McardTime t;
    ps2_mcard_clock_time(&c, &t);
    EXPECT_EQ(t.zero, 0);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.year, 2026);
    ps2_mcard_now(&c);
    // The real time is not known to the test, so a lower bound on the year has to do.
    EXPECT_GE(c.year, 2024);
}
