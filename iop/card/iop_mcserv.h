// The memory card server (MCSERV, RPC server 0x80000400): the game's card
// library reaches the card images in the Ps2Iop card slots through it.
#pragma once

#include "iop/ps2_iop.h"

#include <cstdint>

struct Ps2IopMcStats {
    uint64_t calls;
    uint64_t functions[256];
    uint64_t detects, infos, getdirs, getdir_entries;
    uint64_t opens, writes, write_bytes, reads, read_bytes, idle_calls, unknown;
    uint32_t port0_type;
    int32_t port0_form;
    uint32_t port0_max_alloc;
};

extern "C" {
int ps2_iop_mc_start(Ps2Iop* iop);
uint32_t ps2_iop_mc_call(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t request_size);
// 0 when the server was not started.
int ps2_iop_mc_stats(const Ps2Iop* iop, Ps2IopMcStats* out);
// 1 while a file is open on that port; the host leaves the card file alone then.
int ps2_iop_mc_port_busy(const Ps2Iop* iop, int port);
void ps2_iop_mc_free(Ps2Iop* iop);
}
