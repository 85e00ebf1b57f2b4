/*
 * Runs the game in rounds for the soak tests: it seeds the dice, makes up a player's progress,
 * starts the game with a monkey and a watchdog, and takes it down again with a check for leaked
 * objects. Everything random draws from the one generator, so the order of the draws is part of
 * what a seed reproduces. beginRound() goes through restart(), and both shut down the previous
 * game first.
 */
#include "soak/SoakTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/GameModule.h"
#include "app/Scenes.h"
#include "services/navigation/Navigation.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "services/settings/LevelIds.h"

namespace soak {
namespace {

using vortle::GameConfig;
using vortle::Navigation;
using vortle::SceneTable;

constexpr Mode kPuzzle{"puzzle", vortle::TARGET_SCENE_PUZZLE, 400, vortle::Config::setCurrentLevel, true};
constexpr Mode kArcade{"arcade", vortle::TARGET_SCENE_ARCADE, 50, GameConfig::setArcadeCurrentLevel, false,
                       false};
constexpr Mode kFantasy{"fantasy", vortle::TARGET_SCENE_FANTASY, 300, GameConfig::setFantasyCurrentLevel,
                        true};
constexpr Mode kChallenge{"challenge", vortle::TARGET_SCENE_CHALLENGE, 300,
                          GameConfig::setClassicalCurrentLevel, false};
constexpr std::array kModes{kPuzzle, kArcade, kFantasy, kChallenge};

void unlock(const Mode& mode, void (*setMaxSeason)(int), void (*setSeasonMaxLevel)(int)) {
    // With seasons of 100 levels, the 400 of the puzzle mode open season 4 and set the maxima 100,
    // 200, 300 and 400.
    constexpr int kSeason = vortle::levelids::kLevelsPerSeason;
    setMaxSeason(mode.levelCount / kSeason);
    for (int last = kSeason; last <= mode.levelCount; last += kSeason) setSeasonMaxLevel(last);
}

}  // namespace

std::span<const Mode> modes() {
    return kModes;
}

const Mode* modeOf(std::string_view scene) {
    // The pointer leads into the static table and stays valid for the whole run.
    const auto found = std::ranges::find(kModes, scene, &Mode::scene);
    return found == kModes.end() ? nullptr : &*found;
}

std::vector<SceneTable::Row> scenes() {
    std::vector<SceneTable::Row> named;
    std::ranges::copy_if(vortle::sceneRows(), std::back_inserter(named),
                         [](const SceneTable::Row& row) { return !row.name.empty(); });
    return named;
}

std::string testName(std::string_view scene) {
    std::string name(scene);
    // Test names may hold only letters, digits and underscores.
    std::ranges::replace(name, '-', '_');
    return name;
}

SoakTest::SoakTest() {
    if (const char* seed = std::getenv("VORTLE_SOAK_SEED")) nextSeed_ = std::stoull(seed);
}

void SoakTest::beginRound(std::string_view scene) {
    shutDown();
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::printf("VORTLE_SOAK_SEED=%s soak_tests --gtest_filter=%s.%s\n", std::to_string(nextSeed_).c_str(),
                test.test_suite_name(), test.name());
    // Output still in the buffer would be lost in a crash, and the seed with it.
    std::fflush(stdout);
    log_.clear();
    // Started with seed 7, the rounds use 7, 8, 9 and so on, so the third is replayed alone by
    // starting at 9.
    dice_.seed(nextSeed_++);

    store().close();
    if (!oneIn(4)) unlockEverything();
    if (modeOf(scene) || oneIn(2)) chooseLevels();
    restart(scene);
}

void SoakTest::restart(std::string_view scene) {
    shutDown();
    start(std::string(scene), dice_());
    // The monkey works on the driver, so it is made after the start and goes before the stop.
    monkey_.emplace(driver());
    driver().afterEachStep([this] { watchdog_.check(); });
}

void SoakTest::shutDown() {
    // No monkey means that no game is running, as before the first round.
    if (!monkey_) return;
    monkey_.reset();
    watchdog_.reset();
    stop();
    vortle::GameModule::end();
    // Objects that nobody holds any more must go before the count, or they would pass for leaks.
    engine::Object::releaseUnheld();
    if (engine::Object::liveCount() > 0) {
        throw drive::Failure(engine::format("%zu objects outlive the game", engine::Object::liveCount()));
    }
}

void SoakTest::TearDown() {
    // After a failure the leak check is left out, as its exception would only come on top.
    if (!HasFailure()) shutDown();
    GameTest::TearDown();
}

void SoakTest::open(const SceneTable::Row& scene) {
    driver().finishSceneChange();
    if (scene.prepare) scene.prepare();
    Navigation::open(scene.id);
    driver().finishSceneChange();
}

void SoakTest::openThroughLoading(vortle::TargetScenes target) {
    driver().finishSceneChange();
    Navigation::openThroughLoading(target);
    // At least one step is needed for the requested change to begin; after that the loop lasts as
    // long as the loading scene does.
    do {
        step();
        driver().finishSceneChange();
    } while (sceneName() == "LoadingScene");
}

void SoakTest::chooseLevels() {
    for (const Mode& mode : kModes) mode.setLevel(1 + below(mode.levelCount));
}

void SoakTest::unlockEverything() {
    unlock(kPuzzle, GameConfig::setPuzzleMaxSeason, GameConfig::setPuzzleSeasonMaxLevel);
    unlock(kFantasy, GameConfig::setFantasyMaxSeason, GameConfig::setFantasySeasonMaxLevel);
    unlock(kChallenge, GameConfig::setClassicalMaxSeason, GameConfig::setClassicalSeasonMaxLevel);
}

std::vector<std::string_view> SoakTest::unseen(const Mode& mode, std::vector<std::string_view> sights) const {
    // A sight the mode cannot offer is not missed: for the arcade mode neither "bird" nor "tunnel"
    // is ever reported.
    std::erase_if(sights, [&](std::string_view sight) {
        return watchdog_.seen().contains(sight) || (sight == "bird" && !mode.hasBirds) ||
               (sight == "tunnel" && !mode.hasTunnels);
    });
    return sights;
}

double SoakTest::upTo(double seconds) {
    constexpr int kGrain = 1000;
    // The share runs from 0.001 to 1 and is squared, so the result is above zero and half the
    // draws give at most a quarter: of 600 seconds, 150 or less.
    const double share = static_cast<double>(1 + below(kGrain)) / kGrain;
    return seconds * share * share;
}

}  // namespace soak
