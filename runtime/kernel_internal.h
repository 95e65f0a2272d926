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

inline void set_v0(Ps2Ctx* c, int32_t v) { c->gpr[2][0] = static_cast<uint64_t>(static_cast<int64_t>(v)); }

} // namespace ps2_kernel_detail
