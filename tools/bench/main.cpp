// vortle-bench: how fast the real game runs, offscreen and on simulated time.

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    engine::setLogSink([](std::string_view) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
