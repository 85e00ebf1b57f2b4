// vortle-bench: how fast the real game runs, offscreen. See docs/performance.md.

#include <cstdlib>
#include <iostream>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "engine/base/Log.h"
#include "engine/platform/Heap.h"

namespace {

// Opening a level comes first, while this process has touched as little memory as a new game has.
constexpr std::pair<const char*, void (*)(benchmark::State&)> kBenchmarks[] = {
    {"opening/level", bench::levelOpening},        {"opening/second_start", bench::secondStart},
    {"frame/draw_calls", bench::drawCalls},        {"frame/busiest_level", bench::wholeFrame},
    {"logic/two_tracks", bench::logicOnTwoTracks}, {"logic/busiest_level", bench::logicOfBusiestLevel},
    {"memory/in_play", bench::memoryInPlay},
};

// With one iteration set at registration, KeepRunning lets the body through once, so the time
// covers all that measure does unless it pauses the timing itself.
void runOnce(benchmark::State& state, void (*measure)(benchmark::State&)) {
    while (state.KeepRunning()) measure(state);
}

}  // namespace

// The try covers the whole body: a benchmark that throws ends the run, and those after it do not
// start.
int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, [] {
        benchmark::PrintDefaultHelp();
        std::cout << "          [--brief]  only show that every benchmark runs\n";
    });
    // Initialize has already removed the library's own flags, so --brief counts only as the sole
    // argument left. It then skips the next check, which would reject it as unknown.
    bench::isBrief = argc == 2 && argv[1] == std::string_view("--brief");
    if (!bench::isBrief && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // SDL reads these when its video and audio start, so they must be set before a benchmark opens
    // a game.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::prepareHeapForPictures();
    engine::setLogSink([](std::string_view) {});

    for (const auto& [name, measure] : kBenchmarks) {
        benchmark::RegisterBenchmark(name, runOnce, measure)->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vortle-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
