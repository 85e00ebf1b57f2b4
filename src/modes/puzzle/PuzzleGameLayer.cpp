/*
 * Sets the shared track layer up for Puzzle play and ties it to its score frame. The rules go to
 * the base constructor; initFrameLayer then makes the frame and connects the bridge, through which
 * refreshFrame relays the score and its target.
 */
#include "modes/puzzle/PuzzleGameLayer.h"

#include "modes/puzzle/PuzzleStatistics.h"
#include "modes/track/Stars.h"

namespace vortle {

namespace {

TrackRules puzzleRules() {
    return {
        .stars = StarRules{.marks = Stars::marksOnScoreFrame()},
        .birds = BirdRules{},
        .scoring = {.countCombScore = PuzzleStatistics::countCombScore},
    };
}

}  // namespace

PuzzleGameLayer::PuzzleGameLayer(const Level& level) : TrackLayer(level, puzzleRules()) {}

void PuzzleGameLayer::initFrameLayer() {
    auto* frame = ZeltoFrameLayer::create();
    addFrame(frame);
    bridge_.connect(frame);
}

void PuzzleGameLayer::refreshFrame(engine::Vec2 at) {
    bridge_.updateFrameLayer(at, getScore(), level().getLevelScore());
}

}  // namespace vortle
