// SDL reads the guessed layout as meant: a joystick it knows nothing about
// becomes a gamepad whose buttons, hat and axes land where the guess put them.
#include "iop/pad/input_mapping.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The destructor calls SDL_Quit on each way out of the test, including the early returns made by
// GTEST_SKIP and the ASSERT macros.
struct SdlJoysticks {
    bool ok = SDL_Init(SDL_INIT_GAMEPAD);
    ~SdlJoysticks() { SDL_Quit(); }
};

} // namespace

TEST(SdlMapping, GuessedLayoutDrivesAVirtualJoystick) {
    SdlJoysticks sdl;
    if (!sdl.ok)
        GTEST_SKIP() << "no SDL gamepad subsystem: " << SDL_GetError();

    SDL_VirtualJoystickDesc desc;
    SDL_INIT_INTERFACE(&desc);
    // With an unknown type SDL does not treat the virtual device as a gamepad by itself, so the
    // guessed mapping is what makes it one.
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.naxes = 6;
    desc.nbuttons = 13;
    desc.nhats = 1;
    desc.name = "Guess Test Pad";
    SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
    ASSERT_NE(id, 0u) << SDL_GetError();

    ASSERT_FALSE(SDL_IsGamepad(id)) << "the joystick must start unknown";
    char guid[64];
    // SDL finds mappings by GUID, so the guess must carry the GUID that SDL gave this device.
    SDL_GUIDToString(SDL_GetJoystickGUIDForID(id), guid, sizeof guid);
    char mapping[1024];
    size_t n = ps2_input_guess_mapping(guid, desc.name, 13, 6, 1, mapping, sizeof mapping);
    ASSERT_GT(n, 0u);
    // SDL returns 1 for a new mapping, 0 for an updated one and -1 for an error.
    ASSERT_GE(SDL_AddGamepadMapping(mapping), 0) << SDL_GetError() << "\n" << mapping;
    ASSERT_TRUE(SDL_IsGamepad(id));

    // The test sets raw inputs through the joystick handle and reads the mapped result through the
    // gamepad handle.
    SDL_Joystick* joy = SDL_OpenJoystick(id);
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    SDL_Gamepad* pad = SDL_OpenGamepad(id);
    ASSERT_NE(pad, nullptr) << SDL_GetError();

    // Joystick button j -> the gamepad button the guess named for it.
    const SDL_GamepadButton by_button[12] = {
        SDL_GAMEPAD_BUTTON_NORTH,       SDL_GAMEPAD_BUTTON_EAST,           SDL_GAMEPAD_BUTTON_SOUTH,
        SDL_GAMEPAD_BUTTON_WEST,        SDL_GAMEPAD_BUTTON_INVALID,        SDL_GAMEPAD_BUTTON_INVALID,
        SDL_GAMEPAD_BUTTON_LEFT_SHOULDER, SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER, SDL_GAMEPAD_BUTTON_BACK,
        SDL_GAMEPAD_BUTTON_START,       SDL_GAMEPAD_BUTTON_LEFT_STICK,     SDL_GAMEPAD_BUTTON_RIGHT_STICK,
    };
    for (int j = 0; j < 12; ++j) {
        // Entries 4 and 5 are mapped to trigger axes, which have no button to query.
        if (by_button[j] == SDL_GAMEPAD_BUTTON_INVALID)
            continue;
        SDL_SetJoystickVirtualButton(joy, j, true);
        // Values set on a virtual joystick become visible at the next update, so each change needs
        // one before it is read.
        SDL_UpdateJoysticks();
        EXPECT_TRUE(SDL_GetGamepadButton(pad, by_button[j])) << j;
        // Releasing also keeps this press out of the next round.
        SDL_SetJoystickVirtualButton(joy, j, false);
        SDL_UpdateJoysticks();
        EXPECT_FALSE(SDL_GetGamepadButton(pad, by_button[j])) << j;
    }
    // Buttons 4 and 5 are the triggers: full axis when held.
    SDL_SetJoystickVirtualButton(joy, 4, true);
    SDL_UpdateJoysticks();
    EXPECT_EQ(SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_LEFT_TRIGGER), 32767);
    SDL_SetJoystickVirtualButton(joy, 4, false);

    // Hat value 2 is right, matching dpright:h0.2 in the guess.
    SDL_SetJoystickVirtualHat(joy, 0, SDL_HAT_RIGHT);
    SDL_UpdateJoysticks();
    EXPECT_TRUE(SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_RIGHT));
    EXPECT_FALSE(SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_UP));

    // Axis 3 is the guess's righty, and full deflection must arrive unscaled.
    SDL_SetJoystickVirtualAxis(joy, 3, -32768);
    SDL_UpdateJoysticks();
    EXPECT_EQ(SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_RIGHTY), -32768);

    // Both handles are closed before the device they refer to is detached.
    SDL_CloseGamepad(pad);
    SDL_CloseJoystick(joy);
    SDL_DetachVirtualJoystick(id);
}
