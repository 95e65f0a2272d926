// Module hook: the native modules built in other parts of the IOP services
// plug in here. Until one exists its entries stay null: LOADFILE records the
// module without native services and its servers cannot be bound.
//   cri_*: the ADX stream module (CRI_ADXI), server 0x7D000000
//   am_*:  the sound driver module (AMSOUND), server 17
//   mc_*:  the memory card server (MCSERV), server 0x80000400
//   pad_*: the pad server (PADMAN), servers 0x80000100 and 0x80000101
// Each start allocates the module's state in its Ps2Iop slot (freeing an
// earlier one) and answers 1; each free releases it and nulls the slot.
#include "iop/iop_internal.h"
#include "iop/sound/ps2_iop_am.h"
#include "iop/card/iop_mcserv.h"
#include "iop/pad/iop_padman.h"
#include "iop/adx/ps2_iop_cri.h"

namespace ps2_iop_detail {

namespace {
void am_release(Ps2Iop* iop) {
    ps2_iop_am_free(iop->am);
    iop->am = nullptr;
}
} // namespace

const IopModuleHooks iop_modules = {
    ps2_iop_cri_start,
    ps2_iop_pad_start,
    ps2_iop_mc_start,
    ps2_iop_am_start,
    ps2_iop_cri_free,
    am_release,
    ps2_iop_mc_free,
    ps2_iop_pad_free,
    ps2_iop_pad_call,
    ps2_iop_mc_call,
    ps2_iop_am_call,
    ps2_iop_cri_call,
};

} // namespace ps2_iop_detail
