/*
 * Covers the board with a backdrop, a heading and a Continue button, whose handler takes the layer
 * away and resumes the director.
 */
#include "minigames/plom/Pause.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "minigames/plom/Widgets.h"

namespace plom {
namespace {

constexpr engine::Color kBlue{0, 0, 255};
constexpr float kHeadingSize = 80;

}  // namespace

bool Pause::init() {
    addChild(makeBackdrop("blocks/pause.png"));
    addChild(makeLabel("Pause", "Marker Felt.ttf", kHeadingSize, kBlue, {0.5, 0.5}));
    addChild(engine::Menu::createAtOrigin(
        {makeTextButton("Continue", kBlue, {0.5, 0.25}, [this](Node* sender) { menuCallBack(sender); })}));
    return true;
}

void Pause::menuCallBack(engine::Node*) {
    removeFromParent();
    // Until this call GameScene ignores keys and further presses of Pause.
    engine::Director::instance().resume();
}

}  // namespace plom
