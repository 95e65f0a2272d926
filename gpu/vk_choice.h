// Decisions of the Vulkan device that depend only on what the driver reports:
// which physical device, which memory type, how a buffer grows. Plain data in,
// so they can be checked without a driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ps2gpu::vkchoice {

// Device types and memory property bits with the values the Vulkan headers give them.
enum DeviceType : int { type_other = 0, type_integrated = 1, type_discrete = 2, type_virtual = 3, type_cpu = 4 };
enum MemoryFlag : uint32_t { mem_device_local = 1, mem_host_visible = 2, mem_host_coherent = 4, mem_host_cached = 8 };

struct DeviceFacts {
    const char* name;
    uint32_t api_version; // packed as the driver reports it
    int type;
    bool dynamic_rendering;
    bool fragment_stores;
};

// Index of the device to use, or -1. Every refused device gets one line in
// `refusals` ("device NAME refused: REASON\n").
int pick_device(const DeviceFacts* devices, size_t count, bool software, std::string* refusals);

// PS2_VK_STAGED_UPLOADS: on only for exactly "1".
bool staged_uploads(const char* value);

enum class MemoryUse { host_read, device_local, plain };

// First type among `allowed` (bit i = type i) whose flags fit the use, or -1.
// For device_local this is the preferred type; `fallback` gives the second choice.
int pick_memory(const uint32_t* type_flags, uint32_t type_count, uint32_t allowed, MemoryUse use);
int pick_memory_fallback(const uint32_t* type_flags, uint32_t type_count, uint32_t allowed);

// New size of a buffer asked to hold `bytes`: max(bytes, 2 x old), kept within
// `limit` when bytes itself fits; 0 when bytes exceeds the limit.
uint64_t grown_size(uint64_t old_size, uint64_t bytes, uint64_t limit);

} // namespace ps2gpu::vkchoice
