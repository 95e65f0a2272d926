// The texture usage file: read any bytes; rows that are read are written back
// and read again unchanged.
#include "tests/fuzz/fuzz_support.h"
#include "texture_replacement/texture_usage.h"

#include <cstdio>
#include <vector>

// Takes the input through a file on disk: a refused file must leave rows empty, and an accepted
// one must survive a write and a second read with names, byte counts and order unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz_temp_path("usage.txt"), out = fuzz_temp_path("usage-back.txt");
    fuzz_write_file(in, data, size);
    std::vector<ps2gpu::TexUsage> rows;
    if (!ps2gpu::texusage_read(in.c_str(), 4096, &rows)) {
        FUZZ_CHECK(rows.empty());
        return 0;
    }
    FUZZ_CHECK(rows.size() <= 4096);
    FUZZ_CHECK(ps2gpu::texusage_write(out.c_str(), rows));
    std::vector<ps2gpu::TexUsage> back;
    FUZZ_CHECK(ps2gpu::texusage_read(out.c_str(), 4096, &back));
    FUZZ_CHECK(back.size() == rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        FUZZ_CHECK(back[i].name == rows[i].name && back[i].bytes == rows[i].bytes);
    // Two equal lists of up to 4096 rows go in, 8192 in all, and the merged list must still keep
    // to the limit.
    std::vector<ps2gpu::TexUsage> merged = ps2gpu::texusage_merge(rows, back, 4096);
    FUZZ_CHECK(merged.size() <= 4096);
    return 0;
}
