// Stand-in for the grafts until they are built: no game build is known, so
// nothing is replaced and the runner goes on with the plain function table.
#include "game_adaptation/tvk_graft.h"

extern "C" {

const int32_t tvk_window_sizes[24][2] = {
    {640, 480},   {800, 600},   {960, 720},   {1176, 664},  {1024, 768},  {1280, 720},
    {1280, 768},  {1152, 864},  {1280, 800},  {1360, 768},  {1366, 768},  {1280, 960},
    {1440, 900},  {1280, 1024}, {1600, 900},  {1440, 1080}, {1600, 1024}, {1680, 1050},
    {1600, 1200}, {1920, 1080}, {1920, 1200}, {1920, 1440}, {2560, 1440}, {3840, 2160},
};

int tvk_graft_install(Ps2Ctx*, const TvkGraftHost*) { return 0; }
void tvk_graft_set_pal60(int) {}
int tvk_graft_region(void) { return -1; }
void tvk_graft_vblank(Ps2Ctx*) {}
int tvk_graft_in_fight(void) { return 0; }
uint64_t tvk_graft_fight_vblanks(void) { return 0; }

} // extern "C"
