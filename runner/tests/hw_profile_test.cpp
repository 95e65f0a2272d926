// The profile's rules on given figures, the benchmark's score arithmetic, and
// its mixing pass against results worked out by a separate Python program.
// The benchmark's speed itself is never judged here.
#include "runner/hw/hw_profile.h"
#include "runner/hw/hw_startup.h"

#include "hw_mix_reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The rows fix the order of the rules. A software GPU (kind 1) comes first, even without
// interlock; then no interlock; then a measured speed below 50. Each of these gives level 0. An
// integrated GPU (kind 2), a speed below 75 or fewer than three threads gives level 1, and the
// rest level 2. Speed 0 means not measured and does not count as slow: 3 threads at speed 0 with
// kind 3 reach level 2.
TEST(HwProfilePick, Rules) {
    struct Case {
        int threads, speed, kind, interlock;
        int level, max_scale, threads_ok;
        const char* sentence;
    };
    const char* integrated = "integrated GPU, few threads or modest CPU: at most twice the console's lines";
    const char* fast = "fast enough for the native resolution";
    const Case cases[] = {
        // A software GPU is low, yet worker threads stay allowed with two or more threads.
        {8, 500, 1, 1, 0, 1, 1, "GPU run by the CPU: console resolution"},
        {2, 500, 1, 0, 0, 1, 1, "GPU run by the CPU: console resolution"},
        {8, 500, 3, 0, 0, 1, 1, "no pixel interlock (cost grows with the pixels): console resolution"},
        {8, 49, 3, 1, 0, 1, 1, "slow CPU core: console resolution"},
        {8, 1, 2, 1, 0, 1, 1, "slow CPU core: console resolution"},
        {8, 500, 2, 1, 1, 2, 1, integrated},
        {8, 74, 3, 1, 1, 2, 1, integrated},
        {8, 75, 3, 1, 2, 0, 1, fast},
        {8, 50, 0, 1, 1, 2, 1, integrated},
        {2, 0, 3, 1, 1, 2, 1, integrated},
        {3, 0, 3, 1, 2, 0, 1, fast},
        // One thread: no workers whatever the level.
        {1, 500, 3, 1, 1, 2, 0, integrated},
        {1, 500, 1, 1, 0, 1, 0, "GPU run by the CPU: console resolution"},
        {0, 0, 0, 1, 1, 2, 0, integrated},
    };
    // Memory sizes are the same for each row, as no rule in the table turns on them.
    for (const Case& c : cases) {
        Ps2HwProfileInput in{};
        in.cpu_threads = c.threads;
        in.speed = c.speed;
        in.ram_mib = 16000;
        in.gpu_kind = c.kind;
        in.vram_mib = 4096;
        in.interlock = c.interlock;
        Ps2HwProfile p;
        ps2_hw_pick(&in, &p);
        // All rows fail on the same source lines, so the trace is what names the row.
        SCOPED_TRACE(std::to_string(c.threads) + " threads, speed " + std::to_string(c.speed) + ", kind " +
                     std::to_string(c.kind) + ", interlock " + std::to_string(c.interlock));
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.max_scale, c.max_scale);
        EXPECT_EQ(p.threads_ok, c.threads_ok);
        // rfind at position 0 is a starts-with test. The added " (" makes sure the sentence ends
        // there; the figures behind it are left to ReasonText.
        EXPECT_EQ(std::string(p.reason).rfind(std::string(c.sentence) + " (", 0), 0u) << p.reason;
    }
}

TEST(HwProfilePick, ReasonText) {
    // Filled by position: threads, speed, RAM, GPU kind, video memory, interlock. A change in the
    // order of the struct's fields would silently shift these values.
    Ps2HwProfileInput in{8, 120, 32000, 3, 8192, 1};
    Ps2HwProfile p;
    ps2_hw_pick(&in, &p);
    EXPECT_STREQ(p.reason,
                 "fast enough for the native resolution (cpu 8 threads speed 120, gpu discrete 8192 MiB, interlock 1)");
    // A kind outside the known numbers is only named unknown; the level's sentence stays the same.
    in.gpu_kind = 7;
    ps2_hw_pick(&in, &p);
    EXPECT_STREQ(p.reason,
                 "fast enough for the native resolution (cpu 8 threads speed 120, gpu unknown 8192 MiB, interlock 1)");
}

TEST(HwProfileBenchmark, Scores) {
    // The score is 1960000000 / ns, cut to a whole number and held in 1 to 10000: 19600001 ns
    // gives 99.99 and so 99, and 1960000001 ns gives 0, raised to 1. Zero time means no
    // measurement and scores 0.
    const std::pair<uint64_t, int> single[] = {
        {0, 0},
        {1, 10000},
        {196000, 10000},
        {392000, 5000},
        {19600000, 100},
        {19600001, 99},
        {1960000000, 1},
        {1960000001, 1},
        {~0ull, 1},
    };
    for (const auto& [ns, score] : single)
        EXPECT_EQ(ps2_hw_cpu_score(ns), score) << ns;

    struct AllCase {
        std::vector<uint64_t> ns;
        int score;
    };
    // Each thread adds 7840000000 / ns, so the first row is 100 + 200 = 300. Unlike the single
    // score, the result is rounded to nearest, may be 0 and has no cap at 10000; it stops only at
    // the largest int.
    const AllCase all[] = {
        {{78400000, 39200000}, 300},
        {{0, 78400000}, 100}, // a thread that measured nothing adds nothing
        {{15680000000}, 1},   // 0.5 rounds up
        {{15680000001}, 0},
        {{4}, 1960000000},
        {{1, 1}, 2147483647}, // the sum saturates
    };
    for (const AllCase& c : all)
        EXPECT_EQ(ps2_hw_cpu_score_all(c.ns.data(), static_cast<int>(c.ns.size())), c.score) << c.ns[0];
}

TEST(HwProfileBenchmark, MixPassMatchesTheReference) {
    std::vector<uint32_t> words(PS2_HW_MIX_WORDS);
    ps2_hw_mix_fill(words.data());
    EXPECT_EQ(words[1], 2246822519u);
    // The product is 6740467557, which wraps in 32 bits to 2445500261.
    EXPECT_EQ(words[3], static_cast<uint32_t>(3ull * 2246822519u));
    // x, s and the buffer carry over from pass to pass, so each reference row describes the state
    // after all passes so far.
    uint32_t x = 0x9E3779B9u, s = 0;
    int done = 0;
    for (const MixReference& r : kMixReference) {
        // done is not reset between rows, so kMixReference has to list its pass counts in rising
        // order.
        for (; done < r.passes; ++done)
            ps2_hw_mix_pass(words.data(), &x, &s);
        // Wraps modulo 2^32 and takes in the whole buffer, so a wrong word anywhere is likely to
        // show.
        uint32_t sum = 0;
        for (uint32_t w : words)
            sum += w;
        EXPECT_EQ(x, r.x) << r.passes;
        EXPECT_EQ(s, r.s) << r.passes;
        EXPECT_EQ(sum, r.word_sum) << r.passes;
    }
}

// Only the ranges: how fast this machine is, is not for a test to say.
TEST(HwProfileBenchmark, MeasuresSomething) {
    int speed = ps2_hw_cpu_speed();
    // The same limits that the score arithmetic holds to. The all-thread score below has no such
    // upper limit to test.
    EXPECT_GE(speed, 1);
    EXPECT_LE(speed, 10000);
    EXPECT_GE(ps2_hw_cpu_speed_all(2), 1);
    EXPECT_GE(ps2_hw_cpu_speed_all(0), 1); // clamped to one thread
    EXPECT_GE(ps2_hw_cpu_threads(), 1);
}

TEST(HwProfileStartup, OffAndCpuRenderer) {
    std::FILE* log = std::tmpfile();
    ASSERT_TRUE(log);
    // Switched off, the result has level 0 but max_scale 0, which tells it apart from a low
    // profile with max_scale 1.
    Ps2HwProfile p = runner_hw_profile(nullptr, true, "off", log);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.max_scale, 0);
    EXPECT_EQ(p.threads_ok, 1);
    EXPECT_EQ(std::ftell(log), 0L); // no line

    // "off" only when written so: anything else profiles. The CPU renderer is a software GPU.
    p = runner_hw_profile(nullptr, true, "OFF", log);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.max_scale, 1);
    // A stream that was written to must be repositioned before it is read.
    std::rewind(log);
    char line[512] = "";
    ASSERT_TRUE(std::fgets(line, sizeof line, log));
    std::fclose(log);
    const std::string text = line;
    EXPECT_EQ(text.rfind("runner: hardware profile low: GPU run by the CPU: console resolution (cpu ", 0), 0u) << text;
    EXPECT_NE(text.find(", gpu software 0 MiB, interlock 1); ram "), std::string::npos) << text;
    // The RAM figure is that of the machine running the test, so only the end of the line is
    // checked.
    EXPECT_EQ(text.compare(text.size() - 5, 5, " MiB\n"), 0) << text;

    EXPECT_STREQ(runner_profile_level_name(0), "low");
    EXPECT_STREQ(runner_profile_level_name(1), "medium");
    EXPECT_STREQ(runner_profile_level_name(2), "high");
    // A level above the known ones takes the highest name.
    EXPECT_STREQ(runner_profile_level_name(9), "high");
}

} // namespace
