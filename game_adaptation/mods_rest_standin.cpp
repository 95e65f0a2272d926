// Stand-in for the mods until they are built: a folder holds no mods, and the
// disc overlay cannot be made, so the runner serves the disc as it is.
#include "game_adaptation/ps2_mods.h"

#include <cstdio>
#include <cstring>

extern "C" {




Ps2ModDisc* ps2_mod_disc_new(void*, Ps2DiscFindFn, Ps2DiscReadFn, uint32_t) { return nullptr; }

int ps2_mod_disc_replace(Ps2ModDisc*, const char*, uint32_t, const void*, uint32_t, char* text, size_t capacity) {
    if (text && capacity)
        std::snprintf(text, capacity, "mods are not available in this build");
    return 0;
}

int ps2_mod_disc_find(void*, const char*, uint32_t*, uint32_t*) { return 0; }
int ps2_mod_disc_read(void*, uint32_t, uint32_t, void*) { return 0; }
uint64_t ps2_mod_disc_hits(const Ps2ModDisc*) { return 0; }
uint32_t ps2_mod_disc_replaced(const Ps2ModDisc*) { return 0; }
void ps2_mod_disc_free(Ps2ModDisc*) {}


} // extern "C"
