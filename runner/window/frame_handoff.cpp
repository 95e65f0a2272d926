// The picture hand-off between the GS worker and the game thread, and the
// snapshot and frame-sum files.
#include "runner/window/frame_handoff.h"

#include "gpu/ps2_gpu.h"
#include "runner/window/frame_pacer.h"
#include "runtime/ps2_gs.h"

#include <cstdlib>
#include <ctime>
#include <utility>

// Hands each vblank's picture from the marking thread to the game thread, and writes the snapshots
// and sums taken from it. frame_mark fills capture without the lock, sums it, then under the mutex
// exchanges it with latest and raises marked. On the game thread frame_present_piped queues the
// mark for v, waits until v - 1 is marked, and lets frame_take_latest exchange latest with
// present, which the pacer then trades for its own buffer. The mutex guards latest, marked and
// presented, so a picture and its number change together.
uint64_t frame_checksum(const uint8_t* bytes, uint64_t size) {
    uint64_t h = 0xcbf29ce484222325ull;
    const uint64_t prime = 0x100000001b3ull;
    uint64_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w = 0;
        // Building the word from the highest byte down gives the same value on any host byte order
        // and needs no aligned input.
        for (int b = 7; b >= 0; --b)
            w = (w << 8) | bytes[i + b];
        h = (h ^ w) * prime;
    }
    for (; i < size; ++i)
        h = (h ^ bytes[i]) * prime;
    return h;
}

// Alpha is dropped and each row goes out in pieces of at most 4096 pixels, so the buffer on the
// stack bounds no width: 5000 pixels are written as 4096 and then 904.
bool frame_write_ppm(std::FILE* f, const uint32_t* rgba, uint32_t width, uint32_t height) {
    if (std::fprintf(f, "P6\n%u %u\n255\n", width, height) < 0)
        return false;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(rgba);
    uint8_t row[3 * 4096];
    for (uint32_t y = 0; y < height; ++y) {
        uint32_t x = 0;
        while (x < width) {
            uint32_t n = width - x < 4096 ? width - x : 4096;
            const uint8_t* src = p + (static_cast<uint64_t>(y) * width + x) * 4;
            for (uint32_t i = 0; i < n; ++i) {
                row[i * 3] = src[i * 4];
                row[i * 3 + 1] = src[i * 4 + 1];
                row[i * 3 + 2] = src[i * 4 + 2];
            }
            if (std::fwrite(row, 3, n, f) != n)
                return false;
            x += n;
        }
    }
    return true;
}

// The zero test on snap_every comes before the modulo and so prevents a division by zero. With
// snap_every 60 and snap_from 100 the first file is f000120.ppm.
void frame_snap(Ps2FrameHandoff* frames, uint64_t v) {
    if (!frames->snap_dir || !frames->capture_width || !frames->capture_height || !frames->capture)
        return;
    if (!frames->snap_every || v % frames->snap_every != 0 || v < frames->snap_from)
        return;
    char path[1024];
    // A path that does not fit is skipped, since a cut one would name another file.
    int n = std::snprintf(path, sizeof path, "%s/f%06llu.ppm", frames->snap_dir, static_cast<unsigned long long>(v));
    if (n < 0 || static_cast<size_t>(n) >= sizeof path)
        return;
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return;
    frame_write_ppm(f, frames->capture, frames->capture_width, frames->capture_height);
    std::fclose(f);
}

void frame_sum(Ps2FrameHandoff* frames, uint64_t v) {
    frame_snap(frames, v);
    if (!frames->sums)
        return;
    // A mark without a picture still gets its line, with size 0x0 and sum 0, so the lines keep
    // matching the vblanks.
    uint64_t h = 0;
    if (frames->capture_width && frames->capture)
        h = frame_checksum(reinterpret_cast<const uint8_t*>(frames->capture),
                           static_cast<uint64_t>(frames->capture_width) * frames->capture_height * 4);
    std::fprintf(frames->sums, "%llu %ux%u %016llx\n", static_cast<unsigned long long>(v), frames->capture_width,
                 frames->capture_height, static_cast<unsigned long long>(h));
}

void frame_mark(void* user, Ps2Gs* gs, uint64_t v) {
    auto* frames = static_cast<Ps2FrameHandoff*>(user);
    // Scale changes due at this vblank are made before its capture. Of two entries for the same
    // vblank the later one is applied last.
    for (int32_t i = 0; i < frames->scale_count; ++i)
        if (frames->scale_at[i] == v)
            ps2_gpu_set_scale(frames->scale_gpu, frames->scale_to[i]);
    if (frames->capture_on) {
        if (!ps2_live_capture(gs, &frames->capture, &frames->capture_capacity, &frames->capture_width,
                              &frames->capture_height, static_cast<uint32_t>(v & 1))) {
            // A failed capture leaves the previous size in place; zeroing it makes the sum and the
            // game thread see "no picture" instead of an old one.
            frames->capture_width = 0;
            frames->capture_height = 0;
        }
        // Must run before the exchange below, after which capture points to an older buffer.
        // Outside the lock, the file writes do not hold up the game thread.
        frame_sum(frames, v);
    } else if (gs && gs->hooks.on_flush && !gs->hooks.on_picture) {
        // No picture to take: the mark only keeps the game thread in step.
        // A renderer that draws into GS memory (the CPU renderer, with its
        // queue of jobs) draws what it holds, as a read-out would make it,
        // so no backlog builds up behind the mark. A GPU renderer's images
        // stay where they are: writing them back is what a read-out avoids.
        gs->hooks.on_flush(gs->hooks.user);
    }
    {
        std::lock_guard<std::mutex> lock(frames->mutex);
        if (frames->live && frames->capture_on) {
            std::swap(frames->capture, frames->latest);
            std::swap(frames->capture_capacity, frames->latest_capacity);
            frames->latest_width = frames->capture_width;
            frames->latest_height = frames->capture_height;
        }
        // Raised even when no picture was exchanged, because frame_wait_marked waits on this
        // number alone.
        frames->marked = v;
    }
    frames->cond.notify_all();
}

namespace {
uint64_t wall_ns() {
    std::timespec ts;
    std::timespec_get(&ts, TIME_UTC);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}
} // namespace

uint64_t frame_wait_marked(Ps2FrameHandoff* frames, uint64_t v) {
    std::unique_lock<std::mutex> lock(frames->mutex);
    // Adding 1 to marked, rather than taking 1 from v, keeps v = 0 from wrapping. For v = 10 a
    // marked of 9 is enough.
    if (frames->marked + 1 >= v)
        return 0;
    uint64_t t0 = wall_ns();
    frames->cond.wait(lock, [&] { return frames->marked + 1 >= v; });
    return wall_ns() - t0;
}

bool frame_take_latest(Ps2FrameHandoff* frames, uint32_t* width, uint32_t* height) {
    std::lock_guard<std::mutex> lock(frames->mutex);
    if (frames->presented >= frames->marked)
        return false;
    // Skipped marks are not made up for: if marked went from 7 to 9, picture 9 is taken and 8 is
    // gone. The old present buffer becomes latest and is filled again later.
    frames->presented = frames->marked;
    std::swap(frames->latest, frames->present);
    std::swap(frames->latest_capacity, frames->present_capacity);
    *width = frames->latest_width;
    *height = frames->latest_height;
    return true;
}

int frame_present_piped(Ps2FrameHandoff* frames, uint64_t v, int pal, void (*mark)(void* user, uint64_t v),
                        void* mark_user, uint64_t* wait_ns) {
    mark(mark_user, v);
    *wait_ns += frame_wait_marked(frames, v);
    if (!frames->live)
        return 1;
    if (!frames->capture_on)
        return ps2_live_present(frames->live, nullptr, 0, 0, pal);
    // Waiting out the due time before taking the picture lets one that is marked during the sleep
    // still be shown. The present call below then does not wait a second time.
    ps2_live_wait_due(frames->live, pal);
    uint32_t w = 0, h = 0;
    if (frame_take_latest(frames, &w, &h))
        return ps2_live_present_swap(frames->live, &frames->present, &frames->present_capacity, w, h, pal);
    return ps2_live_present_swap(frames->live, nullptr, &frames->present_capacity, 0, 0, pal);
}

// Both arrays need room for 8 entries. "60:2,120:9" gives at 60 and 120, to 2 and 4, and returns
// 2; "60:2,abc" keeps the first entry, returns 1 and sets *whole to false.
int32_t frame_parse_scales(const char* text, uint64_t* at, int32_t* to, bool* whole) {
    int32_t n = 0;
    if (whole)
        *whole = true;
    if (!text)
        return 0;
    const char* s = text;
    while (*s && n < 8) {
        char* end;
        unsigned long long v = std::strtoull(s, &end, 10);
        if (end == s || *end != ':')
            break;
        s = end + 1;
        long scale = std::strtol(s, &end, 10);
        if (end == s)
            break;
        at[n] = v;
        // Cut to 32 bits, 4294967297 would be a scale of 1; the renderer takes at most 4.
        to[n] = static_cast<int32_t>(scale > 4 ? 4 : scale < -1 ? -1 : scale);
        ++n;
        s = end;
        if (!*s)
            break;
        ++s;
    }
    if (whole)
        *whole = *s == 0;
    return n;
}
