// corvel's start-up: options, folders, carry-over, then one of the modes.
#include "launcher/launcher.h"
#include "launcher/ui.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kStub =
    "#include \"runtime/ps2_runtime.h\"\n"
    "#include \"runtime/ps2_vu1.h\"\n"
    "#ifdef _WIN32\n"
    "#define PS2_EXPORT __declspec(dllexport)\n"
    "#else\n"
    "#define PS2_EXPORT __attribute__((visibility(\"default\")))\n"
    "#endif\n"
    "void f_00100000(Ps2Ctx* c) { ps2_fault(c, PS2_FAULT_UNSUPPORTED, 0x00100000u, 0u); }\n"
    "PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}};\n"
    "PS2_EXPORT const size_t ps2_module_function_count = 1;\n"
    "PS2_EXPORT const Ps2VuImage ps2_vu1_images[1] = {{0, 0, 0, 0, 0}};\n"
    "PS2_EXPORT const size_t ps2_vu1_image_count = 0;\n";

int usage() {
    std::fprintf(stderr, "usage: corvel [--iso FILE | --build FILE | --check-iso FILE | --check-toolchain]\n");
    return 2;
}

volatile sig_atomic_t g_stop_signal = 0;

void on_stop_signal(int sig) { g_stop_signal = sig; }

// The disc check alone, as before a build; a refusal is one "corvel:" line.
bool headless_check(const char* image) {
    char reason[512];
    // A cut path would name another file.
    if (std::strlen(image) >= kPathCap) {
        std::fprintf(stderr, "corvel: chemin trop long (plus de 1 023 caracteres): %.60s...\n", image);
        return false;
    }
    // The window refuses such a path too: the build stamp and build.log hold
    // one line per value, and a line break would forge keys in them.
    if (!settings_value_ok(image)) {
        std::fprintf(stderr, "corvel: chemin avec un retour a la ligne ou un caractere de controle\n");
        return false;
    }
    if (!check_iso(image, reason)) {
        std::fprintf(stderr, "corvel: %s\n", reason);
        return false;
    }
    return true;
}

int headless_build(const ToolPaths* paths, const char* image) {
    if (!headless_check(image))
        return 1;
    // The build's steps lead their own process groups, which a terminal's
    // Ctrl+C does not reach: a stop ends them here, before the launcher goes.
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old;
        // A signal ignored from the start (nohup) stays ignored.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(sig, &sa, nullptr);
    }
    static BuildJob job;  // large; one per process
    build_start(paths, &job, image);
    // A build refused at its start prints no progress.
    int printed = -1;
    for (;;) {
        int pct = static_cast<int>(build_progress(&job) * 100.0);
        if (pct != printed && job.state != kBuildFailed) {
            std::printf("[%3d%%] %s\n", pct, job.status);
            std::fflush(stdout);
            printed = pct;
        }
        if (job.state == kBuildDone || job.state == kBuildFailed || g_stop_signal)
            break;
        SDL_Delay(50);
        build_step(paths, &job);
    }
    build_stop(&job);
    if (g_stop_signal) {
        std::fprintf(stderr, "corvel: compilation interrompue (signal %d)\n", static_cast<int>(g_stop_signal));
        return 128 + g_stop_signal;
    }
    if (job.state == kBuildDone) {
        std::printf("%s\nbibliotheque: %s/game.so\n", job.status, job.game_dir);
        return 0;
    }
    std::fprintf(stderr, "corvel: %s\n", job.error);
    if (job.status[0])
        std::fprintf(stderr, "%s\n", job.status);
    // Another build of the folder and a full disk have their own statuses:
    // the first one is worth trying again later, the second after making room.
    return job.failure == kBuildFailBusy ? 3 : job.failure == kBuildFailNoSpace ? 4 : 1;
}

// Runs one step of the toolchain check with the launcher's own output.
bool check_step(int step, const char* const* argv, SDL_Environment* env) {
    SDL_PropertiesID props = SDL_CreateProperties();
    SDL_SetPointerProperty(props, SDL_PROP_PROCESS_CREATE_ARGS_POINTER, const_cast<char**>(argv));
    SDL_SetPointerProperty(props, SDL_PROP_PROCESS_CREATE_ENVIRONMENT_POINTER, env);
    SDL_SetNumberProperty(props, SDL_PROP_PROCESS_CREATE_STDIN_NUMBER, SDL_PROCESS_STDIO_NULL);
    SDL_SetNumberProperty(props, SDL_PROP_PROCESS_CREATE_STDOUT_NUMBER, SDL_PROCESS_STDIO_INHERITED);
    SDL_SetNumberProperty(props, SDL_PROP_PROCESS_CREATE_STDERR_NUMBER, SDL_PROCESS_STDIO_INHERITED);
    std::fflush(stdout);
    SDL_Process* p = SDL_CreateProcessWithProperties(props);
    SDL_DestroyProperties(props);
    if (!p) {
        std::fprintf(stderr, "corvel: %s: %s\n", argv[0], SDL_GetError());
        return false;
    }
    int code = 0;
    while (!SDL_WaitProcess(p, false, &code))
        SDL_Delay(10);
    SDL_DestroyProcess(p);
    if (code != 0) {
        std::fprintf(stderr, "corvel: step %d failed (exit %d)\n", step, code);
        return false;
    }
    return true;
}

int check_toolchain(const ToolPaths* paths) {
    char dir[kPathCap], source[kPathCap], object[kPathCap], lib[kPathCap], halvard[kPathCap], cache[kPathCap];
    path_join(dir, sizeof dir, paths->data, "toolchain-check");
    remove_folder(dir);
    if (!SDL_CreateDirectory(dir)) {
        std::fprintf(stderr, "corvel: %s: %s\n", dir, SDL_GetError());
        return 1;
    }
    path_join(source, sizeof source, dir, "m.c");
    if (!SDL_SaveFile(source, kStub, std::strlen(kStub))) {
        std::fprintf(stderr, "corvel: cannot write %s\n", source);
        return 1;
    }
    std::snprintf(object, sizeof object, "%s.o", source);
    path_join(lib, sizeof lib, dir, "game.so");
    path_join(halvard, sizeof halvard, paths->tools, "halvard");

    const char* prefix[2];
    int count = compiler_choose(paths->compiler, SDL_getenv("CC"), prefix);
    char display[kPathCap];
    compiler_display(prefix, count, display, sizeof display);
    std::printf("compilateur: %s\nen-tetes: %s\n", display, paths->headers);

    SDL_Environment* env = SDL_CreateEnvironment(true);
    path_join(cache, sizeof cache, paths->data, "zig-cache");
    SDL_SetEnvironmentVariable(env, "ZIG_GLOBAL_CACHE_DIR", cache, true);
    SDL_SetEnvironmentVariable(env, "ZIG_LOCAL_CACHE_DIR", cache, true);
    SDL_SetEnvironmentVariable(env, "PS2_RUNNER_GAMELIB", lib, true);

    // The check always tries the native processor flag, whatever a build did.
    const char* compile[24];
    char include[1028];
    compile_args(prefix, count, paths->headers, source, object, include, sizeof include, compile);
    for (int i = 0; compile[i]; ++i)
        if (std::strncmp(compile[i], "-march=", 7) == 0)
            compile[i] = "-march=native";
    const char* objects[] = {object};
    const char* link[8];
    link_args(prefix, count, objects, 1, nullptr, lib, link, 8);
    const char* verify[] = {halvard, "--check-lib", nullptr};

    bool ok = check_step(1, compile, env) && check_step(2, link, env) && check_step(3, verify, env);
    SDL_DestroyEnvironment(env);
    std::printf(ok ? "chaine de compilation: OK\n" : "chaine de compilation: ECHEC\n");
    return ok ? 0 : 1;
}

}  // namespace

int launcher_main(int argc, char** argv) {
    int mode = 0;
    const char* image = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--iso") == 0 || std::strcmp(argv[i], "--build") == 0 ||
            std::strcmp(argv[i], "--check-iso") == 0) {
            if (i + 1 >= argc)
                return usage();
            if (argv[i][2] == 'b')
                mode = 1;
            else if (argv[i][2] == 'c')
                mode = 3;
            image = argv[++i];
        } else if (std::strcmp(argv[i], "--check-toolchain") == 0) {
            mode = 2;
        } else {
            return usage();
        }
    }

    if (mode == 3)
        return headless_check(image) ? 0 : 1;  // needs no tools and no data folder

    SDL_SetAppMetadata("Tavrin Vesk", "dev", "norvane.tvk-vesk");
    if (!SDL_Init(mode == 0 ? SDL_INIT_VIDEO | SDL_INIT_GAMEPAD : 0)) {
        std::fprintf(stderr, "corvel: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    static ToolPaths paths;
    char reason[1200];
    if (!tool_paths_find(&paths, reason, sizeof reason)) {
        std::fprintf(stderr, "corvel: %s\n", reason);
        SDL_Quit();
        return 1;
    }
    static char carry_failure[512];
    migrate_old_data(paths.data, carry_failure, sizeof carry_failure);

    int rc;
    if (mode == 1) {
        rc = headless_build(&paths, image);
    } else if (mode == 2) {
        rc = check_toolchain(&paths);
    } else {
        rc = window_mode(&paths, image, carry_failure);
    }
    SDL_Quit();
    return rc;
}
