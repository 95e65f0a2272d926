/* The runner's own sampling profiler: each thread is interrupted once per
 * millisecond of the CPU time it uses, and a dump file counts the hits per
 * thread and instruction address, with the executable mappings and the thread
 * names beside them. One per process, Linux only. Plain C interface. */
#ifndef PS2_SAMPLER_H
#define PS2_SAMPLER_H

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when sampling runs; 0 when it already ran in this process, the path is
 * null, empty or longer than 1023 bytes, or it cannot start. */
int ps2_sampler_start(const char* path);
/* Stops the sampler thread and the timers and writes the dump a last time;
 * nothing when it does not run. */
void ps2_sampler_stop(void);

#ifdef __cplusplus
}
#endif

#endif
