// Damaged copies of a sound input, for showing that a reader survives anything.
#pragma once

#include <functional>
#include <string>

namespace support {

/// Calls `read` with copies that have bytes changed, stretches dropped or repeated, numbers made extreme or
/// the end cut off. The copies are the same on every run.
void forEachMutation(const std::string& sound, const std::function<void(const std::string&)>& read,
                     int count = 10000);

}  // namespace support
