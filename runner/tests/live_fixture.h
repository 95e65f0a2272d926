// A pacer on SDL's dummy video driver with a clock the test moves by hand:
// sleeping advances it, so every decision can be checked without timing.
#pragma once

#include "runner/window/frame_pacer.h"
#include "runner/window/pacer_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct FakeClock {
    uint64_t now = 1000000000ull; // not 0: the bench takes 0 as "nothing shown yet"
    std::vector<uint64_t> sleeps;
    static uint64_t read(void* u) { return static_cast<FakeClock*>(u)->now; }
    static void sleep(void* u, uint64_t ns) {
        FakeClock* c = static_cast<FakeClock*>(u);
        c->sleeps.push_back(ns);
        c->now += ns;
    }
};

class LiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL's dummy screen is 1024 by 768; these windows are measured on a larger one.
        setenv("PS2_RUNNER_DESKTOP", "3840x2160", 1);
        char err[256] = "";
        live = ps2_live_create("test", 1, err, sizeof err);
        ASSERT_NE(live, nullptr) << err;
        // A small window keeps the software renderer's presents cheap.
        Ps2DisplaySettings s = ps2_live_options(live);
        s.width = 160;
        s.height = 120;
        s.vsync = 0; // SDL would hold each software present to a 60 Hz beat
        ps2_live_display(live, &s);
        ps2_live_set_clock(live, FakeClock::read, FakeClock::sleep, &clock);
        log = std::tmpfile();
        ps2_live_set_log(live, log);
        base = live->base_ns;
    }
    void TearDown() override {
        ps2_live_destroy(live);
        if (log)
            std::fclose(log);
    }
    // The clock at picture n's due time plus `extra` ns.
    void at(uint64_t n, uint64_t extra = 0, int pal50 = 0) { clock.now = base + ps2_live_frame_ns(n, pal50) + extra; }
    int present(int pal = 0) {
        static const uint32_t pixels[4 * 3] = {};
        return ps2_live_present(live, reinterpret_cast<const uint8_t*>(pixels), 4, 3, pal);
    }
    std::string logged() {
        std::fflush(log);
        std::rewind(log);
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, log)) > 0)
            s.append(buf, n);
        return s;
    }
    Ps2Live* live = nullptr;
    FakeClock clock;
    std::FILE* log = nullptr;
    uint64_t base = 0;
};
