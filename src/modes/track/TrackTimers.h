// The names under which a track's own steps are scheduled on the layer, which the tracks share.
#pragma once

#include <array>

namespace vortle {

struct TrackTimers {
    const char* driver;
    const char* walkBack;
    const char* endOfStop;
    const char* endOfSlow;
    const char* rollOut;
};

/// A row for each track that a level can have.
inline constexpr std::array<TrackTimers, 2> kTrackTimers{{
    {"ballRollDriverPathOne", "backSkillPathOne", "restorePathOneSpeed", "recoverPathOneSpeed",
     "PathOneRollOut"},
    {"ballRollDriverPathTwo", "backSkillPathTwo", "restorePathTwoSpeed", "recoverPathTwoSpeed",
     "PathTwoRollOut"},
}};

}  // namespace vortle
