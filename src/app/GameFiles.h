// Connects the engine to the game's resources and saved data, before the launch.
#pragma once

#include <string>

namespace vortle {

/// Opens the store in `dataFolder`; an empty one means the user's own. `extraResources`, when given, is
/// searched before the packaged resources. False, with a line in the log, when those cannot be found.
[[nodiscard]] bool openGameFiles(const std::string& dataFolder, const std::string& extraResources = {});

}  // namespace vortle
