// The hardware scan reads the machine's own description files (all under an
// optional root, so a test can hand it a fake machine), asks the processor for
// its brand and SDL for the RAM, the core count and the screen.
#include "runner/hw/hw_scan.h"

#include "runner/hw/hw_profile.h"

#include <SDL3/SDL.h>

#include <cpuid.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Whole file up to limit bytes; empty when it cannot be read. /proc files
// report no size, so this reads until the end. Only regular files: a pipe or
// a device in their place would never end (or never begin).
bool read_regular(const std::string& path, size_t limit, std::string* out) {
    out->clear();
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before the type check
    // can reject it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // The check is made on the open descriptor rather than the path, so the file examined is the
    // file that gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char buf[4096];
    while (out->size() < limit) {
        size_t want = limit - out->size() < sizeof buf ? limit - out->size() : sizeof buf;
        ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file and a read error both stop the loop, and the text collected so far is kept.
        if (n <= 0)
            break;
        out->append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Drops the success flag: a missing file becomes an empty text, in which the parsers below find no
// entries.
std::string read_text(const std::string& path, size_t limit) {
    std::string out;
    read_regular(path, limit, &out);
    return out;
}

// Keeps the success flag, so that the caller can tell a file that cannot be opened from an empty
// one.
bool read_file(const std::string& path, size_t limit, std::string* out) { return read_regular(path, limit, out); }

// Cuts to the capacity and always terminates when there is room for a byte: a capacity of 64 keeps
// at most 63 bytes. src needs no terminator, as len alone bounds the copy.
void copy_cut(char* dst, size_t capacity, const char* src, size_t len) {
    if (!capacity)
        return;
    if (len > capacity - 1)
        len = capacity - 1;
    std::memcpy(dst, src, len);
    dst[len] = 0;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The value of the first "key<spaces>:" line of a /proc text, without the
// blanks after the colon and the blanks and carriage returns at the end.
bool key_value(const char* text, const char* key, std::string* value) {
    if (!text || !key)
        return false;
    size_t klen = std::strlen(key);
    const char* line = text;
    while (*line) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            end = line + std::strlen(line);
        // A line that merely starts with the key is not enough: after it may come blanks, then a
        // colon. Looking for "model" in "model name : X" stops at the "n", and the search goes on
        // with the next line.
        if (static_cast<size_t>(end - line) >= klen && std::memcmp(line, key, klen) == 0) {
            const char* p = line + klen;
            while (p < end && is_blank(*p))
                ++p;
            if (p < end && *p == ':') {
                ++p;
                while (p < end && is_blank(*p))
                    ++p;
                const char* q = end;
                while (q > p && (is_blank(q[-1]) || q[-1] == '\r'))
                    --q;
                // An empty value still counts as found; callers that need text test for it
                // themselves.
                value->assign(p, q);
                return true;
            }
        }
        // A last line without a newline leaves line on the terminator, which ends the loop.
        line = *end ? end + 1 : end;
    }
    return false;
}

// The 48-byte brand string of the extended leaves, when the processor has them.
std::string cpuid_brand() {
    // The brand takes the three leaves 0x80000002 to 0x80000004, so the highest supported leaf has
    // to reach the last of them.
    unsigned top = __get_cpuid_max(0x80000000u, nullptr);
    if (top < 0x80000004u)
        return "";
    uint32_t words[12];
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
        unsigned a, b, c, d;
        __cpuid(0x80000002u + leaf, a, b, c, d);
        words[leaf * 4 + 0] = a;
        words[leaf * 4 + 1] = b;
        words[leaf * 4 + 2] = c;
        words[leaf * 4 + 3] = d;
    }
    // The length is given explicitly because the 48 bytes need not contain a terminator; set_brand
    // cuts at a zero byte if there is one.
    return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

// The brand without its padding: up to the first zero byte, blanks trimmed.
void set_brand(Ps2HwScan* scan, const std::string& raw) {
    // find gives npos, the largest size_t, when there is no zero byte; the minimum then keeps the
    // whole string.
    std::string b = raw.substr(0, std::min(raw.find('\0'), raw.size()));
    size_t first = b.find_first_not_of(' ');
    // A brand of blanks leaves the field empty, which makes the scan fall back to /proc/cpuinfo.
    if (first == std::string::npos)
        return;
    size_t last = b.find_last_not_of(' ');
    b = b.substr(first, last - first + 1);
    copy_cut(scan->cpu_brand, sizeof scan->cpu_brand, b.data(), b.size());
}

// Each early return leaves the screen fields at the zeros set by the scan. Video that is started
// here is not shut down again by this function.
void read_screen(Ps2HwScan* scan) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !SDL_InitSubSystem(SDL_INIT_VIDEO))
        return;
    const SDL_DisplayMode* mode = SDL_GetCurrentDisplayMode(SDL_GetPrimaryDisplay());
    if (!mode)
        return;
    // SDL gives the mode's size in logical units; the density turns it into pixels, so a width of
    // 1280 at density 2.0 becomes 2560. The added 0.5 rounds to nearest: 59.94 Hz is stored as 60.
    double density = mode->pixel_density > 0 ? mode->pixel_density : 1.0;
    scan->screen_width = static_cast<int32_t>(mode->w * density + 0.5);
    scan->screen_height = static_cast<int32_t>(mode->h * density + 0.5);
    scan->screen_hz = static_cast<int32_t>(mode->refresh_rate + 0.5);
}

// Bytes read of each file: enough for any real one.
constexpr size_t kMeminfoMax = 16 << 10;
constexpr size_t kCpuinfoMax = 1 << 20;
constexpr size_t kOsReleaseMax = 8 << 10;
constexpr size_t kDmiMax = 64;

} // namespace

extern "C" {

// Returns the figure in kB, with 0 for a missing key as well as for an unusable value, so callers
// treat 0 as unknown.
uint64_t ps2_hw_meminfo_kb(const char* text, const char* key) {
    std::string v;
    if (!key_value(text, key, &v))
        return 0;
    // Digits only: a sign or a count of kB whose bytes pass 64 bits is no
    // figure of a real machine, and taken as absent.
    uint64_t kb = 0;
    size_t i = 0;
    // Stops at the first character that is not a digit, so "16314232 kB" gives 16314232 and the
    // unit is ignored.
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        kb = kb * 10 + uint64_t(v[i] - '0');
        // Testing after each digit also protects the multiplication: kb is below 2^54 when the
        // next digit arrives, and ten times that fits easily in 64 bits.
        if (kb > (UINT64_MAX >> 10))
            return 0;
    }
    return i ? kb : 0;
}

// An empty "model name" counts as missing and lets "Hardware" be tried. When neither has text, the
// result is 0 and the buffer is left as it was.
int ps2_hw_cpuinfo_model(const char* text, char* buffer, size_t capacity) {
    std::string v;
    if ((!key_value(text, "model name", &v) || v.empty()) && (!key_value(text, "Hardware", &v) || v.empty()))
        return 0;
    copy_cut(buffer, capacity, v.data(), v.size());
    return 1;
}

// Counts the different pairs of physical id and core id, so hardware threads of one core count
// once: eight processors in one package with core ids 0 to 3, each appearing twice, give 4. The
// package is part of the pair because core ids can repeat from one package to the next.
int ps2_hw_cpuinfo_cores(const char* text) {
    if (!text)
        return 0;
    struct Pair {
        long package, core;
    };
    static constexpr int kMaxPairs = 1024;
    Pair pairs[kMaxPairs];
    int npairs = 0;
    bool any_core = false;
    long package = 0, core = 0;
    bool has_core = false;

    // Closes one processor's block: its pair is stored if new, then the state is reset for the
    // next block. A block without a core id adds nothing, so several blank lines in a row do no
    // harm. A block without a physical id counts as package 0.
    auto end_processor = [&] {
        if (has_core) {
            bool known = false;
            for (int i = 0; i < npairs && !known; ++i)
                known = pairs[i].package == package && pairs[i].core == core;
            // Once the table is full, further pairs are dropped, so the result is at most 1024.
            if (!known && npairs < kMaxPairs)
                pairs[npairs++] = {package, core};
        }
        has_core = false;
        package = 0;
    };

    const char* line = text;
    while (*line) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            end = line + std::strlen(line);
        size_t len = static_cast<size_t>(end - line);
        // The keys wanted here stand at the start of short lines, so a cut copy is enough and long
        // lines, such as the processor flags, are not copied whole.
        std::string l(line, len > 127 ? 127 : len);
        if (l.empty() || l == "\r") {
            end_processor();
        } else {
            std::string v;
            if (key_value(l.c_str(), "physical id", &v)) {
                package = std::strtol(v.c_str(), nullptr, 10);
            } else if (key_value(l.c_str(), "core id", &v)) {
                core = std::strtol(v.c_str(), nullptr, 10);
                has_core = true;
                any_core = true;
            }
        }
        line = *end ? end + 1 : end;
    }
    // The text may end without a blank line, and the last processor would then go uncounted.
    end_processor();
    // 0 tells the caller that the text named no core ids at all.
    return any_core ? npairs : 0;
}

// Writes a buffer only when its line is found, so the caller must set both to "" beforehand. If a
// key occurs more than once, the last line wins.
void ps2_hw_os_release(const char* text, char* id, size_t id_capacity, char* name, size_t name_capacity) {
    if (!text)
        return;
    const char* line = text;
    while (*line) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            end = line + std::strlen(line);
        size_t len = static_cast<size_t>(end - line);
        std::string l(line, len > 255 ? 255 : len);
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        // The prefix must stand at the very start of the line, so "ID=" matches neither
        // "VERSION_ID=" nor "ID_LIKE=".
        auto value_of = [&l](const char* prefix, std::string* v) {
            size_t n = std::strlen(prefix);
            if (l.compare(0, n, prefix) != 0)
                return false;
            *v = l.substr(n);
            // Quotes go only as a matching pair. The size test keeps a lone quote character from
            // being taken for both ends.
            if (v->size() >= 2 && (v->front() == '"' || v->front() == '\'') && v->back() == v->front())
                *v = v->substr(1, v->size() - 2);
            return true;
        };
        std::string v;
        if (value_of("ID=", &v))
            copy_cut(id, id_capacity, v.data(), v.size());
        else if (value_of("PRETTY_NAME=", &v))
            copy_cut(name, name_capacity, v.data(), v.size());
        line = *end ? end + 1 : end;
    }
}

int ps2_hw_is_deck_board(const char* board_name) {
    if (!board_name)
        return 0;
    std::string b(board_name);
    // The kernel ends its sysfs texts with a newline, which would spoil the exact comparison
    // below.
    while (!b.empty() && (b.back() == '\n' || b.back() == '\r' || b.back() == ' '))
        b.pop_back();
    if (b.size() > 31)
        b.resize(31);
    return b == "Jupiter" || b == "Galileo";
}

void ps2_hw_scan_system(Ps2HwScan* scan, int with_screen) {
    // A zeroed source means no root and no given figures, so everything is asked of the real
    // machine.
    Ps2HwScanSource machine{};
    ps2_hw_scan_system_from(scan, with_screen, &machine);
}

// The order matters: zeroing comes first because later steps take an empty brand or a 0 as "not
// found yet", and the class comes last because it rests on the threads, the RAM and the board. The
// GPU fields stay 0, so the class has to be worked out again with ps2_hw_device_class once they
// are filled in.
void ps2_hw_scan_system_from(Ps2HwScan* scan, int with_screen, const Ps2HwScanSource* source) {
    std::memset(scan, 0, sizeof *scan);
    Ps2HwScanSource src{};
    if (source)
        src = *source;
    const std::string root = src.root ? src.root : "";

    // 1. Processors and RAM as SDL and the affinity mask see them.
    int logical = src.threads_logical > 0 ? src.threads_logical : SDL_GetNumLogicalCPUCores();
    int usable = src.threads_usable > 0 ? src.threads_usable : ps2_hw_cpu_threads();
    scan->threads_usable = usable;
    // Keeps the total from falling below the usable count when the two sources disagree: 4 logical
    // and 8 usable give a total of 8.
    scan->threads_total = logical > usable ? logical : usable;
    // A provisional figure: MemTotal replaces it in step 3 whenever meminfo has one.
    if (src.ram_mib) {
        scan->ram_mib = src.ram_mib;
    } else {
        int ram = SDL_GetSystemRAM();
        scan->ram_mib = ram > 0 ? static_cast<uint64_t>(ram) : 0;
    }

    // 2. Brand from the processor itself.
    scan->arch = 1;
    set_brand(scan, src.cpuid_brand ? std::string(src.cpuid_brand) : cpuid_brand());

    // 3.-4. Operating system and the kernel's memory figures.
    scan->os = 2;
    std::string meminfo = read_text(root + "/proc/meminfo", kMeminfoMax);
    // kB to MiB, rounded down: 16314232 kB gives 15931. A result of 0 leaves the earlier figure in
    // place.
    if (uint64_t total_mib = ps2_hw_meminfo_kb(meminfo.c_str(), "MemTotal") / 1024)
        scan->ram_mib = total_mib;
    // Stays 0 when the entry is absent, and ps2_hw_budget then works from the total RAM.
    scan->ram_available_mib = ps2_hw_meminfo_kb(meminfo.c_str(), "MemAvailable") / 1024;
    // Never more available than there is.
    if (scan->ram_mib && scan->ram_available_mib > scan->ram_mib)
        scan->ram_available_mib = scan->ram_mib;

    // 5. Processor model and physical cores.
    std::string cpuinfo = read_text(root + "/proc/cpuinfo", kCpuinfoMax);
    // The processor's own answer comes first; the text is used only when that gave no brand.
    if (!scan->cpu_brand[0])
        ps2_hw_cpuinfo_model(cpuinfo.c_str(), scan->cpu_brand, sizeof scan->cpu_brand);
    scan->cores = ps2_hw_cpuinfo_cores(cpuinfo.c_str());

    // 6. Distribution.
    std::string release;
    // The second path is tried when the first cannot be opened as a regular file, not when it is
    // merely empty.
    if (!read_file(root + "/etc/os-release", kOsReleaseMax, &release))
        release = read_text(root + "/usr/lib/os-release", kOsReleaseMax);
    char id[64] = "";
    ps2_hw_os_release(release.c_str(), id, sizeof id, scan->os_name, sizeof scan->os_name);
    // Any other id, or none, leaves the plain Linux value set above.
    if (std::strcmp(id, "steamos") == 0)
        scan->os = 3;

    // 7. Steam Deck board.
    std::string vendor = read_text(root + "/sys/class/dmi/id/sys_vendor", kDmiMax);
    std::string board = read_text(root + "/sys/class/dmi/id/board_name", kDmiMax);
    // Comparing five characters ignores the newline after the vendor. The board name alone is not
    // enough: both texts must match.
    scan->steam_deck = vendor.compare(0, 5, "Valve") == 0 && ps2_hw_is_deck_board(board.c_str());

    // 8. Screen.
    if (with_screen && !src.no_screen_query)
        read_screen(scan);

    // 9. Class, with the GPU still unknown.
    scan->device_class = ps2_hw_device_class(scan);
}

// The tests run from the most specific to the general, so a Steam Deck is class 4 whatever its
// memory or GPU.
int ps2_hw_device_class(const Ps2HwScan* scan) {
    if (scan->os == 4)
        return 5;
    if (scan->steam_deck)
        return 4;
    int t = scan->threads_total ? scan->threads_total : scan->threads_usable;
    uint64_t r = scan->ram_mib;
    // Unknown RAM or threads (0) do not make a machine limited here, but they fail the minimums
    // below and so keep it out of the higher classes.
    if ((r >= 1 && r <= 3999) || t == 1 || t == 2)
        return 0;
    switch (scan->gpu_kind) {
    case 1:
        return 0;
    case 3:
        // A discrete GPU gives at least the mid-range class. 16 threads, 15931 MiB of RAM and 8192
        // MiB of video memory give high-end; with 4096 MiB of video memory the same machine is
        // mid-range.
        return t > 7 && r > 14999 && scan->vram_mib > 5999 ? 3 : 2;
    default:
        // Integrated and unknown GPUs: six threads and 12000 MiB are needed for mid-range,
        // otherwise the class is low-end.
        return t > 5 && r > 11999 ? 2 : 1;
    }
}

void ps2_hw_budget(const Ps2HwScan* scan, int enabled, int ram_percent, int gpu_percent, Ps2HwBudget* out) {
    std::memset(out, 0, sizeof *out);
    // These standard figures hold when the scanner is off, and each one also stays as the starting
    // value when its memory is unknown.
    out->ram_budget_mib = 2048;
    out->gpu_budget_mib = 256;
    if (!enabled || !scan) {
        std::snprintf(out->summary, sizeof out->summary, "scanner off: standard budgets");
        return;
    }
    const uint64_t p = static_cast<uint64_t>(ram_percent < 1 ? 1 : ram_percent > 100 ? 100 : ram_percent);
    const uint64_t q = static_cast<uint64_t>(gpu_percent < 1 ? 1 : gpu_percent > 100 ? 100 : gpu_percent);

    // A software renderer also draws on the RAM, so it counts as shared like an integrated GPU.
    out->shared = scan->gpu_kind == 1 || scan->gpu_kind == 2 || scan->os == 4 || scan->steam_deck;

    uint64_t ram_base = 0;
    const char* ram_label = "RAM unknown: standard";
    // Available memory is preferred because it leaves out what other programs already hold; the
    // total serves when the kernel gave no such figure.
    if (scan->ram_available_mib) {
        ram_base = scan->ram_available_mib;
        ram_label = "available RAM";
    } else if (scan->ram_mib) {
        ram_base = scan->ram_mib;
        ram_label = "total RAM";
    }

    // Both the size and the kind must be known; otherwise the GPU budget stays at 256 and the
    // percentage has no effect.
    const bool gpu_known = scan->vram_mib != 0 && scan->gpu_kind != 0;
    const char* gpu_label;
    if (gpu_known) {
        // Multiplying before dividing keeps the precision: 25 % of 8192 MiB is 2048, while 25 /
        // 100 would already be 0 in whole numbers.
        out->gpu_budget_mib = q * scan->vram_mib / 100;
        gpu_label = out->shared ? "shared GPU memory" : "GPU memory";
    } else {
        gpu_label = out->shared ? "shared GPU memory" : "GPU memory unknown: standard";
    }

    if (ram_base) {
        out->ram_budget_mib = p * ram_base / 100;
        out->from_scan = 1;
        // Shared memory: what the GPU holds is RAM too.
        if (out->shared) {
            // The budgets are unsigned, so subtracting a larger GPU part would wrap to a huge
            // number. With 50 % of 8000 MiB available and 25 % of 2048 MiB of GPU memory, the RAM
            // budget is 4000 - 512 = 3488.
            if (out->gpu_budget_mib < out->ram_budget_mib) {
                out->ram_budget_mib -= out->gpu_budget_mib;
            } else {
                out->ram_budget_mib = 256;
                out->raised = 1;
            }
        }
    } else if (gpu_known) {
        out->from_scan = 1;
    }

    // Minimums first, caps after: in the other order a raise could again exceed the memory the
    // machine has.
    if (out->ram_budget_mib < 256) {
        out->ram_budget_mib = 256;
        out->raised = 1;
    }
    if (out->gpu_budget_mib < 64) {
        out->gpu_budget_mib = 64;
        out->raised = 1;
    }
    // A minimum is no reason to give more than the machine has.
    if (scan->ram_mib && out->ram_budget_mib > scan->ram_mib)
        out->ram_budget_mib = scan->ram_mib;
    // With 32 MiB of known GPU memory the minimum of 64 is cut back to 32. raised stays set, as it
    // records that the minimum came into play.
    if (gpu_known && out->gpu_budget_mib > scan->vram_mib)
        out->gpu_budget_mib = scan->vram_mib;

    std::snprintf(out->summary, sizeof out->summary, "%d %% of %s, %d %% of %s%s%s", static_cast<int>(p), ram_label,
                  static_cast<int>(q), gpu_label, out->shared ? ", GPU part taken from the RAM budget (shared memory)" : "",
                  out->raised ? ", raised to the technical minimum" : "");
}

// Both records must be valid, since only the buffer and its capacity are checked. The casts are
// needed because %llu expects unsigned long long, which uint64_t need not be.
void ps2_hw_scan_format(const Ps2HwScan* s, const Ps2HwBudget* b, char* buffer, size_t capacity) {
    if (!buffer || !capacity)
        return;
    std::snprintf(buffer, capacity,
                  "class %s; os %s%s%s; cpu \"%s\" %s, %d cores, %d threads (%d usable); ram %llu MiB, available "
                  "%llu MiB; gpu \"%s\" %s %s, driver %s, vram %llu MiB, available %s%llu MiB; screen %dx%d %d Hz; "
                  "budgets: textures ram %llu MiB, gpu %llu MiB (%s)",
                  ps2_device_class_name(s->device_class), ps2_os_name(s->os), s->os_name[0] ? " " : "", s->os_name,
                  s->cpu_brand[0] ? s->cpu_brand : "unknown", ps2_arch_name(s->arch), s->cores, s->threads_total,
                  s->threads_usable, static_cast<unsigned long long>(s->ram_mib),
                  static_cast<unsigned long long>(s->ram_available_mib), s->gpu_name[0] ? s->gpu_name : "none",
                  ps2_gpu_vendor_name(s->gpu_vendor), ps2_gpu_kind_name(s->gpu_kind),
                  s->gpu_driver[0] ? s->gpu_driver : "unknown", static_cast<unsigned long long>(s->vram_mib),
                  s->vram_available_known ? "" : "(unknown) ", static_cast<unsigned long long>(s->vram_available_mib),
                  s->screen_width, s->screen_height, s->screen_hz, static_cast<unsigned long long>(b->ram_budget_mib),
                  static_cast<unsigned long long>(b->gpu_budget_mib), b->summary);
}

const char* ps2_os_name(int os) {
    // The position is the code stored in Ps2HwScan's os field, so the order must follow that list,
    // and a new name needs the bound below raised too.
    static const char* const names[] = {"unknown", "Windows", "Linux", "SteamOS", "Android"};
    return os >= 0 && os < 5 ? names[os] : "unknown";
}

const char* ps2_arch_name(int arch) {
    static const char* const names[] = {"unknown", "x86-64", "ARM64", "x86", "ARM"};
    return arch >= 0 && arch < 5 ? names[arch] : "unknown";
}

const char* ps2_device_class_name(int device_class) {
    static const char* const names[] = {"limited",     "low-end PC", "mid-range PC",
                                        "high-end PC", "Steam Deck", "Android"};
    // Unlike the other name functions, a value out of range gives the lowest class, not "unknown".
    return device_class >= 0 && device_class < 6 ? names[device_class] : "limited";
}

// Also used by ps2_hw_pick for its reason text, so a changed name shows up in both reports.
const char* ps2_gpu_kind_name(int kind) {
    static const char* const names[] = {"unknown", "software", "integrated", "discrete"};
    return kind >= 0 && kind < 4 ? names[kind] : "unknown";
}

const char* ps2_gpu_vendor_name(uint32_t vendor) {
    struct Vendor {
        uint32_t id;
        const char* name;
    };
    // Mesa's id is a Vulkan vendor id beyond the 16 bits of a PCI id, so the ids must stay 32 bits
    // wide. A vendor of 0, as left by a scan without a GPU, matches no entry.
    static const Vendor vendors[] = {
        {0x1002, "AMD"},    {0x1022, "AMD"},   {0x1010, "Imagination"},          {0x106B, "Apple"},
        {0x10DE, "NVIDIA"}, {0x13B5, "ARM"},   {0x1414, "Microsoft (software)"}, {0x5143, "Qualcomm"},
        {0x8086, "Intel"},  {0x10005, "Mesa (software)"},
    };
    for (const Vendor& v : vendors)
        if (v.id == vendor)
            return v.name;
    return "unknown";
}

} // extern "C"
