/*
 * Turns SDL's gamepads and keyboard into one Ps2InputSample per call and sends the game's rumble
 * back to the pad in use. After ps2_host_input_create, each sample closes pads that are gone,
 * gives unknown joysticks a layout, opens new pads, settles which one is active, filters the
 * keyboard and last copies the active pad's state. The slot number in active ties the parts
 * together, as both the sample and the rumble go by it. All state sits in Ps2HostInput except
 * window_took, the atomic bits through which another thread hands over keys for the next sample to
 * consume.
 */
#include "runner/input/host_input.h"

#include <SDL3/SDL.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Keys the window acted on since the last sample, one bit each.
std::atomic<uint64_t> window_took[PS2_INPUT_KEYS / 64];

// Returns the number of mappings added, and 0 for an unset variable or any failure, so the caller
// can add up the results and a bad file does not stop the start.
int add_database(const char* variable) {
    const char* path = std::getenv(variable);
    if (!path || !*path)
        return 0;
    // A pipe or a device would keep the start waiting on its reader.
    struct stat st;
    // When stat itself fails, both checks let the path through and SDL's own error is reported
    // below.
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "host input: %s: not a regular file\n", path);
        return 0;
    }
    // Reading mappings takes time that grows with the square of their number
    // (and the whole file in memory): far past any real list it would stall
    // the start, as the launcher also says of its own copy.
    constexpr unsigned long long kMost = 2u << 20;
    if (stat(path, &st) == 0 && static_cast<unsigned long long>(st.st_size) > kMost) {
        std::fprintf(stderr, "host input: %s: %llu bytes, more than %llu: not read\n", path,
                     static_cast<unsigned long long>(st.st_size), kMost);
        return 0;
    }
    int n = SDL_AddGamepadMappingsFromFile(path);
    if (n < 0) {
        std::fprintf(stderr, "host input: %s: %s\n", path, SDL_GetError());
        return 0;
    }
    return n;
}

void guid_text(SDL_Gamepad* pad, char* text, int capacity) {
    SDL_GUIDToString(SDL_GetJoystickGUID(SDL_GetGamepadJoystick(pad)), text, capacity);
}

// Needs the active pad still open, and skips the call when the strengths last sent were both zero.
void stop_rumble(Ps2HostInput* in) {
    if (in->active >= 0 && (in->rumble_low || in->rumble_high))
        SDL_RumbleGamepad(in->pads[in->active], 0, 0, 0);
}

// Another pad takes over: what the old one was told to do ends with it.
void make_active(Ps2HostInput* in, int slot) {
    // Must come before active changes, because it stops the pad that active names.
    stop_rumble(in);
    in->active = slot;
    // With the strengths at zero, the game's next nonzero rumble counts as a change and goes to
    // the new pad at once.
    in->rumble_low = in->rumble_high = 0;
    in->rumble_ms = 0;
}

bool is_open(const Ps2HostInput* in, SDL_JoystickID id) {
    for (int i = 0; i < PS2_HOST_INPUT_SLOTS; ++i)
        if (in->pads[i] && SDL_GetGamepadID(in->pads[i]) == id)
            return true;
    return false;
}

// Joysticks that look like pads but that no database knows get a layout
// of the usual PlayStation-style order; SDL then offers them as gamepads.
void guess_unknown(Ps2HostInput* in) {
    int count = 0;
    SDL_JoystickID* ids = SDL_GetJoysticks(&count);
    if (!ids)
        return;
    for (int i = 0; i < count; ++i) {
        SDL_JoystickID id = ids[i];
        if (SDL_IsGamepad(id))
            continue;
        SDL_JoystickType type = SDL_GetJoystickTypeForID(id);
        // Joysticks that SDL gives another type, such as a wheel, are left alone.
        if (type != SDL_JOYSTICK_TYPE_UNKNOWN && type != SDL_JOYSTICK_TYPE_GAMEPAD)
            continue;
        bool seen = false;
        for (int g = 0; g < in->guessed_count; ++g)
            seen = seen || in->guessed[g] == static_cast<int32_t>(id);
        if (seen || in->guessed_count >= PS2_HOST_INPUT_GUESSED)
            continue;
        // Noted before the open, so a joystick that fails to open or gets no layout is not tried
        // again at every sample.
        in->guessed[in->guessed_count++] = static_cast<int32_t>(id);
        SDL_Joystick* joy = SDL_OpenJoystick(id);
        if (!joy)
            continue;
        char guid[64];
        SDL_GUIDToString(SDL_GetJoystickGUID(joy), guid, sizeof guid);
        const char* name = SDL_GetJoystickName(joy);
        if (!name)
            name = "";
        char mapping[1024];
        size_t n = ps2_input_guess_mapping(guid, name, SDL_GetNumJoystickButtons(joy), SDL_GetNumJoystickAxes(joy),
                                           SDL_GetNumJoystickHats(joy), mapping, sizeof mapping);
        if (n > 0 && SDL_AddGamepadMapping(mapping) >= 0)
            std::fprintf(stderr, "host input: unknown controller \"%s\": guessed PlayStation-style layout\n", name);
        // It was opened just to read its name and counts; open_new opens it again as a gamepad.
        SDL_CloseJoystick(joy);
    }
    SDL_free(ids);
}

void open_new(Ps2HostInput* in) {
    int count = 0;
    SDL_JoystickID* ids = SDL_GetGamepads(&count);
    if (!ids)
        return;
    for (int i = 0; i < count; ++i) {
        if (is_open(in, ids[i]))
            continue;
        int slot = 0;
        while (slot < PS2_HOST_INPUT_SLOTS && in->pads[slot])
            ++slot;
        // With all slots full the pad is passed over, and looked at again at the next sample.
        if (slot == PS2_HOST_INPUT_SLOTS)
            continue;
        SDL_Gamepad* pad = SDL_OpenGamepad(ids[i]);
        if (!pad)
            continue;
        in->pads[slot] = pad;
        // Zero makes a button already held count as a fresh press, while the axes start from their
        // present position so that an off-centre rest is not taken for movement.
        in->last_buttons[slot] = 0;
        for (int a = 0; a < PS2_INPUT_AXES; ++a)
            in->last_axes[slot][a] = SDL_GetGamepadAxis(pad, static_cast<SDL_GamepadAxis>(a));
        if (in->active < 0)
            in->active = slot;
    }
    SDL_free(ids);
}

// The slot of the preferred pad, -1 when it is not connected (or none).
int preferred_slot(const Ps2HostInput* in) {
    if (!in->preferred[0])
        return -1;
    for (int i = 0; i < PS2_HOST_INPUT_SLOTS; ++i) {
        if (!in->pads[i])
            continue;
        char guid[64];
        guid_text(in->pads[i], guid, sizeof guid);
        // The text must match exactly what SDL_GUIDToString writes. Pads of the same model can
        // share a GUID; the lowest slot then wins.
        if (std::strcmp(guid, in->preferred) == 0)
            return i;
    }
    return -1;
}

} // namespace

Ps2HostInput* ps2_host_input_create(char* err, size_t err_capacity) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!SDL_InitSubSystem(SDL_INIT_GAMEPAD)) {
        if (err && err_capacity)
            std::snprintf(err, err_capacity, "SDL_InitSubSystem(GAMEPAD): %s", SDL_GetError());
        return nullptr;
    }
    auto* in = static_cast<Ps2HostInput*>(std::calloc(1, sizeof(Ps2HostInput)));
    if (!in) {
        SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
        if (err && err_capacity)
            std::snprintf(err, err_capacity, "out of host memory");
        return nullptr;
    }
    // calloc left 0 here, which is a real slot, so "none" has to be set.
    in->active = -1;
    in->mappings = add_database("PS2_RUNNER_PAD_DB");
    in->mappings += add_database("PS2_RUNNER_PAD_DB_USER");
    const char* pad = std::getenv("PS2_RUNNER_PAD");
    if (pad && *pad)
        std::snprintf(in->preferred, sizeof in->preferred, "%s", pad);
    return in;
}

void ps2_host_input_destroy(Ps2HostInput* in) {
    if (!in)
        return;
    // The rumble is stopped while the pad is still open, and the subsystem is shut down after the
    // last pad is closed.
    stop_rumble(in);
    for (SDL_Gamepad* pad : in->pads)
        if (pad)
            SDL_CloseGamepad(pad);
    std::free(in);
    SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
}

void ps2_host_input_copy_keys(Ps2InputSample* out, const bool* state, int count) {
    if (!state)
        return;
    if (count > PS2_INPUT_KEYS)
        count = PS2_INPUT_KEYS;
    for (int i = 0; i < count; ++i)
        out->keys[i] = state[i] ? 1 : 0;
}

void ps2_host_input_window_keys(Ps2InputSample* s, uint8_t* was, uint8_t* taken) {
    const int n = PS2_INPUT_KEYS < 512 ? PS2_INPUT_KEYS : 512;
    auto held = [&](int k) { return k < n && s->keys[k] != 0; };
    // Worked out before the loop, which clears entries of s->keys as it goes.
    bool combo = held(SDL_SCANCODE_LALT) || held(SDL_SCANCODE_RALT) || held(SDL_SCANCODE_LGUI) ||
                 held(SDL_SCANCODE_RGUI);
    for (int k = 0; k < n; ++k) {
        bool down = s->keys[k] != 0;
        // Press Return while Alt is held: it is taken, and stays so after Alt is let go, until
        // Return itself is up. A key already down before Alt has was set and still reaches the
        // pad. Alt counts as its own combination when pressed, so it is taken too.
        if (!down)
            taken[k] = 0;
        else if (k == SDL_SCANCODE_F11 || (combo && !was[k]))
            taken[k] = 1;
        was[k] = down ? 1 : 0;
        if (taken[k])
            s->keys[k] = 0;
    }
}

void ps2_host_input_sample(Ps2HostInput* in, Ps2InputSample* out) {
    std::memset(out, 0, sizeof *out);
    // The state is read directly below; the window's poll must not see
    // the joystick events pile up.
    SDL_PumpEvents();
    // Comes after the pump, which is what puts these events in the queue.
    SDL_FlushEvents(0x600, 0x6FF);

    for (int i = 0; i < PS2_HOST_INPUT_SLOTS; ++i) {
        if (!in->pads[i] || SDL_GamepadConnected(in->pads[i]))
            continue;
        SDL_CloseGamepad(in->pads[i]);
        in->pads[i] = nullptr;
        if (in->active == i) {
            // The pad is gone: nothing to stop, and the next pad starts fresh.
            in->active = -1;
            in->rumble_low = in->rumble_high = 0;
        }
    }

    // Layouts come first, so that a joystick that just got one can be opened in this same sample.
    guess_unknown(in);
    open_new(in);

    int preferred = preferred_slot(in);
    // A connected preferred pad is made active at every sample, and may_switch below keeps touches
    // on other pads from taking over.
    if (preferred >= 0) {
        if (preferred != in->active)
            make_active(in, preferred);
    } else if (in->active < 0) {
        // open_new picks an active pad just among those it opens, so pads that were already open
        // need this when the active one has gone.
        for (int i = 0; i < PS2_HOST_INPUT_SLOTS && in->active < 0; ++i)
            if (in->pads[i])
                in->active = i;
    }

    int numkeys = 0;
    const bool* keys = SDL_GetKeyboardState(&numkeys);
    ps2_host_input_copy_keys(out, keys, numkeys);
    for (int word = 0; word < PS2_INPUT_KEYS / 64; ++word) {
        // Reading and clearing in one step loses no bit set meanwhile by another thread. A key
        // released before this sample drops its bit without effect.
        uint64_t bits = window_took[word].exchange(0);
        for (int b = 0; bits; ++b, bits >>= 1)
            if ((bits & 1) && out->keys[word * 64 + b])
                in->key_taken[word * 64 + b] = 1;
    }
    ps2_host_input_window_keys(out, in->key_was, in->key_taken);

    bool may_switch = preferred < 0;
    for (int i = 0; i < PS2_HOST_INPUT_SLOTS; ++i) {
        SDL_Gamepad* pad = in->pads[i];
        if (!pad)
            continue;
        uint32_t buttons = 0;
        for (int b = 0; b < PS2_INPUT_PAD_BUTTONS; ++b)
            if (SDL_GetGamepadButton(pad, static_cast<SDL_GamepadButton>(b)))
                buttons |= 1u << b;
        // Only new presses count: with 0101 before and 0110 now, the result is 0010. A release
        // does not make a pad active.
        bool touched = (buttons & ~in->last_buttons[i]) != 0;
        for (int a = 0; a < PS2_INPUT_AXES; ++a) {
            int16_t v = SDL_GetGamepadAxis(pad, static_cast<SDL_GamepadAxis>(a));
            // The reference moves only when the threshold is reached, so slow travel adds up: from
            // 0, 11999 is no touch, 12000 is one and becomes the new reference.
            if (std::abs(v - in->last_axes[i][a]) >= PS2_HOST_INPUT_SWITCH) {
                in->last_axes[i][a] = v;
                touched = true;
            }
        }
        in->last_buttons[i] = buttons;
        if (touched && i != in->active && may_switch)
            make_active(in, i);
    }

    // Done after the loop, which may have changed active and has refreshed last_buttons. The axes
    // are read anew because last_axes holds reference values, not the present ones.
    if (in->active >= 0) {
        SDL_Gamepad* pad = in->pads[in->active];
        out->gamepad = 1;
        out->buttons = in->last_buttons[in->active];
        for (int a = 0; a < PS2_INPUT_AXES; ++a)
            out->axes[a] = SDL_GetGamepadAxis(pad, static_cast<SDL_GamepadAxis>(a));
    }
}

void ps2_host_input_window_took(int scancode) {
    // Scancode 70 sets bit 6 of word 1. Scancode 0 is SDL's unknown key and is left out.
    if (scancode > 0 && scancode < PS2_INPUT_KEYS)
        window_took[scancode / 64].fetch_or(uint64_t{1} << (scancode % 64));
}

void ps2_host_input_rumble(Ps2HostInput* in, uint16_t low, uint16_t high) {
    if (in->active < 0)
        return;
    uint64_t now = SDL_GetTicks();
    // Equal strengths are sent again only after 500 ms, well within the 1000 ms each command
    // lasts: sent at 2000, skipped at 2400, renewed at 2500. Zero needs no renewal, and if the
    // calls cease the motors stop by themselves.
    if (low == in->rumble_low && high == in->rumble_high &&
        ((low == 0 && high == 0) || now - in->rumble_ms < PS2_HOST_INPUT_RUMBLE_RENEW_MS))
        return;
    SDL_RumbleGamepad(in->pads[in->active], low, high, PS2_HOST_INPUT_RUMBLE_MS);
    // Counts what is sent from here, stops included, but not the stops made by stop_rumble.
    in->rumbles++;
    in->rumble_low = low;
    in->rumble_high = high;
    in->rumble_ms = now;
}

int ps2_host_input_count(const Ps2HostInput* in) {
    int n = 0;
    for (SDL_Gamepad* pad : in->pads)
        n += pad != nullptr;
    return n;
}

const char* ps2_host_input_gamepad(const Ps2HostInput* in) {
    return in->active >= 0 ? SDL_GetGamepadName(in->pads[in->active]) : nullptr;
}

int ps2_host_input_db_mappings(const Ps2HostInput* in) { return in->mappings; }

uint64_t ps2_host_input_rumbles(const Ps2HostInput* in) { return in->rumbles; }
