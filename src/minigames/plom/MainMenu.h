// The title screen of the falling-blocks game.
#pragma once

#include "engine/scene/Scene.h"

namespace plom {

class MainMenu : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::createWith<MainMenu>(); }
    bool init() override;

    /// Starts a new game.
    static void menuCallBack(engine::Node* sender);
};

}  // namespace plom
