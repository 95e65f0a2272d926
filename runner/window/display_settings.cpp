#include "runner/window/display_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const kFilters[] = {"nearest", "linear", "sharp"};
const char* const kAspects[] = {"4:3", "16:9", "16:10"};
const int32_t kRatios[][2] = {{4, 3}, {16, 9}, {16, 10}};
const char* const kRenderers[] = {"auto", "vulkan", "opengl", "direct3d11", "cpu"};

// What the reader accepts for a window; the writer keeps inside it.
constexpr int32_t kMinWidth = 64, kMinHeight = 48, kMaxSide = 16384;

constexpr size_t kLineMax = 255, kKeyMax = 63, kValueMax = 127;

template <size_t N> int index_of(const char* const (&names)[N], const char* s) {
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], s) == 0)
            return static_cast<int>(i);
    return -1;
}

template <size_t N> const char* name_of(const char* const (&names)[N], int32_t v) {
    return v >= 0 && static_cast<size_t>(v) < N ? names[v] : names[0];
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_key_char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of digits only, as a number no larger than max; -1 otherwise.
long decimal(const std::string& s, long max) {
    if (s.empty())
        return -1;
    long v = 0;
    for (char c : s) {
        if (!is_digit(c))
            return -1;
        v = v * 10 + (c - '0');
        if (v > max)
            return -1;
    }
    return v;
}

int truth(const std::string& v) {
    if (v == "1" || v == "yes" || v == "true" || v == "on")
        return 1;
    if (v == "0" || v == "no" || v == "false" || v == "off")
        return 0;
    return -1;
}

// One line, comment already cut: true when it was blank or taken.
bool take_line(Ps2DisplaySettings* s, const char* line) {
    const char* p = line;
    while (is_space(*p))
        ++p;
    if (!*p)
        return true;
    const char* eq = std::strchr(p, '=');
    if (!eq || !is_key_char(*p))
        return false;
    std::string key;
    while (is_key_char(*p))
        key += *p++;
    if (key.size() > kKeyMax)
        return false;
    const char* q = eq + 1;
    while (is_space(*q))
        ++q;
    std::string raw;
    while (*q && !is_space(*q))
        raw += *q++;
    if (raw.empty() || raw.size() > kValueMax)
        return false;

    if (key == "aspect") {
        int a = index_of(kAspects, raw.c_str());
        if (a < 0)
            return false;
        s->aspect = a;
        return true;
    }
    if (key == "fps") {
        if (raw == "auto") {
            s->fps = 0;
        } else if (raw == "max" || raw == "unlimited") {
            s->fps = -1;
        } else {
            long n = decimal(raw, 300);
            if (n < 10)
                return false;
            s->fps = static_cast<int32_t>(n);
        }
        return true;
    }

    std::string v = raw;
    for (char& c : v)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');

    if (key == "window") {
        size_t x = v.find('x');
        if (x == std::string::npos)
            return false;
        long w = decimal(v.substr(0, x), kMaxSide), h = decimal(v.substr(x + 1), kMaxSide);
        if (w < kMinWidth || h < kMinHeight)
            return false;
        s->width = static_cast<int32_t>(w);
        s->height = static_cast<int32_t>(h);
        return true;
    }
    int32_t* flag = key == "fullscreen"      ? &s->fullscreen
                    : key == "integer_scale" ? &s->integer_scale
                    : key == "hdr"           ? &s->hdr
                    : key == "dynamic_scale" ? &s->dynamic_scale
                                             : nullptr;
    if (flag) {
        int t = truth(v);
        if (t < 0)
            return false;
        *flag = t;
        return true;
    }
    if (key == "vsync") {
        int t = v == "adaptive" ? 2 : truth(v);
        if (t < 0)
            return false;
        s->vsync = t;
        return true;
    }
    if (key == "internal_scale") {
        if (v == "auto")
            s->internal_scale = 0;
        else if (v == "off")
            s->internal_scale = -1;
        else if (v.size() == 1 && v[0] >= '1' && v[0] <= '4')
            s->internal_scale = v[0] - '0';
        else
            return false;
        return true;
    }
    if (key == "renderer" || key == "filter") {
        int i = key == "renderer" ? index_of(kRenderers, v.c_str()) : index_of(kFilters, v.c_str());
        if (i < 0)
            return false;
        (key == "renderer" ? s->renderer : s->filter) = i;
        return true;
    }
    return false;
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The file's first `limit` bytes (at most capacity - 1) into text, terminated.
long read_file(const char* path, char* text, size_t capacity, size_t limit) {
    if (!text || capacity == 0)
        return -1;
    text[0] = 0;
    // Opening a pipe for reading would wait for a writer; a regular file
    // never waits, so the flag changes nothing for the files that are read.
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? -1 : -2;
    }
    size_t want = capacity - 1 < limit ? capacity - 1 : limit;
    size_t got = 0;
    while (got < want) {
        ssize_t r = ::read(fd, text + got, want - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            ::close(fd);
            text[0] = 0;
            return -1;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    text[got] = 0;
    return static_cast<long>(got);
}

bool write_all(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

} // namespace

extern "C" {

void ps2_display_defaults(Ps2DisplaySettings* s) {
    *s = Ps2DisplaySettings{};
    s->width = 960;
    s->height = 720;
    s->vsync = 1;
}

int ps2_display_parse(Ps2DisplaySettings* s, const char* text, char* err, size_t err_capacity) {
    if (!text)
        return 1;
    // Editors on some systems begin a UTF-8 file with a byte order mark.
    if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0)
        text += 3;
    int number = 0;
    for (const char* p = text; *p;) {
        ++number;
        const char* end = std::strchr(p, '\n');
        if (!end)
            end = p + std::strlen(p);
        size_t n = static_cast<size_t>(end - p);
        // The CR of a CR LF ending is no part of the line.
        if (n > 0 && p[n - 1] == '\r')
            --n;
        if (n > kLineMax)
            n = kLineMax;
        char line[kLineMax + 1];
        std::memcpy(line, p, n);
        line[n] = 0;
        line[std::strcspn(line, "#;")] = 0;
        p = *end ? end + 1 : end;
        if (!take_line(s, line)) {
            if (err && err_capacity)
                std::snprintf(err, err_capacity, "line %d: \"%s\"", number, line);
            return 0;
        }
    }
    return 1;
}

void ps2_display_format(const Ps2DisplaySettings* s, char* buffer, size_t capacity) {
    if (!buffer || capacity == 0)
        return;
    char scale[8] = "auto";
    if (s->internal_scale >= 1 && s->internal_scale <= 4)
        std::snprintf(scale, sizeof scale, "%d", s->internal_scale);
    else if (s->internal_scale == -1)
        std::strcpy(scale, "off");
    char fps[8] = "auto";
    if (s->fps >= 10 && s->fps <= 300)
        std::snprintf(fps, sizeof fps, "%d", s->fps);
    else if (s->fps == -1)
        std::strcpy(fps, "max");
    const char* vsync = s->vsync == 2 ? "adaptive" : s->vsync ? "1" : "0";
    // A window resized below what the reader takes would refuse the first
    // line and with it every setting after it on the next start.
    std::snprintf(buffer, capacity,
                  "window = %dx%d\nfullscreen = %d\nfilter = %s\ninteger_scale = %d\ninternal_scale = %s\n"
                  "aspect = %s\nfps = %s\nrenderer = %s\nvsync = %s\nhdr = %d\ndynamic_scale = %d\n",
                  clamp(s->width, kMinWidth, kMaxSide), clamp(s->height, kMinHeight, kMaxSide), s->fullscreen ? 1 : 0,
                  name_of(kFilters, s->filter), s->integer_scale ? 1 : 0, scale, name_of(kAspects, s->aspect), fps,
                  name_of(kRenderers, s->renderer), vsync, s->hdr ? 1 : 0, s->dynamic_scale ? 1 : 0);
}

int ps2_display_equal(const Ps2DisplaySettings* a, const Ps2DisplaySettings* b) {
    return std::memcmp(a, b, sizeof *a) == 0;
}

long ps2_display_read_file(const char* path, char* text, size_t capacity) {
    return read_file(path, text, capacity, PS2_DISPLAY_FILE_MAX);
}

int ps2_display_load(const char* path, Ps2DisplaySettings* s, char* err, size_t err_capacity) {
    // One byte past the limit tells a file that goes on.
    char text[PS2_DISPLAY_FILE_MAX + 2];
    long got = read_file(path, text, sizeof text, PS2_DISPLAY_FILE_MAX + 1);
    if (got < 0)
        return static_cast<int>(got);
    // A NUL byte would end the text there and hide the lines after it without
    // a word: it is a stray byte like any other, refusing its line.
    for (long i = 0; i < got; ++i)
        if (!text[i])
            text[i] = '?';
    const bool longer = got > PS2_DISPLAY_FILE_MAX;
    if (longer) {
        // The limit cuts the last line, and a cut value reads as another one
        // ("fps = 12" of "fps = 120"): that line is not read.
        text[PS2_DISPLAY_FILE_MAX] = 0;
        char* lf = std::strrchr(text, '\n');
        *(lf ? lf + 1 : text) = 0;
    }
    if (!ps2_display_parse(s, text, err, err_capacity))
        return 0;
    if (!longer)
        return 1;
    int lines = 0;
    for (const char* p = text; *p; ++p)
        lines += *p == '\n';
    if (err && err_capacity)
        std::snprintf(err, err_capacity, "line %d: the file is longer than %d bytes, not read from here", lines + 1,
                      PS2_DISPLAY_FILE_MAX);
    return 0;
}

int ps2_display_save(const char* path, const Ps2DisplaySettings* s) {
    char text[PS2_DISPLAY_TEXT_MAX];
    ps2_display_format(s, text, sizeof text);
    // The new file takes the old one's place by rename, which would as well
    // replace a device or a pipe of that name (run as root, /dev/null itself).
    struct stat st {};
    if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode))
        return 0;
    std::string tmp = std::string(path) + ".tmp";
    // A stale ".tmp" from an interrupted save is ours to replace; creating it
    // new also refuses to write through whatever a link there points at.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    bool ok = write_all(fd, text, std::strlen(text)) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        ::unlink(tmp.c_str());
        return 0;
    }
    return 1;
}

const char* ps2_filter_name(int32_t filter) { return name_of(kFilters, filter); }
const char* ps2_aspect_name(int32_t aspect) { return name_of(kAspects, aspect); }
const char* ps2_renderer_name(int32_t renderer) { return name_of(kRenderers, renderer); }

void ps2_aspect_ratio(int32_t aspect, int32_t* num, int32_t* den) {
    const int32_t* r = aspect >= 0 && aspect <= 2 ? kRatios[aspect] : kRatios[0];
    *num = r[0];
    *den = r[1];
}

} // extern "C"
