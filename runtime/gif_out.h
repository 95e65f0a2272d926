// Where VU1's XGKICK and VIF1's DIRECT send GIF data when no output callback
// is installed: the GS's own GIF path. The reference is weak so that hosts
// built without the GS side (VU1 and VIF1 tests) still link; they then send
// nothing.
#ifndef PS2_GIF_OUT_H
#define PS2_GIF_OUT_H

#include <stdint.h>

struct Ps2Gs;

extern "C" uint64_t ps2_gs_gif(struct Ps2Gs* gs, const void* qwords, uint64_t count) __attribute__((weak));

namespace ps2gif {

inline bool gs_linked() { return ps2_gs_gif != nullptr; }

// Qwords the GS took; all of them when the GS side is absent.
inline uint64_t to_gs(Ps2Gs* gs, const void* qwords, uint64_t count) {
    if (!gs_linked())
        return count;
    return ps2_gs_gif(gs, qwords, count);
}

} // namespace ps2gif

#endif
