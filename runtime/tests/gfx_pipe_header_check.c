/* The graphics pipe header is plain C: this file only has to compile, warning-free. */
#include "runtime/gfx_pipe.h"

uint64_t gfx_pipe_header_check(Ps2Pipe* p) {
    Ps2PipeStats s;
    ps2_pipe_stats(&s, p);
    return s.records + PS2_RING_SIZE + sizeof(Ps2PipeRecord);
}
