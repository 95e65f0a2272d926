// The built-in stroke font and the writing of stroke text into the game's
// 4-bit textures in guest RAM.
#pragma once

#include "runtime/ps2_runtime.h"

#include <cstdint>

namespace tvk {

// A 4-bit texture in guest RAM: texel (x, y) is nibble x + y * width from pixels.
struct TexRef {
    uint32_t pixels;
    uint32_t width, height;
};

struct StrokeText {
    const char* text;
    float height;     // letter height in pixels
    float half_width; // stroke half-width in letter units
    float left;       // negative: centred
};

struct LetterHit {
    bool hit;
    float distance;
};

// One sample in letter coordinates; bold is the kind 6 form.
LetterHit letter_hit(char code, float x, float y, float half_width, bool bold = false);

void write_text(Ps2Ctx* c, const StrokeText& text, const TexRef& tex);

} // namespace tvk
