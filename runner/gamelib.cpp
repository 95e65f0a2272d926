// The game library: loaded once with immediate binding, so a library that
// calls a runtime function halvard lacks is refused here and not at its first
// call. The runtime it calls is halvard's own exported symbol table.
//
// The loader maps a library's segments straight from the file and dies with
// SIGBUS when one reaches past the end of a damaged (cut short) file, so the
// ELF header and every loadable segment are checked against the file first.
// The counts the library exports are held to the tables it exports beside
// them, so that a library with nonsense in them is refused at start.
#include "runner/runner.h"

#include "runtime/ps2_vu1.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

const Ps2FuncEntry* gl_funcs;
uint64_t gl_func_count;
uint32_t gl_code_variants;
const void* gl_vu1;
uint64_t gl_vu1_count;

namespace {
void* gamelib_handle; // never closed: the tables are used in place

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#endif

bool read_at(int fd, void* out, size_t n, uint64_t offset) {
    auto* p = static_cast<uint8_t*>(out);
    while (n) {
        ssize_t r = ::pread(fd, p, n, static_cast<off_t>(offset));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
        offset += static_cast<uint64_t>(r);
    }
    return true;
}

// Bytes the exported object at addr can hold: its symbol's size, or without
// one the rest of the loaded segment it lies in.
uint64_t object_room(const void* addr) {
    Dl_info info;
    void* entry = nullptr;
    if (dladdr1(addr, &info, &entry, RTLD_DL_SYMENT) && entry) {
        const auto* sym = static_cast<const ElfW(Sym)*>(entry);
        if (sym->st_size)
            return sym->st_size;
    }
    struct Find {
        uintptr_t addr;
        uint64_t room;
    } find{reinterpret_cast<uintptr_t>(addr), 0};
    dl_iterate_phdr(
        [](dl_phdr_info* pi, size_t, void* user) {
            auto* f = static_cast<Find*>(user);
            for (ElfW(Half) i = 0; i < pi->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = pi->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD)
                    continue;
                uintptr_t start = pi->dlpi_addr + ph.p_vaddr;
                if (f->addr >= start && f->addr - start < ph.p_memsz) {
                    f->room = ph.p_memsz - (f->addr - start);
                    return 1;
                }
            }
            return 0;
        },
        &find);
    return find.room;
}

// The u64 count stored at sym, when the object there is big enough to hold one.
bool read_count(const void* sym, uint64_t* out) {
    if (object_room(sym) < sizeof(uint64_t))
        return false;
    std::memcpy(out, sym, sizeof *out);
    return true;
}

} // namespace

bool gamelib_file_fits(const char* path, char* why, size_t capacity) {
    auto refuse = [&](const char* text) {
        std::snprintf(why, capacity, "%s", text);
        return false;
    };
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return refuse(std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0)
        return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return refuse("not a regular file");
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    Elf64_Ehdr eh;
    if (size < sizeof eh || !read_at(fd, &eh, sizeof eh, 0)) {
        std::snprintf(why, capacity, "file too short for an ELF header (%llu bytes)",
                      static_cast<unsigned long long>(size));
        return false;
    }
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0)
        return refuse("not an ELF file");
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_type != ET_DYN ||
        eh.e_machine != kMachine)
        return refuse("not a shared library for this machine");
    if (eh.e_phentsize != sizeof(Elf64_Phdr) || eh.e_phnum == 0 || eh.e_phoff > size ||
        (size - eh.e_phoff) / sizeof(Elf64_Phdr) < eh.e_phnum)
        return refuse("damaged file: program headers outside the file (rebuild the game)");
    int loads = 0;
    for (unsigned i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph;
        if (!read_at(fd, &ph, sizeof ph, eh.e_phoff + uint64_t(i) * sizeof ph))
            return refuse(std::strerror(errno ? errno : EIO));
        if (ph.p_type != PT_LOAD)
            continue;
        ++loads;
        if (ph.p_filesz > ph.p_memsz || ph.p_offset > size || size - ph.p_offset < ph.p_filesz) {
            std::snprintf(why, capacity,
                          "damaged file: segment %u (bytes %llu to %llu) lies past its end (%llu bytes; rebuild the "
                          "game)",
                          i, static_cast<unsigned long long>(ph.p_offset),
                          static_cast<unsigned long long>(ph.p_offset + ph.p_filesz),
                          static_cast<unsigned long long>(size));
            return false;
        }
    }
    if (loads == 0)
        return refuse("damaged file: no loadable segment (rebuild the game)");
    return true;
}

int load_gamelib() {
    const char* path = std::getenv("PS2_RUNNER_GAMELIB");
    if (!path || !*path) {
        std::fprintf(stderr, "runner: PS2_RUNNER_GAMELIB is not set\n");
        return 0;
    }
    char why[300];
    if (!gamelib_file_fits(path, why, sizeof why)) {
        std::fprintf(stderr, "runner: cannot load %s: %s\n", path, why);
        return 0;
    }
    // A name without a slash would send the loader through the system's
    // library folders; the file checked above is the one in this folder.
    const std::string load_path = std::strchr(path, '/') ? std::string(path) : "./" + std::string(path);
    void* lib = dlopen(load_path.c_str(), RTLD_NOW | RTLD_LOCAL);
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
    uint64_t nfuncs = 0, nvu1 = 0;
    if (!read_count(count, &nfuncs) || !read_count(vu1_count, &nvu1)) {
        std::fprintf(stderr, "runner: cannot load %s: a table count is not a 64-bit number\n", path);
        return 0;
    }
    const uint64_t func_rows = object_room(funcs) / sizeof(Ps2FuncEntry);
    if (nfuncs > func_rows) {
        std::fprintf(stderr, "runner: cannot load %s: ps2_module_function_count %llu is more than ps2_module_functions "
                             "holds (%llu)\n",
                     path, static_cast<unsigned long long>(nfuncs), static_cast<unsigned long long>(func_rows));
        return 0;
    }
    const uint64_t vu1_rows = object_room(vu1) / sizeof(Ps2VuImage);
    if (nvu1 > vu1_rows) {
        std::fprintf(stderr,
                     "runner: cannot load %s: ps2_vu1_image_count %llu is more than ps2_vu1_images holds (%llu)\n",
                     path, static_cast<unsigned long long>(nvu1), static_cast<unsigned long long>(vu1_rows));
        return 0;
    }
    gl_funcs = static_cast<const Ps2FuncEntry*>(funcs);
    gl_func_count = nfuncs;
    gl_code_variants = variants && object_room(variants) >= sizeof(uint32_t) ? *static_cast<const uint32_t*>(variants)
                                                                              : 0;
    gl_vu1 = vu1;
    gl_vu1_count = nvu1;
    std::fprintf(stderr, "runner: game library %s (%zu function%s)\n", path, static_cast<size_t>(gl_func_count),
                 gl_func_count == 1 ? "" : "s");
    return 1;
}
