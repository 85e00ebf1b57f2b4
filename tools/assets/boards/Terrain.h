// Paints the sea, the shore, the ground and the lawns of an island.
#pragma once

#include "assets/boards/Island.h"
#include "assets/boards/Materials.h"

namespace assets {

void paintTerrain(Canvas& canvas, const Island& island, const Materials& materials, Random& random);

}  // namespace assets
