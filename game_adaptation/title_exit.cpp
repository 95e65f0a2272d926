// The Japanese title menu: the game's own functions run unchanged until the
// EXIT entry is built.
#include "game_adaptation/graft_state.h"

namespace tvk {

void graft_title_setup(Ps2Ctx* c) { graft_call_orig(c, slot_title_setup); }

void graft_title_menu(Ps2Ctx* c) { graft_call_orig(c, slot_title_menu); }

void graft_title_moved(Ps2Ctx* c) { graft_call_orig(c, slot_title_moved); }

void graft_title_vblank(Ps2Ctx*) {}

void graft_title_reset() {}

} // namespace tvk
