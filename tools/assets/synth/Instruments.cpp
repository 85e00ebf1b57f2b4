/*
 * Builds the notes of the band by mixing tones, noise and ringing modes, and finds an instrument
 * by the name a tune gives it. Two helpers decide how long a note sounds: ringTime() derives a
 * decay from the pitch, while sustained() makes an envelope that follows the held length. The
 * instruments share no state, and each returns a fresh sound. Where a filter, a saturation or an
 * envelope is applied, its place in the order matters, because it acts on what has been mixed in
 * so far.
 */
#include "assets/synth/Instruments.h"

#include <algorithm>
#include <utility>

#include "assets/synth/Drums.h"
#include "assets/synth/Sources.h"

namespace assets::synth {
namespace {

// Names are matched exactly, and a tune can play an instrument only if it has a row here. The
// drums, from kick on, are declared in Drums.h.
constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
    {"marimba", marimba}, {"steel-drum", steelDrum},
    {"bell", bell},       {"guitar", guitar},
    {"zither", zither},   {"bass", bass},
    {"flute", flute},     {"pad", pad},
    {"horn", horn},       {"kick", kick},
    {"snare", snare},     {"shaker", shaker},
    {"conga", conga},     {"woodblock", woodblock},
    {"cymbal", cymbal},
};

/// Low notes of a struck or plucked body ring longer than high ones.
double ringTime(Note note, double atConcertPitch) {
    // The time goes with the square root of the period: at 110 Hz it is twice that at 440 Hz, at
    // 1760 Hz half.
    return atConcertPitch * std::sqrt(440 / note.frequency);
}

/// Holds a note for its length, the attack included.
Envelope sustained(Note note, double attack, double release) {
    // A note of 0.5 s with an attack of 0.045 s holds for 0.455 s before its release. A note
    // shorter than its attack gets a hold of 0 instead of a negative one, and keeps the whole
    // attack.
    return {.attack = attack, .hold = std::max(0.0, note.seconds - attack), .decay = release};
}

}  // namespace

Instrument findInstrument(std::string_view name) {
    for (const auto& [known, instrument] : kInstruments) {
        if (known == name) return instrument;
    }
    return nullptr;
}

Samples marimba(Note note) {
    const double ring = ringTime(note, 1.1);
    // The higher modes die sooner: at 440 Hz the three decay in 1.1, 0.275 and about 0.09 s, so a
    // bright stroke soon leaves a nearly pure tone.
    Samples bar = strike(note.frequency, {{1, 1, ring}, {3.98, 0.36, ring / 4}, {9.9, 0.1, ring / 12}});
    mixInto(bar, hiss({.cutoff = {1400}, .envelope = {.attack = 0.001, .decay = 0.025}}), 0.35);
    return bar;
}

Samples steelDrum(Note note) {
    // The octave and the twelfth bloom after the stroke, and beat against neighbours that are a little off.
    const double ring = ringTime(note, 1.5);
    Samples pan = strike(note.frequency, {{1, 1, ring, 0.003},
                                          {2, 0.62, ring * 0.75, 0.022},
                                          {2.008, 0.2, ring * 0.6, 0.03},
                                          {3.003, 0.3, ring * 0.45, 0.035},
                                          {4.01, 0.13, ring * 0.3, 0.02},
                                          {5.03, 0.06, ring * 0.2, 0.012},
                                          {6.3, 0.04, ring * 0.08}});
    mixInto(pan, hiss({.cutoff = {900}, .envelope = {.attack = 0.001, .decay = 0.03}}), 0.3);
    return pan;
}

Samples bell(Note note) {
    const double ring = ringTime(note, 2.4);
    // The pair at 1 and 1.002 makes the slow throb: at 440 Hz they lie 0.88 Hz apart and beat a
    // little less than once a second.
    return strike(note.frequency, {{1, 1, ring},
                                   {1.002, 0.25, ring},
                                   {2, 0.16, ring / 2},
                                   {2.76, 0.22, ring / 4},
                                   {5.4, 0.1, ring / 9},
                                   {8.93, 0.04, ring / 18}});
}

Samples guitar(Note note) {
    Samples string = pluck({note.frequency, 0.22, 0.55, ringTime(note, 1.8)});
    mixInto(string, strike(210, {{1, 0.1, 0.07}, {1.9, 0.06, 0.05}}));  // the knock of the body
    // Shaping comes after the mix, so that letting go of the note damps the knock along with the
    // string.
    sustained(note, 0.001, 0.22).shape(string);
    return string;
}

Samples zither(Note note) {
    const double ring = ringTime(note, 2.8);
    Samples strings = pluck({note.frequency, 0.13, 0.85, ring});
    // A second string, slightly sharp and plucked elsewhere, beats against the first. With no
    // sustained() envelope, both ring on whatever the held length.
    mixInto(strings, pluck({note.frequency * 1.002, 0.2, 0.5, ring}), 0.3);
    mixInto(strings, hiss({.cutoff = {3200}, .envelope = {.attack = 0.001, .decay = 0.015}}), 0.25);
    return strings;
}

Samples bass(Note note) {
    Samples string = pluck({note.frequency, 0.2, 0.45, 2.4});
    // Saturation depends on level, so it comes before the envelope; the release then fades the
    // finished tone without changing its overtones.
    saturate(string, 1.3);
    sustained(note, 0.006, 0.1).shape(string);
    return string;
}

Samples flute(Note note) {
    constexpr double kHarmonicLevels[] = {1, 0.26, 0.13, 0.04};
    const Envelope envelope = sustained({note.frequency, note.seconds * 0.88}, 0.045, 0.25);

    Samples pipe = hiss({.cutoff = {note.frequency * 2}, .resonance = 2.5, .envelope = envelope});
    // Only the breath noise is in the pipe yet, so this dulls the noise and leaves the harmonics
    // below untouched.
    Filter(Pass::kLow, 4000).apply(pipe);
    double frequency = 0;
    for (const double level : kHarmonicLevels) {
        frequency += note.frequency;
        // The scoop is in proportion to each harmonic, so at any moment they remain whole
        // multiples of one gliding fundamental.
        const Glide scoop{frequency * 0.988, frequency, 0.05};
        mixInto(pipe, tone({.pitch = scoop, .vibrato = {0.008, 5.2, 0.5}, .envelope = envelope}),
                2.5 * level);
    }
    return pipe;
}

Samples pad(Note note) {
    Samples section;
    for (const double detune : {0.996, 1.0, 1.0045}) {
        // Only the start of the glide is given; its end defaults to the same frequency, so the
        // pitch stays put.
        const Tone player{
            .wave = Wave::kSaw, .pitch = {note.frequency * detune}, .envelope = sustained(note, 0.35, 0.9)};
        mixInto(section, tone(player), 0.33);
    }
    Filter(Pass::kLow, 1100, 0.6).apply(section);
    return section;
}

Samples horn(Note note) {
    Samples section;
    for (const double detune : {0.998, 1.002}) {
        const Tone player{.wave = Wave::kSaw,
                          .pitch = {note.frequency * 0.98, note.frequency * detune, 0.04},
                          .vibrato = {0.005, 5.5, 0.5},
                          .envelope = sustained({note.frequency, note.seconds * 0.82}, 0.025, 0.2)};
        mixInto(section, tone(player), 0.5);
    }
    // The cutoff follows the note: at 440 Hz it opens from 528 to 1760 Hz in 0.07 s, which makes
    // the brassy onset.
    sweepLowPass(section, {note.frequency * 1.2, note.frequency * 4, 0.07}, 0.9);
    return section;
}

}  // namespace assets::synth
