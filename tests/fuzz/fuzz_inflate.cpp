// Raw deflate streams: no crash, and a complete stream decodes the same into
// a buffer of exactly its size while one byte less is too small.
#include "fileformats/inflate.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> out(1u << 20), again(1u << 20);
    size_t out_len = 0, used = 0;
    int r = ps2_inflate(data, size, out.data(), out.size(), &out_len, &used);
    FUZZ_CHECK(out_len <= out.size());
    FUZZ_CHECK(used <= size);
    if (r != PS2_INFLATE_OK)
        return 0;
    size_t len2 = 0, used2 = 0;
    FUZZ_CHECK(ps2_inflate(data, size, again.data(), out_len, &len2, &used2) == PS2_INFLATE_OK);
    FUZZ_CHECK(len2 == out_len && used2 == used);
    FUZZ_CHECK(std::memcmp(out.data(), again.data(), out_len) == 0);
    if (out_len > 0)
        FUZZ_CHECK(ps2_inflate(data, size, again.data(), out_len - 1, &len2, nullptr) == PS2_INFLATE_NO_ROOM);
    // The stream alone, without what follows it, is still complete.
    FUZZ_CHECK(ps2_inflate(data, used, again.data(), out_len, &len2, nullptr) == PS2_INFLATE_OK);
    return 0;
}
