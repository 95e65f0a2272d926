// One VU1 microprogram to compile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MicroImage {
    std::string name;            // the C function's name
    uint32_t micro_address = 0;  // bytes into VU1 micro memory
    std::vector<uint8_t> code;   // instruction pairs as stored, lower word first
    uint32_t ee_address = 0;     // EE address of the first upload, 0 for raw images
};
