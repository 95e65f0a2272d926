// GIF packets as the guest sends them to the GS: the packets fed whole and fed
// in pieces cut anywhere leave the same GS memory, and the effect-free scan
// walks them the same way.
#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Gs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    Ps2Gs gs;
    void reset() {
        std::memset(mem.data(), 0, mem.size() * 4);
        ps2_gs_init(&gs, mem.data());
    }
    // Returns the number of calls needed.
    uint64_t feed(const uint8_t* q, uint64_t count, uint64_t piece) {
        uint64_t calls = 0;
        while (count) {
            uint64_t n = piece < count ? piece : count;
            uint64_t used = ps2_gs_gif(&gs, q, n);
            FUZZ_CHECK(used >= 1 && used <= n);
            q += used * 16;
            count -= used;
            ++calls;
        }
        return calls;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto whole = std::make_unique<Gs>(), cut = std::make_unique<Gs>();
    if (size < 1)
        return 0;
    uint64_t piece = 1 + data[0] % 7;
    std::vector<uint8_t> q(data + 1, data + 1 + (size - 1) / 16 * 16);
    uint64_t count = q.size() / 16;
    whole->reset();
    cut->reset();
    whole->feed(q.data(), count, count ? count : 1);
    cut->feed(q.data(), count, piece);
    FUZZ_CHECK(std::memcmp(whole->mem.data(), cut->mem.data(), whole->mem.size() * 4) == 0);
    FUZZ_CHECK(ps2_gs_gif_idle(&whole->gs) == ps2_gs_gif_idle(&cut->gs));

    Ps2GifScan scan;
    std::memset(&scan, 0, sizeof scan);
    uint64_t at = 0;
    whole->reset();
    while (at < count) {
        uint64_t a = ps2_gif_scan(&scan, q.data() + at * 16, count - at);
        uint64_t b = ps2_gs_gif(&whole->gs, q.data() + at * 16, count - at);
        FUZZ_CHECK(a == b);
        at += a;
    }
    uint8_t rgba[64 * 64 * 4];
    uint32_t w = 0, h = 0;
    ps2_gs_display(&whole->gs, rgba, sizeof rgba, &w, &h);
    return 0;
}
