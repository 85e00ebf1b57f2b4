// Plays at random. Its dice are its own, so that it does not disturb the game's.
#pragma once

#include <random>

#include "drive/Driver.h"

namespace drive {

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.seed()) {}

    /// This many taps, drags, keys and short waits, or as many as it takes to make the game exit.
    void play(int eventCount);
    /// One tap, drag or wait that keeps clear of the buttons, and so lets a game go on.
    void playPastButtons();

private:
    void playOne();
    int below(int count);
    engine::Vec2 anyPoint();
    engine::Vec2 anyButton();

    Driver& driver_;
    std::mt19937_64 dice_;
};

}  // namespace drive
