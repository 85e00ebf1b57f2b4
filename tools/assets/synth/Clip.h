// A stretch of stereo sound, and the desk on which single sounds are mixed into one.
#pragma once

#include "assets/synth/Samples.h"

namespace assets::synth {

/// Where a sound goes in a mix.
struct Placement {
    double at = 0;  ///< seconds
    double gain = 1;
    double pan = 0;  ///< -1 is left, 1 is right
};

struct Clip {
    Samples left;
    Samples right;  ///< always as long as `left`
    bool loops = false;

    std::size_t size() const { return left.size(); }
    Samples mono() const;
    float peak() const;

    void add(const Samples& sound, Placement placement = {});
    void amplify(double gain);

    /// Makes a loop of `length` samples: whatever rings on past the end is heard over the beginning.
    void wrapInto(std::size_t length);
    /// Cuts the inaudible end off and fades out.
    void trimTail();
};

}  // namespace assets::synth
