// The controller's answers, byte for byte, in each of its modes.
#include "iop/pad/ds2_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The length is what the model says it put on the wire, 0 for no answer. The reply holds the whole
// buffer regardless of that length, so tests can also check the bytes past the end of a short
// answer.
struct Answer {
    int length;
    Bytes reply; // all 21 bytes
};

// Stands for "length not given". It has to differ from the lengths the tests pass on purpose,
// which include 0, 1 and -5.
constexpr int kFit = -1000;

// One exchange: request {0x01, command, 0x00, data...}, `length` bytes on the wire
// (by default just enough to carry the data).
Answer exchange(Ps2Ds2& pad, uint8_t command, const Bytes& data = {}, int length = kFit) {
    // Bytes not named here are zero, so a length longer than the data sends zeros after it. The
    // data must fit in the buffer after the three header bytes; nothing checks that.
    uint8_t request[PS2_DS2_REQUEST_SIZE] = {0x01, command};
    if (!data.empty())
        std::memcpy(request + 3, data.data(), data.size());
    // With {1} this gives 4, so byte 3 is on the wire. A caller may pass less than that: the data
    // then sits in the buffer but must be ignored by the model.
    if (length == kFit)
        length = 3 + static_cast<int>(data.size());
    uint8_t reply[PS2_DS2_REPLY_MIN];
    // The filler makes unwritten bytes visible. Since frame() expects zeros up to the end, a
    // comparison passes only if the model has written the whole 21 bytes, even for a 5-byte
    // answer.
    std::memset(reply, 0xEE, sizeof reply);
    int n = ps2_ds2_transfer(&pad, request, length, reply);
    return {n, Bytes(reply, reply + sizeof reply)};
}

// The expected 21-byte reply: the given head, zeros after it.
Bytes frame(Bytes head) {
    // 21 bytes are the three header bytes plus the 18 data bytes of the longest report. A head
    // longer than that would be cut off here.
    head.resize(PS2_DS2_REPLY_MIN, 0);
    return head;
}

// Replies are compared as text so that a failing test prints readable bytes. The buffer holds two
// digits, the space and the terminator.
std::string hex(const Bytes& b) {
    std::string s;
    char t[4];
    for (uint8_t v : b) {
        std::snprintf(t, sizeof t, "%02X ", v);
        s += t;
    }
    return s;
}

// The memory is filled with a pattern before the reset, so a field the reset forgets keeps 0xCC
// and fails the checks instead of being zero by luck.
Ps2Ds2 fresh() {
    Ps2Ds2 pad;
    std::memset(&pad, 0xCC, sizeof pad);
    ps2_ds2_reset(&pad, 1);
    return pad;
}

// The assertion needs a void function, and on failure it returns from this helper only; the
// calling test goes on. The exchange also adds to the model's counters.
void enter_config(Ps2Ds2& pad) {
    exchange(pad, 0x43, {1});
    ASSERT_EQ(pad.config, 1);
}

// Pressed: start and cross (word 0x4008, on the wire F7 BF); sticks and pressures distinct.
void hold_input(Ps2Ds2& pad) {
    // The model holds a pressed button as a 1 bit, while the wire carries it as 0, low byte first:
    // 0x4008 inverted is 0xBFF7, sent as F7 BF.
    pad.buttons = PS2_DS2_START | PS2_DS2_CROSS;
    const uint8_t sticks[4] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(pad.sticks, sticks, 4);
    // The value names its index, 0xA0 for pressure 0 up to 0xAB for pressure 11, so a wrongly
    // placed byte can be recognised in a reply.
    for (int i = 0; i < 12; ++i)
        pad.pressures[i] = static_cast<uint8_t>(0xA0 + i);
}

} // namespace

TEST(Ds2Reset, ClearsEverythingButTheRestingValues) {
    Ps2Ds2 pad = fresh();
    EXPECT_EQ(pad.connected, 1);
    EXPECT_EQ(pad.analog, 0);
    EXPECT_EQ(pad.mode_lock, 0);
    EXPECT_EQ(pad.config, 0);
    // 0x3F has six bits set, one per byte of the plain analog report: two button bytes and four
    // stick bytes. No pressure byte is selected.
    EXPECT_EQ(Bytes(pad.data_mask, pad.data_mask + 3), (Bytes{0x3F, 0, 0}));
    // 0xFF in a map entry means that the matching poll byte drives no motor.
    EXPECT_EQ(Bytes(pad.motor_map, pad.motor_map + 6), Bytes(6, 0xFF));
    EXPECT_EQ(Bytes(pad.pressure_settings, pad.pressure_settings + 12), Bytes(12, 2));
    EXPECT_EQ(pad.buttons, 0);
    EXPECT_EQ(Bytes(pad.sticks, pad.sticks + 4), Bytes(4, 0x80));
    EXPECT_EQ(Bytes(pad.pressures, pad.pressures + 12), Bytes(12, 0));
    EXPECT_EQ(pad.small_motor, 0);
    EXPECT_EQ(pad.large_motor, 0);
    EXPECT_EQ(pad.exchanges, 0u);
    for (uint64_t c : pad.by_command)
        EXPECT_EQ(c, 0u);
    Ps2Ds2 off;
    ps2_ds2_reset(&off, 0);
    EXPECT_EQ(off.connected, 0);
    // A nonzero argument is stored as 1, not as given: 7 becomes 1.
    ps2_ds2_reset(&off, 7);
    EXPECT_EQ(off.connected, 1);
}

// An exchange needs at least two bytes, since the command is the second one. Refused exchanges
// return 0 and leave the counters alone.
TEST(Ds2Exchange, NoAnswerWhenDisconnectedOrTooShort) {
    Ps2Ds2 off;
    ps2_ds2_reset(&off, 0);
    Ps2Ds2 on = fresh();
    for (int length : {0, 1, -5})
        EXPECT_EQ(exchange(on, 0x42, {}, length).length, 0) << length;
    for (int length : {2, 5, 9, 32})
        EXPECT_EQ(exchange(off, 0x42, {}, length).length, 0) << length;
    EXPECT_EQ(on.exchanges, 0u);
    EXPECT_EQ(off.exchanges, 0u);
    EXPECT_EQ(on.by_command[2], 0u);
    uint8_t request[PS2_DS2_REQUEST_SIZE] = {0x01, 0x42}, reply[PS2_DS2_REPLY_MIN];
    // The controller is connected and five bytes is a valid length, so the null pointer is the one
    // reason left for each 0.
    EXPECT_EQ(ps2_ds2_transfer(nullptr, request, 5, reply), 0);
    EXPECT_EQ(ps2_ds2_transfer(&on, nullptr, 5, reply), 0);
    EXPECT_EQ(ps2_ds2_transfer(&on, request, 5, nullptr), 0);
}

// The per-command counters are indexed by the low four bits of commands 0x40 to 0x4F. Here 0x00
// and 0x50 add to the total alone, so five exchanges give a sum of three. Counting does not depend
// on configuration mode, which this pad never enters.
TEST(Ds2Exchange, CountsEveryAnsweredExchangeAndEachConfigCommand) {
    Ps2Ds2 pad = fresh();
    exchange(pad, 0x42);
    exchange(pad, 0x42);
    exchange(pad, 0x00);
    exchange(pad, 0x50);
    exchange(pad, 0x4F, {}, 2); // two bytes still count
    EXPECT_EQ(pad.exchanges, 5u);
    EXPECT_EQ(pad.by_command[0x2], 2u);
    EXPECT_EQ(pad.by_command[0xF], 1u);
    uint64_t sum = 0;
    for (uint64_t c : pad.by_command)
        sum += c;
    EXPECT_EQ(sum, 3u);
}

// Outside configuration mode every command answers with the data report.
TEST(Ds2Exchange, DigitalAndAnalogModesReportDataForEveryCommand) {
    // The low digit of the id counts the data in pairs of bytes after the three-byte header: 0x41
    // means 3 + 2 = 5 bytes, 0x73 means 3 + 6 = 9.
    const Bytes digital = frame({0xFF, 0x41, 0x5A, 0xF7, 0xBF});
    const Bytes analog = frame({0xFF, 0x73, 0x5A, 0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44});
    Bytes commands;
    for (int c = 0x40; c <= 0x4F; ++c)
        commands.push_back(static_cast<uint8_t>(c));
    commands.push_back(0x00);
    commands.push_back(0x50);
    commands.push_back(0xFF);
    for (int mode = 0; mode <= 1; ++mode) {
        for (uint8_t c : commands) {
            Ps2Ds2 pad = fresh();
            pad.analog = static_cast<uint8_t>(mode);
            hold_input(pad);
            // The data a command would take in configuration mode changes nothing here.
            Answer a = exchange(pad, c, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 9);
            // Nine bytes were requested in both modes, yet the digital answer is 5 long: the mode
            // sets the answer's length, not the request.
            EXPECT_EQ(a.length, mode ? 9 : 5) << std::hex << int(c);
            EXPECT_EQ(hex(a.reply), hex(mode ? analog : digital)) << std::hex << int(c);
            // This holds for 0x43 because its first data byte is 0. That command with a 1 is the
            // one that enters configuration mode from here.
            EXPECT_EQ(pad.config, 0);
            EXPECT_EQ(pad.analog, mode);
            EXPECT_EQ(Bytes(pad.data_mask, pad.data_mask + 3), (Bytes{0x3F, 0, 0}));
            EXPECT_EQ(Bytes(pad.motor_map, pad.motor_map + 6), Bytes(6, 0xFF));
            EXPECT_EQ(Bytes(pad.pressure_settings, pad.pressure_settings + 12), Bytes(12, 2));
        }
    }
}

TEST(Ds2Exchange, AfterResetThePollAnswersTheInvertedButtons) {
    Ps2Ds2 pad = fresh();
    Answer a = exchange(pad, 0x42, {}, 5);
    EXPECT_EQ(a.length, 5);
    EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0x41, 0x5A, 0xFF, 0xFF})));
    pad.buttons = 0xFFFF;
    EXPECT_EQ(hex(exchange(pad, 0x42, {}, 5).reply), hex(frame({0xFF, 0x41, 0x5A, 0x00, 0x00})));
    // Select is bit 0 and square bit 15, so the word 0x8001 inverts to 0x7FFE and travels as FE
    // 7F.
    pad.buttons = PS2_DS2_SELECT | PS2_DS2_SQUARE;
    EXPECT_EQ(hex(exchange(pad, 0x42, {}, 5).reply), hex(frame({0xFF, 0x41, 0x5A, 0xFE, 0x7F})));
}

// The model builds the reply in the mode it was in when the request came, then changes mode. So
// the entering exchange still shows the data report, and the leaving one still shows the 0xF3
// frame.
TEST(Ds2Modes, EnteringConfigurationTakesEffectFromTheNextExchange) {
    Ps2Ds2 pad = fresh();
    hold_input(pad);
    Answer a = exchange(pad, 0x43, {1});
    EXPECT_EQ(a.length, 5);
    EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0x41, 0x5A, 0xF7, 0xBF})));
    EXPECT_EQ(pad.config, 1);
    // The configuration id 0xF3 is returned as a signed byte: 243 - 256 = -13. The other ids stay
    // positive.
    EXPECT_EQ(ps2_ds2_id(&pad), -13);
    // 0x43 with another value, or without one, does not enter.
    for (Bytes data : {Bytes{}, Bytes{0}, Bytes{2}}) {
        Ps2Ds2 p = fresh();
        exchange(p, 0x43, data);
        EXPECT_EQ(p.config, 0) << data.size();
    }
    Ps2Ds2 p = fresh();
    exchange(p, 0x43, {1}, 3); // byte 3 not on the wire
    EXPECT_EQ(p.config, 0);

    // In configuration mode 0x43 {1} stays, 0x43 {0} or alone leaves.
    a = exchange(pad, 0x43, {1});
    EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0xF3, 0x5A})));
    EXPECT_EQ(a.length, 9);
    EXPECT_EQ(pad.config, 1);
    // A missing value byte counts as 0, so the bare command leaves. The answer is nine bytes
    // although three were sent.
    a = exchange(pad, 0x43, {}, 3);
    EXPECT_EQ(a.length, 9);
    EXPECT_EQ(pad.config, 0);
    EXPECT_EQ(exchange(pad, 0x42).reply[1], 0x41);
}

TEST(Ds2Modes, SwitchToAnalogWithLockThenLeave) {
    Ps2Ds2 pad = fresh();
    hold_input(pad);
    enter_config(pad);
    Answer a = exchange(pad, 0x44, {1, 3});
    EXPECT_EQ(a.length, 9);
    EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0xF3, 0x5A})));
    EXPECT_EQ(pad.analog, 1);
    EXPECT_EQ(pad.mode_lock, 1);
    // Changing the main mode does not end configuration mode; a separate 0x43 with 0 is needed
    // before polls report the new mode.
    EXPECT_EQ(pad.config, 1);
    exchange(pad, 0x43, {0});
    a = exchange(pad, 0x42);
    EXPECT_EQ(a.length, 9);
    EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0x73, 0x5A, 0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44})));
    EXPECT_EQ(ps2_ds2_id(&pad), 0x73);
}

// Request byte 3 is the mode and byte 4 the lock, which is set only when both low bits are: 7 & 3
// is 3 and locks, 2 & 3 is 2 and does not. A byte beyond the length counts as 0. A lock already
// set does not stop this command from changing the mode, as the last row shows.
TEST(Ds2Modes, MainModeCommandTable) {
    struct Case {
        const char* what;
        uint8_t analog_before, lock_before;
        Bytes data;
        int length;
        // Reply byte 5 tells whether the mode was taken: 0x00 for yes, 0xFF for an unknown mode.
        // The lock is updated in both cases.
        uint8_t reply5, analog, lock;
    } cases[] = {
        {"analog locked", 0, 0, {1, 3}, 5, 0x00, 1, 1},
        {"analog, lock byte 7 has both low bits", 0, 0, {1, 7}, 5, 0x00, 1, 1},
        {"analog, lock byte 2 is not a lock", 0, 1, {1, 2}, 5, 0x00, 1, 0},
        {"analog, no lock byte", 0, 1, {1, 3}, 4, 0x00, 1, 0},
        {"digital locked", 1, 0, {0, 3}, 5, 0x00, 0, 1},
        {"unknown mode keeps the mode, sets the lock", 1, 0, {2, 3}, 5, 0xFF, 1, 1},
        {"unknown mode clears the lock", 0, 1, {0x80, 0}, 5, 0xFF, 0, 0},
        {"no mode byte: digital, unlocked", 1, 1, {}, 3, 0x00, 0, 0},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad = fresh();
        pad.analog = c.analog_before;
        pad.mode_lock = c.lock_before;
        // The mask starts away from its default of 3F 00 00, otherwise a reset of the mask could
        // not be told from one left alone.
        pad.data_mask[0] = 0xFF;
        pad.data_mask[1] = 0xFF;
        pad.data_mask[2] = 0x03;
        enter_config(pad);
        Answer a = exchange(pad, 0x44, c.data, c.length);
        EXPECT_EQ(a.length, 9) << c.what;
        EXPECT_EQ(hex(a.reply), hex(frame({0xFF, 0xF3, 0x5A, 0, 0, c.reply5}))) << c.what;
        EXPECT_EQ(pad.analog, c.analog) << c.what;
        EXPECT_EQ(pad.mode_lock, c.lock) << c.what;
        // A mode that was taken resets the data mask; an unknown one leaves it.
        Bytes mask(pad.data_mask, pad.data_mask + 3);
        EXPECT_EQ(mask, c.reply5 == 0xFF ? (Bytes{0xFF, 0xFF, 0x03}) : (Bytes{0x3F, 0, 0})) << c.what;
        EXPECT_EQ(pad.config, 1) << c.what;
    }
}

// Each configuration command with the exact reply it gives (bytes 0-8; the rest stay 0).
TEST(Ds2Config, CommandAnswers) {
    // The length is that of the request; configuration answers are nine bytes even for a request
    // of two or three. A missing index is read as index 0. The 0x41 analog row returns FF FF 03,
    // the 18 selectable bytes, although the pad's current mask is 3F 00 00. The 0x42 row carries
    // sticks in digital mode too.
    struct Case {
        const char* what;
        uint8_t analog;
        uint8_t command;
        Bytes data;
        int length;
        Bytes reply;
    } cases[] = {
        {"0x41 analog", 1, 0x41, {}, 9, {0xFF, 0xF3, 0x5A, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x5A}},
        {"0x41 digital", 0, 0x41, {}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x42 buttons and sticks", 0, 0x42, {}, 9, {0xFF, 0xF3, 0x5A, 0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44}},
        {"0x45 digital", 0, 0x45, {}, 9, {0xFF, 0xF3, 0x5A, 0x03, 0x02, 0x00, 0x02, 0x01}},
        {"0x45 analog", 1, 0x45, {}, 9, {0xFF, 0xF3, 0x5A, 0x03, 0x02, 0x01, 0x02, 0x01}},
        {"0x46 small motor", 0, 0x46, {0}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0x01, 0x02, 0x00, 0x0A}},
        {"0x46 without index", 0, 0x46, {}, 3, {0xFF, 0xF3, 0x5A, 0, 0, 0x01, 0x02, 0x00, 0x0A}},
        {"0x46 large motor", 0, 0x46, {1}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0x01, 0x01, 0x01, 0x14}},
        {"0x46 no third actuator", 0, 0x46, {2}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x47 first combination", 0, 0x47, {0}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0x02, 0x00, 0x01}},
        {"0x47 without index", 0, 0x47, {}, 2, {0xFF, 0xF3, 0x5A, 0, 0, 0x02, 0x00, 0x01}},
        {"0x47 no second combination", 0, 0x47, {1}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x4C digital mode id", 0, 0x4C, {0}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0, 0x04}},
        {"0x4C analog mode id", 0, 0x4C, {1}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0, 0x07}},
        {"0x4C no third mode", 0, 0x4C, {2}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x4D old map", 0, 0x4D, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}, 9,
         {0xFF, 0xF3, 0x5A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"0x4F", 0, 0x4F, {0xFF, 0xFF, 0x03}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x40 old setting", 0, 0x40, {3, 0x55}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0x02}},
        {"0x40 past the last button", 0, 0x40, {12, 0x55}, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0xFF}},
        {"0x48 unknown: frame only", 1, 0x48, {1, 2, 3}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x00 unknown: frame only", 1, 0x00, {}, 9, {0xFF, 0xF3, 0x5A}},
        {"0x43 {1} stays: frame only", 1, 0x43, {1}, 9, {0xFF, 0xF3, 0x5A}},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad = fresh();
        hold_input(pad);
        // The mode is set directly, not with 0x44, so the command under test is the first one
        // after entering configuration mode.
        pad.analog = c.analog;
        enter_config(pad);
        Answer a = exchange(pad, c.command, c.data, c.length);
        EXPECT_EQ(a.length, 9) << c.what;
        EXPECT_EQ(hex(a.reply), hex(frame(c.reply))) << c.what;
    }
}

TEST(Ds2Config, LongRequestsDoNotReachPastTheReply) {
    Ps2Ds2 pad = fresh();
    enter_config(pad);
    pad.data_mask[0] = pad.data_mask[1] = pad.data_mask[2] = 0xFF;
    uint8_t request[PS2_DS2_REQUEST_SIZE];
    // This overwrites byte 0 as well, and an answer is still expected, so the model does not
    // insist on the leading 0x01.
    std::memset(request, 0xFF, sizeof request);
    request[1] = 0x4F;
    // Four guard bytes follow the largest reply. They must keep 0xEE after both transfers.
    uint8_t reply[PS2_DS2_REPLY_MIN + 4];
    std::memset(reply, 0xEE, sizeof reply);
    EXPECT_EQ(ps2_ds2_transfer(&pad, request, 1000, reply), 9);
    for (int i = PS2_DS2_REPLY_MIN; i < PS2_DS2_REPLY_MIN + 4; ++i)
        EXPECT_EQ(reply[i], 0xEE) << i;
    // Mask bits past the 18 data bytes select nothing.
    exchange(pad, 0x43, {0});
    pad.analog = 1;
    request[1] = 0x42;
    // The mask now has 24 bits set, which taken literally would need 3 + 24 = 27 bytes and overrun
    // the reply. Only 18 data bytes exist, so the answer stops at 21 with id 0x79.
    EXPECT_EQ(ps2_ds2_transfer(&pad, request, 1000, reply), 21);
    EXPECT_EQ(reply[1], 0x79);
    for (int i = PS2_DS2_REPLY_MIN; i < PS2_DS2_REPLY_MIN + 4; ++i)
        EXPECT_EQ(reply[i], 0xEE) << i;
}

// Command 0x40 takes an index in byte 3 and a new setting in byte 4, and answers the previous
// setting in byte 5. An index past 11 answers 0xFF and stores nothing, which the comparison at the
// end confirms.
TEST(Ds2Pressure, SettingsAreSwappedInAndOut) {
    Ps2Ds2 pad = fresh();
    enter_config(pad);
    EXPECT_EQ(exchange(pad, 0x40, {3, 0x55}).reply[5], 0x02);
    EXPECT_EQ(pad.pressure_settings[3], 0x55);
    EXPECT_EQ(exchange(pad, 0x40, {3}, 4).reply[5], 0x55); // no value byte: 0
    EXPECT_EQ(pad.pressure_settings[3], 0x00);
    EXPECT_EQ(exchange(pad, 0x40, {11, 0x66}).reply[5], 0x02);
    EXPECT_EQ(pad.pressure_settings[11], 0x66);
    EXPECT_EQ(exchange(pad, 0x40, {12, 0x77}).reply[5], 0xFF);
    EXPECT_EQ(exchange(pad, 0x40, {0xFF, 0x77}).reply[5], 0xFF);
    // Without an index: setting 0 is reported and cleared.
    pad.pressure_settings[0] = 0x44;
    EXPECT_EQ(exchange(pad, 0x40, {}, 3).reply[5], 0x44);
    EXPECT_EQ(pad.pressure_settings[0], 0x00);
    Bytes expect(12, 2);
    expect[0] = 0;
    expect[3] = 0;
    expect[11] = 0x66;
    EXPECT_EQ(Bytes(pad.pressure_settings, pad.pressure_settings + 12), expect);
}

// The data mask chooses the analog report's bytes, its id and its length.
TEST(Ds2Pressure, DataMaskShapesTheAnalogReport) {
    // Mask bits count from bit 0 of the first byte: 0-1 are the buttons, 2-5 the sticks, 6-17 the
    // pressures. Selected bytes are packed without gaps. The mask 21 10 00 has bits 0, 5 and 12,
    // giving F7, the last stick byte 44 and pressure 6, A6. Three bytes round up to two pairs, so
    // the id is 0x72 and the length 3 + 4 = 7, with a zero as the last byte.
    struct Case {
        const char* what;
        Bytes mask;
        int length;
        uint8_t id;
        Bytes data;
    } cases[] = {
        {"all eighteen", {0xFF, 0xFF, 0x03}, 21, 0x79,
         {0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB}},
        {"bits past the data count for nothing", {0xFF, 0xFF, 0xFF}, 21, 0x79,
         {0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB}},
        {"none", {0, 0, 0}, 3, 0x70, {}},
        {"odd count rounds up", {0x07, 0, 0}, 7, 0x72, {0xF7, 0xBF, 0x11}},
        {"one byte", {0x00, 0x00, 0x02}, 5, 0x71, {0xAB}},
        {"scattered", {0x21, 0x10, 0x00}, 7, 0x72, {0xF7, 0x44, 0xA6}},
        {"sticks and first pressures", {0x3C, 0x03, 0x00}, 9, 0x73, {0x11, 0x22, 0x33, 0x44, 0xA2, 0xA3}},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad = fresh();
        hold_input(pad);
        enter_config(pad);
        // The mode has to be set before the mask, because a mode that is taken puts the mask back
        // to its default.
        exchange(pad, 0x44, {1, 3});
        exchange(pad, 0x4F, c.mask);
        // The mask is stored as sent, including bits that select nothing; those are skipped when
        // the report is built.
        EXPECT_EQ(Bytes(pad.data_mask, pad.data_mask + 3), c.mask) << c.what;
        exchange(pad, 0x43, {0});
        Answer a = exchange(pad, 0x42);
        Bytes head = {0xFF, c.id, 0x5A};
        for (uint8_t b : c.data)
            head.push_back(b);
        EXPECT_EQ(a.length, c.length) << c.what;
        EXPECT_EQ(hex(a.reply), hex(frame(head))) << c.what;
        EXPECT_EQ(ps2_ds2_id(&pad), c.id) << c.what;
    }
    // A short 0x4F clears the bytes it does not carry; a mode change restores the default.
    Ps2Ds2 pad = fresh();
    enter_config(pad);
    exchange(pad, 0x4F, {0xFF}, 4);
    EXPECT_EQ(Bytes(pad.data_mask, pad.data_mask + 3), (Bytes{0xFF, 0, 0}));
    exchange(pad, 0x44, {1, 0});
    EXPECT_EQ(Bytes(pad.data_mask, pad.data_mask + 3), (Bytes{0x3F, 0, 0}));
    // Digital mode ignores the mask.
    exchange(pad, 0x4F, {0xFF, 0xFF, 0x03});
    exchange(pad, 0x44, {0, 0}, 5);
    // The 0x44 just before has reset the mask, so it is sent again. Without this the digital poll
    // would be tested with the default mask only.
    exchange(pad, 0x4F, {0xFF, 0xFF, 0x03});
    exchange(pad, 0x43, {0});
    Answer a = exchange(pad, 0x42);
    EXPECT_EQ(a.length, 5);
    EXPECT_EQ(a.reply[1], 0x41);
}

TEST(Ds2Motors, MapAndPoll) {
    Ps2Ds2 pad = fresh();
    // Before a map every motor byte drives nothing.
    exchange(pad, 0x42, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(pad.small_motor, 0);
    EXPECT_EQ(pad.large_motor, 0);

    enter_config(pad);
    // The reply carries the map that was in force before the request. The first exchange therefore
    // shows the reset value, and the same request repeated shows the map the first one stored.
    EXPECT_EQ(hex(exchange(pad, 0x4D, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}).reply),
              hex(frame({0xFF, 0xF3, 0x5A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})));
    EXPECT_EQ(hex(exchange(pad, 0x4D, {0, 1, 0xFF, 0xFF, 0xFF, 0xFF}).reply),
              hex(frame({0xFF, 0xF3, 0x5A, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF})));
    exchange(pad, 0x43, {0});

    // Poll byte 3 goes to the small motor and byte 4 to the large one under the map just set. The
    // small motor is on or off: 0xFF starts it, 0xFE and 0x01 do not. The large motor takes its
    // byte as the strength.
    struct Case {
        Bytes data;
        int length;
        uint8_t small, large;
    } polls[] = {
        {{0xFF, 0x80}, 5, 1, 0x80},
        {{0xFE, 0x80}, 5, 0, 0x80},
        {{0x01, 0xFF}, 5, 0, 0xFF},
        {{0xFF, 0x80}, 4, 1, 0x00}, // the large motor's byte is not on the wire
        {{0xFF, 0x80}, 3, 0, 0x00},
        {{0x00, 0x00}, 5, 0, 0x00},
    };
    for (const Case& c : polls) {
        // Preset values show that a poll writes both motors every time: a motor whose byte is not
        // on the wire is stopped, not left running.
        pad.small_motor = 0xAA;
        pad.large_motor = 0xAA;
        Answer a = exchange(pad, 0x42, c.data, c.length);
        EXPECT_EQ(a.length, 5);
        EXPECT_EQ(pad.small_motor, c.small) << hex(c.data) << c.length;
        EXPECT_EQ(pad.large_motor, c.large) << hex(c.data) << c.length;
    }
    // Only 0x42 drives the motors.
    exchange(pad, 0x42, {0xFF, 0x40});
    // The zeros would stop both motors if this command were treated as a poll.
    exchange(pad, 0x45, {0x00, 0x00});
    EXPECT_EQ(pad.small_motor, 1);
    EXPECT_EQ(pad.large_motor, 0x40);

    // In configuration mode the poll drives them as well.
    enter_config(pad);
    exchange(pad, 0x42, {0xFE, 0x10});
    EXPECT_EQ(pad.small_motor, 0);
    EXPECT_EQ(pad.large_motor, 0x10);
}

// Map entry i says what poll byte 3 + i drives: 0 the small motor, 1 the large one. Entries are
// applied in order, so with {1, 0xFF, 1, ...} the large motor gets 0x40 and then 0x22. In the
// short map the five missing entries read as 0; the last of them takes 0xFF and leaves the small
// motor on.
TEST(Ds2Motors, MapVariants) {
    struct Case {
        const char* what;
        Bytes map;
        int map_length;
        Bytes poll;
        uint8_t small, large;
    } cases[] = {
        {"swapped bytes", {1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 9, {0x40, 0xFF}, 1, 0x40},
        {"later entry wins", {1, 0xFF, 1, 0xFF, 0xFF, 0xFF}, 9, {0x40, 0x00, 0x22}, 0, 0x22},
        {"later small entry wins", {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 9, {0xFF, 0x00}, 0, 0},
        {"values 2 and up drive nothing", {2, 3, 0x80, 0xFE, 0xFF, 0xFF}, 9, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 0},
        {"short map: missing entries become small", {1}, 4, {0x33, 0, 0, 0, 0, 0xFF}, 1, 0x33},
    };
    for (const Case& c : cases) {
        Ps2Ds2 pad = fresh();
        enter_config(pad);
        exchange(pad, 0x4D, c.map, c.map_length);
        exchange(pad, 0x43, {0});
        // Nine bytes put six motor bytes on the wire, one per map entry; those the case does not
        // list are sent as zero.
        exchange(pad, 0x42, c.poll, 9);
        EXPECT_EQ(pad.small_motor, c.small) << c.what;
        EXPECT_EQ(pad.large_motor, c.large) << c.what;
    }
}

TEST(Ds2Id, FollowsTheMode) {
    Ps2Ds2 pad = fresh();
    EXPECT_EQ(ps2_ds2_id(&pad), 0x41);
    pad.analog = 1;
    EXPECT_EQ(ps2_ds2_id(&pad), 0x73);
    pad.data_mask[1] = 0xFF;
    pad.data_mask[2] = 0x03;
    // The mask is now 3F FF 03: 6 + 8 + 2 = 16 bytes, or eight pairs.
    EXPECT_EQ(ps2_ds2_id(&pad), 0x78); // 16 bytes
    pad.data_mask[0] = 0xFF;
    EXPECT_EQ(ps2_ds2_id(&pad), 0x79);
    pad.config = 1;
    // Configuration mode takes precedence over the analog mode and its mask.
    EXPECT_EQ(ps2_ds2_id(&pad), -13);
    pad.connected = 0; // not consulted
    EXPECT_EQ(ps2_ds2_id(&pad), -13);
}

// The pressure setup as the pad server runs it on an analog controller, step by step.
TEST(Ds2Pressure, SetupSequence) {
    Ps2Ds2 pad = fresh();
    hold_input(pad);
    pad.analog = 1;
    // Here length is the number of bytes requested and answer the number expected back. They are
    // listed apart because the model chooses the second by itself.
    struct Step {
        uint8_t command;
        Bytes data;
        int length;
        int answer;
        Bytes reply;
    };
    std::vector<Step> steps = {
        {0x43, {1}, 9, 9, {0xFF, 0x73, 0x5A, 0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44}},
        {0x4F, {0xFF, 0xFF, 0x03, 0x00}, 9, 9, {0xFF, 0xF3, 0x5A}},
    };
    // Each setting is written with the value it already has after a reset, so the old value in the
    // reply is 0x02 for all twelve.
    for (uint8_t i = 0; i < 12; ++i)
        steps.push_back({0x40, {i, 0x02}, 9, 9, {0xFF, 0xF3, 0x5A, 0, 0, 0x02}});
    steps.push_back({0x43, {0}, 9, 9, {0xFF, 0xF3, 0x5A}});
    steps.push_back({0x42, {0, 0, 0, 0, 0, 0}, 21, 21,
                     {0xFF, 0x79, 0x5A, 0xF7, 0xBF, 0x11, 0x22, 0x33, 0x44, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
                      0xA7, 0xA8, 0xA9, 0xAA, 0xAB}});
    // One pad runs through the whole list, so a step depends on those before it: the final 21-byte
    // report needs both the mask from the second step and the return from configuration mode.
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        Answer a = exchange(pad, s.command, s.data, s.length);
        EXPECT_EQ(a.length, s.answer) << "step " << k;
        EXPECT_EQ(hex(a.reply), hex(frame(s.reply))) << "step " << k;
    }
    // The twelve are the 0x40 writes, and the two 0x43 are entering and leaving. With one 0x4F and
    // one poll that makes 16 exchanges.
    EXPECT_EQ(pad.by_command[0x0], 12u);
    EXPECT_EQ(pad.by_command[0x3], 2u);
    EXPECT_EQ(pad.exchanges, steps.size());
}
