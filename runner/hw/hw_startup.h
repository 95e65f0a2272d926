// halvard's start-up use of the hardware scan and profile: the scan once per
// process (with the GPU's figures when a hardware renderer runs) and the
// profile that decides the worker threads and the largest internal scale.
#pragma once

#include "gpu/ps2_gpu.h"
#include "runner/hw/hw_profile.h"
#include "runner/hw/hw_scan.h"

#include <cstdio>

extern int runner_scanned;
extern Ps2HwScan runner_scan;
extern Ps2HwBudget runner_budget; // RAM and GPU MiB for textures

// Scans at most once per process: the machine, then the GPU's figures when
// gpu is not null, the device class, 20 % / 10 % texture budgets, and the
// "runner: hardware scan" line to log. source null is the machine itself.
void runner_hw_scan(Ps2Gpu* gpu, std::FILE* log, const Ps2HwScanSource* source = nullptr);

// The profile for the renderer that started (gpu, or the CPU renderer when
// cpu_renderer): all zero with worker threads allowed when profile_env
// (PS2_RUNNER_PROFILE) is exactly "off", else measured, picked and reported.
Ps2HwProfile runner_hw_profile(Ps2Gpu* gpu, bool cpu_renderer, const char* profile_env, std::FILE* log);

// "low", "medium", or "high" for any other level.
const char* runner_profile_level_name(int level);
