// Plays the running level of any mode, by touches and from what is on the screen. It has random
// numbers of its own, so the same seed gives the same game.
#pragma once

#include <cstdint>
#include <random>

#include "drive/Driver.h"

namespace drive::bot {

struct Skill {
    /// The least time between two shots.
    float shotSeconds = 0.5F;
    /// A shot goes up to this far to either side of where it was meant to.
    float aimErrorDegrees = 0;
};

struct Result {
    enum class End { Cleared, Lost, TimeUp };

    End end = End::TimeUp;
    double seconds = 0;
    int shots = 0;
};

class Bot {
public:
    explicit Bot(Driver& driver, Skill skill = {}, std::uint64_t seed = 0);

    /// Returns when the last ball has gone, before the scene has shown the level's end, or when the
    /// time is up. A Failure when no level is running or about to.
    Result play(double seconds);

private:
    class Play;

    Driver& driver_;
    Skill skill_;
    std::mt19937_64 random_;
};

}  // namespace drive::bot
