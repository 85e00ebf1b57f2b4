/*
 * Works out which season a star total opens, by counting the thresholds that the total meets.
 * Fantasy then steps down from that season while its bird quotas are unmet, reading the catches
 * from the shared AchivementManager. Puzzle has one more price than it has seasons to open.
 */
#include "core/records/Season.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/records/AchivementManager.h"

namespace vortle {

namespace {

// Season n is at index n - 1. The values must rise, because highestSeason takes the number of
// thresholds met as the season.
constexpr std::array kPuzzleStars{0, 50, 100, 150, 250};
/// The last Puzzle season has its price but no levels yet.
constexpr std::size_t kPuzzleSeasons = 4;
constexpr std::array kGoalStars{0, 50, 100};

struct BirdQuota {
    int season;
    const char* bird;
    int count;
};

constexpr std::array<BirdQuota, 8> kBirdQuotas{{
    {2, "bird_a", 120},
    {2, "bird_b", 120},
    {2, "bird_c", 100},
    {2, "bird_d", 100},
    {3, "bird_c", 250},
    {3, "bird_e", 100},
    {3, "bird_f", 100},
    {3, "bird_g", 100},
}};

// With 120 stars and the thresholds 0, 50, 100 and 150, three are met and the answer is 3. A
// negative total meets none and is raised to 1.
int highestSeason(std::span<const int> thresholds, int stars) {
    const auto reached = std::ranges::count_if(thresholds, [stars](int needed) { return stars >= needed; });
    return std::max(1, static_cast<int>(reached));
}

// Every quota of the season must be met, counted over the catches of all levels. A season without
// quotas passes.
bool hasBirdsFor(int season) {
    return std::ranges::all_of(kBirdQuotas, [season](const BirdQuota& quota) {
        return quota.season != season ||
               AchivementManager::sharedAchivementManager()->getAllBirdByName(quota.bird) >= quota.count;
    });
}

}  // namespace

int Season::getSeasonUnlockStar(GameModes mode, int season) {
    const bool isKnown = mode == GAME_MODE_PUZZLE && season >= 1 && season <= std::ssize(kPuzzleStars);
    return isKnown ? kPuzzleStars[season - 1] : 0;
}

int Season::getUnlockSeason(GameModes mode, int stars) {
    // Only the first four prices count, so even 300 stars give season 4, while getSeasonUnlockStar
    // still tells the fifth price.
    return mode == GAME_MODE_PUZZLE ? highestSeason(std::span(kPuzzleStars).first(kPuzzleSeasons), stars) : 1;
}

int Season::getUnlockGoalSeason(GameModes mode, int stars) {
    return mode == GAME_MODE_CHALLENGE ? highestSeason(kGoalStars, stars) : 1;
}

int Season::getUnlockFantasySeason(GameModes mode, int stars) {
    if (mode != GAME_MODE_FANTASY) return 1;
    // The stars set the upper limit and missing birds lower it. The descent ends at season 1 at
    // the latest, because no quota names that season.
    int season = highestSeason(kGoalStars, stars);
    while (!hasBirdsFor(season)) --season;
    return season;
}

}  // namespace vortle
