// The cards. The game builds a face from a blank, a rank and a suit, and so does drawCard().
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::dizhu {

/// In the order of the game's suit numbers.
enum class Suit { Diamonds, Clubs, Hearts, Spades };

void addDeck(Sheet& sheet);

/// A whole card round the origin, 232 by 304 px.
void drawCard(Canvas& canvas, std::string_view rank, Suit suit);
void drawJokerCard(Canvas& canvas);
/// About 120 px across.
Path suitPath(Suit suit);

}  // namespace assets::dizhu
