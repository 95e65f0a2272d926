// Host stacks with a saved execution context, switched cooperatively on the
// game thread: one per guest thread, plus the main fiber for the game thread's
// own stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ucontext.h>

typedef void (*Ps2FiberEntry)(void* user); // must not return

struct Ps2Fiber {
    ucontext_t context;
    void* map_base;    // the mapping, guard page included; null for the main fiber
    size_t map_size;
    void* stack_base;  // map_base + one page
    size_t stack_size;
    Ps2FiberEntry entry;
    void* user;
    // The stack as the address sanitizer knows it (learned when leaving the main fiber).
    const void* san_bottom;
    size_t san_size;
};

// mprotect as the guard page uses it; replaceable so tests can make it fail.
typedef int (*Ps2FiberProtectFn)(void* address, size_t length, int protection);

extern "C" {
Ps2Fiber* ps2_fiber_self_main();
Ps2Fiber* ps2_fiber_create(uint64_t stack_size, Ps2FiberEntry entry, void* user);
void ps2_fiber_reset(Ps2Fiber* fiber, Ps2FiberEntry entry, void* user);
void ps2_fiber_switch(Ps2Fiber* from, Ps2Fiber* to);
void ps2_fiber_destroy(Ps2Fiber* fiber);
// Null restores mprotect.
void ps2_fiber_set_protect(Ps2FiberProtectFn fn);
}
