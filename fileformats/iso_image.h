// Strict ISO 9660 reader: the whole directory tree is validated once, at
// construction, into a sorted entry list; lookups and file reads work on it.
#pragma once

#include "fileformats/file_layer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ps2 {

struct IsoLimits {
    uint32_t max_depth = 32;             // deepest directory level read; the root is 0
    uint64_t max_entries = 1000000;      // files and directories, the root not counted
    uint32_t max_dir_bytes = 16777216;   // largest data length one directory may declare
    uint64_t max_walk_bytes = 256u << 20; // directory data read in all
    uint64_t max_path_bytes = 64u << 20;  // path text of all entries
};

// One file or directory. `path` is "/" + names from below the root, with the
// disc's own letter case and without version suffixes.
struct IsoEntry {
    std::string path;
    uint32_t extent = 0;  // first 2,048-byte sector
    uint32_t size = 0;    // bytes
    bool is_dir = false;
};

// False for "", ".", "..", and names holding control bytes, '/', ':', '\\' or 0x7F.
bool is_safe_path_component(const std::string& name);

// One file inside an image. Refers to the image's source, which must outlive it.
class IsoFileSource final : public Source {
public:
    IsoFileSource(const Source& source, IsoEntry entry) : source_(&source), entry_(std::move(entry)) {}

    uint64_t size() const override { return entry_.size; }
    void read_at(uint64_t offset, std::span<uint8_t> out) const override;
    const IsoEntry& entry() const { return entry_; }

private:
    const Source* source_;
    IsoEntry entry_;
};

class IsoImage {
public:
    static constexpr uint32_t kSectorSize = 2048;

    // Reads and validates the whole image or throws FormatError; errors of
    // `source` itself pass through. `source` must outlive the image.
    IsoImage(const Source& source, IsoLimits limits);

    const std::string& system_id() const { return system_id_; }
    const std::string& volume_id() const { return volume_id_; }
    uint32_t volume_sectors() const { return volume_sectors_; }
    uint16_t block_size() const { return block_size_; }
    uint32_t root_extent() const { return root_extent_; }
    uint32_t root_size() const { return root_size_; }
    const std::vector<IsoEntry>& entries() const { return entries_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    // Case-insensitive (ASCII) lookup of an absolute path; a missing leading
    // "/" is added. The root itself is no entry.
    std::optional<IsoEntry> find(const std::string& path) const;

    // A source over one file entry; throws for a directory.
    IsoFileSource open(const IsoEntry& entry) const;

private:
    void read_pvd();
    void walk();
    bool inside_volume(uint32_t extent, uint32_t size) const;

    const Source& source_;
    IsoLimits limits_;
    std::string system_id_;
    std::string volume_id_;
    uint32_t volume_sectors_ = 0;
    uint16_t block_size_ = 0;
    uint32_t root_extent_ = 0;
    uint32_t root_size_ = 0;
    std::vector<IsoEntry> entries_;
    std::vector<std::string> warnings_;
};

} // namespace ps2
