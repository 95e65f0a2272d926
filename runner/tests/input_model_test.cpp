// Seeded random host input against a model of what the guest's pad buffer
// must hold. The events go through SDL as a player's would: virtual
// joysticks for the pads, the keyboard state and key events the video driver
// would report, finger events in the event queue read by the window's poll.
// The pad callback chain (host input, scripted presses, confirm swap) then
// feeds the pad server, whose published frames are compared each vblank with
// the model, which is written from the rules alone: active pad choice,
// keyboard and window keys, touch controls and their merge, the default
// mapping, scripted presses, the confirm swap and the frame layout.
// TVK_INPUT_SEEDS=first:count draws other seeds than CI's.
#include "iop/pad/ds2_model.h"
#include "iop/pad/iop_padman.h"
#include "iop/tests/iop_env.h"
#include "runner/input/host_input.h"
#include "runner/input/pad_chain.h"
#include "runner/window/window.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tvk_iop_test::IopEnv;

// ---------------------------------------------------------------- the model

// Default map rows per button bit (select first): key, gamepad button, trigger axis.
struct Row {
    int key, button, axis;
};
constexpr Row kRows[16] = {
    {42, 4, -1}, {9, 7, -1},   {10, 8, -1},  {40, 6, -1}, {82, 11, -1}, {79, 14, -1}, {81, 12, -1}, {80, 13, -1},
    {30, -1, 4}, {32, -1, 5},  {20, 9, -1},  {8, 10, -1}, {22, 3, -1},  {6, 1, -1},   {27, 0, -1},  {29, 2, -1},
};
// Pressure byte of each button bit, -1 none.
constexpr int kPressure[16] = {-1, -1, -1, -1, 2, 0, 3, 1, 10, 11, 8, 9, 4, 5, 6, 7};
// Stick key pairs (negative, positive) and gamepad axis for the stick bytes right X, right Y, left X, left Y.
constexpr int kStickKeys[4][2] = {{92, 94}, {96, 90}, {13, 15}, {12, 14}};
constexpr int kStickAxis[4] = {2, 3, 0, 1};

struct Block {
    uint16_t buttons = 0;
    uint8_t sticks[4] = {0x80, 0x80, 0x80, 0x80};
    uint8_t pressures[12] = {};
};

struct Sample {
    bool keys[512] = {};
    bool gamepad = false;
    uint32_t buttons = 0;
    int axes[6] = {};
};

uint8_t axis_byte(int v) { return static_cast<uint8_t>(((v >> 8) & 0xFF) ^ 0x80); }

Block map_sample(const Sample& s) {
    Block b;
    for (int i = 0; i < 16; ++i) {
        bool key = s.keys[kRows[i].key];
        int pressure = 0;
        if (s.gamepad && kRows[i].button >= 0 && (s.buttons >> kRows[i].button & 1))
            pressure = 255;
        else if (s.gamepad && kRows[i].axis >= 0 && s.axes[kRows[i].axis] >= 8192)
            pressure = key ? 255 : s.axes[kRows[i].axis] >> 7;
        else if (key)
            pressure = 255;
        if (!pressure)
            continue;
        b.buttons |= static_cast<uint16_t>(1u << i);
        if (kPressure[i] >= 0)
            b.pressures[kPressure[i]] = static_cast<uint8_t>(pressure);
    }
    for (int j = 0; j < 4; ++j) {
        bool neg = s.keys[kStickKeys[j][0]], pos = s.keys[kStickKeys[j][1]];
        b.sticks[j] = neg && pos ? 0x80 : pos ? 0xFF : neg ? 0x00 : s.gamepad ? axis_byte(s.axes[kStickAxis[j]]) : 0x80;
    }
    return b;
}

// Touch controls of an output size: rectangles 0-5, face buttons 6-9, stick 10.
struct Control {
    float x, y, w, h, r;
    int button; // SDL gamepad button bit, -1 trigger or stick
};
struct Layout {
    Control c[11];
    float e;
    Layout(int W, int H) {
        e = static_cast<float>(std::min(W, H));
        float m = 0.04f * e, g = 0.17f * e, k = 0.085f * e, s = 0.02f * e;
        float fw = static_cast<float>(W), fh = static_cast<float>(H);
        float o = 0.068f * e, d = 0.12f * e, R = 0.16f * e;
        float cx = fw - m - d - 1.2f * o, cy = fh - m - d - 1.2f * o;
        c[0] = {m, m, g, k, 0, 9};
        c[1] = {m + g + s, m, g, k, 0, -1};
        c[2] = {fw / 2 - s / 2 - g, m, g, k, 0, 4};
        c[3] = {fw / 2 + s / 2, m, g, k, 0, 6};
        c[4] = {fw - m - 2 * g - s, m, g, k, 0, 10};
        c[5] = {fw - m - g, m, g, k, 0, -1};
        c[6] = {cx, cy - d, 0, 0, o, 3};
        c[7] = {cx - d, cy, 0, 0, o, 2};
        c[8] = {cx, cy + d, 0, 0, o, 0};
        c[9] = {cx + d, cy, 0, 0, o, 1};
        c[10] = {m + 1.2f * R, fh - m - 1.2f * R, 0, 0, R, -1};
    }
    int hit(float x, float y) const {
        for (int i = 0; i < 6; ++i)
            if (x >= c[i].x && x < c[i].x + c[i].w && y >= c[i].y && y < c[i].y + c[i].h)
                return i;
        if (std::hypot(x - c[10].x, y - c[10].y) < 1.5f * c[10].r)
            return 10;
        int best = -1;
        float best_d = 0;
        for (int i = 6; i <= 9; ++i) {
            float dist = std::hypot(x - c[i].x, y - c[i].y);
            if (dist < 1.4f * c[i].r && (best < 0 || dist < best_d)) {
                best = i;
                best_d = dist;
            }
        }
        return best;
    }
};

// ------------------------------------------------------- the host's devices

constexpr int kW = 640, kH = 480;

struct Finger {
    bool down = false;  // on the glass
    bool dead = false;  // released by the overlay while still down (a gamepad came)
    int control = -1;   // what the model says it holds
};

struct Device {
    bool attached = false;
    uint64_t attached_at = 0; // a pad's controls move from the vblank after it came
    SDL_JoystickID id = 0;
    SDL_Joystick* handle = nullptr;
    uint32_t buttons = 0;
    int axes[6] = {};
};

// The host input's slots as the rules pick them.
struct Slots {
    int dev[8];
    uint32_t last_buttons[8] = {};
    int ref[8][6] = {};
    int active = -1;
    Slots() { std::fill(std::begin(dev), std::end(dev), -1); }
};

struct Press {
    uint16_t buttons;
    int stick;
    uint64_t first, end, period, last;
};

bool press_on(const Press& p, uint64_t v) {
    if (!p.period)
        return p.first <= v && v < p.end;
    return p.first <= v && v <= p.last - 1 && (v - p.first) % p.period < p.end - p.first;
}

const char* const kPressNames[] = {"select", "start", "up", "right", "down", "left", "l2", "r2", "l1",
                                   "r1", "triangle", "circle", "cross", "square", "lup", "lright", "ldown", "lleft"};
constexpr uint16_t kPressBits[] = {0x0001, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200, 0x0400,
                                   0x0800, 0x1000, 0x2000, 0x4000, 0x8000, 0, 0, 0, 0};

// Keys the random player uses: mapped buttons and stick keys, Alt and the
// system key (which take keys pressed with them), F11 (the window's), and a key
// that maps to nothing.
constexpr int kKeyPool[] = {42, 9, 40, 82, 79, 81, 80, 30, 32, 20, 22, 6, 27, 29, 12, 14, 13, 15, 96, 90, 226, 227, 68, 4};

int fight_flag;
int in_fight() { return fight_flag; }

struct Run {
    uint32_t seed;
    std::mt19937 rng;
    int mode;          // 0 digital, 1 analog, 2 analog with pressures
    bool host = true;  // host input at the core of the chain
    bool failed = false; // host input asked for but not started: the core has none
    bool confirm = false;
    bool prefer = false; // PS2_RUNNER_PAD names pad 0
    std::vector<Press> presses;
    std::string press_text;

    IopEnv env{false};
    Ps2Window* win = nullptr;
    Ps2HostInput* input = nullptr;
    Ps2RunnerInput rin{};
    uint32_t req = 0;
    static constexpr uint32_t kBuf = 0x00570000;

    // The world and the model's memory of it.
    bool held[512] = {};  // physically held keys
    bool focused = true;
    bool was[512] = {}, taken[512] = {};
    Device devs[3];
    Slots slots;
    Finger fingers[4];
    int stick_finger = -1;
    float knob_x = 0, knob_y = 0;
    Layout layout{kW, kH};
    bool gamepad_seen = false; // the last pad poll saw a gamepad: the window clears touches
    std::deque<std::string> log;

    explicit Run(uint32_t s) : seed(s), rng(s) {
        mode = static_cast<int>(rng() % 3);
        host = rng() % 8 != 0;
        failed = !host && rng() % 2 == 0;
        confirm = rng() % 2 == 0;
        prefer = rng() % 4 == 0;
        int np = static_cast<int>(rng() % 4);
        if (!host && np == 0)
            np = 1;
        for (int i = 0; i < np; ++i) {
            int name = static_cast<int>(rng() % 18);
            Press p{kPressBits[name], name >= 14 ? name - 13 : 0, rng() % 150, 0, 0, 0};
            uint64_t hold = 1 + rng() % 8;
            p.end = p.first + hold;
            std::string item = std::string(kPressNames[name]) + "@" + std::to_string(p.first) + "+" + std::to_string(hold);
            if (rng() % 2) {
                p.period = hold + rng() % 12;
                item += "%" + std::to_string(p.period);
                if (rng() % 2) {
                    p.last = p.first + rng() % 150;
                    item += "~" + std::to_string(p.last);
                }
            }
            presses.push_back(p);
            press_text += (i ? "," : "") + item;
        }
    }

    ~Run() {
        ps2_host_input_destroy(input);
        for (Device& d : devs)
            if (d.attached)
                detach(d);
        ps2_window_destroy(win);
        ps2_window_touch_gamepad(0);
        unsetenv("PS2_RUNNER_PAD");
        SDL_Quit();
    }

    std::string where() const {
        std::ostringstream o;
        o << "seed " << seed << " (mode " << mode << ", host " << host << ", failed " << failed << ", confirm " << confirm << ", preferred pad 0 " << prefer << ", presses \""
          << press_text << "\")\nlast events:\n";
        for (const std::string& l : log)
            o << "  " << l << "\n";
        return o.str();
    }
    void note(uint64_t v, const std::string& what) {
        log.push_back("vblank " + std::to_string(v) + ": " + what);
        if (log.size() > 24)
            log.pop_front();
    }

    // ----- the pad server, opened and set up as the guest's pad library does
    uint32_t cmd(std::vector<uint32_t> ws) {
        uint8_t* r = env.iop->ram + req;
        std::memset(r, 0, 128);
        for (size_t i = 0; i < ws.size(); ++i)
            ps2_iop_detail::wr32(r + 4 * i, ws[i]);
        ps2_iop_pad_call(env.iop, 0x80000100u, 0, req, 128, 128);
        return req;
    }
    uint32_t reply(uint32_t off) const { return ps2_iop_detail::rd32(env.iop->ram + req + off); }
    const uint8_t* area() const { return env.iop->ram + ps2_iop_pad_slot_addr(env.iop, 0, 0); }
    int area16(int off) const { return area()[off] | area()[off + 1] << 8; }
    void vblank() {
        env.k->vblank_count++;
        ps2_iop_pad_catch_up(env.iop);
    }
    bool settle(int want_id) {
        for (int i = 0; i < 200; ++i) {
            vblank();
            if (area16(432) == 1 && area16(360) == 1 && area()[193] == want_id && area16(382) == 0)
                return true;
        }
        return false;
    }

    void start() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) << SDL_GetError();
        char err[256] = "";
        win = ps2_window_create("input model", kW, kH, err, sizeof err);
        ASSERT_NE(win, nullptr) << err;
        win->touch_on = 1;
        int ow = 0, oh = 0;
        ASSERT_TRUE(ps2_window_output_size(win, &ow, &oh));
        ASSERT_EQ(ow, kW);
        ASSERT_EQ(oh, kH);
        unsetenv("PS2_RUNNER_PAD");
        if (prefer) {
            // Pad 0's GUID, the same each time it comes again.
            attach(devs[0]);
            char guid[64];
            SDL_GUIDToString(SDL_GetJoystickGUIDForID(devs[0].id), guid, sizeof guid);
            detach(devs[0]);
            setenv("PS2_RUNNER_PAD", guid, 1);
        }
        if (host) {
            input = ps2_host_input_create(err, sizeof err);
            ASSERT_NE(input, nullptr) << err;
        }

        ASSERT_EQ(ps2_iop_pad_start(env.iop, ""), 1);
        req = ps2_iop_static(env.iop, 128);
        cmd({16, 0, 0, 0, 0});
        cmd({1, 0, 0, 0, kBuf});
        ASSERT_EQ(reply(12), 1u);
        ASSERT_TRUE(settle(0x41)) << "digital";
        if (mode >= 1) {
            cmd({6, 0, 0, 1, 3});
            ASSERT_EQ(reply(20), 1u);
            ASSERT_TRUE(settle(0x73)) << "analog";
        }
        if (mode == 2) {
            cmd({10, 0, 0, 0xFFF});
            ASSERT_EQ(reply(16), 1u);
            ASSERT_TRUE(settle(0x79)) << "pressures";
        }

        // The chain in halvard's order: host input, presses, confirm swap.
        runner_input_install(env.iop, &rin, input, host || failed ? "1" : "0");
        if (!presses.empty()) {
            ASSERT_TRUE(runner_press_install(press_text.c_str(), env.iop, env.k)) << press_text;
        }
        if (confirm) {
            confirm_in_fight = in_fight;
            runner_confirm_install(env.iop);
        }
        fight_flag = 0;
    }

    // ----- the driver layer: what SDL would be told by the system
    bool* sdl_keys() { return const_cast<bool*>(SDL_GetKeyboardState(nullptr)); }
    void push_key(int scancode, bool down, bool repeat) {
        SDL_Event e{};
        e.type = down ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
        e.key.windowID = SDL_GetWindowID(win->sdl_window);
        e.key.scancode = static_cast<SDL_Scancode>(scancode);
        e.key.down = down;
        e.key.repeat = repeat;
        ASSERT_TRUE(SDL_PushEvent(&e));
    }
    void push_window(SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        e.window.windowID = SDL_GetWindowID(win->sdl_window);
        ASSERT_TRUE(SDL_PushEvent(&e));
    }
    void push_finger(SDL_EventType type, int f, float px, float py) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchID = 1;
        e.tfinger.fingerID = static_cast<SDL_FingerID>(100 + f);
        e.tfinger.x = px / kW;
        e.tfinger.y = py / kH;
        e.tfinger.windowID = SDL_GetWindowID(win->sdl_window);
        ASSERT_TRUE(SDL_PushEvent(&e));
    }
    void attach(Device& d) {
        SDL_VirtualJoystickDesc desc;
        SDL_INIT_INTERFACE(&desc);
        desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
        desc.vendor_id = 0x7777;
        desc.product_id = static_cast<Uint16>(&d - devs + 1);
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.button_mask = (1u << 15) - 1;
        desc.axis_mask = (1u << 6) - 1;
        desc.name = "Model Pad";
        d.id = SDL_AttachVirtualJoystick(&desc);
        ASSERT_NE(d.id, 0u) << SDL_GetError();
        d.handle = SDL_OpenJoystick(d.id);
        ASSERT_NE(d.handle, nullptr) << SDL_GetError();
        d.attached = true;
        d.attached_at = env.k->vblank_count + 1;
        d.buttons = 0;
        for (int a = 0; a < 6; ++a)
            d.axes[a] = 0;
        // Triggers rest at their lowest value, as pads report them.
        SDL_SetJoystickVirtualAxis(d.handle, 4, -32768);
        SDL_SetJoystickVirtualAxis(d.handle, 5, -32768);
    }
    void detach(Device& d) {
        SDL_CloseJoystick(d.handle);
        SDL_DetachVirtualJoystick(d.id);
        d.attached = false;
        d.handle = nullptr;
    }

    // ----- one random vblank of events, applied to SDL and to the model's world
    int finger_target(float* x, float* y) {
        int pick = static_cast<int>(rng() % 14);
        if (pick < 10) { // on a control, off its centre by a little
            const Control& c = layout.c[pick];
            float jx = static_cast<float>(static_cast<int>(rng() % 9) - 4), jy = static_cast<float>(static_cast<int>(rng() % 9) - 4);
            if (c.r > 0) {
                *x = c.x + jx;
                *y = c.y + jy;
            } else {
                *x = c.x + c.w / 2 + jx;
                *y = c.y + c.h / 2 + jy;
            }
        } else if (pick < 13) { // on the stick or near it: any deflection, up to past its rim
            const Control& c = layout.c[10];
            float ang = static_cast<float>(rng() % 360) * 3.14159265f / 180.0f;
            float len = c.r * static_cast<float>(rng() % 150) / 100.0f;
            *x = c.x + len * std::cos(ang);
            *y = c.y + len * std::sin(ang);
        } else { // the middle of the screen: nothing
            *x = kW / 2.0f + static_cast<float>(rng() % 40);
            *y = kH / 2.0f;
        }
        return pick;
    }

    void knob_from(float x, float y) {
        const Control& c = layout.c[10];
        float kx = (x - c.x) / c.r, ky = (y - c.y) / c.r;
        float len = std::sqrt(kx * kx + ky * ky);
        if (len > 1) {
            kx /= len;
            ky /= len;
        }
        knob_x = kx;
        knob_y = ky;
    }

    void finger_event(uint64_t v) {
        int f = static_cast<int>(rng() % 4);
        Finger& fg = fingers[f];
        // SDL's normalised positions come back as pixels of the layout.
        auto px = [](float p, int size) { return (p / static_cast<float>(size)) * static_cast<float>(size); };
        if (!fg.down) {
            float x, y;
            finger_target(&x, &y);
            push_finger(SDL_EVENT_FINGER_DOWN, f, x, y);
            fg.down = true;
            fg.dead = false;
            float fx = px(x, kW), fy = px(y, kH);
            int hit = layout.hit(fx, fy);
            if (hit == 10) {
                if (stick_finger >= 0) {
                    hit = -1;
                } else {
                    stick_finger = f;
                    knob_from(fx, fy);
                }
            }
            fg.control = hit;
            note(v, "finger " + std::to_string(f) + " down on " + std::to_string(hit));
        } else if (rng() % 2) {
            float x, y;
            finger_target(&x, &y);
            push_finger(SDL_EVENT_FINGER_MOTION, f, x, y);
            float fx = px(x, kW), fy = px(y, kH);
            if (!fg.dead) {
                if (stick_finger == f) {
                    knob_from(fx, fy);
                } else {
                    int hit = layout.hit(fx, fy);
                    fg.control = hit == 10 ? -1 : hit;
                }
            }
            note(v, "finger " + std::to_string(f) + " moves to " + std::to_string(layout.hit(fx, fy)));
        } else {
            push_finger(rng() % 4 ? SDL_EVENT_FINGER_UP : SDL_EVENT_FINGER_CANCELED, f, 0, 0);
            if (stick_finger == f) {
                stick_finger = -1;
                knob_x = knob_y = 0;
            }
            fg = Finger{};
            note(v, "finger " + std::to_string(f) + " up");
        }
    }

    int axis_value() {
        static const int kValues[] = {-32768, -32767, -12000, -256, -129, -128, -1, 0, 1, 127, 128, 255, 256, 8191, 8192, 16384, 32767};
        if (rng() % 3)
            return kValues[rng() % (sizeof kValues / sizeof kValues[0])];
        return static_cast<int>(rng() % 65536) - 32768;
    }

    void events(uint64_t v) {
        int n = static_cast<int>(rng() % 4);
        for (int i = 0; i < n; ++i) {
            int kind = static_cast<int>(rng() % 100);
            if (kind < 30) { // a key
                int k = kKeyPool[rng() % (sizeof kKeyPool / sizeof kKeyPool[0])];
                bool down = !held[k] || rng() % 3 == 0;
                if (down && held[k]) { // the system's auto-repeat
                    if (focused)
                        push_key(k, true, true);
                    note(v, "key " + std::to_string(k) + " repeats");
                } else {
                    held[k] = down;
                    if (focused) {
                        sdl_keys()[k] = down;
                        push_key(k, down, false);
                    }
                    note(v, "key " + std::to_string(k) + (down ? " down" : " up"));
                }
            } else if (kind < 34) { // focus moves
                if (focused) {
                    push_window(SDL_EVENT_WINDOW_FOCUS_LOST);
                    SDL_ResetKeyboard(); // what SDL does when the window loses the keyboard
                    focused = false;
                    note(v, "focus lost");
                } else {
                    push_window(SDL_EVENT_WINDOW_FOCUS_GAINED);
                    focused = true;
                    // The driver reports the keys held as the focus comes back.
                    for (int k = 0; k < 512; ++k)
                        if (held[k]) {
                            sdl_keys()[k] = true;
                            push_key(k, true, false);
                        }
                    note(v, "focus gained");
                }
            } else if (kind < 40) { // pads come and go
                Device& d = devs[rng() % 3];
                if (!d.attached) {
                    attach(d);
                    note(v, "pad " + std::to_string(&d - devs) + " attached");
                } else if (rng() % 2) {
                    detach(d);
                    note(v, "pad " + std::to_string(&d - devs) + " detached");
                } else {
                    detach(d);
                    attach(d);
                    note(v, "pad " + std::to_string(&d - devs) + " unplugged and plugged in again");
                }
            } else if (kind < 65) { // a pad button
                Device& d = devs[rng() % 3];
                if (!d.attached || d.attached_at == v)
                    continue;
                int b = static_cast<int>(rng() % 15);
                bool down = !(d.buttons >> b & 1);
                d.buttons = down ? d.buttons | 1u << b : d.buttons & ~(1u << b);
                SDL_SetJoystickVirtualButton(d.handle, b, down);
                note(v, "pad " + std::to_string(&d - devs) + " button " + std::to_string(b) + (down ? " down" : " up"));
            } else if (kind < 82) { // an axis
                Device& d = devs[rng() % 3];
                if (!d.attached || d.attached_at == v)
                    continue;
                int a = static_cast<int>(rng() % 6);
                int value = axis_value();
                if (a >= 4) {
                    value = value < 0 ? -(value + 1) : value; // a trigger: 0 to 32767
                    SDL_SetJoystickVirtualAxis(d.handle, a, trigger_raw(value));
                } else {
                    SDL_SetJoystickVirtualAxis(d.handle, a, static_cast<Sint16>(value));
                }
                d.axes[a] = value;
                note(v, "pad " + std::to_string(&d - devs) + " axis " + std::to_string(a) + " = " + std::to_string(value));
            } else if (kind < 96) {
                finger_event(v);
            } else {
                fight_flag = !fight_flag;
                note(v, fight_flag ? "a fight starts" : "the fight ends");
            }
        }
    }
    // The joystick value that SDL's gamepad layer reads as trigger level t:
    // it scales the full axis range onto 0 to 32767, rounding down.
    static Sint16 trigger_raw(int t) {
        int v = static_cast<int>((static_cast<int64_t>(t) * 65535 + 32766) / 32767) - 32768;
        while (v > -32768 && static_cast<int64_t>(v - 1 + 32768) * 32767 / 65535 == t)
            --v;
        return static_cast<Sint16>(v);
    }

    // ----- the model's expectation for this vblank
    std::vector<uint8_t> expect(uint64_t v) {
        Block b;
        if (failed) {
            // No host input: the touch controls alone.
            Sample s;
            merge_touch(s);
            b = map_sample(s);
        }
        if (host) {
            Sample s;
            // Host input, step by step as the rules give it.
            for (int i = 0; i < 8; ++i) {
                int dv = slots.dev[i];
                if (dv >= 0 && (!devs[dv].attached || devs[dv].id != slot_id[i])) {
                    slots.dev[i] = -1;
                    if (slots.active == i)
                        slots.active = -1;
                }
            }
            // SDL lists gamepads in the order they came.
            std::vector<int> order;
            for (int dvi = 0; dvi < 3; ++dvi)
                if (devs[dvi].attached)
                    order.push_back(dvi);
            std::sort(order.begin(), order.end(), [&](int a, int c) { return devs[a].id < devs[c].id; });
            for (int dvi : order) {
                bool open = false;
                for (int i = 0; i < 8; ++i)
                    open = open || (slots.dev[i] == dvi && slot_id[i] == devs[dvi].id);
                if (open)
                    continue;
                int i = 0;
                while (i < 8 && slots.dev[i] >= 0)
                    ++i;
                if (i == 8)
                    continue;
                slots.dev[i] = dvi;
                slot_id[i] = devs[dvi].id;
                slots.last_buttons[i] = 0;
                for (int a = 0; a < 6; ++a)
                    slots.ref[i][a] = devs[dvi].axes[a];
                if (slots.active < 0)
                    slots.active = i;
            }
            // The preferred pad takes over whenever it is there, and then
            // no other pad's touch moves the input.
            int preferred = -1;
            for (int i = 0; i < 8 && preferred < 0 && prefer; ++i)
                if (slots.dev[i] == 0)
                    preferred = i;
            if (preferred >= 0)
                slots.active = preferred;
            else if (slots.active < 0)
                for (int i = 0; i < 8 && slots.active < 0; ++i)
                    if (slots.dev[i] >= 0)
                        slots.active = i;
            // Keyboard: SDL's state, less the keys the window takes.
            bool alt = false;
            for (int k : {226, 230, 227, 231})
                alt = alt || (focused && held[k]);
            for (int k = 0; k < 512; ++k) {
                bool down = focused && held[k];
                if (!down)
                    taken[k] = false;
                else if (k == 68 || (alt && !was[k]))
                    taken[k] = true;
                was[k] = down;
                s.keys[k] = down && !taken[k];
            }
            int count = 0;
            for (int i = 0; i < 8; ++i) {
                int dv = slots.dev[i];
                if (dv < 0)
                    continue;
                ++count;
                uint32_t bt = devs[dv].buttons;
                bool touched = (bt & ~slots.last_buttons[i]) != 0;
                for (int a = 0; a < 6; ++a)
                    if (std::abs(devs[dv].axes[a] - slots.ref[i][a]) >= 12000) {
                        slots.ref[i][a] = devs[dv].axes[a];
                        touched = true;
                    }
                slots.last_buttons[i] = bt;
                if (touched && i != slots.active && preferred < 0)
                    slots.active = i;
            }
            if (slots.active >= 0) {
                s.gamepad = true;
                s.buttons = slots.last_buttons[slots.active];
                for (int a = 0; a < 6; ++a)
                    s.axes[a] = devs[slots.dev[slots.active]].axes[a];
            }
            merge_touch(s);
            gamepad_seen = count > 0;
            b = map_sample(s);
        }
        // Scripted presses; without host input the pad starts released at each call.
        for (const Press& p : presses) {
            if (!press_on(p, v))
                continue;
            b.buttons |= p.buttons;
            if (p.stick == 1)
                b.sticks[3] = 0;
            else if (p.stick == 2)
                b.sticks[2] = 255;
            else if (p.stick == 3)
                b.sticks[3] = 255;
            else if (p.stick == 4)
                b.sticks[2] = 0;
        }
        if (confirm) {
            // Outside fights circle and cross trade places; each keeps the
            // meaning it was pressed with until it is let go.
            const bool swap = !fight_flag;
            static constexpr uint16_t kBit[2] = {0x2000, 0x4000};
            const uint8_t raw_pressure[2] = {b.pressures[5], b.pressures[6]};
            uint16_t out = 0;
            uint8_t out_pressure[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                const bool down = (b.buttons & kBit[k]) != 0;
                if (!down || !(confirm_raw & kBit[k]))
                    confirm_latch[k] = swap;
                const int to = confirm_latch[k] ? 1 - k : k;
                if (down)
                    out |= kBit[to];
                out_pressure[to] = std::max(out_pressure[to], raw_pressure[k]);
            }
            confirm_raw = b.buttons & 0x6000;
            b.buttons = static_cast<uint16_t>((b.buttons & ~0x6000) | out);
            b.pressures[5] = out_pressure[0];
            b.pressures[6] = out_pressure[1];
        }

        // The frame as the pad server publishes it for the controller's id.
        uint8_t data[18];
        data[0] = static_cast<uint8_t>(~b.buttons);
        data[1] = static_cast<uint8_t>(~b.buttons >> 8);
        std::memcpy(data + 2, b.sticks, 4);
        std::memcpy(data + 6, b.pressures, 12);
        const int id = mode == 0 ? 0x41 : mode == 1 ? 0x73 : 0x79;
        const int n = mode == 0 ? 2 : mode == 1 ? 6 : 18;
        std::vector<uint8_t> frame(32, 0);
        frame[1] = static_cast<uint8_t>(id);
        for (int j = 0; j < n; ++j)
            frame[2 + j] = data[j];
        frame[31] = 0x5A;
        if (id == 0x79) {
            // Pressure bytes by button: 0 released, at least 1 pressed.
            static const int kBit[12] = {0x0020, 0x0080, 0x0010, 0x0040, 0x1000, 0x2000,
                                         0x4000, 0x8000, 0x0400, 0x0800, 0x0100, 0x0200};
            for (int j = 0; j < 12; ++j) {
                if (!(b.buttons & kBit[j]))
                    frame[8 + j] = 0;
                else if (frame[8 + j] == 0)
                    frame[8 + j] = 1;
            }
        }
        return frame;
    }
    SDL_JoystickID slot_id[8] = {};
    uint16_t confirm_raw = 0;
    bool confirm_latch[2] = {};

    // Touch controls: their word as the window published it this vblank.
    void merge_touch(Sample& s) const {
        if (s.gamepad || !touch_word_held())
            return;
        s.gamepad = true;
        s.buttons = 0;
        for (const Finger& f : fingers)
            if (f.down && !f.dead && f.control >= 0 && f.control < 10 && layout.c[f.control].button >= 0)
                s.buttons |= 1u << layout.c[f.control].button;
        s.axes[0] = s.axes[1] = 0;
        if (stick_finger >= 0) {
            s.axes[0] = knob_word(knob_x);
            s.axes[1] = knob_word(knob_y);
        }
        s.axes[2] = s.axes[3] = 0;
        s.axes[4] = touch_holds(1) ? 32767 : 0;
        s.axes[5] = touch_holds(5) ? 32767 : 0;
    }
    bool touch_holds(int control) const {
        for (const Finger& f : fingers)
            if (f.down && !f.dead && f.control == control)
                return true;
        return false;
    }
    bool touch_word_held() const {
        if (stick_finger >= 0 && !fingers[stick_finger].dead)
            return true;
        for (const Finger& f : fingers)
            if (f.down && !f.dead && f.control >= 0 && f.control < 10)
                return true;
        return false;
    }
    static int knob_word(float k) {
        long q = std::lround(k * 32767.0f);
        return static_cast<int>(std::clamp(q, -32768L, 32767L));
    }

    // A poll of the window while the last pad poll saw a gamepad lets every finger go.
    void window_poll() {
        ASSERT_EQ(ps2_window_poll(win), 1);
        if (gamepad_seen) {
            for (Finger& f : fingers)
                if (f.down) {
                    f.dead = true;
                    f.control = -1;
                }
            stick_finger = -1;
            knob_x = knob_y = 0;
        }
    }
};

void run_vblanks(Run& r, int vblanks);

void run_seed(uint32_t seed, int vblanks) {
    Run r(seed);
    try {
        run_vblanks(r, vblanks);
    } catch (const tvk_iop_test::Thrown& t) {
        ADD_FAILURE() << "fault " << t.f.kind << ": " << (r.env.iop->fault_message ? r.env.iop->fault_message : "?")
                      << "\n" << r.where();
    }
}

void run_vblanks(Run& r, int vblanks) {
    r.start();
    if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << r.where();
        return;
    }
    const uint64_t v0 = r.env.k->vblank_count;
    // Presses count from the run's vblank 0.
    for (int t = 0; t < vblanks; ++t) {
        uint64_t v = v0 + 1 + static_cast<uint64_t>(t);
        r.events(v);
        r.window_poll();
        if (::testing::Test::HasFatalFailure())
            return;
        uint32_t n = ps2_iop_detail::rd32(r.area() + 384);
        const uint8_t* buf = r.env.g.ram.get() + Run::kBuf;
        const std::vector<uint8_t> other(buf + 128 * ((n + 1) % 2), buf + 128 * ((n + 1) % 2) + 128);
        r.vblank();
        std::vector<uint8_t> want = r.expect(v);
        if (!std::equal(other.begin(), other.end(), buf + 128 * ((n + 1) % 2))) {
            ADD_FAILURE() << "vblank " << v << ": frame " << n << " wrote the other half too\n" << r.where();
            return;
        }
        std::vector<uint8_t> got(buf + 128 * (n % 2), buf + 128 * (n % 2) + 32);
        uint32_t number = ps2_iop_detail::rd32(buf + 128 * (n % 2) + 88);
        if (got != want || number != n) {
            std::ostringstream o;
            o << "first differing vblank " << v << " (step " << t << ", frame " << n << ", numbered " << number << ")\nwant:";
            for (uint8_t x : want)
                o << ' ' << std::hex << int(x);
            o << "\n got:";
            for (uint8_t x : got)
                o << ' ' << std::hex << int(x);
            ADD_FAILURE() << o.str() << "\n" << r.where();
            return;
        }
    }
}

} // namespace

TEST(InputModel, SeededEventSequencesReachTheGuestAsTheModelSays) {
    uint32_t first = 1, count = 120;
    if (const char* e = std::getenv("TVK_INPUT_SEEDS")) {
        first = static_cast<uint32_t>(std::strtoul(e, nullptr, 10));
        const char* colon = std::strchr(e, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
    }
    for (uint32_t s = first; s < first + count; ++s) {
        run_seed(s, 300);
        if (::testing::Test::HasFailure())
            break;
    }
}
