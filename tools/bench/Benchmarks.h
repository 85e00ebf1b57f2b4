// Each benchmark runs once and reports its figures as counters, since they are percentiles, ratios and
// peaks rather than the mean of a loop.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

void levelOpening(benchmark::State& state);
void secondStart(benchmark::State& state);
void drawCalls(benchmark::State& state);
void wholeFrame(benchmark::State& state);
void logicOnTwoTracks(benchmark::State& state);
void logicOfBusiestLevel(benchmark::State& state);
void memoryInPlay(benchmark::State& state);

}  // namespace bench
