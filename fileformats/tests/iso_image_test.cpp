/*
 * Checks the ISO 9660 reader by taking a known good image, damaging or rebuilding a few bytes of
 * it, and comparing the exact error text, warnings and entry list. Patches run on a copy in
 * memory, which build turns into an Outcome holding either the error or the results. The table
 * tests feed run_cases, one fresh copy for each case. Other tests open the image files directly
 * and compare the entries with the listings xorriso gave for them, or look files up and read their
 * data.
 */
#include "fileformats/iso_image.h"
#include "fileformats/tests/iso_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace iso_fixture;
using tvk_test::fixture;
using tvk_test::read_bytes;

namespace {

// In order: directory depth, number of entries, bytes in one directory. Two further limits, on
// directory data and path text in total, keep their defaults until a case sets them.
const ps2::IsoLimits kLimits{32, 1000000, 16777216};

// Holds copies, because the image and the memory it reads from are gone when build returns. After
// an error the other members keep their empty or zero defaults.
struct Outcome {
    std::string error;  // empty when the image was built
    std::vector<std::string> warnings;
    std::vector<ps2::IsoEntry> entries;
    std::string volume_id;
    uint32_t volume_sectors = 0;
};

// Takes the bytes by value, so a test can patch its image again and build it a second time. Any
// exception other than FormatError passes through and fails the test.
Outcome build(std::vector<uint8_t> bytes, ps2::IsoLimits limits = kLimits) {
    // Declared before the image so that it outlives it.
    MemSource source(std::move(bytes));
    Outcome o;
    try {
        ps2::IsoImage image(source, limits);
        o.warnings = image.warnings();
        o.entries = image.entries();
        o.volume_id = image.volume_id();
        o.volume_sectors = image.volume_sectors();
    } catch (const ps2::FormatError& e) {
        o.error = e.what();
    }
    return o;
}

std::vector<uint8_t> plain() { return read_bytes(fixture("iso_plain.iso")); }

// Extent and size of a file of the plain image, as xorriso reported it.
Reported plain_file(const std::string& path) {
    for (const Reported& r : reported_files("iso_plain"))
        if (r.path == path)
            return r;
    // Throws instead of returning an empty entry, which would quietly point patched records at
    // sector 0.
    throw std::runtime_error("not reported: " + path);
}

// Points at the real data of /DIR/FILE, so the extent check passes and only the name or the length
// under test can be at fault. A nonzero length sets the size of the whole record.
std::vector<uint8_t> file_rec(const std::string& name, size_t length = 0) {
    Reported r = plain_file("/DIR/FILE");
    return record(name, r.lba, r.size, 0, length);
}

std::string deep_path(int levels) {
    std::string p;
    // Numbers below 10 get a leading zero: deep_path(2) gives "/D01/D02".
    for (int i = 1; i <= levels; ++i)
        p += "/D" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return p;
}

// The entry list must be exactly what xorriso reports: files with their first
// sector and size, and the directories, all in byte-wise path order.
void expect_matches_xorriso(const std::string& name, ps2::IsoLimits limits = kLimits) {
    ps2::ReadOnlyFile file(fixture(name + ".iso"));
    ps2::IsoImage image(file, limits);
    std::vector<Reported> files;
    std::vector<std::string> dirs;
    for (size_t i = 0; i < image.entries().size(); ++i) {
        const ps2::IsoEntry& e = image.entries()[i];
        if (i > 0) {
            // Strictly less, so a path listed twice fails as well as a wrong order.
            EXPECT_LT(image.entries()[i - 1].path, e.path);
        }
        // Splitting keeps the relative order, so both lists can be compared element by element
        // with the reported ones.
        if (e.is_dir)
            dirs.push_back(e.path);
        else
            files.push_back({e.path, e.extent, e.size});
    }
    std::vector<Reported> want = reported_files(name);
    // Without this, a missing report and an empty image would agree with each other.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(files, want) << name;
    EXPECT_EQ(dirs, reported_dirs(name)) << name;
    EXPECT_EQ(image.warnings(), std::vector<std::string>{}) << name;
}

TEST(IsoImage, EntryListsEqualXorrisoReports) {
    expect_matches_xorriso("iso_plain");
    expect_matches_xorriso("iso_jr");
    expect_matches_xorriso("iso_many");
    // This image nests 34 directories, two more than kLimits lets through.
    expect_matches_xorriso("iso_deep", ps2::IsoLimits{34, 1000000, 16777216});
}

TEST(IsoImage, PlainImageNamesAndOrder) {
    Outcome o = build(plain());
    ASSERT_EQ(o.error, "");
    std::vector<std::string> paths;
    // Directory paths carry no trailing slash of their own; adding one here checks is_dir in the
    // same comparison.
    for (const auto& e : o.entries)
        paths.push_back(e.path + (e.is_dir ? "/" : ""));
    // "/" sorts before "0"; version suffixes and empty extensions are gone.
    EXPECT_EQ(paths, (std::vector<std::string>{"/A/", "/A/B", "/A0", "/BIG.BIN", "/DATAXYZ/", "/DATAXYZ/X.BIN",
                                               "/DIR/", "/DIR/FILE", "/EMPTY/", "/LOOP/", "/LOOP/L.BIN",
                                               "/README", "/SYSTEM.CNF", "/TAIL.BIN", "/ZERO.BIN"}));
    EXPECT_EQ(o.volume_id, "PLAIN");
}

// The root does not count towards the depth: a limit of 34 accepts a path of 34 directories, and a
// limit of 33 fails at the 34th. The message names the first directory that is too deep.
TEST(IsoImage, DepthLimit) {
    auto deep = read_bytes(fixture("iso_deep.iso"));
    EXPECT_EQ(build(deep).error, "directory depth limit exceeded: " + deep_path(33));
    EXPECT_EQ(build(deep, {33, 1000000, 16777216}).error, "directory depth limit exceeded: " + deep_path(34));
    EXPECT_EQ(build(deep, {34, 1000000, 16777216}).error, "");
}

// An empty error means the image must build, and then the warnings must match exactly, order
// included. With an error set, the warnings are not compared.
struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> patch;
    std::string error;
    std::vector<std::string> warnings;
    ps2::IsoLimits limits = kLimits;
};

void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Each case starts from an unpatched image, so no damage carries over to the next one.
        auto img = plain();
        c.patch(img);
        Outcome o = build(img, c.limits);
        EXPECT_EQ(o.error, c.error) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(o.warnings, c.warnings) << c.name;
        }
    }
}

// The first case keeps 32768 bytes, 16 sectors of 2048, so the file ends just where the first
// descriptor should begin. The second ends one byte before that descriptor is complete.
TEST(IsoImage, VolumeDescriptorStage) {
    const std::string not_multiple = "image size is not a multiple of 2048 bytes";
    run_cases({
        {"32 KiB only", [](auto& b) { b.resize(32768); }, "volume descriptor area truncated", {}},
        {"descriptor cut short", [](auto& b) { b.resize(kPvd + 2047); }, "volume descriptor area truncated", {}},
        {"no CD001", [](auto& b) { b[kPvd + 3] = 'X'; }, "missing ISO 9660 signature CD001", {}},
        {"terminator without CD001", [](auto& b) {
             // The search starts behind the primary descriptor in sector 16 and spoils only the
             // terminator, which shows that the signature is checked on later descriptors too.
             for (size_t s = 17; s < 80; ++s)
                 if (b[s * kSector] == 255) { b[s * kSector + 1] = 'X'; break; }
         }, "missing ISO 9660 signature CD001", {}},
        {"64 supplementary descriptors", [](auto& b) {
             // Grows a smaller image to 80 sectors but never shrinks a larger one. Sectors 16 to
             // 79 then hold 64 well-signed descriptors of type 2, with neither a primary nor a
             // terminator among them.
             b.resize(std::max<size_t>(b.size(), 80 * kSector));
             for (size_t s = 16; s < 80; ++s) {
                 std::fill(b.begin() + s * kSector, b.begin() + (s + 1) * kSector, 0);
                 b[s * kSector] = 2;
                 std::memcpy(&b[s * kSector + 1], "CD001", 5);
             }
         }, "no primary volume descriptor", {}},
        {"terminator before primary", [](auto& b) {
             // The copy must come before the type byte changes. The valid primary now stands in
             // sector 17, behind a terminator in sector 16, and must not be found there.
             std::copy(b.begin() + kPvd, b.begin() + kPvd + kSector, b.begin() + kPvd + kSector);
             b[kPvd] = 255;
         }, "no primary volume descriptor", {}},
        {"root not a directory", [](auto& b) { b[kPvd + 181] &= ~2; }, "root record is not a directory", {}},
        {"block size 4096", [](auto& b) { tvk_test::put_u16(b, kPvd + 128, 4096); }, "unsupported logical block size", {}},
        {"volume longer than file", [](auto& b) {
             // 1000 sectors of 2048 bytes are the 2048000 in the message. The file size is no
             // multiple of 2048 either, but the error takes the place of that warning.
             b.resize(1000000);
             put_both32(b, kPvd + 80, 1000);
         }, "image truncated: volume declares 2048000 bytes, file has 1000000", {}},
        {"volume size copies differ", [](auto& b) {
             // Both copies are set to n - 1, then the little-endian one is put back to n. The
             // absence of a warning about bytes beyond the volume shows that the little-endian
             // copy counts.
             uint32_t n = volume_sectors(b);
             put_both32(b, kPvd + 80, n - 1);
             tvk_test::put_u32(b, kPvd + 80, n);
         }, "", {"PVD volume size LE/BE mismatch"}},
        {"one byte beyond the volume", [](auto& b) { b.push_back(0); }, "",
         {not_multiple, "image has bytes beyond the declared volume size"}},
        {"all three, in order", [](auto& b) {
             // The extra byte causes the first and the last warning. The big-endian copy says n +
             // 1, which would make the image truncated if it were the one used.
             b.push_back(0);
             uint32_t n = volume_sectors(b);
             put_both32(b, kPvd + 80, n + 1);
             tvk_test::put_u32(b, kPvd + 80, n);
         }, "", {not_multiple, "PVD volume size LE/BE mismatch", "image has bytes beyond the declared volume size"}},
    });
}

TEST(IsoImage, DescriptorTextsAreTrimmedAtTheEndOnly) {
    auto img = plain();
    std::memcpy(&img[kPvd + 40], "GAME                            ", 32);
    EXPECT_EQ(build(img).volume_id, "GAME");
    // The NULs in front of the padding go as well, while the leading and the inner space stay.
    std::memcpy(&img[kPvd + 40], " G A\0\0                          ", 32);
    EXPECT_EQ(build(img).volume_id, " G A");
    std::memset(&img[kPvd + 40], ' ', 32);
    EXPECT_EQ(build(img).volume_id, "");
}

TEST(IsoImage, DirectoryWalkErrorsAndWarnings) {
    const std::string two_dots = "directory without exactly two '.'/'..' records: ";
    // Returns a patch that replaces the root's records with '.', '..' and the given ones. They are
    // captured by value because the patch runs after this call has ended.
    auto std_root = [](std::vector<std::vector<uint8_t>> more) {
        return [more](std::vector<uint8_t>& b) {
            std::vector<std::vector<uint8_t>> recs{dot(b, 0), dot(b, 1)};
            recs.insert(recs.end(), more.begin(), more.end());
            write_root(b, recs);
        };
    };
    // Offset 2 of a record is its extent. LOOP now starts at the root's own sector, so entering it
    // would list the root again.
    auto loop_patch = [](std::vector<uint8_t>& b) { put_both32(b, root_record(b, "LOOP") + 2, root_extent(b)); };
    // ";1" and ".;1" lose the version suffix and the empty extension, which leaves an empty name,
    // and that is refused. A record has 33 fixed bytes before its name, so one of 33 bytes has no
    // room for a name.
    run_cases({
        {"only dots", std_root({}), "", {}},
        {"file named ;1", std_root({file_rec(";1")}), "unsafe file name in /", {}},
        {"file named .;1", std_root({file_rec(".;1")}), "unsafe file name in /", {}},
        {"file name with colon", std_root({file_rec("A:B;1")}), "unsafe file name in /", {}},
        {"record of 33 bytes", std_root({file_rec("X", 33)}), "directory record too short in /", {}},
        {"crosses a sector", [](auto& b) {
             std::vector<std::vector<uint8_t>> recs{dot(b, 0), dot(b, 1)};
             // The two dot records take 34 bytes each. Seven records of 254 bytes lead to 1846, Q
             // fills 194 more up to 2040, and CROSS with its 34 bytes would end at 2074, beyond
             // the 2048 of the sector.
             size_t off = 68;
             for (int i = 0; off + 254 <= 2040; ++i, off += 254)
                 recs.push_back(file_rec("P" + std::to_string(i) + ";1", 254));
             recs.push_back(file_rec("Q;1", 2040 - off));
             recs.push_back(file_rec("CROSS;1", 34));
             write_root(b, recs);
         }, "directory record crosses sector boundary in /", {}},
        {"runs past the directory", [](auto& b) {
             // The directory is declared as 100 bytes long, but the third record covers bytes 68
             // to 107.
             write_root(b, {dot(b, 0), dot(b, 1), file_rec("X;1", 40)}, 100);
         }, "read out of bounds: sub-span", {}},
        {"name overflows", [](auto& b) {
             // The name still claims 7 bytes, while a record of 34 bytes leaves room for one after
             // the fixed 33.
             auto r = file_rec("ABCDE;1");
             r[0] = 34;
             r.resize(34);
             write_root(b, {dot(b, 0), dot(b, 1), r});
         }, "record name overflows record in /", {}},
        {"multi-extent", std_root({record("M;1", 40, 10, 0x80)}), "multi-extent files are not supported: /", {}},
        {"entry past the volume", [](auto& b) {
             // The first sector behind the volume, with one byte of data. The next case has the
             // same start but no data, and is accepted.
             write_root(b, {dot(b, 0), dot(b, 1), record("X;1", volume_sectors(b), 1, 0)});
         }, "extent outside volume: /X", {}},
        {"empty entry at the volume's end", [](auto& b) {
             write_root(b, {dot(b, 0), dot(b, 1), record("X;1", volume_sectors(b), 0, 0)});
         }, "", {}},
        {"directory past the volume", [](auto& b) {
             // Starts in the last sector but needs two of them for its 4096 bytes.
             write_root(b, {dot(b, 0), dot(b, 1), record("SUB", volume_sectors(b) - 1, 4096, 2)});
         }, "extent outside volume: /SUB", {}},
        {"root past the volume", [](auto& b) { put_both32(b, kPvd + 158, volume_sectors(b)); },
         "extent outside volume: /", {}},
        {"directory too large", [](auto&) {}, "directory too large: /", {}, {32, 1000000, 1024}},
        {"too many entries", [](auto&) {}, "too many directory entries", {}, {32, 2, 16777216}},
        {"loop", loop_patch, "directory loop detected: /LOOP", {}},
        {"directory in the root's second sector", [](auto& b) {
             // SUB starts at a different sector than the root, so a check for equal starts would
             // not notice that it lies inside the root's range.
             write_root(b, {dot(b, 0), dot(b, 1), record("SUB", root_extent(b) + 1, 2048, 2)}, 2 * kSector);
         }, "directory overlaps another directory: /SUB", {}},
        {"directory around the root", [](auto& b) {
             // Here the start lies outside the root and the range runs across it, so testing only
             // where a directory begins would not be enough.
             write_root(b, {dot(b, 0), dot(b, 1), record("SUB", root_extent(b) - 1, 3 * 2048, 2)});
         }, "directory overlaps another directory: /SUB", {}},
        {"directory data in total", [](auto&) {}, "directories too large in total", {},
         {32, 1000000, 16777216, 2048, 64u << 20}},
        {"path text in total", [](auto&) {}, "directory paths too long in total", {},
         {32, 1000000, 16777216, 256u << 20, 3}},
        {"no '..' record", [](auto& b) { write_root(b, {dot(b, 0), file_rec("X;1")}); }, "", {two_dots + "/"}},
        {"misplaced '..'", [](auto& b) { write_root(b, {dot(b, 0), file_rec("X;1"), dot(b, 1)}); }, "",
         {"misplaced '.'/'..' record in /"}},
        {"record copies differ, once a record", [](auto& b) {
             // The record is found under its raw name "FILE.;1", in the directory whose extent and
             // size stand at offsets 2 and 10. Both numbers are made to differ, yet only one
             // warning is expected, and it names the directory.
             size_t dir = root_record(b, "DIR");
             size_t rec = find_record(b, tvk_test::get_u32(b, dir + 2), tvk_test::get_u32(b, dir + 10), "FILE.;1");
             b[rec + 9] ^= 1;   // extent, big-endian copy
             b[rec + 17] ^= 1;  // size, big-endian copy
         }, "", {"LE/BE mismatch in directory record of /DIR"}},
    });
}

// A small hostile image: directories in sectors added at the volume's end,
// each one holding long-named subdirectories that start further into its
// own data. Read as they claim, they list the same records again
// under ever longer paths; the first shared sector ends the walk.
TEST(IsoImage, NestedDirectoriesSharingSectorsAreRefused) {
    auto img = plain();
    const uint32_t base = volume_sectors(img);
    const uint32_t n = 24;
    img.resize(img.size() + n * kSector, 0);
    // Without the larger volume size the added sectors would fail as extents outside the volume.
    put_both32(img, kPvd + 80, base + n);
    for (uint32_t k = 0; k < n; ++k) {
        std::vector<uint8_t> sector;
        // The names of '.' and '..' are the single bytes 0 and 1.
        for (uint8_t d : {0, 1}) {
            auto r = record(std::string(1, char(d)), base + k, (n - k) * 2048, 2);
            sector.insert(sector.end(), r.begin(), r.end());
        }
        for (uint32_t i = 0; k + 1 + i < n && i < 8; ++i) {
            // Directory k lists up to eight others starting 1 to 8 sectors after it, each claiming
            // everything up to the end. Directory 0 covers sectors 0 to 23, its first child 1 to
            // 23, the next 2 to 23.
            const uint32_t at = k + 1 + i;
            auto r = record(std::string(200, char('A' + i)), base + at, (n - at) * 2048, 2);
            // A record must not cross a sector boundary, and a longer block would spill into the
            // next directory's sector.
            if (sector.size() + r.size() > kSector)
                break;
            sector.insert(sector.end(), r.begin(), r.end());
        }
        std::copy(sector.begin(), sector.end(), img.begin() + (base + k) * kSector);
    }
    write_root(img, {dot(img, 0), dot(img, 1), record("H", base, n * 2048, 2)});
    Outcome o = build(img);
    // Compares only the start of the message, since a name of 200 letters follows.
    EXPECT_EQ(o.error.rfind("directory overlaps another directory: /H/", 0), 0u) << o.error;
}

// A zero length byte means that the rest of this sector is unused, not that the directory ends.
TEST(IsoImage, ZeroLengthRecordSkipsToTheNextSector) {
    auto img = plain();
    // "." and ".." padded to end at offset 100, where a 0 ends the sector.
    write_root(img, {dot(img, 0, 48), dot(img, 1, 52), {}, file_rec("NEXT;1")}, 2 * kSector);
    Outcome o = build(img);
    ASSERT_EQ(o.error, "");
    // Only NEXT is listed: the dot records give no entries, and neither do the zero bytes.
    ASSERT_EQ(o.entries.size(), 1u);
    EXPECT_EQ(o.entries[0].path, "/NEXT");
    EXPECT_EQ(o.warnings, std::vector<std::string>{});
}

TEST(IsoImage, DirectoryNamesKeepDotsAndSemicolons) {
    auto img = plain();
    size_t rec = root_record(img, "DATAXYZ");
    // Seven bytes replace seven, so the lengths in the record stay right. As a file name this
    // would become "DATA"; a directory keeps it whole.
    std::memcpy(&img[rec + 33], "DATA.;1", 7);
    Outcome o = build(img);
    ASSERT_EQ(o.error, "");
    bool found = false;
    for (const auto& e : o.entries)
        found |= e.path == "/DATA.;1/X.BIN";
    EXPECT_TRUE(found);
}

TEST(IsoImage, SafePathComponents) {
    // Only exactly "." and ".." are refused, so "..." passes. ";1" passes too, because suffixes
    // are removed before this check and not by it.
    for (const char* ok : {"A", "SYSTEM.CNF", "a b", ";1", "...", "\x80\xff"})
        EXPECT_TRUE(ps2::is_safe_path_component(ok)) << ok;
    EXPECT_TRUE(ps2::is_safe_path_component("\xe9t\xe9"));
    // Built as std::string because of the last one: as a C string it would end at the NUL and read
    // as the harmless "a".
    for (std::string bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                            std::string("c:"), std::string("a\\b"), std::string("\x7f"), std::string("\x1f"),
                            std::string("a\0b", 3)})
        EXPECT_FALSE(ps2::is_safe_path_component(bad)) << bad;
}

TEST(IsoImage, FindAndOpen) {
    ps2::ReadOnlyFile file(fixture("iso_plain.iso"));
    ps2::IsoImage image(file, kLimits);
    // Case is ignored and one leading slash is optional, but the entry returned has the path as
    // stored in the image.
    for (const char* key : {"dir/file", "/DIR/FILE", "/dir/File", "DIR/FILE"}) {
        auto e = image.find(key);
        ASSERT_TRUE(e) << key;
        EXPECT_EQ(e->path, "/DIR/FILE");
    }
    // A version suffix, a trailing slash or a doubled slash is not tidied up, and the root itself
    // cannot be found.
    for (const char* key : {"/DIR/FILE;1", "/DIR/", "//DIR/FILE", "/", "", "/DIR/FILE/", "/NOPE"})
        EXPECT_FALSE(image.find(key)) << key;
    auto dir = image.find("dir");
    ASSERT_TRUE(dir);
    EXPECT_TRUE(dir->is_dir);
    try {
        image.open(*dir);
        ADD_FAILURE() << "opened a directory";
    } catch (const ps2::FormatError& e) {
        EXPECT_STREQ(e.what(), "cannot open a directory as a file: /DIR");
    }

    // The result of find can be used unchecked here, as the loop above has already asserted this
    // key.
    ps2::IsoFileSource src = image.open(*image.find("dir/file"));
    ASSERT_EQ(src.size(), 100u);
    std::vector<uint8_t> data(100);
    src.read_at(0, data);
    auto whole = read_bytes(fixture("iso_plain.iso"));
    // The extent is widened before the multiplication so that the byte offset cannot wrap at 32
    // bits.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), whole.begin() + size_t{src.entry().extent} * kSector));
    std::vector<uint8_t> one(1);
    src.read_at(99, one);
    EXPECT_EQ(one[0], data[99]);
    std::vector<uint8_t> none;
    // Reading nothing exactly at the end is allowed and must not throw.
    src.read_at(100, none);
    // An empty read starting past the end still fails. The last pair adds up to 0 in 64 bits, so a
    // check of offset + count against the size would let it through.
    for (auto [offset, count] : {std::pair<uint64_t, size_t>{0, 101}, {100, 1}, {101, 0}, {~uint64_t{0}, 1}}) {
        std::vector<uint8_t> buf(count);
        try {
            src.read_at(offset, buf);
            ADD_FAILURE() << offset << "+" << count;
        } catch (const ps2::FormatError& e) {
            EXPECT_STREQ(e.what(), "read beyond end of ISO file /DIR/FILE");
        }
    }
}

}  // namespace
