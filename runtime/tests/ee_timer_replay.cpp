// Replays EE timer accesses read from standard input for
// tests/kernel_model/timer_model.py, one answer line per access:
//   R line_cycles line_count        the line clock's ratio
//   L now address width             -> "1 value" or "0"
//   S now address width value       -> "1" or "0"
//   C now timer                     -> ps2_timer_count
//   F                               -> loads, stores, the five refusals and each timer's state
//   N                               a fresh timer block (the next seed)
#include "runtime/ps2_kernel.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

int main() {
    Ps2EeTimers b;
    std::memset(&b, 0, sizeof b);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        uint64_t now = 0, value = 0, x = 0, y = 0;
        uint32_t address = 0, width = 0;
        if (std::sscanf(line, "R %" SCNu64 " %" SCNu64, &x, &y) == 2) {
            b.line_cycles = x;
            b.line_count = y;
        } else if (std::sscanf(line, "L %" SCNu64 " %" SCNx32 " %" SCNu32, &now, &address, &width) == 3) {
            uint64_t out = 0;
            if (ps2_timer_load(&b, now, address, width, &out))
                std::printf("1 %" PRIu64 "\n", out);
            else
                std::printf("0\n");
        } else if (std::sscanf(line, "S %" SCNu64 " %" SCNx32 " %" SCNu32 " %" SCNx64, &now, &address, &width,
                               &value) == 4) {
            std::printf("%d\n", ps2_timer_store(&b, now, address, width, value));
        } else if (std::sscanf(line, "C %" SCNu64 " %" SCNu64, &now, &x) == 2) {
            std::printf("%" PRIu32 "\n", ps2_timer_count(&b, static_cast<uint32_t>(x), now));
        } else if (line[0] == 'N') {
            std::memset(&b, 0, sizeof b);
        } else if (line[0] == 'F') {
            std::printf("%" PRIu64 " %" PRIu64, b.loads, b.stores);
            for (uint64_t u : b.unsupported)
                std::printf(" %" PRIu64, u);
            for (const Ps2EeTimer& t : b.timer)
                std::printf(" %" PRIu32 ":%" PRIu32 ":%" PRIu32 ":%" PRIu64 ":%u:%u", t.mode, t.comp, t.count, t.start,
                            t.equal_flag, t.overflow_flag);
            std::printf("\n");
        } else {
            std::fprintf(stderr, "ee_timer_replay: bad line: %s", line);
            return 2;
        }
    }
    return 0;
}
