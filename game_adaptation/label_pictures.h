// Label and value pictures composed from the game's glyph textures and the
// stroke font, and their writing into the game's 4-bit textures.
#pragma once

#include "game_adaptation/stroke_font.h"

#include <cstdint>

namespace tvk {

// Texture i of the game archive at guest address archive, 4-bit with a
// 64-byte colour table.
struct ArchiveTex {
    uint32_t pixels, clut;
    uint32_t width, height;
};
bool archive_tex(const Ps2Ctx* c, uint32_t archive, unsigned i, ArchiveTex* out);

struct Picture {
    uint8_t canvas[28][200];
    uint32_t width, height, y;
};
void clear_picture(Picture* p);

struct Glyph {
    uint8_t tex; // texture number, or the character for kinds 4 and 6
    uint8_t x0, x1, y0, height, kind;
};

bool add_glyph(Ps2Ctx* c, uint32_t archive, Picture* p, const Glyph& g);
bool compose(Ps2Ctx* c, uint32_t archive, Picture* p, const Glyph* list, unsigned n);
// Value picture of a settings row; fps rows use the European texts when eu50.
bool value_pic(Ps2Ctx* c, uint32_t archive, Picture* p, unsigned row, int value, bool eu50);
void write_pic(Ps2Ctx* c, const ArchiveTex& tex, const Picture& p, int centre_x, int top_y);

// The Japanese label glyph lists in donor order and the OFF/ON pictures.
struct GlyphList {
    const Glyph* glyphs;
    unsigned count;
};
extern const GlyphList japanese_labels[11];
extern const Glyph japanese_off[2], japanese_on[2];

} // namespace tvk
