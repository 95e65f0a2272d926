// halvard's choice between a GPU renderer that runs on the CPU and the CPU
// renderer, and the CPU renderer's drawing threads.
#pragma once

#include <cstdint>
#include <cstdio>

// What the player asked for that only a GPU renderer does, as a short text
// ("a texture pack", "texture export", "texture upscaling", "an internal
// scale above 1"), or null: the texture variables, PS2_RUNNER_SCALE (or,
// without it, the display settings' internal_scale) and PS2_RUNNER_SCALE_AT.
const char* renderer_gpu_only_wish(const char* display_path);

// Drawing threads for the CPU renderer: PS2_RUNNER_CPU_THREADS (1 to 16)
// when set and valid, else up to 4, one per processor thread; 1 when worker
// threads are not allowed. A refused value is reported to `log`.
uint32_t renderer_cpu_threads(const char* env, int threads_ok, int cpu_threads, std::FILE* log);
