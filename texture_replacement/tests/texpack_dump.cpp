// Prints everything a pack shows to its users, for the zip/folder comparison:
//   texpack_dump zip PATH [INNER]        a zip (ps2_texpack_open without INNER,
//                                        ps2_texpack_add_zip with it)
//   texpack_dump dir FOLDER LISTFILE     a folder with its file list, one a line
//   texpack_dump mod PATH TEXTURES       a switched-on mod (folder, or zip when
//                                        PATH ends in ".zip"), as halvard adds it
// Output lines: "add N", "err TEXT", "count N", "places N",
// "place ARCHIVE ENTRY OFFSET TEXTURE", then per index entry
// "tex NAME WxH RGBA-HEX" or "tex NAME none". Standard error carries the
// pack's own messages.
#include "game_adaptation/ps2_mods.h"
#include "texture_replacement/ps2_texpack.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    char err[600] = "";
    Ps2TexPack* pack = nullptr;
    uint32_t added = 0;
    const std::string mode = argv[1];
    if (mode == "zip" && argc == 3) {
        pack = ps2_texpack_open(argv[2], err, sizeof err);
        added = pack ? 1 : 0;
    } else if (mode == "zip" && argc == 4) {
        pack = ps2_texpack_new();
        added = ps2_texpack_add_zip(pack, argv[2], argv[3], err, sizeof err);
    } else if (mode == "dir" && argc == 4) {
        std::ifstream in(argv[3], std::ios::binary);
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);)
            names.push_back(line);
        std::vector<const char*> ptrs;
        for (const std::string& n : names)
            ptrs.push_back(n.c_str());
        pack = ps2_texpack_new();
        added = ps2_texpack_add_dir(pack, argv[2], ptrs.data(), uint32_t(ptrs.size()), err, sizeof err);
    } else if (mode == "multi") {
        // Several sources in order: "zip" PATH INNER (INNER "=" for the whole
        // archive) or "dir" FOLDER LISTFILE; "add" is the sum of their results.
        pack = ps2_texpack_new();
        static std::vector<std::vector<std::string>> lists;
        if ((argc - 2) % 3 != 0)
            return 2;
        for (int a = 2; a + 2 < argc; a += 3) {
            const std::string kind = argv[a];
            uint32_t got = 0;
            if (kind == "zip") {
                got = ps2_texpack_add_zip(pack, argv[a + 1], std::strcmp(argv[a + 2], "=") ? argv[a + 2] : nullptr,
                                          err, sizeof err);
            } else {
                std::ifstream in(argv[a + 2], std::ios::binary);
                lists.emplace_back();
                for (std::string line; std::getline(in, line);)
                    lists.back().push_back(line);
                std::vector<const char*> ptrs;
                for (const std::string& n : lists.back())
                    ptrs.push_back(n.c_str());
                got = ps2_texpack_add_dir(pack, argv[a + 1], ptrs.data(), uint32_t(ptrs.size()), err, sizeof err);
            }
            std::printf("source %u\n", got);
            added += got;
        }
        err[0] = 0;
    } else if (mode == "mod" && argc == 4) {
        static Ps2Mod mod{};
        std::snprintf(mod.id, sizeof mod.id, "m");
        std::snprintf(mod.path, sizeof mod.path, "%s", argv[2]);
        std::snprintf(mod.textures, sizeof mod.textures, "%s", argv[3]);
        const size_t n = std::strlen(argv[2]);
        mod.is_zip = n > 4 && std::strcmp(argv[2] + n - 4, ".zip") == 0;
        mod.enabled = 1;
        pack = ps2_texpack_new();
        added = ps2_mods_add_textures(&mod, 1, pack, stdout);
    } else {
        return 2;
    }
    std::fflush(stderr);
    std::printf("add %u\n", added);
    if (err[0])
        std::printf("err %s\n", err);
    const uint32_t count = ps2_texpack_count(pack);
    const uint32_t places = ps2_texpack_places(pack);
    std::printf("count %u\nplaces %u\n", count, places);
    std::vector<uint64_t> place_names;
    std::vector<Ps2TexPackRect> place_rects;
    for (uint32_t i = 0; i < places; ++i) {
        Ps2TexPackPlace p;
        if (!ps2_texpack_place(pack, i, &p))
            continue;
        std::printf("place %s %u %x %u\n", p.archive, p.entry, p.offset, p.texture);
        // Names given to places as the disc would: a made-up name from the
        // place's numbers (0 for some), so that names meet named files.
        const uint32_t k = (p.entry ^ p.offset ^ p.texture) % 5;
        place_names.push_back(k == 0 ? 0 : ps2_texpack_name(pack, (p.entry + p.texture) % (count ? count : 1)) ^ (k == 1));
        place_rects.push_back(Ps2TexPackRect{k, p.texture % 3, 1u << k, 1u + p.entry % 4});
    }
    if (std::getenv("TEXPACK_DUMP_NAME_PLACES") && places) {
        const uint32_t named = ps2_texpack_name_places(pack, place_names.data(), place_rects.data());
        std::printf("named %u\ncount %u\nplaces %u\n", named, ps2_texpack_count(pack), ps2_texpack_places(pack));
        uint32_t n = 0;
        const Ps2TexPackRect* r = ps2_texpack_rects(pack, &n);
        for (uint32_t i = 0; i < n; ++i)
            std::printf("rect %u %u %u %u\n", r[i].tw, r[i].th, r[i].width, r[i].height);
    }
    const uint32_t final_count = ps2_texpack_count(pack);
    for (uint32_t i = 0; i < final_count; ++i) {
        const uint64_t name = ps2_texpack_name(pack, i);
        if (!ps2_texpack_has(pack, name))
            std::printf("lost %016" PRIx64 "\n", name);
        uint32_t w = 0, h = 0;
        uint8_t* rgba = ps2_texpack_load(pack, name, &w, &h);
        std::fflush(stderr);
        if (!rgba) {
            std::printf("tex %016" PRIx64 " none\n", name);
            continue;
        }
        std::printf("tex %016" PRIx64 " %ux%u ", name, w, h);
        for (size_t k = 0; k < size_t(w) * h * 4; ++k)
            std::printf("%02x", rgba[k]);
        std::printf("\n");
        std::free(rgba);
    }
    ps2_texpack_close(pack);
    return 0;
}
