/*
 * Shows pictures that remove themselves when their actions end, and finds them again by a shared
 * tag, so no pointer to a tip is kept.
 */
#include "minigames/tdef/ui/Tips.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "minigames/tdef/Depth.h"

namespace tdef {
namespace {

constexpr int kTipTag = 1;

}  // namespace

void ShowTip(engine::Node& layer, const Tip& tip) {
    namespace act = engine::act;
    constexpr engine::Vec2 kAboveCentre{0, 50};

    auto* sprite = engine::Sprite::createWithFile(tip.image);
    sprite->setPosition(layer.contentSize().centre() + kAboveCentre);
    layer.addChild(sprite, depth::kTip, kTipTag);
    sprite->runAction(act::sequence(
        {act::scaleTo(tip.scaleTime, tip.scale), act::fadeOut(tip.fadeTime), act::removeSelf()}));
}

// Several tips can be up at once under the same tag, so the search repeats until it finds none.
void dismissTips(engine::Node& layer) {
    while (engine::Node* tip = layer.childByTag(kTipTag)) tip->removeFromParent();
}

}  // namespace tdef
