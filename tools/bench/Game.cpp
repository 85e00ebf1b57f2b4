/*
 * Runs the real game in a driver over temporary data and resource folders. A Game opens its files
 * when built, and a start launches an application. From then on levels and the menu are reached by
 * navigation and awaited step by step. The level to play travels through the shared store, so it
 * is written before the screen that shows it is opened.
 */
#include "bench/Game.h"

#include <filesystem>
#include <fstream>

#include "app/GameApplication.h"
#include "app/GameFiles.h"
#include "bench/Measuring.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "front/MenuScene.h"
#include "modes/screens/game/GameScene.h"
#include "services/navigation/Navigation.h"

namespace bench {
namespace {

constexpr int kLongestWaitInSteps = 600;
constexpr int kLongestLevelSeconds = 600;
constexpr int kLevelEndSeconds = 8;

template <class Screen>
void awaitScreen(drive::Driver& driver) {
    for (int step = 0; step < kLongestWaitInSteps; ++step) {
        // A pending change is finished first, so that the check sees the new screen.
        driver.finishSceneChange();
        if (dynamic_cast<Screen*>(driver.scene().layer())) return;
        driver.step();
    }
    throw drive::Failure("the game is stuck in " + driver.scene().name());
}

vortle::TargetScenes targetOf(vortle::GameModes mode) {
    switch (mode) {
        case vortle::GAME_MODE_ARCADE: return vortle::TARGET_SCENE_ARCADE;
        case vortle::GAME_MODE_FANTASY: return vortle::TARGET_SCENE_FANTASY;
        case vortle::GAME_MODE_CHALLENGE: return vortle::TARGET_SCENE_CHALLENGE;
        default: return vortle::TARGET_SCENE_PUZZLE;
    }
}

}  // namespace

Game::Game() {
    openFiles();
}

void Game::openFiles() const {
    if (!vortle::openGameFiles(data_.path(), resources_.path()))
        throw drive::Failure("the resources are missing");
}

Game::~Game() {
    // The application goes before the store is closed, and the folders, being members, go after
    // both.
    quit();
    engine::Store::shared().close();
}

void Game::addResource(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = resources_.path() + name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed by the end of the statement.
    std::ofstream(file) << text;
}

void Game::start() {
    // Without this the new application would be built before emplace destroyed the old one.
    quit();
    driver_.emplace(std::make_unique<vortle::GameApplication>(""));
    awaitScreen<vortle::MenuScene>(driver());
}

void Game::start(const pacing::Mode& mode, int level) {
    quit();
    engine::Store::shared().set(mode.levelSetting, level);
    driver_.emplace(std::make_unique<vortle::GameApplication>(mode.scene));
}

void Game::openLevel(const pacing::Mode& mode, int level) {
    engine::Store::shared().set(mode.levelSetting, level);
    vortle::Navigation::openThroughLoading(targetOf(mode.id));
    awaitScreen<vortle::GameScene>(driver());
}

void Game::returnToMenu() {
    vortle::Navigation::openThroughLoading(vortle::TARGET_SCENE_MENU);
    awaitScreen<vortle::MenuScene>(driver());
}

vortle::TrackLayer& Game::board() {
    // The cast throws std::bad_cast when the screen is not a level.
    return *dynamic_cast<vortle::GameScene&>(*driver().scene().layer()).gameLayer();
}

void playLevel(drive::Driver& driver) {
    // A brief run plays for one second at most and skips the end.
    drive::bot::Bot(driver).play(unlessBrief(kLongestLevelSeconds));
    if (!isBrief) driver.wait(kLevelEndSeconds);
}

}  // namespace bench
