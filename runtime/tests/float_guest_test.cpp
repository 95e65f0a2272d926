// A guest program's float and VU0 code, compiled by the guest compiler,
// recompiled by trennel and loaded as a game library, runs on the runtime.
#include "runtime/tests/guest_env.h"
#include "tests/support/test_support.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;
using tvk_test::load_image;

namespace {

float f32(uint32_t bits) { return std::bit_cast<float>(bits); }

} // namespace

TEST(FloatGuest, RecompiledProgramComputesWithConsoleRules) {
    std::string so = tvk_test::fixture("rt_float_guest.so");
    void* lib = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(lib) << dlerror();
    auto* funcs = static_cast<const Ps2FuncEntry*>(dlsym(lib, "ps2_module_functions"));
    auto* count = static_cast<const uint64_t*>(dlsym(lib, "ps2_module_function_count"));
    ASSERT_TRUE(funcs && count);

    GuestEnv g;
    ASSERT_TRUE(load_image(g, tvk_test::read_bytes(tvk_test::fixture("rt_float_guest/image.bin"))));
    g.c.funcs = funcs;
    g.c.func_count = *count;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100000, 0); });
    // The start-up code ends with break 7 once main has returned.
    ASSERT_TRUE(f.raised);
    EXPECT_EQ(f.kind, (uint32_t)PS2_FAULT_BREAK);

    auto out = [&](unsigned i) { return g.get32(0x180000 + 4 * i); };
    auto iout = [&](unsigned i) { return (int32_t)g.get32(0x180080 + 4 * i); };
    const float want[] = {3.5f, -13.0f, -6.0f, -8.0f, 4.0f, -3.0f, 2.0f, -5.0f, 500.0f, 17.5f};
    for (unsigned i = 0; i < std::size(want); ++i)
        EXPECT_EQ(f32(out(i)), want[i]) << "out[" << i << "]";
    EXPECT_EQ(iout(0), 2);
    EXPECT_EQ(iout(1), -6);
    EXPECT_EQ(iout(2), 1);
    EXPECT_EQ(iout(3), 1);
    EXPECT_EQ(iout(4), 0);
    EXPECT_EQ(iout(5), 1);
    // Quotients truncated where IEEE rounds up to 0x3EAAAAAB and 0x40155556.
    EXPECT_EQ(out(10), 0x3EAAAAAAu);
    EXPECT_EQ(out(11), 0x40155555u);

    // VU0: va = (1, 2, 3, 4), vb = (0.5, -1, 8, 0.25).
    auto vr = [&](unsigned row, unsigned lane) { return f32(g.get32(0x180100 + 16 * row + 4 * lane)); };
    const float sum[4] = {1.5f, 1.0f, 11.0f, 4.25f}, prod[4] = {0.5f, -2.0f, 24.0f, 1.0f};
    // acc = va * vb, then x, y, w += va * vb.x; z moved from vf0 (0).
    const float madd[4] = {1.0f, -1.0f, 0.0f, 3.0f};
    for (unsigned l = 0; l < 4; ++l) {
        EXPECT_EQ(vr(0, l), sum[l]) << "vadd lane " << l;
        EXPECT_EQ(vr(1, l), prod[l]) << "vmul lane " << l;
        EXPECT_EQ(vr(2, l), madd[l]) << "vmadd lane " << l;
    }
    dlclose(lib);
}
