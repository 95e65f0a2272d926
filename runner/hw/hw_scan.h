/* What the machine is: processor, memory, operating system, a Steam Deck
 * board, the screen and (filled in by the runner) the GPU; the device class
 * and the texture memory budgets that follow from it. Plain C interface. */
#ifndef PS2_HW_SCAN_H
#define PS2_HW_SCAN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2HwScan {
    char cpu_brand[96];
    int32_t arch;           /* 0 unknown, 1 x86-64, 2 ARM64, 3 x86, 4 ARM */
    int32_t cores;          /* physical cores, 0 unknown */
    int32_t threads_total;  /* logical processors of the machine */
    int32_t threads_usable; /* those this process may run on */
    uint64_t ram_mib;
    uint64_t ram_available_mib;
    int32_t os;             /* 0 unknown, 1 Windows, 2 Linux, 3 SteamOS, 4 Android */
    char os_name[96];       /* PRETTY_NAME */
    int32_t steam_deck;
    int32_t screen_width;
    int32_t screen_height;
    int32_t screen_hz;
    /* The GPU fields come from the hardware renderer, after the scan. */
    char gpu_name[128];
    char gpu_driver[64];
    uint32_t gpu_vendor; /* PCI ids */
    uint32_t gpu_device;
    int32_t gpu_kind;    /* 0 unknown, 1 software, 2 integrated, 3 discrete */
    uint64_t vram_mib;
    uint64_t vram_available_mib;
    int32_t vram_available_known;
    int32_t device_class; /* 0 limited, 1 low-end PC, 2 mid-range PC, 3 high-end PC, 4 Steam Deck, 5 Android */
} Ps2HwScan;

typedef struct Ps2HwBudget {
    uint64_t ram_budget_mib;
    uint64_t gpu_budget_mib;
    int32_t from_scan; /* the budgets rest on measured memory */
    int32_t shared;    /* the GPU takes its memory from the RAM */
    int32_t raised;    /* a budget was raised to its minimum */
    char summary[200];
} Ps2HwBudget;

/* Where a scan reads from. The machine itself is a zeroed record; tests point
 * root at a tree of fake files and give the figures that are not files. */
typedef struct Ps2HwScanSource {
    const char* root;        /* put in front of /proc, /etc, /usr/lib and /sys; null or "" for none */
    const char* cpuid_brand; /* null: ask the processor; else the 48 brand bytes it would give ("" none) */
    int32_t threads_usable;  /* 0: the affinity mask */
    int32_t threads_logical; /* 0: SDL's logical core count */
    uint64_t ram_mib;        /* 0: SDL's system RAM */
    int32_t no_screen_query; /* 1: never touch SDL's video, even when asked for the screen */
} Ps2HwScanSource;

/* Fills everything but the GPU fields; with_screen asks SDL for the primary
 * display's mode. The scan is zeroed first. */
void ps2_hw_scan_system(Ps2HwScan* scan, int with_screen);
void ps2_hw_scan_system_from(Ps2HwScan* scan, int with_screen, const Ps2HwScanSource* source);

int ps2_hw_device_class(const Ps2HwScan* scan);

/* Texture budgets: ram_percent of the RAM and gpu_percent of the GPU memory
 * (each clamped to 1..100), with their minimums; scan may be null. */
void ps2_hw_budget(const Ps2HwScan* scan, int enabled, int ram_percent, int gpu_percent, Ps2HwBudget* out);

/* The report text after "runner: hardware scan "; cut to the capacity. */
void ps2_hw_scan_format(const Ps2HwScan* scan, const Ps2HwBudget* budget, char* buffer, size_t capacity);

/* Pieces of the scan over file texts. */
uint64_t ps2_hw_meminfo_kb(const char* text, const char* key);
int ps2_hw_cpuinfo_model(const char* text, char* buffer, size_t capacity);
int ps2_hw_cpuinfo_cores(const char* text);
void ps2_hw_os_release(const char* text, char* id, size_t id_capacity, char* name, size_t name_capacity);
int ps2_hw_is_deck_board(const char* board_name);

const char* ps2_os_name(int os);
const char* ps2_arch_name(int arch);
const char* ps2_device_class_name(int device_class);
const char* ps2_gpu_kind_name(int kind);
const char* ps2_gpu_vendor_name(uint32_t vendor);

#ifdef __cplusplus
}
#endif

#endif
