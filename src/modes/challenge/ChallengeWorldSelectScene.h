// The Challenge mode's choice of a world.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/select/SeasonSelectScreen.h"

namespace vortle {

class ChallengeWorldSelectScene : public SeasonSelectScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ChallengeWorldSelectScene>(); }
    ChallengeWorldSelectScene();
};

}  // namespace vortle
