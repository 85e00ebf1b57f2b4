// White noise that is the same on every run.
#pragma once

#include <cstdint>

namespace assets::synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed = 0) : state_((seed * 2654435761U) | 1U) {}

    /// The next value, between -1 and 1.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1;
    }

    double between(double low, double high) { return low + (high - low) * (next() + 1) / 2; }

private:
    std::uint32_t state_;
};

}  // namespace assets::synth
