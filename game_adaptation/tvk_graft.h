/* Game grafts: guest functions of the known game builds replaced by host code.
 * Plain C interface, called by the runner. */
#ifndef TVK_GRAFT_H
#define TVK_GRAFT_H

#include "runtime/ps2_runtime.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The values of the grafts' screen-settings menu. */
typedef struct TvkGraftSettings {
    int32_t aspect;      /* 0 to 2 */
    int32_t cap_fps;     /* frame-rate cap on */
    int32_t fullscreen;
    int32_t window_size; /* index into tvk_window_sizes, 0 to 23 */
    int32_t native_scale;
    int32_t renderer;    /* 0 to 4 */
    int32_t filter;      /* 0 to 2 */
    int32_t vsync;
    int32_t hdr;
    int32_t dynamic_scale;
    int32_t desktop_width;
    int32_t desktop_height;
} TvkGraftSettings;

/* What the host lends the grafts: get when the settings menu opens, set when
 * the player confirms it, quit for the title menu's EXIT entry. */
typedef struct TvkGraftHost {
    void* user; /* the Ps2Ctx */
    void (*graft_get)(void* user, TvkGraftSettings* out);
    void (*graft_set)(void* user, const TvkGraftSettings* in);
    void (*graft_quit)(Ps2Ctx* c);
} TvkGraftHost;

/* The 24 window sizes of the settings menu as {width, height}, 640 by 480 first. */
extern const int32_t tvk_window_sizes[24][2];

/* 1 when the game build in RAM is known and its grafts replaced guest functions
 * in a copy of the context's table; 0 and nothing changed otherwise. */
int tvk_graft_install(Ps2Ctx* c, const TvkGraftHost* host);
void tvk_graft_set_pal60(int on);
/* 0 Japanese, 1 North American, 2 European build; -1 without grafts. */
int tvk_graft_region(void);
void tvk_graft_vblank(Ps2Ctx* c);
int tvk_graft_in_fight(void);
uint64_t tvk_graft_fight_vblanks(void);

#ifdef __cplusplus
}
#endif

#endif
