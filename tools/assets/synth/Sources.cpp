/*
 * Generates the raw sounds that instruments are mixed from. Struck and plucked sounds are sums of
 * decaying sines, which addMode() adds one by one; tone() runs an oscillator and hiss() filters
 * noise. An envelope sets the length of each part before any sample is computed, and shapes it at
 * the end.
 */
#include "assets/synth/Sources.h"

#include <algorithm>
#include <utility>

#include "assets/synth/Noise.h"

namespace assets::synth {
namespace {

void addMode(Samples& sound, double pitch, const Mode& mode) {
    constexpr double kHighestAudible = 16000;
    const double frequency = pitch * mode.ratio;
    // Drops modes too high to matter, which also keeps them below half the sample rate, where they
    // would fold back as false tones.
    if (frequency > kHighestAudible) return;

    const Envelope envelope{.attack = mode.attack, .decay = mode.decay};
    Samples ring(envelope.length());
    // Each sample of a sine follows from the two before it, which is far cheaper than calling sin().
    const double angle = kTurn * frequency / kSampleRate;
    // Uses sin(n + 1) = 2 cos(angle) sin(n) - sin(n - 1), counting n in steps of the angle. The
    // seeds are the sines at steps -1 and 0, so the ring starts at zero without a click.
    const double coupling = 2 * std::cos(angle);
    double previous = -std::sin(angle);
    double current = 0;
    for (float& sample : ring) {
        sample = static_cast<float>(current);
        previous = std::exchange(current, coupling * current - previous);
    }
    envelope.shape(ring);
    mixInto(sound, ring, mode.level);
}

void sweep(Samples& sound, Filter filter, Glide cutoff) {
    constexpr std::size_t kSamplesPerTuning = 16;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Retuning every 16 samples, about 2756 times a second, follows the glide closely at a
        // fraction of the cost.
        if (i % kSamplesPerTuning == 0) filter.tune(cutoff.at(secondsOf(i)));
        sound[i] = static_cast<float>(filter.next(sound[i]));
    }
}

}  // namespace

double Glide::at(double time) const {
    // Equal times give equal ratios: halfway from 220 to 880 Hz is 440 Hz. Both ends must be
    // positive. The first test also keeps a glide of 0 s from dividing by zero.
    return time >= seconds ? to : from * std::pow(to / from, time / seconds);
}

Samples tone(const Tone& recipe) {
    Samples sound(recipe.envelope.length());
    Oscillator oscillator(recipe.wave);
    Oscillator wobble(Wave::kTriangle);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = secondsOf(i);
        // The vibrato fades in: with an onset of 0.5 s, half its depth is reached at 0.25 s.
        const double depth = recipe.vibrato.depth * std::min(1.0, time / recipe.vibrato.onset);
        const double bend = 1 + depth * wobble.next(recipe.vibrato.rate);
        sound[i] = static_cast<float>(oscillator.next(recipe.pitch.at(time) * bend));
    }
    recipe.envelope.shape(sound);
    return sound;
}

Samples hiss(const Hiss& recipe) {
    Samples sound(recipe.envelope.length());
    // With seed 0 the generator would start from state 1, whose first value is almost exactly -1;
    // adding 1 avoids that for the default recipe.
    Noise noise(recipe.seed + 1);
    for (float& sample : sound) sample = static_cast<float>(noise.next());
    sweep(sound, Filter(recipe.pass, recipe.cutoff.from, recipe.resonance), recipe.cutoff);
    recipe.envelope.shape(sound);
    return sound;
}

Samples strike(double frequency, std::initializer_list<Mode> modes) {
    Samples sound;
    for (const Mode& mode : modes) addMode(sound, frequency, mode);
    return sound;
}

Samples pluck(const PluckedString& string) {
    constexpr int kHarmonics = 18;
    constexpr double kStiffness = 0.00004;  // stretches the upper harmonics, as in a real string

    Samples sound;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        // A string plucked at a still point of a harmonic does not excite it: at position 0.5 the
        // even harmonics vanish.
        const double excited = std::sin(kTurn / 2 * harmonic * string.position);
        addMode(sound, string.frequency,
                {.ratio = harmonic * (1 + kStiffness * harmonic * harmonic),
                 .level = excited / std::pow(harmonic, 2 - string.brightness),
                 .decay = string.decay / std::pow(harmonic, 1.1 - string.brightness / 2),
                 .attack = 0.002});
    }
    return sound;
}

void sweepLowPass(Samples& sound, Glide cutoff, double resonance) {
    sweep(sound, Filter(Pass::kLow, cutoff.from, resonance), cutoff);
}

void saturate(Samples& sound, double drive) {
    // The division maps a full-scale sample back to 1, while quiet ones are raised, by about 1.5
    // for a drive of 1.3. The drive must not be 0.
    for (float& sample : sound) sample = static_cast<float>(std::tanh(sample * drive) / std::tanh(drive));
}

}  // namespace assets::synth
