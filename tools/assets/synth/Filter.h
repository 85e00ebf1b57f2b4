// A two-pole state-variable filter, which stays stable while its cutoff is swept.
#pragma once

#include "assets/synth/Samples.h"

namespace assets::synth {

enum class Pass { kLow, kBand, kHigh };

class Filter {
public:
    static constexpr double kFlat = 0.707;  ///< the highest resonance that gives no peak

    Filter(Pass pass, double cutoff, double resonance = kFlat);

    void tune(double cutoff);
    double next(double input);
    void apply(Samples& sound);

private:
    Pass pass_;
    double damping_;
    double slope_ = 0;
    double scale_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace assets::synth
