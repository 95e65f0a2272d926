// Path helpers, the tool and data folders, and the carry-over from the
// launcher's older data folder.
#include "launcher/launcher.h"

#include <cstdio>
#include <cstring>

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
    if (tools_env && *tools_env)
        copy_cut(paths->tools, kPathCap, tools_env);
    for (const char* tool : {"trennel", "quorrel", "halvard"}) {
        path_join(probe, kPathCap, paths->tools, tool);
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

// ---- Carry-over ----

namespace {
struct CopyJob {
    const char* dest;
    int depth;
};

bool copy_file_reporting(const char* from, const char* to) {
    if (SDL_CopyFile(from, to))
        return true;
    std::fprintf(stderr, "copie impossible: %s -> %s (%s)\n", from, to, SDL_GetError());
    return false;
}
}  // namespace

SDL_EnumerationResult SDLCALL migrate_copy_cb(void* user, const char* dirname, const char* fname) {
    const CopyJob* job = static_cast<const CopyJob*>(user);
    char from[kPathCap], to[kPathCap];
    path_join(from, sizeof from, dirname, fname);
    path_join(to, sizeof to, job->dest, fname);
    SDL_PathInfo info, there;
    if (!SDL_GetPathInfo(from, &info) || SDL_GetPathInfo(to, &there))
        return SDL_ENUM_CONTINUE;
    if (info.type == SDL_PATHTYPE_FILE) {
        copy_file_reporting(from, to);
    } else if (info.type == SDL_PATHTYPE_DIRECTORY && job->depth > 0 && SDL_CreateDirectory(to)) {
        CopyJob inner{to, job->depth - 1};
        SDL_EnumerateDirectory(from, migrate_copy_cb, &inner);
    }
    return SDL_ENUM_CONTINUE;
}

void migrate_old_data(const char* data) {
    char parent[kPathCap];
    copy_cut(parent, sizeof parent, data);
    char* last = std::strrchr(parent, '/');
    if (!last || last == parent)
        return;
    *last = 0;
    char old[kPathCap];
    path_join(old, sizeof old, parent, "norvane/tvk-vesk");
    if (!is_dir(old))
        return;
    for (const char* name : {"save", "launcher.ini", "display.ini", "mods", "gamecontrollerdb.txt"}) {
        char from[kPathCap], to[kPathCap];
        path_join(from, sizeof from, old, name);
        path_join(to, sizeof to, data, name);
        SDL_PathInfo info, there;
        if (!SDL_GetPathInfo(from, &info) || SDL_GetPathInfo(to, &there))
            continue;
        if (info.type == SDL_PATHTYPE_FILE) {
            copy_file_reporting(from, to);
        } else if (info.type == SDL_PATHTYPE_DIRECTORY && SDL_CreateDirectory(to)) {
            CopyJob job{to, 3};
            SDL_EnumerateDirectory(from, migrate_copy_cb, &job);
        }
    }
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
    SDL_EnumerateDirectory(path, remove_entry_cb, nullptr);
    SDL_RemovePath(path);
}
