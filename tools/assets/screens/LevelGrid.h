// The tiles of the level selects: sea glass for an open level, stone for a locked one.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

void addLevelTiles(Sheet& sheet);
/// "season_lock.png", which covers the middle of a locked season's card.
void addSeasonLock(Sheet& sheet);

}  // namespace assets::screens
