/* Calls a runtime function that no runner provides. */
#include "prelude.h"

void ps2_not_in_runtime(Ps2Ctx* c);
void f_00100000(Ps2Ctx* c);

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 1u);
    ps2_not_in_runtime(c);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 1;
