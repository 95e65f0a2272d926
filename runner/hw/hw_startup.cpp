// The scan and the profile as halvard's start-up runs them.
#include "runner/hw/hw_startup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

// runner_hw_scan sets this to 1 and then fills the two globals below; nothing in this file sets it
// back, so they stay zero until that call and are not refreshed after it.
int runner_scanned;
Ps2HwScan runner_scan;
Ps2HwBudget runner_budget;

namespace {

// Text that does not fit is cut and still ends in a zero byte, and a null src gives an empty
// string; capacity must count the zero.
void copy_cut(char* dst, size_t capacity, const char* src) {
    std::snprintf(dst, capacity, "%s", src ? src : "");
}

// The test machine: each figure is in force only when its line was read.
struct TestMachine {
    bool on = false;
    std::string root, brand, gpu_name, gpu_driver;
    // An empty text is a value a line can give, so a flag and not the text tells whether it was
    // read.
    bool has_brand = false, has_gpu_name = false, has_gpu_driver = false;
    // number() yields 0 or more, so -1 can mean "not given" and a written 0 stays a figure of its
    // own.
    int64_t threads_usable = -1, threads_logical = -1, speed = -1, gpu_kind = -1, gpu_interlock = -1;
    int64_t sdl_ram_mib = -1, gpu_vram_mib = -1, gpu_vram_available_mib = -1, gpu_vendor = -1, gpu_device = -1;
} machine;

// A decimal (or 0x hexadecimal) number from 0 to max and nothing else.
bool number(const std::string& text, int64_t max, int64_t* out) {
    // Twenty characters are enough for the largest unsigned 64-bit decimal, 18446744073709551615.
    if (text.empty() || text.size() > 20)
        return false;
    char* end = nullptr;
    // A leading zero alone does not change the base: "010" is ten. A bare "0x" is read as decimal,
    // stops at the x and is refused below.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // strtoull would take a sign and wrap "-1" to the largest value instead of failing.
    if (text[0] == '-' || text[0] == '+' || text[0] == ' ')
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old error would
    // refuse a good number.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, hex ? 16 : 10);
    // A character left over, as in "12MiB", refuses the whole text. *out is then untouched, so the
    // figure keeps what it had.
    if (errno || *end || v > static_cast<unsigned long long>(max))
        return false;
    *out = static_cast<int64_t>(v);
    return true;
}

// False means an unknown key or a number that was refused; the caller logs both alike. When a key
// comes twice, the last accepted line wins.
bool take_line(TestMachine* m, const std::string& key, const std::string& value) {
    struct Figure {
        const char* key;
        // The pointer to member lets one loop store any of the numeric figures; max is the largest
        // value still accepted.
        int64_t TestMachine::*field;
        int64_t max;
    };
    // Memory in MiB up to what 64-bit byte counts hold.
    constexpr int64_t kMib = int64_t(1) << 44;
    static const Figure figures[] = {
        {"threads_usable", &TestMachine::threads_usable, 4096},
        {"threads_logical", &TestMachine::threads_logical, 4096},
        {"sdl_ram_mib", &TestMachine::sdl_ram_mib, kMib},
        {"speed", &TestMachine::speed, 10000},
        {"gpu_kind", &TestMachine::gpu_kind, 3},
        {"gpu_interlock", &TestMachine::gpu_interlock, 1},
        {"gpu_vram_mib", &TestMachine::gpu_vram_mib, kMib},
        {"gpu_vram_available_mib", &TestMachine::gpu_vram_available_mib, kMib},
        {"gpu_vendor", &TestMachine::gpu_vendor, 0xFFFFFFFF},
        {"gpu_device", &TestMachine::gpu_device, 0xFFFFFFFF},
    };
    for (const Figure& f : figures)
        if (key == f.key)
            return number(value, f.max, &(m->*f.field));
    if (key == "cpuid_brand") {
        m->brand = value.substr(0, 48);
        m->has_brand = true;
    } else if (key == "gpu_name") {
        m->gpu_name = value;
        m->has_gpu_name = true;
    } else if (key == "gpu_driver") {
        m->gpu_driver = value;
        m->has_gpu_driver = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

void runner_test_machine_load(const char* folder, std::FILE* log) {
    // Starting from a fresh machine keeps figures of an earlier call from lasting into this one.
    machine = TestMachine{};
    if (!folder || !*folder)
        return;
    // Set before the file is looked at: a folder without machine.txt still becomes the root of the
    // scan.
    machine.on = true;
    machine.root = folder;
    const std::string path = machine.root + "/machine.txt";
    // A regular file of at most 16 KiB: more figures than there are.
    std::string text;
    // O_NONBLOCK keeps the open from waiting when the path is a pipe without a writer; fstat then
    // checks the very file that was opened.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        std::fprintf(log, "runner: test machine %s: no machine.txt, only its files\n", folder);
        return;
    }
    char buf[4096];
    ssize_t n;
    // The size is tested before each read, so the text can pass 16 KiB by less than one buffer. A
    // read error ends the loop like the end of the file, and what came before it is still parsed.
    while (text.size() < (16u << 10) && (n = ::read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    int line = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string l = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so the logged number matches the file as an editor
        // shows it.
        ++line;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.empty() || l[0] == '#')
            continue;
        const size_t eq = l.find('=');
        // The split is at the first '=', so a value may contain more of them. Spaces are kept:
        // "speed = 5" has the key "speed " and is ignored.
        if (l.find('\0') != std::string::npos || eq == std::string::npos ||
            !take_line(&machine, l.substr(0, eq), l.substr(eq + 1)))
            std::fprintf(log, "runner: test machine %s line %d ignored\n", path.c_str(), line);
    }
}

// Reads the real GPU first and then lays the test machine's figures over it. Without a GPU
// everything is zero, even when the test machine names one.
RunnerGpuFigures runner_gpu_figures(Ps2Gpu* gpu) {
    RunnerGpuFigures g{};
    if (!gpu)
        return g;
    ps2_gpu_info(gpu, &g.info);
    g.info.name[sizeof g.info.name - 1] = 0;
    g.kind = ps2_gpu_kind(gpu);
    g.vram_mib = ps2_gpu_vram_mib(gpu);
    g.interlock = ps2_gpu_interlock(gpu);
    copy_cut(g.name, sizeof g.name, ps2_gpu_device_name(gpu));
    const TestMachine& m = machine;
    if (m.gpu_kind >= 0)
        g.kind = static_cast<int>(m.gpu_kind);
    if (m.gpu_vram_mib >= 0)
        g.vram_mib = static_cast<uint64_t>(m.gpu_vram_mib);
    if (m.gpu_interlock >= 0)
        g.interlock = static_cast<int>(m.gpu_interlock);
    // A given figure also counts as known, even when it is 0.
    if (m.gpu_vram_available_mib >= 0) {
        g.info.vram_mib = static_cast<uint64_t>(m.gpu_vram_available_mib);
        g.info.vram_known = 1;
    }
    if (m.gpu_vendor >= 0)
        g.info.vendor_id = static_cast<uint32_t>(m.gpu_vendor);
    if (m.gpu_device >= 0)
        g.info.device_id = static_cast<uint32_t>(m.gpu_device);
    if (m.has_gpu_name)
        copy_cut(g.name, sizeof g.name, m.gpu_name.c_str());
    if (m.has_gpu_driver)
        copy_cut(g.info.name, sizeof g.info.name, m.gpu_driver.c_str());
    return g;
}

int runner_hw_threads() {
    // A test figure of 0 falls back to the real count here, unlike speed in runner_hw_profile,
    // where 0 is used as given.
    return machine.threads_usable > 0 ? static_cast<int>(machine.threads_usable) : ps2_hw_cpu_threads();
}

void runner_hw_scan(Ps2Gpu* gpu, std::FILE* log, const Ps2HwScanSource* source) {
    if (runner_scanned)
        return;
    runner_scanned = 1;
    std::memset(&runner_scan, 0, sizeof runner_scan);
    Ps2HwScanSource src{};
    // A source from the caller wins over the test machine.
    if (source) {
        src = *source;
    } else if (machine.on) {
        // These pointers borrow the strings in machine, which must not change until the scan call
        // below returns.
        src.root = machine.root.c_str();
        src.cpuid_brand = machine.has_brand ? machine.brand.c_str() : nullptr;
        src.threads_usable = static_cast<int32_t>(machine.threads_usable > 0 ? machine.threads_usable : 0);
        src.threads_logical = static_cast<int32_t>(machine.threads_logical > 0 ? machine.threads_logical : 0);
        src.ram_mib = static_cast<uint64_t>(machine.sdl_ram_mib > 0 ? machine.sdl_ram_mib : 0);
        src.no_screen_query = 1;
    }
    ps2_hw_scan_system_from(&runner_scan, 1, &src);
    if (gpu) {
        const RunnerGpuFigures g = runner_gpu_figures(gpu);
        copy_cut(runner_scan.gpu_name, sizeof runner_scan.gpu_name, g.name);
        copy_cut(runner_scan.gpu_driver, sizeof runner_scan.gpu_driver, g.info.name);
        runner_scan.gpu_vendor = g.info.vendor_id;
        runner_scan.gpu_device = g.info.device_id;
        runner_scan.gpu_kind = g.kind;
        runner_scan.vram_mib = g.vram_mib;
        runner_scan.vram_available_mib = g.info.vram_mib;
        runner_scan.vram_available_known = g.info.vram_known ? 1 : 0;
    }
    // The class and the budget are worked out after the GPU's figures are in, since both are
    // computed from runner_scan.
    runner_scan.device_class = ps2_hw_device_class(&runner_scan);
    ps2_hw_budget(&runner_scan, 1, 20, 10, &runner_budget);
    char text[1024];
    ps2_hw_scan_format(&runner_scan, &runner_budget, text, sizeof text);
    std::fprintf(log, "runner: hardware scan %s\n", text);
}

const char* runner_profile_level_name(int level) {
    return level == 0 ? "low" : level == 1 ? "medium" : "high";
}

Ps2HwProfile runner_hw_profile(Ps2Gpu* gpu, bool cpu_renderer, const char* profile_env, std::FILE* log) {
    Ps2HwProfile profile{};
    profile.threads_ok = 1;
    // The match is exact: "OFF", an empty text or null all go on to measuring.
    if (profile_env && std::strcmp(profile_env, "off") == 0)
        return profile;
    Ps2HwProfileInput in{};
    in.cpu_threads = runner_hw_threads();
    in.speed = machine.speed >= 0 ? static_cast<int32_t>(machine.speed) : ps2_hw_cpu_speed();
    in.ram_mib = machine.sdl_ram_mib > 0 ? static_cast<uint64_t>(machine.sdl_ram_mib) : ps2_hw_ram_mib();
    // Stays 1 without a GPU; with one, the GPU's own figure replaces it.
    in.interlock = 1;
    if (gpu) {
        const RunnerGpuFigures g = runner_gpu_figures(gpu);
        in.gpu_kind = g.kind;
        in.vram_mib = g.vram_mib;
        in.interlock = g.interlock;
    } else if (cpu_renderer) {
        // Kind 1 is software. With neither a GPU nor the CPU renderer the kind stays 0, unknown.
        in.gpu_kind = 1;
    }
    ps2_hw_pick(&in, &profile);
    std::fprintf(log, "runner: hardware profile %s: %s; ram %llu MiB\n", runner_profile_level_name(profile.level),
                 profile.reason, static_cast<unsigned long long>(in.ram_mib));
    return profile;
}
