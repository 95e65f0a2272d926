// Small helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

// A file name of this process's own in the temporary folder, so several
// fuzzers can run side by side; the file is removed when the process exits.
inline std::string fuzz_temp_path(const char* name) {
    struct Removal {
        std::vector<std::string> paths;
        ~Removal() {
            for (const std::string& p : paths)
                std::remove(p.c_str());
        }
    };
    static Removal removal;
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/tvk-fuzz-" + std::to_string(getpid()) + "-" + name;
    removal.paths.push_back(path);
    return path;
}

inline void fuzz_write_file(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    if (std::fclose(f) != 0)
        std::abort();
}

// A property the input broke: stop with a message libFuzzer keeps as a finding.
#define FUZZ_CHECK(cond)                                                            \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, \
                         __LINE__);                                                 \
            std::abort();                                                           \
        }                                                                           \
    } while (0)
