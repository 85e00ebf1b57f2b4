// The game screen of the Puzzle mode.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/game/ScoredScene.h"

namespace vortle {

class PuzzleScene : public ScoredScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<PuzzleScene>(); }
    PuzzleScene();

private:
    TrackLayer* makeGameLayer(const Level& level) override;
};

}  // namespace vortle
