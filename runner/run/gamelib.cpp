// The game library: loaded once with immediate binding, so a library that
// calls a runtime function halvard lacks is refused here and not at its first
// call. The runtime it calls is halvard's own exported symbol table.
//
// The loader maps a library's segments straight from the file: a game.so
// rewritten in place while the game runs (cp over it, a truncation) would
// change the code under it or end the run with SIGBUS, without a card save.
// So the library is loaded from a private copy: the file is read once into
// a sealed memory file, which nothing else can change, and that is loaded.
// The cost is one read of the file at start (a few milliseconds for tens of
// MiB) and the library's size in memory, which is no longer shared with the
// page cache. Without memory files (or /proc) the file itself is loaded.
//
// A segment that reaches past the end of a damaged (cut short) file would
// also end the run with SIGBUS, so the ELF header and every loadable segment
// are checked against the copy first. The counts the library exports are
// held to the tables it exports beside them, so that a library with nonsense
// in them is refused at start.
#include "runner/run/runner.h"

#include "runtime/ps2_vu1.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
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

bool write_all(int fd, const void* data, size_t n, uint64_t offset) {
    auto* p = static_cast<const uint8_t*>(data);
    while (n) {
        ssize_t w = ::pwrite(fd, p, n, static_cast<off_t>(offset));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
        offset += static_cast<uint64_t>(w);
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

// The checks of gamelib_file_fits on an open file.
bool gamelib_fd_fits(int fd, char* why, size_t capacity) {
    auto refuse = [&](const char* text) {
        std::snprintf(why, capacity, "%s", text);
        return false;
    };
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

bool gamelib_file_fits(const char* path, char* why, size_t capacity) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        std::snprintf(why, capacity, "%s", std::strerror(errno));
        return false;
    }
    const bool fits = gamelib_fd_fits(fd, why, capacity);
    ::close(fd);
    return fits;
}

namespace {

// What the library file was when it was loaded, to tell at the end whether
// it changed under the run.
struct LoadedFrom {
    std::string path;
    struct stat st;
    bool copied;
    bool known;
} loaded_from;

// Copies size bytes of src into dst from their starts; 0 or the error.
int copy_bytes(int src, int dst, uint64_t size) {
    off_t at = 0;
    bool plain = false;
    static char buf[1 << 16];
    while (static_cast<uint64_t>(at) < size) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(size - static_cast<uint64_t>(at), 1u << 30));
        ssize_t n;
        if (!plain) {
            n = ::sendfile(dst, src, &at, want);
            if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                plain = true;
                continue;
            }
        } else {
            n = ::pread(src, buf, std::min(want, sizeof buf), at);
            if (n > 0 && !write_all(dst, buf, static_cast<size_t>(n), static_cast<uint64_t>(at)))
                return errno ? errno : EIO;
            if (n > 0)
                at += n;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENODATA; // cut short while it was read
    }
    return 0;
}

// A sealed memory file holding the library's bytes, or -1 (errno set) when
// the system has none.
int private_copy(int src, uint64_t size, int* err) {
    *err = 0;
    int fd = ::memfd_create("game.so", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        *err = errno;
        return -1;
    }
    if (int e = copy_bytes(src, fd, size)) {
        *err = e;
        ::close(fd);
        return -1;
    }
    // Nothing, not even halvard itself, can change the copy from here on.
    ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

void gamelib_report_change(std::FILE* out) {
    if (!loaded_from.known)
        return;
    struct stat now;
    if (::stat(loaded_from.path.c_str(), &now) == 0 && same_file(now, loaded_from.st))
        return;
    if (loaded_from.copied)
        std::fprintf(out, "runner: game library %s changed during the run; the run went on with the copy loaded at its "
                          "start, the next run loads the new file\n",
                     loaded_from.path.c_str());
    else
        std::fprintf(out, "runner: game library %s changed during the run\n", loaded_from.path.c_str());
}

int load_gamelib() {
    const char* path = std::getenv("PS2_RUNNER_GAMELIB");
    if (!path || !*path) {
        std::fprintf(stderr, "runner: PS2_RUNNER_GAMELIB is not set\n");
        return 0;
    }
    char why[300];
    // A pipe opened for reading would wait for a writer before the check
    // below could refuse it; a regular file never waits.
    int src = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (src < 0 || fstat(src, &st) != 0) {
        std::fprintf(stderr, "runner: cannot load %s: %s\n", path, std::strerror(errno));
        if (src >= 0)
            ::close(src);
        return 0;
    }
    int copy_error = 0;
    // Only a file that begins as an ELF file is copied: a large file of
    // anything else would be read whole before the check refused it.
    unsigned char magic[4] = {};
    const bool elf = read_at(src, magic, sizeof magic, 0) && std::memcmp(magic, "\x7f" "ELF", 4) == 0;
    const int copy =
        S_ISREG(st.st_mode) && elf ? private_copy(src, static_cast<uint64_t>(st.st_size), &copy_error) : -1;
    if (copy < 0 && copy_error == ENODATA) {
        std::fprintf(stderr, "runner: cannot load %s: the file was cut short while it was read\n", path);
        ::close(src);
        return 0;
    }
    // The bytes that are checked are the bytes that are loaded.
    const bool fits = gamelib_fd_fits(copy >= 0 ? copy : src, why, sizeof why);
    ::close(src);
    if (!fits) {
        std::fprintf(stderr, "runner: cannot load %s: %s\n", path, why);
        if (copy >= 0)
            ::close(copy);
        return 0;
    }
    std::string load_path;
    if (copy >= 0) {
        load_path = "/proc/self/fd/" + std::to_string(copy);
        if (::access(load_path.c_str(), R_OK) != 0) {
            ::close(copy);
            load_path.clear();
            copy_error = errno;
        }
    }
    const bool copied = !load_path.empty();
    if (!copied) {
        // A name without a slash would send the loader through the system's
        // library folders; the file checked above is the one in this folder.
        load_path = std::strchr(path, '/') ? std::string(path) : "./" + std::string(path);
        std::fprintf(stderr, "runner: game library %s runs from the file itself (no private copy: %s): replacing it "
                             "during the run can stop the game\n",
                     path, std::strerror(copy_error));
    }
    void* lib = dlopen(load_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (copied)
        ::close(copy); // the loader holds its own mapping
    if (!lib) {
        char text[512];
        const char* e = dlerror();
        e = e ? e : "unknown error";
        // The loader names the copy; the player knows the file.
        if (copied && std::strncmp(e, load_path.c_str(), load_path.size()) == 0 && e[load_path.size()] == ':')
            e += load_path.size() + 2 <= std::strlen(e) ? load_path.size() + 2 : std::strlen(e);
        std::snprintf(text, sizeof text, "%s", e);
        std::fprintf(stderr, "runner: cannot load %s: %s\n", path, text);
        return 0;
    }
    loaded_from.path = path;
    loaded_from.st = st;
    loaded_from.copied = copied;
    loaded_from.known = true;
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
