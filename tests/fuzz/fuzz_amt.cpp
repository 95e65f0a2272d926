// The game's "#AMT" texture archives: check, read every slot, decode and name
// the valid textures, and look for archives inside any buffer.
#include "game_adaptation/tvk_texplaces.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so a read past the end shows.
    std::vector<uint8_t> buf(data, data + size);
    unsigned count = 0;
    bool whole = tvk_amt_check(buf.data(), size, &count);
    for (unsigned i = 0; i < 64; ++i) {
        TvkAmtTexture t;
        if (!tvk_amt_texture(buf.data(), size, i, &t))
            continue;
        FUZZ_CHECK(i < count || !whole);
        if (uint64_t(t.width) * t.height > (1u << 20))
            continue;
        std::vector<uint8_t> rgba(size_t(t.width) * t.height * 4 + 1);
        tvk_amt_decode(buf.data(), size, &t, rgba.data(), i & 1);
        tvk_amt_pack_name(buf.data(), size, &t);
    }
    uint32_t offsets[8];
    int found = tvk_amt_find(buf.data(), size, offsets, 8);
    for (int i = 0; i < found && i < 8; ++i)
        FUZZ_CHECK(offsets[i] < size);
    return 0;
}
