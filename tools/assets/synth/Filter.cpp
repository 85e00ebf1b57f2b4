/*
 * Filters one sample at a time, carrying two integrator states from each sample to the next. A new
 * cutoff changes the coefficients but not the states, so a sweep runs on without a break.
 */
#include "assets/synth/Filter.h"

#include <algorithm>

namespace assets::synth {

Filter::Filter(Pass pass, double cutoff, double resonance) : pass_(pass), damping_(1 / resonance) {
    tune(cutoff);
}

void Filter::tune(double cutoff) {
    constexpr double kHighestCutoff = 0.45;  // of the sample rate
    // The tangent grows without bound towards half the sample rate, hence the limit.
    slope_ = std::tan(kTurn / 2 * std::min(cutoff / kSampleRate, kHighestCutoff));
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

double Filter::next(double input) {
    constexpr double kBias = 1e-18;  // keeps silence out of the slow subnormal numbers
    const double high = (input + kBias - (damping_ + slope_) * bandState_ - lowState_) * scale_;
    const double band = slope_ * high + bandState_;
    const double low = slope_ * band + lowState_;
    bandState_ = band + slope_ * high;
    lowState_ = low + slope_ * band;
    // The damping scales the band's peak to 1 at any resonance.
    if (pass_ == Pass::kBand) return band * damping_;
    return pass_ == Pass::kLow ? low : high;
}

void Filter::apply(Samples& sound) {
    for (float& sample : sound) sample = static_cast<float>(next(sample));
}

}  // namespace assets::synth
