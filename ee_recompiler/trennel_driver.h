// trennel: command line and the one pass from executable to C.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TrennelSettings {
    std::filesystem::path input;
    std::filesystem::path out;
    std::string select = "leaf";
    std::set<uint32_t> funcs;
    uint64_t max_insns = 200;
    std::filesystem::path ir;
    std::filesystem::path report;
    std::filesystem::path image_out;
    uint64_t split = 0;
    // Disassembly comments in the C; builds that only compile it go without.
    bool comments = true;
};

extern const char kTrennelUsage[];

// False when the command line is not accepted (the caller prints the usage, exit 2).
bool parse_trennel_args(const std::vector<std::string>& args, TrennelSettings& settings);

// Runs the whole pipeline and writes the outputs; throws on any failure.
void run_trennel(const TrennelSettings& settings);

// The whole program: exit code 0, 1 or 2.
int trennel_main(int argc, char** argv);
