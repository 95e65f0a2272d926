// Texture packs as zip files: open, then every named texture is found by its
// name and can be loaded (or is refused) without harm.
#include "tests/fuzz/fuzz_support.h"
#include "texture_replacement/ps2_texpack.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz_temp_path("pack.zip");
    fuzz_write_file(path, data, size);
    char text[512];
    Ps2TexPack* pack = ps2_texpack_open(path.c_str(), text, sizeof text);
    if (!pack)
        return 0;
    uint32_t n = ps2_texpack_count(pack);
    for (uint32_t i = 0; i < n && i < 64; ++i) {
        uint64_t name = ps2_texpack_name(pack, i);
        FUZZ_CHECK(ps2_texpack_has(pack, name));
        uint32_t w = 0, h = 0;
        uint8_t* rgba = ps2_texpack_load(pack, name, &w, &h);
        FUZZ_CHECK((rgba != nullptr) == (w > 0 && h > 0));
        std::free(rgba);
    }
    uint32_t places = ps2_texpack_places(pack);
    for (uint32_t i = 0; i < places && i < 64; ++i) {
        Ps2TexPackPlace place;
        FUZZ_CHECK(ps2_texpack_place(pack, i, &place));
    }
    ps2_texpack_close(pack);
    return 0;
}
