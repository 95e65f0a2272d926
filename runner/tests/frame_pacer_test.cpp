/*
 * Tests the live pacer against a fake clock, SDL's dummy video driver and a small GS picture, so
 * due times can be checked to the nanosecond without real waiting. The first tests call the pure
 * timing rules directly. The fixture tests then push pictures through present and read back the
 * recorded sleeps and the pacer's counters. The scale tests hook in callbacks that record which
 * internal size the pacer asks for, after window changes and after runs of late pictures. The last
 * ones check settings written to disk, the hold loop and the path from GS memory to the window.
 * The order of presents matters throughout, as each one moves on to the next picture number and
 * its due time.
 */
#include "live_fixture.h"

#include "runtime/ps2_gs.h"

#include <SDL3/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// Nanoseconds in a millisecond; the clock, the sleeps and the lateness are all in nanoseconds.
constexpr uint64_t kMs = 1000000;

// Due times are computed from the picture number in one division, so rounding does not add up:
// five fields give 83416666, where five times the rounded 16683333 would give 83416665. Sixty
// fields come to exactly 1.001 s.
TEST(LiveRules, Periods) {
    EXPECT_EQ(ps2_live_frame_ns(1, 0), 16683333u);
    EXPECT_EQ(ps2_live_frame_ns(5, 0), 83416666u);
    EXPECT_EQ(ps2_live_frame_ns(60, 0), 1001000000u);
    EXPECT_EQ(ps2_live_frame_ns(5, 1), 100000000u);
    EXPECT_EQ(ps2_live_game_mhz(0), 59940);
    EXPECT_EQ(ps2_live_game_mhz(1), 50000);
}

// The wanted limit is in Hz, the screen rate and the result in mHz, and a result of 0 means no
// limit. A wanted 0 is auto: it takes the screen's rate, but just when vsync is on. An explicit
// limit does not look at the screen, so 300 on a 60 Hz screen stays 300000.
TEST(LiveRules, Cap) {
    EXPECT_EQ(ps2_live_cap_mhz(30, 60000, 1), 30000);
    EXPECT_EQ(ps2_live_cap_mhz(300, 60000, 0), 300000);
    EXPECT_EQ(ps2_live_cap_mhz(9, 60000, 1), 0);   // out of range: no limit
    EXPECT_EQ(ps2_live_cap_mhz(-1, 60000, 1), 0);  // no limit
    EXPECT_EQ(ps2_live_cap_mhz(0, 144000, 0), 0);  // auto without vsync
    EXPECT_EQ(ps2_live_cap_mhz(0, 144000, 1), 144000);
}

// Which of the first n pictures the limit shows.
std::string picks(int game, int cap, int n) {
    // The accumulator carries the remainder from one picture to the next, so it has to live
    // outside the loop; starting at 0 makes each string independent of the one before.
    uint64_t acc = 0;
    std::string s;
    for (int i = 0; i < n; ++i)
        s += ps2_live_pick(&acc, game, cap) ? 'x' : '.';
    return s;
}

TEST(LiveRules, PictureChoice) {
    // Half of 59940 is 29970, not 30000, yet the pattern stays a strict one in two and begins with
    // a shown picture. The uneven 45000 case below begins with a skipped one instead.
    EXPECT_EQ(picks(59940, 30000, 8), "x.x.x.x.");   // one in two, first shown
    EXPECT_EQ(picks(59940, 20000, 9), "x..x..x.."); // one in three
    EXPECT_EQ(picks(59940, 60000, 8), "xxxxxxxx");  // within 1 %: no limit
    EXPECT_EQ(picks(59940, 144000, 8), "xxxxxxxx"); // screen above the game
    EXPECT_EQ(picks(59940, 0, 4), "xxxx");
    // The pattern is that of a sum growing by 45000 which shows a picture, and drops by 59940,
    // once it gets that far: 45000 skips, 90000 shows and leaves 30060, 75060 shows and leaves
    // 15120, 60120 shows and leaves 180.
    std::string s = picks(59940, 45000, 400); // spread: 3 of 4
    EXPECT_EQ(s.substr(0, 8), ".xxx.xxx");
    // 400 * 45000 / 59940 is about 300.3, so 300 or 301 shown pictures pass, and 300 is near
    // enough to three in four.
    EXPECT_NEAR(static_cast<double>(std::count(s.begin(), s.end(), 'x')), 400 * 45000.0 / 59940, 1.0);
}

// The arguments are the base time, the time now, the picture number and the 50 Hz flag; the last
// one receives the base to use from then on. A picture five periods late or more moves the base by
// its whole lateness, a smaller delay leaves it alone.
TEST(LiveRules, WaitAndRebase) {
    uint64_t b = 0;
    // Picture 1 is due 16683333 ns after the base and 5 ms are gone, which leaves 11683333 ns to
    // wait.
    EXPECT_EQ(ps2_live_wait_ns(1000, 1000 + 5 * kMs, 1, 0, &b), 16683333u - 5 * kMs);
    EXPECT_EQ(b, 1000u);
    uint64_t due = 1000 + 16683333u;
    EXPECT_EQ(ps2_live_wait_ns(1000, due + 80 * kMs, 1, 0, &b), 0u);
    EXPECT_EQ(b, 1000u); // left to catch up
    // Five periods at 59.94 Hz are about 83.4 ms: 80 ms late stays below that, 90 ms goes past it.
    EXPECT_EQ(ps2_live_wait_ns(1000, due + 90 * kMs, 1, 0, &b), 0u);
    EXPECT_EQ(b, 1000u + 90 * kMs);
    EXPECT_EQ(ps2_live_wait_ns(1000, 1000 + 20 * kMs + 99 * kMs, 1, 1, &b), 0u);
    EXPECT_EQ(b, 1000u); // 50 Hz: five periods are 100 ms
    // The limit itself counts as too late: 99 ms keeps the base, exactly 100 ms moves it.
    EXPECT_EQ(ps2_live_wait_ns(1000, 1000 + 20 * kMs + 100 * kMs, 1, 1, &b), 0u);
    EXPECT_EQ(b, 1000u + 100 * kMs);
}

TEST_F(LiveTest, WaitsForEachField) {
    // The game takes 4 ms per field: the pacer sleeps the rest.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(present(), 1);
        clock.now += 4 * kMs;
    }
    ASSERT_EQ(clock.sleeps.size(), 9u); // picture 0 is due at once
    // Due times are rounded down one by one, so the gap between two of them is 16683333 or
    // 16683334 ns; hence the tolerance of 1.
    for (uint64_t s : clock.sleeps)
        EXPECT_NEAR(static_cast<double>(s), 16683333.0 - 4 * kMs, 1.0);
    EXPECT_EQ(live->late, 0u);
    EXPECT_EQ(live->frame_count, 10u);
    EXPECT_EQ(live->pictures, 10u);
    EXPECT_EQ(live->shown, 10u);
    EXPECT_EQ(live->waited_ns, std::accumulate(clock.sleeps.begin(), clock.sleeps.end(), uint64_t{0}));
    EXPECT_EQ(clock.now, base + ps2_live_frame_ns(9, 0) + 4 * kMs); // picture 9 started on time
}

// The field flag alone selects 50 Hz until the pal60 setting is on; after that the same flag is
// paced at 59.94 Hz.
TEST_F(LiveTest, FiftyHertzOnlyWithoutTheSixtyHertzCode) {
    ASSERT_EQ(present(1), 1);
    ASSERT_EQ(present(1), 1);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], 20 * kMs);
    ps2_live_set_pal60(live, 1);
    // The picture due at the old rate keeps its time; the next ones come at 59.94 Hz.
    ASSERT_EQ(present(1), 1);
    EXPECT_EQ(clock.sleeps.back(), 20 * kMs);
    ASSERT_EQ(present(1), 1);
    // The difference of two due times is 50050000 - 33366666 = 16683334, one more than a single
    // period, so a plain ps2_live_frame_ns(1, 0) would not match here.
    EXPECT_EQ(clock.sleeps.back(), ps2_live_frame_ns(3, 0) - ps2_live_frame_ns(2, 0));
}

// 90 ms is over the limit of five periods, so the schedule starts anew from this picture instead
// of rushing the following ones. The delay counts both as late and as a stall.
TEST_F(LiveTest, LateBy90MsRebases) {
    ASSERT_EQ(present(), 1);
    at(1, 90 * kMs);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->resyncs, 1u);
    EXPECT_EQ(live->late, 1u);
    EXPECT_EQ(live->stalls, 1u);
    EXPECT_EQ(live->late_max_ns, 90 * kMs);
    EXPECT_EQ(live->late_max_at, 1u);
    // Picture 2 is due one period after the new base.
    size_t sleeps = clock.sleeps.size();
    ASSERT_EQ(present(), 1);
    ASSERT_EQ(clock.sleeps.size(), sleeps + 1);
    EXPECT_EQ(clock.sleeps.back(), 16683333u);
}

// 80 ms is under five periods, so the base stays and the pacer makes up the time by not sleeping.
// Picture 5 is due 66.7 ms after picture 1 and is still 13.3 ms behind; picture 6, at 83.4 ms, is
// the first to wait again.
TEST_F(LiveTest, LateBy80MsCatchesUp) {
    ASSERT_EQ(present(), 1);
    at(1, 80 * kMs);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->resyncs, 0u);
    // The next four pictures are still behind their due times: no sleeping.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(present(), 1);
    EXPECT_TRUE(clock.sleeps.empty());
    // Picture 1 and the four catching up each count as late.
    EXPECT_EQ(live->late, 5u);
    ASSERT_EQ(present(), 1); // picture 6 is due 3.4 ms after picture 1 + 80 ms
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], ps2_live_frame_ns(6, 0) - ps2_live_frame_ns(1, 0) - 80 * kMs);
}

// With pacing off, even 200 ms between pictures is neither slept away nor counted, while the frame
// count goes on.
TEST_F(LiveTest, UnpacedNeverSleepsNorCountsLateness) {
    live->pace_on = 0;
    for (int i = 0; i < 5; ++i) {
        clock.now += 200 * kMs;
        ASSERT_EQ(present(), 1);
    }
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(live->late, 0u);
    EXPECT_EQ(live->resyncs, 0u);
    EXPECT_EQ(live->frame_count, 5u);
}

// A wait made ahead of the present belongs to the coming picture. The second call and the present
// itself find it done; the present after that is a new picture and sleeps for itself.
TEST_F(LiveTest, WaitDueWaitsOncePerPicture) {
    ASSERT_EQ(present(), 1);
    ps2_live_wait_due(live, 0);
    ps2_live_wait_due(live, 0);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    ASSERT_EQ(present(), 1); // already waited
    EXPECT_EQ(clock.sleeps.size(), 1u);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(clock.sleeps.size(), 2u);
}

// Headless: the pacer keeps its time and counts but draws nothing into the
// window (no texture is even made).
TEST_F(LiveTest, HeadlessPacerDrawsNothingIntoTheWindow) {
    EXPECT_EQ(ps2_window_unseen(live->window), 1); // these tests run on SDL's dummy driver
    ps2_live_set_headless(live, 1);
    ASSERT_EQ(present(), 1);
    // A null picture counts as black even when nothing is drawn.
    ASSERT_EQ(ps2_live_present(live, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(live->window->picture, nullptr);
    EXPECT_EQ(live->frame_count, 2u);
    EXPECT_EQ(live->shown, 2u);
    EXPECT_EQ(live->black_count, 1u);
    EXPECT_EQ(clock.sleeps.size(), 1u); // still paced: the second picture waited
    ps2_live_set_headless(live, 0);
    // Leaving headless mode makes the texture on the next present, at the size of the fixture's
    // picture, 4 pixels wide.
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->window->picture_width, 4);
}

TEST_F(LiveTest, ShownPictureReachesTheWindow) {
    uint32_t px[8 * 6];
    for (uint32_t& p : px)
        p = 0xFF2040C0u; // R C0, G 40, B 20
    ASSERT_EQ(ps2_live_present(live, reinterpret_cast<const uint8_t*>(px), 8, 6, 0), 1);
    SDL_Surface* s = SDL_RenderReadPixels(live->window->sdl_renderer, nullptr);
    ASSERT_NE(s, nullptr);
    // The renderer picks its own pixel format, so the copy is converted first. ABGR8888 puts R, G,
    // B, A in that byte order on a little-endian machine, which is what the three checks below
    // read.
    SDL_Surface* c = SDL_ConvertSurface(s, SDL_PIXELFORMAT_ABGR8888);
    // The centre is read because a picture that does not fill the window leaves borders at the
    // edges. Rows are pitch bytes apart, which can be more than the width times 4.
    const uint8_t* mid = static_cast<uint8_t*>(c->pixels) + (c->h / 2) * c->pitch + (c->w / 2) * 4;
    EXPECT_EQ(mid[0], 0xC0);
    EXPECT_EQ(mid[1], 0x40);
    EXPECT_EQ(mid[2], 0x20);
    SDL_DestroySurface(c);
    SDL_DestroySurface(s);
    EXPECT_EQ(live->black_count, 0u);
    ASSERT_EQ(ps2_live_present(live, nullptr, 8, 6, 0), 1);
    EXPECT_EQ(live->black_count, 1u);
    EXPECT_EQ(live->window->picture_width, 1); // the 1 by 1 black picture
}

// A refused present returns 0 and must leave the frame count untouched, so the caller can take 0
// as the sign to stop.
TEST_F(LiveTest, ClosedWindowRefusesThePresent) {
    SDL_Event e{};
    e.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    e.window.windowID = SDL_GetWindowID(live->window->sdl_window);
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(ps2_live_present_swap(live, nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(live->frame_count, 0u);
}

TEST_F(LiveTest, QuitRefusesThePresent) {
    SDL_Event e{};
    e.type = SDL_EVENT_QUIT;
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(present(), 0);
    EXPECT_EQ(live->frame_count, 0u);
    EXPECT_EQ(live->pictures, 0u);
}

TEST_F(LiveTest, SwapExchangesBuffers) {
    uint64_t cap = 12;
    // The buffer is from malloc because it changes owner: after the exchange the pacer holds it
    // and the caller gets back the pacer's former one. The capacity counts pixels, so 4 by 3 needs
    // 12 of them and 48 bytes.
    uint32_t* mine = static_cast<uint32_t*>(std::malloc(cap * 4));
    std::memset(mine, 0x7F, cap * 4);
    uint32_t* given = mine;
    ASSERT_EQ(ps2_live_present_swap(live, &mine, &cap, 4, 3, 0), 1);
    EXPECT_EQ(live->pixels, given);
    EXPECT_EQ(live->capacity, 12u);
    EXPECT_EQ(mine, nullptr); // the pacer had no buffer yet
    EXPECT_EQ(cap, 0u);
    EXPECT_EQ(live->width, 4u);
    // Too small for the picture: black, buffers stay.
    uint64_t small = 2;
    // Two pixels cannot hold 4 by 3, so no exchange happens. That matters here, as this array is
    // on the stack and must not end up with the pacer.
    uint32_t two[2] = {};
    uint32_t* p = two;
    ASSERT_EQ(ps2_live_present_swap(live, &p, &small, 4, 3, 0), 1);
    EXPECT_EQ(p, two);
    EXPECT_EQ(live->width, 0u);
    EXPECT_EQ(live->black_count, 1u);
    // A null buffer pointer keeps what the pacer holds.
    live->width = 4;
    live->height = 3;
    ASSERT_EQ(ps2_live_present_swap(live, nullptr, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(live->width, 4u);
    EXPECT_EQ(live->black_count, 1u);
}

// The callbacks are plain functions and report through these globals, so SetUp clears them before
// each test.
int scale_calls, native_calls, last_multiple, native_w, native_h;
int set_scale(void*, int m) {
    ++scale_calls;
    last_multiple = m;
    // The pacer takes its scale from the returned value; giving back the request means every
    // multiple is accepted.
    return m;
}
void set_native(void*, int w, int h) {
    ++native_calls;
    native_w = w;
    native_h = h;
}

class LiveScaleTest : public LiveTest {
  protected:
    void SetUp() override {
        LiveTest::SetUp();
        scale_calls = native_calls = last_multiple = native_w = native_h = 0;
    }
    // With native, the pacer in auto mode can ask for an exact size in pixels; without it, it has
    // whole multiples through set_scale alone.
    void menu(bool native, int initial = 0, const char* path = nullptr) {
        Ps2LiveMenu m{nullptr, set_scale, initial, path, native ? set_native : nullptr};
        ps2_live_menu(live, &m);
    }
    // Starts from the options in force, so a test changes just the fields it names. The call also
    // resets the dynamic scale, so use it before the late pictures, not between them.
    void display(void (*change)(Ps2DisplaySettings&)) {
        Ps2DisplaySettings s = ps2_live_options(live);
        change(s);
        ps2_live_display(live, &s);
    }
    // One window of 120 pictures with `late` of them 10 ms late.
    void window_of(int late) {
        for (int i = 0; i < 120; ++i) {
            at(live->pictures, i < late ? 10 * kMs : 0);
            ASSERT_EQ(present(), 1);
        }
    }
};

TEST_F(LiveScaleTest, MenuStartsTheScale) {
    menu(false, 3);
    EXPECT_EQ(live->internal_scale, 3);
    EXPECT_EQ(live->scale, 3);
    menu(false, 7); // anything else is auto, asked at 1
    EXPECT_EQ(live->internal_scale, 0);
    EXPECT_EQ(last_multiple, 1);
    Ps2LiveMenu none{};
    ps2_live_menu(live, &none);
    EXPECT_EQ(live->scale, 1);
}

TEST_F(LiveScaleTest, NativeSizeFollowsTheWindow) {
    menu(true);
    display([](Ps2DisplaySettings& s) {
        s.width = 1920;
        s.height = 1080;
    });
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_w, 1440); // 4:3 in 1920 by 1080
    EXPECT_EQ(native_h, 1080);
    // This rounds to the nearest multiple: 1304 / 448 is 2.9, cut to 2, as 1080 lines are 2.4
    // times 448.
    EXPECT_EQ(live->scale, 2); // (1080 + 224) / 448
    EXPECT_EQ(live->scale_changes, 0u); // the first native size is no change
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_calls, 1);
    ASSERT_EQ(present(1), 1); // PAL lines: the same size, no new call
    EXPECT_EQ(native_calls, 1);
    EXPECT_EQ(live->scale, 2);

    ps2_live_set_max_scale(live, 1);
    ASSERT_EQ(present(), 1);
    // A cap of 1 limits the picture to 448 lines, and the width shrinks with it to 597, so the 4:3
    // shape stays.
    EXPECT_EQ(native_calls, 2);
    EXPECT_EQ(native_h, 448);
    EXPECT_EQ(native_w, 1440 * 448 / 1080);
    EXPECT_EQ(live->scale, 1);

    display([](Ps2DisplaySettings& s) {
        s.width = 160;
        s.height = 120;
    });
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_h, 120);
    // (120 + 224) / 448 is 0, which is raised to 1.
    EXPECT_EQ(live->scale, 1); // at least 1
    EXPECT_EQ(live->scale_changes, 1u);
}

// Whatever the window, the native size asks for at most 4 times the lines.
TEST_F(LiveScaleTest, NativeSizeNeverExceedsFourTimesTheLines) {
    menu(true);
    display([](Ps2DisplaySettings& s) {
        s.width = 3840;
        s.height = 2160;
    });
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_h, 4 * 448);
    // The 4:3 picture in this window is 2880 by 2160. It is cut to 1792 lines, and the width to
    // 2880 * 1792 / 2160 = 2389.
    EXPECT_EQ(native_w, 2880 * 4 * 448 / 2160);
    EXPECT_EQ(live->scale, 4);
    ASSERT_EQ(present(1), 1); // PAL: 4 times 512 lines
    EXPECT_EQ(native_h, 2048);
    ps2_live_set_max_scale(live, 6); // a larger profile cap changes nothing
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_h, 4 * 448);
}

TEST_F(LiveScaleTest, MultipleFollowsTheWindow) {
    menu(false);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->scale, 1); // 120 lines / 448
    EXPECT_EQ(live->scale_changes, 0u);
    display([](Ps2DisplaySettings& s) {
        s.width = 1920;
        s.height = 1080;
    });
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->scale, 2);
    EXPECT_EQ(live->scale_changes, 1u);
    ps2_live_set_max_scale(live, 1);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->scale, 1);
}

// A window is bad with more than 12 late pictures of 120, and it takes two in a row to act. The
// native size then drops by an eighth, from 8/8 to 7/8, and the count of bad windows starts over.
TEST_F(LiveScaleTest, TwoBadWindowsLowerTheNativeFactor) {
    menu(true);
    display([](Ps2DisplaySettings& s) { s.dynamic_scale = 1; });
    window_of(13);
    EXPECT_EQ(live->bad_windows, 1);
    EXPECT_EQ(live->factor, 8);
    window_of(13);
    EXPECT_EQ(live->factor, 7);
    EXPECT_EQ(live->scale_downs, 1u);
    EXPECT_EQ(live->bad_windows, 0);
    ASSERT_EQ(present(), 1);
    // 105 lines. The lower factor reaches the callback with the next present, not at the moment
    // the window closes.
    EXPECT_EQ(native_h, 120 * 7 / 8);
    EXPECT_EQ(live->scale_changes, 1u);
    window_of(12); // 12 of 120 is still good
    EXPECT_EQ(live->bad_windows, 0);
}

TEST_F(LiveScaleTest, DynamicScaleOffChangesNothing) {
    menu(true);
    window_of(13);
    window_of(13);
    window_of(13);
    EXPECT_EQ(live->factor, 8);
    EXPECT_EQ(live->scale_downs, 0u);
    // Bad windows are still counted with the option off, and the count runs past two because no
    // step down resets it.
    EXPECT_EQ(live->bad_windows, 3);
}

TEST_F(LiveScaleTest, LateStallsDoNotCountAsBad) {
    menu(true);
    display([](Ps2DisplaySettings& s) { s.dynamic_scale = 1; });
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 120; ++i) {
            // 20 late pictures of 120 would be well over the 12 allowed, but at 60 ms each is a
            // stall, such as a load, which a smaller picture would not cure.
            at(live->pictures, i < 20 ? 60 * kMs : 0); // stalls, not lateness
            ASSERT_EQ(present(), 1);
        }
    EXPECT_EQ(live->factor, 8);
    EXPECT_GE(live->stalls, 40u);
}

// An explicit scale goes down one whole multiple, 3 to 2, and is asked for through set_scale as
// soon as the second bad window closes.
TEST_F(LiveScaleTest, ExplicitScaleStepsDownThroughTheCallback) {
    menu(false, 3);
    display([](Ps2DisplaySettings& s) { s.dynamic_scale = 1; });
    window_of(13);
    window_of(13);
    EXPECT_EQ(live->scale, 2);
    EXPECT_EQ(last_multiple, 2);
    EXPECT_EQ(live->scale_downs, 1u);
}

TEST_F(LiveScaleTest, AutoWithoutNativeLowersTheCap) {
    menu(false);
    display([](Ps2DisplaySettings& s) {
        s.width = 1920;
        s.height = 1080;
        s.dynamic_scale = 1;
    });
    window_of(13);
    window_of(13);
    // The cap falls to one below the scale in use, which is 2 at 1080 lines, not to one below its
    // starting value of 4. The scale itself follows at the next present.
    EXPECT_EQ(live->auto_cap, 1);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(live->scale, 1);
}

TEST_F(LiveScaleTest, DisplayResetsTheDynamicScale) {
    menu(true);
    display([](Ps2DisplaySettings& s) { s.dynamic_scale = 1; });
    window_of(13);
    window_of(13);
    ASSERT_EQ(live->factor, 7);
    live->auto_cap = 2;
    // Any change through ps2_live_display gives the dynamic scale a fresh start, even one
    // unrelated to the size, as the load of the new setup is not known yet.
    display([](Ps2DisplaySettings& s) { s.fullscreen = 1; });
    EXPECT_EQ(live->factor, 8);
    EXPECT_EQ(live->auto_cap, 4);
    EXPECT_EQ(live->bad_windows, 0);
}

TEST_F(LiveScaleTest, DisplayTakesTheInternalScale) {
    menu(true);
    display([](Ps2DisplaySettings& s) { s.internal_scale = 3; });
    EXPECT_EQ(live->scale, 3);
    EXPECT_EQ(live->internal_scale, 3);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_calls, 0); // explicit: no native sizes
    // A negative scale is asked for as 1.
    display([](Ps2DisplaySettings& s) { s.internal_scale = -1; });
    EXPECT_EQ(last_multiple, 1);
    live->factor = 5;
    display([](Ps2DisplaySettings& s) { s.internal_scale = 0; });
    EXPECT_EQ(live->factor, 8);
    // Forgetting the last native size makes the next present call set_native again, although the
    // window has not changed.
    EXPECT_EQ(live->native_width, 0);
    ASSERT_EQ(present(), 1);
    EXPECT_EQ(native_calls, 1);
}

class LiveWriteBackTest : public LiveScaleTest {
  protected:
    void SetUp() override {
        LiveScaleTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("live_wb_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "display.ini").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        LiveScaleTest::TearDown();
    }
    void pictures(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(present(), 1);
    }
    std::filesystem::path dir;
    std::string path;
};

// The pacer compares the window's settings with the remembered ones every 30 pictures, starting at
// picture 0, and writes them if they differ. The change is made directly in the window's settings,
// past ps2_live_display, so this check is what finds it.
TEST_F(LiveWriteBackTest, ChangesReachTheFileWithin30Pictures) {
    live->pace_on = 0;
    menu(false, 0, path.c_str());
    pictures(1); // picture 0: remembered, not written
    EXPECT_FALSE(std::filesystem::exists(path));
    live->window->settings.fullscreen = 1; // as F11 does
    pictures(29);
    EXPECT_FALSE(std::filesystem::exists(path));
    pictures(1); // picture 30
    Ps2DisplaySettings read;
    ps2_display_defaults(&read);
    char err[300];
    ASSERT_EQ(ps2_display_load(path.c_str(), &read, err, sizeof err), 1) << err;
    EXPECT_EQ(read.fullscreen, 1);
    // The width was not touched; finding it shows that the settings are written as a whole.
    EXPECT_EQ(read.width, 160);

    // Made and undone between two checks: not written.
    std::filesystem::remove(path);
    live->window->settings.filter = 1;
    // These are pictures 31 to 40, so the change is undone before the check at 60, which the next
    // 30 pictures pass.
    pictures(10);
    live->window->settings.filter = 0;
    pictures(30);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(live->factor, 8); // write-backs leave the dynamic scale alone
}

TEST_F(LiveWriteBackTest, EmptyPathNeverWrites) {
    live->pace_on = 0;
    menu(false, 0, "");
    pictures(1);
    live->window->settings.fullscreen = 1;
    // Enough pictures to pass the checks at 30 and 60.
    pictures(60);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

int quit_after;
// Sleeps as the fake clock does, so the sleep is recorded, then posts the quit event on the sleep
// that brings quit_after to 0. This lets a test end a loop that otherwise runs until the user
// closes the window.
void sleep_then_quit(void* u, uint64_t ns) {
    FakeClock::sleep(u, ns);
    if (--quit_after == 0) {
        SDL_Event e{};
        e.type = SDL_EVENT_QUIT;
        SDL_PushEvent(&e);
    }
}

TEST_F(LiveTest, HoldShowsTheLastPictureUntilClosed) {
    ps2_live_set_clock(live, FakeClock::read, sleep_then_quit, &clock);
    live->bench_on = 1;
    // Picture 0 is due at once and does not sleep, so the three sleeps counted below all come from
    // the hold.
    ASSERT_EQ(present(), 1);
    quit_after = 3;
    EXPECT_EQ(ps2_live_hold(live), 0);
    EXPECT_EQ(clock.sleeps.size(), 3u);
    EXPECT_EQ(clock.sleeps[1], 16 * kMs);
    EXPECT_EQ(live->bench_count, 3u); // three holds after the present
    EXPECT_EQ(live->window->picture_width, 4);
}

} // namespace

namespace {

// A GS showing an 8 by 6 picture of random CT32 pixels (4x horizontal
// magnification, so DISPLAY2 is 32 wide).
struct ShownGs {
    // The GS works directly on this memory through the pointer given to ps2_gs_init, so the vector
    // must not be resized, and a copied ShownGs would still point into the first one.
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    ShownGs() {
        ps2_gs_init(&gs, mem.data());
        uint32_t seed = 108;
        for (uint32_t& v : mem)
            v = seed = seed * 1664525u + 1013904223u;
        ps2_gs_priv_write(&gs, 0x00, 2);                                 // PMODE: circuit 2
        ps2_gs_priv_write(&gs, 0x90, 0 | 1u << 9 | uint64_t{0} << 15); // DISPFB2: fbp 0, fbw 1, CT32
        // The width field holds 31, so 32 units, and the magnification field 3 means 4 units per
        // pixel: 32 / 4 = 8 pixels. The height field 5 means 6 lines.
        ps2_gs_priv_write(&gs, 0xA0, uint64_t{3} << 23 | uint64_t{31} << 32 | uint64_t{5} << 44);
    }
    // Asks twice: first without a buffer, for the size alone, then with one that fits. The
    // capacity is in pixels, not bytes.
    std::vector<uint32_t> expected() {
        uint32_t w = 0, h = 0;
        ps2_gs_display(&gs, nullptr, 0, &w, &h);
        std::vector<uint32_t> px(size_t{w} * h);
        ps2_gs_display(&gs, reinterpret_cast<uint8_t*>(px.data()), px.size(), &w, &h);
        return px;
    }
};

TEST(LiveCapture, ReadsTheDisplayedPictureIntoAGrowingBuffer) {
    ShownGs g;
    std::vector<uint32_t> want = g.expected();
    ASSERT_EQ(want.size(), 48u);
    uint32_t* buf = nullptr;
    uint64_t cap = 0;
    uint32_t w = 0, h = 0;
    // Starting from a null buffer with capacity 0, the capture allocates what the picture needs,
    // 48 pixels. The caller owns the buffer and frees it.
    ASSERT_EQ(ps2_live_capture(&g.gs, &buf, &cap, &w, &h, 0), 1);
    EXPECT_EQ(w, 8u);
    EXPECT_EQ(h, 6u);
    EXPECT_EQ(cap, 48u);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), buf));
    uint32_t* same = buf;
    ASSERT_EQ(ps2_live_capture(&g.gs, &buf, &cap, &w, &h, 0), 1);
    EXPECT_EQ(buf, same); // big enough: not grown again
    std::free(buf);

    ShownGs dark;
    ps2_gs_priv_write(&dark.gs, 0x00, 0); // no circuit on: nothing shown
    buf = nullptr;
    cap = 0;
    // With nothing shown the capture returns 0 and does not allocate.
    EXPECT_EQ(ps2_live_capture(&dark.gs, &buf, &cap, &w, &h, 0), 0);
    EXPECT_EQ(buf, nullptr);
}

// One call captures into the pacer's own buffer and presents it. A GS that shows nothing still
// gives a successful present, as a black picture, so a dark screen does not end the run.
TEST_F(LiveTest, FrameShowsTheGsPicture) {
    ShownGs g;
    std::vector<uint32_t> want = g.expected();
    ASSERT_EQ(ps2_live_frame(live, &g.gs, 0), 1);
    ASSERT_EQ(live->width, 8u);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), live->pixels));
    EXPECT_EQ(live->black_count, 0u);
    EXPECT_EQ(live->window->picture_width, 8);
    ps2_gs_priv_write(&g.gs, 0x00, 0);
    ASSERT_EQ(ps2_live_frame(live, &g.gs, 0), 1);
    EXPECT_EQ(live->black_count, 1u);
}

} // namespace
