// The runtime header's inline helpers: arithmetic, the guest address map,
// unaligned and 128-bit accesses, and the multimedia operations.
#include "runtime/tests/guest_env.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;

// The helpers' last argument is the guest pc, which is what a fault reports. Calls made outside
// catch_fault must not fault at all, because trap_fault would then abort the whole test program.
TEST(Arithmetic, SignExtensionOverflowAndShifts) {
    EXPECT_EQ(ps2_sext32(0x80000000u), 0xFFFFFFFF80000000ull);
    // Bit 32 of the input is dropped before extending, so the low word 0x7FFFFFFF stays positive.
    EXPECT_EQ(ps2_sext32(0x17FFFFFFFull), 0x7FFFFFFFull);
    GuestEnv g;
    // A carry out is not signed overflow: 0xFFFFFFFF + 1 is -1 + 1, giving 0 without a fault.
    EXPECT_EQ(ps2_add32ov(&g.c, 0xFFFFFFFF, 1, 0), 0u);
    EXPECT_EQ(ps2_sub32ov(&g.c, 0, 1, 0), ~0ull);
    EXPECT_EQ(ps2_add64ov(&g.c, ~0ull, 1, 0), 0u);
    struct Ov {
        int which;
        // Each row steps exactly one past the signed limit of its width, for example 0x7FFFFFFF +
        // 1 for the 32-bit add.
        uint64_t a, b;
    } overflows[] = {
        {0, 0x7FFFFFFF, 1}, {1, 0x80000000, 1}, {2, 0x7FFFFFFFFFFFFFFFull, 1}, {3, 0x8000000000000000ull, 1}};
    for (const Ov& o : overflows) {
        Fault f = catch_fault([&] {
            switch (o.which) {
            case 0: ps2_add32ov(&g.c, o.a, o.b, 0x10); break;
            case 1: ps2_sub32ov(&g.c, o.a, o.b, 0x10); break;
            case 2: ps2_add64ov(&g.c, o.a, o.b, 0x10); break;
            default: ps2_sub64ov(&g.c, o.a, o.b, 0x10); break;
            }
        });
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_OVERFLOW)) << o.which;
        EXPECT_EQ(f.pc, 0x10u);
    }
    EXPECT_EQ(ps2_sar32(0x80000000u, 31), ~0ull);
    // Counts at or past the width are masked, not undefined.
    for (uint64_t s : {32ull, 40ull, 63ull, 64ull, 1000ull, ~0ull}) {
        // Both sides call the helper, so this pins only the masking. For s = 1000 the 32-bit count
        // becomes 8 and the 64-bit count becomes 40.
        EXPECT_EQ(ps2_sar32(0x80000000u, s), ps2_sar32(0x80000000u, s & 31)) << s;
        EXPECT_EQ(ps2_sar64(0x8000000000000000ull, s), ps2_sar64(0x8000000000000000ull, s & 63)) << s;
    }
    EXPECT_EQ(ps2_sar64(0x8000000000000000ull, 64), 0x8000000000000000ull);
    EXPECT_EQ(ps2_slts(~0ull, 0), 1u);
    EXPECT_EQ(ps2_slts(0, ~0ull), 0u);
}

TEST(Arithmetic, MultiplyPipelines) {
    GuestEnv g;
    Ps2Ctx& c = g.c;
    // Sentinels in pipeline 0 show whether the multiply on pipeline 1 spills into the wrong pair.
    c.lo[0] = 0x1111;
    c.hi[0] = 0x2222;
    ps2_mult(&c, 1, 0xFFFFFFFF, 3); // -1 * 3
    EXPECT_EQ(c.lo[1], ~0ull - 2);
    EXPECT_EQ(c.hi[1], ~0ull);
    EXPECT_EQ(c.lo[0], 0x1111u);
    EXPECT_EQ(c.hi[0], 0x2222u);
    ps2_multu(&c, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(c.lo[0], 1u);
    // The product is 0xFFFFFFFE00000001. Each half is sign-extended into its 64-bit register, even
    // though the multiply is unsigned.
    EXPECT_EQ(c.hi[0], 0xFFFFFFFFFFFFFFFEull);
    ps2_maddu(&c, 0, 1, 1); // 0xFFFFFFFE00000001 + 1
    EXPECT_EQ(c.lo[0], 2u);
    // This accumulates onto the -3 that ps2_mult left in pipeline 1, so the order of the calls
    // matters.
    ps2_madd(&c, 1, 2, 0xFFFFFFFF); // -3 + -2 = -5
    EXPECT_EQ(c.lo[1], ~0ull - 4);
    EXPECT_EQ(c.hi[1], ~0ull);
}

TEST(AddressMap, EdgesOfTheMap) {
    GuestEnv g;
    Ps2Ctx& c = g.c;
    std::memcpy(g.spr.get() + 0x3FFC, "\x78\x56\x34\x12", 4);
    EXPECT_EQ(ps2_ld(&c, 0x70003FFC, 4, 0, 0), 0x12345678u);
    g.put32(0x100000, 0xCAFEF00D);
    EXPECT_EQ(ps2_ld(&c, 0x30100000, 4, 0, 0), 0xCAFEF00Du);
    EXPECT_EQ(ps2_ld(&c, 0x80100000, 4, 1, 0), 0xFFFFFFFFCAFEF00Dull);
    // The word is little-endian, so byte 3 of 0xCAFEF00D is 0xCA, which the signed load extends.
    EXPECT_EQ(ps2_ld(&c, 0x00100003, 1, 1, 0), 0xFFFFFFFFFFFFFFCAull);

    // The 0x12000002 row is both misaligned and unmapped, since 0x12000000 gives an address fault.
    // Expecting an alignment fault there fixes the order: alignment is checked before the address
    // is resolved.
    struct Bad {
        uint32_t addr, width, kind;
    } bad[] = {
        {0x70004000, 4, PS2_FAULT_ADDRESS},   {0x00100002, 4, PS2_FAULT_ALIGNMENT},
        {0x12000002, 4, PS2_FAULT_ALIGNMENT}, {0x12000000, 4, PS2_FAULT_ADDRESS},
        {0x02000000, 1, PS2_FAULT_ADDRESS},   {0x31FFFFF8, 8, PS2_FAULT_ADDRESS + 0},
    };
    for (const Bad& b : bad) {
        Fault f = catch_fault([&] { (void)ps2_ld(&c, b.addr, b.width, 0, 0x99); });
        if (b.addr == 0x31FFFFF8) { // uncached view of RAM's last doubleword: fine
            EXPECT_FALSE(f.raised);
            continue;
        }
        EXPECT_EQ(f.kind, b.kind) << std::hex << b.addr;
        EXPECT_EQ(f.pc, 0x99u);
        EXPECT_EQ(f.addr, b.addr);
        // A store must fault with the same kind as the load at that address.
        f = catch_fault([&] { ps2_st(&c, b.addr, b.width, 0, 0x98); });
        EXPECT_EQ(f.kind, b.kind) << std::hex << b.addr;
    }
    // The uncached views never reach the I/O hooks.
    c.load_hook = [](Ps2Ctx*, uint32_t, uint32_t, uint64_t* v, uint32_t) {
        *v = 7;
        return 1;
    };
    g.put32(0, 0x1234);
    // Masking 0x30000000 or 0xB0000000 with 0x1FFFFFFF gives 0x10000000 in both cases, so a plain
    // mask can't tell them apart. The first must read RAM word 0, the second must go to the hook.
    EXPECT_EQ(ps2_ld(&c, 0x30000000, 4, 0, 0), 0x1234u);
    EXPECT_EQ(ps2_ld(&c, 0xB0000000, 4, 0, 0), 7u);
}

TEST(AddressMap, NeutralReadsDoNotCountAsProgress) {
    GuestEnv g;
    Ps2Ctx& c = g.c;
    c.load_hook = [](Ps2Ctx* cc, uint32_t a, uint32_t, uint64_t* v, uint32_t) {
        if (a == 0x1000F000)
            cc->io_neutral = 1;
        *v = 0;
        // Returning 0 tells ps2_ld that the hook did not take the address, which ends in an
        // address fault.
        return a != 0x1000F100 ? 1 : 0;
    };
    // A stale flag: ps2_ld has to clear it before calling the hook, or the first read would not
    // count as progress.
    c.io_neutral = 1;
    (void)ps2_ld(&c, 0x10000000, 4, 0, 0);
    EXPECT_EQ(c.progress, 1u);
    (void)ps2_ld(&c, 0x1000F000, 4, 0, 0);
    EXPECT_EQ(c.progress, 1u);
    (void)ps2_ld(&c, 0x10000000, 4, 0, 0);
    // The neutral mark covers one read only, so the next ordinary read counts again.
    EXPECT_EQ(c.progress, 2u);
    Fault f = catch_fault([&] { (void)ps2_ld(&c, 0x1000F100, 4, 0, 5); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.addr, 0x1000F100u);
}

// The pairs that the guest compiler emits for packed fields, run through the
// helpers, must move the same bytes as memcpy at every misalignment.
namespace {
struct PairRow {
    const char* func;
    const char* op;
    int offset;
};
const PairRow kPairs[] = {
#include "packed_pairs.inc"
};
} // namespace

TEST(Unaligned, CompilerPairsMatchMemcpy) {
    std::vector<std::string> funcs;
    // Only the last name is compared, so the rows of one function must be adjacent in the table; a
    // split group would be listed twice and break the count below.
    for (const PairRow& r : kPairs)
        if (funcs.empty() || funcs.back() != r.func)
            funcs.push_back(r.func);
    // Without this, an empty table would let the loops below pass without testing anything.
    ASSERT_EQ(funcs.size(), 5u);
    GuestEnv g;
    Ps2Ctx& c = g.c;
    // The 32 byte values are all different, so a byte taken from the wrong place shows up.
    uint8_t pattern[32];
    for (int i = 0; i < 32; ++i)
        pattern[i] = uint8_t(0x80 + i * 7);
    for (const std::string& fn : funcs) {
        bool wide = fn.find("64") != std::string::npos;
        unsigned size = wide ? 8 : 4;
        for (uint32_t mis = 0; mis < 8; ++mis) {
            // The pattern starts at 0x0FF8, so the access begins at pattern byte 8 + mis. Even 8
            // bytes at mis = 7 end at byte 23, leaving untouched bytes on both sides.
            uint32_t base = 0x1000 + mis;
            std::memcpy(g.ram.get() + 0x1000 - 8, pattern, 32);
            // Junk that the load pair must replace completely. Each partial load takes the
            // register left by the one before it, so leftovers would reach the final comparison.
            uint64_t reg = 0x5A5A5A5A5A5A5A5Aull;
            uint64_t value = 0x0123456789ABCDEFull ^ (uint64_t(mis) << 56);
            for (const PairRow& r : kPairs) {
                if (fn != r.func)
                    continue;
                uint32_t a = base + uint32_t(r.offset);
                std::string op = r.op;
                if (op == "lwl") reg = ps2_lwl(&c, a, reg, 0);
                else if (op == "lwr") reg = ps2_lwr(&c, a, reg, 0);
                else if (op == "ldl") reg = ps2_ldl(&c, a, reg, 0);
                else if (op == "ldr") reg = ps2_ldr(&c, a, reg, 0);
                else if (op == "swl") ps2_swl(&c, a, value, 0);
                else if (op == "swr") ps2_swr(&c, a, value, 0);
                else if (op == "sdl") ps2_sdl(&c, a, value, 0);
                else if (op == "sdr") ps2_sdr(&c, a, value, 0);
            }
            if (fn.rfind("load", 0) == 0) {
                uint64_t want = 0;
                std::memcpy(&want, pattern + 8 + mis, size);
                if (!wide)
                    want = ps2_sext32(want); // a 32-bit value lives sign-extended in its register
                EXPECT_EQ(reg, want) << fn << " misaligned by " << mis;
            } else {
                uint8_t want[32];
                std::memcpy(want, pattern, 32);
                std::memcpy(want + 8 + mis, &value, size);
                // Comparing all 32 bytes also catches a store that touches its neighbours.
                EXPECT_EQ(std::memcmp(g.ram.get() + 0x1000 - 8, want, 32), 0) << fn << " misaligned by " << mis;
            }
        }
    }
}

namespace {
using Pair = uint64_t[2];
using MmiFn = void (*)(uint64_t*, const uint64_t*, const uint64_t*);

void to_bytes(const uint64_t* r, uint8_t* b) { std::memcpy(b, r, 16); }

// Byte-array reference of each operation.
void ref_op(int op, const uint8_t* s, const uint8_t* t, uint8_t* d) {
    // The op number is an index into the fns table of the test below, so both must keep the same
    // order.
    for (int i = 0; i < 16; ++i) {
        switch (op) {
        case 0: d[i] = s[i] & t[i]; break;
        case 1: d[i] = s[i] | t[i]; break;
        case 2: d[i] = s[i] ^ t[i]; break;
        case 3: d[i] = uint8_t(~(s[i] | t[i])); break;
        case 4: d[i] = i < 8 ? t[i] : s[i - 8]; break;
        case 5: d[i] = i < 8 ? s[i + 8] : t[i]; break;
        case 6: d[i] = uint8_t(s[i] - t[i]); break;
        case 7: d[i] = uint8_t(std::min(255, s[i] + t[i])); break;
        // Word subtraction borrows across bytes, so it is done after this loop.
        case 8: break;
        // Repeats the first halfword of each half of t across that half: i = 13 reads byte 8 + 1 =
        // 9.
        case 9: d[i] = t[(i & 8) + (i & 1)]; break;
        }
    }
    if (op == 8) {
        for (int w = 0; w < 4; ++w) {
            uint32_t a, b;
            std::memcpy(&a, s + 4 * w, 4);
            std::memcpy(&b, t + 4 * w, 4);
            uint32_t r = a - b;
            std::memcpy(d + 4 * w, &r, 4);
        }
    }
}
} // namespace

TEST(Mmi, OperationsMatchByteReferenceAlsoInPlace) {
    const MmiFn fns[] = {ps2_pand, ps2_por, ps2_pxor, ps2_pnor, ps2_pcpyld,
                         ps2_pcpyud, ps2_psubb, ps2_paddub, ps2_psubw, ps2_pcpyh};
    std::mt19937_64 rng(5);
    for (int op = 0; op < 10; ++op) {
        for (int round = 0; round < 50; ++round) {
            Pair s = {rng(), rng()}, t = {rng(), rng()};
            if (round == 0) { // carries and saturation at every lane
                s[0] = s[1] = ~0ull;
                t[0] = t[1] = 0x0101010101010101ull;
            }
            uint8_t sb[16], tb[16], want[16], got[16];
            to_bytes(s, sb);
            to_bytes(t, tb);
            ref_op(op, sb, tb, want);
            Pair d;
            fns[op](d, s, t);
            to_bytes(d, got);
            EXPECT_EQ(std::memcmp(got, want, 16), 0) << "op " << op;
            // Destination equal to either source.
            Pair s2 = {s[0], s[1]}, t2 = {t[0], t[1]};
            // With rd = rs, ps2_pcpyld must not lose the low half of s by writing the low result
            // first, since the high result needs it.
            fns[op](s2, s2, t);
            to_bytes(s2, got);
            EXPECT_EQ(std::memcmp(got, want, 16), 0) << "op " << op << " rd = rs";
            fns[op](t2, s, t2);
            to_bytes(t2, got);
            EXPECT_EQ(std::memcmp(got, want, 16), 0) << "op " << op << " rd = rt";
        }
    }
}

TEST(Mmi, QfsrvEveryByteShift) {
    Pair s, t;
    uint8_t all[32];
    for (int i = 0; i < 32; ++i)
        all[i] = uint8_t(i * 9 + 1);
    // The expected result is the 16 bytes starting at sa: for sa = 4, bytes 4 to 15 of t, then
    // bytes 0 to 3 of s.
    std::memcpy(t, all, 16); // rt is the low half of rs:rt
    std::memcpy(s, all + 16, 16);
    for (uint32_t sa = 0; sa < 16; ++sa) {
        Pair d;
        ps2_qfsrv(d, s, t, sa);
        EXPECT_EQ(std::memcmp(d, all + sa, 16), 0) << "sa " << sa;
        Pair in = {s[0], s[1]};
        ps2_qfsrv(in, in, t, sa);
        EXPECT_EQ(std::memcmp(in, all + sa, 16), 0) << "in place, sa " << sa;
    }
}

TEST(Cop0, StatusFollowsInterruptEnable) {
    GuestEnv g;
    EXPECT_NE(ps2_cop0_read(&g.c, 12) & 0x10000, 0u);
    // Only the flag changes between the two reads, so the status bit must be derived from it when
    // register 12 is read.
    g.c.intr_disabled = 1;
    EXPECT_EQ(ps2_cop0_read(&g.c, 12) & 0x10000, 0u);
    EXPECT_EQ(ps2_cop0_read(&g.c, 28), 0u);
}
