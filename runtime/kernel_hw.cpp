// The kernel's side of the EE hardware: D_STAT for the DMAC calls and
// interrupts, and the GS for VSINT, the field bit, the CSR copy of SetVSyncFlag,
// the IMR calls and the GS interrupt. A context without EE hardware answers as
// a machine without it.
#include "runtime/kernel_internal.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"

namespace {

uint32_t* hw_d_stat(Ps2Ctx* c) { return c->hw ? &c->hw->d_stat : nullptr; }
int hw_has_gs(Ps2Ctx* c) { return c->hw && c->hw->gs; }
void hw_vblank_start(Ps2Ctx* c) {
    if (!hw_has_gs(c))
        return;
    c->hw->gs->csr_sys |= 8; // VSINT
    c->hw->gs->field ^= 1;
}
uint64_t hw_read(Ps2Ctx* c, uint32_t offset) { return hw_has_gs(c) ? ps2_hw_gs_priv_read(c->hw, offset) : 0; }
void hw_write(Ps2Ctx* c, uint32_t offset, uint64_t value) {
    if (hw_has_gs(c))
        ps2_gs_priv_write(c->hw->gs, offset, value);
}
int hw_irq(Ps2Ctx* c, uint32_t* seen) { return hw_has_gs(c) ? ps2_hw_gs_irq(c->hw, seen) : 0; }

} // namespace

namespace ps2_kernel_detail {

const HwAccess hw_real = {hw_d_stat, hw_has_gs, hw_vblank_start, hw_read, hw_write, hw_irq};
const HwAccess* hw_access = &hw_real;

} // namespace ps2_kernel_detail
