/*
 * Tests the text notation for tunes: the notes and times that parseTune() makes of it, the line it
 * names for a mistake, and how perform() closes a loop.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "assets/synth/Notation.h"

namespace assets::synth {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// The start may stray by 20 ms while the length is held tightly; the last field is not looked at.
auto isNote(int pitch, double start, double seconds) {
    return testing::FieldsAre(DoubleNear(start, 0.02), DoubleNear(seconds, 1e-6), pitch, testing::_);
}

TEST(Notation, PlacesNotesHoldsAndChordDegreesSectionAfterSection) {
    const Tune tune = parseTune(R"(
        tempo 60
        voice lead flute from E2 shift 12
        chords first C | Am F
        chords second G
        phrase lead F#4 . . Bb3 | - 3 1 5,
        phrase strum . *
        play first lead
        play second lead=strum)");

    // Three bars of four one-second beats make 12 s. Bb3 is held over the bar line, from 3 to 5.
    // The named notes come out 12 higher, F#4 at 78, while the degrees follow the chord: 3 over Am
    // is 48, and the comma takes the fifth of F from 48 down to 36. The star strikes all of G at
    // 10.
    EXPECT_DOUBLE_EQ(tune.seconds, 12);
    EXPECT_THAT(tune.voices.at(0).events,
                ElementsAre(isNote(78, 0, 1), isNote(70, 3, 2), isNote(48, 5, 1), isNote(41, 6, 1),
                            isNote(36, 7, 1), isNote(43, 10, 2), isNote(47, 10, 2), isNote(50, 10, 2)));
}

TEST(Notation, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice b kazoo", ":3: unknown instrument"},
        {"tempo", ":3: a value is missing"},
        {"play c a", ":3: unknown name"},
        {"phrase a H4\nplay c a", ":4: not a note"},
        {"phrase a x | x\nplay c a", ":4: a phrase does not fill"},
        {"phrase a x | | x", ":3: an empty bar"},
    };
    for (const auto& [lines, message] : cases) {
        const std::string text = std::string("voice a bell\nchords c C\n") + lines;
        EXPECT_THAT([&] { parseTune(text); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Notation, ALoopIsAsLongAsItsBarsAndItsLastNoteRingsOverItsStart) {
    const Clip loop = perform(parseTune("voice a bell\nchords c C\nphrase a . . . C5\nplay c a"));

    ASSERT_EQ(loop.size(), sampleCount(2));
    // The phrase opens with rests, so sound in the first 200 samples can only be the tail of the
    // last note, carried round the seam.
    Clip start;
    start.add({loop.left.begin(), loop.left.begin() + 200});
    EXPECT_GT(start.peak(), loop.peak() / 50);
}

}  // namespace
}  // namespace assets::synth
