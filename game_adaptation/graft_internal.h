// What the grafts' own tests reach beyond the runner's interface: the build
// table and a way to identify against another one.
#pragma once

#include "game_adaptation/tvk_graft.h"

#include <cstddef>
#include <cstdint>

namespace tvk {

struct HashRange {
    uint32_t start, end; // end exclusive
    uint64_t hash;       // FNV-1a 64 over RAM[start, end)
};

enum BuildValue : unsigned {
    options_setup, options_menu, options_leave, options_sub0, options_sub1,
    sprite_set, sprite_off, sprite_move, menu_note, menu_signal, menu_cue_prep, menu_cue,
    options_state, menu_level, pad_new_a, pad_new_b, pad_dir_a, pad_dir_b, pad_dir_c, pad_dir_d,
    confirm_mask, cancel_mask, camera_a, camera_b, fighter_1, fighter_2, fight_frame,
    build_value_count
};

struct Build {
    const char* serial;
    uint32_t region; // 0 Japanese, 1 North American, 2 European
    uint32_t values[build_value_count];
    const HashRange* ranges;
    uint64_t range_count;
};

// The three known builds, in the order they are tried.
extern const Build graft_builds[3];

uint64_t fnv1a64(const uint8_t* p, size_t n);

// Installation against any build table (the runner's entry uses graft_builds).
int graft_install_from(Ps2Ctx* ctx, const TvkGraftHost* host, const Build* builds, size_t n);

// Back to the state before any installation; for tests.
void graft_reset();

// The screen-settings values the layer keeps.
const TvkGraftSettings& graft_settings();

} // namespace tvk
