// The Vulkan device on the software driver with the validation layer on:
// every test ends with no API error and no validation message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gpu/device_test_rig.h"
#include "gpu/gpu_device.h"
#include "gpu/vk_choice.h"

namespace {

using namespace ps2gpu;
namespace vc = ps2gpu::vkchoice;


constexpr uint32_t v13 = (1u << 22) | (3u << 12);
constexpr uint32_t v12 = (1u << 22) | (2u << 12) | 190;

// Each device lists its name, version, type and two feature flags. Clearing the first flag gives
// the dynamicRendering refusal, clearing the second the fragmentStoresAndAtomics one.
TEST(VkChoice, DevicePick) {
    struct Case {
        const char* what;
        std::vector<vc::DeviceFacts> devices;
        bool software;
        // Index into devices, or -1 when none qualifies.
        int chosen;
        // One line for each refused device, in list order, each ending in a newline. A qualifying
        // device that merely loses on score adds nothing.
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
        // A fresh string for each case, so that refusals from one case cannot show up in the next
        // comparison.
        std::string why;
        EXPECT_EQ(vc::pick_device(c.devices.data(), c.devices.size(), c.software, &why), c.chosen) << c.what;
        EXPECT_EQ(why, c.refusals) << c.what;
    }
}

TEST(VkChoice, StagedUploadsValue) {
    // Only the exact string "1" switches staging on. "10" catches a check of the first character
    // alone, and nullptr stands for an unset variable, which is what getenv returns.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"10", false}, {"0", false},
                                                  {"yes", false}, {"", false}, {nullptr, false}};
    for (const auto& [value, on] : cases)
        EXPECT_EQ(vc::staged_uploads(value), on) << (value ? value : "(unset)");
}

// Bit i of the mask allows types[i]: 0x7 allows all three, 0x3 the first two, 0x6 the last two.
// The result is an index into types, or -1.
TEST(VkChoice, MemoryType) {
    const uint32_t local = vc::mem_device_local, visible = vc::mem_host_visible | vc::mem_host_coherent,
                   cached = visible | vc::mem_host_cached;
    // A discrete-GPU layout: local only, visible, visible and cached.
    const uint32_t types[3] = {local, visible, cached};
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::host_read), 2);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x3, vc::MemoryUse::host_read), 1); // no cached type allowed
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::device_local), 0);
    // Mask 0x6 shuts out type 0, the only device-local one, so the strict pick fails. The fallback
    // on the next line settles for the first allowed type, index 1.
    EXPECT_EQ(vc::pick_memory(types, 3, 0x6, vc::MemoryUse::device_local), -1);
    EXPECT_EQ(vc::pick_memory_fallback(types, 3, 0x6), 1);
    // Types 1 and 2 are both host-visible and coherent; a plain use takes the earlier one and does
    // not look for the cached flag.
    EXPECT_EQ(vc::pick_memory(types, 3, 0x7, vc::MemoryUse::plain), 1);
    EXPECT_EQ(vc::pick_memory(types, 3, 0x1, vc::MemoryUse::plain), -1);
}

TEST(VkChoice, GrownSize) {
    const uint64_t limit = 128 << 20;
    // Growth doubles the old size when that covers the need: 64 KiB asked to hold 65 KiB becomes
    // 128 KiB.
    EXPECT_EQ(vc::grown_size(64 << 10, 65 << 10, limit), 128u << 10);
    // With no old size there is nothing to double, so the result is the size asked for.
    EXPECT_EQ(vc::grown_size(0, 1024, limit), 1024u);
    EXPECT_EQ(vc::grown_size(100 << 20, (100 << 20) + 1, limit), limit); // doubling kept under the limit
    // Zero is the refusal: the need itself is one byte over the limit.
    EXPECT_EQ(vc::grown_size(0, limit + 1, limit), 0u);
}

// ---- the device on lavapipe ----
// The cases both devices share run on both in the OpenGL device's tests;
// these are the Vulkan device's own.

using testrig::DevPtr;
using testrig::flat;
using testrig::pattern;
using testrig::PrimRecord;
using testrig::quad;

class VkDevice : public ::testing::Test, protected testrig::Rig {
protected:
    void SetUp() override { open(&make_vulkan); }
    void TearDown() override { close(); }
};

TEST_F(VkDevice, Facts) {
    EXPECT_STRNE(dev->name(), "");
    EXPECT_EQ(dev->kind(), 1); // the software rasteriser
    EXPECT_FALSE(dev->interlock());
    EXPECT_TRUE(dev->tiles()); // the tile pass stands in for interlock
    EXPECT_GE(dev->max_dim(), 4096u);
    EXPECT_GE(dev->max_viewport(), 4096u);
    EXPECT_GE(dev->max_storage(), uint64_t(128) << 20);
    Ps2GpuInfo info;
    // Filled with ones first, so that a vendor_id which info() failed to write would still read
    // 0xffffffff.
    memset(&info, 0xff, sizeof info);
    dev->info(&info);
    EXPECT_NE(info.vendor_id, 0xffffffffu);
    EXPECT_LT(strlen(info.name), sizeof info.name);
    EXPECT_EQ(info.vram_known, 0u); // no memory budget on this driver
    EXPECT_EQ(info.vram_mib, 0u);
}

TEST_F(VkDevice, ScaledBatchOfMoreThan1024Blocks) {
    // 1,100 plain block copies in one batch, the same staged blocks copied
    // to several places.
    Image* im = image(2048, 35 * 32);
    ASSERT_TRUE(im);
    // The size counts 32-bit words: 512 blocks of 64 x 32 pixels are 512 * 2048 = 0x100000 words.
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    // Only the first and last word of each block are marked. Checking both after the copy shows
    // that the whole 64 x 32 rectangle landed in the right place.
    for (uint32_t i = 0; i < 512; ++i) {
        blocks[i * 2048] = 1000 + i;
        blocks[i * 2048 + 2047] = 5000 + i;
    }
    dev->begin();
    // The image holds 32 blocks across, so 1,100 copies need 35 rows. The last one, i = 1099,
    // takes staged block 75 to x = 704, y = 1088.
    for (uint32_t i = 0; i < 1100; ++i)
        dev->stage_to_image_scaled(Stage::blocks, uint64_t(i % 512) * 2048, im, int(i % 32 * 64), int(i / 32 * 32),
                                   64, 32);
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(im);
    for (uint32_t i = 0; i < 1100; ++i) {
        uint64_t at = uint64_t(i / 32 * 32) * 2048 + i % 32 * 64;
        ASSERT_EQ(got[at], 1000 + i % 512) << i;
        // The block's last word lands 31 rows down and 63 pixels right of its first.
        ASSERT_EQ(got[at + 31 * 2048 + 63], 5000 + i % 512) << i;
    }
}

TEST_F(VkDevice, FreeingAnImageDropsItsQueuedScaledCopies) {
    // Made straight on the device, because the test frees this image itself in the middle of the
    // recording.
    Image* gone = dev->make_image(64, 32);
    Image* kept = image(128, 32);
    ASSERT_TRUE(gone && kept);
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    // Two blocks of 2048 words, each word holding its own index, so a pixel's value tells which
    // staged word it came from.
    for (uint32_t i = 0; i < 4096; ++i)
        blocks[i] = i;
    dev->begin();
    dev->stage_to_image_scaled(Stage::blocks, 0, gone, 0, 0, 64, 32);
    dev->stage_to_image_scaled(Stage::blocks, 2048, kept, 0, 0, 64, 32);
    // The copy into this image is queued but not yet submitted. It has to vanish with the image,
    // while the copy already queued for the other image must survive.
    dev->free_image(gone);
    dev->stage_to_image_scaled(Stage::blocks, 0, kept, 64, 0, 64, 32); // a fresh slot, not the freed one's
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(kept);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            // The left half comes from the second block and the right half from the first: at x =
            // 3, y = 2 they read 2048 + 131 = 2179 and 131.
            ASSERT_EQ(got[y * 128 + x], 2048 + y * 64 + x);
            ASSERT_EQ(got[y * 128 + 64 + x], y * 64 + x);
        }
}

TEST_F(VkDevice, StageWhileRecordingKeepsTheArea) {
    uint32_t* s = dev->stage(Stage::readback, 64);
    ASSERT_TRUE(s);
    dev->begin();
    // Growing the area is refused with null while recording, but the refusal must not disturb the
    // existing area: asking for the old size again returns the same pointer.
    EXPECT_EQ(dev->stage(Stage::readback, 1 << 20), nullptr);
    EXPECT_EQ(dev->stage(Stage::readback, 64), s);
    EXPECT_TRUE(dev->submit());
}

// ---- drawing through the GS pixel pipeline ----

class VkDraw : public VkDevice {
protected:
    void SetUp() override {
        VkDevice::SetUp();
        // A failed ASSERT returns only from the function it is in, so the base SetUp can come back
        // without a usable device. Drawing set-up must not run then.
        if (!HasFatalFailure())
            open_draw();
    }
};

// Frame and Z after: prim 0 fills [8, 24) x [4, 20); prim 1 over [16, 40) x [12, 30)
// keeps byte 2 of what is there (FBMSK) and writes a larger Z.
void expect_two_quads(const std::vector<uint32_t>& fb, const std::vector<uint32_t>& zb, uint32_t w, uint32_t h) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            bool in0 = x >= 8 && x < 24 && y >= 4 && y < 20, in1 = x >= 16 && x < 40 && y >= 12 && y < 30;
            // The values a pixel keeps when neither quad covers it; they are what the frame and Z
            // buffers held before drawing.
            uint32_t f = 0x11111111u, z = 0;
            if (in0) {
                f = 0x80c0a060u;
                z = 0x1234;
            }
            // Applied after prim 0 because it is drawn later. Where both overlap, [16, 24) x [12,
            // 20), the frame becomes 0x7fc00201; where prim 1 is alone it becomes 0x7f110201.
            if (in1) {
                f = (f & 0x00ff0000u) | (0x7f030201u & ~0x00ff0000u);
                z = 0x5678;
            }
            ASSERT_EQ(fb[y * w + x], f) << x << "," << y;
            ASSERT_EQ(zb[y * w + x], z) << x << "," << y;
        }
}

// The third argument is the frame mask: bits set in it are protected from the write. The position
// in this list is the prim number that the quads refer to.
std::vector<PrimRecord> two_prims() { return {flat(0x80c0a060u, 0x1234), flat(0x7f030201u, 0x5678, 0x00ff0000u)}; }

TEST_F(VkDraw, TilePassMatchesTheDraw) {
    std::vector<Vertex> v;
    // The last argument picks the prim record. Each quad adds two triangles, so triangles 0 and 1
    // belong to prim 0, and 2 and 3 to prim 1.
    quad(v, 8, 4, 24, 20, 0);
    quad(v, 16, 12, 40, 30, 1);
    send(two_prims(), v);
    // Every 16 x 16 tile of the frame lists all four triangles in order.
    std::vector<uint32_t> tiles, tris = {0, 1, 2, 3};
    // A tile record is four words: x, y, the first entry in the triangle list and the number of
    // entries. All tiles share one list, whose order decides which quad lands on top.
    for (uint32_t y = 0; y < H; y += 16)
        for (uint32_t x = 0; x < W; x += 16)
            tiles.insert(tiles.end(), {x, y, 0, 4});
    ASSERT_TRUE(dev->ensure(Buf::tiles, tiles.size() * 4, nullptr));
    ASSERT_TRUE(dev->ensure(Buf::tile_tris, tris.size() * 4, nullptr));
    dev->upload(Buf::tiles, 0, tiles.data(), tiles.size() * 4);
    dev->upload(Buf::tile_tris, 0, tris.data(), tris.size() * 4);
    dev->begin();
    dev->draw_tiles(pass, 0); // nothing at all
    // The count is in tile records, not words, hence the division by four.
    dev->draw_tiles(pass, uint32_t(tiles.size() / 4));
    ASSERT_TRUE(dev->submit());
    expect_two_quads(read(frame), read(zbuf), W, H);
}

TEST_F(VkDraw, NinthDrawOfARecordingIsLostAndCountedOnce) {
    std::vector<Vertex> v;
    // Nine quads side by side, each 4 pixels wide and 6 vertices long; the ninth covers x from 32
    // to 35.
    for (uint32_t i = 0; i < 9; ++i)
        quad(v, float(i * 4), 0, float(i * 4 + 4), 4, 0);
    send({flat(0x80112233u, 1)}, v);
    dev->begin();
    for (uint32_t i = 0; i < 9; ++i) {
        // First vertex and vertex count: draw i starts at vertex i * 6.
        Group g{i * 6, 6};
        dev->draw(pass, &g, 1);
    }
    // Submitting still succeeds with a draw lost; the loss shows only in the error count.
    ASSERT_TRUE(dev->submit());
    EXPECT_EQ(dev->errors, 1u);
    std::vector<uint32_t> got = read(frame);
    // The first eight quads fill x below 32. Beyond that the frame must still hold its starting
    // colour, which proves the ninth draw left no trace.
    for (uint32_t x = 0; x < 40; ++x)
        EXPECT_EQ(got[x], x < 32 ? 0x80112233u : 0x11111111u) << x;
    // This error was expected, so it is cleared before TearDown; every test has to end with none.
    dev->errors = 0;
}

// Staged uploads send GS memory through a 64 KiB ring even where device
// memory is host-visible: the 4 MiB upload is split many times.
class VkDrawStaged : public VkDraw {
protected:
    void SetUp() override {
        // Set only around the opening of the device, so that later tests get the default. The
        // variable is removed even if SetUp fails, since a failed ASSERT inside returns to here.
        setenv("PS2_VK_STAGED_UPLOADS", "1", 1);
        VkDraw::SetUp();
        unsetenv("PS2_VK_STAGED_UPLOADS");
    }
};

TEST_F(VkDrawStaged, GsMemoryUploadsThroughTheRing) { check_gs_memory_pages(); }

TEST_F(VkDrawStaged, UploadsWhileRecordingLandBeforeTheDraw) {
    // One whole 8192-byte GS page of a single value, so the sampled result does not depend on
    // which texel the draw reads.
    std::vector<uint32_t> page(2048, 0x55667788u);
    std::vector<Vertex> v;
    PrimRecord r{};
    r.w[0] = 512;
    r.w[7] = r.w[8] = 2047u << 16;
    // The 3 here and the 3 in the upload's offset are the same page and must change together: 3 *
    // 32 blocks of 256 bytes is 3 * 8192.
    r.w[9] = (3 * 32) | (1u << 14) | (6u << 26);
    r.w[10] = 5 | (1u << 4) | (1u << 5);
    quad(v, 0, 0, 4, 4, 0, 0.1f, 0.1f, 0.9f, 0.9f);
    send({r}, v);
    dev->begin();
    // Uploaded after begin() and before the draw, so the ring copy must take effect ahead of the
    // draw, or the pixel would show the older memory.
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
    // Capturing ends before the first assertion, so a failed creation cannot leave stderr
    // redirected for later tests.
    std::string text = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(d) << err;
    EXPECT_TRUE(d->tiles());
    EXPECT_FALSE(d->interlock());
    // Versions, the driver number and the feature flags vary between drivers, so only the shape of
    // the line is fixed.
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
    // Starts non-empty, so the comparison below shows that the factory really wrote its message.
    char err[200] = "x";
    DevOptions o{1, 1, 0};
    Dev* d = make_vulkan(o, err, sizeof err);
    // Removed before any check, so that a failure cannot leave later tests without a driver.
    unsetenv("VK_ICD_FILENAMES");
    EXPECT_EQ(d, nullptr);
    // Does nothing for the expected null, but frees the device if one was created after all.
    delete d;
    // Without a driver, either creating the instance fails or it succeeds and lists no device, so
    // both messages are accepted.
    EXPECT_TRUE(strcmp(err, "vkCreateInstance failed") == 0 ||
                strcmp(err, "no Vulkan 1.3 device with dynamic rendering and fragment stores") == 0)
        << err;
    // A null error buffer is accepted.
    setenv("VK_ICD_FILENAMES", "/nonexistent/none.json", 1);
    EXPECT_EQ(make_vulkan(o, nullptr, 0), nullptr);
    unsetenv("VK_ICD_FILENAMES");
}

} // namespace
