// The runner's credits, with the way back to its menu.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"

namespace candy {

class GameAbout : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<GameAbout>(); }

    bool init() override;

    static void menuBackCallback(engine::MenuItem* sender);

private:
    void onEnterTransitionFinished() override { backItem_->setEnabled(true); }

    engine::Ref<engine::MenuItem> backItem_;
};

}  // namespace candy
