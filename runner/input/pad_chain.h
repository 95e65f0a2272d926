// The runner's answer to the pad server's per-vblank poll: host input at the
// core, scripted presses around it, and the menus' confirm swap outermost.
// Each wrapper runs the callback it replaced first. Game thread only.
#pragma once

#include "iop/pad/input_mapping.h"
#include "iop/ps2_iop.h"

#include <cstdint>

struct Ps2HostInput;
struct Ps2Kernel;

struct Ps2RunnerInput {
    Ps2HostInput* input;
    Ps2InputMap map;
    uint64_t samples;
};

// Host gamepads, keyboard and touch controls into port 0; user is the input record.
void runner_pad_input(void* user, int port, Ps2Ds2* pad);
// The core of the chain: unless input_env (PS2_RUNNER_INPUT) begins with "0",
// runner_pad_input with rin (its host input may be null) becomes the IOP's
// pad callback; else the slot stays empty, so scripted presses start from a
// released pad at every call.
void runner_input_install(Ps2Iop* iop, Ps2RunnerInput* rin, Ps2HostInput* input, const char* input_env);

struct Ps2ScriptedPress {
    uint16_t buttons; // 0 for a stick press
    uint8_t stick;    // 0 none, 1 left stick up, 2 right, 3 down, 4 left
    uint64_t first, end;
    uint64_t period; // 0: once
    uint64_t last;   // exclusive bound of a repeating press, 0 none
};

#define PS2_PRESS_MAX 1024

extern Ps2ScriptedPress presses[PS2_PRESS_MAX];
extern int32_t npresses;
extern uint64_t presses_applied;
extern Ps2Kernel* press_k;

// "name@first[+held][%period][~last]" items separated by commas; fills out
// and returns the count, or -1 for a list that is refused whole.
int32_t ps2_press_parse(const char* text, Ps2ScriptedPress* out, int32_t max);
bool ps2_press_active(const Ps2ScriptedPress* p, uint64_t v);
// Puts the presses active at vblank v into the model; returns how many were.
uint64_t ps2_press_apply(const Ps2ScriptedPress* list, int32_t count, uint64_t v, Ps2Ds2* pad);

// Reads PS2_RUNNER_PRESS-style text into presses; with at least one, wraps
// the IOP's pad callback. False for a refused list.
bool runner_press_install(const char* text, Ps2Iop* iop, Ps2Kernel* k);
void runner_pad_script(void* user, int port, Ps2Ds2* pad);

extern uint64_t confirm_swapped;
// Asked after each inner call; a fight keeps cross and circle as they are.
extern int (*confirm_in_fight)(void);
// Wraps whatever pad callback the IOP has.
void runner_confirm_install(Ps2Iop* iop);
void runner_pad_confirm(void* user, int port, Ps2Ds2* pad);
