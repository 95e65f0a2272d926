/* The 8 MiB memory card: the raw image (pages with spare areas and ECC), its
 * FAT file system, and the file operations that the memory card server runs
 * on an image in memory. Plain C interface; nothing prints, nothing throws.
 * All multi-byte fields on the card are little-endian. */
#ifndef PS2_MCARD_H
#define PS2_MCARD_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PS2_MCARD_PAGE_DATA = 512,
    PS2_MCARD_PAGE_BYTES = 528, /* data, then a 16-byte spare area */
    PS2_MCARD_PAGES = 16384,
    PS2_MCARD_BLOCK_PAGES = 16,
    PS2_MCARD_BLOCKS = 1024,
    PS2_MCARD_CLUSTER_BYTES = 1024,
    PS2_MCARD_CLUSTERS = 8192,
    PS2_MCARD_IMAGE_BYTES = 8650752, /* 16,384 x 528 */
    PS2_MCARD_ENTRY_BYTES = 512,
    PS2_MCARD_ROW_BYTES = 64,
    PS2_MCARD_NAME_BYTES = 32,
};

/* Entry mode bits. */
enum {
    PS2_MCARD_READ = 0x0001,
    PS2_MCARD_WRITE = 0x0002,
    PS2_MCARD_EXECUTE = 0x0004,
    PS2_MCARD_PROTECTED = 0x0008,
    PS2_MCARD_FILE = 0x0010,
    PS2_MCARD_DIR = 0x0020,
    PS2_MCARD_CLOSED = 0x0080,
    PS2_MCARD_CREATED = 0x0400,
    PS2_MCARD_HIDDEN = 0x2000,
    PS2_MCARD_EXISTS = 0x8000,
};

/* Open flags. */
enum {
    PS2_MCARD_O_READ = 0x0001,
    PS2_MCARD_O_WRITE = 0x0002,
    PS2_MCARD_O_MKDIR = 0x0040,
    PS2_MCARD_O_CREATE = 0x0200, /* create a file; implies write */
    PS2_MCARD_O_MODE_BITS = 0x1800,
};

/* Result codes of the file operations, as the game's card library sees them. */
enum {
    PS2_MCARD_FULL = -3,
    PS2_MCARD_NOENT = -4,
    PS2_MCARD_DENIED = -5,
    PS2_MCARD_NOTEMPTY = -6,
    PS2_MCARD_NOSLOT = -7,
    PS2_MCARD_LOST = -31,
    PS2_MCARD_NOREMOVE = -43,
    PS2_MCARD_DAMAGED = -100,
    PS2_MCARD_UNSUPPORTED = -101,
};

/* One memory card. image is null when no card is inserted; every change sets
 * dirty, only a successful save clears it. */
typedef struct Ps2Mcard {
    uint8_t* image;
    int32_t dirty;
} Ps2Mcard;

/* A time as entries store it: 8 bytes, the first one 0. */
typedef struct Ps2McardTime {
    uint8_t zero;
    uint8_t second, minute, hour, day, month;
    uint16_t year;
} Ps2McardTime;

/* Card geometry read by probe, plus the current directory (0, 0 = root). */
typedef struct Ps2McardInfo {
    uint32_t clusters_per_card;
    uint32_t alloc_offset;
    uint32_t alloc_end;
    uint32_t root_cluster;
    uint32_t backup_block1;
    uint32_t backup_block2;
    uint32_t ifc_list[32];
    int32_t bad_blocks[32];
    uint32_t max_alloc;
    uint32_t cur_cluster;
    uint32_t cur_entry;
} Ps2McardInfo;

/* One open-file slot; the slot number is the guest's descriptor. */
typedef struct Ps2McardFile {
    uint8_t open;
    uint8_t readable, writable;
    uint8_t is_dir;
    uint8_t modified;
    uint8_t port;
    uint32_t position;
    uint32_t size;
    int32_t first_cluster;
    uint32_t dir_cluster, dir_entry;       /* the file's own entry */
    uint32_t holder_cluster, holder_entry; /* the entry of the directory holding it */
} Ps2McardFile;

/* A directory listing in progress (directory -1 = none). */
typedef struct Ps2McardDirScan {
    int32_t dir_cluster;
    int32_t next;
    int32_t count;
    int32_t pattern_offset;
} Ps2McardDirScan;

/* ---- image ---- */

/* Replaces any image with one of erased bytes (0xFF); dirty 0. 0 when out of memory. */
int ps2_mcard_init_blank(Ps2Mcard* card);
/* Replaces any image with a copy of bytes; 0 unless size is the image size. */
int ps2_mcard_init_image(Ps2Mcard* card, const void* bytes, size_t size);
void ps2_mcard_free(Ps2Mcard* card);

/* The three ECC bytes of 128 data bytes. */
void ps2_mcard_ecc(const uint8_t data[128], uint8_t ecc[3]);
/* The column-parity mask of one byte, bit 7 = the byte's odd parity. */
uint8_t ps2_mcard_ecc_entry(uint8_t byte);

/* The page's 528 bytes, or null above the last page or without an image. */
uint8_t* ps2_mcard_page(Ps2Mcard* card, uint32_t page);
/* Copies 512 data bytes into the page and rewrites its spare area. */
int ps2_mcard_write_page(Ps2Mcard* card, uint32_t page, const uint8_t data[512]);
int ps2_mcard_erase_block(Ps2Mcard* card, uint32_t block);

void ps2_mcard_format(Ps2Mcard* card, const Ps2McardTime* time);
/* 0 valid, -2 not a valid formatted card. */
int ps2_mcard_probe(const Ps2Mcard* card, Ps2McardInfo* info);
/* The check of a card taken into a port: the superblock, the whole FAT and
 * every live chain (directories and files) as the card server follows them,
 * with no cluster of a chain free or in two chains. 0 passes; -2 fails, with
 * a one-line English reason in reason (cap bytes, may be null). */
int ps2_mcard_check(const Ps2Mcard* card, char* reason, size_t cap);
/* Free clusters, or -100 when the FAT cannot be walked. */
int ps2_mcard_free_clusters(const Ps2Mcard* card, const Ps2McardInfo* info);

/* ---- file operations ---- */

/* Entry index of the directory starting at first_cluster, or null. */
uint8_t* ps2_mcard_dir_entry(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t first_cluster, uint32_t index);
int ps2_mcard_match(const char* name, const char* pattern);
int ps2_mcard_checkpath(const char* text);

/* Rows of 64 bytes; limit -1 counts the matches only. */
int ps2_mcard_getdir(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardDirScan* scan, const char* path, int cont,
                     int limit, uint8_t* rows);
int ps2_mcard_open(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardFile files[3], int port, const char* path,
                   uint32_t flags, const Ps2McardTime* time);
int ps2_mcard_read(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file, void* dst, uint32_t length);
int ps2_mcard_write(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file, const void* src,
                    uint32_t length, const Ps2McardTime* time);
int ps2_mcard_update_entry(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file,
                           const Ps2McardTime* time);
int ps2_mcard_delete(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardFile files[3], int port, const char* path,
                     uint32_t flags);
int ps2_mcard_setinfo(Ps2Mcard* card, Ps2McardInfo* info, const char* path, const uint8_t row[64], uint32_t flags);
/* On success out holds the new absolute path (at most 1,023 bytes and a zero). */
int ps2_mcard_chdir(Ps2Mcard* card, Ps2McardInfo* info, const char* path, char out[1024]);
int ps2_mcard_entspace(Ps2Mcard* card, Ps2McardInfo* info, const char* path);

#ifdef __cplusplus
}
#endif

#endif
