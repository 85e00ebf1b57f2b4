/*
 * Mixes short synthesised sounds into stereo clips, one function for each effect. A function makes
 * its parts, places them in a clip by time in seconds, gain and pan, and returns the clip by
 * value. Reverb goes on after the last part has been added, so that the parts share one room. No
 * state is kept between calls, and the random choices start from constant seeds.
 */
#include "assets/sounds/Effects.h"

#include <array>

#include "assets/synth/Foley.h"
#include "assets/synth/Harmony.h"
#include "assets/synth/Instruments.h"
#include "assets/synth/Noise.h"
#include "assets/synth/Sources.h"

namespace assets::sounds {

using namespace synth;

namespace {

/// Plays notes one after another, wandering from left to right.
void addRun(Clip& clip, Instrument instrument, std::initializer_list<std::string_view> notes, double gap,
            double gain) {
    // The pan rises by 0.8 divided by the number of notes, so a run stops one step short of 0.4:
    // five notes sit at -0.4, -0.24, -0.08, 0.08 and 0.24.
    Placement placement{.gain = gain, .pan = -0.4};
    for (const std::string_view note : notes) {
        clip.add(instrument({frequencyOf(note)}), placement);
        placement.at += gap;
        placement.pan += 0.8 / static_cast<double>(notes.size());
    }
}

}  // namespace

Clip button() {
    Clip clip;
    clip.add(bubblePop(frequencyOf("G5")), {.gain = 0.8});
    clip.add(strike(frequencyOf("C6"), {{1, 1, 0.2}, {3.98, 0.2, 0.05}}), {.at = 0.035, .gain = 0.6});
    addReverb(clip, kSmallRoom);
    return clip;
}

Clip shoot() {
    Samples thump = tone({.wave = Wave::kTriangle, .pitch = {620, 170, 0.08}, .envelope = {.decay = 0.2}});
    // The thump is saturated before it is mixed, which leaves the hiss undistorted.
    saturate(thump, 1.3);

    Clip clip;
    clip.add(thump);
    clip.add(
        hiss({.cutoff = {900, 3800, 0.16}, .resonance = 2.2, .envelope = {.attack = 0.035, .decay = 0.28}}),
        {.gain = 1.1});
    addReverb(clip, kSmallRoom);
    return clip;
}

Clip collision() {
    Clip clip;
    clip.add(clack(1250));
    clip.add(strike(340, {{1, 0.6, 0.1}}));
    clip.add(clack(1420), {.at = 0.04, .gain = 0.35, .pan = 0.2});
    addReverb(clip, kSmallRoom);
    return clip;
}

Clip rolling() {
    // The game starts this several times over within a few frames, so it sets in softly and has no beat.
    constexpr Envelope kSwell{.attack = 0.15, .hold = 2.2, .decay = 1.4};
    constexpr double kLastKnock = 2.8;

    Clip clip;
    for (const double side : {-0.4, 0.4}) {
        // Each side has its own seed, because the same noise on both would merge into one source
        // in the middle.
        Samples rumble =
            hiss({.cutoff = {200, 300, 2}, .resonance = 2.5, .envelope = kSwell, .seed = side < 0 ? 0U : 1U});
        Filter(Pass::kLow, 600).apply(rumble);
        clip.add(rumble, {.gain = 1.5, .pan = side});
    }
    Noise chance(3);
    for (double time = 0.03; time < kLastKnock; time += chance.between(0.025, 0.085)) {
        // The last factor falls from almost 1 to about 0.3, so the knocks fade out while the
        // rumble, held until 2.35 s, carries on.
        const double gain = chance.between(0.1, 0.32) * (1 - 0.7 * time / kLastKnock);
        clip.add(clack(chance.between(750, 1500)),
                 {.at = time, .gain = gain, .pan = chance.between(-0.5, 0.5)});
    }
    addReverb(clip, kSmallRoom);
    return clip;
}

Clip combo(int step) {
    constexpr std::array<std::string_view, kComboSteps> kNotes = {"C5", "D5", "G5", "A5", "C6"};
    constexpr double kPopGap = 0.035;
    constexpr double kEchoGap = 0.07;
    // Throws std::out_of_range unless the step is from 0 to 4; a negative one turns into a huge
    // index.
    const double frequency = frequencyOf(kNotes.at(static_cast<std::size_t>(step)));

    Clip clip;
    for (int pop = 0; pop < 3; ++pop) {
        // The pops sound at 1, 1.5 and 2 times the note, panned -0.35, 0 and 0.35.
        clip.add(bubblePop(frequency * (1 + 0.5 * pop)),
                 {.at = pop * kPopGap, .gain = 0.7, .pan = 0.35 * (pop - 1)});
    }
    clip.add(marimba({frequency}), {.gain = 0.6});
    clip.add(steelDrum({frequency}), {.gain = 0.2 + 0.08 * step});
    // Step 0 has no echo. Step 3 has three, at 0.07, 0.14 and 0.21 s: left, right, left, at 2, 3
    // and 2 times the note.
    for (int echo = 1; echo <= step; ++echo) {
        const bool odd = echo % 2 == 1;
        clip.add(bell({frequency * (odd ? 2 : 3)}),
                 {.at = echo * kEchoGap, .gain = 0.16, .pan = odd ? -0.5 : 0.5});
    }
    addReverb(clip, {.decay = 0.6 + 0.15 * step, .wet = 0.2});
    return clip;
}

Clip bomb() {
    Clip clip = explosion();
    addReverb(clip, kHall);
    return clip;
}

Clip rollBack() {
    // A tape being wound back: chirps that climb, each swelling instead of dying away.
    constexpr int kChirps = 7;
    constexpr double kChirpGap = 0.095;

    Clip clip;
    for (int chirp = 0; chirp < kChirps; ++chirp) {
        // Each chirp is 12 / 4.5, or about 2.7, semitones above the one before. The seventh ends
        // 16 above G4, on B5, and so leads up to the bell's C6.
        const double frequency = frequencyOf("G4") * std::exp2(chirp / 4.5);
        const Tone swell{.wave = Wave::kTriangle,
                         .pitch = {frequency * 0.7, frequency, 0.08},
                         .envelope = {.attack = 0.075, .decay = 0.09}};
        clip.add(tone(swell), {.at = chirp * kChirpGap, .gain = 0.5, .pan = 0.6 - 0.2 * chirp});
    }
    clip.add(hiss({.cutoff = {400, 3600, 0.7}, .resonance = 3, .envelope = {.attack = 0.55, .decay = 0.45}}));
    clip.add(bell({frequencyOf("C6")}), {.at = kChirps * kChirpGap, .gain = 0.3});
    addReverb(clip, kHall);
    return clip;
}

Clip slowDown() {
    Samples windDown = tone({.wave = Wave::kSaw,
                             .pitch = {520, 98, 0.9},
                             .vibrato = {0.04, 9},
                             .envelope = {.attack = 0.02, .hold = 0.45, .decay = 0.9}});
    // The filter closes over the same 0.9 s in which the pitch falls, so the tone darkens as it
    // slows.
    sweepLowPass(windDown, {2600, 260, 0.9}, 2);

    Clip clip;
    clip.add(windDown, {.gain = 0.45});
    addRun(clip, bell, {"C7", "G6", "D6", "C6", "G5"}, 0.11, 0.3);
    clip.add(hiss({.cutoff = {8000, 3000, 1}, .resonance = 2, .envelope = {.attack = 0.05, .decay = 1.3}}),
             {.gain = 0.25});
    addReverb(clip, kHall);
    return clip;
}

Clip star() {
    Clip clip;
    addRun(clip, bell, {"G5", "C6", "D6", "G6", "C7"}, 0.05, 1);
    clip.add(hiss({.cutoff = {6000, 10000, 0.3}, .resonance = 4, .envelope = {.attack = 0.12, .decay = 0.7}}),
             {.gain = 0.6});
    addReverb(clip, kHall);
    return clip;
}

Clip pathPoint() {
    constexpr double kLoopSeconds = 0.6;

    Clip clip;
    addRun(clip, marimba, {"C6", "G5", "D6", "G5"}, kLoopSeconds / 4, 1);
    addReverb(clip, kSmallRoom);
    // This must follow the reverb, so that its tail is folded over the start too. The four notes,
    // 0.15 s apart, fill the 0.6 s evenly and the beat carries on across the seam.
    clip.wrapInto(sampleCount(kLoopSeconds));
    return clip;
}

}  // namespace assets::sounds
