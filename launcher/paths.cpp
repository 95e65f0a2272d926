// Path helpers, the tool and data folders, and the carry-over from the
// launcher's older data folder.
#include "launcher/launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

bool path_join(char* dst, size_t capacity, const char* a, const char* b) {
    if (capacity == 0)
        return false;
    size_t la = std::strlen(a);
    bool slash = la == 0 || a[la - 1] != '/';
    int n = std::snprintf(dst, capacity, "%s%s%s", a, slash ? "/" : "", b);
    return n >= 0 && static_cast<size_t>(n) < capacity;
}

bool path_is_root(const char* p) {
    if (std::strcmp(p, "/") == 0)
        return true;
    bool letter = (p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z');
    return letter && p[1] == ':' && (p[2] == 0 || (p[2] == '/' && p[3] == 0));
}

void path_strip_slashes(char* p) {
    size_t n = std::strlen(p);
    while (n > 1 && p[n - 1] == '/' && !path_is_root(p))
        p[--n] = 0;
}

void path_slashes(char* p) {
    for (; *p; ++p)
        if (*p == '\\')
            *p = '/';
}

void path_dirname(char* p) {
    if (path_is_root(p))
        return;
    path_strip_slashes(p);
    char* last = std::strrchr(p, '/');
    if (!last) {
        p[0] = 0;
        return;
    }
    if (last == p) {
        p[1] = 0;
        return;
    }
    bool drive = last == p + 2 && p[1] == ':';
    last[drive ? 1 : 0] = 0;
}

static bool path_type(const char* path, SDL_PathType type) {
    SDL_PathInfo info;
    return SDL_GetPathInfo(path, &info) && info.type == type;
}
bool is_file(const char* path) { return path_type(path, SDL_PATHTYPE_FILE); }
bool is_dir(const char* path) { return path_type(path, SDL_PATHTYPE_DIRECTORY); }

static void copy_cut(char* dst, size_t cap, const char* src) { std::snprintf(dst, cap, "%s", src); }

bool tool_paths_find(ToolPaths* paths, char* reason, size_t reason_cap) {
    std::memset(paths, 0, sizeof *paths);
    const char* base = SDL_GetBasePath();
    if (!base) {
        std::snprintf(reason, reason_cap, "dossier du lanceur introuvable: %s", SDL_GetError());
        return false;
    }
    copy_cut(paths->package, kPathCap, base);
    path_strip_slashes(paths->package);

    char probe[kPathCap];
    path_join(paths->tools, kPathCap, paths->package, "bin");
    path_join(probe, kPathCap, paths->tools, "halvard");
    if (!is_file(probe))
        copy_cut(paths->tools, kPathCap, paths->package);
    const char* tools_env = SDL_getenv("PS2_LAUNCHER_TOOLS");
    if (tools_env && *tools_env) {
        // Cut, the path would name another folder, whose programs would run.
        if (std::strlen(tools_env) >= kPathCap) {
            std::snprintf(reason, reason_cap, "PS2_LAUNCHER_TOOLS trop long (au plus %zu caracteres)", kPathCap - 1);
            return false;
        }
        copy_cut(paths->tools, kPathCap, tools_env);
    }
    for (const char* tool : {"trennel", "quorrel", "halvard"}) {
        // A tool's path cut to fit would be another file.
        if (!path_join(probe, kPathCap, paths->tools, tool)) {
            std::snprintf(reason, reason_cap, "dossier des outils trop long: %.900s", paths->tools);
            return false;
        }
        if (!is_file(probe)) {
            std::snprintf(reason, reason_cap, "outil manquant: %s", probe);
            return false;
        }
    }

    path_join(paths->headers, kPathCap, paths->package, "include");
    if (!is_dir(paths->headers))
        copy_cut(paths->headers, kPathCap, "/src/engine");
    path_join(probe, kPathCap, paths->headers, "runtime/ps2_runtime.h");
    if (!is_file(probe)) {
        std::snprintf(reason, reason_cap, "en-tetes du moteur introuvables: %s", paths->headers);
        return false;
    }

    path_join(paths->compiler, kPathCap, paths->package, "toolchain/zig/zig");
    if (!is_file(paths->compiler))
        paths->compiler[0] = 0;

    char* pref = SDL_GetPrefPath("", "tvk-vesk-recomp");
    if (!pref) {
        std::snprintf(reason, reason_cap, "dossier de donnees: %s", SDL_GetError());
        return false;
    }
    copy_cut(paths->data, kPathCap, pref);
    SDL_free(pref);
    path_strip_slashes(paths->data);
    return true;
}

// ---- Files written whole ----

namespace {

// The file a write of `path` replaces: a link's target, so that a player's
// link to a file kept elsewhere stays a link.
void write_target(const char* path, char* out, size_t capacity) {
    char real[PATH_MAX];
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode) && realpath(path, real))
        std::snprintf(out, capacity, "%s", real);
    else
        std::snprintf(out, capacity, "%s", path);
}

int write_all(int fd, const char* p, size_t n) {
    while (n) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return w < 0 ? errno : EIO;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return 0;
}

// A new file beside `target`, with the mode of the file it replaces; -1 with
// errno set when it cannot be made.
int open_beside(const char* target, char* temp, size_t capacity) {
    if (std::snprintf(temp, capacity, "%s.XXXXXX", target) >= static_cast<int>(capacity)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd = mkostemp(temp, O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    mode_t mode = 0644;
    if (stat(target, &st) == 0)
        mode = st.st_mode & 07777;
    fchmod(fd, mode);
    return fd;
}

// Closes and puts the finished file in place; on any error the new file goes
// and the old one stays as it was.
int finish_beside(int fd, const char* temp, const char* target, int err) {
    if (!err && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && !err)
        err = errno;
    if (!err && rename(temp, target) != 0)
        err = errno;
    if (err)
        unlink(temp);
    return err;
}

}  // namespace

int save_file_replacing(const char* path, const void* data, size_t length) {
    char target[PATH_MAX], temp[PATH_MAX + 8];
    write_target(path, target, sizeof target);
    int fd = open_beside(target, temp, sizeof temp);
    if (fd < 0)
        return errno;
    return finish_beside(fd, temp, target, write_all(fd, static_cast<const char*>(data), length));
}

int copy_file_replacing(const char* from, const char* to) {
    int in = open(from, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return errno;
    struct stat st;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return EINVAL;
    }
    char target[PATH_MAX], temp[PATH_MAX + 8];
    write_target(to, target, sizeof target);
    int fd = open_beside(target, temp, sizeof temp);
    if (fd < 0) {
        int err = errno;
        close(in);
        return err;
    }
    int err = 0;
    static char buf[1 << 16];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            err = errno;
        if (n <= 0 || err)
            break;
        if ((err = write_all(fd, buf, static_cast<size_t>(n))) != 0)
            break;
    }
    close(in);
    return finish_beside(fd, temp, target, err);
}

// ---- Carry-over ----

namespace {
struct CopyJob {
    const char* dest;
    int depth;
    char* failure;  // the first failed copy's line, kept for the window
    size_t failure_cap;
};

void copy_failed(CopyJob* job, const char* from, const char* to, const char* why) {
    std::fprintf(stderr, "copie impossible: %s -> %s (%s)\n", from, to, why);
    if (job->failure && !job->failure[0])
        std::snprintf(job->failure, job->failure_cap, "copie impossible: %s (%s)", from, why);
}

// A failed copy leaves no part of the file behind, so a later start can try again.
bool copy_file_reporting(CopyJob* job, const char* from, const char* to) {
    int err = copy_file_replacing(from, to);
    if (err == 0)
        return true;
    copy_failed(job, from, to, std::strerror(err));
    return false;
}
}  // namespace

SDL_EnumerationResult SDLCALL migrate_copy_cb(void* user, const char* dirname, const char* fname) {
    CopyJob* job = static_cast<CopyJob*>(user);
    char from[kPathCap], to[kPathCap];
    if (!path_join(from, sizeof from, dirname, fname) || !path_join(to, sizeof to, job->dest, fname))
        return SDL_ENUM_CONTINUE;
    SDL_PathInfo info, there;
    if (!SDL_GetPathInfo(from, &info) || SDL_GetPathInfo(to, &there))
        return SDL_ENUM_CONTINUE;
    if (info.type == SDL_PATHTYPE_FILE) {
        copy_file_reporting(job, from, to);
    } else if (info.type == SDL_PATHTYPE_DIRECTORY && job->depth > 0) {
        if (!SDL_CreateDirectory(to)) {
            copy_failed(job, from, to, SDL_GetError());
            return SDL_ENUM_CONTINUE;
        }
        CopyJob inner{to, job->depth - 1, job->failure, job->failure_cap};
        SDL_EnumerateDirectory(from, migrate_copy_cb, &inner);
    }
    return SDL_ENUM_CONTINUE;
}

bool migrate_old_data(const char* data, char* failure, size_t failure_cap) {
    if (failure_cap)
        failure[0] = 0;
    char parent[kPathCap];
    copy_cut(parent, sizeof parent, data);
    char* last = std::strrchr(parent, '/');
    if (!last || last == parent)
        return true;
    *last = 0;
    char old[kPathCap];
    path_join(old, sizeof old, parent, "norvane/tvk-vesk");
    if (!is_dir(old))
        return true;
    static const struct {
        const char* name;
        bool folder;
    } kItems[] = {{"save", true}, {"launcher.ini", false}, {"display.ini", false}, {"mods", true},
                  {"gamecontrollerdb.txt", false}};
    for (const auto& item : kItems) {
        char from[kPathCap], to[kPathCap];
        path_join(from, sizeof from, old, item.name);
        path_join(to, sizeof to, data, item.name);
        SDL_PathInfo info, there;
        struct stat link;
        // A dangling link in the data folder is a name taken too: nothing is written through it.
        if (!SDL_GetPathInfo(from, &info) || SDL_GetPathInfo(to, &there) || lstat(to, &link) == 0)
            continue;
        const SDL_PathType want = item.folder ? SDL_PATHTYPE_DIRECTORY : SDL_PATHTYPE_FILE;
        if (info.type != want) {
            // A folder named launcher.ini, or a file named save, would stop the
            // launcher from saving its settings or the game its cards.
            std::fprintf(stderr, "corvel: %s n'est pas %s : pas repris\n", from,
                         item.folder ? "un dossier" : "un fichier");
            continue;
        }
        if (!item.folder) {
            CopyJob file{nullptr, 0, failure, failure_cap};
            copy_file_reporting(&file, from, to);
            continue;
        }
        // The folder is gathered under another name and takes its own only
        // once whole: a start cut short, or a copy that failed (a full disk),
        // leaves nothing in its place, so a later start carries it over again.
        char part[kPathCap + 8];
        std::snprintf(part, sizeof part, "%s.part", to);
        std::error_code ec;
        std::filesystem::remove_all(part, ec);
        if (!SDL_CreateDirectory(part)) {
            CopyJob top{nullptr, 0, failure, failure_cap};
            copy_failed(&top, from, to, SDL_GetError());
            continue;
        }
        char mine[512] = "";  // this folder's own first failure
        CopyJob folder{part, 3, mine, sizeof mine};
        SDL_EnumerateDirectory(from, migrate_copy_cb, &folder);
        if (!mine[0] && rename(part, to) != 0)
            copy_failed(&folder, from, to, std::strerror(errno));
        if (mine[0]) {
            std::filesystem::remove_all(part, ec);
            if (failure_cap && !failure[0])
                std::snprintf(failure, failure_cap, "%s", mine);
        }
    }
    return !failure_cap || !failure[0];
}

SDL_EnumerationResult SDLCALL remove_entry_cb(void*, const char* dirname, const char* fname) {
    char path[kPathCap];
    if (path_join(path, sizeof path, dirname, fname))
        SDL_RemovePath(path);
    return SDL_ENUM_CONTINUE;
}

void remove_folder(const char* path) {
    if (!is_dir(path))
        return;
    // Whole: a folder left inside would keep the name taken, and every later
    // build would fail to make its folder. Links are removed, not followed.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}
