// What the programs see of a disc image, printed for disc_fuzz.py to compare
// with its own model of the image.
//
//   disc_probe iso IMAGE SEED
//     Every entry of the ISO reader's list, one line each:
//       D <path>                         a directory
//       F <size> <fnv64 hex> <path>      a file, read through the reader's file
//                                        source in random pieces, and again by
//                                        sectors found through the disc API
//                                        under a lower-cased path
//   disc_probe mods IMAGE MODS_DIR STATE_FILE SEED OUT
//     Scans the mods, runs their patches for three vblanks over 4 KiB of
//     RAM (writes and RAM hash per vblank), lays their files over the disc as
//     halvard does,
//     printing one line per file ("ok ..." or "no <mod>: <reason>"), then
//     reads the whole volume through the overlay in random pieces into OUT,
//     printing the piece sizes and the overlay's counters.
#include "fileformats/file_layer.h"
#include "fileformats/iso_image.h"
#include "fileformats/ps2_disc.h"
#include "game_adaptation/ps2_mods.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSector = 2048;
constexpr uint32_t kPatchRam = 4096;

uint64_t fnv64(const uint8_t* p, size_t n, uint64_t h = 0xcbf29ce484222325ull) {
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

int iso_find(void* disc, const char* path, uint32_t* first, uint32_t* size) {
    return ps2_disc_find(static_cast<const Ps2Disc*>(disc), path, first, size);
}
int iso_read(void* disc, uint32_t first, uint32_t count, void* dest) {
    return ps2_disc_read(static_cast<const Ps2Disc*>(disc), first, count, dest);
}

int probe_iso(const char* image, uint32_t seed) {
    std::mt19937 rng(seed);
    char why[300];
    Ps2Disc* disc = ps2_disc_open(image, why, sizeof why);
    if (!disc) {
        std::printf("open failed: %s\n", why);
        return 1;
    }
    int status = 0;
    try {
        ps2::ReadOnlyFile file(image);
        ps2::IsoImage iso(file, ps2::IsoLimits{});
        for (const std::string& w : iso.warnings())
            std::printf("W %s\n", w.c_str());
        for (const ps2::IsoEntry& e : iso.entries()) {
            if (e.is_dir) {
                std::printf("D %s\n", e.path.c_str());
                continue;
            }
            ps2::IsoFileSource src = iso.open(e);
            std::vector<uint8_t> bytes(e.size);
            for (size_t at = 0; at < bytes.size();) {
                size_t n = std::min<size_t>(bytes.size() - at, 1 + rng() % 5000);
                src.read_at(at, std::span<uint8_t>(bytes.data() + at, n));
                at += n;
            }
            uint64_t h = fnv64(bytes.data(), bytes.size());
            // The road halvard takes: find under any case, then whole sectors.
            uint32_t lba = 0, size = 0;
            if (!ps2_disc_find(disc, lower(e.path).c_str(), &lba, &size) || lba != e.extent || size != e.size) {
                std::printf("X find %s\n", e.path.c_str());
                status = 1;
            }
            uint32_t sectors = (e.size + kSector - 1) / kSector;
            std::vector<uint8_t> by_sector(size_t(sectors) * kSector);
            if (sectors && !ps2_disc_read(disc, lba, sectors, by_sector.data())) {
                std::printf("X read %s\n", e.path.c_str());
                status = 1;
            } else if (fnv64(by_sector.data(), e.size) != h) {
                std::printf("X sectors %s\n", e.path.c_str());
                status = 1;
            }
            std::printf("F %u %016llx %s\n", e.size, static_cast<unsigned long long>(h), e.path.c_str());
        }
    } catch (const std::exception& ex) {
        std::printf("error: %s\n", ex.what());
        status = 1;
    }
    ps2_disc_close(disc);
    return status;
}

// halvard's start-up steps: scan, then the switched-on mods' files laid over
// the disc.
int probe_mods(const char* image, const char* folder, const char* state_path, uint32_t seed, const char* out) {
    char why[300];
    Ps2Disc* disc = ps2_disc_open(image, why, sizeof why);
    if (!disc) {
        std::printf("open failed: %s\n", why);
        return 1;
    }
    char* state = ps2_mods_load_state(state_path, stdout);
    std::vector<Ps2Mod> mods(64);
    unsigned n = ps2_mods_scan(folder, mods.data(), 64, state, stdout);
    std::free(state);
    for (unsigned i = 0; i < n; ++i)
        std::printf("mod %s %s\n", mods[i].id, mods[i].enabled ? "on" : "off");
    // The patches of three vblanks over a small RAM that starts zeroed.
    std::vector<uint8_t> ram(kPatchRam);
    for (int v = 0; v < 3; ++v) {
        unsigned writes = ps2_mods_patch(mods.data(), n, ram.data(), kPatchRam);
        std::printf("vblank %d writes %u ram %016llx\n", v, writes,
                    static_cast<unsigned long long>(fnv64(ram.data(), ram.size())));
    }
    Ps2ModDisc* md = ps2_mods_lay_files(mods.data(), n, disc, iso_find, iso_read, ps2_disc_sectors(disc), stdout);
    void* user = md ? static_cast<void*>(md) : static_cast<void*>(disc);
    Ps2DiscReadFn read = md ? ps2_mod_disc_read : iso_read;
    Ps2DiscFindFn find = md ? ps2_mod_disc_find : iso_find;
    uint32_t sectors = ps2_disc_sectors(disc);
    std::FILE* f = std::fopen(out, "wb");
    if (!f) {
        std::printf("cannot write %s\n", out);
        return 1;
    }
    std::mt19937 rng(seed);
    std::vector<uint8_t> buf;
    std::string pieces = "pieces";
    int status = 0;
    for (uint32_t at = 0; at < sectors;) {
        uint32_t count = std::min<uint32_t>(sectors - at, 1 + rng() % 40);
        buf.assign(size_t(count) * kSector, 0xEE);
        if (!read(user, at, count, buf.data())) {
            std::printf("read failed at %u\n", at);
            status = 1;
            break;
        }
        std::fwrite(buf.data(), 1, buf.size(), f);
        pieces += " " + std::to_string(count);
        at += count;
    }
    std::fclose(f);
    // Past the volume's end the overlay passes the refusal through.
    if (read(user, sectors, 1, buf.data()) != 0) {
        std::printf("read past the end succeeded\n");
        status = 1;
    }
    uint32_t lba = 0, size = 0;
    if (!find(user, "/system.cnf", &lba, &size))
        std::printf("find /system.cnf failed\n");
    std::printf("%s\n", pieces.c_str());
    std::printf("replaced %u hits %llu\n", ps2_mod_disc_replaced(md), static_cast<unsigned long long>(ps2_mod_disc_hits(md)));
    ps2_mod_disc_free(md);
    ps2_disc_close(disc);
    for (auto& m : mods)
        ps2_mod_free(&m);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "iso"))
        return probe_iso(argv[2], static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    if (argc == 7 && !std::strcmp(argv[1], "mods"))
        return probe_mods(argv[2], argv[3], argv[4], static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 10)),
                          argv[6]);
    std::fprintf(stderr, "usage: disc_probe iso IMAGE SEED | mods IMAGE MODS_DIR STATE SEED OUT\n");
    return 2;
}
