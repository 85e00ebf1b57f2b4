// Reads content/tracks, whose README describes the format.
#pragma once

#include "assets/tracks/Track.h"

namespace assets {

/// All tracks, numbered from 1 in the order of the files' names. Throws when a file is malformed or
/// a track breaks a rule.
[[nodiscard]] std::vector<Track> readTracks(const std::string& contentFolder);

}  // namespace assets
