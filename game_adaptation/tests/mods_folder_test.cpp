// The mods folder scan, the state file's switches and order, its text and its
// atomic save, and the mods' textures handed to the texture pack.
#include "game_adaptation/ps2_mods.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the mods folder code from end to end: scanning fixture folders into a table of Ps2Mod,
// switching and ordering that table from the state text, writing and saving the text, and passing
// texture sources on. Table does a scan and turns the result into a short string such as "a+ b-"
// that tests compare. Written state text is fed back through the reading functions, so both sides
// must keep one format. The texture pack is replaced by two recording functions that share
// pack_calls, which a test has to clear before it looks at it.
std::string fx(const std::string& name) { return tvk_test::fixture("mods/" + name); }

// A scanned table and its log. All 64 slots start zeroed and the destructor frees each of them,
// filled or not, so ps2_mod_free has to accept an untouched Ps2Mod. The capacity may be lowered
// but must not pass 64, the size of the vector.
struct Table {
    std::vector<Ps2Mod> mods = std::vector<Ps2Mod>(64);
    unsigned count = 0;
    std::string log;
    Table(const std::string& folder, const char* state, unsigned capacity = 64) {
        char* buf = nullptr;
        size_t len = 0;
        FILE* f = open_memstream(&buf, &len);
        count = ps2_mods_scan(folder.c_str(), mods.data(), capacity, state, f);
        // A memory stream's buf and len are valid after a flush or close, so the log is read after
        // fclose; the buffer is the caller's to free.
        std::fclose(f);
        log.assign(buf, len);
        std::free(buf);
    }
    ~Table() {
        for (auto& m : mods)
            ps2_mod_free(&m);
    }
    std::string order() const {
        std::string s;
        for (unsigned i = 0; i < count; ++i)
            s += std::string(i ? " " : "") + mods[i].id + (mods[i].enabled ? "+" : "-");
        return s;
    }
};

TEST(ModsScan, CandidatesDuplicatesAndIdOrder) {
    // With no state text each mod keeps its own default and the table is sorted by id. Folders x
    // and y both claim "same": x comes first by name and keeps it, while y costs one log line and
    // gets no slot.
    Table t(fx("scan"), nullptr);
    EXPECT_EQ(t.order(), "a+ b- c- pack-x- same+ upper.zip-");
    EXPECT_EQ(t.log, "mods: " + fx("scan") + "/bad: mod.json: name: 1 to 127 bytes (ignored)\n" + "mods: " + fx("scan") +
                         "/y: id \"same\" already used by another mod (ignored)\n");
    // The first in name order keeps the id.
    const Ps2Mod* same = nullptr;
    for (unsigned i = 0; i < t.count; ++i)
        if (std::strcmp(t.mods[i].id, "same") == 0)
            same = &t.mods[i];
    ASSERT_NE(same, nullptr);
    EXPECT_STREQ(same->name, "First");
    EXPECT_EQ(same->path, fx("scan") + "/x");
}

TEST(ModsScan, StateFileSwitchesAndOrders) {
    // Ids named in the state text come first, in line order; the rest follow by id with their own
    // defaults.
    Table t(fx("scan"), "# comment\nb=1\na=0\n");
    EXPECT_EQ(t.order(), "b+ a- c- pack-x- same+ upper.zip-");
    // A trailing space or carriage return is accepted, and an id that no mod has adds nothing to
    // the table.
    Table u(fx("scan"), "upper.zip=1\r\nsame=0 \nnobody=1\n");
    EXPECT_EQ(u.order(), "upper.zip+ same- a+ b- c- pack-x-");
}

TEST(ModsScan, StopsAtCapacityAndSurvivesAMissingFolder) {
    // The limit cuts the list in name order, before the sort by id.
    Table t(fx("scan"), nullptr, 2);
    EXPECT_EQ(t.order(), "a+ upper.zip-"); // MOD.ZIP and a come first by name
    Table none(fx("no-such-folder"), nullptr);
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.log, "");
}

TEST(ModsState, SwitchLinesAndRanks) {
    // Of the lines about a, those with a comment mark, a leading space, spaces round the = or a
    // value of 2 do not count. That leaves a=1 and then a=0.
    const char* text = "# a=0\n a=0\na = 0\na=2\nb=1\na=1 \r\nc=0\na=0\nlong=1\n";
    EXPECT_EQ(ps2_mods_state(text, "a", 1), 0); // the last line wins
    EXPECT_EQ(ps2_mods_state("a=1 \r\n", "a", 0), 1);
    // The third argument comes back when no line fits. A switch cannot be 7, so 7 shows that the
    // line was refused.
    for (const char* t : {" a=1\n", "a = 1\n", "a=2\n", "#a=1\n", "ab=1\n", "a=1x\n"})
        EXPECT_EQ(ps2_mods_state(t, "a", 7), 7) << t;
    EXPECT_EQ(ps2_mods_state(nullptr, "a", 5), 5);
    EXPECT_EQ(ps2_mods_state("a=1", "a", 0), 1); // no final newline

    // The rank is the place, from zero, of the id's first line: b is 0, a is 1, c is 2.
    EXPECT_EQ(ps2_mods_rank("b=1\na=1 \r\nc=0\na=0\n", "a"), 1u);
    EXPECT_EQ(ps2_mods_rank("b=1\na=1 \r\nc=0\na=0\n", "c"), 2u);
    // The comment and the line without = take no place, so b is 0 and c is 1.
    EXPECT_EQ(ps2_mods_rank("# x=1\nzz\nb=1\nc=0\n", "c"), 1u);
    EXPECT_EQ(ps2_mods_rank("b=1\n", "a"), 0xFFFFFFFFu);
    EXPECT_EQ(ps2_mods_rank(nullptr, "a"), 0xFFFFFFFFu);
    // A line that only looks valid to the rank ("x=y=1") still takes a place.
    EXPECT_EQ(ps2_mods_rank("x=y=1\na=1\n", "a"), 1u);
}

TEST(ModsState, LaterOffLineKeepsTheFirstRank) {
    // The switch comes from an id's last line and the rank from its first: same ends up off, yet
    // stays ahead of b.
    Table t(fx("scan"), "same=1\nb=1\nsame=0\n");
    EXPECT_EQ(t.order(), "same- b+ a+ c- pack-x- upper.zip-");
}

// Starts with #, so reading the text back passes over it. sizeof counts the ending zero, hence the
// - 1 where a length is compared.
const char kHeader[] =
    "# Mods switched on (1) or off (0); highest priority first (the line order is the load order)\n";

TEST(ModsStateText, WrittenInTableOrderAndFitsOrNot) {
    std::vector<Ps2Mod> mods(2);
    std::strcpy(mods[0].id, "zeta");
    mods[0].enabled = 1;
    std::strcpy(mods[1].id, "alpha");
    const std::string want = std::string(kHeader) + "zeta=1\nalpha=0\n";
    // One byte beyond the text for its ending zero: at this size the write fits, and with one byte
    // less it returns 0.
    std::vector<char> buf(want.size() + 1);
    EXPECT_EQ(ps2_mods_state_write(mods.data(), 2, buf.data(), buf.size()), want.size());
    EXPECT_EQ(std::string(buf.data()), want);
    EXPECT_EQ(ps2_mods_state_write(mods.data(), 2, buf.data(), buf.size() - 1), 0u);
    EXPECT_EQ(ps2_mods_state_write(mods.data(), 0, buf.data(), sizeof kHeader), sizeof kHeader - 1);
    EXPECT_EQ(ps2_mods_state_write(mods.data(), 0, buf.data(), sizeof kHeader - 1), 0u);

    // The text reads back to the same switches and order.
    Table t(fx("scan"), nullptr);
    t.mods[0].enabled = 0;
    t.mods[5].enabled = 1;
    std::vector<char> text(4416);
    ASSERT_GT(ps2_mods_state_write(t.mods.data(), t.count, text.data(), text.size()), 0u);
    // Puts the table out of order, so that the sort has to bring a back to the front; the switches
    // travel with their mods.
    std::swap(t.mods[0], t.mods[5]);
    ps2_mods_sort(t.mods.data(), t.count, text.data());
    EXPECT_EQ(t.order(), "a- b- c- pack-x- same+ upper.zip+");
}

struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/tvk-mods-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { tvk_test::run("rm -rf '" + path + "'"); }
};

std::string slurp(const std::string& path) {
    auto b = tvk_test::read_bytes(path);
    return std::string(b.begin(), b.end());
}

TEST(ModsStateFile, SavedThroughATemporaryFileAndARename) {
    TempDir dir;
    const std::string ini = dir.path + "/mods.ini";
    const std::string old_link = dir.path + "/old.ini";
    tvk_test::write_bytes(ini, {'o', 'l', 'd', '\n'});
    // A second hard link to the same file. Writing in place would change what both names show;
    // renaming a new file over mods.ini leaves the old content under old.ini.
    ASSERT_EQ(link(ini.c_str(), old_link.c_str()), 0);

    std::vector<Ps2Mod> mods(1);
    std::strcpy(mods[0].id, "m");
    mods[0].enabled = 1;
    char err[200] = "x";
    ASSERT_EQ(ps2_mods_state_save(mods.data(), 1, ini.c_str(), err, sizeof err), 1) << err;
    EXPECT_STREQ(err, "");
    EXPECT_EQ(slurp(ini), std::string(kHeader) + "m=1\n");
    // The old file was replaced, not written over: its other name keeps it.
    EXPECT_EQ(slurp(old_link), "old\n");
    EXPECT_NE(access((ini + ".tmp").c_str(), F_OK), 0);

    char* back = ps2_mods_read_text(ini.c_str(), 1 << 20);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(ps2_mods_state(back, "m", 0), 1);
    std::free(back);

    // The temporary file is made beside the target, so a missing folder already fails there and
    // the message names the .tmp path.
    const std::string nowhere = dir.path + "/missing/mods.ini";
    EXPECT_EQ(ps2_mods_state_save(mods.data(), 1, nowhere.c_str(), err, sizeof err), 0);
    EXPECT_EQ(std::string(err).rfind(nowhere + ".tmp: cannot create", 0), 0u) << err;

    // Never in the place of a pipe (or, run as root, of a device such as /dev/null).
    const std::string fifo = dir.path + "/mods.fifo";
    // A rename over a pipe would succeed and replace it, so the save has to refuse by the kind of
    // file; the stat below shows the pipe still there.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(ps2_mods_state_save(mods.data(), 1, fifo.c_str(), err, sizeof err), 0);
    EXPECT_STREQ(err, (fifo + ": not a regular file, not replaced").c_str());
    struct stat st;
    EXPECT_TRUE(stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

TEST(ModsStateFile, ReadTextLimits) {
    TempDir dir;
    const std::string f = dir.path + "/s.ini";
    tvk_test::write_bytes(f, std::vector<uint8_t>(100, 'a'));
    // The limit counts the text without its ending zero: 100 bytes pass at 100 and give null at
    // 99.
    char* t = ps2_mods_read_text(f.c_str(), 100);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::strlen(t), 100u);
    std::free(t);
    EXPECT_EQ(ps2_mods_read_text(f.c_str(), 99), nullptr);
    EXPECT_EQ(ps2_mods_read_text((dir.path + "/none").c_str(), 100), nullptr);
    EXPECT_EQ(ps2_mods_read_text(dir.path.c_str(), 100), nullptr); // a folder
}

// ---- the texture pack, as the mods see it ----

struct PackCall {
    std::string kind, path, folder;
    std::vector<std::string> names;
};
std::vector<PackCall> pack_calls;

} // namespace

extern "C" uint32_t ps2_texpack_add_zip(Ps2TexPack*, const char* path, const char* inner, char* err,
                                        size_t err_size) {
    pack_calls.push_back({"zip", path, inner ? inner : "<none>", {}});
    (void)err;
    (void)err_size;
    return 1;
}

extern "C" uint32_t ps2_texpack_add_dir(Ps2TexPack*, const char* folder, const char* const* names, uint32_t count,
                                        char* err, size_t err_size) {
    PackCall c{"dir", folder, "", {}};
    for (uint32_t i = 0; i < count; ++i)
        c.names.push_back(names[i]);
    // A folder is listed in no fixed order, so the names are sorted before a test compares them.
    std::sort(c.names.begin(), c.names.end());
    pack_calls.push_back(c);
    if (count == 0)
        std::snprintf(err, err_size, "no texture");
    return count;
}

namespace {

// The state file as both programs read it: up to 1 MiB; beyond, or
// unreadable, it counts as absent with one line; missing, silently.
TEST(ModsState, LoadedWithOneBoundAndOneLine) {
    TempDir dir;
    const std::string path = dir.path + "/mods.ini";
    struct Case {
        const char* what;
        size_t size;  // bytes of the file; 0: no file; 1: a folder
        bool read;
        std::string line;
    } cases[] = {
        {"missing", 0, false, ""},
        {"exactly 1 MiB", 1u << 20, true, ""},
        {"one byte over", (1u << 20) + 1, false,
         "mods: " + path + ": larger than 1 MiB, ignored: every mod takes its own default\n"},
        {"a folder", 1, false,
         "mods: " + path + ": unreadable or larger than 1 MiB, ignored: every mod takes its own default\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        if (c.size == 1) {
            std::filesystem::create_directory(path);
        } else if (c.size) {
            // The 4 bytes of "a=1\n" and then one comment line of # up to the exact size, so the
            // switch can still be read from a full 1 MiB. A size given here must be at least 4, or
            // the subtraction wraps.
            std::string text = "a=1\n" + std::string(c.size - 4, '#');
            tvk_test::write_bytes(path, std::vector<uint8_t>(text.begin(), text.end()));
        }
        char* log_text = nullptr;
        size_t log_size = 0;
        FILE* log = open_memstream(&log_text, &log_size);
        char* state = ps2_mods_load_state(path.c_str(), log);
        std::fclose(log);
        EXPECT_EQ(state != nullptr, c.read) << c.what;
        if (state) {
            EXPECT_EQ(std::strlen(state), c.size) << c.what;
            EXPECT_EQ(ps2_mods_state(state, "a", 0), 1) << c.what;
        }
        EXPECT_EQ(std::string(log_text, log_size), c.line) << c.what;
        std::free(state);
        std::free(log_text);
    }
    std::filesystem::remove_all(path);
    EXPECT_EQ(ps2_mods_load_state(nullptr, stderr), nullptr);
    EXPECT_EQ(ps2_mods_load_state("", stderr), nullptr);
}

TEST(ModsTextures, EachSwitchedOnModAddsItsSource) {
    Table t(fx("tex"), nullptr);
    ASSERT_EQ(t.order(), "gone- m- n- pack-pack- z-");
    for (unsigned i = 0; i < t.count; ++i)
        t.mods[i].enabled = 1;
    pack_calls.clear();
    char* buf = nullptr;
    size_t len = 0;
    FILE* log = open_memstream(&buf, &len);
    // The recording functions ignore the pack pointer, so the table's address serves as one.
    unsigned added = ps2_mods_add_textures(t.mods.data(), t.count, reinterpret_cast<Ps2TexPack*>(&t), log);
    std::fclose(log);
    std::string logged(buf, len);
    std::free(buf);

    // Four names from m and one from each zip; gone finds nothing and adds 0, and n makes no call
    // at all.
    EXPECT_EQ(added, 4u + 1 + 1);
    ASSERT_EQ(pack_calls.size(), 4u);
    EXPECT_EQ(pack_calls[0].kind, "dir");
    EXPECT_EQ(pack_calls[0].path, fx("tex") + "/gone/missing");
    EXPECT_TRUE(pack_calls[0].names.empty());
    EXPECT_EQ(pack_calls[1].path, fx("tex") + "/m/tex");
    // Links (one to a file outside the folder, one looping) are left out.
    EXPECT_EQ(pack_calls[1].names, (std::vector<std::string>{"B.PNG", "a.png", "sub/c.Png", "textures.txt"}));
    EXPECT_EQ(pack_calls[2].kind, "zip");
    EXPECT_EQ(pack_calls[2].path, fx("tex") + "/pack.zip");
    EXPECT_EQ(pack_calls[2].folder, "<none>");
    EXPECT_EQ(pack_calls[3].path, fx("tex") + "/z.zip");
    EXPECT_EQ(pack_calls[3].folder, "pics");
    // The text that ps2_texpack_add_dir left in err comes out in the log behind the mod's id.
    EXPECT_EQ(logged, "mods: gone: no texture\n");

    // Switched-off mods add nothing.
    for (unsigned i = 0; i < t.count; ++i)
        t.mods[i].enabled = 0;
    pack_calls.clear();
    EXPECT_EQ(ps2_mods_add_textures(t.mods.data(), t.count, reinterpret_cast<Ps2TexPack*>(&t), nullptr), 0u);
    EXPECT_TRUE(pack_calls.empty());
}

} // namespace
