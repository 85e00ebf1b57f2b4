// The tags of the main menu's buttons and of its logo.
#pragma once

namespace vortle {

enum class MenuTag {
    Continue = 1001,
    Puzzle = 1002,
    Arcade = 1003,
    Fantasy = 1004,
    Adventure = 1005,
    Statistics = 1006,
    Help = 1007,
    Sound = 1008,
    Music = 1009,
    Bubbles = 1011,
    Logo = 1012,
    Runner = 1013,
    Chess = 1014,
    Cards = 1015,
    Blocks = 1016,
    TowerDefense = 1017,
};

}  // namespace vortle
