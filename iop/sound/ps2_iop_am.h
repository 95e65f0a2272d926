/* The game's sound driver module state and its two sequencers: the SE
 * sequencer (sound-effect sequences sent as SE messages to the synthesizer's
 * SE input ports) and the MIDI sequencer (one song sent as MIDI bytes to the
 * synthesizer's raw MIDI input). Both read the game's sequence data block in
 * place in IOP memory. Plain C interface; game thread only. */
#ifndef PS2_IOP_AM_H
#define PS2_IOP_AM_H

#include "iop/sound/ps2_hsyn.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The module's server id, carried by its faults. */
enum { PS2_IOP_AM_SERVER = 17 };

/* Access to IOP memory and fault reports, as the IOP core gives them. mem
 * returns a host pointer to len bytes at an IOP address, or faults (and
 * then returns NULL if it returns at all); fault never returns in the
 * running system. */
typedef struct Ps2AmIo {
    void *user;
    uint8_t *(*mem)(void *user, uint32_t addr, uint32_t len);
    void (*fault)(void *user, uint32_t code, uint32_t detail, const char *message);
} Ps2AmIo;

enum {
    PS2_SESQ_GROUPS = 7,
    PS2_SESQ_SLOTS = 32,
    PS2_SESQ_PORTS = 9,
    PS2_SESQ_TICK_UNITS = 533376, /* accumulator units per module tick */
};

/* Slot flags. */
enum {
    PS2_SESQ_SELECTED = 0x001,
    PS2_SESQ_PLAYING = 0x002,
    PS2_SESQ_ENDED = 0x004,
    PS2_SESQ_RELEASE = 0x100, /* back to free whenever it stops */
};

typedef struct Ps2SesqSlot {
    uint8_t set, sequence;
    uint32_t start;
    uint32_t pos;
    uint32_t flags;
    uint32_t steps;
    uint8_t seq_volume, set_volume;
    int8_t seq_pan, set_pan;
    uint16_t seq_scale, set_scale, slot_scale;
    uint32_t acc;
    uint32_t next_step;
    uint32_t step_size;
} Ps2SesqSlot;

typedef struct Ps2SesqGroup {
    /* set by the module */
    uint32_t data_addr;
    uint8_t group_volume;
    int8_t group_pan;
    uint16_t group_scale;
    uint32_t default_port;
    uint8_t set_numbers[32];
    uint8_t ports[32];
    /* the module's own: heap buffer, loaded flag, auto-stop list */
    uint32_t heap_buffer;
    uint8_t loaded;
    int8_t auto_stop[16];
    uint32_t auto_stop_count;
    /* the sequencer's */
    uint32_t dir_chunk;
    uint32_t se_chunk;
    uint8_t data_volume;
    int8_t data_pan;
    uint16_t data_scale;
    uint32_t in_use;
    uint32_t playing;
    Ps2SesqSlot slots[PS2_SESQ_SLOTS];
} Ps2SesqGroup;

typedef struct Ps2SesqPort {
    uint32_t bytes_used;
    uint64_t messages;
    uint64_t drops;
} Ps2SesqPort;

typedef struct Ps2SesqStats {
    uint64_t selects, ends, cuts, unknown;
    uint64_t messages[PS2_SESQ_PORTS];
    uint64_t drops[PS2_SESQ_PORTS];
} Ps2SesqStats;

/* MIDI sequencer flags. */
enum { PS2_MIDI_LOADED = 1, PS2_MIDI_PLAYING = 2, PS2_MIDI_ENDED = 4 };

/* Channel record bytes: program, controllers 0, 1, 2, 5, 7, 10, 11, 64, 65, bend. */
enum {
    PS2_MIDI_REC_PROGRAM = 0,
    PS2_MIDI_REC_BEND = 10,
    PS2_MIDI_REC_BYTES = 12,
};

typedef struct Ps2MidiLoop {
    uint8_t id, count, running;
    uint32_t step;
    uint32_t pos;
} Ps2MidiLoop;

typedef struct Ps2MidiSeq {
    uint32_t data_addr;
    uint32_t per_tick;
    uint32_t flags;
    int32_t song;
    uint32_t now;
    uint16_t port_mask[16];
    uint16_t sysex_mask;
    uint32_t dir_chunk, midi_chunk;
    uint32_t comp_table;
    uint32_t track_start, pos;
    uint32_t next_step;
    uint32_t acc;
    uint32_t step_size;
    uint32_t division;
    uint32_t tempo;
    uint32_t rel_tempo;
    uint8_t running;
    uint8_t same_time;
    uint8_t master_volume;
    uint8_t nrpn;
    uint8_t loop_data;
    uint16_t channels_used;
    uint8_t channel_volume[16];
    uint8_t volume_scale[16];
    uint8_t records[16][PS2_MIDI_REC_BYTES];
    Ps2MidiLoop loops[8];
} Ps2MidiSeq;

typedef struct Ps2MidiStats {
    uint64_t ends, loops;
    uint64_t runaways; /* songs stopped for parsing too many events in one tick */
    uint32_t flags;
    int32_t song;
    uint32_t now, tempo;
    uint64_t messages, bytes, sysex, overruns;
} Ps2MidiStats;

enum {
    PS2_IOP_AM_TICK = 1228898,  /* EE cycles per module tick */
    PS2_IOP_AM_SPU_BYTES = 2u << 20,
    PS2_IOP_AM_BD_PIECE = 0x8000,
    PS2_IOP_AM_CYCLES_PER_FRAME = 6144,
};

typedef struct Ps2IopAmBank {
    uint8_t loaded;
    uint32_t spu_addr;
    uint32_t header;
} Ps2IopAmBank;

/* The reverb as function 34 last set it, per SPU core. */
typedef struct Ps2IopAmEffect {
    uint8_t present, cleared;
    uint32_t mode; /* with bit 8 set */
    uint16_t depth_left, depth_right;
    uint32_t delay, feedback;
    uint32_t mode_given;
} Ps2IopAmEffect;

/* The sound driver module. Its RPC side (reply areas, heap buffers, the
 * effect, master volume and per-function records) joins this record with the
 * IOP core's server table. */
typedef struct Ps2IopAm {
    uint8_t initialised;
    uint32_t spu_map[17];
    uint32_t bank_headers[16];
    uint32_t bd_buffers[2];
    int32_t bd_bank; /* -1 idle */
    uint32_t bd_current;
    uint32_t bd_marks[2];
    uint32_t bd_total, bd_done;
    uint32_t bd_header;
    uint8_t *spu_mem;
    uint64_t tick_period, next_tick;
    Ps2IopAmBank banks[16];
    uint64_t ticks, loads, sound_offs, transfers, spu_bytes;
    uint8_t midi_playing;
    uint16_t master_volume[4]; /* core 0 left, right, core 1 left, right */
    uint64_t master_calls;
    uint16_t port_volume[16];
    uint16_t port_volume_set;
    uint64_t port_volume_calls, port_volume_ignored;
    uint64_t silence_calls, silence_ignored, silence_port15, silence_se[15];
    uint64_t sein_calls, sein_ignored, sein_overruns;
    uint64_t sein_msgs[6];
    uint32_t sein_ids[6];
    uint8_t sein_last[6][7];
    Ps2Hsyn hsyn;
    Ps2SesqGroup groups[PS2_SESQ_GROUPS];
    uint32_t slot_cursor;
    Ps2SesqPort se_ports[PS2_SESQ_PORTS];
    uint64_t se_selects, se_ends, se_cuts, se_unknown;
    Ps2MidiSeq midi;
    uint32_t midi_bytes_used;
    uint64_t midi_messages, midi_bytes, midi_sysex, midi_overruns, midi_ends, midi_loops, midi_runaways;
    /* the RPC side */
    uint64_t map_sets;
    Ps2IopAmEffect effect[2];
    uint32_t effect_const[2];
    uint64_t effect_calls;
    uint32_t reply_a, reply_b, reply_c; /* 512, 64 and 16 bytes of the static area */
    uint64_t se_play_calls, se_play_refused, se_volume_get, se_volume_set;
    uint64_t se_stop_calls, se_seq_stops, se_stop_alls, se_readies, se_loads;
    uint32_t midi_block;
    uint64_t midi_ready_calls, midi_ready_refused, midi_stops, midi_play_switch_offs;
    uint64_t midi_set, midi_play, midi_play_refused, midi_volume_calls, midi_tempo_calls;
    uint64_t calls, illegal;
    uint64_t functions[35];
} Ps2IopAm;

/* Module core. setup ties the state to IOP RAM and the 2 MiB SPU memory
 * (the caller owns both) and starts the synthesizer; init is function 1
 * with the two BD transfer buffers already taken from the IOP heap. */
void ps2_am_setup(Ps2IopAm *am, uint8_t *iop_ram, uint32_t iop_size, uint8_t *spu_mem);
void ps2_am_init(Ps2AmIo *io, Ps2IopAm *am, uint64_t now, uint32_t bd_buffer0, uint32_t bd_buffer1);
/* Runs every module tick due by the cycle clock now; idle stretches cost one tick. */
void ps2_am_catch_up(Ps2AmIo *io, Ps2IopAm *am, uint64_t now);
/* Function 24: starts a bank transfer, copying the first piece; 1, or 0 while one runs. */
uint32_t ps2_am_bd_start(Ps2AmIo *io, Ps2IopAm *am, uint32_t bank, uint32_t total, uint32_t header);
/* Function 26: the guest marks a filled BD buffer. */
void ps2_am_bd_mark(Ps2AmIo *io, Ps2IopAm *am, uint32_t buffer, uint32_t mark);
/* Mixes the synthesizer up to the cycle time into n stereo frames. */
void ps2_am_mix(Ps2IopAm *am, uint64_t cycles, int16_t *frames, uint32_t n, const int32_t gains[4]);

/* Module functions that touch no IOP heap; now is the guest cycle clock.
 * silence: function 33 (port -1 = all); port_volume: 31 (-1 = all);
 * se_input: 15 with its words a0-a6; bank_load: 27; master_volume: 29. */
void ps2_am_silence(Ps2IopAm *am, int32_t port, uint64_t now);
void ps2_am_port_volume(Ps2IopAm *am, int32_t port, uint16_t volume);
void ps2_am_se_input(Ps2IopAm *am, const uint32_t a[7]);
void ps2_am_bank_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t source, uint32_t slot, uint64_t now);
void ps2_am_master_volume(Ps2IopAm *am, uint16_t volume);

/* The module's report at exit: its own counters and values, then the
 * sequencers' and the synthesizer's. */
typedef struct Ps2IopAmStats {
    uint64_t calls, illegal, functions[35];
    uint8_t init;
    uint64_t spu_map_sets;
    uint32_t spu_map[17];
    uint64_t master_calls;
    uint16_t master_volume[4];
    uint64_t sound_off_calls, sound_off_ignored, sound_off_port15, sound_off_se[15];
    uint64_t sesq_play_calls, sesq_play_refused;
    uint64_t sesq_volume_get, sesq_volume_set;
    uint8_t sesq_volumes[PS2_SESQ_GROUPS];
    uint64_t sesq_stop_calls, sesq_seq_stops, sesq_stop_alls;
    uint64_t port_volume_calls, port_volume_ignored;
    uint16_t port_volume_set, port_volumes[16];
    uint64_t sein_calls, sein_ignored, sein_msgs[6], sein_overruns;
    uint32_t sein_ids[6];
    uint8_t sein_last[6][7];
    uint64_t midi_stops, midi_play_switch_offs;
    uint8_t midi_playing;
    uint64_t midi_ready_calls, midi_ready_refused;
    uint32_t midi_block;
    uint64_t midi_seq_set, midi_seq_play, midi_seq_refused, midi_seq_volume, midi_seq_tempo;
    Ps2IopAmEffect effect[2];
    uint32_t effect_const[2];
    uint64_t effect_calls;
    uint64_t bd_ticks, bd_transfers, bd_spu_bytes, bd_loads, bd_sound_offs;
    int32_t bd_voice_trans; /* the bank in transfer, -1 idle */
    uint32_t bd_total, bd_done;
    Ps2IopAmBank banks[16];
    uint32_t bank_headers[16];
    uint64_t sesq_readies, sesq_loads;
    uint32_t sesq_buffer[PS2_SESQ_GROUPS], sesq_data[PS2_SESQ_GROUPS];
    uint8_t sesq_loaded[PS2_SESQ_GROUPS];
    Ps2SesqStats sesq;
    Ps2MidiStats midi;
    Ps2HsynStats hsyn;
} Ps2IopAmStats;

/* The module as the IOP serves it (server 17). start: 1, or a fault "out of
 * host memory"; free accepts null; call answers the IOP address of its reply,
 * or 0; sync brings the module up to the guest cycle clock; mix adds the
 * synthesizer's output up to the cycle time into count stereo frames with
 * four factors (0x8000 = unity): core 0 left, right, core 1 left, right. */
typedef struct Ps2Iop Ps2Iop;
int ps2_iop_am_start(Ps2Iop *iop);
void ps2_iop_am_free(Ps2IopAm *am);
uint32_t ps2_iop_am_call(Ps2Iop *iop, uint32_t function, uint32_t request, uint32_t request_size);
void ps2_iop_am_sync(Ps2Iop *iop);
void ps2_iop_am_mix(Ps2Iop *iop, uint64_t cycles, int16_t *frames, int count, int32_t core0_left,
                    int32_t core0_right, int32_t core1_left, int32_t core1_right);
void ps2_iop_am_stats(const Ps2Iop *iop, Ps2IopAmStats *out);

/* SE sequencer; results of -1 are 0xFFFFFFFF. */
void ps2_sesq_init(Ps2IopAm *am);
uint32_t ps2_sesq_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t group);
uint32_t ps2_sesq_select(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t set, uint32_t sequence);
uint32_t ps2_sesq_unselect(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot);
uint32_t ps2_sesq_status(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot);
uint32_t ps2_sesq_in_play(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot);
uint32_t ps2_sesq_play_switch(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot, uint32_t mode);
uint32_t ps2_sesq_tick(Ps2AmIo *io, Ps2IopAm *am);
void ps2_sesq_stats(const Ps2IopAm *am, Ps2SesqStats *out);

/* MIDI sequencer; one sequence, id 0. */
void ps2_midi_init(Ps2AmIo *io, Ps2IopAm *am, uint32_t n);
uint32_t ps2_midi_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t id);
uint32_t ps2_midi_select(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t song);
uint32_t ps2_midi_play_switch(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t mode);
uint32_t ps2_midi_set_location(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t step);
uint32_t ps2_midi_volume_change(Ps2AmIo *io, Ps2IopAm *am, uint32_t id, uint32_t channel, uint32_t value);
uint32_t ps2_midi_volume2(Ps2AmIo *io, Ps2IopAm *am, uint32_t id, uint32_t channel, uint32_t value);
uint32_t ps2_midi_set_abs_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t bpm);
uint32_t ps2_midi_get_abs_tempo(const Ps2IopAm *am, uint32_t id);
uint32_t ps2_midi_set_rel_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t rel);
uint32_t ps2_midi_get_rel_tempo(const Ps2IopAm *am, uint32_t id);
uint32_t ps2_midi_set_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t tempo);
uint32_t ps2_midi_get_tempo(const Ps2IopAm *am, uint32_t id);
uint32_t ps2_midi_tick(Ps2AmIo *io, Ps2IopAm *am);
void ps2_midi_stats(const Ps2IopAm *am, Ps2MidiStats *out);

#ifdef __cplusplus
}
#endif

#endif
