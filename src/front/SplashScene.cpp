/*
 * A one-shot timer started in init hands over to step, which asks Navigation for the fade to the
 * menu.
 */
#include "front/SplashScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"

namespace vortle {
namespace {

constexpr float kShownSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

engine::Scene* SplashScene::scene() {
    return engine::Scene::createWith<SplashScene>();
}

SplashScene::~SplashScene() {
    engine::log("~SplashScene");
}

bool SplashScene::init() {
    engine::log("SplashScene init");
    auto* picture = AssetsHelper::getLoadingSprite();
    picture->setPosition(Layout::centre());
    addChild(picture);

    // Counted from init: half a second of picture, then half a second of fade. It fires once, so
    // step has no timer to stop.
    scheduleOnce("step", kShownSeconds, [this](float) { step(); });
    return true;
}

void SplashScene::step() {
    Navigation::fadeTo(SceneId::Menu, kFadeSeconds);
}

}  // namespace vortle
