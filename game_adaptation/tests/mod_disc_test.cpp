// The mod disc overlay over a disc image made by xorriso with AFS archives,
// and over small discs in memory for the refusals.
#include "fileformats/ps2_disc.h"
#include "game_adaptation/ps2_mods.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Exercises an overlay placed between a reader and a disc: replacement data go in by archive path
// and entry number, and sector reads then return them along with an archive table whose sizes are
// patched. The overlay reaches the disc through two callbacks, one that finds a path and one that
// reads sectors, so the same calls run over an opened image and over a byte vector. The tests
// compare the bytes read back, the reason texts and the slot counts. The overlay is freed before
// the disc under it. File positions count sectors of 2,048 bytes, while entry offsets and sizes
// count bytes.
constexpr uint32_t kSector = 2048;

// The overlay hands the disc back as an untyped pointer, so these two callbacks may be paired only
// with a Ps2Disc given to ps2_mod_disc_new.
int iso_find(void* disc, const char* path, uint32_t* first, uint32_t* size) {
    return ps2_disc_find(static_cast<const Ps2Disc*>(disc), path, first, size);
}
int iso_read(void* disc, uint32_t first, uint32_t count, void* dest) {
    return ps2_disc_read(static_cast<const Ps2Disc*>(disc), first, count, dest);
}

// The bytes rise by 31 modulo 256 from the seed: seed 77 gives 77, 108, 139. The pattern repeats
// after 256 bytes, so byte 2048 equals byte 0.
std::vector<uint8_t> fill(size_t n, int seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>((i * 31 + seed) & 0xFF);
    return v;
}

// One repeated value makes the end of a replacement easy to tell from the zeros that pad its last
// sector.
std::vector<uint8_t> marked(size_t n, uint8_t mark) { return std::vector<uint8_t>(n, mark); }

// Works on the real image, with the same archive read from the fixture folder as the expected
// content. Tests may write freely because replacements live in the overlay, which is built anew
// for each test.
struct IsoOverlay : ::testing::Test {
    Ps2Disc* disc = nullptr;
    Ps2ModDisc* md = nullptr;
    uint32_t one = 0, one_size = 0; // ONE.AFS: entries at 2048 (room 4,096), 6144 (4,096), 10240 (2,048)
    std::vector<uint8_t> one_bytes;
    char err[300] = "";

    void SetUp() override {
        char why[256];
        disc = ps2_disc_open(tvk_test::fixture("mods/disc.iso").c_str(), why, sizeof why);
        ASSERT_NE(disc, nullptr) << why;
        md = ps2_mod_disc_new(disc, iso_find, iso_read, ps2_disc_sectors(disc));
        ASSERT_NE(md, nullptr);
        ASSERT_EQ(ps2_mod_disc_find(md, "/DATA/ONE.AFS", &one, &one_size), 1);
        one_bytes = tvk_test::read_bytes(tvk_test::fixture("mods/disc/DATA/ONE.AFS"));
        // Equal sizes tie the folder's copy to the one on the image, so the byte offsets below
        // hold for both.
        ASSERT_EQ(one_size, one_bytes.size());
    }
    void TearDown() override {
        // The overlay was built on the disc pointer, so it goes first.
        ps2_mod_disc_free(md);
        ps2_disc_close(disc);
    }
    int replace(const char* archive, uint32_t entry, const std::vector<uint8_t>& data) {
        // Clearing the text first keeps a reason from an earlier refusal out of the next check.
        err[0] = 0;
        return ps2_mod_disc_replace(md, archive, entry, data.data(), static_cast<uint32_t>(data.size()), err,
                                    sizeof err);
    }
    std::vector<uint8_t> read(uint32_t first, uint32_t count) {
        // The 0xCC filling exposes bytes that a read reports as done but did not write.
        std::vector<uint8_t> out(size_t(count) * kSector, 0xCC);
        EXPECT_EQ(ps2_mod_disc_read(md, first, count, out.data()), 1);
        return out;
    }
};

TEST_F(IsoOverlay, ServesTheReplacementAndThePatchedTable) {
    // One byte more than a sector: the replacement needs two sectors and leaves 2,047 bytes of
    // padding to check.
    const auto mod = fill(2049, 77);
    ASSERT_EQ(replace("/DATA/ONE.AFS", 1, mod), 1) << err;
    EXPECT_STREQ(err, "");
    EXPECT_EQ(ps2_mod_disc_replaced(md), 1u);

    std::vector<uint8_t> want = one_bytes;
    // The table starts at byte 8 with eight bytes per entry, offset then size, so entry 1's size
    // is at 8 + 8 + 4 = 20.
    tvk_test::put_u32(want, 8 + 8 * 1 + 4, 2049); // the new size; the offset stays
    std::memcpy(&want[6144], mod.data(), mod.size());
    // The original's bytes from 8193 to 10239 must read as zeros, not as leftovers behind the
    // shorter data.
    std::memset(&want[6144 + 2049], 0, 4096 - 2049);
    EXPECT_EQ(read(one, one_size / kSector), want);
    EXPECT_EQ(ps2_mod_disc_hits(md), 1u); // one read, two ranges

    // A read that touches no range passes through and counts nothing.
    uint32_t cnf = 0, cnf_size = 0;
    ASSERT_EQ(ps2_mod_disc_find(md, "/SYSTEM.CNF", &cnf, &cnf_size), 1);
    auto text = read(cnf, 1);
    EXPECT_EQ(std::string(text.begin(), text.begin() + 8), "BOOT2 = ");
    // Entry 0 alone, next to the replaced one.
    EXPECT_EQ(read(one + 1, 2), std::vector<uint8_t>(one_bytes.begin() + 2048, one_bytes.begin() + 6144));
    EXPECT_EQ(ps2_mod_disc_hits(md), 1u);
    // A read that starts inside the replaced entry.
    auto tail = read(one + 4, 2);
    // Sector 4 of the archive starts at byte 8192, which is 2,048 bytes into entry 1, so its first
    // byte is the last one of the replacement. The sector after it is entry 2, straight from the
    // disc.
    EXPECT_EQ(std::vector<uint8_t>(tail.begin(), tail.begin() + 1), std::vector<uint8_t>{mod[2048]});
    EXPECT_EQ(tail[1], 0);
    EXPECT_EQ(std::vector<uint8_t>(tail.begin() + kSector, tail.end()),
              std::vector<uint8_t>(one_bytes.begin() + 10240, one_bytes.begin() + 12288));
    EXPECT_EQ(ps2_mod_disc_hits(md), 2u);
}

TEST_F(IsoOverlay, RoomRules) {
    // Room is the distance to the next entry, 10240 - 6144 = 4096 bytes, whatever the original
    // file's own size. The refusal must not stop the fitting size tried next.
    EXPECT_EQ(replace("/DATA/ONE.AFS", 1, fill(4097, 1)), 0);
    EXPECT_STREQ(err, "/DATA/ONE.AFS entry 1: 4097 bytes, the original's room is 4096 bytes (a larger file is not "
                      "supported)");
    EXPECT_EQ(replace("/DATA/ONE.AFS", 1, fill(4096, 1)), 1) << err;
    // The last entry's room runs to the archive's end.
    EXPECT_EQ(replace("/DATA/ONE.AFS", 2, fill(2049, 1)), 0);
    EXPECT_STREQ(err, "/DATA/ONE.AFS entry 2: 2049 bytes, the original's room is 2048 bytes (a larger file is not "
                      "supported)");
    EXPECT_EQ(replace("/DATA/ONE.AFS", 2, fill(2048, 9)), 1) << err;
    // An empty file takes one sector and the table says 0.
    EXPECT_EQ(replace("/DATA/ONE.AFS", 0, {}), 1) << err;
    auto table = read(one, 1);
    // Entry 0's size field is at byte 12. Its sector has to read as zeros even though the table
    // now gives it no bytes.
    EXPECT_EQ(tvk_test::get_u32(table, 8 + 4), 0u);
    EXPECT_EQ(read(one + 1, 1), std::vector<uint8_t>(kSector, 0));
    // Entries 0, 1 and 2 each count once; the refused attempts add nothing.
    EXPECT_EQ(ps2_mod_disc_replaced(md), 3u);

    EXPECT_EQ(replace("/DATA/ONE.AFS", 3, fill(1, 1)), 0);
    EXPECT_STREQ(err, "/DATA/ONE.AFS: entry 3 past the 3 entries");
    EXPECT_EQ(replace("/DATA/TWO.AFS", 1, fill(5000, 1)), 1) << err;
    EXPECT_EQ(md->archive_count, 2u);
}

// The room is judged from a declared size, before any data exist: the same
// answers as a replacement of that size, with nothing replaced.
TEST_F(IsoOverlay, RoomFromTheDeclaredSizeAlone) {
    // The size has 64 bits because 0x100000000 cut to 32 bits would be 0 and would pass as an
    // empty file.
    struct Case {
        const char* archive;
        uint32_t entry;
        uint64_t size;
        const char* reason;  // "" when it fits
    } cases[] = {
        {"/DATA/ONE.AFS", 1, 4096, ""},
        {"/DATA/ONE.AFS", 1, 0, ""},
        {"/DATA/ONE.AFS", 1, 4097,
         "/DATA/ONE.AFS entry 1: 4097 bytes, the original's room is 4096 bytes (a larger file is not supported)"},
        {"/DATA/ONE.AFS", 2, 536870912,
         "/DATA/ONE.AFS entry 2: 536870912 bytes, the original's room is 2048 bytes (a larger file is not supported)"},
        {"/DATA/ONE.AFS", 1, 0x100000000ull,
         "/DATA/ONE.AFS entry 1: 4294967296 bytes, the original's room is 4096 bytes (a larger file is not supported)"},
        {"/DATA/ONE.AFS", 3, 1, "/DATA/ONE.AFS: entry 3 past the 3 entries"},
        {"/DATA/NOTAFS.BIN", 0, 1, "/DATA/NOTAFS.BIN: not an AFS archive"},
        {"/DATA/NONE.AFS", 0, 1, "/DATA/NONE.AFS: not on the disc"},
    };
    for (const Case& c : cases) {
        // A fitting size must empty the text, which this stale character would reveal if it did
        // not.
        err[0] = 'x';
        EXPECT_EQ(ps2_mod_disc_room(md, c.archive, c.entry, c.size, err, sizeof err), c.reason[0] ? 0 : 1)
            << c.archive << " " << c.entry << " " << c.size;
        EXPECT_STREQ(err, c.reason);
    }
    EXPECT_EQ(ps2_mod_disc_replaced(md), 0u);
    EXPECT_EQ(md->archive_count, 1u);  // ONE.AFS opened on the way, its table read once
    EXPECT_EQ(md->range_count, 1u);
    // Asking for room opens the archive and takes a range for its table, but the sizes served stay
    // those of the disc.
    EXPECT_EQ(read(one, 1), std::vector<uint8_t>(one_bytes.begin(), one_bytes.begin() + kSector));
    EXPECT_EQ(ps2_mod_disc_room(nullptr, "/DATA/ONE.AFS", 1, 1, err, sizeof err), 0);
}

TEST_F(IsoOverlay, LaterReplacementWinsAndCaseIsIgnored) {
    // The first spelling is the one kept as the archive's path; the second finds the same archive
    // in spite of its capitals.
    ASSERT_EQ(replace("/data/one.afs", 1, marked(10, 0xAA)), 1) << err;
    ASSERT_EQ(replace("/DATA/ONE.AFS", 1, marked(20, 0xBB)), 1) << err;
    EXPECT_EQ(md->archive_count, 1u);
    EXPECT_STREQ(md->archives[0].path, "/data/one.afs");
    EXPECT_EQ(ps2_mod_disc_replaced(md), 1u);
    EXPECT_EQ(md->range_count, 3u); // the table and two entry slots, one of them freed
    // Four sectors reach from the table to the first sector of entry 1, which begins at sector 3.
    auto got = read(one, 4);
    EXPECT_EQ(tvk_test::get_u32(got, 8 + 8 + 4), 20u);
    EXPECT_EQ(got[6144], 0xBB);
    EXPECT_EQ(got[6144 + 20], 0);
}

TEST_F(IsoOverlay, ArchivesThatCannotOpen) {
    EXPECT_EQ(replace("/DATA/NONE.AFS", 0, fill(1, 1)), 0);
    EXPECT_STREQ(err, "/DATA/NONE.AFS: not on the disc");
    EXPECT_EQ(replace("/DATA/NOTAFS.BIN", 0, fill(1, 1)), 0);
    EXPECT_STREQ(err, "/DATA/NOTAFS.BIN: not an AFS archive");
    EXPECT_EQ(replace("/DATA", 0, fill(1, 1)), 0); // a folder
    EXPECT_STREQ(err, "/DATA: not on the disc");
    // A refused archive must use up neither an archive slot nor a range, as both are limited.
    EXPECT_EQ(md->archive_count, 0u);
    EXPECT_EQ(md->range_count, 0u);
    // Reads past the disc fail as the disc's own do.
    std::vector<uint8_t> out(kSector);
    // The sector count is itself the first number past the end, since sectors count from 0.
    EXPECT_EQ(ps2_mod_disc_read(md, ps2_disc_sectors(disc), 1, out.data()), 0);
    EXPECT_EQ(ps2_mod_disc_find(md, "/NOPE", nullptr, nullptr), 0);
}

// ---- small discs in memory ----

struct MemDisc {
    // Sectors lie back to back, so sector n starts at byte n x 2048.
    std::vector<uint8_t> bytes;
    // Path to first sector and size in bytes. Two paths may hold the same pair, which makes them
    // names of one file.
    std::map<std::string, std::pair<uint32_t, uint32_t>> files;
    uint32_t fail_at = 0xFFFFFFFF; // reads that touch this sector fail

    // Adds an AFS archive with the given entry offsets and sizes at the next sector.
    void add_afs(const std::string& path, const std::vector<std::pair<uint32_t, uint32_t>>& entries, uint32_t size,
                 uint32_t count_field = 0) {
        // Each archive is padded to whole sectors, so the current length always divides evenly and
        // gives the next free sector.
        uint32_t first = static_cast<uint32_t>(bytes.size() / kSector);
        // Rounds up to whole sectors: 8,292 bytes take 10,240. The recorded size stays the
        // unrounded one.
        std::vector<uint8_t> a(size_t(size + kSector - 1) / kSector * kSector);
        tvk_test::put_u32(a, 0, 0x00534641);
        // A count_field of 0 means the real number of entries, so a table that claims zero entries
        // needs an empty list.
        tvk_test::put_u32(a, 4, count_field ? count_field : static_cast<uint32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            tvk_test::put_u32(a, 8 + 8 * i, entries[i].first);
            tvk_test::put_u32(a, 12 + 8 * i, entries[i].second);
        }
        // Filling starts after the 8-byte header, the entries and eight more bytes, which stay
        // zero. Bytes then carry their sector's index plus one, so original data differ from zero
        // padding in the small archives here.
        for (size_t i = 16 + 8 * entries.size(); i < a.size(); ++i)
            a[i] = static_cast<uint8_t>(i / kSector + 1);
        bytes.insert(bytes.end(), a.begin(), a.end());
        files[path] = {first, size};
    }
    // The lookup is exact about case, unlike the overlay's own matching of archives that are
    // already open.
    static int find(void* u, const char* path, uint32_t* first, uint32_t* size) {
        auto* d = static_cast<MemDisc*>(u);
        auto it = d->files.find(path);
        if (it == d->files.end())
            return 0;
        *first = it->second.first;
        *size = it->second.second;
        return 1;
    }
    static int read(void* u, uint32_t first, uint32_t count, void* dest) {
        auto* d = static_cast<MemDisc*>(u);
        // The end is computed in 64 bits so a huge first sector cannot wrap round and pass. This
        // test comes first, which also keeps the 32-bit sum after it from wrapping.
        if ((uint64_t(first) + count) * kSector > d->bytes.size() || (d->fail_at >= first && d->fail_at < first + count))
            return 0;
        std::memcpy(dest, &d->bytes[size_t(first) * kSector], size_t(count) * kSector);
        return 1;
    }
};

// Add the archives, call make, then replace. The overlay holds the address of d, so an object must
// not be copied or moved once make has run.
struct MemOverlay {
    MemDisc d;
    Ps2ModDisc* md = nullptr;
    char err[300] = "";
    // The sector count is taken at this moment, so archives added later would lie beyond the size
    // the overlay was told.
    void make() { md = ps2_mod_disc_new(&d, MemDisc::find, MemDisc::read, uint32_t(d.bytes.size() / kSector)); }
    ~MemOverlay() { ps2_mod_disc_free(md); }
    int replace(const std::string& path, uint32_t entry, uint32_t size, uint8_t mark = 0x5A) {
        // This buffer ends with the call, yet later reads expect its bytes, so the overlay cannot
        // depend on the caller's memory.
        std::vector<uint8_t> data(size, mark);
        return ps2_mod_disc_replace(md, path.c_str(), entry, data.data(), size, err, sizeof err);
    }
};

TEST(MemOverlay, BadTablesAndOffsets) {
    MemOverlay o;
    o.d.add_afs("/ZERO.AFS", {}, 4096);
    o.d.add_afs("/HUGE.AFS", {{2048, 1}}, 4096, 1000001);
    o.d.add_afs("/SHORT.AFS", {{2048, 1}}, 20, 2); // 16 + 8 x 2 bytes needed
    o.d.add_afs("/TINY.AFS", {}, 15, 1);
    // Entry 0 starts one byte past a sector boundary and entry 2 at 9000, which is not a multiple
    // of 2048 either. Only entry 1 starts on a boundary.
    o.d.add_afs("/ODD.AFS", {{2049, 10}, {8192, 10}, {9000, 1}}, 12288);
    // The second entry's neighbour claims to start past the archive's end.
    o.d.add_afs("/WILD.AFS", {{2048, 10}, {4096, 10}, {1u << 30, 1}}, 8192);
    o.d.add_afs("/UNREAD.AFS", {{2048, 1}}, 4096);
    // Failing on the archive's first sector makes even its header unreadable.
    o.d.fail_at = o.d.files["/UNREAD.AFS"].first;
    o.make();

    const std::pair<std::string, std::string> refused[] = {
        {"/ZERO.AFS", "/ZERO.AFS: bad entry count"},
        {"/HUGE.AFS", "/HUGE.AFS: bad entry count"},
        {"/SHORT.AFS", "/SHORT.AFS: bad entry count"},
        {"/TINY.AFS", "/TINY.AFS: not an AFS archive"},
        {"/UNREAD.AFS", "/UNREAD.AFS: not an AFS archive"},
    };
    for (const auto& [path, why] : refused) {
        EXPECT_EQ(o.replace(path, 0, 1), 0) << path;
        EXPECT_EQ(o.err, why);
    }
    // All five were refused before taking an archive slot.
    EXPECT_EQ(o.md->archive_count, 0u);
    EXPECT_EQ(o.replace("/ODD.AFS", 0, 1), 0); // no sector boundary
    // From 2049 to 8192 there are 6,143 bytes, cut down to two whole sectors. The text names that
    // room although it is the start that rules the entry out.
    EXPECT_STREQ(o.err, "/ODD.AFS entry 0: 1 bytes, the original's room is 4096 bytes (a larger file is not supported)");
    EXPECT_EQ(o.replace("/ODD.AFS", 2, 1), 0);
    // 808 bytes up to the next entry: less than one sector.
    EXPECT_EQ(o.replace("/ODD.AFS", 1, 800), 0);
    EXPECT_STREQ(o.err, "/ODD.AFS entry 1: 800 bytes, the original's room is 0 bytes (a larger file is not supported)");
    // The neighbour's offset is capped at the archive's end, so the room is 8192 - 4096 and not
    // almost a gigabyte.
    EXPECT_EQ(o.replace("/WILD.AFS", 1, 4097), 0);
    EXPECT_STREQ(o.err, "/WILD.AFS entry 1: 4097 bytes, the original's room is 4096 bytes (a larger file is not "
                        "supported)");
    // An entry that itself starts past the end has no room, even for one byte.
    EXPECT_EQ(o.replace("/WILD.AFS", 2, 1), 0);
    EXPECT_STREQ(o.err, "/WILD.AFS entry 2: 1 bytes, the original's room is 0 bytes (a larger file is not supported)");
}

// An archive that ends mid-sector still owns that whole sector on the disc:
// its last entry takes a file as large as the original, and up to the end
// of that sector, but not one sector more.
TEST(MemOverlay, LastEntryRoomEndsWithTheArchivesLastSector) {
    MemOverlay o;
    // 8,292 bytes occupy five sectors, so the last entry's room is 10240 - 4096 = 6144 bytes, more
    // than its original 4,196.
    o.d.add_afs("/END.AFS", {{2048, 10}, {4096, 4196}}, 4096 + 4196); // 2 sectors and 100 bytes
    o.d.add_afs("/NEXT.AFS", {{2048, 4}}, 4096);
    o.make();
    EXPECT_EQ(o.replace("/END.AFS", 1, 4196), 1) << o.err;
    EXPECT_EQ(o.replace("/END.AFS", 1, 3 * 2048, 0x77), 1) << o.err;
    EXPECT_EQ(o.replace("/END.AFS", 1, 3 * 2048 + 1), 0);
    EXPECT_STREQ(o.err, "/END.AFS entry 1: 6145 bytes, the original's room is 6144 bytes (a larger file is not "
                        "supported)");
    // The next file's sectors are untouched.
    uint32_t next = o.d.files["/NEXT.AFS"].first;
    std::vector<uint8_t> head(kSector);
    ASSERT_EQ(ps2_mod_disc_read(o.md, next, 1, head.data()), 1);
    EXPECT_EQ(tvk_test::get_u32(head, 0), 0x00534641u);
    std::vector<uint8_t> last(kSector);
    // The sector just before the next archive is the last one of this archive. It must be full of
    // the mark, which shows that the replacement reaches exactly to the border.
    ASSERT_EQ(ps2_mod_disc_read(o.md, next - 1, 1, last.data()), 1);
    EXPECT_EQ(last, std::vector<uint8_t>(kSector, 0x77));
}

// Two names of one file (two records of the same extent) open one archive:
// the table served holds the sizes written through either name.
TEST(MemOverlay, TwoNamesOfOneArchiveShareItsTable) {
    MemOverlay o;
    o.d.add_afs("/A.AFS", {{2048, 10}, {4096, 10}}, 6144);
    // Both names give the same first sector and size, so the overlay has to recognise the archive
    // by its place on the disc, not by its path.
    o.d.files["/ALIAS.AFS"] = o.d.files["/A.AFS"];
    o.make();
    ASSERT_EQ(o.replace("/A.AFS", 0, 100), 1) << o.err;
    ASSERT_EQ(o.replace("/ALIAS.AFS", 1, 200), 1) << o.err;
    EXPECT_EQ(o.md->archive_count, 1u);
    std::vector<uint8_t> table(kSector);
    ASSERT_EQ(ps2_mod_disc_read(o.md, o.d.files["/A.AFS"].first, 1, table.data()), 1);
    // Bytes 12 and 20 are the size fields of entries 0 and 1. With a table per name, one of the
    // two sizes would be missing here.
    EXPECT_EQ(tvk_test::get_u32(table, 12), 100u);
    EXPECT_EQ(tvk_test::get_u32(table, 20), 200u);
}

TEST(MemOverlay, UnreadableTableGivesItsReasonAndNoSlot) {
    MemOverlay o;
    // 300 entries: a table of two sectors, the second of which cannot be read.
    std::vector<std::pair<uint32_t, uint32_t>> entries(300, {8192, 1});
    o.d.add_afs("/T.AFS", entries, 16384);
    // The table needs 16 + 8 x 300 = 2,416 bytes. The first sector still reads, so the header
    // passes and the failure comes later, when the whole table is fetched.
    o.d.fail_at = o.d.files["/T.AFS"].first + 1;
    o.make();
    EXPECT_EQ(o.replace("/T.AFS", 0, 1), 0);
    EXPECT_STREQ(o.err, "/T.AFS: table unreadable");
    EXPECT_EQ(o.md->range_count, 0u);
    EXPECT_EQ(o.md->archive_count, 0u);
}

TEST(MemOverlay, SixteenArchivesAtMost) {
    MemOverlay o;
    for (int i = 0; i < 17; ++i)
        o.d.add_afs("/A" + std::to_string(i) + ".AFS", {{2048, 4}}, 4096);
    o.make();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(o.replace("/A" + std::to_string(i) + ".AFS", 0, 4), 1) << o.err;
    // The seventeenth archive is sound in itself; only the number already open stands in its way.
    EXPECT_EQ(o.replace("/A16.AFS", 0, 4), 0);
    EXPECT_STREQ(o.err, "too many archives");
    // The disc's lookup would not know this lower-case name, so success shows that open archives
    // are searched before the disc is asked.
    EXPECT_EQ(o.replace("/a3.afs", 0, 4), 1) << o.err; // an open one still takes replacements
}

TEST(MemOverlay, FullSlotsRefuseWithoutLosingTheEarlierReplacement) {
    MemOverlay o;
    // The table takes 16 + 8 x 1040 = 8,336 bytes, hence five sectors. One sector for each entry
    // follows.
    const uint32_t n = 1040, table_sectors = (16 + 8 * n + kSector - 1) / kSector;
    std::vector<std::pair<uint32_t, uint32_t>> entries;
    for (uint32_t i = 0; i < n; ++i)
        entries.push_back({(table_sectors + i) * kSector, 1});
    o.d.add_afs("/MANY.AFS", entries, (table_sectors + n) * kSector);
    o.make();
    // Leaves the last entry alone: 1,039 replacements and the table's own range fill the 1,040
    // slots exactly.
    for (uint32_t i = 0; i + 1 < n; ++i)
        ASSERT_EQ(o.replace("/MANY.AFS", i, 100, static_cast<uint8_t>(i)), 1) << i << ": " << o.err;
    EXPECT_EQ(o.md->range_count, 1040u);
    EXPECT_EQ(o.replace("/MANY.AFS", n - 1, 5), 0);
    EXPECT_STREQ(o.err, "out of memory");
    // Entry 7 already has a slot, but a new replacement takes its own before the old one is
    // released. With none free it fails, and the earlier data must stay.
    EXPECT_EQ(o.replace("/MANY.AFS", 7, 5, 0xEE), 0);
    EXPECT_STREQ(o.err, "out of memory");
    EXPECT_EQ(ps2_mod_disc_replaced(o.md), 1039u);
    std::vector<uint8_t> table(size_t(table_sectors) * kSector), entry7(kSector);
    uint32_t first = o.d.files["/MANY.AFS"].first;
    ASSERT_EQ(ps2_mod_disc_read(o.md, first, table_sectors, table.data()), 1);
    // Size and content must both still be the earlier ones: 100 bytes of the value 7, then zeros.
    EXPECT_EQ(tvk_test::get_u32(table, 8 + 8 * 7 + 4), 100u);
    ASSERT_EQ(ps2_mod_disc_read(o.md, first + table_sectors + 7, 1, entry7.data()), 1);
    EXPECT_EQ(entry7[0], 7);
    EXPECT_EQ(entry7[100], 0);
}

// Callers may use these functions without an overlay: counts are 0, a read fails and freeing does
// nothing.
TEST(MemOverlay, NullOverlay) {
    EXPECT_EQ(ps2_mod_disc_hits(nullptr), 0u);
    EXPECT_EQ(ps2_mod_disc_replaced(nullptr), 0u);
    ps2_mod_disc_free(nullptr);
    uint8_t b[kSector];
    EXPECT_EQ(ps2_mod_disc_read(nullptr, 0, 1, b), 0);
}

} // namespace

namespace {

// The runner's road: scan, then lay each switched-on mod's files over the
// disc, lowest priority first, and read the archives back.
TEST(ModsOnDisc, HigherPriorityModWinsTheEntry) {
    // Zeroed records let the clean-up at the end call ps2_mod_free on all 64, filled or not.
    std::vector<Ps2Mod> mods(64);
    unsigned n = ps2_mods_scan(tvk_test::fixture("mods/play").c_str(), mods.data(), 64, "hi=1\nlo=1\n", nullptr);
    ASSERT_EQ(n, 3u);
    ASSERT_STREQ(mods[0].id, "hi");
    char why[256];
    Ps2Disc* disc = ps2_disc_open(tvk_test::fixture("mods/disc.iso").c_str(), why, sizeof why);
    ASSERT_NE(disc, nullptr) << why;
    Ps2ModDisc* md = ps2_mod_disc_new(disc, iso_find, iso_read, ps2_disc_sectors(disc));
    std::vector<std::string> refused;
    // The scan puts the highest priority first, so walking backwards lays that mod last, and the
    // later replacement wins. The test comes before the decrement, which keeps the unsigned index
    // from wrapping at 0.
    for (unsigned i = n; i-- > 0;) {
        for (uint32_t j = 0; j < mods[i].file_count; ++j) {
            const Ps2ModFile& f = mods[i].files[j];
            size_t size = 0;
            uint8_t* bytes = ps2_mod_read(&mods[i], f.file, 0x20000000u, &size);
            // A file that cannot be read is noted and passed over, so the mod's other files still
            // apply.
            if (!bytes) {
                refused.push_back(f.file);
                continue;
            }
            char err[300];
            EXPECT_EQ(ps2_mod_disc_replace(md, f.archive, f.entry, bytes, uint32_t(size), err, sizeof err), 1) << err;
            // The bytes can go at once, before any read, because the overlay serves its own data.
            std::free(bytes);
        }
    }
    EXPECT_EQ(refused, std::vector<std::string>{"missing.bin"});
    EXPECT_EQ(ps2_mod_disc_replaced(md), 2u);

    uint32_t one = 0, two = 0;
    ASSERT_EQ(ps2_mod_disc_find(md, "/data/one.afs", &one, nullptr), 1);
    ASSERT_EQ(ps2_mod_disc_find(md, "/DATA/TWO.AFS", &two, nullptr), 1);
    std::vector<uint8_t> a(6 * kSector), b(2 * kSector);
    ASSERT_EQ(ps2_mod_disc_read(md, one, 6, a.data()), 1);
    ASSERT_EQ(ps2_mod_disc_read(md, two, 2, b.data()), 1);
    // Entry 1 of the first archive has 3,000 bytes of 0x11. Checking byte 0 and byte 2999 covers
    // both of its sectors.
    EXPECT_EQ(tvk_test::get_u32(a, 8 + 8 + 4), 3000u);
    EXPECT_EQ(a[6144], 0x11);
    EXPECT_EQ(a[6144 + 2999], 0x11);
    EXPECT_EQ(tvk_test::get_u32(b, 8 + 4), 10u);
    EXPECT_EQ(std::string(b.begin() + kSector, b.begin() + kSector + 10), "zip bytes!");

    // Overlay before disc, as in the fixture above.
    ps2_mod_disc_free(md);
    ps2_disc_close(disc);
    for (auto& m : mods)
        ps2_mod_free(&m);
}

} // namespace
