/*
 * Brings the game up in a fixed order: the view, the frame rate and design size, the shared
 * services, the navigation with its scene table, and then the first scene. The services read the
 * window size from the director, and a scene is opened through the installed navigation, so
 * neither step can move forward. A failure to open the window or to find the start scene makes the
 * launch fail.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "app/DesktopHost.h"
#include "app/GameModule.h"
#include "app/Scenes.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "front/LoadingScene.h"
#include "services/assets/ImageCopies.h"
#include "services/navigation/Navigation.h"

namespace vortle {
namespace {

using engine::Director;

constexpr float kFrameInterval = 1.0f / 60;

// The name must not be empty, as that would match the nameless pre-loading row.
bool startAt(const std::string& name) {
    const auto rows = sceneRows();
    const auto row = std::ranges::find(rows, name, &SceneTable::Row::name);
    if (row == rows.end()) {
        engine::log("There is no scene named \"%s\"", name.c_str());
        return false;
    }
    // The pre-loading scene is passed over, so nothing will replace copies that are out of date.
    if (!imagecopies::areCurrent()) imagecopies::discardAll();
    // Has to come before the scene is opened, so that a selection screen finds its game mode
    // already stored.
    if (row->prepare) row->prepare();
    Navigation::open(row->id);
    return true;
}

}  // namespace

GameApplication::GameApplication(std::string startScene) : startScene_(std::move(startScene)) {
    installDesktopHost();
}

std::vector<std::string> GameApplication::sceneNames() {
    std::vector<std::string> names;
    for (const SceneTable::Row& row : sceneRows()) {
        // A row without a name, such as the pre-loading scene's, cannot be asked for.
        if (!row.name.empty()) names.emplace_back(row.name);
    }
    return names;
}

engine::ContextAttributes GameApplication::contextAttributes() const {
    return {.redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .multisamplingCount = 0};
}

bool GameApplication::launch() {
    if (!view() && !openWindow("Vortle", "icon.png")) return false;
    engine::log("[main] Creating the application");  // Not sooner: with no display, the error stands alone.
    Director::instance().setFrameInterval(kFrameInterval);
    Director::instance().setDesignSize(kDesignSize);

    GameModule::initLoad();
    Navigation::install(
        {.rows = sceneRows(), .makeLoadingScene = LoadingScene::scene, .shutDown = GameModule::end});

    if (!startScene_.empty()) return startAt(startScene_);
    Navigation::open(SceneId::PreLoading);
    return true;
}

void GameApplication::enterBackground() {
    Director::instance().stopAnimation();
}

void GameApplication::enterForeground() {
    Director::instance().startAnimation();
}

}  // namespace vortle
