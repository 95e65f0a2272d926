// Label and value pictures over a synthetic label archive whose textures
// are lit everywhere (every texel 15).
#include "game_adaptation/label_pictures.h"
#include "game_adaptation/tests/graft_test_ram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kRam = 32u << 20;
constexpr uint32_t kArchive = 0x800000;

struct Archive : graft_test::GuestRam {
    Ps2Ctx ctx{};
    Archive() : GuestRam(kRam) {
        ctx.ram = ram.data();
        std::memcpy(&ram[kArchive], "#AMT", 4);
        put(kArchive + 16, 70);
        for (unsigned i = 0; i < 70; ++i) {
            const uint32_t h = 0x400 + 48 * i, px = 0x2000 + i * 0x1400;
            put(kArchive + 32 + 4 * i, h);
            put(kArchive + h + 8, 20);
            put16(kArchive + h + 16, 240);
            put16(kArchive + h + 18, 40);
            put(kArchive + h + 20, px - 32);
            put(kArchive + h + 24, 240 * 40 / 2);
            put(kArchive + h + 36, 0x100000 + 64 * i - 32);
            put(kArchive + h + 40, 64);
            std::memset(&ram[kArchive + px], 0xFF, 240 * 40 / 2);
        }
    }
};

int column_sum(const tvk::Picture& p, int x, int y0, int y1) {
    int s = 0;
    for (int y = y0; y < y1; ++y)
        s += p.canvas[y][x];
    return s;
}

TEST(LabelPictures, GlyphKindsShapeTheirCopies) {
    Archive a;
    tvk::Picture p;
    // Kind 2 leaves columns 14 on of its top five rows empty.
    ASSERT_TRUE(tvk::compose(&a.ctx, kArchive, &p, (const tvk::Glyph[]){{6, 114, 132, 5, 21, 2}}, 1));
    EXPECT_EQ(p.width, 18u);
    EXPECT_EQ(column_sum(p, 13, 0, 5), 5 * 15);
    EXPECT_EQ(column_sum(p, 14, 0, 5), 0);
    EXPECT_EQ(column_sum(p, 14, 5, 21), 16 * 15);
    // Kind 3 of height 21 is 15 rows high and ends one row above the bottom.
    ASSERT_TRUE(tvk::compose(&a.ctx, kArchive, &p, (const tvk::Glyph[]){{18, 68, 84, 5, 21, 3}}, 1));
    EXPECT_EQ(p.width, 11u); // (16 x 7 + 5) / 10
    for (int y = 0; y < 28; ++y)
        EXPECT_EQ(p.canvas[y][0], (y >= 5 && y <= 19) ? 15 : 0) << y;
    // A second glyph starts one column after the first.
    const tvk::Glyph two[] = {{6, 95, 112, 5, 21, 0}, {6, 95, 112, 5, 21, 0}};
    ASSERT_TRUE(tvk::compose(&a.ctx, kArchive, &p, two, 2));
    EXPECT_EQ(p.width, 17u + 1 + 17);
    EXPECT_EQ(column_sum(p, 17, 0, 21), 0);
    EXPECT_EQ(column_sum(p, 18, 0, 21), 21 * 15);
}

TEST(LabelPictures, TooWideOrOutsideTheTextureFails) {
    Archive a;
    tvk::Picture p;
    std::vector<tvk::Glyph> wide(11, tvk::Glyph{6, 0, 18, 5, 21, 0}); // 11 x 18 + 10 = 208 columns
    EXPECT_FALSE(tvk::compose(&a.ctx, kArchive, &p, wide.data(), unsigned(wide.size())));
    EXPECT_FALSE(tvk::compose(&a.ctx, kArchive, &p, (const tvk::Glyph[]){{6, 230, 241, 5, 21, 0}}, 1));
    EXPECT_FALSE(tvk::compose(&a.ctx, kArchive, &p, (const tvk::Glyph[]){{6, 0, 10, 20, 21, 0}}, 1));
    for (unsigned i = 0; i < 11; ++i)
        EXPECT_TRUE(tvk::compose(&a.ctx, kArchive, &p, tvk::japanese_labels[i].glyphs,
                                 tvk::japanese_labels[i].count))
            << i;
}

TEST(LabelPictures, ValuePictureMixesStrokeAndGameDigits) {
    Archive a;
    tvk::Picture p;
    ASSERT_TRUE(tvk::value_pic(&a.ctx, kArchive, &p, 0, 2, false)); // "16:10"
    // 1 (10) + 6 (14) + : (6) + 1 (10) + 0 (15), one column apart.
    EXPECT_EQ(p.width, 10u + 1 + 14 + 1 + 6 + 1 + 10 + 1 + 15);
    EXPECT_EQ(column_sum(p, 12, 0, 18), 18 * 15);                     // the copied "6" is lit
    EXPECT_EQ(column_sum(p, 6, 0, 18), 18 * 15);                      // the stroke "1" upright
    EXPECT_GT(column_sum(p, 0, 0, 18), 0);                            // and its flag
    EXPECT_LT(column_sum(p, 0, 0, 18), 4 * 15);
    EXPECT_EQ(column_sum(p, 10, 0, 18), 0);                           // the gap
    EXPECT_FALSE(tvk::value_pic(&a.ctx, kArchive, &p, 0, 3, false));  // no such value
    ASSERT_TRUE(tvk::value_pic(&a.ctx, kArchive, &p, 1, 0, true));    // "50" on the European build
    ASSERT_TRUE(tvk::value_pic(&a.ctx, kArchive, &p, 3, 23, false));  // "3840x2160"
}

} // namespace
