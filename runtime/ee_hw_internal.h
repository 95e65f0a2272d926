// Shared between the register dispatch and the DMA channels.
#pragma once

#include "runtime/ps2_hw.h"

namespace ps2_hw_detail {

constexpr uint32_t kChcrDir = 1u << 0;
constexpr uint32_t kChcrTte = 1u << 6;
constexpr uint32_t kChcrTie = 1u << 7;
constexpr uint32_t kChcrStr = 1u << 8;
constexpr uint32_t kRamLast = 0x1FFFFF0u; // last quadword of EE RAM

inline uint32_t chcr_mod(uint32_t chcr) { return (chcr >> 2) & 3; }
inline uint32_t chcr_asp(uint32_t chcr) { return (chcr >> 4) & 3; }

// Host pointer of a 16-byte DMA address: scratchpad with bit 31, else RAM,
// which faults beyond its end.
uint8_t* dma_at(Ps2Ctx* c, uint32_t address, uint32_t pc);

// A CHCR store with STR set and DMAE on: the whole transfer.
void dma_start(Ps2Ctx* c, Ps2Hw* hw, Ps2DmaChan* ch, uint32_t pc);
void spr_start(Ps2Ctx* c, Ps2Hw* hw, Ps2SprChan* ch, uint32_t pc);

} // namespace ps2_hw_detail
