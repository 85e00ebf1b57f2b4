// A piece of music as notes in time, and the step from notes to sound.
#pragma once

#include <vector>

#include "assets/synth/Instruments.h"
#include "assets/synth/Reverb.h"

namespace assets::synth {

struct Tune {
    struct Event {
        double start;  ///< seconds
        double seconds;
        int pitch;
        double velocity;
    };

    struct Voice {
        Instrument instrument = nullptr;
        double level = 0;  ///< its loudness while it plays, in decibels relative to the other voices
        double pan = 0;
        std::vector<Event> events;
    };

    std::vector<Voice> voices;
    double seconds = 0;
    Room room;
    bool loops = true;
};

/// Plays the tune. A loop comes out exactly as long as its bars, its last echoes under its first notes.
Clip perform(const Tune& tune);

}  // namespace assets::synth
