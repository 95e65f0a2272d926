/* The kernel model's guest: an interpreter of the syscall programs that
 * tests/kernel_model/kernel_model.py draws. The script lies at SCRIPT (an
 * extra segment of image.bin), the log goes to LOG and is read back from the
 * RAM dump.
 *
 * Script: word 0 "KMDL", word 1 the program count, then each program's word
 * offset from SCRIPT. A program is a list of six-word ops
 * {code | flags, n, a0, a1, a2, a3}: flags bits 8-15 name a variable (1-63)
 * that receives the result, bits 16-19 mark a0-a3 as variable numbers.
 *
 * Log: word 0 the entry count, word 1 the address of _start, word 2 that of
 * thread_entry, word 3 that of syscall_override, then four-word entries {tag | program << 8 | step << 16,
 * value, x, y}; a status entry is followed by the 12 words read back. */
#include <stdint.h>

#define SCRIPT ((volatile uint32_t*)0x01000000)
#define LOG ((volatile uint32_t*)0x01800000)

enum {
    OP_END = 0,
    OP_SYS = 1,
    OP_CREATE_THREAD = 2,
    OP_CREATE_SEMA = 3,
    OP_REFER = 4,
    OP_DI = 5,
    OP_EI = 6,
    OP_SET_ALARM = 7,
    OP_ADD_INTC = 8,
    OP_RETURN = 9,
    OP_CREATE_MANY = 10,
    OP_SEMA_MANY = 11,
    OP_ALARM_MANY = 12,
    OP_INTC_MANY = 13,
    OP_LOAD = 14,
    OP_STORE = 15,
};
enum { TAG_STEP = 1, TAG_STATUS = 2, TAG_START = 3, TAG_HANDLER = 4, TAG_ALARM = 5, TAG_END = 6 };

int32_t ksys(int32_t n, int32_t a0, int32_t a1, int32_t a2);
void kdi(void);
void kei(void);
void _start(void);

uint32_t sys_a3;
static volatile int32_t vars[64];
static volatile uint32_t params[12];
static volatile uint32_t status_words[12];

__attribute__((noinline)) static void log4(uint32_t tag, uint32_t v, uint32_t x, uint32_t y) {
    uint32_t n = LOG[0];
    volatile uint32_t* e = LOG + 4 + 4 * n;
    e[0] = tag;
    e[1] = v;
    e[2] = x;
    e[3] = y;
    LOG[0] = n + 1;
}

/* The step's result into its variable and the log; not inlined, so that its
 * first block is the tick that follows the syscall. */
__attribute__((noinline)) static void note(uint32_t flags, uint32_t tag, int32_t r, uint32_t x) {
    if (flags & 0xFF00)
        vars[(flags >> 8) & 63] = r;
    log4(tag, (uint32_t)r, x, 0);
}

/* What SetSyscall installs for a number the kernel does not serve. */
int32_t syscall_override(void) { return 0x5A5A; }

void thread_entry(int32_t prog);
int32_t intc_handler(int32_t cause, int32_t prog);
void alarm_handler(int32_t id, int32_t time, int32_t prog);

static int32_t value(uint32_t flags, int i, int32_t raw) {
    return flags & (1u << (16 + i)) ? vars[raw & 63] : raw;
}

/* Runs one program; the answer of its RETURN op (0 without one). */
static int32_t run(int32_t prog) {
    volatile const uint32_t* op = SCRIPT + SCRIPT[2 + prog];
    for (uint32_t step = 0;; ++step, op += 6) {
        uint32_t code = op[0] & 0xFF, flags = op[0];
        int32_t n = (int32_t)op[1];
        int32_t a0 = value(flags, 0, (int32_t)op[2]), a1 = value(flags, 1, (int32_t)op[3]);
        int32_t a2 = value(flags, 2, (int32_t)op[4]), a3 = value(flags, 3, (int32_t)op[5]);
        uint32_t tag = TAG_STEP | (uint32_t)prog << 8 | step << 16;
        int32_t r = 0;
        uint32_t x = 0;
        switch (code) {
        case OP_END: return 0;
        case OP_RETURN: log4(TAG_END | (uint32_t)prog << 8 | step << 16, (uint32_t)a0, 0, 0); return a0;
        case OP_SYS:
            sys_a3 = (uint32_t)a3;
            r = ksys(n, a0, a1, a2);
            break;
        case OP_CREATE_THREAD: /* a0 priority, a1 stack, a2 stack size, a3 attr */
            params[1] = (uint32_t)thread_entry;
            params[2] = (uint32_t)a1;
            params[3] = (uint32_t)a2;
            params[4] = 0;
            params[5] = (uint32_t)a0;
            params[7] = (uint32_t)a3;
            params[8] = (uint32_t)n;
            r = ksys(32, (int32_t)params, 0, 0);
            break;
        case OP_CREATE_SEMA: /* a0 initial, a1 max, a2 attr */
            params[1] = (uint32_t)a1;
            params[2] = (uint32_t)a0;
            params[4] = (uint32_t)a2;
            params[5] = (uint32_t)n;
            r = ksys(64, (int32_t)params, 0, 0);
            break;
        case OP_REFER:
            for (int i = 0; i < 12; ++i)
                status_words[i] = 0xDEADBEEF;
            r = ksys(48, a0, a1 ? (int32_t)status_words : 0, 0);
            x = a1 ? 1 : 0;
            break;
        case OP_DI: kdi(); break;
        case OP_EI: kei(); break;
        case OP_SET_ALARM: r = ksys(252, a0, (int32_t)alarm_handler, a1); break;
        case OP_ADD_INTC:
            sys_a3 = (uint32_t)a1;
            r = ksys(16, a0, (int32_t)intc_handler, a2);
            break;
        case OP_CREATE_MANY: /* a0 times CreateThread at priority a1: the last answer, x the failures */
            params[1] = (uint32_t)thread_entry;
            params[4] = params[7] = params[8] = 0;
            params[5] = (uint32_t)a1;
            for (int32_t i = 0; i < a0; ++i) {
                params[2] = 0x01400000u + 0x1000u * (uint32_t)i; /* a stack of its own */
                params[3] = 0x1000;
                r = ksys(32, (int32_t)params, 0, 0);
                x += r < 0;
            }
            break;
        case OP_SEMA_MANY:
            params[1] = 1;
            params[2] = 0;
            params[4] = params[5] = 0;
            for (int32_t i = 0; i < a0; ++i) {
                r = ksys(64, (int32_t)params, 0, 0);
                x += r < 0;
            }
            break;
        case OP_ALARM_MANY: /* a0 alarms of time a1 running program a2 */
            for (int32_t i = 0; i < a0; ++i) {
                r = ksys(252, a1, (int32_t)alarm_handler, a2);
                x += r < 0;
            }
            break;
        case OP_INTC_MANY: /* a0 handlers for cause a1 running program a2 */
            sys_a3 = (uint32_t)a2;
            for (int32_t i = 0; i < a0; ++i) {
                r = ksys(16, a1, (int32_t)intc_handler, 1);
                x += r < 0;
            }
            break;
        case OP_LOAD: r = (int32_t)*(volatile uint32_t*)(uintptr_t)(uint32_t)a0; break;
        case OP_STORE: *(volatile uint32_t*)(uintptr_t)(uint32_t)a0 = (uint32_t)a1; break;
        default: r = -999; break;
        }
        note(flags, tag, r, x);
        if (code == OP_REFER && x) {
            uint32_t n2 = LOG[0];
            for (int i = 0; i < 12; ++i)
                LOG[4 + 4 * n2 + i] = status_words[i];
            LOG[0] = n2 + 3;
        }
    }
}

void thread_entry(int32_t prog) {
    log4(TAG_START | (uint32_t)prog << 8, 0, 0, 0);
    run(prog);
}

int32_t intc_handler(int32_t cause, int32_t prog) {
    log4(TAG_HANDLER | (uint32_t)prog << 8, (uint32_t)cause, 0, 0);
    return run(prog);
}

void alarm_handler(int32_t id, int32_t time, int32_t prog) {
    log4(TAG_ALARM | (uint32_t)prog << 8, (uint32_t)id, (uint32_t)time, 0);
    run(prog);
}

int main(void) {
    LOG[1] = (uint32_t)_start;
    LOG[2] = (uint32_t)thread_entry;
    LOG[3] = (uint32_t)syscall_override;
    if (SCRIPT[0] != 0x4C444D4B) /* "KMDL" */
        return 3;
    vars[22] = (int32_t)syscall_override;
    run(0);
    return 0;
}
