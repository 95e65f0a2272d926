// The game library: loaded once with immediate binding, so a library that
// calls a runtime function halvard lacks is refused here and not at its first
// call. The runtime it calls is halvard's own exported symbol table.
#include "runner/runner.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

const Ps2FuncEntry* gl_funcs;
uint64_t gl_func_count;
uint32_t gl_code_variants;
const void* gl_vu1;
uint64_t gl_vu1_count;

namespace {
void* gamelib_handle; // never closed: the tables are used in place
}

int load_gamelib() {
    const char* path = std::getenv("PS2_RUNNER_GAMELIB");
    if (!path || !*path) {
        std::fprintf(stderr, "runner: PS2_RUNNER_GAMELIB is not set\n");
        return 0;
    }
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        char text[512];
        const char* e = dlerror();
        std::snprintf(text, sizeof text, "%s", e ? e : "unknown error");
        std::fprintf(stderr, "runner: cannot load %s: %s\n", path, text);
        return 0;
    }
    gamelib_handle = lib;
    void* funcs = dlsym(lib, "ps2_module_functions");
    void* count = dlsym(lib, "ps2_module_function_count");
    if (!funcs || !count) {
        std::fprintf(stderr, "runner: %s holds no game module\n", path);
        return 0;
    }
    void* variants = dlsym(lib, "ps2_module_code_variants");
    void* vu1 = dlsym(lib, "ps2_vu1_images");
    void* vu1_count = dlsym(lib, "ps2_vu1_image_count");
    if (!vu1 || !vu1_count) {
        std::fprintf(stderr, "runner: %s holds no VU1 images\n", path);
        return 0;
    }
    gl_funcs = static_cast<const Ps2FuncEntry*>(funcs);
    gl_func_count = *static_cast<const uint64_t*>(count);
    gl_code_variants = variants ? *static_cast<const uint32_t*>(variants) : 0;
    gl_vu1 = vu1;
    gl_vu1_count = *static_cast<const uint64_t*>(vu1_count);
    std::fprintf(stderr, "runner: game library %s (%zu function%s)\n", path, static_cast<size_t>(gl_func_count),
                 gl_func_count == 1 ? "" : "s");
    return 1;
}
