// Mods and texture packs arriving as zip files: checked, copied or linked into
// {data}/mods and switched on.
#include "launcher/ui.h"

#include "fileformats/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool is_sep(char c) { return c == ' ' || c == '-' || c == '.' || c == '_'; }

bool ends_png(const char* s, size_t n) { return n >= 4 && SDL_strcasecmp(s + n - 4, ".png") == 0; }

int run_of(const char* s, int (*pred)(int)) {
    int n = 0;
    while (s[n] && pred(static_cast<unsigned char>(s[n])))
        ++n;
    return n;
}

bool companion_name(const char* b) {
    if (*b++ != 'e')
        return false;
    int n = run_of(b, std::isdigit);
    if (n < 1 || n > 9)
        return false;
    b += n;
    if (std::strncmp(b, "_0x", 3) != 0)
        return false;
    b += 3;
    n = run_of(b, std::isxdigit);
    if (n < 1 || n > 9)
        return false;
    b += n;
    if (std::strncmp(b, "_t", 2) != 0)
        return false;
    b += 2;
    n = run_of(b, std::isdigit);
    if (n < 1 || n > 9)
        return false;
    b += n;
    return is_sep(*b);  // the ".png" ending was checked by the caller
}

// What placing a zip in the mods folder did, so that a refusal can undo it.
struct Placed {
    bool made;                 // the destination is a new name of the chosen zip
    bool kept_old;             // the older file of that name waits under `old`
    char old[kPathCap];
};

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A new name for `from` at `to` (which must not exist): a hard link of the
// file itself (not of a symbolic link to it) when the file system allows it,
// else a copy.
bool new_name_for(const char* from, const char* to) {
    if (::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (SDL_CopyFile(from, to))
        return true;
    ::unlink(to);
    return false;
}

// Puts the zip at `dest` without ever leaving a part of a file there: the new
// file is made under a hidden name and renamed over the destination, and an
// older mod of the same name is kept under another hidden name until the new
// one is accepted. A zip that already is the destination (the same file by
// another path) is left as it is.
bool place_in_mods(const char* path, const char* dir, const char* base, const char* dest, Placed* out) {
    struct stat src, dst;
    if (::stat(path, &src) != 0) {
        SDL_SetError("%s", std::strerror(errno));
        return false;
    }
    bool exists = ::stat(dest, &dst) == 0;
    if (exists && same_file(src, dst))
        return true;
    char fresh[kPathCap];
    std::snprintf(fresh, sizeof fresh, "%s/.%s.new", dir, base);
    std::snprintf(out->old, sizeof out->old, "%s/.%s.old", dir, base);
    ::unlink(fresh);
    if (!new_name_for(path, fresh))
        return false;
    if (exists) {
        ::unlink(out->old);
        if (!new_name_for(dest, out->old)) {
            ::unlink(fresh);
            return false;
        }
        out->kept_old = true;
    }
    if (::rename(fresh, dest) != 0) {
        SDL_SetError("%s", std::strerror(errno));
        ::unlink(fresh);
        if (out->kept_old)
            ::unlink(out->old);
        out->kept_old = false;
        return false;
    }
    out->made = true;
    return true;
}

// Puts back what was in the mods folder before the refused zip came.
void undo_placing(const char* dest, Placed* placed) {
    if (!placed->made)
        return;
    if (placed->kept_old)
        ::rename(placed->old, dest);
    else
        ::unlink(dest);
}

// Why the mods scan refused the file at dest: the scan's own log line for it,
// "mods: PATH: REASON (ignored)". Empty when it gave none.
void refusal_reason(const char* folder, const char* dest, char* out, size_t cap) {
    out[0] = 0;
    char* text = nullptr;
    size_t size = 0;
    FILE* log = open_memstream(&text, &size);
    if (!log)
        return;
    Ps2Mod* mods = static_cast<Ps2Mod*>(std::calloc(64, sizeof(Ps2Mod)));
    if (mods) {
        unsigned n = ps2_mods_scan(folder, mods, 64, nullptr, log);
        for (unsigned i = 0; i < n; ++i)
            ps2_mod_free(&mods[i]);
        std::free(mods);
    }
    std::fclose(log);
    std::string lead = std::string("mods: ") + dest + ": ";
    if (const char* at = text ? std::strstr(text, lead.c_str()) : nullptr) {
        at += lead.size();
        size_t n = std::strcspn(at, "\n");
        const char* tail = " (ignored)";
        if (n >= std::strlen(tail) && std::strncmp(at + n - std::strlen(tail), tail, std::strlen(tail)) == 0)
            n -= std::strlen(tail);
        std::snprintf(out, cap, "%.*s", static_cast<int>(n), at);
    }
    std::free(text);
}

}  // namespace

bool zip_name_ok(const char* path, char* base, size_t capacity) {
    const char* slash = std::strrchr(path, '/');
    const char* b = slash ? slash + 1 : path;
    size_t n = std::strlen(b);
    if (n <= 4 || SDL_strcasecmp(b + n - 4, ".zip") != 0 || n >= capacity || n > 200 || b[0] == '.')
        return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(b[i]);
        if (c < 0x20 || std::strchr("\"*:<>?\\|", c))
            return false;
    }
    std::memcpy(base, b, n + 1);
    return true;
}

// The lines of a "textures.txt" that begin (after blanks and tabs) with 16
// hexadecimal digits and leave at least 17 bytes of the file from there.
static int64_t count_list_lines(const uint8_t* data, size_t size) {
    int64_t count = 0;
    size_t p = 0;
    while (p < size) {
        size_t q = p;
        while (q < size && (data[q] == ' ' || data[q] == '\t'))
            ++q;
        if (size - q >= 17) {
            bool hex = true;
            for (int k = 0; k < 16; ++k)
                hex = hex && is_hex(static_cast<char>(data[q + k]));
            count += hex ? 1 : 0;
        }
        while (p < size && data[p] != '\n')
            ++p;
        ++p;
    }
    return count;
}

int64_t zip_count_textures(const Ps2Zip* zip) {
    int64_t count = 0;
    uint32_t list = UINT32_MAX;  // one list file is read, the last, as the pack reads it
    for (uint32_t i = 0; i < zip->count; ++i) {
        const Ps2ZipEntry& e = zip->entries[i];
        if (e.is_dir)
            continue;
        const char* slash = std::strrchr(e.name, '/');
        const char* b = slash ? slash + 1 : e.name;
        size_t n = std::strlen(b);
        if (n >= 20 && ends_png(b, n)) {
            bool hex = true;
            for (int k = 0; k < 16; ++k)
                hex = hex && is_hex(b[k]);
            if (hex && (n == 20 || is_sep(b[16]))) {
                ++count;
                continue;
            }
        }
        if (ends_png(b, n) && companion_name(b)) {
            ++count;
            continue;
        }
        if (std::strcmp(e.name, "textures.txt") == 0)
            list = i;
    }
    if (list != UINT32_MAX) {
        if (uint8_t* data = ps2_zip_extract(zip, list, 4u << 20)) {
            count += count_list_lines(data, zip->entries[list].size);
            std::free(data);
        }
    }
    return count;
}

int64_t zip_inspect(const char* path, bool* has_mod_json) {
    Ps2Zip zip{};
    if (!ps2_zip_open_file(&zip, path))
        return -1;
    int64_t n = zip_count_textures(&zip);
    if (has_mod_json) {
        *has_mod_json = false;
        for (uint32_t i = 0; i < zip.count; ++i)
            if (!zip.entries[i].is_dir && std::strcmp(zip.entries[i].name, "mod.json") == 0)
                *has_mod_json = true;
    }
    ps2_zip_close(&zip);
    return n;
}

int64_t zip_mem_count_textures(const void* data, size_t size) {
    Ps2Zip zip{};
    if (!ps2_zip_open(&zip, data, size))
        return -1;
    int64_t n = zip_count_textures(&zip);
    ps2_zip_close(&zip);
    return n;
}

void add_mod_zip(const char* path) {
    g_ui.zip_mode = false;
    auto back_to_mods = [] {
        mods_reload();
        g_ui.screen = kScreenMods;
        g_ui.cursor = 0;
    };
    char base[256];
    if (!zip_name_ok(path, base, sizeof base)) {
        back_to_mods();
        show_message(kScreenMods, "Ce fichier ne convient pas (un .zip est attendu).", path, "");
        return;
    }
    bool has_json = false;
    int64_t textures = zip_inspect(path, &has_json);
    if (textures < 0) {
        back_to_mods();
        show_message(kScreenMods, "Ce .zip est illisible.", path, "");
        return;
    }
    if (textures == 0 && !has_json) {
        back_to_mods();
        show_message(kScreenMods, "Ce .zip n'est pas un mod (pas de mod.json) et ne contient aucune texture du jeu.",
                     "Noms attendus : ceux de l'export (16 chiffres) ou eNNNN_0x..._tNNN.png, ou un textures.txt.",
                     path);
        return;
    }
    back_to_mods();
    char dir[kPathCap], dest[kPathCap];
    path_join(dir, sizeof dir, g_ui.paths.data, "mods");
    SDL_CreateDirectory(dir);
    path_join(dest, sizeof dest, dir, base);
    Placed placed{};
    if (!place_in_mods(path, dir, base, dest, &placed)) {
        show_message(kScreenMods, "Copie du mod impossible.", SDL_GetError(), dest);
        return;
    }
    mods_reload();
    int found = -1;
    size_t dl = std::strlen(dir);
    for (int i = 0; i < g_ui.mod_count; ++i) {
        const char* p = g_ui.mods[i].path;
        if (std::strncmp(p, dir, dl) == 0 && p[dl] == '/' && std::strcmp(p + dl + 1, base) == 0)
            found = i;
    }
    if (found < 0) {
        char why[200];
        refusal_reason(dir, dest, why, sizeof why);
        undo_placing(dest, &placed);
        back_to_mods();
        show_message(kScreenMods, "Ce mod n'a pas ete accepte (mod.json invalide ou id deja utilise).", why, base);
        return;
    }
    if (placed.kept_old)
        ::unlink(placed.old);
    g_ui.mods[found].enabled = 1;
    char line[300];
    if (has_json)
        std::snprintf(line, sizeof line, "Mod ajoute et active : %s.", g_ui.mods[found].name);
    else
        std::snprintf(line, sizeof line, "Pack ajoute et active : %lld texture%s.", static_cast<long long>(textures),
                      textures == 1 ? "" : "s");
    mods_state_save();
    mods_reload();
    g_ui.screen = kScreenMods;
    g_ui.cursor = found;
    show_success(kScreenMods, line, base, "Il s'applique au prochain lancement du jeu.");
}
