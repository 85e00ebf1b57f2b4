// How a sound swells and dies away. All times are in seconds.
#pragma once

#include "assets/synth/Samples.h"

namespace assets::synth {

struct Envelope {
    double attack = 0.002;
    double hold = 0;
    double decay = 0.2;  ///< the time to fall by 60 dB

    std::size_t length() const { return sampleCount(attack + hold + decay); }
    void shape(Samples& sound) const;
};

/// The factor per sample by which a sound falls 60 dB in `seconds`.
double decayFactor(double seconds);

void fadeOut(Samples& sound, double seconds);

}  // namespace assets::synth
