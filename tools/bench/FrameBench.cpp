// What a frame costs beyond the drawing of its quads, and how many draw calls it takes.

#include "bench/Game.h"
#include "bench/Measuring.h"
#include "bench/Stage.h"
#include "bench/Survey.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace bench {
namespace {

constexpr int kStepsBetweenSamples = 4;

void drawCalls(benchmark::State& state) {
    Samples means;
    for (const LevelLoad& load : survey()) means.push_back(load.meanDrawCalls);
    const LevelLoad worst = mostBy(&LevelLoad::mostDrawCalls);

    state.counters["levels"] = static_cast<double>(means.size());
    state.counters["mean"] = mean(means);
    state.counters["most"] = worst.mostDrawCalls;
    state.SetLabel(worst.name());
}

/// Each frame is drawn by the game and then bare, so that both meet the same machine.
void busiestLevel(benchmark::State& state) {
    const LevelLoad busiest = mostBy(&LevelLoad::meanQuads);
    Stage stage;
    Game game;
    game.start(*busiest.mode, busiest.level);
    stage.render();
    stage.finish();

    Samples whole;
    Samples bare;
    Samples ratios;
    Samples own;
    engine::DrawList frame;
    int steps = 0;
    game.driver().afterEachStep([&] {
        if (++steps % kStepsBetweenSamples != 0) return;
        own.push_back(game.driver().secondsInLastStep() + secondsOf([&] { stage.render(); }));
        whole.push_back(own.back() + secondsOf([&] { stage.finish(); }));

        engine::Director::instance().draw(frame);
        bare.push_back(secondsOf([&] {
            stage.renderBare(frame);
            stage.finish();
        }));
        ratios.push_back(whole.back() / bare.back());
    });
    playLevel(game.driver());

    state.counters["quads"] = busiest.meanQuads;
    state.counters["whole_ms"] = median(whole) * kMilli;
    state.counters["bare_ms"] = median(bare) * kMilli;
    state.counters["before_driver_ms"] = median(own) * kMilli;
    state.counters["median_ratio"] = median(ratios);
    state.counters["mean_ratio"] = mean(whole) / mean(bare);
    state.SetLabel(busiest.name());
}

const bool kAdded = add("frame/draw_calls", drawCalls) && add("frame/busiest_level", busiestLevel);

}  // namespace
}  // namespace bench
