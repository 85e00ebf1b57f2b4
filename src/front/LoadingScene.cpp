/*
 * Shows a picture until the transition has ended, then does its cleaning and its departure in a
 * single frame callback. The next scene is looked up in kDestinations by the target given at
 * construction. A target without an entry is logged, and the picture stays on screen.
 */
#include "front/LoadingScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"

namespace vortle {
namespace {

constexpr int kPictureZ = 1;

struct Destination {
    TargetScenes target;
    SceneId scene;
};

// Searched by target, so the order of the rows is free, but a new target needs a row here to be
// reachable.
constexpr Destination kDestinations[] = {
    {TARGET_SCENE_MENU, SceneId::Menu},
    {TARGET_SCENE_ARCADE_ACHIVEMENT, SceneId::ArcadeRecords},
    {TARGET_SCENE_PUZZLE, SceneId::Puzzle},
    {TARGET_SCENE_FANTASY, SceneId::Fantasy},
    {TARGET_SCENE_CHALLENGE, SceneId::Challenge},
    {TARGET_SCENE_ARCADE, SceneId::Arcade},
    {TARGET_SCENE_WORLD_SELECT, SceneId::PuzzleWorlds},
    {TARGET_SCENE_FANTASY_PACK_SELECT, SceneId::FantasyPacks},
    {TARGET_SCENE_CHALLENGE_WORLD_SELECT, SceneId::ChallengeWorlds},
};

}  // namespace

engine::Scene* LoadingScene::scene(TargetScenes target) {
    return engine::Scene::createWith<LoadingScene>(target);
}

bool LoadingScene::init() {
    auto* picture = AssetsHelper::getLoadingSprite();
    picture->setPosition(Layout::centre());
    addChild(picture, kPictureZ);
    return true;
}

void LoadingScene::onEnterTransitionFinished() {
    Screen::onEnterTransitionFinished();
    scheduleEveryFrame("update", [this](float) { update(); });
}

void LoadingScene::update() {
    // The timer would fire again on the next frame, while the fade is running, and start a second
    // one.
    unscheduleAll();
    // Frames go before textures, since a cached frame can keep its texture in use.
    engine::SpriteFrameCache::instance().removeUnused();
    engine::TextureCache::instance().removeUnused();

    engine::log("m_targetScene:%d", targetScene_);
    // The projection compares the target member of each row; reaching the end means there is no
    // match.
    const auto* destination = std::ranges::find(kDestinations, targetScene_, &Destination::target);
    if (destination == std::end(kDestinations)) {
        engine::log("Can't load next invalid scene.");
        return;
    }
    Navigation::fadeTo(destination->scene, Navigation::kLoadingFade);
}

}  // namespace vortle
