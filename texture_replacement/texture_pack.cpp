// Texture packs: zip and folder sources indexed by texture name.
//
// The pack keeps only names and positions; textures are decoded from their
// source when asked for. Names inside a source come from outside (zip members,
// a folder's listing, "textures.txt"), so a file is used only when its path is
// a plain relative path, and folder files are opened one component at a time
// without following links, so nothing outside the pack's folder is read.
#include "texture_replacement/ps2_texpack.h"
#include "fileformats/error_text.h"

#include "fileformats/png_codec.h"
#include "fileformats/zip.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t list_file_limit = 4u << 20;  // "textures.txt"
constexpr size_t texture_file_limit = 256u << 20;
constexpr uint32_t message_limit = 8;

// The values are ranks: when one source offers a name twice, a textures.txt line beats a file
// named by its digits, which beats a file named by its place.
enum Kind : uint32_t { kind_list = 0, kind_named = 1, kind_place = 2 };

// One texture name and where its picture lies; file is the zip member's number or the position in
// Source::names.
struct Entry {
    uint64_t name;
    uint32_t source, file, kind;
};

// The order decides who wins, since sort_index keeps the first entry of a name: the source added
// earlier, then the lower kind, then the lower file number.
bool entry_less(const Entry& a, const Entry& b) {
    if (a.name != b.name)
        return a.name < b.name;
    if (a.source != b.source)
        return a.source < b.source;
    if (a.kind != b.kind)
        return a.kind < b.kind;
    return a.file < b.file;
}

// A file known by archive, entry, offset and texture instead of a name; it waits here until
// ps2_texpack_name_places moves it into the index.
struct PlaceRecord {
    uint32_t source, file;
    Ps2TexPackPlace place;
};

// One zip or one folder; is_dir tells which of the fields count, and label is set for both.
struct Source {
    Ps2Zip zip{};
    std::string inner;  // zip sources: the pack's folder inside the archive, no trailing '/'
    bool is_dir = false;
    std::string folder; // folder sources
    std::vector<std::string> names;
    std::string label;  // path shown in messages
};

} // namespace

struct Ps2TexPack {
    Source sources[PS2_TEXPACK_MAX_SOURCES];
    uint32_t source_count = 0;
    // Sorted with one entry a name after each add, which find() relies on for its bisection.
    // Pointers into it go stale when a source is added or places are named.
    std::vector<Entry> index;
    std::vector<PlaceRecord> places;
    std::vector<Ps2TexPackRect> rects;
    // Counters behind the message limits; atomic and mutable because loads take a const pack and
    // run on several cache threads at once.
    mutable std::atomic<uint32_t> failed_loads{0};
    mutable std::atomic<uint32_t> oversized_files{0};

    ~Ps2TexPack() {
        for (uint32_t i = 0; i < source_count; ++i)
            ps2_zip_close(&sources[i].zip);
    }
};

namespace {


bool ends_with_png(const char* s, size_t n) {
    // The length test comes first, so s[n - 4] is never before the start. Lower-casing covers A to
    // Z by hand, whatever the locale.
    if (n < 4 || s[n - 4] != '.')
        return false;
    auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    return lower(s[n - 3]) == 'p' && lower(s[n - 2]) == 'n' && lower(s[n - 1]) == 'g';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Stops at the first character that is no hex digit, so a shorter string is read no further than
// its terminator; *out is written on success alone.
bool read_hex16(const char* s, uint64_t* out) {
    uint64_t v = 0;
    for (int i = 0; i < 16; ++i) {
        const int d = hex_value(s[i]);
        if (d < 0)
            return false;
        v = v << 4 | uint64_t(d);
    }
    *out = v;
    return true;
}

bool is_separator(char c) { return c == ' ' || c == '-' || c == '.' || c == '_'; }

// The file's path inside its source, or null when the file does not count
// (a folder entry, outside the inner folder, or not a plain relative path).
const char* file_path(const Source& s, uint32_t file) {
    const char* path;
    if (s.is_dir) {
        if (file >= s.names.size())
            return nullptr;
        path = s.names[file].c_str();
    } else {
        if (file >= s.zip.count)
            return nullptr;
        const Ps2ZipEntry& e = s.zip.entries[file];
        if (e.is_dir)
            return nullptr;
        path = e.name;
        if (!s.inner.empty()) {
            // The character after the inner folder must be '/': with inner "pack", pack/a.png
            // becomes a.png while pack2/a.png does not count.
            if (std::strncmp(path, s.inner.c_str(), s.inner.size()) != 0 || path[s.inner.size()] != '/')
                return nullptr;
            path += s.inner.size() + 1;
        }
    }
    // What passes here points into the source's own strings, so it stays valid as long as the
    // source does.
    if (!*path || !ps2_zip_safe_name(path) || path[std::strlen(path) - 1] == '/')
        return nullptr;
    return path;
}

uint32_t file_count(const Source& s) { return s.is_dir ? uint32_t(s.names.size()) : s.zip.count; }

// A file of the source whose name would lead outside it ("../", absolute,
// backslashes): never used, and the pack maker is told. Returns its path
// inside the source (as other messages show it), or null for other files.
const char* unsafe_file(const Source& s, uint32_t file) {
    // The same steps as file_path, so that files outside the inner folder draw no message; file
    // must be below file_count(s), which is not tested here.
    const char* path;
    if (s.is_dir) {
        path = s.names[file].c_str();
    } else {
        const Ps2ZipEntry& e = s.zip.entries[file];
        if (e.is_dir)
            return nullptr;
        path = e.name;
        if (!s.inner.empty()) {
            if (std::strncmp(path, s.inner.c_str(), s.inner.size()) != 0 || path[s.inner.size()] != '/')
                return nullptr;
            path += s.inner.size() + 1;
        }
    }
    return *path && !ps2_zip_safe_name(path) ? path : nullptr;
}

// The name as it may be printed: control bytes become '?'.
std::string printable(const char* name) {
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

// Opens folder/rel for reading without leaving the folder: every component is
// opened below the previous one and links are not followed.
int open_below(const std::string& folder, const char* rel) {
    if (!ps2_zip_safe_name(rel))
        return -1;
    // O_NOFOLLOW is left off here, so the pack's folder itself may be a link; the components below
    // it may not.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return -1;
    std::string part;
    const char* p = rel;
    for (;;) {
        const char* slash = std::strchr(p, '/');
        if (!slash)
            break;
        part.assign(p, size_t(slash - p));
        // For a/b/c.png this opens a, then b below a; the loop ends at c.png, which is opened as a
        // file. The parent is closed before next is tested, so a failure leaves nothing open.
        const int next = openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(dir);
        if (next < 0)
            return -1;
        dir = next;
        p = slash + 1;
    }
    const int fd = openat(dir, p, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    close(dir);
    if (fd < 0)
        return -1;
    struct stat st;
    // A folder opens with O_RDONLY too, so the type is checked before the descriptor is handed
    // out.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// The whole file folder/rel in a malloc'd block, or null when it cannot be
// read or holds more than limit bytes.
uint8_t* read_below(const std::string& folder, const char* rel, size_t limit, size_t* out_size) {
    const int fd = open_below(folder, rel);
    if (fd < 0)
        return nullptr;
    struct stat st;
    uint8_t* data = nullptr;
    if (fstat(fd, &st) == 0 && st.st_size >= 0 && uint64_t(st.st_size) <= limit) {
        const size_t size = size_t(st.st_size);
        // malloc(0) may return null, which would look like a failure, so an empty file takes one
        // byte.
        data = static_cast<uint8_t*>(std::malloc(size ? size : 1));
        size_t got = 0;
        while (data && got < size) {
            const ssize_t n = read(fd, data + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            // An end before size means the file shrank since fstat; a part of it is not returned.
            if (n <= 0) {
                std::free(data);
                data = nullptr;
                break;
            }
            got += size_t(n);
        }
        if (data)
            *out_size = size;
    }
    close(fd);
    return data;
}

// For either kind of source the caller frees the block with std::free; *out_size is set along with
// it and left alone on failure.
uint8_t* read_file(const Source& s, uint32_t file, size_t limit, size_t* out_size) {
    const char* path = file_path(s, file);
    if (!path)
        return nullptr;
    if (s.is_dir)
        return read_below(s.folder, path, limit, out_size);
    uint8_t* data = ps2_zip_extract(&s.zip, file, limit);
    if (data)
        *out_size = s.zip.entries[file].size;
    return data;
}

// The first n bytes of the file (fewer only when it is shorter) and its
// unpacked and packed sizes, without reading the rest.
bool read_head(const Source& s, uint32_t file, uint8_t* out, size_t n, uint64_t* file_bytes, uint64_t* packed) {
    const char* path = file_path(s, file);
    if (!path)
        return false;
    if (!s.is_dir) {
        const Ps2ZipEntry& e = s.zip.entries[file];
        if (e.size > texture_file_limit)
            return false;
        *file_bytes = e.size;
        *packed = e.comp_size;
        // A file shorter than n counts as whole when it gives all its e.size bytes.
        return ps2_zip_extract_head(&s.zip, file, out, n) == long(std::min<uint64_t>(n, e.size));
    }
    // A folder file has no packed form: packed is set to 0, so TexCache::decode_bytes counts the
    // file alone.
    const int fd = open_below(s.folder, path);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && st.st_size >= 0 && uint64_t(st.st_size) <= texture_file_limit;
    size_t got = 0;
    while (ok && got < n) {
        const ssize_t r = read(fd, out + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += size_t(r);
    }
    close(fd);
    *file_bytes = ok ? uint64_t(st.st_size) : 0;
    *packed = 0;
    return ok && got == std::min<uint64_t>(n, *file_bytes);
}

// The most bytes a PNG file of a w x h picture holds: its rows stored
// uncompressed in the largest form, plus room for chunk headers and the
// ancillary chunks that tools add. A file larger than this is not unpacked.
uint64_t png_file_bound(uint32_t w, uint32_t h) {
    // Four bytes a texel and one filter byte a row. For 256 x 256: 256 x 1025 = 262,400, plus
    // 16,400, plus 1,048,576 gives 1,327,376 bytes.
    const uint64_t raw = uint64_t(h) * (uint64_t(w) * 4 + 1);
    return raw + raw / 16 + (uint64_t(1) << 20);
}

// Why the reader refuses a file whose first bytes are these: the form it
// does not take, or a header that is damaged.
const char* png_refusal(const uint8_t* head, size_t n) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 8 || std::memcmp(head, kSignature, 8) != 0)
        return "not a PNG file";
    if (n < PS2_PNG_HEADER_BYTES || std::memcmp(head + 12, "IHDR", 4) != 0)
        return "damaged PNG header";
    // The header's fields follow the 8 signature bytes, 4 of length and 4 of type: width and
    // height (big-endian), then single bytes, with depth at 8 and interlace at 12.
    const uint8_t* ihdr = head + 16;
    const uint32_t w = uint32_t(ihdr[0]) << 24 | uint32_t(ihdr[1]) << 16 | uint32_t(ihdr[2]) << 8 | ihdr[3];
    const uint32_t h = uint32_t(ihdr[4]) << 24 | uint32_t(ihdr[5]) << 16 | uint32_t(ihdr[6]) << 8 | ihdr[7];
    if (ihdr[8] == 16)
        return "16-bit PNG";
    if (ihdr[12] == 1)
        return "interlaced PNG";
    if (w > 8192 || h > 8192)
        return "PNG larger than 8192 pixels";
    return "damaged PNG header";
}

// One line a file, naming the pack or mod it came from and, when known, why.
void print_unreadable(const Ps2TexPack* pack, const Source& s, uint32_t file, const char* why = nullptr) {
    // fetch_add returns the count before this one, so the first 8 print and later ones are just
    // counted, over all sources of the pack together.
    if (pack->failed_loads.fetch_add(1, std::memory_order_relaxed) < message_limit) {
        const char* where = file_path(s, file);
        std::fprintf(stderr, "texture pack %s: %s unreadable (%s%skept the original)\n", printable(s.label.c_str()).c_str(),
                     where ? printable(where).c_str() : "?", why ? why : "", why ? ", " : "");
    }
}

// The header judged before anything is unpacked; prints why a file is not used.
bool peek(const Ps2TexPack* pack, const Entry& e, Ps2TexPackInfo* out) {
    const Source& s = pack->sources[e.source];
    uint8_t head[PS2_PNG_HEADER_BYTES];
    uint64_t file_bytes = 0, packed = 0;
    uint32_t w = 0, h = 0;
    // Fails for a file that is missing, cut short or above texture_file_limit.
    if (!read_head(s, e.file, head, sizeof head, &file_bytes, &packed)) {
        print_unreadable(pack, s, e.file);
        return false;
    }
    // A file shorter than the header fills head only in part; got keeps the checks off the unset
    // bytes.
    const size_t got = file_bytes < sizeof head ? size_t(file_bytes) : sizeof head;
    if (!ps2_png_header(head, got, &w, &h)) {
        print_unreadable(pack, s, e.file, png_refusal(head, got));
        return false;
    }
    if (file_bytes > png_file_bound(w, h)) {
        if (pack->oversized_files.fetch_add(1, std::memory_order_relaxed) < message_limit)
            std::fprintf(stderr, "texture pack: %s holds %llu bytes, more than a %ux%u PNG needs (kept the original)\n",
                         printable(file_path(s, e.file)).c_str(), static_cast<unsigned long long>(file_bytes), w, h);
        return false;
    }
    out->width = w;
    out->height = h;
    out->file_bytes = file_bytes;
    out->packed_bytes = packed;
    // Points into the pack's own strings: good for as long as the pack is open, and not to be
    // freed.
    out->file = file_path(s, e.file);
    return true;
}

void sort_index(std::vector<Entry>& index) {
    std::sort(index.begin(), index.end(), entry_less);
    // kept never runs ahead of i, so the unique entries close up in place: names A, A, B leave A,
    // B with kept = 2.
    size_t kept = 0;
    for (size_t i = 0; i < index.size(); ++i)
        if (kept == 0 || index[i].name != index[kept - 1].name)
            index[kept++] = index[i];
    index.resize(kept);
}

// Appends with the doubling growth from 256 entries; false without memory.
template <typename T> bool append(std::vector<T>& v, const T& item) {
    try {
        if (v.size() == v.capacity())
            v.reserve(v.capacity() ? v.capacity() * 2 : 256);
        v.push_back(item);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Reads the source's "textures.txt" into the index. Returns the entries added;
// *stop is set when the index could not grow.
uint32_t index_list(Ps2TexPack* pack, uint32_t si, bool* stop) {
    const Source& s = pack->sources[si];
    const uint32_t n = file_count(s);
    uint32_t list = UINT32_MAX;
    for (uint32_t f = 0; f < n; ++f) {
        const char* p = file_path(s, f);
        if (p && std::strcmp(p, "textures.txt") == 0)
            list = f;
    }
    if (list == UINT32_MAX)
        return 0;
    size_t size = 0;
    std::unique_ptr<uint8_t, decltype(&std::free)> data(read_file(s, list, list_file_limit, &size), &std::free);
    if (!data) {
        std::fprintf(stderr, "texture pack %s: textures.txt unreadable\n", s.label.c_str());
        return 0;
    }
    // The source's files by path, looked up once per line; the first file of a
    // path is the one a line names.
    std::unordered_map<std::string_view, uint32_t> by_path;
    try {
        // The keys are views of the source's own strings, which do not change while the list is
        // read, so no path is copied.
        by_path.reserve(n);
        for (uint32_t f = 0; f < n; ++f)
            if (const char* p = file_path(s, f))
                by_path.emplace(p, f);
    } catch (const std::bad_alloc&) {
        *stop = true;
        return 0;
    }
    uint32_t added = 0, ignored = 0, line_no = 0;
    const char* text = reinterpret_cast<const char*>(data.get());
    size_t at = 0;
    while (at < size && !*stop) {
        ++line_no;
        size_t end = at;
        while (end < size && text[end] != '\n')
            ++end;
        // Only the first 599 bytes of a line are looked at; at still moves past the real end, so
        // the rest is not read as a line of its own.
        const size_t used = std::min<size_t>(end - at, 599);
        std::string line(text + at, used);
        at = end + 1;

        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        size_t b = 0;
        while (b < line.size() && (line[b] == ' ' || line[b] == '\t'))
            ++b;
        size_t e = line.size();
        // '\r' goes too, so lists saved with CRLF line ends read the same.
        while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t' || line[e - 1] == '\r'))
            --e;
        if (e == b)
            continue;
        const char* l = line.c_str() + b;
        const size_t len = e - b;

        bool ok = false;
        uint64_t name = 0;
        uint32_t target = 0;
        // len > 16 makes l[16] part of the line. In "0123456789abcdef = hud/a.png" the digits end
        // before 16, '=' stands at 17 and the path starts at 19.
        if (len > 16 && read_hex16(l, &name) && (l[16] == ' ' || l[16] == '\t' || l[16] == '=')) {
            size_t i = 16;
            while (i < len && (l[i] == ' ' || l[i] == '\t'))
                ++i;
            if (i < len && l[i] == '=') {
                ++i;
                while (i < len && (l[i] == ' ' || l[i] == '\t'))
                    ++i;
                const std::string path(l + i, len - i);
                if (ends_with_png(path.c_str(), path.size())) {
                    // The path has to match to the letter, case included, relative to the pack's
                    // inner folder.
                    const auto found = by_path.find(path);
                    if (found != by_path.end()) {
                        ok = true;
                        target = found->second;
                    }
                }
            }
        }
        if (!ok) {
            if (ignored++ < message_limit)
                std::fprintf(stderr, "texture pack %s: textures.txt line %u ignored\n", s.label.c_str(), line_no);
            continue;
        }
        // Two lines may give the same name; sort_index then keeps the one with the lower file
        // number, whichever line came first.
        if (!append(pack->index, Entry{name, si, target, kind_list})) {
            *stop = true;
            break;
        }
        ++added;
    }
    return added;
}

// Reads "e<entry>_0x<offset>_t<texture>" and a separator from a base name.
bool parse_place(const char* base, Ps2TexPackPlace* out) {
    // p is the one cursor that digits() moves along. "e12_0x1A0_t3.png" gives entry 12, offset 416
    // and texture 3, and the '.' serves as the separator.
    const char* p = base;
    auto digits = [&p](int radix, uint32_t* value) {
        uint64_t v = 0;
        int count = 0;
        for (;; ++p, ++count) {
            const int d = hex_value(*p);
            if (d < 0 || d >= radix)
                break;
            if (count == 9)
                return false;
            v = v * uint64_t(radix) + uint64_t(d);
        }
        *value = uint32_t(v);
        return count > 0;
    };
    if (*p++ != 'e' || !digits(10, &out->entry))
        return false;
    if (std::strncmp(p, "_0x", 3) != 0)
        return false;
    p += 3;
    if (!digits(16, &out->offset))
        return false;
    if (std::strncmp(p, "_t", 2) != 0)
        return false;
    p += 2;
    if (!digits(10, &out->texture))
        return false;
    return is_separator(*p);
}

// Last component of a folder path, trailing '/' and '\' ignored.
std::string last_component(const std::string& path) {
    size_t e = path.size();
    while (e > 0 && (path[e - 1] == '/' || path[e - 1] == '\\'))
        --e;
    size_t b = e;
    while (b > 0 && path[b - 1] != '/' && path[b - 1] != '\\')
        --b;
    return path.substr(b, e - b);
}

uint32_t index_files(Ps2TexPack* pack, uint32_t si) {
    bool stop = false;
    // The list goes first, then each file by its own name; a file that a line has named can be
    // indexed under its own digits as well.
    uint32_t added = index_list(pack, si, &stop);
    const Source& s = pack->sources[si];
    const uint32_t n = file_count(s);
    uint32_t unsafe = 0;
    for (uint32_t f = 0; f < n && !stop; ++f) {
        const char* path = file_path(s, f);
        // Null covers folders and files outside the inner folder too; unsafe_file picks out the
        // ones worth a message.
        if (!path) {
            const char* bad = unsafe_file(s, f);
            if (bad && unsafe++ < message_limit)
                std::fprintf(stderr, "texture pack %s: %s skipped (its name leads outside the pack)\n",
                             printable(s.label.c_str()).c_str(), printable(bad).c_str());
            continue;
        }
        const char* slash = std::strrchr(path, '/');
        const char* base = slash ? slash + 1 : path;
        const size_t blen = std::strlen(base);
        // 20 is 16 digits and ".png", so base[16] exists; a tail is allowed, as in
        // 0123456789abcdef_hud.png.
        if (blen >= 20 && ends_with_png(base, blen) && is_separator(base[16])) {
            uint64_t name;
            // Sixteen characters that are not all digits fall through, as the file may still be
            // named by its place.
            if (read_hex16(base, &name)) {
                if (!append(pack->index, Entry{name, si, f, kind_named}))
                    break;
                ++added;
                continue;
            }
        }
        std::string archive;
        if (slash) {
            // The archive is the nearest folder: x/hud/e1_0x0_t0.png gives hud. At the top level
            // the pack's own folder stands in, and a zip without one has nothing to go by, so the
            // file is passed over.
            const char* start = slash;
            while (start > path && start[-1] != '/')
                --start;
            archive.assign(start, size_t(slash - start));
        } else if (s.is_dir) {
            archive = last_component(s.folder);
        } else if (!s.inner.empty()) {
            archive = last_component(s.inner);
        } else {
            continue;
        }
        // At most 31 characters, so the copy below writes no more than 32 bytes with its
        // terminator.
        if (archive.empty() || archive.size() > 31 || !ends_with_png(base, blen))
            continue;
        PlaceRecord rec{si, f, {}};
        if (!parse_place(base, &rec.place))
            continue;
        std::memcpy(rec.place.archive, archive.c_str(), archive.size() + 1);
        // Not in the index yet, but counted in added, so a pack made of such files alone is not
        // refused as empty.
        if (!append(pack->places, rec))
            break;
        ++added;
    }
    if (unsafe > message_limit)
        std::fprintf(stderr, "texture pack %s: %u files skipped in all (their names lead outside the pack)\n",
                     s.label.c_str(), unsafe);
    return added;
}

uint32_t index_source(Ps2TexPack* pack, uint32_t si) {
    uint32_t added = 0;
    try {
        added = index_files(pack, si);
    } catch (const std::bad_alloc&) {
        // Out of memory: keep what was gathered.
    }
    // Runs after a failure too, since find() bisects the index and needs it sorted.
    sort_index(pack->index);
    return added;
}

bool take_slot(Ps2TexPack* pack, const char* path, char* text, size_t capacity) {
    // Takes nothing yet: the caller fills sources[source_count], and finish_add makes the slot
    // count.
    if (pack->source_count >= PS2_TEXPACK_MAX_SOURCES) {
        ps2::put_error(text, capacity, "%s: too many packs", path);
        return false;
    }
    return true;
}

uint32_t finish_add(Ps2TexPack* pack, const char* path, char* text, size_t capacity) {
    // Raised before indexing and left so even when no texture is found, so that the pack's
    // destructor closes the zip.
    const uint32_t si = pack->source_count++;
    const uint32_t added = index_source(pack, si);
    if (!added)
        ps2::put_error(text, capacity, "%s: no texture (<16 hex digits>.png, or textures.txt)", path);
    return added;
}

const Entry* find(const Ps2TexPack* pack, uint64_t name) {
    auto it = std::lower_bound(pack->index.begin(), pack->index.end(), name,
                               [](const Entry& e, uint64_t n) { return e.name < n; });
    return it != pack->index.end() && it->name == name ? &*it : nullptr;
}

} // namespace

extern "C" {

Ps2TexPack* ps2_texpack_new(void) { return new (std::nothrow) Ps2TexPack(); }

uint32_t ps2_texpack_add_zip(Ps2TexPack* pack, const char* path, const char* inner_folder, char* text,
                             size_t capacity) {
    if (!pack || !path)
        return ps2::put_error(text, capacity, "texture pack: no pack or path"), 0;
    if (!take_slot(pack, path, text, capacity))
        return 0;
    Source& s = pack->sources[pack->source_count];
    s = Source();
    if (!ps2_zip_open_file(&s.zip, path)) {
        struct stat st;
        if (stat(path, &st) == 0 && S_ISDIR(st.st_mode))
            ps2::put_error(text, capacity,
                           "%s: a folder, not a .zip: a folder of textures comes in as a mod (with its mod.json, in the mods folder)", path);
        else
            ps2::put_error(text, capacity, "%s: not a readable .zip (or larger than 4 GiB)", path);
        s = Source();
        return 0;
    }
    try {
        s.inner = inner_folder ? inner_folder : "";
        // file_path expects inner without its '/' and tests for one itself, so "textures/" has to
        // become "textures".
        while (!s.inner.empty() && s.inner.back() == '/')
            s.inner.pop_back();
        s.label = path;
    } catch (const std::bad_alloc&) {
        // Closed before the reset, which would overwrite the open archive's fields and leave it
        // open.
        ps2_zip_close(&s.zip);
        s = Source();
        ps2::put_error(text, capacity, "out of memory");
        return 0;
    }
    return finish_add(pack, path, text, capacity);
}

uint32_t ps2_texpack_add_dir(Ps2TexPack* pack, const char* folder, const char* const* names, uint32_t count,
                             char* text, size_t capacity) {
    if (!pack || !folder || (count && !names))
        return ps2::put_error(text, capacity, "texture pack: no pack or folder"), 0;
    if (!take_slot(pack, folder, text, capacity))
        return 0;
    Source& s = pack->sources[pack->source_count];
    s = Source();
    try {
        s.is_dir = true;
        s.folder = folder;
        s.label = folder;
        s.names.reserve(count);
        // The folder is not listed here; the caller's names are the files. A null name keeps its
        // position, so file numbers match the caller's list.
        for (uint32_t i = 0; i < count; ++i)
            s.names.emplace_back(names[i] ? names[i] : "");
    } catch (const std::bad_alloc&) {
        s = Source();
        ps2::put_error(text, capacity, "out of memory");
        return 0;
    }
    return finish_add(pack, folder, text, capacity);
}

Ps2TexPack* ps2_texpack_open(const char* path, char* text, size_t capacity) {
    Ps2TexPack* pack = ps2_texpack_new();
    if (!pack) {
        ps2::put_error(text, capacity, "out of memory");
        return nullptr;
    }
    // A zip without a texture ends in null too; text then holds the message from the add.
    if (!ps2_texpack_add_zip(pack, path, nullptr, text, capacity)) {
        ps2_texpack_close(pack);
        return nullptr;
    }
    return pack;
}

void ps2_texpack_close(Ps2TexPack* pack) { delete pack; }

uint32_t ps2_texpack_count(const Ps2TexPack* pack) { return pack ? uint32_t(pack->index.size()) : 0; }

bool ps2_texpack_has(const Ps2TexPack* pack, uint64_t name) { return pack && find(pack, name); }

// i counts in name order, not in the order files were found, and changes meaning when the index
// grows.
uint64_t ps2_texpack_name(const Ps2TexPack* pack, uint32_t i) {
    return pack && i < pack->index.size() ? pack->index[i].name : 0;
}

uint32_t ps2_texpack_places(const Ps2TexPack* pack) { return pack ? uint32_t(pack->places.size()) : 0; }

bool ps2_texpack_place(const Ps2TexPack* pack, uint32_t i, Ps2TexPackPlace* out) {
    if (!pack || i >= pack->places.size() || !out)
        return false;
    *out = pack->places[i].place;
    return true;
}

// names and rects run parallel to places and need one element for each; names[i] == 0 leaves place
// i without a texture.
uint32_t ps2_texpack_name_places(Ps2TexPack* pack, const uint64_t* names, const Ps2TexPackRect* rects) {
    if (!pack || pack->places.empty() || !names || !rects)
        return 0;
    try {
        // Room is taken up front so that the push_back below cannot throw halfway, which would
        // leave index and rects out of step.
        pack->rects.reserve(pack->rects.size() + pack->places.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    uint32_t named = 0;
    for (size_t i = 0; i < pack->places.size(); ++i) {
        if (!names[i])
            continue;
        const PlaceRecord& p = pack->places[i];
        if (!append(pack->index, Entry{names[i], p.source, p.file, kind_place}))
            break;
        pack->rects.push_back(rects[i]);
        ++named;
    }
    // The new entries went in at the end, so the order find() needs is restored; a name that a
    // list line or digits in the same source gave already wins over the place.
    sort_index(pack->index);
    auto key = [](const Ps2TexPackRect& r) {
        return std::make_tuple(r.tw, r.th, r.width, r.height);
    };
    std::sort(pack->rects.begin(), pack->rects.end(),
              [&](const Ps2TexPackRect& a, const Ps2TexPackRect& b) { return key(a) < key(b); });
    pack->rects.erase(std::unique(pack->rects.begin(), pack->rects.end(),
                                  [&](const Ps2TexPackRect& a, const Ps2TexPackRect& b) { return key(a) == key(b); }),
                      pack->rects.end());
    // The swap gives the memory back, and with places empty a second call returns 0.
    std::vector<PlaceRecord>().swap(pack->places);
    return named;
}

// The pointer is good until ps2_texpack_name_places adds to the list again or the pack is closed.
const Ps2TexPackRect* ps2_texpack_rects(const Ps2TexPack* pack, uint32_t* out_count) {
    if (out_count)
        *out_count = pack ? uint32_t(pack->rects.size()) : 0;
    return pack ? pack->rects.data() : nullptr;
}

uint8_t* ps2_texpack_load(const Ps2TexPack* pack, uint64_t name, uint32_t* out_width, uint32_t* out_height) {
    if (out_width)
        *out_width = 0;
    if (out_height)
        *out_height = 0;
    if (!pack)
        return nullptr;
    const Entry* e = find(pack, name);
    if (!e)
        return nullptr;
    Ps2TexPackInfo info;
    if (!peek(pack, *e, &info))
        return nullptr;
    const Source& s = pack->sources[e->source];
    size_t size = 0;
    // The size from the header check is the limit, so a folder file that has grown since is
    // refused.
    uint8_t* file = read_file(s, e->file, size_t(info.file_bytes), &size);
    uint8_t* rgba = nullptr;
    uint32_t w = 0, h = 0;
    if (file) {
        if (!ps2_png_read(file, size, &rgba, &w, &h))
            rgba = nullptr;
        std::free(file);
    }
    if (!rgba) {
        print_unreadable(pack, s, e->file);
        return nullptr;
    }
    const size_t texels = size_t(w) * h;
    // Alpha goes from 0..255 to 0..128, halves rounded up, so that 255 becomes 128, 1 stays 1 and
    // 0 stays 0.
    for (size_t i = 0; i < texels; ++i)
        rgba[i * 4 + 3] = uint8_t((rgba[i * 4 + 3] + 1) >> 1);
    if (out_width)
        *out_width = w;
    if (out_height)
        *out_height = h;
    return rgba;
}

bool ps2_texpack_peek(const Ps2TexPack* pack, uint64_t name, Ps2TexPackInfo* out) {
    if (!pack || !out)
        return false;
    const Entry* e = find(pack, name);
    return e && peek(pack, *e, out);
}

bool ps2_texpack_export(const char* folder, uint64_t name, const uint8_t* rgba, uint32_t width,
                        uint32_t height) {
    if (!folder || !rgba)
        return false;
    char path[1200], tmp[1210];
    // Sixteen digits and ".png" are what index_files looks for, so an exported file can go back
    // into a pack under the same name.
    const int n = std::snprintf(path, sizeof path, "%s/%016llx.png", folder, static_cast<unsigned long long>(name));
    // A cut-off path would name another file. tmp has 10 bytes more than path, enough for ".tmp".
    if (n < 0 || size_t(n) >= sizeof path)
        return false;
    std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
    // Saves encoding a picture that is there already; the link below settles the case where one
    // appears in between.
    if (access(path, F_OK) == 0)
        return false;
    const size_t texels = size_t(width) * height;
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(texels ? texels * 4 : 1));
    if (!copy)
        return false;
    for (size_t i = 0; i < texels; ++i) {
        std::memcpy(copy + i * 4, rgba + i * 4, 3);
        const uint8_t a = rgba[i * 4 + 3];
        // Undoes the halving of ps2_texpack_load: 64 becomes 128, which loads as 64 again, and 128
        // or more becomes 255, which loads as 128.
        copy[i * 4 + 3] = a >= 128 ? 255 : uint8_t(a * 2);
    }
    size_t png_size = 0;
    uint8_t* png = ps2_png_write(copy, width, height, &png_size);
    std::free(copy);
    if (!png)
        return false;
    // Written under a temporary name and linked into place, so a reader never
    // sees half a file and an existing file is never replaced.
    bool ok = false;
    const int fd = open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        size_t done = 0;
        while (done < png_size) {
            const ssize_t w = write(fd, png + done, png_size - done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                break;
            done += size_t(w);
        }
        // close may be the first to report a failed write, so its result counts as well.
        ok = close(fd) == 0 && done == png_size;
        if (ok && link(tmp, path) != 0) {
            // Some file systems have no hard links: fall back to a rename,
            // still never over a file that is there.
            ok = errno != EEXIST && access(path, F_OK) != 0 && rename(tmp, path) == 0;
        }
        // After a link this removes the spare name and path keeps the data; after a failure it
        // clears the partial file.
        unlink(tmp);
    }
    std::free(png);
    return ok;
}

} // extern "C"
