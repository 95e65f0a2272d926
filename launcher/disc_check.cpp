// Accepts only the one release that the port is made for, by the boot file
// that the disc's SYSTEM.CNF names.
#include "launcher/launcher.h"

#include "ee_recompiler/system_cnf.h"
#include "fileformats/file_layer.h"
#include "fileformats/ps2_disc.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The boot file's name by the recompilers' own rule; false with a reason when
// the text names none that a build could load.
bool boot_name(const char* text, size_t length, char* name, size_t capacity, char* reason, size_t reason_cap,
               char* detail = nullptr, size_t detail_cap = 0) {
    // The parser reports bad text by throwing ps2::FormatError, which becomes false plus a French
    // reason here. Other exceptions pass through to the caller: check_iso catches std::bad_alloc
    // itself.
    try {
        SystemCnf cnf = parse_system_cnf(reinterpret_cast<const uint8_t*>(text), length);
        // A name too long for the buffer is cut and still terminated. Nothing is written to name
        // before the parse has succeeded, so a failure leaves it as it was.
        std::snprintf(name, capacity, "%s", boot_file_name(cnf).c_str());
        return true;
    } catch (const ps2::FormatError& e) {
        // This message is compared whole against the shared constant. The branch leaves detail
        // untouched, which is how check_iso knows there is nothing to print for the launcher's
        // output.
        if (std::strcmp(e.what(), kSystemCnfNoBoot2) == 0) {
            std::snprintf(reason, reason_cap, "SYSTEM.CNF sans ligne BOOT2");
        } else {
            // An error without a French sentence gets the general one, and the parser's English
            // words survive only through detail, when the caller passed a buffer for it.
            const char* sentence = disc_error_french(e.what());
            std::snprintf(reason, reason_cap, "%s", sentence ? sentence : "SYSTEM.CNF illisible");
            if (detail)
                std::snprintf(detail, detail_cap, "%s", e.what());
        }
        return false;
    }
}

}  // namespace

// Looks the English error up by its beginning. The sentences are string literals, so the caller
// must not free them; null means no entry fits and the caller has to supply its own wording.
// detail must not be null.
const char* disc_error_french(const char* detail) {
    static const struct {
        const char* start;
        const char* sentence;
    } kKnown[] = {
        {"missing ISO 9660 signature", "ce fichier n'est pas une image de disque (pas de signature ISO 9660)"},
        {"volume descriptor area truncated", "ce fichier n'est pas une image de disque (trop court)"},
        {"no primary volume descriptor", "ce fichier n'est pas une image de disque lisible (pas de volume principal)"},
        {"unsupported logical block size", "format de disque non pris en charge (blocs d'une autre taille que 2 048 octets)"},
        {"root record is not a directory", "l'image est abimee : son dossier racine est illisible"},
        {"image truncated", "l'image est incomplete (copie ou telechargement interrompu ?)"},
        {"read beyond end of ISO file", "l'image est incomplete (copie ou telechargement interrompu ?)"},
        {"extent outside volume", "l'image est abimee : un fichier ou un dossier sort du disque"},
        {"directory loop detected", "l'image est abimee : un dossier se contient lui-meme"},
        {"directory overlaps another directory", "l'image est abimee : deux dossiers se chevauchent"},
        {"directory record too short", "l'image est abimee : un dossier est illisible"},
        {"directory record crosses sector boundary", "l'image est abimee : un dossier est illisible"},
        {"record name overflows record", "l'image est abimee : un dossier est illisible"},
        {"unsafe file name", "l'image est abimee : un nom de fichier est refuse"},
        {"directory depth limit exceeded", "disque refuse : trop de niveaux de dossiers"},
        {"directory too large", "disque refuse : un dossier est trop grand"},
        {"directories too large in total", "disque refuse : trop de dossiers"},
        {"too many directory entries", "disque refuse : trop de fichiers"},
        {"directory paths too long in total", "disque refuse : chemins de fichiers trop longs"},
        {"multi-extent files are not supported", "format de disque non pris en charge (fichier en plusieurs morceaux)"},
        {"cannot open file", "le fichier ne peut pas etre lu (droits, support retire ?)"},
        {"cannot stat file", "le fichier ne peut pas etre lu (droits, support retire ?)"},
        {"not a regular file", "ce n'est pas un fichier ordinaire"},
        {"short read", "le fichier ne peut pas etre lu jusqu'au bout"},
        {"seek failed", "le fichier ne peut pas etre lu jusqu'au bout"},
        {"SYSTEM.CNF line without '='", "SYSTEM.CNF illisible (une ligne sans '=')"},
        {"control character in SYSTEM.CNF", "SYSTEM.CNF illisible (caractere de controle)"},
        {"SYSTEM.CNF too large", "pas de SYSTEM.CNF: ce n'est pas un disque PS2"},
        {"BOOT2 does not point to cdrom0:", "SYSTEM.CNF illisible (BOOT2 ne designe pas le disque, cdrom0:)"},
    };
    // Only the length of the entry is compared, so a detail with more text behind it, such as
    // "short read at 4096", still finds "short read". The first match wins: a new entry that is
    // the beginning of another one has to stand after it.
    for (const auto& k : kKnown)
        if (std::strncmp(detail, k.start, std::strlen(k.start)) == 0)
            return k.sentence;
    return nullptr;
}

// Gives the bare name without the reason. A capacity of 0 is refused before any parsing, since not
// even the terminator would fit.
bool systemcnf_boot2(const char* text, size_t length, char* name, size_t capacity) {
    char reason[160];
    return capacity > 0 && boot_name(text, length, name, capacity, reason, sizeof reason);
}

// Letter case is ignored but the whole name must agree: "slps_999.01" passes, while one extra
// character at the end fails.
bool boot_file_matches(const char* name) { return SDL_strcasecmp(name, "SLPS_999.01") == 0; }

// Works in stages: the file exists, the reader opens it, SYSTEM.CNF is found and read, its boot
// name matches. The first stage that fails writes reason; on success reason is not touched, so
// callers should read it only after false.
bool check_iso(const char* image, char* reason) {
    // The pointer carries no size, so this constant must stay equal to the 512 bytes the callers
    // provide.
    constexpr size_t cap = 512;
    char err[256] = "";
    SDL_PathInfo info;
    // Tested ahead of the reader so that a missing file gets its own message.
    if (!SDL_GetPathInfo(image, &info)) {
        std::snprintf(reason, cap, "ISO illisible: fichier introuvable");
        return false;
    }
    Ps2Disc* disc = ps2_disc_open(image, err, sizeof err);
    if (!disc) {
        // The player reads a French sentence; the reader's own words go to the
        // launcher's output.
        const char* sentence = disc_error_french(err);
        std::snprintf(reason, cap, "ISO illisible: %s",
                      sentence ? sentence : "ce fichier n'est pas une image de disque que le lanceur sait lire");
        std::fprintf(stderr, "corvel: %s: %s\n", image, err);
        return false;
    }
    bool ok = false;
    uint32_t lba = 0, size = 0;
    // Eight sectors of 2048 bytes. This size and the 16384 limit in the test below must change
    // together.
    std::vector<char> buf(16384);
    char name[64];
    // The read works in whole sectors, so the size is rounded up: 70 bytes give (70 + 2047) / 2048
    // = 1 sector, and 16384 bytes give 8, which fills the buffer exactly. A larger size would
    // write past its end, hence the refusal before reading.
    if (!ps2_disc_find(disc, "/SYSTEM.CNF", &lba, &size) || size == 0 || size > 16384)
        std::snprintf(reason, cap, "pas de SYSTEM.CNF: ce n'est pas un disque PS2");
    else if (!ps2_disc_read(disc, lba, (size + 2047) / 2048, buf.data()))
        std::snprintf(reason, cap, "lecture de SYSTEM.CNF impossible");
    else {
        // Running out of memory while parsing must not leave the function by exception, or the
        // close at the end would be skipped and the disc would stay open.
        try {
            char detail[160] = "";
            // The parser gets the file's own size, not the rounded sector count, so the padding
            // after the text is not parsed.
            if (boot_name(buf.data(), size, name, sizeof name, reason, cap, detail, sizeof detail)) {
                ok = boot_file_matches(name);
                if (!ok)
                    std::snprintf(reason, cap, "jeu %s non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)",
                                  name);
            } else if (detail[0]) {
                std::fprintf(stderr, "corvel: %s: SYSTEM.CNF: %s\n", image, detail);
            }
        } catch (const std::bad_alloc&) {
            std::snprintf(reason, cap, "memoire insuffisante pour lire SYSTEM.CNF");
        }
    }
    // Once the disc is open, success and failure alike come through here; a new early return in
    // between would leak it.
    ps2_disc_close(disc);
    return ok;
}
