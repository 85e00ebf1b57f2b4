/*
 * Turns a set of ranks into a type and a value, and compares two such results. `PanDuanPaiXing`
 * sorts the ranks, tries the rocket, then runs, then a table keyed by how many ranks occur once,
 * twice, three or four times. What fits none of them becomes `CARD_ERROR` with value 0.
 */
#include "minigames/dizhu/rules/Combinations.h"

#include <algorithm>
#include <optional>

namespace dizhu {
namespace {

// A combination's value is one of these plus a rank.
constexpr int kSingleBase = 0;
// Ranks end at 14 and the bases lie 20 apart, so the bands do not overlap: a pair of 2s is 32, a
// triple of 3s is 40.
constexpr int kPairBase = 20;
constexpr int kTripleBase = 40;
constexpr int kStraightBase = 60;
constexpr int kLongPlayBase = 80;
constexpr int kBombBase = 100;
constexpr int kRocketValue = 120;

/// How many ranks occur exactly once, twice, three and four times.
struct Groups {
    int singles = 0;
    int pairs = 0;
    int triples = 0;
    int fours = 0;

    bool operator==(const Groups&) const = default;
};

enum class ValuedBy { LowestCard, Triple };

struct Pattern {
    Groups groups;
    CARD_TYPE type;
    int base;
    ValuedBy valuedBy = ValuedBy::LowestCard;
};

// Fields left out are zero and are compared too, so a row fits only if the set has no other
// groups. Two equal single kickers count as a pair, hence the second row for `CARD_PLANE_SINGLES`.
constexpr Pattern kPatterns[] = {
    {{.singles = 1}, CARD_SINGLE, kSingleBase},
    {{.pairs = 1}, CARD_PAIR, kPairBase},
    {{.triples = 1}, CARD_TRIPLE, kTripleBase},
    {{.fours = 1}, CARD_BOMB, kBombBase},
    {{.singles = 1, .triples = 1}, CARD_THREE_ONE, kTripleBase, ValuedBy::Triple},
    {{.pairs = 1, .triples = 1}, CARD_THREE_PAIR, kTripleBase, ValuedBy::Triple},
    {{.triples = 2}, CARD_PLANE, kLongPlayBase},
    {{.singles = 2, .triples = 2}, CARD_PLANE_SINGLES, kLongPlayBase},
    {{.pairs = 1, .triples = 2}, CARD_PLANE_SINGLES, kLongPlayBase},
    {{.pairs = 2, .triples = 2}, CARD_PLANE_PAIRS, kLongPlayBase},
    {{.singles = 2, .fours = 1}, CARD_FOUR_TWO, kBombBase},
    {{.pairs = 1, .fours = 1}, CARD_FOUR_TWO, kLongPlayBase},
    {{.pairs = 2, .fours = 1}, CARD_FOUR_TWO_PAIRS, kLongPlayBase},
};

// Each difference leaves the ranks that occur exactly that often. For 3 3 3 4 the counts are 2, 1,
// 1, 0, which gives one single and one triple.
Groups groupsOf(const Ranks& ranks) {
    const auto atLeast = [&](int times) { return static_cast<int>(ranksHeld(ranks, times).size()); };
    return {atLeast(1) - atLeast(2), atLeast(2) - atLeast(3), atLeast(3) - atLeast(4), atLeast(4)};
}

// Needs ascending ranks without repeats. An empty list passes, so plays without a triple get
// through the check in `PanDuanPaiXing`.
bool areConsecutive(const Ranks& distinct) {
    return distinct.empty() || distinct.back() - distinct.front() + 1 == std::ssize(distinct);
}

std::optional<CARDS_DATA> asRun(const Ranks& sorted, const Groups& groups) {
    if (!areConsecutive(ranksHeld(sorted, 1))) return std::nullopt;
    if (groups == Groups{.singles = groups.singles} && groups.singles >= kShortestStraight &&
        sorted.back() <= kAce) {
        return CARDS_DATA{sorted, CARD_STRAIGHT, kStraightBase + sorted.front()};
    }
    if (groups == Groups{.pairs = groups.pairs} && groups.pairs >= kShortestPairRun) {
        return CARDS_DATA{sorted, CARD_PAIR_RUN, kLongPlayBase + sorted.front()};
    }
    return std::nullopt;
}

}  // namespace

CARDS_DATA PanDuanPaiXing(Ranks& ranks) {
    // The rocket test and the later uses of `front` and `back` rely on ascending order.
    std::ranges::sort(ranks);
    if (ranks == Ranks{kSmallJoker, kBigJoker}) return {ranks, CARD_ROCKET, kRocketValue};

    const Groups groups = groupsOf(ranks);
    if (auto run = asRun(ranks, groups)) return *run;

    const auto* pattern = std::ranges::find(kPatterns, groups, &Pattern::groups);
    const Ranks triples = ranksHeld(ranks, 3);
    // Two triples must be neighbours: 3 3 3 5 5 5 fits a row but is still refused.
    if (pattern == std::end(kPatterns) || !areConsecutive(triples)) return {ranks, CARD_ERROR};
    const int rank = pattern->valuedBy == ValuedBy::Triple ? triples.front() : ranks.front();
    return {ranks, pattern->type, pattern->base + rank};
}

CARDS_DATA PanDuanPaiXing(const Cards& cards) {
    Ranks ranks = ranksOf(cards);
    return PanDuanPaiXing(ranks);
}

bool mayPlay(const CARDS_DATA& selection, const CARDS_DATA& toBeat) {
    if (toBeat.cards.empty()) return selection.type != CARD_ERROR;
    return (selection.type == toBeat.type || selection.isBombOrRocket()) && selection.value > toBeat.value;
}

Ranks ranksHeld(const Ranks& ranks, int times) {
    Ranks held;
    // Walks the ranks and not the cards, so the input may be in any order.
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (std::ranges::count(ranks, rank) >= times) held.push_back(rank);
    }
    return held;
}

}  // namespace dizhu
