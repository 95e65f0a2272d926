/* Memory cards on the host: one image file per card in the card folder, the
 * crash-safe save through ".tmp" and ".bak" companions, loading with recovery,
 * file stamps, the folder lock "cards.lock" and the card clock.
 * Nothing here prints; every failure is a result code. */
#ifndef PS2_MCARD_HOST_H
#define PS2_MCARD_HOST_H

#include "iop/card/ps2_mcard.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The card clock: the entry time without its leading byte. */
typedef struct Ps2McardClock {
    uint8_t second, minute, hour, day, month;
    uint8_t unused;
    uint16_t year;
} Ps2McardClock;

/* One state of a file; all zero when the file cannot be examined. */
typedef struct Ps2McardStamp {
    uint32_t exists;
    int64_t size;
    int64_t mtime_ns;
    int64_t ctime_ino; /* change time in nanoseconds XOR inode number */
} Ps2McardStamp;

typedef struct Ps2McardLock Ps2McardLock;

/* XDG_DATA_HOME + "/norvane/memcards", else HOME + "/.local/share/norvane/memcards";
 * 1 when the text fits the buffer. */
int ps2_mcard_default_dir(char* buf, size_t cap);
/* folder/card<port>.ps2; 1 when it fits. */
int ps2_mcard_path(const char* folder, int port, char* buf, size_t cap);

/* 0 saved (dirty cleared), -1 path too long, -2 input/output failure (errno
 * tells why in both). The previous card is kept as ".bak"; a failure leaves
 * it in place. */
int ps2_mcard_save(Ps2Mcard* card, const char* path);
/* The same; with rotate 0 the file at path is replaced and ".bak" left alone
 * (the runner rotates once a run, and never a card that failed the check). */
int ps2_mcard_save_to(Ps2Mcard* card, const char* path, int rotate);
/* 0 loaded, -2 cannot open or read (errno tells why), -3 not exactly the
 * image size, -4 out of memory. */
int ps2_mcard_load_file(Ps2Mcard* card, const char* path);
/* 0 loaded, 1 created a new formatted card, 2 restored from ".bak" (the
 * damaged file kept as ".bad"), 3 restored from a complete ".tmp" (the same),
 * -1 path problem, -2 input/output failure, -3 wrong size without a usable
 * backup, -4 out of memory. */
int ps2_mcard_load_or_create(Ps2Mcard* card, const char* folder, int port, const Ps2McardClock* clock);

/* What taking a card into a port found, for the runner's line. */
typedef struct Ps2McardTaken {
    int32_t damaged;      /* the card in memory failed the check and is used as it is */
    int32_t backup_unused; /* a good ".bak" left unused: no free name to keep the damaged card under */
    int32_t no_room;      /* the card could not be written into the folder; err tells why */
    int32_t err;
    char card_reason[192];   /* why card<port>.ps2 failed the check; empty when it passed */
    char backup_reason[192]; /* why ".bak" could not be used; empty when there is none */
    char kept[64];           /* the name the damaged card is kept under (result 4) */
    char restored[64];       /* card<port>.ps2 was missing and came back from this file (result 0) */
} Ps2McardTaken;

/* load_or_create, then the check of the card (ps2_mcard_check). Its results,
 * and: 4 the card failed the check and ".bak" passed: ".bak" is copied to the
 * card path and used, the damaged card kept as ".damaged" (".damaged.2" and on
 * when that name is taken; it is never deleted); 5 the card failed the check
 * and no backup passes: the card is used as it is. A card of the wrong size
 * is restored only from a ".bak" that passes (else -3, both reasons given).
 * When the folder cannot take the card (a failed create, restore or copy),
 * no_room is set with the errno value. taken may be null. */
int ps2_mcard_take(Ps2Mcard* card, const char* folder, int port, const Ps2McardClock* clock, Ps2McardTaken* taken);

/* Returns stamp->exists. */
int ps2_mcard_stamp(const char* path, Ps2McardStamp* stamp);
int ps2_mcard_stamp_equal(const Ps2McardStamp* a, const Ps2McardStamp* b);

/* Holds a write record lock on folder/cards.lock (creating the folder when it
 * is missing); null when another process holds it or the file cannot be used. */
Ps2McardLock* ps2_mcard_lock(const char* folder);
/* The same with the reason: 0 with the lock in *out, PS2_MCARD_LOCK_HELD when
 * another process holds it, else the errno value that makes the folder
 * unusable (it cannot be made, the lock file cannot be opened, a path is too
 * long, or the folder takes no new files). */
#define PS2_MCARD_LOCK_HELD (-1)
int ps2_mcard_lock_take(const char* folder, Ps2McardLock** out);
void ps2_mcard_unlock(Ps2McardLock* lock);

/* The card clock: the host's time as UTC + 9 hours. */
void ps2_mcard_now(Ps2McardClock* clock);
void ps2_mcard_clock_at(int64_t unix_seconds, Ps2McardClock* clock);
/* The entry time for a clock reading. */
void ps2_mcard_clock_time(const Ps2McardClock* clock, Ps2McardTime* time);

#ifdef __cplusplus
}
#endif

#endif
