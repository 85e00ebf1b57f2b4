/*
 * Checks how results of finished levels are merged, written to the settings as JSON and read back,
 * and which seasons they unlock. Level records go through the shared manager, which keeps them in
 * memory; purging it makes the next access read the saved text again. Arcade runs have a separate
 * manager with a ranked list, created anew wherever a test wants to see what was saved.
 */
#include <gmock/gmock.h>

#include "core/records/AchivementManager.h"
#include "core/records/ArcadeAchivementManager.h"
#include "core/records/Season.h"
#include "services/settings/GameConfig.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace vortle {
namespace {

class RecordsTest : public testing::Test {
protected:
    // The sandbox member already exists when this body runs, so the next manager reads the
    // settings of this test.
    RecordsTest() { AchivementManager::purgeAchivementManager(); }
    // Fetched anew at each call, since a purge in the middle of a test replaces the manager.
    static AchivementManager& records() { return *AchivementManager::sharedAchivementManager(); }

    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_F(RecordsTest, EachFieldKeepsItsBestAndOnlyChangesAreWritten) {
    records().save(GAME_MODE_PUZZLE, 5, Record::make(2, 1000));
    records().save(GAME_MODE_PUZZLE, 1, Record::make(3, 5230));
    records().save(GAME_MODE_PUZZLE, 5, Record::make(1, 1200));
    // Level 5 combines two runs: 2 stars from the first, 1200 points from the second. The text is
    // ordered by id, not by time of saving.
    EXPECT_EQ(GameConfig::getPuzzleAchivement(),
              R"([{"id":1,"score":5230,"stars":3},{"id":5,"score":1200,"stars":2}])"
              "\n");

    // A marker in place of the saved text: it survives as long as nothing is written.
    GameConfig::setPuzzleAchivement("untouched");
    records().save(GAME_MODE_PUZZLE, 5, Record::make(1, 800));
    // Arcade levels keep no record here, so the score read below stays 0.
    records().save(GAME_MODE_ARCADE, 5, Record::make(3, 9000));
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), "untouched");
    EXPECT_EQ(records().getScore(GAME_MODE_ARCADE, 5), 0U);
}

TEST_F(RecordsTest, AChallengeRecordKeepsTheSmallerScore) {
    records().save(GAME_MODE_CHALLENGE, 3, Record::make(2, 40));
    records().save(GAME_MODE_CHALLENGE, 3, Record::make(3, 55));
    records().save(GAME_MODE_CHALLENGE, 3, Record::make(1, 31));
    // The lowest of 40, 55 and 31 stays, while for stars the highest still counts.
    EXPECT_EQ(GameConfig::getClassicalAchivement(), R"([{"id":3,"score":31,"stars":3}])"
                                                    "\n");
}

TEST_F(RecordsTest, FantasyRecordsCountBirdsAndAreSummedBySeason) {
    records().save(GAME_MODE_FANTASY, 100, {3, 900, {0, 0, 4}});
    // Birds are merged one by one: the greater of 0 and 2 for the first kind, of 4 and 1 for the
    // third. Kinds with 0 are left out of the text.
    records().save(GAME_MODE_FANTASY, 100, {1, 100, {2, 0, 1}});
    EXPECT_EQ(GameConfig::getFantasyAchivement(),
              R"([{"bird_a":2,"bird_c":4,"id":100,"score":900,"stars":3}])"
              "\n");
    records().save(GAME_MODE_FANTASY, 101, {2, 50, {0, 0, 10}});
    records().save(GAME_MODE_FANTASY, 200, {1, 50, {0, 0, 20}});

    // Forces the sums below to come from the saved text.
    AchivementManager::purgeAchivementManager();
    // Levels 101 and 200 belong to season 2 and level 100 does not, hence 2 + 1 stars here and 10
    // + 20 birds below.
    EXPECT_EQ(records().getSeasonStar(GAME_MODE_FANTASY, 2), 3);
    EXPECT_EQ(records().getAllStar(GAME_MODE_FANTASY), 6);
    EXPECT_EQ(records().getAllScore(GAME_MODE_FANTASY), 1000U);
    EXPECT_EQ(records().getBirdByName("bird_a", 100), 2);
    EXPECT_EQ(records().getSeasonBirdByName(2, "bird_c"), 30);
    EXPECT_EQ(records().getAllBirdByName("bird_c"), 34);
    EXPECT_EQ(records().getAllBirdByName("bird_j"), 0);
}

TEST_F(RecordsTest, SavedTextsAreReadLeniently) {
    const std::string text =
        R"([{"id":9,"score":1,"stars":1},7,{"id":9,"score":3000000000,"stars":"x","level":2,"bird_c":4}])";
    GameConfig::setPuzzleAchivement(text);
    records().save(GAME_MODE_PUZZLE, 9, Record::make(0, 5));
    // The 7 is skipped and the later entry for level 9 replaces the earlier one. Its unreadable
    // stars become 0, keys foreign to this mode are ignored, and the score exceeds a signed 32-bit
    // number.
    EXPECT_EQ(*records().getRecord(GAME_MODE_PUZZLE, 9), (Record{0, 3'000'000'000}));

    support::forEachMutation(text, [&](const std::string& damaged) {
        GameConfig::setFantasyAchivement(damaged);
        GameConfig::setArcadeAchivement(damaged);
        // A new manager for each variant, because the shared one would go on using what it has
        // already read.
        ASSERT_NO_THROW(AchivementManager().save(GAME_MODE_FANTASY, 9, Record::make(1, 1))) << damaged;
        ASSERT_NO_THROW(ArcadeAchivementManager().save({1, 1})) << damaged;
        ASSERT_LE(ArcadeAchivementManager().getRecords().size(), 20U) << damaged;
        log_.clear();
    });
}

TEST_F(RecordsTest, SeasonsUnlockByStarsAndInFantasyByBirdsToo) {
    for (const auto [stars, puzzle, challenge] :
         {std::array{-1, 1, 1}, {49, 1, 1}, {50, 2, 2}, {149, 3, 3}, {1000, 4, 3}}) {
        EXPECT_EQ(Season::getUnlockSeason(GAME_MODE_PUZZLE, stars), puzzle);
        EXPECT_EQ(Season::getUnlockGoalSeason(GAME_MODE_CHALLENGE, stars), challenge);
        EXPECT_EQ(Season::getUnlockSeason(GAME_MODE_ARCADE, stars), 1);
        EXPECT_EQ(Season::getUnlockFantasySeason(GAME_MODE_FANTASY, stars), 1);
    }

    records().save(GAME_MODE_FANTASY, 1, {0, 0, {0, 0, 250, 0, 100, 100, 100}});
    EXPECT_EQ(Season::getUnlockFantasySeason(GAME_MODE_FANTASY, 99), 1);
    // Season 3 opens although season 2 still lacks its birds, so each season is judged by its own
    // conditions.
    EXPECT_EQ(Season::getUnlockFantasySeason(GAME_MODE_FANTASY, 100), 3);
    records().save(GAME_MODE_FANTASY, 2, {0, 0, {120, 120, 0, 100}});
    // With the birds of both seasons present the stars decide: 99 are too few for season 3, 49 too
    // few for season 2.
    EXPECT_EQ(Season::getUnlockFantasySeason(GAME_MODE_FANTASY, 99), 2);
    EXPECT_EQ(Season::getUnlockFantasySeason(GAME_MODE_FANTASY, 49), 1);
}

TEST_F(RecordsTest, AnArcadeRunGoesBeforeTheFirstThatItTiesOrBeats) {
    ArcadeAchivementManager list;
    list.save({12, 950});
    EXPECT_THAT(GameConfig::getArcadeAchivement(),
                testing::StartsWith(R"([{"level":12,"score":950},{"level":1,"score":0},)"));
    list.save({3, 950});
    list.save({40, 3'000'000'000});

    const auto saved = ArcadeAchivementManager().getRecords();
    ASSERT_EQ(saved.size(), 20U);
    // A tie goes in front of the older run, so the order is level 40, level 3, level 12. The list
    // stays at 20 entries, as the lowest drop out.
    EXPECT_THAT(saved[2], testing::FieldsAre(12, 950U));
    EXPECT_EQ(saved[0].level, 40);
}

TEST_F(RecordsTest, ADamagedArcadeListStartsEmptyAndTakesNoLowerRun) {
    GameConfig::setArcadeAchivement("[{");
    ArcadeAchivementManager list;
    list.save({2, 500});
    // A run is placed before one that it ties or beats. 499 finds none, so it is not added even
    // though the list is short.
    list.save({1, 499});
    EXPECT_EQ(GameConfig::getArcadeAchivement(), R"([{"level":2,"score":500}])"
                                                 "\n");
}

}  // namespace
}  // namespace vortle
