// Many pictures packed into one, as the page of a sheet or of a bitmap font.
#pragma once

#include <string>
#include <vector>

#include "assets/kit/Geometry.h"
#include "assets/kit/Picture.h"

namespace assets {

/// Whether a frame's transparent margins are left out of the page. It keeps its size and centre either
/// way; do not trim one that the game crops or stretches by its texture rectangle.
enum class Trim { Yes, No };

struct Frame {
    std::string name;
    Picture picture;
    Trim trim = Trim::Yes;
    Box layout{};  ///< The area of the picture that the game places and touches. Empty: all of it.
};

struct Atlas {
    struct Place {
        int x = 0;  ///< On the page.
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;  ///< The margins that were trimmed.
        int top = 0;
    };

    Picture page;
    std::vector<Place> places;  ///< In the order of the frames.
};

/// Equal frames share a place. Each frame's edge is repeated once round it, so that neighbours are 2 px
/// apart and tiles meet without a seam. Throws if the page would exceed 4096 px.
Atlas packAtlas(const std::vector<Frame>& frames);

}  // namespace assets
