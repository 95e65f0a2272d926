// Card file operations on a freshly formatted image.
#include "iop/card/mcard_internal.h"
#include "iop/card/ps2_mcard.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace mcard;

namespace {

// Exercises the card file operations directly, without a kernel or server, on an image that is
// formatted anew for each fixture test. The fixture keeps the image, the probed info, a table of
// three open-file slots and a directory scan, and its helpers pass these to the library the way
// the server would. Tests build a small tree, then check return codes, raw directory entries and
// FAT links, and the count of free clusters. The damage tests write bad values straight into the
// image and expect an error code in place of a walk that runs on. The McardMatch tests need no
// card.
const Ps2McardTime kTime = {0, 1, 2, 3, 4, 5, 2024};
// Close stamps entries with this time while creation uses kTime, so a test can tell which of the
// two operations set a field.
const Ps2McardTime kLater = {0, 9, 8, 7, 6, 5, 2025};

// State shared by the helpers below. Slots stay taken until close or until a test clears their
// open field, and info holds the current directory, so the order of calls within a test matters.
struct Card : ::testing::Test {
    Ps2Mcard card{};
    Ps2McardInfo info{};
    Ps2McardFile files[3]{};
    // -1 means that no listing is in progress; asking to continue from this state answers
    // PS2_MCARD_NOENT.
    Ps2McardDirScan scan{-1, 0, 0, 0};

    void SetUp() override {
        // The order is fixed: the image must exist before it is formatted, and the format must be
        // in place before probe fills info from it. Init answers 1 on success, probe 0.
        ASSERT_EQ(ps2_mcard_init_blank(&card), 1);
        ps2_mcard_format(&card, &kTime);
        ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    }
    void TearDown() override { ps2_mcard_free(&card); }

    // Returns a slot number from 0 to 2 or a negative code. The port is always 0, which matters
    // for deletes, since they compare ports.
    int open(const char* path, uint32_t flags) { return ps2_mcard_open(&card, &info, files, 0, path, flags, &kTime); }
    // Success is 0 and not a slot to close: making a directory leaves no slot open.
    int mkdir(const char* path) { return open(path, PS2_MCARD_O_MKDIR); }
    // What the server's close does: the slot is freed, the entry updated.
    int close(int fd) {
        Ps2McardFile& f = files[fd];
        f.open = 0;
        // A slot that was not written leaves the entry alone, so closing after a read keeps the
        // modified time.
        if (!f.modified)
            return 0;
        f.modified = 0;
        return ps2_mcard_update_entry(&card, &info, &f, &kLater);
    }
    int write(int fd, const std::vector<uint8_t>& bytes) {
        return ps2_mcard_write(&card, &info, &files[fd], bytes.data(), uint32_t(bytes.size()), &kTime);
    }
    std::vector<uint8_t> read_all(const char* path) {
        int fd = open(path, PS2_MCARD_O_READ);
        EXPECT_GE(fd, 0) << path;
        if (fd < 0)
            return {};
        // The size comes from the slot that open filled, so a wrong length on the card shows up
        // here as a wrong vector size.
        std::vector<uint8_t> out(files[fd].size);
        // Odd piece sizes cross cluster and page edges.
        size_t at = 0;
        // The pieces run 2, 5, 14, 41, 122, 365, 1094, 1281 and so on. The + 1 keeps a piece from
        // being zero, and min trims the last one to what remains.
        for (uint32_t piece = 1; at < out.size(); piece = piece * 3 + 1) {
            uint32_t n = uint32_t(std::min<size_t>(piece % 2000 + 1, out.size() - at));
            int got = ps2_mcard_read(&card, &info, &files[fd], out.data() + at, n);
            EXPECT_EQ(got, int(n));
            // EXPECT does not stop the test, so without this break a failing read would repeat
            // forever at the same offset.
            if (got <= 0)
                break;
            at += size_t(got);
        }
        close(fd);
        return out;
    }
    // Returns the byte count from write, or the negative code from open or write. Empty data gives
    // 0 and still creates the entry.
    int save(const char* path, const std::vector<uint8_t>& bytes) {
        int fd = open(path, PS2_MCARD_O_CREATE);
        if (fd < 0)
            return fd;
        int w = write(fd, bytes);
        close(fd);
        return w;
    }
    // Names listed by getdir with one-row calls, as the server drives it.
    std::vector<std::string> list(const char* path) {
        std::vector<std::string> names;
        uint8_t row[64];
        // The first call starts a listing and later ones continue it from the position kept in
        // scan, until a call returns no row.
        for (int cont = 0;; cont = 1) {
            int n = ps2_mcard_getdir(&card, &info, &scan, path, cont, 1, row);
            EXPECT_GE(n, 0) << path;
            if (n <= 0)
                break;
            const char* name = reinterpret_cast<const char*>(row + 32);
            // A name may fill all 32 bytes with no terminator, so its length is bounded here.
            names.emplace_back(name, strnlen(name, 32));
        }
        return names;
    }
    // Finds a path's raw directory entry by opening it with no access flags. The result points
    // into the card image, so it shows later changes and can be used to plant damage. It needs a
    // free slot, and gives null when open refuses the path, as it does for a hidden directory.
    const uint8_t* entry(const char* path) {
        Ps2McardInfo saved = info;
        int fd = open(path, 0);
        // The whole info is put back, so the lookup leaves the current directory as the test had
        // it.
        info = saved;
        if (fd < 0)
            return nullptr;
        // The slot is released by hand, without an entry update; its directory position can still
        // be read afterwards.
        files[fd].open = 0;
        return ps2_mcard_dir_entry(&card, &info, files[fd].dir_cluster, files[fd].dir_entry);
    }
    // Reads one FAT word: bit 31 set means in use, with the next cluster in the low 31 bits, and
    // 0xFFFFFFFF ends a chain. A failed lookup marks the test as failed and returns 0.
    uint32_t fat(uint32_t n) {
        uint32_t v = 0;
        EXPECT_TRUE(fat_get(&card, &info, n, &v));
        return v;
    }
};

// The same length and seed give the same bytes on each call, so a test can rebuild the expected
// contents instead of keeping them.
std::vector<uint8_t> pattern_bytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = uint8_t(rng());
    return v;
}

} // namespace

// Follows one file from empty entry to closed file. The entry pointer e is taken once and read
// again after each step, since it looks into the image itself.
TEST_F(Card, CreateWriteAcrossClustersAndReadBack) {
    ASSERT_EQ(mkdir("/SAVEDIR"), 0);
    for (const auto& f : files)
        EXPECT_EQ(f.open, 0);
    int fd = open("/SAVEDIR/FILE", PS2_MCARD_O_CREATE);
    ASSERT_EQ(fd, 0);
    const uint8_t* e = entry("/SAVEDIR/FILE");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(rd16(e + kMode), 0x8417);
    EXPECT_EQ(rd32(e + kLength), 0u);
    // An empty file owns no cluster; the first one is allocated by the first write.
    EXPECT_EQ(rd32(e + kCluster), 0xFFFFFFFFu);

    // One byte more than a 1024-byte cluster, so the file needs a second cluster and the FAT a
    // link between them.
    auto data = pattern_bytes(1025, 1);
    ASSERT_EQ(write(fd, data), 1025);
    int32_t first = files[fd].first_cluster;
    ASSERT_GE(first, 0);
    uint32_t link = fat(uint32_t(first));
    EXPECT_TRUE(link & 0x80000000u);
    EXPECT_EQ(fat(link & 0x7FFFFFFF), 0xFFFFFFFFu);
    // The closed bit, 0x80, is missing until close updates the entry: the mode goes from 0x8417 to
    // 0x8497.
    EXPECT_EQ(rd16(e + kMode) & PS2_MCARD_CLOSED, 0);
    ASSERT_EQ(close(fd), 0);
    EXPECT_EQ(rd16(e + kMode), 0x8497);
    EXPECT_EQ(rd32(e + kLength), 1025u);
    EXPECT_EQ(read_all("/SAVEDIR/FILE"), data);
    // The root and SAVEDIR each grew a second cluster for their third entries;
    // FILE took two.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 8000 - 5);

    // A bigger file written in uneven pieces, then read back.
    auto big = pattern_bytes(70000, 2);
    fd = open("/SAVEDIR/BIG", PS2_MCARD_O_CREATE | PS2_MCARD_O_READ);
    ASSERT_GE(fd, 0);
    // The body sets piece to the size just written, so the step first advances by that amount and
    // then derives the next one: 8, 20, 44, 92 bytes and so on.
    for (size_t at = 0, piece = 7; at < big.size(); at += piece, piece = piece * 2 + 3) {
        size_t n = std::min(piece % 5000 + 1, big.size() - at);
        ASSERT_EQ(ps2_mcard_write(&card, &info, &files[fd], big.data() + at, uint32_t(n), &kTime), int(n));
        piece = n;
    }
    ASSERT_EQ(close(fd), 0);
    EXPECT_EQ(read_all("/SAVEDIR/BIG"), big);
    // Reading at or past the end gives nothing.
    fd = open("/SAVEDIR/FILE", PS2_MCARD_O_READ);
    // Position equals size here, the first offset past the data. The answer is 0 bytes and not an
    // error.
    files[fd].position = 1025;
    uint8_t b;
    EXPECT_EQ(ps2_mcard_read(&card, &info, &files[fd], &b, 1), 0);
}

// In a directory's own cluster, "." names the place of its entry in the parent, not the directory
// itself, and ".." copies fields of the root's first entry. Code that walks upward depends on
// these back pointers.
TEST_F(Card, NewDirectoryLayout) {
    ASSERT_EQ(mkdir("/D"), 0);
    const uint8_t* d = entry("/D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rd16(d + kMode), 0x8427);
    // For a directory the length counts entries, not bytes: a new one has "." and "..".
    EXPECT_EQ(rd32(d + kLength), 2u);
    uint32_t c = rd32(d + kCluster);
    EXPECT_EQ(fat(c), 0xFFFFFFFFu);
    const uint8_t* dot = ps2_mcard_dir_entry(&card, &info, c, 0);
    const uint8_t* dotdot = ps2_mcard_dir_entry(&card, &info, c, 1);
    ASSERT_TRUE(dot && dotdot);
    EXPECT_STREQ(reinterpret_cast<const char*>(dot + kName), ".");
    EXPECT_EQ(rd16(dot + kMode), 0x8427);
    EXPECT_EQ(rd32(dot + kCluster), 0u); // the root's first cluster
    EXPECT_EQ(rd32(dot + kEntry), 2u);   // D's index in the root
    EXPECT_STREQ(reinterpret_cast<const char*>(dotdot + kName), "..");
    EXPECT_EQ(rd16(dotdot + kMode), 0x8427);
    const uint8_t* root = ps2_mcard_dir_entry(&card, &info, 0, 0);
    EXPECT_EQ(0, std::memcmp(dotdot + kCreated, root + kCreated, 8));
    EXPECT_EQ(rd32(dotdot + kCluster), rd32(root + kCluster));
    // The root had two entries of its own; D is the third and so has index 2.
    EXPECT_EQ(rd32(root + kLength), 3u);
    // Each page the creation wrote carries its ECC.
    for (uint32_t page : {cluster_page(&info, c, 0), cluster_page(&info, c, 1), 98u}) {
        const uint8_t* p = ps2_mcard_page(&card, page);
        // Each 512-byte page is covered in four pieces of 128 bytes, with 3 ECC bytes apiece after
        // the data. Piece 2, for example, covers bytes 256 to 383 and has its ECC at 518 to 520.
        for (int i = 0; i < 4; ++i) {
            uint8_t ecc[3];
            ps2_mcard_ecc(p + 128 * i, ecc);
            EXPECT_EQ(0, std::memcmp(ecc, p + 512 + 3 * i, 3));
        }
    }
}

TEST_F(Card, DirectoriesOnlyInTheRoot) {
    ASSERT_EQ(mkdir("/A"), 0);
    EXPECT_EQ(mkdir("/A/B"), PS2_MCARD_DENIED);
    // A directory that already exists answers NOENT, while a directory below another one is
    // DENIED.
    EXPECT_EQ(mkdir("/A"), PS2_MCARD_NOENT);
    EXPECT_EQ(mkdir("/C"), 0);
    EXPECT_EQ(mkdir("/X/Y/Z"), PS2_MCARD_NOENT);
    for (const auto& f : files)
        EXPECT_EQ(f.open, 0);
    // The refused calls left no entries behind, and the root's listing leaves out its "." and
    // "..".
    EXPECT_EQ(list("/*"), (std::vector<std::string>{"A", "C"}));
}

// A file takes one writer at a time, and readers may share it with that writer. With w, r1 and r2
// all three slots are taken, so the fourth open fails for want of a slot.
TEST_F(Card, OpenConflictsAndSlots) {
    ASSERT_EQ(save("/F", {1, 2, 3}), 3);
    int w = open("/F", PS2_MCARD_O_WRITE);
    ASSERT_GE(w, 0);
    EXPECT_EQ(open("/F", PS2_MCARD_O_WRITE), PS2_MCARD_DENIED);
    EXPECT_EQ(open("/F", PS2_MCARD_O_CREATE), PS2_MCARD_DENIED);
    int r1 = open("/F", PS2_MCARD_O_READ);
    int r2 = open("/F", PS2_MCARD_O_READ);
    EXPECT_GE(r1, 0);
    EXPECT_GE(r2, 0);
    EXPECT_EQ(open("/F", PS2_MCARD_O_READ), PS2_MCARD_NOSLOT);
    close(w);
    close(r1);
    close(r2);
    // A write open beside read-only ones is allowed.
    r1 = open("/F", PS2_MCARD_O_READ);
    EXPECT_GE(open("/F", PS2_MCARD_O_WRITE), 0);

    // The last two rows show that create makes the final name only: a path through a file or a
    // missing folder is refused.
    struct { const char* path; uint32_t flags; int want; } refused[] = {
        {"", PS2_MCARD_O_READ, PS2_MCARD_NOENT},
        {"/MISSING", PS2_MCARD_O_READ, PS2_MCARD_NOENT},
        {"/F/X", PS2_MCARD_O_CREATE, PS2_MCARD_NOENT},
        {"/MISSING/X", PS2_MCARD_O_CREATE, PS2_MCARD_NOENT},
    };
    // Two slots are still held from above. Freeing them all ensures that the codes below come from
    // the path and not from a full table.
    for (int i = 0; i < 3; ++i)
        files[i].open = 0;
    for (auto c : refused)
        EXPECT_EQ(open(c.path, c.flags), c.want) << c.path;
}

// The open itself succeeds for a directory and the write is what is refused, because plain bytes
// would overwrite its entries.
TEST_F(Card, DirectoriesOpenedForWritingTakeNoBytes) {
    ASSERT_EQ(mkdir("/SAVE"), 0);
    int f = open("/SAVE/DATA", PS2_MCARD_O_CREATE);
    ASSERT_GE(f, 0);
    ASSERT_EQ(write(f, pattern_bytes(100, 1)), 100);
    ASSERT_EQ(close(f), 0);
    for (const char* dir : {"/", "/SAVE"}) {
        int fd = open(dir, PS2_MCARD_O_WRITE);
        ASSERT_GE(fd, 0) << dir;
        EXPECT_TRUE(files[fd].is_dir);
        EXPECT_EQ(write(fd, std::vector<uint8_t>(181, 0)), PS2_MCARD_DENIED) << dir;
        // Even a write of zero bytes is denied, so the refusal does not depend on the length.
        EXPECT_EQ(ps2_mcard_write(&card, &info, &files[fd], nullptr, 0, &kTime), PS2_MCARD_DENIED) << dir;
        EXPECT_EQ(close(fd), 0);
    }
    // A fresh probe reads the card again instead of relying on the fixture's info, which shows
    // that the refused writes left the superblock and FAT usable.
    Ps2McardInfo again{};
    EXPECT_EQ(ps2_mcard_probe(&card, &again), 0);
    EXPECT_GE(ps2_mcard_free_clusters(&card, &again), 0);
    EXPECT_EQ(read_all("/SAVE/DATA"), pattern_bytes(100, 1));
}

TEST_F(Card, CreateOverAnExistingFileStartsItAgain) {
    ASSERT_EQ(save("/F", pattern_bytes(3000, 3)), 3000);
    int before = ps2_mcard_free_clusters(&card, &info);
    int fd = open("/F", PS2_MCARD_O_CREATE);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(files[fd].size, 0u);
    // 3000 bytes occupied three 1024-byte clusters. They are free as soon as open returns, before
    // anything new is written.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), before + 3);
    ASSERT_EQ(write(fd, {9, 8, 7}), 3);
    close(fd);
    EXPECT_EQ(read_all("/F"), (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(list("/*"), (std::vector<std::string>{"F"}));
}

// A row is 64 bytes: created time at 0, modified time at 8, size at 16, mode at 20 and name at 32.
// Subdirectories list "." and "..", the root does not.
TEST_F(Card, ListingsAndRows) {
    ASSERT_EQ(mkdir("/SAVE"), 0);
    ASSERT_EQ(save("/SAVE/DATA.BIN", pattern_bytes(1500, 4)), 1500);
    ASSERT_EQ(save("/SAVE/ICON.SYS", {1}), 1);
    ASSERT_EQ(save("/TOP", {}), 0);
    EXPECT_EQ(list("/*"), (std::vector<std::string>{"SAVE", "TOP"}));
    EXPECT_EQ(list("/SAVE/*"), (std::vector<std::string>{".", "..", "DATA.BIN", "ICON.SYS"}));
    EXPECT_EQ(list("/SAVE/*.BIN"), (std::vector<std::string>{"DATA.BIN"}));
    EXPECT_EQ(list("/SAVE/?CON*"), (std::vector<std::string>{"ICON.SYS"}));
    EXPECT_EQ(list("*"), (std::vector<std::string>{"SAVE", "TOP"})); // current directory

    // Counting only, and rows of several at once.
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/SAVE/*", 0, -1, nullptr), 4);
    uint8_t rows[4 * 64];
    ASSERT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/SAVE/*", 0, 4, rows), 4);
    const uint8_t* dot = rows;
    // Rows follow entry order: ".", "..", DATA.BIN, ICON.SYS. The file is therefore the third row,
    // at byte 128.
    const uint8_t* data = rows + 2 * 64;
    EXPECT_EQ(rd16(dot + 20), 0x8427);
    EXPECT_EQ(rd32(dot + 16), 0u); // directories list size 0
    EXPECT_EQ(rd32(data + 16), 1500u);
    EXPECT_EQ(rd16(data + 20), 0x8497);
    EXPECT_EQ(data[8 + 1], kLater.second); // modified at close
    EXPECT_EQ(data[1], kTime.second);
    EXPECT_EQ(rd32(rows + 64 + 16), 0u); // ".." describes the root
    EXPECT_STREQ(reinterpret_cast<const char*>(rows + 64 + 32), "..");

    // A listing stopped at 3 rows continues with the 4th.
    ASSERT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/SAVE/*", 0, 3, rows), 3);
    // The continuing call offers room for three rows but one is left. A further call then returns
    // 0, which is how a caller knows the listing is done.
    ASSERT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/SAVE/*", 1, 3, rows), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(rows + 32), "ICON.SYS");
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/SAVE/*", 1, 3, rows), 0);

    // A file is not a directory; a missing folder is no entry.
    EXPECT_LT(ps2_mcard_getdir(&card, &info, &scan, "/TOP/*", 0, 1, rows), 0);
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/NONE/*", 0, 1, rows), PS2_MCARD_NOENT);
    // A scan that never started cannot be continued, even though the path itself is valid.
    Ps2McardDirScan none{-1, 0, 0, 0};
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &none, "/*", 1, 1, rows), PS2_MCARD_NOENT);
}

TEST(McardMatch, Patterns) {
    struct { const char* name; const char* pattern; int want; } cases[] = {
        {"AB", "AB?", 1},        {"ABBC", "A*C", 1},        {"ANY", "*", 1},           {"", "*", 1},
        {"ABC", "ABC", 1},       {"ABD", "ABC", 0},         {"abc", "ABC", 0},         {"ABC", "A?C", 1},
        {"AXYC", "A?C", 0},      {"DATA.BIN", "*.BIN", 1},  {"DATA.BIX", "*.BIN", 0},  {"", "A*", 0},
        {"ABC", "A**?C", 1},     {"ABCD", "A*C", 0},        {"ABCBC", "A*BC", 1},      {"ABC", "?", 0},
        {"A", "??", 1},          {"BA", "?A", 1},           {"XYZ", "X*Z*", 1},        {"\xe3\x81\x82", "\xe3*", 1},
    };
    for (auto c : cases)
        EXPECT_EQ(ps2_mcard_match(c.name, c.pattern), c.want) << c.name << " ~ " << c.pattern;
}

TEST(McardMatch, ManyStarsStayCheap) {
    // Each star can split the row of equal letters at many places, so plain backtracking would try
    // a huge number of combinations before giving up.
    std::string name(32, 'a');
    std::string pattern;
    for (int i = 0; i < 40; ++i)
        pattern += "*a";
    pattern += "*b";
    // Without memoisation this takes longer than the suite's time limit.
    EXPECT_EQ(ps2_mcard_match(name.c_str(), pattern.c_str()), 0);
    // The pattern needs at least 40 letters a and a final b. This name has 45 and the b, so the
    // quick answer is not just a refusal of long patterns.
    EXPECT_EQ(ps2_mcard_match((std::string(45, 'a') + "b").c_str(), pattern.c_str()), 1);
    EXPECT_EQ(ps2_mcard_match(std::string(2000, 'a').c_str(), "*"), 0); // beyond any card name
}

// Wildcards and control bytes are refused, while separators, spaces and bytes from 0x80 up pass.
// The check takes whole paths, which is why "/A/B" is accepted; rename has to refuse the slash
// itself.
TEST(McardMatch, NameRules) {
    struct { const char* text; int ok; } cases[] = {
        {"SAVE", 1}, {"/A/B", 1}, {"a b", 1}, {"\xff\x80", 1}, {"A*", 0}, {"A?", 0}, {"A\x01", 0}, {"A\x1f", 0},
        {"\t", 0},
    };
    for (auto c : cases)
        EXPECT_EQ(ps2_mcard_checkpath(c.text), c.ok) << c.text;
}

TEST_F(Card, NamesOnTheCard) {
    EXPECT_EQ(open("/A*", PS2_MCARD_O_CREATE), PS2_MCARD_NOENT);
    EXPECT_EQ(open("/A\n", PS2_MCARD_O_CREATE), PS2_MCARD_NOENT);
    EXPECT_EQ(open("//", PS2_MCARD_O_CREATE), PS2_MCARD_NOENT); // no empty names
    ASSERT_EQ(save("/save", {1}), 1);
    ASSERT_EQ(save("/SAVE", {2}), 1); // case matters
    ASSERT_EQ(save("/\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96", {3}), 1);
    EXPECT_EQ(read_all("/save"), (std::vector<uint8_t>{1}));
    EXPECT_EQ(read_all("/SAVE"), (std::vector<uint8_t>{2}));
    // A long name is kept to its first 32 bytes.
    std::string longname = "/" + std::string(40, 'L');
    ASSERT_EQ(save(longname.c_str(), {4}), 1);
    // Taken after the long name exists, so the comparison at the end shows that creating it again
    // used no further entry slot.
    const int entspace_before = ps2_mcard_entspace(&card, &info, "/");
    auto names = list("/*");
    ASSERT_EQ(names.size(), 4u);
    // The long name is the fourth one saved, hence index 3. The path with 40 letters and the one
    // with 32 lead to the same entry.
    EXPECT_EQ(names[3], std::string(32, 'L'));
    EXPECT_EQ(read_all(("/" + std::string(32, 'L')).c_str()), (std::vector<uint8_t>{4}));
    // The same long path names that entry again: created anew, not twice.
    ASSERT_EQ(save(longname.c_str(), {5, 6}), 2);
    EXPECT_EQ(list("/*").size(), 4u);
    EXPECT_EQ(read_all(longname.c_str()), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/"), entspace_before);
}

TEST_F(Card, PathsStayInsideTheCard) {
    ASSERT_EQ(mkdir("/A"), 0);
    ASSERT_EQ(save("/A/F", {7}), 1);
    // ".." above the root is the root; every walk ends on the card.
    EXPECT_EQ(read_all("/../../A/F"), (std::vector<uint8_t>{7}));
    EXPECT_EQ(read_all("/A/../A/./F"), (std::vector<uint8_t>{7}));
    EXPECT_EQ(save("/../../G", {8}), 1);
    EXPECT_EQ(list("/*"), (std::vector<std::string>{"A", "G"}));
    char out[1024];
    // The path handed back is the resolved one, so the extra ".." parts do not appear in it.
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, "../../..", out), 0);
    EXPECT_STREQ(out, "/");
    // A rename cannot carry a separator into a name.
    uint8_t row[64] = {};
    std::memcpy(row + 32, "../X", 4);
    EXPECT_EQ(ps2_mcard_setinfo(&card, &info, "/G", row, 0x10), PS2_MCARD_NOENT);
}

TEST_F(Card, DamagedTablesAreReportedNotFollowed) {
    ASSERT_EQ(mkdir("/A"), 0);
    ASSERT_EQ(save("/A/F", pattern_bytes(2048, 5)), 2048);
    uint8_t* a = const_cast<uint8_t*>(entry("/A"));
    uint8_t* f = const_cast<uint8_t*>(entry("/A/F"));
    ASSERT_TRUE(a && f);
    // The file has 2048 bytes and so two clusters. Each case below rewrites the link from the
    // first to the second.
    uint32_t fc = rd32(f + kCluster);
    uint8_t buf[16];

    // A file chain that leads off the card.
    fat_set(&card, &info, fc, 0x80000000u | 0x00100000u);
    int fd = open("/A/F", PS2_MCARD_O_READ);
    ASSERT_GE(fd, 0);
    // Offset 1024 is the start of the second cluster, so the read has to follow the damaged link.
    // The position is set again before each read, so that each case starts from the same place.
    files[fd].position = 1024;
    EXPECT_EQ(ps2_mcard_read(&card, &info, &files[fd], buf, 16), PS2_MCARD_DAMAGED);
    // A link to a cluster past the last one.
    fat_set(&card, &info, fc, 0x80000000u | 9000u);
    files[fd].position = 1024;
    EXPECT_EQ(ps2_mcard_read(&card, &info, &files[fd], buf, 16), PS2_MCARD_DAMAGED);
    // A chain that ends before the size.
    fat_set(&card, &info, fc, 0xFFFFFFFFu);
    files[fd].position = 1024;
    // A chain that ends too soon answers FULL and not DAMAGED, unlike a link that leads off the
    // card.
    EXPECT_EQ(ps2_mcard_read(&card, &info, &files[fd], buf, 16), PS2_MCARD_FULL);
    files[fd].open = 0;

    // A directory whose chain loops, with a huge length.
    uint32_t dc = rd32(a + kCluster);
    // With a length near two billion entries and a chain that links to itself, a walk that trusted
    // the length would practically never finish.
    wr32(a + kLength, 0x7FFFFFF0u);
    fat_set(&card, &info, dc, 0x80000000u | dc);
    EXPECT_EQ(open("/A/NOPE", PS2_MCARD_O_READ), PS2_MCARD_DAMAGED);
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/A/*", 0, -1, nullptr), PS2_MCARD_DAMAGED);
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/A"), PS2_MCARD_DAMAGED);

    // A directory entry pointing past the card.
    wr32(a + kCluster, 0xFFFFFF00u);
    EXPECT_EQ(open("/A/F", PS2_MCARD_O_READ), PS2_MCARD_DAMAGED);
    char out[1024];
    EXPECT_EQ(ps2_mcard_chdir(&card, &info, "/A/.", out), PS2_MCARD_DAMAGED);
    EXPECT_EQ(ps2_mcard_dir_entry(&card, &info, 0xFFFFFF00u, 0), nullptr);
    // A current directory that no longer exists.
    info.cur_cluster = 0x7FFFFFFF;
    EXPECT_EQ(open("X", PS2_MCARD_O_READ), PS2_MCARD_DAMAGED);
}

// A directory chain that comes back to its first cluster, where "." lies:
// walks and creates report a damaged card and never write over ".".
TEST_F(Card, LoopedDirectoryChain) {
    ASSERT_EQ(mkdir("/A"), 0);
    ASSERT_EQ(save("/A/F", {1}), 1); // index 2: the chain grows to a second cluster
    ASSERT_EQ(save("/A/G", {2}), 1); // index 3
    uint8_t* a = const_cast<uint8_t*>(entry("/A"));
    ASSERT_NE(a, nullptr);
    const uint32_t dc = rd32(a + kCluster);
    // The mask strips the in-use bit from the link and leaves the number of the second cluster.
    const uint32_t dc2 = fat(dc) & kLinkMask;
    ASSERT_EQ(fat(dc2), 0xFFFFFFFFu);
    // Four entries fill both clusters, so H would get index 4 and need a third one. The planted
    // link leads back to the first cluster, where that slot would be the one of ".".
    fat_set(&card, &info, dc2, kInUse | dc);
    EXPECT_EQ(open("/A/H", PS2_MCARD_O_CREATE), PS2_MCARD_DAMAGED);
    const uint8_t* dot = ps2_mcard_dir_entry(&card, &info, dc, 0);
    ASSERT_NE(dot, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(dot + kName), ".");
    // With length 4 a walk stays within the first two clusters and never takes the looping link,
    // so existing files still read and list.
    EXPECT_EQ(read_all("/A/G"), (std::vector<uint8_t>{2}));
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/A/*", 0, -1, nullptr), 4);
    // A length that reaches into the loop.
    wr32(a + kLength, 6);
    EXPECT_EQ(open("/A/NOPE", PS2_MCARD_O_READ), PS2_MCARD_DAMAGED);
    EXPECT_EQ(ps2_mcard_getdir(&card, &info, &scan, "/A/*", 0, -1, nullptr), PS2_MCARD_DAMAGED);
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/A"), PS2_MCARD_DAMAGED);
}

// A directory must be empty and a file must not be open on the same port; a nonzero flags argument
// is refused as unsupported.
TEST_F(Card, DeleteRules) {
    ASSERT_EQ(mkdir("/D"), 0);
    ASSERT_EQ(save("/D/F", pattern_bytes(1500, 6)), 1500);
    int free_before = ps2_mcard_free_clusters(&card, &info);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D", 0), PS2_MCARD_NOTEMPTY);
    int fd = open("/D/F", PS2_MCARD_O_READ);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D/F", 0), PS2_MCARD_DENIED);
    // The same file open on the other port does not hold it here.
    files[fd].port = 1;
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D/F", 1), PS2_MCARD_UNSUPPORTED);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D/F", 0), 0);
    // The slot outlived its file, so it is cleared by hand; close could otherwise update an entry
    // that is gone.
    files[fd].open = 0;
    // 1500 bytes took two clusters, and both come back.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), free_before + 2);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D/F", 0), PS2_MCARD_NOENT);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/", 0), PS2_MCARD_NOENT);
    // D still has its third slot, but a deleted entry no longer counts, so the directory is empty.
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D", 0), 0);
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 8000 - 1); // the root keeps its second cluster
    EXPECT_TRUE(list("/*").empty());
    // A write-protected entry stays.
    ASSERT_EQ(save("/RO", {1}), 1);
    uint8_t* ro = const_cast<uint8_t*>(entry("/RO"));
    // The bit is cleared directly in the image. Both delete and open for writing must then refuse
    // the file.
    wr16(ro + kMode, rd16(ro + kMode) & ~PS2_MCARD_WRITE);
    EXPECT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/RO", 0), PS2_MCARD_DENIED);
    EXPECT_EQ(open("/RO", PS2_MCARD_O_WRITE), PS2_MCARD_DENIED);
}

// The last argument selects the fields taken from the row: 0x10 asks for a rename, 0x04 for the
// mode and 0x1F for everything at once.
TEST_F(Card, SetinfoAndRename) {
    ASSERT_EQ(mkdir("/D"), 0);
    ASSERT_EQ(save("/D/A", {1}), 1);
    ASSERT_EQ(save("/D/B", {2}), 1);
    uint8_t row[64] = {};
    std::memcpy(row + 32, "B", 1);
    // B already exists in the same directory, so the rename is refused and does not create a
    // duplicate.
    EXPECT_EQ(ps2_mcard_setinfo(&card, &info, "/D/A", row, 0x10), PS2_MCARD_NOENT);
    struct { const char* name; } refused[] = {{"."}, {".."}, {""}, {"X/Y"}, {"X*"}, {"X\x02"}};
    for (auto c : refused) {
        // The old name is cleared first; otherwise the empty case would still read as the ".."
        // before it.
        std::memset(row + 32, 0, 32);
        std::memcpy(row + 32, c.name, std::strlen(c.name));
        EXPECT_EQ(ps2_mcard_setinfo(&card, &info, "/D/A", row, 0x10), PS2_MCARD_NOENT) << c.name;
    }
    EXPECT_EQ(ps2_mcard_setinfo(&card, &info, "/", row, 0x08), PS2_MCARD_DENIED);
    EXPECT_EQ(ps2_mcard_setinfo(&card, &info, "/NONE", row, 0x08), PS2_MCARD_NOENT);

    // Rename with every other field at once; a 32-byte name loses its last byte.
    std::memset(row, 0, sizeof row);
    std::memset(row + 32, 'N', 32);
    const uint8_t created[8] = {0, 11, 12, 13, 14, 11, 0xD0, 0x07};
    const uint8_t modified[8] = {0, 21, 22, 23, 24, 12, 0xD1, 0x07};
    std::memcpy(row, created, 8);
    std::memcpy(row + 8, modified, 8);
    wr32(row + 24, 0xCAFE);
    // All mode bits are offered, to show that a file ignores them even when the mode is selected.
    wr16(row + 20, 0xFFFF);
    ASSERT_EQ(ps2_mcard_setinfo(&card, &info, "/D/A", row, 0x1F), 0);
    std::string renamed = "/D/" + std::string(31, 'N');
    const uint8_t* e = entry(renamed.c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(rd32(e + kUserAttr), 0xCAFEu);
    EXPECT_EQ(0, std::memcmp(e + kCreated, created, 8));
    EXPECT_EQ(0, std::memcmp(e + kModified, modified, 8));
    EXPECT_EQ(rd16(e + kMode), 0x8497); // a file's mode stays
    EXPECT_EQ(read_all(renamed.c_str()), (std::vector<uint8_t>{1}));

    // A directory's mode takes the low bits and the two open-flag bits.
    wr16(row + 20, 0x1800 | 0x0005);
    ASSERT_EQ(ps2_mcard_setinfo(&card, &info, "/D", row, 0x04), 0);
    // The mode was 0x8427. Its low bits 7 become 5, which gives 0x8425, and adding 0x1800 gives
    // 0x9C25.
    EXPECT_EQ(rd16(entry("/D") + kMode), 0x9C25);
}

// Each successful chdir writes the absolute path to out and moves the current directory in info,
// from which paths without a leading slash then start.
TEST_F(Card, ChdirAndRelativePaths) {
    char out[1024];
    ASSERT_EQ(mkdir("/SAVEDIR"), 0);
    ASSERT_EQ(save("/SAVEDIR/FILE", {5}), 1);
    ASSERT_EQ(save("/PLAIN", {6}), 1);
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, "/SAVEDIR", out), 0);
    EXPECT_STREQ(out, "/SAVEDIR");
    EXPECT_EQ(read_all("FILE"), (std::vector<uint8_t>{5}));
    EXPECT_EQ(list("*"), (std::vector<std::string>{".", "..", "FILE"}));
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, ".", out), 0);
    EXPECT_STREQ(out, "/SAVEDIR");
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, "..", out), 0);
    EXPECT_STREQ(out, "/");
    EXPECT_EQ(read_all("SAVEDIR/FILE"), (std::vector<uint8_t>{5}));
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, "/", out), 0);
    EXPECT_STREQ(out, "/");

    // A copy to compare with: a failed chdir must leave the current directory where it was.
    Ps2McardInfo before = info;
    EXPECT_EQ(ps2_mcard_chdir(&card, &info, "/NONE", out), PS2_MCARD_NOENT);
    EXPECT_EQ(ps2_mcard_chdir(&card, &info, "/PLAIN", out), PS2_MCARD_NOENT);
    // The entry is fetched before it is hidden, since open refuses a hidden directory and entry
    // would then return null.
    uint8_t* d = const_cast<uint8_t*>(entry("/SAVEDIR"));
    wr16(d + kMode, rd16(d + kMode) | PS2_MCARD_HIDDEN);
    EXPECT_EQ(ps2_mcard_chdir(&card, &info, "/SAVEDIR", out), PS2_MCARD_NOENT);
    EXPECT_EQ(info.cur_cluster, before.cur_cluster);
    EXPECT_EQ(info.cur_entry, before.cur_entry);
    // Hidden entries are left out of listings and refused by open.
    EXPECT_EQ(list("/*"), (std::vector<std::string>{"PLAIN"}));
    EXPECT_EQ(open("/SAVEDIR/FILE", PS2_MCARD_O_READ), PS2_MCARD_NOENT);
    EXPECT_EQ(open("/SAVEDIR", PS2_MCARD_O_READ), PS2_MCARD_DENIED);
}

// Entspace answers how many unused slots the directory's present clusters still have. Each cluster
// holds two entries, so the answer rises and falls as the chain grows and slots are freed.
TEST_F(Card, EntrySlotsAndDirectoryGrowth) {
    ASSERT_EQ(mkdir("/D"), 0);
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/D"), 0); // length 2, both in use
    // Directories in the root have no 20-entry limit; their chain grows.
    for (int i = 0; i < 25; ++i) {
        std::string p = "/D/F" + std::to_string(i);
        ASSERT_EQ(save(p.c_str(), {uint8_t(i)}), 1) << p;
    }
    EXPECT_EQ(rd32(entry("/D") + kLength), 27u);
    // 27 entries need 14 clusters, which hold 28, so one slot is left.
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/D"), 1);
    EXPECT_EQ(list("/D/*").size(), 27u);
    // The root's second cluster, 14 directory clusters and 25 one-cluster files.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 8000 - 1 - 14 - 25);
    ASSERT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/D/F3", 0), 0);
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/D"), 2);
    ASSERT_EQ(save("/D/NEW", {99}), 1); // reuses the freed slot
    EXPECT_EQ(rd32(entry("/D") + kLength), 27u);
    // F3 had index 5, after "." and ".." and F0 to F2, and NEW took its place without lengthening
    // the directory.
    EXPECT_EQ(list("/D/*")[5], "NEW");
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/D/F1"), PS2_MCARD_NOENT);
    EXPECT_EQ(ps2_mcard_entspace(&card, &info, "/NONE"), PS2_MCARD_NOENT);
}

TEST_F(Card, FullCard) {
    // One file takes every free cluster; the next allocation answers -3.
    int fd = open("/BIG", PS2_MCARD_O_CREATE);
    ASSERT_GE(fd, 0);
    auto chunk = pattern_bytes(64 * 1024, 7);
    int total = 0;
    int w;
    // Ends at the first write that does not fit. That write answers FULL although it had already
    // taken the last 63 clusters, which is why no cluster is free afterwards.
    while ((w = write(fd, chunk)) > 0)
        total += w;
    EXPECT_EQ(w, PS2_MCARD_FULL);
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 0);
    files[fd].size = uint32_t(total); // what had fit in whole chunks
    close(fd);
    EXPECT_EQ(total, 124 * 64 * 1024); // 7,999 clusters hold 124 whole chunks
    EXPECT_EQ(mkdir("/D"), PS2_MCARD_FULL);
    // A new file needs an entry in the root's one cluster: the second slot is free.
    EXPECT_EQ(save("/EMPTY", {}), 0);
    // BIG has index 2 in the root and EMPTY index 3, so both root clusters are full. Index 4 would
    // need another cluster, and none is free.
    EXPECT_EQ(save("/ONE", {1}), PS2_MCARD_FULL);
    ASSERT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/BIG", 0), 0);
    // The delete follows the chain and not the size, so the 63 clusters past the shortened length
    // are freed too.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 8000 - 1);
}

// Deleting the current directory moves the current directory to the root:
// a path relative to the deleted one would lead into freed clusters.
TEST_F(Card, DeletingTheCurrentDirectoryGoesBackToTheRoot) {
    ASSERT_EQ(mkdir("/SAVE"), 0);
    char out[1024];
    ASSERT_EQ(ps2_mcard_chdir(&card, &info, "/SAVE", out), 0);
    ASSERT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/SAVE", 0), 0);
    EXPECT_EQ(info.cur_cluster, info.root_cluster);
    EXPECT_EQ(info.cur_entry, 0u);
    // The relative name must land in the root, and the lookup by absolute path below shows that it
    // did.
    ASSERT_EQ(save("NEW", {1, 2, 3}), 3);
    EXPECT_NE(entry("/NEW"), nullptr);
    // The reason is optional: a null buffer with size 0 asks for the result alone.
    EXPECT_EQ(ps2_mcard_check(&card, nullptr, 0), 0);
}

// The check a card gets when it is taken into a port: a card these operations
// made passes; each kind of damage fails with its reason, and bytes the card
// server never follows do not count.
TEST_F(Card, CheckFindsDamageTheServerWouldMeetLater) {
    // The tree gives each kind of damage a target: a file of three clusters, one without any, a
    // deleted entry, and a file in the root.
    ASSERT_EQ(mkdir("/SAVE"), 0);
    ASSERT_EQ(save("/SAVE/DATA", pattern_bytes(2500, 1)), 2500); // three clusters
    ASSERT_EQ(save("/SAVE/EMPTY", {}), 0);
    ASSERT_EQ(save("/SAVE/GONE", {1, 2}), 2);
    ASSERT_EQ(ps2_mcard_delete(&card, &info, files, 0, "/SAVE/GONE", 0), 0);
    ASSERT_EQ(save("/TOP", {5}), 1);
    char why[192];
    ASSERT_EQ(ps2_mcard_check(&card, why, sizeof why), 0) << why;

    const uint8_t* data_entry = entry("/SAVE/DATA");
    ASSERT_NE(data_entry, nullptr);
    const uint32_t first = rd32(data_entry + kCluster);
    const uint32_t second = fat(first) & kLinkMask, third = fat(second) & kLinkMask;
    ASSERT_EQ(fat(third), 0xFFFFFFFFu);
    // Turns a FAT entry's number into its byte offset in the image, counted in whole pages
    // including their spare bytes.
    auto fat_byte = [&](uint32_t n) {
        uint32_t page = 0, offset = 0;
        EXPECT_TRUE(fat_slot(&card, &info, n, &page, &offset));
        return size_t(page) * PS2_MCARD_PAGE_BYTES + offset;
    };
    auto entry_byte = [&](const char* path, size_t field) {
        return size_t(entry(path) - card.image) + field;
    };
    const size_t save_dot = size_t(ps2_mcard_dir_entry(&card, &info, rd32(entry("/SAVE") + kCluster), 0) - card.image);
    const size_t root_dot = size_t(ps2_mcard_dir_entry(&card, &info, 0, 0) - card.image);
    // GONE was the fifth entry of SAVE, after ".", "..", DATA and EMPTY, so its slot is index 4.
    // Path lookups no longer find it, hence the direct access.
    const size_t gone = size_t(ps2_mcard_dir_entry(&card, &info, rd32(entry("/SAVE") + kCluster), 4) - card.image);
    ASSERT_EQ(rd16(card.image + gone + kMode) & PS2_MCARD_EXISTS, 0);
    // One change to an intact card and the verdict expected for it.
    struct Case {
        const char* name;
        size_t at;
        uint32_t value; // written as a u32 there (one byte when below 0x100 and one_byte)
        bool one_byte;
        const char* reason; // nullptr: still passes
    };
    // The offsets are computed here, while the card is still whole, since path lookups may fail
    // once it is damaged. The values sit just past a limit where they can: a length of 3073 is one
    // byte more than three clusters hold, and 0x80000000 is an in-use link to cluster 0, the
    // root's own. A loop is reported as a shared cluster, because the first cluster has already
    // been claimed when the chain returns to it.
    const Case cases[] = {
        {"magic", 0, 'X', true, "not a formatted card"},
        {"superblock FAT list", 80, 16 ^ 0xFF00, false, "the superblock's FAT list leads outside the card"},
        {"indirect FAT entry", 32 * PS2_MCARD_PAGE_BYTES, 17 ^ 0xFF00, false, "the FAT leads outside the card"},
        {"a chain's cluster marked free", fat_byte(second), 0x7FFFFFFF, false,
         "a chain runs into a free cluster in /SAVE/DATA"},
        {"a chain ending early", fat_byte(second), 0xFFFFFFFF, false,
         "a chain is shorter than what it holds in /SAVE/DATA"},
        {"a chain into the root's cluster", fat_byte(second), 0x80000000u, false,
         "two chains share a cluster in /SAVE/DATA"},
        {"a chain looping", fat_byte(third), 0x80000000u | first, false, "two chains share a cluster in /SAVE/DATA"},
        {"a chain outside the card", fat_byte(second), 0x80000000u | 8150, false,
         "a chain leads outside the card in /SAVE/DATA"},
        {"a file longer than its chain", entry_byte("/SAVE/DATA", kLength), 3073, false,
         "a chain is shorter than what it holds in /SAVE/DATA"},
        {"an empty file with a size", entry_byte("/SAVE/EMPTY", kLength), 1, false,
         "a chain is shorter than what it holds in /SAVE/EMPTY"},
        {"a directory's back pointer", save_dot + kEntry, 7, false,
         "a directory does not point back to its entry in /SAVE"},
        {"a directory entry's cluster", entry_byte("/SAVE", kCluster), 9000, false,
         "a chain leads outside the card in /SAVE"},
        {"the root's length", root_dot + kLength, 0x10000, false, "a chain is shorter than what it holds in /"},
        {"the root's mode", root_dot + kMode, 0x8426, false, "the root directory cannot be read"},
        {"the root's length below two", root_dot + kLength, 1, false, "a directory lost its \".\" or \"..\" entry in /"},
        {"a directory's \"..\" gone", save_dot + PS2_MCARD_PAGE_BYTES + kMode, 0x0427, false,
         "a directory lost its \".\" or \"..\" entry in /SAVE"},
        // What the server does not follow.
        {"card type", 336, 0, true, nullptr},
        {"a free FAT entry", fat_byte(4000), 0x7FFFFF00, false, nullptr},
        {"a deleted entry's cluster", gone + kCluster, 9000, false, nullptr},
        {"a file's name", entry_byte("/TOP", kName), 'U', true, nullptr},
        {"a file's data", size_t(cluster_page(&info, first, 0)) * PS2_MCARD_PAGE_BYTES + 7, 0, true, nullptr},
    };
    const std::vector<uint8_t> good(card.image, card.image + PS2_MCARD_IMAGE_BYTES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the intact image, so the reason reported belongs to its own change
        // and not to an earlier one.
        std::memcpy(card.image, good.data(), good.size());
        if (c.one_byte)
            card.image[c.at] = uint8_t(c.value);
        else
            wr32(card.image + c.at, c.value);
        if (!c.reason) {
            EXPECT_EQ(ps2_mcard_check(&card, why, sizeof why), 0) << why;
            continue;
        }
        // Damage answers -2, and the reason must match exactly, including the path where one is
        // given.
        EXPECT_EQ(ps2_mcard_check(&card, why, sizeof why), -2);
        EXPECT_STREQ(why, c.reason);
    }
    // An image of zeros has no format mark either, and must be refused in the same way as the
    // damaged one.
    std::memset(card.image, 0, PS2_MCARD_IMAGE_BYTES);
    EXPECT_EQ(ps2_mcard_check(&card, why, sizeof why), -2);
    EXPECT_STREQ(why, "not a formatted card");
    std::memcpy(card.image, good.data(), good.size());
}
