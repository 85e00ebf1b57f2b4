// The card game's title screen. It leads to a new table, or out of the whole program.
#pragma once

#include "engine/scene/Scene.h"

namespace dizhu {

class SceneMenu : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::createWith<SceneMenu>(); }

    bool init() override;

private:
    static void menuBeginCallback();
    static void menuExitCallback();
};

}  // namespace dizhu
