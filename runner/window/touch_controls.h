/* The on-screen controller for touch screens: shoulder and menu buttons
 * along the top, four face buttons at the bottom right, a stick at the
 * bottom left. Finger events come in output pixels; the state leaves as one
 * packed word that completes a host input sample when no gamepad is there.
 * Game thread only. */
#ifndef PS2_RUNNER_TOUCH_CONTROLS_H
#define PS2_RUNNER_TOUCH_CONTROLS_H

#include <stdint.h>

#include "iop/pad/input_mapping.h"

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Renderer;

enum {
    PS2_TOUCH_CONTROLS = 11,
    PS2_TOUCH_FINGERS = 10,
    PS2_TOUCH_STICK = 10 /* the control index of the stick */
};

/* Packed word: bits 0-15 gamepad buttons, 16-31 stick x, 32-47 stick y
 * (signed 16-bit each), 48 left trigger, 49 right trigger, 63 anything held. */
#define PS2_TOUCH_LEFT_TRIGGER (1ull << 48)
#define PS2_TOUCH_RIGHT_TRIGGER (1ull << 49)
#define PS2_TOUCH_HELD (1ull << 63)

typedef struct Ps2TouchControl {
    float x, y;   /* rectangle: top-left corner; round: centre */
    float w, h;   /* rectangle size */
    float radius; /* 0 for a rectangle */
    const char* label;
} Ps2TouchControl;

typedef struct Ps2TouchFinger {
    uint64_t finger_id;
    int32_t in_use;
    int32_t control; /* held control, -1 none */
} Ps2TouchFinger;

typedef struct Ps2TouchLayout {
    int32_t width, height; /* output size it was made for; width 0: none yet */
    Ps2TouchControl controls[11];
    Ps2TouchFinger fingers[10];
    float knob_x, knob_y;  /* stick deflection inside the unit circle */
} Ps2TouchLayout;

/* Places the controls for that output size, releases every finger. */
void ps2_touch_layout(Ps2TouchLayout* t, int width, int height);
/* The control under a point, -1 none. */
int ps2_touch_hit(const Ps2TouchLayout* t, float x, float y);
void ps2_touch_down(Ps2TouchLayout* t, uint64_t finger_id, float x, float y);
void ps2_touch_move(Ps2TouchLayout* t, uint64_t finger_id, float x, float y);
/* Also for a cancelled finger. */
void ps2_touch_up(Ps2TouchLayout* t, uint64_t finger_id);
void ps2_touch_clear(Ps2TouchLayout* t);
int ps2_touch_held(const Ps2TouchLayout* t, int control);
uint64_t ps2_touch_pack(const Ps2TouchLayout* t);
/* Fills a sample that has no gamepad from a word with something held. */
void ps2_touch_merge(uint64_t word, Ps2InputSample* sample);

/* Draws the overlay with the renderer's current state, rebuilding the layout
 * first when the render output size changed. Leaves blending off and the
 * render scale at 1. */
void ps2_touch_draw(Ps2TouchLayout* t, struct SDL_Renderer* renderer);

#ifdef __cplusplus
}
#endif

#endif
