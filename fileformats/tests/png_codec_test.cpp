/*
 * Checks PNG reading, header probing and writing against stored fixtures, headers built in memory
 * and outside decoders. The list in cases.txt drives the fixture tests: a row names a file, says
 * whether it must be accepted and gives its size, and an accepted file has its expected pixels in
 * an .rgba file of the same name. Most reads pass through decode(), which also checks the
 * out-parameters and frees the pixels. Writer tests send their output back through the same
 * reader. The damage tests cut or alter the fixtures and lean on decode()'s checks and on the
 * process surviving, more than on a given verdict.
 */
#include "fileformats/png_codec.h"

#include "fileformats/inflate.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::string png_fixture(const std::string& name) { return tvk_test::fixture("png/" + name); }

// A refused file leaves these defaults: ok 0, no pixels, 0 by 0.
struct Decoded {
    int ok = 0;
    Bytes rgba;
    uint32_t width = 0, height = 0;
};

// Reads and checks the out-parameter rules on both paths.
Decoded decode(const uint8_t* data, size_t size) {
    // Start values no correct call can leave behind: a refusal must replace them with null and
    // zeros, so a reader that leaves its outputs alone is caught.
    uint8_t* px = reinterpret_cast<uint8_t*>(1);
    uint32_t w = 77, h = 77;
    Decoded d;
    d.ok = ps2_png_read(data, size, &px, &w, &h);
    if (!d.ok) {
        EXPECT_EQ(px, nullptr);
        EXPECT_EQ(w, 0u);
        EXPECT_EQ(h, 0u);
        return d;
    }
    EXPECT_NE(px, nullptr);
    d.width = w;
    d.height = h;
    // Copying the full width * height * 4 bytes touches the whole buffer, so one allocated too
    // short shows up under the sanitizer. The caller owns the pixels and releases them with free.
    d.rgba.assign(px, px + size_t(w) * h * 4);
    std::free(px);
    return d;
}
Decoded decode(const Bytes& b) { return decode(b.data(), b.size()); }

struct Case {
    std::string file;
    bool accept;
    uint32_t width, height;
};

// Parses "file verdict width height" per line. Any verdict other than "accept" means refuse, and
// missing numbers end up as 0. A list that cannot be opened gives no cases rather than an error,
// which is why tests built on it also check a minimum count.
std::vector<Case> cases() {
    std::ifstream in(png_fixture("cases.txt"));
    std::vector<Case> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        Case c{};
        std::string verdict;
        l >> c.file >> verdict >> c.width >> c.height;
        c.accept = verdict == "accept";
        out.push_back(c);
    }
    return out;
}

// Swaps the last four characters, so "a.png" becomes "a.rgba". The name must have at least four.
std::string rgba_name(const std::string& png) { return png.substr(0, png.size() - 4) + ".rgba"; }

TEST(PngRead, FixturesDecodeLikeTheReferenceOrAreRefused) {
    std::vector<Case> all = cases();
    ASSERT_GT(all.size(), 100u);
    size_t accepted = 0;
    for (const Case& c : all) {
        Decoded d = decode(tvk_test::read_bytes(png_fixture(c.file)));
        if (!c.accept) {
            EXPECT_EQ(d.ok, 0) << c.file << " should be refused";
            continue;
        }
        ASSERT_EQ(d.ok, 1) << c.file << " should be read";
        EXPECT_EQ(d.width, c.width) << c.file;
        EXPECT_EQ(d.height, c.height) << c.file;
        Bytes want = tvk_test::read_bytes(png_fixture(rgba_name(c.file)));
        // Must stop the test on a mismatch, because the loop below indexes both buffers by the
        // wanted size.
        ASSERT_EQ(d.rgba.size(), want.size()) << c.file;
        // Finds the first differing byte, so a failure names one place instead of dumping both
        // pictures: byte 13 is pixel 3, channel 1. With no difference i equals the size, and the
        // message, which would then index past the end, is not evaluated.
        size_t i = 0;
        while (i < want.size() && want[i] == d.rgba[i])
            ++i;
        EXPECT_EQ(i, want.size()) << c.file << ": first difference at pixel " << i / 4 << " channel " << i % 4
                                  << ": " << int(d.rgba[i]) << " instead of " << int(want[i]);
        ++accepted;
    }
    EXPECT_GT(accepted, 80u);
}

// ---- Header ----

// The signature and an IHDR chunk with its CRC.
Bytes header_bytes(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, uint8_t interlace = 0) {
    // The four bytes after the signature are the big-endian chunk length, 13. The finished header
    // is 8 + 4 + 4 + 13 + 4 = 33 bytes.
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Most significant byte first: 8192 is pushed as 00 00 20 00.
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(v >> s));
    b.insert(b.end(), {depth, colour, 0, 0, interlace});
    // A chunk's CRC covers its type and data but not its length, so it starts at offset 12 and
    // runs for 4 + 13 bytes.
    const uint32_t crc = ps2_crc32(0, b.data() + 12, 17);
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(crc >> s));
    return b;
}

TEST(PngHeader, SizeFromTheFirstBytesOfEveryFileTheReaderTakes) {
    size_t taken = 0;
    for (const Case& c : cases()) {
        const Bytes file = tvk_test::read_bytes(png_fixture(c.file));
        if (!c.accept)
            continue;
        uint32_t w = 0, h = 0;
        // Guards the iterator range below, which would run past the end of a shorter file.
        ASSERT_GE(file.size(), size_t(PS2_PNG_HEADER_BYTES));
        const Bytes head(file.begin(), file.begin() + PS2_PNG_HEADER_BYTES);  // nothing more to read
        EXPECT_EQ(ps2_png_header(head.data(), head.size(), &w, &h), 1) << c.file;
        EXPECT_EQ(w, c.width) << c.file;
        EXPECT_EQ(h, c.height) << c.file;
        ++taken;
    }
    EXPECT_GT(taken, 80u);
}

TEST(PngHeader, RefusedHeaders) {
    struct Row {
        const char* what;
        Bytes head;
        int ok;
        uint32_t w, h;
    };
    Bytes bad_crc = header_bytes(64, 32, 8, 6);
    bad_crc.back() ^= 1;
    Bytes not_ihdr = header_bytes(64, 32, 8, 6);
    not_ihdr[12] = 'i';
    // The largest accepted size, paired with the 8193 row just beyond it. It also supplies the
    // 32-byte header that is one byte short.
    const Bytes good = header_bytes(8192, 8192, 8, 6);
    const Row rows[] = {
        {"8192 x 8192 RGBA", good, 1, 8192, 8192},
        {"palette, before its PLTE", header_bytes(100, 3, 4, 3), 1, 100, 3},
        {"grey 1 bit", header_bytes(1, 1, 1, 0), 1, 1, 1},
        {"one byte short", Bytes(good.begin(), good.end() - 1), 0, 0, 0},
        {"CRC", bad_crc, 0, 0, 0},
        {"first chunk not IHDR", not_ihdr, 0, 0, 0},
        {"8193 wide", header_bytes(8193, 1, 8, 6), 0, 0, 0},
        {"0 high", header_bytes(5, 0, 8, 6), 0, 0, 0},
        {"16 bits", header_bytes(8, 8, 16, 6), 0, 0, 0},
        {"RGB 4 bits", header_bytes(8, 8, 4, 2), 0, 0, 0},
        {"interlaced", header_bytes(8, 8, 8, 6, 1), 0, 0, 0},
        {"colour type 5", header_bytes(8, 8, 8, 5), 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Refused rows expect 0 by 0, so 77 proves that the call clears its outputs instead of
        // leaving them.
        uint32_t w = 77, h = 77;
        EXPECT_EQ(ps2_png_header(r.head.data(), r.head.size(), &w, &h), r.ok) << r.what;
        EXPECT_EQ(w, r.w) << r.what;
        EXPECT_EQ(h, r.h) << r.what;
    }
    // The length is plausible, so only a check of the pointers themselves can refuse this call.
    EXPECT_EQ(ps2_png_header(nullptr, 33, nullptr, nullptr), 0);
}

// ---- Writer ----

Bytes write_png(const Bytes& rgba, uint32_t w, uint32_t h) {
    // A refused write becomes an empty vector, which no valid file can be. Otherwise the malloc'd
    // file is copied and freed here.
    size_t size = 0;
    uint8_t* file = ps2_png_write(rgba.data(), w, h, &size);
    if (!file)
        return {};
    Bytes out(file, file + size);
    std::free(file);
    return out;
}

// Repeatable bytes that keep changing, so shifted or swapped data does not compare equal. Byte 100
// is 700 + 7 = 707, stored as 195.
Bytes pattern(uint32_t w, uint32_t h) {
    Bytes b(size_t(w) * h * 4);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(i * 7 + i / 13);
    return b;
}

// Big-endian read; at() throws on an offset past the end, so a malformed file fails the test
// instead of being overread. 00 00 00 0D gives 13.
uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b.at(at)) << 24 | uint32_t(b.at(at + 1)) << 16 | uint32_t(b.at(at + 2)) << 8 | b.at(at + 3);
}

// The signature (8), IHDR (25) and the framing of IDAT and IEND (12 each) make 57 bytes. The zlib
// stream adds 16: a 2-byte header, a 5-byte stored block header, one filter byte, four pixel bytes
// and a 4-byte checksum.
TEST(PngWrite, SmallestFileIs73BytesAndReadsBack) {
    Bytes px = {12, 34, 56, 78};
    Bytes file = write_png(px, 1, 1);
    ASSERT_EQ(file.size(), 73u);
    Decoded d = decode(file);
    ASSERT_EQ(d.ok, 1);
    EXPECT_EQ(d.width, 1u);
    EXPECT_EQ(d.height, 1u);
    EXPECT_EQ(d.rgba, px);
}

TEST(PngWrite, SidesFrom1To8192) {
    Bytes wide = pattern(8192, 1);
    Bytes file = write_png(wide, 8192, 1);
    ASSERT_FALSE(file.empty());
    Decoded d = decode(file);
    ASSERT_EQ(d.ok, 1);
    EXPECT_EQ(d.rgba, wide);
    EXPECT_FALSE(write_png(pattern(1, 8192), 1, 8192).empty());

    // Large enough for both 8193-pixel shapes, so the refusals below do not depend on a short
    // buffer. The size output must keep its value when nothing is written.
    Bytes big = pattern(8193, 1);
    size_t size = 12345;
    EXPECT_EQ(ps2_png_write(big.data(), 8193, 1, &size), nullptr);
    EXPECT_EQ(ps2_png_write(big.data(), 1, 8193, &size), nullptr);
    EXPECT_EQ(ps2_png_write(big.data(), 0, 1, &size), nullptr);
    EXPECT_EQ(ps2_png_write(big.data(), 1, 0, &size), nullptr);
    EXPECT_EQ(size, 12345u);
}

TEST(PngWrite, LargeRawDataSpansSeveralStoredBlocks) {
    const uint32_t w = 200, h = 180;  // 144,180 raw bytes: three blocks
    Bytes px = pattern(w, h);
    Bytes file = write_png(px, w, h);
    // Each row carries one filter byte before its pixels: 180 * 801 = 144,180. A stored block
    // holds at most 65,535 bytes, hence three block headers of 5 bytes in the sums below.
    const size_t raw = size_t(h) * (w * 4 + 1);
    ASSERT_EQ(file.size(), 57 + 2 + raw + 5 * 3 + 4);
    ASSERT_EQ(be32(file, 33), 2 + raw + 5 * 3 + 4);  // IDAT length
    size_t at = 41 + 2;                               // past the IDAT type and the zlib header
    std::vector<int> headers;
    size_t total = 0;
    // Walks the blocks until a nonzero header byte: 0 is a stored block with more to follow, 1 the
    // final stored block.
    while (headers.empty() || headers.back() == 0) {
        headers.push_back(file.at(at));
        // Deflate stores lengths low byte first, unlike PNG's own fields, followed by the
        // complement: 13,110 is 0x3336 and its partner 0xCCC9.
        size_t len = file.at(at + 1) | file.at(at + 2) << 8;
        size_t nlen = file.at(at + 3) | file.at(at + 4) << 8;
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        total += len;
        at += 5 + len;
    }
    EXPECT_EQ(headers, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(total, raw);
    Decoded d = decode(file);
    ASSERT_EQ(d.ok, 1);
    EXPECT_EQ(d.rgba, px);
}

// Outside decoders read our files to the same pixels.
TEST(PngWrite, OutsideDecodersAgree) {
    const std::string ffmpeg = tvk_test::tool("TVK_FFMPEG", "ffmpeg");
    const std::string convert = tvk_test::tool("TVK_CONVERT", "convert");
    // The process id keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tvk_png_write_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Pic {
        uint32_t w, h;
        Bytes rgba;
    } pics[] = {
        {67, 41, tvk_test::read_bytes(png_fixture("src_67x41.rgba"))},
        {300, 230, tvk_test::read_bytes(png_fixture("src_300x230.rgba"))},
        {1, 1, {1, 2, 3, 4}},
    };
    for (const Pic& p : pics) {
        // The width alone tells the files apart, so the pictures above need different widths.
        const std::string path = (dir / ("w" + std::to_string(p.w) + ".png")).string();
        tvk_test::write_bytes(path, write_png(p.rgba, p.w, p.h));
        std::string by_ffmpeg =
            tvk_test::run(ffmpeg + " -hide_banner -loglevel error -i " + path + " -f rawvideo -pix_fmt rgba -");
        std::string by_convert = tvk_test::run(convert + " " + path + " -depth 8 rgba:-");
        std::string want(p.rgba.begin(), p.rgba.end());
        // Compared inside EXPECT_TRUE so that a failure does not print whole binary pictures.
        EXPECT_TRUE(by_ffmpeg == want) << p.w << "x" << p.h << " through ffmpeg";
        EXPECT_TRUE(by_convert == want) << p.w << "x" << p.h << " through ImageMagick";
    }
    std::filesystem::remove_all(dir);
}

// ---- Damaged files ----

// Each call either refuses or hands out a whole picture; the sanitizer build
// watches for reads out of bounds and leaks.
TEST(PngRead, TruncatedFilesAreRefused) {
    for (const Case& c : cases()) {
        const Bytes file = tvk_test::read_bytes(png_fixture(c.file));
        // For 5,000 bytes the step is 19 until the last 64 lengths, which are tried one by one
        // because the cuts there fall near the end of the file.
        const size_t n = file.size();
        // Every length of small files, a spread of them and the tail of big ones.
        const size_t step = n <= 2048 ? 1 : n / 256;
        for (size_t len = 0; len < n; len += (len + 64 >= n ? 1 : step)) {
            Bytes cut(file.begin(), file.begin() + len);  // own allocation: overreads show
            if (decode(cut).ok) {
                EXPECT_EQ(c.file, "py_after_iend.png") << len;  // only what lies after IEND may go
            }
        }
    }
}

TEST(PngRead, FlippedBitsNeverCrash) {
    for (const Case& c : cases()) {
        const Bytes file = tvk_test::read_bytes(png_fixture(c.file));
        const size_t n = file.size();
        // Anywhere: mostly caught by the chunk CRCs.
        for (size_t i = 0; i < n; i += (n / 256) + 1) {
            // At most 256 flips per file: 1,000 bytes give a step of 4 and 250 flips. The verdict
            // is ignored, as a flip may be harmless, but decode() still checks the outputs.
            Bytes bad = file;
            bad[i] ^= uint8_t(1u << (i % 8));
            decode(bad);
        }
    }
}

TEST(PngRead, DamageBehindGoodChecksumsNeverCrashes) {
    size_t accepted_damaged = 0;
    for (const Case& c : cases()) {
        const Bytes file = tvk_test::read_bytes(png_fixture(c.file));
        const size_t n = file.size();
        // Bits flipped inside chunk data with the CRC made right again, so the
        // damage reaches the header, palette and image decoding. Big files
        // get fewer flips: each one costs a whole decode.
        std::vector<std::pair<size_t, size_t>> chunks;  // data position, length
        size_t data_bytes = 0;
        // Starts after the signature; 12 is the length, type and CRC around the data. The loop
        // condition keeps n - pos - 12 from wrapping, and a length that overruns the file ends the
        // walk.
        for (size_t pos = 8; pos + 12 <= n;) {
            const size_t len = be32(file, pos);
            if (len > n - pos - 12)
                break;
            chunks.emplace_back(pos + 8, len);
            data_bytes += len;
            pos += len + 12;
        }
        const size_t flips = n <= 10000 ? 96 : 24;
        // The added 1 keeps the step above zero for tiny files. With 950 data bytes and 96 flips
        // it is 10, giving 95 flips.
        const size_t step = data_bytes / flips + 1;
        // Takes the position of a chunk's data, its length and the byte to damage. The type sits
        // in the four bytes before the data, so the CRC starts at - 4, and the new value goes in
        // big-endian right after the data.
        auto flip = [&](size_t at, size_t len, size_t k) {
            Bytes bad = file;
            bad[at + k] ^= uint8_t(1u << (k % 8));
            uint32_t crc = ps2_crc32(0, bad.data() + at - 4, len + 4);
            for (int b = 0; b < 4; ++b)
                bad[at + len + b] = uint8_t(crc >> (24 - 8 * b));
            accepted_damaged += decode(bad).ok;
        };
        // Both count through the data of all chunks as if joined: next is the coming flip, seen
        // the data before this chunk. With chunks of 13 and 100 bytes and a step of 10, flips fall
        // on 0 and 10 of the first, then on 20 - 13 = 7 of the second.
        size_t next = 0, seen = 0;
        for (auto [at, len] : chunks) {
            if (at == 16) {  // the header: every byte
                for (size_t k = 0; k < len; ++k)
                    flip(at, len, k);
            }
            for (; next < seen + len; next += step)
                flip(at, len, next - seen);
            seen += len;
        }
    }
    EXPECT_GT(accepted_damaged, 0u);  // some damage is only a different picture
}

TEST(PngRead, NullArgumentsAreRefused) {
    // A valid file, so the null argument is the only reason for each refusal.
    const Bytes file = write_png({1, 2, 3, 4}, 1, 1);
    uint8_t* px = nullptr;
    uint32_t w = 5, h = 5;
    EXPECT_EQ(ps2_png_read(nullptr, file.size(), &px, &w, &h), 0);
    // Outputs that were supplied are cleared even when another argument is null.
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(ps2_png_read(file.data(), file.size(), nullptr, &w, &h), 0);
    EXPECT_EQ(ps2_png_read(file.data(), file.size(), &px, nullptr, &h), 0);
    EXPECT_EQ(px, nullptr);
}

} // namespace
