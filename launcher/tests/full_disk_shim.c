/* Test-only: preloaded into corvel, it makes the disk full from the Nth write
 * into a regular file on (TVK_FULL_AT=N): that write and every later one fail
 * with ENOSPC, as on a disk that filled up. Writes to pipes and terminals pass.
 * The count of writes that reached a file is printed at exit when
 * TVK_FULL_COUNT is set, so that a test can try every N of a flow. The
 * variables are dropped at load, so corvel's children run without the shim. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static long full_at = 0;
static long writes = 0;
static int report = 0;

static void report_count(void) {
    if (report)
        fprintf(stderr, "full-disk shim: %ld writes\n", writes);
}

__attribute__((constructor)) static void shim_start(void) {
    const char* at = getenv("TVK_FULL_AT");
    full_at = at ? strtol(at, NULL, 10) : 0;
    report = getenv("TVK_FULL_COUNT") != NULL;
    unsetenv("TVK_FULL_AT");
    unsetenv("TVK_FULL_COUNT");
    unsetenv("LD_PRELOAD");
    atexit(report_count);
}

/* True when this write into fd is to fail. */
static int disk_full(int fd) {
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    ++writes;
    return full_at > 0 && writes >= full_at;
}

ssize_t write(int fd, const void* buf, size_t n) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (n && disk_full(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, buf, n);
}

size_t fwrite(const void* buf, size_t size, size_t count, FILE* f) {
    static size_t (*real)(const void*, size_t, size_t, FILE*);
    if (!real)
        real = (size_t(*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
    if (size && count && disk_full(fileno(f))) {
        errno = ENOSPC;
        return 0;
    }
    return real(buf, size, count, f);
}
