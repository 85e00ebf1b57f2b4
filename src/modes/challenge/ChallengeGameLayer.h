// The Challenge board: clears feed the level's goals instead of a score, within a time or a shot
// limit. Stars come by the clock, and all three of them make the shots faster.
#pragma once

#include <array>

#include "modes/challenge/ChallengeSceneBridge.h"
#include "modes/challenge/PlayInfo.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

class ChallengeGameLayer : public TrackLayer {
public:
    explicit ChallengeGameLayer(const Level& level);
    /// Null when the level cannot be played.
    static ChallengeGameLayer* create(const Level& level) {
        return engine::makeAndInit<ChallengeGameLayer>(level);
    }

    ChallengeSceneBridge& bridge() override { return bridge_; }
    const PlayInfo& getPlayInfo() const { return playInfo_; }

    /// The play timer stops and starts with the play.
    void pausePlay() override;
    void resumePlay() override;
    void showRestScore() override;
    void registerGamePlayTiming();
    void removeGamePlayTiming();

    /// Closes the entrances, as meeting the goals does.
    void stopProductBubble() { goalsMet_ = true; }

private:
    void initFrameLayer() override;
    void startSteps() override;

    bool isTargetReached() const override { return goalsMet_ || TrackLayer::isTargetReached(); }
    bool areGoalsMet() const override { return goalsMet_; }
    bool isStarDue(int star) override { return secondsPlayed() >= starSeconds_[star]; }
    Ball* drawNextBall(engine::Vec2 at) override;
    engine::ParticleSystem& launch(Ball& ball) override;
    void showCombScore(int bonus, engine::Vec2 at) override;

    void onShotFired() override { createShooterAccAni(); }
    void onReloaded() override;
    void onShooterMoved() override;
    void onBallExploded(const Ball& ball) override;
    void onComboGrew(int clearsInARow) override;
    void onComboBroken() override;
    void onChainReactionOver(int clears) override;

    Ball* createAllBallByProbility(engine::Vec2 at);
    void createShooterAccAni();
    void setComboWhileShort(int combo);
    /// Shows the tally and tests it, until the goals have been met.
    void isCompletedGoal();
    void gameTiming();
    void gameLoser() { startRollOut(nullptr); }

    ChallengeSceneBridge bridge_;
    PlayInfo playInfo_;
    bool goalsMet_ = false;
    std::array<int, kStarCount> starSeconds_;
    /// By colour, from a.
    std::vector<engine::ParticleSystem*> fastShootParticles_;
};

}  // namespace vortle
