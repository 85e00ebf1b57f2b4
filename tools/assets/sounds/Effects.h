// The sound effects of the main game. The tuned ones keep to the five notes that suit both tunes.
#pragma once

#include "assets/synth/Clip.h"

namespace assets::sounds {

inline constexpr int kComboSteps = 5;

synth::Clip button();
synth::Clip shoot();
synth::Clip collision();
synth::Clip rolling();
/// A run of balls bursts. Each step, from 0 up, is higher and richer.
synth::Clip combo(int step);
synth::Clip bomb();
synth::Clip rollBack();
synth::Clip slowDown();
synth::Clip star();
synth::Clip pathPoint();

}  // namespace assets::sounds
