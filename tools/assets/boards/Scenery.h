// Scatters a season's props over an island, each in its habitat and all clear of the track.
#pragma once

#include "assets/boards/Island.h"
#include "assets/boards/Materials.h"

namespace assets {

void paintScenery(Canvas& canvas, const Site& site, const Island& island, const Materials& materials,
                  Random& random);

}  // namespace assets
