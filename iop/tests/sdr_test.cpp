// The SDR service: start arguments, the priority command, the counted calls
// and the refused sound-library commands.
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

namespace {

// Drives the SDR service by direct calls and through RPC, then compares the priorities and call
// counters in its statistics with worked cases. The service has to be started before it gives
// statistics, and its priorities last from call to call, so each start case gets an environment of
// its own. Commands without an implementation split in two: some answer 0 and count as unknown,
// others raise a fault.
constexpr uint32_t kSdr = 0x80000701u;

} // namespace

TEST(IopSdr, StartArguments) {
    struct Case {
        std::string args;
        // Both stay at 24 when no usable value is given, as with 200. A callback value below main
        // is raised to it, so 40,30 gives 40 and 40.
        int32_t main, cb;
    };
    const Case cases[] = {
        {std::string("thpri=40,30\0", 12), 40, 40},
        {std::string("thpri=,50\0", 10), 24, 50},
        {std::string("thpri=200\0", 10), 24, 24},
        {std::string("thpri=30,8\0", 11), 30, 30},
        {std::string("-x\0thpri=60,70", 14), 60, 70}, // the last string may end at the length
        {std::string("thpri=60,70", 8), 60, 60},      // cut by the length
        {std::string("xthpri=60\0", 10), 24, 24},
        {"", 24, 24},
    };
    for (const Case& c : cases) {
        IopEnv e(false);
        EXPECT_EQ(ps2_iop_sdr_start(e.iop, c.args.data(), uint32_t(c.args.size())), 1);
        Ps2IopSdrStats s;
        ASSERT_EQ(ps2_iop_sdr_stats(e.iop, &s), 1);
        EXPECT_EQ(s.main_prio, c.main) << c.args;
        EXPECT_EQ(s.cb_prio, c.cb) << c.args;
    }
    IopEnv e(false);
    Ps2IopSdrStats s;
    EXPECT_EQ(ps2_iop_sdr_stats(e.iop, &s), 0);
}

TEST(IopSdr, CallsThroughRpc) {
    IopEnv e;
    e.open_channel();
    ASSERT_EQ(ps2_iop_sdr_start(e.iop, "", 0), 1);
    uint32_t reply = ps2_iop_sdr_call(e.iop, 0x9000, 0, 0); // the reply area comes first
    uint32_t buf = 0, d = e.bind(kSdr, &buf);
    struct Case {
        uint32_t function;
        Bytes request;
        int32_t answer;
    };
    const Case cases[] = {
        {0x8F10, words({0, 20, 10}), 0},    // callback priority never below main
        {0x8F10, words({0, 8, 30}), -403},  // refused: nothing changes
        {0x8F1F, words({0, 9, 123}), 0},    // masked to 0x8F10
        {0x90F0, {}, 0},                    {0xE620, {}, 0},
        {0x8110, {}, 0},                    {0x8120, {}, 0}, // no sound-library function there
        {0x1234, {}, 0},
    };
    for (const Case& c : cases) {
        Bytes end = e.call(d, buf, c.function, c.request, 64);
        EXPECT_EQ(int32_t(e.ee32(kReplies)), c.answer) << std::hex << c.function;
        EXPECT_EQ(word(end, 4), kReplies);
        // Just the first case enters: 20,10 becomes 20,20. The 0x8F1F case shows its effect in the
        // final 9 and 123.
        if (c.function == 0x8F10 && c.answer == 0) {
            Ps2IopSdrStats s;
            ps2_iop_sdr_stats(e.iop, &s);
            EXPECT_EQ(s.main_prio, 20);
            EXPECT_EQ(s.cb_prio, 20);
        }
    }
    EXPECT_EQ(ps2_iop_sdr_call(e.iop, 0x9000, buf, 0), reply);
    Ps2IopSdrStats s;
    ps2_iop_sdr_stats(e.iop, &s);
    // One call before the loop, eight inside and one after make 10, split below as 3 + 3 + 1 + 3.
    // The refused priority command is counted too.
    EXPECT_EQ(s.calls, 10u);
    EXPECT_EQ(s.prio, 3u);
    EXPECT_EQ(s.user, 3u);
    EXPECT_EQ(s.cb_threads, 1u);
    EXPECT_EQ(s.unknown, 3u);
    EXPECT_EQ(s.main_prio, 9);
    EXPECT_EQ(s.cb_prio, 123);
}

TEST(IopSdr, SoundLibraryCommandsFault) {
    for (uint32_t f : {0x8000u, 0x8012u, 0x8170u, 0x80E5u}) {
        IopEnv e(false);
        ps2_iop_sdr_start(e.iop, "", 0);
        // The expected detail is the number as passed, so 0x80E5 keeps its low digit.
        expect_iop_fault(
            e, [&] { ps2_iop_sdr_call(e.iop, f, 0x20000, 0); }, "SDRDRV: LIBSD service not implemented yet", kSdr, f);
    }
}
