// vortle-bench: how fast the real game runs, offscreen. See docs/performance.md.

#include <cstdlib>
#include <iostream>

#include <benchmark/benchmark.h>

#include "bench/Measuring.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, [] {
        benchmark::PrintDefaultHelp();
        std::cout << "          [--brief]  only show that every benchmark runs\n";
    });
    bench::isBrief = argc == 2 && argv[1] == std::string_view("--brief");
    if (!bench::isBrief && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    engine::setLogSink([](std::string_view) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vortle-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
