// Starting halvard on the built game with the player's settings, and what its
// exit status means for the player.
#include "launcher/launcher.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

bool report_entry(const char* text, char entry[9]) {
    const char* key = std::strstr(text, "\"entry\"");
    if (!key)
        return false;
    const char* quote = std::strchr(key + 7, '"');
    if (!quote)
        return false;
    const char* digits = quote + 1;
    for (int i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(digits[i])))
            return false;
    if (digits[8] != '"')
        return false;
    std::memcpy(entry, digits, 8);
    entry[8] = 0;
    return true;
}

static bool steam_deck() {
    const char* v = SDL_getenv("SteamDeck");
    return v && v[0] == '1';
}

void display_defaults_write(const char* data) {
    char path[kPathCap];
    path_join(path, sizeof path, data, "display.ini");
    if (is_file(path))
        return;
    const char* text = steam_deck() ? "window = 1280x800\nfullscreen = 1\nfilter = sharp\ninteger_scale = 0\n"
                                    : "window = 1440x1080\nfullscreen = 0\nfilter = sharp\ninteger_scale = 0\n";
    SDL_SaveFile(path, text, std::strlen(text));
}

SDL_Environment* game_environment(const ToolPaths* paths, const LauncherSettings* s) {
    SDL_Environment* env = SDL_CreateEnvironment(true);
    if (!env)
        return nullptr;
    char p[kPathCap];
    auto set = [&](const char* name, const char* value, bool keep) { SDL_SetEnvironmentVariable(env, name, value, !keep); };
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
    if (is_file(data_path("gamecontrollerdb.txt")))
        set("PS2_RUNNER_PAD_DB_USER", p, true);
    if (s->pad[0])
        set("PS2_RUNNER_PAD", s->pad, false);
    if (is_dir(data_path("mods"))) {
        set("PS2_RUNNER_MODS_DIR", p, false);
        set("PS2_RUNNER_MODS_STATE", data_path("mods.ini"), false);
    }
    set("PS2_RUNNER_GAME_ID", "SLPS-99901", false);
    if (s->export_textures) {
        SDL_CreateDirectory(data_path("textures"));
        set("PS2_RUNNER_TEXTURE_EXPORT", p, false);
    }
    return env;
}

bool game_start(const ToolPaths* paths, const LauncherSettings* s, ChildProcess* game, char* reason) {
    constexpr size_t cap = 512;
    char report[kPathCap];
    path_join(report, sizeof report, paths->data, "game/recomp.json");
    char* text = static_cast<char*>(SDL_LoadFile(report, nullptr));
    char entry[9];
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
    SDL_CreateDirectory(save);
    display_defaults_write(paths->data);

    SDL_Environment* env = game_environment(paths, s);
    log_open(log);
    const char* argv[] = {halvard, image, entry, picture, nullptr};
    bool started = child_start(game, argv, env, "jeu");
    SDL_DestroyEnvironment(env);
    if (!started) {
        std::snprintf(reason, cap, "%s", game->line);
        log_close();
    }
    return started;
}

// halvard's line when no audio device could be opened; the game then ran mute.
static bool ran_without_sound(const char* log_path) {
    size_t size = 0;
    char* text = static_cast<char*>(SDL_LoadFile(log_path, &size));
    if (!text)
        return false;
    bool mute = std::strncmp(text, "runner: audio: ", 15) == 0 || std::strstr(text, "\nrunner: audio: ");
    SDL_free(text);
    return mute;
}

bool game_end_message(int status, const char* data, char lines[3][160]) {
    for (int i = 0; i < 3; ++i)
        lines[i][0] = 0;
    char log[kPathCap], save[kPathCap];
    path_join(log, sizeof log, data, "game.log");
    path_join(save, sizeof save, data, "save");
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
    if (status == 8) {
        std::snprintf(lines[0], 160, "Le dossier des sauvegardes est inutilisable : %s", save);
        std::snprintf(lines[1], 160, "Il doit etre un dossier ou l'on peut ecrire. Details dans le journal :");
        std::snprintf(lines[2], 160, "%s", log);
        return true;
    }
    if (status == 9) {
        // The card, its .bak and the .tmp of the save lie side by side.
        std::snprintf(lines[0], 160, "La sauvegarde n'a pas pu etre ecrite dans %s", save);
        std::snprintf(lines[1], 160, "Il faut 25 952 256 octets libres (3 x 8 650 752 : carte, .bak et .tmp).");
        std::snprintf(lines[2], 160, "Details dans le journal : %s", log);
        return true;
    }
    std::snprintf(lines[0], 96, "Le jeu s'est arrete (code %d).", status);
    std::snprintf(lines[1], 160, "Details dans le journal :");
    std::snprintf(lines[2], 160, "%s", log);
    return true;
}
