/*
 * Lists the chess game's one sound, a tune without effects.
 */
#include "assets/bonus_sounds/BonusSounds.h"

namespace assets::sounds {

synth::SoundFiles chessSounds() {
    return {{"floor.wav", synth::tuneFrom("bonus/chess")}};
}

}  // namespace assets::sounds
