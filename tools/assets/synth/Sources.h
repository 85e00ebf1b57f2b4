// The four kinds of sound from which every instrument and effect is put together.
// Frequencies are in hertz, times in seconds.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "assets/synth/Envelope.h"
#include "assets/synth/Filter.h"
#include "assets/synth/Oscillator.h"

namespace assets::synth {

/// A frequency that slides evenly in pitch, and then stays.
struct Glide {
    double from = 440;
    double to = from;
    double seconds = 0.1;

    double at(double time) const;
};

struct Vibrato {
    double depth = 0;  ///< as a share of the frequency
    double rate = 5;
    double onset = 0.01;  ///< the time to reach full depth
};

struct Tone {
    Wave wave = Wave::kSine;
    Glide pitch;
    Vibrato vibrato = {};
    Envelope envelope = {};
};

/// Noise through a swept filter.
struct Hiss {
    Pass pass = Pass::kBand;
    Glide cutoff;
    double resonance = 1;
    Envelope envelope = {};
    std::uint32_t seed = 0;
};

/// One of the ways in which a struck body rings.
struct Mode {
    double ratio;  ///< to the body's pitch
    double level;
    double decay;
    double attack = 0.001;
};

struct PluckedString {
    double frequency;
    double position;    ///< where it is plucked, as a share of its length
    double brightness;  ///< 1 is a pick on steel, 0 a thumb on gut
    double decay;
};

Samples tone(const Tone& recipe);
Samples hiss(const Hiss& recipe);
Samples strike(double frequency, std::initializer_list<Mode> modes);
Samples pluck(const PluckedString& string);

/// Sends a sound through a low-pass filter that opens or closes.
void sweepLowPass(Samples& sound, Glide cutoff, double resonance = Filter::kFlat);
/// Rounds the peaks off, which adds overtones that small loudspeakers can play.
void saturate(Samples& sound, double drive);

}  // namespace assets::synth
