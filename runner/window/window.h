/* The display window: one SDL window with a 2D renderer. It shows RGBA
 * pictures of any size fitted by the display settings (aspect, integer
 * scaling, filter), converts them for an HDR screen when asked, and keeps the
 * settings current as the player resizes or toggles fullscreen. Game thread
 * only, except the two touch values, which are atomics. */
#ifndef PS2_WINDOW_H
#define PS2_WINDOW_H

#include "runner/window/touch_controls.h"
#include "runner/window/display_settings.h"

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

typedef struct Ps2Window {
    struct SDL_Window* sdl_window;
    struct SDL_Renderer* sdl_renderer;
    struct SDL_Texture* picture; /* streaming texture of the last upload */
    int32_t picture_width;
    int32_t picture_height;
    struct SDL_Texture* sharp; /* render target of the sharp filter */
    int32_t sharp_width;
    int32_t sharp_height;
    Ps2DisplaySettings settings;
    int32_t hdr_active;
    int32_t vsync_active; /* 0 off, 1 on, 2 adaptive; -1 while a refusal is queried */
    int32_t picture_hdr;  /* picture was made in the half-float format */
    float headroom;       /* 1.0 to 4.0 */
    uint16_t curve[256];  /* half float of each 8-bit sRGB level */
    int32_t touch_on;
    Ps2TouchLayout touch; /* the on-screen controller's layout and fingers */
    int32_t fit_width;    /* the window's size after the fit to the display, */
    int32_t fit_height;   /* which may be smaller than the settings' size */
} Ps2Window;

/* "vulkan", "opengl" or "direct3d11" is asked for first when the renderer is
 * made; any other name or null leaves the choice to SDL. */
void ps2_window_set_driver(const char* name);

/* Null with the reason in err when SDL, the window or its renderer fails. */
Ps2Window* ps2_window_create(const char* title, int32_t width, int32_t height, char* err, size_t err_capacity);
void ps2_window_destroy(Ps2Window* w);

void ps2_window_apply(Ps2Window* w, const Ps2DisplaySettings* s);
Ps2DisplaySettings ps2_window_options(const Ps2Window* w);
/* Vsync 0, 1 or 2 on the renderer alone; the settings keep their value. */
void ps2_window_set_vsync(Ps2Window* w, int32_t vsync);

/* Empties the event queue: 0 when the player closed the window, else 1. */
int ps2_window_poll(Ps2Window* w);

/* Everything the frame pacer asks of the window for one picture, answered
 * together after the events. */
typedef struct Ps2WindowState {
    Ps2DisplaySettings settings;
    int32_t output_width, output_height;   /* the renderer's output; 0 by 0 when unknown */
    int32_t picture_width, picture_height; /* where a picture of the asked lines lands; 0 by 0 when unknown */
    int32_t vsync_active;
    int32_t refresh_mhz; /* asked of the display only when wanted; else left as it was */
} Ps2WindowState;

/* ps2_window_poll, then the state: the sizes for a picture of `lines`
 * console lines (lines 0: sizes not asked, left as they were), the refresh
 * rate when `refresh` is set. 0 when the player closed the window, and the
 * state is left as it was. */
int ps2_window_poll_state(Ps2Window* w, int32_t lines, int refresh, Ps2WindowState* state);

/* Shows RGBA pixels (rows of width * 4 bytes). 1 when presented; 0 for a
 * zero size or a texture that could not be made or filled. */
int ps2_window_present(Ps2Window* w, const uint8_t* rgba, int32_t width, int32_t height);

bool ps2_window_output_size(const Ps2Window* w, int32_t* width, int32_t* height);
void ps2_window_desktop_size(const Ps2Window* w, int32_t* width, int32_t* height);
/* The usable area of the window's display (without panels and docks), or the
 * size PS2_RUNNER_DESKTOP gives as "WxH"; both 0 when unknown. */
void ps2_window_usable_size(const Ps2Window* w, int32_t* width, int32_t* height);
int ps2_window_refresh_mhz(const Ps2Window* w);
const char* ps2_window_driver(const Ps2Window* w);
/* 1 when nobody can see the window: SDL's dummy or offscreen video driver. */
int ps2_window_unseen(const Ps2Window* w);
int ps2_window_hdr_active(const Ps2Window* w);
int ps2_window_vsync_active(const Ps2Window* w);

/* The HDR level table for a headroom (lifted highlights above 0.5). */
void ps2_window_hdr_curve(uint16_t curve[256], float headroom);
/* Single float to half float: values below the smallest normal half are 0,
 * the mantissa rounds half up, results stop at 65504. */
uint16_t ps2_window_half(float value);

/* Where a picture of `lines` console lines would land in the window now;
 * both 0 when the output size is unknown. */
void ps2_window_picture_size(const Ps2Window* w, int32_t lines, int32_t* width, int32_t* height);

uint64_t ps2_window_touch_state(void);
void ps2_window_touch_gamepad(int flag);

#ifdef __cplusplus
}
#endif

#endif
