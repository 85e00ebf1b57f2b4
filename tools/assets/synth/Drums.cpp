/*
 * Builds each drum from a pitched part, a burst of filtered noise or both. The pitched part gives
 * the body and the short noise the touch of stick or hand. All six take a note, used or not, so
 * that they share one signature.
 */
#include "assets/synth/Drums.h"

#include "assets/synth/Sources.h"

namespace assets::synth {

Samples kick(Note /*note*/) {
    Samples drum = tone({.pitch = {150, 54, 0.05}, .envelope = {.hold = 0.015, .decay = 0.3}});
    mixInto(drum, hiss({.cutoff = {1800}, .envelope = {.attack = 0.001, .decay = 0.015}}), 0.25);
    // Saturating after the mix drives the click and the body together.
    saturate(drum, 1.4);
    return drum;
}

Samples snare(Note /*note*/) {
    Samples drum = strike(190, {{1, 0.5, 0.13}, {1.74, 0.3, 0.09}});
    mixInto(drum, hiss({.cutoff = {4200, 2600}, .resonance = 0.7, .envelope = {.decay = 0.24}}), 1.3);
    return drum;
}

Samples shaker(Note /*note*/) {
    return hiss(
        {.cutoff = {5600, 7400, 0.03}, .resonance = 1.8, .envelope = {.attack = 0.012, .decay = 0.11}});
}

Samples cymbal(Note /*note*/) {
    Samples plate = hiss({.cutoff = {7500, 5000, 1.5}, .resonance = 1.2, .envelope = {.decay = 2.2}});
    // The ratios are not whole numbers, so the partials sound like metal instead of a note.
    mixInto(plate, strike(2310, {{1, 1, 1.2}, {1.41, 0.8, 1.5}, {1.83, 0.9, 1.1}, {2.37, 0.6, 0.9}}), 0.03);
    return plate;
}

Samples conga(Note note) {
    Samples skin =
        tone({.pitch = {note.frequency * 1.22, note.frequency, 0.025}, .envelope = {.decay = 0.32}});
    // The tone already supplies the fundamental, so the partials start at 1.59. For a note of 200
    // Hz the tone drops from 244 Hz to 200.
    mixInto(skin, strike(note.frequency, {{1.59, 0.3, 0.12}, {2.14, 0.2, 0.08}, {2.65, 0.12, 0.05}}));
    mixInto(skin, hiss({.cutoff = {2000}, .envelope = {.attack = 0.001, .decay = 0.03}}), 0.5);
    return skin;
}

Samples woodblock(Note note) {
    Samples block = strike(note.frequency, {{1, 1, 0.1}, {1.73, 0.35, 0.05}, {2.92, 0.2, 0.03}});
    mixInto(block, hiss({.cutoff = {3000}, .envelope = {.attack = 0.0005, .decay = 0.01}}), 0.5);
    return block;
}

}  // namespace assets::synth
