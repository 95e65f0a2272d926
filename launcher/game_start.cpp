// Starting halvard on the built game with the player's settings, and what its
// exit status means for the player.
#include "launcher/launcher.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// Searches the report's text directly instead of parsing the JSON: the first "entry" key, then a
// value of exactly eight hex digits in quotes. From "entry": "00100008" it copies 00100008 and a
// terminator, which is why the buffer has nine bytes. On false the buffer is left unwritten.
bool report_entry(const char* text, char entry[9]) {
    const char* key = std::strstr(text, "\"entry\"");
    if (!key)
        return false;
    // The key with its two quotes is 7 characters long, so the search starts behind it and finds
    // the quote that opens the value.
    const char* quote = std::strchr(key + 7, '"');
    if (!quote)
        return false;
    const char* digits = quote + 1;
    // The terminating null is not a hex digit, so a text that ends early stops the loop before
    // anything beyond it is read. The cast matters because isxdigit is undefined for negative char
    // values.
    for (int i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(digits[i])))
            return false;
    // Reached after eight good digits; a ninth digit in place of the closing quote refuses the
    // value instead of cutting it.
    if (digits[8] != '"')
        return false;
    std::memcpy(entry, digits, 8);
    entry[8] = 0;
    return true;
}

// The limit itself is still accepted: 2097152 bytes pass, 2097153 do not. A missing path or a
// folder is refused without a word; only the size is reported, and only when tell is given.
bool controller_db_usable(const char* path, FILE* tell) {
    SDL_PathInfo info;
    if (!SDL_GetPathInfo(path, &info) || info.type != SDL_PATHTYPE_FILE)
        return false;
    // Reading the mappings takes time that grows with the square of their
    // number: a file far larger than any real list would stall the start.
    if (info.size > kControllerDbMax) {
        if (tell)
            std::fprintf(tell, "corvel: %s: trop grand (%llu octets, au plus %llu) : ignore\n", path,
                         static_cast<unsigned long long>(info.size), static_cast<unsigned long long>(kControllerDbMax));
        return false;
    }
    return true;
}

// Only the first character counts, so an unset or empty variable means no.
static bool steam_deck() {
    const char* v = SDL_getenv("SteamDeck");
    return v && v[0] == '1';
}

// An existing file is left alone, which keeps the player's own changes. The result of the write is
// not passed on, so a failure here does not stop game_start.
void display_defaults_write(const char* data) {
    char path[kPathCap];
    path_join(path, sizeof path, data, "display.ini");
    if (is_file(path))
        return;
    const char* text = steam_deck() ? "window = 1280x800\nfullscreen = 1\nfilter = sharp\ninteger_scale = 0\n"
                                    : "window = 1440x1080\nfullscreen = 0\nfilter = sharp\ninteger_scale = 0\n";
    save_file_replacing(path, text, std::strlen(text));
}

// Starts from a copy of the launcher's own environment and lays the game's variables over it.
// Variables set only under a condition, such as the pad or the mods folder, therefore keep an
// inherited value when that condition does not hold.
SDL_Environment* game_environment(const ToolPaths* paths, const LauncherSettings* s) {
    SDL_Environment* env = SDL_CreateEnvironment(true);
    if (!env)
        return nullptr;
    char p[kPathCap];
    // keep means that a value already in the environment wins. PS2_RUNNER_HOLD=1 from the player's
    // shell survives the default "0", while PS2_RUNNER_ISO is replaced by the setting.
    auto set = [&](const char* name, const char* value, bool keep) { SDL_SetEnvironmentVariable(env, name, value, !keep); };
    // Each call overwrites the one buffer p and returns it. That works because SDL copies the
    // value when it is set, but a returned path must be used before the next call.
    auto data_path = [&](const char* name) {
        path_join(p, sizeof p, paths->data, name);
        return p;
    };
    set("PS2_RUNNER_ISO", s->iso, false);
    set("PS2_RUNNER_GAMELIB", data_path("game/game.so"), false);
    set("PS2_RUNNER_MC_DIR", data_path("save"), false);
    set("PS2_RUNNER_DISPLAY", data_path("display.ini"), false);
    set("PS2_RUNNER_TEXTURE_USAGE", data_path("texture-usage.txt"), false);
    set("PS2_RUNNER_TITLE", "Tavrin Vesk", true);
    set("PS2_RUNNER_THREADS", "1", true);
    set("PS2_VK_HARDWARE", "1", true);
    set("PS2_RUNNER_HOLD", "0", true);
    path_join(p, sizeof p, paths->tools, "gamecontrollerdb.txt");
    if (is_file(p))
        set("PS2_RUNNER_PAD_DB", p, true);
    // The call inside the test has left the data folder's path in p, so p can be passed on as it
    // is. No output is given, so an oversized file is skipped silently here.
    if (controller_db_usable(data_path("gamecontrollerdb.txt"), nullptr))
        set("PS2_RUNNER_PAD_DB_USER", p, true);
    if (s->pad[0])
        set("PS2_RUNNER_PAD", s->pad, false);
    // The folder must be set from p first: the data_path call for mods.ini then replaces the path.
    // Without a mods folder neither variable is set.
    if (is_dir(data_path("mods"))) {
        set("PS2_RUNNER_MODS_DIR", p, false);
        set("PS2_RUNNER_MODS_STATE", data_path("mods.ini"), false);
    }
    set("PS2_RUNNER_GAME_ID", "SLPS-99901", false);
    // The folder is created before the game starts, and p still holds its path for the line after.
    if (s->export_textures) {
        SDL_CreateDirectory(data_path("textures"));
        set("PS2_RUNNER_TEXTURE_EXPORT", p, false);
    }
    return env;
}

// The order matters: the entry point is read first, so a missing or bad report fails before any
// folder, log or child exists. When it returns true the log is left open for the running game;
// when the child does not start, it is closed here.
bool game_start(const ToolPaths* paths, const LauncherSettings* s, ChildProcess* game, char* reason) {
    constexpr size_t cap = 512;
    char report[kPathCap];
    path_join(report, sizeof report, paths->data, "game/recomp.json");
    char* text = static_cast<char*>(SDL_LoadFile(report, nullptr));
    char entry[9];
    // entry is filled only when this is true. SDL_LoadFile adds a terminating null, so the text
    // can be searched as a string, and freeing a null text is harmless.
    bool have_entry = text && report_entry(text, entry);
    SDL_free(text);
    if (!have_entry) {
        std::snprintf(reason, cap, "rapport de recompilation illisible: %s", report);
        return false;
    }
    char halvard[kPathCap], image[kPathCap], picture[kPathCap], save[kPathCap], log[kPathCap];
    path_join(halvard, sizeof halvard, paths->tools, "halvard");
    path_join(image, sizeof image, paths->data, "game/image.bin");
    path_join(picture, sizeof picture, paths->data, "last.ppm");
    path_join(save, sizeof save, paths->data, "save");
    path_join(log, sizeof log, paths->data, "game.log");
    // The game is given this folder as PS2_RUNNER_MC_DIR, so it is made beforehand; one that is
    // already there is kept.
    SDL_CreateDirectory(save);
    display_defaults_write(paths->data);

    // Without its log a failed game could not tell why: it is not started.
    if (!log_open(log)) {
        std::snprintf(reason, cap, "journal %s impossible a ecrire (%s)", log, std::strerror(log_error()));
        return false;
    }
    SDL_Environment* env = game_environment(paths, s);
    // The arguments are the image, the entry address as its eight hex digits and the picture path.
    // The closing null ends the list.
    const char* argv[] = {halvard, image, entry, picture, nullptr};
    bool started = child_start(game, argv, env, "jeu");
    // The environment belongs to this function and is released whether or not the child started.
    SDL_DestroyEnvironment(env);
    if (!started) {
        // After a failed start the reason is taken from the child's line field, so it has to be
        // copied before that structure is used again.
        std::snprintf(reason, cap, "%s", game->line);
        log_close();
    }
    return started;
}

// The whole game log; false when it cannot be read.
static bool read_log(const char* log, std::string& all) {
    // The length is carried along so that a null byte in the log does not cut the text short.
    size_t size = 0;
    char* text = static_cast<char*>(SDL_LoadFile(log, &size));
    if (!text)
        return false;
    all.assign(text, size);
    SDL_free(text);
    return true;
}

// halvard's line when no audio device could be opened; the game then ran mute.
static bool ran_without_sound(const char* log_path) {
    std::string all;
    if (!read_log(log_path, all))
        return false;
    // The words count only at the beginning of a line, either at the start of the log or after a
    // line break. The same words inside another message do not match.
    return all.compare(0, 15, "runner: audio: ") == 0 || all.find("\nrunner: audio: ") != std::string::npos;
}

// halvard's English reason for a card that failed its check, in French; a
// reason it does not know is shown as it stands.
static std::string card_reason_fr(std::string en) {
    static const char* const kReasons[][2] = {
        {"not a formatted card", "carte non formatee"},
        {"the superblock leads outside the card", "superbloc hors de la carte"},
        {"the superblock's FAT list leads outside the card", "liste de la FAT du superbloc hors de la carte"},
        {"the FAT leads outside the card", "FAT hors de la carte"},
        {"the root directory cannot be read", "racine illisible"},
        {"a chain leads outside the card", "chaine de clusters hors de la carte"},
        {"two chains share a cluster", "cluster partage par deux chaines"},
        {"a chain runs into a free cluster", "chaine passant par un cluster libre"},
        {"a chain is shorter than what it holds", "chaine trop courte pour son contenu"},
        {"a directory does not point back to its entry", "dossier mal relie a son entree"},
        {"a directory lost its \".\" or \"..\" entry", "dossier sans ses entrees . et .."},
    };
    // A reason must either end where the table entry ends or go on with " in " and a place, which
    // is kept as it stands: "two chains share a cluster in X" becomes "cluster partage par deux
    // chaines dans X". Any other continuation is not taken for a match.
    for (const auto& r : kReasons) {
        const size_t n = std::strlen(r[0]);
        if (en.compare(0, n, r[0]) != 0)
            continue;
        if (en.size() == n)
            return r[1];
        if (en.compare(n, 4, " in ") == 0)
            return std::string(r[1]) + " dans " + en.substr(n + 4);
    }
    long long bytes = 0;
    int image = 0;
    char tail = 0;
    // The %c is there to detect trailing text. "8388608 bytes instead of 8650752" fills two values
    // and is translated; with anything after the last number the count is 3 and the reason falls
    // through.
    if (std::sscanf(en.c_str(), "%lld bytes instead of %d%c", &bytes, &image, &tail) == 2)
        return std::to_string(bytes) + " octets au lieu de " + std::to_string(image);
    if (en.compare(0, 12, "unreadable: ") == 0)
        return "illisible : " + en.substr(12);
    return en;
}

// halvard's last line about a damaged memory card in the log, as the player's
// three lines; false when there is none.
static bool card_damage_lines(const char* log, const char* save, char lines[3][160]) {
    // Finds the last damage line, cuts the reason and the file name out of it by the fixed phrases
    // around them, and builds the message from those pieces. The phrases must stay identical to
    // what halvard prints, or the pieces come out empty or another branch is chosen.
    std::string all;
    if (!read_log(log, all))
        return false;
    static const char kStart[] = "runner: memory card 0: card0.ps2 is damaged (";
    static const char kGame[] = "runner: memory card 0: the game's card fails the check (";
    const size_t start = all.rfind(kStart), game = all.rfind(kGame);
    if (start == std::string::npos && game == std::string::npos)
        return false;
    // The later of the two lines wins. The test for a missing start line is needed because npos is
    // the largest size_t, so game > start alone would be false then.
    const bool from_game = game != std::string::npos && (start == std::string::npos || game > start);
    // sizeof counts the terminating null, hence the - 1; the position is the first character after
    // the opening parenthesis.
    const size_t at = from_game ? game + sizeof kGame - 1 : start + sizeof kStart - 1;
    // When the log ends without a line break, the count is larger than the rest of the text and
    // substr simply stops at the end.
    const std::string line = all.substr(at, all.find('\n', at) - at);
    // The reason runs up to what the line says next.
    auto reason_before = [&](const char* next) {
        // A missing phrase gives an empty reason, so the message shows empty parentheses instead
        // of the whole line.
        const size_t end = line.find(next);
        return end == std::string::npos ? std::string() : card_reason_fr(line.substr(0, end));
    };
    std::snprintf(lines[2], 160, "Details dans le journal : %s", log);
    if (from_game) {
        static const char kKept[] = "); it is kept as ";
        const std::string why = reason_before(kKept);
        const size_t name = line.find(kKept);
        const size_t from = name + sizeof kKept - 1;
        // The name runs up to the next comma or the end of the line. From "not a formatted card);
        // it is kept as X, ..." the reason becomes "carte non formatee" and the name "X". Without
        // the phrase the computed offset is meaningless, so it is not used.
        const std::string kept =
            name == std::string::npos ? std::string() : line.substr(from, line.find(',', from) - from);
        std::snprintf(lines[0], 160, "La carte modifiee par le jeu est abimee (%s) : elle est gardee a part.",
                      why.c_str());
        std::snprintf(lines[1], 160, "%s/%s ; card0.ps2 garde la derniere bonne carte.", save, kept.c_str());
        return true;
    }
    // Tells apart a game that ran with no card from one that took the damaged card as it was. The
    // sentence serves the two cases below where no backup could replace the card: a damaged backup
    // and no backup at all.
    const bool no_card = line.find("; no card in port 0") != std::string::npos;
    char used[160];
    if (no_card)
        std::snprintf(used, sizeof used, "Le jeu a tourne sans carte memoire. Les fichiers restent dans %s", save);
    else
        std::snprintf(used, sizeof used, "Le jeu a pris la carte telle quelle : %s/card0.ps2", save);
    static const char kUsed[] = "); its backup is used, the damaged card is kept as ";
    const size_t used_at = line.find(kUsed);
    // Here the name of the kept card is everything up to the end of the line, unlike the game's
    // own card above, whose name ends at a comma.
    if (used_at != std::string::npos) {
        const std::string kept = line.substr(used_at + sizeof kUsed - 1);
        std::snprintf(lines[0], 160, "Carte memoire abimee (%s) : sa copie de secours a ete prise a sa place.",
                      card_reason_fr(line.substr(0, used_at)).c_str());
        std::snprintf(lines[1], 160, "La carte abimee est gardee : %s/%s", save, kept.c_str());
    } else if (line.find("), and so is its backup (") != std::string::npos) {
        std::snprintf(lines[0], 160, "La carte memoire et sa copie de secours sont abimees (%s).",
                      reason_before("), and so is its backup (").c_str());
        std::snprintf(lines[1], 160, "%s", used);
    } else if (line.find(") and has no backup") != std::string::npos) {
        std::snprintf(lines[0], 160, "La carte memoire est abimee (%s) et n'a pas de copie de secours.",
                      reason_before(") and has no backup").c_str());
        std::snprintf(lines[1], 160, "%s", used);
    } else {
        // Also the fallback for a damage line that none of the phrases above fits.
        std::snprintf(lines[0], 160, "La carte memoire est abimee (%s) : sa copie de secours n'a pas ete prise.",
                      reason_before("); its backup is not used").c_str());
        std::snprintf(lines[1], 160, "Aucun nom libre pour garder la carte abimee dans %s", save);
    }
    return true;
}

// halvard's start-up line about a card0.ps2 it could not take as it was (a
// folder or a link to nothing in its place, or a card brought back from a
// companion file), as the player's lines; false when there is none.
static bool card_start_lines(const char* log, const char* save, char lines[3][160]) {
    // Looks for two kinds of start-up line. An unusable card is reported ahead of a recovered one,
    // wherever the two stand in the log.
    std::string all;
    if (!read_log(log, all))
        return false;
    static const char kUnusable[] = "runner: memory card 0: card0.ps2 cannot be used: ";
    static const char kRecovered[] = "runner: memory card 0: recovered from card0.ps2";
    static const char kMissing[] = " (card0.ps2 was missing) (card0.ps2)\n";
    const size_t unusable = all.rfind(kUnusable);
    const size_t recovered = all.rfind(kRecovered);
    // Written before a match is certain. That does no harm after false, because game_end_message
    // then either returns false itself or fills this line again.
    std::snprintf(lines[2], 160, "Details dans le journal : %s", log);
    if (unusable != std::string::npos) {
        const size_t at = unusable + sizeof kUnusable - 1;
        const std::string why = all.substr(at, all.find("; no card in port 0", at) - at);
        static const char kLink[] = "it links to ";
        // A folder is recognised by the whole reason and a link by its beginning, since the link's
        // target follows. Other reasons are shown in halvard's own words.
        if (why == "it is a folder")
            std::snprintf(lines[0], 160, "card0.ps2 est un dossier : le jeu a tourne sans carte memoire.");
        else if (why.compare(0, sizeof kLink - 1, kLink) == 0)
            std::snprintf(lines[0], 160, "card0.ps2 mene a un fichier absent : le jeu a tourne sans carte memoire.");
        else
            std::snprintf(lines[0], 160, "card0.ps2 est illisible (%s) : le jeu a tourne sans carte memoire.",
                          why.c_str());
        std::snprintf(lines[1], 160, "Rien n'a ete ecrit a sa place dans %s", save);
        return true;
    }
    if (recovered != std::string::npos) {
        const size_t at = recovered + sizeof kRecovered - 1;
        // The + 1 takes the line break in, because kMissing ends with one and the rest of the line
        // must match completely. A recovery from card0.ps2.tmp gives ".tmp (card0.ps2 was missing)
        // (card0.ps2)" and the break. A line cut off before its break, or with other wording,
        // gives no message.
        const std::string from = all.substr(at, all.find('\n', at) + 1 - at);
        if (from == std::string(".tmp") + kMissing)
            std::snprintf(lines[0], 160, "card0.ps2 manquait : la carte a ete reprise de la sauvegarde interrompue.");
        else if (from == std::string(".bak") + kMissing)
            std::snprintf(lines[0], 160, "card0.ps2 manquait : la carte a ete reprise de sa copie de secours.");
        else
            return false;
        std::snprintf(lines[1], 160, "%s/card0.ps2", save);
        return true;
    }
    return false;
}

// Whether halvard refused the card folder because its disk is full.
static bool card_folder_full(const char* log) {
    std::string all;
    if (!read_log(log, all))
        return false;
    // The system's text for a full disk is built with strerror, so this matches only while the
    // launcher and halvard word that error alike. If they differ, the general message for status 8
    // is used.
    return all.find(std::string(" cannot be used: ") + std::strerror(ENOSPC) + ": not started\n") != std::string::npos;
}

// Picks the first message that applies: a card problem from the log, then the quiet endings, then
// the statuses with their own text, and finally the bare code. False leaves the player with no
// message to read.
bool game_end_message(int status, const char* data, char lines[3][160]) {
    // Clearing first lets a branch leave a line unset: status 7 fills two lines and the third
    // stays an empty string.
    for (int i = 0; i < 3; ++i)
        lines[i][0] = 0;
    char log[kPathCap], save[kPathCap];
    path_join(log, sizeof log, data, "game.log");
    path_join(save, sizeof save, data, "save");
    // A card problem is told even when the game ended normally or crashed. Statuses 7, 8 and 9 are
    // left out because they have their own messages below. The damage line is tried first, and the
    // start-up line only when there is none.
    if (status != 7 && status != 8 && status != 9 &&
        (card_damage_lines(log, save, lines) || card_start_lines(log, save, lines)))
        return true;
    // These two statuses are quiet endings: without an audio line in the log nothing is shown.
    if (status == 0 || status == 5) {
        if (!ran_without_sound(log))
            return false;
        std::snprintf(lines[0], 160, "Le jeu a tourne sans son : aucune sortie audio n'a pu etre ouverte.");
        std::snprintf(lines[1], 160, "Details dans le journal :");
        std::snprintf(lines[2], 160, "%s", log);
        return true;
    }
    if (status == 7) {
        std::snprintf(lines[0], 160, "Le jeu est deja lance.");
        std::snprintf(lines[1], 160, "Une seule partie a la fois, pour proteger ta sauvegarde.");
        return true;
    }
    // Has to stand before the general case for status 8, which would otherwise catch a full disk
    // too.
    if (status == 8 && card_folder_full(log)) {
        std::snprintf(lines[0], 160, "Le disque est plein : la carte memoire ne peut pas etre creee dans %s", save);
        std::snprintf(lines[1], 160, "Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp).");
        std::snprintf(lines[2], 160, "Details dans le journal : %s", log);
        return true;
    }
    if (status == 8) {
        std::snprintf(lines[0], 160, "Le dossier des sauvegardes est inutilisable : %s", save);
        std::snprintf(lines[1], 160, "Il doit etre un dossier ou l'on peut ecrire. Details dans le journal :");
        std::snprintf(lines[2], 160, "%s", log);
        return true;
    }
    if (status == 9) {
        // The card, its .bak and the .tmp of the save lie side by side.
        std::snprintf(lines[0], 160, "La sauvegarde n'a pas pu etre ecrite dans %s", save);
        // The same figure stands in the full-disk message for status 8: 3 x 8 650 752 = 25 952
        // 256. Both texts need the same change if the card size changes.
        std::snprintf(lines[1], 160, "Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp).");
        std::snprintf(lines[2], 160, "Details dans le journal : %s", log);
        return true;
    }
    // A game ended by a signal reads as a shell tells it: 139 for a crash.
    const int code = status < 0 && status > -128 ? 128 - status : status;
    std::snprintf(lines[0], 96, "Le jeu s'est arrete (code %d).", code);
    std::snprintf(lines[1], 160, "Details dans le journal :");
    std::snprintf(lines[2], 160, "%s", log);
    return true;
}
