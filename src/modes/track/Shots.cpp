/*
 * Moves the fired balls in each frame and settles how their flights end. `add` pairs a ball with
 * its trail. `shootBall` then walks the list, and `fly` tests the place reached so far against the
 * screen, the stars and the chains before it moves the ball on and tries the birds. The answer is
 * a `Fate`, from which `shootBall` decides whether the entry and the ball stay.
 */
#include "modes/track/Shots.h"

#include "modes/track/Birds.h"
#include "modes/track/Clearing.h"
#include "modes/track/Effects.h"
#include "modes/track/Laser.h"
#include "modes/track/Measures.h"
#include "modes/track/Scenery.h"
#include "modes/track/Shooter.h"
#include "modes/track/Stars.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

namespace {

/// A ball before this path index is still in the entrance.
constexpr int kFirstHittableIndex = kBallSpacing / 2;

}  // namespace

void Shots::add(Ball& ball) {
    if (ball.bubbleType == BUBBLE_TYPE_LASER) {
        flyingBalls_.push_back({&ball, &game_.effects().laserTrail()});
        return;
    }
    engine::ParticleSystem& trail = game_.launch(ball);
    trail.setPosition(ball.position());
    trail.restart();
    flyingBalls_.push_back({&ball, &trail});
}

void Shots::shootBall(float seconds) {
    if (empty()) game_.shooter().refreshColour();

    for (auto shot = flyingBalls_.begin(); shot != flyingBalls_.end();) {
        const Fate fate = fly(*shot, seconds);
        if (fate == Fate::FliesOn) {
            ++shot;
            continue;
        }
        shot->trail->stop();
        // A ball that joined a chain keeps its parent, since the inserter has just made it one of
        // the chain's balls.
        if (fate != Fate::JoinsChain) shot->ball->removeFromParent();
        shot = flyingBalls_.erase(shot);
        // The later shots wait for the next frame, so one call takes at most one star.
        if (fate == Fate::TookStar) break;
    }

    if (Stars* stars = game_.stars()) stars->breakOverdue();
}

Shots::Fate Shots::fly(const Shot& shot, float seconds) {
    Ball& ball = *shot.ball;
    if (!engine::Rect(0, 0, Layout::WIDTH, Layout::HEIGHT).contains(ball.lazyPosition)) {
        miss(ball);
        return Fate::Spent;
    }
    if (Stars* stars = game_.stars(); stars && stars->take(ball)) return Fate::TookStar;

    if (const auto hit = cheackcollision(ball)) {
        if (ball.bubbleType == BUBBLE_TYPE_LASER) {
            game_.laser().laserSkill(*hit);
            return Fate::FliesOn;
        }
        game_.track(hit->pathName)->inserter().insertBall(ball, *hit);
        return Fate::JoinsChain;
    }

    ball.updateShootBall(seconds);
    shot.trail->setPosition(ball.lazyPosition);
    Birds* birds = game_.birds();
    return birds && birds->checkBirdCollision(ball) ? Fate::Spent : Fate::FliesOn;
}

// Only a shot that leaves the screen comes here, so one spent on a star or a bird does not break
// the combo from this class.
void Shots::miss(const Ball& ball) {
    if (ball.bubbleType == BUBBLE_TYPE_LASER) {
        game_.laser().endFlight();
    } else {
        game_.clearing().breakCombo();
    }
}

std::optional<PathFlagPoint> Shots::cheackcollision(const Ball& ball) const {
    for (const auto& track : game_.tracks()) {
        const Chain& chain = track->chain();
        for (int element = 0; element < chain.size(); ++element) {
            const Ball& other = chain[element];
            // Squared lengths spare the square root. Exactly one diameter apart is not yet a
            // touch.
            const bool touches =
                (other.position() - ball.lazyPosition).lengthSquared() < kBallDiameter * kBallDiameter;
            if (touches && other.pathIndex >= kFirstHittableIndex &&
                !game_.scenery().shelters(other.pathIndex)) {
                return PathFlagPoint{.hitIndex = element, .pathName = track->name()};
            }
        }
    }
    return std::nullopt;
}

}  // namespace vortle
