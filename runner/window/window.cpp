/*
 * Owns the SDL window, its renderer and its textures, and carries settings, events and pictures
 * between them and the runner. ps2_window_create builds the window, ps2_window_apply changes it by
 * comparing new settings with the stored ones, ps2_window_poll drains events, and
 * ps2_window_present uploads a picture, places it with the picture_fit functions and shows it. A
 * change of HDR replaces the renderer, so textures are dropped first and rebuilt at the next
 * present. Touch state and the gamepad flag pass through process-wide atomics, the rest lives in
 * Ps2Window.
 */
#include "runner/window/window.h"

#include "runner/input/host_input.h"
#include "runner/run/exit_status.h"

#include "runner/window/picture_fit.h"

#include <SDL3/SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Empty leaves the choice to SDL. Read whenever a renderer is made, so a change takes effect at
// window creation or at an HDR switch, not on a running renderer.
char render_driver[16];
// The packed touch word, written by the poll and read by ps2_window_touch_state; being atomic, its
// 64 bits are seen whole from another thread.
std::atomic<uint64_t> touch_state;
std::atomic<int> touch_gamepad;
// One opaque pixel that the present stretches over the picture area when it is given no image.
const uint8_t black[4] = {0, 0, 0, 255};

// A software renderer leaves the window's surface behind, which would refuse
// the next renderer on the same window.
void drop_renderer(SDL_Window* window, SDL_Renderer* r) {
    if (r)
        SDL_DestroyRenderer(r);
    if (SDL_WindowHasSurface(window))
        SDL_DestroyWindowSurface(window);
}

// Returns null when no renderer can be made, and also when HDR was asked for but the renderer came
// up without it; the caller then decides whether to try again without HDR.
SDL_Renderer* make_renderer(SDL_Window* window, bool hdr, int vsync) {
    SDL_PropertiesID props = SDL_CreateProperties();
    SDL_SetPointerProperty(props, SDL_PROP_RENDERER_CREATE_WINDOW_POINTER, window);
    if (render_driver[0])
        SDL_SetStringProperty(props, SDL_PROP_RENDERER_CREATE_NAME_STRING, render_driver);
    if (hdr)
        SDL_SetNumberProperty(props, SDL_PROP_RENDERER_CREATE_OUTPUT_COLORSPACE_NUMBER, SDL_COLORSPACE_SRGB_LINEAR);
    SDL_SetNumberProperty(props, SDL_PROP_RENDERER_CREATE_PRESENT_VSYNC_NUMBER, vsync ? 1 : 0);
    SDL_Renderer* r = SDL_CreateRendererWithProperties(props);
    // A failed attempt may have left a surface on the window, which has to go before the next
    // attempt.
    if (!r)
        drop_renderer(window, nullptr);
    if (!r && render_driver[0]) {
        // The named driver may be missing here; SDL's own choice still shows pictures.
        SDL_ClearProperty(props, SDL_PROP_RENDERER_CREATE_NAME_STRING);
        r = SDL_CreateRendererWithProperties(props);
        if (!r)
            drop_renderer(window, nullptr);
    }
    SDL_DestroyProperties(props);
    // HDR depends on the display and driver, so the renderer is asked what it got rather than
    // trusting the request.
    if (r && hdr && !SDL_GetBooleanProperty(SDL_GetRendererProperties(r), SDL_PROP_RENDERER_HDR_ENABLED_BOOLEAN, false)) {
        drop_renderer(window, r);
        r = nullptr;
    }
    return r;
}

void build_hdr_state(Ps2Window* w) {
    SDL_PropertiesID props = SDL_GetRendererProperties(w->sdl_renderer);
    if (w->settings.hdr && SDL_GetBooleanProperty(props, SDL_PROP_RENDERER_HDR_ENABLED_BOOLEAN, false)) {
        w->hdr_active = 1;
        // Headroom is how many times brighter than SDR white the display can go. It is held
        // between 1 and 4, as the curve built from it needs at least 1.
        float h = SDL_GetFloatProperty(props, SDL_PROP_RENDERER_HDR_HEADROOM_FLOAT, 1.0f);
        w->headroom = h < 1.0f ? 1.0f : (h > 4.0f ? 4.0f : h);
    } else {
        w->hdr_active = 0;
        w->headroom = 1.0f;
    }
    ps2_window_hdr_curve(w->curve, w->headroom);
}

// Must run before the renderer is destroyed: SDL frees a renderer's textures with it, and the
// pointers kept here would dangle.
void drop_textures(Ps2Window* w) {
    if (w->picture)
        SDL_DestroyTexture(w->picture);
    if (w->sharp)
        SDL_DestroyTexture(w->sharp);
    w->picture = w->sharp = nullptr;
    w->picture_width = w->picture_height = w->sharp_width = w->sharp_height = 0;
}

void apply_fullscreen(Ps2Window* w) {
    if (!w->settings.fullscreen) {
        SDL_SetWindowFullscreen(w->sdl_window, false);
        return;
    }
    SDL_DisplayID display = SDL_GetDisplayForWindow(w->sdl_window);
    SDL_DisplayMode closest;
    const SDL_DisplayMode* mode = nullptr;
    // SDL may answer with a larger mode than asked for, so only an exact match is used; otherwise
    // mode stays null, which means borderless fullscreen at the desktop's size.
    if (SDL_GetClosestFullscreenDisplayMode(display, w->settings.width, w->settings.height, 0.0f, false, &closest) &&
        closest.w == w->settings.width && closest.h == w->settings.height) {
        const SDL_DisplayMode* desktop = SDL_GetDesktopDisplayMode(display);
        // A mode of the desktop's own size is the borderless desktop fullscreen.
        if (!desktop || desktop->w != closest.w || desktop->h != closest.h)
            mode = &closest;
    }
    // The mode is chosen before entering fullscreen, so the window does not go through another
    // mode first.
    SDL_SetWindowFullscreenMode(w->sdl_window, mode);
    SDL_SetWindowFullscreen(w->sdl_window, true);
}

// The usable area of the window's display: PS2_RUNNER_DESKTOP "WxH" stands
// for it when set (at the origin); false when unknown.
// A side of a "WxH" value: 1 to 999,999,999 in plain digits.
const char* size_side(const char* s, int* out) {
    int v = 0, n = 0;
    for (; *s >= '0' && *s <= '9'; ++s, ++n) {
        // Nine digits stay within int; a tenth could overflow it, so the value is refused.
        if (n == 9)
            return nullptr;
        v = v * 10 + (*s - '0');
    }
    *out = v;
    // Returns the place after the digits, for the caller to check what follows; no digits or a
    // zero value give null.
    return n && v > 0 ? s : nullptr;
}

bool usable_rect(const Ps2Window* w, SDL_Rect* r) {
    // Limits the complaint about a bad value to one per process, as this runs at every size
    // change.
    static bool told;
    const char* given = std::getenv("PS2_RUNNER_DESKTOP");
    int gw = 0, gh = 0;
    if (given && *given) {
        // "1280x800" parses to its end and is taken; "1280x800px" leaves text over and falls
        // through to the real display.
        const char* x = size_side(given, &gw);
        const char* end = x && *x == 'x' ? size_side(x + 1, &gh) : nullptr;
        if (end && !*end) {
            *r = {0, 0, gw, gh};
            return true;
        }
        if (!told)
            std::fprintf(stderr, "window: PS2_RUNNER_DESKTOP=%s ignored (WxH, both above 0)\n", given);
        told = true;
    }
    return w && SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(w->sdl_window), r) && r->w > 0 && r->h > 0;
}

// The settings' size, shrunk with its aspect into the usable display area
// less the window's frame (a window larger than the screen would hide its
// title bar, and every present would fill pixels nobody sees), then placed in
// the middle of that area with its frame inside it.
void apply_size(Ps2Window* w) {
    if (w->settings.fullscreen)
        return;
    SDL_Rect area{};
    bool known = usable_rect(w, &area);
    int top = 0, left = 0, bottom = 0, right = 0;
    bool framed = known && SDL_GetWindowBordersSize(w->sdl_window, &top, &left, &bottom, &right);
    // An unknown area becomes 0 by 0, which ps2_window_fit_area takes as no limit. With 1920x1080
    // wanted, a usable height of 1040 and a title bar of 30, the height limit is 1010 and the
    // window becomes 1795x1010.
    int32_t aw = known ? area.w - left - right : 0, ah = known ? area.h - top - bottom : 0;
    int32_t fw = 0, fh = 0;
    ps2_window_fit_area(w->settings.width, w->settings.height, aw, ah, &fw, &fh);
    // Logged when the fitted size is new, not each time the same settings are applied.
    if ((fw != w->settings.width || fh != w->settings.height) && (fw != w->fit_width || fh != w->fit_height))
        std::fprintf(stderr, "runner: window %dx%d fitted to %dx%d (usable display area %dx%d)\n", w->settings.width,
                     w->settings.height, fw, fh, aw, ah);
    // ps2_window_poll compares resize events with this size to tell the fit's own resize from the
    // player's.
    w->fit_width = fw;
    w->fit_height = fh;
    int cw = 0, ch = 0;
    SDL_GetWindowSize(w->sdl_window, &cw, &ch);
    // A window that already has the size is left alone, so applying other settings does not move
    // it from where the player put it.
    if (cw != fw || ch != fh) {
        SDL_SetWindowSize(w->sdl_window, fw, fh);
        // SDL positions the area inside the frame, so the left and top borders are added. Without
        // known borders, or when the size does not fit, SDL centres the window.
        if (framed && fw <= aw && fh <= ah)
            SDL_SetWindowPosition(w->sdl_window, area.x + left + (aw - fw) / 2, area.y + top + (ah - fh) / 2);
        else
            SDL_SetWindowPosition(w->sdl_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

SDL_Texture* make_texture(Ps2Window* w, bool hdr, SDL_TextureAccess access, int width, int height) {
    SDL_PropertiesID props = SDL_CreateProperties();
    // The 8-bit format holds R, G, B, A in byte order on little-endian machines, matching the
    // input picture; HDR uses four half floats per pixel in linear light.
    SDL_SetNumberProperty(props, SDL_PROP_TEXTURE_CREATE_FORMAT_NUMBER,
                          hdr ? SDL_PIXELFORMAT_RGBA64_FLOAT : SDL_PIXELFORMAT_ABGR8888);
    SDL_SetNumberProperty(props, SDL_PROP_TEXTURE_CREATE_ACCESS_NUMBER, access);
    SDL_SetNumberProperty(props, SDL_PROP_TEXTURE_CREATE_WIDTH_NUMBER, width);
    SDL_SetNumberProperty(props, SDL_PROP_TEXTURE_CREATE_HEIGHT_NUMBER, height);
    if (hdr) {
        SDL_SetNumberProperty(props, SDL_PROP_TEXTURE_CREATE_COLORSPACE_NUMBER, SDL_COLORSPACE_SRGB_LINEAR);
        // Texture value 1.0 is declared to be SDR white, so values up to the headroom come out
        // brighter than white.
        SDL_SetFloatProperty(props, SDL_PROP_TEXTURE_CREATE_SDR_WHITE_POINT_FLOAT, 1.0f);
        SDL_SetFloatProperty(props, SDL_PROP_TEXTURE_CREATE_HDR_HEADROOM_FLOAT, w->headroom);
    }
    SDL_Texture* t = SDL_CreateTextureWithProperties(w->sdl_renderer, props);
    SDL_DestroyProperties(props);
    // Copies replace what is below them, so the alpha of the source picture has no effect.
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

bool upload(Ps2Window* w, const uint8_t* rgba, int width, int height) {
    // SDR pixels go over unchanged, with rows tightly packed at 4 bytes per pixel; the HDR path
    // below converts them one by one.
    if (!w->picture_hdr)
        return SDL_UpdateTexture(w->picture, nullptr, rgba, width * 4);
    void* dst = nullptr;
    int pitch = 0;
    if (!SDL_LockTexture(w->picture, nullptr, &dst, &pitch))
        return false;
    for (int y = 0; y < height; ++y) {
        // The locked rows are pitch bytes apart, which may be more than the picture needs, so each
        // row start is computed from the pitch.
        uint16_t* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * pitch);
        const uint8_t* src = rgba + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // The curve holds one ready half float per 8-bit value, which saves a power function
            // per channel and pixel.
            row[x * 4 + 0] = w->curve[src[x * 4 + 0]];
            row[x * 4 + 1] = w->curve[src[x * 4 + 1]];
            row[x * 4 + 2] = w->curve[src[x * 4 + 2]];
            row[x * 4 + 3] = 0x3C00; // 1.0: the picture is opaque
        }
    }
    SDL_UnlockTexture(w->picture);
    return true;
}

// The texture to draw for a placement of pw by ph: the picture itself, or
// for the sharp filter the picture blown up by whole factors first, so the
// last linear step only blends the edges of the big pixels.
SDL_Texture* sharp_source(Ps2Window* w, int pw, int ph) {
    // Whole factors, at least 1: a 640x448 picture placed at 1440x1080 gives 2 and 2, so the
    // enlarged copy is 1280x896 and linear filtering covers the remaining step.
    int kx = pw / w->picture_width, ky = ph / w->picture_height;
    kx = kx < 1 ? 1 : kx;
    ky = ky < 1 ? 1 : ky;
    int sw = w->picture_width * kx, sh = w->picture_height * ky;
    // The enlarged texture is kept between pictures and rebuilt when its size changes; a failure
    // falls back to the picture itself.
    if (!w->sharp || sw != w->sharp_width || sh != w->sharp_height) {
        if (w->sharp)
            SDL_DestroyTexture(w->sharp);
        w->sharp = make_texture(w, w->picture_hdr, SDL_TEXTUREACCESS_TARGET, sw, sh);
        w->sharp_width = w->sharp ? sw : 0;
        w->sharp_height = w->sharp ? sh : 0;
        if (!w->sharp)
            return w->picture;
        SDL_SetTextureScaleMode(w->sharp, SDL_SCALEMODE_LINEAR);
    }
    if (!SDL_SetRenderTarget(w->sdl_renderer, w->sharp))
        return w->picture;
    // Nearest sampling makes exact blocks at a whole factor; linear would already blur here.
    SDL_SetTextureScaleMode(w->picture, SDL_SCALEMODE_NEAREST);
    SDL_RenderTexture(w->sdl_renderer, w->picture, nullptr, nullptr);
    // Drawing must go back to the window, or the present would clear and draw into this texture.
    SDL_SetRenderTarget(w->sdl_renderer, nullptr);
    return w->sharp;
}

// Where a picture of `lines` lines lands in an output of ow by oh; 0 by 0
// when the output size is unknown.
void picture_size(const Ps2DisplaySettings& s, int32_t ow, int32_t oh, int32_t lines, int32_t* width,
                  int32_t* height) {
    int32_t x, y;
    *width = *height = 0;
    if (ow <= 0 || oh <= 0)
        return;
    ps2_picture_place(&s, ow, oh, lines, &x, &y, width, height);
}

} // namespace

extern "C" {

// Takes three known driver names; null or another name clears the choice, including an earlier
// valid one.
void ps2_window_set_driver(const char* name) {
    render_driver[0] = 0;
    if (name && (!std::strcmp(name, "vulkan") || !std::strcmp(name, "opengl") || !std::strcmp(name, "direct3d11")))
        std::snprintf(render_driver, sizeof render_driver, "%s", name);
}

// On failure returns null, having undone what was built, with the reason in err when a buffer is
// given. The window starts with vsync on and without HDR.
Ps2Window* ps2_window_create(const char* title, int32_t width, int32_t height, char* err, size_t err_capacity) {
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO)) {
        if (err && err_capacity)
            std::snprintf(err, err_capacity, "SDL_Init: %s", SDL_GetError());
        return nullptr;
    }
    // Zeroed memory matters: null textures tell the present to create them, and a touch width of 0
    // means no layout yet.
    Ps2Window* w = static_cast<Ps2Window*>(std::calloc(1, sizeof(Ps2Window)));
    if (w)
        w->sdl_window = SDL_CreateWindow(title ? title : "", width, height, SDL_WINDOW_RESIZABLE);
    if (w && w->sdl_window)
        w->sdl_renderer = make_renderer(w->sdl_window, false, 1);
    if (!w || !w->sdl_renderer) {
        // The message is taken before the clean-up, whose SDL calls could replace the error text.
        if (err && err_capacity)
            std::snprintf(err, err_capacity, "SDL window or renderer: %s", w ? SDL_GetError() : "out of memory");
        if (w && w->sdl_window)
            SDL_DestroyWindow(w->sdl_window);
        std::free(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    ps2_display_defaults(&w->settings);
    // The real size overrides the defaults, so that a later ps2_window_apply compares against what
    // is on screen.
    w->settings.width = width;
    w->settings.height = height;
    w->fit_width = width;
    w->fit_height = height;
    w->vsync_active = 1;
    build_hdr_state(w);
    const char* touch = std::getenv("PS2_RUNNER_TOUCH");
    char* touch_end = nullptr;
    // Needs a nonzero number with nothing after it: "1" turns touch on, "0" leaves it off, and
    // "1x" leaves it off with a message.
    w->touch_on = touch && *touch && std::strtol(touch, &touch_end, 10) != 0 && !*touch_end;
    if (touch && *touch && (touch_end == touch || *touch_end))
        std::fprintf(stderr, "window: PS2_RUNNER_TOUCH=%s ignored (a number, nonzero for touch controls)\n", touch);
    return w;
}

void ps2_window_destroy(Ps2Window* w) {
    if (!w)
        return;
    // Goes from the inside out: textures belong to the renderer, and the renderer to the window.
    // The video subsystem closes last, matching the init in ps2_window_create.
    drop_textures(w);
    SDL_DestroyRenderer(w->sdl_renderer);
    SDL_DestroyWindow(w->sdl_window);
    std::free(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ps2_window_set_vsync(Ps2Window* w, int32_t vsync) {
    if (!w)
        return;
    // Adaptive is not offered by all drivers; when refused, the request goes on as plain vsync.
    if (vsync == 2) {
        if (SDL_SetRenderVSync(w->sdl_renderer, SDL_RENDERER_VSYNC_ADAPTIVE)) {
            w->vsync_active = 2;
            return;
        }
        vsync = 1;
    }
    int want = vsync ? 1 : 0;
    if (SDL_SetRenderVSync(w->sdl_renderer, want)) {
        w->vsync_active = want;
        return;
    }
    // Refused: record what the renderer really does.
    w->vsync_active = -1;
    int now = 0;
    // SDL reports adaptive as -1, which is stored as 2 here; other nonzero intervals count as on.
    // If the query fails too, the wanted value is assumed.
    if (!SDL_GetRenderVSync(w->sdl_renderer, &now))
        w->vsync_active = want;
    else
        w->vsync_active = now == 0 ? 0 : (now == -1 ? 2 : 1);
}

void ps2_window_apply(Ps2Window* w, const Ps2DisplaySettings* s) {
    if (!w || !s)
        return;
    // Copied before the settings are overwritten, because the HDR, fullscreen and size checks
    // further down compare against it.
    Ps2DisplaySettings old = w->settings;
    if (s->vsync != old.vsync)
        ps2_window_set_vsync(w, s->vsync);
    w->settings = *s;
    // The output colour space is fixed when a renderer is created, so switching HDR means a new
    // one. Comparing with zero first keeps two different nonzero values from counting as a change.
    if ((s->hdr != 0) != (old.hdr != 0)) {
        drop_textures(w);
        drop_renderer(w->sdl_window, w->sdl_renderer);
        w->sdl_renderer = make_renderer(w->sdl_window, s->hdr != 0, s->vsync);
        // A refused HDR renderer is replaced by an SDR one; the settings still ask for HDR while
        // hdr_active tells what was reached.
        if (!w->sdl_renderer)
            w->sdl_renderer = make_renderer(w->sdl_window, false, s->vsync);
        // Without a renderer the window cannot show anything, so the process ends here.
        if (!w->sdl_renderer) {
            std::fprintf(stderr, "window: no renderer after the HDR change: %s\n", SDL_GetError());
            std::exit(kExitStartup);
        }
        build_hdr_state(w);
        // Creation knows just on and off, so adaptive vsync and the recorded state are set on the
        // new renderer afterwards.
        ps2_window_set_vsync(w, s->vsync);
    }
    // A new size while fullscreen picks its display mode again.
    bool size_changed = s->width != old.width || s->height != old.height;
    if ((s->fullscreen != 0) != (old.fullscreen != 0) || (s->fullscreen && size_changed))
        apply_fullscreen(w);
    // Comes after the fullscreen switch, and does nothing while fullscreen is on.
    apply_size(w);
}

// Returns a copy, which keeps later changes apart from the window; a null window gives the
// defaults.
Ps2DisplaySettings ps2_window_options(const Ps2Window* w) {
    Ps2DisplaySettings s;
    if (w)
        return w->settings;
    ps2_display_defaults(&s);
    return s;
}

namespace {
// Finger positions come normalised to the output; the layout follows the
// output size.
void touch_finger(Ps2Window* w, const SDL_Event& e) {
    int ow = 0, oh = 0;
    // Checked at each touch event because a resize may come between two pictures. If the size
    // query fails the old layout stays in use.
    if (SDL_GetRenderOutputSize(w->sdl_renderer, &ow, &oh) && ow > 0 && oh > 0 &&
        (ow != w->touch.width || oh != w->touch.height))
        ps2_touch_layout(&w->touch, ow, oh);
    const float x = e.tfinger.x * static_cast<float>(w->touch.width);
    const float y = e.tfinger.y * static_cast<float>(w->touch.height);
    const uint64_t id = static_cast<uint64_t>(e.tfinger.fingerID);
    if (e.type == SDL_EVENT_FINGER_DOWN)
        ps2_touch_down(&w->touch, id, x, y);
    else if (e.type == SDL_EVENT_FINGER_MOTION)
        ps2_touch_move(&w->touch, id, x, y);
    else
        ps2_touch_up(&w->touch, id);
}
} // namespace

// Returns 0 for a null window or a request to close, leaving later events in the queue, and 1
// otherwise.
int ps2_window_poll(Ps2Window* w) {
    if (!w)
        return 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_EVENT_QUIT:
        case SDL_EVENT_WINDOW_CLOSE_REQUESTED:
            return 0;
        case SDL_EVENT_WINDOW_RESIZED: {
            SDL_WindowFlags flags = SDL_GetWindowFlags(w->sdl_window);
            // The fit's own resize keeps the player's size in the settings.
            bool fit = e.window.data1 == w->fit_width && e.window.data2 == w->fit_height;
            // Keeps sizes the player dragged; fullscreen and maximised sizes are left out so that
            // the windowed size survives them.
            if (!fit && !w->settings.fullscreen && !(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
                w->settings.width = e.window.data1;
                w->settings.height = e.window.data2;
            }
            break;
        }
        case SDL_EVENT_KEY_DOWN:
            // Key repeats are skipped, or holding the keys down would flip fullscreen back and
            // forth.
            if (!e.key.repeat &&
                (e.key.key == SDLK_F11 || (e.key.key == SDLK_RETURN && (e.key.mod & SDL_KMOD_ALT)))) {
                w->settings.fullscreen = !w->settings.fullscreen;
                apply_fullscreen(w);
                // Return stays the window's even when Alt is let go before
                // the next pad poll.
                ps2_host_input_window_took(e.key.scancode);
            }
            break;
        case SDL_EVENT_FINGER_DOWN:
        case SDL_EVENT_FINGER_MOTION:
        case SDL_EVENT_FINGER_UP:
        case SDL_EVENT_FINGER_CANCELED:
            if (w->touch_on)
                touch_finger(w, e);
            break;
        default:
            break;
        }
    }
    // Published once after the queue is drained, so readers see the state after this poll's events
    // and not the steps between.
    if (w->touch_on) {
        // With a gamepad in use every touch counts as released.
        if (touch_gamepad.load())
            ps2_touch_clear(&w->touch);
        touch_state.exchange(ps2_touch_pack(&w->touch));
    }
    return 1;
}

// Returns 1 when the picture was presented, 0 for bad sizes or when a texture, the upload or the
// present fails. The pixels are RGBA, 4 bytes each, without padding between rows.
int ps2_window_present(Ps2Window* w, const uint8_t* rgba, int32_t width, int32_t height) {
    if (!w || width <= 0 || height <= 0)
        return 0;
    if (!rgba) {
        rgba = black;
        width = height = 1;
    }
    // Textures have a fixed size and format, so a change of either means a new one; otherwise the
    // same texture is refilled.
    if (!w->picture || w->picture_width != width || w->picture_height != height ||
        w->picture_hdr != w->hdr_active) {
        if (w->picture)
            SDL_DestroyTexture(w->picture);
        w->picture = nullptr;
        // The enlarged copy has the old pixel format too. A change of size alone is left to
        // sharp_source.
        if (w->sharp && w->picture_hdr != w->hdr_active) {
            SDL_DestroyTexture(w->sharp);
            w->sharp = nullptr;
            w->sharp_width = w->sharp_height = 0;
        }
        // If the half-float texture cannot be made, HDR is switched off for this renderer and the
        // 8-bit path takes over; otherwise the attempt would be repeated at each new picture size.
        if (w->hdr_active) {
            w->picture = make_texture(w, true, SDL_TEXTUREACCESS_STREAMING, width, height);
            if (!w->picture)
                w->hdr_active = 0;
        }
        // Records the format really made, which upload and sharp_source go by.
        w->picture_hdr = w->picture ? 1 : 0;
        if (!w->picture)
            w->picture = make_texture(w, false, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!w->picture) {
            w->picture_width = w->picture_height = 0;
            return 0;
        }
        w->picture_width = width;
        w->picture_height = height;
    }
    if (!upload(w, rgba, width, height))
        return 0;

    int32_t ow = 0, oh = 0;
    ps2_window_output_size(w, &ow, &oh);
    int32_t px = 0, py = 0, pw = 0, ph = 0;
    ps2_picture_place(&w->settings, ow, oh, height, &px, &py, &pw, &ph);

    SDL_Texture* source = w->picture;
    // Shrinking uses linear whatever the filter setting, since nearest would drop whole lines or
    // columns.
    if (pw < width || ph < height) {
        SDL_SetTextureScaleMode(w->picture, SDL_SCALEMODE_LINEAR);
    } else if (w->settings.filter == 2) {
        if (pw > 0 && ph > 0)
            source = sharp_source(w, pw, ph);
        else
            SDL_SetTextureScaleMode(w->picture, SDL_SCALEMODE_NEAREST);
    } else {
        SDL_SetTextureScaleMode(w->picture, w->settings.filter == 1 ? SDL_SCALEMODE_LINEAR : SDL_SCALEMODE_NEAREST);
    }

    // Paints the bars around the picture black and removes the previous frame, whose contents are
    // not kept after a present.
    SDL_SetRenderDrawColor(w->sdl_renderer, 0, 0, 0, 255);
    SDL_RenderClear(w->sdl_renderer);
    SDL_FRect dst = {static_cast<float>(px), static_cast<float>(py), static_cast<float>(pw), static_cast<float>(ph)};
    SDL_RenderTexture(w->sdl_renderer, source, nullptr, &dst);
    // Drawn last to lie on top of the picture, and hidden while a gamepad is in use.
    if (w->touch_on && !touch_gamepad.load())
        ps2_touch_draw(&w->touch, w->sdl_renderer);
    return SDL_RenderPresent(w->sdl_renderer) ? 1 : 0;
}

// In output pixels, which can differ from window units on scaled displays. Either pointer may be
// null, and a failed query gives zeros.
bool ps2_window_output_size(const Ps2Window* w, int32_t* width, int32_t* height) {
    int ow = 0, oh = 0;
    bool ok = w && SDL_GetRenderOutputSize(w->sdl_renderer, &ow, &oh);
    if (!ok)
        ow = oh = 0;
    if (width)
        *width = ow;
    if (height)
        *height = oh;
    return ok;
}

void ps2_window_desktop_size(const Ps2Window* w, int32_t* width, int32_t* height) {
    const SDL_DisplayMode* m = w ? SDL_GetDesktopDisplayMode(SDL_GetDisplayForWindow(w->sdl_window)) : nullptr;
    *width = m ? m->w : 0;
    *height = m ? m->h : 0;
}

// The area before the window's frame is taken off, unlike the limit used in apply_size; 0 by 0
// when unknown.
void ps2_window_usable_size(const Ps2Window* w, int32_t* width, int32_t* height) {
    SDL_Rect r{};
    bool known = usable_rect(w, &r);
    *width = known ? r.w : 0;
    *height = known ? r.h : 0;
}

int ps2_window_refresh_mhz(const Ps2Window* w) {
    if (!w)
        return 0;
    const SDL_DisplayMode* m = SDL_GetCurrentDisplayMode(SDL_GetDisplayForWindow(w->sdl_window));
    if (!m)
        return 0;
    // The fraction is preferred for exactness: 60000 / 1001 gives 59940. The product is taken in
    // 64 bits because the numerator times 1000 can exceed 32.
    if (m->refresh_rate_numerator > 0 && m->refresh_rate_denominator > 0)
        return static_cast<int>(int64_t{m->refresh_rate_numerator} * 1000 / m->refresh_rate_denominator);
    return static_cast<int>(std::lround(m->refresh_rate * 1000.0));
}

const char* ps2_window_driver(const Ps2Window* w) {
    const char* name = w && w->sdl_renderer ? SDL_GetRendererName(w->sdl_renderer) : nullptr;
    return name ? name : "?";
}

// SDL's dummy and offscreen video drivers show nothing on a screen.
int ps2_window_unseen(const Ps2Window* w) {
    const char* video = w ? SDL_GetCurrentVideoDriver() : nullptr;
    return video && (std::strcmp(video, "dummy") == 0 || std::strcmp(video, "offscreen") == 0) ? 1 : 0;
}

int ps2_window_hdr_active(const Ps2Window* w) { return w ? w->hdr_active : 0; }

int ps2_window_vsync_active(const Ps2Window* w) { return w ? w->vsync_active : 0; }

// Converts to a 16-bit half float for values from 0 upward. 1.0 has exponent 127, which becomes 15
// after taking off the bias difference of 112, giving 0x3C00.
uint16_t ps2_window_half(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    uint32_t exponent = (bits >> 23) & 0xFF;
    // Negative values and those below the smallest normal half, 2 to the power -14, become 0.
    if (exponent <= 112 || (bits >> 31))
        return 0;
    uint32_t mantissa = bits & 0x7FFFFF;
    uint32_t half = ((exponent - 112) << 10) | (mantissa >> 13);
    // Rounds by the highest dropped bit. A carry out of the mantissa runs into the exponent, which
    // is the correct next value.
    if (mantissa & 0x1000)
        ++half;
    // 0x7BFF is 65504, the largest finite half; larger inputs stop there instead of becoming
    // infinity.
    return static_cast<uint16_t>(half > 0x7BFF ? 0x7BFF : half);
}

void ps2_window_hdr_curve(uint16_t curve[256], float headroom) {
    float lift = (headroom > 1.0f ? headroom : 1.0f) - 1.0f;
    for (int i = 0; i < 256; ++i) {
        float v = static_cast<float>(i) / 255.0f;
        // The standard sRGB decoding: a straight line near black, a power of 2.4 above it.
        float linear = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        if (linear > 0.5f) {
            // Leaves the lower half alone and lifts the upper half quadratically, starting at zero
            // so there is no visible step. With headroom 4, 0.75 becomes 1.5 and 1.0 becomes 4.0;
            // with headroom 1 nothing changes.
            float t = (linear - 0.5f) * 2.0f;
            linear += lift * t * t;
        }
        curve[i] = ps2_window_half(linear);
    }
}

void ps2_window_picture_size(const Ps2Window* w, int32_t lines, int32_t* width, int32_t* height) {
    int32_t ow = 0, oh = 0;
    *width = *height = 0;
    if (ps2_window_output_size(w, &ow, &oh))
        picture_size(w->settings, ow, oh, lines, width, height);
}

// Polls first, so the state describes the window after its events. On a close request it returns 0
// and leaves the state untouched.
int ps2_window_poll_state(Ps2Window* w, int32_t lines, int refresh, Ps2WindowState* state) {
    if (!ps2_window_poll(w))
        return 0;
    state->settings = w->settings;
    // Fields that were not asked for keep the caller's values: the sizes when lines is 0 or less,
    // the refresh rate when refresh is 0.
    if (lines > 0) {
        ps2_window_output_size(w, &state->output_width, &state->output_height);
        picture_size(w->settings, state->output_width, state->output_height, lines, &state->picture_width,
                     &state->picture_height);
    }
    state->vsync_active = w->vsync_active;
    if (refresh)
        state->refresh_mhz = ps2_window_refresh_mhz(w);
    return 1;
}

uint64_t ps2_window_touch_state(void) { return touch_state.load(); }

// Takes effect at the next poll, which releases the touches, and at the next present, which hides
// the controls.
void ps2_window_touch_gamepad(int flag) { touch_gamepad.exchange(flag ? 1 : 0); }

} // extern "C"
