// The mods folder scanned into a table, the switches and load order of the
// state file "mods.ini", and the state file written back.
#include "game_adaptation/ps2_mods.h"
#include "fileformats/error_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest unsigned value, so cmp_key places a mod the state file does not list after every
// listed one.
constexpr unsigned kNoRank = 0xFFFFFFFFu;
// Starts with '#', which makes ps2_mods_state and ps2_mods_rank pass over it when the saved file
// is read back.
const char kStateHeader[] =
    "# Mods switched on (1) or off (0); highest priority first (the line order is the load order)\n";


// Calls fn(line, L) for each line of the text, L being its length without
// trailing '\r' and ' '. fn returns false to stop.
template <typename Fn> void each_line(const char* text, Fn fn) {
    // An empty text gives no call, and a final '\n' adds no empty line after it. The line is not
    // NUL-terminated at L, so fn has to compare by length.
    const char* p = text;
    while (*p) {
        const char* end = std::strchr(p, '\n');
        size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        // For "ab=1 \r\n" n is 6 and len 4; the step to the next line goes by the newline, not by
        // the trimmed length.
        size_t len = n;
        while (len && (p[len - 1] == '\r' || p[len - 1] == ' '))
            --len;
        if (!fn(p, len))
            return;
        if (!end)
            return;
        p = end + 1;
    }
}

bool ends_with_zip(const char* name) {
    size_t n = std::strlen(name);
    // At least one character must stand before the suffix, so a file named just ".zip" does not
    // count.
    if (n < 5)
        return false;
    const char* s = name + n - 4;
    // OR with 0x20 folds ASCII capitals to small letters: 'Z' (0x5A) becomes 'z' (0x7A).
    return s[0] == '.' && (s[1] | 0x20) == 'z' && (s[2] | 0x20) == 'i' && (s[3] | 0x20) == 'p';
}

struct Key {
    unsigned rank;
    const char* id;
    unsigned pos;
};

bool cmp_key(const Key& a, const Key& b) {
    if (a.rank != b.rank)
        return a.rank < b.rank;
    int c = std::strcmp(a.id, b.id);
    if (c != 0)
        return c < 0;
    // pos differs for every key, so no two compare equal and the result is fixed although
    // std::sort is not stable.
    return a.pos < b.pos;
}

bool cmp_name(const std::string& a, const std::string& b) {
    return std::strcmp(a.c_str(), b.c_str()) < 0; // bytes as unsigned
}

} // namespace

extern "C" {

char* ps2_mods_read_text(const char* path, size_t max_bytes) {
    if (!path)
        return nullptr;
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return nullptr;
    std::string text;
    char buf[65536];
    size_t n;
    bool bad = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        // Checked after each block, so an oversized file is given up at most one buffer past the
        // limit; exactly max_bytes still passes.
        if (text.size() > max_bytes) {
            bad = true;
            break;
        }
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it needs
    // the file still open.
    bad = bad || std::ferror(f);
    std::fclose(f);
    if (bad)
        return nullptr;
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (!out)
        return nullptr;
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
    return out;
}

char* ps2_mods_load_state(const char* path, FILE* log) {
    if (!path || !path[0])
        return nullptr;
    struct stat st;
    if (stat(path, &st) != 0) {
        if (errno != ENOENT && log)
            std::fprintf(log, "mods: %s: unreadable (%s), ignored: every mod takes its own default\n", path,
                         std::strerror(errno));
        return nullptr;
    }
    // st_size tells the length only for a regular file. Anything else is held to the limit by
    // ps2_mods_read_text, as is a file that grows after this check.
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > PS2_MODS_STATE_MAX) {
        if (log)
            std::fprintf(log, "mods: %s: larger than 1 MiB, ignored: every mod takes its own default\n", path);
        return nullptr;
    }
    char* text = ps2_mods_read_text(path, PS2_MODS_STATE_MAX);
    if (!text && log)
        std::fprintf(log, "mods: %s: unreadable or larger than 1 MiB, ignored: every mod takes its own default\n",
                     path);
    return text;
}

int ps2_mods_state(const char* state_text, const char* id, int fallback) {
    if (!state_text || !id)
        return fallback;
    size_t idn = std::strlen(id);
    int value = fallback;
    each_line(state_text, [&](const char* line, size_t len) {
        // The length test comes before memcmp and keeps it inside the line: id "abc" needs length
        // 5, so "abc=1" matches and "abcd=1" does not.
        if (len && line[0] != '#' && len == idn + 2 && std::memcmp(line, id, idn) == 0 && line[idn] == '=' &&
            (line[idn + 1] == '0' || line[idn + 1] == '1'))
            value = line[idn + 1] - '0';
        // Going on to the end lets a later line for the same id override an earlier one, whereas
        // ps2_mods_rank stops at the first.
        return true;
    });
    return value;
}

unsigned ps2_mods_rank(const char* state_text, const char* id) {
    if (!state_text || !id)
        return kNoRank;
    size_t idn = std::strlen(id);
    unsigned seen = 0, rank = kNoRank;
    each_line(state_text, [&](const char* line, size_t len) {
        // Comments and malformed lines take no position: in "# x", "a=1", "junk", "b=0" the rank
        // of b is 1. A line with 0 counts too, so a switched-off mod keeps its place.
        if (len < 3 || line[0] == '#' || line[len - 2] != '=' || (line[len - 1] != '0' && line[len - 1] != '1'))
            return true;
        if (len == idn + 2 && std::memcmp(line, id, idn) == 0) {
            rank = seen;
            return false;
        }
        ++seen;
        return true;
    });
    return rank;
}

void ps2_mods_sort(Ps2Mod* mods, unsigned count, const char* state_text) {
    if (!mods || count < 2)
        return;
    Key* keys = static_cast<Key*>(std::malloc(count * sizeof(Key)));
    Ps2Mod* copy = static_cast<Ps2Mod*>(std::malloc(count * sizeof(Ps2Mod)));
    if (keys && copy) {
        // Ranks are worked out once per mod here, since each one walks the state text. With no
        // text all ranks tie and the order is by id.
        for (unsigned i = 0; i < count; ++i)
            keys[i] = {state_text ? ps2_mods_rank(state_text, mods[i].id) : kNoRank, mods[i].id, i};
        std::sort(keys, keys + count, cmp_key);
        for (unsigned i = 0; i < count; ++i)
            copy[i] = mods[keys[i].pos];
        // Each pos occurs once, so the byte copy moves every record's owned arrays to exactly one
        // slot. If either allocation failed, the table keeps its old order.
        std::memcpy(mods, copy, count * sizeof(Ps2Mod));
    }
    std::free(keys);
    std::free(copy);
}

size_t ps2_mods_state_write(const Ps2Mod* mods, unsigned count, char* buf, size_t size) {
    if (!buf || size == 0 || (count && !mods))
        return 0;
    size_t at = 0;
    auto add = [&](const char* fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        int n = std::vsnprintf(buf + at, size - at, fmt, ap);
        va_end(ap);
        // vsnprintf returns the length without the NUL, so n equal to the room left is already too
        // long: "ab=1\n" needs 6 bytes, not 5.
        if (n < 0 || static_cast<size_t>(n) >= size - at)
            return false;
        at += static_cast<size_t>(n);
        return true;
    };
    if (!add("%s", kStateHeader))
        return 0;
    // Table order becomes line order, which ps2_mods_rank later turns back into priority.
    for (unsigned i = 0; i < count; ++i)
        if (!add("%s=%d\n", mods[i].id, mods[i].enabled ? 1 : 0))
            return 0;
    return at;
}

int ps2_mods_state_save(const Ps2Mod* mods, unsigned count, const char* path, char* err, size_t err_size) {
    if (err && err_size)
        err[0] = 0;
    if (!path || !*path) {
        ps2::put_error(err, err_size, "no state file path");
        return 0;
    }
    // The id field's 65 bytes include its NUL, so a line takes at most 64 + 3 characters ("=", the
    // digit, '\n') of the 68 reserved for it.
    std::vector<char> text(sizeof kStateHeader + static_cast<size_t>(count) * (sizeof mods->id + 3) + 1);
    size_t n = ps2_mods_state_write(mods, count, text.data(), text.size());
    if (n == 0) {
        ps2::put_error(err, err_size, "%s: state text does not fit", path);
        return 0;
    }
    // The new file takes the old one's place by rename, which would as well
    // replace a device or a pipe of that name (run as root, /dev/null itself).
    struct stat st {};
    // A failing stat is let through, so the first save can create the file.
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        ps2::put_error(err, err_size, "%s: not a regular file, not replaced", path);
        return 0;
    }
    // Beside the target, so the rename stays within one directory; O_TRUNC clears what an
    // interrupted save left there.
    std::string tmp = std::string(path) + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ps2::put_error(err, err_size, "%s: cannot create (%s)", tmp.c_str(), std::strerror(errno));
        return 0;
    }
    size_t done = 0;
    while (done < n) {
        // write may take fewer bytes than asked, so the loop resumes at done.
        ssize_t w = write(fd, text.data() + done, n - done);
        if (w <= 0)
            break;
        done += static_cast<size_t>(w);
    }
    // The data is flushed before the rename, so that a crash does not leave the new name on
    // unwritten contents.
    bool ok = done == n && fsync(fd) == 0;
    // close stands first in the expression so that it runs even after a failed write; its own
    // error also fails the save.
    ok = close(fd) == 0 && ok;
    if (!ok) {
        ps2::put_error(err, err_size, "%s: write failed", tmp.c_str());
        unlink(tmp.c_str());
        return 0;
    }
    if (std::rename(tmp.c_str(), path) != 0) {
        ps2::put_error(err, err_size, "%s: cannot replace (%s)", path, std::strerror(errno));
        unlink(tmp.c_str());
        return 0;
    }
    return 1;
}

unsigned ps2_mods_scan(const char* folder, Ps2Mod* mods, unsigned capacity, const char* state_text, FILE* log) {
    if (!folder || !mods || capacity == 0)
        return 0;
    std::vector<std::string> names;
    if (DIR* d = opendir(folder)) {
        while (dirent* e = readdir(d))
            names.emplace_back(e->d_name);
        closedir(d);
    }
    // readdir has no fixed order. Sorting decides which of two mods with the same id is kept, and
    // which are opened when capacity runs out.
    std::sort(names.begin(), names.end(), cmp_name);

    unsigned count = 0;
    for (const std::string& name : names) {
        if (count >= capacity)
            break;
        if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos)
            continue;
        char path[1024];
        int n = std::snprintf(path, sizeof path, "%s/%s", folder, name.c_str());
        if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
            if (log)
                std::fprintf(log, "mods: %s/%s: path too long (ignored)\n", folder, name.c_str());
            continue;
        }
        // The mods folder's own entries may be links to mods kept elsewhere.
        struct stat st;
        if (stat(path, &st) != 0)
            continue;
        int is_zip;
        if (S_ISREG(st.st_mode) && ends_with_zip(name.c_str()))
            is_zip = 1;
        else if (S_ISDIR(st.st_mode))
            is_zip = 0;
        else
            continue;

        // count moves on only once a mod is accepted, so a refused one is freed and its slot
        // reused for the next name.
        Ps2Mod* m = &mods[count];
        char reason[300];
        if (!ps2_mod_open(m, path, name.c_str(), is_zip, reason, sizeof reason)) {
            // An empty reason means a folder without "mod.json", which is passed over silently.
            if (log && reason[0])
                std::fprintf(log, "mods: %s: %s (ignored)\n", path, reason);
            ps2_mod_free(m);
            continue;
        }
        bool taken = false;
        for (unsigned i = 0; i < count && !taken; ++i)
            taken = std::strcmp(mods[i].id, m->id) == 0;
        if (taken) {
            if (log)
                std::fprintf(log, "mods: %s: id \"%s\" already used by another mod (ignored)\n", m->path, m->id);
            ps2_mod_free(m);
            continue;
        }
        // A mod the text does not list takes its own default; without any text the switch stays as
        // ps2_mod_open left it.
        if (state_text)
            m->enabled = ps2_mods_state(state_text, m->id, static_cast<int>(m->enabled_by_default)) ? 1 : 0;
        ++count;
    }
    // Done last, since ranks need the final ids; index 0 is then the highest priority, the one
    // ps2_mods_patch writes last.
    ps2_mods_sort(mods, count, state_text);
    return count;
}

} // extern "C"
