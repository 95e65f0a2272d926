/* The VU1 runner and VIF1 headers are plain C: this file only has to compile, warning-free. */
#include "runtime/ps2_vif1.h"

uint64_t vif1_header_check(Ps2Vif1* f) {
    Ps2Vu1Stats s;
    ps2_vu1_stats(f->vu, &s);
    return s.stops[PS2_VUU_NO_IMAGE] + f->unsupported[PS2_VIF_UNS_FBRST] + PS2_VU1_DEFAULT_BUDGET;
}
