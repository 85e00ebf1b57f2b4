/*
 * Builds the deck as 13 ranks in four suits plus two jokers, and reduces cards to the bare ranks
 * that the rules work on.
 */
#include "minigames/dizhu/rules/PokeInfo.h"

namespace dizhu {

Cards orderedDeck() {
    Cards deck;
    for (int rank = 0; rank <= kTwo; ++rank) {
        for (int suit = 0; suit < kSuitCount; ++suit) deck.push_back({rank, suit});
    }
    deck.push_back({kSmallJoker, 0});
    deck.push_back({kBigJoker, 0});
    return deck;
}

Ranks ranksOf(const Cards& cards) {
    Ranks ranks;
    for (const PokeInfo& card : cards) ranks.push_back(card.num);
    return ranks;
}

}  // namespace dizhu
