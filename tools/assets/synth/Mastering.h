// Loudness, measured roughly as the ear does, and the last step that every sound goes through.
// Levels are decibels below full scale.
#pragma once

#include "assets/synth/Clip.h"

namespace assets::synth {

/// Effects stand a little above the music, and both leave room for being played together.
inline constexpr double kMusicLoudness = -23;
inline constexpr double kEffectLoudness = -18;
inline constexpr double kCeiling = -4;

/// The loudness of a sound while it plays, its rests left out.
double averageLoudness(const Samples& sound);
/// The loudness of its loudest fifth of a second.
double highestLoudness(const Samples& sound);

/// Turns the clip down smoothly around each peak above `ceiling`.
void limit(Clip& clip, double ceiling);

/// Brings a loop to the loudness of music, or anything else to that of effects, plus `emphasis`.
void master(Clip& clip, double emphasis = 0);

}  // namespace assets::synth
