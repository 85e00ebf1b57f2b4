// The panels that open over a level or over the menu, and their titles.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// The pause, cleared, failed and game-over panel with its titles and stars; the level-up and rate-me panels.
void addLevelDialogs(Sheet& sheet);
void addExitDialog(Sheet& sheet);

}  // namespace assets::screens
