// Fibers on ucontext and mmap'ed stacks whose lowest page is a guard page.
#include "runtime/ps2_fiber.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TVK_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TVK_FIBER_ASAN 1
#endif
#endif

#ifdef TVK_FIBER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The thread's own stack has no mapping here; its context is filled in by the first swapcontext
// that leaves it, and destroy refuses to free it.
Ps2Fiber main_fiber;
Ps2FiberProtectFn protect_fn = mprotect;

#ifdef TVK_FIBER_ASAN
// The fiber being left, so the stack that the sanitizer reports after the
// switch can be recorded for the way back.
Ps2Fiber* leaving = nullptr;

// Runs first thing on the stack just entered. The bounds reported are those of the stack just
// left, which the next switch back to that fiber must pass in; for the main fiber this is how they
// become known.
void finish_switch(void* fake_stack) {
    const void* bottom = nullptr;
    size_t size = 0;
    __sanitizer_finish_switch_fiber(fake_stack, &bottom, &size);
    if (leaving) {
        leaving->san_bottom = bottom;
        leaving->san_size = size;
    }
}
#endif

// makecontext passes int arguments, so the fiber pointer arrives in two 32-bit halves. Going
// through unsigned keeps a low half such as 0x80000000 from sign-extending over the high one.
void trampoline(int high, int low) {
    auto bits = (static_cast<uintptr_t>(static_cast<unsigned>(high)) << 32) | static_cast<unsigned>(low);
    auto* fiber = reinterpret_cast<Ps2Fiber*>(bits);
#ifdef TVK_FIBER_ASAN
    finish_switch(nullptr);
#endif
    // With uc_link null there is no context to return to, so an entry has to leave by switching
    // away.
    fiber->entry(fiber->user);
    std::fprintf(stderr, "ps2 runtime: fiber entry returned\n");
    std::abort();
}

// getcontext must come first, since makecontext modifies an already initialised context.
void arm(Ps2Fiber* f) {
    getcontext(&f->context);
    f->context.uc_link = nullptr;
    f->context.uc_stack.ss_sp = f->stack_base;
    f->context.uc_stack.ss_size = f->stack_size;
    auto bits = reinterpret_cast<uintptr_t>(f);
    makecontext(&f->context, reinterpret_cast<void (*)()>(trampoline), 2, static_cast<int>(bits >> 32),
                static_cast<int>(bits & 0xFFFFFFFFu));
}

} // namespace

extern "C" {

Ps2Fiber* ps2_fiber_self_main() { return &main_fiber; }

Ps2Fiber* ps2_fiber_create(uint64_t stack_size, Ps2FiberEntry entry, void* user) {
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192. A size of 0 stays 0 and
    // gets one page below.
    size_t size = static_cast<size_t>((stack_size + page - 1) / page * page);
    if (size == 0)
        size = page;
    auto* f = static_cast<Ps2Fiber*>(std::calloc(1, sizeof(Ps2Fiber)));
    if (!f)
        return nullptr;
    void* base = mmap(nullptr, page + size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                      -1, 0);
    if (base == MAP_FAILED) {
        std::free(f);
        return nullptr;
    }
    // Without its guard page an overflowing guest stack would silently run
    // into whatever lies below: a stack we cannot protect is no stack.
    if (protect_fn(base, page, PROT_NONE) != 0) {
        munmap(base, page + size);
        std::free(f);
        return nullptr;
    }
    f->map_base = base;
    f->map_size = page + size;
    f->stack_base = static_cast<char*>(base) + page;
    f->stack_size = size;
    f->entry = entry;
    f->user = user;
    f->san_bottom = f->stack_base;
    f->san_size = size;
    arm(f);
    return f;
}

// Reuses the stack from its top: frames still suspended on it are abandoned without unwinding, and
// the next switch to the fiber begins at entry.
void ps2_fiber_reset(Ps2Fiber* fiber, Ps2FiberEntry entry, void* user) {
    fiber->entry = entry;
    fiber->user = user;
    arm(fiber);
}

// Returns when some fiber later switches back to from.
void ps2_fiber_switch(Ps2Fiber* from, Ps2Fiber* to) {
#ifdef TVK_FIBER_ASAN
    void* fake_stack = nullptr;
    leaving = from;
    __sanitizer_start_switch_fiber(&fake_stack, to->san_bottom, to->san_size);
    swapcontext(&from->context, &to->context);
    finish_switch(fake_stack);
#else
    swapcontext(&from->context, &to->context);
#endif
}

// Must not be called on the running fiber, whose stack is unmapped here.
void ps2_fiber_destroy(Ps2Fiber* fiber) {
    if (!fiber || fiber == &main_fiber)
        return;
    munmap(fiber->map_base, fiber->map_size);
    std::free(fiber);
}

void ps2_fiber_set_protect(Ps2FiberProtectFn fn) { protect_fn = fn ? fn : mprotect; }

} // extern "C"
