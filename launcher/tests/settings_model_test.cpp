// launcher.ini on seeded random files (every key with random values,
// duplicates, keys of other programs, CR LF, a byte order mark, control and
// non-UTF-8 bytes, NUL bytes, values past their fields, long files) against a
// model of the reader's rules; then written by the launcher and read again:
// the record comes back the same, so nothing the player chose is lost.
// TVK_SETTINGS_SEEDS=first:count draws other seeds than CI's.
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Field {
    const char* key;
    size_t capacity;
    char* (*of)(LauncherSettings*);
};

const Field kFields[] = {
    {"iso", sizeof LauncherSettings::iso, [](LauncherSettings* s) { return s->iso; }},
    {"folder", sizeof LauncherSettings::folder, [](LauncherSettings* s) { return s->folder; }},
    {"pad", sizeof LauncherSettings::pad, [](LauncherSettings* s) { return s->pad; }},
    {"pad_name", sizeof LauncherSettings::pad_name, [](LauncherSettings* s) { return s->pad_name; }},
    {"pack", sizeof LauncherSettings::pack, [](LauncherSettings* s) { return s->pack; }},
    {"zip_folder", sizeof LauncherSettings::zip_folder, [](LauncherSettings* s) { return s->zip_folder; }},
};

// The first line that begins with key and "=": its value up to CR or LF, cut
// to the field; a value holding a control character is none.
std::string model_value(const std::string& text, const std::string& key, size_t capacity, bool* found) {
    *found = false;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.compare(0, key.size() + 1, key + "=") == 0) {
            std::string v = line.substr(key.size() + 1);
            v = v.substr(0, v.find('\r')).substr(0, capacity - 1);
            *found = true;
            for (unsigned char c : v)
                if (c < 0x20 || c == 0x7F)
                    return "";
            return v;
        }
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return "";
}

std::string describe(const LauncherSettings& s) {
    std::string d;
    for (const Field& f : kFields) {
        d += std::string(f.key) + "=[";
        for (unsigned char c : std::string(f.of(const_cast<LauncherSettings*>(&s))))
            d += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : "\\x" + std::to_string(c);
        d += "] ";
    }
    return d + "export=" + std::to_string(s.export_textures);
}

std::string random_value(std::mt19937& r) {
    static const char* const kPieces[] = {"/home/p/Jeux/tavrin.iso", "C:/jeux", "", "a b", "=", "\t", "\x01",
                                          "\x7f", "\xc3\xa9", "\xff\xfe", "1", "10", "yes", " 1", "\r",
                                          "03000000de2800000112000001000000"};
    std::string v;
    for (uint32_t n = r() % 4; n > 0; --n)
        v += kPieces[r() % (sizeof kPieces / sizeof kPieces[0])];
    if (r() % 8 == 0)
        v += std::string(r() % 1500, 'x');
    return v;
}

std::string random_file(std::mt19937& r) {
    static const char* const kKeys[] = {"iso", "folder", "pad", "pad_name", "pack", "zip_folder",
                                        "export_textures", "ISO", "iso ", " iso", "isox", "window", "#iso"};
    std::string text = r() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    for (uint32_t n = r() % 16; n > 0; --n) {
        text += kKeys[r() % (sizeof kKeys / sizeof kKeys[0])];
        text += r() % 10 ? "=" : " = ";
        text += random_value(r);
        text += r() % 4 ? "\n" : "\r\n";
    }
    if (r() % 6 == 0 && !text.empty())
        text[r() % text.size()] = 0; // a NUL byte somewhere
    return text;
}

LauncherSettings model_load(std::string text) {
    // A NUL byte is a stray byte like any other: the value holding it is none.
    for (char& c : text)
        if (c == 0)
            c = '\x01';
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    LauncherSettings s;
    std::memset(&s, 0, sizeof s);
    bool found;
    for (const Field& f : kFields) {
        const std::string v = model_value(text, f.key, f.capacity, &found);
        std::memcpy(f.of(&s), v.c_str(), v.size() + 1);
    }
    // The switch reads its first 15 characters, raw.
    std::string e;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = text.find('\n', at);
        if (text.compare(at, 16, "export_textures=") == 0) {
            e = text.substr(at + 16, end == std::string::npos ? std::string::npos : end - at - 16);
            e = e.substr(0, e.find('\r')).substr(0, 15);
            break;
        }
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    s.export_textures = !e.empty() && e[0] == '1';
    return s;
}

bool same(const LauncherSettings& a, const LauncherSettings& b) { return describe(a) == describe(b); }

TEST(LauncherSettingsModel, RandomFilesReadAsTheModelSaysAndWriteBackWhole) {
    uint32_t first = 1, count = 100;
    if (const char* e = std::getenv("TVK_SETTINGS_SEEDS")) {
        first = static_cast<uint32_t>(std::strtoul(e, nullptr, 10));
        const char* colon = std::strchr(e, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
    char data[] = "/tmp/corvel_settings_model_XXXXXX";
    ASSERT_NE(mkdtemp(data), nullptr);
    const std::string ini = std::string(data) + "/launcher.ini";
    for (uint32_t seed = first; seed < first + count; ++seed) {
        std::mt19937 r(seed);
        const std::string text = random_file(r);
        { std::ofstream(ini, std::ios::binary) << text; }
        // Read from the file as the launcher reads it at start.
        LauncherSettings got;
        settings_read_file(&got, data);
        const LauncherSettings want = model_load(text);
        ASSERT_TRUE(same(got, want)) << "seed " << seed << ": read " << describe(got) << "\nmodel " << describe(want);
        // Written back, it reads the same again.
        int error = 0;
        ASSERT_TRUE(settings_write_file(&got, data, &error)) << "seed " << seed << ": error " << error;
        LauncherSettings back;
        settings_read_file(&back, data);
        ASSERT_TRUE(same(back, got)) << "seed " << seed << ": wrote " << describe(got) << "\nread " << describe(back);
    }
    fs::remove_all(data);
}

} // namespace
