/*
 * Tests opening, searching and reading ISO 9660 images through the ps2_disc calls. Expected file
 * positions come from stored reports and expected sector contents from dd, so neither rests on the
 * code under test. Broken images are made by patching or resizing fixture bytes and saving them
 * under the test's own directory. A successful open is matched by ps2_disc_close, while a failed
 * one returns null and must leave no descriptor behind.
 */
#include "fileformats/ps2_disc.h"
#include "fileformats/tests/iso_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

using namespace iso_fixture;
using tvk_test::fixture;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace fs = std::filesystem;

namespace {

class Disc : public tvk_test::TempDirTest {
protected:

};

// Returns the failure text, or "opened" on success. The starting text would come back if a failed
// open wrote no reason.
std::string open_error(const std::string& path) {
    char err[256] = "untouched";
    Ps2Disc* d = ps2_disc_open(path.c_str(), err, sizeof err);
    if (d) {
        ps2_disc_close(d);
        return "opened";
    }
    return err;
}

// What dd gives for `count` sectors from `lba`.
std::vector<uint8_t> dd(const std::string& image, uint32_t lba, uint32_t count) {
    // skip and count are in 2048-byte units, matching the disc's sectors: sector 16 starts at byte
    // 32,768. The image path is quoted for the shell.
    std::string out = tvk_test::run("dd if='" + image + "' bs=2048 skip=" + std::to_string(lba) +
                                    " count=" + std::to_string(count) + " status=none");
    return std::vector<uint8_t>(out.begin(), out.end());
}

// The count includes the "." and ".." entries and the descriptor opendir itself uses. These extras
// are the same each time, so only two counts compared with each other mean anything.
size_t open_descriptors() {
    size_t n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

TEST_F(Disc, FindsEveryReportedFileAndReadsWhatDdReads) {
    for (const char* name : {"iso_plain", "iso_jr", "iso_many"}) {
        std::string image = fixture(std::string(name) + ".iso");
        Ps2Disc* disc = ps2_disc_open(image.c_str(), nullptr, 0);
        ASSERT_NE(disc, nullptr) << name;
        EXPECT_EQ(uint64_t{ps2_disc_sectors(disc)} * 2048, fs::file_size(image));
        std::vector<Reported> files = reported_files(name);
        // Large listings are sampled: 1,000 files would give indices 0, 97 and so on up to 970,
        // eleven lookups in all.
        size_t step = files.size() > 200 ? 97 : 1;
        for (size_t i = 0; i < files.size(); i += step) {
            std::string lower = files[i].path;
            // Lookup must ignore case. The cast matters because tolower is undefined for negative
            // char values.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            uint32_t lba = 0, size = 0;
            // The + 1 drops the leading slash, so this covers paths without one; FindRules covers
            // those with it.
            ASSERT_EQ(ps2_disc_find(disc, lower.c_str() + 1, &lba, &size), 1) << files[i].path;
            EXPECT_EQ(size, files[i].size) << files[i].path;
            EXPECT_EQ(lba, files[i].lba) << files[i].path;
        }
        // A multi-sector file, the descriptors, and the volume's last sectors.
        const Reported& big = *std::max_element(files.begin(), files.end(),
                                                [](auto& a, auto& b) { return a.size < b.size; });
        uint32_t n = ps2_disc_sectors(disc);
        // The file size is rounded up to whole sectors: 2,048 bytes need one, 2,049 need two.
        for (auto [lba, count] : {std::pair<uint32_t, uint32_t>{big.lba, (big.size + 2047) / 2048}, {16, 3},
                                  {n - 2, 2}, {0, 40}}) {
            // Filled with a marker so that bytes the read fails to write differ from dd's, unless
            // the disc holds the same value there.
            std::vector<uint8_t> got(size_t{count} * 2048, 0xAA);
            ASSERT_EQ(ps2_disc_read(disc, lba, count, got.data()), 1) << name << " " << lba;
            EXPECT_EQ(got, dd(image, lba, count)) << name << " " << lba;
        }
        ps2_disc_close(disc);
    }
}

TEST_F(Disc, OpenFailures) {
    EXPECT_EQ(open_error(fixture("iso_deep.iso")),
              "directory depth limit exceeded: "
              "/D01/D02/D03/D04/D05/D06/D07/D08/D09/D10/D11/D12/D13/D14/D15/D16/D17/D18/D19/D20/D21/D22/D23/D24/"
              "D25/D26/D27/D28/D29/D30/D31/D32/D33");
    std::string missing = (dir_ / "missing.iso").string();
    EXPECT_EQ(open_error(missing), "not a regular file: " + missing);
    EXPECT_EQ(open_error(dir_.string()), "not a regular file: " + dir_.string());
    EXPECT_EQ(open_error(save("small.iso", std::vector<uint8_t>(3))), "volume descriptor area truncated");
    auto img = read_bytes(fixture("iso_plain.iso"));
    // The signature starts one byte into the descriptor, after its type byte, so this turns CD001
    // into cD001.
    img[kPvd + 1] = 'c';
    EXPECT_EQ(open_error(save("sig.iso", img)), "missing ISO 9660 signature CD001");
}

TEST_F(Disc, ReasonIsCutToTheBuffer) {
    std::string missing = (dir_ / "missing.iso").string();
    // Larger than the 16 bytes passed as its size, so an overrun lands on an 'x' that can be
    // checked. The reason is cut to 15 characters and a terminator.
    char err[20];
    std::memset(err, 'x', sizeof err);
    EXPECT_EQ(ps2_disc_open(missing.c_str(), err, 16), nullptr);
    EXPECT_EQ(std::string(err), "not a regular f");
    EXPECT_EQ(err[16], 'x');

    std::memset(err, 'x', sizeof err);
    // With size 0 not even a terminator may be written.
    EXPECT_EQ(ps2_disc_open(missing.c_str(), err, 0), nullptr);
    EXPECT_EQ(err[0], 'x');
    EXPECT_EQ(ps2_disc_open(missing.c_str(), nullptr, 16), nullptr);

    // A successful open must leave the buffer as it was.
    std::strcpy(err, "kept");
    Ps2Disc* d = ps2_disc_open(fixture("iso_plain.iso").c_str(), err, sizeof err);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(err, "kept");
    ps2_disc_close(d);
}

TEST_F(Disc, FailedOpenLeavesNoFileOpen) {
    auto img = read_bytes(fixture("iso_plain.iso"));
    // Points the LOOP directory's extent back at the root, making a cycle. The extent field begins
    // two bytes into the record and is stored in both byte orders.
    put_both32(img, root_record(img, "LOOP") + 2, root_extent(img));
    std::string loop = save("loop.iso", img);
    std::string deep = fixture("iso_deep.iso");
    size_t before = open_descriptors();
    // Repeated so that a leak adds up; the deep image covers a second way to fail.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ps2_disc_open(loop.c_str(), nullptr, 0), nullptr);
        EXPECT_EQ(ps2_disc_open(deep.c_str(), nullptr, 0), nullptr);
    }
    EXPECT_EQ(open_descriptors(), before);
    // Leaks of memory are caught by the sanitizer build at exit.
}

TEST_F(Disc, FindRules) {
    Ps2Disc* d = ps2_disc_open(fixture("iso_plain.iso").c_str(), nullptr, 0);
    ASSERT_NE(d, nullptr);
    // Marker values: a failed lookup must leave both outputs alone, unlike the PNG calls, which
    // clear theirs. A directory such as /DIR counts as not found.
    uint32_t lba = 7, size = 9;
    EXPECT_EQ(ps2_disc_find(d, "/DIR", &lba, &size), 0);
    EXPECT_EQ(ps2_disc_find(d, "/nope", &lba, &size), 0);
    EXPECT_EQ(ps2_disc_find(d, nullptr, &lba, &size), 0);
    EXPECT_EQ(ps2_disc_find(nullptr, "/DIR/FILE", &lba, &size), 0);
    EXPECT_EQ(lba, 7u);
    EXPECT_EQ(size, 9u);
    // Either output may be null when the caller does not need it.
    EXPECT_EQ(ps2_disc_find(d, "system.cnf", nullptr, nullptr), 1);
    EXPECT_EQ(ps2_disc_find(d, "/dir/file", nullptr, &size), 1);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(lba, 7u);
    ps2_disc_close(d);
}

TEST_F(Disc, ReadBounds) {
    std::string image = fixture("iso_plain.iso");
    Ps2Disc* d = ps2_disc_open(image.c_str(), nullptr, 0);
    ASSERT_NE(d, nullptr);
    uint32_t n = ps2_disc_sectors(d);
    std::vector<uint8_t> buf(2 * 2048);
    EXPECT_EQ(ps2_disc_read(d, n - 1, 1, buf.data()), 1);
    EXPECT_EQ(ps2_disc_read(d, n - 1, 2, buf.data()), 0);
    // In 32 bits, lba + count wraps to 0 here and in the next call, so a bounds check on the plain
    // sum would let both through.
    EXPECT_EQ(ps2_disc_read(d, 0xFFFFFFFFu, 1, buf.data()), 0);
    EXPECT_EQ(ps2_disc_read(d, 1, 0xFFFFFFFFu, buf.data()), 0);
    // An empty read is allowed exactly at the end of the volume, but not one sector beyond it.
    EXPECT_EQ(ps2_disc_read(d, n, 0, buf.data()), 1);
    EXPECT_EQ(ps2_disc_read(d, n + 1, 0, buf.data()), 0);
    EXPECT_EQ(ps2_disc_read(d, 0, 1, nullptr), 0);
    EXPECT_EQ(ps2_disc_read(nullptr, 0, 1, buf.data()), 0);
    ps2_disc_close(d);
    // Closing null must do nothing, and null has zero sectors.
    ps2_disc_close(nullptr);
    EXPECT_EQ(ps2_disc_sectors(nullptr), 0u);
}

TEST_F(Disc, VolumeShorterThanFileAndFileThatShrinks) {
    auto img = read_bytes(fixture("iso_plain.iso"));
    uint32_t n = volume_sectors(img);
    // Three extra sectors make the file longer than the volume its descriptor declares; the
    // declared size has to win.
    img.resize(img.size() + 3 * 2048, 0x55);
    std::string path = save("grown.iso", img);
    Ps2Disc* d = ps2_disc_open(path.c_str(), nullptr, 0);
    ASSERT_NE(d, nullptr);
    std::vector<uint8_t> buf(2048);
    EXPECT_EQ(ps2_disc_sectors(d), n);
    EXPECT_EQ(ps2_disc_read(d, n, 1, buf.data()), 0);  // beyond the volume, though inside the file
    EXPECT_EQ(ps2_disc_read(d, n - 1, 1, buf.data()), 1);
    // Shrinks the file while the disc is open. Sector n - 8 is still inside the volume but now
    // past the end of the file, so the read must fail, while sector 16 stays readable.
    fs::resize_file(path, size_t{n - 10} * 2048);
    EXPECT_EQ(ps2_disc_read(d, n - 8, 1, buf.data()), 0);
    EXPECT_EQ(ps2_disc_read(d, 16, 1, buf.data()), 1);
    ps2_disc_close(d);
}

}  // namespace
