// Hands touches and keys to the visible nodes of one scene. The director owns it and says which
// scene that is; the platform, or a script, feeds it.
#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class InputRouter {
public:
    /// Null: nothing takes input. A touch under way is cancelled.
    void setScene(Node* scene);
    bool acceptsInput() const { return scene_ != nullptr; }

    /// The front-most node that claims a touch gets the rest of it, and no other node does.
    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(Vec2 location);
    void cancelTouch();

    /// Every node that listens to keys gets them, front to back.
    void pressKey(Key key);
    void releaseKey(Key key);

private:
    std::vector<Node*> listeners(bool (Node::*isListening)() const) const;
    void sendKey(void (Node::*handler)(Key), Key key);
    bool claimantStillListens();
    Touch touchAt(Vec2 location);

    Ref<Node> scene_;
    Ref<Node> claimant_;
    Vec2 lastLocation_;
};

}  // namespace engine
