// Stroke font: each character is a few polylines; a sample is inside when it
// lies within the half-width of a segment.
#include "game_adaptation/stroke_font.h"
#include "game_adaptation/graft_state.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace tvk {

namespace {

// Renders short texts into 4-bit textures from letters described as polylines. write_text lays the
// letters out in pixels, then asks letter_hit about 16 points in each texel and stores the share
// of hits as a level from 0 to 15. letter_hit fetches the strokes from capital or sign, and
// nearest measures the distance to them with segment_distance. Letters share one coordinate system
// with y growing downwards, tops near 1.6 and baselines near 16.4. Nothing is kept between calls.
struct Pt {
    float x, y;
};
using Line = std::vector<Pt>;

// 40 straight pieces on the ellipse from a0 to a1 degrees.
Line arc(float cx, float cy, float rx, float ry, float a0, float a1) {
    Line l;
    for (int i = 0; i <= 40; ++i) {
        float t = (a0 + (a1 - a0) * float(i) / 40.0f) * 3.14159265f / 180.0f;
        l.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return l;
}

std::vector<Line> capital(char c) {
    // Stem and bowl in one line, shared by P and R; R only adds the leg.
    const Line p_bowl = {{2.4f, 16.4f}, {2.4f, 1.6f}, {7.2f, 1.6f}, {9.5f, 2.4f}, {10.6f, 4.4f},
                         {10.6f, 6.0f}, {9.5f, 8.0f}, {7.2f, 8.8f}, {2.4f, 8.8f}};
    switch (c) {
    case 'A': return {{{1.9f, 16.4f}, {6.5f, 1.6f}, {11.1f, 16.4f}}, {{3.8f, 11.4f}, {9.2f, 11.4f}}};
    case 'B':
        return {{{2.4f, 16.4f}, {2.4f, 1.6f}, {7.0f, 1.6f}, {9.2f, 2.3f}, {10.2f, 4.0f}, {10.2f, 5.8f},
                 {9.2f, 7.6f}, {7.0f, 8.6f}, {2.4f, 8.6f}},
                {{7.0f, 8.6f}, {9.6f, 9.4f}, {10.8f, 11.4f}, {10.8f, 13.6f}, {9.6f, 15.6f}, {7.2f, 16.4f},
                 {2.4f, 16.4f}}};
    case 'C': return {arc(6.8f, 9, 4.4f, 7.4f, -45, -315)};
    case 'D':
        return {{{2.4f, 1.6f}, {2.4f, 16.4f}, {6.0f, 16.4f}, {8.8f, 15.4f}, {10.4f, 13.0f}, {10.8f, 9.0f},
                 {10.4f, 5.0f}, {8.8f, 2.6f}, {6.0f, 1.6f}, {2.4f, 1.6f}}};
    case 'E': return {{{10.6f, 1.6f}, {2.4f, 1.6f}, {2.4f, 16.4f}, {10.6f, 16.4f}}, {{2.4f, 9.0f}, {9.4f, 9.0f}}};
    case 'F': return {{{10.6f, 1.6f}, {2.4f, 1.6f}, {2.4f, 16.4f}}, {{2.4f, 9.0f}, {9.4f, 9.0f}}};
    case 'G': return {arc(6.6f, 9, 4.4f, 7.4f, -50, -340), {{7.4f, 10.0f}, {11.0f, 10.0f}, {11.0f, 14.2f}}};
    case 'H': return {{{2.4f, 1.6f}, {2.4f, 16.4f}}, {{10.6f, 1.6f}, {10.6f, 16.4f}}, {{2.4f, 9.0f}, {10.6f, 9.0f}}};
    case 'I': return {{{2.4f, 1.6f}, {2.4f, 16.4f}}};
    case 'K':
        return {{{2.4f, 1.6f}, {2.4f, 16.4f}}, {{10.6f, 1.6f}, {2.6f, 10.4f}}, {{5.4f, 7.8f}, {10.8f, 16.4f}}};
    case 'L': return {{{2.4f, 1.6f}, {2.4f, 16.4f}, {10.2f, 16.4f}}};
    case 'M': return {{{2.4f, 16.4f}, {2.4f, 1.6f}, {7.0f, 12.4f}, {11.6f, 1.6f}, {11.6f, 16.4f}}};
    case 'N': return {{{2.4f, 16.4f}, {2.4f, 1.6f}, {10.6f, 16.4f}, {10.6f, 1.6f}}};
    case 'O': return {arc(6.5f, 9, 4.3f, 7.4f, 0, 360)};
    case 'P': return {p_bowl};
    case 'R': return {p_bowl, {{6.4f, 8.8f}, {10.8f, 16.4f}}};
    case 'S':
        return {{{10.4f, 3.6f}, {9.0f, 2.0f}, {6.5f, 1.6f}, {4.0f, 2.0f}, {2.6f, 3.6f}, {2.6f, 5.8f}, {4.0f, 7.6f},
                 {6.5f, 8.8f}, {9.0f, 10.0f}, {10.6f, 11.8f}, {10.6f, 14.2f}, {9.0f, 15.9f}, {6.5f, 16.4f},
                 {4.0f, 16.0f}, {2.4f, 14.4f}}};
    case 'T': return {{{1.8f, 1.6f}, {11.2f, 1.6f}}, {{6.5f, 1.6f}, {6.5f, 16.4f}}};
    case 'U':
        return {{{2.4f, 1.6f}, {2.4f, 11.6f}, {3.1f, 14.6f}, {4.8f, 16.1f}, {6.5f, 16.4f}, {8.2f, 16.1f},
                 {9.9f, 14.6f}, {10.6f, 11.6f}, {10.6f, 1.6f}}};
    case 'V': return {{{1.9f, 1.6f}, {6.5f, 16.4f}, {11.1f, 1.6f}}};
    case 'X': return {{{2.0f, 1.6f}, {11.0f, 16.4f}}, {{11.0f, 1.6f}, {2.0f, 16.4f}}};
    case 'Y': return {{{1.9f, 1.6f}, {6.5f, 9.4f}, {11.1f, 1.6f}}, {{6.5f, 9.4f}, {6.5f, 16.4f}}};
    // J, Q, W and Z have no strokes and end here, as do lower-case letters. An empty result makes
    // letter_hit look in sign or report a miss.
    default: return {};
    }
}

// Digits and signs drawn only in the normal form.
std::vector<Line> sign(char c) {
    switch (c) {
    case '1': return {{{6.5f, 1.6f}, {6.5f, 16.4f}}, {{6.5f, 1.6f}, {2.6f, 4.6f}}};
    case '2':
        return {{{2.2f, 5.0f}, {3.4f, 2.6f}, {6.4f, 1.4f}, {9.4f, 1.8f}, {11.3f, 3.6f}, {11.4f, 6.2f}, {9.6f, 8.8f},
                 {2.3f, 16.3f}, {12.0f, 16.3f}}};
    case '7': return {{{2.0f, 1.7f}, {11.8f, 1.7f}, {10.8f, 4.5f}, {6.4f, 16.4f}}};
    case '8': return {arc(6.9f, 5.0f, 3.9f, 3.4f, 0, 360), arc(6.9f, 12.6f, 4.9f, 3.9f, 0, 360)};
    case 'x': return {{{2.4f, 6.4f}, {9.6f, 13.6f}}, {{9.6f, 6.4f}, {2.4f, 13.6f}}};
    default: return {};
    }
}

// t is the place of the nearest point along the segment. Clamping it to 0..1 measures from the end
// point beyond either end, which gives strokes round ends and joins. From (0,0) to (10,0), the
// point (13,4) has t = 1.3, cut to 1, and distance 5. A segment of length zero counts as the point
// a.
float segment_distance(Pt p, Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Without any segment the distance stays infinite and the result is a miss.
LetterHit nearest(const std::vector<Line>& lines, Pt p, float half_width) {
    float best = INFINITY;
    for (const Line& l : lines)
        for (size_t i = 0; i + 1 < l.size(); ++i) {
            float d = segment_distance(p, l[i], l[i + 1]);
            if (d < best)
                best = d;
        }
    return {best <= half_width, best};
}

// Pen advance in letter units. Characters without strokes also get 13, so they leave a gap in the
// text.
float advance_units(char c) { return c == 'I' ? 5 : c == 'M' ? 14 : c == ' ' ? 7 : 13; }

} // namespace

LetterHit letter_hit(char code, float x, float y, float half_width, bool bold) {
    if (bold) {
        // Shrinking the sample position by 6/7 enlarges the letter by 7/6; the returned distance
        // is in the shrunken units.
        x *= 0.85714287f;
        y *= 0.85714287f;
    }
    if (code == ':' && !bold) {
        // Two discs of radius 2.2, so half_width plays no part; inside them the distance is
        // reported as 0.
        float d1 = std::hypot(x - 3.0f, y - 6.5f) - 2.2f, d2 = std::hypot(x - 3.0f, y - 14.5f) - 2.2f;
        float d = d1 < d2 ? d1 : d2;
        return {d <= 0, d < 0 ? 0 : d};
    }
    std::vector<Line> lines = capital(code);
    // The bold form has capitals only; a digit, x or colon in bold is a miss.
    if (lines.empty() && !bold)
        lines = sign(code);
    if (lines.empty())
        return {false, INFINITY};
    return nearest(lines, {x, y}, half_width);
}

// Overwrites the whole texture, background included, so it needs no clearing first; an empty text
// leaves it all 0.
void write_text(Ps2Ctx* c, const StrokeText& t, const TexRef& tex) {
    // Letter units per pixel, from the 14.8 units between 1.6 and 16.4. At height 18.5 this is
    // 0.8, and an A advances 13 / 0.8 = 16.25 pixels.
    const float m = 14.8f / t.height;
    const float h = (float(tex.height) - t.height) / 2;
    const float gap = 0.22f * t.height;
    const size_t n = std::strlen(t.text);
    std::vector<float> pen(n), adv(n);
    float width = 0;
    for (size_t i = 0; i < n; ++i) {
        adv[i] = advance_units(t.text[i]) / m;
        // Gaps count only between letters, so centring isn't thrown off by one after the last.
        width += adv[i] + (i ? gap : 0);
    }
    float x = t.left < 0 ? (float(tex.width) - width) / 2 : t.left;
    for (size_t i = 0; i < n; ++i) {
        pen[i] = x;
        x += adv[i] + gap;
    }
    const float hw = m * t.half_width;
    for (uint32_t y = 0; y < tex.height; ++y)
        for (uint32_t tx = 0; tx < tex.width; ++tx) {
            int hits = 0;
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    float sx = float(tx) + (float(a) + 0.5f) / 4, sy = float(y) + (float(b) + 0.5f) / 4;
                    for (size_t i = 0; i < n; ++i) {
                        // Two pixels of slack on each side let strokes reach past the letter's
                        // advance.
                        if (sx < pen[i] - 2 || sx >= pen[i] + adv[i] + 2)
                            continue;
                        // The 1.6 puts the top of the letters at the upper margin h.
                        if (letter_hit(t.text[i], (sx - pen[i]) * m, (sy - h) * m + 1.6f, hw).hit) {
                            ++hits;
                            // A sample counts once even where two letters overlap, which keeps
                            // hits at 16 or below.
                            break;
                        }
                    }
                }
            // Rounds 0..16 hits to 0..15: 8 hits give 128 / 16 = 8, and 16 give 248 / 16 = 15.
            const uint32_t value = uint32_t(hits * 15 + 8) / 16;
            const uint32_t texel = tx + y * tex.width;
            const uint32_t at = tex.pixels + texel / 2;
            uint32_t byte = ram_u8(c, at);
            // Even texels use the low nibble and odd ones the high; the other nibble is kept.
            // Texel 5 is the high half of byte 2.
            byte = (texel & 1) ? (byte & 0x0F) | (value << 4) : (byte & 0xF0) | value;
            ram_put_u8(c, at, uint8_t(byte));
        }
}

} // namespace tvk
