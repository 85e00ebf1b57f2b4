/*
 * Initialises the shared services at launch and purges the long-lived objects at the end. The
 * layout comes first, worked out from the director's window size. The start-up log prints the
 * layout's size and the assets' language, so it waits until both have been initialised.
 */
#include "app/GameModule.h"

#include "core/records/AchivementManager.h"
#include "core/records/ArcadeAchivementManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/host/PlatformUtils.h"
#include "services/layout/Layout.h"
#include "services/util/GameUtils.h"

namespace vortle {
namespace {

constexpr int kDebugLevel = 1;

void logStartUp() {
    // Any other language leaves no line in the log.
    if (AssetsHelper::Language == engine::Language::English) engine::log("[GameModule] Language: English");
    if (AssetsHelper::Language == engine::Language::Chinese) engine::log("[GameModule] Language: Chinese");
    engine::log("[GameModule] Debug level: %d", kDebugLevel);
    engine::log("[GameModule] View width,height: %d, %d", Layout::WIDTH, Layout::HEIGHT);
}

}  // namespace

void GameModule::initLoad() {
    const engine::Size window = engine::Director::instance().windowSize();
    Layout::init(window.width, window.height);
    PlatformUtils::init();
    AssetsHelper::init();
    logStartUp();
    GameUtils::init();
    AudioManager::init();
}

// The launch hands this to the navigation as its shutDown step. Layout, PlatformUtils,
// AssetsHelper and GameUtils are not released here.
void GameModule::end() {
    ArcadeSceneBridge::purge();
    PuzzleSceneBridge::purge();
    ArcadeSessionManager::purgeArcadeSessionManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    AudioManager::end();
}

}  // namespace vortle
