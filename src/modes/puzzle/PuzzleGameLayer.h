// The Puzzle board: the track game as it comes, with stars and birds.
#pragma once

#include "modes/puzzle/PuzzleSceneBridge.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

class PuzzleGameLayer : public TrackLayer {
public:
    explicit PuzzleGameLayer(const Level& level);
    /// Null when the level cannot be played.
    static PuzzleGameLayer* create(const Level& level) { return engine::makeAndInit<PuzzleGameLayer>(level); }

    PuzzleSceneBridge& bridge() override { return bridge_; }

private:
    void initFrameLayer() override;
    void refreshFrame(engine::Vec2 at) override;

    PuzzleSceneBridge bridge_;
};

}  // namespace vortle
