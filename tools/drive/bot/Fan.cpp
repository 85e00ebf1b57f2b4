/*
 * Values a shot in each of 720 directions from one origin. The constructor enters prizes and balls
 * as circles, keeps the first hit of every ray, and then settles on which side of the touched ball
 * the shot joins its chain. bestAim() has a Judge price these hits, or sums up the balls along a
 * beam for the laser, and picks the direction with the best mean over the hand's error. Hits refer
 * to the view's prizes and chains by pointer and index, so the view must outlive the fan and stay
 * unchanged.
 */
#include "drive/bot/Fan.h"

#include "engine/scene/Director.h"
#include "modes/track/Measures.h"

namespace drive::bot {

using engine::kPi;
using engine::Vec2;
using vortle::kBallDiameter;
using vortle::kBallSpacing;

namespace {

constexpr float kMuzzle = vortle::Layout::BALL_DISTANCE;
/// How near the middle of a beam a ball's centre has to be.
constexpr float kBeamReach = 40;
/// Allows for what the bot misjudges even with a steady hand.
constexpr float kLeastErrorDegrees = 1;

}  // namespace

Vec2 Fan::direction(int ray) {
    static const auto directions = [] {
        std::array<Vec2, kRays> all;
        for (int each = 0; each < kRays; ++each)
            all[each] = Vec2::fromAngle(2 * kPi * static_cast<float>(each) / kRays);
        return all;
    }();
    return directions[ray];
}

template <class Visit>
void Fan::forRaysThrough(Vec2 centre, float radius, Visit visit) const {
    constexpr float kRaysPerRadian = kRays / (2 * kPi);
    const Vec2 offset = centre - origin_;
    // A whole turn is added because the cast below rounds down only for positive numbers. Around
    // angle 0 with a spread of 4.3 rays, the loop runs from 716 to 724, and the remainder turns
    // that into 716 to 719 and 0 to 4.
    const float middle = offset.angle() * kRaysPerRadian + kRays;
    // With the origin inside the circle the ratio is cut to 1, which gives a quarter turn to
    // either side.
    const float spread = std::asin(std::min(radius / offset.length(), 1.0F)) * kRaysPerRadian;
    const int last = static_cast<int>(middle + spread);
    for (int ray = static_cast<int>(middle - spread) + 1; ray <= last; ++ray) visit(ray % kRays);
}

Fan::Fan(const View& view, Vec2 origin)
    : view_(view),
      origin_(origin),
      pixelsPerFrame_(view.shotSpeed * engine::Director::instance().frameInterval()) {
    for (const Prize& prize : view.prizes) {
        addObstacle(prize.position + prize.velocity * secondsTo(prize.position), prize.reach,
                    {.prize = &prize});
    }
    for (int chain = 0; chain < std::ssize(view.chains); ++chain) {
        const SeenChain& seen = view.chains[chain];
        for (int element = 0; element < std::ssize(seen.balls); ++element) {
            const int index = indexOnArrival(seen, seen.balls[element]);
            // Elements that are skipped still count in the index, which has to match the chain's
            // pattern in the Judge.
            if (!isColour(seen.balls[element].colour) || index < kBallSpacing / 2) continue;
            // The radius is a whole diameter, as two balls touch when their centres are that far
            // apart.
            addObstacle(seen.path->get(index).position, kBallDiameter, {.chain = chain, .element = element});
        }
    }
    // Has to wait until every obstacle is in, since a later one can still replace a ray's hit.
    for (int ray = 0; ray < kRays; ++ray) chooseSide(ray);
}

float Fan::secondsTo(Vec2 point) const {
    constexpr float kTapSeconds = 0.02F;
    return kTapSeconds +
           std::max(origin_.distanceTo(point) - kMuzzle - kBallDiameter, 0.0F) / view_.shotSpeed;
}

int Fan::indexOnArrival(const SeenChain& chain, const SeenBall& ball) const {
    // The flight is timed to where the ball is now, not to where it will be, which makes this an
    // estimate in one step: a pace of 50 and 0.52 s move it on by 26.
    return ball.pathIndex + static_cast<int>(ball.pace * secondsTo(chain.path->get(ball.pathIndex).position));
}

// Of two things touched in one frame, the one added first is hit, as in the game.
void Fan::addObstacle(Vec2 centre, float radius, Hit hit) {
    const engine::Rect screen(0, 0, vortle::Layout::WIDTH, vortle::Layout::HEIGHT);
    const Vec2 offset = centre - origin_;
    forRaysThrough(centre, radius, [&](int ray) {
        const float along = offset.dot(direction(ray));
        const float aside = offset.cross(direction(ray));
        const float halfChord = std::sqrt(std::max(radius * radius - aside * aside, 0.0F));
        // The first whole frame in which the shot is past the circle's edge. With the edge 95
        // pixels beyond the muzzle and 20 pixels a frame, 5.75 becomes frame 5, at 100 pixels.
        hit.frame = static_cast<int>(std::max((along - halfChord - kMuzzle) / pixelsPerFrame_ + 1, 0.0F));
        if (hit.frame >= hits_[ray].frame) return;
        const float flown = kMuzzle + static_cast<float>(hit.frame) * pixelsPerFrame_;
        // A shot moves in jumps, so it can pass a circle it only grazes: if the chord above ended
        // at 99 pixels, frame 5 would already be beyond it and nothing would be hit.
        if (flown < along + halfChord && screen.contains(origin_ + direction(ray) * flown)) hits_[ray] = hit;
    });
}

void Fan::chooseSide(int ray) {
    Hit& hit = hits_[ray];
    // Rays that hit a prize or nothing have no side to choose.
    if (hit.chain < 0) return;
    const SeenChain& chain = view_.chains[hit.chain];
    const int index = indexOnArrival(chain, chain.balls[hit.element]);
    const auto pointAt = [&](int offset) { return chain.path->get(index + offset).position; };

    Vec2 ball = origin_ + direction(ray) * (kMuzzle + static_cast<float>(hit.frame) * pixelsPerFrame_);
    ball -= direction(ray) * (kMuzzle - ball.distanceTo(pointAt(0)));
    const bool isNearerExit =
        (ball - pointAt(-kBallSpacing)).lengthSquared() > (ball - pointAt(kBallSpacing)).lengthSquared();
    // One more means joining on the exit's side of the touched ball. For the last ball this gives
    // the chain's size, for which the Judge keeps an extra slot. Close to the start of the path,
    // the shot goes to that side in any case.
    if (isNearerExit || index <= kBallSpacing) ++hit.element;
}

Fan::Values Fan::valuesOfShot(Judge& judge) const {
    Values values;
    for (int ray = 0; ray < kRays; ++ray) {
        const Hit& hit = hits_[ray];
        if (hit.chain >= 0) {
            values[ray] = judge.ofSlot(hit.chain, hit.element);
        } else {
            values[ray] = hit.prize ? judge.ofPrize(*hit.prize) : judge.ofMiss();
        }
    }
    return values;
}

// A beam is not stopped by the first ball, so each ball adds its worth to all the rays that pass
// near it. Positions are those of now, without any flight time.
Fan::Values Fan::valuesOfBeam(const Judge& judge) const {
    Values values{};
    for (const SeenChain& chain : view_.chains) {
        for (const SeenBall& ball : chain.balls) {
            const float value = judge.ofLasered(ball.colour);
            forRaysThrough(chain.path->get(ball.pathIndex).position, kBeamReach,
                           [&](int ray) { values[ray] += value; });
        }
    }
    return values;
}

Fan::Aim Fan::bestAim(Judge& judge, float errorDegrees) const {
    const Values values =
        judge.colour() == vortle::BUBBLE_TYPE_LASER ? valuesOfBeam(judge) : valuesOfShot(judge);

    // The mean over the hand's error decides; a wider mean picks the middle of a stretch of equals.
    constexpr float kWiderWeight = 0.05F;
    // There are two rays to a degree, so the least error of 1 degree is 2 rays. The cap of 90
    // keeps the wider reach at 270, and the 720 + 2 * 270 sums below within their array.
    const int error =
        std::min(static_cast<int>(std::max(errorDegrees, kLeastErrorDegrees) * kRays / 360), kRays / 8);
    const int wider = 3 * error;
    std::array<double, 2 * kRays + 1> sums{};
    // Running sums over the circle, with its ends repeated, make each mean a single subtraction.
    // With an error of 2 and a wider reach of 6, ray 0 takes sums[9] - sums[4], which covers rays
    // 718, 719, 0, 1 and 2.
    for (int at = 0; at < kRays + 2 * wider; ++at)
        sums[at + 1] = sums[at] + values[(at + kRays - wider) % kRays];
    const auto meanAround = [&](int ray, int reach) {
        return static_cast<float>(sums[ray + wider + reach + 1] - sums[ray + wider - reach]) /
               static_cast<float>(2 * reach + 1);
    };

    Aim best;
    for (int ray = 0; ray < kRays; ++ray) {
        const float value = meanAround(ray, error) + kWiderWeight * meanAround(ray, wider);
        // Ray 0 is taken unseen, since all values can be below the 0 that an Aim starts with.
        if (ray == 0 || value > best.value) best = {2 * kPi * static_cast<float>(ray) / kRays, value};
    }
    return best;
}

}  // namespace drive::bot
