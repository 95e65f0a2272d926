// The per-vblank work's order and periods, the poke list and the live period
// line, each driven with recording steps.
#include "runner/run/vblank_work.h"

#include "runtime/ps2_runtime.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the per-vblank steps, the memory pokes and the live period line. Recorder logs the steps
// that a Ps2VblankWork calls: recording_work puts its address in the user pointer, the steps get
// it back through rec and append their names, and joined makes one string of the log to compare. A
// nonzero refuse makes the present step answer 0. The poke tests parse text into address and value
// pairs and write them to a RAM image; the last test formats the difference between two counter
// snapshots.
struct Recorder {
    std::vector<std::string> log;
    int refuse = 0;
};

Recorder* rec(void* u) { return static_cast<Recorder*>(u); }

Ps2VblankWork recording_work(Recorder* r, uint64_t stats_every) {
    Ps2VblankWork w{};
    w.user = r;
    // The lambdas capture nothing, so they convert to plain function pointers; the recorder
    // arrives through u and must outlive the work.
    w.pokes = [](void* u) { rec(u)->log.push_back("pokes"); };
    w.usage_save = [](void* u) { rec(u)->log.push_back("usage"); };
    w.mods = [](void* u) { rec(u)->log.push_back("mods"); };
    w.grafts = [](void* u) { rec(u)->log.push_back("grafts"); };
    w.card_check = [](void* u) { rec(u)->log.push_back("card"); };
    w.stats = [](void* u, uint64_t v) { rec(u)->log.push_back("stats " + std::to_string(v)); };
    w.present = [](void* u, uint64_t v) {
        rec(u)->log.push_back("present " + std::to_string(v));
        return rec(u)->refuse ? 0 : 1;
    };
    w.stats_every = stats_every;
    return w;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v)
        s += (s.empty() ? "" : ",") + e;
    return s;
}

TEST(VblankWork, StepsRunInOrderWithTheirPeriods) {
    // Usage runs on multiples of 3600, card on multiples of 60 and stats on multiples of
    // stats_every; the other steps run on each vblank. Vblank 0 is a multiple of them all, a
    // stats_every of 0 turns stats off, and 7200 = 7 * 1028 + 4 gets no stats.
    struct Case {
        uint64_t v, stats_every;
        const char* expect;
    } cases[] = {
        {1, 600, "pokes,mods,grafts,present 1"},
        {60, 600, "pokes,mods,grafts,card,present 60"},
        {600, 600, "pokes,mods,grafts,card,stats 600,present 600"},
        {3600, 600, "pokes,usage,mods,grafts,card,stats 3600,present 3600"},
        {3600, 0, "pokes,usage,mods,grafts,card,present 3600"},
        {0, 7, "pokes,usage,mods,grafts,card,stats 0,present 0"},
        {7, 7, "pokes,mods,grafts,stats 7,present 7"},
        {7200, 7, "pokes,usage,mods,grafts,card,present 7200"},
    };
    for (const Case& c : cases) {
        Recorder r;
        Ps2VblankWork w = recording_work(&r, c.stats_every);
        EXPECT_EQ(ps2_vblank_work(&w, c.v), 1);
        EXPECT_EQ(joined(r.log), c.expect) << "vblank " << c.v;
    }
}

TEST(VblankWork, MissingStepsAreSkippedAndARefusedPresentIsReported) {
    Recorder r;
    Ps2VblankWork w = recording_work(&r, 600);
    w.usage_save = nullptr;
    w.card_check = nullptr;
    w.grafts = nullptr;
    r.refuse = 1;
    EXPECT_EQ(ps2_vblank_work(&w, 3600), 0);
    EXPECT_EQ(joined(r.log), "pokes,mods,stats 3600,present 3600");

    // With no present step there is nothing to refuse, so the answer is 1.
    Ps2VblankWork none{};
    EXPECT_EQ(ps2_vblank_work(&none, 60), 1);
}

TEST(Pokes, ParsesUntilTheFirstBadEntry) {
    // Addresses lose their top bits and are rounded down to a word: 81FFFFFC becomes 1FFFFFC and
    // 103 becomes 100. 2000000 is just past 32 MB and ends the parse, so 20=3 behind it isn't
    // read, while the entries before it stay.
    struct Case {
        const char* text;
        std::vector<std::pair<uint32_t, uint32_t>> expect;
    } cases[] = {
        {"100=1,2000=deadbeef", {{0x100, 1}, {0x2000, 0xdeadbeef}}},
        {"100=1,2000=2,3000", {{0x100, 1}, {0x2000, 2}}},
        {"81FFFFFC=5", {{0x1FFFFFC, 5}}},
        {"103=7", {{0x100, 7}}},
        {"10=1,2000000=2,20=3", {{0x10, 1}}},
        {"2000000=2", {}},
        {"10=123456789", {}}, // past 32 bits: not cut to another value
        {"100000010=1", {}},  // nor to another address
        {"10=ffffffff,0x20=0x5", {{0x10, 0xffffffff}, {0x20, 5}}},
        {"", {}},
        {"zz=1", {}},
    };
    for (const Case& c : cases) {
        Ps2PokeList list;
        ps2_pokes_parse(c.text, &list);
        // A wrong count ends the test here, before the loop could index past the expected entries.
        ASSERT_EQ(list.count, c.expect.size()) << c.text;
        for (uint32_t i = 0; i < list.count; ++i) {
            EXPECT_EQ(list.offset[i], c.expect[i].first) << c.text;
            EXPECT_EQ(list.value[i], c.expect[i].second) << c.text;
        }
    }
    Ps2PokeList list;
    ps2_pokes_parse(nullptr, &list);
    EXPECT_EQ(list.count, 0u);
}

TEST(Pokes, SixteenEntriesAtMostWrittenLittleEndianInOrder) {
    std::string text;
    // The addresses are printed in decimal but read as hex, so 12 means 0x12; they stay in range,
    // and only the count is checked.
    for (int i = 0; i < 20; ++i)
        text += (i ? "," : "") + std::to_string(i * 4) + "=" + std::to_string(i + 1);
    Ps2PokeList list;
    ps2_pokes_parse(text.c_str(), &list);
    EXPECT_EQ(list.count, 16u);

    std::vector<uint8_t> ram(PS2_RAM_SIZE);
    Ps2PokeList two;
    // 1FFFFFC is the last word of 32 MB. Semicolons separate entries just as commas do.
    ps2_pokes_parse("1FFFFFC=a1b2c3d4;40=1;40=2", &two);
    ps2_pokes_write(&two, ram.data());
    const uint8_t last[4] = {0xd4, 0xc3, 0xb2, 0xa1};
    EXPECT_EQ(std::memcmp(ram.data() + 0x1FFFFFC, last, 4), 0);
    EXPECT_EQ(ram[0x40], 2); // the later entry wins
}

TEST(LivePeriod, FirstPeriodOnlyStoresAndTheLineCarriesEveryFigure) {
    Ps2LivePeriod prev{}, now{};
    char line[600];
    // A prev.ns of 0 means there is no earlier snapshot, and equal times would leave a period of
    // zero length to divide by; both give no line.
    now.ns = 5;
    EXPECT_EQ(ps2_live_period_line(line, sizeof line, &prev, &now, 0, 0), 0);
    prev.ns = 10;
    now.ns = 10;
    EXPECT_EQ(ps2_live_period_line(line, sizeof line, &prev, &now, 0, 0), 0);

    prev = {};
    prev.ns = 1000000000ull;
    prev.vblank = 600;
    prev.live.shown = 500;
    prev.live.late = 2;
    prev.live.stalls = 1;
    prev.live.black_count = 3;
    prev.ee_wait_ns = 1000000;
    prev.vif_idle_ns = 0;
    prev.gs_idle_ns = 0;
    prev.disc_sectors = 100;
    prev.underruns = 4;
    now = prev;
    now.ns = prev.ns + 2000000000ull;
    now.vblank = 720;
    now.live.shown = 620;
    now.live.late = 5;
    now.live.stalls = 1;
    now.live.black_count = 3;
    now.live.scale = 2;
    now.live.refresh_mhz = 59940;
    now.ee_wait_ns = prev.ee_wait_ns + 50000000ull;
    now.vif_idle_ns = 400000000ull;
    now.gs_idle_ns = 1000000000ull;
    now.gpu_ns = 20000000ull;
    now.disc_ns = 3000000ull;
    now.disc_sectors = 100 + 1024;
    now.underruns = 5;
    // Over 2 seconds, 120 vblanks and 120 shown pictures give 60.0 each, 50 ms of ee_wait gives 25
    // ms per second, and 1024 sectors of 2048 bytes are 2.0 MiB. Scale and refresh come from now
    // as they stand, not as differences, and the last argument, 7500000 ns, is the worst disc
    // time.
    ASSERT_EQ(ps2_live_period_line(line, sizeof line, &prev, &now, 1, 7500000), 1);
    EXPECT_STREQ(line, "runner: live period vblank=720 seconds=2.0 vblanks_per_s=60.0 fps=60.0 refresh=59.94 late=3 "
                       "stalls=0 black=0 scale=2 | ms_per_s ee_wait=25 vif_idle=200 gs_idle=500 gpu=10 disc=1.5 | "
                       "disc_worst_ms=7.5 disc_mib=2.0 | sound_gaps=1\n");
    // With 0 as the fifth argument both idle figures print as -1 although the snapshots hold
    // values, which keeps them apart from a real 0.
    ASSERT_EQ(ps2_live_period_line(line, sizeof line, &prev, &now, 0, 0), 1);
    EXPECT_NE(std::strstr(line, "vif_idle=-1 gs_idle=-1 "), nullptr);
}

} // namespace
