// The band's percussion. The conga and the woodblock are tuned by their note; the others ignore it.
#pragma once

#include "assets/synth/Instruments.h"

namespace assets::synth {

Samples kick(Note note);
Samples snare(Note note);
Samples shaker(Note note);
Samples cymbal(Note note);
Samples conga(Note note);
Samples woodblock(Note note);

}  // namespace assets::synth
