// The runner's globals that the start-up fills and the host callbacks, the
// per-vblank work and the run end read. Game thread only.
#include "runner/run/runner.h"

Ps2Live* runner_live;
uint64_t stats_every;
int32_t runner_display_scale = 1;
Ps2FrameHandoff frames;
Ps2Mod runner_mods[64];
uint32_t runner_nmods;
int grafts;
Ps2RunnerAudio raud;
int runner_pal60;
Ps2Gpu* usage_gpu;
Ps2Gpu* report_gpu;
Ps2TexPack* runner_texpack;
