// A track as the levels use it: how hard it is, and where its stars and decorations may go.
#pragma once

#include "assets/tracks/Track.h"

namespace assets {

struct Course {
    Track track;
    float speedFactor = 1;
    float reversedSpeedFactor = 1;
    std::vector<engine::Vec2> decorationSpots;
    std::vector<engine::Vec2> starSpots;
    std::vector<engine::Vec2> reversedStarSpots;  ///< None when the track is never played backwards.

    bool isReversible() const { return !reversedStarSpots.empty(); }
    bool isPlain() const { return track.bases.size() == 1 && !track.covered; }
};

/// In the order in which a player meets them. Throws when the file is malformed.
[[nodiscard]] std::vector<Course> readCourses(const std::string& file, const std::vector<Track>& tracks);

}  // namespace assets
