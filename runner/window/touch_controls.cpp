/*
 * Turns finger positions into a virtual gamepad and draws it. Ps2TouchLayout holds everything: the
 * placed controls, a slot per finger with the control it holds, and the stick deflection. Down,
 * move and up events update the slots through ps2_touch_hit, ps2_touch_pack condenses them into
 * one 64-bit word, and ps2_touch_merge unpacks that word into an input sample. A layout must exist
 * before touches can hit something; ps2_touch_draw builds one when the output size differs, which
 * also lets go of the fingers.
 */
#include "runner/window/touch_controls.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Labels, button numbers and placed controls share this index order: six rectangles, four round
// buttons, then the stick.
const char* const kLabel[PS2_TOUCH_CONTROLS] = {"L1", "L2", "SELECT", "START", "R1", "R2", "K", "P", "G", "E", ""};

// The gamepad button each control stands for; -1: a trigger or the stick.
const int kButton[PS2_TOUCH_CONTROLS] = {9, -1, 4, 6, 10, -1, 3, 2, 0, 1, -1};

// Named indices into that order; the two trigger entries have -1 in kButton and must not be used
// as a shift.
constexpr int kL2 = 1, kR2 = 5, kFirstFace = 6, kLastFace = 9;
constexpr int kFanTriangles = 40, kOutlineSegments = 48;

float distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

void release_all(Ps2TouchLayout* t) {
    for (Ps2TouchFinger& f : t->fingers)
        f = {0, 0, -1};
    t->knob_x = t->knob_y = 0;
}

void set_knob(Ps2TouchLayout* t, float x, float y) {
    const Ps2TouchControl& s = t->controls[PS2_TOUCH_STICK];
    float kx = (x - s.x) / s.radius, ky = (y - s.y) / s.radius;
    float len = std::hypot(kx, ky);
    // Outside the circle the direction is kept and the length cut to 1: an offset of 1.5, 2 has
    // length 2.5 and becomes 0.6, 0.8.
    if (len > 1) {
        kx /= len;
        ky /= len;
    }
    t->knob_x = kx;
    t->knob_y = ky;
}

Ps2TouchFinger* find(Ps2TouchLayout* t, uint64_t id) {
    for (Ps2TouchFinger& f : t->fingers)
        if (f.in_use && f.finger_id == id)
            return &f;
    return nullptr;
}

// Full deflection gives 32767 or -32767. Going through int16_t to uint16_t keeps a negative value
// to 16 bits, so in the packed word it cannot spill into the neighbouring fields.
uint16_t stick_value(float v) {
    long n = std::lround(v * 32767.0f);
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(n, -32768L, 32767L)));
}

// ---- drawing ----

void colour(SDL_Renderer* r, float alpha) {
    SDL_SetRenderDrawColorFloat(r, 1, 1, 1, alpha);
}

// Builds a fan of separate triangles from the centre, as the geometry call takes plain triples
// without an index list.
void fill_disc(SDL_Renderer* r, float cx, float cy, float radius, float alpha) {
    SDL_FColor c = {1, 1, 1, alpha};
    SDL_Vertex v[kFanTriangles * 3];
    for (int i = 0; i < kFanTriangles; ++i) {
        float a0 = 2 * SDL_PI_F * i / kFanTriangles, a1 = 2 * SDL_PI_F * (i + 1) / kFanTriangles;
        v[3 * i] = {{cx, cy}, c, {0, 0}};
        v[3 * i + 1] = {{cx + radius * std::cos(a0), cy + radius * std::sin(a0)}, c, {0, 0}};
        v[3 * i + 2] = {{cx + radius * std::cos(a1), cy + radius * std::sin(a1)}, c, {0, 0}};
    }
    SDL_RenderGeometry(r, nullptr, v, kFanTriangles * 3, nullptr, 0);
}

void outline_circle(SDL_Renderer* r, float cx, float cy, float radius, float alpha) {
    SDL_FPoint p[kOutlineSegments + 1];
    // One point more than there are segments: the last repeats the first and closes the ring.
    for (int i = 0; i <= kOutlineSegments; ++i) {
        float a = 2 * SDL_PI_F * i / kOutlineSegments;
        p[i] = {cx + radius * std::cos(a), cy + radius * std::sin(a)};
    }
    colour(r, alpha);
    SDL_RenderLines(r, p, kOutlineSegments + 1);
}

void label(SDL_Renderer* r, const char* text, float cx, float cy, float scale) {
    float side = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE * scale;
    float w = side * static_cast<float>(std::strlen(text));
    // The render scale enlarges the glyphs but multiplies positions too, so the coordinates are
    // divided by it. It must be back at 1 before the next shape is drawn.
    SDL_SetRenderScale(r, scale, scale);
    colour(r, 0.85f);
    SDL_RenderDebugText(r, (cx - w / 2) / scale, (cy - side / 2) / scale, text);
    SDL_SetRenderScale(r, 1, 1);
}

} // namespace

void ps2_touch_layout(Ps2TouchLayout* t, int width, int height) {
    float W = static_cast<float>(width), H = static_cast<float>(height);
    // Sizes follow the shorter side, so the controls keep their proportions in portrait and
    // landscape; at 1920x1080 a top button is 183.6 wide and the margin 43.2.
    float e = std::min(W, H);
    float m = 0.04f * e, g = 0.17f * e, k = 0.085f * e, s = 0.02f * e;
    float o = 0.068f * e, d = 0.12f * e, R = 0.16f * e;
    float cx = W - m - d - 1.2f * o, cy = H - m - d - 1.2f * o;
    const float rects[6][2] = {
        {m, m}, {m + g + s, m}, {W / 2 - s / 2 - g, m}, {W / 2 + s / 2, m}, {W - m - 2 * g - s, m}, {W - m - g, m},
    };
    t->width = width;
    t->height = height;
    for (int i = 0; i < 6; ++i)
        t->controls[i] = {rects[i][0], rects[i][1], g, k, 0, kLabel[i]};
    // The round buttons form a diamond around cx, cy: top, left, bottom, right.
    t->controls[6] = {cx, cy - d, 0, 0, o, kLabel[6]};
    t->controls[7] = {cx - d, cy, 0, 0, o, kLabel[7]};
    t->controls[8] = {cx, cy + d, 0, 0, o, kLabel[8]};
    t->controls[9] = {cx + d, cy, 0, 0, o, kLabel[9]};
    t->controls[10] = {m + 1.2f * R, H - m - 1.2f * R, 0, 0, R, kLabel[10]};
    // Held controls and the knob were found with the old placement, so they are not carried over.
    release_all(t);
}

int ps2_touch_hit(const Ps2TouchLayout* t, float x, float y) {
    if (t->width == 0)
        return -1;
    for (int i = 0; i < 6; ++i) {
        const Ps2TouchControl& c = t->controls[i];
        // Right and bottom edges are excluded, so a point on a shared edge would belong to one
        // control.
        if (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h)
            return i;
    }
    const Ps2TouchControl& s = t->controls[PS2_TOUCH_STICK];
    if (distance(x, y, s.x, s.y) < 1.5f * s.radius)
        return PS2_TOUCH_STICK;
    int best = -1;
    float best_d = 0;
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        const Ps2TouchControl& c = t->controls[i];
        float dist = distance(x, y, c.x, c.y);
        // Touch areas are larger than the drawn discs and neighbours overlap, so the nearest
        // centre wins, not the first match.
        if (dist < 1.4f * c.radius && (best < 0 || dist < best_d)) {
            best = i;
            best_d = dist;
        }
    }
    return best;
}

void ps2_touch_down(Ps2TouchLayout* t, uint64_t finger_id, float x, float y) {
    // A repeated down for a known finger reuses its slot; otherwise a free one is taken, and with
    // all ten in use the touch is ignored.
    Ps2TouchFinger* slot = find(t, finger_id);
    for (int i = 0; i < PS2_TOUCH_FINGERS && !slot; ++i)
        if (!t->fingers[i].in_use)
            slot = &t->fingers[i];
    if (!slot)
        return;
    // A miss is stored as well, with control -1, so that the finger can slide onto a button later.
    int control = ps2_touch_hit(t, x, y);
    if (control == PS2_TOUCH_STICK) {
        // One finger steers the stick; a second one on it holds nothing.
        for (const Ps2TouchFinger& f : t->fingers)
            if (&f != slot && f.in_use && f.control == PS2_TOUCH_STICK)
                control = -1;
        if (control == PS2_TOUCH_STICK)
            set_knob(t, x, y);
    }
    *slot = {finger_id, 1, control};
}

void ps2_touch_move(Ps2TouchLayout* t, uint64_t finger_id, float x, float y) {
    Ps2TouchFinger* f = find(t, finger_id);
    if (!f)
        return;
    // A finger that started on the stick keeps it wherever it goes, and set_knob limits the
    // deflection.
    if (f->control == PS2_TOUCH_STICK) {
        set_knob(t, x, y);
        return;
    }
    // Sliding changes the button; sliding onto the stick takes nothing.
    int control = ps2_touch_hit(t, x, y);
    f->control = control == PS2_TOUCH_STICK ? -1 : control;
}

void ps2_touch_up(Ps2TouchLayout* t, uint64_t finger_id) {
    Ps2TouchFinger* f = find(t, finger_id);
    if (!f)
        return;
    // The stick springs back to the centre with the finger that held it.
    if (f->control == PS2_TOUCH_STICK)
        t->knob_x = t->knob_y = 0;
    *f = {0, 0, -1};
}

void ps2_touch_clear(Ps2TouchLayout* t) { release_all(t); }

int ps2_touch_held(const Ps2TouchLayout* t, int control) {
    // Several fingers may hold one control; it counts as released when the last of them leaves.
    for (const Ps2TouchFinger& f : t->fingers)
        if (f.in_use && f.control == control)
            return 1;
    return 0;
}

// A finger on control 8 gives bit 0 from kButton plus the held bit. The held bit also tells a
// stick held at its centre from no touch at all, as both have zero axes.
uint64_t ps2_touch_pack(const Ps2TouchLayout* t) {
    uint64_t word = 0;
    bool any = false;
    for (int i = 0; i < PS2_TOUCH_STICK; ++i) {
        if (!ps2_touch_held(t, i))
            continue;
        any = true;
        if (i == kL2)
            word |= PS2_TOUCH_LEFT_TRIGGER;
        else if (i == kR2)
            word |= PS2_TOUCH_RIGHT_TRIGGER;
        else
            word |= 1ull << kButton[i];
    }
    if (ps2_touch_held(t, PS2_TOUCH_STICK)) {
        any = true;
        word |= static_cast<uint64_t>(stick_value(t->knob_x)) << 16;
        word |= static_cast<uint64_t>(stick_value(t->knob_y)) << 32;
    }
    return any ? word | PS2_TOUCH_HELD : 0;
}

void ps2_touch_merge(uint64_t word, Ps2InputSample* sample) {
    // A sample that already has a gamepad wins as a whole; the two sources are not mixed.
    if (sample->gamepad || !(word & PS2_TOUCH_HELD))
        return;
    sample->gamepad = 1;
    sample->buttons = static_cast<uint32_t>(word & 0xFFFF);
    sample->axes[PS2_INPUT_AXIS_LEFT_X] = static_cast<int16_t>(static_cast<uint16_t>(word >> 16));
    sample->axes[PS2_INPUT_AXIS_LEFT_Y] = static_cast<int16_t>(static_cast<uint16_t>(word >> 32));
    sample->axes[PS2_INPUT_AXIS_RIGHT_X] = 0;
    sample->axes[PS2_INPUT_AXIS_RIGHT_Y] = 0;
    // Touch triggers have no travel, so they are either fully pressed or at rest.
    sample->axes[PS2_INPUT_AXIS_LEFT_TRIGGER] = (word & PS2_TOUCH_LEFT_TRIGGER) ? 32767 : 0;
    sample->axes[PS2_INPUT_AXIS_RIGHT_TRIGGER] = (word & PS2_TOUCH_RIGHT_TRIGGER) ? 32767 : 0;
}

void ps2_touch_draw(Ps2TouchLayout* t, SDL_Renderer* r) {
    int w = 0, h = 0;
    // Refitting comes before drawing, so the shapes match the output of this frame.
    if (SDL_GetCurrentRenderOutputSize(r, &w, &h) && w > 0 && h > 0 && (w != t->width || h != t->height))
        ps2_touch_layout(t, w, h);
    if (t->width == 0)
        return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < PS2_TOUCH_STICK; ++i) {
        const Ps2TouchControl& c = t->controls[i];
        float alpha = ps2_touch_held(t, i) ? 0.45f : 0.16f;
        float lx, ly, scale;
        if (c.radius > 0) {
            fill_disc(r, c.x, c.y, c.radius, alpha);
            outline_circle(r, c.x, c.y, c.radius, 0.55f);
            lx = c.x;
            ly = c.y;
            // Debug glyphs are 8 pixels high, so multiplying by 0.125 turns a wanted pixel height
            // into a scale; below 1 the text would be hard to read.
            scale = std::max(1.0f, 0.9f * c.radius * 0.125f);
        } else {
            SDL_FRect rect = {c.x, c.y, c.w, c.h};
            colour(r, alpha);
            SDL_RenderFillRect(r, &rect);
            colour(r, 0.55f);
            SDL_RenderRect(r, &rect);
            lx = c.x + c.w / 2;
            ly = c.y + c.h / 2;
            float len = static_cast<float>(std::strlen(c.label));
            // The smaller of the height limit and the width available per character keeps a long
            // label such as SELECT inside its button.
            scale = std::max(1.0f, std::min(0.4f * c.h, 0.8f * c.w / len) * 0.125f);
        }
        label(r, c.label, lx, ly, scale);
    }
    const Ps2TouchControl& s = t->controls[PS2_TOUCH_STICK];
    fill_disc(r, s.x, s.y, s.radius, 0.1f);
    outline_circle(r, s.x, s.y, s.radius, 0.45f);
    // The knob's unit-circle position is scaled back to pixels around the stick's centre.
    float kx = s.x + t->knob_x * s.radius, ky = s.y + t->knob_y * s.radius;
    fill_disc(r, kx, ky, 0.45f * s.radius, ps2_touch_held(t, PS2_TOUCH_STICK) ? 0.5f : 0.3f);
    outline_circle(r, kx, ky, 0.45f * s.radius, 0.6f);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}
