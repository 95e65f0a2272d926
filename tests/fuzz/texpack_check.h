// Shared by the texture pack targets: every indexed name is found again and
// loads (or is refused) cleanly.
#pragma once

#include "tests/fuzz/fuzz_support.h"
#include "texture_replacement/ps2_texpack.h"

#include <cstdlib>

// Calls check(rgba, width, height) for the first 64 indexed textures.
template <typename Check> void check_pack_textures(const Ps2TexPack* pack, Check check) {
    uint32_t n = ps2_texpack_count(pack);
    for (uint32_t i = 0; i < n && i < 64; ++i) {
        uint64_t name = ps2_texpack_name(pack, i);
        FUZZ_CHECK(ps2_texpack_has(pack, name));
        uint32_t w = 0, h = 0;
        uint8_t* rgba = ps2_texpack_load(pack, name, &w, &h);
        check(rgba, w, h);
        std::free(rgba);
    }
}
