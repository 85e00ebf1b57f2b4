// The names and scores that go on from deal to deal. They last as long as the process and are never saved.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/dizhu/rules/Settlement.h"

namespace dizhu {

struct RunTimeData {
    struct Standing {
        std::string name;
        int score = 0;
    };

    bool initialised = false;
    std::array<Standing, kSeatCount> standings;

    Standing& ofSeat(int seat) { return standings[seat - 1]; }

    /// Draws the names and hands out the first scores. The computers may share a name, but never the
    /// player's. Built-in names stand in for a list of fewer than two.
    void setUp(std::vector<std::string> names);
};

inline RunTimeData s_runtimeData;

}  // namespace dizhu
