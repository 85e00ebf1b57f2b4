// The postcards of the season selects, and the signs that say what opens a locked one.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

void addPuzzleCards(Sheet& sheet);
void addChallengeCards(Sheet& sheet);
void addFantasyCards(Sheet& sheet);

}  // namespace assets::screens
