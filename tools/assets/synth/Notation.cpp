/*
 * Turns the text of a tune into voices with timed events. readTune() feeds one line at a time to a
 * Reader, which stores voices, chords and phrases by name and writes events only when a play line
 * combines them. Names must therefore be defined before the line that plays them, and tempo, beats
 * and swing affect only the sections played after them. The running length of the tune is also the
 * start time of the next section. Mistakes are thrown as plain messages deep inside, and
 * readTune() adds the source and line number.
 */
#include "assets/synth/Notation.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/synth/Harmony.h"

namespace assets::synth {
namespace {

using Bar = std::vector<std::string>;
using Bars = std::vector<Bar>;

constexpr int kOctave = 12;
constexpr double kStrumGap = 0.009;  // seconds between the notes of a chord
constexpr double kOffbeatVelocity = 0.85;
constexpr double kSoftVelocity = 0.5;

template <typename Value>
Value read(std::istream& words) {
    Value value{};
    // Extraction also fails on a word of the wrong type, so a tempo that is not a number ends up
    // here too.
    if (!(words >> value)) throw std::runtime_error("a value is missing");
    return value;
}

template <typename Map>
auto& lookUp(Map& known, const std::string& name) {
    // Uses find() because the index operator would quietly add an empty entry for a misspelt name.
    const auto found = known.find(name);
    if (found == known.end()) throw std::runtime_error("unknown name: " + name);
    return found->second;
}

// Adds to the bars already there, so a long phrase can be spread over several lines with the same
// name. With nothing after the name no bar is added, and playPhrase() has to cope with an empty
// phrase.
void appendBars(Bars& bars, std::istream& words) {
    for (std::string text; std::getline(words, text, '|');) {
        Bar& bar = bars.emplace_back();
        std::istringstream steps(text);
        for (std::string step; steps >> step;) bar.push_back(step);
        if (bar.empty()) throw std::runtime_error("an empty bar");
    }
}

/// A voice, with what is needed to turn its steps into pitches.
struct Player {
    Tune::Voice voice;
    int lowest = 60;
    int shift = 0;

    // A step is x for the voice's lowest pitch, * for the whole chord, a pitch by name, or a digit
    // for a degree of the chord. Only named pitches are moved by the shift; the other kinds are
    // placed by the lowest pitch.
    std::vector<int> pitchesOf(const std::string& step, const Chord& chord) const {
        if (step == "x") return {lowest};
        if (step == "*") return chord.voicing(lowest);
        // A digit counts only in first place, so a name such as c4 goes to parsePitch().
        if (step.find_first_of("0123456789") != 0) return {parsePitch(step) + shift};

        const std::string mark = step.substr(1);
        if (!mark.empty() && mark != "'" && mark != ",") throw std::runtime_error("not a step: " + step);
        // An apostrophe raises the degree by an octave and a comma lowers it: 3' is degree 3 plus
        // 12 semitones.
        const int octaves = mark.empty() ? 0 : mark == "'" ? 1 : -1;
        return {chord.degree(step[0] - '0', lowest) + octaves * kOctave};
    }
};

class Reader {
public:
    void readLine(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#')) return;

        if (command == "tempo") {
            beatSeconds_ = 60 / read<double>(words);
        } else if (command == "beats") {
            beatsPerBar_ = read<double>(words);
        } else if (command == "swing") {
            swing_ = read<double>(words);
        } else if (command == "room") {
            // Braces guarantee evaluation from left to right, so the two numbers are taken in the
            // order in which they are written.
            tune_.room = {read<double>(words), read<double>(words)};
        } else if (command == "once") {
            tune_.loops = false;
        } else if (command == "voice") {
            readVoice(words);
        } else if (command == "chords" || command == "phrase") {
            appendBars((command == "chords" ? chords_ : phrases_)[read<std::string>(words)], words);
        } else if (command == "play") {
            readSection(words);
        } else {
            throw std::runtime_error("unknown command: " + command);
        }
    }

    // Moves the voices and the tune out, so it can be called only once, after the last line. The
    // voices come out sorted by name, not in the order of the text.
    Tune finish() {
        if (tune_.seconds <= 0) throw std::runtime_error("the tune plays nothing");
        for (auto& [name, player] : players_) tune_.voices.push_back(std::move(player.voice));
        return std::move(tune_);
    }

private:
    void readVoice(std::istream& words) {
        // A second line for the same voice changes the existing player: options it does not
        // mention keep their values, and its instrument also plays the events already written.
        Player& player = players_[read<std::string>(words)];
        const auto instrument = read<std::string>(words);
        player.voice.instrument = findInstrument(instrument);
        if (player.voice.instrument == nullptr) throw std::runtime_error("unknown instrument: " + instrument);

        for (std::string option; words >> option;) {
            if (option == "level") {
                player.voice.level = read<double>(words);
            } else if (option == "pan") {
                player.voice.pan = read<double>(words);
            } else if (option == "from") {
                player.lowest = parsePitch(read<std::string>(words));
            } else if (option == "shift") {
                player.shift = read<int>(words);
            } else {
                throw std::runtime_error("unknown option: " + option);
            }
        }
    }

    void readSection(std::istream& words) {
        const Bars& chords = lookUp(chords_, read<std::string>(words));
        for (std::string role; words >> role;) {
            const std::size_t equals = role.find('=');
            // A role is voice=phrase, or a single name that serves for both.
            const std::string phrase = equals == std::string::npos ? role : role.substr(equals + 1);
            playPhrase(lookUp(players_, role.substr(0, equals)), lookUp(phrases_, phrase), chords);
        }
        // Advances only after all roles are written, so they start together. Eight bars of 4 beats
        // at 0.5 s add 16 s.
        tune_.seconds += static_cast<double>(chords.size()) * beatsPerBar_ * beatSeconds_;
    }

    void playPhrase(Player& player, const Bars& phrase, const Bars& chords) const {
        // The phrase repeats under the chords: 2 bars fit a section of 8 four times, while 3 bars
        // are refused. The test for an empty phrase must come first, or the remainder would divide
        // by zero.
        if (phrase.empty() || chords.size() % phrase.size() != 0) {
            throw std::runtime_error("a phrase does not fill the section a whole number of times");
        }
        std::vector<Tune::Event>& events = player.voice.events;
        // Starting at the end of the list keeps a dash that opens the section from lengthening a
        // note of the previous one.
        std::size_t firstHeld = events.size();
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const Bar& steps = phrase[bar % phrase.size()];
            const double stepBeats = beatsPerBar_ / static_cast<double>(steps.size());
            for (std::size_t index = 0; index < steps.size(); ++index) {
                const double beat = static_cast<double>(bar * steps.size() + index) * stepBeats;
                if (steps[index] != "-") {
                    // Marks the first event of this step. A rest adds no event, so dashes after it
                    // lengthen nothing.
                    firstHeld = events.size();
                    // Spreads the bar's chords evenly over its steps: with 8 steps and 2 chords,
                    // steps 0 to 3 take the first and 4 to 7 the second.
                    const Chord chord(chords[bar][index * chords[bar].size() / steps.size()]);
                    startStep(player, steps[index], chord, beat);
                }
                for (std::size_t held = firstHeld; held < events.size(); ++held) {
                    // Events start with a length of 0 and gain it here, once for their own step
                    // and once for each dash. The difference of two swung times keeps the end of a
                    // note on the start of the next step.
                    events[held].seconds += timeOf(beat + stepBeats) - timeOf(beat);
                }
            }
        }
    }

    void startStep(Player& player, std::string step, const Chord& chord, double beat) const {
        if (step == ".") return;
        // The tolerance absorbs rounding when a bar is divided into steps such as thirds.
        const bool onBeat = std::abs(beat - std::round(beat)) < 0.01;
        double velocity = onBeat ? 1 : kOffbeatVelocity;
        if (step.ends_with('?')) {
            // The mark must go before pitchesOf() sees the step, since it would reject 3? as not a
            // step. A soft offbeat note ends up at 0.85 * 0.5 = 0.425.
            step.pop_back();
            velocity *= kSoftVelocity;
        }
        double start = timeOf(beat);
        for (const int pitch : player.pitchesOf(step, chord)) {
            player.voice.events.push_back(
                {.start = start, .seconds = 0, .pitch = pitch, .velocity = velocity});
            start += kStrumGap;
        }
    }

    /// The time of a beat of the section being read. Swing delays the middle of each beat the most.
    double timeOf(double beat) const {
        const double nearnessToMiddle = 2 * std::abs(beat - std::round(beat));
        // Whole beats stay in place and half beats move by the full swing: with a swing of 0.16
        // and 0.5 s per beat, beat 0.5 falls at 0.33 s instead of 0.25 s. The swing must stay
        // below 0.5 for time to keep advancing through the second half of a beat.
        return tune_.seconds + (beat + swing_ * nearnessToMiddle) * beatSeconds_;
    }

    Tune tune_;
    // Until a tempo line says otherwise, 120 beats a minute.
    double beatSeconds_ = 0.5;
    double beatsPerBar_ = 4;
    double swing_ = 0;
    std::map<std::string, Player> players_;
    std::map<std::string, Bars> chords_;
    std::map<std::string, Bars> phrases_;
};

Tune readTune(std::istream& text, const std::string& source) {
    Reader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++number;
            reader.readLine(line);
        }
        return reader.finish();
    } catch (const std::runtime_error& mistake) {
        // A mistake found by finish() is reported at the last line read.
        throw std::runtime_error(source + ":" + std::to_string(number) + ": " + mistake.what());
    }
}

}  // namespace

Tune parseTune(const std::string& text) {
    std::istringstream lines(text);
    return readTune(lines, "tune");
}

Tune loadTune(const std::string& path) {
    std::ifstream file(path);
    // Without this check, a file that cannot be opened would be reported as a tune that plays
    // nothing.
    if (!file) throw std::runtime_error("cannot read " + path);
    return readTune(file, path);
}

}  // namespace assets::synth
