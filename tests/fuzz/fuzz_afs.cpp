// AFS archives on the disc, as the mod overlay reads them: any archive, entries
// replaced by mod files of any size, then every sector read through the overlay.
#include "game_adaptation/ps2_mods.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>

namespace {

// Presents the input as a disc holding one archive and runs the mod overlay on top of it. The
// overlay gets find and read as callbacks, with the Disc as their user pointer, so the Disc must
// outlive it. Replacements are registered first, then sectors are read, then the overlay is freed.
constexpr uint32_t kSector = 2048, kFirst = 4;

struct Disc {
    const uint8_t* archive;
    size_t size;
    uint32_t sectors;
};

int find(void* user, const char* path, uint32_t* first, uint32_t* size) {
    const Disc* d = static_cast<const Disc*>(user);
    if (std::strcmp(path, "/DATA/ONE.AFS") != 0)
        return 0;
    *first = kFirst;
    *size = uint32_t(d->size);
    return 1;
}

int read(void* user, uint32_t first, uint32_t count, void* dest) {
    const Disc* d = static_cast<const Disc*>(user);
    // Subtracting rather than adding keeps a huge count from wrapping round and passing the test.
    if (first > d->sectors || count > d->sectors - first)
        return 0;
    uint8_t* out = static_cast<uint8_t*>(dest);
    std::memset(out, 0, size_t(count) * kSector);
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t s = first + i;
        if (s < kFirst)
            continue;
        uint64_t at = (s - kFirst) * kSector;
        // The last sector may be partial: for a 3,000-byte archive the second copies 952 bytes and
        // keeps zeros after them.
        if (at < d->size)
            std::memcpy(out + size_t(i) * kSector, d->archive + at, std::min<uint64_t>(kSector, d->size - at));
    }
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Head: two replacements, each an entry number (u16) and a size (u16 x 4).
    if (size < 8)
        return 0;
    // Two zero sectors follow the archive: 3,000 bytes give 4 + 2 + 2 = 8.
    Disc disc{data + 8, size - 8, uint32_t(kFirst + (size - 8 + kSector - 1) / kSector + 2)};
    Ps2ModDisc* md = ps2_mod_disc_new(&disc, find, read, disc.sectors);
    FUZZ_CHECK(md);
    // Matches the largest n below, so no replacement reads past it.
    static std::vector<uint8_t> file(4u * 65535, 0xA5);
    char err[256];
    for (int k = 0; k < 2; ++k) {
        uint32_t entry = uint32_t(data[4 * k] | data[4 * k + 1] << 8);
        uint32_t n = 4u * uint32_t(data[4 * k + 2] | data[4 * k + 3] << 8);
        ps2_mod_disc_replace(md, k ? "/data/one.afs" : "/DATA/ONE.AFS", entry, file.data(), n, err, sizeof err);
        FUZZ_CHECK(std::memchr(err, 0, sizeof err) != nullptr);
    }
    ps2_mod_disc_replace(md, "/DATA/TWO.AFS", 0, file.data(), 16, err, sizeof err);
    std::vector<uint8_t> sector(kSector * 4);
    // Reads of four sectors in steps of three overlap by one.
    for (uint32_t s = 0; s < disc.sectors; s += 3)
        ps2_mod_disc_read(md, s, std::min<uint32_t>(4, disc.sectors - s), sector.data());
    FUZZ_CHECK(ps2_mod_disc_read(md, disc.sectors, 1, sector.data()) == 0);
    ps2_mod_disc_free(md);
    return 0;
}
