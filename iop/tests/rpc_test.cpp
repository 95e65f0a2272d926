// SIF RPC: bind and call through the native server table, end packets, the
// static area and the refusals.
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

TEST(IopRpc, BindAllocatesFromTheStaticAreaOnce) {
    IopEnv e;
    e.open_channel();
    uint32_t buf = 0;
    EXPECT_EQ(e.bind(0x80000597u, &buf), 0x12000u);
    EXPECT_EQ(buf, 0x12080u);
    // 304 bytes of buffer: the next descriptor starts at the following 64.
    uint32_t buf2 = 0;
    EXPECT_EQ(e.bind(0x80000592u, &buf2), 0x12080u + 320u);
    EXPECT_EQ(e.bind(0x80000597u, &buf), 0x12000u);
    EXPECT_EQ(buf, 0x12080u);
    EXPECT_EQ(e.iop->bind_count, 2u);
    EXPECT_EQ(e.iop->binds, 3u);

    // The whole end packet of a bind.
    e.send(IopEnv::packet(0x80000009u, {0x11, 0x22, 0x33, 0x44, 0x80000597u}));
    e.poll();
    EXPECT_EQ(e.take_reply(), words({48, 0, 0x80000008u, 0, 0x11, 0x22, 0x33, 0x44, 0x80000009u, 0x12000u, 0x12080u, 0}));
}

TEST(IopRpc, CallsRunTheHandlerAndCopyTheReply) {
    IopEnv e;
    e.open_channel();
    uint32_t buf = 0;
    uint32_t d = e.bind(0x80000593u, &buf);
    // Drive status: reply data of 4 bytes straight into EE RAM.
    Bytes end = e.call(d, buf, 12, Bytes(16), 4);
    EXPECT_EQ(end, words({48u | (4u << 8), kReplies, 0x80000008u, 0, 0x11, 0x22, 0x33, 0x44, 0x8000000Au, d, buf, 0}));
    EXPECT_EQ(e.ee32(kReplies), 10u);
    EXPECT_EQ(e.iop->calls, 1u);
    // No reply data: size 0, address 0, nothing copied.
    e.g.put32(kReplies, 0x77);
    end = e.call(d, buf, 4, {}, 0);
    EXPECT_EQ(word(end, 0), 48u);
    EXPECT_EQ(word(end, 4), 0u);
    EXPECT_EQ(e.ee32(kReplies), 0x77u);
    // Reply mode 0 is counted and served all the same.
    e.call(d, buf, 34, {}, 4, 0, 0);
    EXPECT_EQ(e.ee32(kReplies), 1u);
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_REPLY_MODE_0], 1u);
    // A request of exactly the buffer's size is taken.
    e.call(d, buf, 4, Bytes(1024), 4);
    EXPECT_EQ(e.iop->calls, 4u);
}

TEST(IopRpc, Refusals) {
    struct Case {
        const char* message;
        uint32_t code, detail;
    };
    {
        IopEnv e;
        e.open_channel();
        // Not in the table, and a module's server before its module is loaded.
        for (uint32_t id : {0x12345678u, 0x80000701u, 0x80000400u, 0x80000100u, 17u, 0x7D000000u})
            expect_iop_fault(
                e, [&] { e.bind(id); }, "RPC bind: no native server", id, 0);
    }
    {
        IopEnv e;
        e.open_channel();
        uint32_t buf = 0;
        uint32_t d = e.bind(0x80000593u, &buf);
        expect_iop_fault(
            e, [&] { e.call(d + 64, buf, 3, {}, 0); }, "RPC call: unknown server descriptor", d + 64, 3);
    }
    {
        IopEnv e;
        e.open_channel();
        uint32_t buf = 0;
        uint32_t d = e.bind(0x80000592u, &buf);
        expect_iop_fault(
            e, [&] { e.call(d, buf, 0, Bytes(16), 0, 17); }, "RPC call: request larger than the server buffer",
            0x80000592u, 0);
    }
    {
        IopEnv e;
        e.open_channel();
        uint32_t buf = 0;
        uint32_t d = e.bind(0x80000001u, &buf);
        EXPECT_EQ(buf, 0x12080u);
        expect_iop_fault(
            e, [&] { e.call(d, buf, 5, {}, 0); }, "RPC function without native implementation", 0x80000001u, 5);
    }
    {
        // A reply address in the scratchpad is an EE address fault.
        IopEnv e;
        e.open_channel();
        uint32_t buf = 0;
        uint32_t d = e.bind(0x80000593u, &buf);
        Bytes p = IopEnv::packet(0x8000000Au, {0, 0, 0, 0, 12, 0, 0x70000000u, 4, 1, d});
        e.send(p);
        Fault f = trap([&] { e.poll(); });
        EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
        EXPECT_EQ(f.addr, 0x70000000u);
    }
}

TEST(IopRpc, StaticAreaFillsUp) {
    IopEnv e(false);
    EXPECT_EQ(ps2_iop_static(e.iop, 1), 0x12000u);
    EXPECT_EQ(ps2_iop_static(e.iop, 64), 0x12040u);
    EXPECT_EQ(ps2_iop_static(e.iop, 0x100000 - 0x12080 - 63), 0x12080u);
    EXPECT_EQ(e.iop->static_next, 0x100000u);
    expect_iop_fault(
        e, [&] { ps2_iop_static(e.iop, 1); }, "IOP static area full", 0, 1);
}
