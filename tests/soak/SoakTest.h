// The fixture for long random play under a watchdog. A test is a row of rounds, each a new installation with
// a seed of its own, which is printed first so that even a crash leaves it behind.
//
// VORTLE_SOAK_SEED=N makes N the first round's seed: that replays a round, or hunts in new places.
#pragma once

#include <optional>
#include <random>

#include "drive/Monkey.h"
#include "services/navigation/SceneTable.h"
#include "soak/Watchdog.h"
#include "support/game/GameTest.h"

namespace soak {

/// A mode of the track game.
struct Mode {
    std::string_view scene;
    vortle::TargetScenes target;
    int levelCount;
    void (*setLevel)(int id);
    bool hasBirds;
    bool hasTunnels = true;
};

std::span<const Mode> modes();
/// Null for a scene of any other kind.
const Mode* modeOf(std::string_view scene);
/// Those of the application's table that can be started at.
std::vector<vortle::SceneTable::Row> scenes();
/// The scene's name as part of a test's.
std::string testName(std::string_view scene);

class SoakTest : public support::GameTest {
protected:
    SoakTest();

    /// Ends the round before, and starts at the scene with nothing saved but a random player's progress.
    void beginRound(std::string_view scene);
    /// Closes the game and starts it again on what it has saved.
    void restart(std::string_view scene);
    /// Opens the scene from wherever the game is, and waits until it takes input.
    void open(const vortle::SceneTable::Row& scene);
    void openThroughLoading(vortle::TargetScenes target);
    /// Puts every mode at any of its levels.
    void chooseLevels();

    /// What the mode's levels should have shown the watchdog, and have not.
    std::vector<std::string_view> unseen(const Mode& mode, std::vector<std::string_view> sights) const;

    drive::Monkey& monkey() { return monkey_.value(); }
    int below(int count) { return static_cast<int>(dice_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    /// Up to this long, and more often short than long.
    double upTo(double seconds);

    void TearDown() override;

private:
    void shutDown();
    void unlockEverything();

    std::uint64_t nextSeed_ = 0;
    std::mt19937_64 dice_;
    std::optional<drive::Monkey> monkey_;
    Watchdog watchdog_;
};

}  // namespace soak
