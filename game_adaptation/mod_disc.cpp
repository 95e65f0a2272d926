// The mod disc overlay: in front of the runner's disc callbacks, it serves
// the mods' bytes for the sectors of replaced AFS entries, and for each
// touched archive a copy of its entry table with the new sizes. The disc
// image itself is never changed, and no entry moves.
#include "game_adaptation/ps2_mods.h"
#include "fileformats/error_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kSector = 2048;
constexpr uint32_t kAfsMagic = 0x00534641u; // "AFS\0"
// Bounds the memory a corrupt header can ask for: a million entries make a table of 8000016 bytes,
// or 3907 sectors.
constexpr uint32_t kMaxEntries = 1000000;


// Reads the low byte first whatever the host's byte order. The top byte is cast before the shift
// because shifting it as an int could reach the sign bit.
uint32_t get_u32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void put_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Folds only ASCII A to Z, so the result does not depend on the locale. Bytes above 127 must match
// exactly.
bool same_path(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
        if (!x)
            return true;
    }
}

// The archive's index, or -1 with the reason in err.
int open_arch(Ps2ModDisc* md, const char* path, char* err, size_t err_size) {
    // The name is tried first because it needs no lookup on the disc.
    for (uint32_t i = 0; i < md->archive_count; ++i)
        if (same_path(md->archives[i].path, path))
            return static_cast<int>(i);
    uint32_t first = 0, size = 0;
    const bool found = md->find && md->find(md->disc, path, &first, &size);
    // Another name of a file already open (two records of one extent) shares
    // its table: a second copy laid over the same sectors would hide the
    // sizes written into the first.
    for (uint32_t i = 0; found && i < md->archive_count; ++i)
        if (md->archives[i].first_sector == first && md->archives[i].size == size)
            return static_cast<int>(i);
    // The limit is tested after both searches, so an archive that is already open stays usable
    // when the list is full.
    if (md->archive_count == PS2_MOD_DISC_ARCHIVES) {
        ps2::put_error(err, err_size, "too many archives");
        return -1;
    }
    if (!found) {
        ps2::put_error(err, err_size, "%s: not on the disc", path);
        return -1;
    }
    uint8_t head[kSector];
    // The size is tested before the read, and the count in the header is used only once the magic
    // has matched.
    if (size < 16 || !md->read(md->disc, first, 1, head) || get_u32(head) != kAfsMagic) {
        ps2::put_error(err, err_size, "%s: not an AFS archive", path);
        return -1;
    }
    uint32_t count = get_u32(head + 4);
    // The table is 8 bytes of header, 8 per entry and 8 more at the end. It is computed in 64 bits
    // because 8 * 0x20000000 would wrap to 0 in 32. A count of 1000 gives 8016 bytes, thus 4
    // sectors.
    uint64_t table = 16 + 8ull * count;
    if (count < 1 || count > kMaxEntries || size < table) {
        ps2::put_error(err, err_size, "%s: bad entry count", path);
        return -1;
    }
    uint32_t sectors = static_cast<uint32_t>((table + kSector - 1) / kSector);
    // A full range list ends in the same refusal as a failed allocation, before anything is
    // registered.
    uint8_t* data = md->range_count < PS2_MOD_DISC_RANGES
                        ? static_cast<uint8_t*>(std::calloc(sectors, kSector))
                        : nullptr;
    if (!data) {
        ps2::put_error(err, err_size, "out of memory");
        return -1;
    }
    // Whole sectors are read, not just the table, because the copy later stands in for whole
    // sectors: the bytes behind the table must be the disc's own.
    if (!md->read(md->disc, first, sectors, data)) {
        std::free(data);
        ps2::put_error(err, err_size, "%s: table unreadable", path);
        return -1;
    }
    // Nothing is counted until every check and read has succeeded, so a refused archive leaves no
    // half-filled record. Entry -1 marks the range as a table, which the search for an earlier
    // replacement then passes over. The range owns data until the overlay is freed.
    uint32_t index = md->archive_count++;
    uint32_t r = md->range_count++;
    md->ranges[r] = {first, sectors, data, index, -1};
    Ps2ModDiscArchive& a = md->archives[index];
    std::snprintf(a.path, sizeof a.path, "%s", path);
    a.first_sector = first;
    a.size = size;
    a.entry_count = count;
    a.table_range = r;
    return static_cast<int>(index);
}

} // namespace

extern "C" {

// The zeroed block is a valid empty overlay with no archives or ranges. The disc handle and
// callbacks are only borrowed: they must outlive the overlay and are not released with it.
Ps2ModDisc* ps2_mod_disc_new(void* disc, Ps2DiscFindFn find, Ps2DiscReadFn read, uint32_t sectors) {
    Ps2ModDisc* md = static_cast<Ps2ModDisc*>(std::calloc(1, sizeof(Ps2ModDisc)));
    if (!md)
        return nullptr;
    md->disc = disc;
    md->find = find;
    md->read = read;
    md->sectors = sectors;
    return md;
}

void ps2_mod_disc_free(Ps2ModDisc* md) {
    if (!md)
        return;
    // This frees the table copies as well as the replaced files. A dropped range has a null
    // pointer, which free accepts.
    for (uint32_t i = 0; i < md->range_count; ++i)
        std::free(md->ranges[i].data);
    std::free(md);
}

} // extern "C"

namespace {

// Where a file of size bytes would go: the archive's index, the entry's
// offset and the sectors the file takes; false with the reason in err.
bool place_of(Ps2ModDisc* md, const char* archive_path, uint32_t entry, uint64_t size, char* err, size_t err_size,
              int* archive, uint32_t* entry_offset, uint32_t* file_sectors) {
    if (err && err_size)
        err[0] = 0;
    // Opening the archive registers its table even if the entry is then refused. Until a
    // replacement succeeds, that copy holds the same bytes as the disc.
    int ai = open_arch(md, archive_path, err, err_size);
    if (ai < 0)
        return false;
    Ps2ModDiscArchive& a = md->archives[ai];
    if (entry >= a.entry_count) {
        ps2::put_error(err, err_size, "%s: entry %u past the %u entries", archive_path, entry, a.entry_count);
        return false;
    }
    const uint8_t* table = md->ranges[a.table_range].data;
    // Each table record is 8 bytes, starting at byte 8: the offset from the archive's start, then
    // the size.
    uint32_t offset = get_u32(table + 8 + 8ull * entry);
    // The room runs to the next entry's start; never past the archive's end,
    // where other files' sectors lie. The archive holds whole sectors on the
    // disc, so the last entry's room ends with its last sector: a file the
    // size of an original that ends the archive mid-sector still fits.
    uint64_t end = (uint64_t(a.size) + kSector - 1) / kSector * kSector;
    // Entries need not be stored in the order of their offsets, so the whole table is searched for
    // the nearest start above this one. With offsets 2048, 6144 and 4096, entry 0 ends at 4096 and
    // has 2048 bytes of room. Entries with the same offset do not limit each other.
    for (uint32_t i = 0; i < a.entry_count; ++i) {
        uint32_t o = get_u32(table + 8 + 8ull * i);
        if (o > offset && o < end)
            end = o;
    }
    // An offset past the end would make the unsigned difference wrap to a huge room.
    uint64_t room = offset < end ? end - offset : 0;
    // An empty file still takes one sector, because a sector count of 0 marks a dropped range.
    uint64_t sectors = size ? (size + kSector - 1) / kSector : 1;
    // A range begins on a sector boundary, so the entry must too. In a room of 6144 bytes a file
    // of 4097 bytes fits with its 3 sectors, while one of 6145 needs 4 and is refused.
    if (offset % kSector != 0 || offset >= a.size || sectors * kSector > room) {
        ps2::put_error(err, err_size, "%s entry %u: %llu bytes, the original's room is %llu bytes (a larger file is not supported)",
                archive_path, entry, static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(room / kSector * kSector));
        return false;
    }
    *archive = ai;
    *entry_offset = offset;
    *file_sectors = static_cast<uint32_t>(sectors);
    return true;
}

} // namespace

extern "C" {

// Makes the same checks as a replacement without needing the file's bytes, so a caller can refuse
// a file before loading it. It may open the archive in the overlay on the way.
int ps2_mod_disc_room(Ps2ModDisc* md, const char* archive_path, uint32_t entry, uint64_t size, char* err,
                      size_t err_size) {
    if (!md || !archive_path) {
        ps2::put_error(err, err_size, "no overlay or archive");
        return 0;
    }
    int ai = 0;
    uint32_t offset = 0, sectors = 0;
    return place_of(md, archive_path, entry, size, err, err_size, &ai, &offset, &sectors) ? 1 : 0;
}

// Copies data, so the caller keeps its own buffer. A null pointer is accepted only with size 0.
int ps2_mod_disc_replace(Ps2ModDisc* md, const char* archive_path, uint32_t entry, const void* data, uint32_t size,
                         char* err, size_t err_size) {
    if (err && err_size)
        err[0] = 0;
    if (!md || !archive_path || (size && !data)) {
        ps2::put_error(err, err_size, "no overlay, archive or data");
        return 0;
    }
    int ai = 0;
    uint32_t offset = 0, sectors = 0;
    if (!place_of(md, archive_path, entry, size, err, err_size, &ai, &offset, &sectors))
        return 0;
    Ps2ModDiscArchive& a = md->archives[ai];
    uint8_t* table = md->ranges[a.table_range].data;
    // Take the new slot and memory before dropping an earlier replacement, so
    // that a refusal leaves the overlay as it was.
    if (md->range_count == PS2_MOD_DISC_RANGES) {
        ps2::put_error(err, err_size, "out of memory");
        return 0;
    }
    // Zeroed memory pads the last sector behind the file's end.
    uint8_t* bytes = static_cast<uint8_t*>(std::calloc(sectors, kSector));
    if (!bytes) {
        ps2::put_error(err, err_size, "out of memory");
        return 0;
    }
    if (size)
        std::memcpy(bytes, data, size);
    // An earlier replacement of this entry is emptied but keeps its slot, so each successful call
    // uses up one more range, even for the same entry.
    for (uint32_t i = 0; i < md->range_count; ++i) {
        Ps2ModDiscRange& r = md->ranges[i];
        if (r.sector_count && r.archive == static_cast<uint32_t>(ai) && r.entry == static_cast<int32_t>(entry)) {
            std::free(r.data);
            r.data = nullptr;
            r.sector_count = 0;
            --md->replaced;
        }
    }
    // The place on the disc is the archive's first sector plus the entry's sector: an archive at
    // sector 1000 and an offset of 6144 give sector 1003.
    md->ranges[md->range_count++] = {a.first_sector + offset / kSector, sectors, bytes, static_cast<uint32_t>(ai),
                                     static_cast<int32_t>(entry)};
    // Only the size word changes. The table copy is served in place of the disc's, so the game
    // sees the new size at the old offset.
    put_u32(table + 8 + 8ull * entry + 4, size);
    ++md->replaced;
    return 1;
}

// Passed on unchanged, since archives keep their place and total size on the disc.
int ps2_mod_disc_find(void* user, const char* path, uint32_t* first_sector, uint32_t* size) {
    Ps2ModDisc* md = static_cast<Ps2ModDisc*>(user);
    if (!md || !md->find)
        return 0;
    return md->find(md->disc, path, first_sector, size);
}

int ps2_mod_disc_read(void* user, uint32_t first_sector, uint32_t count, void* dest) {
    Ps2ModDisc* md = static_cast<Ps2ModDisc*>(user);
    if (!md || !md->read)
        return 0;
    // The disc fills the whole buffer first and the ranges are copied over it. A failed disc read
    // therefore fails the call even when the overlay holds all the sectors asked for.
    int ok = md->read(md->disc, first_sector, count, dest);
    if (!ok)
        return ok;
    uint8_t* out = static_cast<uint8_t*>(dest);
    // Held in 64 bits so that a sector number near the 32-bit limit plus a count cannot wrap.
    const uint64_t lo = first_sector, hi = lo + count;
    bool hit = false;
    for (uint32_t i = 0; i < md->range_count; ++i) {
        const Ps2ModDiscRange& r = md->ranges[i];
        if (!r.sector_count)
            continue;
        // a and b bound the sectors common to request and range. A read of 4 sectors from 1000 and
        // a range of 2 from 1003 give a = 1003, b = 1004: one sector, copied to byte 6144 of dest.
        // Where ranges overlap, the one added last stays.
        uint64_t a = r.first_sector > lo ? r.first_sector : lo;
        uint64_t b = r.first_sector + static_cast<uint64_t>(r.sector_count);
        if (b > hi)
            b = hi;
        if (a >= b)
            continue;
        std::memcpy(out + (a - lo) * kSector, r.data + (a - r.first_sector) * kSector, (b - a) * kSector);
        hit = true;
    }
    // Counts reads that touched the overlay, not ranges, and a read of a table copy counts as
    // well.
    if (hit)
        ++md->hits;
    return 1;
}

uint64_t ps2_mod_disc_hits(const Ps2ModDisc* md) { return md ? md->hits : 0; }

uint32_t ps2_mod_disc_replaced(const Ps2ModDisc* md) { return md ? md->replaced : 0; }

} // extern "C"

Ps2ModDisc* ps2_mods_lay_files(Ps2Mod* mods, uint32_t count, void* disc, Ps2DiscFindFn find, Ps2DiscReadFn read,
                               uint32_t sectors, FILE* log) {
    Ps2ModDisc* md = nullptr;
    // Goes from the last mod to the first. A later replacement drops an earlier one of the same
    // entry, so the mod that stands first in the list wins.
    for (uint32_t i = count; i-- > 0;) {
        Ps2Mod& m = mods[i];
        if (!m.enabled)
            continue;
        for (uint32_t j = 0; j < m.file_count; ++j) {
            const Ps2ModFile& f = m.files[j];
            // The overlay is made when the first file turns up, so the result is null when no
            // enabled mod lists one.
            if (!md)
                md = ps2_mod_disc_new(disc, find, read, sectors);
            if (!md)
                return nullptr;
            uint64_t declared = 0;
            // The limit of 512 MiB keeps the size within 32 bits. A file that fails here or below
            // is logged and skipped, and the other files still go in.
            if (!ps2_mod_file_size(&m, f.file, &declared) || declared > 0x20000000u) {
                std::fprintf(log, "runner: mod %s: %s unreadable (file not replaced)\n", m.id, f.file);
                continue;
            }
            char text[300] = "";
            if (!ps2_mod_disc_room(md, f.archive, f.entry, declared, text, sizeof text)) {
                std::fprintf(log, "runner: mod %s: %s\n", m.id, text);
                continue;
            }
            size_t size = 0;
            // The declared size is also the read limit, so a file that has grown since the room
            // check is refused rather than loaded.
            uint8_t* bytes = ps2_mod_read(&m, f.file, static_cast<size_t>(declared), &size);
            if (!bytes) {
                std::fprintf(log, "runner: mod %s: %s unreadable (file not replaced)\n", m.id, f.file);
                continue;
            }
            // ps2_mod_read kept the size to the declared one, below 512 MiB.
            if (ps2_mod_disc_replace(md, f.archive, f.entry, bytes, static_cast<uint32_t>(size), text, sizeof text))
                std::fprintf(log, "runner: mod %s: %s entry %u replaced (%zu bytes)\n", m.id, f.archive, f.entry,
                             size);
            else
                std::fprintf(log, "runner: mod %s: %s\n", m.id, text);
            // The overlay holds its own copy, so the buffer is freed whether or not the
            // replacement succeeded.
            std::free(bytes);
        }
    }
    return md;
}
