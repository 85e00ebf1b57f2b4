/*
 * Reads the saved records and totals, works out which scores and achievements they amount to, and
 * passes these to the host as calls with integer arguments. Nothing is kept here about what was
 * sent earlier, so each opening of the leaderboard or the achievements sends its part again. The
 * sending comes before the call that opens the host's screen.
 */
#include "core/statistics/GameCenterUtils.h"

#include <vector>

#include "core/records/AchivementManager.h"
#include "services/host/GameCenterIds.h"
#include "services/host/HostMethods.h"
#include "services/settings/GameConfig.h"
#include "services/settings/LevelIds.h"

namespace vortle {
namespace {

// Three stars for each level; a season's star total must equal this to count as full.
constexpr int kStarsPerSeason = 3 * levelids::kLevelsPerSeason;
constexpr unsigned kSecondsPerMinute = 60;

struct Rule {
    Achievement achievement;
    bool met;
};

// Builds the list afresh on each call, so it reflects the records at that moment. The rules are
// independent of each other: 160 stars meet both Stars50 and Stars150.
std::vector<Rule> achievementRules() {
    const AchivementManager& records = *AchivementManager::sharedAchivementManager();
    const auto isOpened = [](int season) {
        return GameConfig::getPuzzleSeasonMaxLevel(season) == levelids::kLevelsPerSeason;
    };
    const auto hasAllStars = [&](int season) {
        return records.getSeasonStar(GAME_MODE_PUZZLE, season) == kStarsPerSeason;
    };
    const int stars = records.getAllStar(GAME_MODE_PUZZLE);
    const int arcadeLevel = GameConfig::getArcadeBestLevel();
    const int balls = GameConfig::getClearBubbleCount();
    // Whole minutes, and the rules below ask for more than the limit: 6059 seconds are 100 minutes
    // and not enough, 6060 are 101 and meet Minutes100. The ball limits work the same way, met
    // from 1001 on, while stars and arcade levels count from the limit itself.
    const unsigned minutes = static_cast<unsigned>(GameConfig::getPlayGameTime()) / kSecondsPerMinute;

    using enum Achievement;
    return {
        {World1Opened, isOpened(1)},
        {World2Opened, isOpened(2)},
        {World3Opened, isOpened(3)},
        {World1AllStars, hasAllStars(1)},
        {World2AllStars, hasAllStars(2)},
        {World3AllStars, hasAllStars(3)},
        {Stars50, stars >= 50},
        {Stars150, stars >= 150},
        {Stars250, stars >= 250},
        {ArcadeLevel6, arcadeLevel >= 6},
        {ArcadeLevel11, arcadeLevel >= 11},
        {ArcadeLevel16, arcadeLevel >= 16},
        {ArcadeLevel20, arcadeLevel >= 20},
        {Balls1000, balls > 1'000},
        {Balls10000, balls > 10'000},
        {Balls100000, balls > 100'000},
        {Minutes100, minutes > 100},
        {Minutes1000, minutes > 1'000},
        {Minutes5000, minutes > 5'000},
    };
}

void submit(Leaderboard board, unsigned score) {
    GameCenterUtils::submitScore(static_cast<int>(board), score);
}

}  // namespace

void GameCenterUtils::submitScore(int board, unsigned score) {
    engine::host::call(hostmethods::kSubmitScore, {board, static_cast<int>(score)});
}

void GameCenterUtils::submitAllScore() {
    const AchivementManager& records = *AchivementManager::sharedAchivementManager();
    submit(Leaderboard::PuzzleStars, static_cast<unsigned>(records.getAllStar(GAME_MODE_PUZZLE)));
    submit(Leaderboard::PuzzleScore, records.getAllScore(GAME_MODE_PUZZLE));
    submit(Leaderboard::ArcadeScore, GameConfig::getArcadeBestScore());
}

void GameCenterUtils::openLeaderboard() {
    submitAllScore();
    engine::host::call(hostmethods::kOpenLeaderboard);
}

void GameCenterUtils::unlockAchievement(int id) {
    engine::host::call(hostmethods::kUnlockAchievement, {id});
}

void GameCenterUtils::unlockAllAchievements() {
    for (const Rule& rule : achievementRules()) {
        if (rule.met) unlockAchievement(static_cast<int>(rule.achievement));
    }
}

void GameCenterUtils::openAchievement() {
    unlockAllAchievements();
    engine::host::call(hostmethods::kOpenAchievement);
}

void GameCenterUtils::doMoreGames() {
    engine::host::call(hostmethods::kDoMoreGames);
}

}  // namespace vortle
