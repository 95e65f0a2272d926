// The Vulkan device on the software driver with the validation layer on:
// every test ends with no API error and no validation message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gpu/gpu_device.h"
#include "gpu/vk_choice.h"

namespace {

using namespace ps2gpu;
namespace vc = ps2gpu::vkchoice;


constexpr uint32_t v13 = (1u << 22) | (3u << 12);
constexpr uint32_t v12 = (1u << 22) | (2u << 12) | 190;

TEST(VkChoice, DevicePick) {
    struct Case {
        const char* what;
        std::vector<vc::DeviceFacts> devices;
        bool software;
        int chosen;
        std::string refusals;
    };
    const Case cases[] = {
        {"equal scores: the first listed",
         {{"a", v13, vc::type_integrated, true, true}, {"b", v13, vc::type_integrated, true, true}}, false, 0, ""},
        {"discrete before integrated before CPU",
         {{"cpu", v13, vc::type_cpu, true, true},
          {"igpu", v13, vc::type_integrated, true, true},
          {"dgpu", v13, vc::type_discrete, true, true}},
         false, 2, ""},
        {"software prefers the CPU device",
         {{"dgpu", v13, vc::type_discrete, true, true}, {"cpu", v13, vc::type_cpu, true, true}}, true, 1, ""},
        {"software without a CPU device: the first GPU",
         {{"igpu", v13, vc::type_integrated, true, true}, {"dgpu", v13, vc::type_discrete, true, true}}, true, 0,
         ""},
        {"Vulkan 1.2 never, whatever its type",
         {{"old", v12, vc::type_discrete, true, true}, {"cpu", v13, vc::type_cpu, true, true}}, false, 1,
         "device old refused: Vulkan 1.2.190 below 1.3.0\n"},
        {"missing features",
         {{"x", v13, vc::type_discrete, false, true}, {"y", v13, vc::type_discrete, true, false}}, false, -1,
         "device x refused: no dynamicRendering\ndevice y refused: no fragmentStoresAndAtomics\n"},
        {"no device at all", {}, false, -1, ""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(vc::pick_device(c.devices.data(), c.devices.size(), c.software, &why), c.chosen) << c.what;
        EXPECT_EQ(why, c.refusals) << c.what;
    }
}

TEST(VkChoice, StagedUploadsValue) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"10", false}, {"0", false},
                                                  {"yes", false}, {"", false}, {nullptr, false}};
    for (const auto& [value, on] : cases)
        EXPECT_EQ(vc::staged_uploads(value), on) << (value ? value : "(unset)");
}

TEST(VkChoice, MemoryType) {
    const uint32_t local = vc::mem_device_local, visible = vc::mem_host_visible | vc::mem_host_coherent,
                   cached = visible | vc::mem_host_cached;
    // A discrete-GPU layout: local only, visible, visible and cached.
    const uint32_t types[3] = {local, visible, cached};
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::host_read), 2);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x3, vc::MemoryUse::host_read), 1); // no cached type allowed
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::device_local), 0);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x6, vc::MemoryUse::device_local), -1);
    EXPECT_EQ(vc::pick_memory_fallback(types, 3, 0x6), 1);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::plain), 1);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x1, vc::MemoryUse::plain), -1);
}

TEST(VkChoice, GrownSize) {
    const uint64_t limit = 128 << 20;
    EXPECT_EQ(vc::grown_size(64 << 10, 65 << 10, limit), 128u << 10);
    EXPECT_EQ(vc::grown_size(0, 1024, limit), 1024u);
    EXPECT_EQ(vc::grown_size(100 << 20, (100 << 20) + 1, limit), limit); // doubling kept under the limit
    EXPECT_EQ(vc::grown_size(0, limit + 1, limit), 0u);
}

// ---- the device on lavapipe ----

struct DevDeleter {
    void operator()(Dev* d) const { delete d; }
};
using DevPtr = std::unique_ptr<Dev, DevDeleter>;

DevPtr open_device(std::string* why = nullptr) {
    DevOptions o{1, 1, 0};
    char err[200] = "";
    Dev* d = make_vulkan(o, err, sizeof err);
    if (why)
        *why = err;
    return DevPtr(d);
}

class VkDevice : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        dev = open_device(&why);
        ASSERT_TRUE(dev) << why;
    }
    void TearDown() override {
        for (Image* im : images)
            dev->free_image(im);
        EXPECT_EQ(dev->errors, 0u);
        EXPECT_EQ(dev->messages, 0u);
    }
    Image* image(uint32_t w, uint32_t h) {
        Image* im = dev->make_image(w, h);
        if (im)
            images.push_back(im);
        return im;
    }
    // Fills an image from a word function through Stage 0.
    void fill(Image* im, uint32_t (*f)(uint32_t x, uint32_t y)) {
        uint32_t* s = dev->stage(Stage::frame, uint64_t(im->width) * im->height);
        ASSERT_TRUE(s);
        for (uint32_t y = 0; y < im->height; ++y)
            for (uint32_t x = 0; x < im->width; ++x)
                s[y * im->width + x] = f(x, y);
        dev->begin();
        dev->stage_to_image(Stage::frame, 0, im->width, im, 0, 0, im->width, im->height);
        ASSERT_TRUE(dev->submit());
    }
    std::vector<uint32_t> read(Image* im) {
        uint64_t n = uint64_t(im->width) * im->height;
        uint32_t* s = dev->stage(Stage::readback, n);
        EXPECT_TRUE(s);
        if (!s)
            return {};
        dev->begin();
        dev->image_to_stage(im, 0, 0, im->width, im->height, Stage::readback, 0, im->width);
        EXPECT_TRUE(dev->submit());
        return std::vector<uint32_t>(s, s + n);
    }
    DevPtr dev;
    std::vector<Image*> images;
};

uint32_t pattern(uint32_t x, uint32_t y) { return 0x01000000u * (x & 0xff) + (y << 4) + 7; }
uint32_t pattern2(uint32_t x, uint32_t y) { return ~pattern(x, y); }

TEST_F(VkDevice, Facts) {
    EXPECT_STRNE(dev->name(), "");
    EXPECT_EQ(dev->kind(), 1); // the software rasteriser
    EXPECT_FALSE(dev->interlock());
    EXPECT_TRUE(dev->tiles()); // the tile pass stands in for interlock
    EXPECT_GE(dev->max_dim(), 4096u);
    EXPECT_GE(dev->max_viewport(), 4096u);
    EXPECT_GE(dev->max_storage(), uint64_t(128) << 20);
    Ps2GpuInfo info;
    memset(&info, 0xff, sizeof info);
    dev->info(&info);
    EXPECT_NE(info.vendor_id, 0xffffffffu);
    EXPECT_LT(strlen(info.name), sizeof info.name);
    EXPECT_EQ(info.vram_known, 0u); // no memory budget on this driver
    EXPECT_EQ(info.vram_mib, 0u);
}

TEST_F(VkDevice, StageImageRoundTripAndCopy) {
    Image* a = image(96, 40);
    Image* b = image(96, 40);
    ASSERT_TRUE(a && b);
    fill(a, pattern);
    fill(b, pattern2);
    std::vector<uint32_t> got = read(a);
    ASSERT_EQ(got.size(), 96u * 40);
    for (uint32_t y = 0; y < 40; ++y)
        for (uint32_t x = 0; x < 96; ++x)
            ASSERT_EQ(got[y * 96 + x], pattern(x, y)) << x << "," << y;

    // A rectangle copied between images, and a sub-rectangle read with a row length.
    dev->begin();
    dev->copy_image(a, b, 8, 4, 16, 10);
    ASSERT_TRUE(dev->submit());
    got = read(b);
    for (uint32_t y = 0; y < 40; ++y)
        for (uint32_t x = 0; x < 96; ++x) {
            bool in = x >= 8 && x < 24 && y >= 4 && y < 14;
            ASSERT_EQ(got[y * 96 + x], in ? pattern(x, y) : pattern2(x, y)) << x << "," << y;
        }
    uint32_t* s = dev->stage(Stage::readback, 96 * 40);
    ASSERT_TRUE(s);
    memset(s, 0, 96 * 40 * 4);
    dev->begin();
    dev->image_to_stage(a, 5, 6, 3, 2, Stage::readback, 10, 7);
    ASSERT_TRUE(dev->submit());
    for (uint32_t j = 0; j < 2; ++j)
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(s[10 + j * 7 + i], pattern(5 + i, 6 + j));
    EXPECT_EQ(s[13], 0u); // between the rows nothing is written
}

TEST_F(VkDevice, ScaledUploads) {
    Image* im = image(256, 128);
    ASSERT_TRUE(im);
    fill(im, [](uint32_t, uint32_t) { return 0xdeadbeefu; });
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    for (uint32_t i = 0; i < 2048 * 2; ++i)
        blocks[i] = 0x10000u * (i / 2048) + i % 2048;
    dev->begin();
    dev->stage_to_image_scaled(Stage::blocks, 0, im, 0, 0, 128, 64);     // doubled
    dev->stage_to_image_scaled(Stage::blocks, 2048, im, 128, 0, 64, 32); // plain copy
    dev->stage_to_image_scaled(Stage::blocks, 0, im, 128, 64, 0, 5);     // empty: nothing
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(im);
    for (uint32_t y = 0; y < 128; ++y)
        for (uint32_t x = 0; x < 256; ++x) {
            uint32_t want = 0xdeadbeefu;
            if (x < 128 && y < 64)
                want = (y / 2) * 64 + x / 2;
            else if (x >= 128 && x < 192 && y < 32)
                want = 0x10000u + y * 64 + (x - 128);
            ASSERT_EQ(got[y * 256 + x], want) << x << "," << y;
        }
}

TEST_F(VkDevice, ScaledBatchOfMoreThan1024Blocks) {
    // 1,100 plain block copies: the 1,025th request closes the first batch, whose
    // blits must be done before the scratch slots are filled again.
    Image* im = image(2048, 35 * 32);
    ASSERT_TRUE(im);
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    for (uint32_t i = 0; i < 512; ++i) {
        blocks[i * 2048] = 1000 + i;
        blocks[i * 2048 + 2047] = 5000 + i;
    }
    dev->begin();
    for (uint32_t i = 0; i < 1100; ++i)
        dev->stage_to_image_scaled(Stage::blocks, uint64_t(i % 512) * 2048, im, int(i % 32 * 64), int(i / 32 * 32),
                                   64, 32);
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(im);
    for (uint32_t i = 0; i < 1100; ++i) {
        uint64_t at = uint64_t(i / 32 * 32) * 2048 + i % 32 * 64;
        ASSERT_EQ(got[at], 1000 + i % 512) << i;
        ASSERT_EQ(got[at + 31 * 2048 + 63], 5000 + i % 512) << i;
    }
}

TEST_F(VkDevice, FreeingAnImageDropsItsQueuedScaledCopies) {
    Image* gone = dev->make_image(64, 32);
    Image* kept = image(128, 32);
    ASSERT_TRUE(gone && kept);
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    for (uint32_t i = 0; i < 4096; ++i)
        blocks[i] = i;
    dev->begin();
    dev->stage_to_image_scaled(Stage::blocks, 0, gone, 0, 0, 64, 32);
    dev->stage_to_image_scaled(Stage::blocks, 2048, kept, 0, 0, 64, 32);
    dev->free_image(gone);
    dev->stage_to_image_scaled(Stage::blocks, 0, kept, 64, 0, 64, 32); // a fresh slot, not the freed one's
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(kept);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            ASSERT_EQ(got[y * 128 + x], 2048 + y * 64 + x);
            ASSERT_EQ(got[y * 128 + 64 + x], y * 64 + x);
        }
}

TEST_F(VkDevice, EnsureGrowth) {
    bool grown = false;
    ASSERT_TRUE(dev->ensure(Buf::prims, 64 << 10, &grown));
    EXPECT_TRUE(grown);
    grown = false;
    EXPECT_TRUE(dev->ensure(Buf::prims, 64 << 10, &grown));
    EXPECT_TRUE(dev->ensure(Buf::prims, 100, &grown));
    EXPECT_FALSE(grown);
    ASSERT_TRUE(dev->ensure(Buf::prims, 65 << 10, &grown));
    EXPECT_TRUE(grown);
    grown = false;
    EXPECT_TRUE(dev->ensure(Buf::prims, 128 << 10, &grown)); // doubled to 128 KiB
    EXPECT_FALSE(grown);
    // While recording, growth finishes the recording first and goes on in a new one.
    Image* im = image(8, 8);
    ASSERT_TRUE(im);
    fill(im, pattern);
    dev->begin();
    dev->copy_image(im, im, 0, 0, 8, 8);
    ASSERT_TRUE(dev->ensure(Buf::prims, 1 << 20, &grown));
    EXPECT_TRUE(dev->submit());
}

TEST_F(VkDevice, BadSizesRefused) {
    EXPECT_EQ(dev->make_image(0, 16), nullptr);
    EXPECT_EQ(dev->make_image(dev->max_dim() + 1, 16), nullptr);
    EXPECT_EQ(dev->make_image(16, 0xffffffffu), nullptr);
    bool grown = false;
    EXPECT_FALSE(dev->ensure(Buf::hd_texels, dev->max_storage() + 1, &grown));
    EXPECT_FALSE(grown);
    EXPECT_EQ(dev->stage(Stage::readback, uint64_t(1) << 40), nullptr);
    // Copies outside their image or staging area are dropped.
    Image* im = image(16, 16);
    ASSERT_TRUE(im);
    ASSERT_TRUE(dev->stage(Stage::frame, 256));
    dev->begin();
    dev->stage_to_image(Stage::frame, 0, 16, im, 8, 8, 16, 16);
    dev->stage_to_image(Stage::frame, 200, 16, im, 0, 0, 16, 16);
    dev->image_to_stage(im, -1, 0, 4, 4, Stage::frame, 0, 4);
    dev->copy_image(im, im, 0, 0, 17, 1);
    EXPECT_TRUE(dev->submit());
}

TEST_F(VkDevice, StageWhileRecordingKeepsTheArea) {
    uint32_t* s = dev->stage(Stage::readback, 64);
    ASSERT_TRUE(s);
    dev->begin();
    EXPECT_EQ(dev->stage(Stage::readback, 1 << 20), nullptr);
    EXPECT_EQ(dev->stage(Stage::readback, 64), s);
    EXPECT_TRUE(dev->submit());
}

// ---- drawing through the GS pixel pipeline ----

struct PrimRecord {
    uint32_t w[30];
};
static_assert(sizeof(PrimRecord) == 120);

PrimRecord flat_prim(uint32_t rgba, uint32_t z) {
    PrimRecord p{};
    p.w[1] = rgba;
    p.w[2] = z;
    p.w[4] = (1u << 16) | (1u << 17); // Z test on, always passes: Z is written
    p.w[7] = 0u | (2047u << 16);      // scissor x
    p.w[8] = 0u | (2047u << 16);      // scissor y
    return p;
}

// Two triangles covering GS pixels [x0, x1) x [y0, y1).
void quad(std::vector<Vertex>& v, float x0, float y0, float x1, float y1, uint32_t pid, float s0 = 0, float t0 = 0,
          float s1 = 0, float t1 = 0) {
    auto at = [&](float x, float y, float s, float t) {
        Vertex o{};
        o.x = x + 0.5f;
        o.y = y + 0.5f;
        o.pid = pid;
        o.s = s;
        o.t = t;
        o.q = 1;
        v.push_back(o);
    };
    at(x0, y0, s0, t0);
    at(x1, y0, s1, t0);
    at(x0, y1, s0, t1);
    at(x1, y0, s1, t0);
    at(x1, y1, s1, t1);
    at(x0, y1, s0, t1);
}

class VkDraw : public VkDevice {
protected:
    static constexpr uint32_t W = 64, H = 48;
    void SetUp() override {
        VkDevice::SetUp();
        if (HasFatalFailure())
            return;
        const uint64_t sizes[5] = {64 << 10, 64 << 10, 4 << 20, 1024, 16};
        for (int b = 0; b < 5; ++b)
            ASSERT_TRUE(dev->ensure(Buf(b), sizes[b], nullptr));
        frame = image(W, H);
        zbuf = image(W, H);
        ASSERT_TRUE(frame && zbuf);
        fill(frame, [](uint32_t, uint32_t) { return 0x11111111u; });
        fill(zbuf, [](uint32_t, uint32_t) { return 0u; });
        pass.frame = frame;
        pass.z = zbuf;
        pass.constants.ndc[0] = 2.0f / W;
        pass.constants.ndc[1] = 2.0f / H;
        pass.constants.scale[0] = pass.constants.scale[1] = 1;
        pass.constants.den[0] = pass.constants.den[1] = 1;
        pass.width = W;
        pass.height = H;
        pass.scissor = {0, 0, W, H};
    }
    void send(const std::vector<PrimRecord>& prims, const std::vector<Vertex>& verts) {
        dev->upload(Buf::prims, 0, prims.data(), prims.size() * sizeof(PrimRecord));
        dev->upload(Buf::vertices, 0, verts.data(), verts.size() * sizeof(Vertex));
    }
    void check_gs_memory_pages();
    Image* frame = nullptr;
    Image* zbuf = nullptr;
    Pass pass;
};

// Frame and Z after: prim 0 fills [8, 24) x [4, 20); prim 1 over [16, 40) x [12, 30)
// keeps byte 2 of what is there (FBMSK) and writes a larger Z.
void expect_two_quads(const std::vector<uint32_t>& fb, const std::vector<uint32_t>& zb, uint32_t w, uint32_t h) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            bool in0 = x >= 8 && x < 24 && y >= 4 && y < 20, in1 = x >= 16 && x < 40 && y >= 12 && y < 30;
            uint32_t f = 0x11111111u, z = 0;
            if (in0) {
                f = 0x80c0a060u;
                z = 0x1234;
            }
            if (in1) {
                f = (f & 0x00ff0000u) | (0x7f030201u & ~0x00ff0000u);
                z = 0x5678;
            }
            ASSERT_EQ(fb[y * w + x], f) << x << "," << y;
            ASSERT_EQ(zb[y * w + x], z) << x << "," << y;
        }
}

std::vector<PrimRecord> two_prims() {
    std::vector<PrimRecord> p = {flat_prim(0x80c0a060u, 0x1234), flat_prim(0x7f030201u, 0x5678)};
    p[1].w[3] = 0x00ff0000u;
    return p;
}

TEST_F(VkDraw, TwoGroupsInOrder) {
    std::vector<Vertex> v;
    quad(v, 8, 4, 24, 20, 0);
    quad(v, 16, 12, 40, 30, 1);
    send(two_prims(), v);
    Group groups[2] = {{0, 6}, {6, 6}};
    dev->begin();
    dev->draw(pass, groups, 2);
    ASSERT_TRUE(dev->submit());
    expect_two_quads(read(frame), read(zbuf), W, H);
}

TEST_F(VkDraw, TilePassMatchesTheDraw) {
    std::vector<Vertex> v;
    quad(v, 8, 4, 24, 20, 0);
    quad(v, 16, 12, 40, 30, 1);
    send(two_prims(), v);
    // Every 16 x 16 tile of the frame lists all four triangles in order.
    std::vector<uint32_t> tiles, tris = {0, 1, 2, 3};
    for (uint32_t y = 0; y < H; y += 16)
        for (uint32_t x = 0; x < W; x += 16)
            tiles.insert(tiles.end(), {x, y, 0, 4});
    ASSERT_TRUE(dev->ensure(Buf::tiles, tiles.size() * 4, nullptr));
    ASSERT_TRUE(dev->ensure(Buf::tile_tris, tris.size() * 4, nullptr));
    dev->upload(Buf::tiles, 0, tiles.data(), tiles.size() * 4);
    dev->upload(Buf::tile_tris, 0, tris.data(), tris.size() * 4);
    dev->begin();
    dev->draw_tiles(pass, 0); // nothing at all
    dev->draw_tiles(pass, uint32_t(tiles.size() / 4));
    ASSERT_TRUE(dev->submit());
    expect_two_quads(read(frame), read(zbuf), W, H);
}

TEST_F(VkDraw, EmptyDrawAndNoHdImage) {
    // Zero groups bind everything and draw nothing; the async submit is waited for by the read.
    dev->begin();
    dev->draw(pass, nullptr, 0);
    ASSERT_TRUE(dev->submit_async());
    std::vector<uint32_t> got = read(frame);
    for (uint32_t w : got)
        ASSERT_EQ(w, 0x11111111u);
}

TEST_F(VkDraw, NinthDrawOfARecordingIsLostAndCountedOnce) {
    std::vector<Vertex> v;
    for (uint32_t i = 0; i < 9; ++i)
        quad(v, float(i * 4), 0, float(i * 4 + 4), 4, 0);
    send({flat_prim(0x80112233u, 1)}, v);
    dev->begin();
    for (uint32_t i = 0; i < 9; ++i) {
        Group g{i * 6, 6};
        dev->draw(pass, &g, 1);
    }
    ASSERT_TRUE(dev->submit());
    EXPECT_EQ(dev->errors, 1u);
    std::vector<uint32_t> got = read(frame);
    for (uint32_t x = 0; x < 40; ++x)
        EXPECT_EQ(got[x], x < 32 ? 0x80112233u : 0x11111111u) << x;
    dev->errors = 0;
}

TEST_F(VkDraw, GroupPastTheVertexBufferIsRefused) {
    send({flat_prim(0x80112233u, 1)}, {});
    Group g{(64 << 10) / 48 - 2, 6};
    dev->begin();
    dev->draw(pass, &g, 1);
    ASSERT_TRUE(dev->submit());
    for (uint32_t w : read(frame))
        ASSERT_EQ(w, 0x11111111u);
}

// GS memory filled page by page with one word each (an 8 KiB page of a 64 x 32
// PSMCT32 texture), then each page drawn as a repeating texture: the picture
// shows the page's word, so every part of the upload landed where it belongs.
void VkDraw::check_gs_memory_pages() {
    std::vector<uint32_t> mem(1 << 20);
    for (uint32_t i = 0; i < mem.size(); ++i)
        mem[i] = 0x9e3779b9u * (i / 2048 + 1);
    // One large upload and two small neighbouring ones.
    dev->upload(Buf::gs_memory, 0, mem.data(), 4 << 20);
    std::vector<uint32_t> page(2048, 0xabcdef01u);
    dev->upload(Buf::gs_memory, 7 * 8192, page.data(), 8192);
    dev->upload(Buf::gs_memory, 8 * 8192, page.data(), 8192);
    // One byte past the end: nothing is written.
    dev->upload(Buf::gs_memory, (4 << 20) - 8191, page.data(), 8192);
    const uint32_t pages[] = {0, 1, 7, 8, 255, 511};
    for (uint32_t p : pages) {
        PrimRecord r{};
        r.w[0] = 512;                                // F_TEX
        r.w[7] = r.w[8] = 2047u << 16;               // scissor
        r.w[9] = (p * 32) | (1u << 14) | (6u << 26); // TBP0, TBW 1, PSMCT32, TW 6
        r.w[10] = 5 | (1u << 4) | (1u << 5);         // TH 5, TCC, DECAL
        std::vector<Vertex> v;
        quad(v, 0, 0, 16, 8, 0, 0.1f, 0.1f, 0.9f, 0.9f);
        send({r}, v);
        Group g{0, 6};
        dev->begin();
        dev->draw(pass, &g, 1);
        ASSERT_TRUE(dev->submit());
        uint32_t want = (p == 7 || p == 8) ? 0xabcdef01u : 0x9e3779b9u * (p + 1);
        std::vector<uint32_t> got = read(frame);
        EXPECT_EQ(got[0], want) << "page " << p;
        EXPECT_EQ(got[7 * W + 15], want) << "page " << p;
        EXPECT_EQ(got[8 * W], 0x11111111u) << "page " << p;
    }
}

TEST_F(VkDraw, GsMemoryUploads) { check_gs_memory_pages(); }

// Staged uploads send GS memory through a 64 KiB ring even where device
// memory is host-visible: the 4 MiB upload is split many times.
class VkDrawStaged : public VkDraw {
protected:
    void SetUp() override {
        setenv("PS2_VK_STAGED_UPLOADS", "1", 1);
        VkDraw::SetUp();
        unsetenv("PS2_VK_STAGED_UPLOADS");
    }
};

TEST_F(VkDrawStaged, GsMemoryUploadsThroughTheRing) { check_gs_memory_pages(); }

TEST_F(VkDrawStaged, UploadsWhileRecordingLandBeforeTheDraw) {
    std::vector<uint32_t> page(2048, 0x55667788u);
    std::vector<Vertex> v;
    PrimRecord r{};
    r.w[0] = 512;
    r.w[7] = r.w[8] = 2047u << 16;
    r.w[9] = (3 * 32) | (1u << 14) | (6u << 26);
    r.w[10] = 5 | (1u << 4) | (1u << 5);
    quad(v, 0, 0, 4, 4, 0, 0.1f, 0.1f, 0.9f, 0.9f);
    send({r}, v);
    dev->begin();
    dev->upload(Buf::gs_memory, 3 * 8192, page.data(), 8192);
    Group g{0, 6};
    dev->draw(pass, &g, 1);
    ASSERT_TRUE(dev->submit());
    EXPECT_EQ(read(frame)[0], 0x55667788u);
}

TEST(VkDeviceFactory, ExtensionLineAndPlainOptions) {
    // Without the software preference and without validation the only device still qualifies.
    ::testing::internal::CaptureStderr();
    DevOptions o{0, 0, 1};
    char err[200] = "";
    DevPtr d(make_vulkan(o, err, sizeof err));
    std::string text = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(d) << err;
    EXPECT_TRUE(d->tiles());
    EXPECT_FALSE(d->interlock());
    EXPECT_THAT(text, ::testing::ContainsRegex("ps2_gpu \\(Vulkan\\): api [0-9]+\\.[0-9]+\\.[0-9]+ driver 0x[0-9a-f]+ "
                                               "extensions [0-9]+: EXT_fragment_shader_interlock=[01] "
                                               "EXT_rasterization_order_attachment_access=[01] "
                                               "ARM_rasterization_order_attachment_access=[01] "
                                               "KHR_dynamic_rendering_local_read=[01] shaderFloat64=[01]\n"));
    EXPECT_EQ(text.find("validation"), std::string::npos);
}

TEST(VkDeviceFactory, NoDriverFailsCleanly) {
    // The loader then finds no driver at all.
    setenv("VK_ICD_FILENAMES", "/nonexistent/none.json", 1);
    char err[200] = "x";
    DevOptions o{1, 1, 0};
    Dev* d = make_vulkan(o, err, sizeof err);
    unsetenv("VK_ICD_FILENAMES");
    EXPECT_EQ(d, nullptr);
    delete d;
    EXPECT_TRUE(strcmp(err, "vkCreateInstance failed") == 0 ||
                strcmp(err, "no Vulkan 1.3 device with dynamic rendering and fragment stores") == 0)
        << err;
    // A null error buffer is accepted.
    setenv("VK_ICD_FILENAMES", "/nonexistent/none.json", 1);
    EXPECT_EQ(make_vulkan(o, nullptr, 0), nullptr);
    unsetenv("VK_ICD_FILENAMES");
}

} // namespace
