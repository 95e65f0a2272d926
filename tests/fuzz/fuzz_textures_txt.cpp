// "textures.txt" of a folder pack: any text over a fixed folder of pictures;
// every name it gives is in the index and loads.
#include "fileformats/png_codec.h"
#include "tests/fuzz/texpack_check.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Feeds the input in as the index text of a small folder of pictures, then checks the textures the
// pack offers from it. The folder is built on the first call and kept for the process; later calls
// replace only its textures.txt. Its pictures all hold one 2 by 3 image, so the check can expect
// that size whichever file a line of the text picks.
const char* const kNames[] = {"textures.txt", "a.png", "sub/b.png", "fafafafafafafafa.png", "e3_0x1a2b_t1_x.png",
                              "notes.txt"};

std::string make_folder() {
    std::string dir = fuzz_temp_path("pack");
    std::filesystem::create_directories(dir + "/sub");
    uint8_t rgba[2 * 3 * 4];
    for (size_t i = 0; i < sizeof rgba; ++i)
        rgba[i] = uint8_t(i * 37);
    size_t n = 0;
    uint8_t* png = ps2_png_write(rgba, 2, 3, &n);
    for (const char* name : kNames) {
        std::string p = dir + "/" + name;
        if (std::string(name).ends_with(".png"))
            fuzz_write_file(p, png, n);
        else
            fuzz_write_file(p, reinterpret_cast<const uint8_t*>("x"), 1);
    }
    std::free(png);
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = make_folder();
    fuzz_write_file(dir + "/textures.txt", data, size);
    Ps2TexPack* pack = ps2_texpack_new();
    FUZZ_CHECK(pack);
    char text[512];
    // The result is not tested, because a text may be refused; whatever names the pack holds
    // afterwards must still load.
    ps2_texpack_add_dir(pack, dir.c_str(), kNames, sizeof kNames / sizeof kNames[0], text, sizeof text);
    check_pack_textures(pack, [](const uint8_t* rgba, uint32_t w, uint32_t h) {
        FUZZ_CHECK(rgba != nullptr && w == 2 && h == 3);
    });
    ps2_texpack_close(pack);
    return 0;
}
