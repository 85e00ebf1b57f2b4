// The land that is grown round a track: a beach along every lane, bays and lagoons wherever there
// is room for them, and headlands that run off the screen.
#pragma once

#include "assets/boards/Site.h"

namespace assets {

struct Island {
    Field inland;     ///< The distance from the waterline, negative at sea.
    Field lawnDepth;  ///< The same for the edge of the lawns.

    /// On a lush island the lawns run right up to the channel.
    static Island grow(const Site& site, bool lush, Random& random);
};

}  // namespace assets
