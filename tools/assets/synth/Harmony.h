// Note names and chord symbols. Pitches count semitones; middle C is 60.
#pragma once

#include <string_view>
#include <vector>

namespace assets::synth {

/// The pitch of a name such as "C4", "F#5" or "Bb2". Throws std::runtime_error for anything else.
int parsePitch(std::string_view name);

/// The frequency of the note with this name.
double frequencyOf(std::string_view name);

class Chord {
public:
    /// Reads a symbol such as "C", "F#m" or "Bbmaj7". Throws std::runtime_error for anything else.
    explicit Chord(std::string_view symbol);

    /// The pitch of degree 1, 3, 5, 7 or 8, counted from the first root at or above `lowest`.
    int degree(int number, int lowest) const;
    /// All its notes, rising, within the octave from `lowest` up.
    std::vector<int> voicing(int lowest) const;

private:
    int root_;
    int third_ = 0;
    int seventh_ = 0;  ///< the octave in a plain triad
};

}  // namespace assets::synth
