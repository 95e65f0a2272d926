// The disc's "SYSTEM.CNF": KEY = VALUE lines naming the boot executable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

inline constexpr size_t kSystemCnfMaxBytes = 4096;

struct SystemCnf {
    std::map<std::string, std::string> entries;  // keys upper-cased, values trimmed
    std::string boot2;                           // the BOOT2 value as written
    std::string boot_path;                       // BOOT2 as a disc path, always beginning with "/"
};

// Throws ps2::FormatError for anything but a clean text whose BOOT2 names cdrom0:.
SystemCnf parse_system_cnf(const uint8_t* bytes, size_t size);
