// A frame animation whose pictures are the files "<prefix>0.png", "<prefix>1.png" and so on.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace tdef {

struct Flipbook {
    std::string prefix;
    int frames = 0;
    /// Seconds per frame.
    float delay = 0;
    engine::Size size;

    std::string frameFile(int frame) const { return prefix + std::to_string(frame) + ".png"; }
};

}  // namespace tdef
