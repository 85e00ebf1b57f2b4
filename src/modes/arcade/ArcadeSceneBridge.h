// Relays an Arcade layer's events to its frame and its scene.
#pragma once

#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/track/ModeBridge.h"

namespace vortle {

// Each update hands the relay of ModeBridge a pointer to the ArcadeFrameLayer method of the same
// name, along with its arguments. Values go through as given, except that updateLbScore itself
// turns the unsigned run score into an int.
class ArcadeSceneBridge : public ModeBridge<ArcadeSceneBridge, ArcadeFrameLayer> {
public:
    void updateFrameLayer(engine::Vec2 at, int score, int target) {
        relay(&ArcadeFrameLayer::updateFrameLayer, at, score, target);
    }
    void updateBar(int levelScore, int target) { relay(&ArcadeFrameLayer::updateBar, levelScore, target); }
    void updateLbScore(unsigned runScore) {
        relay(&ArcadeFrameLayer::updateLbScore, static_cast<int>(runScore));
    }
    void updateLbScoreAndBar(unsigned runScore, int levelScore, int target) {
        relay(&ArcadeFrameLayer::updateLbScoreAndBar, runScore, levelScore, target);
    }
};

}  // namespace vortle
