// Everything of a season that is slow to draw and does not depend on the track. It is painted once,
// and each board is cut and stamped from it.
#pragma once

#include "assets/props/Season.h"

namespace assets {

struct Materials {
    Season season;
    Picture ripples;  ///< Mostly transparent, like the vignette.
    Picture ground;
    Picture lawn;
    Picture vignette;
    std::vector<Picture> pebbles;
    std::vector<std::vector<Picture>> stamps;  ///< A few for each prop of the season's scenery.

    explicit Materials(Season look);
};

/// Centred on the nearest whole pixel, which keeps it sharp.
void stamp(Canvas& canvas, const Picture& picture, Point centre);

}  // namespace assets
