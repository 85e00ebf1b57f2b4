/*
 * Plays the levels of each mode and keeps their drawing figures for the life of the process. The
 * first call of survey lists the levels, hands them to workers that run measure, and stores the
 * result, from which mostBy picks.
 */
#include "bench/Survey.h"

#include <thread>

#include "bench/Game.h"
#include "bench/Measuring.h"
#include "engine/io/Store.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "pacing/Workers.h"

namespace bench {
namespace {

void measure(LevelLoad& load) {
    drive::Driver driver(pacing::gameAt(*load.mode, load.level));
    engine::DrawList frame;
    Samples quads;
    Samples drawCalls;
    // The driver's constructor has already taken the first step, so sampling starts with
    // playLevel. That must take at least one step that the game survives, since max needs a
    // sample.
    driver.afterEachStep([&] {
        engine::Director::instance().draw(frame);
        quads.push_back(static_cast<double>(frame.vertices().size()) / 4);
        drawCalls.push_back(static_cast<double>(frame.batches().size()));
    });
    playLevel(driver);

    load.meanQuads = mean(quads);
    load.meanDrawCalls = mean(drawCalls);
    load.mostDrawCalls = std::ranges::max(drawCalls);
}

std::vector<LevelLoad> takeSurvey() {
    std::vector<LevelLoad> loads;
    for (const pacing::Mode& mode : pacing::kModes) {
        for (int level = 1; level <= unlessBrief(mode.levels); ++level) loads.push_back({&mode, level});
    }
    const Game files;
    engine::Store::shared().close();  // A database must not be open across a fork.
    // hardware_concurrency may return 0 when the number is unknown.
    const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    pacing::shareOut(loads, unlessBrief(cores), measure);
    return loads;
}

}  // namespace

const std::vector<LevelLoad>& survey() {
    static const std::vector<LevelLoad> loads = takeSurvey();
    return loads;
}

LevelLoad mostBy(double LevelLoad::*figure) {
    // On a tie, the level listed first wins.
    return std::ranges::max(survey(), {}, figure);
}

}  // namespace bench
