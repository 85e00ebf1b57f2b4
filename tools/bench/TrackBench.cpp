// The track game: the cost of a step of its logic, how that grows with the balls in play, and the draw
// calls of a frame.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "drive/bot/Bot.h"
#include "engine/base/Log.h"
#include "services/layout/Layout.h"
#include "services/settings/GameConfig.h"

namespace bench {
namespace {

using engine::format;
using Clock = std::chrono::steady_clock;

constexpr int kStepsBetweenShots = 30;
/// The level then starts again, before its chains have grown by much.
constexpr int kStepsInRound = 300;
constexpr int kRounds = 20;

/// A track that winds round the shooter until it is long enough to roll in so many balls.
std::string windingPath(int number, int balls) {
    constexpr int kCornersInTurn = 16;
    const float radius = number == 1 ? 200 : 280;
    const float pixels = 2.0F * vortle::Layout::BALL_DISTANCE * static_cast<float>(balls) / 0.9F;
    const float cornerAngle = 2 * engine::kPi / kCornersInTurn;

    std::string corners;
    for (float angle = 0; angle * radius < pixels * 1.03F; angle += cornerAngle) {
        const engine::Vec2 corner = engine::Vec2(320, 600) + engine::Vec2::fromAngle(angle) * radius;
        corners += format(R"(%s{"x":%.0f,"y":%.0f})", corners.empty() ? "" : ",", corner.x, corner.y);
    }
    return format(R"({"path_type":"path%d","path":[%s]})", number, corners.c_str());
}

void addTwoTrackLevel(const Game& game, int balls) {
    game.addResource("paths/9000.json",
                     R"({"paths":[)" + windingPath(1, balls / 2) + "," + windingPath(2, balls / 2) + "]}");
    game.addResource("level/puzzle/1.txt", R"({
        "id": 1, "path_id": 9000, "speed": 40, "level_score": 1000000, "shooter": [{"x": 250, "y": 670}],
        "props": [{"type": 1, "percent": 25}, {"type": 2, "percent": 25},
                  {"type": 3, "percent": 25}, {"type": 4, "percent": 25}]})");
}

double percentile(std::vector<double>& samples, double share) {
    const auto rank = samples.begin() + static_cast<long>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank);
    return *rank;
}

/// One step of the director, with two shots a second going into the chains.
void logicStep(benchmark::State& state) {
    Game game;
    addTwoTrackLevel(game, static_cast<int>(state.range()));

    std::vector<double> microseconds;
    double balls = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto step = static_cast<int>(microseconds.size());
        if (step % kStepsInRound == 0) {
            game.start("puzzle");
            game.finishRollIn();
        }
        if (step % kStepsBetweenShots == 0) {
            drawCalls = std::max(drawCalls, game.driver().drawCalls());
            game.board().tap(engine::Vec2(320, 600) +
                             engine::Vec2::fromAngle(static_cast<float>(step)) * 150);
        }

        const auto start = Clock::now();
        game.driver().step();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        microseconds.push_back(took.count() * 1e6);
        balls += game.board().getBallCount();
    }

    state.SetComplexityN(state.range());
    state.counters["balls"] = {balls, benchmark::Counter::kAvgIterations};
    state.counters["median_us"] = percentile(microseconds, 0.5);
    state.counters["p99.9_us"] = percentile(microseconds, 0.999);
    state.counters["most_draw_calls"] = drawCalls;
}
BENCHMARK(logicStep)
    ->Arg(120)
    ->Arg(240)
    ->Arg(480)
    ->Arg(1200)
    ->Iterations(kRounds* kStepsInRound)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

/// A whole packaged level in the bot's hands, with every frame recorded for drawing.
void playedLevel(benchmark::State& state, const char* scene, void (*chooseLevel)(int), int level) {
    Game game;
    chooseLevel(level);
    std::vector<double> drawCalls;
    for ([[maybe_unused]] auto iteration : state) {
        game.start(scene);
        game.board().scheduleEveryFrame("draw",
                                        [&](float) { drawCalls.push_back(game.driver().drawCalls()); });
        drive::bot::Bot(game.driver()).play(600);
    }
    state.counters["frames"] = static_cast<double>(drawCalls.size());
    state.counters["median_draw_calls"] = percentile(drawCalls, 0.5);
    state.counters["most_draw_calls"] = percentile(drawCalls, 1);
}
BENCHMARK_CAPTURE(playedLevel, fantasy, "fantasy", vortle::GameConfig::setFantasyCurrentLevel, 300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playedLevel, challenge, "challenge", vortle::GameConfig::setClassicalCurrentLevel, 300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
