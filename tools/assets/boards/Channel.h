// Carves the groove in which the balls roll, and the pool in which the turtle swims.
#pragma once

#include "assets/boards/Materials.h"
#include "assets/boards/Site.h"

namespace assets {

/// It has no direction, as a level may run its track backwards.
void paintChannel(Canvas& canvas, const Site& site, const Materials& materials, Random& random);

/// For the mode that puts no base under the shooter; the others' base hides it.
void paintPool(Canvas& canvas, Point centre, const Materials& materials);

}  // namespace assets
