// PNG files: decode; a decoded picture written by the own encoder decodes
// back to the same pixels.
#include "fileformats/png_codec.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t* rgba = nullptr;
    uint32_t w = 0, h = 0;
    if (!ps2_png_read(data, size, &rgba, &w, &h)) {
        FUZZ_CHECK(rgba == nullptr);
        return 0;
    }
    FUZZ_CHECK(rgba != nullptr && w > 0 && h > 0);
    size_t bytes = size_t(w) * h * 4;
    // Touch every pixel so a short allocation shows.
    unsigned sum = 0;
    for (size_t i = 0; i < bytes; ++i)
        sum += rgba[i];
    (void)sum;
    if (bytes <= (4u << 20) && w <= 8192 && h <= 8192) {
        size_t png_size = 0;
        uint8_t* png = ps2_png_write(rgba, w, h, &png_size);
        FUZZ_CHECK(png != nullptr);
        uint8_t* back = nullptr;
        uint32_t w2 = 0, h2 = 0;
        FUZZ_CHECK(ps2_png_read(png, png_size, &back, &w2, &h2));
        FUZZ_CHECK(w2 == w && h2 == h && std::memcmp(back, rgba, bytes) == 0);
        std::free(back);
        std::free(png);
    }
    std::free(rgba);
    return 0;
}
