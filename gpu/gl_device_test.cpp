// The OpenGL device on Mesa's software rasteriser through SDL's offscreen
// video driver, debug output on: every device test ends with no API error
// and no debug message. Transfers and draws also run on the Vulkan device,
// and both must give the same words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gpu/device_test_rig.h"
#include "gpu/gl_choice.h"
#include "gpu/gpu_device.h"
#include "gpu/gs_shaders.h"

namespace {

using namespace ps2gpu;
namespace gc = ps2gpu::glchoice;

// ---- decisions without a driver ----

TEST(GlChoice, ShaderTextVersionLine) {
    // On success text is the whole rewritten source; on failure it is the reason, since
    // shader_text puts either one into the same output string.
    struct Case {
        const char* source;
        const char* extra;
        bool ok;
        const char* text;
    };
    // The version line is swapped for the 430 one plus the extra text, and the rest follows from
    // the old line's own newline, which leaves a blank line after the insertion. Null and empty
    // extras give the same result, a carriage return goes with the old line, and a last line
    // without a newline still gets one. Version 460 is refused rather than lowered.
    const Case cases[] = {
        {"#version 450\nvoid main() {}\n", nullptr, true, "#version 430 core\n\nvoid main() {}\n"},
        {"#version 450\nx\n", "#define PS2_INTERLOCK 1\n", true, "#version 430 core\n#define PS2_INTERLOCK 1\n\nx\n"},
        {"// lead\n#version 450 core\n", "", true, "// lead\n#version 430 core\n\n"},
        {"#version 450 core\r\nx\n", "#define A\n", true, "#version 430 core\n#define A\n\nx\n"},
        {"#version 450 core", nullptr, true, "#version 430 core\n"},
        {"#version 460\nx\n", nullptr, false, "no #version line"},
        {"", nullptr, false, "no #version line"},
        {nullptr, nullptr, false, "no #version line"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(gc::shader_text(c.source, c.extra, &out), c.ok) << (c.source ? c.source : "(null)");
        EXPECT_EQ(out, c.text) << (c.source ? c.source : "(null)");
    }
}

TEST(GlChoice, EmbeddedFragmentSourceWithInterlock) {
    std::string out;
    ASSERT_TRUE(gc::shader_text(gs_draw_frag_glsl, "#define PS2_INTERLOCK 1\n", &out));
    EXPECT_THAT(out, ::testing::StartsWith("#version 430 core\n#define PS2_INTERLOCK 1\n\n// "));
    // The leading comment lines are kept as they stand.
    std::string src = gs_draw_frag_glsl;
    // Both searches stop on the newline just before the first comment line. In the output that is
    // the second of two newlines, hence the + 1 below, so the two tails must match to the last
    // byte.
    size_t comment = src.find("\n//");
    ASSERT_NE(comment, std::string::npos);
    EXPECT_EQ(out.substr(out.find("\n\n//") + 1), src.substr(comment));
}

TEST(GlChoice, KindFromRendererText) {
    // Kind 1 needs one of the software renderer names anywhere in the text, matched with case:
    // LLVMPIPE in capitals gives 0, as do empty and null texts.
    const std::pair<const char*, int> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1}, {"Mesa softpipe", 1}, {"Google SwiftShader", 1},
        {"prefix-llvmpipe-suffix", 1},           {"AMD Radeon RX 6600", 0}, {"LLVMPIPE", 0},
        {"", 0},                                 {nullptr, 0},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(gc::kind_of(text), kind) << (text ? text : "(null)");
}

TEST(GlChoice, VersionReason) {
    // An empty reason means the version is accepted. The major number decides first: 3.3 fails
    // although its minor is 3, and 5.0 passes although its minor is 0.
    EXPECT_EQ(gc::version_reason(4, 2), "OpenGL 4.2 < 4.3");
    EXPECT_EQ(gc::version_reason(3, 3), "OpenGL 3.3 < 4.3");
    EXPECT_EQ(gc::version_reason(0, 0), "OpenGL 0.0 < 4.3");
    EXPECT_EQ(gc::version_reason(4, 3), "");
    EXPECT_EQ(gc::version_reason(4, 6), "");
    EXPECT_EQ(gc::version_reason(5, 0), "");
}

TEST(GlChoice, Limits) {
    struct Case {
        gc::DriverLimits d;
        uint32_t dim, viewport;
        uint64_t storage;
        bool usable;
    };
    // Storage has a floor: 1 << 20 in the second row comes out as 16 << 20. In the last row a
    // negative dimension becomes 0 and a negative storage size becomes 2 GiB, so the zero
    // dimension alone makes that driver unusable. A viewport of 2048 is enough and 2047 is not.
    const Case cases[] = {
        {{16384, 16384, 16384, 16384, 16384, 1 << 27}, 16384, 16384, 1 << 27, true},
        // The smallest of texture and framebuffer sizes, and of viewport and framebuffer sizes.
        {{8192, 4096, 16384, 16384, 2048, 1 << 20}, 4096, 2048, 16 << 20, true},
        {{1024, 16384, 16384, 16384, 16384, 1 << 27}, 1024, 16384, 1 << 27, false},
        {{4096, 4096, 4096, 2047, 4096, 1 << 27}, 4096, 2047, 1 << 27, false},
        {{-1, 4096, 4096, 4096, 4096, -2}, 0, 4096, uint64_t(2) << 30, false},
    };
    for (const Case& c : cases) {
        gc::Limits l = gc::limits(c.d);
        EXPECT_EQ(l.max_dim, c.dim);
        EXPECT_EQ(l.max_viewport, c.viewport);
        EXPECT_EQ(l.max_storage, c.storage);
        EXPECT_EQ(gc::limits_usable(l), c.usable);
    }
}

TEST(GlChoice, DriverLogOnOneLine) {
    // A line break between messages turns into a space, while breaks and tabs at either end
    // vanish. Null gives an empty string, and the optional second argument bounds the length.
    EXPECT_EQ(gc::one_line("0:12(3): error: x\n0:13(1): error: y\n\n"), "0:12(3): error: x 0:13(1): error: y");
    EXPECT_EQ(gc::one_line("\r\n\tabc"), "abc");
    EXPECT_EQ(gc::one_line(nullptr), "");
    EXPECT_EQ(gc::one_line("abcdef", 3), "abc");
}

// ---- the device ----

using testrig::DevPtr;
using testrig::flat;
using testrig::inverse;
using testrig::pattern;
using testrig::quad;

// One backend under test: the name becomes the suffix of the test's name, and make is handed to
// the rig, which opens the device with it.
struct Api {
    const char* name;
    testrig::Factory make;
};
const Api apis[] = {{"opengl", &make_opengl}, {"vulkan", &make_vulkan}};

// Each test opens its own device and closes it again, so no images, buffers or staging contents
// carry over from one test to the next.
class Device : public ::testing::TestWithParam<Api>, protected testrig::Rig {
protected:
    void SetUp() override { open(GetParam().make); }
    void TearDown() override { close(); }
};

TEST_P(Device, CopiesBetweenStagingAreasAndImages) {
    Image* a = image(96, 40);
    Image* b = image(96, 40);
    ASSERT_TRUE(a && b);
    // The two images start with different contents, so a pixel's value tells which image it came
    // from and the copy's edges can be checked exactly.
    fill(a, pattern);
    fill(b, inverse);
    std::vector<uint32_t> got = read(a);
    ASSERT_EQ(got.size(), 96u * 40);
    for (uint32_t y = 0; y < 40; ++y)
        for (uint32_t x = 0; x < 96; ++x)
            ASSERT_EQ(got[y * 96 + x], pattern(x, y)) << x << "," << y;
    dev->begin();
    dev->copy_image(a, b, 8, 4, 16, 10);
    ASSERT_TRUE(dev->submit());
    got = read(b);
    for (uint32_t y = 0; y < 40; ++y)
        for (uint32_t x = 0; x < 96; ++x) {
            // The copy covers 16 x 10 pixels from (8, 4), so its first column and row outside are
            // 24 and 14.
            bool in = x >= 8 && x < 24 && y >= 4 && y < 14;
            ASSERT_EQ(got[y * 96 + x], in ? pattern(x, y) : inverse(x, y)) << x << "," << y;
        }
    // A sub-rectangle each way with row lengths and offsets.
    uint32_t* s = dev->stage(Stage::readback, 96 * 40);
    ASSERT_TRUE(s);
    memset(s, 0, 96 * 40 * 4);
    dev->begin();
    // Two rows of three pixels from (5, 6) go to words 10 to 12 and 17 to 19, because rows start 7
    // words apart from word 10.
    dev->image_to_stage(a, 5, 6, 3, 2, Stage::readback, 10, 7);
    ASSERT_TRUE(dev->submit());
    for (uint32_t j = 0; j < 2; ++j)
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(s[10 + j * 7 + i], pattern(5 + i, 6 + j));
    // Word 13 lies in the gap after the first row. The area was zeroed beforehand, so anything
    // else here means the copy wrote past its row.
    EXPECT_EQ(s[13], 0u);
    uint32_t* up = dev->stage(Stage::z, 64);
    ASSERT_TRUE(up);
    for (uint32_t i = 0; i < 64; ++i)
        up[i] = 0xa0000000u + i;
    dev->begin();
    dev->stage_to_image(Stage::z, 3, 10, a, 90, 37, 4, 3); // rows 10 words apart from word 3
    ASSERT_TRUE(dev->submit());
    got = read(a);
    // The target ends on the image's last row, 39. Its last pixel, i = 3 and j = 2, takes word 3 +
    // 20 + 3 = 26 and so reads 0xa000001a.
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(got[(37 + j) * 96 + 90 + i], 0xa0000000u + 3 + j * 10 + i);
    EXPECT_EQ(got[36 * 96 + 90], pattern(90, 36));
}

// Destination pixel (i, j) of a scaled copy takes block word (i x 64 / w,
// j x 32 / h), rounded down, at whole and at fractional scales: 96 x 48 and
// 32 x 16 blocks, and 192 x 77 and 192 x 78, the blocks of a 1920 x 1080
// picture of 640 x 448 (3 x 135/56).
TEST_P(Device, ScaledUploads) {
    Image* im = image(512, 256);
    ASSERT_TRUE(im);
    // A filler that no block word equals shows up any pixel written outside the copies.
    fill(im, [](uint32_t, uint32_t) { return 0xdeadbeefu; });
    uint32_t* blocks = dev->stage(Stage::blocks, 0x100000);
    ASSERT_TRUE(blocks);
    // Each block is 2048 words, 64 across and 32 down. The high half of a word is its block and
    // the low half its index there, so a wrong pixel shows which word was fetched.
    for (uint32_t i = 0; i < 2048 * 6; ++i)
        blocks[i] = 0x10000u * (i / 2048) + i % 2048;
    struct Copy {
        uint32_t block;
        int x, y;
        uint32_t w, h;
    };
    // The destination rectangles do not overlap, so the expected picture does not depend on the
    // order of the copies.
    const Copy copies[] = {
        {0, 0, 0, 128, 64},    // every word a 2 x 2 square
        {1, 128, 0, 64, 32},   // plain copy
        {2, 192, 0, 96, 48},   // one and a half
        {3, 0, 64, 192, 77},   // 3 x 135/56
        {4, 192, 64, 192, 78}, // the same, its other block height
        {5, 384, 0, 32, 16},   // every second word of every second row
    };
    dev->begin();
    for (const Copy& c : copies)
        dev->stage_to_image_scaled(Stage::blocks, uint64_t(c.block) * 2048, im, c.x, c.y, c.w, c.h);
    dev->stage_to_image_scaled(Stage::blocks, 0, im, 200, 200, 0, 5); // empty: nothing
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(im);
    int wrong = 0;
    for (uint32_t y = 0; y < 256; ++y)
        for (uint32_t x = 0; x < 512; ++x) {
            uint32_t want = 0xdeadbeefu;
            for (const Copy& c : copies)
                if (x >= uint32_t(c.x) && x < c.x + c.w && y >= uint32_t(c.y) && y < c.y + c.h) {
                    const uint32_t i = x - uint32_t(c.x), j = y - uint32_t(c.y);
                    // Multiplying before dividing keeps the fraction until the final rounding. In
                    // block 2, scaled to 96 x 48, pixel (5, 4) takes column 5 x 64 / 96 = 3 and
                    // row 4 x 32 / 48 = 2, which is word 131 and value 0x20083.
                    want = 0x10000u * c.block + (j * 32 / c.h) * 64 + i * 64 / c.w;
                }
            // Every mismatch is counted, but only the first eight are printed, so a wholly wrong
            // picture does not flood the log.
            if (got[y * 512 + x] != want && wrong++ < 8)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got[y * 512 + x] << " not " << want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_P(Device, EnsureGrowth) {
    bool grown = false;
    ASSERT_TRUE(dev->ensure(Buf::prims, 64 << 10, &grown));
    EXPECT_TRUE(grown);
    // Cleared by hand, so the check after the next two calls holds only if neither of them reports
    // growth. Asking for the present size or less must keep the buffer.
    grown = false;
    EXPECT_TRUE(dev->ensure(Buf::prims, 64 << 10, &grown));
    EXPECT_TRUE(dev->ensure(Buf::prims, 100, &grown));
    EXPECT_FALSE(grown);
    // One KiB over the present size makes the buffer grow to twice that size, not just to the size
    // asked for, which the next request relies on.
    ASSERT_TRUE(dev->ensure(Buf::prims, 65 << 10, &grown));
    EXPECT_TRUE(grown);
    grown = false;
    EXPECT_TRUE(dev->ensure(Buf::prims, 128 << 10, &grown)); // doubled to 128 KiB
    EXPECT_FALSE(grown);
    // Growth in the middle of a recording (Vulkan finishes it first and goes
    // on in a new one).
    Image* im = image(8, 8);
    ASSERT_TRUE(im);
    fill(im, pattern);
    dev->begin();
    // Puts a command into the recording before the buffer grows, so the growth has earlier work to
    // preserve.
    dev->copy_image(im, im, 0, 0, 8, 8);
    ASSERT_TRUE(dev->ensure(Buf::prims, 1 << 20, &grown));
    EXPECT_TRUE(dev->submit());
}

TEST_P(Device, BadSizesAndCopiesRefused) {
    EXPECT_EQ(dev->make_image(0, 16), nullptr);
    EXPECT_EQ(dev->make_image(dev->max_dim() + 1, 16), nullptr);
    EXPECT_EQ(dev->make_image(16, 0xffffffffu), nullptr);
    bool grown = false;
    // One past the limit must fail without reporting growth, since a caller would take that flag
    // to mean there is a new buffer.
    EXPECT_FALSE(dev->ensure(Buf::hd_texels, dev->max_storage() + 1, &grown));
    EXPECT_FALSE(grown);
    EXPECT_EQ(dev->stage(Stage::readback, uint64_t(1) << 40), nullptr);
    Image* im = image(16, 16);
    ASSERT_TRUE(im);
    fill(im, pattern);
    // 256 words hold exactly one 16 x 16 picture, so the second copy below, starting at word 200,
    // would need words up to 455.
    ASSERT_TRUE(dev->stage(Stage::frame, 256));
    dev->begin();
    dev->stage_to_image(Stage::frame, 0, 16, im, 8, 8, 16, 16);   // past the image
    dev->stage_to_image(Stage::frame, 200, 16, im, 0, 0, 16, 16); // past the staging area
    dev->image_to_stage(im, -1, 0, 4, 4, Stage::frame, 0, 4);
    // One pixel wider than the image. Like the other bad copies it is dropped whole, not clipped:
    // the image must keep its pattern everywhere.
    dev->copy_image(im, im, 0, 0, 17, 1);
    dev->stage_to_image_scaled(Stage::readback, uint64_t(1) << 30, im, 0, 0, 16, 16);
    // A refused copy does not spoil the recording, so the submit still succeeds.
    EXPECT_TRUE(dev->submit());
    std::vector<uint32_t> got = read(im);
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            ASSERT_EQ(got[y * 16 + x], pattern(x, y));
}

// ---- drawing through the GS pixel pipeline ----

class Draw : public Device {
protected:
    void SetUp() override {
        Device::SetUp();
        // A failed assertion in the base set-up only returns from that function. Without this
        // check open_draw would go on with a device that never opened.
        if (!HasFatalFailure())
            open_draw();
    }
};

TEST_P(Draw, GroupsInOrderWithExactEdges) {
    // Prim 0 fills [8, 24) x [4, 20); prim 1 over [16, 40) x [12, 30) keeps
    // byte 2 of what is there and writes a larger Z; prim 2 is one pixel.
    std::vector<Vertex> v;
    // A quad is six vertices and its last argument is the index of its entry in the list sent
    // below, so the three quads take vertices 0 to 17 in order.
    quad(v, 8, 4, 24, 20, 0);
    quad(v, 16, 12, 40, 30, 1);
    quad(v, 50, 40, 51, 41, 2);
    send({flat(0x80c0a060u, 0x1234), flat(0x7f030201u, 0x5678, 0x00ff0000u), flat(0x01020304u, 9)}, v);
    // Each group is a first vertex and a count: the first draws prim 0, the second prims 1 and 2.
    // Prim 1 reads what prim 0 wrote where they overlap, so the groups must take effect in this
    // order.
    Group groups[2] = {{0, 6}, {6, 12}};
    dev->begin();
    dev->draw(pass, groups, 2);
    ASSERT_TRUE(dev->submit());
    std::vector<uint32_t> fb = read(frame), zb = read(zbuf);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            bool in0 = x >= 8 && x < 24 && y >= 4 && y < 20, in1 = x >= 16 && x < 40 && y >= 12 && y < 30;
            uint32_t f = 0x11111111u, z = 0;
            if (in0)
                f = 0x80c0a060u, z = 0x1234;
            // In the overlap 0x80c0a060 keeps its 0xc0 byte and the result is 0x7fc00201. Outside
            // prim 0 the kept byte comes from the cleared frame, giving 0x7f110201.
            if (in1)
                f = (f & 0x00ff0000u) | (0x7f030201u & ~0x00ff0000u), z = 0x5678;
            if (x == 50 && y == 40)
                f = 0x01020304u, z = 9;
            ASSERT_EQ(fb[y * W + x], f) << x << "," << y;
            ASSERT_EQ(zb[y * W + x], z) << x << "," << y;
        }
}

TEST_P(Draw, ScissorAndEmptyDraws) {
    std::vector<Vertex> v;
    quad(v, 0, 0, 64, 48, 0);
    send({flat(0x80445566u, 1)}, v);
    Group g{0, 6};
    dev->begin();
    dev->draw(pass, nullptr, 0); // binds everything, draws nothing
    // The scissor is x, y, width and height, and changes between draws of one recording. Each draw
    // must use the values the pass held when it was called, so the later empty scissor must not
    // affect this one.
    pass.scissor = {10, 20, 5, 3};
    dev->draw(pass, &g, 1);
    pass.scissor = {-5, -5, 0, 0}; // empty
    dev->draw(pass, &g, 1);
    ASSERT_TRUE(dev->submit_async());
    std::vector<uint32_t> fb = read(frame);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            bool in = x >= 10 && x < 15 && y >= 20 && y < 23;
            ASSERT_EQ(fb[y * W + x], in ? 0x80445566u : 0x11111111u) << x << "," << y;
        }
}

TEST_P(Draw, GroupPastTheVertexBufferIsRefused) {
    send({flat(0x80112233u, 1)}, {});
    // At 48 bytes a vertex, 64 KiB holds 1365 whole vertices. The group starts at 1363 and wants
    // six, so only two would fit, and the whole group must be refused.
    Group g{(64 << 10) / 48 - 2, 6};
    dev->begin();
    dev->draw(pass, &g, 1);
    ASSERT_TRUE(dev->submit());
    for (uint32_t w : read(frame))
        ASSERT_EQ(w, 0x11111111u);
}

TEST_P(Draw, GsMemoryUploadsReachTheTextureFetch) { check_gs_memory_pages(); }

// A TEST_P belongs to the fixture it names, so although Draw derives from Device, the copy tests
// run once per API and are not repeated under Draw.
INSTANTIATE_TEST_SUITE_P(Apis, Device, ::testing::ValuesIn(apis),
                         [](const ::testing::TestParamInfo<Api>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Apis, Draw, ::testing::ValuesIn(apis),
                         [](const ::testing::TestParamInfo<Api>& i) { return std::string(i.param.name); });

// ---- what only the OpenGL device has ----

TEST(GlDevice, FactsAndNestedAcquireOnAnotherThread) {
    char err[256] = "";
    DevPtr dev(make_opengl(DevOptions{1, 1, 0}, err, sizeof err));
    ASSERT_TRUE(dev) << err;
    // A context can be current on only one thread at a time, so the worker below could not take it
    // if the maker still held it.
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr); // returned released
    EXPECT_THAT(dev->name(), ::testing::HasSubstr("llvmpipe"));
    EXPECT_EQ(dev->kind(), 1);
    EXPECT_FALSE(dev->interlock()); // the software rasteriser has none
    EXPECT_FALSE(dev->tiles());
    EXPECT_EQ(dev->vram_mib(), 0u);
    EXPECT_GE(dev->max_dim(), 2048u);
    EXPECT_GE(dev->max_viewport(), 2048u);
    EXPECT_GE(dev->max_storage(), uint64_t(16) << 20);
    // The renderer runs on the GS worker, not on the thread that made the device.
    std::thread worker([&] {
        EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
        dev->acquire();
        SDL_GLContext ctx = SDL_GL_GetCurrentContext();
        EXPECT_NE(ctx, nullptr);
        // Acquire nests: the second call keeps the same context, and only the release matching the
        // first call lets it go.
        dev->acquire();
        EXPECT_EQ(SDL_GL_GetCurrentContext(), ctx);
        Image* im = dev->make_image(8, 8);
        EXPECT_NE(im, nullptr);
        // Freed between the acquires and the releases, because OpenGL calls need a current context
        // on the calling thread.
        dev->free_image(im);
        dev->release();
        EXPECT_EQ(SDL_GL_GetCurrentContext(), ctx); // the inner release keeps it
        dev->release();
        EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    });
    // Joining first makes the worker's updates to the counters visible here before they are read.
    worker.join();
    EXPECT_EQ(dev->errors, 0u);
    EXPECT_EQ(dev->messages, 0u);
}

TEST(GlDevice, PlainOptionsAndNoSoftwarePreference) {
    char err[256] = "";
    DevPtr dev(make_opengl(DevOptions{0, 0, 1}, err, sizeof err));
    ASSERT_TRUE(dev) << err;
    EXPECT_FALSE(dev->interlock());
    EXPECT_EQ(dev->errors, 0u);
}

TEST(GlDevice, BrokenShadersRefuseTheDeviceWithTheDriversLog) {
    const char* good_vert = gs_draw_vert_glsl;
    const char* good_frag = gs_draw_frag_glsl;
    // The version line is good, so the text gets past shader_text and it is the driver's compiler
    // that rejects the body.
    const char* broken = "#version 450\nvoid main() { this is not glsl; }\n";
    // Compiles, but the function it calls is nowhere: only the link fails.
    const char* unlinked = "#version 450\nlayout(location = 0) out vec4 c;\nvoid helper();\n"
                           "void main() { helper(); c = vec4(0.0); }\n";
    struct Case {
        const char* vert;
        const char* frag;
        const char* prefix;
        bool driver_log; // the reason carries the driver's own words
    };
    // Each row spoils one step and leaves the rest good, so the prefix must name that step. The
    // row without a version line fails before the driver sees it, and its reason must match the
    // prefix exactly.
    const Case cases[] = {
        {broken, good_frag, "vertex shader: ", true},
        {good_vert, broken, "fragment shader: ", true},
        {good_vert, "void main() {}\n", "fragment shader: no #version line", false},
        {good_vert, unlinked, "shader link: ", true},
    };
    for (const Case& c : cases) {
        char err[512] = "";
        ::testing::internal::CaptureStderr();
        Dev* d = gc::make_opengl_from(DevOptions{1, 1, 0}, c.vert, c.frag, err, sizeof err);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(d, nullptr) << c.prefix;
        // Deleting null does nothing; this frees the device should the expectation above fail.
        delete d;
        EXPECT_THAT(err, ::testing::StartsWith(c.prefix));
        if (c.driver_log)
            EXPECT_GT(strlen(err), strlen(c.prefix) + 4) << err;
        else
            EXPECT_STREQ(err, c.prefix);
        // The driver's log can span several lines, but the reason handed back must be a single
        // one.
        EXPECT_EQ(strchr(err, '\n'), nullptr) << err;
        // A failed creation must also leave no context current on this thread, or the next attempt
        // would start with a stale one.
        EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    }
    // A good pair still makes a device afterwards: nothing was left behind.
    DevPtr ok(gc::make_opengl_from(DevOptions{1, 1, 0}, good_vert, good_frag, nullptr, 0));
    EXPECT_TRUE(ok);
}

TEST(GlDevice, NoOpenGlVideoDriverFailsCleanly) {
    // SDL's dummy video driver has no OpenGL at all.
    ASSERT_TRUE(SDL_SetHintWithPriority(SDL_HINT_VIDEO_DRIVER, "dummy", SDL_HINT_OVERRIDE));
    char err[256] = "";
    Dev* d = make_opengl(DevOptions{1, 1, 0}, err, sizeof err);
    Dev* quiet = make_opengl(DevOptions{1, 1, 0}, nullptr, 0); // a null error buffer is accepted
    // Restored before any expectation is checked, so that tests running later in the same process
    // do not inherit the dummy driver.
    SDL_ResetHint(SDL_HINT_VIDEO_DRIVER);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(quiet, nullptr);
    delete d;
    delete quiet;
    // The failure comes at the window step, before there is a context or a shader to report on.
    EXPECT_THAT(err, ::testing::StartsWith("window: ")) << err;
}

} // namespace
