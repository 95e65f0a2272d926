// display.ini: what the reader takes and refuses, the exact text the writer
// produces, the round trip, and the file on disk (reading, atomic saving).
#include "runner/window/display_settings.h"
#include "runner/window/display_startup.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Gives the tests a fresh record filled by the code under test, so cases state only what differs
// from it. DefaultsAreTheDocumentedOnes is the one test that compares it with literal values. If
// the defaults change, that test has to change with them.
Ps2DisplaySettings defaults() {
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    return s;
}

bool is_defaults(const Ps2DisplaySettings& s) {
    const Ps2DisplaySettings d = defaults();
    return ps2_display_equal(&s, &d);
}

// Runs the writer into a buffer of PS2_DISPLAY_TEXT_MAX and returns a copy, since the buffer ends
// with the function. The tests compare this text both with literals and with what a save leaves on
// disk.
std::string format(const Ps2DisplaySettings& s) {
    char text[PS2_DISPLAY_TEXT_MAX];
    ps2_display_format(&s, text, sizeof text);
    return text;
}

std::string text_of(const fs::path& path) {
    std::vector<uint8_t> b = tvk_test::read_bytes(path);
    return std::string(b.begin(), b.end());
}

void write_text(const fs::path& path, const std::string& text) {
    tvk_test::write_bytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Names the fields, so a failing case shows which value went wrong.
std::string describe(const Ps2DisplaySettings& s) {
    char b[256];
    std::snprintf(b, sizeof b,
                  "%dx%d fullscreen=%d filter=%d integer=%d scale=%d aspect=%d fps=%d renderer=%d vsync=%d hdr=%d "
                  "dynamic=%d",
                  s.width, s.height, s.fullscreen, s.filter, s.integer_scale, s.internal_scale, s.aspect, s.fps,
                  s.renderer, s.vsync, s.hdr, s.dynamic_scale);
    return b;
}

TEST(DisplaySettings, DefaultsAreTheDocumentedOnes) {
    Ps2DisplaySettings s;
    // The fill makes each int start as 0x5a5a5a5a. A field that ps2_display_defaults forgot would
    // then show up in the description, where a zeroed record would hide it for the fields whose
    // default is 0.
    std::memset(&s, 0x5a, sizeof s);
    ps2_display_defaults(&s);
    // Braced records here follow the field order of describe(): width, height, fullscreen, filter,
    // integer_scale, internal_scale, aspect, fps, renderer, vsync, hdr, dynamic_scale. Adding or
    // moving a field shifts the meaning of each such list in the tests.
    const Ps2DisplaySettings want = {960, 720, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(describe(s), describe(want));
    EXPECT_TRUE(ps2_display_equal(&s, &want));
    // The records differ in the last listed field alone, so a comparison that stopped short of
    // dynamic_scale would call them equal.
    Ps2DisplaySettings other = want;
    other.dynamic_scale = 1;
    EXPECT_FALSE(ps2_display_equal(&s, &other));
}

// One text and what reading it must give. result is 1 when the whole text was taken and 0 when a
// line was refused; change turns the defaults into the expected record, which for a refused text
// still includes the lines before the bad one. error is compared only when result is 0.
struct ParseCase {
    const char* text;
    int result;
    std::function<void(Ps2DisplaySettings&)> change; // applied to the defaults
    const char* error = "";
};

TEST(DisplaySettings, ParseTable) {
    using S = Ps2DisplaySettings;
    // Some rules the rows fix together: a repeated key takes its last value, keys must match in
    // case, and so must fps words, while switch words, filter and renderer names may be in any
    // case. Words can stand for stored numbers that are refused as digits: "adaptive" stores 2,
    // yet "vsync = 2" is an error. "off" for internal_scale and "max" for fps both store -1, and
    // "auto" stores 0. An error quotes the line without its comment or line end but with its
    // spaces, so "fps = 5 # five" is reported as "fps = 5 ".
    const ParseCase cases[] = {
        // Layout: blank lines, comments, spacing, line ends.
        {"", 1, [](S&) {}},
        {"# comment\n; also\n\n   \t\n", 1, [](S&) {}},
        {"window = 1440x1080\nfullscreen = 0\nfilter = sharp\ninteger_scale = 0\n", 1,
         [](S& s) { s.width = 1440, s.height = 1080, s.filter = 2; }},
        {"window = 1280x800\r\nfullscreen = 1\r\n", 1, [](S& s) { s.width = 1280, s.height = 800, s.fullscreen = 1; }},
        {"window=800x600\n\t vsync\t=\tadaptive   \nhdr = 1", 1,
         [](S& s) { s.width = 800, s.height = 600, s.vsync = 2, s.hdr = 1; }},
        {"aspect = 16:10 # wide\nfps = 60;sixty", 1, [](S& s) { s.aspect = 2, s.fps = 60; }},
        {"filter = linear\nfilter = sharp\n", 1, [](S& s) { s.filter = 2; }},
        {"dynamic_scale = true\ndynamic_scale = false\n", 1, [](S&) {}},
        // window
        {"window = 1024X768", 1, [](S& s) { s.width = 1024, s.height = 768; }},
        {"window = 64x48", 1, [](S& s) { s.width = 64, s.height = 48; }},
        {"window = 16384x16384", 1, [](S& s) { s.width = 16384, s.height = 16384; }},
        {"window = 63x480", 0, [](S&) {}, "line 1: \"window = 63x480\""},
        {"window = 640x47", 0, [](S&) {}, "line 1: \"window = 640x47\""},
        {"window = 16385x720", 0, [](S&) {}, "line 1: \"window = 16385x720\""},
        {"window = 640x16385", 0, [](S&) {}, "line 1: \"window = 640x16385\""},
        {"window = 640 x 480", 0, [](S&) {}, "line 1: \"window = 640 x 480\""},
        {"window = x480", 0, [](S&) {}, "line 1: \"window = x480\""},
        {"window = 640x", 0, [](S&) {}, "line 1: \"window = 640x\""},
        {"window = -640x480", 0, [](S&) {}, "line 1: \"window = -640x480\""},
        {"window = 640x480x2", 0, [](S&) {}, "line 1: \"window = 640x480x2\""},
        // switches
        {"fullscreen = YES\ninteger_scale = On\nhdr = TRUE\ndynamic_scale = 1", 1,
         [](S& s) { s.fullscreen = s.integer_scale = s.hdr = s.dynamic_scale = 1; }},
        {"fullscreen = 2", 0, [](S&) {}, "line 1: \"fullscreen = 2\""},
        {"vsync = off", 1, [](S& s) { s.vsync = 0; }},
        {"vsync = ON", 1, [](S&) {}},
        {"vsync = Adaptive", 1, [](S& s) { s.vsync = 2; }},
        {"vsync = 2", 0, [](S&) {}, "line 1: \"vsync = 2\""},
        // internal_scale
        {"internal_scale = 4", 1, [](S& s) { s.internal_scale = 4; }},
        {"internal_scale = OFF", 1, [](S& s) { s.internal_scale = -1; }},
        {"internal_scale = 3\ninternal_scale = auto", 1, [](S&) {}},
        {"internal_scale = 5", 0, [](S&) {}, "line 1: \"internal_scale = 5\""},
        {"internal_scale = 12", 0, [](S&) {}, "line 1: \"internal_scale = 12\""},
        {"internal_scale = 0", 0, [](S&) {}, "line 1: \"internal_scale = 0\""},
        // aspect and fps are taken as written
        {"aspect = 16:9", 1, [](S& s) { s.aspect = 1; }},
        {"aspect = 16/9", 0, [](S&) {}, "line 1: \"aspect = 16/9\""},
        {"fps = max", 1, [](S& s) { s.fps = -1; }},
        {"fps = unlimited", 1, [](S& s) { s.fps = -1; }},
        {"fps = 10\nfps = 300", 1, [](S& s) { s.fps = 300; }},
        {"fps = 30\nfps = auto", 1, [](S&) {}},
        {"fps = Auto", 0, [](S&) {}, "line 1: \"fps = Auto\""},
        {"fps = MAX", 0, [](S&) {}, "line 1: \"fps = MAX\""},
        {"fps = 9", 0, [](S&) {}, "line 1: \"fps = 9\""},
        {"fps = 301", 0, [](S&) {}, "line 1: \"fps = 301\""},
        {"fps = 60fps", 0, [](S&) {}, "line 1: \"fps = 60fps\""},
        {"fps = -1", 0, [](S&) {}, "line 1: \"fps = -1\""},
        // names
        {"renderer = Vulkan", 1, [](S& s) { s.renderer = 1; }},
        {"renderer = direct3d11\nrenderer = cpu", 1, [](S& s) { s.renderer = 4; }},
        {"renderer = metal", 0, [](S&) {}, "line 1: \"renderer = metal\""},
        {"filter = LINEAR", 1, [](S& s) { s.filter = 1; }},
        {"filter = bilinear", 0, [](S&) {}, "line 1: \"filter = bilinear\""},
        // keys and line shape
        {"Fullscreen = 1", 0, [](S&) {}, "line 1: \"Fullscreen = 1\""},
        {"colour = 1", 0, [](S&) {}, "line 1: \"colour = 1\""},
        {"fullscreen 1", 0, [](S&) {}, "line 1: \"fullscreen 1\""},
        {"fullscreen =", 0, [](S&) {}, "line 1: \"fullscreen =\""},
        {"fullscreen = # 1", 0, [](S&) {}, "line 1: \"fullscreen = \""},
        {"1fullscreen = 1", 0, [](S&) {}, "line 1: \"1fullscreen = 1\""},
        {" = 1", 0, [](S&) {}, "line 1: \" = 1\""},
        // A refused line stops the reading; counting includes blank and comment lines.
        {"fullscreen = 1\nfilter = linear\nbogus\nhdr = 1\n", 0, [](S& s) { s.fullscreen = 1, s.filter = 1; },
         "line 3: \"bogus\""},
        {"# c\n\nfps = 5 # five\n", 0, [](S&) {}, "line 3: \"fps = 5 \""},
        {"hdr = 1\r\nbogus\r\n", 0, [](S& s) { s.hdr = 1; }, "line 2: \"bogus\""},
        {"window = 800x47\nfullscreen = 1", 0, [](S&) {}, "line 1: \"window = 800x47\""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Both records start from the same defaults, so a key the text doesn't mention must come
        // out unchanged. For "window = 800x47" the width alone would be valid, but want stays at
        // 960x720: a refused line must not leave half of its value behind.
        Ps2DisplaySettings want = defaults(), got = defaults();
        c.change(want);
        // The marker text shows that a successful read leaves the error buffer alone. Callers
        // therefore can't use the buffer's content to tell whether reading worked; the return
        // value decides.
        char err[300] = "untouched";
        EXPECT_EQ(ps2_display_parse(&got, c.text, err, sizeof err), c.result);
        EXPECT_EQ(describe(got), describe(want));
        if (c.result == 0)
            EXPECT_STREQ(err, c.error);
        else
            EXPECT_STREQ(err, "untouched");
    }
}

TEST(DisplaySettings, ParseLongLinesNullTextAndSmallErrorBuffers) {
    Ps2DisplaySettings s = defaults();
    char err[300];
    // Lines are cut to 255 characters before anything else.
    std::string long_line(400, 'a');
    // The 400 letters form a line without "=", so it is refused, and the message quotes just the
    // 255 characters that were kept.
    EXPECT_EQ(ps2_display_parse(&s, long_line.c_str(), err, sizeof err), 0);
    EXPECT_EQ(std::string(err), "line 1: \"" + std::string(255, 'a') + "\"");
    // "hdr = 1" is 7 characters and the spaces add 248, so "x = 2" begins right after the 255th
    // character and is dropped. Without the cut, the value would run on to "x = 2" and the line
    // would be refused.
    std::string cut = "hdr = 1" + std::string(248, ' ') + "x = 2";
    EXPECT_EQ(ps2_display_parse(&s, cut.c_str(), err, sizeof err), 1);
    EXPECT_EQ(s.hdr, 1);

    Ps2DisplaySettings before = s;
    // A null text counts as an empty one: the result is success and the record, which still has
    // hdr set from the step above, stays as it was.
    EXPECT_EQ(ps2_display_parse(&s, nullptr, err, sizeof err), 1);
    EXPECT_TRUE(ps2_display_equal(&s, &before));

    char small[8];
    EXPECT_EQ(ps2_display_parse(&s, "bogus", small, sizeof small), 0);
    EXPECT_STREQ(small, "line 1:");
    // A null buffer is accepted even with a size of 100, and a size of 0 must leave a real buffer
    // untouched, down to its first byte. The 'k' would be lost if the code wrote a terminating
    // zero regardless of size.
    EXPECT_EQ(ps2_display_parse(&s, "bogus", nullptr, 100), 0);
    small[0] = 'k';
    EXPECT_EQ(ps2_display_parse(&s, "bogus", small, 0), 0);
    EXPECT_EQ(small[0], 'k');
}

TEST(DisplaySettings, FormatWritesElevenExactLines) {
    // The comparison covers key order, spacing and the final line end, so a new key or a changed
    // spelling has to be entered here too. Switches are written as 0 or 1, although the reader
    // takes words as well.
    EXPECT_EQ(format(defaults()), "window = 960x720\n"
                                  "fullscreen = 0\n"
                                  "filter = nearest\n"
                                  "integer_scale = 0\n"
                                  "internal_scale = auto\n"
                                  "aspect = 4:3\n"
                                  "fps = auto\n"
                                  "renderer = auto\n"
                                  "vsync = 1\n"
                                  "hdr = 0\n"
                                  "dynamic_scale = 0\n");
    // No field except the window has a fallback involved here, and the values differ from the
    // defaults, so a writer that printed a fixed default for some key would fail.
    const Ps2DisplaySettings full = {1920, 1080, 1, 2, 1, 3, 1, 60, 2, 2, 1, 1};
    EXPECT_EQ(format(full), "window = 1920x1080\n"
                            "fullscreen = 1\n"
                            "filter = sharp\n"
                            "integer_scale = 1\n"
                            "internal_scale = 3\n"
                            "aspect = 16:9\n"
                            "fps = 60\n"
                            "renderer = opengl\n"
                            "vsync = adaptive\n"
                            "hdr = 1\n"
                            "dynamic_scale = 1\n");
    // Out of range values are written normalised; a window too small or too
    // large for the reader is kept inside what it takes.
    const Ps2DisplaySettings odd = {10, 5, 7, 7, -3, 5, -1, 5, 9, 7, 2, -1};
    // Three ways of normalising meet here. The window is clamped, 10x5 to 64x48; a switch counts
    // as on for any non-zero value, so -3 and 7 both become 1; a choice outside its range falls
    // back to its default, so filter 7 gives nearest, fps 5 gives auto and vsync 7 gives 1.
    EXPECT_EQ(format(odd), "window = 64x48\n"
                           "fullscreen = 1\n"
                           "filter = nearest\n"
                           "integer_scale = 1\n"
                           "internal_scale = auto\n"
                           "aspect = 4:3\n"
                           "fps = auto\n"
                           "renderer = auto\n"
                           "vsync = 1\n"
                           "hdr = 1\n"
                           "dynamic_scale = 1\n");
    Ps2DisplaySettings more = defaults();
    // Each side of the window is clamped by itself, 20000 and 16385 both to 16384. The two -1
    // values are valid settings, written as "off" and "max", unlike the -1 given for aspect above,
    // which fell back to 4:3.
    more.width = 20000, more.height = 16385, more.internal_scale = -1, more.fps = -1, more.vsync = 0;
    more.renderer = 3, more.aspect = 2, more.filter = 1;
    EXPECT_EQ(format(more), "window = 16384x16384\n"
                            "fullscreen = 0\n"
                            "filter = linear\n"
                            "integer_scale = 0\n"
                            "internal_scale = off\n"
                            "aspect = 16:10\n"
                            "fps = max\n"
                            "renderer = direct3d11\n"
                            "vsync = 0\n"
                            "hdr = 0\n"
                            "dynamic_scale = 0\n");

    // "window = " is nine characters, which with the terminating zero fills the ten bytes exactly.
    // Text that doesn't fit is cut, not left out, and a size of 0 writes nothing at all.
    char cut[10];
    ps2_display_format(&full, cut, sizeof cut);
    EXPECT_STREQ(cut, "window = ");
    cut[0] = 'k';
    ps2_display_format(&full, cut, 0);
    EXPECT_EQ(cut[0], 'k');
}

TEST(DisplaySettings, WrittenTextReadsBackWhole) {
    // The rows reach the ends of the ranges, such as 64x48 and 16384x16384 or fps 10 and 300. The
    // last row is out of range throughout, so the test compares texts and not the original record:
    // its 10x20000 window comes back as 64x16384.
    const Ps2DisplaySettings records[] = {
        defaults(),
        {1920, 1080, 1, 2, 1, 3, 1, 60, 2, 2, 1, 1},
        {64, 48, 0, 1, 0, -1, 2, -1, 4, 0, 0, 0},
        {16384, 16384, 1, 0, 1, 4, 0, 300, 3, 1, 1, 0},
        {640, 480, 0, 0, 0, 1, 0, 10, 1, 0, 0, 1},
        {10, 20000, 9, -5, 3, 7, 3, 301, -2, 5, -7, 4}, // read back normalised
    };
    for (const Ps2DisplaySettings& r : records) {
        SCOPED_TRACE(describe(r));
        std::string text = format(r);
        // Start from a record unlike any written one: every value must come from the text.
        Ps2DisplaySettings back;
        std::memset(&back, 0x7b, sizeof back);
        char err[300] = "";
        ASSERT_EQ(ps2_display_parse(&back, text.c_str(), err, sizeof err), 1) << err;
        EXPECT_EQ(format(back), text);
        // Comparing texts alone could miss a key that was not read, because the leftover
        // 0x7b7b7b7b may be normalised to the very value expected, as a switch would become 1.
        // Reading again into a record with a different fill exposes that: the unread field would
        // hold 0x11111111 in one record and 0x7b7b7b7b in the other.
        Ps2DisplaySettings again;
        std::memset(&again, 0x11, sizeof again);
        ps2_display_parse(&again, format(back).c_str(), nullptr, 0);
        EXPECT_TRUE(ps2_display_equal(&again, &back));
    }
}

TEST(DisplaySettings, NamesAndRatios) {
    const char* filters[] = {"nearest", "linear", "sharp"};
    const char* aspects[] = {"4:3", "16:9", "16:10"};
    const int32_t ratios[][2] = {{4, 3}, {16, 9}, {16, 10}};
    const char* renderers[] = {"auto", "vulkan", "opengl", "direct3d11", "cpu"};
    // The loop goes one below and past the end of both list lengths, three and five. in3 and in5
    // guard the indexing of the test's own arrays and select the fallback, so 3 must give
    // "nearest" as a filter but "direct3d11" as a renderer.
    for (int v = -1; v <= 5; ++v) {
        SCOPED_TRACE(v);
        bool in3 = v >= 0 && v < 3, in5 = v >= 0 && v < 5;
        EXPECT_STREQ(ps2_filter_name(v), in3 ? filters[v] : "nearest");
        EXPECT_STREQ(ps2_aspect_name(v), in3 ? aspects[v] : "4:3");
        EXPECT_STREQ(ps2_renderer_name(v), in5 ? renderers[v] : "auto");
        // Starting from zero shows that an unknown aspect still fills both numbers, with 4 and 3,
        // so a caller is not left with a zero divisor.
        int32_t n = 0, d = 0;
        ps2_aspect_ratio(v, &n, &d);
        EXPECT_EQ(n, in3 ? ratios[v][0] : 4);
        EXPECT_EQ(d, in3 ? ratios[v][1] : 3);
    }
    // The extremes catch a range check that does arithmetic on the value before comparing it.
    EXPECT_STREQ(ps2_aspect_name(INT32_MIN), "4:3");
    EXPECT_STREQ(ps2_renderer_name(INT32_MAX), "auto");
}

class DisplayFile : public tvk_test::TempDirTest {
protected:
    // The base class sets up first because both paths are built on its dir_. tmp_ has to match the
    // name ps2_display_save uses for its temporary file, the target path with ".tmp" added;
    // otherwise the checks that nothing is left behind would look at the wrong name.
    void SetUp() override {
        TempDirTest::SetUp();
        ini_ = dir_ / "display.ini";
        tmp_ = dir_ / "display.ini.tmp";
    }

    fs::path ini_, tmp_;
};

TEST_F(DisplayFile, LoadReadsOverTheRecordAndReportsWhatItCannot) {
    Ps2DisplaySettings s = defaults();
    char err[300] = "";
    // The result has three values: -1 when the file can't be read, 0 when a line was refused and 1
    // when all was taken. A missing file and a folder both give -1 and leave the record alone.
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &s, err, sizeof err), -1);
    EXPECT_EQ(ps2_display_load(dir_.c_str(), &s, err, sizeof err), -1);
    EXPECT_TRUE(is_defaults(s));

    write_text(ini_, "window = 1280x800\nfullscreen = 1\n");
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &s, err, sizeof err), 1);
    EXPECT_EQ(describe(s), "1280x800 fullscreen=1 filter=0 integer=0 scale=0 aspect=0 fps=0 renderer=0 vsync=1 hdr=0 "
                           "dynamic=0");

    write_text(ini_, "hdr = 1\nhdr = maybe\n");
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &s, err, sizeof err), 0);
    EXPECT_STREQ(err, "line 2: \"hdr = maybe\"");
    EXPECT_EQ(s.hdr, 1);
}

TEST_F(DisplayFile, OnlyTheFirst8191BytesAreRead) {
    // The value of the last line straddles the limit: "1" of "13" would read
    // as another setting, so that line is not read, and the load says where
    // the reading ended.
    std::string text = std::string(8191 - 19, '#') + "\ninternal_scale = 13\n";
    write_text(ini_, text);
    char buf[PS2_DISPLAY_FILE_MAX + 1];
    EXPECT_EQ(ps2_display_read_file(ini_.c_str(), buf, sizeof buf), 8191);
    EXPECT_EQ(std::strlen(buf), 8191u);
    Ps2DisplaySettings s = defaults();
    char err[300] = "";
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &s, err, sizeof err), 0);
    EXPECT_EQ(s.internal_scale, 0);
    EXPECT_STREQ(err, "line 2: the file is longer than 8191 bytes, not read from here");
    // A file of exactly 8191 bytes is read whole.
    write_text(ini_, std::string(8191 - 20, '#') + "\ninternal_scale = 3\n");
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &s, err, sizeof err), 1);
    EXPECT_EQ(s.internal_scale, 3);

    // The function keeps one byte for the terminating zero, so six bytes of room return 5. The
    // count is what was stored, not the size of the file.
    char small[6];
    EXPECT_EQ(ps2_display_read_file(ini_.c_str(), small, sizeof small), 5);
    EXPECT_STREQ(small, "#####");
}

TEST_F(DisplayFile, SaveWritesTheFormattedTextAndReplacesTheOldFile) {
    // Both files exist beforehand, so the save has to replace an old target and cope with a stale
    // temporary file. Leftover bytes from either would break the exact comparison with format(s).
    write_text(ini_, "window = 1440x1080\n");
    write_text(tmp_, "left over from an interrupted save");
    const Ps2DisplaySettings s = {1600, 900, 0, 2, 1, -1, 1, 30, 1, 2, 0, 1};
    ASSERT_EQ(ps2_display_save(ini_.c_str(), &s), 1);
    EXPECT_EQ(text_of(ini_), format(s));
    EXPECT_FALSE(fs::exists(tmp_));
    // The values in s are all within range, so nothing is normalised and the record itself can be
    // compared after the round trip. The null error buffer is allowed here too.
    Ps2DisplaySettings back = defaults();
    EXPECT_EQ(ps2_display_load(ini_.c_str(), &back, nullptr, 0), 1);
    EXPECT_TRUE(ps2_display_equal(&back, &s));

    // A link where the ".tmp" goes is replaced, never written through.
    fs::path other = dir_ / "other.txt";
    // If the save opened the link and wrote through it, this text would be replaced by the
    // settings.
    write_text(other, "keep me");
    fs::create_symlink(other, tmp_);
    const Ps2DisplaySettings d = defaults();
    ASSERT_EQ(ps2_display_save(ini_.c_str(), &d), 1);
    EXPECT_EQ(text_of(other), "keep me");
    EXPECT_EQ(text_of(ini_), format(defaults()));
    // exists() follows a link while is_symlink() looks at the link itself, so together they also
    // notice a link whose target is gone.
    EXPECT_FALSE(fs::exists(tmp_) || fs::is_symlink(tmp_));
}

TEST_F(DisplayFile, FailedSavesLeaveTheOldFileWhole) {
    const std::string old = "window = 1440x1080\nfilter = sharp\n";
    write_text(ini_, old);
    const Ps2DisplaySettings s = defaults();

    // The temporary name cannot be created.
    fs::create_directory(tmp_);
    EXPECT_EQ(ps2_display_save(ini_.c_str(), &s), 0);
    EXPECT_EQ(text_of(ini_), old);
    EXPECT_TRUE(fs::is_directory(tmp_));
    fs::remove(tmp_);

    // The write itself fails part-way (a file size limit in a child process).
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The limit applies to a whole process, so it is set in a child and the test run keeps its
    // own. _exit skips the exit handlers and buffered output copied from the parent, and the exit
    // status carries the result back: 0 means the save reported failure as expected.
    if (pid == 0) {
        // By default SIGXFSZ ends the process. Ignoring it makes the write return an error
        // instead, which is the path to be tested.
        std::signal(SIGXFSZ, SIG_IGN);
        // The first line, "window = 960x720" with its line end, is already 17 bytes, so a limit of
        // 16 stops the text before it is complete.
        rlimit lim = {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        ::_exit(ps2_display_save(ini_.c_str(), &s) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WIFEXITED comes first because the exit status means something only if the child ended by
    // itself and not by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(text_of(ini_), old);
    EXPECT_FALSE(fs::exists(tmp_));

    // The rename fails: the settings path is a folder with something in it.
    fs::path folder = dir_ / "folder.ini";
    // Here the temporary file can be written and the failure comes at the last step. The save must
    // then report 0, leave the folder's content in place and delete its own temporary file.
    fs::create_directories(folder / "inside");
    EXPECT_EQ(ps2_display_save(folder.c_str(), &s), 0);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_FALSE(fs::exists(dir_ / "folder.ini.tmp"));

    // The folder does not exist.
    EXPECT_EQ(ps2_display_save((dir_ / "missing" / "display.ini").c_str(), &s), 0);
}

// ---- What halvard's start-up takes from the file ----

TEST_F(DisplayFile, RendererChoice) {
    // A non-empty name passed in wins over the file and is returned as written, without
    // lower-casing or checking: "Vulkan" stays "Vulkan". It also needs no path, as the null one
    // shows.
    bool is_explicit = false;
    EXPECT_STREQ(display_renderer_choice("vulkan", ini_.c_str(), &is_explicit), "vulkan");
    EXPECT_TRUE(is_explicit);
    EXPECT_STREQ(display_renderer_choice("Vulkan", nullptr, &is_explicit), "Vulkan");
    EXPECT_TRUE(is_explicit);

    // A name from the file comes back in the writer's spelling, so "OpenGL" gives "opengl".
    // Reading stops at a refused line but keeps what came before: direct3d11 ahead of "bogus"
    // counts, while cpu after it does not.
    struct {
        const char* text; // null: no file
        const char* name;
    } cases[] = {
        {nullptr, "auto"},
        {"renderer = cpu\n", "cpu"},
        {"renderer = OpenGL\n", "opengl"},
        {"renderer = direct3d11\nbogus\nrenderer = cpu\n", "direct3d11"},
        {"bogus\nrenderer = cpu\n", "auto"},
        {"fullscreen = 1\n", "auto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Each case starts without the file of the previous one, which the null case depends on.
        // Removing a file that isn't there is no error.
        fs::remove(ini_);
        if (c.text)
            write_text(ini_, c.text);
        // An empty name and a null one both mean that nothing was asked for. is_explicit is still
        // true from the calls above, so the first case also shows that the function sets it to
        // false and doesn't merely leave it alone.
        EXPECT_STREQ(display_renderer_choice("", ini_.c_str(), &is_explicit), c.name);
        EXPECT_FALSE(is_explicit);
        EXPECT_STREQ(display_renderer_choice(nullptr, ini_.c_str(), &is_explicit), c.name);
    }
    write_text(ini_, "renderer = cpu\n");
    // The file does name a renderer now, so "auto" shows that an empty path is not replaced by
    // some default place.
    EXPECT_STREQ(display_renderer_choice(nullptr, "", &is_explicit), "auto");
    EXPECT_STREQ(display_renderer_choice(nullptr, dir_.c_str(), &is_explicit), "auto");
}

// Hands f a temporary stream and returns what was written to it, so start-up lines can be compared
// exactly, including an empty result when nothing should be logged. The rewind is required between
// writing and reading on the same stream, and it also moves back to the start.
std::string logged(const std::function<void(std::FILE*)>& f) {
    std::FILE* log = std::tmpfile();
    f(log);
    std::rewind(log);
    std::string out;
    char b[512];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, log)) > 0)
        out.append(b, n);
    std::fclose(log);
    return out;
}

TEST_F(DisplayFile, StartupReadingAndItsLines) {
    const std::string path = ini_.string();
    Ps2DisplaySettings s;
    // Unlike ps2_display_load, the start-up reader sets the defaults itself. The fill proves it:
    // after a file that can't be read, the record must hold the defaults and not 0x33333333.
    std::memset(&s, 0x33, sizeof s);
    EXPECT_EQ(logged([&](std::FILE* log) { read_display_settings(path.c_str(), &s, log); }),
              "runner: display settings " + path + ": cannot read\n");
    EXPECT_TRUE(is_defaults(s));

    write_text(ini_, "fullscreen = 1\nfilter = linear\r\nintegerscale = 1\nvsync = 0\n");
    EXPECT_EQ(logged([&](std::FILE* log) { read_display_settings(path.c_str(), &s, log); }),
              "runner: display settings " + path + ": ignored from line 3: \"integerscale = 1\"\n");
    EXPECT_EQ(describe(s), "960x720 fullscreen=1 filter=1 integer=0 scale=0 aspect=0 fps=0 renderer=0 vsync=1 hdr=0 "
                           "dynamic=0");

    write_text(ini_, "window = 1280x800\nfilter = sharp\ninteger_scale = 1\nvsync = adaptive\nhdr = 1\n");
    // A file that is taken whole logs nothing. The record it fills is used for the display lines
    // below.
    EXPECT_EQ(logged([&](std::FILE* log) { read_display_settings(path.c_str(), &s, log); }), "");

    // The second argument tells whether HDR is really in use, while s.hdr is what the user asked
    // for. Both set gives "hdr on"; asked for but not in use gives the longer text.
    EXPECT_EQ(logged([&](std::FILE* log) { print_display_line(&s, 1, log); }),
              "runner: display: windowed, window 1280x800, filter sharp, integer scaling, vsync 2, hdr on\n");
    EXPECT_EQ(logged([&](std::FILE* log) { print_display_line(&s, 0, log); }),
              "runner: display: windowed, window 1280x800, filter sharp, integer scaling, vsync 2, hdr asked, not "
              "available (SDR screen or renderer)\n");
    Ps2DisplaySettings plain = defaults();
    // With hdr at 0 the line says "hdr off" even though the argument is 1. Filter 9 is shown under
    // the fallback name, and the scaling part is left out when integer_scale is 0.
    plain.fullscreen = 1, plain.filter = 9;
    EXPECT_EQ(logged([&](std::FILE* log) { print_display_line(&plain, 1, log); }),
              "runner: display: fullscreen, window 960x720, filter nearest, vsync 1, hdr off\n");
}

} // namespace
