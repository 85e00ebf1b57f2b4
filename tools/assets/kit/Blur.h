// A near-Gaussian blur of one 8-bit channel, in time that does not grow with the radius.
#pragma once

#include <cstdint>

namespace assets {

/// A channel within someone else's pixels; the steps are in bytes.
struct Channel {
    std::uint8_t* first;
    int width;
    int height;
    int pixelStep;
    int rowStep;
};

/// Beyond the edges the channel is taken to go on as it ends.
void blur(const Channel& channel, double sigma);

}  // namespace assets
