// One playing card. Only its rank counts in the rules; the suit is there to be looked at.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace dizhu {

struct PokeInfo {
    /// The rank, by strength: 0 is the 3, 14 the big joker.
    int num = 0;
    /// The suit: 0 and 2 are red, 1 and 3 black. The jokers have 0.
    int tag = 0;

    auto operator<=>(const PokeInfo&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

using Cards = std::vector<PokeInfo>;
using Ranks = std::vector<int>;

inline constexpr int kAce = 11;
inline constexpr int kTwo = 12;
inline constexpr int kSmallJoker = 13;
inline constexpr int kBigJoker = 14;
inline constexpr int kRankCount = 15;
inline constexpr int kSuitCount = 4;

inline constexpr std::array<std::string_view, kRankCount> poke_text = {
    "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "w", "W"};

/// All 54 cards, weakest first.
Cards orderedDeck();
Ranks ranksOf(const Cards& cards);

}  // namespace dizhu
