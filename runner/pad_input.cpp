// The innermost pad callback: the host's gamepads, keyboard and touch
// controls fill the DualShock 2 model of port 0 once a vblank.
#include "runner/runner.h"

#include "iop/pad/input_mapping.h"
#include "runner/host_input.h"
#include "runner/touch_controls.h"
#include "runner/window.h"

Ps2RunnerInput rin;

void runner_pad_input(void* user, int port, Ps2Ds2* pad) {
    auto* in = static_cast<Ps2RunnerInput*>(user);
    if (port != 0 || !in->input || !pad)
        return;
    // The motors as the game left them go out before the new reading comes in.
    uint16_t low = 0, high = 0;
    ps2_input_rumble(pad, &low, &high);
    ps2_host_input_rumble(in->input, low, high);
    Ps2InputSample sample;
    ps2_host_input_sample(in->input, &sample);
    ps2_window_touch_gamepad(ps2_host_input_count(in->input) > 0);
    ps2_touch_merge(ps2_window_touch_state(), &sample);
    ps2_input_apply(&in->map, &sample, &pad->buttons);
    ++in->samples;
}
