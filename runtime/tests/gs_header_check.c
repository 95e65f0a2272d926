/* The GS headers are plain C: this file only has to compile, warning-free. */
#include "runtime/ps2_gs.h"

uint32_t gs_header_check(Ps2Gs* gs) {
    return gs->clut[0] + ps2_gs_psm_bits(PS2_PSMT4);
}
