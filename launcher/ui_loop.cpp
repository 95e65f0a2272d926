// corvel's main loop: scripted steps, events, polling and drawing.
#include "launcher/ui.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One replacement for each code point from U+00C0 to U+00FF, indexed by the code point minus 0xC0,
// so it must stay exactly 64 characters long and in code point order.
const char* const kTable = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

// kActNone is 0, so keys, buttons and wheel events without an action stop here and do not reach
// ui_action.
void apply(int a) {
    if (a)
        ui_action(a);
}

}  // namespace

// Writes one output byte per input character, accent stripped or '?', so one character takes one
// column. It stops after 1031 bytes to leave room for the terminator in the 1032 the caller
// provides. For example the bytes C3 A9 give 0xE9, entry 41 of the table, which is 'e'.
void utf8_to_ascii(const char* text, char* out) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    size_t o = 0;
    while (*s && o < 1031) {
        unsigned char b = *s;
        if (b < 0x80) {
            out[o++] = static_cast<char>(b);
            ++s;
        } else if ((b & 0xE0) == 0xC0) {
            // A lead byte just before the terminator is consumed alone; stepping two bytes on
            // would carry the loop past the end of the string.
            if (!s[1]) {
                out[o++] = '?';
                ++s;
                continue;
            }
            unsigned cp = ((b & 0x1Fu) << 6) | (s[1] & 0x3Fu);
            // The range test also guards the table index: code points below U+00C0 or above
            // U+00FF, and a second byte that is no continuation byte, give '?'.
            out[o++] = (s[1] & 0xC0) == 0x80 && cp >= 0xC0 && cp <= 0xFF ? kTable[cp - 0xC0] : '?';
            s += 2;
        } else if ((b & 0xF0) == 0xE0 || (b & 0xF8) == 0xF0) {
            int n = (b & 0xF0) == 0xE0 ? 3 : 4;
            out[o++] = '?';
            // The terminator is tested at each byte, so a sequence cut short at the end of the
            // text does not run past it.
            for (int i = 0; i < n && *s; ++i)
                ++s;
        } else {
            out[o++] = '?';
            ++s;
        }
    }
    out[o] = 0;
}

// Keeps the end of a long text: with a width of 10, a text of 15 bytes becomes "..." and its last
// 7 bytes. The width counts bytes before conversion, so accented text may take fewer columns than
// allowed, and a cut inside a character leaves a '?' for its stray byte.
void draw_text_tail(SDL_Renderer* r, const char* text, int width, float column, float row) {
    if (width < 4)
        return;
    char cut[1028];
    size_t n = std::strlen(text);
    if (n > static_cast<size_t>(width))
        std::snprintf(cut, sizeof cut, "...%s", text + n - (width - 3));
    else
        std::snprintf(cut, sizeof cut, "%s", text);
    char out[1032];
    utf8_to_ascii(cut, out);
    if (g_line_hook) {
        uint8_t cr = 0, cg = 0, cb = 0, ca = 0;
        // The hook gets the renderer's current draw colour, so callers set the colour before
        // drawing the text. A colour of 12, 14, 24 is passed as 0x0C0E18.
        SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
        g_line_hook(out, 8 * column, 10 * row, uint32_t{cr} << 16 | cg << 8 | cb);
    }
    SDL_RenderDebugText(r, 8 * column, 10 * row, out);
}

void grid_compute(int out_w, int out_h, float* scale, int* columns, int* rows) {
    // The side with less room decides. 1920 by 1080 gives 3 and 2, so the scale is 2, with 120
    // columns and 54 rows; 1366 by 768 gives 2 and 1, and the rule below raises that to 2.
    int whole = out_w / 640 < out_h / 400 ? out_w / 640 : out_h / 400;
    float s = static_cast<float>(whole);
    // A 1280 by 800 or 1366 by 768 screen leaves a client area a little short
    // of 800 by 400 pixels per step; the screens fit 600 by 320 logical pixels,
    // so such windows keep the larger text.
    if (s < 2 && out_w >= 1200 && out_h >= 640)
        s = 2;
    // Between one and two steps (1024 by 768) the text grows by half a step,
    // the whole 640 by 400 layout still in the window.
    if (s < 1.5f && out_w >= 960 && out_h >= 600)
        s = 1.5f;
    // A window under 640 by 400 has a whole step of 0, which would divide by zero below; it gets a
    // scale of 1 and a smaller grid.
    if (s < 1)
        s = 1;
    *scale = s;
    *columns = static_cast<int>((out_w / s) * 0.125f);
    *rows = static_cast<int>((out_h / s) / 10);
}

// Rows are offsets into the caller's text, not copies, so the text must outlive them. An empty
// text gives one row of length 0. A width under 4 gives no rows, as "..." would leave no room for
// a letter.
int text_wrap(const char* text, int width, int max_rows, WrapRow* out) {
    if (width < 4 || max_rows < 1)
        return 0;
    int n = static_cast<int>(std::strlen(text)), at = 0, count = 0;
    while (count < max_rows) {
        WrapRow& r = out[count++];
        r.start = at;
        r.ellipsis = false;
        if (n - at <= width) {
            r.length = n - at;
            break;
        }
        // Reached when the remaining text is longer than a row, so the last allowed row is
        // shortened by the three bytes its "..." will take.
        if (count == max_rows) {
            // No room left: the end gives way, never the start.
            r.length = width - 3;
            r.ellipsis = true;
            break;
        }
        // The search starts on the byte just after the row, so a word ending exactly at the edge
        // still fits. "hello world" at width 5 finds the space at 5 and gives "hello", then
        // "world"; at width 8 it backs up from 'r' to the same space.
        int cut = at + width;
        while (cut > at && text[cut] != ' ')
            --cut;
        if (cut > at) {
            // Spaces before the break are left out of the row and those after it are skipped. The
            // break itself sits on a space, so the position moves on even when leading spaces make
            // the row empty.
            while (cut > at && text[cut - 1] == ' ')
                --cut;
            r.length = cut - at;
            at = cut;
            while (text[at] == ' ')
                ++at;
        } else {
            r.length = width;  // a word longer than a row breaks where the row ends
            at += width;
        }
        // When nothing but spaces followed the break, the loop ends here instead of adding an
        // empty row.
        if (at >= n)
            break;
    }
    return count;
}

int draw_text_wrapped(SDL_Renderer* r, const char* text, int width, float column, float row, int max_rows) {
    if (text[0] == '/') {
        // A path keeps its tail, where its file name is.
        draw_text_tail(r, text, width, column, row);
        return 1;
    }
    WrapRow rows[8];
    // The caller's limit is capped at the 8 entries of the local array.
    int count = text_wrap(text, width, max_rows < 8 ? max_rows : 8, rows);
    for (int i = 0; i < count; ++i) {
        char line[1028];
        // A row with an ellipsis is width - 3 bytes plus three dots, exactly the width, so
        // draw_text_tail does not cut it a second time.
        std::snprintf(line, sizeof line, "%.*s%s", rows[i].length, text + rows[i].start, rows[i].ellipsis ? "..." : "");
        draw_text_tail(r, line, width, column, row + i);
    }
    // At least one row is reported even when the width was too small to draw, so a caller adding
    // up rows still moves down.
    return count < 1 ? 1 : count;
}

int key_action(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP: return kActUp;
    case SDLK_DOWN: return kActDown;
    case SDLK_LEFT: case SDLK_PAGEUP: return kActLeft;
    case SDLK_RIGHT: case SDLK_PAGEDOWN: return kActRight;
    case SDLK_RETURN: case SDLK_SPACE: case SDLK_KP_ENTER: return kActOk;
    case SDLK_BACKSPACE: case SDLK_AC_BACK: return kActBack;
    case SDLK_TAB: return kActPlaces;
    case SDLK_O: return kActDesktop;
    case SDLK_ESCAPE: return kActQuit;
    default: return kActNone;
    }
}

int button_action(int button) {
    // Indexed by SDL's gamepad button number, with values from enum Action written as numbers:
    // reordering that enum changes what the buttons do. The south button (0) and start (6) give 5,
    // kActOk; the directional pad (11 to 14) gives 1 to 4.
    static const int map[15] = {5, 6, 8, 7, 0, 0, 5, 0, 0, 3, 4, 1, 2, 3, 4};
    return button >= 0 && button < 15 ? map[button] : 0;
}

// A press chooses nothing yet: pointer_motion and pointer_up decide whether it becomes a drag or a
// tap.
void pointer_down(float y) {
    g_ui.drag_start = y;
    g_ui.dragging = true;
    g_ui.drag_moved = false;
}

void pointer_motion(float y) {
    if (!g_ui.dragging)
        return;
    // Each 10 logical pixels, one row, make one cursor step, and the start point follows by the
    // same amount so that the remainder counts towards the next step. A press at 100 moved to 125
    // gives two steps up and leaves the start at 120.
    while (y - g_ui.drag_start >= 10) {
        ui_action(kActUp);
        g_ui.drag_start += 10;
        g_ui.drag_moved = true;
    }
    while (y - g_ui.drag_start <= -10) {
        ui_action(kActDown);
        g_ui.drag_start -= 10;
        g_ui.drag_moved = true;
    }
}

void pointer_up(float y) {
    if (!g_ui.dragging)
        return;
    g_ui.dragging = false;
    // A press that has moved the cursor was a drag, and its release must not also choose a row.
    if (g_ui.drag_moved)
        return;
    // A message has no row to aim at: a tap anywhere on it confirms.
    if (g_ui.screen == kScreenMessage) {
        ui_action(kActOk);
        return;
    }
    float r = y / 10;
    for (int i = 0; i < g_ui.hit_count; ++i) {
        const HitRow& h = g_ui.hits[i];
        // The sensitive band starts a quarter of a row above the item: row 5 with height 1 takes y
        // from 47.5 up to, but not including, 57.5.
        if (h.row - 0.25f <= r && r < h.row + h.height - 0.25f) {
            // The first tap on a row moves the cursor there; a tap on the row already under the
            // cursor activates it.
            if (h.item == g_ui.cursor)
                ui_action(kActOk);
            else
                g_ui.cursor = h.item;
            return;
        }
    }
}

void script_prepare(ScriptRun* s, const char* text) {
    std::memset(s, 0, sizeof *s);
    // A count of -1 means no script, and the loop runs on until the user quits. An empty script
    // has a count of 0 instead and ends the loop at its first step.
    s->count = -1;
    if (text) {
        s->count = 0;
        char buf[1024];
        std::snprintf(buf, sizeof buf, "%s", text);
        char* p = buf;
        while (*p && s->count < 64) {
            char* end = std::strchr(p, ',');
            if (end)
                *end = 0;
            // Empty fields are skipped, so "up,,ok" holds two commands. Each command keeps at most
            // 15 characters, and at most 64 commands are taken.
            if (*p)
                std::snprintf(s->commands[s->count++], 16, "%s", p);
            if (!end)
                break;
            p = end + 1;
        }
    }
    s->snap_dir = SDL_getenv("PS2_LAUNCHER_SNAP_DIR");
}

// Runs at most one command per pass, so the loop handles events and draws between two commands. An
// unknown command uses up its pass without effect.
bool script_step(ScriptRun* s) {
    if (s->count < 0)
        return true;
    // After "wait", the next ten calls do nothing but count down.
    if (s->wait > 0) {
        --s->wait;
        return true;
    }
    if (s->next >= s->count)
        return false;
    const char* c = s->commands[s->next++];
    static const char* const names[] = {"up", "down", "left", "right", "ok", "back", "places", "desktop", "quit"};
    for (int i = 0; i < 9; ++i)
        if (std::strcmp(c, names[i]) == 0) {
            // The names are in the order of enum Action, whose first real action is 1: "ok", at
            // index 4, gives 5, kActOk. Both lists must change together.
            ui_action(i + 1);
            return true;
        }
    int x, y;
    char key[16];
    if (std::sscanf(c, "key@%15s", key) == 1 || std::sscanf(c, "rep@%15s", key) == 1 ||
        std::sscanf(c, "up@%15s", key) == 1) {
        // A key press as the window would get it; "rep" is an auto-repeat,
        // "up" the key's release.
        SDL_Event e{};
        // The first letter tells the three forms apart: 'k' a press, 'r' a repeat, 'u' a release.
        // The event goes through SDL's queue, so it meets the same stale-key rules as a real key.
        e.type = c[0] == 'u' ? SDL_EVENT_KEY_UP : SDL_EVENT_KEY_DOWN;
        e.key.windowID = g_ui.window ? SDL_GetWindowID(g_ui.window) : 0;
        e.key.key = SDL_GetKeyFromName(key);
        // The scancode is filled in as well because key_down_counts and key_up track keys by
        // scancode, not by key code.
        e.key.scancode = SDL_GetScancodeFromKey(e.key.key, nullptr);
        e.key.down = c[0] != 'u';
        e.key.repeat = c[0] == 'r';
        e.key.timestamp = SDL_GetTicksNS();
        SDL_PushEvent(&e);
    } else if (std::strcmp(c, "wait") == 0) {
        s->wait = 10;
    } else if (std::strcmp(c, "sleep") == 0) {
        SDL_Delay(100);  // time that passes whatever the display's pace
    } else if (std::strcmp(c, "snap") == 0) {
        // The picture is not taken here: ui_draw calls the hook once the next frame is drawn. The
        // hook keeps the pointer to the script, which must still exist then.
        g_ui.post_present = snap_bmp;
        g_ui.post_present_arg = s;
    } else if (std::sscanf(c, "tap@%d:%d", &x, &y) == 2) {
        SDL_Event e{};
        e.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
        e.button.windowID = g_ui.window ? SDL_GetWindowID(g_ui.window) : 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.down = true;
        e.button.clicks = 1;
        // These are window coordinates; handle_event converts them to logical pixels as for a real
        // mouse. The press and release are queued together and, without a movement between them,
        // count as a tap.
        e.button.x = static_cast<float>(x);
        e.button.y = static_cast<float>(y);
        SDL_PushEvent(&e);
        e.type = SDL_EVENT_MOUSE_BUTTON_UP;
        e.button.down = false;
        SDL_PushEvent(&e);
    }
    return true;
}

const char* build_failure_title(const BuildJob* b) {
    switch (b->failure) {
    case kBuildFailBusy: return "Une autre compilation est en cours.";
    case kBuildFailNoSpace: return "La compilation a echoue : disque plein.";
    default: return "La compilation a echoue.";
    }
}

void build_failure_lines(const BuildJob* b, char cause[200], char detail[200]) {
    // A compiler that cannot be started fails with its own path first.
    const char* cc = b->prefix_count > 0 && b->prefix[0] ? b->prefix[0] : "";
    size_t n = std::strlen(cc);
    // The colon must follow the compiler's name directly, so with "gcc" a status starting
    // "gcc-12:" does not match. A match means the step failed on starting the compiler itself.
    bool no_compiler = b->failure == kBuildFailStep && n > 0 && std::strncmp(b->status, cc, n) == 0 &&
                       b->status[n] == ':';
    if (no_compiler) {
        std::snprintf(cause, 200, "Il faut un compilateur C (%s introuvable) : installe gcc ou clang.", cc);
        std::snprintf(detail, 200, "%s", b->status);
        return;
    }
    std::snprintf(cause, 200, "%s", b->error);
    // The status holds the failing child's last line.
    std::snprintf(detail, 200, "%s", std::strcmp(b->status, b->error) != 0 ? b->status : "");
}

void fit_size(int want_w, int want_h, int area_w, int area_h, int* w, int* h) {
    *w = want_w;
    *h = want_h;
    // An unusable area, zero or negative, leaves the wanted size unchanged, as does a size that
    // already fits.
    if (area_w <= 0 || area_h <= 0 || want_w <= 0 || want_h <= 0 || (want_w <= area_w && want_h <= area_h))
        return;
    // Compares the two aspects by cross multiplication, in 64 bits so large sizes cannot overflow.
    // 1280 by 800 in 1024 by 768 compares 983040 with 819200: width is the limit, and the result
    // is 1024 by 640.
    if (int64_t{want_w} * area_h > int64_t{want_h} * area_w) {
        *w = area_w;
        *h = static_cast<int>(int64_t{want_h} * area_w / want_w);
    } else {
        *h = area_h;
        *w = static_cast<int>(int64_t{want_w} * area_h / want_h);
    }
    *w = *w < 1 ? 1 : *w;
    *h = *h < 1 ? 1 : *h;
}

bool window_fit(SDL_Window* window) {
    // Returning true means no second fit is needed; a full-screen window has no frame to wait for.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)
        return true;
    SDL_Rect area{};
    const char* given = SDL_getenv("PS2_LAUNCHER_DESKTOP");
    static bool told;
    char tail = 0;
    // Both sides above 0 and nothing after them; sscanf alone would take
    // "-5x800" or "1280x800junk".
    const bool taken = given && std::sscanf(given, "%9dx%9d%c", &area.w, &area.h, &tail) == 2 && area.w > 0 &&
                       area.h > 0 && given[0] >= '0' && given[0] <= '9';
    // The fit runs again after start-up and after each game, so the static flag keeps this warning
    // to one line per run.
    if (given && *given && !taken && !told) {
        std::fprintf(stderr, "corvel: PS2_LAUNCHER_DESKTOP=%s ignored (WxH, both above 0)\n", given);
        told = true;
    }
    if (!taken) {
        // A rejected value may have filled one side already, so the area is cleared before the
        // display is asked.
        area = {};
        if (!SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(window), &area))
            return true;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // The window's size excludes its frame, so the borders come off the area first. When they are
    // unknown they count as 0 and the false result lets loop_pass fit the window again later.
    int aw = area.w - left - right, ah = area.h - top - bottom;
    int cw = 0, ch = 0, w, h;
    SDL_GetWindowSize(window, &cw, &ch);
    fit_size(cw, ch, aw, ah, &w, &h);
    if (w == cw && h == ch)
        return framed;
    SDL_SetWindowSize(window, w, h);
    // The frame stays inside the area too, title bar included.
    if (framed && w <= aw && h <= ah)
        SDL_SetWindowPosition(window, area.x + left + (aw - w) / 2, area.y + top + (ah - h) / 2);
    else
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Window managers may apply size and position later; waiting here lets the following code read
    // the real values.
    SDL_SyncWindow(window);
    return framed;
}

void snap_bmp(ScriptRun* s, SDL_Renderer* r) {
    if (!s->snap_dir)
        return;
    SDL_Surface* surf = SDL_RenderReadPixels(r, nullptr);
    if (!surf)
        return;
    char path[kPathCap];
    std::snprintf(path, sizeof path, "%s/%02d.bmp", s->snap_dir, s->snap_counter);
    // The number advances only after a successful save, so the files run 00.bmp, 01.bmp and on
    // without gaps.
    if (SDL_SaveBMP(surf, path))
        ++s->snap_counter;
    SDL_DestroySurface(surf);
}

namespace {

// A key's state since the window came back.
enum KeySinceBack : uint8_t { kKeyUnseen, kKeyWaiting, kKeyHeld, kKeyFree };

}  // namespace

bool key_down_counts(SDL_Scancode code, int action, bool repeat) {
    if (g_ui.keys_stale && code >= 0 && code < SDL_SCANCODE_COUNT && g_ui.key_since_back[code] != kKeyFree) {
        // Not released since the window came back: a first press may be a
        // fresh one or a key held from the game. It acts at its release;
        // a repeat before that shows it was held, and it acts no more.
        uint8_t& k = g_ui.key_since_back[code];
        // Only a first, non-repeat press of an unseen key waits for its release; anything further
        // marks it as held. Return held from the game goes from waiting to held at its next
        // repeat, and its release then does nothing.
        k = k == kKeyUnseen && !repeat ? kKeyWaiting : kKeyHeld;
        return false;
    }
    // Auto-repeat moves the cursor but never chooses.
    bool moves = action == kActUp || action == kActDown || action == kActLeft || action == kActRight;
    // Holding an arrow scrolls a list, while a held Return chooses once rather than on each
    // repeat.
    return !repeat || moves;
}

void key_up(SDL_Scancode code, SDL_Keycode key) {
    if (!g_ui.keys_stale || code < 0 || code >= SDL_SCANCODE_COUNT)
        return;
    bool waiting = g_ui.key_since_back[code] == kKeyWaiting;
    // The key is freed before its action runs, so if that action resets the table, this line does
    // not overwrite the reset.
    g_ui.key_since_back[code] = kKeyFree;
    if (waiting)
        apply(key_action(key));
}

void window_leave() {
    if (!g_ui.window)
        return;
    // The position is read before hiding, and window_placed records whether it could be read;
    // without it window_back leaves placement to the window manager.
    g_ui.window_placed = SDL_GetWindowPosition(g_ui.window, &g_ui.window_x, &g_ui.window_y);
    SDL_HideWindow(g_ui.window);
}

void window_back() {
    // Done even without a window, so the key rules can run without a display.
    g_ui.keys_stale = true;
    std::memset(g_ui.key_since_back, kKeyUnseen, sizeof g_ui.key_since_back);
    if (!g_ui.window)
        return;
    bool place = g_ui.window_placed && !(SDL_GetWindowFlags(g_ui.window) & SDL_WINDOW_FULLSCREEN);
    int x = g_ui.window_x, y = g_ui.window_y;
    if (place) {
        // Where it was, its frame kept on the display (title bar included).
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(g_ui.window, &top, &left, &bottom, &right);
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(g_ui.window), &area) && area.w > 0 && area.h > 0) {
            int w = 0, h = 0;
            SDL_GetWindowSize(g_ui.window, &w, &h);
            // The far edge is applied first and the near edge last, so a window larger than the
            // area keeps its left and top visible. With an area 1280 wide from 0, a window 1000
            // wide and borders of 2, an x of 400 becomes 278.
            x = SDL_max(SDL_min(x, area.x + area.w - w - right), area.x + left);
            y = SDL_max(SDL_min(y, area.y + area.h - h - bottom), area.y + top);
        }
        // Asked before the window shows: a window manager maps it there
        // rather than at the screen's corner with the title bar off it.
        SDL_SetWindowPosition(g_ui.window, x, y);
    }
    SDL_ShowWindow(g_ui.window);
    SDL_SyncWindow(g_ui.window);
    int now_x = x, now_y = y;
    // The window manager may still have put the window elsewhere while showing it, so the saved
    // place is asked for once more.
    if (place && SDL_GetWindowPosition(g_ui.window, &now_x, &now_y) && (now_x != x || now_y != y)) {
        SDL_SetWindowPosition(g_ui.window, x, y);
        SDL_SyncWindow(g_ui.window);
    }
    window_fit(g_ui.window);
    SDL_RaiseWindow(g_ui.window);
}

void ui_draw() {
    SDL_Renderer* r = g_ui.renderer;
    // Rows that can be tapped belong to one frame; those of the previous screen must not answer a
    // tap on the next.
    g_ui.hit_count = 0;
    int w = 1280, h = 800, cols, rows;
    float scale;
    if (r)
        SDL_GetCurrentRenderOutputSize(r, &w, &h);
    grid_compute(w, h, &scale, &cols, &rows);
    if (!r)
        return;
    // From here drawing is in logical pixels, the unit of the grid and of the pointer functions.
    SDL_SetRenderScale(r, scale, scale);
    SDL_SetRenderDrawColor(r, 12, 14, 24, 255);
    SDL_RenderClear(r);
    ui_draw_screen(cols, rows);
    // The hook runs before presenting, since SDL does not keep the back buffer's contents
    // afterwards, and is cleared so that it runs for one frame.
    if (g_ui.post_present) {
        g_ui.post_present(g_ui.post_present_arg, r);
        g_ui.post_present = nullptr;
    }
    SDL_RenderPresent(r);
}

namespace {

void handle_event(const SDL_Event& e, bool* running) {
    int screen = g_ui.screen;
    switch (e.type) {
    case SDL_EVENT_QUIT: *running = false; return;
    case SDL_EVENT_JOYSTICK_BUTTON_DOWN:
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
        // Recorded on every screen, the game's included, before the screen checks below drop the
        // press. A plain joystick button counts here but triggers no action.
        g_ui.last_pad = e.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN ? e.gbutton.which : e.jbutton.which;
        g_ui.last_pad_time = SDL_GetTicks();
        break;
    case SDL_EVENT_JOYSTICK_ADDED:
    case SDL_EVENT_JOYSTICK_REMOVED:
        if (screen == kScreenPads) {
            pads_enumerate();
            // The cursor may equal pad_count, one place past the last pad, so it is limited to
            // that value when a pad goes away.
            if (g_ui.cursor > g_ui.pad_count)
                g_ui.cursor = g_ui.pad_count;
        }
        return;
    case SDL_EVENT_GAMEPAD_ADDED:
        // SDL sends button events only for gamepads that have been opened.
        if (!SDL_GetGamepadFromID(e.gdevice.which))
            SDL_OpenGamepad(e.gdevice.which);
        return;
    case SDL_EVENT_DROP_FILE:
        if (!e.drop.data || screen == kScreenBuilding || screen == kScreenGame)
            return;
        if (screen == kScreenMods || (screen == kScreenBrowser && g_ui.zip_mode)) {
            add_mod_zip(e.drop.data);
        } else {
            std::snprintf(g_ui.folder, sizeof g_ui.folder, "%s", e.drop.data);
            path_dirname(g_ui.folder);
            choose_iso(e.drop.data);
        }
        return;
    default: break;
    }
    // SDL_RegisterEvents returns 0 when it fails, and the second test keeps that 0 from counting
    // as a registered type.
    if (e.type == g_ui.user_event && g_ui.user_event) {
        char* path = static_cast<char*>(e.user.data1);
        if (e.user.code == 1 && screen == kScreenBrowser)
            show_message(kScreenBrowser,
                         "La fenetre de choix de fichiers du systeme ne s'ouvre pas ici (il y faut le portail "
                         "du bureau ou zenity) : choisis dans la liste.",
                         "", "");
        // The dialog answers later, when the user may have left the browser; its path is then
        // dropped, but still freed below, as this handler owns it.
        if (path && screen == kScreenBrowser) {
            path_slashes(path);
            if (g_ui.zip_mode)
                add_mod_zip(path);
            else
                choose_iso(path);
        }
        SDL_free(path);
        return;
    }
    if (screen == kScreenGame)
        return;
    if (e.type == SDL_EVENT_KEY_DOWN) {
        int a = key_action(e.key.key);
        // Called even for a key without an action, because the call also updates that key's stale
        // state.
        if (key_down_counts(e.key.scancode, a, e.key.repeat))
            apply(a);
        return;
    }
    if (e.type == SDL_EVENT_KEY_UP) {
        key_up(e.key.scancode, e.key.key);
        return;
    }
    if (e.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN) {
        apply(button_action(e.gbutton.button));
        return;
    }
    // Keys and gamepad buttons still act during a build; the pointer does not.
    if (screen == kScreenBuilding)
        return;
    SDL_Event c = e;
    if (g_ui.renderer)
        SDL_ConvertEventToRenderCoordinates(g_ui.renderer, &c);
    if (c.type == SDL_EVENT_MOUSE_BUTTON_DOWN && c.button.button == SDL_BUTTON_LEFT)
        pointer_down(c.button.y);
    else if (c.type == SDL_EVENT_MOUSE_MOTION)
        pointer_motion(c.motion.y);
    else if (c.type == SDL_EVENT_MOUSE_BUTTON_UP && c.button.button == SDL_BUTTON_LEFT)
        pointer_up(c.button.y);
    else if (c.type == SDL_EVENT_MOUSE_WHEEL)
        apply(c.wheel.y > 0 ? kActUp : c.wheel.y < 0 ? kActDown : kActNone);
}

}  // namespace

// One pass runs a script command, empties the event queue, advances the build or the game, raises
// waiting messages and draws. The order matters: input queued by the script is handled in the same
// pass, and a screen changed by an event is the one polled and drawn.
bool loop_pass(ScriptRun* s) {
    bool running = true;
    // The script pauses while the game runs, and its remaining commands go on once the launcher is
    // back.
    if (g_ui.screen != kScreenGame && !script_step(s))
        return false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle_event(e, &running);
    if (g_ui.screen == kScreenBuilding) {
        BuildJob& b = g_ui.build;
        // Relies on the order of the build states: those from kBuildRecompiling to kBuildVerifying
        // need a step. The result is read just after, so a build that ends is reported in the same
        // pass.
        if (b.state >= kBuildRecompiling && b.state <= kBuildVerifying)
            build_step(&g_ui.paths, &b);
        if (b.state == kBuildDone) {
            build_stop(&b);
            b.state = kBuildIdle;
            if (g_ui.play_after_build)
                play_game();
            else
                show_success(kScreenMenu, "Le jeu est compile.", b.status, nullptr);
        } else if (b.state == kBuildFailed) {
            build_stop(&b);
            b.state = kBuildIdle;
            char log[kPathCap], cause[200], detail[200];
            path_join(log, sizeof log, g_ui.paths.data, "build.log");
            build_failure_lines(&b, cause, detail);
            // Also on standard output, for whoever started the launcher from a terminal.
            std::printf("corvel: %s / %s / %s\n", build_failure_title(&b), cause, detail);
            std::fflush(stdout);
            show_message(kScreenMenu, build_failure_title(&b), cause, detail);
            std::snprintf(g_ui.message[3], sizeof g_ui.message[3], "%s", log);
        }
    }
    if (g_ui.screen == kScreenGame) {
        child_pump(&g_ui.game);
        int status = 0;
        // While the game runs nothing is drawn, and the short delay keeps the loop from using a
        // whole processor core.
        if (!child_collect(&g_ui.game, &status)) {
            SDL_Delay(20);
            return running;
        }
        // The child may have written between the first pump and its exit; this second one collects
        // the rest before the log is closed.
        child_pump(&g_ui.game);
        log_close();
        window_back();
        g_ui.screen = kScreenMenu;
        g_ui.cursor = 0;
        char lines[3][160];
        if (game_end_message(status, g_ui.paths.data, lines)) {
            // Also on standard output, for whoever started the launcher from a terminal.
            std::printf("corvel: %s / %s / %s\n", lines[0], lines[1], lines[2]);
            std::fflush(stdout);
            show_message(kScreenMenu, lines[0], lines[1], lines[2]);
        }
    }
    // Waits while another message is up, which this one would replace, and during a build or a
    // game.
    if (g_ui.save_failure[0] && g_ui.screen != kScreenMessage && g_ui.screen != kScreenGame &&
        g_ui.screen != kScreenBuilding) {
        // The choice holds for this run; the file keeps the one before.
        char why[sizeof g_ui.save_failure];
        std::snprintf(why, sizeof why, "%s", g_ui.save_failure);
        // Cleared before the message is shown, so one failure is reported once.
        g_ui.save_failure[0] = 0;
        show_message(g_ui.screen, "Ce choix n'a pas pu etre enregistre : il vaut jusqu'a la fermeture.", why, "");
    }
    if (g_ui.fit_pending && g_ui.window && g_ui.screen != kScreenGame) {
        // A window manager may tell the frame's size only after the first
        // fit: the window is fitted again then, title bar included.
        int top, left, bottom, right;
        if (SDL_GetWindowBordersSize(g_ui.window, &top, &left, &bottom, &right)) {
            window_fit(g_ui.window);
            g_ui.fit_pending = false;
        }
    }
    ui_draw();
    return running && !g_ui.quit;
}

int window_mode(const ToolPaths* paths, const char* image, const char* carry_failure) {
    g_ui.paths = *paths;
    settings_read_file(&g_ui.settings, paths->data);
    if (g_ui.settings.pack[0]) {
        // A pack asked for by name is switched on once, then the request is spent.
        mods_reload();
        char want[2 * kPathCap];
        std::snprintf(want, sizeof want, "%s/mods/%s", paths->data, g_ui.settings.pack);
        for (int i = 0; i < g_ui.mod_count; ++i)
            if (g_ui.mods[i].is_pack && std::strcmp(g_ui.mods[i].path, want) == 0)
                g_ui.mods[i].enabled = 1;
        // Saved before the second mods_reload below, which reads mods.ini again and would
        // otherwise lose the switch.
        mods_state_save();
        g_ui.settings.pack[0] = 0;
        settings_write_file(&g_ui.settings, paths->data);
    }
    mods_reload();
    // Copied before --iso replaces the setting, so that a refused disc leaves the earlier one to
    // be saved.
    std::snprintf(g_ui.kept_iso, sizeof g_ui.kept_iso, "%s", g_ui.settings.iso);
    if (image)
        std::snprintf(g_ui.settings.iso, sizeof g_ui.settings.iso, "%s", image);
    const char* deck = SDL_getenv("SteamDeck");
    SDL_WindowFlags flags = SDL_WINDOW_RESIZABLE;
    if (deck && deck[0] == '1')
        flags |= SDL_WINDOW_FULLSCREEN;
    if (!SDL_CreateWindowAndRenderer("Tavrin Vesk", 1280, 800, flags, &g_ui.window, &g_ui.renderer)) {
        std::fprintf(stderr, "corvel: window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SyncWindow(g_ui.window);
    g_ui.fit_pending = !window_fit(g_ui.window);
    SDL_SetRenderVSync(g_ui.renderer, 1);
    char db[kPathCap];
    path_join(db, sizeof db, paths->tools, "gamecontrollerdb.txt");
    if (is_file(db))
        SDL_AddGamepadMappingsFromFile(db);
    path_join(db, sizeof db, paths->data, "gamecontrollerdb.txt");
    // Read after the tools' file, so its mapping for the same pad takes precedence.
    if (controller_db_usable(db, stderr))
        SDL_AddGamepadMappingsFromFile(db);
    g_ui.user_event = SDL_RegisterEvents(1);
    if (image) {
        // A refused disc is shown as chosen but launcher.ini keeps the last good one.
        char reason[512];
        const char* why = path_refusal(image);
        if (why)
            std::snprintf(reason, sizeof reason, "%s", why);
        // A refused path is not opened at all, and its reason is kept; otherwise check_iso
        // supplies the reason shown below.
        if (!why && check_iso(image, reason)) {
            std::snprintf(g_ui.kept_iso, sizeof g_ui.kept_iso, "%s", image);
            settings_save();
        } else {
            std::snprintf(g_ui.iso_refusal, sizeof g_ui.iso_refusal, "%s", reason);
            show_message(kScreenMenu, "Cette ISO ne convient pas.", reason, image);
        }
    }
    // A refused disc's message comes first and is not replaced by this one.
    if (carry_failure && carry_failure[0] && g_ui.screen != kScreenMessage) {
        // What failed stays in the older folder and is tried again at the next start.
        show_message(kScreenMenu, "L'ancien dossier de donnees n'a pas pu etre repris en entier.", carry_failure,
                     "Rien n'y est efface : le lanceur reessaiera au prochain demarrage.");
    }
    // Static because the snapshot hook keeps a pointer to it in g_ui.
    static ScriptRun script;
    script_prepare(&script, SDL_getenv("PS2_LAUNCHER_SCRIPT"));
    while (loop_pass(&script)) {
    }
    // Quitting can interrupt a build or a running game; both are ended before the window goes.
    if (g_ui.build.state != kBuildIdle)
        build_stop(&g_ui.build);
    child_kill(&g_ui.game);
    std::free(g_ui.entries);
    g_ui.entries = nullptr;
    SDL_DestroyRenderer(g_ui.renderer);
    SDL_DestroyWindow(g_ui.window);
    g_ui.renderer = nullptr;
    g_ui.window = nullptr;
    return 0;
}
