/*
 * Covers small utilities for random numbers and strings, and the actions that animate labels and
 * balls. The motion tests put a label into a running scene and advance it by fixed steps, so that
 * values half way can be checked exactly.
 */
#include <climits>
#include <set>

#include "engine/text/BitmapLabel.h"
#include "services/ui/QLabelGrowBy.h"
#include "services/util/BallUtils.h"
#include "services/util/GameUtils.h"
#include "services/util/U.h"
#include "support/SceneTest.h"

namespace vortle {
namespace {

using quenmar2d::QLabelGrowBy;
using quenmar2d::QLabelGrowTo;
using testing::ElementsAre;

TEST(GameUtils, RandomIncludesBothEndsAndTakesAnyRange) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(GameUtils::random(-1, 2));
    // With four equally likely values, 200 draws practically cannot miss one.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));

    EXPECT_EQ(GameUtils::random(5, 4), 5);
    // The size of a range that ends at INT_MAX does not fit an int if it is computed as one.
    EXPECT_EQ(GameUtils::random(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_NE(GameUtils::random(INT_MIN, INT_MAX), GameUtils::random(INT_MIN, INT_MAX));
}

TEST(U, CutsSplitsAndReplaces) {
    EXPECT_EQ(U::subString("abcdef", 2, 100), "cdef");
    EXPECT_EQ(U::subString("abcdef", 9, 3), "");
    EXPECT_THAT(U::split("a::::b::", "::"), ElementsAre("a", "", "b"));
    EXPECT_THAT(U::split("ab", ""), ElementsAre("ab"));
    // The replacement contains the pattern, so text already replaced must not be searched again.
    EXPECT_EQ(U::relaceAll("a,b,", ",", ",,"), "a,,b,,");
    EXPECT_EQ(U::parseFloat(1.2345678f), "1.23457");
}

class MotionTest : public support::SceneTest {
protected:
    engine::Label* addLabel(const char* text) {
        startScene(engine::Scene::create);
        auto* label = engine::BitmapLabel::create(text, "none.fnt");
        driver().scene().addChild(label);
        return label;
    }
};

TEST_F(MotionTest, ALabelCountsFromWhatItShowsToTheExactTarget) {
    const struct {
        const char* start;
        int target;
        // Text that is no number counts as 0. Half way from 0 to 5 shows 2 for 2.5, but from 10 to
        // 5 shows 8 for 7.5. 16,777,217 is the first whole number a float cannot hold, so the end
        // must come from the integer target.
        const char* halfway;
    } cases[] = {{"1000", 1500, "1250"}, {"abc", 5, "2"}, {"10", 5, "8"}, {"0", 16'777'217, "8388608"}};

    for (const auto& [start, target, halfway] : cases) {
        auto* label = addLabel(start);
        label->runAction(QLabelGrowTo::actionWithDuration(0.5f, target));
        step(15);
        EXPECT_EQ(label->text(), halfway);
        step(15);
        EXPECT_EQ(label->text(), std::to_string(target));
    }
}

TEST_F(MotionTest, GrowingByAnAmountCanBeReversed) {
    auto* label = addLabel("7");
    // The reference keeps the action alive after it has finished, since reverse() is called on it
    // later.
    engine::Ref<QLabelGrowBy> grow = QLabelGrowBy::actionWithDuration(0.5f, 30);
    label->runAction(grow);
    wait(1);
    EXPECT_EQ(label->text(), "37");
    label->runAction(grow->reverse());
    wait(1);
    EXPECT_EQ(label->text(), "7");
}

TEST_F(MotionTest, AStruckBallGivesWayAndComesBack) {
    auto* ball = addLabel("");
    BallUtils::strikeBalls({{DIRECTION_DOWN_RIGHT, ball}});
    step(12);
    EXPECT_LT(ball->position().distanceTo({5, -5}), 0.01f);
    step(12);
    EXPECT_LT(ball->position().length(), 0.01f);
}

}  // namespace
}  // namespace vortle
