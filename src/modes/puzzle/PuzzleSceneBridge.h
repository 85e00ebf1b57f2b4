// Relays a Puzzle layer's events to its frame and its scene.
#pragma once

#include "modes/puzzle/ZeltoFrameLayer.h"
#include "modes/track/ModeBridge.h"

namespace vortle {

class PuzzleSceneBridge : public ModeBridge<PuzzleSceneBridge, ZeltoFrameLayer> {
public:
    void updateFrameLayer(engine::Vec2 at, int score, int target) {
        relay(&ZeltoFrameLayer::updateFrameLayer, at, score, target);
    }
};

}  // namespace vortle
