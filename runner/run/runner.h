// halvard's own units: start-up (runner_main.cpp), and in the library that
// the tests link too, the game library (gamelib.cpp), image.bin
// (image_loader.cpp), the host callbacks (host_callbacks.cpp), the memory card
// (memory_card.cpp), the per-vblank hook (vblank_hook.cpp), the run end
// (run_end.cpp), the texture set-up (texture_startup.cpp) and the globals they
// share (runner_state.cpp). Everything here lives on the main thread, which
// becomes the game thread.
#pragma once

#include "game_adaptation/ps2_mods.h"
#include "iop/card/ps2_mcard_host.h"
#include "runner/window/frame_handoff.h"
#include "runner/audio/runner_audio.h"
#include "runtime/ps2_runtime.h"

#include <atomic>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Ps2Kernel;
struct Ps2Disc;
struct Ps2Iop;
struct Ps2Gpu;
struct Ps2TexPack;
struct TvkGraftSettings;

// ---- Game library (gamelib.cpp) ----

// The library's tables, used in place; the library stays loaded for good.
extern const Ps2FuncEntry* gl_funcs;
extern uint64_t gl_func_count;
extern uint32_t gl_code_variants;
extern const void* gl_vu1; // rows of Ps2VuImage
extern uint64_t gl_vu1_count;

// Loads PS2_RUNNER_GAMELIB with every symbol bound now; 1 when it carries the
// four required tables and counts those tables can hold, else 0 after
// printing why.
int load_gamelib();
// The file at path is a shared library for this machine whose header and
// loadable segments all lie inside it; else false with the reason in why.
bool gamelib_file_fits(const char* path, char* why, size_t capacity);
bool gamelib_fd_fits(int fd, char* why, size_t capacity);
// One line when the library file changed since it was loaded (the run itself
// goes on from its private copy); nothing when it is as it was.
void gamelib_report_change(std::FILE* out);

// ---- image.bin (image_loader.cpp) ----

// Places the segments of the memory image into EE RAM (PS2_RAM_SIZE bytes,
// zeroed); false for a file that is missing, short or does not fit RAM.
bool load_image(const char* path, uint8_t* ram);

// ---- Host callbacks (host_callbacks.cpp) ----

// Time spent in disc reads, sectors asked for, and the longest single read.
extern std::atomic<uint64_t> disc_ns, disc_sectors, disc_max_ns;

int disc_find(void* disc, const char* path, uint32_t* lba, uint32_t* size);
int disc_read(void* disc, uint32_t lba, uint32_t count, void* dst);
// The kernel's TTY writer: guest bytes go to standard output unchanged.
void tty(void* user, const char* bytes, size_t count);

// The settings menu's callbacks; user is the GPU renderer.
int runner_set_scale(void* gpu, int multiple);
void runner_set_native(void* gpu, int width, int height);

// The grafts' host: the settings page from and into the window's display
// settings (get gives the defaults without a window, set needs one), and the
// title menu's EXIT, which ends the run with 0.
void graft_get(void* user, TvkGraftSettings* out);
void graft_set(void* user, const TvkGraftSettings* in);
[[noreturn]] void graft_quit(void* user);

// With PS2_ANDROID_LOG and PS2_ANDROID_LOG_EXPORT both set, copies the log
// file to the export path.
void export_log();

// ---- Run end (run_end.cpp) ----

// Set right before the kernel runs; the fault hook jumps back here.
extern std::jmp_buf jb;
extern uint32_t fault_kind, fault_pc, fault_addr;
extern int vblank_limit_hit, menu_quit;

// The context's fault hook: records the fault and long-jumps to jb.
[[noreturn]] void on_fault(Ps2Ctx* c, uint32_t kind, uint32_t pc, uint32_t address);
// Exit status of the recorded fault, after printing what led to it.
int fault_status(const Ps2Ctx* c, const Ps2Kernel* k, const Ps2Iop* iop);
// One line per guest thread record in use.
void dump_threads(const Ps2Ctx* c, const Ps2Kernel* k);

// ---- SIGINT and SIGTERM (stop_signals.cpp) ----

// Installed before anything starts SDL: the first signal asks the run to end
// at the next vblank as a closed window does (exit 5, card saved); a second
// one ends the process once the card is saved, a third at once.
void runner_stop_signals_install();
// The signal that asked the run to end, 0 while none did.
int runner_stop_signal();
// The default actions again, for the held last picture: a signal ends it.
void runner_stop_signals_default();
// After the end-of-run card save (nothing without a stop signal): the
// default actions again, and a second signal that came meanwhile, which
// only waited for that save, ends the process now.
void runner_stop_signals_release();

// ---- Per-vblank work (vblank_hook.cpp) ----

extern uint64_t vblank_limit;
// Time the game thread spent waiting for the GS worker.
extern uint64_t ee_wait_ns;
// Words the mods' memory patches wrote.
extern uint64_t mods_written;
// The kernel's VBLANK hook; user is the frame hand-off. Does not return once
// the window refused a picture.
void runner_vblank(Ps2Ctx* c, void* user);
// Wraps the kernel's VBLANK hook: runs the hook it replaced, then stops the
// run once the kernel has counted vblank_limit vblanks.
void limit_vblank(Ps2Ctx* c, void* user);
// Puts limit_vblank in front of the kernel's VBLANK hook.
void wrap_vblank_limit(Ps2Kernel* k);

// ---- Memory card in port 0 (memory_card.cpp) ----

struct Ps2RunnerCard {
    Ps2Iop* iop;
    Ps2Mcard slots[2]; // one of them is the card in port 0
    int32_t active;
    int32_t present;
    char folder[1024];
    char card_path[1100]; // empty without a card folder
    Ps2McardStamp saved;   // card0.ps2 as the runner last wrote or read it
    Ps2McardStamp pending; // a change seen at the previous check
    uint64_t saves, kept, changed_outside, removed;
    uint64_t failed_saves;
    int32_t last_save_failed; // the card's last save (or dated copy) could not be written
    int32_t disk_good;        // card0.ps2 as last written or read passes the card check
    int32_t rotated;          // this run has moved card0.ps2 to card0.ps2.bak once already
    char beside[1200];        // where a card the game left failing the check is saved, this run
};
extern Ps2RunnerCard rcard;

// Start-up: the card folder lock and card0.ps2 into port 0. Returns 7 when
// another runner holds the folder, 8 when the folder cannot be used (both
// after printing why), else 0.
int runner_card_start(Ps2Iop* iop);
// The memory card server's save hook, with rcard as user.
void runner_mcard_changed(void* user, int port);
// Saves the card of a slot under a dated name next to card0.ps2 (making the
// card folder again when it vanished); 0 when it was written.
int card_keep(Ps2RunnerCard* rc, int slot);
// The check of card0.ps2 on the disk (every 60 vblanks): a file changed by
// another program becomes the card in port 0 once it has settled; a deleted
// file takes the card out. A dirty card is kept under a dated name first;
// while that fails the card stays in port 0 and the next check tries again.
void runner_card_check(Ps2RunnerCard* rc);
// Run end: a card still dirty is saved once more, the card line, then both
// slots are freed and the folder lock is released.
void runner_card_finish(Ps2RunnerCard* rc);

// ---- Texture replacement at start-up (texture_startup.cpp) ----

// With a GPU renderer: the texture budgets, then the pack (with the mods'
// textures and the place names from disc), export, cache, naming log, usage
// file, preload wait and upscaling from the PS2_RUNNER_TEXTURE_* variables.
// Sets runner_texpack, and usage_gpu when a usage file is in use.
void runner_texture_start(Ps2Gpu* gpu, Ps2Disc* disc);

// ---- Window and frame pacer (runner_main.cpp) ----

struct Ps2Live;
// The pacer with its window; null when no window could be made.
extern Ps2Live* runner_live;
// Live statistics period in vblanks (0 off); set only with a window.
extern uint64_t stats_every;
// The display settings' internal_scale (1 until they are read).
extern int32_t runner_display_scale;

// ---- Runner state shared by the start-up and the per-vblank work ----

extern Ps2FrameHandoff frames;
extern Ps2Mod runner_mods[64];
extern uint32_t runner_nmods;
// 1 when the grafts are installed.
extern int grafts;
extern Ps2RunnerAudio raud;
// 1 when the 60 Hz code variant is active.
extern int runner_pal60;
// The GPU renderer whose texture usage list is saved, the one the live
// statistics ask for its submit time, and the open texture pack; null without.
extern Ps2Gpu* usage_gpu;
extern Ps2Gpu* report_gpu;
extern Ps2TexPack* runner_texpack;
