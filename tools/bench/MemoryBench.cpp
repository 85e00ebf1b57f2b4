// The game's heap and textures in play. Nothing is drawn here, so every texture is still in the heap, at
// four bytes a pixel, and no graphics driver is.

#include <filesystem>

#include <malloc.h>

#include "bench/Benchmarks.h"
#include "bench/Game.h"
#include "bench/Measuring.h"
#include "drive/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace bench {
namespace {

constexpr double kMegabyte = 1e6;
constexpr int kLevelsInARow = 12;
constexpr int kStepsBetweenSamples = 30;
constexpr auto kNextLevel = "next_level_normal.png";

double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// A driven game is silent, so what it would hold of its sounds is held here.
std::unique_ptr<engine::audio::Mixer> loadSounds() {
    auto mixer = engine::audio::Mixer::open();
    if (!mixer) throw drive::Failure("cannot open the dummy sound device");
    for (const auto& file :
         std::filesystem::directory_iterator(engine::files::searchPaths().back() + "sounds")) {
        const bool isMusic = file.path().extension() == ".mp3";
        if (!(isMusic ? mixer->loadMusic(file.path()) : mixer->loadEffect(file.path())))
            throw drive::Failure("cannot load " + file.path().string());
    }
    return mixer;
}

}  // namespace

/// One sitting: from the splash through a run of levels in each mode.
void memoryInPlay(benchmark::State& state) {
    const double before = heapBytes();
    Game game;
    const auto sounds = loadSounds();
    game.start();

    double most = 0;
    double mostInTextures = 0;
    int steps = 0;
    const auto sample = [&] {
        if (++steps % kStepsBetweenSamples != 0) return;
        most = std::max(most, heapBytes() - before);
        mostInTextures = std::max(mostInTextures, static_cast<double>(engine::Texture::totalBytes()));
    };
    int levels = 0;
    for (const pacing::Mode& mode : pacing::kModes) {
        game.returnToMenu();
        game.openLevel(mode, 20);
        game.driver().afterEachStep(sample);
        for (int played = 0; played < unlessBrief(kLevelsInARow); ++played, ++levels) {
            playLevel(game.driver());
            if (drive::screen::findButton(kNextLevel)) game.driver().press(kNextLevel);
        }
        game.driver().afterEachStep({});
    }
    state.counters["levels"] = levels;
    state.counters["most_MB"] = most / kMegabyte;
    state.counters["textures_MB"] = mostInTextures / kMegabyte;
}

}  // namespace bench
