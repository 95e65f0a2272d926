// The IOP state and the SIF: install and release, the address rules, faults,
// the EE's SIF system calls, the SIF registers, the two packet queues, delivery
// into EE RAM, the kernel's polling hooks and the disc file lookup.
#include "iop/iop_internal.h"
#include "iop/adx/ps2_iop_cri.h"

#include "iop/pad/iop_padman.h"
#include "iop/sound/ps2_iop_am.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"

#include <cstdlib>

using namespace ps2_iop_detail;

namespace {

constexpr uint32_t kStr = 0x100;
// Largest cycle count, answered by ps2_iop_next_event when nothing is scheduled.
constexpr uint64_t kNever = ~UINT64_C(0);

Ps2Iop* as_iop(void* user) { return static_cast<Ps2Iop*>(user); }

// The result is sign-extended to 64 bits, so -1 becomes all ones as the guest expects of a 32-bit
// value in a register.
void set_v0(Ps2Ctx* c, int32_t v) { c->gpr[2][0] = static_cast<uint64_t>(static_cast<int64_t>(v)); }

// Goes through the iop_hw_access table so the lookup can be replaced; the result may be null.
uint32_t* d_stat(Ps2Iop* iop) { return iop_hw_access->d_stat(iop); }

void count(Ps2Iop* iop, uint32_t reason) { ++iop->unsupported[reason]; }

// SIF DMA transfer (119): copies each record's data into IOP RAM and queues
// the command packets among them.
int32_t sif_dma(Ps2Iop* iop, uint32_t records, int32_t n) {
    if (n <= 0)
        return 0;
    for (int32_t i = 0; i < n; ++i) {
        // A record is four words: EE source, IOP destination, size and attributes.
        const uint8_t* r = ps2_iop_ee_mem(iop, records + 16u * uint32_t(i), 16);
        uint32_t src = rd32(r), dst = rd32(r + 4), size = rd32(r + 8), attr = rd32(r + 12);
        uint32_t len = round16(size);
        uint8_t* to = ps2_iop_mem(iop, dst, len);
        const uint8_t* from = ps2_iop_ee_mem(iop, src, len);
        std::memmove(to, from, len);
        ++iop->transfers;
        iop->bytes += len;
        // Attribute bit 2 marks the record's data as a command packet; other records are plain
        // data and are finished once copied.
        if (!(attr & 4))
            continue;
        // While the IOP is rebooting the data still lands in its RAM, but the command is counted
        // and dropped, not held for later.
        if (!iop->ready) {
            count(iop, PS2_IOP_NOT_READY);
            continue;
        }
        if (iop->to_iop_count >= PS2_IOP_QUEUE)
            ps2_iop_fault(iop, 0, 0, "EE -> IOP queue full");
        const uint8_t* head = ps2_iop_mem(iop, dst, 16);
        // The first byte of the packet is its size. A zero there is taken as 16, the length of the
        // bare header.
        uint32_t psize = head[0] ? head[0] : 16;
        if (psize > 128)
            ps2_iop_fault(iop, rd32(head + 8), psize, "SIF packet larger than 128 bytes");
        Ps2IopPacket& e = iop->to_iop[iop->to_iop_count++];
        std::memset(&e, 0, sizeof e);
        e.due = iop->ctx->cycles;
        e.size = psize;
        // The queue keeps its own copy, so a later transfer to the same IOP address cannot change
        // a command that is still waiting.
        std::memcpy(e.bytes, ps2_iop_mem(iop, dst, psize), psize);
    }
    // Ids run from 1 to 0xFFFF and then wrap to 1. Zero is skipped because it is the answer for a
    // call with no records.
    iop->dma_id = (iop->dma_id + 1) & 0xFFFF;
    if (iop->dma_id == 0)
        iop->dma_id = 1;
    return int32_t(iop->dma_id);
}

// Maps a register number to its storage: 1 to 4 are the SIF registers, and 0x80000000 to
// 0x8000001F are the 32 software registers, so 0x80000002 is sysreg[2]. Other numbers give null.
uint32_t* sysreg_slot(Ps2Iop* iop, uint32_t reg) {
    switch (reg) {
    case 1: return &iop->mscom;
    case 2: return &iop->smcom;
    case 3: return &iop->msflg;
    case 4: return &iop->smflg;
    }
    if (reg >= 0x80000000u && reg <= 0x8000001Fu)
        return &iop->sysreg[reg & 31];
    return nullptr;
}

// Answers the value from before the write. The flag registers are not plain storage: writing 3
// sets bits and writing 4 clears them, so 0x20000 written to an smflg of 0x70000 leaves 0x50000.
int32_t set_reg(Ps2Iop* iop, uint32_t reg, uint32_t value) {
    uint32_t* slot = sysreg_slot(iop, reg);
    if (!slot) {
        count(iop, PS2_IOP_BAD_REGISTER);
        return 0;
    }
    uint32_t old = *slot;
    switch (reg) {
    case 2: count(iop, PS2_IOP_BAD_REGISTER); break; // the IOP owns it
    case 3: *slot |= value; break;
    case 4: *slot &= ~value; break;
    default: *slot = value; break;
    }
    return int32_t(old);
}

int32_t get_reg(Ps2Iop* iop, uint32_t reg) {
    uint32_t* slot = sysreg_slot(iop, reg);
    if (!slot) {
        count(iop, PS2_IOP_BAD_REGISTER);
        return 0;
    }
    return int32_t(*slot);
}

// The SIF channel register a physical address names, or null.
uint32_t* channel_reg(Ps2Iop* iop, uint32_t paddr, bool* is_chcr) {
    // The channels lie 0x400 apart and the low ten bits pick the register: 0x1000C420 is the qwc
    // of channel 1. An offset not listed gives null, and the access passes to the earlier hook.
    uint32_t base = paddr & ~0x3FFu;
    int ch = base == 0x1000C000u ? 0 : base == 0x1000C400u ? 1 : base == 0x1000C800u ? 2 : -1;
    if (ch < 0)
        return nullptr;
    *is_chcr = false;
    switch (paddr & 0x3FF) {
    case 0x00: *is_chcr = true; return &iop->chcr[ch];
    case 0x10: return &iop->madr[ch];
    case 0x20: return &iop->qwc[ch];
    case 0x30: return &iop->tadr[ch];
    }
    return nullptr;
}

// The kernel sets the context's kernel pointer; the IOP is found through the kernel's IOP user.
Ps2Iop* iop_of(Ps2Ctx* c) {
    Ps2Kernel* k = c->kernel;
    // Matching the poll function proves that iop_user was set by ps2_iop_install and really is a
    // Ps2Iop, which makes the cast valid.
    return k && k->iop_poll == ps2_iop_poll ? as_iop(k->iop_user) : nullptr;
}

// Returns 1 when the store was handled here. Other widths and addresses go to the hook that was in
// place before install, or give 0 if there was none. The flag registers follow the same set and
// clear rules as set_reg.
int io_store(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t value, uint32_t pc) {
    Ps2Iop* iop = iop_of(c);
    if (iop && width == 4) {
        auto v = static_cast<uint32_t>(value);
        switch (paddr) {
        case 0x1000F200u: iop->mscom = v; return 1;
        case 0x1000F210u: count(iop, PS2_IOP_BAD_REGISTER); return 1;
        case 0x1000F220u: iop->msflg |= v; return 1;
        case 0x1000F230u: iop->smflg &= ~v; return 1;
        }
        bool is_chcr = false;
        if (uint32_t* reg = channel_reg(iop, paddr, &is_chcr)) {
            // No transfer starts from here: the guest's SIF library uses the system calls.
            if (is_chcr && (v & kStr) && !(*reg & kStr))
                count(iop, PS2_IOP_DMA_STARTED);
            *reg = v;
            return 1;
        }
    }
    Ps2StoreHook prev = iop ? iop->prev_store : nullptr;
    return prev ? prev(c, paddr, width, value, pc) : 0;
}

int io_load(Ps2Ctx* c, uint32_t paddr, uint32_t width, uint64_t* value, uint32_t pc) {
    Ps2Iop* iop = iop_of(c);
    if (iop && width == 4) {
        switch (paddr) {
        case 0x1000F200u: *value = iop->mscom; return 1;
        case 0x1000F210u: *value = iop->smcom; return 1;
        case 0x1000F220u: *value = iop->msflg; return 1;
        case 0x1000F230u: *value = iop->smflg; return 1;
        }
        bool is_chcr = false;
        if (uint32_t* reg = channel_reg(iop, paddr, &is_chcr)) {
            *value = *reg;
            return 1;
        }
    }
    Ps2LoadHook prev = iop ? iop->prev_load : nullptr;
    return prev ? prev(c, paddr, width, value, pc) : 0;
}

// Runs one command from the EE. The caller passes a copy already taken off the queue, because a
// reset or a handler may change the queues meanwhile. Most commands end with a delivery attempt,
// so an answer queued here can reach the EE at once if its channel is armed.
void execute(Ps2Iop* iop, const Ps2IopPacket& e) {
    const uint8_t* p = e.bytes;
    uint32_t cmd = rd32(p + 8);
    switch (cmd) {
    case 0x80000000u:
        iop->ee_recv_addr = rd32(p + 16);
        break;
    case 0x80000001u:
        iop->iop_sreg[rd32(p + 16) & 31] = rd32(p + 20);
        return; // no delivery attempt after this one
    case 0x80000002u:
        if (rd32(p + 12) == 0) {
            iop->ee_recv_addr = rd32(p + 16);
        } else {
            // The answer is itself a command 0x80000001 for the EE: register index 0, left zero at
            // offset 16, gets the value 1.
            uint8_t answer[24] = {};
            answer[0] = 24;
            wr32(answer + 8, 0x80000001u);
            wr32(answer + 20, 1);
            queue_to_ee(iop, answer, sizeof answer, 0x80000001u);
        }
        break;
    case 0x80000003u: iop_reset(iop, p); break;
    case 0x80000009u: rpc_bind(iop, p); break;
    case 0x8000000Au: rpc_call(iop, p); break;
    default: ps2_iop_fault(iop, cmd, 0, "SIF command without native implementation");
    }
    try_delivery(iop);
}

// Expects the normalised path built by ps2_iop_disc_lookup, which starts with a slash and has no
// backslashes. "/DATA/../A.BIN" and "/DATA/.." are refused so a name cannot climb out of its
// directory; a trailing slash, including the bare "/", names no file.
bool path_refused(const char* s, size_t n) {
    if (std::strstr(s, "/../") || std::strstr(s, "/./"))
        return true;
    if (n > 2 && std::strcmp(s + n - 3, "/..") == 0)
        return true;
    return n > 0 && s[n - 1] == '/';
}

} // namespace

namespace ps2_iop_detail {

uint32_t* hw_d_stat(Ps2Iop* iop) { return iop->hw ? &iop->hw->d_stat : nullptr; }
const IopHwAccess iop_hw_real = {hw_d_stat};
const IopHwAccess* iop_hw_access = &iop_hw_real;

// Packets leave in the order they were queued. The caller keeps size within the bytes array of
// Ps2IopPacket, as only the queue length is checked here.
void queue_to_ee(Ps2Iop* iop, const uint8_t* packet, uint32_t size, uint32_t full_code) {
    if (iop->to_ee_count >= PS2_IOP_QUEUE)
        ps2_iop_fault(iop, full_code, 0, "IOP -> EE queue full");
    Ps2IopPacket& e = iop->to_ee[iop->to_ee_count++];
    std::memset(&e, 0, sizeof e);
    e.due = iop->ctx->cycles;
    e.size = size;
    std::memcpy(e.bytes, packet, size);
}

// Hands over at most one packet, and only when one is waiting, channel 0 is armed and the EE has
// given a receive address. Otherwise the packet stays queued, so it can be called at any time.
void try_delivery(Ps2Iop* iop) {
    if (!iop->to_ee_count || !(iop->chcr[0] & kStr) || !iop->ee_recv_addr)
        return;
    // Without EE hardware there is no D_STAT; the packet still lands, but no
    // DMAC interrupt follows.
    uint32_t* stat = d_stat(iop);
    // Bit 5 is the DMAC status of SIF0. While it is still set the EE has not acknowledged the last
    // packet, and a new one would overwrite it in the same receive buffer.
    if (stat && (*stat & (1u << 5)))
        return;
    const Ps2IopPacket& e = iop->to_ee[0];
    uint32_t len = round16(e.size);
    std::memcpy(ps2_iop_ee_mem(iop, iop->ee_recv_addr, len), e.bytes, len);
    // Disarming the channel holds back the next packet until the EE arms it again, normally with
    // system call 120.
    iop->chcr[0] &= ~kStr;
    if (stat)
        *stat |= 1u << 5;
    ++iop->replies;
    std::memmove(&iop->to_ee[0], &iop->to_ee[1], sizeof(Ps2IopPacket) * (iop->to_ee_count - 1));
    --iop->to_ee_count;
    // A deadline of 0 is already reached at any cycle count, so an older, later one no longer
    // delays the raised status.
    iop->ctx->deadline = 0;
}

} // namespace ps2_iop_detail

extern "C" {

// The kernel must already belong to the context, because the load and store hooks find the IOP
// through c->kernel. Returns 0 before changing any hook if an argument is wrong or the RAM cannot
// be allocated.
int ps2_iop_install(Ps2Ctx* c, Ps2Kernel* k, Ps2Hw* hw, Ps2Iop* iop) {
    if (!c || !k || !hw || !iop || c->kernel != k)
        return 0;
    iop->ram = static_cast<uint8_t*>(std::calloc(1, PS2_IOP_RAM_SIZE));
    if (!iop->ram)
        return 0;
    iop->ctx = c;
    iop->kernel = k;
    iop->hw = hw;
    // A delay set by the caller before install is kept; only 0 takes the default.
    if (!iop->boot_delay)
        iop->boot_delay = 29491200;
    iop->ready = 1;
    iop->smcom = PS2_IOP_CMD_BUFFER;
    iop->smflg = 0x70000;
    iop->static_next = PS2_IOP_STATIC_START;
    iop->next_module_id = 1;
    k->iop_user = iop;
    k->iop_poll = ps2_iop_poll;
    k->iop_next_event = ps2_iop_next_event;
    k->iop_ext_syscall = ps2_iop_ext_syscall;
    // The old hooks have to be saved before they are replaced. In the other order io_store and
    // io_load would pass unhandled accesses to themselves without end.
    iop->prev_store = c->store_hook;
    iop->prev_load = c->load_hook;
    c->store_hook = io_store;
    c->load_hook = io_load;
    return 1;
}

// Releases the module states and the IOP RAM, but not the Ps2Iop itself, which the caller
// supplied.
void ps2_iop_free(Ps2Iop* iop) {
    if (!iop)
        return;
    release_modules(iop);
    std::free(iop->ram);
    iop->ram = nullptr;
}

uint8_t* ps2_iop_mem(Ps2Iop* iop, uint32_t address, uint32_t length) {
    // The top three address bits only select a segment, so 0x80001000 and 0xA0001000 both mean
    // offset 0x1000. Bits 21 to 28 must be zero, which keeps the offset below 2 MB, and length is
    // checked on its own first so the sum cannot wrap.
    uint32_t off = address & 0x1FFFFFFFu;
    if ((address & 0x1FE00000u) || length > PS2_IOP_RAM_SIZE || off + length > PS2_IOP_RAM_SIZE)
        ps2_iop_fault(iop, address, length, "IOP address outside IOP RAM");
    return iop->ram + off;
}

uint8_t* ps2_iop_ee_mem(Ps2Iop* iop, uint32_t address, uint32_t length) {
    bool ok = true;
    uint32_t off = 0;
    // Addresses 0x20000000 to 0x3FFFFFFF are the uncached views of RAM: 0x20100000 and 0x30100000
    // both give offset 0x100000. The scratchpad at 0x70000000 is not main RAM and is refused;
    // elsewhere the top three bits are dropped.
    if ((address >> 29) == 1)
        off = address & 0x0FFFFFFFu;
    else if ((address >> 28) == 7)
        ok = false;
    else
        off = address & 0x1FFFFFFFu;
    if (!ok || off > 0x1FFFFFFu || length > PS2_RAM_SIZE || off + length > PS2_RAM_SIZE)
        ps2_fault(iop->ctx, PS2_FAULT_ADDRESS, iop->sif_pc, address);
    return iop->ctx->ram + off;
}

// The details are stored first because ps2_fault does not come back, and ps2_iop_stats reads them
// later. sif_pc is the place of the latest SIF system call, so a fault raised from ps2_iop_poll
// reports that address too.
void ps2_iop_fault(Ps2Iop* iop, uint32_t code, uint32_t detail, const char* message) {
    iop->fault_code = code;
    iop->fault_detail = detail;
    iop->fault_message = message;
    ps2_fault(iop->ctx, PS2_FAULT_IOP, iop->sif_pc, code);
}

void ps2_iop_stats(const Ps2Iop* iop, Ps2IopStats* out) {
    std::memset(out, 0, sizeof *out);
    out->transfers = iop->transfers;
    out->bytes = iop->bytes;
    out->commands = iop->commands;
    out->binds = iop->binds;
    out->calls = iop->calls;
    out->replies = iop->replies;
    out->reboots = iop->reboots;
    out->modules = iop->module_count;
    for (int i = 0; i < 5; ++i) {
        out->unsupported[i] = iop->unsupported[i];
        out->iop_unsupported += iop->unsupported[i];
    }
    out->cd_searches = iop->searches;
    out->cd_misses = iop->misses;
    out->cd_reads = iop->reads;
    out->cd_sectors = iop->sectors;
    std::memcpy(out->cd_scmd, iop->scmd, sizeof iop->scmd);
    std::memcpy(out->cd_ncmd, iop->ncmd, sizeof iop->ncmd);
    out->cd_last_miss = iop->last_miss;
    out->fault_code = iop->fault_code;
    out->fault_detail = iop->fault_detail;
    out->fault_message = iop->fault_message;
}

const Ps2IopModule* ps2_iop_module(const Ps2Iop* iop, int index) {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned index.
    if (index < 0 || uint32_t(index) >= iop->module_count)
        return nullptr;
    return &iop->modules[index];
}

// Brings the IOP up to the context's cycle count: first a pending boot, then the EE's commands,
// then the stream, pad and sound modules, and last a delivery, so that answers queued by these
// steps can go out in the same poll.
void ps2_iop_poll(Ps2Ctx* c, void* user) {
    Ps2Iop* iop = as_iop(user);
    if (!iop->ready) {
        // During a boot nothing runs on the IOP, but packets queued earlier can still reach the
        // EE.
        if (c->cycles < iop->ready_at) {
            try_delivery(iop);
            return;
        }
        iop->smflg |= 0x70000; // SIF and command layer initialised, boot ended
        iop->ready = 1;
        iop->smcom = PS2_IOP_CMD_BUFFER;
    }
    while (iop->to_iop_count && iop->to_iop[0].due <= c->cycles) {
        // Copied out and removed before it runs, since execute may reset the IOP and clear the
        // queue.
        Ps2IopPacket e = iop->to_iop[0];
        std::memmove(&iop->to_iop[0], &iop->to_iop[1], sizeof(Ps2IopPacket) * (iop->to_iop_count - 1));
        --iop->to_iop_count;
        ++iop->commands;
        execute(iop, e);
        // The command may have been a reset. The rest must then wait until ready_at, because the
        // modules it would drive may be gone.
        if (!iop->ready) {
            try_delivery(iop);
            return;
        }
    }
    // The ADX stream module catches up one vblank at a time.
    while (iop->cri && iop->kernel && iop->cri->last_vblank != iop->kernel->vblank_count) {
        ++iop->cri->last_vblank;
        ps2_iop_cri_tick(iop);
        if (!iop->ready) {
            try_delivery(iop);
            return;
        }
    }
    ps2_iop_pad_catch_up(iop);
    // The sound driver keeps up with the guest clock between its calls.
    ps2_iop_am_sync(iop);
    try_delivery(iop);
}

uint64_t ps2_iop_next_event(void* user) {
    Ps2Iop* iop = as_iop(user);
    if (!iop->ready)
        return iop->ready_at;
    // The head of the queue is the oldest packet, so its due time is the earliest. Packets for the
    // EE are left out: they wait for the channel to be armed, not for a time.
    return iop->to_iop_count ? iop->to_iop[0].due : kNever;
}

// Returns 1 when the call was handled and 0 to leave the number to the kernel. The transfer and
// channel calls are also taken in their negative form, the register calls 121 and 122 only as
// positive numbers.
int ps2_iop_ext_syscall(Ps2Ctx* c, void* user, int32_t number, uint32_t pc) {
    Ps2Iop* iop = as_iop(user);
    iop->sif_pc = pc;
    auto a0 = static_cast<uint32_t>(c->gpr[4][0]);
    auto a1 = static_cast<uint32_t>(c->gpr[5][0]);
    switch (number) {
    case 107:
    case -107:
        iop->chcr[0] &= ~kStr;
        set_v0(c, 0);
        return 1;
    case 118:
    case -118:
        // sif_dma copies the data before it returns, so there is no transfer left to wait for.
        set_v0(c, -1); // every transfer has completed
        return 1;
    case 119:
    case -119:
        set_v0(c, sif_dma(iop, a0, static_cast<int32_t>(a1)));
        return 1;
    case 120:
    case -120:
        iop->chcr[0] |= kStr;
        // A packet may have been waiting for the channel; trying now delivers it without waiting
        // for the next poll.
        try_delivery(iop);
        set_v0(c, 0);
        return 1;
    case 121:
        set_v0(c, set_reg(iop, a0, a1));
        return 1;
    case 122:
        set_v0(c, get_reg(iop, a0));
        return 1;
    }
    return 0;
}

// Turns a guest path into the form disc_find takes: "cdrom0:\DATA\A.BIN;1" becomes "/DATA/A.BIN".
// Paths without a cdrom prefix must start with a slash or backslash. lba and size may be null and
// are written only when the file is found.
int ps2_iop_disc_lookup(Ps2Iop* iop, const char* path, uint32_t* lba, uint32_t* size) {
    if (!iop->disc_find || !path)
        return 0;
    const char* s = path;
    if (std::strncmp(s, "cdrom0:", 7) == 0)
        s += 7;
    else if (std::strncmp(s, "cdrom:", 6) == 0)
        s += 6;
    else if (*s != '/' && *s != '\\')
        return 0;
    char out[256];
    size_t n = 0;
    if (*s != '/' && *s != '\\')
        out[n++] = '/';
    for (; *s && *s != ';'; ++s) {
        auto ch = static_cast<unsigned char>(*s);
        // Control characters are refused, and the length limit of 255 leaves the last byte of out
        // for the terminating zero.
        if (ch < 0x20 || n >= 255)
            return 0;
        out[n++] = ch == '\\' ? '/' : char(ch);
    }
    out[n] = 0;
    if (path_refused(out, n))
        return 0;
    uint32_t l = 0, z = 0;
    if (!iop->disc_find(iop->disc, out, &l, &z))
        return 0;
    if (lba)
        *lba = l;
    if (size)
        *size = z;
    return 1;
}

} // extern "C"
