// A guest context with the EE kernel and the IOP installed, the test disc in
// the disc slots, a stand-in D_STAT word, and helpers that play the EE side of
// the SIF: transfers, command packets, RPC bind and call.
#pragma once

#include "fileformats/ps2_disc.h"
#include "iop/iop_internal.h"
#include "runtime/kernel_internal.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"
#include "runtime/tests/guest_env.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tvk_iop_test {

using tvk_test::Fault;

// Faults leave by an exception here, so what the test holds is freed on the way out.
struct Thrown {
    Fault f;
};
[[noreturn]] inline void throw_fault(Ps2Ctx*, uint32_t kind, uint32_t pc, uint32_t addr) {
    throw Thrown{Fault{true, kind, pc, addr}};
}
// Runs body; the fault it raised, or raised = false when it returned.
template <class Body> Fault trap(Body body) {
    try {
        body();
    } catch (const Thrown& t) {
        return t.f;
    }
    return Fault{};
}
using Bytes = std::vector<uint8_t>;

// Where the EE side keeps its things in these tests.
constexpr uint32_t kRecords = 0x00500000; // SIF DMA transfer records
constexpr uint32_t kPackets = 0x00510000; // packets and request data to send
constexpr uint32_t kRecv = 0x00520000;    // the EE's receive buffer for IOP packets
constexpr uint32_t kReplies = 0x00530000; // RPC reply data
constexpr uint32_t kSifPc = 0x00201234;

// One D_STAT word shared by the kernel and the IOP.
inline uint32_t& d_stat_word() {
    static uint32_t w;
    return w;
}

inline const ps2_kernel_detail::HwAccess kernel_hw = {
    [](Ps2Ctx*) { return &d_stat_word(); }, [](Ps2Ctx*) { return 0; }, [](Ps2Ctx*) {},
    [](Ps2Ctx*, uint32_t) { return uint64_t(0); }, [](Ps2Ctx*, uint32_t, uint64_t) {},
    [](Ps2Ctx*, uint32_t*) { return 0; },
};
// The EE hardware record the IOP is given; its D_STAT is reached through
// the stand-in above.
inline Ps2Hw& test_hw() {
    static Ps2Hw hw{};
    return hw;
}
inline const ps2_iop_detail::IopHwAccess iop_hw = {[](Ps2Iop*) { return &d_stat_word(); }};

// The disc slots: the real test disc, and optionally any path under /LONG/
// found at sector 0 with the disc's first bytes.
struct TestDisc {
    Ps2Disc* disc = nullptr;
    bool accept_long = false;
    static int find(void* user, const char* path, uint32_t* lba, uint32_t* size) {
        auto* d = static_cast<TestDisc*>(user);
        if (d->accept_long && std::strncmp(path, "/LONG/", 6) == 0) {
            *lba = 20;
            *size = 16;
            return 1;
        }
        return ps2_disc_find(d->disc, path, lba, size);
    }
    static int read(void* user, uint32_t lba, uint32_t count, void* dst) {
        return ps2_disc_read(static_cast<TestDisc*>(user)->disc, lba, count, dst);
    }
};

struct IopEnv {
    tvk_test::GuestEnv g;
    Ps2Kernel* k = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
    Ps2Iop* iop = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
    TestDisc disc;

    explicit IopEnv(bool with_disc = true) {
        d_stat_word() = 0;
        ps2_kernel_detail::hw_access = &kernel_hw;
        ps2_iop_detail::iop_hw_access = &iop_hw;
        if (with_disc) {
            char err[256] = "";
            disc.disc = ps2_disc_open(tvk_test::fixture("iop_test.iso").c_str(), err, sizeof err);
            EXPECT_NE(disc.disc, nullptr) << err;
            iop->disc = &disc;
            iop->disc_find = TestDisc::find;
            iop->disc_read = TestDisc::read;
        }
        g.c.fault_hook = throw_fault;
        ps2_kernel_install(&g.c, k);
        EXPECT_EQ(ps2_iop_install(&g.c, k, &test_hw(), iop), 1);
    }
    ~IopEnv() {
        ps2_iop_free(iop);
        ps2_kernel_free(k);
        std::free(iop);
        std::free(k);
        ps2_disc_close(disc.disc);
        ps2_kernel_detail::hw_access = &ps2_kernel_detail::hw_real;
        ps2_iop_detail::iop_hw_access = &ps2_iop_detail::iop_hw_real;
    }

    void put(uint32_t at, const Bytes& b) { std::memcpy(g.ram.get() + at, b.data(), b.size()); }
    Bytes get(uint32_t at, uint32_t n) const { return Bytes(g.ram.get() + at, g.ram.get() + at + n); }
    uint32_t ee32(uint32_t at) const { return g.get32(at); }
    uint32_t iop32(uint32_t at) const { return ps2_iop_detail::rd32(iop->ram + at); }
    void put_iop32(uint32_t at, uint32_t v) { ps2_iop_detail::wr32(iop->ram + at, v); }

    // An EE SIF system call as the kernel passes it on; v0 as a signed word.
    int32_t sys(int32_t n, uint32_t a0 = 0, uint32_t a1 = 0) {
        g.c.gpr[4][0] = a0;
        g.c.gpr[5][0] = a1;
        g.c.gpr[2][0] = 0x5A5A;
        EXPECT_EQ(ps2_iop_ext_syscall(&g.c, iop, n, kSifPc), 1) << n;
        return int32_t(uint32_t(g.c.gpr[2][0]));
    }
    void poll() { ps2_iop_poll(&g.c, iop); }

    struct Transfer {
        Bytes data;
        uint32_t dst;
        uint32_t attr;
        uint32_t size = 0; // 0: the data's size
    };
    // One SIF DMA (system call 119) of the given transfers; the transfer id.
    int32_t dma(const std::vector<Transfer>& ts) {
        uint32_t src = kPackets;
        for (size_t i = 0; i < ts.size(); ++i) {
            const Transfer& t = ts[i];
            put(src, t.data);
            uint32_t rec = kRecords + 16 * uint32_t(i);
            g.put32(rec, src);
            g.put32(rec + 4, t.dst);
            g.put32(rec + 8, t.size ? t.size : uint32_t(t.data.size()));
            g.put32(rec + 12, t.attr);
            src += (uint32_t(t.data.size()) + 15) & ~15u;
        }
        return sys(119, kRecords, uint32_t(ts.size()));
    }

    // A command packet: header and payload words.
    static Bytes packet(uint32_t cmd, const std::vector<uint32_t>& payload, uint32_t option = 0, int size = -1) {
        Bytes b(16 + 4 * payload.size(), 0);
        b[0] = uint8_t(size >= 0 ? size : int(b.size()));
        ps2_iop_detail::wr32(b.data() + 8, cmd);
        ps2_iop_detail::wr32(b.data() + 12, option);
        for (size_t i = 0; i < payload.size(); ++i)
            ps2_iop_detail::wr32(b.data() + 16 + 4 * i, payload[i]);
        return b;
    }
    void send(const Bytes& p) { dma({{p, PS2_IOP_CMD_BUFFER, 4}}); }
    // Arms reception at kRecv: the EE's usual start.
    void open_channel() {
        send(packet(0x80000000u, {kRecv}));
        poll();
        sys(120);
    }
    // The packet delivered last, after the guest's handler would have run.
    Bytes take_reply(uint32_t n = 48) {
        Bytes b = get(kRecv, n);
        d_stat_word() &= ~(1u << 5);
        std::memset(g.ram.get() + kRecv, 0, 128);
        sys(120);
        return b;
    }

    // Bind: polls and returns the end packet's descriptor (buffer through out).
    uint32_t bind(uint32_t server, uint32_t* buffer = nullptr) {
        send(packet(0x80000009u, {0x11, 0x22, 0x33, 0x44, server}));
        poll();
        Bytes end = take_reply();
        EXPECT_EQ(ps2_iop_detail::rd32(end.data() + 32), 0x80000009u);
        if (buffer)
            *buffer = ps2_iop_detail::rd32(end.data() + 40);
        return ps2_iop_detail::rd32(end.data() + 36);
    }
    // Call: the request goes to the server's buffer, then the call packet; the
    // reply data lands at kReplies. Returns the end packet.
    Bytes call(uint32_t descriptor, uint32_t buffer, uint32_t function, const Bytes& request, uint32_t reply_size,
               uint32_t request_size = ~0u, uint32_t mode = 1) {
        uint32_t rs = request_size == ~0u ? uint32_t(request.size()) : request_size;
        Bytes p = packet(0x8000000Au, {0x11, 0x22, 0x33, 0x44, function, rs, kReplies, reply_size, mode, descriptor});
        std::vector<Transfer> ts;
        if (!request.empty())
            ts.push_back({request, buffer, 0});
        ts.push_back({p, PS2_IOP_CMD_BUFFER, 4});
        dma(ts);
        poll();
        return take_reply();
    }
};

inline Bytes words(const std::vector<uint32_t>& ws) {
    Bytes b(4 * ws.size());
    for (size_t i = 0; i < ws.size(); ++i)
        ps2_iop_detail::wr32(b.data() + 4 * i, ws[i]);
    return b;
}

inline uint32_t word(const Bytes& b, size_t at) { return ps2_iop_detail::rd32(b.data() + at); }

// Runs body and expects the IOP fault with this message, code and detail.
template <class Body>
void expect_iop_fault(IopEnv& e, Body body, const char* message, uint32_t code, uint32_t detail) {
    Fault f = trap(body);
    ASSERT_TRUE(f.raised) << message;
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_IOP)) << message;
    ASSERT_NE(e.iop->fault_message, nullptr) << message;
    EXPECT_STREQ(e.iop->fault_message, message);
    EXPECT_EQ(e.iop->fault_code, code) << message;
    EXPECT_EQ(e.iop->fault_detail, detail) << message;
    EXPECT_EQ(f.pc, e.iop->sif_pc);
    EXPECT_EQ(f.addr, code);
}

// The byte pattern of the disc's data files.
inline uint8_t disc_byte(uint32_t i) { return uint8_t(i * 7 + i / 2048); }

} // namespace tvk_iop_test
