// A periodic wave whose frequency may change from sample to sample.
#pragma once

namespace assets::synth {

enum class Wave { kSine, kTriangle, kSaw, kSquare };

class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::kSine) : wave_(wave) {}

    double next(double frequency);

private:
    Wave wave_;
    double phase_ = 0;  ///< in turns
};

}  // namespace assets::synth
