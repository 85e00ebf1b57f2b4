// The Arcade board: one level of a run. Every point also goes to the run's score, the exit costs a
// life, and a level that was left can be taken up again. `isFailed` means that the run is over.
#pragma once

#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/SavedBall.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

class ArcadeGameLayer : public TrackLayer {
public:
    explicit ArcadeGameLayer(const Level& level);
    /// Null when the level cannot be played. Afterwards the ArcadeSessionManager knows the seconds
    /// already played: 0 unless a saved level was taken up.
    static ArcadeGameLayer* create(const Level& level) { return engine::makeAndInit<ArcadeGameLayer>(level); }

    ArcadeSceneBridge& bridge() override { return bridge_; }

    unsigned getAllScore() const { return runScore_; }
    /// The exit has cost a life and the run goes on.
    bool isLifeLost() const { return isLifeLost_; }
    void clearLifeLost() { isLifeLost_ = false; }

    /// Saves the chains and both scores, unless the level is already won or lost.
    void save();

private:
    void initFrameLayer() override;
    void initBall() override;
    void addPoints(int points) override;
    void refreshFrame(engine::Vec2 at) override;
    void onRushStarted() override;
    void exitFinished() override;

    bool canResume(const SavedChains& chains) const;

    ArcadeSceneBridge bridge_;
    unsigned runScore_;
    bool isLifeLost_ = false;
};

}  // namespace vortle
