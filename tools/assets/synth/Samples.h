// One channel of sound, and the units in which sound is described.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace assets::synth {

using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double secondsOf(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// `pitch` counts semitones; middle C is 60.
inline double frequencyOf(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

/// Adds `source` to `target` from sample `start` on. The target grows as needed.
inline void mixInto(Samples& target, const Samples& source, double gain = 1, std::size_t start = 0) {
    if (target.size() < start + source.size()) target.resize(start + source.size());
    const auto factor = static_cast<float>(gain);
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += factor * source[i];
}

}  // namespace assets::synth
