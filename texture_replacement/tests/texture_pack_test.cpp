// Texture packs over zip archives and folders made by make_pack_fixtures.py.
// Each fixture picture is flat and its red byte tells which file was loaded.
#include "texture_replacement/ps2_texpack.h"

#include "fileformats/inflate.h"
#include "fileformats/png_codec.h"
#include "tests/support/test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using tvk_test::fixture;

std::string pack_file(const std::string& name) { return fixture("texpack/" + name); }

struct PackPtr {
    Ps2TexPack* p = ps2_texpack_new();
    ~PackPtr() { ps2_texpack_close(p); }
    operator Ps2TexPack*() const { return p; }
};

// Red byte of the first texel of the loaded texture, or -1 when it does not load.
int tag(const Ps2TexPack* pack, uint64_t name) {
    uint32_t w = 0, h = 0;
    uint8_t* t = ps2_texpack_load(pack, name, &w, &h);
    if (!t)
        return -1;
    const int r = t[0];
    std::free(t);
    return r;
}

uint32_t add_zip(Ps2TexPack* pack, const std::string& name, const char* inner = nullptr, std::string* err = nullptr) {
    char text[512] = "";
    const uint32_t n = ps2_texpack_add_zip(pack, pack_file(name).c_str(), inner, text, sizeof text);
    if (err)
        *err = text;
    return n;
}

uint32_t add_dir(Ps2TexPack* pack, const std::string& folder, std::vector<const char*> names,
                 std::string* err = nullptr) {
    char text[512] = "";
    const uint32_t n = ps2_texpack_add_dir(pack, folder.c_str(), names.data(), uint32_t(names.size()), text, sizeof text);
    if (err)
        *err = text;
    return n;
}

std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < s.size()) {
        size_t end = s.find('\n', at);
        if (end == std::string::npos)
            end = s.size();
        out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

TEST(TextureName, KnownNames) {
    std::vector<uint8_t> tex(8 * 8 * 4);
    for (size_t i = 0; i < tex.size(); ++i)
        tex[i] = uint8_t(i);
    const std::vector<uint8_t> black = {0, 0, 0, 128};
    const std::vector<uint8_t> wide(300 * 2 * 4, 7);
    // Reference values from a separate FNV-1a written in Python.
    EXPECT_EQ(ps2_texpack_hash(black.data(), 1, 1), 0x6664155c0b1d8f5dull);
    EXPECT_EQ(ps2_texpack_hash_rect(tex.data(), 8, 4, 2), 0x987d0118272aaf43ull);
    EXPECT_EQ(ps2_texpack_hash(tex.data(), 8, 8), 0xa2947278015b60c5ull);
    EXPECT_EQ(ps2_texpack_hash_rect(tex.data(), 8, 8, 8), 0xa2947278015b60c5ull);
    EXPECT_EQ(ps2_texpack_hash(wide.data(), 300, 2), 0xf44161bcb00c3dbcull);
}

TEST(TexturePack, SpellingsOfOneName) {
    PackPtr pack;
    // Upper-case digits, an underscore suffix with .PNG and a hyphen all count;
    // seventeen characters before the dot and fifteen digits do not.
    EXPECT_EQ(add_dir(pack, pack_file("spellings"),
                      {"0123456789ABCDEF.png", "0123456789abcdef_v2.PNG", "0123456789abcdef-.png",
                       "0123456789abcdefg.png", "0123456789abcde.png"}),
              3u);
    EXPECT_EQ(ps2_texpack_count(pack), 1u);
    EXPECT_EQ(ps2_texpack_name(pack, 0), 0x0123456789abcdefull);
    EXPECT_EQ(tag(pack, 0x0123456789abcdefull), 10); // lowest file number wins
}

TEST(TexturePack, PrecedenceBetweenKindsAndSources) {
    testing::internal::CaptureStderr();
    PackPtr pack;
    // Five list lines and four texture-named files; members with unsafe names
    // are left out, each with its line.
    EXPECT_EQ(add_zip(pack, "first.zip"), 9u);
    EXPECT_EQ(add_zip(pack, "second.zip"), 3u);
    const std::string err = testing::internal::GetCapturedStderr();

    const std::string label = pack_file("first.zip");
    std::vector<std::string> want;
    for (unsigned line : {6, 7, 8, 9, 10, 11, 12, 13})
        want.push_back("texture pack " + label + ": textures.txt line " + std::to_string(line) + " ignored");
    for (const char* unsafe : {"../evil/5555555555555555.png", "/abs/6666666666666666.png", "dir\\7777777777777777.png"})
        want.push_back("texture pack " + label + ": " + unsafe + " skipped (its name leads outside the pack)");
    EXPECT_THAT(lines_of(err), testing::ElementsAreArray(want));

    struct Case {
        uint64_t name;
        int tag;
    } cases[] = {
        {0x1111111111111111ull, 24}, // the earlier source wins
        {0x2222222222222222ull, 22}, // the list line wins over the file of the same name
        {0x3333333333333333ull, 20}, // two lines: the lower file number wins
        {0x5a5a5a5a5a5a5a5aull, 20}, // upper-case digits in a line
        {0x4545454545454545ull, -1}, // the path lies beyond 599 characters
        {0x4646464646464646ull, 20}, // what follows 599 characters is not read
        {0xcafe0000cafe0000ull, 32},
        {0x4444444444444444ull, -1},
        {0x5555555555555555ull, -1}, // "../evil/..."
        {0x6666666666666666ull, -1}, // "/abs/..."
        {0x7777777777777777ull, -1}, // "dir\\..."
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ps2_texpack_has(pack, c.name), c.tag >= 0) << std::hex << c.name;
        EXPECT_EQ(tag(pack, c.name), c.tag) << std::hex << c.name;
    }
    // Index order is ascending.
    for (uint32_t i = 1; i < ps2_texpack_count(pack); ++i)
        EXPECT_LT(ps2_texpack_name(pack, i - 1), ps2_texpack_name(pack, i));

    PackPtr reversed;
    testing::internal::CaptureStderr();
    add_zip(reversed, "second.zip");
    add_zip(reversed, "first.zip");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(tag(reversed, 0x1111111111111111ull), 30);
    EXPECT_EQ(tag(reversed, 0x2222222222222222ull), 31); // source order comes before kind
}

// A list as long as the 4 MiB limit allows, over as many files, every line
// naming the last file: each line finds its file without walking the others
// (a walk per line would take hours here).
class TexturePackFolder : public tvk_test::TempDirTest {};

TEST_F(TexturePackFolder, LongListOverManyFiles) {
    const uint32_t lines = 140000;
    std::vector<std::string> names;
    for (uint32_t i = 0; i < lines; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "t/%05x.png", i);
        names.push_back(n);
    }
    names.push_back("textures.txt");
    std::string list;
    for (uint32_t i = 0; i < lines; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "%016llx=%s\n", 0x1000000000ull + i, names[lines - 1].c_str());
        list += line;
    }
    ASSERT_LE(list.size(), size_t(4) << 20);
    save("textures.txt", std::vector<uint8_t>(list.begin(), list.end()));
    std::vector<const char*> ptrs;
    for (const std::string& n : names)
        ptrs.push_back(n.c_str());
    PackPtr pack;
    EXPECT_EQ(add_dir(pack, dir_.string(), ptrs), lines);
    EXPECT_EQ(ps2_texpack_count(pack), lines);
    EXPECT_TRUE(ps2_texpack_has(pack, 0x1000000000ull));
    EXPECT_TRUE(ps2_texpack_has(pack, 0x1000000000ull + lines - 1));
}

TEST(TexturePack, LoadConvertsAlphaAndReportsBadFiles) {
    testing::internal::CaptureStderr();
    PackPtr pack;
    add_zip(pack, "first.zip");
    testing::internal::GetCapturedStderr();

    uint32_t w = 0, h = 0;
    uint8_t* t = ps2_texpack_load(pack, 0x9999999999999999ull, &w, &h);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(w, 5u);
    ASSERT_EQ(h, 1u);
    const uint8_t want[] = {1, 2, 3, 128, 4, 5, 6, 64, 7, 8, 9, 64, 10, 11, 12, 0, 13, 14, 15, 1};
    EXPECT_EQ(std::vector<uint8_t>(t, t + 20), std::vector<uint8_t>(want, want + 20));
    std::free(t);

    // A member that is no PNG: null every time, reported eight times a pack.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ps2_texpack_load(pack, 0x8888888888888888ull, &w, &h), nullptr);
    EXPECT_EQ(ps2_texpack_load(pack, 0x1234ull, &w, &h), nullptr); // not indexed: silent
    const auto lines = lines_of(testing::internal::GetCapturedStderr());
    EXPECT_THAT(lines, testing::Each("texture pack " + pack_file("first.zip") +
                                     ": 8888888888888888.png unreadable (damaged PNG header, kept the original)"));
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(w, 0u);
}

TEST(TexturePack, InnerFolderOfAZip) {
    PackPtr pack;
    std::string err;
    // aaaa (file), bbbb (the inner list) and one place; the archive's own root
    // list, "mods/packed/" and "other/" lie outside the pack.
    EXPECT_EQ(add_zip(pack, "inner.zip", "mods/pack//", &err), 3u) << err;
    EXPECT_EQ(tag(pack, 0xaaaaaaaaaaaaaaaaull), 40);
    EXPECT_EQ(tag(pack, 0xbbbbbbbbbbbbbbbbull), 41);
    EXPECT_FALSE(ps2_texpack_has(pack, 0xccccccccccccccccull));
    EXPECT_FALSE(ps2_texpack_has(pack, 0xddddddddddddddddull));
    EXPECT_FALSE(ps2_texpack_has(pack, 0xeeeeeeeeeeeeeeeeull));
    ASSERT_EQ(ps2_texpack_places(pack), 1u);
    Ps2TexPackPlace p{};
    ASSERT_TRUE(ps2_texpack_place(pack, 0, &p));
    EXPECT_STREQ(p.archive, "pack"); // a root file takes the inner folder's last part
    EXPECT_EQ(p.entry, 12u);
    EXPECT_EQ(p.offset, 0x1a2bu);
    EXPECT_EQ(p.texture, 3u);
}

TEST(TexturePack, PlaceNamesAndNamingThem) {
    PackPtr pack;
    EXPECT_EQ(add_zip(pack, "places.zip"), 3u);
    EXPECT_EQ(add_dir(pack, pack_file("places_dir/BG01/"), {"e12_0x1a2b_t3_x.png"}), 1u);
    EXPECT_EQ(ps2_texpack_count(pack), 0u);

    struct Want {
        const char* archive;
        uint32_t entry, offset, texture;
    } want[] = {
        {"BG01", 12, 0x1a2b, 3},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 1, 1, 1}, // 31 characters; 32 are refused
        {"BG02", 1, 0x23456789, 2},                   // nine hex digits keep their low 32 bits
        {"BG01", 12, 0x1a2b, 3},                      // root of a folder source ending in BG01/
    };
    ASSERT_EQ(ps2_texpack_places(pack), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        Ps2TexPackPlace p{};
        ASSERT_TRUE(ps2_texpack_place(pack, i, &p));
        EXPECT_STREQ(p.archive, want[i].archive) << i;
        EXPECT_EQ(p.entry, want[i].entry) << i;
        EXPECT_EQ(p.offset, want[i].offset) << i;
        EXPECT_EQ(p.texture, want[i].texture) << i;
    }
    Ps2TexPackPlace p{};
    EXPECT_FALSE(ps2_texpack_place(pack, 4, &p));

    const uint64_t x = 0x00000000000000aaull, y = 0x00000000000000bbull;
    const uint64_t names[] = {x, 0, y, x};
    const Ps2TexPackRect rects[] = {{3, 3, 8, 8}, {1, 1, 1, 1}, {2, 2, 4, 4}, {3, 3, 8, 8}};
    EXPECT_EQ(ps2_texpack_name_places(pack, names, rects), 3u);
    EXPECT_EQ(ps2_texpack_places(pack), 0u);
    EXPECT_EQ(ps2_texpack_count(pack), 2u);
    EXPECT_EQ(tag(pack, x), 50); // the zip, added first, wins over the folder
    EXPECT_EQ(tag(pack, y), 55);
    uint32_t n = 0;
    const Ps2TexPackRect* r = ps2_texpack_rects(pack, &n);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(r[0].tw, 2u);
    EXPECT_EQ(r[0].width, 4u);
    EXPECT_EQ(r[1].tw, 3u);
    EXPECT_EQ(r[1].height, 8u);
    EXPECT_EQ(ps2_texpack_name_places(pack, names, rects), 0u); // no places left
}

TEST(TexturePack, FolderSourceStaysInsideItsFolder) {
    PackPtr pack;
    const std::string folder = pack_file("folder");
    testing::internal::CaptureStderr();
    // abab (list), fafa (a link to a file outside), linked/ffff (through a
    // linked folder) and bcbc (ImageMagick's palette file); names that climb
    // out or are absolute are not taken at all, each said once.
    EXPECT_EQ(add_dir(pack, folder,
                      {"a.png", "sub/b.png", "textures.txt", "fafafafafafafafa.png", "linked/ffffffffffffffff.png",
                       "../outside/ffffffffffffffff.png", "/tmp/eeeeeeeeeeeeeeee.png", "bcbcbcbcbcbcbcbc.png"}),
              4u);
    EXPECT_EQ(tag(pack, 0xababababababababull), 71);
    EXPECT_EQ(tag(pack, 0xfafafafafafafafaull), -1);
    EXPECT_EQ(tag(pack, 0xffffffffffffffffull), -1);
    EXPECT_FALSE(ps2_texpack_has(pack, 0xeeeeeeeeeeeeeeeeull));
    const auto lines = lines_of(testing::internal::GetCapturedStderr());
    EXPECT_THAT(lines, testing::ElementsAre("texture pack " + folder +
                                                ": ../outside/ffffffffffffffff.png skipped (its name leads outside the "
                                                "pack)",
                                            "texture pack " + folder +
                                                ": /tmp/eeeeeeeeeeeeeeee.png skipped (its name leads outside the pack)",
                                            "texture pack " + folder + ": fafafafafafafafa.png unreadable (kept the original)",
                                            "texture pack " + folder +
                                                ": linked/ffffffffffffffff.png unreadable (kept the original)"));

    uint32_t w = 0, h = 0;
    uint8_t* t = ps2_texpack_load(pack, 0xbcbcbcbcbcbcbcbcull, &w, &h);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(w, 3u);
    EXPECT_EQ(h, 2u);
    EXPECT_EQ(std::vector<uint8_t>(t, t + 4), (std::vector<uint8_t>{0x4a, 0x20, 0x60, 128}));
    std::free(t);

    // A listed "textures.txt" that is not there.
    testing::internal::CaptureStderr();
    EXPECT_EQ(add_dir(pack, pack_file("spellings"), {"textures.txt", "0123456789ABCDEF.png"}), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "texture pack " + pack_file("spellings") + ": textures.txt unreadable\n");
}

// A PNG in a form the reader does not take says which form, with the pack
// it came from.
TEST(TexturePack, RefusedPngFormsAreNamed) {
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("tvk_png_forms_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    // Signature and IHDR (with its CRC) of a 2x2 RGBA picture of this depth
    // and interlace method; the reader judges these bytes first.
    auto header = [](uint8_t depth, uint8_t interlace, uint32_t side) {
        std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (int i = 3; i >= 0; --i)
            b.push_back(uint8_t(side >> (8 * i)));
        for (int i = 3; i >= 0; --i)
            b.push_back(uint8_t(side >> (8 * i)));
        b.insert(b.end(), {depth, 6, 0, 0, interlace});
        const uint32_t crc = ps2_crc32(0, b.data() + 12, 17);
        for (int i = 3; i >= 0; --i)
            b.push_back(uint8_t(crc >> (8 * i)));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"1111111111111111.png", header(16, 0, 2), "16-bit PNG, "},
        {"2222222222222222.png", header(8, 1, 2), "interlaced PNG, "},
        {"3333333333333333.png", header(8, 0, 9000), "PNG larger than 8192 pixels, "},
        {"4444444444444444.png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG file, "},
    };
    std::vector<const char*> names;
    for (const Case& c : cases) {
        tvk_test::write_bytes(folder + "/" + c.name, c.bytes);
        names.push_back(c.name);
    }
    PackPtr pack;
    testing::internal::CaptureStderr();
    EXPECT_EQ(add_dir(pack, folder, names), 4u);
    testing::internal::GetCapturedStderr();
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        uint32_t w = 0, h = 0;
        EXPECT_EQ(ps2_texpack_load(pack, std::strtoull(c.name, nullptr, 16), &w, &h), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "texture pack " + folder + ": " + c.name + " unreadable (" +
                                                                c.why + "kept the original)\n");
    }
    std::filesystem::remove_all(folder);
}

TEST(TexturePack, OpenFailures) {
    struct Case {
        const char* file;
        const char* message; // after "<path>: "
    } cases[] = {
        {"missing.zip", "not a readable .zip (or larger than 4 GiB)"},
        {"not_a_zip.zip", "not a readable .zip (or larger than 4 GiB)"},
        {"empty.zip", "no texture (<16 hex digits>.png, or textures.txt)"},
        {"folder", "a folder, not a .zip: a folder of textures comes in as a mod (with its mod.json, in the mods folder)"},
    };
    for (const Case& c : cases) {
        char text[512] = "";
        const std::string path = pack_file(c.file);
        EXPECT_EQ(ps2_texpack_open(path.c_str(), text, sizeof text), nullptr) << c.file;
        EXPECT_EQ(std::string(text), path + ": " + c.message);
    }
    char text[512] = "";
    Ps2TexPack* pack = ps2_texpack_open(pack_file("second.zip").c_str(), text, sizeof text);
    ASSERT_NE(pack, nullptr) << text;
    EXPECT_EQ(ps2_texpack_count(pack), 3u);
    ps2_texpack_close(pack);

    // Null packs answer nothing.
    EXPECT_EQ(ps2_texpack_count(nullptr), 0u);
    EXPECT_FALSE(ps2_texpack_has(nullptr, 1));
    EXPECT_EQ(ps2_texpack_name(nullptr, 0), 0u);
    EXPECT_EQ(ps2_texpack_places(nullptr), 0u);
    uint32_t n = 7;
    EXPECT_EQ(ps2_texpack_rects(nullptr, &n), nullptr);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(ps2_texpack_load(nullptr, 1, nullptr, nullptr), nullptr);
    ps2_texpack_close(nullptr);
}

TEST(TexturePack, AtMost128Sources) {
    PackPtr pack;
    const std::string folder = pack_file("spellings");
    std::string err;
    // A source that adds nothing keeps its place among the 128.
    EXPECT_EQ(add_dir(pack, folder, {"readme.txt"}, &err), 0u);
    EXPECT_EQ(err, folder + ": no texture (<16 hex digits>.png, or textures.txt)");
    for (int i = 1; i < 128; ++i)
        ASSERT_EQ(add_dir(pack, folder, {"0123456789ABCDEF.png"}), 1u) << i;
    EXPECT_EQ(add_dir(pack, folder, {"0123456789ABCDEF.png"}, &err), 0u);
    EXPECT_EQ(err, folder + ": too many packs");
    EXPECT_EQ(add_zip(pack, "second.zip", nullptr, &err), 0u);
    EXPECT_EQ(err, pack_file("second.zip") + ": too many packs");
    EXPECT_EQ(ps2_texpack_count(pack), 1u);
    EXPECT_EQ(tag(pack, 0x0123456789abcdefull), 10);
}

TEST(TexturePack, ExportRoundTrip) {
    char dir[] = "/tmp/tvk_export_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const uint64_t name = 0x00c0ffee00c0ffeeull;
    const uint8_t texels[] = {10, 20, 30, 128, 40, 50, 60, 64, 70, 80, 90, 0, 1, 2, 3, 127};
    ASSERT_TRUE(ps2_texpack_export(dir, name, texels, 2, 2));
    const std::string file = std::string(dir) + "/00c0ffee00c0ffee.png";
    const auto bytes = tvk_test::read_bytes(file);
    EXPECT_NE(access((file + ".tmp").c_str(), F_OK), 0);

    uint8_t* rgba = nullptr;
    uint32_t w = 0, h = 0;
    ASSERT_EQ(ps2_png_read(bytes.data(), bytes.size(), &rgba, &w, &h), 1);
    const uint8_t want[] = {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0, 1, 2, 3, 254};
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 16), std::vector<uint8_t>(want, want + 16));
    std::free(rgba);

    // Never over an existing file.
    const uint8_t other[16] = {};
    EXPECT_FALSE(ps2_texpack_export(dir, name, other, 2, 2));
    EXPECT_EQ(tvk_test::read_bytes(file), bytes);
    EXPECT_FALSE(ps2_texpack_export(dir, 1, other, 0, 2)); // the encoder refuses the size
    EXPECT_FALSE(ps2_texpack_export("/nonexistent/folder", 1, other, 2, 2));

    // An exported file loads back with the alpha it was exported with.
    PackPtr pack;
    ASSERT_EQ(add_dir(pack, dir, {"00c0ffee00c0ffee.png"}), 1u);
    uint8_t* back = ps2_texpack_load(pack, name, &w, &h);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 16), std::vector<uint8_t>(texels, texels + 16));
    std::free(back);
    unlink(file.c_str());
    rmdir(dir);
}

TEST(TexturePack, ParallelLoads) {
    PackPtr pack;
    testing::internal::CaptureStderr();
    add_zip(pack, "first.zip");
    add_zip(pack, "second.zip");
    add_dir(pack, pack_file("folder"), {"sub/b.png", "textures.txt"});
    testing::internal::GetCapturedStderr();
    const uint64_t names[] = {0x1111111111111111ull, 0x2222222222222222ull, 0xcafe0000cafe0000ull,
                              0xababababababababull};
    const int tags[] = {24, 22, 32, 71};
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                if (tag(pack, names[(i + t) % 4]) != tags[(i + t) % 4])
                    ++wrong[t];
        });
    for (auto& th : threads)
        th.join();
    EXPECT_THAT(wrong, testing::Each(0));
}

} // namespace
