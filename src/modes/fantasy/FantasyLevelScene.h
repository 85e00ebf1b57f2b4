// The Fantasy mode's choice of a level, under the tallies of the birds caught in the pack.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/fantasy/BirdDisplayLayer.h"
#include "modes/screens/select/LevelSelectScreen.h"

namespace vortle {

class FantasyLevelScene : public LevelSelectScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<FantasyLevelScene>(); }
    FantasyLevelScene();

private:
    void addHeading() override;
    BirdDisplayLayer::Tallies getBirdMap() const;
};

}  // namespace vortle
