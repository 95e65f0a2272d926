// Texture packs as zip files: open, then every named texture is found by its
// name and can be loaded (or is refused) without harm.
#include "tests/fuzz/texpack_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz_temp_path("pack.zip");
    fuzz_write_file(path, data, size);
    char text[512];
    Ps2TexPack* pack = ps2_texpack_open(path.c_str(), text, sizeof text);
    if (!pack)
        return 0;
    check_pack_textures(pack, [](const uint8_t* rgba, uint32_t w, uint32_t h) {
        FUZZ_CHECK((rgba != nullptr) == (w > 0 && h > 0));
    });
    uint32_t places = ps2_texpack_places(pack);
    for (uint32_t i = 0; i < places && i < 64; ++i) {
        Ps2TexPackPlace place;
        FUZZ_CHECK(ps2_texpack_place(pack, i, &place));
    }
    ps2_texpack_close(pack);
    return 0;
}
