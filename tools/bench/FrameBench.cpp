// What a frame costs beyond the drawing of its quads, and how many draw calls it takes.

#include "bench/Benchmarks.h"
#include "bench/Game.h"
#include "bench/Measuring.h"
#include "bench/Stage.h"
#include "bench/Survey.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace bench {
namespace {

constexpr int kStepsBetweenSamples = 4;

void requireSamePicture(Stage& stage) {
    stage.render();
    const engine::Image whole = stage.picture();
    engine::DrawList frame;
    engine::Director::instance().draw(frame);
    stage.renderBare(frame);
    if (stage.picture().pixels != whole.pixels) throw drive::Failure("the bare quads make another picture");
}

}  // namespace

void drawCalls(benchmark::State& state) {
    Samples means;
    for (const LevelLoad& load : survey()) means.push_back(load.meanDrawCalls);
    const LevelLoad worst = mostBy(&LevelLoad::mostDrawCalls);

    state.counters["levels"] = static_cast<double>(means.size());
    state.counters["mean"] = mean(means);
    state.counters["most"] = worst.mostDrawCalls;
    state.SetLabel(worst.name());
}

/// The game's frames and the bare ones are interleaved, so that both meet the same machine.
void wholeFrame(benchmark::State& state) {
    const LevelLoad busiest = mostBy(&LevelLoad::meanQuads);
    Stage stage;
    Game game;
    game.start(*busiest.mode, busiest.level);
    requireSamePicture(stage);

    Samples whole;
    Samples bare;
    Samples own;
    engine::DrawList frame;
    const auto timeWhole = [&] {
        own.push_back(game.driver().secondsInLastStep() + secondsOf([&] { stage.render(); }));
        whole.push_back(own.back() + secondsOf([&] { stage.finish(); }));
    };
    const auto timeBare = [&] {
        bare.push_back(secondsOf([&] {
            stage.renderBare(frame);
            stage.finish();
        }));
    };
    int steps = 0;
    game.driver().afterEachStep([&] {
        if (++steps % kStepsBetweenSamples != 0) return;
        // The last sample's quads go bare just before this frame, or this one's just after: a second draw
        // meets the device in another state than a first, so the two sides take turns at being first.
        const bool isBareFirst = bare.size() < whole.size();
        if (isBareFirst) timeBare();
        timeWhole();
        engine::Director::instance().draw(frame);
        if (isBareFirst) timeBare();
    });
    playLevel(game.driver());
    if (bare.size() < whole.size()) timeBare();
    requireSamePicture(stage);

    state.counters["quads"] = busiest.meanQuads;
    state.counters["whole_ms"] = median(whole) * kMilli;
    state.counters["bare_ms"] = median(bare) * kMilli;
    state.counters["before_driver_us"] = median(own) * kMicro;
    state.counters["median_ratio"] = median(whole) / median(bare);
    state.counters["mean_ratio"] = mean(whole) / mean(bare);
    state.SetLabel(busiest.name());
}

}  // namespace bench
