// The on-screen controller: where the controls sit, what a point hits, how
// fingers hold and slide, the packed word and its merge into a sample.
#include "runner/window/touch_controls.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the on-screen controller's path from a finger to a gamepad sample. ps2_touch_layout
// places the controls for a screen size; down, move and up record in the layout which control a
// finger holds and where the knob stands; ps2_touch_pack turns that into a 64-bit word, and
// ps2_touch_merge writes the word into a Ps2InputSample. The layout must be built before a finger
// goes down, so the tests start from a fresh 1920 by 1080 one, except the drawing test, where
// ps2_touch_draw builds it.
Ps2TouchLayout hd() {
    Ps2TouchLayout t;
    // The junk fill exposes fields the layout call leaves unset: 0x5A bytes would fail the later
    // checks for free finger slots and a centred knob.
    std::memset(&t, 0x5A, sizeof t);
    ps2_touch_layout(&t, 1920, 1080);
    return t;
}

// The shorter side, 1080, scales these: kR is 0.16 * 1080, and the stick's centre lies 0.232 *
// 1080 = 250.56 from the left and bottom edges.
constexpr float kStickX = 250.56f, kStickY = 829.44f, kR = 172.8f;
// Face diamond at 1920 by 1080: centre cx, cy; d = 129.6.
constexpr float kCx = 1659.072f, kCy = 819.072f, kD = 129.6f;

TEST(TouchLayout, PlacesTheControlsFromTheShorterSide) {
    Ps2TouchLayout t = hd();
    EXPECT_EQ(t.width, 1920);
    EXPECT_EQ(t.height, 1080);
    const Ps2TouchControl& l1 = t.controls[0];
    EXPECT_NEAR(l1.x, 43.2f, 1e-3);
    EXPECT_NEAR(l1.y, 43.2f, 1e-3);
    EXPECT_NEAR(l1.w, 183.6f, 1e-3);
    EXPECT_NEAR(l1.h, 91.8f, 1e-3);
    // Radius 0 marks a rectangle, whose x and y are its top left corner; a round control has its
    // centre there.
    EXPECT_EQ(l1.radius, 0);
    const Ps2TouchControl& stick = t.controls[PS2_TOUCH_STICK];
    EXPECT_NEAR(stick.x, kStickX, 1e-3);
    EXPECT_NEAR(stick.y, kStickY, 1e-3);
    EXPECT_NEAR(stick.radius, kR, 1e-3);
    EXPECT_NEAR(t.controls[6].x, kCx, 1e-3);
    EXPECT_NEAR(t.controls[6].y, kCy - kD, 1e-3);
    EXPECT_NEAR(t.controls[6].radius, 73.44f, 1e-3);
    const char* labels[] = {"L1", "L2", "SELECT", "START", "R1", "R2", "K", "P", "G", "E", ""};
    for (int i = 0; i < PS2_TOUCH_CONTROLS; ++i)
        EXPECT_STREQ(t.controls[i].label, labels[i]);
    for (const Ps2TouchFinger& f : t.fingers) {
        EXPECT_EQ(f.in_use, 0);
        EXPECT_EQ(f.control, -1);
    }
    EXPECT_EQ(t.knob_x, 0);
    EXPECT_EQ(t.knob_y, 0);
}

TEST(TouchLayout, HitTest) {
    Ps2TouchLayout t = hd();
    // L1 ends at 43.2 + 183.6 = 226.8 and the top row at 43.2 + 91.8 = 135, so 226.9 and 135.1
    // just miss. Round controls reach past their radius: the stick answers at 1.4 radii but not at
    // 1.51. The point shared by K and E is about 0.81 * kD from K and 0.60 * kD from E, and the
    // diamond's middle is 129.6 / 73.44 = 1.76 radii from its four buttons.
    struct Case {
        float x, y;
        int control;
    } cases[] = {
        {43.2f, 43.2f, 0},             // L1's corner is inside
        {226.9f, 60, -1},              // past L1's right edge, before L2
        {250, 60, 1},                  // L2
        {800, 60, 2},                  // SELECT
        {1000, 60, 3},                 // START
        {1500, 60, 4},                 // R1
        {1700, 60, 5},                 // R2
        {100, 135.1f, -1},             // below the top row
        {kStickX, kStickY, 10},        // stick centre
        {kStickX + 1.4f * kR, kStickY, 10},
        {kStickX + 1.51f * kR, kStickY, -1},
        {kCx, kCy - kD, 6},            // K
        {kCx - kD, kCy, 7},            // P
        {kCx, kCy + kD, 8},            // G
        {kCx + kD, kCy, 9},            // E
        {kCx + 0.6f * kD, kCy - 0.45f * kD, 9}, // within K and E: the nearer, E
        {kCx, kCy, -1},                // the diamond's middle is empty
        {960, 540, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps2_touch_hit(&t, c.x, c.y), c.control) << c.x << "," << c.y;

    Ps2TouchLayout none{};
    EXPECT_EQ(ps2_touch_hit(&none, 50, 50), -1);
}

TEST(TouchFingers, OneFingerSteersTheStick) {
    Ps2TouchLayout t = hd();
    ps2_touch_down(&t, 1, kStickX + 1.4f * kR, kStickY);
    EXPECT_TRUE(ps2_touch_held(&t, PS2_TOUCH_STICK));
    EXPECT_FLOAT_EQ(t.knob_x, 1); // beyond the circle: length 1
    EXPECT_NEAR(t.knob_y, 0, 1e-5);
    uint64_t w = ps2_touch_pack(&t);
    // The knob travels as signed 16-bit fields scaled by 32767, x from bit 16 and y from bit 32;
    // the cast drops the higher bits and restores the sign.
    EXPECT_EQ(static_cast<int16_t>(w >> 16), 32767);
    EXPECT_EQ(static_cast<int16_t>(w >> 32), 0);
    EXPECT_TRUE(w & PS2_TOUCH_HELD);

    // The stick has one holder at a time: finger 2 gets the second slot but no control, so it
    // can't move the knob.
    ps2_touch_down(&t, 2, kStickX, kStickY);
    EXPECT_EQ(t.fingers[1].control, -1);
    // The holder keeps the stick outside its reach. The offset (-3, -3) is scaled to length 1, and
    // -0.7071 * 32767 = -23169.8 rounds to -23170.
    ps2_touch_move(&t, 1, kStickX - 3 * kR, kStickY - 3 * kR);
    EXPECT_NEAR(t.knob_x, -0.70710678f, 1e-5);
    EXPECT_NEAR(t.knob_y, -0.70710678f, 1e-5);
    w = ps2_touch_pack(&t);
    EXPECT_EQ(static_cast<int16_t>(w >> 16), -23170);
    EXPECT_EQ(static_cast<int16_t>(w >> 32), -23170);

    ps2_touch_up(&t, 1);
    EXPECT_EQ(t.knob_x, 0);
    EXPECT_EQ(t.knob_y, 0);
    EXPECT_FALSE(ps2_touch_held(&t, PS2_TOUCH_STICK));
    EXPECT_EQ(ps2_touch_pack(&t), 0u); // finger 2 holds nothing
}

TEST(TouchFingers, SlidingChangesTheButtonButNeverTakesTheStick) {
    Ps2TouchLayout t = hd();
    ps2_touch_down(&t, 7, kCx, kCy + kD); // G: south
    EXPECT_EQ(ps2_touch_pack(&t), PS2_TOUCH_HELD | 1u);
    ps2_touch_move(&t, 7, kCx + kD, kCy); // onto E: east
    EXPECT_EQ(ps2_touch_pack(&t), PS2_TOUCH_HELD | 2u);
    ps2_touch_move(&t, 7, 960, 540); // empty screen
    EXPECT_EQ(ps2_touch_pack(&t), 0u);
    // The stick is taken by a touch that starts on it, not by one that slides there.
    ps2_touch_move(&t, 7, kStickX, kStickY);
    EXPECT_EQ(t.fingers[0].control, -1);
    EXPECT_FALSE(ps2_touch_held(&t, PS2_TOUCH_STICK));
    ps2_touch_move(&t, 99, kCx, kCy + kD); // unknown finger: ignored
    EXPECT_EQ(ps2_touch_pack(&t), 0u);
}

TEST(TouchFingers, TenFingersAtMost) {
    Ps2TouchLayout t = hd();
    // Touches on empty screen take slots too, so these ten fill the table.
    for (uint64_t id = 1; id <= 10; ++id)
        ps2_touch_down(&t, id, 960, 540);
    ps2_touch_down(&t, 11, 800, 60); // SELECT, but no slot left
    EXPECT_FALSE(ps2_touch_held(&t, 2));
    // A finger already down takes its own slot again.
    ps2_touch_down(&t, 10, 800, 60);
    EXPECT_TRUE(ps2_touch_held(&t, 2));
    ps2_touch_clear(&t);
    EXPECT_EQ(ps2_touch_pack(&t), 0u);
    for (const Ps2TouchFinger& f : t.fingers)
        EXPECT_EQ(f.in_use, 0);
}

TEST(TouchWord, PackAndMergeOfEveryControl) {
    // The triggers have flags of their own instead of button bits, because the merge turns them
    // into axis values.
    struct Case {
        float x, y;
        uint64_t bits;
    } cases[] = {
        {100, 60, 1u << 9},  {250, 60, PS2_TOUCH_LEFT_TRIGGER},  {800, 60, 1u << 4},
        {1000, 60, 1u << 6}, {1500, 60, 1u << 10}, {1700, 60, PS2_TOUCH_RIGHT_TRIGGER},
        {kCx, kCy - kD, 1u << 3}, {kCx - kD, kCy, 1u << 2}, {kCx, kCy + kD, 1u << 0}, {kCx + kD, kCy, 1u << 1},
    };
    for (const Case& c : cases) {
        Ps2TouchLayout t = hd();
        ps2_touch_down(&t, 5, c.x, c.y);
        EXPECT_EQ(ps2_touch_pack(&t), c.bits | PS2_TOUCH_HELD) << c.x << "," << c.y;
    }

    Ps2TouchLayout t = hd();
    ps2_touch_down(&t, 1, 250, 60);
    ps2_touch_down(&t, 2, 1700, 60);
    ps2_touch_down(&t, 3, kCx, kCy + kD);
    ps2_touch_down(&t, 4, kStickX, kStickY + kR / 2);
    uint64_t w = ps2_touch_pack(&t);
    Ps2InputSample s{};
    // Values set beforehand show what the merge replaces: the right stick goes back to 0, while
    // the keys pass through.
    s.axes[PS2_INPUT_AXIS_RIGHT_X] = 123;
    s.keys[27] = 1;
    ps2_touch_merge(w, &s);
    EXPECT_EQ(s.gamepad, 1);
    EXPECT_EQ(s.buttons, 1u);
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_LEFT_X], 0);
    // Half of 32767 is 16383.5, hence the tolerance of 1.
    EXPECT_NEAR(s.axes[PS2_INPUT_AXIS_LEFT_Y], 16384, 1); // half way down
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_RIGHT_X], 0);
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_LEFT_TRIGGER], 32767);
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_RIGHT_TRIGGER], 32767);
    EXPECT_EQ(s.keys[27], 1);

    // A sample that has a gamepad, or a word with nothing held, stays as it is.
    Ps2InputSample pad{};
    pad.gamepad = 1;
    pad.buttons = 1u << 5;
    ps2_touch_merge(w, &pad);
    EXPECT_EQ(pad.buttons, 1u << 5);
    EXPECT_EQ(pad.axes[PS2_INPUT_AXIS_LEFT_TRIGGER], 0);
    Ps2InputSample idle{};
    // This word has button bits set but not PS2_TOUCH_HELD, the flag that tells a held control
    // from leftover bits.
    ps2_touch_merge(0x1FFFF, &idle);
    EXPECT_EQ(idle.gamepad, 0);
    EXPECT_EQ(idle.buttons, 0u);
}

TEST(TouchDraw, OverlayOnASoftwareRenderer) {
    SDL_Surface* surface = SDL_CreateSurface(320, 240, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    // SDL_RenderReadPixels returns a new surface that the caller has to destroy.
    auto red_at = [&](int x, int y) {
        SDL_Surface* shot = SDL_RenderReadPixels(r, nullptr);
        EXPECT_NE(shot, nullptr);
        Uint8 red = 0, g, b, a;
        SDL_ReadSurfacePixel(shot, x, y, &red, &g, &b, &a);
        SDL_DestroySurface(shot);
        return static_cast<int>(red);
    };
    auto frame = [&](Ps2TouchLayout* t) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ps2_touch_draw(t, r);
        SDL_RenderPresent(r);
    };

    Ps2TouchLayout t{};
    frame(&t);
    EXPECT_EQ(t.width, 320); // built for the output size
    EXPECT_EQ(t.height, 240);
    // The shorter side is 240 here, so L1 spans 9.6 to 50.4 across and 9.6 to 30 down, and (12,
    // 12) lies inside it.
    EXPECT_NEAR(red_at(12, 12), 41, 2); // L1 released
    EXPECT_EQ(red_at(160, 120), 0);     // nothing in the middle
    // This has to follow the first frame, since a layout not yet built hits nothing.
    ps2_touch_down(&t, 1, 12, 12);
    frame(&t);
    EXPECT_NEAR(red_at(12, 12), 115, 2); // L1 held
    // The draw must leave blend mode and scale at the values it found, here SDL's defaults, or
    // they would affect whatever is drawn next.
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(r, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    float sx = 0, sy = 0;
    SDL_GetRenderScale(r, &sx, &sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);

    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(r);
    SDL_DestroySurface(surface);
}

} // namespace
