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

// What the start-up reads of the GPU renderer that started.
struct RunnerGpuFigures {
    int kind;          // 0 unknown, 1 software, 2 integrated, 3 discrete
    uint64_t vram_mib; // 0 unknown
    int interlock;
    Ps2GpuInfo info;
    char name[128];
};

// A made-up machine for tests: PS2_RUNNER_TEST_MACHINE names a folder whose
// proc/, etc/, usr/lib/ and sys/ stand for the machine's files and whose
// "machine.txt" holds "key=value" lines for the figures that are no files
// (see hw_startup.cpp). Unset: the machine itself. Read once; a line it does
// not take is told to log and left out.
void runner_test_machine_load(const char* folder, std::FILE* log);

// The figures of gpu, with the test machine's in their place where it gives them.
RunnerGpuFigures runner_gpu_figures(Ps2Gpu* gpu);
// Processors this process may run on (ps2_hw_cpu_threads, or the test machine's).
int runner_hw_threads();

// Scans at most once per process: the machine, then the GPU's figures when
// gpu is not null, the device class, 20 % / 10 % texture budgets, and the
// "runner: hardware scan" line to log. source null is the machine itself (or
// the test machine).
void runner_hw_scan(Ps2Gpu* gpu, std::FILE* log, const Ps2HwScanSource* source = nullptr);

// The profile for the renderer that started (gpu, or the CPU renderer when
// cpu_renderer): all zero with worker threads allowed when profile_env
// (PS2_RUNNER_PROFILE) is exactly "off", else measured, picked and reported.
Ps2HwProfile runner_hw_profile(Ps2Gpu* gpu, bool cpu_renderer, const char* profile_env, std::FILE* log);

// "low", "medium", or "high" for any other level.
const char* runner_profile_level_name(int level);
