/*
 * Lists the plays a hand offers and picks one by simple preference. `splitHand` makes the list,
 * and `chooseLead` or `chooseFollow` searches it. The searches take the first match, so the order
 * in which `splitHand` adds entries, lowest rank first within a type, is what makes a choice the
 * lowest one.
 */
#include "minigames/dizhu/rules/Choices.h"

#include <algorithm>

namespace dizhu {
namespace {

// Classified by the same function as the player's cards, so types and values can be compared
// directly.
void add(Split& split, Ranks ranks) {
    split.push_back(PanDuanPaiXing(ranks));
}

/// Every run from `first` on, shortest first, that takes `copies` cards of each rank of `held`.
void addRuns(Split& split, const Ranks& held, int first, int copies, int shortest) {
    Ranks run;
    // Ends at the first gap and at the ace, so no run made here holds a 2. With ranks 0 to 5 held
    // and a shortest run of 5, `first` 0 gives 0-4 and 0-5.
    for (int rank = first; rank <= kAce && std::ranges::binary_search(held, rank); ++rank) {
        run.insert(run.end(), copies, rank);
        if (rank - first + 1 >= shortest) add(split, run);
    }
}

template <class Condition>
Ranks firstOf(const Split& split, CARD_TYPE type, Condition condition) {
    for (const CARDS_DATA& entry : split) {
        if (entry.type == type && condition(entry)) return entry.cards;
    }
    return {};
}

Ranks firstOf(const Split& split, CARD_TYPE type) {
    return firstOf(split, type, [](const CARDS_DATA&) { return true; });
}

Ranks longestOf(const Split& split, CARD_TYPE type) {
    Ranks longest;
    for (const CARDS_DATA& entry : split) {
        // Strictly longer, so the lowest of equally long runs is kept.
        if (entry.type == type && entry.cards.size() > longest.size()) longest = entry.cards;
    }
    return longest;
}

/// The triple and the lowest single or pair of another rank; empty when there is none.
Ranks withKicker(const Split& split, const Ranks& triple, CARD_TYPE kickerType) {
    // The triple's own rank is listed among the singles and pairs too and must be passed over: 3 3
    // 3 4 takes the 4.
    Ranks choice = firstOf(split, kickerType,
                           [&](const CARDS_DATA& kicker) { return kicker.cards.front() != triple.front(); });
    if (!choice.empty()) choice.insert(choice.begin(), triple.begin(), triple.end());
    return choice;
}

/// The play of this type and size that the entry makes; empty when it makes none.
Ranks answerFrom(const Split& split, const CARDS_DATA& entry, CARD_TYPE type, unsigned count) {
    if (entry.type == type) {
        // Only runs vary in length, so only they need the count checked.
        const bool isRun = type == CARD_STRAIGHT || type == CARD_PAIR_RUN;
        return !isRun || entry.cards.size() == count ? entry.cards : Ranks();
    }
    if (entry.type == CARD_TRIPLE && type == CARD_THREE_ONE)
        return withKicker(split, entry.cards, CARD_SINGLE);
    if (entry.type == CARD_TRIPLE && type == CARD_THREE_PAIR)
        return withKicker(split, entry.cards, CARD_PAIR);
    return {};
}

}  // namespace

Split splitHand(const Ranks& hand) {
    const Ranks singles = ranksHeld(hand, 1);
    const Ranks pairs = ranksHeld(hand, 2);
    const Ranks rocket = {kSmallJoker, kBigJoker};

    Split split;
    if (std::ranges::includes(singles, rocket)) add(split, rocket);
    for (const int copies : {4, 3, 2}) {
        // The parentheses matter: they make `copies` cards of one rank, where braces would list
        // two numbers. A rank held four times is entered as bomb, triple and pair.
        for (const int rank : ranksHeld(hand, copies)) add(split, Ranks(copies, rank));
    }
    for (const int rank : singles) {
        addRuns(split, singles, rank, 1, kShortestStraight);
        add(split, {rank});
    }
    for (const int rank : pairs) addRuns(split, pairs, rank, 2, kShortestPairRun);
    return split;
}

Ranks chooseLead(const Split& split) {
    for (const CARD_TYPE type : {CARD_PAIR_RUN, CARD_STRAIGHT}) {
        if (Ranks run = longestOf(split, type); !run.empty()) return run;
    }
    if (const Ranks triple = firstOf(split, CARD_TRIPLE); !triple.empty()) {
        const Ranks threeAndOne = withKicker(split, triple, CARD_SINGLE);
        return threeAndOne.empty() ? triple : threeAndOne;
    }
    if (Ranks pair = firstOf(split, CARD_PAIR); !pair.empty()) return pair;
    return firstOf(split, CARD_SINGLE);
}

Ranks chooseFollow(const Split& split, CARD_TYPE type, unsigned count, unsigned value) {
    // A triple with a kicker is valued by its triple, so the bare triple's value will do: 5 5 5 3
    // is 42, and three 6s, at 43, can answer it.
    const auto isHigher = [value](const CARDS_DATA& entry) {
        return static_cast<unsigned>(entry.value) > value;
    };
    for (const CARDS_DATA& entry : split) {
        if (!isHigher(entry)) continue;
        if (Ranks answer = answerFrom(split, entry, type, count); !answer.empty()) return answer;
    }
    if (Ranks bomb = firstOf(split, CARD_BOMB, isHigher); !bomb.empty()) return bomb;
    return firstOf(split, CARD_ROCKET);
}

}  // namespace dizhu
