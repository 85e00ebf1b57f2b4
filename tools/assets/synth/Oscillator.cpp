#include "assets/synth/Oscillator.h"

#include "assets/synth/Samples.h"

namespace assets::synth {
namespace {

/// A saw whose jump is rounded off over two samples, so that it hardly aliases.
double saw(double phase, double step) {
    const double afterJump = phase < step ? 1 - phase / step : 0;
    const double beforeJump = phase > 1 - step ? 1 - (1 - phase) / step : 0;
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

}  // namespace

double Oscillator::next(double frequency) {
    const double step = frequency / kSampleRate;
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    switch (wave_) {
        case Wave::kSine: return std::sin(kTurn * phase_);
        case Wave::kTriangle: return 1 - 4 * std::abs(phase_ - 0.5);
        case Wave::kSaw: return saw(phase_, step);
        case Wave::kSquare: return saw(phase_, step) - saw(phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5, step);
    }
    return 0;
}

}  // namespace assets::synth
