// corvel's screens without a display: actions in, screen and cursor out, and
// the texts each screen draws, on the dummy video driver.
#include "launcher/ui.h"

#include "tests/support/test_support.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Filled by record() in drawing order, one entry in each vector per drawn line, so g_colours[i] is
// the colour of g_lines[i]. That pairing holds as long as both are cleared together, as frame()
// does, and colour_of in ColoursAndHints depends on it.
std::vector<std::string> g_lines;
std::vector<uint32_t> g_colours;
// Has the signature g_line_hook wants. The position is dropped here, so a test that needs x and y
// installs its own hook for one draw and puts this one back.
void record(const char* text, float, float, uint32_t rgb) {
    g_lines.push_back(text);
    g_colours.push_back(rgb);
}

// Gives each test a fresh g_ui, a real SDL window and a private directory tree. g_ui is a global
// shared by all the tests, so it is reset on both sides of a test; otherwise a screen, cursor or
// setting would leak into the next one.
class Ui : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        fs::create_directories(dir_ / "xdg");
        fs::create_directories(dir_ / "run");
        fs::create_directories(dir_ / "data");
        // Both XDG directories point into the test's directory before anything of the launcher
        // runs, so lookups through them do not land in the home directory of whoever runs the
        // tests.
        setenv("XDG_DATA_HOME", path("xdg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", path("run").c_str(), 1);
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) << SDL_GetError();
        // entries is a malloc'd array owned by g_ui, so it has to be freed before the assignment
        // below overwrites the pointer. On the first test it is null, which free accepts.
        std::free(g_ui.entries);
        g_ui = LauncherUi{};
        // Settings, mods.ini, the mods folder and build.log are later looked for under this path,
        // so it must be set after the reset above, which clears it.
        std::snprintf(g_ui.paths.data, kPathCap, "%s", path("data").c_str());
        ASSERT_TRUE(SDL_CreateWindowAndRenderer("t", 1280, 800, 0, &g_ui.window, &g_ui.renderer)) << SDL_GetError();
        g_line_hook = record;
    }
    // Undoes SetUp in reverse: the renderer goes before its window, both before SDL_Quit, and the
    // base class comes last. g_ui is reset so that no destroyed window or freed list stays
    // reachable through it.
    void TearDown() override {
        g_line_hook = nullptr;
        SDL_DestroyRenderer(g_ui.renderer);
        SDL_DestroyWindow(g_ui.window);
        std::free(g_ui.entries);
        g_ui = LauncherUi{};
        SDL_Quit();
        TempDirTest::TearDown();
    }
    // Draws the current state once and returns a copy of the lines, so a test can keep one frame
    // while later calls record others. g_colours is not copied and describes the latest frame
    // only.
    std::vector<std::string> frame() {
        g_lines.clear();
        g_colours.clear();
        ui_draw();
        return g_lines;
    }
    // Matches a whole drawn line, not a part of one, so a sentence that wraps over two rows is not
    // found this way. Each call draws again and replaces what g_lines and g_colours held.
    bool shows(const std::string& text) {
        for (auto& l : frame())
            if (l == text)
                return true;
        return false;
    }
    void touch(const std::string& name) { tvk_test::write_bytes(path(name), {1}); }
};

// Lists the browser's entries in order, folders marked "D:". The parent row is drawn but is not an
// entry, so entries[i] sits at cursor i + 1: entries[3] is chosen with cursor 4.
std::vector<std::string> names() {
    std::vector<std::string> v;
    for (int i = 0; i < g_ui.count; ++i)
        v.push_back(std::string(g_ui.entries[i].is_dir ? "D:" : "") + g_ui.entries[i].name);
    return v;
}

}  // namespace

TEST_F(Ui, MainMenuActions) {
    // The menu has six rows, 0 to 5, and wraps at both ends: up from 0 gives 5, down from 5 gives
    // 0. Left does nothing here. Opening a sub-screen puts the cursor at 0, while a message leaves
    // it where it was.
    struct Case {
        int cursor, action, screen, cursor_after;
    } cases[] = {
        {0, kActUp, kScreenMenu, 5},   {5, kActDown, kScreenMenu, 0},   {3, kActLeft, kScreenMenu, 3},
        {2, kActOk, kScreenPads, 0},   {3, kActOk, kScreenMods, 0},     {4, kActOk, kScreenMessage, 4},
    };
    for (const Case& c : cases) {
        g_ui.screen = kScreenMenu;
        g_ui.cursor = c.cursor;
        ui_action(c.action);
        EXPECT_EQ(g_ui.screen, c.screen) << c.cursor << " " << c.action;
        EXPECT_EQ(g_ui.cursor, c.cursor_after) << c.cursor << " " << c.action;
    }
    // Relies on the last row of the table: OK on entry 4 with no ISO chosen leaves this message on
    // screen, and Back then closes it. A case added after that one would break these lines.
    EXPECT_STREQ(g_ui.message[0], "Choisis d'abord l'ISO du jeu.");
    ui_action(kActBack);
    EXPECT_EQ(g_ui.screen, kScreenMenu);

    // Back from the sub-screens lands on their own entry.
    for (auto [entry, screen] : {std::pair{2, kScreenPads}, std::pair{3, kScreenMods}}) {
        g_ui.screen = kScreenMenu;
        g_ui.cursor = entry;
        ui_action(kActOk);
        ASSERT_EQ(g_ui.screen, screen);
        // On a sub-screen kActQuit acts as a step back to the menu. Only on the menu itself does
        // it set g_ui.quit, as the end of this test shows.
        ui_action(kActQuit);
        EXPECT_EQ(g_ui.screen, kScreenMenu);
        EXPECT_EQ(g_ui.cursor, entry);
    }
    g_ui.screen = kScreenGame;  // input is ignored while the game runs
    ui_action(kActQuit);
    EXPECT_FALSE(g_ui.quit);
    g_ui.screen = kScreenMenu;
    ui_action(kActQuit);
    EXPECT_TRUE(g_ui.quit);
}

TEST_F(Ui, BrowserListsAndMoves) {
    // Two of these six survive the filter. The extension is compared without regard to case, so
    // b.ISO counts; names starting with a dot, including the bare ".iso", are left out, and so are
    // x.isoo and notes.txt.
    for (const char* f : {"b.ISO", "a.iso", ".hidden.iso", "x.isoo", ".iso", "notes.txt"})
        touch(f);
    fs::create_directories(dir_ / "Z");
    // The trailing slashes must be gone from g_ui.folder afterwards, since the folder is compared
    // as text here and is also what gets drawn and saved.
    browser_open((dir_.string() + "//").c_str());
    EXPECT_EQ(std::string(g_ui.folder), dir_.string());
    // Folders come before files, and each group is sorted in lower case. By byte value Z would
    // come before data, run and xdg; here it follows xdg.
    EXPECT_EQ(names(), (std::vector<std::string>{"D:data", "D:run", "D:xdg", "D:Z", "a.iso", "b.ISO"}));
    g_ui.screen = kScreenBrowser;
    // Six entries plus the parent row make rows 0 to 6. Up and down wrap, while left and right
    // jump by a page and stop at the ends: from 3 a page right would pass the end and gives 6,
    // from 5 a page left gives 0.
    struct Case {
        int cursor, action, after;
    } cases[] = {{0, kActUp, 6}, {6, kActDown, 0}, {0, kActRight, 6}, {5, kActLeft, 0}, {3, kActRight, 6}};
    for (const Case& c : cases) {
        g_ui.cursor = c.cursor;
        ui_action(c.action);
        EXPECT_EQ(g_ui.cursor, c.after) << c.cursor << " " << c.action;
    }
    g_ui.cursor = 4;  // into Z (names compare in lower case), then back out
    ui_action(kActOk);
    EXPECT_EQ(std::string(g_ui.folder), (dir_ / "Z").string());
    EXPECT_TRUE(shows("(aucun dossier ni fichier .iso ici)"));
    ui_action(kActBack);
    EXPECT_EQ(std::string(g_ui.folder), dir_.string());

    // touch() wrote a single byte into this file, so it passes the name filter of the list and
    // fails only when the disc is checked on opening.
    g_ui.cursor = 5;  // a.iso is no PS2 disc
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0], "Cette ISO ne convient pas.");
    EXPECT_STREQ(g_ui.message[2], path("a.iso").c_str());
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenBrowser);

    // "/" has no parent to go to, so Back leaves the browser instead and lands on menu entry 1,
    // the one that opens it.
    browser_open("/");
    ui_action(kActBack);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    EXPECT_EQ(g_ui.cursor, 1);
}

TEST_F(Ui, ChoosingTheDemoDisc) {
    std::string iso = path("demo.iso");
    fs::copy_file(tvk_test::fixture("demo.iso"), iso);
    browser_open(dir_.c_str());
    g_ui.screen = kScreenBrowser;
    g_ui.cursor = 4;  // data, run, xdg, then demo.iso
    // Guards the hard-coded cursor above: if SetUp ever makes another folder, this fails with a
    // clear cause instead of the test opening the wrong row.
    ASSERT_STREQ(g_ui.entries[3].name, "demo.iso");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    EXPECT_EQ(g_ui.cursor, 0);
    // Read back from disk into a fresh struct rather than from g_ui, which proves that choosing
    // the disc also saved it together with its folder.
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(std::string(back.iso), iso);
    EXPECT_EQ(std::string(back.folder), dir_.string());
}

TEST_F(Ui, InputMapping) {
    // The actions are written as plain numbers, so renumbering the kAct constants shows up here. 0
    // means the key does nothing. Several keys share one action: page up acts like left, and both
    // Enter keys act like space.
    struct K {
        SDL_Keycode key;
        int action;
    } keys[] = {{SDLK_UP, 1},     {SDLK_DOWN, 2},      {SDLK_PAGEUP, 3}, {SDLK_LEFT, 3},      {SDLK_PAGEDOWN, 4},
                {SDLK_RETURN, 5}, {SDLK_SPACE, 5},     {SDLK_KP_ENTER, 5}, {SDLK_BACKSPACE, 6}, {SDLK_AC_BACK, 6},
                {SDLK_TAB, 7},    {SDLK_O, 8},         {SDLK_ESCAPE, 9}, {SDLK_A, 0}};
    for (const K& k : keys)
        EXPECT_EQ(key_action(k.key), k.action) << k.key;
    // Indexed by SDL's gamepad button number. Entries 11 to 14, the directional pad, give 1 to 4,
    // and the shoulder buttons 9 and 10 give 3 and 4, so they page like left and right. Buttons
    // with 0 are ignored.
    const int buttons[] = {5, 6, 8, 7, 0, 0, 5, 0, 0, 3, 4, 1, 2, 3, 4, 0, 0};
    for (int b = 0; b < 17; ++b)
        EXPECT_EQ(button_action(b), buttons[b]) << b;
    // Ties two of the bare numbers to their names: the south button is index 0 and gives 5, which
    // must be kActOk; north is index 3 and gives 7, which must be kActPlaces.
    EXPECT_EQ(button_action(SDL_GAMEPAD_BUTTON_SOUTH), kActOk);
    EXPECT_EQ(button_action(SDL_GAMEPAD_BUTTON_NORTH), kActPlaces);
}

TEST_F(Ui, TextAndGrid) {
    // A character cell is 8 by 10 pixels times the scale, and partial cells are dropped. For 1278
    // by 775 at scale 2, 1278 / 16 gives 79 columns and 775 / 20 gives 38 rows. Both sides limit
    // the scale: 1280 by 650 gets 2, but 1278 by 639 only 1.5.
    struct G {
        int w, h;
        float scale;
        int cols, rows;
    } grids[] = {{1280, 800, 2, 80, 40}, {1920, 1080, 2, 120, 54}, {800, 600, 1, 100, 60}, {600, 300, 1, 75, 30},
                 // client areas of 1280 by 800, 1366 by 768 and 1280 by 720 screens keep the larger text
                 {1278, 775, 2, 79, 38}, {1366, 705, 2, 85, 35}, {1280, 650, 2, 80, 32},
                 // between one step and two, half a step more
                 {1199, 775, 1.5f, 99, 51}, {1278, 639, 1.5f, 106, 42}, {1024, 768, 1.5f, 85, 51},
                 {1024, 640, 1.5f, 85, 42}, {959, 768, 1, 119, 76}, {1024, 599, 1, 128, 59}, {2560, 1440, 3, 106, 48}};
    for (const G& g : grids) {
        float s;
        int c, r;
        grid_compute(g.w, g.h, &s, &c, &r);
        // Exact comparison of floats works because the scales are multiples of one half, which
        // binary floating point holds exactly.
        EXPECT_EQ(s, g.scale) << g.w << "x" << g.h;
        EXPECT_EQ(c, g.cols);
        EXPECT_EQ(r, g.rows);
    }
    char out[1032];
    // Accented Latin letters lose their accent, and any other character becomes one "?" however
    // many bytes it takes: three for the first, four for the second. The lone continuation byte at
    // the end also gives one "?".
    utf8_to_ascii("\xC3\x89t\xC3\x91 \xE6\x97\xA5 \xF0\x9F\x98\x80 \x80", out);
    EXPECT_STREQ(out, "EtN ? ? ?");
    // A lead byte followed directly by the terminator must give "?" without the converter reading
    // past the end of the string.
    utf8_to_ascii("\xC3", out);
    EXPECT_STREQ(out, "?");

    // With room for 10 characters, "..." takes three and the last seven of the path, "s/a.iso",
    // fill the rest. With room for 3 nothing of the path would be left, so nothing is drawn, hence
    // one recorded line for two calls.
    g_lines.clear();
    draw_text_tail(g_ui.renderer, "/home/player/games/a.iso", 10, 0, 0);
    draw_text_tail(g_ui.renderer, "/home/player/games/a.iso", 3, 0, 0);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "...s/a.iso");
}

// Sentences wrap at spaces, a word longer than a row breaks where the row
// ends, and only a text that has no room left loses its end ("...").
TEST_F(Ui, TextWrapsAtSpaces) {
    // In the third case the text is cut at row 2: "trois q" is 7 characters and "..." brings it to
    // the full width of 10. In the fifth, both spaces at the break vanish. An empty text still
    // yields one empty row, so it keeps its place in a message.
    struct Case {
        const char* text;
        int width, max_rows;
        std::vector<std::string> rows;
    } cases[] = {
        {"un deux trois", 20, 3, {"un deux trois"}},
        {"un deux trois quatre", 10, 3, {"un deux", "trois", "quatre"}},
        {"un deux trois quatre cinq", 10, 2, {"un deux", "trois q..."}},
        {"abcdefghijklmnop qr", 8, 3, {"abcdefgh", "ijklmnop", "qr"}},
        {"un  deux", 4, 3, {"un", "deux"}},
        {"", 10, 3, {""}},
    };
    for (const Case& c : cases) {
        WrapRow rows[8];
        // The rows are offsets and lengths into c.text, not copies, so the text must outlive them.
        // The ellipsis is only a flag, although its three columns are already counted in the
        // width; the caller has to add the dots.
        int n = text_wrap(c.text, c.width, c.max_rows, rows);
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i)
            got.push_back(std::string(c.text + rows[i].start, static_cast<size_t>(rows[i].length)) +
                          (rows[i].ellipsis ? "..." : ""));
        EXPECT_EQ(got, c.rows) << c.text;
    }
}

// The longest messages of the launcher, drawn by the message screen at the
// window sizes of 1280 by 800 and 1024 by 768 screens: every row fits the
// window, above the hint, and nothing of the text is lost; a path alone keeps
// its tail.
TEST_F(Ui, LongestMessagesFitTheWindow) {
    const std::string data = "/home/joueuse-au-nom-assez-long/.local/share/tvk-vesk-recomp";
    // At 60 characters this folder makes the paths built on it come close to a row or exceed it:
    // with "/build.log" it is 70, with the mod's name 84, against 80 columns at 1280 by 800.
    std::snprintf(g_ui.paths.data, kPathCap, "%s", data.c_str());
    std::vector<std::vector<std::string>> messages;
    for (int status : {1, 7, 8, 9}) {
        char lines[3][160];
        ASSERT_TRUE(game_end_message(status, data.c_str(), lines));
        messages.push_back({lines[0], lines[1], lines[2]});
    }
    fs::create_directories(dir_ / "discs");
    // Forty sectors of 2048 bytes reach past sector 16, where an ISO 9660 image keeps its volume
    // descriptor, so there is something to read there and it is all zeros.
    tvk_test::write_bytes(path("discs/zeros.iso"), std::vector<uint8_t>(40 * 2048, 0));
    for (const std::string& disc : {path("discs/zeros.iso"), tvk_test::fixture("corvel_other.iso"),
                                    tvk_test::fixture("corvel_no_cnf.iso")}) {
        char reason[512];
        ASSERT_FALSE(check_iso(disc.c_str(), reason));
        messages.push_back({"Cette ISO ne convient pas.", reason, disc});
    }
    messages.push_back({"Ce mod est un dossier : le lanceur ne le supprime pas.",
                        "Desactive-le, ou supprime le dossier toi-meme :", data + "/mods/un-mod-au-nom-long"});
    messages.push_back({"La fenetre de choix de fichiers du systeme ne s'ouvre pas ici (il y faut le portail du bureau "
                        "ou zenity) : choisis dans la liste.", "", ""});
    messages.push_back({"La compilation a echoue.",
                        "Il faut un compilateur C (/usr/local/bin/un-compilateur-introuvable introuvable) : installe "
                        "gcc ou clang.",
                        "", data + "/build.log"});
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{1024, 768}}) {
        SDL_SetWindowSize(g_ui.window, w, h);
        // The resize can be asynchronous, so the test waits for it before asking the renderer for
        // its size. The assertion below stops the test if the window did not take the width, as
        // the checks would then be about another grid.
        SDL_SyncWindow(g_ui.window);
        int ow = 0, oh = 0;
        SDL_GetCurrentRenderOutputSize(g_ui.renderer, &ow, &oh);
        ASSERT_EQ(ow, w);
        float scale;
        int cols, rows;
        grid_compute(ow, oh, &scale, &cols, &rows);
        for (const auto& m : messages) {
            show_message(kScreenMenu, m[0].c_str(), m[1].c_str(), m[2].c_str());
            // show_message takes three lines, so the fourth one, the path of the build log, is
            // written into the message afterwards.
            if (m.size() > 3)
                std::snprintf(g_ui.message[3], sizeof g_ui.message[3], "%s", m[3].c_str());
            struct Drawn {
                std::string text;
                float x, y;
            };
            // The hook is a plain function pointer, so its lambda cannot capture anything. A
            // static local can be used without a capture, but it keeps its contents between rounds
            // and must be cleared for each message.
            static std::vector<Drawn> drawn;
            drawn.clear();
            g_line_hook = [](const char* text, float x, float y, uint32_t) { drawn.push_back({text, x, y}); };
            ui_draw();
            // Restored at once, so that frame() records into g_lines again.
            g_line_hook = record;
            // The message's rows lie between the titles and the hint.
            std::string all;
            // Drawing positions are in unscaled units with rows 10 high, and the hint sits on the
            // second row from the bottom: with 40 rows, at 380. Lines above 50 are the titles and
            // are skipped below.
            float hint_y = (rows - 2) * 10.0f;
            for (const Drawn& d : drawn) {
                // Characters are 8 units wide, so x / 8 is the starting column, and adding the
                // length gives the column where the line ends. That must not exceed the grid.
                EXPECT_LE(d.x / 8 + d.text.size(), static_cast<size_t>(cols)) << d.text << " at " << w;
                if (d.y >= 50 && d.y < hint_y) {
                    all += d.text;
                    // Stricter than the condition around it: with the hint at 380, message rows
                    // must start above 370, which keeps a gap between the text and the hint.
                    EXPECT_LT(d.y, hint_y - 10) << d.text;
                }
            }
            // Wrapping drops the spaces at a break, and the rows are joined without any. Removing
            // every space from both sides lets a sentence be found whole wherever it was broken.
            auto squeeze = [](std::string t) {
                t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
                return t;
            };
            for (const std::string& line : m) {
                // Sentences, and paths that fit with 4 columns to spare, must appear complete. The
                // mod path has 84 characters, and 84 + 4 exceeds both 80 and 85 columns, so only
                // its last 20 are looked for. An empty line passes through the length test.
                if (line.size() + 4 <= static_cast<size_t>(cols) || line[0] != '/') {
                    EXPECT_NE(squeeze(all).find(squeeze(line)), std::string::npos) << line << " at " << w << "\n" << all;
                } else {
                    // A path too long for its row keeps its file name.
                    std::string tail = line.substr(line.size() - 20);
                    EXPECT_NE(all.find(tail), std::string::npos) << line << " at " << w;
                }
            }
        }
    }
}

TEST_F(Ui, ScreenTexts) {
    // The untouched defaults: no ISO, no controller chosen, no mods, nothing compiled. Changes to
    // g_ui.settings further down show at the next draw without any reload.
    auto f = frame();
    for (const char* t : {"Tavrin Vesk - moteur natif PS2", "recompilation statique, sans emulation (version dev)",
                          "ISO :", "(aucune, choisis-la)", "Jeu compile : a faire (1 a 5 minutes, une seule fois)",
                          "Compilateur : celui du systeme (cc)", "Jouer", "Choisir l'ISO", "Manette : automatique",
                          "Mods : 0 actif(s)", "Recompiler", "Quitter", "Donnees et sauvegardes :",
                          "En jeu : Entree = START. Pour finir, EXIT au menu titre ou ferme la fenetre."})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    g_ui.settings.export_textures = 1;
    // A controller that is remembered but not plugged in. The menu shows its stored name, and the
    // controller screen adds a line saying that it is absent.
    std::snprintf(g_ui.settings.pad, sizeof g_ui.settings.pad, "0300deadbeef");
    std::snprintf(g_ui.settings.pad_name, sizeof g_ui.settings.pad_name, "Pad X");
    EXPECT_TRUE(shows("Mods : 0 actif(s) (export des textures)"));
    EXPECT_TRUE(shows("Manette : Pad X"));

    g_ui.cursor = 2;
    ui_action(kActOk);
    f = frame();
    for (const char* t : {"Manette du joueur 1",
                          "Le jeu l'utilise des le demarrage, et elle seule tant qu'elle est branchee.",
                          "Automatique (la derniere manette utilisee)", "(aucune manette branchee)",
                          "Choisie mais pas branchee : Pad X (le jeu prendra la derniere utilisee)",
                          "Appuie sur un bouton d'une manette pour la reperer dans la liste.", "Entree/A: choisir  Retour arriere/B: retour"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    ui_action(kActOk);  // row 0: automatic, saved
    EXPECT_STREQ(g_ui.settings.pad, "");
    EXPECT_TRUE(fs::exists(dir_ / "data/launcher.ini"));
    EXPECT_FALSE(shows("Choisie mais pas branchee : Pad X (le jeu prendra la derniere utilisee)"));

    // The message text goes through the ASCII conversion, so the accented letter is drawn as "e".
    // A null line is accepted and drawn as an empty one, which keeps the third line in its place.
    show_message(kScreenMenu, "Ligne \xC3\xA9", nullptr, "trois");
    f = frame();
    for (const char* t : {"Ligne e", "", "trois", "Entree/A: continuer"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;

    g_ui.screen = kScreenBrowser;
    browser_open(path("data").c_str());
    EXPECT_TRUE(shows("[..] dossier parent"));
    EXPECT_TRUE(shows("Entree/A: ouvrir  Retour arriere/B: parent  Tab/Y: lieux  O/X: explorateur"));
    // The flag alone changes the text for an empty list at the next draw. The folder is not opened
    // again, and it has no entries in either mode.
    g_ui.zip_mode = true;
    EXPECT_TRUE(shows("(aucun dossier ni fichier .zip ici)"));

    // Only the screen is set and no build is started, so the timer stands at 0 s.
    g_ui.screen = kScreenBuilding;
    f = frame();
    for (const char* t : {"Preparation du jeu pour cette machine", "temps: 0 s", "Retour arriere/Echap/B: annuler"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    // While the game runs the launcher draws no text at all.
    g_ui.screen = kScreenGame;
    EXPECT_TRUE(frame().empty());
}

TEST_F(Ui, PointerAndScript) {
    frame();  // records the menu's hit rows
    pointer_down(100);
    // Rows are 10 units high, so 25 makes two whole steps. Dragging down moves the cursor up, from
    // 0 round to 5 and then 4. The release at 125 lies on entry 2, and the cursor staying at 4
    // shows that the end of a drag is not taken as a click.
    pointer_motion(125);  // 25 pixels down: two rows up
    pointer_up(125);
    EXPECT_EQ(g_ui.cursor, 4);
    frame();
    pointer_down(125);  // entry 2 at row 12: selects only
    pointer_up(125);
    EXPECT_EQ(g_ui.cursor, 2);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    pointer_down(125);  // a second click opens it
    pointer_up(125);
    EXPECT_EQ(g_ui.screen, kScreenPads);

    g_ui.screen = kScreenMenu;
    g_ui.cursor = 0;
    static ScriptRun s;
    setenv("PS2_LAUNCHER_SNAP_DIR", dir_.c_str(), 1);
    // SDL keeps its own copy of the environment, which setenv does not change once it has been
    // made. The variable is therefore set in both places, and removed from both at the end so
    // later tests do not see it.
    SDL_SetEnvironmentVariable(SDL_GetEnvironment(), "PS2_LAUNCHER_SNAP_DIR", dir_.c_str(), true);
    // The empty item between the two commas is dropped, which leaves six commands. The unknown one
    // is kept, uses up a pass and has no other effect.
    script_prepare(&s, "down,,down,ok,wait,snap,bogus");
    EXPECT_EQ(s.count, 6);
    int passes = 0;
    while (loop_pass(&s))
        ++passes;
    // Two downs from entry 0 reach entry 2, and ok opens the controller screen.
    EXPECT_EQ(g_ui.screen, kScreenPads);
    EXPECT_EQ(passes, 16);  // 3 commands, wait, 10 quiet passes, snap, bogus
    EXPECT_TRUE(fs::exists(dir_ / "00.bmp"));
    EXPECT_FALSE(fs::exists(dir_ / "01.bmp"));
    unsetenv("PS2_LAUNCHER_SNAP_DIR");
    SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), "PS2_LAUNCHER_SNAP_DIR");
}

TEST_F(Ui, ModsScreen) {
    fs::create_directories(dir_ / "data/mods");
    std::string zip = path("data/mods/Pack.zip");
    // One member named with 16 hex digits is enough to count as a texture. Its content is a single
    // byte, so the screen's "textures : oui" comes from the name and not from a decoded image.
    ASSERT_NO_THROW(tvk_test::run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                            "z.writestr('textures/0123456789abcdef.png', b'x'); z.close()\" '" + zip + "'"));
    g_ui.cursor = 3;
    ui_action(kActOk);
    ASSERT_EQ(g_ui.screen, kScreenMods);
    ASSERT_EQ(g_ui.mod_count, 1);
    auto f = frame();
    for (const char* t : {"Mods (textures, fichiers du jeu, valeurs en memoire)",
                          "Crees par toi ou telecharges ; [x] = actif au prochain lancement.",
                          "Ajouter un mod ou un pack (.zip)...", "Exporter les textures du jeu pour creer un pack : non",
                          "Un .zip peut aussi etre glisse sur cette fenetre.",
                          "Entree/A: activer/desactiver  O/X: retirer le .zip  Retour arriere/B: retour"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    EXPECT_NE(std::find(f.begin(), f.end(), "0 valeur(s) en memoire, 0 fichier(s) remplace(s), textures : oui"), f.end());

    // Compared with its earlier value, so the test does not depend on whether a mod found in the
    // folder starts enabled. Opening the screen put the cursor on row 0, the first mod.
    int was = static_cast<int>(g_ui.mods[0].enabled);
    ui_action(kActOk);  // flips and saves mods.ini
    EXPECT_NE(static_cast<int>(g_ui.mods[0].enabled), was);
    EXPECT_TRUE(fs::exists(dir_ / "data/mods.ini"));

    ui_action(kActUp);  // wraps to the export row
    EXPECT_EQ(g_ui.cursor, 2);
    ui_action(kActOk);
    EXPECT_TRUE(shows("Exporter les textures du jeu pour creer un pack : oui"));
    EXPECT_TRUE(shows("Textures exportees dans : " + path("data/textures")));
    // The export row says that the game then draws on the GPU renderer.
    std::string all;
    // The sentence is wider than the window and wraps. Each break took away one space, so joining
    // the rows with a space restores the original text for the search.
    for (const std::string& l : frame())
        all += l + " ";
    EXPECT_NE(all.find("L'export fait dessiner le jeu par le rendu GPU (Vulkan ou OpenGL) : sans carte graphique, le jeu tourne "
                       "alors plus lentement."),
              std::string::npos)
        << all;
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(back.export_textures, 1);

    g_ui.cursor = 0;  // X removes a zip mod
    // The same action that opens the desktop's file dialog in the browser removes a zip on this
    // screen. The file itself is deleted, and the cursor stays at 0, now the row for adding a mod.
    ui_action(kActDesktop);
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_EQ(g_ui.mod_count, 0);
    EXPECT_EQ(g_ui.cursor, 0);
    ui_action(kActBack);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    EXPECT_EQ(g_ui.cursor, 3);
    // Removing the mod does not touch the export setting, so the menu still mentions it with no
    // mod active.
    EXPECT_TRUE(shows("Mods : 0 actif(s) (export des textures)"));
}

namespace {

// Writes a zip with Python's zipfile: names and contents separated by '='.
void make_zip(const std::string& zip, const std::vector<std::string>& members) {
    // Each member is split at its first '=', and '|' in the content becomes a line break, so
    // "textures.txt=a|b" writes two lines. The members are passed to the shell in single quotes
    // and must not contain any. A name given twice is written twice.
    std::string py = "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w')\nfor m in sys.argv[2:]:\n"
                     "    n,_,d=m.partition('='); z.writestr(n, d.replace('|','\\n'))\nz.close()\n";
    std::string cmd = "python3 -c \"" + py + "\" '" + zip + "'";
    for (auto& m : members)
        cmd += " '" + m + "'";
    tvk_test::run(cmd);
}

}  // namespace

TEST_F(Ui, ZipIntake) {
    // A texture counts by its name, by 16 hex digits or the e..._0x..._t... form, each with an
    // optional "_suffix", or by a line of textures.txt. So the second case gives 1, as the X
    // follows without an underscore, and the third gives 2, as one name lacks digits after 0x.
    // Files inside "sub/" do not count.
    struct Case {
        std::vector<std::string> members;
        int textures;
        bool json;
    } cases[] = {
        {{"textures/0123456789abcdef.png=x"}, 1, false},
        {{"textures/0123456789ABCDEF_name.PNG=x", "0123456789abcdefX.png=x"}, 1, false},
        {{"textures/e0012_0x1a2b_t003.png=x", "textures/e0012_0x1a2b_t003_alt.png=x", "e0012_0x_t003.png=x"}, 2, false},
        {{"textures.txt=0123456789abcdef a|  0123456789abcdef b|\t0123456789abcdef c|nothex|"}, 3, false},
        {{"sub/textures.txt=0123456789abcdef a|", "sub/mod.json={}"}, 0, false},
        {{"mod.json={}"}, 0, true},
        // one list file is read, the last one, as the pack reads it
        {{"textures.txt=0123456789abcdef a|0123456789abcdef b|", "textures.txt=0123456789abcdef c|"}, 1, false},
    };
    for (const Case& c : cases) {
        make_zip(path("t.zip"), c.members);
        // Starts as true so that the cases expecting false prove that zip_inspect writes the
        // result instead of leaving it alone.
        bool json = true;
        EXPECT_EQ(zip_inspect(path("t.zip").c_str(), &json), c.textures) << c.members[0];
        EXPECT_EQ(json, c.json) << c.members[0];
    }
    tvk_test::write_bytes(path("bad.zip"), {1, 2, 3});
    // A file that is no zip gives -1, which callers can tell from 0, a readable zip without
    // textures. The second argument may be null.
    EXPECT_EQ(zip_inspect(path("bad.zip").c_str(), nullptr), -1);

    // Directory entries that all point at one list file's local header: the
    // zip is unreadable rather than read once per entry.
    make_zip(path("shared.zip"), {"textures.txt=0123456789abcdef a|", "textures.txt=0123456789abcdef b|"});
    std::vector<uint8_t> z = tvk_test::read_bytes(path("shared.zip"));
    // A zip without a comment ends in a 22-byte record whose field at 16 is the offset of the
    // central directory. Each directory entry has 46 fixed bytes plus the name, extra field and
    // comment, whose lengths are at 28, 30 and 32. With the 12-character name and nothing else,
    // the second entry starts 58 bytes after the first.
    const size_t end = z.size() - 22, dir_at = tvk_test::get_u32(z, end + 16);
    const size_t second = dir_at + 46 + tvk_test::get_u16(z, dir_at + 28) + tvk_test::get_u16(z, dir_at + 30) +
                          tvk_test::get_u16(z, dir_at + 32);
    // Checked before the bytes are changed, so the -1 further down can only come from the shared
    // offset and not from the duplicate name.
    EXPECT_EQ(zip_inspect(path("shared.zip").c_str(), nullptr), 1);
    // The field at 42 of a directory entry is the offset of its local header. Copying the first
    // entry's value makes both entries point at the same data.
    tvk_test::put_u32(z, second + 42, tvk_test::get_u32(z, dir_at + 42));
    tvk_test::write_bytes(path("shared.zip"), z);
    EXPECT_EQ(zip_inspect(path("shared.zip").c_str(), nullptr), -1);

    char base[256];
    EXPECT_TRUE(zip_name_ok("/x/Pack.ZIP", base, sizeof base));
    EXPECT_STREQ(base, "Pack.ZIP");
    // In order: a colon in the name, nothing before the extension, a hidden file, another
    // extension, and no dot at all.
    for (const char* bad : {"/x/a:b.zip", "/x/.zip", "/x/.hidden.zip", "/x/pack.zap", "/x/zip"})
        EXPECT_FALSE(zip_name_ok(bad, base, sizeof base)) << bad;

    // Intake: a pack is linked or copied in and switched on; a non-mod is refused.
    make_zip(path("Pack.ZIP"), {"textures/0123456789abcdef.png=x"});
    add_mod_zip(path("Pack.ZIP").c_str());
    EXPECT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0], "Pack ajoute et active : 1 texture.");
    EXPECT_STREQ(g_ui.message[1], "Pack.ZIP");
    EXPECT_STREQ(g_ui.message[2], "Il s'applique au prochain lancement du jeu.");
    // The file keeps its name as given, upper-case extension included.
    EXPECT_TRUE(fs::exists(dir_ / "data/mods/Pack.ZIP"));
    ASSERT_EQ(g_ui.mod_count, 1);
    EXPECT_TRUE(g_ui.mods[0].enabled);
    EXPECT_EQ(g_ui.mods_on, 1);

    // mod.json counts only at the top of the zip. Here it lies in a folder and there is no
    // texture, so the zip is refused and must not be left behind in the mods folder.
    make_zip(path("sub.zip"), {"sub/mod.json={}"});
    add_mod_zip(path("sub.zip").c_str());
    EXPECT_STREQ(g_ui.message[0],
                 "Ce .zip n'est pas un mod (pas de mod.json) et ne contient aucune texture du jeu.");
    EXPECT_FALSE(fs::exists(dir_ / "data/mods/sub.zip"));
    // No such file was created. The colon in the name is enough for the refusal, and the mods
    // screen is where the message returns to.
    add_mod_zip(path("a:b.zip").c_str());
    EXPECT_STREQ(g_ui.message[0], "Ce fichier ne convient pas (un .zip est attendu).");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMods);
}

// A refused disc's message returns to the same folder, listed whole.
TEST_F(Ui, BrowserListsTheFolderAgainAfterARefusedDisc) {
    touch("bad.iso");
    fs::create_directories(dir_ / "sub");
    browser_open(dir_.c_str());
    g_ui.screen = kScreenBrowser;
    const std::vector<std::string> before = names();
    ASSERT_EQ(before, (std::vector<std::string>{"D:data", "D:run", "D:sub", "D:xdg", "bad.iso"}));
    // Row 5 is entries[4], bad.iso, since row 0 is the parent folder.
    g_ui.cursor = 5;
    ui_action(kActOk);
    ASSERT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0], "Cette ISO ne convient pas.");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenBrowser);
    EXPECT_EQ(std::string(g_ui.folder), dir_.string());
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(shows(dir_.string()));
    // Files are drawn with four leading spaces, and shows() compares whole lines, so they belong
    // to the expected text.
    EXPECT_TRUE(shows("    bad.iso"));
}

// "/" is listed with its folders; its parent row stays in "/".
TEST_F(Ui, RootListsItsEntries) {
    browser_open("/");
    EXPECT_STREQ(g_ui.folder, "/");
    std::vector<std::string> v = names();
    for (const char* d : {"D:tmp", "D:usr"})
        EXPECT_NE(std::find(v.begin(), v.end(), d), v.end()) << d;
    g_ui.screen = kScreenBrowser;
    g_ui.cursor = 0;
    ui_action(kActOk);  // the parent of "/" is "/"
    EXPECT_STREQ(g_ui.folder, "/");
    EXPECT_EQ(names(), v);
    // What "/" contains differs between machines, so the row of tmp is searched for. The 1 added
    // is for the parent row.
    for (int i = 0; i < g_ui.count; ++i)
        if (std::strcmp(g_ui.entries[i].name, "tmp") == 0)
            g_ui.cursor = i + 1;
    ui_action(kActOk);
    EXPECT_STREQ(g_ui.folder, "/tmp");
    EXPECT_GT(g_ui.count, 0);
    // Removing trailing slashes must stop at one here: "//" becomes "/", not an empty path.
    browser_open("//");
    EXPECT_STREQ(g_ui.folder, "/");
    EXPECT_EQ(names(), v);
}

// The disc browser and the zip browser each come back to their own folder.
TEST_F(Ui, DiscAndZipBrowsersRememberTheirOwnFolders) {
    std::string discs = path("discs"), zips = path("zips");
    fs::create_directories(discs);
    fs::create_directories(zips);
    fs::copy_file(tvk_test::fixture("demo.iso"), discs + "/demo.iso");
    make_zip(zips + "/Pack.zip", {"0123456789abcdef.png=x"});
    browser_open(discs.c_str());
    g_ui.screen = kScreenBrowser;
    g_ui.cursor = 1;
    ui_action(kActOk);
    ASSERT_EQ(g_ui.screen, kScreenMenu);
    g_ui.screen = kScreenBrowser;
    // Set before the folder is opened because the listing depends on it: row 1 has to be Pack.zip,
    // which the disc browser would leave out.
    g_ui.zip_mode = true;
    browser_open(zips.c_str());
    g_ui.cursor = 1;
    ui_action(kActOk);  // the pack is taken in
    EXPECT_STREQ(g_ui.message[0], "Pack ajoute et active : 1 texture.");
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(std::string(back.folder), discs);
    EXPECT_EQ(std::string(back.zip_folder), zips);

    g_ui.screen = kScreenMenu;
    g_ui.cursor = 1;
    ui_action(kActOk);  // "Choisir l'ISO"
    // The zip folder was the last one open, so this shows that the disc browser starts from its
    // own saved folder and not from whatever g_ui.folder held.
    EXPECT_EQ(std::string(g_ui.folder), discs);
    g_ui.screen = kScreenMods;
    // The row for adding a mod follows the mods, so its index equals their number, here 1 after
    // the pack was taken in.
    g_ui.cursor = g_ui.mod_count;
    ui_action(kActOk);  // "Ajouter un mod ou un pack"
    EXPECT_TRUE(g_ui.zip_mode);
    EXPECT_EQ(std::string(g_ui.folder), zips);
}

// The colour of each message's first line and each screen's hint.
TEST_F(Ui, ColoursAndHints) {
    const uint32_t alert = 0xFF7864, good = 0x8CDC8C, text = 0xC8CDD7, dim = 0x788296;
    // Draws a frame and looks up the colour by the line's index. It returns 0 when the line is not
    // drawn, which is none of the expected colours, so a missing line fails the comparison as
    // well.
    auto colour_of = [&](const std::string& line) -> uint32_t {
        auto f = frame();
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i] == line)
                return g_colours[i];
        return 0;
    };
    struct Message {
        // A plain function pointer, so the lambdas in the table cannot capture anything and reach
        // the launcher through g_ui and its functions.
        void (*show)();
        const char* line;
        uint32_t colour;
    } messages[] = {
        {[] { show_message(kScreenMenu, "Cette ISO ne convient pas.", "r", "p"); }, "Cette ISO ne convient pas.", alert},
        {[] { show_success(kScreenMenu, "Le jeu est compile.", "Pret (3 s).", nullptr); }, "Le jeu est compile.", good},
        {[] { show_success(kScreenMods, "Pack ajoute et active : 2 textures.", "P.zip", ""); },
         "Pack ajoute et active : 2 textures.", good},
        {[] {
             g_ui.screen = kScreenBuilding;
             // The state is set by hand so that Back has a running build to cancel, without any
             // process being started. Cancelling is neither an error nor a success and is drawn in
             // the ordinary text colour.
             g_ui.build.state = kBuildRecompiling;
             ui_action(kActBack);
         },
         "Compilation annulee.", text},
    };
    for (const Message& m : messages) {
        m.show();
        EXPECT_EQ(colour_of(m.line), m.colour) << m.line;
        ui_action(kActOk);
    }
    struct Hint {
        int screen;
        const char* hint;  // null: none
    } hints[] = {
        {kScreenMenu, nullptr},
        {kScreenBrowser, "Entree/A: ouvrir  Retour arriere/B: parent  Tab/Y: lieux  O/X: explorateur"},
        {kScreenBuilding, "Retour arriere/Echap/B: annuler"},
        {kScreenMessage, "Entree/A: continuer"},
        {kScreenPads, "Entree/A: choisir  Retour arriere/B: retour"},
        {kScreenMods, "Entree/A: activer/desactiver  O/X: retirer le .zip  Retour arriere/B: retour"},
    };
    for (const Hint& h : hints) {
        g_ui.screen = h.screen;
        auto f = frame();
        // The hint is the last line a screen draws, so it is read from the end of the frame, and
        // g_colours.back() is its colour.
        const std::string last = f.empty() ? "" : f.back();
        if (h.hint) {
            EXPECT_EQ(last, h.hint) << h.screen;
            EXPECT_EQ(g_colours.back(), dim) << h.screen;
            // At scale 2 a width of 1278 gives 79 columns, and 2 of them are kept for the margin,
            // so a hint may have 77 characters at most.
            EXPECT_LE(std::strlen(h.hint) + 2, 79u) << h.screen;  // fits a 1278-pixel window
        } else {
            for (const std::string& l : f)
                EXPECT_EQ(l.find("Entree/A"), std::string::npos) << l;
        }
    }
}

// Paths launcher.ini cannot hold are refused with a message and never saved.
TEST_F(Ui, PathsTheSettingsCannotHoldAreRefused) {
    std::string good = path("demo.iso");
    fs::copy_file(tvk_test::fixture("demo.iso"), good);
    browser_open(dir_.c_str());
    // A valid choice goes first, so the settings file holds a known disc and folder. Each refusal
    // below must leave exactly those values in it.
    choose_iso(good.c_str());
    ASSERT_EQ(g_ui.screen, kScreenMenu);
    // launcher.ini holds one key per line, so if this path were written as it is, its second and
    // third lines would be read back as settings of their own.
    std::string forged = path("x.iso\nexport_textures=1\npack=evil.zip");
    // The file really exists and is a valid disc, so the refusal can only come from its path.
    fs::copy_file(tvk_test::fixture("demo.iso"), forged);
    std::string deep = dir_.string();
    // Grows the path to exactly 1090 characters in parts of at most 200, as Linux limits one name
    // to 255 bytes. From 40, five parts of 201 with the slash give 1045, and a last one of 45
    // gives 1090. "/demo.iso" makes it 1099, over the limit of 1023.
    while (deep.size() < 1100 - 10)
        deep += "/" + std::string(std::min<size_t>(200, 1100 - 10 - deep.size() - 1), 'd');
    fs::create_directories(deep);
    std::string long_path = deep + "/demo.iso";
    ASSERT_GE(long_path.size(), 1090u);
    fs::copy_file(tvk_test::fixture("demo.iso"), long_path);
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {forged, "chemin avec un retour a la ligne ou un caractere de controle"},
        {path("tab\there.iso"), "chemin avec un retour a la ligne ou un caractere de controle"},
        {long_path, "chemin trop long (plus de 1 023 caracteres)"},
    };
    for (const Case& c : cases) {
        g_ui.screen = kScreenBrowser;
        choose_iso(c.path.c_str());
        EXPECT_EQ(g_ui.screen, kScreenMessage);
        EXPECT_STREQ(g_ui.message[0], "Cette ISO ne convient pas.");
        EXPECT_STREQ(g_ui.message[1], c.why);
        LauncherSettings back{};
        settings_read_file(&back, g_ui.paths.data);
        EXPECT_EQ(std::string(back.iso), good);
        EXPECT_EQ(back.export_textures, 0);
        EXPECT_STREQ(back.pack, "");
    }
    // A folder the file cannot hold is not remembered either.
    std::string odd = path("odd\nfolder=/etc");
    fs::create_directories(odd);
    fs::copy_file(tvk_test::fixture("demo.iso"), odd + "/a.iso");
    browser_open(odd.c_str());
    g_ui.screen = kScreenBrowser;
    g_ui.cursor = 1;
    ASSERT_STREQ(g_ui.entries[0].name, "a.iso");
    ui_action(kActOk);  // the disc's own path is refused too
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(std::string(back.folder), dir_.string());
}

// Without a desktop dialog the player is told so in one line.
TEST_F(Ui, DesktopDialogMissingIsSaid) {
    // The dialog's answer is handed to the loop as an SDL event of this registered type, so it
    // needs a valid number before the callback runs, and a loop_pass afterwards to take effect.
    g_ui.user_event = SDL_RegisterEvents(1);
    browser_open(dir_.c_str());
    g_ui.screen = kScreenBrowser;
    // SDL reports a failed dialog with a null list. A cancelled one, further down, is a list whose
    // first element is null, and it must change nothing.
    dialog_result_cb(nullptr, nullptr, -1);
    static ScriptRun s;
    // With no script a pass only handles the waiting events and the state of the screen.
    script_prepare(&s, nullptr);
    loop_pass(&s);
    EXPECT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0],
                 "La fenetre de choix de fichiers du systeme ne s'ouvre pas ici (il y faut le portail du bureau ou "
                 "zenity) : choisis dans la liste.");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenBrowser);
    const char* none[] = {nullptr};
    dialog_result_cb(nullptr, none, -1);  // cancelled: nothing
    loop_pass(&s);
    EXPECT_EQ(g_ui.screen, kScreenBrowser);
}

// Auto-repeat moves the cursor but never chooses; keys held from before the
// window came back count only once the keyboard has been quiet.
TEST_F(Ui, KeyRepeatsAndHeldKeys) {
    static ScriptRun s;
    // Plays a script to its end, one pass after another. "key@" is a fresh press, "rep@" an
    // auto-repeat and "up@" a release, so the order within a script is the order in which the
    // events arrive.
    auto run = [&](const char* script) {
        script_prepare(&s, script);
        while (loop_pass(&s)) {
        }
    };
    g_ui.cursor = 2;
    run("rep@Return,rep@Space");
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    // Movement does accept repeats: 2 goes to 4. The next script brings it back to 2, where a real
    // press opens the controller screen that the repeated Return did not.
    run("rep@Down,rep@Down");
    EXPECT_EQ(g_ui.cursor, 4);
    run("rep@Up,rep@Up,key@Return");
    EXPECT_EQ(g_ui.screen, kScreenPads);
    run("rep@Backspace,rep@Escape");
    EXPECT_EQ(g_ui.screen, kScreenPads);
    run("key@Escape");
    EXPECT_EQ(g_ui.screen, kScreenMenu);

    // The window comes back with Return still held: its first press and
    // repeats, however long, act not even at its release; a fresh press does.
    g_ui.cursor = 2;
    window_back();
    run("key@Return,rep@Return,rep@Return,rep@Return,rep@Return,up@Return");
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    run("key@Return");
    EXPECT_EQ(g_ui.screen, kScreenPads);
    run("key@Escape,up@Escape");
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    // A key pressed after the window came back acts at its release, once.
    g_ui.cursor = 2;
    window_back();
    run("key@Down");
    EXPECT_EQ(g_ui.cursor, 2);
    // The first release delivers the held-back Down, from 2 to 3. The second finds nothing waiting
    // and moves nothing, and after it presses and repeats act at once again, from 3 to 5.
    run("up@Down,up@Down");
    EXPECT_EQ(g_ui.cursor, 3);
    run("key@Down,rep@Down");
    EXPECT_EQ(g_ui.cursor, 5);
}

// After the game the window comes back where it was, even when it was put
// elsewhere meanwhile (a window manager mapping it at the corner).
TEST_F(Ui, WindowComesBackWhereItWas) {
    SDL_SetWindowSize(g_ui.window, 640, 400);  // smaller than the display
    SDL_SetWindowPosition(g_ui.window, 140, 90);
    SDL_SyncWindow(g_ui.window);
    // Has to run while the window is still at 140, 90, since this is the position that window_back
    // restores. The move to the corner afterwards stands for the window manager.
    window_leave();
    SDL_SetWindowPosition(g_ui.window, 0, 0);
    SDL_SyncWindow(g_ui.window);
    window_back();
    // Started at -1 so that a call that fills in nothing cannot pass for a position.
    int x = -1, y = -1;
    ASSERT_TRUE(SDL_GetWindowPosition(g_ui.window, &x, &y));
    EXPECT_EQ(x, 140);
    EXPECT_EQ(y, 90);
    EXPECT_FALSE(SDL_GetWindowFlags(g_ui.window) & SDL_WINDOW_HIDDEN);
}

// A failed build shows the failing step's last line, and a missing compiler
// says so in French.
TEST_F(Ui, BuildFailureShowsTheCause) {
    std::string tools = path("tools");
    fs::create_directories(tools);
    // Writes a small shell script and makes it executable, so it can stand in for one of the build
    // tools in the folder given to g_ui.paths.tools.
    auto script = [&](const std::string& name, const std::string& body) {
        std::string p = tools + "/" + name;
        std::string t = "#!/bin/sh\n" + body;
        tvk_test::write_bytes(p, std::vector<uint8_t>(t.begin(), t.end()));
        fs::permissions(p, fs::perms::owner_all);
    };
    // Takes its output path from the third argument and creates six empty parts beside it, x.c
    // giving x.0.c to x.5.c. The other tool below just succeeds, so that the build gets as far as
    // the step being tested.
    script("quorrel", "out=$3\nfor i in 0 1 2 3 4 5; do : > \"${out%.c}.$i.c\"; done\n");
    script("halvard", "exit 0\n");
    std::snprintf(g_ui.paths.tools, kPathCap, "%s", tools.c_str());
    std::snprintf(g_ui.settings.iso, sizeof g_ui.settings.iso, "%s", tvk_test::fixture("demo.iso").c_str());
    // The first case fails in trennel, whose last output line must become the detail. In the
    // second, trennel succeeds with eight empty parts, and the build then stops at a compiler path
    // that does not exist.
    struct Case {
        const char* trennel;
        const char* cc;
        std::string cause, detail;
    } cases[] = {
        {"echo 'trennel: ELF header truncated'\nexit 1\n", nullptr,
         "Echec de la recompilation du code du jeu (EE) : voir build.log.", "trennel: ELF header truncated"},
        {"out=$5\nfor i in 0 1 2 3 4 5 6 7; do : > \"${out%.c}.$i.c\"; done\n", "/nonexistent/cc",
         "Il faut un compilateur C (/nonexistent/cc introuvable) : installe gcc ou clang.", "/nonexistent/cc: "},
    };
    for (const Case& c : cases) {
        script("trennel", c.trennel);
        if (c.cc)
            SDL_SetEnvironmentVariable(SDL_GetEnvironment(), "CC", c.cc, true);
        g_ui.screen = kScreenMenu;
        g_ui.cursor = 4;  // "Recompiler"
        ui_action(kActOk);
        ASSERT_EQ(g_ui.screen, kScreenBuilding);
        static ScriptRun s;
        script_prepare(&s, nullptr);
        // The build runs in another process and moves forward through loop_pass. At most 500
        // passes with 10 ms between them give it about 5 seconds, so a build that hangs fails the
        // checks below instead of blocking the tests.
        for (int i = 0; i < 500 && g_ui.screen == kScreenBuilding; ++i) {
            loop_pass(&s);
            SDL_Delay(10);
        }
        EXPECT_EQ(g_ui.screen, kScreenMessage);
        EXPECT_STREQ(g_ui.message[0], "La compilation a echoue.");
        EXPECT_EQ(std::string(g_ui.message[1]), c.cause);
        // rfind with position 0 tests for a prefix. Only the start is fixed, since for the missing
        // compiler the text after the path is left open.
        EXPECT_EQ(std::string(g_ui.message[2]).rfind(c.detail, 0), 0u) << g_ui.message[2];
        EXPECT_EQ(std::string(g_ui.message[3]), path("data/build.log"));
        SDL_UnsetEnvironmentVariable(SDL_GetEnvironment(), "CC");
    }
}
