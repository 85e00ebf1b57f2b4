/*
 * Builds the card game's spoken calls and lists them with its music. A table pairs a call's file
 * name and words with a function that makes the sound under them, and the calls for single cards,
 * pairs and triples are added from the list of ranks. Each call then becomes one file whose maker
 * runs the backdrop, lays the speech over it and adds reverb.
 */
#include <array>

#include "assets/bonus_sounds/BonusSounds.h"
#include "assets/synth/Drums.h"
#include "assets/synth/Foley.h"
#include "assets/synth/Sources.h"
#include "assets/synth/Speech.h"

namespace assets::sounds {

using namespace synth;

namespace {

// What is heard at the table under a player's words.

template <int kCount>
Clip laid() {
    // Card n starts n * 0.045 s in, so the last of six falls at 0.225 s. The count is a template
    // argument because `Call::backdrop` takes a plain function without parameters.
    constexpr double kCardGap = 0.045;
    Clip clip;
    for (int card = 0; card < kCount; ++card) {
        // The card's index seeds the noise, so the slaps differ from each other yet repeat on each
        // run.
        Samples slap = hiss({.cutoff = {3400, 1500, 0.04},
                             .envelope = {.attack = 0.004, .decay = 0.07},
                             .seed = static_cast<std::uint32_t>(card)});
        mixInto(slap, strike(170, {{1, 0.25, 0.06}}));
        clip.add(slap, {.at = card * kCardGap, .gain = 0.5});
    }
    return clip;
}

Clip knock() {
    Clip clip;
    for (const double time : {0.0, 0.11}) clip.add(woodblock({230}), {.at = time, .gain = 0.2});
    return clip;
}

Clip chime() {
    Clip clip;
    clip.add(zither({784}), {.gain = 0.08, .pan = -0.3});
    clip.add(zither({1047}), {.at = 0.08, .gain = 0.08, .pan = 0.3});
    return clip;
}

// The explosion waits until 0.45 s because the word starts at 0.08 s and should be heard first.
Clip blast() {
    Clip clip;
    clip.add(explosion().mono(), {.at = 0.45, .gain = 0.4});
    return clip;
}

// Tone and hiss both climb for 0.8 s, and the explosion starts just as they reach the top.
Clip liftOff() {
    Clip clip;
    clip.add(tone({.pitch = {500, 2400, 0.8}, .envelope = {.attack = 0.6, .decay = 0.4}}), {.gain = 0.05});
    clip.add(hiss({.cutoff = {300, 3000, 0.8}, .envelope = {.attack = 0.6, .decay = 0.4}}), {.gain = 0.2});
    clip.add(explosion().mono(), {.at = 0.8, .gain = 0.4});
    return clip;
}

// While the cards land, hiss and engine tone begin to swell; they peak after 0.7 s and fade as
// both sink, like a passing aircraft.
Clip flyPast() {
    constexpr Envelope kPassing{.attack = 0.7, .decay = 1.2};
    Clip clip = laid<6>();
    clip.add(hiss({.cutoff = {2200, 500, 1.5}, .resonance = 2, .envelope = kPassing}),
             {.gain = 0.4, .pan = 0.4});
    clip.add(tone({.wave = Wave::kSaw, .pitch = {150, 95, 1.5}, .vibrato = {0.05, 24}, .envelope = kPassing}),
             {.gain = 0.04, .pan = -0.4});
    return clip;
}

struct Call {
    std::string name;
    std::string words;
    Clip (*backdrop)();
    double emphasis = 0;
};

// Where the words fix the number of cards, the backdrop lays as many: "Four with two pairs." gives
// 4 + 4 = 8.
std::vector<Call> namedCalls() {
    return {
        {"Order", "I'll be the landlord!", chime},
        {"NoOrder", "No bid.", knock},
        {"Rob1", "I'll take it!", chime},
        {"Rob3", "Then it's mine!", chime},
        {"NoRob", "Not for me.", knock},
        {"buyao1", "Pass.", knock},
        {"buyao2", "Not this time.", knock},
        {"buyao3", "Go ahead.", knock},
        {"buyao4", "I pass.", knock},
        {"dani1", "Beat that!", laid<2>},
        {"dani2", "Got you!", laid<2>},
        {"dani3", "Mine's higher!", laid<2>},
        {"sandaiyi", "Three with one.", laid<4>},
        {"sandaiyidui", "Three with a pair.", laid<5>},
        {"sidaier", "Four with two.", laid<6>},
        {"sidailiangdui", "Four with two pairs.", laid<8>},
        {"shunzi", "Straight!", laid<5>},
        {"liandui", "Run of pairs!", laid<6>},
        {"feiji", "Airplane!", flyPast},
        {"zhadan", "Bomb!", blast, 2},
        {"wangzha", "Rocket!", liftOff, 2},
    };
}

struct Rank {
    const char* one;
    const char* several;
};

/// Weakest first; the files are numbered from 1 in this order.
constexpr std::array<Rank, 15> kRanks = {{
    {"Three", "threes"},
    {"Four", "fours"},
    {"Five", "fives"},
    {"Six", "sixes"},
    {"Seven", "sevens"},
    {"Eight", "eights"},
    {"Nine", "nines"},
    {"Ten", "tens"},
    {"Jack", "jacks"},
    {"Queen", "queens"},
    {"King", "kings"},
    {"Ace", "aces"},
    {"Two", "twos"},
    {"Small joker", "small jokers"},
    {"Big joker", "big jokers"},
}};

// Rank index 0 gives the calls 1, dui1 and tuple1: "Three", "Pair of threes" and "Triple threes".
// The 15 ranks add 45 calls to the 21 named ones.
std::vector<Call> allCalls() {
    std::vector<Call> calls = namedCalls();
    for (std::size_t index = 0; index < kRanks.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        const std::string several = kRanks[index].several;
        calls.push_back({number, kRanks[index].one, laid<1>});
        calls.push_back({"dui" + number, "Pair of " + several, laid<2>});
        calls.push_back({"tuple" + number, "Triple " + several, laid<3>});
    }
    return calls;
}

// Speech starts 0.08 s into the backdrop, and the reverb goes on last so that both share a room.
Clip say(const Call& call) {
    constexpr double kWordsAt = 0.08;
    Clip clip = call.backdrop();
    clip.add(speak(call.words, {.voice = "en-us+m3", .pitch = 52, .wordsPerMinute = 170}), {.at = kWordsAt});
    addReverb(clip, kSmallRoom);
    return clip;
}

}  // namespace

SoundFiles cardSounds() {
    SoundFiles files = {
        {"sound/MusicEx_Normal.ogg", tuneFrom("bonus/cards_table"), -2},
        {"sound/table_background_music.mp3", tuneFrom("bonus/cards_title")},
        {"sound/MusicEx_Win.ogg", tuneFrom("bonus/cards_win"), 1},
        {"sound/MusicEx_Lose.ogg", tuneFrom("bonus/cards_lose")},
    };
    // The maker keeps its own copy of the call, since the list being looped over is gone once the
    // loop ends.
    for (const Call& call : allCalls()) {
        files.push_back({"sound/Man/" + call.name + ".ogg", [call] { return say(call); }, call.emphasis});
    }
    return files;
}

}  // namespace assets::sounds
