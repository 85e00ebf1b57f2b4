/*
 * Judges a track by walking along the sampled points of its paths. faultsOf checks counts, lengths
 * and the tunnel's range first, and then runs a table of spot tests, each through findSpot, which
 * stops at the first spot that fails. The lane test searches again inside that search, so it
 * compares pairs of spots. canHitStar uses the same walk to see whether the chains block a shot.
 */
#include "assets/tracks/TrackRules.h"

#include <algorithm>

#include "assets/tracks/Playfield.h"

namespace assets {
namespace {

using engine::Vec2;

constexpr int kShortestPath = 500;
constexpr float kLongestSecondPath = 1.15f;  ///< Times the first, and the other way round.
constexpr float kTightestBend = 36;          ///< A radius.
constexpr float kLaneDistance = 2 * kLipRadius + 2;
/// Indices over which a path counts as one stretch of lane, and over which an entrance may be off screen.
constexpr int kSameStretch = 60;
/// Every how many indices a path is looked at.
constexpr int kStride = 3;

/// A place on a path.
struct Spot {
    const Track& track;
    const TrackPath& path;
    int index;

    Vec2 position() const { return path.points[index]; }
    bool isEntrance() const { return index == 0; }
    bool isExit() const { return index == path.size() - 1; }
    bool isCovered() const { return track.covered && track.covered->contains(index); }
    // Without a cover tunnel() is 0 to 0, which contains index 0, hence the first test.
    bool isInTunnel() const { return track.covered && track.tunnel().contains(index); }
    float radius() const {
        return isExit() ? kWhirlpoolRadius : isEntrance() ? kEntranceRadius : kChannelRadius;
    }
};

template <typename Test>
std::optional<Vec2> findSpot(const Track& track, Test test) {
    for (const TrackPath& path : track.paths) {
        // The bound runs past the end and the index is clamped, so the exit is looked at whatever
        // the length: 500 points give 0, 3 and so on to 498, and then 499.
        for (int next = 0; next < path.size() + kStride - 1; next += kStride) {
            const Spot spot{track, path, std::min(next, path.size() - 1)};
            if (test(spot)) {
                return spot.position();
            }
        }
    }
    return std::nullopt;
}

bool isOffScreen(const Spot& spot) {
    // Near the entrance only the centre has to be on the screen; further on the whole radius has
    // to, the whirlpool's included.
    const float margin = spot.index < kSameStretch ? 0 : spot.radius();
    return !grown(kScreen, -margin).contains(spot.position());
}

bool touchesControls(const Spot& spot) {
    return distanceToControls(spot.position()) < spot.radius() + 4;
}

bool touchesBase(const Spot& spot) {
    return std::ranges::any_of(spot.track.bases, [&](Vec2 base) {
        return base.distanceTo(spot.position()) < kBaseRadius + spot.radius() + 4;
    });
}

bool bendsSharply(const Spot& spot) {
    constexpr int kSpan = 16;
    const Vec2 before = spot.path.headingAt(spot.index);
    const Vec2 after = spot.path.headingAt(std::min(spot.index + kSpan, spot.path.size() - 1));
    // The dot product of unit vectors is the cosine of the turn between them. An arc of the
    // tightest radius turns by its length over that radius, and a smaller cosine means a sharper
    // turn.
    return before.dot(after) < std::cos(kSpan * vortle::kSampleSpacing / kTightestBend);
}

bool crowds(const Spot& one, const Spot& other) {
    // Neighbours on one path are close by nature. Comparing addresses works because both spots
    // refer to the same Track object.
    if (&one.path == &other.path && std::abs(one.index - other.index) < kSameStretch) {
        return false;
    }
    const float distance = one.position().distanceTo(other.position());
    if (one.isInTunnel() != other.isInTunnel()) {
        // At different depths lanes may cross under the cover. In the approach to it both balls
        // are still in view, so there they must not overlap.
        return distance < 2 * kBallRadius && !one.isCovered() && !other.isCovered();
    }
    return distance < std::max(kLaneDistance, one.radius() + other.radius() + 4);
}

bool touchesLane(const Spot& spot) {
    return findSpot(spot.track, [&](const Spot& other) { return crowds(spot, other); }).has_value();
}

struct SpotRule {
    bool (*isBroken)(const Spot&);
    const char* fault;
};

constexpr SpotRule kSpotRules[] = {
    {isOffScreen, "leaves the screen"},    {touchesControls, "runs under the controls"},
    {touchesBase, "touches a base"},       {bendsSharply, "bends too sharply"},
    {touchesLane, "touches another lane"},
};

std::optional<std::string> faultOfOutline(const Track& track) {
    if (track.paths.empty() || track.paths.size() > 2 || track.bases.empty() || track.bases.size() > 3) {
        return "needs one or two paths and one to three bases";
    }
    const auto [shortest, longest] = std::minmax({track.paths.front().size(), track.paths.back().size()});
    if (shortest < kShortestPath) {
        return "is too short";
    }
    if (longest > shortest * kLongestSecondPath) {
        return "has paths of unlike lengths";
    }
    const IndexRange tunnel = track.tunnel();
    // The range serves both paths, so it has to fit the shorter. With 500 points the cover may
    // reach from 17 to 483 at most, since the approach adds 16 indices at each end.
    if (track.covered &&
        (tunnel.first <= 0 || tunnel.last >= shortest || track.covered->first >= track.covered->last)) {
        return "has a tunnel that is not on its paths";
    }
    return std::nullopt;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return point.distanceTo(from +
                            along * std::clamp((point - from).dot(along) / along.lengthSquared(), 0.f, 1.f));
}

}  // namespace

std::vector<std::string> faultsOf(const Track& track) {
    if (const auto fault = faultOfOutline(track)) {
        return {*fault};
    }
    std::vector<std::string> faults;
    for (const SpotRule& rule : kSpotRules) {
        if (const auto place = findSpot(track, rule.isBroken)) {
            faults.push_back(std::string(rule.fault) + " at " + std::to_string(std::lround(place->x)) + "," +
                             std::to_string(std::lround(place->y)));
        }
    }
    return faults;
}

bool canHitStar(const Track& track, Vec2 star) {
    // The shot takes the star when their boxes meet, which is no later than this far from its centre.
    constexpr float kReach = kStarSize.width / 2 + kBallRadius;
    return std::ranges::any_of(track.bases, [&](Vec2 base) {
        const Vec2 contact = star - (star - base).normalized() * kReach;
        // Balls block the shot only in the first two thirds: of 600 points, index 399 counts and
        // 400 does not. Covered ones are left out, and two balls touch when their centres are two
        // radii apart.
        return !findSpot(track, [&](const Spot& spot) {
            return 3 * spot.index < 2 * spot.path.size() && !spot.isCovered() &&
                   distanceToSegment(spot.position(), base, contact) < 2 * kBallRadius;
        });
    });
}

}  // namespace assets
