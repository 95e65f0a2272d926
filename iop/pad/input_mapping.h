/* From one reading of the host's keys and gamepad to the input block of a
 * DualShock 2 (buttons, sticks, pressures), and from its motors back to host
 * rumble strengths. Pure functions of their arguments.
 *
 * Plain C11, also includable from C++. */
#ifndef TVK_IOP_PAD_INPUT_MAPPING_H
#define TVK_IOP_PAD_INPUT_MAPPING_H

#include <stddef.h>
#include <stdint.h>

#include "iop/pad/ds2_model.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PS2_INPUT_KEYS = 512,     /* keyboard keys, by SDL scancode */
    PS2_INPUT_PAD_BUTTONS = 15,
    PS2_INPUT_AXES = 6,
    PS2_INPUT_AXIS_LEFT_X = 0,
    PS2_INPUT_AXIS_LEFT_Y = 1,
    PS2_INPUT_AXIS_RIGHT_X = 2,
    PS2_INPUT_AXIS_RIGHT_Y = 3,
    PS2_INPUT_AXIS_LEFT_TRIGGER = 4,
    PS2_INPUT_AXIS_RIGHT_TRIGGER = 5
};

/* One host reading, cleared before every sample. */
typedef struct Ps2InputSample {
    uint8_t keys[512];  /* 1 while the key is held */
    uint8_t gamepad;    /* 1 when the gamepad fields below are present */
    uint32_t buttons;   /* bit b: SDL gamepad button b held (0-14) */
    int16_t axes[6];    /* left x, left y, right x, right y, left trigger, right trigger */
} Ps2InputSample;

/* Per DualShock 2 button, in the button word's bit order. */
typedef struct Ps2InputMap {
    uint16_t keys[16];      /* SDL scancode; 0 or >= 512 none */
    uint8_t buttons[16];    /* SDL gamepad button; >= 15 none */
    uint8_t axes[16];       /* only the triggers (4, 5) act; 0xFF none */
    uint16_t stick_keys[8]; /* left up, down, left, right; right up, down, left, right */
    int16_t threshold;      /* trigger level that counts as pressed */
} Ps2InputMap;

void ps2_input_map_default(Ps2InputMap* map);
/* Rewrites the whole input block that starts at the model's button word. */
void ps2_input_apply(const Ps2InputMap* map, const Ps2InputSample* sample, uint16_t* buttons);
int ps2_input_axis(int value);
void ps2_input_rumble(const Ps2Ds2* pad, uint16_t* low, uint16_t* high);
/* Exchanges circle and cross (bits and pressures) in the block at `buttons`. */
void ps2_input_swap_confirm(uint16_t* buttons);
/* A gamepad mapping for a joystick no database knows. Returns its length,
 * 0 when refused or when it does not fit `capacity` (terminator included). */
size_t ps2_input_guess_mapping(const char* guid, const char* name, int buttons, int axes, int hats,
                               char* buffer, size_t capacity);

#ifdef __cplusplus
}
#endif

#endif
