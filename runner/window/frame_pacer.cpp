/*
 * Shows one picture per console field at the field's due time. Each present call polls the window
 * into seen, puts the picture (or a width of 0 for black) into the Ps2Live, and runs step, which
 * chooses the resolution, writes settings back, waits, and draws if the rate limit lets the
 * picture through. The pictures counter is the time base: picture n is due n periods after
 * base_ns, so it advances for pictures that are not drawn too. Nothing here locks, so a Ps2Live
 * stays on one thread; ps2_live_capture works on its arguments alone and may run elsewhere.
 */
#include "runner/window/frame_pacer.h"

#include "runner/window/pacer_report.h"
#include "runner/window/picture_fit.h"
#include "runtime/ps2_gs.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint64_t kMs = 1000000;
// In pictures: about two seconds at 60 Hz.
constexpr uint32_t kDynamicWindow = 120;
const uint32_t kBlack = 0xFF000000u; // RGBA 0, 0, 0, 255 in memory

uint64_t sdl_now(void*) { return SDL_GetTicksNS(); }

void sdl_sleep(void*, uint64_t ns) { SDL_DelayPrecise(ns); }

uint64_t now_ns(Ps2Live* l) { return l->now(l->clock_user); }

// pal60 changes the timing only: such a game runs at the 60 Hz rate, while console_lines still
// gives it 512 lines.
bool pal50(const Ps2Live* l, int pal) { return pal && !l->pal60; }

// Lateness counted under an old size or scale says nothing about the new one, so the count starts
// again after a change.
void restart_window(Ps2Live* l) {
    l->window_pictures = l->window_late = 0;
    l->bad_windows = 0;
}

bool explicit_scale(int32_t v) { return (v >= 1 && v <= 4) || v == -1; }

int32_t console_lines(int pal) { return pal ? 512 : 448; }

// The pacer picks the internal resolution only for auto with a renderer
// that takes it.
bool chooses_resolution(const Ps2Live* l) { return l->internal_scale == 0 && l->set_scale; }

// The window's events and its answers for this picture, in one call; false
// when the player closed it. The sizes are asked only when the resolution is
// chosen, the refresh rate every 120 pictures.
bool poll_window(Ps2Live* l, int pal) {
    const int32_t lines = chooses_resolution(l) ? console_lines(pal) : 0;
    // step tests the same pictures >= refresh_next to copy the answer, so pictures must not
    // advance between this poll and that test.
    return ps2_window_poll_state(l->window, lines, l->pictures >= l->refresh_next, &l->seen) != 0;
}

// The picture, or black when there is none; nobody sees a headless window.
void draw_picture(Ps2Live* l) {
    if (l->headless)
        return;
    if (l->width && l->height)
        ps2_window_present(l->window, reinterpret_cast<const uint8_t*>(l->pixels), static_cast<int32_t>(l->width),
                           static_cast<int32_t>(l->height));
    else
        ps2_window_present(l->window, reinterpret_cast<const uint8_t*>(&kBlack), 1, 1);
}

// A dynamic-scale window of 120 pictures: two bad ones in a row take one
// step down in resolution, when the player allows it.
void advance_window(Ps2Live* l) {
    if (++l->window_pictures < kDynamicWindow)
        return;
    bool dynamic = l->seen.settings.dynamic_scale != 0;
    // Bad means more than a tenth late: of 120 pictures 12 late ones still pass (120 >= 120), 13
    // do not (120 < 130).
    if (l->window_pictures >= 10ull * l->window_late) {
        l->bad_windows = 0;
    } else if (l->bad_windows == 0) {
        // The first bad window is only remembered; a good one in between clears it.
        l->bad_windows = 1;
    } else {
        bool stepped = false;
        // Auto with a free picture size goes down in eighths and stops at 4, half the window's
        // size. choose_resolution applies the new factor when it next runs.
        if (l->internal_scale == 0 && l->set_native && l->factor > 4 && dynamic) {
            --l->factor;
            stepped = true;
        } else if (l->scale > 1 && l->set_scale && dynamic) {
            // A multiple set by the player is lowered at the renderer at once. In auto without
            // set_native only the cap drops, because choose_resolution would raise a lowered scale
            // again at the next picture.
            if (explicit_scale(l->internal_scale)) {
                l->scale = l->set_scale(l->user, l->scale - 1);
                stepped = true;
            } else if (!l->set_native) {
                l->auto_cap = l->scale - 1;
                stepped = true;
            }
        }
        if (stepped) {
            // After a step two more bad windows are needed for the next one, which gives the new
            // resolution time to show its effect.
            l->bad_windows = 0;
            ++l->scale_downs;
        } else {
            ++l->bad_windows;
        }
    }
    l->window_pictures = l->window_late = 0;
}

void wait_due(Ps2Live* l, int pal) {
    bool p50 = pal50(l, pal);
    if (p50 != (l->due_pal50 != 0)) {
        // The pictures so far were due at the old field rate: the current one
        // keeps its due time, else a change after n pictures would move it by
        // n times the difference of the periods (12 s after a minute). Unsigned:
        // a base below 0 wraps and comes back in the sum.
        l->base_ns = l->base_ns + ps2_live_frame_ns(l->pictures, l->due_pal50) - ps2_live_frame_ns(l->pictures, p50);
        l->due_pal50 = p50 ? 1 : 0;
    }
    // Read once, so the lateness counted here and the wait computed below refer to the same
    // moment.
    uint64_t now = now_ns(l);
    uint64_t due = l->base_ns + ps2_live_frame_ns(l->pictures, p50);
    if (due < now) {
        uint64_t late = now - due;
        ++l->late;
        if (late > l->late_max_ns) {
            l->late_max_ns = late;
            l->late_max_at = l->pictures;
        }
        if (late > 50 * kMs)
            ++l->stalls;
        // Lateness of 1 ms adds to late but not to the dynamic window, 10 ms adds to both, and 80
        // ms is a stall that leaves window_late alone, so one long stop does not lower the
        // resolution.
        if (late > 2 * kMs) {
            if (late < 50 * kMs) {
                ++l->window_late;
                ++l->minute_late;
            } else if (late > 50 * kMs) {
                ++l->minute_stalls;
            }
        }
        if (late > l->minute_worst_ns)
            l->minute_worst_ns = late;
    }
    ps2_live_minute_tick(l);
    advance_window(l);

    uint64_t rebased = l->base_ns;
    uint64_t wait = ps2_live_wait_ns(l->base_ns, now, l->pictures, p50, &rebased);
    if (wait) {
        l->sleep(l->clock_user, wait);
        l->waited_ns += wait;
        l->minute_waited_ns += wait;
    } else if (rebased != l->base_ns) {
        // The picture was five periods or more behind; from here on the schedule counts from the
        // moved base.
        l->base_ns = rebased;
        ++l->resyncs;
    }
}

void choose_resolution(Ps2Live* l, int pal) {
    if (!chooses_resolution(l))
        return;
    int32_t lines = console_lines(pal);
    if (l->set_native) {
        // With a window picture of 2880 by 2160, factor 7 and 448 lines this gives 2520 by 1890.
        // The limit of 4 * 448 = 1792 lines then makes it 2389 by 1792, the width shrinking in
        // proportion to keep the shape.
        int32_t w = static_cast<int32_t>(int64_t{l->seen.picture_width} * l->factor / 8);
        int32_t h = static_cast<int32_t>(int64_t{l->seen.picture_height} * l->factor / 8);
        // The renderer draws at most 4 times the console's lines, whatever
        // the window asks for.
        int32_t most = l->max_scale > 0 && l->max_scale < 4 ? l->max_scale : 4;
        if (h > most * lines) {
            int32_t capped = most * lines;
            w = static_cast<int32_t>(int64_t{w} * capped / h);
            h = capped;
        }
        // An unchanged size is not sent again with every picture, and a window that reports no
        // size leaves the last one in force.
        if (w <= 0 || h <= 0 || (w == l->native_width && h == l->native_height))
            return;
        l->set_native(l->user, w, h);
        // 0 by 0 means that no size was sent since the last reset, so that first choice does not
        // count as a change.
        if (l->native_width != 0 || l->native_height != 0)
            ++l->scale_changes;
        l->native_width = w;
        l->native_height = h;
        // Rounds to the nearest whole multiple: 1080 lines at 448 give (1080 + 224) / 448 = 2.
        int32_t s = pal ? (h + 256) / 512 : (h + 224) / 448;
        l->scale = s < 1 ? 1 : s;
        return;
    }
    int m = ps2_window_auto_scale(l->seen.output_width, l->seen.output_height, lines);
    // Keeps a step down made by advance_window from being undone at the next picture. A max_scale
    // of 0 sets no limit.
    if (l->auto_cap > 0 && m > l->auto_cap)
        m = l->auto_cap;
    if (l->max_scale > 0 && m > l->max_scale)
        m = l->max_scale;
    if (m != l->scale) {
        l->scale = l->set_scale(l->user, m);
        ++l->scale_changes;
    }
}

// Within 30 pictures of a change the file holds it; a change made and undone
// in that time never reaches it.
void write_back(Ps2Live* l) {
    if (!l->settings_path[0] || l->pictures % 30 != 0)
        return;
    Ps2DisplaySettings now = l->seen.settings;
    // The pacer's own internal_scale is the one in force, so it replaces the value in the window's
    // settings.
    now.internal_scale = l->internal_scale;
    // The first pass after ps2_live_menu takes the settings as the baseline, so a start without
    // changes writes no file.
    if (!l->saved_once) {
        l->saved = now;
        l->saved_once = 1;
        return;
    }
    if (ps2_display_equal(&now, &l->saved))
        return;
    ps2_display_save(l->settings_path, &now); // a failure waits for the next change
    l->saved = now;
}

// Needs a fresh poll_window, since the resolution, the settings and the rate limit are read from
// seen.
int step(Ps2Live* l, int pal) {
    choose_resolution(l, pal);
    write_back(l);
    // paced is set when ps2_live_wait_due has already waited for this picture; clearing it below
    // makes the next one wait again.
    if (l->pace_on && !l->paced)
        wait_due(l, pal);
    l->paced = 0;
    if (l->pictures >= l->refresh_next) {
        l->refresh_cached = l->seen.refresh_mhz; // asked by poll_window
        l->refresh_next = l->pictures + 120;
    }
    l->refresh_mhz = l->refresh_cached;
    l->cap_mhz = ps2_live_cap_mhz(l->seen.settings.fps, l->refresh_cached, l->seen.vsync_active);
    int game = ps2_live_game_mhz(pal50(l, pal));
    ps2_live_report_cadence_vsync(l, game, l->seen.vsync_active);
    bool has_picture = l->width > 0 && l->height > 0;
    // A picture held back by the limit has still waited for its due time, so the limit thins what
    // is shown without changing the game's speed.
    if (ps2_live_pick(&l->pick, game, l->cap_mhz)) {
        draw_picture(l);
        if (l->bench_on)
            ps2_live_bench_record(l);
        ++l->shown;
    }
    ++l->pictures;
    ++l->frame_count;
    if (!has_picture)
        ++l->black_count;
    return 1;
}

// Grows a picture buffer to hold n pixels; false keeps the old one.
bool grow(uint32_t** pixels, uint64_t* capacity, uint64_t n) {
    // Capacity counts pixels, not bytes, and never shrinks. When realloc fails the old block stays
    // valid, so pointer and capacity still belong together.
    if (n <= *capacity)
        return true;
    // Otherwise n * 4 could overflow size_t and give a block that is too small.
    if (n > SIZE_MAX / 4)
        return false;
    void* p = std::realloc(*pixels, n * 4);
    if (!p)
        return false;
    *pixels = static_cast<uint32_t*>(p);
    *capacity = n;
    return true;
}

bool reserve(Ps2Live* l, uint64_t n) { return grow(&l->pixels, &l->capacity, n); }

} // namespace

extern "C" {

// The time is computed from the whole count, not by adding a rounded period, so no error builds
// up: 60 pictures take exactly 1001000000 ns, where 60 times 16683333 would be 20 ns short.
uint64_t ps2_live_frame_ns(uint64_t n, int pal50) { return pal50 ? n * 20000000ull : n * 1001000000ull / 60; }

int ps2_live_game_mhz(int pal50) { return pal50 ? 50000 : 59940; }

// The result is in thousandths of a hertz, and 0 means no limit. 10 to 300 is a limit of its own
// (30 gives 30000), 0 follows the display while vsync is active, and other values set no limit.
int ps2_live_cap_mhz(int fps, int refresh_mhz, int vsync) {
    if (fps >= 10 && fps <= 300)
        return fps * 1000;
    if (fps != 0 || vsync == 0)
        return 0;
    return refresh_mhz;
}

// *acc carries the state from picture to picture and starts at 0. It counts pictures when the
// rates divide almost evenly and otherwise accumulates the cap.
int ps2_live_pick(uint64_t* acc, int game_mhz, int cap_mhz) {
    int64_t g = game_mhz, c = cap_mhz;
    // A cap within 1 percent of the game's rate shows every picture; otherwise a 59400 display
    // would drop one from a 59940 game now and then.
    if (c <= 0 || g <= 0 || c * 100 >= g * 99) {
        *acc = 0;
        return 1;
    }
    // The nearest whole ratio: 59940 against 30000 gives d = 2 and off = -60, which is within 1
    // percent, so pictures are shown and left out in turn. 59940 against 40000 gives d = 1 and
    // goes on to the accumulator.
    int64_t d = (g + c / 2) / c;
    int64_t off = g - c * d;
    if (d > 1 && g >= 100 * (off < 0 ? -off : off)) {
        // One picture in d: the first shown, then d - 1 left out.
        if (*acc < static_cast<uint64_t>(d))
            return (*acc)++ == 0;
        *acc = 1;
        return 1;
    }
    // Adding c < g and taking g off keeps *acc below g, so a larger value is left from other rates
    // and the count starts over. With 59940 and 40000 the sums run 40000 (left out), 80000 (shown,
    // 20060 stays), 60060 (shown, 120 stays): about two pictures in three.
    if (*acc > static_cast<uint64_t>(g)) {
        *acc = static_cast<uint64_t>(c);
        return 1;
    }
    *acc += static_cast<uint64_t>(c);
    if (*acc < static_cast<uint64_t>(g))
        return 0;
    *acc -= static_cast<uint64_t>(g);
    return 1;
}

// Less than five periods behind, the base stays and the following pictures go without a wait until
// the schedule is caught up. From five on (83416666 ns at the 60 Hz rate) the base moves so that
// picture n is due exactly now. rebased may be null; then no new base is reported.
uint64_t ps2_live_wait_ns(uint64_t base, uint64_t now, uint64_t n, int pal50, uint64_t* rebased) {
    uint64_t due = base + ps2_live_frame_ns(n, pal50);
    if (rebased)
        *rebased = base;
    if (now < due)
        return due - now;
    // Far behind (five periods): start the count again from now rather than
    // racing through the missed pictures.
    if (now - due >= ps2_live_frame_ns(5, pal50) && rebased)
        *rebased = now - ps2_live_frame_ns(n, pal50);
    return 0;
}

uint64_t ps2_live_now_ns(void) { return SDL_GetTicksNS(); }

Ps2Live* ps2_live_create(const char* title, int pace, char* err, size_t err_capacity) {
    // Zeroed memory gives the counters, callbacks and picture buffer their empty start; the values
    // set below are those whose start is not 0.
    Ps2Live* l = static_cast<Ps2Live*>(std::calloc(1, sizeof(Ps2Live)));
    if (!l) {
        if (err && err_capacity)
            std::snprintf(err, err_capacity, "out of memory");
        return nullptr;
    }
    l->window = ps2_window_create(title, 960, 720, err, err_capacity);
    if (!l->window) {
        std::free(l);
        return nullptr;
    }
    l->pace_on = pace ? 1 : 0;
    // A cap of 4 and a factor of 8 eighths mean that nothing has been lowered yet.
    l->auto_cap = 4;
    l->factor = 8;
    l->scale = 1;
    l->bench_on = std::getenv("PS2_RUNNER_BENCH") != nullptr;
    l->now = sdl_now;
    l->sleep = sdl_sleep;
    l->log = stderr;
    l->base_ns = now_ns(l);
    // ps2_live_wait_due may run before the first poll and reads these settings.
    l->seen.settings = ps2_window_options(l->window);
    l->seen.vsync_active = ps2_window_vsync_active(l->window);
    return l;
}

void ps2_live_destroy(Ps2Live* l) {
    if (!l)
        return;
    std::free(l->bench);
    ps2_window_destroy(l->window);
    // After ps2_live_present_swap this may be a block the caller allocated, so buffers given to
    // that call must come from malloc or realloc.
    std::free(l->pixels);
    std::free(l);
}

// Call it before the first picture. base_ns restarts from the new clock but pictures does not, so
// after 600 pictures the next would be due about 10 s later.
void ps2_live_set_clock(Ps2Live* l, Ps2LiveNowFn now, Ps2LiveSleepFn sleep, void* user) {
    l->now = now ? now : sdl_now;
    l->sleep = sleep ? sleep : sdl_sleep;
    l->clock_user = user;
    l->base_ns = now_ns(l);
}

void ps2_live_set_log(Ps2Live* l, FILE* log) { l->log = log ? log : stderr; }

void ps2_live_set_pal60(Ps2Live* l, int flag) { l->pal60 = flag ? 1 : 0; }

void ps2_live_set_max_scale(Ps2Live* l, int value) {
    l->max_scale = value < 0 ? 0 : value;
    // Forgetting the size makes choose_resolution send one again under the new limit.
    l->native_width = l->native_height = 0;
}

void ps2_live_menu(Ps2Live* l, const Ps2LiveMenu* m) {
    l->user = m->user;
    l->set_scale = m->set_scale;
    l->set_native = m->set_native;
    const char* path = m->settings_path ? m->settings_path : "";
    if (std::strlen(path) < sizeof l->settings_path) {
        std::snprintf(l->settings_path, sizeof l->settings_path, "%s", path);
    } else {
        // A cut path names another file, which the write-back would create
        // or replace.
        l->settings_path[0] = 0;
        std::fprintf(l->log, "live: display settings path longer than %zu characters: changes are not written back\n",
                     sizeof l->settings_path - 1);
    }
    l->saved_once = 0;
    l->native_width = l->native_height = 0;
    l->factor = 8;
    l->internal_scale = explicit_scale(m->internal_scale) ? m->internal_scale : 0;
    // Off and auto both begin at 1; auto is raised by choose_resolution. The stored value is the
    // multiple that the renderer reports back.
    l->scale = l->set_scale ? l->set_scale(l->user, l->internal_scale > 1 ? l->internal_scale : 1) : 1;
}

void ps2_live_display(Ps2Live* l, const Ps2DisplaySettings* s) {
    Ps2DisplaySettings old = l->window->settings;
    ps2_window_apply(l->window, s);
    // A new window size or mode gets a fresh try at full resolution, whatever was lowered before.
    if (s->width != old.width || s->height != old.height || s->fullscreen != old.fullscreen) {
        l->auto_cap = 4;
        l->factor = 8;
        restart_window(l);
    }
    if (s->internal_scale != l->internal_scale && l->set_scale && explicit_scale(s->internal_scale)) {
        l->scale = l->set_scale(l->user, s->internal_scale == -1 ? 1 : s->internal_scale);
        l->auto_cap = 4;
        l->native_width = l->native_height = 0;
        restart_window(l);
    } else if (l->internal_scale != 0 && s->internal_scale == 0) {
        // Back to auto: with the size forgotten and the cap and factor at full, choose_resolution
        // starts afresh at the next picture.
        restart_window(l);
        l->auto_cap = 4;
        l->native_width = l->native_height = 0;
        l->factor = 8;
    }
    // Stored last, because both branches above compare the new value with the old one.
    l->internal_scale = s->internal_scale;
    l->seen.settings = ps2_window_options(l->window); // ps2_live_wait_due may come before the next poll
}

Ps2DisplaySettings ps2_live_options(const Ps2Live* l) {
    Ps2DisplaySettings s = ps2_window_options(l->window);
    s.internal_scale = l->internal_scale;
    return s;
}

const char* ps2_live_driver(const Ps2Live* l) { return ps2_window_driver(l ? l->window : nullptr); }

int ps2_live_hdr_active(const Ps2Live* l) { return ps2_window_hdr_active(l ? l->window : nullptr); }

void ps2_live_desktop_size(const Ps2Live* l, int32_t* width, int32_t* height) {
    ps2_window_desktop_size(l ? l->window : nullptr, width, height);
}

void ps2_live_wait_due(Ps2Live* l, int pal) {
    if (!l->pace_on || l->paced)
        return;
    wait_due(l, pal);
    l->paced = 1;
}

// Copies the pixels, so the caller keeps its buffer. A null or empty picture, or a buffer that
// cannot grow, shows black.
int ps2_live_present(Ps2Live* l, const uint8_t* rgba, uint32_t width, uint32_t height, int pal) {
    if (!poll_window(l, pal))
        return 0;
    uint64_t n = uint64_t{width} * height;
    if (rgba && n && reserve(l, n)) {
        std::memcpy(l->pixels, rgba, n * 4);
        l->width = width;
        l->height = height;
    } else {
        l->width = l->height = 0;
    }
    return step(l, pal);
}

int ps2_live_present_swap(Ps2Live* l, uint32_t** pixels, uint64_t* capacity, uint32_t width, uint32_t height,
                          int pal) {
    if (!poll_window(l, pal))
        return 0;
    if (pixels) {
        uint64_t n = uint64_t{width} * height;
        // A buffer smaller than the size claims is not exchanged, and black is shown. A picture of
        // 0 by 0, as after a failed capture, ends here too.
        if (n && *pixels && capacity && *capacity >= n) {
            // Ownership crosses over: the caller gets the pacer's old buffer, at first null with
            // capacity 0, which grow can still enlarge.
            uint32_t* p = l->pixels;
            uint64_t c = l->capacity;
            l->pixels = *pixels;
            l->capacity = *capacity;
            *pixels = p;
            *capacity = c;
            l->width = width;
            l->height = height;
        } else {
            l->width = l->height = 0;
        }
    }
    return step(l, pal);
}

int ps2_live_capture(Ps2Gs* gs, uint32_t** pixels, uint64_t* capacity, uint32_t* width, uint32_t* height,
                     uint32_t field) {
    uint32_t w = 0, h = 0;
    // The first read passes no buffer and only asks for the size; the second fetches the pixels.
    // The size is checked again afterwards because the second read reports it anew, and the
    // caller's width and height are written only on success.
    if (!gs || !pixels || !capacity || !ps2_gs_display_field(gs, nullptr, 0, &w, &h, field) || !w || !h)
        return 0;
    uint64_t n = uint64_t{w} * h;
    if (!grow(pixels, capacity, n))
        return 0;
    if (!ps2_gs_display_field(gs, reinterpret_cast<uint8_t*>(*pixels), *capacity, &w, &h, field) || !w || !h ||
        uint64_t{w} * h > *capacity)
        return 0;
    *width = w;
    *height = h;
    return 1;
}

int ps2_live_frame(Ps2Live* l, Ps2Gs* gs, int pal) {
    if (!poll_window(l, pal))
        return 0;
    uint32_t w = 0, h = 0;
    // Reads straight into the pacer's own buffer, which saves the copy that ps2_live_present
    // makes.
    if (gs && ps2_live_capture(gs, &l->pixels, &l->capacity, &w, &h, gs->field & 1)) {
        l->width = w;
        l->height = h;
    } else {
        l->width = l->height = 0;
    }
    return step(l, pal);
}

void ps2_live_set_headless(Ps2Live* l, int flag) { l->headless = flag ? 1 : 0; }

// Runs outside the schedule: pictures does not advance, and the 16 ms sleep gives at most about 60
// redraws a second.
int ps2_live_hold(Ps2Live* l) {
    while (ps2_window_poll(l->window)) {
        draw_picture(l);
        if (l->bench_on)
            ps2_live_bench_record(l);
        l->sleep(l->clock_user, 16 * kMs);
    }
    return 0;
}

} // extern "C"
