// Where pictures land in the window, the automatic resolution multiple, and
// stepping through the window size table.
#include "runner/window/picture_fit.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the window geometry against tables of exact integers, so a change in rounding, in the
// order of steps or in a clamp shows up as a failed row. The small wrappers turn the out-pointer
// functions into ones that return a value, which lets a row compare a whole rectangle or size at
// once. Fitting comes first, then the settings that choose among the fits, then the render
// multiple, and last the size table, whose order the stepping tests rely on. The tests share no
// changing state and can run in any order.
struct Rect {
    int32_t x, y, w, h;
    bool operator==(const Rect&) const = default;
};

// GoogleTest finds this operator through the namespace of Rect and uses it in failure messages;
// without it a mismatch would be shown as raw bytes.
std::ostream& operator<<(std::ostream& o, const Rect& r) {
    return o << r.w << "x" << r.h << " at " << r.x << "," << r.y;
}

Rect fit_ratio(int32_t ow, int32_t oh, int32_t aw, int32_t ah) {
    Rect r{};
    ps2_window_fit_ratio(ow, oh, aw, ah, &r.x, &r.y, &r.w, &r.h);
    return r;
}

Rect fit_integer(int32_t ow, int32_t oh, int32_t lines) {
    Rect r{};
    ps2_window_fit_integer(ow, oh, lines, &r.x, &r.y, &r.w, &r.h);
    return r;
}

// The side that limits the fit is kept whole, the other is derived from it and rounded down, and
// half the leftover becomes the offset. For 1001x600 at 4:3 the height limits: the width is
// 600*4/3 = 800, and the 201 spare columns give x = 100. Rounding down may leave nothing: 1x1 at
// 4:3 has height 3/4, which is 0.
TEST(PictureFit, AspectFit) {
    struct {
        int32_t ow, oh, aw, ah;
        Rect want;
    } cases[] = {
        {1920, 1080, 4, 3, {240, 0, 1440, 1080}},
        {1920, 1080, 16, 9, {0, 0, 1920, 1080}},
        {1920, 1080, 16, 10, {96, 0, 1728, 1080}},
        {1280, 1024, 16, 9, {0, 152, 1280, 720}},
        {1280, 1024, 4, 3, {0, 32, 1280, 960}},
        {640, 480, 4, 3, {0, 0, 640, 480}},
        // Odd bars: the extra pixel goes right and bottom.
        {1001, 600, 4, 3, {100, 0, 800, 600}},
        {640, 483, 4, 3, {0, 1, 640, 480}},
        {1366, 768, 4, 3, {171, 0, 1024, 768}},
        // Tiny and empty outputs.
        {1, 1, 4, 3, {0, 0, 1, 0}},
        {3, 1, 16, 9, {1, 0, 1, 1}},
        {0, 0, 4, 3, {0, 0, 0, 0}},
        {0, 720, 4, 3, {0, 360, 0, 0}},
        // Huge outputs: products in 64 bits.
        {INT32_MAX, INT32_MAX, 16, 9, {0, 469762048, INT32_MAX, 1207959551}},
        {INT32_MAX, 1000, 4, 3, {1073741157, 0, 1333, 1000}},
        // A ratio that is not positive is 4:3.
        {1920, 1080, 0, 0, {240, 0, 1440, 1080}},
        {1920, 1080, -16, 9, {240, 0, 1440, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ow) + "x" + std::to_string(c.oh) + " " + std::to_string(c.aw) + ":" +
                     std::to_string(c.ah));
        EXPECT_EQ(fit_ratio(c.ow, c.oh, c.aw, c.ah), c.want);
    }
    // The plain fit takes no ratio and must agree with the 4:3 row for the same output.
    Rect r{};
    ps2_window_fit(1920, 1080, &r.x, &r.y, &r.w, &r.h);
    EXPECT_EQ(r, (Rect{240, 0, 1440, 1080}));
}

// The 4:3 fit is made first, its height is cut to a whole multiple of the line count, and the
// width follows from the new height. For 1920x1080 with 448 lines, 1080/448 gives 2, so the height
// is 896, the width 896*4/3 = 1194 and the offsets 363 and 92. The multiple comes from the fitted
// height, not the output's: 641x481 fits to 480 lines, which holds 448 once.
TEST(PictureFit, IntegerFit) {
    struct {
        int32_t ow, oh, lines;
        Rect want;
    } cases[] = {
        {1920, 1080, 448, {363, 92, 1194, 896}},
        {1920, 1080, 512, {277, 28, 1365, 1024}},
        {1920, 1080, 224, {363, 92, 1194, 896}},
        {1920, 1080, 1080, {240, 0, 1440, 1080}},
        // Below one multiple the fit is left as it is.
        {1920, 1080, 1200, {240, 0, 1440, 1080}},
        {100, 50, 448, {17, 0, 66, 50}},
        {1920, 1080, 0, {240, 0, 1440, 1080}},
        {1920, 1080, -448, {240, 0, 1440, 1080}},
        {640, 480, 480, {0, 0, 640, 480}},
        {641, 481, 448, {22, 16, 597, 448}},
        {3840, 2160, 448, {725, 184, 2389, 1792}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ow) + "x" + std::to_string(c.oh) + " lines " + std::to_string(c.lines));
        EXPECT_EQ(fit_integer(c.ow, c.oh, c.lines), c.want);
    }
}

// The settings object is changed step by step, so each expectation depends on the assignments
// before it and the order of the lines matters.
TEST(PictureFit, PlacementFollowsTheSettings) {
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    auto place = [&](int32_t ow, int32_t oh, int32_t lines) {
        // Starts at -1 so that the all-zero results expected at the end prove the outputs were
        // written, not merely left alone.
        Rect r{-1, -1, -1, -1};
        ps2_picture_place(&s, ow, oh, lines, &r.x, &r.y, &r.w, &r.h);
        return r;
    };
    EXPECT_EQ(place(1920, 1080, 448), (Rect{240, 0, 1440, 1080}));
    s.integer_scale = 1;
    EXPECT_EQ(place(1920, 1080, 448), (Rect{363, 92, 1194, 896}));
    // Aspect 1 is 16:9 and still goes through the whole multiple: 896 lines give 896*16/9 = 1592
    // columns, centred at x = 164.
    s.aspect = 1;
    EXPECT_EQ(place(1920, 1080, 448), (Rect{164, 92, 1592, 896}));
    s.integer_scale = 0;
    EXPECT_EQ(place(1920, 1080, 448), (Rect{0, 0, 1920, 1080}));
    // Aspect 2 is 16:10, so a width of 1280 gives 800 lines with bars of 112.
    s.aspect = 2;
    EXPECT_EQ(place(1280, 1024, 512), (Rect{0, 112, 1280, 800}));
    // A value outside the known aspects falls back to 4:3.
    s.aspect = 7;
    EXPECT_EQ(place(1920, 1080, 448), (Rect{240, 0, 1440, 1080}));
    // An unknown or empty output size places nothing.
    EXPECT_EQ(place(0, 1080, 448), (Rect{}));
    EXPECT_EQ(place(1920, -1, 448), (Rect{}));
}

TEST(PictureFit, AutoScale) {
    struct {
        int32_t ow, oh, lines, want;
    } cases[] = {
        {1920, 1080, 448, 2}, {3840, 2160, 448, 4}, {5120, 2880, 448, 4}, {800, 400, 448, 1},
        {1280, 1024, 448, 2}, {640, 448, 448, 1},   {2560, 1440, 448, 3}, {2560, 1440, 512, 2},
        {0, 1080, 448, 1},    {1920, -1, 448, 1},   {1920, 1080, 0, 1},   {INT32_MAX, INT32_MAX, 1, 4},
        {1792, 4000, 448, 3}, // a tall output: the 4:3 height comes from the width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ow) + "x" + std::to_string(c.oh) + " lines " + std::to_string(c.lines));
        EXPECT_EQ(ps2_window_auto_scale(c.ow, c.oh, c.lines), c.want);
    }
}

using Size = std::pair<int32_t, int32_t>;

// Ordered by area, not by width: 1176x664 has 780864 pixels and so precedes 1024x768 with 786432.
// Stepping from a size outside the table depends on this order, so a new entry must go in by its
// area.
const Size kTable[] = {
    {640, 480},   {800, 600},   {960, 720},   {1176, 664},  {1024, 768},  {1280, 720},
    {1280, 768},  {1152, 864},  {1280, 800},  {1360, 768},  {1366, 768},  {1280, 960},
    {1440, 900},  {1280, 1024}, {1600, 900},  {1440, 1080}, {1600, 1024}, {1680, 1050},
    {1600, 1200}, {1920, 1080}, {1920, 1200}, {1920, 1440}, {2560, 1440}, {3840, 2160},
};

Size size_at(int index) {
    Size s;
    ps2_window_size(index, &s.first, &s.second);
    return s;
}

// The limits default to 0, which means no limit.
Size next(Size from, int direction, int32_t lw = 0, int32_t lh = 0) {
    Size s;
    ps2_window_next_size(from.first, from.second, direction, lw, lh, &s.first, &s.second);
    return s;
}

TEST(WindowSizes, TableInSteppingOrder) {
    ASSERT_EQ(ps2_window_size_count(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(size_at(i), kTable[i]) << i;
    // An index on either side of the table gives the first size instead of failing.
    EXPECT_EQ(size_at(-1), Size(640, 480));
    EXPECT_EQ(size_at(24), Size(640, 480));
    // Without limits, stepping walks the whole table in order and wraps.
    Size up = kTable[0], down = kTable[0];
    // Both walks feed each result into the next call, so one wrong step spoils the rest. After 24
    // steps each must be back at entry 0; going down, step 1 already wraps to entry 23.
    for (int i = 1; i <= 24; ++i) {
        up = next(up, 1);
        down = next(down, -1);
        EXPECT_EQ(up, kTable[i % 24]) << i;
        EXPECT_EQ(down, kTable[(24 - i) % 24]) << i;
    }
}

// Width and height limits act separately: with only a width limit of 1280, nothing after 1280x1024
// fits and the step wraps to 640x480. A size outside the table is placed by its area: 1000x700 has
// 700000 pixels, between 960x720 and 1176x664, so it steps to one or the other.
TEST(WindowSizes, Stepping) {
    struct {
        Size from;
        int direction;
        int32_t lw, lh;
        Size want;
    } cases[] = {
        {{960, 720}, 1, 0, 0, {1176, 664}},
        {{640, 480}, -1, 0, 0, {3840, 2160}},
        {{3840, 2160}, 1, 0, 0, {640, 480}},
        {{3840, 2160}, 7, -5, -5, {640, 480}}, // any direction >= 0 steps up; limits <= 0 do not filter
        {{1176, 664}, -3, 0, 0, {960, 720}},
        // Limits: only the entries that fit, still in table order.
        {{1280, 768}, 1, 1366, 768, {1360, 768}},
        {{1360, 768}, 1, 1366, 768, {1366, 768}},
        {{1366, 768}, 1, 1366, 768, {640, 480}},
        {{640, 480}, -1, 1366, 768, {1366, 768}},
        {{1280, 1024}, 1, 1280, 0, {640, 480}},
        {{1280, 1024}, -1, 0, 1024, {1440, 900}},
        // Sizes not in the table (or filtered out) step by area.
        {{1000, 700}, 1, 0, 0, {1176, 664}},
        {{1000, 700}, -1, 0, 0, {960, 720}},
        {{5000, 5000}, 1, 0, 0, {640, 480}},
        {{10, 10}, -1, 0, 0, {3840, 2160}},
        {{1920, 1080}, 1, 1600, 1200, {640, 480}},
        {{1920, 1080}, -1, 1600, 1200, {1600, 1200}},
        {{1366, 768}, 1, 1280, 0, {1280, 960}},
        // No entry fits: always 640 by 480.
        {{640, 480}, 1, 600, 400, {640, 480}},
        {{640, 480}, -1, 600, 400, {640, 480}},
        {{1920, 1080}, 1, 600, 400, {640, 480}},
        {{100, 100}, -1, 600, 400, {640, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.first) + "x" + std::to_string(c.from.second) + " dir " +
                     std::to_string(c.direction) + " limit " + std::to_string(c.lw) + "x" + std::to_string(c.lh));
        EXPECT_EQ(next(c.from, c.direction, c.lw, c.lh), c.want);
    }
}

} // namespace

// A window larger than the usable display area shrinks with its aspect; one
// that fits, or an unknown area, keeps its size.
TEST(WindowSizes, FitToTheUsableArea) {
    // The tighter side sets the scale and the other is rounded down: 1440x1080 in 1280x800 becomes
    // 800 lines and 800*1440/1080 = 1066 columns. Unlike the picture fit, a side never reaches 0
    // here: 16384x48 in 100x100 would round to no lines and is kept at 1.
    struct {
        Size want, area, got;
    } cases[] = {
        {{1440, 1080}, {1280, 800}, {1066, 800}},    {{1440, 1080}, {1280, 768}, {1024, 768}},
        {{1440, 1080}, {1920, 1080}, {1440, 1080}},  {{16384, 16384}, {1280, 800}, {800, 800}},
        {{16384, 16384}, {1024, 768}, {768, 768}},   {{3840, 1080}, {1280, 800}, {1280, 360}},
        {{1440, 1080}, {0, 0}, {1440, 1080}},        {{1440, 1080}, {-5, 800}, {1440, 1080}},
        {{16384, 64}, {1024, 768}, {1024, 4}},       {{64, 16384}, {1024, 768}, {3, 768}},
        {{16384, 48}, {100, 100}, {100, 1}},
    };
    for (const auto& c : cases) {
        Size got;
        ps2_window_fit_area(c.want.first, c.want.second, c.area.first, c.area.second, &got.first, &got.second);
        EXPECT_EQ(got, c.got) << c.want.first << "x" << c.want.second << " in " << c.area.first << "x"
                              << c.area.second;
    }
}
