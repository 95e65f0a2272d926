// The EE kernel: guest threads on fibers, scheduling by priority, semaphores,
// the cycle clock's events (VBLANK, alarms, IOP polling) and the syscalls.
// One static Ps2Kernel per run, zero at start; the host fills the hooks it
// wants before ps2_kernel_install and then calls ps2_kernel_run.
#pragma once

#include "runtime/ps2_fiber.h"
#include "runtime/ps2_runtime.h"

#include <cstddef>
#include <cstdint>

// Thread status values as the guest reads them back.
enum : uint32_t {
    PS2_THREAD_RUNNING = 1,
    PS2_THREAD_READY = 2,
    PS2_THREAD_WAITING = 4,
    PS2_THREAD_SUSPENDED = 8,
    PS2_THREAD_WAIT_SUSPENDED = 12,
    PS2_THREAD_DORMANT = 16,
};
enum : uint32_t { PS2_WAIT_NONE = 0, PS2_WAIT_SLEEP = 1, PS2_WAIT_SEMA = 2 };

// Clock figures, in cycles of the 294,912,000 Hz clock; field periods in fifths.
constexpr uint64_t PS2_EE_HZ = 294912000;
constexpr uint64_t PS2_FIELD5_NTSC = 24600576;
constexpr uint64_t PS2_FIELD5_PAL = 29491200;
constexpr uint64_t PS2_VBLANK_LEN_NTSC = 412352;
constexpr uint64_t PS2_VBLANK_LEN_PAL = 471859;
constexpr uint64_t PS2_VBLANK_LEN_PAL60 = 393609;
// Horizontal lines: line_count lines pass every line_cycles cycles (EE timers'
// line clock and SetAlarm).
constexpr uint64_t PS2_LINE_CYCLES_NTSC = 49201152, PS2_LINE_COUNT_NTSC = 2625;
constexpr uint64_t PS2_LINE_CYCLES_PAL = 58982400, PS2_LINE_COUNT_PAL = 3125;
constexpr uint64_t PS2_LINE_CYCLES_PAL60 = 49201152, PS2_LINE_COUNT_PAL60 = 3125;

// The first part of Ps2Ctx, gpr to q, as a thread record keeps it.
struct Ps2RegFile {
    uint64_t gpr[32][2];
    uint64_t lo[2];
    uint64_t hi[2];
    uint32_t sa;
    uint32_t fpr[32];
    uint32_t fcr31;
    uint32_t fpu_acc;
    uint32_t vf[32][4];
    uint32_t vacc[4];
    uint32_t q;
};
static_assert(sizeof(Ps2RegFile) == PS2_REGFILE_BYTES);

struct Ps2Kernel;

struct Ps2Thread {
    Ps2Kernel* kernel;
    uint32_t in_use;
    uint32_t status;
    uint32_t wait_type;
    uint32_t wait_id;
    uint32_t entry, stack, stack_size, gp;
    uint32_t init_priority, priority;
    uint32_t attr, option;
    uint32_t start_arg;
    uint32_t wakeups;
    uint32_t wait_result;
    uint64_t ready_stamp;
    Ps2RegFile regs;
    uint32_t saved_intr[2]; // intr_disabled, call_depth
    Ps2Fiber* fiber;
};

struct Ps2Sema {
    uint32_t in_use;
    int32_t count, max_count, init_count;
    uint32_t attr, option;
};

struct Ps2IntrHandler {
    uint32_t in_use;
    uint32_t kind; // 0 INTC, 1 DMAC
    uint32_t cause;
    uint32_t handler;
    uint32_t arg;
    uint32_t gp;
    uint64_t key;
};

struct Ps2Alarm {
    uint32_t state; // 0 free, 1 armed, 2 fired
    uint64_t due;
    uint32_t time;
    uint32_t handler;
    uint32_t arg;
    uint32_t gp;
};

// One EE timer: not a running counter but the count it had at a start cycle.
struct Ps2EeTimer {
    uint32_t mode, comp, count;
    uint64_t start;
    uint8_t equal_flag, overflow_flag;
};

// The timers at 0x10000000 + 0x800 * n (COUNT +0x00, MODE +0x10, COMP +0x20, HOLD +0x30).
struct Ps2EeTimers {
    Ps2EeTimer timer[4];
    uint64_t line_cycles, line_count; // the line clock's ratio, from the video mode
    uint64_t loads, stores;
    // Refused: 0 a width other than 4 or an unknown register, 1 GATE, 2 CMPE or
    // OVFE, 3 HOLD, 4 a MODE read while a flag is pending.
    uint64_t unsupported[5];
};

typedef void (*Ps2TtyFn)(void* user, const char* bytes, size_t count);
typedef int (*Ps2IopExtSyscallFn)(Ps2Ctx* c, void* user, int32_t number, uint32_t pc);
typedef uint64_t (*Ps2IopNextEventFn)(void* user);
typedef void (*Ps2IopPollFn)(Ps2Ctx* c, void* user);
typedef void (*Ps2VblankFn)(Ps2Ctx* c, void* user);

struct Ps2Kernel {
    Ps2TtyFn tty;
    void* tty_user;
    uint32_t heap_end, stack_top;
    uint32_t crt_interlace, crt_mode, crt_field, crt_set;
    uint64_t calls[256];
    uint64_t stack_size;     // host stack of each guest thread; 0 = 8 MiB
    uint32_t intr_sp;        // 0 = 0x74FF0
    uint64_t deadlock_limit; // 0 = 60 s of guest time
    uint32_t main_priority;
    Ps2Thread threads[256];
    Ps2Thread* current;
    uint64_t ready_seq;
    uint32_t resched_pending;
    uint32_t in_delivery;
    uint64_t switches;
    uint64_t sema_overflows, deci2_refused;
    Ps2Sema semas[256];
    uint32_t intc_stat, intc_mask;
    Ps2IntrHandler handlers[128];
    uint64_t handler_seq;
    Ps2Alarm alarms[64];
    uint64_t vblank_count;
    uint64_t vblank_next5;
    uint64_t vblank_end;
    uint32_t pal, pal60;
    uint32_t vsync_flag_addr, vsync_csr_addr;
    uint64_t handler_calls;
    uint64_t idle_cycles;
    int32_t syscall_table[256];
    uint32_t tlb[48][4];
    uint32_t osd_config;
    uint64_t tlb_mismatches, crt_unsupported, handler_stops;
    Ps2EeTimers timers;
    void* iop_user;
    Ps2IopExtSyscallFn iop_ext_syscall;
    Ps2IopNextEventFn iop_next_event;
    Ps2IopPollFn iop_poll;
    Ps2VblankFn vblank_hook;
    void* vblank_user;
    Ps2Ctx* ctx;
    Ps2Fiber* main_fiber;
    Ps2Fiber* current_fiber;
    uint32_t gs_irq_seen;
    Ps2FaultHook saved_fault_hook;
    uint32_t pending_kind, pending_pc, pending_addr;
    Ps2LoadHook prev_load_hook;
};

struct Ps2KernelStats {
    uint64_t calls[256];
    uint64_t vblanks, interrupts, switches, idle;
    uint64_t sema_overflows, deci2_refused, kernel_unsupported;
    uint64_t timer_loads, timer_stores;
    uint32_t timer_mode[4], timer_comp[4];
    uint64_t timer_unsupported[5];
};

struct Ps2ThreadInfo {
    uint32_t status, wait_type, wait_id, priority, entry;
    uint32_t ra;
    uint32_t running;
};

extern "C" {
void ps2_kernel_install(Ps2Ctx* c, Ps2Kernel* k);
[[noreturn]] void ps2_kernel_run(Ps2Ctx* c, Ps2Kernel* k, uint32_t entry);
void ps2_kernel_free(Ps2Kernel* k);
void ps2_kernel_stats(const Ps2Kernel* k, Ps2KernelStats* out);
int ps2_kernel_thread(const Ps2Kernel* k, uint32_t id, Ps2ThreadInfo* out);

// The EE timers at clock now; the access functions answer 1 when they handled it.
uint32_t ps2_timer_count(const Ps2EeTimers* block, uint32_t timer, uint64_t now);
int ps2_timer_load(Ps2EeTimers* block, uint64_t now, uint32_t paddr, uint32_t width, uint64_t* out);
int ps2_timer_store(Ps2EeTimers* block, uint64_t now, uint32_t paddr, uint32_t width, uint64_t value);
}
