/* The software synthesizer that stands for the IOP's sound hardware: 48
 * voices reading 4-bit ADPCM from a 2 MiB sound memory, each with pitch,
 * envelope and stereo volume, rendered lazily into a ring of 48,000 Hz
 * frames, and the message inputs (SE ports and raw MIDI) that play it.
 * Plain C interface; nothing prints, nothing faults. Runs on the game
 * thread only. Time is counted in output frames: EE cycles / 6,144. */
#ifndef PS2_HSYN_H
#define PS2_HSYN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PS2_HSYN_VOICES = 48,
    PS2_HSYN_GROUP_VOICES = 24,
    PS2_HSYN_RING = 16384,
    PS2_HSYN_BANKS = 16,
    PS2_HSYN_PORTS = 16,    /* volumes: 0-14 SE input ports, 15 MIDI */
    PS2_HSYN_SE_PORTS = 15,
    PS2_HSYN_PORT_RECORDS = 128,
    PS2_HSYN_RECORD_BYTES = 23,
    PS2_HSYN_INPUT_BYTES = 1032,
    PS2_HSYN_MIDI_PORT = 15,
    PS2_HSYN_BX = 35,
};

/* Voice routing bits. */
enum {
    PS2_HSYN_DRY_L = 1,
    PS2_HSYN_DRY_R = 2,
    PS2_HSYN_WET_L = 4,
    PS2_HSYN_WET_R = 8,
};

enum { PS2_HSYN_ATTACK = 0, PS2_HSYN_DECAY = 1, PS2_HSYN_SUSTAIN = 2, PS2_HSYN_RELEASE = 3 };

typedef struct Ps2HsynVoice {
    uint8_t active;
    uint8_t released;
    uint8_t port;
    uint8_t channel;
    uint8_t key[2];
    uint8_t group;
    uint8_t routing;
    uint16_t priority;
    uint32_t message_id;
    uint64_t age;
    uint32_t block_addr;
    uint32_t loop_addr;
    uint8_t block_flags;
    uint8_t sample_index;
    int16_t decoded[28];
    int32_t hist[2]; /* last, second-to-last decoded sample */
    int32_t prev, cur;
    uint32_t phase;
    uint16_t pitch;      /* 4,096 = one sample per frame */
    uint16_t vol_l, vol_r; /* 15-bit two's-complement */
    uint16_t volume;
    uint8_t gain_l, gain_r; /* 128 = 1.0 */
    uint8_t phase_normal;
    uint16_t adsr1, adsr2;
    uint8_t env_phase;
    int32_t env_level;
    uint32_t env_counter;
    uint8_t midi, started_tick, held;
    /* MIDI pitch and pan state */
    uint8_t pan_pos;
    uint16_t vel_volume;
    int16_t note;
    int16_t fine;
    int16_t bend_offset;
    uint8_t center_key;
    uint16_t bend_range_neg, bend_range_pos;
    uint32_t base_pitch;
} Ps2HsynVoice;

typedef struct Ps2HsynRecord {
    uint32_t message_id;
    uint8_t length;
    uint8_t data[PS2_HSYN_RECORD_BYTES];
} Ps2HsynRecord;

typedef struct Ps2HsynPort {
    uint32_t bytes_used;
    uint32_t count;
    Ps2HsynRecord records[PS2_HSYN_PORT_RECORDS];
} Ps2HsynPort;

typedef struct Ps2HsynChannel {
    uint32_t program; /* IOP address of the program entry, 0 = none */
    uint8_t volume, expression, sustain, bank;
    int8_t pan;
    int16_t bend;
} Ps2HsynChannel;

typedef struct Ps2HsynBank {
    uint8_t present;
    uint32_t header;
    uint32_t sound_base;
} Ps2HsynBank;

typedef struct Ps2HsynStats {
    uint64_t recs, overruns, note_on, note_off, cuts, all_off, sound_off, steals, drops;
    uint64_t fail_bank, fail_lookup, fail_sample, unsupported, ends;
    uint32_t peak;
    uint64_t mixed, late, other_bx, other_cx, other_st;
    uint64_t bx[PS2_HSYN_BX];
    uint64_t output_mode_sets;
    uint8_t mono;
    uint64_t midi_bytes, midi_overruns, midi_msgs, midi_note_on, midi_voices, midi_freed;
    uint64_t midi_note_off, midi_progs, midi_prog_fail, midi_no_prog, midi_no_split, midi_bends;
    uint64_t midi_unsupported, midi_other;
    uint64_t midi_ctl[128];
    /* reverb: configurations taken and refused, core steps, clamps; per unit */
    uint64_t rev_sets, rev_bad, rev_steps, rev_clips;
    uint32_t rev_mode[2];
    int16_t rev_evol[2][2];
    uint32_t rev_size[2];
} Ps2HsynStats;

enum {
    PS2_HSYN_REV_WORDS = 49184, /* the largest preset's buffer */
    PS2_HSYN_REV_TAPS = 39,
};

/* One reverb unit per voice group, in the register form of the sound chip. */
typedef struct Ps2HsynReverb {
    uint32_t preset; /* 0 = off */
    uint16_t regs[32];
    int16_t depth_left, depth_right;
    uint32_t len, pos; /* buffer length and position in words */
    int16_t buf[PS2_HSYN_REV_WORDS];
    int32_t in_ring[2][PS2_HSYN_REV_TAPS];
    int32_t out_ring[2][PS2_HSYN_REV_TAPS];
    uint32_t fpos;
} Ps2HsynReverb;

typedef struct Ps2HsynVoiceInfo {
    uint8_t active;
    uint8_t port;
    uint8_t key;
    uint32_t message_id;
    uint64_t age;
    uint8_t released;
    int32_t env_level;
    uint32_t block_addr;
    uint32_t loop_addr;
    uint16_t pitch;
} Ps2HsynVoiceInfo;

typedef struct Ps2Hsyn {
    uint8_t *iop_mem;
    uint32_t iop_size;
    uint8_t *snd_mem;
    uint32_t snd_size;
    Ps2HsynBank banks[PS2_HSYN_BANKS];
    uint16_t port_volume[PS2_HSYN_PORTS];
    Ps2HsynPort se_ports[PS2_HSYN_SE_PORTS];
    uint8_t midi_in[PS2_HSYN_INPUT_BYTES];
    uint32_t midi_fill;
    Ps2HsynChannel channels[16];
    Ps2HsynVoice voices[PS2_HSYN_VOICES];
    uint64_t age_counter;
    int32_t dry[PS2_HSYN_RING][4];
    int32_t wet[PS2_HSYN_RING][4]; /* reverb input */
    uint64_t rendered_to;
    uint8_t started;
    uint8_t mono;
    Ps2HsynStats st;
    Ps2HsynReverb reverb[2];
} Ps2Hsyn;

/* Voices and rendering */
void ps2_hsyn_init(Ps2Hsyn *s, uint8_t *iop_mem, uint32_t iop_size, uint8_t *snd_mem, uint32_t snd_size);
void ps2_hsyn_load(Ps2Hsyn *s, uint32_t slot, uint32_t sound_base, uint32_t header_addr);
void ps2_hsyn_render_to(Ps2Hsyn *s, uint64_t frame);
void ps2_hsyn_mix(Ps2Hsyn *s, uint64_t frame, int16_t *stereo, uint32_t n, const int32_t gains[4]);
uint32_t ps2_hsyn_voices(const Ps2Hsyn *s);
void ps2_hsyn_adpcm(const uint8_t block[16], int16_t out[28], int32_t hist[2]);
void ps2_hsyn_stats(const Ps2Hsyn *s, Ps2HsynStats *out);
void ps2_hsyn_voice_info(const Ps2Hsyn *s, uint32_t voice, Ps2HsynVoiceInfo *out);

/* Voice allocation for a note-on: group select 0x10 or 0x20 pins the group.
 * Returns the voice number, or -1 when no voice is free or can be stolen. */
int ps2_hsyn_alloc(Ps2Hsyn *s, uint8_t group_select, uint16_t priority);
/* Starts the voice's sample at a sound memory address (the record is set up). */
void ps2_hsyn_voice_start(Ps2Hsyn *s, Ps2HsynVoice *v, uint32_t addr);

/* Reverb: set_reverb configures a unit (mode bit 8 clears it) after
 * rendering up to the frame; 0, or -100 for a unit above 1 or a preset
 * above 9. The renderer runs the units over each rendered stretch. */
int32_t ps2_hsyn_set_reverb(Ps2Hsyn *s, uint32_t unit, uint32_t mode, uint32_t depth_left, uint32_t depth_right,
                            uint64_t frame);
uint32_t ps2_hsyn_rev_size(uint32_t preset);
const uint16_t *ps2_hsyn_rev_preset(uint32_t preset);
void ps2_hsyn_reverb_run(Ps2Hsyn *s, uint64_t from, uint64_t to);

/* Message dispatch */
int ps2_hsyn_put(Ps2Hsyn *s, uint32_t port, uint32_t message_id, const uint8_t *bytes, uint32_t length);
int ps2_hsyn_midi_put(Ps2Hsyn *s, const uint8_t *bytes, uint32_t length);
int ps2_hsyn_tick(Ps2Hsyn *s, uint64_t frame);
void ps2_hsyn_note_off_all(Ps2Hsyn *s, uint32_t port, uint64_t frame);
void ps2_hsyn_sound_off(Ps2Hsyn *s, uint32_t port, uint64_t frame);
void ps2_hsyn_set_volume(Ps2Hsyn *s, uint32_t port, uint16_t volume);
int ps2_hsyn_set_output_mode(Ps2Hsyn *s, uint32_t mode);
uint16_t ps2_hsyn_pitch(uint16_t rate, uint32_t pitch);
uint32_t ps2_hsyn_note2pitch(int center_key, int fine1, int note, int fine2);

extern const uint16_t ps2_hsyn_n2p_semi[12];
extern const uint16_t ps2_hsyn_n2p_fine[128];

#ifdef __cplusplus
}
#endif

#endif
