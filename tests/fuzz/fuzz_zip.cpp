// Zip archives in memory: open, then extract every member; what comes out
// has the size and CRC-32 its directory entry gives.
#include "fileformats/inflate.h"
#include "fileformats/zip.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ps2Zip zip;
    std::memset(&zip, 0, sizeof zip);
    if (!ps2_zip_open(&zip, data, size)) {
        FUZZ_CHECK(zip.entries == nullptr && zip.count == 0);
        return 0;
    }
    for (uint32_t i = 0; i < zip.count && i < 256; ++i) {
        const Ps2ZipEntry& e = zip.entries[i];
        size_t n = std::strlen(e.name);
        FUZZ_CHECK(n >= 1 && n <= 255);
        ps2_zip_safe_name(e.name);
        uint8_t* bytes = ps2_zip_extract(&zip, i, 1u << 20);
        if (bytes) {
            FUZZ_CHECK(e.size <= (1u << 20));
            FUZZ_CHECK(ps2_crc32(0, bytes, e.size) == e.crc);
            std::free(bytes);
        }
    }
    ps2_zip_close(&zip);
    return 0;
}
