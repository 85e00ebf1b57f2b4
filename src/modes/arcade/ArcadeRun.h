// The rules that carry an Arcade run from one level to the next. Every level is a scene of its own, so the
// run lives in the saved settings. Each step writes them in an order that leaves a playable run wherever the
// process may be killed.
#pragma once

#include <optional>

namespace vortle {

class ArcadeRun {
public:
    /// It is played again and again.
    static constexpr int kLastLevel = 50;

    /// Forgets how far the level being played had come.
    static void dropLevelProgress();
    /// Moves on from a cleared level. When it earns a life, answers the lives there were before.
    static std::optional<int> levelUp(int clearedLevel, unsigned runScore);
    /// The same level starts again; the points of the lost attempt count.
    static void loseLife(unsigned runScore);
    /// Gives the next run its lives.
    static void restoreLives();
    /// Enters the run into the records and starts a new one. Answers the medal it has won, counted from 0.
    static std::optional<int> finish(int lastLevel, unsigned runScore);
};

}  // namespace vortle
