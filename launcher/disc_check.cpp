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

bool systemcnf_boot2(const char* text, size_t length, char* name, size_t capacity) {
    char reason[160];
    return capacity > 0 && boot_name(text, length, name, capacity, reason, sizeof reason);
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
    else if (boot_name(buf.data(), size, name, sizeof name, reason, cap)) {
        ok = boot_file_matches(name);
        if (!ok)
            std::snprintf(reason, cap, "jeu %s non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)", name);
    }
    ps2_disc_close(disc);
    return ok;
}
