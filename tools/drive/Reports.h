// The lines of JSON that a script prints.
#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace drive::reports {

/// {"value": 3}, with null for a key that the store lacks.
std::string storedValue(std::string_view key);
/// {"scene": "MenuScene", "nodes": [{"picture": "logo.png", "x": 320, "y": 745}, {"text": "0", ...}]}
std::string screenContents(const Driver& driver);
/// {"draw_calls": 9, "live_objects": 812, "missing": []}
std::string statistics(const Driver& driver);

}  // namespace drive::reports
