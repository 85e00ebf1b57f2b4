// The start screen of Chinese chess: two pictures, and no way on until something schedules `update`.
#pragma once

#include "engine/scene/Scene.h"

namespace chess {

class SceneStart : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<SceneStart>(); }
    bool init() override;

    /// Opens the board when the two pictures touch.
    void update(float seconds);

private:
    engine::Node* bkg2_ = nullptr;
    engine::Node* bkg1_ = nullptr;
    bool redBelow_ = false;
};

}  // namespace chess
