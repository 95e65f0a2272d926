// quorrel: command line, the run from executable (or raw code files) to C,
// the listing and the report.
#pragma once

#include "vu1_recompiler/micro_image.h"
#include "vu1_recompiler/vu_stats.h"

#include <cstdint>
#include <string>
#include <vector>

struct QuorrelSettings {
    std::string input;
    std::vector<std::string> raw;  // "<name>:<micro-address>:<code.bin>"
    std::string out;
    std::string list;
    std::string report;
    uint64_t split = 0;
};

extern const char kQuorrelUsage[];

// False when the command line is refused (usage, exit 2).
bool parse_quorrel_args(const std::vector<std::string>& args, QuorrelSettings& settings);

// One --raw value split into its parts; false when it is malformed.
bool split_raw_arg(const std::string& raw_arg, std::string& name, uint32_t& micro_address, std::string& path);

// Reads and checks one raw code file; throws ps2::FormatError or ps2::IoError.
MicroImage read_raw_image(const std::string& name, uint32_t micro_address, const std::string& path);

std::string quorrel_report(const std::string& source, const VuStats& stats);

// The whole program: exit status 0, 1 or 2.
int quorrel_main(int argc, char** argv);
