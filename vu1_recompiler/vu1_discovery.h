// Finding the VU1 microprograms that the game uploads: VIF MPG commands lying
// ready-made in the executable's DMA packets.
#pragma once

#include "vu1_recompiler/micro_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One accepted MPG upload inside a segment.
struct MpgBlock {
    uint64_t code_offset = 0;  // of the VIF code
    uint64_t data_end = 0;     // just past its payload
    uint32_t micro_dword = 0;  // load address in 64-bit units
    uint32_t count = 0;        // instructions, 1 to 256
};

// Scans one loadable segment's file bytes (loaded at ee_base). Uploads that
// continue each other form one image; repeats within the segment are dropped.
std::vector<MicroImage> find_vu1_images(const uint8_t* bytes, size_t size, uint32_t ee_base);
