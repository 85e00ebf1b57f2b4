// Relays a Fantasy layer's events to its frame and its scene.
#pragma once

#include "modes/fantasy/FantasyFrameLayer.h"
#include "modes/track/ModeBridge.h"

namespace vortle {

class FantasySceneBridge : public ModeBridge<FantasySceneBridge, FantasyFrameLayer> {
public:
    /// Counts the label up; the bar stays.
    void updateFrameLayer(int score) { relay(&FantasyFrameLayer::updateLbScore, score); }
    void updateTimeBarPercentage(int score, int target) {
        relay(&FantasyFrameLayer::updateTimeBarPercentage, score, target);
    }
};

}  // namespace vortle
