/*
 * Destroys chain balls in two ways. The beam tests every track once, at the moment of firing, and
 * pays for its hits immediately; the picture then flickers on while the shooter is blocked. Where
 * the rules let the ball fly, it goes on hidden among the shots, and laserSkill takes out one ball
 * per touch until endFlight closes the gap and shows the praise. Both ways remove balls through
 * Clearing and pass gaps of one colour to the track's GapCloser.
 */
#include "modes/track/Laser.h"

#include "core/sprites/AnimationFactory.h"
#include "core/sprites/IntersectionUtil.h"
#include "core/sprites/SpriteFactory.h"
#include "engine/actions/Actions.h"
#include "engine/render/AnimationCache.h"
#include "modes/track/Clearing.h"
#include "modes/track/PopUps.h"
#include "modes/track/Shots.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace act = engine::act;

namespace {

constexpr int kBeamZ = 25;
constexpr int kFlickers = 3;
constexpr int kPointsPerBall = 20;

}  // namespace

Laser::Laser(TrackLayer& game) : game_(game), flicker_(AnimationFactory::createLaserAnimation()) {
    engine::AnimationCache::instance().add("laser_animation", flicker_);
}

void Laser::fire(Ball& ball, float rotation) {
    auto* beam = engine::Sprite::createWithFrameName("dian_001.png");
    beam->setAnchor({0.5F, 0});
    beam->setPosition(ball.position());
    beam->setRotation(rotation);
    game_.addChild(beam, kBeamZ);

    // The beam must have its place and rotation by now, since the hits are found by overlap with
    // it.
    for (const auto& track : game_.tracks()) showLaser(*beam, *track);
    // Keeps the shooter from acting until removeLaserFinish lowers the flag after the last
    // flicker.
    game_.state().isLaserShowing = true;
    beam->runAction(act::sequence({act::repeat(act::animate(flicker_), kFlickers),
                                   act::call([this, beam] { removeLaserFinish(*beam); })}));

    if (game_.rules().shooter.laserBallFlies) {
        ball.setVisible(false);
        game_.shots().add(ball);
    } else {
        ball.removeFromParent();
    }
}

void Laser::showLaser(const engine::Node& beam, Track& track) {
    const Chain& chain = track.chain();
    chain.stopAllBallActions();

    // Collected first, because removing a ball changes the chain that this loop walks.
    std::vector<Ball*> hits;
    for (Ball* ball : chain.balls()) {
        if (IntersectionUtil::IsNodeOverlapsToNode(&beam, ball)) hits.push_back(ball);
    }
    if (hits.empty()) return;

    for (Ball* ball : hits) game_.clearing().removeJumpBubble(track, *ball);
    const int count = static_cast<int>(hits.size());
    // Three hits pay 60 points, shown midway between the first and the last ball hit in chain
    // order.
    game_.popUps().showLaserScore(SpriteFactory::LaserPraiseWord(count), kPointsPerBall * count,
                                  (hits.front()->position() + hits.back()->position()) / 2);

    // Runs after all removals, when the neighbours are final. Element 0 has nothing behind it, so
    // the scan starts at 1.
    for (int element = 1; element < chain.size(); ++element) {
        if (chain.hasGapOfOneColourBehind(element)) track.gaps().addToBallAttracted(chain[element]);
    }
}

void Laser::removeLaserFinish(engine::Node& beam) {
    beam.removeFromParent();
    game_.state().isLaserShowing = false;
}

void Laser::laserSkill(const PathFlagPoint& hit) {
    AudioManager::playBomb();
    Track& track = *game_.track(hit.pathName);
    Ball& ball = track.chain()[hit.hitIndex];
    // Place and position are noted before the ball leaves the chain, as endFlight needs both.
    lastHit_ = hit;
    lastHitPosition_ = ball.position();
    ++laserHits_;
    game_.clearing().removeJumpBubble(track, ball);
}

void Laser::endFlight() {
    if (laserHits_ == 0) return;

    Track& track = *game_.track(lastHit_.pathName);
    const Chain& chain = track.chain();
    // The removal moved the balls ahead down by one, so this index now means the ball after the
    // gap. If element 4 was hit, the old element 5 is now 4 and is compared with 3.
    const int gap = lastHit_.hitIndex;
    if (chain.hasGapOfOneColourBehind(gap)) track.gaps().addToBallAttracted(chain[gap]);

    // The praise stands at the ball after the gap, or where the last ball was hit if there is
    // none.
    const Ball* afterGap = gap > 0 ? chain.getBallFromIndex(gap) : nullptr;
    game_.popUps().showLaserPraise(SpriteFactory::LaserPraiseWord(laserHits_),
                                   afterGap ? afterGap->position() : lastHitPosition_);
    // The next flight counts from zero, and a second call without a new hit does nothing.
    laserHits_ = 0;
}

}  // namespace vortle
