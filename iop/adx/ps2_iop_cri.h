// The ADX stream module (CRI_ADXI): stream joints, the DTX exchange with the
// EE, links from joints to the exchange, up to 8 PCM players and the mixer
// that turns their output into the IOP's 512-frame sound blocks.
// Game thread only; everything lives in one zero-filled Ps2IopCri.
#pragma once

#include "iop/ps2_iop.h"

#include <cstdint>

constexpr uint32_t PS2_CRI_SERVER = 0x7D000000u;
constexpr uint32_t PS2_CRI_BLOCK_SIZE = 20480;
constexpr uint32_t PS2_CRI_RING_AREA = 16384;
constexpr uint64_t PS2_CRI_HALF_PERIOD = 0x300000; // 512 frames of 6,144 cycles
constexpr int PS2_CRI_HALF_FRAMES = 512;

// Joint kinds.
enum : uint8_t { PS2_SJ_FREE = 0, PS2_SJ_RBF = 1, PS2_SJ_MEM = 2, PS2_SJ_UNI = 3 };

// Where each kind's records sit, by index and by handle offset from base.
constexpr int PS2_SJ_RBF_COUNT = 256, PS2_SJ_MEM_COUNT = 32, PS2_SJ_UNI_COUNT = 64;
constexpr int PS2_SJ_COUNT = PS2_SJ_RBF_COUNT + PS2_SJ_MEM_COUNT + PS2_SJ_UNI_COUNT;
constexpr uint32_t PS2_SJ_RBF_AT = 2048, PS2_SJ_RBF_STRIDE = 48;
constexpr uint32_t PS2_SJ_MEM_AT = 14336, PS2_SJ_MEM_STRIDE = 36;
constexpr uint32_t PS2_SJ_UNI_AT = 15488, PS2_SJ_UNI_STRIDE = 48;

struct Ps2CriJoint {
    uint8_t kind;
    uint32_t buffer, size, extra;
    uint32_t data_count, free_count;
    uint32_t pos0, pos1;
    uint8_t mode;
    int32_t node_count;
    uint32_t free_nodes;
    uint32_t lanes[4];
};

// A chunk of stream data: IOP address and length.
struct Ps2CriChunk {
    uint32_t address;
    int32_t length;
};

struct Ps2CriDtx {
    uint8_t in_use, pending, kind;
    uint32_t sequence, ee_address, work, size;
};

struct Ps2CriLink {
    uint8_t in_use;
    uint16_t id;
    uint8_t spare;
    uint32_t joint, arg0, tag, lane;
};

struct Ps2CriConverter {
    int32_t mode, owed, held;
    uint32_t outputs, inputs;
};

struct Ps2CriPlayer {
    uint8_t in_use, discard;
    int32_t channels, core;
    uint32_t input[2], ring[2];
    uint8_t active[2];
    Ps2CriConverter conv[2];
    int32_t taps[2];
    int32_t started, rate, playing;
    int32_t volume[2];
    uint64_t in_bytes;
};

struct Ps2CriList {
    int32_t n[4];
    int32_t count;
};

struct Ps2IopCri {
    uint32_t base;
    int32_t thread_priority;
    int32_t spucore;
    Ps2CriDtx dtx[8];
    Ps2CriLink links[32];
    Ps2CriPlayer players[8];

    // Mixer and output.
    int16_t buffers[8][256];
    Ps2CriList free_left, filled_left, free_right, filled_right;
    int32_t half;
    uint32_t taps[32];
    int32_t tap_volume[32][2];
    uint64_t next_half, period;
    uint64_t halves, mixed_blocks, nonzero_frames;
    int32_t peak;
    int16_t block[2 * PS2_CRI_HALF_FRAMES];

    uint32_t ring_area;
    Ps2CriJoint joints[PS2_SJ_COUNT];
    uint64_t last_vblank;
    uint64_t calls, ticks, to_ee, from_ee, records_in, records_out, ignored, sj_errors;
};

struct Ps2IopCriPlayerStats {
    int32_t core, nch, started, sfreq, numchan;
    int32_t vol[2];
    int32_t discard;
    int32_t taps[2];
    uint64_t in_bytes;
};

struct Ps2IopCriStats {
    uint64_t calls, ticks, to_ee, from_ee, records_in, records_out;
    uint32_t sj, sjx, rna, started, dtx;
    uint64_t ignored, sj_errors;
    uint32_t player_count;            // rows filled in players
    Ps2IopCriPlayerStats players[8];  // the players in use, in slot order
    uint64_t halves, mixed_blocks, nonzero_frames;
    int32_t peak;
};

// What the ADX output needs of the sound driver module. Each entry may be
// null (no sound driver): the output then runs at unity and alone.
struct Ps2CriSoundHooks {
    void (*sync)(Ps2Iop* iop);
    void (*mix)(Ps2Iop* iop, uint64_t time, int16_t* frames, int count, int32_t f0, int32_t f1, int32_t f2,
                int32_t f3);
    // 1 with the four master volumes when they were set at least once.
    int (*master)(const Ps2Iop* iop, uint16_t volumes[4]);
};

extern "C" {
int ps2_iop_cri_start(Ps2Iop* iop, const char* arguments, uint32_t length);
uint32_t ps2_iop_cri_call(Ps2Iop* iop, uint32_t function, uint32_t request, uint32_t request_size);
void ps2_iop_cri_tick(Ps2Iop* iop);
void ps2_iop_cri_stats(const Ps2Iop* iop, Ps2IopCriStats* out);
void ps2_iop_cri_free(Ps2Iop* iop);
void ps2_iop_cri_audio(Ps2Iop* iop);
int ps2_iop_cri_rcv_twofold(Ps2CriConverter* cv, const int16_t* input, int32_t* input_count, int16_t* output,
                            int32_t* output_space);

// The sound driver's side of the output: the sound driver module by default
// (ps2_iop_cri_sound_driver); tests put stand-ins here.
extern Ps2CriSoundHooks ps2_iop_cri_sound;
extern const Ps2CriSoundHooks ps2_iop_cri_sound_driver;

// Stream joints, for the module's own use and its tests.
Ps2CriJoint* ps2_iop_cri_joint(Ps2Iop* iop, uint32_t handle);
uint32_t ps2_iop_cri_sj_create(Ps2Iop* iop, uint8_t kind, uint32_t a0, uint32_t a1, uint32_t a2);
void ps2_iop_cri_sj_reset(Ps2Iop* iop, Ps2CriJoint* j);
Ps2CriChunk ps2_iop_cri_sj_get(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, int32_t wanted);
void ps2_iop_cri_sj_put(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, Ps2CriChunk c);
void ps2_iop_cri_sj_unget(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, Ps2CriChunk c);
int32_t ps2_iop_cri_sj_amount(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane);
int32_t ps2_iop_cri_sj_available(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, int32_t wanted, int* flag);
const uint8_t* ps2_iop_cri_sj_id(uint8_t kind);
}
