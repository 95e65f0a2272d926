// Host readings to DualShock 2 input, and the model's motors back to rumble.
#include "iop/pad/input_mapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// SDL scancodes and gamepad buttons used below.
enum : uint16_t { KEY_C = 6, KEY_E = 8, KEY_J = 13, KEY_L = 15, KEY_X = 27, KEY_1 = 30, KEY_RETURN = 40 };
// These are bit positions in the sample's button word: Rig::button(PAD_START) sets 1u << 6.
enum { PAD_SOUTH = 0, PAD_EAST = 1, PAD_START = 6, PAD_DPAD_RIGHT = 14 };

// One test's whole setup: a default map, an empty host sample and a reset pad. The setters return
// the rig so that readings can be chained, and the pad's input changes when apply() runs, so edits
// to the map or the sample must come before it.
struct Rig {
    Ps2InputMap map;
    Ps2InputSample sample;
    Ps2Ds2 pad;
    Rig() {
        ps2_input_map_default(&map);
        // Zero means no key held, no gamepad present and all axes at rest, so a test sees the
        // inputs it sets and no leftovers from the stack.
        std::memset(&sample, 0, sizeof sample);
        ps2_ds2_reset(&pad, 1);
    }
    Rig& key(uint16_t scancode) {
        sample.keys[scancode] = 1;
        return *this;
    }
    Rig& gamepad() {
        sample.gamepad = 1;
        return *this;
    }
    Rig& button(int b) {
        // Buttons and axes count only while a gamepad is present, so this setter and axis() switch
        // it on. A test for an absent gamepad has to write the sample directly or clear the flag
        // afterwards.
        sample.gamepad = 1;
        sample.buttons |= 1u << b;
        return *this;
    }
    Rig& axis(int a, int16_t v) {
        sample.gamepad = 1;
        sample.axes[a] = v;
        return *this;
    }
    Rig& apply() {
        // The call gets the address of the button word, yet the sticks and pressures change too.
        // The three must therefore stay together in Ps2Ds2, starting at buttons; moving one of
        // them breaks this call and ps2_input_swap_confirm.
        ps2_input_apply(&map, &sample, &pad.buttons);
        return *this;
    }
    Bytes sticks() const { return Bytes(pad.sticks, pad.sticks + 4); }
    Bytes pressures() const { return Bytes(pad.pressures, pad.pressures + 12); }
};

// The twelve pressure bytes expected when a single button is down. A negative index gives all
// zeros, which suits buttons that have no pressure byte.
Bytes only_pressure(int index, uint8_t value) {
    Bytes p(12, 0);
    if (index >= 0)
        p[index] = value;
    return p;
}

} // namespace

TEST(InputMapDefault, Table) {
    Ps2InputMap map;
    // A non-zero fill makes an entry that the default function forgets to write show up as 0xAB,
    // where a zeroed map could hide it.
    std::memset(&map, 0xAB, sizeof map);
    ps2_input_map_default(&map);
    // Entry i of these three tables belongs to bit i of the pad's button word. Entry 3 is 40
    // (Return) for Start, bit 0x0008, and entry 14 is 27 (X) for Cross, bit 0x4000.
    const uint16_t keys[16] = {42, 9, 10, 40, 82, 79, 81, 80, 30, 32, 20, 8, 22, 6, 27, 29};
    // 0xFF stands for no input. Entries 8 and 9, L2 and R2, have no gamepad button because they
    // take trigger axes 4 and 5 in the next table.
    const uint8_t buttons[16] = {4, 7, 8, 6, 11, 14, 12, 13, 0xFF, 0xFF, 9, 10, 3, 1, 0, 2};
    const uint8_t axes[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 5,
                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Four pairs of negative and positive key, in the order left Y, left X, right Y, right X. Left
    // X is therefore entries 2 and 3, scancodes 13 (J) and 15 (L).
    const uint16_t stick_keys[8] = {12, 14, 13, 15, 96, 90, 92, 94};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(map.keys[i], keys[i]) << i;
        EXPECT_EQ(map.buttons[i], buttons[i]) << i;
        EXPECT_EQ(map.axes[i], axes[i]) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(map.stick_keys[i], stick_keys[i]) << i;
    EXPECT_EQ(map.threshold, 8192);
}

TEST(InputApply, KeyboardOnlyReturnAndX) {
    Rig r;
    r.key(KEY_RETURN).key(KEY_X).apply();
    // Return gives bit 3 (0x0008) and X gives bit 14 (0x4000). Start has no pressure byte, so
    // Cross is the one pressure that rises.
    EXPECT_EQ(r.pad.buttons, 0x4008);
    EXPECT_EQ(r.pressures(), only_pressure(PS2_DS2_P_CROSS, 255));
    EXPECT_EQ(r.sticks(), Bytes(4, 0x80));
}

// Each button through its default key and its default gamepad input: its bit
// and its pressure byte, and nothing else.
TEST(InputApply, EveryButtonByKeyAndByGamepad) {
    // In pressure, -1 marks Select, L3, R3 and Start, which set a bit but no pressure byte.
    struct Row {
        uint16_t bit;
        uint16_t key;
        int pad_button; // -1: a trigger instead
        int trigger;
        int pressure;
    } rows[] = {
        {PS2_DS2_SELECT, 42, 4, -1, -1},
        {PS2_DS2_L3, 9, 7, -1, -1},
        {PS2_DS2_R3, 10, 8, -1, -1},
        {PS2_DS2_START, 40, 6, -1, -1},
        {PS2_DS2_UP, 82, 11, -1, PS2_DS2_P_UP},
        {PS2_DS2_RIGHT, 79, 14, -1, PS2_DS2_P_RIGHT},
        {PS2_DS2_DOWN, 81, 12, -1, PS2_DS2_P_DOWN},
        {PS2_DS2_LEFT, 80, 13, -1, PS2_DS2_P_LEFT},
        {PS2_DS2_L2, 30, -1, 4, PS2_DS2_P_L2},
        {PS2_DS2_R2, 32, -1, 5, PS2_DS2_P_R2},
        {PS2_DS2_L1, 20, 9, -1, PS2_DS2_P_L1},
        {PS2_DS2_R1, 8, 10, -1, PS2_DS2_P_R1},
        {PS2_DS2_TRIANGLE, 22, 3, -1, PS2_DS2_P_TRIANGLE},
        {PS2_DS2_CIRCLE, 6, 1, -1, PS2_DS2_P_CIRCLE},
        {PS2_DS2_CROSS, 27, 0, -1, PS2_DS2_P_CROSS},
        {PS2_DS2_SQUARE, 29, 2, -1, PS2_DS2_P_SQUARE},
    };
    for (const Row& row : rows) {
        // Key and gamepad get separate rigs, so that a working key cannot hide a broken gamepad
        // entry for the same button.
        Rig by_key;
        by_key.key(row.key).apply();
        // Comparing the whole word, and all twelve pressures below, also catches a stray press of
        // some other button.
        EXPECT_EQ(by_key.pad.buttons, row.bit) << row.key;
        EXPECT_EQ(by_key.pressures(), only_pressure(row.pressure, 255)) << row.key;

        Rig by_pad;
        if (row.pad_button >= 0)
            by_pad.button(row.pad_button);
        else
            by_pad.axis(row.trigger, 32767);
        by_pad.apply();
        EXPECT_EQ(by_pad.pad.buttons, row.bit) << row.key;
        EXPECT_EQ(by_pad.pressures(), only_pressure(row.pressure, 255)) << row.key;
        EXPECT_EQ(by_pad.sticks(), Bytes(4, 0x80)) << row.key;
    }
}

// The triggers are the only analog buttons: their level sets the pressure.
TEST(InputApply, TriggerThresholdAndPressure) {
    // The pressure is the level divided by 128, rounded down: 8192 gives 64, 16384 gives 128 and
    // 32767 gives 255. The threshold is inclusive, so 8191 is no press and 8192 is one.
    struct Case {
        int16_t threshold;
        int16_t level;
        bool key;
        bool pressed;
        uint8_t pressure;
    } cases[] = {
        {8192, 0, false, false, 0},
        {8192, 8191, false, false, 0},
        {8192, 8192, false, true, 64},
        {8192, 16384, false, true, 128},
        {8192, 32767, false, true, 255},
        {8192, 16384, true, true, 255}, // the key gives full pressure
        {8192, 100, true, true, 255},   // below the threshold the key still presses
        {0, 127, false, false, 0},      // a level that would give pressure 0 is no press
        {0, 128, false, true, 1},
        {0, 0, false, false, 0},
        {-100, -50, false, false, 0},   // negative levels never press
        {32767, 32766, false, false, 0},
        {32767, 32767, false, true, 255},
    };
    for (const Case& c : cases) {
        Rig r;
        // The constructor has already loaded the default 8192, so the override has to come after
        // it and before apply().
        r.map.threshold = c.threshold;
        r.axis(PS2_INPUT_AXIS_LEFT_TRIGGER, c.level);
        if (c.key)
            r.key(KEY_1);
        r.apply();
        std::string what = std::to_string(c.threshold) + "/" + std::to_string(c.level) + (c.key ? "+key" : "");
        EXPECT_EQ(r.pad.buttons, c.pressed ? PS2_DS2_L2 : 0) << what;
        EXPECT_EQ(r.pressures(), only_pressure(PS2_DS2_P_L2, c.pressure)) << what;
    }
    // The right trigger drives R2 alone; without a gamepad the axes are not read.
    Rig right;
    // 8192 sits exactly on the default threshold, so it presses, with pressure 8192 / 128 = 64.
    right.axis(PS2_INPUT_AXIS_RIGHT_TRIGGER, 8192).apply();
    EXPECT_EQ(right.pad.buttons, PS2_DS2_R2);
    EXPECT_EQ(right.pressures(), only_pressure(PS2_DS2_P_R2, 64));
    Rig absent;
    absent.axis(PS2_INPUT_AXIS_LEFT_TRIGGER, 32767);
    // axis() has just marked the gamepad as present, so the flag is cleared after it; the full
    // trigger level stays in the sample and must be ignored.
    absent.sample.gamepad = 0;
    absent.apply();
    EXPECT_EQ(absent.pad.buttons, 0);
}

TEST(InputApply, MapEntriesThatActAndThatDoNot) {
    // A stick axis mapped to a button does nothing; only the triggers act.
    Rig stick_axis;
    // Entry 14 is Cross. The axis is at its far end, so a threshold test that accepted stick axes
    // would press it.
    stick_axis.map.axes[14] = PS2_INPUT_AXIS_LEFT_X;
    stick_axis.axis(PS2_INPUT_AXIS_LEFT_X, 32767).apply();
    EXPECT_EQ(stick_axis.pad.buttons, 0);
    // A trigger mapped to a face button gives it the trigger's pressure.
    Rig face;
    // With Cross's gamepad button taken out of the map, the trigger is its one remaining gamepad
    // input.
    face.map.buttons[14] = 0xFF;
    face.map.axes[14] = PS2_INPUT_AXIS_RIGHT_TRIGGER;
    face.axis(PS2_INPUT_AXIS_RIGHT_TRIGGER, 16384).apply();
    // R2 keeps its default entry for the same trigger, so one axis presses both buttons, each with
    // 16384 / 128 = 128.
    EXPECT_EQ(face.pad.buttons, PS2_DS2_CROSS | PS2_DS2_R2);
    EXPECT_EQ(face.pad.pressures[PS2_DS2_P_CROSS], 128);
    EXPECT_EQ(face.pad.pressures[PS2_DS2_P_R2], 128);
    // Gamepad button numbers of 15 and up are none, even with high bits in the sample.
    Rig high;
    high.map.buttons[14] = 15;
    // Bits 15 to 31 are set and bits 0 to 14 are clear. The default button numbers stay below 15,
    // so a press could come only from entry 14 being accepted.
    high.sample.buttons = 0xFFFF8000u;
    high.gamepad().apply();
    EXPECT_EQ(high.pad.buttons, 0);
    // Button bits without a gamepad are ignored.
    Rig no_pad;
    // The word is written directly because button() would also mark the gamepad as present.
    no_pad.sample.buttons = 1u << PAD_SOUTH;
    no_pad.apply();
    EXPECT_EQ(no_pad.pad.buttons, 0);
    // Scancode 0 and scancodes past the key table are none; 511 is the last key.
    Rig keys;
    keys.map.keys[14] = 0;
    keys.map.keys[13] = 512;
    keys.map.keys[12] = 0xFFFF;
    keys.map.keys[3] = 511;
    // Scancode 0 is marked as held on purpose: Cross maps to it and must still stay up. Start,
    // mapped to 511, proves that the last key of the table is readable.
    keys.key(0).key(511).apply();
    EXPECT_EQ(keys.pad.buttons, PS2_DS2_START);
    // One key on two buttons presses both.
    Rig shared;
    // Entry 13 is Circle; Cross keeps its default X in entry 14.
    shared.map.keys[13] = KEY_X;
    shared.key(KEY_X).apply();
    EXPECT_EQ(shared.pad.buttons, PS2_DS2_CROSS | PS2_DS2_CIRCLE);
}

TEST(InputApply, KeysAndButtonsTogether) {
    Rig r;
    r.key(KEY_C).key(KEY_E).button(PAD_SOUTH).button(PAD_START).button(PAD_DPAD_RIGHT);
    r.axis(PS2_INPUT_AXIS_LEFT_TRIGGER, 8192).apply();
    // C and E give Circle and R1, the three gamepad buttons give Cross, Start and Right, and the
    // trigger gives L2. Keyboard and gamepad are merged, neither replaces the other.
    EXPECT_EQ(r.pad.buttons, PS2_DS2_CIRCLE | PS2_DS2_R1 | PS2_DS2_CROSS | PS2_DS2_START | PS2_DS2_RIGHT |
                                 PS2_DS2_L2);
    Bytes p(12, 0);
    p[PS2_DS2_P_CIRCLE] = 255;
    p[PS2_DS2_P_R1] = 255;
    p[PS2_DS2_P_CROSS] = 255;
    p[PS2_DS2_P_RIGHT] = 255;
    // The trigger keeps its own level, 8192 / 128 = 64, although other buttons in the same sample
    // are at full pressure.
    p[PS2_DS2_P_L2] = 64;
    EXPECT_EQ(r.pressures(), p);
    // The key and the gamepad button of one DualShock button: one press, full pressure.
    Rig both;
    both.key(KEY_X).button(PAD_SOUTH).apply();
    EXPECT_EQ(both.pad.buttons, PS2_DS2_CROSS);
    EXPECT_EQ(both.pressures(), only_pressure(PS2_DS2_P_CROSS, 255));
}

TEST(InputApply, RewritesTheWholeInputBlockAndNothingElse) {
    Rig r;
    // The block starts out dirty and the sample is empty. Each apply must write the released state
    // too, or a button let go would stay pressed.
    r.pad.buttons = 0xFFFF;
    std::memset(r.pad.sticks, 0x11, 4);
    std::memset(r.pad.pressures, 0x22, 12);
    r.pad.small_motor = 1;
    r.pad.large_motor = 0x40;
    r.pad.analog = 1;
    // The copy is taken after the motor and analog values are set, so the comparison below covers
    // those values and not the reset ones.
    Ps2Ds2 before = r.pad;
    r.apply();
    EXPECT_EQ(r.pad.buttons, 0);
    EXPECT_EQ(r.sticks(), Bytes(4, 0x80));
    EXPECT_EQ(r.pressures(), Bytes(12, 0));
    // The comparison ends where the input block begins, so it covers whatever lies before buttons
    // in the struct. The motors are checked by name as well, as their values come from the game's
    // side and not from the host sample.
    EXPECT_EQ(std::memcmp(&before, &r.pad, offsetof(Ps2Ds2, buttons)), 0);
    EXPECT_EQ(r.pad.small_motor, 1);
    EXPECT_EQ(r.pad.large_motor, 0x40);
}

// The byte is 0x80 plus the value divided by 256, rounded down and not toward zero. So -1 gives
// 0x7F, -256 still gives 0x7F and -257 gives 0x7E, while 0 to 255 all give 0x80. Rounding toward
// zero would turn -1 into 0x80.
TEST(InputAxis, ExtremesAndRounding) {
    struct Case {
        int value, byte;
    } cases[] = {
        {-32768, 0x00}, {-32767, 0x00}, {-32513, 0x00}, {-32512, 0x01}, {-257, 0x7E}, {-256, 0x7F},
        {-1, 0x7F},     {0, 0x80},      {1, 0x80},      {255, 0x80},    {256, 0x81},  {32512, 0xFF},
        {32767, 0xFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps2_input_axis(c.value), c.byte) << c.value;
}

// Each stick byte from its key pair, else from its gamepad axis.
TEST(InputApply, SticksFromKeysAndAxes) {
    // Default stick keys (negative, positive) and axis per stick byte.
    struct Stick {
        int byte;
        uint16_t neg, pos;
        int axis;
    } sticks[] = {
        {PS2_DS2_RIGHT_X, 92, 94, PS2_INPUT_AXIS_RIGHT_X},
        {PS2_DS2_RIGHT_Y, 96, 90, PS2_INPUT_AXIS_RIGHT_Y},
        {PS2_DS2_LEFT_X, 13, 15, PS2_INPUT_AXIS_LEFT_X},
        {PS2_DS2_LEFT_Y, 12, 14, PS2_INPUT_AXIS_LEFT_Y},
    };
    struct Case {
        // Held keys win over the axis: negative alone gives 0x00 and positive alone 0xFF, even
        // with the axis at the opposite end. Both together give the centre and still hide the
        // axis, as the last case shows.
        bool neg, pos, pad;
        int16_t value;
        uint8_t byte;
    } cases[] = {
        {true, true, false, 0, 0x80},      {true, false, false, 0, 0x00},     {false, true, false, 0, 0xFF},
        {false, false, false, 32767, 0x80}, // no gamepad: centre whatever the axis says
        {false, false, true, -32768, 0x00}, {false, false, true, 32767, 0xFF}, {false, false, true, 0, 0x80},
        {false, false, true, -1, 0x7F},     {true, false, true, 32767, 0x00},  {false, true, true, -32768, 0xFF},
        {true, true, true, 32767, 0x80},
    };
    for (const Stick& s : sticks) {
        for (const Case& c : cases) {
            Rig r;
            if (c.neg)
                r.key(s.neg);
            if (c.pos)
                r.key(s.pos);
            // Axis and flag are written directly, since axis() would mark a gamepad as present and
            // spoil the cases without one.
            r.sample.axes[s.axis] = c.value;
            r.sample.gamepad = c.pad;
            r.apply();
            Bytes expect(4, 0x80);
            // The other three bytes stay expected at 0x80, so a key pair or axis that reaches the
            // wrong stick fails here.
            expect[s.byte] = c.byte;
            EXPECT_EQ(r.sticks(), expect) << s.byte << " " << c.neg << c.pos << c.pad << " " << c.value;
            // The default stick keys and stick axes are not in use for any button.
            EXPECT_EQ(r.pad.buttons, 0);
        }
    }
    // Right stick Y fully up on the gamepad, no keypad keys.
    Rig up;
    // Up is the negative end of the axis and byte 0x00, the same direction as the negative key of
    // the pair.
    up.axis(PS2_INPUT_AXIS_RIGHT_Y, -32768).apply();
    EXPECT_EQ(up.pad.sticks[PS2_DS2_RIGHT_Y], 0x00);
    // J and L both held cancel; J alone is full left.
    Rig jl;
    jl.key(KEY_J).key(KEY_L).apply();
    EXPECT_EQ(jl.pad.sticks[PS2_DS2_LEFT_X], 0x80);
    Rig j;
    j.key(KEY_J).apply();
    EXPECT_EQ(j.pad.sticks[PS2_DS2_LEFT_X], 0x00);
    // A stick key of 0 or past the table counts as up.
    Rig none;
    none.map.stick_keys[2] = 0;
    none.map.stick_keys[3] = 600;
    // Key 0 is held but does not count, and 600 lies past the table, so the axis decides: 0x4000 /
    // 256 = 0x40, and 0x80 + 0x40 = 0xC0.
    none.key(0).gamepad().axis(PS2_INPUT_AXIS_LEFT_X, 0x4000).apply();
    EXPECT_EQ(none.pad.sticks[PS2_DS2_LEFT_X], 0xC0);
}

// The large motor drives the low strength, scaled by 257 so that 0xFF reaches exactly 0xFFFF: 0x80
// gives 0x8080 and 1 gives 257. The small motor is on or off and drives the high strength with
// 0xFFFF or 0.
TEST(InputRumble, MotorsToStrengths) {
    struct Case {
        uint8_t small, large;
        uint16_t low, high;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0x80, 0x8080, 0xFFFF}, {0, 0xFF, 0xFFFF, 0}, {1, 0, 0, 0xFFFF}, {0, 1, 257, 0},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad;
        ps2_ds2_reset(&pad, 1);
        pad.small_motor = c.small;
        pad.large_motor = c.large;
        // The odd start values show that both outputs are written even when a motor is off;
        // starting from zero would hide a missing write.
        uint16_t low = 0x1234, high = 0x1234;
        ps2_input_rumble(&pad, &low, &high);
        EXPECT_EQ(low, c.low) << int(c.large);
        EXPECT_EQ(high, c.high) << int(c.small);
    }
    // A poll through the model ends in the same strengths.
    Ps2Ds2 pad;
    ps2_ds2_reset(&pad, 1);
    // Command 0x43 with 1 enters configuration mode, which the motor mapping command 0x4D needs.
    // The order enter, map, leave, poll matters: without the mapping, the poll's motor bytes would
    // drive nothing.
    uint8_t request[PS2_DS2_REQUEST_SIZE] = {0x01, 0x43, 0x00, 0x01};
    uint8_t reply[PS2_DS2_REPLY_MIN];
    ps2_ds2_transfer(&pad, request, 5, reply);
    // Byte 3 is assigned to the small motor (0x00) and byte 4 to the large one (0x01); 0xFF leaves
    // a position unassigned.
    const uint8_t map[PS2_DS2_REQUEST_SIZE] = {0x01, 0x4D, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
    ps2_ds2_transfer(&pad, map, 9, reply);
    const uint8_t leave[PS2_DS2_REQUEST_SIZE] = {0x01, 0x43, 0x00, 0x00};
    ps2_ds2_transfer(&pad, leave, 9, reply);
    // Byte 3 is 0xFF and switches the small motor on; byte 4 sets the large motor to 0x80, hence
    // 0xFFFF and 0x8080 below.
    const uint8_t poll[PS2_DS2_REQUEST_SIZE] = {0x01, 0x42, 0x00, 0xFF, 0x80};
    ps2_ds2_transfer(&pad, poll, 5, reply);
    uint16_t low = 0, high = 0;
    ps2_input_rumble(&pad, &low, &high);
    EXPECT_EQ(low, 0x8080);
    EXPECT_EQ(high, 0xFFFF);
}

// Circle is bit 0x2000 and Cross is bit 0x4000; their pressure bytes trade places with them.
// 0xDFFF has Cross without Circle and becomes 0xBFFF, while words with both or neither stay as
// they are.
TEST(InputSwapConfirm, ExchangesCircleAndCross) {
    struct Case {
        uint16_t word;
        uint8_t circle, cross;
        uint16_t swapped;
    } cases[] = {
        {0x4000, 0, 255, 0x2000},
        {0x2000, 200, 0, 0x4000},
        {0x6000, 10, 20, 0x6000},
        {0x0000, 0, 0, 0x0000},
        {0x9FFF, 0, 0, 0x9FFF},
        {0xDFFF, 0, 7, 0xBFFF},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad;
        ps2_ds2_reset(&pad, 1);
        pad.buttons = c.word;
        // Each pressure gets its own value, 0x30 to 0x3B, so an exchange that touches a wrong
        // index is noticed.
        for (int i = 0; i < 12; ++i)
            pad.pressures[i] = static_cast<uint8_t>(0x30 + i);
        pad.pressures[PS2_DS2_P_CIRCLE] = c.circle;
        pad.pressures[PS2_DS2_P_CROSS] = c.cross;
        std::memset(pad.sticks, 0x5A, 4);
        Ps2Ds2 before = pad;
        ps2_input_swap_confirm(&pad.buttons);
        EXPECT_EQ(pad.buttons, c.swapped) << std::hex << c.word;
        EXPECT_EQ(pad.pressures[PS2_DS2_P_CIRCLE], c.cross);
        EXPECT_EQ(pad.pressures[PS2_DS2_P_CROSS], c.circle);
        for (int i = 0; i < 12; ++i) {
            if (i != PS2_DS2_P_CIRCLE && i != PS2_DS2_P_CROSS) {
                EXPECT_EQ(pad.pressures[i], 0x30 + i) << i;
            }
        }
        EXPECT_EQ(Bytes(pad.sticks, pad.sticks + 4), Bytes(4, 0x5A));
        // A second swap must bring back the whole struct, which also shows that nothing outside
        // the exchanged pair was changed.
        ps2_input_swap_confirm(&pad.buttons);
        EXPECT_EQ(std::memcmp(&pad, &before, sizeof pad), 0) << std::hex << c.word;
    }
}

TEST(InputGuessMapping, PlayStationStyleLayout) {
    const char* guid = "03000000790000001100000010010000";
    char buffer[1024];
    // Commas separate the fields of a mapping, so the one in the name becomes a space; with the
    // space already there, two spaces are expected. Buttons are assigned in order up to b11, so
    // the thirteenth stays unused, as do axes 4 and 5.
    size_t n = ps2_input_guess_mapping(guid, "USB Pad, Two", 13, 6, 1, buffer, sizeof buffer);
    const std::string full = std::string(guid) +
                             ",USB Pad  Two,y:b0,b:b1,a:b2,x:b3,lefttrigger:b4,righttrigger:b5,leftshoulder:b6,"
                             "rightshoulder:b7,back:b8,start:b9,leftstick:b10,rightstick:b11,"
                             "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"
                             "leftx:a0,lefty:a1,rightx:a2,righty:a3,";
    EXPECT_EQ(std::string(buffer), full);
    // The result is the string's length without its terminator.
    EXPECT_EQ(n, full.size());

    struct Case {
        const char* name;
        int buttons, axes, hats;
        std::string tail; // after the GUID and comma
    } cases[] = {
        {"Four", 4, 2, 0, "Four,y:b0,b:b1,a:b2,x:b3,leftx:a0,lefty:a1,"},
        {"Hat only", 4, 1, 1, "Hat only,y:b0,b:b1,a:b2,x:b3,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"},
        {"Three axes", 5, 3, 0, "Three axes,y:b0,b:b1,a:b2,x:b3,lefttrigger:b4,leftx:a0,lefty:a1,"},
        {nullptr, 4, 4, 0, "Unknown controller,y:b0,b:b1,a:b2,x:b3,leftx:a0,lefty:a1,rightx:a2,righty:a3,"},
        {"", 4, 2, 0, "Unknown controller,y:b0,b:b1,a:b2,x:b3,leftx:a0,lefty:a1,"},
        {",,", 4, 2, 0, "  ,y:b0,b:b1,a:b2,x:b3,leftx:a0,lefty:a1,"},
    };
    for (const Case& c : cases) {
        // The fill wipes the previous string and its terminator, so each call has to end its own
        // string.
        std::memset(buffer, 'Z', sizeof buffer);
        n = ps2_input_guess_mapping(guid, c.name, c.buttons, c.axes, c.hats, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), std::string(guid) + "," + c.tail) << c.tail;
        EXPECT_EQ(n, std::strlen(buffer));
    }
}

TEST(InputGuessMapping, RefusalsAndFit) {
    const char* guid = "03000000790000001100000010010000";
    char buffer[1024];
    // A guess needs at least four buttons and, besides them, a hat or two axes for direction. The
    // first two rows lack buttons, the other three lack any direction.
    struct Refused {
        int buttons, axes, hats;
    } refused[] = {{3, 6, 1}, {0, 6, 1}, {4, 1, 0}, {4, 0, 0}, {4, -1, -1}};
    for (const Refused& r : refused) {
        // Old text is put in first, because a refusal must also empty the buffer and not merely
        // return 0.
        std::strcpy(buffer, "old");
        EXPECT_EQ(ps2_input_guess_mapping(guid, "Pad", r.buttons, r.axes, r.hats, buffer, sizeof buffer), 0u)
            << r.buttons << " " << r.axes << " " << r.hats;
        EXPECT_STREQ(buffer, "");
    }
    // A negative hat count is taken as no hat; the six axes are enough for the guess to succeed.
    EXPECT_NE(ps2_input_guess_mapping(guid, "Pad", 4, 6, -1, buffer, sizeof buffer), 0u);
    EXPECT_EQ(ps2_input_guess_mapping(nullptr, "Pad", 13, 6, 1, buffer, sizeof buffer), 0u);
    EXPECT_EQ(ps2_input_guess_mapping(guid, "Pad", 13, 6, 1, nullptr, sizeof buffer), 0u);
    EXPECT_EQ(ps2_input_guess_mapping(guid, "Pad", 13, 6, 1, buffer, 0), 0u);

    // The whole string with its terminator must fit; a cut name cannot be completed.
    size_t need = ps2_input_guess_mapping(guid, "Pad", 13, 6, 1, buffer, sizeof buffer);
    ASSERT_GT(need, 0u);
    const std::string full = buffer;
    // The returned length leaves out the terminator, so need + 1 is the smallest capacity that
    // works.
    for (size_t cap : {need + 1, need + 2}) {
        std::vector<char> small(cap, 'Z');
        EXPECT_EQ(ps2_input_guess_mapping(guid, "Pad", 13, 6, 1, small.data(), cap), need) << cap;
        EXPECT_EQ(std::string(small.data()), full);
    }
    // Capacity need lacks just the terminator. The GUID has 32 characters, so 33 and 34 end around
    // the comma after it, and 40 holds 39 characters, ending inside the first entry, y:b0.
    for (size_t cap : {need, need - 1, size_t(40), std::strlen(guid) + 1, std::strlen(guid) + 2, size_t(1)}) {
        std::vector<char> small(cap, 'Z');
        EXPECT_EQ(ps2_input_guess_mapping(guid, "Pad", 13, 6, 1, small.data(), cap), 0u) << cap;
        // A failed call leaves an empty string, so no cut mapping is left for a caller to hand to
        // SDL.
        EXPECT_EQ(small[0], '\0') << cap;
    }
}
