// The kernel's interrupt, alarm, memory and system calls: answers as tables of
// direct syscalls, and what happens later in guest runs (kernel_run.h).
#include "runtime/kernel_internal.h"
#include "runtime/tests/kernel_run.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace tvk_kernel_test;
using ps2_kernel_detail::HwAccess;

namespace {

// No guest code runs in the direct tests, so this address only labels the syscall; a fault raised
// inside the call is expected to report it as its pc.
constexpr uint32_t kPc = 0x00123450;
// Loaded into v0 before each direct call. A call that gives no answer leaves it there, which tells
// "no answer" apart from an answer of 0.
constexpr uint64_t kUnchanged = 0x5EED5EED5EED5EEDull;

// A kernel installed in a context but not running: syscalls straight into the hook.
struct Direct {
    GuestEnv g;
    Ps2Kernel* k = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
    // Installing wires the kernel into the context but starts no thread, so a test can read and
    // set the kernel's fields between calls.
    Direct() { ps2_kernel_install(&g.c, k); }
    ~Direct() { std::free(k); }
    // v0 after the call; kUnchanged when the call left it alone.
    uint64_t sys(int32_t n, std::initializer_list<uint64_t> args = {}) {
        // The number goes into v1 sign-extended, so -26 reaches the kernel as a negative 64-bit
        // value, as the interrupt-side call numbers need.
        g.c.gpr[3][0] = static_cast<uint64_t>(static_cast<int64_t>(n));
        // Arguments fill registers 4 upwards: the first four are a0 to a3 and a fifth lands in
        // register 8, the t0 of the guest scripts. Registers that get no argument keep the values
        // of the previous call.
        int r = 4;
        for (uint64_t a : args)
            g.c.gpr[r++][0] = a;
        g.c.gpr[2][0] = kUnchanged;
        ps2_syscall(&g.c, kPc, 0);
        return g.c.gpr[2][0];
    }
};

// Answers are compared as whole 64-bit registers, so an expected -1 must be 0xFFFFFFFFFFFFFFFF and
// not 0x00000000FFFFFFFF.
uint64_t sx(int32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(v)); }

// EE hardware with a GS, standing in for the real layer.
struct FakeHw {
    uint32_t d_stat = 0;
    bool gs = true;
    uint64_t imr = 0xFF00;
    uint64_t csr = 0x2008;
    // Counts the vblank starts the kernel reports to the hardware layer.
    int vblanks = 0;
    // Handed out once: the poll returns it and sets it back to 0, so one pending GS interrupt is
    // delivered one time.
    int irq_pending = 0;
    // Grows with each interrupt poll, so a test can tell whether the kernel kept the value written
    // by the latest one.
    uint32_t seen_written = 0;
};
// Global because the access functions below are lambdas without captures, which is what lets them
// convert to plain function pointers.
FakeHw fake;

// The entries are positional and must keep the member order of HwAccess: D_STAT pointer, GS
// present, vblank start, GS register read, GS register write, interrupt poll.
const HwAccess fake_access = {
    [](Ps2Ctx*) -> uint32_t* { return &fake.d_stat; },
    [](Ps2Ctx*) { return fake.gs ? 1 : 0; },
    [](Ps2Ctx*) {
        ++fake.vblanks;
        // Bit 3 is the vblank flag in CSR. Setting it here lets a test see whether the kernel
        // reads CSR before or after it reports the vblank.
        fake.csr |= 8;
    },
    [](Ps2Ctx*, uint32_t offset) -> uint64_t { return offset == 0x1010 ? fake.imr : offset == 0x1000 ? fake.csr : 0; },
    [](Ps2Ctx*, uint32_t offset, uint64_t v) {
        if (offset == 0x1010)
            fake.imr = v;
    },
    [](Ps2Ctx*, uint32_t* seen) {
        *seen = ++fake.seen_written;
        int r = fake.irq_pending;
        fake.irq_pending = 0;
        return r;
    },
};

// Puts the stand-in in place for one test.
struct WithFakeHw {
    WithFakeHw() {
        fake = FakeHw{};
        ps2_kernel_detail::hw_access = &fake_access;
    }
    ~WithFakeHw() { ps2_kernel_detail::hw_access = &ps2_kernel_detail::hw_real; }
};

// What a handler saw, through its syscall 126.
struct Seen {
    // The clock at the syscall, not at the handler's entry. The blocks before it charge
    // 6+6+3+6+3+6+4 = 34 cycles, which is kLogAllCycles.
    uint64_t cycles;
    uint32_t gp, sp, ra, intr;
};
// Shared by all tests in this file, so a test that installs serve_126 clears it first.
std::vector<Seen> seen;

int serve_126(Ps2Ctx* c, void*, int32_t n, uint32_t) {
    // 0 means not served: the kernel then handles the number itself, so calls such as SetAlarm
    // still work with this hook in place.
    if (n != 126)
        return 0;
    seen.push_back(Seen{c->cycles, uint32_t(c->gpr[28][0]), uint32_t(c->gpr[29][0]), uint32_t(c->gpr[31][0]),
                        c->intr_disabled});
    return 1;
}

} // namespace

// Ids are the record index plus one, and INTC and DMAC handlers draw on the same 128 records. The
// keys give the order within a chain, lower first.
TEST(KernelSystem, HandlerRecordsAndTheirIds) {
    Direct d;
    d.g.c.gpr[28][0] = 0x00345678;
    // The key of the first handler. The nth registration gets 2^40 + 2n, so the third has base +
    // 4; one put in front of a chain gets one less than that chain's first key, so the second has
    // base - 1. The fourth asks for the front too, but its DMAC chain is empty and it gets base +
    // 6.
    const uint64_t base = 2 + (UINT64_C(1) << 40);
    EXPECT_EQ(d.sys(16, {2, kLogArg, 0, 0x11}), 1u);
    EXPECT_EQ(d.sys(16, {2, kLogArg, 0, 0x12}), 2u); // next = 0: runs before handler 1
    EXPECT_EQ(d.sys(16, {2, kLogArg, 1, 0x13}), 3u); // runs after both
    EXPECT_EQ(d.sys(18, {2, kLogArg, 0, 0x14}), 4u); // a DMAC channel is not an INTC cause
    EXPECT_EQ(d.sys(16, {3, kLogArg, 0, 0x15}), 5u);
    EXPECT_EQ(d.k->handlers[0].key, base);
    EXPECT_EQ(d.k->handlers[1].key, base - 1);
    EXPECT_EQ(d.k->handlers[2].key, base + 4);
    EXPECT_EQ(d.k->handlers[3].key, base + 6);
    EXPECT_EQ(d.k->handlers[4].key, base + 8);
    EXPECT_EQ(d.k->handlers[3].kind, 1u);
    EXPECT_EQ(d.k->handlers[1].arg, 0x12u);
    EXPECT_EQ(d.k->handlers[1].gp, 0x00345678u);

    struct Case {
        int32_t n;
        uint32_t cause, id;
        int32_t v0;
    };
    // Syscall 17 removes INTC handlers and 19 DMAC handlers. The id alone is not enough: kind and
    // cause must match the record too, and a refused removal leaves it in place. Ids 2 and 4 are
    // free afterwards.
    const Case removals[] = {
        {17, 3, 1, -1},   // wrong cause
        {17, 2, 4, -1},   // a DMAC record
        {19, 2, 4, 0},    // removed
        {19, 2, 4, -1},   // already gone
        {17, 2, 0, -1},   // no id 0
        {17, 2, 129, -1}, // nor 129
        {17, 2, 2, 0},
    };
    for (const Case& c : removals)
        EXPECT_EQ(d.sys(c.n, {c.cause, c.id}), sx(c.v0)) << c.n << " " << c.id;
    // Free records are taken again from the first; 128 is the limit.
    EXPECT_EQ(d.sys(18, {5, kLogArg, 0, 0}), 2u);
    EXPECT_EQ(d.sys(16, {2, kLogArg, 0, 0}), 4u);
    for (uint32_t id = 6; id <= 128; ++id)
        ASSERT_EQ(d.sys(16, {7, kLogArg, 1, 0}), id);
    EXPECT_EQ(d.sys(16, {7, kLogArg, 1, 0}), sx(-1));
    // The full table refuses a DMAC handler as well, since both kinds share it.
    EXPECT_EQ(d.sys(18, {7, kLogArg, 1, 0}), sx(-1));
}

TEST(KernelSystem, IntcAndDmacMasks) {
    Direct d;
    struct Case {
        int32_t n;
        uint32_t cause;
        int32_t v0;
        uint32_t mask;
    };
    // The answer is 1 only when the mask bit really changes. Enabling cause 2 gives 0x4 and then
    // answers 0 the second time; cause 3 makes it 0xC. Causes run from 0 to 14, so 15 and
    // 0xFFFFFFFF change nothing. The negative numbers act as their positive partners.
    const Case cases[] = {
        {20, 2, 1, 0x4},   {20, 2, 0, 0x4},  {20, 15, 0, 0x4}, {-26, 3, 1, 0xC}, {20, 0xFFFFFFFF, 0, 0xC},
        {21, 2, 1, 0x8},   {21, 2, 0, 0x8},  {-27, 3, 1, 0x0}, {21, 14, 0, 0x0}, {20, 14, 1, 0x4000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.sys(c.n, {c.cause}), sx(c.v0)) << c.n << " " << c.cause;
        EXPECT_EQ(d.k->intc_mask, c.mask) << c.n << " " << c.cause;
    }
    // Without EE hardware there is no D_STAT to change.
    for (int32_t n : {22, 23, -28, -29})
        EXPECT_EQ(d.sys(n, {1}), 0u) << n;
    WithFakeHw hw;
    // A pending status bit of channel 1. It must survive every mask change below.
    fake.d_stat = 0x2;
    // Here mask is the expected D_STAT. The enable bit of a channel is bit 16 + channel, so
    // channel 5 gives 0x00200000 and channel 0 adds 0x00010000. Channel 10 does not exist and
    // answers 0.
    const Case dmac[] = {
        {22, 5, 1, 0x00200002}, {22, 5, 0, 0x00200002}, {-28, 10, 0, 0x00200002}, {22, 0, 1, 0x00210002},
        {23, 5, 1, 0x00010002}, {-29, 5, 0, 0x00010002}, {-29, 0, 1, 0x00000002},
    };
    for (const Case& c : dmac) {
        EXPECT_EQ(d.sys(c.n, {c.cause}), sx(c.v0)) << c.n << " " << c.cause;
        EXPECT_EQ(fake.d_stat, c.mask) << c.n << " " << c.cause;
    }
}

TEST(KernelSystem, StackAndHeapSetup) {
    {
        Direct d;
        EXPECT_EQ(d.sys(61, {0x300000, 0xFFFFFFFF}), 0x2000000u); // no stack top yet
        // A stack address of -1 puts the stack at the end of RAM. The answer is the top less 16
        // bytes: 0x2000000 - 0x10 = 0x1FFFFF0.
        EXPECT_EQ(d.sys(60, {0xFFFFFFFF80001234ull, 0xFFFFFFFF, 0x4000}), 0x1FFFFF0u);
        EXPECT_EQ(d.g.c.gpr[28][0], 0xFFFFFFFF80001234ull); // gp takes the whole low half
        EXPECT_EQ(d.k->stack_top, 0x2000000u);
        // A heap size of -1 means up to the stack. The end is 0x10000 below the stack top,
        // although the stack asked for was only 0x4000.
        EXPECT_EQ(d.sys(61, {0x300000, 0xFFFFFFFF}), 0x1FF0000u);
        EXPECT_EQ(d.sys(62), 0x1FF0000u);
    }
    {
        Direct d;
        // With an explicit base the top is base plus size: 0x1000000 + 0x10000 = 0x1010000, less
        // 16 for the answer.
        EXPECT_EQ(d.sys(60, {0x10000, 0x1000000, 0x10000}), 0x100FFF0u);
        EXPECT_EQ(d.sys(61, {0x300000, 0xFFFFFFFF}), 0x1000000u);
        // An explicit size ends the heap at start plus size, and syscall 62 then reports that end.
        EXPECT_EQ(d.sys(61, {0x300000, 0x1000}), 0x301000u);
        EXPECT_EQ(d.sys(62), 0x301000u);
    }
}

TEST(KernelSystem, SetupThreadFillsTheCallersRecord) {
    KernelRun r;
    uint32_t status = 0x39000;
    Script main;
    // The args entry must come right before the call that needs a2, here the stack size. Syscall
    // 48 with id 0 asks about the calling thread, and syscall 4 ends the run.
    main.args(0x8000).sys(60, 0x00345678, 0x01800000).sys(48, 0, status).quiet(4, 0);
    r.run(main);
    EXPECT_EQ(r.log(), (Words{0x01807FF0, 1}));
    EXPECT_EQ(r.g.get32(status + 8), 0x01800000u);  // stack
    EXPECT_EQ(r.g.get32(status + 12), 0x8000u);     // stack size
    EXPECT_EQ(r.g.get32(status + 16), 0x00345678u); // gp
}

TEST(KernelSystem, SmallCallsAnswerAsTables) {
    Direct d;
    struct Case {
        int32_t n;
        std::vector<uint64_t> args;
        uint64_t v0;
    };
    // Rows run in order on one kernel, and the checks after the loop depend on what they leave
    // behind. Syscall 91 keeps 0x12 of 0x112, sets bit 31 and sign-extends the result.
    const Case cases[] = {
        {91, {0x112}, 0xFFFFFFFF80000012ull},
        {100, {}, kUnchanged},
        {-104, {}, kUnchanged},
        {112, {}, 0},          // GsGetIMR without a GS
        {124, {1, 2}, sx(-1)}, // Deci2Call
        {124, {}, sx(-1)},
        {116, {0, 0x00200000}, kUnchanged},
        {116, {256, 0x00200000}, kUnchanged},
        {116, {255, 0x00200000}, kUnchanged},
        {115, {0x3B000, 0x3B008}, kUnchanged},
    };
    for (const Case& c : cases) {
        uint64_t v0 = 0;
        // An initializer list cannot be built from a vector at run time, so the argument count
        // picks the call; the last branch passes two arguments.
        if (c.args.empty())
            v0 = d.sys(c.n);
        else if (c.args.size() == 1)
            v0 = d.sys(c.n, {c.args[0]});
        else
            v0 = d.sys(c.n, {c.args[0], c.args[1]});
        EXPECT_EQ(v0, c.v0) << c.n;
    }
    EXPECT_EQ(d.k->deci2_refused, 2u);
    // Entry 0 stays empty after the rows for 0 and 256, so an index past 255 does not wrap round
    // to it.
    EXPECT_EQ(d.k->syscall_table[0], 0);
    EXPECT_EQ(d.k->syscall_table[255], 0x00200000);
    EXPECT_EQ(d.k->vsync_flag_addr, 0x3B000u);
    EXPECT_EQ(d.k->vsync_csr_addr, 0x3B008u);
    Ps2KernelStats st;
    ps2_kernel_stats(d.k, &st);
    EXPECT_EQ(st.deci2_refused, 2u);
    EXPECT_EQ(st.calls[124], 2u);
    EXPECT_EQ(st.calls[0x98], 1u); // -104 counts under its low 8 bits

    d.g.put32(0x3C000, 0x00C0FFEE);
    EXPECT_EQ(d.sys(74, {0x3C000}), kUnchanged);
    EXPECT_EQ(d.k->osd_config, 0x00C0FFEEu);
    d.sys(75, {0x3C010});
    EXPECT_EQ(d.g.get32(0x3C010), 0x00C0FFEEu);
    // The address is two bytes off a word boundary. The fault carries the pc of the syscall
    // because the kernel touches memory on its behalf.
    Fault f = catch_fault([&] { d.sys(74, {0x3C002}); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ALIGNMENT));
    EXPECT_EQ(f.pc, kPc);
    f = catch_fault([&] { d.sys(75, {0x02000000}); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));

    // GsPutIMR needs a GS.
    f = catch_fault([&] { d.sys(113, {0x7F00}); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
    EXPECT_EQ(f.pc, kPc);
    // For an unsupported syscall the fault address field holds the call number.
    EXPECT_EQ(f.addr, 113u);
    WithFakeHw hw;
    fake.imr = 0x0000123400007F00ull;
    EXPECT_EQ(d.sys(112), 0x0000123400007F00ull);
    // GsPutIMR answers the previous mask and stores all 64 bits of the new one.
    EXPECT_EQ(d.sys(113, {0xFFFFFFFF00001F00ull}), 0x0000123400007F00ull);
    EXPECT_EQ(fake.imr, 0xFFFFFFFF00001F00ull);
}

TEST(KernelSystem, VideoModeRestartsTheField) {
    Direct d;
    d.g.c.cycles = 1000;
    d.sys(2, {1, 3, 1});
    EXPECT_EQ(d.k->pal, 1u);
    // The next vblank is kept in fifths of a cycle: cycle 1000 counts as 5000, plus one PAL field.
    EXPECT_EQ(d.k->vblank_next5, 5000 + PS2_FIELD5_PAL);
    EXPECT_EQ(d.k->crt_interlace, 1u);
    EXPECT_EQ(d.k->crt_mode, 3u);
    EXPECT_EQ(d.k->crt_field, 1u);
    EXPECT_EQ(d.k->crt_set, 1u);
    d.g.c.cycles = 2000;
    d.sys(2, {0, 3, 0}); // already PAL: the field goes on
    // Setting the same standard again at cycle 2000 must not restart the field, or repeated calls
    // would keep putting the vblank off.
    EXPECT_EQ(d.k->vblank_next5, 5000 + PS2_FIELD5_PAL);
    d.sys(2, {0, 0x50, 0}); // unknown: counted, taken as NTSC
    EXPECT_EQ(d.k->crt_unsupported, 1u);
    EXPECT_EQ(d.k->pal, 0u);
    EXPECT_EQ(d.k->vblank_next5, 10000 + PS2_FIELD5_NTSC);
    d.g.c.cycles = 3000;
    d.sys(2, {0, 2, 0}); // already NTSC
    EXPECT_EQ(d.k->vblank_next5, 10000 + PS2_FIELD5_NTSC);
    // With this flag PAL runs at the NTSC field time. The switch still restarts the field, now
    // from cycle 3000, which is 15000 fifths.
    d.k->pal60 = 1;
    d.sys(2, {0, 3, 0}); // PAL60 keeps the NTSC field time
    EXPECT_EQ(d.k->vblank_next5, 15000 + PS2_FIELD5_NTSC);
    Ps2KernelStats st;
    ps2_kernel_stats(d.k, &st);
    EXPECT_EQ(st.kernel_unsupported, 1u);
}

TEST(KernelSystem, TlbEntriesAreCheckedAgainstTheFixedMap) {
    Direct d;
    // The page frame number sits from bit 6 up: 0x00100000 gives 0x100 << 6 | 0x1E = 0x401E. Bit 1
    // is the valid bit, which the row for invalid pages clears.
    auto lo = [](uint32_t phys) { return (phys >> 12) << 6 | 0x1E; }; // valid, dirty, cached
    struct Case {
        uint32_t index, mask, hi, lo0, lo1;
        int32_t v0;
        uint64_t mismatches;
    };
    // A valid page that maps anywhere but its fixed place is only counted; the entry is still
    // stored and the call answers its index. With mask 0x6000 each page is 16 KiB, so the odd page
    // starts at 0x00104000. Entries run from 0 to 47.
    const Case cases[] = {
        {48, 0, 0x00100000, lo(0x00100000), lo(0x00101000), -1, 0},       // no such entry
        {1, 0, 0x00100000, lo(0x00100000), lo(0x00101000), 1, 0},         // identity, both valid
        {2, 0x6000, 0x00100000, lo(0x00100000), lo(0x00104000), 2, 0},     // 16 KiB pages
        {3, 0, 0x20100000, lo(0x00100000), lo(0x00101000), 3, 0},          // the uncached view
        {4, 0, 0x70000000, 0x80000006, 0, 4, 0},                           // the scratchpad
        {5, 0, 0x70004000, 0x80000006, 0, 5, 1},                           //   elsewhere
        {6, 0, 0x00100000, lo(0x00200000), lo(0x00101000), 6, 1},          // even page elsewhere
        {7, 0, 0x00100000, lo(0x00100000), lo(0x00301000), 7, 1},          // odd page elsewhere
        {8, 0, 0x00100000, lo(0x00200000) & ~2u, lo(0x00301000) & ~2u, 8, 0}, // invalid pages
        {47, 0, 0x80000000, lo(0x00300000), lo(0x00300000), 47, 0},        // kernel segment
    };
    for (const Case& c : cases) {
        // The counter adds up over the rows, so each row checks its own increase.
        uint64_t before = d.k->tlb_mismatches;
        EXPECT_EQ(d.sys(86, {c.index, c.mask, c.hi, c.lo0, c.lo1}), sx(c.v0)) << c.index;
        EXPECT_EQ(d.k->tlb_mismatches - before, c.mismatches) << c.index;
    }
    EXPECT_EQ(d.k->tlb[2][0], 0x6000u);
    EXPECT_EQ(d.k->tlb[2][1], 0x00100000u);
    EXPECT_EQ(d.k->tlb[2][3], lo(0x00104000));
}

TEST(KernelSystem, AlarmDueTimeCountsLines) {
    Direct d;
    d.g.c.gpr[28][0] = 0x4242;
    struct Case {
        uint32_t pal, pal60, time;
        uint64_t due;
    };
    // time × line_cycles / line_count past the clock, for each video mode
    const Case cases[] = {
        {0, 0, 10, 187432},  {0, 0, 0x10005, 93716}, {1, 0, 10, 188743},
        {1, 1, 10, 157443}, {0, 0, 0, 0},
    };
    uint32_t index = 0;
    for (const Case& c : cases) {
        d.k->pal = c.pal;
        d.k->pal60 = c.pal60;
        // A different clock for each row shows that the due time is relative to the moment of the
        // call.
        d.g.c.cycles = 5000 + index;
        // The answer is the index of the alarm record. Only the low 16 bits of the time count:
        // 0x10005 is 5 lines, half the 187432 cycles of 10 lines.
        ASSERT_EQ(d.sys(252, {c.time, kLogAll, 0x77}), index);
        const Ps2Alarm& a = d.k->alarms[index];
        EXPECT_EQ(a.state, 1u);
        EXPECT_EQ(a.due, 5000 + index + c.due) << index;
        EXPECT_EQ(a.time, c.time & 0xFFFF);
        EXPECT_EQ(a.gp, 0x4242u);
        EXPECT_EQ(a.arg, 0x77u);
        ++index;
    }
    // Takes the records left over, so that the next call finds all 64 in use.
    for (; index < 64; ++index)
        ASSERT_EQ(d.sys(252, {1, kLogAll, 0}), index);
    EXPECT_EQ(d.sys(252, {1, kLogAll, 0}), sx(-1));
}

TEST(KernelSystem, AlarmsFireAtTheirCycleAndFreeTheirRecord) {
    KernelRun r;
    seen.clear();
    r.k->iop_ext_syscall = serve_126;
    // The first vblank ends the run; without this the main thread would sleep for good once its
    // alarms are done.
    r.k->vblank_hook = [](Ps2Ctx* c, void*) { ps2_fault(c, PS2_FAULT_STOP, 0, 0); };
    Script main;
    main.gp(0x5151).args(0x78).sys(252, 0, kLogAll); // due at once: the next block's tick
    // Gives the first alarm blocks to fire in, so that record 0 is free before the next SetAlarm.
    main.op(Spin, 10);
    main.args(0x77).sys(252, 10, kLogAll); // record 0 is free again
    main.args(0x79).sys(252, 20, kLogAll);
    main.quiet(50);
    Fault f = r.run(main);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // The first alarm runs in the tick of the block after SetAlarm, before its answer is logged.
    EXPECT_EQ(r.log(), (Words{0, 0, 0x78, 0, 0, 1, 0, 10, 0x77, 1, 20, 0x79}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_LT(seen[0].cycles, 100 + kLogAllCycles);
    // While the thread sleeps the clock jumps to each alarm's own cycle.
    EXPECT_EQ(seen[1].cycles, r.k->alarms[0].due + kLogAllCycles);
    // A fired record only has its state cleared; its due time can still be read after the run.
    EXPECT_EQ(seen[2].cycles, r.k->alarms[1].due + kLogAllCycles);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.gp, 0x5151u);
        // Handlers run on a stack of their own, not on that of the thread they interrupt.
        EXPECT_EQ(s.sp, 0x74FF0u);
        EXPECT_EQ(s.ra, 0u);
        EXPECT_EQ(s.intr, 1u);
    }
    for (const Ps2Alarm& a : r.k->alarms)
        EXPECT_EQ(a.state, 0u);
    EXPECT_EQ(r.k->handler_calls, 3u);
}

TEST(KernelSystem, IntcChainRunsInKeyOrderAndStopsOnANegativeAnswer) {
    KernelRun r;
    seen.clear();
    r.k->iop_ext_syscall = serve_126;
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        // The first vblank start runs the chain. The second stops the run before its handlers are
        // called, which is why three calls are counted and the new cause stays pending.
        if (c->kernel->vblank_count == 2)
            ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    };
    Script main;
    main.gp(0x6161);
    main.args(0, 0x11).quiet(16, 2, kLogAll);
    main.args(0, 0x12).quiet(16, 2, kLogAll);         // first
    main.args(1, 0xFFFFFFFF).quiet(16, 2, kLogAll);   // last but one: ends the chain
    main.args(1, 0x14).quiet(16, 2, kLogAll);         // never reached
    main.args(0, 0x15).quiet(16, 3, kLogAll);         // VBLANK end: not enabled
    main.sys(20, 2).quiet(50);
    Fault f = r.run(main);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // The leading 1 is the answer of syscall 20. Each handler then logs cause, argument and 0, and
    // answers its argument, so 0xFFFFFFFF is the -1 that ends the chain.
    EXPECT_EQ(r.log(), (Words{1, 2, 0x12, 0, 2, 0x11, 0, 2, -1, 0}));
    EXPECT_EQ(r.k->handler_stops, 1u);
    EXPECT_EQ(r.k->handler_calls, 3u);
    EXPECT_EQ(r.k->intc_stat, 0xCu); // VBLANK end still pending behind its mask, and the new start
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].gp, 0x6161u);
    EXPECT_EQ(seen[0].cycles, 4920115 + kLogAllCycles);
}

TEST(KernelSystem, SyscallOverridesCallTheGuest) {
    KernelRun r;
    Script main;
    main.quiet(116, 0x7E, 0x00200000).quiet(0x7E, 0x55);   // the logging function now serves 126
    main.quiet(116, 0x20, 0x00200000).quiet(0x20, 0x56);   // even over a kernel call
    main.quiet(116, 0x7D, 0x80200000).quiet(0x7D, 0x57);   // a kernel-segment entry is ignored
    Fault f = r.run(main);
    // The quiet calls log no answer, so these words come from the override itself, which got a0
    // from the script.
    EXPECT_EQ(r.log(), (Words{0x55, 0x56}));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
    EXPECT_EQ(f.addr, 0x7Du);
    EXPECT_EQ(f.pc, kSyscallPc);
    // A call is counted even when a guest override serves it.
    EXPECT_EQ(r.k->calls[0x7E], 1u);
    EXPECT_EQ(r.k->threads[2].in_use, 0u); // CreateThread itself never ran
}

TEST(KernelSystem, VsyncFlagIsWrittenAtEachVblankStart) {
    {
        KernelRun r;
        r.g.put32(0x3B008, 0xAAAA);
        Script main;
        main.quiet(115, 0x3B000, 0x3B008).op(WaitWord, 0x3B000).load(0x3B000).load(0x3B008).quiet(4, 0);
        r.run(main);
        EXPECT_EQ(r.log(), (Words{1, 0xAAAA})); // no GS: no CSR copy
        EXPECT_EQ(r.k->vblank_count, 1u);
    }
    {
        WithFakeHw hw;
        KernelRun r;
        Script main;
        main.quiet(115, 0x3B000, 0x3B008).op(WaitWord, 0x3B000).load(0x3B008).load(0x3B00C).quiet(4, 0);
        fake.csr = 0x0000005500002000ull;
        r.run(main);
        EXPECT_EQ(r.log(), (Words{0x2008, 0x55}));
        EXPECT_EQ(fake.vblanks, 1);
    }
    {
        WithFakeHw hw;
        KernelRun r;
        // 0x3B004 is word-aligned but not aligned for the 64-bit CSR copy. The fault comes from
        // the vblank, not from a guest instruction, so its pc is 0.
        Fault f = r.run(Script().quiet(115, 0x3B000, 0x3B004).quiet(50));
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ALIGNMENT));
        EXPECT_EQ(f.pc, 0u);
        EXPECT_EQ(f.addr, 0x3B004u);
    }
}

TEST(KernelSystem, DmacAndGsInterruptsReachTheirHandlers) {
    WithFakeHw hw;
    KernelRun r;
    seen.clear();
    r.k->iop_ext_syscall = serve_126;
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        if (c->kernel->vblank_count == 1) {
            // Raised inside the hook, so both causes are pending when the kernel goes on to
            // dispatch at this first vblank.
            fake.d_stat |= (1u << 5) | (1u << 6); // channel 6 is not enabled
            fake.irq_pending = 1;
        } else {
            ps2_fault(c, PS2_FAULT_STOP, 0, 0);
        }
    };
    Script main;
    main.args(0, 0x55).sys(18, 5, kLogAll).args(0, 0x66).sys(18, 6, kLogAll);
    main.args(0, 0x33).sys(16, 0, kLogAll);
    main.sys(22, 5).sys(20, 0).quiet(50);
    Fault f = r.run(main);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // The GS cause comes first, then the channels.
    EXPECT_EQ(r.log(), (Words{1, 2, 3, 1, 1, 0, 0x33, 0, 5, 0x55, 0}));
    // Channel 5 was acknowledged and keeps only its enable bit, 21. Channel 6 stays pending
    // because nothing enabled it.
    EXPECT_EQ(fake.d_stat, (1u << 21) | (1u << 6));
    EXPECT_EQ(r.k->gs_irq_seen, fake.seen_written);
    EXPECT_GT(fake.seen_written, 1u);
    EXPECT_EQ(fake.vblanks, 2);
}
