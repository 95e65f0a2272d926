/* What halvard does with the sound modules' blocks: counts them, appends
 * them to the WAV recording and queues them on the audio device. The
 * start-up and run-end steps of both live here too. Game thread only. */
#ifndef PS2_RUNNER_RUNNER_AUDIO_H
#define PS2_RUNNER_RUNNER_AUDIO_H

#include <stdint.h>
#include <stdio.h>

#include "runner/audio/audio_out.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The format's sizes are 32-bit: 36 + 4 x frames must fit, so a recording
 * stops growing after 1,073,741,814 frames (6 h 12 min at 48 kHz). */
enum { PS2_WAV_HEADER_BYTES = 44, PS2_WAV_MAX_FRAMES = 1073741814 };

typedef struct Ps2RunnerAudio {
    FILE* wav;       /* the recording, null without one */
    uint64_t frames; /* frames received */
    Ps2Audio* audio; /* the device, null without one */
} Ps2RunnerAudio;

/* The IOP's audio-out callback: count interleaved stereo frames at 48 kHz. */
void runner_audio_out(void* user, const int16_t* samples, unsigned count);

/* Writes the 44-byte header for a stereo 16-bit 48 kHz recording of that
 * many frames (at most PS2_WAV_MAX_FRAMES) at the file's current position;
 * 1 when it was written. */
int wav_header(FILE* f, uint32_t frames);

/* PS2_RUNNER_WAV opens the recording, and unless PS2_RUNNER_AUDIO begins
 * with "0" the device opens; each prints its line. 1 when either exists, so
 * the audio-out callback is worth installing. */
int runner_audio_start(Ps2RunnerAudio* ra);

/* Run end: the audio line when `report` is set (the callback was
 * installed), then the device closed after its statistics were read, the
 * WAV header rewritten with the final count (unless the file is a pipe) and
 * the file closed. */
void runner_audio_finish(Ps2RunnerAudio* ra, int report);

#ifdef __cplusplus
}
#endif

#endif
