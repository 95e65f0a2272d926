// What a game library was built from, so that it is rebuilt only when the
// disc, the tools, the compiler or the processor changed.
#include "launcher/launcher.h"

#include "fileformats/inflate.h"

#include <cpuid.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Records what a game library was built from and decides whether that build still holds. A stamp
// is filled from the disc image, the tools, the compiler's display text and the processor, then
// kept as key=value lines. A second group of lines holds the size and CRC-32 of the library and of
// the image beside it. build_is_current reads both groups from one text, compares the first with a
// freshly filled stamp and checks the second against the files on disk. The read buffer and the
// checksum cache are static and have no lock, so these checks must not run on two threads at once.
void cpu_identity_format(const char* brand, uint32_t leaf1_ecx, uint32_t leaf7_ebx, char* buf, size_t capacity) {
    while (*brand == ' ')
        ++brand;
    char text[96];
    std::snprintf(text, sizeof text, "%s %08x %08x", *brand ? brand : "x86", leaf1_ecx, leaf7_ebx);
    // The text becomes the value of one key=value line, so line breaks and equals signs turn into
    // spaces.
    for (char* p = text; *p; ++p)
        if (*p == '\n' || *p == '\r' || *p == '=')
            *p = ' ';
    if (capacity)
        std::snprintf(buf, capacity, "%s", text);
}

void cpu_identity(char* buf, size_t capacity) {
    char brand[49] = "";
    unsigned a, b, c, d;
    __cpuid(0x80000000u, a, b, c, d);
    // Leaf 0x80000000 returns the highest extended leaf. The brand string needs 0x80000002 to
    // 0x80000004; without them brand stays empty and the formatter puts "x86" in its place.
    if (a >= 0x80000004u) {
        unsigned words[12];
        // Each leaf yields 16 bytes in the order eax, ebx, ecx, edx, so three leaves fill the 48
        // characters.
        for (unsigned i = 0; i < 3; ++i)
            __cpuid(0x80000002u + i, words[i * 4], words[i * 4 + 1], words[i * 4 + 2], words[i * 4 + 3]);
        std::memcpy(brand, words, 48);
        brand[48] = 0;
    }
    unsigned max_basic;
    __cpuid(0, max_basic, b, c, d);
    unsigned ecx1;
    __cpuid(1, a, b, ecx1, d);
    unsigned ebx7 = 0;
    // A leaf above the reported maximum does not give meaningful flags, so ebx7 stays 0 on such a
    // processor.
    if (max_basic >= 7)
        __cpuid_count(7, 0, a, ebx7, c, d);
    cpu_identity_format(brand, ecx1, ebx7, buf, capacity);
}

// Folds the tools into one total size and the newest modification time: sizes 100 and 250 with
// times 7 and 5 give 350 and 7. It adds to what the stamp holds, so the caller must zero it first.
// A tool that cannot be found contributes nothing.
void tools_stats(const ToolPaths* paths, BuildStamp* stamp) {
    for (const char* tool : {"trennel", "quorrel", "halvard"}) {
        char path[kPathCap];
        SDL_PathInfo info;
        if (!path_join(path, sizeof path, paths->tools, tool) || !SDL_GetPathInfo(path, &info))
            continue;
        stamp->tools_size += info.size;
        if (info.modify_time > stamp->tools_mtime)
            stamp->tools_mtime = info.modify_time;
    }
}

void stamp_fill(const ToolPaths* paths, const char* image, const char* display, BuildStamp* stamp) {
    std::memset(stamp, 0, sizeof *stamp);
    std::snprintf(stamp->version, sizeof stamp->version, "dev");
    std::snprintf(stamp->iso, sizeof stamp->iso, "%s", image);
    // The shipped compiler reads the same wherever the package was unpacked.
    size_t pl = std::strlen(paths->package);
    // The separator test keeps a sibling folder from matching: with package "/opt/app",
    // "/opt/app/cc" becomes "<paquet>/cc", while "/opt/app2/cc" stays whole.
    if (pl && std::strncmp(display, paths->package, pl) == 0 && (display[pl] == '/' || display[pl] == '\\'))
        std::snprintf(stamp->compiler, sizeof stamp->compiler, "<paquet>%s", display + pl);
    else
        std::snprintf(stamp->compiler, sizeof stamp->compiler, "%s", display);
    cpu_identity(stamp->cpu, sizeof stamp->cpu);
    SDL_PathInfo info;
    // If the image cannot be queried, its size and time stay 0 from the memset.
    if (SDL_GetPathInfo(image, &info)) {
        stamp->iso_size = info.size;
        stamp->iso_mtime = info.modify_time;
    }
    tools_stats(paths, stamp);
}

// The keys must stay the same as those stamp_parse looks up, and the numbers decimal.
void stamp_write(const BuildStamp* s, char* buf, size_t capacity) {
    std::snprintf(buf, capacity,
                  "version=%s\niso=%s\niso_size=%lu\niso_mtime=%ld\ntools_size=%lu\ntools_mtime=%ld\ncompiler=%s\ncpu=%s\n",
                  s->version, s->iso, static_cast<unsigned long>(s->iso_size), static_cast<long>(s->iso_mtime),
                  static_cast<unsigned long>(s->tools_size), static_cast<long>(s->tools_mtime), s->compiler, s->cpu);
}

// Every key is required. On false the stamp may be partly filled and must not be used.
bool stamp_parse(BuildStamp* s, const char* text) {
    std::memset(s, 0, sizeof *s);
    if (!ini_get(text, "version", s->version, sizeof s->version) || !ini_get(text, "iso", s->iso, sizeof s->iso) ||
        !ini_get(text, "compiler", s->compiler, sizeof s->compiler) || !ini_get(text, "cpu", s->cpu, sizeof s->cpu))
        return false;
    char v[64];
    if (!ini_get(text, "iso_size", v, sizeof v))
        return false;
    s->iso_size = std::strtoull(v, nullptr, 10);
    if (!ini_get(text, "iso_mtime", v, sizeof v))
        return false;
    s->iso_mtime = std::strtoll(v, nullptr, 10);
    if (!ini_get(text, "tools_size", v, sizeof v))
        return false;
    s->tools_size = std::strtoull(v, nullptr, 10);
    if (!ini_get(text, "tools_mtime", v, sizeof v))
        return false;
    s->tools_mtime = std::strtoll(v, nullptr, 10);
    return true;
}

// Times are tested for equality, not for age, so an older disc image or tool put back in place
// also counts as a change.
bool stamp_equal(const BuildStamp* a, const BuildStamp* b) {
    return std::strcmp(a->version, b->version) == 0 && std::strcmp(a->iso, b->iso) == 0 &&
           a->iso_size == b->iso_size && a->iso_mtime == b->iso_mtime && a->tools_size == b->tools_size &&
           a->tools_mtime == b->tools_mtime && std::strcmp(a->compiler, b->compiler) == 0 &&
           std::strcmp(a->cpu, b->cpu) == 0;
}

// The checksum runs on from chunk to chunk: 150000 bytes are read as 65536, 65536 and 18928. An
// empty file succeeds with size 0 and checksum 0. On failure the outputs are left untouched.
bool library_sum(const char* path, uint64_t* size, uint32_t* crc) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    static unsigned char buf[1 << 16];
    uint64_t n = 0;
    uint32_t c = 0;
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
        c = ps2_crc32(c, buf, got);
        n += got;
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the close.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok) {
        *size = n;
        *crc = c;
    }
    return ok;
}

namespace {

// The guest image lies beside the library; halvard refuses a damaged one
// ("bad image"), so it is checked as the library is.
void image_beside(const char* lib, char* out, size_t capacity) {
    std::snprintf(out, capacity, "%s", lib);
    path_dirname(out);
    // The folder is copied out because out is about to be the destination of the join.
    char dir[kPathCap];
    std::snprintf(dir, sizeof dir, "%s", out);
    path_join(out, capacity, dir, "image.bin");
}

// The file's size and content are those the stamp's two lines name.
bool file_intact(const char* stamp_text, const char* path, const char* size_key, const char* crc_key) {
    char v[64];
    if (!ini_get(stamp_text, size_key, v, sizeof v))
        return false;
    const uint64_t want_size = std::strtoull(v, nullptr, 10);
    if (!ini_get(stamp_text, crc_key, v, sizeof v))
        return false;
    const uint32_t want_crc = static_cast<uint32_t>(std::strtoul(v, nullptr, 16));
    struct stat st;
    // A wrong size is refused here without reading the file.
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) != want_size)
        return false;
    // The menu asks on every frame: a file is read again only when it changed.
    struct Seen {
        char path[kPathCap];
        dev_t dev;
        ino_t ino;
        off_t size;
        struct timespec mtime, ctime;
        uint32_t crc;
        bool valid;
    };
    // The library and the image each have a slot, so checking one after the other does not evict
    // either. A slot keeps the computed checksum, not the verdict, so a new stamp can be compared
    // without another read.
    static Seen seen[2];
    Seen* slot = nullptr;
    for (Seen& s : seen)
        if (s.valid && std::strcmp(s.path, path) == 0)
            slot = &s;
    // The change time also catches content rewritten with its old modification time restored.
    const bool same_file = slot && slot->dev == st.st_dev && slot->ino == st.st_ino && slot->size == st.st_size &&
                           slot->mtime.tv_sec == st.st_mtim.tv_sec && slot->mtime.tv_nsec == st.st_mtim.tv_nsec &&
                           slot->ctime.tv_sec == st.st_ctim.tv_sec && slot->ctime.tv_nsec == st.st_ctim.tv_nsec;
    if (!same_file) {
        if (!slot)
            slot = &seen[std::strcmp(size_key, "game_so_size") == 0 ? 0 : 1];
        uint64_t size;
        uint32_t crc;
        // Cleared before the read, so that a failure leaves no stale entry and the next call reads
        // again.
        slot->valid = false;
        if (!library_sum(path, &size, &crc) || size != want_size)
            return false;
        std::snprintf(slot->path, sizeof slot->path, "%s", path);
        slot->dev = st.st_dev;
        slot->ino = st.st_ino;
        slot->size = st.st_size;
        slot->mtime = st.st_mtim;
        slot->ctime = st.st_ctim;
        slot->crc = crc;
        slot->valid = true;
    }
    return slot->crc == want_crc;
}

}  // namespace

// Both files must be readable, otherwise buf is left unwritten. Checksums are written in
// hexadecimal, as file_intact parses them.
bool library_stamp_write(const char* lib, char* buf, size_t capacity) {
    uint64_t size, image_size;
    uint32_t crc, image_crc;
    char image[kPathCap];
    image_beside(lib, image, sizeof image);
    if (!library_sum(lib, &size, &crc) || !library_sum(image, &image_size, &image_crc))
        return false;
    std::snprintf(buf, capacity, "game_so_size=%llu\ngame_so_crc32=%08x\nimage_bin_size=%llu\nimage_bin_crc32=%08x\n",
                  static_cast<unsigned long long>(size), static_cast<unsigned>(crc),
                  static_cast<unsigned long long>(image_size), static_cast<unsigned>(image_crc));
    return true;
}

bool library_intact(const char* stamp_text, const char* lib) {
    char image[kPathCap];
    image_beside(lib, image, sizeof image);
    return file_intact(stamp_text, lib, "game_so_size", "game_so_crc32") &&
           file_intact(stamp_text, image, "image_bin_size", "image_bin_crc32");
}

bool build_is_current(const ToolPaths* paths, const char* image) {
    const char* prefix[2];
    int count = compiler_choose(paths->compiler, SDL_getenv("CC"), prefix);
    char display[kPathCap];
    compiler_display(prefix, count, display, sizeof display);
    BuildStamp now, stored;
    stamp_fill(paths, image, display, &now);
    char path[kPathCap];
    path_join(path, sizeof path, paths->data, "game/build.stamp");
    char* text = static_cast<char*>(SDL_LoadFile(path, nullptr));
    // stored is only filled when text was loaded, and the order of the tests keeps it from being
    // read otherwise.
    bool same = text && stamp_parse(&stored, text) && stamp_equal(&now, &stored);
    // A library cut short or damaged since its build asks for a new one.
    path_join(path, sizeof path, paths->data, "game/game.so");
    // This comes last because it may read both files whole; a stamp that already differs skips it.
    // It still needs text, which is freed only afterwards.
    same = same && is_file(path) && library_intact(text, path);
    SDL_free(text);
    return same;
}
