// launcher.ini and the key=value readers shared with the build stamp, plus the
// spaced "key = value" form of halvard's display settings file.
#include "launcher/launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

static void copy_value(char* dst, size_t cap, const char* v, size_t n) {
    if (cap == 0)
        return;
    if (n > cap - 1)
        n = cap - 1;
    std::memcpy(dst, v, n);
    dst[n] = 0;
}

bool ini_get(const char* text, const char* key, char* dst, size_t capacity) {
    if (!text)
        return false;
    size_t kl = std::strlen(key);
    for (const char* line = text; line; ) {
        if (std::strncmp(line, key, kl) == 0 && line[kl] == '=') {
            const char* v = line + kl + 1;
            copy_value(dst, capacity, v, std::strcspn(v, "\r\n"));
            return true;
        }
        line = std::strchr(line, '\n');
        if (line)
            ++line;
    }
    return false;
}

static const char* skip_blanks(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    return p;
}

bool ini_find_spaced(const char* line, const char* line_end, const char* key, const char** value) {
    const char* p = skip_blanks(line, line_end);
    size_t kl = std::strlen(key);
    if (static_cast<size_t>(line_end - p) < kl || std::memcmp(p, key, kl) != 0)
        return false;
    p = skip_blanks(p + kl, line_end);
    if (p >= line_end || *p != '=')
        return false;
    *value = skip_blanks(p + 1, line_end);
    return true;
}

bool ini_get_spaced(const char* text, const char* key, char* dst, size_t capacity) {
    if (!text)
        return false;
    for (const char* line = text; *line; ) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            end = line + std::strlen(line);
        const char* v;
        if (ini_find_spaced(line, end, key, &v)) {
            const char* e = v;
            while (e < end && !std::strchr("\t\r #;", *e))
                ++e;
            copy_value(dst, capacity, v, static_cast<size_t>(e - v));
            return true;
        }
        if (!*end)
            break;
        line = end + 1;
    }
    return false;
}

namespace {
struct Out {
    char* buf;
    size_t cap, len;
    bool ok;
    void put(const char* s, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (len + 1 < cap)
                buf[len++] = s[i];
            else
                ok = false;
        }
        if (cap)
            buf[len] = 0;
    }
    void put(const char* s) { put(s, std::strlen(s)); }
};
}  // namespace

bool ini_set_spaced(const char* text, const char* key, const char* value, char* out, size_t capacity) {
    Out o{out, capacity, 0, capacity > 0};
    if (capacity)
        out[0] = 0;
    bool replaced = false;
    auto key_line = [&] {
        o.put(key);
        o.put(" = ");
        o.put(value);
        o.put("\n");
    };
    if (text) {
        for (const char* line = text; *line; ) {
            const char* end = std::strchr(line, '\n');
            if (!end)
                end = line + std::strlen(line);
            const char* v;
            if (!replaced && ini_find_spaced(line, end, key, &v)) {
                key_line();
                replaced = true;
            } else {
                o.put(line, static_cast<size_t>(end - line));
                o.put("\n");
            }
            if (!*end)
                break;
            line = end + 1;
        }
    }
    if (!replaced)
        key_line();
    return o.ok;
}

bool settings_value_ok(const char* value) {
    size_t n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p; ++p, ++n)
        if (*p < 0x20 || *p == 0x7F)
            return false;
    return n < kPathCap;
}

namespace {

// A value with a control character would end its line early or forge other
// keys, so the file never holds one: such a value is written and read as empty.
const char* clean(const char* v) { return settings_value_ok(v) ? v : ""; }

void load_value(const char* text, const char* key, char* dst, size_t capacity) {
    // Cleared whole: nothing of a refused value stays behind its end.
    if (ini_get(text, key, dst, capacity) && !settings_value_ok(dst))
        std::memset(dst, 0, capacity);
}

}  // namespace

bool settings_format(const LauncherSettings* s, char* buf, size_t capacity) {
    int n = std::snprintf(buf, capacity, "iso=%s\nfolder=%s\npad=%s\npad_name=%s\npack=%s\nexport_textures=%d\nzip_folder=%s\n",
                          clean(s->iso), clean(s->folder), clean(s->pad), clean(s->pad_name), clean(s->pack),
                          s->export_textures ? 1 : 0, clean(s->zip_folder));
    return n >= 0 && static_cast<size_t>(n) < capacity;
}

void settings_load(LauncherSettings* s, const char* text) {
    std::memset(s, 0, sizeof *s);
    // A text editor's byte order mark would hide the first key.
    if (text && std::strncmp(text, "\xEF\xBB\xBF", 3) == 0)
        text += 3;
    load_value(text, "iso", s->iso, sizeof s->iso);
    load_value(text, "folder", s->folder, sizeof s->folder);
    load_value(text, "pad", s->pad, sizeof s->pad);
    load_value(text, "pad_name", s->pad_name, sizeof s->pad_name);
    load_value(text, "pack", s->pack, sizeof s->pack);
    load_value(text, "zip_folder", s->zip_folder, sizeof s->zip_folder);
    char v[16];
    s->export_textures = ini_get(text, "export_textures", v, sizeof v) && v[0] == '1';
}

void settings_read_file(LauncherSettings* s, const char* data) {
    char path[kPathCap];
    path_join(path, sizeof path, data, "launcher.ini");
    size_t size = 0;
    char* text = static_cast<char*>(SDL_LoadFile(path, &size));
    // A NUL byte would end the text there and lose every key after it: it is
    // a stray control byte, which clears only the value that holds it.
    for (size_t i = 0; text && i < size; ++i)
        if (!text[i])
            text[i] = '\x01';
    settings_load(s, text);  // a missing file leaves every default
    SDL_free(text);
}

bool settings_write_file(const LauncherSettings* s, const char* data, int* error) {
    char path[kPathCap], text[4096];
    path_join(path, sizeof path, data, "launcher.ini");
    // A cut text would lose the keys after the cut: the old file stays instead.
    const int err = settings_format(s, text, sizeof text) ? save_file_replacing(path, text, std::strlen(text))
                                                           : ENAMETOOLONG;
    if (error)
        *error = err;
    return err == 0;
}
