// Calls, faults and the clock entry points that compiled code reaches through
// the runtime header. Exported with unmangled names so a game library binds to
// them when the host loads it.
#include "runtime/ps2_runtime.h"

#include <cstdio>
#include <cstdlib>

// The same layout as the header pins, checked again from this side.
static_assert(sizeof(Ps2FuncEntry) == 16 && offsetof(Ps2FuncEntry, address) == 0 &&
              offsetof(Ps2FuncEntry, fn) == 8);
static_assert(offsetof(Ps2Ctx, gpr) == 0 && offsetof(Ps2Ctx, lo) == 512 && offsetof(Ps2Ctx, hi) == 528);
static_assert(offsetof(Ps2Ctx, sa) == 544 && offsetof(Ps2Ctx, fpr) == 548 && offsetof(Ps2Ctx, fcr31) == 676);
static_assert(offsetof(Ps2Ctx, fpu_acc) == 680 && offsetof(Ps2Ctx, vf) == 684 && offsetof(Ps2Ctx, vacc) == 1196);
static_assert(offsetof(Ps2Ctx, q) == 1212 && offsetof(Ps2Ctx, ram) == 1216 && offsetof(Ps2Ctx, spr) == 1224);
static_assert(offsetof(Ps2Ctx, budget) == 1232 && offsetof(Ps2Ctx, funcs) == 1240 &&
              offsetof(Ps2Ctx, func_count) == 1248);
static_assert(offsetof(Ps2Ctx, fault_hook) == 1256 && offsetof(Ps2Ctx, syscall_hook) == 1264 &&
              offsetof(Ps2Ctx, store_hook) == 1272 && offsetof(Ps2Ctx, load_hook) == 1280);
static_assert(offsetof(Ps2Ctx, kernel) == 1288 && offsetof(Ps2Ctx, hw) == 1296 && offsetof(Ps2Ctx, cop2_hook) == 1304);
static_assert(offsetof(Ps2Ctx, intr_disabled) == 1312 && offsetof(Ps2Ctx, call_depth) == 1316 &&
              offsetof(Ps2Ctx, max_call_depth) == 1320);
static_assert(offsetof(Ps2Ctx, cycles) == 1328 && offsetof(Ps2Ctx, deadline) == 1336 &&
              offsetof(Ps2Ctx, tick_hook) == 1344 && offsetof(Ps2Ctx, progress) == 1352);
static_assert(offsetof(Ps2Ctx, idle_progress) == 1360 && offsetof(Ps2Ctx, idle_clock) == 1368 &&
              offsetof(Ps2Ctx, idle_skipped) == 1376 && offsetof(Ps2Ctx, idle_loop) == 1384);
static_assert(offsetof(Ps2Ctx, io_neutral) == 1388 && offsetof(Ps2Ctx, variant) == 1392 && sizeof(Ps2Ctx) == 1400);

#ifdef PS2_HOST_CALL_TRAMPOLINE
#ifdef __CET__
#define PS2_ENDBR "endbr64\n"
#else
#define PS2_ENDBR ""
#endif
// Compiled code's asm statements call the host through these. The first calls
// the function in rax (arguments in rdi, rsi, rdx, rcx; result in rax) with
// the stack aligned, and keeps every other caller-saved integer register and
// the SSE registers, so those statements need clobber nothing else. The other
// two are the guest load and store slow paths' way in: they serve aligned
// scratchpad accesses on the spot and pass every other access to the first.
__asm__(".pushsection .text\n"
    ".globl ps2_host_call_saved\n"
    ".type ps2_host_call_saved, @function\n"
    ".p2align 4\n"
    "ps2_host_call_saved:\n"
    ".cfi_startproc\n" PS2_ENDBR
    ".Lps2_host_call_saved:\n"
    "pushq %rbp\n"
    ".cfi_adjust_cfa_offset 8\n"
    ".cfi_rel_offset %rbp, 0\n"
    "movq %rsp, %rbp\n"
    ".cfi_def_cfa_register %rbp\n"
    "pushq %rcx\n"
    "pushq %rdx\n"
    "pushq %rsi\n"
    "pushq %rdi\n"
    "pushq %r8\n"
    "pushq %r9\n"
    "pushq %r10\n"
    "pushq %r11\n"
    "andq $-16, %rsp\n"
    "subq $256, %rsp\n"
    "movaps %xmm0, 0(%rsp)\n"
    "movaps %xmm1, 16(%rsp)\n"
    "movaps %xmm2, 32(%rsp)\n"
    "movaps %xmm3, 48(%rsp)\n"
    "movaps %xmm4, 64(%rsp)\n"
    "movaps %xmm5, 80(%rsp)\n"
    "movaps %xmm6, 96(%rsp)\n"
    "movaps %xmm7, 112(%rsp)\n"
    "movaps %xmm8, 128(%rsp)\n"
    "movaps %xmm9, 144(%rsp)\n"
    "movaps %xmm10, 160(%rsp)\n"
    "movaps %xmm11, 176(%rsp)\n"
    "movaps %xmm12, 192(%rsp)\n"
    "movaps %xmm13, 208(%rsp)\n"
    "movaps %xmm14, 224(%rsp)\n"
    "movaps %xmm15, 240(%rsp)\n"
    "subq $16, %rsp\n"
    "stmxcsr (%rsp)\n"
    "ldmxcsr .Lps2_host_mxcsr(%rip)\n"
    "call *%rax\n"
    "ldmxcsr (%rsp)\n"
    "addq $16, %rsp\n"
    "movaps 0(%rsp), %xmm0\n"
    "movaps 16(%rsp), %xmm1\n"
    "movaps 32(%rsp), %xmm2\n"
    "movaps 48(%rsp), %xmm3\n"
    "movaps 64(%rsp), %xmm4\n"
    "movaps 80(%rsp), %xmm5\n"
    "movaps 96(%rsp), %xmm6\n"
    "movaps 112(%rsp), %xmm7\n"
    "movaps 128(%rsp), %xmm8\n"
    "movaps 144(%rsp), %xmm9\n"
    "movaps 160(%rsp), %xmm10\n"
    "movaps 176(%rsp), %xmm11\n"
    "movaps 192(%rsp), %xmm12\n"
    "movaps 208(%rsp), %xmm13\n"
    "movaps 224(%rsp), %xmm14\n"
    "movaps 240(%rsp), %xmm15\n"
    "leaq -64(%rbp), %rsp\n"
    "popq %r11\n"
    "popq %r10\n"
    "popq %r9\n"
    "popq %r8\n"
    "popq %rdi\n"
    "popq %rsi\n"
    "popq %rdx\n"
    "popq %rcx\n"
    "popq %rbp\n"
    ".cfi_def_cfa %rsp, 8\n"
    "ret\n"
    ".cfi_endproc\n"
    ".size ps2_host_call_saved, .-ps2_host_call_saved\n"
    // The host's float mode for the call (compiled code's is put back after).
    ".pushsection .rodata\n"
    ".p2align 2\n"
    ".Lps2_host_mxcsr:\n"
    ".long 0x1F80\n"
    ".popsection\n"

    // Loads: rdi the context, rsi the address, dl the width; a scratchpad
    // value comes back zero-extended, as the slow path returns it. Any other
    // address, or a misaligned one, goes to the function in rax.
    ".globl ps2_host_load_saved\n"
    ".type ps2_host_load_saved, @function\n"
    ".p2align 4\n"
    "ps2_host_load_saved:\n"
    ".cfi_startproc\n" PS2_ENDBR
    "pushq %rcx\n"
    ".cfi_adjust_cfa_offset 8\n"
    "leal -0x70000000(%rsi), %ecx\n"
    "cmpl $0x4000, %ecx\n"
    "jae 9f\n"
    "cmpb $4, %dl\n"
    "je 4f\n"
    "cmpb $8, %dl\n"
    "je 8f\n"
    "cmpb $2, %dl\n"
    "je 2f\n"
    "cmpb $1, %dl\n"
    "jne 9f\n"
    "movq 1224(%rdi), %rax\n"
    "movzbl (%rax,%rcx), %eax\n"
    "jmp 7f\n"
    "2:\n"
    "testb $1, %cl\n"
    "jnz 9f\n"
    "movq 1224(%rdi), %rax\n"
    "movzwl (%rax,%rcx), %eax\n"
    "jmp 7f\n"
    "4:\n"
    "testb $3, %cl\n"
    "jnz 9f\n"
    "movq 1224(%rdi), %rax\n"
    "movl (%rax,%rcx), %eax\n"
    "jmp 7f\n"
    "8:\n"
    "testb $7, %cl\n"
    "jnz 9f\n"
    "movq 1224(%rdi), %rax\n"
    "movq (%rax,%rcx), %rax\n"
    "7:\n"
    "popq %rcx\n"
    ".cfi_adjust_cfa_offset -8\n"
    "ret\n"
    ".cfi_adjust_cfa_offset 8\n"
    "9:\n"
    "popq %rcx\n"
    ".cfi_adjust_cfa_offset -8\n"
    "jmp .Lps2_host_call_saved\n"
    ".cfi_endproc\n"
    ".size ps2_host_load_saved, .-ps2_host_load_saved\n"

    // Stores: rdi the context, rsi the address, rdx the value, cl the width.
    ".globl ps2_host_store_saved\n"
    ".type ps2_host_store_saved, @function\n"
    ".p2align 4\n"
    "ps2_host_store_saved:\n"
    ".cfi_startproc\n" PS2_ENDBR
    "pushq %r11\n"
    ".cfi_adjust_cfa_offset 8\n"
    "leal -0x70000000(%rsi), %r11d\n"
    "cmpl $0x4000, %r11d\n"
    "jae 9f\n"
    "cmpb $4, %cl\n"
    "je 4f\n"
    "cmpb $8, %cl\n"
    "je 8f\n"
    "cmpb $2, %cl\n"
    "je 2f\n"
    "cmpb $1, %cl\n"
    "jne 9f\n"
    "addq 1224(%rdi), %r11\n"
    "movb %dl, (%r11)\n"
    "jmp 7f\n"
    "2:\n"
    "testb $1, %r11b\n"
    "jnz 9f\n"
    "addq 1224(%rdi), %r11\n"
    "movw %dx, (%r11)\n"
    "jmp 7f\n"
    "4:\n"
    "testb $3, %r11b\n"
    "jnz 9f\n"
    "addq 1224(%rdi), %r11\n"
    "movl %edx, (%r11)\n"
    "jmp 7f\n"
    "8:\n"
    "testb $7, %r11b\n"
    "jnz 9f\n"
    "addq 1224(%rdi), %r11\n"
    "movq %rdx, (%r11)\n"
    "7:\n"
    "popq %r11\n"
    ".cfi_adjust_cfa_offset -8\n"
    "ret\n"
    ".cfi_adjust_cfa_offset 8\n"
    "9:\n"
    "popq %r11\n"
    ".cfi_adjust_cfa_offset -8\n"
    "jmp .Lps2_host_call_saved\n"
    ".cfi_endproc\n"
    ".size ps2_host_store_saved, .-ps2_host_store_saved\n"
    ".popsection\n");
// The scratchpad entries above read c->spr at this offset.
static_assert(offsetof(Ps2Ctx, spr) == 1224 && PS2_SPR_SIZE == 0x4000);
static_assert(PS2_HOST_MXCSR == 0x1F80, "the trampoline's float mode");
#endif

namespace {

// Lower bound by halving, written without a data-dependent branch so that a
// random target costs no mispredictions.
uint64_t lower_bound(const Ps2FuncEntry* rows, uint64_t count, uint32_t target) {
    if (count == 0)
        return 0;
    const Ps2FuncEntry* base = rows;
    uint64_t n = count;
    while (n > 1) {
        uint64_t half = n / 2;
        base += half & (0 - static_cast<uint64_t>(base[half - 1].address < target));
        n -= half;
    }
    return static_cast<uint64_t>(base - rows) + (base->address < target ? 1 : 0);
}

// The rows that recent calls found, by target, for each host thread: the
// target in the upper half, the row in the lower. A hint is only trusted when
// the row it names holds the target in the table of the call at hand, so hints
// from another table or an older one cost a search.
constexpr unsigned kHintBits = 10;
thread_local uint64_t row_hints[1u << kHintBits];

uint64_t& row_hint(uint32_t target) { return row_hints[((target >> 2) * 0x9E3779B1u) >> (32 - kHintBits)]; }

} // namespace

extern "C" {

void ps2_call(Ps2Ctx* c, uint32_t target, uint32_t pc) {
    uint64_t count = c->func_count;
    uint64_t& hint = row_hint(target);
    uint64_t i = hint & 0xFFFFFFFFu;
    if ((hint >> 32) != target || i >= count || c->funcs[i].address != target) {
        i = lower_bound(c->funcs, count, target);
        if (i == count || c->funcs[i].address != target)
            ps2_fault(c, PS2_FAULT_CALL, pc, target);
        if (i <= 0xFFFFFFFFu)
            hint = static_cast<uint64_t>(target) << 32 | i;
    }
    uint32_t limit = c->max_call_depth ? c->max_call_depth : PS2_DEFAULT_CALL_DEPTH;
    uint32_t depth = ++c->call_depth;
    if (depth > limit)
        ps2_fault(c, PS2_FAULT_CALL_DEPTH, pc, depth);
#ifdef PS2_GUEST_FLOAT_MODE
    // From compiled code the mode is already the guest's; from the host it
    // is set for the call and the caller's put back.
    unsigned mode = _mm_getcsr();
    if ((mode & ~PS2_MXCSR_FLAGS) == PS2_GUEST_MXCSR) {
        c->funcs[i].fn(c);
    } else {
        _mm_setcsr(PS2_GUEST_MXCSR);
        c->funcs[i].fn(c);
        _mm_setcsr(mode);
    }
#else
    c->funcs[i].fn(c);
#endif
    --c->call_depth;
}

uint32_t ps2_guest_call(Ps2Ctx* c, uint32_t target, uint32_t pc, uint32_t argc, const int32_t* args) {
    uint32_t n = argc < 8 ? argc : 8;
    for (uint32_t i = 0; i < n; ++i)
        c->gpr[4 + i][0] = static_cast<uint64_t>(static_cast<int64_t>(args[i]));
    ps2_call(c, target, pc);
    return static_cast<uint32_t>(c->gpr[2][0]);
}

Ps2FuncEntry* ps2_override_table(const Ps2FuncEntry* table, uint64_t count, const Ps2FuncEntry* overrides,
                                 uint64_t n, Ps2GuestFn* replaced) {
    auto* out = static_cast<Ps2FuncEntry*>(std::malloc(sizeof(Ps2FuncEntry) * (count ? count : 1)));
    if (!out)
        return nullptr;
    for (uint64_t i = 0; i < count; ++i)
        out[i] = table[i];
    for (uint64_t k = 0; k < n; ++k) {
        uint64_t i = lower_bound(out, count, overrides[k].address);
        if (i < count && out[i].address == overrides[k].address) {
            replaced[k] = out[i].fn;
            out[i].fn = overrides[k].fn;
        } else {
            replaced[k] = nullptr;
        }
    }
    return out;
}

void ps2_syscall(Ps2Ctx* c, uint32_t pc, uint32_t code) {
    if (!c->syscall_hook)
        ps2_fault(c, PS2_FAULT_SYSCALL, pc, code);
#ifdef PS2_GUEST_FLOAT_MODE
    unsigned mode = ps2_host_float_enter();
    c->syscall_hook(c, pc, code);
    ps2_host_float_leave(mode);
#else
    c->syscall_hook(c, pc, code);
#endif
}

void ps2_fault(Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t address) {
#ifdef PS2_GUEST_FLOAT_MODE
    // A fault leaves compiled code for good: the host goes on in its own mode.
    _mm_setcsr(PS2_HOST_MXCSR);
#endif
    if (c && c->fault_hook)
        c->fault_hook(c, kind, pc, address);
    std::fprintf(stderr, "ps2 runtime: unhandled %s fault at pc=%08x addr=%08x\n", ps2_fault_name(kind), pc, address);
    std::fflush(stderr);
    std::abort();
}

const char* ps2_fault_name(uint32_t kind) {
    static const char* const names[] = {"unknown", "address", "alignment", "overflow", "trap",
                                        "break",   "syscall", "unsupported", "call", "jump",
                                        "budget",  "exit",    "call depth", "deadlock", "iop",
                                        "stop"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "unknown";
}

void ps2_tick(Ps2Ctx* c) {
    ++c->progress;
    if (c->tick_hook)
        c->tick_hook(c);
    else
        c->deadline = ~UINT64_C(0);
}

// A loop that saw nothing change during a whole pass can only end at the next
// event, so the clock jumps ahead by whole passes to just below the deadline.
void ps2_idle(Ps2Ctx* c, uint32_t loop) {
    if (loop != 0 && loop == c->idle_loop && c->progress == c->idle_progress && c->deadline != ~UINT64_C(0) &&
        c->cycles < c->deadline && c->idle_clock < c->cycles) {
        uint64_t period = c->cycles - c->idle_clock;
        uint64_t room = c->deadline - 1 - c->cycles;
        uint64_t skip = room - room % period;
        c->cycles += skip;
        c->idle_skipped += skip;
    }
    c->idle_loop = loop;
    c->idle_progress = c->progress;
    c->idle_clock = c->cycles;
}

} // extern "C"
