// The renderer's only door to a graphics API: images of 32-bit words, numbered
// device buffers, host staging areas, copies between them, a draw through the
// GS pixel pipeline shaders, an optional compute tile pass and submission.
// Each graphics API implements it privately behind a factory function.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "gpu/ps2_gpu.h"

namespace ps2gpu {

// An image of width x height 32-bit unsigned words. Made and freed only by
// the device that owns it.
class Image {
public:
    virtual ~Image() = default;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The first three values of Ps2GpuOptions.
struct DevOptions {
    int32_t software;     // prefer a software rasteriser
    int32_t validate;     // API validation, its messages counted
    int32_t no_interlock; // no pixel interlock even where the device has it
};

// One vertex of the triangle list; the shaders' Vert has the same fields.
struct Vertex {
    float x, y;       // GS pixels of the target plus 0.5
    float r, g, b, a; // 0 to 255
    uint32_t z;   // GS Z, whole: the exact interpolation reads it from here
    uint32_t pid; // primitive record in Buf 1
    float s, t, q;
    float f; // fog coefficient, 0 to 255
};
static_assert(sizeof(Vertex) == 48, "vertex stride");

// A run of triangles whose fragments never overlap one another.
struct Group {
    uint32_t first; // first vertex
    uint32_t count; // vertex count
};

struct PassConstants {
    float ndc[2];     // GS pixel position x ndc - 1 gives device coordinates
    uint32_t scale[2];
    uint32_t src[2];  // GS size of the buffer whose larger image is hd
    uint32_t den[2];
};
static_assert(sizeof(PassConstants) == 32, "push constants");

struct Pass {
    Image* frame = nullptr; // read-write
    Image* z = nullptr;     // read-write
    Image* hd = nullptr;    // read-only; null binds z in its place
    PassConstants constants{};
    uint32_t width = 0, height = 0; // viewport (0, 0, width, height)
    struct {
        int32_t x, y;
        uint32_t w, h;
    } scissor{};
};

enum class Buf : int {
    vertices = 0,  // Vertex; also read by the tile pass
    prims = 1,     // primitive records
    gs_memory = 2, // copy of GS local memory, device-local preferred
    cluts = 3,     // CLUT versions, 1,024 bytes each
    hd_texels = 4, // replacement texels, device-local preferred
    tiles = 5,     // tile list: x0, y0, first entry, entry count
    tile_tris = 6, // triangle numbers per tile
};
constexpr int buf_count = 7;

enum class Stage : int {
    frame = 0,    // frame buffer uploads
    z = 1,        // Z buffer uploads
    blocks = 2,   // 64 x 32 word page blocks for scaled uploads
    readback = 3, // grown on demand
};
constexpr int stage_count = 4;

class Dev {
public:
    virtual ~Dev() = default;

    std::atomic<uint64_t> submit_ns{0}; // time spent submitting and waiting
    uint64_t errors = 0;                // failed API calls and API errors
    uint64_t messages = 0;              // validation or debug messages

    virtual const char* name() const = 0;
    virtual bool interlock() const = 0;
    // 0 other, 1 software rasteriser, 2 integrated GPU, 3 discrete GPU
    virtual int kind() const { return 0; }
    virtual uint64_t vram_mib() const { return 0; }
    virtual void info(Ps2GpuInfo*) const {}
    virtual uint32_t max_dim() const = 0;
    virtual uint32_t max_viewport() const = 0;
    virtual uint64_t max_storage() const = 0;
    // Brackets every sequence of calls on one thread; nests.
    virtual void acquire() {}
    virtual void release() {}
    virtual Image* make_image(uint32_t w, uint32_t h) = 0;
    virtual void free_image(Image* image) = 0;
    virtual uint32_t* stage(Stage s, uint64_t words) = 0;
    // Grows b to at least `bytes`, losing its contents; *grown set when replaced.
    virtual bool ensure(Buf b, uint64_t bytes, bool* grown) = 0;
    virtual void upload(Buf b, uint64_t offset, const void* data, uint64_t bytes) = 0;
    virtual void begin() = 0;
    virtual void stage_to_image(Stage s, uint64_t offset, uint32_t row_length, Image* image, int x, int y,
                                uint32_t w, uint32_t h) = 0;
    virtual void image_to_stage(Image* image, int x, int y, uint32_t w, uint32_t h, Stage s, uint64_t offset,
                                uint32_t row_length) = 0;
    // Stretches one 64 x 32 word block onto (x, y, w, h), nearest sampling.
    virtual void stage_to_image_scaled(Stage s, uint64_t offset, Image* image, int x, int y, uint32_t w,
                                       uint32_t h) = 0;
    virtual void copy_image(Image* src, Image* dst, int x, int y, uint32_t w, uint32_t h) = 0;
    virtual void draw(const Pass& pass, const Group* groups, uint64_t count) = 0;
    virtual bool tiles() const { return false; }
    virtual void draw_tiles(const Pass&, uint32_t) {}
    virtual bool submit() = 0;
    virtual bool submit_async() { return submit(); }
};

// Null on failure, with a one-line reason in error when error is non-null
// and capacity non-zero. The caller deletes the device after freeing its images.
Dev* make_vulkan(const DevOptions& options, char* error, size_t capacity);
Dev* make_opengl(const DevOptions& options, char* error, size_t capacity);

} // namespace ps2gpu
