/*
 * Sets two pictures either side of the centre, and swaps this screen for the board when their
 * centres come no further apart than one picture is wide.
 */
#include "minigames/chess/SceneStart.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "minigames/chess/SceneGame.h"

namespace chess {
namespace {

constexpr float kPictureOffset = 100;

}  // namespace

bool SceneStart::init() {
    const auto addPicture = [this](std::string_view file, engine::Vec2 offset) {
        auto* picture = engine::Sprite::createWithFile(file);
        picture->setPosition(contentSize().centre() + offset);
        addChild(picture);
        return picture;
    };
    bkg2_ = addPicture("bkg2.png", {-kPictureOffset, 0});
    bkg1_ = addPicture("bkg1.png", {kPictureOffset, 0});
    setTouchEnabled(true);
    return true;
}

void SceneStart::update(float) {
    // The centres start 200 apart, so a bkg2 picture at least that wide passes on the first call.
    if (std::abs(bkg2_->position().x - bkg1_->position().x) <= bkg2_->contentSize().width) {
        engine::Director::instance().replaceScene(SceneGame::scene(redBelow_));
    }
}

}  // namespace chess
