// Raw deflate streams: the system zlib (an outside reader, never linked into
// the programs) and the own inflate agree on which streams are complete and
// what they hold; a complete stream decodes the same into a buffer of exactly
// its size, while one byte less is too small.
#include "fileformats/inflate.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

// zlib's reading of the stream: true with the bytes when it ends cleanly.
bool zlib_inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t* used) {
    z_stream z;
    std::memset(&z, 0, sizeof z);
    if (inflateInit2(&z, -15) != Z_OK)
        std::abort();
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    int r = inflate(&z, Z_FINISH);
    *used = z.total_in;
    out.resize(z.total_out);
    inflateEnd(&z);
    return r == Z_STREAM_END;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> out(1u << 20), again(1u << 20);
    size_t out_len = 0, used = 0;
    int r = ps2_inflate(data, size, out.data(), out.size(), &out_len, &used);
    FUZZ_CHECK(out_len <= out.size());
    FUZZ_CHECK(used <= size);
    std::vector<uint8_t> ref(out.size());
    size_t ref_used = 0;
    bool ref_ok = zlib_inflate(data, size, ref, &ref_used);
    if (ref_ok)
        FUZZ_CHECK(r == PS2_INFLATE_OK || (r == PS2_INFLATE_NO_ROOM && ref.size() == out.size()));
    if (r != PS2_INFLATE_OK)
        return 0;
    FUZZ_CHECK(ref_ok);
    FUZZ_CHECK(ref.size() == out_len && std::memcmp(ref.data(), out.data(), out_len) == 0);
    FUZZ_CHECK(ref_used == used);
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
