/*
 * Runs one level in a new game, either with the bot playing or with nobody shooting. Both ways set
 * the game up through gameAt(), which stores the level before the application is built, and then
 * advance it through a Driver. Whatever the outcome, simulated time is limited to kLongestSeconds.
 */
#include "pacing/Trial.h"

#include "app/GameApplication.h"
#include "drive/Screen.h"
#include "engine/io/Store.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "modes/screens/game/GameScene.h"
#include "services/host/HostMethods.h"

namespace pacing {
namespace {

using drive::bot::Result;
using vortle::GameScene;

constexpr int kLongestSeconds = 600;
/// Longer than the scene takes to notice that a level has ended.
constexpr double kPollSeconds = 0.5;

// Looks only at the scene's direct children, and passes over a GameScene that has no game layer
// yet. The reference is good only while that scene lives.
const GameScene& gameSceneOf(const drive::Driver& driver) {
    engine::Scene& scene = driver.scene();
    for (const engine::Node* child : scene.children()) {
        const auto* game = dynamic_cast<const GameScene*>(child);
        if (game && game->gameLayer()) return *game;
    }
    throw drive::Failure("no level is running in " + scene.name());
}

}  // namespace

std::unique_ptr<engine::Application> gameAt(const Mode& mode, int level) {
    engine::TextureCache::instance().keepSizesOnly();
    engine::Store& store = engine::Store::shared();
    store.close();
    store.set(mode.levelSetting, level);
    auto game = std::make_unique<vortle::GameApplication>(mode.scene);
    // The desktop's own answer reads every sheet, which takes about as long as playing a level.
    engine::host::registerMethod(vortle::hostmethods::kGetPlatformVersion, [](auto) { return 1; });
    return game;
}

Result playLevel(const Mode& mode, int level, drive::bot::Skill skill, std::uint64_t seed) {
    // Levels that shared a seed would all begin with the same draws.
    const std::uint64_t ownSeed = seed * 1000 + level;
    drive::Driver driver(gameAt(mode, level), ownSeed);
    Result result = drive::bot::Bot(driver, skill, ownSeed).play(kLongestSeconds);
    // The bot's verdict is provisional: the scene gets time to notice the end, and if its status
    // is not Cleared, the attempt counts as lost.
    if (result.end == Result::End::Cleared) {
        driver.wait(kPollSeconds);
        if (gameSceneOf(driver).status() != GameScene::Status::Cleared) result.end = Result::End::Lost;
    }
    return result;
}

Result::End idleThrough(const Mode& mode, int level) {
    constexpr auto kCloseHelp = "chelp_back_normal.png";
    drive::Driver driver(gameAt(mode, level));
    const vortle::TrackLayer& game = *gameSceneOf(driver).gameLayer();
    for (int second = 0; second < kLongestSeconds; ++second) {
        driver.wait(1);
        // Tested before clearing, so a level where both hold within the same second counts as
        // lost.
        if (game.getIsExitClosed()) return Result::End::Lost;
        if (game.isCleared()) return Result::End::Cleared;
        // A help panel pauses the game, and with nobody playing it would stay until the time is
        // up.
        if (game.state().isPaused && drive::screen::findButton(kCloseHelp)) driver.press(kCloseHelp);
    }
    return Result::End::TimeUp;
}

}  // namespace pacing
