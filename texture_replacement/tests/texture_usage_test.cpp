// The texture usage file: strict reading, atomic writing, merging, budgets.
#include "texture_replacement/texture_usage.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ps2gpu {
// These two sit in ps2gpu, not in the unnamed namespace below, so that argument-dependent lookup
// finds them when std::vector compares its elements or gtest prints a failed expectation.
bool operator==(const TexUsage& a, const TexUsage& b) { return a.name == b.name && a.bytes == b.bytes; }
// The stream goes back to decimal after the name, so {0xaa, 10} prints as aa:10 and later numbers
// are not left in hex.
void PrintTo(const TexUsage& r, std::ostream* os) { *os << std::hex << r.name << std::dec << ":" << r.bytes; }
} // namespace ps2gpu

namespace {

using ps2gpu::TexUsage;

// Each test gets a new folder of its own. The file at path does not exist until put() or
// texusage_write() makes it, and text() returns its raw bytes so that line ends are compared
// exactly.
class TexUsageFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/tvk_usage_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/texture-usage.txt";
    }
    // The removal is recursive because tests leave pipes and nested folders behind.
    void TearDown() override { tvk_test::run("rm -rf '" + dir + "'"); }
    void put(const std::string& text) {
        tvk_test::write_bytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string text() {
        const auto b = tvk_test::read_bytes(path);
        return std::string(b.begin(), b.end());
    }
    std::string dir, path;
};

// The header is 20 bytes with its LF. The rows below carry their own LF too, so cases can be built
// by plain joining.
const std::string head = "ps2-texture-usage 1\n";
const std::string row_a = "00000000000000aa 10\n";
const std::string row_b = "00000000000000bb 20\n";
const std::string row_c = "00000000000000cc 0\n";

// Nineteen digits is the longest byte count accepted: 10000000000000000000 would still fit in 64
// bits but is refused for its length. In the size case the file has 20 + 78 = 98 bytes, one more
// than 38 x 2 + 21 = 97.
TEST_F(TexUsageFile, Reading) {
    struct Case {
        const char* what;
        std::string text;
        uint64_t max_rows;
        bool ok;
        size_t rows;
    } cases[] = {
        {"header only", head, 0, true, 0},
        {"three rows", head + row_a + row_b + row_c, 3, true, 3},
        {"19-digit bytes", head + "0123456789abcdef 9999999999999999999\n", 1, true, 1},
        {"empty file", "", 5, false, 0},
        {"header without LF", "ps2-texture-usage 1", 5, false, 0},
        {"header with CR LF", "ps2-texture-usage 1\r\n" + row_a, 5, false, 0},
        {"version 2", "ps2-texture-usage 2\n", 5, false, 0},
        {"upper-case digit", head + "00000000000000AA 10\n", 5, false, 0},
        {"two spaces", head + "00000000000000aa  10\n", 5, false, 0},
        {"last row without LF", head + row_a + "00000000000000bb 20", 5, false, 0},
        {"20-digit bytes", head + "00000000000000aa 10000000000000000000\n", 5, false, 0},
        {"no bytes", head + "00000000000000aa \n", 5, false, 0},
        {"sign", head + "00000000000000aa +10\n", 5, false, 0},
        {"15-digit name", head + "0000000000000aa 10\n", 5, false, 0},
        {"blank line", head + row_a + "\n", 5, false, 0},
        {"CR at a row's end", head + "00000000000000aa 10\r\n", 5, false, 0},
        {"comment", head + "# note\n" + row_a, 5, false, 0},
        {"same name twice", head + row_a + "00000000000000aa 11\n", 5, false, 0},
        {"rows beyond max_rows", head + row_a + row_b + row_c, 2, false, 0},
        {"larger than 38 x max_rows + 21", head + std::string(78, 'x'), 2, false, 0},
    };
    for (const Case& c : cases) {
        put(c.text);
        // The list starts with a row in it, so a size of 0 shows that a refused read empties the
        // list, and the right size after a good read shows that old rows are replaced, not added
        // to.
        std::vector<TexUsage> out = {{1, 1}};
        EXPECT_EQ(ps2gpu::texusage_read(path.c_str(), c.max_rows, &out), c.ok) << c.what;
        EXPECT_EQ(out.size(), c.rows) << c.what;
    }

    put(head + row_a + row_b + row_c);
    std::vector<TexUsage> out;
    ASSERT_TRUE(ps2gpu::texusage_read(path.c_str(), 3, &out));
    EXPECT_EQ(out, (std::vector<TexUsage>{{0xaa, 10}, {0xbb, 20}, {0xcc, 0}}));

    out = {{1, 1}};
    EXPECT_FALSE(ps2gpu::texusage_read((dir + "/missing").c_str(), 5, &out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(ps2gpu::texusage_read("", 5, &out));
    EXPECT_FALSE(ps2gpu::texusage_read(nullptr, 5, &out));
    EXPECT_FALSE(ps2gpu::texusage_read(dir.c_str(), 5, &out)); // a folder
}

TEST_F(TexUsageFile, WritingAndReadingBack) {
    // Rows are written in the order given, with names padded to 16 digits. UINT64_MAX has 20
    // digits, which the reader refuses, so the writer lowers it to nineteen nines and the file
    // stays readable.
    const std::vector<TexUsage> rows = {{0x0123456789abcdefull, 5}, {1, 0}, {0xffffffffffffffffull, UINT64_MAX}};
    ASSERT_TRUE(ps2gpu::texusage_write(path.c_str(), rows));
    EXPECT_EQ(text(), head + "0123456789abcdef 5\n0000000000000001 0\nffffffffffffffff 9999999999999999999\n");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    std::vector<TexUsage> back;
    ASSERT_TRUE(ps2gpu::texusage_read(path.c_str(), 3, &back));
    EXPECT_EQ(back[2].bytes, 9999999999999999999ull);

    // An empty list still produces the header, which reads back as a valid file of zero rows.
    ASSERT_TRUE(ps2gpu::texusage_write(path.c_str(), {}));
    EXPECT_EQ(text(), head);
    EXPECT_FALSE(ps2gpu::texusage_write("", rows));
    EXPECT_FALSE(ps2gpu::texusage_write((dir + "/no/such/folder").c_str(), rows));
    // The new list takes the old one's place by rename: never the place of a
    // pipe (or, run as root, of a device such as /dev/null).
    const std::string fifo = dir + "/usage.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(ps2gpu::texusage_write(fifo.c_str(), rows));
    // The kind of file is checked with stat, since opening a pipe to read it would wait for a
    // writer.
    struct stat st;
    EXPECT_TRUE(stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

TEST_F(TexUsageFile, FailedWritesKeepTheOldFile) {
    ASSERT_TRUE(ps2gpu::texusage_write(path.c_str(), {{0xaa, 10}}));
    const std::string old = text();
    const std::string tmp = path + ".tmp";
    // 5000 rows of 20 bytes make about 100 kB.
    const std::vector<TexUsage> rows(5000, TexUsage{0xbb, 20});

    // The temporary file cannot be created.
    ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
    EXPECT_FALSE(ps2gpu::texusage_write(path.c_str(), rows));
    EXPECT_EQ(text(), old);
    // The name must be free again before the symlink below can take it.
    rmdir(tmp.c_str());

    // The writes fail (the temporary name leads to a full device).
    ASSERT_EQ(symlink("/dev/full", tmp.c_str()), 0);
    EXPECT_FALSE(ps2gpu::texusage_write(path.c_str(), rows));
    EXPECT_EQ(text(), old);
    EXPECT_NE(access(tmp.c_str(), F_OK), 0);
    struct stat st;
    // access follows links, while lstat looks at the name itself, so even a dangling link left
    // behind would be noticed.
    EXPECT_NE(lstat(tmp.c_str(), &st), 0);

    // The move fails: the target is a folder.
    const std::string folder = dir + "/folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The folder is not empty, so it cannot be replaced or removed as an empty one could.
    ASSERT_EQ(mkdir((folder + "/inside").c_str(), 0700), 0);
    EXPECT_FALSE(ps2gpu::texusage_write(folder.c_str(), rows));
    EXPECT_NE(access((folder + ".tmp").c_str(), F_OK), 0);
}

TEST(TexUsage, Merge) {
    const uint64_t A = 0xa, B = 0xb, C = 0xc;
    // Old rows keep their order and new names follow. A's 30 replaces 10, but B's fresh 0 leaves
    // 20 standing. The limit then cuts from the end: with 2, C is dropped, and with 1 only A
    // remains, already updated although it comes last in fresh.
    const std::vector<TexUsage> old = {{A, 10}, {B, 20}}, fresh = {{B, 0}, {C, 5}, {A, 30}};
    struct Case {
        uint64_t max;
        std::vector<TexUsage> want;
    } cases[] = {
        {3, {{A, 30}, {B, 20}, {C, 5}}},
        {2, {{A, 30}, {B, 20}}},
        {1, {{A, 30}}},
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps2gpu::texusage_merge(old, fresh, c.max), c.want) << c.max;
    // A repeated name in old: the first one takes the fresh bytes.
    EXPECT_EQ(ps2gpu::texusage_merge({{A, 1}, {A, 2}}, {{A, 9}, {B, 0}}, 5),
              (std::vector<TexUsage>{{A, 9}, {A, 2}, {B, 0}}));
    // A fresh list that repeats a name adds it once.
    EXPECT_EQ(ps2gpu::texusage_merge({}, {{C, 1}, {C, 4}}, 5), (std::vector<TexUsage>{{C, 4}}));
}

TEST(TexUsage, Budget) {
    // The automatic budget caps every result, so expectations are built from it. If it were 2 GiB,
    // a use of 2 GiB would give 2 GiB; if it were 8 GiB, the result would be 3.5 GiB.
    const uint64_t automatic = ps2gpu::texcache_auto_budget();
    const uint64_t gib = 1ull << 30;
    EXPECT_GE(automatic, 256ull << 20);
    EXPECT_EQ(ps2gpu::texusage_budget(0), std::min(automatic, gib));
    EXPECT_EQ(ps2gpu::texusage_budget(2 * gib), std::min(automatic, 3 * gib + gib / 2));
    EXPECT_EQ(ps2gpu::texusage_budget(UINT64_MAX), automatic); // no wrap-around
}

} // namespace
