/*
 * Layers tones, struck partials and noise bursts into dry noises; the effects that use them add
 * the reverb.
 */
#include "assets/synth/Foley.h"

#include "assets/synth/Noise.h"
#include "assets/synth/Sources.h"

namespace assets::synth {

Samples bubblePop(double frequency) {
    // The pitch climbs from 0.55 of the frequency to all of it in 30 ms, while a much shorter hiss
    // at three times the frequency marks the burst.
    Samples pop =
        tone({.pitch = {frequency * 0.55, frequency, 0.03}, .envelope = {.attack = 0.003, .decay = 0.13}});
    mixInto(pop, hiss({.cutoff = {frequency * 3}, .envelope = {.attack = 0.0005, .decay = 0.012}}), 0.6);
    return pop;
}

Samples clack(double frequency) {
    Samples hit = strike(frequency, {{1, 1, 0.07}, {1.47, 0.6, 0.05}, {2.09, 0.4, 0.035}, {3.2, 0.2, 0.02}});
    mixInto(hit, hiss({.cutoff = {3800}, .envelope = {.attack = 0.0003, .decay = 0.01}}), 0.9);
    return hit;
}

Clip explosion() {
    constexpr int kPiecesOfDebris = 12;

    Samples blast = tone({.pitch = {160, 42, 0.22}, .envelope = {.hold = 0.03, .decay = 0.7}});
    mixInto(blast,
            hiss({.pass = Pass::kLow, .cutoff = {4200, 220, 0.5}, .envelope = {.hold = 0.04, .decay = 1.2}}),
            2.4);
    saturate(blast, 1.8);

    Clip clip;
    clip.add(blast);
    // The constant seed scatters the debris the same way each time.
    Noise chance(7);
    for (int piece = 0; piece < kPiecesOfDebris; ++piece) {
        const double time = chance.between(0.12, 0.65);
        // Later pieces are softer: the gain is 0.068 at 0.12 s and 0.015 at 0.65 s. It would turn
        // negative past 0.8 s.
        clip.add(clack(chance.between(500, 1600)),
                 {.at = time, .gain = 0.1 * (0.8 - time), .pan = chance.next()});
    }
    return clip;
}

}  // namespace assets::synth
