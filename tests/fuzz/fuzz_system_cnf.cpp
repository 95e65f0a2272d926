// "SYSTEM.CNF" texts: parse; an accepted one names a disc path.
#include "ee_recompiler/system_cnf.h"
#include "fileformats/file_layer.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        SystemCnf cnf = parse_system_cnf(data, size);
        FUZZ_CHECK(!cnf.boot_path.empty() && cnf.boot_path[0] == '/');
        FUZZ_CHECK(size <= kSystemCnfMaxBytes);
    } catch (const ps2::FormatError&) {
    }
    return 0;
}
