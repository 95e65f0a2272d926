// GIF walking rates (items are qwords), CPU renderer fill rates (items are
// pixels) and the display read-out (items are pixels).
#include "runtime/ps2_sw.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// A GS with its own memory, with or without the CPU renderer attached. It owns sw and frees it at
// the end, so it must not be copied: both copies would destroy the same renderer.
struct Rig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    Ps2Sw* sw = nullptr;
    explicit Rig(bool render) {
        ps2_gs_init(&gs, mem.data());
        if (render) {
            sw = ps2_sw_create();
            ps2_sw_attach(sw, &gs);
        }
        // Frame buffer at page 0, 10 x 64 = 640 pixels wide, in PSMCT32; the scissor's inclusive
        // limits give 640 x 448.
        ps2_gs_write(&gs, PS2_GS_FRAME_1, 10ull << 16);
        ps2_gs_write(&gs, PS2_GS_SCISSOR_1, 639ull << 16 | 447ull << 48);
    }
    ~Rig() { ps2_sw_destroy(sw); }
};

// A PACKED packet of n Gouraud triangles in a strip: RGBAQ and XYZ2 a vertex.
std::vector<uint64_t> strip(uint32_t n, uint32_t size) {
    // NLOOP is n + 2, because a strip's first triangle takes three vertices and each later one
    // adds one. The tag also sets EOP, and PRE with PRIM 4 (strip) plus the Gouraud bit. NLOOP has
    // 15 bits, so n + 2 must stay below 32768.
    std::vector<uint64_t> q = {uint64_t(n + 2) | 1ull << 15 | 1ull << 46 | uint64_t(4 | 1 << 3) << 47 | 2ull << 60,
                               0x51};
    for (uint32_t i = 0; i < n + 2; ++i) {
        q.push_back(0x80 | uint64_t(i & 0xFF) << 32);
        q.push_back(0x40 | 0x80ull << 32);
        // In sixteenths of a pixel. Vertices go in pairs with the same x, one at the top and one
        // at the bottom, and x wraps at 600 pixels to stay in the frame: with size 128, vertex 10
        // lands at 640 % 600 = 40.
        const uint64_t x = (i / 2) * size * 16 % (600 * 16), y = (i & 1) * size * 16;
        q.push_back(x | y << 32);
        q.push_back(0);
    }
    return q;
}

void BM_gif_packed_no_renderer(benchmark::State& state) {
    Rig r(false);
    const std::vector<uint64_t> q = strip(1000, 8);
    // Two words make a qword: one tag and 1002 x 2 data qwords, 2005 in all.
    const uint64_t n = q.size() / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(ps2_gs_gif(&r.gs, q.data(), n));
    state.SetItemsProcessed(int64_t(state.iterations() * n));
}
BENCHMARK(BM_gif_packed_no_renderer);

void BM_cpu_triangles(benchmark::State& state) {
    Rig r(true);
    const uint32_t size = uint32_t(state.range(0));
    const std::vector<uint64_t> q = strip(100, size);
    for (auto _ : state)
        ps2_gs_gif(&r.gs, q.data(), q.size() / 2);
    // A nominal count, half a square for each triangle: at size 32, 100 x 32 x 32 / 2 = 51200.
    state.SetItemsProcessed(int64_t(state.iterations() * 100 * size * size / 2));
}
BENCHMARK(BM_cpu_triangles)->Arg(8)->Arg(32)->Arg(128);

void BM_cpu_sprite_blended(benchmark::State& state) {
    Rig r(true);
    // Selects (source - destination) x source alpha + destination. The alpha of 0x40 set below is
    // one half, as 0x80 stands for 1.0.
    ps2_gs_write(&r.gs, PS2_GS_ALPHA_1, 0 | 1 << 2 | 0 << 4 | 1 << 6);
    ps2_gs_write(&r.gs, PS2_GS_PRIM, 6 | 1 << 6);
    ps2_gs_write(&r.gs, PS2_GS_RGBAQ, 0x40102030);
    for (auto _ : state) {
        // Two vertices make one sprite, the second being the opposite corner, so each iteration
        // fills the frame once.
        ps2_gs_write(&r.gs, PS2_GS_XYZ2, 0);
        ps2_gs_write(&r.gs, PS2_GS_XYZ2, 640 * 16 | 448 * 16 << 16);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * 640 * 448));
}
BENCHMARK(BM_cpu_sprite_blended);

void BM_display_640x448(benchmark::State& state) {
    Rig r(false);
    ps2_gs_priv_write(&r.gs, 0x00, 1);
    // 0 reads each line once; 3 is interlaced frame mode, which shows each buffer line twice.
    ps2_gs_priv_write(&r.gs, 0x20, uint64_t(state.range(0)));
    ps2_gs_priv_write(&r.gs, 0x70, 10ull << 9);
    ps2_gs_priv_write(&r.gs, 0x80, 3ull << 23 | 2559ull << 32 | 447ull << 44);
    std::vector<uint8_t> px(640 * 448 * 4);
    uint32_t w, h;
    for (auto _ : state)
        benchmark::DoNotOptimize(ps2_gs_display(&r.gs, px.data(), 640 * 448, &w, &h));
    state.SetItemsProcessed(int64_t(state.iterations() * 640 * 448));
}
BENCHMARK(BM_display_640x448)->Arg(0)->Arg(3);

} // namespace
