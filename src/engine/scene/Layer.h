// A window-sized node that is placed by its corner but scales and turns about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    /// The set-up that `makeAndInit` and `Scene::createWith` run; false when it fails.
    virtual bool init() { return true; }
};

}  // namespace engine
