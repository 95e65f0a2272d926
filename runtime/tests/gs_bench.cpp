// Pixel access rates per format, row reads, and transfer rates into and out
// of GS local memory (items are pixels).
#include "runtime/gs_internal.h"
#include "runtime/ps2_gs.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// A number that has no case here is labelled "?", so a format added to all_psms needs a case too.
const char* psm_name(uint32_t psm) {
    switch (psm) {
    case 0: return "PSMCT32";
    case 1: return "PSMCT24";
    case 2: return "PSMCT16";
    case 10: return "PSMCT16S";
    case 19: return "PSMT8";
    case 20: return "PSMT4";
    case 27: return "PSMT8H";
    case 36: return "PSMT4HL";
    case 44: return "PSMT4HH";
    case 48: return "PSMZ32";
    case 49: return "PSMZ24";
    case 50: return "PSMZ16";
    case 58: return "PSMZ16S";
    default: return "?";
    }
}

// Passed to Apply, which calls it once at registration; each Arg becomes a separate run with the
// format number in state.range(0).
void all_psms(benchmark::internal::Benchmark* b) {
    for (int psm : {0, 1, 2, 10, 19, 20, 27, 36, 44, 48, 49, 50, 58})
        b->Arg(psm);
}

// W must stay a multiple of 64, because buffer widths are passed in units of 64 pixels: 512 / 64 =
// 8.
constexpr uint32_t W = 512, H = 256;

void BM_write_pixel(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS);
    // Keeps counting across iterations, so repeated passes do not store the same values again.
    uint32_t v = 0;
    for (auto _ : state) {
        for (uint32_t y = 0; y < H; ++y)
            for (uint32_t x = 0; x < W; ++x)
                ps2_gs_write_pixel(mem.data(), psm, 0x100, W / 64, x, y, v++);
        // Makes the compiler assume that memory is read here, so it cannot drop stores whose
        // results are not used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_write_pixel)->Apply(all_psms);

void BM_read_pixel(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS, 0x5A5A5A5A);
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint32_t y = 0; y < H; ++y)
            for (uint32_t x = 0; x < W; ++x)
                sum += ps2_gs_read_pixel(mem.data(), psm, 0x100, W / 64, x, y);
        // The sum ties the reads to a used result; without it the compiler could remove the loops.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_read_pixel)->Apply(all_psms);

// Covers the same 512 x 256 pixels as BM_read_pixel but with one call a row, so the two item rates
// can be compared directly.
void BM_read_row(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS, 0x5A5A5A5A);
    std::vector<uint32_t> row(W);
    for (auto _ : state) {
        for (uint32_t y = 0; y < H; ++y) {
            ps2_gs_read_row(mem.data(), psm, 0x100, W / 64, 0, y, W, row.data());
            benchmark::DoNotOptimize(row.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_read_row)->Arg(0)->Arg(19)->Arg(20)->Arg(2)->Arg(1);

struct BenchGs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    Ps2Gs gs;
    BenchGs() { ps2_gs_init(&gs, mem.data()); }
    // Describes one W x H rectangle, with the same base, width and format as source (low half of
    // BITBLTBUF) and destination (high half). TRXDIR has to come last, since writing it starts the
    // transfer with what the other three registers hold. xdir is 0 for host to local, 1 for local
    // to host and 2 for local to local.
    void setup(uint32_t psm, uint32_t xdir) {
        ps2_gs_write(&gs, PS2_GS_BITBLTBUF,
                     0x100ull | uint64_t(W / 64) << 16 | uint64_t(psm) << 24 | 0x100ull << 32 |
                         uint64_t(W / 64) << 48 | uint64_t(psm) << 56);
        ps2_gs_write(&gs, PS2_GS_TRXPOS, 0);
        ps2_gs_write(&gs, PS2_GS_TRXREG, uint64_t(W) | uint64_t(H) << 32);
        ps2_gs_write(&gs, PS2_GS_TRXDIR, xdir);
    }
};

void BM_upload(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    BenchGs g;
    // Exactly one transfer's worth of bytes: at 32 bits a pixel, 512 x 256 x 32 / 8 = 524288.
    std::vector<uint8_t> data(size_t(W) * H * ps2_gs_psm_bits(psm) / 8);
    // The fixed seed gives each run the same data.
    std::mt19937 rng(1);
    for (auto& b : data)
        b = uint8_t(rng());
    for (auto _ : state) {
        // A transfer ends once its rectangle is filled, so each iteration has to start a new one
        // before sending data.
        g.setup(psm, 0);
        benchmark::DoNotOptimize(trx_host_data(&g.gs, data.data(), data.size()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_upload)->Apply(all_psms);

void BM_download(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    BenchGs g;
    // A qword has 128 bits, so an 8-bit format gives 512 x 256 x 8 / 128 = 8192 qwords.
    const uint64_t qwords = uint64_t(W) * H * ps2_gs_psm_bits(psm) / 128;
    std::vector<uint8_t> out(qwords * 16);
    for (auto _ : state) {
        g.setup(psm, 1);
        benchmark::DoNotOptimize(ps2_gs_trx_read(&g.gs, out.data(), qwords));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_download)->Arg(0)->Arg(19)->Arg(20)->Arg(2);

// No data call follows setup, so what is timed is the four register writes, with the copy started
// by TRXDIR. Source and destination are the same rectangle.
void BM_local_copy(benchmark::State& state) {
    const uint32_t psm = uint32_t(state.range(0));
    BenchGs g;
    for (auto _ : state) {
        g.setup(psm, 2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(psm_name(psm));
}
BENCHMARK(BM_local_copy)->Arg(0)->Arg(19)->Arg(20);

void BM_clut_load_256(benchmark::State& state) {
    BenchGs g;
    // PSM is at bit 20, the palette base CBP at bit 37 and the load control CLD at bit 61. CLD 1
    // asks for a load on each write, so writing the same value again still does the work.
    const uint64_t tex0 = uint64_t(PS2_PSMT8) << 20 | 0x200ull << 37 | uint64_t(1) << 61;
    for (auto _ : state) {
        ps2_gs_write(&g.gs, PS2_GS_TEX0_1, tex0);
        benchmark::ClobberMemory();
    }
    // Items here are palette entries, not pixels: 256 for an 8-bit texture.
    state.SetItemsProcessed(int64_t(state.iterations()) * 256);
}
BENCHMARK(BM_clut_load_256);

} // namespace
