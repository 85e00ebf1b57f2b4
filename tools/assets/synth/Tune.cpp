/*
 * Turns a tune's notes into a finished clip. Each voice is mixed into a track of its own, brought
 * to its level, panned and added to the mix, which then gets its reverb and, for a loop, is folded
 * to length. One noise source with a fixed seed serves the voices in turn, so a change to an early
 * note count alters the touch of the notes after it.
 */
#include "assets/synth/Tune.h"

#include <map>
#include <utility>

#include "assets/synth/Mastering.h"
#include "assets/synth/Noise.h"

namespace assets::synth {
namespace {

// No player hits every note equally hard, or dead on time.
constexpr double kSoftestTouch = 0.86;
constexpr double kLatestTouch = 0.005;  // seconds

Samples playVoice(const Tune::Voice& voice, Noise& touch) {
    std::map<std::pair<int, std::size_t>, Samples> soundsByPitchAndLength;
    Samples track;
    for (const Tune::Event& event : voice.events) {
        // Notes of equal pitch and length share one rendering, as velocity and start are applied
        // only in the mixing. A new key gives an empty entry, the sign that the instrument has yet
        // to play it.
        Samples& sound = soundsByPitchAndLength[{event.pitch, sampleCount(event.seconds)}];
        if (sound.empty()) sound = voice.instrument({frequencyOf(event.pitch), event.seconds});
        const double velocity = event.velocity * touch.between(kSoftestTouch, 1);
        const double start = event.start + touch.between(0, kLatestTouch);
        mixInto(track, sound, velocity, sampleCount(start));
    }
    return track;
}

}  // namespace

Clip perform(const Tune& tune) {
    Clip mix;
    Noise touch(1);
    for (const Tune::Voice& voice : tune.voices) {
        const Samples track = playVoice(voice, touch);
        // The gain makes up the difference to the measured loudness: a level of -6 for a track
        // that measures -20 asks for 14 decibels more.
        mix.add(track, {.gain = gainOf(voice.level - averageLoudness(track)), .pan = voice.pan});
    }
    // The reverb comes before the fold, so that its tail is wrapped round to the start as well.
    addReverb(mix, tune.room);
    if (tune.loops) mix.wrapInto(sampleCount(tune.seconds));
    return mix;
}

}  // namespace assets::synth
