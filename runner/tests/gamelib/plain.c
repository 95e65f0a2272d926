/* One function and no code variants. */
#include "prelude.h"

void f_00100000(Ps2Ctx* c);

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 2u);
    /* 00100000  addiu v1, zero, 4 */
    c->gpr[3][0] = UINT64_C(4);
    /* 00100004  syscall */
    ps2_syscall(c, 0x00100004u, 0u);
    return;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 1;
