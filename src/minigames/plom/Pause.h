// The screen that lies over the board while the director is paused.
#pragma once

#include "engine/scene/Scene.h"

namespace plom {

class Pause : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::createWith<Pause>(); }
    bool init() override;

    /// Takes the screen away and lets the game go on.
    void menuCallBack(engine::Node* sender);
};

}  // namespace plom
