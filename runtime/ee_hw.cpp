// The EE hardware registers: store and load dispatch in front of the hooks
// that were installed before, the GS privileged registers with their 32-bit
// halves, the FIFOs, the GS interrupt question of the kernel and VU1's FBRST
// through the VU0 control registers.
//
// While the graphics pipe runs, writes become pipe records and reads of
// state the workers own wait for them first.
#include "runtime/ee_hw_internal.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"

#include <cstring>

using namespace ps2_hw_detail;

namespace {

// The End constants are exclusive: the range checks below use >= base and < end.
constexpr uint32_t kPrivBase = 0x12000000, kPrivEnd = 0x12002000;
constexpr uint32_t kCsr = 0x1000, kImr = 0x1010;
constexpr uint32_t kGifCtrl = 0x10003000, kGifMode = 0x10003010, kGifStat = 0x10003020;
constexpr uint32_t kVif1Regs = 0x10003C00, kVif1RegsEnd = 0x10003D80;
constexpr uint32_t kVif1Fifo = 0x10005000, kGifFifo = 0x10006000;
// A channel's registers lie within one 256-byte block, so address & ~0xFF finds the channel and
// address & 0xFF the register. 0x1000A020, for example, splits into kD2 and offset 0x20, the QWC.
constexpr uint32_t kD1 = 0x10009000, kD2 = 0x1000A000, kD8 = 0x1000D000, kD9 = 0x1000D400;
constexpr uint32_t kDCtrl = 0x1000E000, kDStat = 0x1000E010, kDPcr = 0x1000E020, kDSqwc = 0x1000E030;

// With no earlier hook the answer is 0, the same value the handlers here return for an access they
// do not take.
int pass_store(Ps2Ctx* c, Ps2Hw* hw, uint32_t address, uint32_t width, uint64_t value, uint32_t pc) {
    return hw->prev_store ? hw->prev_store(c, address, width, value, pc) : 0;
}

int pass_load(Ps2Ctx* c, Ps2Hw* hw, uint32_t address, uint32_t width, uint64_t* out, uint32_t pc) {
    return hw->prev_load ? hw->prev_load(c, address, width, out, pc) : 0;
}

// The IMR stays on the game thread; the event bits of a CSR store that are
// the game thread's own are cleared here, the rest travels with the stream.
void priv_write(Ps2Hw* hw, uint32_t u, uint64_t value) {
    // ps2_hw_gs_irq reads the IMR straight from the GS state without waiting for the workers, so a
    // queued IMR store would leave it testing an old mask.
    if (!hw->pipe || u == kImr) {
        ps2_gs_priv_write(hw->gs, u, value);
        return;
    }
    if (u == kCsr)
        hw->gs->csr_sys &= ~static_cast<uint32_t>(value & 0x1F);
    ps2_pipe_gs_priv(hw->pipe, u, value);
}

// Splits the offset into the 16-byte register slot u and the byte s within it. Two 32-bit stores
// make one 64-bit write: 0x1400 at +0 and then 5 at +4 write 0x0000000500001400.
int priv_store(Ps2Hw* hw, uint32_t off, uint32_t width, uint64_t value) {
    uint32_t u = off & ~15u, s = off & 15u;
    if (!ps2_gs_priv_valid(u))
        return 0;
    if (width == 8 && s == 0) {
        priv_write(hw, u, value);
    } else if (width == 4 && s == 0) {
        hw->priv_lo[u / 16] = static_cast<uint32_t>(value);
        // The CSR acts on its low half alone; the others wait for the high half.
        if (u == kCsr)
            priv_write(hw, u, static_cast<uint32_t>(value));
    } else if (width == 4 && s == 4) {
        priv_write(hw, u, hw->priv_lo[u / 16] | (value << 32));
    } else {
        ++hw->unsupported[PS2_HW_UNS_PRIV_WIDTH];
        return 0;
    }
    return 1;
}

// The low half waits in *lo; the high half makes the quadword.
bool fifo_pair(uint32_t address, uint32_t base, uint64_t value, uint64_t* lo, uint32_t* pending, uint64_t q[2]) {
    // A second low half before any high half replaces the first one.
    if (address == base) {
        *lo = value;
        *pending = 1;
        // q is not filled on this path. Callers must see that the address is not the base before
        // they send q on.
        return true;
    }
    // A high half with no low half waiting is refused, and the callers then offer the store to the
    // earlier hook.
    if (!*pending)
        return false;
    *pending = 0;
    q[0] = *lo;
    q[1] = value;
    return true;
}

// Loads and stores share this map, so a register added here becomes both readable and writable.
// The null result for other offsets must be tested before use.
uint32_t* dma_reg(Ps2DmaChan* ch, uint32_t off) {
    switch (off) {
    case 0x00: return &ch->chcr;
    case 0x10: return &ch->madr;
    case 0x20: return &ch->qwc;
    case 0x30: return &ch->tadr;
    case 0x40: return &ch->asr[0];
    case 0x50: return &ch->asr[1];
    default: return nullptr;
    }
}

uint32_t* spr_reg(Ps2SprChan* ch, uint32_t off) {
    switch (off) {
    case 0x00: return &ch->chcr;
    case 0x10: return &ch->madr;
    case 0x20: return &ch->qwc;
    case 0x30: return &ch->tadr;
    case 0x80: return &ch->sadr;
    default: return nullptr;
    }
}

// Stored values are cut to what the transfer code expects: a 16-bit count, a scratchpad offset
// below 16 KB, and quadword-aligned addresses. MADR 0x80000018 becomes 0x80000010, keeping bit 31,
// which selects the scratchpad; SADR 0x4010 wraps to 0x0010. The CHCR is kept whole.
uint32_t masked(uint32_t off, uint32_t v) {
    if (off == 0x20)
        return v & 0xFFFF;
    if (off == 0x80)
        return v & 0x3FF0;
    return off == 0x00 ? v : v & 0xFFFFFFF0u;
}

// 32-bit stores of the register table; 0 for an address it does not list.
int table_store(Ps2Ctx* c, Ps2Hw* hw, uint32_t address, uint32_t v, uint32_t pc) {
    if (address == kGifCtrl) {
        if (v & 1) {
            if (hw->pipe)
                ps2_pipe_gif_reset(hw->pipe);
            else
                hw->gs->gif_in_tag = 0;
            // A low half from before the reset must not pair with a high half that arrives after
            // it.
            hw->gif_fifo_pending = 0;
        }
        return 1;
    }
    if (address == kGifMode) {
        hw->gif_mode = v;
        return 1;
    }
    // These two addresses must be tested before the channel blocks below, because dma_reg has no
    // entry for 0x80 and the store would be turned down.
    if (address == kD1 + 0x80 || address == kD2 + 0x80) {
        if (address == kD1 + 0x80) {
            hw->d1_sadr = v;
            ++hw->d1_sadr_writes;
        } else {
            hw->d2_sadr = v;
            ++hw->d2_sadr_writes;
        }
        return 1;
    }
    if ((address & ~0xFFu) == kD1 || (address & ~0xFFu) == kD2) {
        Ps2DmaChan* ch = (address & ~0xFFu) == kD1 ? &hw->vif1_chan : &hw->gif_chan;
        uint32_t* r = dma_reg(ch, address & 0xFF);
        if (!r)
            return 0;
        *r = masked(address & 0xFF, v);
        // The CHCR has to be in the channel before the start, since dma_start takes mode,
        // direction and flags from there. By the time it returns, STR is clear again and D_STAT is
        // set. With bit 0 of D_CTRL clear, the value is only stored.
        if (r == &ch->chcr && (v & kChcrStr) && (hw->d_ctrl & 1))
            dma_start(c, hw, ch, pc);
        return 1;
    }
    if ((address & ~0xFFu) == kD8 || (address & ~0xFFu) == kD9) {
        Ps2SprChan* ch = (address & ~0xFFu) == kD8 ? &hw->from_spr_chan : &hw->to_spr_chan;
        uint32_t* r = spr_reg(ch, address & 0xFF);
        if (!r)
            return 0;
        *r = masked(address & 0xFF, v);
        if (r == &ch->chcr && (v & kChcrStr) && (hw->d_ctrl & 1))
            spr_start(c, hw, ch, pc);
        return 1;
    }
    // For D_STAT, 0x00020002 stored over 0x00000006 gives 0x00020004: status bit 1 is cleared,
    // status bit 2 survives, and mask bit 17 flips on.
    switch (address) {
    case kDCtrl: hw->d_ctrl = v; return 1;
    // Ones clear status bits and toggle mask bits.
    case kDStat: hw->d_stat = (hw->d_stat & ~(v & 0xFFFFu)) ^ (v & 0xFFFF0000u); return 1;
    case kDPcr: hw->d_pcr = v; return 1;
    case kDSqwc: hw->d_sqwc = v; return 1;
    default: return 0;
    }
}

int table_load(Ps2Hw* hw, uint32_t address, uint32_t* out) {
    switch (address) {
    case kGifMode: *out = hw->gif_mode; return 1;
    // Transfers finish inside the store that starts them, so the GIF can be reported idle.
    case kGifStat: *out = 0; return 1;
    case kDCtrl: *out = hw->d_ctrl; return 1;
    case kDStat: *out = hw->d_stat; return 1;
    case kDPcr: *out = hw->d_pcr; return 1;
    case kDSqwc: *out = hw->d_sqwc; return 1;
    default: break;
    }
    uint32_t base = address & ~0xFFu;
    if (base == kD1 || base == kD2) {
        const uint32_t* r = dma_reg(base == kD1 ? &hw->vif1_chan : &hw->gif_chan, address & 0xFF);
        if (!r)
            return 0;
        *out = *r;
        return 1;
    }
    if (base == kD8 || base == kD9) {
        const uint32_t* r = spr_reg(base == kD8 ? &hw->from_spr_chan : &hw->to_spr_chan, address & 0xFF);
        if (!r)
            return 0;
        *out = *r;
        return 1;
    }
    return 0;
}

} // namespace

extern "C" {

void ps2_hw_install(Ps2Ctx* c, Ps2Hw* hw, Ps2Gs* gs) {
    // This also clears the VIF1 and pipe pointers, so ps2_hw_attach_vif1 and ps2_hw_pipe_start
    // have to come after the install.
    std::memset(hw, 0, sizeof *hw);
    hw->gs = gs;
    // Bit 0 enables the DMA controller; without it a CHCR store starts nothing until the game
    // writes D_CTRL.
    hw->d_ctrl = 1;
    // The old hooks must be saved before they are replaced. Installing twice on one context would
    // save hw_store as its own predecessor, and a passed-on store would then recurse without end.
    hw->prev_store = c->store_hook;
    hw->prev_load = c->load_hook;
    c->hw = hw;
    c->store_hook = hw_store;
    c->load_hook = hw_load;
}

// Attach before the pipe starts, because ps2_pipe_create is handed the VIF1 pointer at that
// moment. Until a VIF1 is attached, its FIFO and register addresses fall through to the earlier
// hooks. The COP2 hook is replaced, not chained.
void ps2_hw_attach_vif1(Ps2Ctx* c, Ps2Hw* hw, Ps2Vif1* vif) {
    hw->vif1 = vif;
    c->cop2_hook = cop2_ctrl;
}

// Tries the GS registers, the FIFOs, the VIF1 registers and the register table in that order, and
// returns 1 once one of them takes the store.
int hw_store(Ps2Ctx* c, uint32_t address, uint32_t width, uint64_t value, uint32_t pc) {
    Ps2Hw* hw = c->hw;
    // The clock tick runs at the next block and sees new D_STAT and GS bits.
    c->deadline = 0;

    if (address >= kPrivBase && address < kPrivEnd)
        return priv_store(hw, address - kPrivBase, width, value);

    if (width == 8 && (address == kGifFifo || address == kGifFifo + 8)) {
        uint64_t q[2];
        if (!fifo_pair(address, kGifFifo, value, &hw->gif_fifo_lo, &hw->gif_fifo_pending, q))
            return pass_store(c, hw, address, width, value, pc);
        if (address != kGifFifo && hw->pipe) {
            ps2_pipe_gif(hw->pipe, q, 1);
            // A FIFO store has no end of transfer to publish it, so each completed quadword is
            // flushed at once.
            ps2_pipe_flush(hw->pipe);
        } else if (address != kGifFifo) {
            ps2_gs_gif(hw->gs, q, 1);
        }
        return 1;
    }

    if (hw->vif1) {
        if (width == 8 && (address == kVif1Fifo || address == kVif1Fifo + 8)) {
            uint64_t q[2];
            if (!fifo_pair(address, kVif1Fifo, value, &hw->vif1_fifo_lo, &hw->vif1_fifo_pending, q))
                return pass_store(c, hw, address, width, value, pc);
            if (address != kVif1Fifo && hw->pipe) {
                ps2_pipe_vif_qwords(hw->pipe, q, 1);
                ps2_pipe_flush(hw->pipe);
            } else if (address != kVif1Fifo) {
                uint32_t words[4];
                std::memcpy(words, q, 16);
                ps2_vif1_words(hw->vif1, words, 4);
            }
            return 1;
        }
        // Only bit 23, the FIFO direction, is taken from a STAT store. It is kept in hw, where the
        // DMA read-back tests it before moving data from the GS to RAM. fdr_sets counts changes
        // from 0 to 1, not repeated stores of 1.
        if (width == 4 && address == kVif1Regs) {
            uint8_t f = (value >> 23) & 1;
            if (f && !hw->fdr)
                ++hw->fdr_sets;
            ++hw->stat_writes;
            hw->fdr = f;
            return 1;
        }
        if (width == 4 && address >= kVif1Regs && address < kVif1RegsEnd) {
            uint32_t off = address - kVif1Regs;
            if (hw->pipe) {
                // The pipe call gives no answer about whether the register exists, so the writable
                // ones are picked out before the record is queued. Without the pipe,
                // ps2_vif1_reg_write decides.
                if (off != PS2_VIF1_FBRST && off != PS2_VIF1_ERR && off != PS2_VIF1_MARK)
                    return pass_store(c, hw, address, width, value, pc);
                ps2_pipe_vif_reg(hw->pipe, off, static_cast<uint32_t>(value));
            } else if (!ps2_vif1_reg_write(hw->vif1, off, static_cast<uint32_t>(value))) {
                return pass_store(c, hw, address, width, value, pc);
            }
            // Bit 0 resets VIF1, and half a quadword left from before must not become part of the
            // new stream.
            if (off == PS2_VIF1_FBRST && (value & 1))
                hw->vif1_fifo_pending = 0;
            return 1;
        }
    }

    // The register table knows 32-bit stores only; other widths go to the earlier hook.
    if (width == 4 && table_store(c, hw, address, static_cast<uint32_t>(value), pc))
        return 1;
    return pass_store(c, hw, address, width, value, pc);
}

int hw_load(Ps2Ctx* c, uint32_t address, uint32_t width, uint64_t* out, uint32_t pc) {
    Ps2Hw* hw = c->hw;
    if (address >= kPrivBase && address < kPrivEnd) {
        uint32_t off = address - kPrivBase, u = off & ~15u, s = off & 15u;
        if (!ps2_gs_priv_valid(u))
            return pass_load(c, hw, address, width, out, pc);
        // The value is fetched before the width is checked, so even a load that is then passed on
        // may wait for the workers.
        uint64_t v = ps2_hw_gs_priv_read(hw, u);
        if (width == 8 && s == 0) {
            *out = v;
        } else if (width == 4 && (s == 0 || s == 4)) {
            *out = static_cast<uint32_t>(s ? v >> 32 : v);
        } else {
            ++hw->unsupported[PS2_HW_UNS_PRIV_WIDTH];
            return pass_load(c, hw, address, width, out, pc);
        }
        return 1;
    }
    if (width != 4)
        return pass_load(c, hw, address, width, out, pc);
    uint32_t v = 0;
    if (hw->vif1 && address >= kVif1Regs && address < kVif1RegsEnd) {
        // Waiting for the VIF worker is enough here, since these registers are VIF1's own; the GS
        // may still be behind.
        if (hw->pipe)
            ps2_pipe_sync_vif(hw->pipe);
        if (!ps2_vif1_reg_read(hw->vif1, address - kVif1Regs, &v))
            return pass_load(c, hw, address, width, out, pc);
        // The direction bit lives in hw rather than in the VIF1 state, so it is merged back in at
        // bit 23, where the store took it from.
        if (address == kVif1Regs)
            v |= static_cast<uint32_t>(hw->fdr) << 23;
        *out = v;
        return 1;
    }
    if (table_load(hw, address, &v)) {
        *out = v;
        return 1;
    }
    return pass_load(c, hw, address, width, out, pc);
}

// value is the input of a write and the output of a read. A result of 0 means the register is not
// handled here.
int cop2_ctrl(Ps2Ctx* c, uint32_t reg, uint32_t write, uint32_t* value) {
    Ps2Hw* hw = c->hw;
    if (!hw || !hw->vif1)
        return 0;
    // The mask 0xF0F keeps four control bits for each VU, so 0x1F1F is taken as 0x0F0F. With the
    // pipe running the write is queued, which keeps its place among the VIF data already sent.
    if (reg == 28) {
        if (write && hw->pipe)
            ps2_pipe_vu_fbrst(hw->pipe, *value & 0xF0F);
        else if (write)
            hw->vif1->vu->fbrst = *value & 0xF0F;
        else
            *value = 0;
        return 1;
    }
    if (reg == 29) {
        // VU1 programs run to their end when they start: never busy.
        if (!write)
            *value = 0;
        return 1;
    }
    return 0;
}

int ps2_hw_pipe_start(Ps2Hw* hw) {
    // A kept position belongs to the log of one pipe and means nothing in a new one.
    hw->csr_kept = 0;
    // A pipe that is already running is kept, so a repeated start still returns 1.
    if (!hw->pipe)
        hw->pipe = ps2_pipe_create(hw->gs, hw->vif1);
    return hw->pipe != nullptr;
}

void ps2_hw_pipe_sync(Ps2Hw* hw) {
    if (hw->pipe)
        ps2_pipe_sync(hw->pipe);
}

void ps2_hw_pipe_stop(Ps2Hw* hw) {
    if (!hw->pipe)
        return;
    // The workers have to finish before the seen word is settled and the pipe destroyed; from then
    // on, the GS and VIF1 state is used directly. The log can only be asked while the pipe exists.
    // Skipping the update below would let a SIGNAL that passed while masked look new at the first
    // check after the stop.
    ps2_pipe_sync(hw->pipe);
    // The kernel's seen word keeps the stream bits of the last masked check.
    if (hw->csr_kept && hw->csr_seen)
        *hw->csr_seen = (*hw->csr_seen & ~3u) | (ps2_pipe_stream_at(hw->pipe, hw->csr_kept_pos) & 3u);
    hw->csr_kept = 0;
    ps2_pipe_destroy(hw->pipe);
    hw->pipe = nullptr;
}

uint64_t ps2_hw_gs_priv_read(Ps2Hw* hw, uint32_t offset) {
    // The IMR is written directly even while the pipe runs, so it can be read without waiting.
    if (!hw->pipe || offset == kImr || !ps2_gs_priv_valid(offset))
        return ps2_gs_priv_read(hw->gs, offset);
    if (offset == kCsr) {
        // SIGNAL and FINISH as far as the VIF worker has scanned the stream.
        ps2_pipe_sync_vif(hw->pipe);
        // The value is put together from three sources: the SIGNAL and FINISH bits from the
        // scanned stream, the other events from csr_sys, and the current field.
        return ps2_gs_csr_value(ps2_pipe_stream_now(hw->pipe), hw->gs->csr_sys, hw->gs->field);
    }
    // Other registers change only as their queued writes are carried out, so the whole pipe must
    // drain first.
    ps2_pipe_sync(hw->pipe);
    return ps2_gs_priv_read(hw->gs, offset);
}

// Tells whether an enabled event has appeared since the last call, and updates *seen. The pointer
// is kept for ps2_hw_pipe_stop, so it must stay valid until then.
int ps2_hw_gs_irq(Ps2Hw* hw, uint32_t* seen) {
    hw->csr_seen = seen;
    uint32_t old = *seen;
    uint32_t imr = static_cast<uint32_t>(hw->gs->priv[PS2_GS_PRIV_IMR]);
    // A set IMR bit masks its event. An IMR of 0x1E00 gives 0x1E after the shift and 0x01 after
    // the inversion, which leaves SIGNAL alone enabled.
    uint32_t enabled = ~(imr >> 8) & 0x1F;
    if (!hw->pipe) {
        uint32_t cur = hw->gs->csr_gif | hw->gs->csr_sys;
        *seen = cur;
        // With old 0x1, cur 0x9 and all five events enabled, 0x8 is new and the answer is 1.
        // Masked events are also stored as seen, so unmasking one later does not report it.
        return (cur & ~old & enabled) != 0;
    }
    uint32_t sys = hw->gs->csr_sys;
    uint32_t fresh = ~old & sys & enabled;
    if (enabled & 3) {
        ps2_pipe_sync_vif(hw->pipe);
        // After a masked check the low bits of *seen are out of date, so the comparison starts
        // from the stream's state at the kept position instead.
        uint32_t base = hw->csr_kept ? ps2_pipe_stream_at(hw->pipe, hw->csr_kept_pos) : old & 3;
        uint32_t now = ps2_pipe_stream_now(hw->pipe);
        hw->csr_kept = 0;
        *seen = sys | now;
        // Bits 0 and 1 are judged from the stream, the rest from csr_sys. With base 1, now 3 and
        // both enabled, FINISH is new and SIGNAL is not.
        return (fresh & ~3u) != 0 || (now & enabled & ~base) != 0;
    }
    // Both stream events masked: no wait; the position lets the VIF worker
    // fold older log entries.
    uint64_t pos = ps2_pipe_position(hw->pipe);
    // The old stream bits stay in *seen for now. The next unmasked check, or the stop of the pipe,
    // looks up the real ones at this position.
    hw->csr_kept = 1;
    hw->csr_kept_pos = pos;
    ps2_pipe_keep(hw->pipe, pos);
    *seen = (sys & ~3u) | (old & 3);
    return (fresh & ~3u) != 0;
}

// The counters are kept in hw by the calling side and the pipe is not given hw, so no sync is
// needed before copying them.
void ps2_hw_stats(const Ps2Hw* hw, Ps2HwStats* out) {
    std::memset(out, 0, sizeof *out);
    out->dma = hw->dma_starts;
    for (int i = 0; i < PS2_HW_UNS_COUNT; ++i) {
        out->unsupported[i] = hw->unsupported[i];
        // hw_unsupported is the sum over all the reasons, next to the separate counts.
        out->hw_unsupported += hw->unsupported[i];
    }
    out->d1_sadr_writes = hw->d1_sadr_writes;
    out->d1_sadr = hw->d1_sadr;
    out->d2_sadr_writes = hw->d2_sadr_writes;
    out->d2_sadr = hw->d2_sadr;
    out->stat_writes = hw->stat_writes;
    out->fdr_sets = hw->fdr_sets;
    out->fdr = hw->fdr;
    out->gs_reads = hw->gs_reads;
    out->gs_read_qwords = hw->gs_read_qwords;
    // Index 0 is the channel from the scratchpad and 1 the channel to it, as spr_start counts
    // them.
    out->from_spr_starts = hw->spr_starts[0];
    out->from_spr_qwords = hw->spr_qwords[0];
    out->to_spr_starts = hw->spr_starts[1];
    out->to_spr_qwords = hw->spr_qwords[1];
    out->dma_qwords = hw->dma_qwords;
    out->dma_tags = hw->dma_tags;
}

} // extern "C"
