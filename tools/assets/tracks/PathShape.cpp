/*
 * Turns statements into a list of corners and the corners into evenly spaced control points. Lines
 * and arcs append corners in the order they are taken, while rounding and ripple are settings for
 * the whole shape, where the last statement wins. The control points are worked out on request:
 * corners are rounded, the line is rippled sideways, and the result is resampled and snapped to
 * whole numbers. Mirroring and turning return changed copies of the corners and settings, so they
 * can be applied before that step.
 */
#include "assets/tracks/PathShape.h"

#include <algorithm>

#include "assets/tracks/Playfield.h"

namespace assets {
namespace {

using engine::Vec2;
using Polyline = std::vector<Vec2>;

constexpr float kArcStepDegrees = 24;
constexpr float kFineSpacing = 4;
constexpr float kControlSpacing = 30;
constexpr int kStepsPerCorner = 24;

/// Radians, positive to the left.
float turnAt(const Polyline& corners, size_t index) {
    // The index needs a neighbour on both sides, so the two ends of the line are not allowed.
    const Vec2 in = corners[index] - corners[index - 1];
    const Vec2 out = corners[index + 1] - corners[index];
    return std::atan2(in.cross(out), in.dot(out));
}

/// How far along its two edges each corner's rounding reaches. Corners that want more than their
/// common edge has share it in proportion.
std::vector<float> roundingReaches(const Polyline& corners, float radius) {
    // The two ends keep a reach of 0, since they have no corner to round.
    std::vector<float> wanted(corners.size());
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        // This is the distance from a corner to where a circle of the radius touches its edges:
        // for a right angle it equals the radius.
        wanted[i] = radius * std::tan(std::abs(turnAt(corners, i)) / 2);
    }
    std::vector<float> reaches = wanted;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        // Corners 100 apart that want 80 and 120 get a share of 0.5, so 40 and 60. A share above 1
        // changes nothing because of the minimum below, and the floor of 1 prevents a division by
        // zero when neither end wants any.
        const float share = corners[i].distanceTo(corners[i + 1]) / std::max(wanted[i] + wanted[i + 1], 1.f);
        reaches[i] = std::min(reaches[i], wanted[i] * share);
        reaches[i + 1] = std::min(reaches[i + 1], wanted[i + 1] * share);
    }
    return reaches;
}

Polyline rounded(const Polyline& corners, float radius) {
    const std::vector<float> reaches = roundingReaches(corners, radius);
    Polyline line{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const float turn = turnAt(corners, i);
        // An almost straight corner would need a nearly infinite radius below, so it is left out
        // and its neighbours join directly.
        if (std::abs(turn) < 0.01f) {
            continue;
        }
        const Vec2 heading = (corners[i] - corners[i - 1]).normalized();
        const Vec2 start = corners[i] - heading * reaches[i];
        // The radius that fits the reach actually granted, which may be smaller than the one asked
        // for. It is negative for a right turn, which puts the centre on the right without a
        // separate case.
        const float signedRadius = reaches[i] / std::tan(turn / 2);
        const Vec2 centre = start + leftOf(heading) * signedRadius;
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const Vec2 tangent = Vec2::fromAngle(heading.angle() + turn * step / kStepsPerCorner);
            line.push_back(centre - leftOf(tangent) * signedRadius);
        }
    }
    line.push_back(corners.back());
    return line;
}

/// The same line from end to end in equal steps of about `spacing`.
Polyline resampled(const Polyline& line, float spacing) {
    std::vector<float> along{0};
    for (size_t i = 1; i < line.size(); ++i) {
        along.push_back(along.back() + line[i - 1].distanceTo(line[i]));
    }
    const int steps = std::max(1, static_cast<int>(std::lround(along.back() / spacing)));
    Polyline even;
    size_t edge = 0;
    for (int step = 0; step < steps; ++step) {
        const float distance = along.back() * step / steps;
        // The distance only grows, so the search never goes back. Using <= also passes over edges
        // of no length, which have no direction, and the first condition stops at the last edge.
        while (edge + 2 < line.size() && along[edge + 1] <= distance) {
            ++edge;
        }
        even.push_back(line[edge] + (line[edge + 1] - line[edge]).normalized() * (distance - along[edge]));
    }
    even.push_back(line.back());
    return even;
}

/// Whole half waves only, so that both ends stay where they are.
Polyline rippled(const Polyline& line, float height, float waveLength) {
    const Polyline even = resampled(line, kFineSpacing);
    const float last = even.size() - 1.f;
    // For a length of 400 and a wave length of 90 this rounds 8.9 to 9 half waves, so the sine is
    // back at zero at the last point.
    const float halfWaves = std::round(2 * last * kFineSpacing / waveLength);
    Polyline waves = even;
    for (size_t i = 1; i + 1 < even.size(); ++i) {
        // The direction comes from the unrippled line; reading the points already moved would skew
        // it.
        const Vec2 side = leftOf((even[i + 1] - even[i - 1]).normalized());
        waves[i] += side * (height * std::sin(engine::kPi * halfWaves * i / last));
    }
    return waves;
}

}  // namespace

bool PathShape::take(const Statement& statement) {
    if (statement.keyword == "line") {
        std::ranges::copy(statement.points(), std::back_inserter(corners_));
    } else if (statement.keyword == "arc") {
        addArc(statement);
    } else if (statement.keyword == "round") {
        cornerRadius_ = statement.number(0);
    } else if (statement.keyword == "ripple") {
        rippleHeight_ = statement.number(0);
        rippleLength_ = statement.number(1);
    } else {
        return false;
    }
    return true;
}

// An arc is the polygon round it, which the rounding of the corners brings back onto the curve.
void PathShape::addArc(const Statement& statement) {
    const Vec2 centre = statement.point(0);
    const Vec2 firstRadii = statement.point(1);
    // A fifth word gives the radii at the end of the arc, which makes it a spiral; without it they
    // stay the same.
    const Vec2 lastRadii = statement.words.size() > 4 ? statement.point(4) : firstRadii;
    const float from = statement.number(2);
    const float sweep = statement.number(3) - from;
    // The division rounds down: 90 degrees become 3 steps of 30. A step stays below 48 degrees, so
    // the cosine in the next line is never near zero.
    const int steps = std::max(1, static_cast<int>(std::abs(sweep) / kArcStepDegrees));
    // Pushes the corners outwards until the edges touch the curve: 1.035 for steps of 30 degrees.
    const float bulge = 1 / std::cos(engine::toRadians(sweep / steps / 2));
    for (int step = 0; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / steps;
        const Vec2 radii = (firstRadii + (lastRadii - firstRadii) * progress) * bulge;
        const Vec2 direction = Vec2::fromAngle(engine::toRadians(from + sweep * progress));
        corners_.push_back(centre + Vec2(direction.x * radii.x, direction.y * radii.y));
    }
}

PathShape PathShape::mirrored() const {
    PathShape mirror = *this;
    // A reflection swaps left and right, so the ripple must change sign to be mirrored too. A half
    // turn doesn't swap them and leaves it alone.
    mirror.rippleHeight_ = -rippleHeight_;
    for (Vec2& corner : mirror.corners_) {
        corner.x = kScreen.right() - corner.x;
    }
    return mirror;
}

PathShape PathShape::turnedAbout(Vec2 centre) const {
    PathShape turned = *this;
    for (Vec2& corner : turned.corners_) {
        corner = centre * 2 - corner;
    }
    return turned;
}

std::vector<vortle::ControlPoint> PathShape::controlPoints() const {
    std::vector<vortle::ControlPoint> controls;
    if (corners_.size() >= 2) {
        const Polyline line = rippled(rounded(corners_, cornerRadius_), rippleHeight_, rippleLength_);
        // Resampled after the ripple, because the ripple lengthens the line unevenly.
        for (const Vec2 point : resampled(line, kControlSpacing)) {
            controls.push_back(
                {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))});
        }
    }
    return controls;
}

}  // namespace assets
