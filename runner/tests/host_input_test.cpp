// Host input against SDL's virtual joysticks: which pad is active, what the
// sample carries, the mapping databases, guessed layouts and rumble.
#include "runner/input/host_input.h"

#include <cstring>

#include <sys/stat.h>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Filled by on_rumble for one virtual pad. The count tells a repeated command from none at all,
// which the two strengths alone cannot show.
struct RumbleLog {
    int calls = 0;
    uint16_t low = 0, high = 0;
};

// SDL hands back the descriptor's userdata as user, so the log must outlive the pad. Returning
// true tells SDL that the command succeeded.
bool on_rumble(void* user, Uint16 low, Uint16 high) {
    auto* log = static_cast<RumbleLog*>(user);
    log->calls++;
    log->low = low;
    log->high = high;
    return true;
}

// Runs each test against a fresh SDL with virtual joysticks in place of hardware. A test sets its
// environment variables before create(), then alternates changes to the joysticks with sample(),
// which is where the host input reacts to them. The fixture owns the host input, the joystick
// handles and the attached ids.
class HostInput : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char dir[] = "/tmp/hostio-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        tmp = dir;
        setenv("XDG_RUNTIME_DIR", dir, 1);
        // Values left over from the caller's shell would change the mapping counts and the choice
        // of the active pad.
        for (const char* v : {"PS2_RUNNER_PAD_DB", "PS2_RUNNER_PAD_DB_USER", "PS2_RUNNER_PAD"})
            unsetenv(v);
        ASSERT_TRUE(SDL_Init(SDL_INIT_GAMEPAD)) << SDL_GetError();
    }
    void TearDown() override {
        // The host input goes first, while SDL and the pads still exist. The test's own handles
        // are closed before their devices are detached, and SDL_Quit comes after both.
        ps2_host_input_destroy(in);
        for (SDL_Joystick* j : handles)
            SDL_CloseJoystick(j);
        for (SDL_JoystickID id : ids)
            SDL_DetachVirtualJoystick(id);
        SDL_Quit();
        std::filesystem::remove_all(tmp);
    }

    // A pad SDL knows as a gamepad: virtual button b is gamepad button b.
    SDL_Joystick* attach_pad(uint16_t product, RumbleLog* log = nullptr) {
        SDL_VirtualJoystickDesc d;
        SDL_INIT_INTERFACE(&d);
        d.type = SDL_JOYSTICK_TYPE_GAMEPAD;
        d.vendor_id = 0x7777;
        d.product_id = product;
        d.naxes = 6;
        d.nbuttons = 15;
        // 0x7FFF, bits 0 to 14: each of the 15 buttons is declared present, with no gap, so the
        // virtual index and the gamepad index stay equal. The axis mask 0x3F does the same for the
        // six axes.
        d.button_mask = (1u << 15) - 1;
        d.axis_mask = (1u << 6) - 1;
        d.name = "Virtual Pad";
        if (log) {
            // A pad attached without a log has no rumble callback.
            d.userdata = log;
            d.Rumble = on_rumble;
        }
        return attach(d);
    }

    // A joystick no database knows.
    SDL_Joystick* attach_unknown(uint16_t product, int buttons, int axes, int hats) {
        SDL_VirtualJoystickDesc d;
        SDL_INIT_INTERFACE(&d);
        // With this type and no button or axis masks, SDL derives no gamepad mapping from the
        // descriptor; one has to come from a database line or a guessed layout.
        d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        d.vendor_id = 0x4321;
        d.product_id = product;
        d.naxes = static_cast<Uint16>(axes);
        d.nbuttons = static_cast<Uint16>(buttons);
        d.nhats = static_cast<Uint16>(hats);
        d.name = "Odd Stick";
        return attach(d);
    }

    // Opens a handle of the test's own, since the SDL_SetJoystickVirtual calls need an open
    // joystick. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    SDL_Joystick* attach(const SDL_VirtualJoystickDesc& d) {
        SDL_JoystickID id = SDL_AttachVirtualJoystick(&d);
        EXPECT_NE(id, 0u) << SDL_GetError();
        // Noted before the open, so TearDown detaches the device even if opening it fails.
        ids.push_back(id);
        SDL_Joystick* j = SDL_OpenJoystick(id);
        EXPECT_NE(j, nullptr) << SDL_GetError();
        handles.push_back(j);
        return j;
    }

    // Removes a pad in the middle of a test. Both lists drop it too, otherwise TearDown would
    // close the handle and detach the id a second time. The host input learns of it at the next
    // sample().
    void unplug(SDL_Joystick* j) {
        // Read first: j is no longer valid once it is closed.
        SDL_JoystickID id = SDL_GetJoystickID(j);
        for (size_t i = 0; i < handles.size(); ++i)
            if (handles[i] == j) {
                SDL_CloseJoystick(j);
                handles.erase(handles.begin() + static_cast<long>(i));
                break;
            }
        SDL_DetachVirtualJoystick(id);
        std::erase(ids, id);
    }

    // The 32 hex digits that begin a database line and that PS2_RUNNER_PAD takes; the buffer needs
    // 33 bytes with the terminator.
    static std::string guid(SDL_Joystick* j) {
        char text[64];
        SDL_GUIDToString(SDL_GetJoystickGUID(j), text, sizeof text);
        return text;
    }

    // A failed ASSERT here returns from create() only; the calling test would carry on.
    void create() {
        char err[256] = "";
        in = ps2_host_input_create(err, sizeof err);
        ASSERT_NE(in, nullptr) << err;
    }

    Ps2InputSample sample() {
        Ps2InputSample s;
        // Junk in advance, so a field the sampler leaves unwritten does not pass for zero.
        std::memset(&s, 0xAB, sizeof s);
        ps2_host_input_sample(in, &s);
        return s;
    }

    std::string write(const char* name, const std::string& text) {
        std::string path = tmp + "/" + name;
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }

    std::string tmp;
    Ps2HostInput* in = nullptr;
    std::vector<SDL_JoystickID> ids;
    std::vector<SDL_Joystick*> handles;
};

TEST_F(HostInput, WithoutPadsTheSampleIsClearAndCarriesNoGamepad) {
    create();
    Ps2InputSample s = sample();
    EXPECT_EQ(s.gamepad, 0);
    EXPECT_EQ(s.buttons, 0u);
    for (int16_t a : s.axes)
        EXPECT_EQ(a, 0);
    for (uint8_t k : s.keys)
        ASSERT_EQ(k, 0);
    EXPECT_EQ(ps2_host_input_count(in), 0);
    EXPECT_EQ(ps2_host_input_gamepad(in), nullptr);
}

TEST_F(HostInput, ButtonsAndAxesOfTheActivePadFillTheSample) {
    SDL_Joystick* pad = attach_pad(1);
    create();
    sample(); // SDL takes a pad's first trigger values as rest
    SDL_SetJoystickVirtualButton(pad, SDL_GAMEPAD_BUTTON_SOUTH, true);
    SDL_SetJoystickVirtualButton(pad, SDL_GAMEPAD_BUTTON_DPAD_RIGHT, true);
    SDL_SetJoystickVirtualAxis(pad, SDL_GAMEPAD_AXIS_LEFTX, -32768);
    SDL_SetJoystickVirtualAxis(pad, SDL_GAMEPAD_AXIS_RIGHTY, 20000);
    SDL_SetJoystickVirtualAxis(pad, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, 32767);
    Ps2InputSample s = sample();
    ASSERT_EQ(s.gamepad, 1);
    // Bit b of the sample is SDL's gamepad button b: SOUTH is 0 and DPAD_RIGHT is 14.
    EXPECT_EQ(s.buttons, (1u << 0) | (1u << 14));
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_LEFT_X], -32768);
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_RIGHT_Y], 20000);
    EXPECT_EQ(s.axes[PS2_INPUT_AXIS_RIGHT_TRIGGER], 32767);
    EXPECT_STREQ(ps2_host_input_gamepad(in), "Virtual Pad");

    // Through the default map: cross, d-pad right, R2 from the trigger, stick full left.
    Ps2InputMap map;
    ps2_input_map_default(&map);
    Ps2Ds2 ds2;
    ps2_ds2_reset(&ds2, 1);
    ps2_input_apply(&map, &s, &ds2.buttons);
    EXPECT_EQ(ds2.buttons, PS2_DS2_CROSS | PS2_DS2_RIGHT | PS2_DS2_R2);
    EXPECT_EQ(ds2.sticks[PS2_DS2_LEFT_X], 0);
}

TEST_F(HostInput, KeyboardStateIsCopiedUpTo512Keys) {
    // Chars rather than std::vector<bool>, which packs its elements and has no array of bool to
    // point at. With 600 entries the source is 88 longer than the sample.
    std::vector<char> state(600, 0);
    state[27] = 1;  // X
    state[82] = 1;  // up
    state[511] = 1;
    state[512] = 1; // beyond the sample
    Ps2InputSample s{};
    ps2_host_input_copy_keys(&s, reinterpret_cast<const bool*>(state.data()), 600);
    for (int i = 0; i < PS2_INPUT_KEYS; ++i)
        ASSERT_EQ(s.keys[i], i == 27 || i == 82 || i == 511 ? 1 : 0) << i;

    Ps2InputMap map;
    ps2_input_map_default(&map);
    Ps2Ds2 ds2;
    ps2_ds2_reset(&ds2, 1);
    ps2_input_apply(&map, &s, &ds2.buttons);
    // Key 511 is in the sample but has no binding in the default map, so only X and up arrive.
    EXPECT_EQ(ds2.buttons, PS2_DS2_CROSS | PS2_DS2_UP);
}

// Alt+Return toggles the window's fullscreen: neither it nor any other key
// pressed with Alt or the system key reaches the pad while it stays held.
TEST_F(HostInput, WindowCombinationsReachNoPad) {
    const int kAlt = 226, kRightAlt = 230, kGui = 227, kReturn = 40, kUp = 82, kF11 = 68;
    // The steps are one sequence, not separate cases: what a held key does depends on the steps
    // before it. Return gives START when pressed alone, stays withheld after Alt+Return even once
    // Alt is up, and gives START again only after a step in which it was released.
    struct Step {
        std::vector<int> held;
        uint32_t buttons;
        const char* what;
    } steps[] = {
        {{kReturn}, PS2_DS2_START, "Return alone is START"},
        {{}, 0, "released"},
        {{kAlt}, 0, "Alt alone"},
        {{kAlt, kReturn}, 0, "Alt+Return is the window's"},
        {{kReturn}, 0, "Return still held after Alt"},
        {{}, 0, "released"},
        {{kReturn}, PS2_DS2_START, "pressed again: START"},
        {{kReturn, kRightAlt}, PS2_DS2_START, "Alt after Return leaves it to the pad"},
        {{}, 0, "released"},
        {{kRightAlt, kReturn, kUp}, 0, "right Alt too"},
        {{}, 0, "released"},
        {{kGui, kUp}, 0, "system key combination"},
        {{kUp}, 0, "still held after the system key"},
        {{}, 0, "released"},
        {{kUp, kF11}, PS2_DS2_UP, "F11 is the window's, up the pad's"},
    };
    // Kept across the steps on purpose. Cleared for each sample, they would make a Return still
    // held after Alt look like a new press.
    uint8_t was[512] = {}, taken[512] = {};
    Ps2InputMap map;
    ps2_input_map_default(&map);
    for (const Step& st : steps) {
        Ps2InputSample s{};
        for (int k : st.held)
            s.keys[k] = 1;
        ps2_host_input_window_keys(&s, was, taken);
        EXPECT_EQ(s.keys[kF11], 0) << st.what;
        Ps2Ds2 ds2;
        ps2_ds2_reset(&ds2, 1);
        ps2_input_apply(&map, &s, &ds2.buttons);
        EXPECT_EQ(ds2.buttons, st.buttons) << st.what;
    }
}

TEST_F(HostInput, TheLastPadTouchedBecomesActive) {
    SDL_Joystick* a = attach_pad(1);
    SDL_Joystick* b = attach_pad(2);
    create();
    sample();
    EXPECT_EQ(in->active, 0);

    SDL_SetJoystickVirtualButton(b, SDL_GAMEPAD_BUTTON_EAST, true);
    EXPECT_EQ(sample().buttons, 1u << 1);
    EXPECT_EQ(in->active, 1);

    // A pad's new press takes over; a press held since before does not.
    SDL_SetJoystickVirtualButton(a, SDL_GAMEPAD_BUTTON_NORTH, true);
    // Only the active pad's buttons are carried: b still holds EAST, yet bit 1 is absent.
    EXPECT_EQ(sample().buttons, 1u << 3);
    EXPECT_EQ(in->active, 0);
    // Both pads hold a button here and nothing is new, so the active pad must not swing back to b.
    sample();
    EXPECT_EQ(in->active, 0);

    // Stick travel: below 12,000 from the reference is not a touch.
    SDL_SetJoystickVirtualAxis(b, SDL_GAMEPAD_AXIS_LEFTX, 11999);
    sample();
    EXPECT_EQ(in->active, 0);
    // The threshold itself counts as a touch: 11,999 left pad a active, 12,000 hands over to b.
    SDL_SetJoystickVirtualAxis(b, SDL_GAMEPAD_AXIS_LEFTX, 12000);
    EXPECT_EQ(sample().axes[PS2_INPUT_AXIS_LEFT_X], 12000);
    EXPECT_EQ(in->active, 1);
    EXPECT_EQ(ps2_host_input_count(in), 2);
}

TEST_F(HostInput, PreferredPadKeepsControlWhileConnected) {
    SDL_Joystick* a = attach_pad(1);
    SDL_Joystick* b = attach_pad(2);
    // The two pads differ in product id and hence in GUID, so this names b alone.
    setenv("PS2_RUNNER_PAD", guid(b).c_str(), 1);
    create();
    sample();
    // The preferred pad is active without having been touched, although a holds the lower slot.
    EXPECT_EQ(in->active, 1);
    SDL_SetJoystickVirtualButton(a, SDL_GAMEPAD_BUTTON_SOUTH, true);
    EXPECT_EQ(sample().buttons, 0u);
    EXPECT_EQ(in->active, 1);

    unplug(b);
    // a has held SOUTH since before the unplugging, so the fallback pad's state shows at once,
    // with no new press.
    Ps2InputSample s = sample();
    EXPECT_EQ(in->active, 0);
    EXPECT_EQ(s.buttons, 1u << 0);
    EXPECT_EQ(ps2_host_input_count(in), 1);
}

TEST_F(HostInput, NinthPadWaitsForAFreeSlot) {
    std::vector<SDL_Joystick*> pads;
    for (uint16_t p = 1; p <= 9; ++p)
        pads.push_back(attach_pad(p));
    create();
    // Nine pads are attached but there are eight slots; the ninth stays out until one is freed.
    sample();
    EXPECT_EQ(ps2_host_input_count(in), 8);
    unplug(pads[3]);
    sample();
    EXPECT_EQ(ps2_host_input_count(in), 8);
    // The ninth pad took the freed slot 3.
    SDL_SetJoystickVirtualButton(pads[8], SDL_GAMEPAD_BUTTON_START, true);
    EXPECT_EQ(sample().buttons, 1u << 6);
    EXPECT_EQ(in->active, 3);
}

TEST_F(HostInput, RumbleIsRenewedEvery500MsAndStopsOnce) {
    RumbleLog log_a, log_b;
    attach_pad(1, &log_a);
    SDL_Joystick* b = attach_pad(2, &log_b);
    create();
    ps2_host_input_rumble(in, 100, 200); // no active pad yet
    EXPECT_EQ(ps2_host_input_rumbles(in), 0u);
    sample();

    ps2_host_input_rumble(in, 100, 200);
    EXPECT_EQ(ps2_host_input_rumbles(in), 1u);
    EXPECT_EQ(log_a.calls, 1);
    EXPECT_EQ(log_a.low, 100);
    EXPECT_EQ(log_a.high, 200);
    // Same strengths within the interval: nothing is sent and the count stays at 1.
    ps2_host_input_rumble(in, 100, 200);
    EXPECT_EQ(ps2_host_input_rumbles(in), 1u);
    // Moves the time of the last send back instead of sleeping.
    in->rumble_ms -= 500; // half a second later
    ps2_host_input_rumble(in, 100, 200);
    EXPECT_EQ(ps2_host_input_rumbles(in), 2u);

    // Of the three zero calls only the first is sent, raising the count from 2 to 3. A stop is not
    // renewed, even 5,000 ms later.
    ps2_host_input_rumble(in, 0, 0);
    ps2_host_input_rumble(in, 0, 0);
    in->rumble_ms -= 5000;
    ps2_host_input_rumble(in, 0, 0);
    EXPECT_EQ(ps2_host_input_rumbles(in), 3u);
    EXPECT_EQ(log_a.low, 0);

    // Switching pads stops the old one's rumble and starts fresh.
    ps2_host_input_rumble(in, 300, 400);
    SDL_SetJoystickVirtualButton(b, SDL_GAMEPAD_BUTTON_SOUTH, true);
    // Taken after the 300/400 command, so the one extra call seen below is the stop sent by the
    // switch inside sample().
    int before = log_a.calls;
    sample();
    EXPECT_EQ(in->active, 1);
    EXPECT_EQ(log_a.calls, before + 1);
    EXPECT_EQ(log_a.low, 0);
    ps2_host_input_rumble(in, 300, 400);
    EXPECT_EQ(log_b.low, 300);
    // 300/400 to a was the fourth and 300/400 to b the fifth; the stop sent on switching is not in
    // this count.
    EXPECT_EQ(ps2_host_input_rumbles(in), 5u);
}

TEST_F(HostInput, UnpluggingTheRumblingPadForgetsTheRumble) {
    attach_pad(1);
    SDL_Joystick* b = attach_pad(2);
    create();
    sample();
    SDL_SetJoystickVirtualButton(b, SDL_GAMEPAD_BUTTON_SOUTH, true);
    sample();
    ASSERT_EQ(in->active, 1);
    ps2_host_input_rumble(in, 500, 600);
    unplug(b);
    sample();
    EXPECT_EQ(in->active, 0);
    // Strengths that stayed here would make the next equal command look like a repeat within 500
    // ms, and the new pad would stay still.
    EXPECT_EQ(in->rumble_low, 0);
    EXPECT_EQ(in->rumble_high, 0);
    // Same strengths, no wait: sent at once to the new active pad.
    ps2_host_input_rumble(in, 500, 600);
    EXPECT_EQ(ps2_host_input_rumbles(in), 2u);
}

TEST_F(HostInput, DatabaseFilesAddMappingsAndTheUserFileWins) {
    // Attached first, because the database lines below are built from its GUID.
    SDL_Joystick* j = attach_unknown(0x0100, 4, 2, 0);
    std::string id = guid(j);
    std::string db = write("db.txt", "# shipped\n" + id + ",Odd Stick,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n" +
                                         "03000000aaaa0000bbbb000000000000,Other,a:b0,platform:Linux,\n");
    std::string user = write("gamecontrollerdb.txt", id + ",Odd Stick,a:b2,b:b3,leftx:a0,lefty:a1,platform:Linux,\n" +
                                                         "03000000cccc0000dddd000000000000,Third,a:b0,platform:Linux,\n");
    setenv("PS2_RUNNER_PAD_DB", db.c_str(), 1);
    setenv("PS2_RUNNER_PAD_DB_USER", user.c_str(), 1);
    create();
    // SDL counts a line that replaces a known pad's mapping as no new one.
    EXPECT_EQ(ps2_host_input_db_mappings(in), 3);
    EXPECT_TRUE(SDL_IsGamepad(SDL_GetJoystickID(j)));

    // Only the user file maps button 2 to a; the shipped line puts a on button 0.
    SDL_SetJoystickVirtualButton(j, 2, true);
    Ps2InputSample s = sample();
    ASSERT_EQ(s.gamepad, 1);
    EXPECT_EQ(s.buttons, 1u << SDL_GAMEPAD_BUTTON_SOUTH);
    // No guessed layout for a joystick the files know.
    EXPECT_EQ(in->guessed_count, 0);
}

// A player's file with bad lines: each bad line is dropped by itself, the
// good ones load whatever stands around them, and nothing is reported for a
// file SDL reads.
TEST_F(HostInput, DatabaseLinesThatAreBadAreSkippedAndTheGoodOnesLoad) {
    // The first 16 of a GUID's 32 digits; each line adds the other 16, so the lines differ in
    // their second half.
    const std::string g = "03000000aaaa0000";
    struct Line {
        std::string text;
        const char* guid; // loaded under this GUID, null: refused
    } lines[] = {
        {"# a comment", nullptr},
        {"", nullptr},
        {g + "0100000000000000,CRLF line,a:b0,b:b1,platform:Linux,\r", "0100"},
        {"garbage without any comma", nullptr},
        {g + "0200000000000000,", nullptr},                                    // no name, no elements
        {g + "0300000000000000,Name only", nullptr},
        {g + "0400000000000000,Other system,a:b0,platform:Windows,", nullptr},
        {g + "0500000000000000,Unknown element,frobnicate:b1,a:b0,platform:Linux,", "0500"},
        {g + "0600000000000000,Long," + [] {
             // 4,000 repeats of five characters make a line of over 20,000, to show that length
             // alone does not get a line dropped.
             std::string s;
             for (int i = 0; i < 4000; ++i)
                 s += "a:b0,";
             return s;
         }() + "platform:Linux,", "0600"},
        {g + "0700000000000000," + std::string(6000, 'N') + ",a:b0,platform:Linux,", "0700"},
        {g + "0100000000000000,CRLF line again,a:b1,b:b0,platform:Linux,", "0100"}, // the later line wins
        {",,,,", nullptr},
        {g + "0800000000000000,Last line without newline,a:b0,platform:Linux,", "0800"},
    };
    std::string text;
    for (const Line& l : lines)
        text += l.text + "\n";
    // Drops the final newline, so the last mapping ends at the end of the file.
    text.pop_back();
    std::string user = write("gamecontrollerdb.txt", text);
    setenv("PS2_RUNNER_PAD_DB_USER", user.c_str(), 1);
    testing::internal::CaptureStderr();
    create();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Five new pads; the duplicate replaces its first line and adds none.
    EXPECT_EQ(ps2_host_input_db_mappings(in), 5);
    for (const Line& l : lines) {
        // Too short to hold a GUID: the comment, the empty line, the one without a comma and the
        // bare commas.
        if (l.text.size() < 32)
            continue;
        SDL_GUID guid = SDL_StringToGUID(l.text.substr(0, 32).c_str());
        // SDL returns an allocated string that the caller frees, or null when no mapping is known.
        // The field guid is used only for being null or not.
        char* m = SDL_GetGamepadMappingForGUID(guid);
        EXPECT_EQ(m != nullptr, l.guid != nullptr) << l.text.substr(0, 60);
        SDL_free(m);
    }
    char* again = SDL_GetGamepadMappingForGUID(SDL_StringToGUID((g + "0100000000000000").c_str()));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(std::string(again).find("CRLF line again,a:b1,b:b0"), std::string::npos) << again;
    SDL_free(again);

    // A folder or a pipe in place of the file: reported, and the start goes
    // on at once (a pipe would wait for a writer).
    std::string fifo = tmp + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {tmp, fifo}) {
        // Destroyed before create() overwrites the pointer, which would otherwise leak the earlier
        // host input.
        ps2_host_input_destroy(in);
        in = nullptr;
        setenv("PS2_RUNNER_PAD_DB_USER", path.c_str(), 1);
        testing::internal::CaptureStderr();
        create();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "host input: " + path + ": not a regular file\n");
        EXPECT_EQ(ps2_host_input_db_mappings(in), 0);
    }
}

TEST_F(HostInput, UnreadableDatabaseIsReportedAndCountsNothing) {
    std::string user = write("user.txt", "03000000aaaa0000bbbb000000000000,Other,a:b0,platform:Linux,\n");
    setenv("PS2_RUNNER_PAD_DB", (tmp + "/missing.txt").c_str(), 1);
    setenv("PS2_RUNNER_PAD_DB_USER", user.c_str(), 1);
    testing::internal::CaptureStderr();
    create();
    std::string err = testing::internal::GetCapturedStderr();
    // The missing shipped file does not stop the user file from loading: its one line counts.
    EXPECT_EQ(ps2_host_input_db_mappings(in), 1);
    // Tests for a prefix: rfind from position 0 can match only at the start. The reason after the
    // path is left open.
    EXPECT_EQ(err.rfind("host input: " + tmp + "/missing.txt: ", 0), 0u) << err;
}

TEST_F(HostInput, UnknownJoysticksGetAGuessedLayoutUpTo32) {
    std::vector<SDL_Joystick*> sticks;
    // Products 0x201 to 0x221, one GUID each, so a layout guessed for one stick does not cover the
    // next. The 33rd is one more than the limit.
    for (uint16_t p = 1; p <= 33; ++p)
        sticks.push_back(attach_unknown(static_cast<uint16_t>(0x200 + p), 13, 6, 1));
    // A wheel is left alone.
    SDL_VirtualJoystickDesc wheel;
    SDL_INIT_INTERFACE(&wheel);
    wheel.type = SDL_JOYSTICK_TYPE_WHEEL;
    wheel.vendor_id = 0x4321;
    wheel.product_id = 0x999;
    wheel.naxes = 3;
    wheel.nbuttons = 13;
    wheel.name = "Wheel";
    SDL_Joystick* w = attach(wheel);

    create();
    // Capture starts after create(), because the layouts are guessed and reported during sample().
    testing::internal::CaptureStderr();
    sample();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(in->guessed_count, 32);
    int guessed = 0;
    // SDL_IsGamepad adds 1 for a stick that now has a mapping. The sum shows that exactly one of
    // the 33 went without, whichever it was.
    for (SDL_Joystick* j : sticks)
        guessed += SDL_IsGamepad(SDL_GetJoystickID(j));
    EXPECT_EQ(guessed, 32);
    EXPECT_FALSE(SDL_IsGamepad(SDL_GetJoystickID(w)));
    EXPECT_NE(err.find("host input: unknown controller \"Odd Stick\": guessed PlayStation-style layout\n"),
              std::string::npos);

    // Guessed pads are offered as gamepads and fill the slots.
    sample();
    // 32 sticks now count as gamepads, but the eight slots still limit how many are open.
    EXPECT_EQ(ps2_host_input_count(in), 8);
}

} // namespace
