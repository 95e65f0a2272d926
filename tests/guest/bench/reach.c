/* Guest-only: every kernel by address in data and by a direct call, from a
 * file of its own so that the compiler cannot fold a kernel into its caller. */
#include "kernels.h"

void* bk_table[] = {
#define BENCH_KERNEL(name, exact, units) (void*)name,
#include "kernels.def"
#undef BENCH_KERNEL
};

void bk_reach_all(void);

/* Called from _start; never run by the bench, which calls each kernel. */
void bk_reach_all(void) {
#define BENCH_KERNEL(name, exact, units) name(0, 0, 0, 0);
#include "kernels.def"
#undef BENCH_KERNEL
    __asm__ volatile("");
}
