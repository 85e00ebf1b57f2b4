// The game screen of the Fantasy mode, whose panels and records also count the birds caught.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/game/ScoredScene.h"

namespace vortle {

class FantasyGameLayer;

class FantasyScene : public ScoredScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<FantasyScene>(); }
    FantasyScene();

private:
    TrackLayer* makeGameLayer(const Level& level) override;
    void initPanels() override;
    void prepareClearedPanel() override;
    Record createRecord() override;

    /// The birds of the level's record.
    void createBirdDisplay2Pause();
    /// The birds of this play.
    void createBirdDisplay2Success();

    FantasyGameLayer* board_ = nullptr;
};

}  // namespace vortle
