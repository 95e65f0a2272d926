// The frame pacer on seeded random frame times, field-rate changes, early
// waits and picture-rate limits, against a model written from the pacer's
// rules: every sleep, every shown picture and the lateness counters must
// agree, and no sleep may be longer than one field period.
// TVK_SETTINGS_SEEDS=first:count draws other seeds than CI's.
#include "live_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <cstring>
#include <random>

namespace {

constexpr uint64_t kMs = 1000000;

uint64_t period_ns(uint64_t n, bool pal50) { return pal50 ? n * 20000000ull : n * 1001000000ull / 60; }

// The rules of the due time, the lateness counts, the re-basing and the
// picture choice, for a pacer that waits.
struct PacerModel {
    uint64_t base = 0, pictures = 0;
    bool pal50 = false; // the field rate that the pictures so far were due at
    uint64_t late = 0, late_max = 0, late_max_at = 0, stalls = 0, resyncs = 0, waited = 0, shown = 0;
    bool paced = false;
    uint64_t acc = 0;

    // The sleep for the current picture, 0 for none.
    uint64_t wait(uint64_t now, bool p50) {
        if (p50 != pal50) {
            // The periods before this picture were of the old rate: its due
            // time stays where the old rate put it.
            base = base + period_ns(pictures, pal50) - period_ns(pictures, p50);
            pal50 = p50;
        }
        uint64_t due = base + period_ns(pictures, p50);
        if (due < now) {
            uint64_t l = now - due;
            ++late;
            if (l > late_max) {
                late_max = l;
                late_max_at = pictures;
            }
            if (l > 50 * kMs)
                ++stalls;
            if (l >= period_ns(5, p50)) {
                base = now - period_ns(pictures, p50);
                ++resyncs;
            }
            return 0;
        }
        waited += due - now;
        return due - now;
    }

    bool pick(int game, int cap) {
        int64_t g = game, c = cap;
        if (c <= 0 || c * 100 >= g * 99) {
            acc = 0;
            return true;
        }
        int64_t d = (g + c / 2) / c;
        int64_t off = g - c * d;
        if (off < 0)
            off = -off;
        if (d > 1 && g >= 100 * off) {
            if (acc < static_cast<uint64_t>(d))
                return acc++ == 0;
            acc = 1;
            return true;
        }
        if (acc > static_cast<uint64_t>(g)) {
            acc = static_cast<uint64_t>(c);
            return true;
        }
        acc += static_cast<uint64_t>(c);
        if (acc < static_cast<uint64_t>(g))
            return false;
        acc -= static_cast<uint64_t>(g);
        return true;
    }
};

class PacerModelTest : public LiveTest {
  protected:
    // One seed: false with the first difference in *why.
    bool run_seed(uint32_t seed, int count, std::string* why) {
        std::mt19937 rng(seed);
        auto below = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
        PacerModel m;
        m.base = live->base_ns;
        int fps = 0;
        bool pal = false;
        char line[256];
        for (int i = 0; i < count; ++i) {
            // The player's picture-rate limit now and then; vsync stays off.
            if (below(40) == 0) {
                static const int kFps[] = {0, -1, 10, 25, 30, 45, 50, 59, 60, 120, 144, 300};
                fps = kFps[below(sizeof kFps / sizeof kFps[0])];
                Ps2DisplaySettings s = ps2_live_options(live);
                s.fps = fps;
                ps2_live_display(live, &s);
            }
            // The console's video mode changes rarely.
            if (below(60) == 0)
                pal = !pal;
            // The game's own time for this field: mostly inside the period,
            // sometimes late, now and then a long stall.
            uint32_t kind = below(100);
            uint64_t work = kind < 80 ? below(17) * kMs + below(1000000)
                            : kind < 97 ? (17 + below(100)) * kMs
                                        : (200 + below(2000)) * kMs;
            clock.now += work;
            const size_t slept = clock.sleeps.size();
            const uint64_t now = clock.now;
            const uint64_t shown = live->shown;
            const bool early = below(3) == 0; // the worker threads' wait before the present
            if (early)
                ps2_live_wait_due(live, pal);
            if (present(pal) != 1) {
                *why = "present refused";
                return false;
            }
            uint64_t want = m.wait(now, pal);
            const int cap = fps >= 10 && fps <= 300 ? fps * 1000 : 0;
            const bool want_shown = m.pick(pal ? 50000 : 59940, cap);
            ++m.pictures;
            uint64_t got = clock.sleeps.size() > slept ? clock.sleeps.back() : 0;
            if (clock.sleeps.size() > slept + 1) {
                std::snprintf(line, sizeof line, "picture %d: %zu sleeps", i, clock.sleeps.size() - slept);
                *why = line;
                return false;
            }
            // Right after a change of rate the picture keeps the old rate's due time.
            if (got > period_ns(1, true)) {
                std::snprintf(line, sizeof line, "picture %d: a sleep of %llu ns, longer than one field", i,
                              static_cast<unsigned long long>(got));
                *why = line;
                return false;
            }
            if (got != want || (live->shown != shown) != want_shown) {
                std::snprintf(line, sizeof line, "picture %d (pal %d, fps %d): slept %llu shown %d, model %llu %d", i,
                              pal, fps, static_cast<unsigned long long>(got), int(live->shown != shown),
                              static_cast<unsigned long long>(want), int(want_shown));
                *why = line;
                return false;
            }
        }
        const uint64_t got[] = {live->late, live->late_max_ns, live->late_max_at, live->stalls, live->resyncs,
                                live->waited_ns};
        const uint64_t want[] = {m.late, m.late_max, m.late_max_at, m.stalls, m.resyncs, m.waited};
        const char* names[] = {"late", "late_max_ns", "late_max_at", "stalls", "resyncs", "waited_ns"};
        for (int k = 0; k < 6; ++k)
            if (got[k] != want[k]) {
                std::snprintf(line, sizeof line, "%s %llu, model %llu", names[k],
                              static_cast<unsigned long long>(got[k]), static_cast<unsigned long long>(want[k]));
                *why = line;
                return false;
            }
        return true;
    }
};

TEST_F(PacerModelTest, RandomFrameTimesAgreeWithTheModel) {
    ps2_live_set_headless(live, 1);
    uint32_t first = 1, count = 100;
    if (const char* e = std::getenv("TVK_SETTINGS_SEEDS")) {
        first = static_cast<uint32_t>(std::strtoul(e, nullptr, 10));
        const char* colon = std::strchr(e, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
    for (uint32_t s = first; s < first + count; ++s) {
        // A fresh pacer for each seed.
        TearDown();
        clock = FakeClock{};
        SetUp();
        ps2_live_set_headless(live, 1);
        std::string why;
        ASSERT_TRUE(run_seed(s, 600, &why)) << "seed " << s << ": " << why;
    }
}

// The dynamic-scale window on random lateness: 120 pictures a window, two
// bad ones in a row take a step down (the resolution factor with a native
// size, else the multiple), only with dynamic_scale on. The window's small
// output keeps the chosen resolution at the console's, so the steps alone
// move the factor and the multiple.
struct ScaleModel {
    uint32_t pictures = 0, late = 0;
    int32_t bad = 0, factor = 8, scale = 1;
    uint64_t downs = 0;
    bool dynamic = false, native = false;
    int32_t internal = 0;

    void lateness(uint64_t l) {
        if (l > 2 * kMs && l < 50 * kMs)
            ++late;
    }
    void advance() {
        if (++pictures < 120)
            return;
        if (pictures >= 10u * late) {
            bad = 0;
        } else if (bad == 0) {
            bad = 1;
        } else {
            bool stepped = false;
            if (internal == 0 && native && factor > 4 && dynamic) {
                --factor;
                stepped = true;
            } else if (scale > 1 && dynamic && internal != 0) {
                --scale; // the renderer's stand-in takes what it is asked
                stepped = true;
            }
            if (stepped) {
                bad = 0;
                ++downs;
            } else {
                ++bad;
            }
        }
        pictures = late = 0;
    }
};

int take_scale(void*, int m) { return m < 1 ? 1 : m > 4 ? 4 : m; }
void take_native(void*, int, int) {}

TEST_F(PacerModelTest, RandomLatenessStepsTheDynamicScaleAsTheModelSays) {
    uint32_t first = 1, count = 40;
    if (const char* e = std::getenv("TVK_SETTINGS_SEEDS")) {
        first = static_cast<uint32_t>(std::strtoul(e, nullptr, 10));
        const char* colon = std::strchr(e, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
    uint64_t steps = 0;
    for (uint32_t seed = first; seed < first + count; ++seed) {
        TearDown();
        clock = FakeClock{};
        SetUp();
        ps2_live_set_headless(live, 1);
        std::mt19937 rng(seed);
        ScaleModel m;
        static const int32_t kInternal[] = {0, 0, -1, 1, 2, 3, 4};
        m.internal = kInternal[rng() % 7];
        m.native = rng() % 2;
        m.dynamic = rng() % 4 != 0;
        Ps2DisplaySettings s = ps2_live_options(live);
        s.dynamic_scale = m.dynamic;
        s.internal_scale = m.internal;
        ps2_live_display(live, &s);
        Ps2LiveMenu menu{};
        menu.set_scale = take_scale;
        menu.set_native = m.native ? take_native : nullptr;
        menu.internal_scale = m.internal;
        ps2_live_menu(live, &menu);
        m.scale = m.internal > 1 ? m.internal : 1;
        PacerModel pm;
        pm.base = live->base_ns;
        // Mostly in time, with stretches that come late by 3 to 40 ms.
        const uint32_t late_share = rng() % 40;
        for (int i = 0; i < 1500; ++i) {
            const uint32_t k = rng() % 100;
            clock.now += k < late_share ? (17 + rng() % 37) * kMs : k < late_share + 2 ? 60 * kMs : (rng() % 10) * kMs;
            const uint64_t now = clock.now;
            const uint64_t due = pm.base + period_ns(pm.pictures, false);
            if (due < now)
                m.lateness(now - due);
            m.advance();
            pm.wait(now, false);
            ++pm.pictures;
            if (rng() % 3 == 0)
                ps2_live_wait_due(live, 0);
            ASSERT_EQ(present(0), 1);
            ASSERT_TRUE(live->factor == m.factor && live->scale == m.scale && live->scale_downs == m.downs &&
                        live->bad_windows == m.bad && live->window_late == m.late)
                << "seed " << seed << " picture " << i << " (internal " << m.internal << ", native " << m.native
                << ", dynamic " << m.dynamic << "): factor " << live->factor << " scale " << live->scale << " downs "
                << live->scale_downs << " bad " << live->bad_windows << " late " << live->window_late << ", model "
                << m.factor << " " << m.scale << " " << m.downs << " " << m.bad << " " << m.late;
        }
        steps += m.downs;
    }
    // The seeds do reach the steps.
    EXPECT_GT(steps, count / 4);
    std::printf("%llu steps down\n", static_cast<unsigned long long>(steps));
}

// A game that turns to the 50 Hz mode after a minute at 59.94 Hz: the next
// picture is due one field after the last one, not 3,600 fields of 3.3 ms
// later (which froze the picture for 12 s).
TEST_F(LiveTest, FieldRateChangeKeepsTheDueTime) {
    ps2_live_set_headless(live, 1);
    for (int i = 0; i < 3600; ++i) {
        ASSERT_EQ(present(0), 1);
        clock.now += 4 * kMs;
    }
    clock.sleeps.clear();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(present(1), 1);
        clock.now += 4 * kMs;
    }
    ASSERT_EQ(clock.sleeps.size(), 3u);
    EXPECT_EQ(clock.sleeps[0], ps2_live_frame_ns(3600, 0) - ps2_live_frame_ns(3599, 0) - 4 * kMs);
    EXPECT_EQ(clock.sleeps[1], 20 * kMs - 4 * kMs);
    EXPECT_EQ(clock.sleeps[2], 20 * kMs - 4 * kMs);
    // And back: no lateness from the shorter periods either.
    clock.sleeps.clear();
    const uint64_t late = live->late, resyncs = live->resyncs;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(present(0), 1);
        clock.now += 4 * kMs;
    }
    EXPECT_EQ(live->late, late);
    EXPECT_EQ(live->resyncs, resyncs);
    ASSERT_EQ(clock.sleeps.size(), 3u);
    EXPECT_EQ(clock.sleeps[1], ps2_live_frame_ns(1, 0) - 4 * kMs);
}

// A settings path longer than the pacer keeps was cut, and the write-back
// then created a file of the cut name in the folder above.
TEST_F(LiveTest, TooLongSettingsPathIsNotWrittenBack) {
    ps2_live_set_headless(live, 1);
    live->pace_on = 0;
    char name[32];
    std::snprintf(name, sizeof name, "live_long_%010d", static_cast<int>(::getpid()));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::path folder = dir;
    for (int i = 0; i < 5; ++i)
        folder /= std::string(200, 'd');
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "display.ini").string();
    ASSERT_GT(path.size(), 1023u);
    const std::string cut = path.substr(0, 1023);
    Ps2LiveMenu m{};
    m.settings_path = path.c_str();
    ps2_live_menu(live, &m);
    ASSERT_EQ(present(), 1);
    live->window->settings.fullscreen = 1;
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(present(), 1);
    // The cut can end on one of the folders above; what must not appear is a file there.
    EXPECT_FALSE(std::filesystem::is_regular_file(cut));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(logged().find("live: display settings path longer than 1023 characters: changes are not written back\n"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
