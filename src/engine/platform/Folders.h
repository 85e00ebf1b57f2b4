// Where a program's files lie on a Linux desktop.
#pragma once

#include <string>

namespace engine {

/// `assets` beside the running program's `bin` folder, or `share/<name>/assets` there once it is installed.
/// Empty when neither holds anything.
std::string findResourceFolder(const std::string& name);

/// The folder of this name in the user's XDG data directory.
std::string userDataFolder(const std::string& name);

}  // namespace engine
