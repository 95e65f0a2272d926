// The kernel's side of the EE hardware: D_STAT for the DMAC calls and
// interrupts, and the GS for VSINT, the field bit, the CSR copy of SetVSyncFlag,
// the IMR calls and the GS interrupt.
//
// EE hardware hook: the EE hardware layer is not built yet, so nothing sets the
// context's hw pointer and every answer below is that of a machine without it.
// That layer's author replaces these bodies: d_stat gives &hw->d_stat,
// has_gs tests hw->gs, vblank_start sets VSINT (bit 3) in gs->csr_sys and
// toggles bit 0 of gs->field, gs_priv_read is ps2_hw_gs_priv_read, gs_priv_write
// is ps2_gs_priv_write, and gs_irq is ps2_hw_gs_irq.
#include "runtime/kernel_internal.h"

namespace {

uint32_t* no_d_stat(Ps2Ctx*) { return nullptr; }
int no_gs(Ps2Ctx*) { return 0; }
void no_vblank(Ps2Ctx*) {}
uint64_t no_read(Ps2Ctx*, uint32_t) { return 0; }
void no_write(Ps2Ctx*, uint32_t, uint64_t) {}
int no_irq(Ps2Ctx*, uint32_t*) { return 0; }

} // namespace

namespace ps2_kernel_detail {

const HwAccess hw_absent = {no_d_stat, no_gs, no_vblank, no_read, no_write, no_irq};
const HwAccess* hw_access = &hw_absent;

} // namespace ps2_kernel_detail
