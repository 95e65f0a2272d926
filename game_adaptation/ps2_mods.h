/* Mods: scanned from a folder, switched on by the state file, applied by the
 * runner as memory patches, replaced disc files and extra textures. */
#ifndef PS2_MODS_H
#define PS2_MODS_H

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2Disc Ps2Disc;
typedef struct Ps2TexPack Ps2TexPack;

/* The IOP's disc callbacks: lookup of a path, and a read of whole sectors. */
typedef int (*Ps2DiscFindFn)(void* user, const char* path, uint32_t* lba, uint32_t* size);
typedef int (*Ps2DiscReadFn)(void* user, uint32_t lba, uint32_t count, void* dst);

typedef struct Ps2ModPatch {
    uint32_t address;
    uint32_t value;
} Ps2ModPatch;

typedef struct Ps2ModFile {
    char archive[256]; /* path of the archive on the disc */
    uint32_t entry;    /* entry number inside it */
    char path[1024];   /* replacement file inside the mod */
} Ps2ModFile;

typedef struct Ps2Mod {
    char id[64];
    char name[128];
    char version[32];
    char author[64];
    char game[32]; /* empty: any game */
    char description[256];
    int32_t scope; /* 1: game scope */
    int32_t enabled;
    int32_t zip;
    char path[1024];
    char textures[1024]; /* textures folder, empty when none */
    Ps2ModPatch* patches;
    uint32_t patch_count;
    Ps2ModFile* files;
    uint32_t file_count;
} Ps2Mod;

typedef struct Ps2ModDisc Ps2ModDisc;

char* ps2_mods_read_text(const char* path, uint64_t max);
uint32_t ps2_mods_scan(const char* folder, Ps2Mod* table, uint32_t capacity, const char* state, FILE* log);
void* ps2_mod_read(const Ps2Mod* mod, const char* path, uint64_t max, uint64_t* size);
Ps2ModDisc* ps2_mod_disc_new(void* disc_user, Ps2DiscFindFn find, Ps2DiscReadFn read, uint32_t sectors);
int ps2_mod_disc_replace(Ps2ModDisc* md, const char* archive, uint32_t entry, const void* bytes, uint64_t size,
                         char* text, size_t capacity);
int ps2_mod_disc_find(void* user, const char* path, uint32_t* lba, uint32_t* size);
int ps2_mod_disc_read(void* user, uint32_t lba, uint32_t count, void* dst);
uint64_t ps2_mod_disc_hits(const Ps2ModDisc* md);
uint32_t ps2_mod_disc_replaced(const Ps2ModDisc* md);
void ps2_mod_disc_free(Ps2ModDisc* md);
void ps2_mod_free(Ps2Mod* mod);
uint32_t ps2_mods_add_textures(const Ps2Mod* table, uint32_t count, Ps2TexPack* pack, FILE* log);
uint32_t ps2_mods_patch(Ps2Mod* table, uint32_t count, void* ram, uint32_t ram_size);

/* Names the pack's place-named entries from the game's texture archives. */
void tvk_texplaces_name(Ps2Disc* disc, Ps2TexPack* pack, FILE* log);

#ifdef __cplusplus
}
#endif

#endif
