// The texture usage file. Any fault in the file discards it whole: a stale
// or damaged list only costs a slower first preload, never a wrong one.
#include "texture_replacement/texture_usage.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <new>
#include <unordered_set>

#include <sys/stat.h>
#include <unistd.h>

namespace ps2gpu {

namespace {

constexpr char header[] = "ps2-texture-usage 1\n";
constexpr size_t header_size = sizeof header - 1; // 20
// The largest number of 19 digits. It fits in 64 bits, while some 20-digit numbers don't, so parse
// can add up digits with no overflow check, and the writer clamps to it so that its rows can be
// read back.
constexpr uint64_t max_bytes_value = 9999999999999999999ull; // 19 digits
constexpr uint64_t gib = 1ull << 30;

uint64_t sat_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// Takes rows of exactly 16 lowercase hex digits, a space, 1 to 19 decimal digits and a newline.
// The header alone is a valid, empty list. On failure, rows already pushed stay in out, and the
// caller must clear them.
bool parse(const char* data, size_t size, uint64_t max_rows, std::vector<TexUsage>* out) {
    if (size < header_size || std::memcmp(data, header, header_size) != 0)
        return false;
    std::unordered_set<uint64_t> seen;
    size_t at = header_size;
    while (at < size) {
        if (size - at < 16)
            return false;
        uint64_t name = 0;
        for (int i = 0; i < 16; ++i) {
            const char c = data[at + i];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                return false;
            name = name << 4 | uint64_t(d);
        }
        at += 16;
        if (at >= size || data[at] != ' ')
            return false;
        ++at;
        uint64_t bytes = 0;
        int digits = 0;
        while (at < size && data[at] >= '0' && data[at] <= '9') {
            if (++digits > 19)
                return false;
            bytes = bytes * 10 + uint64_t(data[at] - '0');
            ++at;
        }
        // Demanding the final newline catches a file cut off inside a number: 12345 shortened to
        // 123 would otherwise pass as a smaller size.
        if (digits == 0 || at >= size || data[at] != '\n')
            return false;
        ++at;
        // A repeated name or one row too many fails the whole parse; neither is skipped.
        if (!seen.insert(name).second || out->size() >= max_rows)
            return false;
        out->push_back({name, bytes});
    }
    return true;
}

} // namespace

// Leaves out either complete or empty, since it is cleared both on entry and after any failure.
bool texusage_read(const char* path, uint64_t max_rows, std::vector<TexUsage>* out) {
    if (!out)
        return false;
    out->clear();
    if (!path || !*path)
        return false;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    bool ok = false;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0 && (size = std::ftell(f)) >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        // Bounds the allocation before anything is read. A row takes at most 16 + 1 + 19 + 1 = 37
        // bytes, so 38 per row plus 21 leaves a little slack: for two rows the limit is 97, the
        // longest valid file 94.
        const uint64_t limit = sat_add(max_rows > UINT64_MAX / 38 ? UINT64_MAX : 38 * max_rows, 21);
        if (uint64_t(size) >= header_size && uint64_t(size) <= limit) {
            try {
                std::string data(size_t(size), '\0');
                if (std::fread(data.data(), 1, data.size(), f) == data.size())
                    ok = parse(data.data(), data.size(), max_rows, out);
            } catch (const std::bad_alloc&) {
                // Memory can also run out inside parse, with out partly filled; the clear below
                // covers that.
                ok = false;
            }
        }
    }
    std::fclose(f);
    if (!ok)
        out->clear();
    return ok;
}

bool texusage_write(const char* path, const std::vector<TexUsage>& rows) {
    if (!path || !*path)
        return false;
    // The new list takes the old one's place by rename, which would as well
    // replace a device or a pipe of that name (run as root, /dev/null itself).
    struct stat st {};
    if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    std::string tmp;
    try {
        // A sibling path keeps the rename within one directory, and the old list stays whole until
        // the new one is complete.
        tmp = std::string(path) + ".tmp";
    } catch (const std::bad_alloc&) {
        return false;
    }
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fputs(header, f) >= 0;
    // Names aren't checked for repeats here, yet parse rejects a file that has them, so callers
    // must pass unique names.
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const unsigned long long bytes = rows[i].bytes > max_bytes_value ? max_bytes_value : rows[i].bytes;
        ok = std::fprintf(f, "%016llx %llu\n", static_cast<unsigned long long>(rows[i].name), bytes) > 0;
    }
    if (std::fflush(f) != 0) {
        std::fclose(f);
        std::remove(tmp.c_str());
        return false;
    }
    // fclose comes first in the expression so that it runs even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Old rows keep their order and new names follow until max is reached. With max 2, old {1:10} and
// fresh {1:0, 2:5, 3:7} give {1:10, 2:5}.
std::vector<TexUsage> texusage_merge(const std::vector<TexUsage>& old, const std::vector<TexUsage>& fresh,
                                     uint64_t max) {
    std::vector<TexUsage> out(old.begin(), old.begin() + std::ptrdiff_t(std::min<uint64_t>(max, old.size())));
    std::unordered_map<uint64_t, size_t> where;
    for (size_t i = 0; i < out.size(); ++i)
        where.emplace(out[i].name, i); // keeps the first of a repeated name
    for (const TexUsage& row : fresh) {
        auto it = where.find(row.name);
        if (it != where.end()) {
            // A zero size never overwrites a known one.
            if (row.bytes)
                out[it->second].bytes = row.bytes;
        } else if (out.size() < max) {
            where.emplace(row.name, out.size());
            out.push_back(row);
        }
    }
    return out;
}

// A quarter of physical memory, or 256 MiB when the total is unknown or under 1 GiB. The two meet
// at 1 GiB, whose quarter is 256 MiB.
uint64_t texcache_auto_budget() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page_size > 0) {
        const uint64_t total = uint64_t(pages) * uint64_t(page_size);
        if (total >= gib)
            return total / 4;
    }
    return 256ull << 20;
}

// One and a half times bytes plus 512 MiB, at least 1 GiB, but the memory cap wins even over that
// minimum: with 2 GiB of memory, zero bytes gives 512 MiB.
uint64_t texusage_budget(uint64_t bytes) {
    uint64_t want = sat_add(sat_add(bytes, bytes / 2), 512ull << 20);
    if (want < gib)
        want = gib;
    return std::min(texcache_auto_budget(), want);
}

} // namespace ps2gpu
