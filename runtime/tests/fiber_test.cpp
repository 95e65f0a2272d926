// Fibers: stacks with a guard page, switching, re-arming.
#include "runtime/ps2_fiber.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Checks a fiber's stack mapping, switching, re-arming and refusal. The two entry functions loop
// forever, adding 1 or 100 to a shared step count before switching back to the main fiber, so the
// count shows which entry ran and how many passes it made.
struct Pingpong {
    Ps2Fiber* self;
    int steps = 0;
};

void count_up(void* user) {
    auto* p = static_cast<Pingpong*>(user);
    for (;;) {
        ++p->steps;
        ps2_fiber_switch(p->self, ps2_fiber_self_main());
    }
}

void add_hundred(void* user) {
    auto* p = static_cast<Pingpong*>(user);
    for (;;) {
        p->steps += 100;
        ps2_fiber_switch(p->self, ps2_fiber_self_main());
    }
}

} // namespace

TEST(Fiber, OnePageStackWithGuard) {
    size_t page = size_t(sysconf(_SC_PAGESIZE));
    // The null user pointer is harmless because this fiber is never switched to; count_up would
    // dereference it.
    Ps2Fiber* f = ps2_fiber_create(1, count_up, nullptr);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->stack_size, page);
    EXPECT_EQ(f->map_size, 2 * page);
    EXPECT_EQ(f->stack_base, static_cast<char*>(f->map_base) + page);
    ps2_fiber_destroy(f);
    ps2_fiber_destroy(nullptr);
    ps2_fiber_destroy(ps2_fiber_self_main()); // no effect
    EXPECT_EQ(ps2_fiber_self_main()->map_base, nullptr);
}

TEST(Fiber, SwitchAndResetStartsTheNewEntry) {
    Pingpong p;
    p.self = ps2_fiber_create(64 * 1024, count_up, &p);
    ASSERT_TRUE(p.self);
    ps2_fiber_switch(ps2_fiber_self_main(), p.self);
    // Resumes after the switch inside count_up, so the loop makes its second pass.
    ps2_fiber_switch(ps2_fiber_self_main(), p.self);
    EXPECT_EQ(p.steps, 2);
    // Suspended midway; reset abandons that and starts over with the new entry.
    ps2_fiber_reset(p.self, add_hundred, &p);
    ps2_fiber_switch(ps2_fiber_self_main(), p.self);
    // 2 + 100: had the old entry resumed instead, this would be 3.
    EXPECT_EQ(p.steps, 102);
    ps2_fiber_destroy(p.self);
}

TEST(FiberDeathTest, GuardPageWriteIsCaught) {
    Ps2Fiber* f = ps2_fiber_create(64 * 1024, count_up, nullptr);
    ASSERT_TRUE(f);
    // The write happens in a child process, so the parent still holds the fiber and goes on below.
    EXPECT_DEATH({ *static_cast<volatile char*>(f->map_base) = 1; }, "");
    // The usable stack right above it is writable.
    static_cast<volatile char*>(f->stack_base)[0] = 1;
    ps2_fiber_destroy(f);
}

TEST(Fiber, UnguardableStackIsRefused) {
    // Every protect call now fails, and creation must return null rather than a stack without its
    // guard. The hook is cleared straight after the create so that it does not outlast this test.
    ps2_fiber_set_protect([](void*, size_t, int) { return -1; });
    Ps2Fiber* f = ps2_fiber_create(4096, count_up, nullptr);
    ps2_fiber_set_protect(nullptr);
    EXPECT_EQ(f, nullptr);
}
