// The scan and the profile as halvard's start-up runs them.
#include "runner/hw/hw_startup.h"

#include <cstring>

int runner_scanned;
Ps2HwScan runner_scan;
Ps2HwBudget runner_budget;

namespace {

void copy_cut(char* dst, size_t capacity, const char* src) {
    std::snprintf(dst, capacity, "%s", src ? src : "");
}

} // namespace

void runner_hw_scan(Ps2Gpu* gpu, std::FILE* log, const Ps2HwScanSource* source) {
    if (runner_scanned)
        return;
    runner_scanned = 1;
    std::memset(&runner_scan, 0, sizeof runner_scan);
    Ps2HwScanSource machine{};
    ps2_hw_scan_system_from(&runner_scan, 1, source ? source : &machine);
    if (gpu) {
        Ps2GpuInfo info{};
        ps2_gpu_info(gpu, &info);
        copy_cut(runner_scan.gpu_name, sizeof runner_scan.gpu_name, ps2_gpu_device_name(gpu));
        info.name[sizeof info.name - 1] = 0;
        copy_cut(runner_scan.gpu_driver, sizeof runner_scan.gpu_driver, info.name);
        runner_scan.gpu_vendor = info.vendor_id;
        runner_scan.gpu_device = info.device_id;
        runner_scan.gpu_kind = ps2_gpu_kind(gpu);
        runner_scan.vram_mib = ps2_gpu_vram_mib(gpu);
        runner_scan.vram_available_mib = info.vram_mib;
        runner_scan.vram_available_known = info.vram_known ? 1 : 0;
    }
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
    if (profile_env && std::strcmp(profile_env, "off") == 0)
        return profile;
    Ps2HwProfileInput in{};
    in.cpu_threads = ps2_hw_cpu_threads();
    in.speed = ps2_hw_cpu_speed();
    in.ram_mib = ps2_hw_ram_mib();
    in.interlock = 1;
    if (gpu) {
        in.gpu_kind = ps2_gpu_kind(gpu);
        in.vram_mib = ps2_gpu_vram_mib(gpu);
        in.interlock = ps2_gpu_interlock(gpu);
    } else if (cpu_renderer) {
        in.gpu_kind = 1;
    }
    ps2_hw_pick(&in, &profile);
    std::fprintf(log, "runner: hardware profile %s: %s; ram %llu MiB\n", runner_profile_level_name(profile.level),
                 profile.reason, static_cast<unsigned long long>(in.ram_mib));
    return profile;
}
