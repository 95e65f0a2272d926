// corvel's screens without a display: actions in, screen and cursor out, and
// the texts each screen draws, on the dummy video driver.
#include "launcher/ui.h"

#include "tests/support/test_support.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_lines;
std::vector<uint32_t> g_colours;
void record(const char* text, float, float, uint32_t rgb) {
    g_lines.push_back(text);
    g_colours.push_back(rgb);
}

class Ui : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        fs::create_directories(dir_ / "xdg");
        fs::create_directories(dir_ / "run");
        fs::create_directories(dir_ / "data");
        setenv("XDG_DATA_HOME", path("xdg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", path("run").c_str(), 1);
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) << SDL_GetError();
        std::free(g_ui.entries);
        g_ui = LauncherUi{};
        std::snprintf(g_ui.paths.data, kPathCap, "%s", path("data").c_str());
        ASSERT_TRUE(SDL_CreateWindowAndRenderer("t", 1280, 800, 0, &g_ui.window, &g_ui.renderer)) << SDL_GetError();
        g_line_hook = record;
    }
    void TearDown() override {
        g_line_hook = nullptr;
        SDL_DestroyRenderer(g_ui.renderer);
        SDL_DestroyWindow(g_ui.window);
        std::free(g_ui.entries);
        g_ui = LauncherUi{};
        SDL_Quit();
        TempDirTest::TearDown();
    }
    std::vector<std::string> frame() {
        g_lines.clear();
        g_colours.clear();
        ui_draw();
        return g_lines;
    }
    bool shows(const std::string& text) {
        for (auto& l : frame())
            if (l == text)
                return true;
        return false;
    }
    void touch(const std::string& name) { tvk_test::write_bytes(path(name), {1}); }
};

std::vector<std::string> names() {
    std::vector<std::string> v;
    for (int i = 0; i < g_ui.count; ++i)
        v.push_back(std::string(g_ui.entries[i].is_dir ? "D:" : "") + g_ui.entries[i].name);
    return v;
}

}  // namespace

TEST_F(Ui, MainMenuActions) {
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
    EXPECT_STREQ(g_ui.message[0], "Choisis d'abord l'ISO du jeu.");
    ui_action(kActBack);
    EXPECT_EQ(g_ui.screen, kScreenMenu);

    // Back from the sub-screens lands on their own entry.
    for (auto [entry, screen] : {std::pair{2, kScreenPads}, std::pair{3, kScreenMods}}) {
        g_ui.screen = kScreenMenu;
        g_ui.cursor = entry;
        ui_action(kActOk);
        ASSERT_EQ(g_ui.screen, screen);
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
    for (const char* f : {"b.ISO", "a.iso", ".hidden.iso", "x.isoo", ".iso", "notes.txt"})
        touch(f);
    fs::create_directories(dir_ / "Z");
    browser_open((dir_.string() + "//").c_str());
    EXPECT_EQ(std::string(g_ui.folder), dir_.string());
    EXPECT_EQ(names(), (std::vector<std::string>{"D:data", "D:run", "D:xdg", "D:Z", "a.iso", "b.ISO"}));
    g_ui.screen = kScreenBrowser;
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

    g_ui.cursor = 5;  // a.iso is no PS2 disc
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0], "Cette ISO ne convient pas.");
    EXPECT_STREQ(g_ui.message[2], path("a.iso").c_str());
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenBrowser);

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
    ASSERT_STREQ(g_ui.entries[3].name, "demo.iso");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    EXPECT_EQ(g_ui.cursor, 0);
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(std::string(back.iso), iso);
    EXPECT_EQ(std::string(back.folder), dir_.string());
}

TEST_F(Ui, InputMapping) {
    struct K {
        SDL_Keycode key;
        int action;
    } keys[] = {{SDLK_UP, 1},     {SDLK_DOWN, 2},      {SDLK_PAGEUP, 3}, {SDLK_LEFT, 3},      {SDLK_PAGEDOWN, 4},
                {SDLK_RETURN, 5}, {SDLK_SPACE, 5},     {SDLK_KP_ENTER, 5}, {SDLK_BACKSPACE, 6}, {SDLK_AC_BACK, 6},
                {SDLK_TAB, 7},    {SDLK_O, 8},         {SDLK_ESCAPE, 9}, {SDLK_A, 0}};
    for (const K& k : keys)
        EXPECT_EQ(key_action(k.key), k.action) << k.key;
    const int buttons[] = {5, 6, 8, 7, 0, 0, 5, 0, 0, 3, 4, 1, 2, 3, 4, 0, 0};
    for (int b = 0; b < 17; ++b)
        EXPECT_EQ(button_action(b), buttons[b]) << b;
    EXPECT_EQ(button_action(SDL_GAMEPAD_BUTTON_SOUTH), kActOk);
    EXPECT_EQ(button_action(SDL_GAMEPAD_BUTTON_NORTH), kActPlaces);
}

TEST_F(Ui, TextAndGrid) {
    struct G {
        int w, h, scale, cols, rows;
    } grids[] = {{1280, 800, 2, 80, 40}, {1920, 1080, 2, 120, 54}, {800, 600, 1, 100, 60}, {600, 300, 1, 75, 30},
                 // client areas of 1280 by 800, 1366 by 768 and 1280 by 720 screens keep the larger text
                 {1278, 775, 2, 79, 38}, {1366, 705, 2, 85, 35}, {1280, 650, 2, 80, 32},
                 {1199, 775, 1, 149, 77}, {1278, 639, 1, 159, 63}, {2560, 1440, 3, 106, 48}};
    for (const G& g : grids) {
        int s, c, r;
        grid_compute(g.w, g.h, &s, &c, &r);
        EXPECT_EQ(s, g.scale);
        EXPECT_EQ(c, g.cols);
        EXPECT_EQ(r, g.rows);
    }
    char out[1032];
    utf8_to_ascii("\xC3\x89t\xC3\x91 \xE6\x97\xA5 \xF0\x9F\x98\x80 \x80", out);
    EXPECT_STREQ(out, "EtN ? ? ?");
    utf8_to_ascii("\xC3", out);
    EXPECT_STREQ(out, "?");

    g_lines.clear();
    draw_text_tail(g_ui.renderer, "/home/player/games/a.iso", 10, 0, 0);
    draw_text_tail(g_ui.renderer, "/home/player/games/a.iso", 3, 0, 0);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "...s/a.iso");
}

TEST_F(Ui, ScreenTexts) {
    auto f = frame();
    for (const char* t : {"Tavrin Vesk - moteur natif PS2", "recompilation statique, sans emulation (version dev)",
                          "ISO :", "(aucune, choisis-la)", "Jeu compile : a faire (1 a 5 minutes, une seule fois)",
                          "Compilateur : celui du systeme (cc)", "Jouer", "Choisir l'ISO", "Manette : automatique",
                          "Mods : 0 actif(s)", "Recompiler", "Quitter", "Donnees et sauvegardes :"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    g_ui.settings.export_textures = 1;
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

    show_message(kScreenMenu, "Ligne \xC3\xA9", nullptr, "trois");
    f = frame();
    for (const char* t : {"Ligne e", "", "trois", "Entree/A: continuer"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;

    g_ui.screen = kScreenBrowser;
    browser_open(path("data").c_str());
    EXPECT_TRUE(shows("[..] dossier parent"));
    EXPECT_TRUE(shows("Entree/A: ouvrir  Retour arriere/B: parent  Tab/Y: lieux  O/X: bureau"));
    g_ui.zip_mode = true;
    EXPECT_TRUE(shows("(aucun dossier ni fichier .zip ici)"));

    g_ui.screen = kScreenBuilding;
    f = frame();
    for (const char* t : {"Preparation du jeu pour cette machine", "temps: 0 s", "Retour arriere/Echap/B: annuler"})
        EXPECT_NE(std::find(f.begin(), f.end(), t), f.end()) << t;
    g_ui.screen = kScreenGame;
    EXPECT_TRUE(frame().empty());
}

TEST_F(Ui, PointerAndScript) {
    frame();  // records the menu's hit rows
    pointer_down(100);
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
    SDL_SetEnvironmentVariable(SDL_GetEnvironment(), "PS2_LAUNCHER_SNAP_DIR", dir_.c_str(), true);
    script_prepare(&s, "down,,down,ok,wait,snap,bogus");
    EXPECT_EQ(s.count, 6);
    int passes = 0;
    while (loop_pass(&s))
        ++passes;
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

    int was = static_cast<int>(g_ui.mods[0].enabled);
    ui_action(kActOk);  // flips and saves mods.ini
    EXPECT_NE(static_cast<int>(g_ui.mods[0].enabled), was);
    EXPECT_TRUE(fs::exists(dir_ / "data/mods.ini"));

    ui_action(kActUp);  // wraps to the export row
    EXPECT_EQ(g_ui.cursor, 2);
    ui_action(kActOk);
    EXPECT_TRUE(shows("Exporter les textures du jeu pour creer un pack : oui"));
    EXPECT_TRUE(shows("Textures exportees dans : " + path("data/textures")));
    LauncherSettings back{};
    settings_read_file(&back, g_ui.paths.data);
    EXPECT_EQ(back.export_textures, 1);

    g_ui.cursor = 0;  // X removes a zip mod
    ui_action(kActDesktop);
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_EQ(g_ui.mod_count, 0);
    EXPECT_EQ(g_ui.cursor, 0);
    ui_action(kActBack);
    EXPECT_EQ(g_ui.screen, kScreenMenu);
    EXPECT_EQ(g_ui.cursor, 3);
    EXPECT_TRUE(shows("Mods : 0 actif(s) (export des textures)"));
}

namespace {

// Writes a zip with Python's zipfile: names and contents separated by '='.
void make_zip(const std::string& zip, const std::vector<std::string>& members) {
    std::string py = "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w')\nfor m in sys.argv[2:]:\n"
                     "    n,_,d=m.partition('='); z.writestr(n, d.replace('|','\\n'))\nz.close()\n";
    std::string cmd = "python3 -c \"" + py + "\" '" + zip + "'";
    for (auto& m : members)
        cmd += " '" + m + "'";
    tvk_test::run(cmd);
}

}  // namespace

TEST_F(Ui, ZipIntake) {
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
        bool json = true;
        EXPECT_EQ(zip_inspect(path("t.zip").c_str(), &json), c.textures) << c.members[0];
        EXPECT_EQ(json, c.json) << c.members[0];
    }
    tvk_test::write_bytes(path("bad.zip"), {1, 2, 3});
    EXPECT_EQ(zip_inspect(path("bad.zip").c_str(), nullptr), -1);

    // Directory entries that all point at one list file's local header: the
    // zip is unreadable rather than read once per entry.
    make_zip(path("shared.zip"), {"textures.txt=0123456789abcdef a|", "textures.txt=0123456789abcdef b|"});
    std::vector<uint8_t> z = tvk_test::read_bytes(path("shared.zip"));
    const size_t end = z.size() - 22, dir_at = tvk_test::get_u32(z, end + 16);
    const size_t second = dir_at + 46 + tvk_test::get_u16(z, dir_at + 28) + tvk_test::get_u16(z, dir_at + 30) +
                          tvk_test::get_u16(z, dir_at + 32);
    EXPECT_EQ(zip_inspect(path("shared.zip").c_str(), nullptr), 1);
    tvk_test::put_u32(z, second + 42, tvk_test::get_u32(z, dir_at + 42));
    tvk_test::write_bytes(path("shared.zip"), z);
    EXPECT_EQ(zip_inspect(path("shared.zip").c_str(), nullptr), -1);

    char base[256];
    EXPECT_TRUE(zip_name_ok("/x/Pack.ZIP", base, sizeof base));
    EXPECT_STREQ(base, "Pack.ZIP");
    for (const char* bad : {"/x/a:b.zip", "/x/.zip", "/x/.hidden.zip", "/x/pack.zap", "/x/zip"})
        EXPECT_FALSE(zip_name_ok(bad, base, sizeof base)) << bad;

    // Intake: a pack is linked or copied in and switched on; a non-mod is refused.
    make_zip(path("Pack.ZIP"), {"textures/0123456789abcdef.png=x"});
    add_mod_zip(path("Pack.ZIP").c_str());
    EXPECT_EQ(g_ui.screen, kScreenMessage);
    EXPECT_STREQ(g_ui.message[0], "Pack ajoute et active : 1 texture.");
    EXPECT_STREQ(g_ui.message[1], "Pack.ZIP");
    EXPECT_STREQ(g_ui.message[2], "Il s'applique au prochain lancement du jeu.");
    EXPECT_TRUE(fs::exists(dir_ / "data/mods/Pack.ZIP"));
    ASSERT_EQ(g_ui.mod_count, 1);
    EXPECT_TRUE(g_ui.mods[0].enabled);
    EXPECT_EQ(g_ui.mods_on, 1);

    make_zip(path("sub.zip"), {"sub/mod.json={}"});
    add_mod_zip(path("sub.zip").c_str());
    EXPECT_STREQ(g_ui.message[0],
                 "Ce .zip n'est pas un mod (pas de mod.json) et ne contient aucune texture du jeu.");
    EXPECT_FALSE(fs::exists(dir_ / "data/mods/sub.zip"));
    add_mod_zip(path("a:b.zip").c_str());
    EXPECT_STREQ(g_ui.message[0], "Ce fichier ne convient pas (un .zip est attendu).");
    ui_action(kActOk);
    EXPECT_EQ(g_ui.screen, kScreenMods);
}
