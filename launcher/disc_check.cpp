// Accepts only the one release that the port is made for, by the boot file
// that the disc's SYSTEM.CNF names.
#include "launcher/launcher.h"

#include "ee_recompiler/system_cnf.h"
#include "fileformats/file_layer.h"
#include "fileformats/ps2_disc.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The boot file's name by the recompilers' own rule; false with a reason when
// the text names none that a build could load.
bool boot_name(const char* text, size_t length, char* name, size_t capacity, char* reason, size_t reason_cap) {
    try {
        SystemCnf cnf = parse_system_cnf(reinterpret_cast<const uint8_t*>(text), length);
        std::snprintf(name, capacity, "%s", boot_file_name(cnf).c_str());
        return true;
    } catch (const ps2::FormatError& e) {
        if (std::strcmp(e.what(), kSystemCnfNoBoot2) == 0)
            std::snprintf(reason, reason_cap, "SYSTEM.CNF sans ligne BOOT2");
        else
            std::snprintf(reason, reason_cap, "SYSTEM.CNF illisible: %s", e.what());
        return false;
    }
}

}  // namespace

const char* disc_error_french(const char* detail) {
    static const struct {
        const char* start;
        const char* sentence;
    } kKnown[] = {
        {"missing ISO 9660 signature", "ce fichier n'est pas une image de disque (pas de signature ISO 9660)"},
        {"volume descriptor area truncated", "ce fichier n'est pas une image de disque (trop court)"},
        {"image truncated", "l'image est incomplete (copie ou telechargement interrompu ?)"},
        {"cannot open file", "le fichier ne peut pas etre lu (droits, support retire ?)"},
        {"cannot stat file", "le fichier ne peut pas etre lu (droits, support retire ?)"},
        {"not a regular file", "ce n'est pas un fichier ordinaire"},
        {"short read", "le fichier ne peut pas etre lu jusqu'au bout"},
        {"seek failed", "le fichier ne peut pas etre lu jusqu'au bout"},
    };
    for (const auto& k : kKnown)
        if (std::strncmp(detail, k.start, std::strlen(k.start)) == 0)
            return k.sentence;
    return nullptr;
}

bool systemcnf_boot2(const char* text, size_t length, char* name, size_t capacity) {
    char reason[160];
    return capacity > 0 && boot_name(text, length, name, capacity, reason, sizeof reason);
}

bool boot_file_matches(const char* name) { return SDL_strcasecmp(name, "SLPS_999.01") == 0; }

bool check_iso(const char* image, char* reason) {
    constexpr size_t cap = 512;
    char err[256] = "";
    SDL_PathInfo info;
    if (!SDL_GetPathInfo(image, &info)) {
        std::snprintf(reason, cap, "ISO illisible: fichier introuvable");
        return false;
    }
    Ps2Disc* disc = ps2_disc_open(image, err, sizeof err);
    if (!disc) {
        // The player reads a French sentence; the reader's own words go to the
        // launcher's output.
        const char* sentence = disc_error_french(err);
        std::snprintf(reason, cap, "ISO illisible: %s", sentence ? sentence : err);
        if (sentence)
            std::fprintf(stderr, "corvel: %s: %s\n", image, err);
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
    else if (boot_name(buf.data(), size, name, sizeof name, reason, cap)) {
        ok = boot_file_matches(name);
        if (!ok)
            std::snprintf(reason, cap, "jeu %s non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)", name);
    }
    ps2_disc_close(disc);
    return ok;
}
