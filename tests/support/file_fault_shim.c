/* A test-only library for LD_PRELOAD: it counts the calls that change files
 * under one folder (open for writing, write, fsync, close, rename, unlink,
 * mkdir, and the fsync and close of the folder itself) and, at the Nth of them, ends the process with SIGKILL or makes the
 * call fail, so that every point of a save can be reached without timing.
 *
 *   TVK_FAULT_DIR    the folder whose files are watched (a path prefix)
 *   TVK_FAULT_LOG    a file that receives one line per call: "N name path"
 *   TVK_FAULT_AT     N, counted from 1; 0 or unset: only count
 *   TVK_FAULT_DO     "kill" (default) or "fail"
 *   TVK_FAULT_ERRNO  errno value of a failing call (default ENOSPC)
 *   TVK_FAULT_ONWARD "1": every call from the Nth on fails, as a disk that
 *                    stays full
 *   TVK_FAULT_SEED   a kill at a write first writes a part of the bytes, as
 *                    much as this seed draws (default 1)
 *   TVK_FAULT_KIND   only calls of this name are counted ("write", ...)
 *
 * Reads are never counted: they change nothing a crash could break. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#define MAX_FDS 4096

static char watched_dir[4096];
static size_t watched_len;
static int log_fd = -1;
static long fault_at;
static int fault_fail;
static int fault_errno = ENOSPC;
static int fault_onward;
static uint64_t seed = 1;
static char only_kind[32];
static long calls;
static unsigned char tracked[MAX_FDS];
static int ready;

static void setup(void) {
    if (ready)
        return;
    ready = 1;
    const char* d = getenv("TVK_FAULT_DIR");
    if (d && *d && strlen(d) < sizeof watched_dir) {
        strcpy(watched_dir, d);
        watched_len = strlen(watched_dir);
        while (watched_len > 1 && watched_dir[watched_len - 1] == '/')
            watched_dir[--watched_len] = 0;
    }
    const char* v = getenv("TVK_FAULT_AT");
    fault_at = v ? strtol(v, NULL, 10) : 0;
    v = getenv("TVK_FAULT_DO");
    fault_fail = v && strcmp(v, "fail") == 0;
    v = getenv("TVK_FAULT_ERRNO");
    if (v && *v)
        fault_errno = (int)strtol(v, NULL, 10);
    v = getenv("TVK_FAULT_ONWARD");
    fault_onward = v && v[0] == '1';
    v = getenv("TVK_FAULT_SEED");
    if (v && *v)
        seed = strtoull(v, NULL, 10);
    v = getenv("TVK_FAULT_KIND");
    if (v && strlen(v) < sizeof only_kind)
        strcpy(only_kind, v);
    v = getenv("TVK_FAULT_LOG");
    if (v && *v)
        log_fd = (int)syscall(SYS_openat, AT_FDCWD, v, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static int watched(const char* path) {
    setup();
    if (!watched_len || !path)
        return 0;
    return strncmp(path, watched_dir, watched_len) == 0 && (path[watched_len] == '/' || path[watched_len] == 0);
}

static int is_tracked(int fd) {
    setup();
    return fd >= 0 && fd < MAX_FDS && tracked[fd];
}

static void log_line(long n, const char* name, const char* path) {
    if (log_fd < 0)
        return;
    if (path && watched_len && strncmp(path, watched_dir, watched_len) == 0 && path[watched_len] == '/')
        path += watched_len + 1;
    char line[4200];
    int len = snprintf(line, sizeof line, "%ld %s %s\n", n, name, path ? path : "");
    if (len > 0)
        syscall(SYS_write, log_fd, line, (size_t)len < sizeof line ? (size_t)len : sizeof line - 1);
}

/* 0: go on; 1: the call fails with fault_errno; a kill does not return. */
enum { GO, FAIL, KILL };
static int count(const char* name, const char* path) {
    if (only_kind[0] && strcmp(only_kind, name) != 0)
        return GO;
    long n = ++calls;
    log_line(n, name, path);
    if (fault_at <= 0 || n < fault_at || (n > fault_at && !fault_onward))
        return GO;
    return fault_fail ? FAIL : KILL;
}

static void die(void) {
    syscall(SYS_kill, getpid(), SIGKILL);
    for (;;)
        pause();
}

static int fail(void) {
    errno = fault_errno;
    return -1;
}

/* Counts the call; a kill ends the process here. 1 when the call is to fail. */
static int refused(const char* name, const char* path) {
    int what = count(name, path);
    if (what == KILL)
        die();
    return what == FAIL;
}

#define REAL(ret, name, ...)                                                                                           \
    static ret (*real_##name)(__VA_ARGS__);                                                                            \
    if (!real_##name)                                                                                                  \
    real_##name = (ret(*)(__VA_ARGS__))dlsym(RTLD_NEXT, #name)

static char fd_names[MAX_FDS][128];

static int opened(int fd, const char* path) {
    if (fd >= 0 && fd < MAX_FDS) {
        tracked[fd] = 1;
        snprintf(fd_names[fd], sizeof fd_names[fd], "%s", strrchr(path, '/') ? strrchr(path, '/') + 1 : path);
    }
    return fd;
}

static int open_common(const char* path, int flags, mode_t mode, int (*real)(const char*, int, ...)) {
    const int writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    /* A folder opened to sync its entries: the open changes nothing, its
     * fsync is counted. */
    if (!writes && (flags & O_DIRECTORY) && watched(path))
        return opened(real(path, flags, mode), path);
    if (writes && watched(path)) {
        if (refused("open", path))
            return fail();
        return opened(real(path, flags, mode), path);
    }
    return real(path, flags, mode);
}

/* Both opens: the mode argument is there only with O_CREAT or O_TMPFILE. */
#define OPEN_SHIM(name)                                                                                                \
    int name(const char* path, int flags, ...) {                                                                       \
        mode_t mode = 0;                                                                                               \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                           \
            va_list ap;                                                                                                \
            va_start(ap, flags);                                                                                       \
            mode = (mode_t)va_arg(ap, int);                                                                            \
            va_end(ap);                                                                                                \
        }                                                                                                              \
        REAL(int, name, const char*, int, ...);                                                                        \
        return open_common(path, flags, mode, real_##name);                                                            \
    }
OPEN_SHIM(open)
OPEN_SHIM(open64)

ssize_t write(int fd, const void* buf, size_t n) {
    REAL(ssize_t, write, int, const void*, size_t);
    if (is_tracked(fd)) {
        int what = count("write", fd_names[fd]);
        if (what == FAIL)
            return fail();
        if (what == KILL) {
            /* A part of the bytes reaches the file first, as when the
             * process dies inside a long write. */
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            size_t part = n > 1 ? (size_t)((seed >> 33) % n) : 0;
            if (part)
                real_write(fd, buf, part);
            die();
        }
    }
    return real_write(fd, buf, n);
}

int fsync(int fd) {
    REAL(int, fsync, int);
    if (is_tracked(fd)) {
        if (refused("fsync", fd_names[fd]))
            return fail();
    }
    return real_fsync(fd);
}

int close(int fd) {
    REAL(int, close, int);
    if (is_tracked(fd)) {
        tracked[fd] = 0;
        if (refused("close", fd_names[fd])) {
            real_close(fd);
            return fail();
        }
    }
    return real_close(fd);
}

int rename(const char* from, const char* to) {
    REAL(int, rename, const char*, const char*);
    if (watched(from) || watched(to)) {
        char both[8300];
        snprintf(both, sizeof both, "%s -> %s", strrchr(from, '/') ? strrchr(from, '/') + 1 : from,
                 strrchr(to, '/') ? strrchr(to, '/') + 1 : to);
        if (refused("rename", both))
            return fail();
    }
    return real_rename(from, to);
}

int unlink(const char* path) {
    REAL(int, unlink, const char*);
    if (watched(path)) {
        if (refused("unlink", path))
            return fail();
    }
    return real_unlink(path);
}

int mkdir(const char* path, mode_t mode) {
    REAL(int, mkdir, const char*, mode_t);
    if (watched(path)) {
        if (refused("mkdir", path))
            return fail();
    }
    return real_mkdir(path, mode);
}
