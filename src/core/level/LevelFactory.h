// Reads the packaged level files.
#pragma once

#include <string>

#include "core/level/Level.h"
#include "services/settings/GameModes.h"

namespace vortle {

class LevelFactory {
public:
    /// A file that is missing or not JSON gives a level with every field at its default.
    [[nodiscard]] static Level createLevel(GameModes mode, int id);
    /// Whether the mode has a level of this id.
    [[nodiscard]] static bool exists(GameModes mode, int id);
};

}  // namespace vortle
