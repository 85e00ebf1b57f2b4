// The four modes of the track game. The numbers are kept in the saved settings.
#pragma once

namespace vortle {

enum GameModes : int {
    GAME_MODE_PUZZLE = 1,
    GAME_MODE_ARCADE = 2,
    GAME_MODE_FANTASY = 3,
    GAME_MODE_CHALLENGE = 4,
};

}  // namespace vortle
