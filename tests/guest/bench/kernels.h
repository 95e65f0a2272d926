/* Kernels for the speed bench, built for the guest (R5900, freestanding) and
 * for the host. Each is uint32_t f(uint8_t* buf, uint32_t size, uint32_t n,
 * uint32_t seed): n is the amount of work, linear in the time taken, so a
 * bench can time n and 2n and keep the difference. buf is 16-byte aligned,
 * size a multiple of 4096. */
#ifndef TVK_GUEST_BENCH_KERNELS_H
#define TVK_GUEST_BENCH_KERNELS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BENCH_KERNEL(name, exact, units) uint32_t name(uint8_t* buf, uint32_t size, uint32_t n, uint32_t seed);
#include "kernels.def"
#undef BENCH_KERNEL

#ifdef __cplusplus
}
#endif

#endif
