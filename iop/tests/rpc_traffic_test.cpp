// Seeded random SIF and RPC traffic over every native server (the script of
// rpc_traffic.h): no crash, no hang, every fault an IOP fault with its message
// or an EE address fault. TVK_IOP_RPC_SEEDS=first:count runs other seeds.
#include "iop/tests/rpc_traffic.h"
#include "iop/tests/iop_env.h"
#include "iop/tests/seed_range.h"
#include "iop/pad/iop_padman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

// One Rig serves all seeds, so the large allocations and the card format happen once. A broken
// rule is recorded without leaving the test, and the fifth one stops the loop.
TEST(IopRpcTraffic, RandomScriptsEndInOrderOrWithAnIopFault) {
    tvk_iop_traffic::Rig rig;
    std::map<std::string, int> endings;
    int failures = 0;
    uint64_t steps = 0, runs = 0;
    for (uint64_t seed : tvk_iop_test::seed_range("TVK_IOP_RPC_SEEDS", 1, 400)) {
        std::mt19937_64 rng(seed);
        // Length and bytes, 1 to 3,000 of them, come from the seed alone, and the generator's
        // sequence is fixed by the C++ standard. The seed in a failure message is therefore enough
        // to build the same script again.
        std::vector<uint8_t> script(1 + rng() % 3000);
        for (auto& b : script)
            b = uint8_t(rng());
        tvk_iop_traffic::Outcome out = rig.run(script.data(), script.size());
        steps += out.steps;
        ++runs;
        // Tallies how the scripts ended, so a run with chosen seeds can show whether the traffic
        // reaches many different refusals.
        ++endings[out.faulted ? (out.message.empty() ? "address fault" : out.message) : "no fault"];
        if (!out.broken.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << out.broken << " after " << out.steps << " steps";
            if (++failures == 5)
                break;
        }
    }
    if (std::getenv("TVK_IOP_RPC_SEEDS"))
        std::printf("%llu scripts, %llu steps\n", (unsigned long long)runs, (unsigned long long)steps);
    if (std::getenv("TVK_IOP_RPC_SEEDS"))
        for (const auto& [how, n] : endings)
            std::printf("%6d  %s\n", n, how.c_str());
}

// The RPC layer's own rules on random calls of a server that answers with its
// receive buffer untouched (the pad library's second server): the reply is the
// buffer's first bytes as they were after the request's transfer, copied to
// any reply address (ends of EE RAM, over the request's own source), and the
// end packet carries the sizes and addresses; refused addresses fault.
namespace {
// Two digits a byte without separators: 0x30 and 0x00 give "3000". The buffer has room for the
// digits and the terminator.
std::string hex(const tvk_iop_test::Bytes& b) {
    std::string s;
    char two[3];
    for (uint8_t v : b) {
        std::snprintf(two, sizeof two, "%02x", v);
        s += two;
    }
    return s;
}
} // namespace

TEST(IopRpcTraffic, RepliesAndEndPacketsAgainstAModel) {
    using namespace tvk_iop_test;
    int failures = 0;
    for (uint64_t seed : seed_range("TVK_IOP_RPC_SEEDS", 1, 200)) {
        std::mt19937_64 rng(seed);
        IopEnv e(false);
        e.open_channel();
        // The pad module has to be started before the bind, as its servers are refused until it is
        // loaded.
        ASSERT_EQ(ps2_iop_pad_start(e.iop, nullptr), 1);
        uint32_t buf = 0;
        uint32_t d = e.bind(0x80000101u, &buf);
        // Counts are taken as a baseline after the setup, and the model adds to them call by call.
        uint64_t calls = e.iop->calls, mode0 = e.iop->unsupported[PS2_IOP_REPLY_MODE_0];
        std::string problem;
        for (int i = 0; i < 40 && problem.empty(); ++i) {
            Bytes request(rng() % 129);
            for (auto& b : request)
                b = uint8_t(rng());
            static const uint32_t kSizes[] = {0, 1, 3, 15, 16, 17, 127, 128, 129, 1000, 0x1FFFFF, 0x200000};
            // A third of the calls use a listed size. The last two, 0x1FFFFF and 0x200000, run
            // past the IOP's 2 MB from a buffer in the static area.
            uint32_t reply_size = rng() % 3 ? uint32_t(rng() % 300) : kSizes[rng() % 12];
            uint32_t reply_addr;
            switch (rng() % 6) {
            case 0: reply_addr = 0x02000000u - reply_size; break;
            case 1: reply_addr = 0x02000000u - reply_size + 1 + uint32_t(rng() % 16); break; // one past the end
            case 2: reply_addr = kPackets + uint32_t(rng() % 64); break;                   // over the request
            case 3: reply_addr = 0x20000000u | (kReplies + uint32_t(rng() % 64)); break;
            case 4: reply_addr = 0x70000000u + uint32_t(rng() % 0x4000); break;            // scratchpad
            default: reply_addr = kReplies + uint32_t(rng() % 64); break;
            }
            uint32_t mode = uint32_t(rng() % 3);
            // What the buffer holds once the request has landed (transfers round up to 16).
            uint32_t window = std::min<uint32_t>(reply_size, PS2_IOP_RAM_SIZE - buf);
            Bytes reply(e.iop->ram + buf, e.iop->ram + buf + window);
            // A request of 20 bytes moves 32, so bytes 20 to 31 come from what already lies in EE
            // RAM behind it. They must be read before the call, because the reply may land on that
            // same source.
            for (size_t k = 0; k < ((request.size() + 15) & ~size_t(15)) && k < window; ++k)
                reply[k] = k < request.size() ? request[k] : e.g.ram[kPackets + k];
            // Turns the guest address into an offset in RAM: 0x20530010 becomes 0x00530010. A
            // scratchpad address gets an offset as well, so ee_ok rejects it by its top digit.
            uint32_t off = (reply_addr >> 29) == 1 ? reply_addr & 0x0FFFFFFFu : reply_addr & 0x1FFFFFFFu;
            bool iop_ok = uint64_t(buf) + reply_size <= PS2_IOP_RAM_SIZE;
            bool ee_ok = (reply_addr >> 28) != 7 && uint64_t(off) + reply_size <= PS2_RAM_SIZE;
            Bytes end;
            Fault f = trap([&] {
                Bytes p = IopEnv::packet(0x8000000Au, {0x11, 0x22, 0x33, 0x44, 0, uint32_t(request.size()), reply_addr,
                                                       reply_size, mode, d});
                std::vector<IopEnv::Transfer> ts;
                // An empty request gets no transfer at all; otherwise it goes ahead of the packet.
                if (!request.empty())
                    ts.push_back({request, buf, 0});
                ts.push_back({p, PS2_IOP_CMD_BUFFER, 4});
                e.dma(ts);
                e.poll();
                end = e.take_reply();
            });
            std::ostringstream where;
            where << "seed " << seed << " call " << i << " (reply " << reply_size << " at " << std::hex << reply_addr
                  << "): ";
            // The order matters: if both ends are bad, the IOP side is expected to fault first,
            // with the buffer as its address. With size 0 neither test applies and even a
            // scratchpad address is accepted. A fault ends this seed's calls, expected or not.
            if (reply_size && !iop_ok) {
                if (!f.raised || f.kind != PS2_FAULT_IOP || f.addr != buf)
                    problem = where.str() + "no IOP address fault";
                break;
            }
            if (reply_size && !ee_ok) {
                if (!f.raised || f.kind != PS2_FAULT_ADDRESS || f.addr != reply_addr)
                    problem = where.str() + "no EE address fault";
                break;
            }
            if (f.raised) {
                problem = where.str() + "fault " + std::to_string(f.kind);
                break;
            }
            // The IOP bound held, so window equals reply_size and the model has all the bytes
            // compared here.
            if (reply_size && std::memcmp(e.g.ram.get() + off, reply.data(), reply_size) != 0)
                problem = where.str() + "reply bytes differ";
            // The size sits above the length byte: 16 reply bytes give 0x1030 in the first word.
            // The reply address is carried as the guest sent it, uncached bit included.
            uint8_t want[48] = {};
            ps2_iop_detail::wr32(want, 48u | reply_size << 8);
            ps2_iop_detail::wr32(want + 4, reply_size ? reply_addr : 0);
            ps2_iop_detail::wr32(want + 8, 0x80000008u);
            Bytes head = words({0x11, 0x22, 0x33, 0x44, 0x8000000Au, d, buf, 0});
            std::memcpy(want + 16, head.data(), 32);
            if (end != Bytes(want, want + 48))
                problem = where.str() + "end packet differs: " + hex(end) + " model " + hex(Bytes(want, want + 48));
            // Calls without reply data count too; a refused call has left the loop before this
            // point.
            ++calls;
            mode0 += mode == 0;
            if (e.iop->calls != calls || e.iop->unsupported[PS2_IOP_REPLY_MODE_0] != mode0)
                problem = where.str() + "calls or reply-mode-0 count differs";
        }
        if (!problem.empty()) {
            ADD_FAILURE() << problem;
            if (++failures == 5)
                break;
        }
    }
}

// The SIF registers and channel registers against a model, on random system
// calls 121 and 122 and random guest loads and stores of their addresses.
TEST(IopRpcTraffic, SifRegistersAgainstAModel) {
    using namespace tvk_iop_test;
    for (uint64_t seed : seed_range("TVK_IOP_RPC_SEEDS", 1, 100)) {
        std::mt19937_64 rng(seed);
        IopEnv e(false);
        // reg is indexed by register number, so entry 0 is unused. Registers 2 and 4 do not start
        // at zero.
        uint32_t reg[5] = {0, 0, PS2_IOP_CMD_BUFFER, 0, 0x70000}, sysreg[32] = {}, chan[3][4] = {};
        uint64_t bad = 0, started = 0;
        for (int i = 0; i < 300; ++i) {
            std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(i) + ": ";
            // The list holds the first and last valid numbers and their neighbours outside.
            static const uint32_t kRegs[] = {1, 2, 3, 4, 0, 5, 0x80000000u, 0x8000001Fu, 0x80000020u, 0x7FFFFFFFu};
            uint32_t r = rng() % 4 ? kRegs[rng() % 10] : uint32_t(rng());
            // Half the values are single bits, which show the set and clear rules of registers 3
            // and 4 more plainly than random words.
            uint32_t v = rng() % 2 ? uint32_t(rng()) : 1u << (rng() % 32);
            // Null stands for a number that names no register: 0x8000001F maps to entry 31, and
            // 0x80000020 to nothing.
            uint32_t* slot = r >= 1 && r <= 4 ? &reg[r] : r >= 0x80000000u && r <= 0x8000001Fu ? &sysreg[r & 31] : nullptr;
            switch (rng() % 4) {
            case 0: { // set
                // The call answers with the value before the change, so it is saved first. A set
                // of register 2 is counted as bad and changes nothing, yet still answers its
                // value. Register 4 loses the bits given: 0x70000 with 0x10000 leaves 0x60000.
                int32_t want = slot ? int32_t(*slot) : 0;
                if (!slot || r == 2)
                    ++bad;
                else if (r == 3)
                    *slot |= v;
                else if (r == 4)
                    *slot &= ~v;
                else
                    *slot = v;
                if (e.sys(121, r, v) != want)
                    FAIL() << where << "121 on " << r << " answered otherwise";
                break;
            }
            case 1: // get
                if (!slot)
                    ++bad;
                if (e.sys(122, r) != (slot ? int32_t(*slot) : 0))
                    FAIL() << where << "122 on " << r << " answered otherwise";
                break;
            case 2: { // a guest store to a SIF register or a channel register
                static const uint32_t kAddrs[] = {0x1000F200u, 0x1000F210u, 0x1000F220u, 0x1000F230u,
                                                  0x1000C000u, 0x1000C010u, 0x1000C020u, 0x1000C030u,
                                                  0x1000C400u, 0x1000C420u, 0x1000C800u, 0x1000C830u};
                uint32_t at = kAddrs[rng() % 12];
                // A third of the stores write just the start bit or zero, so channels are often
                // started, started again and stopped.
                if (rng() % 3 == 0)
                    v = rng() % 2 ? 0x100 : 0;
                e.g.c.store_hook(&e.g.c, at, 4, v, kSifPc);
                if (at >= 0x1000F200u) {
                    // 0x1000F220 gives register 3. Stores follow the same set, clear and refuse
                    // rules as system call 121.
                    uint32_t k = (at - 0x1000F200u) / 16 + 1;
                    if (k == 1)
                        reg[1] = v;
                    else if (k == 2)
                        ++bad;
                    else if (k == 3)
                        reg[3] |= v;
                    else
                        reg[4] &= ~v;
                } else {
                    // 0x1000C420 gives channel 1, register 2. A start counts only when bit 0x100
                    // of register 0 goes from 0 to 1, so the old value must be compared before it
                    // is replaced.
                    uint32_t ch = (at - 0x1000C000u) / 0x400, w = (at & 0x3F) / 16;
                    if (w == 0 && (v & 0x100) && !(chan[ch][0] & 0x100))
                        ++started;
                    chan[ch][w] = v;
                }
                break;
            }
            default: { // and a load of one
                uint32_t k = uint32_t(rng() % 4);
                uint64_t got = 0;
                e.g.c.load_hook(&e.g.c, 0x1000F200u + 16 * k, 4, &got, kSifPc);
                // got has 64 bits, so stray upper bits after a 4-byte load fail as well.
                if (got != reg[k + 1])
                    FAIL() << where << "register " << k + 1 << " reads otherwise";
                uint32_t ch = uint32_t(rng() % 3), w = uint32_t(rng() % 4);
                e.g.c.load_hook(&e.g.c, 0x1000C000u + 0x400 * ch + 16 * w, 4, &got, kSifPc);
                if (got != chan[ch][w])
                    FAIL() << where << "channel " << ch << " register " << w << " reads otherwise";
            }
            }
            // Compared after each step, so the message names the step that miscounted. FAIL leaves
            // the test at once, since later steps would compare against a model that has already
            // parted from the IOP.
            if (e.iop->unsupported[PS2_IOP_BAD_REGISTER] != bad || e.iop->unsupported[PS2_IOP_DMA_STARTED] != started)
                FAIL() << where << "unsupported counts differ";
        }
    }
}
