// What the seats say as they play. Like all of this game's sound, it ignores the main game's switches.
#pragma once

#include "minigames/dizhu/rules/Combinations.h"

namespace dizhu {

/// How many passes and answers have been called, by any seat in any deal; they rotate the wordings.
inline int s_index_sound_buyao = 0;
inline int s_index_sound_dani = 0;

/// Names the combination; says nothing for `CARD_ERROR`.
void callCombination(const CARDS_DATA& play);
void callPass();
/// A play that beats the one before.
void callAnswer();

}  // namespace dizhu
