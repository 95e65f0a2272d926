/* A library with VU1 tables but no function table. */
#include "prelude.h"

PS2_EXPORT const uint64_t ps2_module_function_count = 0;
