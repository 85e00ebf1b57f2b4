// The seasons of a hundred levels each, and what it takes to unlock them.
#pragma once

#include "services/settings/GameModes.h"
#include "services/settings/LevelIds.h"

namespace vortle {

class Season {
public:
    /// The global id just before the season's first level.
    static constexpr int getBaseNumber(int season) { return levelids::baseOf(season); }
    static constexpr int getSeasonId(int id) { return levelids::seasonOf(id); }

    /// The stars that a Puzzle season asks for; 0 for another mode or an unknown season.
    static int getSeasonUnlockStar(GameModes mode, int season);

    // The highest season that a mode's star total unlocks. Each answers 1 for any mode but its own.
    /// Puzzle.
    static int getUnlockSeason(GameModes mode, int stars);
    /// Challenge.
    static int getUnlockGoalSeason(GameModes mode, int stars);
    /// Fantasy, where the birds caught so far count too.
    static int getUnlockFantasySeason(GameModes mode, int stars);
};

}  // namespace vortle
