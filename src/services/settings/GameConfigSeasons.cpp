// How far the player has come through the seasons of the three modes that have them.
#include "engine/base/Log.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "services/settings/LevelIds.h"
#include "services/settings/Setting.h"

namespace vortle {
namespace {

// One constant per mode, holding only keys and a fallback; the progress itself lives in the store,
// which is why the raising methods can be const.
struct SeasonProgress {
    Setting<int> maxSeason;
    // Must contain one %d for the season: for Puzzle, season 3 gives max_puzzle_level_3.
    const char* maxLevelKeyPattern;

    void raiseSeason(int season) const {
        if (season > maxSeason.get()) maxSeason.save(season);
    }

    // A season with nothing saved reads as 1, so its first level opens as soon as the season does.
    int maxLevel(int season) const { return Config::getIntegerForKey(maxLevelKey(season), 1); }

    // Id 205 is number 5 of season 3, so 5 is saved for season 3 if its maximum was lower. The
    // season maximum is left alone and has to be raised separately with raiseSeason.
    void raiseLevel(int id) const {
        const int season = levelids::seasonOf(id);
        const int number = levelids::numberOf(id);
        if (number > maxLevel(season)) Config::setIntegerForKey(maxLevelKey(season), number);
        Config::flush();
    }

    // Both maximums must be met. With season 2 reached and level 7 in it, id 107 is open, 108 is
    // not, and 201 is closed because season 3 is past the maximum. A level of an earlier season is
    // still held to that season's own maximum.
    bool isUnlocked(int id) const {
        const int season = levelids::seasonOf(id);
        return season <= maxSeason.get() && levelids::numberOf(id) <= maxLevel(season);
    }

    std::string maxLevelKey(int season) const { return engine::format(maxLevelKeyPattern, season); }
};

constexpr SeasonProgress kPuzzle{{"max_puzzle_season", 1}, "max_puzzle_level_%d"};
constexpr SeasonProgress kFantasy{{"max_fantasy_season", 1}, "max_fantasy_level_%d"};
// The saved keys say classical where the code says challenge; they must stay so for existing
// progress to be found.
constexpr SeasonProgress kChallenge{{"max_classical_season", 1}, "max_classical_level_%d"};

}  // namespace

int GameConfig::getPuzzleMaxSeason() {
    return kPuzzle.maxSeason.get();
}

void GameConfig::setPuzzleMaxSeason(int season) {
    kPuzzle.raiseSeason(season);
}

int GameConfig::getPuzzleSeasonMaxLevel(int season) {
    return kPuzzle.maxLevel(season);
}

void GameConfig::setPuzzleSeasonMaxLevel(int id) {
    kPuzzle.raiseLevel(id);
}

bool GameConfig::isUnlockPuzzleLevel(int id) {
    return kPuzzle.isUnlocked(id);
}

int GameConfig::getFantasyMaxSeason() {
    return kFantasy.maxSeason.get();
}

void GameConfig::setFantasyMaxSeason(int season) {
    kFantasy.raiseSeason(season);
}

int GameConfig::getFantasySeasonMaxLevel(int season) {
    return kFantasy.maxLevel(season);
}

void GameConfig::setFantasySeasonMaxLevel(int id) {
    kFantasy.raiseLevel(id);
}

bool GameConfig::isUnlockFantasyLevel(int id) {
    return kFantasy.isUnlocked(id);
}

int GameConfig::getClassicalMaxSeason() {
    return kChallenge.maxSeason.get();
}

void GameConfig::setClassicalMaxSeason(int season) {
    kChallenge.raiseSeason(season);
}

int GameConfig::getClassicalSeasonMaxLevel(int season) {
    return kChallenge.maxLevel(season);
}

void GameConfig::setClassicalSeasonMaxLevel(int id) {
    kChallenge.raiseLevel(id);
}

bool GameConfig::isUnlockChallengeLevel(int id) {
    return kChallenge.isUnlocked(id);
}

}  // namespace vortle
