// The board of one level in any mode. It owns the pieces of the track game, sets them up and
// schedules their steps; the pieces reach each other through it. A mode derives from it, gives its
// TrackRules and its frame, and overrides the few hooks where it behaves differently.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/Level.h"
#include "engine/scene/Layer.h"
#include "modes/track/PlayState.h"
#include "modes/track/TrackRules.h"
#include "services/settings/StatisticsData.h"

namespace engine {
class ParticleSystem;
}

namespace vortle {

class Ball;
class BallAnimations;
class Birds;
class Clearing;
class Dealer;
class Effects;
class Laser;
class PathManager;
class PopUps;
class SceneBridge;
class Scenery;
class Shooter;
class Shots;
class Stars;
class Track;

class TrackLayer : public engine::Layer {
public:
    using Tracks = std::vector<std::unique_ptr<Track>>;

    ~TrackLayer() override;

    /// What the level lacks; nothing when it can be played.
    static std::optional<std::string> whyUnplayable(const Level& level, const PathManager& paths);
    /// Fails, and logs why, for a level that cannot be played. Nothing saved is touched then.
    bool init() final;

    // For the scene.

    /// This layer's own bridge: its events reach no other frame or scene.
    virtual SceneBridge& bridge() = 0;

    void rotateShooter(engine::Vec2 point);
    /// A touch that ends on the shooter swaps its balls, on another base moves it, and elsewhere fires.
    void tap(engine::Vec2 point);

    /// Holds the roll-in and the drivers, whatever would start them, until `resumePlay`.
    virtual void pausePlay();
    /// The drivers start again at the level's own speed.
    virtual void resumePlay();
    bool canChangeSpeed() const;
    /// Lasts until the drivers are next started, as by a pause, a skill or the rush.
    void setDoubleSpeed(bool doubled);

    bool getIsRollIn() const { return state_.isRollIn; }
    bool getIsExitClosed() const { return state_.isExitClosed; }
    bool isCleared() const { return state_.isCleared; }
    bool isFailed() const { return state_.isFailed; }

    /// Shows the bonus for the track left over, then reports the cleared level through the bridge.
    virtual void showRestScore();
    int getScore() const { return state_.score; }
    int getStars() const;
    /// By star number, from 1: true when taken, false when broken.
    std::map<int, bool> getCollectStarMap() const;
    /// Adds this game's counters to the lifetime totals.
    void saveStatisticsData() const;

    // For the pieces, and for whoever watches the board.

    const Level& level() const { return level_; }
    const TrackRules& rules() const { return rules_; }
    PlayState& state() { return state_; }
    const PlayState& state() const { return state_; }
    StatisticsData& getStatisticsData() { return statisticsData_; }
    /// Whole wall-clock seconds since the layer was made.
    long long secondsPlayed() const;

    /// "path1", then "path2" when the level has one.
    const Tracks& tracks() const { return tracks_; }
    /// Null when the level has no such track.
    Track* track(std::string_view name) const;
    int getBallCount() const;

    /// The parent of the balls, the shooter and the tunnel covers.
    engine::Node& ballNode() const { return *ballNode_; }
    const Scenery& scenery() const { return *scenery_; }
    const BallAnimations& animations() const { return *animations_; }
    Effects& effects() const { return *effects_; }
    Dealer& dealer() const { return *dealer_; }
    Shooter& shooter() const { return *shooter_; }
    Shots& shots() const { return *shots_; }
    Clearing& clearing() const { return *clearing_; }
    Laser& laser() const { return *laser_; }
    PopUps& popUps() const { return *popUps_; }
    /// Null in a mode without stars, and in a level without birds.
    Stars* stars() const { return stars_.get(); }
    Birds* birds() const { return birds_.get(); }

    /// Counts the points and shows the new score.
    void addScore(engine::Vec2 at, int points);
    void declareCleared();
    /// Loses the level: at the exit of the track given or, with none, at a limit.
    void startRollOut(const Track* arrived);

    // Hooks: where a mode may behave differently.

    /// The entrances close, and empty tracks clear the level.
    virtual bool isTargetReached() const { return state_.score >= level_.getLevelScore(); }
    /// The rush is over, and tracks emptied while a skill holds the drivers clear the level.
    virtual bool areGoalsMet() const { return isTargetReached(); }
    /// Stars count from 0 here.
    virtual bool isStarDue(int star);
    virtual Ball* drawNextBall(engine::Vec2 at);
    /// Has the last word on the flight of a ball being fired, and answers its trail.
    virtual engine::ParticleSystem& launch(Ball& ball);

    virtual void addPoints(int points);
    virtual void refreshFrame(engine::Vec2 /*at*/) {}
    /// `at` is the cleared run's ball nearest the entrance.
    virtual void showCombScore(int bonus, engine::Vec2 at);

    virtual void onShotFired() {}
    virtual void onReloaded() {}
    virtual void onShooterMoved() {}
    virtual void onBallExploded(const Ball&) {}
    virtual void onComboGrew(int /*clearsInARow*/) {}
    virtual void onComboBroken() {}
    virtual void onChainReactionOver(int /*clears*/) {}
    virtual void onBirdCaught(const std::string& /*name*/) {}

protected:
    TrackLayer(Level level, const TrackRules& rules);

    /// Makes the mode's frame, adds it with `addFrame` and connects the bridge to it.
    virtual void initFrameLayer() = 0;
    void addFrame(engine::Node* frame);
    /// Puts the first ball on each track.
    virtual void initBall();
    virtual void startSteps();
    virtual void onRushStarted() {}
    /// The last ball of a lost level has gone.
    virtual void exitFinished();

private:
    // The steps that come to an end.
    static constexpr auto kRollInStep = "ballRollIn";
    static constexpr auto kExitWarningStep = "runMapExitAnimation";
    static constexpr auto kBoardCheckStep = "checkStar";

    void initWithLevel(const PathManager& paths);
    void initMap();
    void initPath(const PathManager& paths);
    void initShooter();
    void ballRollIn();
    void runMapExitAnimation();
    void checkStar();
    void checkRush();
    void checkLevelEnd();

    const Level level_;
    const TrackRules rules_;
    PlayState state_;
    StatisticsData statisticsData_;

    engine::Node* ballNode_ = nullptr;
    std::unique_ptr<Scenery> scenery_;
    std::unique_ptr<BallAnimations> animations_;
    std::unique_ptr<Effects> effects_;
    std::unique_ptr<Dealer> dealer_;
    Tracks tracks_;
    std::unique_ptr<Shooter> shooter_;
    std::unique_ptr<Shots> shots_;
    std::unique_ptr<Clearing> clearing_;
    std::unique_ptr<Laser> laser_;
    std::unique_ptr<PopUps> popUps_;
    std::unique_ptr<Stars> stars_;
    std::unique_ptr<Birds> birds_;
};

}  // namespace vortle
