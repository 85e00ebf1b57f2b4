// The arithmetic of level ids. An id is global to its mode: season s holds 100(s - 1) + 1 to 100s.
#pragma once

namespace vortle::levelids {

inline constexpr int kLevelsPerSeason = 100;

/// The id just before the season's first level.
constexpr int baseOf(int season) {
    return kLevelsPerSeason * (season - 1);
}

/// Seasons count from 1.
constexpr int seasonOf(int id) {
    return static_cast<int>((id - 1LL) / kLevelsPerSeason) + 1;
}

/// The level's number within its season, from 1 to 100.
constexpr int numberOf(int id) {
    return id - baseOf(seasonOf(id));
}

}  // namespace vortle::levelids
