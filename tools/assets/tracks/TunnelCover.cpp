/*
 * Works out the name and box of the picture over each path's tunnel, from the bounds of the path's
 * covered points.
 */
#include "assets/tracks/TunnelCover.h"

#include <algorithm>

namespace assets {
namespace {

/// From the path to the edge of the picture: the roof, a chute across it and their shadows.
constexpr float kReach = 84;

engine::Rect boxAround(const TrackPath& path, IndexRange range) {
    // The range includes its last index, hence the added 1.
    const std::span stretch(path.points.begin() + range.first, path.points.begin() + range.last + 1);
    const auto [left, right] = std::ranges::minmax(stretch, {}, &engine::Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(stretch, {}, &engine::Vec2::y);
    // Half the span is rounded up and then doubled, which makes it even: from 100 to 201 gives 2 *
    // ceil(50.5 + 84) = 270.
    const auto evenSpan = [](float from, float to) { return 2 * std::ceil((to - from) / 2 + kReach); };
    return {std::floor(left.x - kReach), std::floor(bottom.y - kReach), evenSpan(left.x, right.x),
            evenSpan(bottom.y, top.y)};
}

}  // namespace

std::vector<TunnelCover> coversOf(const Track& track) {
    std::vector<TunnelCover> covers;
    for (size_t path = 0; track.covered && path < track.paths.size(); ++path) {
        covers.push_back({"tunnel_" + track.name + "_" + std::to_string(path + 1) + ".png",
                          boxAround(track.paths[path], *track.covered), path});
    }
    return covers;
}

}  // namespace assets
