/*
 * Takes sound blocks through a callback and passes each to two independent outputs, a WAV
 * recording and the playback device, either of which may be absent. Start opens them and writes a
 * header for zero frames, the callback appends samples and keeps the running frame count, and
 * finish uses that count to correct the header. All three share one Ps2RunnerAudio.
 */
#include "runner/audio/runner_audio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Low byte first whatever the host's byte order, as WAV requires; a sample of -2 arrives as 0xFFFE
// and is stored as FE FF.
void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

} // namespace

int wav_header(FILE* f, uint32_t frames) {
    uint8_t h[PS2_WAV_HEADER_BYTES];
    // At the limit, data is 4,294,967,256 and the RIFF size 36 more, 4,294,967,292; one further
    // frame would wrap that size to 0.
    uint32_t data = 4 * std::min<uint32_t>(frames, PS2_WAV_MAX_FRAMES); // the format's own 32-bit sizes
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 44 - 8 = 36 header bytes, plus
    // the samples.
    put32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1); // PCM
    put16(h + 22, 2);
    put32(h + 24, PS2_AUDIO_RATE);
    put32(h + 28, PS2_AUDIO_RATE * PS2_AUDIO_FRAME_BYTES);
    put16(h + 32, PS2_AUDIO_FRAME_BYTES);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, data);
    return std::fwrite(h, 1, sizeof h, f) == sizeof h;
}

void runner_audio_out(void* user, const int16_t* samples, unsigned count) {
    auto* ra = static_cast<Ps2RunnerAudio*>(user);
    // The count before this block is also the number of frames already recorded, so it gives the
    // room left.
    const uint64_t before = ra->frames;
    ra->frames += count;
    if (ra->wav && before < PS2_WAV_MAX_FRAMES) {
        // Every frame so far is in the file: past the format's limit the
        // recording stops, so that its header stays true.
        uint64_t room = PS2_WAV_MAX_FRAMES - before;
        // Printed at most once: only the block that crosses the limit is larger than the room, and
        // later blocks skip this branch.
        if (count > room)
            std::fprintf(stderr, "runner: audio: the WAV recording is full (%d frames); it stops here\n",
                         PS2_WAV_MAX_FRAMES);
        // Holds 512 frames; a larger block goes out in several rounds, with `i` carrying on across
        // them.
        uint8_t bytes[512 * PS2_AUDIO_FRAME_BYTES];
        size_t values = 2 * static_cast<size_t>(std::min<uint64_t>(count, room));
        for (size_t i = 0; i < values;) {
            size_t n = 0;
            for (; i < values && n < sizeof bytes; ++i, n += 2)
                put16(bytes + n, static_cast<uint16_t>(samples[i]));
            std::fwrite(bytes, 1, n, ra->wav);
        }
    }
    // The device gets the whole block even when the recording is full.
    if (ra->audio)
        ps2_audio_push(ra->audio, samples, count);
}

int runner_audio_start(Ps2RunnerAudio* ra) {
    const char* path = std::getenv("PS2_RUNNER_WAV");
    if (path && *path) {
        ra->wav = std::fopen(path, "wb");
        // This header reserves the 44 bytes that finish overwrites, so samples can be appended
        // directly after it.
        if (ra->wav && !wav_header(ra->wav, 0)) {
            std::fclose(ra->wav);
            ra->wav = nullptr;
        }
        if (!ra->wav)
            std::fprintf(stderr, "runner: audio: cannot write %s\n", path);
    }
    const char* on = std::getenv("PS2_RUNNER_AUDIO");
    // Unset, empty or "1" leaves the device on; "0" or "01" turns it off.
    if (!(on && on[0] == '0')) {
        const char* error = nullptr;
        ra->audio = ps2_audio_open(&error);
        if (ra->audio) {
            char text[256];
            ps2_audio_describe(ra->audio, text, sizeof text);
            std::fprintf(stderr, "runner: audio output %s\n", text);
        } else {
            std::fprintf(stderr, "runner: audio: %s\n", error && *error ? error : "no device");
        }
    }
    return ra->wav || ra->audio;
}

void runner_audio_finish(Ps2RunnerAudio* ra, int report) {
    if (report) {
        std::fprintf(stderr, "runner: audio frames=%llu wav=%d", static_cast<unsigned long long>(ra->frames),
                     ra->wav ? 1 : 0);
        if (ra->audio) {
            Ps2AudioStats s;
            ps2_audio_stats(&s, ra->audio);
            // "played" is what passed the ceiling check, so it includes frames still waiting in
            // the queue.
            std::fprintf(stderr, " played=%llu dropped=%llu underruns=%llu gaps=%llu",
                         static_cast<unsigned long long>(s.pushed - s.dropped),
                         static_cast<unsigned long long>(s.dropped), static_cast<unsigned long long>(s.underruns),
                         static_cast<unsigned long long>(s.gaps));
        }
        std::fprintf(stderr, "\n");
    }
    // Both pointers end up null, so a later callback would only count frames.
    ps2_audio_close(ra->audio);
    ra->audio = nullptr;
    if (ra->wav) {
        // A pipe cannot go back: its reader has taken the samples after the
        // first header (its size 0 reads as "to the end"), and a header written
        // now would only add noise at the end of the stream.
        if (std::fseek(ra->wav, 0, SEEK_SET) == 0)
            wav_header(ra->wav, static_cast<uint32_t>(std::min<uint64_t>(ra->frames, PS2_WAV_MAX_FRAMES)));
        std::fclose(ra->wav);
        ra->wav = nullptr;
    }
}
