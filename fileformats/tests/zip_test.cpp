#include "fileformats/zip.h"

#include "fileformats/inflate.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The test links with --wrap=malloc,calloc: every allocation the zip reader
// makes passes here, so a test can see the largest one asked for.
extern "C" {
void* __real_malloc(size_t n);
void* __real_calloc(size_t n, size_t size);
size_t tvk_largest_request = 0;
void* __wrap_malloc(size_t n) {
    if (n > tvk_largest_request)
        tvk_largest_request = n;
    return __real_malloc(n);
}
void* __wrap_calloc(size_t n, size_t size) {
    if (size && n > SIZE_MAX / size)
        tvk_largest_request = SIZE_MAX;
    else if (n * size > tvk_largest_request)
        tvk_largest_request = n * size;
    return __real_calloc(n, size);
}
}

namespace {

using Bytes = std::vector<uint8_t>;
using tvk_test::fixture;
using tvk_test::get_u16;
using tvk_test::get_u32;
using tvk_test::put_u16;
using tvk_test::put_u32;

Bytes load(const std::string& path) { return tvk_test::read_bytes(path); }

std::string zip_path(const std::string& name) { return fixture("zip/" + name + ".zip"); }

// One line of the zipfile.infolist() listing made with the archive.
struct Listed {
    std::string name;
    uint32_t flags, method, crc;
    uint64_t comp_size, size, offset;
    long long data_at;
};

std::vector<Listed> listing(const std::string& name) {
    std::ifstream in(fixture("zip/" + name + ".list"));
    std::vector<Listed> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string hex;
        Listed l;
        ls >> hex >> l.flags >> l.method >> l.crc >> l.comp_size >> l.size >> l.offset >> l.data_at;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            l.name.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        out.push_back(l);
    }
    return out;
}

bool all_zero(const Ps2Zip& z) {
    static const Ps2Zip zero{};
    return std::memcmp(&z, &zero, sizeof z) == 0;
}

// Offset of the end record of an archive without a comment.
size_t end_record(const Bytes& b) { return b.size() - 22; }

bool opens(const Bytes& b, Ps2Zip* out = nullptr) {
    Ps2Zip z;
    std::memset(&z, 0xAB, sizeof z);
    int ok = ps2_zip_open(&z, b.data(), b.size());
    if (!ok) {
        EXPECT_TRUE(all_zero(z)) << "a failed open leaves the handle all zero";
    }
    if (out && ok)
        *out = z;
    else
        ps2_zip_close(&z);
    return ok == 1;
}

struct Extracted {
    uint8_t* p;
    explicit Extracted(uint8_t* q) : p(q) {}
    ~Extracted() { std::free(p); }
};

const char* const kArchives[] = {"py_stored",     "py_deflate1", "py_deflate9",       "py_zip64",
                                 "py_comment",    "py_unseekable", "py_many",         "infozip",
                                 "infozip_zip64", "infozip_stored", "infozip_encrypted"};

TEST(Zip, ListingAndExtractionMatchTheReference) {
    for (const char* name : kArchives) {
        SCOPED_TRACE(name);
        const Bytes archive = load(zip_path(name));
        const Bytes data = load(fixture(std::string("zip/") + name + ".data"));
        std::vector<Listed> want;
        for (const Listed& l : listing(name))
            if (!l.name.empty() && l.name.size() <= 255 && l.name.find('\0') == std::string::npos)
                want.push_back(l);
        ASSERT_FALSE(want.empty());

        for (int from_file = 0; from_file < 2; ++from_file) {
            SCOPED_TRACE(from_file ? "file" : "memory");
            Ps2Zip z{};
            ASSERT_EQ(from_file ? ps2_zip_open_file(&z, zip_path(name).c_str())
                                : ps2_zip_open(&z, archive.data(), archive.size()),
                      1);
            EXPECT_EQ(z.size, archive.size());
            EXPECT_EQ(from_file ? nullptr : archive.data(), z.data);
            ASSERT_EQ(z.count, want.size());
            // A file archive opens one file per extraction: sample the big one.
            const uint32_t step = from_file && z.count > 1000 ? 997 : 1;
            for (uint32_t i = 0; i < z.count; ++i) {
                const Ps2ZipEntry& e = z.entries[i];
                const Listed& l = want[i];
                ASSERT_EQ(std::string(e.name), l.name);
                ASSERT_EQ(e.method, l.method | ((l.flags & 1) ? PS2_ZIP_ENCRYPTED : 0u)) << l.name;
                ASSERT_EQ(e.crc, l.crc);
                ASSERT_EQ(e.comp_size, l.comp_size);
                ASSERT_EQ(e.size, l.size);
                ASSERT_EQ(e.offset, l.offset);
                ASSERT_EQ(e.is_dir, l.name.back() == '/');
                if (i % step != 0)
                    continue;
                Extracted x(ps2_zip_extract(&z, i, SIZE_MAX));
                if (l.data_at < 0) {
                    ASSERT_EQ(x.p, nullptr) << "folders and encrypted members are never extracted";
                    continue;
                }
                ASSERT_NE(x.p, nullptr) << l.name;
                ASSERT_EQ(std::memcmp(x.p, data.data() + l.data_at, l.size), 0) << l.name;
            }
            ps2_zip_close(&z);
            EXPECT_TRUE(all_zero(z));
            ps2_zip_close(&z); // closing twice is harmless
        }
    }
}

// The head of every member is its first bytes, from memory and from a file;
// members that cannot be extracted have none.
TEST(Zip, HeadsAreTheFirstBytesOfTheMember) {
    for (const char* name : kArchives) {
        SCOPED_TRACE(name);
        const Bytes archive = load(zip_path(name));
        const Bytes data = load(fixture(std::string("zip/") + name + ".data"));
        std::vector<Listed> want;
        for (const Listed& l : listing(name))
            if (!l.name.empty() && l.name.size() <= 255 && l.name.find('\0') == std::string::npos)
                want.push_back(l);
        for (int from_file = 0; from_file < 2; ++from_file) {
            Ps2Zip z{};
            ASSERT_EQ(from_file ? ps2_zip_open_file(&z, zip_path(name).c_str())
                                : ps2_zip_open(&z, archive.data(), archive.size()),
                      1);
            const uint32_t step = z.count > 1000 ? 997 : 1;
            for (uint32_t i = 0; i < z.count; i += step) {
                const Listed& l = want[i];
                for (size_t n : {size_t(0), size_t(1), size_t(33), size_t(65536)}) {
                    uint8_t head[65536];
                    const long got = ps2_zip_extract_head(&z, i, head, n);
                    if (l.data_at < 0) {
                        EXPECT_EQ(got, -1) << l.name;
                        continue;
                    }
                    const size_t expect = std::min<size_t>(n, l.size);
                    ASSERT_EQ(got, long(expect)) << l.name << " n=" << n;
                    EXPECT_EQ(std::memcmp(head, data.data() + l.data_at, expect), 0) << l.name << " n=" << n;
                }
            }
            uint8_t big[1];
            EXPECT_EQ(ps2_zip_extract_head(&z, 0, big, 65537), -1) << "at most 64 KiB";
            EXPECT_EQ(ps2_zip_extract_head(&z, z.count, big, 1), -1);
            ps2_zip_close(&z);
        }
    }
}

TEST(Zip, HeadOfABombIsReadWithoutUnpackingIt) {
    Ps2Zip z{};
    ASSERT_EQ(ps2_zip_open_file(&z, zip_path("bomb").c_str()), 1);
    ASSERT_EQ(z.entries[0].size, 256u << 20);
    tvk_largest_request = 0;
    uint8_t head[33];
    ASSERT_EQ(ps2_zip_extract_head(&z, 0, head, sizeof head), 33);
    EXPECT_EQ(std::memcmp(head, "\x89PNG\0\0", 6), 0);
    EXPECT_LE(tvk_largest_request, size_t(256) << 10) << "the packed data read and room for one block";
    // A damaged stream fails.
    Bytes b = load(zip_path("bomb"));
    b[30 + 9] |= 0x06; // block type 3, which no stream uses
    Ps2Zip m{};
    ASSERT_EQ(ps2_zip_open(&m, b.data(), b.size()), 1);
    EXPECT_EQ(ps2_zip_extract_head(&m, 0, head, sizeof head), -1);
    ps2_zip_close(&m);
    ps2_zip_close(&z);
}

// The fixtures hold the structures they are named after.
TEST(Zip, FixturesHoldWhatTheyClaim) {
    for (const Listed& l : listing("py_unseekable"))
        EXPECT_TRUE(l.flags & 8) << "data descriptor expected: " << l.name;
    Bytes many = load(zip_path("py_many"));
    EXPECT_EQ(get_u16(many, end_record(many) + 10), 0xFFFF);
    Bytes z64 = load(zip_path("infozip_zip64"));
    EXPECT_EQ(get_u32(z64, end_record(z64) + 16), 0xFFFFFFFFu);
    EXPECT_EQ(get_u32(z64, end_record(z64) - 20), 0x07064b50u);
    Bytes forced = load(zip_path("py_zip64"));
    const Listed first_file = listing("py_zip64")[1];
    EXPECT_EQ(get_u16(forced, first_file.offset + 30 + first_file.name.size()), 1) << "zip64 extra field";
    bool encrypted = false;
    for (const Listed& l : listing("infozip_encrypted"))
        encrypted |= (l.flags & 1) != 0;
    EXPECT_TRUE(encrypted);
}

TEST(Zip, EdgeCases) {
    // The 300-byte name is stepped over, the 255-byte one kept.
    Ps2Zip z{};
    ASSERT_TRUE(opens(load(zip_path("py_stored")), &z));
    EXPECT_EQ(z.count + 1, listing("py_stored").size());
    bool long_kept = false;
    for (uint32_t i = 0; i < z.count; ++i)
        long_kept |= std::strlen(z.entries[i].name) == 255;
    EXPECT_TRUE(long_kept);
    ps2_zip_close(&z);

    // A comment of 65,535 bytes opens; one byte after it and it does not.
    Bytes commented = load(zip_path("py_comment"));
    EXPECT_TRUE(opens(commented));
    commented.push_back(0);
    EXPECT_FALSE(opens(commented));

    // Only the end record: an empty archive.
    Bytes empty(22, 0);
    put_u32(empty, 0, 0x06054b50);
    ASSERT_TRUE(opens(empty, &z));
    EXPECT_EQ(z.count, 0u);
    EXPECT_EQ(ps2_zip_extract(&z, 0, SIZE_MAX), nullptr);
    ps2_zip_close(&z);
    EXPECT_FALSE(opens(Bytes(empty.begin(), empty.end() - 1)));

    // Another disk.
    for (size_t field : {4, 6}) {
        Bytes b = load(zip_path("infozip"));
        put_u16(b, end_record(b) + field, 1);
        EXPECT_FALSE(opens(b)) << field;
    }

    // Missing files and folders do not open.
    EXPECT_EQ(ps2_zip_open_file(&z, fixture("zip/no_such.zip").c_str()), 0);
    EXPECT_TRUE(all_zero(z));
    EXPECT_EQ(ps2_zip_open_file(&z, fixture("zip").c_str()), 0);
    EXPECT_TRUE(all_zero(z));
}

// Finds the entry index by name.
uint32_t find(const Ps2Zip& z, const char* name) {
    for (uint32_t i = 0; i < z.count; ++i)
        if (std::strcmp(z.entries[i].name, name) == 0)
            return i;
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// Offset of the central header of the member at local header `offset`.
size_t central_header(const Bytes& b, uint64_t offset) {
    size_t end = end_record(b);
    size_t at = get_u32(b, end + 16);
    for (uint16_t n = get_u16(b, end + 10); n--;) {
        if (get_u32(b, at + 42) == offset)
            return at;
        at += 46 + get_u16(b, at + 28) + get_u16(b, at + 30) + get_u16(b, at + 32);
    }
    ADD_FAILURE() << "no central header";
    return 0;
}

TEST(Zip, DamagedMembersFailAlone) {
    for (const char* name : {"py_stored", "py_deflate9", "infozip"}) {
        SCOPED_TRACE(name);
        Bytes b = load(zip_path(name));
        Ps2Zip z{};
        ASSERT_TRUE(opens(b, &z));
        const uint32_t victim = find(z, std::string(name) == "infozip" ? "pack/readme.txt" : "readme.txt");
        const Ps2ZipEntry e = z.entries[victim];
        const size_t data_at = e.offset + 30 + get_u16(b, e.offset + 26) + get_u16(b, e.offset + 28);

        // The size is over the limit: refused.
        EXPECT_EQ(ps2_zip_extract(&z, victim, e.size - 1), nullptr);
        Extracted exact(ps2_zip_extract(&z, victim, e.size));
        EXPECT_NE(exact.p, nullptr);

        // Altered data: the CRC (or the stream itself) gives it away, the
        // siblings still extract.
        b[data_at + e.comp_size / 2] ^= 0x20;
        EXPECT_EQ(ps2_zip_extract(&z, victim, SIZE_MAX), nullptr);
        for (uint32_t i = 0; i < z.count; ++i) {
            if (i == victim || z.entries[i].is_dir)
                continue;
            Extracted x(ps2_zip_extract(&z, i, SIZE_MAX));
            EXPECT_NE(x.p, nullptr) << z.entries[i].name;
        }
        ps2_zip_close(&z);

        // The directory records one byte less than the member holds.
        b[data_at + e.comp_size / 2] ^= 0x20;
        size_t h = central_header(b, e.offset);
        put_u32(b, h + 24, get_u32(b, h + 24) - 1);
        if (get_u16(b, h + 10) == 0)
            put_u32(b, h + 20, get_u32(b, h + 20) - 1); // stored: keep the sizes equal
        ASSERT_TRUE(opens(b, &z));
        EXPECT_EQ(ps2_zip_extract(&z, victim, SIZE_MAX), nullptr);
        ps2_zip_close(&z);

        // A local header without its signature.
        b = load(zip_path(name));
        ASSERT_TRUE(opens(b, &z));
        b[z.entries[victim].offset] ^= 1;
        EXPECT_EQ(ps2_zip_extract(&z, victim, SIZE_MAX), nullptr);
        ps2_zip_close(&z);
    }
}

TEST(ZipBadInput, CutDirectoriesFailTheOpen) {
    const Bytes b = load(zip_path("infozip"));
    const size_t end = end_record(b);
    const size_t dir_at = get_u32(b, end + 16), dir_size = get_u32(b, end + 12);
    ASSERT_EQ(dir_at + dir_size, end);
    const Bytes end_rec(b.begin() + static_cast<long>(end), b.end());
    for (size_t cut = 0; cut < dir_size; ++cut) {
        SCOPED_TRACE(cut);
        // The directory cut short with the end record right after it, once
        // claiming the cut size, once the full size.
        Bytes shorter(b.begin(), b.begin() + static_cast<long>(dir_at + cut));
        shorter.insert(shorter.end(), end_rec.begin(), end_rec.end());
        EXPECT_FALSE(opens(shorter));
        put_u32(shorter, shorter.size() - 22 + 12, static_cast<uint32_t>(cut));
        EXPECT_FALSE(opens(shorter));
    }
    // The whole archive cut anywhere in the directory or the end record.
    for (size_t cut = dir_at; cut < b.size(); ++cut)
        EXPECT_FALSE(opens(Bytes(b.begin(), b.begin() + static_cast<long>(cut)))) << cut;
}

TEST(ZipBadInput, HugeClaimedCountIsRefusedBeforeAllocating) {
    // End record, zip64 locator and zip64 end record claiming 16,000,000
    // members in a directory of 46 bytes: 106 bytes asking for gigabytes.
    Bytes b(46 + 56 + 20 + 22, 0);
    put_u32(b, 0, 0x02014b50); // the directory: one header with an empty name
    const size_t rec = 46;
    put_u32(b, rec, 0x06064b50);
    put_u32(b, rec + 32, 16000000);
    put_u32(b, rec + 40, 46);
    put_u32(b, rec + 48, 0);
    const size_t loc = rec + 56;
    put_u32(b, loc, 0x07064b50);
    put_u32(b, loc + 8, rec);
    const size_t end = loc + 20;
    put_u32(b, end, 0x06054b50);
    put_u16(b, end + 10, 0xFFFF);
    put_u32(b, end + 12, 0xFFFFFFFF);
    put_u32(b, end + 16, 0xFFFFFFFF);

    tvk_largest_request = 0;
    EXPECT_FALSE(opens(b));
    EXPECT_LT(tvk_largest_request, 1u << 20);

    // The same archive claiming the one member it holds opens.
    put_u32(b, rec + 32, 1);
    Ps2Zip z{};
    ASSERT_TRUE(opens(b, &z));
    EXPECT_EQ(z.count, 0u); // its name is empty: stepped over
    ps2_zip_close(&z);

    // Claiming more members than the limit of 16,777,216.
    put_u32(b, rec + 32, 16777217);
    put_u32(b, rec + 40, 0);
    EXPECT_FALSE(opens(b));
}

// Members that share a local header, or whose data runs into the next
// member or into the central directory, let a small archive stand for any
// number of large members: such an archive is refused as a whole. Members
// right next to each other and to the directory open.
TEST(ZipBadInput, SharedOrOverlappingMembersFailTheOpen) {
    const Bytes b = load(zip_path("py_many"));
    const size_t end = end_record(b);
    const size_t dir_at = get_u32(b, end + 16);
    std::vector<size_t> headers;
    for (size_t at = dir_at; at < end && get_u32(b, at) == 0x02014b50;
         at += 46 + get_u16(b, at + 28) + get_u16(b, at + 30) + get_u16(b, at + 32))
        headers.push_back(at);
    ASSERT_GE(headers.size(), 3u);
    const uint32_t first = get_u32(b, headers[0] + 42), second = get_u32(b, headers[1] + 42);
    const uint32_t first_data_end = first + 30 + get_u16(b, headers[0] + 28) + get_u32(b, headers[0] + 20);
    ASSERT_EQ(second, first_data_end);  // zipfile writes no extra field in the local headers
    ASSERT_TRUE(opens(b));
    struct Case {
        size_t header;
        uint32_t offset;
    } cases[] = {
        {1, first},               // one local header for two members
        {2, first},
        {0, second},
        {1, first + 29},          // inside the first's local header
    };
    for (const Case& c : cases) {
        Bytes d = b;
        put_u32(d, headers[c.header] + 42, c.offset);
        EXPECT_FALSE(opens(d)) << c.header << " at " << c.offset;
    }
    // Data that run over the next member or into the central directory, by a
    // whole member or by one byte; the data start after the local header's own
    // name and extra field.
    const size_t last = headers.size() - 1;
    const uint32_t last_offset = get_u32(b, headers[last] + 42);
    ASSERT_EQ(last_offset + 30 + get_u16(b, headers[last] + 28) + get_u32(b, headers[last] + 20), dir_at);
    struct Grown {
        size_t header;
        uint32_t by;
    } grown[] = {{0, second - first}, {0, 1}, {last, 1}};
    for (const Grown& g : grown) {
        Bytes d = b;
        put_u32(d, headers[g.header] + 20, get_u32(b, headers[g.header] + 20) + g.by);
        EXPECT_FALSE(opens(d)) << g.header << " grown by " << g.by;
    }
    Bytes d = b;
    put_u16(d, first + 28, 1); // the first local header claims one byte of extra field
    EXPECT_FALSE(opens(d));
    // A local header inside the directory, or in the end record.
    for (uint32_t at : {uint32_t(dir_at), uint32_t(end)}) {
        d = b;
        put_u32(d, headers[last] + 42, at);
        EXPECT_FALSE(opens(d)) << "last member at " << at;
    }
}

TEST(ZipBadInput, RandomDamageNeverEscapesTheBuffers) {
    std::mt19937 rng(106);
    for (const char* name : {"py_deflate1", "infozip_zip64", "py_unseekable"}) {
        const Bytes good = load(zip_path(name));
        for (int round = 0; round < 300; ++round) {
            Bytes b = good;
            // Aim most flips at the directory and end records, where the
            // offsets and lengths live.
            const size_t tail = round % 2 ? b.size() : std::min<size_t>(b.size(), 1200);
            for (int f = 1 + static_cast<int>(rng() % 6); f--;)
                b[b.size() - 1 - rng() % tail] ^= static_cast<uint8_t>(1u << (rng() % 8));
            // An exact-size heap copy, so reads past the end are caught.
            std::unique_ptr<uint8_t[]> copy(new uint8_t[b.size()]);
            std::memcpy(copy.get(), b.data(), b.size());
            Ps2Zip z{};
            if (!ps2_zip_open(&z, copy.get(), b.size())) {
                ASSERT_TRUE(all_zero(z));
                continue;
            }
            for (uint32_t i = 0; i < z.count; ++i) {
                ASSERT_LT(std::strlen(z.entries[i].name), 256u);
                Extracted x(ps2_zip_extract(&z, i, 1 << 20));
                if (x.p) {
                    ASSERT_EQ(ps2_crc32(0, x.p, z.entries[i].size), z.entries[i].crc);
                }
            }
            ps2_zip_close(&z);
        }
    }
}

TEST(Zip, SafeNames) {
    struct Case {
        const char* name;
        int safe;
    } cases[] = {
        {"textures/a.png", 1}, {"dir/", 1},   {"a", 1},         {"caf\xc3\xa9/x", 1}, {"a/b/c.txt", 1},
        {"..a/b..", 1},        {".hidden", 1}, {"", 0},         {"/abs", 0},          {"a//b", 0},
        {"a/./b", 0},          {"../x", 0},    {"a/..", 0},     {"a/../b", 0},        {"./a", 0},
        {"a\\b", 0},           {"c:x", 0},     {"a\x01b", 0},   {"a\x1f", 0},         {"a\x7f", 0},
        {"dir//", 0},          {"/", 0},       {".", 0},        {"..", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps2_zip_safe_name(c.name), c.safe) << '"' << c.name << '"';
    EXPECT_EQ(ps2_zip_safe_name(nullptr), 0);
}

} // namespace
