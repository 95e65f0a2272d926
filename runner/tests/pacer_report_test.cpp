/*
 * Checks what the frame pacer reports: the cadence class and its log line, the summary after 3,600
 * pictures, the bench figures and the copied counters. Apart from the plain cadence table, the
 * tests run on the fixture's pacer, move its clock by hand and compare the results with exact
 * values. Several write the pacer's fields directly to reach a state without presenting thousands
 * of pictures. The log is read from its start each time, so an exact match also proves that no
 * extra line was written.
 */
#include "live_fixture.h"

#include <cstdio>
#include <string>

namespace {

constexpr uint64_t kMs = 1000000;

TEST(LiveCadence, Classes) {
    // Rates are in thousandths of a hertz. Kind 0 is unknown, 1 even, 2 uneven, 3 a screen slower
    // than the game. For example 144000 / 59940 is about 2.4, so uneven with 2 whole refreshes per
    // picture.
    struct Case {
        int refresh, game, kind;
        uint32_t refreshes, seconds;
    } cases[] = {
        {60000, 59940, 1, 1, 16},  // one held a refresh more or less every 1000 / 60 s
        {59940, 59940, 1, 1, 0},   // exact
        {120000, 59940, 1, 2, 16}, // 2 per picture, v = 120
        {75000, 59940, 2, 1, 0},   // uneven, 1 whole
        {144000, 59940, 2, 2, 0},
        {50000, 59940, 3, 0, 0},   // screen slower
        {59400, 59940, 2, 0, 0},   // within 1 %, so not slower, but off by 0.9 %: uneven
        {0, 59940, 0, 0, 0},
        {60000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Start at 99 so that the rows expecting 0 fail if the call leaves an output unwritten.
        uint32_t t = 99, s = 99;
        EXPECT_EQ(ps2_live_cadence(c.refresh, c.game, &t, &s), c.kind) << c.refresh;
        EXPECT_EQ(t, c.refreshes) << c.refresh;
        EXPECT_EQ(s, c.seconds) << c.refresh;
    }
}

class LiveReportTest : public LiveTest {
  protected:
    // The cadence line for a refresh rate, with the window's vsync as set.
    void report(int refresh, int cap, int game) {
        live->refresh_cached = refresh;
        live->cap_mhz = cap;
        ps2_live_report_cadence(live, game);
    }
};

TEST_F(LiveReportTest, CadenceLines) {
    // The fixture's setup turned vsync off, and the expected lines below say "vsync on".
    ps2_window_set_vsync(live->window, 1);
    ASSERT_EQ(ps2_window_vsync_active(live->window), 1);
    report(60000, 60000, 59940);
    report(60000, 60000, 59940); // nothing changed: not repeated
    report(59940, 59940, 59940);
    report(75000, 75000, 59940);
    report(50000, 50000, 59940);
    report(0, 0, 59940);
    // The limit is printed but does not decide the class: 60 / 50 = 1.2 refreshes per picture is
    // uneven, whatever the limit of 30.
    report(60000, 30000, 50000);
    ps2_window_set_vsync(live->window, 0);
    report(60000, 30000, 50000); // the player switched vsync: printed again
    EXPECT_EQ(logged(),
              "live: screen 60.00 Hz, game 59.94 pictures/s, vsync on, limit 60.00: even, 1 refresh(es) per picture, "
              "one held a refresh more or less about every 16 s (clocks differ)\n"
              "live: screen 59.94 Hz, game 59.94 pictures/s, vsync on, limit 59.94: even, 1 refresh(es) per picture\n"
              "live: screen 75.00 Hz, game 59.94 pictures/s, vsync on, limit 75.00: uneven without VRR: pictures held "
              "1 or 2 refreshes; even with FreeSync/G-Sync (VRR) or a screen at 119.88, 239.76 Hz...\n"
              "live: screen 50.00 Hz, game 59.94 pictures/s, vsync on, limit 50.00: screen slower than the game: some "
              "pictures left out, the game keeps its pace\n"
              "live: screen 0.00 Hz, game 59.94 pictures/s, vsync on, limit none: refresh unknown\n"
              "live: screen 60.00 Hz, game 50.00 pictures/s, vsync on, limit 30.00: uneven without VRR: pictures held "
              "1 or 2 refreshes; even with FreeSync/G-Sync (VRR) or a screen at 100.00, 200.00 Hz...\n"
              "live: screen 60.00 Hz, game 50.00 pictures/s, vsync off, limit 30.00: VSync off: each picture shown "
              "when due, tearing possible\n");
}

TEST_F(LiveReportTest, StepReportsOnceWhileNothingChanges) {
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(present(), 1);
    std::string once = logged();
    EXPECT_EQ(once.find("live: screen "), 0u);
    // Searching from offset 1 skips the line found at 0, so a second report would be caught.
    EXPECT_EQ(once.find("live: screen ", 1), std::string::npos);
}

TEST_F(LiveReportTest, MinuteLineEvery3600Pictures) {
    live->scale = 2;
    live->native_width = 1440;
    live->native_height = 1080;
    // 3,600 pictures through the wait: 12 of them 10 ms late, two stalls of
    // 60 ms, the rest on time.
    for (int i = 0; i < 3600; ++i) {
        // Index 7 of each 300 gives 3600 / 300 = 12 late pictures, and 1000 and 2000 do not fall
        // on those. A 60 ms stall stays below the five fields (about 83 ms) at which the pacer
        // moves its base, so the due times from at() stay valid.
        uint64_t extra = i % 300 == 7 ? 10 * kMs : (i == 1000 || i == 2000 ? 60 * kMs : 0);
        at(live->pictures, extra);
        ps2_live_wait_due(live, 0);
        // Clearing paced and advancing pictures by hand takes the place of a present, so the next
        // wait handles the next picture.
        live->paced = 0;
        ++live->pictures;
    }
    std::string lines = logged();
    EXPECT_EQ(lines, "live: minute 1: frames=3600 late_2_50ms=12 stalls=2 worst_ms=60.0 waited_ms=0 scale=2 "
                     "native=1440x1080\n");
    // The minute's own counters start again after the line, while stalls and late run on: 12 + 2 =
    // 14 late in all.
    EXPECT_EQ(live->minute_pictures, 0u);
    EXPECT_EQ(live->minute_late, 0u);
    EXPECT_EQ(live->minute_worst_ns, 0u);
    EXPECT_EQ(live->minutes, 1u);
    EXPECT_EQ(live->stalls, 2u);
    EXPECT_EQ(live->late, 14u);

    // The next minute counts its own waiting: 100 pictures 4 ms early.
    for (int i = 0; i < 100; ++i) {
        at(live->pictures);
        // The fake sleep moves the clock on to the due time, so each picture adds exactly 4 ms of
        // waiting.
        clock.now -= 4 * kMs;
        ps2_live_wait_due(live, 0);
        live->paced = 0;
        ++live->pictures;
    }
    EXPECT_EQ(live->minute_waited_ns, 400 * kMs);
    EXPECT_EQ(live->minute_pictures, 100u);
}

TEST_F(LiveReportTest, BenchSummary) {
    live->bench_on = 1;
    ps2_live_bench_record(live); // the first presented picture only starts the clock
    // 1,000 intervals: one of 100 ms, nine of 50 ms, one of 40 ms, the rest 16 ms.
    for (int i = 0; i < 1000; ++i) {
        uint64_t us = i == 500 ? 100000 : (i >= 100 && i < 109 ? 50000 : (i == 900 ? 40000 : 16000));
        clock.now += us * 1000;
        ps2_live_bench_record(live);
    }
    ASSERT_EQ(live->bench_count, 1000u);
    std::FILE* f = std::tmpfile();
    char text[512];
    ASSERT_EQ(ps2_live_bench(live, f, text, sizeof text), 1);
    // low 0.1 %: the largest; low 1 %: the ten largest; p99: the 11th largest.
    EXPECT_STREQ(text, "pictures=1000 seconds=16.4 avg_fps=60.92 low1_fps=18.18 low01_fps=10.00 min_fps=10.00 "
                       "frame_ms_avg=16.41 p99_ms=40.00 max_ms=100.00 over25ms=11 over50ms=1");
    std::rewind(f);
    unsigned v = 0, lines = 0, at100 = 0, at500 = 0;
    while (std::fscanf(f, "%u", &v) == 1) {
        if (lines == 100)
            at100 = v;
        if (lines == 500)
            at500 = v;
        ++lines;
    }
    std::fclose(f);
    EXPECT_EQ(lines, 1000u); // in recording order
    EXPECT_EQ(at100, 50000u);
    EXPECT_EQ(at500, 100000u);
}

TEST_F(LiveReportTest, BenchNeedsTwoIntervals) {
    char text[512] = "untouched";
    EXPECT_EQ(ps2_live_bench(live, nullptr, text, sizeof text), 0); // off
    live->bench_on = 1;
    ps2_live_bench_record(live);
    clock.now += 16 * kMs;
    ps2_live_bench_record(live);
    std::FILE* f = std::tmpfile();
    // Two records make one interval, too few for a summary: the call returns 0 and leaves both the
    // file and the text as they were.
    EXPECT_EQ(ps2_live_bench(live, f, text, sizeof text), 0);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
    EXPECT_STREQ(text, "untouched");
    clock.now += 17 * kMs;
    ps2_live_bench_record(live);
    EXPECT_EQ(ps2_live_bench(live, nullptr, text, sizeof text), 1);
}

TEST_F(LiveReportTest, BenchKeepsHugeGapsAsAllOnes) {
    live->bench_on = 1;
    ps2_live_bench_record(live);
    // This is 5e12 microseconds, and 32 bits hold about 4.29e9, so the stored value must stop at
    // the maximum instead of wrapping.
    clock.now += 5000000000000000ull; // far beyond 32 bits of microseconds
    ps2_live_bench_record(live);
    EXPECT_EQ(live->bench[0], 0xFFFFFFFFu);
    EXPECT_EQ(live->bench_capacity, 65536u);
}

TEST_F(LiveReportTest, StatsCopyTheCounters) {
    ASSERT_EQ(present(), 1);
    // 90 ms is past both the 50 ms stall limit and five fields, so this one picture counts as
    // late, as a stall and as a resync.
    at(1, 90 * kMs);
    // A present without pixels counts as a black picture, and still as a frame and as shown.
    ASSERT_EQ(ps2_live_present(live, nullptr, 0, 0, 0), 1);
    Ps2LiveStats s;
    ps2_live_stats(&s, live);
    EXPECT_EQ(s.frame_count, 2u);
    EXPECT_EQ(s.black_count, 1u);
    EXPECT_EQ(s.resyncs, 1u);
    EXPECT_EQ(s.late, 1u);
    EXPECT_EQ(s.late_max_ns, 90 * kMs);
    EXPECT_EQ(s.late_max_at, 1u);
    EXPECT_EQ(s.stalls, 1u);
    EXPECT_EQ(s.shown, 2u);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.refresh_mhz, live->refresh_mhz);
    EXPECT_EQ(s.cap_mhz, live->cap_mhz);
}

} // namespace
