// halvard's choice between a GPU renderer that runs on the CPU and the CPU
// renderer, and the CPU renderer's drawing threads.
#pragma once

#include <cstdint>
#include <cstdio>

// What the player asked for that only a GPU renderer does and that is in
// force, as a short text ("an internal scale above 1", "texture export",
// "texture upscaling", "a texture pack"), or null: PS2_RUNNER_SCALE (or,
// when it is unset or refused, the display settings' internal_scale),
// PS2_RUNNER_SCALE_AT, an export folder that exists, a valid upscale and a
// pack that opens. With null, the texture variables that were set and refused
// are told to `log`.
const char* renderer_gpu_only_wish(const char* display_path, std::FILE* log);

// PS2_RUNNER_TEXTURE_UPSCALE's "N" or "N,standard|digital" (N 2 to 8).
bool texture_upscale_parse(const char* text, long* factor, int* style);

// Drawing threads for the CPU renderer: PS2_RUNNER_CPU_THREADS (1 to 16)
// when set and valid, else up to 4, one per processor thread; 1 when worker
// threads are not allowed. A refused value is reported to `log`.
uint32_t renderer_cpu_threads(const char* env, int threads_ok, int cpu_threads, std::FILE* log);
