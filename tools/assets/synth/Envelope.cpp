/*
 * Shapes loudness over time by scaling samples in place: a smooth rise, a level stretch, then an
 * exponential fall.
 */
#include "assets/synth/Envelope.h"

#include <algorithm>

namespace assets::synth {

void Envelope::shape(Samples& sound) const {
    // Cuts the sound or pads it with silence to the envelope's length. An attack of 0 skips the
    // rise, and with it the division.
    sound.resize(length());
    const std::size_t rise = sampleCount(attack);
    for (std::size_t i = 0; i < rise; ++i) {
        sound[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTurn / 2 * secondsOf(i) / attack));
    }
    const double factor = decayFactor(decay);
    double level = 1;
    for (std::size_t i = sampleCount(attack + hold); i < sound.size(); ++i) {
        level *= factor;
        sound[i] *= static_cast<float>(level);
    }
}

double decayFactor(double seconds) {
    return gainOf(-60 / (seconds * kSampleRate));
}

void fadeOut(Samples& sound, double seconds) {
    const std::size_t length = std::min(sampleCount(seconds), sound.size());
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the last sample becomes exactly 0.
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

}  // namespace assets::synth
