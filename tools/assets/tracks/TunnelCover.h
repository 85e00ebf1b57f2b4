// Where the picture that roofs one path's tunnel goes. The level files and the painter both ask
// here, which keeps a cover on its index range.
#pragma once

#include "assets/tracks/Track.h"

namespace assets {

struct TunnelCover {
    std::string frameName;
    engine::Rect box;  ///< On whole pixels, and of even width and height.
    size_t path = 0;
};

/// One for each path of a track with a tunnel.
std::vector<TunnelCover> coversOf(const Track& track);

}  // namespace assets
