// The cost of a step of the game's logic, and how that grows with the balls in play.

#include "bench/Benchmarks.h"
#include "bench/Game.h"
#include "bench/Measuring.h"
#include "bench/Survey.h"
#include "engine/base/Log.h"
#include "engine/io/Store.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"

namespace bench {
namespace {

using engine::format;

constexpr const pacing::Mode& kPuzzle = pacing::kModes[0];
constexpr int kFewBalls = 120;
constexpr int kManyBalls = 10 * kFewBalls;

constexpr int kStepsBetweenShots = 30;
/// The level then starts again, before its chains have grown by much.
constexpr int kStepsInRound = 300;
constexpr int kRounds = 20;
constexpr int kReplays = 3;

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

/// The level's number is its count of balls.
void addTwoTrackLevel(const Game& game, int balls) {
    game.addResource(format("paths/%d.json", balls),
                     R"({"paths":[)" + windingPath(1, balls / 2) + "," + windingPath(2, balls / 2) + "]}");
    game.addResource(format("level/puzzle/%d.txt", balls), format(R"({
        "id": 1, "path_id": %d, "speed": 40, "level_score": 1000000, "shooter": [{"x": 250, "y": 670}],
        "props": [{"type": 1, "percent": 25}, {"type": 2, "percent": 25},
                  {"type": 3, "percent": 25}, {"type": 4, "percent": 25}]})",
                                                                  balls));
}

/// A replay takes the same steps, so what a step took beyond its quickest was the machine's doing.
void keepQuickest(Samples& quickest, const Samples& replay) {
    if (quickest.empty()) quickest = replay;
    if (quickest.size() != replay.size()) throw drive::Failure("a replay took another course");
    std::ranges::transform(quickest, replay, quickest.begin(),
                           [](double a, double b) { return std::min(a, b); });
}

void reportSteps(benchmark::State& state, const Samples& steps) {
    state.counters["median_us"] = median(steps) * kMicro;
    state.counters["p99.9_us"] = percentile(steps, 99.9) * kMicro;
    state.counters["worst_us"] = percentile(steps, 100) * kMicro;
}

/// Two shots a second go into the chains.
void playRound(Game& game, int balls, Samples& steps, Samples& ballsInPlay) {
    engine::Store::shared().set(kPuzzle.levelSetting, balls);
    vortle::Navigation::open(vortle::SceneId::Puzzle);
    game.driver().finishSceneChange();
    while (game.board().getIsRollIn()) game.driver().step();

    for (int step = 0; step < kStepsInRound; ++step) {
        const engine::Vec2 aim = engine::Vec2::fromAngle(static_cast<float>(steps.size())) * 150;
        steps.push_back(secondsOf([&] {
            if (step % kStepsBetweenShots == 0) game.board().tap(engine::Vec2(320, 600) + aim);
            game.driver().step();
        }));
        ballsInPlay.push_back(game.board().getBallCount());
    }
}

}  // namespace

/// Rounds of the two sizes take turns, so that both meet the same machine.
void logicOnTwoTracks(benchmark::State& state) {
    Samples few;
    Samples many;
    Samples fewBalls;
    Samples manyBalls;
    for (int replay = 0; replay < unlessBrief(kReplays); ++replay) {
        Game game;
        addTwoTrackLevel(game, kFewBalls);
        addTwoTrackLevel(game, kManyBalls);
        game.start(kPuzzle, kFewBalls);

        Samples fewNow;
        Samples manyNow;
        for (int round = 0; round < unlessBrief(kRounds); ++round) {
            playRound(game, kFewBalls, fewNow, fewBalls);
            playRound(game, kManyBalls, manyNow, manyBalls);
        }
        keepQuickest(few, fewNow);
        keepQuickest(many, manyNow);
    }

    reportSteps(state, few);
    state.counters["tenfold_median_ratio"] = median(many) / median(few);
    state.counters["tenfold_mean_ratio"] = mean(many) / mean(few);
    state.SetLabel(format("%.0f and %.0f balls", mean(fewBalls), mean(manyBalls)));
}

void logicOfBusiestLevel(benchmark::State& state) {
    const LevelLoad busiest = mostBy(&LevelLoad::meanQuads);
    Samples quickest;
    for (int replay = 0; replay < unlessBrief(kReplays); ++replay) {
        Samples steps;
        Game game;
        game.start(*busiest.mode, busiest.level);
        game.driver().afterEachStep([&] { steps.push_back(game.driver().secondsInLastStep()); });
        playLevel(game.driver());
        keepQuickest(quickest, steps);
    }
    reportSteps(state, quickest);
    state.SetLabel(busiest.name());
}

}  // namespace bench
