// Shared by the IOP service sources; not part of the public interface.
#pragma once

#include "iop/ps2_iop.h"

#include <cstring>

namespace ps2_iop_detail {

inline uint32_t rd32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void wr32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Saturates where rounding would wrap, so a huge guest size stays huge.
inline uint32_t round16(uint32_t n) { return n > 0xFFFFFFF0u ? 0xFFFFFFFFu : (n + 15u) & ~15u; }

// A word of IOP RAM, faulting outside it.
inline uint32_t iop_rd32(Ps2Iop* iop, uint32_t address) { return rd32(ps2_iop_mem(iop, address, 4)); }
inline void iop_wr32(Ps2Iop* iop, uint32_t address, uint32_t v) { wr32(ps2_iop_mem(iop, address, 4), v); }

// One attempt to move the first IOP-to-EE packet into EE RAM.
void try_delivery(Ps2Iop* iop);
// Appends a packet for the EE; the fault code names what it answers when the queue is full.
void queue_to_ee(Ps2Iop* iop, const uint8_t* packet, uint32_t size, uint32_t full_code);

// RPC commands taken from the EE-to-IOP queue.
void rpc_bind(Ps2Iop* iop, const uint8_t* packet);
void rpc_call(Ps2Iop* iop, const uint8_t* packet);

// The reset command, and the two always-present servers of module loading.
void iop_reset(Ps2Iop* iop, const uint8_t* packet);
uint32_t loadfile_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                         uint32_t reply_size);
uint32_t heap_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                     uint32_t reply_size);
uint32_t cdvd_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                     uint32_t reply_size);

// Starts a native module by its name; 1 when one was started. args may be null.
int start_module(Ps2Iop* iop, const char* name, const char* args, uint32_t length);
// Frees every native module's state; their servers go with them.
void release_modules(Ps2Iop* iop);
void sdr_release(Ps2Iop* iop);

// EE hardware access: D_STAT of the EE DMA controller. iop_hw_access points at
// iop_hw_real, which reads it from the EE hardware layer; a test that runs the
// IOP without that layer swaps in its own table.
struct IopHwAccess {
    uint32_t* (*d_stat)(Ps2Iop* iop);
};
extern const IopHwAccess* iop_hw_access;
extern const IopHwAccess iop_hw_real;

// The native modules of the IOP services (ADX stream, sound driver, memory
// card server, pad server): where the module table starts, frees and calls
// them. A null start leaves a module without native services, and a null call
// means no server.
struct IopModuleHooks {
    int (*cri_start)(Ps2Iop* iop, const char* args, uint32_t length);
    int (*pad_start)(Ps2Iop* iop, const char* args);
    int (*mc_start)(Ps2Iop* iop);
    int (*am_start)(Ps2Iop* iop);
    void (*cri_free)(Ps2Iop* iop);
    void (*am_free)(Ps2Iop* iop);
    void (*mc_free)(Ps2Iop* iop);
    void (*pad_free)(Ps2Iop* iop);
    uint32_t (*pad_call)(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                         uint32_t reply_size);
    uint32_t (*mc_call)(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t request_size);
    uint32_t (*am_call)(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t request_size);
    uint32_t (*cri_call)(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t request_size);
};
extern const IopModuleHooks iop_modules;

} // namespace ps2_iop_detail
