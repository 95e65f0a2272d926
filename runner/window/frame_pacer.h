/* The frame pacer: once per console field it takes a picture (or none),
 * waits until the field is due on the host clock, decides whether the
 * picture is shown under the player's picture-rate limit, picks the
 * renderer's internal resolution for the window (lowering it when pictures
 * keep coming late), writes the display settings back when they change and
 * shows the picture through the window. Game thread only. */
#ifndef PS2_FRAME_PACER_H
#define PS2_FRAME_PACER_H

#include "runner/window/display_settings.h"
#include "runner/window/window.h"

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*Ps2LiveSetScaleFn)(void* user, int multiple);
typedef void (*Ps2LiveSetNativeFn)(void* user, int width, int height);

/* The host clock: nanoseconds now, and a precise sleep. */
typedef uint64_t (*Ps2LiveNowFn)(void* user);
typedef void (*Ps2LiveSleepFn)(void* user, uint64_t ns);

typedef struct Ps2LiveMenu {
    void* user;
    Ps2LiveSetScaleFn set_scale; /* returns the multiple really in force */
    int32_t internal_scale;      /* 1 to 4, -1 off, anything else auto */
    const char* settings_path;   /* null: no write-back */
    Ps2LiveSetNativeFn set_native; /* 0 by 0: none */
} Ps2LiveMenu;

typedef struct Ps2Live {
    Ps2Window* window;
    /* The window's answers for the current picture, asked once per picture
     * (the settings also kept current by ps2_live_display). */
    Ps2WindowState seen;
    int32_t pace_on;
    uint64_t base_ns; /* picture n is due at base_ns + n periods */
    uint64_t pictures;
    uint32_t* pixels; /* RGBA bytes, one word per pixel */
    uint64_t capacity;
    uint32_t width, height; /* width 0: no picture, black is shown */

    uint64_t frame_count, black_count, resyncs, waited_ns, late, late_max_ns, late_max_at, stalls, scale_downs,
        scale_changes, shown;
    int32_t refresh_mhz, cap_mhz;

    void* user;
    Ps2LiveSetScaleFn set_scale;
    Ps2LiveSetNativeFn set_native;
    char settings_path[1024];
    Ps2DisplaySettings saved;
    int32_t saved_once;

    int32_t scale;
    int32_t internal_scale;
    int32_t auto_cap;
    int32_t native_width, native_height;
    int32_t factor; /* dynamic resolution in eighths, 4 to 8 */
    int32_t max_scale;
    uint32_t window_pictures, window_late;
    int32_t bad_windows;
    int32_t paced;

    uint32_t minute_pictures, minute_late, minute_stalls;
    uint64_t minute_worst_ns, minute_waited_ns, minutes;

    uint32_t* bench;
    uint64_t bench_count, bench_capacity, last_show_ns;
    int32_t bench_on;

    int32_t reported_refresh, reported_cap, reported_game, reported_vsync, reported;

    uint64_t pick;
    int32_t refresh_cached;
    uint64_t refresh_next;
    int32_t pal60;

    Ps2LiveNowFn now;
    Ps2LiveSleepFn sleep;
    void* clock_user;
    FILE* log; /* the "live: " lines; standard error */
    int32_t headless; /* nobody sees the window: pictures are not drawn into it */
    int32_t due_pal50; /* the field rate that base_ns counts in: 1 for 50 Hz */
} Ps2Live;

struct Ps2Gs;

Ps2Live* ps2_live_create(const char* title, int pace, char* err, size_t err_capacity);
void ps2_live_destroy(Ps2Live* live);

/* Replaces the host clock (null keeps SDL's) and takes base_ns from it. */
void ps2_live_set_clock(Ps2Live* live, Ps2LiveNowFn now, Ps2LiveSleepFn sleep, void* user);
void ps2_live_set_log(Ps2Live* live, FILE* log);

void ps2_live_set_pal60(Ps2Live* live, int flag);
/* With a window nobody can see, the pacer keeps its time and counts but
 * never draws a picture into the window. */
void ps2_live_set_headless(Ps2Live* live, int flag);
void ps2_live_set_max_scale(Ps2Live* live, int value);
void ps2_live_menu(Ps2Live* live, const Ps2LiveMenu* menu);
void ps2_live_display(Ps2Live* live, const Ps2DisplaySettings* s);
Ps2DisplaySettings ps2_live_options(const Ps2Live* live);
const char* ps2_live_driver(const Ps2Live* live);
int ps2_live_hdr_active(const Ps2Live* live);
void ps2_live_desktop_size(const Ps2Live* live, int32_t* width, int32_t* height);

/* Waits for the current picture's due time now; the next present does not
 * wait again. */
void ps2_live_wait_due(Ps2Live* live, int pal);
/* 0 at once when the window was closed, else 1. */
int ps2_live_present(Ps2Live* live, const uint8_t* rgba, uint32_t width, uint32_t height, int pal);
/* Exchanges the caller's buffer with the pacer's when it holds the picture;
 * a null buffer pointer keeps the previous picture. */
int ps2_live_present_swap(Ps2Live* live, uint32_t** pixels, uint64_t* capacity, uint32_t width, uint32_t height,
                          int pal);
/* Reads the GS's displayed picture of its current field and shows it; a
 * failed read shows black. 0 at once when the window was closed. */
int ps2_live_frame(Ps2Live* live, struct Ps2Gs* gs, int pal);
/* The same read into the caller's buffer, grown as needed; touches no pacer
 * state, so the GS worker calls it too. 0 when the GS shows nothing or the
 * buffer cannot grow, else 1 with the size. */
int ps2_live_capture(struct Ps2Gs* gs, uint32_t** pixels, uint64_t* capacity, uint32_t* width, uint32_t* height,
                     uint32_t field);
/* Keeps showing the current picture until the window is closed; returns 0. */
int ps2_live_hold(Ps2Live* live);
uint64_t ps2_live_now_ns(void);

uint64_t ps2_live_frame_ns(uint64_t n, int pal50);
int ps2_live_game_mhz(int pal50);
int ps2_live_cap_mhz(int fps, int refresh_mhz, int vsync);
int ps2_live_pick(uint64_t* accumulator, int game_mhz, int cap_mhz);
/* The sleep before picture n; *rebased gets the base to use from now on
 * (moved when the clock lags five periods or more). */
uint64_t ps2_live_wait_ns(uint64_t base, uint64_t now, uint64_t n, int pal50, uint64_t* rebased);

#ifdef __cplusplus
}
#endif

#endif
