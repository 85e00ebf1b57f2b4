// The four modes of the track game. The numbers are kept in the saved settings.
#pragma once

namespace vortle {

enum class GameModes { Puzzle = 1, Arcade = 2, Fantasy = 3, Challenge = 4 };

}  // namespace vortle
