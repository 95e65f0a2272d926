// display.ini and the picture geometry on seeded random input against models
// written from their rules: random files read by the reader and by the model,
// written back and read again (the round trip keeps every setting), random
// files on disk (NUL bytes, files past the read limit), and random outputs,
// aspects, integer scaling, lines, limits and sizes through the fit, the
// automatic multiple and the size stepping. A mismatch prints its seed.
// TVK_SETTINGS_SEEDS=first:count draws other seeds than CI's.
#include "runner/window/display_settings.h"
#include "runner/window/picture_fit.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Rng = std::mt19937;

// Without the variable the range is seeds 1 to ci_count. "7:50" draws seeds 7 to 56, and a bare
// "7" draws that one seed, so the seed printed by a mismatch can be run again alone.
void seed_range(uint32_t* first, uint32_t* count, uint32_t ci_count) {
    *first = 1;
    *count = ci_count;
    if (const char* e = std::getenv("TVK_SETTINGS_SEEDS")) {
        *first = static_cast<uint32_t>(std::strtoul(e, nullptr, 10));
        const char* colon = std::strchr(e, ':');
        *count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
}

// n must not be 0. The engine's raw output is fixed by the C++ standard, while the results of the
// standard distributions differ between libraries, so the remainder is taken directly.
uint32_t below(Rng& r, uint32_t n) { return static_cast<uint32_t>(r() % n); }

// same() compares records through this text, so a setting left out here would go uncompared.
std::string describe(const Ps2DisplaySettings& s) {
    char b[200];
    // The widest text still fits: twelve numbers of 11 characters, 65 characters of labels and the
    // final NUL make 198 of the 200 bytes. A new field needs a larger buffer, or a cut end could
    // hide a difference.
    std::snprintf(b, sizeof b, "%dx%d fs=%d filter=%d int=%d scale=%d aspect=%d fps=%d renderer=%d vsync=%d hdr=%d dyn=%d",
                  s.width, s.height, s.fullscreen, s.filter, s.integer_scale, s.internal_scale, s.aspect, s.fps,
                  s.renderer, s.vsync, s.hdr, s.dynamic_scale);
    return b;
}

bool same(const Ps2DisplaySettings& a, const Ps2DisplaySettings& b) { return describe(a) == describe(b); }

// ---- The reader's rules, written out again ----

bool white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Changes ASCII capitals alone, whatever the locale; bytes above 0x7F pass through as they are.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return s;
}

// A whole run of digits with a value of lo to hi, else -1.
long number(const std::string& s, long lo, long hi) {
    // Signs, blanks and "0x" are refused here, while leading zeros are taken ("060" is 60). The
    // limit of 12 digits comes before std::stol, which throws on a value that does not fit a long.
    if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    long v = std::stol(s);
    return v >= lo && v <= hi ? v : -1;
}

// Expects lower case. -1 means neither word list holds the value, so callers test for t >= 0
// before storing.
int truth_of(const std::string& v) {
    for (const char* t : {"1", "yes", "true", "on"})
        if (v == t)
            return 1;
    for (const char* f : {"0", "no", "false", "off"})
        if (v == f)
            return 0;
    return -1;
}

// The place in the list is the number the setting stores, so the order of names at the call sites
// matters: "16:9" is aspect 1 and "16:10" is aspect 2, as the picture test below uses them.
int name_index(const std::string& v, std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* n : names) {
        if (v == n)
            return i;
        ++i;
    }
    return -1;
}

// Takes a line already freed of its line end and comment by model_parse. True means blank or
// stored, false means refused, and a refused line leaves the record as it was.
bool model_line(Ps2DisplaySettings* s, const std::string& line) {
    size_t p = 0;
    while (p < line.size() && white(line[p]))
        ++p;
    if (p == line.size())
        return true;
    if (line.find('=') == std::string::npos)
        return false;
    // The key is the run of letters and underscores from the first non-blank. What stands between
    // it and the '=' is not looked at, so "window2 = 800x600" sets the window, while "9lives = 1"
    // has an empty key and is refused.
    size_t k = p;
    while (k < line.size() && (std::isalpha(static_cast<unsigned char>(line[k])) || line[k] == '_'))
        ++k;
    const std::string key = line.substr(p, k - p);
    if (key.empty() || key.size() > 63)
        return false;
    // The value starts after the first '=' and ends at the next blank, so words after it are
    // ignored: "filter = sharp trailing words" is sharp. With "fps == 60" the value is "=", which
    // is refused.
    size_t v = line.find('=') + 1;
    while (v < line.size() && white(line[v]))
        ++v;
    size_t e = v;
    while (e < line.size() && !white(line[e]))
        ++e;
    const std::string raw = line.substr(v, e - v);
    if (raw.empty() || raw.size() > 127)
        return false;
    // aspect and fps are matched before the value is lowered, so "fps = Auto" is refused while
    // "renderer = Auto" is taken. The comma in the return stores the value and yields true; the
    // assignment alone would yield false for index 0.
    if (key == "aspect") {
        int a = name_index(raw, {"4:3", "16:9", "16:10"});
        return a >= 0 && (s->aspect = a, true);
    }
    if (key == "fps") {
        long f = raw == "auto" ? 0 : raw == "max" || raw == "unlimited" ? -1 : number(raw, 10, 300);
        // -1 is both the stored value of "max" and the failure of number(), so the words are
        // tested again: "fps = 9" also gives -1 here but is refused.
        return (f >= 10 || f == 0 || (f == -1 && (raw == "max" || raw == "unlimited"))) && (s->fps = int32_t(f), true);
    }
    const std::string val = lower(raw);
    if (key == "window") {
        // "800X600" passes because the value is lowered by now. "800 x 600" does not: the value
        // ended at the blank, leaving "800" with no x.
        size_t x = val.find('x');
        if (x == std::string::npos)
            return false;
        long w = number(val.substr(0, x), 64, 16384), h = number(val.substr(x + 1), 48, 16384);
        // Both sides are checked before either is stored, so "800x20" does not leave a new width
        // beside the old height.
        if (w < 0 || h < 0)
            return false;
        s->width = int32_t(w);
        s->height = int32_t(h);
        return true;
    }
    int32_t* sw = key == "fullscreen" ? &s->fullscreen : key == "integer_scale" ? &s->integer_scale
                  : key == "hdr" ? &s->hdr : key == "dynamic_scale" ? &s->dynamic_scale : nullptr;
    if (sw) {
        int t = truth_of(val);
        return t >= 0 && (*sw = t, true);
    }
    if (key == "vsync") {
        // vsync has a third state, 2, reached by the word "adaptive"; the digit "2" is no truth
        // word and is refused.
        int t = val == "adaptive" ? 2 : truth_of(val);
        return t >= 0 && (s->vsync = t, true);
    }
    if (key == "internal_scale") {
        // "off" already uses -1, so -9 marks a refused value. The length test keeps out "04" and
        // "10".
        int t = val == "auto" ? 0 : val == "off" ? -1 : val.size() == 1 && val[0] >= '1' && val[0] <= '4' ? val[0] - '0' : -9;
        return t != -9 && (s->internal_scale = t, true);
    }
    if (key == "renderer") {
        int t = name_index(val, {"auto", "vulkan", "opengl", "direct3d11", "cpu"});
        return t >= 0 && (s->renderer = t, true);
    }
    if (key == "filter") {
        int t = name_index(val, {"nearest", "linear", "sharp"});
        return t >= 0 && (s->filter = t, true);
    }
    return false;
}

// 1, or 0 with the reason the reader gives.
int model_parse(Ps2DisplaySettings* s, std::string text, std::string* why) {
    // A UTF-8 byte order mark is dropped once, at the very start. Left in place it would give the
    // first line an empty key and have it refused, unless that line had nothing but the mark
    // before a comment, which would be refused for its missing '='.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    size_t at = 0;
    for (int number = 1; at < text.size(); ++number) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // A text that ends in a line end stops here without a further empty line, and a last line
        // without one is still read.
        at = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Bytes past the 255th are ignored, not refused: "fps = 60" followed by 290 blanks and a
        // '#' still sets 60.
        line = line.substr(0, 255);
        // A '#' or ';' starts a comment wherever it stands, even inside a value. The reason below
        // quotes the line after this cut, so it shows neither the comment nor the line end.
        line = line.substr(0, line.find_first_of("#;"));
        // The first refused line ends the reading. Settings from the lines before it stay in the
        // record, and text_seed compares them on failure too.
        if (!model_line(s, line)) {
            *why = "line " + std::to_string(number) + ": \"" + line + "\"";
            return 0;
        }
    }
    return 1;
}

// What a record reads back as once written.
Ps2DisplaySettings normalised(Ps2DisplaySettings s) {
    // Window sides move to the nearest bound, but the numbered choices fall back to 0: a width of
    // 20000 becomes 16384, whereas an fps of 305 becomes 0, not 300.
    auto clamp = [](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; };
    s.width = clamp(s.width, 64, 16384);
    s.height = clamp(s.height, 48, 16384);
    for (int32_t* sw : {&s.fullscreen, &s.integer_scale, &s.hdr, &s.dynamic_scale})
        *sw = *sw != 0;
    s.filter = s.filter >= 0 && s.filter <= 2 ? s.filter : 0;
    s.internal_scale = (s.internal_scale >= 1 && s.internal_scale <= 4) || s.internal_scale == -1 ? s.internal_scale : 0;
    s.aspect = s.aspect >= 0 && s.aspect <= 2 ? s.aspect : 0;
    s.fps = (s.fps >= 10 && s.fps <= 300) || s.fps == -1 ? s.fps : 0;
    s.renderer = s.renderer >= 0 && s.renderer <= 4 ? s.renderer : 0;
    // 2 has a meaning of its own; other non-zero values, such as 3 or -1, count as plain on.
    s.vsync = s.vsync == 2 ? 2 : s.vsync != 0;
    return s;
}

// ---- Random files ----

std::string pick(Rng& r, std::initializer_list<const char*> list) {
    return *(list.begin() + below(r, static_cast<uint32_t>(list.size())));
}

// Mixes numbers near the accepted ranges with forms that must be refused. Case 5 is 2^64 + 1,
// which a 64-bit reader that wraps would take for 1; case 7 covers exactly the fps range of 10 to
// 300; the default gives up to 20 nines.
std::string random_number(Rng& r) {
    switch (below(r, 9)) {
    case 0: return std::to_string(below(r, 20000));
    case 1: return "0" + std::to_string(below(r, 400));
    case 2: return "-" + std::to_string(below(r, 400));
    case 3: return "+" + std::to_string(below(r, 400));
    case 4: return "0x" + std::to_string(below(r, 100));
    case 5: return "18446744073709551617";
    case 6: return std::to_string(below(r, 5));
    case 7: return std::to_string(10 + below(r, 291));
    default: return std::string(1 + below(r, 20), '9');
    }
}

std::string random_value(Rng& r, const std::string& key) {
    std::string v;
    // One case in six is made to suit the key. Since reading stops at the first refused line,
    // wholly random values would leave the later lines of most files unread.
    switch (below(r, 6)) {
    case 0:
        v = pick(r, {"1", "0", "yes", "no", "true", "false", "on", "off", "YES", "On", "adaptive", "auto", "off", "OFF",
                     "max", "unlimited", "Auto", "nearest", "linear", "sharp", "Sharp", "vulkan", "opengl",
                     "direct3d11", "cpu", "CPU", "4:3", "16:9", "16:10", "16:9x", "2", "maybe", "", "\xff\xfe",
                     "\xc3\xa9t\xc3\xa9"});
        break;
    case 1: v = random_number(r); break;
    case 2: v = random_number(r) + pick(r, {"x", "X", " x ", "x x"}) + random_number(r); break;
    case 3: v = random_number(r) + pick(r, {"", "fps", ".5", "e3", "x"}); break;
    case 4: v = pick(r, {"nan", "inf", "-inf", "1e999", "0.0"}); break;
    default:
        // A value this key takes.
        if (key == "window")
            v = std::to_string(64 + below(r, 3000)) + "x" + std::to_string(48 + below(r, 3000));
        else if (key == "fps")
            v = pick(r, {"auto", "max", "unlimited", "30", "60", "144", "300", "10"});
        else if (key == "aspect")
            v = pick(r, {"4:3", "16:9", "16:10"});
        else if (key == "internal_scale")
            v = pick(r, {"auto", "off", "1", "2", "3", "4"});
        else if (key == "renderer")
            v = pick(r, {"auto", "vulkan", "opengl", "direct3d11", "cpu"});
        else if (key == "filter")
            v = pick(r, {"nearest", "linear", "sharp"});
        else if (key == "vsync")
            v = pick(r, {"0", "1", "adaptive"});
        else
            v = pick(r, {"0", "1", "yes", "off"});
    }
    return v;
}

// random_line draws an index below 11, the length of this table, so a key added here needs that
// number raised and a branch in model_line.
const char* const kKeys[] = {"window", "fullscreen", "filter", "integer_scale", "internal_scale", "aspect",
                             "fps", "renderer", "vsync", "hdr", "dynamic_scale"};

std::string random_line(Rng& r) {
    switch (below(r, 12)) {
    case 0: return "";
    case 1: return pick(r, {"# a comment", "; another", "   ", "\t", "#window = 64x48"});
    // 200 to 399 equal characters, on both sides of the 255-byte line limit. Blanks and '#' are
    // accepted as an empty line; a run of 'a' has no '=' and is refused.
    case 2: return std::string(200 + below(r, 200), pick(r, {" ", "#", "a"})[0]);
    default: break;
    }
    std::string key = kKeys[below(r, 11)];
    switch (below(r, 10)) {
    // Taking 32 away gives a capital because the names in kKeys start with a small letter. Keys
    // are matched as written, so "Window" is refused.
    case 0: key[0] = char(key[0] - 32); break; // a capital
    case 1: key = pick(r, {"windw", "fulscreen", "scale", "integerscale", "_", "x_y", "window2", "9lives"}); break;
    // 60 to 69 letters, on both sides of the 63-character key limit.
    case 2: key = std::string(60 + below(r, 10), 'k'); break;
    default: break;
    }
    std::string line = pick(r, {"", " ", "\t", "  "}) + key + pick(r, {" = ", "=", " =", "= ", "\t=\t", " ", " == "}) +
                       random_value(r, key);
    switch (below(r, 8)) {
    case 0: line += pick(r, {" # comment", "#", ";x", " ; y = 2"}); break;
    case 1: line += pick(r, {" ", "\t", " trailing words", "\r"}); break;
    // Up to 299 blanks push the '#' to either side of the 255-byte limit; the setting in front
    // must read the same in both cases.
    case 2: line += std::string(below(r, 300), ' ') + "#"; break;
    default: break;
    }
    return line;
}

std::string random_text(Rng& r) {
    std::string text = below(r, 10) == 0 ? "\xEF\xBB\xBF" : "";
    const uint32_t n = below(r, 14);
    for (uint32_t i = 0; i < n; ++i)
        text += random_line(r) + (below(r, 4) == 0 ? "\r\n" : "\n");
    // When the last line ended in "\r\n" this leaves a lone '\r' at the end of the text. A text
    // that is just the byte order mark loses its third byte and is then refused as a stray line.
    if (below(r, 4) == 0 && !text.empty())
        text.pop_back(); // no final line end
    return text;
}

Ps2DisplaySettings random_record(Rng& r) {
    // The four ranges aim at different rules: -1 to 4 for the numbered choices, full 32-bit values
    // for extremes, -50 to 349 around the fps limits, and 0 to 19999 across the window bounds.
    auto any = [&] {
        switch (below(r, 4)) {
        case 0: return int32_t(below(r, 6)) - 1;
        case 1: return int32_t(r());
        case 2: return int32_t(below(r, 400)) - 50;
        default: return int32_t(below(r, 20000));
        }
    };
    Ps2DisplaySettings s;
    for (int32_t* f : {&s.width, &s.height, &s.fullscreen, &s.filter, &s.integer_scale, &s.internal_scale, &s.aspect,
                       &s.fps, &s.renderer, &s.vsync, &s.hdr, &s.dynamic_scale})
        *f = any();
    return s;
}

std::string format(const Ps2DisplaySettings& s) {
    char text[PS2_DISPLAY_TEXT_MAX];
    ps2_display_format(&s, text, sizeof text);
    return text;
}

// One seed of reading, writing back and reading again; false with the reason.
bool text_seed(uint32_t seed, std::string* why) {
    // One generator runs through the 40 rounds, so a round is reached again by rerunning its seed
    // from the start.
    Rng r(seed);
    for (int round = 0; round < 40; ++round) {
        const std::string text = random_text(r);
        // The record read over: the defaults, or values a caller held before.
        Ps2DisplaySettings start;
        ps2_display_defaults(&start);
        // The held values are normalised first. A setting the text does not mention stays as it
        // was, and an out-of-range one, such as a width of 5, would be written as 64 and break the
        // round trip below.
        if (below(r, 2))
            start = normalised(random_record(r));
        Ps2DisplaySettings got = start, want = start;
        char err[320] = "";
        std::string want_why;
        const int g = ps2_display_parse(&got, text.c_str(), err, sizeof err);
        const int w = model_parse(&want, text, &want_why);
        // The records are compared on refusal as well as success, and the reason must match to the
        // letter, line number and quoted text included.
        if (g != w || !same(got, want) || (w == 0 && want_why != err)) {
            *why = "round " + std::to_string(round) + ": reader " + std::to_string(g) + " " + describe(got) + " [" + err +
                   "], model " + std::to_string(w) + " " + describe(want) + " [" + want_why + "]";
            return false;
        }
        // Written back, the file reads the same settings, and is written the same again.
        const std::string out = format(got);
        Ps2DisplaySettings back;
        // Reading back starts from the defaults, not from the earlier record, so a setting missing
        // from the written text shows as a difference.
        ps2_display_defaults(&back);
        if (ps2_display_parse(&back, out.c_str(), err, sizeof err) != 1 || !same(back, got) || format(back) != out) {
            *why = "round " + std::to_string(round) + ": " + describe(got) + " wrote\n" + out + "read back " +
                   describe(back);
            return false;
        }
        // Any record, in range or not, reads back as its normalised form.
        const Ps2DisplaySettings any = random_record(r);
        ps2_display_defaults(&back);
        if (ps2_display_parse(&back, format(any).c_str(), err, sizeof err) != 1 || !same(back, normalised(any))) {
            *why = "round " + std::to_string(round) + ": record " + describe(any) + " read back " + describe(back);
            return false;
        }
    }
    return true;
}

TEST(DisplaySettingsModel, RandomFilesReadAndWriteBackAsTheModelSays) {
    uint32_t first, count;
    seed_range(&first, &count, 300);
    for (uint32_t s = first; s < first + count; ++s) {
        std::string why;
        ASSERT_TRUE(text_seed(s, &why)) << "seed " << s << ": " << why;
    }
}

// ---- The file on disk ----

class DisplayFileModel : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        // Removing it first clears what an earlier run with the same id may have left behind.
        dir_ = fs::temp_directory_path() / ("tvk_display_model_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The model of a file: a NUL byte is a stray byte like any other (it refuses
// its line unless a comment holds it); past the read limit the last line the
// limit cuts is not read, and the reading ends there with a reason.
int model_load(const std::string& bytes, Ps2DisplaySettings* s, std::string* why) {
    std::string text = bytes.substr(0, PS2_DISPLAY_FILE_MAX);
    // The '?' stands in the reason text as well, so the model's quoted line can be compared with
    // the reader's, which is a C string and could not hold a NUL.
    for (char& c : text)
        if (c == 0)
            c = '?';
    // A file of exactly the limit counts as whole; one byte more makes it cut.
    const bool cut = bytes.size() > PS2_DISPLAY_FILE_MAX;
    if (cut) {
        // What follows the last line end within the limit is dropped, even if the limit happens to
        // fall right at the end of that line. With no line end there, nothing is left to read.
        size_t lf = text.rfind('\n');
        text.erase(lf == std::string::npos ? 0 : lf + 1);
    }
    // A refused line before the cut is reported first; the length is the reason when the lines
    // that were kept read without one.
    if (!model_parse(s, text, why))
        return 0;
    if (!cut)
        return 1;
    std::string counted = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
    const long lines = std::count(counted.begin(), counted.end(), '\n');
    *why = "line " + std::to_string(lines + 1) + ": the file is longer than " + std::to_string(PS2_DISPLAY_FILE_MAX) +
           " bytes, not read from here";
    return 0;
}

TEST_F(DisplayFileModel, RandomFilesWithNulBytesAndPastTheLimit) {
    uint32_t first, count;
    seed_range(&first, &count, 150);
    const fs::path ini = dir_ / "display.ini";
    for (uint32_t seed = first; seed < first + count; ++seed) {
        Rng r(seed);
        std::string bytes = random_text(r);
        // Up to two NUL bytes land anywhere, including on a line end, which then joins two lines
        // into one.
        for (uint32_t i = below(r, 3); i > 0 && !bytes.empty(); --i)
            bytes[below(r, uint32_t(bytes.size()))] = 0;
        if (below(r, 3) == 0) {
            // Long enough to pass the limit, the cut landing anywhere.
            while (bytes.size() < PS2_DISPLAY_FILE_MAX - 40)
                bytes += "# " + std::string(below(r, 120), 'c') + "\n";
            // Random settings are written over the boundary, after comment lines have filled the
            // file to about 40 bytes short of it. The 60 bytes beyond make sure the file is over
            // the limit.
            while (bytes.size() < PS2_DISPLAY_FILE_MAX + 60)
                bytes += random_line(r) + "\n";
        }
        tvk_test::write_bytes(ini, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        Ps2DisplaySettings got, want;
        ps2_display_defaults(&got);
        want = got;
        char err[320] = "";
        std::string want_why;
        const int g = ps2_display_load(ini.c_str(), &got, err, sizeof err);
        const int w = model_load(bytes, &want, &want_why);
        ASSERT_TRUE(g == w && same(got, want) && (w == 1 || want_why == err))
            << "seed " << seed << ": load " << g << " " << describe(got) << " [" << err << "], model " << w << " "
            << describe(want) << " [" << want_why << "]";
    }
}

// A NUL byte inside a value no longer ends the reading in silence: its line is
// refused and named, and the lines before it stay read.
TEST_F(DisplayFileModel, NulByteRefusesItsLine) {
    const fs::path ini = dir_ / "display.ini";
    // The length is given because a string built from the bare literal would end at the NUL: 15
    // bytes for the first line, 16 for the second and 10 for the third make 41.
    const std::string bytes("fullscreen = 1\nfilter = sha\0rp\nvsync = 0\n", 41);
    tvk_test::write_bytes(ini, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    char err[320] = "";
    EXPECT_EQ(ps2_display_load(ini.c_str(), &s, err, sizeof err), 0);
    EXPECT_STREQ(err, "line 2: \"filter = sha?rp\"");
    EXPECT_EQ(s.fullscreen, 1);
    EXPECT_EQ(s.vsync, 1);
}

// The write-back takes the old file's place by rename: over a pipe (or, run
// as root, a device such as /dev/null) it would put a file in its place.
TEST_F(DisplayFileModel, SaveNeverReplacesWhatIsNoRegularFile) {
    const fs::path fifo = dir_ / "display.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    // Nobody reads from the pipe, so a save that opened it for writing in the usual blocking way
    // would hang here instead of returning 0.
    EXPECT_EQ(ps2_display_save(fifo.c_str(), &s), 0);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(fs::exists(dir_ / "display.ini.tmp"));
}

// ---- Picture fitting and window sizes ----

struct Box {
    int64_t x, y, w, h;
    bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

std::string show(const Box& b) {
    return std::to_string(b.w) + "x" + std::to_string(b.h) + "@" + std::to_string(b.x) + "," + std::to_string(b.y);
}

// The aspect fit and the integer cut, in 64-bit arithmetic from the rules.
Box model_fit(int64_t ow, int64_t oh, int64_t aw, int64_t ah, int64_t lines) {
    Box b{};
    // Cross-multiplying compares the two shapes without rounding. For 1920x1080 at 4:3, 5760 >
    // 4320, so the height limits: the picture is 1440x1080 with x at 240. Sides near INT32_MAX
    // times 16 need the 64 bits.
    if (ow * ah > oh * aw) {
        b.h = oh;
        b.w = oh * aw / ah;
    } else {
        b.w = ow;
        b.h = ow * ah / aw;
    }
    // The height drops to a whole multiple of lines and the width follows from it: 1080 with 448
    // lines becomes 896, and the width 1194. A picture lower than one multiple keeps the plain
    // fit, where the cut would leave it no height.
    if (lines > 0 && b.h >= lines) {
        b.h -= b.h % lines;
        b.w = b.h * aw / ah;
    }
    b.x = (ow - b.w) / 2;
    b.y = (oh - b.h) / 2;
    return b;
}

int model_auto_scale(int64_t ow, int64_t oh, int64_t lines) {
    if (ow <= 0 || oh <= 0 || lines <= 0)
        return 1;
    // d is the height of the largest 4:3 picture in the output. For 1920x1080 it is 1080, so 448
    // lines go in twice; at 3840x2160 they go in four times, which is also the upper limit.
    const int64_t d = ow * 3 > oh * 4 ? oh : ow * 3 / 4;
    return d < lines ? 1 : int(std::min<int64_t>(d / lines, 4));
}

// The size table comes from ps2_window_size itself, so this checks the stepping and its limits,
// not the sizes listed. A limit of 0 or less means none on that side.
std::pair<int32_t, int32_t> model_next(int32_t w, int32_t h, int dir, int32_t lw, int32_t lh) {
    std::vector<std::pair<int32_t, int32_t>> list;
    for (int i = 0; i < ps2_window_size_count(); ++i) {
        int32_t sw, sh;
        ps2_window_size(i, &sw, &sh);
        if ((lw <= 0 || sw <= lw) && (lh <= 0 || sh <= lh))
            list.push_back({sw, sh});
    }
    if (list.empty())
        return {640, 480};
    const int n = int(list.size());
    // A listed size steps by position and wraps at both ends. Going back adds n - 1 instead of
    // subtracting 1, which keeps the remainder from turning negative at index 0.
    for (int i = 0; i < n; ++i)
        if (list[i] == std::make_pair(w, h))
            return list[(i + (dir >= 0 ? 1 : n - 1)) % n];
    // A size that is not in the list, or is shut out by the limits, steps by area: forward to the
    // first larger entry, back to the last smaller one, wrapping to the other end if there is
    // none.
    const int64_t area = int64_t{w} * h;
    if (dir >= 0) {
        for (const auto& s : list)
            if (int64_t{s.first} * s.second > area)
                return s;
        return list.front();
    }
    for (int i = n - 1; i >= 0; --i)
        if (int64_t{list[i].first} * list[i].second < area)
            return list[i];
    return list.back();
}

// Sides are zero or more. Tiny values, powers of two up to 2^30 and the last three values below
// and at INT32_MAX sit beside common screen sizes, to bring out rounding and 32-bit overflow.
int32_t random_side(Rng& r) {
    switch (below(r, 6)) {
    case 0: return int32_t(below(r, 8));
    case 1: return int32_t(below(r, 5000));
    case 2: return int32_t(1 + below(r, 16384));
    case 3: return 1 << below(r, 31);
    case 4: return INT32_MAX - int32_t(below(r, 3));
    default: return int32_t(200 + below(r, 3840));
    }
}

TEST(PictureFitModel, RandomOutputsAspectsAndLinesAgreeWithTheRules) {
    uint32_t first, count;
    seed_range(&first, &count, 2000);
    static const int32_t kLines[] = {0, 448, 512, 224, 1, 480, 1200};
    for (uint32_t seed = first; seed < first + count; ++seed) {
        Rng r(seed);
        const int32_t ow = random_side(r), oh = random_side(r);
        Ps2DisplaySettings s;
        ps2_display_defaults(&s);
        s.aspect = int32_t(below(r, 5)) - 1; // out of range too: 4:3
        // Includes 2, since a non-zero value other than 1 must turn integer scaling on too.
        s.integer_scale = below(r, 2) ? int32_t(below(r, 3)) : 0;
        const int32_t lines = below(r, 3) ? kLines[below(r, 7)] : random_side(r);
        int32_t aw, ah;
        ps2_aspect_ratio(s.aspect, &aw, &ah);
        const int64_t want_aw = s.aspect == 1 ? 16 : s.aspect == 2 ? 16 : 4;
        const int64_t want_ah = s.aspect == 1 ? 9 : s.aspect == 2 ? 10 : 3;
        ASSERT_TRUE(aw == want_aw && ah == want_ah) << "seed " << seed;

        int32_t x, y, w, h;
        ps2_picture_place(&s, ow, oh, lines, &x, &y, &w, &h);
        // An output with an empty side is expected to give a box of zeros, and lines count only
        // while integer scaling is on.
        const Box want = ow > 0 && oh > 0 ? model_fit(ow, oh, want_aw, want_ah, s.integer_scale ? lines : 0) : Box{};
        ASSERT_EQ(show(Box{x, y, w, h}), show(want))
            << "seed " << seed << ": output " << ow << "x" << oh << " aspect " << s.aspect << " integer "
            << s.integer_scale << " lines " << lines;
        // The placed picture lies inside the output.
        if (ow > 0 && oh > 0) {
            // The sums are made in 64 bits because the sides drawn reach INT32_MAX.
            ASSERT_TRUE(x >= 0 && y >= 0 && int64_t{x} + w <= ow && int64_t{y} + h <= oh) << "seed " << seed;
        }

        // This fit uses 4:3 whatever the aspect setting, and an empty output is not a special
        // case: 0x600 gives a 0x0 picture centred at y 300, where ps2_picture_place gives zeros.
        ps2_window_fit_integer(ow, oh, lines, &x, &y, &w, &h);
        ASSERT_EQ(show(Box{x, y, w, h}), show(model_fit(ow, oh, 4, 3, lines))) << "seed " << seed;
        ASSERT_EQ(ps2_window_auto_scale(ow, oh, lines), model_auto_scale(ow, oh, lines))
            << "seed " << seed << ": " << ow << "x" << oh << " lines " << lines;

        const int32_t lw = below(r, 3) ? 0 : random_side(r), lh = below(r, 3) ? 0 : random_side(r);
        int32_t cw, ch;
        // Two random sides would hardly ever form a listed size, so half of the starts ask the
        // table by index, from -1 to 24; otherwise the step by position would go almost untested.
        if (below(r, 2)) {
            ps2_window_size(int(below(r, 26)) - 1, &cw, &ch);
        } else {
            cw = random_side(r);
            ch = random_side(r);
        }
        const int dir = below(r, 2) ? 1 : -1;
        int32_t nw, nh;
        ps2_window_next_size(cw, ch, dir, lw, lh, &nw, &nh);
        const auto want_next = model_next(cw, ch, dir, lw, lh);
        ASSERT_TRUE(nw == want_next.first && nh == want_next.second)
            << "seed " << seed << ": from " << cw << "x" << ch << " direction " << dir << " limits " << lw << "x" << lh
            << ": " << nw << "x" << nh << ", model " << want_next.first << "x" << want_next.second;
    }
}

} // namespace
