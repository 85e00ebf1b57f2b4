// One named getter and setter for each saved value of the game. Nothing is cached, and every setter that
// writes also flushes. Level ids are global; seasons count from 1.
#pragma once

#include <string>

#include "services/settings/GameModes.h"

namespace vortle {

struct StatisticsData;

class GameConfig {
public:
    /// The mode of the last game started. A damaged store may give a value that is none of the four.
    static GameModes getGameMode();
    static void setGameMode(GameModes mode);
    /// The mode that the selection screens serve.
    static GameModes getCurrentGameMode();
    static void setCurrentGameMode(GameModes mode);
    static int getCurrentSeason();
    static void setCurrentSeason(int season);

    // Progress through the seasons. A maximum is only ever raised; a season's maximum level is set from a
    // level id and read as a number within the season. "Classical" is the Challenge mode.
    static int getPuzzleMaxSeason();
    static void setPuzzleMaxSeason(int season);
    static int getPuzzleSeasonMaxLevel(int season);
    static void setPuzzleSeasonMaxLevel(int id);
    static bool isUnlockPuzzleLevel(int id);

    static int getFantasyCurrentLevel();
    static void setFantasyCurrentLevel(int id);
    static int getFantasyMaxSeason();
    static void setFantasyMaxSeason(int season);
    static int getFantasySeasonMaxLevel(int season);
    static void setFantasySeasonMaxLevel(int id);
    static bool isUnlockFantasyLevel(int id);

    static int getClassicalCurrentLevel();
    static void setClassicalCurrentLevel(int id);
    static int getClassicalMaxSeason();
    static void setClassicalMaxSeason(int season);
    static int getClassicalSeasonMaxLevel(int season);
    static void setClassicalSeasonMaxLevel(int id);
    static bool isUnlockChallengeLevel(int id);

    // The records of each mode, as JSON texts; empty until there are any.
    static std::string getPuzzleAchivement();
    static void setPuzzleAchivement(const std::string& text);
    static std::string getFantasyAchivement();
    static void setFantasyAchivement(const std::string& text);
    static std::string getClassicalAchivement();
    static void setClassicalAchivement(const std::string& text);
    static std::string getArcadeAchivement();
    static void setArcadeAchivement(const std::string& text);

    /// The Arcade level that was left unfinished, as a JSON text; empty when there is none.
    static std::string getArcadeSession();
    static void setArcadeSession(const std::string& text);
    static unsigned getArcadeBestScore();
    static int getArcadeBestLevel();
    /// Raises the best score and the best level, each on its own.
    static void setArcadeBestScore(unsigned score, int level);

    // The Arcade run in progress.
    static unsigned getArcadeCurrentScore();
    static void setArcadeCurrentScore(unsigned score);
    static int getArcadeCurrentLevel();
    static void setArcadeCurrentLevel(int level);
    static int getArcadeCurrentLevelScore();
    static void setArcadeCurrentLevelScore(int score);
    static float getArcadeCurrentBar();
    /// Keeps whole percents only.
    static void setArcadeCurrentBar(float percent);
    static int getPlayLive();
    static void setPlayLive(int lives);
    static bool getFirstAddHP();
    static void setFirstAddHP(bool given);
    static bool getSecondAddHP();
    static void setSecondAddHP(bool given);
    static bool getThirdAddHP();
    static void setThirdAddHP(bool given);
    static bool getFourthAddHP();
    static void setFourthAddHP(bool given);

    /// Folds the counters of one game into the lifetime totals below.
    static void setStatisticsData(const StatisticsData& data);
    static int getBestCombCount();
    static int getBestLinkCount();
    static int getShootBubbleCount();
    static int getClearBubbleCount();
    /// In seconds.
    static int getPlayGameTime();
    static int getCombCount();
    static int getLinkCount();
    static int getPlayLevelTimes();
    static void setPlayLevelTimes(int times);

    /// The host version for which the sheet images were last converted; -1 before the first conversion.
    static int getPlatformVersion();
    static void setPlatformVersion(int version);
};

}  // namespace vortle
