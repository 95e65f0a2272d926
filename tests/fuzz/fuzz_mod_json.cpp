// "mod.json" texts: parse into a mod record; what is accepted follows the
// record's own rules, and its patches can be written into a small RAM.
#include "game_adaptation/ps2_mods.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <vector>

namespace {

// Restates the id rule independently of the parser, so that the entry point can hold accepted mods
// to it. A parsed mod is checked field by field, applied to RAM and freed; a refused one must own
// nothing.
bool id_ok(const char* id) {
    size_t n = std::strlen(id);
    if (n < 1 || n > 64)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = id[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ps2Mod mod;
    std::memset(&mod, 0, sizeof mod);
    char err[256];
    if (!ps2_mod_parse(&mod, reinterpret_cast<const char*>(data), size, err, sizeof err)) {
        // This path returns without ps2_mod_free, so a failed parse must leave no arrays behind.
        FUZZ_CHECK(mod.patches == nullptr && mod.files == nullptr);
        FUZZ_CHECK(std::memchr(err, 0, sizeof err) != nullptr);
        return 0;
    }
    FUZZ_CHECK(id_ok(mod.id));
    for (uint32_t i = 0; i < mod.patch_count; ++i) {
        const Ps2ModPatch& p = mod.patches[i];
        FUZZ_CHECK(p.size == 1 || p.size == 2 || p.size == 4);
        FUZZ_CHECK(p.address % p.size == 0);
    }
    for (uint32_t i = 0; i < mod.file_count; ++i)
        FUZZ_CHECK(ps2_mod_path_ok(mod.files[i].file));
    // Patch addresses are not checked against this size, so ps2_mods_patch has to skip what lies
    // outside. The buffer keeps earlier inputs' bytes.
    static std::vector<uint8_t> ram(65536);
    mod.enabled = 1;
    ps2_mods_patch(&mod, 1, ram.data(), uint32_t(ram.size()));
    // The second pass meets RAM that already holds the patched values.
    ps2_mods_patch(&mod, 1, ram.data(), uint32_t(ram.size()));
    ps2_mod_free(&mod);
    FUZZ_CHECK(mod.patches == nullptr && mod.files == nullptr);
    return 0;
}
