// The options screen: the game's own set-up and menu run unchanged until the
// graphics page is built.
#include "game_adaptation/graft_state.h"

namespace tvk {

void graft_screen_setup(Ps2Ctx* c) { graft_call_orig(c, slot_screen_setup); }

void graft_screen_menu(Ps2Ctx* c) { graft_call_orig(c, slot_screen_menu); }

} // namespace tvk
