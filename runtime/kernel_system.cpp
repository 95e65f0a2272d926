// The kernel's calls for the video mode, interrupt handlers and their masks,
// alarms, the start-up stack and heap, TLB entries, the GS interrupt mask,
// VSync flags, syscall overrides and the debugger calls it refuses.
#include "runtime/kernel_internal.h"

using namespace ps2_kernel_detail;

namespace {

// Serves the calls that set up the machine around the threads, storing the guest's requests in the
// kernel record. serve_system picks the handler by number and returns false for others, so that
// kernel_syscall can try its extension hook. The INTC mask is a kernel field, while the DMAC mask
// and the GS IMR are reached through hw_access and may be absent. setup_heap builds on the stack
// top that setup_thread stores, so their order matters.
constexpr uint32_t kKindIntc = 0, kKindDmac = 1;
constexpr uint32_t kCauses = 15, kChannels = 10;
constexpr uint32_t kRamTop = 0x2000000;
constexpr uint32_t kGsImr = 0x1010;

uint32_t arg(const Ps2Ctx* c, int n) { return static_cast<uint32_t>(c->gpr[4 + n][0]); }

void set_gs_crt(Ps2Ctx* c, Ps2Kernel* k) {
    k->crt_interlace = arg(c, 0);
    k->crt_mode = arg(c, 1);
    k->crt_field = arg(c, 2);
    k->crt_set = 1;
    uint32_t mode = k->crt_mode;
    if (mode != 2 && mode != 3)
        ++k->crt_unsupported; // taken as NTSC
    // A change of mode starts a fresh field from the present.
    if (mode == 3 && !k->pal) {
        k->pal = 1;
        // vblank_next5 counts fifths of a cycle, hence the factor 5: a change at cycle 1000 starts
        // from 5000. With pal60 set, the PAL mode keeps the NTSC field length. Setting the same
        // kind of mode again leaves the running field alone.
        k->vblank_next5 = 5 * c->cycles + (k->pal60 ? PS2_FIELD5_NTSC : PS2_FIELD5_PAL);
    } else if (mode != 3 && k->pal) {
        k->pal = 0;
        k->vblank_next5 = 5 * c->cycles + PS2_FIELD5_NTSC;
    }
}

// A new handler runs after the others of its cause unless "next" is 0, when it
// runs before them.
void add_handler(Ps2Ctx* c, Ps2Kernel* k, uint32_t kind) {
    // The record is claimed before anything is changed, so a full table answers -1 without using
    // up a sequence number.
    Ps2IntrHandler* free_record = nullptr;
    for (Ps2IntrHandler& h : k->handlers)
        if (!h.in_use) {
            free_record = &h;
            break;
        }
    if (!free_record)
        return set_v0(c, -1);
    uint32_t cause = arg(c, 0);
    // Looks for the lowest key of this cause, the one a front handler must get below.
    const Ps2IntrHandler* first = nullptr;
    for (const Ps2IntrHandler& h : k->handlers)
        if (h.in_use && h.kind == kind && h.cause == cause && (!first || h.key < first->key))
            first = &h;
    uint64_t seq = k->handler_seq;
    k->handler_seq += 2;
    Ps2IntrHandler& h = *free_record;
    h.in_use = 1;
    h.kind = kind;
    h.cause = cause;
    h.handler = arg(c, 1);
    h.arg = arg(c, 3);
    h.gp = static_cast<uint32_t>(c->gpr[28][0]);
    // Lower keys run first. With handler_seq at 0 the first handler gets 2^40 + 2 and the next
    // 2^40 + 4; one put in front then gets 2^40 + 1. The large base leaves room to count down
    // below the first key.
    h.key = arg(c, 2) == 0 && first ? first->key - 1 : seq + 2 + (UINT64_C(1) << 40);
    // Ids are the table index plus one, which remove_handler takes off again.
    set_v0(c, static_cast<int32_t>(free_record - k->handlers) + 1);
}

void remove_handler(Ps2Ctx* c, Ps2Kernel* k, uint32_t kind) {
    uint32_t cause = arg(c, 0), id = arg(c, 1);
    if (id < 1 || id > 128)
        return set_v0(c, -1);
    Ps2IntrHandler& h = k->handlers[id - 1];
    // The id alone isn't enough: kind and cause must match too, so an INTC call can't remove a
    // DMAC handler.
    if (!h.in_use || h.kind != kind || h.cause != cause)
        return set_v0(c, -1);
    h.in_use = 0;
    set_v0(c, 0);
}

// Answers whether the mask word changed (enable) or the bit was set (disable).
void intc_mask(Ps2Ctx* c, Ps2Kernel* k, bool enable) {
    uint32_t cause = arg(c, 0);
    // An unknown cause becomes an empty bit, which leaves the mask alone and answers 0; it also
    // avoids an undefined shift by 32 or more.
    uint32_t bit = cause < kCauses ? 1u << cause : 0;
    uint32_t old = k->intc_mask;
    if (enable)
        k->intc_mask |= bit;
    else
        k->intc_mask &= ~bit;
    // Enabling a cause that is already on answers 0; disabling one that is on answers 1.
    set_v0(c, enable ? k->intc_mask != old : (old & bit) != 0);
}

void dmac_mask(Ps2Ctx* c, bool enable) {
    uint32_t* d_stat = hw_access->d_stat(c);
    if (!d_stat)
        return set_v0(c, 0);
    uint32_t channel = arg(c, 0);
    // The channel masks lie in the upper half of D_STAT: channel 2 is bit 18, 0x40000.
    uint32_t bit = channel < kChannels ? 1u << (16 + channel) : 0;
    uint32_t old = *d_stat;
    if (enable)
        *d_stat |= bit;
    else
        *d_stat &= ~bit;
    set_v0(c, *d_stat != old);
}

void setup_thread(Ps2Ctx* c, Ps2Kernel* k) {
    uint64_t gp = c->gpr[4][0];
    uint32_t stack = arg(c, 1), size = arg(c, 2);
    c->gpr[28][0] = gp;
    // A stack of -1 asks for the top of RAM. For size 0x8000 the thread's stack then begins at
    // 0x1FF8000 and the answer is 0x1FFFFF0.
    uint32_t top = stack == ~0u ? kRamTop : stack + size;
    k->stack_top = top;
    // Without a current thread only gp and stack_top are set.
    if (Ps2Thread* t = k->current) {
        t->stack_size = size;
        t->stack = top - size;
        t->gp = static_cast<uint32_t>(gp);
    }
    // The guest's start-up code takes the answer as its stack pointer.
    set_v0(c, static_cast<int32_t>(stack == ~0u ? kRamTop - 16 : top - 16));
}

void setup_heap(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t start = arg(c, 0), size = arg(c, 1);
    uint32_t end;
    // A size of -1 gives the heap everything up to 64 KB below the stack top: 0x1FF0000 for a top
    // of 0x2000000. If setup_thread hasn't run, stack_top is 0 and the end of RAM is used.
    if (size == ~0u)
        end = k->stack_top ? k->stack_top - 0x10000 : kRamTop;
    else
        end = start + size;
    k->heap_end = end;
    set_v0(c, static_cast<int32_t>(end));
}

// The physical page that the fixed address map gives a virtual page.
uint32_t mapped_page(uint32_t vaddr) {
    // Addresses from 0x20000000 to 0x3FFFFFFF also lose bit 28, so 0x20101000 and 0x30101000 both
    // give page 0x101000.
    return (vaddr >> 29) == 1 ? vaddr & 0x0FFFF000 : vaddr & 0x1FFFF000;
}

// The frame number starts at bit 6 and counts 4 KB pages: 0x4046 gives frame 0x101, page 0x101000.
uint32_t entry_page(uint32_t entry_lo) { return (entry_lo >> 6) << 12; }

// The address map never changes; entries that would map otherwise are counted.
void check_tlb(Ps2Kernel* k, uint32_t page_mask, uint32_t entry_hi, uint32_t lo0, uint32_t lo1) {
    uint32_t vpn = entry_hi & 0xFFFFE000;
    // Bit 31 marks a scratchpad entry, which fits the fixed map only at 0x70000000; its second
    // half isn't compared.
    if (lo0 & 0x80000000u) {
        if (vpn != 0x70000000)
            ++k->tlb_mismatches;
        return;
    }
    // Bit 1 is the valid bit; a half without it maps nothing and can't disagree.
    if ((lo0 & 2) && vpn < 0x80000000u && mapped_page(vpn) != entry_page(lo0))
        ++k->tlb_mismatches;
    // The odd half starts one page further on: 4 KB for mask 0, 16 KB for mask 0x6000. The sum is
    // 64-bit so that it can't wrap past the limit tested below.
    uint64_t odd = uint64_t(vpn) + ((uint64_t(page_mask) >> 13) + 1) * 4096;
    if ((lo1 & 2) && odd < 0x80000000u && mapped_page(static_cast<uint32_t>(odd)) != entry_page(lo1))
        ++k->tlb_mismatches;
}

void set_tlb_entry(Ps2Ctx* c, Ps2Kernel* k) {
    uint32_t index = arg(c, 0);
    if (index > 47)
        return set_v0(c, -1);
    uint32_t* e = k->tlb[index];
    e[0] = arg(c, 1);
    e[1] = arg(c, 2);
    e[2] = arg(c, 3);
    e[3] = arg(c, 4);
    check_tlb(k, e[0], e[1], e[2], e[3]);
    set_v0(c, static_cast<int32_t>(index));
}

void gs_put_imr(Ps2Ctx* c, uint32_t pc) {
    if (!hw_access->has_gs(c))
        ps2_fault(c, PS2_FAULT_SYSCALL, pc, 113);
    // Read before the write, as the old mask is the answer. It goes to v0 directly because set_v0
    // would cut it to 32 bits.
    uint64_t old = hw_access->gs_priv_read(c, kGsImr);
    hw_access->gs_priv_write(c, kGsImr, c->gpr[4][0]);
    c->gpr[2][0] = old;
}

// The alarm's time counts horizontal lines of the video mode; its record is
// freed again when the handler is called.
void set_alarm(Ps2Ctx* c, Ps2Kernel* k) {
    for (uint32_t i = 0; i < 64; ++i) {
        Ps2Alarm& a = k->alarms[i];
        if (a.state != 0)
            continue;
        // Must come before due is worked out, which divides by line_count.
        set_line_ratio(k);
        a.state = 1;
        a.time = arg(c, 0) & 0xFFFF;
        a.handler = arg(c, 1);
        a.arg = arg(c, 2);
        a.gp = static_cast<uint32_t>(c->gpr[28][0]);
        // Multiplying first keeps the fraction of a line: 5 lines at 9 cycles per 2 lines give 22,
        // where 5 * (9 / 2) would give 20.
        a.due = c->cycles + uint64_t(a.time) * k->timers.line_cycles / k->timers.line_count;
        // Alarm ids start at 0, unlike handler ids.
        return set_v0(c, static_cast<int32_t>(i));
    }
    set_v0(c, -1);
}

} // namespace

namespace ps2_kernel_detail {

bool serve_system(Ps2Ctx* c, Ps2Kernel* k, int32_t n, uint32_t pc) {
    switch (n) {
    case 2: set_gs_crt(c, k); return true;
    case 16: add_handler(c, k, kKindIntc); return true;
    case 17: remove_handler(c, k, kKindIntc); return true;
    case 18: add_handler(c, k, kKindDmac); return true;
    case 19: remove_handler(c, k, kKindDmac); return true;
    case 20:
    case -26: intc_mask(c, k, true); return true;
    case 21:
    case -27: intc_mask(c, k, false); return true;
    case 22:
    case -28: dmac_mask(c, true); return true;
    case 23:
    case -29: dmac_mask(c, false); return true;
    case 60: setup_thread(c, k); return true;
    case 61: setup_heap(c, k); return true;
    case 62: set_v0(c, static_cast<int32_t>(k->heap_end)); return true;
    case 74: k->osd_config = static_cast<uint32_t>(ps2_ld(c, arg(c, 0), 4, 0, pc)); return true;
    case 75: ps2_st(c, arg(c, 0), 4, k->osd_config, pc); return true;
    case 86: set_tlb_entry(c, k); return true;
    case 91: set_v0(c, static_cast<int32_t>(0x80000000u + (arg(c, 0) & 0xFF))); return true;
    case 100:
    case -104: return true; // nothing is cached on the host
    // Without a GS reading answers 0, while writing through call 113 faults.
    case 112: c->gpr[2][0] = hw_access->has_gs(c) ? hw_access->gs_priv_read(c, kGsImr) : 0; return true;
    case 113: gs_put_imr(c, pc); return true;
    case 115:
        k->vsync_flag_addr = arg(c, 0);
        k->vsync_csr_addr = arg(c, 1);
        return true;
    case 116: {
        auto number = static_cast<int32_t>(arg(c, 0));
        // The same range that kernel_syscall looks up; other numbers are ignored. An address of 0
        // takes an override away again.
        if (number >= 1 && number <= 255)
            k->syscall_table[number] = static_cast<int32_t>(arg(c, 1));
        return true;
    }
    case 124:
        ++k->deci2_refused;
        set_v0(c, -1);
        return true;
    case 252: set_alarm(c, k); return true;
    default: return false;
    }
}

} // namespace ps2_kernel_detail
