/* Zip archive reader: single-disk archives, zip64 included, held in memory or
 * in a file. The central directory is read once at open into a plain array;
 * members are extracted one at a time into a fresh allocation and checked
 * against their CRC-32. Only stored and deflate members are extracted, and
 * encrypted ones never. Nothing is printed: failures are a 0 or null result.
 *
 * Extraction only reads the handle, so several threads may extract from one
 * open handle at once (a file archive is reopened by name on every call). */
#ifndef TVK_FILEFORMATS_ZIP_H
#define TVK_FILEFORMATS_ZIP_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Set in Ps2ZipEntry.method for an encrypted member. */
#define PS2_ZIP_ENCRYPTED 0x10000u

typedef struct Ps2ZipEntry {
    char name[256];     /* 1 to 255 bytes, zero-terminated */
    uint32_t method;    /* compression method (low 16 bits), PS2_ZIP_ENCRYPTED */
    uint32_t crc;       /* CRC-32 of the uncompressed data */
    uint32_t comp_size; /* 0xFFFFFFFF when the true size does not fit */
    uint32_t size;      /* uncompressed; 0xFFFFFFFF likewise */
    uint64_t offset;    /* of the member's local header */
    uint8_t is_dir;     /* the name ends with "/" */
} Ps2ZipEntry;

/* All zero is the closed state. */
typedef struct Ps2Zip {
    const uint8_t* data;  /* caller's memory for a memory archive, else null */
    char* path;           /* own copy of the file name for a file archive, else null */
    uint64_t size;        /* archive length (for a file: at open) */
    Ps2ZipEntry* entries; /* owned */
    uint32_t count;
} Ps2Zip;

/* Opens an archive held in memory, which must stay valid and unchanged while
 * the handle is open. 1 on success; 0 with *zip all zero otherwise. */
int ps2_zip_open(Ps2Zip* zip, const void* data, size_t size);

/* Opens an archive file; it is read at open and reopened for each extraction.
 * 1 on success; 0 with *zip all zero otherwise. */
int ps2_zip_open_file(Ps2Zip* zip, const char* path);

/* Frees what the handle owns and zeroes it; harmless on a zeroed handle. */
void ps2_zip_close(Ps2Zip* zip);

/* The uncompressed bytes of entry `index` (entries[index].size of them, at
 * least one byte allocated), to be released with free(); null when the entry
 * cannot be extracted: a folder, bigger than max_size, encrypted, a method
 * other than stored or deflate, unknown sizes, or damaged data. */
uint8_t* ps2_zip_extract(const Ps2Zip* zip, uint32_t index, size_t max_size);

/* The first bytes of entry `index`, up to n of them, into out (n at most
 * 65536): what its header says before the member is unpacked whole. Reads at
 * most 64 KiB of the member's packed data and checks no CRC (the member is
 * not read to its end). Returns the bytes written, fewer than n only when the
 * member is shorter; -1 when the entry cannot be extracted (as for
 * ps2_zip_extract, without its size limit) or its data are damaged. */
long ps2_zip_extract_head(const Ps2Zip* zip, uint32_t index, uint8_t* out, size_t n);

/* 1 when a member name may be used as a relative path, else 0. */
int ps2_zip_safe_name(const char* name);

#ifdef __cplusplus
}
#endif

#endif
