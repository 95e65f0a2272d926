// A 1 MiB mod.json of distinct extra keys read by the mod reader: the time of
// one parse (the goal is well under a second) and the keys it held.
#include "game_adaptation/ps2_mods.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string big_mod_json() {
    std::string text = "{\"format\":1,\"id\":\"big\",\"name\":\"Big\"";
    char key[32];
    for (unsigned i = 0; text.size() < (1u << 20) - 16; ++i) {
        std::snprintf(key, sizeof key, ",\"k%06u\":0", i);
        text += key;
    }
    return text + "}";
}

void ParseMegabyteModJson(benchmark::State& state) {
    const std::string text = big_mod_json();
    for (auto _ : state) {
        Ps2Mod mod{};
        char err[300];
        if (!ps2_mod_parse(&mod, text.data(), text.size(), err, sizeof err)) {
            state.SkipWithError(err);
            return;
        }
        benchmark::DoNotOptimize(mod.id[0]);
        ps2_mod_free(&mod);
    }
    state.counters["text_KiB"] = static_cast<double>(text.size()) / 1024;
}

BENCHMARK(ParseMegabyteModJson)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
