// The band. Each instrument turns one note into sound, including what rings on after the note ends.
#pragma once

#include <string_view>

#include "assets/synth/Samples.h"

namespace assets::synth {

struct Note {
    double frequency;
    double seconds = 0.25;  ///< how long it is held; struck instruments ring as long as they will
};

using Instrument = Samples (*)(Note);

/// The instrument that a tune calls `name`, or null.
Instrument findInstrument(std::string_view name);

Samples marimba(Note note);
Samples steelDrum(Note note);
Samples bell(Note note);
Samples guitar(Note note);
Samples zither(Note note);
Samples bass(Note note);
Samples flute(Note note);
Samples pad(Note note);
Samples horn(Note note);

}  // namespace assets::synth
