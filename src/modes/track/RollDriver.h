// Moves one track's chain over time: a timer that pushes it a point a tick and feeds the entrance,
// and what the target, the rush and the stop, slow and back skills do to that timer.
#pragma once

namespace vortle {

class Track;
class TrackLayer;

class RollDriver {
public:
    RollDriver(TrackLayer& game, Track& track);

    /// Milliseconds a path point, at the level's own pace.
    int getSpeed() const { return speed_; }
    void setSpeed(int speed) { speed_ = speed; }

    /// Ticks at once, and from then on at the interval. While play is paused nothing starts.
    void start(float interval);
    void startZeltoRollDriver() { start(normalInterval()); }
    void stopZeltoRollDriver();
    /// While held it still ticks, but neither pushes nor feeds.
    void setHeld(bool held) { pushDirection_ = held ? 0 : 1; }

    // Using a skill again starts its time anew.
    void stopSkill();
    void slowSkill();
    void backSkill();

private:
    float normalInterval() const { return static_cast<float>(speed_) / 1000; }
    void tick();
    bool hasRoomAtEntrance() const;
    bool isInGrace() const;
    void pushBackAtTarget();
    void startWalkBack(int steps, float interval);
    void walkBack();
    void restartAfterSkill(const char* timer, bool& skillActive);

    TrackLayer& game_;
    Track& track_;
    int speed_;
    /// Path points a tick.
    int pushDirection_ = 1;
    int backSteps_ = 0;
    bool hasPushedBack_ = false;
};

}  // namespace vortle
