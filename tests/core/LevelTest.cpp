/*
 * Feeds level texts to the level factory and checks the objects that come out. A text is placed in
 * the sandbox as an arcade level and read back through the same call that takes a mode and an id.
 * One complete text serves three tests: for the fields, for the percentage ranges and as the base
 * for damaged variants. The remaining test covers texts that yield nothing but defaults.
 */
#include <gmock/gmock.h>

#include "core/level/LevelFactory.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace vortle {
namespace {

using engine::Vec2;

// Some entries are there for their edge cases: fractional and negative coordinates, a texture
// without a name, a percentage of 0 and a bird without a number.
constexpr const char* kFullLevel = R"({
    "id": 907, "path_id": 4, "speed": 45, "reverse": true, "level_score": 3000, "normal_time": 90,
    "textures": [{"name": "sea"}, {}],
    "npc": [{"name": "arch.png", "x": 12.7, "y": -3.9, "z": 2, "npc_up": 80, "npc_down": 40}],
    "widget": [{"name": "shell.png", "x": 1, "y": 2, "angle": 12.5, "flipX": 1}],
    "shooter": [{"x": 250, "y": 400}], "star": [{"x": 5, "y": 6}],
    "props": [{"percent": 40, "type": 1}, {"percent": 0, "type": 2}, {"percent": 60, "type": 3}],
    "skills": [{"percent": 5, "skill_type": 2}],
    "birdgroups": {"bird_group_interval": 20, "bird_group": [{"bird_name": "bird_c", "bird_rate": 3}]},
    "max_time": 60, "max_shoots": 25, "comb_goal": 4,
    "chain_goals": [{"type": 2, "nums": 1}], "bubble_goals": [{"type": 3, "nums": 20}]})";

class LevelTest : public testing::Test {
protected:
    Level read(const std::string& text) {
        // The id in the file name must match the one asked for below. Every call uses the same
        // name, so a test can read several texts in turn.
        sandbox_.addResource("level/arcade/907.txt", text);
        return LevelFactory::createLevel(GAME_MODE_ARCADE, 907);
    }

    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_F(LevelTest, EveryKeyReachesItsField) {
    const Level level = read(kFullLevel);
    // `std::array` deduces a single element type, so these getters have to share one return type;
    // that is why `true` is compared as 1.
    EXPECT_THAT((std::array{level.getId(), level.getPathId(), level.getSpeed(), level.getReverse(),
                            level.getLevelScore(), level.getNormalTime(), level.getMaxTime(),
                            level.getMaxShoots(), level.getCombGoal()}),
                testing::ElementsAre(907, 4, 45, 1, 3000, 90, 60, 25, 4));
    EXPECT_THAT(level.getTextures(), testing::ElementsAre("sea", ""));
    // Coordinates are cut towards zero: 12.7 becomes 12 and -3.9 becomes -3, where rounding down
    // would give -4.
    EXPECT_THAT(level.getMapNPC().at(0), testing::FieldsAre("arch.png", Vec2(12, -3), 2, 80, 40));
    EXPECT_THAT(level.getMapWidget().at(0), testing::FieldsAre("shell.png", Vec2(1, 2), 12.5F, 1));
    EXPECT_EQ(level.getShooter().at(0), Vec2(250, 400));
    EXPECT_EQ(level.getStarsPoint().at(0), Vec2(5, 6));
    EXPECT_EQ(level.getChainGoals().at(0).getType(), 2);
    EXPECT_EQ(level.getBubbleGoals().at(0).getNums(), 20);

    const BirdGroupJsonValueObject* birds = level.getBirdGroupJsonValueObject();
    ASSERT_NE(birds, nullptr);
    EXPECT_EQ(birds->getBirdGroupInterval(), 20);
    EXPECT_EQ(birds->getBirdGroup().at(0).getBirdRate(), 3);
    // The text has no such key, so the number stays 0.
    EXPECT_EQ(birds->getBirdGroup().at(0).getBirdNums(), 0);
}

TEST_F(LevelTest, PercentagesBecomeRangesThatFollowEachOther) {
    const Level level = read(kFullLevel);
    const auto& colours = level.getBubbleProbability();
    // Three entries give two ranges, because the one with 0 percent is left out.
    ASSERT_EQ(colours.size(), 2U);
    EXPECT_TRUE(colours[0].isInRange(1) && colours[0].isInRange(40) && !colours[0].isInRange(41));
    // Ranges include both ends and continue where the last one stopped: 40 percent cover 1 to 40,
    // the next 60 cover 41 to 100.
    EXPECT_TRUE(!colours[1].isInRange(40) && colours[1].isInRange(41) && colours[1].isInRange(100));
    EXPECT_EQ(colours[1].getBubbleType(), BUBBLE_TYPE_C);
    // Skills are counted from 1 again, independently of the colours.
    EXPECT_EQ(level.getSkillProbability().at(0).getStart(), 1);
    EXPECT_EQ(level.getSkillProbability().at(0).getSkill(), BUBBLE_SKILL_BOMB);
}

TEST_F(LevelTest, WhatCannotBeReadGivesTheDefaults) {
    // Covers no text, other JSON types at the top, a text cut short, values of the wrong type, a
    // number too large for an int, and nesting deep enough to exhaust a reader that recurses
    // without limit. The cut text does contain an id, but nothing is taken from it.
    const std::string texts[] = {"",
                                 "{}",
                                 "[1, 2]",
                                 "42",
                                 R"({"id": 907, "speed")",
                                 R"({"id": "907", "textures": {"name": "sea"}, "birdgroups": null})",
                                 R"({"id": 1e300, "textures": 3})",
                                 std::string(100'000, '[')};
    for (const std::string& text : texts) {
        const Level level = read(text);
        EXPECT_EQ(level.getId(), 0);
        EXPECT_TRUE(level.getTextures().empty());
        EXPECT_EQ(level.getBirdGroupJsonValueObject(), nullptr);
    }
    // The sandbox holds 907 as an arcade level, so the puzzle mode finds none.
    EXPECT_EQ(LevelFactory::createLevel(GAME_MODE_PUZZLE, 907).getId(), 0);
    EXPECT_EQ(LevelFactory::createLevel(GameModes{9}, 1).getId(), 0);
}

TEST_F(LevelTest, NoDamageMakesTheReaderThrow) {
    support::forEachMutation(kFullLevel, [&](const std::string& text) {
        // An assertion in a lambda leaves just the lambda, so the remaining variants still run.
        // The text is printed to make a failure repeatable.
        ASSERT_NO_THROW(read(text)) << text;
        log_.clear();
    });
}

}  // namespace
}  // namespace vortle
