/*
 * Forwards the layer's calls to its scene and score frame, asking for the frame anew at each call,
 * so a frame may come or go between calls.
 */
#include "modes/track/SceneBridge.h"

#include "modes/track/ScoreFrameLayer.h"

namespace vortle {

void SceneBridge::levelCleared() {
    if (scene_) scene_->levelCleared();
}

void SceneBridge::updateFrameScore(int score) {
    if (auto* frame = scoreFrame()) frame->updateEndingScore(score);
}

// Without a frame the answer is 0, the same as for an empty bar.
float SceneBridge::getBarPercentage() const {
    const auto* frame = scoreFrame();
    return frame ? frame->getTimeBarPercentage() : 0;
}

void SceneBridge::setBarPercentage() {
    if (auto* frame = scoreFrame()) frame->setTimeBarPercentage();
}

engine::Label* SceneBridge::getLbScore() const {
    const auto* frame = scoreFrame();
    return frame ? frame->getLbScore() : nullptr;
}

}  // namespace vortle
