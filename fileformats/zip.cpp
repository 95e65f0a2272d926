// Zip reader over the own inflate. Every offset and length taken from the
// archive is compared with what is left of the archive by subtraction before it
// is used, so no value, however large, wraps around.
#include "fileformats/zip.h"

#include "fileformats/file_layer.h"
#include "fileformats/inflate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr uint32_t kEndSig = 0x06054b50;
constexpr uint32_t kZip64LocatorSig = 0x07064b50;
constexpr uint32_t kZip64EndSig = 0x06064b50;
constexpr uint32_t kCentralSig = 0x02014b50;
constexpr uint32_t kLocalSig = 0x04034b50;

constexpr uint64_t kEndSize = 22;
constexpr uint64_t kLocatorSize = 20;
constexpr uint64_t kZip64EndSize = 56;
constexpr uint64_t kCentralSize = 46;
constexpr uint64_t kLocalSize = 30;
constexpr uint64_t kMaxComment = 65535;
constexpr uint64_t kMaxEntries = 16777216;
constexpr uint64_t kMaxDirectory = 1073741824;
constexpr uint32_t kUnknown = 0xFFFFFFFF;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint64_t u64(const uint8_t* p) { return u32(p) | static_cast<uint64_t>(u32(p + 4)) << 32; }

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint8_t, FreeDeleter>;

// The archive's bytes, in memory or in a file opened for this one call.
class Archive {
public:
    Archive(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    // Bounds stay those of `size`, the length recorded at open.
    Archive(std::unique_ptr<ps2::ReadOnlyFile> file, uint64_t size) : file_(std::move(file)), size_(size) {}
    uint64_t size() const { return size_; }

    // [offset, offset + count) inside the archive as recorded at open.
    bool holds(uint64_t offset, uint64_t count) const { return offset <= size_ && size_ - offset >= count; }

    // Points at the bytes: in place for memory, else read into `keep`.
    const uint8_t* view(uint64_t offset, uint64_t count, Buffer& keep) const {
        if (!holds(offset, count))
            return nullptr;
        if (data_)
            return data_ + offset;
        keep.reset(static_cast<uint8_t*>(std::malloc(count ? count : 1)));
        if (!keep)
            return nullptr;
        try {
            file_->read_at(offset, {keep.get(), static_cast<size_t>(count)});
        } catch (const std::exception&) {
            return nullptr;
        }
        return keep.get();
    }
    bool copy(uint64_t offset, uint64_t count, uint8_t* out) const {
        Buffer keep;
        const uint8_t* p = view(offset, count, keep);
        if (!p)
            return false;
        std::memcpy(out, p, count);
        return true;
    }

private:
    const uint8_t* data_ = nullptr;
    std::unique_ptr<ps2::ReadOnlyFile> file_;
    uint64_t size_ = 0;
};

// Fills the entry from the zip64 extra field for each value marked 0xFFFFFFFF.
void apply_zip64(Ps2ZipEntry& e, const uint8_t* extra, uint32_t extra_len, bool size_marked, bool comp_marked,
                 bool offset_marked) {
    uint32_t at = 0;
    while (extra_len - at >= 4) {
        uint16_t id = u16(extra + at);
        uint16_t len = u16(extra + at + 2);
        if (extra_len - at - 4 < len)
            return;
        if (id == 1) {
            const uint8_t* p = extra + at + 4;
            uint32_t left = len;
            auto take = [&](uint64_t& v) {
                if (left < 8)
                    return false;
                v = u64(p);
                p += 8;
                left -= 8;
                return true;
            };
            uint64_t v;
            if (size_marked) {
                if (!take(v))
                    return;
                e.size = v >= 0x100000000ull ? kUnknown : static_cast<uint32_t>(v);
            }
            if (comp_marked) {
                if (!take(v))
                    return;
                e.comp_size = v >= 0x100000000ull ? kUnknown : static_cast<uint32_t>(v);
            }
            if (offset_marked && take(v))
                e.offset = v;
            return;
        }
        at += 4 + len;
    }
}

// Every member's local header and data must end before the next member
// starts, and the last one before the central directory: members that share
// bytes with each other or with the directory let a small archive stand for
// any number of large members. The data start after the local header's own
// name and extra field; a member whose local header cannot be read is taken
// at its least (extraction refuses it anyway).
bool members_apart(const Ps2Zip* zip, const Archive& ar, uint64_t dir_at) try {
    std::vector<uint32_t> order(zip->count);
    for (uint32_t i = 0; i < zip->count; ++i)
        order[i] = i;
    const Ps2ZipEntry* e = zip->entries;
    std::sort(order.begin(), order.end(), [e](uint32_t a, uint32_t b) { return e[a].offset < e[b].offset; });
    for (size_t k = 0; k < order.size(); ++k) {
        const Ps2ZipEntry& m = e[order[k]];
        const uint64_t next = k + 1 < order.size() ? e[order[k + 1]].offset : dir_at;
        uint64_t length = kLocalSize + uint64_t(m.comp_size);
        uint8_t local[kLocalSize];
        if (m.offset < next && next - m.offset >= kLocalSize && ar.copy(m.offset, kLocalSize, local) &&
            u32(local) == kLocalSig)
            length += u16(local + 26) + u16(local + 28);
        if (m.offset > next || next - m.offset < length)
            return false;
    }
    return true;
} catch (const std::exception&) {
    return false;
}

// Reads the central directory into zip->entries. On failure the caller clears.
bool read_directory(Ps2Zip* zip, const Archive& ar) {
    const uint64_t size = ar.size();
    if (size < kEndSize)
        return false;
    const uint64_t window_len = size < kEndSize + kMaxComment ? size : kEndSize + kMaxComment;
    const uint64_t window_at = size - window_len;
    Buffer window_keep;
    const uint8_t* window = ar.view(window_at, window_len, window_keep);
    if (!window)
        return false;

    // The end record is the last signature whose comment ends exactly at the
    // end of the archive; it is the only candidate tried.
    uint64_t end_at = 0;
    bool found = false;
    for (uint64_t pos = window_len - kEndSize + 1; pos-- > 0;) {
        if (u32(window + pos) == kEndSig && window_at + pos + kEndSize + u16(window + pos + 20) == size) {
            end_at = pos;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    const uint8_t* end = window + end_at;
    end_at += window_at;
    if (u16(end + 4) != 0 || u16(end + 6) != 0)
        return false;

    uint64_t total = u16(end + 10);
    uint64_t dir_size = u32(end + 12);
    uint64_t dir_at = u32(end + 16);
    uint64_t limit = end_at; // the directory must end at or before this
    if (total == 0xFFFF || dir_size == kUnknown || dir_at == kUnknown) {
        if (end_at < kLocatorSize)
            return false;
        uint8_t loc[kLocatorSize];
        const uint64_t loc_at = end_at - kLocatorSize;
        if (!ar.copy(loc_at, kLocatorSize, loc) || u32(loc) != kZip64LocatorSig || u32(loc + 4) != 0)
            return false;
        const uint64_t z64_at = u64(loc + 8);
        uint8_t rec[kZip64EndSize];
        if (z64_at > loc_at || loc_at - z64_at < kZip64EndSize || !ar.copy(z64_at, kZip64EndSize, rec))
            return false;
        if (u32(rec) != kZip64EndSig || u32(rec + 16) != 0 || u32(rec + 20) != 0)
            return false;
        total = u64(rec + 32);
        dir_size = u64(rec + 40);
        dir_at = u64(rec + 48);
        if (total > kMaxEntries)
            return false;
        limit = z64_at;
    }
    if (dir_size > kMaxDirectory || dir_at > limit || limit - dir_at < dir_size)
        return false;
    // Every header takes at least 46 bytes: a count that cannot fit in the
    // directory is refused before the entry array is sized by it.
    if (total > dir_size / kCentralSize)
        return false;

    Buffer dir_keep;
    const uint8_t* dir = ar.view(dir_at, dir_size, dir_keep);
    if (!dir)
        return false;
    zip->entries = static_cast<Ps2ZipEntry*>(std::calloc(total ? total : 1, sizeof(Ps2ZipEntry)));
    if (!zip->entries)
        return false;

    uint64_t at = 0;
    for (uint64_t i = 0; i < total; ++i) {
        if (dir_size - at < kCentralSize)
            return false;
        const uint8_t* h = dir + at;
        if (u32(h) != kCentralSig)
            return false;
        const uint32_t name_len = u16(h + 28), extra_len = u16(h + 30), comment_len = u16(h + 32);
        if (dir_size - at - kCentralSize < uint64_t(name_len) + extra_len + comment_len)
            return false;
        const uint8_t* name = h + kCentralSize;
        const uint8_t* extra = name + name_len;
        at += kCentralSize + name_len + extra_len + comment_len;
        if (name_len == 0 || name_len > 255 || std::memchr(name, 0, name_len))
            continue; // unusable name: stepped over without an entry

        Ps2ZipEntry& e = zip->entries[zip->count++];
        std::memcpy(e.name, name, name_len);
        e.name[name_len] = 0;
        const uint16_t flags = u16(h + 8);
        e.method = u16(h + 10) | ((flags & 1) ? PS2_ZIP_ENCRYPTED : 0);
        e.crc = u32(h + 16);
        e.comp_size = u32(h + 20);
        e.size = u32(h + 24);
        e.offset = u32(h + 42);
        e.is_dir = name[name_len - 1] == '/';
        const bool size_marked = e.size == kUnknown, comp_marked = e.comp_size == kUnknown,
                   offset_marked = e.offset == kUnknown;
        if (size_marked || comp_marked || offset_marked)
            apply_zip64(e, extra, extra_len, size_marked, comp_marked, offset_marked);
    }
    return members_apart(zip, ar, dir_at);
}

std::unique_ptr<ps2::ReadOnlyFile> open_read_only(const char* path) {
    try {
        return std::make_unique<ps2::ReadOnlyFile>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void clear(Ps2Zip* zip) {
    std::free(zip->entries);
    std::free(zip->path);
    std::memset(zip, 0, sizeof *zip);
}

} // namespace

extern "C" int ps2_zip_open(Ps2Zip* zip, const void* data, size_t size) {
    if (!zip)
        return 0;
    std::memset(zip, 0, sizeof *zip);
    if (!data || size < kEndSize)
        return 0;
    zip->data = static_cast<const uint8_t*>(data);
    zip->size = size;
    if (!read_directory(zip, Archive(zip->data, size))) {
        clear(zip);
        return 0;
    }
    return 1;
}

extern "C" int ps2_zip_open_file(Ps2Zip* zip, const char* path) {
    if (!zip)
        return 0;
    std::memset(zip, 0, sizeof *zip);
    if (!path)
        return 0;
    std::unique_ptr<ps2::ReadOnlyFile> file = open_read_only(path);
    if (!file || file->size() < kEndSize)
        return 0;
    const size_t path_len = std::strlen(path);
    zip->path = static_cast<char*>(std::malloc(path_len + 1));
    if (!zip->path)
        return 0;
    std::memcpy(zip->path, path, path_len + 1);
    zip->size = file->size();
    bool ok = false;
    try {
        ok = read_directory(zip, Archive(std::move(file), zip->size));
    } catch (const std::exception&) {
        ok = false; // out of memory inside the file layer
    }
    if (!ok) {
        clear(zip);
        return 0;
    }
    return 1;
}

extern "C" void ps2_zip_close(Ps2Zip* zip) {
    if (zip)
        clear(zip);
}

// The archive opened for one member and where the member's data begins, after
// its local header. Each call opens its own file, so calls on one handle can run
// at once.
static bool open_member(const Ps2Zip* zip, const Ps2ZipEntry& e, std::unique_ptr<Archive>& ar, uint64_t& data_at) {
    if (zip->data) {
        ar = std::make_unique<Archive>(zip->data, zip->size);
    } else {
        std::unique_ptr<ps2::ReadOnlyFile> file = open_read_only(zip->path);
        if (!file)
            return false;
        ar = std::make_unique<Archive>(std::move(file), zip->size);
    }
    uint8_t local[kLocalSize];
    if (!ar->copy(e.offset, kLocalSize, local) || u32(local) != kLocalSig)
        return false;
    data_at = e.offset + kLocalSize + u16(local + 26) + u16(local + 28);
    return true;
}

extern "C" uint8_t* ps2_zip_extract(const Ps2Zip* zip, uint32_t index, size_t max_size) {
    if (!zip || index >= zip->count)
        return nullptr;
    const Ps2ZipEntry& e = zip->entries[index];
    if (e.is_dir || e.size > max_size || (e.method != 0 && e.method != 8) || e.size == kUnknown ||
        e.comp_size == kUnknown)
        return nullptr;
    try {
        std::unique_ptr<Archive> ar;
        uint64_t data_at = 0;
        if (!open_member(zip, e, ar, data_at))
            return nullptr;
        Buffer keep;
        const uint8_t* src = ar->view(data_at, e.comp_size, keep);
        if (!src)
            return nullptr;
        Buffer out(static_cast<uint8_t*>(std::malloc(e.size ? e.size : 1)));
        if (!out)
            return nullptr;
        if (e.method == 8) {
            size_t produced = 0;
            if (ps2_inflate(src, e.comp_size, out.get(), e.size, &produced, nullptr) != PS2_INFLATE_OK ||
                produced != e.size)
                return nullptr;
        } else {
            if (e.comp_size != e.size)
                return nullptr;
            if (e.size)
                std::memcpy(out.get(), src, e.size);
        }
        if (ps2_crc32(0, out.get(), e.size) != e.crc)
            return nullptr;
        return out.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

extern "C" long ps2_zip_extract_head(const Ps2Zip* zip, uint32_t index, uint8_t* out, size_t n) {
    constexpr uint64_t kHeadInput = 65536;
    if (!zip || index >= zip->count || !out || n > kHeadInput)
        return -1;
    const Ps2ZipEntry& e = zip->entries[index];
    if (e.is_dir || (e.method != 0 && e.method != 8) || e.size == kUnknown || e.comp_size == kUnknown)
        return -1;
    try {
        std::unique_ptr<Archive> ar;
        uint64_t data_at = 0;
        if (!open_member(zip, e, ar, data_at))
            return -1;
        const size_t want = std::min<size_t>(n, e.size);
        const uint64_t take = std::min<uint64_t>(e.comp_size, e.method == 8 ? kHeadInput : want);
        Buffer keep;
        const uint8_t* src = ar->view(data_at, take, keep);
        if (!src)
            return -1;
        if (e.method == 0) {
            if (e.comp_size != e.size)
                return -1;
            std::memcpy(out, src, want);
            return long(want);
        }
        // The stream's first bytes: running out of room or of the input read
        // is expected here; only bad data fails. A stored block or a match is
        // written whole or not at all, so the room holds one more of either.
        const size_t room = size_t(std::min<uint64_t>(e.size, want + 65535));
        std::vector<uint8_t> head(room ? room : 1);
        size_t produced = 0;
        const int r = ps2_inflate(src, take, head.data(), room, &produced, nullptr);
        if (r == PS2_INFLATE_BAD_DATA || produced < want)
            return -1;
        std::memcpy(out, head.data(), want);
        return long(want);
    } catch (const std::exception&) {
        return -1;
    }
}

extern "C" int ps2_zip_safe_name(const char* name) {
    if (!name || !*name || *name == '/')
        return 0;
    const char* part = name; // start of the current component
    for (const char* p = name;; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '/' || c == 0) {
            const size_t len = static_cast<size_t>(p - part);
            const bool final_slash = c == 0 && len == 0; // "dir/": nothing after the last slash
            if (!final_slash && (len == 0 || (len == 1 && part[0] == '.') ||
                                 (len == 2 && part[0] == '.' && part[1] == '.')))
                return 0;
            if (c == 0)
                return 1;
            part = p + 1;
        } else if (c == '\\' || c == ':' || c < 0x20 || c == 0x7F) {
            return 0;
        }
    }
}
