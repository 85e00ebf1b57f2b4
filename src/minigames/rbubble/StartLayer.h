// The bubble shooter's title screen.
#pragma once

#include "engine/scene/Scene.h"

namespace rbubble {

class StartLayer : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<StartLayer>(); }

    /// Starts the title music.
    StartLayer();
    bool init() override;
};

}  // namespace rbubble
