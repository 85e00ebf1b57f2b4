#include "engine/input/InputRouter.h"

#include <algorithm>

namespace engine {

void InputRouter::setScene(Node* scene) {
    scene_ = scene;
    cancelTouch();
}

std::vector<Node*> InputRouter::listeners(bool (Node::*isListening)() const) const {
    std::vector<Node*> nodes;
    if (!scene_) return nodes;
    scene_->forEachVisible([&](Node& node) {
        if ((node.*isListening)()) nodes.push_back(&node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

Touch InputRouter::touchAt(Vec2 location) {
    return {location, std::exchange(lastLocation_, location)};
}

void InputRouter::beginTouch(Vec2 location) {
    cancelTouch();
    lastLocation_ = location;
    for (Node* node : listeners(&Node::isTouchEnabled)) {
        if (scene_ && node->isRunning() && node->onTouchBegan(touchAt(location))) {
            claimant_ = node;
            return;
        }
    }
}

bool InputRouter::claimantStillListens() {
    if (claimant_ && scene_ && claimant_->isRunning() && claimant_->isShown() &&
        claimant_->isTouchEnabled()) {
        return true;
    }
    cancelTouch();
    return false;
}

void InputRouter::moveTouch(Vec2 location) {
    if (claimantStillListens()) claimant_->onTouchMoved(touchAt(location));
}

void InputRouter::endTouch(Vec2 location) {
    if (claimantStillListens()) std::exchange(claimant_, nullptr)->onTouchEnded(touchAt(location));
}

void InputRouter::cancelTouch() {
    if (claimant_) std::exchange(claimant_, nullptr)->onTouchCancelled();
}

void InputRouter::pressKey(Key key) {
    sendKey(&Node::onKeyPressed, key);
}

void InputRouter::releaseKey(Key key) {
    sendKey(&Node::onKeyReleased, key);
}

void InputRouter::sendKey(void (Node::*handler)(Key), Key key) {
    for (Node* node : listeners(&Node::areKeysEnabled)) {
        if (scene_ && node->isRunning()) (node->*handler)(key);
    }
}

}  // namespace engine
