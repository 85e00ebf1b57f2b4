/*
 * Turns note names and chord symbols into semitone numbers. Both readers first strip the letter
 * and accidental, then interpret what is left: an octave digit for a note, a suffix for a chord.
 * Chord tones are kept as intervals above the root and placed in a register on request.
 */
#include "assets/synth/Harmony.h"

#include <set>
#include <stdexcept>
#include <string>

#include "assets/synth/Samples.h"

namespace assets::synth {
namespace {

constexpr int kFifth = 7;
constexpr int kOctave = 12;

struct Quality {
    std::string_view suffix;
    int third;
    int seventh;
};

// Where a chord has no seventh, the octave stands in for it, and "6" puts its sixth there.
constexpr Quality kQualities[] = {
    {"", 4, kOctave}, {"m", 3, kOctave}, {"sus", 5, kOctave}, {"6", 4, 9},
    {"7", 4, 10},     {"m7", 3, 10},     {"maj7", 4, 11},
};

/// Takes a letter and its sharp or flat off the front of `text`, and gives the semitones above C.
int takePitchClass(std::string_view& text) {
    // A letter's index is its distance from C in semitones: D is at 2, F at 5, B at 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t natural = text.empty() ? std::string_view::npos : kLetters.find(text.front());
    if (natural == std::string_view::npos) throw std::runtime_error("not a note: " + std::string(text));

    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

int firstAtOrAbove(int lowest, int pitchClass) {
    // The second remainder is needed because % keeps the sign: from 62 up to a C, -62 % 12 is -2,
    // which becomes 10 and gives 72.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int parsePitch(std::string_view name) {
    std::string_view rest = name;
    const int pitchClass = takePitchClass(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        throw std::runtime_error("not a note: " + std::string(name));
    }
    // "A4" gives 5 * 12 + 9 = 69. "Cb4" gives 59, the same as "B3".
    return (rest[0] - '0' + 1) * kOctave + pitchClass;
}

double frequencyOf(std::string_view name) {
    return frequencyOf(parsePitch(name));
}

// Reading the root also shortens the symbol, so the body compares just the rest: "Bbmaj7" leaves
// "maj7".
Chord::Chord(std::string_view symbol) : root_(takePitchClass(symbol)) {
    for (const Quality& quality : kQualities) {
        if (quality.suffix != symbol) continue;
        third_ = quality.third;
        seventh_ = quality.seventh;
        return;
    }
    throw std::runtime_error("not a kind of chord: " + std::string(symbol));
}

int Chord::degree(int number, int lowest) const {
    const int root = firstAtOrAbove(lowest, root_);
    switch (number) {
        case 1: return root;
        case 3: return root + third_;
        case 5: return root + kFifth;
        case 7: return root + seventh_;
        case 8: return root + kOctave;
        default: throw std::runtime_error("not a degree of a chord: " + std::to_string(number));
    }
}

std::vector<int> Chord::voicing(int lowest) const {
    std::set<int> pitches;
    for (const int interval : {0, third_, kFifth, seventh_}) {
        // The set sorts the notes and drops the triad's octave, which folds onto the root. "C"
        // from 64 gives 64, 67 and 72.
        pitches.insert(firstAtOrAbove(lowest, root_ + interval));
    }
    return {pitches.begin(), pitches.end()};
}

}  // namespace assets::synth
