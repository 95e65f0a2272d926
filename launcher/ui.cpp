// corvel's screens, their actions and the main loop.
#include "launcher/ui.h"

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Draws the launcher's screens with SDL and turns abstract actions into changes on one shared
// object, g_ui. ui_draw_screen and ui_action both dispatch on g_ui.screen, and each screen reads
// the same g_ui.cursor in its own way, so a screen change usually has to set the cursor too.
// Drawing also records clickable rows in g_ui.hits, using the item numbers that the cursor uses.
// Browser listings run from browser_open through browser_add_entry to browser_sort. A picked image
// passes choose_iso and is saved, after which play_game decides between refusing, browsing,
// building and starting the game.
LauncherUi g_ui;
// Optional observer of text_at: when set, it receives the converted ASCII text, the pixel position
// and the colour as 0xRRGGBB. It may stay null.
void (*g_line_hook)(const char* text, float x, float y, uint32_t rgb);

namespace {

// The enumerators index kPalette directly, so both lists must keep the same order and length:
// kGood is 4, which picks {140, 220, 140}.
enum Colour { kBg, kAccent, kDim, kText, kGood, kAlert };
constexpr uint8_t kPalette[6][3] = {{12, 14, 24}, {255, 170, 40}, {120, 130, 150},
                                    {200, 205, 215}, {140, 220, 140}, {255, 120, 100}};
// Size of the window in character cells, refreshed by ui_draw_screen before anything is laid out.
// A cell is 8 pixels wide and a row 10 pixels high, so column 2, row 4 is pixel (16, 40).
int g_cols = 80, g_rows = 40;

void colour(int c) {
    SDL_SetRenderDrawColor(g_ui.renderer, kPalette[c][0], kPalette[c][1], kPalette[c][2], 255);
}

// Takes pixels, while tail_at and wrapped_at take columns and rows. Mixing the two units puts the
// text in the wrong place without any error.
void text_at(float x, float y, int c, const char* text) {
    char out[1032];
    utf8_to_ascii(text, out);
    // Red goes to bits 16-23, green to 8-15 and blue to 0-7: kAccent {255, 170, 40} becomes
    // 0xFFAA28.
    if (g_line_hook)
        g_line_hook(out, x, y, uint32_t{kPalette[c][0]} << 16 | kPalette[c][1] << 8 | kPalette[c][2]);
    colour(c);
    SDL_RenderDebugText(g_ui.renderer, x, y, out);
}

void tail_at(int c, const char* text, int width, float column, float row) {
    colour(c);
    draw_text_tail(g_ui.renderer, text, width, column, row);
}

// Sentences wrap onto the next rows; paths keep their tail.
int wrapped_at(int c, const char* text, float row, int max_rows) {
    colour(c);
    // The width leaves two free columns on each side, 76 of 80. The result is the number of rows
    // used, which draw_message adds up to place its next paragraph.
    return draw_text_wrapped(g_ui.renderer, text, g_cols - 4, 2, row, max_rows);
}

// Row and height are in text rows, and item is the cursor value that the row stands for. Past 64
// entries a row is still drawn but gets no clickable area. The count only grows here, so it has to
// be reset between frames.
void hit(float row, float height, int item) {
    if (g_ui.hit_count < 64)
        g_ui.hits[g_ui.hit_count++] = {row, height, item};
}

// The buffer must hold kPathCap bytes. SDL returns null when it knows no home folder, and the root
// then stands in for it.
void home_folder(char* out) {
    const char* h = SDL_GetUserFolder(SDL_FOLDER_HOME);
    std::snprintf(out, kPathCap, "%s", h ? h : "/");
}

// When the path is not a folder nothing changes: the previous listing, cursor and scroll position
// stay on screen.
void list_if_folder(const char* f) {
    if (is_dir(f))
        browser_open(f);
}

// The browser at its mode's remembered folder, or at home when there is none.
void open_browser(bool zip_mode) {
    // The mode must be set before the listing starts, because browser_add_entry reads it to choose
    // between .zip and .iso files.
    g_ui.zip_mode = zip_mode;
    g_ui.screen = kScreenBrowser;
    const char* kept = zip_mode ? g_ui.settings.zip_folder : g_ui.settings.folder;
    char f[kPathCap];
    if (kept[0] && is_dir(kept))
        std::snprintf(f, sizeof f, "%s", kept);
    else
        home_folder(f);
    list_if_folder(f);
}

// The browser's folder is remembered only when the file can hold it.
void remember_folder(char* setting) {
    // A folder that is refused leaves the earlier setting untouched. Only memory changes here; the
    // callers follow with settings_save. The setting must be a buffer of kPathCap bytes.
    if (!path_refusal(g_ui.folder))
        std::snprintf(setting, kPathCap, "%s", g_ui.folder);
}

void push_quit() {
    SDL_Event e{};
    e.type = SDL_EVENT_QUIT;
    SDL_PushEvent(&e);
    // The flag is set directly as well, so the request to quit holds even if SDL does not accept
    // the event.
    g_ui.quit = true;
}

// path_dirname edits its argument in place, so it works on a copy; g_ui.folder changes only once
// the parent has proved to be a folder.
void list_parent() {
    char p[kPathCap];
    std::snprintf(p, sizeof p, "%s", g_ui.folder);
    path_dirname(p);
    list_if_folder(p);
}

void cancel_build() {
    build_stop(&g_ui.build);
    g_ui.build.running = 0;
    show_message(0, "Compilation annulee.", "", "");
    // show_message sets kAlert, so the neutral colour has to be applied after it.
    g_ui.message_colour = kText;
}

// A GUID is written as 32 hexadecimal digits and a terminator, hence the 33: buf must be at least
// that large. The returned pointer is buf itself.
const char* pad_guid(SDL_JoystickID id, char* buf) {
    SDL_GUIDToString(SDL_GetJoystickGUIDForID(id), buf, 33);
    return buf;
}

const char* pad_name(SDL_JoystickID id) {
    const char* n = SDL_IsGamepad(id) ? SDL_GetGamepadNameForID(id) : SDL_GetJoystickNameForID(id);
    return n && n[0] ? n : "?";
}

// Returns the row in the pad screen: 0 for automatic, i + 1 for a connected pad, -1 when the
// chosen pad is not connected. A match at pads[2] gives row 3. The GUID is compared because SDL's
// instance ids change when a device is plugged in again; two pads of the same model can share a
// GUID, and the first one then wins.
int chosen_pad_row() {
    if (!g_ui.settings.pad[0])
        return 0;
    char g[40];
    for (int i = 0; i < g_ui.pad_count; ++i)
        if (std::strcmp(pad_guid(g_ui.pads[i], g), g_ui.settings.pad) == 0)
            return i + 1;
    return -1;
}

void browser_places() {
    const char* places[6] = {SDL_GetUserFolder(SDL_FOLDER_HOME), SDL_GetUserFolder(SDL_FOLDER_DOWNLOADS),
                             "/run/media", "/media", "/mnt", "/"};
    // Starts just after the last place used and ends on that place itself, so repeated presses
    // cycle through the folders that exist. From index 4 the order is 5, 0, 1, 2, 3, 4. Folders
    // SDL does not know are null and are skipped.
    for (int k = 1; k <= 6; ++k) {
        int i = (g_ui.places_index + k) % 6;
        if (places[i] && is_dir(places[i])) {
            g_ui.places_index = i;
            browser_open(places[i]);
            return;
        }
    }
}

// Without a desktop portal or zenity SDL has no dialog to show: the callback
// gets no list, and the player is told so.
void browser_desktop() {
    // The dialog call can return before the player has chosen, and SDL needs the filters until the
    // callback runs, so they are static rather than on the stack.
    static const SDL_DialogFileFilter iso = {"Image de disque PS2", "iso;ISO"};
    static const SDL_DialogFileFilter zip = {"Pack de textures", "zip;ZIP"};
    SDL_ShowOpenFileDialog(dialog_result_cb, nullptr, g_ui.window, g_ui.zip_mode ? &zip : &iso, 1, g_ui.folder, false);
}

// The cursor runs over six entries, and adding 5 modulo 6 steps back without going negative: 0
// becomes 5. The 6 must agree with the switch below, with draw_menu and with menu_entry_text.
void action_menu(int a) {
    if (a == kActUp)
        g_ui.cursor = (g_ui.cursor + 5) % 6;
    else if (a == kActDown)
        g_ui.cursor = (g_ui.cursor + 1) % 6;
    else if (a == kActQuit)
        push_quit();
    if (a != kActOk)
        return;
    switch (g_ui.cursor) {
    case 0: play_game(); break;
    case 1: open_browser(false); break;
    case 2: {
        g_ui.screen = kScreenPads;
        g_ui.cursor = 0;
        // The list must be fresh before chosen_pad_row searches it. If the chosen pad is absent
        // the row is -1 and the cursor stays on the automatic choice.
        pads_enumerate();
        int row = chosen_pad_row();
        if (g_ui.settings.pad[0] && row > 0)
            g_ui.cursor = row;
        break;
    }
    case 3:
        // Rescanning on entry picks up mods added or removed on disk since the last scan.
        mods_reload();
        g_ui.screen = kScreenMods;
        g_ui.cursor = 0;
        break;
    case 4:
        // The refusal is tested first, so that no compilation starts for an image already found
        // unsuitable.
        if (g_ui.settings.iso[0] && g_ui.iso_refusal[0]) {
            show_message(0, "Cette ISO ne convient pas.", g_ui.iso_refusal, g_ui.settings.iso);
        } else if (g_ui.settings.iso[0]) {
            // Unlike play_game, this does not ask build_is_current first: the player requested a
            // rebuild even if the present one would do. For the same reason the game is not
            // started afterwards.
            build_start(&g_ui.paths, &g_ui.build, g_ui.settings.iso);
            g_ui.play_after_build = false;
            g_ui.screen = kScreenBuilding;
        } else {
            show_message(0, "Choisis d'abord l'ISO du jeu.", "", "");
        }
        break;
    default: push_quit(); break;
    }
}

// Row 0 is the parent folder and row i is entries[i - 1], which makes n + 1 rows. Up adds n modulo
// n + 1: with 3 entries, 0 wraps to 3. In an empty folder the modulus is 1 and the cursor stays at
// 0.
void action_browser(int a) {
    int n = g_ui.count;
    switch (a) {
    case kActUp: g_ui.cursor = (g_ui.cursor + n) % (n + 1); break;
    case kActDown: g_ui.cursor = (g_ui.cursor + 1) % (n + 1); break;
    // Jumps of ten stop at the ends instead of wrapping: with 25 entries, moving right from 18
    // gives 25.
    case kActLeft: g_ui.cursor = g_ui.cursor - 10 < 0 ? 0 : g_ui.cursor - 10; break;
    case kActRight: g_ui.cursor = g_ui.cursor + 10 > n ? n : g_ui.cursor + 10; break;
    case kActOk: {
        if (g_ui.cursor == 0) {
            list_parent();
            break;
        }
        const BrowserEntry& e = g_ui.entries[g_ui.cursor - 1];
        char p[kPathCap];
        // A joined path that does not fit is ignored. Once it is built, p no longer depends on e,
        // whose storage is overwritten when the next folder is listed.
        if (!path_join(p, sizeof p, g_ui.folder, e.name))
            break;
        if (e.is_dir) {
            list_if_folder(p);
        } else if (g_ui.zip_mode) {
            // The folder is remembered before the archive is handled, so it is kept whatever
            // add_mod_zip makes of the file. For images choose_iso does this itself, and only
            // after accepting them.
            remember_folder(g_ui.settings.zip_folder);
            settings_save();
            add_mod_zip(p);
        } else {
            choose_iso(p);
        }
        break;
    }
    case kActBack:
        // The root has no parent, so going back from there leaves the browser by the same route as
        // quitting it.
        if (path_is_root(g_ui.folder))
            action_browser(kActQuit);
        else
            list_parent();
        break;
    case kActPlaces: browser_places(); break;
    case kActDesktop: browser_desktop(); break;
    case kActQuit:
        // The zip browser was opened from the mods screen and returns to it, with a rescan so that
        // the list matches the disk. The image browser returns to menu entry 1, the one that
        // chooses an ISO.
        if (g_ui.zip_mode) {
            g_ui.zip_mode = false;
            mods_reload();
            g_ui.screen = kScreenMods;
            g_ui.cursor = 0;
        } else {
            g_ui.screen = kScreenMenu;
            g_ui.cursor = 1;
        }
        break;
    default: break;
    }
}

void action_pads(int a) {
    int n = g_ui.pad_count;
    if (a == kActUp) {
        g_ui.cursor = (g_ui.cursor + n) % (n + 1);
    } else if (a == kActDown) {
        g_ui.cursor = (g_ui.cursor + 1) % (n + 1);
    } else if (a == kActOk) {
        // pads_enumerate can shorten the list without moving the cursor, so a cursor beyond the
        // last pad is possible. It counts as the automatic choice rather than reading past the
        // valid pads.
        if (g_ui.cursor == 0 || g_ui.cursor > n) {
            g_ui.settings.pad[0] = 0;
            g_ui.settings.pad_name[0] = 0;
        } else {
            char g[40];
            SDL_JoystickID id = g_ui.pads[g_ui.cursor - 1];
            // The GUID identifies the pad later. The name is stored beside it because an unplugged
            // device can no longer be asked for one, and the menu and the pad screen still show
            // it.
            std::snprintf(g_ui.settings.pad, sizeof g_ui.settings.pad, "%s", pad_guid(id, g));
            std::snprintf(g_ui.settings.pad_name, sizeof g_ui.settings.pad_name, "%s", pad_name(id));
            // The name comes from the device: no control character reaches the file.
            for (char* c = g_ui.settings.pad_name; *c; ++c)
                if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
                    *c = '?';
        }
        settings_save();
    } else if (a == kActBack || a == kActQuit) {
        g_ui.screen = kScreenMenu;
        g_ui.cursor = 2;
    }
}

void draw_menu() {
    text_at(16, 40, kText, "ISO :");
    tail_at(kText, g_ui.settings.iso[0] ? g_ui.settings.iso : "(aucune, choisis-la)", g_cols - 10, 8, 4);
    // Without an image there is nothing to compare a build with, so the game is reported as still
    // to be compiled.
    bool current = g_ui.settings.iso[0] && build_is_current(&g_ui.paths, g_ui.settings.iso);
    text_at(16, 50, kText, current ? "Jeu compile : pret" : "Jeu compile : a faire (1 a 5 minutes, une seule fois)");
    text_at(16, 60, kText,
            is_file(g_ui.paths.compiler) ? "Compilateur : Zig embarque" : "Compilateur : celui du systeme (cc)");
    for (int i = 0; i < 6; ++i) {
        char t[300];
        menu_entry_text(i, t, sizeof t);
        // Entries are one and a half rows apart and their clickable areas are as tall, so the
        // areas touch without gaps. Entry 2 sits at row 12, pixel 120.
        float row = 9 + 1.5f * i;
        bool sel = g_ui.cursor == i;
        if (sel)
            text_at(24, row * 10, kAccent, ">");
        text_at(40, row * 10, sel ? kAccent : kText, t);
        hit(row, 1.5f, i);
    }
    // The game's keyboard has no word on screen: say how to start and end a game.
    wrapped_at(kDim, "En jeu : Entree = START. Pour finir, EXIT au menu titre ou ferme la fenetre.", 19, 2);
    tail_at(kDim, "Donnees et sauvegardes :", g_cols - 4, 2, g_rows - 3);
    tail_at(kDim, g_ui.paths.data, g_cols - 4, 2, g_rows - 2);
}

void draw_browser() {
    tail_at(kText, g_ui.folder, g_cols - 4, 2, 4);
    // Nine rows are kept for the header and the footer, leaving 31 of 40. The minimum of one keeps
    // the cursor's row drawn in a very small window.
    int visible = g_rows - 9 < 1 ? 1 : g_rows - 9;
    // Scrolls by the least that brings the cursor back into view. With 31 visible rows and
    // scroll_top at 0, moving to item 31 makes scroll_top 1. The offset persists between frames
    // and browser_open resets it.
    if (g_ui.cursor < g_ui.scroll_top)
        g_ui.scroll_top = g_ui.cursor;
    if (g_ui.cursor >= g_ui.scroll_top + visible)
        g_ui.scroll_top = g_ui.cursor - visible + 1;
    // The limit includes g_ui.count itself because the parent row comes before the entries.
    for (int i = 0; i < visible && g_ui.scroll_top + i <= g_ui.count; ++i) {
        int item = g_ui.scroll_top + i;
        char t[300];
        int c = kText;
        if (item == 0) {
            std::snprintf(t, sizeof t, "[..] dossier parent");
        } else {
            const BrowserEntry& e = g_ui.entries[item - 1];
            std::snprintf(t, sizeof t, "%s%s", e.is_dir ? "[D] " : "    ", e.name);
            c = e.is_dir ? kText : kGood;
        }
        if (item == g_ui.cursor) {
            c = kAccent;
            text_at(16, (6 + i) * 10.0f, kAccent, ">");
        }
        tail_at(c, t, g_cols - 6, 4, 6 + i);
        hit(6 + i, 1, item);
    }
    if (g_ui.count == 0)
        text_at(32, 70, kDim, g_ui.zip_mode ? "(aucun dossier ni fichier .zip ici)" : "(aucun dossier ni fichier .iso ici)");
}

void draw_building() {
    const BuildJob& b = g_ui.build;
    text_at(16, 40, kText, "Preparation du jeu pour cette machine");
    tail_at(kText, b.status, g_cols - 4, 2, 6);
    colour(kAccent);
    float w = (g_cols - 4) * 8.0f;
    SDL_FRect outline = {16, 80, w, 8};
    SDL_RenderRect(g_ui.renderer, &outline);
    double p = build_progress(&b);
    // Clamped so that the fill never leaves its outline. At 80 columns the outline is 608 pixels
    // wide, and half progress fills 303 of the 606 inside it.
    p = p < 0 ? 0 : p > 1 ? 1 : p;
    SDL_FRect fill = {17, 81, static_cast<float>((w - 2) * p), 6};
    SDL_RenderFillRect(g_ui.renderer, &fill);
    char t[160];
    if (b.state == kBuildCompiling) {
        std::snprintf(t, sizeof t, "parties compilees: %d / %d", b.finished_units, b.units);
        text_at(16, 100, kText, t);
    }
    // A start time of zero means no start has been recorded; without the test the display would
    // show the time since SDL started.
    double secs = b.start_time ? (SDL_GetTicks() - b.start_time) / 1000.0 : 0.0;
    std::snprintf(t, sizeof t, "temps: %.0f s", secs);
    text_at(16, 110, kText, t);
    // Only slots with a live process and some output count towards the four lines, so idle slots
    // leave no gaps between rows 13 and 16.
    int shown = 0;
    for (int i = 0; i < kSlots && shown < 4; ++i)
        if (b.children[i].process && b.children[i].line[0])
            tail_at(kDim, b.children[i].line, g_cols - 4, 2, 13 + shown++);
}

void draw_message() {
    float row = 5;
    // Each paragraph begins below the rows the previous one used. A title of one row puts the next
    // paragraph at row 7, a title of two rows at row 8.
    row += wrapped_at(g_ui.message_colour, g_ui.message[0], row, 3) + 1;
    row += wrapped_at(kText, g_ui.message[1], row, 3);
    row += wrapped_at(kText, g_ui.message[2], row, 3);
    wrapped_at(kDim, g_ui.message[3], row + 1, 2);
}

void draw_pads() {
    text_at(16, 40, kText, "Manette du joueur 1");
    tail_at(kDim, "Le jeu l'utilise des le demarrage, et elle seule tant qu'elle est branchee.", g_cols - 4, 2, 5);
    int chosen = chosen_pad_row();
    if (g_rows >= 13) {
        int limit = g_rows - 12;
        for (int i = 0; i <= g_ui.pad_count && i < limit; ++i) {
            char label[300];
            if (i == 0) {
                std::snprintf(label, sizeof label, "Automatique (la derniere manette utilisee)");
            } else {
                SDL_JoystickID id = g_ui.pads[i - 1];
                // The marker stays for one second after the pad's last recorded activity, long
                // enough to see which row belongs to the pad in hand.
                bool recent = g_ui.last_pad == id && SDL_GetTicks() - g_ui.last_pad_time < 1000;
                std::snprintf(label, sizeof label, "%s%s%s", pad_name(id),
                              SDL_IsGamepad(id) ? "" : "  (inconnue : disposition PlayStation devinee)",
                              recent ? "  <- bouton" : "");
            }
            float row = 7 + 1.5f * i;
            // The cursor's colour wins over the chosen pad's green, so the [x] is what still shows
            // the choice when both fall on one row.
            int c = i == g_ui.cursor ? kAccent : i == chosen ? kGood : kText;
            if (i == g_ui.cursor)
                text_at(16, row * 10, kAccent, ">");
            text_at(32, row * 10, c, i == chosen ? "[x]" : "[ ]");
            tail_at(c, label, g_cols - 10, 8, row);
            hit(row, 1.5f, i);
        }
    }
    if (chosen < 0) {
        char t[300];
        std::snprintf(t, sizeof t, "Choisie mais pas branchee : %s (le jeu prendra la derniere utilisee)",
                      g_ui.settings.pad_name);
        wrapped_at(kAlert, t, 9 + 1.5f * g_ui.pad_count, 2);
    }
    if (g_ui.pad_count == 0)
        text_at(64, 90, kDim, "(aucune manette branchee)");
    tail_at(kDim, "Appuie sur un bouton d'une manette pour la reperer dans la liste.", g_cols - 4, 2, g_rows - 3);
}

// Rows 0 to n - 1 are mods, row n adds an archive and row n + 1 toggles texture export. The
// modulus n + 2 lets the cursor wrap over all of them: with 3 mods, going up from 0 gives 4.
// draw_mods must keep the same numbering.
void action_mods(int a) {
    int n = g_ui.mod_count;
    int c = g_ui.cursor;
    if (a == kActUp) {
        g_ui.cursor = (c + n + 1) % (n + 2);
    } else if (a == kActDown) {
        g_ui.cursor = (c + 1) % (n + 2);
    } else if ((a == kActOk || a == kActLeft || a == kActRight) && c < n) {
        // The switch is saved at once. g_ui.mods_on is not recounted here; the reload on leaving
        // the screen does that before the menu shows the number.
        g_ui.mods[c].enabled = !g_ui.mods[c].enabled;
        mods_state_save();
    } else if (a == kActOk && c == n) {
        open_browser(true);
    } else if (a == kActOk && c == n + 1) {
        g_ui.settings.export_textures = !g_ui.settings.export_textures;
        settings_save();
    } else if (a == kActDesktop && c < n) {
        // This deletes the archive from disk without asking again, and only archives qualify. For
        // a folder the player is shown its path instead.
        if (g_ui.mods[c].is_zip) {
            SDL_RemovePath(g_ui.mods[c].path);
            // The reload frees the mods, so no reference into g_ui.mods may be used after it. The
            // cursor then moves up one row, since the list may have become shorter.
            mods_reload();
            g_ui.cursor = c > 0 ? c - 1 : 0;
        } else {
            show_message(kScreenMods, "Ce mod est un dossier : le lanceur ne le supprime pas.",
                         "Desactive-le, ou supprime le dossier toi-meme :", g_ui.mods[c].path);
        }
    } else if (a == kActBack || a == kActQuit) {
        g_ui.screen = kScreenMenu;
        g_ui.cursor = 3;
        mods_reload();
    }
}

void draw_mods() {
    text_at(16, 40, kText, "Mods (textures, fichiers du jeu, valeurs en memoire)");
    tail_at(kDim, "Crees par toi ou telecharges ; [x] = actif au prochain lancement.", g_cols - 4, 2, 5);
    int n = g_ui.mod_count;
    int visible = g_rows - 14 < 3 ? 3 : g_rows - 14;
    // No scroll offset is stored, unlike in the browser: the first item is derived from the cursor
    // at every draw.
    int first = g_ui.cursor < visible ? 0 : g_ui.cursor - visible + 1;
    for (int i = 0; i < visible && first + i < n + 2; ++i) {
        int item = first + i;
        float row = 7 + 1.5f * i;
        char label[600];
        int c = kText;
        if (item < n) {
            const Ps2Mod& m = g_ui.mods[item];
            std::snprintf(label, sizeof label, "%s%s%s  [%s]", m.name, m.version[0] ? " v" : "", m.version,
                          m.scope == 1 ? "jeu + lanceur" : "lanceur");
            if (m.enabled)
                c = kGood;
        } else if (item == n) {
            std::snprintf(label, sizeof label, "Ajouter un mod ou un pack (.zip)...");
        } else {
            std::snprintf(label, sizeof label, "Exporter les textures du jeu pour creer un pack : %s",
                          g_ui.settings.export_textures ? "oui" : "non");
        }
        if (item == g_ui.cursor) {
            c = kAccent;
            text_at(16, row * 10, kAccent, ">");
        }
        if (item < n)
            text_at(32, row * 10, c, g_ui.mods[item].enabled ? "[x]" : "[ ]");
        tail_at(c, label, g_cols - 10, 8, row);
        hit(row, 1.5f, item);
    }
    char t[1200];
    if (g_ui.cursor < n) {
        const Ps2Mod& m = g_ui.mods[g_ui.cursor];
        std::snprintf(t, sizeof t, "%s%s%s", m.description[0] ? m.description : "(sans description)",
                      m.author[0] ? "  -  par " : "", m.author);
        wrapped_at(kDim, t, g_rows - 5, 1);
        std::snprintf(t, sizeof t, "%u valeur(s) en memoire, %u fichier(s) remplace(s), textures : %s", m.patch_count,
                      m.file_count, m.is_pack || m.textures[0] ? "oui" : "non");
        tail_at(kDim, t, g_cols - 4, 2, g_rows - 4);
    } else if (g_ui.cursor == n + 1) {
        // Export needs the GPU renderer, even one that the processor runs.
        wrapped_at(kDim, "L'export fait dessiner le jeu par le rendu GPU (Vulkan ou OpenGL) : sans carte graphique, le jeu "
                         "tourne alors plus lentement.", g_rows - 6, 2);
    }
    // The help text above takes at most rows g_rows - 6 and g_rows - 5, so this line at g_rows - 4
    // stays clear of it.
    if (g_ui.cursor >= n && g_ui.settings.export_textures) {
        char dir[kPathCap];
        path_join(dir, sizeof dir, g_ui.paths.data, "textures");
        std::snprintf(t, sizeof t, "Textures exportees dans : %s", dir);
        tail_at(kDim, t, g_cols - 4, 2, g_rows - 4);
    }
    tail_at(kDim, "Un .zip peut aussi etre glisse sur cette fenetre.", g_cols - 4, 2, g_rows - 3);
}

}  // namespace

// Keyboard keys first, then the gamepad's buttons; each fits 78 columns.
static const char* screen_hint(int screen) {
    // A screen with no case here, the menu among them, yields null, which the caller takes as
    // having no hint line.
    switch (screen) {
    case kScreenBrowser: return "Entree/A: ouvrir  Retour arriere/B: parent  Tab/Y: lieux  O/X: explorateur";
    case kScreenBuilding: return "Retour arriere/Echap/B: annuler";
    case kScreenMessage: return "Entree/A: continuer";
    case kScreenPads: return "Entree/A: choisir  Retour arriere/B: retour";
    case kScreenMods: return "Entree/A: activer/desactiver  O/X: retirer le .zip  Retour arriere/B: retour";
    default: return nullptr;
    }
}

void ui_draw_screen(int columns, int rows) {
    // These must be set before any drawing helper runs, since the helpers take their widths and
    // bottom rows from them.
    g_cols = columns;
    g_rows = rows;
    // play_game calls window_leave before it enters this screen, so nothing is drawn while the
    // game has it.
    if (g_ui.screen == kScreenGame)
        return;
    text_at(16, 10, kAccent, "Tavrin Vesk - moteur natif PS2");
    text_at(16, 20, kDim, "recompilation statique, sans emulation (version dev)");
    const char* hint = nullptr;
    switch (g_ui.screen) {
    case kScreenMenu: draw_menu(); break;
    case kScreenBrowser: draw_browser(); break;
    case kScreenBuilding: draw_building(); break;
    case kScreenMessage: draw_message(); break;
    case kScreenPads: draw_pads(); break;
    case kScreenMods: draw_mods(); break;
    default: break;
    }
    hint = screen_hint(g_ui.screen);
    // draw_menu puts the data folder on this same row, which works only because the menu has no
    // hint. Giving it one would print both lines over each other.
    if (hint)
        text_at(16, (rows - 2) * 10.0f, kDim, hint);
}

// Replaces the whole list, so every pointer into g_ui.mods is stale afterwards. The old mods are
// freed first because the scan overwrites their slots. Without a mods folder the list ends up
// empty.
void mods_reload() {
    for (int i = 0; i < g_ui.mod_count; ++i)
        ps2_mod_free(&g_ui.mods[i]);
    g_ui.mod_count = 0;
    char dir[kPathCap], ini[kPathCap];
    path_join(dir, sizeof dir, g_ui.paths.data, "mods");
    path_join(ini, sizeof ini, g_ui.paths.data, "mods.ini");
    if (is_dir(dir)) {
        // Read as halvard reads it; a refused file is told once per run, not
        // at every rescan.
        static bool told = false;
        char* state = ps2_mods_load_state(ini, told ? nullptr : stderr);
        // A null state while the file exists means the file was refused. From then on null is
        // passed instead of stderr, which silences later reloads.
        told = told || (!state && is_file(ini));
        g_ui.mod_count = static_cast<int>(ps2_mods_scan(dir, g_ui.mods, 64, state, nullptr));
        // The scan reads the state to decide which mods are enabled, so it may be freed only now.
        std::free(state);
    }
    g_ui.mods_on = 0;
    for (int i = 0; i < g_ui.mod_count; ++i)
        g_ui.mods_on += g_ui.mods[i].enabled ? 1 : 0;
}

void mods_state_save() {
    char buf[4416];
    size_t n = ps2_mods_state_write(g_ui.mods, static_cast<unsigned>(g_ui.mod_count), buf, sizeof buf);
    // A length of zero means no text was produced; the existing file is then left alone rather
    // than replaced by an empty one.
    if (n) {
        char ini[kPathCap];
        path_join(ini, sizeof ini, g_ui.paths.data, "mods.ini");
        if (int err = save_file_replacing(ini, buf, n))
            save_failed(ini, err);
    }
}

// The index is the cursor value that action_menu switches on, so labels and actions have to be
// reordered together.
void menu_entry_text(int i, char* buf, size_t cap) {
    switch (i) {
    case 0: std::snprintf(buf, cap, "Jouer"); break;
    case 1: std::snprintf(buf, cap, "Choisir l'ISO"); break;
    case 2: std::snprintf(buf, cap, "Manette : %s", g_ui.settings.pad[0] ? g_ui.settings.pad_name : "automatique"); break;
    case 3:
        std::snprintf(buf, cap, "Mods : %d actif(s)%s", g_ui.mods_on,
                      g_ui.settings.export_textures ? " (export des textures)" : "");
        break;
    case 4: std::snprintf(buf, cap, "Recompiler"); break;
    default: std::snprintf(buf, cap, "Quitter"); break;
    }
}

void ui_action(int action) {
    switch (g_ui.screen) {
    case kScreenMenu: action_menu(action); break;
    case kScreenBrowser: action_browser(action); break;
    case kScreenBuilding:
        // Once the build is done or has failed there is nothing left to stop, and a late key press
        // must not replace its outcome with the cancellation message.
        if ((action == kActBack || action == kActQuit) && g_ui.build.state != kBuildDone &&
            g_ui.build.state != kBuildFailed)
            cancel_build();
        break;
    case kScreenMessage:
        if (action == kActOk || action == kActBack || action == kActQuit) {
            g_ui.message_colour = kAlert;
            g_ui.screen = g_ui.message_return;
            // The folder may have changed while the message was up, so it is read again, which
            // also puts the cursor back on row 0.
            if (g_ui.screen == kScreenBrowser)
                list_if_folder(g_ui.folder);
        }
        break;
    case kScreenPads: action_pads(action); break;
    case kScreenMods: action_mods(action); break;
    default: break;
    }
}

// The lines are copied, so callers may pass local buffers, and a null line counts as empty. Text
// that is too long is cut. The fourth line is cleared so that none is left over from an earlier
// message. return_screen is entered when the player dismisses the message.
void show_message(int return_screen, const char* l1, const char* l2, const char* l3) {
    const char* lines[3] = {l1, l2, l3};
    for (int i = 0; i < 3; ++i)
        std::snprintf(g_ui.message[i], sizeof g_ui.message[i], "%s", lines[i] ? lines[i] : "");
    g_ui.message[3][0] = 0;
    g_ui.message_return = return_screen;
    g_ui.message_colour = kAlert;
    g_ui.screen = kScreenMessage;
}

void show_success(int return_screen, const char* l1, const char* l2, const char* l3) {
    show_message(return_screen, l1, l2, l3);
    // The colour must follow the call, which sets kAlert.
    g_ui.message_colour = kGood;
}

// Records the failure in g_ui.save_failure and on standard error without changing screen, so a
// save can fail in the middle of an action and the action still completes. err is an errno value.
void save_failed(const char* path, int err) {
    std::snprintf(g_ui.save_failure, sizeof g_ui.save_failure, "%s (%s)", path, std::strerror(err));
    std::fprintf(stderr, "corvel: %s: %s\n", path, std::strerror(err));
}

void settings_save() {
    LauncherSettings s = g_ui.settings;
    // The file gets kept_iso rather than the image in use. The two can therefore differ during a
    // session without the temporary one being written; choose_iso sets both, which is what makes a
    // choice permanent.
    std::snprintf(s.iso, sizeof s.iso, "%s", g_ui.kept_iso);
    int err = 0;
    if (!settings_write_file(&s, g_ui.paths.data, &err)) {
        char path[kPathCap];
        path_join(path, sizeof path, g_ui.paths.data, "launcher.ini");
        save_failed(path, err);
    }
}

// Returns null for an acceptable path, otherwise a literal that the caller must not free. A length
// equal to kPathCap is refused too, since the terminator needs a byte.
const char* path_refusal(const char* path) {
    if (std::strlen(path) >= kPathCap)
        return "chemin trop long (plus de 1 023 caracteres)";
    if (!settings_value_ok(path))
        return "chemin avec un retour a la ligne ou un caractere de controle";
    return nullptr;
}

bool browser_accepts(const char* name, bool is_folder, const char* ext) {
    // Leading dots cover hidden files and also "." and "..", which readdir reports when the root
    // is listed.
    if (!name[0] || name[0] == '.')
        return false;
    if (is_folder)
        return true;
    size_t n = std::strlen(name), e = std::strlen(ext);
    // At least one character must precede the dot, and this test also keeps the unsigned
    // subtraction from wrapping. For "a.iso", n is 5 and e is 3, so name[1] must be the dot.
    if (n <= e + 1 || name[n - e - 1] != '.')
        return false;
    // Only the name is lowered, so ext must be given in lower case. The conversion covers ASCII
    // letters and does not depend on the locale.
    for (size_t i = 0; i < e; ++i) {
        char c = name[n - e + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i])
            return false;
    }
    return true;
}

bool browser_accepts_iso(const char* name, bool is_folder) { return browser_accepts(name, is_folder, "iso"); }

int browser_compare(const BrowserEntry* a, const BrowserEntry* b) {
    if (a->is_dir != b->is_dir)
        return a->is_dir ? -1 : 1;
    for (size_t i = 0;; ++i) {
        // Compared as unsigned bytes, so that UTF-8 bytes above 127 sort after ASCII instead of
        // counting as negative.
        unsigned char x = static_cast<unsigned char>(a->name[i]), y = static_cast<unsigned char>(b->name[i]);
        unsigned char lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
        if (lx != ly)
            return lx < ly ? -1 : 1;
        if (!x)
            break;
    }
    // Names that differ only in case are ordered by their bytes, "Rom" before "rom". Without this
    // they would compare equal, and qsort promises no order for equal elements.
    return std::strcmp(a->name, b->name);
}

void browser_sort(BrowserEntry* entries, int count) {
    std::qsort(entries, static_cast<size_t>(count), sizeof *entries, [](const void* a, const void* b) {
        return browser_compare(static_cast<const BrowserEntry*>(a), static_cast<const BrowserEntry*>(b));
    });
}

SDL_EnumerationResult SDLCALL browser_add_entry(void*, const char* dirname, const char* fname) {
    char full[2048];
    // No separator is added: SDL passes dirname with one at its end, and the root listing passes
    // "/".
    std::snprintf(full, sizeof full, "%s%s", dirname, fname);
    SDL_PathInfo info;
    // When the information cannot be read the entry counts as a file, so it is listed only if its
    // extension fits.
    bool folder = SDL_GetPathInfo(full, &info) && info.type == SDL_PATHTYPE_DIRECTORY;
    if (!browser_accepts(fname, folder, g_ui.zip_mode ? "zip" : "iso"))
        return SDL_ENUM_CONTINUE;
    if (g_ui.count == g_ui.capacity) {
        // Capacity goes 64, 128, 256 and so on, and is kept from one folder to the next because
        // browser_open resets only the count.
        int cap = g_ui.capacity ? g_ui.capacity * 2 : 64;
        void* p = std::realloc(g_ui.entries, sizeof(BrowserEntry) * static_cast<size_t>(cap));
        // A failed realloc leaves the old block valid, so the entries gathered so far remain
        // usable while the enumeration stops.
        if (!p)
            return SDL_ENUM_FAILURE;
        g_ui.entries = static_cast<BrowserEntry*>(p);
        g_ui.capacity = cap;
    }
    BrowserEntry& e = g_ui.entries[g_ui.count++];
    std::snprintf(e.name, sizeof e.name, "%s", fname);
    e.is_dir = folder ? 1 : 0;
    return SDL_ENUM_CONTINUE;
}

namespace {

// SDL cannot open "/" itself: the root is listed with the C library's calls.
void browser_list_root() {
    DIR* d = opendir("/");
    if (!d)
        return;
    while (const dirent* e = readdir(d))
        if (browser_add_entry(nullptr, "/", e->d_name) == SDL_ENUM_FAILURE)
            break;
    closedir(d);
}

}  // namespace

void browser_open(const char* folder) {
    // The folder may be g_ui.folder itself (listing it again): copy through a
    // buffer of its own, as a copy onto itself can come out empty.
    char f[kPathCap];
    std::snprintf(f, sizeof f, "%s", folder);
    path_strip_slashes(f);
    std::memcpy(g_ui.folder, f, sizeof g_ui.folder);
    g_ui.count = 0;
    // The comparison relies on the slashes having been stripped: "/home/" has become "/home" by
    // now.
    if (std::strcmp(g_ui.folder, "/") == 0)
        browser_list_root();
    else
        SDL_EnumerateDirectory(g_ui.folder, browser_add_entry, nullptr);
    // Below two entries there is nothing to order, and the array may still be null if no entry was
    // ever added.
    if (g_ui.count >= 2)
        browser_sort(g_ui.entries, g_ui.count);
    // Both are positions in the previous listing and would mean nothing, or lie past the end, in
    // this one.
    g_ui.scroll_top = 0;
    g_ui.cursor = 0;
}

// SDL may call this from another thread, so it does not change g_ui and hands the result over as
// an event. A non-null list whose first element is null means the player cancelled.
void SDLCALL dialog_result_cb(void*, const char* const* files, int) {
    if (files && !files[0])
        return;  // cancelled
    // No list: no dialog could be shown; the event then carries no path.
    SDL_Event e{};
    e.type = g_ui.user_event;
    e.user.code = files ? 0 : 1;
    // SDL's list is valid only during the callback, so the path is duplicated; whoever handles the
    // event owns the copy and releases it with SDL_free.
    e.user.data1 = files ? SDL_strdup(files[0]) : nullptr;
    SDL_PushEvent(&e);
}

void pads_enumerate() {
    g_ui.pad_count = 0;
    int n = 0;
    SDL_JoystickID* ids = SDL_GetJoysticks(&n);
    for (int i = 0; ids && i < n && g_ui.pad_count < 16; ++i) {
        SDL_JoystickType t = SDL_GetJoystickTypeForID(ids[i]);
        bool pad = SDL_IsGamepad(ids[i]);
        // Devices of unknown type are kept, as they may be pads SDL cannot classify. Wheels,
        // flight sticks and the like are dropped unless SDL has a gamepad mapping for them.
        if (t != SDL_JOYSTICK_TYPE_UNKNOWN && t != SDL_JOYSTICK_TYPE_GAMEPAD && !pad)
            continue;
        // SDL delivers button events only from opened devices. Looking the device up first avoids
        // opening it again at each enumeration, which would add another reference every time.
        if (pad && !SDL_GetGamepadFromID(ids[i]))
            SDL_OpenGamepad(ids[i]);
        else if (!pad && !SDL_GetJoystickFromID(ids[i]))
            SDL_OpenJoystick(ids[i]);
        g_ui.pads[g_ui.pad_count++] = ids[i];
    }
    SDL_free(ids);
}

// No setting changes until both checks have passed, so a refused image leaves the earlier choice
// in place. The path is checked first because one that cannot be stored is useless whatever the
// image holds.
void choose_iso(const char* image) {
    char reason[512];
    if (const char* why = path_refusal(image)) {
        show_message(kScreenBrowser, "Cette ISO ne convient pas.", why, image);
        return;
    }
    if (!check_iso(image, reason)) {
        show_message(kScreenBrowser, "Cette ISO ne convient pas.", reason, image);
        return;
    }
    std::snprintf(g_ui.settings.iso, sizeof g_ui.settings.iso, "%s", image);
    std::snprintf(g_ui.kept_iso, sizeof g_ui.kept_iso, "%s", image);
    // The refusal belonged to the previous image; left in place, it would make play_game reject
    // the new one.
    g_ui.iso_refusal[0] = 0;
    remember_folder(g_ui.settings.folder);
    settings_save();
    g_ui.screen = kScreenMenu;
    // Entry 0 starts the game, so confirming once more plays the image just chosen.
    g_ui.cursor = 0;
}

// Takes the first case that applies: a refused image shows its reason, a missing one opens the
// browser, an outdated build is redone, and otherwise the game starts.
void play_game() {
    if (g_ui.settings.iso[0] && g_ui.iso_refusal[0]) {
        // A refused disc stays chosen, but no build is started for it.
        show_message(kScreenMenu, "Cette ISO ne convient pas.", g_ui.iso_refusal, g_ui.settings.iso);
        return;
    }
    // An image that was chosen but has since been moved or unplugged is handled as if none had
    // been chosen.
    if (!g_ui.settings.iso[0] || !is_file(g_ui.settings.iso)) {
        g_ui.screen = kScreenBrowser;
        g_ui.zip_mode = false;
        char f[kPathCap];
        if (g_ui.settings.folder[0])
            std::snprintf(f, sizeof f, "%s", g_ui.settings.folder);
        else
            home_folder(f);
        list_if_folder(f);
        return;
    }
    if (!build_is_current(&g_ui.paths, g_ui.settings.iso)) {
        build_start(&g_ui.paths, &g_ui.build, g_ui.settings.iso);
        // Records that the player wanted to play, which sets this build apart from one requested
        // through the menu's recompile entry.
        g_ui.play_after_build = true;
        g_ui.screen = kScreenBuilding;
        return;
    }
    char reason[512];
    if (!game_start(&g_ui.paths, &g_ui.settings, &g_ui.game, reason)) {
        // Also on standard output, for whoever started the launcher from a terminal.
        std::printf("corvel: Le jeu n'a pas pu demarrer. / %s\n", reason);
        std::fflush(stdout);
        show_message(kScreenMenu, "Le jeu n'a pas pu demarrer.", reason, "");
        return;
    }
    // The window is given up only after the game has started, because a failed start still needs
    // it to show the reason.
    window_leave();
    g_ui.screen = kScreenGame;
}
