// The Japanese title menu's EXIT entry: on the two-entry menu two of the
// game's title textures are redrawn and the count goes to 3; on the
// three-entry menu a fourth entry is appended to the title animation archive
// and its two sprite objects are made by the game's own object function.
#include "game_adaptation/graft_state.h"
#include "game_adaptation/stroke_font.h"

#include <cstdio>
#include <cstring>

namespace tvk {

namespace {

constexpr uint32_t title_menu_fn = 0x220480;
constexpr uint32_t object_new_fn = 0x1535d0;
constexpr uint32_t place_entry_fn = 0x155200;
constexpr uint32_t entry_first_fn = 0x222040;
constexpr uint32_t entry_second_fn = 0x221e20;
// The w_ constants are addresses of guest words that hold pointers, so the word is read first and
// may be 0.
constexpr uint32_t w_title_ama = 0x5ea454;
constexpr uint32_t w_title_amt_a = 0x5ea464;
constexpr uint32_t w_title_amt_b = 0x5ea46c;
constexpr uint32_t w_title_object = 0x5ea48c;
constexpr uint32_t w_place_object = 0x5ea490;
constexpr uint32_t w_state_object = 0x5ea4a8;
constexpr uint32_t w_mark_object = 0x5ea4b8;

constexpr uint32_t ama_magic = 0x414D4121; // "!AMA"
constexpr uint32_t amt_magic = 0x544D4123; // "#AMT"
constexpr uint32_t circle = 0x2000, cross = 0x4000;
// Offset of the added texture's header from the "#AMT" archive at 0x2840: 0x2840 + 0x7cde0 =
// 0x7f620, where item4_data builds it.
constexpr uint32_t marker = 0x7cde0;
// Covers what item4_data appends: 0x7f060 + 1824 = 0x7f780, the end of its last record.
constexpr size_t x_image_bytes = 1824;

struct Patch {
    uint32_t archive_word;
    uint32_t count;
    uint32_t texture;
    uint32_t width, height;
    StrokeText text;
    // saved holds the game's pixels and mine the same texture after drawing. 3264 bytes is the
    // larger of the two, 272 * 24 / 2. Comparing RAM with mine tells whether the game has loaded
    // the texture again.
    uint8_t saved[3264];
    bool have_saved;
    uint8_t mine[3264];
    bool have_mine;
};

Patch patches[2] = {
    {w_title_amt_a, 11, 2, 144, 24, {"EXIT", 15.0f, 1.35f, -1.0f}, {}, false, {}, false},
    {w_title_amt_b, 5, 2, 272, 24, {"EXIT THE GAME", 13.0f, 1.1f, -1.0f}, {}, false, {}, false},
};

// What is needed to recognise the fourth entry later: its two objects, the title object with the
// handler it had then, and the animation record both objects point to.
struct Item4 {
    uint32_t first, second, watched, watched_handler, record;
    bool live;
};

struct TitleState {
    // 0 means no EXIT, 1 the redrawn two-entry menu with a count of 3, and 2 the added fourth
    // entry. The menu hook needs both this and the count to match.
    int title_exit = 0;
    uint32_t title_ama = 0;
    uint8_t x_image[x_image_bytes] = {};
    bool x_image_ok = false;
    Item4 item4 = {};
};

TitleState t;

// The mask brings an address into the 32 MiB of RAM and down to a word boundary: 0x20100002
// becomes 0x100000.
uint32_t w(Ps2Ctx* c, uint32_t a) { return ram_u32(c, a & 0x1FFFFFC); }
void put(Ps2Ctx* c, uint32_t a, uint32_t v) { ram_put_u32(c, a & 0x1FFFFFC, v); }
void putf(Ps2Ctx* c, uint32_t a, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put(c, a, v);
}
uint32_t f32_of_int(uint32_t x) {
    float f = float(int32_t(x));
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}
void copy_words(Ps2Ctx* c, uint32_t to, uint32_t from, uint32_t words) {
    for (uint32_t i = 0; i < words; ++i)
        put(c, to + 4 * i, w(c, from + 4 * i));
}
// Just the start address is wrapped, so callers must make sure that the whole range they use ends
// inside RAM.
uint8_t* ram_at(Ps2Ctx* c, uint32_t a) { return c->ram + (a & 0x1FFFFFF); }

// Accepts a texture only if archive, count, format and size are the expected ones. out is written
// on success alone.
bool patch_tex(Ps2Ctx* c, const Patch& p, TexRef* out) {
    const uint32_t a = w(c, p.archive_word);
    // The limits keep 256 bytes of archive start, and below 64 bytes of header, inside RAM.
    if (a > 0x1FFFEFF || w(c, a) != amt_magic || w(c, a + 16) != p.count)
        return false;
    const uint32_t hdr = a + w(c, a + 32 + 4 * p.texture);
    if (hdr > 0x1FFFFBF || w(c, hdr + 8) != 20 || w(c, hdr + 40) != 64)
        return false;
    const uint32_t width = ram_u16(c, hdr + 16), height = ram_u16(c, hdr + 18);
    const uint32_t bytes = width * height / 2;
    if (width != p.width || height != p.height || w(c, hdr + 24) != bytes)
        return false;
    const uint32_t pixels = a + 32 + w(c, hdr + 20);
    // Written as a subtraction because pixels + bytes could wrap around in 32 bits.
    if (pixels >= 0x2000000u - bytes)
        return false;
    *out = {pixels, width, height};
    return true;
}

// With draw set, puts the text on the texture; otherwise brings the game's pixels back. True means
// that the texture was found, even if nothing had to be restored.
bool exit_texture(Ps2Ctx* c, int entry, bool draw) {
    Patch& p = patches[entry];
    TexRef tex;
    if (!patch_tex(c, p, &tex))
        return false;
    const size_t bytes = size_t(tex.width) * tex.height / 2;
    uint8_t* px = ram_at(c, tex.pixels);
    if (draw) {
        // Saves just pixels that are not the last drawing. A second draw over it would otherwise
        // store EXIT as the game's picture, and the original would be lost.
        if (!p.have_mine || std::memcmp(px, p.mine, bytes) != 0) {
            std::memcpy(p.saved, px, bytes);
            p.have_saved = true;
        }
        write_text(c, p.text, tex);
        std::memcpy(p.mine, px, bytes);
        p.have_mine = true;
    } else if (p.have_saved && p.have_mine && std::memcmp(px, p.mine, bytes) == 0) {
        std::memcpy(px, p.saved, bytes);
    }
    return true;
}

bool both_textures(Ps2Ctx* c) {
    TexRef r;
    return patch_tex(c, patches[0], &r) && patch_tex(c, patches[1], &r);
}

// Checks that the title archive has the expected layout, then builds the fourth entry's texture
// and records in the unused space behind its pixel data.
bool item4_data(Ps2Ctx* c) {
    const uint32_t a = w(c, w_title_ama);
    // The highest base allowed plus the end of the area is exactly the end of RAM: 0x1F80800 +
    // 0x7F800 = 0x2000000.
    if (a < 0x100000 || a > 0x1F80800 || (a & 15))
        return false;
    t.title_ama = a;
    if (w(c, a) != ama_magic || w(c, a + 8) != 24 || w(c, w_title_amt_a) != a + 0x2840)
        return false;
    if (w(c, a + 0x2840) != amt_magic || w(c, a + 0x2850) != 11)
        return false;
    // Slot 11 of the texture table, one past the archive's 11 textures. It must be empty or hold
    // the marker of an earlier set-up.
    const uint32_t mark = w(c, a + 0x288c);
    if (mark != 0 && mark != marker)
        return false;
    const uint32_t b = a + w(c, a + 0x2888);
    // The last pixel data must end at 0x7c800. Pixel offsets count from 0x2840 + 32 = 0x2860, so
    // the first free byte is 0x2860 + 0x7c800 = 0x7f060.
    if (w(c, b + 0x2864) + w(c, b + 0x2868) != 0x7c800)
        return false;
    const uint8_t* free_area = ram_at(c, a + 0x7f060);
    bool zero = true;
    for (size_t i = 0; i < 1952 && zero; ++i)
        zero = free_area[i] == 0;
    // The area must be all zero or begin with the bytes written by an earlier set-up. Anything
    // else may be data of the game and must not be overwritten.
    if (!zero && !(t.x_image_ok && std::memcmp(free_area, t.x_image, x_image_bytes) == 0))
        return false;
    const uint32_t cc = a + w(c, a + 0x2868);
    if (w(c, cc + 0x2840) != 2 || w(c, cc + 0x2850) != 0x180090)
        return false;
    if (w(c, a + 0xc0) != 1 || w(c, a + 0xc8) != 1)
        return false;
    const uint32_t d = w(c, a + 0xcc);
    if (w(c, d + 4) != 2)
        return false;
    const uint32_t e2 = w(c, a + 0xc4);
    if (w(c, e2 + 20) != 0x43848000)
        return false;
    const uint32_t f = a + w(c, cc + 0x2854);
    if (w(c, f + 0x284c) != 0x5000006d || ram_u16(c, (f + 0x2850) & 0x1FFFFFE) != 0x806c)
        return false;

    copy_words(c, a + 0x7f060, f + 0x2840, 8);
    // The counts are in 16-byte units: 1440 / 16 = 90 = 0x5a, and this word has one more, 0x5b.
    // The copied values 0x6c and 0x6d fit 1728 bytes in the same way.
    put(c, a + 0x7f06c, 0x5000005b);
    put(c, a + 0x7f070, (w(c, f + 0x2850) & 0xFFFF8000u) | 0x5a);
    // write_text works on top of what is there, so the picture is cleared first. It is 20 rows
    // high, not 24.
    std::memset(ram_at(c, a + 0x7f080), 0, 1440);
    write_text(c, patches[0].text, TexRef{a + 0x7f080, 144, 20});
    copy_words(c, a + 0x7f620, cc + 0x2840, 12);
    put(c, a + 0x7f620, 11);
    // 20 rows by 144 columns. The pixel offset after it gives 0x2860 + 0x7c820 = 0x7f080, where
    // the text was just drawn.
    put(c, a + 0x7f630, 0x140090);
    put(c, a + 0x7f634, 0x7c820);
    put(c, a + 0x7f638, 1440);
    copy_words(c, a + 0x7f690, e2, 8);
    // The copied record had 265.0 here, so the new entry lies 38 further on.
    putf(c, a + 0x7f6a4, 303.0f);
    copy_words(c, a + 0x7f6b0, d, 12);
    // Selects the added texture, number 11, in place of the 2 checked above.
    put(c, a + 0x7f6b4, 11);
    putf(c, a + 0x7f6dc, 19.0f);
    copy_words(c, a + 0x7f650, a + 0x90, 16);
    putf(c, a + 0x7f654, -10.0f);
    putf(c, a + 0x7f664, 9.0f);
    // The copied animation record still points to the game's own records, so both pointers are
    // turned to the new copies.
    put(c, a + 0x7f684, a + 0x7f690);
    put(c, a + 0x7f68c, a + 0x7f6b0);

    if (w(c, a + 12) != a + 16)
        return false;
    const uint32_t p = w(c, a + 0x404);
    if (p < 1 || p > 0x1FFFFDF || w(c, p + 20) != 0x43820000)
        return false;
    t.x_image_ok = true;
    copy_words(c, a + 0x7f760, p, 8);
    putf(c, a + 0x7f774, 298.0f);
    put(c, a + 0x7f744, a + 0x7f760);
    // Taken after the last write to the area, because the next set-up compares it byte for byte.
    std::memcpy(t.x_image, ram_at(c, a + 0x7f060), x_image_bytes);
    put(c, a + 0x288c, marker);
    return true;
}

void create_objects(Ps2Ctx* c, uint32_t menu) {
    const uint32_t a = t.title_ama;
    const int32_t first_args[6] = {int32_t(entry_first_fn), 0, 0x8609, 2, 0x20000, 0x35d700};
    const uint32_t e = ps2_guest_call(c, object_new_fn, 0x21fe90, 6, first_args);
    // On failure the count stays 3, so the game's menu goes on without the extra entry.
    if (e < 1 || e > 0x1FFFEFF)
        return;
    put(c, e + 48, w(c, w_title_amt_a));
    put(c, e + 52, 0x20000);
    put(c, e + 96, 0), put(c, e + 100, 0), put(c, e + 104, 0);
    putf(c, e + 108, 1.0f);
    put(c, e + 56, a + 0x7f650);
    put(c, e + 60, a + 0x7f690);
    put(c, e + 64, 0);
    // The record holds an integer and the object wants a float: 40 becomes 0x42200000.
    put(c, e + 68, f32_of_int(w(c, a + 0x7f670)));
    put(c, e + 72, a + 0x7f6b0);
    put(c, e + 76, 0);
    put(c, e + 80, f32_of_int(w(c, a + 0x7f674)));

    const int32_t second_args[6] = {int32_t(entry_second_fn), 0, 0x8509, 2, 0x20000, 0x35d710};
    const uint32_t g2 = ps2_guest_call(c, object_new_fn, 0x21fe90, 6, second_args);
    if (g2 < 1 || g2 > 0x1FFFEFF) {
        // Both objects are needed, so the first is retired by the same handler value that the
        // vblank hook uses.
        put(c, e + 28, 0xFFFFFFFFu);
        return;
    }
    for (uint32_t i = 0; i < 5; ++i)
        put(c, g2 + 48 + 4 * i, 0);
    put(c, g2 + 68, a + 0x7f650);
    put(c, g2 + 72, f32_of_int(w(c, a + 0x7f670)));
    put(c, g2 + 76, 0);
    putf(c, g2 + 80, 1.0f);
    put(c, g2 + 84, f32_of_int(w(c, a + 0x7f674)));
    put(c, g2 + 88, 0);
    putf(c, g2 + 92, 1.0f);
    put(c, g2 + 96, e);
    const uint32_t watched = w(c, w_title_object);
    t.item4 = {e, g2, watched, watched ? w(c, watched + 28) : 0, a + 0x7f650, true};
    // The count goes up last, once both objects exist and are noted for item4_ours.
    put(c, menu + 64, 4);
    t.title_exit = 2;
}

// The game may free these objects and use their memory again. Handlers, the link from second to
// first and the record pointers must all still match before anything is written to them.
bool item4_ours(Ps2Ctx* c) {
    const Item4& i = t.item4;
    return i.live && w(c, i.second + 28) == entry_second_fn && w(c, i.second + 96) == i.first &&
           w(c, i.second + 68) == i.record && w(c, i.first + 28) == entry_first_fn && w(c, i.first + 56) == i.record;
}

uint32_t a0(const Ps2Ctx* c) { return uint32_t(c->gpr[4][0]); }

} // namespace

void graft_title_setup(Ps2Ctx* c) {
    const uint32_t menu = a0(c);
    if (w(c, menu + 56) != 0) {
        graft_call_orig(c, slot_title_setup);
        return;
    }
    t.title_exit = 0;
    const uint32_t count = w(c, menu + 64);
    if (count == 2) {
        // Both textures are checked before either is drawn, so the menu never ends up with one of
        // them changed.
        if (g.quit && both_textures(c)) {
            exit_texture(c, 0, true);
            exit_texture(c, 1, true);
            t.title_exit = 1;
            // Raised before the game's set-up runs below, so that it prepares three entries.
            put(c, menu + 64, 3);
        }
    } else if (count == 3) {
        // Undoes an earlier two-entry drawing, as this menu uses the game's own pictures.
        if (both_textures(c)) {
            exit_texture(c, 0, false);
            exit_texture(c, 1, false);
        }
        if (g.quit && item4_data(c)) {
            // The archive data must be ready before this call and the objects can be made only
            // after it. The count and the title object are then read again, since the set-up may
            // have changed them.
            graft_call_orig(c, slot_title_setup);
            if (w(c, menu + 64) == 3 && w(c, w_title_object) != 0)
                create_objects(c, menu);
            return;
        }
    }
    graft_call_orig(c, slot_title_setup);
}

void graft_title_menu(Ps2Ctx* c) {
    const uint32_t menu = a0(c);
    const uint32_t selected = w(c, menu + 60), count = w(c, menu + 64);
    const bool on_exit = (t.title_exit == 1 && count == 3 && selected == 2) ||
                         (t.title_exit == 2 && count == 4 && selected == 3);
    if (on_exit && g.quit && g.build) {
        // The two pad words are joined, so circle may come from either and cross in either blocks
        // it.
        const uint32_t pressed = uint32_t(ram_u16(c, g.build->values[pad_new_a]) | ram_u16(c, g.build->values[pad_new_b]));
        if ((pressed & circle) && !(pressed & cross)) {
            std::fprintf(stderr, "tvk graft: EXIT chosen on the title menu (DEC-097)\n");
            g.quit(g.quit_user);
            // Leaves out the game's handler, which would otherwise act on the same press.
            return;
        }
    }
    graft_call_orig(c, slot_title_menu);
}

void graft_title_moved(Ps2Ctx* c) {
    const uint32_t menu = a0(c);
    // The game moves first; the steps after it adjust the result for an entry the game does not
    // know.
    graft_call_orig(c, slot_title_moved);
    if (t.title_exit != 2 || w(c, menu + 28) != title_menu_fn || !item4_ours(c))
        return;
    if (w(c, menu + 60) != 3) {
        // Another entry is selected now, so the shared second texture gets the game's picture
        // back.
        exit_texture(c, 1, false);
        return;
    }
    const uint32_t l = w(c, w_place_object), m = w(c, w_mark_object);
    const uint32_t o = w(c, w(c, w_title_ama) + 12);
    if (l && o) {
        // The second argument is 16 bytes into the copied record at 0x7f690, the part that holds
        // the 303.0.
        const int32_t args[3] = {int32_t(w(c, l + 96) + 96), int32_t(t.title_ama + 0x7f6a0), int32_t(w(c, o + 52) + 16)};
        ps2_guest_call(c, place_entry_fn, 0x221470, 3, args);
    }
    if (m && exit_texture(c, 1, true))
        put(c, m + 56, 2);
    const uint32_t r = w(c, w_state_object);
    if (r && w(c, r + 60) == 3)
        put(c, r + 60, 8143);
}

void graft_title_vblank(Ps2Ctx* c) {
    Item4& i = t.item4;
    if (!i.live)
        return;
    // The memory may belong to other objects by now, so tracking just ends and nothing is written.
    if (!item4_ours(c)) {
        i.live = false;
        return;
    }
    const uint32_t now = w(c, w_title_object);
    // The handler is compared as well as the pointer, because a new object can be placed at the
    // old address.
    if (now != i.watched || i.watched == 0 || w(c, i.watched + 28) != i.watched_handler) {
        put(c, i.first + 28, 0xFFFFFFFFu);
        put(c, i.second + 28, 0xFFFFFFFFu);
        i.live = false;
    }
}

void graft_title_reset() {
    t = TitleState{};
    // Clearing the flags is enough, as the buffers are not read without them; the table's sizes
    // and texts must stay.
    for (Patch& p : patches)
        p.have_saved = p.have_mine = false;
}

} // namespace tvk
