// Naming a texture pack's place-named files: each place is looked up in the
// disc's AFS archive of that name, decoded, and named by its content. Places
// are sorted so each AFS table and each entry is read once.
#include "fileformats/ps2_disc.h"
#include "game_adaptation/tvk_texplaces.h"
#include "texture_replacement/ps2_texpack.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr uint32_t afs_magic = 0x00534641; // "AFS\0"
constexpr uint32_t sector = 2048;
// 64 MiB. It limits how much memory a size field read from the disc can make load ask for.
constexpr uint32_t max_entry_bytes = 0x4000000;

struct Job {
    // Position in the pack's own list. The jobs are sorted, so results go back through this index.
    uint32_t index;
    Ps2TexPackPlace place;
};

bool cmp_job(const Job& a, const Job& b) {
    // Compares at most the array's length. The index settles ties, which makes the order, and with
    // it the log, the same on each run.
    int c = std::strncmp(a.place.archive, b.place.archive, sizeof a.place.archive);
    if (c != 0)
        return c < 0;
    if (a.place.entry != b.place.entry)
        return a.place.entry < b.place.entry;
    return a.index < b.index;
}

// memcpy allows any alignment. The bytes are taken in host order, so the little-endian fields on
// the disc need a little-endian host.
uint32_t u32_at(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// A cache of one archive and one of its entries. open and have_entry say whether the other fields
// may be used, as drop leaves name, lba, size and count at their old values.
struct Afs {
    bool open = false;
    std::string name;
    uint32_t lba = 0, size = 0, count = 0;
    std::vector<uint8_t> table; // from byte 0 of the archive
    bool have_entry = false;
    uint32_t entry = 0;
    std::vector<uint8_t> data; // the loaded entry

    void drop() {
        open = false;
        table.clear();
        have_entry = false;
        data.clear();
    }

    bool open_archive(Ps2Disc* disc, const char* archive) {
        drop();
        // Set before anything can fail, so after a failure name holds the archive that was tried
        // while open stays false.
        name = archive;
        std::string path = std::string("/USR/") + archive + ".AFS";
        // The USR directory goes first and the root is the fallback. Both lookups fill in the
        // start sector and the size in bytes.
        if (!ps2_disc_find(disc, path.c_str(), &lba, &size)) {
            path = std::string("/") + archive + ".AFS";
            if (!ps2_disc_find(disc, path.c_str(), &lba, &size))
                return false;
        }
        if (size < 8)
            return false;
        std::vector<uint8_t> first(sector);
        if (!ps2_disc_read(disc, lba, 1, first.data()) || u32_at(&first[0]) != afs_magic)
            return false;
        count = u32_at(&first[4]);
        if (count < 1 || count > 65536)
            return false;
        // Eight bytes of magic and count, then an offset and a size per entry. With 255 entries
        // that is 2048 bytes, one sector; with 256 it is 2056, two sectors.
        const uint64_t table_bytes = 8 + 8ull * count;
        if (size < table_bytes)
            return false;
        const uint32_t sectors = uint32_t((table_bytes + sector - 1) / sector);
        table.resize(size_t(sectors) * sector);
        if (!ps2_disc_read(disc, lba, sectors, table.data()))
            return false;
        open = true;
        return true;
    }

    // Needs an open archive and e below count, because the table is indexed without a check;
    // name_place sees to both.
    bool load(Ps2Disc* disc, uint32_t e) {
        if (have_entry && entry == e)
            return true;
        // Cleared before the read, so that a failure cannot leave the old bytes standing for the
        // new entry.
        have_entry = false;
        data.clear();
        const uint32_t off = u32_at(&table[8 + 8 * size_t(e)]);
        const uint32_t bytes = u32_at(&table[12 + 8 * size_t(e)]);
        // The sum is taken in 64 bits, since two large 32-bit fields could wrap and seem to fit.
        if (bytes > max_entry_bytes || off > size || uint64_t(off) + bytes > size)
            return false;
        // The disc is read in whole sectors. For off 5000 and 3000 bytes, first is 2 and last is
        // 4, so bytes 4096 to 8191 are read and the entry starts 904 into them.
        const uint32_t first = off / sector;
        uint32_t last = uint32_t((uint64_t(off) + bytes + sector - 1) / sector);
        // Happens for an empty entry on a sector boundary. One sector is still read, and data ends
        // up empty, which name_place rejects.
        if (last <= first)
            last = first + 1;
        std::vector<uint8_t> raw;
        try {
            raw.resize(size_t(last - first) * sector);
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!ps2_disc_read(disc, lba + first, last - first, raw.data()))
            return false;
        const size_t shift = off % sector;
        data.assign(raw.begin() + long(shift), raw.begin() + long(shift + bytes));
        entry = e;
        have_entry = true;
        return true;
    }
};

// The place's content name and rect; 0 when the place holds no texture.
uint64_t name_place(Ps2Disc* disc, Afs& afs, const Ps2TexPackPlace& place, Ps2TexPackRect* rect) {
    // The range test must come first, as load trusts the index.
    if (place.entry >= afs.count || !afs.load(disc, place.entry))
        return 0;
    if (place.offset >= afs.data.size())
        return 0;
    // Points into the cached entry, so it holds until the next load or drop.
    const uint8_t* a = afs.data.data() + place.offset;
    const size_t left = afs.data.size() - place.offset;
    unsigned n;
    TvkAmtTexture t;
    // The order counts: the check fills in n, and the texture number is compared with it before
    // the texture is looked up.
    if (!tvk_amt_check(a, left, &n) || place.texture >= n || !tvk_amt_texture(a, left, place.texture, &t))
        return 0;
    if (t.width == 0 || t.height == 0 || t.width > (1u << t.tw) || t.height > (1u << t.th))
        return 0;
    std::vector<uint8_t> rgba(size_t(t.width) * t.height * 4);
    *rect = {t.tw, t.th, t.width, t.height};
    // The stored alpha is kept, because the pack's content names are hashes over PS2 alpha values.
    if (!tvk_amt_decode(a, left, &t, rgba.data(), 1))
        return 0;
    return ps2_texpack_hash_rect(rgba.data(), t.width, t.width, t.height);
}

} // namespace

// Returns how many places were named. Without a disc, or if memory runs out, it returns 0 before
// handing the pack any names, so the places remain for a later call.
extern "C" unsigned tvk_texplaces_name(Ps2Disc* disc, Ps2TexPack* pack, FILE* log) {
    const uint32_t n = ps2_texpack_places(pack);
    if (n == 0 || !disc)
        return 0;
    std::vector<Job> jobs;
    std::vector<uint64_t> names;
    std::vector<Ps2TexPackRect> rects;
    try {
        jobs.resize(n);
        // A name of 0 stands for a place that was not found.
        names.assign(n, 0);
        rects.assign(n, Ps2TexPackRect{});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (uint32_t i = 0; i < n; ++i) {
        jobs[i].index = i;
        if (!ps2_texpack_place(pack, i, &jobs[i].place))
            std::memset(&jobs[i].place, 0, sizeof jobs[i].place);
        // The name is used as a C string from here on, so a terminator is forced even if it fills
        // the array.
        jobs[i].place.archive[sizeof jobs[i].place.archive - 1] = 0;
    }
    std::sort(jobs.begin(), jobs.end(), cmp_job);

    Afs afs;
    bool have_archive = false;
    unsigned not_found = 0;
    for (const Job& job : jobs) {
        const Ps2TexPackPlace& p = job.place;
        // Jobs for one archive are neighbours after the sort, so an archive that opened is kept
        // until the name changes.
        if (!have_archive || afs.name != p.archive || !afs.open) {
            // An archive that failed to open is tried again by its next job.
            have_archive = true;
            afs.open_archive(disc, p.archive);
        }
        uint64_t name = 0;
        if (afs.open)
            name = name_place(disc, afs, p, &rects[job.index]);
        if (name) {
            names[job.index] = name;
            continue;
        }
        // The count goes up for each miss, even past eight or without a log, because the increment
        // is evaluated before the test of log.
        if (not_found++ < 8 && log)
            std::fprintf(log, "texture pack: %s/e%04u_0x%x_t%03u: no such texture on the disc (kept the original)\n",
                         p.archive, p.entry, p.offset, p.texture);
    }
    // Both arrays are in the pack's order again, not in the sorted one.
    const unsigned named = ps2_texpack_name_places(pack, names.data(), rects.data());
    if (log)
        std::fprintf(log, "runner: texture pack: %u texture%s named by their place on the disc (%u not found)\n", named,
                     named == 1 ? "" : "s", not_found);
    return named;
}
