/* The game's sound on the default playback device: 512-frame blocks of
 * stereo 16-bit samples at 48,000 Hz queued on an SDL audio stream, kept
 * between 80 ms to start and 200 ms at most. Only the game thread pushes;
 * SDL's audio thread drains. */
#ifndef PS2_RUNNER_AUDIO_OUT_H
#define PS2_RUNNER_AUDIO_OUT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_AudioStream;

enum {
    PS2_AUDIO_RATE = 48000,
    PS2_AUDIO_FRAME_BYTES = 4,     /* two 16-bit samples, left first */
    PS2_AUDIO_CEILING = 9600,      /* frames queued at most (200 ms) */
    PS2_AUDIO_START = 3840,        /* frames queued before playing (80 ms) */
    PS2_AUDIO_GAP_NS = 40000000    /* an underrun sooner than this after a block is a gap */
};

typedef struct Ps2Audio {
    struct SDL_AudioStream* stream;
    uint64_t pushed;     /* frames handed in */
    uint64_t dropped;    /* frames not queued: the queue was full */
    uint64_t underruns;  /* queue found empty while playing */
    uint64_t gaps;       /* underruns soon after the previous block */
    int32_t playing;
    uint64_t last_push_ns;
} Ps2Audio;

typedef struct Ps2AudioStats {
    uint64_t pushed, dropped, underruns, gaps;
} Ps2AudioStats;

/* Null on failure, with *error pointing at the reason (valid until the next
 * failed open); the audio subsystem is then shut down again. */
Ps2Audio* ps2_audio_open(const char** error);
void ps2_audio_push(Ps2Audio* a, const int16_t* frames, uint32_t count);
/* Frames queued now; 0 when SDL reports none or an error. */
uint32_t ps2_audio_queued(const Ps2Audio* a);
void ps2_audio_stats(Ps2AudioStats* out, const Ps2Audio* a);
/* "driver=... device=\"...\" device_rate=... channels=... buffer_frames=..." */
void ps2_audio_describe(const Ps2Audio* a, char* buffer, size_t capacity);
/* Null is ignored. */
void ps2_audio_close(Ps2Audio* a);

#ifdef __cplusplus
}
#endif

#endif
