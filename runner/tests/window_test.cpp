// The window runs headless on SDL's dummy video driver with the software
// renderer, so what was presented can be read back pixel by pixel.
#include "runner/window/window.h"
#include "runner/window/touch_controls.h"
#include "runner/input/host_input.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    int w, h;
    std::vector<uint8_t> rgba;
};

// Every pixel its own colour, so a misplaced or stretched pixel shows.
Picture make_picture(int w, int h) {
    Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = static_cast<uint8_t>(40 + x * 20);
            px[1] = static_cast<uint8_t>(30 + y * 25);
            px[2] = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
            px[3] = 255;
        }
    return p;
}

// The output as RGBA bytes.
std::vector<uint8_t> read_back(Ps2Window* w, int* ow, int* oh) {
    SDL_Surface* s = SDL_RenderReadPixels(w->sdl_renderer, nullptr);
    EXPECT_NE(s, nullptr) << SDL_GetError();
    if (!s)
        return {};
    SDL_Surface* c = SDL_ConvertSurface(s, SDL_PIXELFORMAT_ABGR8888);
    SDL_DestroySurface(s);
    *ow = c->w;
    *oh = c->h;
    std::vector<uint8_t> out(static_cast<size_t>(c->w) * c->h * 4);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_DestroySurface(c);
    return out;
}

// What an output pixel at (x, y) should show, judged at (sx, sy): black
// outside the placement (always judged at the pixel itself), else the
// picture pixel that nearest sampling gives.
const uint8_t* pixel_for(const Picture& p, int sx, int sy, int px, int py, int pw, int ph, int x, int y) {
    static const uint8_t bar[4] = {0, 0, 0, 255};
    if (x < px || x >= px + pw || y < py || y >= py + ph)
        return bar;
    sx = sx < px ? px : (sx >= px + pw ? px + pw - 1 : sx);
    sy = sy < py ? py : (sy >= py + ph ? py + ph - 1 : sy);
    return &p.rgba[(static_cast<size_t>((sy - py) * p.h / ph) * p.w + (sx - px) * p.w / pw) * 4];
}

// The expected output: black bars, the picture blown up by whole factors
// with nearest sampling into the placed rectangle.
std::vector<uint8_t> expected(const Picture& p, int ow, int oh, int px, int py, int pw, int ph) {
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh * 4, 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            uint8_t* o = &out[(static_cast<size_t>(y) * ow + x) * 4];
            o[3] = 255;
            if (x < px || x >= px + pw || y < py || y >= py + ph)
                continue;
            int sx = (x - px) * p.w / pw, sy = (y - py) * p.h / ph;
            std::memcpy(o, &p.rgba[(static_cast<size_t>(sy) * p.w + sx) * 4], 4);
        }
    return out;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL's dummy screen is 1024 by 768; these windows are measured on a larger one.
        setenv("PS2_RUNNER_DESKTOP", "3840x2160", 1);
        char err[256] = "";
        win = ps2_window_create("test", 1000, 600, err, sizeof err);
        ASSERT_NE(win, nullptr) << err;
    }
    void TearDown() override { ps2_window_destroy(win); }
    void set(void (*change)(Ps2DisplaySettings&)) {
        Ps2DisplaySettings s = ps2_window_options(win);
        change(s);
        ps2_window_apply(win, &s);
    }
    Ps2Window* win = nullptr;
};

TEST_F(WindowTest, CreatedWithDefaultsAndTheGivenSize) {
    Ps2DisplaySettings s = ps2_window_options(win);
    EXPECT_EQ(s.width, 1000);
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.vsync, 1);
    EXPECT_EQ(s.fullscreen, 0);
    EXPECT_EQ(ps2_window_vsync_active(win), 1);
    EXPECT_EQ(ps2_window_hdr_active(win), 0);
    int32_t ow, oh;
    EXPECT_TRUE(ps2_window_output_size(win, &ow, &oh));
    EXPECT_EQ(ow, 1000);
    EXPECT_EQ(oh, 600);
    EXPECT_STRNE(ps2_window_driver(win), "?");
}

// Presented pictures read back as the fitted picture: bars, placement and
// scaling together.
TEST_F(WindowTest, PresentedPictureIsTheFittedPicture) {
    struct Case {
        const char* name;
        int pw, ph;     // picture
        int aspect, integer;
        int x, y, w, h; // where it must land in 1000 by 600
    } cases[] = {
        {"4:3 pillarbox", 8, 6, 0, 0, 100, 0, 800, 600},
        {"16:10 fills the width", 10, 6, 2, 0, 20, 0, 960, 600},
        {"16:9 letterbox", 16, 9, 1, 0, 0, 19, 1000, 562},
        {"integer 4:3, 595 = 85 * 7 lines", 10, 7, 0, 1, 103, 2, 793, 595},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ps2DisplaySettings s = ps2_window_options(win);
        s.aspect = c.aspect;
        s.integer_scale = c.integer;
        s.filter = 0;
        ps2_window_apply(win, &s);
        Picture p = make_picture(c.pw, c.ph);
        ASSERT_EQ(ps2_window_present(win, p.rgba.data(), p.w, p.h), 1);
        int ow = 0, oh = 0;
        std::vector<uint8_t> got = read_back(win, &ow, &oh);
        ASSERT_EQ(ow, 1000);
        ASSERT_EQ(oh, 600);
        // At a fractional factor the renderer's rounding may pick the
        // neighbouring source pixel right on a seam; nowhere else.
        size_t bad = 0;
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < ow; ++x) {
                const uint8_t* g = &got[(static_cast<size_t>(y) * ow + x) * 4];
                bool ok = false;
                for (int dy = -1; dy <= 1 && !ok; ++dy)
                    for (int dx = -1; dx <= 1 && !ok; ++dx)
                        ok = std::memcmp(g, pixel_for(p, x + dx, y + dy, c.x, c.y, c.w, c.h, x, y), 4) == 0;
                bad += !ok;
            }
        EXPECT_EQ(bad, 0u);
        EXPECT_EQ(win->picture_width, c.pw);
        EXPECT_EQ(win->picture_height, c.ph);
    }
}

// Sharp blows the picture up by whole factors into its own texture before
// the last linear step; the seams are blended, the insides stay exact.
TEST_F(WindowTest, SharpFilterUsesWholeFactors) {
    set([](Ps2DisplaySettings& s) { s.filter = 2; });
    Picture p = make_picture(8, 6); // placed at 800 by 600: factors 100
    ASSERT_EQ(ps2_window_present(win, p.rgba.data(), p.w, p.h), 1);
    EXPECT_EQ(win->sharp_width, 800);
    EXPECT_EQ(win->sharp_height, 600);
    int ow, oh;
    std::vector<uint8_t> got = read_back(win, &ow, &oh);
    EXPECT_TRUE(got == expected(p, ow, oh, 100, 0, 800, 600));

    Picture q = make_picture(7, 5); // 800 by 600: kx 114, ky 120
    ASSERT_EQ(ps2_window_present(win, q.rgba.data(), q.w, q.h), 1);
    EXPECT_EQ(win->sharp_width, 7 * 114);
    EXPECT_EQ(win->sharp_height, 5 * 120);
}

TEST_F(WindowTest, PictureLargerThanItsPlaceIsScaledDown) {
    Picture p = make_picture(2000, 1500);
    ASSERT_EQ(ps2_window_present(win, p.rgba.data(), p.w, p.h), 1);
    SDL_ScaleMode mode;
    ASSERT_TRUE(SDL_GetTextureScaleMode(win->picture, &mode));
    EXPECT_EQ(mode, SDL_SCALEMODE_LINEAR);
    EXPECT_EQ(win->sharp, nullptr);
}

TEST_F(WindowTest, ZeroSizeDrawsNothing) {
    Picture p = make_picture(8, 6);
    EXPECT_EQ(ps2_window_present(win, p.rgba.data(), 0, 6), 0);
    EXPECT_EQ(ps2_window_present(win, p.rgba.data(), 8, 0), 0);
    EXPECT_EQ(win->picture, nullptr);
}

TEST_F(WindowTest, CloseAndQuitEndThePoll) {
    EXPECT_EQ(ps2_window_poll(win), 1);
    SDL_Event e{};
    e.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    e.window.windowID = SDL_GetWindowID(win->sdl_window);
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(ps2_window_poll(win), 0);
    EXPECT_EQ(ps2_window_poll(win), 1);
    e = {};
    e.type = SDL_EVENT_QUIT;
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(ps2_window_poll(win), 0);
}

// Alt+Return toggles fullscreen; its Return stays the window's even when Alt
// is let go before the pad poll reads the keyboard (all within one frame).
TEST_F(WindowTest, AltReturnStaysTheWindowsWhenAltGoesFirst) {
    char err[256] = "";
    Ps2HostInput* in = ps2_host_input_create(err, sizeof err);
    ASSERT_NE(in, nullptr) << err;
    Ps2InputSample s;
    ps2_host_input_sample(in, &s);
    // SDL's keyboard state, as the video driver would set it.
    bool* keys = const_cast<bool*>(SDL_GetKeyboardState(nullptr));
    keys[SDL_SCANCODE_RETURN] = true; // Alt is up again by the time of the poll
    SDL_Event e{};
    e.type = SDL_EVENT_KEY_DOWN;
    e.key.windowID = SDL_GetWindowID(win->sdl_window);
    e.key.scancode = SDL_SCANCODE_RETURN;
    e.key.key = SDLK_RETURN;
    e.key.mod = SDL_KMOD_LALT;
    e.key.down = true;
    ASSERT_TRUE(SDL_PushEvent(&e));
    ASSERT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(win->settings.fullscreen, 1);
    ps2_host_input_sample(in, &s);
    EXPECT_EQ(s.keys[SDL_SCANCODE_RETURN], 0) << "taken by the window";
    ps2_host_input_sample(in, &s);
    EXPECT_EQ(s.keys[SDL_SCANCODE_RETURN], 0) << "still held: still the window's";
    keys[SDL_SCANCODE_RETURN] = false;
    ps2_host_input_sample(in, &s);
    keys[SDL_SCANCODE_RETURN] = true;
    ps2_host_input_sample(in, &s);
    EXPECT_EQ(s.keys[SDL_SCANCODE_RETURN], 1) << "pressed again alone: the pad's";
    keys[SDL_SCANCODE_RETURN] = false;
    ps2_host_input_destroy(in);
}

TEST_F(WindowTest, FullscreenKeys) {
    auto key = [&](SDL_Keycode k, SDL_Keymod mod, bool repeat) {
        SDL_Event e{};
        e.type = SDL_EVENT_KEY_DOWN;
        e.key.windowID = SDL_GetWindowID(win->sdl_window);
        e.key.key = k;
        e.key.mod = mod;
        e.key.repeat = repeat;
        ASSERT_TRUE(SDL_PushEvent(&e));
        ASSERT_EQ(ps2_window_poll(win), 1);
    };
    key(SDLK_F11, SDL_KMOD_NONE, false);
    EXPECT_EQ(win->settings.fullscreen, 1);
    key(SDLK_F11, SDL_KMOD_NONE, true); // repeats do nothing
    EXPECT_EQ(win->settings.fullscreen, 1);
    key(SDLK_RETURN, SDL_KMOD_LALT, false); // Alt+Return while fullscreen leaves it
    EXPECT_EQ(win->settings.fullscreen, 0);
    key(SDLK_RETURN, SDL_KMOD_NONE, false);
    EXPECT_EQ(win->settings.fullscreen, 0);
    key(SDLK_RETURN, SDL_KMOD_RALT, false);
    EXPECT_EQ(win->settings.fullscreen, 1);
}

TEST_F(WindowTest, ResizeReachesTheSettingsOnlyWhenWindowed) {
    SDL_Event e{};
    e.type = SDL_EVENT_WINDOW_RESIZED;
    e.window.windowID = SDL_GetWindowID(win->sdl_window);
    e.window.data1 = 1280;
    e.window.data2 = 720;
    ASSERT_TRUE(SDL_PushEvent(&e));
    ASSERT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(win->settings.width, 1280);
    EXPECT_EQ(win->settings.height, 720);

    win->settings.fullscreen = 1;
    e.window.data1 = 640;
    e.window.data2 = 480;
    ASSERT_TRUE(SDL_PushEvent(&e));
    ASSERT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(win->settings.width, 1280);
}

TEST_F(WindowTest, ApplyResizesTheWindow) {
    set([](Ps2DisplaySettings& s) {
        s.width = 640;
        s.height = 480;
    });
    int w = 0, h = 0;
    SDL_GetWindowSize(win->sdl_window, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

// A window larger than the usable display area is shrunk with its aspect and
// centred; the settings keep the player's size, and the fit's own resize
// event does not overwrite it.
TEST_F(WindowTest, WindowFitsTheUsableDisplayArea) {
    setenv("PS2_RUNNER_DESKTOP", "1280x800", 1);
    for (auto [want_w, want_h, fit_w, fit_h] : {std::array<int, 4>{1440, 1080, 1066, 800},
                                                std::array<int, 4>{16384, 16384, 800, 800},
                                                std::array<int, 4>{1280, 720, 1280, 720}}) {
        Ps2DisplaySettings s = ps2_window_options(win);
        s.width = want_w;
        s.height = want_h;
        ps2_window_apply(win, &s);
        int w = 0, h = 0;
        SDL_GetWindowSize(win->sdl_window, &w, &h);
        EXPECT_EQ(w, fit_w) << want_w;
        EXPECT_EQ(h, fit_h) << want_w;
        ASSERT_EQ(ps2_window_poll(win), 1);
        EXPECT_EQ(ps2_window_options(win).width, want_w);
        EXPECT_EQ(ps2_window_options(win).height, want_h);
    }
    // Without the given size the dummy screen's own area (1024 by 768) holds.
    unsetenv("PS2_RUNNER_DESKTOP");
    int32_t uw = 0, uh = 0;
    ps2_window_usable_size(win, &uw, &uh);
    EXPECT_EQ(uw, 1024);
    EXPECT_EQ(uh, 768);
    set([](Ps2DisplaySettings& s) {
        s.width = 1440;
        s.height = 1080;
    });
    int w = 0, h = 0;
    SDL_GetWindowSize(win->sdl_window, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

// The software renderer has no HDR: asking for it keeps an SDR renderer that
// still presents.
TEST_F(WindowTest, HdrOnAnSdrRendererFallsBack) {
    set([](Ps2DisplaySettings& s) { s.hdr = 1; });
    EXPECT_EQ(ps2_window_hdr_active(win), 0);
    EXPECT_EQ(win->settings.hdr, 1);
    ASSERT_NE(win->sdl_renderer, nullptr);
    Picture p = make_picture(8, 6);
    EXPECT_EQ(ps2_window_present(win, p.rgba.data(), p.w, p.h), 1);
    EXPECT_EQ(win->picture_hdr, 0);
    set([](Ps2DisplaySettings& s) { s.hdr = 0; });
    EXPECT_EQ(ps2_window_present(win, p.rgba.data(), p.w, p.h), 1);
}

TEST_F(WindowTest, VsyncRecordsWhatTheRendererDoes) {
    for (int v : {0, 1, 2}) {
        ps2_window_set_vsync(win, v);
        int now = 0;
        ASSERT_TRUE(SDL_GetRenderVSync(win->sdl_renderer, &now));
        int expect = now == 0 ? 0 : (now == -1 ? 2 : 1);
        EXPECT_EQ(ps2_window_vsync_active(win), expect) << v;
    }
    EXPECT_EQ(win->settings.vsync, 1); // set_vsync leaves the settings alone
}

TEST(WindowHdr, HalfFloats) {
    EXPECT_EQ(ps2_window_half(1.0f), 0x3C00);
    EXPECT_EQ(ps2_window_half(4.0f), 0x4400);
    EXPECT_EQ(ps2_window_half(0.5f), 0x3800);
    EXPECT_EQ(ps2_window_half(0.0f), 0);
    EXPECT_EQ(ps2_window_half(1e-5f), 0);        // below the smallest normal half
    EXPECT_EQ(ps2_window_half(70000.0f), 0x7BFF); // clamped to 65504
    EXPECT_EQ(ps2_window_half(1.0f + 1.0f / 2048), 0x3C01); // half up on the first dropped bit
    EXPECT_EQ(ps2_window_half(1.0f + 1.0f / 4096), 0x3C00);
}

TEST(WindowHdr, Curve) {
    uint16_t c[256];
    ps2_window_hdr_curve(c, 1.0f);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[255], 0x3C00);
    EXPECT_EQ(c[10], ps2_window_half(10.0f / 255.0f / 12.92f));
    for (int i = 1; i < 256; ++i)
        EXPECT_LE(c[i - 1], c[i]) << i;
    ps2_window_hdr_curve(c, 4.0f);
    EXPECT_EQ(c[255], 0x4400); // 1 + 3 * 1
    uint16_t flat[256];
    ps2_window_hdr_curve(flat, 1.0f);
    EXPECT_EQ(c[100], flat[100]); // below 0.5 linear nothing is lifted
    EXPECT_GT(c[230], flat[230]);
}

// Fingers reach the touch controls in output pixels, the packed word is
// published by the poll, and the overlay is drawn over the picture; a
// gamepad hides it and releases every touch.
TEST_F(WindowTest, TouchFingersAndOverlay) {
    win->touch_on = 1;
    ps2_window_touch_gamepad(0);
    Ps2TouchLayout ref{};
    ps2_touch_layout(&ref, 1000, 600);
    const Ps2TouchControl& c = ref.controls[0];
    const float cx = c.radius > 0 ? c.x : c.x + c.w / 2, cy = c.radius > 0 ? c.y : c.y + c.h / 2;
    ps2_touch_down(&ref, 5, cx, cy);
    const uint64_t held = ps2_touch_pack(&ref);
    ASSERT_NE(held & PS2_TOUCH_HELD, 0u);

    SDL_Event e{};
    e.type = SDL_EVENT_FINGER_DOWN;
    e.tfinger.fingerID = 5;
    e.tfinger.x = cx / 1000.0f;
    e.tfinger.y = cy / 600.0f;
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(ps2_window_touch_state(), held);

    // The overlay lights the held control over a black picture.
    const uint8_t dark[4] = {0, 0, 0, 255};
    auto lit_at_control = [&]() {
        EXPECT_EQ(ps2_window_present(win, dark, 1, 1), 1);
        int ow = 0, oh = 0;
        std::vector<uint8_t> got = read_back(win, &ow, &oh);
        const uint8_t* px = &got[(static_cast<size_t>(cy) * ow + static_cast<size_t>(cx)) * 4];
        return px[0] + px[1] + px[2] > 0;
    };
    EXPECT_TRUE(lit_at_control());

    e.type = SDL_EVENT_FINGER_UP;
    ASSERT_TRUE(SDL_PushEvent(&e));
    EXPECT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(ps2_window_touch_state(), 0u);

    e.type = SDL_EVENT_FINGER_DOWN;
    ASSERT_TRUE(SDL_PushEvent(&e));
    ps2_window_touch_gamepad(1);
    EXPECT_EQ(ps2_window_poll(win), 1);
    EXPECT_EQ(ps2_window_touch_state(), 0u);
    EXPECT_FALSE(lit_at_control());
    ps2_window_touch_gamepad(0);

    // Without the overlay switched on fingers are dropped.
    win->touch_on = 0;
    EXPECT_FALSE(lit_at_control());
}

TEST(WindowTouch, GamepadFlagIsZeroOrOne) {
    ps2_window_touch_gamepad(7);
    ps2_window_touch_gamepad(0);
    EXPECT_EQ(ps2_window_touch_state(), 0u);
}

TEST(WindowNull, NullWindowAnswers) {
    EXPECT_EQ(ps2_window_refresh_mhz(nullptr), 0);
    EXPECT_EQ(ps2_window_hdr_active(nullptr), 0);
    EXPECT_EQ(ps2_window_vsync_active(nullptr), 0);
    EXPECT_STREQ(ps2_window_driver(nullptr), "?");
    ps2_window_destroy(nullptr);
}

} // namespace
