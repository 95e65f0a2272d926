// The final picture and the hold decision of the run's end.
#include "runner/run/run_end_steps.h"

#include "runner/window/frame_handoff.h"
#include "runtime/ps2_gs.h"

#include <cstdio>
#include <cstdlib>

bool run_end_holds(int closed, int menu_quit, const char* hold) {
    // A null or empty hold keeps the picture; "0" and "01" both let it go.
    return !closed && !menu_quit && !(hold && hold[0] == '0');
}

bool write_final_picture(Ps2Gs* gs, const char* path) {
    uint32_t w = 0, h = 0;
    if (!gs || !ps2_gs_display(gs, nullptr, 0, &w, &h) || !w || !h)
        return false;
    uint64_t n = uint64_t{w} * h;
    auto* px = static_cast<uint32_t*>(std::malloc(n * 4));
    if (!px)
        return false;
    std::FILE* f = std::fopen(path, "wb");
    // This second read can change w and h, so their product is checked again against the n pixels
    // allocated before px is written out.
    bool ok = f && ps2_gs_display(gs, reinterpret_cast<uint8_t*>(px), n, &w, &h) && uint64_t{w} * h <= n &&
              frame_write_ppm(f, px, w, h);
    // Buffered bytes may only be written at the close, so a full disk can first show here.
    if (f && std::fclose(f) != 0)
        ok = false;
    std::free(px);
    return ok;
}
