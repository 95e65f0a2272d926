// The pad server (PADMAN, RPC servers 0x80000100 and 0x80000101): per port and
// slot a 452-byte port area in IOP RAM, driven once a vblank by exchanges with
// the DualShock 2 model and published into the guest's pad buffer.
#pragma once

#include "iop/ps2_iop.h"

#include <cstdint>

struct Ps2IopPadStats {
    uint64_t calls, invalid, ext;
    uint64_t commands[23];
    uint64_t vblanks, frames, transfers, failed, searches;
    struct Slot {
        uint8_t open, state, id, req, act, press;
    } slots[8]; // port-major: port 0 slots 0-3, then port 1
    int32_t port0_id;
    uint8_t port0_locked, port0_small, port0_large;
};

extern "C" {
int ps2_iop_pad_start(Ps2Iop* iop, const char* args);
uint32_t ps2_iop_pad_call(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                          uint32_t reply_size);
void ps2_iop_pad_vblank(Ps2Iop* iop);
// Runs the per-vblank update until the server has caught up with the kernel's vblank count.
void ps2_iop_pad_catch_up(Ps2Iop* iop);
uint32_t ps2_iop_pad_slot_addr(Ps2Iop* iop, int port, int slot);
void ps2_iop_pad_stats(const Ps2Iop* iop, Ps2IopPadStats* out);
// The controller model behind a port (0 or 1), or null without the server.
Ps2Ds2* ps2_iop_pad_model(Ps2Iop* iop, int port);
void ps2_iop_pad_free(Ps2Iop* iop);
}
