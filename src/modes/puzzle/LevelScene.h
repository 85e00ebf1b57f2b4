// The Puzzle mode's choice of a level.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/puzzle/PuzzleCampaign.h"
#include "modes/screens/select/LevelSelectScreen.h"

namespace vortle {

class LevelScene : public LevelSelectScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<LevelScene>(); }
    LevelScene() : LevelSelectScreen("LevelScene", kPuzzleCampaign) {}
};

}  // namespace vortle
