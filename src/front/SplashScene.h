// Shows the loading picture for a moment, then fades into the main menu.
#pragma once

#include "engine/scene/Scene.h"

namespace vortle {

class SplashScene : public engine::Layer {
public:
    static engine::Scene* scene();
    ~SplashScene() override;

    bool init() override;

private:
    void step();
};

}  // namespace vortle
