// The controller answers from its record alone: the reply frame, then the
// data bytes or the configuration command's answer.
#include "iop/pad/ds2_model.h"

#include <cstddef>
#include <cstring>

// The input mapping gets only a pointer to the button word and reaches the sticks at +2 and the
// pressures at +6. A field or padding added between them would send its writes to the wrong place.
static_assert(offsetof(Ps2Ds2, sticks) == offsetof(Ps2Ds2, buttons) + 2, "input block is contiguous");
static_assert(offsetof(Ps2Ds2, pressures) == offsetof(Ps2Ds2, buttons) + 6, "input block is contiguous");

namespace {

// The report: inverted (active-low) button word, sticks, pressures.
void data_bytes(const Ps2Ds2* pad, uint8_t out[PS2_DS2_DATA_BYTES]) {
    // Select alone, 0x0001, goes out as FE FF. The cast drops the upper bits that ~ sets after
    // promotion to int.
    uint16_t inverted = static_cast<uint16_t>(~pad->buttons);
    out[0] = static_cast<uint8_t>(inverted & 0xFF);
    out[1] = static_cast<uint8_t>(inverted >> 8);
    std::memcpy(out + 2, pad->sticks, 4);
    std::memcpy(out + 6, pad->pressures, 12);
}

// Bit j sits in byte j / 8 at position j % 8, so j = 10 reads bit 2 of data_mask[1].
bool mask_bit(const Ps2Ds2* pad, int j) { return (pad->data_mask[j / 8] >> (j % 8)) & 1; }

// Only the 18 data bytes exist; mask bits past them select nothing.
int analog_count(const Ps2Ds2* pad) {
    int n = 0;
    for (int j = 0; j < PS2_DS2_DATA_BYTES; ++j)
        n += mask_bit(pad, j);
    return n;
}

// Rounds up to whole halfwords: the reset mask 0x3F selects 6 bytes and gives 3, a full mask
// selects 18 and gives 9.
int analog_halfwords(const Ps2Ds2* pad) { return (analog_count(pad) + 1) / 2; }

// A bounds-checked view of the caller's request. A byte at or past `length` reads as 0, so has()
// is needed where absent and zero must differ.
struct Request {
    const uint8_t* bytes;
    int length;
    bool has(int p) const { return length > p; }
    uint8_t at(int p) const { return has(p) ? bytes[p] : 0; }
};

// Both motors stop first, so a motor that no map entry names, or whose byte is absent, ends up
// off. The small motor runs only on exactly 0xFF, while the large one takes the byte as its level.
// If two entries name one motor, the later one wins.
void motor_rule(Ps2Ds2* pad, const Request& rq) {
    pad->small_motor = 0;
    pad->large_motor = 0;
    for (int k = 0; k < 6; ++k) {
        uint8_t v = rq.at(3 + k);
        if (pad->motor_map[k] == 0)
            pad->small_motor = v == 0xFF ? 1 : 0;
        else if (pad->motor_map[k] == 1)
            pad->large_motor = v;
    }
}

// Also puts the mask back to the first 6 bytes, so a mode change drops a wider selection made with
// 0x4F.
void digital_or_analog_mask(Ps2Ds2* pad, uint8_t analog) {
    pad->analog = analog;
    pad->data_mask[0] = 0x3F;
    pad->data_mask[1] = 0;
    pad->data_mask[2] = 0;
}

// The caller has already zeroed the reply and written its header, so the cases fill in only what
// differs from zero, and an unknown command answers six zero bytes.
void config_command(Ps2Ds2* pad, const Request& rq, uint8_t* reply) {
    uint8_t sub = rq.at(3); // absent reads as 0 where the command treats it so
    switch (rq.bytes[1]) {
    case 0x40:
        // Answers the old setting and stores the new one. Without byte 3 the exchange acts on
        // entry 0 and stores 0 there.
        if (rq.has(3)) {
            if (sub > 11) {
                reply[5] = 0xFF;
            } else {
                reply[5] = pad->pressure_settings[sub];
                pad->pressure_settings[sub] = rq.at(4);
            }
        } else {
            reply[5] = pad->pressure_settings[0];
            pad->pressure_settings[0] = 0;
        }
        break;
    case 0x41:
        // The answer is fixed and not read from data_mask. In digital mode it stays zero, and the
        // pad server tells the two apart by the 0x5A in byte 8.
        if (pad->analog) {
            reply[3] = 0xFF;
            reply[4] = 0xFF;
            reply[5] = 0x03;
            reply[8] = 0x5A;
        }
        break;
    case 0x42: {
        uint8_t data[PS2_DS2_DATA_BYTES];
        data_bytes(pad, data);
        // A configuration reply is 9 bytes long, so only the buttons and sticks fit, whatever the
        // mask selects.
        std::memcpy(reply + 3, data, 6);
        motor_rule(pad, rq);
        break;
    }
    case 0x43:
        if (sub == 0)
            pad->config = 0;
        break;
    case 0x44:
        if (rq.has(3)) {
            // Only both low bits together lock: 3 locks, 1 or 2 unlocks. The lock is stored even
            // when the mode is refused with 0xFF.
            uint8_t lock = rq.has(4) && (rq.at(4) & 3) == 3;
            if (sub <= 1)
                digital_or_analog_mask(pad, sub);
            else
                reply[5] = 0xFF;
            pad->mode_lock = lock;
        } else {
            digital_or_analog_mask(pad, 0);
            pad->mode_lock = 0;
        }
        break;
    case 0x45: {
        const uint8_t info[5] = {0x03, 0x02, pad->analog, 0x02, 0x01};
        std::memcpy(reply + 3, info, 5);
        break;
    }
    case 0x46: {
        // Actuator info: the small motor draws 10, the large one 20.
        static const uint8_t small[4] = {0x01, 0x02, 0x00, 0x0A};
        static const uint8_t large[4] = {0x01, 0x01, 0x01, 0x14};
        if (sub == 0)
            std::memcpy(reply + 5, small, 4);
        else if (sub == 1)
            std::memcpy(reply + 5, large, 4);
        break;
    }
    case 0x47:
        if (sub == 0) {
            reply[5] = 0x02;
            reply[7] = 0x01;
        }
        break;
    case 0x4C:
        if (sub == 0)
            reply[6] = 0x04;
        else if (sub == 1)
            reply[6] = 0x07;
        break;
    case 0x4D:
        // The old map must be copied out before the loop overwrites it, because the reply reports
        // the previous mapping.
        std::memcpy(reply + 3, pad->motor_map, 6);
        for (int k = 0; k < 6; ++k)
            pad->motor_map[k] = rq.at(3 + k);
        break;
    case 0x4F:
        // FF FF 03 selects the 18 data bytes, after which analog replies carry id 0x79 and run to
        // 21 bytes.
        for (int k = 0; k < 3; ++k)
            pad->data_mask[k] = rq.at(3 + k);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" {

void ps2_ds2_reset(Ps2Ds2* pad, int connected) {
    if (!pad)
        return;
    // Zero already means digital mode, no buttons and cleared counters. The lines below set the
    // fields whose resting value is not zero; 0xFF in the motor map leaves both motors unassigned
    // until 0x4D.
    std::memset(pad, 0, sizeof *pad);
    pad->data_mask[0] = 0x3F;
    std::memset(pad->motor_map, 0xFF, sizeof pad->motor_map);
    std::memset(pad->pressure_settings, 2, sizeof pad->pressure_settings);
    std::memset(pad->sticks, 0x80, sizeof pad->sticks);
    pad->connected = connected != 0;
}

int ps2_ds2_id(const Ps2Ds2* pad) {
    if (!pad)
        return 0;
    int id;
    // Configuration mode hides the other two ids, so it is tested first.
    if (pad->config)
        id = PS2_DS2_ID_CONFIG;
    else if (pad->analog)
        id = 0x70 + analog_halfwords(pad);
    else
        id = PS2_DS2_ID_DIGITAL;
    return static_cast<int8_t>(id);
}

int ps2_ds2_transfer(Ps2Ds2* pad, const uint8_t* request, int length, uint8_t* reply) {
    // A refused exchange returns before the counters and the reply are touched.
    if (!pad || !request || !reply || !pad->connected || length < 2)
        return 0;
    const Request rq{request, length};
    uint8_t command = request[1];
    ++pad->exchanges;
    if (command >= 0x40 && command <= 0x4F)
        ++pad->by_command[command - 0x40];

    // Bytes 1 to 20 are the furthest a reply reaches (3 header bytes and 18 data bytes), and the
    // zeros also pad an odd byte count.
    std::memset(reply + 1, 0, 20);
    reply[0] = 0xFF;
    reply[2] = 0x5A;

    // The mode at the start of the exchange decides the reply, so the command that leaves
    // configuration mode is still answered with 0xF3.
    if (pad->config) {
        reply[1] = PS2_DS2_ID_CONFIG;
        config_command(pad, rq, reply);
        return 9;
    }

    uint8_t data[PS2_DS2_DATA_BYTES];
    data_bytes(pad, data);
    int result;
    if (pad->analog) {
        int n = 0;
        for (int j = 0; j < PS2_DS2_DATA_BYTES; ++j)
            if (mask_bit(pad, j))
                reply[3 + n++] = data[j];
        // Five selected bytes give h = 3, id 0x73 and length 9, with the last data byte left at
        // zero.
        int h = (n + 1) / 2;
        reply[1] = static_cast<uint8_t>(0x70 + h);
        result = (h & 0x0F) * 2 + 3;
    } else {
        reply[1] = PS2_DS2_ID_DIGITAL;
        reply[3] = data[0];
        reply[4] = data[1];
        result = 5;
    }
    if (command == 0x42)
        motor_rule(pad, rq);
    else if (command == 0x43 && rq.has(3) && request[3] == 1)
        pad->config = 1; // from the next exchange on
    return result;
}

} // extern "C"
