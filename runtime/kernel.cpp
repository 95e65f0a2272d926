// The EE kernel's run loop, dispatching and rescheduling, the end of the run
// through faults, the clock's events and interrupt delivery.
#include "runtime/kernel_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ps2_kernel_detail;

namespace {

// Later than any clock value, so it never wins a search for the earliest event.
constexpr uint64_t kNone = ~UINT64_C(0);
constexpr uint32_t kIntcStat = 0x1000F000, kIntcMask = 0x1000F010, kTty = 0x1000F180;
constexpr uint32_t kTimers = 0x10000000, kTimersEnd = 0x10002000;

void load_regs(Ps2Ctx* c, Ps2Thread* t) {
    // Register 0 must read as zero, whatever the saved copy holds.
    t->regs.gpr[0][0] = t->regs.gpr[0][1] = 0;
    // The register file is copied onto the start of the context, so Ps2Ctx has to begin with the
    // same layout as Ps2RegFile. The interrupt flag and call depth are not in that block and
    // travel separately.
    std::memcpy(static_cast<void*>(c), &t->regs, sizeof t->regs);
    c->intr_disabled = t->saved_intr[0];
    c->call_depth = t->saved_intr[1];
}

// Runs a thread from the main fiber. It returns only when some fiber switches back to the main
// one, because nobody is ready or a fault is pending; threads switch among themselves without
// passing through here. current and current_fiber are set before the switch, since the thread's
// code relies on them at once.
void dispatch(Ps2Kernel* k, Ps2Thread* t) {
    Ps2Ctx* c = k->ctx;
    t->status = PS2_THREAD_RUNNING;
    k->current = t;
    load_regs(c, t);
    ++k->switches;
    k->current_fiber = t->fiber;
    c->deadline = 0; // the thread's next block works out the deadline again
    ps2_fiber_switch(k->main_fiber, t->fiber);
    k->current_fiber = k->main_fiber;
}

void kernel_fault(Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t addr) {
    Ps2Kernel* k = c->kernel;
    // Faults take two passes. On a thread's fiber the details are parked and control goes to the
    // main fiber, where dispatch returns and ps2_kernel_run raises the fault again. The second
    // pass finds the main fiber current and goes on to the host's hook. A kind of 0 would be lost,
    // as it means that nothing is pending.
    if (k->current_fiber && k->current_fiber != k->main_fiber) {
        // Carry it to the game thread's own stack before the host sees it.
        k->pending_kind = kind;
        k->pending_pc = pc;
        k->pending_addr = addr;
        Ps2Fiber* from = k->current_fiber;
        k->current_fiber = k->main_fiber;
        ps2_fiber_switch(from, k->main_fiber);
        std::abort(); // an abandoned fiber is never resumed
    }
    c->tick_hook = nullptr;
    c->fault_hook = k->saved_fault_hook;
    if (c->fault_hook)
        c->fault_hook(c, kind, pc, addr);
    // The host's hook never returns; if it does, ps2_fault reports and aborts.
}

// Field length in fifths of a cycle. Keeping the schedule in fifths avoids drift from rounding: a
// length of 7 fifths would put fields at cycles 1, 2, 4, 5 and 7.
uint64_t field5(const Ps2Kernel* k) { return k->pal && !k->pal60 ? PS2_FIELD5_PAL : PS2_FIELD5_NTSC; }

uint64_t vblank_length(const Ps2Kernel* k) {
    if (!k->pal)
        return PS2_VBLANK_LEN_NTSC;
    return k->pal60 ? PS2_VBLANK_LEN_PAL60 : PS2_VBLANK_LEN_PAL;
}

// Earliest of the next vertical blank, the end of the current one and the armed alarms. Alarm
// state 1 is armed, 2 is due and waiting for deliver, 0 is free.
uint64_t own_next_event(const Ps2Kernel* k) {
    uint64_t e = k->vblank_next5 / 5;
    if (k->vblank_end < e)
        e = k->vblank_end;
    for (const Ps2Alarm& a : k->alarms)
        if (a.state == 1 && a.due < e)
            e = a.due;
    return e;
}

// Calls one handler with the context's registers saved around it; returns v0.
int32_t call_handler(Ps2Kernel* k, uint32_t handler, uint32_t a0, uint32_t a1, uint32_t a2, uint32_t gp) {
    Ps2Ctx* c = k->ctx;
    Ps2RegFile saved;
    std::memcpy(&saved, static_cast<const void*>(c), sizeof saved);
    uint32_t pair[2] = {c->intr_disabled, c->call_depth};
    // 32-bit values sit sign-extended in the 64-bit registers, so 0x80001000 becomes
    // 0xFFFFFFFF80001000.
    auto sx = [](uint32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))); };
    c->gpr[4][0] = sx(a0);
    c->gpr[5][0] = sx(a1);
    c->gpr[6][0] = sx(a2);
    c->gpr[28][0] = sx(gp);
    // Handlers run on a stack of their own, not on that of the interrupted thread.
    c->gpr[29][0] = sx(k->intr_sp);
    c->gpr[31][0] = 0;
    // Stops kernel_tick from delivering further interrupts inside the handler.
    c->intr_disabled = 1;
    ++k->handler_calls;
    ps2_call(c, handler, handler);
    // The result has to be read before the saved registers overwrite it.
    auto result = static_cast<int32_t>(static_cast<uint32_t>(c->gpr[2][0]));
    saved.gpr[0][0] = saved.gpr[0][1] = 0;
    std::memcpy(static_cast<void*>(c), &saved, sizeof saved);
    c->intr_disabled = pair[0];
    c->call_depth = pair[1];
    return result;
}

// The handlers of one cause, in order of their keys; a negative answer ends the chain.
void call_chain(Ps2Kernel* k, uint32_t kind, uint32_t cause) {
    // Needed because the first handler may have any key, 0 included; last has no meaning until one
    // has been called.
    bool started = false;
    uint64_t last = 0;
    for (;;) {
        // The table is searched again after each call, since a handler may add or remove entries.
        // Only keys above the last one count, so none is called twice in a chain.
        Ps2IntrHandler* next = nullptr;
        for (Ps2IntrHandler& h : k->handlers)
            if (h.in_use && h.kind == kind && h.cause == cause && (!started || h.key > last) &&
                (!next || h.key < next->key))
                next = &h;
        if (!next)
            return;
        started = true;
        last = next->key;
        if (call_handler(k, next->handler, cause, next->arg, 0, next->gp) < 0) {
            ++k->handler_stops;
            return;
        }
    }
}

} // namespace

namespace ps2_kernel_detail {

// The lowest priority number wins, and among equals the oldest stamp, which makes each priority a
// first-come queue. Slot 0 is never considered.
Ps2Thread* select_ready(Ps2Kernel* k) {
    Ps2Thread* best = nullptr;
    for (int id = 1; id < 256; ++id) {
        Ps2Thread* t = &k->threads[id];
        if (!t->in_use || t->status != PS2_THREAD_READY)
            continue;
        if (!best || t->priority < best->priority ||
            (t->priority == best->priority && t->ready_stamp < best->ready_stamp))
            best = t;
    }
    return best;
}

void new_stamp(Ps2Kernel* k, Ps2Thread* t) { t->ready_stamp = ++k->ready_seq; }

// Only marks the thread and requests a reschedule; the switch happens later in resched. The new
// stamp puts it behind waiting threads of equal priority.
void make_ready(Ps2Kernel* k, Ps2Thread* t) {
    t->status = PS2_THREAD_READY;
    new_stamp(k, t);
    k->resched_pending = 1;
}

void end_wait(Ps2Kernel* k, Ps2Thread* t) {
    t->wait_type = PS2_WAIT_NONE;
    t->wait_id = 0;
    // A thread that was also suspended loses only its wait and must still be resumed. This case is
    // tested before the general waiting bit, which would make it ready too early.
    if (t->status == PS2_THREAD_WAIT_SUSPENDED)
        t->status = PS2_THREAD_SUSPENDED;
    else if (t->status & PS2_THREAD_WAITING)
        make_ready(k, t);
}

void save_regs(Ps2Ctx* c, Ps2Thread* t) {
    std::memcpy(&t->regs, static_cast<const void*>(c), sizeof t->regs);
    t->regs.gpr[0][0] = t->regs.gpr[0][1] = 0;
    t->saved_intr[0] = c->intr_disabled;
    t->saved_intr[1] = c->call_depth;
}

// Leaves the current thread, whose status the caller has already changed. The call returns when
// another switch picks this fiber again, and by then that switch has loaded this thread's
// registers. With no next thread, control goes to the run loop on the main fiber, which lets the
// clock run on.
void switch_to(Ps2Kernel* k, Ps2Thread* next) {
    Ps2Ctx* c = k->ctx;
    Ps2Thread* cur = k->current;
    save_regs(c, cur);
    ++k->switches;
    Ps2Fiber* from = cur->fiber;
    if (next) {
        next->status = PS2_THREAD_RUNNING;
        k->current = next;
        load_regs(c, next);
        k->current_fiber = next->fiber;
        c->deadline = 0;
        ps2_fiber_switch(from, next->fiber);
    } else {
        k->current = nullptr;
        k->current_fiber = k->main_fiber;
        ps2_fiber_switch(from, k->main_fiber);
    }
}

void resched(Ps2Kernel* k) {
    // During interrupt delivery the context belongs to a handler, so a switch would save the wrong
    // registers. The request stays pending for kernel_tick.
    if (k->in_delivery || !k->current) {
        k->resched_pending = 1;
        return;
    }
    k->resched_pending = 0;
    Ps2Thread* best = select_ready(k);
    Ps2Thread* cur = k->current;
    if (cur->in_use && cur->status == PS2_THREAD_RUNNING) {
        // Equal priority does not preempt: a running thread at 10 yields to a ready one at 9, not
        // to another at 10.
        if (!best || best->priority >= cur->priority)
            return;
        cur->status = PS2_THREAD_READY; // keeps its stamp: ahead of later arrivals
    }
    switch_to(k, best);
}

void thread_body(void* user) {
    auto* t = static_cast<Ps2Thread*>(user);
    Ps2Kernel* k = t->kernel;
    ps2_call(k->ctx, t->entry, t->entry);
    // The status is changed before resched, which then switches away even when no thread is ready.
    t->status = PS2_THREAD_DORMANT;
    resched(k);
    std::fprintf(stderr, "ps2 runtime: a dormant thread was resumed\n");
    std::abort();
}

// Repeated before every timer access, so a changed video mode applies from the next load or store.
void set_line_ratio(Ps2Kernel* k) {
    Ps2EeTimers& t = k->timers;
    if (!k->pal) {
        t.line_cycles = PS2_LINE_CYCLES_NTSC;
        t.line_count = PS2_LINE_COUNT_NTSC;
    } else if (k->pal60) {
        t.line_cycles = PS2_LINE_CYCLES_PAL60;
        t.line_count = PS2_LINE_COUNT_PAL60;
    } else {
        t.line_cycles = PS2_LINE_CYCLES_PAL;
        t.line_count = PS2_LINE_COUNT_PAL;
    }
}

uint64_t next_event(Ps2Kernel* k) {
    uint64_t e = own_next_event(k);
    if (k->iop_next_event) {
        uint64_t i = k->iop_next_event(k->iop_user);
        if (i < e)
            e = i;
    }
    return e;
}

// Serves everything due up to the current cycle, one event per pass and earliest first. Only
// status bits and alarm states change here; the guest's handlers run in deliver.
void event_advance(Ps2Kernel* k) {
    Ps2Ctx* c = k->ctx;
    for (;;) {
        if (k->iop_poll)
            k->iop_poll(c, k->iop_user);
        uint64_t e = next_event(k);
        if (c->cycles < e)
            break;
        // The loop repeats until the poll moves its next event on, so a host that sets
        // iop_next_event must also set an iop_poll that serves it.
        if (k->iop_next_event && k->iop_next_event(k->iop_user) == e)
            continue; // the poll serves it
        if (e == k->vblank_next5 / 5) {
            k->intc_stat |= 1u << 2;
            ++k->vblank_count;
            // Both times follow from the scheduled moment and not from the current cycle, so a
            // late call does not shift later fields. Several missed fields are served one after
            // another.
            k->vblank_next5 += field5(k);
            k->vblank_end = e + vblank_length(k);
            bool gs = hw_access->has_gs(c) != 0;
            if (gs)
                hw_access->vblank_start(c);
            // The guest's flag and CSR copy are written after vblank_start, so the copy holds the
            // register as it stands then. Each address of 0 means that nothing was registered.
            if (k->vsync_flag_addr)
                ps2_st(c, k->vsync_flag_addr, 4, 1, 0);
            if (k->vsync_csr_addr && gs)
                ps2_st(c, k->vsync_csr_addr, 8, hw_access->gs_priv_read(c, 0x1000), 0);
            if (k->vblank_hook)
                k->vblank_hook(c, k->vblank_user);
        } else if (e == k->vblank_end) {
            k->intc_stat |= 1u << 3;
            k->vblank_end = kNone;
        } else {
            // Every alarm due at this same cycle is marked in one pass.
            for (Ps2Alarm& a : k->alarms)
                if (a.state == 1 && a.due == e)
                    a.state = 2;
        }
    }
    if (hw_access->has_gs(c) && hw_access->gs_irq(c, &k->gs_irq_seen))
        k->intc_stat |= 1u << 0;
}

void deliver(Ps2Kernel* k) {
    k->in_delivery = 1;
    // Handlers take time and can raise new causes, so passes repeat until one finds nothing. The
    // limit of 64 keeps a cause that is raised endlessly from blocking the thread; what remains
    // stays pending for a later tick.
    for (int pass = 0; pass < 64; ++pass) {
        bool any = false;
        uint32_t pending = k->intc_stat & k->intc_mask;
        for (uint32_t cause = 0; cause < 15; ++cause) {
            if (!(pending & (1u << cause)))
                continue;
            any = true;
            // Cleared before the handlers run, so a cause raised again by one of them is kept for
            // the next pass.
            k->intc_stat &= ~(1u << cause);
            call_chain(k, 0, cause);
        }
        if (uint32_t* d_stat = hw_access->d_stat(k->ctx)) {
            // Completion bits enabled by their mask bits, one channel at a time.
            uint32_t channels = (*d_stat >> 16) & *d_stat & 0x3FF;
            // The low bits hold completions and bits 16-25 their enables: 0x00040004 selects
            // channel 2 alone.
            for (uint32_t ch = 0; ch < 10; ++ch) {
                if (!(channels & (1u << ch)))
                    continue;
                any = true;
                *d_stat &= ~(1u << ch);
                call_chain(k, 1, ch);
            }
        }
        for (uint32_t i = 0; i < 64; ++i) {
            Ps2Alarm& a = k->alarms[i];
            if (a.state != 2)
                continue;
            any = true;
            // Freed before the call, so the handler can set a new alarm in the same slot.
            a.state = 0;
            call_handler(k, a.handler, i, a.time, a.arg, a.gp);
        }
        event_advance(k);
        if (!any)
            break;
    }
    k->in_delivery = 0;
}

// The order matters: events set the causes, delivery runs their handlers, and those may have made
// a better thread ready. The deadline comes last because resched can return much later, after
// other threads have moved the clock.
void kernel_tick(Ps2Ctx* c) {
    Ps2Kernel* k = c->kernel;
    event_advance(k);
    if (!k->in_delivery && !c->intr_disabled)
        deliver(k);
    if (k->resched_pending && k->current && !k->in_delivery)
        resched(k);
    c->deadline = next_event(k);
}

int kernel_store(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t value, uint32_t) {
    Ps2Kernel* k = c->kernel;
    if (paddr == kTty && width == 1) {
        char byte = static_cast<char>(value);
        if (k->tty)
            k->tty(k->tty_user, &byte, 1);
        return 1;
    }
    if ((paddr == kIntcStat || paddr == kIntcMask) && (width == 4 || width == 8)) {
        // Writing 1 bits clears them in the status register but toggles them in the mask: a mask
        // of 0x4 written with 0xC becomes 0x8.
        if (paddr == kIntcStat)
            k->intc_stat &= ~(static_cast<uint32_t>(value) & 0x7FFF);
        else
            k->intc_mask ^= static_cast<uint32_t>(value) & 0x7FFF;
        // Forces an early tick, as the write may have enabled a cause that is already pending.
        c->deadline = 0;
        return 1;
    }
    if (paddr >= kTimers && paddr < kTimersEnd) {
        set_line_ratio(k);
        return ps2_timer_store(&k->timers, c->cycles, paddr, width, value);
    }
    return 0;
}

int kernel_load(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t* value, uint32_t pc) {
    Ps2Kernel* k = c->kernel;
    if ((paddr == kIntcStat || paddr == kIntcMask) && (width == 4 || width == 8)) {
        // Brings the status up to date first, so a loop polling for the vertical blank sees its
        // bit even with interrupts disabled.
        event_advance(k);
        *value = paddr == kIntcStat ? k->intc_stat : k->intc_mask;
        c->io_neutral = 1; // a loop polling INTC is idle
        return 1;
    }
    if (paddr >= kTimers && paddr < kTimersEnd) {
        set_line_ratio(k);
        return ps2_timer_load(&k->timers, c->cycles, paddr, width, value);
    }
    // Addresses not handled here go to the load hook that was in place before installation.
    return k->prev_load_hook ? k->prev_load_hook(c, paddr, width, value, pc) : 0;
}

} // namespace ps2_kernel_detail

extern "C" {

// Connects kernel and context. Call it once per context: a second call would record kernel_load as
// its own predecessor, and unhandled loads would recurse. The video mode must be set before, since
// the first field is scheduled here, as must any stack size, interrupt stack or deadlock limit
// that should differ from the defaults for 0.
void ps2_kernel_install(Ps2Ctx* c, Ps2Kernel* k) {
    c->kernel = k;
    k->ctx = c;
    c->syscall_hook = kernel_syscall;
    c->store_hook = kernel_store;
    k->prev_load_hook = c->load_hook;
    c->load_hook = kernel_load;
    c->tick_hook = kernel_tick;
    c->deadline = 0;
    if (!k->stack_size)
        k->stack_size = 0x800000;
    if (!k->intr_sp)
        k->intr_sp = 0x74FF0;
    if (!k->deadlock_limit)
        k->deadlock_limit = 0x41EB00000ull;
    k->vblank_next5 = field5(k);
    k->vblank_end = kNone;
}

// Starts the guest as thread 1 and loops without returning; the run ends only through the host's
// fault hook. The thread inherits the registers now in the context, so the caller prepares those
// first.
void ps2_kernel_run(Ps2Ctx* c, Ps2Kernel* k, uint32_t entry) {
    k->saved_fault_hook = c->fault_hook;
    c->fault_hook = kernel_fault;
    k->main_fiber = k->current_fiber = ps2_fiber_self_main();

    Ps2Thread* t = &k->threads[1];
    // The fiber survives the clearing and is reset for the new run, which reuses its stack.
    Ps2Fiber* kept = t->fiber;
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->fiber = kept;
    t->kernel = k;
    t->in_use = 1;
    t->entry = entry;
    t->init_priority = t->priority = k->main_priority;
    save_regs(c, t);
    if (t->fiber)
        ps2_fiber_reset(t->fiber, thread_body, t);
    else
        t->fiber = ps2_fiber_create(k->stack_size, thread_body, t);
    if (!t->fiber)
        ps2_fault(c, PS2_FAULT_CALL_DEPTH, entry, 0);
    make_ready(k, t);

    for (;;) {
        Ps2Thread* next = select_ready(k);
        if (!next) {
            // Nobody can run: the clock jumps from event to event until
            // someone is made ready, or gives up after the deadlock limit.
            uint64_t start = c->cycles;
            // The context still holds the state of the last thread; had it left with interrupts
            // disabled, no handler could run to wake anyone.
            c->intr_disabled = 0;
            c->call_depth = 0;
            while (!(next = select_ready(k))) {
                uint64_t e = next_event(k);
                // Skipped time is added to idle_cycles. The clock never moves back when the event
                // is already due.
                if (c->cycles < e) {
                    k->idle_cycles += e - c->cycles;
                    c->cycles = e;
                }
                event_advance(k);
                if (!k->in_delivery && !c->intr_disabled)
                    deliver(k);
                if (c->cycles - start > k->deadlock_limit)
                    ps2_fault(c, PS2_FAULT_DEADLOCK, 0, static_cast<uint32_t>(c->cycles - start));
            }
        }
        dispatch(k, next);
        // Set by kernel_fault on a thread's fiber; on this fiber the fault now reaches the host.
        // It is cleared first because ps2_fault does not come back.
        if (k->pending_kind) {
            uint32_t kind = k->pending_kind, pc = k->pending_pc, addr = k->pending_addr;
            k->pending_kind = 0;
            ps2_fault(c, kind, pc, addr);
        }
    }
}

// Destroys the fibers of all threads, so it must be called from outside them. The cleared pointers
// make a later run create new ones.
void ps2_kernel_free(Ps2Kernel* k) {
    for (Ps2Thread& t : k->threads) {
        ps2_fiber_destroy(t.fiber);
        t.fiber = nullptr;
    }
}

void ps2_kernel_stats(const Ps2Kernel* k, Ps2KernelStats* out) {
    std::memset(out, 0, sizeof *out);
    std::memcpy(out->calls, k->calls, sizeof out->calls);
    out->vblanks = k->vblank_count;
    // Counts single handler calls, alarms included, not interrupt causes.
    out->interrupts = k->handler_calls;
    out->switches = k->switches;
    out->idle = k->idle_cycles;
    out->sema_overflows = k->sema_overflows;
    out->deci2_refused = k->deci2_refused;
    out->kernel_unsupported = k->tlb_mismatches + k->crt_unsupported + k->handler_stops;
    out->timer_loads = k->timers.loads;
    out->timer_stores = k->timers.stores;
    for (int i = 0; i < 4; ++i) {
        out->timer_mode[i] = k->timers.timer[i].mode;
        out->timer_comp[i] = k->timers.timer[i].comp;
    }
    std::memcpy(out->timer_unsupported, k->timers.unsupported, sizeof out->timer_unsupported);
}

// Returns 0 and leaves out untouched for an id outside 1 to 255 or a slot not in use.
int ps2_kernel_thread(const Ps2Kernel* k, uint32_t id, Ps2ThreadInfo* out) {
    if (id == 0 || id > 255 || !k->threads[id].in_use)
        return 0;
    const Ps2Thread& t = k->threads[id];
    bool running = k->current == &t;
    out->status = t.status;
    out->wait_type = t.wait_type;
    out->wait_id = t.wait_id;
    out->priority = t.priority;
    out->entry = t.entry;
    // The saved registers of the running thread date from its last switch, so its return address
    // is read from the live context.
    out->ra = static_cast<uint32_t>(running && k->ctx ? k->ctx->gpr[31][0] : t.regs.gpr[31][0]);
    out->running = running ? 1 : 0;
    return 1;
}

} // extern "C"
