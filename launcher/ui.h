// corvel's window: the screens, their actions, the main loop and drawing.
// The state is one static record so that tests can drive it without a display.
#pragma once

#include "launcher/launcher.h"

#include "game_adaptation/ps2_mods.h"

enum Screen { kScreenMenu, kScreenBrowser, kScreenBuilding, kScreenGame, kScreenMessage, kScreenPads, kScreenMods };
enum Action { kActNone, kActUp, kActDown, kActLeft, kActRight, kActOk, kActBack, kActPlaces, kActDesktop, kActQuit };

struct BrowserEntry {
    char name[256];
    uint32_t is_dir;
};

struct HitRow {
    float row;
    float height;
    int item;
};

struct ScriptRun {
    char commands[64][16];
    int count;
    int next;
    int wait;
    int snap_counter;
    const char* snap_dir;
};

struct LauncherUi {
    SDL_Window* window;
    SDL_Renderer* renderer;
    ToolPaths paths;
    LauncherSettings settings;
    int screen;
    int cursor;
    char folder[1024];
    BrowserEntry* entries;
    int count;
    int capacity;
    int scroll_top;
    int places_index;
    bool zip_mode;
    char message[4][200];  // the fourth line, dim, is set by callers after show_message
    int message_return;
    int message_colour;  // of the first line: alert, or good for a success
    char kept_iso[1024];     // the disc launcher.ini keeps: a refused --iso is chosen but never saved
    char iso_refusal[512];   // why the chosen disc was refused, empty when it was accepted
    char save_failure[512];  // a settings or mods state file that could not be written, shown at the next pass
    // Keys held from before the window came back: SDL never saw them go
    // down there, so their first repeat looks like a fresh press. Each key
    // acts only once it has been released since (see key_down_counts).
    bool keys_stale;
    uint8_t key_since_back[SDL_SCANCODE_COUNT];
    int window_x, window_y;  // where the window was when the game took over
    bool window_placed;
    bool fit_pending;  // fitted before the window manager told the frame's size
    BuildJob build;
    bool play_after_build;
    ChildProcess game;
    uint32_t user_event;
    SDL_JoystickID pads[16];
    int pad_count;
    SDL_JoystickID last_pad;
    uint64_t last_pad_time;
    Ps2Mod mods[64];
    int mod_count;
    int mods_on;
    HitRow hits[64];
    int hit_count;
    float drag_start;
    bool dragging;
    bool drag_moved;
    void (*post_present)(ScriptRun*, SDL_Renderer*);
    ScriptRun* post_present_arg;
    bool quit;
};

extern LauncherUi g_ui;

void ui_action(int action);
void show_message(int return_screen, const char* l1, const char* l2, const char* l3);
// The same with the first line in the colour of a success.
void show_success(int return_screen, const char* l1, const char* l2, const char* l3);
// Writes launcher.ini from the settings, with the disc last accepted.
void settings_save();
// A file of the launcher's own that could not be written: said on standard
// error now and in the window at the next pass.
void save_failed(const char* path, int err);
// Why a path cannot be remembered (a control character, or too long), or null.
const char* path_refusal(const char* path);
void browser_open(const char* folder);
SDL_EnumerationResult SDLCALL browser_add_entry(void* user, const char* dirname, const char* fname);
bool browser_accepts(const char* name, bool is_folder, const char* ext);
bool browser_accepts_iso(const char* name, bool is_folder);
int browser_compare(const BrowserEntry* a, const BrowserEntry* b);
void browser_sort(BrowserEntry* entries, int count);
void SDLCALL dialog_result_cb(void* user, const char* const* files, int filter);
void pads_enumerate();
void choose_iso(const char* image);
void play_game();
// Rescans {data}/mods with mods.ini and counts the switched-on mods.
void mods_reload();
void mods_state_save();
// Zip intake: the name test, the texture count and the whole intake.
struct Ps2Zip;
bool zip_name_ok(const char* path, char* base, size_t capacity);
// Counts are wide: a zip may hold millions of members.
int64_t zip_count_textures(const Ps2Zip* zip);
int64_t zip_inspect(const char* path, bool* has_mod_json);
int64_t zip_mem_count_textures(const void* data, size_t size);
void add_mod_zip(const char* path);
void menu_entry_text(int i, char* buf, size_t cap);

// Input mapping: 0 when the key or button has no action.
int key_action(SDL_Keycode key);
int button_action(int button);
// Pointer handling on render coordinates (logical pixels).
void pointer_down(float y);
void pointer_motion(float y);
void pointer_up(float y);

// Text and drawing. A line hook, when set, sees every drawn line with its
// colour as 0xRRGGBB (for tests).
extern void (*g_line_hook)(const char* text, float x, float y, uint32_t rgb);
void utf8_to_ascii(const char* text, char* out /* 1032 bytes */);
void draw_text_tail(SDL_Renderer* r, const char* text, int width, float column, float row);
// The grid: whole steps of 640 by 400 pixels, or a step and a half.
void grid_compute(int out_w, int out_h, float* scale, int* columns, int* rows);
// A sentence broken at spaces into rows of at most width bytes (a word
// longer than a row breaks where the row ends); when max_rows is not enough
// the last row ends with "..." after width - 3 bytes. Returns the row count.
struct WrapRow {
    int start, length;
    bool ellipsis;
};
int text_wrap(const char* text, int width, int max_rows, WrapRow* out);
// Draws a sentence wrapped as text_wrap does, a path (starting with '/') by
// its tail on one row; returns the rows used.
int draw_text_wrapped(SDL_Renderer* r, const char* text, int width, float column, float row, int max_rows);
void ui_draw();
// Titles, the current screen and its hint on a grid of columns and rows.
void ui_draw_screen(int columns, int rows);

void script_prepare(ScriptRun* s, const char* text);
// One script step; false when the script has ended.
bool script_step(ScriptRun* s);
void snap_bmp(ScriptRun* s, SDL_Renderer* r);
// The title of a failed build's message ("La compilation a echoue.", or what
// stopped it: another build of the folder, a full disk).
const char* build_failure_title(const BuildJob* b);
// The two lines under the title: the cause in French, then the failing
// step's last line of output (199 characters each).
void build_failure_lines(const BuildJob* b, char cause[200], char detail[200]);
// The largest size of the aspect of want_w by want_h that fits area_w by
// area_h, or the wanted size when it fits already.
void fit_size(int want_w, int want_h, int area_w, int area_h, int* w, int* h);
// Shrinks the window to the usable display area (PS2_LAUNCHER_DESKTOP "WxH"
// stands for it when set), keeping its aspect, and centres it; false when the
// window's frame was not known yet (the fit left the title bar out).
bool window_fit(SDL_Window* window);
// Whether a key down acts now (repeats only move the cursor), and a key up,
// which may carry the press it releases. Both follow the keys held from
// before the window came back.
bool key_down_counts(SDL_Scancode code, int action, bool repeat);
void key_up(SDL_Scancode code, SDL_Keycode key);
// The window leaves for the game and comes back where it was, with the keys
// held meanwhile counting as stale.
void window_leave();
void window_back();
// One pass of the main loop; false when the loop should end.
bool loop_pass(ScriptRun* s);

// Window mode after start-up; returns the exit status.
// `carry_failure`: the carry-over's first failed copy, or empty.
int window_mode(const ToolPaths* paths, const char* image, const char* carry_failure);
