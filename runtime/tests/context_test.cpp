// Calls, faults and the clock entry points, and game libraries built with the
// launcher's flags, loaded the way the runner loads them.
#include "runtime/tests/guest_env.h"
#include "tests/support/test_support.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;

namespace {

struct GameLib {
    void* handle = nullptr;
    const Ps2FuncEntry* funcs = nullptr;
    uint64_t count = 0;
    const uint32_t* variants = nullptr;

    explicit GameLib(const std::string& name) {
        std::string path = tvk_test::fixture(name);
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
            return;
        }
        funcs = static_cast<const Ps2FuncEntry*>(dlsym(handle, "ps2_module_functions"));
        auto* n = static_cast<const uint64_t*>(dlsym(handle, "ps2_module_function_count"));
        variants = static_cast<const uint32_t*>(dlsym(handle, "ps2_module_code_variants"));
        count = n ? *n : 0;
    }
    ~GameLib() {
        if (handle)
            dlclose(handle);
    }
    void attach(Ps2Ctx& c) const {
        c.funcs = funcs;
        c.func_count = count;
    }
};

class GameLibTest : public ::testing::TestWithParam<const char*> {};

void noop_fn(Ps2Ctx*) {}
void set_v0_fn(Ps2Ctx* c) { c->gpr[2][0] = 0x1234; }

#ifdef PS2_HOST_CALL_TRAMPOLINE
// Overwrites every caller-saved integer and SSE register, as any host code
// called from compiled code may.
void scribble_registers() {
    __asm__ volatile("movq $-1, %%rax\n\t"
                     "movq %%rax, %%rcx\n\tmovq %%rax, %%rdx\n\tmovq %%rax, %%rsi\n\tmovq %%rax, %%rdi\n\t"
                     "movq %%rax, %%r8\n\tmovq %%rax, %%r9\n\tmovq %%rax, %%r10\n\tmovq %%rax, %%r11\n\t"
                     "pcmpeqd %%xmm0, %%xmm0\n\tpcmpeqd %%xmm1, %%xmm1\n\tpcmpeqd %%xmm2, %%xmm2\n\t"
                     "pcmpeqd %%xmm3, %%xmm3\n\tpcmpeqd %%xmm4, %%xmm4\n\tpcmpeqd %%xmm5, %%xmm5\n\t"
                     "pcmpeqd %%xmm6, %%xmm6\n\tpcmpeqd %%xmm7, %%xmm7\n\tpcmpeqd %%xmm8, %%xmm8\n\t"
                     "pcmpeqd %%xmm9, %%xmm9\n\tpcmpeqd %%xmm10, %%xmm10\n\tpcmpeqd %%xmm11, %%xmm11\n\t"
                     "pcmpeqd %%xmm12, %%xmm12\n\tpcmpeqd %%xmm13, %%xmm13\n\tpcmpeqd %%xmm14, %%xmm14\n\t"
                     "pcmpeqd %%xmm15, %%xmm15"
                     :
                     :
                     : "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3",
                       "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
                       "xmm15", "cc");
    // The wider registers too, where there are any: host code built for any
    // processor (the C library's string functions among it) may use them.
    // The compiler of this file uses none of them, so none is declared.
    if (__builtin_cpu_supports("avx512f"))
        __asm__ volatile("vpternlogd $0xff, %%zmm0, %%zmm0, %%zmm0\n\t"
#define SCRIBBLE_Z(n) "vpternlogd $0xff, %%zmm" #n ", %%zmm" #n ", %%zmm" #n "\n\t"
                         SCRIBBLE_Z(1) SCRIBBLE_Z(2) SCRIBBLE_Z(3) SCRIBBLE_Z(4) SCRIBBLE_Z(5) SCRIBBLE_Z(6)
                         SCRIBBLE_Z(7) SCRIBBLE_Z(8) SCRIBBLE_Z(9) SCRIBBLE_Z(10) SCRIBBLE_Z(11) SCRIBBLE_Z(12)
                         SCRIBBLE_Z(13) SCRIBBLE_Z(14) SCRIBBLE_Z(15) SCRIBBLE_Z(16) SCRIBBLE_Z(17) SCRIBBLE_Z(18)
                         SCRIBBLE_Z(19) SCRIBBLE_Z(20) SCRIBBLE_Z(21) SCRIBBLE_Z(22) SCRIBBLE_Z(23) SCRIBBLE_Z(24)
                         SCRIBBLE_Z(25) SCRIBBLE_Z(26) SCRIBBLE_Z(27) SCRIBBLE_Z(28) SCRIBBLE_Z(29) SCRIBBLE_Z(30)
                         SCRIBBLE_Z(31)
#undef SCRIBBLE_Z
                         "kxnorw %%k0, %%k0, %%k0\n\tkxnorw %%k1, %%k1, %%k1\n\tkxnorw %%k2, %%k2, %%k2\n\t"
                         "kxnorw %%k3, %%k3, %%k3\n\tkxnorw %%k4, %%k4, %%k4\n\tkxnorw %%k5, %%k5, %%k5\n\t"
                         "kxnorw %%k6, %%k6, %%k6\n\tkxnorw %%k7, %%k7, %%k7" ::: "xmm0", "xmm1", "xmm2", "xmm3",
                         "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13",
                         "xmm14", "xmm15");
    else if (__builtin_cpu_supports("avx"))
        __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0\n\t"
#define SCRIBBLE_Y(n) "vpcmpeqd %%ymm" #n ", %%ymm" #n ", %%ymm" #n "\n\t"
                         SCRIBBLE_Y(1) SCRIBBLE_Y(2) SCRIBBLE_Y(3) SCRIBBLE_Y(4) SCRIBBLE_Y(5) SCRIBBLE_Y(6)
                         SCRIBBLE_Y(7) SCRIBBLE_Y(8) SCRIBBLE_Y(9) SCRIBBLE_Y(10) SCRIBBLE_Y(11) SCRIBBLE_Y(12)
                         SCRIBBLE_Y(13) SCRIBBLE_Y(14) SCRIBBLE_Y(15)
#undef SCRIBBLE_Y
                         ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                         "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
}
#endif

} // namespace

TEST_P(GameLibTest, LoadsWithImmediateBindingAndRuns) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    ASSERT_EQ(lib.count, 24u);
    ASSERT_TRUE(lib.variants);
    EXPECT_EQ(*lib.variants, 1u);
    GuestEnv g;
    lib.attach(g.c);

    // Direct call across parts: (3 + 4) * 2.
    int32_t args[2] = {3, 4};
    EXPECT_EQ(ps2_guest_call(&g.c, 0x00100000, 0x00100000, 2, args), 14u);
    EXPECT_EQ(g.c.call_depth, 0u);
    EXPECT_GT(g.c.cycles, 0u);

    // Through the table, and a jump through a register into another function.
    g.c.gpr[2][0] = 21;
    ps2_call(&g.c, 0x001003c0, 0);
    EXPECT_EQ(g.c.gpr[2][0], 42u);
    g.c.gpr[4][0] = 0x00100040;
    ps2_call(&g.c, 0x001000c0, 0);
    EXPECT_EQ(g.c.gpr[2][0], 84u);

    // A jump through a register to an address without a row.
    g.c.gpr[4][0] = 0x00100044;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x001000c0, 0); });
    EXPECT_TRUE(f.raised);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL));
    EXPECT_EQ(f.pc, 0x001000c4u);
    EXPECT_EQ(f.addr, 0x00100044u);
}

TEST_P(GameLibTest, DirectCallsCountTheDepth) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    // ps2_call is depth 1; a0 = 1023 direct recursions reach 1024.
    g.c.gpr[4][0] = 1023;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100080, 0); });
    EXPECT_FALSE(f.raised);
    EXPECT_EQ(g.c.call_depth, 0u);

    g.c.gpr[4][0] = 1024;
    f = catch_fault([&] { ps2_call(&g.c, 0x00100080, 0); });
    ASSERT_TRUE(f.raised);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL_DEPTH));
    EXPECT_EQ(f.addr, 1025u);
    EXPECT_EQ(f.pc, 0x0010008cu);
}

TEST_P(GameLibTest, GeneratedFormsBehave) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    Ps2Ctx& c = g.c;

    // Store and load back: halfword sign-extended, doubleword through the uncached view.
    c.gpr[4][0] = 0x30001000;
    c.gpr[5][0] = 0x1234fffe;
    g.put32(0xffc, 0xaabbccdd);
    g.put32(0xff8, 0x11223344);
    ps2_call(&c, 0x00100100, 0);
    EXPECT_EQ(c.gpr[2][0], 0xfffffffffffffffeull);
    EXPECT_EQ(c.gpr[3][0], 0xaabbccdd11223344ull);
    EXPECT_EQ(g.get32(0x1004), 0x1234fffeu);

    // Unmasked shift counts take their low bits only.
    c.gpr[4][0] = 0x80000000;
    c.gpr[5][0] = 33; // 32-bit shifts by 1, 64-bit by 33
    ps2_call(&c, 0x00100200, 0);
    EXPECT_EQ(c.gpr[2][0], 0xffffffffc0000000ull);
    EXPECT_EQ(c.gpr[3][0], 0u);
    EXPECT_EQ(c.gpr[6][0], 0u);
    c.gpr[4][0] = 0xffffffff80000000ull;
    c.gpr[5][0] = 0xffffffffffffffffull; // 31 and 63
    ps2_call(&c, 0x00100200, 0);
    EXPECT_EQ(c.gpr[2][0], ~0ull);
    EXPECT_EQ(c.gpr[3][0], ~0ull);
    EXPECT_EQ(c.gpr[7][0], 1u);

    // Division edge cases do not stop the host.
    struct Div {
        uint64_t a, b, lo, hi, ulo, uhi;
    } divs[] = {
        {7, 2, 3, 1, 3, 1},
        {0xfffffffffffffff9ull, 2, ~0ull - 2, ~0ull, 0x7ffffffcull, 1},
        {5, 0, ~0ull, 5, ~0ull, 5},
        {0xffffffff80000000ull, ~0ull, 0xffffffff80000000ull, 0, 0, 0xffffffff80000000ull},
    };
    for (const Div& d : divs) {
        c.gpr[4][0] = d.a;
        c.gpr[5][0] = d.b;
        ps2_call(&c, 0x001001c0, 0);
        EXPECT_EQ(c.gpr[2][0], d.lo) << d.a << " / " << d.b;
        EXPECT_EQ(c.gpr[3][0], d.hi) << d.a << " / " << d.b;
        EXPECT_EQ(c.gpr[6][0], d.ulo) << d.a << " /u " << d.b;
        EXPECT_EQ(c.gpr[7][0], d.uhi) << d.a << " /u " << d.b;
    }

    // Trapping add and the variant immediate.
    c.gpr[4][0] = 0x7fffffff;
    c.gpr[5][0] = 1;
    Fault f = catch_fault([&] { ps2_call(&c, 0x00100280, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_OVERFLOW));
    EXPECT_EQ(f.pc, 0x00100280u);
    c.call_depth = 0;
    c.gpr[4][0] = ~0ull;
    c.variant = 1;
    ps2_call(&c, 0x00100280, 0);
    EXPECT_EQ(c.gpr[2][0], 0u);
    EXPECT_EQ(c.gpr[3][0], 60u);

    // Jump table default.
    c.gpr[4][0] = 0x00100314;
    f = catch_fault([&] { ps2_call(&c, 0x00100300, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_JUMP));
    EXPECT_EQ(f.addr, 0x00100314u);
    c.call_depth = 0;
    c.gpr[4][0] = 0x00100310;
    ps2_call(&c, 0x00100300, 0);
    EXPECT_EQ(c.gpr[2][0], 1u);

    // QFSRV by three bytes, then PAND with the destination as a source.
    c.gpr[4][0] = 0x0706050403020100ull;
    c.gpr[4][1] = 0x0f0e0d0c0b0a0908ull;
    c.gpr[5][0] = 0x1716151413121110ull;
    c.gpr[5][1] = 0x1f1e1d1c1b1a1918ull;
    c.gpr[7][0] = 3;
    ps2_call(&c, 0x00100340, 0);
    EXPECT_EQ(c.gpr[6][0], 0x1a19181716151413ull);
    EXPECT_EQ(c.gpr[6][1], 0x0201001f1e1d1c1bull);
    EXPECT_EQ(c.gpr[4][0], 0x0706050403020100ull & 0x1716151413121110ull);

    // Unaligned word copy.
    const uint8_t src[4] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(g.ram.get() + 0x2001, src, 4);
    c.gpr[4][0] = 0x2001;
    c.gpr[5][0] = 0x3002;
    ps2_call(&c, 0x00100380, 0);
    EXPECT_EQ(std::memcmp(g.ram.get() + 0x3002, src, 4), 0);
    EXPECT_EQ(c.gpr[2][0], 0x44332211u);
}

TEST_P(GameLibTest, IdleLoopSkipsToTheDeadline) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    // The loop waits on a RAM word that only the tick sets.
    static GuestEnv* env;
    env = &g;
    g.c.tick_hook = [](Ps2Ctx* c) {
        env->put32(0x4000, 1);
        c->deadline = ~UINT64_C(0);
    };
    g.c.deadline = 1000000;
    g.c.gpr[4][0] = 0x4000;
    ps2_call(&g.c, 0x00100240, 0);
    EXPECT_EQ(g.c.gpr[2][0], 1u);
    EXPECT_GE(g.c.cycles, 1000000u);
    EXPECT_LT(g.c.cycles, 1000000u + 20);
    EXPECT_GT(g.c.idle_skipped, 900000u);
}

// Compiled code keeps guest registers in host registers across the block
// check's tick: the tick must still see the context as the guest left it, and
// the code must see the memory the tick wrote.
TEST_P(GameLibTest, LoopSeesWhatTheTickWrote) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    struct Seen {
        GuestEnv* env;
        int ticks;
        uint32_t intr_disabled, call_depth;
    };
    static Seen seen;
    seen = {&g, 0, 0, 0};
    g.c.tick_hook = [](Ps2Ctx* c) {
        // A loop that missed the word would tick again: end it instead of hanging.
        if (++seen.ticks > 1)
            ps2_fault(c, PS2_FAULT_BUDGET, 0, 0);
        seen.intr_disabled = c->intr_disabled;
        seen.call_depth = c->call_depth;
        seen.env->put32(0x4000, 1);
        c->deadline = c->cycles + 300;
    };
    g.c.deadline = 300;
    g.c.gpr[4][0] = 0x4000;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100400, 0); });
    EXPECT_FALSE(f.raised);
    EXPECT_EQ(seen.ticks, 1);
    EXPECT_EQ(seen.intr_disabled, 1u); // the DI of the passes before
    EXPECT_EQ(seen.call_depth, 1u);
    // One cycle, then 3 a pass: the pass that reaches 300 ticks and sees the word.
    EXPECT_EQ(g.c.gpr[2][0], 100u);
    EXPECT_EQ(g.c.gpr[3][0], 1u);
    EXPECT_EQ(g.c.cycles, 302u);
    EXPECT_EQ(g.c.intr_disabled, 1u);
    EXPECT_EQ(g.c.call_depth, 0u);
}

// Every block ticks while a loop turns interrupts off and on and makes nested
// direct calls: each tick must see the depth of the calls it sits in and the
// last DI or EI, even though compiled code changes both only in memory and
// the block check does not load them. Every fifth tick runs guest code of its
// own, as an interrupt handler does. With the depth limit at the deepest
// nesting, any depth a check or a call leaves behind faults.
TEST_P(GameLibTest, TicksSeeTheCallDepthAndInterruptStateOfEachBlock) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    struct Seen {
        std::vector<std::pair<uint32_t, uint32_t>> at; // (call_depth, intr_disabled) of each tick
        int nested;
    };
    static Seen seen;
    seen = {{}, 0};
    g.c.tick_hook = [](Ps2Ctx* c) {
        seen.at.emplace_back(c->call_depth, c->intr_disabled);
        c->deadline = 0;
        if (seen.at.size() % 5 == 0 && seen.nested == 0) {
            // Registers saved around it, as the kernel does for a handler.
            uint64_t gpr[32][2];
            std::memcpy(gpr, c->gpr, sizeof gpr);
            ++seen.nested;
            c->gpr[2][0] = 5;
            ps2_call(c, 0x00100040, 0);
            if (c->gpr[2][0] != 10)
                ps2_fault(c, PS2_FAULT_BUDGET, 0, 0);
            --seen.nested;
            std::memcpy(c->gpr, gpr, sizeof gpr);
        }
    };
    const uint32_t passes = 3000;
    g.c.max_call_depth = 4; // f_00100500, f_00100540, the doubling, a handler's call in its tick
    g.c.deadline = 0;
    g.c.intr_disabled = 0;
    g.c.gpr[4][0] = passes;
    g.c.gpr[3][0] = 0;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100500, 0); });
    ASSERT_FALSE(f.raised) << "fault " << f.kind << " at " << std::hex << f.pc;
    EXPECT_EQ(g.c.gpr[3][0], passes);
    EXPECT_EQ(g.c.call_depth, 0u);
    EXPECT_EQ(g.c.intr_disabled, 1u); // the last pass has a0 = 1

    // The ticks expected, block by block; the handler's own ticks come in
    // after every fifth.
    std::vector<std::pair<uint32_t, uint32_t>> want;
    uint32_t intr = 0;
    auto tick = [&](uint32_t depth) {
        want.emplace_back(depth, intr);
        if (want.size() % 5 == 0) {
            want.emplace_back(depth + 1, intr); // the doubling's block
        }
    };
    tick(1);
    for (uint32_t a0 = passes; a0 != 0; --a0) {
        tick(1);
        tick(1); // the DI or EI block, before its store
        intr = a0 & 1u;
        tick(1); // the call's block
        tick(2);
        tick(3);
        tick(2);
        tick(1); // back after the call
    }
    tick(1);
    ASSERT_EQ(seen.at.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(seen.at[i], want[i]) << "tick " << i;
}

// I/O hooks see the depth of the calls they sit in: after a direct call
// returns, its depth is gone from memory before the next guest access, even
// though the next pass makes the same call again (host code reached from an
// access, such as a thread switch, saves and restores it from memory).
TEST_P(GameLibTest, IoHooksSeeTheCallDepthAfterACallReturns) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    static std::vector<uint32_t> depths;
    depths.clear();
    g.c.store_hook = [](Ps2Ctx* c, uint32_t a, uint32_t w, uint64_t, uint32_t) {
        if (a != 0x10000000u || w != 4)
            return 0;
        depths.push_back(c->call_depth);
        return 1;
    };
    g.c.gpr[2][0] = 1;
    g.c.gpr[4][0] = 20;
    g.c.gpr[5][0] = 0x10000000;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100580, 0); });
    ASSERT_FALSE(f.raised);
    EXPECT_EQ(depths, std::vector<uint32_t>(20, 1u));
    EXPECT_EQ(g.c.call_depth, 0u);
}

// An I/O store that zeroes the deadline makes the next block tick, and the
// loop's registers come through the store's slow path unchanged.
TEST_P(GameLibTest, IoStoreThatZeroesTheDeadlineTicksNext) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    static std::vector<uint64_t> stored;
    static size_t stores_at_tick;
    stored.clear();
    stores_at_tick = 0;
    g.c.store_hook = [](Ps2Ctx* c, uint32_t a, uint32_t w, uint64_t v, uint32_t) {
        if (a != 0x10000000u || w != 4)
            return 0;
        stored.push_back(v);
        if (stored.size() == 3)
            c->deadline = 0;
        return 1;
    };
    g.c.tick_hook = [](Ps2Ctx* c) {
        stores_at_tick = stored.size();
        c->deadline = ~UINT64_C(0);
    };
    g.c.gpr[4][0] = 5;
    g.c.gpr[5][0] = 7;
    g.c.gpr[6][0] = 0x10000000;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100440, 0); });
    EXPECT_FALSE(f.raised);
    EXPECT_EQ(stored, (std::vector<uint64_t>{7, 14, 21, 28, 35}));
    EXPECT_EQ(stores_at_tick, 3u);
    EXPECT_EQ(g.c.gpr[2][0], 35u);
    EXPECT_EQ(g.c.gpr[4][0], 0u);
    EXPECT_EQ(g.c.cycles, 5u * 4u + 1u);
}

// Compiled code keeps the clock and more values than there are callee-saved
// registers in host registers through a loop, and floats in vector registers:
// a tick and an I/O load that overwrite every caller-saved register and move
// the clock and the deadline must leave the loop's values exact and the clock
// where they put it.
TEST_P(GameLibTest, LoopKeepsItsRegistersAcrossHostCalls) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    static int ticks, loads;
    ticks = loads = 0;
    g.c.tick_hook = [](Ps2Ctx* c) {
        ++ticks;
#ifdef PS2_HOST_CALL_TRAMPOLINE
        scribble_registers();
#endif
        c->cycles += 1000; // an interrupt handler ran
        c->deadline = c->cycles + 1;
    };
    g.c.load_hook = [](Ps2Ctx* c, uint32_t a, uint32_t w, uint64_t* v, uint32_t) {
        if (a != 0x10000000u || w != 4)
            return 0;
        ++loads;
#ifdef PS2_HOST_CALL_TRAMPOLINE
        scribble_registers();
#endif
        c->cycles += 100;
        *v = uint64_t(loads);
        return 1;
    };
    // The loop's load from I/O (the hook counts, and takes 100 cycles) and from
    // the scratchpad (served without the hook: every pass reads 5).
    const uint32_t passes = 20;
    g.spr[0x3FFC] = 5;
    for (uint32_t source : {0x10000000u, 0x70003FFCu}) {
        const bool io = source == 0x10000000u;
        ticks = loads = 0;
        g.c.cycles = 0;
        g.c.deadline = 1;
        const unsigned stepped[] = {3, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        for (unsigned r : stepped)
            g.c.gpr[r][0] = 1000 * r;
        g.c.gpr[2][0] = 0;
        g.c.gpr[4][0] = passes;
        g.c.gpr[5][0] = source;
        Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100480, 0); });
        ASSERT_FALSE(f.raised);
        g.c.call_depth = 0;
        EXPECT_EQ(ticks, int(passes) + 1) << std::hex << source; // the deadline is always one cycle ahead
        EXPECT_EQ(loads, io ? int(passes) : 0) << std::hex << source;
        for (unsigned k = 0; k < 10; ++k)
            EXPECT_EQ(g.c.gpr[stepped[k]][0], 1000 * stepped[k] + passes * (k + 1))
                << "register " << stepped[k] << std::hex << ", source " << source;
        EXPECT_EQ(g.c.gpr[2][0], io ? uint64_t(passes * (passes + 1) / 2) : 5u * passes) << std::hex << source;
        EXPECT_EQ(g.c.gpr[4][0], 0u);
        EXPECT_EQ(g.c.cycles, passes * (14u + 1000u + (io ? 100u : 0u)) + 1u + 1000u) << std::hex << source;
        EXPECT_EQ(g.c.deadline, g.c.cycles + 1);
    }
    // A load just past the scratchpad is no scratchpad load.
    g.c.gpr[4][0] = 1;
    g.c.gpr[5][0] = 0x70004000;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100480, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.pc, 0x001004a8u);
    g.c.call_depth = 0;
    // Floats: f1..f8 live in vector registers, whole or in part, across the
    // tick and the load, whose host code overwrites every vector register at
    // every width the processor has, and across the exact way of a product.
    ticks = loads = 0;
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return u;
    };
    g.c.cycles = 0;
    g.c.deadline = 1;
    for (unsigned k = 1; k <= 8; ++k) {
        g.c.fpr[k] = bits(float(1000 * k));
        g.c.fpr[k + 8] = bits(float(k));
    }
    g.c.fpr[17] = bits(0.5f);
    g.c.fpr[18] = bits(0.25f);
    g.c.fpr[21] = 0x7F000000u;
    g.c.fcr31 = 0;
    g.c.gpr[2][0] = 0;
    g.c.gpr[4][0] = passes;
    g.c.gpr[5][0] = 0x10000000u;
    Fault ff = catch_fault([&] { ps2_call(&g.c, 0x001005c0, 0); });
    ASSERT_FALSE(ff.raised);
    g.c.call_depth = 0;
    EXPECT_EQ(ticks, 2 * int(passes) + 1);
    EXPECT_EQ(loads, int(passes));
    // Small integers and quarters: exact whatever the order.
    float sum17 = 0.5f, sum18 = 0.25f;
    for (uint32_t p = 1; p <= passes; ++p)
        for (unsigned k = 1; k <= 8; ++k) {
            sum17 += float(1000 * k + p * k);
            sum18 += float(1000 * k + p * k) + (k == 1 ? float(p) : 0.0f);
        }
    for (unsigned k = 1; k <= 8; ++k) {
        EXPECT_EQ(g.c.fpr[k], bits(float(1000 * k + passes * k))) << "f" << k;
        EXPECT_EQ(g.c.fpr[k + 8], bits(float(k))) << "f" << k + 8;
    }
    EXPECT_EQ(g.c.fpr[17], bits(sum17));
    EXPECT_EQ(g.c.fpr[18], bits(sum18));
    // The overflow saturates and raises O with its sticky bit; the sums
    // after it clear O, the sticky bit stays.
    EXPECT_EQ(g.c.fpr[20], 0x7FFFFFFFu);
    EXPECT_EQ(g.c.fcr31, uint32_t(PS2F_OVERFLOW >> 11));
    EXPECT_EQ(g.c.gpr[2][0], uint64_t(passes * (passes + 1) / 2));
    EXPECT_EQ(g.c.deadline, g.c.cycles + 1);
}


// Every width of access to the scratchpad from compiled code, against the same
// accesses to RAM (directly and through the other segments), and the faults
// just outside it.
TEST_P(GameLibTest, ScratchpadAccessesInEveryWidth) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    const uint64_t value = 0x8877665544332211ull;
    struct Case {
        uint32_t address;
        uint32_t fault; // 0: none
        uint32_t fault_pc;
    };
    const Case cases[] = {
        {0x70000000, 0, 0},
        {0x70003FF8, 0, 0}, // the last doubleword
        {0x00200000, 0, 0},
        {0x01FFFFF8, 0, 0}, // the last doubleword of RAM
        {0x20200008, 0, 0}, // RAM through another segment: the stub's quick way
        {0x80200000, 0, 0},
        {0xA1FFFFF8, 0, 0},
        {0x30200000, 0, 0}, // RAM through the slow path
        {0x02000000, PS2_FAULT_ADDRESS, 0x001004c0},
        {0x81FFFFFC, PS2_FAULT_ALIGNMENT, 0x001004c0},
        {0x00200004, PS2_FAULT_ALIGNMENT, 0x001004c0},
        {0x70004000, PS2_FAULT_ADDRESS, 0x001004c0},
        {0x6FFFFFF8, PS2_FAULT_ADDRESS, 0x001004c0},
        {0x70000004, PS2_FAULT_ALIGNMENT, 0x001004c0},
    };
    for (const Case& k : cases) {
        g.c.gpr[4][0] = k.address;
        g.c.gpr[5][0] = value;
        g.c.gpr[6][0] = 0xAB;
        g.c.gpr[7][0] = 0xCDEF;
        Fault f = catch_fault([&] { ps2_call(&g.c, 0x001004c0, 0); });
        g.c.call_depth = 0;
        EXPECT_EQ(f.raised, k.fault != 0) << std::hex << k.address;
        if (k.fault) {
            EXPECT_EQ(f.kind, k.fault) << std::hex << k.address;
            EXPECT_EQ(f.pc, k.fault_pc) << std::hex << k.address;
            continue;
        }
        EXPECT_EQ(g.c.gpr[2][0], value) << std::hex << k.address;
        EXPECT_EQ(g.c.gpr[3][0], 0xFFFFFFFF88776655ull) << std::hex << k.address;
        EXPECT_EQ(g.c.gpr[8][0], 0x4433u) << std::hex << k.address;
        EXPECT_EQ(g.c.gpr[9][0], 0xFFFFFFFFFFFFFF88ull) << std::hex << k.address;
        EXPECT_EQ(g.c.gpr[10][0], 0x8877CDEF4433AB11ull) << std::hex << k.address;
        const uint8_t* at = (k.address >> 28) == 7 ? g.spr.get() + (k.address & 0x3FFF)
                                                   : g.ram.get() + (k.address & 0x01FFFFFF);
        uint64_t stored;
        std::memcpy(&stored, at, 8);
        EXPECT_EQ(stored, g.c.gpr[10][0]) << std::hex << k.address;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, GameLibTest, ::testing::Values("rt_game_native.so", "rt_game_x86_64.so"));

TEST(GameLib, LauncherCheckLibraryFaultsUnsupported) {
    GameLib lib("rt_check.so");
    ASSERT_TRUE(lib.handle);
    ASSERT_EQ(lib.count, 1u);
    EXPECT_EQ(lib.variants, nullptr);
    GuestEnv g;
    lib.attach(g.c);
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100000, 0x00100000); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_UNSUPPORTED));
    EXPECT_EQ(f.pc, 0x00100000u);
}

#ifdef PS2_GUEST_FLOAT_MODE
// Compiled code runs in its own float mode, set by ps2_call on the way in
// from the host and undone on the way out; the host code it reaches (ticks,
// I/O hooks, syscalls, functions in the table) runs in the host's.
TEST_P(GameLibTest, CompiledCodeRunsInItsFloatModeAndHostCodeInTheHosts) {
    GameLib lib(GetParam());
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    static std::vector<std::pair<char, unsigned>> seen;
    seen.clear();
    auto mode = [] { return _mm_getcsr() & ~PS2_MXCSR_FLAGS; };
    static unsigned (*now)() = +mode;
    g.c.tick_hook = [](Ps2Ctx* c) {
        seen.emplace_back('t', now());
        c->deadline = ~UINT64_C(0);
    };
    g.c.store_hook = [](Ps2Ctx*, uint32_t, uint32_t, uint64_t, uint32_t) {
        seen.emplace_back('s', now());
        return 1;
    };
    g.c.syscall_hook = [](Ps2Ctx*, uint32_t, uint32_t) { seen.emplace_back('y', now()); };
    const unsigned host = mode();
    ASSERT_EQ(host, PS2_HOST_MXCSR);

    g.c.deadline = 0; // the first block ticks
    g.c.gpr[4][0] = 2;
    g.c.gpr[5][0] = 1;
    g.c.gpr[6][0] = 0x10000000; // two I/O stores
    ps2_call(&g.c, 0x00100440, 0);
    EXPECT_EQ(mode(), host);
    ps2_call(&g.c, 0x001002c0, 0);
    EXPECT_EQ(mode(), host);
    std::vector<std::pair<char, unsigned>> want = {
        {'t', PS2_HOST_MXCSR}, {'s', PS2_HOST_MXCSR}, {'s', PS2_HOST_MXCSR}, {'y', PS2_HOST_MXCSR}};
    EXPECT_EQ(seen, want);

    // A host function in the table is called as compiled code is, in the
    // guest's mode; a host caller already in that mode keeps it.
    seen.clear();
    Ps2FuncEntry row = {0x00100000u, [](Ps2Ctx*) { seen.emplace_back('f', now()); }};
    g.c.funcs = &row;
    g.c.func_count = 1;
    ps2_call(&g.c, 0x00100000, 0);
    EXPECT_EQ(mode(), host);
    _mm_setcsr(PS2_GUEST_MXCSR);
    ps2_call(&g.c, 0x00100000, 0);
    EXPECT_EQ(mode(), PS2_GUEST_MXCSR);
    _mm_setcsr(host);
    want = {{'f', PS2_GUEST_MXCSR}, {'f', PS2_GUEST_MXCSR}};
    EXPECT_EQ(seen, want);

    // A fault leaves compiled code in the host's mode.
    _mm_setcsr(PS2_GUEST_MXCSR);
    Fault f = catch_fault([&] { ps2_fault(&g.c, PS2_FAULT_BREAK, 0, 0); });
    EXPECT_TRUE(f.raised);
    EXPECT_EQ(mode(), host);
    _mm_setcsr(host);
}
#endif

TEST(GameLib, IoAccessesReachTheHooks) {
    GameLib lib("rt_game_native.so");
    ASSERT_TRUE(lib.handle);
    GuestEnv g;
    lib.attach(g.c);
    struct Access {
        char kind;
        uint32_t addr, width;
        uint64_t value;
    };
    static std::vector<Access> log;
    log.clear();
    g.c.load_hook = [](Ps2Ctx*, uint32_t a, uint32_t w, uint64_t* v, uint32_t) {
        log.push_back({'l', a, w, 0});
        *v = 0;
        return 1;
    };
    g.c.store_hook = [](Ps2Ctx*, uint32_t a, uint32_t w, uint64_t v, uint32_t) {
        log.push_back({'s', a, w, v});
        return 1;
    };
    // A load into r0 and a discarded quadword load, both from I/O.
    g.c.gpr[4][0] = 0x10000000;
    g.c.gpr[5][0] = 0xb0006000;
    ps2_call(&g.c, 0x00100140, 0);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, 'l');
    EXPECT_EQ(log[0].addr, 0x10000000u);
    EXPECT_EQ(log[1].addr, 0x10006000u);
    EXPECT_EQ(log[2].addr, 0x10006008u);
    EXPECT_EQ(g.c.progress, 3u);

    // A quadword store to the VIF1 FIFO: two doublewords, low half first.
    log.clear();
    g.c.gpr[4][0] = 0x10005000;
    g.c.gpr[5][0] = 0x1111111111111111ull;
    g.c.gpr[5][1] = 0x2222222222222222ull;
    ps2_call(&g.c, 0x00100180, 0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].kind, 's');
    EXPECT_EQ(log[0].addr, 0x10005000u);
    EXPECT_EQ(log[0].width, 8u);
    EXPECT_EQ(log[0].value, 0x1111111111111111ull);
    EXPECT_EQ(log[1].addr, 0x10005008u);
    EXPECT_EQ(log[1].value, 0x2222222222222222ull);
}

TEST(Calls, TableLookupEdges) {
    GuestEnv g;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100000, 0x1234); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL));
    EXPECT_EQ(f.pc, 0x1234u);
    EXPECT_EQ(f.addr, 0x00100000u);

    Ps2FuncEntry rows[] = {{0x100, noop_fn}, {0x200, noop_fn}, {0xfffffff0u, set_v0_fn}};
    g.c.funcs = rows;
    g.c.func_count = 3;
    f = catch_fault([&] { ps2_call(&g.c, 0x180, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL));
    EXPECT_EQ(f.addr, 0x180u);
    g.c.call_depth = 0;
    ps2_call(&g.c, 0xfffffff0u, 0);
    EXPECT_EQ(g.c.gpr[2][0], 0x1234u);
    EXPECT_EQ(g.c.call_depth, 0u);

    // Every row of a longer table is found, and nothing between rows.
    static uint32_t hit;
    std::vector<Ps2FuncEntry> many;
    for (uint32_t i = 0; i < 97; ++i)
        many.push_back({0x1000 + 16 * i, [](Ps2Ctx* cc) { hit = uint32_t(cc->gpr[9][0]); }});
    g.c.funcs = many.data();
    g.c.func_count = many.size();
    for (uint32_t i = 0; i < 97; ++i) {
        g.c.gpr[9][0] = i + 1;
        hit = 0;
        ps2_call(&g.c, 0x1000 + 16 * i, 0);
        EXPECT_EQ(hit, i + 1);
        f = catch_fault([&] { ps2_call(&g.c, 0x1000 + 16 * i + 4, 0); });
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL));
        g.c.call_depth = 0;
    }
    f = catch_fault([&] { ps2_call(&g.c, 0xFFC, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL));
    g.c.call_depth = 0;
    g.c.funcs = rows;
    g.c.func_count = 3;

    // A limit of its own.
    g.c.max_call_depth = 5;
    g.c.call_depth = 5;
    f = catch_fault([&] { ps2_call(&g.c, 0x100, 0x77); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL_DEPTH));
    EXPECT_EQ(f.addr, 6u);
}

// A target found once is found faster the next time; what was found in one
// table must not leak into a call through another, or through the same table
// after it changed or shrank.
TEST(Calls, LookupFollowsTheTableOfEachCall) {
    GuestEnv g;
    static int which;
    Ps2GuestFn one = [](Ps2Ctx*) { which = 1; }, two = [](Ps2Ctx*) { which = 2; };
    Ps2FuncEntry a[] = {{0x100, noop_fn}, {0x200, noop_fn}, {0x300, one}};
    Ps2FuncEntry b[] = {{0x300, two}, {0x400, noop_fn}, {0x500, noop_fn}};
    Ps2FuncEntry other_at_row[] = {{0x100, noop_fn}, {0x200, noop_fn}, {0x380, two}};
    struct Step {
        const Ps2FuncEntry* rows;
        uint64_t count;
        int want; // 0: a call fault
    };
    const Step steps[] = {
        {a, 3, 1},            // found at row 2
        {a, 3, 1},            // again
        {b, 3, 2},            // another table holds it at row 0
        {a, 3, 1},            // back
        {other_at_row, 3, 0}, // row 2 of this table holds another address
        {a, 2, 0},            // the table shrank below the row
        {a, 3, 1},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        g.c.funcs = steps[i].rows;
        g.c.func_count = steps[i].count;
        g.c.call_depth = 0;
        which = 0;
        Fault f = catch_fault([&] { ps2_call(&g.c, 0x300, 0x40); });
        EXPECT_EQ(which, steps[i].want) << "step " << i;
        EXPECT_EQ(f.raised, steps[i].want == 0) << "step " << i;
        if (f.raised) {
            EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL)) << "step " << i;
        }
    }
    // The same table with a row swapped in place, as an override does.
    a[2].fn = two;
    g.c.funcs = a;
    g.c.func_count = 3;
    g.c.call_depth = 0;
    ps2_call(&g.c, 0x300, 0);
    EXPECT_EQ(which, 2);
}

#ifdef PS2_HOST_CALL_TRAMPOLINE
namespace {

struct SavedCallSeen {
    uint64_t args[4];
    uintptr_t frame;
};
SavedCallSeen saved_seen;

__attribute__((noinline)) uint64_t saved_call_target(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    saved_seen = {{a, b, c, d}, reinterpret_cast<uintptr_t>(__builtin_frame_address(0))};
    scribble_registers();
    return a + b + c + d;
}

// The way in that compiled code calls the host through, with the given
// registers (rcx, rdx, rsi, rdi, r8..r11, xmm0..xmm15 in in[0..39]), the
// function in rax and the stack misaligned by skew: every register but rax
// comes back as it was (out[0..39]); the result is returned.
uint64_t call_host_entry(void (*entry)(), const uint64_t* in, uint64_t* out, uint64_t skew) {
    // buf: in at 0, out from 40, the skew at 80, the entry at 81.
    alignas(16) uint64_t buf[82] = {};
    std::memcpy(buf, in, 40 * sizeof(uint64_t));
    buf[80] = skew;
    buf[81] = reinterpret_cast<uint64_t>(entry);
    uint64_t (*fn)(uint64_t, uint64_t, uint64_t, uint64_t) = saved_call_target;
    uint64_t result;
    __asm__ volatile(
                     "movq 0(%%rbx), %%rcx\n\tmovq 8(%%rbx), %%rdx\n\t"
                     "movq 16(%%rbx), %%rsi\n\tmovq 24(%%rbx), %%rdi\n\t"
                     "movq 32(%%rbx), %%r8\n\tmovq 40(%%rbx), %%r9\n\t"
                     "movq 48(%%rbx), %%r10\n\tmovq 56(%%rbx), %%r11\n\t"
                     "movdqu 64(%%rbx), %%xmm0\n\tmovdqu 80(%%rbx), %%xmm1\n\t"
                     "movdqu 96(%%rbx), %%xmm2\n\tmovdqu 112(%%rbx), %%xmm3\n\t"
                     "movdqu 128(%%rbx), %%xmm4\n\tmovdqu 144(%%rbx), %%xmm5\n\t"
                     "movdqu 160(%%rbx), %%xmm6\n\tmovdqu 176(%%rbx), %%xmm7\n\t"
                     "movdqu 192(%%rbx), %%xmm8\n\tmovdqu 208(%%rbx), %%xmm9\n\t"
                     "movdqu 224(%%rbx), %%xmm10\n\tmovdqu 240(%%rbx), %%xmm11\n\t"
                     "movdqu 256(%%rbx), %%xmm12\n\tmovdqu 272(%%rbx), %%xmm13\n\t"
                     "movdqu 288(%%rbx), %%xmm14\n\tmovdqu 304(%%rbx), %%xmm15\n\t"
                     "movq %%rsp, %%r12\n\t"
                     "leaq -128(%%rsp), %%rsp\n\t"
                     "andq $-16, %%rsp\n\t"
                     "subq 640(%%rbx), %%rsp\n\t"
                     "call *648(%%rbx)\n\t"
                     "movq %%r12, %%rsp\n\t"
                     "movq %%rcx, 320(%%rbx)\n\tmovq %%rdx, 328(%%rbx)\n\t"
                     "movq %%rsi, 336(%%rbx)\n\tmovq %%rdi, 344(%%rbx)\n\t"
                     "movq %%r8, 352(%%rbx)\n\tmovq %%r9, 360(%%rbx)\n\t"
                     "movq %%r10, 368(%%rbx)\n\tmovq %%r11, 376(%%rbx)\n\t"
                     "movdqu %%xmm0, 384(%%rbx)\n\tmovdqu %%xmm1, 400(%%rbx)\n\t"
                     "movdqu %%xmm2, 416(%%rbx)\n\tmovdqu %%xmm3, 432(%%rbx)\n\t"
                     "movdqu %%xmm4, 448(%%rbx)\n\tmovdqu %%xmm5, 464(%%rbx)\n\t"
                     "movdqu %%xmm6, 480(%%rbx)\n\tmovdqu %%xmm7, 496(%%rbx)\n\t"
                     "movdqu %%xmm8, 512(%%rbx)\n\tmovdqu %%xmm9, 528(%%rbx)\n\t"
                     "movdqu %%xmm10, 544(%%rbx)\n\tmovdqu %%xmm11, 560(%%rbx)\n\t"
                     "movdqu %%xmm12, 576(%%rbx)\n\tmovdqu %%xmm13, 592(%%rbx)\n\t"
                     "movdqu %%xmm14, 608(%%rbx)\n\tmovdqu %%xmm15, 624(%%rbx)\n\t"
                     : "=a"(result)
                     : "a"(fn), "b"(buf)
                     : "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "r12", "xmm0", "xmm1", "xmm2", "xmm3",
                       "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
                       "xmm15", "cc", "memory");
    std::memcpy(out, buf + 40, 40 * sizeof(uint64_t));
    return result;
}

} // namespace

// The trampoline: the arguments and the result pass, the callee finds its
// stack aligned whatever the caller's was, and every other caller-saved
// register comes back as it was. The load and store ways in: aligned
// scratchpad accesses served on the spot, anything else passed to the
// function, every register but rax kept either way.
TEST(Calls, HostCallSavedKeepsRegisters) {
    GuestEnv g;
    uint64_t in[40], out[40];
    for (int i = 0; i < 40; ++i)
        in[i] = 0x0101010101010101ull * uint64_t(i + 1);
    auto expect_kept = [&](const char* what) {
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(out[i], in[i]) << what << ", word " << i;
    };
    auto expect_passed = [&](const char* what, uint64_t result) {
        EXPECT_EQ(saved_seen.args[0], in[3]) << what; // rdi
        EXPECT_EQ(saved_seen.args[1], in[2]) << what; // rsi
        EXPECT_EQ(saved_seen.args[2], in[1]) << what; // rdx
        EXPECT_EQ(saved_seen.args[3], in[0]) << what; // rcx
        EXPECT_EQ(result, in[0] + in[1] + in[2] + in[3]) << what;
        EXPECT_EQ(saved_seen.frame % 16, 0u) << what;
    };
    for (uint64_t skew : {0, 8}) {
        saved_seen = {};
        uint64_t r = call_host_entry(ps2_host_call_saved, in, out, skew);
        expect_passed(skew ? "call, skewed" : "call", r);
        expect_kept(skew ? "call, skewed" : "call");
    }

    // rcx, rdx, rsi, rdi: the width (or the value), the width and pc, the address, the context.
    const uint64_t pc = uint64_t(0x00100010) << 32;
    in[3] = reinterpret_cast<uint64_t>(&g.c);
    in[2] = 0x70000010;
    in[1] = pc | 4;
    g.put32(0x100, 0);
    std::memcpy(g.spr.get() + 0x10, "\x78\x56\x34\x12", 4);
    saved_seen = {};
    EXPECT_EQ(call_host_entry(ps2_host_load_saved, in, out, 8), 0x12345678u);
    EXPECT_EQ(saved_seen.frame, 0u); // the function was not called
    expect_kept("scratchpad load");

    in[1] = 0xCAFEF00D; // the value
    in[0] = pc | 4;
    call_host_entry(ps2_host_store_saved, in, out, 0);
    EXPECT_EQ(saved_seen.frame, 0u);
    uint32_t word;
    std::memcpy(&word, g.spr.get() + 0x10, 4);
    EXPECT_EQ(word, 0xCAFEF00Du);
    expect_kept("scratchpad store");

    // RAM, misaligned and out of range go to the function.
    const uint64_t others[] = {0x00100000, 0x70000012, 0x70004000, 0x6FFFFFFC};
    for (uint64_t address : others) {
        in[2] = address;
        in[1] = pc | 4;
        saved_seen = {};
        uint64_t r = call_host_entry(ps2_host_load_saved, in, out, 8);
        expect_passed("load passed on", r);
        expect_kept("load passed on");
        in[0] = pc | 4;
        saved_seen = {};
        r = call_host_entry(ps2_host_store_saved, in, out, 0);
        expect_passed("store passed on", r);
        expect_kept("store passed on");
    }
}
#endif

TEST(Calls, GuestCallArguments) {
    GuestEnv g;
    Ps2FuncEntry rows[] = {{0x100, set_v0_fn}};
    g.c.funcs = rows;
    g.c.func_count = 1;
    for (int r = 0; r < 32; ++r)
        g.c.gpr[r][0] = g.c.gpr[r][1] = 0x5555;
    int32_t args[10] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(ps2_guest_call(&g.c, 0x100, 0x100, 10, args), 0x1234u);
    EXPECT_EQ(g.c.gpr[4][0], ~0ull);
    EXPECT_EQ(g.c.gpr[4][1], 0x5555u);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(g.c.gpr[4 + i][0], uint64_t(i));
    EXPECT_EQ(g.c.gpr[12][0], 0x5555u);
    EXPECT_EQ(g.c.gpr[3][0], 0x5555u);

    g.c.gpr[4][0] = 0x5555;
    ps2_guest_call(&g.c, 0x100, 0x100, 0, nullptr);
    EXPECT_EQ(g.c.gpr[4][0], 0x5555u);
}

TEST(Calls, OverrideTable) {
    auto other = [](Ps2Ctx*) {};
    Ps2GuestFn other_fn = other;
    Ps2FuncEntry rows[] = {{0x100, noop_fn}, {0x200, set_v0_fn}};
    Ps2FuncEntry ov[] = {{0x200, other_fn}, {0x300, other_fn}, {0x200, noop_fn}};
    Ps2GuestFn replaced[3];
    Ps2FuncEntry* t = ps2_override_table(rows, 2, ov, 3, replaced);
    ASSERT_TRUE(t);
    EXPECT_EQ(t[0].address, 0x100u);
    EXPECT_EQ(t[0].fn, &noop_fn);
    EXPECT_EQ(t[1].address, 0x200u);
    EXPECT_EQ(t[1].fn, &noop_fn);
    EXPECT_EQ(replaced[0], &set_v0_fn);
    EXPECT_EQ(replaced[1], nullptr);
    EXPECT_EQ(replaced[2], other_fn);
    EXPECT_EQ(rows[1].fn, &set_v0_fn); // the input stays as it was
    std::free(t);

    Ps2FuncEntry* empty = ps2_override_table(nullptr, 0, ov, 1, replaced);
    ASSERT_TRUE(empty);
    EXPECT_EQ(replaced[0], nullptr);
    std::free(empty);
}

TEST(Faults, NamesAndSyscallWithoutHook) {
    EXPECT_STREQ(ps2_fault_name(0), "unknown");
    EXPECT_STREQ(ps2_fault_name(16), "unknown");
    EXPECT_STREQ(ps2_fault_name(12), "call depth");
    EXPECT_STREQ(ps2_fault_name(7), "unsupported");
    EXPECT_STREQ(ps2_fault_name(15), "stop");
    GuestEnv g;
    Fault f = catch_fault([&] { ps2_syscall(&g.c, 0x1000, 0x3c); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
    EXPECT_EQ(f.pc, 0x1000u);
    EXPECT_EQ(f.addr, 0x3cu);
}

TEST(FaultsDeathTest, WithoutHookPrintsAndAborts) {
    GuestEnv g;
    g.c.fault_hook = nullptr;
    EXPECT_DEATH(ps2_fault(&g.c, PS2_FAULT_CALL_DEPTH, 0x00100abc, 0x401),
                 "ps2 runtime: unhandled call depth fault at pc=00100abc addr=00000401");
    // A hook that returns is no way out either.
    g.c.fault_hook = [](Ps2Ctx*, uint32_t, uint32_t, uint32_t) {};
    EXPECT_DEATH(ps2_fault(&g.c, 99, 1, 2), "ps2 runtime: unhandled unknown fault at pc=00000001 addr=00000002");
}

TEST(Clock, TickWithoutHookStopsTicking) {
    GuestEnv g;
    g.c.deadline = 0;
    PS2_BLOCK(&g.c, 0x100, 0);
    EXPECT_EQ(g.c.progress, 1u);
    EXPECT_EQ(g.c.deadline, ~0ull);
    PS2_BLOCK(&g.c, 0x100, 4);
    EXPECT_EQ(g.c.progress, 1u);
}

TEST(Clock, IdleSkipsWholePeriods) {
    GuestEnv g;
    Ps2Ctx& c = g.c;
    c.deadline = 10000;
    c.cycles = 900;
    ps2_idle(&c, 0x1000);
    c.cycles = 1000;
    ps2_idle(&c, 0x1000);
    EXPECT_EQ(c.cycles, 9900u);
    EXPECT_EQ(c.idle_skipped, 8900u);
    EXPECT_EQ(c.idle_clock, 9900u);

    // A tick between two passes: no skip.
    c.cycles = 100;
    c.idle_skipped = 0;
    ps2_idle(&c, 0x1000);
    c.cycles = 200;
    ++c.progress;
    ps2_idle(&c, 0x1000);
    EXPECT_EQ(c.cycles, 200u);
    // Another loop, loop 0, or no deadline: no skip either.
    c.cycles = 300;
    ps2_idle(&c, 0x2000);
    EXPECT_EQ(c.cycles, 300u);
    c.cycles = 400;
    ps2_idle(&c, 0);
    c.cycles = 500;
    ps2_idle(&c, 0);
    EXPECT_EQ(c.cycles, 500u);
    c.deadline = ~0ull;
    ps2_idle(&c, 0x3000);
    c.cycles = 600;
    ps2_idle(&c, 0x3000);
    EXPECT_EQ(c.cycles, 600u);
    EXPECT_EQ(c.idle_skipped, 0u);
}
