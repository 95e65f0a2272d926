/*
 * Tests the file layer and the byte reader: exact bounded reads, creating files without
 * overwriting, and typed access in both byte orders. File cases work in a temporary folder from
 * the shared fixture. Failures go through error_of, which turns an exception into text, so a test
 * checks its type and message in one comparison.
 */
#include "fileformats/file_layer.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileLayer : public tvk_test::TempDirTest {
protected:
    fs::path make(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the path.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

};

// The prefix tells which exception type arrived. Other types pass through and fail the test, and
// "no error" shows that nothing was thrown.
template <typename Fn>
std::string error_of(Fn&& fn) {
    try {
        fn();
    } catch (const ps2::IoError& e) {
        return std::string("io: ") + e.what();
    } catch (const ps2::FormatError& e) {
        return std::string("format: ") + e.what();
    }
    return "no error";
}

TEST_F(FileLayer, OpenRefusesMissingPathsAndFolders) {
    fs::path missing = dir_ / "missing.bin";
    EXPECT_EQ(error_of([&] { ps2::ReadOnlyFile f(missing); }), "io: not a regular file: " + missing.native());
    EXPECT_EQ(error_of([&] { ps2::ReadOnlyFile f(dir_); }), "io: not a regular file: " + dir_.native());
}

TEST_F(FileLayer, ReadsAreExactAndBoundedBySize) {
    ps2::ReadOnlyFile f(make("data.bin", "abcdef"));
    ASSERT_EQ(f.size(), 6u);

    std::array<uint8_t, 3> buf{};
    f.read_at(3, buf);
    EXPECT_EQ(std::string(buf.begin(), buf.end()), "def");

    f.read_at(6, std::span<uint8_t>());  // empty read at the end is fine
    std::array<uint8_t, 1> one{};
    EXPECT_EQ(error_of([&] { f.read_at(6, one); }), "format: file read beyond end of file");
    // Offset 7 lies past the 6-byte file, so even an empty read is refused, unlike at offset 6.
    EXPECT_EQ(error_of([&] { f.read_at(7, std::span<uint8_t>()); }), "format: file read beyond end of file");
    // The offset is 2^64 - 2; adding the 3 bytes would wrap to 1, so a plain offset + length check
    // would let it through.
    EXPECT_EQ(error_of([&] { f.read_at(~uint64_t{0} - 1, buf); }), "format: file read beyond end of file");
    EXPECT_EQ(error_of([&] { f.read_at(4, buf); }), "format: file read beyond end of file");
}

TEST_F(FileLayer, NewFileNeverTouchesAnExistingFile) {
    fs::path p = make("old.bin", "keep me");
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(error_of([&] { ps2::write_new_file(p, bytes); }),
              "io: cannot create file (already exists or not writable): " + p.native());
    EXPECT_EQ(slurp(p), "keep me");
}

TEST_F(FileLayer, WriteNewFileWritesAllBytesAndEmptyFiles) {
    std::vector<uint8_t> bytes{'x', 'y', 0, 'z'};
    ps2::write_new_file(dir_ / "a.bin", bytes);
    // The explicit length 4 keeps the zero byte and the z in the expected string; without it the
    // literal would end after "xy".
    EXPECT_EQ(slurp(dir_ / "a.bin"), std::string("xy\0z", 4));

    ps2::write_new_file(dir_ / "empty.bin", std::span<const uint8_t>());
    EXPECT_TRUE(fs::exists(dir_ / "empty.bin"));
    EXPECT_EQ(fs::file_size(dir_ / "empty.bin"), 0u);
}

TEST_F(FileLayer, WriteAfterCloseAndDoubleClose) {
    fs::path p = dir_ / "out.bin";
    ps2::NewFile f(p);
    std::vector<uint8_t> bytes{7};
    f.write(bytes);
    f.close();
    f.close();  // harmless
    // The refused write must also leave the contents alone, so the file is compared afterwards.
    EXPECT_EQ(error_of([&] { f.write(bytes); }), "io: write after close: " + p.native());
    EXPECT_EQ(slurp(p), "\x07");
}

TEST_F(FileLayer, CreateInMissingFolderFails) {
    fs::path p = dir_ / "no" / "such" / "file";
    EXPECT_EQ(error_of([&] { ps2::NewFile f(p); }),
              "io: cannot create file (already exists or not writable): " + p.native());
}

TEST(ByteReader, TypedReadsAndBounds) {
    const uint8_t bytes[4] = {0x78, 0x56, 0x34, 0x12};
    ps2::ByteReader r(bytes, 4);
    EXPECT_EQ(r.u32le(0), 0x12345678u);
    EXPECT_EQ(r.u32be(0), 0x78563412u);
    EXPECT_EQ(r.u16le(2), 0x1234u);
    EXPECT_EQ(r.u8(3), 0x12u);
    // A zero-length range that starts exactly at the end is allowed.
    r.require(4, 0, "nothing");
    EXPECT_EQ(error_of([&] { r.u32le(1); }), "format: read out of bounds: u32le");
    EXPECT_EQ(error_of([&] { r.u16le(3); }), "format: read out of bounds: u16le");
    EXPECT_EQ(error_of([&] { r.u8(4); }), "format: read out of bounds: u8");
    EXPECT_EQ(error_of([&] { r.subspan(2, 3); }), "format: read out of bounds: sub-span");
    // Both sums wrap in 64 bits, to 1 here and to 0 on the next line, and must still be refused.
    EXPECT_EQ(error_of([&] { r.require(~uint64_t{0}, 2, "table"); }), "format: read out of bounds: table");
    EXPECT_EQ(error_of([&] { r.require(1, ~uint64_t{0}, "table"); }), "format: read out of bounds: table");
    ps2::ByteReader sub = r.subspan(1, 2);
    EXPECT_EQ(sub.size(), 2u);
    // Offsets in a sub-reader count from its own start, so this reads the parent's bytes 1 and 2,
    // 0x56 and 0x34.
    EXPECT_EQ(sub.u16le(0), 0x3456u);
}

} // namespace
