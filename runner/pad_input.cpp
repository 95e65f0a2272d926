// The innermost pad callback: the host's gamepads, keyboard and touch
// controls fill the DualShock 2 model of port 0 once a vblank.
#include "runner/runner.h"

#include "iop/pad/input_mapping.h"

Ps2RunnerInput rin;

void runner_pad_input(void* user, int port, Ps2Ds2* pad) {
    auto* in = static_cast<Ps2RunnerInput*>(user);
    if (port != 0 || !in->input || !pad)
        return;
    // ---- host input: rumble from the model's motors, the sample, the touch
    //      controls merged in, then ps2_input_apply with in->map into the model ----
    ++in->samples;
}
