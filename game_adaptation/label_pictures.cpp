// Pictures are 28 rows of 200 four-bit values; glyphs combine by maximum and
// writes outside the canvas or a texture are dropped.
#include "game_adaptation/label_pictures.h"
#include "game_adaptation/graft_state.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace tvk {

namespace {

// The mask wraps the address into 32 MiB and clears its low two bits, so even a wild offset taken
// from an archive header gives an aligned address below 0x2000000.
uint32_t w(const Ps2Ctx* c, uint32_t a) { return ram_u32(c, a & 0x1FFFFFC); }

// Two texels share a byte, the even index in the low half. With width 64, x = 3 and y = 1 give n =
// 67, the high half of byte 33. Nothing is range-checked here: an x past the width runs on into
// the next row, so callers compare the glyph's box with the texture's size first.
uint32_t texel(const Ps2Ctx* c, const ArchiveTex& t, uint32_t x, uint32_t y) {
    const uint32_t n = x + y * t.width;
    const uint8_t b = ram_u8(c, t.pixels + n / 2);
    return (n & 1) ? b >> 4 : b & 15;
}

// Reads the byte back and replaces one half, so the neighbouring texel survives. v must be 0 to
// 15, since a larger value would spill into the other half when n is even.
void put_texel(Ps2Ctx* c, const ArchiveTex& t, uint32_t x, uint32_t y, uint32_t v) {
    const uint32_t n = x + y * t.width;
    const uint32_t at = t.pixels + n / 2;
    uint8_t b = ram_u8(c, at);
    b = (n & 1) ? uint8_t((b & 0x0F) | (v << 4)) : uint8_t((b & 0xF0) | v);
    ram_put_u8(c, at, b);
}

void plot(Picture* p, int x, int y, uint32_t v) {
    if (x < 0 || y < 0 || x >= 200 || y >= 28)
        return;
    if (v > p->canvas[y][x])
        p->canvas[y][x] = uint8_t(v);
}

uint32_t coverage(char code, int x, int y, bool bold) {
    int hits = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            hits += letter_hit(code, float(x) + (float(a) + 0.5f) / 4, float(y) + (float(b) + 0.5f) / 4,
                               bold ? 1.25f : 1.8f, bold)
                        .hit;
    return uint32_t(hits * 15 + 8) / 16;
}

// Arguments are texture or character, first column, column after the last, first row, height and
// kind, so 82, 99 is a glyph 17 columns wide. Kind 0 is a plain copy, 1 adds a small mark, 2
// leaves out the top right corner, 3 shrinks to 7/10, 4 and 6 draw stroke letters, 5 builds the
// glyph from two textures.
#define G(t, a, b, y, h, k) Glyph{t, a, b, y, h, k}
// A list's glyph widths plus one blank column between neighbours must stay within 200, or compose
// refuses it. The five letters of jl8 take 5 * 15 + 4 = 79 columns.
const Glyph jl0[] = {G(22, 82, 99, 5, 21, 1), G(8, 130, 147, 5, 21, 0), G(6, 114, 132, 5, 21, 2),
                     G(18, 68, 84, 5, 21, 3), G(22, 82, 99, 5, 21, 0), G(19, 4, 21, 5, 21, 0)};
const Glyph jl1[] = {G(9, 74, 92, 5, 21, 0), G(9, 94, 112, 5, 21, 0), G(16, 124, 142, 5, 21, 0),
                     G(18, 67, 84, 5, 21, 0), G(6, 113, 132, 5, 21, 0)};
const Glyph jl2[] = {G(6, 114, 132, 5, 21, 2), G(18, 49, 66, 5, 21, 0), G(6, 58, 75, 5, 21, 0),
                     G(6, 76, 94, 5, 21, 0),   G(18, 49, 66, 5, 21, 0), G(6, 58, 75, 5, 21, 0),
                     G(18, 123, 138, 5, 21, 0)};
const Glyph jl3[] = {G(6, 114, 132, 5, 21, 2), G(53, 0, 20, 5, 21, 5), G(19, 4, 21, 5, 21, 0),
                     G(22, 82, 99, 5, 21, 0),  G(20, 70, 84, 5, 21, 0), G(6, 58, 75, 5, 21, 0),
                     G(6, 167, 185, 5, 21, 0)};
const Glyph jl4[] = {G(9, 74, 92, 5, 21, 0), G(9, 94, 112, 5, 21, 0), G(10, 56, 74, 5, 21, 0),
                     G(18, 67, 84, 5, 21, 0), G(19, 3, 22, 5, 21, 1)};
const Glyph jl5[] = {G(18, 49, 66, 5, 21, 0),   G(6, 167, 185, 5, 21, 0), G(16, 124, 142, 5, 21, 1),
                     G(20, 70, 84, 5, 21, 0),   G(6, 167, 185, 5, 21, 0), G(22, 82, 99, 5, 21, 1)};
const Glyph jl6[] = {G(18, 49, 66, 5, 21, 0), G(6, 167, 185, 5, 21, 0), G(16, 124, 142, 5, 21, 1),
                     G(8, 130, 147, 5, 21, 0), G(6, 58, 75, 5, 21, 0)};
const Glyph jl7[] = {G(6, 114, 132, 5, 21, 2), G(18, 68, 84, 5, 21, 3), G(53, 0, 20, 5, 21, 5),
                     G(16, 124, 142, 5, 21, 0), G(6, 58, 75, 5, 21, 0)};
const Glyph jl8[] = {G('V', 0, 15, 5, 21, 6), G('S', 0, 15, 5, 21, 6), G('Y', 0, 15, 5, 21, 6),
                     G('N', 0, 15, 5, 21, 6), G('C', 0, 15, 5, 21, 6)};
const Glyph jl9[] = {G('H', 0, 15, 5, 21, 6), G('D', 0, 15, 5, 21, 6), G('R', 0, 15, 5, 21, 6)};
const Glyph jl10[] = {G('D', 0, 15, 5, 21, 6), G('Y', 0, 15, 5, 21, 6), G('N', 0, 15, 5, 21, 6),
                      G('A', 0, 15, 5, 21, 6), G('M', 0, 16, 5, 21, 6), G('I', 0, 7, 5, 21, 6),
                      G('C', 0, 15, 5, 21, 6)};

// Glyph of one character of a value text; false when it has none.
bool value_glyph(char ch, Glyph* out) {
    // The digits 0, 3, 4, 5, 6 and 9 are cut from textures 34 to 37, while 1, 2, 7, 8 and the
    // letters are drawn with strokes. All are 18 rows high, so they line up in one text.
    switch (ch) {
    case 'I': *out = G('I', 0, 5, 0, 18, 4); return true;
    case 'F': case 'L': *out = G(uint8_t(ch), 0, 12, 0, 18, 4); return true;
    case '1': *out = G('1', 0, 10, 0, 18, 4); return true;
    case '2': case '7': case '8': *out = G(uint8_t(ch), 0, 14, 0, 18, 4); return true;
    case 'x': *out = G('x', 0, 12, 0, 18, 4); return true;
    case ':': *out = G(':', 0, 6, 0, 18, 4); return true;
    case '0': *out = G(34, 40, 55, 3, 18, 0); return true;
    case '3': *out = G(34, 25, 39, 3, 18, 0); return true;
    case '4': *out = G(35, 25, 40, 3, 18, 0); return true;
    case '5': *out = G(35, 41, 55, 3, 18, 0); return true;
    case '6': *out = G(36, 25, 39, 3, 18, 0); return true;
    case '9': *out = G(37, 26, 40, 3, 18, 0); return true;
    default: break;
    }
    // strchr also finds the terminating NUL of the list, so the test of ch itself is what keeps a
    // zero character out.
    if (std::strchr("ABCDEGHKNOPRSTUVY", ch) && ch) {
        *out = G(uint8_t(ch), 0, 13, 0, 18, 4);
        return true;
    }
    return false;
}
#undef G

} // namespace

// The counts are written by hand and must follow the arrays above: one too low cuts the label
// short, one too high makes compose read past the array.
const GlyphList japanese_labels[11] = {
    {jl0, 6}, {jl1, 5}, {jl2, 7}, {jl3, 7}, {jl4, 5}, {jl5, 6}, {jl6, 5}, {jl7, 5}, {jl8, 5}, {jl9, 3}, {jl10, 7},
};
// Both pictures are 17 + 1 + 18 = 36 columns wide, so for the same centre write_pic puts them in
// the same columns.
const Glyph japanese_off[2] = {{6, 95, 112, 5, 21, 0}, {6, 114, 132, 5, 21, 2}};
const Glyph japanese_on[2] = {{6, 95, 112, 5, 21, 0}, {6, 167, 185, 5, 21, 0}};

bool archive_tex(const Ps2Ctx* c, uint32_t archive, unsigned i, ArchiveTex* out) {
    // The archive's table is read for indices 0 to 69 only.
    if (i > 69)
        return false;
    const uint32_t a = archive & 0x1FFFFFF;
    // The table word counts from the archive's start, while the pixel and colour table offsets in
    // the header count from 32 bytes further on. Each sum is wrapped into 32 MiB.
    const uint32_t h = (a + w(c, a + 32 + 4 * i)) & 0x1FFFFFF;
    if (w(c, h + 8) != 20 || w(c, h + 40) != 64)
        return false;
    const uint32_t width = ram_u16(c, (h + 16) & 0x1FFFFFE), height = ram_u16(c, (h + 18) & 0x1FFFFFE);
    // The header's own byte count must agree with the dimensions. The limits also bound later
    // work: the largest texture, 512 by 64, holds 16384 bytes, which is the most write_pic clears.
    if (height < 16 || height > 64 || width < 64 || width > 512 || width * height / 2 != w(c, h + 24))
        return false;
    *out = {(a + 32 + w(c, h + 20)) & 0x1FFFFFF, (a + 32 + w(c, h + 36)) & 0x1FFFFFF, width, height};
    return true;
}

void clear_picture(Picture* p) { std::memset(p, 0, sizeof *p); }

// Draws one glyph at the right end of the picture and moves the width on only at the very end.
// After a failure the canvas may hold part of the glyph while the width is unchanged, so the
// picture should be dropped. A width above 200 is not refused here: plot drops the excess and the
// callers test the width.
bool add_glyph(Ps2Ctx* c, uint32_t archive, Picture* p, const Glyph& g) {
    // Zero width marks an empty picture, whose first glyph starts at column 0. Later glyphs leave
    // one blank column: after a glyph 17 wide the next starts at 18.
    const int first = int(p->width) + (p->width ? 1 : 0);
    const int gw = int(g.x1) - int(g.x0);
    ArchiveTex t{};
    // Kinds 4 and 6 carry a character in tex, so looking it up as a texture number would be wrong.
    if (g.kind <= 3 || g.kind == 5) {
        if (!archive_tex(c, archive, g.tex, &t) || g.x1 > t.width || uint32_t(g.y0) + g.height > t.height)
            return false;
    }
    // The last glyph sets the height of the whole picture, so one list has to keep to one height:
    // 21 in the label lists, 18 in the value texts.
    p->height = g.height;
    int grow = gw;
    switch (g.kind) {
    case 0: case 1: case 2:
        for (int i = 0; i < g.height; ++i)
            for (int j = 0; j < gw; ++j) {
                // In a glyph 18 columns wide this leaves columns 14 to 17 of the top five rows
                // blank.
                if (g.kind == 2 && i < 5 && j >= 14)
                    continue;
                plot(p, first + j, i, texel(c, t, g.x0 + j, g.y0 + i));
            }
        // The mark is the 5 by 5 block at column 52, row 5 of texture 6, hence the least size 57
        // by 10. With gw = 17 and first = 0 the glyph grows to 19 columns and the mark covers 14
        // to 18, sharing three columns with the glyph, where the stronger value stays.
        if (g.kind == 1) {
            grow += 2;
            ArchiveTex mark;
            if (!archive_tex(c, archive, 6, &mark) || mark.width < 57 || mark.height < 10)
                return false;
            const int end = first + grow - 1;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    plot(p, end - 4 + j, i, texel(c, mark, 52 + j, 5 + i));
        }
        break;
    case 3: {
        // Rounded 7/10 of the size: 21 rows become 15, and 16 columns become 11.
        const int h = (g.height * 7 + 5) / 10, rw = (gw * 7 + 5) / 10;
        grow = rw;
        if (gw <= 0 || g.height == 0)
            break;
        for (int r = 0; r < h; ++r)
            for (int col = 0; col < rw; ++col) {
                // Each target texel averages the source texels it touches. Target row 1 takes
                // source rows 1 and 2; row 14 would take 20 and 21, and the clamp below holds it
                // to 20, the last row of a 21-row glyph.
                int r0 = r * 10 / 7, r1 = (r * 10 + 9) / 7, c0 = col * 10 / 7, c1 = (col * 10 + 9) / 7;
                if (r1 > g.height - 1) r1 = g.height - 1;
                if (c1 > gw - 1) c1 = gw - 1;
                uint32_t sum = 0, count = 0;
                for (int y = r0; y <= r1; ++y)
                    for (int x = c0; x <= c1; ++x)
                        sum += texel(c, t, g.x0 + x, g.y0 + y), ++count;
                // The mean is rounded, and the small glyph sits near the bottom with one empty row
                // beneath it: at height 21 its 15 rows land on rows 5 to 19.
                if (count)
                    plot(p, first + col, g.height - 1 - h + r, (sum + count / 2) / count);
            }
        break;
    }
    // The two kinds differ only in the bold setting passed to coverage, and neither reads the
    // archive.
    case 4: case 6:
        for (int i = 0; i < g.height; ++i)
            for (int j = 0; j < gw; ++j)
                plot(p, first + j, i, coverage(char(g.tex), j, i, g.kind == 6));
        break;
    // The left part is columns 5 to 11 of the glyph's own texture, column 7 of the result stays
    // blank, and the rest comes from texture 18. The fixed source positions are used here in place
    // of x0 and y0.
    case 5: {
        ArchiveTex bar;
        if (!archive_tex(c, archive, 18, &bar) || bar.width < 67 || bar.height < 26)
            return false;
        for (int i = 0; i < g.height && i <= 20; ++i) {
            for (int j = 0; j < 7 && j < gw; ++j)
                plot(p, first + j, i, texel(c, t, 5 + j, 5 + i));
            for (int j = 8; j < gw; ++j) {
                // Each target column covers 1.5 source columns from 49 on, weighted by overlap.
                // Column 9 spans 50.5 to 52: half of source column 50 and all of 51, divided by
                // 1.5.
                const double s0 = 49 + 1.5 * (j - 8), s1 = 49 + 1.5 * (j - 7);
                double sum = 0;
                for (int x = int(std::floor(s0)); x < s1; ++x) {
                    // Source column 66 is the last one that the width check of 67 covers. A glyph
                    // 20 wide uses exactly 49 to 66 for its columns 8 to 19.
                    if (x - 49 > 17)
                        break;
                    const double lo = x > s0 ? x : s0, hi = x + 1 < s1 ? x + 1 : s1;
                    if (hi > lo)
                        sum += (hi - lo) * texel(c, bar, uint32_t(x), uint32_t(5 + i));
                }
                plot(p, first + j, i, uint32_t(sum / 1.5 + 0.5));
            }
        }
        break;
    }
    default:
        return false;
    }
    p->width = uint32_t(first + grow);
    return true;
}

// Stops at the first glyph that fails or takes the picture past 200 columns, leaving the part
// drawn so far in p. Only a true result means a usable picture.
bool compose(Ps2Ctx* c, uint32_t archive, Picture* p, const Glyph* list, unsigned n) {
    clear_picture(p);
    p->y = 5;
    for (unsigned i = 0; i < n; ++i)
        if (!add_glyph(c, archive, p, list[i]) || p->width > 200)
            return false;
    return true;
}

// Turns a row's value into a text and draws it letter by letter, except for the on/off rows, which
// use ready glyph lists. An unknown row or a value out of range returns false with the picture
// cleared.
bool value_pic(Ps2Ctx* c, uint32_t archive, Picture* p, unsigned row, int value, bool eu50) {
    clear_picture(p);
    if (row == 2 || row == 5 || row == 7 || row == 8) {
        // Japanese OFF and ON pictures; other languages have no measured letters.
        if (!compose(c, archive, p, value ? japanese_on : japanese_off, 2))
            return false;
        return true;
    }
    // The switch below repeats the length of each of these tables as its upper bound, so a text
    // added here is reachable only when that bound is raised too.
    static const char* const aspect[] = {"4:3", "16:9", "16:10"};
    static const char* const fps[] = {"60", "30"};
    static const char* const fps_eu[] = {"50", "25"};
    static const char* const scale[] = {"NATIVE", "OFF"};
    static const char* const filter[] = {"NEAREST", "BILINEAR", "SHARP"};
    static const char* const renderer[] = {"AUTO", "VULKAN", "OPENGL", "D3D11", "CPU"};
    char size[24];
    const char* text = nullptr;
    switch (row) {
    case 0: text = value >= 0 && value < 3 ? aspect[value] : nullptr; break;
    case 1: text = value >= 0 && value < 2 ? (eu50 ? fps_eu : fps)[value] : nullptr; break;
    case 3:
        if (value >= 0 && value < 24) {
            std::snprintf(size, sizeof size, "%dx%d", tvk_window_sizes[value][0], tvk_window_sizes[value][1]);
            text = size;
        }
        break;
    case 4: text = value >= 0 && value < 2 ? scale[value] : nullptr; break;
    case 6: text = value >= 0 && value < 3 ? filter[value] : nullptr; break;
    case 9: text = value >= 0 && value < 5 ? renderer[value] : nullptr; break;
    default: break;
    }
    if (!text)
        return false;
    // One failing glyph refuses the whole text. The widest window size, 3840x2160, takes 123
    // columns of glyphs and 8 gaps, 131 in all, well within 200.
    for (const char* s = text; *s; ++s) {
        Glyph g;
        if (!value_glyph(*s, &g) || !add_glyph(c, archive, p, g) || p->width > 200)
            return false;
    }
    return true;
}

// Centres the picture on centre_x and clips it to the texture. Width 79 at centre 100 starts at
// 100 - 39 = 61 and ends at column 139.
void write_pic(Ps2Ctx* c, const ArchiveTex& tex, const Picture& p, int centre_x, int top_y) {
    // The whole texture is zeroed first, or a wider picture written earlier would show beside a
    // narrower new one.
    for (uint32_t i = 0; i < tex.width * tex.height / 2; ++i)
        ram_put_u8(c, tex.pixels + i, 0);
    // Both loops stop at the canvas size as well as the picture's own, so a width or height beyond
    // 200 by 28 cannot read outside the canvas.
    for (uint32_t r = 0; r < p.height && r < 28; ++r) {
        const int y = top_y + int(r);
        if (y < 0 || y >= int(tex.height))
            continue;
        for (uint32_t k = 0; k < p.width && k < 200; ++k) {
            const int x = centre_x - int(p.width) / 2 + int(k);
            if (x < 0 || x >= int(tex.width))
                continue;
            put_texel(c, tex, uint32_t(x), uint32_t(y), p.canvas[r][k]);
        }
    }
}

} // namespace tvk
