// Wall time of a headless halvard run of 3,600 empty vblanks (a minute of
// console time): the game thread sleeps, so the time is what the vblanks themselves cost with a
// window that cannot be seen (SDL's dummy and offscreen video drivers), with
// and without frame sums.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void headless_run(benchmark::State& state, const char* video, bool sums) {
    const fs::path dir = fs::temp_directory_path() / ("tvk_headless_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string image = (dir / "boot.bin").string();
    tvk_test::write_bytes(image, tvk_test::image_bin({{0x00100000u, 0x100u, {0x2a, 0, 0, 0}}}));
    const std::string display = (dir / "display.ini").string();
    tvk_test::write_bytes(display, {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
    tvk_test::Env env = {{"PS2_RUNNER_GAMELIB", tvk_test::fixture("rn_boot.so")},
                         {"PS2_RUNNER_ISO", tvk_test::fixture("demo.iso")},
                         {"SDL_VIDEO_DRIVER", video},
                         {"SDL_AUDIO_DRIVER", "dummy"},
                         {"PS2_RUNNER_AUDIO", "0"},
                         {"PS2_RUNNER_HOLD", "0"},
                         {"PS2_RUNNER_PACE", "0"},
                         {"PS2_RUNNER_PROFILE", "off"},
                         {"PS2_RUNNER_RENDERER", "cpu"},
                         {"PS2_RUNNER_VBLANKS", "3600"},
                         {"PS2_RUNNER_DISPLAY", display},
                         {"PS2_RUNNER_MC_DIR", (dir / "cards").string()}};
    if (sums)
        env["PS2_RUNNER_FRAME_SUMS"] = (dir / "sums.txt").string();
    tvk_test::ChildRun how;
    how.err_path = (dir / "stderr").string();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The sleeping game ends at the limit (6) or, a few vblanks short of
        // it, as a deadlock once a minute of console time has passed (113).
        const int code = tvk_test::run_child(HALVARD_PATH, {image, "100600"}, env, how);
        if (code != 6 && code != 113) {
            const std::vector<uint8_t> err = tvk_test::read_bytes(how.err_path);
            state.SkipWithError(("halvard did not stop at the vblank limit: " + std::string(err.begin(), err.end())).c_str());
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_vblank"] = seconds * 1000 / 3600 / double(std::max<int64_t>(1, state.iterations()));
    fs::remove_all(dir);
}

BENCHMARK_CAPTURE(headless_run, dummy, "dummy", false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(headless_run, offscreen, "offscreen", false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(headless_run, dummy_frame_sums, "dummy", true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
