// Accepts only the one release that the port is made for, by the boot file
// that the disc's SYSTEM.CNF names.
#include "launcher/launcher.h"

#include "fileformats/ps2_disc.h"

#include <cstdio>
#include <cstring>
#include <vector>

static bool blank(char c) { return c == ' ' || c == '\t'; }

bool systemcnf_boot2(const char* text, size_t length, char* name, size_t capacity) {
    size_t i = 0;
    while (i < length) {
        size_t end = i;
        while (end < length && text[end] != '\r' && text[end] != '\n')
            ++end;
        size_t p = i;
        i = end + 1;
        while (p < end && blank(text[p]))
            ++p;
        if (end - p <= 4 || std::strncmp(text + p, "BOOT2", 5) != 0)
            continue;
        size_t eq = p;
        while (eq < end && text[eq] != '=')
            ++eq;
        if (eq == end)
            continue;
        size_t start = eq + 1;
        for (size_t k = eq + 1; k < end; ++k)
            if (text[k] == '\\' || text[k] == '/' || text[k] == ':')
                start = k + 1;
        while (start < end && blank(text[start]))
            ++start;
        size_t stop = start;
        while (stop < end && !blank(text[stop]) && text[stop] != ';')
            ++stop;
        if (stop == start)
            continue;
        size_t n = stop - start;
        if (capacity == 0)
            return true;
        if (n > capacity - 1)
            n = capacity - 1;
        std::memcpy(name, text + start, n);
        name[n] = 0;
        return true;
    }
    return false;
}

bool boot_file_matches(const char* name) { return SDL_strcasecmp(name, "SLPS_999.01") == 0; }

bool check_iso(const char* image, char* reason) {
    constexpr size_t cap = 512;
    char err[256] = "";
    Ps2Disc* disc = ps2_disc_open(image, err, sizeof err);
    if (!disc) {
        std::snprintf(reason, cap, "ISO illisible: %s", err);
        return false;
    }
    bool ok = false;
    uint32_t lba = 0, size = 0;
    std::vector<char> buf(16384);
    char name[64];
    if (!ps2_disc_find(disc, "/SYSTEM.CNF", &lba, &size) || size == 0 || size > 16384)
        std::snprintf(reason, cap, "pas de SYSTEM.CNF: ce n'est pas un disque PS2");
    else if (!ps2_disc_read(disc, lba, (size + 2047) / 2048, buf.data()))
        std::snprintf(reason, cap, "lecture de SYSTEM.CNF impossible");
    else if (!systemcnf_boot2(buf.data(), size, name, sizeof name))
        std::snprintf(reason, cap, "SYSTEM.CNF sans ligne BOOT2");
    else if (!boot_file_matches(name))
        std::snprintf(reason, cap, "jeu %s non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)", name);
    else
        ok = true;
    ps2_disc_close(disc);
    return ok;
}
