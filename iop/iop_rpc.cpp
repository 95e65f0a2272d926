// SIF RPC: the static area, the bind table, the native server table and the
// bind and call commands with their end packets.
#include "iop/iop_internal.h"

using namespace ps2_iop_detail;

namespace {

// This relies on ps2_iop_fault not returning, as the null checks in rpc_bind and rpc_call do. A
// client can bind the server, but its first call stops with a fault.
uint32_t refuse_all(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t, uint32_t, uint32_t) {
    ps2_iop_fault(iop, server, function, "RPC function without native implementation");
}

uint32_t sdr_server(Ps2Iop* iop, uint32_t, uint32_t function, uint32_t buffer, uint32_t request_size, uint32_t) {
    return ps2_iop_sdr_call(iop, function, buffer, request_size);
}

uint32_t pad_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                    uint32_t reply_size) {
    return iop_modules.pad_call(iop, server, function, buffer, request_size, reply_size);
}

uint32_t mc_server(Ps2Iop* iop, uint32_t, uint32_t function, uint32_t buffer, uint32_t request_size, uint32_t) {
    return iop_modules.mc_call(iop, function, buffer, request_size);
}

uint32_t am_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                   uint32_t reply_size) {
    // am_call answers the IOP address of its reply, or 0 for none. A 0 is accepted when the client
    // asked for no bytes; otherwise rpc_call would copy the reply from IOP address 0.
    uint32_t r = iop_modules.am_call(iop, function, buffer, request_size);
    if (r == 0 && reply_size)
        ps2_iop_fault(iop, server, function, "AMSOUND: reply expected from a NULL buffer (to confirm)");
    return r;
}

uint32_t cri_server(Ps2Iop* iop, uint32_t, uint32_t function, uint32_t buffer, uint32_t request_size, uint32_t) {
    return iop_modules.cri_call(iop, function, buffer, request_size);
}

// Which module's state a server needs; Always for the servers of the IOP itself.
enum Needs { Always, Pad, Mc, Sdr, Am, Cri };

// buffer_size is both the space rpc_bind reserves in IOP RAM and the largest request rpc_call
// accepts, so the two cannot drift apart.
struct Server {
    uint32_t id, buffer_size;
    Ps2IopHandler handler;
    Needs needs;
};

const Server kServers[] = {
    {0x80000001u, 1280, refuse_all, Always},
    {0x80000003u, 256, heap_server, Always},
    {0x80000006u, 512, loadfile_server, Always},
    {0x80000592u, 16, cdvd_server, Always},
    {0x80000593u, 1024, cdvd_server, Always},
    {0x80000595u, 1024, cdvd_server, Always},
    {0x80000597u, 304, cdvd_server, Always},
    {0x8000059Au, 16, cdvd_server, Always},
    {0x80000100u, 128, pad_server, Pad},
    {0x80000101u, 128, pad_server, Pad},
    {0x80000400u, 1064, mc_server, Mc},
    {0x80000701u, 64, sdr_server, Sdr},
    {17u, 256, am_server, Am},
    {0x7D000000u, 256, cri_server, Cri},
};

// A module server needs its state in the Ps2Iop slot and a call hook to run it. Sdr has no hook to
// test because sdr_server calls ps2_iop_sdr_call directly.
bool present(const Ps2Iop* iop, Needs needs) {
    switch (needs) {
    case Always: return true;
    case Pad: return iop->pad && iop_modules.pad_call;
    case Mc: return iop->mc && iop_modules.mc_call;
    case Sdr: return iop->sdr != nullptr;
    case Am: return iop->am && iop_modules.am_call;
    case Cri: return iop->cri && iop_modules.cri_call;
    }
    return false;
}

// A known id whose module is not started gives null, just like an unknown id. rpc_call looks the
// server up again, so a server bound earlier also fails once its module state is gone.
const Server* find_server(const Ps2Iop* iop, uint32_t id) {
    for (const Server& s : kServers)
        if (s.id == id)
            return present(iop, s.needs) ? &s : nullptr;
    return nullptr;
}

// The end packet for a bind or call: the request's record id, packet address,
// RPC id and client come back unchanged.
void send_end(Ps2Iop* iop, const uint8_t* request, uint32_t answered, const Ps2IopBind& row, uint32_t reply_size,
              uint32_t reply_addr) {
    uint8_t end[48] = {};
    // The low byte holds the packet's own size and the upper 24 bits the reply size: a 64-byte
    // reply gives 48 | 0x4000 = 0x4030.
    wr32(end, 48u | (reply_size << 8));
    wr32(end + 4, reply_addr);
    wr32(end + 8, 0x80000008u);
    std::memcpy(end + 16, request + 16, 16);
    // The word at 32 names the command being answered, 0x80000009 for a bind or 0x8000000A for a
    // call.
    wr32(end + 32, answered);
    // The client learns both addresses here: it sends the descriptor back in later calls and
    // places its request data at the buffer address.
    wr32(end + 36, row.descriptor);
    wr32(end + 40, row.buffer);
    queue_to_ee(iop, end, sizeof end, 0x80000008u);
}

} // namespace

namespace ps2_iop_detail {

void rpc_bind(Ps2Iop* iop, const uint8_t* packet) {
    uint32_t id = rd32(packet + 32);
    const Server* s = find_server(iop, id);
    if (!s)
        ps2_iop_fault(iop, id, 0, "RPC bind: no native server");
    const Ps2IopBind* row = nullptr;
    // A repeated bind of the same server gets the existing row, so descriptor and buffer addresses
    // stay the same and no more static area is used.
    for (uint32_t i = 0; i < iop->bind_count && !row; ++i)
        if (iop->bind_table[i].server == id)
            row = &iop->bind_table[i];
    if (!row) {
        if (iop->bind_count >= PS2_IOP_BINDS)
            ps2_iop_fault(iop, id, 0, "RPC bind table full");
        // Blocks are rounded up to 64 bytes, so the 68-byte descriptor takes 128 and the 1064-byte
        // buffer of server 0x80000400 takes 1088.
        uint32_t descriptor = ps2_iop_static(iop, 68);
        uint32_t buffer = ps2_iop_static(iop, s->buffer_size);
        Ps2IopBind& r = iop->bind_table[iop->bind_count++];
        r = Ps2IopBind{id, descriptor, buffer};
        row = &r;
    }
    ++iop->binds;
    send_end(iop, packet, 0x80000009u, *row, 0, 0);
}

// Runs one call to its end: find the server by descriptor, run its handler, copy the reply to EE
// RAM, queue the end packet. The request data is not copied here, since an earlier SIF transfer
// has to have put it in the bound buffer.
void rpc_call(Ps2Iop* iop, const uint8_t* packet) {
    uint32_t function = rd32(packet + 32), request_size = rd32(packet + 36);
    uint32_t reply_addr = rd32(packet + 40), reply_size = rd32(packet + 44);
    uint32_t mode = rd32(packet + 48), descriptor = rd32(packet + 52);
    const Ps2IopBind* row = nullptr;
    for (uint32_t i = 0; i < iop->bind_count && !row; ++i)
        if (iop->bind_table[i].descriptor == descriptor)
            row = &iop->bind_table[i];
    if (!row)
        ps2_iop_fault(iop, descriptor, function, "RPC call: unknown server descriptor");
    const Ps2IopBind bound = *row; // a handler may reset the tables
    uint32_t buffer_size = 0;
    Ps2IopHandler handler = ps2_iop_server(iop, bound.server, &buffer_size);
    if (!handler)
        ps2_iop_fault(iop, bound.server, function, "RPC bind: no native server");
    if (request_size > buffer_size)
        ps2_iop_fault(iop, bound.server, function, "RPC call: request larger than the server buffer");
    // The mode 0 request is only counted; it gets a reply and an end packet like the others.
    if (mode == 0)
        ++iop->unsupported[PS2_IOP_REPLY_MODE_0];
    ++iop->calls;
    uint32_t reply = handler(iop, bound.server, function, bound.buffer, request_size, reply_size);
    // The reply must reach EE RAM before the end packet is queued, because that packet tells the
    // client the data is there. With a reply size of 0 the handler's answer is ignored and the
    // packet carries address 0.
    if (reply_size) {
        const uint8_t* from = ps2_iop_mem(iop, reply, reply_size);
        std::memmove(ps2_iop_ee_mem(iop, reply_addr, reply_size), from, reply_size);
    }
    send_end(iop, packet, 0x8000000Au, bound, reply_size, reply_size ? reply_addr : 0);
}

} // namespace ps2_iop_detail

extern "C" {

uint32_t ps2_iop_static(Ps2Iop* iop, uint32_t size) {
    uint32_t at = iop->static_next;
    // The sum is done in 64 bits so that a huge size cannot wrap past the limit check. A block of
    // 68 bytes at 0x1000 ends at 0x1044, and the next one starts at 0x1080.
    uint64_t next = (uint64_t(at) + size + 63) & ~UINT64_C(63);
    if (next > PS2_IOP_STATIC_END)
        ps2_iop_fault(iop, 0, size, "IOP static area full");
    iop->static_next = uint32_t(next);
    return at;
}

// Gives null for an unknown server or one whose module is not started, and then leaves buffer_size
// untouched. buffer_size itself may be null.
Ps2IopHandler ps2_iop_server(const Ps2Iop* iop, uint32_t server, uint32_t* buffer_size) {
    const Server* s = find_server(iop, server);
    if (!s)
        return nullptr;
    if (buffer_size)
        *buffer_size = s->buffer_size;
    return s->handler;
}

} // extern "C"
