// The sounds and the music of each bonus game that has any.
#pragma once

#include "assets/synth/SoundFile.h"

namespace assets::sounds {

synth::SoundFiles chessSounds();
synth::SoundFiles bubbleSounds();
synth::SoundFiles cardSounds();
synth::SoundFiles towerDefenseSounds();

}  // namespace assets::sounds
