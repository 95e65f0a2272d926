/*
 * Exports a module function table with a single entry, whose function does nothing but raise an
 * unsupported fault.
 */
#include "runtime/ps2_runtime.h"
#ifdef _WIN32
#define PS2_EXPORT __declspec(dllexport)
#else
#define PS2_EXPORT __attribute__((visibility("default")))
#endif
void f_00100000(Ps2Ctx* c) { ps2_fault(c, PS2_FAULT_UNSUPPORTED, 0x00100000u, 0u); }
PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}};
PS2_EXPORT const size_t ps2_module_function_count = 1;
