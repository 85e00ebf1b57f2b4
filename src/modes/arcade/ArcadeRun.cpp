/*
 * Moves the saved run on, with no state of its own. levelUp and loseLife drop the progress of the
 * level before they write the run's score, so an old board is never paired with a newer score.
 * finish judges and records the run before it resets it, but leaves the lives alone: a new run
 * also needs restoreLives.
 */
#include "modes/arcade/ArcadeRun.h"

#include <algorithm>
#include <array>

#include "core/records/ArcadeAchivementManager.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/arcade/Medals.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

constexpr int kStartingLives = 2;
constexpr int kMostLives = 3;

struct ExtraLife {
    int level;
    bool (*isGiven)();
    void (*setGiven)(bool);
};

// Clearing one of these levels can earn a life once per run. The flags are saved settings because
// the run outlasts the scene, and restoreLives resets them.
constexpr std::array<ExtraLife, 4> kExtraLives{{
    {7, GameConfig::getFirstAddHP, GameConfig::setFirstAddHP},
    {15, GameConfig::getSecondAddHP, GameConfig::setSecondAddHP},
    {24, GameConfig::getThirdAddHP, GameConfig::setThirdAddHP},
    {35, GameConfig::getFourthAddHP, GameConfig::setFourthAddHP},
}};

std::optional<int> giveExtraLife(int level) {
    const auto* extra = std::ranges::find(kExtraLives, level, &ExtraLife::level);
    if (extra == kExtraLives.end() || extra->isGiven()) return std::nullopt;
    // Set before the lives are checked, so the chance is used up even when nothing is given: at 3
    // lives, clearing level 7 adds none.
    extra->setGiven(true);

    const int lives = GameConfig::getPlayLive();
    if (lives < 0 || lives >= kMostLives) return std::nullopt;
    GameConfig::setPlayLive(lives + 1);
    return lives;
}

std::optional<int> medalFor(unsigned score) {
    const auto& records = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    for (int place = 0; place < std::ssize(kMedalPictures); ++place) {
        // A place without a record counts as 0, so with an empty list a score of 1 wins the first
        // medal and 0 wins none. A score equal to a record does not take its place.
        if (score > (place < std::ssize(records) ? records[place].score : 0)) return place;
    }
    return std::nullopt;
}

}  // namespace

void ArcadeRun::dropLevelProgress() {
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    ArcadeSessionManager::sharedArcadeSessionManager()->clear();
}

std::optional<int> ArcadeRun::levelUp(int clearedLevel, unsigned runScore) {
    dropLevelProgress();
    if (clearedLevel < kLastLevel) GameConfig::setArcadeCurrentLevel(clearedLevel + 1);
    GameConfig::setArcadeCurrentScore(runScore);
    return giveExtraLife(clearedLevel);
}

void ArcadeRun::loseLife(unsigned runScore) {
    dropLevelProgress();
    GameConfig::setArcadeCurrentScore(runScore);
}

void ArcadeRun::restoreLives() {
    for (const ExtraLife& extra : kExtraLives) extra.setGiven(false);
    GameConfig::setPlayLive(kStartingLives);
}

std::optional<int> ArcadeRun::finish(int lastLevel, unsigned runScore) {
    // Has to come before the run is saved to the records, or its score would be compared with
    // itself.
    const std::optional<int> medal = medalFor(runScore);
    if (runScore > GameConfig::getArcadeBestScore()) GameConfig::setArcadeBestScore(runScore, lastLevel);
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save({lastLevel, runScore});

    dropLevelProgress();
    GameConfig::setArcadeCurrentScore(0);
    GameConfig::setArcadeCurrentLevel(1);
    return medal;
}

}  // namespace vortle
