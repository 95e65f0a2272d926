// What the device tests of both APIs stand on: a device from one factory,
// images freed and API errors checked at the end, words in and out of images,
// and a frame and Z image set up for drawing through the GS pixel pipeline.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gpu/gpu_device.h"

namespace ps2gpu::testrig {

struct DevDeleter {
    void operator()(Dev* d) const { delete d; }
};
using DevPtr = std::unique_ptr<Dev, DevDeleter>;
using Factory = Dev* (*)(const DevOptions&, char*, size_t);

inline uint32_t pattern(uint32_t x, uint32_t y) { return 0x01000000u * (x & 0xff) + (y << 4) + 7; }
inline uint32_t inverse(uint32_t x, uint32_t y) { return ~pattern(x, y); }

struct PrimRecord {
    uint32_t w[30];
};
static_assert(sizeof(PrimRecord) == 120);

inline PrimRecord flat(uint32_t rgba, uint32_t z, uint32_t fbmsk = 0) {
    PrimRecord p{};
    p.w[1] = rgba;
    p.w[2] = z;
    p.w[3] = fbmsk;
    p.w[4] = (1u << 16) | (1u << 17); // Z test on, always passes: Z is written
    p.w[7] = p.w[8] = 2047u << 16;    // scissor
    return p;
}

// Two triangles covering GS pixels [x0, x1) x [y0, y1); a pixel is sampled at
// its top-left corner, so the edges run through sample points.
inline void quad(std::vector<Vertex>& v, float x0, float y0, float x1, float y1, uint32_t pid, float s0 = 0, float t0 = 0,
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

class Rig {
protected:
    static constexpr uint32_t W = 64, H = 48;

    void open(Factory make) {
        char err[256] = "";
        dev.reset(make(DevOptions{1, 1, 0}, err, sizeof err));
        ASSERT_TRUE(dev) << err;
        dev->acquire();
    }
    void close() {
        if (!dev)
            return;
        for (Image* im : images)
            dev->free_image(im);
        EXPECT_EQ(dev->errors, 0u);
        EXPECT_EQ(dev->messages, 0u);
        dev->release();
    }
    Image* image(uint32_t w, uint32_t h) {
        Image* im = dev->make_image(w, h);
        if (im)
            images.push_back(im);
        return im;
    }
    // Fills an image from a word function through the frame staging area.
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

    // A W x H frame of 0x11111111 and a Z image of 0 in a pass over all of it.
    void open_draw() {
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

    // GS memory filled page by page with one word each (an 8 KiB page of a
    // 64 x 32 PSMCT32 texture), then each page drawn with DECAL: the picture
    // shows the page's word, so every part of the upload landed where it
    // belongs. Two pages are overwritten, and an upload one byte past the end
    // writes nothing.
    void check_gs_memory_pages() {
        std::vector<uint32_t> mem(1 << 20);
        for (uint32_t i = 0; i < mem.size(); ++i)
            mem[i] = 0x9e3779b9u * (i / 2048 + 1);
        dev->upload(Buf::gs_memory, 0, mem.data(), 4 << 20);
        std::vector<uint32_t> page(2048, 0xabcdef01u);
        dev->upload(Buf::gs_memory, 7 * 8192, page.data(), 8192);
        dev->upload(Buf::gs_memory, 8 * 8192, page.data(), 8192);
        dev->upload(Buf::gs_memory, (4 << 20) - 8191, page.data(), 8192);
        for (uint32_t p : {0u, 1u, 7u, 8u, 255u, 511u}) {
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

    DevPtr dev;
    std::vector<Image*> images;
    Image* frame = nullptr;
    Image* zbuf = nullptr;
    Pass pass;
};

} // namespace ps2gpu::testrig
