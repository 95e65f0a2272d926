// The graft layer's one state record, shared by its source files.
#pragma once

#include "game_adaptation/graft_internal.h"

#include <cstdint>

namespace tvk {

enum OrigSlot : unsigned {
    slot_screen_setup, slot_screen_menu, slot_title_setup, slot_title_menu, slot_title_moved, slot_fight_input,
    slot_count
};

struct GraftState {
    const Build* build = nullptr; // none until an installation succeeds
    Ps2FuncEntry* table = nullptr;
    Ps2GuestFn orig[slot_count] = {};
    TvkGraftHost host = {};
    int have_host = 0;
    void (*quit)(void* user) = nullptr;
    void* quit_user = nullptr;
    TvkGraftSettings set = {};
    int32_t aspect = 0;
    int camera_set = 0;
    int pal60 = 0;
    uint64_t graft_vblanks = 0;
    uint64_t fight_calls = 0;
    int64_t fight_vblank = -1;
    int fight_aid = -1; // -1 not read yet, then 0 or 1
};

extern GraftState g;

// Guest RAM words, little-endian; addresses masked to 25 bits, reads past
// the end give 0 and writes there are dropped.
uint32_t ram_u32(const Ps2Ctx* c, uint32_t address);
void ram_put_u32(Ps2Ctx* c, uint32_t address, uint32_t value);
uint16_t ram_u16(const Ps2Ctx* c, uint32_t address);
uint8_t ram_u8(const Ps2Ctx* c, uint32_t address);
void ram_put_u8(Ps2Ctx* c, uint32_t address, uint8_t value);
void ram_put_u16(Ps2Ctx* c, uint32_t address, uint16_t value);

void graft_call_orig(Ps2Ctx* c, OrigSlot slot);

// Options screen (screen_page.cpp).
void graft_screen_setup(Ps2Ctx* c);
void graft_screen_menu(Ps2Ctx* c);
void graft_screen_reset();

// Title menu (title_exit.cpp).
void graft_title_setup(Ps2Ctx* c);
void graft_title_menu(Ps2Ctx* c);
void graft_title_moved(Ps2Ctx* c);
void graft_title_vblank(Ps2Ctx* c);
void graft_title_reset();

} // namespace tvk
