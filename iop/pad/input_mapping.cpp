// Host keys, gamepad buttons and axes to DualShock 2 input, rumble back.
#include "iop/pad/input_mapping.h"

#include <cstdio>
#include <cstring>

namespace {

// The input block of a Ps2Ds2 seen from its button word.
uint8_t* sticks_of(uint16_t* buttons) { return reinterpret_cast<uint8_t*>(buttons) + 2; }
uint8_t* pressures_of(uint16_t* buttons) { return reinterpret_cast<uint8_t*>(buttons) + 6; }

constexpr int kNoPressure = -1;

// Pressure index by button bit (select, L3, R3 and start have none).
constexpr int kPressureIndex[16] = {
    kNoPressure,        kNoPressure,      kNoPressure,     kNoPressure,
    PS2_DS2_P_UP,       PS2_DS2_P_RIGHT,  PS2_DS2_P_DOWN,  PS2_DS2_P_LEFT,
    PS2_DS2_P_L2,       PS2_DS2_P_R2,     PS2_DS2_P_L1,    PS2_DS2_P_R1,
    PS2_DS2_P_TRIANGLE, PS2_DS2_P_CIRCLE, PS2_DS2_P_CROSS, PS2_DS2_P_SQUARE,
};

struct DefaultRow {
    uint16_t key;
    uint8_t button;
    uint8_t axis;
};

constexpr uint8_t kNone = 0xFF;

constexpr DefaultRow kDefaultRows[16] = {
    {42, 4, kNone},  // select: Backspace, back
    {9, 7, kNone},   // L3: F, left stick
    {10, 8, kNone},  // R3: G, right stick
    {40, 6, kNone},  // start: Return, start
    {82, 11, kNone}, // up
    {79, 14, kNone}, // right
    {81, 12, kNone}, // down
    {80, 13, kNone}, // left
    {30, kNone, 4},  // L2: 1, left trigger
    {32, kNone, 5},  // R2: 3, right trigger
    {20, 9, kNone},  // L1: Q, left shoulder
    {8, 10, kNone},  // R1: E, right shoulder
    {22, 3, kNone},  // triangle: S, north
    {6, 1, kNone},   // circle: C, east
    {27, 0, kNone},  // cross: X, south
    {29, 2, kNone},  // square: Z, west
};

// I K J L for the left stick, keypad 8 2 4 6 for the right.
constexpr uint16_t kDefaultStickKeys[8] = {12, 14, 13, 15, 96, 90, 92, 94};

bool key_down(const Ps2InputSample* s, uint16_t scancode) {
    return scancode >= 1 && scancode < PS2_INPUT_KEYS && s->keys[scancode] != 0;
}

// One stick byte from its key pair and its gamepad axis.
uint8_t stick_byte(const Ps2InputSample* s, uint16_t negative, uint16_t positive, int axis) {
    bool neg = key_down(s, negative), pos = key_down(s, positive);
    if (neg && pos)
        return 0x80;
    if (pos)
        return 0xFF;
    if (neg)
        return 0x00;
    return s->gamepad ? static_cast<uint8_t>(ps2_input_axis(s->axes[axis])) : 0x80;
}

// Appends `text` when it fits with its terminator.
bool append(char* buffer, size_t capacity, size_t& len, const char* text) {
    size_t n = std::strlen(text);
    if (n >= capacity - len)
        return false;
    std::memcpy(buffer + len, text, n + 1);
    len += n;
    return true;
}

} // namespace

namespace {

size_t guess_mapping(const char* guid, const char* name, int buttons, int axes, int hats, char* buffer,
                     size_t capacity) {
    size_t len = 0;
    if (!append(buffer, capacity, len, guid) || !append(buffer, capacity, len, ","))
        return 0;

    // Commas would split the name into fields of their own.
    const char* shown = (name && *name) ? name : "Unknown controller";
    for (; *shown && len + 1 < capacity; ++shown)
        buffer[len++] = *shown == ',' ? ' ' : *shown;
    buffer[len] = '\0';

    static const char* const kButtonNames[12] = {
        "y", "b", "a", "x", "lefttrigger", "righttrigger", "leftshoulder", "rightshoulder",
        "back", "start", "leftstick", "rightstick",
    };
    char piece[48];
    for (int j = 0; j < buttons && j <= 11; ++j) {
        std::snprintf(piece, sizeof piece, ",%s:b%d", kButtonNames[j], j);
        if (!append(buffer, capacity, len, piece))
            return 0;
    }
    if (hats > 0 && !append(buffer, capacity, len, ",dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8"))
        return 0;
    static const char* const kAxisNames[4] = {"leftx", "lefty", "rightx", "righty"};
    int named_axes = axes >= 4 ? 4 : axes >= 2 ? 2 : 0;
    for (int a = 0; a < named_axes; ++a) {
        std::snprintf(piece, sizeof piece, ",%s:a%d", kAxisNames[a], a);
        if (!append(buffer, capacity, len, piece))
            return 0;
    }
    if (!append(buffer, capacity, len, ","))
        return 0;
    return len;
}

} // namespace

extern "C" {

void ps2_input_map_default(Ps2InputMap* map) {
    if (!map)
        return;
    std::memset(map, 0, sizeof *map);
    std::memset(map->buttons, kNone, sizeof map->buttons);
    std::memset(map->axes, kNone, sizeof map->axes);
    for (int i = 0; i < 16; ++i) {
        map->keys[i] = kDefaultRows[i].key;
        map->buttons[i] = kDefaultRows[i].button;
        map->axes[i] = kDefaultRows[i].axis;
    }
    std::memcpy(map->stick_keys, kDefaultStickKeys, sizeof map->stick_keys);
    map->threshold = 8192;
}

int ps2_input_axis(int value) { return ((value >> 8) & 0xFF) ^ 0x80; }

void ps2_input_apply(const Ps2InputMap* map, const Ps2InputSample* s, uint16_t* buttons) {
    if (!map || !s || !buttons)
        return;
    uint8_t* sticks = sticks_of(buttons);
    uint8_t* pressures = pressures_of(buttons);
    std::memset(sticks, 0, 4);
    std::memset(pressures, 0, 12);

    uint16_t word = 0;
    for (int i = 0; i < 16; ++i) {
        bool key = key_down(s, map->keys[i]);
        uint8_t b = map->buttons[i];
        uint8_t a = map->axes[i];
        int pressure = 0;
        if (s->gamepad && b < PS2_INPUT_PAD_BUTTONS && ((s->buttons >> b) & 1u)) {
            pressure = 255;
        } else if (s->gamepad && (a == PS2_INPUT_AXIS_LEFT_TRIGGER || a == PS2_INPUT_AXIS_RIGHT_TRIGGER) &&
                   s->axes[a] >= map->threshold && s->axes[a] > 0 && s->axes[a] >= 128) {
            // Below 128 the shifted level would be 0: a press without pressure.
            pressure = key ? 255 : s->axes[a] >> 7;
        } else if (key) {
            pressure = 255;
        }
        if (pressure == 0)
            continue;
        word |= static_cast<uint16_t>(1u << i);
        if (kPressureIndex[i] != kNoPressure)
            pressures[kPressureIndex[i]] = static_cast<uint8_t>(pressure);
    }
    *buttons = word;

    const uint16_t* k = map->stick_keys;
    sticks[PS2_DS2_RIGHT_X] = stick_byte(s, k[6], k[7], PS2_INPUT_AXIS_RIGHT_X);
    sticks[PS2_DS2_RIGHT_Y] = stick_byte(s, k[4], k[5], PS2_INPUT_AXIS_RIGHT_Y);
    sticks[PS2_DS2_LEFT_X] = stick_byte(s, k[2], k[3], PS2_INPUT_AXIS_LEFT_X);
    sticks[PS2_DS2_LEFT_Y] = stick_byte(s, k[0], k[1], PS2_INPUT_AXIS_LEFT_Y);
}

void ps2_input_rumble(const Ps2Ds2* pad, uint16_t* low, uint16_t* high) {
    uint16_t lo = 0, hi = 0;
    if (pad) {
        lo = static_cast<uint16_t>(pad->large_motor * 257);
        hi = pad->small_motor ? 0xFFFF : 0;
    }
    if (low)
        *low = lo;
    if (high)
        *high = hi;
}

void ps2_input_swap_confirm(uint16_t* buttons) {
    if (!buttons)
        return;
    uint16_t w = *buttons;
    uint16_t circle = w & PS2_DS2_CIRCLE, cross = w & PS2_DS2_CROSS;
    w = static_cast<uint16_t>(w & ~(PS2_DS2_CIRCLE | PS2_DS2_CROSS));
    if (circle)
        w |= PS2_DS2_CROSS;
    if (cross)
        w |= PS2_DS2_CIRCLE;
    *buttons = w;
    uint8_t* p = pressures_of(buttons);
    uint8_t t = p[PS2_DS2_P_CIRCLE];
    p[PS2_DS2_P_CIRCLE] = p[PS2_DS2_P_CROSS];
    p[PS2_DS2_P_CROSS] = t;
}

size_t ps2_input_guess_mapping(const char* guid, const char* name, int buttons, int axes, int hats,
                               char* buffer, size_t capacity) {
    if (!buffer || capacity == 0)
        return 0;
    buffer[0] = '\0';
    if (!guid || buttons < 4 || (axes < 2 && hats < 1))
        return 0;
    size_t len = guess_mapping(guid, name, buttons, axes, hats, buffer, capacity);
    if (len == 0)
        buffer[0] = '\0'; // no half mapping left behind
    return len;
}

} // extern "C"
