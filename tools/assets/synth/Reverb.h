// The room in which a sound is heard.
#pragma once

#include "assets/synth/Clip.h"

namespace assets::synth {

struct Room {
    double decay = 1.4;  ///< seconds for the echoes to fall by 60 dB
    double wet = 0.25;
};

/// Adds the room's echoes to the clip, which grows by the room's decay.
void addReverb(Clip& clip, Room room);

}  // namespace assets::synth
