// Everyday noises that several effects are built from.
#pragma once

#include "assets/synth/Reverb.h"

namespace assets::synth {

/// Short enough for sounds that follow each other quickly.
inline constexpr Room kSmallRoom{.decay = 0.4, .wet = 0.14};
inline constexpr Room kHall{.decay = 1.1, .wet = 0.28};

/// A bubble bursting: it rises in pitch as it closes.
Samples bubblePop(double frequency);
/// Two hard balls meeting.
Samples clack(double frequency);
/// A crack, a thump, a rumble and falling debris.
Clip explosion();

}  // namespace assets::synth
