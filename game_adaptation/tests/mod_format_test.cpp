// mod.json checks with their messages, and mods opened from folders and zips
// that Python's zipfile made.
#include "game_adaptation/ps2_mods.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Feeds JSON texts to the parser and opens mods from disk, checking the record that results, the
// reason given for a refusal and which files a mod will hand out. Small holder structs make the
// call in their constructor, keep the result and the reason text, and free the record in their
// destructor, so each test merely compares. Parsing works on text alone; opening works on a folder
// or a zip, whose files are then read or measured by a path relative to the mod. Those paths
// follow strict rules, which are tested both directly and through real mods.
std::string lib(const std::string& name) { return tvk_test::fixture("mods/lib/" + name); }

// Parses on construction. The record starts zeroed and is freed even after a failure, so
// ps2_mod_free has to accept a record that a failed parse left behind.
struct Parsed {
    Ps2Mod mod{};
    int ok = 0;
    std::string err;
    explicit Parsed(const std::string& json) {
        char buf[300];
        // The buffer starts with undefined content and is read right after, so the parser must
        // write a terminated text on success too, where it is empty.
        ok = ps2_mod_parse(&mod, json.data(), json.size(), buf, sizeof buf);
        err = buf;
    }
    ~Parsed() { ps2_mod_free(&mod); }
};

// A valid head that each case extends with its own members.
std::string doc(const std::string& more) { return R"({"format": 1, "id": "m", "name": "M")" + more + "}"; }

// Numbers may come as JSON numbers or as strings, decimal or hexadecimal: format "1", address
// "0x80100000" and entry "0x2" all pass. Members the parser does not know are ignored.
TEST(ModParse, ValidDocumentFillsTheRecord) {
    Parsed p(R"({
      "format": "1", "id": "my.mod_2-x", "name": "My mod", "version": "1.0", "author": "someone",
      "game": "SLPS-99901", "description": "d", "scope": "game", "enabled_by_default": true,
      "textures": "tex/hd", "unknown": {"nested": [1, 2]},
      "patches": [
        {"address": "0x80100000", "value": 258, "type": "u16"},
        {"type": "f32", "address": 8, "value": 1.0, "when": "once",
         "if": {"type": "u8", "address": 3, "equals": "0xFF"}}
      ],
      "files": [{"archive": "/DATA/ONE.AFS", "entry": "0x2", "file": "files/a.bin"}]
    })");
    ASSERT_EQ(p.ok, 1) << p.err;
    EXPECT_EQ(p.err, "");
    EXPECT_STREQ(p.mod.id, "my.mod_2-x");
    EXPECT_STREQ(p.mod.name, "My mod");
    EXPECT_STREQ(p.mod.game, "SLPS-99901");
    EXPECT_EQ(p.mod.scope, 1u);
    EXPECT_EQ(p.mod.enabled_by_default, 1u);
    EXPECT_STREQ(p.mod.textures, "tex/hd");
    ASSERT_EQ(p.mod.patch_count, 2u);
    // The top bit is dropped: 0x80100000 and 0x00100000 name the same place in memory.
    EXPECT_EQ(p.mod.patches[0].address, 0x00100000u);
    EXPECT_EQ(p.mod.patches[0].value, 258u);
    EXPECT_EQ(p.mod.patches[0].size, 2u);
    EXPECT_EQ(p.mod.patches[0].once, 0);
    EXPECT_EQ(p.mod.patches[0].has_if, 0);
    // An f32 value is stored as its bit pattern, and 1.0 is 0x3F800000 in IEEE 754 single
    // precision.
    EXPECT_EQ(p.mod.patches[1].value, 0x3F800000u);
    EXPECT_EQ(p.mod.patches[1].once, 1);
    EXPECT_EQ(p.mod.patches[1].has_if, 1);
    // The condition has a type and address of its own. A one-byte compare may sit at the odd
    // address 3 while the patch writes four bytes at 8.
    EXPECT_EQ(p.mod.patches[1].if_address, 3u);
    EXPECT_EQ(p.mod.patches[1].if_size, 1u);
    EXPECT_EQ(p.mod.patches[1].if_equals, 0xFFu);
    ASSERT_EQ(p.mod.file_count, 1u);
    EXPECT_STREQ(p.mod.files[0].archive, "/DATA/ONE.AFS");
    EXPECT_EQ(p.mod.files[0].entry, 2u);
    EXPECT_STREQ(p.mod.files[0].file, "files/a.bin");
}

// Some members of the wrong type are passed over, not refused: the number 5 leaves version empty
// and 7 leaves scope at 0. A long author is cut to 127 bytes, and empty arrays leave null
// pointers.
TEST(ModParse, DefaultsAndCuts) {
    Parsed p(doc(R"(, "version": 5, "scope": 7, "author": ")" + std::string(200, 'a') +
                 R"(", "patches": [], "files": [])"));
    ASSERT_EQ(p.ok, 1) << p.err;
    EXPECT_STREQ(p.mod.version, "");
    EXPECT_EQ(p.mod.scope, 0u);
    EXPECT_EQ(std::strlen(p.mod.author), 127u);
    EXPECT_EQ(p.mod.enabled_by_default, 0u);
    EXPECT_EQ(p.mod.patches, nullptr);
    EXPECT_EQ(p.mod.files, nullptr);
}

struct Case {
    const char* json;
    const char* err; // "" when the text is accepted
};

// Each text pairs with the expected reason at the same index. An empty reason means the text is
// accepted, and a null one means the JSON itself is malformed.
TEST(ModParse, EachRuleWithItsMessage) {
    const std::string id64(64, 'a');
    // The longest id that passes; one case adds a single letter to go over the limit.
    const std::string patches300 = [] {
        std::string s = ", \"patches\": [";
        // 257 patches, one over the limit. Each is valid alone, so the count is the sole reason to
        // refuse.
        for (int i = 0; i < 257; ++i)
            s += std::string(i ? "," : "") + "{\"address\": 0, \"value\": 0}";
        return s + "]";
    }();
    const std::string files65 = [] {
        std::string s = ", \"files\": [";
        // Likewise 65 valid files against a limit of 64.
        for (int i = 0; i < 65; ++i)
            s += std::string(i ? "," : "") + "{\"archive\": \"/A.AFS\", \"entry\": 0, \"file\": \"f\"}";
        return s + "]";
    }();
    const std::string texts[] = {
        "[1]", R"({"format": 1.0, "id": "m", "name": "M"})", R"({"format": 2, "id": "m", "name": "M"})",
        R"({"format": -1, "id": "m", "name": "M"})", R"({"id": "m", "name": "M"})",
        R"({"format": 1, "id": "Mod", "name": "M"})", R"({"format": 1, "id": ")" + id64 + R"(", "name": "M"})",
        R"({"format": 1, "id": ")" + id64 + R"(a", "name": "M"})", R"({"format": 1, "id": "", "name": "M"})",
        R"({"format": 1, "id": 5, "name": "M"})", R"({"format": 1, "id": "m", "name": ""})",
        R"({"format": 1, "id": "m", "name": ")" + std::string(128, 'n') + R"("})",
        doc(R"(, "scope": "everywhere")"), doc(R"(, "enabled_by_default": 1)"), doc(R"(, "textures": "../up")"),
        doc(R"(, "textures": "/abs")"), doc(R"(, "textures": "a/")"), doc(R"(, "textures": 3)"),
        doc(R"(, "patches": {})"), doc(patches300), doc(R"(, "patches": [{"type": "s8", "address": 0, "value": 0}])"),
        doc(R"(, "patches": [{"value": 0}])"), doc(R"(, "patches": [{"address": 2, "value": 0}])"),
        doc(R"(, "patches": [{"type": "u16", "address": 3, "value": 0}])"),
        doc(R"(, "patches": [{"type": "u8", "address": 3, "value": 255}])"),
        doc(R"(, "patches": [{"type": "u8", "address": 3, "value": 256}])"),
        doc(R"(, "patches": [{"type": "u8", "address": 3, "value": "0xFF"}])"),
        doc(R"(, "patches": [{"type": "u16", "address": 2, "value": 65536}])"),
        doc(R"(, "patches": [{"type": "f32", "address": 0, "value": "1.5"}])"),
        doc(R"(, "patches": [{"type": "f32", "address": 0, "value": 1e300}])"),
        doc(R"(, "patches": [{"address": 0}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0, "when": "sometimes"}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0}, {"address": 0, "value": 0, "if": {"equals": 1}}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0, "if": {"type": "u64", "address": 0, "equals": 1}}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0, "if": {"address": 2, "equals": 1}}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0, "if": {"address": 4}}])"),
        doc(R"(, "patches": [{"address": 0, "value": 0, "if": {"type": "u8", "address": 4, "equals": 300}}])"),
        doc(R"(, "files": "x")"), doc(files65),
        doc(R"(, "files": [{"archive": "DATA/A.AFS", "entry": 0, "file": "f"}])"),
        doc(R"(, "files": [{"archive": "/DATA/../A.AFS", "entry": 0, "file": "f"}])"),
        doc(R"(, "files": [{"archive": "/DATA\\A.AFS", "entry": 0, "file": "f"}])"),
        doc(R"(, "files": [{"archive": "/A.AFS", "file": "f"}])"),
        doc(R"(, "files": [{"archive": "/A.AFS", "entry": 0, "file": "../f"}])"),
        doc(R"(, "files": [{"archive": "/A.AFS", "entry": 0, "file": "a\u0000/../../x"}])"),
        doc(R"(, "files": [{"archive": "/A.AFS", "entry": 0, "file": "f"}, 4])"),
        R"({"format": 1, "id": "m", "name": "M",})",
    };
    // Patches and files are numbered from 1 in the texts, so "patch 2" is the second element. A
    // new case has to go in at the same position in both arrays.
    const char* expected[] = {
        "mod.json: not an object", "", "mod.json: format: 1 expected", "mod.json: format: 1 expected",
        "mod.json: format: 1 expected", "mod.json: id: 1 to 64 characters a-z 0-9 . _ -", "",
        "mod.json: id: 1 to 64 characters a-z 0-9 . _ -", "mod.json: id: 1 to 64 characters a-z 0-9 . _ -",
        "mod.json: id: 1 to 64 characters a-z 0-9 . _ -", "mod.json: name: 1 to 127 bytes",
        "mod.json: name: 1 to 127 bytes", "mod.json: scope: launcher or game",
        "mod.json: enabled_by_default: true or false", "mod.json: textures: a folder inside the mod",
        "mod.json: textures: a folder inside the mod", "mod.json: textures: a folder inside the mod",
        "mod.json: textures: a folder inside the mod", "mod.json: patches: an array",
        "mod.json: more than 256 patches", "mod.json: patch 1: type: u8, u16, u32 or f32",
        "mod.json: patch 1: address missing", "mod.json: patch 1: address not aligned to the type",
        "mod.json: patch 1: address not aligned to the type", "", "mod.json: patch 1: value missing or out of range", "",
        "mod.json: patch 1: value missing or out of range", "mod.json: patch 1: value missing or out of range",
        "mod.json: patch 1: value missing or out of range", "mod.json: patch 1: value missing or out of range",
        "mod.json: patch 1: when: always or once", "mod.json: patch 2: if: address / type",
        "mod.json: patch 1: if: address / type",
        "mod.json: patch 1: if: equals missing, out of range or address not aligned",
        "mod.json: patch 1: if: equals missing, out of range or address not aligned",
        "mod.json: patch 1: if: equals missing, out of range or address not aligned", "mod.json: files: an array",
        "mod.json: more than 64 files",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 1: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed",
        "mod.json: file 2: archive (\"/DIR/NAME.AFS\"), entry and file (inside the mod) needed", nullptr,
    };
    // Catches a case added to one array alone. It cannot notice two reasons in swapped order.
    static_assert(std::size(texts) == std::size(expected));
    for (size_t i = 0; i < std::size(texts); ++i) {
        Parsed p(texts[i]);
        SCOPED_TRACE(texts[i].substr(0, 200));
        if (!expected[i]) { // the JSON reader's own reason
            EXPECT_EQ(p.ok, 0);
            EXPECT_EQ(p.err.rfind("mod.json: line 1: ", 0), 0u) << p.err;
            continue;
        }
        // An empty expected reason turns into 1 and any other into 0, which is how ok reports
        // success.
        EXPECT_EQ(p.ok, expected[i][0] == 0);
        EXPECT_EQ(p.err, expected[i]);
        // This matters for cases such as a good first patch followed by a bad second one, where
        // part of the array was already filled when the parse gave up.
        if (!p.ok) { // a failed parse leaves no arrays behind
            EXPECT_EQ(p.mod.patches, nullptr);
            EXPECT_EQ(p.mod.patch_count, 0u);
            EXPECT_EQ(p.mod.files, nullptr);
        }
    }
}

// Twelve bytes hold eleven characters and the terminator, so the reason ends after the "t" of
// "textures". The numeric scope is passed over on the way and does not become the first error.
TEST(ModParse, ReasonIsCutToTheBuffer) {
    Ps2Mod mod{};
    char buf[12];
    std::string t = doc(R"(, "scope": 1.5e3, "textures": "..")");
    EXPECT_EQ(ps2_mod_parse(&mod, t.data(), t.size(), buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "mod.json: t");
}

// The rule applies to whole path parts: ".." is refused as a part but allowed within a name, as in
// "a..b". Empty parts, single dots, backslashes, colons and control characters are refused as
// well.
TEST(ModPath, InsideTheModOnly) {
    const struct {
        const char* path;
        int ok;
    } cases[] = {
        {"a", 1},      {"a/b.png", 1}, {"a..b/c", 1}, {".hidden", 1}, {"", 0},     {"/a", 0},     {"a/", 0},
        {"a//b", 0},   {"./a", 0},     {"a/./b", 0},  {"..", 0},      {"a/..", 0}, {"a\\b", 0},   {"c:x", 0},
        {"a\tb", 0},   {"a\nb", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ps2_mod_path_ok(c.path), c.ok) << c.path;
    // The limit is 255 characters, and a null path is answered with 0.
    EXPECT_EQ(ps2_mod_path_ok(std::string(255, 'x').c_str()), 1);
    EXPECT_EQ(ps2_mod_path_ok(std::string(256, 'x').c_str()), 0);
    EXPECT_EQ(ps2_mod_path_ok(nullptr), 0);
}

// Opens on construction, with the path and the name passed separately so a test can give a name
// that differs from the file's.
struct Opened {
    Ps2Mod mod{};
    int ok;
    std::string err;
    Opened(const std::string& path, const char* name, int zip) {
        // The preset text shows whether the call writes the buffer even when it has no reason to
        // give.
        char buf[300] = "untouched";
        ok = ps2_mod_open(&mod, path.c_str(), name, zip, buf, sizeof buf);
        err = buf;
    }
    ~Opened() { ps2_mod_free(&mod); }
    std::string read(const char* rel, size_t max = 1 << 20) {
        // The preset 99 must become 0 on failure, so a caller who looks at the size alone sees
        // nothing to use.
        size_t size = 99;
        uint8_t* b = ps2_mod_read(&mod, rel, max, &size);
        // Null means failure. An empty file returns a buffer with size 0, which this function
        // turns into an empty string.
        if (!b) {
            EXPECT_EQ(size, 0u);
            return "<null>";
        }
        std::string s(reinterpret_cast<char*>(b), size);
        // The buffer belongs to the caller and is released with std::free.
        std::free(b);
        return s;
    }
    // The declared size as text, "-" when the file is not there.
    std::string size_of(const char* rel) {
        uint64_t n = 99;
        if (!ps2_mod_file_size(&mod, rel, &n)) {
            EXPECT_EQ(n, 0u);
            return "-";
        }
        return std::to_string(n);
    }
};

// The 5,000 bytes start 3, 10, 17 and must match files/data.bin in both the folder and the zip
// fixture.
std::string payload() {
    std::string s(5000, 0);
    for (int i = 0; i < 5000; ++i)
        s[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return s;
}

TEST(ModOpen, FolderMod) {
    Opened m(lib("folder_ok"), "folder_ok", 0);
    ASSERT_EQ(m.ok, 1) << m.err;
    EXPECT_EQ(m.err, "");
    EXPECT_STREQ(m.mod.id, "folder.ok");
    EXPECT_EQ(m.mod.is_zip, 0u);
    EXPECT_EQ(m.mod.is_pack, 0u);
    EXPECT_EQ(m.mod.path, lib("folder_ok"));
    EXPECT_EQ(m.read("files/data.bin"), payload());
    // A file one byte over the limit is refused whole, not cut short.
    EXPECT_EQ(m.read("files/data.bin", 4999), "<null>");
    // An empty string here, and not "<null>", keeps an empty file distinct from one that is
    // absent.
    EXPECT_EQ(m.read("empty.bin"), "");
    EXPECT_EQ(m.read("files/none.bin"), "<null>");
    EXPECT_EQ(m.read("files"), "<null>"); // a folder
    // Declared sizes, with the rules of reading and nothing read.
    EXPECT_EQ(m.size_of("files/data.bin"), "5000");
    EXPECT_EQ(m.size_of("empty.bin"), "0");
    for (const char* p : {"files/none.bin", "files", "link.txt", "up/outside.txt", "pipe", "../outside.txt", "/etc/passwd"})
        EXPECT_EQ(m.size_of(p), "-") << p;
}

// The list mixes paths that break the rules for names, such as "files//data.bin", with well-formed
// ones like "link.txt". The second kind passes the check of the text and has to be refused when
// the file is opened.
TEST(ModOpen, FolderModNeverReadsOutsideItself) {
    Opened m(lib("folder_ok"), "folder_ok", 0);
    ASSERT_EQ(m.ok, 1);
    for (const char* p : {"/etc/passwd", "../outside.txt", "files/../files/data.bin", "files//data.bin", "files\\data.bin",
                          "link.txt", "up/outside.txt", "pipe"})
        EXPECT_EQ(m.read(p), "<null>") << p;
}

TEST(ModOpen, ZipMod) {
    Opened m(lib("zip_ok.zip"), "zip_ok.zip", 1);
    ASSERT_EQ(m.ok, 1) << m.err;
    EXPECT_STREQ(m.mod.id, "zip.ok");
    EXPECT_EQ(m.mod.is_zip, 1u);
    EXPECT_EQ(m.mod.scope, 1u);
    EXPECT_EQ(m.mod.enabled, 1u); // from enabled_by_default
    EXPECT_EQ(m.read("files/data.bin"), payload());
    // Names in a zip are matched exactly: two files that differ in case alone are separate, and a
    // third spelling finds neither.
    EXPECT_EQ(m.read("Files/Data.bin"), "other case");
    EXPECT_EQ(m.read("files/DATA.bin"), "<null>");
    EXPECT_EQ(m.read("files"), "<null>");
    EXPECT_EQ(m.read("files/data.bin", 100), "<null>");
    EXPECT_EQ(m.size_of("files/data.bin"), "5000");  // from the central directory
    // Ten is the length of "other case", so the size belongs to this entry and not to its namesake
    // of 5,000 bytes.
    EXPECT_EQ(m.size_of("Files/Data.bin"), "10");
    EXPECT_EQ(m.size_of("files/DATA.bin"), "-");
    EXPECT_EQ(m.size_of("files"), "-");
    EXPECT_EQ(m.size_of("../files/data.bin"), "-");
    Opened s(lib("stored.zip"), "stored.zip", 1);
    ASSERT_EQ(s.ok, 1) << s.err;
    EXPECT_EQ(s.read("a/b/c.txt"), "deep");
}

// The id is "pack-" and the file name without its extension, in lower case, with characters an id
// may not hold turned into "-": "Mix Pack!" gives "pack-mix-pack-". The name keeps its spelling,
// and the pack starts switched off.
TEST(ModOpen, ZipWithoutModJsonIsATexturePack) {
    const struct {
        const char* file;
        const char* id;
        const char* name;
    } cases[] = {{"ab.zip", "pack-ab", "ab"}, {"Mix Pack!.zip", "pack-mix-pack-", "Mix Pack!"},
                 {"junk.zip", "pack-junk", "junk"}};
    for (const auto& c : cases) {
        Opened m(lib(c.file), c.file, 1);
        ASSERT_EQ(m.ok, 1) << c.file << ": " << m.err;
        EXPECT_STREQ(m.mod.id, c.id);
        EXPECT_STREQ(m.mod.name, c.name);
        EXPECT_EQ(m.mod.is_pack, 1u);
        EXPECT_EQ(m.mod.enabled, 0u);
        EXPECT_STREQ(m.mod.description, "Pack de textures (.zip sans mod.json)");
    }
    std::string long_name = std::string(100, 'Q') + ".zip";
    // The path is ab.zip but the id follows the name passed in. It is cut to 64 characters: five
    // of "pack-" and 59 of the hundred letters.
    Opened l(lib("ab.zip"), long_name.c_str(), 1);
    EXPECT_EQ(std::strlen(l.mod.id), 64u);
    EXPECT_EQ(std::string(l.mod.id), "pack-" + std::string(59, 'q'));
    // Nothing is left of ".zip" without its extension, so there is no id to build and the same
    // archive is refused.
    Opened shortname(lib("ab.zip"), ".zip", 1);
    EXPECT_EQ(shortname.ok, 0);
    EXPECT_EQ(shortname.err, ".zip: not a mod");
}

TEST(ModOpen, FailuresAndTheirReasons) {
    Opened none(lib("no_json"), "no_json", 0);
    EXPECT_EQ(none.ok, 0);
    // A folder without mod.json fails silently. The empty text replaces the preset one, so a
    // caller can tell this case from a broken mod.
    EXPECT_EQ(none.err, "");
    Opened bad(lib("bad_json"), "bad_json", 0);
    EXPECT_EQ(bad.ok, 0);
    EXPECT_EQ(bad.err, "mod.json: id: 1 to 64 characters a-z 0-9 . _ -");
    Opened missing(lib("missing"), "missing", 0);
    EXPECT_EQ(missing.ok, 0);
    // 1,101 characters, too many for the record's path field. The call refuses the path instead of
    // cutting it, which could name some other file.
    std::string far = "/" + std::string(1100, 'x');
    Opened toolong(far, "x", 0);
    EXPECT_EQ(toolong.ok, 0);
    EXPECT_EQ(toolong.err, "path too long");
    // The path in the record stays empty, so no partial path is left behind.
    EXPECT_EQ(toolong.mod.path[0], 0);
}

} // namespace
