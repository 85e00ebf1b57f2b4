/*
 * Makes pictures and buttons at their common scale and changes screens by a page turn. Both turns
 * replace the running scene and differ only in direction, so going back takes a newly made scene.
 */
#include "minigames/candy/Screens.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace candy {
namespace {

constexpr float kPageTurnSeconds = 0.5F;

}  // namespace

engine::Sprite* makePicture(std::string_view file, engine::Vec2 position) {
    auto* picture = engine::Sprite::createWithFile(file);
    // The scale also applies to what is added to the picture, as on the map's strips.
    picture->setScale(kPictureScale);
    picture->setPosition(position);
    return picture;
}

engine::MenuItem* makeButton(std::string_view normal, std::string_view selected, engine::Vec2 position,
                             engine::MenuItem::Callback callback) {
    auto* button = engine::MenuItem::createWithFiles(normal, selected, std::move(callback));
    button->setScale(kPictureScale);
    button->setPosition(position);
    return button;
}

void turnForwardTo(engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene, engine::Transition::pageTurnForward(kPageTurnSeconds));
}

void turnBackTo(engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene, engine::Transition::pageTurnBackward(kPageTurnSeconds));
}

}  // namespace candy
