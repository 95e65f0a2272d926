// The EE kernel's run loop, threads, semaphores and clock, driven by guest
// scripts (kernel_run.h).
#include "runtime/tests/kernel_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mman.h>
#include <string>
#include <vector>

using namespace tvk_kernel_test;

// Three equal or more urgent threads are queued while the first thread still runs. Once it sleeps,
// C (priority 5) goes first, then A before B, which share priority 10 and were started in that
// order. A's spin does not let B overtake it.
TEST(Kernel, RunOrderByPriorityThenStampAndDeadlock) {
    KernelRun r;
    r.g.c.gpr[0][0] = 0xDEAD; // r0 never leaks into a thread
    static KernelRun* run;
    static int r0_seen;
    run = &r;
    r0_seen = 0;
    // The hook captures nothing, so it reaches the run through statics, which are set again at the
    // start of the test. Ticks without a current thread are passed over, since the 0xDEAD planted
    // above belongs to the context from before the threads.
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        if (run->k->current && (c->gpr[0][0] || c->gpr[0][1]))
            ++r0_seen;
    };
    uint32_t a = r.place(Script().log(0xA).op(Spin, 3000000)), b = r.place(Script().log(0xB));
    uint32_t cc = r.place(Script().log(0xC));
    Script main;
    main.sys(32, r.params(10)).sys(32, r.params(10)).sys(32, r.params(5));
    main.sys(34, 2, a).sys(34, 3, b).sys(34, 4, cc).log(0x99).quiet(50);
    Fault f = r.run(main);
    EXPECT_EQ(r.log(), (Words{2, 3, 4, 2, 3, 4, 0x99, 0xC, 0xA, 0xB}));
    ASSERT_EQ(f.kind, unsigned(PS2_FAULT_DEADLOCK));
    EXPECT_EQ(f.pc, 0u);
    // The fault address holds 32 bits, so the upper part is borrowed from the limit. This works
    // because the limit's low half is 514850816, and adding one more field of about 4920116 cycles
    // does not carry into the upper half.
    uint64_t limit = 17694720000ull;
    // The address is the low 32 bits of the cycles spent idle, which began
    // when the last thread stopped, after thread A's spin.
    uint64_t elapsed = (limit & ~0xFFFFFFFFull) + f.addr;
    EXPECT_GT(elapsed, limit);
    EXPECT_LE(elapsed, limit + 4920116);
    // Counting back from the final clock gives the moment the last thread stopped. The bounds put
    // A's 3,000,000 spin iterations at between three and four cycles each.
    uint64_t idle_start = r.g.c.cycles - elapsed;
    EXPECT_GT(idle_start, 9000000u);
    EXPECT_LT(idle_start, 12000000u);
    // 17694720000 idle cycles at about 4920115 per field make roughly 3596 fields, so the clock
    // must have kept delivering VBLANKs while no thread could run.
    EXPECT_GT(r.k->vblank_count, 3590u);
    EXPECT_EQ(r0_seen, 0);
    for (const Ps2Thread& t : r.k->threads)
        EXPECT_EQ(t.regs.gpr[0][0] | t.regs.gpr[0][1], 0u);

    // Ids run from 1, the first thread, to 4, the last one created; 0 and 5 are refused. Thread 1
    // still waits in its sleep, while thread 4 has returned from its entry and is dormant but
    // keeps its priority and entry.
    Ps2ThreadInfo info;
    EXPECT_EQ(ps2_kernel_thread(r.k, 0, &info), 0);
    ASSERT_EQ(ps2_kernel_thread(r.k, 1, &info), 1);
    EXPECT_EQ(info.status, PS2_THREAD_WAITING);
    EXPECT_EQ(info.wait_type, PS2_WAIT_SLEEP);
    EXPECT_EQ(info.running, 0u);
    ASSERT_EQ(ps2_kernel_thread(r.k, 4, &info), 1);
    EXPECT_EQ(info.status, PS2_THREAD_DORMANT);
    EXPECT_EQ(info.priority, 5u);
    EXPECT_EQ(info.entry, kInterp);
    EXPECT_EQ(ps2_kernel_thread(r.k, 5, &info), 0);
    Ps2KernelStats st;
    ps2_kernel_stats(r.k, &st);
    EXPECT_EQ(st.calls[32], 3u);
    EXPECT_EQ(st.calls[34], 3u);
    EXPECT_GT(st.idle, limit);
}

// The script ends without an exit call, so returning from the entry function has to end the thread
// by itself. With no other thread left, the run then stops as a deadlock.
TEST(Kernel, EntryReturnLeavesTheThreadDormant) {
    KernelRun r;
    Fault f = r.run(Script().log(1));
    EXPECT_EQ(r.log(), (Words{1}));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_DEADLOCK));
    EXPECT_EQ(r.k->threads[1].status, PS2_THREAD_DORMANT);
    EXPECT_EQ(r.k->current, nullptr);
    EXPECT_EQ(r.g.c.tick_hook, nullptr); // the run is over
}

// Thread 2 has the priority of main and queues behind it. Thread 3 is more urgent and preempts
// main inside the start call, then starts thread 4 at priority 10. When thread 3 sleeps, main goes
// on ahead of both, so 0x11 comes before 0x201 and 0x203.
TEST(Kernel, PreemptedThreadKeepsItsPlace) {
    KernelRun r;
    r.k->main_priority = 10;
    uint32_t t1 = r.place(Script().log(0x201));
    uint32_t t3 = r.place(Script().log(0x203).quiet(4, 0x42));
    uint32_t t3_params = r.params(10);
    uint32_t t2 = r.place(Script().log(0x202).quiet(32, t3_params).quiet(34, 4, t3).log(0x222).quiet(50));
    Script main;
    main.quiet(32, r.params(10)).quiet(34, 2, t1).log(0x10); // equal priority: no switch
    main.quiet(32, r.params(9)).quiet(34, 3, t2).log(0x11).quiet(50);
    Fault f = r.run(main);
    EXPECT_EQ(r.log(), (Words{0x10, 0x202, 0x222, 0x11, 0x201, 0x203}));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    // For an exit the fault address carries the exit code given to syscall 4, and the pc is that
    // of the syscall instruction.
    EXPECT_EQ(f.addr, 0x42u);
    EXPECT_EQ(f.pc, kSyscallPc);
}

// Main has priority 20 and the waiter 10, so a call that releases the waiter switches to it before
// main can log that call's own result. This is why 1 and 0x2 from the waiter precede the 1 that
// main's first signal returns.
TEST(Kernel, SemaphoresBlockAndRelease) {
    KernelRun r;
    r.k->main_priority = 20;
    uint32_t sema = 0x38000;
    r.g.put32(sema + 4, 1); // max count
    r.g.put32(sema + 8, 0); // initial count
    uint32_t w = r.place(Script().sys(68, 1).log(0x2).sys(68, 2).log(0x3));
    Script main;
    main.sys(64, sema).sys(64, sema).quiet(32, r.params(10)).quiet(34, 2, w).log(0x1);
    main.sys(66, 1);            // wakes the waiter, which runs at once and waits on 2
    main.sys(66, 1).sys(66, 1); // no waiter: count 0 -> 1, then at max
    main.sys(69, 1).sys(69, 1); // poll takes the one count, then finds none
    main.sys(66, 9);            // no such semaphore
    main.sys(65, 2);            // the waiter wakes with -1
    main.quiet(4, 7);
    Fault f = r.run(main);
    EXPECT_EQ(r.log(), (Words{1, 2, 0x1, 1, 0x2, 1, 1, -1, 1, -1, -1, -1, 0x3, 2}));
    // Only the signal at the maximum count is an overflow. The one for the unknown id 9 also
    // returns -1 but is not counted here.
    EXPECT_EQ(r.k->sema_overflows, 1u);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    EXPECT_EQ(f.addr, 7u);
}

TEST(Kernel, SleepWakeupAndThreadCalls) {
    KernelRun r;
    r.k->main_priority = 20;
    uint32_t status = 0x39000;
    uint32_t w = r.place(Script().sys(50).log(0x5).sys(50).log(0x6));
    Script main;
    // A priority of 128 is refused and uses up no id, so the next creation still gets 2; 127 is
    // accepted.
    main.sys(32, r.params(128)).sys(32, r.params(127)).sys(32, r.params(10)); // -1, 2, 3
    main.sys(51, 1).sys(51, 2);                     // self: -1; dormant: -1
    main.sys(34, 1, w).sys(34, 3, w).sys(34, 3, w); // current: -1; 3 runs and sleeps; not dormant: -1
    main.sys(51, 3);                                // wakes it: it logs 3 and 0x5, sleeps again
    // A wakeup ends the wait but not the suspension, so thread 3 does not run until the resume.
    // Its sleep result 3 and 0x6 are therefore logged after the results of suspend and wakeup and
    // before that of the resume.
    main.sys(55, 3).sys(51, 3).sys(57, 3);          // suspended while waiting, woken, resumed: it ends
    // Id 0 stands for the calling thread in the priority change, which returns the old value 20
    // and not the new 30.
    main.sys(48, 3, status).sys(47).sys(41, 0, 30); // dormant now; own id; own old priority
    main.quiet(4, 0);
    Fault f = r.run(main);
    EXPECT_EQ(r.log(), (Words{-1, 2, 3, -1, -1, -1, 3, -1, 3, 0x5, 3, 3, 3, 3, 0x6, 3, 16, 1, 20}));
    // The status block holds the state at offset 0, the entry at 4 and the current priority at 20.
    // The state 16 is also what the call returned.
    EXPECT_EQ(r.g.get32(status + 0), 16u);
    EXPECT_EQ(r.g.get32(status + 4), kInterp);
    EXPECT_EQ(r.g.get32(status + 20), 10u);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
}

// Main, at priority 5, outranks thread 2, so both wakeups and the cancel happen before that thread
// runs. The cancel returns 1 and clears the count; the second wakeup then lets the sleep return 2,
// its own id, without waiting.
TEST(Kernel, PendingWakeupMakesSleepReturnAtOnce) {
    KernelRun r;
    r.k->main_priority = 5;
    uint32_t w = r.place(Script().sys(50).log(0x7));
    Script main;
    main.quiet(32, r.params(10)).quiet(34, 2, w).sys(51, 2).sys(53, 2).sys(51, 2).quiet(50);
    Fault f = r.run(main);
    // The wakeup before the thread ever ran is pending; cancel returns the count.
    EXPECT_EQ(r.log(), (Words{2, 1, 2, 2, 0x7}));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_DEADLOCK));
}

TEST(Kernel, CreateThreadRunsOutOfIds) {
    KernelRun r;
    Script main;
    uint32_t p = r.params(50);
    // The first thread holds id 1, so these 254 creations take 2 to 255. The next one fails, and
    // deleting 255 makes exactly that id available again.
    for (int i = 0; i < 254; ++i)
        main.quiet(32, p);
    main.sys(32, p).sys(33, 255).sys(32, p).quiet(4, 1);
    r.run(main);
    EXPECT_EQ(r.log(), (Words{-1, 255, 255}));
}

TEST(Kernel, VblankTimingWhileIdle) {
    KernelRun r;
    static std::vector<uint64_t> at;
    at.clear();
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        at.push_back(c->cycles);
        if (at.size() == 5)
            ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    };
    Fault f = r.run(Script().quiet(50));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // The stamps match a field of 4920115.2 cycles rounded down. The fifths add up, so the fifth
    // stamp is 24600576 and not 5 * 4920115 = 24600575. While idle the clock lands on each event
    // exactly.
    EXPECT_EQ(at, (std::vector<uint64_t>{4920115, 9840230, 14760345, 19680460, 24600576}));
}

TEST(Kernel, VblankTimingWhileRunning) {
    KernelRun r;
    static std::vector<uint64_t> at;
    static uint64_t r0;
    at.clear();
    r0 = 0;
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        at.push_back(c->cycles);
        r0 |= c->gpr[0][0];
        if (at.size() == 5)
            ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    };
    Fault f = r.run(Script().op(Spin, 100000000));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    ASSERT_EQ(at.size(), 5u);
    // A running thread notices the tick at a check in its loop, so the stamp may be a few cycles
    // late but never early.
    EXPECT_GE(at[4], 24600576u);
    EXPECT_LT(at[4], 24600576u + 8);
    EXPECT_EQ(r.k->vblank_count, 5u);
    EXPECT_EQ(r0, 0u);
}

// With the only thread asleep, the clock must stop at both event times on its way to the first
// VBLANK. The poll callback decides for itself whether the event is due, then moves it from
// 1000000 to 3000000 and last to a time that is not reached.
TEST(Kernel, IopEventsArePolledOnTime) {
    KernelRun r;
    static uint64_t due, served_at;
    static int served;
    due = 1000000;
    served = 0;
    served_at = 0;
    r.k->iop_next_event = [](void*) { return due; };
    r.k->iop_poll = [](Ps2Ctx* c, void*) {
        if (c->cycles >= due) {
            ++served;
            served_at = c->cycles;
            due = due == 1000000 ? 3000000 : ~0ull;
        }
    };
    r.k->vblank_hook = [](Ps2Ctx* c, void*) { ps2_fault(c, PS2_FAULT_STOP, 0, 0); };
    Fault f = r.run(Script().quiet(50));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    EXPECT_EQ(served, 2);
    EXPECT_EQ(served_at, 3000000u);
    EXPECT_EQ(r.g.c.cycles, 4920115u);
}

// The guest loop waits for a word that only the third VBLANK hook writes. Skipping must therefore
// stop at each field so that the hook can run and the loop can see the new value.
TEST(Kernel, IdleLoopSkipsByWholePeriods) {
    KernelRun r;
    static KernelRun* run;
    run = &r;
    r.k->vblank_hook = [](Ps2Ctx*, void*) {
        if (run->k->vblank_count == 3)
            run->g.put32(0x3A000, 1);
    };
    Fault f = r.run(Script().op(WaitWord, 0x3A000).log(0x1).quiet(4, 3));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    EXPECT_EQ(r.log(), (Words{1}));
    // Nearly all of three fields were skipped, not run.
    EXPECT_GT(r.g.c.idle_skipped, 3 * 4920115u - 100);
    EXPECT_GE(r.g.c.cycles, 14760345u);
}

TEST(Kernel, PollingIntcIsIdle) {
    KernelRun r;
    // Loads the kernel does not serve go on to the hook that was there before it.
    r.g.c.load_hook = [](Ps2Ctx*, uint32_t a, uint32_t, uint64_t* v, uint32_t) {
        *v = 5;
        return a == 0x10002000 ? 1 : 0;
    };
    // Waits for INTC_STAT to show the first VBLANK start; the reads are
    // neutral, so the loop is fast-forwarded instead of run.
    Fault f = r.run(Script().op(WaitWord, 0x10002000).op(WaitWord, 0x1000F000).log(0x1).quiet(4, 3));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_EXIT));
    EXPECT_EQ(r.log(), (Words{1}));
    EXPECT_EQ(r.k->intc_stat, 4u);
    EXPECT_GT(r.g.c.idle_skipped, 4920115u - 100);
    EXPECT_LT(r.g.c.cycles, 4920115u + 100);
}

// The handler is registered for cause 2, and storing 4, which is 1 << 2, enables it. The hook
// stops the run at the second VBLANK before the handler is called again, which leaves one call and
// one 0x11 in the log.
TEST(Kernel, VblankHandlerRunsInsideTheTick) {
    KernelRun r;
    static KernelRun* run;
    run = &r;
    r.k->vblank_hook = [](Ps2Ctx* c, void*) {
        if (run->k->vblank_count == 2)
            ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    };
    Fault f = r.run(Script().args(0, 0x11).quiet(16, 2, kLogArg).op(StoreWord, 0x1000F010, 4).op(Spin, 100000000));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    EXPECT_EQ(r.log(), (Words{0x11}));
    EXPECT_EQ(r.k->handler_calls, 1u);
}

TEST(Kernel, HandlerMayNotBlockAndItsFaultLeavesFromTheMainFiber) {
    KernelRun r;
    static KernelRun* run;
    static bool on_main;
    run = &r;
    on_main = false;
    r.g.put32(0x38000 + 4, 1);
    // The current fiber is noted before the fault is passed on to trap_fault, so the flag shows
    // where the fault was raised.
    r.g.c.fault_hook = [](Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t addr) {
        on_main = run->k->current_fiber == run->k->main_fiber;
        tvk_test::trap_fault(c, kind, pc, addr);
    };
    // Delivered from the idle loop, while the only thread sleeps.
    Fault f = r.run(Script().sys(64, 0x38000).args(0, 0x68).quiet(16, 2, kLogArg).op(StoreWord, 0x1000F010, 4).quiet(50));
    EXPECT_EQ(r.log(), (Words{1, 0x68}));
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
    // The handler gets as far as logging 0x68; its syscall 68, a semaphore wait, then faults
    // instead of blocking.
    EXPECT_EQ(f.addr, 68u);
    EXPECT_EQ(f.pc, 0x00200320u);
    EXPECT_TRUE(on_main);
}

TEST(Kernel, SyscallsNobodyServesFault) {
    {
        KernelRun r;
        Fault f = r.run(Script().quiet(0x7F, 1, 2));
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
        EXPECT_EQ(f.addr, 0x7Fu);
        EXPECT_EQ(f.pc, kSyscallPc);
    }
    {
        KernelRun r;
        static std::vector<int32_t> asked;
        asked.clear();
        // The callback is asked about numbers the kernel does not serve itself. Returning 1
        // accepts the call, and the value left in register 2 becomes its result. Returning 0 turns
        // 71 into a fault even though register 2 was written.
        r.k->iop_ext_syscall = [](Ps2Ctx* c, void*, int32_t n, uint32_t) {
            asked.push_back(n);
            c->gpr[2][0] = 0x77;
            return n == 0x78 ? 1 : 0;
        };
        Fault f = r.run(Script().sys(0x78).quiet(71));
        EXPECT_EQ(asked, (std::vector<int32_t>{0x78, 71}));
        EXPECT_EQ(r.log(), (Words{0x77}));
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_SYSCALL));
        EXPECT_EQ(f.addr, 71u);
    }
    {
        // ExitThread does not come back; with nobody left the run deadlocks.
        KernelRun r;
        Fault f = r.run(Script().quiet(35).log(0x1));
        EXPECT_EQ(r.log(), Words{});
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_DEADLOCK));
    }
}

TEST(Kernel, TtyBytesAndIntcRegisters) {
    KernelRun r;
    static std::string tty;
    tty.clear();
    r.k->tty = [](void*, const char* bytes, size_t n) { tty.append(bytes, n); };
    Script main;
    main.op(StoreByte, 0x1000F180, 'h').op(StoreByte, 0xB000F180, 'i');
    main.op(StoreWord, 0x1000F010, 4).op(StoreWord, 0x1000F010, 4); // toggled on and off again
    // The byte register takes byte stores, at its plain address and at the 0xB0000000 alias. A
    // word store to the same address faults and adds nothing to the text.
    main.op(StoreWord, 0x1000F180, 0x41);
    Fault f = r.run(main);
    EXPECT_EQ(tty, "hi");
    EXPECT_EQ(r.k->intc_mask, 0u);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.addr, 0x1000F180u);
    EXPECT_EQ(f.pc, 0x002001F0u);
}

namespace {
int protect_calls;
// The first call guards the first thread's fiber and goes through to the real mprotect, so that
// thread can run. The second call fails for the thread it starts. The counter has to be zeroed
// before each use.
int fail_second_protect(void* a, size_t n, int prot) {
    if (++protect_calls == 2) {
        errno = ENOMEM;
        return -1;
    }
    return mprotect(a, n, prot);
}
int fail_protect(void*, size_t, int) {
    errno = ENOMEM;
    return -1;
}
} // namespace

TEST(Kernel, FiberThatCannotBeGuardedFailsTheThread) {
    {
        KernelRun r;
        ps2_fiber_set_protect(fail_protect);
        Fault f = r.run(Script().log(1));
        // The replacement is global and outlives the KernelRun, so it is taken back as soon as the
        // run returns and before another fiber is made.
        ps2_fiber_set_protect(nullptr);
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL_DEPTH));
        // No guest instruction started the first thread, so the fault names its entry. In the
        // second block the start call of the running thread fails, so the pc is that of the
        // syscall, and 2 is never logged.
        EXPECT_EQ(f.pc, kInterp);
        EXPECT_EQ(f.addr, 0u);
        EXPECT_EQ(r.log(), Words{});
    }
    {
        KernelRun r;
        protect_calls = 0;
        ps2_fiber_set_protect(fail_second_protect);
        Fault f = r.run(Script().quiet(32, r.params(10)).log(1).quiet(34, 2, 0x40000).log(2));
        ps2_fiber_set_protect(nullptr);
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_CALL_DEPTH));
        EXPECT_EQ(f.pc, kSyscallPc);
        EXPECT_EQ(f.addr, 0u);
        EXPECT_EQ(r.log(), Words{1});
    }
}
