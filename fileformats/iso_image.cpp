/*
 * Opens an ISO 9660 disc image, flattens its directory tree into a list of full paths with their
 * extents, and serves lookups and bounded file reads from that list. Construction runs in a fixed
 * order: read_pvd finds the primary volume descriptor and sets the volume size and root extent,
 * which walk then needs to visit the directories level by level. Damage that makes the layout
 * unusable throws FormatError, while oddities that can be read past are collected in warnings_.
 * Afterwards find searches the finished list, and open pairs one entry with the source for
 * reading.
 */
#include "fileformats/iso_image.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <unordered_set>

namespace ps2 {

namespace {

constexpr uint64_t kDescriptorStart = 32768;
constexpr uint64_t kDescriptorEnd = 163840;  // sectors 16 to 79
constexpr uint8_t kTypePrimary = 1;
constexpr uint8_t kTypeTerminator = 255;
constexpr uint8_t kFlagDirectory = 0x02;
constexpr uint8_t kFlagMultiExtent = 0x80;
// A directory record has 33 fixed bytes and at least one name byte.
constexpr uint32_t kMinRecord = 34;

// Descriptor text fields are padded with spaces (or NULs) at the end only.
std::string trimmed_field(const uint8_t* bytes, size_t count) {
    while (count > 0 && (bytes[count - 1] == 0x20 || bytes[count - 1] == 0x00))
        --count;
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

std::string ascii_upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

bool is_safe_path_component(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Unsigned, so that bytes from 0x80 up are not negative and mistaken for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == ':' || c == '\\' || c == 0x7F)
            return false;
    return true;
}

void IsoFileSource::read_at(uint64_t offset, std::span<uint8_t> out) const {
    // Comparing with the space left, not adding offset and length, cannot wrap. An empty read
    // exactly at the end passes.
    if (offset > entry_.size || entry_.size - offset < out.size())
        throw FormatError("read beyond end of ISO file " + entry_.path);
    // Widened first: in 32 bits the product would wrap once an extent lies 4 GiB or more into the
    // image.
    source_->read_at(uint64_t{entry_.extent} * IsoImage::kSectorSize + offset, out);
}

IsoImage::IsoImage(const Source& source, IsoLimits limits) : source_(source), limits_(limits) {
    if (source_.size() % kSectorSize != 0)
        warnings_.push_back("image size is not a multiple of 2048 bytes");
    read_pvd();
    walk();
}

void IsoImage::read_pvd() {
    const uint64_t source_size = source_.size();
    std::vector<uint8_t> sector(kSectorSize);
    bool have_primary = false;
    for (uint64_t at = kDescriptorStart; at < kDescriptorEnd; at += kSectorSize) {
        if (at > source_size || source_size - at < kSectorSize)
            throw FormatError("volume descriptor area truncated");
        source_.read_at(at, sector);
        // Even the terminator must carry the identifier.
        if (std::memcmp(sector.data() + 1, "CD001", 5) != 0)
            throw FormatError("missing ISO 9660 signature CD001");
        uint8_t type = sector[0];
        if (type == kTypeTerminator)
            break;
        // Only the first primary descriptor counts. Other types are skipped, though they had to
        // carry the identifier too.
        if (type != kTypePrimary || have_primary)
            continue;
        have_primary = true;
        ByteReader pvd(sector);
        system_id_ = trimmed_field(sector.data() + 8, 32);
        volume_id_ = trimmed_field(sector.data() + 40, 32);
        // Numbers are stored in both byte orders. The little-endian copy is the one used, and a
        // differing big-endian copy only causes a warning.
        volume_sectors_ = pvd.u32le(80);
        if (pvd.u32be(84) != volume_sectors_)
            warnings_.push_back("PVD volume size LE/BE mismatch");
        // The root's directory record is embedded at byte 156, so its extent (+2), size (+10) and
        // flags (+25) are at 158, 166 and 181.
        root_extent_ = pvd.u32le(158);
        root_size_ = pvd.u32le(166);
        block_size_ = pvd.u16le(128);
        if ((pvd.u8(181) & kFlagDirectory) == 0)
            throw FormatError("root record is not a directory");
    }
    if (!have_primary)
        throw FormatError("no primary volume descriptor");
    // Extents are turned into byte offsets with kSectorSize everywhere, so any other block size
    // would address the wrong data.
    if (block_size_ != kSectorSize)
        throw FormatError("unsupported logical block size");
    uint64_t volume_bytes = uint64_t{volume_sectors_} * kSectorSize;
    // Once the declared volume is known to fit in the source, inside_volume alone is enough to
    // keep an extent within the image.
    if (volume_bytes > source_size)
        throw FormatError("image truncated: volume declares " + std::to_string(volume_bytes) + " bytes, file has " +
                          std::to_string(source_size));
    if (volume_bytes < source_size)
        warnings_.push_back("image has bytes beyond the declared volume size");
}

bool IsoImage::inside_volume(uint32_t extent, uint32_t size) const {
    // Rounds up to whole sectors: 2,049 bytes need 2, and 0 bytes need none, so an empty file may
    // even start right at the volume's end. The 64-bit sum keeps sizes near 4 GiB from wrapping.
    uint64_t needed = (uint64_t{size} + kSectorSize - 1) / kSectorSize;
    return extent <= volume_sectors_ && volume_sectors_ - extent >= needed;
}

// Breadth-first over a queue, so nesting on the disc costs no call stack. Each directory passes
// the depth, loop, size, volume and overlap checks before its data is read.
void IsoImage::walk() {
    struct Pending {
        uint32_t extent;
        uint32_t size;
        uint32_t depth;
        std::string path;
    };
    std::deque<Pending> queue;
    queue.push_back({root_extent_, root_size_, 0, std::string()});
    std::unordered_set<uint32_t> visited;
    // Sector ranges of the directories read, first sector to one past the
    // last. Directories that share sectors would list the same records again
    // under ever longer paths.
    std::map<uint32_t, uint32_t> ranges;
    std::vector<uint8_t> buffer;
    uint64_t walked = 0, path_bytes = 0;

    while (!queue.empty()) {
        Pending dir = std::move(queue.front());
        queue.pop_front();
        const std::string shown = dir.path.empty() ? std::string("/") : dir.path;

        if (dir.depth > limits_.max_depth)
            throw FormatError("directory depth limit exceeded: " + shown);
        // Catches a directory that points back to an ancestor, and also two directories with the
        // same first sector, including empty ones, which never enter ranges.
        if (!visited.insert(dir.extent).second)
            throw FormatError("directory loop detected: " + shown);
        if (dir.size > limits_.max_dir_bytes)
            throw FormatError("directory too large: " + shown);
        if (!inside_volume(dir.extent, dir.size))
            throw FormatError("extent outside volume: " + shown);
        if (dir.size > 0) {
            // The cast loses nothing, because inside_volume has shown that the end is at most
            // volume_sectors_.
            const uint32_t end = dir.extent + static_cast<uint32_t>((uint64_t{dir.size} + kSectorSize - 1) / kSectorSize);
            // Stored ranges never overlap, so only the two neighbours matter. With 20 to 23
            // stored, a directory starting at sector 22 is refused because the previous range ends
            // at 23, while one starting at 23 is accepted.
            auto next = ranges.lower_bound(dir.extent);
            if ((next != ranges.end() && next->first < end) ||
                (next != ranges.begin() && std::prev(next)->second > dir.extent))
                throw FormatError("directory overlaps another directory: " + shown);
            ranges.emplace(dir.extent, end);
        }
        walked += dir.size;
        if (walked > limits_.max_walk_bytes)
            throw FormatError("directories too large in total");

        buffer.resize(dir.size);
        source_.read_at(uint64_t{dir.extent} * kSectorSize, buffer);
        ByteReader data(buffer);

        bool at_start = true;
        unsigned dot_records = 0;
        uint64_t offset = 0;
        while (offset < dir.size) {
            uint32_t length = data.u8(offset);
            if (length == 0) {
                // The rest of this sector is padding.
                offset = (offset / kSectorSize + 1) * kSectorSize;
                continue;
            }
            if (length < kMinRecord)
                throw FormatError("directory record too short in " + shown);
            // Compares the sectors of the first and last byte: a 60-byte record at offset 2,000
            // ends at 2,059 and is refused.
            if (offset / kSectorSize != (offset + length - 1) / kSectorSize)
                throw FormatError("directory record crosses sector boundary in " + shown);
            ByteReader record = data.subspan(offset, length);
            offset += length;

            uint32_t extent = record.u32le(2);
            uint32_t size = record.u32le(10);
            if (record.u32be(6) != extent || record.u32be(14) != size)
                warnings_.push_back("LE/BE mismatch in directory record of " + shown);
            uint8_t flags = record.u8(25);
            uint32_t name_length = record.u8(32);
            if (length < 33 + name_length)
                throw FormatError("record name overflows record in " + shown);
            const char* name_bytes = reinterpret_cast<const char*>(record.data() + 33);

            // The names "." and ".." are stored as the single bytes 0 and 1. They must be skipped
            // here, since the name check would reject them and following them would look like a
            // loop.
            if (name_length == 1 && (name_bytes[0] == 0 || name_bytes[0] == 1)) {
                if (!at_start)
                    warnings_.push_back("misplaced '.'/'..' record in " + shown);
                ++dot_records;
                continue;
            }
            if (flags & kFlagMultiExtent)
                throw FormatError("multi-extent files are not supported: " + shown);

            bool is_dir = (flags & kFlagDirectory) != 0;
            std::string name(name_bytes, name_length);
            if (!is_dir) {
                // Drop the version suffix (";1") and the dot of an empty extension.
                name = name.substr(0, name.find(';'));
                if (!name.empty() && name.back() == '.')
                    name.pop_back();
            }
            // Checked after trimming, because trimming can create a bad name: ";1" becomes empty
            // and "..;1" becomes ".".
            if (!is_safe_path_component(name))
                throw FormatError("unsafe file name in " + shown);

            std::string path = dir.path + "/" + name;
            if (!inside_volume(extent, size))
                throw FormatError("extent outside volume: " + path);
            if (entries_.size() >= limits_.max_entries)
                throw FormatError("too many directory entries");
            // Each path repeats all its parents' names, so deep trees can need far more text than
            // the disc stores.
            path_bytes += path.size();
            if (path_bytes > limits_.max_path_bytes)
                throw FormatError("directory paths too long in total");
            // The queue takes a copy of path, so this has to come before the move below.
            if (is_dir)
                queue.push_back({extent, size, dir.depth + 1, path});
            entries_.push_back({std::move(path), extent, size, is_dir});
            at_start = false;
        }
        if (dot_records != 2)
            warnings_.push_back("directory without exactly two '.'/'..' records: " + shown);
    }

    std::sort(entries_.begin(), entries_.end(),
              [](const IsoEntry& a, const IsoEntry& b) { return a.path < b.path; });
}

std::optional<IsoEntry> IsoImage::find(const std::string& path) const {
    std::string key = ascii_upper(path);
    if (key.empty() || key[0] != '/')
        key.insert(key.begin(), '/');
    // Compares every entry, because the list is sorted by exact bytes and not by upper-case form.
    // Upper-casing keeps the length, so the cheap size test can go first. If several paths differ
    // only in case, the first in sorted order is returned.
    for (const IsoEntry& entry : entries_)
        if (entry.path.size() == key.size() && ascii_upper(entry.path) == key)
            return entry;
    return std::nullopt;
}

IsoFileSource IsoImage::open(const IsoEntry& entry) const {
    if (entry.is_dir)
        throw FormatError("cannot open a directory as a file: " + entry.path);
    // The result holds its own copy of the entry and points at the source, not at this image.
    return IsoFileSource(source_, entry);
}

} // namespace ps2
