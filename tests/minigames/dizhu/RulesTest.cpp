/*
 * Checks the card rules as plain functions, with hands written as faces and no game running. The
 * classification comes first: it gives a play its type and value, and both the test of what the
 * player may lay and the computer's answers start from that result. The computer's choices work on
 * a hand that has already been split into groups, so those tests cover the splitting as well. The
 * settlement stands apart and needs only the winner and the landlord.
 */
#include <gtest/gtest.h>

#include "minigames/dizhu/Faces.h"
#include "minigames/dizhu/rules/Choices.h"
#include "minigames/dizhu/rules/Settlement.h"

namespace dizhu {
namespace {

CARDS_DATA classify(const std::string& faces) {
    Ranks ranks = parseFaces(faces);
    return PanDuanPaiXing(ranks);
}

TEST(CardRules, CombinationsHaveTheirHouseTypesAndValues) {
    // A value is a base for the kind plus a rank that counts from 3 as zero: a pair of fives is 20
    // + 2, a bomb of nines 100 + 6. A straight counts its lowest card, so 10 to A is 60 + 7. A
    // plane with cards attached counts the lowest of all its cards: 82 with 5 as the lowest, 80
    // once a 3 is attached.
    const std::tuple<const char*, CARD_TYPE, int> cases[] = {
        {"w", CARD_SINGLE, 13},
        {"5 5", CARD_PAIR, 22},
        {"2 2 2", CARD_TRIPLE, 52},
        {"9 9 9 9", CARD_BOMB, 106},
        {"W w", CARD_ROCKET, 120},
        {"5 9 5 5", CARD_THREE_ONE, 42},
        {"3 9 9 9", CARD_THREE_ONE, 46},
        {"3 3 4 4 4", CARD_THREE_PAIR, 41},
        {"A K Q J 10", CARD_STRAIGHT, 67},
        {"K K A A 2 2", CARD_PAIR_RUN, 90},
        {"A A A 2 2 2", CARD_PLANE, 91},
        {"3 4 5 5 5 6 6 6", CARD_PLANE_SINGLES, 80},
        {"5 5 5 6 6 6 8 8", CARD_PLANE_SINGLES, 82},
        {"4 4 5 5 5 6 6 6 8 8", CARD_PLANE_PAIRS, 81},
        {"3 4 7 7 7 7", CARD_FOUR_TWO, 100},
        {"3 3 7 7 7 7", CARD_FOUR_TWO, 80},
        {"3 3 4 4 7 7 7 7", CARD_FOUR_TWO_PAIRS, 80},
    };
    for (const auto& [faces, type, value] : cases) {
        EXPECT_EQ(classify(faces).type, type) << faces;
        EXPECT_EQ(classify(faces).value, value) << faces;
    }
    // Among these are runs that are too short, a straight that reaches 2, triples that do not
    // adjoin, and the empty play.
    for (const char* faces :
         {"", "2 w", "3 3 4", "3 4 5 6", "3 3 4 4", "J Q K A 2", "3 3 3 4 4 5", "3 3 3 5 5 5", "3 3 4 4 6 6",
          "3 3 3 4 4 4 5 5 5", "3 3 3 3 4", "3 3 3 3 4 4 4 4"}) {
        EXPECT_EQ(classify(faces).type, CARD_ERROR) << faces;
    }
}

TEST(CardRules, ThePlayerBeatsByTypeAndValueButNotByLength) {
    // An empty second entry means that the player leads, and any valid combination will do. An
    // equal value does not beat, as with fives on fives.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"3", "", true},
        {"3 3 4", "", false},
        {"6 6", "5 5", true},
        {"5 5", "5 5", false},
        {"6 6 6", "5 5", false},
        {"3 3 3 3", "2 2", true},
        {"4 5 6 7 8 9", "3 4 5 6 7", true},
        {"3 3 3 3", "8 9 J J J J", false},
        {"9 9 9 9", "7 8 J J J J", true},
        {"w W", "2 2 2 2", true},
        {"2 2 2 2", "w W", false},
    };
    for (const auto& [selection, toBeat, allowed] : cases) {
        EXPECT_EQ(mayPlay(classify(selection), classify(toBeat)), allowed) << selection << " on " << toBeat;
    }
}

TEST(CardRules, TheComputerLeadsItsLongestRunElseItsLowestGroup) {
    // Runs are compared by their number of cards. In the first hand 3 to 8 and the pairs 9 to J
    // have six each, and the pairs are led; between two straights of five the lower one goes.
    const std::pair<const char*, const char*> cases[] = {
        {"3 4 5 6 7 8 9 9 10 10 J J", "9 9 10 10 J J"},
        {"3 4 5 6 7 8 K K", "3 4 5 6 7 8"},
        {"3 4 5 6 7 9 10 J Q K", "3 4 5 6 7"},
        {"K K A A 2 2", "K K"},
        {"3 3 3 7 9", "3 3 3 7"},
        {"7 7 7 7", "7 7 7"},
        {"W w 9", "9"},
        {"", ""},
    };
    for (const auto& [hand, lead] : cases) {
        EXPECT_EQ(chooseLead(splitHand(parseFaces(hand))), parseFaces(lead)) << hand;
    }
}

TEST(CardRules, TheComputerFollowsWithTheLowestThatWillDo) {
    // Unlike the player, the computer must match the length: against five cards it plays 4 to 8
    // out of 4 to 9. A bomb is tried before the rocket, and an empty answer is a pass.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"5", "4 6 6 2", "6"},
        {"3 4 5 6 7", "4 5 6 7 8 9", "4 5 6 7 8"},
        {"3 4 5 6 7 8", "4 5 6 7 8 9 J", "4 5 6 7 8 9"},
        {"3 4 5 6 7 8", "5 6 7 8 9", ""},
        {"5 5 5 3", "8 8 8 J J", "8 8 8 J"},
        {"5 5 5 3 3", "8 8 8 4 4 J", "8 8 8 4 4"},
        {"5 5 5 3 3", "8 8 8 J", ""},
        {"3 3 3 4 4 4", "5 5 5 6 6 6", ""},
        {"2 2", "3 3 3 3 w W", "3 3 3 3"},
        {"9 9 9 9", "3 3 3 3 w W", "w W"},
    };
    for (const auto& [play, hand, answer] : cases) {
        const auto [cards, type, value] = classify(play);
        EXPECT_EQ(chooseFollow(splitHand(parseFaces(hand)), type, cards.size(), value), parseFaces(answer))
            << hand << " on " << play;
    }
}

TEST(CardRules, TheFarmersWinAndLoseTogether) {
    // Winner, landlord, then the changes for seats 1 to 3. The landlord wins or loses 200 and each
    // farmer 100, so in the second case seat 1 gains because its partner in seat 3 won.
    const std::tuple<int, int, std::array<int, kSeatCount>> cases[] = {{1, 1, {200, -100, -100}},
                                                                       {3, 2, {100, -200, 100}},
                                                                       {2, 1, {-200, 100, 100}},
                                                                       {3, 3, {-100, -100, 200}}};
    for (const auto& [winner, landlord, deltas] : cases) {
        const Settlement settlement = settle(winner, landlord);
        EXPECT_EQ((std::array{settlement.deltaOf(1), settlement.deltaOf(2), settlement.deltaOf(3)}), deltas);
        // The player sits in seat 1, so a win by the other farmer counts as the player's too.
        EXPECT_EQ(settlement.isPlayerWin, deltas[0] > 0);
    }
}

}  // namespace
}  // namespace dizhu
