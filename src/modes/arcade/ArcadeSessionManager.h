// The Arcade level that was left unfinished: writes it to the saved settings as one JSON text, reads
// it back and clears it. The run's scores and lives are settings of their own.
#pragma once

#include <functional>

#include "modes/arcade/SavedBall.h"

namespace vortle {

class ArcadeSessionManager {
public:
    static ArcadeSessionManager* sharedArcadeSessionManager();
    static void purgeArcadeSessionManager();

    /// Each chain from its entrance to its head.
    void save(const SavedChains& chains);
    /// Each chain from its head to its entrance. Without a readable text there are none, and the
    /// manager is reset.
    [[nodiscard]] SavedChains loadBalls();
    /// Empties the stored text; the manager stays as it is.
    void clear();
    /// Back to the values of a level not yet begun.
    void reset() { values_ = {}; }

    /// Seconds already played in the level.
    int getExpendTime() const { return values_.expendTime; }
    void setExpendTime(int seconds) { values_.expendTime = seconds; }
    /// An empty kind stands for no ball.
    void setCurrentBall(BallKind kind) { values_.currentBall = kind; }
    void setNextBall(BallKind kind) { values_.nextBall = kind; }
    unsigned getScoreFactor() const { return values_.scoreFactor; }
    void setScoreFactor(unsigned factor) { values_.scoreFactor = factor; }

    /// How the running scene saves its state; empty when there is none.
    void setParentScene(std::function<void()> saveGameState) { saveGameState_ = std::move(saveGameState); }
    void saveFormParent();

private:
    struct Values {
        unsigned scoreFactor = 1;
        int levelId = 1;
        unsigned score = 0;
        int shootCount = 0;
        int combCount = 0;
        int expendTime = 0;
        BallKind currentBall;
        BallKind nextBall;
    };

    Values values_;
    std::function<void()> saveGameState_;
};

}  // namespace vortle
