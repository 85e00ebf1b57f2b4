/*
 * Checks a numbered tile through the nodes it is built from: the starting number, the look after
 * each doubling, and the animation that goes with showing but not with moving. The tests put a
 * tile on an empty scene, change it by its own methods, and read colours, scale and position from
 * its square and label.
 */
#include "engine/scene/Scene.h"
#include "minigames/numtile/Card.h"
#include "support/SceneTest.h"

namespace numtile {
namespace {

using engine::Color;

class NumberTile : public support::SceneTest {
protected:
    NumberTile() { startScene(engine::Scene::create); }

    // A new card picks its number at random, so cards are drawn until one fits. Only 2 and 4 can
    // be asked for; any other number would loop forever.
    Card& addCard(int number) {
        Card* card = Card::create();
        while (card->number() != number) card = Card::create();
        driver().scene().addChild(card);
        return *card;
    }

    static engine::Node& square(const Card& card) { return *card.childByTag(130); }
    static engine::Label& label(const Card& card) {
        // The label is a child of the square, not of the card. The cast to a reference throws if
        // the node with this tag is not a label.
        return dynamic_cast<engine::Label&>(*square(card).childByTag(30));
    }
};

TEST_F(NumberTile, StartsAsATwoSixTimesInTenAndElseAsAFour) {
    std::map<int, int> counts;
    for (int card = 0; card < 1000; ++card) ++counts[Card::create()->number()];
    // The spread of 1000 draws at 0.6 is about 15, so a margin of 50 leaves room for chance.
    EXPECT_NEAR(counts[2], 600, 50);
    EXPECT_EQ(counts[2] + counts[4], 1000);
}

TEST_F(NumberTile, DoublingChangesItsLookUntilTheColoursRunOut) {
    // The numbers must ascend, because the same card runs through all cases and can only double;
    // from 4 to 16 it doubles twice. 1024 and 4096 share one look, as there are no further
    // colours.
    constexpr struct {
        int number;
        Color square;
        Color text;
        float textScale;
    } kCases[] = {{2, {230, 220, 210}, engine::kBlack, 1},      {4, {205, 190, 70}, engine::kBlack, 1},
                  {16, {230, 120, 80}, engine::kWhite, 1},      {512, {230, 190, 60}, engine::kWhite, 1},
                  {1024, {210, 180, 30}, engine::kWhite, 0.7F}, {4096, {210, 180, 30}, engine::kWhite, 0.7F}};
    Card& card = addCard(2);
    for (const auto& expected : kCases) {
        while (card.number() < expected.number) card.doubleNum();
        EXPECT_EQ(label(card).text(), std::to_string(expected.number));
        EXPECT_EQ(square(card).color(), expected.square) << expected.number;
        EXPECT_EQ(label(card).color(), expected.text) << expected.number;
        EXPECT_EQ(label(card).scaleX(), expected.textScale) << expected.number;
    }
}

TEST_F(NumberTile, ShowingPulsesAndMovingDoesNot) {
    Card& card = addCard(4);
    card.move(2, 1);
    wait(0.2);
    // The first argument picks the row and the second the column, 148 apart from an edge of 8: x =
    // 8 + 148 * 1 and y = 8 + 148 * 2.
    EXPECT_EQ(card.position(), engine::Vec2(156, 304));
    EXPECT_EQ(square(card).scaleX(), 1);

    card.show(0, 3);
    wait(0.2);
    EXPECT_EQ(card.position(), engine::Vec2(452, 8));
    // The pulse is near its smallest after 0.2 s and must be back at full size after 0.5 s.
    EXPECT_NEAR(square(card).scaleX(), 0.85, 0.02);
    wait(0.3);
    EXPECT_FLOAT_EQ(square(card).scaleX(), 1);
}

}  // namespace
}  // namespace numtile
