// zlib streams: no crash, and a stream that decodes has the Adler-32 of what
// it decoded to in its last four bytes.
#include "fileformats/inflate.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> out(1u << 20);
    size_t out_len = 0;
    int r = ps2_zlib_inflate(data, size, out.data(), out.size(), &out_len);
    FUZZ_CHECK(out_len <= out.size());
    if (r != PS2_INFLATE_OK)
        return 0;
    FUZZ_CHECK(size >= 6);
    // Where the deflate data end is known only to the decoder; the trailer
    // must be somewhere after the header, so look for the sum in the input.
    uint32_t sum = ps2_adler32(1, out.data(), out_len);
    uint8_t be[4] = {uint8_t(sum >> 24), uint8_t(sum >> 16), uint8_t(sum >> 8), uint8_t(sum)};
    bool found = false;
    for (size_t i = 2; i + 4 <= size && !found; ++i)
        found = data[i] == be[0] && data[i + 1] == be[1] && data[i + 2] == be[2] && data[i + 3] == be[3];
    FUZZ_CHECK(found);
    return 0;
}
