/* Game grafts: guest functions of the known game builds replaced by host code.
 * Plain C interface, called by the runner. */
#ifndef TVK_GRAFT_H
#define TVK_GRAFT_H

#include "runtime/ps2_runtime.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The values of the grafts' screen-settings page. */
typedef struct TvkGraftSettings {
    int32_t aspect;     /* 0 "4:3", 1 "16:9", 2 "16:10" */
    int32_t fps_cap;    /* frame-rate cap on */
    int32_t fullscreen;
    int32_t size;       /* index into tvk_window_sizes, 0 to 23 */
    int32_t scale_off;  /* 1: the picture at the PS2's own resolution */
    int32_t renderer;   /* 0 auto, 1 Vulkan, 2 OpenGL, 3 D3D11, 4 CPU */
    int32_t filter;     /* 0 nearest, 1 bilinear, 2 sharp */
    int32_t vsync;
    int32_t hdr;
    int32_t dynamic;    /* dynamic internal scale */
    int32_t desktop_width;
    int32_t desktop_height;
} TvkGraftSettings;

/* What the host lends the grafts: get fills the page from the live display
 * settings, set applies it, quit ends the game from the title menu's EXIT
 * entry and does not return. Each gets user back. */
typedef struct TvkGraftHost {
    void* user; /* the runner passes its Ps2Ctx */
    void (*get)(void* user, TvkGraftSettings* out);
    void (*set)(void* user, const TvkGraftSettings* in);
    void (*quit)(void* user);
} TvkGraftHost;

/* The 24 window sizes of the settings page as {width, height}, 640 by 480 first. */
extern const int32_t tvk_window_sizes[24][2];

/* 1 when the game build in RAM is known and its grafts replaced guest functions
 * in a copy of the context's table; 0 and nothing changed otherwise. host may be
 * NULL. */
int tvk_graft_install(Ps2Ctx* ctx, const TvkGraftHost* host);
/* Whether the runner switched on the 60 Hz code variant. */
void tvk_graft_set_pal60(int on);
/* 0 Japanese, 1 North American, 2 European build; 0xFFFFFFFF without grafts. */
unsigned tvk_graft_region(void);
/* Once a vblank, after the mods' memory patches. */
void tvk_graft_vblank(Ps2Ctx* ctx);
/* 1 while the game's fight input ran in this vblank or one of the two before. */
int tvk_graft_in_fight(void);
/* Number of distinct vblanks in which the fight input ran. */
uint64_t tvk_graft_fight_vblanks(void);

#ifdef __cplusplus
}
#endif

#endif
