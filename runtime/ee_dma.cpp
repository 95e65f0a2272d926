// The DMA channels: VIF1 and GIF in normal and source-chain mode, the VIF1
// read-back from the GS, and the two scratchpad channels. Every transfer runs
// to its end inside the CHCR store and is then reported complete in D_STAT,
// refused or not: the game never waits for a channel.
//
// Without the graphics pipe a transfer goes straight to VIF1 and the GS, one
// quadword at a time; with it, into ring A in chunks, published at the end.
#include "runtime/ee_hw_internal.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"

#include <cstring>

namespace ps2_hw_detail {

uint8_t* dma_at(Ps2Ctx* c, uint32_t address, uint32_t pc) {
    if (address & 0x80000000u)
        return c->spr + (address & 0x3FF0u);
    uint32_t off = address & 0x7FFFFFF0u;
    if (off > kRamLast)
        ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
    return c->ram + off;
}

namespace {

constexpr uint64_t kDefaultBudget = 0x1000000;

bool is_vif1(const Ps2Hw* hw, const Ps2DmaChan* ch) { return ch == &hw->vif1_chan; }

// Moves count quadwords from address to the channel's receiver, one unit of
// budget each. False when the budget ran out first.
bool send(Ps2Ctx* c, Ps2Hw* hw, Ps2DmaChan* ch, uint32_t address, uint32_t count, uint64_t* budget, uint32_t pc) {
    if (hw->pipe) {
        for (uint32_t i = 0; i < count;) {
            if (*budget == 0) {
                ++hw->unsupported[PS2_HW_UNS_BUDGET];
                return false;
            }
            uint32_t at = address + 16 * i;
            const uint8_t* q = dma_at(c, at, pc);
            // A chunk never runs past the end of the scratchpad or of RAM.
            uint64_t to_end = (at & 0x80000000u) ? (0x4000u - (at & 0x3FF0u)) / 16
                                                 : (kRamLast - (at & 0x7FFFFFF0u)) / 16 + 1;
            uint64_t n = count - i;
            if (n > 1024)
                n = 1024;
            if (n > to_end)
                n = to_end;
            if (n > *budget)
                n = *budget;
            if (is_vif1(hw, ch))
                ps2_pipe_vif_qwords(hw->pipe, q, n);
            else
                ps2_pipe_gif(hw->pipe, q, n);
            *budget -= n;
            hw->dma_qwords += n;
            i += static_cast<uint32_t>(n);
        }
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (*budget == 0) {
            ++hw->unsupported[PS2_HW_UNS_BUDGET];
            return false;
        }
        --*budget;
        const uint8_t* q = dma_at(c, address + 16 * i, pc);
        if (is_vif1(hw, ch)) {
            uint32_t words[4];
            std::memcpy(words, q, 16);
            ps2_vif1_words(hw->vif1, words, 4);
        } else {
            ps2_gs_gif(hw->gs, q, 1);
        }
        ++hw->dma_qwords;
    }
    return true;
}

void read_back(Ps2Ctx* c, Ps2Hw* hw, Ps2DmaChan* ch, uint32_t pc) {
    if (!hw->fdr) {
        ++hw->unsupported[PS2_HW_UNS_DIRECTION];
        return;
    }
    if (hw->pipe)
        ps2_pipe_sync(hw->pipe);
    ++hw->gs_reads;
    uint32_t n = 0;
    for (; n < ch->qwc; ++n) {
        uint32_t address = ch->madr + 16 * n;
        if ((address & 0x80000000u) || (address & 0x7FFFFFF0u) > kRamLast)
            ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
        if (ps2_gs_trx_read(hw->gs, c->ram + (address & 0x7FFFFFF0u), 1) != 1) {
            ++hw->unsupported[PS2_HW_UNS_READ_BACK];
            break;
        }
    }
    hw->gs_read_qwords += n;
    ch->madr += 16 * n;
}

void chain(Ps2Ctx* c, Ps2Hw* hw, Ps2DmaChan* ch, uint64_t* budget, uint32_t pc) {
    // Data the game left in the channel goes first.
    if (!send(c, hw, ch, ch->madr, ch->qwc, budget, pc))
        return;
    ch->madr += 16 * ch->qwc;
    ch->qwc = 0;
    for (;;) {
        if (*budget == 0) {
            ++hw->unsupported[PS2_HW_UNS_BUDGET];
            return;
        }
        --*budget;
        const uint8_t* tp = dma_at(c, ch->tadr, pc);
        uint64_t tag, upper;
        std::memcpy(&tag, tp, 8);
        std::memcpy(&upper, tp + 8, 8);
        ++hw->dma_tags;
        ch->chcr = (ch->chcr & 0xFFFFu) | (static_cast<uint32_t>(tag) & 0xFFFF0000u);

        if (is_vif1(hw, ch) && (ch->chcr & kChcrTte) && hw->pipe) {
            ps2_pipe_vif_tag(hw->pipe, tp + 8);
        } else if (is_vif1(hw, ch) && (ch->chcr & kChcrTte)) {
            // The tag's own lower half counts as received, so VIF1 stays
            // quadword-aligned.
            uint32_t words[2] = {static_cast<uint32_t>(upper), static_cast<uint32_t>(upper >> 32)};
            hw->vif1->words += 2;
            ps2_vif1_words(hw->vif1, words, 2);
        }

        uint32_t qwc = static_cast<uint32_t>(tag) & 0xFFFF;
        uint32_t id = static_cast<uint32_t>(tag >> 28) & 7;
        uint32_t addr = static_cast<uint32_t>(tag >> 32) & ~15u;
        uint32_t after_tag = ch->tadr + 16;
        uint32_t data = (id == 0 || id == 3 || id == 4) ? addr : after_tag;
        if (!send(c, hw, ch, data, qwc, budget, pc))
            return;
        ch->madr = data + 16 * qwc;

        uint32_t asp = chcr_asp(ch->chcr);
        switch (id) {
        case 0: // refe
        case 7: // end
            return;
        case 1: ch->tadr = data + 16 * qwc; break; // cnt
        case 2: ch->tadr = addr; break;             // next
        case 3:                                     // ref
        case 4: ch->tadr = after_tag; break;        // refs
        case 5:                                     // call
            if (asp >= 2) {
                ++hw->unsupported[PS2_HW_UNS_CALL_DEPTH];
                return;
            }
            ch->asr[asp] = data + 16 * qwc;
            ch->chcr = (ch->chcr & ~0x30u) | ((asp + 1) << 4);
            ch->tadr = addr;
            break;
        case 6: // ret
            if (asp == 0)
                return;
            // ASP 3 is no depth a call can reach, only a CHCR the game wrote:
            // there is no address to return to.
            if (asp > 2) {
                ++hw->unsupported[PS2_HW_UNS_CALL_DEPTH];
                return;
            }
            ch->tadr = ch->asr[asp - 1];
            ch->chcr = (ch->chcr & ~0x30u) | ((asp - 1) << 4);
            break;
        }
        if ((tag & 0x80000000u) && (ch->chcr & kChcrTie))
            return;
    }
}

} // namespace

void dma_start(Ps2Ctx* c, Ps2Hw* hw, Ps2DmaChan* ch, uint32_t pc) {
    uint64_t budget = hw->dma_budget ? hw->dma_budget : kDefaultBudget;
    ++hw->dma_starts;
    bool vif = is_vif1(hw, ch);
    uint32_t mod = chcr_mod(ch->chcr);
    if (vif && !hw->vif1)
        ++hw->unsupported[PS2_HW_UNS_NO_VIF1];
    else if (vif && !(ch->chcr & kChcrDir) && mod == 0)
        read_back(c, hw, ch, pc);
    else if (!(ch->chcr & kChcrDir) || mod >= 2)
        ++hw->unsupported[PS2_HW_UNS_DIRECTION];
    else {
        if (!vif && (ch->chcr & kChcrTte))
            ++hw->unsupported[PS2_HW_UNS_GIF_TTE];
        if (mod == 0) {
            if (send(c, hw, ch, ch->madr, ch->qwc, &budget, pc))
                ch->madr += 16 * ch->qwc;
        } else {
            chain(c, hw, ch, &budget, pc);
        }
    }
    if (hw->pipe)
        ps2_pipe_flush(hw->pipe);
    ch->chcr &= ~kChcrStr;
    ch->qwc = 0;
    hw->d_stat |= vif ? PS2_DSTAT_VIF1 : PS2_DSTAT_GIF;
}

void spr_start(Ps2Ctx* c, Ps2Hw* hw, Ps2SprChan* ch, uint32_t pc) {
    bool from = ch == &hw->from_spr_chan;
    int i = from ? 0 : 1;
    ++hw->spr_starts[i];
    if (chcr_mod(ch->chcr) != 0 || (ch->madr & 0x80000000u)) {
        ++hw->unsupported[PS2_HW_UNS_SPR];
    } else {
        for (uint32_t n = 0; n < ch->qwc; ++n) {
            uint32_t address = ch->madr + 16 * n;
            if ((address & 0x7FFFFFF0u) > kRamLast)
                ps2_fault(c, PS2_FAULT_ADDRESS, pc, address);
            uint8_t* ram = c->ram + (address & 0x7FFFFFF0u);
            uint8_t* spr = c->spr + ((ch->sadr + 16 * n) & 0x3FF0u);
            if (from)
                std::memcpy(ram, spr, 16);
            else
                std::memcpy(spr, ram, 16);
        }
        hw->spr_qwords[i] += ch->qwc;
        ch->madr += 16 * ch->qwc;
        ch->sadr = (ch->sadr + 16 * ch->qwc) & 0x3FF0u;
    }
    ch->chcr &= ~kChcrStr;
    ch->qwc = 0;
    hw->d_stat |= from ? PS2_DSTAT_FROM_SPR : PS2_DSTAT_TO_SPR;
}

} // namespace ps2_hw_detail
