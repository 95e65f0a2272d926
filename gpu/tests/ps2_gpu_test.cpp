// The renderer front end over a recording device: creation, primitive intake
// and the Prim record, draw groups, render targets and their coherence with
// GS memory. The device keeps its images and buffers in host memory and
// "draws" each triangle as its bounding box in the flat colour, enough for
// sprites; GS memory itself is judged with the runtime's own pixel reader.
#include "gpu/gpu_device.h"
#include "gpu/ps2_gpu.h"
#include "gpu/texture_rep.h"
#include "runtime/ps2_gs.h"
#include "texture_replacement/gs_texture_decode.h"
#include "texture_replacement/ps2_texpack.h"
#include "texture_replacement/tests/random_textures.h"
#include "texture_replacement/texture_usage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// The raw view of one Prim record as the renderer uploads it to Buf 1. FakeDev::draw casts that
// buffer to an array of these, so the size is also the stride from one record to the next: 30
// words of 4 bytes are 120 bytes. A record of any other size would shift every index in Field and
// every record after the first.
struct Word30 {
    uint32_t w[30];
};
static_assert(sizeof(Word30) == 120, "Prim record");

// Word indices into Word30::w, in the order of the record: FLAGS is word 0, CLUT word 23 and FOG
// word 29. The tests name words only through this enum, so a field added to the record needs its
// enumerator at the same position.
enum Field { FLAGS = 0, RGBA, Z, FBMSK, TEST, ALPHA, FIX, SX, SY, T0, T1, K, C0, C1, TEXA, SPX0, SPX1, SPU0, SPU1,
             SPY0, SPY1, SPV0, SPV1, CLUT, HD, REP_OFF, REP_WH, REP_ZO, REP_ZS, FOG };

// Pixels are kept row by row with no padding, one 32-bit word each, so pixel (x, y) is px[y *
// width + x]. A new image is all zero.
class FakeImage : public ps2gpu::Image {
public:
    std::vector<uint32_t> px;
    FakeImage(uint32_t w, uint32_t h) : px(size_t(w) * h, 0) {
        width = w;
        height = h;
    }
};

// The renderer owns the device once a factory has handed it out. The fixture keeps a plain pointer
// beside it to set switches and read what was recorded, and that pointer is good only until
// ps2_gpu_destroy.
struct FakeDev : ps2gpu::Dev {
    // What the test can change.
    bool fail_images = false;
    // Changes only what submit returns. The fake copies and draws the moment it is told to, so a
    // failed submission has already filled the stage, and the renderer has to go by the return
    // value and not by the data it finds there.
    bool fail_submit = false;
    bool has_interlock = false;
    bool has_tiles = false;
    // The two limits the renderer asks for through max_dim and max_viewport. Tests lower them to
    // see which picture multiple it falls back to.
    uint32_t dim = 16384, viewport = 16384;

    std::vector<std::string> log;
    // Indexed by ps2gpu::Buf and counted in bytes. Index 0 holds the vertices and index 1 the Prim
    // records, which draw relies on.
    std::vector<std::vector<uint8_t>> bufs = std::vector<std::vector<uint8_t>>(7);
    // Indexed by ps2gpu::Stage and counted in 32-bit words, unlike the buffers. Stage offsets and
    // row lengths in the copies below are words too.
    std::vector<std::vector<uint32_t>> stages = std::vector<std::vector<uint32_t>>(4);
    std::vector<std::vector<ps2gpu::Group>> draws; // groups of each draw call
    std::vector<ps2gpu::Vertex> drawn_vertices;   // Buf 0 as the last draw saw it
    std::vector<Word30> drawn_prims;              // Buf 1 as the last draw saw it
    std::vector<ps2gpu::Pass> passes;             // every draw's pass
    // Both are running balances: images counts those made and not yet freed, acquired the acquire
    // calls not yet matched by a release, so 0 means that every one was paired.
    int images = 0, acquired = 0, deleted_marker = 0;
    // A counter owned by the test, raised by the destructor. It has to outlive the device, which
    // is how a test can still tell that the device is gone.
    int* deleted = nullptr;

    ~FakeDev() override {
        if (deleted)
            ++*deleted;
    }
    const char* name() const override { return "recording device"; }
    bool interlock() const override { return has_interlock; }
    uint32_t max_dim() const override { return dim; }
    uint32_t max_viewport() const override { return viewport; }
    uint64_t max_storage() const override { return 1ull << 27; }
    void acquire() override { ++acquired; }
    void release() override { --acquired; }
    ps2gpu::Image* make_image(uint32_t w, uint32_t h) override {
        if (fail_images)
            return nullptr;
        ++images;
        return new FakeImage(w, h);
    }
    // Null is accepted and not counted, so the balance in images stays right when there was
    // nothing to free.
    void free_image(ps2gpu::Image* image) override {
        if (image)
            --images;
        delete image;
    }
    // A stage only grows. Growing keeps the words already in it but may move them, so a pointer
    // from an earlier call for the same stage is stale after a larger request.
    uint32_t* stage(ps2gpu::Stage s, uint64_t words) override {
        auto& v = stages[size_t(s)];
        if (v.size() < words)
            v.resize(words);
        return v.data();
    }
    // Growing throws the old contents away: the buffer comes back zeroed, at the larger of the
    // request and twice its old size, so 100 bytes asked to hold 120 become 200. That is why grown
    // is reported: what was uploaded before must go up again. It is only ever set to true here, so
    // the caller has to clear it first.
    bool ensure(ps2gpu::Buf b, uint64_t bytes, bool* grown) override {
        auto& v = bufs[size_t(b)];
        if (v.size() >= bytes)
            return true;
        if (grown)
            *grown = true;
        v.assign(std::max<uint64_t>(bytes, 2 * v.size()), 0);
        return true;
    }
    // An upload past the end of the buffer is dropped without a word, so data sent before ensure
    // has made room simply does not show up in the recorded records.
    void upload(ps2gpu::Buf b, uint64_t offset, const void* data, uint64_t bytes) override {
        auto& v = bufs[size_t(b)];
        if (bytes == 0 || offset + bytes > v.size())
            return;
        std::memcpy(v.data() + offset, data, bytes);
        // Uploads of GS memory are logged by the 8 KiB page they start in. Block 0x2000 lies at
        // byte 0x2000 * 256 = 2097152, which is page 256. One upload gives one line however many
        // pages it spans.
        if (b == ps2gpu::Buf::gs_memory)
            log.push_back("page " + std::to_string(offset / 8192));
    }
    void begin() override { log.push_back("begin"); }
    // The offset and row length count words in the stage, x and y are the corner in the image.
    // Nothing is clipped: the rectangle must lie inside the image and the stage must already hold
    // it.
    void stage_to_image(ps2gpu::Stage s, uint64_t offset, uint32_t row, ps2gpu::Image* image, int x, int y, uint32_t w,
                        uint32_t h) override {
        auto* im = static_cast<FakeImage*>(image);
        for (uint32_t j = 0; j < h; ++j)
            for (uint32_t i = 0; i < w; ++i)
                im->px[size_t(y + j) * im->width + x + i] = stages[size_t(s)][offset + size_t(j) * row + i];
        log.push_back("upload " + std::to_string(int(s)) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                      std::to_string(w) + "x" + std::to_string(h));
    }
    // The reverse of stage_to_image, with the same units. The stage is filled at once, before
    // submit is called.
    void image_to_stage(ps2gpu::Image* image, int x, int y, uint32_t w, uint32_t h, ps2gpu::Stage s, uint64_t offset,
                        uint32_t row) override {
        auto* im = static_cast<FakeImage*>(image);
        for (uint32_t j = 0; j < h; ++j)
            for (uint32_t i = 0; i < w; ++i)
                stages[size_t(s)][offset + size_t(j) * row + i] = im->px[size_t(y + j) * im->width + x + i];
        log.push_back("readback " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                      std::to_string(h));
    }
    // Stretches one page of 64 x 32 pixels, stored in rows of 64 words, over w x h image pixels by
    // taking the nearest source pixel. At twice the size (128 x 64), target pixel (3, 5) reads
    // column 3 * 64 / 128 = 1 and row 5 * 32 / 64 = 2.
    void stage_to_image_scaled(ps2gpu::Stage s, uint64_t offset, ps2gpu::Image* image, int x, int y, uint32_t w,
                               uint32_t h) override {
        auto* im = static_cast<FakeImage*>(image);
        for (uint32_t j = 0; j < h; ++j)
            for (uint32_t i = 0; i < w; ++i)
                im->px[size_t(y + j) * im->width + x + i] = stages[size_t(s)][offset + (j * 32 / h) * 64 + i * 64 / w];
        log.push_back("scaled " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                      std::to_string(h));
    }
    // Only the rectangle is recorded and no pixel moves, so tests can judge which area was copied
    // but not what the copy holds.
    void copy_image(ps2gpu::Image*, ps2gpu::Image*, int x, int y, uint32_t w, uint32_t h) override {
        log.push_back("copy " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                      std::to_string(h));
    }
    // Records the draw and then paints it. Vertices and records are snapshots that each draw
    // replaces, while draws, passes and log grow. When a batch is drawn at GS resolution and again
    // into a larger image, the snapshots are those of the second draw.
    void draw(const ps2gpu::Pass& pass, const ps2gpu::Group* groups, uint64_t count) override {
        draws.emplace_back(groups, groups + count);
        const auto* v = reinterpret_cast<const ps2gpu::Vertex*>(bufs[0].data());
        const auto* p = reinterpret_cast<const Word30*>(bufs[1].data());
        uint64_t nv = 0;
        // The buffers may be larger than what this draw uses, so the snapshot ends at the furthest
        // vertex any group reaches: groups {0, 12} and {12, 6} give 18 vertices. The record count
        // follows in the same way from the highest pid among them.
        for (uint64_t g = 0; g < count; ++g)
            nv = std::max<uint64_t>(nv, groups[g].first + groups[g].count);
        drawn_vertices.assign(v, v + nv);
        uint32_t np = 0;
        for (uint64_t i = 0; i < nv; ++i)
            np = std::max(np, v[i].pid + 1);
        drawn_prims.assign(p, p + np);
        auto* frame = static_cast<FakeImage*>(pass.frame);
        // Boxes at the pass's multiple (whole multiples only).
        const float mx = float(pass.constants.scale[0]) / float(pass.constants.den[0]);
        // The multiple is a fraction per axis, scale over den, so width and height can be enlarged
        // by different amounts.
        const float my = float(pass.constants.scale[1]) / float(pass.constants.den[1]);
        for (uint64_t g = 0; g < count; ++g)
            for (uint32_t k = groups[g].first; k + 2 < groups[g].first + groups[g].count; k += 3) {
                // Vertices arrive half a pixel to the right and down of their GS position, and the
                // 0.5 is taken off again to get the edges. A sprite from x 8 to 40 arrives as 8.5
                // and 40.5 and gives edges 8 and 40.
                float x0 = std::min({v[k].x, v[k + 1].x, v[k + 2].x}) - 0.5f, x1 = std::max({v[k].x, v[k + 1].x, v[k + 2].x}) - 0.5f;
                float y0 = std::min({v[k].y, v[k + 1].y, v[k + 2].y}) - 0.5f, y1 = std::max({v[k].y, v[k + 1].y, v[k + 2].y}) - 0.5f;
                // The colour comes from the record of the triangle's first vertex. Depth, alpha
                // test, blending and the frame mask are not looked at, so a test on pixels says
                // nothing about those; they are checked in the record words instead.
                const uint32_t colour = p[v[k].pid].w[RGBA];
                // Rounding both edges up leaves out the right and bottom edge, as the GS does for
                // sprites. Edges 8 and 40 fill pixels 8 to 39 at GS resolution and 16 to 79 at
                // twice that. Two sprites side by side therefore share no pixel.
                for (int y = int(std::ceil(y0 * my)); y < int(std::ceil(y1 * my)); ++y)
                    for (int x = int(std::ceil(x0 * mx)); x < int(std::ceil(x1 * mx)); ++x)
                        if (x >= 0 && y >= 0 && uint32_t(x) < frame->width && uint32_t(y) < frame->height)
                            frame->px[size_t(y) * frame->width + x] = colour;
            }
        // The pass is copied with its image pointers, not the images. Looking through one, as at a
        // frame's width, is good only while the renderer still keeps that image.
        passes.push_back(pass);
        log.push_back("draw " + std::to_string(count));
    }
    bool tiles() const override { return has_tiles; }
    bool submit() override {
        log.push_back("submit");
        return !fail_submit;
    }
};

// The device the next ps2_gpu_create gets; null makes the factory fail.
FakeDev* next_dev;

} // namespace

namespace ps2gpu {
// Takes the place of the real Vulkan factory. A prepared device is handed out once: next_dev is
// cleared, so a further creation without a new device fails with this text, and a test can tell
// from next_dev whether its device was ever taken.
Dev* make_vulkan(const DevOptions&, char* error, size_t capacity) {
    if (!next_dev) {
        std::snprintf(error, capacity, "%s", "no device here");
        return nullptr;
    }
    Dev* d = next_dev;
    next_dev = nullptr;
    return d;
}
// Both built APIs draw on the same prepared device, so a test need only choose the API number.
Dev* make_opengl(const DevOptions& options, char* error, size_t capacity) {
    return make_vulkan(options, error, capacity);
}
} // namespace ps2gpu

namespace {

// Packs a FRAME register: the base in pages, the width in units of 64 pixels, then format and
// write mask. frame_reg(3, 2) is 0x20003, a buffer 128 pixels wide that starts at page 3, which is
// block 96.
constexpr uint64_t frame_reg(uint32_t fbp, uint32_t fbw, uint32_t psm = 0, uint32_t fbmsk = 0) {
    return fbp | uint64_t(fbw) << 16 | uint64_t(psm) << 24 | uint64_t(fbmsk) << 32;
}
// SCISSOR with both minimums 0 and both maximums 2047. The bounds are inclusive, so this lets
// through the whole 2048 x 2048 drawing space.
constexpr uint64_t kScissorAll = uint64_t(2047) << 16 | uint64_t(2047) << 48;

// A GS over zeroed memory, with a renderer that a test makes when it needs one. Register writes go
// to the runtime's GS, which reaches the renderer through the hooks set by ps2_gpu_attach; results
// are read back from mem or from the recording device.
class Gpu : public ::testing::Test {
protected:
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs{};
    FakeDev* dev = nullptr;
    Ps2Gpu* gpu = nullptr;

    void SetUp() override {
        // Some tests below set these variables and leave them set. Tests may share one process, so
        // each starts by clearing them, and it must happen before a renderer is created.
        unsetenv("PS2_GPU_BATCH");
        unsetenv("PS2_GPU_TILES");
        ps2_gs_init(&gs, mem.data());
    }
    // Destroying null does nothing, which lets a test that never made a renderer end here. A test
    // that destroys its own has to set gpu to null, or it would be destroyed twice.
    void TearDown() override { ps2_gpu_destroy(gpu); }

    // No options and limits high enough not to hold any of the multiples back. Pass false to keep
    // the renderer without a GS.
    void make(bool attach = true) { make_with(nullptr, 16384, 16384, attach); }
    // A renderer with these options over a device of these limits; the one
    // made before is destroyed first.
    void make_with(const Ps2GpuOptions* options, uint32_t dim, uint32_t viewport, bool attach = true) {
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
        dev = new FakeDev;
        dev->dim = dim;
        dev->viewport = viewport;
        // The factory takes the device from here during ps2_gpu_create, so it has to be in place
        // before that call.
        next_dev = dev;
        char text[200] = "";
        gpu = ps2_gpu_create(options, text, sizeof text);
        ASSERT_NE(gpu, nullptr) << text;
        if (attach)
            ps2_gpu_attach(gpu, &gs);
        // Drops whatever creation and attaching logged. Tests can then compare the log as a whole
        // with the work they caused themselves.
        dev->log.clear();
    }
    void w(uint32_t reg, uint64_t v) { ps2_gs_write(&gs, reg, v); }
    // The default ZBUF value has only ZMSK set and the default TEST leaves the depth test off, so
    // a plain context needs no Z target. Tests that count targets or uploads depend on that.
    void context(uint64_t frame, uint64_t test = 0, uint64_t zbuf = uint64_t(1) << 32) {
        w(PS2_GS_FRAME_1, frame);
        w(PS2_GS_ZBUF_1, zbuf);
        w(PS2_GS_TEST_1, test);
        w(PS2_GS_SCISSOR_1, kScissorAll);
    }
    // Coordinates are in sixteenths of a pixel and are cut to the register's 16 bits, so anything
    // from 4096 pixels on, or below 0, wraps round.
    void xy(uint32_t reg, int x16, int y16, uint32_t z = 0) {
        w(reg, uint64_t(uint32_t(x16) & 0xFFFF) | uint64_t(uint32_t(y16) & 0xFFFF) << 16 | uint64_t(z) << 32);
    }
    // Corners are whole pixels, the second one exclusive: sprite(8, 4, 24, 12) covers x 8 to 23
    // and y 4 to 11. The default prim is a plain sprite; callers add 1 << 4 for a texture and 1 <<
    // 8 for UV addressing. The second XYZ2 write is the one that hands the sprite to the renderer.
    void sprite(int x0, int y0, int x1, int y1, uint32_t rgba, uint64_t prim = 6) {
        w(PS2_GS_PRIM, prim);
        w(PS2_GS_RGBAQ, rgba);
        xy(PS2_GS_XYZ2, x0 * 16, y0 * 16);
        xy(PS2_GS_XYZ2, x1 * 16, y1 * 16);
    }
    void triangle(const int (&p)[6], uint32_t rgba, uint64_t prim = 3) {
        w(PS2_GS_PRIM, prim);
        w(PS2_GS_RGBAQ, rgba);
        for (int i = 0; i < 3; ++i)
            xy(PS2_GS_XYZ2, p[2 * i] * 16, p[2 * i + 1] * 16);
    }
    Ps2RenderStats stats() {
        Ps2RenderStats s;
        ps2_gpu_stats(&s, gpu);
        return s;
    }
    // Reads GS memory, not the device's image, so it shows drawing only once it has been written
    // back. The page number times 32 gives the block the reader wants.
    uint32_t pixel(uint32_t fbp, uint32_t fbw, uint32_t x, uint32_t y) {
        return ps2_gs_read_pixel(mem.data(), PS2_PSMCT32, fbp * 32, fbw, x, y);
    }
    Ps2GpuHdStats hd() {
        Ps2GpuHdStats s;
        ps2_gpu_hd_stats(&s, gpu);
        return s;
    }
    // The picture hook as the GS display read-out calls it: a size query,
    // then a read into a buffer of `pixels` (the size asked for when 0).
    struct Shown {
        // What the two calls of the hook returned. When the size query is declined, ok stays 0,
        // the sizes are not to be used and rgba is empty.
        int query = 0, ok = 0;
        uint32_t w = 0, h = 0;
        std::vector<uint8_t> rgba;
        // Reads one pixel as a little-endian word, red in the low byte and alpha in the top one.
        // Only valid when the buffer holds the full w * h pixels.
        uint32_t at(uint32_t x, uint32_t y) const {
            uint32_t v;
            std::memcpy(&v, rgba.data() + (size_t(y) * w + x) * 4, 4);
            return v;
        }
    };
    // Passing pixels gives a buffer of just that many pixels, which is how a test offers one that
    // is too small. The buffer starts at zero, so pixels the hook left alone show as 0 and not as
    // an opaque colour.
    Shown show(uint32_t fbp, uint32_t fbw, uint32_t width, uint32_t height, uint32_t dbx = 0, uint32_t dby = 0,
               uint32_t interlace = 0, uint32_t field = 0, uint64_t pixels = 0) {
        Ps2GsPicture pic{PS2_PSMCT32, fbp, fbw, dbx, dby, width, height, interlace, field};
        Shown out;
        out.query = gs.hooks.on_picture(gs.hooks.user, &pic, nullptr, 0, &out.w, &out.h);
        if (!out.query)
            return out;
        if (!pixels)
            pixels = uint64_t(out.w) * out.h;
        out.rgba.assign(pixels * 4, 0);
        out.ok = gs.hooks.on_picture(gs.hooks.user, &pic, out.rgba.data(), pixels, &out.w, &out.h);
        return out;
    }
    // Counts the log lines that begin with the prefix. "upload " counts uploads of both kinds,
    // "upload 0" only those of the frame, as stage 1 carries Z.
    int count(const std::string& prefix) {
        int n = 0;
        for (const std::string& l : dev->log)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

// Numbers outside the table, below as well as above, must give a plain answer. API 2 has a name
// although it is not built, so the name alone does not tell whether it can be created.
TEST_F(Gpu, ApiNamesAndBuiltApis) {
    EXPECT_STREQ(ps2_gpu_api_name(0), "vulkan");
    EXPECT_STREQ(ps2_gpu_api_name(1), "opengl");
    EXPECT_STREQ(ps2_gpu_api_name(2), "direct3d11");
    EXPECT_STREQ(ps2_gpu_api_name(5), "?");
    EXPECT_EQ(ps2_gpu_api_built(0), 1);
    EXPECT_EQ(ps2_gpu_api_built(1), 1);
    EXPECT_EQ(ps2_gpu_api_built(2), 0);
    EXPECT_EQ(ps2_gpu_api_built(-1), 0);
}

// Creation can stop at three points: before a device is asked for, when the factory has none, and
// after the device was taken. In the last case the renderer owns the device and has to delete it
// before it returns null; in the first it must leave it alone.
TEST_F(Gpu, CreationFailuresNameTheirReason) {
    struct Case {
        int api;
        bool device, images;
        const char* text;
    } cases[] = {
        {2, true, true, "renderer not built in this version"},
        {7, true, true, "renderer not built in this version"},
        {0, false, true, "no device here"},
        {1, false, true, "no device here"},
        {0, true, false, "renderer resource creation failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int deleted = 0;
        FakeDev* d = c.device ? new FakeDev : nullptr;
        if (d) {
            d->deleted = &deleted;
            d->fail_images = !c.images;
        }
        next_dev = d;
        Ps2GpuOptions o{};
        o.api = c.api;
        char text[200] = "";
        EXPECT_EQ(ps2_gpu_create(&o, text, sizeof text), nullptr);
        EXPECT_STREQ(text, c.text);
        // If next_dev still points to the device, no factory took it, so the renderer cannot have
        // deleted it and the test must.
        if (d && next_dev == d) {
            delete d; // never handed out
            next_dev = nullptr;
        } else if (d) {
            EXPECT_EQ(deleted, 1) << "the renderer deletes the device it was given";
        }
    }
}

// The info record is filled with 0x5A beforehand, so an untouched field reads 0x5A5A5A5A. Zeros
// would not tell a field that was left alone from one that was cleared.
TEST_F(Gpu, NullOptionsGiveVulkanAndTheDeviceAnswers) {
    make(false);
    EXPECT_EQ(ps2_gpu_api(gpu), 0);
    EXPECT_STREQ(ps2_gpu_device_name(gpu), "recording device");
    EXPECT_EQ(ps2_gpu_interlock(gpu), 0);
    EXPECT_EQ(ps2_gpu_kind(gpu), 0);
    EXPECT_EQ(ps2_gpu_vram_mib(gpu), 0u);
    Ps2GpuInfo info;
    std::memset(&info, 0x5A, sizeof info);
    ps2_gpu_info(gpu, &info);
    EXPECT_EQ(info.vendor_id, 0x5A5A5A5Au) << "a device without a description leaves the record alone";
    EXPECT_EQ(dev->acquired, 0);
    EXPECT_EQ(dev->images, 1) << "the scratch Z image";
    EXPECT_EQ(ps2_gpu_set_scale(gpu, 3), 3) << "the device holds pictures three times as large";
    ps2_gpu_destroy(nullptr);
}

// The variable has to be exactly "1". The cases "11" and "1x" would pass a test of the first
// character, and "1x" a lenient number parse. Even then an interlock takes precedence and the
// device must offer tiles. It is read at creation, so each case makes a new renderer.
TEST_F(Gpu, TileModeOnlyForExactlyOneWithoutInterlock) {
    struct Case {
        const char* value;
        bool interlock, tiles;
        int want;
    } cases[] = {{"1", false, true, 1}, {"11", false, true, 0}, {"1x", false, true, 0},
                 {"1", true, true, 0},  {"1", false, false, 0}, {"0", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("PS2_GPU_TILES", c.value, 1);
        FakeDev* d = new FakeDev;
        d->has_interlock = c.interlock;
        d->has_tiles = c.tiles;
        next_dev = d;
        Ps2Gpu* g = ps2_gpu_create(nullptr, nullptr, 0);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(ps2_gpu_tiles(g), c.want);
        ps2_gpu_destroy(g);
    }
}

// Reasons are refusals (the primitive is dropped) or simplifications (drawn).
TEST_F(Gpu, UnsupportedInputIsCountedByReason) {
    // Here, reason is the index in refused that must read 1 while the other eight read 0, so a
    // primitive counted twice or under a second reason fails as well. The drawn column separates
    // the refusals from the simplifications.
    struct Case {
        const char* what;
        uint64_t frame, test, zbuf, tex0, tex1, dthe;
        uint32_t prim;
        int reason;
        bool drawn;
    } cases[] = {
        {"point", frame_reg(0, 1), 0, 1ull << 32, 0, 0, 0, 0, 1, false},
        {"16-bit frame", frame_reg(0, 1, PS2_PSMCT16), 0, 1ull << 32, 0, 0, 0, 6, 6, false},
        {"FBW 0", frame_reg(0, 0), 0, 1ull << 32, 0, 0, 0, 6, 6, false},
        {"16-bit Z tested", frame_reg(0, 1), 0x30000, uint64_t(PS2_PSMZ16 & 15) << 24, 0, 0, 0, 6, 7, false},
        {"TW 11", frame_reg(0, 1), 0, 1ull << 32, uint64_t(11) << 26 | uint64_t(3) << 30, 0, 0, 6 | 16, 0, false},
        {"antialiasing", frame_reg(0, 1), 0, 1ull << 32, 0, 0, 0, 6 | 128, 4, true},
        {"dithering", frame_reg(0, 1), 0, 1ull << 32, 0, 0, 1, 6, 5, true},
        {"mipmapping", frame_reg(0, 1), 0, 1ull << 32, uint64_t(3) << 26 | uint64_t(3) << 30,
         uint64_t(1) << 2 | uint64_t(4) << 6, 0, 6 | 16, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make();
        context(c.frame, c.test, c.zbuf);
        w(PS2_GS_TEX0_1, c.tex0);
        w(PS2_GS_TEX1_1, c.tex1);
        w(PS2_GS_DTHE, c.dthe);
        w(PS2_GS_PRIM, c.prim);
        xy(PS2_GS_XYZ2, 16, 16);
        // A point is complete after one vertex. The other cases are sprites and need a second,
        // without which nothing would be taken in and no reason counted.
        if (c.prim != 0)
            xy(PS2_GS_XYZ2, 64, 64);
        // Read without a flush: reasons and drawn primitives are counted when a primitive is taken
        // in, not when its batch is drawn.
        Ps2RenderStats s = stats();
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(s.refused[r], r == c.reason ? 1u : 0u) << "reason " << r;
        EXPECT_EQ(s.drawn, c.drawn ? 1u : 0u);
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
    }
    // A 16-bit Z buffer that is not tested does not matter; a line of no length adds nothing.
    make();
    // Same 16-bit Z format as in the refused case above, but with the depth test off. The & 15
    // cuts the format number to the four bits ZBUF has for it.
    context(frame_reg(0, 1), 0, uint64_t(PS2_PSMZ16 & 15) << 24);
    sprite(1, 1, 4, 4, 0x80FFFFFF);
    w(PS2_GS_PRIM, 1);
    xy(PS2_GS_XYZ2, 32, 32);
    xy(PS2_GS_XYZ2, 32, 32);
    Ps2RenderStats s = stats();
    EXPECT_EQ(s.drawn, 1u);
    EXPECT_EQ(s.lines, 0u);
    EXPECT_EQ(s.refused[7], 0u);
}

// Sets nearly every register that feeds a Prim record to a value that can be told apart, then
// checks where each lands. Most expected words are put together from the register fields, so a
// field packed at the wrong bit shows up as a difference in its own word.
TEST_F(Gpu, TexturedSpriteRecordAndVertices) {
    make();
    // Z off the frame's pages (on them the CPU renderer would draw it).
    context(frame_reg(0, 4, PS2_PSMCT24, 0xFF000000u), 0x1234F, uint64_t(1) << 32 | uint64_t(1) << 24 | 100);
    // A texture of 64 x 32 texels (TW 6, TH 5), 8-bit indexed, with its CLUT base at the highest
    // block. The load field is left 0, so this write brings in no CLUT and the record's CLUT
    // version stays 0.
    const uint64_t tex0 = 0x2000 | uint64_t(2) << 14 | uint64_t(PS2_PSMT8) << 20 | uint64_t(6) << 26 |
                          uint64_t(5) << 30 | uint64_t(1) << 34 | uint64_t(1) << 35 | uint64_t(0x3FFF) << 37 |
                          uint64_t(PS2_PSMCT32) << 51 | uint64_t(3) << 56;
    w(PS2_GS_TEX0_1, tex0);
    w(PS2_GS_TEX1_1, uint64_t(1) | uint64_t(1) << 5 | uint64_t(5) << 6 | uint64_t(2) << 19 | uint64_t(0xFF0) << 32);
    w(PS2_GS_CLAMP_1, 1 | 1 << 2);
    w(PS2_GS_TEXA, 0x40 | 1 << 15 | uint64_t(0x7F) << 32);
    w(PS2_GS_ALPHA_1, 0x44 | uint64_t(0x80) << 32);
    // The offset puts window position (0, 0) at primitive position (100, 50). The corner written
    // as 140, 60 must therefore arrive in the record and in the vertices as 40, 10.
    w(PS2_GS_XYOFFSET_1, uint64_t(100 * 16) | uint64_t(50 * 16) << 32);
    w(PS2_GS_FOGCOL, 0x112233);
    w(PS2_GS_COLCLAMP, 1);
    w(PS2_GS_PABE, 1);
    w(PS2_GS_FOG, uint64_t(0x99) << 56);
    // Corners right to left: vertex 0 stays the first corner.
    w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 5 | 1 << 6 | 1 << 8);
    // The two vertices carry different colours, depths and fog values on purpose. A sprite takes
    // all three from its last vertex, so the record must show 0x55667788, 9 and 0x99, and nothing
    // of the first.
    w(PS2_GS_RGBAQ, 0x11223344);
    w(PS2_GS_UV, 64 * 16 | (0 << 16));
    xy(PS2_GS_XYZF2, (100 + 40) * 16, (50 + 10) * 16, 7);
    w(PS2_GS_RGBAQ, 0x55667788);
    w(PS2_GS_UV, 0 | (32 * 16) << 16);
    w(PS2_GS_XYZF2, uint64_t((100 + 8) * 16) | uint64_t((50 + 20) * 16) << 16 | uint64_t(9) << 32 | uint64_t(0x99) << 56);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 1u);
    const uint32_t* r = dev->drawn_prims[0].w;
    // The whole word is compared, so the bits not listed (1, 2, 16 and 8192) must be clear as
    // well.
    EXPECT_EQ(r[FLAGS], 4u | 8 | 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096 | 16384);
    EXPECT_EQ(r[RGBA], 0x55667788u);
    EXPECT_EQ(r[Z], 9u);
    EXPECT_EQ(r[FBMSK], 0xFF000000u);
    EXPECT_EQ(r[TEST], 0x1234Fu);
    EXPECT_EQ(r[ALPHA], 0x44u);
    EXPECT_EQ(r[FIX], 0x80u);
    // Scissor bounds are packed per axis, the maximum in the high half. Both minimums are 0 here,
    // so only the 2047 remains.
    EXPECT_EQ(r[SX], 2047u << 16);
    EXPECT_EQ(r[SY], 2047u << 16);
    // The low 26 bits of TEX0 (base, width and format) are kept as they are, and TW takes the six
    // bits above them in place of TEX0's own layout.
    EXPECT_EQ(r[T0], uint32_t(tex0 & 0x3FFFFFF) | 6u << 26);
    // The rest of TEX0 and the filter fields of TEX1 share this word: TH 5 at bit 0, the CLUT
    // format at bit 7, the CLUT offset 3 at bit 11, MMIN 5 at bit 17 and L 2 at bit 21.
    EXPECT_EQ(r[T1], 5u | 1 << 4 | 1 << 5 | uint32_t(PS2_PSMCT32) << 7 | 3 << 11 | 1 << 16 | 5 << 17 | 1 << 20 | 2 << 21);
    // K is a signed 12-bit field in TEX1. 0xFF0 is 4080, and 4080 - 4096 = -16, so the record must
    // hold it with its sign extended.
    EXPECT_EQ(int32_t(r[K]), -16);
    EXPECT_EQ(r[C0], 5u);
    // TEXA is squeezed from 64 bits into one word: the second alpha value moves from bit 32 down
    // to bit 16, just above the AEM bit.
    EXPECT_EQ(r[TEXA], 0x40u | 1 << 15 | 0x7Fu << 16);
    // Corner positions stay in sixteenths and in the order they were written, so X0 is the larger
    // one here. Sorting them without their UVs would mirror the texture.
    EXPECT_EQ(int32_t(r[SPX0]), 40 * 16);
    EXPECT_EQ(int32_t(r[SPX1]), 8 * 16);
    EXPECT_EQ(r[SPU0], 64u * 16);
    EXPECT_EQ(r[SPU1], 0u);
    EXPECT_EQ(int32_t(r[SPY0]), 10 * 16);
    EXPECT_EQ(int32_t(r[SPY1]), 20 * 16);
    EXPECT_EQ(r[SPV0], 0u);
    EXPECT_EQ(r[SPV1], 32u * 16);
    EXPECT_EQ(r[CLUT], 0u);
    EXPECT_EQ(r[HD], 0u);
    EXPECT_EQ(r[REP_WH], 0u);
    EXPECT_EQ(r[FOG], 0x112233u | 0x99u << 24);

    ASSERT_EQ(dev->drawn_vertices.size(), 6u);
    // A sprite becomes two triangles over its four corners, which share the diagonal from (8, 10)
    // to (40, 20). Each position has half a pixel added. UVs are in texels here, not in
    // sixteenths.
    const float want[6][4] = {{40.5f, 10.5f, 64, 0},  {8.5f, 10.5f, 0, 0},  {40.5f, 20.5f, 64, 32},
                              {8.5f, 10.5f, 0, 0},    {8.5f, 20.5f, 0, 32}, {40.5f, 20.5f, 64, 32}};
    for (int i = 0; i < 6; ++i) {
        const ps2gpu::Vertex& v = dev->drawn_vertices[size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(v.x, want[i][0]);
        EXPECT_EQ(v.y, want[i][1]);
        EXPECT_EQ(v.s, want[i][2]);
        EXPECT_EQ(v.t, want[i][3]);
        // With UV addressing there is no perspective, so q is 1 whatever RGBAQ held.
        EXPECT_EQ(v.q, 1.0f);
        EXPECT_EQ(v.pid, 0u);
        EXPECT_EQ(v.z, 9.0f);
        // Vertex colour is split into bytes with red lowest: 0x55667788 gives red 0x88 and alpha
        // 0x55.
        EXPECT_EQ(v.r, 0x88);
        EXPECT_EQ(v.a, 0x55);
        EXPECT_EQ(v.f, float(0x99));
    }
    // The texture's pages went up once, with one CLUT version.
    // 64 x 32 texels of PSMT8 fit the one page at TBP0 0x2000; the sprite
    // covers x 8..39, y 10..19 of the frame and of the Z buffer (TEST.ZTE).
    EXPECT_EQ(dev->log, (std::vector<std::string>{"page 256", "begin", "upload 0 8,10 32x10", "upload 1 8,10 32x10",
                                                  "draw 1", "submit", "begin", "readback 8,10 32x10", "submit", "begin",
                                                  "readback 8,10 32x10", "submit"}));
}

TEST_F(Gpu, ClutVersionsFollowLoads) {
    make();
    context(frame_reg(0, 1));
    w(PS2_GS_TEX0_1, uint64_t(0x1000) | uint64_t(1) << 14 | uint64_t(4) << 26 | uint64_t(4) << 30);
    for (int i = 0; i < 3; ++i) {
        // Raising the counter stands in for a CLUT load. Versions are numbered within the batch,
        // so two sprites before the load share version 0 and the one after it gets version 1; a
        // version per sprite would read 0, 1, 2.
        if (i == 2)
            gs.clut_loads++;
        sprite(i * 4, 0, i * 4 + 4, 4, 0x80808080, 6 | 1 << 4 | 1 << 8);
    }
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 3u);
    EXPECT_EQ(dev->drawn_prims[0].w[CLUT], 0u);
    EXPECT_EQ(dev->drawn_prims[1].w[CLUT], 0u);
    EXPECT_EQ(dev->drawn_prims[2].w[CLUT], 1u);
}

// Without an interlock the device does not keep overlapping pixels of one group in order, so a
// primitive goes one layer above the highest one it covers, and each layer is a group. Primitives
// 0 to 4 get layers 0, 1, 0, 2 and 2, which gives groups of 12, 6 and 6 vertices.
TEST_F(Gpu, LayersBecomeGroupsInOrder) {
    make();
    context(frame_reg(0, 4));
    sprite(0, 0, 32, 32, 0x80000001);   // layer 0
    sprite(16, 16, 48, 48, 0x80000002); // over the first: layer 1
    sprite(64, 0, 96, 32, 0x80000003);  // over neither: layer 0
    // Two triangles of one quad share an edge and a layer (2, above the second sprite).
    triangle({20, 20, 40, 20, 20, 40}, 0x80000004);
    triangle({40, 20, 40, 40, 20, 40}, 0x80000005);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->draws.size(), 1u);
    const auto& groups = dev->draws[0];
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, 0u);
    EXPECT_EQ(groups[0].count, 12u);
    EXPECT_EQ(groups[1].count, 6u);
    EXPECT_EQ(groups[2].count, 6u);
    // Collapses the vertices into the order in which primitives are drawn. Primitive 2 moves ahead
    // of 1, which is allowed because they do not overlap; 3 and 4 stay behind 1, which they cover.
    std::vector<uint32_t> order;
    for (const ps2gpu::Vertex& v : dev->drawn_vertices)
        if (order.empty() || order.back() != v.pid)
            order.push_back(v.pid);
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 2, 1, 3, 4}));
    EXPECT_EQ(stats().groups, 3u);
}

// The layer of a primitive has to be the highest found over its whole area, not the one at its
// first corner: the rectangle starts over the left stack, which is one deep, and ends over the
// right one, which is six deep. Layers 0 to 6 are seven groups, and 1 + 6 + 1 primitives are
// drawn.
TEST_F(Gpu, FarLayersAcrossCellsAndBorders) {
    make();
    context(frame_reg(0, 32));
    // Layers 0..5 stacked in the right cell, one in the left cell.
    sprite(0, 0, 8, 8, 0x80000001);
    for (int i = 0; i < 6; ++i)
        sprite(40, 0, 48, 8, 0x80000001);
    // One rectangle over both cells lands above the highest: layer 6.
    sprite(4, 2, 44, 6, 0x80000002);
    // Beyond the scissor: no pixel, not counted.
    sprite(3000, 3000, 3010, 3010, 0x80000003);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->draws.size(), 1u);
    EXPECT_EQ(dev->draws[0].size(), 7u);
    EXPECT_EQ(stats().drawn, 8u);
}

TEST_F(Gpu, InterlockKeepsOneGroup) {
    // The device is set up by hand because make_with has no switch for the interlock, which must
    // be set before the renderer is created.
    dev = new FakeDev;
    dev->has_interlock = true;
    next_dev = dev;
    gpu = ps2_gpu_create(nullptr, nullptr, 0);
    ASSERT_NE(gpu, nullptr);
    ps2_gpu_attach(gpu, &gs);
    context(frame_reg(0, 4));
    sprite(0, 0, 32, 32, 0x80000001);
    sprite(16, 16, 48, 48, 0x80000002);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->draws.size(), 1u);
    // The same two overlapping sprites need two layers without an interlock. With one, the device
    // keeps the order of overlapping pixels itself, so both sprites (12 vertices) can go in a
    // single group.
    ASSERT_EQ(dev->draws[0].size(), 1u);
    EXPECT_EQ(dev->draws[0][0].count, 12u);
}

TEST_F(Gpu, DrawnAreaReachesGsMemoryAtFlush) {
    make();
    context(frame_reg(3, 2));
    // A mark at (5, 5), left of both sprites but in the same buffer. It must come through the
    // flush unchanged, which shows that the write-back does not spread zeros over pixels nobody
    // drew.
    mem[ps2_gs_word(PS2_PSMCT32, 3 * 32, 2, 5, 5)] = 0xDEADBEEF;
    sprite(8, 4, 24, 12, 0x80FF8020);
    sprite(70, 40, 100, 50, 0x80112233);
    // Drawing is deferred: until the flush GS memory is out of date, and the hooks are how the GS
    // finds that out. Here on_writes must already report the blocks of page 3, from 96 on.
    EXPECT_EQ(pixel(3, 2, 10, 6), 0u) << "nothing is drawn before a flush";
    EXPECT_EQ(gs.hooks.on_writes(gs.hooks.user, 3 * 32, 3 * 32 + 1), 1) << "the pending batch covers the rows";
    ps2_gpu_flush(gpu);
    int wrong = 0;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 128; ++x) {
            uint32_t want = 0;
            if (x >= 8 && x < 24 && y >= 4 && y < 12)
                want = 0x80FF8020;
            else if (x >= 70 && x < 100 && y >= 40 && y < 50)
                want = 0x80112233;
            else if (x == 5 && y == 5)
                want = 0xDEADBEEF; // uploaded with the batch area and written back unchanged
            // Mismatches are summed and checked once. An expectation for each of the 8192 pixels
            // could print thousands of lines for one mistake.
            wrong += pixel(3, 2, x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(stats().resolves, 1u);
    // Clean now: a valid but not dirty target does not write.
    EXPECT_EQ(gs.hooks.on_writes(gs.hooks.user, 0, PS2_GS_BLOCKS), 0);
    // The next batch inside the valid area uploads nothing.
    dev->log.clear();
    // Lies inside the area from (8, 4) to (100, 50) that the first batch left valid in the image,
    // so the image can be drawn into as it stands. The write-back must still happen for the new
    // pixels.
    sprite(10, 10, 20, 20, 0x80000000);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(count("upload "), 0);
    EXPECT_EQ(pixel(3, 2, 15, 15), 0x80000000u);
}

// Block ranges are half open. on_writes asks whether pending drawing will change the range,
// on_touches also whether it reads it, so a texture page answers 0 to the first and 1 to the
// second. The texture at 0x3000 fills one page, so the next one, from 0x3020, is free.
TEST_F(Gpu, TouchesAndWritesOverRanges) {
    make();
    context(frame_reg(0, 1));
    w(PS2_GS_TEX0_1, uint64_t(0x3000) | uint64_t(1) << 14 | uint64_t(4) << 26 | uint64_t(4) << 30);
    sprite(0, 0, 8, 8, 0x80808080, 6 | 1 << 4 | 1 << 8);
    const Ps2GsHooks& h = gs.hooks;
    EXPECT_EQ(h.on_writes(h.user, 0x3000, 0x3001), 0);
    EXPECT_EQ(h.on_touches(h.user, 0x3000, 0x3001), 1) << "a texture page of the pending batch";
    EXPECT_EQ(h.on_touches(h.user, 0x3020, 0x3040), 0);
    EXPECT_EQ(h.on_touches(h.user, 0, PS2_GS_BLOCKS), 1);
    // A range that wraps past the end of memory meets the frame rows at block 0.
    EXPECT_EQ(h.on_writes(h.user, 16380, 16390), 1);
    EXPECT_EQ(h.on_writes(h.user, 16380, 16384), 0);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(h.on_touches(h.user, 0x3000, 0x3001), 0);
}

// The renderer keeps six targets. Each new frame base ends the batch before it, so after eight
// sprites the first seven are drawn and the eighth is still pending. The seventh needed a place
// and pushed out buffer 0, which therefore is the only one in GS memory yet.
TEST_F(Gpu, SeventhBufferEvictsTheOldestAfterWritingItBack) {
    make();
    for (uint32_t i = 0; i < 8; ++i) {
        context(frame_reg(i * 16, 1));
        sprite(0, 0, 4, 4, 0x80000000u + i);
    }
    // Seven drawn, still on the GPU except what the seventh pushed out.
    EXPECT_EQ(pixel(0, 1, 1, 1), 0x80000000u) << "the oldest went back to memory when evicted";
    EXPECT_EQ(pixel(16, 1, 1, 1), 0u);
    // One scratch Z image made at creation and the six targets. A higher count would mean that an
    // evicted image was not freed.
    EXPECT_EQ(dev->images, 1 + 6);
    ps2_gpu_flush(gpu);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(pixel(i * 16, 1, 1, 1), 0x80000000u + i) << i;
}

// The last batch needs two targets at once while all six places are taken. Its frame is the oldest
// and so the first in line to go, yet it must stay while room is made for the Z buffer, or the
// batch would draw into an image that is gone.
TEST_F(Gpu, NewZBufferAtSixTargetsKeepsEveryDrawing) {
    make();
    // Six frame targets, then a batch whose frame is the oldest and whose Z is new.
    for (uint32_t i = 0; i < 6; ++i) {
        context(frame_reg(i * 16, 1));
        sprite(0, 0, 4, 4, 0x80000000u + i);
    }
    // TEST 0x30000 turns the depth test on and ZBUF leaves ZMSK clear, so this batch does need a Z
    // target, at page 200.
    context(frame_reg(0, 1), 0x30000, uint64_t(200));
    sprite(0, 0, 4, 4, 0x800000AA);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(pixel(0, 1, 1, 1), 0x800000AAu);
    for (uint32_t i = 1; i < 6; ++i)
        EXPECT_EQ(pixel(i * 16, 1, 1, 1), 0x80000000u + i) << i;
}

TEST_F(Gpu, HostTransferOverADrawnBufferIsUploadedAgain) {
    make();
    context(frame_reg(0, 1));
    sprite(0, 0, 16, 16, 0x80FFFFFF);
    ps2_gpu_flush(gpu);
    // A host-to-local transfer writes the buffer: the target is forgotten.
    gs.hooks.on_changed(gs.hooks.user, 0, 32);
    // Pixel (2, 2) was white in the old image and is outside the new sprite. It must keep the
    // transferred value; the single frame upload counted below shows that the old image was not
    // drawn on as if it were still current.
    mem[ps2_gs_word(PS2_PSMCT32, 0, 1, 2, 2)] = 0x12345678;
    dev->log.clear();
    sprite(4, 4, 8, 8, 0x80000000);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(count("upload 0"), 1);
    EXPECT_EQ(pixel(0, 1, 2, 2), 0x12345678u);
    EXPECT_EQ(pixel(0, 1, 5, 5), 0x80000000u);
}

// Reading back takes a submission of its own after the draw. If that fails, nothing may be copied
// to GS memory, even though the recording device has already filled the stage, and the image must
// no longer count as valid.
TEST_F(Gpu, FailedReadBackLeavesMemoryAndForgetsTheTarget) {
    make();
    context(frame_reg(0, 1));
    sprite(0, 0, 16, 16, 0x80FFFFFF);
    dev->fail_submit = false;
    // The draw's own submission succeeds, the read-back's fails.
    {
        Ps2GsHooks h = gs.hooks;
        // The empty block range ends the batch but names nothing to write back. This separates the
        // draw from the read-back, so that only the latter meets fail_submit.
        h.on_flush_blocks(h.user, 0, 0); // draws without reading back
    }
    dev->fail_submit = true;
    ps2_gpu_flush(gpu);
    EXPECT_EQ(pixel(0, 1, 1, 1), 0u);
    EXPECT_EQ(stats().resolves, 0u);
    dev->fail_submit = false;
    dev->log.clear();
    sprite(0, 0, 2, 2, 0x80000001);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(count("upload 0"), 1) << "the target was invalid and is uploaded again";
}

// A texture is sampled from the device's copy of GS memory, where pending drawing is not visible
// yet. So a primitive whose texture lies on the pending batch's frame must first have that batch
// drawn, which shows as one flush before the test asks for any.
TEST_F(Gpu, TextureOverThePendingFrameEndsTheBatch) {
    make();
    context(frame_reg(0, 1));
    sprite(0, 0, 8, 8, 0x80FFFFFF);
    // The second sprite reads its texture from the frame buffer's own blocks.
    w(PS2_GS_TEX0_1, uint64_t(0) | uint64_t(1) << 14 | uint64_t(3) << 26 | uint64_t(3) << 30);
    sprite(16, 0, 24, 8, 0x80808080, 6 | 1 << 4 | 1 << 8);
    EXPECT_EQ(stats().flushes, 1u) << "the first was drawn before the second was taken in";
    ps2_gpu_flush(gpu);
    EXPECT_EQ(stats().flushes, 2u);
}

// ---- Internal resolution and pictures ----

TEST_F(Gpu, SetScaleTakesTheLargestMultipleTheDeviceHolds) {
    // All the rows fit one rule: 1024 pixels per multiple within the smaller of the two limits, at
    // most 4 and at least 1. A viewport of 2048 allows 2, and 2047 falls short of that and leaves
    // 1.
    struct Case {
        uint32_t dim, viewport;
        int asked, applied;
    } cases[] = {
        {16384, 16384, 0, 1}, {16384, 16384, 1, 1}, {16384, 16384, -3, 1}, {16384, 16384, 9, 4},
        {4096, 4096, 4, 4},   {4096, 2048, 4, 2},   {2048, 2048, 3, 2},    {2047, 16384, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dim) + " " + std::to_string(c.viewport) + " asked " + std::to_string(c.asked));
        make_with(nullptr, c.dim, c.viewport);
        EXPECT_EQ(ps2_gpu_set_scale(gpu, c.asked), c.applied);
        EXPECT_EQ(hd().scale, 1) << "applied at the next picture";
        Shown s = show(0, 2, 128, 64);
        EXPECT_EQ(hd().scale, c.applied);
        // At multiple 1 a buffer that was never drawn is declined, since GS memory already holds
        // the picture. A larger multiple builds its image from GS memory, so there the hook must
        // answer.
        if (c.applied > 1) {
            EXPECT_EQ(s.ok, 1);
            EXPECT_EQ(s.w, 128u * uint32_t(c.applied));
            EXPECT_EQ(s.h, 64u * uint32_t(c.applied));
        }
    }
}

// At GS resolution the hook can answer from the target image without a write-back, and the result
// must match what GS memory gives after one. The second sprite has alpha 0x7F to show that the
// picture's alpha is set to 255 and not passed on.
TEST_F(Gpu, PictureAtGsResolutionIsReadFromTheTarget) {
    make();
    context(frame_reg(0, 2));
    sprite(0, 0, 128, 64, 0x80102030);
    sprite(10, 5, 40, 20, 0x7F405060);
    Shown s = show(0, 2, 128, 64);
    ASSERT_EQ(s.ok, 1);
    EXPECT_EQ(stats().resolves, 0u) << "read from the image, not written back first";
    EXPECT_EQ(stats().direct_pictures, 1u);
    ps2_gpu_flush(gpu);
    int wrong = 0;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 128; ++x)
            wrong += s.at(x, y) != (pixel(0, 2, x, y) | 0xFF000000u);
    EXPECT_EQ(wrong, 0) << "the same picture as GS memory gives, alpha 255";

    // Declined: a buffer never drawn, a shown area beyond the drawn one, a
    // 16-bit display; a short buffer still reports the size.
    EXPECT_EQ(show(100, 2, 128, 64).query, 0);
    // Only 64 lines were drawn, so the 65th exists in GS memory alone and the image cannot answer
    // for it.
    EXPECT_EQ(show(0, 2, 128, 65).query, 0);
    // An origin of 2^32 - 64 plus the width 128 wraps to 64, which looks like a place inside the
    // drawn area. The next case does the same for the lines: 2^32 - 16 + 64 wraps to 48. The sums
    // must not be taken in 32 bits.
    EXPECT_EQ(show(0, 2, 128, 64, 0xFFFFFFC0u, 0).query, 0);
    EXPECT_EQ(show(0, 2, 128, 64, 0, 0xFFFFFFF0u).query, 0);
    Ps2GsPicture pic{PS2_PSMCT16, 0, 2, 0, 0, 128, 64, 0, 0};
    uint32_t w = 0, h = 0;
    EXPECT_EQ(gs.hooks.on_picture(gs.hooks.user, &pic, nullptr, 0, &w, &h), 0);
    // One pixel too few. The call must fail, yet still report the size, so that the caller can
    // come back with a large enough buffer.
    Shown small = show(0, 2, 128, 64, 0, 0, 0, 0, 128 * 64 - 1);
    EXPECT_EQ(small.ok, 0);
    EXPECT_EQ(small.w, 128u);
    EXPECT_EQ(small.h, 64u);
}

TEST_F(Gpu, InterlacedFrameShowsItsFieldRows) {
    make();
    context(frame_reg(0, 1));
    // One sprite per line, with the line number in the red byte, so an output pixel tells which
    // buffer row it was taken from.
    for (int y = 0; y < 224; ++y)
        sprite(0, y, 64, y + 1, 0x80000000u + uint32_t(y));
    struct Case {
        uint32_t field;
        // Each buffer row is shown twice, and the second field is one line lower: output row j
        // shows row j / 2 in field 0 and (j - 1) / 2 in field 1, not below 0. Output row 447 gives
        // 223 either way.
        std::vector<uint32_t> rows; // buffer row of output rows 0, 1, 2, ...
    } cases[] = {{0, {0, 0, 1, 1, 2}}, {1, {0, 0, 0, 1, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Shown s = show(0, 1, 64, 448, 0, 0, 1, c.field);
        ASSERT_EQ(s.ok, 1);
        EXPECT_EQ(s.h, 448u);
        for (size_t j = 0; j < c.rows.size(); ++j)
            EXPECT_EQ(s.at(7, uint32_t(j)) & 0xFF, c.rows[j]) << "output row " << j;
        EXPECT_EQ(s.at(7, 447) & 0xFF, 223u);
    }
}

TEST_F(Gpu, ScaledPictureComesFromTheLargerImage) {
    make();
    ASSERT_EQ(ps2_gpu_set_scale(gpu, 2), 2);
    context(frame_reg(0, 2));
    sprite(0, 0, 128, 64, 0x80102030);
    // A size query makes the larger image and marks it shown.
    Ps2GsPicture pic{PS2_PSMCT32, 0, 2, 0, 0, 128, 64, 0, 0};
    uint32_t w = 0, h = 0;
    // With a multiple set, the size query already does work: it draws the pending batch, then
    // creates the larger image, so later batches know that this buffer is shown.
    ASSERT_EQ(gs.hooks.on_picture(gs.hooks.user, &pic, nullptr, 0, &w, &h), 1);
    EXPECT_EQ(w, 256u);
    EXPECT_EQ(h, 128u);
    EXPECT_EQ(hd().hd_targets, 1u);
    EXPECT_EQ(hd().lo_flushes, 1u) << "drawn before anything was shown";

    Shown first = show(0, 2, 128, 64);
    ASSERT_EQ(first.ok, 1);
    // 128 x 64 pixels are two by two pages of 64 x 32. The larger image was made after the sprite
    // was drawn, so all of it has to be stretched up from GS memory.
    EXPECT_EQ(hd().pages_at_picture, 4u) << "the four pages come from GS memory";
    EXPECT_EQ(first.at(255, 127), 0xFF102030u);

    // Later batches are drawn into the larger image as well; the picture
    // needs no page from GS memory then.
    sprite(10, 5, 40, 20, 0x7F405060);
    Shown second = show(0, 2, 128, 64);
    ASSERT_EQ(second.ok, 1);
    EXPECT_EQ(hd().hd_flushes, 1u);
    // Still 4: the second sprite was drawn straight into the larger image, which kept its pages
    // current. A 5 here would mean that sharp pixels were overwritten with stretched ones.
    EXPECT_EQ(hd().pages_at_picture, 4u);
    EXPECT_EQ(hd().pictures, 2u);
    ps2_gpu_flush(gpu);
    int wrong = 0;
    for (uint32_t y = 0; y < 128; ++y)
        for (uint32_t x = 0; x < 256; ++x)
            wrong += second.at(x, y) != (pixel(0, 2, x / 2, y / 2) | 0xFF000000u);
    EXPECT_EQ(wrong, 0) << "every 2 x 2 block is the GS pixel, and GS memory keeps GS resolution";
    ASSERT_EQ(dev->passes.size(), 3u) << "the first batch at GS resolution, the second at GS resolution and larger";
    EXPECT_EQ(dev->passes[2].constants.scale[0], 2u);
    EXPECT_EQ(dev->passes[2].frame->width, 256u);

    // A GS write into the shown pages (a host transfer) brings that page in again.
    gs.hooks.on_changed(gs.hooks.user, 0, 32);
    mem[ps2_gs_word(PS2_PSMCT32, 0, 2, 3, 3)] = 0x00ABCDEF;
    Shown third = show(0, 2, 128, 64);
    ASSERT_EQ(third.ok, 1);
    EXPECT_EQ(hd().pages_at_picture, 5u);
    EXPECT_EQ(third.at(7, 7), 0xFFABCDEFu);

    // A read-back that fails gives 0 and takes every page again next time.
    dev->fail_submit = true;
    EXPECT_EQ(show(0, 2, 128, 64).ok, 0);
    dev->fail_submit = false;
    EXPECT_EQ(show(0, 2, 128, 64).ok, 1);
    // After the failed read-back the image is not relied on any more: 5 pages before, plus all
    // four again, are 9.
    EXPECT_EQ(hd().pages_at_picture, 9u);
}

TEST_F(Gpu, ScaledPictureRefusals) {
    make();
    ps2_gpu_set_scale(gpu, 2);
    // Lines past 512, a buffer 40 pages wide, too small a buffer, and display
    // origins whose sums with the picture size would wrap past 2^32.
    EXPECT_EQ(show(0, 2, 128, 64, 0, 480).query, 0);
    EXPECT_EQ(show(0, 40, 640, 64).query, 0);
    EXPECT_EQ(show(0, 2, 128, 64, 0xFFFFFFC0u, 0).query, 0);
    EXPECT_EQ(show(0, 2, 64, 64, 0xFFFFFFFFu, 0).query, 0);
    EXPECT_EQ(show(0, 2, 128, 64, 0, 0xFFFFFFF0u).query, 0);
    // The interlaced case has a wrap of its own: 2^32 - 63 plus 64 lines comes to 1, which would
    // pass as a small picture near the top.
    EXPECT_EQ(show(0, 2, 128, 64, 0, 0xFFFFFFC1u, 1).query, 0);
    Shown small = show(0, 2, 128, 64, 0, 0, 0, 0, 256 * 128 - 1);
    // Unlike the refusals above, the size query is answered here. Only the read fails, by one
    // pixel out of 256 * 128.
    EXPECT_EQ(small.query, 1);
    EXPECT_EQ(small.ok, 0);
    EXPECT_EQ(small.w, 256u);
    EXPECT_EQ(small.h, 128u);
}

TEST_F(Gpu, NativeSizeChoosesAFractionTheDeviceHolds) {
    // The window size asked for is turned into a fraction per axis: 1920 / 640 is 3/1 and 1080 /
    // 448 is 135/56. The device's limit can lower them, as 448 * 51 / 28 = 816 shows. Where no
    // enlargement results, the picture keeps its 640 x 448.
    struct Case {
        uint32_t viewport;
        int nw, nh;
        uint32_t w, h;
    } cases[] = {
        {16384, 1920, 1080, 1920, 1080}, // 3/1 x 135/56
        {2048, 1920, 1080, 640, 816},    // lowered by eighths to 1/1 x 51/28
        {16384, 1920, 0, 640, 448},      // off
        {16384, 320, 200, 640, 448},     // never below the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nw) + "x" + std::to_string(c.nh) + " viewport " + std::to_string(c.viewport));
        make_with(nullptr, 16384, c.viewport);
        context(frame_reg(0, 10));
        sprite(0, 0, 640, 448, 0x80FFFFFF);
        ps2_gpu_set_native(gpu, c.nw, c.nh);
        Shown s = show(0, 10, 640, 448);
        EXPECT_EQ(s.ok, 1);
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, c.h);
    }
}

TEST_F(Gpu, LargerImagesFollowTheScaleAndTheLastUse) {
    make();
    ps2_gpu_set_scale(gpu, 2);
    // A picture of 64 x 32 is exactly one page, so pages_refreshed rises by one each time a larger
    // image is made anew and stays put when one is reused.
    ASSERT_EQ(show(0, 1, 64, 32).ok, 1);
    EXPECT_EQ(hd().pages_refreshed, 1u);
    ps2_gpu_set_scale(gpu, 2);
    ASSERT_EQ(show(0, 1, 64, 32).ok, 1);
    EXPECT_EQ(hd().pages_refreshed, 1u) << "the same scale keeps the image";
    ps2_gpu_set_scale(gpu, 3);
    Shown three = show(0, 1, 64, 32);
    EXPECT_EQ(three.w, 192u);
    EXPECT_EQ(hd().pages_refreshed, 2u) << "another scale makes it again";
    EXPECT_EQ(hd().hd_targets, 1u);

    // Nine shown buffers keep eight; the least recently shown one goes.
    for (uint32_t i = 1; i <= 8; ++i)
        ASSERT_EQ(show(i * 16, 1, 64, 32).ok, 1) << i;
    EXPECT_EQ(hd().hd_targets, 8u);
    const uint64_t before = hd().pages_refreshed;
    ASSERT_EQ(show(8 * 16, 1, 64, 32).ok, 1);
    EXPECT_EQ(hd().pages_refreshed, before) << "still there";
    ASSERT_EQ(show(0, 1, 64, 32).ok, 1);
    EXPECT_EQ(hd().pages_refreshed, before + 1) << "evicted and made again";
}

// A game may draw from a buffer that was on screen before. When that buffer has a larger image and
// the option is on, the texture can be taken from it at the higher resolution. hd_tex_shown counts
// the chance in both modes, hd_tex_flushes only the use.
TEST_F(Gpu, LargerTexturesFromShownFrameBuffers) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(on ? "hd_textures on" : "hd_textures off");
        Ps2GpuOptions o{};
        o.hd_textures = on;
        make_with(&o, 16384, 16384);
        ps2_gpu_set_scale(gpu, 2);
        // Two shown buffers two pages wide: A at page 0, B at page 64.
        ASSERT_EQ(show(0, 2, 128, 64).ok, 1);
        ASSERT_EQ(show(64, 2, 128, 64).ok, 1);
        dev->log.clear();
        context(frame_reg(64, 2));
        // Into B: a 32 x 32 texture from A's second page, then one from a
        // page no picture showed.
        w(PS2_GS_TEX0_1, uint64_t(32) | uint64_t(2) << 14 | uint64_t(5) << 26 | uint64_t(5) << 30);
        sprite(0, 0, 32, 32, 0x80808080, 6 | 1 << 4 | 1 << 8);
        w(PS2_GS_TEX0_1, uint64_t(0x3000) | uint64_t(2) << 14 | uint64_t(5) << 26 | uint64_t(5) << 30);
        sprite(40, 0, 72, 32, 0x80808080, 6 | 1 << 4 | 1 << 8);
        ps2_gpu_flush(gpu);
        EXPECT_EQ(hd().hd_flushes, 1u);
        EXPECT_EQ(hd().hd_tex_shown, 1u);
        EXPECT_EQ(hd().hd_tex_flushes, uint64_t(on));
        ASSERT_EQ(dev->drawn_prims.size(), 2u);
        // Block 32 is page 1 of a buffer two pages wide, so the texture starts at x 64, y 0 of A.
        // The top bit marks the word as set, which keeps an origin of (0, 0) apart from no larger
        // texture at all.
        EXPECT_EQ(dev->drawn_prims[0].w[HD], on ? (64u | 0x80000000u) : 0u) << "origin x 64, y 0 in A";
        EXPECT_EQ(dev->drawn_prims[1].w[HD], 0u);
        // The texture's 32 x 32 pixels from (64, 0), rounded out to the 64 x 32 page and doubled:
        // corner (128, 0) and size 64 x 64.
        EXPECT_EQ(count("copy 128,0 64x64"), on) << "A's texture area, in its image's pixels";
        ASSERT_FALSE(dev->passes.empty());
        EXPECT_EQ(dev->passes.back().hd != nullptr, on == 1);
    }
}

TEST_F(Gpu, BatchTooTallForTheLargerImageStillReachesThePicture) {
    make();
    ps2_gpu_set_scale(gpu, 2);
    ASSERT_EQ(show(0, 1, 64, 32).ok, 1);
    EXPECT_EQ(hd().pages_at_picture, 1u);
    // Past line 512: drawn at GS resolution only.
    context(frame_reg(0, 1));
    sprite(0, 0, 8, 600, 0x80112233);
    ps2_gpu_flush(gpu);
    EXPECT_EQ(hd().hd_skipped, 1u);
    Shown s = show(0, 1, 64, 32);
    ASSERT_EQ(s.ok, 1);
    EXPECT_EQ(hd().pages_at_picture, 2u) << "the page comes from GS memory again";
    EXPECT_EQ(s.at(3, 3), 0xFF112233u);
}

TEST_F(Gpu, BatchLimitAndFlushBeforeAttach) {
    // A limit of two: five sprites fill the batch twice and the fifth is still waiting, so two
    // flushes are counted without one being asked for. The variable is read at creation and must
    // be set before make.
    setenv("PS2_GPU_BATCH", "2", 1);
    make();
    context(frame_reg(0, 1));
    for (int i = 0; i < 5; ++i)
        sprite(i, 0, i + 1, 1, 0x80000000);
    EXPECT_EQ(stats().flushes, 2u);
    ps2_gpu_destroy(gpu);
    gpu = nullptr;
    // Neither zero nor text that is no number may act as a limit. Taken as 0 it would flush at
    // every primitive, so no flush must be counted after five sprites.
    for (const char* none : {"0", "abc"}) {
        setenv("PS2_GPU_BATCH", none, 1);
        make();
        context(frame_reg(0, 1));
        for (int i = 0; i < 5; ++i)
            sprite(i, 0, i + 1, 1, 0x80000000);
        EXPECT_EQ(stats().flushes, 0u) << none;
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
    }
    make(false);
    ps2_gpu_flush(gpu);
    EXPECT_TRUE(dev->log.empty()) << "no device work before attach";
}

// ---- Texture replacement inside the renderer ----

// An 8 x 8 PSMCT32 texture whose texels are seeded colours, opaque on the GS scale.
std::vector<uint8_t> texels_of(uint32_t seed, uint32_t w = 8, uint32_t h = 8) {
    // Bytes in the order R, G, B, A, worked out from the seed and the position, so a seed gives
    // the same texels, and with them the same name, in each call. Alpha 0x80 is full opacity on
    // the GS scale.
    std::vector<uint8_t> t(size_t(w) * h * 4);
    for (size_t i = 0; i < t.size(); i += 4) {
        t[i] = uint8_t(seed * 37 + i);
        t[i + 1] = uint8_t(seed * 11 + i / 3);
        t[i + 2] = uint8_t(seed + i / 7);
        t[i + 3] = 0x80;
    }
    return t;
}

// Adds a folder with a pack and an export directory, and textures put into GS memory as a game
// would upload them. Textures are found by a hash of their texels, so tests work out the expected
// names from the same bytes they upload.
class Rep : public Gpu {
protected:
    std::filesystem::path dir;
    Ps2TexPack* pack = nullptr;
    std::vector<uint32_t> sink = std::vector<uint32_t>(64 * 64);

    void SetUp() override {
        Gpu::SetUp();
        // The process id and the test's name keep runs side by side out of each other's files. A
        // folder left over from an earlier run is removed first, as an old export would be taken
        // for an existing one.
        dir = std::filesystem::temp_directory_path() /
              ("tvk_texrep_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "pack");
        std::filesystem::create_directories(dir / "export");
    }
    void TearDown() override {
        // The renderer holds the pack pointer it was given, so it has to go before the pack is
        // closed, and both before the folder is removed. This replaces the base class's TearDown,
        // so it destroys the renderer itself.
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
        ps2_texpack_close(pack);
        std::filesystem::remove_all(dir);
    }
    // Writes the texels into GS memory at block tbp (width 1 buffer) as a
    // host-to-local transfer would.
    void put(uint32_t tbp, const std::vector<uint8_t>& t, uint32_t w = 8, uint32_t h = 8) {
        // The renderer must hear of the change before the words are altered, as in a real
        // transfer. The range is one page (32 blocks), so tbp should be at a page start and the
        // texture no larger than 64 x 32. Without an attached renderer there is no hook to call.
        if (gs.hooks.on_changed)
            gs.hooks.on_changed(gs.hooks.user, tbp, tbp + 32);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                uint32_t v;
                std::memcpy(&v, &t[(size_t(y) * w + x) * 4], 4);
                mem[ps2_gs_word(PS2_PSMCT32, tbp, 1, x, y)] = v;
            }
    }
    // A pack folder holding one PNG per (name, texels) pair.
    void make_pack(const std::vector<std::pair<uint64_t, std::vector<uint8_t>>>& files, uint32_t size) {
        std::vector<std::string> names;
        for (const auto& [name, t] : files) {
            ASSERT_TRUE(ps2_texpack_export((dir / "pack").c_str(), name, t.data(), size, size));
            char file[32];
            // Files are named by the hash in 16 hex digits with leading zeros, the form in which
            // the pack looks them up.
            std::snprintf(file, sizeof file, "%016llx.png", static_cast<unsigned long long>(name));
            names.push_back(file);
        }
        // The pointers are collected only when names is complete. Adding a string can move the
        // earlier ones and would leave pointers taken before that dangling.
        std::vector<const char*> list;
        for (const std::string& n : names)
            list.push_back(n.c_str());
        pack = ps2_texpack_new();
        char text[200] = "";
        ASSERT_GT(ps2_texpack_add_dir(pack, (dir / "pack").c_str(), list.data(), uint32_t(list.size()), text,
                                      sizeof text),
                  0u)
            << text;
    }
    // A sprite showing the whole 8 x 8 texture at tbp, UV addressed.
    void textured(uint32_t tbp, int x0, int y0) {
        w(PS2_GS_TEX0_1, uint64_t(tbp) | uint64_t(1) << 14 | uint64_t(3) << 26 | uint64_t(3) << 30 | uint64_t(1) << 34);
        w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
        w(PS2_GS_RGBAQ, 0x80808080);
        w(PS2_GS_UV, 0);
        xy(PS2_GS_XYZ2, x0 * 16, y0 * 16);
        // UV runs from 0 to 8 texels over 8 pixels, one texel per pixel. Since the area shown is
        // the whole texture, its name is that of all its texels.
        w(PS2_GS_UV, uint64_t(8 * 16) | uint64_t(8 * 16) << 16);
        xy(PS2_GS_XYZ2, (x0 + 8) * 16, (y0 + 8) * 16);
    }
    // Called for what the renderer does at a picture: it counts the picture and does the work it
    // puts off until then, such as compacting the replacement buffer. Whether the hook can supply
    // this picture does not matter, so its answer is not looked at.
    void picture() {
        Ps2GsPicture pic{};
        pic.width = pic.height = 64;
        uint32_t pw = 0, ph = 0;
        gs.hooks.on_picture(gs.hooks.user, &pic, reinterpret_cast<uint8_t*>(sink.data()), sink.size(), &pw, &ph);
    }
    Ps2GpuPackStats pack_stats() {
        Ps2GpuPackStats s;
        ps2_gpu_pack_stats(&s, gpu);
        return s;
    }
    // The texels Buf 4 holds at a word offset.
    std::vector<uint8_t> buf4(uint32_t off, size_t words) {
        // The offset counts 32-bit words, as REP_OFF does. If the buffer is too short the result
        // is empty, so a comparison fails in place of reading past the end.
        const auto& b = dev->bufs[size_t(ps2gpu::Buf::hd_texels)];
        if (b.size() < (off + words) * 4)
            return {};
        return std::vector<uint8_t>(b.begin() + off * 4, b.begin() + (off + words) * 4);
    }
};

// The same hash the renderer uses for its names, over the RGBA bytes and the size.
uint64_t name_of(const std::vector<uint8_t>& t, uint32_t w = 8, uint32_t h = 8) {
    return ps2_texpack_hash(t.data(), w, h);
}

TEST_F(Rep, PackTextureStandsInByNameAndTheOthersStay) {
    make();
    const auto game_a = texels_of(1), game_b = texels_of(2), big = texels_of(9, 16, 16);
    make_pack({{name_of(game_a), big}}, 16);
    ps2_gpu_set_texpack(gpu, pack, nullptr);
    ps2_gpu_texpack_wait(gpu);
    context(frame_reg(0, 1));
    put(64, game_a);
    put(96, game_b);
    textured(64, 0, 0);
    textured(96, 8, 0);
    textured(64, 16, 0); // the same texture again: answered from the memo
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 3u);
    const Word30& a = dev->drawn_prims[0];
    uint32_t levels = 0;
    // REP_OFF holds two values: the word offset in the low 27 bits and the number of the last mip
    // level in the top 5. A 16 x 16 texture has levels of 16, 8, 4, 2 and 1, so the last is 4. As
    // the first texture loaded, it starts at offset 0.
    EXPECT_EQ(a.w[REP_OFF] & 0x7ffffff, 0u);
    levels = a.w[REP_OFF] >> 27;
    EXPECT_EQ(levels, 4u) << "16 x 16 with its chain down to 1 x 1";
    EXPECT_EQ(a.w[REP_WH], 16u | 16u << 16);
    EXPECT_EQ(a.w[REP_ZO], 0u);
    EXPECT_EQ(a.w[REP_ZS], 8u | 8u << 16) << "the whole game texture";
    // A texture the pack does not have must leave all four words 0. One of them alone being set
    // would send the shader to texels that do not belong to the draw.
    const Word30& b = dev->drawn_prims[1];
    EXPECT_EQ(b.w[REP_OFF] | b.w[REP_WH] | b.w[REP_ZO] | b.w[REP_ZS], 0u) << "no replacement, drawn as before";
    for (int f : {REP_OFF, REP_WH, REP_ZO, REP_ZS})
        EXPECT_EQ(dev->drawn_prims[2].w[f], a.w[f]);
    EXPECT_EQ(buf4(0, 256), big) << "level 0 of the pack texture, alpha on the GS scale";
    const Ps2GpuPackStats s = pack_stats();
    EXPECT_EQ(s.loaded, 1u);
    EXPECT_EQ(s.replaced_prims, 2u);
    // Three sprites but two textures: the third sprite is answered from what is already known and
    // causes neither a lookup nor a decode.
    EXPECT_EQ(s.lookups, 2u);
    EXPECT_EQ(s.named, 2u);

    // A texture read from a page the renderer drew into is never replaced.
    dev->drawn_prims.clear();
    // Page 2 is blocks 64 to 95, just where the texture was put. After this draw its texels come
    // from the renderer, so a name made from the earlier upload no longer fits.
    context(frame_reg(2, 1));
    sprite(0, 0, 8, 8, 0x80FFFFFF); // draws over blocks 64..95
    ps2_gpu_flush(gpu);
    context(frame_reg(0, 1));
    textured(64, 0, 8);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 1u);
    EXPECT_EQ(dev->drawn_prims[0].w[REP_WH], 0u);
    EXPECT_EQ(pack_stats().render_targets, 1u);
}

// The name depends on the texels and not on the address. A second place and a second upload of the
// same bytes are both recognised without decoding again: one texture named, one moved hit, one
// load for three replaced sprites.
TEST_F(Rep, TextureCopiedElsewhereIsFoundByContent) {
    make();
    const auto game = texels_of(3), big = texels_of(4, 16, 16);
    make_pack({{name_of(game), big}}, 16);
    ps2_gpu_set_texpack(gpu, pack, nullptr);
    ps2_gpu_texpack_wait(gpu);
    context(frame_reg(0, 1));
    put(64, game);
    textured(64, 0, 0);
    put(128, game); // the same texels uploaded at another page
    textured(128, 8, 0);
    // Rewritten with the same bytes: stale, named again without decoding.
    put(64, game);
    textured(64, 16, 0);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 3u);
    for (const Word30& p : dev->drawn_prims)
        EXPECT_EQ(p.w[REP_WH], 16u | 16u << 16);
    const Ps2GpuPackStats s = pack_stats();
    EXPECT_EQ(s.named, 1u) << "decoded once";
    EXPECT_EQ(s.moved_hits, 1u);
    EXPECT_EQ(s.loaded, 1u);
}

TEST_F(Rep, FullBudgetCompactsTheUnusedAndNeverMixesTexels) {
    make();
    const auto ga = texels_of(5), gb = texels_of(6), gc = texels_of(7);
    const auto ra = texels_of(15, 16, 16), rb = texels_of(16, 16, 16), rc = texels_of(17, 16, 16);
    make_pack({{name_of(ga), ra}, {name_of(gb), rb}, {name_of(gc), rc}}, 16);
    // Words taken by a 16 x 16 texture with its mip levels, 341 in all. The budget is in bytes,
    // hence the factor 4 below.
    const uint64_t chain = 256 + 64 + 16 + 4 + 1;
    ps2_gpu_set_texture_budgets(gpu, 0, 2 * chain * 4); // room for two
    ps2_gpu_set_texpack(gpu, pack, nullptr);
    ps2_gpu_texpack_wait(gpu);
    context(frame_reg(0, 1));
    put(64, ga);
    put(96, gb);
    put(128, gc);
    picture();
    textured(64, 0, 0); // A in picture 1
    ps2_gpu_flush(gpu);
    // Only time passes here. A texture counts as unused when enough pictures have gone by since
    // its last draw, and 130 of them take A past that limit while B and C are not loaded yet.
    for (int i = 0; i < 130; ++i)
        picture();
    dev->drawn_prims.clear();
    textured(96, 0, 0);  // B fits
    textured(128, 8, 0); // C does not: refused, compaction asked for
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 2u);
    // A still holds words 0 to 340, so B starts at 341. That fills the budget, and C is drawn with
    // its original texels.
    EXPECT_EQ(dev->drawn_prims[0].w[REP_OFF] & 0x7ffffff, chain);
    EXPECT_EQ(dev->drawn_prims[1].w[REP_WH], 0u);
    // The request is only noted. Moving textures now would change offsets that records of this
    // picture already hold, so the work waits for the next picture.
    EXPECT_EQ(pack_stats().compactions, 0u);
    picture(); // A was last used 131 pictures ago: dropped, B moves down
    Ps2GpuPackStats s = pack_stats();
    EXPECT_EQ(s.compactions, 1u);
    EXPECT_EQ(s.compacted_out, 1u);
    dev->drawn_prims.clear();
    textured(96, 0, 0);
    textured(128, 8, 0);
    ps2_gpu_flush(gpu);
    ASSERT_EQ(dev->drawn_prims.size(), 2u);
    EXPECT_EQ(dev->drawn_prims[0].w[REP_OFF] & 0x7ffffff, 0u);
    // With A gone, B starts at 0 and C takes the freed place at 341. The texels are compared as
    // well, because an offset could be right while the data had not been moved along with it.
    EXPECT_EQ(dev->drawn_prims[1].w[REP_OFF] & 0x7ffffff, chain);
    EXPECT_EQ(dev->drawn_prims[1].w[REP_WH], 16u | 16u << 16);
    EXPECT_EQ(buf4(0, 256), rb) << "B where the shader now reads it";
    EXPECT_EQ(buf4(uint32_t(chain), 256), rc);
    EXPECT_EQ(pack_stats().loaded, 3u);
}

// When one texture alone is larger than the buffer, compacting cannot make room for it. The
// renderer must see that, say so once per texture and keep the original, or it would try again in
// each of the thirty pictures.
TEST_F(Rep, ReplacementLargerThanTheWholeBufferIsRefusedOnceAndNeverCompacts) {
    make();
    const auto ga = texels_of(5), gb = texels_of(6);
    const auto ra = texels_of(15, 16, 16), rb = texels_of(16, 16, 16);
    make_pack({{name_of(ga), ra}, {name_of(gb), rb}}, 16);
    const uint64_t chain = 256 + 64 + 16 + 4 + 1;
    ps2_gpu_set_texpack(gpu, pack, nullptr);
    ps2_gpu_texpack_wait(gpu);
    // The buffer shrinks below one texture after the cache has decoded both.
    ps2_gpu_set_texture_budgets(gpu, 0, (chain - 1) * 4);
    context(frame_reg(0, 1));
    put(64, ga);
    put(96, gb);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 30; ++i) {
        textured(64, 0, 0);
        textured(96, 8, 0);
        ps2_gpu_flush(gpu);
        picture();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    char a[17], b[17];
    std::snprintf(a, sizeof a, "%016llx", static_cast<unsigned long long>(name_of(ga)));
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(name_of(gb)));
    const std::string tail = " is 16x16, more than the 0 MiB the GPU holds for replacements (kept the original)\n";
    // The text is compared whole, which also checks that no line came twice. 1360 bytes rounded
    // down to MiB print as 0.
    EXPECT_EQ(err, "texture pack: " + std::string(a) + tail + "texture pack: " + std::string(b) + tail);
    const Ps2GpuPackStats s = pack_stats();
    EXPECT_EQ(s.compactions, 0u);
    EXPECT_EQ(s.loaded, 0u);
    EXPECT_EQ(s.lookups, 2u) << "looked up once: the answer stays";
    for (const Word30& p : dev->drawn_prims)
        EXPECT_EQ(p.w[REP_WH], 0u);
}

TEST_F(Rep, ExportWritesEachTextureOnceInItsThirdPicture) {
    const auto game = texels_of(8);
    const std::string file = (dir / "export").string() + "/" + [&] {
        char n[32];
        std::snprintf(n, sizeof n, "%016llx.png", static_cast<unsigned long long>(name_of(game)));
        return std::string(n);
    }();
    // The second run is a new renderer over the same export folder. It has no memory of the first,
    // so only the file on disk can keep it from writing the texture again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        make();
        ps2_gpu_set_texpack(gpu, nullptr, (dir / "export").c_str());
        context(frame_reg(0, 1));
        put(64, game);
        for (int pic = 1; pic <= 5; ++pic) {
            picture();
            textured(64, 0, 0);
            textured(64, 8, 0);
            ps2_gpu_flush(gpu);
            if (run == 0) {
                // The texture is drawn twice in each picture, so counting draws would write the
                // file in picture 2. It must appear in picture 3, and be there as soon as the
                // flush returns.
                EXPECT_EQ(std::filesystem::exists(file), pic >= 3) << pic;
            }
        }
        EXPECT_EQ(pack_stats().exported, run == 0 ? 1u : 0u) << "an existing file is never written again";
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
    }
    uint32_t wd = 0, ht = 0;
    Ps2TexPack* back = ps2_texpack_new();
    const std::string base = std::filesystem::path(file).filename().string();
    const char* list[] = {base.c_str()};
    char text[200] = "";
    ASSERT_GT(ps2_texpack_add_dir(back, (dir / "export").c_str(), list, 1, text, sizeof text), 0u) << text;
    // Reading the file back through a pack shows that an export can be used as a pack as it
    // stands: the name is found and the texels, alpha included, are those of the game. The caller
    // owns the loaded texels and releases them with free.
    uint8_t* t = ps2_texpack_load(back, name_of(game), &wd, &ht);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(t, t + game.size()), game);
    std::free(t);
    ps2_texpack_close(back);
}

TEST_F(Rep, UpscaledCopyReplacesATextureUsedInThreePictures) {
    for (int style : {0, 1}) {
        SCOPED_TRACE(style);
        make();
        ps2_gpu_set_upscale(gpu, 2, style);
        context(frame_reg(0, 1));
        put(64, texels_of(10));
        uint32_t wh = 0;
        int pictures = 0;
        // The upscaled copy is made by a worker thread, so the number of pictures it takes is not
        // fixed. The loop draws on until a replacement shows, sleeping a millisecond per round,
        // and gives up after 4000 rounds.
        for (; pictures < 4000 && wh == 0; ++pictures) {
            picture();
            dev->drawn_prims.clear();
            textured(64, 0, 0);
            ps2_gpu_flush(gpu);
            ASSERT_EQ(dev->drawn_prims.size(), 1u);
            wh = dev->drawn_prims[0].w[REP_WH];
            if (pictures < 3) {
                EXPECT_EQ(wh, 0u) << "the original until the upscaled one is ready";
            }
            if (wh == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // 8 x 8 at factor 2 is 16 x 16, with mip levels down to 1 x 1, the last being level 4.
        EXPECT_EQ(wh, 16u | 16u << 16);
        EXPECT_EQ(dev->drawn_prims[0].w[REP_OFF] >> 27, 4u);
        const Ps2GpuPackStats s = pack_stats();
        EXPECT_EQ(s.upscale_asked, 1u);
        EXPECT_EQ(s.upscaled, 1u);
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
    }
}

// Ten textures used in three pictures each queue ten jobs at factor 8, most likely more than are
// finished by the next line. Turning the upscaler off and destroying the renderer must both return
// without waiting for a replacement to be used.
TEST_F(Rep, StoppingTheUpscalerWithJobsQueuedDropsThem) {
    make();
    ps2_gpu_set_upscale(gpu, 8, 0);
    context(frame_reg(0, 1));
    for (uint32_t i = 0; i < 10; ++i)
        put(64 + 32 * i, texels_of(20 + i));
    for (int pic = 0; pic < 3; ++pic) {
        picture();
        for (uint32_t i = 0; i < 10; ++i)
            textured(64 + 32 * i, 0, 0);
        ps2_gpu_flush(gpu);
    }
    EXPECT_EQ(pack_stats().upscale_asked, 10u);
    ps2_gpu_set_upscale(gpu, 0, 0); // stops at once, whatever is queued
    ps2_gpu_destroy(gpu);
    gpu = nullptr;
}

TEST_F(Rep, NamingLogHasALinePerFreshNaming) {
    make();
    const std::string log = (dir / "naming.log").string();
    // A log that cannot be opened, here because its folder does not exist, is reported by 0 and
    // must not stop a later call with a good path.
    EXPECT_EQ(ps2_gpu_set_naming_log(gpu, (dir / "no" / "such" / "x.log").c_str()), 0);
    ASSERT_EQ(ps2_gpu_set_naming_log(gpu, log.c_str()), 1);
    // No pack is given. The export folder alone is reason enough for the renderer to name
    // textures, which is what fills the log.
    ps2_gpu_set_texpack(gpu, nullptr, (dir / "export").c_str());
    context(frame_reg(0, 1));
    const auto game = texels_of(11);
    put(64, game);
    picture();
    textured(64, 0, 0);
    textured(64, 8, 0);
    ps2_gpu_flush(gpu);
    // The log has to be closed before it is read, or its lines might still sit in a buffer.
    EXPECT_EQ(ps2_gpu_set_naming_log(gpu, ""), 0) << "an empty path closes the log";
    std::FILE* f = std::fopen(log.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[400] = "";
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    char want[400];
    std::snprintf(want, sizeof want,
                  "pic=1 tbp=64 tbw=1 psm=0 tw=3 th=3 zone=0x0@0,0 clut_loads=%llu clut=0000000000000000 texa=000000 "
                  "own=%016llx name=%016llx match=0 area=0x0\n",
                  static_cast<unsigned long long>(gs.clut_loads), static_cast<unsigned long long>(name_of(game)),
                  static_cast<unsigned long long>(name_of(game)));
    EXPECT_STREQ(line, want);
    // The texture was drawn twice but only the first draw had to name it, so the log must end
    // after one line.
    EXPECT_EQ(std::fgets(line, sizeof line, f), nullptr) << "one naming for one texture";
    std::fclose(f);
}

} // namespace

TEST_F(Rep, CacheSmallerThanOnePicturesTexturesStillHandsEachOut) {
    // Room for one decoded texture, three drawn in every picture, and decode
    // threads quicker than the renderer's way from one texture to the next
    // (each draw is followed by a wait): a texture decoded for the renderer
    // must stay until the renderer has come back for it, or each decode
    // drops the one before and no replacement is ever shown.
    make();
    const std::vector<uint8_t> game[3] = {texels_of(41), texels_of(42), texels_of(43)};
    make_pack({{name_of(game[0]), texels_of(51, 16, 16)},
               {name_of(game[1]), texels_of(52, 16, 16)},
               {name_of(game[2]), texels_of(53, 16, 16)}},
              16);
    // One texture with its levels: 341 words, or 1364 bytes. The cache holds just that and has one
    // decoding thread.
    const uint64_t chain = 4 * (256 + 64 + 16 + 4 + 1);
    ps2_gpu_set_texpack_cache(gpu, chain, 1);
    ps2_gpu_set_texpack(gpu, pack, nullptr);
    context(frame_reg(0, 1));
    for (int i = 0; i < 3; ++i)
        put(64 + 32 * uint32_t(i), game[i]);
    int shown = 0;
    for (int pic = 0; pic < 12; ++pic) {
        picture();
        // Started anew in each picture, so only the last one counts. The earlier pictures give the
        // cache time to hand the three textures over one by one.
        shown = 0;
        for (int i = 0; i < 3; ++i) {
            dev->drawn_prims.clear();
            textured(64 + 32 * uint32_t(i), 8 * i, 0);
            ps2_gpu_flush(gpu);
            ASSERT_EQ(dev->drawn_prims.size(), 1u);
            shown += dev->drawn_prims[0].w[REP_WH] != 0;
            // Lets the decoder finish before the next texture is asked for. This brings about the
            // hard case each time and does not leave it to the threads' timing.
            ps2_gpu_texpack_wait(gpu);
        }
    }
    EXPECT_EQ(shown, 3) << "replacements shown in the twelfth picture";
    EXPECT_LE(pack_stats().cache_on_demand, 6u) << "decoded again and again";
}

// ---- Names under random uploads, moves and CLUT loads ----

namespace {

using tvk_rand_tex::Rng;

// One step of a random run; the same list drives the model and the renderer.
struct Step {
    enum Kind { upload, move, clut, draw, picture } kind;
    uint32_t slot = 0, content = 0, tbp = 0, cbp = 0;
    uint32_t u0 = 0, v0 = 0, u1 = 0, v1 = 0; // texels shown, [u0, u1) x [v0, v1)
    bool movie = false; // a draw of new texels in each picture, which the pack lacks
    uint64_t other = 0; // TCC, TFX and CBP of a draw: no part of what it shows
};

struct Slot {
    tvk_rand_tex::Texture t;
    uint32_t content = 0;
};

// Texture slots of random formats and sizes up to 32 x 32 at page-aligned
// places off page 0 (the frame), their contents from a few seeds each so
// that uploads repeat bytes, and CLUT sources of which two hold one CLUT.
struct RandomRun {
    std::vector<Slot> slots;
    std::vector<Step> steps;
    std::vector<uint32_t> cluts; // CBPs of 16 x 16 PSMCT32 CLUTs
    uint64_t seed;

    // Everything is drawn from the seed here, before anything runs, so the model and the renderer
    // can be taken through the very same list. A failing seed can be repeated on its own.
    explicit RandomRun(uint64_t s) : seed(s) {
        Rng r(s);
        for (int i = 0; i < 6; ++i) {
            Slot sl;
            sl.t = tvk_rand_tex::random_texture(r, 5, true);
            // 8 pages apart, each texture within its first two pages; half
            // of them off a page's start.
            sl.t.tbp = 32 * (1 + 8 * uint32_t(i)) + (r.below(2) ? r.below(32) : 0);
            sl.t.tbw = 1 + r.below(2);
            sl.t.loads.clear();
            sl.t.own_load = false;
            slots.push_back(sl);
        }
        // One page each, from page 60 on. Slots start on page 41 at the highest and moves on page
        // 47, so neither uploads nor moves write over a CLUT source.
        cluts = {32 * 60, 32 * 61, 32 * 62};
        // Movie texels are numbered from 1000 upwards, each used once. Ordinary uploads use 0 to
        // 2, so the two kinds cannot repeat each other's content.
        uint32_t fresh = 1000;
        for (int n = 0; n < 200; ++n) {
            Step st;
            // Sixteen equal chances: 3 for an upload, 1 for a move, 2 for a CLUT load, 8 for a
            // draw and 2 for a picture, where one in three of the last value becomes a movie
            // instead. A movie adds thirty steps in one go, so a run has 200 steps or more.
            const uint32_t k = r.below(16);
            st.slot = r.below(uint32_t(slots.size()));
            if (k == 15 && r.one_in(3)) {
                // New texels in each of ten pictures in a row, as a movie does.
                for (int i = 0; i < 10; ++i) {
                    Step up = st, dr = st, pic = st;
                    up.kind = Step::upload;
                    up.content = fresh++;
                    dr.kind = Step::draw;
                    dr.movie = true;
                    dr.u1 = 1u << slots[st.slot].t.tw;
                    dr.v1 = 1u << slots[st.slot].t.th;
                    pic.kind = Step::picture;
                    steps.insert(steps.end(), {up, dr, pic});
                }
                continue;
            }
            if (k < 3) {
                st.kind = Step::upload;
                st.content = r.below(3);
            } else if (k < 4) {
                st.kind = Step::move;
                // Elsewhere, same content: page aligned or not.
                st.tbp = 32 * (1 + 8 * r.below(6) + 4 + r.below(3)) + (r.below(2) ? r.below(32) : 0);
            } else if (k < 6) {
                st.kind = Step::clut;
                st.cbp = cluts[r.below(3)];
            } else if (k < 14) {
                st.kind = Step::draw;
                // Random TCC, TFX and CBP values. They change how a texture is blended and where a
                // CLUT would be loaded from, not the texels decoded now, so the name must stay the
                // same.
                st.other =
                    uint64_t(r.below(2)) << 34 | uint64_t(r.below(4)) << 35 | uint64_t(r.below(0x4000)) << 37;
                const Slot& sl = slots[st.slot];
                const uint32_t w = 1u << sl.t.tw, h = 1u << sl.t.th;
                st.u1 = w;
                st.v1 = h;
                if (r.one_in(3)) { // a part of the texture
                    st.u0 = r.below(w);
                    st.v0 = r.below(h);
                    // The part is at least one texel wide and never passes the edge. With w 8 and
                    // u0 6, below(2) gives 0 or 1, so u1 is 7 or 8.
                    st.u1 = st.u0 + 1 + r.below(w - st.u0);
                    st.v1 = st.v0 + 1 + r.below(h - st.v0);
                }
            } else {
                st.kind = Step::picture;
            }
            steps.push_back(st);
        }
    }
};

class RepRandom : public Rep {
protected:
    // Where each slot is now: moves change the place, not the texels.
    std::vector<uint32_t> places;

    // A fresh GS over the run's memory, each slot holding its first content.
    void begin(const RandomRun& run) {
        // Called once for the model and once for the renderer, which both have to start from
        // identical memory. The renderer is created after this, so its hooks go into the GS set up
        // here.
        ps2_gs_init(&gs, mem.data());
        Rng r(run.seed ^ 0x5a5a);
        tvk_rand_tex::fill_memory(r, mem.data(), PS2_GS_MEM_WORDS);
        // 2048 words are page 0, where the frame is drawn.
        std::fill(mem.begin(), mem.begin() + 2048, 0);
        // CLUT sources 0 and 1 hold one CLUT.
        for (uint32_t i = 0; i < 2048; ++i)
            mem[size_t(run.cluts[1]) * 64 + i] = mem[size_t(run.cluts[0]) * 64 + i];
        places.clear();
        for (const Slot& s : run.slots)
            places.push_back(s.t.tbp);
        current.assign(run.slots.size(), 0);
        for (size_t i = 0; i < run.slots.size(); ++i)
            write_texels(run.slots[i].t, places[i], 0);
    }
    void write_texels(const tvk_rand_tex::Texture& t, uint32_t tbp, uint32_t content) {
        // The texels follow from the content number, format and size, not from the address. The
        // same content written at another place gives the same texels and name, which the moves
        // below depend on.
        Rng r(uint64_t(content) * 7919 + t.psm * 31 + t.tw * 1000 + t.th);
        const uint32_t w = 1u << t.tw, h = 1u << t.th;
        const uint32_t bits = ps2_gs_psm_bits(t.psm);
        // Shifting a 32-bit value by 32 is undefined, so the 32-bit formats get their mask
        // directly. For 8 bits it is 0xFF.
        const uint32_t mask = bits == 32 ? ~0u : (1u << bits) - 1;
        if (gs.hooks.on_changed)
            gs.hooks.on_changed(gs.hooks.user, tbp, tbp + 32 * 4);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                ps2_gs_write_pixel(mem.data(), t.psm, tbp, t.tbw, x, y, uint32_t(r.next()) & mask);
    }
    uint64_t tex0(const Slot& s, uint32_t tbp) const {
        tvk_rand_tex::Texture t = s.t;
        t.tbp = tbp;
        return t.tex0();
    }
    // Applies one step; for a draw, the name the model gives its texels (with
    // the whole texture's name beside it for a part) and, with a renderer,
    // the Prim record it drew.
    void apply(const RandomRun& run, const Step& st, bool renderer, uint64_t* own, uint64_t* whole,
               std::vector<uint8_t>* texels, Word30* rec) {
        const Slot& sl = run.slots[st.slot];
        switch (st.kind) {
        case Step::upload:
            // The caller notes the new content in current after this step. A later move that has
            // to write the texels again takes it from there.
            write_texels(sl.t, places[st.slot], st.content);
            return;
        case Step::move:
            // The same texels at another place, as an upload: from page to
            // page the two pages under the texture go whole.
            if (places[st.slot] % 32 == 0 && st.tbp % 32 == 0) {
                if (gs.hooks.on_changed)
                    gs.hooks.on_changed(gs.hooks.user, st.tbp, st.tbp + 64);
                std::memmove(&mem[size_t(st.tbp) * 64], &mem[size_t(places[st.slot]) * 64], 4096 * 4);
            } else {
                write_texels(sl.t, st.tbp, current[st.slot]);
            }
            places[st.slot] = st.tbp;
            return;
        case Step::clut:
            // Writing TEX0 is what loads the CLUT into the GS. The model does it as well, because
            // ps2_texpack_decode takes the colours from that same GS.
            w(PS2_GS_TEX0_1, tvk_rand_tex::tex0_of(0, 1, PS2_PSMT8, 0, 0, 0, 0, st.cbp, 0, 0, 1));
            return;
        case Step::picture:
            if (renderer)
                picture();
            return;
        case Step::draw:
            break;
        }
        // Clears bits 34 to 50, which are TCC (1 bit), TFX (2) and CBP (14), and puts the step's
        // random values there.
        const uint64_t t0 = (tex0(sl, places[st.slot]) & ~(uint64_t(0x1ffff) << 34)) | st.other;
        const uint32_t W = 1u << sl.t.tw, H = 1u << sl.t.th;
        std::vector<uint8_t> all(size_t(W) * H * 4);
        // Decoded straight from GS memory by the pack library, with no renderer involved. That
        // makes it the measure for what the renderer names.
        ASSERT_EQ(ps2_texpack_decode(&gs, t0, sl.t.texa, nullptr, all.data()), 1);
        *whole = ps2_texpack_hash(all.data(), W, H);
        const uint32_t aw = st.u1 - st.u0, ah = st.v1 - st.v0;
        texels->resize(size_t(aw) * ah * 4);
        // Copies the shown part row by row. With W 8, u0 2 and v0 1 the first row starts at texel
        // 1 * 8 + 2 = 10. For a draw of the whole texture, own and whole come out equal.
        for (uint32_t y = 0; y < ah; ++y)
            std::memcpy(texels->data() + size_t(y) * aw * 4, &all[(size_t(st.v0 + y) * W + st.u0) * 4], size_t(aw) * 4);
        *own = ps2_texpack_hash(texels->data(), aw, ah);
        if (!renderer)
            return;
        w(PS2_GS_TEX0_1, t0);
        w(PS2_GS_TEXA, sl.t.texa);
        w(PS2_GS_CLAMP_1, 0);
        w(PS2_GS_TEX1_1, 0);
        w(PS2_GS_PRIM, 6 | 1 << 4 | 1 << 8);
        w(PS2_GS_RGBAQ, 0x80808080);
        w(PS2_GS_UV, uint64_t(16 * st.u0) | uint64_t(16 * st.v0) << 16);
        xy(PS2_GS_XYZ2, 0, 0);
        w(PS2_GS_UV, uint64_t(16 * st.u1) | uint64_t(16 * st.v1) << 16);
        xy(PS2_GS_XYZ2, 8 * 16, 8 * 16);
        // Emptied first, so that a flush that draws nothing fails the size check and does not pass
        // with the record of the draw before.
        dev->drawn_prims.clear();
        ps2_gpu_flush(gpu);
        ASSERT_EQ(dev->drawn_prims.size(), 1u);
        *rec = dev->drawn_prims[0];
    }
    std::vector<uint32_t> current; // the content each slot holds
    uint64_t totals[7] = {};       // the pack statistics of all runs, to show what they went through

    // A 2 x 2 replacement telling its index apart, alpha on the PNG scale.
    static std::vector<uint8_t> stand_in(uint32_t i) {
        std::vector<uint8_t> t;
        for (uint32_t k = 0; k < 4; ++k)
            t.insert(t.end(), {uint8_t(i), uint8_t(i >> 8), uint8_t(k * 60), 128});
        return t;
    }

    // One seed; `held` keeps the cache's decoding held until step `release`,
    // with `budget` bytes and `workers` threads, instead of waiting for the
    // preload before the run.
    void run_seed(uint64_t seed, bool held, uint32_t release, uint64_t budget, int workers) {
        // The run has two passes over one list of steps. The first, without a renderer, finds the
        // name and texels of each draw; a pack is then built for some of those names. The second
        // draws with the renderer and compares. After it come settling pictures, then checks of
        // the exported files and of the usage file.
        const RandomRun run(seed);
        const std::string what = "seed " + std::to_string(seed);
        // The model: every draw's names, and each name's texels.
        begin(run);
        std::map<uint64_t, std::vector<uint8_t>> content;
        std::vector<uint64_t> own_of(run.steps.size()), whole_of(run.steps.size());
        for (size_t n = 0; n < run.steps.size(); ++n) {
            const Step& st = run.steps[n];
            std::vector<uint8_t> tx;
            Word30 rec{};
            apply(run, st, false, &own_of[n], &whole_of[n], &tx, &rec);
            if (st.kind == Step::upload)
                current[st.slot] = st.content;
            if (st.kind == Step::draw) {
                // Names are only useful if one name stands for one content. When a name comes up
                // again, its texels must be the ones seen before.
                auto [at, fresh] = content.emplace(own_of[n], tx);
                ASSERT_TRUE(fresh || at->second == tx) << what << ": two contents named " << std::hex << own_of[n];
            }
        }
        // A pack for about two names in three, each its own stand-in.
        std::vector<std::pair<uint64_t, std::vector<uint8_t>>> files;
        std::map<uint64_t, std::vector<uint8_t>> rep_of_name;
        {
            std::set<uint64_t> names;
            // A part has two names it may be found by, its own and the whole texture's, so both
            // are candidates. Movie draws are left out, which makes sure that the pack lacks them.
            for (size_t n = 0; n < run.steps.size(); ++n)
                if (run.steps[n].kind == Step::draw && !run.steps[n].movie) {
                    names.insert(own_of[n]);
                    names.insert(whole_of[n]);
                }
            uint32_t i = 0;
            // Counting from 1, every third name is skipped: 1 and 2 get a file, 3 does not. The
            // gaps are needed to see that textures without a replacement stay as they are.
            for (uint64_t name : names)
                if (++i % 3 != 0) {
                    files.push_back({name, stand_in(i)});
                    rep_of_name[name] = stand_in(i);
                }
        }
        std::filesystem::remove_all(dir / "pack");
        std::filesystem::remove_all(dir / "export");
        std::filesystem::remove(dir / "usage.txt");
        std::filesystem::create_directories(dir / "pack");
        std::filesystem::create_directories(dir / "export");
        // The pack of the run before. Its renderer was destroyed at the end of that run, so
        // nothing uses it any more.
        ps2_texpack_close(pack);
        pack = nullptr;
        make_pack(files, 2);

        // The renderer over the same steps.
        begin(run);
        make();
        ps2_gpu_set_texture_budgets(gpu, 0, 1u << 20); // a small Buf 4 for the recording device
        if (held) {
            ps2_gpu_set_texpack_cache(gpu, budget, workers);
        }
        ps2_gpu_set_texpack_usage(gpu, (dir / "usage.txt").c_str());
        ps2_gpu_set_texpack(gpu, pack, (dir / "export").c_str());
        ps2gpu::TexCache* cache = ps2gpu::rep_of(gpu)->cache.get();
        ASSERT_NE(cache, nullptr);
        // Held, nothing is decoded until the chosen step, so replacements turn up in the middle of
        // the run, while textures change. Not held, the whole pack is ready before the first draw.
        if (held)
            cache->hold_decoding(true);
        else
            ps2_gpu_texpack_wait(gpu);
        context(frame_reg(0, 1));
        // The names drawn that the pack has, and those of the settled pictures.
        std::set<uint64_t> asked, settled;
        // False for a texture the pack has that is drawn as it is.
        auto expect_rep = [&](const Word30& rec, uint64_t own, uint64_t whole, size_t n) {
            // The name of the part shown comes first, that of the whole texture second. During the
            // run a missing replacement is allowed, as it may not be decoded yet, and the result
            // is ignored; a wrong one fails here. Step numbers past the end of the list mark the
            // settling draws.
            const uint64_t name = rep_of_name.count(own) ? own : whole;
            const bool has = rep_of_name.count(name) != 0, settling = n >= run.steps.size();
            if (has)
                (settling ? settled : asked).insert(name);
            const uint32_t wh = rec.w[REP_WH];
            if (wh == 0)
                return !has;
            EXPECT_TRUE(has) << what << " step " << n << ": replaced, but the pack lacks " << std::hex << own;
            EXPECT_EQ(wh, 2u | 2u << 16) << what << " step " << n;
            EXPECT_EQ(buf4(rec.w[REP_OFF] & 0x7ffffff, 4), rep_of_name[name])
                << what << " step " << n << ": another texture's stand-in for " << std::hex << name;
            return true;
        };
        for (size_t n = 0; n < run.steps.size(); ++n) {
            if (held && n == release)
                cache->hold_decoding(false);
            const Step& st = run.steps[n];
            uint64_t own = 0, whole = 0;
            std::vector<uint8_t> tx;
            Word30 rec{};
            apply(run, st, true, &own, &whole, &tx, &rec);
            if (st.kind == Step::upload)
                current[st.slot] = st.content;
            if (st.kind == Step::draw) {
                // Both passes must agree on the name. A difference would mean that the renderer
                // had changed texture memory or the CLUT, and later comparisons would tell
                // nothing.
                ASSERT_EQ(own, own_of[n]) << what << " step " << n << ": the model and the renderer's GS differ";
                expect_rep(rec, own, whole, n);
            }
            // A failed ASSERT inside apply only leaves apply, so the run has to be ended from
            // here.
            if (testing::Test::HasFatalFailure())
                return;
        }
        if (held)
            cache->hold_decoding(false);
        ps2_gpu_texpack_wait(gpu);
        // Settled: pictures without uploads until every texture the pack has
        // stands in by its name. A cache too small for the textures in flight
        // may drop one decoded before the renderer asks for it again, so
        // that takes a few pictures; each places at least one.
        int misses = -1, pictures = 0;
        // Ends as soon as one picture has no miss, and after 40 at the latest, so that a
        // replacement that never arrives is reported and does not hang the test.
        for (; misses != 0 && pictures < 40; ++pictures) {
            picture();
            misses = 0;
            for (size_t i = 0; i < run.slots.size(); ++i) {
                Step st;
                st.kind = Step::draw;
                st.slot = uint32_t(i);
                st.u1 = 1u << run.slots[i].t.tw;
                st.v1 = 1u << run.slots[i].t.th;
                uint64_t own = 0, whole = 0;
                std::vector<uint8_t> tx;
                Word30 rec{};
                apply(run, st, true, &own, &whole, &tx, &rec);
                // Settling draws can be exported too, and may show whole textures the run only
                // drew in part, so their texels are added to the model.
                content.emplace(own, tx);
                misses += expect_rep(rec, own, whole, run.steps.size() + i) ? 0 : 1;
            }
            ps2_gpu_texpack_wait(gpu);
        }
        EXPECT_EQ(misses, 0) << what << ": textures the pack has still drawn as they are after " << pictures
                             << " pictures";
        // Each exported file holds the texels of its name.
        size_t files_exported = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir / "export")) {
            ++files_exported;
            // The name is read back from the file name; strtoull stops at the dot before the
            // extension.
            const uint64_t name = std::strtoull(e.path().filename().c_str(), nullptr, 16);
            ASSERT_TRUE(content.count(name)) << what << ": exported a name never drawn " << e.path();
            const std::string base = e.path().filename().string();
            const char* list[] = {base.c_str()};
            Ps2TexPack* back = ps2_texpack_new();
            char text[200] = "";
            ASSERT_GT(ps2_texpack_add_dir(back, (dir / "export").c_str(), list, 1, text, sizeof text), 0u) << text;
            uint32_t wd = 0, ht = 0;
            uint8_t* t = ps2_texpack_load(back, name, &wd, &ht);
            ASSERT_NE(t, nullptr);
            std::vector<uint8_t> want = content[name];
            // Alpha above 128 does not survive the file's scale, where 128 is already full
            // opacity. The expected texels are held to that: 200 becomes 128, and 90 stays 90.
            for (size_t k = 3; k < want.size(); k += 4)
                want[k] = want[k] >= 128 ? 128 : want[k];
            EXPECT_EQ(std::vector<uint8_t>(t, t + size_t(wd) * ht * 4), want) << what << " " << base;
            std::free(t);
            ps2_texpack_close(back);
        }
        EXPECT_GT(files_exported, 0u) << what;
        // The usage file: what was asked for, each once, with its size; every
        // texture of the settled pictures, and only textures drawn.
        asked.insert(settled.begin(), settled.end());
        // Saving returns 0 when no texture of the pack was asked for, and then there is no file to
        // read.
        ASSERT_EQ(ps2_gpu_texpack_usage_save(gpu), asked.empty() ? 0 : 1) << what;
        std::vector<ps2gpu::TexUsage> rows;
        if (!asked.empty()) {
            ASSERT_TRUE(ps2gpu::texusage_read((dir / "usage.txt").c_str(), ps2_texpack_count(pack), &rows)) << what;
        }
        std::set<uint64_t> listed;
        for (const ps2gpu::TexUsage& u : rows) {
            listed.insert(u.name);
            EXPECT_TRUE(asked.count(u.name)) << what << ": listed but never drawn " << std::hex << u.name;
            // Four bytes for each of the five texels of a 2 x 2 texture and its 1 x 1 level, 20 in
            // all.
            EXPECT_EQ(u.bytes, 4u * 5u) << what << ": a 2 x 2 stand-in and its 1 x 1 level";
        }
        // Only the settled names are sure to be listed. A texture drawn once during the run may
        // have been gone before the renderer came to ask for it.
        for (uint64_t n : settled)
            EXPECT_TRUE(listed.count(n)) << what << ": drawn but not listed " << std::hex << n;
        EXPECT_EQ(rows.size(), listed.size()) << what << ": a name listed twice";
        const Ps2GpuPackStats ps = pack_stats();
        // The order has to match the printf at the end of the test, which prints totals by index.
        const uint64_t seen[] = {ps.named, ps.zone_hits, ps.moved_hits, ps.streamed_skips, ps.cache_evicted,
                                 ps.replaced_prims, ps.exported};
        for (size_t i = 0; i < 7; ++i)
            totals[i] += seen[i];
        ps2_gpu_destroy(gpu);
        gpu = nullptr;
    }
};

// Without held decoding the pack is decoded before the run; with it, the
// replacements arrive while uploads go on, through a small cache that
// evicts, and never one for texels it was not named by.
TEST_F(RepRandom, EveryDrawIsReplacedByTheNameOfItsTexels) {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    const uint64_t ci_seeds = 6; // several times slower under the sanitizers
#else
    const uint64_t ci_seeds = 40;
#endif
    const tvk_rand_tex::Seeds s = tvk_rand_tex::seeds_from("TVK_TEXNAMES_SEEDS", 1, ci_seeds);
    // Stops after the first seed that fails, so its messages are not buried under those of later
    // ones.
    for (uint64_t seed = s.first; seed < s.first + s.count && !HasFailure(); ++seed) {
        Rng r(seed * 31 + 7);
        run_seed(seed, false, 0, 0, 0);
        run_seed(seed, true, r.below(200), 20 * (1 + r.below(4)), 1 + int(r.below(4)));
    }
    std::printf("%llu seeds: named %llu, zone hits %llu, moved hits %llu, streamed skips %llu, evicted %llu, "
                "replaced %llu, exported %llu\n",
                (unsigned long long)s.count, (unsigned long long)totals[0], (unsigned long long)totals[1],
                (unsigned long long)totals[2], (unsigned long long)totals[3], (unsigned long long)totals[4],
                (unsigned long long)totals[5], (unsigned long long)totals[6]);
}

} // namespace
