// What all the pieces of one track game need to know of each other: its phase and the skills at work.
#pragma once

namespace vortle {

struct PlayState {
    int score = 0;

    bool isRollIn = true;
    /// No chain rolls in or is driven. Shots fly on and gaps close.
    bool isPaused = false;
    bool isRushing = false;
    /// The level is lost, and the chains are rolling out.
    bool isExitClosed = false;
    bool isCleared = false;
    bool isFailed = false;

    bool backActive = false;
    bool stopActive = false;
    bool slowActive = false;
    bool colourSkillFired = false;
    /// The shooter's current ball is about to become the laser ball.
    bool laserPending = false;
    bool isLaserShowing = false;
    /// No further skill ball is dealt meanwhile.
    bool skillInPlay = false;

    /// Path points still to bounce back after a gap has closed. The tracks share them.
    int recoilSteps = -1;
    /// The wall-clock second of the latest push-back at the target, on either track.
    long long pushBackTime = 0;

    bool isDecided() const { return isCleared || isFailed || isExitClosed; }
    bool letsShooterAct() const { return !isDecided() && !isRollIn && !isLaserShowing; }
};

}  // namespace vortle
