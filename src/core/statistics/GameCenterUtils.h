// Decides what the host's leaderboards and achievements are told, from the records and lifetime totals.
#pragma once

namespace vortle {

class GameCenterUtils {
public:
    static void submitScore(int board, unsigned score);
    static void submitAllScore();
    /// Submits all scores first.
    static void openLeaderboard();

    static void unlockAchievement(int id);
    /// Sends every achievement that has been reached, also those sent before.
    static void unlockAllAchievements();
    /// Unlocks all that have been reached first.
    static void openAchievement();

    static void doMoreGames();
};

}  // namespace vortle
