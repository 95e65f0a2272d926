// The options screen's graphics row and its page of display settings. The
// page is drawn by the game: the layer lends its labels to 25 of the game's
// menu textures and drives the game's sprite functions.
#include "game_adaptation/graft_state.h"
#include "game_adaptation/label_pictures.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace tvk {

namespace {

// Adds a page of ten display settings and a back row, opened from row 2 of the game's options
// menu. graft_screen_setup runs the game's setup, then borrow_donors checks the label archive,
// saves the lent textures and draws the labels into them. From then on graft_screen_menu takes the
// place of the game's menu step and hands the pad input to page0 or page1, which both animate
// their rows through row_anim. State kept between calls sits in m, the settings in g.set. While
// m.pics_ok is false the game's own menu runs instead.
constexpr uint32_t amt_magic = 0x544D4123;
constexpr unsigned donor_count = 25;
// Indexes 0 to 10 carry labels, 11 to 22 are six pairs for changing values, and 23 and 24 hold the
// two pictures shared by rows 2, 5, 7 and 8. Index 0 is texture 15, which page0_tex names for row
// 2, so the two tables must change together.
constexpr uint8_t donor_tex[donor_count] = {15, 12, 13, 21, 14, 23, 28, 7, 1, 2, 0, 24, 29,
                                            25, 30, 27, 39, 32, 40, 33, 52, 3, 5, 26, 31};
constexpr int value_n[10] = {3, 2, 2, 24, 2, 2, 3, 2, 2, 5};
// Texture pair of each row; 6 means the row has no pair and points at donor 23 or 24 instead.
constexpr int value_k[10] = {0, 1, 6, 2, 3, 6, 5, 6, 6, 4};
// Donor index of each row's label. Row 9 uses donor 6, the one label texture that may be as narrow
// as 160.
constexpr int label_donor[10] = {1, 2, 3, 4, 5, 10, 7, 8, 9, 6};
constexpr int page0_note[4] = {18, 19, -1, 9};
constexpr uint32_t page0_tex[4] = {17, 18, 15, 11};
constexpr int back_row = 10;

struct Anim {
    int id, p1, p2;
};
// Indexed by row state, then by the row's two sprites. States: 0 idle, 1 selected, 2 just
// deselected, 3 chosen, 4 going away beside the chosen row, 5 chosen when page 0 is left. Id -2
// switches the sprite off, so states 0 and 4 show one sprite.
constexpr Anim anim[6][2] = {
    {{76, 3, 77}, {-2, 0, 0}},  {{81, 3, 79}, {82, 3, 80}},  {{83, 3, 77}, {84, -1, 0}},
    {{85, -1, 0}, {86, -1, 0}}, {{78, -1, 0}, {-2, 0, 0}}, {{83, 4, 78}, {84, -1, 0}},
};

// The game's bytes of one lent texture and their place in RAM. A texel takes 4 bits, so 5120 bytes
// hold 10240 texels. While borrowed is set, RAM holds the layer's picture and this copy must still
// go back.
struct Donor {
    ArchiveTex tex;
    uint8_t pixels[5120];
    uint8_t clut[64];
    bool borrowed;
};

// gcur is the selected row of page 1; page 0's row stays in the game's memory. For slots 0 to 5,
// value_buf tells which texture of the pair is in use.
struct Menu {
    int page = 0, gcur = 0, fade = 0;
    bool pics_ok = false;
    int value_buf[7] = {};
    uint8_t green[64] = {};
    Donor donor[donor_count] = {};
    Picture pics[11] = {}, onoff[2] = {}, scratch = {};
};

Menu m;

uint32_t val(BuildValue v) { return g.build->values[v]; }
// The mask wraps the address into 32 MiB and rounds it down to a whole word.
uint32_t w(const Ps2Ctx* c, uint32_t a) { return ram_u32(c, a & 0x1FFFFFC); }
void put(Ps2Ctx* c, uint32_t a, uint32_t v) { ram_put_u32(c, a & 0x1FFFFFC, v); }
uint32_t f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

void call(Ps2Ctx* c, BuildValue fn, std::initializer_list<int32_t> args) {
    ps2_guest_call(c, val(fn), val(fn), uint32_t(args.size()), args.begin());
}

uint32_t handle(const Ps2Ctx* c) { return w(c, val(options_state) + 48); }
void note(Ps2Ctx* c, int n) { call(c, menu_note, {int32_t(handle(c)), n}); }
void cue(Ps2Ctx* c, int n) {
    c->fpr[12] = w(c, val(menu_level));
    call(c, menu_cue_prep, {0, 0});
    call(c, menu_cue, {0, 0, n, 0});
}
void sprite_move_to(Ps2Ctx* c, int slot, float x, float y) {
    c->fpr[12] = f32(x);
    c->fpr[13] = f32(y);
    call(c, sprite_move, {slot});
}

bool eu50() { return g.build && g.build->region == 2 && !g.pal60; }

// Address of the label archive, or 0 when the pointer, the magic or the word at offset 16 is not
// as expected. It is looked up anew for each use rather than kept.
uint32_t label_archive(const Ps2Ctx* c) {
    const uint32_t a = w(c, val(options_state) + 20);
    if (a == 0 || a > 0x1FFFEFF || w(c, a) != amt_magic || w(c, a + 16) != 70)
        return 0;
    return a;
}

// Turns a stored setting into an index that is valid for the row, so a bad value can't reach the
// value pictures. Size falls back to 2, the others to 0; renderer 3 also reads as 0.
int value_of(int row) {
    const TvkGraftSettings& s = g.set;
    auto bit = [](int32_t v) { return v ? 1 : 0; };
    switch (row) {
    case 0: return s.aspect >= 0 && s.aspect <= 2 ? s.aspect : 0;
    case 1: return bit(s.fps_cap);
    case 2: return bit(s.fullscreen);
    case 3: return s.size >= 0 && s.size <= 23 ? s.size : 2;
    case 4: return s.scale_off >= 0 && s.scale_off <= 1 ? s.scale_off : 0;
    case 5: return bit(s.dynamic);
    case 6: return s.filter >= 0 && s.filter <= 2 ? s.filter : 0;
    case 7: return bit(s.vsync);
    case 8: return bit(s.hdr);
    case 9: return s.renderer > 4 || s.renderer == 3 || s.renderer < 0 ? 0 : s.renderer;
    default: return 0;
    }
}

void store_value(int row, int v) {
    TvkGraftSettings& s = g.set;
    int32_t* fields[10] = {&s.aspect, &s.fps_cap, &s.fullscreen, &s.size,  &s.scale_off,
                           &s.dynamic, &s.filter, &s.vsync,      &s.hdr,   &s.renderer};
    *fields[row] = v;
}

// Clears the flag with each copy, so a second call writes nothing.
void return_donors(Ps2Ctx* c) {
    for (Donor& d : m.donor) {
        if (!d.borrowed)
            continue;
        std::memcpy(c->ram + d.tex.pixels, d.pixels, d.tex.width * d.tex.height / 2);
        std::memcpy(c->ram + d.tex.clut, d.clut, 64);
        d.borrowed = false;
    }
}

// Runs every check and builds every picture before the first write to RAM, so a refusal on a first
// borrow leaves the game's textures as they were.
bool borrow_donors(Ps2Ctx* c) {
    const uint32_t a = label_archive(c);
    if (!a)
        return false;
    ArchiveTex refs[donor_count];
    bool valid[donor_count];
    for (unsigned i = 0; i < donor_count; ++i) {
        valid[i] = archive_tex(c, a, donor_tex[i], &refs[i]);
        if (!valid[i])
            return false;
        const ArchiveTex& t = refs[i];
        const uint32_t min_width = (i <= 10 && i != 6) ? 216 : 160;
        if (t.width * t.height > 10241 || t.width < min_width)
            return false;
        if (t.pixels + t.width * t.height / 2 > (32u << 20) || t.clut + 64 > (32u << 20))
            return false;
        const Donor& d = m.donor[i];
        // Donors still lent from an earlier visit must lie where they were saved; otherwise the
        // copies belong to another place.
        if (d.borrowed && (d.tex.pixels != t.pixels || d.tex.clut != t.clut || d.tex.width != t.width ||
                           d.tex.height != t.height))
            return false;
        // Two donors at one address would overwrite each other's picture or palette.
        for (unsigned j = 0; j < i; ++j)
            if (refs[j].pixels == t.pixels || refs[j].clut == t.clut)
                return false;
    }
    // The donors are lent all together, so the first speaks for all. Saving again here would store
    // the layer's labels as the game's originals.
    if (m.donor[0].borrowed)
        return true;
    if (g.build->region != 0)
        return false; // the Latin fonts' letter positions are not known here
    for (unsigned i = 0; i < 11; ++i)
        if (!compose(c, a, &m.pics[i], japanese_labels[i].glyphs, japanese_labels[i].count))
            return false;
    for (int v = 0; v < 2; ++v)
        if (!value_pic(c, a, &m.onoff[v], 2, v, false))
            return false;
    // A trial run: each value of each row is composed into scratch and dropped, so one that can't
    // be built refuses the page now and not in the middle of a later step.
    for (int row = 0; row < 10; ++row)
        for (int v = 0; v < value_n[row]; ++v)
            if (!value_pic(c, a, &m.scratch, unsigned(row), v, eu50()))
                return false;
    ArchiveTex t24, t12;
    if (!archive_tex(c, a, 24, &t24) || !archive_tex(c, a, 12, &t12))
        return false;
    // Texture 24's palette goes to donors 11 to 24 and texture 12's to donors 6 to 10; donors 0 to
    // 5 keep their own.
    std::memcpy(m.green, c->ram + t24.clut, 64);
    uint8_t clut12[64];
    std::memcpy(clut12, c->ram + t12.clut, 64);
    // Every donor is saved before any is drawn: textures that share bytes
    // would otherwise save each other's labels and give those back.
    for (unsigned i = 0; i < donor_count; ++i) {
        Donor& d = m.donor[i];
        d.tex = refs[i];
        std::memcpy(d.pixels, c->ram + d.tex.pixels, d.tex.width * d.tex.height / 2);
        std::memcpy(d.clut, c->ram + d.tex.clut, 64);
        d.borrowed = true;
    }
    for (unsigned i = 0; i < donor_count; ++i) {
        Donor& d = m.donor[i];
        const uint32_t bytes = d.tex.width * d.tex.height / 2;
        if (i <= 10) {
            const int x = d.tex.width > 216 ? 112 : int(d.tex.width) / 2;
            write_pic(c, d.tex, m.pics[i], x, 5);
            if (i >= 6)
                std::memcpy(c->ram + d.tex.clut, clut12, 64);
        } else {
            std::memset(c->ram + d.tex.pixels, 0, bytes);
            std::memcpy(c->ram + d.tex.clut, m.green, 64);
        }
    }
    for (int v = 0; v < 2; ++v) {
        const ArchiveTex& t = m.donor[23 + v].tex;
        write_pic(c, t, m.onoff[v], 84, (int(t.height) - int(m.onoff[v].height)) / 2);
    }
    return true;
}

// Draws into the pair's other texture and then flips value_buf, so the one the sprite is using
// stays untouched. Row 3 has slot 2: with value_buf 0 the picture goes to donor 11 + 4 + 1 = 16,
// texture 39. The change shows once a sprite_set names value_texture(row). On failure there is no
// flip and the old picture stays.
void draw_value(Ps2Ctx* c, int row, int value) {
    const int slot = value_k[row];
    if (slot == 6) {
        m.value_buf[6] = value;
        return;
    }
    const uint32_t a = label_archive(c);
    if (!a || !value_pic(c, a, &m.scratch, unsigned(row), value, eu50()))
        return;
    const int other = 1 - m.value_buf[slot];
    const ArchiveTex& t = m.donor[11 + 2 * slot + other].tex;
    write_pic(c, t, m.scratch, 84, (int(t.height) - int(m.scratch.height)) / 2);
    m.value_buf[slot] = other;
}

uint32_t value_texture(int row) {
    const int slot = value_k[row];
    // The shared pictures are picked from g.set, so the new value must be stored before this is
    // asked.
    if (slot == 6)
        return donor_tex[23 + value_of(row)];
    return donor_tex[11 + 2 * slot + m.value_buf[slot]];
}

int label_kind(int row) { return row <= 2 ? row + 113 : 115; }

// Sets the sprites of one row of the current page, so m.page must already be right. Both pages use
// the same sprite slots for their first four rows.
void row_anim(Ps2Ctx* c, int row, int state) {
    float y;
    uint32_t tex;
    bool moved;
    float x;
    if (m.page == 0) {
        y = float(32 * row + 152);
        tex = page0_tex[row];
        moved = row == 3;
        x = 207.0f;
    } else {
        y = float(22 * row + 106);
        tex = row == back_row ? 11 : donor_tex[label_donor[row]];
        moved = true;
        x = row == back_row ? 207.0f : 120.0f;
    }
    for (int e = 0; e < 2; ++e) {
        // Labels take slots 5 to 26 over both pages (row 10 gives 25 and 26), and the values
        // follow from 27 to 36.
        const int slot = 2 * row + 5 + e;
        const Anim& an = anim[state][e];
        if (an.id == -2)
            call(c, sprite_off, {slot});
        else
            call(c, sprite_set, {slot, 77, label_kind(row), an.id, int32_t(tex), an.p1, an.p2});
        if (moved)
            sprite_move_to(c, slot, x, y);
    }
    if (m.page == 1 && row != back_row) {
        Anim an = anim[state][0];
        // The value of a chosen row goes away like those of the other rows, with the entry of
        // state 4.
        if (state == 3)
            an = {78, -1, 0};
        call(c, sprite_set, {row + 27, 77, label_kind(row), an.id, int32_t(value_texture(row)), an.p1, an.p2});
        sprite_move_to(c, row + 27, 330.0f, y);
    }
}

// Page 0 comes back with row 2 selected, the row that opened page 1.
void animate_page(Ps2Ctx* c) {
    if (m.page == 1)
        for (int r = 0; r <= back_row; ++r)
            row_anim(c, r, r == m.gcur ? 1 : 0);
    else
        for (int r = 0; r < 4; ++r)
            row_anim(c, r, r == 2 ? 1 : 0);
}

// Without a host only the aspect is passed on; the other settings just stay in g.set.
void apply(Ps2Ctx*) {
    if (g.have_host)
        g.host.set(g.host.user, &g.set);
    else
        g.aspect = g.set.aspect;
}

// One step of a row's value; the renderer skips D3D11 and the size row the
// sizes larger than the desktop.
int step_value(int row, int step) {
    const int n = value_n[row];
    // Adding n keeps the remainder from going negative: row 0 at value 0 with step -1 gives (0 - 1
    // + 3) % 3 = 2.
    int v = (value_of(row) + step + n) % n;
    if (row == 9) {
        for (int i = 0; i < 4 && (v == 3 || v > 4); ++i)
            v = (v + step + n) % n;
    } else if (row == 3) {
        auto too_big = [](int s) {
            return (g.set.desktop_width > 0 && tvk_window_sizes[s][0] > g.set.desktop_width) ||
                   (g.set.desktop_height > 0 && tvk_window_sizes[s][1] > g.set.desktop_height);
        };
        // A desktop size of 0 sets no limit. If all 24 sizes are too big, the first step and these
        // 23 make a full circle and end on the starting value.
        for (int i = 0; i < 23 && too_big(v); ++i)
            v = (v + step + n) % n;
    }
    return v;
}

// Cancel is tested before confirm. The word at menu + 28 selects what the menu runs next.
void page0(Ps2Ctx* c, uint32_t menu, uint32_t confirm, uint32_t cancel, uint32_t dir) {
    const uint32_t row_at = val(options_state) + 64;
    int k = int(w(c, row_at));
    if (k < 0 || k > 3)
        k = 0;
    if (cancel || (confirm && k == 3)) {
        call(c, menu_signal, {4});
        for (int r = 0; r < 4; ++r)
            row_anim(c, r, r == k ? 5 : 4);
        cue(c, 5);
        note(c, -1);
        return_donors(c);
        put(c, menu + 28, val(options_leave));
    } else if (confirm && k == 2) {
        // Fetches the host's current settings before the values are drawn, so page 1 opens with
        // what is in force.
        if (g.have_host)
            g.host.get(g.host.user, &g.set);
        for (int r = 0; r < 10; ++r)
            draw_value(c, r, value_of(r));
        m.gcur = 0;
        for (int r = 0; r < 4; ++r)
            row_anim(c, r, r == 2 ? 3 : 4);
        cue(c, 3);
        note(c, -1);
        // m.page stays 0 until the count runs out, so the row_anim calls above still animate page
        // 0's rows.
        m.fade = 20;
    } else if (confirm) {
        call(c, menu_signal, {4});
        for (int r = 0; r < 4; ++r)
            row_anim(c, r, r == k ? 3 : 4);
        cue(c, 3);
        note(c, -2);
        // Must follow note, which reads its handle from this very word. The donors stay lent here,
        // and borrow_donors accepts them as they are.
        put(c, val(options_state) + 48, 0);
        put(c, menu + 28, val(k == 0 ? options_sub0 : options_sub1));
    } else if (dir & 0x50) {
        // 0x40 moves down and wins over 0x10; k + 3 steps back by one modulo 4, so row 0 goes to
        // row 3.
        const int next = (dir & 0x40) ? (k + 1) % 4 : (k + 3) % 4;
        row_anim(c, k, 2);
        put(c, row_at, uint32_t(next));
        row_anim(c, next, 1);
        cue(c, 2);
        note(c, page0_note[next]);
    }
}

// Each change is applied at once, so cancel and the back row only close the page and undo nothing.
void page1(Ps2Ctx* c, uint32_t confirm, uint32_t cancel, uint32_t dir) {
    if (cancel || (confirm && m.gcur == back_row)) {
        for (int r = 0; r <= back_row; ++r)
            row_anim(c, r, r == m.gcur ? 3 : 4);
        cue(c, 5);
        m.fade = 20;
    } else if (dir & 0x50) {
        row_anim(c, m.gcur, 2);
        m.gcur = (dir & 0x40) ? (m.gcur + 1) % 11 : (m.gcur + 10) % 11;
        row_anim(c, m.gcur, 1);
        cue(c, 2);
    } else if ((dir & 0xA0) && m.gcur != back_row) {
        const int row = m.gcur;
        const int v = step_value(row, (dir & 0x20) ? 1 : -1);
        // Order matters: value_texture below reads both the stored value and the flip made by
        // draw_value.
        store_value(row, v);
        draw_value(c, row, v);
        call(c, sprite_set, {row + 27, 77, label_kind(row), 81, int32_t(value_texture(row)), 3, 79});
        sprite_move_to(c, row + 27, 330.0f, float(22 * row + 106));
        cue(c, 2);
        apply(c);
    }
}

} // namespace

void graft_screen_setup(Ps2Ctx* c) {
    // Read before the game's setup runs, since that call may change the argument register.
    const uint32_t menu = uint32_t(c->gpr[4][0]);
    const uint32_t row_at = val(options_state) + 64;
    const uint32_t r = w(c, row_at);
    // The game's setup sees rows 2 and 3 both as row 2; the real row is put back afterwards, and
    // those two rows are then animated to match it.
    if (r > 1)
        put(c, row_at, 2);
    graft_call_orig(c, slot_screen_setup);
    if (r > 1)
        put(c, row_at, r);
    if (w(c, menu + 28) != val(options_menu))
        return;
    m.page = 0;
    m.fade = 0;
    m.pics_ok = borrow_donors(c);
    if (!m.pics_ok) {
        return_donors(c);
        std::fprintf(stderr, "tvk graft: label archive not as analysed, menu left as the game's\n");
        return;
    }
    row_anim(c, 2, r == 2 ? 1 : 0);
    row_anim(c, 3, r == 3 ? 1 : 0);
    if (r >= 2)
        note(c, r == 3 ? 9 : -1);
}

void graft_screen_menu(Ps2Ctx* c) {
    if (!m.pics_ok) {
        graft_call_orig(c, slot_screen_menu);
        return;
    }
    const uint32_t menu = uint32_t(c->gpr[4][0]);
    if (m.fade > 0) {
        // Input is ignored during the count. The page flips first because row_anim lays rows out
        // by m.page.
        if (--m.fade == 0) {
            m.page ^= 1;
            animate_page(c);
            if (m.page == 0)
                note(c, -1);
        }
        return;
    }
    const uint32_t n = uint32_t(ram_u16(c, val(pad_new_a)) | ram_u16(c, val(pad_new_b)));
    const uint32_t dir = uint32_t((ram_u16(c, val(pad_dir_a)) | ram_u16(c, val(pad_dir_b)) |
                                   ram_u16(c, val(pad_dir_c)) | ram_u16(c, val(pad_dir_d))) &
                                  0xFF);
    const uint32_t cancel = n & val(cancel_mask), confirm = n & val(confirm_mask);
    if (m.page == 0)
        page0(c, menu, confirm, cancel, dir);
    else
        page1(c, confirm, cancel, dir);
}

// Drops the saved bytes without writing them back, and leaves the menu to the game until the next
// setup succeeds.
void graft_screen_reset() { m = Menu{}; }

} // namespace tvk
