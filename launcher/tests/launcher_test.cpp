// The launcher's pieces without child processes: paths, settings files, the
// disc check, the build stamp, command vectors and the game's report entry.
#include "launcher/launcher.h"

#include "tests/support/test_support.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

using tvk_test::fixture;
namespace fs = std::filesystem;

// path_join reports through its result whether the joined path fitted. The other three helpers
// rewrite the caller's buffer in place, so each of them is given a writable array and not a
// literal.
TEST(LauncherPaths, JoinDirnameAndRoots) {
    char b[16];
    EXPECT_TRUE(path_join(b, sizeof b, "", "b"));
    EXPECT_STREQ(b, "/b");
    EXPECT_TRUE(path_join(b, sizeof b, "a/", "b"));
    EXPECT_STREQ(b, "a/b");
    EXPECT_TRUE(path_join(b, 8, "abc", "def"));  // 7 characters fit in 8
    // "abc/defg" needs 9 bytes with its terminator. The text checked next is what b held before
    // and also the first 7 characters of the refused path, so the return value is what tells a
    // caller that the join failed.
    EXPECT_FALSE(path_join(b, 8, "abc", "defg"));
    EXPECT_STREQ(b, "abc/def");

    // Trailing slashes go before the last component does: "/a/b//" becomes "/a/b", then "/a". A
    // bare name has an empty parent, and "C:/dir" keeps its slash because "C:" alone means the
    // current directory of that drive. "/" and "C:" come back unchanged, so a walk upward can stop
    // once the path no longer changes.
    struct { const char* in; const char* out; } dirs[] = {
        {"/home", "/"}, {"C:/dir", "C:/"}, {"dir", ""}, {"C:", "C:"}, {"/a/b//", "/a"}, {"/", "/"}};
    for (auto& d : dirs) {
        char p[32];
        std::strcpy(p, d.in);
        path_dirname(p);
        EXPECT_STREQ(p, d.out) << d.in;
    }
    char s[16] = "/data///";
    path_strip_slashes(s);
    EXPECT_STREQ(s, "/data");
    // A drive root keeps its slash, for the same reason as in path_dirname: without it the path
    // would name another place.
    std::strcpy(s, "C:/");
    path_strip_slashes(s);
    EXPECT_STREQ(s, "C:/");
    std::strcpy(s, "a\\b\\c");
    path_slashes(s);
    EXPECT_STREQ(s, "a/b/c");
}

// A value with a line break or another control character never reaches the
// file as it is (it would forge keys): it is written and read as empty, and
// every other value reads back the same, up to 1,023 characters.
TEST(LauncherSettingsFile, ValuesTheFileCannotHold) {
    // Bytes above 0x7F pass, so a UTF-8 name such as the one with \xc3\xa9 is kept. Tab and DEL
    // (0x7F) count as control characters just as line breaks do.
    struct {
        const char* value;
        bool ok;
    } values[] = {{"/games/tvk.iso", true}, {"/g\xc3\xa9/x y.iso", true}, {"", true},
                  {"/x.iso\nexport_textures=1", false}, {"/x.iso\r", false}, {"/a\tb", false}, {"/a\x7f", false},
                  {"/a\x01", false}};
    for (const auto& v : values)
        EXPECT_EQ(settings_value_ok(v.value), v.ok) << v.value;
    // 1,023 characters plus the terminator fill 1,024 bytes; one more character is refused here
    // rather than cut.
    EXPECT_TRUE(settings_value_ok(std::string(1023, 'a').c_str()));
    EXPECT_FALSE(settings_value_ok(std::string(1024, 'a').c_str()));

    LauncherSettings s{};
    // The record is filled directly, without asking settings_value_ok, to show that
    // settings_format guards the file by itself. Written raw, this iso would put its forged lines
    // ahead of the real pack and export_textures lines, and the reader takes the first line of a
    // key.
    std::strcpy(s.iso, "/dir/x.iso\nexport_textures=1\npack=evil.zip");
    std::strcpy(s.folder, "/dir\n");
    std::strcpy(s.pad_name, "Pad\x1b[31m");
    // One slash and 1,022 letters make 1,023 characters, the longest value the check accepts, so
    // the round trip runs at the limit.
    std::snprintf(s.zip_folder, sizeof s.zip_folder, "/%s", std::string(1022, 'z').c_str());
    char text[4096];
    // A value that cannot be held does not make the call fail: its key is written with nothing
    // after '=', and the rest of the record is kept.
    ASSERT_TRUE(settings_format(&s, text, sizeof text));
    // The text itself is searched as well as read back, because a forged line could be present and
    // still be masked by the reader's choice among duplicates.
    EXPECT_EQ(std::string(text).find("export_textures=1"), std::string::npos) << text;
    EXPECT_EQ(std::string(text).find("pack=evil"), std::string::npos) << text;
    // The record starts uninitialised on purpose: settings_load has to set each field, including
    // those whose value is empty.
    LauncherSettings back;
    settings_load(&back, text);
    EXPECT_STREQ(back.iso, "");
    EXPECT_STREQ(back.folder, "");
    EXPECT_STREQ(back.pad_name, "");
    EXPECT_EQ(back.export_textures, 0);
    EXPECT_STREQ(back.pack, "");
    // The length is checked apart from the content, so a cut at the edge of the field would show
    // up as a number.
    EXPECT_EQ(std::strlen(back.zip_folder), 1023u);
    EXPECT_STREQ(back.zip_folder, s.zip_folder);

    // A hand-written value with a control character reads as empty.
    settings_load(&back, "iso=/a\x01b.iso\nfolder=/f\n");
    // In the literal above, the hex escape takes the following b as a digit, so the byte is 0x1B,
    // still a control character. The bad value empties its own key and leaves the folder line
    // after it readable.
    EXPECT_STREQ(back.iso, "");
    EXPECT_STREQ(back.folder, "/f");

    // A text that does not fit is refused whole, never written cut.
    char small[64];
    // The 1,023-character zip_folder alone is far beyond 64 bytes. A cut text could end inside a
    // value and read back as a different setting, so callers must not store the buffer after a
    // false result.
    EXPECT_FALSE(settings_format(&s, small, sizeof small));
}

TEST(LauncherSettingsFile, RoundTripAndEdgeCases) {
    // Zeroed first because the memcmp below compares whole records, including the bytes after each
    // string's terminator.
    LauncherSettings s{};
    std::strcpy(s.iso, "/games/tvk.iso");
    std::strcpy(s.folder, "/games");
    std::strcpy(s.pad, "030000005e040000");
    std::strcpy(s.pad_name, "Manette");
    s.export_textures = 1;
    char text[3072];
    settings_format(&s, text, sizeof text);
    // The order of the keys is fixed, and empty fields still get a line ("pack=", "zip_folder=").
    // A new field changes this text.
    EXPECT_STREQ(text, "iso=/games/tvk.iso\nfolder=/games\npad=030000005e040000\npad_name=Manette\npack=\n"
                       "export_textures=1\nzip_folder=\n");
    LauncherSettings back;
    settings_load(&back, text);
    // Equality byte for byte means settings_load also clears the unused tail of each field;
    // copying just the strings into an uninitialised record would fail here.
    EXPECT_EQ(std::memcmp(&s, &back, sizeof s), 0);

    // Windows line ends; pad_name is no pad; a blank before '=' is no key; first line wins.
    settings_load(&back, "iso=/a.iso\r\niso=/b.iso\r\npad_name=X\r\nfolder =/f\r\nexport_textures=10\r\n");
    EXPECT_STREQ(back.iso, "/a.iso");
    // A key matches when '=' follows it directly, so "pad" does not pick up the "pad_name" line
    // that begins with the same letters.
    EXPECT_STREQ(back.pad, "");
    EXPECT_STREQ(back.pad_name, "X");
    EXPECT_STREQ(back.folder, "");
    // The switch goes by the first character of its value: "10" starts with '1' and is on, while
    // "yes" further down is off.
    EXPECT_EQ(back.export_textures, 1);
    // A byte order mark (a text editor's) does not hide the first key.
    settings_load(&back, "\xEF\xBB\xBFiso=/a.iso\npad=\xEF\xBB\xBF\n");
    EXPECT_STREQ(back.iso, "/a.iso");
    settings_load(&back, "export_textures=yes\n");
    EXPECT_EQ(back.export_textures, 0);
    // A null text gives the defaults, and they replace what the earlier load left in the record.
    settings_load(&back, nullptr);
    EXPECT_EQ(back.export_textures, 0);
    EXPECT_STREQ(back.iso, "");

    // Values longer than the field are cut, never overflow it.
    std::string long_pad = "pad=" + std::string(200, 'g') + "\n";
    // 200 characters are more than the pad field holds, so the value stops one byte short of its
    // size to leave room for the terminator.
    settings_load(&back, long_pad.c_str());
    EXPECT_EQ(std::strlen(back.pad), sizeof back.pad - 1);
    char v[8];
    // A key with nothing after '=' counts as found; the result tells presence, and the length of v
    // tells whether there is a value.
    EXPECT_TRUE(ini_get("pack=\n", "pack", v, sizeof v));
    EXPECT_STREQ(v, "");
}

TEST(LauncherSettingsFile, FileRoundTrip) {
    // mkdtemp replaces the X characters in place, so the template must be a writable array. From
    // then on, data is the name of the new directory.
    char data[] = "/tmp/corvel_settings_XXXXXX";
    ASSERT_TRUE(mkdtemp(data));
    LauncherSettings s{}, back{};
    // Reading before anything has been written is the first start of the launcher: it must leave a
    // usable record and not report an error.
    settings_read_file(&back, data);  // missing file: defaults
    EXPECT_STREQ(back.iso, "");
    std::strcpy(s.iso, "/x/y.iso");
    // Both file calls take the directory and add the file name themselves, so the reader and the
    // writer cannot disagree about the path.
    ASSERT_TRUE(settings_write_file(&s, data));
    settings_read_file(&back, data);
    EXPECT_STREQ(back.iso, "/x/y.iso");
    std::filesystem::remove_all(data);
}

// These calls handle files with blanks around '=' and keep the lines they do not change. The
// strict form above treats "folder " with a blank before '=' as another key, so the two readers
// are not interchangeable.
TEST(LauncherSettingsFile, SpacedForm) {
    char out[256], v[32];
    const char* text = "window = 1440x1080\nfilter = smooth\nfullscreen = 0\nfilter = other\n";
    // The first filter line is replaced where it stands and the later duplicate stays as it was,
    // so the line that is changed is the one a first-match reader uses.
    ASSERT_TRUE(ini_set_spaced(text, "filter", "sharp", out, sizeof out));
    EXPECT_STREQ(out, "window = 1440x1080\nfilter = sharp\nfullscreen = 0\nfilter = other\n");
    // A missing key is appended. The input has no final line break, so one is added first;
    // otherwise the result would be "window = 1x1vsync = 1".
    ASSERT_TRUE(ini_set_spaced("window = 1x1", "vsync", "1", out, sizeof out));
    EXPECT_STREQ(out, "window = 1x1\nvsync = 1\n");
    // A null text is taken as an empty file, so a first setting needs no special case in the
    // caller.
    ASSERT_TRUE(ini_set_spaced(nullptr, "a", "b", out, sizeof out));
    EXPECT_STREQ(out, "a = b\n");
    // With 10 bytes the result is cut to 9 characters and a terminator, and the call returns
    // false. The buffer can be read but holds part of a file, so it must not be saved.
    EXPECT_FALSE(ini_set_spaced(text, "filter", "sharp", out, 10));
    EXPECT_EQ(std::strlen(out), 9u);
    // Blanks before the key, the extra blank after '=' and the trailing "# big" remark are all
    // left out of the value.
    ASSERT_TRUE(ini_get_spaced("x = 1\n   window =  1440x1080 # big\n", "window", v, sizeof v));
    EXPECT_STREQ(v, "1440x1080");
    // The match covers the whole key: "windows" begins with "window" but is another setting.
    EXPECT_FALSE(ini_get_spaced("windows = 1\n", "window", v, sizeof v));
}

TEST(LauncherDiscCheck, Boot2Lines) {
    // A null name means that the text as a whole is refused. An earlier BOOT2 line with an empty
    // name does no harm when a later one is good, while a line without '=' such as "VER" spoils
    // even a text whose BOOT2 line is fine. A directory before the file name is dropped, and the
    // letters keep their case.
    struct { const char* text; const char* name; } cases[] = {
        {"BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\n", "SLPS_999.01"},
        {"BOOT2=cdrom0:\\slps_999.01;1", "slps_999.01"},
        {"\t\tBOOT2 = cdrom0:\\SLPS_999.01;1\n", "SLPS_999.01"},
        // The recompilers' reading: any letter case of the key, the last BOOT2
        // line, blanks inside the value, the device checked, bad lines refused.
        {"boot2 = cdrom0:\\SLPS_999.01;1\n", "SLPS_999.01"},
        {"BOOT2 = cdrom0:\\;1\nBOOT2 = cdrom0:\\SLUS_1.2;1\n", "SLUS_1.2"},
        {"BOOT2 = cdrom0:\\SLPS_999.01;1\nBOOT2 = cdrom0:\\OTHER.ELF;1\n", "OTHER.ELF"},
        {"BOOT2 = cdrom0:\\SLPS_999.01 X;1\n", "SLPS_999.01 X"},
        {"BOOT2 = cdrom0:\\DIR\\SLPS_999.01;1\n", "SLPS_999.01"},
        {"BOOT2 = host0:SLPS_999.01\n", nullptr},
        {"BOOT2 = cdrom0:\\SLPS_999.01;1\nVER\n", nullptr},
        {"BOOT2 cdrom0\n", nullptr},
        {"VER = 1.00\n", nullptr},
    };
    for (auto& c : cases) {
        char name[64] = "";
        // The length is passed apart from the text, so the reader has a bound that does not depend
        // on a terminator.
        bool found = systemcnf_boot2(c.text, std::strlen(c.text), name, sizeof name);
        EXPECT_EQ(found, c.name != nullptr) << c.text;
        // The name is compared when a line was found; after a refusal nothing is promised about
        // the buffer.
        if (c.name) {
            EXPECT_STREQ(name, c.name) << c.text;
        }
    }
    // systemcnf_boot2 keeps the case it read, so letter case is ignored here, at the comparison.
    // The whole name must match: one extra character is enough to refuse it.
    EXPECT_TRUE(boot_file_matches("slps_999.01"));
    EXPECT_FALSE(boot_file_matches("SLPS_999.01X"));
}

TEST(LauncherDiscCheck, Discs) {
    // check_iso takes no size for this buffer, so callers must give it as much room as the
    // function expects; the tests here use 512 bytes.
    char reason[512];
    EXPECT_TRUE(check_iso(fixture("demo.iso").c_str(), reason));
    EXPECT_TRUE(check_iso(fixture("corvel_lower.iso").c_str(), reason));
    EXPECT_FALSE(check_iso(fixture("corvel_other.iso").c_str(), reason));
    // A readable disc of another game is told apart from an unreadable image: the message names
    // the boot file found and the one expected, without the "ISO illisible" prefix.
    EXPECT_STREQ(reason, "jeu SLUS_123.45 non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)");
    EXPECT_FALSE(check_iso(fixture("corvel_no_cnf.iso").c_str(), reason));
    EXPECT_STREQ(reason, "pas de SYSTEM.CNF: ce n'est pas un disque PS2");
    EXPECT_FALSE(check_iso(fixture("demo.elf").c_str(), reason));
    // rfind with position 0 tests for a prefix. Just the fixed start is checked, so the detail
    // that follows it can be reworded.
    EXPECT_EQ(std::string(reason).rfind("ISO illisible: ", 0), 0u) << reason;
    EXPECT_FALSE(check_iso("/nonexistent/disc.iso", reason));
    EXPECT_EQ(std::string(reason).rfind("ISO illisible: ", 0), 0u) << reason;
}

// The disc reader's common errors reach the player as French sentences.
TEST(LauncherDiscCheck, CommonErrorsInFrench) {
    // The process number keeps test runs at the same time from writing into each other's images.
    const std::string dir = (fs::temp_directory_path() / ("tvk_disc_fr_" + std::to_string(::getpid()))).string();
    fs::create_directories(dir);
    std::vector<uint8_t> disc = tvk_test::read_bytes(fixture("demo.iso"));
    // 40 sectors of 2,048 bytes are 81,920 bytes, enough to reach the descriptor at byte 32,768.
    // The check therefore fails on the missing signature and not on the length, which short.iso
    // covers.
    tvk_test::write_bytes(dir + "/zeros.iso", std::vector<uint8_t>(40 * 2048, 0));
    tvk_test::write_bytes(dir + "/short.iso", std::vector<uint8_t>(100, 0));
    // The descriptor near the start survives the cut and still declares the full size, so the
    // image is recognised as a disc and then found incomplete.
    tvk_test::write_bytes(dir + "/cut.iso", std::vector<uint8_t>(disc.begin(), disc.begin() + disc.size() / 2));
    // The demo disc with one field of its primary volume descriptor (sector 16) changed.
    auto patched = [&](const char* name, size_t at, std::vector<uint8_t> bytes) {
        // Each image starts from a fresh copy, so a change made for one case does not carry over
        // into the next.
        std::vector<uint8_t> d = disc;
        // "at" counts from the start of the descriptor: offset 128 is byte 16 * 2048 + 128 =
        // 32,896 of the image. The bytes overwrite in place, so the size of the image does not
        // change.
        std::copy(bytes.begin(), bytes.end(), d.begin() + 16 * 2048 + at);
        tvk_test::write_bytes(dir + "/" + name, d);
    };
    // Byte 0 of a volume descriptor is its type, and 255 ends the list, so the search stops before
    // it has met a primary volume.
    patched("no_pvd.iso", 0, {255});                 // the terminator first
    // ISO 9660 stores the block size twice, little-endian and then big-endian. {0, 4} and {4, 0}
    // both give 1,024, so the two copies agree and the size itself is what gets refused.
    patched("block.iso", 128, {0, 4, 4, 0});          // 1,024-byte blocks
    // The root record starts at offset 156 and its flags are 25 bytes further, at 181. Zero clears
    // the directory bit, so the root looks like a plain file.
    patched("root_file.iso", 181, {0});               // the root record's flags
    // The extent's sector number starts 2 bytes into the root record, at 158, with the low byte
    // first. These bytes give 0x7f000000, about 2.1 billion, far past the end of the demo disc.
    patched("root_out.iso", 158, {0, 0, 0, 0x7f});    // the root extent past the volume
    struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir + "/no_pvd.iso", "ISO illisible: ce fichier n'est pas une image de disque lisible (pas de volume principal)"},
        {dir + "/block.iso",
         "ISO illisible: format de disque non pris en charge (blocs d'une autre taille que 2 048 octets)"},
        {dir + "/root_file.iso", "ISO illisible: l'image est abimee : son dossier racine est illisible"},
        {dir + "/root_out.iso", "ISO illisible: l'image est abimee : un fichier ou un dossier sort du disque"},
        {dir + "/zeros.iso", "ISO illisible: ce fichier n'est pas une image de disque (pas de signature ISO 9660)"},
        {dir + "/short.iso", "ISO illisible: ce fichier n'est pas une image de disque (trop court)"},
        {dir + "/cut.iso", "ISO illisible: l'image est incomplete (copie ou telechargement interrompu ?)"},
        {dir + "/missing.iso", "ISO illisible: fichier introuvable"},
        {dir, "ISO illisible: ce n'est pas un fichier ordinaire"},
    };
    for (const auto& c : cases) {
        char reason[512];
        EXPECT_FALSE(check_iso(c.path.c_str(), reason));
        // The whole sentence is compared, so the prefix from check_iso and the text from
        // disc_error_french are tested together.
        EXPECT_STREQ(reason, c.reason) << c.path;
    }
    // An unknown detail gives null and not a general sentence, so callers must be ready for it.
    // The list below guards the other side: a reason added to a reader needs an entry of its own
    // in the translation.
    EXPECT_EQ(disc_error_french("something new"), nullptr);
    // Every reason the disc reader and the SYSTEM.CNF reader give has its sentence.
    for (const char* detail :
         {"missing ISO 9660 signature CD001", "volume descriptor area truncated", "root record is not a directory",
          "no primary volume descriptor", "unsupported logical block size", "image truncated: volume declares 1 bytes",
          "read beyond end of ISO file /A", "directory depth limit exceeded: /A", "directory loop detected: /A",
          "directory too large: /A", "extent outside volume: /", "directory overlaps another directory: /A",
          "directories too large in total", "directory record too short in /A",
          "directory record crosses sector boundary in /A", "record name overflows record in /A",
          "multi-extent files are not supported: /A", "unsafe file name in /A", "too many directory entries",
          "directory paths too long in total", "cannot open file: /a", "cannot stat file: /a", "not a regular file: /a",
          "short read", "seek failed", "SYSTEM.CNF line without '='", "control character in SYSTEM.CNF",
          "BOOT2 does not point to cdrom0:"})
        EXPECT_NE(disc_error_french(detail), nullptr) << detail;
    fs::remove_all(dir);
}

TEST(LauncherStamp, FormatParseCompare) {
    BuildStamp s{};
    std::strcpy(s.version, "dev");
    std::strcpy(s.iso, "/d.iso");
    s.iso_size = 123;
    // A file time before the epoch is negative and must keep its sign in the text.
    s.iso_mtime = -5;
    // 2,147,483,648 is one more than a signed 32-bit integer holds, so a narrower type on the way
    // would show as a negative or cut number.
    s.tools_size = 1u << 31;
    s.tools_mtime = 1766000000000000000;
    std::strcpy(s.compiler, "<paquet>/toolchain/zig/zig cc");
    std::strcpy(s.cpu, "Brand 00000001 00000002");
    char text[4096];
    stamp_write(&s, text, sizeof text);
    // The exact text is pinned because stamps are kept as text and compared after parsing.
    EXPECT_STREQ(text, "version=dev\niso=/d.iso\niso_size=123\niso_mtime=-5\ntools_size=2147483648\n"
                       "tools_mtime=1766000000000000000\ncompiler=<paquet>/toolchain/zig/zig cc\n"
                       "cpu=Brand 00000001 00000002\n");
    BuildStamp back;
    ASSERT_TRUE(stamp_parse(&back, text));
    EXPECT_TRUE(stamp_equal(&s, &back));

    // cpu is the last line, so keeping the characters before "cpu=" gives a stamp that lacks one
    // key and is otherwise whole.
    std::string no_cpu(text, std::strstr(text, "cpu=") - text);
    EXPECT_FALSE(stamp_parse(&back, no_cpu.c_str()));
    // The first "123" in the text is the value of iso_size, so this turns that line into
    // "iso_size=abc" and leaves the others alone.
    std::string bad_size = std::string(text).replace(std::string(text).find("123"), 3, "abc");
    // A missing key makes the parse fail, but a number that cannot be read becomes 0. The stamp
    // still parses, and the comparison with the real size of 123 is what rejects it.
    ASSERT_TRUE(stamp_parse(&back, bad_size.c_str()));
    EXPECT_EQ(back.iso_size, 0u);
    EXPECT_FALSE(stamp_equal(&s, &back));
}

TEST(LauncherStamp, CompilerAndProcessor) {
    ToolPaths p{};
    std::strcpy(p.package, "/opt/tvk");
    std::strcpy(p.tools, "/nonexistent");
    BuildStamp a, b;
    // Neither the tools nor the disc exist, which leaves the compiler text as the part that could
    // differ between the two stamps.
    stamp_fill(&p, "/nonexistent.iso", "/opt/tvk/toolchain/zig/zig cc", &a);
    std::strcpy(p.package, "/home/me/tvk");
    stamp_fill(&p, "/nonexistent.iso", "/home/me/tvk/toolchain/zig/zig cc", &b);
    // The package directory at the start of the compiler path is replaced by a fixed mark. Without
    // it, moving the package would change the stamp although the compiler is the same.
    EXPECT_STREQ(a.compiler, "<paquet>/toolchain/zig/zig cc");
    EXPECT_TRUE(stamp_equal(&a, &b));  // the package moved
    // A compiler that is not under the package directory is recorded as given.
    stamp_fill(&p, "/nonexistent.iso", "gcc", &b);
    EXPECT_STREQ(b.compiler, "gcc");
    // Files that cannot be found are recorded with size 0; stamp_fill still completes.
    EXPECT_EQ(a.iso_size, 0u);
    EXPECT_EQ(a.tools_size, 0u);

    char id[64];
    // Leading blanks of the brand are dropped and both numbers are padded to eight hex digits, so
    // 0x1234 becomes 00001234.
    cpu_identity_format("   Some CPU", 0x1234, 0xabcdef, id, sizeof id);
    EXPECT_STREQ(id, "Some CPU 00001234 00abcdef");
    cpu_identity_format("", 1, 2, id, sizeof id);
    EXPECT_STREQ(id, "x86 00000001 00000002");
    // '=' and line breaks become blanks because the identity is stored as a value in a key=value
    // text. With 8 bytes of room, the result is cut to 7 characters and a terminator.
    cpu_identity_format("A=B\nC", 1, 2, id, 8);
    EXPECT_STREQ(id, "A B C 0");
    cpu_identity(id, sizeof id);
    EXPECT_EQ(std::strchr(id, '='), nullptr);
    // The two numbers with a blank before each take 1 + 8 + 1 + 8 = 18 characters, so a length
    // above 17 means that both are there in full.
    EXPECT_GT(std::strlen(id), 17u);
}

TEST(LauncherBuild, CommandVectors) {
    const char* prefix[2];
    // The result is the number of words placed in prefix. A zig path wins over the other compiler
    // and needs two words, since "zig cc" is zig's C compiler command.
    ASSERT_EQ(compiler_choose("/p/toolchain/zig/zig", "gcc", prefix), 2);
    EXPECT_STREQ(prefix[1], "cc");
    ASSERT_EQ(compiler_choose("", "gcc -m32", prefix), 1);
    EXPECT_STREQ(prefix[0], "gcc -m32");  // one argument, never split
    ASSERT_EQ(compiler_choose("", "", prefix), 1);
    EXPECT_STREQ(prefix[0], "cc");
    // Null counts as empty and again leads to the plain "cc", which the command lines below start
    // with.
    ASSERT_EQ(compiler_choose(nullptr, nullptr, prefix), 1);

    char include[1028];
    const char* argv[24];
    // The -I option and its directory form one argument, which is put together in include. That
    // buffer must therefore live as long as argv is used.
    ASSERT_EQ(compile_args(prefix, 1, "/h", "a.c", "a.c.o", include, sizeof include, argv), 13);
    std::string line;
    // The loop stops at the null entry after the last argument, which an exec call needs as well.
    for (int i = 0; argv[i]; ++i)
        line += std::string(argv[i]) + " ";
    EXPECT_EQ(line, std::string("cc -std=c11 -O2 -w ") + march_flag() +
                        " -ffp-contract=off -fPIC -fvisibility=hidden -I/h -c a.c -o a.c.o ");
    // "-I", 1,030 letters and the terminator need 1,033 bytes, more than the 1,028 of include. The
    // result is then 0 arguments, not a command with a cut path.
    std::string long_headers(1030, 'h');
    EXPECT_EQ(compile_args(prefix, 1, long_headers.c_str(), "a", "b", include, sizeof include, argv), 0);

    const char* objects[] = {"1.o", "2.o"};
    const char* largv[8];
    // The command is cc, -shared, two objects, -o and g.so: 6 arguments and a null, so 7 slots.
    // With 6 slots it is refused even though the arguments alone would fit.
    EXPECT_EQ(link_args(prefix, 1, objects, 2, nullptr, "g.so", largv, 6), 0);
    ASSERT_EQ(link_args(prefix, 1, objects, 2, nullptr, "g.so", largv, 7), 6);
    EXPECT_STREQ(largv[1], "-shared");
    EXPECT_STREQ(largv[4], "-o");
    EXPECT_EQ(largv[6], nullptr);
    // The library comes after the objects because a linker reading from left to right resolves
    // what the earlier files still need. It takes one more slot, 8 with the null.
    ASSERT_EQ(link_args(prefix, 1, objects, 2, "-lm", "g.so", largv, 8), 7);
    EXPECT_STREQ(largv[4], "-lm");

    BuildJob job{};
    job.state = kBuildCompiling;
    job.units = 14;
    job.finished_units = 7;
    // 7 of 14 units is half of the compiling, yet the value is 0.525 and not 0.5: the state also
    // counts, not just the ratio of finished units.
    EXPECT_DOUBLE_EQ(build_progress(&job), 0.525);
    // The unit counts are still 7 of 14, so the failed state alone brings the progress back to 0.
    job.state = kBuildFailed;
    EXPECT_EQ(build_progress(&job), 0.0);
}

// Compiles at once follow the CPU affinity, TVK_JOBS and the memory available.
// What tells a full disk in a tool's output, and sizes as the player reads them.
TEST(LauncherBuild, FullDiskTextsAndRoom) {
    // The wanted value is the errno that the words stand for, or 0. The phrase is found anywhere
    // in a tool's output but must be complete: one letter short does not count, and neither does
    // another "No such file" error.
    struct { const char* text; int want; } texts[] = {
        {"as: can't write 108 bytes to section .text of m.o: 'No space left on device'", ENOSPC},
        {"trennel: write failed: /d/module.1.c: No space left on device\n", ENOSPC},
        {"ld: final link failed: Disk quota exceeded", EDQUOT},
        {"No space left on devic", 0},
        {"cc1: fatal error: m.c: No such file or directory", 0},
        {"", 0},
    };
    for (const auto& t : texts)
        EXPECT_EQ(text_names_full_disk(t.text, std::strlen(t.text)), t.want) << t.text;
    // A unit is kept until the next one reaches 10: 10,239 KiB stays in Kio and 10 MiB moves to
    // Mio. A single byte shows as 1 Kio, so 0 is left for no room at all, but one byte over 1,536
    // MiB does not round up.
    struct { uint64_t bytes; const char* want; } rooms[] = {
        {0, "0 Kio"}, {1, "1 Kio"}, {400 * 1024, "400 Kio"}, {10239ull * 1024, "10239 Kio"},
        {10ull << 20, "10 Mio"}, {(1536ull << 20) + 1, "1536 Mio"}, {12ull << 30, "12 Gio"},
    };
    for (const auto& r : rooms) {
        char buf[32];
        room_text(r.bytes, buf, sizeof buf);
        EXPECT_STREQ(buf, r.want) << r.bytes;
    }
}

TEST(LauncherBuild, JobLimits) {
    // If the memory is simply divided by the cost of one part, 7 jobs in 12 GiB and 3 in 5 GiB put
    // a 9.7 MB part between 1.5 and about 1.67 GiB. In the last row, 8 jobs in 1 GiB give an empty
    // part at most 128 MiB.
    struct { int jobs; uint64_t largest, available; int want; } rows[] = {
        {8, 9700000, 12ull << 30, 7},   // the 4 MiB program's parts on a 16 GB machine
        {8, 9700000, 5ull << 30, 3},    // on an 8 GB one
        {8, 9700000, 1ull << 30, 1},    // never none
        {8, 9700000, 0, 8},             // unknown: the processors decide
        {4, 140000, 64ull << 30, 4},    // small parts: the processors decide
        {16, 0, 1ull << 30, 8},         // empty parts still cost the compiler's start
    };
    for (const auto& r : rows)
        EXPECT_EQ(build_memory_limit(r.jobs, r.largest, r.available), r.want) << r.largest << " " << r.available;
    EXPECT_GT(memory_available(), 0u);

    // The mask is saved because the test narrows it below, and it is also what the expected number
    // of processors comes from.
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    // The limit stops at 16 however many processors the process may use.
    int cpus = CPU_COUNT(&saved) < 16 ? CPU_COUNT(&saved) : 16;
    unsetenv("TVK_JOBS");
    // SDL keeps its own copy of the environment, so the variable is removed there as well as from
    // the C library's.
    SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), "TVK_JOBS");
    EXPECT_EQ(build_cpu_limit(), cpus);
    // TVK_JOBS can lower the limit but not raise it: 999 gives the processor count. Zero, negative
    // numbers, trailing text as in "2x" and an empty value are ignored as if it were unset.
    struct { const char* value; int want; } caps[] = {
        {"1", 1}, {"999", cpus}, {"0", cpus}, {"-2", cpus}, {"2x", cpus}, {"", cpus}};
    for (const auto& c : caps) {
        SDL_SetEnvironmentVariable(SDL_GetEnvironment(), "TVK_JOBS", c.value, true);
        EXPECT_EQ(build_cpu_limit(), c.want) << c.value;
    }
    SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), "TVK_JOBS");
    cpu_set_t one;
    CPU_ZERO(&one);
    // The first processor already allowed is taken rather than number 0, which a container or a
    // CPU set may exclude; asking for an excluded one would make the call below fail.
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &saved)) {
            CPU_SET(i, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The affinity is read at each call, so a change made while the process runs counts at once.
    EXPECT_EQ(build_cpu_limit(), 1);
    // Affinity outlives the test, so without this the later tests in the process would run on one
    // processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
}

TEST(LauncherGame, ReportEntryAndMessages) {
    // Eight hex digits and the terminator fill this buffer exactly.
    char e[9];
    EXPECT_TRUE(report_entry("{\n  \"entry\": \"0010a0f0\",\n}", e));
    EXPECT_STREQ(e, "0010a0f0");
    // The three quoted values fail for different reasons: 7 digits, 8 characters of which x is no
    // hex digit, and 9 digits. A bare number is refused because the entry has to be a string.
    EXPECT_FALSE(report_entry("{\"entry\": \"010a0f0\"}", e));
    EXPECT_FALSE(report_entry("{\"entry\": \"0x10a0f0\"}", e));
    EXPECT_FALSE(report_entry("{\"entry\": \"0010a0f0a\"}", e));
    EXPECT_FALSE(report_entry("{\"entry\": 1048576}", e));

    char lines[3][160];
    // Statuses 0 and 5 are quiet ends: nothing is shown and the result is false, so callers must
    // not read lines then.
    EXPECT_FALSE(game_end_message(0, "/d", lines));
    EXPECT_FALSE(game_end_message(5, "/d", lines));
    ASSERT_TRUE(game_end_message(7, "/d", lines));
    EXPECT_STREQ(lines[0], "Le jeu est deja lance.");
    // A shell reports a death by signal as 128 plus its number, so 139 is 128 + 11.
    ASSERT_TRUE(game_end_message(139, "/d", lines));
    EXPECT_STREQ(lines[0], "Le jeu s'est arrete (code 139).");
    EXPECT_STREQ(lines[2], "/d/game.log");
    ASSERT_TRUE(game_end_message(-11, "/d", lines));  // ended by SIGSEGV, as the shell tells it
    EXPECT_STREQ(lines[0], "Le jeu s'est arrete (code 139).");
    ASSERT_TRUE(game_end_message(8, "/d", lines));
    EXPECT_STREQ(lines[0], "Le dossier des sauvegardes est inutilisable : /d/save");
    ASSERT_TRUE(game_end_message(9, "/d", lines));
    EXPECT_STREQ(lines[0], "La sauvegarde n'a pas pu etre ecrite dans /d/save");
    EXPECT_STREQ(lines[1], "Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp).");
    // This ties the figures quoted in the message to each other: three card files of 8,650,752
    // bytes make the total that the player is told to free.
    EXPECT_EQ(3 * 8650752, 25952256);
}

// A run whose log holds halvard's line for a missing audio device ends with
// one more message, also when it ended quietly.
TEST(LauncherGame, RunWithoutSound) {
    char data[] = "/tmp/corvel_sound_XXXXXX";
    ASSERT_TRUE(mkdtemp(data));
    // game_end_message gets the directory and finds game.log in it, so the log has to carry this
    // name.
    const std::string log = std::string(data) + "/game.log";
    // A line counts when it has "audio:" with the colon; the "audio output" and "audio frames"
    // lines are normal ones. With status 139 the crash keeps the first line, so a missing sound
    // device does not hide it.
    struct Case {
        const char* text;
        int status;
        const char* first; // nullptr: no message
    } cases[] = {
        {"runner: audio output driver=pulse\n", 0, nullptr},
        {"+ halvard\nrunner: audio: ALSA: Couldn't open audio device\n", 0,
         "Le jeu a tourne sans son : aucune sortie audio n'a pu etre ouverte."},
        {"runner: audio: no device\n", 5, "Le jeu a tourne sans son : aucune sortie audio n'a pu etre ouverte."},
        {"runner: audio: no device\n", 139, "Le jeu s'est arrete (code 139)."},
        {"runner: audio frames=0 wav=0\n", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is rewritten for each case, so a line from the case before cannot cause the
        // message.
        tvk_test::write_bytes(log, std::vector<uint8_t>(c.text, c.text + std::strlen(c.text)));
        char lines[3][160];
        EXPECT_EQ(game_end_message(c.status, data, lines), c.first != nullptr);
        if (c.first) {
            EXPECT_STREQ(lines[0], c.first);
        }
    }
    std::filesystem::remove_all(data);
}

// halvard's lines about a damaged card become French ones after the game,
// whatever its status (a refused folder and a failed save say their own).
TEST(LauncherGame, DamagedCardLinesInFrench) {
    char data[] = "/tmp/corvel_card_XXXXXX";
    ASSERT_TRUE(mkdtemp(data));
    const std::string d = data, log = d + "/game.log";
    // The cases share this start, which ends at the open parenthesis; each one adds the reason and
    // what was done with the card.
    const std::string card = "runner: memory card 0: card0.ps2 is damaged (";
    // SAVE in the expected lines stands for the save folder, whose path is not known until mkdtemp
    // has run. A reason without a translation, such as "something new", is shown as it came.
    struct Case {
        std::string text;
        int status;
        const char* lines[2];
    } cases[] = {
        {card + "a chain runs into a free cluster in /TVKDEMO/COUNTER); its backup is used, the damaged card is kept "
                "as card0.ps2.damaged.2\n",
         0,
         {"Carte memoire abimee (chaine passant par un cluster libre dans /TVKDEMO/COUNTER) : sa copie de secours a "
          "ete prise a sa place.",
          "La carte abimee est gardee : SAVE/card0.ps2.damaged.2"}},
        {card + "the FAT leads outside the card), and so is its backup (not a formatted card); the card is used as "
                "it is\n",
         114,
         {"La carte memoire et sa copie de secours sont abimees (FAT hors de la carte).",
          "Le jeu a pris la carte telle quelle : SAVE/card0.ps2"}},
        {card + "4194304 bytes instead of 8650752) and has no backup; no card in port 0\n", 1,
         {"La carte memoire est abimee (4194304 octets au lieu de 8650752) et n'a pas de copie de secours.",
          "Le jeu a tourne sans carte memoire. Les fichiers restent dans SAVE"}},
        {card + "the superblock's FAT list leads outside the card); its backup is not used: no free name to keep the "
                "damaged card under; the card is used as it is\n",
         5,
         {"La carte memoire est abimee (liste de la FAT du superbloc hors de la carte) : sa copie de secours n'a pas "
          "ete prise.",
          "Aucun nom libre pour garder la carte abimee dans SAVE"}},
        {"runner: memory card 0: loaded (card0.ps2)\nrunner: memory card 0: the game's card fails the check (two "
         "chains share a cluster in /A); it is kept as card0-20270101-090000-damaged.ps2, card0.ps2 keeps the last "
         "good card\n",
         0,
         {"La carte modifiee par le jeu est abimee (cluster partage par deux chaines dans /A) : elle est gardee a "
          "part.",
          "SAVE/card0-20270101-090000-damaged.ps2 ; card0.ps2 garde la derniere bonne carte."}},
        {card + "something new); its backup is used, the damaged card is kept as card0.ps2.damaged\n", 0,
         {"Carte memoire abimee (something new) : sa copie de secours a ete prise a sa place.",
          "La carte abimee est gardee : SAVE/card0.ps2.damaged"}},
        // A card0.ps2 not taken as it was.
        {"runner: memory card 0: none (error)\nrunner: memory card 0: card0.ps2 cannot be used: it is a folder; no "
         "card in port 0\n",
         0,
         {"card0.ps2 est un dossier : le jeu a tourne sans carte memoire.", "Rien n'a ete ecrit a sa place dans SAVE"}},
        {"runner: memory card 0: none (error)\nrunner: memory card 0: card0.ps2 cannot be used: it links to "
         "/media/key/card0.ps2, which cannot be found (the link is left as it is); no card in port 0\n",
         5,
         {"card0.ps2 mene a un fichier absent : le jeu a tourne sans carte memoire.",
          "Rien n'a ete ecrit a sa place dans SAVE"}},
        {"runner: memory card 0: none (error)\nrunner: memory card 0: card0.ps2 cannot be used: Input/output error; "
         "no card in port 0\n",
         0,
         {"card0.ps2 est illisible (Input/output error) : le jeu a tourne sans carte memoire.",
          "Rien n'a ete ecrit a sa place dans SAVE"}},
        {"runner: memory card 0: recovered from card0.ps2.tmp (card0.ps2 was missing) (card0.ps2)\n", 0,
         {"card0.ps2 manquait : la carte a ete reprise de la sauvegarde interrompue.", "SAVE/card0.ps2"}},
        {"runner: memory card 0: recovered from card0.ps2.bak (card0.ps2 was missing) (card0.ps2)\n", 5,
         {"card0.ps2 manquait : la carte a ete reprise de sa copie de secours.", "SAVE/card0.ps2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tvk_test::write_bytes(log, std::vector<uint8_t>(c.text.begin(), c.text.end()));
        char lines[3][160];
        ASSERT_TRUE(game_end_message(c.status, data, lines));
        // Replaces the first SAVE by the real folder and leaves a line without one unchanged, so
        // an expected line may name the folder once.
        auto with_save = [&](const char* s) {
            std::string t = s;
            const size_t at = t.find("SAVE");
            return at == std::string::npos ? t : t.replace(at, 4, d + "/save");
        };
        EXPECT_EQ(lines[0], with_save(c.lines[0]));
        EXPECT_EQ(lines[1], with_save(c.lines[1]));
        // The third line points to the log in each case, whatever the first two say.
        EXPECT_EQ(lines[2], "Details dans le journal : " + log);
    }
    // A full disk under the card folder is said so; another refusal keeps its line.
    const std::string full = "runner: memory card folder " + d + "/save cannot be used: " + std::strerror(ENOSPC) +
                             ": not started\n";
    tvk_test::write_bytes(log, std::vector<uint8_t>(full.begin(), full.end()));
    char lines[3][160];
    ASSERT_TRUE(game_end_message(8, data, lines));
    // Status 8 alone gives the general sentence about the folder; the reason in the log is what
    // turns it into the full-disk one.
    EXPECT_EQ(lines[0], "Le disque est plein : la carte memoire ne peut pas etre creee dans " + d + "/save");
    // A read-only file system gives the same status and the same line apart from the reason, which
    // shows that the reason decides.
    const std::string other = "runner: memory card folder " + d + "/save cannot be used: " + std::strerror(EROFS) +
                              ": not started\n";
    tvk_test::write_bytes(log, std::vector<uint8_t>(other.begin(), other.end()));
    ASSERT_TRUE(game_end_message(8, data, lines));
    EXPECT_EQ(lines[0], "Le dossier des sauvegardes est inutilisable : " + d + "/save");
    std::filesystem::remove_all(data);
}

TEST(LauncherGame, DisplayDefaults) {
    char data[] = "/tmp/corvel_display_XXXXXX";
    ASSERT_TRUE(mkdtemp(data));
    std::string path = std::string(data) + "/display.ini";
    SDL_Environment* env = SDL_GetEnvironment();
    // The two settings files differ by one byte, so the size is enough to tell which set of
    // defaults was written.
    for (auto [deck, size] : {std::pair{"1", 66u}, std::pair{"0", 67u}}) {
        SDL_SetEnvironmentVariable(env, "SteamDeck", deck, true);
        // An existing file is left alone, so without this the second round would still find the 66
        // bytes of the first.
        std::filesystem::remove(path);
        display_defaults_write(data);
        EXPECT_EQ(std::filesystem::file_size(path), size) << deck;
    }
    tvk_test::write_bytes(path, {'k'});
    display_defaults_write(data);
    EXPECT_EQ(std::filesystem::file_size(path), 1u);  // a player's file is never touched
    // The variable belongs to the whole process, so it is removed before other tests can see it.
    SDL_UnsetEnvironmentVariable(env, "SteamDeck");
    std::filesystem::remove_all(data);
}
