// What a set of cards amounts to, and what beats what. These are house rules, and differ from the usual
// game on purpose: a plane is exactly two triples, a pair run may end in 2s, a plane or a four with
// kickers is valued by its lowest card, and the player may answer a run with one of another length.
#pragma once

#include "minigames/dizhu/rules/PokeInfo.h"

namespace dizhu {

enum CARD_TYPE : int {
    CARD_SINGLE = 1,
    CARD_PAIR,
    CARD_TRIPLE,
    CARD_BOMB,
    CARD_ROCKET,
    CARD_THREE_ONE,
    CARD_THREE_PAIR,
    CARD_FOUR_TWO,
    CARD_FOUR_TWO_PAIRS,
    CARD_STRAIGHT,
    CARD_PAIR_RUN,
    CARD_PLANE,
    CARD_PLANE_SINGLES,
    CARD_PLANE_PAIRS,
    CARD_ERROR,
};

/// In ranks.
inline constexpr int kShortestStraight = 5;
inline constexpr int kShortestPairRun = 3;

struct CARDS_DATA {
    /// Ascending.
    Ranks cards;
    CARD_TYPE type = CARD_ERROR;
    /// Compared within a type, and between a bomb or the rocket and any type.
    int value = 0;

    bool isBombOrRocket() const { return type == CARD_BOMB || type == CARD_ROCKET; }
};

/// Classifies the ranks, which it sorts in place.
CARDS_DATA PanDuanPaiXing(Ranks& ranks);
CARDS_DATA PanDuanPaiXing(const Cards& cards);

/// Whether the player may put down `selection` on `toBeat`, which has no cards when the player leads.
bool mayPlay(const CARDS_DATA& selection, const CARDS_DATA& toBeat);

/// The ranks that occur at least `times` times, ascending.
Ranks ranksHeld(const Ranks& ranks, int times);

}  // namespace dizhu
