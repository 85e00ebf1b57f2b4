// A track as the painter sees it: in the picture's coordinates, with the room that it leaves.
#pragma once

#include "assets/boards/Field.h"
#include "assets/tracks/Track.h"

namespace assets {

struct Site {
    std::vector<Points> paths;
    Points bases;
    Field pathDistance;  ///< Exact, but only as far out as the channel's shadow.
    /// The distance to the channel's lip and to everything that the game puts on the board.
    Field room;

    explicit Site(const Track& track);
};

}  // namespace assets
