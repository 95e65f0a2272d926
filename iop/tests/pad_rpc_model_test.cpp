// The pad server's RPC commands against a model of their rules, on random
// commands, ports, slots and arguments between random runs of vblanks: each
// reply word, the refusals that end the run with their PADMAN fault, and the
// call counters. The accepting conditions are read from the slot's port area
// just before each call, as the rules name them.
// TVK_IOP_MODEL_SEEDS=first:count runs other seeds; a mismatch prints its seed.
#include "iop/pad/iop_padman.h"
#include "iop/tests/iop_env.h"
#include "iop/tests/seed_range.h"

#include <random>

using namespace tvk_iop_test;

namespace {

// Each seed drives a fresh server through up to 120 random steps: a burst of vblanks, a call to
// the second server, or a request to the first. For a request, the slot's port area is copied
// before the call, and the expected reply or fault is derived from that copy and from the model's
// own open flags. The real reply, the counters and the open flags are then compared. An expected
// fault ends the seed as a success, and an empty string means agreement.
constexpr uint32_t kPadBuf = 0x00570000;

// Totals over the seeds run, used only for the printed summary.
uint64_t steps_run, accepted;

std::string pad_seed(uint64_t seed) {
    std::mt19937_64 rng(seed);
    IopEnv e(false);
    e.open_channel();
    if (ps2_iop_pad_start(e.iop, nullptr) != 1)
        return "no start";
    uint32_t buf = 0, ext_buf = 0;
    uint32_t d = e.bind(0x80000100u, &buf);
    uint32_t dx = e.bind(0x80000101u, &ext_buf);
    bool open[8] = {};
    // Indexed by command number, 0 to 22; larger numbers count only as invalid.
    uint64_t calls = 0, invalid = 0, ext = 0, commands[23] = {};
    for (int i = 0; i < 120; ++i) {
        std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(i) + ": ";
        ++steps_run;
        if (rng() % 4 == 0) {
            for (uint64_t n = rng() % 30; n > 0; --n)
                ps2_iop_pad_vblank(e.iop);
            continue;
        }
        // The second server must return its buffer untouched whatever the function number, and its
        // calls count in ext, not in calls.
        if (rng() % 16 == 0) {
            Bytes q = words({uint32_t(rng()), 0, 0, 0});
            q.resize(128, 0x5A);
            e.call(dx, ext_buf, uint32_t(rng()), q, 128);
            ++ext;
            if (e.get(kReplies, 128) != q)
                return where + "the second server changed its buffer";
            continue;
        }
        // Repeated entries are weights: open is drawn 3 times in 19. The refused list is used once
        // in 40 draws, because its commands mostly end the seed.
        static const uint32_t kCommands[] = {1, 1, 1, 6, 6, 7, 7, 8, 8, 10, 10, 18, 19, 20, 2, 17, 0, 23, 99};
        static const uint32_t kRefused[] = {16, 3, 4, 5, 9, 11, 12, 13, 14, 15, 21, 22};
        uint32_t cmd = rng() % 40 ? kCommands[rng() % (sizeof kCommands / sizeof kCommands[0])]
                                  : kRefused[rng() % (sizeof kRefused / sizeof kRefused[0])];
        // Init comes first, before a slot can be open. If step 0 went to vblanks or the second
        // server, the seed goes on without it until 16 is drawn from the refused list.
        if (i == 0)
            cmd = 16;
        // Open gets wild ports and slots more often because it answers 0 for them, while commands
        // 6, 7, 8 and 10 fault and end the seed.
        bool wild = cmd == 1 ? rng() % 4 == 0 : rng() % 30 == 0;
        uint32_t port = wild ? uint32_t(rng() % 4) : uint32_t(rng() % 2);
        uint32_t slot = wild ? uint32_t(rng() % 9) : rng() % 3 ? 0 : uint32_t(rng() % 4);
        Bytes q(128);
        for (auto& b : q)
            b = uint8_t(rng());
        ps2_iop_detail::wr32(q.data(), cmd);
        ps2_iop_detail::wr32(q.data() + 4, port);
        ps2_iop_detail::wr32(q.data() + 8, slot);
        // Half the arguments are small, so that mode numbers below the slot's count in a[195] come
        // up often.
        uint32_t arg = rng() % 2 ? uint32_t(rng() % 4) : uint32_t(rng());
        ps2_iop_detail::wr32(q.data() + 12, arg);
        // Mostly 0 or 1, sometimes 0xFF for no motor. The rare other values, once stored as
        // alignment by command 8, can make a later command 7 fault.
        if (cmd == 7 || cmd == 8)
            for (int k = 0; k < 6; ++k)
                q[12 + k] = uint8_t(rng() % 4 ? rng() % 2 : rng() % 3 ? 0xFF : rng());
        // 512 bytes for each valid slot, so buffers never overlap: port 1 slot 2 gets 0x00570C00.
        if (cmd == 1)
            ps2_iop_detail::wr32(q.data() + 16, kPadBuf + 0x200 * (port * 4 + slot));
        bool in_range = port <= 1 && slot <= 3;
        // The copy must precede the call, which can change the area. Out of range it stays zero,
        // so the reads below are defined and no setting is accepted.
        uint8_t a[452] = {};
        if (in_range)
            std::memcpy(a, e.iop->ram + ps2_iop_pad_slot_addr(e.iop, int(port), int(slot)), 452);
        auto h = [&](int off) { return uint32_t(a[off] | a[off + 1] << 8); };
        // What the rules say.
        const char* fault = nullptr;
        // The server answers in the request's own buffer, so the expected reply is the request
        // with only the words a command sets rewritten.
        Bytes want = q;
        bool unchanged = false;
        ++calls;
        if (cmd == 0 || cmd > 22) {
            ++invalid;
            unchanged = true;
        } else {
            ++commands[cmd];
            // A setting needs a slot that is reading in a stable state, a controller with
            // configuration mode, and no request still pending.
            bool can = in_range && h(432) == 1 && a[192] > 1 && h(382) != 2;
            switch (cmd) {
            case 1:
                if (!in_range) {
                    ps2_iop_detail::wr32(want.data() + 12, 0);
                } else {
                    ps2_iop_detail::wr32(want.data() + 20, ps2_iop_pad_slot_addr(e.iop, int(port), int(slot)) + 128);
                    // The answer depends on the flag before this call, so it is set afterwards. A
                    // second open answers 0 but still returns the address at +20.
                    ps2_iop_detail::wr32(want.data() + 12, open[port * 4 + slot] ? 0 : 1);
                    open[port * 4 + slot] = true;
                }
                break;
            case 2:
            case 17:
                // Counted twice, under their own number and as invalid, unlike 0, 23 and 99.
                ++invalid;
                unchanged = true;
                break;
            case 6:
                if (!in_range)
                    fault = "PADMAN: port or slot out of range (the module does not check them)";
                ps2_iop_detail::wr32(want.data() + 20, can && arg < a[195] ? 1 : 0);
                break;
            case 7:
                // Looser than can: a pending request does not block motor values. An empty want
                // marks a reply that cannot be predicted exactly.
                if (!in_range)
                    fault = "PADMAN: port or slot out of range (the module does not check them)";
                else if (a[192] == 1 || h(432) != 1)
                    ps2_iop_detail::wr32(want.data() + 20, 0);
                else
                    want.clear(); // applied, some bytes maybe cut by the budget: checked below
                // An alignment byte picks one of motor bytes 0 to 5 or is 0xFF; 6 faults, but only
                // when the command would be applied.
                for (int k = 0; k < 6 && in_range && want.empty(); ++k)
                    if (a[374 + k] != 0xFF && a[374 + k] > 5)
                        fault = "PADMAN: motor alignment past the 6 motor bytes not implemented";
                break;
            case 8:
                if (!in_range)
                    fault = "PADMAN: port or slot out of range (the module does not check them)";
                ps2_iop_detail::wr32(want.data() + 20, can ? 1 : 0);
                break;
            case 10:
                if (!in_range)
                    fault = "PADMAN: port or slot out of range (the module does not check them)";
                ps2_iop_detail::wr32(want.data() + 16, can && (a[194] & 2) ? 1 : 0);
                break;
            case 16: {
                // Init may be repeated while no slot is open; one open slot makes it fault.
                bool any = false;
                for (bool o : open)
                    any |= o;
                if (any)
                    fault = "PADMAN: scePadInit with open ports not implemented yet";
                ps2_iop_detail::wr32(want.data() + 12, 1);
                break;
            }
            case 18: ps2_iop_detail::wr32(want.data() + 12, 0x403); break;
            case 19: unchanged = true; break;
            case 20: ps2_iop_detail::wr32(want.data() + 8, 1); break;
            default: fault = "PADMAN: command not implemented yet";
            }
        }
        Fault f = trap([&] { e.call(d, buf, 0, q, 128); });
        // The message, server id and command must all match. The run is over after a fault, so
        // counters are not compared.
        if (fault) {
            if (!f.raised || f.kind != PS2_FAULT_IOP || !e.iop->fault_message ||
                std::strcmp(e.iop->fault_message, fault) != 0 || e.iop->fault_code != 0x80000100u ||
                e.iop->fault_detail != cmd)
                return where + "command " + std::to_string(cmd) + " did not fault with \"" + fault + "\"";
            return "";
        }
        if (f.raised)
            return where + "command " + std::to_string(cmd) + " faulted: " +
                   (e.iop->fault_message ? e.iop->fault_message : "address");
        Bytes got = e.get(kReplies, 128);
        if ((cmd == 6 || cmd == 8) && ps2_iop_detail::rd32(got.data() + 20) == 1)
            ++accepted;
        if (cmd == 10 && ps2_iop_detail::rd32(got.data() + 16) == 1)
            ++accepted;
        // The model does not track the budget shared between slots, so a byte may be cut to 0:
        // asking FF 40 may return FF 00. Bytes are checked only if the answer is 1.
        if (cmd == 7 && want.empty()) {
            uint32_t r = ps2_iop_detail::rd32(got.data() + 20);
            // Applied: the bytes that went through are the asked ones or 0 (the budget).
            for (int k = 0; k < 6; ++k)
                if (r == 1 && got[12 + k] != q[12 + k] && got[12 + k] != 0)
                    return where + "an actuator byte other than asked or 0";
            if (r > 1)
                return where + "act_direct answered " + std::to_string(r);
        } else if (got != (unchanged ? q : want)) {
            return where + "command " + std::to_string(cmd) + " replied otherwise than the rules";
        }
        Ps2IopPadStats s;
        ps2_iop_pad_stats(e.iop, &s);
        if (s.calls != calls || s.invalid != invalid || s.ext != ext ||
            std::memcmp(s.commands, commands, sizeof commands) != 0)
            return where + "counters differ";
        // Slots are numbered port * 4 + slot, as in open.
        for (int k = 0; k < 8; ++k)
            if (bool(s.slots[k].open) != open[k])
                return where + "slot " + std::to_string(k) + " open flag differs";
    }
    return "";
}

} // namespace

TEST(PadRpcModel, RandomCommandsAgainstTheRules) {
    int failures = 0;
    for (uint64_t seed : seed_range("TVK_IOP_MODEL_SEEDS", 1, 150)) {
        std::string e = pad_seed(seed);
        if (!e.empty()) {
            ADD_FAILURE() << e;
            // Five failing seeds are enough to report; the rest are skipped.
            if (++failures == 5)
                return;
        }
    }
    if (std::getenv("TVK_IOP_MODEL_SEEDS"))
        std::printf("%llu steps, %llu requests accepted\n", (unsigned long long)steps_run,
                    (unsigned long long)accepted);
}
