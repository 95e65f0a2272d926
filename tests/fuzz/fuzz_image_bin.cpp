// image.bin, the memory image halvard loads: any file either loads into guest
// RAM or is refused, and never writes outside it.
#include "runner/run/runner.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // RAM with a guard after it that must stay untouched.
    constexpr size_t kGuard = 4096;
    static uint8_t* ram = static_cast<uint8_t*>(std::calloc(PS2_RAM_SIZE + kGuard, 1));
    static const std::string path = fuzz_temp_path("image.bin");
    fuzz_write_file(path, data, size);
    load_image(path.c_str(), ram);
    for (size_t i = 0; i < kGuard; ++i)
        FUZZ_CHECK(ram[PS2_RAM_SIZE + i] == 0);
    return 0;
}
