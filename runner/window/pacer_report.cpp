/*
 * Turns the frame pacer's running state into log lines and numbers: a cadence line, a summary per
 * 3600 pictures, statistics of picture intervals and a plain copy of the counters. What has to
 * last between calls sits in Ps2Live, without locks, so recording and reporting belong on one
 * thread. The cadence line classifies the two rates first and is printed when its inputs change.
 * The bench has two stages: ps2_live_bench_record gathers intervals in a growing array, and
 * ps2_live_bench later summarises a sorted copy.
 */
#include "runner/window/pacer_report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr uint64_t kBenchStart = 65536;

// Values other than 0 and 2 read as "on", a negative one included.
const char* vsync_text(int v) { return v == 0 ? "off" : (v == 2 ? "adaptive" : "on"); }

} // namespace

extern "C" {

void ps2_live_stats(Ps2LiveStats* out, const Ps2Live* l) {
    out->frame_count = l->frame_count;
    out->black_count = l->black_count;
    out->resyncs = l->resyncs;
    out->waited_ns = l->waited_ns;
    out->late = l->late;
    out->late_max_ns = l->late_max_ns;
    out->late_max_at = l->late_max_at;
    out->stalls = l->stalls;
    out->scale_downs = l->scale_downs;
    out->scale_changes = l->scale_changes;
    out->scale = l->scale;
    out->shown = l->shown;
    out->refresh_mhz = l->refresh_mhz;
    out->cap_mhz = l->cap_mhz;
}

// Rates are in thousandths of a hertz. Null outputs are replaced by locals, and both outputs stay
// 0 for results 0 and 3.
int ps2_live_cadence(int refresh_mhz, int game_mhz, uint32_t* refreshes, uint32_t* seconds) {
    uint32_t dummy_r, dummy_s;
    refreshes = refreshes ? refreshes : &dummy_r;
    seconds = seconds ? seconds : &dummy_s;
    *refreshes = *seconds = 0;
    int64_t r = refresh_mhz, g = game_mhz;
    if (r <= 0 || g <= 0)
        return 0;
    // More than 1% slower counts as too slow: 59000 against 60000 gives 5900000 < 5940000, while
    // 59500 passes on to the tests below.
    if (r * 100 < g * 99)
        return 3;
    // Rounds to the nearest whole count, so 119900 over 60000 gives 2 where plain division would
    // give 1.
    int64_t t = (r + g / 2) / g;
    int64_t u = t * g;
    int64_t v = r > u ? r - u : u - r;
    // Even means within 0.5% of a whole multiple. 60000 against 59940 has t = 1 and v = 60, so
    // 12000 <= 59940 holds and seconds is 1000 / 60 = 16. 144000 against 60000 has v = 24000,
    // fails, and reports 144000 / 60000 = 2.
    if (t >= 1 && u >= 200 * v) {
        *refreshes = static_cast<uint32_t>(t);
        *seconds = v ? static_cast<uint32_t>(t * 1000 / v) : 0;
        return 1;
    }
    *refreshes = static_cast<uint32_t>(r / g);
    return 2;
}

void ps2_live_report_cadence(Ps2Live* l, int game) {
    ps2_live_report_cadence_vsync(l, game, ps2_window_vsync_active(l->window));
}

void ps2_live_report_cadence_vsync(Ps2Live* l, int game, int vsync) {
    int refresh = l->refresh_cached, cap = l->cap_mhz;
    // The five values together are the key of the last line printed; the reported flag lets the
    // first call through even when they are all zero.
    if (l->reported && refresh == l->reported_refresh && cap == l->reported_cap && game == l->reported_game &&
        vsync == l->reported_vsync)
        return;
    l->reported = 1;
    l->reported_refresh = refresh;
    l->reported_cap = cap;
    l->reported_game = game;
    l->reported_vsync = vsync;

    char limit[32] = "none";
    if (cap)
        std::snprintf(limit, sizeof limit, "%.2f", cap / 1000.0);
    char message[256];
    uint32_t t = 0, s = 0;
    int kind = ps2_live_cadence(refresh, game, &t, &s);
    // The order matters: without vsync the ratio of the rates says nothing about tearing, and an
    // unknown refresh must be caught before kind is read.
    if (vsync == 0) {
        std::snprintf(message, sizeof message, "VSync off: each picture shown when due, tearing possible");
    } else if (refresh == 0) {
        std::snprintf(message, sizeof message, "refresh unknown");
    } else if (kind == 3) {
        std::snprintf(message, sizeof message,
                      "screen slower than the game: some pictures left out, the game keeps its pace");
    } else if (kind == 1 && s == 0) {
        std::snprintf(message, sizeof message, "even, %u refresh(es) per picture", t);
    } else if (kind == 1) {
        std::snprintf(message, sizeof message,
                      "even, %u refresh(es) per picture, one held a refresh more or less about every %u s (clocks "
                      "differ)",
                      t, s);
    } else {
        std::snprintf(message, sizeof message,
                      "uneven without VRR: pictures held %u or %u refreshes; even with FreeSync/G-Sync (VRR) or a "
                      "screen at %.2f, %.2f Hz...",
                      t, t + 1, 2.0 * game / 1000.0, 4.0 * game / 1000.0);
    }
    std::fprintf(l->log, "live: screen %.2f Hz, game %.2f pictures/s, vsync %s, limit %s: %s\n", refresh / 1000.0,
                 game / 1000.0, vsync_text(vsync), limit, message);
}

void ps2_live_minute_tick(Ps2Live* l) {
    // Minutes are counted in pictures, not by the clock: 3600 pictures take 60 s at 60 per second
    // but 72 s at 50.
    if (++l->minute_pictures <= 3599)
        return;
    ++l->minutes;
    std::fprintf(l->log,
                 "live: minute %llu: frames=%u late_2_50ms=%u stalls=%u worst_ms=%.1f waited_ms=%llu scale=%d "
                 "native=%dx%d\n",
                 static_cast<unsigned long long>(l->minutes), l->minute_pictures, l->minute_late, l->minute_stalls,
                 l->minute_worst_ns / 1e6, static_cast<unsigned long long>(l->minute_waited_ns / 1000000), l->scale,
                 l->native_width, l->native_height);
    std::fflush(l->log);
    l->minute_pictures = l->minute_late = l->minute_stalls = 0;
    l->minute_worst_ns = l->minute_waited_ns = 0;
}

void ps2_live_bench_record(Ps2Live* l) {
    uint64_t now = l->now(l->clock_user);
    // Zero marks that no picture has been timed yet, so the first call just sets the starting
    // point.
    if (l->last_show_ns != 0) {
        uint64_t us = (now - l->last_show_ns) / 1000;
        // Clamped rather than wrapped, so a pause beyond about 71 minutes does not turn into a
        // short interval.
        uint32_t interval = us > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(us);
        if (l->bench_count == l->bench_capacity) {
            uint64_t grown = l->bench_capacity ? l->bench_capacity * 2 : kBenchStart;
            void* p = std::realloc(l->bench, grown * sizeof(uint32_t));
            // After a failed realloc the old block is still valid and owned by l->bench, so
            // pointer and capacity change together on success alone.
            if (p) {
                l->bench = static_cast<uint32_t*>(p);
                l->bench_capacity = grown;
            }
        }
        if (l->bench_count < l->bench_capacity) // a bench that cannot grow drops the interval
            l->bench[l->bench_count++] = interval;
    }
    // Moves on even when the interval was dropped, or the next one would span two pictures.
    l->last_show_ns = now;
}

int ps2_live_bench(const Ps2Live* l, FILE* file, char* text, size_t capacity) {
    if (!l || !l->bench_on || l->bench_count < 2)
        return 0;
    size_t n = l->bench_count;
    // Sorting works on a copy because the recorded array must keep its time order for the file and
    // for later calls.
    uint32_t* sorted = static_cast<uint32_t*>(std::malloc(n * sizeof(uint32_t)));
    if (!sorted)
        return 0;
    if (file)
        for (size_t i = 0; i < n; ++i)
            std::fprintf(file, "%u\n", l->bench[i]);
    std::copy(l->bench, l->bench + n, sorted);
    std::sort(sorted, sorted + n, std::greater<uint32_t>());
    double sum = 0;
    size_t over25 = 0, over50 = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += sorted[i];
        over25 += sorted[i] > 25000;
        over50 += sorted[i] > 50000;
    }
    // Frame rate over the k longest intervals, at least one: 40000 and 20000 us with k = 2 give
    // 2e6 / 60000 = 33.33. It reads sorted, so it has to run before the free.
    auto low_fps = [&](size_t k) {
        k = k < 1 ? 1 : k;
        double worst = 0;
        for (size_t i = 0; i < k; ++i)
            worst += sorted[i];
        return worst > 0 ? k * 1e6 / worst : 0.0;
    };
    // Longest first, so index n / 100 skips the worst 1%: with n = 250 it is the third longest
    // interval.
    double max = sorted[0], p99 = sorted[n / 100];
    double low01 = low_fps(n / 1000), low1 = low_fps(n / 100);
    std::free(sorted);
    if (text && capacity)
        std::snprintf(text, capacity,
                      "pictures=%zu seconds=%.1f avg_fps=%.2f low1_fps=%.2f low01_fps=%.2f min_fps=%.2f "
                      "frame_ms_avg=%.2f p99_ms=%.2f max_ms=%.2f over25ms=%zu over50ms=%zu",
                      n, sum / 1e6, sum > 0 ? n * 1e6 / sum : 0.0, low1, low01, max > 0 ? 1e6 / max : 0.0,
                      sum / n / 1000, p99 / 1000, max / 1000, over25, over50);
    return 1;
}

} // extern "C"
