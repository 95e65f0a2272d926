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

inline constexpr char kSystemCnfNoBoot2[] = "SYSTEM.CNF has no BOOT2 entry";

// Throws ps2::FormatError for anything but a clean text whose BOOT2 names cdrom0:.
// The recompilers and the launcher's disc check both read the disc through it,
// so the check judges the executable that the build compiles.
SystemCnf parse_system_cnf(const uint8_t* bytes, size_t size);

// The file name of the boot path: what follows its last '/'.
std::string boot_file_name(const SystemCnf& cnf);
