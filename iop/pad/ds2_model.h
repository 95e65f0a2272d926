/* The DualShock 2 behind a pad port: its modes, its input state and its
 * motors, and the exchange that answers one controller command the way the
 * controller answers it on the wire. No timing, no state beyond the record.
 *
 * Plain C11, also includable from C++. */
#ifndef TVK_IOP_PAD_DS2_MODEL_H
#define TVK_IOP_PAD_DS2_MODEL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Button bits of the button word (set = pressed). */
enum {
    PS2_DS2_SELECT = 0x0001,
    PS2_DS2_L3 = 0x0002,
    PS2_DS2_R3 = 0x0004,
    PS2_DS2_START = 0x0008,
    PS2_DS2_UP = 0x0010,
    PS2_DS2_RIGHT = 0x0020,
    PS2_DS2_DOWN = 0x0040,
    PS2_DS2_LEFT = 0x0080,
    PS2_DS2_L2 = 0x0100,
    PS2_DS2_R2 = 0x0200,
    PS2_DS2_L1 = 0x0400,
    PS2_DS2_R1 = 0x0800,
    PS2_DS2_TRIANGLE = 0x1000,
    PS2_DS2_CIRCLE = 0x2000,
    PS2_DS2_CROSS = 0x4000,
    PS2_DS2_SQUARE = 0x8000
};

/* Stick byte order. */
enum { PS2_DS2_RIGHT_X = 0, PS2_DS2_RIGHT_Y = 1, PS2_DS2_LEFT_X = 2, PS2_DS2_LEFT_Y = 3 };

/* Pressure byte order. */
enum {
    PS2_DS2_P_RIGHT = 0,
    PS2_DS2_P_LEFT = 1,
    PS2_DS2_P_UP = 2,
    PS2_DS2_P_DOWN = 3,
    PS2_DS2_P_TRIANGLE = 4,
    PS2_DS2_P_CIRCLE = 5,
    PS2_DS2_P_CROSS = 6,
    PS2_DS2_P_SQUARE = 7,
    PS2_DS2_P_L1 = 8,
    PS2_DS2_P_R1 = 9,
    PS2_DS2_P_L2 = 10,
    PS2_DS2_P_R2 = 11
};

enum {
    PS2_DS2_ID_CONFIG = 0xF3,
    PS2_DS2_ID_DIGITAL = 0x41,
    PS2_DS2_REPLY_MIN = 21, /* smallest reply buffer an exchange may write */
    PS2_DS2_REQUEST_SIZE = 32,
    PS2_DS2_DATA_BYTES = 18 /* buttons (2), sticks (4), pressures (12) */
};

typedef struct Ps2Ds2 {
    uint8_t connected;      /* 0: every exchange fails */
    uint8_t analog;         /* 1 analog, 0 digital */
    uint8_t mode_lock;
    uint8_t config;         /* 1: configuration mode, replies carry id 0xF3 */
    uint8_t data_mask[3];   /* bit j selects data byte j of an analog reply */
    uint8_t motor_map[6];   /* per motor byte of 0x42: 0 small, 1 large, other none */
    uint8_t pressure_settings[12];
    /* The input block, written in one go by the input mapping. */
    uint16_t buttons;
    uint8_t sticks[4];      /* 0x80 centre, 0 left or up, 0xFF right or down */
    uint8_t pressures[12];  /* 0 released, 255 full */
    uint8_t small_motor;    /* 1 on */
    uint8_t large_motor;    /* level 0-255 */
    uint64_t exchanges;
    uint64_t by_command[16]; /* commands 0x40-0x4F */
} Ps2Ds2;

void ps2_ds2_reset(Ps2Ds2* pad, int connected);
/* Answers one exchange of `length` bytes. `request` holds 32 bytes (byte 1
 * the command, bytes 3 on its data; byte p takes part when length > p) and
 * `reply` room for at least 21. Returns the exchange length, 0 for no answer. */
int ps2_ds2_transfer(Ps2Ds2* pad, const uint8_t* request, int length, uint8_t* reply);
/* The id the controller would report now, as a signed byte (0xF3 reads -13). */
int ps2_ds2_id(const Ps2Ds2* pad);

#ifdef __cplusplus
}
#endif

#endif
