// Disc images: the ISO 9660 reader over the bytes in memory. Every entry it
// lists can be found by its own path, and every file it lists can be read.
// An accepted image then goes as a file through what the programs open discs
// with: the disc API, corvel's disc check and trennel's program loader.
#include "ee_recompiler/program_loader.h"
#include "fileformats/iso_image.h"
#include "fileformats/ps2_disc.h"
#include "launcher/launcher.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class MemorySource final : public ps2::Source {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t size() const override { return size_; }
    void read_at(uint64_t offset, std::span<uint8_t> out) const override {
        if (offset > size_ || out.size() > size_ - offset)
            throw ps2::IoError("read past the end of the image");
        if (!out.empty())
            std::memcpy(out.data(), data_ + offset, out.size());
    }

private:
    const uint8_t* data_;
    size_t size_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemorySource source(data, size);
    std::vector<std::string> paths;
    try {
        ps2::IsoImage image(source, ps2::IsoLimits{});
        std::vector<uint8_t> buf(4096);
        size_t checked = 0;
        for (const ps2::IsoEntry& e : image.entries()) {
            if (++checked > 2000)
                break;
            FUZZ_CHECK(!e.path.empty() && e.path[0] == '/');
            FUZZ_CHECK(image.find(e.path).has_value());
            if (e.is_dir)
                continue;
            if (paths.size() < 32)
                paths.push_back(e.path);
            ps2::IsoFileSource file = image.open(e);
            size_t n = std::min<uint64_t>(file.size(), buf.size());
            file.read_at(file.size() - n, std::span<uint8_t>(buf.data(), n));
        }
    } catch (const ps2::FormatError&) {
        return 0;
    } catch (const ps2::IoError&) {
        return 0;
    }
    static const std::string file = fuzz_temp_path("disc.iso");
    fuzz_write_file(file, data, size);
    char err[256];
    Ps2Disc* disc = ps2_disc_open(file.c_str(), err, sizeof err);
    FUZZ_CHECK(disc != nullptr);
    std::vector<uint8_t> sector(2048);
    for (const std::string& p : paths) {
        uint32_t lba = 0, bytes = 0;
        FUZZ_CHECK(ps2_disc_find(disc, p.c_str(), &lba, &bytes));
        if (bytes)
            FUZZ_CHECK(ps2_disc_read(disc, lba, 1, sector.data()));
    }
    ps2_disc_close(disc);
    char reason[512];
    reason[0] = 0;
    check_iso(file.c_str(), reason);
    FUZZ_CHECK(std::memchr(reason, 0, sizeof reason) != nullptr);
    try {
        load_program(file);
    } catch (const ps2::FormatError&) {
    } catch (const ps2::IoError&) {
    }
    return 0;
}
