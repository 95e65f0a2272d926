/*
 * Plays 16-bit stereo through an SDL stream whose depth in frames decides everything. Opening
 * leaves the device paused, and each push measures the queue, drops what would exceed the ceiling,
 * and starts playback once enough is waiting. A push that finds the queue empty pauses again until
 * it has refilled. The counters in Ps2Audio record what was handed in, dropped or missed.
 */
#include "runner/audio/audio_out.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The reason of the last failed open; SDL's own text would not survive
// the subsystem being shut down.
char open_error[256];

// Call this only after SDL_InitSubSystem has succeeded, since it undoes that call. The text is
// copied first because `why` may be SDL's own error string.
const char* fail(const char* why) {
    std::snprintf(open_error, sizeof open_error, "%s", why);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return open_error;
}

// Callers keep `count` within the ceiling, so the byte size is at most 9600 * 4 = 38400 and fits
// an int.
void put(Ps2Audio* a, const int16_t* frames, uint32_t count) {
    if (count)
        SDL_PutAudioStreamData(a->stream, frames, static_cast<int>(count * PS2_AUDIO_FRAME_BYTES));
}

void resume(Ps2Audio* a) {
    SDL_ResumeAudioStreamDevice(a->stream);
    a->playing = 1;
}

} // namespace

Ps2Audio* ps2_audio_open(const char** error) {
    const char* why = nullptr;
    Ps2Audio* a = nullptr;
    if (!SDL_InitSubSystem(SDL_INIT_AUDIO)) {
        std::snprintf(open_error, sizeof open_error, "%s", SDL_GetError());
        why = open_error;
    } else if (!(a = static_cast<Ps2Audio*>(std::calloc(1, sizeof(Ps2Audio))))) {
        why = fail("out of host memory");
    } else {
        SDL_AudioSpec spec = {SDL_AUDIO_S16LE, 2, PS2_AUDIO_RATE};
        a->stream = SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &spec, nullptr, nullptr);
        if (!a->stream) {
            std::free(a);
            a = nullptr;
            why = fail(SDL_GetError());
        }
    }
    if (error)
        *error = why;
    return a;
}

void ps2_audio_push(Ps2Audio* a, const int16_t* frames, uint32_t n) {
    int bytes = SDL_GetAudioStreamQueued(a->stream);
    // An error from SDL (a negative size) counts as an empty queue.
    uint64_t q = bytes > 0 ? static_cast<uint64_t>(bytes) / PS2_AUDIO_FRAME_BYTES : 0;
    uint64_t now = SDL_GetTicksNS();
    uint64_t since = now - a->last_push_ns;
    a->last_push_ns = now;

    a->pushed += n;
    if (q == 0) {
        // Ran dry: wait for a fresh starting fill instead of stuttering.
        if (a->playing) {
            a->underruns++;
            if (since < PS2_AUDIO_GAP_NS)
                a->gaps++;
            SDL_PauseAudioStreamDevice(a->stream);
            a->playing = 0;
        }
    } else if (q >= PS2_AUDIO_CEILING) {
        a->dropped += n;
        return;
    }
    // With 9400 frames queued and a block of 512, t is 9912: the first 200 frames go in and the
    // last 312 are dropped.
    uint64_t t = q + n;
    if (t > PS2_AUDIO_CEILING) {
        a->dropped += t - PS2_AUDIO_CEILING;
        put(a, frames, static_cast<uint32_t>(PS2_AUDIO_CEILING - q));
        if (!a->playing)
            resume(a);
        return;
    }
    put(a, frames, n);
    // From an empty, paused queue, seven blocks of 512 make 3584 frames and stay silent; the
    // eighth makes 4096 and starts playback.
    if (!a->playing && t >= PS2_AUDIO_START)
        resume(a);
}

uint32_t ps2_audio_queued(const Ps2Audio* a) {
    int bytes = SDL_GetAudioStreamQueued(a->stream);
    return bytes > 0 ? static_cast<uint32_t>(bytes) / PS2_AUDIO_FRAME_BYTES : 0;
}

void ps2_audio_stats(Ps2AudioStats* out, const Ps2Audio* a) {
    *out = {a->pushed, a->dropped, a->underruns, a->gaps};
}

void ps2_audio_describe(const Ps2Audio* a, char* buffer, size_t capacity) {
    if (!buffer || !capacity)
        return;
    const char* driver = SDL_GetCurrentAudioDriver();
    SDL_AudioDeviceID dev = SDL_GetAudioStreamDevice(a->stream);
    const char* name = dev ? SDL_GetAudioDeviceName(dev) : nullptr;
    SDL_AudioSpec spec = {};
    int frames = 0;
    if (!dev || !SDL_GetAudioDeviceFormat(dev, &spec, &frames)) {
        // A failed query may leave partial values, so the line shows zeros instead.
        spec = {};
        frames = 0;
    }
    std::snprintf(buffer, capacity, "driver=%s device=\"%s\" device_rate=%d channels=%d buffer_frames=%d",
                  driver ? driver : "?", name ? name : "?", spec.freq, spec.channels, frames);
}

void ps2_audio_close(Ps2Audio* a) {
    if (!a)
        return;
    // Destroying the stream also closes the device opened with it, so it comes before the
    // subsystem is released.
    SDL_DestroyAudioStream(a->stream);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::free(a);
}
