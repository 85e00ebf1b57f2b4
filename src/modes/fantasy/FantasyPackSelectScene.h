// The Fantasy mode's choice of a pack, under the tallies of all birds caught so far.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/select/SeasonSelectScreen.h"

namespace vortle {

class FantasyPackSelectScene : public SeasonSelectScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<FantasyPackSelectScene>(); }
    FantasyPackSelectScene();

private:
    void addHeading() override { contentLayer()->addChild(createTitleBar2(), 1); }
    engine::Node* createTitleBar2();
};

}  // namespace vortle
