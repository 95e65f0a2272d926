// Scripted presses and the confirm swap as tables, through the IOP's pad
// callback slot as the pad server calls it.
#include "runner/input/pad_chain.h"

#include "iop/pad/ds2_model.h"
#include "runtime/ps2_kernel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint16_t kCircle = 0x2000, kCross = 0x4000, kStart = 0x0008;

TEST(Presses, ListsThatAreAcceptedAndTheirWindows) {
    struct Case {
        const char* text;
        std::vector<Ps2ScriptedPress> want;
    } cases[] = {
        {"start@300", {{kStart, 0, 300, 306, 0, 0}}},
        {"cross@100+2%30~400", {{kCross, 0, 100, 102, 30, 400}}},
        {"lup@50+10", {{0, 1, 50, 60, 0, 0}}},
        {",,circle@1+1,,square@2%6", {{kCircle, 0, 1, 2, 0, 0}, {0x8000, 0, 2, 8, 6, 0}}},
        {"lleft@0+1~9", {{0, 4, 0, 1, 0, 9}}},
    };
    for (const Case& c : cases) {
        Ps2ScriptedPress out[8];
        ASSERT_EQ(ps2_press_parse(c.text, out, 8), static_cast<int32_t>(c.want.size())) << c.text;
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(out[i].buttons, c.want[i].buttons) << c.text;
            EXPECT_EQ(out[i].stick, c.want[i].stick) << c.text;
            EXPECT_EQ(out[i].first, c.want[i].first) << c.text;
            EXPECT_EQ(out[i].end, c.want[i].end) << c.text;
            EXPECT_EQ(out[i].period, c.want[i].period) << c.text;
            EXPECT_EQ(out[i].last, c.want[i].last) << c.text;
        }
    }
}

TEST(Presses, RefusedLists) {
    const char* bad[] = {"cross@100+6%4", "cross@100+0", "l3@10", "cross@100x", "", ",,", "cross",
                         "Cross@1",       "cross@",      "cross@1~5+2", "start@1,r3@2", nullptr,
                         // numbers: signs, spaces, past 64 bits, an end past the last vblank
                         "cross@-1", "cross@+5", "cross@ 5", "cross@5+-1", "cross@18446744073709551616",
                         "cross@18446744073709551615+1", "cross@1%-6"};
    for (const char* text : bad) {
        Ps2ScriptedPress out[8];
        EXPECT_EQ(ps2_press_parse(text, out, 8), -1) << (text ? text : "(null)");
    }
    Ps2ScriptedPress big;
    ASSERT_EQ(ps2_press_parse("cross@18446744073709551609", &big, 1), 1); // the largest that still ends
    EXPECT_EQ(big.end, UINT64_MAX);
    Ps2ScriptedPress two[2];
    EXPECT_EQ(ps2_press_parse("start@1,start@2", two, 2), 2);
    EXPECT_EQ(ps2_press_parse("start@1,start@2,start@3", two, 2), -1); // one past the room

    // Up to 32,767 characters; one more is refused whole rather than cut
    // inside its last number.
    for (size_t length : {size_t(32767), size_t(32768)}) {
        std::string text = "cross@1,start@";
        text += std::string(length - text.size() - 4, '0') + "3000";
        Ps2ScriptedPress p[2];
        int32_t n = ps2_press_parse(text.c_str(), p, 2);
        if (length == 32767) {
            ASSERT_EQ(n, 2);
            EXPECT_EQ(p[1].first, 3000u);
        } else {
            EXPECT_EQ(n, -1);
        }
    }
}

TEST(Presses, ActiveVblanks) {
    struct Case {
        const char* text;
        std::vector<uint64_t> on, off;
    } cases[] = {
        {"start@300", {300, 305}, {299, 306}},
        {"cross@100+2%30~400", {100, 101, 130, 131, 370, 371}, {99, 102, 129, 132, 400, 401}},
        {"cross@10+1%5", {10, 15, 1000000000}, {9, 11, 1000000001}}, // bound 0: never ends
    };
    for (const Case& c : cases) {
        Ps2ScriptedPress p;
        ASSERT_EQ(ps2_press_parse(c.text, &p, 1), 1);
        for (uint64_t v : c.on)
            EXPECT_TRUE(ps2_press_active(&p, v)) << c.text << " at " << v;
        for (uint64_t v : c.off)
            EXPECT_FALSE(ps2_press_active(&p, v)) << c.text << " at " << v;
    }
}

Ps2Kernel kernel;
Ps2Iop iop;

void marker(void*, int port, Ps2Ds2* pad) { pad->buttons = static_cast<uint16_t>(0x0100 + port); }

TEST(Presses, ScriptOnTopOfWhatCameBefore) {
    // Without an inner callback port 0 starts empty and centred.
    iop = {};
    ASSERT_TRUE(runner_press_install("cross@10+2,circle@11,lup@11+1,ldown@11+1", &iop, &kernel));
    EXPECT_EQ(iop.pad_input, runner_pad_script);
    EXPECT_EQ(iop.pad_input_user, nullptr);
    presses_applied = 0;
    struct Step {
        uint64_t v;
        int port;
        uint16_t buttons;
        uint8_t lx, ly;
    } steps[] = {
        {9, 0, 0, 0x80, 0x80},
        {10, 0, kCross, 0x80, 0x80},
        {11, 0, kCross | kCircle, 0x80, 0xFF}, // the later stick press wins
        {11, 1, 0xFFFF, 1, 2},                 // port 1 untouched
        {12, 0, kCircle, 0x80, 0x80},
    };
    for (const Step& s : steps) {
        Ps2Ds2 pad{};
        pad.buttons = 0xFFFF;
        pad.sticks[PS2_DS2_LEFT_X] = 1;
        pad.sticks[PS2_DS2_LEFT_Y] = 2;
        pad.sticks[PS2_DS2_RIGHT_X] = 3;
        pad.sticks[PS2_DS2_RIGHT_Y] = 4;
        kernel.vblank_count = s.v;
        iop.pad_input(iop.pad_input_user, s.port, &pad);
        EXPECT_EQ(pad.buttons, s.buttons) << s.v;
        EXPECT_EQ(pad.sticks[PS2_DS2_LEFT_X], s.lx) << s.v;
        EXPECT_EQ(pad.sticks[PS2_DS2_LEFT_Y], s.ly) << s.v;
        // The stick presses are the left stick's: the right one is left alone.
        EXPECT_EQ(pad.sticks[PS2_DS2_RIGHT_X], 3) << s.v;
        EXPECT_EQ(pad.sticks[PS2_DS2_RIGHT_Y], 4) << s.v;
    }
    EXPECT_EQ(presses_applied, 1u + 4u + 1u);

    // With an inner callback its state stays and the presses are ORed in.
    iop = {};
    iop.pad_input = marker;
    ASSERT_TRUE(runner_press_install("start@0", &iop, &kernel));
    Ps2Ds2 pad{};
    kernel.vblank_count = 3;
    iop.pad_input(nullptr, 0, &pad);
    EXPECT_EQ(pad.buttons, 0x0100 | kStart);
    EXPECT_FALSE(runner_press_install("cross@1+0", &iop, &kernel));
}

int fight;
int in_fight() { return fight; }
uint16_t inner_buttons;
bool inner_writes;
void inner(void*, int, Ps2Ds2* pad) {
    if (inner_writes)
        pad->buttons = inner_buttons;
}

TEST(ConfirmSwap, CrossReachesTheMenusAsCircleButNotInFights) {
    iop = {};
    iop.pad_input = inner;
    confirm_in_fight = in_fight;
    runner_confirm_install(&iop);
    EXPECT_EQ(iop.pad_input, runner_pad_confirm);
    confirm_swapped = 0;
    Ps2Ds2 pad{};
    struct Step {
        int fight;
        bool writes; // whether the inner callback rewrites the buttons
        uint16_t held, seen;
    } steps[] = {
        {0, true, kCross, kCircle},
        {0, true, kCircle, kCross},
        {0, false, 0, kCross},        // an untouched model keeps the last picture
        {1, true, kCross, kCross},    // fight: as pressed
        {1, false, 0, kCross},
        {0, true, kStart, kStart},                    // cross let go after the fight
        {0, true, kCross | kStart, kCircle | kStart}, // swap resumes after the fight
    };
    int n = 0;
    for (const Step& s : steps) {
        fight = s.fight;
        inner_writes = s.writes;
        inner_buttons = s.held;
        iop.pad_input(nullptr, 0, &pad);
        EXPECT_EQ(pad.buttons, s.seen) << "step " << n++;
    }
    EXPECT_EQ(confirm_swapped, 5u);
}

// A button held as a fight starts or ends keeps the meaning it was pressed
// with until it is let go: holding cross through a fight's end is no sudden
// circle (the menus' confirm), nor is a menu's held cross a new cross in the fight.
// Host input's way: buttons and their pressures rewritten at every call.
void inner_with_pressures(void*, int, Ps2Ds2* pad) {
    pad->buttons = inner_buttons;
    pad->pressures[PS2_DS2_P_CROSS] = (inner_buttons & kCross) ? 200 : 0;
    pad->pressures[PS2_DS2_P_CIRCLE] = (inner_buttons & kCircle) ? 100 : 0;
}

TEST(ConfirmSwap, AHeldButtonKeepsItsMeaningAcrossAFight) {
    iop = {};
    iop.pad_input = inner_with_pressures;
    confirm_in_fight = in_fight;
    runner_confirm_install(&iop);
    inner_writes = true;
    struct Step {
        int fight;
        uint16_t held, seen;
        const char* what;
    } steps[] = {
        {0, kCross, kCircle, "menu: cross is circle"},
        {1, kCross, kCircle, "fight starts with it held: still circle"},
        {1, 0, 0, "let go"},
        {1, kCross, kCross, "pressed in the fight: cross"},
        {1, kCross | kCircle, kCross, "circle pressed in the fight too: both cross and circle as pressed"},
        {0, kCross | kCircle, kCross, "the fight ends with both held: kept as they were pressed"},
        {0, kCircle, kCircle, "cross let go"},
        {0, 0, 0, "both let go"},
        {0, kCross, kCircle, "pressed in the menu again: circle"},
    };
    steps[4].seen = kCross | kCircle;
    steps[5].seen = kCross | kCircle;
    Ps2Ds2 pad{};
    for (const Step& s : steps) {
        fight = s.fight;
        inner_buttons = s.held;
        iop.pad_input(nullptr, 0, &pad);
        EXPECT_EQ(pad.buttons, s.seen) << s.what;
        // The pressure goes with the button the game sees.
        uint8_t cross_seen = (s.held & kCross) ? 200 : 0, circle_seen = (s.held & kCircle) ? 100 : 0;
        if ((s.held & kCross) && (s.seen & kCircle) && !(s.held & kCircle))
            std::swap(cross_seen, circle_seen);
        EXPECT_EQ(pad.pressures[PS2_DS2_P_CROSS], cross_seen) << s.what;
        EXPECT_EQ(pad.pressures[PS2_DS2_P_CIRCLE], circle_seen) << s.what;
    }
}

// The pad server keeps the model between its calls: without the host input
// at the core, a scripted press must let go after its vblanks.
TEST(PadInput, ScriptedPressWithoutHostInputHoldsItsVblanksOnly) {
    struct Case {
        const char* input;
        bool installed;
    } cases[] = {{"0", false}, {"0x", false}, {"1", true}, {nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input ? c.input : "(unset)");
        Ps2Iop iop{};
        Ps2Kernel kernel{};
        Ps2RunnerInput rin{};
        runner_input_install(&iop, &rin, nullptr, c.input);
        EXPECT_EQ(iop.pad_input == runner_pad_input, c.installed);
        // Installed without host input (it could not start): still released
        // between the presses.
        ASSERT_TRUE(runner_press_install("start@300", &iop, &kernel));
        Ps2Ds2 pad{};
        std::vector<uint64_t> held;
        for (uint64_t v = 290; v < 320; ++v) {
            kernel.vblank_count = v;
            iop.pad_input(iop.pad_input_user, 0, &pad);
            if (pad.buttons & kStart)
                held.push_back(v);
        }
        EXPECT_EQ(held, (std::vector<uint64_t>{300, 301, 302, 303, 304, 305}));
    }
}

TEST(PadInput, NoHostInputGivesAReleasedPadOnPortZero) {
    Ps2RunnerInput rin{};
    ps2_input_map_default(&rin.map);
    Ps2Ds2 pad{};
    pad.buttons = 0x1234;
    pad.sticks[PS2_DS2_LEFT_X] = 7;
    pad.pressures[PS2_DS2_P_CROSS] = 9;
    runner_pad_input(&rin, 1, &pad);
    EXPECT_EQ(pad.buttons, 0x1234); // port 1 is not the host's
    runner_pad_input(&rin, 0, &pad);
    EXPECT_EQ(pad.buttons, 0);
    for (uint8_t s : pad.sticks)
        EXPECT_EQ(s, 0x80);
    for (uint8_t p : pad.pressures)
        EXPECT_EQ(p, 0);
    EXPECT_EQ(rin.samples, 0u);
}

} // namespace
