/*
 * Integer geometry for placing a picture in an output, choosing a resolution multiple and stepping
 * through window sizes. The placement functions share ps2_window_fit_ratio, with fit_integer
 * trimming its result to whole multiples of the line count and centring again. The size functions
 * read one constant table whose order decides the steps. Nothing is kept between calls, and
 * results go out through pointers that must not be null.
 */
#include "runner/window/picture_fit.h"

namespace {

// The order is the stepping order, not sorted: 1176x664 sits after 960x720.
const int32_t kSizes[24][2] = {
    {640, 480},   {800, 600},   {960, 720},   {1176, 664},  {1024, 768},  {1280, 720},
    {1280, 768},  {1152, 864},  {1280, 800},  {1360, 768},  {1366, 768},  {1280, 960},
    {1440, 900},  {1280, 1024}, {1600, 900},  {1440, 1080}, {1600, 1024}, {1680, 1050},
    {1600, 1200}, {1920, 1080}, {1920, 1200}, {1920, 1440}, {2560, 1440}, {3840, 2160},
};
// Must equal the table's first dimension, since it bounds both the index check and the candidate
// list in ps2_window_next_size.
constexpr int kCount = 24;

void centre(int32_t ow, int32_t oh, int32_t w, int32_t h, int32_t* x, int32_t* y) {
    *x = (ow - w) / 2;
    *y = (oh - h) / 2;
}

void fit_integer(int32_t ow, int32_t oh, int32_t aw, int32_t ah, int32_t lines, int32_t* x, int32_t* y, int32_t* w,
                 int32_t* h) {
    // For 1920x1080, 4:3 and 448 lines this gives 1440x1080; the height is then cut to 896, the
    // width becomes 1194, and the corner moves to 363, 92.
    ps2_window_fit_ratio(ow, oh, aw, ah, x, y, w, h);
    if (lines <= 0 || *h < lines)
        return;
    if (aw <= 0 || ah <= 0)
        aw = 4, ah = 3;
    *h -= *h % lines;
    *w = static_cast<int32_t>(int64_t{*h} * aw / ah);
    centre(ow, oh, *w, *h, x, y);
}

int64_t area(const int32_t* size) { return int64_t{size[0]} * size[1]; }

} // namespace

extern "C" {

void ps2_window_fit_ratio(int32_t ow, int32_t oh, int32_t aw, int32_t ah, int32_t* x, int32_t* y, int32_t* w,
                          int32_t* h) {
    if (aw <= 0 || ah <= 0)
        aw = 4, ah = 3;
    // Cross-multiplying compares the two ratios without rounding: 1920 * 3 > 1080 * 4, so the
    // height is filled and the bars go left and right.
    if (int64_t{ow} * ah > int64_t{oh} * aw) {
        *h = oh;
        *w = static_cast<int32_t>(int64_t{oh} * aw / ah);
    } else {
        *w = ow;
        *h = static_cast<int32_t>(int64_t{ow} * ah / aw);
    }
    centre(ow, oh, *w, *h, x, y);
}

void ps2_window_fit(int32_t ow, int32_t oh, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
    ps2_window_fit_ratio(ow, oh, 4, 3, x, y, w, h);
}

void ps2_window_fit_integer(int32_t ow, int32_t oh, int32_t lines, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
    fit_integer(ow, oh, 4, 3, lines, x, y, w, h);
}

void ps2_picture_place(const Ps2DisplaySettings* s, int32_t ow, int32_t oh, int32_t lines, int32_t* x, int32_t* y,
                       int32_t* w, int32_t* h) {
    *x = *y = *w = *h = 0;
    if (ow <= 0 || oh <= 0)
        return;
    int32_t aw, ah;
    ps2_aspect_ratio(s->aspect, &aw, &ah);
    // Zero lines switches the trimming off in fit_integer.
    fit_integer(ow, oh, aw, ah, s->integer_scale ? lines : 0, x, y, w, h);
}

int ps2_window_auto_scale(int32_t ow, int32_t oh, int32_t lines) {
    if (ow <= 0 || oh <= 0 || lines <= 0)
        return 1;
    // The height of the 4:3 fit: 1080 for a 1920x1080 output, which holds 448 lines twice.
    int64_t d = int64_t{ow} * 3 > int64_t{oh} * 4 ? oh : int64_t{ow} * 3 / 4;
    if (d < lines)
        return 1;
    int64_t m = d / lines;
    return m > 4 ? 4 : static_cast<int>(m);
}

void ps2_window_fit_area(int32_t want_w, int32_t want_h, int32_t area_w, int32_t area_h, int32_t* w, int32_t* h) {
    *w = want_w;
    *h = want_h;
    if (area_w <= 0 || area_h <= 0 || want_w <= 0 || want_h <= 0 || (want_w <= area_w && want_h <= area_h))
        return;
    if (int64_t{want_w} * area_h > int64_t{want_h} * area_w) {
        *w = area_w;
        *h = static_cast<int32_t>(int64_t{want_h} * area_w / want_w);
    } else {
        *h = area_h;
        *w = static_cast<int32_t>(int64_t{want_w} * area_h / want_h);
    }
    *w = *w < 1 ? 1 : *w;
    *h = *h < 1 ? 1 : *h;
}

int ps2_window_size_count(void) { return kCount; }

void ps2_window_size(int index, int32_t* w, int32_t* h) {
    const int32_t* s = index >= 0 && index < kCount ? kSizes[index] : kSizes[0];
    *w = s[0];
    *h = s[1];
}

void ps2_window_next_size(int32_t w, int32_t h, int direction, int32_t limit_w, int32_t limit_h, int32_t* out_w,
                          int32_t* out_h) {
    const int32_t* list[kCount];
    int n = 0;
    for (const auto& s : kSizes)
        if ((limit_w <= 0 || s[0] <= limit_w) && (limit_h <= 0 || s[1] <= limit_h))
            list[n++] = s;
    // Keeps at least one candidate, so the modulo and the end entries below are valid even under
    // limits smaller than the whole table.
    if (n == 0)
        list[n++] = kSizes[0];

    const int32_t* pick = nullptr;
    // Adding n before subtracting 1 keeps the backward index from going negative at the first
    // entry.
    for (int i = 0; i < n && !pick; ++i)
        if (list[i][0] == w && list[i][1] == h)
            pick = direction >= 0 ? list[(i + 1) % n] : list[(i + n - 1) % n];
    // Areas rise along the table, so the first larger or last smaller entry is also the nearest.
    // 1000x700 steps up to 1176x664 and down to 960x720; a new entry has to keep that order.
    if (!pick) {
        int64_t a = int64_t{w} * h;
        if (direction >= 0) {
            for (int i = 0; i < n && !pick; ++i)
                if (area(list[i]) > a)
                    pick = list[i];
            if (!pick)
                pick = list[0];
        } else {
            for (int i = n; i-- > 0 && !pick;)
                if (area(list[i]) < a)
                    pick = list[i];
            if (!pick)
                pick = list[n - 1];
        }
    }
    *out_w = pick[0];
    *out_h = pick[1];
}

} // extern "C"
