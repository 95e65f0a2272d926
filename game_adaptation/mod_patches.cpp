// Memory patches of the switched-on mods, written into guest RAM once per
// vblank from the runner's hook. No allocation and no I/O: this runs every
// frame.
#include "game_adaptation/ps2_mods.h"

namespace {

uint32_t load_le(const uint8_t* p, uint32_t size) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

bool fits(uint32_t address, uint32_t size, uint32_t ram_size) {
    return size <= ram_size && address <= ram_size - size;
}

} // namespace

extern "C" {

unsigned ps2_mods_patch(Ps2Mod* mods, unsigned count, uint8_t* ram, uint32_t ram_size) {
    if (!mods || !ram)
        return 0;
    unsigned writes = 0;
    // Lowest priority first, so a higher-priority mod's write lands last.
    for (unsigned i = count; i-- > 0;) {
        Ps2Mod& m = mods[i];
        if (!m.enabled || !m.patches)
            continue;
        for (uint32_t j = 0; j < m.patch_count; ++j) {
            Ps2ModPatch& p = m.patches[j];
            if (p.done || !fits(p.address, p.size, ram_size))
                continue;
            if (p.has_if &&
                (!fits(p.if_address, p.if_size, ram_size) || load_le(ram + p.if_address, p.if_size) != p.if_equals))
                continue;
            for (uint32_t k = 0; k < p.size; ++k)
                ram[p.address + k] = static_cast<uint8_t>(p.value >> (8 * k));
            if (p.once)
                p.done = 1;
            ++writes;
        }
    }
    return writes;
}

unsigned ps2_mod_patches_outside(const Ps2Mod* mod, uint32_t ram_size, uint32_t* first) {
    if (!mod || !mod->patches)
        return 0;
    unsigned n = 0;
    for (uint32_t j = 0; j < mod->patch_count; ++j) {
        const Ps2ModPatch& p = mod->patches[j];
        if (fits(p.address, p.size, ram_size) && (!p.has_if || fits(p.if_address, p.if_size, ram_size)))
            continue;
        if (n++ == 0 && first)
            *first = j;
    }
    return n;
}

void ps2_mod_rearm(Ps2Mod* mod) {
    if (!mod || !mod->patches)
        return;
    for (uint32_t j = 0; j < mod->patch_count; ++j)
        mod->patches[j].done = 0;
}

} // extern "C"
