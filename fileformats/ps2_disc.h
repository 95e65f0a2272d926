/* The player's disc image: open once, find files by path, read 2,048-byte
 * sectors, close. Plain C interface; nothing is thrown across it. */
#ifndef PS2_DISC_H
#define PS2_DISC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2Disc Ps2Disc;

/* Opens and validates the image (32 directory levels, 1,000,000 entries,
 * 16 MiB of directory data). On failure returns NULL and, when err is not
 * NULL and err_cap is not 0, writes the reason, cut to err_cap - 1 bytes. */
Ps2Disc* ps2_disc_open(const char* path, char* err, size_t err_cap);

/* Frees the disc and closes its file; NULL is accepted. */
void ps2_disc_close(Ps2Disc* disc);

/* Volume size in 2,048-byte sectors; 0 for NULL. */
uint32_t ps2_disc_sectors(const Ps2Disc* disc);

/* 1 when path names a file (case ignored, leading '/' optional), with its
 * first sector and byte size stored where the pointers are not NULL;
 * 0 for a directory, a missing path or a NULL argument, writing nothing. */
int ps2_disc_find(const Ps2Disc* disc, const char* path, uint32_t* lba, uint32_t* size);

/* Copies count sectors from sector lba into dst (count * 2,048 bytes).
 * 0 when the range passes the volume or the file, or the read fails. */
int ps2_disc_read(const Ps2Disc* disc, uint32_t lba, uint32_t count, void* dst);

#ifdef __cplusplus
}
#endif

#endif
