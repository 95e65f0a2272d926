// The pad server through SIF RPC: PADMAN loaded by LOADFILE from the test
// disc, its commands, and the per-vblank update that the IOP poll runs as the
// kernel's vblank count moves, with the DualShock 2 model behind port 0.
#include "iop/pad/iop_padman.h"
#include "iop/pad/ds2_model.h"
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kServer = 0x80000100u;
constexpr uint32_t kPadBuf = 0x00570000; // the guest's 256-byte pad buffer
constexpr uint32_t kPadBuf1 = 0x00570100;

using ps2_iop_detail::wr32;

// The host's pad callback: holds buttons on port 0 and counts the calls.
struct Host {
    uint16_t buttons = 0;
    int calls[2] = {};
    static void on(void* user, int port, Ps2Ds2* pad) {
        auto* h = static_cast<Host*>(user);
        ++h->calls[port & 1];
        if (port == 0)
            pad->buttons = h->buttons;
    }
};

struct Pad {
    IopEnv e;
    Host host;
    uint32_t d = 0, buf = 0, d_ext = 0, buf_ext = 0;

    Pad() {
        e.open_channel();
        uint32_t lbuf = 0;
        uint32_t ld = e.bind(0x80000006u, &lbuf);
        Bytes req(512, 0);
        const char* path = "cdrom0:\\MODULES\\PADMAN.IRX;1";
        std::memcpy(req.data() + 8, path, std::strlen(path));
        e.call(ld, lbuf, 0, req, 8);
        d = e.bind(kServer, &buf);
        d_ext = e.bind(0x80000101u, &buf_ext);
        e.iop->pad_input = Host::on;
        e.iop->pad_input_user = &host;
    }
    // One command; the 128-byte buffer comes back at kReplies.
    Bytes cmd(const std::vector<uint32_t>& ws, const Bytes& tail = {}, uint32_t at = 12) {
        Bytes req = words(ws);
        req.resize(128, 0);
        std::copy(tail.begin(), tail.end(), req.begin() + at);
        e.call(d, buf, 0, req, 128);
        return e.get(kReplies, 128);
    }
    uint32_t open(uint32_t port, uint32_t slot, uint32_t ee = kPadBuf) {
        return word(cmd({1, port, slot, 0, ee}), 12);
    }
    void init() { EXPECT_EQ(word(cmd({16, 0, 0, 0, 0x1234}), 12), 1u); }
    void vblanks(int n) {
        e.k->vblank_count += uint64_t(n);
        e.poll();
    }
    uint8_t* area(int port, int slot) { return e.iop->ram + ps2_iop_pad_slot_addr(e.iop, port, slot); }
    uint32_t h(int port, int slot, uint32_t off) { return uint32_t(area(port, slot)[off] | area(port, slot)[off + 1] << 8); }
    // Runs vblanks until slot 0 of the port reads in a stable state.
    int until_reading(int port = 0, int limit = 80) {
        for (int i = 1; i <= limit; ++i) {
            vblanks(1);
            if (h(port, 0, 432) == 1 && h(port, 0, 360) == 1)
                return i;
        }
        return -1;
    }
};

} // namespace

TEST(PadServer, CommandsAndTheirReplies) {
    Pad p;
    EXPECT_EQ(word(p.cmd({18}), 12), 0x403u);
    EXPECT_EQ(word(p.cmd({19, 7, 7, 0xAAAA, 0xBBBB}), 12), 0xAAAAu); // unchanged
    EXPECT_EQ(word(p.cmd({20, 5}), 8), 1u);
    // Invalid: 0, above 22, and the two commands the module ignores.
    for (uint32_t c : {0u, 23u, 2u, 17u})
        EXPECT_EQ(word(p.cmd({c, 1, 2, 0xCCCC}), 12), 0xCCCCu) << c;
    // Open: the actuator block's IOP address comes back at +20.
    uint32_t a00 = ps2_iop_pad_slot_addr(p.e.iop, 0, 0);
    Bytes r = p.cmd({1, 0, 0, 0, kPadBuf});
    EXPECT_EQ(word(r, 12), 1u);
    EXPECT_EQ(word(r, 20), a00 + 128);
    wr32(p.area(0, 0) + 128, 9);
    r = p.cmd({1, 0, 0, 0, kPadBuf});
    EXPECT_EQ(word(r, 12), 0u); // already open, yet +20 and the blocks are rewritten
    EXPECT_EQ(word(r, 20), a00 + 128);
    EXPECT_EQ(ps2_iop_detail::rd32(p.area(0, 0) + 128), 0u);
    EXPECT_EQ(p.open(2, 0), 0u);
    EXPECT_EQ(p.open(0, 4), 0u);
    EXPECT_EQ(ps2_iop_pad_slot_addr(p.e.iop, 1, 3) - a00, 1808u + 3 * 452u);
    // Settings refused while the slot has not identified its controller.
    EXPECT_EQ(word(p.cmd({6, 0, 0, 1, 3}), 20), 0u);
    EXPECT_EQ(word(p.cmd({8, 0, 0}, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}), 20), 0u);
    EXPECT_EQ(word(p.cmd({10, 0, 0, 0xFFF}), 16), 0u);
    // The second server only counts.
    p.e.call(p.d_ext, p.buf_ext, 0, words({18}), 0);

    Ps2IopPadStats s;
    ps2_iop_pad_stats(p.e.iop, &s);
    EXPECT_EQ(s.ext, 1u);
    EXPECT_EQ(s.calls, 14u);
    EXPECT_EQ(s.invalid, 4u);
    EXPECT_EQ(s.commands[1], 4u);
    EXPECT_EQ(s.commands[2], 1u);
    EXPECT_EQ(s.slots[0].open, 1);
    EXPECT_EQ(s.slots[0].state, 5);
    EXPECT_EQ(s.slots[0].act, 1);
}

TEST(PadServer, RunEndingCommands) {
    struct Case {
        std::vector<uint32_t> request;
        const char* message;
        uint32_t function;
    };
    std::vector<Case> cases;
    for (uint32_t c : {3u, 4u, 5u, 9u, 11u, 12u, 13u, 14u, 15u, 21u, 22u})
        cases.push_back({{c}, "PADMAN: command not implemented yet", c});
    for (uint32_t c : {6u, 7u, 8u, 10u}) {
        cases.push_back({{c, 2, 0}, "PADMAN: port or slot out of range (the module does not check them)", c});
        cases.push_back({{c, 0, 4}, "PADMAN: port or slot out of range (the module does not check them)", c});
    }
    for (const Case& c : cases) {
        Pad p;
        expect_iop_fault(p.e, [&] { p.cmd(c.request); }, c.message, kServer, c.function);
    }
    Pad p;
    p.open(1, 2);
    expect_iop_fault(
        p.e, [&] { p.cmd({16}); }, "PADMAN: scePadInit with open ports not implemented yet", kServer, 16);
}

TEST(PadServer, VblankUpdatePublishesFrames) {
    {
        // Before init nothing runs, whatever is open.
        Pad q;
        EXPECT_EQ(q.open(0, 0), 1u);
        std::memset(q.e.g.ram.get() + kPadBuf, 0xEE, 256);
        q.vblanks(5);
        EXPECT_EQ(q.e.get(kPadBuf, 256), Bytes(256, 0xEE));
        EXPECT_EQ(q.host.calls[0], 0);
    }
    Pad p;
    p.init();
    EXPECT_EQ(p.open(0, 0), 1u);
    EXPECT_EQ(p.open(0, 1, kPadBuf1), 1u);

    // Port 0 slot 0 identifies a controller with configuration mode, then reads.
    p.host.buttons = PS2_DS2_CROSS | PS2_DS2_START;
    int n = p.until_reading();
    ASSERT_GT(n, 0);
    EXPECT_EQ(p.host.calls[0], n);
    EXPECT_EQ(p.host.calls[1], 0); // port 1 has no controller
    uint8_t* a = p.area(0, 0);
    EXPECT_EQ(a[192], 2);  // configuration mode available
    EXPECT_EQ(a[193], 0x41);
    EXPECT_EQ(a[194], 3);
    EXPECT_EQ(a[195], 2);
    EXPECT_EQ(a[197], 2);
    EXPECT_EQ(a[198], 1);
    EXPECT_EQ(Bytes(a + 200, a + 208), (Bytes{1, 2, 0, 0x0A, 1, 1, 1, 0x14}));
    EXPECT_EQ(Bytes(a + 232, a + 236), (Bytes{0x04, 0x00, 0x07, 0x00}));
    EXPECT_EQ(p.h(0, 0, 380), 6u);

    // The frame of the last vblank sits in the half its number chooses.
    uint32_t frame_no = ps2_iop_detail::rd32(a + 88);
    Bytes f = p.e.get(kPadBuf + 128 * (frame_no % 2), 128);
    EXPECT_EQ(word(f, 88), frame_no);
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1], 0x41);
    EXPECT_EQ(f[2], uint8_t(~(PS2_DS2_CROSS | PS2_DS2_START)));
    EXPECT_EQ(f[3], uint8_t(~(PS2_DS2_CROSS | PS2_DS2_START) >> 8));
    EXPECT_EQ(f[31], 0x5A);
    EXPECT_EQ(f[96], 32);
    EXPECT_EQ(f[100], 2); // status: configurability
    EXPECT_EQ(f[112], 6); // status: port state
    p.host.buttons = PS2_DS2_CIRCLE;
    p.vblanks(1);
    Bytes g = p.e.get(kPadBuf + 128 * ((frame_no + 1) % 2), 128);
    EXPECT_EQ(word(g, 88), frame_no + 1);
    EXPECT_EQ(g[3], uint8_t(~PS2_DS2_CIRCLE >> 8));
    EXPECT_EQ(p.e.get(kPadBuf + 128 * (frame_no % 2), 128), f); // the other half keeps its frame

    // Slot 1 never answers: read errors, then identification that finds nobody.
    uint8_t* b = p.area(0, 1);
    EXPECT_EQ(p.h(0, 1, 432), 2u);
    EXPECT_EQ(p.h(0, 1, 380), 0u);
    EXPECT_EQ(b[193], 0);
    Bytes f1 = p.e.get(kPadBuf1 + 128 * (frame_no % 2), 128);
    EXPECT_EQ(f1[96], 0);
    EXPECT_EQ(f1[1], 0);

    Ps2IopPadStats s;
    ps2_iop_pad_stats(p.e.iop, &s);
    EXPECT_EQ(s.vblanks, uint64_t(n + 1));
    EXPECT_EQ(s.frames, 2 * uint64_t(n + 1));
    EXPECT_GT(s.failed, 10u);
    EXPECT_GE(s.searches, 1u);
    EXPECT_EQ(s.port0_id, 0x41);
}

TEST(PadServer, ReadErrorsRestartIdentification) {
    Pad p;
    p.init();
    p.open(0, 1);
    for (int i = 0; i < 9; ++i) {
        p.vblanks(1);
        EXPECT_EQ(p.h(0, 1, 380), 7u);
        EXPECT_EQ(p.h(0, 1, 432), 1u);
    }
    p.vblanks(1);
    EXPECT_EQ(p.h(0, 1, 432), 2u); // the tenth failure
    EXPECT_EQ(ps2_iop_detail::rd32(p.area(0, 1) + 392), 0u);
    p.vblanks(3);
    EXPECT_EQ(p.h(0, 1, 380), 0u);
    EXPECT_EQ(p.area(0, 1)[199], 1);
}

TEST(PadServer, MainModeRequestSwitchesToAnalog) {
    Pad p;
    p.init();
    p.open(0, 0);
    ASSERT_GT(p.until_reading(), 0);
    // Mode 2 is past the two modes the controller has.
    EXPECT_EQ(word(p.cmd({6, 0, 0, 2, 3}), 20), 0u);
    EXPECT_EQ(word(p.cmd({6, 0, 0, 1, 3}), 20), 1u);
    EXPECT_EQ(p.h(0, 0, 382), 2u);
    EXPECT_EQ(word(p.cmd({6, 0, 0, 1, 3}), 20), 0u); // one request at a time
    p.vblanks(1);
    EXPECT_EQ(p.h(0, 0, 432), 4u);
    ASSERT_GT(p.until_reading(), 0);
    Ps2Ds2* ds2 = ps2_iop_pad_model(p.e.iop, 0);
    EXPECT_EQ(ds2->analog, 1);
    EXPECT_EQ(ds2->mode_lock, 1);
    EXPECT_EQ(p.area(0, 0)[193], 0x73);
    EXPECT_EQ(p.h(0, 0, 382), 0u); // complete after the good read
    ds2->sticks[PS2_DS2_LEFT_X] = 0x10;
    p.vblanks(1);
    uint32_t no = ps2_iop_detail::rd32(p.area(0, 0) + 88);
    Bytes f = p.e.get(kPadBuf + 128 * (no % 2), 128);
    EXPECT_EQ(f[1], 0x73);
    EXPECT_EQ(Bytes(f.begin() + 4, f.begin() + 8), (Bytes{0x80, 0x80, 0x10, 0x80}));
    Ps2IopPadStats s;
    ps2_iop_pad_stats(p.e.iop, &s);
    EXPECT_EQ(s.port0_locked, 1);
    EXPECT_EQ(s.slots[0].req, 0);
}

TEST(PadServer, ActuatorsAndTheirBudget) {
    Pad p;
    p.init();
    p.open(0, 0);
    p.open(1, 0, kPadBuf1);
    ps2_ds2_reset(ps2_iop_pad_model(p.e.iop, 1), 1); // a second controller for the budget
    ASSERT_GT(p.until_reading(0), 0);
    ASSERT_GT(p.until_reading(1), 0);
    // Motor byte 0 drives the small motor, byte 1 the large one.
    EXPECT_EQ(word(p.cmd({8, 0, 0}, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}), 20), 1u);
    p.vblanks(1);
    EXPECT_EQ(p.h(0, 0, 432), 5u);
    ASSERT_GT(p.until_reading(0), 0);
    EXPECT_EQ(word(p.cmd({8, 1, 0}, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}), 20), 1u);
    p.vblanks(1);
    ASSERT_GT(p.until_reading(1), 0);

    // Both motors of port 0 use 30 of 60.
    Bytes r = p.cmd({7, 0, 0}, {0xFF, 0x80, 0, 0, 0, 0});
    EXPECT_EQ(word(r, 20), 1u);
    EXPECT_EQ(Bytes(r.begin() + 12, r.begin() + 14), (Bytes{0xFF, 0x80}));
    p.vblanks(1);
    Ps2Ds2* ds2 = ps2_iop_pad_model(p.e.iop, 0);
    EXPECT_EQ(ds2->small_motor, 1);
    EXPECT_EQ(ds2->large_motor, 0x80);
    // Port 1's large motor made hungrier: its request passes 60 and loses that byte.
    p.area(1, 0)[207] = 40;
    r = p.cmd({7, 1, 0}, {0xFF, 0x40, 0, 0, 0, 0});
    EXPECT_EQ(word(r, 20), 1u);
    EXPECT_EQ(Bytes(r.begin() + 12, r.begin() + 14), (Bytes{0xFF, 0x00}));
    // Through the actuator block: the newer sequence wins, and its pending word is taken.
    uint8_t* a = p.area(0, 0);
    wr32(a + 160, 5);
    wr32(a + 164, 1);
    a[172] = 0;
    a[173] = 0x20;
    p.vblanks(1);
    EXPECT_EQ(ps2_iop_detail::rd32(a + 164), 0u);
    p.vblanks(1);
    EXPECT_EQ(ds2->small_motor, 0);
    EXPECT_EQ(ds2->large_motor, 0x20);
    // Alignment bytes past the six motor bytes end the run.
    a[376] = 6;
    expect_iop_fault(
        p.e, [&] { p.cmd({7, 0, 0}, {0xFF, 0x80, 0, 0, 0, 0}); },
        "PADMAN: motor alignment past the 6 motor bytes not implemented", kServer, 7);
}

TEST(PadServer, PressureModeReportsPressures) {
    Pad p;
    p.init();
    p.open(0, 0);
    ASSERT_GT(p.until_reading(), 0);
    EXPECT_EQ(word(p.cmd({6, 0, 0, 1, 0}), 20), 1u);
    p.vblanks(1);
    ASSERT_GT(p.until_reading(), 0);
    // All 18 data bytes: the mask asked for is 0x3FFFF.
    EXPECT_EQ(word(p.cmd({10, 0, 0, 0xFFF}), 16), 1u);
    p.vblanks(1);
    EXPECT_EQ(p.h(0, 0, 432), 6u);
    ASSERT_GT(p.until_reading(), 0);
    EXPECT_EQ(p.h(0, 0, 262), 1u);
    Ps2Ds2* ds2 = ps2_iop_pad_model(p.e.iop, 0);
    EXPECT_EQ(Bytes(ds2->data_mask, ds2->data_mask + 3), (Bytes{0xFF, 0xFF, 0x03}));
    // The id changed to 0x79: one more identification, then 21-byte reads.
    ASSERT_GT(p.until_reading(), 0);
    p.host.buttons = PS2_DS2_CROSS | PS2_DS2_UP;
    ds2->pressures[PS2_DS2_P_UP] = 200; // cross pressed with no pressure reported
    p.vblanks(2);
    // The host refresh rewrote the buttons only; pressures stay as the test set them.
    uint32_t no = ps2_iop_detail::rd32(p.area(0, 0) + 88);
    Bytes f = p.e.get(kPadBuf + 128 * (no % 2), 128);
    ASSERT_EQ(f[1], 0x79);
    EXPECT_EQ(f[8 + 2], 200); // up
    EXPECT_EQ(f[8 + 6], 1);   // cross: pressed, pressure 0 shows as 1
    EXPECT_EQ(f[8 + 5], 0);   // circle released
}
