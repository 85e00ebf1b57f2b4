// How the computer picks its cards, and what the hint offers the player: a greedy rule that leads its
// longest run and follows with the lowest thing that will do. An empty choice is a pass.
#pragma once

#include "minigames/dizhu/rules/Combinations.h"

namespace dizhu {

/// The candidates of a hand, lowest first within each type. A card may stand in several of them.
using Split = std::vector<CARDS_DATA>;

/// The rocket, bombs, triples, pairs, straights, singles and pair runs; never planes or kickers.
Split splitHand(const Ranks& hand);

Ranks chooseLead(const Split& split);
/// The answer to a play of this type, number of cards and value.
Ranks chooseFollow(const Split& split, CARD_TYPE type, unsigned count, unsigned value);

}  // namespace dizhu
