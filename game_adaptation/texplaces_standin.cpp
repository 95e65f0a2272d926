// Stand-in for the naming of textures by their place on the disc until it is
// built: no place gets a name, so the game's own textures stay in use.
#include "game_adaptation/ps2_mods.h"

extern "C" void tvk_texplaces_name(Ps2Disc*, Ps2TexPack*, FILE*) {}
