// The Challenge mode's choice of a level.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/select/LevelSelectScreen.h"

namespace vortle {

class ChallengeLevelScene : public LevelSelectScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ChallengeLevelScene>(); }
    ChallengeLevelScene();

private:
    int starsOf(int id) const override;
};

}  // namespace vortle
