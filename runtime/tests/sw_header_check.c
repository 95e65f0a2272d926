/* The CPU renderer's header is plain C: this file only has to compile. */
#include "runtime/ps2_sw.h"

uint64_t sw_header_check(const Ps2Sw* sw) {
    return sw->stats[PS2_SW_DRAWN] + ps2_sw_stats(sw).refused[PS2_SW_UNS_POINT];
}
