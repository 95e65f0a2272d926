// The EE timers worked out from the cycle clock, on their own and behind the
// kernel's I/O hooks.
#include "runtime/ps2_kernel.h"
#include "runtime/tests/guest_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr uint32_t kCount = 0x10000000, kMode = 0x10000010, kComp = 0x10000020, kHold = 0x10000030;
constexpr uint32_t kCue = 0x80, kZret = 0x40;

struct Timers {
    Ps2EeTimers b{};
    Timers() {
        b.line_cycles = PS2_LINE_CYCLES_NTSC;
        b.line_count = PS2_LINE_COUNT_NTSC;
    }
    void store(uint64_t now, uint32_t a, uint32_t v, uint32_t timer = 0) {
        ASSERT_EQ(ps2_timer_store(&b, now, a + 0x800 * timer, 4, v), 1) << std::hex << a;
    }
    uint32_t load(uint64_t now, uint32_t a, uint32_t timer = 0) {
        uint64_t v = ~0ull;
        EXPECT_EQ(ps2_timer_load(&b, now, a + 0x800 * timer, 4, &v), 1) << std::hex << a;
        return static_cast<uint32_t>(v);
    }
};

} // namespace

TEST(EeTimers, CountsAtEachClockSource) {
    struct Case {
        uint32_t mode;
        uint64_t elapsed;
        uint32_t count;
    };
    const Case cases[] = {
        {kCue | 0, 201, 100},         // the bus clock: a tick every 2 cycles
        {kCue | 1, 32 * 70 + 31, 70}, // every 32
        {kCue | 2, 512 * 9, 9},       // every 512
        {kCue | 3, 4920115, 262},     // NTSC lines: one field is 262.5 lines
        {0 | 0, 5000, 0},             // not counting
    };
    for (const Case& k : cases) {
        Timers t;
        t.store(1000, kCount, 0, 2);
        t.store(1000, kMode, k.mode, 2);
        EXPECT_EQ(ps2_timer_count(&t.b, 2, 1000 + k.elapsed), k.count) << k.mode;
        EXPECT_EQ(t.load(1000 + k.elapsed, kCount, 2), k.count) << k.mode;
    }
}

TEST(EeTimers, CompareReturnAndFlags) {
    {
        // ZRET with COMP 99: 250 ticks from 0 pass 99 twice and read 50.
        Timers t;
        t.store(0, kComp, 99);
        t.store(0, kMode, kCue | kZret);
        EXPECT_EQ(t.load(500, kCount), 50u);
        EXPECT_EQ(t.load(500, kMode), kCue | kZret); // flags are not reported...
        EXPECT_EQ(t.b.unsupported[4], 1u);          // ...but their pending is counted
        EXPECT_EQ(t.b.timer[0].equal_flag, 1);
        EXPECT_EQ(t.b.timer[0].overflow_flag, 0);
        t.store(500, kMode, kCue | kZret | 0x400); // EQUF written as 1 clears it
        EXPECT_EQ(t.b.timer[0].equal_flag, 0);
        EXPECT_EQ(t.load(520, kMode), kCue | kZret);
        EXPECT_EQ(t.b.unsupported[4], 1u);
        EXPECT_EQ(t.load(520, kCount), 60u); // the catch-up kept the count going
    }
    {
        // Without ZRET the counter wraps at 65,536.
        Timers t;
        t.store(0, kComp, 0x8000);
        t.store(0, kMode, kCue);
        EXPECT_EQ(t.load(140000, kCount), 4464u);
        t.load(140000, kMode);
        EXPECT_EQ(t.b.timer[0].overflow_flag, 1);
        EXPECT_EQ(t.b.timer[0].equal_flag, 1);
        t.store(140000, kMode, kCue | 0xC00);
        EXPECT_EQ(t.b.timer[0].overflow_flag | t.b.timer[0].equal_flag, 0);
        EXPECT_EQ(t.load(140002, kCount), 4465u);
    }
    {
        // Below COMP neither flag is raised.
        Timers t;
        t.store(0, kComp, 1000);
        t.store(0, kMode, kCue);
        t.load(1998, kMode);
        EXPECT_EQ(t.b.timer[0].equal_flag, 0);
        t.load(2000, kMode);
        EXPECT_EQ(t.b.timer[0].equal_flag, 1);
    }
}

TEST(EeTimers, StoresRestartFromThePresent) {
    Timers t;
    t.store(0, kMode, kCue);
    t.store(1000, kCount, 7); // counts on from 7 at cycle 1000
    EXPECT_EQ(t.load(1010, kCount), 12u);
    t.store(1010, kMode, kCue | 1); // a new source starts from here
    EXPECT_EQ(t.load(1010 + 64, kCount), 14u);
    t.store(1100, kMode, 1); // stopped: the count holds
    EXPECT_EQ(t.load(90000, kCount), 14u);
    t.store(90000, kMode, kCue | 1); // enabled again: counts from the present
    EXPECT_EQ(t.load(90032, kCount), 15u);
    t.store(90032, kComp, 0x1234);
    EXPECT_EQ(t.load(0, kComp), 0x1234u);
    EXPECT_EQ(t.load(90064, kCount), 16u);
    EXPECT_EQ(t.b.stores, 6u);
}

TEST(EeTimers, FrequentReadsDoNotHoldALineTimer) {
    // Each MODE read catches up; the part of a line in progress must survive it.
    Timers t;
    t.store(0, kMode, kCue | 3);
    for (uint64_t now = 100; now < 4920115; now += 100)
        t.load(now, kMode);
    EXPECT_EQ(t.load(4920115, kCount), 262u);
}

TEST(EeTimers, RefusedFeaturesAreCounted) {
    Timers t;
    uint64_t v = 0;
    struct Case {
        bool store;
        uint32_t address, width, value;
        int reason;
    };
    const Case cases[] = {
        {false, kCount, 2, 0, 0},           // 16-bit load
        {true, kCount, 8, 0, 0},            // 64-bit store
        {false, 0x10000040, 4, 0, 0},       // no register there
        {false, kHold, 4, 0, 3},            // HOLD
        {true, kHold + 0x800, 4, 1, 3},     //   of any timer
        {true, kMode, 4, kCue | 0x04, 1},   // GATE
        {true, kMode, 4, kCue | 0x100, 2},  // CMPE
        {true, kMode, 4, kCue | 0x200, 2},  // OVFE
        {true, kMode, 4, 0x04 | 0x100, 1},  // GATE is looked at first
    };
    uint64_t expected[5] = {};
    for (const Case& k : cases) {
        int handled = k.store ? ps2_timer_store(&t.b, 0, k.address, k.width, k.value)
                              : ps2_timer_load(&t.b, 0, k.address, k.width, &v);
        EXPECT_EQ(handled, 0) << std::hex << k.address;
        ++expected[k.reason];
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.b.unsupported[i], expected[i]) << i;
    EXPECT_EQ(t.b.timer[0].mode, 0u);
    EXPECT_EQ(t.b.loads + t.b.stores, 0u);
    EXPECT_EQ(ps2_timer_load(&t.b, 0, 0x10002000, 4, &v), 0); // outside the window: not counted
    EXPECT_EQ(t.b.unsupported[0], expected[0]);
}

TEST(EeTimers, KernelHooksServeTheWindowAtTheVideoModesLineRate) {
    tvk_test::GuestEnv g;
    auto* k = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
    k->pal = 1; // as after SetGsCrt with mode 3
    ps2_kernel_install(&g.c, k);
    g.c.cycles = 1000;
    ps2_st(&g.c, 0xB0000810, 4, kCue | 3, 0x100); // timer 1 through the uncached view
    g.c.cycles += 5898240;                        // one PAL field: 312.5 lines
    EXPECT_EQ(ps2_ld(&g.c, 0x10000800, 4, 0, 0x104), 312u);
    k->pal60 = 1;                                  // the same lines in the NTSC field time
    g.c.cycles = 1000 + 4920115;
    EXPECT_EQ(ps2_ld(&g.c, 0x10000800, 4, 0, 0x104), 312u);
    tvk_test::Fault f = tvk_test::catch_fault([&] { ps2_ld(&g.c, 0x10000800, 2, 0, 0x108); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.addr, 0x10000800u);
    f = tvk_test::catch_fault([&] { ps2_st(&g.c, 0x10001010, 4, 0x180, 0x10C); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.pc, 0x10Cu);
    Ps2KernelStats st;
    ps2_kernel_stats(k, &st);
    EXPECT_EQ(st.timer_loads, 2u);
    EXPECT_EQ(st.timer_stores, 1u);
    EXPECT_EQ(st.timer_mode[1], kCue | 3);
    EXPECT_EQ(st.timer_unsupported[0], 1u);
    EXPECT_EQ(st.timer_unsupported[2], 1u);
    ps2_kernel_free(k);
    std::free(k);
}
