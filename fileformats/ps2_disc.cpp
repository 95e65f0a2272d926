/*
 * Gives C callers access to the files of a disc image through an opaque handle. Opening builds the
 * file and the ISO view over it; a lookup yields a start sector and byte size, which the caller
 * turns into sector reads. Exceptions from the C++ layers end here as null or 0.
 */
#include "fileformats/ps2_disc.h"

#include "fileformats/file_layer.h"
#include "fileformats/iso_image.h"

#include <cstdio>
#include <exception>
#include <memory>

// The image refers to the file, so the file is built first and destroyed last.
struct Ps2Disc {
    explicit Ps2Disc(const char* path) : file(path), image(file, ps2::IsoLimits{32, 1000000, 16777216}) {}

    ps2::ReadOnlyFile file;
    ps2::IsoImage image;
};

namespace {

void put_reason(char* err, size_t err_cap, const char* text) {
    // The text goes through "%s" so that a percent sign in a message or path is not taken as a
    // format.
    if (err && err_cap != 0)
        std::snprintf(err, err_cap, "%s", text);
}

} // namespace

extern "C" Ps2Disc* ps2_disc_open(const char* path, char* err, size_t err_cap) {
    try {
        return new Ps2Disc(path);
    } catch (const std::exception& e) {
        put_reason(err, err_cap, e.what());
    } catch (...) {
        put_reason(err, err_cap, "unknown error");
    }
    return nullptr;
}

extern "C" void ps2_disc_close(Ps2Disc* disc) { delete disc; }

extern "C" uint32_t ps2_disc_sectors(const Ps2Disc* disc) { return disc ? disc->image.volume_sectors() : 0; }

extern "C" int ps2_disc_find(const Ps2Disc* disc, const char* path, uint32_t* lba, uint32_t* size) {
    if (!disc || !path)
        return 0;
    try {
        std::optional<ps2::IsoEntry> entry = disc->image.find(path);
        if (!entry || entry->is_dir)
            return 0;
        if (lba)
            *lba = entry->extent;
        if (size)
            *size = entry->size;
        return 1;
    } catch (...) {
        return 0;
    }
}

extern "C" int ps2_disc_read(const Ps2Disc* disc, uint32_t lba, uint32_t count, void* dst) {
    if (!disc || !dst)
        return 0;
    // Summed in 64 bits: sector 4294967295 plus a count of 1 would wrap to 0 in 32 bits and pass
    // the check.
    uint64_t end = uint64_t{lba} + count;
    if (end > disc->image.volume_sectors() || end * ps2::IsoImage::kSectorSize > disc->file.size())
        return 0;
    // Comes after the range check, so an empty read past the end still fails.
    if (count == 0)
        return 1;
    try {
        disc->file.read_at(uint64_t{lba} * ps2::IsoImage::kSectorSize,
                           std::span<uint8_t>(static_cast<uint8_t*>(dst), uint64_t{count} * ps2::IsoImage::kSectorSize));
        return 1;
    } catch (...) {
        return 0;
    }
}
