// Shared between the kernel's source files; not part of any interface.
#pragma once

#include "runtime/ps2_kernel.h"

namespace ps2_kernel_detail {

Ps2Thread* select_ready(Ps2Kernel* k);
void new_stamp(Ps2Kernel* k, Ps2Thread* t);
void make_ready(Ps2Kernel* k, Ps2Thread* t);
void end_wait(Ps2Kernel* k, Ps2Thread* t);
void resched(Ps2Kernel* k);
// Leaves the current thread for next (null: the run loop); returns when the
// current thread is dispatched again.
void switch_to(Ps2Kernel* k, Ps2Thread* next);
void thread_body(void* user);
void save_regs(Ps2Ctx* c, Ps2Thread* t);

void event_advance(Ps2Kernel* k);
void deliver(Ps2Kernel* k);
uint64_t next_event(Ps2Kernel* k);

void kernel_syscall(Ps2Ctx* c, uint32_t pc, uint32_t code);
void kernel_tick(Ps2Ctx* c);
int kernel_store(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t value, uint32_t pc);
int kernel_load(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t* value, uint32_t pc);

// Serves the interrupt, alarm, memory and system calls; false for a number it
// does not know.
bool serve_system(Ps2Ctx* c, Ps2Kernel* k, int32_t n, uint32_t pc);

// The line clock of the video mode into the timer block (timers and SetAlarm).
void set_line_ratio(Ps2Kernel* k);

// EE hardware hook: everything the kernel asks of the EE hardware layer (D_STAT
// and the GS) goes through this table. kernel_hw.cpp holds the answers, which
// are those of a machine without it when the context has no EE hardware.
// hw_access points at hw_real; a test that runs the kernel without the EE
// hardware layer swaps in its own table.
struct HwAccess {
    uint32_t* (*d_stat)(Ps2Ctx* c); // the DMAC's D_STAT word; null without EE hardware
    int (*has_gs)(Ps2Ctx* c);
    void (*vblank_start)(Ps2Ctx* c); // VSINT into the GS's csr_sys, toggle bit 0 of its field
    uint64_t (*gs_priv_read)(Ps2Ctx* c, uint32_t offset);             // as the guest reads it
    void (*gs_priv_write)(Ps2Ctx* c, uint32_t offset, uint64_t value); // the GS's own write
    int (*gs_irq)(Ps2Ctx* c, uint32_t* seen); // nonzero: raise INTC cause 0
};
extern const HwAccess* hw_access;
extern const HwAccess hw_real;

inline void set_v0(Ps2Ctx* c, int32_t v) { c->gpr[2][0] = static_cast<uint64_t>(static_cast<int64_t>(v)); }

} // namespace ps2_kernel_detail
