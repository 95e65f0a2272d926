/*
 * Ranks physical devices, picks memory types and sizes growing buffers from plain numbers, keeping
 * no state between calls. Device choice first drops unfit devices with a written reason, then
 * keeps the highest score among the rest. The memory pickers share one search over the
 * allowed-type mask and differ in the flags they demand and in whether they settle for fewer.
 */
#include "gpu/vk_choice.h"

#include <cstdio>

namespace ps2gpu::vkchoice {

namespace {

// Packed 1.3.0, with the major number from bit 22 and the minor from bit 12: 4194304 + 12288 =
// 4206592.
constexpr uint32_t api_1_3 = (1u << 22) | (3u << 12);

uint32_t major_of(uint32_t v) { return (v >> 22) & 0x7f; }
uint32_t minor_of(uint32_t v) { return (v >> 12) & 0x3ff; }
uint32_t patch_of(uint32_t v) { return v & 0xfff; }

// Every result is at least 1 and so beats the starting score of 0: a device that passes the checks
// can be chosen whatever its type.
int score(int type, bool software) {
    if (software)
        return type == type_cpu ? 3 : 1;
    if (type == type_discrete)
        return 3;
    return type == type_cpu ? 1 : 2;
}

// The mask has 32 bits, hence the cap on i; a larger shift would be undefined.
int first_with(const uint32_t* flags, uint32_t count, uint32_t allowed, uint32_t want) {
    for (uint32_t i = 0; i < count && i < 32; ++i)
        if ((allowed >> i & 1) && (flags[i] & want) == want)
            return int(i);
    return -1;
}

} // namespace

int pick_device(const DeviceFacts* devices, size_t count, bool software, std::string* refusals) {
    int best = -1, best_score = 0;
    for (size_t i = 0; i < count; ++i) {
        const DeviceFacts& d = devices[i];
        char why[96] = "";
        // The 1.3 features are only queried from a 1.3 device, so the version decides first.
        if ((d.api_version & 0x1fffffffu) < api_1_3)
            snprintf(why, sizeof why, "Vulkan %u.%u.%u below 1.3.0", major_of(d.api_version),
                     minor_of(d.api_version), patch_of(d.api_version));
        else if (!d.dynamic_rendering)
            snprintf(why, sizeof why, "no dynamicRendering");
        else if (!d.fragment_stores)
            snprintf(why, sizeof why, "no fragmentStoresAndAtomics");
        if (why[0]) {
            if (refusals) {
                *refusals += "device ";
                *refusals += d.name ? d.name : "?";
                *refusals += " refused: ";
                *refusals += why;
                *refusals += "\n";
            }
            continue;
        }
        int s = score(d.type, software);
        // Strictly greater, so the earlier device wins a tie.
        if (s > best_score) {
            best = int(i);
            best_score = s;
        }
    }
    return best;
}

bool staged_uploads(const char* value) { return value && value[0] == '1' && value[1] == 0; }

int pick_memory(const uint32_t* type_flags, uint32_t type_count, uint32_t allowed, MemoryUse use) {
    const uint32_t coherent = mem_host_visible | mem_host_coherent;
    switch (use) {
    case MemoryUse::host_read: {
        // Host reads prefer cached memory but settle for plain coherent memory.
        int t = first_with(type_flags, type_count, allowed, coherent | mem_host_cached);
        return t >= 0 ? t : first_with(type_flags, type_count, allowed, coherent);
    }
    case MemoryUse::device_local:
        return first_with(type_flags, type_count, allowed, mem_device_local);
    case MemoryUse::plain:
        break;
    }
    return first_with(type_flags, type_count, allowed, coherent);
}

int pick_memory_fallback(const uint32_t* type_flags, uint32_t type_count, uint32_t allowed) {
    return first_with(type_flags, type_count, allowed, mem_host_visible | mem_host_coherent);
}

uint64_t grown_size(uint64_t old_size, uint64_t bytes, uint64_t limit) {
    if (bytes > limit)
        return 0;
    // Doubling saturates instead of wrapping. Old size 100, bytes 150 and limit 180 give 200, cut
    // to 180.
    uint64_t twice = old_size > UINT64_MAX / 2 ? UINT64_MAX : old_size * 2;
    uint64_t n = bytes > twice ? bytes : twice;
    return n > limit ? limit : n;
}

} // namespace ps2gpu::vkchoice
