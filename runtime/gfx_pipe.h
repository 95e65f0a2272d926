/* The graphics pipe: the game thread writes DMA data and register writes as
 * records into ring A; the VIF worker runs VIF1 and VU1 on them and writes
 * GIF data and passed-on writes into ring B; the GS worker drives the GS and
 * its renderer from ring B. The stream log lets the game thread answer CSR
 * reads from what the VIF worker has scanned, without waiting for the GS.
 * Plain C, also includable from C++. */
#ifndef PS2_GFX_PIPE_H
#define PS2_GFX_PIPE_H

#include "runtime/ps2_gs.h"

#include <pthread.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Ps2Vif1;

#define PS2_RING_SIZE 0x1000000ull /* 16 MiB */
#define PS2_PIPE_HEADER 32u
/* A data record takes no more appended payload than this. */
#define PS2_PIPE_MERGE_MAX 0x40000u
/* An open data record larger than this is published at once. */
#define PS2_PIPE_PUBLISH_AT 16383u

/* Record kinds. */
enum {
    PS2_PIPE_PAD = 0,
    PS2_PIPE_VIF_DATA = 1,
    PS2_PIPE_VIF_TAG = 2,
    PS2_PIPE_VIF_REG = 3,
    PS2_PIPE_VU_FBRST = 4,
    PS2_PIPE_GIF_DATA = 5,
    PS2_PIPE_GS_PRIV = 6,
    PS2_PIPE_GIF_RESET = 7,
    PS2_PIPE_MARK = 8,
    PS2_PIPE_CALL = 9
};

/* The 32-byte header in front of each record's payload (padded to 16). */
typedef struct Ps2PipeRecord {
    uint32_t kind;
    uint32_t len; /* payload bytes before padding */
    uint64_t pos; /* stream position */
    uint64_t a, b;
} Ps2PipeRecord;

/* One producer thread and one consumer thread. Positions are running byte
 * counts; read and published are exchanged atomically and read freely by
 * the other side. */
typedef struct Ps2Ring {
    uint8_t* buf;
    uint64_t size;
    uint64_t read;
    uint64_t published;
    uint64_t write;
    Ps2PipeRecord* open; /* the only record later data may be appended to */
    pthread_mutex_t mutex;
    pthread_cond_t cond;
    uint32_t consumer_waiting;
    uint32_t producer_waiting;
    uint32_t stop;
    uint64_t full, records, bytes, idle_ns;
} Ps2Ring;

/* SIGNAL (bit 0) and FINISH (bit 1) as they stand after the ring A record
 * at pos. */
typedef struct Ps2PipeLogEntry {
    uint64_t pos;
    uint32_t bits;
} Ps2PipeLogEntry;

typedef void (*Ps2PipeMarkFn)(void* user, Ps2Gs* gs, uint64_t mark);
typedef void (*Ps2PipeCallFn)(void* user, uint64_t value);

typedef struct Ps2Pipe {
    Ps2Gs* gs;
    struct Ps2Vif1* vif1; /* may be null */
    Ps2Ring ring_a;       /* game thread -> VIF worker */
    Ps2Ring ring_b;       /* VIF worker -> GS worker */
    pthread_t vif_thread, gs_thread;
    uint32_t vif_started, gs_started;
    uint64_t seq;
    Ps2GifScan scan; /* seen: the stream's SIGNAL and FINISH as far as scanned */
    uint64_t cur_pos;
    Ps2PipeLogEntry* log;
    uint64_t log_read, log_count, log_cap;
    uint32_t log_base, log_last;
    uint64_t keep_pos;
    Ps2PipeMarkFn mark_fn;
    void* mark_user;
    uint64_t syncs, vif_syncs;
} Ps2Pipe;

typedef struct Ps2PipeStats {
    uint64_t records, syncs, vif_syncs, full, bytes;
} Ps2PipeStats;

/* Creates the pipe and starts both workers; null when a ring or a thread
 * cannot be had, with nothing left behind. vif1 may be null. */
Ps2Pipe* ps2_pipe_create(Ps2Gs* gs, struct Ps2Vif1* vif1);
/* Lets both workers finish everything written, stops them, frees all. */
void ps2_pipe_destroy(Ps2Pipe* p);
/* Called on the GS worker, in stream order, for each mark. */
void ps2_pipe_on_mark(Ps2Pipe* p, Ps2PipeMarkFn fn, void* user);

/* Producers, game thread only. */
void ps2_pipe_vif_qwords(Ps2Pipe* p, const void* src, uint64_t qwords);
void ps2_pipe_gif(Ps2Pipe* p, const void* src, uint64_t qwords);
void ps2_pipe_vif_tag(Ps2Pipe* p, const void* upper);
void ps2_pipe_vif_reg(Ps2Pipe* p, uint32_t offset, uint32_t value);
void ps2_pipe_vu_fbrst(Ps2Pipe* p, uint32_t value);
void ps2_pipe_gs_priv(Ps2Pipe* p, uint32_t offset, uint64_t value);
void ps2_pipe_gif_reset(Ps2Pipe* p);
void ps2_pipe_mark(Ps2Pipe* p, uint64_t value);
/* fn(user, value) on the GS worker, after everything written before it and
 * before anything written after it: a change the GS side must see at this
 * point of the stream, as it would without workers. */
void ps2_pipe_call(Ps2Pipe* p, Ps2PipeCallFn fn, void* user, uint64_t value);
void ps2_pipe_flush(Ps2Pipe* p);

/* Waits, game thread only. */
void ps2_pipe_sync(Ps2Pipe* p);
void ps2_pipe_sync_vif(Ps2Pipe* p);

/* The stream log; the two reads are valid only after a sync. */
uint64_t ps2_pipe_position(Ps2Pipe* p);
uint32_t ps2_pipe_stream_at(Ps2Pipe* p, uint64_t pos);
uint32_t ps2_pipe_stream_now(Ps2Pipe* p);
void ps2_pipe_keep(Ps2Pipe* p, uint64_t pos);

void ps2_pipe_idle_ns(Ps2Pipe* p, uint64_t* vif_ns, uint64_t* gs_ns);
void ps2_pipe_stats(Ps2PipeStats* out, Ps2Pipe* p);

/* The pipe's GIF output for VIF1 and VU1 (a Ps2GifOutFn with the pipe as
 * user); runs on the VIF worker. */
uint64_t gif_out(void* pipe, const uint64_t* qwords, uint64_t count, int* done);

/* Thread start routine: takes a malloc'ed Ps2ThreadStart, frees it and runs
 * fn(arg). */
typedef struct Ps2ThreadStart {
    void (*fn)(void* arg);
    void* arg;
} Ps2ThreadStart;
void* ps2_thread_entry_(void* start);

#ifdef __cplusplus
}
#endif

#endif
