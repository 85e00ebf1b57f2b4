/*
 * Lists the bubble game's three sound files and builds the one that is not a tune, a spoken start
 * signal mixed with notes and pops.
 */
#include "assets/bonus_sounds/BonusSounds.h"
#include "assets/synth/Foley.h"
#include "assets/synth/Harmony.h"
#include "assets/synth/Instruments.h"
#include "assets/synth/Speech.h"

namespace assets::sounds {

using namespace synth;

namespace {

Clip readyGo() {
    constexpr double kGoAt = 0.91;  // two beats of the game's tune
    const Speaker announcer{.voice = "en-us+f3", .pitch = 70, .wordsPerMinute = 150};

    Clip clip;
    clip.add(speak("Ready?", announcer));
    clip.add(marimba({frequencyOf("D5")}), {.gain = 0.12});
    clip.add(speak("Go!", announcer), {.at = kGoAt, .gain = 1.2});
    // The four notes climb from the moment of "Go!": they fall at 0.91, 0.98, 1.05 and 1.12 s
    // while the pan moves from -0.5 to 0.49.
    Placement sparkle{.at = kGoAt, .gain = 0.07, .pan = -0.5};
    for (const std::string_view note : {"G5", "B5", "D6", "G6"}) {
        clip.add(bubblePop(frequencyOf(note)), sparkle);
        clip.add(bell({frequencyOf(note)}), sparkle);
        sparkle.at += 0.07;
        sparkle.pan += 0.33;
    }
    // Reverb comes last so that it covers voice and instruments alike.
    addReverb(clip, {.decay = 0.8, .wet = 0.16});
    return clip;
}

}  // namespace

SoundFiles bubbleSounds() {
    return {
        {"game_scene_bg.mp3", tuneFrom("bonus/bubbles_game")},
        {"main_music.mp3", tuneFrom("bonus/bubbles_title")},
        {"ready_go.mp3", readyGo, 2},
    };
}

}  // namespace assets::sounds
