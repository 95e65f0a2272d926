/* Mods: folders or zip archives holding "mod.json", scanned from one mods
 * folder, switched on and ordered by the state file "mods.ini", and applied
 * by the runner as memory patches, replaced disc files and extra textures.
 * Plain C interface; nothing prints except where a log is passed. */
#ifndef PS2_MODS_H
#define PS2_MODS_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2Disc Ps2Disc;
typedef struct Ps2TexPack Ps2TexPack;

/* The IOP's disc callbacks, held with their user pointer in the IOP state:
 * lookup of an absolute disc path (1 when found), and a read of whole
 * 2,048-byte sectors (non-zero when all were read). */
typedef int (*Ps2DiscFindFn)(void* user, const char* path, uint32_t* first_sector, uint32_t* size);
typedef int (*Ps2DiscReadFn)(void* user, uint32_t first_sector, uint32_t count, void* dest);

/* ---- Mod format (mod_format.cpp) ---- */

typedef struct Ps2ModPatch {
    uint32_t address; /* guest address AND 0x1FFFFFFF, a multiple of size */
    uint32_t value;   /* u8/u16 in the low bytes, or the f32 bits */
    uint32_t size;    /* 1, 2 or 4 */
    uint8_t once;     /* written at the first vblank only */
    uint8_t done;     /* a "once" patch that has been written */
    uint8_t has_if;
    uint32_t if_address;
    uint32_t if_equals;
    uint32_t if_size;
} Ps2ModPatch;

/* One replaced entry of an AFS archive on the disc. */
typedef struct Ps2ModFile {
    char archive[256]; /* disc path such as "/DIR/NAME.AFS" */
    uint32_t entry;
    char file[256];    /* path inside the mod */
} Ps2ModFile;

typedef struct Ps2Mod {
    char id[65];
    char name[128];
    char version[32];
    char author[128];
    char game[32]; /* game id the mod is made for, empty = any */
    char description[512];
    uint32_t scope; /* 0 launcher, 1 game */
    uint32_t enabled_by_default;
    uint32_t enabled;
    char path[1024]; /* folder or zip the mod was opened from */
    uint32_t is_zip;
    uint32_t is_pack; /* a zip without "mod.json" */
    char textures[256]; /* folder inside the mod, empty = none */
    Ps2ModPatch* patches; /* owned */
    uint32_t patch_count;
    Ps2ModFile* files; /* owned */
    uint32_t file_count;
} Ps2Mod;

/* Clears the record, keeps path and reads "mod.json"; a zip without one is
 * a texture pack mod named after file_name. 1 on success; 0 with a reason in
 * err (empty for a folder without "mod.json"). */
int ps2_mod_open(Ps2Mod* mod, const char* path, const char* file_name, int is_zip, char* err, size_t err_size);

/* Fills the mod from "mod.json" text. The record must be zeroed or hold its
 * own arrays. On failure "mod.json: <reason>" in err, arrays freed, 0. */
int ps2_mod_parse(Ps2Mod* mod, const char* text, size_t size, char* err, size_t err_size);

/* The size a file of the mod declares (a zip member's uncompressed size, a
 * folder file's length) without reading it: 1 with *size, 0 when the file is
 * not there. */
int ps2_mod_file_size(const Ps2Mod* mod, const char* path_in_mod, uint64_t* size);
/* One file of the mod (malloc'd, caller frees) with its size, or NULL when
 * the path is not a path inside the mod, the file is missing, larger than
 * max_bytes or unreadable. Folder mods follow no symbolic link inside. */
uint8_t* ps2_mod_read(const Ps2Mod* mod, const char* path_in_mod, size_t max_bytes, size_t* size);

/* Frees the patch and file arrays and clears them; NULL is accepted. */
void ps2_mod_free(Ps2Mod* mod);

/* 1 for a relative path that stays inside the mod: 1 to 255 bytes, '/'
 * separated non-empty parts other than "." and "..", no '\', ':' or control
 * bytes, no '/' at either end. */
int ps2_mod_path_ok(const char* path);

/* ---- Mods folder and state file (mods_folder.cpp, mods_textures.cpp) ---- */

/* The whole file, NUL-terminated (malloc'd), or NULL when it cannot be read
 * or is longer than max_bytes. */
char* ps2_mods_read_text(const char* path, size_t max_bytes);

/* The mods state file as both programs read it: at most PS2_MODS_STATE_MAX
 * bytes. NULL when it is missing (silently) or unreadable or larger (one line
 * to log, when log is not NULL): every mod then takes its own default. */
#define PS2_MODS_STATE_MAX (1u << 20)
char* ps2_mods_load_state(const char* path, FILE* log);

/* Opens every mod of the folder into the table (at most capacity), gives each
 * its switch from state_text (may be NULL) and sorts the table, highest
 * priority first. Refused mods are logged when log is not NULL. */
unsigned ps2_mods_scan(const char* folder, Ps2Mod* mods, unsigned capacity, const char* state_text, FILE* log);

/* The switch of the last valid "id=0|1" line for id, else fallback. */
int ps2_mods_state(const char* state_text, const char* id, int fallback);

/* Position of the first valid line for id among the valid lines, or
 * 0xFFFFFFFF. */
unsigned ps2_mods_rank(const char* state_text, const char* id);

/* Orders the table by rank, then id, then table position. */
void ps2_mods_sort(Ps2Mod* mods, unsigned count, const char* state_text);

/* The state file text for the table; its length, or 0 when it does not fit
 * in size bytes with the terminating NUL. */
size_t ps2_mods_state_write(const Ps2Mod* mods, unsigned count, char* buf, size_t size);

/* Writes the state file text for the table to path through path + ".tmp"
 * and a rename, so a reader never sees half a file. 1 on success; 0 with a
 * reason in err. */
int ps2_mods_state_save(const Ps2Mod* mods, unsigned count, const char* path, char* err, size_t err_size);

/* Adds the textures of every switched-on mod to the pack, in table order;
 * the number of pack entries added. Needs the texture pack library. */
unsigned ps2_mods_add_textures(const Ps2Mod* mods, unsigned count, Ps2TexPack* pack, FILE* log);

/* ---- Memory patches (mod_patches.cpp) ---- */

/* Writes the patches of the switched-on mods into guest RAM, lowest priority
 * first; patches outside RAM are skipped. The number of writes done. */
unsigned ps2_mods_patch(Ps2Mod* mods, unsigned count, uint8_t* ram, uint32_t ram_size);

/* How many of the mod's patches can never be written because their address,
 * or their condition's, lies past ram_size; *first (when not null) gets the
 * 0-based index of the first of them. */
unsigned ps2_mod_patches_outside(const Ps2Mod* mod, uint32_t ram_size, uint32_t* first);

/* Lets the mod's "once" patches be written again. */
void ps2_mod_rearm(Ps2Mod* mod);

/* ---- Mod disc overlay (mod_disc.cpp) ---- */

#define PS2_MOD_DISC_ARCHIVES 16
#define PS2_MOD_DISC_RANGES 1040

/* Sectors served from memory in place of the disc's. */
typedef struct Ps2ModDiscRange {
    uint32_t first_sector;
    uint32_t sector_count; /* 0: no longer used */
    uint8_t* data;         /* sector_count * 2,048 bytes */
    uint32_t archive;
    int32_t entry; /* -1 for an archive's entry table */
} Ps2ModDiscRange;

typedef struct Ps2ModDiscArchive {
    char path[256]; /* as first asked for */
    uint32_t first_sector;
    uint32_t size;
    uint32_t entry_count;
    uint32_t table_range;
} Ps2ModDiscArchive;

typedef struct Ps2ModDisc {
    void* disc;
    Ps2DiscFindFn find;
    Ps2DiscReadFn read;
    uint32_t sectors;
    Ps2ModDiscArchive archives[PS2_MOD_DISC_ARCHIVES];
    uint32_t archive_count;
    Ps2ModDiscRange ranges[PS2_MOD_DISC_RANGES];
    uint32_t range_count;
    uint64_t hits;     /* reads that took sectors from a range */
    uint32_t replaced; /* entries replaced now */
} Ps2ModDisc;

/* An empty overlay over the disc served by the two callbacks; NULL without
 * memory. */
Ps2ModDisc* ps2_mod_disc_new(void* disc, Ps2DiscFindFn find, Ps2DiscReadFn read, uint32_t sectors);
void ps2_mod_disc_free(Ps2ModDisc* md);

/* Replaces one entry of an AFS archive; the data must fit the room the entry
 * has on the disc. 1, or 0 with the reason in err and the overlay unchanged. */
int ps2_mod_disc_replace(Ps2ModDisc* md, const char* archive_path, uint32_t entry, const void* data, uint32_t size,
                         char* err, size_t err_size);
/* Whether a file of size bytes could replace the entry: the same checks as
 * ps2_mod_disc_replace (the archive is opened on the way), before the file is
 * read. 1, or 0 with the reason in err. */
int ps2_mod_disc_room(Ps2ModDisc* md, const char* archive_path, uint32_t entry, uint64_t size, char* err,
                      size_t err_size);

/* The overlay's disc callbacks, with the overlay as user pointer. */
int ps2_mod_disc_find(void* md, const char* path, uint32_t* first_sector, uint32_t* size);
int ps2_mod_disc_read(void* md, uint32_t first_sector, uint32_t count, void* dest);

uint64_t ps2_mod_disc_hits(const Ps2ModDisc* md);
uint32_t ps2_mod_disc_replaced(const Ps2ModDisc* md);

/* Lays the switched-on mods' file replacements over the disc, lowest priority
 * first: each file's declared size is checked against its archive entry's
 * room before the file is read, and no more than that is read. One line per
 * file on log ("runner: mod ID: ..."). Returns the overlay, made at the first
 * file asked for; NULL when no mod replaces a file or it cannot be made. */
Ps2ModDisc* ps2_mods_lay_files(Ps2Mod* mods, uint32_t count, void* disc, Ps2DiscFindFn find, Ps2DiscReadFn read,
                               uint32_t sectors, FILE* log);

/* ---- Texture place naming (tvk_texplaces.h, in the grafts library) ---- */

/* Names the pack's place-named entries from the game's texture archives;
 * returns the number named. */
unsigned tvk_texplaces_name(Ps2Disc* disc, Ps2TexPack* pack, FILE* log);

#ifdef __cplusplus
}
#endif

#endif
