// corvel: the player's launcher. Finds its tools and folders, checks the disc,
// builds the game library and starts halvard. Everything runs on one thread;
// child processes are polled, never waited for while they run.
#pragma once

#include <SDL3/SDL.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <initializer_list>

constexpr size_t kPathCap = 1024;

// ---- Folders ----

// Slots: package, tools, headers, embedded compiler, compiler library folder,
// extra link argument, data folder.
struct ToolPaths {
    char package[kPathCap];
    char tools[kPathCap];
    char headers[kPathCap];
    char compiler[kPathCap];
    char compiler_lib[kPathCap];
    char link_extra[kPathCap];
    char data[kPathCap];
};

bool path_join(char* dst, size_t capacity, const char* a, const char* b);
void path_strip_slashes(char* p);
bool path_is_root(const char* p);
void path_slashes(char* p);
void path_dirname(char* p);

bool is_file(const char* path);
bool is_dir(const char* path);

// Fills every slot; false with a one-line reason (without the "corvel: " prefix).
bool tool_paths_find(ToolPaths* paths, char* reason, size_t reason_cap);

// Carries save, launcher.ini, display.ini, mods and gamecontrollerdb.txt over
// from the older data folder beside the data folder, each only when missing.
// Each file and each folder arrives whole or not at all. False when a copy
// failed, with the first failure's line (without prefix) in `failure`.
bool migrate_old_data(const char* data, char* failure, size_t failure_cap);
SDL_EnumerationResult SDLCALL migrate_copy_cb(void* depth_and_dest, const char* dirname, const char* fname);
// Removes one entry of a folder; used to empty a folder one level deep.
SDL_EnumerationResult SDLCALL remove_entry_cb(void* user, const char* dirname, const char* fname);
// Removes a folder with all it holds (links inside are not followed); nothing when it is no folder.
void remove_folder(const char* path);
// Writes a file whole under a temporary name beside it, then puts it in place:
// a failed write (a full disk) leaves the old file as it was. A link is kept
// and its target replaced. 0, or the error.
int save_file_replacing(const char* path, const void* data, size_t length);
// Copies a regular file the same way; 0, or the error.
int copy_file_replacing(const char* from, const char* to);

// ---- Settings (launcher.ini) ----

struct LauncherSettings {
    char iso[1024];
    char folder[1024];
    char pad[64];
    char pad_name[128];
    char pack[256];
    int export_textures;
    char zip_folder[1024];  // the zip browser's own remembered folder
};

bool ini_get(const char* text, const char* key, char* dst, size_t capacity);
bool ini_find_spaced(const char* line, const char* line_end, const char* key, const char** value);
bool ini_get_spaced(const char* text, const char* key, char* dst, size_t capacity);
bool ini_set_spaced(const char* text, const char* key, const char* value, char* out, size_t capacity);

// True for a value the file can hold as it is: no control character (a line
// break would forge keys) and shorter than a path buffer.
bool settings_value_ok(const char* value);
// False when the text did not fit.
bool settings_format(const LauncherSettings* s, char* buf, size_t capacity);
void settings_load(LauncherSettings* s, const char* text);
// Reads {data}/launcher.ini when present; a missing file leaves the defaults.
void settings_read_file(LauncherSettings* s, const char* data);
// False, with the error in `error` when given, when the file could not be written (the old one then stays).
bool settings_write_file(const LauncherSettings* s, const char* data, int* error = nullptr);

// ---- Disc check ----

bool systemcnf_boot2(const char* text, size_t length, char* name, size_t capacity);
bool boot_file_matches(const char* name);
bool check_iso(const char* image, char* reason /* 512 bytes */);
// The French sentence for a common disc reader error, or null.
const char* disc_error_french(const char* detail);

// ---- Build stamp ----

struct BuildStamp {
    char version[64];
    char iso[1024];
    uint64_t iso_size;
    int64_t iso_mtime;
    uint64_t tools_size;
    int64_t tools_mtime;
    char compiler[1024];
    char cpu[64];
};

void cpu_identity(char* buf, size_t capacity);
// The formatting half of cpu_identity, apart so that odd brands can be tried.
void cpu_identity_format(const char* brand, uint32_t leaf1_ecx, uint32_t leaf7_ebx, char* buf, size_t capacity);
void tools_stats(const ToolPaths* paths, BuildStamp* stamp);
void stamp_fill(const ToolPaths* paths, const char* image, const char* compiler_display, BuildStamp* stamp);
void stamp_write(const BuildStamp* stamp, char* buf, size_t capacity);
bool stamp_parse(BuildStamp* stamp, const char* text);
bool stamp_equal(const BuildStamp* a, const BuildStamp* b);
bool build_is_current(const ToolPaths* paths, const char* image);
// The built library's size and CRC-32, which the stamp carries after its own
// lines so that a damaged game.so is built again.
bool library_sum(const char* path, uint64_t* size, uint32_t* crc);
// The lines "game_so_size=" and "game_so_crc32=" for lib, then
// "image_bin_size=" and "image_bin_crc32=" for the image.bin beside it;
// false when either cannot be read.
bool library_stamp_write(const char* lib, char* buf, size_t capacity);
// The stamp text names the size and content of lib and of the image beside it as they are now.
bool library_intact(const char* stamp_text, const char* lib);

// ---- Child processes and the build ----

// A started child: its process id, whether it leads its own process group, and
// the read end of its output.
struct ChildRun;

struct ChildProcess {
    ChildRun* process;
    char label[96];
    char line[160];
    uint64_t line_length;
    int full_disk;  // ENOSPC or EDQUOT when the child's output named one, else 0
};

constexpr int kUnits = 14;
constexpr int kSlots = 16;

enum BuildState { kBuildIdle, kBuildRecompiling, kBuildCompiling, kBuildLinking, kBuildVerifying, kBuildDone, kBuildFailed };
// Why a build failed: a step, another build holding the data folder, or no room left.
enum BuildFailure { kBuildFailStep, kBuildFailBusy, kBuildFailNoSpace };

struct BuildJob {
    int state;
    char iso[1024];
    char build_dir[1024];
    char game_dir[1024];
    const char* prefix[2];
    int prefix_count;
    char compiler_display[1024];
    SDL_Environment* env;
    ChildProcess children[kSlots];
    int slot_unit[kSlots];
    int running;
    int job_limit;
    char sources[kUnits][1024];
    char objects[kUnits][1024];
    int units;
    int next_unit;
    int finished_units;
    uint64_t start_time;
    char error[512];
    char status[160];
    BuildStamp stamp;
    char include_args[kSlots][1028];
    int failure;  // a BuildFailure, once the state is kBuildFailed
};

int compiler_choose(const char* embedded, const char* cc, const char* prefix[2]);
void compiler_display(const char* const prefix[2], int count, char* buf, size_t capacity);
int compile_args(const char* const* prefix, int count, const char* headers, const char* source, const char* object,
                 char* include, size_t include_cap, const char** argv);
int link_args(const char* const* prefix, int count, const char* const* objects, int object_count, const char* extra,
              const char* output, const char** argv, int capacity);
void march_fallback();
bool march_is_generic();
const char* march_flag();

// The open log shared by the build and the game (build.log, game.log). Every
// piece goes to the file at once, so what was written before a failure (a
// full disk) stays in it.
bool log_open(const char* path);
void log_close();
void log_write(const char* text);
void log_command(const char* const* argv);
// The error of the first write into the open log that failed, else 0.
int log_error();

// The error a line of a tool names when it is a full disk (ENOSPC, EDQUOT, in
// the C locale or the user's), else 0.
int text_names_full_disk(const char* text, size_t length);
// "12 Kio", "340 Mio", "5 Gio": a size as the player reads it.
void room_text(uint64_t bytes, char* buf, size_t capacity);

// A build step leads its own process group (`own_group`), so that a kill also
// reaches what it started; the game stays in the launcher's group.
bool child_start(ChildProcess* child, const char* const* argv, SDL_Environment* env, const char* label,
                 bool own_group = false);
void child_pump(ChildProcess* child);
// Non-blocking: true with the status once the child has ended (the process is released).
bool child_collect(ChildProcess* child, int* status);
// Kills the child (a build step with its whole process group) and waits for it.
void child_kill(ChildProcess* child);

// Compiles at once: the processors this process may run on (its CPU affinity),
// at most TVK_JOBS when that is set, at least 1 and at most 16.
int build_cpu_limit();
// Fewer compiles when `jobs` of them would not fit `available` bytes of memory,
// each needing about 160 times the largest C file plus a base (at least 1).
int build_memory_limit(int jobs, uint64_t largest_source, uint64_t available);
// The memory the kernel says is available now, in bytes (0 when unknown).
uint64_t memory_available();

// The data folder's build lock: an exclusive lock on {data}/build.lock,
// held from build_start to build_stop, so that a second build of the same
// folder (another corvel, headless or not) is refused while one runs. The
// build's children share it: when the launcher is killed, the lock goes with
// the last of its steps, so a later build never shares build-new with them.
// 0 when taken, kBuildLockHeld when another process holds it, else the error.
constexpr int kBuildLockHeld = -1;
int build_lock_take(const char* data);
void build_lock_release();

void build_start(const ToolPaths* paths, BuildJob* job, const char* image);
void build_step(const ToolPaths* paths, BuildJob* job);
void build_launch_compiles(const ToolPaths* paths, BuildJob* job);
void build_stop(BuildJob* job);
double build_progress(const BuildJob* job);

// ---- Starting the game ----

bool report_entry(const char* text, char entry[9]);
// The player's controller mappings file is read (by the launcher and by
// halvard) only when it is a regular file of at most this many bytes; a
// larger one is said once on `tell` when it is given.
constexpr uint64_t kControllerDbMax = 2u << 20;
bool controller_db_usable(const char* path, FILE* tell);
// Writes {data}/display.ini defaults when it is not a regular file.
void display_defaults_write(const char* data);
// The environment halvard gets; the caller destroys it.
SDL_Environment* game_environment(const ToolPaths* paths, const LauncherSettings* s);
// Starts halvard on the built game; false with the reason (512 bytes).
bool game_start(const ToolPaths* paths, const LauncherSettings* s, ChildProcess* game, char* reason);
// The message lines for halvard's exit status; false when it ended quietly.
bool game_end_message(int status, const char* data, char lines[3][160]);

int launcher_main(int argc, char** argv);
