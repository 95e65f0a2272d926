// The texture usage file: which pack textures earlier runs asked for and how
// many bytes each took once decoded, so the next run preloads them first and
// sizes its cache to fit. One header line "ps2-texture-usage 1", then one row
// a line: 16 lower-case hex digits, a space, the byte count in decimal.
#pragma once

#include <cstdint>
#include <vector>

namespace ps2gpu {

struct TexUsage {
    uint64_t name;  // texture name
    uint64_t bytes; // decoded size with its mip chain; 0 when never decoded
};

// Empties out, then fills it from the file. false (out empty) for a missing,
// unreadable, oversized or malformed file, or one with more than max_rows rows.
bool texusage_read(const char* path, uint64_t max_rows, std::vector<TexUsage>* out);

// Replaces the file through path + ".tmp"; true when the new file is in place.
// On failure the old file is untouched and no temporary file is left.
bool texusage_write(const char* path, const std::vector<TexUsage>& rows);

// old's first rows, then fresh's new names, at most max rows; fresh byte counts
// other than 0 update the rows already listed.
std::vector<TexUsage> texusage_merge(const std::vector<TexUsage>& old, const std::vector<TexUsage>& fresh,
                                     uint64_t max);

// The cache budget that holds textures of this many bytes with room to spare.
uint64_t texusage_budget(uint64_t bytes);

// The texture cache's default budget: a quarter of physical memory when that
// is at least 1 GiB, else 256 MiB.
uint64_t texcache_auto_budget();

} // namespace ps2gpu
