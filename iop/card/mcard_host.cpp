// Card image files on the host. A save never writes over the card in place:
// it writes "<card>.tmp", syncs it, moves the old card to "<card>.bak" and
// renames the new one over the card, so at every moment one complete image
// is on the disk under a name that loading knows how to recover from.
#include "iop/card/ps2_mcard_host.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct Ps2McardLock {
    int fd;
};

namespace {

constexpr size_t kCardPathCap = 1023;  // a card path is shorter than this
constexpr size_t kSuffixPathCap = 1099; // a path with a suffix, and the lock path
constexpr size_t kFolderMax = 1023;
constexpr size_t kCopyPiece = 65536;

bool with_suffix(char* out, const char* path, const char* suffix) {
    int n = std::snprintf(out, kSuffixPathCap, "%s%s", path, suffix);
    return n > 0 && size_t(n) < kSuffixPathCap;
}

bool full_size_file(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == PS2_MCARD_IMAGE_BYTES;
}

bool write_all(int fd, const uint8_t* p, size_t n) {
    while (n) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w == 0)
            errno = EIO;
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Copies src to dst (created or truncated) and syncs it; dst is removed on failure.
bool copy_file(const char* src, const char* dst) {
    int in = open(src, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    int out = open(dst, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        close(in);
        unlink(dst);
        return false;
    }
    static_assert(kCopyPiece > 0);
    uint8_t* buf = static_cast<uint8_t*>(std::malloc(kCopyPiece));
    bool ok = buf != nullptr;
    while (ok) {
        ssize_t r = ::read(in, buf, kCopyPiece);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            ok = false;
        else if (r == 0)
            break;
        else
            ok = write_all(out, buf, size_t(r));
    }
    std::free(buf);
    close(in);
    if (ok && fsync(out) != 0)
        ok = false;
    if (close(out) != 0)
        ok = false;
    if (!ok)
        unlink(dst);
    return ok;
}

// errno tells why on failure; something other than a folder in the way is ENOTDIR.
bool make_folder(const char* path) {
    if (mkdir(path, 0755) == 0)
        return true;
    const int err = errno;
    struct stat st;
    if (stat(path, &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    errno = err;
    return false;
}

// Creates the folder and every folder above it.
bool make_folders(const char* folder) {
    size_t len = std::strlen(folder);
    if (len == 0 || len > kFolderMax) {
        errno = len ? ENAMETOOLONG : ENOENT;
        return false;
    }
    char buf[kFolderMax + 1];
    std::memcpy(buf, folder, len + 1);
    bool drive = len >= 2 && std::isalpha(static_cast<unsigned char>(buf[0])) && buf[1] == ':';
    for (size_t i = 1; i < len; ++i) {
        if (buf[i] != '/' && buf[i] != '\\')
            continue;
        if (drive && i == 2)
            continue;
        char sep = buf[i];
        buf[i] = 0;
        bool ok = make_folder(buf);
        buf[i] = sep;
        if (!ok)
            return false;
    }
    return make_folder(buf);
}

// Load, keeping the reason of a failed open in *err.
int load_file(Ps2Mcard* card, const char* path, int* err) {
    ps2_mcard_free(card);
    card->dirty = 0;
    *err = 0;
    errno = 0;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *err = errno;
        return -2;
    }
    // One byte more than an image, so that a longer file is noticed.
    uint8_t* buf = static_cast<uint8_t*>(std::malloc(PS2_MCARD_IMAGE_BYTES + 1));
    if (!buf) {
        close(fd);
        return -4;
    }
    size_t got = 0;
    bool failed = false;
    while (got < PS2_MCARD_IMAGE_BYTES + 1) {
        ssize_t r = ::read(fd, buf + got, PS2_MCARD_IMAGE_BYTES + 1 - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            failed = true;
            break;
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    close(fd);
    errno = 0;
    if (failed || got != PS2_MCARD_IMAGE_BYTES) {
        std::free(buf);
        return failed ? -2 : -3;
    }
    card->image = buf;
    return 0;
}

int64_t ns(const struct timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

} // namespace

extern "C" {

int ps2_mcard_default_dir(char* buf, size_t cap) {
    if (!buf || cap == 0)
        return 0;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    int n;
    if (xdg && *xdg)
        n = std::snprintf(buf, cap, "%s/norvane/memcards", xdg);
    else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return 0;
        n = std::snprintf(buf, cap, "%s/.local/share/norvane/memcards", home);
    }
    return n > 0 && size_t(n) < cap ? 1 : 0;
}

int ps2_mcard_path(const char* folder, int port, char* buf, size_t cap) {
    if (!folder || !buf || cap == 0)
        return 0;
    int n = std::snprintf(buf, cap, "%s%ccard%d.ps2", folder, '/', port);
    return n > 0 && size_t(n) < cap ? 1 : 0;
}

// A rename lives in the folder's own entries: until the folder reaches the
// disk, a power cut may bring back the card from before the save. Folders
// that cannot be synced (some file systems refuse) change nothing here.
static void sync_folder_of(const char* path) {
    const char* slash = std::strrchr(path, '/');
    std::string folder = slash ? std::string(path, slash == path ? 1 : size_t(slash - path)) : std::string(".");
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

int ps2_mcard_save(Ps2Mcard* card, const char* path) { return ps2_mcard_save_to(card, path, 1); }

int ps2_mcard_save_to(Ps2Mcard* card, const char* path, int rotate) {
    if (!card || !path) {
        errno = EINVAL;
        return -1;
    }
    char tmp[kSuffixPathCap], bak[kSuffixPathCap];
    if (!with_suffix(tmp, path, ".tmp") || !with_suffix(bak, path, ".bak")) {
        errno = ENAMETOOLONG;
        return -1;
    }
    if (!card->image) {
        errno = EINVAL;
        return -2;
    }
    // The reason of the first failing step survives the clean-up.
    auto fail = [&tmp](int err) {
        unlink(tmp);
        errno = err ? err : EIO;
        return -2;
    };
    int fd = open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(errno);
    errno = 0;
    bool ok = write_all(fd, card->image, PS2_MCARD_IMAGE_BYTES) && fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok)
        return fail(err);
    const bool rotated = rotate && full_size_file(path);
    if (rotated && rename(path, bak) != 0)
        return fail(errno);
    if (rename(tmp, path) != 0) {
        err = errno;
        // The card went to ".bak" already: put it back, so that the card
        // file stays what it was. Where even that fails, the complete ".tmp"
        // stays for the next start to recover from.
        if (!rotated || rename(bak, path) == 0)
            return fail(err);
        errno = err;
        return -2;
    }
    sync_folder_of(path);
    card->dirty = 0;
    return 0;
}

int ps2_mcard_load_file(Ps2Mcard* card, const char* path) {
    if (!card)
        return -2;
    if (!path) {
        ps2_mcard_free(card);
        card->dirty = 0;
        errno = EINVAL;
        return -2;
    }
    int err;
    int r = load_file(card, path, &err);
    if (r == -2 && err)
        errno = err;
    return r;
}

int ps2_mcard_load_or_create(Ps2Mcard* card, const char* folder, int port, const Ps2McardClock* clock) {
    if (!card)
        return -1;
    ps2_mcard_free(card);
    card->dirty = 0;
    if (!folder)
        return -1;
    char path[kCardPathCap], tmp[kSuffixPathCap], bak[kSuffixPathCap], bad[kSuffixPathCap];
    if (!ps2_mcard_path(folder, port, path, sizeof path) || !with_suffix(tmp, path, ".tmp") ||
        !with_suffix(bak, path, ".bak") || !with_suffix(bad, path, ".bad"))
        return -1;

    struct stat st;
    if (stat(path, &st) != 0 && errno == ENOENT) {
        // A link to a card that is not there (a drive not mounted): neither
        // a restored nor a new card may take the link's place.
        if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
            errno = ENOENT;
            return -2;
        }
        // A save was cut off between its two renames, or the card was lost:
        // bring back the newest complete image. When that fails, stop here
        // rather than create a blank card that a later save would rotate
        // over the backup.
        if (full_size_file(tmp)) {
            if (rename(tmp, path) != 0)
                return -2;
            sync_folder_of(path);
        } else if (full_size_file(bak)) {
            if (!copy_file(bak, tmp))
                return -2;
            if (rename(tmp, path) != 0) {
                unlink(tmp);
                return -2;
            }
            sync_folder_of(path);
        }
    }

    int err;
    int r = load_file(card, path, &err);
    if (r == -2 && err == ENOENT && lstat(path, &st) == 0 && S_ISLNK(st.st_mode))
        return -2;
    if (r == -3) {
        // The newest complete image wins, as for a missing card: a finished
        // ".tmp" (a save cut off between its renames) before the ".bak". The
        // ".bak" path saves, which would first truncate that ".tmp".
        if (full_size_file(tmp)) {
            if (rename(path, bad) == 0 && rename(tmp, path) == 0 && load_file(card, path, &err) == 0) {
                sync_folder_of(path);
                return 3;
            }
            ps2_mcard_free(card);
            return -2;
        }
        if (full_size_file(bak) && rename(path, bad) == 0 && load_file(card, bak, &err) == 0) {
            card->dirty = 1;
            if (ps2_mcard_save(card, path) == 0)
                return 2;
            ps2_mcard_free(card);
            return -2;
        }
        ps2_mcard_free(card);
        return -3;
    }
    if (r == -2) {
        if (err == ENOTDIR)
            return -1;
        if (err != ENOENT)
            return -2;
        if (!make_folders(folder))
            return -1;
        if (!ps2_mcard_init_blank(card))
            return -4;
        Ps2McardTime t;
        ps2_mcard_clock_time(clock, &t);
        ps2_mcard_format(card, &t);
        int s = ps2_mcard_save(card, path);
        if (s != 0) {
            ps2_mcard_free(card);
            card->dirty = 0;
            return s;
        }
        return 1;
    }
    return r;
}

int ps2_mcard_take(Ps2Mcard* card, const char* folder, int port, const Ps2McardClock* clock, Ps2McardTaken* taken) {
    Ps2McardTaken local;
    Ps2McardTaken* t = taken ? taken : &local;
    std::memset(t, 0, sizeof *t);
    if (!card || !folder)
        return ps2_mcard_load_or_create(card, folder, port, clock);
    char path[kCardPathCap], tmp[kSuffixPathCap], bak[kSuffixPathCap];
    if (!ps2_mcard_path(folder, port, path, sizeof path) || !with_suffix(tmp, path, ".tmp") ||
        !with_suffix(bak, path, ".bak"))
        return ps2_mcard_load_or_create(card, folder, port, clock);

    // The backup as the check sees it: 1 passes (loaded into *out), 0 not.
    auto backup = [&](Ps2Mcard* out) {
        struct stat st;
        if (stat(bak, &st) != 0)
            return 0;
        if (!S_ISREG(st.st_mode) || st.st_size != PS2_MCARD_IMAGE_BYTES) {
            std::snprintf(t->backup_reason, sizeof t->backup_reason, "%lld bytes instead of %d",
                          static_cast<long long>(st.st_size), int(PS2_MCARD_IMAGE_BYTES));
            return 0;
        }
        int err;
        if (load_file(out, bak, &err) != 0) {
            std::snprintf(t->backup_reason, sizeof t->backup_reason, "unreadable: %s", std::strerror(err ? err : EIO));
            return 0;
        }
        if (ps2_mcard_check(out, t->backup_reason, sizeof t->backup_reason) != 0) {
            ps2_mcard_free(out);
            return 0;
        }
        return 1;
    };

    struct stat st;
    const bool had_card = stat(path, &st) == 0;
    // A missing card comes back from a cut-off save first, then the backup
    // (as load_or_create brings it back): the runner says which.
    struct stat link;
    const char* from = had_card || (lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) ? nullptr
                       : full_size_file(tmp)                                        ? ".tmp"
                       : full_size_file(bak)                                        ? ".bak"
                                                                                    : nullptr;
    // A card of the wrong size is restored from the backup only when the
    // backup passes; a complete ".tmp" (a cut-off save) is tried first, as
    // load_or_create does, and checked below like any card.
    if (had_card && S_ISREG(st.st_mode) && st.st_size != PS2_MCARD_IMAGE_BYTES && !full_size_file(tmp)) {
        Ps2Mcard b{};
        const int ok = backup(&b);
        ps2_mcard_free(&b);
        if (!ok) {
            ps2_mcard_free(card);
            card->dirty = 0;
            std::snprintf(t->card_reason, sizeof t->card_reason, "%lld bytes instead of %d",
                          static_cast<long long>(st.st_size), int(PS2_MCARD_IMAGE_BYTES));
            return -3;
        }
    }
    errno = 0;
    int r = ps2_mcard_load_or_create(card, folder, port, clock);
    if (r < 0) {
        const int err = errno;
        // Nothing at the card's name after a failure: the folder did not take
        // the card (created, restored or copied back from ".bak"). A link to
        // a missing card is something, left as it is.
        if (r != -4 && lstat(path, &st) != 0 && errno == ENOENT) {
            t->no_room = 1;
            t->err = err ? err : EIO;
        }
        return r;
    }
    if (r == 0 && from)
        std::snprintf(t->restored, sizeof t->restored, "card%d.ps2%s", port, from);
    if (r == 1 || ps2_mcard_check(card, t->card_reason, sizeof t->card_reason) == 0) {
        t->card_reason[0] = 0;
        return r;
    }
    Ps2Mcard b{};
    if (!backup(&b)) {
        t->damaged = 1;
        return 5;
    }
    // Keep the damaged card under a name nobody uses yet, then put the
    // backup at the card's name (the backup itself stays as it is).
    char kept[kSuffixPathCap] = "";
    char suffix[32] = "";
    for (int n = 1; n < 100 && !kept[0]; ++n) {
        char name[kSuffixPathCap];
        std::snprintf(suffix, sizeof suffix, n == 1 ? ".damaged" : ".damaged.%d", n);
        if (with_suffix(name, path, suffix) && lstat(name, &st) != 0 && errno == ENOENT)
            std::memcpy(kept, name, sizeof kept);
    }
    if (!kept[0] || rename(path, kept) != 0) {
        // No name to keep it under: the damaged card stays where it is.
        ps2_mcard_free(&b);
        t->backup_unused = 1;
        t->damaged = 1;
        return 5;
    }
    b.dirty = 1;
    if (ps2_mcard_save_to(&b, path, 0) != 0) {
        const int err = errno;
        ps2_mcard_free(&b);
        rename(kept, path);
        ps2_mcard_free(card);
        card->dirty = 0;
        t->no_room = 1;
        t->err = err ? err : EIO;
        return -2;
    }
    ps2_mcard_free(card);
    *card = b;
    std::snprintf(t->kept, sizeof t->kept, "card%d.ps2%s", port, suffix);
    return 4;
}

int ps2_mcard_stamp(const char* path, Ps2McardStamp* stamp) {
    if (!stamp)
        return 0;
    std::memset(stamp, 0, sizeof *stamp);
    struct stat st;
    if (!path || stat(path, &st) != 0)
        return 0;
    stamp->exists = 1;
    stamp->size = int64_t(st.st_size);
    stamp->mtime_ns = ns(st.st_mtim);
    stamp->ctime_ino = ns(st.st_ctim) ^ int64_t(st.st_ino);
    return 1;
}

int ps2_mcard_stamp_equal(const Ps2McardStamp* a, const Ps2McardStamp* b) {
    return a->exists == b->exists && a->size == b->size && a->mtime_ns == b->mtime_ns &&
           a->ctime_ino == b->ctime_ino;
}

int ps2_mcard_lock_take(const char* folder, Ps2McardLock** out) {
    if (!out)
        return EINVAL;
    *out = nullptr;
    if (!folder || !*folder)
        return ENOENT;
    char path[kSuffixPathCap];
    int n = std::snprintf(path, sizeof path, "%s%ccards.lock", folder, '/');
    if (n <= 0 || size_t(n) >= sizeof path)
        return ENAMETOOLONG;
    // On a first run the folder does not exist yet; the lock comes before the card.
    const int made = make_folders(folder) ? 0 : errno;
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that could not be made says more than the missing lock file.
        return made && errno == ENOENT ? made : errno;
    }
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file
    if (fcntl(fd, F_SETLK, &fl) != 0) {
        const int err = errno;
        close(fd);
        return err == EACCES || err == EAGAIN ? PS2_MCARD_LOCK_HELD : err;
    }
    // Every save writes new files beside the card: a folder that takes none
    // would lose them all.
    if (access(folder, W_OK | X_OK) != 0) {
        const int err = errno;
        close(fd);
        return err;
    }
    auto* lock = static_cast<Ps2McardLock*>(std::malloc(sizeof(Ps2McardLock)));
    if (!lock) {
        close(fd);
        return ENOMEM;
    }
    lock->fd = fd;
    *out = lock;
    return 0;
}

Ps2McardLock* ps2_mcard_lock(const char* folder) {
    Ps2McardLock* lock = nullptr;
    ps2_mcard_lock_take(folder, &lock);
    return lock;
}

void ps2_mcard_unlock(Ps2McardLock* lock) {
    if (!lock)
        return;
    close(lock->fd);
    std::free(lock);
}

void ps2_mcard_clock_at(int64_t unix_seconds, Ps2McardClock* clock) {
    if (!clock)
        return;
    time_t t = time_t(unix_seconds + 9 * 3600);
    struct tm tm;
    std::memset(clock, 0, sizeof *clock);
    if (!gmtime_r(&t, &tm))
        return;
    clock->second = uint8_t(tm.tm_sec);
    clock->minute = uint8_t(tm.tm_min);
    clock->hour = uint8_t(tm.tm_hour);
    clock->day = uint8_t(tm.tm_mday);
    clock->month = uint8_t(tm.tm_mon + 1);
    clock->year = uint16_t(tm.tm_year + 1900);
}

void ps2_mcard_now(Ps2McardClock* clock) { ps2_mcard_clock_at(int64_t(std::time(nullptr)), clock); }

void ps2_mcard_clock_time(const Ps2McardClock* clock, Ps2McardTime* time) {
    if (!time)
        return;
    std::memset(time, 0, sizeof *time);
    if (!clock)
        return;
    time->second = clock->second;
    time->minute = clock->minute;
    time->hour = clock->hour;
    time->day = clock->day;
    time->month = clock->month;
    time->year = clock->year;
}

} // extern "C"
