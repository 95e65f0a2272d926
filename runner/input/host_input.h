/* The player's controls as SDL sees them: up to eight gamepads, one of them
 * active, and the keyboard, read into one Ps2InputSample per pad poll. Also
 * the mapping databases, guessed layouts for unknown joysticks and the
 * game's rumble on the active pad. Game thread only. */
#ifndef PS2_RUNNER_HOST_INPUT_H
#define PS2_RUNNER_HOST_INPUT_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "iop/pad/input_mapping.h"

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Gamepad;

enum {
    PS2_HOST_INPUT_SLOTS = 8,
    PS2_HOST_INPUT_GUESSED = 32,  /* unknown joysticks given a layout per run */
    PS2_HOST_INPUT_SWITCH = 12000, /* axis travel that counts as touching a pad */
    PS2_HOST_INPUT_RUMBLE_RENEW_MS = 500,
    PS2_HOST_INPUT_RUMBLE_MS = 1000
};

typedef struct Ps2HostInput {
    struct SDL_Gamepad* pads[8]; /* null: slot free */
    uint32_t last_buttons[8];
    int16_t last_axes[8][6];     /* reference values for telling activity */
    int32_t active;              /* slot that fills the sample, -1 none */
    uint16_t rumble_low, rumble_high; /* strengths last sent */
    uint64_t rumble_ms;          /* SDL ticks of the last send */
    uint64_t rumbles;
    int32_t guessed[32];         /* joystick ids already given a layout */
    int32_t guessed_count;
    int32_t mappings;            /* loaded from the database files */
    char preferred[64];          /* GUID text of the preferred pad, "" none */
    uint8_t key_was[512];        /* the keyboard at the last sample */
    uint8_t key_taken[512];      /* keys the window took, held since */
} Ps2HostInput;

/* Starts SDL's gamepad subsystem and loads PS2_RUNNER_PAD_DB, then
 * PS2_RUNNER_PAD_DB_USER (so the user's lines win); PS2_RUNNER_PAD names the
 * preferred pad. Null with the reason in err when SDL cannot start. */
Ps2HostInput* ps2_host_input_create(char* err, size_t err_capacity);
/* Stops the rumble, closes the pads, frees; null is ignored. */
void ps2_host_input_destroy(Ps2HostInput* in);

void ps2_host_input_sample(Ps2HostInput* in, Ps2InputSample* out);
/* The keyboard step of a sample: state[i] true sets keys[i]; at most 512. */
void ps2_host_input_copy_keys(Ps2InputSample* out, const bool* state, int count);
/* Keys the window or the desktop takes never reach the pad: F11, and any key
 * pressed while Alt or the system key is held (Alt+Return toggles fullscreen),
 * until it is released. was and taken hold 512 entries each, kept between samples. */
void ps2_host_input_window_keys(Ps2InputSample* s, uint8_t* was, uint8_t* taken);

/* The window acted on this key's press (its fullscreen toggle): at the next
 * sample the key, when still held, is the window's until released. Any thread. */
void ps2_host_input_window_took(int scancode);

void ps2_host_input_rumble(Ps2HostInput* in, uint16_t low, uint16_t high);

int ps2_host_input_count(const Ps2HostInput* in);
/* SDL's name of the active pad, null without one. */
const char* ps2_host_input_gamepad(const Ps2HostInput* in);
int ps2_host_input_db_mappings(const Ps2HostInput* in);
uint64_t ps2_host_input_rumbles(const Ps2HostInput* in);

#ifdef __cplusplus
}
#endif

#endif
