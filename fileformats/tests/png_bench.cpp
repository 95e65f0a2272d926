// Decode speed of the PNG reader next to the system's libpng on the same
// files, both producing 8-bit RGBA. Prints Mpixel/s for each and the ratio
// (ours / libpng; above 1 means faster).
#include "fileformats/png_codec.h"

#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Loads each fixture once and finds it again by a linear search on its name, so disk reads stay
// out of the timed loops. The returned reference holds only until a call adds another name,
// because growth of the vector moves the pairs. Each benchmark therefore calls this once, before
// its loop.
const Bytes& file(const std::string& name) {
    static std::vector<std::pair<std::string, Bytes>> cache;
    for (auto& [n, b] : cache)
        if (n == name)
            return b;
    cache.emplace_back(name, tvk_test::read_bytes(tvk_test::fixture("png/" + name)));
    return cache.back().second;
}

uint64_t decode_ours(const Bytes& png) {
    uint8_t* px = nullptr;
    uint32_t w = 0, h = 0;
    if (!ps2_png_read(png.data(), png.size(), &px, &w, &h))
        throw std::runtime_error("reader refused a benchmark file");
    // Makes the pixels count as used, so the optimizer cannot treat the decoding as dead work.
    benchmark::DoNotOptimize(px[0]);
    std::free(px);
    return uint64_t(w) * h;
}

struct MemoryInput {
    const uint8_t* data;
    size_t size, pos;
};

// Stands in for libpng's file reads. The position only moves after the length check, so size - pos
// cannot wrap below zero. png_error does not return: it jumps to the setjmp point in
// decode_libpng.
void read_memory(png_structp png, png_bytep out, png_size_t n) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (in->size - in->pos < n)
        png_error(png, "read past the end");
    std::memcpy(out, in->data + in->pos, n);
    in->pos += n;
}

// libpng's classic interface with the transforms that give 8-bit RGBA.
uint64_t decode_libpng(const Bytes& file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    MemoryInput in{file.data(), file.size(), 0};
    uint8_t* px = nullptr;
    std::vector<png_bytep> rows;
    // The direct call returns 0 and goes on. A later libpng error lands here with a nonzero value,
    // and the C jump is turned into an exception once the libpng structs are released.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::free(px);
        throw std::runtime_error("libpng refused a benchmark file");
    }
    png_set_read_fn(png, &in, read_memory);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colour = png_get_color_type(png, info);
    // Turns palette entries into RGB, widens grey below 8 bits and makes transparency data an
    // alpha channel.
    png_set_expand(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte to rows that have no alpha.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Has to follow all the transforms and precede the image read, since it fixes the row layout
    // they produce.
    png_read_update_info(png, info);
    px = static_cast<uint8_t*>(std::malloc(size_t(w) * h * 4));
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = px + size_t(y) * w * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    benchmark::DoNotOptimize(px[0]);
    std::free(px);
    return uint64_t(w) * h;
}

// Takes the total over all iterations; kIsRate makes the library divide it by the measured time.
void set_rate(benchmark::State& state, uint64_t pixels) {
    state.counters["Mpixel/s"] = benchmark::Counter(double(pixels) / 1e6, benchmark::Counter::kIsRate);
}

void BM_ours(benchmark::State& state, const char* name) {
    const Bytes& png = file(name);
    uint64_t pixels = 0;
    for (auto _ : state)
        pixels += decode_ours(png);
    set_rate(state, pixels);
}

void BM_libpng(benchmark::State& state, const char* name) {
    const Bytes& png = file(name);
    uint64_t pixels = 0;
    for (auto _ : state)
        pixels += decode_libpng(png);
    set_rate(state, pixels);
}

// Both decoders in turn on the same file, timed apart: the ratio of their rates.
void BM_ratio(benchmark::State& state, const char* name) {
    const Bytes& png = file(name);
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, theirs{};
    uint64_t pixels = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        pixels += decode_ours(png);
        // One reading ends our span and starts libpng's, so no time falls between the two.
        auto t1 = clock::now();
        decode_libpng(png);
        auto t2 = clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
    }
    double ours_s = std::chrono::duration<double>(ours).count();
    double theirs_s = std::chrono::duration<double>(theirs).count();
    state.counters["ours_Mpixel/s"] = double(pixels) / 1e6 / ours_s;
    state.counters["libpng_Mpixel/s"] = double(pixels) / 1e6 / theirs_s;
    // The pixel count is common to both rates and cancels out: 2 s for ours and 3 s for libpng
    // give 1.5.
    state.counters["ratio"] = theirs_s / ours_s;
}

// The name serves as both label and file: bench_rgb reads "bench_rgb.png". The last registration
// has no semicolon because the use supplies it.
#define PNG_BENCH(file_name)                                                  \
    BENCHMARK_CAPTURE(BM_ours, file_name, #file_name ".png")->Unit(benchmark::kMillisecond);   \
    BENCHMARK_CAPTURE(BM_libpng, file_name, #file_name ".png")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_ratio, file_name, #file_name ".png")->Unit(benchmark::kMillisecond)

PNG_BENCH(bench_rgba);
PNG_BENCH(bench_rgba_paeth);
PNG_BENCH(bench_rgb);
PNG_BENCH(bench_pal8);

} // namespace
