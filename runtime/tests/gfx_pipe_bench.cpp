// Graphics pipe throughput: GIF data in DMA-sized chunks through both rings
// into a GS, and the cost of one frame mark with a full drain after it.
#include "runtime/gfx_pipe.h"
#include "runtime/tests/gs_test_util.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One packet of 1,023 A+D writes to TEXFLUSH: 1,024 qwords that the GS takes
// without drawing.
std::vector<uint8_t> chunk() {
    std::vector<Qw> q{gif_tag(1023, true, 0, 1, 0xE)};
    for (int i = 0; i < 1023; ++i)
        q.push_back({0, PS2_GS_TEXFLUSH});
    return qword_bytes(q);
}

void BM_GifThroughPipe(benchmark::State& state) {
    GsRig rig;
    Ps2Pipe* p = ps2_pipe_create(&rig.gs, nullptr);
    auto data = chunk();
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) {
            ps2_pipe_gif(p, data.data(), data.size() / 16);
            ps2_pipe_flush(p);
        }
        ps2_pipe_sync(p);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 64 * int64_t(data.size()));
    ps2_pipe_destroy(p);
}
BENCHMARK(BM_GifThroughPipe)->UseRealTime();

void BM_MarkRoundTrip(benchmark::State& state) {
    GsRig rig;
    Ps2Pipe* p = ps2_pipe_create(&rig.gs, nullptr);
    uint64_t n = 0;
    for (auto _ : state) {
        ps2_pipe_mark(p, n++);
        ps2_pipe_sync(p);
    }
    ps2_pipe_destroy(p);
}
BENCHMARK(BM_MarkRoundTrip)->UseRealTime();

} // namespace
