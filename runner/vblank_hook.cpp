// Per-vblank work of the runner. So far only the vblank limit; the runner's
// own hook (pokes, textures, mods, card check, statistics, presentation)
// joins here.
#include "runner/runner.h"

#include "runtime/ps2_kernel.h"

uint64_t vblank_limit;

namespace {
Ps2VblankFn inner_vblank;
void* inner_vblank_user;
} // namespace

void limit_vblank(Ps2Ctx* c, void* user) {
    if (inner_vblank)
        inner_vblank(c, inner_vblank_user);
    const Ps2Kernel* k = static_cast<const Ps2Kernel*>(user);
    if (k->vblank_count >= vblank_limit) {
        vblank_limit_hit = 1;
        ps2_fault(c, PS2_FAULT_STOP, 0, 0);
    }
}

void wrap_vblank_limit(Ps2Kernel* k) {
    inner_vblank = k->vblank_hook;
    inner_vblank_user = k->vblank_user;
    k->vblank_hook = limit_vblank;
    k->vblank_user = k;
}
