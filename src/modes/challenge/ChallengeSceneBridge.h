// Relays a Challenge layer's events to its goal bar and its scene.
#pragma once

#include "modes/challenge/ChallengeFrameLayer.h"
#include "modes/track/ModeBridge.h"

namespace vortle {

class ChallengeSceneBridge : public ModeBridge<ChallengeSceneBridge, ChallengeFrameLayer> {
public:
    void updateFrameLayer(const PlayInfo& tally) { relay(&ChallengeFrameLayer::updateFrameLayer, tally); }
    void updateTimeTips(const PlayInfo& tally) { relay(&ChallengeFrameLayer::updateTimeTips, tally); }
    void updateShootTips(const PlayInfo& tally) { relay(&ChallengeFrameLayer::updateShootTips, tally); }
};

}  // namespace vortle
