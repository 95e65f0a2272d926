// The kernel's syscall hook: dispatch by the number in v1, the thread and
// semaphore calls, and Exit; the other calls are in kernel_system.cpp.
#include "runtime/kernel_internal.h"

#include <cstring>

using namespace ps2_kernel_detail;

namespace {

// Carries out guest syscalls on the kernel's thread and semaphore tables and leaves the answer in
// v0. kernel_syscall is the way in: it tries a guest override, then serve, which passes unknown
// numbers to serve_system, then the IOP hook, and faults if none takes the number. Calls that wake
// or start a thread change its record first and call resched last. A blocking call parks its
// thread in block, and the thread that ends the wait supplies the answer through wait_result.
constexpr uint32_t kMaxPriority = 127;
constexpr uint32_t kStartFrame = 672; // the stack frame StartThread leaves below the top

// Arguments lie in gpr 4 upward and only their low 32 bits are used, so a sign-extended -1 arrives
// as 0xFFFFFFFF.
uint32_t arg(const Ps2Ctx* c, int n) { return static_cast<uint32_t>(c->gpr[4 + n][0]); }

uint32_t read_word(Ps2Ctx* c, uint32_t address, uint32_t pc) {
    return static_cast<uint32_t>(ps2_ld(c, address, 4, 0, pc));
}

// Ids index the table directly, so the range test must come before the lookup. Slot 0 is never
// handed out, which leaves 0 free to mean the caller in thread_or_self.
Ps2Thread* valid_thread(Ps2Kernel* k, uint32_t id) {
    if (id < 1 || id > 255 || !k->threads[id].in_use)
        return nullptr;
    return &k->threads[id];
}

// Id 0 names the calling thread.
Ps2Thread* thread_or_self(Ps2Kernel* k, uint32_t id) { return id == 0 ? k->current : valid_thread(k, id); }

Ps2Sema* valid_sema(Ps2Kernel* k, uint32_t id) {
    if (id < 1 || id > 255 || !k->semas[id].in_use)
        return nullptr;
    return &k->semas[id];
}

// The id is the record's distance from the start of the table, so t must point into k->threads.
int32_t thread_id(const Ps2Kernel* k, const Ps2Thread* t) { return static_cast<int32_t>(t - k->threads); }

// Sign-extends a word to register width, as the EE keeps 32-bit values: 0x80000000 becomes
// 0xFFFFFFFF80000000.
uint64_t sx(uint32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))); }

// Blocking calls need a thread to block and may not run inside a handler.
void need_thread(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc, int32_t n) {
    // Callers go on to use k->current without a test of their own; they rely on ps2_fault not
    // returning.
    if (!k->current || k->in_delivery)
        ps2_fault(c, PS2_FAULT_SYSCALL, pc, static_cast<uint32_t>(n));
}

// Parks the calling thread until the wait ends; the answer is its wait result.
void block(Ps2Kernel* k, uint32_t type, uint32_t id) {
    Ps2Thread* t = k->current;
    t->wait_id = id;
    t->wait_type = type;
    t->status = PS2_THREAD_WAITING;
    // The new stamp marks when the wait began; signal_sema wakes the waiter with the lowest one.
    new_stamp(k, t);
    resched(k);
    // Runs only once the thread is dispatched again. By then the waker has filled wait_result: the
    // id on success, ~0 (-1 to the guest) when the wait was broken off.
    set_v0(k->ctx, static_cast<int32_t>(t->wait_result));
}

// Takes the lowest free slot and fills it from the guest's parameter block. A priority above 127
// or a full table answers -1. The thread stays dormant until start_thread.
void create_thread(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    uint32_t p = arg(c, 0);
    uint32_t prio = read_word(c, p + 20, pc);
    if (prio > kMaxPriority)
        return set_v0(c, -1);
    for (uint32_t id = 1; id < 256; ++id) {
        Ps2Thread* t = &k->threads[id];
        if (t->in_use)
            continue;
        // The fiber outlives the thread that used the slot. It is carried over the memset so that
        // start_thread can reset it instead of losing it and making another.
        Ps2Fiber* kept = t->fiber;
        std::memset(static_cast<void*>(t), 0, sizeof *t);
        t->fiber = kept;
        t->kernel = k;
        t->in_use = 1;
        t->status = PS2_THREAD_DORMANT;
        t->entry = read_word(c, p + 4, pc);
        t->stack = read_word(c, p + 8, pc);
        t->stack_size = read_word(c, p + 12, pc);
        t->gp = read_word(c, p + 16, pc);
        t->attr = read_word(c, p + 28, pc);
        t->option = read_word(c, p + 32, pc);
        // Both are kept because change_priority alters only priority; start_thread goes back to
        // init_priority.
        t->init_priority = t->priority = prio;
        return set_v0(c, static_cast<int32_t>(id));
    }
    set_v0(c, -1);
}

void start_thread(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    Ps2Thread* t = valid_thread(k, arg(c, 0));
    // Only a dormant thread can start, as the code below wipes its registers and resets its fiber.
    if (!t || t == k->current || t->status != PS2_THREAD_DORMANT)
        return set_v0(c, -1);
    uint32_t a = arg(c, 1);
    std::memset(&t->regs, 0, sizeof t->regs);
    t->regs.gpr[4][0] = sx(a);
    t->regs.gpr[28][0] = sx(t->gp);
    // The stack grows down from the top of its area. With a stack at 0x100000 and size 0x4000, sp
    // starts at 0x104000 - 672 = 0x103D60.
    t->regs.gpr[29][0] = sx(t->stack + t->stack_size - kStartFrame);
    t->saved_intr[0] = t->saved_intr[1] = 0;
    t->start_arg = a;
    t->priority = t->init_priority;
    t->wakeups = 0;
    t->wait_type = PS2_WAIT_NONE;
    // A fiber from an earlier run may have stopped halfway, so it is sent back to the start of
    // thread_body.
    if (t->fiber)
        ps2_fiber_reset(t->fiber, thread_body, t);
    else
        t->fiber = ps2_fiber_create(k->stack_size, thread_body, t);
    if (!t->fiber)
        ps2_fault(c, PS2_FAULT_CALL_DEPTH, pc, 0);
    make_ready(k, t);
    // The answer is written before resched, since the new thread may run before the caller goes
    // on.
    set_v0(c, thread_id(k, t));
    resched(k);
}

void exit_thread(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc, int32_t n) {
    need_thread(c, k, pc, n);
    k->current->status = PS2_THREAD_DORMANT;
    // Call 35 leaves the record dormant, to be started again; call 36 also frees the slot. The
    // fiber still running here stays in the record for the slot's next thread.
    if (n == 36)
        k->current->in_use = 0;
    resched(k);
}

// Answers the old priority. Lower numbers are more urgent, and a dormant thread is refused.
void change_priority(Ps2Ctx* c, Ps2Kernel* k) {
    Ps2Thread* t = thread_or_self(k, arg(c, 0));
    uint32_t prio = arg(c, 1);
    if (!t || prio > kMaxPriority || t->status == PS2_THREAD_DORMANT)
        return set_v0(c, -1);
    set_v0(c, static_cast<int32_t>(t->priority));
    t->priority = prio;
    // The old stamp gave its place among threads of the old priority, so a ready thread queues
    // anew.
    if (t->status == PS2_THREAD_READY)
        new_stamp(k, t);
    k->resched_pending = 1;
    if (t == k->current && !k->in_delivery) {
        Ps2Thread* best = select_ready(k);
        // A caller that lowers itself gives way only to a strictly more urgent thread. Going from
        // 10 to 50 it yields to a ready thread at 30, but not to one at 50.
        if (best && best->priority < prio) {
            t->status = PS2_THREAD_READY;
            // The switch below does the pending work, so the request is withdrawn first.
            k->resched_pending = 0;
            switch_to(k, best);
            return;
        }
    }
    resched(k);
}

void rotate_ready_queue(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t prio = arg(c, 0);
    if (prio > kMaxPriority)
        return set_v0(c, -1);
    set_v0(c, static_cast<int32_t>(prio));
    Ps2Thread* cur = k->current;
    if (cur && cur->priority == prio && !k->in_delivery) {
        // A caller of this priority stands at the front of its own queue, so rotating means going
        // to the back and letting the best ready thread run.
        cur->status = PS2_THREAD_READY;
        new_stamp(k, cur);
        Ps2Thread* best = select_ready(k);
        if (best == cur) {
            // With no better thread ready there is nothing to switch to, and the caller's state
            // has to be put back by hand.
            cur->status = PS2_THREAD_RUNNING;
            return;
        }
        switch_to(k, best);
        return;
    }
    // Otherwise the running thread stays and the front of the queue moves back. Among stamps 5, 8
    // and 9 the thread with 5 gets a new stamp, leaving 8 in front. An empty queue is no error.
    Ps2Thread* first = nullptr;
    for (Ps2Thread& t : k->threads)
        if (t.in_use && t.status == PS2_THREAD_READY && t.priority == prio &&
            (!first || t.ready_stamp < first->ready_stamp))
            first = &t;
    if (first)
        new_stamp(k, first);
}

void refer_status(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    Ps2Thread* t = thread_or_self(k, arg(c, 0));
    if (!t)
        return set_v0(c, -1);
    uint32_t out = arg(c, 1);
    // A null pointer skips the copy; the status is still answered in v0.
    if (out) {
        // The order is the layout the guest reads: priority, for example, lies at offset 24 and
        // wakeups at 44.
        const uint32_t words[12] = {t->status,        t->entry,    t->stack,  t->stack_size,
                                    t->gp,            t->init_priority, t->priority, t->attr,
                                    t->option,        t->wait_type, t->wait_id, t->wakeups};
        for (uint32_t i = 0; i < 12; ++i)
            ps2_st(c, out + 4 * i, 4, words[i], pc);
    }
    set_v0(c, static_cast<int32_t>(t->status));
}

void sleep_thread(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    need_thread(c, k, pc, 50);
    Ps2Thread* t = k->current;
    // A wakeup that arrived before the sleep is used up here and the call returns at once;
    // otherwise it would be lost.
    if (t->wakeups > 0) {
        --t->wakeups;
        return set_v0(c, thread_id(k, t));
    }
    block(k, PS2_WAIT_SLEEP, 0);
}

void wakeup_thread(Ps2Ctx* c, Ps2Kernel* k) {
    Ps2Thread* t = valid_thread(k, arg(c, 0));
    if (!t || t == k->current || t->status == PS2_THREAD_DORMANT)
        return set_v0(c, -1);
    if ((t->status & PS2_THREAD_WAITING) && t->wait_type == PS2_WAIT_SLEEP) {
        // sleep_thread answers the sleeper's own id, so block must find that id here.
        t->wait_result = static_cast<uint32_t>(thread_id(k, t));
        end_wait(k, t);
    } else {
        // A thread that isn't sleeping, even one waiting for a semaphore, saves the wakeup for its
        // next sleep_thread.
        ++t->wakeups;
    }
    set_v0(c, thread_id(k, t));
    resched(k);
}

void suspend_or_resume(Ps2Ctx* c, Ps2Kernel* k, bool suspend) {
    Ps2Thread* t = valid_thread(k, arg(c, 0));
    if (!t || t == k->current)
        return set_v0(c, -1);
    // Suspensions don't nest: a thread already suspended falls through to -1.
    if (suspend && (t->status == PS2_THREAD_READY || t->status == PS2_THREAD_WAITING)) {
        // wait_type and wait_id are left alone, so a suspended waiter still belongs to its wait
        // and resuming can put it back there.
        t->status = t->status == PS2_THREAD_READY ? PS2_THREAD_SUSPENDED : PS2_THREAD_WAIT_SUSPENDED;
        return set_v0(c, thread_id(k, t));
    }
    if (!suspend && (t->status == PS2_THREAD_SUSPENDED || t->status == PS2_THREAD_WAIT_SUSPENDED)) {
        if (t->status == PS2_THREAD_SUSPENDED)
            make_ready(k, t);
        else
            t->status = PS2_THREAD_WAITING;
        set_v0(c, thread_id(k, t));
        return resched(k);
    }
    set_v0(c, -1);
}

void create_sema(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    uint32_t p = arg(c, 0);
    for (uint32_t id = 1; id < 256; ++id) {
        Ps2Sema* s = &k->semas[id];
        if (s->in_use)
            continue;
        s->max_count = static_cast<int32_t>(read_word(c, p + 4, pc));
        s->init_count = static_cast<int32_t>(read_word(c, p + 8, pc));
        s->attr = read_word(c, p + 16, pc);
        s->option = read_word(c, p + 20, pc);
        s->count = s->init_count;
        s->in_use = 1;
        return set_v0(c, static_cast<int32_t>(id));
    }
    set_v0(c, -1);
}

// wait_id means a semaphore only together with the wait type, so both are compared.
bool waits_on(const Ps2Thread& t, uint32_t sema) {
    return t.in_use && (t.status & PS2_THREAD_WAITING) && t.wait_type == PS2_WAIT_SEMA && t.wait_id == sema;
}

void delete_sema(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t id = arg(c, 0);
    Ps2Sema* s = valid_sema(k, id);
    if (!s)
        return set_v0(c, -1);
    for (Ps2Thread& t : k->threads)
        if (waits_on(t, id)) {
            // Each waiter's own WaitSema call returns -1, which tells it the semaphore went away.
            t.wait_result = ~0u;
            end_wait(k, &t);
        }
    // Freed before resched, so a woken thread that runs first already finds the id invalid.
    s->in_use = 0;
    set_v0(c, static_cast<int32_t>(id));
    resched(k);
}

void signal_sema(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t id = arg(c, 0);
    Ps2Sema* s = valid_sema(k, id);
    if (!s) {
        set_v0(c, -1);
    } else {
        // The longest waiter wins whatever its priority: of stamps 12 and 7, the thread with 7 is
        // woken.
        Ps2Thread* first = nullptr;
        for (Ps2Thread& t : k->threads)
            if (waits_on(t, id) && (!first || t.ready_stamp < first->ready_stamp))
                first = &t;
        if (first) {
            // The signal goes straight to the waiter and count stays as it is. Raising it too
            // would let a second thread through on one signal.
            first->wait_result = id;
            end_wait(k, first);
            set_v0(c, static_cast<int32_t>(id));
        } else if (s->count < s->max_count) {
            ++s->count;
            set_v0(c, static_cast<int32_t>(id));
        } else {
            // With max_count 1 and count 1, a further signal is dropped, counted here and answered
            // with -1.
            ++k->sema_overflows;
            set_v0(c, -1);
        }
    }
    resched(k);
}

void wait_sema(Ps2Ctx* c, Ps2Kernel* k, uint32_t pc) {
    uint32_t id = arg(c, 0);
    Ps2Sema* s = valid_sema(k, id);
    if (!s)
        return set_v0(c, -1);
    if (s->count > 0) {
        // Taking a free unit doesn't block, so this path also works inside a handler; need_thread
        // is asked only below.
        --s->count;
        return set_v0(c, static_cast<int32_t>(id));
    }
    need_thread(c, k, pc, 68);
    // No decrement follows the wait, because signal_sema didn't raise count for this thread.
    block(k, PS2_WAIT_SEMA, id);
}

void poll_sema(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t id = arg(c, 0);
    Ps2Sema* s = valid_sema(k, id);
    // An empty semaphore and a bad id give the same answer, as this call never waits.
    if (!s || s->count < 1)
        return set_v0(c, -1);
    --s->count;
    set_v0(c, static_cast<int32_t>(id));
}

// Serves n; false when the kernel does not know it.
bool serve(Ps2Ctx* c, Ps2Kernel* k, int32_t n, uint32_t pc) {
    switch (n) {
    // Needs no return, since ps2_fault doesn't come back. The exit argument travels as the fault's
    // address.
    case 4: ps2_fault(c, PS2_FAULT_EXIT, pc, arg(c, 0));
    case 32: create_thread(c, k, pc); return true;
    case 33: {
        Ps2Thread* t = valid_thread(k, arg(c, 0));
        if (!t || t == k->current || t->status != PS2_THREAD_DORMANT) {
            set_v0(c, -1);
        } else {
            // Only the slot is freed; its fiber stays for the next thread created there.
            t->in_use = 0;
            set_v0(c, thread_id(k, t));
        }
        return true;
    }
    case 34: start_thread(c, k, pc); return true;
    case 35:
    case 36: exit_thread(c, k, pc, n); return true;
    case 37:
    case -38: {
        Ps2Thread* t = valid_thread(k, arg(c, 0));
        if (!t || t == k->current || t->status == PS2_THREAD_DORMANT) {
            set_v0(c, -1);
        } else {
            t->status = PS2_THREAD_DORMANT;
            // Clearing the wait keeps a dead thread from being taken for a waiter. Its fiber stays
            // where it stopped until start_thread resets it.
            t->wait_type = PS2_WAIT_NONE;
            set_v0(c, thread_id(k, t));
        }
        return true;
    }
    case 41:
    case -42: change_priority(c, k); return true;
    case 43:
    case -44: rotate_ready_queue(c, k); return true;
    case 45:
    case -46: {
        Ps2Thread* t = thread_or_self(k, arg(c, 0));
        if (!t || !(t->status & PS2_THREAD_WAITING)) {
            set_v0(c, -1);
            return true;
        }
        // Ends any kind of wait early; the blocked call then returns -1.
        t->wait_result = ~0u;
        end_wait(k, t);
        set_v0(c, thread_id(k, t));
        resched(k);
        return true;
    }
    case 47:
    case -47: set_v0(c, k->current ? thread_id(k, k->current) : -1); return true;
    case 48:
    case -49: refer_status(c, k, pc); return true;
    case 50: sleep_thread(c, k, pc); return true;
    case 51:
    case -52: wakeup_thread(c, k); return true;
    case 53:
    case -54: {
        Ps2Thread* t = thread_or_self(k, arg(c, 0));
        if (!t) {
            set_v0(c, -1);
        } else {
            set_v0(c, static_cast<int32_t>(t->wakeups));
            t->wakeups = 0;
        }
        return true;
    }
    case 55:
    case -56: suspend_or_resume(c, k, true); return true;
    case 57:
    case -58: suspend_or_resume(c, k, false); return true;
    case 64: create_sema(c, k, pc); return true;
    case 65: delete_sema(c, k); return true;
    case 66:
    case -67: signal_sema(c, k); return true;
    case 68: wait_sema(c, k, pc); return true;
    case 69:
    case -70: poll_sema(c, k); return true;
    default: return serve_system(c, k, n, pc);
    }
}

} // namespace

namespace ps2_kernel_detail {

void kernel_syscall(Ps2Ctx* c, uint32_t pc, uint32_t) {
    Ps2Kernel* k = c->kernel;
    // Read as signed, because serve knows many calls under a negative number as well.
    auto n = static_cast<int32_t>(static_cast<uint32_t>(c->gpr[3][0]));
    // Only the low byte selects the counter: -67 counts in slot 189, apart from 66.
    ++k->calls[static_cast<uint32_t>(n) & 0xFF];
    c->deadline = 0; // the block after the syscall delivers what it made pending
    // An override comes before the built-in call. Zero or a negative entry means none, and
    // negative call numbers can't be overridden.
    if (n >= 1 && n <= 255 && k->syscall_table[n] > 0) {
        ps2_call(c, static_cast<uint32_t>(k->syscall_table[n]), pc);
        return;
    }
    if (serve(c, k, n, pc))
        return;
    if (k->iop_ext_syscall && k->iop_ext_syscall(c, k->iop_user, n, pc))
        return;
    ps2_fault(c, PS2_FAULT_SYSCALL, pc, static_cast<uint32_t>(n));
}

} // namespace ps2_kernel_detail
