// One board's geometry, with its paths sampled by the game's own code. Positions are centres, in
// design pixels with y up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/curve/Sampling.h"

namespace assets {

struct TrackPath {
    std::vector<vortle::ControlPoint> controls;
    std::vector<engine::Vec2> points;  ///< By path index, entrance first.

    explicit TrackPath(std::vector<vortle::ControlPoint> controlPoints);

    int size() const { return static_cast<int>(points.size()); }
    /// The unit vector along which a ball at this index rolls.
    engine::Vec2 headingAt(int index) const;
    int indexNearest(engine::Vec2 place) const;
};

/// Path indices, both included.
struct IndexRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int index) const { return index >= first && index <= last; }
    constexpr IndexRange widened(int margin) const { return {first - margin, last + margin}; }
};

struct Track {
    /// A ball changes depth this many indices before it meets a cover, so that nobody sees it do so.
    static constexpr int kTunnelApproach = 16;

    int id = 0;  ///< The number of its path file.
    std::string name;
    std::vector<TrackPath> paths;
    std::vector<engine::Vec2> bases;
    /// The stretch under a cover. The game knows one range only, so it holds for both paths.
    std::optional<IndexRange> covered;

    /// The range in which the game draws balls beneath the covers.
    IndexRange tunnel() const { return covered ? covered->widened(kTunnelApproach) : IndexRange{}; }
    float distanceToPaths(engine::Vec2 place) const;
    /// As the game plays it in a level with "reverse".
    Track reversed() const;
};

/// The base name of a track's background in a theme from 1 to 4. The Challenge bar takes its look
/// from the thirteenth character.
std::string backgroundName(const Track& track, int theme);

}  // namespace assets
