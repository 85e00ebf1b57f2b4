// The numbers under which the host knows the game's leaderboards and achievements.
#pragma once

namespace vortle {

enum class Leaderboard { PuzzleStars = 1, PuzzleScore = 2, ArcadeScore = 3 };

enum class Achievement {
    World1Opened = 4,
    World2Opened,
    World3Opened,
    World1AllStars,
    World2AllStars,
    World3AllStars,
    Stars50,
    Stars150,
    Stars250,
    ArcadeLevel6,
    ArcadeLevel11,
    ArcadeLevel16,
    ArcadeLevel20,
    Balls1000,
    Balls10000,
    Balls100000,
    Minutes100,
    Minutes1000,
    Minutes5000,
};

}  // namespace vortle
