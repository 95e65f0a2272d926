// The upscaler against reference enlargements worked out independently in
// Python (make_upscale_reference.py) and against the filter's properties.
#include "texture_replacement/ps2_texpack.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint8_t>;

// Copies the malloc'd result into a vector and frees it through the unique_ptr, so a throwing copy
// leaks nothing. A refused call (null) comes back as an empty image, which callers test for.
Image upscale(const Image& in, uint32_t w, uint32_t h, uint32_t n, int style) {
    std::unique_ptr<uint8_t, decltype(&std::free)> out(ps2_upscale(in.data(), w, h, n, style), &std::free);
    if (!out)
        return {};
    // The cast comes first so that the product is worked out in size_t: 4 x 3 texels at n = 6 give
    // 24 x 18 x 4 = 1728 bytes.
    return Image(out.get(), out.get() + size_t(w) * n * h * n * 4);
}

Image from_hex(const std::string& s) {
    Image b(s.size() / 2);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(std::stoul(s.substr(i * 2, 2), nullptr, 16));
    return b;
}

// Rows run top to bottom with x fastest, four bytes a texel: the layout ps2_upscale is given.
Image flat(uint32_t w, uint32_t h, auto colour_at) {
    Image img;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const std::array<uint8_t, 4> p = colour_at(x, y);
            img.insert(img.end(), p.begin(), p.end());
        }
    return img;
}

TEST(Upscale, MatchesReferenceExactly) {
    std::ifstream in(tvk_test::fixture("upscale_reference.txt"));
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        uint32_t w, h, n;
        int style;
        std::string input, output;
        // Each line holds width, height, factor and style, then the input and the wanted output as
        // hex digits.
        f >> w >> h >> n >> style >> input >> output;
        const Image got = upscale(from_hex(input), w, h, n, style);
        const Image want = from_hex(output);
        // Sizes must match before the loop below indexes both images; a refused upscale has size 0
        // and stops here.
        ASSERT_EQ(got.size(), want.size()) << line.substr(0, 20);
        size_t bad = 0;
        // bad goes up only on a mismatch, as && tests that first; it counts them all but prints
        // the first four.
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i] && bad++ < 4)
                ADD_FAILURE() << w << "x" << h << " n=" << n << " style=" << style << " byte " << i << ": got "
                              << int(got[i]) << ", want " << int(want[i]);
        EXPECT_EQ(bad, 0u);
        ++cases;
    }
    // Without the count, an empty or cut-off fixture would pass with nothing compared.
    EXPECT_EQ(cases, 20);
}

TEST(Upscale, Factor) {
    // The wanted values fit a longest side of at most 2048 after scaling and a factor of at most
    // 8: 700 x 3 = 2100 is too wide and gives 2, 1025 x 2 = 2050 gives 0, and 12 comes down to 8.
    struct Case {
        uint32_t w, h, factor, want;
    } cases[] = {
        {1024, 512, 8, 2}, {1024, 1024, 3, 2}, {512, 8, 4, 4}, {700, 10, 3, 2}, {1025, 4, 2, 0},
        {16, 16, 1, 0},    {16, 0, 4, 0},      {16, 16, 12, 8}, {0, 16, 4, 0},  {16, 16, 0x80000000u, 0},
        {2048, 1, 2, 0},   {1024, 1, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps2_upscale_factor(c.w, c.h, c.factor), c.want) << c.w << "x" << c.h << " by " << c.factor;
}

TEST(Upscale, Style) {
    EXPECT_EQ(ps2_upscale_style("standard"), 0);
    EXPECT_EQ(ps2_upscale_style("digital"), 1);
    EXPECT_EQ(ps2_upscale_style("Digital"), -1);
    EXPECT_EQ(ps2_upscale_style(""), -1);
    EXPECT_EQ(ps2_upscale_style(nullptr), -1);
}

TEST(Upscale, RefusesBadArguments) {
    const Image one = {1, 2, 3, 4};
    EXPECT_EQ(ps2_upscale(one.data(), 1, 1, 9, 0), nullptr);
    EXPECT_EQ(ps2_upscale(one.data(), 1, 1, 1, 0), nullptr);
    EXPECT_EQ(ps2_upscale(one.data(), 0, 1, 2, 0), nullptr);
    EXPECT_EQ(ps2_upscale(nullptr, 1, 1, 2, 0), nullptr);
    EXPECT_EQ(ps2_upscale(one.data(), 16384, 1, 4, 0), nullptr); // 65,535 / 4 < 16,384, refused before reading
}

TEST(Upscale, OneTexel) {
    for (int style : {0, 1}) {
        EXPECT_EQ(upscale({12, 34, 56, 77}, 1, 1, 2, style), Image({12, 34, 56, 77, 12, 34, 56, 77, 12, 34, 56, 77,
                                                                     12, 34, 56, 77}));
        // Alpha 0 takes the colour with it: 2 x 2 texels of 4 bytes are 16 zeros.
        EXPECT_EQ(upscale({12, 34, 56, 0}, 1, 1, 2, style), Image(16, 0));
    }
}

TEST(Upscale, TransparentTexelLendsNoColour) {
    // A green texel with alpha 0 inside red: nothing turns green, and texels
    // that end transparent carry no colour.
    const Image in = flat(4, 3, [](uint32_t x, uint32_t y) {
        return x == 1 && y == 1 ? std::array<uint8_t, 4>{0, 255, 0, 0} : std::array<uint8_t, 4>{250, 10, 10, 128};
    });
    for (int style : {0, 1}) {
        const Image out = upscale(in, 4, 3, 6, style);
        ASSERT_FALSE(out.empty());
        for (size_t i = 0; i < out.size(); i += 4) {
            // The red texels have green 10, so anything above it could only come from the hidden
            // 255.
            EXPECT_LE(out[i + 1], 10) << i / 4;
            if (out[i + 3] == 0) {
                EXPECT_EQ(out[i] | out[i + 1] | out[i + 2], 0) << i / 4;
            }
        }
    }
}

TEST(Upscale, DigitalStyleOnlySteepensStrongEdges) {
    auto edge = [](uint8_t dark, uint8_t light) {
        // The edge lies between x = 2 and x = 3, so at n = 4 it falls at output column 12.
        return flat(6, 4, [=](uint32_t x, uint32_t) {
            const uint8_t v = x < 3 ? dark : light;
            return std::array<uint8_t, 4>{v, v, v, 255};
        });
    };
    // Lumas 255 apart (alpha weighs in at half): the step at full strength
    // leaves only texels near one of the two colours right next to the edge.
    const Image strong = edge(0, 255);
    const Image soft_edge = upscale(strong, 6, 4, 4, 0), steep = upscale(strong, 6, 4, 4, 1);
    EXPECT_NE(soft_edge, steep);
    int between_soft = 0, between_steep = 0;
    // Red stands for the texel, as the input is grey; values from 41 to 214 count as in between.
    for (size_t i = 0; i < steep.size(); i += 4) {
        between_soft += soft_edge[i] > 40 && soft_edge[i] < 215;
        between_steep += steep[i] > 40 && steep[i] < 215;
    }
    EXPECT_LT(between_steep, between_soft);
    // Colours 20 apart in luma and less: both styles agree.
    for (uint8_t light : {uint8_t(10), uint8_t(20)}) {
        const Image weak = edge(0, light);
        EXPECT_EQ(upscale(weak, 6, 4, 4, 0), upscale(weak, 6, 4, 4, 1)) << int(light);
    }
}

TEST(Upscale, CheckerboardStaysInsideItsNeighbourhood) {
    const std::array<uint8_t, 4> a{30, 60, 90, 255}, b{200, 150, 100, 255};
    const Image in = flat(8, 8, [&](uint32_t x, uint32_t y) { return (x + y) % 2 ? a : b; });
    for (int style : {0, 1})
        for (uint32_t n : {2u, 3u, 8u}) {
            const Image out = upscale(in, 8, 8, n, style);
            ASSERT_FALSE(out.empty());
            // Each byte is held between the two colours in its own channel: red 30 to 200, blue 90
            // to 100, and alpha, 255 in both, must stay exactly 255.
            for (size_t i = 0; i < out.size(); ++i) {
                const int c = int(i % 4);
                EXPECT_GE(out[i], std::min(a[c], b[c])) << n;
                EXPECT_LE(out[i], std::max(a[c], b[c])) << n;
            }
        }
}

} // namespace
