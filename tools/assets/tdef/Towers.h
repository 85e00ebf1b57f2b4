// The nine towers. Each stands on a base whose centre is the origin, and rises about 70 px above it.
#pragma once

#include <array>

#include "assets/tdef/Flipbook.h"

namespace assets::tdef {

struct TowerLook {
    /// Of its row in the tower tables.
    const char* key;
    Animated draw;
};

/// By tower type.
extern const std::array<TowerLook, 9> kTowers;

}  // namespace assets::tdef
