/*
 * Builds the tower defence game's effects from tones, noise and struck partials, and lists them
 * with its two tunes. Each effect shapes raw samples first and then passes through one shared
 * helper, which turns them into a clip and adds the room's reverb. The returned list ties the
 * makers to their file names and sets how far the effects stand out.
 */
#include "assets/bonus_sounds/BonusSounds.h"
#include "assets/synth/Drums.h"
#include "assets/synth/Foley.h"
#include "assets/synth/Sources.h"

namespace assets::sounds {

using namespace synth;

namespace {

/// Many towers fire at once, so each shot stays well below the other effects.
constexpr double kShotEmphasis = -7;

Clip inSmallRoom(const Samples& sound) {
    Clip clip;
    clip.add(sound);
    addReverb(clip, kSmallRoom);
    return clip;
}

Clip tick() {
    return inSmallRoom(woodblock({1100}));
}

Clip latch() {
    Samples sound = woodblock({620});
    // The ring enters 45 ms after the wooden knock, so two clicks are heard. Its upper partial,
    // 2.76 * 1175 = 3243 Hz, is no whole multiple of the lower, which sounds like metal.
    mixInto(sound, strike(1175, {{1, 0.6, 0.22}, {2.76, 0.2, 0.08}}), 1, sampleCount(0.045));
    return inSmallRoom(sound);
}

Clip growl() {
    const Samples throat = tone({.wave = Wave::kSaw,
                                 .pitch = {165, 88, 0.4},
                                 .vibrato = {0.16, 31},
                                 .envelope = {.attack = 0.04, .hold = 0.2, .decay = 0.35}});
    // Two resonances that close, as a mouth does from "ah" to "oo".
    Samples sound;
    for (const Glide formant : {Glide{800, 380, 0.4}, Glide{1400, 800, 0.4}}) {
        // The sweep works in place, so each resonance filters its own copy of the throat sound
        // before the two are added.
        Samples vowel = throat;
        sweepLowPass(vowel, formant, 5);
        mixInto(sound, vowel);
    }
    return inSmallRoom(sound);
}

Clip zap() {
    Samples sound = tone({.wave = Wave::kSquare, .pitch = {1900, 320, 0.13}, .envelope = {.decay = 0.26}});
    sweepLowPass(sound, {6000, 900, 0.15}, 2);
    return inSmallRoom(sound);
}

Clip crackle() {
    constexpr Envelope kArc{.hold = 0.09, .decay = 0.2};
    Samples sound =
        tone({.wave = Wave::kSaw, .pitch = {760, 420, 0.2}, .vibrato = {0.45, 63}, .envelope = kArc});
    mixInto(sound, hiss({.cutoff = {5000, 2500, 0.2}, .resonance = 2, .envelope = kArc}), 1.2);
    // Filtering after the mix dulls tone and noise alike.
    Filter(Pass::kLow, 6000).apply(sound);
    return inSmallRoom(sound);
}

Clip flame() {
    Samples sound =
        hiss({.cutoff = {1900, 380, 0.3}, .envelope = {.attack = 0.03, .hold = 0.05, .decay = 0.5}});
    mixInto(sound, tone({.pitch = {190, 70, 0.12}, .envelope = {.decay = 0.25}}), 0.35);
    // Saturation is not linear, so its place matters: acting on the sum, it lets the low thump and
    // the noise distort each other.
    saturate(sound, 2.5);
    return inSmallRoom(sound);
}

Clip frostWave() {
    Samples sound = tone({.wave = Wave::kTriangle,
                          .pitch = {330, 880, 0.3},
                          .vibrato = {0.1, 17},
                          .envelope = {.attack = 0.04, .hold = 0.08, .decay = 0.5}});
    // Partials at 2350, 3149 and 4183 Hz are no whole multiples of the lowest, which gives a
    // glassy ring.
    mixInto(sound, strike(2350, {{1, 0.2, 0.5, 0.05}, {1.34, 0.15, 0.4, 0.1}, {1.78, 0.1, 0.3, 0.15}}));
    return inSmallRoom(sound);
}

}  // namespace

SoundFiles towerDefenseSounds() {
    return {
        {"Audio/battle.wav", tuneFrom("bonus/defense_battle")},
        {"Audio/space.wav", tuneFrom("bonus/defense_space")},
        {"Audio/click.wav", tick, -5},
        {"Audio/click1.wav", latch, -3},
        {"Audio/monster.wav", growl, -4},
        {"Audio/zizi.wav", zap, kShotEmphasis},
        {"Audio/zizi1.wav", crackle, kShotEmphasis},
        {"Audio/fire.wav", flame, kShotEmphasis},
        {"Audio/wave.wav", frostWave, kShotEmphasis},
    };
}

}  // namespace assets::sounds
